/*
 * Checks the amounts of a custom contest and builds its refusal texts, fee notes and reward
 * splits. The chk_ methods that take a rule object measure against its limits, and their text
 * overloads parse the amount and pass it to the numeric overload. The Is_CsmAppMnyOk family works
 * with fixed steps instead: helpers append refusals to a list in a set order, and an empty list
 * means acceptance. The class keeps no state, so results leave through the return value and the
 * reference or pointer parameters.
 */
#include "contest/CKQZRCsmCntFndMng.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

#include <limits>

namespace {

// The step is counted from 0, not from min: with min 1500 and unit 1000, 1500 is refused and 2000
// passes. Testing unit > 0 before the remainder prevents a division by zero, so a rule without a
// unit refuses every amount.
bool inRange(qint64 v, qint64 min, qint64 max, qint64 unit)
{
    return v >= min && v <= max && unit > 0 && v % unit == 0;
}

bool readMoney(const QString& text, qint64& v)
{
    return TKQGoUtils::to_GetIntValBySplitMny(text, v);
}

QString stakeText(const TKQZRContestDftRuleObj& r)
{
    return kqCntFill("ZRCSMCT_MSG_SFPNOTE", {r.csmcrt_min_str, r.csmcrt_max_str, r.csmcrt_unt_str});
}
QString demandText(const TKQZRContestDftRuleObj& r)
{
    return kqCntFill("ZRCSMCT_FD_ERRTHD", {r.csmijt_min_str, r.csmijt_max_str, r.csmijt_unt_str});
}
QString addText(const TKQZRContestDftRuleObj& r)
{
    return kqCntText("ZRCSMCT_FD_CHKFAS") +
           kqCntFill("ZRCSMCT_MSG_IJTNOTE", {r.csmijt_min_str, r.csmijt_max_str, r.csmijt_unt_str});
}
QString feeText(const TKQZRContestDftRuleObj& r)
{
    return kqCntFill("ZRCSMCT_FD_ERRRGS", {r.csmrgs_min_fee_str, r.csmrgs_unt_fee_str});
}

// Always answers false, so a check can be written as "condition || refuse(...)": the text is built
// and showmsg written only when the condition fails.
bool refuse(QString& showmsg, const QString& text)
{
    showmsg = text;
    return false;
}

} // namespace

bool TKQZRCsmCntFndMng::chk_SelfPay_IsOk(const TKQZRContestDftRuleObj& r, qint64 v, QString& showmsg)
{
    return inRange(v, r.csmcrt_min, r.csmcrt_max, r.csmcrt_unt) || refuse(showmsg, stakeText(r));
}

bool TKQZRCsmCntFndMng::chk_SelfPay_IsOk(const TKQZRContestDftRuleObj& r, const QString& t, QString& showmsg)
{
    qint64 v = 0;
    return readMoney(t, v) ? chk_SelfPay_IsOk(r, v, showmsg) : refuse(showmsg, stakeText(r));
}

bool TKQZRCsmCntFndMng::chk_IjtReq_IsOk(const TKQZRContestDftRuleObj& r, qint64 v, QString& showmsg)
{
    return inRange(v, r.csmijt_min, r.csmijt_max, r.csmijt_unt) || refuse(showmsg, demandText(r));
}

bool TKQZRCsmCntFndMng::chk_IjtReq_IsOk(const TKQZRContestDftRuleObj& r, const QString& t, QString& showmsg)
{
    qint64 v = 0;
    return readMoney(t, v) ? chk_IjtReq_IsOk(r, v, showmsg) : refuse(showmsg, demandText(r));
}

// Uses the same limits as chk_IjtReq_IsOk; only the refusal text differs.
bool TKQZRCsmCntFndMng::chk_IjtAdd_IsOk(const TKQZRContestDftRuleObj& r, qint64 v, QString& showmsg)
{
    return inRange(v, r.csmijt_min, r.csmijt_max, r.csmijt_unt) || refuse(showmsg, addText(r));
}

bool TKQZRCsmCntFndMng::chk_IjtAdd_IsOk(const TKQZRContestDftRuleObj& r, const QString& t, QString& showmsg)
{
    qint64 v = 0;
    return readMoney(t, v) ? chk_IjtAdd_IsOk(r, v, showmsg) : refuse(showmsg, addText(r));
}

bool TKQZRCsmCntFndMng::chk_RgsReq_IsOk(const TKQZRContestDftRuleObj& r, qint64 v, QString& showmsg)
{
    if (v == 0)
        return true;
    // The smallest fee is also the step: with a minimum of 100, 200 passes and 250 is refused. The
    // test for a positive minimum guards the remainder.
    return (v >= r.csmrgs_min_fee && r.csmrgs_min_fee > 0 && v % r.csmrgs_min_fee == 0) || refuse(showmsg, feeText(r));
}

