/*
 * Keeps the one pointer through which the play rooms reach their host, and a do-nothing host for
 * the time when none is installed. The getter gives the pointer as it stands, null included, and
 * does not fall back to the do-nothing host; a caller that wants that one asks for it by its own
 * function.
 */
#include "roomkit/CKQGoPlayRoomCtrl.h"

#include <QString>

namespace {
// Not owned: whoever installs a host keeps it alive and sets the pointer back to null before the
// host goes. The pointer has no lock or atomic access of its own.
IKQGoPlayRoomHost* g_playHost = nullptr;

// Stands in only while no main window is installed (before it installs itself, and while
// its rooms are freed after it uninstalled itself): sends nothing, knows nobody, shows
// nothing. No user action reaches it.
class TKQGoPlayRoomNoHost final : public IKQGoPlayRoomHost
{
public:
    void do_SendTrs(qint32, const QStringList&) override {}
    // Null here means that the user is unknown, so callers have to test the result before they use
    // it.
    const TKQGoUserInfo* get_UserInfo_InAll(const QString&) const override { return nullptr; }
    const TKQGoUserInfo* own_UserInfo() const override { return nullptr; }
    bool user_IsInPS(const QString&) const override { return false; }
    bool user_IsInFD(const QString&) const override { return false; }
    void set_GmRsting(bool) override {}
    qint32 get_GoPassLimit() const override { return 3; }
    bool is_CanChatAll() const override { return false; }
    // The only yes-or-no answer here that is true: it restricts, as the false of is_CanChatAll
    // does.
    bool is_InForbitChatRm(qint32) const override { return true; }
    void dotrs_SendChatTxtMsg(qint32, const QString&) override {}
    bool is_InWordShield(const QString&) const override { return false; }
    QString get_SysTipsWordCivility() const override { return {}; }
    // The result goes into HTML, so the text is escaped even here; a "<" in it then shows as a
    // character and does not start a tag.
    QString get_NmMngSysWebMsg(const QString& text) const override { return text.toHtmlEscaped(); }
    void update_FormCaption() override {}
    void showDlg_Flash(qint32) override {}
    bool is_FullScreen() const override { return false; }
    void opt_FullScreen() override {}
    void dotrs_GMApply(const QString&) override {}
    void dotrs_ReqUserInfo(const QString&) override {}
    void dotrs_ShowReqSdMsgDlg(const QString&) override {}
    void dotrs_UserReqTickOffRm(qint32, const QString&) override {}
    void dotrs_UserReqForbidMsg(qint32, const QString&) override {}
    void dotrs_UserReqPermitMsg(qint32, const QString&) override {}
    void dotrs_USCallNTMNG(qint32, qint32) override {}
    void dotrs_NTMngJdgGMLoss(qint32, qint32) override {}
    void do_ReceiveUsCmd(const QString&, const QString&) override {}
    QString get_GMApplyWebStr_Go(const QString&) const override { return {}; }
    void dotrs_ReqAddUserToSAct(qint32, const QString&) override {}
    void dts_AppSndVRMny(const QString&) override {}
    void dotrs_UserReqForbidMsgPtFormByMng(const QString&) override {}
    void dotrs_UserReqTickOffRmByMng(qint32, const QString&) override {}
    void dotrs_UserReqTickOffPtFormByMng(const QString&) override {}
    bool pick_ChatFace(QWidget*, QString&) override { return false; }
    void popup_PreChatMsg(qint32, const QPoint&) override {}
    void dts_ZRMny_AppRmidBtClrInfo(qint32) override {}
    void toShowStudyDlg_Go(const QString&, qint32, bool, qint32) override {}
    QDialog* get_StudyDlg() const override { return nullptr; }
    QStringList get_SysOpeTipInfo_RmOpe() const override { return {}; }
    void play_Wave(const QByteArray&) override {}
};
} // namespace

IKQGoPlayRoomHost* KQGoPlayRoomHost()
{
    return g_playHost;
}

void KQSetGoPlayRoomHost(IKQGoPlayRoomHost* host)
{
    g_playHost = host;
}

IKQGoPlayRoomHost& KQGoPlayRoomNoHost()
{
    // Made on the first call and kept until the program ends, so the reference stays valid for
    // rooms that are freed late. It has no state, so all callers can share it.
    static TKQGoPlayRoomNoHost none;
    return none;
}
