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

// What the contest area takes of the double-score family: the receivers' operations
// under their names (money as decimal texts; records and lists stay the caller's),
// and the end of the user's own game without a result (refused, or the room left
// before it began), which no message carries.
#define KQ_ZRAREA_DBSCR_LIST(X)                                                                                        \
    KQ_GNRL_DOUBLESCORE_AREA_LIST(X)                                                                                   \
    X(dRec_SelfDBScrCntOver, (const QString& cntseqid, const QString& gmid), (cntseqid, gmid))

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
