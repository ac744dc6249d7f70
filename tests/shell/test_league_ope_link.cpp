// The participants' league window through its link against a stand-in host and a
// session without a window: the contest button's choice of window, and the request
// each of the window's actions sends.
#include "KQLeagueHostStandIn.h"
#include "KQRoomsHostStandIn.h"

#include "area/CDlgZRCntOpe.h"
#include "beans/CKQGnrlContestBean.h"
#include "contest/CKQZRCntAreaModel.h"
#include "core/CKQGoUserInfo.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

struct TOpeKit
{
    TKQNoQueueOwner owner;
    TKQSession session{owner};
    TKQSendRecorder& sent = TKQSendRecorder::install(session);
    TLeagueHost host;
    TKQZRCntAreaModel model;
    // The bean needs a network sender besides the port; this one drops its bytes, so only the
    // port's requests are recorded.
    struct TNoNet : TKQNetMsgSender
    {
        void net_SendMsg(const QByteArray&, qint32) override {}
    } net;
    // Takes a reference to the session's port, so it is declared after the recorder is installed:
    // members are initialised in the order they are declared.
    TKQGnrlContestBean bean{*session.sendPort(), net, [] { return QStringLiteral("me01"); }};
    TKQLeagueMngLink link{session, host, model, bean};
    TOpeKit()
    {
        session.ownUser()->user_id = QStringLiteral("me01");
        session.ownUser()->user_nickname = QStringLiteral("Me");
    }
};

} // namespace

TEST(LeagueOpeLink, TheContestButtonOpensTheWindowOfTheUsersKind)
{
    TOpeKit kit;
    kit.link.openForUser();
    // Owns the window the host made. Declared after the kit, it is destroyed first, while the link
    // and session still exist.
    std::unique_ptr<QWidget> made(kit.host.made);
    auto* dlg = qobject_cast<TDlgZRCntOpe*>(kit.host.made);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(kit.host.calls, QStringList{QStringLiteral("show %1").arg(TDlgZRCntOpe::DlgTypeId)});
    EXPECT_EQ(kit.link.participant().dialog(), dlg);
    EXPECT_EQ(kit.link.dialog(), nullptr);
    // Closing frees it through the host.
    kit.host.calls.clear();
    dlg->show();
    dlg->close();
    EXPECT_EQ(kit.host.calls, QStringList{QStringLiteral("free %1").arg(TDlgZRCntOpe::DlgTypeId)});

    // A contest manager gets the managers' window, and no participant replies.
    TOpeKit mng;
    mng.session.ownUser()->user_typestr = QStringLiteral("0000010");
    mng.link.openForUser();
    std::unique_ptr<QWidget> made2(mng.host.made);
    EXPECT_NE(qobject_cast<TDlgZRCntMng*>(mng.host.made), nullptr);
    EXPECT_EQ(mng.link.participant().dialog(), nullptr);
}

TEST(LeagueOpeLink, EachActionSendsItsRequest)
{
    TOpeKit kit;
    TKQLeagueOpeLink& ope = kit.link.participant();
    EXPECT_EQ(ope.ope_OwnId(), "me01");
    EXPECT_EQ(ope.ope_OwnNick(), "Me");
    EXPECT_FALSE(ope.ope_IsManager());
    ope.ope_Search(true, QStringLiteral("bob7"));
    ope.ope_Search(false, QStringLiteral("Bob"));
    ope.ope_RefreshOwn(QStringLiteral("2~0~21~d"));
    ope.ope_GroupPairGames(QStringLiteral("2~0~41~d"), QStringLiteral("p1"));
    ope.ope_Roster(QStringLiteral("2~0~21~d"));
    ope.ope_Results(QStringLiteral("2~0~22~d"));
    // In call order. A search sends its flag as 1 or 0 before the text; a refresh puts 1 and the
    // own id before the contest's id.
    const QList<QPair<KQTrs, QStringList>> expected = {
        {KQTrs::TSAct_ZRCntUsJSPtpIf, {"1", "bob7"}},
        {KQTrs::TSAct_ZRCntUsJSPtpIf, {"0", "Bob"}},
        {KQTrs::TSAct_ZRCntUsPsJsCrPtf, {"1", "me01", "2~0~21~d"}},
        {KQTrs::TSAct_ZRCntGrpJSCVtbClrIf, {"2~0~41~d", "p1"}},
        {KQTrs::TSAct_ZRCntPSJSUsLst, {"2~0~21~d"}},
        {KQTrs::TSAct_ZRCntPSJSRstLst, {"2~0~22~d"}},
    };
    EXPECT_EQ(kit.sent.sent, expected);
    EXPECT_EQ(ope.ope_ErrorText(15013), "error 15013");
    // The same link answered false above, so the kind is not kept from an earlier call.
    kit.session.ownUser()->user_typestr = QStringLiteral("0000100");
    EXPECT_TRUE(ope.ope_IsManager());
}
