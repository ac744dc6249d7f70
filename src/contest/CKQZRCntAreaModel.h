#pragma once
// The model of the contest area: the contest game manager, the user's own
// participations and the registration counts, with one operation for each server
// message that changes them. The area window (and, until it exists, the main window's
// contest link) applies every contest message here first; what the screen shows is
// the window's part. Records given are the caller's; the model keeps copies.
#include "contest/CKQZRCntGmMng.h"
#include "contest/CKQZRCntSelfInfo.h"
#include "contest/CKQZrCtRgsStsOBJ.h"

#include <functional>

class TKQGoUserInfo;

class TKQZRCntAreaModel
{
public:
    TKQZRCntAreaModel() : RgsSts(true) {}

    TKQZRCntGmMng ZRCnt_Mng;
    TKQZRCntSelfInfo ZRCnt_SelfPtPMng;
    TZrCtRgsStsInfoMngCtrl RgsSts;
    // The current user, when logged in (the main window's record, asked at each use).
    std::function<const TKQGoUserInfo*()> userOf;

    // A new login: the contests, games, counts and own participation of the session
    // before are forgotten.
    void clear()
    {
        ZRCnt_Mng.cntlistmng.clear();
        ZRCnt_SelfPtPMng = TKQZRCntSelfInfo();
        RgsSts.clear();
    }

    // ---- the state after login ----
    void zrcnt_Rec_IniAllCntAndSelfInfo(const QList<TKQZRCntData_PSScrCnt>& psscrctlst,
                                        const QList<TKQZRCntData_GRPScrCnt>& grpscrctlst,
                                        const QList<TKQZRCntData_PSJSCnt>& psjsctlst,
                                        const QList<TKQZRCntData_GrpJSCnt>& grpjsctlst,
                                        const QList<TKQZRGameInfo>& psjsgmlst, const QList<TKQZRGameInfo>& grpjsgmlst,
                                        const QList<TKQZRCntUserJSClrPtInfo>& selfpsjsctptlst,
                                        const QList<TKQZRContestInfo>& csmctlst, const QList<TKQZRGameInfo>& csmgmlst);

    // ---- score and double-score contests ----
    void zrcnt_Rec_PsScrCntInfo(const QString& cntid, qint32 nowrd, const QList<TKQZRGameInfo>& gmlst_1,
                                const QList<TKQZRGameInfo>& gmlst_2, const QList<TKQZRGameInfo>& gmlst_3);
    void zrcnt_Rec_GrpScrCntInfo(const QString& cntid, qint32 nowrd, bool ctisactive,
                                 const QList<TKQZRCntGroupPtInfo>& gmlst_1, const QList<TKQZRCntGroupPtInfo>& gmlst_2);
    void rec_NewScrCnt(const TKQZRContestInfo& dbcntif, const TKQZRGameInfo& dbgminfo);
    void rec_ScrCntDel(const QString& cntid) { ZRCnt_Mng.del_OneContestInfo(cntid); }
    // A game's status; a custom contest's pairing entry of the game follows, and the
    // contest's own pairing entry with the user's. A finished own league game of a
    // stage 3 or 4 lets the user declare ready again (league state 4).
    struct TGmStsOutcome
    {
        qint32 rmid = 0;       // the game's room, 0 when the game is unknown
        qint32 leagueChs = -1; // the chess type whose league state became 4, or -1
    };
    TGmStsOutcome dRec_CngGmStsChange(const QString& cntid, const QString& gmseqid, qint32 gmsts, qint32 winner,
                                      const QString& winscr);
    // The user's contest score of a chess type (0, 1, 2): false for any other type,
    // which changes no score.
    static bool zrcnt_Rec_SelfCtScrChg(TKQGoUserInfo& own, qint32 chstype, qint32 nowscr);
    void rec_RgsStcInfo(const QList<TZrCtRgsStsInfo>& rgslst) { RgsSts.add_RgsInfo(rgslst); }
    void rec_RgsStcInfo(const TZrCtRgsStsInfo& rgsif) { RgsSts.add_RgsInfo_One(rgsif); }

