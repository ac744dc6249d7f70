/*
 * Builds the dialogs in which a user sets up a new contest: a series match (type 11), a personal
 * two-side contest (12) or a group two-side contest (13). A shared base makes the settings page,
 * the money page and the button bar, and calls hooks of the derived classes for the reward
 * controls. The pages hold raw text and list positions; entries() gathers them into one record,
 * and the rules object judges that record page by page and once more as a whole. Only then is a
 * request built and sent through the host, after which the dialog hides. A refusal brings it back
 * with its fields as they were, and a closing is reported to the host once.
 */
#include "area/custom/CDlgCsmCtCrt.h"

#include "area/custom/CDlgCmRtLmtAsg.h"
#include "area/custom/CKQCsmCrtHost.h"
#include "area/custom/CKQCsmCrtRequest.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "controls/CKQGoUtilsWidgets.h"
#include "resources/CKQGOLangDic.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// A type other than 11 and 12 gets the group two-side name, so a further type would need its own
// branch here.
QString typeName(const TKQGOLangDic& l, qint32 type)
{
    return type == 11 ? l.ZRCSMCT_TP_PSFANQI_N : type == 12 ? l.ZRCSMCT_TP_PSDBSDT_N : l.ZRCSMCT_TP_GRPDSDT_N;
}

// Replaces the widget's whole style sheet, so a second call drops what the first one set. With
// "maroon" and bold the sheet reads "color: maroon; font-weight: bold;".
void colour(QWidget* w, const char* c, bool bold = false)
{
    w->setStyleSheet(
        QStringLiteral("color: %1;%2").arg(QLatin1String(c), bold ? QStringLiteral(" font-weight: bold;") : QString()));
}

} // namespace

// Makes no pages. Virtual calls from a base constructor would not reach the derived hooks, so each
// derived constructor calls build() itself once this one has finished.
TDlgCsmCtCrtBase::TDlgCsmCtCrtBase(qint32 type, IKQCsmCrtHost& host, QWidget* parent)
    : TKQDlgRpSkinIntface(parent)
    , m_type(type)
    , m_host(host)
    , m_lang(host.crt_Lang())
    , m_rules(host.crt_Rules())
    , m_times(std::make_unique<TKQZRCsmCntDftTmSet>(host.crt_Lang()))
{
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_Title(m_lang.ZRCNT_PSOPE_APPCRTCT + QStringLiteral("『") + typeName(m_lang, type) + QStringLiteral("』"));
    setStayOnTop(true);
    // The reward table has to exist before build() runs, since the personal two-side dialog draws
    // its preview from it right afterwards.
    rwd_mng = TKQZRCsmCntRwdMng::forType(type, m_rules.rule());
}

TDlgCsmCtCrtBase::~TDlgCsmCtCrtBase() = default;

// Makes an amount field of at most 11 characters. The handler hangs on textEdited, which fires for
// the user's typing but not for setText(), so presets and amounts written back by code do not pass
// through it.
QLineEdit* TDlgCsmCtCrtBase::moneyEdit(const QString& name, const QString& text, QWidget* parent)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setMaxLength(11);
    e->setAlignment(Qt::AlignRight);
    connect(e, &QLineEdit::textEdited, e, [e] { TKQGoUtilsWidgets::LbEdt_ValChange(e); });
    return e;
}

// Makes a label act as the caption of a check box or radio button. The buddy link tells
// eventFilter() which button to press, and the filter must be installed on the label or a click on
// it does nothing.
QLabel* TDlgCsmCtCrtBase::clickLabel(const QString& name, const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setBuddy(buddy);
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(this);
    return l;
}

// Turns a mouse release on a label from clickLabel() into a press of its buddy. When the buddy is
// disabled, or the label has none, the event goes on to the base class.
bool TDlgCsmCtCrtBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        if (auto* l = qobject_cast<QLabel*>(watched); l && l->buddy() && l->buddy()->isEnabled()) {
            // click() behaves like a real press and sends clicked as well as toggled; setChecked()
            // would leave out the handlers tied to clicked.
            if (auto* c = qobject_cast<QCheckBox*>(l->buddy()))
                c->click();
            else if (auto* r = qobject_cast<QRadioButton*>(l->buddy()))
                r->click();
            // The release is used up here, so the label does not handle it as well.
            return true;
        }
    return TKQDlgRpSkinIntface::eventFilter(watched, event);
}

// Refills a selector and picks its starting entry by position. texts must hold at least n strings,
// and initial must be below n. Signals are blocked so that clearing and refilling do not look like
// a series of choices to a listener.
void TDlgCsmCtCrtBase::fillTimeBox(QComboBox* box, const QString* texts, int n, int initial)
{
    const QSignalBlocker block(box);
    box->clear();
    for (int i = 0; i < n; ++i)
        box->addItem(texts[i]);
    box->setCurrentIndex(initial);
}

