// The main window as the host of its links: each link reaches the window through a small
// interface of its own, served here by forwarding to the window.
#include "shell/window/CKQZRMForm.h"

#include "ccroom/records/CDlgCChsQPStudy.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "roomkit/money/CDlgBetInfo.h"
#include "roomkit/money/CDlgToBet.h"
#include "shell/links/CKQBocRoomLink.h"
#include "shell/links/CKQCntGmRoomLink.h"
#include "shell/links/CKQChessBocLink.h"
#include "shell/links/CKQChessColumnLink.h"
#include "shell/links/CKQContestRoomLink.h"
#include "shell/links/CKQLocalRoomLink.h"
#include "shell/links/CKQDbScrLink.h"
#include "shell/links/CKQGoRecordFolder.h"
#include "shell/links/CKQMailLink.h"
#include "shell/links/CKQMoneyRoute.h"

#include <QCoreApplication>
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

// The chess broadcast link's host: the users' column of the chess rooms, the rooms' tabs,
// the study dialogs and the record files of both chess games.
class TKQZRMFormChessBocHost final : public IKQChessBocLinkHost
{
public:
    explicit TKQZRMFormChessBocHost(TZRMForm& form) : m_form(form), m_column(form) {}

    const TKQGOLangDic& columnLang() const override { return m_column.columnLang(); }
    const TKQGoUserInfo& columnOwnUser() const override { return m_column.columnOwnUser(); }
    const TKQGoUserInfo* columnHallUser(const QString& usid) const override { return m_column.columnHallUser(usid); }
    bool columnIsBanned(const QString& text) const override { return m_column.columnIsBanned(text); }
    QString columnCivilityTip() const override { return m_column.columnCivilityTip(); }
    void do_SendTrs(KQTrs trs, const QStringList& texts) override { m_column.do_SendTrs(trs, texts); }
    void dotrs_SendChatTxtMsg(qint32 rmid, const QString& text) override { m_column.dotrs_SendChatTxtMsg(rmid, text); }
    bool pick_ChatFace(QWidget* at, QString& facecode) override { return m_column.pick_ChatFace(at, facecode); }
    void columnPrePhrases(qint32 rmid, const QPoint& at) override { m_column.columnPrePhrases(rmid, at); }
    void columnUserMenu(qint32 rmid, const QString& usid, const QPoint& at) override
    {
        m_column.columnUserMenu(rmid, usid, at);
    }
    void columnEnterRoom(qint32 rmid) override { m_column.columnEnterRoom(rmid); }
    void columnShowDiagram(qint32 rmid, const QString& dgmid) override { m_column.columnShowDiagram(rmid, dgmid); }
    bool columnCanChatAll() const override { return m_column.columnCanChatAll(); }
    QStringList columnRoomTips() const override { return m_column.columnRoomTips(); }

