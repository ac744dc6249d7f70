#include "shell/links/CKQDiagramSend.h"

#include "ccroom/play/CKQFrameCCHSPlayRoom.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQZerinSmcDgm.h"
#include "resources/CKQGOLangDic.h"
#include "shell/window/CKQZRMForm.h"

bool TKQDiagramSend::mayPost()
{
    if (m_form.IS_CanChatAll)
        return true;
    m_form.ChatSend()->dotrs_UserBeForbitMsgAll(false, true);
    return false;
}

void TKQDiagramSend::dts_SdSmcDgm(qint32 rmid, const TKQZerinSmcDgm& sminfo)
{
    if (!mayPost() || m_form.is_InForbitChatRm(rmid))
        return;
    m_form.dispatcher().do_SendTrs(
        KQTrs::TKQGONTAct_SmcDgm,
        {QString::number(rmid), sminfo.sdgm_usid, sminfo.sdgm_qpinfo, sminfo.sdgm_admkinfo, sminfo.sdgm_note});
    TKQGoFrameInterface* room = m_form.get_RoomFrame(rmid, nullptr);
    const TFrameCCHSPlayRoom* cc = KQCCPlayRoom(room);
    const bool playing = room && (cc ? cc->is_InGaming() : m_form.GoRooms()->bean()->is_RoomInGming(room));
    m_form.Show_KQFMsgDlg(playing ? m_form.LANG_DIC().MSG_SCMDGMAFGMOV : m_form.LANG_DIC().MSG_SCMDGMBESDED);
}

void TKQDiagramSend::dSnd_HGpSmcDgm(qint32 todest, const TKQZerinSmcDgm& sminfo)
{
    if (!mayPost())
        return;
    m_form.dispatcher().do_SendTrs(KQTrs::TSAct_HAGPSmcDgm, {QString::number(todest), m_form.get_OwnUserId(),
                                                             QString::number(sminfo.sdgm_chstype), sminfo.sdgm_qpinfo,
                                                             sminfo.sdgm_admkinfo, sminfo.sdgm_note});
}

qint32 TKQDiagramSend::ownGroupId() const
{
    return m_form.USER_INFO() ? m_form.USER_INFO()->user_orgid : 0;
}
