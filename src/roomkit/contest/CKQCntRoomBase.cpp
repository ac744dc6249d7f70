/*
 * Runs the part of a contest game room that does not depend on the game: the shared widgets, the
 * user list, chat, bets, disconnections and manager actions. A game's room derives from it, calls
 * the build_ methods first and wire_Common after them, since the wiring dereferences the widgets.
 * Server messages and clicks change the state held here, chiefly Status_CntGm, the two player
 * records and the bet values; pure virtual hooks then let the game's room update its board and
 * buttons. Much of the row, pane and countdown work is passed on to KQCntRoomKit. Questions that
 * block are followed by a check that the room and its game are still the same.
 */
#include "roomkit/contest/CKQCntRoomBase.h"

#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CKQTimeShow.h"
#include "controls/CKQWebPane.h"
#include "core/CKQGoUtils.h"
#include "protocol/CKQTrsIds.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/common/CKQWebBSUtil.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>

namespace {
// Requests carry their parameters as strings, so numbers pass through here before do_SendTrs.
QString n(qint32 v)
{
    return QString::number(v);
}
} // namespace

TKQCntRoomBase::TKQCntRoomBase(const TKQCntRoomKind& kind, qint32 roomid, IKQSendPort* port,
                               IKQCntRoomServices* services, QWidget* parent)
    : TKQGoFrameInterface(roomid, parent)
    , m_port(port)
    , m_kind(kind)
    , m_roomServices(services)
{
    // The services are dereferenced without a test throughout the room, so they must be given and
    // must outlive it. The port may be null: the requests sent from here test it first.
    Q_ASSERT(m_roomServices);
}

TKQCntRoomBase::~TKQCntRoomBase() = default;

TKQRoomHost* TKQCntRoomBase::host() const
{
    return KQRoomHost();
}

const TKQGOLangDic& TKQCntRoomBase::lang() const
{
    return KQCntRoomKit::hostLang();
}

QString TKQCntRoomBase::ownId() const
{
    return KQCntRoomKit::hostOwnId();
}

// ---- the form -------------------------------------------------------------------------

