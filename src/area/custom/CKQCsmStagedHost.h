#pragma once
// What the creation wizards of group relay, multi-round and staged contests and the
// staged contest's information dialog ask of the main window: the texts and rules,
// the user, the model's records, the requests, and the dialogs the window owns.
#include <QList>
#include <QString>
#include <QStringList>

class QImage;
class TKQGOLangDic;
class TKQGoUserInfo;
class TKQZRContestDftRuleObj;
struct TKQZRContestInfo;
struct TKQZRCsmCntClrInfo;
struct TKQZRCsmCntRgsRstnInfo;
struct TKQZRCsmCreation;

class IKQCsmWizardHost
{
public:
    virtual ~IKQCsmWizardHost() = default;
    virtual const TKQGOLangDic& wiz_Lang() const = 0;
    // A custom contest of that name exists.
    virtual bool wiz_NameTaken(const QString& name) const = 0;
    // The user's copper.
    virtual qint64 wiz_Copper() const = 0;
    // The limit editor of the limit's mark (1 grade range, 2 groups, 3 named users),
    // modal; true when it was accepted into limit.
    virtual bool wiz_EditLimit(qint32 cttype, TKQZRCsmCntRgsRstnInfo& limit) = 0;
    // Sends the creation request and shows the window's wait box.
    virtual void wiz_Create(const TKQZRCsmCreation& crt) = 0;
    // The wizard closed: the window releases it.
    virtual void wiz_Closed(qint32 dlgid) = 0;
};

class IKQCsmPlgInfoHost
{
public:
    virtual ~IKQCsmPlgInfoHost() = default;
    virtual const TKQGOLangDic& plg_Lang() const = 0;
    // The model's records of the contest; none when the model does not hold it.
    virtual const TKQZRCsmCntClrInfo* plg_Record(const QString& cntid) const = 0;
    virtual const TKQZRContestInfo* plg_Base(const QString& cntid) const = 0;
    // The user; none before a login.
    virtual const TKQGoUserInfo* plg_User() const = 0;
    // A picture of the small list icons (users, logos); a null image for none.
    virtual QImage plg_ListIcon(qint32 idx) const = 0;
    virtual bool plg_IsContestManager() const = 0;
    virtual bool plg_IsRoomManager() const = 0;
    // The user plays a game of the contest now.
    virtual bool plg_InOwnGame(const QString& cntid) const = 0;
    virtual qint64 plg_Copper() const = 0;
    // The text of a server's refusal code.
    virtual QString plg_ErrorText(qint32 code) const = 0;

    // ---- requests ----
    virtual void plg_Register(const QString& cntid) = 0;
    virtual void plg_Ready(const QString& cntid, bool ready) = 0;
    virtual void plg_Activate(const QString& cntid, bool start) = 0;
    virtual void plg_End(const QString& cntid) = 0;
    virtual void plg_PreDelete(const QString& cntid, const QString& reason) = 0;
    virtual void plg_Destroy(const QString& cntid) = 0;
    virtual void plg_RegisterUsers(const QString& cntid, const QStringList& nicknames) = 0;
    // The rooms of the games: false when none of them has a room.
    virtual bool plg_DeleteRooms(const QString& cntid, const QStringList& gmids) = 0;

    // ---- dialogs of the window ----
    virtual void plg_OfferMoney(const QString& text) = 0;
    // The read-only view of a registration limit.
    virtual void plg_ShowLimit(const TKQZRCsmCntClrInfo& rec, const TKQZRCsmCntRgsRstnInfo& limit) = 0;
    // The contest was deleted: the window tells the user.
    virtual void plg_Deleted() = 0;
    virtual void plg_Closed() = 0;
};
