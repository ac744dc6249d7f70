/*
 * Turns contest scores into grades, and grades into names, range captions and limits. A score is
 * looked up in the table of its chess type; the resulting grade then picks a language text or a
 * limit. The band and colour functions work differently: they fetch the contest rules from the
 * core services on each call, so they follow the rules in force at that moment. The rest maps
 * money kinds and chess types to captions and icon numbers.
 */
#include "core/CKQGoLogicDef.h"

#include "core/CKQCoreServices.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"

#include <algorithm>
#include <array>

namespace {

// Both bounds belong to the range.
struct ScoreRange
{
    int low;
    int high;
};

// One table per game; the three hold the same ranges.
constexpr std::array<ScoreRange, KQ_SCRLEVEL_COUNT> makeTable()
{
    // Grade g sits at index g - 1; for example, grade 5 is t[4] = {4000, 4999}. The ranges join
    // without gaps, which the search in get_ScrLevelByScore relies on.
    std::array<ScoreRange, KQ_SCRLEVEL_COUNT> t{};
    t[0] = {0, 999};
    for (int g = 2; g <= 13; ++g)
        t[g - 1] = {(g - 1) * 1000, (g - 1) * 1000 + 999};
    // The top grade is open upwards: lookups and captions use its low bound and leave the high one
    // aside.
    t[13] = {13000, 999999999};
    return t;
}
constexpr auto kGoTable = makeTable();
constexpr auto kCcTable = makeTable();
constexpr auto kIcTable = makeTable();

// A chess type other than Go or Chinese chess gets the third table, so an unknown number still
// yields a grade.
const std::array<ScoreRange, KQ_SCRLEVEL_COUNT>& tableOf(int chesstype)
{
    if (chesstype == KQ_CHSTP_GO)
        return kGoTable;
    if (chesstype == KQ_CHSTP_CC)
        return kCcTable;
    return kIcTable;
}

using LangText = QString TKQGOLangDic::*;
// The order must follow the grades, since entry grade - 1 is the name of that grade. Pointers to
// members are stored instead of texts, so each name is read from the language record at the time
// of the call.
constexpr std::array<LangText, KQ_SCRLEVEL_COUNT> kLevelNames{
    &TKQGOLangDic::ZRCNT_PSLEV_1,  &TKQGOLangDic::ZRCNT_PSLEV_2,  &TKQGOLangDic::ZRCNT_PSLEV_3,
    &TKQGOLangDic::ZRCNT_PSLEV_4,  &TKQGOLangDic::ZRCNT_PSLEV_5,  &TKQGOLangDic::ZRCNT_PSLEV_6,
    &TKQGOLangDic::ZRCNT_PSLEV_7,  &TKQGOLangDic::ZRCNT_PSLEV_8,  &TKQGOLangDic::ZRCNT_PSLEV_9,
    &TKQGOLangDic::ZRCNT_PSLEV_10, &TKQGOLangDic::ZRCNT_PSLEV_11, &TKQGOLangDic::ZRCNT_PSLEV_12,
    &TKQGOLangDic::ZRCNT_PSLEV_13, &TKQGOLangDic::ZRCNT_PSLEV_14};

// Limit from one game alone: a score of 8500 is grade 9 and gives 4000000, while 7999 is grade 8
// and gives 3000000.
int lotLimitOne(int score, int chesstype)
{
    const int g = get_ScrLevelByScore(score, chesstype);
    if (g <= 8)
        return 3000000;
    if (g <= 11)
        return 4000000;
    if (g <= 13)
        return 4500000;
    return 5000000;
}

// Same scheme with other steps: 9999 is grade 10 and gives 1, 10000 is grade 11 and gives 2, 13000
// is grade 14 and gives 3.
int rwdLimitOne(int score, int chesstype)
{
    const int g = get_ScrLevelByScore(score, chesstype);
    if (g <= 10)
        return 1;
    if (g <= 13)
        return 2;
    return 3;
}

} // namespace

