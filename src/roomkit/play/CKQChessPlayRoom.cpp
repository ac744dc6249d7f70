#include "roomkit/play/CKQChessPlayRoom.h"

#include "controls/CKQWebPane.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "roomkit/money/CDlgBetInfo.h"
#include "roomkit/money/CDlgToBet.h"
#include "roomkit/money/CKQBetRules.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "roomkit/play/CKQPlayState.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/play/CKQRoomUserMenu.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString nickText(const TKQGoUserInfo* u)
{
    return u ? u->user_nickname : QString();
}

} // namespace

TKQChessPlayRoom::TKQChessPlayRoom(QWidget* parent, qint32 rmid, const ReviewTrs& trs)
    : TKQGoFrameInterface(rmid, parent)
    , m_reviewTrs(trs)
{}

TKQChessPlayRoom::~TKQChessPlayRoom() = default;

IKQGoPlayRoomHost& TKQChessPlayRoom::host() const
{
    IKQGoPlayRoomHost* h = KQGoPlayRoomHost();
    return h ? *h : KQGoPlayRoomNoHost();
}

const TKQGOLangDic& TKQChessPlayRoom::lang() const
{
    return KQRoomHost()->LANG_DIC();
}

const TKQGoUserInfo* TKQChessPlayRoom::hallUser(const QString& usid) const
{
    if (usid.isEmpty())
        return nullptr;
    const TKQGoUserInfo* own = host().own_UserInfo();
    if (own && own->user_id == usid)
        return own;
    return host().get_UserInfo_InAll(usid);
}

QString TKQChessPlayRoom::ownId() const
{
    return KQRoomHost() ? KQRoomHost()->get_OwnUserId() : QString();
}

QString TKQChessPlayRoom::nickOf(const QString& usid) const
{
    return nickText(hallUser(usid));
}

void TKQChessPlayRoom::sendTrs(KQTrs trs, const QStringList& texts)
{
    host().do_SendTrs(trs, texts);
}

bool TKQChessPlayRoom::ask(const QString& text)
{
    return KQRoomHost() && KQRoomHost()->Show_KQFMsgDlg_UsSure(text, 30) == 1;
}

// ---- controls -----------------------------------------------------------------------

void TKQChessPlayRoom::reset_GoImg()
{
    board().resize();
}

void TKQChessPlayRoom::reset_WebFont()
{
    SWebBws_ChatInfo->reset_WebFont();
}

// ---- information lines --------------------------------------------------------------

void TKQChessPlayRoom::add_GameInfo(const QString& text, bool separator)
{
    if (text.isEmpty())
        return;
    if (separator)
        Memo_ResultInfo->appendPlainText(QStringLiteral("========="));
    Memo_ResultInfo->appendPlainText(text);
    Memo_ResultInfo->verticalScrollBar()->setValue(Memo_ResultInfo->verticalScrollBar()->maximum());
}

void TKQChessPlayRoom::show_RuleNote(const QString& text, bool TKQGOSettingInfoDic::*inBox)
{
    if (text.isEmpty())
        return;
    TKQGOSettingInfoDic* set = KQRoomHost() ? KQRoomHost()->SETTING_DIC() : nullptr;
    if (set && set->*inBox) {
        if (host().show_NoteWithStopBox(lang().CGR_NOTE_CAP, text, lang().MSG_CGMRULESEQ_SNT, RuleNoteSeconds)) {
            set->*inBox = false;
            set->saveSettingInfo();
        }
        return;
    }
    add_ChatMsg(host().get_GmRuNtWebMsg(KQHtmlEscape(text)));
}

void TKQChessPlayRoom::add_GameInfo(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    Memo_ResultInfo->appendPlainText(QStringLiteral("----------"));
    for (const QString& l : lines)
        Memo_ResultInfo->appendPlainText(l);
    Memo_ResultInfo->verticalScrollBar()->setValue(Memo_ResultInfo->verticalScrollBar()->maximum());
}

QStringList TKQChessPlayRoom::infoLines() const
{
    return Memo_ResultInfo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// ---- users --------------------------------------------------------------------------

QTreeWidgetItem* TKQChessPlayRoom::find_UserItem(const QString& usid) const
{
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = ListView_RoomUser->topLevelItem(i);
        if (it->data(0, Qt::UserRole).toString() == usid)
            return it;
    }
    return nullptr;
}

