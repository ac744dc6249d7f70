/*
 * Builds the side column of a chess room and keeps its panes, chat input and user list in step
 * with the room's state. Events change m_state or m_hands, then the rows are redrawn through
 * fillRow and, where the rules ask for it, reordered by sortRows. Icons, colours and order come
 * from the KQChessRoomUsers functions, which get a Who gathered by whoOf from the row itself and
 * the host's user record. Clicks and typed text go out through the host, or through onUserMenu
 * when that is set. The list widget is the only store of who is in the room, keyed by the user id
 * in a hidden column.
 */
#include "roomkit/common/CKQChessRoomColumn.h"
#include "core/CKQTextLimits.h"

#include "controls/CKQWebPane.h"
#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/common/CKQRoomChatRight.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QBrush>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QSplitter>
#include <QToolButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace KQChessRoomUsers;

namespace {
// Hidden column holding the user id. Rows are found by it, because the name in column 0 is a
// display text and may be shortened.
constexpr int kIdColumn = 4;

// The small picture of a state icon: the teacher blue, the microphone red, a hand amber.
QIcon stateIconPicture(int icon)
{
    QPixmap pm(14, 14);
    // Without a state the picture stays transparent but keeps its size, so that names with and
    // without an icon line up.
    pm.fill(Qt::transparent);
    if (icon != IconNone) {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(icon == IconOwner ? QColor(40, 90, 180)
                   : icon == IconMic ? QColor(200, 40, 40)
                                     : QColor(230, 170, 30));
        p.drawEllipse(QRectF(2, 2, 10, 10));
    }
    return QIcon(pm);
}

QColor colourOf(qint64 bgr)
{
    // Red is in the lowest byte: 0x1EAAE6 gives red 230, green 170, blue 30. Negative values mean
    // no colour and must be caught before the call, as fillRow does.
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}
} // namespace

