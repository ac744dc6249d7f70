// "Invite" in the user list of a chess game's play room in the real main window: the
// request goes to the server through the game's bean and the pane says to whom it went,
// with the same line in both chess games.
#include "KQPlayRoomsInWindow.h"

#include "lobby/CKQChatTexts.h"
#include "roomkit/common/CKQWebBSUtil.h"
#include "roomkit/play/CKQChessPlayRoom.h"

#include <QAction>
#include <QMenu>
#include <QTextDocumentFragment>

namespace {

using namespace KQPlayRooms;

using PlayInviteWindowTest = TKQPlayRoomsFixture;

} // namespace

TEST_F(PlayInviteWindowTest, InviteFromAChessRoomsUserListSendsTheRequestAndTellsThePane)
{
    const struct
    {
        const char* name;
        qint32 requestOp;
        std::function<TKQGoFrameInterface*(TZRMForm&, qint32, bool)> open;
    } cases[] = {
        {"Chinese chess", 20003, openChessRoom<TFrameCCHSPlayRoom, TKQCChsGameRuleInfo>},
        {"chess", 30003, openChessRoom<TFrameICHSPlayRoom, TKQIChsGameRuleInfo>},
    };
    const QString line = QTextDocumentFragment::fromHtml(
                             TKQChatTexts::get_GMApplyWebStr(form->hall()->get_UserInfo_InAll(QStringLiteral("bob"))))
                             .toPlainText();
    ASSERT_TRUE(line.contains(QStringLiteral("Bob")));
    qint32 rmid = 70;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A room of its own where bob watches: carol plays bob in it.
        auto* room = dynamic_cast<TKQChessPlayRoom*>(c.open(*form, ++rmid, false));
        ASSERT_TRUE(room);
        const int before = countOp(c.requestOp);
        room->USID_SHOW = QStringLiteral("bob");
        QAction* invite = room->PopMenu_User->findChild<QAction*>(QStringLiteral("MenuUs_PlayApply"));
        ASSERT_TRUE(invite);
        invite->trigger();
        EXPECT_TRUE(server.waitFor([&] { return countOp(c.requestOp) > before; })) << "the request is sent";
        EXPECT_TRUE(room->SWebBws_ChatInfo->shownText().contains(line))
            << room->SWebBws_ChatInfo->shownText().toStdString();
    }
}
