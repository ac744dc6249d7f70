// The main window's server notices, managers' requests, server-side settings, the
// user-information request and the end of login.
#include "shell/window/CKQZRMForm.h"

#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQWebPane.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQUsHdRgs.h"
#include "area/CFmZRArea.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "shell/links/CKQCChsGameFlow.h"
#include "shell/links/CKQGuarded.h"
#include "icroom/play/CKQFrameICHSPlayRoom.h"
#include "shell/links/CKQIChsGameFlow.h"
#include "shell/rules/CKQUserSettings.h"

#include <QPointer>
#include <QTimer>
#include <utility>

namespace {
// The notices' side of the main window.
class TKQZRMFormNoticeHost : public IKQServNoticeHost
{
public:
    TKQZRMFormNoticeHost(TZRMForm& form, std::function<int(int, const QString&)> askUser)
        : m_form(form)
        , m_askUser(std::move(askUser))
    {}

    const TKQGOLangDic& lang() const override { return m_form.LANG_DIC(); }
    const TKQGoUserInfo* ownUser() const override { return m_form.USER_INFO(); }
    const TKQGoUserInfo* hallUser(const QString& usid) const override
    {
        return m_form.hall() ? m_form.hall()->get_UserInfo_InAll(usid) : nullptr;
    }
    void do_SendTrs(KQTrs trs, const QStringList& texts) override { m_form.dispatcher().do_SendTrs(trs, texts); }
    void showMessage(const QString& text) override { m_form.Show_KQFMsgDlg(text); }
    void askManager(const QString& text, const QString& okCaption, int seconds, std::function<void(bool)> done) override
    {
        emit m_form.messageShown(text);
        if (m_askUser) {
            done(m_askUser(1, text) == 1);
            return;
        }
        // Window-modal, answering later: reading from the connection goes on meanwhile.
        auto* dlg = new TDialogSysInfoQuery(&m_form);
        dlg->setObjectName(QStringLiteral("Dlg_MngCalled"));
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->set_ShowInfo(text);
        dlg->set_ShowTime(seconds);
        dlg->set_OkBtnCaption(okCaption);
        QObject::connect(dlg, &QDialog::finished, dlg, [done](int r) { done(r == 1); });
        m_form.set_DlgInScreenCenter(dlg);
        dlg->open();
    }
    void enterRoom(qint32 rmid) override { m_form.dotrs_AppComInRoom(rmid); }
    void startChatBanCountdown(qint32 seconds) override
    {
        m_form.session().fbtmsg_dwct = seconds;
        m_form.session().Tm_ChkPmtMsg->start();
    }
    void setChatAll(bool canchat, bool shownotice) override
    {
        m_form.ChatSend()->dotrs_UserBeForbitMsgAll(canchat, shownotice);
    }
    void logOutAndQuit() override
    {
        // The notice that says why is read first.
        QPointer<TZRMForm> form(&m_form);
        m_form.afterNotices([form] {
            if (!form)
                return;
            form->can_CloseAndLogOut(true);
            form->to_TerminateApp();
        });
    }

private:
    TZRMForm& m_form;
    std::function<int(int, const QString&)> m_askUser;
};
} // namespace

TKQServNotices* TZRMForm::ServNotices()
{
    if (!m_notices) {
        m_noticeHost = std::make_unique<TKQZRMFormNoticeHost>(*this, m_setup.askUser);
        m_notices = std::make_unique<TKQServNotices>(*m_noticeHost);
    }
    return m_notices.get();
}

void TZRMForm::dts_RecIsTickOffPtFm(qint32 pmttm, bool istick)
{
    ServNotices()->dts_RecIsTickOffPtFm(pmttm, istick);
}

void TZRMForm::dts_RecIsFbtMsgAll(qint32 pmttm, bool isfbt, bool ismngope)
{
    ServNotices()->dts_RecIsFbtMsgAll(pmttm, isfbt, ismngope);
}

void TZRMForm::dotrs_NtMngBeCalled(qint32 rmid, const QString& usid, qint32 callrst)
{
    KQGuarded("manager call", [&] { ServNotices()->dotrs_NtMngBeCalled(rmid, usid, callrst); });
}

void TZRMForm::dotrs_NTMngJdgGMLoss(qint32 rmid, qint32 result)
{
    ServNotices()->dotrs_NTMngJdgGMLoss(rmid, result);
}

void TZRMForm::net_GMRMNtMngResult(qint32 rmid, qint32 resid)
{
    // A referee's verdict on a chess game goes to the chess flow; the Go bean leaves
    // rooms of other games alone.
    if (qobject_cast<TFrameICHSPlayRoom*>(get_RoomFrame(rmid, nullptr))) {
        m_ichsFlow->dts_IChsGMRMNtMngResult(rmid, resid);
        return;
    }
    if (CChsFlow() && CChsFlow()->dts_CChsGMRMNtMngResult(rmid, resid))
        return;
    m_goRooms->bean()->dotrs_GoGMRMNtMngResult(rmid, resid);
}