bool TKQZRCsmCntFndMng::chk_RgsReq_IsOk(const TKQZRContestDftRuleObj& r, const QString& t, QString& showmsg)
{
    const QString trimmed = t.trimmed();
    // An empty field counts as no fee and must be accepted before parsing, since a text that can't
    // be read is refused below.
    if (t == QLatin1String("0") || trimmed.isEmpty())
        return true;
    qint64 v = 0;
    return readMoney(trimmed, v) ? chk_RgsReq_IsOk(r, v, showmsg) : refuse(showmsg, feeText(r));
}

bool TKQZRCsmCntFndMng::chk_SelfMny_IsEnough(qint64 owncopper, qint64 v, QString& showmsg)
{
    return owncopper >= v || refuse(showmsg, kqCntFill("MSG_SUGS_MNYNTEGH", {TKQGoUtils::to_splitMoneyStr(v)}));
}

bool TKQZRCsmCntFndMng::chk_SelfMny_IsEnough(qint64 owncopper, const QString& t, QString& showmsg)
{
    qint64 v = 0;
    // An amount that can't be read gets the same notice as one that is too high, quoting the text
    // as it was typed.
    if (!readMoney(t, v))
        return refuse(showmsg, kqCntFill("MSG_SUGS_MNYNTEGH", {t}));
    return chk_SelfMny_IsEnough(owncopper, v, showmsg);
}

bool TKQZRCsmCntFndMng::Is_NumModSNum(qint64 srcnum, qint64 minnum, qint64 untnum, bool canzero)
{
    if (canzero && srcnum == 0)
        return true;
    return srcnum >= minnum && untnum != 0 && srcnum % untnum == 0;
}

bool TKQZRCsmCntFndMng::Is_NumModSNum(qint64 srcnum, qint64 minnum, qint64 untnum, qint64 maxnum, bool canzero)
{
    if (canzero && srcnum == 0)
        return true;
    return srcnum >= minnum && srcnum <= maxnum && untnum != 0 && srcnum % untnum == 0;
}

// dstnum is both the minimum and the step. Negative numbers are turned away first, so they fail
// whatever dstnum is; 0 passes only with canzero when dstnum is positive. With dstnum 1000, 3000
// passes while 500 and 1500 fail.
bool TKQZRCsmCntFndMng::Is_NumModSNum(qint64 srcnum, qint64 dstnum, bool canzero)
{
    if (srcnum < 0)
        return false;
    if (srcnum == 0 && canzero)
        return true;
    return srcnum >= dstnum && dstnum != 0 && srcnum % dstnum == 0;
}

namespace {

// The need rounded up to a multiple of the step (a step below 1 leaves it as it is).
qint64 roundUpTo(qint64 need, qint64 step)
{
    if (step <= 0 || need % step == 0)
        return need;
    // Integer division cuts toward zero, so only a positive need has to go one step up: 3750 with
    // step 1000 gives 3 + 1 steps, 4000. For a negative need the cut already rounds up.
    return (need / step + (need > 0 ? 1 : 0)) * step;
}

// Smallest value and step of both the stake and the demanded injection, and the step to which a
// missing fund is rounded.
constexpr qint64 kFixedStakeStep = 1000;
constexpr qint64 kFixedFeeStep = 100;

// The reward step of each custom-contest type and the key of its reward note.
struct RewardStep
{
    qint32 type;
    qint64 step;
    const char* rewardKey;
    const char* noteKey;
};
// For types 11, 12 and 15 the step matches the divisor in splitByPlaces, so a total on the step
// gives shares in whole hundreds: 1600 / 16 and 2000 / 20 are both 100. Change the two together. A
// null noteKey means the type has no note of its own.
constexpr RewardStep kRewardSteps[] = {
    {11, 200, "ZRCSMCT_FD_RWDFQS", nullptr},           {12, 1600, "ZRCSMCT_FD_RWDPSD", "ZRCSMCT_NT_PSD"},
    {13, 200, "ZRCSMCT_FD_RWDGPD", "ZRCSMCT_NT_GPD"},  {14, 200, "ZRCSMCT_FD_RWDGPG", "ZRCSMCT_NT_GPG"},
    {15, 2000, "ZRCSMCT_FD_RWDPRT", "ZRCSMCT_NT_PRT"},
};

// The result points into the constant table and stays valid; a type not listed gives nullptr,
// which callers must test.
const RewardStep* rewardStepOf(qint32 type)
{
    for (const RewardStep& r : kRewardSteps)
        if (r.type == type)
            return &r;
    return nullptr;
}

QString rewardText(const RewardStep& r)
{
    return kqCntFill(r.rewardKey, {QString::number(r.step)});
}

QString fixedText(const char* key, qint64 n)
{
    return kqCntFill(key, {QString::number(n)});
}

QString sharedEquallyText()
{
    return kqCntFill("ZRCSMCT_FD_RWDNCR", {QStringLiteral("100"), QStringLiteral("1")});
}

// Appends without clearing, stake before fee. That order decides which refusal firstRefusal
// reports. A fee of 0 is accepted, a stake of 0 is not.
void collectStakeAndFee(qint32 sefpay, qint32 userpay, QStringList& out)
{
    if (!TKQZRCsmCntFndMng::Is_NumModSNum(sefpay, kFixedStakeStep, false))
        out << fixedText("ZRCSMCT_FD_ERRSPY", kFixedStakeStep);
    if (!TKQZRCsmCntFndMng::Is_NumModSNum(userpay, kFixedFeeStep, true))
        out << fixedText("ZRCSMCT_FD_ERRRGS", kFixedFeeStep);
}

void collectDemand(qint32 thidpy, QStringList& out)
{
    if (!TKQZRCsmCntFndMng::Is_NumModSNum(thidpy, kFixedStakeStep, false))
        out << fixedText("ZRCSMCT_FD_ERRTHD", kFixedStakeStep);
}

// Leaves errmsg untouched when nothing was refused.
bool firstRefusal(const QStringList& found, QString& errmsg)
{
    if (found.isEmpty())
        return true;
    errmsg = found.first();
    return false;
}

} // namespace

