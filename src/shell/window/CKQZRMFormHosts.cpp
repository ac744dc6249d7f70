// The main window as the host of its links: each link reaches the window through a small
// interface of its own, served here by forwarding to the window.
#include "shell/window/CKQZRMForm.h"

#include "roomkit/lesson/CKQChessLessonRoom.h"
#include "roomkit/money/CDlgBetInfo.h"
#include "roomkit/money/CDlgToBet.h"
#include "beans/CKQTrsSendPort.h"
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "ccroom/records/CDlgCChsSvQPList.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "icroom/records/CDlgIChsSvQPList.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQBocRoomLink.h"
#include "shell/links/CKQCChsRecordLink.h"
#include "shell/links/CKQChessColumnLink.h"
#include "shell/links/CKQChessLessonLink.h"
#include "shell/links/CKQChessRecPlayerLink.h"
#include "shell/links/CKQGuarded.h"
#include "shell/links/CKQIChsRecordLink.h"
#include "shell/links/CKQVoiceRelay.h"
#include "shell/links/CKQCntGmRoomLink.h"
#include "shell/links/CKQContestRoomLink.h"
#include "shell/links/CKQDbScrLink.h"
#include "shell/links/CKQGoRecordFolder.h"
#include "shell/links/CKQMailLink.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMenu>
#include <QTabWidget>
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

// What the chess lessons' host reaches per game: the game's shared record list, its study
// dialog and its record file type.
struct TKQChineseChessLessonGame
{
    using QiPu = TKQCCQiPu;
    static auto* records(const TZRMForm& form) { return form.CChsRecords(); }
    static TDlgCChsQPStudy* studyDialog(QWidget* parent) { return KQCCStudyDialog(parent); }
};

struct TKQChessLessonGame
{
    using QiPu = TKQICQiPu;
    static auto* records(const TZRMForm& form) { return form.IChsRecords(); }
    static TDlgIChsQPStudy* studyDialog(QWidget* parent) { return KQICStudyDialog(parent); }
};

// Runs step with the game of chesstype (chess, else Chinese chess).
template <class Step>
void KQForLessonGame(qint32 chesstype, Step&& step)
{
    if (chesstype == TKQGoFrameInterface::ChessInternational)
        step(TKQChessLessonGame{});
    else
        step(TKQChineseChessLessonGame{});
}

class TKQZRMFormChessLessonHost final : public IKQChessLessonLinkHost
{
public:
    explicit TKQZRMFormChessLessonHost(TZRMForm& form) : m_form(form), m_column(form)
    {
        // A diagram link in a lesson room's chat opens that room's diagram.
        m_column.onDiagram = [this](qint32 rmid, const QString& dgmid) {
            if (auto* r = dynamic_cast<TKQChessLessonRoom*>(m_form.get_RoomFrame(rmid, nullptr)))
                r->open_Diagram(dgmid);
        };
    }

