/*
 * Supplies the shared building blocks of the group contest dialogs: field rows, the funds panel,
 * the management tabs and the code that fills them. A derived constructor calls the build methods,
 * passing one running grid row through them, and its fill code then calls fillShared, fillFundsTop
 * and fillMng, which rely on the widgets existing. Management requests lock the dialog and go to a
 * host; the matching doRec_ methods drop answers for another contest, unlock and report.
 * is_doNmCtOver links the two halves of ending a contest, telling this dialog's own request from
 * an end caused elsewhere.
 */
#include "area/custom/CDlgCsmCtIfGrpBase.h"

#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRCsmInfoRules.h"
#include "resources/CKQGOLangDic.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kMemoHeight = 46;

QPlainTextEdit* memo(QWidget* parent, const char* name, bool readOnly)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QLatin1String(name));
    m->setReadOnly(readOnly);
    return m;
}

} // namespace

// Creates no pages: the widget members stay unset until the derived class runs the build methods.
// The object behind more is used by later requests, so it has to outlive the dialog.
TDlgCsmCtIfGrpBase::TDlgCsmCtIfGrpBase(IKQCsmInfoHost& host, IKQCsmInfoGrpHost& more, qint32 dlgid, QWidget* parent)
    : TDlgCsmCtIfInterface(host, dlgid, parent)
    , m_more(more)
{}

// Works on a copy because replace changes the string in place; "a\r\nb" reaches the memo as
// "a\nb", two lines with one break.
void TDlgCsmCtIfGrpBase::setMemo(QPlainTextEdit* memo, const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    memo->setPlainText(t);
}

// A missing icon gives an empty pixmap, so setting it on a label removes the picture of the
// contest shown before.
QPixmap TDlgCsmCtIfGrpBase::chessPixmap(qint32 chstype) const
{
    const QImage img = m_host.info_ChessIcon(chstype);
    return img.isNull() ? QPixmap() : QPixmap::fromImage(img);
}

void TDlgCsmCtIfGrpBase::centreOnScreen(QWidget* w)
{
    // rect() starts at 0,0, so its centre is the offset from the window's corner. On a free area
    // of 1920 x 1040 at 0,0 the centres are 959,519 and, for a window of 820 x 590, 409,294, which
    // puts the corner at 550,225. Without a primary screen the window is not moved.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        w->move(s->availableGeometry().center() - w->rect().center());
}

// Blocks in exec() until the popup closes and returns its result code; dlg stays the caller's
// property.
int TDlgCsmCtIfGrpBase::runPopup(QDialog& dlg)
{
    dlg.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    centreOnScreen(&dlg);
    return dlg.exec();
}