TKQImgGdiBitBtn* TKQCntRoomBase::make_Button(QWidget* parent, const char* name, int minWidth)
{
    auto* b = new TKQImgGdiBitBtn(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumSize(minWidth, 28);
    return b;
}

// Returns the pieces for the caller to fill. The column gets its fixed width and its own layout
// here but is not yet added to the upper row; the caller decides where in the row it stands.
TKQCntRoomBase::Frame TKQCntRoomBase::build_Frame(int columnWidth, const char* leftName)
{
    Frame f;
    f.split = new QSplitter(Qt::Horizontal, this);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(f.split);
    // A widget created with the splitter as its parent becomes one of its panes by itself, so no
    // addWidget call is needed; panes created later stand to the right of this one.
    f.left = new QWidget(f.split);
    if (leftName)
        f.left->setObjectName(QLatin1String(leftName));
    f.leftV = new QVBoxLayout(f.left);
    f.leftV->setContentsMargins(2, 2, 2, 2);
    f.leftV->setSpacing(2);
    f.upper = new QHBoxLayout;
    // The stretch of 1 gives the upper row the height that rows added below it without a stretch,
    // such as the bottom bar, leave over.
    f.leftV->addLayout(f.upper, 1);
    f.column = new QWidget(f.left);
    f.column->setObjectName(QStringLiteral("Panel_GMUsBase"));
    f.column->setFixedWidth(columnWidth);
    f.colV = new QVBoxLayout(f.column);
    f.colV->setContentsMargins(2, 2, 2, 2);
    return f;
}

// The labels are passed as addresses of the room's own pointers, which are filled here, so they
// can be used once this returns. The panel is a child of the column but not in its layout: the
// caller adds the returned widget.
QWidget* TKQCntRoomBase::build_InfoPanel(QWidget* column,
                                         std::initializer_list<std::pair<QLabel**, const char*>> labels,
                                         int clockHeight)
{
    auto* info = new QWidget(column);
    info->setObjectName(QStringLiteral("Panel_GmInfo"));
    auto* infoV = new QVBoxLayout(info);
    for (auto [l, name] : labels) {
        *l = KQCntRoomKit::plainLabel(info, name);
        (*l)->setWordWrap(true);
        infoV->addWidget(*l);
    }
    SpTm_DisCnt = KQCntRoomKit::timeShow(info, "SpTm_DisCnt", 110, clockHeight);
    infoV->addWidget(SpTm_DisCnt);
    return info;
}

// Pnl_GmBoardBase must exist before this call, as it becomes the parent of the tools. They enter
// no layout here, so resize gives them their actual size; the minimum size alone would not shrink
// them to 20 by 20.
void TKQCntRoomBase::build_BoardTools(std::initializer_list<std::pair<TKQImgGdiBitBtn**, const char*>> tools,
                                      ButtonMaker button)
{
    for (auto [b, name] : tools) {
        *b = button(Pnl_GmBoardBase, name);
        (*b)->setMinimumSize(20, 20);
        (*b)->resize(20, 20);
    }
}

// Builds both bars side by side in one strip; show_Side later shows one and hides the other.
// gameButtons is called without a test and must be set, while watchExtras may be empty.
void TKQCntRoomBase::build_BottomBar(QWidget* left, QVBoxLayout* leftV, ButtonMaker button,
                                     const std::function<void(QHBoxLayout* bar)>& gameButtons,
                                     const std::function<void(QHBoxLayout* bar)>& watchExtras)
{
    Pnl_Lft_BtmBase = new QWidget(left);
    Pnl_Lft_BtmBase->setObjectName(QStringLiteral("Pnl_Lft_BtmBase"));
    Pnl_Lft_BtmBase->setFixedHeight(38);
    auto* bottomH = new QHBoxLayout(Pnl_Lft_BtmBase);
    bottomH->setContentsMargins(0, 2, 0, 2);
    Pnl_Lft_BtmTlGm = new QWidget(Pnl_Lft_BtmBase);
    Pnl_Lft_BtmTlGm->setObjectName(QStringLiteral("Pnl_Lft_BtmTlGm"));
    auto* gmH = new QHBoxLayout(Pnl_Lft_BtmTlGm);
    gmH->setContentsMargins(0, 0, 0, 0);
    gameButtons(gmH);
    Pnl_Lft_BtmTlLkOn = new QWidget(Pnl_Lft_BtmBase);
    Pnl_Lft_BtmTlLkOn->setObjectName(QStringLiteral("Pnl_Lft_BtmTlLkOn"));
    auto* lkH = new QHBoxLayout(Pnl_Lft_BtmTlLkOn);
    lkH->setContentsMargins(0, 0, 0, 0);
    // Fills the six navigation pointers that wire_Common connects, so this has to run before it.
    KQNavStrip::makeMoves({&Btn_goStart, &Btn_goPres5, &Btn_goPres, &Btn_goNext, &Btn_goNext5, &Btn_goEnd},
                          [&](KQNavStrip::Step s) {
                              TKQImgGdiBitBtn* b = KQNavStrip::pictureButton(Pnl_Lft_BtmTlLkOn, s, button);
                              lkH->addWidget(b);
                              return b;
                          });
    if (watchExtras)
        watchExtras(lkH);
    // Equal stretches at both ends keep the visible bar in the middle.
    bottomH->addStretch(1);
    bottomH->addWidget(Pnl_Lft_BtmTlGm);
    bottomH->addWidget(Pnl_Lft_BtmTlLkOn);
    bottomH->addStretch(1);
    leftV->addWidget(Pnl_Lft_BtmBase);
}

// Creates the bet labels that BetInfo_NormChg and show_BetRateInfo write to, and Btn_BetInfo,
// which wire_Common connects. The panel is not put into a layout of the parent; the caller places
// it.
void TKQCntRoomBase::build_BetPanel(QWidget* parent, const char* fstName, const char* sctName, ButtonMaker button)
{
    Panel_Bet = new QWidget(parent);
    Panel_Bet->setObjectName(QStringLiteral("Panel_Bet"));
    auto* betH = new QHBoxLayout(Panel_Bet);
    betH->setContentsMargins(0, 0, 0, 0);
    Label_FstBet = KQCntRoomKit::plainLabel(Panel_Bet, fstName);
    Label_SctBet = KQCntRoomKit::plainLabel(Panel_Bet, sctName);
    Btn_ToBet = button(Panel_Bet, "Btn_ToBet");
    Btn_BetInfo = button(Panel_Bet, "Btn_BetInfo");
    Btn_Cheer = button(Panel_Bet, "Btn_Cheer");
    betH->addWidget(Label_FstBet);
    betH->addWidget(Label_SctBet);
    betH->addStretch(1);
    betH->addWidget(Btn_ToBet);
    betH->addWidget(Btn_BetInfo);
    betH->addWidget(Btn_Cheer);
}

void TKQCntRoomBase::build_UsersAndChat(QWidget* parent)
{
    LstVw_UsList = KQCntRoomKit::userList(parent);
    // Both panes share the same handlers. The user handler receives just an id and no position, so
    // the menu opens at the mouse cursor.
    const auto chatPane = [this, parent](const char* name, TKQWebBSUtil*& util) {
        return KQCntRoomKit::chatPane(
            parent, this, name, util, [this](const QString& usid) { show_UserMenu(usid, QCursor::pos()); },
            [this](const QString& dgmid) { show_ScmDgmStudy(dgmid); });
    };
    // The names do not run in parallel: WBSUtil_GmUser writes to the players' pane Wbw_GmChat, and
    // WBSUtil_Chat to the watchers' pane Wbw_LkOnChat.
    Wbw_GmChat = chatPane("Wbw_GmChat", WBSUtil_GmUser);
    Wbw_LkOnChat = chatPane("Wbw_LkOnChat", WBSUtil_Chat);
}

void TKQCntRoomBase::build_Timers()
{
    R_UsOptMenu = new QMenu(this);
    R_UsOptMenu->setObjectName(QStringLiteral("R_UsOptMenu"));
    // The slots are called through member pointers, which still dispatch virtually: Timer_CalTimer
    // and Timer_HeatBeatTimer are pure virtual here and reach the version of the game's room.
    auto timer = [this](const char* name, int ms, void (TKQCntRoomBase::*slot)()) {
        return KQCntRoomKit::roomTimer(this, name, ms, [this, slot] { (this->*slot)(); });
    };
    Timer_Cal = timer("Timer_Cal", 1000, &TKQCntRoomBase::Timer_CalTimer);
    Timer_HeatBeat = timer("Timer_HeatBeat", 30000, &TKQCntRoomBase::Timer_HeatBeatTimer);
    Timer_DisCt = timer("Timer_DisCt", 1000, &TKQCntRoomBase::Timer_DisCtTimer);
    Timer_GmReady = timer("Timer_GmReady", 1000, &TKQCntRoomBase::Timer_GmReadyTimer);
}

// Needs the widgets of build_BottomBar, build_BetPanel and build_UsersAndChat, and also
// Btn_ShowTools and Edit_Chat, which the game's room creates itself. Call it once, as a second
// call would connect the handlers twice.
void TKQCntRoomBase::wire_Common(const std::function<void(KQNavStrip::Step)>& navigate)
{
    connect(Btn_BetInfo, &QAbstractButton::clicked, this, &TKQCntRoomBase::Btn_BetInfoClick);
    connect(Btn_ShowTools, &QAbstractButton::clicked, this, [this] {
        // isHidden tells whether the bar itself was switched off, even while the whole room is not
        // on screen; isVisible would then be false in both cases. The tooltip is chosen after the
        // switch, so it names what the next click does.
        Pnl_Lft_BtmBase->setVisible(Pnl_Lft_BtmBase->isHidden());
        Btn_ShowTools->setToolTip(Pnl_Lft_BtmBase->isHidden() ? lang().HINT_SHOWTOOLBAR : lang().HINT_HIDETOOLBAR);
    });
    const std::pair<TKQImgGdiBitBtn*, KQNavStrip::Step> nav[] = {
        {Btn_goStart, KQNavStrip::Start}, {Btn_goPres5, KQNavStrip::Pres5}, {Btn_goPres, KQNavStrip::Pres},
        {Btn_goNext, KQNavStrip::Next},   {Btn_goNext5, KQNavStrip::Next5}, {Btn_goEnd, KQNavStrip::End}};
    // Each connection keeps its own copy of navigate and of the step, because both the parameter
    // and the loop variable are gone when a click arrives. The step is copied by name since a
    // structured binding cannot be captured directly in C++17.
    for (const auto& [b, step] : nav)
        connect(b, &QAbstractButton::clicked, this, [navigate, step = step] { navigate(step); });
    connect(Edit_Chat, &QLineEdit::returnPressed, this, &TKQCntRoomBase::send_ChatMsg);
    LstVw_UsList->header()->setSectionsClickable(true);
    connect(LstVw_UsList->header(), &QHeaderView::sectionClicked, this, &TKQCntRoomBase::LstVw_UsListColumnClick);
    LstVw_UsList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LstVw_UsList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The position is in viewport coordinates, as itemAt expects and as the mapping to the
        // screen uses. An unselected row or the empty area opens no menu. The user's id is read
        // from column 0 of the row.
        if (QTreeWidgetItem* it = LstVw_UsList->itemAt(at); it && it->isSelected())
            show_UserMenu(it->data(0, Qt::UserRole).toString(), LstVw_UsList->viewport()->mapToGlobal(at));
    });
}

