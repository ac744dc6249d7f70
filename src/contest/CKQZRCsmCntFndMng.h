#pragma once
// The money rules of custom contests: the organiser's stake, the smallest injection
// he demands, money put into a running contest, the registration fee, and whether the
// user has the money. Amounts typed with "," separators are read as numbers; every
// comparison is made in 64 bits. A refusal puts its text into showmsg.
#include <QString>

class TKQZRContestDftRuleObj;

class TKQZRCsmCntFndMng
{
public:
    TKQZRCsmCntFndMng() = delete;

    static bool chk_SelfPay_IsOk(const TKQZRContestDftRuleObj& rule, qint64 copval, QString& showmsg);
    static bool chk_SelfPay_IsOk(const TKQZRContestDftRuleObj& rule, const QString& copval, QString& showmsg);
    static bool chk_IjtReq_IsOk(const TKQZRContestDftRuleObj& rule, qint64 copval, QString& showmsg);
    static bool chk_IjtReq_IsOk(const TKQZRContestDftRuleObj& rule, const QString& copval, QString& showmsg);
    static bool chk_IjtAdd_IsOk(const TKQZRContestDftRuleObj& rule, qint64 copval, QString& showmsg);
    static bool chk_IjtAdd_IsOk(const TKQZRContestDftRuleObj& rule, const QString& copval, QString& showmsg);
    // 0, an empty text, or at least the smallest fee and a multiple of it.
    static bool chk_RgsReq_IsOk(const TKQZRContestDftRuleObj& rule, qint64 copval, QString& showmsg);
    static bool chk_RgsReq_IsOk(const TKQZRContestDftRuleObj& rule, const QString& copval, QString& showmsg);
    // The user's copper covers the amount.
    static bool chk_SelfMny_IsEnough(qint64 owncopper, qint64 copval, QString& showmsg);
    static bool chk_SelfMny_IsEnough(qint64 owncopper, const QString& copval, QString& showmsg);
};
