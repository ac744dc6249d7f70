#pragma once
// The main window's side of the custom contests' information dialogs: it opens the
// dialog of a contest's type (one per type, registered under the type's dialog id;
// opening another contest of the type refills it), serves what the dialogs ask (the
// contest store, the senders of the contest link, the lobby's rooms, the group list,
// pictures), and hands each custom-contest reply, after the contest link has applied
// it to the model, to the dialog that shows that contest.
#include "area/custom/CKQCsmInfoGrpHost.h"
#include "area/custom/CKQCsmInfoHost.h"
#include "protocol/CKQTrsReceivers.h"

#include <functional>
#include <memory>

class QWidget;
class TDlgCsmCtIfInterface;
class TKQContestLink;
class TKQGnrlContestBean;
class TKQUsHdRgs;

// What the link asks of the main window.
class IKQCsmInfoLinkHost
{
public:
    virtual ~IKQCsmInfoLinkHost() = default;
    virtual const TKQGOLangDic& lang() const = 0;
    virtual const TKQZRContestDftRuleObj* contestRules() const = 0;
    virtual const TKQGoUserInfo* ownUser() const = 0;
    virtual QWidget* registeredDialog(qint32 id) const = 0;
    // Shows the dialog of id (made by create when there is none) or brings it to the front.
    virtual QWidget* showRegisteredDialog(qint32 id, const std::function<QWidget*()>& create) = 0;
    // Removes the dialog of id from the registry, which frees it after its close.
    virtual void freeRegisteredDialog(qint32 id) = 0;
    // The contest link of the session (its model and senders); none before a login.
    virtual TKQContestLink* contestLink() const = 0;
    virtual bool roomsOfGames(const QStringList& gmids, QList<qint32>& rooms) const = 0;
    virtual bool group(qint32 gpid, QString& name, qint32& logo) const = 0;
    virtual QImage listIcon(qint32 idx) const = 0;
    virtual QImage chessIcon(qint32 chstype) const = 0;
    // The main window's message box.
    virtual void showMessage(const QString& text) = 0;
    // The machine identifier's checks of the program's run (shared with the login's).
    virtual TKQUsHdRgs& machineId() = 0;
};

class TKQCsmInfoLink : public TKQGnrlCustomContestReceiver,
                       public TKQGnrlCustomContestGameReceiver,
                       public IKQCsmInfoHost,
                       public IKQCsmInfoGrpHost
{
public:
    explicit TKQCsmInfoLink(IKQCsmInfoLinkHost& host);
    ~TKQCsmInfoLink() override;

    // Opens the information dialog of the contest whose full record the store holds.
    void show(const QString& cntid);
    // The registered dialog of a contest type; the one that shows cntid.
    TDlgCsmCtIfInterface* dialogOfType(qint32 cnttype) const;
    TDlgCsmCtIfInterface* dialogShowing(const QString& cntid) const;

    // ---- IKQCsmInfoHost ----
    const TKQGOLangDic& info_Lang() const override { return m_host.lang(); }
    const TKQZRContestDftRuleObj* info_Rules() const override { return m_host.contestRules(); }
    const TKQGoUserInfo* info_User() const override { return m_host.ownUser(); }
    const TKQZRCsmCntClrInfo* info_Full(const QString& cntid) const override;
    const TKQZRContestInfo* info_Base(const QString& cntid) const override;
    void info_Register(const QString& cntid, qint32 side) override;
    void info_Inject(const QString& cntid, qint64 amount, qint32 side) override;
    void info_PreDelete(const QString& cntid, const QString& reason) override;
    void info_Destroy(const QString& cntid) override;
    void info_DeleteRooms(const QString& cntid, const QList<qint32>& rooms) override;
    void info_RegisterUsers(const QString& cntid, qint32 side, const QStringList& nicks) override;
    bool info_RoomsOfGames(const QStringList& gmids, QList<qint32>& rooms) const override
    {
        return m_host.roomsOfGames(gmids, rooms);
    }
    bool info_Group(qint32 gpid, QString& name, qint32& logo) const override { return m_host.group(gpid, name, logo); }
    QImage info_ListIcon(qint32 idx) const override { return m_host.listIcon(idx); }
    QImage info_ChessIcon(qint32 chstype) const override { return m_host.chessIcon(chstype); }
    void info_Closed(qint32 dlgid) override { m_host.freeRegisteredDialog(dlgid); }

    // ---- IKQCsmInfoGrpHost (CKQCsmInfoGrpLink.cpp) ----
    void info_EndNormally(const QString& cntid) override;
    void info_Validate(const QString& cntid, qint32 mark, const QList<qint32>& gpids) override;
    void info_InjectChampion(const QString& cntid, qint64 amount, const QString& champion) override;
    QString info_GroupName(qint32 gpid) const override;
    QString info_GamingRooms(const QString& cntid) const override;
    int info_MachineId(QString& message) override;
    bool info_StartIdProgram(QWidget* owner) override;
    void info_RefuseIdProgram() override;

    // ---- the custom-contest replies ----
#define KQ_CSMINFO_REPLY(name, params, args) void name params override;
    KQ_GNRL_CUSTOMCONTEST_LIST(KQ_CSMINFO_REPLY)
    KQ_GNRL_CUSTOMCONTESTGAME_LIST(KQ_CSMINFO_REPLY)
#undef KQ_CSMINFO_REPLY

private:
    TKQGnrlContestBean* bean() const;
    bool isManager() const;
    // The dialog showing cntid, for a contest manager only.
    TDlgCsmCtIfInterface* managerDialog(const QString& cntid) const;
    TKQUsHdRgs& hdRgs()
    {
        return m_host.machineId();
    }
    IKQCsmInfoLinkHost& m_host;
};