void TKQChessPlayRoom::refresh_UserCount()
{
    ListView_RoomUser->headerItem()->setText(0, lang().USER_ROOMUSER + QStringLiteral("(") +
                                                    QString::number(ListView_RoomUser->topLevelItemCount()) +
                                                    QStringLiteral(")"));
}

void TKQChessPlayRoom::add_user(const TKQGoUserInfo* usinfo)
{
    if (!usinfo)
        return;
    QTreeWidgetItem* row = find_UserItem(usinfo->user_id);
    if (!row)
        row = new QTreeWidgetItem(ListView_RoomUser);
    fill_Row(row, usinfo->user_id, usinfo);
    refresh_UserCount();
}

void TKQChessPlayRoom::update_user(const TKQGoUserInfo& newuser)
{
    if (QTreeWidgetItem* row = find_UserItem(newuser.user_id))
        fill_Row(row, newuser.user_id, &newuser);
}

void TKQChessPlayRoom::del_user(const QString& userid)
{
    const QString own = ownId();
    const bool localPlays = own == USER_ROOM || own == USER_CHALLENGER;
    if (!userid.isEmpty() && userid == USER_ROOM) {
        Timer_HeatBeat.stop();
        USER_ROOM.clear();
        if (localPlays)
            host().set_GmRsting(false);
        if (Is_Discuss)
            fp_End(false);
    } else if (!userid.isEmpty() && userid == USER_CHALLENGER) {
        Timer_HeatBeat.stop();
        USER_CHALLENGER.clear();
        if (localPlays)
            host().set_GmRsting(false);
    }
    delete find_UserItem(userid);
    refresh_UserCount();
}

void TKQChessPlayRoom::add_userList(const QStringList& uslist)
{
    for (int i = 0; i < uslist.size(); ++i) {
        const TKQGoUserInfo* u = hallUser(uslist[i]);
        if (i == 0 && !u)
            USER_ROOM.clear();
        else if (i == 0)
            USER_ROOM = uslist[0];
        add_user(u);
    }
    set_UserListGMOrder();
}

void TKQChessPlayRoom::add_Mainuser(const QString& ownerid, const QString& challengerid)
{
    USER_ROOM = ownerid;
    USER_CHALLENGER = challengerid;
    add_user(hallUser(challengerid));
    add_user(hallUser(ownerid));
    set_UserListGMOrder();
}

void TKQChessPlayRoom::set_RMUserOwner(const QString& ownerid)
{
    USER_ROOM = ownerid;
    add_user(hallUser(ownerid));
    set_UserListGMOrder();
}

void TKQChessPlayRoom::sort_UserList(int column)
{
    const int n = ListView_RoomUser->topLevelItemCount();
    if (column < 1 || column > 3 || n < 3)
        return;
    Sort_FQ = !Sort_FQ;
    QList<QTreeWidgetItem*> rows;
    while (ListView_RoomUser->topLevelItemCount() > 0)
        rows << ListView_RoomUser->takeTopLevelItem(0);
    std::stable_sort(rows.begin(), rows.end(), [this, column](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        const int x = a->data(column, Qt::UserRole).toInt(), y = b->data(column, Qt::UserRole).toInt();
        return Sort_FQ ? x < y : x > y;
    });
    ListView_RoomUser->addTopLevelItems(rows);
    set_UserListGMOrder();
}

QStringList TKQChessPlayRoom::listedUserIds() const
{
    QStringList ids;
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i)
        ids << ListView_RoomUser->topLevelItem(i)->data(0, Qt::UserRole).toString();
    return ids;
}

void TKQChessPlayRoom::set_UserListGMOrder()
{
    const QStringList order = KQPlayRoomRules::playerOrder(listedUserIds(), ownId(), USER_ROOM, USER_CHALLENGER);
    for (int i = 0; i < order.size(); ++i) {
        QTreeWidgetItem* it = find_UserItem(order[i]);
        const int at = ListView_RoomUser->indexOfTopLevelItem(it);
        if (it && at != i)
            ListView_RoomUser->insertTopLevelItem(i, ListView_RoomUser->takeTopLevelItem(at));
    }
}

// ---- chat ---------------------------------------------------------------------------

void TKQChessPlayRoom::add_ChatMsg(const QString& html)
{
    SWebBws_ChatInfo->add_WebShowMsg(html);
}

