#include "lobby/CKQWebMsgUtil.h"

#include "contest/CKQZRContestTexts.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "core/CKQStrUtils.h"
#include "core/CKQTextSafety.h"
#include "lobby/CKQChatTexts.h"
#include "protocol/CKQZRContestInfo.h"
#include "resources/CKQGOLangDic.h"

namespace {

using S = QString;
const TKQGOLangDic& L()
{
    return KQLang();
}

// ---- pieces ----
// The templates space their values; a value adds no blanks of its own (none before a
// stop or a semicolon that follows it).
S bold(const S& x)
{
    return S("<b>") + x + S("</b>");
}
S redAmount(const S& x)
{
    return S("<b><font color=\"ff0000\">") + x + S("</font></b>");
}
S branch(const S& x)
{
    return S("<font style=\"color:#AA0000\"><b>") + x + S("</b></font>");
}
S game(const S& x)
{
    return S("<b>") + x + S("</b>");
}
S nick(const S& x)
{
    return S("<font color=\"#800000\"><b>") + KQHtmlEscape(x) + S("</b></font>");
}
S personalCount(const S& x)
{
    return S("【&nbsp;<b><font color=\"#7a1010\">") + x + S("</font></b>&nbsp;】");
}
S groupCount(const S& x)
{
    return S("【&nbsp;<font color=\"#7a1010\"><b>") + x + S("</font></b>&nbsp;】");
}
S member(const S& x)
{
    return S("【&nbsp;<font style=\"color:#000080\"><b>") + KQHtmlEscape(x) + S("</b></font>&nbsp;】");
}
S grouped(const S& x)
{
    return TKQGoUtils::to_splitMoneyStr(x);
}
S grouped(qint64 x)
{
    return TKQGoUtils::to_splitMoneyStr(x);
}

// ---- wrappers ----
S wrapA(int span, const S& body)
{
    static const char* const spans[] = {
        "<span style=\"font-size:1.0em;color:#174893\">", "<span style=\"font-size:1.0em;color:#AA0000\">",
        "<span style=\"font-size:1.1em;color:#174893\">", "<span style=\"font-size:1.1em;color:#800000\">",
        "<span style=\"font-size:1.1em;color:#AA0000\">"};
    return S("<div width=\"100%\" align=\"left\" style=\"line-height:180%\">") + S(spans[span - 1]) + body +
           S("</span></div>");
}
S wrapB(const S& body)
{
    return S("<div width=\"100%\" align=\"left\" style=\"line-height:240%\"><span style=\"font-size:1.1em;"
             "color:#000000\">") +
           body + S("</span></div>");
}
enum class Marker { Single, Double };
// A message line, blue or red, with a room link (linkhead: class and onclick up to the
// room number) or a bold text.
S wrapC(bool red, Marker marker, const S& linkhead, qint32 rmid, const S& text)
{
    S s = S("<div width=\"100%\" align=\"left\" style=\"font-size:1.0em;line-height:170%\">") +
          (red ? S("<span style=\"color:red;font-isze:1.0em;\">") : S("<span style=\"color:blue;font-isze:1.0em;\">")) +
          S("<span style=\"font-isze:1.1em;\"><b>&nbsp;") + (marker == Marker::Single ? S("&gt;") : S("&gt;&gt;")) +
          S("&nbsp;</b></span>");
    if (linkhead.isEmpty())
        return s + S("<b>") + text + S("</b></span></div>");
    return s + S("<a ") + linkhead + QString::number(rmid) + S("\")>") + text + S("</a></span></div>");
}
S wrapD(bool red, const S& imgurl, const S& text)
{
    return S("<br><div width=\"100%\" align=\"left\" style=\"font-size:1.0em;line-height:200%\">") +
           S("<span style=\"font-size:1.1em;color:") + (red ? S("red") : S("blue")) +
           S(";line-height:150%;vertical-align:text-bottom\"><b>") + S("<img src=\"") + KQHtmlEscape(imgurl) +
           S("\" border=\"0\">") + S("&nbsp;&nbsp;") + text + S("</b></span><hr width=\"96%\" align=\"center\"></div>");
}

// Escaped chat-style text: with line breaks (keepbr) or without.
S chatText(const S& text, bool keepbr)
{
    return TKQChatTexts::parse_RecChatMsg(keepbr ? TKQGoUtils::get_HtmlTextFromMsgString(text)
                                                 : TKQGoUtils::get_HtmlTextFromMsgString_New(text));
}

S personalRegLine(qint32 rgscount, qint32 fullusct)
{
    if (rgscount <= 0)
        return S();
    if (rgscount < fullusct)
        return KQFillTemplate(L().ZRCNT_MSG_PSSCRREGCUNT, {personalCount(QString::number(rgscount)),
                                                           personalCount(QString::number(fullusct - rgscount))});
    return personalCount(L().ZRCNT_MSG_SCRREGUSFULL);
}

S contestLine(const TKQZRContestInfo& c)
{
    return KQFillTemplate(L().CNTWSG_GRPCTST,
                          {c.zrcnt_bgdate, QString::number(c.zrcnt_Period),
                           c.zrcnt_chstypeshow.isEmpty() ? S() : S(" < ") + c.zrcnt_chstypeshow + S(" > "),
                           c.zrcnt_levelshow.isEmpty() ? S() : S(" ( ") + c.zrcnt_levelshow + S(" ) ")});
}

// ---- contest tables ----
const char* const kRuleRow = "<tr align=\"center\"><td colspan=5><hr width=\"86%\"></td></tr>";

S tableHead(const TKQZRContestInfo& c, bool group)
{
    const char* const red = "<font style=\"font-size:1.1em;color:#AA0000\">";
    const char* const blue = "<font style=\"font-size:1.1em;color:#005AB5\">";
    const S first = S(group ? red : blue), other = S(group ? blue : red);
    const S head = KQFillTemplate(
        group ? L().CNTWSG_GRPCTST : L().CNTWSG_PSCTST,
        {KQHtmlEscape(c.zrcnt_bgdate), S("&nbsp;") + QString::number(c.zrcnt_Period) + S("&nbsp;"),
         S("</font>】&nbsp;&nbsp;【&nbsp;") + other + KQHtmlEscape(c.zrcnt_chstypeshow) + S("</font>&nbsp;】"),
         S("&nbsp;&nbsp;【&nbsp;") + other + KQHtmlEscape(c.zrcnt_levelshow) + S("</font>&nbsp;】</b>")});
    return S("<br><div width=\"100%\" align=\"left\" style=\"line-height:200%\">") +
           S("<span style=\"font-size:1.1em;color:#0B006C\">") +
           S("<table border=0 style=\"line-height:120%;font-size:12px;color:#510002\" width=\"454\">") +
           S("<tr align=\"center\"><td colspan=5>") + S("<b>【&nbsp;") + first + head + S("</td></tr>");
}

S stageTitle(const S& title)
{
    return S("<tr align=\"center\"><td colspan=5>") + S("<font style=\"font-size:1.1em;color:#CE0005\"><b>") + title +
           S("</b></font></td></tr>");
}

S columnHead()
{
    const S caps[5] = {L().CAP_USNICK, L().ZRCNT_LVCLM_SCORE, L().CAP_USNICK, L().ZRCNT_LVCLM_SCORE,
                       L().ZRGM_WINNERCAP};
    S row = S("<tr align=\"center\" style=\"color:#005B00\">");
    for (int i = 0; i < 5; ++i)
        row += S(i % 2 == 0 ? "<td width=118><b>" : "<td width=50><b>") + caps[i] + S("</b></font></td>");
    return row + S("</tr>");
}

S resultCell(const S& text)
{
    return S("<td><font style=\"font-size:1.1em;color:#CE0005\"><b>") + KQHtmlEscape(text) + S("</b></font></td>");
}

// One game; firstIsSecond puts the game's second player first.
S gameRow(const TKQZRGameInfo& g, bool firstIsSecond)
{
    const auto cell = [](const S& x) { return S("<td>") + x + S("</td>"); };
    const auto player = [&](bool second) {
        return cell(KQHtmlEscape(second ? g.zrgm_sctusnick : g.zrgm_fstusnick)) +
               cell(QString::number(second ? g.zrgm_sctusscore : g.zrgm_fstusscore));
    };
    return S("<tr align=\"center\">") + player(firstIsSecond) + player(!firstIsSecond) +
           resultCell(TKQZRContestTexts::gameResultWeb(g.zrgm_winner, g.zrgm_fstusnick, g.zrgm_sctusnick, L())) +
           S("</tr>");
}

S groupCell(const S& name, const S& branchname)
{
    return S("<td colspan=2>") + S("<font style=\"font-size:1.1em;color:#510002\"><b>") + KQHtmlEscape(name) +
           S("【&nbsp;") + KQHtmlEscape(branchname) + S("&nbsp】</b></font></td>");
}

S pairingRows(const QList<TKQZRCntGroupPtInfo>& pairs)
{
    S s;
    for (int i = 0; i < pairs.size(); ++i) {
        const TKQZRCntGroupPtInfo& p = pairs[i];
        if (i > 0)
            s += S(kRuleRow);
        s += S("<tr align=\"center\">") + groupCell(p.gpscrct_gpnm_1, p.gpscrct_gpbchnm_1) +
             groupCell(p.gpscrct_gpnm_2, p.gpscrct_gpbchnm_2) +
             resultCell(TKQZRContestTexts::pairResultWeb(p.gpscrct_winner, p.gpscrct_gpnm_1, p.gpscrct_gpnm_2, L())) +
             S("</tr>");
        if (p.gpscrct_cntlist.isEmpty())
            continue;
        s += columnHead();
        for (const TKQZRGameInfo& g : p.gpscrct_cntlist)
            s += gameRow(g, p.gpscrct_gpid_1 != g.zrgm_fstusgroup);
    }
    return s;
}

S redFragment(const S& x)
{
    return S("<b><font color=\"ff0000\">") + x + S("</font></b>");
}

S facesIcon(const char* file)
{
    return TKQChatTexts::facesFileUrl(QString::fromLatin1(file));
}

} // namespace

