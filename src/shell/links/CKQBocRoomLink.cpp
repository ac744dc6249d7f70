/*
 * Links the broadcast rooms to the session, hall, chat, money and tab handling. Requests from a
 * room are passed on to the session or to the window behind IKQBocRoomLinkHost, in places with
 * arguments reordered or a default for a part that is absent. In the other direction, news about
 * web broadcast rooms is looked up by room number through netRoom and applied to the frame found.
 * The user menu and the phrase menu are prepared here too, each for the room that opens it.
 */
#include "shell/links/CKQBocRoomLink.h"
#include "shell/links/CKQRoomDeliveries.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQGoRoomInfo.h"
#include "core/CKQGoUserInfo.h"
#include "roomkit/money/CDlgBetInfo.h"
#include "roomkit/money/CDlgToBet.h"
#include "goroom/broadcast/CKQGoBocRooms.h"
#include "lobby/CKQChatTexts.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQWordShield.h"
#include "shell/links/CKQGuarded.h"
#include "shell/links/CKQLocalRoomLink.h"
#include "controls/CDialogFaceImgs.h"
#include "lobby/CFrameHall.h"
#include "session/CKQSession.h"
#include "shell/links/CKQChatSend.h"
#include "shell/links/CKQGoRoomLink.h"
#include "shell/links/CKQMoneyRoute.h"
#include "shell/links/CKQUserListRoute.h"

#include <QMenu>
#include <QTabWidget>

// The bean and the route receive this object before its constructor has finished, so their
// constructors must not rely on calling back into it.
TKQBocRoomLink::TKQBocRoomLink(TKQSession& session, IKQBocRoomLinkHost& host, TKQLocalRoomLink& rooms)
    : m_session(session)
    , m_host(host)
    , m_rooms(rooms)
    , m_bean(std::make_unique<TKQGoBocTrsBean>(host.roomHost(), this, this))
    , m_netRoute(std::make_unique<TKQNetBocRoute>(host.roomHost(), this))
{}

TKQBocRoomLink::~TKQBocRoomLink() = default;

// Two lookups share the room number: the result of get_GoVRBocRm wins, and get_GoVRBocLkOnRm is
// asked only when the first finds nothing. The result is null when both fail.
TKQGoBocRoomBase* TKQBocRoomLink::bocRoom(qint32 rmid) const
{
    if (TKQGoBocRoomBase* r = m_bean->get_GoVRBocRm(rmid))
        return r;
    return m_bean->get_GoVRBocLkOnRm(rmid);
}

TFmNetBoc* TKQBocRoomLink::netRoom(qint32 rmid) const
{
    TKQGoFrameInterface* f = m_host.roomFrame(rmid);
    // The type number is compared before the cast, so a missing frame, a frame of another type or
    // one of another class all give null.
    return f && f->get_RoomType() == TFmNetBoc::RoomType ? qobject_cast<TFmNetBoc*>(f) : nullptr;
}

void TKQBocRoomLink::doRec_NBcRmMsgUpd(qint32 rmid, const QString& nwmsg)
{
    // Only the room on the active tab takes the new message, and shows it at once.
    TFmNetBoc* room = netRoom(rmid);
    if (!room || m_host.nowOpenRoomFrame() != room)
        return;
    room->set_RoomMsg(nwmsg);
    m_host.updateCaption();
}

void TKQBocRoomLink::doRec_NetBocRmCls(qint32 rmid)
{
    TFmNetBoc* room = netRoom(rmid);
    if (!room)
        return;
    // The user is told only when the closing room is on the active tab; one in the background
    // closes silently. closeRoom takes the number, so the frame pointer is not used again after
    // the message.
    if (m_host.nowOpenRoomFrame() == room)
        m_host.showMessage(m_host.lang().ROOM_NTBCLS);
    m_host.closeRoom(rmid, false);
}

void TKQBocRoomLink::hallRoomChanged(const TKQGoRoomInfo& room)
{
    // Changes to other types of room are ignored here.
    if (room.room_type == TKQGoRoomInfo::Type::WebBroadcast)
        doRec_NBcRmMsgUpd(room.room_num, room.room_msg);
}

// ---------------------------------------------------------------- the rooms' host

