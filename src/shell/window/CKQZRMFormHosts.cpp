// The main window as the host of its links: each link reaches the window through a small
// interface of its own, served here by forwarding to the window.
#include "shell/window/CKQZRMForm.h"

#include "roomkit/money/CDlgBetInfo.h"
#include "roomkit/money/CDlgToBet.h"
#include "shell/links/CKQBocRoomLink.h"
#include "shell/links/CKQCntGmRoomLink.h"
#include "shell/links/CKQContestLink.h"
#include "shell/links/CKQContestRoomLink.h"
#include "shell/links/CKQDbScrLink.h"
#include "shell/links/CKQGoRecordFolder.h"
#include "shell/links/CKQMailLink.h"

#include <QCoreApplication>
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQServListLink.h"
#include "shell/dialogs/CKQRoomBetDialogs.h"

namespace {

// The common host of the room links over the window; I is the link's own host interface.
template <class I>
class TKQZRMFormRoomLinkHost : public I
{
public:
    explicit TKQZRMFormRoomLinkHost(TZRMForm& form) : m_form(form) {}

    TKQGoFrameInterface* roomFrame(qint32 rmid) const override { return m_form.get_RoomFrame(rmid, nullptr); }
    void addRoomTab(TKQGoFrameInterface* frame, const QString& caption) override { m_form.add_RoomTab(frame, caption); }
    void closeRoom(qint32 rmid, bool tellServer) override { m_form.post_CloseRoom(rmid, tellServer); }
    TDlgToBet* toBetDialog(qint32 rmid) override { return KQRoomBetDialog<TDlgToBet>(m_form, rmid); }
    TDlgBetInfo* betInfoDialog(qint32 rmid) override { return KQRoomBetDialog<TDlgBetInfo>(m_form, rmid); }
    void showBetDialog(QWidget* dlg) override { KQShowRoomBetDialog(m_form, dlg); }
    TFrameHall* hall() const override { return m_form.hall(); }
    TKQGoRoomLink* goRooms() const override { return m_form.GoRooms(); }
    TKQChatSend* chatSend() const override { return m_form.ChatSend(); }
    IKQSendPort* roomPort() const override { return m_form.sendPort(); }
    TKQUserListRoute* userListRoute() const override { return m_form.UserListRoute(); }
    TKQGoGameFlow* gameFlow() const override { return m_form.GameFlow(); }
    TKQDbScrLink* dbScrLink() const override { return m_form.DbScrLink(); }
    const TKQGOLangDic& lang() const override { return m_form.LANG_DIC(); }
    const TKQWordShield* wordShield() const override { return m_form.WORDSHIELD_DIC(); }
    const TKQZRContestDftRuleObj* contestRules() const override { return m_form.CNTRULE_DIC(); }
    void updateCaption() override { m_form.update_FormCaption(); }
    void fullScreen() override { m_form.opt_FullScreen(); }
    bool isFullScreen() const override { return m_form.is_FullScreen(); }
    void showFlash(qint32 id) override { m_form.showDlg_Flash(id); }

protected:
    TZRMForm& m_form;
};

class TKQZRMFormContestRoomHost final : public TKQZRMFormRoomLinkHost<IKQContestRoomHost>
{
public:
    using TKQZRMFormRoomLinkHost::TKQZRMFormRoomLinkHost;

    TKQCChsContestLink* cchsContest() const override { return m_form.CChsContest(); }
    TKQIChsContestLink* ichsContest() const override { return m_form.IChsContest(); }
    TKQLocalRoomLink* localRooms() const override { return m_form.LocalRooms(); }
    TKQContestLink* contestLink() const override { return m_form.ContestLink(); }
    void applyGame(const QString& userid) override { m_form.dotrs_GMApply(userid); }
    void requestUserInfo(const QString& userid) override { m_form.dotrs_ReqUserInfo(userid, true); }
    void showSendMessage(const QString& userid) override { m_form.dotrs_ShowReqSdMsgDlg(userid); }
    void sendMoney(const QString& userid) override { m_form.dts_AppSndVRMny(userid); }
};

class TKQZRMFormBocRoomHost final : public TKQZRMFormRoomLinkHost<IKQBocRoomLinkHost>
{
public:
    using TKQZRMFormRoomLinkHost::TKQZRMFormRoomLinkHost;

