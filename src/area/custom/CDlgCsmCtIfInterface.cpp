/*
 * Builds the frame, pages, lists and management block of a contest information dialog, and carries
 * its requests and their replies. Only the contest's id is kept; csmcnt_obj looks the record up
 * through the host when it is needed. A request checks a rule, switches controls off, shows a
 * waiting text and goes to the host; the matching doRec_ method switches them on again or moves
 * the dialog on. buildFrame has to run before any page is added, the management page is added
 * last, and to_ShowCntClrInfo then fills everything.
 */
#include "area/custom/CDlgCsmCtIfInterface.h"
#include "area/custom/CKQCsmListRows.h"

#include "area/CKQAreaWidgets.h"
#include "area/CKQZRCsmExportAsk.h"
#include "area/custom/CDlgCmRtLmtInfo.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRCsmInfoRules.h"
#include "controls/CKQGoUtilsWidgets.h"
#include "controls/CKQListColumns.h"
#include "controls/CKQListWidgetData.h"
#include "core/CKQGoUserInfo.h"
#include "core/CLstvwToXLSUtil.h"
#include "resources/CKQGOLangDic.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Column 0 of a row carries an id under this role: the game's in pairing lists, the user's in
// registrant lists. checkedGames reads it back, so rows need no pointer into the contest record.
constexpr int kGmIdRole = Qt::UserRole + 1;
constexpr int kEditMargins = 4; // the line edit's own space left and right of its text

using KQAreaWidgets::named;

} // namespace

// One export menu serves every export button of the dialog. Its actions do not know which button
// opened it; they read dt_ope, which popExport sets just before the menu appears.
TDlgCsmCtIfInterface::TDlgCsmCtIfInterface(IKQCsmInfoHost& host, qint32 dlgid, QWidget* parent)
    : TKQPagedDlg(parent)
    , m_host(host)
    , m_lang(host.info_Lang())
    , m_dlgid(dlgid)
{
    set_S_WinIconMaxEnable(false);
    PMnu_DtOut = named(new QMenu(this), "PMnu_DtOut");
    PMnu_DtOut
        ->addAction(m_lang.DTT_XLSF, this,
                    [this] {
                        // Asked before doDtOut, so a machine that cannot write sheets gets the
                        // message at once. The text entry below has no such condition.
                        if (!TLstvwToXLSUtil::can_DataToXLSF()) {
                            boxMessage(m_lang.DTT_MSG_NOXLS);
                            return;
                        }
                        // Only these four targets are exported; with any other value in dt_ope the
                        // click has no effect.
                        if (dt_ope == DtRgsUs || dt_ope == DtNowVtb || dt_ope == DtHisVtb || dt_ope == DtIjtIf)
                            doDtOut(dt_ope, true);
                    })
        ->setObjectName(QStringLiteral("MnuDt_ToXls"));
    PMnu_DtOut->addSeparator()->setObjectName(QStringLiteral("N20"));
    PMnu_DtOut
        ->addAction(m_lang.DTT_TXTF, this,
                    [this] {
                        if (dt_ope == DtRgsUs || dt_ope == DtNowVtb || dt_ope == DtHisVtb || dt_ope == DtIjtIf)
                            doDtOut(dt_ope, false);
                    })
        ->setObjectName(QStringLiteral("MnuDt_ToTxt"));
}

// ---- building ----

QWidget* TDlgCsmCtIfInterface::buildFrame()
{
    // Creates the left column, the page stack and the status line. addPage, addMngPage and
    // addLeftTail rely on Pnl_LftBase, m_left and PgCtrl_Pages, so this comes first.
    QWidget* c = Panel_SPF_ContBase;
    QFont normal = c->font();
    auto* outer = new QVBoxLayout(c);
    outer->setContentsMargins(8, 6, 8, 6);
    outer->setSpacing(4);
    m_content = named(new QWidget(c), "Pnl_Content");
    auto* body = new QHBoxLayout(m_content);
    body->setContentsMargins(0, 0, 0, 0);
    Pnl_LftBase = named(new QWidget(m_content), "Pnl_LftBase");
    Pnl_LftBase->setFixedWidth(130);
    m_left = new QVBoxLayout(Pnl_LftBase);
    m_left->setContentsMargins(0, 0, 0, 0);
    // The stretch splits the column: addPage inserts its buttons above it, while addLeftTail
    // appends below it, which keeps refresh and management at the bottom.
    m_left->addStretch(1);
    body->addWidget(Pnl_LftBase);
    body->addWidget(pageStack(QStringLiteral("PgCtrl_All"), m_content), 1);
    outer->addWidget(m_content, 1);
    // The status line is a child of the outer panel and not of m_content. setCtrlSk_Enb disables
    // m_content during a request, and the waiting text must stay readable meanwhile.
    Lbl_SysIf = label(c, "Lbl_SysIf", QString());
    QFont f = Lbl_SysIf->font();
    f.setBold(true);
    Lbl_SysIf->setFont(f);
    Lbl_SysIf->setStyleSheet(QStringLiteral("color: maroon;"));
    outer->addWidget(Lbl_SysIf);
    return m_content;
}

