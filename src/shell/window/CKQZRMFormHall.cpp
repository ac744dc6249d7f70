// The main window's side of the hall: the hall's host, and the chat and list
// messages the main window receives for it.
#include "shell/links/CKQCChsRecordLink.h"
#include "shell/links/CKQIChsRecordLink.h"
#include "shell/window/CKQZRMForm.h"

#include "area/CKQZRAreaLayout.h"
#include "shell/links/CKQCsmLink.h"
#include "shell/links/CKQCsmStagedLink.h"
#include "shell/links/CKQContestLink.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQGoUserInfo.h"

#include "shell/links/CKQChatRoute.h"
#include "shell/links/CKQGuarded.h"

#include "lobby/CDialogRecShortMsg.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQLangUrlDic.h"
#include "resources/CKQWordShield.h"
#include "area/CFmZRArea.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "shell/links/CKQHallFrameLink.h"
#include "shell/links/CKQLessonLink.h"
#include "shell/links/CKQLocalRoomLink.h"
#include "shell/rules/CKQLoginJump.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QUrl>
#include <QTreeWidget>

namespace {
class TKQShellHallHost : public IKQHallHost
{
public:
    explicit TKQShellHallHost(TZRMForm& form) : m_form(form) {}
    const TKQGoUserInfo* hallOwnUser() const override { return m_form.USER_INFO(); }
    void hallUpdateOwnUser(const TKQGoUserInfo& user) override { m_form.update_OwnUserInfo(user); }
    bool hallSendTrs(KQTrs trs, const QStringList& params) override
    {
        if (TKQLessonLink* lessons = m_form.LessonLink(); lessons && !lessons->hall_Allows(trs, params))
            return false;
        return m_form.dispatcher().do_SendTrs(trs, params) == TKQSendResult::Sent;
    }
    bool hallChatForbidden() const override { return !m_form.session().IS_CanChatAll; }
    qint32 hallChatBanSeconds() const override { return m_form.session().fbtmsg_dwct; }
    // Requests of the three games go through the main window's checks.
    bool hallApplyGame(qint32 chesstype, const QString& usid) override
    {
        if (chesstype == 1) {
            m_form.dotrs_CChsGMApply(usid);
            return true;
        }
        if (chesstype == 2) {
            m_form.dotrs_IChsGMApply(usid);
            return true;
        }
        if (chesstype != 0)
            return false;
        m_form.dotrs_GMApply(usid);
        return true;
    }
    // A new room needs a free room tab (the user is told when there is none).
    bool hallCreateRoom(KQTrs trs, const QStringList& params) override
    {
        if (!m_form.can_OpenNewRoom())
            return true;
        if (trs != KQTrs::TKQGONTAct_SCLCRTRoom || m_form.can_CrtLessonRoom())
            m_form.dispatcher().do_SendTrs(trs, params);
        return true;
    }
    bool hallEnterRoom(qint32 roomnum) override
    {
        m_form.dotrs_AppComInRoom(roomnum);
        return true;
    }
    qint32 hallAutoAppSetting() const override
    {
        return m_form.SETTING_DIC() ? m_form.SETTING_DIC()->INFO_SYS_AUTOAPPGM : 1;
    }
    bool hallWordFiltered(const QString& text) const override
    {
        const TKQWordShield* words = m_form.WORDSHIELD_DIC();
        return words && words->Is_InWordShield(text);
    }
    QStringList hallServiceUrls() const override
    {
        return m_form.LGURL_DIC() ? KQLoginJump::serviceUrls(*m_form.LGURL_DIC()) : QStringList();
    }
    QString hallNetBocUrl(qint32 chesstype) const override
    {
        const TKQLangUrlDic* urls = m_form.LGURL_DIC();
        if (!urls)
            return {};
        return chesstype == 1 ? urls->NTURL_NTBCCC : chesstype == 2 ? urls->NTURL_NTBCIC : urls->NTURL_NTBCGO;
    }
    QString hallWebPaneUrl() const override { return m_form.LGURL_DIC() ? m_form.LGURL_DIC()->NTURL_WBBOC : QString(); }
    void hallLogAndJump(const QString& url) override { m_form.doNet_LogAndJump(url); }
    void hallShowSelfMoney() override { m_form.toShowDlg_SelfMny(); }
    void hallSendMoney(const QString& usid) override { m_form.dts_AppSndVRMny(usid); }
    void hallShowShortMsg(const QString& usid) override { m_form.dotrs_ShowReqSdMsgDlg(usid); }
    void hallShowUserSearch() override { m_form.toShow_SUserDlg(); }
    QWidget* hallRegisteredDialog(qint32 id) const override { return m_form.ZRMDlg_Mnger.get_Dlg(id); }
    void hallRegisterDialog(qint32 id, QWidget* dlg) override { m_form.ZRMDlg_Mnger.add_Dlg(id, dlg, true); }
    void hallReqUserRecords(qint32 chesstype, const QString& usid, const QString& usnick) override
    {
        if (chesstype == 0)
            m_form.ServLists()->dotrs_ReqUserSGFListSingle(usid, usnick, 0);
        else if (chesstype == 1)
            m_form.CChsRecords()->ask_UserRecords(usid, usnick);
        else
            m_form.IChsRecords()->ask_UserRecords(usid, usnick);
    }
    void hallShowManagerTools(qint32 op, const QString& usid) override
    {
        IKQHallFrame* hall = m_form.hallLink();
        if (op == 1 && hall)
            hall->dShowMngDlg_FbtMsg(usid);
        else if (op == 2 && hall)
            hall->dShowMngDlg_TickOff(usid);
        else if (auto* link = dynamic_cast<TKQHallFrameLink*>(hall))
            link->doShow_MngFncDlg();
    }
    bool hallIsActivePage() const override { return m_form.PageControl_Main()->currentIndex() == 0; }
    QImage hallListIcon(int idx) const override { return m_form.IMGLIST_ICONS.icon(idx); }
    // The shared study dialog on the diagram's position (the hall's own diagrams may be
    // posted on).
    void hallShowDiagram(const TKQZerinSmcDgm& dgm) override
    {
        if (TKQLocalRoomLink* local = m_form.LocalRooms())
            local->toShowSharedDiagram(dgm, -1);
    }
    IKQChatFacePicker* hallFacePicker() override { return m_form.DLG_IMGFACES(); }
    void hallPopupPreChat(qint32 rmid, const QPoint& at) override
    {
        if (TKQBocRoomLink* boc = m_form.BocRooms())
            boc->popup_PreChatMenu(rmid, at);
    }
    // The room-tab limit of the main window (ready marks, automatic requests, new rooms).
    bool hallCanOpenNewRoom() override { return m_form.can_OpenNewRoom(); }
    void hallCreateCsmContest(qint32 type) override
    {
        // No wizard of any type opens while the user runs as many contests as allowed.
        const TKQGoUserInfo* me = m_form.USER_INFO();
        if (TKQContestLink* contests = m_form.ContestLink(); contests && me) {
            const qint32 maxct = m_form.CNTRULE_DIC() ? m_form.CNTRULE_DIC()->pmt_csmct_maxct
                                                      : TKQZRContestDftRuleObj(QString()).pmt_csmct_maxct;
            QString why;
            if (!contests->model().ZRCnt_Mng.cntlistmng.is_SelfCanCrtMoreCt({me->user_id, me->user_nickname}, maxct,
                                                                            why)) {
                m_form.Show_KQFMsgDlg(why);
                return;
            }
        }
        TKQCsmLink* csm = m_form.CsmLink();
        TKQCsmStagedLink* staged = m_form.CsmStagedLink();
        if (type >= 14 && type <= 16 && staged)
            staged->openWizard(type);
        else if (!csm || !csm->creation().open(type))
            TKQNotAvailable::tell("hallCreateCsmContest");
    }
    void hallManageCsmContests() override
    {
        if (TKQCsmLink* csm = m_form.CsmLink())
            csm->openConsole();
        else
            TKQNotAvailable::tell("hallManageCsmContests");
    }
    // The hall's score-contest buttons are the contest area's twins.
    void hallRgsOrCnlPsCnt(qint32 chesstype) override
    {
        if (auto* area = qobject_cast<TFmZRArea*>(m_form.get_AreaFrame()))
            area->do_RgsOrCnlPsCnt(chesstype);
    }
    void hallShowCsmContest(const QString& cntid) override
    {
        if (auto* area = qobject_cast<TFmZRArea*>(m_form.get_AreaFrame()))
            area->doLstVw_ReqCsmClrInfo(cntid);
    }
    void hallCsmListActivated(int row) override
    {
        // The area's own list answers, as a double-click there does.
        QWidget* area = m_form.get_AreaFrame();
        auto* list =
            area ? area->findChild<QTreeWidget*>(QLatin1String(TKQZRAreaLayout::listName(TKQZRAreaLayout::shCsm)))
                 : nullptr;
        if (QTreeWidgetItem* item = list ? list->topLevelItem(row) : nullptr)
            emit list->itemDoubleClicked(item, 0);
    }
    QStringList hallOwnStagedNotices() const override
    {
        return m_form.ContestLink() ? m_form.ContestLink()->ownStagedNotices() : QStringList();
    }
    void hallRgsOrCnlDBScrCnt(qint32 chesstype) override
    {
        if (auto* area = qobject_cast<TFmZRArea*>(m_form.get_AreaFrame()))
            area->do_RgsOrCnlDBScrCnt(chesstype);
    }

private:
    TZRMForm& m_form;
};
} // namespace

