/*
 * Turns server notices into calls on the host, which supplies the users and texts and carries out
 * the effects. The only state is the host reference, so the host must outlive this object. The
 * manager call and the judgement pass through ownIsManager first, while the chat ban and the
 * removal apply to whoever is logged in.
 */
#include "shell/rules/CKQServNotices.h"

#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

bool TKQServNotices::ownIsManager() const
{
    const TKQGoUserInfo* self = m_host.ownUser();
    return self && self->ustype_CanMnyZRCntRm();
}

QString TKQServNotices::managerCallText(const TKQGOLangDic& lang, qint32 rmid, const QString& usid,
                                        const TKQGoUserInfo* hallUser, qint32 reason)
{
    QString text = lang.USER_HALLRMCD + QStringLiteral("=") + QString::number(rmid) + QStringLiteral("  ；");
    if (hallUser)
        text += hallUser->user_nickname + QStringLiteral("（") + lang.CAP_USERID + QStringLiteral("：") + usid +
                QStringLiteral("），");
    text += lang.MENU_CALLPTMNG + QStringLiteral("。");
    // Any other reason adds nothing, and the text ends after the call itself.
    if (reason == CallRogueGame)
        text += lang.MENU_CMNG_GMROGUE;
    else if (reason == CallImpolite)
        text += lang.MENU_CMNG_RMIMPOLITE;
    return text;
}

void TKQServNotices::dotrs_NtMngBeCalled(qint32 rmid, const QString& usid, qint32 reason)
{
    if (!ownIsManager())
        return;
    const TKQGOLangDic& l = m_host.lang();
    // The answer comes after this method has returned, so the callback holds the host's pointer
    // and the room number rather than this object or a local reference.
    IKQServNoticeHost* host = &m_host;
    m_host.askManager(managerCallText(l, rmid, usid, m_host.hallUser(usid), reason), l.MENU_CMINROOM,
                      CallQuestionSeconds, [host, rmid](bool ok) {
                          if (ok)
                              host->enterRoom(rmid);
                      });
}

void TKQServNotices::dts_RecIsFbtMsgAll(qint32 pmttm, bool isfbt, bool ismngope)
{
    if (!isfbt) {
        m_host.setChatAll(true, false);
        return;
    }
    // A ban without a positive duration is ignored and leaves the chat as it was. A ban of 60
    // seconds counts down from 65.
    if (pmttm <= 0)
        return;
    // A few seconds more than the server's, so that the ban never ends early here.
    m_host.startChatBanCountdown(pmttm + 5);
    m_host.setChatAll(false, ismngope);
}

void TKQServNotices::dts_RecIsTickOffPtFm(qint32 pmttm, bool istick)
{
    if (!istick || pmttm <= 0)
        return;
    // The message has to come first, since the log-out below ends the program.
    m_host.showMessage(
        QString(m_host.lang().MSG_TICKOFF_SHOW).replace(QStringLiteral("%1%"), TKQGoUtils::get_TimeShowStr(pmttm)));
    m_host.logOutAndQuit();
}

void TKQServNotices::dotrs_NTMngJdgGMLoss(qint32 rmid, qint32 result)
{
    if (ownIsManager())
        m_host.do_SendTrs(KQTrs::TKQGONTAct_NTMNGJDGGMLOSS, {QString::number(rmid), QString::number(result)});
}
