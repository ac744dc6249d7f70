/*
 * Holds one Go game as an SGF record, writes it out as SGF text, and turns results, rules,
 * handicaps and game types into codes or display texts. The setters fill the record from a game, a
 * rule set or another record, and create_SgfString then serialises it without changing it. One
 * table of text properties drives resetting, copying and writing, so these three stay in step.
 * Result codes are phrased from black's side, "+" for a black win and "-" for a white one. Display
 * texts come from the language dictionary, fetched anew on each call. The registration of the
 * records' host window is kept here too.
 */
#include "go/CKQGoSGFInfo.h"

#include <QRegularExpression>

#include "core/CKQCoreServices.h"
#include "core/CKQGOGameRuleInfo.h"
#include "core/CKQGoUtils.h"
#include "go/CKQGoRecordHost.h"
#include "resources/CKQGOLangDic.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Null until set_Host is called, so a caller of host() has to test the pointer before using it.
TKQGoRecordHost* g_host = nullptr;

// From here on the count texts lose their quarters.

// "%S1%" style markers are replaced at every occurrence, ignoring case.
QString fill(QString text, const QString& marker, const QString& value)
{
    return text.replace(marker, value, Qt::CaseInsensitive);
}

// Whether a character may begin what the reader takes for the text after a value's end.
bool mayFollowValueEnd(QChar ch)
{
    // Lower-case letters and digits are not in the set, so an escaped bracket before them needs no
    // extra line break.
    return ch == u';' || ch == u'(' || ch == u')' || (ch >= u'A' && ch <= u'Z') || TKQGoSGFInfo::is_SgfSpace(ch);
}

// An SGF value with "\" and "]" escaped. The reader takes "\]" before what may follow
// a value's end as the end of a value of the service's own form (which has no escapes),
// so there an escaped line break, which readers drop, comes between the two.
QString escapeValue(const QString& value)
{
    // Example: the value a]B becomes a, backslash, ], backslash, line break, B. With a]b only the
    // backslash before the bracket is added, because b cannot begin what follows a value.
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar ch = value[i];
        if (ch == QLatin1Char('\\') || ch == QLatin1Char(']'))
            out += QLatin1Char('\\');
        out += ch;
        // Looks at the raw next character, not its escaped form. A bracket that ends the value
        // gets no break, since nothing of the value follows it.
        if (ch == QLatin1Char(']') && i + 1 < value.size() && mayFollowValueEnd(value[i + 1]))
            out += QStringLiteral("\\\n");
    }
    return out;
}

// SGF letters of a point, x first and counted from a: (3, 15) gives "dp". Both coordinates must be
// zero or more, so create_SgfString handles passes before calling this.
QString pointText(qint32 x, qint32 y)
{
    return QString(QChar(u'a' + x)) + QChar(u'a' + y);
}

} // namespace

TKQGoRecordHost* TKQGoRecordHost::host()
{
    return g_host;
}

void TKQGoRecordHost::set_Host(TKQGoRecordHost* h)
{
    // Only the pointer is stored: the host must outlive its registration, or be replaced here
    // (null is accepted) before it is destroyed.
    g_host = h;
}

// ---- Record ----

void TKQGoSGFInfo::initial_sgf()
{
    // Back to an empty 19-line game without handicap. The setters that copy a whole record start
    // from this state, so a new field has to be reset here or in the property table.
    stone_id.clear();
    add_stones.clear();
    yield_stones.clear();
    add_marks.clear();
    game_road = 19;
    game_hate = 0;
    for (const TextProperty& prop : textProperties())
        (this->*prop.field).clear();
    SGF_String.clear();
    SGF_Error.clear();
    read_ResultCode.clear();
    // clear() makes the string null, not just empty. create_SgfString relies on that to tell that
    // no result was read from a record.
    read_ResultText.clear();
}

void TKQGoSGFInfo::setStones(const QList<TKQGoStone>* sts)
{
    // Null leaves the present moves alone, while an empty list does replace them.
    if (sts)
        stone_id = *sts;
}

void TKQGoSGFInfo::setStone(const TKQGoStone* st)
{
    if (st)
        stone_id.append(*st);
}

void TKQGoSGFInfo::removeLastStone()
{
    if (!stone_id.isEmpty())
        stone_id.removeLast();
}

void TKQGoSGFInfo::setAddStones(const QList<TKQGoStone>& sts)
{
    add_stones = sts;
}

