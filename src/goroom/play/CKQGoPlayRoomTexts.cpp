/*
 * Turns a game's rule and its result into display lines, record codes and numbers, keeping no
 * state between calls. The result functions take the outcome from the local player's side together
 * with his colour, and work out from both whether Black won. A rule is sorted in one order
 * throughout: a bonus or handicap first, then the even game's komi by game_rule, where 1 is
 * Chinese and other values are handled as Japanese. The estimate and the rule lines share one komi
 * text, so they can't disagree.
 */
#include "goroom/play/CKQGoPlayRoomTexts.h"

#include "core/CKQGoUtils.h"
#include "go/CKQGoSGFInfo.h"
#include "resources/CKQGOLangDic.h"

#include <algorithm>

namespace KQGoPlayTexts {

bool is_ChineseLevel(const TKQGOLangDic& lang)
{
    return lang.APP_LV == QLatin1String("1") || lang.APP_LV == QLatin1String("2");
}

QString get_ChnScoreStr(double x)
{
    return x > 0 ? TKQGoUtils::get_ChineseResultCaption(x) : QString();
}

QString get_YieldInfoStr(const TKQGOLangDic& lang, qint32 n)
{
    // Pointers into the dictionary, so only the chosen string is copied; the index is the handicap
    // itself and must stay within 0 to 9.
    const QString* texts[] = {&lang.FMT_YD0, &lang.FMT_YD1, &lang.FMT_YD2, &lang.FMT_YD3, &lang.FMT_YD4,
                              &lang.FMT_YD5, &lang.FMT_YD6, &lang.FMT_YD7, &lang.FMT_YD8, &lang.FMT_YD9};
    return n >= 0 && n <= 9 ? *texts[n] : QString();
}

// Points under the Chinese rule: quarters at a Chinese level, else decimal.
static QString chnPoints(const TKQGOLangDic& lang, double x)
{
    return is_ChineseLevel(lang) ? get_ChnScoreStr(x) : KQGoScore::text(x) + lang.MSG_GAMEOVERCHN;
}

QString get_KomiInfoStr(const TKQGOLangDic& lang, const TKQGOGameRuleInfo& rule)
{
    // The adapter is a temporary holding a reference to lang; it lives until the caption has been
    // built.
    if (rule.yield_count > 0 || rule.white_yield > 0)
        return KQGoRuleCaption(rule, TKQGoLangRuleTexts(lang));
    // The Chinese komi is shown in stones: 3.75 here is half of the 7.5 points that get_KomiPoints
    // returns.
    return lang.FMT_BKDB + QLatin1Char(' ') +
           (rule.game_rule == 1 ? chnPoints(lang, 3.75) : QString::number(6.5) + lang.MSG_GAMEOVERJPN);
}

QString get_GameTimeString(const TKQGOLangDic& lang, qint32 min, qint32 sec, qint32 secct)
{
    return QString::number(min) + lang.GAME_TIMEMINS + QLatin1Char(' ') + QString::number(sec) + lang.GAME_TIMESECS +
           QLatin1Char(' ') + QString::number(secct) + lang.GAME_COUNTCAP;
}

QStringList get_GameRuleInfoStrs(const TKQGOLangDic& lang, const TKQGOGameRuleInfo& rule)
{
    QStringList l;
    l << (rule.game_type == 2 ? lang.GAME_TPFDSP : lang.GAME_TPCONT);
    l << (rule.game_rule == 1 ? lang.CAP_RULE_CHN : lang.CAP_RULE_JPN);
    l << lang.GAME_TIMEBASE + QStringLiteral(" : ") + QString::number(rule.time_base) + lang.GAME_TIMEMINS +
             QStringLiteral("; ") + QString::number(rule.time_sec) + lang.GAME_TIMESECS + QLatin1Char(' ') +
             QString::number(rule.time_count) + lang.GAME_COUNTCAP;
    // The next two lines appear only for something forbidden, so the list has four to seven
    // entries and a position in it has no fixed meaning.
    if (rule.regt_count <= 0)
        l << lang.GAME_NOTPMTREGRET;
    if (!rule.orbit_judge)
        l << lang.GAME_NOTPMTORBIT;
    if (rule.yield_count > 0)
        l << get_YieldInfoStr(lang, rule.yield_count);
    l << get_KomiInfoStr(lang, rule);
    return l;
}

QString get_StartText(const TKQGOLangDic& lang, bool localblack, qint32 yield)
{
    // With two or more handicap stones White moves first. With yield 3 Black reads
    // GAME_READYOTHERGO and White GAME_READYGO; with 0 or 1 it is the other way round.
    if (localblack)
        return lang.GAME_BLACK + QStringLiteral(", ") + (yield > 1 ? lang.GAME_READYOTHERGO : lang.GAME_READYGO);
    return lang.GAME_WHITE + QStringLiteral(", ") + (yield < 2 ? lang.GAME_READYOTHERGO : lang.GAME_READYGO);
}

QString get_GameOverString(const TKQGOLangDic& lang, qint32 dsc, qint32 outcome, bool localblack, const QString& margin,
                           qint32 gamerule)
{
    // Whether black won, as the texts name black's result.
    const bool won = outcome == 1;
    // Outcome 2 for a local White gives won = false and so blackwon = true.
    const bool blackwon = localblack ? won : !won;
    switch (dsc) {
    case DscDraw:
        return lang.MSG_GAMESTANDOFF;
    case DscVoid:
        return lang.MSG_GAMINGNOTVLD;
    case DscJudgedDraw:
        return lang.MSG_NTMNGSTANDOFF;
    case DscResign: {
        // Only the winner gets the extra words in front, as they speak of the other player's
        // surrender.
        const QString t = blackwon ? lang.MSG_BLACKMIDWIN : lang.MSG_BLACKMIDLOSS;
        return won ? lang.MSG_OTHERSURREND + QLatin1Char(' ') + t : t;
    }
    case DscTime:
        return blackwon ? lang.MSG_BLACKTIMERWIN : lang.MSG_BLACKTIMERLOSS;
    case DscJudged:
        return blackwon ? lang.MSG_NTMNGBLACKMIDWIN : lang.MSG_NTMNGBLACKMIDLOSS;
    case DscCount: {
        QString m;
        // The quarter form needs both a Chinese level and the Chinese rule. A margin that can't be
        // read counts as 0, which leaves nothing after the colon.
        if (is_ChineseLevel(lang) && gamerule == 1) {
            double v = 0;
            m = get_ChnScoreStr(KQGoScore::read(margin, v) ? v : 0);
        } else {
            m = margin + (gamerule == 1 ? lang.MSG_GAMEOVERCHN : lang.MSG_GAMEOVERJPN);
        }
        return (blackwon ? lang.MSG_BLACKWIN : lang.MSG_BLACKLOSS) + QStringLiteral(" : ") + m;
    }
    default:
        return QString();
    }
}

QString get_GameOverCode(qint32 dsc, qint32 outcome, bool localblack, const QString& margin)
{
    // Both outcomes are tested by value, so the outcome 0 of a draw gives W for either local
    // colour.
    const bool blackwon = localblack ? outcome == 1 : outcome == 2;
    const QString winner = blackwon ? QStringLiteral("B") : QStringLiteral("W");
    // The record's score: the margin of a count, a negative number for the other ends.
    const auto code = [&](const QString& score) { return TKQGoSGFInfo::get_GMResultSaveString(winner, score); };
    switch (dsc) {
    case DscDraw:
        return code(QStringLiteral("0"));
    case DscJudgedDraw:
        return code(QStringLiteral("-6"));
    case DscResign:
        return code(QStringLiteral("-1"));
    case DscTime:
        return code(QStringLiteral("-2"));
    case DscJudged:
        return code(QStringLiteral("-3"));
    case DscCount: {
        double v = 0;
        // The margin is read and written again, so the record gets one decimal form; an unreadable
        // or zero margin passes an empty score.
        return KQGoScore::read(margin, v) && v > 0 ? code(KQGoScore::text(v)) : code(QString());
    }
    default:
        return code(QString());
    }
}

qint32 get_GameOverFlashId(qint32 dsc, qint32 outcome, bool localblack)
{
    // Draws come first because 3 and 9 lie outside the range tested next.
    if (dsc == DscDraw || dsc == DscJudgedDraw)
        return 7;
    // This relies on the descriptors 4 to 7 being consecutive; a void game (8) has no animation.
    if (dsc < DscResign || dsc > DscJudged || (outcome != 1 && outcome != 2))
        return 0;
    if (outcome == 1)
        return localblack ? 1 : 2;
    return localblack ? 4 : 5;
}

QString get_RecordKomi(const TKQGOGameRuleInfo& rule)
{
    // A bonus to Black is a negative komi: white_yield 5 gives "-5", and a handicap without a
    // bonus gives "0".
    if (rule.yield_count > 0 || rule.white_yield > 0)
        return rule.white_yield <= 0 ? QStringLiteral("0") : QLatin1Char('-') + QString::number(rule.white_yield);
    return QString::number(rule.game_rule == 1 ? 3.75 : 6.5);
}

double get_KomiPoints(const TKQGOGameRuleInfo& rule)
{
    // The bonus outranks the handicap. It is negative so that subtracting it in get_EstimateLines
    // adds to Black's lead.
    if (rule.white_yield > 0)
        return -double(rule.white_yield);
    if (rule.yield_count > 0)
        return rule.game_rule == 1 && rule.yield_count >= 2 ? double(rule.yield_count) : 0.0;
    return rule.game_rule == 1 ? 7.5 : 6.5;
}

QStringList get_EstimateLines(const TKQGOLangDic& lang, const TKQGOGameRuleInfo& rule, qint32 moves, qint32 black,
                              qint32 white)
{
    // Black 180, White 173 in an even Chinese game gives 180 - 173 - 7.5 = -0.5, shown as White
    // ahead by 0.5. A lead of exactly 0 also takes White's text.
    const double lead = double(black) - double(white) - get_KomiPoints(rule);
    const QString margin = KQGoScore::text(lead > 0 ? lead : -lead) + lang.MSG_GAMEOVERJPN;
    return {lang.CAP_SGFCOUNT + QStringLiteral(" : ") + QString::number(moves),
            lang.HINT_BLACKORBIT + QStringLiteral(" : ") + QString::number(black) + QStringLiteral("; ") +
                lang.HINT_WHITEORBIT + QStringLiteral(" : ") + QString::number(white),
            get_KomiInfoStr(lang, rule),
            (lead > 0 ? lang.MSG_BLACKPRE : lang.MSG_WHITEPRE) + QLatin1Char(' ') + margin};
}

} // namespace KQGoPlayTexts