void TKQCntRoomBase::show_RoomMenu(const QString& fstWins, const QString& sctWins)
{
    // clear() keeps the submenus alive: the last opening's judgement menus go too.
    R_UsOptMenu->clear();
    qDeleteAll(R_UsOptMenu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    const TKQGOLangDic& d = lang();
    const bool named = m_kind.namedMenu;
    // Object names are set just for games whose kind asks for them; the menu is otherwise the
    // same.
    auto name = [named](QObject* o, const char* objectName) {
        if (named)
            o->setObjectName(QLatin1String(objectName));
    };
    if (is_SelfMng()) {
        // A manager gets no menu at all without a game on the board, since there is nothing to
        // judge.
        if (!board_HasGame())
            return;
        QMenu* j = R_UsOptMenu->addMenu(d.MENU_MNGOPCP);
        name(j, "Menu_MngJdgGmRes");
        name(j->addAction(fstWins, this, [this] { do_MngJudge(1); }), "Menu_MngJdgFstWin");
        name(j->addAction(sctWins, this, [this] { do_MngJudge(2); }), "Menu_MngJdgFstLoss");
        name(j->addAction(d.MENU_JDGHE, this, [this] { do_MngJudge(3); }), "Menu_MngJdgHe");
    } else {
        QMenu* c = R_UsOptMenu->addMenu(d.MENU_CALLPTMNG);
        name(c, "Menu_CallMng");
        name(c->addAction(d.MENU_CMNG_GMROGUE, this, [this] { do_CallMng(1); }), "Menu_GmRogue");
        name(c->addAction(d.MENU_CMNG_RMIMPOLITE, this, [this] { do_CallMng(2); }), "Menu_RmImpolite");
    }
    // Opens 30 pixels above the top left corner of the button. popup returns at once, so the menu
    // has to live on as a member until an item is chosen.
    R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -30)));
}

