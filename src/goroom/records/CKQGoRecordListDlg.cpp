/*
 * Shows game records fetched from the server page by page in four tabs, and asks for the record
 * behind a double-clicked row. Requests go out through m_bean from showEvent, doSearch,
 * dotrs_ReqMore and openRow; startRequest then locks the controls and starts the overdue timer.
 * The add_ methods taking a page of answers unlock the controls first, then append rows and mark a
 * list as complete when the page is empty or short. Each list keeps its own ListState, with the
 * search and page for follow-up requests, and a map by record id that filters out duplicates.
 */
#include "goroom/records/CKQGoRecordListDlg.h"

#include "beans/CKQGoTrsBeanSend.h"
#include "controls/CKQListColumns.h"
#include "controls/CKQScreenFit.h"
#include "roomkit/records/CKQRecordPaging.h"
#include "roomkit/host/CKQRoomHost.h"

#include "core/CKQGoUserInfo.h"
#include "go/CKQGoSGFInfo.h"
#include "resources/CKQGOLangDic.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

const QColor TDialogServSGF::WinColor(0x80, 0, 0);
const QColor TDialogServSGF::DrawColor(0, 0, 0xff);
const QColor TDialogServSGF::LossColor(0x6d, 0x6d, 0x6d);

namespace {

// An answer overdue after this long brings the controls back.
constexpr qint32 kDefaultTimeoutMs = 30000;
// Shown when a request got no answer in time.

} // namespace