QString TKQWebMsgUtil::chessTypeName(qint32 chstype)
{
    return chstype == 1 ? L().CAP_CPCCHS : chstype == 2 ? L().CAP_CPICHS : L().CAP_CPGO;
}

// ---- contest registrations ----

QString TKQWebMsgUtil::getCancelScrCntHtmlStr(const QString& chsstr, const QString& mnyctstr, const QString& mnytpestr)
{
    return wrapA(1, KQFillTemplate(L().CNTWSG_CNLSCRCNT, {bold(chsstr), redAmount(grouped(mnyctstr)), mnytpestr}));
}

QString TKQWebMsgUtil::getCntCnlRgsHtmlStr_Nt(const QString& chsstr, const QString& cntpstr)
{
    return wrapA(1, KQFillTemplate(L().CNTWSG_CNLANYCNT_NT, {bold(cntpstr), chsstr}));
}

QString TKQWebMsgUtil::getCntRgsHtmlStr_Nt(const QString& chsstr, const QString& cntpstr)
{
    return wrapA(2, KQFillTemplate(L().CNTWSG_RGSANYCNT_NT, {bold(cntpstr), chsstr}));
}

QString TKQWebMsgUtil::getPtpDBScrCntHtmlStr(const QString& chsstr, const QString& cntpstr, const QString& mnyctstr,
                                             const QString& mnytpestr)
{
    // The fee grouped for display, as the score contest's notice shows it.
    return wrapA(2, KQFillTemplate(L().CNTWSG_RGSANYCNT,
                                   {bold(chsstr), bold(cntpstr), redAmount(grouped(mnyctstr)), mnytpestr}));
}