// ---- queries --------------------------------------------------------------------------

bool TKQCntRoomBase::is_SelfGmUser() const
{
    return is_Player(ownId());
}

// Goes by the mover and not by the server's order: if the local user is user 2 and User1_IsFst is
// false, fstUser() is user 2 and the answer is 1.
qint32 TKQCntRoomBase::is_SelfIsFirst() const
{
    if (!is_SelfGmUser())
        return -1;
    return ownId() == fstUser().user_id ? 1 : 2;
}

bool TKQCntRoomBase::is_SelfPlayGming() const
{
    return Status_CntGm == Playing && is_SelfGmUser();
}

void TKQCntRoomBase::dts_SfGmOver_Snd()
{
    // The question may run its own event loop, in which the room can be closed or another game can
    // start. The game's number is therefore taken before asking.
    const Asked a = asked();
    const bool yes = ask_Resign();
    // The order matters: still(a) reads the guarded pointer and stops the test if the room is
    // gone, before is_SelfPlayGming touches its members. The last test catches a game that ended
    // while the question was open.
    if (!yes || !still(a) || !is_SelfPlayGming())
        return;
    do_SelfSurnd();
}

bool TKQCntRoomBase::is_SelfMng() const
{
    // There is no own user before the login; the local user then counts as no manager.
    const TKQGoUserInfo* me = m_roomServices->own_User();
    return me && me->ustype_CanMnyZRCntRm();
}