TDialogServSGF::TDialogServSGF(TKQRoomHost* host, TKQGoTrsBeanSend* bean, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_host(host)
    , m_bean(bean)
{
    // Created before the controls and the first request, since set_OpeCtrlEnable and startRequest
    // use it without a check. It is single-shot: one request gives at most one timeout.
    m_overdue = new QTimer(this);
    m_overdue->setSingleShot(true);
    m_overdue->setInterval(kDefaultTimeoutMs);
    connect(m_overdue, &QTimer::timeout, this, &TDialogServSGF::requestOverdue);
    ini_DlgCtrls();
    KQScreenFit::fit(this, m_design);
}

TDialogServSGF::~TDialogServSGF() = default;

void TDialogServSGF::set_RequestTimeout(qint32 ms)
{
    m_overdue->setInterval(ms);
}

void TDialogServSGF::ini_DlgCtrls()
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    setWindowTitle(QStringLiteral(" \u3010 ") + lang.CAP_CPGO + QStringLiteral(" \u3011   ") + lang.CAP_SRVSGF);
    QFont big = m_host->SFT_BIG();

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    root->setSpacing(6);

    m_bar = new QFrame(this);
    m_bar->setObjectName(QStringLiteral("searchBar"));
    m_bar->setFixedHeight(46);
    m_bar->setStyleSheet(QStringLiteral(
        "#searchBar { border-radius: 4px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3f6f9f, "
        "stop:1 #23486e); } #searchBar QLabel { color: #ffff90; font-weight: bold; }"));
    auto* bar = new QHBoxLayout(m_bar);
    bar->setContentsMargins(10, 0, 10, 0);
    bar->setSpacing(6);
    auto label = [&](const QString& text) {
        auto* l = new QLabel(text + QStringLiteral(": "), m_bar);
        l->setFont(big);
        bar->addWidget(l, 0, Qt::AlignVCenter);
    };
    label(lang.QP_QPTYPE);
    m_typeBox = new QComboBox(m_bar);
    m_typeBox->setMinimumWidth(150); // wider when a record type's name needs it
    m_typeBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    bar->addWidget(m_typeBox, 0, Qt::AlignVCenter);
    label(lang.CAP_SRCHKEYTYPE);
    m_keyBox = new QComboBox(m_bar);
    m_keyBox->setFixedWidth(89);
    bar->addWidget(m_keyBox, 0, Qt::AlignVCenter);
    label(lang.CAP_SRCHKEYWORD);
    m_text = new QLineEdit(m_bar);
    m_text->setFixedWidth(109);
    bar->addWidget(m_text, 0, Qt::AlignVCenter);
    bar->addStretch(1);
    m_search = new QPushButton(lang.CAP_SEARCH, m_bar);
    m_search->setFixedSize(92, 34);
    m_search->setFont(big);
    m_search->setStyleSheet(
        QStringLiteral("QPushButton { color: #10304f; border: 1px solid #8fb4d8; border-radius: 5px; background: "
                       "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #cfe3f6); } QPushButton:hover { "
                       "background: #e8f3ff; } QPushButton:disabled { color: #8a97a5; background: #dde4ea; }"));
    bar->addWidget(m_search, 0, Qt::AlignVCenter);
    root->addWidget(m_bar);

    m_tabs = new QTabWidget(this);
    m_tabs->setStyleSheet(QStringLiteral("QTabBar::tab { height: 26px; padding: 0 14px; }"));
    root->addWidget(m_tabs, 1);
    const QString captions[4] = {lang.CAP_SELSGF, lang.QP_ZRGMQP, lang.QP_VRGMQP, lang.QP_BOCQP};
    // The loop index doubles as the List value, so captions, lists and tabs must keep the order
    // Own, Other, Relayed, Broadcast. The first two hold game records, the last two use the
    // shorter column set.
    for (int i = 0; i < 4; ++i) {
        m_lists[i] = new QTreeWidget;
        QTreeWidget* v = m_lists[i];
        v->setRootIsDecorated(false);
        v->setUniformRowHeights(true);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setAlternatingRowColors(true);
        v->setStyleSheet(QStringLiteral("QTreeView::item { height: 22px; }"));
        ini_Columns(v, i <= Other);
        // Both objects are watched because the view gets the key presses while wheel events arrive
        // at its viewport.
        v->installEventFilter(this);
        v->viewport()->installEventFilter(this);
        const List which = List(i);
        connect(v->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, which] { checkScrolledToEnd(which); });
        connect(v, &QTreeWidget::itemDoubleClicked, this, [this, which](QTreeWidgetItem* row) { openRow(which, row); });
        m_tabs->addTab(v, captions[i]);
    }
    // Tabs other than the user's own stay hidden until showTab reveals them for an answer that has
    // rows.
    for (int i = Other; i <= Broadcast; ++i)
        m_tabs->setTabVisible(i, false);

    connect(m_search, &QPushButton::clicked, this, &TDialogServSGF::doSearch);
    connect(m_typeBox, &QComboBox::currentIndexChanged, this, [this] { ini_SearchKeys(); });
    // The keyword field is open only for a key that needs a word. The index is tested first
    // because an emptied box has index -1 and no key to read.
    connect(m_keyBox, &QComboBox::currentIndexChanged, this,
            [this] { m_text->setEnabled(m_keyBox->currentIndex() >= 0 && selectedKey() != KeyAll); });
    set_ServQPAll(false);
}

void TDialogServSGF::ini_Columns(QTreeWidget* view, bool gameRecords)
{
    ini_Columns(view, m_host->LANG_DIC(), gameRecords);
}

void TDialogServSGF::ini_Columns(QTreeWidget* view, const TKQGOLangDic& lang, bool gameRecords)
{
    QStringList headers;
    if (gameRecords)
        headers = {QString(),        lang.CAP_SGFID,     lang.CAP_SGFDATE, lang.GAME_WHITE,
                   lang.USER_LEVEL,  lang.GAME_BLACK,    lang.USER_LEVEL,  lang.CAP_SGFTYPE,
                   lang.CAP_SGFMODE, lang.CAP_SGFRESULT, lang.CAP_SGFCOUNT};
    else
        headers = {QString(),       lang.CAP_SGFID, lang.CAP_SGFDATE, lang.VRGM_NAME,     lang.CAP_WHITE,
                   lang.USER_LEVEL, lang.CAP_BLACK, lang.USER_LEVEL,  lang.CAP_SGFRESULT, lang.CAP_SGFCOUNT};
    view->setColumnCount(int(headers.size()));
    view->setHeaderLabels(headers);
    view->header()->setDefaultAlignment(Qt::AlignCenter);
    view->header()->ensurePolished(); // measured in the font it shows
    // Every column as wide as its title and its texts; the mode column has room for every
    // mode ("No handicap", "9 stones") before a row shows it.
    QList<int> atLeast;
    if (gameRecords) {
        // Counts from the blank first column, so it has to follow any change in the order of the
        // game record headers above. The entries before it stay 0 and set no minimum.
        constexpr int modeColumn = 8;
        const QFontMetrics rows(view->font());
        atLeast.resize(modeColumn + 1);
        for (const QString* t : {&lang.GAME_YIELDZERO, &lang.GAME_YIELDONE, &lang.GAME_YIELDNINE})
            atLeast[modeColumn] = qMax(atLeast[modeColumn], rows.horizontalAdvance(*t) + 16);
    }
    KQListColumns::fitToTexts(view, atLeast);
}

