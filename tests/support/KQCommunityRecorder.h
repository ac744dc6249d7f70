// Recorder of the mail, money, group and contest receivers: every call becomes one
// line of text in the shared value text (KQValueText.h).
#pragma once

#include "KQTrsRecorder.h"

class KQCommunityRecorder : public TKQTrsRecorder,
                            public TKQGnrlContestGameReceiver,
                            public TKQGnrlGroupLeagueReceiver,
                            public TKQGnrlGroupMoneyReceiver,
                            public TKQGnrlGroupReceiver,
                            public TKQGnrlLeagueReceiver,
                            public TKQGnrlMailReceiver,
                            public TKQGnrlScoreContestReceiver,
                            public TKQMainMailReceiver,
                            public TKQMainMoneyReceiver
{
public:
    TKQTrsReceivers receivers() { return TKQTrsReceivers().set(this); }

    KQ_GNRL_CONTESTGAME_LIST(KQ_REC_OP)
    KQ_GNRL_GROUPLEAGUE_LIST(KQ_REC_OP)
    KQ_GNRL_GROUPMONEY_LIST(KQ_REC_OP)
    KQ_GNRL_GROUP_LIST(KQ_REC_OP)
    KQ_GNRL_LEAGUE_LIST(KQ_REC_OP)
    KQ_GNRL_MAIL_LIST(KQ_REC_OP)
    KQ_GNRL_SCORECONTEST_LIST(KQ_REC_OP)
    KQ_MAIN_MAIL_LIST(KQ_REC_OP)
    KQ_MAIN_MONEY_LIST(KQ_REC_OP)
};