// Adds a page button and its sheet as a pair. to_SelPage uses a button's position in tsbtn_list as
// the page number, so both lists have to grow in step.
QWidget* TDlgCsmCtIfInterface::addPage(const QString& caption)
{
    // Counted before the new button is made: the first page gets n = 1, the names SBtn_Lft_1 and
    // TbSht_1, and layout slot 0, above the stretch.
    const int n = int(tsbtn_list.size()) + 1;
    QToolButton* b = addPageButton(button(Pnl_LftBase, "", caption));
    b->setObjectName(QStringLiteral("SBtn_Lft_%1").arg(n));
    b->setMinimumHeight(34);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_left->insertWidget(n - 1, b);
    QWidget* sheet = new QWidget(PgCtrl_Pages);
    sheet->setObjectName(QStringLiteral("TbSht_%1").arg(n));
    PgCtrl_Pages->addWidget(sheet);
    tbsht_list << sheet;
    return sheet;
}

// A sheet without a button in the left column. Call it after the last addPage: doMng_ShowMngPage
// takes the last sheet for the management page, and a later addPage would get a button whose index
// no longer matches its sheet.
QWidget* TDlgCsmCtIfInterface::addMngPage()
{
    QWidget* sheet = new QWidget(PgCtrl_Pages);
    // Numbered by the sheets, since this page adds no button: after four ordinary pages it becomes
    // TbSht_5.
    sheet->setObjectName(QStringLiteral("TbSht_%1").arg(tbsht_list.size() + 1));
    PgCtrl_Pages->addWidget(sheet);
    tbsht_list << sheet;
    return sheet;
}

void TDlgCsmCtIfInterface::addLeftTail()
{
    SBtn_Lft_ReFresh = button(Pnl_LftBase, "SBtn_Lft_ReFresh", m_lang.ZRCNT_PSOPE_DOREQ);
    SBtn_Lft_ReFresh->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_left->addWidget(SBtn_Lft_ReFresh);
    connect(SBtn_Lft_ReFresh, &QToolButton::clicked, this, [this] { doRefresh_SelCnt(); });
    SBtn_Lft_ToMng = button(Pnl_LftBase, "SBtn_Lft_ToMng", m_lang.ZRCSMCT_MNGCAP);
    SBtn_Lft_ToMng->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont f = SBtn_Lft_ToMng->font();
    f.setPointSize(f.pointSize() + 2);
    SBtn_Lft_ToMng->setFont(f);
    m_left->addWidget(SBtn_Lft_ToMng);
    connect(SBtn_Lft_ToMng, &QToolButton::clicked, this, [this] { doMng_ShowMngPage(); });
}

QToolButton* TDlgCsmCtIfInterface::button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = named(new QToolButton(parent), name);
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumHeight(26);
    return b;
}

QLabel* TDlgCsmCtIfInterface::label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = named(new QLabel(text, parent), name);
    // Plain text stops QLabel from detecting rich text, so a name that contains tags is shown as
    // typed.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Places a caption at `col` and its read-only value at `col + 1`, so each field takes two grid
// columns. captionLabel is optional, for callers that change or hide the caption later.
QLineEdit* TDlgCsmCtIfInterface::field(QWidget* parent, QGridLayout* grid, int row, int col, const char* name,
                                       const QString& caption, QLabel** captionLabel)
{
    QLabel* l = new QLabel(caption, parent);
    l->setTextFormat(Qt::PlainText);
    // A caption keeps its whole text: the window grows rather than cut it.
    l->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    auto* e = named(new QLineEdit(parent), name);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignCenter);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    // A value keeps its whole text too: the field is at least as wide as it, its frame
    // and the edit's own margins.
    connect(e, &QLineEdit::textChanged, e, [e](const QString& text) {
        // With a frame of 1 pixel and a text 80 pixels wide the minimum becomes 2 * 1 + 4 + 80 =
        // 86. A shorter text lowers it again.
        const int frame = 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) + kEditMargins;
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(text) + frame);
        // Setting a text leaves the cursor at its end; moving it to 0 shows the beginning whenever
        // the field is still narrower than its text.
        e->setCursorPosition(0);
    });
    grid->addWidget(l, row, col, Qt::AlignRight);
    grid->addWidget(e, row, col + 1);
    if (captionLabel)
        *captionLabel = l;
    return e;
}

// `checks` marks a list whose rows a manager may tick. It enters mng_checkLists, which fillVtb
// consults before giving rows a check box and showEvent before sizing column 0.
QTreeWidget* TDlgCsmCtIfInterface::listView(QWidget* parent, const char* name, TKQZRCsmListViews::TKind kind, int width,
                                            bool checks)
{
    auto* v = named(new QTreeWidget(parent), name);
    v->setRootIsDecorated(false);
    v->setUniformRowHeights(true);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->header()->setDefaultAlignment(Qt::AlignCenter);
    v->header()->setStretchLastSection(true);
    // showEvent narrows the check column to 1 pixel for ordinary users; a larger minimum section
    // size would keep it from shrinking that far.
    v->header()->setMinimumSectionSize(1);
    KQCsmListRows::setColumns(v, m_lang, kind, width, checks);
    // `width` sizes the columns, yet the view may get narrower than they are: 560 gives a minimum
    // of 200, while 150 stays 150.
    v->setMinimumWidth(qMin(width, 200));
    if (checks)
        mng_checkLists << v;
    return v;
}