TKQChessRoomColumn::TKQChessRoomColumn(Kind kind, int chesstype, qint32 rmid, IKQChessColumnHost& host, QWidget* parent)
    : QWidget(parent)
    , m_host(host)
    , m_rmid(rmid)
{
    setObjectName(QStringLiteral("Panel_RoomColumn"));
    m_state.kind = kind;
    m_state.chesstype = chesstype;
    // The own id is read once, here. userOf, add_user and update_user compare with it to tell the
    // own user from the others.
    m_state.self = host.columnOwnUser().user_id;
    m_state.ownOrg = host.columnOwnUser().user_orgid;
    const TKQGOLangDic& L = host.columnLang();
    const bool lesson = kind == Kind::Pupil || kind == Kind::Teacher;

    auto* split = new QSplitter(Qt::Vertical, this);
    // Makes one pane with its link handlers and sets the two members passed by reference. The
    // splitter stacks panes in the order of the calls, so the upper one has to be made first.
    auto pane = [&](const char* name, TKQWebPane*& p, TKQWebBSUtil*& util) {
        p = new TKQWebPane(split);
        p->setObjectName(QLatin1String(name));
        util = new TKQWebBSUtil(this, p);
        util->add_UserHook([this](const QString& usid) {
            // A name in old chat lines may belong to someone the hall no longer knows; such a
            // click opens no menu.
            if (!userOf(usid))
                return;
            if (onUserMenu)
                onUserMenu(usid, QCursor::pos(), false);
            else
                m_host.columnUserMenu(m_rmid, usid, QCursor::pos());
        });
        util->add_DgmHook([this](const QString& dgmid) { m_host.columnShowDiagram(m_rmid, dgmid); });
        util->add_CmimHook([this](qint32 room) { m_host.columnEnterRoom(room); });
        split->addWidget(p);
    };
    pane(lesson ? "WB_RmOwnerMsg" : "WB_GMVaryMsg", WB_Upper, SWebBws_Upper);
    pane("WB_ChatInfo", WB_ChatInfo, SWebBws_ChatInfo);

    Edit_Chat = new QLineEdit(this);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    Edit_Chat->setMaxLength(kChatLength);
    connect(Edit_Chat, &QLineEdit::returnPressed, this, [this] {
        Edit_Chat->setFocus();
        send_ChatText();
    });
    Btn_PreChatMsg = new QToolButton(this);
    Btn_PreChatMsg->setObjectName(QStringLiteral("Btn_PreChatMsg"));
    Btn_PreChatMsg->setText(L.PRECHAT_TITLE);
    // The phrases are asked for at a point 2 pixels above the button's top left corner.
    connect(Btn_PreChatMsg, &QToolButton::clicked, this,
            [this] { m_host.columnPrePhrases(m_rmid, Btn_PreChatMsg->mapToGlobal(QPoint(0, -2))); });
    Btn_ChatImgs = new QToolButton(this);
    Btn_ChatImgs->setObjectName(QStringLiteral("Btn_ChatImgs"));
    Btn_ChatImgs->setText(QStringLiteral("☺"));
    connect(Btn_ChatImgs, &QToolButton::clicked, this, [this] { pick_Face(); });
    auto* input = new QHBoxLayout;
    input->setContentsMargins(0, 0, 0, 0);
    input->addWidget(Btn_PreChatMsg);
    input->addWidget(Edit_Chat, 1);
    input->addWidget(Btn_ChatImgs);

    ListView_RoomUser = new QTreeWidget(this);
    ListView_RoomUser->setObjectName(QStringLiteral("ListView_RoomUser"));
    ListView_RoomUser->setColumnCount(5);
    ListView_RoomUser->setRootIsDecorated(false);
    ListView_RoomUser->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView_RoomUser->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView_RoomUser->setHeaderLabels({L.USER_ROOMUSER, L.USER_LEVEL, L.USER_WINCT, L.USER_FAILCT, QString()});
    ListView_RoomUser->setColumnHidden(kIdColumn, true);
    // The room's widths, widened where a header text needs more; the name takes the rest.
    const auto widths = columnWidths(kind);
    QHeaderView* head = ListView_RoomUser->header();
    // The id column is last but hidden, so stretching is turned off for the last section and given
    // to column 0 instead.
    head->setStretchLastSection(false);
    head->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        ListView_RoomUser->setColumnWidth(c, qMax(widths[c], head->sectionSizeHint(c)));
    // A QHeaderView sends sectionClicked only when its sections are clickable. The widget's own
    // sorting stays off, since the order comes from sortRows.
    ListView_RoomUser->header()->setSectionsClickable(true);
    connect(ListView_RoomUser->header(), &QHeaderView::sectionClicked, this, [this](int c) { header_Clicked(c); });
    ListView_RoomUser->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView_RoomUser, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { openUserMenu(pos); });

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(3);
    root->addWidget(split, 3);
    root->addLayout(input);
    root->addWidget(ListView_RoomUser, 2);

    updateCaption();
    // Every room starts with the tip of its chat right, then the own user's row.
    is_CanChatMsg = !host.columnCanChatAll();
    set_CanChat(true);
    // The lesson rooms show the first three room-operation tips once.
    if (lesson) {
        const QStringList tips = host.columnRoomTips();
        // With five tips the first three are shown; an empty list, as when the user's setting
        // turns tips off, adds nothing.
        for (qsizetype i = 0; i < qMin<qsizetype>(3, tips.size()); ++i)
            add_SysInfo(tips.at(i));
    }
    // Comes last because add_user needs the list, its columns and m_state to be ready.
    add_user(host.columnOwnUser());
}

TKQChessRoomColumn::~TKQChessRoomColumn() = default;

// ---- panes ------------------------------------------------------------------------

void TKQChessRoomColumn::add_ChatMsg(const QString& html)
{
    SWebBws_ChatInfo->add_WebShowMsg(html);
}

void TKQChessRoomColumn::add_UpperMsg(const QString& html)
{
    SWebBws_Upper->add_WebShowMsg(html);
}