TKQGoTrsBeanSend* TKQBocRoomLink::goSender() const
{
    // Gives null as long as the host has no Go rooms.
    return m_host.goRooms() ? m_host.goRooms()->sender() : nullptr;
}

const TKQGoUserInfo* TKQBocRoomLink::own_User() const
{
    return m_session.ownUser();
}

// The hall questions can be asked without a hall: the user is then unknown, is no friend and is
// not blocked.
const TKQGoUserInfo* TKQBocRoomLink::hall_User(const QString& usid) const
{
    return m_host.hall() ? m_host.hall()->get_UserInfo_InAll(usid) : nullptr;
}

bool TKQBocRoomLink::hall_IsFriend(const QString& usid) const
{
    return m_host.hall() && m_host.hall()->get_UserInfo_InFD(usid);
}

bool TKQBocRoomLink::hall_IsBlocked(const QString& usid) const
{
    return m_host.hall() && m_host.hall()->user_IsInPS(usid);
}

bool TKQBocRoomLink::is_CanChatAll() const
{
    return m_session.IS_CanChatAll;
}

bool TKQBocRoomLink::is_InForbitChatRm(qint32 rmid) const
{
    return m_session.FbdRm_ChatList.contains(rmid);
}

bool TKQBocRoomLink::is_InWordShield(const QString& text) const
{
    // Without a word shield no text counts as shielded.
    return m_host.wordShield() && m_host.wordShield()->Is_InWordShield(text);
}

QString TKQBocRoomLink::get_SysTipsWordCivility() const
{
    return TKQChatTexts::get_SysTipsWordCivility();
}

void TKQBocRoomLink::dotrs_SendChatTxtMsg(qint32 rmid, const QString& text)
{
    m_host.chatSend()->dotrs_SendChatTxtMsg(rmid, text);
}

bool TKQBocRoomLink::boc_FollowCommentator() const
{
    // Without contest rules the answer is no.
    return m_host.contestRules() && m_host.contestRules()->pmt_boc_sstdy;
}

void TKQBocRoomLink::dotrs_USCallNTMNG(qint32 rmid, qint32 reason)
{
    m_host.userListRoute()->dotrs_USCallNTMNG(rmid, reason);
}

void TKQBocRoomLink::dts_NtMngRevkBCRM(qint32 vrrmid, qint32 rmid)
{
    // Both numbers travel as decimal texts, with vrrmid first.
    m_session.dispatcher()->do_SendTrs(KQTrs::TSAct_MngRevkBCRM, {QString::number(vrrmid), QString::number(rmid)});
}

void TKQBocRoomLink::dts_ZRMny_AppRmidBtClrInfo(qint32 rmid)
{
    m_host.moneyRoute()->dts_ZRMny_AppRmidBtClrInfo(rmid);
}

void TKQBocRoomLink::dotrs_AppComInRoom(qint32 rmid)
{
    m_host.applyComeIn(rmid);
}

void TKQBocRoomLink::show_BetDialog(qint32 rmid, qint32 chstype, const QString& wtname, const QString& bkname,
                                    qint32 whatmy)
{
    // An open dialog is only brought to the front. Its first side is black's in Go.
    TDlgToBet* dlg = m_host.toBetDialog(rmid);
    // A visible dialog is not initialised again, so what it holds stays. The names change places
    // here: this method receives white's first, while ini_BetInfo is given black's first.
    if (!dlg->isVisible())
        dlg->ini_BetInfo(rmid, chstype, whatmy, bkname, wtname);
    m_host.showBetDialog(dlg);
}

void TKQBocRoomLink::show_BetInfoDialog(qint32 rmid, qint32 chstype, const QString& selfwt, const QString& selfbk,
                                        const QString& bktotal, const QString& total, const QString& wtname,
                                        const QString& bkname, qint32 whatmy)
{
    TDlgBetInfo* dlg = m_host.betInfoDialog(rmid);
    // Unlike the betting dialog, this one is filled on each call even when it is already open, so
    // it shows the figures just received. The order differs from the parameters: the total comes
    // before black's total, and the own stake on black before that on white.
    dlg->ini_BetInfo(rmid, chstype, whatmy, bkname, wtname, total, bktotal, selfbk, selfwt);
    m_host.showBetDialog(dlg);
}

