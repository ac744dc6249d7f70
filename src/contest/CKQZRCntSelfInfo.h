#pragma once
// What the current user takes part in: a status per game for the score contests, the
// double-score contests and the leagues, his score-contest participations and his
// league participations.
#include "contest/CKQZRContestInfo.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <map>

// One participation of the current user in a score contest.
struct TKQZRCntUserPtPInfo
{
    QString ctuspt_ctseqid_js;    // league the participation belongs to
    QString ctuspt_ctseqid_clrct; // the contest; the key
    qint32 ctuspt_cnttype = -1;   // kind of the contest id
    qint32 ctuspt_cntchess = 0;   // chess type of the contest id
    qint32 ctuspt_userstus = -1;  // 1, 2, 4 taking part, 3 left
    qint32 ctuspt_dout_stage = 0;
    qint32 ctuspt_cntscore = 0;
    qint32 ctuspt_cntuserseq = 0;
    qint32 ctuspt_lstgm_gpset = 0;
    QString ctuspt_gpsetshow; // letter of the last game's group set

    // Takes the ids and numbers of ctusinfo, the letter of a positive group set, and
    // derives kind and chess type.
    void update_CntUsInfo(const TKQZRCntUserPtPInfo& ctusinfo);
    void set_cttype();
};

class TKQZRCntSelfInfo
{
public:
    qint32 scrcnt_sts_go = 0, scrcnt_sts_cc = 0, scrcnt_sts_ic = 0;
    qint32 dbcnt_sts_go = 0, dbcnt_sts_cc = 0, dbcnt_sts_ic = 0;
    qint32 jscnt_sts_go = 0, jscnt_sts_cc = 0, jscnt_sts_ic = 0;
    QString self_jscntid_go, self_jscntid_cc, self_jscntid_ic;

    // Stores or updates a score-contest participation, then applies its state: a
    // personal score contest left (3) is removed, one taken part in (1, 2, 4) sets the
    // status of its chess type to 2.
    void add_ScrCntInfo(const TKQZRCntUserPtPInfo& ctusinfo);
    TKQZRCntUserPtPInfo* get_ScrCntInfo(const QString& ctseq);
    // The own part in the score contest cntid (of that kind and chess type) is a game
    // being played at stageCode: the part is stored first when there is none.
    void set_ScrCntPlaying(const QString& cntid, qint32 cnttype, qint32 chstype, qint32 stageCode);
    // Removes the first participation of that contest; a personal score contest's
    // status 2 returns to 0.
    bool del_ScrCntInfo(const QString& ctseq);
    int scrCntCount() const { return int(scrcnt_list.size()); }

    bool add_JsCntInfo(const TKQZRCntUserJSClrPtInfo& ctusinfo);
    TKQZRCntUserJSClrPtInfo* get_JsCntInfo(const QString& ctseq);
    // Replaces every league participation by copies of jsptlst; stageOf gives the
    // current stage of a stored contest (or -1 when none is stored).
    void ini_SelfJsCntInfo(const QList<TKQZRCntUserJSClrPtInfo>& jsptlst,
                           const std::function<qint32(const QString&)>& stageOf);
    void del_AllSelfJSCntInfo() { jscnt_map.clear(); }
    QList<TKQZRCntUserJSClrPtInfo*> get_AllSelfCntPtInfo();
    // Active personal-league participations of a chess type.
    QStringList get_JsPsCntSeqId(qint32 chstp) const;
    // A game result copied into the pairing of the league participation ctseqid,
    // when it is that pairing's game.
    void update_SelfVtbIf(const QString& ctseqid, const TKQZRCntUsVsTableInfo& usvtifobj);

    // The personal score-contest status of a chess type.
    qint32& scrStatus(qint32 chstp);
    // The league status of a chess type and the league the user plays in there.
    void set_SelfJsCnt(qint32 chstp, qint32 status, const QString& ctseqid);

private:
    QList<TKQZRCntUserPtPInfo> scrcnt_list;
    std::map<QString, TKQZRCntUserJSClrPtInfo> jscnt_map;
};