// Must run exactly once, from the derived constructor. The order counts: the pages and the derived
// class's reward controls come first, then the bar, and last the calls that fill the time
// selectors and show page 1, because these touch widgets from all the earlier steps.
void TDlgCsmCtCrtBase::build()
{
    const TKQGOLangDic& l = m_lang;
    const TKQZRContestDftRuleObj& r = m_rules.rule();
    auto* top = new QVBoxLayout(Panel_SPF_ContBase);
    top->setContentsMargins(14, 10, 14, 10);
    Pages = new QStackedWidget(Panel_SPF_ContBase);
    Pages->setObjectName(QStringLiteral("Pages"));
    top->addWidget(Pages, 1);
    const QString sep = QStringLiteral(" : ");

    // ---- page 1: settings ----
    auto* p1 = new QWidget(Pages);
    p1->setObjectName(QStringLiteral("TbSht_1"));
    auto* g = new QGridLayout(p1);
    g->setHorizontalSpacing(10);
    int row = 0;
    Edt_FQ_CtNm = new QLineEdit(p1);
    Edt_FQ_CtNm->setObjectName(QStringLiteral("Edt_FQ_CtNm"));
    Edt_FQ_CtNm->setMaxLength(40);
    g->addWidget(new QLabel(TKQZRCsmCrtRules::nameLabel() + sep, p1), row, 0);
    g->addWidget(Edt_FQ_CtNm, row, 1, 1, 3);
    // Stays empty until chk_StpData_1() writes the suggestion that comes with the name check.
    Lbl_CtNameSgs = new QLabel(p1);
    Lbl_CtNameSgs->setObjectName(QStringLiteral("Lbl_CtNameSgs"));
    colour(Lbl_CtNameSgs, "red");
    g->addWidget(Lbl_CtNameSgs, ++row, 1, 1, 3);

    Cbx_FQ_ChsTP = new QComboBox(p1);
    Cbx_FQ_ChsTP->setObjectName(QStringLiteral("Cbx_FQ_ChsTP"));
    // The position in this list is the chess number used throughout: 0 is Go, and chessChanged(),
    // timeChanged(), forfeitTextByChess() and entries() all rely on that. A new order here would
    // have to be carried into each of them.
    Cbx_FQ_ChsTP->addItems({l.CAP_CPGO, l.CAP_CPCCHS, l.CAP_CPICHS});
    Img_ChsType = new QLabel(p1);
    Img_ChsType->setObjectName(QStringLiteral("Img_ChsType"));
    Img_ChsType->setFixedSize(24, 24);
    auto* chess = new QHBoxLayout;
    chess->addWidget(Cbx_FQ_ChsTP, 1);
    chess->addWidget(Img_ChsType);
    g->addWidget(new QLabel(l.USER_CHS_TYPE + sep, p1), ++row, 0);
    g->addLayout(chess, row, 1);
    // A series match alone has this selector. Its entries stand for 3, 5 and 7 rounds, and
    // entries() works the number out from the position, so the order must stay in steps of two.
    if (m_type == 11) {
        Cbx_FQ_RndTp = new QComboBox(p1);
        Cbx_FQ_RndTp->setObjectName(QStringLiteral("Cbx_FQ_RndTp"));
        Cbx_FQ_RndTp->addItems({l.ZRCSMCT_TP_PSFANQI_3, l.ZRCSMCT_TP_PSFANQI_5, l.ZRCSMCT_TP_PSFANQI_7});
        g->addWidget(new QLabel(l.ZRCSMCT_TP_PSFANQI + sep, p1), row, 2);
        g->addWidget(Cbx_FQ_RndTp, row, 3);
    }

    // The sides: their names (typed only for the group two-side contest) and limits.
    Edt_FQ_SetA = new QLineEdit(m_type == 13 ? QString() : l.ZRCSMCT_DBSTA_N, p1);
    Edt_FQ_SetB = new QLineEdit(m_type == 13 ? QString() : l.ZRCSMCT_DBSTB_N, p1);
    Edt_FQ_SetA->setObjectName(QStringLiteral("Edt_FQ_SetA"));
    Edt_FQ_SetB->setObjectName(QStringLiteral("Edt_FQ_SetB"));
    Lbl_SetA = new QLabel((m_type == 13 ? l.ZRCSMCT_DBSTNM_A : l.ZRCSMCT_DBSTA_N) + sep, p1);
    Lbl_SetB = new QLabel((m_type == 13 ? l.ZRCSMCT_DBSTNM_B : l.ZRCSMCT_DBSTB_N) + sep, p1);
    Lbl_SetA->setObjectName(QStringLiteral("Lbl_SetA"));
    Lbl_SetB->setObjectName(QStringLiteral("Lbl_SetB"));
    colour(Lbl_SetA, "red", true);
    colour(Lbl_SetB, "blue", true);
    // The position in this list is handed to reSet_rgsMark() as the kind of limit, so the order
    // must match the marks 0 to 3.
    const QStringList kinds = {l.ZRCSMCT_APUSLMT_0, l.ZRCSMCT_APUSLMT_1, l.ZRCSMCT_APUSLMT_2, l.ZRCSMCT_APUSLMT_3};
    // Lays out one side and ties its controls to that side's limit record. It moves the shared row
    // counter on: for type 13 side A takes rows 3 (name) and 4 (limit) and side B rows 5 and 6,
    // while for the other types the sides take rows 3 and 4.
    const auto side = [&](QLabel* label, QLineEdit* name, QComboBox*& box, QPushButton*& edit, const char* boxName,
                          const char* editName, TKQZRCsmCntRgsRstnInfo& lim) {
        ++row;
        g->addWidget(label, row, 0);
        name->setMaxLength(40);
        // For types 11 and 12 the field is hidden but keeps the fixed side name, so page 2 and
        // entries() can read the names from the same place for every type.
        name->setVisible(m_type == 13);
        box = new QComboBox(p1);
        box->setObjectName(QLatin1String(boxName));
        box->addItems(kinds);
        edit = new QPushButton(l.ZRCSMCT_SETAPUSLMT_N, p1);
        edit->setObjectName(QLatin1String(editName));
        // The selector starts at kind 0, which has nothing to edit; limitChanged() turns the
        // button on for kinds 1 to 3.
        edit->setEnabled(false);
        // The group two-side contest types the name; its limit takes the next row.
        if (m_type == 13)
            g->addWidget(name, row++, 1, 1, 3);
        auto* lim_ = new QHBoxLayout;
        lim_->addWidget(new QLabel(l.ZRCSMCT_USRGSLMT_CAP + sep, p1));
        lim_->addWidget(box, 1);
        lim_->addWidget(edit);
        g->addLayout(lim_, row, 1, 1, 3);
        // The handlers keep copies of the two pointers but a reference to lim. That reference
        // stays valid because lim is a member of the dialog, rgslmt_A or rgslmt_B; a local record
        // must not be passed here.
        QComboBox* b = box;
        QPushButton* e = edit;
        connect(box, &QComboBox::activated, this, [this, b, e, &lim] { limitChanged(b, lim, e); });
        connect(edit, &QPushButton::clicked, this, [this, &lim] { ShowDlg_CsmCtRgsAsg(&lim); });
    };
    side(Lbl_SetA, Edt_FQ_SetA, Cbx_FQ_UsLmtA, Btn_FQ_UsLmtA, "Cbx_FQ_UsLmtA", "Btn_FQ_UsLmtA", rgslmt_A);
    side(Lbl_SetB, Edt_FQ_SetB, Cbx_FQ_UsLmtB, Btn_FQ_UsLmtB, "Cbx_FQ_UsLmtB", "Btn_FQ_UsLmtB", rgslmt_B);
    // Made for type 13 alone; entries() tests the pointer and leaves maxGames untouched for the
    // others.
    if (m_type == 13) {
        LbEdt_MaxGmCt = new QLineEdit(QString::number(r.csmus_gdb_max), p1);
        LbEdt_MaxGmCt->setObjectName(QStringLiteral("LbEdt_MaxGmCt"));
        // Length and validator hold the field to two digits but also accept an empty one. The text
        // is passed to the rules as typed, so the limits named in the notice beside it are not
        // applied by the field itself.
        LbEdt_MaxGmCt->setMaxLength(2);
        LbEdt_MaxGmCt->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), LbEdt_MaxGmCt));
        Lbl_MaxGmCtNt = new QLabel(QString(l.ZRCSMCT_CAP_MAXNOT)
                                       .replace(QLatin1String("%1%"), QString::number(r.csmus_gdb_min))
                                       .replace(QLatin1String("%2%"), QString::number(r.csmus_gdb_max)),
                                   p1);
        Lbl_MaxGmCtNt->setObjectName(QStringLiteral("Lbl_MaxGmCtNt"));
        colour(Lbl_MaxGmCtNt, "maroon");
        g->addWidget(new QLabel(l.ZRCSMCT_CAP_MAXGCT + sep, p1), ++row, 0);
        g->addWidget(LbEdt_MaxGmCt, row, 1);
        g->addWidget(Lbl_MaxGmCtNt, row, 2, 1, 2);
    }

    // The time rule.
    Cbx_FQ_TmAll = new QComboBox(p1);
    // The three selectors and two of their titles are left empty here, because their contents
    // depend on the chess; chessChanged() fills them at the end of build().
    Cbx_FQ_TmStep = new QComboBox(p1);
    Cbx_FQ_TmSnd = new QComboBox(p1);
    Cbx_FQ_TmAll->setObjectName(QStringLiteral("Cbx_FQ_TmAll"));
    Cbx_FQ_TmStep->setObjectName(QStringLiteral("Cbx_FQ_TmStep"));
    Cbx_FQ_TmSnd->setObjectName(QStringLiteral("Cbx_FQ_TmSnd"));
    Lbl_TmStep = new QLabel(p1);
    Lbl_TmSnd = new QLabel(p1);
    // Each selector under its title.
    auto* times = new QGridLayout;
    times->addWidget(new QLabel(l.GAME_TIMEBASE, p1), 0, 0);
    times->addWidget(Lbl_TmStep, 0, 1);
    times->addWidget(Lbl_TmSnd, 0, 2);
    times->addWidget(Cbx_FQ_TmAll, 1, 0);
    times->addWidget(Cbx_FQ_TmStep, 1, 1);
    times->addWidget(Cbx_FQ_TmSnd, 1, 2);
    for (int i = 0; i < 3; ++i)
        times->setColumnStretch(i, 1);
    auto* timeCap = new QLabel(l.ZRCSMCT_CAP_TMRU + sep, p1);
    g->addWidget(timeCap, ++row, 0, Qt::AlignBottom);
    g->addLayout(times, row, 1, 1, 3);
    // activated fires for the user's choice but not for setCurrentIndex(), so timeChanged() can
    // put the selectors back without calling itself.
    for (QComboBox* b : {Cbx_FQ_TmAll, Cbx_FQ_TmStep, Cbx_FQ_TmSnd})
        connect(b, &QComboBox::activated, this, &TDlgCsmCtCrtBase::timeChanged);

    Cbx_FQ_SOffOpe = new QComboBox(p1);
    Cbx_FQ_SOffOpe->setObjectName(QStringLiteral("Cbx_FQ_SOffOpe"));
    Cbx_FQ_SOffOpe->addItems({l.ZRCSMCT_STDRSTOPE_1, l.ZRCSMCT_STDRSTOPE_2});
    // The second entry is the preset. For Go chessChanged() disables the box but leaves its
    // selection, so entries() still reports the selected position.
    Cbx_FQ_SOffOpe->setCurrentIndex(1);
    g->addWidget(new QLabel((m_type == 11 ? l.ZRCSMCT_MSG_STFNT_FQ : l.ZRCSMCT_STDRSTOPE) + sep, p1), ++row, 0);
    g->addWidget(Cbx_FQ_SOffOpe, row, 1, 1, 2);
    ChkBx_ChsFullScreen = new QCheckBox(p1);
    ChkBx_ChsFullScreen->setObjectName(QStringLiteral("ChkBx_ChsFullScreen"));
    Lbl_FullScrCap = clickLabel(QStringLiteral("Lbl_FullScrCap"), l.ZRCSMCT_CHSFULLSCR, ChkBx_ChsFullScreen, p1);
    colour(Lbl_FullScrCap, "red");
    auto* full = new QHBoxLayout;
    full->addWidget(ChkBx_ChsFullScreen);
    full->addWidget(Lbl_FullScrCap, 1);
    g->addLayout(full, ++row, 1, 1, 3);

    // The placeholder says what goes here; it is never the contest's text.
    Mo_FQ_Note = new QPlainTextEdit(p1);
    Mo_FQ_Note->setPlaceholderText(l.ZRCNT_OPE_CRTNOTE);
    Mo_FQ_Note->setObjectName(QStringLiteral("Mo_FQ_Note"));
    auto* noteLabel = new QLabel(TKQZRCsmCrtRules::noteLabel() + sep, p1);
    noteLabel->setObjectName(QStringLiteral("Lbl_FQ_Note"));
    noteLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    g->addWidget(noteLabel, ++row, 0);
    g->addWidget(Mo_FQ_Note, row, 1, 1, 3);
    g->setRowStretch(row, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    connect(Mo_FQ_Note, &QPlainTextEdit::textChanged, this, [this] {
        // At most 400 characters.
        const QString t = Mo_FQ_Note->toPlainText();
        // The blocker matters: setPlainText() sends textChanged again, which would re-enter this
        // handler. The cut is made at the end of the text, so pasting 50 characters into the
        // middle of a note of 380 loses the last 30 of the whole note, and the cursor jumps to the
        // end.
        if (t.size() > 400) {
            const QSignalBlocker block(Mo_FQ_Note);
            Mo_FQ_Note->setPlainText(t.left(400));
            Mo_FQ_Note->moveCursor(QTextCursor::End);
        }
    });
    Pages->addWidget(p1);

    // ---- page 2: money (and the rewards, but for the personal two-side contest) ----
    auto* p2 = new QWidget(Pages);
    p2->setObjectName(QStringLiteral("TbSht_2"));
    auto* g2 = new QGridLayout(p2);
    g2->setHorizontalSpacing(10);
    row = 0;
    Edt_FQ_SfMny = moneyEdit(QStringLiteral("Edt_FQ_SfMny"), r.csmcrt_min_str, p2);
    Edt_FQ_RgsMny = moneyEdit(QStringLiteral("Edt_FQ_RgsMny"), r.csmrgs_min_fee_str, p2);
    g2->addWidget(new QLabel(l.ZRCSMCT_SEFMNYCUT + sep, p2), row, 0);
    g2->addWidget(Edt_FQ_SfMny, row, 1);
    g2->addWidget(new QLabel(l.ZRCSMCT_APPMNYCUT + sep, p2), row, 2);
    g2->addWidget(Edt_FQ_RgsMny, row, 3);
    CkBx_FQ_PJtMny = new QCheckBox(p2);
    CkBx_FQ_PJtMny->setObjectName(QStringLiteral("CkBx_FQ_PJtMny"));
    // Ticked before the toggled signal is connected, which fits the injection panel being visible
    // at the start. With an unticked preset the panel would have to be hidden by hand.
    CkBx_FQ_PJtMny->setChecked(true);
    Lbl_FQ_PmtIjtMny = clickLabel(QStringLiteral("Lbl_FQ_PmtIjtMny"), l.ZRCSMCT_PMTTHDIJT, CkBx_FQ_PJtMny, p2);
    auto* pmt = new QHBoxLayout;
    pmt->addWidget(CkBx_FQ_PJtMny);
    pmt->addWidget(Lbl_FQ_PmtIjtMny, 1);
    g2->addLayout(pmt, ++row, 0, 1, 4);
    Pnl_IjtBase = new QWidget(p2);
    Pnl_IjtBase->setObjectName(QStringLiteral("Pnl_IjtBase"));
    auto* gi = new QGridLayout(Pnl_IjtBase);
    gi->setContentsMargins(20, 0, 0, 0);
    Edt_FQ_IJtMny = moneyEdit(QStringLiteral("Edt_FQ_IJtMny"), r.csmijt_min_str, Pnl_IjtBase);
    gi->addWidget(new QLabel(l.ZRCSMCT_THDIJTMIN + sep, Pnl_IjtBase), 0, 0);
    gi->addWidget(Edt_FQ_IJtMny, 0, 1);
    auto* backs = new QLabel(l.ZRCSMCT_SEFMNYDRT + sep, Pnl_IjtBase);
    backs->setObjectName(QStringLiteral("Lbl_FQ_SfDtWin"));
    colour(backs, "maroon");
    gi->addWidget(backs, 1, 0);
    // The three buttons exclude one another because they share the parent Pnl_IjtBase; no button
    // group is needed as long as they stay siblings.
    Rdn_FQ_DtWinA = new QRadioButton(Pnl_IjtBase);
    Rdn_FQ_DtWinB = new QRadioButton(Pnl_IjtBase);
    Rdn_FQ_DtNone = new QRadioButton(Pnl_IjtBase);
    Rdn_FQ_DtWinA->setObjectName(QStringLiteral("Rdn_FQ_DtWinA"));
    Rdn_FQ_DtWinB->setObjectName(QStringLiteral("Rdn_FQ_DtWinB"));
    Rdn_FQ_DtNone->setObjectName(QStringLiteral("Rdn_FQ_DtNone"));
    Rdn_FQ_DtWinA->setChecked(true);
    // The captions of the two sides are empty until set_OpeStepIdx() copies the current side names
    // in on the way to page 2.
    Lbl_DtWinA = clickLabel(QStringLiteral("Lbl_DtWinA"), QString(), Rdn_FQ_DtWinA, Pnl_IjtBase);
    Lbl_DtWinB = clickLabel(QStringLiteral("Lbl_DtWinB"), QString(), Rdn_FQ_DtWinB, Pnl_IjtBase);
    Lbl_DtNone = clickLabel(QStringLiteral("Lbl_DtNone"), l.ZRCSMCT_SEFMNYCHG_NONE, Rdn_FQ_DtNone, Pnl_IjtBase);
    colour(Lbl_DtWinA, "red");
    colour(Lbl_DtWinB, "blue");
    auto* choice = new QHBoxLayout;
    for (auto [b, t] :
         {std::pair{Rdn_FQ_DtWinA, Lbl_DtWinA}, {Rdn_FQ_DtWinB, Lbl_DtWinB}, {Rdn_FQ_DtNone, Lbl_DtNone}}) {
        choice->addWidget(b);
        choice->addWidget(t);
        choice->addSpacing(12);
    }
    choice->addStretch(1);
    gi->addLayout(choice, 1, 1, 1, 3);
    gi->setColumnStretch(3, 1);
    g2->addWidget(Pnl_IjtBase, ++row, 0, 1, 4);
    // Hiding the panel does not clear it. entries() still reads the amount and the chosen side,
    // and pmtInject tells the rules whether injection is allowed.
    connect(CkBx_FQ_PJtMny, &QCheckBox::toggled, Pnl_IjtBase, &QWidget::setVisible);
    // The reward controls begin at grid row 3, below the amounts, the tick and the injection panel
    // in rows 0 to 2.
    buildRewards(p2, g2, ++row);
    // rowCount() is read after the rewards are in place, so the stretch falls on the empty row
    // below them and pushes the controls to the top.
    g2->setRowStretch(g2->rowCount(), 1);
    g2->setColumnStretch(1, 1);
    g2->setColumnStretch(3, 1);
    Pages->addWidget(p2);
    // Must follow the adding of page 2: a further page then gets position 2 in the stack, which is
    // where set_OpeStepIdx() looks for page 3.
    addPages();

    // ---- the bar ----
    auto* bar = new QHBoxLayout;
    Btn_Help = new QPushButton(l.CAP_PTHELP, Panel_SPF_ContBase);
    Btn_Pres = new QPushButton(QStringLiteral(" <  ") + l.CAP_OPE_PRES, Panel_SPF_ContBase);
    Btn_Next = new QPushButton(Panel_SPF_ContBase);
    Btn_Cancel = new QPushButton(l.CAP_CANCEL, Panel_SPF_ContBase);
    Btn_Help->setObjectName(QStringLiteral("Btn_Help"));
    Btn_Pres->setObjectName(QStringLiteral("Btn_Pres"));
    Btn_Next->setObjectName(QStringLiteral("Btn_Next"));
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    bar->addWidget(Btn_Help);
    bar->addStretch(1);
    bar->addWidget(Btn_Pres);
    bar->addWidget(Btn_Next);
    bar->addWidget(Btn_Cancel);
    top->addLayout(bar);
    // Going back checks nothing, so an earlier page can be changed after it has passed. That is
    // why do_CreateCnt() judges all the entries again.
    connect(Btn_Pres, &QPushButton::clicked, this, [this] { set_OpeStepIdx(opestep_idx - 1); });
    connect(Btn_Next, &QPushButton::clicked, this, &TDlgCsmCtCrtBase::next);
    // close() rather than hide(), so that the closing path runs and the host hears of it through
    // release().
    connect(Btn_Cancel, &QPushButton::clicked, this, [this] {
        setResult(2);
        close();
    });
    // Connected last, so the handler cannot meet half-built pages. The list took position 0 when
    // it was filled, before this connection, and so the first call has to be made by hand.
    connect(Cbx_FQ_ChsTP, &QComboBox::currentIndexChanged, this, &TDlgCsmCtCrtBase::chessChanged);
    chessChanged(0);
    set_OpeStepIdx(1);
    resize(660, 520);
}

