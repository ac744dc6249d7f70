#pragma once
// The contest store: every contest, user-contest summary and full record, group
// score pairing and contest game the client knows, each in a map by its id. Adding
// stores a copy or updates the stored record of the same id; the caller keeps its
// own record. The records handed out stay the store's; lists hand out pointers in
// the order of the ids.
#include "contest/CKQZRContestInfo.h"

#include <QList>
#include <QString>
#include <map>
#include <memory>

class TKQZRCntListMng
{
public:
    // The current user's id and nickname, for the "own" tests.
    struct TSelf
    {
        QString id;
        QString nick;
    };

    TKQZRCntListMng() = default;
    TKQZRCntListMng(const TKQZRCntListMng&) = delete;
    TKQZRCntListMng& operator=(const TKQZRCntListMng&) = delete;

    // Frees every record (in the order of their declaration below).
    void clear();

    // ---- adding (each returns the stored record) ----
    TKQZRContestInfo* add_OneContestInfo(const TKQZRContestInfo& cntinfo);
    TKQZRContestInfo* add_CsmContestInfo(const TKQZRContestInfo& csmctobj);
    void add_CsmContestInfoList(const QList<TKQZRContestInfo>& csmctlist);
    TKQZRCsmCntClrInfo* add_OneCsmCntClrInfo(const TKQZRCsmCntClrInfo& csmctif);
    TKQZRGameInfo* add_OneGmInfo(const TKQZRGameInfo& gminfo);
    // A stored pairing takes gpobj's values and its game list is emptied.
    TKQZRCntGroupPtInfo* add_OneGrpPtpInfo(const TKQZRCntGroupPtInfo& gpobj);
    void add_ListGminfo(const QList<TKQZRGameInfo>& gmlist);
    // Games of a contest other than a score contest take its info as their description.
    void add_ListGminfo(const TKQZRContestInfo* cntinfo, const QList<TKQZRGameInfo>& gmlist);
    // Makes game (stored) one of the games of the stored pairing gp.
    void link_GrpPtpGame(TKQZRCntGroupPtInfo& gp, const TKQZRGameInfo* game);

    // ---- removing ----
    // The contest with its group pairings and its games; false when not stored.
    bool del_OneContestInfo(const QString& cntid);
    // The summary, its full record and its games; false when no summary is stored.
    bool del_OneCsmContBaseInfo(const QString& cntid);
    bool del_OneCsmContClrInfo(const QString& cntid);
    // The game (also out of the pairings that list it); false when not stored.
    bool del_OneGmInfo(const QString& gmid);

    // ---- looking up (none when missing) ----
    TKQZRContestInfo* get_ContestInfo(const QString& cntid) const;
    TKQZRContestInfo* get_CsmContestInfo(const QString& cntid) const;
    TKQZRCsmCntClrInfo* get_CsmCntClrInfo(const QString& cntid) const;
    TKQZRGameInfo* get_GameInfo(const QString& gmid) const;
    TKQZRCntGroupPtInfo* get_GrpPtpInfo(const QString& gpvtid) const;
    TKQZRContestInfo* get_CsmCtBsInfo_ByName(const QString& cntname) const;

    // ---- lists ----
    QList<TKQZRContestInfo*> get_AllCntInfo() const;
    QList<TKQZRContestInfo*> get_AllJSInfo() const;
    QList<TKQZRContestInfo*> get_AllJSInfo_ByTp(qint32 ctp) const;
    QList<TKQZRContestInfo*> get_AllJSSubInfo(const QString& jsseqid, bool isall) const;
    QList<TKQZRContestInfo*> get_AllCsmCntBSCInfo() const;
    QList<TKQZRContestInfo*> get_AllCsmCntBSCInfo_SelfOwn(const TSelf& self) const;
    QList<TKQZRContestInfo*> get_AllSelfActvCnt_Plg() const;
    QList<TKQZRContestInfo*> get_AllSelfActvCnt_Plg_Rgs() const;
    QList<TKQZRCsmCntClrInfo*> get_AllCsmClrInfo_BTp(qint32 cttype) const;
    // The games of a contest stored as a summary or, failing that, as a contest.
    QList<TKQZRGameInfo*> get_CntGameList(const QString& cntid) const;
    // Every stored game.
    QList<TKQZRGameInfo*> get_AllGameInfo() const;

    // ---- counts and tests ----
    qint32 get_AllSelfOwnCsmCnt_Cnt(const TSelf& self, bool isnotov) const;
    // Whether the user may create one more custom contest of any type: fewer than
    // maxct of his own are not over. Otherwise false, with the text that says so.
    bool is_SelfCanCrtMoreCt(const TSelf& self, qint32 maxct, QString& errmsg) const;
    bool get_SelfInCtGaming(const QString& cntid, const QString& selfid) const;
    bool Is_CntExistInGmingRm(const QString& cntid) const;
    bool Is_CntExistInRdyOrGmingRm(const QString& cntid) const;
    // The same; rmidstr receives the room numbers joined by "，".
    bool Is_CntExistInGmingRm(const QString& cntid, QString& rmidstr) const;
    bool Is_CntExistInRdyOrGmingRm(const QString& cntid, QString& rmidstr) const;

    // ---- score contests ----
    // The games of a stored personal score contest by round (1, 2, any other).
    void get_ScrCntGameList(const QString& cntid, QList<TKQZRGameInfo*>& gmlst_1, QList<TKQZRGameInfo*>& gmlst_2,
                            QList<TKQZRGameInfo*>& gmlst_3) const;
    // The pairings of a stored group score contest by stage 1 and 2.
    void get_GrpScrCntGpList(const QString& cntid, QList<TKQZRCntGroupPtInfo*>& gmlst_1,
                             QList<TKQZRCntGroupPtInfo*>& gmlst_2) const;

    int contestCount() const { return int(Cont_ListMap.size()); }
    int gameCount() const { return int(Game_ListMap.size()); }
    int groupPairingCount() const { return int(GrpPt_ListMap.size()); }

private:
    static bool isOwn(const TKQZRContestInfo& c, const TSelf& self);
    bool roomsOf(const QString& cntid, bool waitingToo, QString* rmidstr) const;
    // Frees the games of contest cntid.
    void delGamesOf(const QString& cntid);

    // Declared so that they are freed in the order pairings, games, contests,
    // summaries, full records.
    std::map<QString, std::unique_ptr<TKQZRCsmCntClrInfo>> CsmClr_ListMap;
    std::map<QString, std::unique_ptr<TKQZRContestInfo>> CsmCont_ListMap;
    std::map<QString, std::unique_ptr<TKQZRContestInfo>> Cont_ListMap;
    std::map<QString, std::unique_ptr<TKQZRGameInfo>> Game_ListMap;
    std::map<QString, std::unique_ptr<TKQZRCntGroupPtInfo>> GrpPt_ListMap;
};