void TKQChessRoomColumn::reset_WebFont()
{
    SWebBws_Upper->reset_WebFont();
    SWebBws_ChatInfo->reset_WebFont();
}

QString TKQChessRoomColumn::chatText() const
{
    return SWebBws_ChatInfo->shownText();
}

QString TKQChessRoomColumn::upperText() const
{
    return SWebBws_Upper->shownText();
}

// ---- chat input -------------------------------------------------------------------

void TKQChessRoomColumn::set_CanChat(bool canchat)
{
    // Passes the room's right and the host's general right together with the three input widgets
    // they govern. An empty result means there is no tip to show.
    const QString tip = KQRoomChatRight::apply(canchat, m_host.columnCanChatAll(), is_CanChatMsg, &is_CanDgmMsg,
                                               {Edit_Chat, Btn_PreChatMsg, Btn_ChatImgs}, m_host.columnLang());
    if (!tip.isEmpty())
        add_SysInfo(tip);
}

void TKQChessRoomColumn::send_ChatText()
{
    const QString text = Edit_Chat->text();
    // The word filter is not asked about an empty text. Send::Nothing returns early and leaves the
    // input as it is; a text caught by the filter is cleared like a sent one, but reaches neither
    // the server nor onChatSent.
    switch (sendOf(text, !text.isEmpty() && m_host.columnIsBanned(text))) {
    case Send::Nothing:
        return;
    case Send::Civility:
        add_SysInfo(m_host.columnCivilityTip());
        break;
    case Send::Text:
        // The own line shows when the server relays it back.
        m_host.dotrs_SendChatTxtMsg(m_rmid, text);
        if (onChatSent)
            onChatSent(text);
        break;
    }
    Edit_Chat->clear();
}

void TKQChessRoomColumn::pick_Face()
{
    m_host.pickInto(Btn_ChatImgs, Edit_Chat);
}

// ---- users ------------------------------------------------------------------------

const TKQGoUserInfo* TKQChessRoomColumn::userOf(const QString& usid) const
{
    // The own record comes straight from the host, so it is found even if the hall's table lacks
    // it. For anyone else the result can be null.
    if (usid == m_state.self)
        return &m_host.columnOwnUser();
    return m_host.columnHallUser(usid);
}

QTreeWidgetItem* TKQChessRoomColumn::rowOf(const QString& usid) const
{
    // Searches row by row and gives nullptr for an id without a row, which callers have to test.
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i)
        if (ListView_RoomUser->topLevelItem(i)->text(kIdColumn) == usid)
            return ListView_RoomUser->topLevelItem(i);
    return nullptr;
}

Who TKQChessRoomColumn::whoOf(const QString& usid) const
{
    Who w;
    w.usid = usid;
    w.hand = m_hands.contains(usid);
    const TKQGoUserInfo* u = userOf(usid);
    w.known = u != nullptr;
    // Level, wins and losses are read back from the row's texts, so they are only as fresh as the
    // last fillRow. Without a row they stay empty.
    if (QTreeWidgetItem* it = rowOf(usid)) {
        w.level = it->text(1);
        w.wins = it->text(2);
        w.fails = it->text(3);
    }
    // A user the hall no longer knows keeps the texts of the row, but score and orgid stay at
    // their defaults and known is false.
    if (u) {
        w.score = m_state.chesstype == 2 ? u->usScore_IC : u->usScore_CC;
        w.orgid = u->user_orgid;
    }
    return w;
}