QString TKQWebMsgUtil::getPtpScrCntHtmlStr(const QString& chsstr, const QString& mnyctstr, const QString& mnytpestr,
                                           qint32 rgscount, qint32 fullusct)
{
    return wrapA(2, KQFillTemplate(L().CNTWSG_APPSCRCNTOK, {bold(chsstr), redAmount(grouped(mnyctstr)), mnytpestr}) +
                        personalRegLine(rgscount, fullusct));
}

QString TKQWebMsgUtil::getPtpScrCntHtmlStr_SDMNY(qint32 sysusidallct, qint32 sysusidrmct, qint32 sysallsdct,
                                                 qint32 sysnowsdct, qint32 rgscount, qint32 fullusct)
{
    const auto coloured = [](qint32 v, const char* colour) {
        return S("<b>&nbsp;<font color=\"") + S(colour) + S("\">") + QString::number(v) + S("</font>&nbsp;</b>");
    };
    return wrapA(5, KQFillTemplate(L().ZRCNT_USCNTMNY_PSSCRSYSSD,
                                   {coloured(sysusidallct, "#ff0000"), coloured(sysusidrmct, "#ff0000"),
                                    coloured(sysallsdct, "#0000ff"), coloured(sysnowsdct, "#0000ff")}) +
                        personalRegLine(rgscount, fullusct));
}