void TDialogServSGF::set_ServQPAll(bool isallqp)
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    m_allTypes = isallqp;
    // Clearing and refilling the box would otherwise fire the index handler several times;
    // ini_SearchKeys is called once at the end instead.
    QSignalBlocker block(m_typeBox);
    m_typeBox->clear();
    m_typeBox->addItem(lang.QP_ZRGMQP);
    m_typeBox->addItem(lang.QP_VRGMQP);
    if (isallqp)
        m_typeBox->addItem(lang.QP_BOCQP);
    else
        m_tabs->setTabVisible(Broadcast, false);
    m_typeBox->setCurrentIndex(0);
    ini_SearchKeys();
}

void TDialogServSGF::ini_SearchKeys()
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    QSignalBlocker block(m_keyBox);
    m_keyBox->clear();
    m_keyBox->addItem(lang.CAP_UNVDALL, KeyAll);
    // The second key depends on the record type: a nickname for the first type, a player name for
    // the relayed and broadcast ones. The stored key value is KeyName in both cases.
    m_keyBox->addItem(m_typeBox->currentIndex() <= 0 ? lang.CAP_USNICK : lang.QP_GMUSNAME, KeyName);
    m_keyBox->addItem(lang.CAP_SGFID, KeyRecordId);
    m_keyBox->setCurrentIndex(0);
    m_text->clear();
    // Set by hand because the blocked signals keep the key box handler from running; it matches
    // the first entry, KeyAll, which takes no word.
    m_text->setEnabled(false);
}

qint32 TDialogServSGF::selectedKey() const
{
    return m_keyBox->currentData().toInt();
}

void TDialogServSGF::set_OpeCtrlEnable(bool isenb)
{
    m_search->setEnabled(isenb);
    for (QTreeWidget* v : m_lists)
        v->setEnabled(isenb);
    // The flag follows the controls, so locking and unlocking always go through here. Unlocking
    // also stops the timer, which keeps an answered request from being reported as overdue.
    is_inreq = !isenb;
    if (isenb)
        m_overdue->stop();
}

void TDialogServSGF::startRequest()
{
    set_OpeCtrlEnable(false);
    m_overdue->start();
}

void TDialogServSGF::requestOverdue()
{
    // A timeout that arrives after the answer finds the flag down and is ignored.
    if (!is_inreq)
        return;
    set_OpeCtrlEnable(true);
    Show_NPMsgDlg(KQRecordListNoAnswerText());
}

void TDialogServSGF::Show_NPMsgDlg(const QString& showstr)
{
    // Messages are dropped while the dialog is hidden, so a late answer does not pop up a box for
    // a closed list.
    if (showstr.isEmpty() || !isVisible())
        return;
    m_host->Show_KQFMsgDlg(showstr, 20);
}

