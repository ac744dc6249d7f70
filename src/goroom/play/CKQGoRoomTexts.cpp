/*
 * Turns margins, rules and questions into the texts the room shows, and reads margins from the
 * wire back into numbers. The functions keep no state. White's bonus has one source,
 * KQGoWhiteBonus: KQGoBonusText adds the unit and KQGoRuleCaption puts that into the rule line.
 */
#include "goroom/play/CKQGoRoomTexts.h"

#include "core/CKQGOGameRuleInfo.h"
#include "resources/CKQGOLangDic.h"

#include <charconv>
#include <cmath>

QString KQGoScore::text(double v)
{
    if (!std::isfinite(v))
        return QStringLiteral("0");
    if (v == 0)
        v = 0; // no "-0"
    // Margins are float sums of halves and quarters: the shortest form of the float.
    char buf[64];
    // Narrowing to float drops the noise of a widened value: 0.1f held as the double 0.10000000149
    // prints as 0.1.
    const auto r = std::to_chars(buf, buf + sizeof buf, float(v), std::chars_format::fixed);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

bool KQGoScore::read(const QString& text, double& v)
{
    // A lone comma becomes the decimal sign only when there is no point: "1,234.5" keeps its comma
    // and fails the end check below.
    QString t = text.trimmed();
    if (t.count(QLatin1Char(',')) == 1 && !t.contains(QLatin1Char('.')))
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    const QByteArray a = t.toLatin1();
    if (a.isEmpty())
        return false;
    const char* end = a.constData() + a.size();
    const char* begin = a.constData();
    if (*begin == '+')
        ++begin;
    // For "5x" v already holds 5 when false is returned, so callers must go by the return value.
    const auto r = std::from_chars(begin, end, v, std::chars_format::fixed);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(v);
}

double KQGoWhiteBonus(const TKQGOGameRuleInfo& r)
{
    // A white_yield of 7 gives 3.5 under rule 1 and 7 otherwise.
    return r.game_rule == 1 ? r.white_yield / 2.0 : double(r.white_yield);
}

QString KQGoRuleCaption(const TKQGOGameRuleInfo& r, const IKQGoRuleTexts& texts)
{
    const TKQGOLangDic& lang = texts.LANG_DIC();
    const bool chn = r.game_rule == 1;
    if (r.white_yield <= 0)
        return r.yield_count <= 0 ? (chn ? lang.GAME_RULECHN : lang.GAME_RULEJP)
                                  : (chn ? lang.FMT_NODBT : lang.FMT_NODBTJPN);
    return lang.FMT_WTDB + QLatin1Char(' ') + KQGoBonusText(r, texts);
}

QString KQGoBonusText(const TKQGOGameRuleInfo& r, const IKQGoRuleTexts& texts)
{
    const TKQGOLangDic& lang = texts.LANG_DIC();
    const bool chn = r.game_rule == 1;
    const double bonus = KQGoWhiteBonus(r);
    return chn && texts.is_ChineseApp() ? texts.get_ChnScoreStr(bonus)
                                        : KQGoScore::text(bonus) + (chn ? lang.MSG_GAMEOVERCHN : lang.MSG_GAMEOVERJPN);
}

QString KQGoQuestionText(const QString& caption, const QString& text)
{
    return caption.isEmpty() || caption == text ? text : caption + QLatin1Char('\n') + text;
}

QString KQGoResultQuestion(const TKQGOLangDic& lang, const QString& result)
{
    return result + QLatin1Char('\n') + lang.MSG_ACQSURE;
}