QToolButton* TDlgCsmCtIfInterface::exportButton(QWidget* parent, const char* name, int target)
{
    QToolButton* b = button(parent, name, m_lang.DTT_OUT);
    connect(b, &QToolButton::clicked, this, [this, b, target] { popExport(b, target); });
    return b;
}

QCheckBox* TDlgCsmCtIfInterface::selectAll(QWidget* parent, const char* name, QTreeWidget* list)
{
    auto* box = named(new QCheckBox(m_lang.CAP_SELALL, parent), name);
    // Connected to clicked and not to toggled, so only the user's own click changes the rows;
    // setting the box from code leaves them alone.
    connect(box, &QCheckBox::clicked, this, [list](bool on) { checkAllFinished(list, on); });
    // Widgets in mng_only are shown or hidden by showEvent according to the user's manager flag.
    mng_only << box;
    return box;
}

QWidget* TDlgCsmCtIfInterface::roomDeletePanel(QWidget* parent, const char* name, const char* boxName,
                                               const char* delName, QTreeWidget* list, QCheckBox*& box,
                                               QToolButton*& del)
{
    // The box and the delete button work on the same list and are handed back through the
    // references. The ticks are read when delete is clicked, not before. `name` may be null, and
    // the panel then has no object name.
    auto* panel = new QWidget(parent);
    if (name)
        panel->setObjectName(QLatin1String(name));
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(0, 0, 0, 0);
    box = selectAll(panel, boxName, list);
    del = button(panel, delName, m_lang.CAP_RMNOSV);
    h->addWidget(box);
    h->addWidget(del);
    connect(del, &QToolButton::clicked, this, [this, list] { doSnd_Mng_RmDel(list); });
    return panel;
}

QLabel* TDlgCsmCtIfInterface::resultLabel(QWidget* parent)
{
    QLabel* l = label(parent, "SLbl_CtResult", QString());
    l->setStyleSheet(QStringLiteral("color: rgb(200,0,0); font-weight: bold;"));
    l->setWordWrap(true);
    return l;
}

QWidget* TDlgCsmCtIfInterface::managementBlock(QWidget* parent, const char* idName)
{
    // The predelete, destroy and id controls are created together here. Other methods therefore
    // test Memo_CntPreDel alone to learn whether the dialog has this block, and then use both
    // buttons without a further check.
    auto* w = named(new QWidget(parent), "Pnl_MnbBsBk");
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(label(w, "Lbl_CntPreDelCap", m_lang.ZRCSMCT_MNG_RVKCTRSN), 0, 0, 1, 2);
    Memo_CntPreDel = named(new QPlainTextEdit(w), "Memo_CntPreDel");
    Memo_CntPreDel->setMaximumHeight(70);
    // The reason is at most 50 characters.
    connect(Memo_CntPreDel, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText raises textChanged again, but the second pass finds at most 50 characters
        // and stops. Of 53 pasted characters the first 50 remain; the cursor is then put back at
        // the end because setPlainText moves it to the start. Texts set from code pass through
        // here as well.
        const QString t = Memo_CntPreDel->toPlainText();
        if (t.size() > 50) {
            Memo_CntPreDel->setPlainText(t.left(50));
            Memo_CntPreDel->moveCursor(QTextCursor::End);
        }
    });
    g->addWidget(Memo_CntPreDel, 1, 0);
    SBtn_CntPreDel = button(w, "SBtn_CntPreDel", m_lang.ZRCSMCT_MNG_CTPREDEL);
    g->addWidget(SBtn_CntPreDel, 1, 1, Qt::AlignBottom);
    auto* bevel = named(new QFrame(w), "Bvl_CntDestroy");
    bevel->setFrameShape(QFrame::HLine);
    g->addWidget(bevel, 2, 0, 1, 2);
    g->addWidget(label(w, "Lbl_CntDestroyCap", QStringLiteral("  ") + m_lang.ZRCSMCT_MNG_CTDEL + QLatin1Char(' ')), 3,
                 0, 1, 2);
    QLabel* note = label(w, "SLbl_CntDestroyNote", QStringLiteral("    ") + m_lang.ZRCSMCT_MNG_CTDELNOTE);
    note->setWordWrap(true);
    QFont nf = note->font();
    nf.setPointSize(nf.pointSize() + 2);
    note->setFont(nf);
    note->setStyleSheet(QStringLiteral("color: red;"));
    g->addWidget(note, 4, 0);
    SBtn_CntDestroy = button(w, "SBtn_CntDestroy", m_lang.ZRCSMCT_MNG_CTDEL);
    g->addWidget(SBtn_CntDestroy, 4, 1, Qt::AlignBottom);
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(new QLabel(m_lang.CAP_IDCAP + QStringLiteral(" :"), w));
    Edt_CntId = named(new QLineEdit(w), idName);
    Edt_CntId->setReadOnly(true);
    idRow->addWidget(Edt_CntId, 1);
    idRow->addWidget(button(w, "SBtn_MngHelp", m_lang.CAP_PTHELP));
    g->addLayout(idRow, 5, 0, 1, 2);
    connect(SBtn_CntPreDel, &QToolButton::clicked, this, [this] { doMng_PreDelete(); });
    connect(SBtn_CntDestroy, &QToolButton::clicked, this, [this] { doMng_Destroy(); });
    return w;
}