void TKQGoSGFInfo::setAddMarks(const QList<Stone_Mark>* stmks)
{
    // Null and an empty list both keep the marks already held; initial_sgf is what removes them.
    if (stmks && !stmks->isEmpty())
        add_marks = *stmks;
}

// Handicap points replace the whole setup list, white setup stones included, and enter it as black
// stones (colour 1). The handicap number game_hate is not derived from them and has to be set
// separately.
void TKQGoSGFInfo::setYieldStones(const QList<QPoint>& ydst)
{
    yield_stones = ydst;
    add_stones.clear();
    for (const QPoint& p : ydst)
        add_stones.append(TKQGoStone(p.x(), p.y(), 1));
}

void TKQGoSGFInfo::setSGFObjBaseInfo(const TKQGoSGFInfo& sgfobj)
{
    // Needed because initial_sgf below would wipe the source before anything was copied from it.
    if (&sgfobj == this)
        return;
    // Also drops the moves, setup stones and marks of this record, so only the header data of the
    // other one remains afterwards.
    initial_sgf();
    game_road = sgfobj.game_road;
    game_hate = sgfobj.game_hate;
    for (const TextProperty& prop : textProperties())
        this->*prop.field = sgfobj.*prop.field;
    // The code and the text made from it travel together with game_result; otherwise the copy
    // would write the display text into RE where the source writes the code.
    read_ResultCode = sgfobj.read_ResultCode;
    read_ResultText = sgfobj.read_ResultText;
}

void TKQGoSGFInfo::setSGFObj(const TKQGoSGFInfo& sgfobj)
{
    if (&sgfobj == this)
        return;
    // Has to come first, since it empties the lists that are filled below.
    setSGFObjBaseInfo(sgfobj);
    SGF_String = sgfobj.SGF_String;
    add_stones = sgfobj.add_stones;
    add_marks = sgfobj.add_marks;
    stone_id = sgfobj.stone_id;
}

// Leaves the board size, handicap and rule untouched. A result that differs from the one read from
// a record makes the writer use the new text instead of the old code.
void TKQGoSGFInfo::set_SGFGameInfo(const KQGO_GAMEINFO& gminfo)
{
    game_name = gminfo.gm_name;
    game_timelimit = TKQGoUtils::get_TimeStringShow(gminfo.gm_lmttm);
    game_black = gminfo.bk_name;
    game_blacklevel = gminfo.bk_level;
    game_white = gminfo.wt_name;
    game_whitelevel = gminfo.wt_level;
    game_result = gminfo.gm_result;
}

void TKQGoSGFInfo::setBaseInfoByRule(const TKQGOGameRuleInfo* gmrule)
{
    if (!gmrule)
        return;
    const TKQGOLangDic& lang = KQLang();
    game_road = gmrule->game_road;
    game_hate = gmrule->yield_count;
    // Rule 2 is stored as "jpn" and any other number as "chn"; get_ResultString and
    // get_GMRuleShowString test for these short names.
    game_rule = gmrule->game_rule == 2 ? QStringLiteral("jpn") : QStringLiteral("chn");
    // Integer division drops the remainder: a time_base of 90 is shown as 1.
    const QString base = fill(lang.GAME_LMTMCAP, QStringLiteral("%S1%"), QString::number(gmrule->time_base / 60));
    QString byoyomi = fill(lang.GAME_LMSCSCTCAP, QStringLiteral("%S1%"), QString::number(gmrule->time_sec));
    byoyomi = fill(byoyomi, QStringLiteral("%S2%"), QString::number(gmrule->time_count));
    game_timelimit = base + QChar(0xFF0C) + byoyomi;
}

// ---- SGF writer ----

const std::array<TKQGoSGFInfo::TextProperty, 11>& TKQGoSGFInfo::textProperties()
{
    // An entry added here is at once reset, copied and written, in this order of writing. The
    // array size must match the number of entries: spare slots would hold a null name and a null
    // member pointer, which the loops would then use.
    static const std::array<TextProperty, 11> props{{
        {"GN", &TKQGoSGFInfo::game_name},
        {"RU", &TKQGoSGFInfo::game_rule},
        {"DT", &TKQGoSGFInfo::game_datetime},
        {"RE", &TKQGoSGFInfo::game_result},
        {"PC", &TKQGoSGFInfo::game_location},
        {"PB", &TKQGoSGFInfo::game_black},
        {"BR", &TKQGoSGFInfo::game_blacklevel},
        {"PW", &TKQGoSGFInfo::game_white},
        {"WR", &TKQGoSGFInfo::game_whitelevel},
        {"TM", &TKQGoSGFInfo::game_timelimit},
        {"KM", &TKQGoSGFInfo::game_bgmode},
    }};
    return props;
}