QString TKQWebMsgUtil::getGrpScrCntAppOkHtml(const QString& bchname, const QString& chesstype, const QString& mnyct,
                                             const QString& mnytp, const QStringList& uslist, qint32 rgscount,
                                             qint32 allndct)
{
    S members;
    for (const QString& name : uslist)
        members += member(name);
    const S reg = rgscount == 0
                      ? S("<b>&nbsp;<font color=\"#7a1010\">") + L().ZRCNT_MSG_SCRREGUSFULL + S("</font>&nbsp;</b>")
                      : KQFillTemplate(L().ZRCNT_MSG_GPSCRREGCUNT, {groupCount(QString::number(rgscount)),
                                                                    groupCount(QString::number(allndct - rgscount))});
    return wrapA(4, KQFillTemplate(L().CNTWSG_APPGRPSCRCNTOK, {branch(KQHtmlEscape(bchname)), game(chesstype),
                                                               redAmount(grouped(mnyct)), mnytp, members}) +
                        S("<br>") + reg);
}

QString TKQWebMsgUtil::getGrpScrCntCancelHtml(const QString& bchname, const QString& chesstype, const QString& mnyct,
                                              const QString& mnytp)
{
    return wrapA(3, KQFillTemplate(L().CNTWSG_CNLGRPSCRCNT,
                                   {branch(KQHtmlEscape(bchname)), game(chesstype), redAmount(grouped(mnyct)), mnytp}));
}

// ---- contest results and descriptions ----

QString TKQWebMsgUtil::getGrpScrCntLoseHtml(const TKQZRContestInfo& cntinfo, const QString& bchname)
{
    return wrapA(3, KQFillTemplate(L().ZRGM_GRPSRCTLOST, {contestLine(cntinfo), branch(KQHtmlEscape(bchname))}));
}

QString TKQWebMsgUtil::getGrpScrCntWinHtml(const TKQZRContestInfo& cntinfo, const QString& bchname,
                                           const QString& bchseqstr, const QString& mnyct, const QString& mnytp,
                                           qint32 rwddmd)
{
    bool isnum = false;
    const qint64 amount = mnyct.trimmed().toLongLong(&isnum);
    const bool money = isnum && amount > 0;
    const bool diamonds = rwddmd > 0;
    const S line = contestLine(cntinfo);
    const S bch = branch(KQHtmlEscape(bchname));
    const S seq =
        S("&nbsp;<b><font style=\"font-size:1.1em;color:#ff0000\">") + KQHtmlEscape(bchseqstr) + S("</font></b>&nbsp;");
    const S dmd = redFragment(QString::number(rwddmd));
    S text;
    if (money && diamonds)
        text = KQFillTemplate(L().ZRGM_GRPSRCTWIN_DMDCP,
                              {line, bch, seq, redFragment(grouped(amount)), mnytp, dmd, L().USIF_CLRIF_ZRPTCAP});
    else if (money)
        text = KQFillTemplate(L().ZRGM_GRPSRCTWIN, {line, bch, seq, redFragment(grouped(amount)), mnytp});
    else if (diamonds)
        text = KQFillTemplate(L().ZRGM_GRPSRCTWIN_ODMD, {line, bch, seq, dmd, L().USIF_CLRIF_ZRPTCAP});
    else
        text = KQFillTemplate(L().ZRGM_GRPSRCTWIN_DMDCP_2, {line, bch, seq});
    return wrapA(4, text);
}

QString TKQWebMsgUtil::getMemoStrToHtmlStr(const QString& srcstr)
{
    if (srcstr.trimmed().isEmpty())
        return QString();
    return KQHtmlKeepBlanks(KQHtmlEscape(srcstr).replace(QLatin1Char('\n'), S("<br>")));
}

QString TKQWebMsgUtil::getJSCntHtmlStr(const TKQZRContestInfo& cntinfo, const QList<TKQZRContestInfo>& allsub)
{
    S s = S("<hr width=\"100%\"><div width=\"100%\" align=\"left\" style=\"line-height:180%\">") +
          S("<span style=\"font-size:1.1em;color:#CE0005\">") + S("&nbsp;&nbsp;&nbsp;&nbsp;<b>【&nbsp;&nbsp;") +
          getMemoStrToHtmlStr(cntinfo.zrcnt_info) + S("&nbsp;&nbsp;】</b><br>") +
          S("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<font color=\"173706\">") +
          getMemoStrToHtmlStr(cntinfo.zrcnt_allinfo) + S("</font><br>") +
          S("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<font color=\"0B006C\">") +
          getMemoStrToHtmlStr(cntinfo.zrcnt_stginfo) + S("</font>");
    for (const TKQZRContestInfo& sub : allsub)
        if (!sub.zrcnt_allinfo.isEmpty())
            s += S("<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<b>【&nbsp;&nbsp;") + KQHtmlEscape(sub.zrcnt_levelshow) +
                 S("&nbsp;&nbsp;】</b>") + S("<font color=\"173706\">") + getMemoStrToHtmlStr(sub.zrcnt_allinfo) +
                 S("</font>");
    return s + S("</span></div>");
}