// The two ends are tested first, which leaves 1000 to 12999 for the loop. Negative scores count as
// grade 1; 4500 matches t[4] and returns 5.
int get_ScrLevelByScore(int score, int chesstype)
{
    const auto& t = tableOf(chesstype);
    if (score <= t[0].high)
        return 1;
    if (score >= t[13].low)
        return 14;
    for (int g = 2; g <= 13; ++g)
        if (score >= t[g - 1].low && score <= t[g - 1].high)
            return g;
    return 1;
}

QString get_ScrLevelShowStr(int grade, int /*chesstype*/)
{
    // Keeps the index below inside the name array.
    if (grade < 1 || grade > KQ_SCRLEVEL_COUNT)
        return QString();
    return KQLang().*kLevelNames[grade - 1];
}

QString get_ScrLevelShowStrByScore(int score, int chesstype)
{
    return get_ScrLevelShowStr(get_ScrLevelByScore(score, chesstype), chesstype);
}

// Compares the whole text in the current language, so a name kept from another language may not be
// found. Grades start at 1, which leaves 0 free for "not found".
int get_ScrLevelByName(int chesstype, const QString& name)
{
    for (int g = 1; g <= KQ_SCRLEVEL_COUNT; ++g)
        if (get_ScrLevelShowStr(g, chesstype) == name)
            return g;
    return 0;
}

// The end grades have one bound each and use templates: grade 1 is filled with 999, grade 14 with
// 13000. A middle grade shows both bounds, so grade 3 reads "2000 ~ 2999" inside the brackets.
QString get_ScrLevelRngShowStr(int grade, int chesstype)
{
    const QString name = get_ScrLevelShowStr(grade, chesstype);
    if (name.isEmpty())
        return QString();
    const auto& t = tableOf(chesstype);
    QString range;
    if (grade == 1)
        range = KQFillTemplate(KQLang().USGP_CNT_GPLVSCRRG_MIN, {QString::number(t[0].high)});
    else if (grade == KQ_SCRLEVEL_COUNT)
        range = KQFillTemplate(KQLang().USGP_CNT_GPLVSCRRG_MAX, {QString::number(t[13].low)});
    else
        range = QString::number(t[grade - 1].low) + QLatin1String(" ~ ") + QString::number(t[grade - 1].high);
    return name + QLatin1String(" ( ") + range + QLatin1String(" )");
}

QStringList get_ScrLevelNameList()
{
    QStringList list;
    for (int g = 1; g <= KQ_SCRLEVEL_COUNT; ++g)
        list.append(get_ScrLevelRngShowStr(g, KQ_CHSTP_GO));
    return list;
}

// The order of the tests matters: equal bounds give an empty text even when both are -1. Then -1
// and 999 fill the MIN template with 999, 1000 and 1999 give "1000 ~ 1999", and 5000 with 99999
// fills the MAX template with 5000.
QString get_ScrRangeShowStr(int low, int high)
{
    if (low == high)
        return QString();
    if (low <= -1)
        return KQFillTemplate(KQLang().USGP_CNT_GPLVSCRRG_MIN, {QString::number(high)});
    if (high < 99999)
        return QString::number(low) + QLatin1String(" ~ ") + QString::number(high);
    return KQFillTemplate(KQLang().USGP_CNT_GPLVSCRRG_MAX, {QString::number(low)});
}

// Band 1 has no lower limit. Band 4 takes whatever the first three ranges leave over, including a
// score that falls between two of them.
int get_CntRuleScrBand(int score)
{
    const TKQScrBandRule r = KQCoreSvc().scoreBandRule();
    if (score <= r.pstmtscr_range[0].high)
        return 1;
    if (score >= r.pstmtscr_range[1].low && score <= r.pstmtscr_range[1].high)
        return 2;
    if (score >= r.pstmtscr_range[2].low && score <= r.pstmtscr_range[2].high)
        return 3;
    return 4;
}

