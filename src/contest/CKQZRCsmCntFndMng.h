#pragma once
// The money rules of custom contests: the organiser's stake, the smallest injection
// he demands, money put into a running contest, the registration fee, and whether the
// user has the money. Amounts typed with "," separators are read as numbers; every
// comparison is made in 64 bits. A refusal puts its text into showmsg.
#include <QList>
#include <QString>
#include <QStringList>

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

    // Fixed-rate rules of the client (not of the contest rules file).
    // canzero lets 0 pass; otherwise srcnum must reach minnum (and stay within maxnum) on
    // the unit step.
    static bool Is_NumModSNum(qint64 srcnum, qint64 minnum, qint64 untnum, bool canzero);
    static bool Is_NumModSNum(qint64 srcnum, qint64 minnum, qint64 untnum, qint64 maxnum, bool canzero);
    // A positive multiple of dstnum (or 0 when canzero).
    static bool Is_NumModSNum(qint64 srcnum, qint64 dstnum, bool canzero);
    // The stake covers 125 % of the reward total; when it does not, vtpdct receives the need
    // rounded up to the stake step of the rules.
    static bool Is_EnougtAppFd(const TKQZRContestDftRuleObj& rule, qint64 sfpd, qint64 rwdct, qint64& vtpdct);
    // The same with the total counted in whole hundreds and the need rounded up to 1000.
    static bool Is_EnougtAppFd(qint32 sfpd, qint32 rwdct, qint64& vtpdct);
    static bool Is_CsmAppMnyOk(qint32 sefpay, qint32 userpay, QString& errmsg);
    static bool Is_CsmAppMnyOk(qint32 sefpay, qint32 userpay, qint32 thidpy, QString& errmsg);
    // Collects every refusal, in the order stake, fee, fund, reward total (and demanded
    // injection); the list is emptied first. Without a list the answer is false.
    static bool Is_CsmAppMnyOk(qint32 csmctype, qint32 sefpay, qint32 userpay, qint32 rwdct, QStringList* msglst);
    static bool Is_CsmAppMnyOk(qint32 csmctype, qint32 sefpay, qint32 userpay, qint32 rwdct, qint32 thidpy,
                               QStringList* msglst);
    // The fee notes of a contest type.
    static void getData_CsmFdNote(qint32 csmctype, QStringList* fdntlst);
    // A suggested split of a reward total: place captions, copper amounts and the same
    // amounts in hundreds.
    static void getData_RwdClrIf(qint32 csmctype, qint64 allrwd, QStringList* seqcap, QList<qint64>* dmdlst,
                                 QList<qint64>* coplst);
    static void getData_RwdClrIf(qint32 csmctype, qint64 allrwd, qint32 rgsuscount, QStringList* seqcap,
                                 QList<qint64>* dmdlst, QList<qint64>* coplst);
};
