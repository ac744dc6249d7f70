// Recorder of the contest, lottery and reward receivers: every call becomes one
// line of text in the shared value text (KQValueText.h).
#pragma once

#include "KQTrsRecorder.h"

// Every operation of these families as a line.
class KQContestRecorderAll : public TKQTrsRecorder,
                             public TKQGnrlContestFlowReceiver,
                             public TKQGnrlContestGameReceiver,
                             public TKQGnrlContestListReceiver,
                             public TKQGnrlCustomContestGameReceiver,
                             public TKQGnrlCustomContestReceiver,
                             public TKQGnrlDoubleScoreReceiver,
                             public TKQGnrlLotteryReceiver,
                             public TKQGoContestGameReceiver
{
public:
    KQ_GNRL_CONTESTFLOW_LIST(KQ_REC_OP)
    KQ_GNRL_CONTESTGAME_LIST(KQ_REC_OP)
    KQ_GNRL_CONTESTLIST_LIST(KQ_REC_OP)
    KQ_GNRL_CUSTOMCONTESTGAME_LIST(KQ_REC_OP)
    KQ_GNRL_CUSTOMCONTEST_LIST(KQ_REC_OP)
    KQ_GNRL_DOUBLESCORE_LIST(KQ_REC_OP)
    KQ_GNRL_LOTTERY_LIST(KQ_REC_OP)
    KQ_GO_CONTESTGAME_LIST(KQ_REC_OP)
};

// The recorder the tests use: the new double-score contest and the contests of the
// login list are written by their ids.
class KQContestRecorder : public KQContestRecorderAll
{
public:
    TKQTrsReceivers receivers() { return TKQTrsReceivers().set(this); }

    void dRec_NewDBScrCnt(const TKQZRContestInfo& c, const TKQZRGameInfo& g) override
    {
        add("dRec_NewDBScrCnt", c.zrcnt_seqid, g);
    }
    void dRec_ZRCnt_AllNowIfUsLogin(const QList<TKQZRCntData_PSScrCnt>& a, const QList<TKQZRCntData_GRPScrCnt>& b,
                                    const QList<TKQZRCntData_PSJSCnt>& c, const QList<TKQZRCntData_GrpJSCnt>& d,
                                    const QList<TKQZRGameInfo>& e, const QList<TKQZRGameInfo>& f,
                                    const QList<TKQZRCntUserJSClrPtInfo>& g, const QList<TKQZRContestInfo>& h,
                                    const QList<TKQZRGameInfo>& i) override
    {
        QStringList customs;
        for (const TKQZRContestInfo& x : h)
            customs.append(x.zrcnt_seqid);
        add("dRec_ZRCnt_AllNowIfUsLogin", a, b, c, d, e, f, g, customs, i);
    }
};
