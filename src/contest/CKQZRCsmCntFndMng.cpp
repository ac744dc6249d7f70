#include "contest/CKQZRCsmCntFndMng.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQGoUtils.h"

namespace {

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
    return (v >= r.csmrgs_min_fee && r.csmrgs_min_fee > 0 && v % r.csmrgs_min_fee == 0) || refuse(showmsg, feeText(r));
}

bool TKQZRCsmCntFndMng::chk_RgsReq_IsOk(const TKQZRContestDftRuleObj& r, const QString& t, QString& showmsg)
{
    const QString trimmed = t.trimmed();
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
    if (!readMoney(t, v))
        return refuse(showmsg, kqCntFill("MSG_SUGS_MNYNTEGH", {t}));
    return chk_SelfMny_IsEnough(owncopper, v, showmsg);
}
