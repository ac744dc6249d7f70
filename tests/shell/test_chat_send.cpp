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
};

struct TPort : TKQTrsSendPort
{
    QStringList sent;
    void do_SendTrs(KQTrs id, const QStringList& p) override
    {
        sent.append(QString::number(qint32(id)) + ":" + p.join('|'));
    }
};
} // namespace

TEST(ChatSend, RequestsBansAndTheBanNotice)
{
    THost route;
    route.chatBans = {12};
    TUi ui(route.log);
    TPort port;
    bool canChatAll = true;
    qint32 dwct = 3700;
    TKQChatSend chat(route, ui, port, canChatAll, dwct);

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