// Takes up two rows of a grid with five columns and leaves row at the next free one, so a call
// with 0 returns with 2. Columns 1 and 3, which hold the values, share the spare width.
void TDlgCsmCtIfGrpBase::buildBasicFields(QWidget* page, QGridLayout* grid, int& row)
{
    const TKQGOLangDic& l = m_lang;
    // The name's caption carries the type and game: a row of its own above the columns.
    auto* nameRow = new QWidget(page);
    auto* nh = new QHBoxLayout(nameRow);
    nh->setContentsMargins(0, 0, 0, 0);
    Lbl_BsIf_CtNm = label(nameRow, "Lbl_BsIf_CtNm", l.ZRCNT_LVCLM_CNTNAME);
    Edt_BsIf_CtNm = new QLineEdit(nameRow);
    Edt_BsIf_CtNm->setObjectName(QStringLiteral("Edt_BsIf_CtNm"));
    Edt_BsIf_CtNm->setReadOnly(true);
    Edt_BsIf_CtNm->setAlignment(Qt::AlignCenter);
    QFont bold = Edt_BsIf_CtNm->font();
    bold.setBold(true);
    Edt_BsIf_CtNm->setFont(bold);
    Img_ChsType = label(nameRow, "Img_ChsType", QString());
    Img_ChsType->setFixedSize(24, 24);
    Img_ChsType->setScaledContents(true);
    nh->addWidget(Lbl_BsIf_CtNm);
    nh->addWidget(Edt_BsIf_CtNm, 1);
    nh->addWidget(Img_ChsType);
    grid->addWidget(nameRow, row, 0, 1, 5);
    ++row;
    Edt_BsIf_OwUser = field(page, grid, row, 0, "Edt_BsIf_OwUser",
                            l.ZRCSMCT_OWNUSER + QStringLiteral(" ( ") + l.CAP_USNICK + QStringLiteral(" )"));
    grid->addWidget(label(page, "Lbl_CntCrtTimeCap", l.ZRCNT_PSOPE_CRTTM), row, 2);
    Lbl_CntCrtTime = label(page, "Lbl_CntCrtTime", QString());
    grid->addWidget(Lbl_CntCrtTime, row, 3, 1, 2);
    ++row;
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

// Puts a button beside a field that is already in the grid: both go into a new cell widget, which
// takes over the field's old position and span. The field must have been added to this grid
// beforehand, or there is no position to read.
QToolButton* TDlgCsmCtIfGrpBase::detailButton(QGridLayout* grid, QLineEdit* edit, const char* name)
{
    int row = 0, col = 0, rs = 0, cs = 0;
    // Read before removeWidget, since the grid forgets the position once the field is taken out.
    grid->getItemPosition(grid->indexOf(edit), &row, &col, &rs, &cs);
    grid->removeWidget(edit);
    auto* cell = new QWidget(edit->parentWidget());
    auto* h = new QHBoxLayout(cell);
    h->setContentsMargins(0, 0, 0, 0);
    edit->setParent(cell);
    QToolButton* b = button(cell, name, m_lang.CAP_ClrInfo_N);
    h->addWidget(edit, 1);
    h->addWidget(b);
    grid->addWidget(cell, row, col, rs, cs);
    return b;
}

// Takes up five rows and leaves row after them. Captions that change with the time rules are kept
// in members so that fillShared can rewrite them.
void TDlgCsmCtIfGrpBase::buildRuleFields(QWidget* page, QGridLayout* grid, int& row)
{
    const TKQGOLangDic& l = m_lang;
    Edt_BsIf_TmAll = field(page, grid, row, 0, "Edt_BsIf_TmAll", l.GAME_TIMEBASE);
    Edt_BsIf_TmStep = field(page, grid, row, 2, "Edt_BsIf_TmStep", l.GAME_ONESTEPTIME, &Lbl_BsIf_TmStep);
    ++row;
    Edt_BsIf_TmSnd = field(page, grid, row, 0, "Edt_BsIf_TmSnd", l.GAME_TIMESECST, &Lbl_BsIf_TmSnd);
    Edt_BsIf_SOffOpe = field(page, grid, row, 2, "Edt_BsIf_SOffOpe", l.ZRCSMCT_STDRSTOPE);
    ++row;
    Edt_BsIf_NowStage = field(page, grid, row, 0, "Edt_BsIf_NowStage", l.ZRCNT_NOWSTG_CAP);
    Lbl_FullScrNote = label(page, "Lbl_FullScrNote", l.ZRCSMCT_CHSFULL_NOTE);
    Lbl_FullScrNote->setStyleSheet(QStringLiteral("color: rgb(200,0,0);"));
    // Hidden until fillShared decides for the contest being shown.
    Lbl_FullScrNote->setVisible(false);
    grid->addWidget(Lbl_FullScrNote, row, 2, 1, 3);
    ++row;
    grid->addWidget(label(page, "Lbl_BsIf_Note", l.ZRCNT_OPE_JSALLINFO), row, 0);
    Memo_BsIf_Note = memo(page, "Memo_BsIf_Note", true);
    Memo_BsIf_Note->setFixedHeight(kMemoHeight);
    grid->addWidget(Memo_BsIf_Note, row, 1, 1, 4);
    ++row;
    grid->addWidget(label(page, "Lbl_BsIf_StgNote", l.ZRCNT_STGIF_CAP), row, 0);
    Memo_BsIf_StgNote = memo(page, "Memo_BsIf_StgNote", true);
    Memo_BsIf_StgNote->setFixedHeight(kMemoHeight);
    grid->addWidget(Memo_BsIf_StgNote, row, 1, 1, 4);
    ++row;
}

// Takes up four rows: fee and fund, buttons, the notice, and the panel for putting money in. The
// panel has its own grid, of which row 0 is filled here; derived dialogs or buildTwoInjectionLists
// continue from row 1.
void TDlgCsmCtIfGrpBase::buildFundsTop(QWidget* page, QGridLayout* grid, int& row, const QString& ownWinCaption)
{
    const TKQGOLangDic& l = m_lang;
    Edt_BsIf_RgsMny = field(page, grid, row, 0, "Edt_BsIf_RgsMny", l.ZRCSMCT_USRGSMNY_CAP);
    Edt_FdIf_OwMny = field(page, grid, row, 2, "Edt_FdIf_OwMny", l.ZRCSMCT_OWRGMNY_CAP);
    ++row;
    auto* buttons = new QWidget(page);
    auto* bh = new QHBoxLayout(buttons);
    bh->setContentsMargins(0, 0, 0, 0);
    SBtn_FdIf_RwdClrIf = button(buttons, "SBtn_FdIf_RwdClrIf", l.ZRCSMCT_RWDCLRIF);
    SBtn_FdIf_Bet = button(buttons, "SBtn_FdIf_Bet", l.ZRCSMCT_BETCNT_CAP);
    SBtn_FdIf_Bet->setEnabled(false);
    bh->addWidget(SBtn_FdIf_RwdClrIf);
    bh->addWidget(SBtn_FdIf_Bet);
    bh->addStretch();
    grid->addWidget(buttons, row, 0, 1, 5);
    ++row;
    Lbl_FdIf_PmtIjt = label(page, "Lbl_FdIf_PmtIjt", QString());
    Lbl_FdIf_PmtIjt->setStyleSheet(QStringLiteral("color: rgb(200,0,0); font-weight: bold;"));
    grid->addWidget(Lbl_FdIf_PmtIjt, row, 0, 1, 5);
    ++row;
    Pnl_TshBs_22 = new QWidget(page);
    Pnl_TshBs_22->setObjectName(QStringLiteral("Pnl_TshBs_22"));
    auto* pg = new QGridLayout(Pnl_TshBs_22);
    pg->setContentsMargins(0, 0, 0, 0);
    Edt_FdIf_OwDtWin = field(Pnl_TshBs_22, pg, 0, 0, "Edt_FdIf_OwDtWin", ownWinCaption, &Lbl_FdIf_OwDtWin);
    Edt_FdIf_IJtMnyMin = field(Pnl_TshBs_22, pg, 0, 2, "Edt_FdIf_IJtMnyMin", l.ZRCSMCT_THDIJTMIN);
    grid->addWidget(Pnl_TshBs_22, row, 0, 1, 5);
    ++row;
}

// Needs buildFundsTop to have run, because it extends the grid of Pnl_TshBs_22 with rows 1 to 4.
// The two head widgets come from the caller and become children of the panel when added. The
// selection box is left without entries for the caller to fill, and the lists and sum labels are
// handed back in the result.
TDlgCsmCtIfGrpBase::TTwoLists TDlgCsmCtIfGrpBase::buildTwoInjectionLists(QWidget* headA, QWidget* headB)
{
    // Narrow enough for both lists to show their columns whole.
    constexpr int kListWidth = 250;
    TTwoLists t;
    auto* pg = static_cast<QGridLayout*>(Pnl_TshBs_22->layout());
    CBx_FdIf_IjtSet = new QComboBox(Pnl_TshBs_22);
    CBx_FdIf_IjtSet->setObjectName(QStringLiteral("CBx_FdIf_IjtSet"));
    pg->addWidget(CBx_FdIf_IjtSet, 1, 0, 1, 2);
    Edt_FdIf_IJtCut = field(Pnl_TshBs_22, pg, 1, 2, "Edt_FdIf_IJtCut", m_lang.USGP_MNY_COUNT, &t.cutLabel);
    Edt_FdIf_IJtCut->setReadOnly(false);
    SBtn_FdIf_IJtMny = button(Pnl_TshBs_22, "SBtn_FdIf_IJtMny", m_lang.ZRCSMCT_JTADDMNY_CAP);
    pg->addWidget(SBtn_FdIf_IJtMny, 1, 4);
    pg->addWidget(headA, 2, 0, 1, 2);
    pg->addWidget(headB, 2, 2, 1, 3);
    t.listA = listView(Pnl_TshBs_22, "LstVw_FdIf_IjtIfSetA", TKQZRCsmListViews::lvJitMny, kListWidth);
    t.listB = listView(Pnl_TshBs_22, "LstVw_FdIf_IjtIfSetB", TKQZRCsmListViews::lvJitMny, kListWidth);
    pg->addWidget(t.listA, 3, 0, 1, 2);
    pg->addWidget(t.listB, 3, 2, 1, 3);
    t.sumA = label(Pnl_TshBs_22, "Lbl_JtMnySum_A", QString());
    t.sumB = label(Pnl_TshBs_22, "Lbl_JtMnySum_B", QString());
    pg->addWidget(t.sumA, 4, 0, 1, 2);
    pg->addWidget(t.sumB, 4, 2, 1, 2);
    pg->addWidget(exportButton(Pnl_TshBs_22, "SBtn_DtOut_IjtIf", DtIjtIf), 4, 4);
    // Row 3 holds the two lists, so they grow with the window while the inputs and sums keep their
    // height.
    pg->setRowStretch(3, 1);
    pg->setColumnStretch(1, 1);
    pg->setColumnStretch(3, 1);
    connect(SBtn_FdIf_IJtMny, &QToolButton::clicked, this, [this] { doSnd_IjtCt(); });
    return t;
}

// Builds the base tab and the tab for registering users on behalf. marks is the number of sides to
// choose from, 0 for contests without sides. The returned grid lies under the management block so
// that a caller can add buttons; its cell 0,0 is taken when withEndNormally is set. Otherwise
// SBtn_GdbNmOver is not created here, which is why other methods test it for null.
QGridLayout* TDlgCsmCtIfGrpBase::buildManagement(QWidget* sheet, bool withEndNormally, int marks)
{
    const TKQGOLangDic& l = m_lang;
    auto* v = new QVBoxLayout(sheet);
    PgCtrl_Mng = new QTabWidget(sheet);
    PgCtrl_Mng->setObjectName(QStringLiteral("PgCtrl_Mng"));
    v->addWidget(PgCtrl_Mng);

    TbSht_MngBase = new QWidget(PgCtrl_Mng);
    TbSht_MngBase->setObjectName(QStringLiteral("TbSht_MngBase"));
    auto* bv = new QVBoxLayout(TbSht_MngBase);
    bv->addWidget(managementBlock(TbSht_MngBase, "Edt_Cnt_SeqId"));
    auto* extra = new QGridLayout;
    if (withEndNormally) {
        SBtn_GdbNmOver = button(TbSht_MngBase, "SBtn_GdbNmOver", l.ZRCSMCT_NMOVCNT);
        extra->addWidget(SBtn_GdbNmOver, 0, 0);
        connect(SBtn_GdbNmOver, &QToolButton::clicked, this, [this] { doMng_NmOver(); });
    }
    bv->addLayout(extra);
    bv->addStretch();
    PgCtrl_Mng->addTab(TbSht_MngBase, l.ZRCSMCT_MNG_BASE);

    TbSht_MngUsRgs = new QWidget(PgCtrl_Mng);
    TbSht_MngUsRgs->setObjectName(QStringLiteral("TbSht_MngUsRgs"));
    auto* uv = new QVBoxLayout(TbSht_MngUsRgs);
    auto* note = label(TbSht_MngUsRgs, "Lbl_MURgNote", l.ZRCSMCT_MNG_MUNKN);
    note->setWordWrap(true);
    uv->addWidget(note);
    Memo_MUsNkLst = memo(TbSht_MngUsRgs, "Memo_MUsNkLst", false);
    uv->addWidget(Memo_MUsNkLst, 1);
    if (marks > 0) {
        // A copy is needed because replace edits in place; removing the marker leaves the bare
        // caption.
        QString title = l.ZRCSMCT_RGSTO;
        uv->addWidget(label(TbSht_MngUsRgs, "Lbl_MURgsTo", title.replace(QStringLiteral("%1%"), QString())));
        auto* row = new QHBoxLayout;
        // Each mark sits in its own frame: one group keeps them one choice.
        auto* choice = new QButtonGroup(this);
        for (int i = 0; i < marks; ++i) {
            auto* frame = new QFrame(TbSht_MngUsRgs);
            frame->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
            frame->setFrameShape(QFrame::Box);
            frame->setLineWidth(2);
            auto* fh = new QHBoxLayout(frame);
            fh->setContentsMargins(6, 2, 6, 2);
            auto* r = new QRadioButton(frame);
            r->setObjectName(QStringLiteral("RBtn_MURgs_%1").arg(i + 1));
            auto* lbl = new QLabel(frame);
            lbl->setObjectName(QStringLiteral("Lbl_MngRgs_%1").arg(i + 1));
            lbl->setTextFormat(Qt::PlainText);
            // Label and frame report their mouse presses to eventFilter, which makes the whole box
            // act as the radio button.
            lbl->installEventFilter(this);
            frame->installEventFilter(this);
            fh->addWidget(r);
            fh->addWidget(lbl, 1);
            row->addWidget(frame);
            choice->addButton(r);
            RBtn_MURgs << r;
            Lbl_MngRgs << lbl;
            Shape << frame;
            // A change of choice toggles two buttons, one off and one on; reacting to the one
            // switched on repaints once.
            connect(r, &QRadioButton::toggled, this, [this](bool on) {
                if (on)
                    set_MURgsSideLook();
            });
        }
        // Done after the loop because it triggers set_MURgsSideLook, which walks Shape and
        // Lbl_MngRgs in parallel. It also makes sure a side is chosen from the start.
        RBtn_MURgs.first()->setChecked(true);
        uv->addLayout(row);
    }
    SBtn_MngUsRgs = button(TbSht_MngUsRgs, "SBtn_MngUsRgs", l.ZRCSMCT_MNG_MUSRG);
    uv->addWidget(SBtn_MngUsRgs, 0, Qt::AlignRight);
    PgCtrl_Mng->addTab(TbSht_MngUsRgs, l.ZRCSMCT_MNG_MUSRG);
    return extra;
}

// Writes the values prepared in p and takes only the game icon from c. The basic, rule and funds
// fields and SLbl_CtResult must exist already; the result label is not created by the build
// methods here, so the derived dialog has to supply it.
void TDlgCsmCtIfGrpBase::fillShared(const TKQZRCsmCntClrInfo& c, const TKQZRCsmGrpInfoRules::TCommon& p)
{
    set_S_Title(p.title);
    Lbl_BsIf_CtNm->setText(p.nameLabel);
    Edt_BsIf_CtNm->setText(p.name);
    Edt_BsIf_OwUser->setText(p.owner);
    Lbl_CntCrtTime->setText(p.createTime);
    Lbl_BsIf_TmStep->setText(p.time.stepLabel);
    Lbl_BsIf_TmSnd->setText(p.time.sndLabel);
    Edt_BsIf_TmAll->setText(p.time.allText);
    Edt_BsIf_TmStep->setText(p.time.stepText);
    Edt_BsIf_TmSnd->setText(p.time.sndText);
    Lbl_FullScrNote->setVisible(p.time.fullScreenNote);
    Edt_BsIf_SOffOpe->setText(p.drawText);
    setMemo(Memo_BsIf_Note, p.allNote);
    setMemo(Memo_BsIf_StgNote, p.stgNote);
    Edt_BsIf_NowStage->setText(p.stage);
    Img_ChsType->setPixmap(chessPixmap(c.zrcsmct_chstype));
    SLbl_CtResult->setText(p.result);
    Edt_BsIf_RgsMny->setText(p.fee);
    Edt_FdIf_OwMny->setText(p.ownFund);
    SBtn_FdIf_Bet->setEnabled(false);
}

// The panel and the notice exclude each other: either money can be put in, or the text saying why
// not takes its place.
void TDlgCsmCtIfGrpBase::fillFundsTop(const TKQZRCsmGrpInfoRules::TCommon& p)
{
    Pnl_TshBs_22->setVisible(p.injectPanel);
    Lbl_FdIf_PmtIjt->setText(p.noInjectText);
    Lbl_FdIf_PmtIjt->setVisible(!p.injectPanel);
    Edt_FdIf_IJtMnyMin->setText(p.injectMin);
    Edt_FdIf_OwDtWin->setVisible(p.ownSideVisible);
    Lbl_FdIf_OwDtWin->setVisible(p.ownSideVisible);
    Edt_FdIf_OwDtWin->setText(p.ownSide);
}

void TDlgCsmCtIfGrpBase::fillMng(const TKQZRCsmGrpInfoRules::TMngSheet& m)
{
    // A copy of the state is kept, so it remains available after the caller's page description is
    // gone.
    m_mng = m;
    PgCtrl_Mng->setTabVisible(PgCtrl_Mng->indexOf(TbSht_MngUsRgs), m.usRgsTab);
    // Each fill returns to the base tab, also when the other tab has just been hidden. Code that
    // wants the registration tab must select it after the refresh, as doRec_Mng_URgsOpe does.
    PgCtrl_Mng->setCurrentWidget(TbSht_MngBase);
    SBtn_CntPreDel->setEnabled(m.preDel);
    SBtn_CntDestroy->setEnabled(m.destroy);
    Memo_CntPreDel->setPlainText(m.memo);
    SBtn_MngUsRgs->setEnabled(m.usRgs);
    if (SBtn_GdbNmOver)
        SBtn_GdbNmOver->setEnabled(m.nmOver);
}

void TDlgCsmCtIfGrpBase::setMarkNames(const QStringList& names)
{
    // value(i) gives an empty string past the end, so a list shorter than the number of marks
    // blanks the remaining labels.
    for (int i = 0; i < Lbl_MngRgs.size(); ++i)
        Lbl_MngRgs[i]->setText(names.value(i));
    set_MURgsSideLook();
}

// Counts from 1 to match the side numbers: the second button gives 2. 0 means that nothing is
// chosen or that no marks were built.
int TDlgCsmCtIfGrpBase::checkedMark() const
{
    for (int i = 0; i < RBtn_MURgs.size(); ++i)
        if (RBtn_MURgs[i]->isChecked())
            return i + 1;
    return 0;
}

void TDlgCsmCtIfGrpBase::set_MURgsSideLook()
{
    // Two sides: the first red when chosen, the second blue when chosen.
    const int on = checkedMark();
    // With two marks and the second chosen, on is 2: index 0 turns grey and index 1 blue.
    for (int i = 0; i < Shape.size(); ++i) {
        const bool chosen = on == i + 1;
        const QString colour = !chosen  ? QStringLiteral("rgb(164,160,160)")
                               : i == 0 ? QStringLiteral("red")
                                        : QStringLiteral("blue");
        // The object name in the selector confines the border to the frame itself. QLabel derives
        // from QFrame, so a plain QFrame rule would draw a border round the label inside as well.
        Shape[i]->setStyleSheet(
            QStringLiteral("QFrame#%1 { border: 2px solid %2; }").arg(Shape[i]->objectName(), colour));
        Lbl_MngRgs[i]->setStyleSheet(chosen ? QStringLiteral("color: %1; font-weight: bold;").arg(colour) : QString());
    }
}

bool TDlgCsmCtIfGrpBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < RBtn_MURgs.size(); ++i)
            if ((watched == Lbl_MngRgs[i] || watched == Shape[i]) && RBtn_MURgs[i]->isEnabled())
                RBtn_MURgs[i]->setChecked(true);
    return TDlgCsmCtIfInterface::eventFilter(watched, event);
}