// ---- the contest ----

const TKQZRCsmCntClrInfo* TDlgCsmCtIfInterface::csmcnt_obj() const
{
    // Null when no contest is shown or the host has no record for the id. Fetch it anew in each
    // operation and test it, because a contest can vanish between a request and its reply.
    return cnt_seqid.isEmpty() ? nullptr : m_host.info_Full(cnt_seqid);
}

QString TDlgCsmCtIfInterface::get_CsmCntSeqId() const
{
    // Taken from the record and not from cnt_seqid, so the answer is empty once the record is
    // gone, even while the id is still set.
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    return c ? c->zrcsmct_seqid : QString();
}

bool TDlgCsmCtIfInterface::isContestManager() const
{
    const TKQGoUserInfo* u = m_host.info_User();
    return u && u->ustype_IsZRCntMng();
}

// Shows a contest from its first page, or forgets the id and closes when given null. It also lifts
// the lock and the status text left by an earlier request.
void TDlgCsmCtIfInterface::to_ShowCntClrInfo(const TKQZRCsmCntClrInfo* cntobj)
{
    if (!cntobj) {
        cnt_seqid.clear();
        close();
        return;
    }
    // Set before fillContest, because csmcnt_obj, and with it fillers such as fillSideInjections,
    // finds the contest through this id.
    cnt_seqid = cntobj->zrcsmct_seqid;
    if (Edt_CntId)
        Edt_CntId->setText(cnt_seqid);
    Lbl_SysIf->clear();
    fillContest(*cntobj);
    if (m_content)
        m_content->setEnabled(true);
    for (QToolButton* b : std::as_const(tsbtn_list))
        b->setEnabled(true);
    if (!tsbtn_list.isEmpty())
        to_SelPage(tsbtn_list.first());
    if (Memo_CntPreDel) {
        const TKQZRCsmInfoRules::TManagement m = TKQZRCsmInfoRules::management(*cntobj);
        SBtn_CntPreDel->setEnabled(m.preDeleteEnabled);
        SBtn_CntDestroy->setEnabled(m.destroyEnabled);
        Memo_CntPreDel->setPlainText(m.memo);
    }
    emit shown();
}

int TDlgCsmCtIfInterface::page() const
{
    // -1 until the page stack exists, so the page can be asked for while the dialog is still being
    // built.
    return PgCtrl_Pages ? currentPage() : -1;
}

void TDlgCsmCtIfInterface::to_SelPage(QToolButton* b)
{
    // Button order equals sheet order, so the index in one list serves the other. The management
    // sheet has no button and is reached through doMng_ShowMngPage.
    showPage(int(tsbtn_list.indexOf(b)));
}

void TDlgCsmCtIfInterface::setCtrlSk_Enb(bool isenb, const QString& showstr)
{
    // Locks or frees all the pages at once, together with the left column. Requests from the
    // management page use it; registration and injection switch off just their own controls.
    if (m_content)
        m_content->setEnabled(isenb);
    if (Lbl_SysIf)
        Lbl_SysIf->setText(showstr);
}

void TDlgCsmCtIfInterface::doMng_ShowMngPage()
{
    // The flag is read again on the click: a user who is no longer a manager loses the button and
    // stays on the present page.
    if (!isContestManager()) {
        if (SBtn_Lft_ToMng)
            SBtn_Lft_ToMng->hide();
        return;
    }
    showPage(int(tbsht_list.size()) - 1);
}

void TDlgCsmCtIfInterface::showEvent(QShowEvent* event)
{
    TKQPagedDlg::showEvent(event);
    // Frees the pages and clears the status line, so a dialog closed during a request does not
    // reappear locked.
    setCtrlSk_Enb(true, QString());
    // The manager's controls: shown by the user's flag; the service checks the right.
    const bool mgr = isContestManager();
    if (SBtn_Lft_ToMng)
        SBtn_Lft_ToMng->setVisible(mgr);
    for (QWidget* w : std::as_const(mng_only))
        w->setVisible(mgr);
    // The column is narrowed rather than hidden: 20 pixels make room for the check box, 1 pixel
    // leaves it practically invisible.
    for (QTreeWidget* v : std::as_const(mng_checkLists))
        v->setColumnWidth(0, mgr ? 20 : 1);
}

void TDlgCsmCtIfInterface::closeEvent(QCloseEvent* event)
{
    // The base class may refuse to close, so the host is told only after the event comes back
    // accepted.
    TKQPagedDlg::closeEvent(event);
    if (event->isAccepted())
        m_host.info_Closed(m_dlgid);
}