// The base text does not depend on the chess; the two-side dialogs return forfeitTextByChess()
// instead.
QString TDlgCsmCtCrtBase::forfeitText() const
{
    return m_lang.ZRCSMCT_RWDFBD_PIT;
}

// Picks the wording by chess number: 0 and 1 have their own, and any other position gets the
// third. Without the selector it counts as 0, so the text can be asked for early.
QString TDlgCsmCtCrtBase::forfeitTextByChess() const
{
    const int c = Cbx_FQ_ChsTP ? Cbx_FQ_ChsTP->currentIndex() : 0;
    return c == 0 ? m_lang.ZRCSMCT_RWDFBD_GO : c == 1 ? m_lang.ZRCSMCT_RWDFBD_CC : m_lang.ZRCSMCT_RWDFBD_IC;
}

// Sets the two members that entries() and chessChanged() test for null. A dialog that never calls
// this has no box, and the forfeit rule then counts as on. span is the number of grid columns to
// cover: 4 on page 2, 3 on page 3.
void TDlgCsmCtCrtBase::addForfeitBox(const QString& name, QWidget* parent, QGridLayout* g, int row, int span)
{
    CkBx_RwdFbd = new QCheckBox(parent);
    CkBx_RwdFbd->setObjectName(name);
    CkBx_RwdFbd->setChecked(true);
    Lab_RwdFbd = clickLabel(QStringLiteral("Lab_RwdFbd"), forfeitText(), CkBx_RwdFbd, parent);
    auto* h = new QHBoxLayout;
    h->addWidget(CkBx_RwdFbd);
    h->addWidget(Lab_RwdFbd, 1);
    g->addLayout(h, row, 0, 1, span);
}

