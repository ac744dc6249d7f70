#pragma once
// The main window's side of the organiser's console of custom contests: it opens the
// console (registered under its dialog id), serves what the console asks (the
// contest model and senders of the contest link, the texts, the boxes and the note
// and save dialogs), and hands the console the custom-contest replies after the
// contest link has applied them to the model: acceptances of the user's own
// contests, refusals whenever the console exists.
#include "area/custom/CDlgCsmCntManage.h"
#include "contest/CKQZRCntAreaModel.h"
#include "protocol/CKQTrsReceivers.h"
#include "shell/links/CKQCsmCrtLink.h"

#include <QImage>

#include <functional>
#include <memory>

class TKQContestLink;
class TKQGnrlContestBean;
class TKQGoUserInfo;
class TKQGOLangDic;

// What the link asks of the main window.
class IKQCsmLinkHost
{
public:
    virtual ~IKQCsmLinkHost() = default;
    virtual const TKQGOLangDic& lang() const = 0;
    virtual const TKQZRContestDftRuleObj* contestRules() const = 0;
    virtual const TKQGoUserInfo* ownUser() const = 0;
    // A user's activity state in the hall now (user_act), -1 when he is not online.
    virtual qint32 userAct(const QString& usid) const = 0;
    // A picture of the small list icons (users, logos); a null image for none.
    virtual QImage listIcon(qint32 idx) const = 0;
    virtual QWidget* registeredDialog(qint32 id) const = 0;
    virtual QWidget* showRegisteredDialog(qint32 id, const std::function<QWidget*()>& create) = 0;
    // The contest link of the session (its model and senders); none before a login.
    virtual TKQContestLink* contestLink() const = 0;
    // ---- what the creation wizards need besides ----
    virtual void removeRegisteredDialog(qint32 id) = 0;
    // The main window's wait notice (hall locked) on or off.
    virtual void waitNotice(bool show) = 0;
    // The main window's message box.
    virtual void showMessage(const QString& text) = 0;
    virtual QList<TKQZRCsmLmtGrpEdit::TGroup> groupList() const = 0;
    virtual QImage chessIcon(qint32 chess) const = 0;
};

class TKQCsmLink : public TKQGnrlCustomContestReceiver,
                   public TKQGnrlCustomContestGameReceiver,
                   public IKQCsmConsoleHost
{
public:
    static constexpr qint32 ConsoleDlgId = 12;

    explicit TKQCsmLink(IKQCsmLinkHost& host);
    ~TKQCsmLink() override;

    // The creation wizards of the two-side types.
    TKQCsmCrtLink& creation() { return *m_creation; }

    // Shows the console (or brings it to the front).
    TDlgCsmCntManage* openConsole();
    // The console, when it exists.
    TDlgCsmCntManage* console() const;
    // A game or a registrant's standing of a contest changed: the console, when it shows
    // that contest of the user's, shows its games and scores again.
    void contestChanged(const QString& cntid);

    // ---- IKQCsmConsoleHost ----
    TKQZRCntAreaModel& csm_Model() override;
    const TKQZRContestDftRuleObj* csm_Rules() const override { return m_host.contestRules(); }
    const TKQGOLangDic& csm_Lang() const override { return m_host.lang(); }
    QString csm_OwnId() const override;
    qint64 csm_Copper() const override;
    bool csm_IsContestManager() const override;
    bool csm_IsOnline(const QString& usid) const override { return m_host.userAct(usid) >= 0; }
    qint32 csm_UserAct(const QString& usid) const override { return m_host.userAct(usid); }
    QImage csm_ListIcon(qint32 idx) const override { return m_host.listIcon(idx); }
    void csm_ReqFull(const QString& cntid) override;
    void csm_StageOpe(const QString& cntid, qint32 mark) override;
    void csm_AddFunds(const QString& cntid, qint64 amount, const QString& side) override;
    void csm_SetConditions(const QString& cntid, const QString& side, qint64 minimum) override;
    void csm_StageNote(const QString& cntid, const QString& note) override;
    void csm_GameTime(const QString& cntid, qint32 all, qint32 stp, qint32 snd, qint32 sct) override;
    void csm_EndContest(const QString& cntid) override;
    void csm_RandomPairing(const QString& cntid) override;
    void csm_GameOpe(const QString& cntid, qint32 mark, bool autoGame, const QString& note,
                     const QStringList& gmids) override;
    void csm_RemoveRegistrants(const QString& cntid, const QStringList& usids) override;
    void csm_MoveRegistrants(const QString& cntid, qint32 from, qint32 to, const QStringList& usids) override;
    void csm_ShowMessage(const QString& text) override;
    int csm_Ask(const QString& title, const QString& text, const QString& ok, const QString& cancel) override;
    void csm_OfferMoney(const QString& text) override;
    bool csm_RoomNote(const QString& prompt, int maxLength, QString& note, bool& autoGame) override;
    int csm_PairingEditor(const TKQZRContestInfo& base, const TKQZRCsmCntClrInfo& rec, bool editable) override;
    QString csm_SaveFileName(const QString& proposed, bool spreadsheet) override;

    // ---- the custom-contest replies ----
#define KQ_CSM_REPLY(name, params, args) void name params override;
    KQ_GNRL_CUSTOMCONTEST_LIST(KQ_CSM_REPLY)
    KQ_GNRL_CUSTOMCONTESTGAME_LIST(KQ_CSM_REPLY)
#undef KQ_CSM_REPLY

private:
    // The console, when the contest is the user's own.
    TDlgCsmCntManage* ownConsole(const QString& cntid) const;
    // The console's row of the contest as the model has it.
    void showRow(TDlgCsmCntManage& console, const QString& cntid);

    // The session's contest bean; none before a login.
    TKQGnrlContestBean* bean() const;

    IKQCsmLinkHost& m_host;
    TKQZRCntAreaModel m_noModel; // the model before any login
    std::unique_ptr<TKQCsmCrtLink> m_creation;
};
