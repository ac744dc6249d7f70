// Board diagrams and diagram lists; text safety routines.
#include "core/CKQTextSafety.h"
#include "core/CKQZerinSmcDgm.h"
#include "core/CKQColor.h"

#include <QDir>
#include <gmock/gmock.h>

namespace {

TKQZerinSmcDgm dgm(const QString& id, const QString& note = {})
{
    TKQZerinSmcDgm d;
    d.sdgm_id = id;
    d.sdgm_note = note;
    return d;
}

TEST(Diagrams, CopyConstructorCopiesEveryField)
{
    // The fields get values of their own, so one that the copy leaves out would make the two
    // objects differ.
    TKQZerinSmcDgm d = dgm("d1", "note");
    d.sdgm_stdidx = 4;
    d.sdgm_usid = "u";
    d.sdgm_usnick = "n";
    d.sdgm_uslvstr = "3D";
    d.sdgm_qpinfo = "(;SZ[19])";
    d.sdgm_admkinfo = "LB[aa:A]";
    d.sdgm_chstype = 2;
    // This constructor takes a pointer, unlike the language's own copy constructor, so it also has
    // to accept null, which gives a default diagram.
    EXPECT_EQ(TKQZerinSmcDgm(&d), d);
    EXPECT_EQ(TKQZerinSmcDgm(nullptr), TKQZerinSmcDgm());
}

TEST(Diagrams, ListByIdKeepsTheFirst)
{
    TKQmcDgmListMng list;
    const TKQZerinSmcDgm a = dgm("x", "first"), b = dgm("x", "second");
    EXPECT_EQ(list.add_SmcDgm(&a), 1);
    // An id already in the list is refused with -1 and the stored diagram is not replaced.
    EXPECT_EQ(list.add_SmcDgm(&b), -1);
    EXPECT_EQ(list.add_SmcDgm(nullptr), -1);
    EXPECT_EQ(list.get_SmcDgm("x")->sdgm_note, "first");
    // The list keeps its own copy, so the caller's diagram need not outlive it.
    EXPECT_NE(list.get_SmcDgm("x"), &a);
    EXPECT_EQ(list.get_SmcDgm("y"), nullptr);
    EXPECT_EQ(list.get_size(), 1);
    EXPECT_EQ(list.get_dgmlist().size(), 1);
    EXPECT_EQ(list.del_SmcDgm("y"), -1);
    EXPECT_EQ(list.del_SmcDgm("x"), 1);
    EXPECT_TRUE(list.get_dgmlist().isEmpty());
}

TEST(Diagrams, BroadcastListsByMove)
{
    TKQmcDgmBocListMng boc;
    const TKQZerinSmcDgm a = dgm("s", "one"), b = dgm("s", "two"), c = dgm("t");
    // A null diagram must not leave an empty list behind for move 10, which the size of 0
    // confirms.
    EXPECT_EQ(boc.add_SmcDgm(10, nullptr), 0);
    EXPECT_EQ(boc.get_size(), 0);
    EXPECT_EQ(boc.add_SmcDgm(10, &a), 1);
    // Unlike the list by id, a move accepts the same id twice; the result is the number of
    // diagrams that move now holds.
    EXPECT_EQ(boc.add_SmcDgm(10, &b), 2);
    EXPECT_EQ(boc.add_SmcDgm(11, &c), 1);
    // The size counts moves, not diagrams: three diagrams under moves 10 and 11 give 2.
    EXPECT_EQ(boc.get_size(), 2);
    EXPECT_EQ(boc.get_SmcDgm(10, "s")->sdgm_note, "one");
    EXPECT_EQ(boc.get_dgmlist(12), nullptr);
    // Lookup and deletion both take the first match, so removing "one" brings "two" to light under
    // the same id.
    EXPECT_EQ(boc.del_SmcDgm(10, "s"), 1);
    EXPECT_EQ(boc.get_SmcDgm(10, "s")->sdgm_note, "two");
    // Only the given move is searched: "s" still exists under move 10 but not under 11, and move
    // 99 has no list at all.
    EXPECT_EQ(boc.del_SmcDgm(11, "s"), -1);
    EXPECT_EQ(boc.del_SmcDgm(99, "s"), -1);
    boc.del_AllDgm();
    EXPECT_EQ(boc.get_size(), 0);
}

TEST(TextSafety, HtmlAndScriptEscapes)
{
    // The ampersand must not be escaped after the other signs, or &lt; would turn into &amp;lt;.
    EXPECT_EQ(KQHtmlEscape("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&#39;");
    EXPECT_EQ(KQHtmlEscape("plain 中文"), "plain 中文");
    EXPECT_EQ(KQScriptStringEscape("user.id-1@x_"), "user.id-1@x_");
    // Nothing that can end the string, the attribute or the tag survives.
    const QString hostile = "\")>alert(1)<x y='";
    const QString esc = KQScriptStringEscape(hostile);
    for (QChar c : QStringLiteral("\"'<> ()="))
        EXPECT_FALSE(esc.contains(c)) << QString(c).toStdString();
    EXPECT_EQ(KQScriptStringEscape("a b"), "a\\u0020b");
    // Quotes are escaped only when the second argument asks for it, as an attribute value needs;
    // in element text they may stay.
    EXPECT_EQ(KQXmlEscape("a&<>\""), "a&amp;&lt;&gt;\"");
    EXPECT_EQ(KQXmlEscape("a\"", true), "a&quot;");
    // What XML 1.0 cannot hold is left out; tab, line breaks and paired surrogates stay.
    const std::pair<QString, QString> xml[] = {{QString("a\x01"
                                                        "b\x1f"),
                                                "ab"},
                                               {QString("t\tn\nr\r"), QString("t\tn\nr\r")},
                                               {QString::fromUtf16(u"x\uFFFEy\uFFFF"), "xy"},
                                               {QString::fromUtf16(u"\U0001F600"), QString::fromUtf16(u"\U0001F600")},
                                               {QString(QChar(0xD800)) + "z" + QChar(0xDC00), "z"}};
    // In the last row z separates the two surrogate halves, so neither has a partner and both go,
    // while the real pair of U+1F600 stays. The first literal is split because \x01 followed by b
    // would be read as one longer hex escape.
    for (const auto& [in, out] : xml)
        EXPECT_EQ(KQXmlEscape(in), out);
}

// A tooltip never carries live markup: what Qt would render as rich text comes back
// escaped (and then shows the characters as they are); plain text stays as it is.
TEST(TextSafety, PlainToolTips)
{
    // Escaped text is wrapped in a paragraph so that Qt treats it as rich text and shows the
    // entities as characters; white-space:pre keeps its blanks and line breaks. Text without
    // markup comes back without the wrapper.
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"Friendly game, all welcome", "Friendly game, all welcome"},
        {"a < b and c > d", "<p style='white-space:pre'>a &lt; b and c &gt; d</p>"},
        {"<img src=\"/dev/zero\">", "<p style='white-space:pre'>&lt;img src=&quot;/dev/zero&quot;&gt;</p>"},
        {"<b>Bold</b> & co", "<p style='white-space:pre'>&lt;b&gt;Bold&lt;/b&gt; &amp; co</p>"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(KQPlainToolTip(in), out) << in.toStdString();
        EXPECT_FALSE(KQPlainToolTip(in).contains("<img")) << in.toStdString();
    }
}

TEST(TextSafety, SafeFileNames)
{
    // Separators, reserved signs and control characters each become an underscore, while blanks
    // and dots at the ends are removed. So ../../etc/passwd loses its leading dots and its three
    // slashes become underscores, giving _.._etc_passwd. A name with nothing left, such as two
    // dots, becomes a single underscore.
    const std::pair<QString, QString> cases[] = {{"Lee Sedol 9D", "Lee Sedol 9D"},
                                                 {"../../etc/passwd", "_.._etc_passwd"},
                                                 {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
                                                 {"..", "_"},
                                                 {"", "_"},
                                                 {" .hidden. ", "hidden"},
                                                 {QString("tab\tnl\n"), "tab_nl_"},
                                                 {"黑方-白方", "黑方-白方"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(KQSafeFileName(in), out) << in.toStdString();
    // Long names are cut to 200 characters.
    EXPECT_EQ(KQSafeFileName(QString(300, 'a')).size(), 200);
    EXPECT_TRUE(KQIsPathInside("/tmp/rec", "/tmp/rec/a.sgf"));
    // The dots must be resolved before comparing: this path begins with the folder's name but
    // means /tmp/x.sgf.
    EXPECT_FALSE(KQIsPathInside("/tmp/rec", "/tmp/rec/../x.sgf"));
    // A bare prefix test would accept this one, since /tmp/record begins with /tmp/rec; the match
    // has to end at a separator.
    EXPECT_FALSE(KQIsPathInside("/tmp/rec", "/tmp/record/x.sgf"));
    EXPECT_FALSE(KQIsPathInside("/tmp/rec", "/tmp/rec"));
}

TEST(Colours, WindowsValuesToQColor)
{
    EXPECT_EQ(KQColorToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(KQColorToQColor(0xFF0000), QColor(0, 0, 255));
    // Windows keeps red in the lowest byte: 0x0159A9 splits into blue 01, green 59 and red A9, the
    // reverse of the usual RGB notation.
    EXPECT_EQ(KQColorToQColor(0x0159A9), QColor(0xA9, 0x59, 0x01));
    // The default value stands for no colour of its own, so the result is invalid unless the
    // caller passes a fallback.
    EXPECT_FALSE(KQColorToQColor(KQ_CLDEFAULT).isValid());
    EXPECT_EQ(KQColorToQColor(KQ_CLDEFAULT, Qt::green), QColor(Qt::green));
}

} // namespace