// Adapts page 1 to the chosen chess. The second and third time selectors change meaning: for Go
// they list t.csmtm_snd_str and t.csmtm_sct_str, for the others t.csmtm_step_str and
// t.csmtm_snd_str. Since entries() passes on bare positions, these can be read only together with
// the chess number. Every change of chess puts all three back to their presets, 3, 3, 1 for Go and
// 3, 6, 1 otherwise.
void TDlgCsmCtCrtBase::chessChanged(int idx)
{
    Img_ChsType->setPixmap(QPixmap::fromImage(m_host.crt_ChessIcon(idx)));
    const TKQZRCsmCntDftTmSet& t = *m_times;
    using T = TKQZRCsmCntDftTmSet;
    fillTimeBox(Cbx_FQ_TmAll, t.csmtm_all_str, T::AllCount, 3);
    const QString sep = QStringLiteral(" : ");
    if (idx == 0) {
        Lbl_TmStep->setText(m_lang.GAME_TIMESECST + sep);
        Lbl_TmSnd->setText(m_lang.GAME_TIMESECCTST + sep);
        fillTimeBox(Cbx_FQ_TmStep, t.csmtm_snd_str, T::SndCount, 3);
        fillTimeBox(Cbx_FQ_TmSnd, t.csmtm_sct_str, T::SctCount, 1);
        ChkBx_ChsFullScreen->setChecked(false);
    } else {
        Lbl_TmStep->setText(m_lang.GAME_ONESTEPTIME + sep);
        Lbl_TmSnd->setText(m_lang.GAME_TIMESECST + sep);
        fillTimeBox(Cbx_FQ_TmStep, t.csmtm_step_str, T::StepCount, 6);
        fillTimeBox(Cbx_FQ_TmSnd, t.csmtm_snd_str, T::SndCount, 1);
        // Ticked again at each change to a chess other than Go, so going from position 1 to 2
        // overrides a tick the user had removed.
        ChkBx_ChsFullScreen->setChecked(true);
    }
    Cbx_FQ_SOffOpe->setEnabled(idx != 0);
    ChkBx_ChsFullScreen->setVisible(idx != 0);
    Lbl_FullScrCap->setVisible(idx != 0);
    // The forfeit wording may depend on the chess, so the label is renewed here. The dialogs
    // create it in buildRewards() or addPages(), before the first call of this method.
    if (CkBx_RwdFbd && Lab_RwdFbd)
        Lab_RwdFbd->setText(forfeitText());
}