// The need is cut to a whole number before it is rounded up: a total of 1001 needs 125125 / 100 =
// 1251, and with a stake unit of 1000 vtpdct becomes 2000. When the stake suffices, vtpdct is not
// written.
bool TKQZRCsmCntFndMng::Is_EnougtAppFd(const TKQZRContestDftRuleObj& r, qint64 sfpd, qint64 rwdct, qint64& vtpdct)
{
    // A total beyond what 125 % of it can hold can never be covered.
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max() / 125;
    const qint64 need = rwdct > kLargest ? std::numeric_limits<qint64>::max() : rwdct * 125 / 100;
    if (sfpd >= need)
        return true;
    // A need already set to the largest value is passed on as it is, because rounding it up would
    // overflow.
    vtpdct = rwdct > kLargest ? need : roundUpTo(need, r.csmcrt_unt);
    return false;
}

// Dividing first drops whatever is below a full hundred: a total of 1950 counts as 19 hundreds,
// needs 2375 and is reported as 3000. vtpdct is written only on a refusal.
bool TKQZRCsmCntFndMng::Is_EnougtAppFd(qint32 sfpd, qint32 rwdct, qint64& vtpdct)
{
    // Counted in 64 bits so that a large total does not wrap.
    const qint64 need = (qint64(rwdct) / 100) * 125;
    if (sfpd >= need)
        return true;
    vtpdct = roundUpTo(need, kFixedStakeStep);
    return false;
}

bool TKQZRCsmCntFndMng::Is_CsmAppMnyOk(qint32 sefpay, qint32 userpay, QString& errmsg)
{
    QStringList found;
    collectStakeAndFee(sefpay, userpay, found);
    return firstRefusal(found, errmsg);
}

bool TKQZRCsmCntFndMng::Is_CsmAppMnyOk(qint32 sefpay, qint32 userpay, qint32 thidpy, QString& errmsg)
{
    QStringList found;
    collectStakeAndFee(sefpay, userpay, found);
    collectDemand(thidpy, found);
    return firstRefusal(found, errmsg);
}

bool TKQZRCsmCntFndMng::Is_CsmAppMnyOk(qint32 csmctype, qint32 sefpay, qint32 userpay, qint32 rwdct,
                                       QStringList* msglst)
{
    if (!msglst)
        return false;
    msglst->clear();
    collectStakeAndFee(sefpay, userpay, *msglst);
    qint64 need = 0;
    // Three arguments select the fixed-rate overload, so no contest rule enters here. need is
    // filled only when the answer is false, which is the only case that reads it.
    if (!Is_EnougtAppFd(sefpay, rwdct, need))
        *msglst << fixedText("ZRCSMCT_FD_ERRSLK", need);
    // A type without a reward step skips this check. For type 12 a total of 2000 is refused, since
    // 2000 % 1600 leaves 400.
    if (const RewardStep* step = rewardStepOf(csmctype); step && !Is_NumModSNum(rwdct, step->step, false))
        *msglst << kqCntFill("ZRCSMCT_FD_ERRRWD", {rewardText(*step)});
    return msglst->isEmpty();
}

bool TKQZRCsmCntFndMng::Is_CsmAppMnyOk(qint32 csmctype, qint32 sefpay, qint32 userpay, qint32 rwdct, qint32 thidpy,
                                       QStringList* msglst)
{
    if (!msglst)
        return false;
    // Must run before collectDemand because it empties the list. Its answer can be ignored, as its
    // refusals are in the list that decides below.
    Is_CsmAppMnyOk(csmctype, sefpay, userpay, rwdct, msglst);
    collectDemand(thidpy, *msglst);
    return msglst->isEmpty();
}