void TDlgCsmCtIfGrpBase::doSnd_Mng_URgsOpe(qint32 side)
{
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    if (!c) {
        Show_NPMsgDlg(m_lang.USGP_CNT_SCRDATALOSE);
        return;
    }
    const QStringList nicks = TKQZRCsmGrpInfoRules::nickLines(Memo_MUsNkLst->toPlainText());
    QString err;
    // The second check runs only if the first passes, so err holds the reason of the one that
    // failed. Nothing is sent unless the whole list passes.
    if (!c->chk_MUsBeRgsd(nicks, err) || !c->chk_MUsBeIjtd(nicks, side, err)) {
        Show_NPMsgDlg(err);
        return;
    }
    // The dialog stays locked until doRec_Mng_URgsOpe answers for this contest.
    setCtrlSk_Enb(false, m_lang.CAP_WAITMSG_DATAUPD);
    m_host.info_RegisterUsers(cnt_seqid, side, nicks);
}

void TDlgCsmCtIfGrpBase::doMng_NmOver()
{
    // Cleared first, so that each early return below leaves no request marked as pending.
    is_doNmCtOver = false;
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    if (!c) {
        Show_NPMsgDlg(m_lang.USGP_CNT_SCRDATALOSE);
        close();
        return;
    }
    QString err;
    if (!c->can_GdbNmOver(m_more.info_GamingRooms(cnt_seqid), err)) {
        // The check may refuse without giving a reason; a general text is shown then.
        Show_NPMsgDlg(err.isEmpty() ? m_lang.ERR_ZRCT_CTPSJSNOPW : err);
        return;
    }
    const QString ask =
        m_lang.ZRCSMCT_NMOVCNT + QStringLiteral(" ! ") + m_lang.ZRCNT_OPE_SUREOPE + QStringLiteral(" ? ");
    // Any result other than 1, such as closing the question, counts as a no.
    if (Show_NPSelDlg(m_lang.CAP_SYSTIPSHEAD, ask, m_lang.GAME_AGREE, m_lang.GAME_CANCEL) != 1)
        return;
    setCtrlSk_Enb(false, m_lang.CAP_WAITMSG_DATAUPD);
    // Set before the call, so that an answer arriving during it is already recognised as this
    // dialog's own.
    is_doNmCtOver = true;
    m_more.info_EndNormally(cnt_seqid);
}