// Takes a grade, not a score. Each threshold is the last grade of its band, and the first one that
// is not exceeded decides, so they need to be in rising order.
QString get_PsScrBandNameGo(int grade)
{
    const TKQScrBandRule r = KQCoreSvc().scoreBandRule();
    const TKQGOLangDic& l = KQLang();
    if (grade <= r.psscr_go_1)
        return l.ZRCNT_PSUNTLEV_1;
    if (grade <= r.psscr_go_2)
        return l.ZRCNT_PSUNTLEV_2;
    if (grade <= r.psscr_go_3)
        return l.ZRCNT_PSUNTLEV_3;
    return l.ZRCNT_PSUNTLEV_4;
}

// The first and last ranges are tested as open ends, before the middle ones. A score that matches
// none of the three tests gets the last colour.
TKQColor get_CntScrColor(int score)
{
    const TKQScrBandRule r = KQCoreSvc().scoreBandRule();
    if (score <= r.gctscr_range[0].high)
        return 0xC46200;
    if (score >= r.gctscr_range[3].low)
        return 0x044088;
    if (score >= r.gctscr_range[1].low && score <= r.gctscr_range[1].high)
        return 0x008000;
    return 0x9F2F5F;
}

TKQColor get_CntScrColor(int score, int /*chesstype*/)
{
    return get_CntScrColor(score);
}

// The best game decides: scores 500, 8200 and 0 give 3000000, 4000000 and 3000000, so the result
// is 4000000.
int get_LotBuyLimitByScores(int scoreGo, int scoreCc, int scoreIc)
{
    return std::max(
        {lotLimitOne(scoreGo, KQ_CHSTP_GO), lotLimitOne(scoreCc, KQ_CHSTP_CC), lotLimitOne(scoreIc, KQ_CHSTP_IC)});
}

int get_RwdOpenLimitByScores(int scoreGo, int scoreCc, int scoreIc)
{
    return std::max(
        {rwdLimitOne(scoreGo, KQ_CHSTP_GO), rwdLimitOne(scoreCc, KQ_CHSTP_CC), rwdLimitOne(scoreIc, KQ_CHSTP_IC)});
}

QString get_MnyTypeName(int kind)
{
    switch (kind) {
    case KQ_MNY_GOLD:
        return KQLang().MNY_GOLD;
    case KQ_MNY_SILVER:
        return KQLang().MNY_SILVER;
    case KQ_MNY_COPPER:
        return KQLang().MNY_COPPER;
    default:
        return QString();
    }
}

QString get_ChsTypeCaption(int chesstype, bool isshort)
{
    const TKQGOLangDic& l = KQLang();
    switch (chesstype) {
    case KQ_CHSTP_GO:
        return isshort ? l.CAP_CPGO_AB : l.CAP_CPGO;
    case KQ_CHSTP_CC:
        return isshort ? l.CAP_CPCCHS_AB : l.CAP_CPCCHS;
    case KQ_CHSTP_IC:
        return isshort ? l.CAP_CPICHS_AB : l.CAP_CPICHS;
    default:
        return QString();
    }
}

int get_ChsTypeIconIdx(int chesstype)
{
    switch (chesstype) {
    case KQ_CHSTP_GO:
        return KQ_ICON_GO;
    case KQ_CHSTP_CC:
        return KQ_ICON_CC;
    case KQ_CHSTP_IC:
        return KQ_ICON_IC;
    default:
        return -1;
    }
}

int get_ChsTypeSubImgIdx(int chesstype)
{
    // Types 0, 1 and 2 become images 2, 3 and 4; -1 means no image.
    if (chesstype >= KQ_CHSTP_GO && chesstype <= KQ_CHSTP_IC)
        return chesstype + 2;
    return -1;
}

QString get_AppTitleWithServer()
{
    QString title = KQLang().APP_TITLE;
    QString server;
    // The brackets are added only when the call reports a server name.
    if (KQCoreSvc().currentServerName(server))
        title += QStringLiteral("【") + server + QStringLiteral("】");
    return title;
}
