/*
 * Turns the numeric codes and "~"-separated ids of contests into kinds, texts, colours, fees and
 * choice lists. Almost everything rests on fixed code ranges: the same bands (1-14, 21-24, 31-35,
 * 41-44, 101-114) are tested separately for kind, level text, caption and colour, so a new code
 * needs an entry in each of them. Text routines build a dictionary key and look it up on the spot,
 * keeping nothing between calls. Id routines split first and then check the leading part, which
 * tells contests ("2") from league games ("3"). Unknown input yields a neutral result such as an
 * empty text, -1 or 0, not an error.
 */
#include "contest/CKQZRContestOBJ.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQGoUtils.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"

QString kqCntText(const char* key)
{
    return KQLang().get_TextByKey(QLatin1String(key));
}

QString kqCntFill(const char* key, const QStringList& args)
{
    return KQFillTemplate(kqCntText(key), args);
}

// Returning either nothing or at least four parts lets callers test isEmpty() once and then read
// positions 0 to 3 with at(). Later positions still need value() or a size check.
QStringList to_getStrLstBySplitTilde(const QString& id)
{
    QStringList parts = TKQGoUtils::to_getStrLstBySplit(id, QStringLiteral("~"));
    return parts.size() < 4 ? QStringList() : parts;
}

// Parses into a local first, because toInt gives 0 on failure and would otherwise overwrite a
// default the caller has put into value.
bool kqCntNumber(const QString& text, qint32& value)
{
    bool ok = false;
    const qint32 v = text.toInt(&ok);
    if (ok)
        value = v;
    return ok;
}

// The results are ordered: service contests give 3 to 7 and user contests 11 to 16. The record's
// id parser relies on this by comparing with >=, so a new kind must stay on its side of 11.
qint32 get_CntKindByCode(qint32 code)
{
    if (code >= 1 && code <= 14)
        return KQ_CNTKIND_PSSCR;
    if (code >= 21 && code <= 24)
        return KQ_CNTKIND_PSJS;
    if (code >= 31 && code <= 35)
        return KQ_CNTKIND_GRPSCR;
    if (code >= 41 && code <= 44)
        return KQ_CNTKIND_GRPJS;
    if (code >= 101 && code <= 114)
        return KQ_CNTKIND_DBSCR;
    switch (code) {
    case 51:
        return KQ_CNTKIND_CSM_FQ;
    case 61:
        return KQ_CNTKIND_CSM_PDB;
    case 71:
        return KQ_CNTKIND_CSM_GDB;
    case 81:
        return KQ_CNTKIND_CSM_GPG;
    case 91:
        return KQ_CNTKIND_CSM_PRT;
    case 121:
        return KQ_CNTKIND_CSM_PLG;
    default:
        return KQ_CNTKIND_NONE;
    }
}

namespace {

struct TKindTexts
{
    qint32 kind;
    const char* show;
    const char* caption;
};
// League parent kinds 1 and 2 have no row, so kindText hands their number back as text. Kinds 7
// and 16 use one key for both texts.
constexpr TKindTexts kKindTexts[] = {
    {3, "ZRCNT_TPPSSCR", "ZRCNT_PSCAP"},
    {4, "ZRCNT_TPPSJS", "ZRCNT_JSCAP"},
    {5, "ZRCNT_TPUTSCR", "ZRCNT_PSUNTCAP"},
    {6, "ZRCNT_TPUTJS", "ZRCNT_JSUNTCAP"},
    {7, "ZRCNT_TPDBUSSCR", "ZRCNT_TPDBUSSCR"},
    {11, "ZRCSMCT_TP_PSFANQI", "ZRCSMCT_TP_PSFANQI_N"},
    {12, "ZRCSMCT_TP_PSDBSDT", "ZRCSMCT_TP_PSDBSDT_N"},
    {13, "ZRCSMCT_TP_GRPDSDT", "ZRCSMCT_TP_GRPDSDT_N"},
    {14, "ZRCSMCT_TP_GRPPCHG", "ZRCSMCT_TP_GRPPCHG_N"},
    {15, "ZRCSMCT_TP_PSITRDT", "ZRCSMCT_TP_PSITRDT_N"},
    {16, "ZRCSMCT_TP_PSPLG_N", "ZRCSMCT_TP_PSPLG_N"},
};

QString kindText(const QString& kind, bool caption)
{
    qint32 k = 0;
    if (!kqCntNumber(kind, k))
        return kind;
    for (const TKindTexts& t : kKindTexts) {
        if (t.kind == k)
            return kqCntText(caption ? t.caption : t.show);
    }
    return kind;
}

// Joins prefix and number into one key: "ZRCNT_PSLEV_" with 5 looks up "ZRCNT_PSLEV_5".
QString numbered(const char* prefix, qint32 n)
{
    return KQLang().get_TextByKey(QLatin1String(prefix) + QString::number(n));
}

} // namespace

