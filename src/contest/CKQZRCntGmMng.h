#pragma once
// The contest game manager: the one holder of the client's contests, games and
// custom contests (through its store), of the registrant and standings lists of the
// leagues, and the rules of the lists that show them: which games are shown, the
// texts of a row, the order of the custom-contest lists, their column widths on a
// resize, and the contest descriptions. Windows show the rows; the records stay here.
#include "contest/CKQZRCntListMng.h"
#include "contest/CKQZRContestOBJ.h"

#include <QList>
#include <QStringList>
#include <map>

class TKQZRCntGmMng
{
public:
    using TSelf = TKQZRCntListMng::TSelf;

    TKQZRCntListMng cntlistmng;

    // ---- games ----
    void add_LstGmInfo(const QList<TKQZRGameInfo>& gmlist);
    TKQZRGameInfo* add_OneGmInfo(const TKQZRGameInfo& gminfo);
    // The contest, then its own games (games of other contests are skipped).
    void add_NewContestGame(const TKQZRContestInfo& cntinfo, const QList<TKQZRGameInfo>& newgmlst);
    // A double-score contest and its game, when the game is the contest's.
    void add_NewDBScrCnt(const TKQZRContestInfo& dbcntif, const TKQZRGameInfo& dbgminfo);
    // A group score contest with its pairings of stage 1 and stage 2 and their games.
    void add_ListGrpGminfo(const TKQZRContestInfo& cntinfo, const QList<TKQZRCntGroupPtInfo>& gmlst_1,
                           const QList<TKQZRCntGroupPtInfo>& gmlst_2);
    // A game's status change: a finished game of a running personal league stage 3
    // or 4 is removed; otherwise the game takes the values, and (unless gmsts is -1) a
    // custom contest's pairing entry of the game takes the result.
    void upd_OneGmInfo(const QString& gmseqid, qint32 gmsts, qint32 winner, const QString& winscr);
    bool del_OneGmInfo(const QString& gmid);
    bool del_LstGmInfo(const QString& cntid, const QStringList& gmlst);

    // ---- contests and leagues ----
    // A league and its sub-contests (those whose parent is the league).
    void add_NewJSContest(const TKQZRContestInfo& cntinfo, const QList<TKQZRContestInfo>& ctslist);
    // One sub-contest: keeps the stored record's parent id; drops the registrant and
    // group standings lists of that contest.
    TKQZRContestInfo* add_NewJSContest(const TKQZRContestInfo& subcntinfo);
    bool del_OneContestInfo(const QString& cntid);
    // A contest of the service, else a custom contest's summary; none when neither.
    TKQZRContestInfo* get_ContestInfo(const QString& cntid) const;
    bool is_EqNameCsmCt(const QString& cntname) const { return cntlistmng.get_CsmCtBsInfo_ByName(cntname); }
    // The league sub-contest of a chess type (0, 1, 2) the user may register for now.
    TKQZRContestInfo* get_SelfCanAppJsInfo(qint32 chstp, const TKQGoUserInfo* user) const;

    // ---- custom contests ----
    TKQZRContestInfo* add_NewCsmCtBaseInfo(const TKQZRContestInfo& csmctbsif);
    void add_NewCsmCtBaseInfo_List(const QList<TKQZRContestInfo>& csmctbslist);
    bool del_OneCsmContBaseInfo(const QString& cntid);

    // ---- per-contest lists (copies; an empty list changes nothing) ----
    void add_CntUsListInfo(const QString& cntid, const QList<TKQZRCsmCntUserInfo>& uslst);
    void add_CntJSPSRstListInfo(const QString& cntid, const QList<TKQZRCsmCntUserInfo>& uslst);
    void add_CntJSGRPRstListInfo(const QString& cntid, const QList<TKQZRCntUntJSGrpInfo>& grplst);
    const QList<TKQZRCsmCntUserInfo>* get_CntUsListInfo(const QString& cntid) const;
    const QList<TKQZRCsmCntUserInfo>* get_CntJSPSRstListInfo(const QString& cntid) const;
    const QList<TKQZRCntUntJSGrpInfo>* get_CntJSGRPRstListInfo(const QString& cntid) const;
    void del_OneCntUsList(const QString& cntid) { CntUsList_Map.erase(cntid); }
    void del_OneCntJSGRPRstList(const QString& cntid) { CntJsGRPRstList_Map.erase(cntid); }

    // ---- list rules ----
    // Whether a game is shown in the game lists (double-score games are not).
    static bool isShownGame(const TKQZRGameInfo& g) { return g.zrgm_cnttype != KQ_CNTKIND_DBSCR; }
    // The texts of a game's row: the all-games list (with the chess-type column) or a
    // per-game list.
    static QStringList gameRowTexts(const TKQZRGameInfo& g, bool allGames);
    // The texts of a custom contest's row.
    static QStringList csmRowTexts(const TKQZRContestInfo& c);
    // The custom lists' order: true when a goes before b.
    static bool csmLessThan(const TKQZRContestInfo& a, const TKQZRContestInfo& b, const TSelf& self);
    // New widths of columns 5 and 7 of a custom list of the given width; wide: the list
    // was at least 900 pixels wide when made. Unchanged when nothing is free.
    static void csmResize(bool wide, int width, int& w5, int& w7);
    // The lines describing a stored contest (personal and group score contests, league
    // sub-contests) for the information memos; empty for another kind or none.
    QStringList get_CntInfoStrLst(const QString& cntid) const;
    // " 【 nick1 】    VS    【 nick2 】    " + the result.
    static QString get_CntGmShowInfo_ToMemo(const TKQZRGameInfo& g);

private:
    std::map<QString, QList<TKQZRCsmCntUserInfo>> CntUsList_Map;
    std::map<QString, QList<TKQZRCsmCntUserInfo>> CntJsPSRstList_Map;
    std::map<QString, QList<TKQZRCntUntJSGrpInfo>> CntJsGRPRstList_Map;
};