void TDialogServSGF::showEvent(QShowEvent* event)
{
    // Wide enough for every column once each is as wide as its caption; on a smaller
    // screen within its work area, the lists scrolling.
    int columns = 0;
    for (int c = 0; c < m_lists[Own]->columnCount(); ++c)
        columns += m_lists[Own]->columnWidth(c);
    // The design width only grows, so showing the dialog again never makes it narrower than
    // before.
    m_design.setWidth(qMax(m_design.width(), columns + 44));
    KQScreenFit::fit(this, m_design);
    QDialog::showEvent(event);
    // Loads the user's own first page the first time the dialog is shown. Page becomes 1 after
    // that, so hiding and showing it again does not ask twice.
    if (m_state[Own].page == 0 && !m_state[Own].enough && !is_inreq) {
        m_bean->dts_GOSclAppQPLIST(KeyOwnUser, m_host->get_OwnUserId(), ROOM_ID, 0);
        m_state[Own].page = 1;
        startRequest();
    }
}

void TDialogServSGF::clr_List(List which)
{
    m_lists[which]->clear();
    // Resets page and enough together with the rows; a leftover enough flag would stop the new
    // search from loading further pages. The map is emptied too, or records seen in the last
    // search would be skipped as duplicates.
    m_state[which] = ListState();
    // The record maps are split by type: Own and Other index m_sgfMap directly, while Relayed and
    // Broadcast are shifted down to 0 and 1 in m_vrMap.
    if (which <= Other)
        m_sgfMap[which].clear();
    else
        m_vrMap[which - Relayed].clear();
}

void TDialogServSGF::doSearch()
{
    if (is_inreq)
        return;
    const QString t = m_text->text();
    const qint32 key = selectedKey();
    // An empty word is accepted only for KeyAll.
    if (t.isEmpty() && key != KeyAll) {
        Show_NPMsgDlg(m_host->LANG_DIC().MSG_INPUT_ERROR + QStringLiteral(" : ") + m_keyBox->currentText());
        return;
    }
    const int type = m_typeBox->currentIndex();
    if (type == 0) {
        // A search for the user's own nickname needs no request, as the first tab already holds
        // those records; it just switches there.
        if (key == KeyName && !m_ownNick.isEmpty() && t == m_ownNick) {
            m_tabs->setCurrentIndex(Own);
            m_text->clear();
            return;
        }
        clr_List(Other);
        // Kept for get_ItemColor, which needs the searched name and key to decide from whose side
        // a result is coloured.
        m_otherRef = t;
        m_otherKey = key;
        m_state[Other].key = key;
        m_state[Other].text = t;
        m_bean->dts_GOSclAppQPLIST(key, t, ROOM_ID, 0);
    } else {
        const List which = type == 1 ? Relayed : Broadcast;
        clr_List(which);
        // Stored after clr_List, which resets the whole state, so that dotrs_ReqMore can repeat
        // the same search for later pages.
        m_state[which].key = key;
        m_state[which].text = t;
        m_tabs->setCurrentIndex(which);
        if (which == Relayed)
            m_bean->dts_GOAppVRGmQPList(key, t, ROOM_ID, 0);
        else
            m_bean->dts_GOAppBocQPList(key, t, ROOM_ID, 0);
    }
    startRequest();
}

void TDialogServSGF::dotrs_ReqMore(List which)
{
    if (is_inreq || m_state[which].enough)
        return;
    ListState& s = m_state[which];
    // The page counter is used in two ways. For Own it is the next page: showEvent asks for 0 and
    // stores 1, so this asks for 1 and stores 2. For the others it is the last page asked for:
    // doSearch asks for 0 and leaves 0, so it is raised to 1 before the request.
    if (which == Own) {
        m_bean->dts_GOSclAppQPLIST(KeyOwnUser, m_host->get_OwnUserId(), ROOM_ID, s.page);
        s.page += 1;
    } else {
        s.page += 1;
        if (which == Other)
            m_bean->dts_GOSclAppQPLIST(s.key, s.text, ROOM_ID, s.page);
        else if (which == Relayed)
            m_bean->dts_GOAppVRGmQPList(s.key, s.text, ROOM_ID, s.page);
        else
            m_bean->dts_GOAppBocQPList(s.key, s.text, ROOM_ID, s.page);
    }
    startRequest();
}