    const TKQGOLangDic& lang() const override { return m_form.LANG_DIC(); }
    TKQGoResourceMIX* resources() const override { return m_form.RES_MIX(); }
    IKQChessColumnHost& columnHost() override { return m_column; }
    const TKQGoUserInfo* ownUser() const override { return m_form.USER_INFO(); }
    const TKQGoUserInfo* hallUser(const QString& usid) const override
    {
        return m_form.hall() ? m_form.hall()->get_UserInfo_InAll(usid) : nullptr;
    }
    TKQGoFrameInterface* roomFrame(qint32 rmid) const override { return m_form.get_RoomFrame(rmid, nullptr); }
    QList<TKQGoFrameInterface*> allRoomFrames() const override { return m_form.get_AllRoomFrame(); }
    void openRoomTab(TKQGoFrameInterface* room, const QString& caption) override
    {
        m_form.add_RoomTab(room, caption);
        QTabWidget* pages = m_form.PageControl_Main();
        pages->setCurrentIndex(pages->count() - 1);
        m_form.update_FormCaption();
    }
    void closeRoom(qint32 rmid) override { m_form.post_CloseRoom(rmid, true); }
    void updateCaption() override { m_form.update_FormCaption(); }
    void fullScreen(bool offOnly) override
    {
        if (!offOnly || m_form.is_FullScreen())
            m_form.opt_FullScreen();
    }
    IKQChessRecordingHost* recordingHost() const override { return m_form.ChessPlayers(); }
    QString openRecordFile(qint32 chesstype) override
    {
        const bool ic = chesstype == TKQGoFrameInterface::ChessInternational;
        const QString filter = m_form.LANG_DIC().MSG_SGFFILE + (ic ? "(*.igd *.pgn)" : "(*.ccf)");
        return QFileDialog::getOpenFileName(&m_form, QString(),
                                            ic ? m_form.get_QiPuRtPath_IChs() : m_form.get_QiPuRtPath_CChs(), filter);
    }
    // The record chosen there comes back through the review link's answers to the room.
    void showServerRecords(qint32 chesstype, qint32 rmid) override
    {
        KQForLessonGame(chesstype, [&]<class Game>(Game) {
            auto* list = Game::records(m_form)->review().sharedList();
            list->set_RoomID(rmid);
            if (list->isVisible())
                list->raise();
            else
                m_form.showDlg_InCenter(list);
        });
    }
    void showStudyDialog(qint32 chesstype, qint32 rmid, const QString& record, bool candgm) override
    {
        KQForLessonGame(chesstype, [&]<class Game>(Game) {
            auto* dlg = Game::studyDialog(&m_form);
            dlg->ini_QUInfo(record, true);
            dlg->set_RoomNum(rmid);
            dlg->set_CanSdDgm(candgm);
            m_form.showDlg_InCenter(dlg);
        });
    }
    void saveRecord(qint32 chesstype, const QString& record) override
    {
        KQForLessonGame(chesstype, [&]<class Game>(Game) {
            typename Game::QiPu qp;
            if (qp.loadFromString(record) >= 0)
                qp.saveToFileByNODate();
        });
    }
    bool ask(const QString& text, qint32 seconds) override { return m_form.Show_KQFMsgDlg_UsSure(text, seconds) == 1; }
    void sendTrs(KQTrs trs, const QStringList& values) override
    {
        if (IKQSendPort* port = m_form.sendPort())
            port->do_SendTrs(trs, values);
    }
    void sendVoice(qint32 rmid, const QByteArray& frames) override
    {
        if (TKQVoiceRelay* relay = m_form.VoiceRelay())
            relay->doNt_Snd_SclRmSdSound(rmid, frames);
    }
    void udpHello() override
    {
        m_form.to_SendUdpMsg(m_form.udpServer(), m_form.Sv_UdpPort, m_form.get_OwnUserId().toUtf8());
    }
    TKQLessonVoiceKit voiceKit() const override
    {
        TKQLessonVoiceKit kit;
        if (const TKQZRContestDftRuleObj* rules = m_form.CNTRULE_DIC())
            kit.rule = TKQSoundRule::fromRules(*rules);
        if (TKQGoResourceMIX* res = m_form.RES_MIX()) {
            kit.encoder = res->ilbc_encoder;
            kit.decoder = res->ilbc_decoder;
        }
        return kit;
    }
    qint32 volume(qint32 kind) const override
    {
        return kind == 1 ? m_form.SoundVolumes.sdvol_mic : m_form.SoundVolumes.sdvol_wave;
    }
    void volumePopup(qint32 kind, QWidget* at, TACMWaveOut* device) override
    {
        m_form.doSDlg_SdVolCtrl(at, device, kind == 1);
    }
    void userMenu(qint32 rmid, const QString& usid, bool givemic, const QPoint& at,
                  const std::function<void()>& give) override
    {
        m_form.UsOpeMenu_rec.ROOM_ID = rmid;
        m_form.UsOpeMenu_rec.OPE_USERID = usid;
        // The lesson user menu: giving the microphone, then the main window's user menu.
        auto* menu = new QMenu(&m_form);
        menu->setObjectName(QStringLiteral("PMnu_SclUser"));
        QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
        QObject::connect(menu, &QMenu::aboutToHide, &m_form, [this] { m_form.restore_UserMenuItems(); });
        QAction* mic = menu->addAction(m_form.LANG_DIC().SCM_SEPUS);
        mic->setObjectName(QStringLiteral("Mnu_Scl_SelPw"));
        mic->setEnabled(givemic);
        QObject::connect(mic, &QAction::triggered, menu, [give] { KQGuarded("giving the microphone", give); });
        if (m_form.PopMenu_User) {
            m_form.PopMenu_UserPopup();
            menu->addSeparator();
            menu->addActions(m_form.PopMenu_User->actions());
        }
        menu->popup(at);
    }

private:
    TZRMForm& m_form;
    TKQChessColumnLink m_column;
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
    m_mailHost = std::make_unique<TKQZRMFormMailHost>(*this);
    m_servListHost = std::make_unique<TKQZRMFormServListHost>(*this);
    m_recordFolderHost = std::make_unique<TKQZRMFormRecordFolderHost>(*this);
    m_bocRoomHost = std::make_unique<TKQZRMFormBocRoomHost>(*this);
    m_cntGmRoomHost = std::make_unique<TKQZRMFormCntGmRoomHost>(*this);
    m_chessLessonHost = std::make_unique<TKQZRMFormChessLessonHost>(*this);
}