QString TKQGoSGFInfo::create_SgfString() const
{
    // A result read from a record is written back as its code while the display text
    // made from it is unchanged.
    const QString result = !read_ResultText.isNull() && game_result == read_ResultText ? read_ResultCode : game_result;
    QString s;
    s.reserve(256 + 6 * int(stone_id.size()));
    // The SZ value is left open here. Each property in the loop first closes the value before it
    // and leaves its own open, and the HA line closes the last one.
    s += QStringLiteral("(;GM[1]FF[4]AP[KQGO:SGFParser]SZ[") + QString::number(game_road);
    for (const TextProperty& prop : textProperties()) {
        // Comparing member pointers picks out the result field, so that RE gets the value chosen
        // above instead of the field itself.
        const QString& value = prop.field == &TKQGoSGFInfo::game_result ? result : this->*prop.field;
        s += QStringLiteral("]") + QLatin1String(prop.name) + QLatin1Char('[') + escapeValue(value);
    }
    s += QStringLiteral("]HA[") + QString::number(game_hate) + QLatin1Char(']');
    // One pass per colour, because all points of a colour follow a single property name: black at
    // (3, 3) and white at (15, 15) give AB[dd]AW[pp]. Stones of another colour are left out, and a
    // colour without stones writes no name.
    for (const qint32 colour : {1, 2}) {
        bool first = true;
        for (const TKQGoStone& st : add_stones) {
            if (st.st_color != colour)
                continue;
            if (first)
                s += colour == 1 ? QStringLiteral("AB") : QStringLiteral("AW");
            first = false;
            s += QLatin1Char('[') + pointText(st.pos_x, st.pos_y) + QLatin1Char(']');
        }
    }
    // Written before the first move's semicolon, so the marks belong to the root node, like the
    // setup stones.
    s += create_AdMkSgfString(&add_marks);
    for (const TKQGoStone& st : stone_id) {
        s += st.st_color == 1 ? QStringLiteral(";B[") : QStringLiteral(";W[");
        // A negative coordinate stands for a pass and is written as tt, which SGF reads as a pass
        // on boards of up to 19 lines.
        s += st.pos_x < 0 || st.pos_y < 0 ? QStringLiteral("tt") : pointText(st.pos_x, st.pos_y);
        s += QLatin1Char(']');
    }
    s += QLatin1Char(')');
    return s;
}

QString TKQGoSGFInfo::create_AdMkSgfString(const QList<Stone_Mark>* stmks)
{
    // Returning nothing keeps a bare LB without a value out of the record. Otherwise one name is
    // followed by all labels, as in LB[dd:A][pp:B].
    if (!stmks || stmks->isEmpty())
        return QString();
    QString s = QStringLiteral("LB");
    for (const Stone_Mark& mk : *stmks)
        s += QLatin1Char('[') + pointText(mk.x, mk.y) + QLatin1Char(':') + escapeValue(QString(mk.adchr)) +
             QLatin1Char(']');
    return s;
}

// ---- Result codes and display texts ----

QString TKQGoSGFInfo::get_GMResultSaveString(const QString& winner, const QString& winsco)
{
    // Any winner other than "B" or "b" counts as white. Positive scores are points and keep their
    // text as given, while zero and the negative numbers below are codes for how the game ended:
    // ("W", "3.5") gives BC-3.5 and ("B", "-2") gives BT+.
    const bool black = winner.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0;
    bool ok = false;
    const double score = winsco.toDouble(&ok);
    if (!ok)
        return QStringLiteral("NOUSE");
    if (score > 0)
        return (black ? QStringLiteral("BC+") : QStringLiteral("BC-")) + winsco;
    // A draw has no winner, so the winner argument plays no part here, nor for -6.
    if (score == 0)
        return QStringLiteral("ST");
    if (score == -1)
        return black ? QStringLiteral("BM+") : QStringLiteral("BM-");
    if (score == -2)
        return black ? QStringLiteral("BT+") : QStringLiteral("BT-");
    if (score == -3)
        return black ? QStringLiteral("BJ+") : QStringLiteral("BJ-");
    if (score == -6)
        return QStringLiteral("SJT");
    return QStringLiteral("NOUSE");
}