// Refused while the disconnection countdown runs or the ready panel is shown, even to a player of
// a running game. Both widgets are read directly, so the form must be built first.
bool TKQCntRoomBase::can_CallManager() const
{
    if (Timer_DisCt->isActive() || Pnl_GmReady->isVisible())
        return false;
    return is_SelfPlayGming();
}

QString TKQCntRoomBase::nickOf(const QString& usid) const
{
    // Anything that is not user 1's id gives user 2's nickname, so callers should pass the id of a
    // player.
    return is_User1(usid) ? GmUserObj_Fst.user_nickname : GmUserObj_Sct.user_nickname;
}

// ---- users ----------------------------------------------------------------------------

void TKQCntRoomBase::take_Players(const QString& us1id, const QString& us1nick, qint32 us1lev, qint32 us1score,
                                  const QString& us2id, const QString& us2nick, qint32 us2lev, qint32 us2score)
{
    GmUserObj_Fst.user_id = us1id;
    GmUserObj_Fst.user_nickname = us1nick;
    // Level and score go into the fields the game's kind points to, so one user record can hold
    // values for several games. Other fields of the record, and User1_IsFst, stay as they were.
    GmUserObj_Fst.*m_kind.level = us1lev;
    GmUserObj_Fst.*m_kind.score = us1score;
    GmUserObj_Sct.user_id = us2id;
    GmUserObj_Sct.user_nickname = us2nick;
    GmUserObj_Sct.*m_kind.level = us2lev;
    GmUserObj_Sct.*m_kind.score = us2score;
}

void TKQCntRoomBase::fill_Row(QTreeWidgetItem* it, const TKQGoUserInfo& u)
{
    KQCntRoomKit::fillUserRow(it, u, m_kind.columns);
}

void TKQCntRoomBase::update_UserCountHeader()
{
    KQCntRoomKit::showUserCount(LstVw_UsList, lang());
}

// Whether the row is treated as a player's is decided by the ids in the two player records at this
// moment, so those must be set before users are added.
void TKQCntRoomBase::add_user(const TKQGoUserInfo& usinfo, bool /*isroom_user*/)
{
    KQCntRoomKit::addUserRow(LstVw_UsList, usinfo, is_Player(usinfo.user_id), m_kind.columns, lang());
}

void TKQCntRoomBase::del_user(const QString& userid)
{
    KQCntRoomKit::delUserRow(LstVw_UsList, userid, lang());
}

void TKQCntRoomBase::update_user(const TKQGoUserInfo& usinfo)
{
    KQCntRoomKit::updateUserRow(LstVw_UsList, usinfo, m_kind.columns);
}

void TKQCntRoomBase::add_userList(const QStringList& ids)
{
    KQCntRoomKit::addUserList(*this, *m_roomServices, ids);
}

void TKQCntRoomBase::move_RowToTop(const QString& userid)
{
    KQCntRoomKit::moveRowToTop(LstVw_UsList, userid);
}

void TKQCntRoomBase::set_UserListGMOrder()
{
    KQCntRoomKit::playersOnTop(LstVw_UsList, is_SelfGmUser(), ownId(), GmUserObj_Fst.user_id, GmUserObj_Sct.user_id);
}

// Sorting can move the players down among the others, so they are put back on top after it.
void TKQCntRoomBase::LstVw_UsListColumnClick(int column)
{
    if (KQCntRoomKit::sortByColumn(LstVw_UsList, column, m_kind.columns.chessType, Sort_FQ, Comp_Sort))
        set_UserListGMOrder();
}

void TKQCntRoomBase::do_UserMenuItem(KQZRCntUserItem item)
{
    const QString line = m_roomServices->user_MenuAction(item, USID_SHOW, get_RoomNum());
    // An empty or one-character answer counts as no line. A longer one goes to both panes, so it
    // is seen whichever side of the form is shown.
    if (line.size() > 1)
        for (TKQWebBSUtil* pane : {WBSUtil_GmUser, WBSUtil_Chat})
            pane->add_WebShowMsg(line);
}

