/*
 * Forwards between the lottery and reward rooms and the main window. A room's question goes on to
 * the session, the window host or the send port; a message taken in by m_recv comes back through
 * the route methods as a tab, a notice or new money amounts. The link keeps references and no room
 * state, so the session, host and ports passed in must outlive it. The countdown value lives in
 * the session, where restart_RwdCountdown sets it and EntRwdRm_DwCt reads it.
 */
#include "shell/links/CKQPrizeRoomLink.h"
#include "shell/links/CKQRoomDeliveries.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQGoUtils.h"
#include "core/CKQStrUtils.h"
#include "core/CKQUsHdRgs.h"
#include "goroom/prize/CKQPrizeRoomRules.h"
#include "lobby/CFrameHall.h"
#include "lobby/CKQChatTexts.h"
#include "lobby/CKQWebMsgUtil.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQWordShield.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/money/CKQMoneyInterfaces.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"
#include "shell/links/CKQBocRoomLink.h"
#include "shell/links/CKQGuarded.h"
#include "session/CKQSession.h"
#include "shell/links/CKQChatSend.h"
#include "shell/links/CKQGoRoomLink.h"
#include "shell/window/CKQRoomTabs.h"

#include <QCursor>
#include <QMenu>
#include <QTimer>

// Members are built in the order the header declares them, so m_bean exists before m_recv is given
// its address. The lambda reads us_sys_hardid when it is called, not here, so a later change of
// the id is seen. host.roomHost() is called during construction and must already answer.
TKQPrizeRoomLink::TKQPrizeRoomLink(TKQSession& session, IKQWindowRoomsHost& host, IKQGnrlRouteHost& route,
                                   IKQMoneyRouteHost& money, TKQTrsSendPort& port)
    : m_session(session)
    , m_host(host)
    , m_money(money)
    , m_port(port)
    , m_notices(route)
    , m_bean(port, [&session] { return session.us_sys_hardid; })
    , m_recv(*this, host.roomHost(), this, &m_bean)
{}

// Members go in reverse order, so m_recv is destroyed before the bean it points to.
TKQPrizeRoomLink::~TKQPrizeRoomLink() = default;

// ---- IKQPrizeRoomHost ---------------------------------------------------------------

const TKQGoUserInfo* TKQPrizeRoomLink::USER_INFO() const
{
    return m_session.ownUser();
}

// Null while the window has no hall, so callers must test the result.
const TKQGoUserInfo* TKQPrizeRoomLink::hallUser(const QString& usid) const
{
    return m_host.hall() ? m_host.hall()->get_UserInfo_InAll(usid) : nullptr;
}

const TKQZRContestDftRuleObj& TKQPrizeRoomLink::contestRules() const
{
    // The rules must be loaded before a room asks, because the pointer becomes a reference here.
    return *m_host.contestRules();
}

QString TKQPrizeRoomLink::get_ErrorResultString(qint32 errcode) const
{
    return m_host.errorText(errcode);
}

bool TKQPrizeRoomLink::SysChk_IsVdUsCmpId()
{
    TKQUsHdRgs& hd = m_session.hdRgs();
    QString text;
    // The check also fills text. 0 lets the caller go on, 1 just shows the text, and other results
    // may offer the registration.
    switch (hd.chk_HasHdRgs(text)) {
    case 0:
        return true;
    case 1:
        m_host.showMessage(text);
        return false;
    default:
        if (!text.isEmpty()) {
            if (m_host.roomHost()->Show_KQFMsgDlg_UsSure(text, 20) == 1)
                hd.to_DoSetRgs(m_host.dialogParent());
            else
                hd.usRejct_ToRgs();
        }
        // False even when the user has agreed: to_DoSetRgs has been started, but the action that
        // asked for this check does not go on in the same call.
        return false;
    }
}

qint32 TKQPrizeRoomLink::EntRwdRm_DwCt() const
{
    return m_session.EntRwdRm_DwCt;
}

void TKQPrizeRoomLink::doPageUrl_BuyGold()
{
    TKQGoUtils::doPageUrl_BuyGold();
}

void TKQPrizeRoomLink::do_SendTrs(KQTrs trs, const QStringList& texts)
{
    m_port.do_SendTrs(trs, texts);
}

void TKQPrizeRoomLink::dotrs_SendChatTxtMsg(qint32 rmid, const QString& text)
{
    m_host.chatSend()->dotrs_SendChatTxtMsg(rmid, text);
}

bool TKQPrizeRoomLink::Is_InWordShield(const QString& text) const
{
    const TKQWordShield* shield = m_host.wordShield();
    // Without a loaded shield no text counts as shielded.
    return shield && shield->Is_InWordShield(text);
}

QString TKQPrizeRoomLink::get_SysTipsWordCivility() const
{
    return TKQChatTexts::get_SysTipsWordCivility();
}