// Tests the three selectors against each other as soon as the user changes one; Go is exempt. If
// the combination does not fit, the second and third go back to their first entry while the total
// stays, and a fixed message is shown instead of the text returned in notice.
void TDlgCsmCtCrtBase::timeChanged()
{
    if (Cbx_FQ_ChsTP->currentIndex() == 0)
        return;
    QString notice;
    int rstp = 0, rsnd = 0;
    if (m_times->Is_TmSelOk(Cbx_FQ_TmAll->currentIndex(), Cbx_FQ_TmStep->currentIndex(), Cbx_FQ_TmSnd->currentIndex(),
                            notice, rstp, rsnd))
        return;
    Cbx_FQ_TmStep->setCurrentIndex(0);
    Cbx_FQ_TmSnd->setCurrentIndex(0);
    Show_NPMsgDlg(m_lang.ERR_STEPTIMEEXCEDALLTIME);
}

// Stores the chosen kind in the side's record, then sets the button by the mark the record now
// holds. Choosing position 2 leads to mark 2 and an active button; mark 0 turns it off.
void TDlgCsmCtCrtBase::limitChanged(QComboBox* box, TKQZRCsmCntRgsRstnInfo& lim, QPushButton* edit)
{
    lim.reSet_rgsMark(box->currentIndex());
    edit->setEnabled(lim.csmctrgs_mark >= 1 && lim.csmctrgs_mark <= 3);
}

// Gives 2 when there is no record, otherwise the result of editLimit(). The groups are passed as a
// callback, so the host is asked for them through it and not up front.
int TDlgCsmCtCrtBase::ShowDlg_CsmCtRgsAsg(TKQZRCsmCntRgsRstnInfo* rgsif)
{
    if (!rgsif)
        return 2;
    return TDlgCmRtLmtBase::editLimit(
        m_lang, m_rules.rule(), m_type, [this] { return m_host.crt_Groups(); }, *rgsif, this);
}

// Shows a page, counted from 1 while the stack counts from 0. A number out of range is brought to
// the nearest page, so 0 gives page 1. It does not check entries; next() does that before it steps
// on.
void TDlgCsmCtCrtBase::set_OpeStepIdx(int page)
{
    const int last = TKQZRCsmCrtRules::pages(m_type);
    opestep_idx = qBound(1, page, last);
    // The side names may have been changed on page 1 since the last visit, so they are copied each
    // time page 2 opens.
    if (opestep_idx == 2) {
        Lbl_DtWinA->setText(Edt_FQ_SetA->text().trimmed());
        Lbl_DtWinB->setText(Edt_FQ_SetB->text().trimmed());
    }
    Pages->setCurrentIndex(opestep_idx - 1);
    Btn_Pres->setVisible(opestep_idx > 1);
    Btn_Next->setText(opestep_idx == last ? m_lang.CAP_OPE_FINISH : m_lang.CAP_OPE_NEXT + QStringLiteral("  > "));
}

// Shows a failed check and returns whether it passed. A shortage of money opens the dialog that
// suggests buying some, any other failure a plain message. A check that passed shows nothing, even
// if it carries a text.
bool TDlgCsmCtCrtBase::shown(const TKQZRCsmCrtRules::TCheck& c)
{
    if (c.ok)
        return true;
    if (c.buyMoney)
        Show_SugBuyMnyDlg(c.msg);
    else
        Show_NPMsgDlg(c.msg);
    return false;
}

// The suggestion is written after every check, passed or not, so one left from an earlier try does
// not stay on the page.
bool TDlgCsmCtCrtBase::chk_StpData_1()
{
    const TKQZRCsmCrtRules::TCheck c =
        m_rules.page1(entries(), [this](const QString& n) { return m_host.crt_NameKnown(n); });
    Lbl_CtNameSgs->setText(c.suggestion);
    return shown(c);
}

// Money comes before rewards, and the first failure ends the check, so the user sees one message
// at a time. Both tests use the same snapshot of the entries.
bool TDlgCsmCtCrtBase::chk_StpData_2()
{
    const TKQZRCsmCrtEntries e = entries();
    if (!shown(m_rules.money(e, m_host.crt_Copper())))
        return false;
    return shown(m_rules.rewards(e, rwd_mng));
}