QString TKQChessPlayRoom::chatText() const
{
    return SWebBws_ChatInfo->shownText();
}

void TKQChessPlayRoom::send_ChatInput()
{
    const QString text = Edit_Chat->text();
    if (text.isEmpty() || !is_CanChatMsg)
        return;
    Edit_Chat->clear();
    if (host().is_InWordShield(text)) {
        add_ChatMsg(host().get_SysTipsWordCivility());
        return;
    }
    host().dotrs_SendChatTxtMsg(get_RoomNum(), text);
}

// ---- negotiation and start ----------------------------------------------------------

void TKQChessPlayRoom::set_RMType_GMPlay()
{
    SFRM_TYPE = KQRoomKind::Play;
    set_ButtonOpe();
}

void TKQChessPlayRoom::set_RMType_GMLkOn()
{
    SFRM_TYPE = KQRoomKind::LookOn;
    set_ButtonOpe();
}

void TKQChessPlayRoom::doGm_HeartBeat(bool on)
{
    if (on)
        Timer_HeatBeat.start();
    else
        Timer_HeatBeat.stop();
}

// The local player's panel at the bottom, the opponent's at the top; outside an own
// game the first mover's at the bottom.
void TKQChessPlayRoom::set_GmUsPanelLayout()
{
    auto* us = qobject_cast<QVBoxLayout*>(Panel_GMUsBase->layout());
    if (!us)
        return;
    const bool blackDown = SFRM_TYPE == KQRoomKind::Play && Is_InGaming && rule_StoneCol() == 2;
    QWidget* top = blackDown ? Panel_FstUser : Panel_SctUser;
    QWidget* bottom = blackDown ? Panel_SctUser : Panel_FstUser;
    us->removeWidget(top);
    us->removeWidget(bottom);
    us->insertWidget(0, top);
    us->addWidget(bottom);
}

// ---- buttons ------------------------------------------------------------------------

void TKQChessPlayRoom::set_ButtonOpe()
{
    TKQPlayState s;
    s.room = TKQPlayState::Room::ChessPlay;
    s.isOwner = !USER_ROOM.isEmpty() && ownId() == USER_ROOM;
    s.canDiscuss = Is_CanDiscuss;
    s.discussing = Is_Discuss;
    s.player = SFRM_TYPE == KQRoomKind::Play;
    s.mode = m_board ? m_board->mode() : -1;
    s.myTurn = m_board && m_board->turn();
    s.regCount = Reg_Count;
    s.canRegret = m_board && m_board->moveCount() > 1;
    s.stdOffCount = AppStdOff_Count;
    const QString own = ownId();
    s.canOpenStudy = !(SFRM_TYPE == KQRoomKind::Play && Is_InGaming && (own == USER_ROOM || own == USER_CHALLENGER));
    s.isSpeaker = m_board && m_board->isSpeaker();
    const TKQPlayButtons b = s.buttons();
    using C = KQPlayControl;
    b.apply<QWidget>({{C::Regret, Btn_Regret},
                      {C::StandOff, Btn_StandOff},
                      {C::ToLoss, Btn_ToLoss},
                      {C::BgDiscuss, Btn_BgDiscuss},
                      {C::Study, Btn_RStudy}});
    for (QPushButton* w : {Btn_BgDiscuss, Btn_DiscussOver, Btn_RecPower})
        w->setVisible(b.reviewShown);
    b.apply<QWidget>({{C::RecPower, Btn_RecPower}, {C::DiscussOver, Btn_DiscussOver}, {C::AddMark, ChkBox_AddMark}});
    if (b.untickMarks)
        ChkBox_AddMark->setChecked(false);
    b.apply<QWidget>({{C::Restore, Btn_Restore}, {C::ClearMark, Btn_ClearMark}});
    b.apply_Nav<QWidget>({Btn_goStart, Btn_goPres5, Btn_goPres}, {Btn_goNext, Btn_goNext5, Btn_goEnd});
    b.apply<QWidget>({{C::ReviewStudy, Btn_Study}});
}

// ---- clocks -------------------------------------------------------------------------

