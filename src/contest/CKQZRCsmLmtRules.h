#pragma once
// The rules of the registration-limit update of a running group two-side contest: the
// check of the two group ids typed for its sides, and what the confirmation does, in
// its order (lost data, bad ids, nothing changed, the same group twice, else the
// request with its operation mark).
#include <QList>
#include <QString>
#include <functional>

class TKQZRCsmLmtRules
{
public:
    TKQZRCsmLmtRules() = delete;

    struct TIds
    {
        bool ok = false;
        qint32 gpid1 = 0, gpid2 = 0;
        QString name1, name2; // the groups' names, as far as the check came
        QString errmsg;
    };
    // text1, text2: the typed ids; groupName: a group's name, empty when unknown.
    static TIds checkIds(const QString& text1, const QString& text2, const std::function<QString(qint32)>& groupName);

    struct TConfirm
    {
        enum TKind { LostData, Refused, Send } kind = Refused;
        QString text;        // the message of a refusal or of lost data
        qint32 opemark = 0;  // of the request
        QList<qint32> gpids; // of the request: side 1, side 2
    };
    // orivdst, cntid, origpid1, origpid2: as the dialog was opened; includeVd: the second
    // option (include the contest in the subsidy statistics) is chosen.
    static TConfirm confirm(qint32 orivdst, const QString& cntid, qint32 origpid1, qint32 origpid2, bool includeVd,
                            const TIds& ids);
};
