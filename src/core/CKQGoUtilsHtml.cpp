// HTML pages and line fragments of the chat and message panes.
#include "core/CKQGoUtils.h"

#include "core/CKQCoreServices.h"
#include "core/CKQStrUtils.h"
#include "core/CKQTextLimits.h"
#include "core/CKQTextSafety.h"
#include "core/CKQZerinSmcDgm.h"
#include "resources/CKQGOLangDic.h"

namespace {

// Builds the HTML of the chat, message, broadcast and face panes by joining strings. A whole page
// consists of a head, a form of hidden inputs, a body and a script; line fragments are div blocks
// for such a page, since their links call script functions defined there. A click on a link stores
// an id in one hidden input and then clicks a second one, which is how the choice leaves the page.
// Raw notes and chat texts are cut first and escaped afterwards, while several other strings go in
// as given and must already be HTML.
const QLatin1String kFontSizeText("font-size:12px");
// Has to match the size in the constant above, since the page opens with that one and the reset
// script returns to this one.
const QLatin1String kDefaultFontSize("12px");
const QLatin1String kBocNumberColour("#800000");
const QLatin1String kBocCaptionColour("#0000ff");
// Opening of every line block.
const QLatin1String kLine("<div width=\"100%\" align=\"left\" style=\"font-size:1.0em;line-height:170%\">");

// Pieces 1-13 of the message page (head, styles, start of the body).
QString pageHead()
{
    // The text stops inside the body tag, so the next piece must supply the remaining attributes
    // and the closing bracket.
    return QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"
                          "<style type=\"text/css\">"
                          ".rwdacol{color:#990000;cursor:hand;text-decoration:underline;font-weight:bold;}"
                          ".rwdacol:visited{color:#990000;cursor:hand;text-decoration:underline;font-weight:bold;}"
                          ".rwdacol:hover{color:#CF0000;cursor:hand;text-decoration:underline;font-weight:bold;}"
                          ".lotacol{color:#005600;cursor:hand;text-decoration:underline;font-weight:bold;}"
                          ".lotacol:visited{color:#005600;cursor:hand;text-decoration:underline;font-weight:bold;}"
                          ".lotacol:hover{color:#008600;cursor:hand;text-decoration:underline;font-weight:bold;}"
                          ".cirmcol{cursor:hand;color:#0000cc; text-decoration:underline;font-weight:bold;}"
                          ".cirmcol:visited{cursor:hand;color:#0000cc; text-decoration:underline;font-weight:bold;}"
                          ".cirmcol:hover{color:#0000ff; text-decoration:underline;font-weight:bold;}"
                          "</style></head>"
                          "<body width=100% bgcolor=#f8f8f8 align=left ");
}

// Pieces 14-27 of the message page (body style, form, hidden inputs up to hd_cmrm).
QString pageFormStart()
{
    // Finishes the body tag left open by the page head and leaves the form open, so callers add
    // their last inputs and the closing form tag. The first four inputs work inward: a click on
    // one of them runs a page function such as to_scroll. The others carry values and events
    // outward.
    return QStringLiteral("clientTop=0 clientLeft=0 style=\"{margin:3;line-height:") +
           QStringLiteral("170%;overflow:auto;") + kFontSizeText + QStringLiteral(";border:0;padding:0}\">") +
           QStringLiteral("<form name=\"myform\" id=\"myform\">"
                          "<input type=\"hidden\" id=\"auto_scroll\" onclick=to_scroll()>"
                          "<input type=\"hidden\" id=\"inc_ftsize\" onclick=incFontSz()>"
                          "<input type=\"hidden\" id=\"dec_ftsize\" onclick=decFontSz()>"
                          "<input type=\"hidden\" id=\"dft_ftsize\" onclick=dftFontSz()>"
                          "<input type=\"hidden\" id=\"hd_pmt\">"
                          "<input type=\"hidden\"  id=\"hd_event\">"
                          "<input type=\"hidden\" id=\"hd_scdgmpt\">"
                          "<input type=\"hidden\"  id=\"hd_scdgevent\">"
                          "<input type=\"hidden\" id=\"hd_cmrm\">");
}

// The value must be stored before the click, because a handler of hd_event that reads hd_pmt would
// otherwise find the previous id. The three setters below keep the same order with their own pair
// of inputs, and each needs both inputs in the form of its page.
const QLatin1String kFnSetPm("function set_pm(pm){window.myform.hd_pmt.value=pm;window.myform.hd_event.click();}");
const QLatin1String
    kFnSetScdg("function set_scdg(pm){window.myform.hd_scdgmpt.value=pm;window.myform.hd_scdgevent.click();}");
