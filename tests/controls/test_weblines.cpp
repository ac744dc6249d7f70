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

// A line stands alone when it parses the same next to other lines as on its own; what it
// adds at the top then has to be counted right, or the page takes the lines one by one.
TEST(WebLines, WhatALineMakesAtTheTopOfThePage)
{
    struct Case
    {
        const char* line;
        bool alone;
        int nodes;
        bool startsWithText, endsWithText;
    };
    const Case cases[] = {
        {"<font color=\"#000080\">Player 1</font> &gt; a line<br>", true, 3, false, false},
        {"plain text", true, 1, true, true},
        {" &amp; x <b>y</b> z", true, 3, true, true},
        {"<div style=\"a:b\"><span class='c'>x</span><a style=cursor:hand onclick=set_pm(\"u\")><u>n</u></a></div>",
         true, 1, false, false},
        {"<IMG SRC=\"x>y.gif\"><BR/>a < b", true, 3, false, true},
        {"<a href=x>1</a><a href=y>2</a>", true, 2, false, false},
        {"", false, 0, false, false},
        {"<b>left open", false, 0, false, false},
        {"<b><i>x</b></i>", false, 0, false, false},
        {"</b>stray", false, 0, false, false},
        {"<a>x<a>y</a></a>", false, 0, false, false},
        {"<p>paragraph</p>", false, 0, false, false},
        {"<table><tr><td>x</td></tr></table>", false, 0, false, false},
        {"<script>x</script>", false, 0, false, false},
        {"<!-- a comment -->", false, 0, false, false},
        {"<a title=\"open quote>x</a>", false, 0, false, false},
        {"cut off <b", false, 0, false, false},
        {"cut off <", false, 0, false, false},
        {"</>x", false, 0, false, false},
    };
    for (const Case& c : cases) {
        const KQWebLines::TShape s = KQWebLines::shape(QString::fromUtf8(c.line));
        EXPECT_EQ(s.standsAlone, c.alone) << c.line;
        if (!c.alone)
            continue;
        EXPECT_EQ(s.nodes, c.nodes) << c.line;
        EXPECT_EQ(s.startsWithText, c.startsWithText) << c.line;
        EXPECT_EQ(s.endsWithText, c.endsWithText) << c.line;
    }
}

} // namespace