void TKQChessPlayRoom::show_Clock(qint32 colour, bool active)
{
    const TKQPlayClocks::Side& s = m_clocks.side(colour);
    QLabel* rem = colour == 2 ? SShp_BkRemTime : SShp_FstRemTime;
    QLabel* step = colour == 2 ? SShp_BkStepTime : SShp_FstStepTime;
    QLabel* sec = colour == 2 ? Label_BKSecTime : Label_FstSecTime;
    rem->setText(TKQGoUtils::get_TimeStringShow(qMax(0, s.base)));
    step->setText(TKQGoUtils::get_TimeStringShow(qMax(0, s.step)));
    sec->setText(QString::number(qMax(0, s.sec)));
    const QString grey = QStringLiteral("color: rgb(128,128,128); border: 1px solid rgb(128,128,128);");
    rem->setStyleSheet(active ? QStringLiteral("border: 2px solid rgb(159,0,0);") : grey);
    step->setStyleSheet(active ? QStringLiteral("border: 2px solid rgb(7,66,124);") : grey);
    sec->setStyleSheet(active ? QStringLiteral("color: rgb(128,0,0);") : QStringLiteral("color: rgb(128,128,128);"));
}

void TKQChessPlayRoom::show_Clocks(qint32 activeColour)
{
    show_Clock(1, activeColour == 1);
    show_Clock(2, activeColour == 2);
}

void TKQChessPlayRoom::discont_Start(qint32 secs)
{
    time_discont = secs;
    ShpLabel_DisCont->setText(TKQGoUtils::get_TimeMidSecStringShow(time_discont));
    ShpLabel_DisCont->setVisible(true);
    Timer_DisCt.start();
    // No manager is called while the countdown runs: the window's button follows.
    host().update_FormCaption();
}

void TKQChessPlayRoom::discont_Stop()
{
    const bool ran = Timer_DisCt.isActive();
    Timer_DisCt.stop();
    ShpLabel_DisCont->setVisible(false);
    time_discont = 300;
    if (ran)
        host().update_FormCaption();
}

void TKQChessPlayRoom::Timer_DisCtTimer()
{
    ShpLabel_DisCont->setText(TKQGoUtils::get_TimeMidSecStringShow(time_discont));
    --time_discont;
    if (time_discont >= 1)
        return;
    Timer_DisCt.stop();
    ShpLabel_DisCont->setVisible(false);
    host().update_FormCaption();
    if (SFRM_TYPE == KQRoomKind::Play)
        sendRoom(KQTrs::TKQGONTAct_DisConUserOverTime);
}

// ---- the game -----------------------------------------------------------------------

void TKQChessPlayRoom::game_Pause()
{
    board().pause();
    Timer_Cal.pause();
}

void TKQChessPlayRoom::game_Continue()
{
    board().resume();
    if (Is_InGaming)
        Timer_Cal.resume();
}

void TKQChessPlayRoom::exit_Room()
{
    const QString own = ownId();
    if (own == USER_ROOM || own == USER_CHALLENGER)
        host().set_GmRsting(false);
    if (is_InPlyGming())
        doself_Surrender();
    if (host().is_FullScreen())
        host().opt_FullScreen();
    if (KQRoomHost())
        KQRoomHost()->post_CloseRoom(get_RoomNum(), true);
}

// ---- disconnection, returns, entries ------------------------------------------------

void TKQChessPlayRoom::dotrs_SOneDisConnect(const QString& usid, const QString& usnick)
{
    if (SFRM_TYPE == KQRoomKind::Play)
        board().set_InDiscont(true);
    Timer_Cal.stop();
    Timer_HeatBeat.stop();
    discont_Start();
    del_user(usid);
    const QString text = usnick + QStringLiteral(" ") + lang().MSG_DISCONNECTSONE;
    if (SFRM_TYPE == KQRoomKind::LookOn)
        add_GameInfo(text, true);
    else if (KQRoomHost())
        KQRoomHost()->Show_KQFMsgDlg(text, 20);
}

void TKQChessPlayRoom::dotm_DisconnectWaitLeft(qint32 secsleft)
{
    if (!is_InPlyGming() || !board().inDiscont())
        return;
    discont_Start(qMax(1, secsleft));
}

// ---- review -------------------------------------------------------------------------

