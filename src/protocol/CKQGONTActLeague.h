// League actions shared by the personal and the group leagues.
#pragma once

#include "protocol/CKQTrsRecReader.h"

// A league reply [S zrcnt_seqid, S zrcnt_allinfo, S zrcnt_stginfo, B zrcnt_allover,
// {sub-contest}*]: its first four values and the sub-contest list are all there.
bool KQ_IsLeagueBody(const TKQGONETSERObject* body);

// A league reply converted whole by Conv into its holder H; Handler gets the
// league record and its sub-contests (each carrying the league's id).
template <auto Handler, class H, std::unique_ptr<H> (*Conv)(const TKQGONETSERObject*)>
qint32 KQ_RecvLeague(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    auto* rc = KQRecv::receiverOf<typename KQRecv::TKQHandlerTraits<decltype(Handler)>::Receiver>(r);
    if (!rc || !KQ_IsLeagueBody(m.MSG_Body.get()))
        return KQ_TRS_HANDLED;
    const std::unique_ptr<H> h = Conv(m.MSG_Body.get());
    (rc->*Handler)(h->cntinfo, h->ctslist);
    return KQ_TRS_HANDLED;
}