void TDlgCsmCtIfGrpBase::doRec_Mng_NmOverOk(const QString& cntid)
{
    // An answer for a contest this dialog does not show must not unlock it or change its buttons.
    if (!TKQZRCsmInfoRules::showsContest(cnt_seqid, cntid))
        return;
    // With the flag set, the user asked for this and gets the message. Without it the end came
    // from elsewhere, and the dialog is unlocked silently if its pages are disabled.
    if (is_doNmCtOver) {
        setCtrlSk_Enb(true, m_lang.MSG_VRGMINFOUPOK);
        Show_NPMsgDlg(m_lang.MSG_VRGMINFOUPOK);
    } else if (PgCtrl_Pages && !PgCtrl_Pages->isEnabled()) {
        // Ended by another manager or the organiser: only a waiting dialog is woken.
        setCtrlSk_Enb(true, QString());
    }
    // Cleared once the branch above has used it. The buttons then follow the ended state: no
    // advance deletion or second end, but destroying is allowed.
    is_doNmCtOver = false;
    SBtn_CntPreDel->setEnabled(false);
    if (SBtn_GdbNmOver)
        SBtn_GdbNmOver->setEnabled(false);
    SBtn_CntDestroy->setEnabled(true);
    to_SetMngVdBtns();
    emit shown();
}

