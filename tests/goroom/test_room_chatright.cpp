// The chat right every Go room applies: the inputs follow it, and the user hears of it only
// when it changes.
#include "roomkit/common/CKQRoomChatRight.h"

#include "test_playroom_support.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// One call of apply() within a case: what the room allows, what is allowed everywhere, and the tip
// that this call must return.
struct Step
{
    bool canchat, chatAll;
    const char* tip; // the key of the tip shown, empty for none
};
} // namespace

TEST(RoomChatRight, TipOnlyWhenTheRightChanges)
{
    TKQStandInMainWindow main{keyLangIni()};
    const struct
    {
        const char* what;
        QList<Step> steps;
    } cases[] = {
        {"entering where chat is allowed says nothing", {{true, true, ""}, {true, true, ""}}},
        {"entering where chat is forbidden says so once", {{false, true, "MSG_FORBIDMSG_SHOW"}, {false, true, ""}}},
        {"chat forbidden everywhere wins over the room",
         {{true, false, "MSG_FORBIDMSG_SHOW"}, {true, false, ""}, {false, false, ""}}},
        {"forbidden, then allowed again",
         {{false, true, "MSG_FORBIDMSG_SHOW"}, {true, true, "MSG_PERMITMSG_SHOW"}, {true, true, ""}}},
        {"the everywhere ban lifted", {{true, false, "MSG_FORBIDMSG_SHOW"}, {true, true, "MSG_PERMITMSG_SHOW"}}},
    };
    for (const auto& k : cases) {
        QLineEdit edit;
        QPushButton button;
        // Both flags start as allowed and live through all steps of the case. That is why a first
        // step that allows chat is silent while a first step that forbids it brings a tip.
        bool canChat = true, canDgm = true;
        for (const Step& s : k.steps) {
            const QString tip =
                KQRoomChatRight::apply(s.canchat, s.chatAll, canChat, &canDgm, {&edit, &button}, main.LANG_DIC());
            // Both rights are needed. After {true, false} the step {false, false} is still
            // forbidden, so nothing has changed and the tip must be empty.
            const bool allowed = s.canchat && s.chatAll;
            // An empty literal begins with its terminating zero, so this is true only where a tip
            // is expected.
            if (*s.tip) {
                // The dictionary comes from keyLangIni(), and the tip is matched by key, not by
                // wording.
                EXPECT_TRUE(tip.contains(QLatin1String(s.tip))) << k.what << ": " << tip.toStdString();
                EXPECT_TRUE(tip.contains(QLatin1String("CAP_SYSTIPSHEAD"))) << k.what;
            } else {
                EXPECT_TRUE(tip.isEmpty()) << k.what << ": " << tip.toStdString();
            }
            EXPECT_EQ(canChat, allowed) << k.what;
            EXPECT_EQ(canDgm, allowed) << k.what;
            EXPECT_EQ(edit.isEnabled(), allowed) << k.what;
            EXPECT_EQ(button.isEnabled(), allowed) << k.what;
        }
    }
}