void TKQChessRoomColumn::fillRow(QTreeWidgetItem* it, const TKQGoUserInfo& u)
{
    const bool ic = m_state.chesstype == 2;
    it->setText(0, KQShownText(u.user_nickname, KQNameShownMax));
    it->setText(1, u.get_UsLevelStr_InLstVw(m_state.chesstype));
    // A level text wider than its column widens it; the name column gives the room.
    const int margin =
        2 * (ListView_RoomUser->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ListView_RoomUser) + 1);
    // The column only ever grows. With a margin of 8 and a text 50 pixels wide, a column of 52 is
    // widened to 58, and a later shorter text does not narrow it.
    const int need = ListView_RoomUser->fontMetrics().horizontalAdvance(it->text(1)) + margin;
    if (need > ListView_RoomUser->columnWidth(1))
        ListView_RoomUser->setColumnWidth(1, need);
    it->setText(2, QString::number(ic ? u.us_ichs_wins : u.us_cchs_wins));
    it->setText(3, QString::number(ic ? u.us_ichs_fails : u.us_cchs_fails));
    it->setText(kIdColumn, u.user_id);
    // Must come after the texts and the id are set, because whoOf finds the row by its id and
    // reads those texts. The score comes from the host's record, not from u.
    const Who w = whoOf(u.user_id);
    it->setIcon(0, stateIconPicture(stateIcon(m_state, w)));
    for (int c = 0; c < 4; ++c) {
        const qint64 colour = cellColour(w, c, m_state.chesstype);
        // An empty brush removes a colour left from an earlier state, so the cell returns to the
        // list's normal text colour.
        it->setForeground(c, colour < 0 ? QBrush() : QBrush(colourOf(colour)));
    }
}

void TKQChessRoomColumn::updateCaption()
{
    // Counts the rows present at this moment, so it has to run after a row was added or deleted.
    ListView_RoomUser->headerItem()->setText(
        0, countCaption(m_host.columnLang().USER_ROOMUSER, ListView_RoomUser->topLevelItemCount()));
}

void TKQChessRoomColumn::add_user(const TKQGoUserInfo& usinfo)
{
    if (usinfo.user_id.isEmpty())
        return;
    // For the own user the host's record replaces the one passed in, which may be an older copy.
    const TKQGoUserInfo& u = usinfo.user_id == m_state.self ? m_host.columnOwnUser() : usinfo;
    // Keeps one row per id: adding a user who is already listed only refreshes the row, and the
    // count stays the same.
    if (QTreeWidgetItem* it = rowOf(u.user_id)) {
        fillRow(it, u);
        return;
    }
    // Constructing the item with the list as parent appends it at once. It stays at the end until
    // something sorts.
    auto* it = new QTreeWidgetItem(ListView_RoomUser);
    it->setText(kIdColumn, u.user_id);
    fillRow(it, u);
    updateCaption();
}

void TKQChessRoomColumn::update_user(const TKQGoUserInfo& usinfo)
{
    // Ignores users without a row; only add_user creates one.
    if (QTreeWidgetItem* it = rowOf(usinfo.user_id))
        fillRow(it, usinfo.user_id == m_state.self ? m_host.columnOwnUser() : usinfo);
}

void TKQChessRoomColumn::del_user(const QString& usid)
{
    // Drops the raised hand too, so that the user does not come back with it on re-entry.
    m_hands.remove(usid);
    // Deleting the item also takes it out of the list, and deleting the nullptr of an unknown id
    // does nothing.
    delete rowOf(usid);
    updateCaption();
}

void TKQChessRoomColumn::add_userList(const QStringList& uslist, QStringList hands)
{
    // Holds back repainting until the whole batch is in and sorted, so the list does not flicker
    // through each step.
    ListView_RoomUser->setUpdatesEnabled(false);
    for (const QString& id : uslist) {
        const TKQGoUserInfo* u = m_host.columnHallUser(id);
        if (!u)
            continue;
        // The hand is recorded before add_user, so that the row's first icon shows it. Ids in
        // hands that are not in uslist, or not known to the hall, are passed over.
        if (hands.removeOne(id))
            m_hands.insert(id);
        add_user(*u);
    }
    // Tests the length of the list passed in, not the rows added: four ids of which two are
    // unknown still lead to a sort.
    if (uslist.size() > 3)
        sortRows();
    ListView_RoomUser->setUpdatesEnabled(true);
}

