/*
 * Sends a board diagram to one room or to a wider destination and tells the user how the room post
 * will be treated. Both posts ask mayPost() first, which reads the session's chat right.
 */
#include "shell/links/CKQDiagramSend.h"

#include "core/CKQGoUserInfo.h"
#include "core/CKQZerinSmcDgm.h"
#include "resources/CKQGOLangDic.h"
#include "session/CKQSession.h"
#include "shell/links/CKQChatSend.h"
#include "shell/links/CKQWindowRoomsHost.h"

bool TKQDiagramSend::mayPost()
{
    if (m_session.IS_CanChatAll)
        return true;
    m_host.chatSend()->dotrs_UserBeForbitMsgAll(false, true);
    return false;
}

void TKQDiagramSend::dts_SdSmcDgm(qint32 rmid, const TKQZerinSmcDgm& sminfo)
{
    // A general ban has been explained to the user by mayPost(), while a ban in this one room ends
    // the post without a message.
    if (!mayPost() || m_session.FbdRm_ChatList.contains(rmid))
        return;
    m_session.sendPort()->do_SendTrs(
        KQTrs::TKQGONTAct_SmcDgm,
        {QString::number(rmid), sminfo.sdgm_usid, sminfo.sdgm_qpinfo, sminfo.sdgm_admkinfo, sminfo.sdgm_note});
    // While a game is played there, the room shows the diagram after it.
    const IKQRoomDelivery* room = m_host.roomDelivery(rmid);
    // A room that is not found counts as not playing, so the second text is shown.
    const bool playing = room && room->gameRunning();
    m_host.showMessage(playing ? m_host.lang().MSG_SCMDGMAFGMOV : m_host.lang().MSG_SCMDGMBESDED);
}

void TKQDiagramSend::dSnd_HGpSmcDgm(qint32 todest, const TKQZerinSmcDgm& sminfo)
{
    if (!mayPost())
        return;
    m_session.sendPort()->do_SendTrs(KQTrs::TSAct_HAGPSmcDgm, {QString::number(todest), m_session.ownUserId(),
                                                               QString::number(sminfo.sdgm_chstype), sminfo.sdgm_qpinfo,
                                                               sminfo.sdgm_admkinfo, sminfo.sdgm_note});
}

qint32 TKQDiagramSend::ownGroupId() const
{
    // Without an own user the group id is 0.
    return m_session.ownUser() ? m_session.ownUser()->user_orgid : 0;
}