void TKQBocRoomLink::toShowStudyDlg_Go(const TKQGoSGFInfo& rec, qint32 rmid, bool cansend, int jumpto)
{
    // jumpto and cansend change places. int and bool convert into each other silently, so a mix-up
    // here would still compile.
    m_rooms.toShowStudyDlg_Go(rec, rmid, jumpto, cansend);
}

void TKQBocRoomLink::update_FormCaption()
{
    m_host.updateCaption();
}

void TKQBocRoomLink::doSet_UsWebScrLvAndIcImgUrl(const QString& usid, qint32 chstype, QString& lvhtml,
                                                 QString& imghtml) const
{
    const TKQGoUserInfo* own = own_User();
    // The own user is taken from the session first, so the lookup does not depend on the hall
    // listing them. For an unknown user both output texts are emptied.
    const TKQGoUserInfo* user = own && own->user_id == usid ? own : hall_User(usid);
    lvhtml = user ? TKQChatTexts::userLevelTag(*user, chstype) : QString();
    imghtml = user ? TKQChatTexts::senderIconTag(*user) : QString();
}

void TKQBocRoomLink::applyUserMenu(const TKQBocUserMenu& m)
{
    QMenu* popup = m_host.userPopup();
    // Sets all actions of that name in the popup; a name that is not found changes nothing. The
    // default for visible also brings back an item that an earlier call had hidden.
    const auto item = [popup](const char* name, bool enabled, bool visible = true) {
        for (QAction* a : popup->findChildren<QAction*>(QLatin1String(name))) {
            a->setEnabled(enabled);
            a->setVisible(visible);
        }
    };
    item("MenuUs_PlayApply", m.playApply);
    item("MenuUs_AplyGO", m.applyGo);
    item("MenuUs_AplyCCHS", m.applyChinese);
    item("MenuUs_AplyICHS", m.applyChess);
    item("MenuUs_Usinfo", m.userInfo);
    item("MenuUs_UsAddFd", m.addFriend);
    item("MenuUs_UsSetPris", m.setPrivate);
    item("MenuUs_SdMsg", m.sendMsg);
    item("MenuUs_TrsMoney", m.transferMoney);
    item("MenuUs_SepMoney", true);
    // Enabled and visible are separate here: a room owner can see an item that is greyed out for
    // this user.
    item("MenuUs_TickOff", m.tickOff, m.showRoomOwnerItems);
    item("MenuUs_ForbidMsg", m.forbidMsg, m.showRoomOwnerItems);
    item("MenuUs_PermitMsg", m.permitMsg, m.showRoomOwnerItems);
    item("MenuUs_SepMng", true, m.showManagerItem);
    item("MenuUsMNG_FT", true, m.showManagerItem);
}

void TKQBocRoomLink::popup_UserMenu(const TKQBocUserMenu& menu, const QPoint& globalpos)
{
    QMenu* popup = m_host.userPopup();
    m_host.setUserMenuTarget(menu.roomid, menu.userid);
    // The window prepares its popup when it opens; the room's preparation comes after.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(popup, &QMenu::aboutToShow, popup, [this, menu, once] {
        // Runs once only; otherwise the next opening of this shared popup would apply this room's
        // menu again. The connection is held through a shared pointer because the lambda is made
        // before connect returns the handle.
        QObject::disconnect(*once);
        applyUserMenu(menu);
    });
    popup->popup(globalpos);
}