TDialogFaceImgs* TZRMForm::DLG_IMGFACES()
{
    if (!m_dlgImgFaces)
        m_dlgImgFaces = new TDialogFaceImgs(RES_MIX(), this);
    return m_dlgImgFaces;
}

TFrameHall* TZRMForm::newHall()
{
    if (!m_hallHost)
        m_hallHost = std::make_unique<TKQShellHallHost>(*this);
    auto* hall = new TFrameHall(*m_hallHost, TabSheet_Hall);
    return hall;
}

template <class M>
void TZRMForm::showChat(qint32 roomid, const QString& userid, const M& msg)
{
    // The hall's chat pane takes its own lines; the group and every room, of whatever kind
    // and game, take theirs through the chat route. Blocked users' lines show nowhere.
    if (roomid != -1)
        KQGuarded("a chat line", [&] { m_chat->dotrs_ShowChatMsg(roomid, userid, msg); });
    else if (frame_hall && !frame_hall->user_IsInPS(userid))
        frame_hall->show_HallChat(userid, msg);
}

void TZRMForm::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg)
{
    showChat(roomid, userid, msg);
}

void TZRMForm::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, qint32 msgid)
{
    showChat(roomid, userid, msgid);
}

void TZRMForm::dotrs_RspAddUserToSAct(qint32 usertype, const TKQGoUserInfo& usinfo)
{
    if (frame_hall)
        frame_hall->user_Add(usertype, &usinfo, true);
}