// Takes a snapshot of the controls without judging it. Amounts and names stay as typed, and
// selectors give their positions. It reads widgets of pages 1 and 2 whatever page is shown, so
// build() must have finished.
TKQZRCsmCrtEntries TDlgCsmCtCrtBase::entries() const
{
    TKQZRCsmCrtEntries e;
    e.type = m_type;
    e.name = Edt_FQ_CtNm->text();
    e.sideA = Edt_FQ_SetA->text();
    e.sideB = Edt_FQ_SetB->text();
    bool anyText = false; // a blank note comes back empty
    e.note = TKQGoUtilsWidgets::get_MemoLinesString(Mo_FQ_Note, anyText);
    e.chess = Cbx_FQ_ChsTP->currentIndex();
    e.stdIdx = Cbx_FQ_SOffOpe->currentIndex();
    // Positions 0, 1 and 2 give 3, 5 and 7 rounds; the types without the selector count as one
    // round.
    e.rounds = Cbx_FQ_RndTp ? 3 + 2 * Cbx_FQ_RndTp->currentIndex() : 1;
    e.fullScreen = ChkBx_ChsFullScreen->isChecked();
    e.timeSel[0] = Cbx_FQ_TmAll->currentIndex();
    e.timeSel[1] = Cbx_FQ_TmStep->currentIndex();
    e.timeSel[2] = Cbx_FQ_TmSnd->currentIndex();
    if (LbEdt_MaxGmCt)
        e.maxGames = LbEdt_MaxGmCt->text();
    // The limits come from the records kept by limitChanged() and the limit editor, not from the
    // selectors on the page.
    e.limA = rgslmt_A;
    e.limB = rgslmt_B;
    e.offer = Edt_FQ_SfMny->text();
    e.fee = Edt_FQ_RgsMny->text();
    e.inject = Edt_FQ_IJtMny->text();
    e.pmtInject = CkBx_FQ_PJtMny->isChecked();
    // 1 stands for side A, 2 for side B and 0 for neither.
    e.backs = Rdn_FQ_DtWinA->isChecked() ? 1 : Rdn_FQ_DtWinB->isChecked() ? 2 : 0;
    e.forfeitRule = CkBx_RwdFbd ? CkBx_RwdFbd->isChecked() : true;
    // Comes last, so the derived class adds its rewards to a record that is otherwise filled.
    readRewards(e);
    return e;
}

// Checks the page shown and then steps on, or on the last page creates the contest. With two
// pages, page 2 is the last and chk_StpData_2() decides; with three, page 2 is a step like page 1
// and chk_StpData_3() decides at the end.
void TDlgCsmCtCrtBase::next()
{
    const int last = TKQZRCsmCrtRules::pages(m_type);
    if (opestep_idx < last) {
        const bool ok = opestep_idx == 1 ? chk_StpData_1() : chk_StpData_2();
        if (ok)
            set_OpeStepIdx(opestep_idx + 1);
        return;
    }
    const bool ok = last == 3 ? chk_StpData_3() : chk_StpData_2();
    if (ok)
        do_CreateCnt();
}

// Sends the contest at most once until it is refused: sent stops a second press from creating
// another one. The whole record is judged again with the host's current amount of money, which may
// differ from the one page 2 was checked against.
void TDlgCsmCtCrtBase::do_CreateCnt()
{
    if (sent)
        return;
    const TKQZRCsmCrtEntries e = entries();
    // Nothing goes out before every page passed.
    const TKQZRCsmCrtRules::TCheck c =
        m_rules.all(e, rwd_mng, m_host.crt_Copper(), [this](const QString& n) { return m_host.crt_NameKnown(n); });
    if (!shown(c))
        return;
    QString msg;
    const std::optional<TKQGnrlContestBean::TCreation> request = KQCsmCrtRequest::build(m_rules, e, rwd_mng, msg);
    // A request that cannot be built leaves sent off and the dialog open, so the user can correct
    // the entries and try again.
    if (!request) {
        Show_NPMsgDlg(msg);
        return;
    }
    sent = true;
    Btn_Next->setEnabled(false);
    setResult(1);
    m_host.crt_Send(*request);
    // Hidden, not closed: the fields keep their contents for refused(), and release() is not
    // called at this point.
    hide();
}

// Undoes the lock set by do_CreateCnt() and shows the dialog again on the page it was left on, so
// the entries can be changed and sent anew. The lock is lifted before the message appears.
void TDlgCsmCtCrtBase::refused(const QString& text)
{
    sent = false;
    Btn_Next->setEnabled(true);
    if (!isVisible())
        show();
    raise();
    Show_NPMsgDlg(text);
}

// The base class may turn the closing down; the host is told only when the event was accepted.
void TDlgCsmCtCrtBase::closeEvent(QCloseEvent* e)
{
    TKQDlgRpSkinIntface::closeEvent(e);
    if (e->isAccepted())
        release();
}

// Covers the ways out that end a dialog through done(), such as accept() and reject(), and need
// not pass through closeEvent().
void TDlgCsmCtCrtBase::done(int r)
{
    TKQDlgRpSkinIntface::done(r);
    release();
}

// Tells the host once that this type's dialog is closed. One closing can arrive through both
// closeEvent() and done(): exchange() returns false the first time and lets the call through, then
// true, which stops the next.
void TDlgCsmCtCrtBase::release()
{
    if (std::exchange(m_released, true))
        return;
    m_host.crt_Closed(m_type);
}

// ---- series match ----

TDlgCsmCtCrtFQ::TDlgCsmCtCrtFQ(IKQCsmCrtHost& host, QWidget* parent) : TDlgCsmCtCrtBase(11, host, parent)
{
    setObjectName(QStringLiteral("DlgCsmCtCrtFQ"));
    build();
}

// Runs inside build(), so the fields exist before entries() can be called. The first reward starts
// at the text the rule object gives, the second at 0.
void TDlgCsmCtCrtFQ::buildRewards(QWidget* p, QGridLayout* g, int row)
{
    const TKQGOLangDic& l = m_lang;
    const QString sep = QStringLiteral(" : ");
    Edt_RwdMny_1 = moneyEdit(QStringLiteral("Edt_RwdMny_1"), m_rules.rule().csmrwd_min_fq_str, p);
    Edt_RwdMny_2 = moneyEdit(QStringLiteral("Edt_RwdMny_2"), QStringLiteral("0"), p);
    auto* cap = new QLabel(l.ZRCSMCT_CAP_FDRG, p);
    colour(cap, "maroon", true);
    g->addWidget(cap, row, 0, 1, 4);
    g->addWidget(new QLabel(l.ZRCSMCT_CAP_RW_1 + sep, p), ++row, 0);
    g->addWidget(Edt_RwdMny_1, row, 1);
    g->addWidget(new QLabel(l.ZRCSMCT_CAP_RW_2 + sep, p), row, 2);
    g->addWidget(Edt_RwdMny_2, row, 3);
    addForfeitBox(QStringLiteral("CkBx_RwdFbd"), p, g, ++row, 4);
}