void TKQPrizeRoomLink::show_UserMenu(qint32 rmid, const QString& usid, const QPoint& pos)
{
    TKQBocRoomLink* boc = m_host.bocRooms();
    if (usid.isEmpty() || !boc)
        return;
    const TKQGoUserInfo* own = USER_INFO();
    // The user's own record comes from the session, not the hall, so it is found without one. For
    // somebody else target may be null.
    const TKQGoUserInfo* target = own && own->user_id == usid ? own : hallUser(usid);
    boc->popup_UserMenu(
        KQPrizeMenu::userMenu(rmid, usid, own, target, boc->hall_IsFriend(usid), boc->hall_IsBlocked(usid)), pos);
}

bool TKQPrizeRoomLink::pick_ChatFace(QWidget* at, QString& facecode)
{
    // The main window's one face picker.
    return at && m_host.pickChatFace(at, facecode);
}

void TKQPrizeRoomLink::open_PreChatMenu(qint32 rmid, QWidget* at)
{
    if (TKQBocRoomLink* boc = m_host.bocRooms())
        boc->popup_PreChatMenu(rmid, at ? at->mapToGlobal(QPoint(0, at->height())) : QCursor::pos());
}

// ---- IKQPrizeRouteHost --------------------------------------------------------------

bool TKQPrizeRoomLink::hall_HasRoom(qint32 rmid) const
{
    return m_host.hall() && m_host.hall()->get_RoomInfo_InAll(rmid);
}

void TKQPrizeRoomLink::open_PrizeRoomTab(TKQGoFrameInterface* frame, const QString& caption, bool)
{
    // The delivery is chosen from the frame's run-time kind, so one path serves both lottery and
    // reward rooms and the last parameter is not used.
    m_host.addRoomTab(frame, caption, KQGoBeanRoomDelivery(*frame));
    if (auto* room = qobject_cast<TKQPrizeRoomBase*>(frame))
        QObject::connect(room, &TKQPrizeRoomBase::frameTitleChanged, room,
                         [this, room] { KQRoomTitleChanged(m_host, room); });
    // Comes after addRoomTab, since the tab must exist before it can be activated. The title
    // connection above has the room as its context and ends with it, but its lambda holds this
    // link, which must therefore outlive the room.
    m_host.goRooms()->activate_RoomTab(frame);
}

void TKQPrizeRoomLink::close_RoomTab(qint32 rmid)
{
    // Deferred: the message that asks for it may still be running in the room.
    m_host.closeRoom(rmid, false);
}

void TKQPrizeRoomLink::refresh_SelfMoney(const QString& gold, const QString& silver, const QString& copper)
{
    // Without a money area the amounts are dropped, not kept for later.
    if (IKQZRAreaMoney* area = m_money.area())
        KQGuarded("prize room: money display", [&] { area->zrmny_RefreshSelf(gold, silver, copper); });
}

void TKQPrizeRoomLink::send_PrizeNotice(qint32 rmid, const QString& text, bool isReward)
{
    if (isReward) {
        // A new reward stage concerns everybody: the hall, the open room, the group.
        m_notices.doSendWebMsgToAllRm(TKQWebMsgUtil::get_RwdRmOpenWebMsg(rmid, text), true);
        return;
    }
    // A lottery result goes to its own room.
    if (auto* room = dynamic_cast<IKQRoomChat*>(m_host.roomFrame(rmid)))
        room->add_ChatMsg(TKQWebMsgUtil::get_LotRmResultWebMsg(rmid, text));
}

void TKQPrizeRoomLink::restart_RwdCountdown()
{
    // Stopped before the value is replaced, so the next tick comes a full interval after the
    // reset. With pmt_etipt at 60, EntRwdRm_DwCt() reads 60 right after this call.
    m_session.Timer_RwdRm_DwCt->stop();
    m_session.EntRwdRm_DwCt = m_host.contestRules()->pmt_etipt;
    m_session.Timer_RwdRm_DwCt->start();
}

void TKQPrizeRoomLink::dRec_RWOVTMCT(qint32 tmct, qint32 rwdcount, const QString& gold, const QString& silver,
                                     const QString& copper)
{
    refresh_SelfMoney(gold, silver, copper);
    const TKQGOLangDic& l = m_host.lang();
    // The template takes the reward count first and the time second, the reverse of the
    // parameters: tmct 30 and rwdcount 5 fill it with "5", "30".
    const QString text = KQFillTemplate(l.MSG_USFUTMRWD, {QString::number(rwdcount), QString::number(tmct)});
    m_notices.doSendWebMsgToAllRm(TKQGoUtils::get_HtmlSystemTipsString(l.CAP_SYSTIPSHEAD, text), false);
}