    TKQGoResourceMIX* bocResources() const override { return m_form.RES_MIX(); }
    bool bocRepeatsCommentator() const override { return m_form.CNTRULE_DIC() && m_form.CNTRULE_DIC()->pmt_boc_sstdy; }
    void bocMessage(const QString& text) override { m_form.Show_KQFMsgDlg(text); }
    void bocCloseRoom(qint32 rmid) override { m_form.post_CloseRoom(rmid, false); }
    void bocUpdateCaption() override { m_form.update_FormCaption(); }
    void bocStudyRecord(qint32 chesstype, const QString& record, qint32 rmid, int jumpto, bool cansend) override
    {
        if (chesstype == TKQGoFrameInterface::ChessInternational)
            showStudy(KQICStudyDialog(&m_form), record, rmid, jumpto, cansend);
        else
            showStudy(KQCCStudyDialog(&m_form), record, rmid, jumpto, cansend);
    }
    void bocStudyDiagram(const TKQZerinSmcDgm& dgm, qint32 rmid, bool cansend) override
    {
        if (dgm.sdgm_chstype == TKQGoFrameInterface::ChessInternational)
            showDiagram(KQICStudyDialog(&m_form), dgm, rmid, cansend);
        else
            showDiagram(KQCCStudyDialog(&m_form), dgm, rmid, cansend);
    }
    void bocCallManager(qint32 rmid, qint32 reason) override { m_form.BocRooms()->dotrs_USCallNTMNG(rmid, reason); }
    void bocFullScreen() override { m_form.opt_FullScreen(); }
    void bocToBet(qint32 rmid, qint32 chesstype, qint32 whatmy, const QString& fstname, const QString& sctname) override
    {
        // An open dialog is only brought to the front.
        TDlgToBet* dlg = KQRoomBetDialog<TDlgToBet>(m_form, rmid);
        if (!dlg->isVisible())
            dlg->ini_BetInfo(rmid, chesstype, whatmy, fstname, sctname);
        KQShowRoomBetDialog(m_form, dlg);
    }
    void bocBetInfo(qint32 rmid, qint32 chesstype, qint32 whatmy, const QString& fstname, const QString& sctname,
                    const QString& allbet, const QString& fstbet, const QString& selffst,
                    const QString& selfsct) override
    {
        TDlgBetInfo* dlg = KQRoomBetDialog<TDlgBetInfo>(m_form, rmid);
        dlg->ini_BetInfo(rmid, chesstype, whatmy, fstname, sctname, allbet, fstbet, selffst, selfsct);
        KQShowRoomBetDialog(m_form, dlg);
    }
    void bocAskBetInfo(qint32 rmid) override { m_form.MoneyRoute()->dts_ZRMny_AppRmidBtClrInfo(rmid); }
    void bocRevoke(qint32 vrrmid, qint32 rmid) override
    {
        m_form.sendPort()->do_SendTrs(KQTrs::TSAct_MngRevkBCRM, {QString::number(vrrmid), QString::number(rmid)});
    }
    void bocSaveRecord(qint32 chesstype, const QString& record, const QString& pgn) override
    {
        if (chesstype == TKQGoFrameInterface::ChessInternational) {
            // The user picks PGN or the program's own form; the PGN text is the room's.
            TKQICQiPu rec;
            if (rec.loadFromString(record) != TKQICQiPu::LOAD_OK)
                return;
            rec.pgn_filecont = pgn;
            rec.saveToFile_AllFmt();
            return;
        }
        TKQCCQiPu rec(&m_form);
        if (rec.loadFromString(record) == TKQCCQiPu::LOAD_OK)
            rec.saveToFileByNODate();
    }
    TKQGoFrameInterface* bocRoomFrame(qint32 rmid) const override { return m_form.get_RoomFrame(rmid, nullptr); }
    bool bocIsFriend(const QString& usid) const override { return m_form.BocRooms()->hall_IsFriend(usid); }
    bool bocIsBlocked(const QString& usid) const override { return m_form.BocRooms()->hall_IsBlocked(usid); }
    void bocUserMenu(const TKQBocUserMenu& menu, const QPoint& at) override
    {
        m_form.BocRooms()->popup_UserMenu(menu, at);
    }
    void bocAddRoomTab(TKQGoFrameInterface* room, const QString& caption) override
    {
        // The tab picture of the room's game (1 Chinese chess, 2 chess).
        m_form.LocalRooms()->add_ActiveRoomTab(room, caption, room->get_ChessType());
    }

private:
    template <class Dlg>
    void showStudy(Dlg* dlg, const QString& record, qint32 rmid, int jumpto, bool cansend)
    {
        dlg->ini_QUInfo(record, jumpto < 0);
        dlg->set_RoomNum(rmid);
        dlg->set_CanSdDgm(cansend);
        m_form.showDlg_InCenter(dlg);
    }
    template <class Dlg>
    void showDiagram(Dlg* dlg, const TKQZerinSmcDgm& dgm, qint32 rmid, bool cansend)
    {
        dlg->ini_QUInfo(&dgm);
        dlg->set_RoomNum(rmid);
        dlg->set_CanSdDgm(cansend);
        m_form.showDlg_InCenter(dlg);
    }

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
    m_chessBocHost = std::make_unique<TKQZRMFormChessBocHost>(*this);
}