void TDlgCsmCtCrtFQ::readRewards(TKQZRCsmCrtEntries& e) const
{
    e.reward1 = Edt_RwdMny_1->text();
    e.reward2 = Edt_RwdMny_2->text();
}

// ---- personal two-side ----

TDlgCsmCtCrtPdb::TDlgCsmCtCrtPdb(IKQCsmCrtHost& host, QWidget* parent) : TDlgCsmCtCrtBase(12, host, parent)
{
    // The preview can be filled only after build(), because addPages() creates its list.
    setObjectName(QStringLiteral("DlgCsmCtCrtPdb"));
    build();
    refreshPreview();
}

// Page 2 holds nothing but money for this type; the rewards have page 3 to themselves.
void TDlgCsmCtCrtPdb::buildRewards(QWidget*, QGridLayout*, int) {}

// Adds the reward table page. The amounts here are input for the three set buttons: pressing one
// moves its amount into rwd_mng, and chk_StpData_3() judges that table, not the text in the
// fields.
void TDlgCsmCtCrtPdb::addPages()
{
    const TKQGOLangDic& l = m_lang;
    const TKQZRContestDftRuleObj& r = m_rules.rule();
    const QString sep = QStringLiteral(" : ");
    const qint32 rounds = r.csmus_pdb_maxrnd;
    auto* p3 = new QWidget(Pages);
    p3->setObjectName(QStringLiteral("TbSht_3"));
    auto* g = new QGridLayout(p3);
    g->setHorizontalSpacing(10);
    Edt_RwdMny_1 = moneyEdit(QStringLiteral("Edt_RwdMny_1"), r.csmrwd_min_pdb_1_str, p3);
    Edt_RwdMny_2 = moneyEdit(QStringLiteral("Edt_RwdMny_2"), r.csmrwd_min_pdb_2_str, p3);
    LbEdt_RwdOrd_Cut = moneyEdit(QStringLiteral("LbEdt_RwdOrd_Cut"), QStringLiteral("0"), p3);
    Cbx_RwdOrd = new QComboBox(p3);
    Cbx_RwdOrd->setObjectName(QStringLiteral("Cbx_RwdOrd"));
    // Listed from the highest number down to 1. If csmus_pdb_maxrnd were 7, position 0 would show
    // 7 and position 6 would show 1.
    for (qint32 i = 0; i < rounds; ++i)
        Cbx_RwdOrd->addItem(QStringLiteral("   ") +
                            QString(l.ZRCSMCT_FD_RDLOS).replace(QLatin1String("%1%"), QString::number(rounds - i)));
    SBtn_RwdSet_1 = new QPushButton(l.CAP_HKSET, p3);
    SBtn_RwdSet_2 = new QPushButton(l.CAP_HKSET, p3);
    SBtn_RwdSet_Ord = new QPushButton(l.CAP_HKSET, p3);
    SBtn_RwdSet_1->setObjectName(QStringLiteral("SBtn_RwdSet_1"));
    SBtn_RwdSet_2->setObjectName(QStringLiteral("SBtn_RwdSet_2"));
    SBtn_RwdSet_Ord->setObjectName(QStringLiteral("SBtn_RwdSet_Ord"));
    int row = 0;
    g->addWidget(new QLabel(l.ZRCSMCT_CAP_RW_1 + sep, p3), row, 0);
    g->addWidget(Edt_RwdMny_1, row, 1);
    g->addWidget(SBtn_RwdSet_1, row, 2);
    g->addWidget(new QLabel(l.ZRCSMCT_CAP_RW_2 + sep, p3), ++row, 0);
    g->addWidget(Edt_RwdMny_2, row, 1);
    g->addWidget(SBtn_RwdSet_2, row, 2);
    auto* ord = new QHBoxLayout;
    ord->addWidget(Cbx_RwdOrd, 1);
    ord->addWidget(new QLabel(l.ZRCSMCT_CAP_BONUS + sep, p3));
    g->addLayout(ord, ++row, 0);
    g->addWidget(LbEdt_RwdOrd_Cut, row, 1);
    g->addWidget(SBtn_RwdSet_Ord, row, 2);
    addForfeitBox(QStringLiteral("Chk_RwdFbd"), p3, g, ++row, 3);
    auto* cap = new QLabel(l.ZRCSMCT_FD_PVPDB, p3);
    colour(cap, "maroon", true);
    g->addWidget(cap, ++row, 0, 1, 3);
    LstVw_RwdPrew = new QTreeWidget(p3);
    LstVw_RwdPrew->setObjectName(QStringLiteral("LstVw_RwdPrew"));
    LstVw_RwdPrew->setHeaderLabels({QString(), l.ZRCNT_LVCLM_RNDCAP, l.ZRCSMCT_CAP_BONUS});
    LstVw_RwdPrew->setRootIsDecorated(false);
    // The first column carries no text and is squeezed to one pixel. The minimum section size has
    // to be lowered first, or the header would not let the column get that narrow.
    LstVw_RwdPrew->header()->setMinimumSectionSize(1);
    LstVw_RwdPrew->setColumnWidth(0, 1);
    LstVw_RwdPrew->setColumnWidth(1, 110);
    LstVw_RwdPrew->header()->setStretchLastSection(true);
    g->addWidget(LstVw_RwdPrew, ++row, 0, 1, 3);
    g->setRowStretch(row, 1);
    auto* note =
        new QLabel(QStringLiteral("    ") + QString(l.ZRCSMCT_FD_PDBNT)
                                                .replace(QLatin1String("%1%"), l.ZRCSMCT_TP_PSDBSDT_N)
                                                .replace(QLatin1String("%2%"), QString::number(r.csmus_pdb_max))
                                                .replace(QLatin1String("%3%"), QString::number(rounds)),
                   p3);
    note->setWordWrap(true);
    g->addWidget(note, ++row, 0, 1, 3);
    g->setColumnStretch(1, 1);
    Pages->addWidget(p3);
    connect(SBtn_RwdSet_1, &QPushButton::clicked, this, [this] { toSet_RwdInfo(1, Edt_RwdMny_1->text()); });
    connect(SBtn_RwdSet_2, &QPushButton::clicked, this, [this] { toSet_RwdInfo(2, Edt_RwdMny_2->text()); });
    // Rewards from this selector go under negative numbers, the caption's number with a minus
    // sign: with a maximum of 7, position 0 (caption 7) gives -7 and position 6 (caption 1) gives
    // -1. Numbers 1 and 2 belong to the two fixed rewards.
    connect(SBtn_RwdSet_Ord, &QPushButton::clicked, this, [this] {
        toSet_RwdInfo(Cbx_RwdOrd->currentIndex() - m_rules.rule().csmus_pdb_maxrnd, LbEdt_RwdOrd_Cut->text());
    });
}

QString TDlgCsmCtCrtPdb::forfeitText() const
{
    return forfeitTextByChess();
}