const QLatin1String
    kFnSetCmrm("function set_cmrm(pm){window.myform.hd_cmrm.value=pm;window.myform.hd_cmrmevent.click();}");
// Needs rqct_plg and rqct_plgevent, which only the plain message page puts in its form, so the
// broadcast page leaves this function out.
const QLatin1String
    kFnSetCtPlg("function set_ct_plg(pm){window.myform.rqct_plg.value=pm;window.myform.rqct_plgevent.click();}");
// The number is far larger than a page is likely to be; browsers limit scrollTop to the real
// maximum, so this lands at the bottom.
const QLatin1String kFnToScroll("function to_scroll(){document.body.scrollTop=1000000;}");
// The test comes before the step, so 20 still grows to 21 and 21 stays. parseInt drops the px
// suffix, which has to be added again when the size is stored.
const QLatin1String kFnIncFont("function incFontSz(){var fs = parseInt(document.body.style.fontSize);"
                               "if (fs > 20){  return; }fs = fs + 1;document.body.style.fontSize = fs + \"px\";}");
// By the same order 10 still shrinks to 9 and 9 stays, which gives a range of 9 to 21 when
// starting from 12.
const QLatin1String kFnDecFont("function decFontSz(){var fs = parseInt(document.body.style.fontSize);"
                               "if (fs < 10){  return; }fs = fs - 1;document.body.style.fontSize = fs + \"px\";}");

QString fnDftFont()
{
    return QStringLiteral("function dftFontSz(){document.body.style.fontSize = \"") + kDefaultFontSize +
           QStringLiteral("\";}");
}

// The link of a shared diagram, closing the line block.
QString dgmLink(const QString& scmid, const QString& caption)
{
    // Closes a div that the caller must have opened with kLine. The id is escaped for a script
    // string here, but the caption goes in as given, so callers escape the id separately for HTML
    // when they build the caption.
    return QStringLiteral("<span style=\"color:blue;font-size:1.0em;\">") +
           QStringLiteral("<a  style=cursor:hand onclick=set_scdg(\"") + KQScriptStringEscape(scmid) +
           QStringLiteral("\")>") + caption + QStringLiteral("</a></span></div>");
}

// The numbered diagram link of the broadcast panes.
QString bocDgmLink(const QString& scmid, int number)
{
    // Also closes the caller's div. The number is only part of the visible label; the click passes
    // the id.
    return QStringLiteral("<span style=\"color:blue;font-size:1.0em;\">") +
           QStringLiteral("<a  style=cursor:hand onclick=set_scdg(\"") + KQScriptStringEscape(scmid) +
           QStringLiteral("\")><b>") + QStringLiteral(" 【 ") + KQLang().CAP_SCMDGM + QStringLiteral("-") +
           QString::number(number) + QStringLiteral(" 】") + QStringLiteral("</b></a></span></div>");
}

// The user link of the older fragments: nickname and level in brackets.
QString userLinkWithLevel(const QString& usid, const QString& usnick, const QString& uslevelstr)
{
    // The nickname is cut before it is escaped, so the limit counts real characters and cannot
    // split an escape sequence. The level goes in as given, and its brackets appear even when it
    // is empty.
    return QStringLiteral("<span style=\"color:blue;font-size:1.0em;\"><a ") +
           QStringLiteral(" style=cursor:hand onclick=set_pm(\"") + KQScriptStringEscape(usid) +
           QStringLiteral("\")><u>") + KQHtmlEscape(KQCutText(usnick, KQNameShownMax)) +
           QStringLiteral("</u>&nbsp;&nbsp;(") + uslevelstr + QStringLiteral(")") +
           QStringLiteral("</a></span>&nbsp;&gt;&nbsp;");
}