QString TKQWebMsgUtil::get_UsNowScrChg(qint32 chstype, const QString& nowscr)
{
    return wrapA(4, KQFillTemplate(L().ZRCNT_USSCOR_CHGNOW, {S("【&nbsp;<font style=\"color:#AA0000\"><b> ") +
                                                                 chessTypeName(chstype) + S("</b></font>&nbsp;】"),
                                                             S("<b><font style=\"font-size:1.2em;color:#ff0000\">") +
                                                                 KQHtmlEscape(nowscr) + S("</font></b>")}));
}

QString TKQWebMsgUtil::get_PSJSLastGmOverChpIf(const QString& cntshowstr, const TKQZRCsmCntUserInfo& us1,
                                               const TKQZRCsmCntUserInfo& us2)
{
    const auto player = [](const TKQZRCsmCntUserInfo& u, const char* colour, const char* open) {
        return S("<b><font style=\"font-size:1.2em;color:") + S(colour) + S("\">") + S(open) +
               KQHtmlEscape(u.csmctuser_nick) + S(" ( ID=") + KQHtmlEscape(u.csmctuser_id) + S(") 】") +
               S("</font></b>");
    };
    const auto title = [](const char* colour, const QString& text) {
        return S("&nbsp;<b><font style=\"font-size:1.2em;color:") + S(colour) + S("\">") + text + S("</font></b>");
    };
    const bool two = !us2.csmctuser_id.isEmpty() && !us2.csmctuser_nick.isEmpty();
    const S head = S("&nbsp;&nbsp;<b>") + KQHtmlEscape(cntshowstr) + S("</b>");
    const S first = S("&nbsp;&nbsp;") + player(us1, "AA0000", " 【");
    // The first title's style has two blanks before it, as the pages always had.
    const S firstTitle =
        S("&nbsp;<b><font  style=\"font-size:1.2em;color:FF0000\">") + L().ZRGM_WINNAME_1 + S("</font></b>");
    const S text = two ? KQFillTemplate(L().ZRCNT_MSG_PSJSCHPWEB2,
                                        {head, first, firstTitle, S("&nbsp;") + player(us2, "0000AA", " 【 "),
                                         title("0000FF", L().ZRGM_WINNAME_2)})
                       : KQFillTemplate(L().ZRCNT_MSG_PSJSCHPWEB1, {head, first, firstTitle});
    const S rule = S("<hr color=\"173706\" style=\"width:100%;height:3px;\">");
    return S("<br>") + rule + S("<br><div width=\"100%\" align=\"left\" style=\"line-height:180%\">") +
           S("<span style=\"font-size:1.1em;color:#CE0005\">") + text + S("</span></div><br>") + rule;
}

namespace {

S invitation(const QString& cntid, const QString& cntname, const QString& text, const QString& link)
{
    return S("<br><div width=\"100%\" align=\"left\" style=\"line-height:200%\"><b>") +
           S("<span style=\"font-size:1.2em;line-height:150%;\">") +
           KQFillTemplate(text,
                          {S("<span style=\"color:#005600;\">&nbsp;") + KQHtmlEscape(cntname) + S("&nbsp;</span>")}) +
           S("</span>") + S("<span style=\"font-size:1.3em;color:red;line-height:150%;\">&nbsp;") +
           S("<a class=\"rwdacol\" onclick=set_ct_plg(\"") + KQScriptStringEscape(cntid) + S("\")>") + link +
           S("</a></span>") + S("</b></div><br>");
}

} // namespace

QString TKQWebMsgUtil::get_CsmCntPlgInfo(const QString& cntid, const QString& cntname)
{
    return invitation(cntid, cntname, L().ZRCSMCT_MSG_SELFINT1, L().ZRCSMCT_MSG_SELFINT2);
}

