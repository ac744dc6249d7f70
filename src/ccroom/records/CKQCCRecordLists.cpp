#include "ccroom/records/CKQCCRecordLists.h"

KQChessStoredGame KQCCRecordGame::stored(const Stored& s)
{
    return {s.cchsqp_id,     s.cchsqp_dt,      s.cchsqp_rdnick, s.cchsqp_rdlevel, s.cchsqp_bkuserid,
            s.cchsqp_bknick, s.cchsqp_bklevel, s.cchsqp_gmtype, s.cchsqp_result};
}

QStringList KQCCRecordGame::relayedTexts(const Relayed& r)
{
    return {r.cchsqp_id,      r.cchsqp_dt,     r.cchsqp_gmname,  r.cchsqp_rdname,
            r.cchsqp_rdlevel, r.cchsqp_bkname, r.cchsqp_bklevel, r.cchsqp_result};
}