// The user link with picture and level of the newer fragments; anchor is "<a  style"
// or "<a style" as each fragment has it.
QString userLinkWithPicture(const QString& anchor, const QString& usid, const QString& usnick,
                            const QString& uslevelstr, const QString& imgscr)
{
    QString s = QStringLiteral("<span style=\"color:blue;font-size:1.0em;\">");
    // The picture is finished markup and stands before the anchor, so a click on it does not call
    // set_pm.
    if (!imgscr.isEmpty())
        s += imgscr + QStringLiteral("&nbsp;");
    s += anchor + QStringLiteral("=cursor:hand onclick=set_pm(\"") + KQScriptStringEscape(usid) +
         QStringLiteral("\")><u>") + KQHtmlEscape(KQCutText(usnick, KQNameShownMax)) + QStringLiteral("</u>");
    if (!uslevelstr.isEmpty())
        s += QStringLiteral("&nbsp;") + uslevelstr;
    return s + QStringLiteral("</a></span>&nbsp;&gt;&nbsp;");
}

// The room owner's own line head in the diagram fragments.
QString ownerNote(const QString& note)
{
    return QStringLiteral("&gt;<span style=\"font-size:1.0em;color:#630000\">") + QStringLiteral("&nbsp;") + note +
           QStringLiteral("</span>");
}

QString gameName(int chstype)
{
    const TKQGOLangDic& l = KQLang();
    if (chstype == 1)
        return l.CAP_CPCCHS;
    if (chstype == 2)
        return l.CAP_CPICHS;
    // Values other than 1 and 2, including 0 and negative ones, end up with this third name.
    return l.CAP_CPGO;
}

QString hallDgmCaption(const QString& scmid, int chstype)
{
    return QStringLiteral("  ( ") + KQLang().CAP_SCMDGM + QStringLiteral(" : ") + KQHtmlEscape(scmid) +
           QStringLiteral(" )【 * ") + gameName(chstype) + QStringLiteral(" * 】");
}

QString noteBlock(const QString& note)
{
    // Cutting comes first so that the limit applies to the raw note. The block is complete, with
    // its own opening and closing div, and may be nested inside another line.
    return kLine + TKQGoUtils::get_HtmlTextFromMsgString(KQCutText(note, KQNoteShownMax)) + QStringLiteral("</div>");
}

} // namespace

QString TKQGoUtils::get_HtmlPageString()
{
    return pageHead() + pageFormStart() +
           QStringLiteral("<input type=\"hidden\"  id=\"hd_cmrmevent\">"
                          "<input type=\"hidden\" id=\"rqct_plg\">"
                          "<input type=\"hidden\"  id=\"rqct_plgevent\">"
                          "</form></body>"
                          "<script>") +
           kFnSetPm + kFnSetScdg + kFnSetCmrm + kFnSetCtPlg + kFnToScroll + kFnIncFont + kFnDecFont + fnDftFont() +
           QStringLiteral("</script></html>");
}

QString TKQGoUtils::get_HtmlPageString_Boc(int chesstype, int stidx, const QList<const TKQZerinSmcDgm*>* dgmlist,
                                           bool isregt)
{
    QString s = pageHead() + pageFormStart() + QStringLiteral("<input type=\"hidden\"  id=\"hd_cmrmevent\"></form>");
    if (stidx > 0)
        s += get_HtmlBocVYDgmNoteCap(stidx, chesstype);
    if (dgmlist) {
        int n = 0;
        for (const TKQZerinSmcDgm* d : *dgmlist) {
            // The count rises before the null test, so a gap still uses up its number: with
            // entries A, null, C the link of C shows 3. Entries without a link count as well,
            // which keeps each number equal to the list index plus one.
            ++n;
            if (!d)
                continue;
            // The outer line wraps the note's own div, and bocDgmLink closes it. Without
            // sdgm_qpinfo there is no link to do that, so the outer div must not be opened.
            if (!d->sdgm_qpinfo.isEmpty())
                s += kLine + noteBlock(d->sdgm_note) + bocDgmLink(d->sdgm_id, n);
            else
                s += noteBlock(d->sdgm_note);
        }
    }
    if (isregt)
        s += get_HtmlSystemTipsString(QString(), KQLang().BOC_VYIPTERROR);
    return s + QStringLiteral("</body>") + QStringLiteral("<script>") + kFnSetPm + kFnSetScdg + kFnSetCmrm +
           kFnToScroll + kFnIncFont + kFnDecFont + fnDftFont() + QStringLiteral("</script></html>");
}

QString TKQGoUtils::get_HtmlPageString_Boc(int chesstype, int stidx,
                                           const std::vector<std::unique_ptr<TKQZerinSmcDgm>>* dgmlist, bool isregt)
{
    QList<const TKQZerinSmcDgm*> list;
    // The list borrows raw pointers for the length of this call; ownership stays with the vector.
    // Null entries are copied too, so the numbering matches the vector's positions.
    if (dgmlist)
        for (const auto& d : *dgmlist)
            list.append(d.get());
    return get_HtmlPageString_Boc(chesstype, stidx, dgmlist ? &list : nullptr, isregt);
}

