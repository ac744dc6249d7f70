#pragma once
// The general bean's double-score family: registering for and cancelling a
// double-score contest, the second player's answer to a double-score game, and the
// replies. The replies go to the contest area (registration, cancellation, the money
// they cost or return, new and finished contests, the user's contest state); the
// opponent's refusal goes to the contest game room of its room number. A reply whose
// target is not there is dropped.
#include "beans/CKQTrsSendPort.h"
#include "protocol/CKQTrsReceivers.h"

#include <QString>
#include <functional>

// Declares a class's override of an entry of a receiver list.
#ifndef KQ_TRS_OVERRIDE
#define KQ_TRS_OVERRIDE(name, params, args) void name params override;
#endif

// What the contest area takes of the double-score family (money as decimal texts;
// records and lists stay the caller's), one list as the receivers' are.
#define KQ_ZRAREA_DBSCR_LIST(X)                                                                                        \
    /* Registration accepted, with the fee charged and the new balances. */                                            \
    X(rec_AppDBScrCnt_Ok,                                                                                              \
      (qint32 chstype, qint32 mnytype, const QString& cntmny, const QString& gdmny, const QString& svmny,              \
       const QString& cpmny, bool issyssdmny, qint32 sysallsdct, qint32 sysnowsdct),                                   \
      (chstype, mnytype, cntmny, gdmny, svmny, cpmny, issyssdmny, sysallsdct, sysnowsdct))                             \
    /* Registration accepted, as a notice only. */                                                                     \
    X(rec_AppDBScrCnt_Ok, (qint32 chstype), (chstype))                                                                 \
    X(rec_AppDBScrCntError, (qint32 chstype, qint32 errcode), (chstype, errcode))                                      \
    /* Cancellation accepted, with the fee returned and the new balances. */                                           \
    X(rec_CancelDBScrCnt_Ok,                                                                                           \
      (qint32 chstype, qint32 mnytype, const QString& cntmny, const QString& gdmny, const QString& svmny,              \
       const QString& cpmny),                                                                                          \
      (chstype, mnytype, cntmny, gdmny, svmny, cpmny))                                                                 \
    X(rec_CancelDBScrCnt_Ok, (qint32 chstype), (chstype))                                                              \
    X(rec_CancelDBScrCntError, (qint32 chstype, qint32 errcode), (chstype, errcode))                                   \
    X(rec_NewScrCnt, (const TKQZRContestInfo& dbcntif, const TKQZRGameInfo& dbgminfo), (dbcntif, dbgminfo))            \
    /* The user's own double-score game is over, with the money won or lost. */                                        \
    X(rec_SelfDBScrCntOver,                                                                                            \
      (const QString& cntseqid, const QString& gmid, qint32 selfiswin, qint32 usowmnytp, const QString& cntmny,        \
       const QString& gdmny, const QString& svmny, const QString& cpmny),                                              \
      (cntseqid, gmid, selfiswin, usowmnytp, cntmny, gdmny, svmny, cpmny))                                             \
    /* The user's own double-score game is over without a result (refused, or the room */                              \
    /* left before it began). */                                                                                       \
    X(rec_SelfDBScrCntOver, (const QString& cntseqid, const QString& gmid), (cntseqid, gmid))                          \
    X(rec_DBScrCntOver, (const QString& cntid), (cntid))                                                               \
    X(rec_ScrCntDel, (const QString& scrcntid), (scrcntid))                                                            \
    X(zrcnt_Rec_IniAllCntAndSelfInfo,                                                                                  \
      (const QList<TKQZRCntData_PSScrCnt>& psscrctlst, const QList<TKQZRCntData_GRPScrCnt>& grpscrctlst,               \
       const QList<TKQZRCntData_PSJSCnt>& psjsctlst, const QList<TKQZRCntData_GrpJSCnt>& grpjsctlst,                   \
       const QList<TKQZRGameInfo>& psjsgmlst, const QList<TKQZRGameInfo>& grpjsgmlst,                                  \
       const QList<TKQZRCntUserJSClrPtInfo>& selfpsjsctptlst, const QList<TKQZRContestInfo>& csmctlst,                 \
       const QList<TKQZRGameInfo>& csmgmlst),                                                                          \
      (psscrctlst, grpscrctlst, psjsctlst, grpjsctlst, psjsgmlst, grpjsgmlst, selfpsjsctptlst, csmctlst, csmgmlst))    \
    X(zrcnt_Rec_SelfCtScrChg, (qint32 chstype, qint32 nowscr), (chstype, nowscr))                                      \
    X(zrcnt_Rec_JSPtpSelfChange, (const QString& cntid, const QString& gmid, qint32 gmscr, qint32 jsscr),              \
      (cntid, gmid, gmscr, jsscr))

class IKQZRAreaDbScr
{
public:
    virtual ~IKQZRAreaDbScr() = default;
    KQ_ZRAREA_DBSCR_LIST(KQ_TRS_DECLARE)

    // Asked by the game requests of the three games: whether a double-score game may
    // be offered, and withdrawing the user's waiting registration when he accepts an
    // ordinary game.
    virtual bool doCan_AppDbScrGm(qint32 chstype) const = 0;
    virtual void do_CnlDBScrCnt_GO() = 0;
    virtual void do_CnlDBScrCnt_CC() = 0;
    virtual void do_CnlDBScrCnt_IC() = 0;
};

class TKQGnrlDbScrBean : public TKQGnrlDoubleScoreReceiver
{
public:
    struct TTargets
    {
        std::function<QString()> ownUserId;                  // the own user id at the moment of sending
        std::function<IKQZRAreaDbScr*()> area;               // the contest area, or none
        std::function<void(qint32, const QString&)> refused; // to the contest room of the room number
    };
    TKQGnrlDbScrBean(TKQTrsSendPort& port, TTargets targets) : m_port(port), m_t(std::move(targets)) {}

    // ---- requests ----
    // 3686: the own user id, chstype, "0".
    void dSnd_DBScrCnt_AppPtp(qint32 chstype);
    // 3687: the own user id, chstype.
    void dSnd_DBScrCnt_Cancel(qint32 chstype);
    // 3711: the room of the contest game, the contest id, "1" or "0".
    void dSnd_IsAgree_DbScrGm(qint32 rmid, const QString& cntid, bool isagree);

    // ---- TKQGnrlDoubleScoreReceiver ----
    KQ_GNRL_DOUBLESCORE_LIST(KQ_TRS_OVERRIDE)

private:
    // Runs f on the area when there is one.
    template <class F>
    void toArea(F&& f) const
    {
        if (IKQZRAreaDbScr* a = m_t.area ? m_t.area() : nullptr)
            f(*a);
    }
    QString ownId() const { return m_t.ownUserId ? m_t.ownUserId() : QString(); }

    TKQTrsSendPort& m_port;
    TTargets m_t;
};