void TKQChessPlayRoom::wire_ReviewButtons()
{
    connect(Btn_BgDiscuss, &QPushButton::clicked, this, &TKQChessPlayRoom::fp_Begin);
    connect(Btn_DiscussOver, &QPushButton::clicked, this, [this] { fp_End(true); });
    connect(Btn_RecPower, &QPushButton::clicked, this, [this] { fp_OwnRecDsPower(false); });
    const std::pair<QPushButton*, Nav> steps[] = {{Btn_goStart, Nav::Start}, {Btn_goPres5, Nav::Pres5},
                                                  {Btn_goPres, Nav::Pres},   {Btn_goNext, Nav::Next},
                                                  {Btn_goNext5, Nav::Next5}, {Btn_goEnd, Nav::End}};
    for (const auto& [button, nav] : steps)
        connect(button, &QPushButton::clicked, this, [this, nav = nav] { fp_Nav(nav, false); });
    connect(Btn_Study, &QPushButton::clicked, this, [this] { fp_BgStudy(false); });
    connect(Btn_Restore, &QPushButton::clicked, this, [this] { fp_EdStudy(false); });
    connect(Btn_ClearMark, &QPushButton::clicked, this, &TKQChessPlayRoom::fp_ClearMarks);
}

void TKQChessPlayRoom::fp_Begin()
{
    const TKQGoUserInfo* owner = hallUser(USER_ROOM);
    if (!owner) {
        exit_Room();
        return;
    }
    Is_Discuss = true;
    show_ReviewTools(true);
    board().begin_Review();
    DisChg_Usid = USER_ROOM;
    Label_ChgUsNick->setText(lang().CAP_FUPANCHGNOWUS + QStringLiteral(" : ") + owner->user_nickname);
    board().set_Speaker(false);
    if (ownId() == USER_ROOM) {
        board().set_Speaker(true);
        if (KQRoomHost())
            host().do_SendTrs(m_reviewTrs.begin, {QString::number(get_RoomNum())});
    }
    set_ButtonOpe();
    host().update_FormCaption();
}

void TKQChessPlayRoom::fp_End(bool send)
{
    board().clear_Marks();
    Is_Discuss = false;
    show_ReviewTools(false);
    board().end_Review();
    board().set_Speaker(false);
    set_ButtonOpe();
    if (send && ownId() == USER_ROOM)
        sendRoom(m_reviewTrs.end);
    host().update_FormCaption();
}

void TKQChessPlayRoom::fp_Nav(Nav nav, bool received)
{
    if (!Is_Discuss || (!received && !board().isSpeaker()))
        return;
    if (!board().review_Step(nav))
        return;
    // A step back takes the review's letters off the board.
    const bool back = nav == Nav::Start || nav == Nav::Pres5 || nav == Nav::Pres;
    if (back)
        board().clear_Marks();
    if (received)
        return;
    QStringList texts{QString::number(get_RoomNum())};
    if (nav != Nav::Start)
        texts << QString::number(back && board().in_Study() ? -1 : board().review_Index());
    sendTrs(m_reviewTrs.nav[size_t(nav)], texts);
}

void TKQChessPlayRoom::fp_BgStudy(bool received)
{
    const bool changed = board().begin_Study();
    set_ButtonOpe();
    if (changed && !received && board().isSpeaker())
        sendRoom(m_reviewTrs.bgStudy);
}

void TKQChessPlayRoom::fp_EdStudy(bool received)
{
    const bool changed = board().end_Study();
    board().clear_Marks();
    set_ButtonOpe();
    if (changed && !received && board().isSpeaker())
        sendRoom(m_reviewTrs.edStudy);
}

void TKQChessPlayRoom::fp_SelChgUser(const QString& usid, bool received)
{
    const TKQGoUserInfo* u = hallUser(usid);
    if (!u)
        return;
    Label_ChgUsNick->setText(lang().CAP_FUPANCHGNOWUS + QStringLiteral(" : ") + u->user_nickname);
    DisChg_Usid = usid;
    board().set_Speaker(usid == ownId());
    set_ButtonOpe();
    if (!received && ownId() == USER_ROOM)
        sendTrs(m_reviewTrs.selChger, {QString::number(get_RoomNum()), usid});
    else if (received)
        add_ChatMsg(
            QStringLiteral("<div width=\"100%\" align=\"left\">") +
            TKQGoUtils::get_HtmlSystemInfoString(KQHtmlEscape(u->user_nickname), QStringLiteral("#800000")) +
            QStringLiteral("&nbsp;&nbsp;") +
            TKQGoUtils::get_HtmlSystemInfoString(KQHtmlEscape(lang().MSG_BESELEDFUPAN), QStringLiteral("#0000ff")) +
            QStringLiteral("</div>"));
}