void TZRMForm::dotrs_UserRecTickOffRm(qint32 rmid, bool isrmowner)
{
    m_lists->dotrs_UserRecTickOffRm(rmid, isrmowner);
}

void TZRMForm::dotrs_UserRecForbidMsg(qint32 rmid, bool isrmowner)
{
    m_lists->dotrs_UserRecForbidMsg(rmid, isrmowner);
}

void TZRMForm::dotrs_UserRecPermitMsg(qint32 rmid)
{
    m_lists->dotrs_UserRecPermitMsg(rmid);
}

void TZRMForm::dotrs_RspUserSetInfo(const USER_SETTING& ust_info)
{
    if (SETTING_DIC_)
        KQUserSettings::apply(ust_info, *SETTING_DIC_, m_session->USER_INFO_.get());
}

void TZRMForm::dotrs_ReqUpdateUserSetInfo(const USER_SETTING& ustinfo)
{
    m_session->m_dispatcher->do_SendTrs(KQTrs::TKQGONTAct_UPDTUSELFSETINFO, KQUserSettings::recordTexts(ustinfo));
}

void TZRMForm::dotrs_ReqUpdateUserSetInfo()
{
    if (SETTING_DIC_)
        dotrs_ReqUpdateUserSetInfo(KQUserSettings::fromSettings(*SETTING_DIC_));
}

void TZRMForm::dotrs_ReqUserInfo(const QString& usid, qint32 opemark, bool isusid)
{
    m_session->m_dispatcher->do_SendTrs(KQTrs::TKQGONTAct_USERCLNINFO,
                                        KQUserSettings::userInfoRequest(usid, opemark, isusid));
}

void TZRMForm::dotrs_RecInfoOver(bool isclosedlg)
{
    if (!isclosedlg)
        return showHallWhenListed();
    if (!frame_hall)
        return recInfoOver(isclosedlg);
    // The users' order first, over turns of its own when the list is long (a big hall's
    // is long to sort), before the hall shows them; what the server sends meanwhile
    // waits for it.
    m_session->NetTrans_Util->setHeld(true);
    frame_hall->doUsListSort_InTurns([this] {
        m_session->NetTrans_Util->setHeld(false);
        recInfoOver(true);
    });
}

void TZRMForm::showHallWhenListed()
{
    if (!is_AtLoginPanel())
        return;
    const TKQNetMsgQueue* queue = m_session->NetTrans_Util.get();
    if (!queue || !(queue->messageWaiting() || queue->isHeld())) {
        m_hallListed = false;
        return recInfoOver(false);
    }
    TKQWebPane::holdPages(true);
    if (std::exchange(m_hallListed, true))
        return;
    // looked at again after the queue's next turn
    QTimer::singleShot(0, this, [this] {
        if (std::exchange(m_hallListed, false))
            showHallWhenListed();
    });
}

void TZRMForm::recInfoOver(bool isclosedlg)
{
    if (is_AtLoginPanel()) {
        m_session->Timer_NMNetDisct->stop();
        // A hall shown before its login data is complete fills its lists before its web
        // panes start the web engine.
        TKQWebPane::holdPages(!isclosedlg || std::exchange(m_hallListed, false));
        Show_Hall();
        Hall_Lock();
    }
    if (!isclosedlg)
        return;
    KQGuarded("closing the wait dialog", [this] { do_SysWaitDlg_Close(false); });
    const TKQGoUserInfo* own = m_session->USER_INFO_.get();
    // A manager registers for no contest: the area's registration panel goes.
    if (auto* area = qobject_cast<TFmZRArea*>(frame_area))
        area->ini_SelfShow(own && (own->ustype_IsNormMng() || own->ustype_IsZRCntMng()));
    if (frame_hall)
        frame_hall->update_AllCntRoomMsg();
    Hall_UnLock();
    TKQWebPane::letPagesGoAfterPainting();
    // The online-time reward and the reward room's countdown start with the session.
    m_session->Self_FullTmCt = 0;
    m_session->Tm_FulTmRwd->setInterval(CNTRULE_DIC_->pmt_ftmrwd);
    m_session->Tm_FulTmRwd->start();
    m_prizeRooms->restart_RwdCountdown();
    if (!m_session->Is_BeRecHdId)
        KQGuarded("machine identifier", [this] { m_session->hdRgs().HdRgs_ToSugsApId_AftLogin(); });
    update_FormCaption();
}
