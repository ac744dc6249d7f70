// The main window's side of the Chinese-chess game flow: the hall, the tabs and the
// dialogs the flow asks for, the bean's way to the dispatcher, and the play rooms.
#include "shell/window/CKQZRMForm.h"

#include "beans/CKQCChsTrsBean.h"
#include "ccroom/play/CKQFrameCCHSPlayRoom.h"
#include "core/CKQGoUtils.h"
#include "lobby/CDialogInvate.h"
#include "lobby/CDlgChsGmConsult.h"
#include "lobby/CDlgGmTpSel.h"
#include "beans/CKQGnrlDbScrBean.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/host/CKQHallFrameInterface.h"
#include "shell/links/CKQCChsGameFlow.h"
#include "shell/rules/CKQGameFlowRules.h"
#include "shell/links/CKQGoGameFlow.h"
#include "shell/links/CKQGoRoomLink.h"

#include <QTabWidget>

class TKQZRMFormCChsHost : public IKQCChsGameFlowHost, public TKQTrsSendPort
{
public:
    explicit TKQZRMFormCChsHost(TZRMForm& form) : m_form(form) {}

    // ---- TKQTrsSendPort: the dispatcher as it is when a request goes ----
    void do_SendTrs(KQTrs trsID, const QStringList& parmeters) override
    {
        m_form.dispatcher().do_SendTrs(trsID, parmeters);
    }

