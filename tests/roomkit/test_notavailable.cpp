// The one place for what no window serves yet: tell shows the box and logs, log only
// logs, and the history keeps the last hundred names.
#include "core/CKQCoreServices.h"
#include "roomkit/host/CKQNotAvailable.h"

#include <gtest/gtest.h>

namespace {
struct Boxes : TKQCoreDefaults
{
    QStringList shown;
    Boxes() { KQSetCoreServices(this); }
    ~Boxes() override { KQSetCoreServices(nullptr); }
    void Show_KQFMsgDlg(const QString& text) override { shown << text; }
};
} // namespace

TEST(NotAvailable, TellShowsAndLogsLogOnlyLogs)
{
    Boxes boxes;
    TKQNotAvailable::tell("group window");
    TKQNotAvailable::log("game-over animation");
    EXPECT_EQ(boxes.shown, QStringList{TKQNotAvailable::text()});
    const QStringList h = TKQNotAvailable::history();
    ASSERT_GE(h.size(), 2);
    EXPECT_EQ(h.mid(h.size() - 2), (QStringList{"group window", "game-over animation"}));
    for (int i = 0; i < 150; ++i)
        TKQNotAvailable::log(i % 2 ? "odd" : "even");
    EXPECT_EQ(TKQNotAvailable::history().size(), 100);
    EXPECT_EQ(TKQNotAvailable::history().last(), QStringLiteral("odd"));
}