QString get_CntClassShowStr(const QString& kind)
{
    return kindText(kind, false);
}

QString get_CntClassCaptionStr(const QString& kind)
{
    return kindText(kind, true);
}

QString get_CntTypeShowStr(qint32 code)
{
    if (code >= 1 && code <= 14)
        return numbered("ZRCNT_PSLEV_", code);
    // Double-score codes share the personal level texts: 105 becomes 5 and reads "ZRCNT_PSLEV_5",
    // just as code 5 does.
    if (code >= 101 && code <= 114)
        return numbered("ZRCNT_PSLEV_", code - 100);
    if (code >= 21 && code <= 24)
        return numbered("ZRCNT_JSLEV_", code - 20);
    if (code >= 31 && code <= 35)
        return numbered("ZRCNT_PSUNTLEV_", code - 30);
    if (code >= 41 && code <= 44)
        return numbered("ZRCNT_JSUNTLEV_", code - 40);
    return QString();
}

QString get_CntTypeNameStr(qint32 code)
{
    const char* caption = nullptr;
    if (code >= 1 && code <= 14)
        caption = "ZRCNT_PSCAP";
    else if (code >= 101 && code <= 114)
        caption = "ZRCNT_DBUSSCR";
    else if (code >= 21 && code <= 24)
        caption = "ZRCNT_JSCAP";
    else if (code >= 31 && code <= 35)
        caption = "ZRCNT_PSUNTCAP";
    else if (code >= 41 && code <= 44)
        caption = "ZRCNT_JSUNTCAP";
    // Codes 51 to 121 of user contests end here, since they carry no level to put between the
    // brackets.
    if (!caption)
        return QString();
    return kqCntText(caption) + QStringLiteral("【") + get_CntTypeShowStr(code) + QStringLiteral("】");
}

// Groups levels into four colour steps. The 14 score levels are spread over them as 1-3, 4-7, 8-11
// and 12-14, while league and group codes take one step per level; code 35 and the user contest
// codes get the default colour.
TKQColor get_CntLevelColor(qint32 code)
{
    const auto in = [code](int lo, int hi) { return code >= lo && code <= hi; };
    if (in(1, 3) || in(101, 103) || code == 21 || code == 31 || code == 41)
        return 0xC46200;
    if (in(4, 7) || in(104, 107) || code == 22 || code == 32 || code == 42)
        return 0x008000;
    if (in(8, 11) || in(108, 111) || code == 23 || code == 33 || code == 43)
        return 0x9F2F5F;
    if (in(12, 14) || in(112, 114) || code == 24 || code == 34 || code == 44)
        return 0x044088;
    return KQ_CLDEFAULT;
}

QString get_CntStageShowStr(qint32 stage)
{
    if ((stage >= 1 && stage <= 11) || stage == 99)
        return numbered("ZRCNT_JSSTAGE_", stage);
    return QString();
}

QString get_GrpLetterStr(qint32 n)
{
    return QString(QChar(n + 64));
}

void get_JSGmGrpTableStr(const QString& gmid, QString& grpletter, QString& table)
{
    grpletter.clear();
    table.clear();
    // Seven parts need six "~" and a last part that is not empty, so a shorter text cannot match
    // and is not split.
    if (gmid.size() < 7)
        return;
    const QStringList p = to_getStrLstBySplitTilde(gmid);
    qint32 grp = 0, tb = 0;
    // Both numbers must parse before anything is handed out, so letter and table are either both
    // set or both empty. With "3~0~41~a~b~2~5" the letter is "B" and the table "5".
    if (p.size() != 7 || p.at(0) != QLatin1String("3") || !kqCntNumber(p.at(5), grp) || !kqCntNumber(p.at(6), tb))
        return;
    grpletter = get_GrpLetterStr(grp);
    table = p.at(6);
}

qint32 get_CntScrLevel(qint32 score, qint32 chstp)
{
    return get_ScrLevelByScore(score, chstp);
}

// Bands 1 to 3 give 21 to 23; whatever else the rules return falls to 24, so the result is a valid
// league code for any score.
qint32 get_JSCntCodeByScore(qint32 score)
{
    switch (get_CntRuleScrBand(score)) {
    case 1:
        return 21;
    case 2:
        return 22;
    case 3:
        return 23;
    default:
        return 24;
    }
}

namespace {

// N is deduced from the array, so the bound follows the table's size if the rules change it. The
// level is the index itself, without subtracting 1.
template <size_t N>
qint64 feeAt(const qint32 (&table)[N], qint32 level)
{
    return level >= 0 && level < qint32(N) ? qint64(table[level]) : 0;
}

} // namespace

