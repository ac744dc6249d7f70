/*
 * Answers the message routes by passing each call on: rooms, hall, contest area and group come
 * from the window's host, while the own user, the ban lists and the dispatcher come from the
 * session. Both are held by reference and must outlive the route. The hall, the group link and the
 * full-screen dialog can be absent, so they are asked for and tested at each call instead of being
 * kept. Only the hall link is stored here, and hall() points it at the current frame.
 */
#include "shell/window/CKQZRMFormRoute.h"

#include "area/CKQZRAreaMoney.h"
#include "community/CFrameUsGrp.h"
#include "core/CKQGoUtils.h"
#include "shell/links/CKQGroupLink.h"

#include "lobby/CKQChatTexts.h"
#include "lobby/CKQWebMsgUtil.h"
#include "roomkit/contest/CKQCtGmFullScr.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "lobby/CFrameHall.h"
#include "session/CKQSession.h"
#include "shell/links/CKQGoRoomLink.h"

TKQGoFrameInterface* TKQZRMFormRoute::get_RoomFrame(qint32 rmid, int* tabidx) const
{
    return m_host.roomTab(rmid, tabidx);
}

TKQGoFrameInterface* TKQZRMFormRoute::get_NowOpenRoomFrame() const
{
    return m_host.nowOpenRoomFrame();
}

QList<TKQGoFrameInterface*> TKQZRMFormRoute::get_RoomTabFrames() const
{
    return m_host.allRoomFrames();
}

namespace {

// The notice lines of the general messages, as the lobby builds them.
class TKQWebMsgTexts : public IKQWebMsgTexts
{
public:
    QString get_NmGmRwdWebMsg(qint32 rmid, qint32 gmrst, qint32 copct, qint32 dmdct) const override
    {
        return TKQWebMsgUtil::get_NmGmRwdWebMsg(rmid, gmrst, copct, dmdct);
    }
    QString get_CmInRmWebMsg(qint32 rmid, const QString& webmsg) const override
    {
        return TKQWebMsgUtil::get_CmInRmWebMsg(rmid, webmsg);
    }
    QString get_NmMngSysWebMsg(const QString& webmsg) const override
    {
        return TKQWebMsgUtil::get_NmMngSysWebMsg(webmsg);
    }
};

} // namespace

const IKQWebMsgTexts* TKQZRMFormRoute::webMsgs() const
{
    // Created on the first call and shared by all routes, which works because the class holds no
    // state. Callers get a pointer they must not delete.
    static const TKQWebMsgTexts texts;
    return &texts;
}

QString TKQZRMFormRoute::get_PreChatText(qint32 msgid) const
{
    return TKQChatTexts::preMsg_TrsCmdToStr(msgid);
}

const TKQGoUserInfo* TKQZRMFormRoute::ownUserInfo() const
{
    // Goes through USER_INFO so that both interfaces hand out the same session record.
    return USER_INFO();
}

IKQHallFrame* TKQZRMFormRoute::hall() const
{
    TFrameHall* h = m_host.hall();
    if (!h)
        return nullptr;
    // Set again on each call, because the host may have another hall frame by now. Ask hall() anew
    // for each use instead of keeping the pointer: nothing else here refreshes the frame behind
    // it.
    m_hallLink.set_Frame(h);
    return &m_hallLink;
}

IKQRoomDelivery* TKQZRMFormRoute::roomDelivery(qint32 rmid) const
{
    return m_host.roomDelivery(rmid);
}

void TKQZRMFormRoute::dts_RecLoginSussOver()
{
    m_host.loginOver();
}

void TKQZRMFormRoute::set_BeRecHdId(bool issysrec)
{
    // TZRMForm::recInfoOver reads this flag at the end of login and sends the machine identifier
    // only while it is false.
    m_session.Is_BeRecHdId = issysrec;
}

QList<qint32>& TKQZRMFormRoute::FbdRm_EnterList()
{
    // Hands out the session's own list, not a copy, so a change made through it counts at the next
    // room entry.
    return m_session.FbdRm_EnterList;
}

QList<qint32>& TKQZRMFormRoute::FbdRm_ChatList()
{
    return m_session.FbdRm_ChatList;
}

const TKQGOLangDic& TKQZRMFormRoute::LANG_DIC() const
{
    return m_host.lang();
}

IKQZRAreaMoney* TKQZRMFormRoute::area() const
{
    // Gives null when the host's frame is not a money area, as with the placeholder page, so
    // callers have to test the result.
    return dynamic_cast<IKQZRAreaMoney*>(m_host.areaFrame());
}

bool TKQZRMFormRoute::show_CtGmFullScrMsg(qint32 rmid, const QString& text)
{
    // Above the full-screen window, where the main window's box would lie behind it.
    TDlgCtGmFullScrInterface* dlg = m_host.fullScreenDlg(rmid);
    // False tells the caller that nothing was shown and the text still needs another way to the
    // user.
    if (!dlg)
        return false;
    dlg->Show_KQFMsgDlg(text);
    return true;
}

IKQSelfMnyAnswers* TKQZRMFormRoute::selfMny() const
{
    return m_host.selfMoney();
}

void TKQZRMFormRoute::set_OwnMoney(const QString& goldmy, const QString& silvermy, const QString& coppermy)
{
    // The record is changed in place, so without an own user there is nothing to update, not even
    // the group's money window.
    TKQGoUserInfo* me = m_session.ownUser();
    if (!me)
        return;
    // A text that is no number, or a negative one, leaves that holding as it was.
    TKQZRAreaMoney::applyHoldings(*me, goldmy, silvermy, coppermy);
    // Runs after applyHoldings so that the window shows the copper now in the record. If the
    // copper text was rejected, that is the earlier amount.
    if (TKQGroupLink* g = m_host.groupLink())
        if (TDlgZRGrpMny* dlg = g->moneyDlg())
            dlg->set_SelfOwnMny(TKQGoUtils::to_splitMoneyStr(me->omny_copp));
}

void TKQZRMFormRoute::Show_KQFMsgDlg(const QString& showstr)
{
    m_host.showMessage(showstr);
}

void TKQZRMFormRoute::do_SendTrs(KQTrs trsID, const QStringList& parmeters)
{
    m_session.dispatcher()->do_SendTrs(trsID, parmeters);
}

const TKQGoUserInfo* TKQZRMFormRoute::USER_INFO() const
{
    return m_session.ownUser();
}

qint32 TKQZRMFormRoute::get_NowPageRmNum() const
{
    // The host's -1 and -2 pass through unchanged, so test for them before using the result as a
    // room number.
    return m_host.nowPageRoomNumber();
}

IKQUsGrpPanel* TKQZRMFormRoute::groupPanel() const
{
    return m_host.groupLink() ? m_host.groupLink()->sgrp_getMainShowCtrl() : nullptr;
}

void TKQZRMFormRoute::sgrp_UsIfStsChg(const TKQGoUserInfo& usif)
{
    // The group hears of the member's arrival by id first, then gets the full record. Without a
    // group link both steps are skipped.
    if (TKQGroupLink* g = m_host.groupLink()) {
        g->sgrp_GpUsInCome(usif.user_id);
        g->sgrp_UsIfStsChg(usif);
    }
}