void TKQChessPlayRoom::fp_OwnRecDsPower(bool received)
{
    const TKQGoUserInfo* owner = hallUser(USER_ROOM);
    if (!owner)
        return;
    Label_ChgUsNick->setText(lang().CAP_FUPANCHGNOWUS + QStringLiteral(" : ") + owner->user_nickname);
    DisChg_Usid = USER_ROOM;
    board().set_Speaker(USER_ROOM == ownId());
    set_ButtonOpe();
    if (!received && ownId() == USER_ROOM)
        sendRoom(m_reviewTrs.unSelChger);
    else if (received)
        add_ChatMsg(
            TKQGoUtils::get_HtmlSystemInfoString(KQHtmlEscape(lang().MSG_RMOWNERRCFPPW), QStringLiteral("#0000ff")));
}

void TKQChessPlayRoom::fp_RecAddMark(const QPoint& pt, const QString& letter)
{
    board().add_Mark(pt, letter);
}

void TKQChessPlayRoom::fp_ClearMarks()
{
    if (!board().has_Marks())
        return;
    board().clear_Marks();
    sendRoom(m_reviewTrs.clrMark);
}

// ---- bets ---------------------------------------------------------------------------

void TKQChessPlayRoom::BetInfo_NormChg(qint32 betstus, qint32 whatmy, const QString& fstbet, const QString& allbet)
{
    const TKQGoUserInfo* own = host().own_UserInfo();
    if (own && own->ustype_IsNormMng())
        is_selfcanbet = false;
    bet_Status = betstus;
    bet_Money = whatmy;
    bet_First = fstbet;
    bet_All = allbet;
    if (betstus == 1) {
        Panel_Bet->setVisible(false);
        return;
    }
    const TKQBetRules::PanelShares p = TKQBetRules::panelShares(allbet, fstbet, 100, 100);
    Label_FstBet->setText(p.black);
    Label_SctBet->setText(p.white);
    Panel_Bet->setVisible(betstus == 2 || betstus == 3);
    Btn_BetInfo->setEnabled(true);
    Btn_ToBet->setEnabled(betstus == 2 && is_selfcanbet);
}

void TKQChessPlayRoom::BetInfo_RecClrInfo(qint32 betstus, qint32 whatmy, const QString& selfbetsct,
                                          const QString& selfbetfst, const QString& fstbet, const QString& allbet)
{
    BetInfo_NormChg(betstus, whatmy, fstbet, allbet);
    Btn_BetInfo->setEnabled(true);
    IKQMoneyDlgHost* const money = money_Host();
    if (!money)
        return;
    if (!Dlg_BetInfo)
        Dlg_BetInfo = std::make_unique<TDlgBetInfo>(money);
    // The first mover is the first side: the totals, the side box and the wire agree on it.
    Dlg_BetInfo->ini_BetInfo(get_RoomNum(), 1, bet_Money, nickname_Shown(true), nickname_Shown(false), allbet, fstbet,
                             selfbetfst, selfbetsct);
    show_Centred(Dlg_BetInfo.get());
}

bool TKQChessPlayRoom::to_Bet()
{
    const TKQBetRules::Seat seat = !Is_InGaming                    ? TKQBetRules::Seat::Other
                                   : SFRM_TYPE == KQRoomKind::Play ? TKQBetRules::Seat::Player
                                                                   : TKQBetRules::Seat::Watcher;
    if (TKQBetRules::betOpen(is_selfcanbet, seat, board().moveCount(), Timer_DisCt.isActive())) {
        IKQMoneyDlgHost* const money = money_Host();
        if (!money)
            return true;
        if (!Dlg_ToBet)
            Dlg_ToBet = std::make_unique<TDlgToBet>(money);
        if (!Dlg_ToBet->isVisible()) {
            Dlg_ToBet->ini_BetInfo(get_RoomNum(), 1, bet_Money, nickname_Shown(true), nickname_Shown(false));
            show_Centred(Dlg_ToBet.get());
        }
        return true;
    }
    Btn_ToBet->setEnabled(false);
    if (KQRoomHost())
        KQRoomHost()->Show_KQFMsgDlg(lang().BET_OVSTCTSERR);
    return false;
}