    TKQRoomHost* roomHost() override { return &m_form; }
    TKQGoFrameInterface* nowOpenRoomFrame() const override { return m_form.get_NowOpenRoomFrame(); }
    void showMessage(const QString& text) override { m_form.Show_KQFMsgDlg(text); }
    TKQMoneyRoute* moneyRoute() const override { return m_form.MoneyRoute(); }
    void applyComeIn(qint32 rmid) override { m_form.dotrs_AppComInRoom(rmid); }
    QMenu* userPopup() const override { return m_form.PopMenu_User; }
    void setUserMenuTarget(qint32 roomid, const QString& userid) override
    {
        m_form.UsOpeMenu_rec.ROOM_ID = roomid;
        m_form.UsOpeMenu_rec.OPE_USERID = userid;
    }
    TDialogFaceImgs* facePicker() override { return m_form.DLG_IMGFACES(); }
};

class TKQZRMFormCntGmRoomHost final : public TKQZRMFormRoomLinkHost<IKQCntGmRoomLinkHost>
{
public:
    using TKQZRMFormRoomLinkHost::TKQZRMFormRoomLinkHost;

    QList<TKQGoFrameInterface*> allRoomFrames() const override { return m_form.get_AllRoomFrame(); }
    TKQGoFrameInterface* roomTab(qint32 rmid, int* tabidx) const override { return m_form.get_RoomFrame(rmid, tabidx); }
    TKQGmFullScrDlgMng& fullScreenWindows() override { return m_form.CtGmDlg_List(); }
    QString appTitlePrefix() const override { return m_form.get_AppTitlePreStr(); }
    TKQContestLink* contestLink() const override { return m_form.ContestLink(); }
    TKQContestRoomLink* contestRooms() const override { return m_form.ContestRooms(); }
    IKQMoneyDlgHost* moneyDlgHost() const override { return m_form.MoneyDlgHost(); }
    TKQGOSettingInfoDic* settings() const override { return m_form.SETTING_DIC(); }
    void showInCenter(QWidget* dlg) override { m_form.showDlg_InCenter(dlg); }
    QWidget* studyParent() override { return &m_form; }
    void applyCChsGame(const QString& userid) override { m_form.dotrs_CChsGMApply(userid); }
    void applyIChsGame(const QString& userid) override { m_form.dotrs_IChsGMApply(userid); }
};

class TKQZRMFormDbScrHost final : public IKQDbScrLinkHost
{
public:
    explicit TKQZRMFormDbScrHost(TZRMForm& form) : m_form(form) {}
    QWidget* areaFrame() const override { return m_form.get_AreaFrame(); }
    TKQContestRoomLink* contestRooms() const override { return m_form.ContestRooms(); }

private:
    TZRMForm& m_form;
};

class TKQZRMFormContestHost final : public IKQContestLinkHost
{
public:
    explicit TKQZRMFormContestHost(TZRMForm& form) : m_form(form) {}
    void sendTrs(KQTrs trsID, const QStringList& parameters) override
    {
        m_form.dispatcher().do_SendTrs(trsID, parameters);
    }
    void enterRoom(qint32 rmid) override { m_form.dotrs_AppComInRoom(rmid); }
    const TKQZRContestDftRuleObj* contestRules() const override { return m_form.CNTRULE_DIC(); }
    bool canOpenNewRoom() override { return m_form.can_OpenNewRoom(); }
    void showMessage(const QString& text, qint32 seconds) override { m_form.Show_KQFMsgDlg(text, seconds); }
    bool askYesNo(const QString& text, qint32 seconds) override
    {
        return m_form.Show_KQFMsgDlg_UsSure(text, seconds) == 1;
    }
    void showWait(bool show) override
    {
        if (show)
            m_form.do_SysWaitDlg_Show(m_form.LANG_DIC().CAP_WAITMSG_DATAREQ, true);
        else
            m_form.do_SysWaitDlg_Close(true);
    }
    QString errorText(qint32 errcode) const override { return m_form.get_ErrorResultString(errcode); }
    TFrameHall* hall() const override { return m_form.hall(); }
    QWidget* areaFrame() const override { return m_form.get_AreaFrame(); }
    TKQGnrlDbScrBean* dbScrBean() const override { return m_form.DbScrBean(); }
    TKQGroupLink* groupLink() const override { return m_form.GroupLink(); }
    TDlgSelfMny* selfMoneyDialog() const override { return m_form.selfMnyDlg(); }
    const TKQGoUserInfo* user() const override { return m_form.USER_INFO(); }
    TKQGoUserInfo* ownUserRecord() override { return m_form.ownUserRecord(); }
    QString ownUserId() const override { return m_form.get_OwnUserId(); }
    TKQGOSettingInfoDic* settings() const override { return m_form.SETTING_DIC(); }
    void sendUserSettings() override { m_form.dotrs_ReqUpdateUserSetInfo(); }
    QWidget* dialogParent() override { return m_form.isVisible() ? &m_form : nullptr; }
    void centre(QWidget* dlg) override { m_form.set_DlgInScreenCenter(dlg); }
    QImage listIcon(qint32 idx) const override { return m_form.IMGLIST_ICONS.icon(idx); }

private:
    TZRMForm& m_form;
};

class TKQZRMFormRecordFolderHost final : public IKQRecordFolderHost
{
public:
    explicit TKQZRMFormRecordFolderHost(TZRMForm& form) : m_form(form) {}
    QString goRecordsFolder() override { return m_form.get_QiPuRtPath_Go(); }
    QString cchsRecordsFolder() override { return m_form.get_QiPuRtPath_CChs(); }
    QString ichsRecordsFolder() override { return m_form.get_QiPuRtPath_IChs(); }
    QWidget* dialogParent() override { return &m_form; }

private:
    TZRMForm& m_form;
};

class TKQZRMFormServListHost final : public IKQServListLinkHost
{
public:
    explicit TKQZRMFormServListHost(TZRMForm& form) : m_form(form) {}
    TKQRoomHost* roomHost() override { return &m_form; }
    QWidget* dialogParent() override { return &m_form; }
    TKQGoFrameInterface* roomFrame(qint32 rmid) const override { return m_form.get_RoomFrame(rmid, nullptr); }
    QList<TKQGoFrameInterface*> allRoomFrames() const override { return m_form.get_AllRoomFrame(); }
    const TKQGOLangDic& lang() const override { return m_form.LANG_DIC(); }
    void showMessage(const QString& text) override { m_form.Show_KQFMsgDlg(text); }
    void showInCenter(QWidget* dlg) override { m_form.showDlg_InCenter(dlg); }
    TKQLocalRoomLink* localRooms() const override { return m_form.LocalRooms(); }

private:
    TZRMForm& m_form;
};

class TKQZRMFormMailHost final : public IKQMailLinkHost
{
public:
    explicit TKQZRMFormMailHost(TZRMForm& form) : m_form(form) {}
    const TKQGOLangDic& lang() const override { return m_form.LANG_DIC(); }
    TFrameHall* hall() const override { return m_form.hall(); }
    TKQGOSettingInfoDic* settings() const override { return m_form.SETTING_DIC(); }
    QWidget* registeredDialog(qint32 id) const override { return m_form.ZRMDlg_Mnger.get_Dlg(id); }
    QWidget* showRegisteredDialog(qint32 id, const std::function<QWidget*()>& create) override
    {
        return m_form.showRegisteredDlg(id, create);
    }
    void freeRegisteredDialogLater(qint32 id) override
    {
        QCoreApplication::postEvent(&m_form, new TKQMainFormMsg(TKQMainFormMsg::FreeRegDlg, -1, 0, id));
    }
    void setMailButtonEnabled(bool enabled) override { m_form.setRgtBtn_MailEnb(enabled); }
    void highlightMailButton() override { m_form.setRgtBtn_Ope_Mail(false); }
    void startMailAttention() override { m_form.setFsAtn_NewMail(true); }
    void openMailbox() override { m_form.doRBtn_Mail(); }

private:
    TZRMForm& m_form;
};

} // namespace

IKQRecordFolderHost& TZRMForm::recordFolderHost()
{
    makeLinkHosts();
    return *m_recordFolderHost;
}

void TZRMForm::makeLinkHosts()
{
    // Made once: the links of every later session keep them.
    if (m_contestRoomHost)
        return;
    m_contestRoomHost = std::make_unique<TKQZRMFormContestRoomHost>(*this);
    m_dbScrHost = std::make_unique<TKQZRMFormDbScrHost>(*this);
    m_contestHost = std::make_unique<TKQZRMFormContestHost>(*this);
    m_mailHost = std::make_unique<TKQZRMFormMailHost>(*this);
    m_servListHost = std::make_unique<TKQZRMFormServListHost>(*this);
    m_recordFolderHost = std::make_unique<TKQZRMFormRecordFolderHost>(*this);
    m_bocRoomHost = std::make_unique<TKQZRMFormBocRoomHost>(*this);
    m_cntGmRoomHost = std::make_unique<TKQZRMFormCntGmRoomHost>(*this);
}