qint64 get_PsScrCntFee(const TKQZRContestDftRuleObj& rule, qint32 level, qint32 chstp, qint32& mnytype)
{
    mnytype = 3;
    if (chstp == 1)
        return feeAt(rule.cntfee_psscr_cc, level);
    if (chstp == 2)
        return feeAt(rule.cntfee_psscr_ic, level);
    return feeAt(rule.cntfee_psscr_go, level);
}

qint64 get_GrpScrCntFee(const TKQZRContestDftRuleObj& rule, qint32 level, qint32 chstp, qint32& mnytype)
{
    mnytype = 3;
    if (chstp == 1)
        return feeAt(rule.cntfee_grpscr_cc, level);
    if (chstp == 2)
        return feeAt(rule.cntfee_grpscr_ic, level);
    return feeAt(rule.cntfee_grpscr_go, level);
}

QString get_CntMnyName(qint32 mnytype)
{
    switch (mnytype) {
    case 1:
        return kqCntText("MNY_GOLD");
    case 2:
        return kqCntText("MNY_SILVER");
    case 3:
        return kqCntText("MNY_COPPER");
    default:
        return QString();
    }
}

bool chk_UsCntFeeEnough(const TKQZRContestDftRuleObj& rule, qint32 level, qint32 chstp, qint64 gold, qint64 silver,
                        qint64 copper, qint32& mnytype, qint64& fee, QString& note)
{
    fee = get_PsScrCntFee(rule, level, chstp, mnytype);
    // The comparison follows the money kind set by the fee routine, which must therefore run
    // first. Exactly the fee is enough, and note stays untouched on success.
    const qint64 own = mnytype == 1 ? gold : mnytype == 2 ? silver : copper;
    if (own >= fee)
        return true;
    note = kqCntFill("ZRCNT_USCNTMNY_NOTEGHMSG", {QString::number(fee), get_CntMnyName(mnytype)});
    return false;
}

qint32 get_GrpScrCntCode(qint32 grplevel)
{
    return grplevel >= 1 && grplevel <= 5 ? 30 + grplevel : -1;
}

// The lists run in parallel, and a caption's key number is the operation number plus 1: operation
// 4 shows "ZRCNT_VTBOPE_5". Callers map a chosen row back through numbers, so both must keep the
// same order.
QStringList get_UsVtbOpeList(QList<qint32>& numbers)
{
    numbers = {0, 4, 5, 6};
    return {kqCntText("ZRCNT_VTBOPE_1"), kqCntText("ZRCNT_VTBOPE_5"), kqCntText("ZRCNT_VTBOPE_6"),
            kqCntText("ZRCNT_VTBOPE_7")};
}

QStringList get_GrpVtbOpeList(QList<qint32>& numbers)
{
    numbers.clear();
    QStringList captions;
    for (qint32 i = 0; i <= 6; ++i) {
        numbers << i;
        captions << numbered("ZRCNT_VTBOPE_", i + 1);
    }
    return captions;
}

bool is_GrpLevelFitJSCnt(qint32 code, qint32 grplevel)
{
    switch (code) {
    case 41:
        return grplevel == 1;
    case 42:
        return grplevel == 2;
    case 43:
        return grplevel == 3;
    case 44:
        return grplevel == 4 || grplevel == 5;
    default:
        return true;
    }
}

// Gives the lowest level a code admits: 44 yields 4, although is_GrpLevelFitJSCnt accepts level 5
// for it too.
qint32 get_JSCntGrpLevel(qint32 code)
{
    return code >= 41 && code <= 44 ? code - 40 : -1;
}

QString get_StdOffOpeStr(qint32 option)
{
    return option >= 1 && option <= 3 ? numbered("ZRCSMCT_STDRSTOPE_", option) : QString();
}

qint32 get_KnockoutRndCt(qint32 players)
{
    return TKQZRContestDftRuleObj::knockoutRounds(players);
}

QString get_CntChsTypeName(qint32 chstype)
{
    static const char* const keys[] = {"CAP_CPGO", "CAP_CPCCHS", "CAP_CPICHS"};
    return chstype >= 0 && chstype <= 2 ? kqCntText(keys[chstype]) : QString();
}

qint32 get_CntChsTypeIcon(qint32 chstype)
{
    return chstype >= 0 && chstype <= 2 ? 9 + chstype : -1;
}

// Outputs are written only when their part parses, so the caller has to preset them. "2~1~21~x"
// gives chess type 1 and kind 4; a numeric code outside the known ranges sets kind to -1, and a
// league parent id ("1~...") changes neither.
void get_CntChsAndKindById(const QString& cntid, qint32& chstype, qint32& kind)
{
    const QStringList p = to_getStrLstBySplitTilde(cntid);
    qint32 chs = 0, code = 0;
    if (p.isEmpty() || p.at(0) != QLatin1String("2") || !kqCntNumber(p.at(1), chs))
        return;
    chstype = chs;
    if (kqCntNumber(p.at(2), code))
        kind = get_CntKindByCode(code);
}
