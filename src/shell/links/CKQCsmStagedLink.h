#pragma once
// The main window's side of the creation wizards of group relay, multi-round and
// staged contests and of the staged contest's information dialog: it opens them
// (registered under their dialog ids), serves what they ask through the contest link's
// model and bean, and hands the information dialog the custom-contest replies for the
// contest it shows. It stands in the contest link's custom-contest sink: every reply
// goes on to the next sink (the organiser's console) first.
#include "area/custom/CKQCsmStagedHost.h"
#include "contest/CKQZRCsmLmtEditors.h"
#include "protocol/CKQTrsReceivers.h"

#include <QImage>
#include <functional>

class QWidget;
class TDlgCsmCtIFPlg;
class TKQContestLink;
class TKQGoUserInfo;
class TKQGnrlContestBean;

// What the link asks of the main window.
class IKQCsmStagedLinkHost
{
public:
    virtual ~IKQCsmStagedLinkHost() = default;
    virtual const TKQGOLangDic& lang() const = 0;
    // The service's contest rules; none before they arrived.
    virtual const TKQZRContestDftRuleObj* contestRules() const = 0;
    virtual const TKQGoUserInfo* ownUser() const = 0;
    // The contest link of the session; none before a login.
    virtual TKQContestLink* contestLink() const = 0;
    virtual QWidget* registeredDialog(qint32 id) const = 0;
    virtual QWidget* showRegisteredDialog(qint32 id, const std::function<QWidget*()>& create) = 0;
    // Frees a registered dialog (later, not inside its handlers).
    virtual void releaseDialog(qint32 id) = 0;
    // The window's wait box for a request, shown or closed.
    virtual void showWait(bool show) = 0;
    virtual void showMessage(const QString& text) = 0;
    virtual QString errorText(qint32 code) const = 0;
    // The rooms of the games (by game id) the hall lists.
    virtual QList<qint32> roomsOfGames(const QStringList& gmids) const = 0;
    // Every group of the service's group list (for the group limit's editor).
    virtual QList<TKQZRCsmLmtGrpEdit::TGroup> groupList() const = 0;
    // A listed group's name and logo; false when not listed.
    virtual bool group(qint32 gpid, QString& name, qint32& logo) const = 0;
    // A picture of the small list icons (users, logos).
    virtual QImage listIcon(qint32 idx) const = 0;
};

class TKQCsmStagedLink : public TKQGnrlCustomContestReceiver,
                         public TKQGnrlCustomContestGameReceiver,
                         public IKQCsmWizardHost,
                         public IKQCsmPlgInfoHost
{
public:
    explicit TKQCsmStagedLink(IKQCsmStagedLinkHost& host);

    // The sink every reply goes to first.
    void setNext(TKQGnrlCustomContestReceiver* contest, TKQGnrlCustomContestGameReceiver* games)
    {
        m_next = contest;
        m_nextGames = games;
    }

    // The creation wizard of contest type 14, 15 or 16 (shown or brought to the front);
    // none for another type or before the rules arrived (the user is told).
    QWidget* openWizard(qint32 cttype);
    // The information dialog of a staged contest the model holds; false for another
    // type or a contest the model does not hold.
    bool showInfo(const QString& cntid);
    TDlgCsmCtIFPlg* infoDialog() const;

    // ---- IKQCsmWizardHost ----
    const TKQGOLangDic& wiz_Lang() const override;
    bool wiz_NameTaken(const QString& name) const override;
    qint64 wiz_Copper() const override;
    bool wiz_EditLimit(qint32 cttype, TKQZRCsmCntRgsRstnInfo& limit) override;
    void wiz_Create(const TKQZRCsmCreation& crt) override;
    void wiz_Closed(qint32 dlgid) override;

    // ---- IKQCsmPlgInfoHost ----
    const TKQGOLangDic& plg_Lang() const override;
    const TKQZRCsmCntClrInfo* plg_Record(const QString& cntid) const override;
    const TKQZRContestInfo* plg_Base(const QString& cntid) const override;
    const TKQGoUserInfo* plg_User() const override;
    QImage plg_ListIcon(qint32 idx) const override;
    bool plg_IsContestManager() const override;
    bool plg_IsRoomManager() const override;
    bool plg_InOwnGame(const QString& cntid) const override;
    qint64 plg_Copper() const override;
    QString plg_ErrorText(qint32 code) const override;
    void plg_Register(const QString& cntid) override;
    void plg_Ready(const QString& cntid, bool ready) override;
    void plg_Activate(const QString& cntid, bool start) override;
    void plg_End(const QString& cntid) override;
    void plg_PreDelete(const QString& cntid, const QString& reason) override;
    void plg_Destroy(const QString& cntid) override;
    void plg_RegisterUsers(const QString& cntid, const QStringList& nicknames) override;
    bool plg_DeleteRooms(const QString& cntid, const QStringList& gmids) override;
    void plg_OfferMoney(const QString& text) override;
    void plg_ShowLimit(const TKQZRCsmCntClrInfo& rec, const TKQZRCsmCntRgsRstnInfo& limit) override;
    void plg_Deleted() override;
    void plg_Closed() override;

    // ---- the custom-contest replies ----
#define KQ_STAGED_REPLY(name, params, args) void name params override;
    KQ_GNRL_CUSTOMCONTEST_LIST(KQ_STAGED_REPLY)
    KQ_GNRL_CUSTOMCONTESTGAME_LIST(KQ_STAGED_REPLY)
#undef KQ_STAGED_REPLY

private:
    // The information dialog when it shows contest cntid.
    TDlgCsmCtIFPlg* shown(const QString& cntid) const;
    // The shown contest left the model: the dialog is told.
    void checkGone();
    TKQGnrlContestBean* bean() const;

    IKQCsmStagedLinkHost& m_host;
    TKQGnrlCustomContestReceiver* m_next = nullptr;
    TKQGnrlCustomContestGameReceiver* m_nextGames = nullptr;
    bool m_createWait = false; // the window's wait box is up for a creation
};