void TKQCntRoomBase::show_UserMenu(const QString& usid, const QPoint& global)
{
    // Stored before the menu opens, because the menu returns at once and do_UserMenuItem reads the
    // id when an item is chosen later.
    USID_SHOW = usid;
    KQCntRoomKit::userMenu(this, set_UserMenuItems(usid), lang(), m_kind.namedMenu, [this](KQZRCntUserItem item) {
        do_UserMenuItem(item);
    })->popup(global);
}

// ---- chat and diagrams ----------------------------------------------------------------

void TKQCntRoomBase::add_ChatMsg(const QString& html)
{
    WBSUtil_Chat->add_WebShowMsg(html);
    WBSUtil_GmUser->add_WebShowMsg(html);
}

void TKQCntRoomBase::reset_WebFont()
{
    WBSUtil_Chat->reset_WebFont();
    WBSUtil_GmUser->reset_WebFont();
}

// The watchers' pane receives the line in any case. The players' pane gets it just while a game is
// on the board, and then from a player or a manager; a sender the hall does not know counts as no
// manager.
void TKQCntRoomBase::rec_ChatLine(const QString& userid, const QString& msg)
{
    const QString line = m_roomServices->chat_Line(userid, msg);
    WBSUtil_Chat->add_WebShowMsg(line);
    if (!board_HasGame())
        return;
    const TKQGoUserInfo* u = m_roomServices->hall_User(userid);
    const bool mng = u && u->ustype_CanMnyZRCntRm();
    if (is_Player(userid) || mng)
        WBSUtil_GmUser->add_WebShowMsg(line);
}

QString TKQCntRoomBase::keep_Diagram(const TKQZerinSmcDgm& sminfo)
{
    // The owner may be unknown, and the level text is then left empty instead of being read from a
    // null record. The line is returned so that the game's room can use it further.
    const TKQGoUserInfo* owner = KQCntRoomKit::diagramOwner(*m_roomServices, sminfo.sdgm_usid, ownId());
    const QString line = KQCntRoomKit::keepDiagram(List_ShowDgm, sminfo, owner, owner ? levelText(*owner) : QString());
    WBSUtil_Chat->add_WebShowMsg(line);
    return line;
}

void TKQCntRoomBase::set_CanChat(bool canchat)
{
    KQCntRoomKit::setCanChat(*this, canchat, *m_roomServices, lang());
}

// The pane handed over is the one show_Side has made visible, chosen by the same flag.
void TKQCntRoomBase::send_ChatMsg()
{
    KQCntRoomKit::sendChat(Edit_Chat, is_CanChatMsg, *m_roomServices, m_port, get_RoomNum(),
                           RmTp_IsLkON ? WBSUtil_Chat : WBSUtil_GmUser);
}

void TKQCntRoomBase::to_PlayersPane(const QString& text)
{
    WBSUtil_GmUser->add_WebShowMsg(TKQGoUtils::get_HtmlSystemTipsString(lang().CAP_SYSTIPSHEAD, text));
}

// ---- the memo -------------------------------------------------------------------------

void TKQCntRoomBase::add_CntGmInfoShow()
{
    // Both ids are needed to look the game up; if either is missing, a fixed text stands in for
    // the contest line.
    if (ZRCTGM_SeqId.isEmpty() || ZRCnt_SeqId.isEmpty()) {
        ZRCntGm_SInfo = lang().ZRGM_GMBEDEL;
    } else {
        ZRCntGm_SInfo = m_roomServices->contest_GameLine(ZRCnt_SeqId, ZRCTGM_SeqId);
        // A game id that tells nothing readable is never shown: the room names its kind.
        if (ZRCntGm_SInfo.isEmpty())
            ZRCntGm_SInfo = lang().ZRGM_CAP;
    }
    addGmInfo_ToMemo(ZRCntGm_SInfo);
}

