// Friends and blocked lists, room owners' and managers' actions, manager calls and the
// bans reported against the user.
#include "KQGnrlStandIns.h"
#include "beans/CKQTrsSendPort.h"
#include "core/CKQGoUserInfo.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQUserListRoute.h"

#include <gtest/gtest.h>

using namespace kqstandin;

namespace {
// Holds just the entries the expected texts below are built from. For example, Room and the
// owner's text come out joined as "Room:11>the owner put you out".
const char* kLang = R"([CAPTION]
CAP_SYSTIPSHEAD=Tips
[USER]
USER_HALLRMCD=Room
[MSG]
MSG_TICKOFFRM_SHOW=the owner put you out
MSG_MNGTICKOFFRM_SHOW=a manager put you out
MSG_RMOWNERTICKOFFRM_SHOW= was put out
MSG_RMOWNEFORBIDMSG_SHOW= may not chat
MSG_RMOWNEPERMITMSG_SHOW= may chat again
)";

const TKQGOLangDic& testLang()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for each host that hands it out.
    static const TKQGOLangDic lang{TKQIniFile::fromText(QString::fromUtf8(kLang))};
    return lang;
}

// A Go room with owner control and a system pane.
class TOwnedRoom : public TRoom, public IKQRoomOwnerCtrl, public IKQRoomSysInfo
{
public:
    using TRoom::TRoom;
    void exit_Room() override { log.add(me() + "exit_Room()"); }
    // The flag is logged as a number, so the expected entries read set_CanChat(0) and
    // set_CanChat(1).
    void set_CanChat(bool canchat) override { log.add(me() + QString("set_CanChat(%1)").arg(canchat)); }
    void add_SysInfo(const QString& webmsg) override { log.add(me() + "add_SysInfo(" + webmsg + ")"); }
};

// Writes to the same log as the rooms and the hall, so one list shows the order of calls across
// all of them.
struct TUiHost : IKQUserListHost
{
    explicit TUiHost(TCallLog& l) : log(l) {}
    // Refers to the log inside the route host, which must outlive this object.
    TCallLog& log;
    TKQGoUserInfo self;
    // The page value selects the target of a manager call: -1 is the hall, -2 the contest area,
    // and a room's number stands for its open tab.
    qint32 page = -1;
    const TKQGOLangDic& LANG_DIC() const override { return testLang(); }
    const TKQGoUserInfo* USER_INFO() const override { return &self; }
    qint32 get_NowPageRmNum() const override { return page; }
    void Show_KQFMsgDlg(const QString& text) override { log.add("main.msg(" + text + ")"); }
    void set_StudyDlgsCanSdDgm(bool cansend) override { log.add(QString("studies.canSend(%1)").arg(cansend)); }
    void set_StudyDlgCanSdDgm_ByRoom(qint32 rmid, bool cansend) override
    {
        log.add(QString("study(%1).canSend(%2)").arg(rmid).arg(cansend));
    }
};

struct TPort : TKQTrsSendPort
{
    QStringList sent;
    void do_SendTrs(KQTrs id, const QStringList& p) override
    {
        // Flattens a request to "id:first|second". An empty last parameter shows as a trailing
        // bar.
        sent.append(QString::number(qint32(id)) + ":" + p.join('|'));
    }
};

// Members are built in the order they are declared: ui needs route.log, and lists needs the three
// objects above it. Moving lists up would hand it objects that are not built yet.
struct TFixture
{
    THost route;
    TUiHost ui{route.log};
    TPort port;
    TKQUserListRoute lists{route, ui, port};
    TFixture()
    {
        route.rooms.clear();
        route.rooms.push_back(std::make_unique<TOwnedRoom>(11, route.log));
        route.rooms.push_back(std::make_unique<TOwnedRoom>(12, route.log, KQRoomKind::TeacherLesson));
        route.rooms.push_back(
            std::make_unique<TOwnedRoom>(13, route.log, KQRoomKind::Play, TKQGoFrameInterface::ChessChinese));
        route.active = nullptr;
        route.enterBans.clear();
        route.chatBans.clear();
        ui.self.user_id = "me01";
    }
};
} // namespace

TEST(UserListRouting, ListRequestsGoByListType)
{
    TFixture f;
    // The list type picks the request number: type 3 adds with 1801 and deletes with 1803, type 2
    // uses 1802 and 1804.
    f.lists.dotrs_ReqAddUserToSAct(3, "a");
    f.lists.dotrs_ReqAddUserToSAct(2, "b");
    f.lists.dotrs_ReqDelUserToSAct(3, "a");
    f.lists.dotrs_ReqDelUserToSAct(2, "b");
    EXPECT_EQ(f.port.sent, (QStringList{"1801:a", "1802:b", "1803:a", "1804:b"}));
    TKQGoUserInfo friendInfo;
    friendInfo.user_id = "a";
    // Answers go the other way: they change the hall's lists and send nothing, so the port still
    // holds just the four requests.
    f.lists.dotrs_RspAddUserToSAct(3, friendInfo);
    f.lists.dotrs_RspDelUserToSAct(2, "b");
    EXPECT_EQ(f.route.log.calls, (QStringList{"hall.user_Add(3,a,1)", "hall.user_Delete(2,b)"}));
}