QString TKQGoUtils::get_HtmlPageBocRMHeadString()
{
    // Finishes the body tag but leaves the body itself open, so the output has to be ended by
    // get_HtmlPageBocRMBottomString. The form is shorter because the script of this page has just
    // set_pm and to_scroll.
    return pageHead() + QStringLiteral("clientTop=0 clientLeft=0 style={margin:3;line-height:") +
           QStringLiteral("150%;overflow:auto;") + kFontSizeText + QStringLiteral(";border:0;padding:0}>") +
           QStringLiteral("<form name='myform'>"
                          "<input type=\"hidden\" id='auto_scroll' onclick=to_scroll()>"
                          "<input type=\"hidden\" id='hd_pmt'>"
                          "<input type='hidden'  id='hd_event'></form>");
}

QString TKQGoUtils::get_HtmlPageBocRMBottomString()
{
    return QStringLiteral("</body><script>") + kFnSetPm + kFnToScroll + QStringLiteral("</script></html>");
}

QString TKQGoUtils::get_HtmlTextFromGMVaryInfo(const QString& varyhintstr, const QList<KQGO_VARYINFO>* varypmts)
{
    // Opens two nested tables; each use of this string has to close both, the inner table first
    // and then the outer cell, row and table.
    const QString outer =
        QStringLiteral("<table width=\"100%\"><tr><td><table border=\"0\" width=\"100%\" align=\"left\" "
                       "cellspacing=\"0\" cellpadding=\"0\" style={") +
        kFontSizeText + QStringLiteral(";}>");
    QString s = get_HtmlPageBocRMHeadString();
    if (varypmts) {
        int i = 0;
        for (const KQGO_VARYINFO& v : *varypmts) {
            // Counts entries, not links: if the first has text only and the second has an id, the
            // link of the second ends in -2.
            ++i;
            // Text and link are tested independently, so one entry can yield two tables, one, or
            // none.
            if (!v.vary_text.isEmpty())
                s += outer + QStringLiteral("<tr><td><font size=\"2\">") + get_HtmlTextFromMsgString(v.vary_text) +
                     QStringLiteral(" </font></td></tr></table></td></tr></table>");
            if (!v.vary_id.isEmpty())
                s += outer + QStringLiteral("<tr><td><font size=\"2\"><font color=blue><a ") +
                     QStringLiteral(" style=cursor:hand onclick=set_pm(\"") + KQScriptStringEscape(v.vary_id) +
                     QStringLiteral("\")>") + varyhintstr + QStringLiteral("-") + QString::number(i) +
                     QStringLiteral("</a></td></tr></table></td></tr></table>");
        }
    }
    return s + get_HtmlPageBocRMBottomString();
}

QString TKQGoUtils::get_HtmlPageFacesHeadString()
{
    return QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html;\"/></head>"
                          "<body bgcolor=#aa88cc align=left ") +
           QStringLiteral("clientTop=0 clientLeft=0 style={margin:0;") + QStringLiteral("overflow:auto;") +
           kFontSizeText + QStringLiteral(";border:0;padding:0}>") +
           QStringLiteral("<form name=\"myform\">"
                          "<input type=\"hidden\" id='auto_scroll' onclick=to_scroll()>"
                          "<input type=\"hidden\" id=\"hd_pmt\">"
                          "<input type='hidden'  id=\"hd_event\">"
                          "</form>");
}

QString TKQGoUtils::get_HtmlPageFacesBottomString()
{
    // One hidden box serves as the preview for the whole table: to_enter loads the image, places
    // the box and shows it, and to_leave hides it again. The ids s_show and s_img tie this markup
    // to the script.
    return QStringLiteral("<div id=\"s_show\" style={display:none;background:#eeeeee;position:absolute;") +
           QStringLiteral("width:50;height:50}  width=\"50\" height=\"50\">") +
           QStringLiteral("<img id=\"s_img\" border=\"1\" width=\"50\" height=\"50\"></div>") +
           QStringLiteral("</body><script>"
                          "function set_pm(pm){"
                          "var h_pmt = document.getElementById(\"hd_pmt\");"
                          "h_pmt.value=pm;"
                          "var h_evt = document.getElementById(\"hd_event\");"
                          "h_evt.click();}"
                          "function to_enter(par1,par2){"
                          "var img_ctrl = document.getElementById(\"s_img\");"
                          "img_ctrl.src = par1;var  divs = document.getElementById(\"s_show\");"
                          "topp = 0;leftt = 0;"
                          "if (par2==2)"
                          "leftt = document.body.clientWidth - divs.width-6;"
                          "divs.style.top = topp;divs.style.left = leftt;"
                          "divs.style.display = \"block\";}"
                          "function to_leave(){"
                          "var divs = document.getElementById(\"s_show\");"
                          "divs.style.display = \"none\";}"
                          "</script></html>");
}