void TKQChessRoomColumn::refreshIcons()
{
    // Refills whole rows, not just their icons. A row whose user is no longer known is left as it
    // was.
    for (const QString& id : rowIds())
        if (const TKQGoUserInfo* u = userOf(id))
            fillRow(rowOf(id), *u);
}

void TKQChessRoomColumn::set_Hand(const QString& usid, bool up)
{
    // The mark may come before the user's row exists; it then shows when add_user fills the row.
    if (up)
        m_hands.insert(usid);
    else
        m_hands.remove(usid);
    // Refreshing comes before sorting because whoOf reads level, wins and losses from the row
    // texts that this call renews.
    refreshIcons();
    resort();
}

void TKQChessRoomColumn::set_Owner(const QString& usid)
{
    m_state.owner = usid;
    refreshIcons();
    resort();
}

void TKQChessRoomColumn::set_Mic(const QString& usid)
{
    m_state.mic = usid;
    refreshIcons();
    resort();
}

void TKQChessRoomColumn::set_Working(bool on, bool sound)
{
    m_state.working = on;
    m_state.sound = sound;
    resort();
}

void TKQChessRoomColumn::header_Clicked(int column)
{
    if (!sortsOnClick(m_state.kind, ListView_RoomUser->topLevelItemCount(), column))
        return;
    // Records the click in m_state, from which sortRows takes the order, so it must run first.
    // Later calls to resort then keep to that choice.
    headerClicked(m_state, column);
    ListView_RoomUser->setUpdatesEnabled(false);
    sortRows();
    ListView_RoomUser->setUpdatesEnabled(true);
}

void TKQChessRoomColumn::resort()
{
    if (resortsWith(ListView_RoomUser->topLevelItemCount()))
        sortRows();
}

void TKQChessRoomColumn::sortRows()
{
    // Gathers the Who entries while the rows are still in the list, because whoOf looks each one
    // up there.
    QList<Who> rows;
    for (const QString& id : rowIds())
        rows << whoOf(id);
    const QList<Who> order = sorted(m_state, rows);
    QList<QTreeWidgetItem*> items;
    // takeTopLevelItem hands the item over to this function, and adding it again gives it back to
    // the list. sorted() must therefore return every id it was given: an item left out would
    // vanish from the list and never be freed.
    while (ListView_RoomUser->topLevelItemCount() > 0)
        items << ListView_RoomUser->takeTopLevelItem(0);
    // Puts the same items back in the new order, so texts, icons and colours need no refill. If C,
    // A, B comes back for rows A, B, C, item C is added first.
    for (const Who& w : order)
        for (QTreeWidgetItem* it : items)
            if (it->text(kIdColumn) == w.usid) {
                ListView_RoomUser->addTopLevelItem(it);
                break;
            }
}

QStringList TKQChessRoomColumn::rowIds() const
{
    QStringList ids;
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i)
        ids << ListView_RoomUser->topLevelItem(i)->text(kIdColumn);
    return ids;
}

int TKQChessRoomColumn::rowIcon(const QString& usid) const
{
    // Works the icon out afresh from the current state instead of reading the one drawn; an id
    // without a row gives IconNone.
    return rowOf(usid) ? stateIcon(m_state, whoOf(usid)) : IconNone;
}

void TKQChessRoomColumn::openUserMenu(const QPoint& pos)
{
    QTreeWidgetItem* it = ListView_RoomUser->itemAt(pos);
    if (!it)
        return;
    ListView_RoomUser->setCurrentItem(it);
    // For a scrolling list the requested position is relative to the viewport, below the header,
    // so it is mapped from there and not from the widget.
    const QPoint at = ListView_RoomUser->viewport()->mapToGlobal(pos);
    if (onUserMenu)
        onUserMenu(it->text(kIdColumn), at, true);
    else
        m_host.columnUserMenu(m_rmid, it->text(kIdColumn), at);
}
