#pragma once
// The main window's part of the league window of users who are no contest managers:
// it opens the window (registered under its dialog id), serves what the window asks
// (the model, the own user, the senders, the texts) and hands the window the league
// replies after the contest model has taken them.
#include "area/CDlgZRCntOpe.h"

class TKQGnrlContestBean;
class TKQSession;
class TKQZRCntAreaModel;
class IKQLeagueMngLinkHost;

class TKQLeagueOpeLink : public IKQZRCntOpeHost
{
public:
    TKQLeagueOpeLink(TKQSession& session, IKQLeagueMngLinkHost& host, TKQZRCntAreaModel& model,
                     TKQGnrlContestBean& bean);

    // Opens the window (or brings it to the front) and rebuilds it on a new showing.
    void toShowDlg_ZrCntOpe();
    // The open window, for a user who is no contest manager; none otherwise.
    TDlgZRCntOpe* dialog() const;

    // ---- replies ----
    void reload();
    void ownChanged();
    void search(const QString& usid, const QString& usnick, const QList<TKQZRCntUserJSClrPtInfo>& lst);
    void searchError(qint32 errcode);
    // The players' pairings of a group pairing were shown (errcode 0) or refused.
    void groupPairGamesDone(qint32 errcode);
    // The group pairing table of a level changed: the open window shows it again.
    void groupPairChanged(const QString& levelId, const QString& entryId);
    void roster(const QString& levelId, const QList<TKQZRCsmCntUserInfo>& uslst, bool results);

    // ---- IKQZRCntOpeHost ----
    TKQZRCntAreaModel& ope_Model() override { return m_model; }
    QString ope_OwnId() const override;
    QString ope_OwnNick() const override;
    bool ope_IsManager() const override;
    void ope_Search(bool byId, const QString& text) override;
    void ope_RefreshOwn(const QString& levelId) override;
    void ope_GroupPairGames(const QString& levelId, const QString& pairId) override;
    void ope_Roster(const QString& levelId) override;
    void ope_Results(const QString& levelId) override;
    QString ope_ErrorText(qint32 errcode) const override;
    void ope_ShowMessage(const QString& text) override;
    void ope_Closed() override;

private:
    TKQSession& m_session;
    IKQLeagueMngLinkHost& m_host;
    TKQZRCntAreaModel& m_model;
    TKQGnrlContestBean& m_bean;
};