void TDlgCsmCtIfInterface::boxMessage(const QString& text)
{
    // An empty text means there is nothing to say, so callers can pass on a rule's text without
    // testing it.
    if (!text.isEmpty())
        Show_NPMsgDlg(text);
}

// ---- the reply operations ----

void TDlgCsmCtIfInterface::doRefresh_SelCnt()
{
    // The pressed button is noted first, because to_ShowCntClrInfo ends on the first page. It is
    // selected again afterwards, so a user reading the third page stays there.
    QToolButton* pressed = nullptr;
    for (QToolButton* b : std::as_const(tsbtn_list))
        if (b->isChecked()) {
            pressed = b;
            break;
        }
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    if (!c) {
        boxMessage(m_lang.USGP_CNT_SCRDATALOSE);
        close();
        return;
    }
    to_ShowCntClrInfo(c);
    if (pressed)
        to_SelPage(pressed);
}

void TDlgCsmCtIfInterface::doRec_AppRgsCtOk()
{
    // The model holds the new registrant: the pages show him at once, on the page the
    // user is on.
    if (csmcnt_obj())
        doRefresh_SelCnt();
    // These states and the status text come after the refresh, which clears Lbl_SysIf and fills
    // the pages anew; set earlier, they could be lost.
    set_RgsSelEnabled(false);
    if (SBtn_BsIf_Rgs)
        SBtn_BsIf_Rgs->setEnabled(false);
    Lbl_SysIf->setText(m_lang.USGP_MNY_OPEOK);
    emit shown();
    boxMessage(m_lang.ZRCNT_PSJSAPPOK_MSG);
}

void TDlgCsmCtIfInterface::doRec_AppRgsCtErr(qint32 errcode)
{
    // After a failure the side choice and the button come back on, so the user can try again.
    set_RgsSelEnabled(true);
    if (SBtn_BsIf_Rgs)
        SBtn_BsIf_Rgs->setEnabled(true);
    Lbl_SysIf->setText(m_lang.USGP_MNY_OPEFAIL);
    emit shown();
    boxMessage(TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(errcode));
}

void TDlgCsmCtIfInterface::doRec_IjtCtOk(const QString&, const QString&, const QString&, const QString&, const QString&)
{
    reFresh_IjtInfo();
    // A dialog type may lack any of these three controls, hence the null test on each.
    for (QWidget* w : {static_cast<QWidget*>(CBx_FdIf_IjtSet), static_cast<QWidget*>(Edt_FdIf_IJtCut),
                       static_cast<QWidget*>(SBtn_FdIf_IJtMny)})
        if (w)
            w->setEnabled(true);
    // The amount returns to 0 after success. doRec_IjtCtErr leaves it as typed, so a failed
    // injection can be repeated without entering it again.
    if (Edt_FdIf_IJtCut)
        Edt_FdIf_IJtCut->setText(QStringLiteral("0"));
    Lbl_SysIf->clear();
    emit shown();
    boxMessage(m_lang.USGP_MNY_OPEOK);
}

void TDlgCsmCtIfInterface::doRec_IjtCtErr(const QString&, qint32 errcode)
{
    for (QWidget* w : {static_cast<QWidget*>(CBx_FdIf_IjtSet), static_cast<QWidget*>(Edt_FdIf_IJtCut),
                       static_cast<QWidget*>(SBtn_FdIf_IJtMny)})
        if (w)
            w->setEnabled(true);
    Lbl_SysIf->setText(m_lang.USGP_MNY_OPEFAIL);
    emit shown();
    boxMessage(TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(errcode));
}

void TDlgCsmCtIfInterface::doRec_Mng_CtPreDelOk(const QString&, const QString&)
{
    setCtrlSk_Enb(true, m_lang.MSG_VRGMINFOUPOK);
    if (Memo_CntPreDel) {
        // The memo is filled from the record, so it shows the note the contest now holds instead
        // of what was typed.
        const TKQZRCsmCntClrInfo* c = csmcnt_obj();
        Memo_CntPreDel->setPlainText(c ? c->zrcsmct_stgnote : QString());
        // Predelete is the first step and destroy the second: once the first has succeeded, only
        // the other button remains on. doMng_PreDelete sets the same pair for a contest already in
        // its over stage.
        SBtn_CntPreDel->setEnabled(false);
        SBtn_CntDestroy->setEnabled(true);
    }
    emit shown();
    boxMessage(m_lang.MSG_VRGMINFOUPOK);
}

void TDlgCsmCtIfInterface::doRec_Mng_CtPreDelErr(const QString&, qint32 errcode)
{
    setCtrlSk_Enb(true, m_lang.USGP_MNY_OPEFAIL);
    emit shown();
    boxMessage(TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(errcode));
}

void TDlgCsmCtIfInterface::doRec_Mng_CtDestroyOk(const QString&)
{
    // The pages stay locked here, since the contest is gone: the message is given and the dialog
    // closes.
    boxMessage(m_lang.MSG_VRGMINFOUPOK);
    close();
}

void TDlgCsmCtIfInterface::doRec_Mng_CtDestroyErr(const QString&, qint32 errcode)
{
    setCtrlSk_Enb(true, m_lang.USGP_MNY_OPEFAIL);
    emit shown();
    boxMessage(TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(errcode));
}