TEST(UserListRouting, OwnerActionsSendAndNoticeTheKnownUserWithHisNameEscaped)
{
    TFixture f;
    auto bad = std::make_unique<TKQGoUserInfo>();
    bad->user_id = "u5";
    bad->user_nickname = "<b>Bad</b>";
    // The hall now owns the user. The notices find him there by id to get his nickname.
    f.route.hallObj.online.emplace("u5", std::move(bad));

    f.lists.dotrs_UserReqTickOffRm(11, "u5");
    f.lists.dotrs_UserReqForbidMsg(12, "u5");
    f.lists.dotrs_UserReqPermitMsg(13, "u5"); // a Chinese-chess room shows its notice too
    f.lists.dotrs_UserReqTickOffRm(11, "unknown");
    // The request for the unknown user goes out as well. He is not among the online users, so
    // there are four requests but three notices.
    EXPECT_EQ(f.port.sent, (QStringList{"1651:11|u5", "1652:12|u5", "1653:13|u5", "1651:11|unknown"}));
    // An ASSERT, because the entries are indexed below.
    ASSERT_EQ(f.route.log.calls.size(), 3);
    EXPECT_TRUE(f.route.log.calls[0].startsWith("room11.notice(")) << f.route.log.calls[0].toStdString();
    // The nickname is chosen by another user and ends up in a notice that takes markup, so its
    // angle brackets must arrive as entities and be shown as text.
    EXPECT_TRUE(f.route.log.calls[0].contains("&lt;b&gt;Bad&lt;/b&gt;")) << f.route.log.calls[0].toStdString();
    EXPECT_TRUE(f.route.log.calls[0].contains("was put out"));
    EXPECT_FALSE(f.route.log.calls[0].contains("<b>Bad"));
    EXPECT_TRUE(f.route.log.calls[1].startsWith("room12.notice(")) << f.route.log.calls[1].toStdString();
    EXPECT_TRUE(f.route.log.calls[1].contains("may not chat"));
    EXPECT_TRUE(f.route.log.calls[2].startsWith("room13.notice(")) << f.route.log.calls[2].toStdString();
}

TEST(UserListRouting, ManagerRequestsAndCalls)
{
    TFixture f;
    f.lists.dotrs_UserReqTickOffRmByMng(11, "u5"); // not a manager: nothing
    f.lists.SBtn_CallManagerClick();               // hall tab: nothing
    f.ui.page = -2;
    f.lists.SBtn_CallManagerClick(); // contest area: nothing
    // With a room's tab in front, the button calls for that room with reason 1. The direct call
    // below names its own room and reason, and CallImpolite goes out as 2.
    f.ui.page = 12;
    f.lists.SBtn_CallManagerClick();
    f.lists.dotrs_USCallNTMNG(11, TKQUserListRoute::CallImpolite);
    // These two open the hall's manager dialogs for the user and send nothing themselves.
    f.lists.dotrs_UserReqForbidMsgPtFormByMng("u5");
    f.lists.dotrs_UserReqTickOffPtFormByMng("u6");
    EXPECT_EQ(f.port.sent, (QStringList{"2204:12|me01|1|", "2204:11|me01|2|"}));
    EXPECT_EQ(f.route.log.calls, (QStringList{"hall.dShowMngDlg_FbtMsg(u5)", "hall.dShowMngDlg_TickOff(u6)"}));
}

TEST(UserListRouting, BansAgainstTheUser)
{
    TFixture f;
    // The flag tells who did it: true picks the owner's text, false the manager's. Room 11 is open
    // and is left before the message appears; room 40 has nothing to leave.
    f.lists.dotrs_UserRecTickOffRm(11, true);
    f.lists.dotrs_UserRecTickOffRm(40, false); // not open: still banned
    f.lists.dotrs_UserRecTickOffRm(40, false); // added once
    // The repeated report for room 40 shows its message again but does not add a second ban.
    EXPECT_EQ(f.route.enterBans, (QList<qint32>{11, 40}));

    // The list of chat bans decides whether a report has an effect: forbidding acts just when the
    // room is not yet listed, permitting just when it is. Each change reaches the room first and
    // then its study dialogs.
    f.lists.dotrs_UserRecForbidMsg(12, true);
    f.lists.dotrs_UserRecForbidMsg(12, true); // second forbid: nothing
    f.lists.dotrs_UserRecPermitMsg(13);       // never forbidden: nothing
    f.lists.dotrs_UserRecPermitMsg(12);
    f.lists.dotrs_UserRecPermitMsg(12); // already lifted: nothing
    EXPECT_TRUE(f.route.chatBans.isEmpty());
    // Comparing the whole log checks the order and also that the repeated reports left no entry.
    EXPECT_EQ(f.route.log.calls,
              (QStringList{"room11.exit_Room()", "main.msg(Room:11>the owner put you out)",
                           "main.msg(Room:40>a manager put you out)", "main.msg(Room:40>a manager put you out)",
                           "room12.set_CanChat(0)", "study(12).canSend(0)", "room12.set_CanChat(1)",
                           "study(12).canSend(1)"}));
}

TEST(UserListRouting, AManagerMayPutAUserOutOfARoom)
{
    TFixture f;
    f.ui.self.user_typestr = "0000100000";
    // Confirms that this type string really makes a manager, so a failure below points to the
    // routing and not to the setup.
    ASSERT_TRUE(f.ui.self.ustype_IsNormMng());
    f.lists.dotrs_UserReqTickOffRmByMng(11, "u5");
    // The same call sent nothing for an ordinary user; the manager's right is what lets it out.
    EXPECT_EQ(f.port.sent, (QStringList{"2200:11|u5"}));
}