QMenu* TKQBocRoomLink::preChatMenu()
{
    // Built on the first call and kept, so later calls return the same menu with the texts it was
    // built with.
    if (PMnu_PreChatMsg)
        return PMnu_PreChatMsg.get();
    PMnu_PreChatMsg = std::make_unique<QMenu>();
    PMnu_PreChatMsg->setObjectName(QStringLiteral("PMnu_PreChatMsg"));
    const TKQGOLangDic& lang = m_host.lang();
    // Groups and entries both count from 1, so the loops include their upper limits.
    for (int g = 1; g <= TKQChatTexts::PresetGroups; ++g) {
        // Each group's heading is its entry 0.
        QMenu* group = PMnu_PreChatMsg->addMenu(lang.CHAT_PRMSG[g][0]);
        for (int e = 1; e <= TKQChatTexts::PresetEntries; ++e) {
            // The code identifies group and entry together; the phrase shown is derived from it,
            // so text and command cannot drift apart.
            const qint32 code = TKQChatTexts::preMsg_TrsToCmd(g, e);
            QAction* a = group->addAction(TKQChatTexts::preMsg_TrsCmdToStr(code));
            a->setObjectName(QStringLiteral("pcmsg_%1").arg(code));
            QObject::connect(a, &QAction::triggered, group, [this, code] {
                KQGuarded("a prepared phrase", [&] { m_host.chatSend()->dotrs_SendPreChatMsg(code); });
            });
            // Separators go between the entries, so none follows the last one.
            if (e < TKQChatTexts::PresetEntries)
                group->addSeparator();
        }
        if (g < TKQChatTexts::PresetGroups)
            PMnu_PreChatMsg->addSeparator();
    }
    return PMnu_PreChatMsg.get();
}

void TKQBocRoomLink::popup_PreChatMenu(qint32 rmid, const QPoint& globalpos)
{
    // The menu's actions carry only the phrase code, so the room number is stored with the chat
    // sender before the menu opens.
    m_host.chatSend()->RMNUM_CHATMSG = rmid;
    preChatMenu()->popup(globalpos);
}

bool TKQBocRoomLink::pick_ChatFace(QWidget* at, QString& facecode)
{
    // The picker opens at the control's top left corner.
    TDialogFaceImgs* picker = m_host.facePicker();
    // Cleared first so that a face left from an earlier opening is not taken for a new choice.
    picker->sel_img.clear();
    const QPoint globalpos = at ? at->mapToGlobal(QPoint(0, 0)) : QPoint();
    // Only the result 1 counts as a choice; any other empties facecode, and the method returns
    // false. With a control at (200,300) on the screen the picker gets a one-pixel rectangle
    // there; without a control it gets one at (0,0).
    facecode = picker->ShowModalAt(QRect(globalpos, QSize(1, 1))) == 1 ? picker->sel_img : QString();
    return !facecode.isEmpty();
}

// ---------------------------------------------------------------- tabs

void TKQBocRoomLink::add_RoomTab(TKQGoFrameInterface* frame, const QString& caption)
{
    m_rooms.add_ActiveRoomTab(frame, caption, KQGoBeanRoomDelivery(*frame));
}

void TKQBocRoomLink::activate_RoomTab(TKQGoFrameInterface* frame)
{
    m_host.goRooms()->activate_RoomTab(frame);
}

// Differs from the other overload only in the image for the tab; both give the room the same kind
// of delivery, built from its frame.
void TKQBocRoomLink::add_RoomTab(TKQGoFrameInterface* frame, const QString& caption, int image)
{
    m_rooms.add_ActiveRoomTab(frame, caption, KQGoBeanRoomDelivery(*frame), image);
}

// ---------------------------------------------------------------- the web room

void TKQBocRoomLink::do_SendTrs(KQTrs id, const QStringList& texts)
{
    m_session.dispatcher()->do_SendTrs(id, texts);
}

void TKQBocRoomLink::doRec_CrtNetBocRm(qint32 rmid, qint32 chstype, const QString& neturl, const QString& rmmsg)
{
    // A room that is already open is only brought to the front, and the address and message
    // received are not applied to it. This keeps a repeated order from making a second frame for
    // the same number.
    if (TFmNetBoc* room = netRoom(rmid))
        activate_RoomTab(room);
    else
        m_netRoute->doRec_CrtNetBocRm(rmid, chstype, neturl, rmmsg);
}

bool TKQBocRoomLink::hall_HasRoom(qint32 rmid) const
{
    // Without a hall the room counts as not present.
    return m_host.hall() && m_host.hall()->get_RoomInfo_InAll(rmid);
}

void TKQBocRoomLink::opt_FullScreen()
{
    m_host.fullScreen();
}

bool TKQBocRoomLink::is_FullScreen() const
{
    return m_host.isFullScreen();
}
