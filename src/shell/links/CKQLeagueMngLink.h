#pragma once
// The main window's part of the league managers' window: it opens the window for a
// contest manager (registered under its dialog id), serves what the window asks
// (the model, the senders, the texts), keeps whether the score contests take
// registrations, and hands the window the league replies after the contest model has
// taken them.
#include "area/CDlgZRCntMng.h"
#include "shell/links/CKQLeagueOpeLink.h"

#include <QList>

#include <functional>

class TKQGOLangDic;
class TKQGnrlContestBean;
class TKQSession;
class TKQZRCntAreaModel;
struct TZrGrpCtRgsInfo;

// What the league link needs of the main window: its texts, the registered dialogs, the
// server's error texts, the groups' names and the message box.
class IKQLeagueMngLinkHost
{
public:
    virtual ~IKQLeagueMngLinkHost() = default;
    virtual const TKQGOLangDic& lang() const = 0;
    // The registered dialog of that type id, or none; shown (made by create when there is
    // none); freed later through the window's message, never inside its own handler.
    virtual QWidget* registeredDialog(qint32 id) const = 0;
    virtual QWidget* showRegisteredDialog(qint32 id, const std::function<QWidget*()>& create) = 0;
    virtual void freeRegisteredDialogLater(qint32 id) = 0;
    virtual QString errorText(qint32 errcode) const = 0;
    // The name of group grpid, empty when unknown.
    virtual QString groupName(qint32 grpid) const = 0;
    virtual void showMessage(const QString& text) = 0;
};

class TKQLeagueMngLink : public IKQZRCntMngHost
{
public:
    TKQLeagueMngLink(TKQSession& session, IKQLeagueMngLinkHost& host, TKQZRCntAreaModel& model,
                     TKQGnrlContestBean& bean);

    // Opens the window (or brings it to the front) for a contest manager: false for
    // anyone else, who has no such window.
    bool open();
    // The open window, for a contest manager; none otherwise.
    TDlgZRCntMng* dialog() const;
    // The league window of everyone else, and the contest button: a contest manager's
    // window for a contest manager, the participants' window for anyone else.
    TKQLeagueOpeLink& participant() { return m_ope; }
    void openForUser();

    // ---- replies ----
    void reload();
    void updInfoOk();
    void updInfoError(qint32 errcode);
    void createError(qint32 errcode);
    void stageError(qint32 errcode);
    void gameActive();
    void scoreContestActive(bool open);
    void grpScrRgsList(const QList<TZrGrpCtRgsInfo>& rgslst);
    // The pairing table of a level (group: of a group league), or its refusal (errcode not 0).
    void pairList(bool group, qint32 errcode = 0);
    void pairOpe(bool group, qint32 errcode = 0);
    // An entry of the group pairing table of a level changed by itself (a game ended):
    // the open windows show the table again.
    void pairChanged(const QString& levelId, const QString& entryId);
    // A roster (results: the results) of a personal level, to whichever window is open.
    void roster(const QString& levelId, const QList<TKQZRCsmCntUserInfo>& uslst, bool results = false);

    // ---- IKQZRCntMngHost ----
    TKQZRCntAreaModel& mng_Model() override { return m_model; }
    bool mng_ScoreContestOpen() const override { return m_scoreOpen; }
    void mng_Create(bool group, qint32 chstype, const QString& note) override;
    void mng_UpdInfo(const QString& root, const QString& sub, const QString& allinfo, const QString& stginfo,
                     const QString& subinfo) override;
    void mng_Delete(const TKQZRCntMngRules::TDeleteReq& req) override;
    void mng_StageOpe(bool group, const QString& root, const QString& sub, qint32 opeid) override;
    void mng_GameActive(const QString& root, const QString& sub, bool start) override;
    void mng_ScoreContestSwitch(bool start) override;
    void mng_GrpScrRgsList() override;
    void mng_PairList(bool group, const QString& root, const QString& sub) override;
    void mng_PairOpe(bool group, const QString& root, const QString& sub, qint32 opmk, const QString& note,
                     const QStringList& ids) override;
    void mng_Roster(const QString& levelId) override;
    void mng_Results(const QString& levelId) override;
    QString mng_ErrorText(qint32 errcode) const override;
    QString mng_GroupName(qint32 grpid) const override;
    void mng_ShowMessage(const QString& text) override;
    void mng_Closed() override;

private:
    bool isContestManager() const;

    TKQSession& m_session;
    IKQLeagueMngLinkHost& m_host;
    TKQZRCntAreaModel& m_model;
    TKQGnrlContestBean& m_bean;
    bool m_scoreOpen = false;
    TKQLeagueOpeLink m_ope;
};
