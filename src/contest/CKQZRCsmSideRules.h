#pragma once
// The rules of moving registrants between the two sides of a two-side custom contest:
// the move of the registrants the organiser chose, and the evening out of the sides,
// both checked so that nobody's money ends up backing the other side.
#include "contest/CKQZRContestInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

class TKQZRCsmSideRules
{
public:
    TKQZRCsmSideRules() = delete;

    struct TMove
    {
        enum TKind { Nothing, LostData, Refused, Send } kind = Nothing;
        QString text; // the message of lost data or of a refusal
        qint32 from = 0, to = 0;
        QStringList ids; // the moved registrants, in the order sent
    };
    // Whether evening out can move anyone: the sides differ by more than one.
    static bool canEven(qsizetype side1, qsizetype side2) { return qAbs(side1 - side2) > 1; }
    // The chosen registrants (ids in the chosen list's order) go from side from to the
    // other; none chosen does nothing.
    static TMove chosenMove(const TKQZRCsmCntClrInfo* rec, qint32 from, const QStringList& ids);
    // The same between any two teams (group relays: teams 1 to 4).
    static TMove teamMove(const TKQZRCsmCntClrInfo* rec, qint32 from, qint32 to, const QStringList& ids);
    // The teams a group relay's registrants of team origin may move to, in team order.
    static QList<qint32> destinations(qint32 origin, qint32 count);
    // Half the difference moves from the larger side to the smaller, the last of the
    // larger side's list first; registrants whose money (or the organiser whose money)
    // backs the larger side are passed over and stay on it.
    static TMove evenMove(const TKQZRCsmCntClrInfo* rec, const QList<const TKQZRCsmCntUserInfo*>& us1,
                          const QList<const TKQZRCsmCntUserInfo*>& us2);
};