qint32 TKQGoSGFInfo::get_GMBKResultInteger(const QString& gmresult)
{
    // Gives 1 for a black win, 2 for a white one, 3 for ST and 9 for SJT, whatever the letter
    // case.
    const QString code = gmresult.toUpper();
    if (code == QLatin1String("ST"))
        return 3;
    if (code == QLatin1String("SJT"))
        return 9;
    if (code == QLatin1String("BM+") || code == QLatin1String("BT+"))
        return 1;
    if (code == QLatin1String("BM-") || code == QLatin1String("BT-"))
        return 2;
    // Matched by prefix because the score follows the sign: BC+3.5 gives 1, while BC-3.5 passes
    // all tests and ends at the last line with 2.
    if (code.startsWith(QLatin1String("BC+")) || code.startsWith(QLatin1String("BJ+")))
        return 1;
    return 2;
}

QString TKQGoSGFInfo::get_GMResultString(const QString& gmresult, qint32 gmrule)
{
    return get_GMResultString(KQLang(), gmresult, gmrule);
}

QString TKQGoSGFInfo::get_GMResultString(const TKQGOLangDic& lang, const QString& gmresult, qint32 gmrule)
{
    // Too short for any code, so an empty result stays empty.
    if (gmresult.size() < 2)
        return gmresult;
    const bool chinese = gmrule == 1;
    const QString unit = chinese ? lang.MSG_GAMEOVERCHN : lang.MSG_GAMEOVERJPN;
    // Prefix test that ignores case, which lets the same test accept a bare code and one followed
    // by a score.
    auto is = [&](const char* code) { return gmresult.startsWith(QLatin1String(code), Qt::CaseInsensitive); };
    if (is("BC+") || is("BC-")) {
        const QString templ = is("BC+") ? lang.GAME_RES_BKW : lang.GAME_RES_WTW;
        const QString score = gmresult.mid(3);
        QString s1 = score, s2 = unit;
        // For these two language values the Chinese count is worded by the caption function, and
        // the unit is emptied so that it does not appear a second time. In other cases the raw
        // score and the unit go into the template: BC+2.5 under rule 2 puts 2.5 and
        // MSG_GAMEOVERJPN there.
        if ((lang.APP_LV == QLatin1String("1") || lang.APP_LV == QLatin1String("2")) && chinese) {
            s1 = get_ChineseResultCaption(score.toDouble());
            s2.clear();
        }
        return fill(fill(templ, QStringLiteral("%S1%"), s1), QStringLiteral("%S2%"), s2);
    }
    if (is("ST"))
        return lang.MSG_GAMESTANDOFF;
    if (is("SJT"))
        return lang.MSG_NTMNGSTANDOFF;
    if (is("BT+"))
        return lang.MSG_BLACKTIMERWIN;
    if (is("BT-"))
        return lang.MSG_BLACKTIMERLOSS;
    if (is("BM+"))
        return lang.MSG_BLACKMIDWIN;
    if (is("BM-"))
        return lang.MSG_BLACKMIDLOSS;
    if (is("NOUSE") || is("RK"))
        return lang.GAME_RES_NOUSE;
    if (is("BJ+"))
        return lang.MSG_NTMNGBLACKMIDWIN;
    if (is("BJ-"))
        return lang.MSG_NTMNGBLACKMIDLOSS;
    // A result as records write it ("B+R", "W+3.5", "B+Time"): the same words as its code.
    static const QRegularExpression written(QStringLiteral("^([BW])\\+(R|Resign|T|Time|\\d+(?:\\.\\d+)?)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = written.match(gmresult.trimmed()); m.hasMatch()) {
        const bool black = m.captured(1).compare(QLatin1String("B"), Qt::CaseInsensitive) == 0;
        // The first character decides, since the pattern admits only words beginning with R or T,
        // or a number.
        const QChar how = m.captured(2).at(0).toUpper();
        if (how == QLatin1Char('R'))
            return black ? lang.MSG_BLACKMIDWIN : lang.MSG_BLACKMIDLOSS;
        if (how == QLatin1Char('T'))
            return black ? lang.MSG_BLACKTIMERWIN : lang.MSG_BLACKTIMERLOSS;
        // Rewrites the score as a code and calls itself once more: W+3.5 becomes BC-3.5, which the
        // first branch above handles, so the recursion ends there.
        return get_GMResultString(lang, (black ? QStringLiteral("BC+") : QStringLiteral("BC-")) + m.captured(2),
                                  gmrule);
    }
    if (gmresult.compare(QLatin1String("Draw"), Qt::CaseInsensitive) == 0 ||
        gmresult.compare(QLatin1String("Jigo"), Qt::CaseInsensitive) == 0)
        return lang.MSG_GAMESTANDOFF;
    // Wording that matches no known form is shown as the record has it.
    return gmresult;
}

QString TKQGoSGFInfo::get_ResultString() const
{
    // Only "chn", in any case, selects rule 1; an empty or unknown rule name is treated as rule 2.
    return get_GMResultString(game_result, game_rule.toUpper() == QLatin1String("CHN") ? 1 : 2);
}

QString TKQGoSGFInfo::get_ChineseResultCaption(double res)
{
    return TKQGoUtils::get_ChineseResultCaption(res);
}

QString TKQGoSGFInfo::get_CntGmRstShowStr(qint32 gmwn, const QString& rsscr, bool User1_IsFst, bool IsChsRule)
{
    const TKQGOLangDic& lang = KQLang();
    bool ok = false;
    double score = rsscr.toDouble(&ok);
    // A score that is no number counts as -1: with a winner it reads as a win by resignation, and
    // with gmwn 3 it gives the plain draw text.
    if (!ok)
        score = -1;
    if (gmwn == 1 || gmwn == 2) {
        // Texts are phrased from black's side: the first of a pair when the winner is black.
        const bool firstOfPair = (gmwn == 1) == User1_IsFst;
        auto pick = [&](const QString& a, const QString& b) { return firstOfPair ? a : b; };
        if (score > 0) {
            if (IsChsRule)
                return pick(lang.MSG_BLACKWIN, lang.MSG_BLACKLOSS) + get_ChineseResultCaption(score);
            // The Japanese texts use the marker %1%, not %S1%, and receive the score text
            // unchanged, without passing through a double.
            return fill(pick(lang.MSG_BLACKWINJPN, lang.MSG_BLACKLOSSJPN), QStringLiteral("%1%"), rsscr);
        }
        if (score == -1)
            return pick(lang.MSG_BLACKMIDWIN, lang.MSG_BLACKMIDLOSS);
        if (score == -2)
            return pick(lang.MSG_BLACKTIMERWIN, lang.MSG_BLACKTIMERLOSS);
        if (score == -7)
            return pick(lang.MSG_GMOVESC_BW, lang.MSG_GMOVESC_WW);
        if (score == -3)
            return pick(lang.MSG_NTMNGBLACKMIDWIN, lang.MSG_NTMNGBLACKMIDLOSS);
        // Reached with a winner but a score of 0 or a negative code not listed above.
        return lang.MSG_GAMEOVER;
    }
    if (gmwn == 3)
        return score == -6 || score == -3 ? lang.MSG_NTMNGSTANDOFF : lang.MSG_GAMESTANDOFF;
    if (gmwn == 4)
        return lang.MSG_GAMINGNOTVLD;
    return lang.MSG_GAMEOVER;
}

QString TKQGoSGFInfo::get_GMRuleString(qint32 gmrule)
{
    const TKQGOLangDic& lang = KQLang();
    switch (gmrule) {
    case 1:
        return lang.GAME_RULECHN;
    case 2:
        return lang.GAME_RULEJP;
    default:
        return QString();
    }
}

QString TKQGoSGFInfo::get_GMRuleShowString(const QString& gmrulestr)
{
    // Only the comparison is in lower case; an unknown rule name is returned in its own spelling.
    const QString rule = gmrulestr.toLower();
    if (rule == QLatin1String("chn"))
        return KQLang().CAP_RULE_CHN;
    if (rule == QLatin1String("jpn"))
        return KQLang().CAP_RULE_JPN;
    return gmrulestr;
}

QString TKQGoSGFInfo::get_GMModeString(qint32 gmmode)
{
    const TKQGOLangDic& lang = KQLang();
    // Mode 0 is a game without handicap: its colours may have been chosen or drawn.
    const QString* texts[] = {&lang.GAME_YIELDZERO,  &lang.GAME_YIELDONE,  &lang.GAME_YIELDTWO, &lang.GAME_YIELDTHREE,
                              &lang.GAME_YIELDFOUR,  &lang.GAME_YIELDFIVE, &lang.GAME_YIELDSIX, &lang.GAME_YIELDSEVEN,
                              &lang.GAME_YIELDEIGHT, &lang.GAME_YIELDNINE};
    // The place in the table is the mode number, so entries must keep their order, and the range
    // is tested before the pointer is followed. Outside 0 to 9 the text is null.
    return gmmode >= 0 && gmmode <= 9 ? *texts[gmmode] : QString();
}

QString TKQGoSGFInfo::get_HandicapLine(qint32 hate)
{
    const TKQGOLangDic& lang = KQLang();
    // Zero and negative handicaps share one text; a handicap of 3 gives the caption, " : ", 3 and
    // the same unit text as Chinese results use.
    return hate <= 0 ? lang.GAME_YIELDZERO
                     : lang.GAME_YIELDCAP + QStringLiteral(" : ") + QString::number(hate) + lang.MSG_GAMEOVERCHN;
}

QString TKQGoSGFInfo::get_GmYieldShowStr(qint32 ydcount)
{
    const TKQGOLangDic& lang = KQLang();
    const QString* texts[] = {&lang.FMT_YD0, &lang.FMT_YD1, &lang.FMT_YD2, &lang.FMT_YD3, &lang.FMT_YD4,
                              &lang.FMT_YD5, &lang.FMT_YD6, &lang.FMT_YD7, &lang.FMT_YD8, &lang.FMT_YD9};
    return ydcount >= 0 && ydcount <= 9 ? *texts[ydcount] : QString();
}

QString TKQGoSGFInfo::get_GMTypeString(qint32 gmtype)
{
    const TKQGOLangDic& lang = KQLang();
    // The numbers have gaps (4 to 10 and 17 to 19, for instance); those yield a null string, not
    // an error.
    switch (gmtype) {
    case 1:
        return lang.GAME_TPCONT;
    case 2:
        return lang.GAME_TPFDSP;
    case 3:
        return lang.ZRCNT_DBUSSCR;
    case 11:
        return lang.ZRCNT_SCRCTCAP;
    case 12:
        return lang.ZRCNT_JSCTCAP;
    case 13:
        return lang.ZRCNT_PSCAP;
    case 14:
        return lang.ZRCNT_PSUNTCAP;
    case 15:
        return lang.ZRCNT_JSCAP;
    case 16:
        return lang.ZRCNT_JSUNTCAP;
    case 20:
        return lang.ZRCSMCT_TP_GENRALCAP;
    default:
        return QString();
    }
}

QStringList TKQGoSGFInfo::get_SGFBaseInfoList() const
{
    const TKQGOLangDic& lang = KQLang();
    QStringList lines;
    // The list has eight lines in a fixed order, and a missing value leaves its line in place, so
    // a caller can rely on the positions.
    lines << lang.CAP_BLACK + QStringLiteral(": ") + game_black + QStringLiteral("( ") + game_blacklevel +
                 QStringLiteral(" )");
    lines << lang.CAP_WHITE + QStringLiteral(": ") + game_white + QStringLiteral("( ") + game_whitelevel +
                 QStringLiteral(" )");
    bool isNumber = false;
    const int type = game_name.toInt(&isNumber);
    // A name that is entirely a number is taken as a game type: "1" shows GAME_TPCONT, and a
    // number without a type shows an empty line. Any other name is shown as it is.
    lines << (isNumber ? get_GMTypeString(type) : game_name);
    lines << get_GMRuleShowString(game_rule);
    lines << lang.CAP_SGFDATE + QStringLiteral(" : ") + game_datetime;
    lines << get_HandicapLine(game_hate);
    // Counts the entries of the move list, so passes are included and setup stones are not.
    lines << lang.CAP_SGFCOUNT + QStringLiteral(": ") + QString::number(stone_id.size());
    lines << lang.CAP_SGFRESULT + QStringLiteral(": ") + get_ResultString();
    return lines;
}

// ---- Courseware texts ----

QString TKQGoSGFInfo::get_SGFUNSpitString()
{
    // Nine control characters, U+0001 to U+0009 in rising order, used as one separator between
    // records. Joining and splitting both call this function, so they cannot drift apart.
    QString sep;
    for (char16_t c = 1; c <= 9; ++c)
        sep += QChar(c);
    return sep;
}

QString TKQGoSGFInfo::get_SGFToSGFUNStr(const QStringList& sgfstrs)
{
    // A single record is passed on without any separator, the same text a join would give; an
    // empty list gives an empty string.
    if (sgfstrs.size() == 1)
        return sgfstrs.first();
    return sgfstrs.join(get_SGFUNSpitString());
}

QStringList TKQGoSGFInfo::get_SGFUNListSGF(const QString& sgnstr)
{
    // The inverse of get_SGFToSGFUNStr, as long as no record contains the whole nine-character
    // sequence itself.
    return TKQGoUtils::to_getStrLstBySplit(sgnstr, get_SGFUNSpitString());
}