// Leaves the record's reward fields alone; this type's rewards travel in rwd_mng, which is handed
// to the rules and to the request beside the entries.
void TDlgCsmCtCrtPdb::readRewards(TKQZRCsmCrtEntries&) const {}

// Checks money alone, since the rewards are still to come on page 3 and a test of them here would
// hold the user back too early.
bool TDlgCsmCtCrtPdb::chk_StpData_2()
{
    return shown(m_rules.money(entries(), m_host.crt_Copper()));
}

bool TDlgCsmCtCrtPdb::chk_StpData_3()
{
    return shown(m_rules.table(rwd_mng));
}

// Offers one amount to the reward table and redraws the preview if it was taken. The message is
// tested separately, because a text can come with either outcome; after showing it, both fixed
// reward fields are put back to what the table holds.
void TDlgCsmCtCrtPdb::toSet_RwdInfo(qint32 seqno, const QString& rwdstr)
{
    const TKQZRCsmCrtRules::TCheck c = m_rules.setPdbReward(rwd_mng, seqno, rwdstr);
    if (c.ok)
        refreshPreview();
    if (!c.msg.isEmpty()) {
        Show_NPMsgDlg(c.msg);
        Edt_RwdMny_1->setText(rwd_mng.get_OneRwdInfo_ShowStr(1));
        Edt_RwdMny_2->setText(rwd_mng.get_OneRwdInfo_ShowStr(2));
    }
}

// Rebuilds the whole list: the rules give the rows and their order, and rwd_mng gives each amount
// by its number. It must run after every accepted change, as the list does not follow the table by
// itself.
void TDlgCsmCtCrtPdb::refreshPreview()
{
    LstVw_RwdPrew->clear();
    const auto add = [&](const QString& cap, qint32 seq) {
        auto* it = new QTreeWidgetItem(LstVw_RwdPrew, {QString(), cap, rwd_mng.get_OneRwdInfo_ShowStr(seq)});
        it->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    };
    for (const TKQZRCsmCrtRules::TPreviewRow& r : m_rules.pdbPreview())
        add(r.caption, r.seq);
}

// ---- group two-side ----

TDlgCsmCtCrtGdb::TDlgCsmCtCrtGdb(IKQCsmCrtHost& host, QWidget* parent) : TDlgCsmCtCrtBase(13, host, parent)
{
    // build() ticks the group scheme but leaves both pairs of fields active; this call brings
    // fields and frames into line with the tick.
    setObjectName(QStringLiteral("DlgCsmCtCrtGdb"));
    build();
    selectScheme(true);
}

QString TDlgCsmCtCrtGdb::forfeitText() const
{
    return forfeitTextByChess();
}

void TDlgCsmCtCrtGdb::buildRewards(QWidget* p, QGridLayout* g, int row)
{
    const TKQGOLangDic& l = m_lang;
    const QString sep = QStringLiteral(" : ");
    auto* cap = new QLabel(l.ZRCSMCT_CAP_FDRG, p);
    colour(cap, "maroon", true);
    g->addWidget(cap, row, 0, 1, 4);
    // Makes one framed reward scheme with a radio button and two amounts. As each button has its
    // own frame as parent, Qt does not make the two exclude one another; selectScheme() has to do
    // it.
    const auto scheme = [&](QFrame*& frame, QRadioButton*& btn, const QString& title, QLineEdit*& e1, QLineEdit*& e2,
                            const QString& c1, const QString& c2, const char* n1, const char* n2, const QString& pre1) {
        frame = new QFrame(p);
        frame->setFrameShape(QFrame::Box);
        auto* fg = new QGridLayout(frame);
        btn = new QRadioButton(title, frame);
        e1 = moneyEdit(QLatin1String(n1), pre1, frame);
        e2 = moneyEdit(QLatin1String(n2), QStringLiteral("0"), frame);
        fg->addWidget(btn, 0, 0, 1, 2);
        fg->addWidget(new QLabel(c1 + sep, frame), 1, 0);
        fg->addWidget(e1, 1, 1);
        fg->addWidget(new QLabel(c2 + sep, frame), 2, 0);
        fg->addWidget(e2, 2, 1);
    };
    const QString pre = m_rules.rule().csmrwd_min_gdb_str;
    scheme(Frm_RwdGp, Rbtn_RwdGp, l.ZRCSMCT_CAP_RWGRP, Edt_RwdGp_1, Edt_RwdGp_2, l.ZRCSMCT_CAP_RWGP1,
           l.ZRCSMCT_CAP_RWGP2, "Edt_RwdGp_1", "Edt_RwdGp_2", pre);
    scheme(Frm_RwdPs, Rbtn_RwdPs, l.ZRCSMCT_CAP_RWSGM, Edt_RwdPs_1, Edt_RwdPs_2, l.ZRCSMCT_CAP_RWSGM1,
           l.ZRCSMCT_CAP_RWSGM2, "Edt_RwdPs_1", "Edt_RwdPs_2", pre);
    Rbtn_RwdGp->setObjectName(QStringLiteral("Rbtn_RwdGp"));
    Rbtn_RwdPs->setObjectName(QStringLiteral("Rbtn_RwdPs"));
    Rbtn_RwdGp->setChecked(true);
    g->addWidget(Frm_RwdGp, ++row, 0, 1, 2);
    g->addWidget(Frm_RwdPs, row, 2, 1, 2);
    // clicked comes from the user and not from setChecked(), so selectScheme() can set both
    // buttons without being called again.
    connect(Rbtn_RwdGp, &QRadioButton::clicked, this, [this] { selectScheme(true); });
    connect(Rbtn_RwdPs, &QRadioButton::clicked, this, [this] { selectScheme(false); });
    addForfeitBox(QStringLiteral("Chk_RwdFbd"), p, g, ++row, 4);
}

// Sets both buttons outright instead of toggling, so a click on the scheme already chosen leaves
// it chosen. The other scheme's fields are turned off but keep their text, and the chosen frame
// gets the thicker line.
void TDlgCsmCtCrtGdb::selectScheme(bool group)
{
    Rbtn_RwdGp->setChecked(group);
    Rbtn_RwdPs->setChecked(!group);
    Edt_RwdGp_1->setEnabled(group);
    Edt_RwdGp_2->setEnabled(group);
    Edt_RwdPs_1->setEnabled(!group);
    Edt_RwdPs_2->setEnabled(!group);
    Frm_RwdGp->setLineWidth(group ? 2 : 1);
    Frm_RwdPs->setLineWidth(group ? 1 : 2);
}

// Reads the pair of the chosen scheme and records which scheme it was, since both share reward1
// and reward2. Amounts left in the other pair are ignored.
void TDlgCsmCtCrtGdb::readRewards(TKQZRCsmCrtEntries& e) const
{
    e.rewardToGroup = Rbtn_RwdGp->isChecked();
    e.reward1 = e.rewardToGroup ? Edt_RwdGp_1->text() : Edt_RwdPs_1->text();
    e.reward2 = e.rewardToGroup ? Edt_RwdGp_2->text() : Edt_RwdPs_2->text();
}