void TKQCntRoomBase::dts_RecIniGmNotRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                                       const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                                       const QString& us2nick, qint32 us2lev, qint32 us2score, qint32 dwsdct,
                                       bool iaaddgm, bool /*isneedag*/, const QStringList& uslist)
{
    // Makes an answer to a guess question that is still open outdated: showDlg_GuessStone compares
    // this number after its dialog and then sends nothing.
    ++m_guessRound;
    set_RoomNum(rmid);
    ZRCnt_SeqId = cntid;
    ZRCTGM_SeqId = gmid;
    // The players come before the user list, because add_user recognises them by these records.
    // The status is set before the buttons are refreshed from it further down.
    set_Players(us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score);
    Is_CntGmAtch = iaaddgm;
    add_userList(uslist);
    Status_CntGm = NotBegun;
    add_CntGmInfoShow();
    show_Waiting(us1nick, us2nick, dwsdct);
    set_UserListGMOrder();
    set_ToolBtnByStatus();
    // With 0 seconds the room just waits, and no ready countdown starts.
    if (dwsdct > 0)
        dts_RecGmRdyDwCnt(dwsdct, iaaddgm);
}

void TKQCntRoomBase::showDlg_GuessStone(bool flag)
{
    hide_Ready();
    KQCntRoomKit::holdPlayer(*this);
    // Each question takes its own round. If this one holds round 5 and a second question or a new
    // game raises it to 6 while the dialog is open, the answer given here is dropped. The game
    // number alone would not show that.
    const qint32 round = ++m_guessRound;
    const Asked a = asked();
    // Without a guessAsk function the first option is taken.
    const int answer = guessAsk ? guessAsk(flag) : 0;
    // The room's existence is tested first; m_guessRound may be read only if the room is still
    // there.
    if (!still(a) || m_guessRound != round)
        return;
    send_GuessFst(answer == 0, flag);
}

// The result function is called for an ended game only, so a running game never has to supply a
// text.
void TKQCntRoomBase::take_GameState(bool running, const std::function<QString()>& result)
{
    if (running) {
        // Set before can_CntinBet, which refuses while the status is still Over from an earlier
        // game. The move count is read there too, so the board should already hold the game's
        // moves.
        Status_CntGm = Playing;
        GmOverRst_ShowStr.clear();
        if (can_CntinBet())
            BetInfo_NormChg(2, zrrmbet_mny, zrrmbet_fst, zrrmbet_all);
    } else {
        Status_CntGm = Over;
        GmOverRst_ShowStr = result();
        BetInfo_NormChg(3, zrrmbet_mny, zrrmbet_fst, zrrmbet_all);
    }
}

// Call it after changing IsGmUsDsNet_Fst or IsGmUsDsNet_Sct, as the state is worked out from both.
// One player returning while the other is still away keeps the room in the waiting state.
void TKQCntRoomBase::gm_UserDisNet()
{
    if (Status_CntGm != Playing)
        return;
    const bool away = IsGmUsDsNet_Fst || IsGmUsDsNet_Sct;
    board_Away(away);
    if (away) {
        KQCntRoomKit::startDisconnect(*this, DisconnectSeconds);
        addGmInfo_ToMemo(
            KQCntRoomKit::disconnectLines(GmUserObj_Fst, IsGmUsDsNet_Fst, GmUserObj_Sct, IsGmUsDsNet_Sct, lang()));
        KQCntRoomKit::showDisconnect(*this, time_discont);
        connection_Buttons(true);
        // State 3 closes the bets; the stored totals are passed again, so the shares keep their
        // values.
        BetInfo_NormChg(3, zrrmbet_mny, zrrmbet_fst, zrrmbet_all);
        return;
    }
    KQCntRoomKit::endDisconnect(*this);
    // A player gets his clock and heartbeat back and his game goes on. A watcher needs just the
    // clock, and only if his board shows the moves live.
    if (is_SelfGmUser()) {
        Timer_Cal->start();
        Timer_HeatBeat->start();
        resume_OwnGame();
    } else if (board_ShowsLive()) {
        Timer_Cal->start();
    }
    // Bets do not reopen if the game has meanwhile passed the move limit.
    if (can_CntinBet())
        BetInfo_NormChg(2, zrrmbet_mny, zrrmbet_fst, zrrmbet_all);
    connection_Buttons(false);
}

// The id in the message is ignored: the game dropped from the contest area is the one this room
// holds.
void TKQCntRoomBase::dts_RecUsRjtGm(const QString& /*cntid*/)
{
    addGmInfo_ToMemo(QString(lang().GAME_TPSEL_DSGRGM).replace(QStringLiteral("%1%"), GmUserObj_Sct.user_nickname));
    Status_CntGm = NotBegun;
    set_ToolBtnByStatus();
    m_roomServices->contest_DropGame(ZRCnt_SeqId, ZRCTGM_SeqId);
}