// ---- the user menu ------------------------------------------------------------------

QMenu* TKQChessPlayRoom::set_UserMenuState(const QString& usid)
{
    USID_SHOW = usid;
    const TKQGoUserInfo* own = host().own_UserInfo();
    const TKQGoUserInfo* tu = hallUser(usid);
    KQRoomUserMenu::Inputs in;
    in.ownIsMng = own && (own->ustype_IsNormMng() || own->ustype_IsZRCntMng());
    in.ownIsNormMng = own && own->ustype_IsNormMng();
    in.localIsOwner = !USER_ROOM.isEmpty() && ownId() == USER_ROOM;
    in.discussing = Is_Discuss;
    in.targetKnown = tu != nullptr;
    in.targetIsMng = tu && tu->ustype_CanMnyZRCntRm();
    in.targetIsSelf = usid == ownId();
    in.targetIsOwner = usid == USER_ROOM;
    in.targetIsChallenger = !USER_CHALLENGER.isEmpty() && usid == USER_CHALLENGER;
    in.blocked = host().user_IsInPS(usid);
    in.friendOf = host().user_IsInFD(usid);
    in.invitable = tu && tu->is_CanInvatedGm(get_ChessType());
    const KQRoomUserMenu::State st = KQRoomUserMenu::state(in);
    auto set = [this](const char* name, bool enabled, bool visible = true) {
        if (QAction* a = PopMenu_User->findChild<QAction*>(QLatin1String(name))) {
            a->setEnabled(enabled);
            a->setVisible(visible);
        }
    };
    set("MenuUs_PlayApply", st.playApply);
    set("MenuUs_Usinfo", st.usInfo);
    set("MenuUs_UsDisOwner", st.disOwner);
    set("MenuUs_UsAddFd", st.addFd);
    set("MenuUs_UsSetPris", st.setPris);
    set("MenuUs_SdMsg", st.sdMsg);
    set("MenuUs_TrsMoney", st.trsMoney);
    set("MenuUs_TickOff", st.tickOff, st.showTickOff);
    set("MenuUs_ForbidMsg", st.forbidMsg, st.showForbid);
    set("MenuUs_PermitMsg", st.permitMsg, st.showPermit);
    for (QAction* a : PopMenu_User->actions())
        if (a->objectName() == QLatin1String("MenuUsMNG_FT"))
            a->setVisible(st.showMng);
    return PopMenu_User;
}

// ---- board diagrams -----------------------------------------------------------------

void TKQChessPlayRoom::rec_UsScmDgm(const TKQZerinSmcDgm& dgminfo)
{
    TKQZerinSmcDgm d(dgminfo);
    const TKQGoUserInfo* u = hallUser(d.sdgm_usid);
    d.sdgm_usnick = u ? u->user_nickname : QString();
    d.sdgm_uslvstr = u ? level_Text(*u) : QString();
    if (Is_InGaming) {
        List_HdDgm << d;
        return;
    }
    if (List_ShowDgm.add_SmcDgm(&d) == 1)
        add_ChatMsg(TKQGoUtils::get_HtmlUsScmDgmMsgString_New(d.sdgm_id, d.sdgm_usid, d.sdgm_usnick, d.sdgm_uslvstr,
                                                              d.sdgm_note, QString(), false));
}
// ---- windows and menus -------------------------------------------------------------

void TKQChessPlayRoom::show_Centred(QWidget* dlg)
{
    if (KQRoomHost())
        KQRoomHost()->showDlg_InCenter(dlg);
    else
        dlg->show();
    dlg->raise();
}

bool TKQChessPlayRoom::set_ManagerMenuState()
{
    const TKQGoUserInfo* own = host().own_UserInfo();
    const bool mng = own && (own->ustype_IsNormMng() || own->ustype_IsZRCntMng());
    bool any = false;
    for (QAction* a : R_UsOptMenu->actions()) {
        if (a->objectName() == QLatin1String("Menu_CallMng"))
            a->setVisible(!mng);
        else if (a->objectName() == QLatin1String("Menu_MngJdgGmRes"))
            a->setVisible(mng && Is_InGaming);
        any = any || a->isVisible();
    }
    return any;
}