void TDlgCsmCtIfInterface::doRec_Mng_CtVdOk(const QString&) {}

void TDlgCsmCtIfInterface::doRec_Mng_CtVdErr(const QString&, qint32) {}

void TDlgCsmCtIfInterface::doDel_CsmCtClrIf()
{
    // Cleared before closing, so csmcnt_obj answers null to whatever still asks during the close.
    cnt_seqid.clear();
    close();
}

void TDlgCsmCtIfInterface::doRec_Mng_RmDel(const QString&, qint32 retcode)
{
    // 0 means the rooms were deleted; any other code is turned into its error text. Both ways free
    // the pages that doSnd_Mng_RmDel locked.
    if (retcode == 0) {
        setCtrlSk_Enb(true, m_lang.MSG_VRGMINFOUPOK);
        emit shown();
        boxMessage(m_lang.MSG_VRGMINFOUPOK);
    } else {
        setCtrlSk_Enb(true, m_lang.USGP_MNY_OPEFAIL);
        emit shown();
        boxMessage(TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(retcode));
    }
}

// ---- the lists ----

void TDlgCsmCtIfInterface::fillRgsUs(QTreeWidget* view, QList<const TKQZRCsmCntUserInfo*> list)
{
    // `list` is this method's own copy of the pointers, so sorting leaves the caller's order
    // alone. The stable sort keeps registrants that compare equal in the order they were given.
    view->clear();
    std::stable_sort(list.begin(), list.end(), [](const TKQZRCsmCntUserInfo* a, const TKQZRCsmCntUserInfo* b) {
        return TKQZRCsmListViews::compareRgsUs(*a, *b) < 0;
    });
    for (const TKQZRCsmCntUserInfo* u : list) {
        QTreeWidgetItem* item = KQCsmListRows::addRow(view, TKQZRCsmListViews::rowRgsUs(*u));
        item->setData(0, kGmIdRole, u->csmctuser_id);
        KQCsmListRows::setIcon(item, 1, u->get_UserImgIdx(), [this](qint32 idx) { return m_host.info_ListIcon(idx); });
    }
}

void TDlgCsmCtIfInterface::fillSideInjections(QTreeWidget* a, QTreeWidget* b, QLabel* sumA, QLabel* sumB)
{
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    // Without a contest the lists and sums keep what they show.
    if (!c)
        return;
    // The record splits its injections into the two sides; each sum is made from the same list
    // that fills its view, so rows and total agree.
    QList<const TKQZRCsmCntJnVntInfo*> la, lb;
    c->get_JtMnyLst(la, lb);
    fillJitMny(a, la);
    fillJitMny(b, lb);
    sumA->setText(TKQZRCsmInfoRules::sumText(la));
    sumB->setText(TKQZRCsmInfoRules::sumText(lb));
}

void TDlgCsmCtIfInterface::fillJitMny(QTreeWidget* view, QList<const TKQZRCsmCntJnVntInfo*> list)
{
    view->clear();
    std::stable_sort(list.begin(), list.end(), [](const TKQZRCsmCntJnVntInfo* a, const TKQZRCsmCntJnVntInfo* b) {
        return TKQZRCsmListViews::compareJitMny(*a, *b) < 0;
    });
    for (const TKQZRCsmCntJnVntInfo* j : list)
        KQCsmListRows::addRow(view, TKQZRCsmListViews::rowJitMny(*j, false));
}

void TDlgCsmCtIfInterface::fillVtb(QTreeWidget* view, QList<const TKQZRCntUsVsTableInfo*> list)
{
    view->clear();
    std::stable_sort(list.begin(), list.end(), [](const TKQZRCntUsVsTableInfo* a, const TKQZRCntUsVsTableInfo* b) {
        return TKQZRCsmListViews::compareVtbIf(*a, *b) < 0;
    });
    const TKQGoUserInfo* me = m_host.info_User();
    // Check boxes need both a manager and a list made with `checks`; canCheck then decides for
    // each pairing.
    const bool checks = isContestManager() && mng_checkLists.contains(view);
    for (const TKQZRCntUsVsTableInfo* e : list) {
        QTreeWidgetItem* item =
            KQCsmListRows::addPairing(view, *e, me, [this](qint32 idx) { return m_host.info_ListIcon(idx); });
        item->setData(0, kGmIdRole, e->usvt_gmid);
        if (checks && TKQZRCsmListViews::canCheck(e)) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
        } else {
            // Qt gives a new tree item the user-checkable flag by default. It is removed here
            // because checkedGames and checkAllFinished take that flag as the sign of a selectable
            // row.
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        }
    }
}

QStringList TDlgCsmCtIfInterface::checkedGames(QTreeWidget* view) const
{
    QStringList ids;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = view->topLevelItem(i);
        if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState(0) == Qt::Checked) {
            const QString id = item->data(0, kGmIdRole).toString();
            // A game that stands in several ticked rows is reported once: ticked rows with the ids
            // A, A, B give A, B.
            if (!ids.contains(id))
                ids << id;
        }
    }
    return ids;
}

