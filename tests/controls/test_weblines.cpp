// Which lines of a web pane share the one parse of the lines that reach the page together.
#include "controls/CKQWebLines.h"

#include <gtest/gtest.h>

namespace {

TEST(WebLines, LinesWithAFormOrAWrapperTagOfTheirOwnGoAlone)
{
    struct Case
    {
        const char* line;
        bool joinable;
    };
    const Case cases[] = {
        {"<font color=\"#000080\">Player 1</font> &gt; a line<br>", true},
        {"<b>left open", true},
        {"the information of the platform", true},
        {"an applet, a form", true},
        {"<applet>", false},
        {"x</APPLET>y", false},
        {"<form action=\"x\">", false},
        {"</Form>", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KQWebLines::joinable(QString::fromUtf8(c.line)), c.joinable) << c.line;
    EXPECT_EQ(KQWebLines::joined({QStringLiteral("a"), QString(), QStringLiteral("<b>c")}),
              QStringLiteral("<applet>a</applet><applet></applet><applet><b>c</applet>"));
}

} // namespace
