// HTML pages and fragments of the chat and message panes: exact texts for ordinary
// input, and escaping of outside texts.
#include "KQCoreTestEnv.h"

#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "core/CKQZerinSmcDgm.h"

#include <QRegularExpression>

namespace {

const QString L = R"(<div width="100%" align="left" style="font-size:1.0em;line-height:170%">)";

const QString kHead = R"(<html><head><meta http-equiv="Content-Type" content="text/html; charset=utf-8" />)"
                      R"(<style type="text/css">)"
                      R"(.rwdacol{color:#990000;cursor:hand;text-decoration:underline;font-weight:bold;})"
                      R"(.rwdacol:visited{color:#990000;cursor:hand;text-decoration:underline;font-weight:bold;})"
                      R"(.rwdacol:hover{color:#CF0000;cursor:hand;text-decoration:underline;font-weight:bold;})"
                      R"(.lotacol{color:#005600;cursor:hand;text-decoration:underline;font-weight:bold;})"
                      R"(.lotacol:visited{color:#005600;cursor:hand;text-decoration:underline;font-weight:bold;})"
                      R"(.lotacol:hover{color:#008600;cursor:hand;text-decoration:underline;font-weight:bold;})"
                      R"(.cirmcol{cursor:hand;color:#0000cc; text-decoration:underline;font-weight:bold;})"
                      R"(.cirmcol:visited{cursor:hand;color:#0000cc; text-decoration:underline;font-weight:bold;})"
                      R"(.cirmcol:hover{color:#0000ff; text-decoration:underline;font-weight:bold;})"
                      R"(</style></head>)"
                      R"(<body width=100% bgcolor=#f8f8f8 align=left )";

const QString kForm =
    R"(clientTop=0 clientLeft=0 style="{margin:3;line-height:170%;overflow:auto;font-size:12px;border:0;padding:0}">)"
    R"(<form name="myform" id="myform">)"
    R"(<input type="hidden" id="auto_scroll" onclick=to_scroll()>)"
    R"(<input type="hidden" id="inc_ftsize" onclick=incFontSz()>)"
    R"(<input type="hidden" id="dec_ftsize" onclick=decFontSz()>)"
    R"(<input type="hidden" id="dft_ftsize" onclick=dftFontSz()>)"
    R"(<input type="hidden" id="hd_pmt">)"
    R"(<input type="hidden"  id="hd_event">)"
    R"(<input type="hidden" id="hd_scdgmpt">)"
    R"(<input type="hidden"  id="hd_scdgevent">)"
    R"(<input type="hidden" id="hd_cmrm">)";

const QString kPm = R"(function set_pm(pm){window.myform.hd_pmt.value=pm;window.myform.hd_event.click();})";
const QString kScdg = R"(function set_scdg(pm){window.myform.hd_scdgmpt.value=pm;window.myform.hd_scdgevent.click();})";
const QString kCmrm = R"(function set_cmrm(pm){window.myform.hd_cmrm.value=pm;window.myform.hd_cmrmevent.click();})";
const QString kPlg = R"(function set_ct_plg(pm){window.myform.rqct_plg.value=pm;window.myform.rqct_plgevent.click();})";
const QString kFonts =
    R"(function to_scroll(){document.body.scrollTop=1000000;})"
    R"(function incFontSz(){var fs = parseInt(document.body.style.fontSize);if (fs > 20){  return; }fs = fs + 1;document.body.style.fontSize = fs + "px";})"
    R"(function decFontSz(){var fs = parseInt(document.body.style.fontSize);if (fs < 10){  return; }fs = fs - 1;document.body.style.fontSize = fs + "px";})"
    R"(function dftFontSz(){document.body.style.fontSize = "12px";})";

class HtmlTest : public KQCoreTest
{
protected:
    HtmlTest()
    {
        svc.setTexts({{"CAP_SCMDGM", "Diagram"},
                      {"BOC_VYDGMNTCAP_GO", "Go move %1% notes"},
                      {"BOC_VYDGMNTCAP_CC", "CC move %1%"},
                      {"BOC_VYIPTERROR", "Bad input"},
                      {"CAP_CPGO", "Go"},
                      {"CAP_CPCCHS", "Xiangqi"}});
    }
    static TKQZerinSmcDgm dgm(const QString& id, const QString& qp, const QString& note)
    {
        TKQZerinSmcDgm d;
        d.sdgm_id = id;
        d.sdgm_qpinfo = qp;
        d.sdgm_note = note;
        return d;
    }
};

TEST_F(HtmlTest, MessagePage)
{
    const QString expected = kHead + kForm +
                             R"(<input type="hidden"  id="hd_cmrmevent">)"
                             R"(<input type="hidden" id="rqct_plg">)"
                             R"(<input type="hidden"  id="rqct_plgevent">)"
                             R"(</form></body><script>)" +
                             kPm + kScdg + kCmrm + kPlg + kFonts + "</script></html>";
    EXPECT_EQ(TKQGoUtils::get_HtmlPageString(), expected);
}

TEST_F(HtmlTest, BroadcastPage)
{
    const QString start = kHead + kForm + R"(<input type="hidden"  id="hd_cmrmevent"></form>)";
    const QString end = "</body><script>" + kPm + kScdg + kCmrm + kFonts + "</script></html>";
    // Move 0, no diagrams, no notice: head, form and scripts only.
    const QList<const TKQZerinSmcDgm*> none;
    EXPECT_EQ(TKQGoUtils::get_HtmlPageString_Boc(0, 0, &none, false), start + end);
    EXPECT_EQ(
        TKQGoUtils::get_HtmlPageString_Boc(0, 0, static_cast<const QList<const TKQZerinSmcDgm*>*>(nullptr), false),
        start + end);

    const TKQZerinSmcDgm a = dgm("d1", "(;SZ[19])", "first"), b = dgm("d2", "", "note only"),
                         c = dgm("d3", "(;B[aa])", "third");
    const QList<const TKQZerinSmcDgm*> list{&a, nullptr, &b, &c};
    const QString caption =
        L +
        R"(<span style="color:#0000ff"><b>Go move &nbsp;<font color="#800000">7</font>&nbsp; notes</b></span></div>)";
    const QString link1 =
        R"(<span style="color:blue;font-size:1.0em;"><a  style=cursor:hand onclick=set_scdg("d1")><b> 【 Diagram-1 】</b></a></span></div>)";
    const QString link4 =
        R"(<span style="color:blue;font-size:1.0em;"><a  style=cursor:hand onclick=set_scdg("d3")><b> 【 Diagram-4 】</b></a></span></div>)";
    const QString tips =
        L +
        R"(<span style="font-size:1.0em;color:red">&nbsp; &gt;&nbsp; </span><span style="font-size:1.0em;color:blue">Bad input</span></div>)";
    const QString expected = start + caption + L + L + "first</div>" + link1 + L + "note only</div>" + L + L +
                             "third</div>" + link4 + tips + end;
    EXPECT_EQ(TKQGoUtils::get_HtmlPageString_Boc(0, 7, &list, true), expected);
    EXPECT_EQ(TKQGoUtils::get_HtmlBocVYDgmNoteCap(7, 0), caption);
    // The diagrams of one move of a broadcast list give the same page.
    TKQmcDgmBocListMng boc;
    boc.add_SmcDgm(7, &a);
    boc.add_SmcDgm(7, &b);
    const QList<const TKQZerinSmcDgm*> two{&a, &b};
    EXPECT_EQ(TKQGoUtils::get_HtmlPageString_Boc(0, 7, boc.get_dgmlist(7), false),
              TKQGoUtils::get_HtmlPageString_Boc(0, 7, &two, false));
    EXPECT_EQ(TKQGoUtils::get_HtmlPageString_Boc(0, 0, boc.get_dgmlist(8), false), start + end);
    EXPECT_TRUE(
        TKQGoUtils::get_HtmlBocVYDgmNoteCap(3, 1).contains("CC move &nbsp;<font color=\"#800000\">3</font>&nbsp;"));
}

TEST_F(HtmlTest, VariationPage)
{
    const QString head =
        kHead +
        R"(clientTop=0 clientLeft=0 style={margin:3;line-height:150%;overflow:auto;font-size:12px;border:0;padding:0}>)"
        R"(<form name='myform'><input type="hidden" id='auto_scroll' onclick=to_scroll()><input type="hidden" id='hd_pmt'><input type='hidden'  id='hd_event'></form>)";
    const QString bottom =
        "</body><script>" + kPm + R"(function to_scroll(){document.body.scrollTop=1000000;})" + "</script></html>";
    EXPECT_EQ(TKQGoUtils::get_HtmlPageBocRMHeadString(), head);
    EXPECT_EQ(TKQGoUtils::get_HtmlPageBocRMBottomString(), bottom);
    const QString outer =
        R"(<table width="100%"><tr><td><table border="0" width="100%" align="left" cellspacing="0" cellpadding="0" style={font-size:12px;}>)";
    const QList<KQGO_VARYINFO> vary{{"v1", "a<b"}, {"", "text"}, {"v3", ""}};
    const QString expected =
        head + outer + R"(<tr><td><font size="2">a&lt;b </font></td></tr></table></td></tr></table>)" + outer +
        R"(<tr><td><font size="2"><font color=blue><a  style=cursor:hand onclick=set_pm("v1")>Var-1</a></td></tr></table></td></tr></table>)" +
        outer + R"(<tr><td><font size="2">text </font></td></tr></table></td></tr></table>)" + outer +
        R"(<tr><td><font size="2"><font color=blue><a  style=cursor:hand onclick=set_pm("v3")>Var-3</a></td></tr></table></td></tr></table>)" +
        bottom;
    EXPECT_EQ(TKQGoUtils::get_HtmlTextFromGMVaryInfo("Var", &vary), expected);
    EXPECT_EQ(TKQGoUtils::get_HtmlTextFromGMVaryInfo("Var", nullptr), head + bottom);
}

TEST_F(HtmlTest, FacePickerPage)
{
    const QString page = TKQGoUtils::get_HtmlPageFacesString("C:\\kq\\faces\\", 10, 5, 3, 4);
    EXPECT_TRUE(page.startsWith(TKQGoUtils::get_HtmlPageFacesHeadString()));
    EXPECT_TRUE(page.endsWith("</table></div>" + TKQGoUtils::get_HtmlPageFacesBottomString()));
    EXPECT_EQ(page.count("<tr align=\"middle\" height=\"32\" bgcolor=\"#EEEEEE\">"), 3);
    EXPECT_EQ(page.count("<td width=\"32\">&nbsp;</td>"), 2);
    const QString cell1 =
        R"~(<td width="32"><img src="C:/kq/faces/5.gif" width="30" height="30"  onmouseover='border=1;to_enter("C:/kq/faces/5.gif","2")' onMouseout="border=0;to_leave()" onclick=set_pm("5")></td>)~";
    const QString cell4 =
        R"~(<td width="32"><img src="C:/kq/faces/8.gif" width="30" height="30"  onmouseover='border=1;to_enter("C:/kq/faces/8.gif","1")' onMouseout="border=0;to_leave()" onclick=set_pm("8")></td>)~";
    EXPECT_TRUE(page.contains(cell1));
    EXPECT_TRUE(page.contains(cell4));
    EXPECT_TRUE(page.contains("set_pm(\"14\")"));
    EXPECT_FALSE(page.contains("set_pm(\"15\")"));
    // Face numbers near the top of the integer range are counted on, not wrapped.
    const QString top = TKQGoUtils::get_HtmlPageFacesString("f/", 3, 2147483646, 1, 3);
    EXPECT_TRUE(top.contains("set_pm(\"2147483648\")"));
    EXPECT_FALSE(top.contains("set_pm(\"-"));
    EXPECT_EQ(
        TKQGoUtils::get_HtmlPageFacesHeadString(),
        R"(<html><head><meta http-equiv="Content-Type" content="text/html;"/></head><body bgcolor=#aa88cc align=left clientTop=0 clientLeft=0 style={margin:0;overflow:auto;font-size:12px;border:0;padding:0}><form name="myform"><input type="hidden" id='auto_scroll' onclick=to_scroll()><input type="hidden" id="hd_pmt"><input type='hidden'  id="hd_event"></form>)");
}

TEST_F(HtmlTest, EscapingOfChatText)
{
    EXPECT_EQ(TKQGoUtils::get_HtmlTextFromMsgString("a<b> c\n&gt;"), "a&lt;b&gt; c<br>&gt;");
    EXPECT_EQ(TKQGoUtils::get_HtmlTextFromMsgString_New("a<b> c\n&gt;"), "a&lt;b&gt; c\n&gt;");
}

// A single blank between words may break the line; runs and blanks at the ends are kept.
TEST_F(HtmlTest, BlanksAreKeptAndLinesStillWrap)
{
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"a b", "a b"},
        {"a  b", "a&nbsp;&nbsp;b"},
        {" a", "&nbsp;a"},
        {"a ", "a&nbsp;"},
        {" ", "&nbsp;"},
        {"Red wins by resignation.", "Red wins by resignation."},
        {"a   b c", "a&nbsp;&nbsp;&nbsp;b c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KQHtmlKeepBlanks(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST_F(HtmlTest, ChatLines)
{
    EXPECT_EQ(TKQGoUtils::get_HtmlTextMsgString("hi there", true),
              L + R"(&gt;<span style="font-size:1.0em;color:#630000">&nbsp;hi there</span></div>)");
    EXPECT_EQ(TKQGoUtils::get_HtmlTextMsgString("<b>x</b>", false),
              L + R"(&gt;<span style="font-size:1.0em;color:#630000">&nbsp;<b>x</b></span></div>)");
    EXPECT_EQ(
        TKQGoUtils::get_HtmlUsTextMsgString("ann", "Ann", "3D", "hello", true),
        L + R"(<span style="color:blue;font-size:1.0em;"><a  style=cursor:hand onclick=set_pm("ann")><u>Ann</u>&nbsp;&nbsp;(3D)</a></span>&nbsp;&gt;&nbsp;hello</div>)");
    EXPECT_EQ(
        TKQGoUtils::get_HtmlUsTextMsgString_InGroup("ann", "Ann", "hello", false),
        L + R"(<span style="color:blue;font-size:1.0em;"><a  style=cursor:hand onclick=set_pm("ann")><u>Ann</u></a></span>&nbsp;&gt;&nbsp;hello</div>)");
    EXPECT_EQ(
        TKQGoUtils::get_HtmlUsTextMsgString_New("ann", "Ann", "", "hello", false, "", true),
        L + R"(<span style="color:blue;font-size:1.0em;"><a  style=cursor:hand onclick=set_pm("ann")><u>Ann</u></a></span>&nbsp;&gt;&nbsp;hello</div>)");
    EXPECT_EQ(
        TKQGoUtils::get_HtmlUsTextMsgString_New("ann", "Ann", "【 5 】", "hello", true, "<img>", true),
        L + R"(<span style="color:blue;font-size:1.0em;"><img>&nbsp;<a  style=cursor:hand onclick=set_pm("ann")><u>Ann</u>&nbsp;【 5 】</a></span>&nbsp;&gt;&nbsp;<span style="color:red;"><b>hello</b></span></div>)");
}

TEST_F(HtmlTest, DiagramLines)
{
    const QString d = R"(<span style="color:blue;font-size:1.0em;"><a  style=cursor:hand onclick=set_scdg("g7")>)";
    EXPECT_EQ(
        TKQGoUtils::get_HtmlUsScmDgmMsgString("g7", "ann", "Ann", "3D", "look here", false),
        L + R"(<span style="color:blue;font-size:1.0em;"><a  style=cursor:hand onclick=set_pm("ann")><u>Ann</u>&nbsp;&nbsp;(3D)</a></span>&nbsp;&gt;&nbsp;look here)" +
            d + " ( Diagram-g7 )</a></span></div>");
    EXPECT_EQ(TKQGoUtils::get_HtmlUsScmDgmMsgString("g7", "ann", "Ann", "3D", "mine", true),
              L + R"(&gt;<span style="font-size:1.0em;color:#630000">&nbsp;mine</span>)" + d +
                  " ( Diagram-g7 )</a></span></div>");
    EXPECT_EQ(
        TKQGoUtils::get_HtmlUsScmDgmMsgString_New("g7", "ann", "Ann", "", "a\nb", "<i>", false),
        L + R"(<span style="color:blue;font-size:1.0em;"><i>&nbsp;<a style=cursor:hand onclick=set_pm("ann")><u>Ann</u></a></span>&nbsp;&gt;&nbsp;a)" +
            "\nb" + d + " ( Diagram-g7 )</a></span></div>");
    EXPECT_EQ(
        TKQGoUtils::get_HtmlUsScmDgmMsgString_InHaGp("g7", "ann", "Ann", "n", 1),
        L + R"(<span style="color:blue;font-size:1.0em;"><a  style=cursor:hand onclick=set_pm("ann")><u>Ann</u></a></span>&nbsp;&gt;&nbsp;n)" +
            d + "  ( Diagram : g7 )【 * Xiangqi * 】</a></span></div>");
    EXPECT_EQ(
        TKQGoUtils::get_HtmlUsScmDgmMsgString_InHall("g7", "ann", "Ann", "n", 0, "L", ""),
        L + R"(<span style="color:blue;font-size:1.0em;"><a style=cursor:hand onclick=set_pm("ann")><u>Ann</u>&nbsp;L</a></span>&nbsp;&gt;&nbsp;n)" +
            d + "  ( Diagram : g7 )【 * Go * 】</a></span></div>");
    EXPECT_EQ(
        TKQGoUtils::get_HtmlBocVYDgmShow(2, "g7", "x y"),
        L + "x y" +
            R"(<span style="color:blue;font-size:1.0em;"><a  style=cursor:hand onclick=set_scdg("g7")><b> 【 Diagram-2 】</b></a></span></div>)");
    EXPECT_EQ(TKQGoUtils::get_HtmlBocVYDgmOnlyText("note"), L + "note</div>");
}

TEST_F(HtmlTest, SystemLines)
{
    EXPECT_EQ(
        TKQGoUtils::get_HtmlSystemInfoString("Hi", "#b10006"),
        R"(<div width="100%" align="left" style="line-height:240%"><span style="font-size:1.0em;color:#b10006">Hi</span></div>)");
    EXPECT_EQ(TKQGoUtils::get_HtmlSystemInfoClipStr("Hi", "red", true),
              R"(<span style="font-size:1.0em;line-height:240%;color:red"><b>Hi</b></span>)");
    EXPECT_EQ(TKQGoUtils::get_HtmlSystemInfoClipStr("Hi", "red", false),
              R"(<span style="font-size:1.0em;line-height:240%;color:red">Hi</span>)");
    EXPECT_EQ(
        TKQGoUtils::get_HtmlSystemTipsString("Tip", "Text"),
        L + R"(<span style="font-size:1.0em;color:red">Tip&nbsp; &gt;&nbsp; </span><span style="font-size:1.0em;color:blue">Text</span></div>)");
    EXPECT_EQ(TKQGoUtils::get_HtmlSplitLineStr(),
              L + R"(<span style="font-size:1.0em;color:red"> ※※※※※※※※  </span></div>)");
    EXPECT_EQ(TKQGoUtils::get_HtmlOnlyIMGString("other/faces/3.gif", true),
              R"(<img src="other/faces/3.gif" border="0" style="vertical-align:middle">)");
    EXPECT_EQ(TKQGoUtils::get_HtmlOnlyIMGString("a.gif", false),
              R"(<img src="a.gif" border="1" style="vertical-align:middle">)");
}

// What a hostile nickname, id or note can reach: the text stays text and the
// script string stays one string.
TEST_F(HtmlTest, HostileTextsCannotBreakOut)
{
    const QString nick = R"(<script>x()</script>"')";
    const QString id = R"(a"),alert(1),("b)";
    const QString lines[] = {
        TKQGoUtils::get_HtmlUsTextMsgString(id, nick, "1D", "t", true),
        TKQGoUtils::get_HtmlUsTextMsgString_InGroup(id, nick, "t", true),
        TKQGoUtils::get_HtmlUsTextMsgString_New(id, nick, "", "t", false, "", true),
        TKQGoUtils::get_HtmlUsScmDgmMsgString(id, id, nick, "1D", nick, false),
        TKQGoUtils::get_HtmlUsScmDgmMsgString_New(id, id, nick, "", nick, "", false),
        TKQGoUtils::get_HtmlUsScmDgmMsgString_InHaGp(id, id, nick, nick, 0),
        TKQGoUtils::get_HtmlUsScmDgmMsgString_InHall(id, id, nick, nick, 0, "", ""),
        TKQGoUtils::get_HtmlBocVYDgmShow(1, id, nick),
        TKQGoUtils::get_HtmlBocVYDgmOnlyText(nick),
    };
    const QRegularExpression call(R"re(onclick=set_(pm|scdg)\("([^"]*)"\)>)re");
    for (const QString& html : lines) {
        SCOPED_TRACE(html.toStdString());
        EXPECT_FALSE(html.contains("<script>"));
        // Every onclick holds one script string of safe characters only.
        auto it = call.globalMatch(html);
        int calls = 0;
        while (it.hasNext()) {
            const QString arg = it.next().captured(2);
            EXPECT_FALSE(arg.contains(QRegularExpression(R"([\s'<>=()])"))) << arg.toStdString();
            ++calls;
        }
        EXPECT_EQ(calls, int(html.count("onclick=")));
    }
    const TKQZerinSmcDgm bad = dgm(id, "x", nick);
    const QList<const TKQZerinSmcDgm*> list{&bad};
    const QString page = TKQGoUtils::get_HtmlPageString_Boc(0, 1, &list, false);
    EXPECT_FALSE(page.contains("<script>x()"));
    EXPECT_TRUE(page.contains(R"(set_scdg("a\u0022\u0029\u002calert\u00281\u0029\u002c\u0028\u0022b"))"));
    const QList<KQGO_VARYINFO> vary{{id, nick}};
    EXPECT_FALSE(TKQGoUtils::get_HtmlTextFromGMVaryInfo("V", &vary).contains("<script>x()"));
    const QString faces = TKQGoUtils::get_HtmlPageFacesString("C:/a'b\"c/", 1, 1, 1, 1);
    EXPECT_TRUE(faces.contains(R"(src="C:/a&#39;b&quot;c/1.gif")"));
    EXPECT_TRUE(faces.contains(R"(to_enter("C:/a\u0027b\u0022c/1.gif","2"))"));
}

} // namespace