QString TKQWebMsgUtil::get_CsmCntPlgInfo_Rgs(const QString& cntid, const QString& cntname)
{
    return invitation(cntid, cntname, L().ZRCSMCT_MSG_SELFINT3, L().ZRCSMCT_MSG_SELFINT4);
}

// ---- group money ----

QString TKQWebMsgUtil::getGrpHtmlStr_RkMnyMnger(const QString& usid, const QString& usnick)
{
    return wrapB(KQFillTemplate(L().USGP_MNY_MNYMNGERVKWEB, {nick(usnick), KQHtmlEscape(usid)}));
}

QString TKQWebMsgUtil::getGrpHtmlStr_SdMnyToGrp(const QString& usid, const QString& usnick, const QString& mnytp,
                                                qint64 mnyct, const QString& rmark, qint64 /*nowct*/, qint64 cmsnct)
{
    S text = KQFillTemplate(L().USGP_MNY_SDMNYWEBSTR,
                            {nick(usnick), KQHtmlEscape(usid),
                             S("<font color=\"#000080\"><b>") + grouped(mnyct) + S("</b></font>"), mnytp,
                             S("<font color=\"#008000\"><b>") + KQHtmlEscape(rmark) + S("</b></font>")});
    // The fee stands apart from the donor's note, and only when one was charged.
    if (cmsnct > 0)
        text += S(" ( ") + KQFillTemplate(L().MNY_COMMSIN, {grouped(cmsnct)}) + S(" )");
    return wrapB(text);
}

// ---- room and game notices ----

QString TKQWebMsgUtil::get_CmInRmWebMsg(qint32 rmid, const QString& showmsg)
{
    return wrapC(false, Marker::Single, S(" class=\"cirmcol\" onclick=set_cmrm(\""), rmid, chatText(showmsg, false));
}

QString TKQWebMsgUtil::get_RwdRmOpenWebMsg(qint32 rmid, const QString& showmsg)
{
    return wrapC(false, Marker::Double, S(" class=\"rwdacol\" onclick=set_cmrm(\""), rmid, chatText(showmsg, true));
}

QString TKQWebMsgUtil::get_LotRmResultWebMsg(qint32 rmid, const QString& showmsg)
{
    return wrapC(true, Marker::Double, S("class=\"lotacol\" onclick=set_cmrm(\""), rmid, chatText(showmsg, true));
}

QString TKQWebMsgUtil::get_NmMngSysWebMsg(const QString& showmsg)
{
    return wrapC(false, Marker::Single, S(), 0, chatText(showmsg, false));
}

QString TKQWebMsgUtil::get_NmGmRwdWebMsg(qint32 /*rmid*/, qint32 gmrst, qint32 copct, qint32 dmdct)
{
    if (copct <= 0 && dmdct <= 0)
        return QString();
    S reward;
    if (copct > 0) {
        reward = KQFillTemplate(L().SMAIL_RWD_COP, {grouped(qint64(copct))});
        if (dmdct > 0)
            reward += S(" , ");
    }
    if (dmdct > 0)
        reward += KQFillTemplate(L().SMAIL_RWD_DMD, {grouped(qint64(dmdct))});
    reward = S("<span style=\"font-isze:1.1em;\"><b>&nbsp;") + reward + S("&nbsp;</b></span>");
    return wrapC(true, Marker::Single, S(), 0,
                 KQFillTemplate(gmrst == 1 ? L().ZRGMMSG_GMWINRWD : L().ZRGMMSG_GMOTHRWD, {reward}));
}

QString TKQWebMsgUtil::get_GmReadySysInfo()
{
    return wrapA(2, L().GAME_RDYSYSTP);
}

QString TKQWebMsgUtil::get_PSJSReadyGameOk(const QString& showstr)
{
    return wrapB(showstr);
}

QString TKQWebMsgUtil::get_GmRstNtWebMsg(const QString& gmrst)
{
    return get_GmRstNtWebMsg(gmrst, facesIcon("gmnt_3.gif"));
}

QString TKQWebMsgUtil::get_GmRstNtWebMsg(const QString& gmrst, const QString& imgurl)
{
    return wrapD(true, imgurl, gmrst);
}

QString TKQWebMsgUtil::get_GmRuNtWebMsg(const QString& ntmsg)
{
    return get_GmRuNtWebMsg(ntmsg, facesIcon("gmnt_1.gif"));
}

