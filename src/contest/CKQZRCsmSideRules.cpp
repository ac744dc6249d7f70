/*
 * Decides whether registrants may change sides and reports the decision as a TMove; nothing is
 * sent from here. A move becomes Send only after the record's chk_MUsBeIjtd_UsId accepted its ids
 * for the destination. A list chosen by the caller is judged as a whole, while evening out picks
 * and tests its candidates one by one.
 */
#include "contest/CKQZRCsmSideRules.h"

#include "contest/CKQZRContestOBJ.h"

// Any from other than 1 counts as side 2, so the destination is always the opposite side.
TKQZRCsmSideRules::TMove TKQZRCsmSideRules::chosenMove(const TKQZRCsmCntClrInfo* rec, qint32 from,
                                                       const QStringList& ids)
{
    const qint32 one = from == 1 ? 1 : 2;
    return teamMove(rec, one, one == 1 ? 2 : 1, ids);
}

TKQZRCsmSideRules::TMove TKQZRCsmSideRules::teamMove(const TKQZRCsmCntClrInfo* rec, qint32 from, qint32 to,
                                                     const QStringList& ids)
{
    TMove m;
    if (ids.isEmpty())
        return m;
    QStringList real;
    for (const QString& id : ids)
        if (!id.isEmpty())
            real << id;
    // A selection of nothing but empty ids is lost data, whereas an empty selection has already
    // returned Nothing.
    if (!rec || real.isEmpty()) {
        m.kind = TMove::LostData;
        m.text = kqCntText("USGP_CNT_SCRDATALOSE");
        return m;
    }
    m.from = from;
    m.to = to;
    if (!rec->chk_MUsBeIjtd_UsId(real, m.to, m.text)) {
        m.kind = TMove::Refused;
        return m;
    }
    m.kind = TMove::Send;
    m.ids = real;
    return m;
}

QList<qint32> TKQZRCsmSideRules::destinations(qint32 origin, qint32 count)
{
    QList<qint32> out;
    for (qint32 t = 1; t <= count; ++t)
        if (t != origin)
            out << t;
    return out;
}

TKQZRCsmSideRules::TMove TKQZRCsmSideRules::evenMove(const TKQZRCsmCntClrInfo* rec,
                                                     const QList<const TKQZRCsmCntUserInfo*>& us1,
                                                     const QList<const TKQZRCsmCntUserInfo*>& us2)
{
    TMove m;
    // Sides of 7 and 4 give 3 / 2 = 1 and end at 6 and 5; a difference of 1 gives 0 and moves
    // nobody.
    const qsizetype n = qAbs(us1.size() - us2.size()) / 2;
    if (n < 1)
        return m;
    if (!rec) {
        m.kind = TMove::LostData;
        m.text = kqCntText("USGP_CNT_SCRDATALOSE");
        return m;
    }
    m.from = us1.size() > us2.size() ? 1 : 2;
    m.to = m.from == 1 ? 2 : 1;
    const QList<const TKQZRCsmCntUserInfo*>& source = m.from == 1 ? us1 : us2;
    QString refusal;
    // Refused registrants do not count towards n, so the walk goes on past them and may end with
    // fewer than n.
    for (qsizetype i = source.size() - 1; i >= 0 && m.ids.size() < n; --i) {
        const TKQZRCsmCntUserInfo* u = source.at(i);
        if (!u || u->csmctuser_id.isEmpty()) {
            m.kind = TMove::LostData;
            m.text = kqCntText("USGP_CNT_SCRDATALOSE");
            // Ids picked so far are dropped, so a broken list moves nobody instead of a part.
            m.ids.clear();
            return m;
        }
        QString why;
        if (rec->chk_MUsBeIjtd_UsId({u->csmctuser_id}, m.to, why))
            m.ids << u->csmctuser_id;
        else if (refusal.isEmpty())
            refusal = why;
    }
    if (m.ids.isEmpty()) {
        // Everyone who could go backs the larger side with money.
        m.kind = TMove::Refused;
        m.text = refusal;
        return m;
    }
    m.kind = TMove::Send;
    return m;
}
