#pragma once
// What the creation wizards of custom contests ask of the main window: the texts and
// rules, the user's copper and the contests the client knows, the groups the group
// editor offers, the request, and the end of a wizard.
#include "beans/CKQGnrlContestBean.h"
#include "contest/CKQZRCsmLmtEditors.h"

#include <QImage>
#include <QList>

class TKQGOLangDic;
class TKQZRContestDftRuleObj;

class IKQCsmCrtHost
{
public:
    virtual ~IKQCsmCrtHost() = default;
    virtual const TKQGOLangDic& crt_Lang() const = 0;
    // The service's contest rules, or their defaults before they arrived.
    virtual const TKQZRContestDftRuleObj& crt_Rules() const = 0;
    virtual qint64 crt_Copper() const = 0;
    // A custom contest of that name is known to the client.
    virtual bool crt_NameKnown(const QString& name) const = 0;
    // Every group of the service's group list.
    virtual QList<TKQZRCsmLmtGrpEdit::TGroup> crt_Groups() const = 0;
    // The menu icon of a chess type (0 Go, 1 Chinese chess, 2 chess).
    virtual QImage crt_ChessIcon(qint32 chess) const = 0;
    // Sends the creation request; the main window shows its wait notice.
    virtual void crt_Send(const TKQGnrlContestBean::TCreation& request) = 0;
    // The wizard of a type closed: the main window lets it go.
    virtual void crt_Closed(qint32 type) = 0;
};