QString TKQWebMsgUtil::get_GmRuNtWebMsg(const QString& ntmsg, const QString& imgurl)
{
    return wrapD(false, imgurl, ntmsg);
}

QString TKQWebMsgUtil::get_RmNtWebMsg(const QString& ntmsg)
{
    return get_RmNtWebMsg(ntmsg, facesIcon("gmnt_2.gif"));
}

QString TKQWebMsgUtil::get_RmNtWebMsg(const QString& ntmsg, const QString& imgurl)
{
    return wrapD(false, imgurl, ntmsg);
}

// ---- contest tables and the custom-contest summary ----

QString TKQWebMsgUtil::getPsScrCntHtmlStr(const TKQZRContestInfo& cntinfo, const QList<TKQZRGameInfo>& gmlst_1,
                                          const QList<TKQZRGameInfo>& gmlst_2, const QList<TKQZRGameInfo>& gmlst_3)
{
    S s = tableHead(cntinfo, false);
    const QList<TKQZRGameInfo>* stages[3] = {&gmlst_1, &gmlst_2, &gmlst_3};
    const S titles[3] = {L().ZRGM_CNTSTAGE_1, L().ZRGM_CNTSTAGE_2, L().ZRGM_CNTSTAGE_3};
    for (int k = 0; k < 3 && !stages[k]->isEmpty(); ++k) {
        s += S(kRuleRow) + stageTitle(titles[k]) + columnHead() + S(kRuleRow);
        for (const TKQZRGameInfo& g : *stages[k])
            s += gameRow(g, false);
    }
    return s + S(kRuleRow) + S("</table></span></div>");
}

QString TKQWebMsgUtil::getGrpScrCntHtml(const TKQZRContestInfo& cntinfo, const QList<TKQZRCntGroupPtInfo>& gmlst_1,
                                        const QList<TKQZRCntGroupPtInfo>& gmlst_2)
{
    S s = tableHead(cntinfo, true);
    const QList<TKQZRCntGroupPtInfo>* stages[2] = {&gmlst_1, &gmlst_2};
    const S titles[2] = {L().ZRGM_CNTSTAGE_1, L().ZRGM_CNTSTAGE_2};
    for (int k = 0; k < 2 && !stages[k]->isEmpty(); ++k)
        s += S(kRuleRow) + stageTitle(titles[k]) + S(kRuleRow) + pairingRows(*stages[k]);
    return s + S(kRuleRow) + S("</table></span></div>");
}

QString TKQWebMsgUtil::get_CsmCntHtmlStr(const TKQZRContestInfo* cntinfo)
{
    if (!cntinfo || !cntinfo->zrcnt_IsCsmCnt)
        return S();
    const TKQZRContestInfo& c = *cntinfo;
    const S thinRule = S("<hr width=\"76%\" noshade=\"noshade\" style=\"height:1px;color:gray\" />");
    S s = S("&nbsp;&nbsp;『 <font style=\"font-size:1.1em;color:#A60000\"><b>") + KQHtmlEscape(c.zrcnt_name) +
          S("&nbsp;&nbsp;</b></font> 』<br><hr width=\"76%\" style=\"height:2px;color:green\" />") +
          S("&nbsp;&nbsp;【&nbsp;") + TKQZRContestTexts::csmContestType(c.zrcnt_type, L()) +
          S("&nbsp;】&nbsp;&nbsp;【&nbsp;") + chessTypeName(c.zrcnt_chstype) + S("&nbsp;】&nbsp;&nbsp;") +
          S("&nbsp;&nbsp;") + L().ZRCSMCT_OWNUSER + S(" : ") +
          S("&nbsp;【&nbsp;<font style=\"font-size:1.1em;color:#FF0000\"><b>") + KQHtmlEscape(c.zrcnt_csm_ownusnick) +
          S("</b></font>&nbsp;】&nbsp;<br>");
    // the notes are the organiser's own texts: escaped, their line breaks kept
    if (c.zrcnt_stginfo.size() > 1)
        s += thinRule + S("&nbsp;&nbsp;") + getMemoStrToHtmlStr(c.zrcnt_stginfo) + S("<br>");
    s += thinRule + S("&nbsp;&nbsp;") + getMemoStrToHtmlStr(c.zrcnt_allinfo) + S("<br>");
    return S("<br><div width=\"100%\" align=\"left\" style=\"line-height:180%;font-size:1.1em;\">") + s + S("</div>");
}