QString TKQGoUtils::get_HtmlPageFacesString(const QString& imgdir, int facecount, int namebg, int tbrownm, int tbcolnm)
{
    QString s =
        get_HtmlPageFacesHeadString() +
        QStringLiteral("<div style={display:block;left:2;top:2;position:absolute}><table align=\"left\" width=196 "
                       "border=\"0\" cellspacing=\"1\" cellpadding=\"0\" bgcolor=\"#aaaaaa\">");
    // Runs on across rows without being reset, so it numbers the cells from the top left. With 6
    // columns, row 1 and column 2 give 8.
    int k = 0;
    for (int row = 0; row < tbrownm; ++row) {
        s += QStringLiteral("<tr align=\"middle\" height=\"32\" bgcolor=\"#EEEEEE\">");
        for (int col = 0; col < tbcolnm; ++col, ++k) {
            // Left-over cells are filled with blanks so that each row keeps its full column count.
            // Faces beyond rows times columns are not shown.
            if (k >= facecount) {
                s += QStringLiteral("<td width=\"32\">&nbsp;</td>");
                continue;
            }
            // Widened before adding so that a large namebg cannot overflow an int. With namebg 100
            // and k 8 the file is 108.gif, and 108 is also what a click passes to set_pm.
            const qint64 f = qint64(namebg) + k;
            // Backslashes become slashes because the path is used both as an image address and
            // within a script string, where a backslash starts an escape.
            const QString p = QString(imgdir + QString::number(f) + QStringLiteral(".gif"))
                                  .replace(QLatin1Char('\\'), QLatin1Char('/'));
            // Columns 0 to 2 pass 2, for which to_enter works out a left offset from the body
            // width; the other columns leave the offset at 0.
            const QString side = col < 3 ? QStringLiteral("2") : QStringLiteral("1");
            s += QStringLiteral("<td width=\"32\"><img src=\"") + KQHtmlEscape(p) +
                 QStringLiteral("\" width=\"30\" height=\"30\"  ") +
                 QStringLiteral("onmouseover='border=1;to_enter(\"") + KQScriptStringEscape(p) +
                 QStringLiteral("\",\"") + side + QStringLiteral("\")' onMouseout=\"border=0;") +
                 QStringLiteral("to_leave()\" onclick=set_pm(\"") + QString::number(f) + QStringLiteral("\")></td>");
        }
        s += QStringLiteral("</tr>");
    }
    return s + QStringLiteral("</table></div>") + get_HtmlPageFacesBottomString();
}