void TDlgCsmCtIfInterface::checkAllFinished(QTreeWidget* view, bool on)
{
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = view->topLevelItem(i);
        // Rows without the flag are skipped; setting a check state on them would make a box
        // appear.
        if (item->flags() & Qt::ItemIsUserCheckable)
            item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
}

// ---- requests ----

void TDlgCsmCtIfInterface::rgsSideClicked(qint32 side)
{
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    if (SBtn_BsIf_Rgs)
        SBtn_BsIf_Rgs->setEnabled(c && c->can_RgsCsmCt(side));
}

void TDlgCsmCtIfInterface::doSnd_AppRgsCt(qint32 side)
{
    // Switched off before the check, so a second click cannot send twice. A refusal leaves it off
    // until a side is chosen again or the pages are refilled, the offer to buy money turns it back
    // on, and a sent request waits for its reply.
    if (SBtn_BsIf_Rgs)
        SBtn_BsIf_Rgs->setEnabled(false);
    const TKQGoUserInfo* me = m_host.info_User();
    // Without a user the funds count as 0.
    const TKQZRCsmInfoRules::TRegister r = TKQZRCsmInfoRules::checkRegister(csmcnt_obj(), side, me ? me->omny_copp : 0);
    switch (r.kind) {
    case TKQZRCsmInfoRules::TRegister::Refused:
        boxMessage(r.text.isEmpty() ? m_lang.USGP_CNT_SCRDATALOSE : r.text);
        return;
    case TKQZRCsmInfoRules::TRegister::BuyMoney:
        Show_SugBuyMnyDlg(r.text);
        if (SBtn_BsIf_Rgs)
            SBtn_BsIf_Rgs->setEnabled(true);
        return;
    case TKQZRCsmInfoRules::TRegister::Send:
        set_RgsSelEnabled(false);
        Lbl_SysIf->setText(m_lang.CAP_WAITMSG_DATAUPD);
        m_host.info_Register(cnt_seqid, side);
        return;
    }
}

void TDlgCsmCtIfInterface::doSnd_IjtCt()
{
    const TKQGoUserInfo* me = m_host.info_User();
    // Sides count from 1 and the box from 0: the first entry, index 0, is side 1. A dialog without
    // the box injects for side 1.
    const qint32 side = CBx_FdIf_IjtSet ? CBx_FdIf_IjtSet->currentIndex() + 1 : 1;
    const TKQZRCsmInfoRules::TInject r = TKQZRCsmInfoRules::checkInject(
        csmcnt_obj(), cnt_seqid.isEmpty() ? nullptr : m_host.info_Base(cnt_seqid), m_host.info_Rules(),
        Edt_FdIf_IJtCut ? Edt_FdIf_IJtCut->text() : QString(), side, me ? me->omny_copp : 0);
    switch (r.kind) {
    case TKQZRCsmInfoRules::TInject::Refused:
        boxMessage(r.text);
        return;
    case TKQZRCsmInfoRules::TInject::BuyMoney:
        Show_SugBuyMnyDlg(r.text);
        return;
    case TKQZRCsmInfoRules::TInject::Send:
        // Off until doRec_IjtCtOk or doRec_IjtCtErr arrives. Both replies switch on these same
        // three controls, so keep the lists alike.
        for (QWidget* w : {static_cast<QWidget*>(CBx_FdIf_IjtSet), static_cast<QWidget*>(Edt_FdIf_IJtCut),
                           static_cast<QWidget*>(SBtn_FdIf_IJtMny)})
            if (w)
                w->setEnabled(false);
        Lbl_SysIf->setText(m_lang.CAP_WAITMSG_DATAUPD);
        m_host.info_Inject(cnt_seqid, r.amount, side);
        return;
    }
}

void TDlgCsmCtIfInterface::doSnd_Mng_RmDel(QTreeWidget* view)
{
    // Works in three steps: the ticked games are collected, the rule may refuse them with a text,
    // and the host turns game ids into room numbers. The request carries rooms, not games.
    const QStringList gmids = checkedGames(view);
    const QString refusal = TKQZRCsmInfoRules::checkRoomDelete(isContestManager(), csmcnt_obj(), gmids);
    if (!refusal.isEmpty()) {
        boxMessage(refusal);
        return;
    }
    QList<qint32> rooms;
    // An empty result counts as a failure too, so no request goes out without a room.
    if (!m_host.info_RoomsOfGames(gmids, rooms) || rooms.isEmpty()) {
        boxMessage(m_lang.CAP_RMNOES);
        return;
    }
    m_host.info_DeleteRooms(cnt_seqid, rooms);
    setCtrlSk_Enb(false, m_lang.CAP_WAITMSG_DATAUPD);
}

