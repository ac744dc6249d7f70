// Sending chat: the requests, the rooms where the user may not chat, and the global ban.
#include "KQGnrlStandIns.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQChatSend.h"

#include <gtest/gtest.h>

using namespace kqstandin;

namespace {
const TKQGOLangDic& testLang()
{
    static const TKQGOLangDic lang{TKQIniFile::fromText(QStringLiteral("[MNGS]\nMSG_FBTMSG_SHOW=banned for %1%\n"))};
    return lang;
}

struct TUi : IKQUserListHost
{
    explicit TUi(TCallLog& l) : log(l) { self.user_id = "me01"; }
    TCallLog& log;
    TKQGoUserInfo self;
    const TKQGOLangDic& LANG_DIC() const override { return testLang(); }
    const TKQGoUserInfo* USER_INFO() const override { return &self; }
    qint32 get_NowPageRmNum() const override { return -1; }
    void Show_KQFMsgDlg(const QString& text) override { log.add("main.msg(" + text + ")"); }
    // What the study dialogs were told, in order.
    void set_StudyDlgsCanSdDgm(bool cansend) override { studies.append(cansend); }
    void set_StudyDlgCanSdDgm_ByRoom(qint32, bool) override {}
    QList<bool> studies;
};

struct TPort : TKQTrsSendPort
{
    QStringList sent;
    void do_SendTrs(KQTrs id, const QStringList& p) override
    {
        sent.append(QString::number(qint32(id)) + ":" + p.join('|'));
    }
};
// The chat sender over stand-ins, the user free to chat or not, a ban of dwct seconds left.
struct TChat
{
    TChat(bool canChat, qint32 seconds) : canChatAll(canChat), dwct(seconds) {}
    THost route;
    TUi ui{route.log};
    TPort port;
    bool canChatAll;
    qint32 dwct;
    TKQChatSend chat{route, ui, port, canChatAll, dwct};
};
} // namespace

TEST(ChatSend, RequestsBansAndTheBanNotice)
{
    TChat t(true, 3700);
    THost& route = t.route;
    route.chatBans = {12};
    TPort& port = t.port;
    bool& canChatAll = t.canChatAll;
    TKQChatSend& chat = t.chat;

    chat.dotrs_SendChatTxtMsg(11, "hello");
    chat.dotrs_SendChatTxtMsg(12, "muted room"); // nothing, nothing shown
    chat.RMNUM_CHATMSG = -1;
    chat.dotrs_SendPreChatMsg(20005);
    chat.dotrs_UserReqSendShortMsg("u2", "hi there");
    EXPECT_EQ(port.sent, (QStringList{"1402:11|me01|hello", "1401:-1|me01|20005", "1650:u2|hi there"}));
    EXPECT_TRUE(route.log.calls.isEmpty());

    chat.dotrs_UserBeForbitMsgAll(false, false); // banned, quietly
    EXPECT_FALSE(canChatAll);
    chat.dotrs_SendChatTxtMsg(11, "again"); // repeats the notice
    chat.dotrs_SendPreChatMsg(20005);
    EXPECT_EQ(port.sent.size(), 3);
    const QString notice = "main.msg(banned for " + TKQGoUtils::get_TimeShowStr(3700) + ")";
    EXPECT_EQ(route.log.calls, (QStringList{notice, notice}));

    chat.dotrs_UserBeForbitMsgAll(true, true); // lifted, nothing shown
    EXPECT_TRUE(canChatAll);
    EXPECT_EQ(route.log.calls.size(), 2);
    chat.dotrs_SendChatTxtMsg(11, "back");
    EXPECT_EQ(port.sent.last(), "1402:11|me01|back");
}

// Every change of the global ban reaches the study dialogs, and so does the ban that a
// refused chat line repeats: their diagram button follows the ban.
TEST(ChatSend, TheStudyDialogsFollowTheGlobalBan)
{
    const struct
    {
        const char* name;
        bool canmsg, isshownt;
        bool notice;
    } cases[] = {
        {"banned with the notice", false, true, true},
        {"banned quietly", false, false, false},
        {"lifted", true, true, false},
        {"lifted quietly", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TChat t(!c.canmsg, 60);
        t.chat.dotrs_UserBeForbitMsgAll(c.canmsg, c.isshownt);
        EXPECT_EQ(t.canChatAll, c.canmsg);
        EXPECT_EQ(t.ui.studies, QList<bool>{c.canmsg});
        EXPECT_EQ(t.route.log.calls.size(), c.notice ? 1 : 0);
    }

    TChat t(false, 60);
    t.chat.dotrs_SendChatTxtMsg(11, "still banned");
    EXPECT_TRUE(t.port.sent.isEmpty());
    EXPECT_EQ(t.ui.studies, QList<bool>{false}) << "the refused line tells them again";
}
