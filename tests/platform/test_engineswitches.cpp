// The web engine's switches as the programs set them: a helper process left out where the
// page processes keep their sandbox makes every page fail to start; one started where
// they have none holds the window up while it comes; the sandbox left on for root ends
// the program.
#include "platform/CKQEngineSwitches.h"

#include <gmock/gmock.h>

namespace {

TEST(EngineSwitches, NoZygoteOnlyWithoutTheSandbox)
{
    const struct
    {
        QByteArray flags;
        QByteArray disableSandbox;
        QByteArray result;
    } cases[] = {
        {"", "", ""},                                        // sandboxed: as they are
        {"--no-sandbox", "", "--no-sandbox --no-zygote"},    // as root
        {" --no-sandbox ", "", "--no-sandbox --no-zygote"},  // spaces of a joined value
        {"--disable-gpu", "1", "--disable-gpu --no-zygote"}, // the variable turns it off
        {"", "true", "--no-zygote"},
        {"--disable-gpu", "0", "--disable-gpu"},                      // told to keep it
        {"--no-sandbox --no-zygote", "", "--no-sandbox --no-zygote"}, // the user's own choice
        {"--no-zygote", "", "--no-zygote"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KQEngineWithoutZygote(c.flags, c.disableSandbox), c.result)
            << "'" << c.flags.toStdString() << "' / '" << c.disableSandbox.toStdString() << "'";
}

// As root the engine would end the program at its first page: only root turns the sandbox off.
TEST(EngineSwitches, TheSandboxIsOffForRootOnly)
{
    const struct
    {
        QByteArray flags;
        bool root;
        QByteArray result;
    } cases[] = {
        {"", false, ""},
        {"--disable-gpu", false, "--disable-gpu"},
        {"", true, "--no-sandbox"},
        {" --disable-gpu ", true, "--disable-gpu --no-sandbox"},
        {"--no-sandbox", true, "--no-sandbox"},  // said once
        {"--no-sandbox", false, "--no-sandbox"}, // the user's own choice
    };
    for (const auto& c : cases)
        EXPECT_EQ(KQEngineForUser(c.flags, c.root), c.result) << "'" << c.flags.toStdString() << "' root " << c.root;
}

} // namespace