// ---- bets -----------------------------------------------------------------------------

bool TKQCntRoomBase::can_CntinBet() const
{
    if (Status_CntGm == Over)
        return false;
    // The limit is inclusive and lower for players: after 20 moves both may still bet, after 21 a
    // player may not, and a watcher may until 50 moves have been made.
    return board_MoveCount() <= (is_SelfGmUser() ? 20 : 50);
}

// Takes the first mover's bets before the total, while show_BetInfo and showBetRate take the total
// first. All are strings, so the compiler does not notice a swap.
void TKQCntRoomBase::BetInfo_NormChg(qint32 betstus, qint32 whatmy, const QString& fstbet, const QString& allbet)
{
    KQCntRoomKit::betChanged(*this, betstus, whatmy, fstbet, allbet, m_roomServices->own_User(), Label_FstBet,
                             Label_SctBet);
}

void TKQCntRoomBase::show_BetInfo(qint32 whatmy, const QString& allbet, const QString& fstbet, const QString& selffst,
                                  const QString& selfsct)
{
    // Gives back the button that Btn_BetInfoClick switched off. The names are passed by order of
    // moving, to match the bets on the first and the second mover.
    Btn_BetInfo->setEnabled(true);
    m_roomServices->show_BetInfoDlg(get_RoomNum(), whatmy, fstUser().user_nickname, sctUser().user_nickname, allbet,
                                    fstbet, selffst, selfsct);
}

void TKQCntRoomBase::show_BetRateInfo()
{
    KQCntRoomKit::showBetRate(Label_FstBet, Label_SctBet, zrrmbet_all, zrrmbet_fst);
}

void TKQCntRoomBase::Btn_BetInfoClick()
{
    // Off until show_BetInfo brings the answer, so repeated clicks do not send the request again.
    Btn_BetInfo->setEnabled(false);
    if (m_port)
        m_port->do_SendTrs(KQTrs::TSAct_RmBetClrInfo, {n(get_RoomNum())});
}

// ---- managers -------------------------------------------------------------------------

void TKQCntRoomBase::do_MngJudge(qint32 result)
{
    // The right is tested again here, not just when the menu is built, because the menu stays open
    // while the room goes on.
    if (m_port && is_SelfMng())
        m_port->do_SendTrs(KQTrs::TSAct_ZRCtGmJdgRst, {n(get_RoomNum()), n(result)});
}

void TKQCntRoomBase::do_CallMng(qint32 reason)
{
    if (m_port)
        m_port->do_SendTrs(KQTrs::TKQGONTAct_USCALLNTMNG, {n(get_RoomNum()), ownId(), n(reason), QString()});
}

// ---- timers ---------------------------------------------------------------------------

void TKQCntRoomBase::show_Side(bool watchers)
{
    // The flag and the visible widgets change together, since send_ChatMsg chooses its pane by the
    // flag.
    RmTp_IsLkON = watchers;
    Wbw_GmChat->setVisible(!watchers);
    Wbw_LkOnChat->setVisible(watchers);
    Pnl_Lft_BtmTlGm->setVisible(!watchers);
    Pnl_Lft_BtmTlLkOn->setVisible(watchers);
}

void TKQCntRoomBase::hide_Ready()
{
    KQCntRoomKit::hideReady(*this);
}

void TKQCntRoomBase::stop_AllTimers()
{
    KQCntRoomKit::stopTimers(*this);
}

// Acts for a player of a running game only; watchers and finished games have nothing to save. The
// timers stop first, so that no tick changes the clocks while the record is written.
void TKQCntRoomBase::net_ConnectionLost()
{
    if (!is_SelfPlayGming())
        return;
    stop_AllTimers();
    save_CutOffRecord(lang().ERR_GMCUTOFF);
}

void TKQCntRoomBase::Timer_GmReadyTimer()
{
    KQCntRoomKit::readyTick(*this);
}

void TKQCntRoomBase::Timer_DisCtTimer()
{
    KQCntRoomKit::disconnectTick(*this);
}
