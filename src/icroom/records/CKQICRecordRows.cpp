#include "icroom/records/CKQICRecordRows.h"

KQChessStoredGame KQICRecordGame::stored(const Stored& s)
{
    return {s.ichsqp_id,     s.ichsqp_dt,      s.ichsqp_wtnick, s.ichsqp_wtlevel, s.ichsqp_bkuserid,
            s.ichsqp_bknick, s.ichsqp_bklevel, s.ichsqp_gmtype, s.ichsqp_result};
}

QStringList KQICRecordGame::relayedTexts(const Relayed& r)
{
    return {r.ichsqp_id,      r.ichsqp_dt,     r.ichsqp_gmname,  r.ichsqp_wtname,
            r.ichsqp_wtlevel, r.ichsqp_bkname, r.ichsqp_bklevel, r.ichsqp_result};
}