void TZRMForm::dotrs_RspDelUserToSAct(qint32 usertype, const QString& usid)
{
    if (frame_hall)
        frame_hall->user_Delete(usertype, usid);
}

void TZRMForm::dotrs_UserRecSendShortMsg(const QString& usid, const QString& shdmsg)
{
    if (!frame_hall)
        return;
    // A blocked sender is told that the message was refused, and gets no window; nor does
    // anybody while short messages are off.
    if (frame_hall->user_IsInPS(usid)) {
        do_SendUsCmd(usid, QStringLiteral("ps_02"));
        return;
    }
    if (!SETTING_DIC_ || !SETTING_DIC_->INFO_USER_IsDrtMsg)
        return;
    const TKQGoUserInfo* sender = frame_hall->get_UserInfo_InAll(usid);
    // A window of its own per message, kept with the other message dialogs (they hide and
    // show with the program) and freed through the window's message when it closes.
    auto* dlg = new TDialogRecShortMsg(*m_hallHost, frame_hall, WORDSHIELD_DIC_.get());
    const qint32 id = MsgDlg_List.add_Dlg(dlg);
    connect(dlg, &QDialog::finished, this, [this, id] {
        QCoreApplication::postEvent(this, new TKQMainFormMsg(TKQMainFormMsg::FreeMsgDlg, -1, 0, id));
    });
    // On top of a full-screen contest game, else an ordinary window.
    dlg->setWindowFlag(Qt::WindowStaysOnTopHint, m_ctGmDlgs.get_DlgCount() > 0);
    dlg->set_UsInfo(usid, sender ? sender->user_nickname : QString(), sender != nullptr, shdmsg);
    showDlg_InCenter(dlg);
}

QWidget* TZRMForm::hallUserCard() const
{
    return frame_hall ? frame_hall->userInfoDialog() : nullptr;
}