    // ---- IKQCChsGameFlowHost ----
    const TKQGOLangDic& lang() const override { return m_form.LANG_DIC(); }
    const TKQGoUserInfo* ownUser() const override { return m_form.USER_INFO(); }
    const TKQGoUserInfo* hallUser(const QString& usid) const override
    {
        return m_form.hall() ? m_form.hall()->get_UserInfo_InAll(usid) : nullptr;
    }
    bool hallIsBlocked(const QString& usid) const override { return m_form.hall() && m_form.hall()->user_IsInPS(usid); }
    void hallInfo(const QString& html) override
    {
        if (IKQHallFrame* hall = m_form.hallLink())
            hall->add_HallInfo(html, false);
    }
    void hallAutoAppContinue() override
    {
        if (m_form.hall())
            m_form.hall()->auto_AppGmContinue();
    }
    void hallAutoAppStop() override
    {
        if (m_form.hall())
            m_form.hall()->auto_AppGmStop();
    }
    void hallWithdrawReady() override
    {
        if (m_form.hall())
            m_form.hall()->dts_NmGmRdyOrCnl(1, false, true);
    }
    // The contest area's double-score queue, when the area's frame keeps one.
    void areaCancelDoubleScore() override
    {
        if (IKQZRAreaDbScr* area = dynamic_cast<IKQZRAreaDbScr*>(m_form.get_AreaFrame()))
            area->do_CnlDBScrCnt_CC();
    }
    bool areaCanDoubleScore() const override
    {
        const IKQZRAreaDbScr* area = dynamic_cast<const IKQZRAreaDbScr*>(m_form.get_AreaFrame());
        return area && area->doCan_AppDbScrGm(1);
    }
    void askGameType(const TKQGoUserInfo& other, std::function<void(int)> done) override
    {
        auto* dlg = new TDlgGmTpSel(&m_form);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->set_Info(other.user_nickname, other.usScore_CC);
        // Read however the dialog closes: the choice stands, by the button or the countdown.
        QObject::connect(dlg, &QDialog::finished, dlg, [dlg, done](int) { done(dlg->gm_sel); });
        openCentred(dlg);
    }
    bool gameInvitesOn() const override { return !m_form.SETTING_DIC() || m_form.SETTING_DIC()->INFO_USER_CCHSInvate; }
    bool windowVisible() const override { return m_form.mainWindowVisible(); }
    void showMessage(const QString& text) override { m_form.Show_KQFMsgDlg(text); }
    void sendUserCommand(const QString& usid, const QString& command) override { m_form.do_SendUsCmd(usid, command); }
    void showUserCommand(const QString& usid, const QString& command) override
    {
        m_form.do_ReceiveUsCmd(usid, command);
    }
    int randomBit() const override { return TKQGoUtils::get_BoolRandomInt(); }
    bool busy() const override
    {
        const TKQGoGameFlow* f = m_form.GameFlow();
        return f && (f->USIs_GmApping || f->USIs_GmRsting || f->UsIs_GmPlying);
    }
    void setApping(bool on) override { m_form.GameFlow()->USIs_GmApping = on; }
    void setRsting(bool on) override { m_form.GameFlow()->USIs_GmRsting = on; }
    bool canOpenNewRoom() override { return m_form.can_OpenNewRoom(); }
    bool canOpenToAccept() const override { return m_form.GameFlow()->can_OpenNewRoom_BeAcceptIvt(); }
    TFrameCCHSPlayRoom* playRoom(qint32 roomid) const override
    {
        TFrameCCHSPlayRoom* room = KQCCPlayRoom(m_form.get_RoomFrame(roomid, nullptr));
        return room && (room->get_RoomType() == KQRoomKind::Play || room->get_RoomType() == KQRoomKind::LookOn)
                   ? room
                   : nullptr;
    }
    TFrameCCHSPlayRoom* openPlayRoom(qint32 roomid) override
    {
        auto* room = new TFrameCCHSPlayRoom(nullptr, roomid);
        const TKQGOLangDic& l = m_form.LANG_DIC();
        m_form.add_RoomTab(room, QString::number(roomid) + l.USPOS_ROOMHD + l.USPOS_RMGM);
        return room;
    }
    void activateRoom(qint32 roomid) override
    {
        if (TKQGoFrameInterface* f = m_form.get_RoomFrame(roomid, nullptr))
            m_form.GoRooms()->activate_RoomTab(f);
    }
    void leaveRoom(qint32 roomid) override
    {
        m_form.dispatcher().do_SendTrs(KQTrs::TKQGONTAct_RMEXITRM, {QString::number(roomid)});
    }
    void askInvitation(const QString& usid, const QString& text, std::function<void(int)> done) override
    {
        const TKQGoResourceMIX* res = m_form.RES_MIX();
        auto* dlg = res ? new TDialogInvate(&m_form, res->Invate_Go, res->Invate_CChs, res->Invate_IChs)
                        : new TDialogInvate(&m_form);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->setWindowFlag(Qt::WindowStaysOnTopHint);
        dlg->set_InvateType(2);
        dlg->set_UserInfo(usid, text);
        m_form.set_SmDlgsOnTop(false);
        QPointer<TZRMForm> form(&m_form);
        QObject::connect(dlg, &QDialog::finished, dlg, [form, done](int r) {
            if (form)
                form->set_SmDlgsOnTop(true);
            done(r == QDialog::Accepted ? 1 : r == QDialog::Rejected ? 2 : 3);
        });
        openCentred(dlg);
    }
    void askConsult(const ConsultAsk& ask, std::function<void(int, const TKQCChsGameRuleInfo&)> done) override
    {
        auto* dlg = new TDlgCCGmConsult(&m_form);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->set_FirstShow(ask.firstShow);
        dlg->GmType_FstShow = ask.gameType;
        if (ask.hasRule)
            dlg->set_RuleInfo(&ask.rule);
        dlg->set_UserNick(ask.first, ask.second);
        QObject::connect(dlg, &QDialog::finished, dlg, [dlg, done](int r) {
            const int result = r == QDialog::Accepted         ? KQCChsFlow::Agree
                               : r == TDlgChsGmConsult::Retry ? KQCChsFlow::Change
                                                              : KQCChsFlow::Refuse;
            dlg->readControls();
            done(result, dlg->ruleInfo());
        });
        openCentred(dlg);
    }
    void askYesNo(const QString& caption, const QString& text, std::function<void(bool)> done) override
    {
        done(m_form.Show_KQFMsgDlg_UsSure(caption + QStringLiteral("\n") + text, 30) == 1);
    }

private:
    void openCentred(QDialog* dlg)
    {
        dlg->adjustSize();
        m_form.set_DlgInScreenCenter(dlg);
        dlg->open();
    }

    TZRMForm& m_form;
};

void TZRMForm::makeCChsFlow()
{
    auto host = std::make_unique<TKQZRMFormCChsHost>(*this);
    m_cchsBean = std::make_unique<TKQCChsTrsBean>(*host);
    KQSetCChsTrsBean(m_cchsBean.get());
    m_cchsFlow = std::make_unique<TKQCChsGameFlow>(*host, *m_cchsBean);
    m_cchsFlow->contestStep = [this](qint32 rmid, const QString& usid, qint32 left, const QPoint& s, const QPoint& d) {
        if (m_ccContest)
            m_ccContest->recStep(rmid, usid, left, s, d);
    };
    m_cchsHost = std::move(host);
}

void TZRMForm::dotrs_CChsGMApply(const QString& userid)
{
    m_cchsFlow->dotrs_CChsGMApply(userid);
}
