// The web engine's switches as the programs set them: a helper process left out where the
// page processes keep their sandbox makes every page fail to start; one started where
// they have none holds the window up while it comes.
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

} // namespace