void TDlgCsmCtIfGrpBase::doRec_Mng_NmOverErr(const QString& cntid, qint32 errcode)
{
    if (!TKQZRCsmInfoRules::showsContest(cnt_seqid, cntid))
        return;
    // The contest goes on, so the buttons keep their state and a new attempt can be made.
    is_doNmCtOver = false;
    setCtrlSk_Enb(true, m_lang.USGP_MNY_OPEFAIL);
    Show_NPMsgDlg(TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(errcode));
    emit shown();
}

void TDlgCsmCtIfGrpBase::doRec_Mng_URgsOpe(const QString& cntid, qint32, qint32 errcode, const QStringList& unklstok,
                                           const QStringList& unklstfa)
{
    if (!TKQZRCsmInfoRules::showsContest(cnt_seqid, cntid))
        return;
    // The memo that held the names to register now takes the report on them, so the typed list is
    // replaced in success and failure alike.
    Memo_MUsNkLst->clear();
    setCtrlSk_Enb(true, QString());
    const TKQZRCsmGrpInfoRules::TUrgsReport r = TKQZRCsmGrpInfoRules::urgsReport(errcode, &unklstok, &unklstfa, m_lang);
    Memo_MUsNkLst->setPlainText(r.lines.join(QLatin1Char('\n')));
    if (r.refresh) {
        // The report is saved across the refresh and written back, so it does not depend on what
        // the refresh does to the memo. The tab is chosen last because fillMng switches to the
        // base tab.
        const QString report = Memo_MUsNkLst->toPlainText();
        doRefresh_SelCnt();
        Memo_MUsNkLst->setPlainText(report);
        doMng_ShowMngPage(true);
    }
    emit shown();
}

void TDlgCsmCtIfGrpBase::doMng_ShowMngPage(bool onBehalf)
{
    // The overload without an argument brings up the management page first; this one then picks
    // the tab inside it.
    doMng_ShowMngPage();
    if (!PgCtrl_Mng)
        return;
    // fillMng may have hidden the registration tab, and then the base tab is shown even if
    // onBehalf is set.
    const bool tab = PgCtrl_Mng->isTabVisible(PgCtrl_Mng->indexOf(TbSht_MngUsRgs));
    PgCtrl_Mng->setCurrentWidget(onBehalf && tab ? TbSht_MngUsRgs : TbSht_MngBase);
}
