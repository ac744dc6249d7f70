#pragma once
// What the information dialogs of custom contests ask of the main window: the texts,
// rules and signed-in user, the contest store's records, the requests (each through
// the contest bean), the lobby's rooms, the group list, pictures, and the registry
// that frees a closed dialog.
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class TKQGOLangDic;
class TKQGoUserInfo;
class TKQZRContestDftRuleObj;
struct TKQZRContestInfo;
struct TKQZRCsmCntClrInfo;

class IKQCsmInfoHost
{
public:
    virtual ~IKQCsmInfoHost() = default;
    virtual const TKQGOLangDic& info_Lang() const = 0;
    // The service's contest rules; none before they arrived.
    virtual const TKQZRContestDftRuleObj* info_Rules() const = 0;
    virtual const TKQGoUserInfo* info_User() const = 0;
    // The contest's full record and its list record in the contest store; none when gone.
    virtual const TKQZRCsmCntClrInfo* info_Full(const QString& cntid) const = 0;
    virtual const TKQZRContestInfo* info_Base(const QString& cntid) const = 0;

    // ---- requests ----
    virtual void info_Register(const QString& cntid, qint32 side) = 0;
    virtual void info_Inject(const QString& cntid, qint64 amount, qint32 side) = 0;
    virtual void info_PreDelete(const QString& cntid, const QString& reason) = 0;
    virtual void info_Destroy(const QString& cntid) = 0;
    virtual void info_DeleteRooms(const QString& cntid, const QList<qint32>& rooms) = 0;
    virtual void info_RegisterUsers(const QString& cntid, qint32 side, const QStringList& nicks) = 0;

    // The lobby's rooms of the games (by game id); false when it knows none.
    virtual bool info_RoomsOfGames(const QStringList& gmids, QList<qint32>& rooms) const = 0;
    // A group of the main window's group list: its name and logo; false when not listed.
    virtual bool info_Group(qint32 gpid, QString& name, qint32& logo) const = 0;
    // A picture of the small list icons (users, logos), and of a chess type.
    virtual QImage info_ListIcon(qint32 idx) const = 0;
    virtual QImage info_ChessIcon(qint32 chstype) const = 0;
    // The dialog registered under dlgid has closed: the registry frees it afterwards.
    virtual void info_Closed(qint32 dlgid) = 0;
};
