/*
 * Lists one user's records, asking for a further page whenever the list is scrolled to its end and
 * for one record when a row is double-clicked; both go out through TKQGoUserRecordRequests. Two
 * separate waits are kept: is_inreq holds back a second page request until add_SgfListInfo runs,
 * while a disabled list with m_overdue running stands for a record being fetched. The user id has
 * to be set before rows arrive, because a row gets its colour once, when it is added.
 */
#include "goroom/records/CKQGoRecordListUserDlg.h"

#include "goroom/records/CKQGoRecordListDlg.h"
#include "roomkit/records/CKQRecordListScroll.h"
#include "roomkit/records/CKQRecordPaging.h"
#include "roomkit/host/CKQRoomHost.h"

#include "resources/CKQGOLangDic.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr qint32 kDefaultTimeoutMs = 30000;

} // namespace

TDialogUserSGF::TDialogUserSGF(TKQRoomHost* host, TKQGoUserRecordRequests* requests, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_host(host)
    , m_requests(requests)
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    setWindowTitle(lang.CAP_SRVSGF);
    setFont(m_host->SFT_BIG());
    setObjectName(QStringLiteral("userRecords"));
    setStyleSheet(QStringLiteral("#userRecords { background: #c8c896; }"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(10, 10, 10, 10);
    LstVw_UserSGF = new QTreeWidget(this);
    LstVw_UserSGF->setRootIsDecorated(false);
    LstVw_UserSGF->setUniformRowHeights(true);
    LstVw_UserSGF->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstVw_UserSGF->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstVw_UserSGF->setAlternatingRowColors(true);
    LstVw_UserSGF->setStyleSheet(QStringLiteral("QTreeView::item { height: 22px; }"));
    TDialogServSGF::ini_Columns(LstVw_UserSGF, lang, true);
    root->addWidget(LstVw_UserSGF);
    KQRecordListScroll::onScrolledToEnd(LstVw_UserSGF, [this] { dotrs_ReqMoreSGF(); });
    connect(LstVw_UserSGF, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* r) { openRow(r); });
    m_overdue = new QTimer(this);
    m_overdue->setSingleShot(true);
    m_overdue->setInterval(kDefaultTimeoutMs);
    connect(m_overdue, &QTimer::timeout, this, [this] {
        if (LstVw_UserSGF->isEnabled())
            return;
        set_ListEnable(true);
        if (isVisible())
            m_host->Show_KQFMsgDlg(KQRecordListNoAnswerText(), 20);
    });
    // Wide enough for a result in words ("White wins by 3.5 stones") beside the other columns.
    setFixedSize(830, 490);
}

TDialogUserSGF::~TDialogUserSGF() = default;

void TDialogUserSGF::set_UserNick(const QString& usnick)
{
    if (usnick.isEmpty())
        return;
    user_nick = usnick;
    setWindowTitle(m_host->LANG_DIC().CAP_SRVSGF + QStringLiteral(" : ") + usnick);
}

void TDialogUserSGF::set_PageIndex(qint32 pgidx)
{
    // dotrs_ReqMoreSGF raises the index before it asks, so this is the last page asked for: after
    // 0 the next request is for page 1, after 1 for page 2.
    page_index = pgidx;
    if (pgidx == 0) {
        is_enough = false;
        is_inreq = false;
    }
}

void TDialogUserSGF::set_RequestTimeout(qint32 ms)
{
    m_overdue->setInterval(ms);
}

// Rows and map are emptied together, since add_SgfListInfo skips any id still in the map. The
// paging flags keep their values; set_PageIndex(0) resets them.
void TDialogUserSGF::clr_allList()
{
    page_index = 0;
    LstVw_UserSGF->clear();
    SSgf_ListMap.clear();
}

void TDialogUserSGF::set_ListEnable(bool iseb)
{
    // Enabling ends the wait for a record; disabling does not start one, which openRow does
    // itself.
    LstVw_UserSGF->setEnabled(iseb);
    if (iseb)
        m_overdue->stop();
}

QColor TDialogUserSGF::get_ItemFontColor(const KQGoSGF_Info& info) const
{
    // Without a user the rows stay grey.
    if (user_id.isEmpty())
        return TDialogServSGF::LossColor;
    // Any user who is not the black player is taken to be White.
    return TDialogServSGF::result_Color(&info, user_id != info.sgf_bkuserid);
}

void TDialogUserSGF::add_SgfListInfo(const QList<KQGoSGF_Info>& sgflist)
{
    is_inreq = false;
    for (const KQGoSGF_Info& info : sgflist) {
        // A record that arrives again, as when pages overlap, keeps its first row.
        if (SSgf_ListMap.contains(info.sgf_id))
            continue;
        SSgf_ListMap.insert(info.sgf_id, info);
        LstVw_UserSGF->addTopLevelItem(TDialogServSGF::make_GameRow(info, get_ItemFontColor(info)));
    }
    // The received count decides, duplicates included: 28 entries leave the paging open even if
    // some were already listed, 27 end it.
    if (!sgflist.isEmpty() && sgflist.size() < TDialogServSGF::PageEntries)
        is_enough = true;
}

void TDialogUserSGF::dotrs_ReqMoreSGF()
{
    if (is_enough || is_inreq)
        return;
    page_index += 1;
    // Set before the call, so that an answer arriving within the call can clear it again.
    is_inreq = true;
    m_requests->dotrs_ReqUserSGFListSingle(user_id, user_nick, page_index);
}

void TDialogUserSGF::openRow(QTreeWidgetItem* row)
{
    if (!row || !LstVw_UserSGF->isEnabled())
        return;
    // The id is read back from the row's second column, so make_GameRow must keep it there.
    m_requests->dotrs_ReqUserSGFInfoSingle(row->text(1));
    LstVw_UserSGF->setEnabled(false);
    m_overdue->start();
}