    // ---- leagues ----
    void zrcnt_Rec_JSCntInfo(const TKQZRContestInfo& cntinfo, const QList<TKQZRContestInfo>& ctslist);
    void zrcnt_Rec_UpJSCntInfo(const TKQZRContestInfo& subcntinfo) { ZRCnt_Mng.add_NewJSContest(subcntinfo); }
    // A league sub-contest (all of them, or the league) deleted.
    void zrcnt_Rec_JSCnt_Del(const QString& rootseqid, const QString& subseqid, bool allsubdel, bool jsdel);
    void rec_JSCnt_UpdInfo(const QString& rootid, const QString& subid, const QString& allinfo, const QString& stginfo,
                           const QString& subinfo);
    void zrcnt_Rec_USVtIfLst(const QString& subseqid, const QList<TKQZRCntUsVsTableInfo>& usvtlst);
    void zrcnt_Rec_USVtIfOpe(const QString& subseqid, qint32 opmk, const QString& vtnote, const QStringList& vtidlst);
    void zrcnt_Rec_GRPVtIfLst(const QString& subseqid, const QList<TKQZRCntGrpVsTableInfo>& grpvtlst);
    void zrcnt_Rec_GRPVtIfOpe(const QString& subseqid, qint32 opmk, const QString& vtnote, const QStringList& vtidlst);
    // A game of the group pairing vtbseqid of a group league ended: the entry is over
    // (status 5) with the winner and the score; nothing when the contest or the entry
    // is unknown.
    void zrcnt_Rec_GrpJsCnt_VtbIfChg(const QString& cntseqid, const QString& vtbseqid, qint32 winner,
                                     const QString& winscr);
    void zrcnt_Rec_GRPVtRstIf(const QString& cntid, const QString& gpvtseqid, qint32 vtstus, qint32 vtwinner,
                              const QString& winscr);
    void zrcnt_Rec_JSGame_PS(const QList<TKQZRGameInfo>& gmlst);
    void zrcnt_Rec_JSGameDelLst_PS(const QString& cntseqid, const QStringList& gmidlst);
    // True when the participation was taken (the league state is then 4).
    bool zrcnt_Rec_PSJSAppOK(const QString& rootid, const QString& ctseqid);
    void zrcnt_Rec_SelfPtJsIf_Upd(const QString& usid, const QString& usnick, const TKQZRCntUserJSClrPtInfo& cif);

    // ---- custom contests ----
    TKQZRContestInfo* rec_NewCsmCtBaseInfo(const TKQZRContestInfo& cmcobj);
    TKQZRCsmCntClrInfo* rec_OneCsmCntClrInfo(const TKQZRCsmCntClrInfo& cmclrobj);
    void dNtRec_CmC_FSOpeOk(const QString& cntid, qint32 opemark, qint32 ctnowstg, qint32 ctnowtrn, bool stgisactv,
                            const QString& gpgsetord);
    void dNtRec_CmC_AppJnCtOk(const QString& cntid, const QString& usid, const QString& usnick, qint32 rgsset,
                              qint32 ctyid, qint32 grpid);
    void dNtRec_CmC_RgsUsUpd(const QString& cntid, const QStringList& mvuslst);
    void dNtRec_CmC_RgsUsMove(const QString& cntid, qint32 newset, const QStringList& mvuslst);
    // Money put in: the organiser's (by id) goes to his fund; amounts may carry ",".
    void dNtRec_CmC_AddIvtOk(const QString& cntid, const QString& ivtusid, const QString& ivtusnick,
                             const QString& ivtcount, const QString& assigwin);
    void dNtRec_CmC_UpdIvtOk(const QString& cntid, const QString& assigwin, qint32 minvtct);
    void dNtRec_CmC_CsVtbLstOk(const QString& cntid, qint32 opmark, const QList<TKQZRCntUsVsTableInfo>& newvtblst,
                               const QList<TDbListStrPkg>& usgmvtlst);
    void dNtRec_CmC_CsToNextRnd(const QString& cntid, const QList<TKQZRCntUsVsTableInfo>& newvtblst);
    void dNtRec_CmC_VtbOpe(const QString& cntid, qint32 opmark, const QStringList& gmidlst);
    void dNtRec_CmC_StgIfUpd(const QString& cntid, const QString& newstgif);
    void dNtRec_CmC_GmTmUpdOk(const QString& cntid, qint32 alltm, qint32 stptm, qint32 sndtm, qint32 sdct);
    void dNtRec_CmC_GdbNmOverOk(const QString& cntid, const QString& winner, const QString& winscr);
    void dNtRec_Cmc_MngPreDelOk(const QString& cntid, const QString& predelnote);
    void dNtRec_Cmc_MngDestroyOk(const QString& cntid) { ZRCnt_Mng.del_OneCsmContBaseInfo(cntid); }
    void dRec_Cmc_PlgRdyOrNotGm(const QString& cntid, bool isdordy, qint32 retcode);
    void dRec_Cmc_PlgUsStChg(const QString& cntid, const QString& usid, qint32 ctwin, qint32 ctlos, qint32 ctstf,
                             qint32 ctlev, qint32 usscr, qint32 usseq, qint32 nowstg, qint32 hisstg, qint32 ussts);

    // Whether the current user owns the custom contest: by user id alone.
    bool isOwnContest(const QString& cntid) const;
    // What the end of a custom contest tells the current user: that it is over and who
    // won it, the score after the winner; empty when he neither owns it nor plays in it
    // (registered, or named by a pairing or a game of it).
    QString csmEndedNotice(const QString& cntid, const QString& winner, const QString& score) const;

private:
    const TKQGoUserInfo* me() const { return userOf ? userOf() : nullptr; }
    bool isSelf(const QString& usid) const;
    TKQZRCsmCntClrInfo* full(const QString& cntid) const { return ZRCnt_Mng.cntlistmng.get_CsmCntClrInfo(cntid); }
    TKQZRContestInfo* base(const QString& cntid) const { return ZRCnt_Mng.cntlistmng.get_CsmContestInfo(cntid); }
};