void TKQZRCsmCntFndMng::getData_CsmFdNote(qint32 csmctype, QStringList* fdntlst)
{
    if (!fdntlst)
        return;
    *fdntlst = {fixedText("ZRCSMCT_FD_APPMIN", kFixedStakeStep), kqCntText("ZRCSMCT_FD_RWDPOP"),
                kqCntText("ZRCSMCT_FD_FDCMNT"), kqCntText("ZRCSMCT_FD_FDSGNT"), kqCntText("ZRCSMCT_FD_FDCPNT")};
    const RewardStep* step = rewardStepOf(csmctype);
    if (!step)
        return;
    // The order of the two inserts matters. With a type note the list starts with that note, then
    // the reward text, then the general notes. Without one (type 11) the reward text lands second,
    // behind the first general note.
    if (step->noteKey) {
        fdntlst->insert(0, kqCntText(step->noteKey));
    }
    fdntlst->insert(1, rewardText(*step));
}

namespace {

// Every place receives a multiple of one share; the amounts in hundreds are the same
// multiples of the share in hundreds.
void putShares(const QStringList& captions, qint64 share, std::initializer_list<qint64> times, QStringList& seqcap,
               QList<qint64>& dmdlst, QList<qint64>& coplst)
{
    seqcap = captions;
    for (qint64 t : times) {
        coplst << t * share;
        // The share is cut to whole hundreds before it is multiplied: a share of 150 taken 4 times
        // gives 600 in copper but 4 in hundreds.
        dmdlst << t * (share / 100);
    }
}

QStringList placeCaptions(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << KQLang().get_TextByKey(QStringLiteral("ZRGM_WINNAME_%1").arg(i));
    return out;
}

// Types 11, 12 and 15 split the total by fixed shares; answers false for other types.
bool splitByPlaces(qint32 type, qint64 allrwd, QStringList& seqcap, QList<qint64>& dmdlst, QList<qint64>& coplst)
{
    switch (type) {
    case 11:
        putShares({kqCntText("ZRGM_WINNERCAP")}, allrwd / 2, {1}, seqcap, dmdlst, coplst);
        return true;
    case 12:
        // The multiples add up to 8 of 16 parts, so the places together get half the total, as in
        // types 11 and 15. A total of 1600 gives 400, 200, 100 and 100.
        putShares(placeCaptions(4), allrwd / 16, {4, 2, 1, 1}, seqcap, dmdlst, coplst);
        return true;
    case 15:
        putShares(placeCaptions(3), allrwd / 20, {6, 3, 1}, seqcap, dmdlst, coplst);
        return true;
    default:
        return false;
    }
}

} // namespace

void TKQZRCsmCntFndMng::getData_RwdClrIf(qint32 csmctype, qint64 allrwd, QStringList* seqcap, QList<qint64>* dmdlst,
                                         QList<qint64>* coplst)
{
    if (!seqcap || !dmdlst || !coplst)
        return;
    seqcap->clear();
    dmdlst->clear();
    coplst->clear();
    if (splitByPlaces(csmctype, allrwd, *seqcap, *dmdlst, *coplst))
        return;
    // Without a number of participants no amount can be worked out, so types 13 and 14 get one
    // caption and empty amount lists. Other types not split by places leave all three lists empty.
    if (csmctype == 13 || csmctype == 14)
        *seqcap << kqCntFill("ZRCSMCT_FD_CHKSOK_NT", {sharedEquallyText()});
}

void TKQZRCsmCntFndMng::getData_RwdClrIf(qint32 csmctype, qint64 allrwd, qint32 rgsuscount, QStringList* seqcap,
                                         QList<qint64>* dmdlst, QList<qint64>* coplst)
{
    if (!seqcap || !dmdlst || !coplst)
        return;
    seqcap->clear();
    dmdlst->clear();
    coplst->clear();
    if (splitByPlaces(csmctype, allrwd, *seqcap, *dmdlst, *coplst))
        return;
    // Keeps the division below from running with 0. This test comes before the type test, so any
    // type not split by places gets the general text here.
    if (rgsuscount <= 0) {
        *seqcap << sharedEquallyText();
        return;
    }
    // One entry stands for everyone, holding half of an equal part: a total of 2000 among 4 gives
    // 500, then 250, which is 2 in whole hundreds.
    if (csmctype == 13 || csmctype == 14)
        putShares({kqCntText("ZRGM_WINNAME_ALL")}, allrwd / rgsuscount / 2, {1}, *seqcap, *dmdlst, *coplst);
}