QString TKQGoUtils::get_HtmlTextFromMsgString(const QString& msgtext)
{
    // The line break tags go in after the escaping; inserted earlier, their angle brackets would
    // be turned into visible text.
    return get_HtmlTextFromMsgString_New(msgtext).replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

QString TKQGoUtils::get_HtmlTextFromMsgString_New(const QString& msgtext)
{
    QString s = msgtext;
    s.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    s.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    return KQHtmlKeepBlanks(s);
}

QString TKQGoUtils::get_HtmlTextMsgString(const QString& msgtext, bool need_trs)
{
    // No length limit is applied here, unlike in the chat lines. With need_trs false the text must
    // already be HTML.
    const QString text = need_trs ? get_HtmlTextFromMsgString(msgtext) : msgtext;
    return kLine + QStringLiteral("&gt;<span style=\"font-size:1.0em;color:#630000\">") + QStringLiteral("&nbsp;") +
           text + QStringLiteral("</span></div>");
}

QString TKQGoUtils::get_HtmlUsTextMsgString(const QString& usid, const QString& usnick, const QString& uslevelstr,
                                            const QString& ustext, bool need_trs)
{
    // The limit applies only while the text is still raw, as cutting finished HTML could split a
    // tag. With need_trs false the text is used whole and must be HTML already.
    const QString text = need_trs ? get_HtmlTextFromMsgString(KQCutText(ustext, KQChatTextMax)) : ustext;
    return kLine + userLinkWithLevel(usid, usnick, uslevelstr) + text + QStringLiteral("</div>");
}

QString TKQGoUtils::get_HtmlUsTextMsgString_InGroup(const QString& usid, const QString& usnick, const QString& ustext,
                                                    bool need_trs)
{
    const QString text = need_trs ? get_HtmlTextFromMsgString(KQCutText(ustext, KQChatTextMax)) : ustext;
    return kLine + QStringLiteral("<span style=\"color:blue;font-size:1.0em;\"><a ") +
           QStringLiteral(" style=cursor:hand onclick=set_pm(\"") + KQScriptStringEscape(usid) +
           QStringLiteral("\")><u>") + KQHtmlEscape(KQCutText(usnick, KQNameShownMax)) + QStringLiteral("</u>") +
           QStringLiteral("</a></span>&nbsp;&gt;&nbsp;") + text + QStringLiteral("</div>");
}

QString TKQGoUtils::get_HtmlUsTextMsgString_New(const QString& usid, const QString& usnick, const QString& uslevelstr,
                                                const QString& ustext, bool ismng, const QString& imgscr, bool need_trs)
{
    const QString text = need_trs ? get_HtmlTextFromMsgString(KQCutText(ustext, KQChatTextMax)) : ustext;
    QString s = kLine + userLinkWithPicture(QStringLiteral("<a  style"), usid, usnick, uslevelstr, imgscr);
    // Only the message text turns red and bold; the sender's link looks the same as for others.
    if (ismng)
        return s + QStringLiteral("<span style=\"color:red;\"><b>") + text + QStringLiteral("</b></span></div>");
    return s + text + QStringLiteral("</div>");
}

QString TKQGoUtils::get_HtmlUsScmDgmMsgString(const QString& scmid, const QString& usid, const QString& usnick,
                                              const QString& uslevelstr, const QString& scmnote, bool issclRmOwner)
{
    const QString note = get_HtmlTextFromMsgString(KQCutText(scmnote, KQNoteShownMax));
    const QString caption =
        QStringLiteral(" ( ") + KQLang().CAP_SCMDGM + QStringLiteral("-") + KQHtmlEscape(scmid) + QStringLiteral(" )");
    // The owner's line shows the note without a sender, so usid, usnick and uslevelstr go unused
    // in that case. Either head leaves the div open for dgmLink to close.
    const QString head = issclRmOwner ? ownerNote(note) : userLinkWithLevel(usid, usnick, uslevelstr) + note;
    return kLine + head + dgmLink(scmid, caption);
}

QString TKQGoUtils::get_HtmlUsScmDgmMsgString_New(const QString& scmid, const QString& usid, const QString& usnick,
                                                  const QString& uslevelstr, const QString& scmnote,
                                                  const QString& imgscr, bool issclRmOwner)
{
    // Uses the variant without the line break step, so line feeds in the note are not replaced
    // here as they are in the older fragment.
    const QString note = get_HtmlTextFromMsgString_New(KQCutText(scmnote, KQNoteShownMax));
    const QString caption =
        QStringLiteral(" ( ") + KQLang().CAP_SCMDGM + QStringLiteral("-") + KQHtmlEscape(scmid) + QStringLiteral(" )");
    const QString head = issclRmOwner
                             ? ownerNote(note)
                             : userLinkWithPicture(QStringLiteral("<a style"), usid, usnick, uslevelstr, imgscr) + note;
    return kLine + head + dgmLink(scmid, caption);
}

QString TKQGoUtils::get_HtmlUsScmDgmMsgString_InHaGp(const QString& scmid, const QString& usid, const QString& usnick,
                                                     const QString& scmnote, int chstype)
{
    return kLine + QStringLiteral("<span style=\"color:blue;font-size:1.0em;\"><a ") +
           QStringLiteral(" style=cursor:hand onclick=set_pm(\"") + KQScriptStringEscape(usid) +
           QStringLiteral("\")><u>") + KQHtmlEscape(KQCutText(usnick, KQNameShownMax)) + QStringLiteral("</u>") +
           QStringLiteral("</a></span>&nbsp;&gt;&nbsp;") +
           get_HtmlTextFromMsgString_New(KQCutText(scmnote, KQNoteShownMax)) +
           dgmLink(scmid, hallDgmCaption(scmid, chstype));
}

QString TKQGoUtils::get_HtmlUsScmDgmMsgString_InHall(const QString& scmid, const QString& usid, const QString& usnick,
                                                     const QString& scmnote, int chstype, const QString& uslevelstr,
                                                     const QString& imgscr)
{
    // Unlike the fragment above, this one replaces line feeds in the note with breaks, and the
    // sender may carry a picture and a level.
    return kLine + userLinkWithPicture(QStringLiteral("<a style"), usid, usnick, uslevelstr, imgscr) +
           get_HtmlTextFromMsgString(KQCutText(scmnote, KQNoteShownMax)) +
           dgmLink(scmid, hallDgmCaption(scmid, chstype));
}

QString TKQGoUtils::get_HtmlSystemInfoString(const QString& msg, const QString& msgcolor)
{
    // Both strings go in as given: msg may hold markup, and msgcolor must be a colour that CSS
    // accepts.
    return QStringLiteral(
               "<div width=\"100%\" align=\"left\" style=\"line-height:240%\"><span style=\"font-size:1.0em;color:") +
           msgcolor + QStringLiteral("\">") + msg + QStringLiteral("</span></div>");
}

QString TKQGoUtils::get_HtmlSystemInfoClipStr(const QString& msg, const QString& msgcolor, bool isbold)
{
    // Has no div, so the result stays inline and can be placed inside a line.
    const QString s =
        QStringLiteral("<span style=\"font-size:1.0em;line-height:240%;color:") + msgcolor + QStringLiteral("\">");
    if (isbold)
        return s + QStringLiteral("<b>") + msg + QStringLiteral("</b></span>");
    return s + msg + QStringLiteral("</span>");
}

QString TKQGoUtils::get_HtmlSystemTipsString(const QString& tipshead, const QString& tipscont)
{
    // The arrow is written even when tipshead is empty, which is how the broadcast page calls it.
    return kLine + QStringLiteral("<span style=\"font-size:1.0em;color:red\">") + tipshead +
           QStringLiteral("&nbsp; &gt;&nbsp; </span>") + QStringLiteral("<span style=\"font-size:1.0em;color:blue\">") +
           tipscont + QStringLiteral("</span></div>");
}

QString TKQGoUtils::get_HtmlSplitLineStr()
{
    return kLine + QStringLiteral("<span style=\"font-size:1.0em;color:red\">") +
           QStringLiteral(" ※※※※※※※※  </span></div>");
}

QString TKQGoUtils::get_HtmlOnlyIMGString(const QString& imgurl, bool noborder)
{
    return QStringLiteral("<img src=\"") + KQHtmlEscape(imgurl) +
           (noborder ? QStringLiteral("\" border=\"0\" style=\"vertical-align:middle\">")
                     : QStringLiteral("\" border=\"1\" style=\"vertical-align:middle\">"));
}

QString TKQGoUtils::get_HtmlBocVYDgmNoteCap(int stidx, int chesstype)
{
    const TKQGOLangDic& l = KQLang();
    // Same mapping as gameName: 1 and 2 have their own text and the rest share the third.
    QString caption = chesstype == 1 ? l.BOC_VYDGMNTCAP_CC : chesstype == 2 ? l.BOC_VYDGMNTCAP_IC : l.BOC_VYDGMNTCAP_GO;
    caption =
        KQFillTemplate(caption, {QStringLiteral("&nbsp;<font color=\"") + kBocNumberColour + QStringLiteral("\">") +
                                 QString::number(stidx) + QStringLiteral("</font>&nbsp;")});
    return kLine + QStringLiteral("<span style=\"color:") + kBocCaptionColour + QStringLiteral("\"><b>") + caption +
           QStringLiteral("</b></span></div>");
}

QString TKQGoUtils::get_HtmlBocVYDgmOnlyText(const QString& stxt)
{
    return noteBlock(stxt);
}

QString TKQGoUtils::get_HtmlBocVYDgmShow(int dgmidx, const QString& scmid, const QString& scmnote)
{
    // The note and the link share one line here, whereas the broadcast page puts the note in a
    // block of its own above the link. dgmidx is printed unchanged, so counting from 1 is up to
    // the caller.
    return kLine + get_HtmlTextFromMsgString(KQCutText(scmnote, KQNoteShownMax)) + bocDgmLink(scmid, dgmidx);
}
