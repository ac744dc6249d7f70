/*
 * Sends the user's outgoing chat through the port once maySend agrees. The ban flag is a reference
 * to the main window's own, so a change made here is seen there too.
 */
#include "shell/links/CKQChatSend.h"

#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

QString TKQChatSend::ownId() const
{
    const TKQGoUserInfo* self = m_host.USER_INFO();
    return self ? self->user_id : QString();
}

bool TKQChatSend::maySend(qint32 rmid)
{
    if (!m_canChatAll) {
        // Repeats the ban with the notice switched on, so each blocked attempt shows the remaining
        // time.
        dotrs_UserBeForbitMsgAll(false, true);
        return false;
    }
    return !m_route.FbdRm_ChatList().contains(rmid);
}

void TKQChatSend::dotrs_SendChatTxtMsg(qint32 rmid, const QString& sdmsg)
{
    if (maySend(rmid))
        m_port.do_SendTrs(KQTrs::TKQGONTAct_STRCHATMSG, {QString::number(rmid), ownId(), sdmsg});
}

void TKQChatSend::dotrs_SendPreChatMsg(qint32 msgid)
{
    // Uses the room stored in RMNUM_CHATMSG, which must be set before a phrase is picked.
    if (maySend(RMNUM_CHATMSG))
        m_port.do_SendTrs(KQTrs::TKQGONTAct_PRECHATMSG,
                          {QString::number(RMNUM_CHATMSG), ownId(), QString::number(msgid)});
}

void TKQChatSend::dotrs_UserReqSendShortMsg(const QString& usid, const QString& shdmsg)
{
    // Short messages skip maySend, so neither ban stops them.
    m_port.do_SendTrs(KQTrs::TKQGONTAct_SDSHORTMSG, {usid, shdmsg});
}

void TKQChatSend::dotrs_UserBeForbitMsgAll(bool canmsg, bool isshownt)
{
    m_canChatAll = canmsg;
    m_host.set_StudyDlgsCanSdDgm(canmsg);
    if (!canmsg && isshownt)
        m_host.Show_KQFMsgDlg(
            QString(m_host.LANG_DIC().MSG_FBTMSG_SHOW).replace("%1%", TKQGoUtils::get_TimeShowStr(m_fbtmsgDwct)));
}