void TDlgCsmCtIfInterface::doMng_PreDelete()
{
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    if (!c) {
        boxMessage(m_lang.USGP_CNT_SCRDATALOSE);
        close();
        return;
    }
    // The contest is already in its over stage, so nothing is sent: the stored note is shown and
    // the block moves on to the destroy step.
    if (c->Is_InOverStg()) {
        Memo_CntPreDel->setPlainText(c->zrcsmct_stgnote);
        SBtn_CntPreDel->setEnabled(false);
        SBtn_CntDestroy->setEnabled(true);
        return;
    }
    // 1 stands for the first button, agree; any other answer leaves the contest as it is.
    if (Show_NPSelDlg(m_lang.CAP_SYSTIPSHEAD, m_lang.ZRCSMCT_MNG_SUREPRDL, m_lang.GAME_AGREE, m_lang.GAME_CANCEL) != 1)
        return;
    bool empty = false;
    const QString reason = TKQGoUtilsWidgets::get_MemoLinesString(Memo_CntPreDel, empty);
    m_host.info_PreDelete(cnt_seqid, reason);
    setCtrlSk_Enb(false, m_lang.CAP_WAITMSG_DATAUPD);
}

void TDlgCsmCtIfInterface::doMng_Destroy()
{
    if (cnt_seqid.isEmpty())
        return;
    if (Show_NPSelDlg(m_lang.CAP_SYSTIPSHEAD, m_lang.ZRCSMCT_MNG_SUREDESTORY, m_lang.GAME_AGREE, m_lang.GAME_CANCEL) !=
        1)
        return;
    m_host.info_Destroy(cnt_seqid);
    setCtrlSk_Enb(false, m_lang.CAP_WAITMSG_DATAUPD);
}

// ---- popups ----

void TDlgCsmCtIfInterface::doShowDlg_RgsLmt(int index)
{
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    // `index` is a position in the record's limit list, which is read afresh, so the range is
    // checked here: with two limits only 0 and 1 pass.
    if (!c || index < 0 || index >= c->zrcsmct_rrgslist.size()) {
        boxMessage(m_lang.USGP_CNT_SCRDATALOSE);
        return;
    }
    TDlgCmRtLmtInfoBase::showLimit(
        m_lang, m_host.info_User(),
        [this](qint32 gpid, QString& name, qint32& logo) { return m_host.info_Group(gpid, name, logo); },
        [this](qint32 idx) { return m_host.info_ListIcon(idx); }, *c, c->zrcsmct_rrgslist.at(index));
}

// ---- exports ----

void TDlgCsmCtIfInterface::popExport(QToolButton* b, int target)
{
    // Must be set before the menu opens, because the menu's actions read the target from it.
    dt_ope = target;
    // The menu opens over the button's lower edge: on a button 26 pixels high it starts at 24, 2
    // pixels in from the left.
    PMnu_DtOut->popup(b->mapToGlobal(QPoint(2, b->height() - 2)));
}

void TDlgCsmCtIfInterface::exportView(QTreeWidget* view, const QString& caption, bool sheet)
{
    // Exports the rows as the view shows them, to a sheet or a text file. An empty view ends here,
    // before any file name is asked for.
    if (view->topLevelItemCount() == 0) {
        boxMessage(m_lang.DTT_MSG_NODTT);
        return;
    }
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    if (!c) {
        boxMessage(m_lang.USGP_CNT_SCRDATALOSE);
        return;
    }
    // The contest's name is the organiser's choice: the suggested file name is made safe.
    const QString proposed =
        TKQZRCsmExport::suggestedFileName(TKQZRCsmInfoRules::exportTitle(c->zrcsmct_name, caption), sheet);
    const TKQListWidgetData data(view);
    if (sheet) {
        const QString file = get_SaveXLSFileName(proposed);
        if (file.isEmpty() || !Is_CanDoSvXLSFile(file))
            return;
        // 0 is success and 1 brings the message that sheets cannot be written; any other code is
        // reported as a failed export.
        const int r = TLstvwToXLSUtil::LstvwDataToXLSFile(file, &data);
        if (r == 0)
            boxMessage(m_lang.MSG_OPE_OK);
        else
            Show_NPSelDlg(r == 1 ? m_lang.DTT_MSG_NOXLS : m_lang.DTT_MSG_XLSET);
        return;
    }
    const QString file = get_SaveTXTFileName(proposed);
    if (file.isEmpty())
        return;
    if (QFile::exists(file)) {
        // An existing file is removed only after the user agrees with answer 1. If it cannot be
        // removed, for instance because it is in use, nothing is written.
        if (Show_NPSelDlg(m_lang.DTT_MSG_FRPSE) != 1 || !QFile::remove(file))
            return;
    }
    if (TLstvwToXLSUtil::LstvwDataToTxtFile(file, &data) == 0)
        boxMessage(m_lang.MSG_OPE_OK);
}

// Exports from the contest record, not from the rows of a view as exportView does.
void TDlgCsmCtIfInterface::exportModel(TKQZRCsmExportList list, bool sheet)
{
    const TKQZRCsmCntClrInfo* c = csmcnt_obj();
    if (!c) {
        boxMessage(m_lang.USGP_CNT_SCRDATALOSE);
        return;
    }
    // Gives the export a group's name for its id, or an empty text when the host does not know the
    // group. info_Group also delivers a logo, which is not needed here.
    KQCsmExport(this, *c, list, sheet, [this](qint32 gpid) {
        QString name;
        qint32 logo = -1;
        return m_host.info_Group(gpid, name, logo) ? name : QString();
    });
}