void TDialogServSGF::checkScrolledToEnd(List which)
{
    if (is_inreq || m_state[which].enough)
        return;
    QScrollBar* sb = m_lists[which]->verticalScrollBar();
    // True once the last page of rows comes into view: with a maximum of 40 and a page step of 10,
    // from value 31 on. A list too short to scroll has maximum 0 and counts as at its end.
    if (sb->value() + sb->pageStep() > sb->maximum())
        dotrs_ReqMore(which);
}

bool TDialogServSGF::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 4; ++i) {
        if (watched != m_lists[i] && watched != m_lists[i]->viewport())
            continue;
        const bool wheel = event->type() == QEvent::Wheel;
        const bool down = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down &&
                          watched == m_lists[i];
        // A bar already at its end sends no valueChanged, so further wheel turns and Down presses
        // are checked here. The filter runs before the view handles the event, hence the delay
        // until the scroll position is up to date. The event itself is passed on.
        if (wheel || down)
            QTimer::singleShot(0, this, [this, i] { checkScrolledToEnd(List(i)); });
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TDialogServSGF::showTab(List which, bool select)
{
    m_tabs->setTabVisible(which, true);
    if (select)
        m_tabs->setCurrentIndex(which);
}

void TDialogServSGF::add_SgfListInfo(const QString& usid, const QList<KQGoSGF_Info>& sgflist)
{
    // The answer's user id picks the list: the user's own id goes to the first tab, any other to
    // the search tab.
    const List which = usid != m_host->get_OwnUserId() ? Other : Own;
    set_OpeCtrlEnable(true);
    if (sgflist.isEmpty()) {
        m_state[which].enough = true;
        // An empty answer for the user's own list is silent, as that request may come from merely
        // opening the dialog.
        if (which == Other)
            Show_NPMsgDlg(m_host->LANG_DIC().MSG_NOQPLISTINFO);
        return;
    }
    if (which == Other)
        showTab(Other, true);
    for (const KQGoSGF_Info& info : sgflist)
        add_OneSgfInfo(which, info);
    // A page with fewer than PageEntries records is the last one. When the last page is exactly
    // full, one more request is needed, and its empty answer ends the list.
    if (sgflist.size() < PageEntries)
        m_state[which].enough = true;
}

void TDialogServSGF::add_VRGmQPListInfo(const QList<KQGoVRGmQPList_Info>& sgflist)
{
    add_RelayedPage(Relayed, sgflist);
}

void TDialogServSGF::add_BocQPListInfo(const QList<KQGoVRGmQPList_Info>& sgflist)
{
    add_RelayedPage(Broadcast, sgflist);
}

void TDialogServSGF::add_RelayedPage(List which, const QList<KQGoVRGmQPList_Info>& sgflist)
{
    set_OpeCtrlEnable(true);
    if (sgflist.isEmpty()) {
        m_state[which].enough = true;
        Show_NPMsgDlg(m_host->LANG_DIC().MSG_NOQPLISTINFO);
        return;
    }
    // The broadcast tab appears only when set_ServQPAll has allowed that type. It is not selected
    // here, because doSearch sets the current tab when it sends the search.
    if (which == Relayed || m_allTypes)
        showTab(which, false);
    for (const auto& info : sgflist)
        add_OneVrBocQPInfo(which, info);
    if (sgflist.size() < PageEntries)
        m_state[which].enough = true;
}

QTreeWidgetItem* TDialogServSGF::make_GameRow(const KQGoSGF_Info& info, const QColor& color)
{
    auto* row = new QTreeWidgetItem(QStringList{
        QString(), info.sgf_id, info.sgf_dt, info.sgf_wtnick, TKQGoUserInfo::getUserLevelString(info.sgf_wtlevel),
        info.sgf_bknick, TKQGoUserInfo::getUserLevelString(info.sgf_bklevel),
        TKQGoSGFInfo::get_GMTypeString(info.sgf_gmtype), TKQGoSGFInfo::get_GMModeString(info.sgf_gmmode),
        TKQGoSGFInfo::get_GMResultString(info.sgf_result, info.sgf_gmrule), QString::number(info.sgf_count)});
    for (int col = 0; col < row->columnCount(); ++col) {
        row->setTextAlignment(col, Qt::AlignCenter);
        row->setForeground(col, color);
    }
    return row;
}

QColor TDialogServSGF::result_Color(const KQGoSGF_Info* info, bool fromWhite)
{
    // Result 1 is a win for black, 3 a draw, and other values count as a loss. Seen from white, 1
    // becomes 2 and the rest become 1, while 3 stays: a black win is shown in LossColor to the
    // white player. A missing record counts as 2 and gets LossColor.
    qint32 w = info ? TKQGoSGFInfo::get_GMBKResultInteger(info->sgf_result) : 2;
    if (fromWhite && w != 3)
        w = w == 1 ? 2 : 1;
    if (w == 1)
        return WinColor;
    if (w == 3)
        return DrawColor;
    return LossColor;
}

void TDialogServSGF::add_OneSgfInfo(List which, const KQGoSGF_Info& info)
{
    // The dictionary holds each id once; a repeated id keeps its first row.
    if (m_sgfMap[which].contains(info.sgf_id))
        return;
    // Has to precede the row, because get_ItemColor looks the record up in this map and would fall
    // back to the loss colour for an unknown id.
    m_sgfMap[which].insert(info.sgf_id, info);
    m_lists[which]->addTopLevelItem(make_GameRow(info, get_ItemColor(which, info.sgf_id)));
}

void TDialogServSGF::add_OneVrBocQPInfo(List which, const KQGoVRGmQPList_Info& info)
{
    auto& map = m_vrMap[which - Relayed];
    if (map.contains(info.sgf_id))
        return;
    map.insert(info.sgf_id, info);
    auto* row = new QTreeWidgetItem(QStringList{QString(), info.sgf_id, info.sgf_dt, info.sgf_gmname, info.sgf_wtname,
                                                info.sgf_wtlevel, info.sgf_bkname, info.sgf_bklevel, info.sgf_result,
                                                QString::number(info.sgf_count)});
    for (int col = 0; col < row->columnCount(); ++col)
        row->setTextAlignment(col, Qt::AlignCenter);
    m_lists[which]->addTopLevelItem(row);
}

QColor TDialogServSGF::get_ItemColor(List which, const QString& sgfid) const
{
    if (which > Other)
        return LossColor;
    const auto it = m_sgfMap[which].constFind(sgfid);
    if (it == m_sgfMap[which].constEnd())
        return result_Color(nullptr, false);
    bool fromWhite = false;
    if (which == Own) {
        // The user's own records are seen from white unless the user is recorded as black.
        fromWhite = m_host->get_OwnUserId() != it->sgf_bkuserid;
    } else if (m_otherKey == KeyName) {
        // A nickname search: the rows are seen from the searched player's side.
        fromWhite = m_otherRef == it->sgf_wtnick && m_otherRef != it->sgf_bknick;
    } else if (m_otherKey == KeyOwnUser) {
        // As with nicknames, a match on both sides is seen from black. Searches by record id or
        // for all records also keep black's side.
        fromWhite = m_otherRef == it->sgf_wtuserid && m_otherRef != it->sgf_bkuserid;
    }
    return result_Color(&*it, fromWhite);
}

void TDialogServSGF::openRow(List which, QTreeWidgetItem* row)
{
    if (!row || is_inreq)
        return;
    // Column 1 holds the record id in both column sets, as column 0 is left blank.
    const QString id = row->text(1);
    TKQSendResult r = TKQSendResult::NotSent;
    if (which <= Other)
        r = m_bean->dts_GOSclAppQPINFO(ROOM_ID, id);
    else if (which == Relayed)
        r = m_bean->dts_GOAppVRGmQPInfo(ROOM_ID, id);
    else
        r = m_bean->dts_GOAppBocQPInfo(ROOM_ID, id);
    // A request that was never sent has no answer to wait for.
    if (r != TKQSendResult::NotSent)
        startRequest();
}
