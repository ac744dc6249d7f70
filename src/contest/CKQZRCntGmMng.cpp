/*
 * Files incoming contests, games and pairings in the store cntlistmng and turns the stored records
 * into row texts, a sort order, column widths and memo lines. A contest goes into the store before
 * its games, pairings or sub-contests, and records whose contest or parent id does not fit are
 * left out. Status changes and memos later find their way back through those ids: game to contest,
 * sub-contest to parent. The registrant and standings lists sit outside the store in three private
 * maps keyed by contest id. The list rules (row texts, order, widths) work on their arguments
 * alone and touch none of this state.
 */
#include "contest/CKQZRCntGmMng.h"

#include "contest/CKQZRContestOBJ.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"

namespace {

// An empty list never reaches the map, so a stored list has at least one entry. Clearing a list
// therefore needs an erase by contest id; passing an empty one keeps the old entries.
template <class M, class L>
void replaceList(M& map, const QString& cntid, const L& list)
{
    if (!list.isEmpty())
        map[cntid] = list;
}

// The pointer leads into the map itself: a later replaceList for the same contest changes what it
// shows, and an erase of that contest leaves it dangling. Null means no list is held; because of
// replaceList, a non-null result is never an empty list.
template <class M>
auto findList(const M& map, const QString& cntid) -> const typename M::mapped_type*
{
    auto it = map.find(cntid);
    return it == map.end() ? nullptr : &it->second;
}

} // namespace

void TKQZRCntGmMng::add_LstGmInfo(const QList<TKQZRGameInfo>& gmlist)
{
    cntlistmng.add_ListGminfo(gmlist);
}

TKQZRGameInfo* TKQZRCntGmMng::add_OneGmInfo(const TKQZRGameInfo& gminfo)
{
    return cntlistmng.add_OneGmInfo(gminfo);
}

void TKQZRCntGmMng::add_NewContestGame(const TKQZRContestInfo& cntinfo, const QList<TKQZRGameInfo>& newgmlst)
{
    cntlistmng.add_OneContestInfo(cntinfo);
    for (const TKQZRGameInfo& g : newgmlst) {
        if (g.zrgm_cntseqid == cntinfo.zrcnt_seqid)
            cntlistmng.add_OneGmInfo(g);
    }
}

// The ids are compared before anything is stored, so a game of another contest keeps the contest
// out too. add_NewContestGame differs: it stores the contest in any case and skips just the games
// that do not fit.
void TKQZRCntGmMng::add_NewDBScrCnt(const TKQZRContestInfo& dbcntif, const TKQZRGameInfo& dbgminfo)
{
    if (dbgminfo.zrgm_cntseqid != dbcntif.zrcnt_seqid)
        return;
    cntlistmng.add_OneContestInfo(dbcntif);
    cntlistmng.add_OneGmInfo(dbgminfo);
}

void TKQZRCntGmMng::add_ListGrpGminfo(const TKQZRContestInfo& cntinfo, const QList<TKQZRCntGroupPtInfo>& gmlst_1,
                                      const QList<TKQZRCntGroupPtInfo>& gmlst_2)
{
    if (!cntlistmng.add_OneContestInfo(cntinfo))
        return;
    // Pairings and games are taken by value because their contest id is overwritten with cntinfo's
    // before they are stored; the caller's lists stay as they were. The stage number comes from
    // which list a pairing is in (1 or 2), not from the record, and each game has to be in the
    // store before it can be linked to its pairing.
    const auto stage = [&](const QList<TKQZRCntGroupPtInfo>& list, qint32 st) {
        for (TKQZRCntGroupPtInfo gp : list) {
            gp.gpscrct_seqid = cntinfo.zrcnt_seqid;
            TKQZRCntGroupPtInfo* stored = cntlistmng.add_OneGrpPtpInfo(gp);
            stored->gpscrct_stage = st;
            for (TKQZRGameInfo g : gp.gpscrct_cntlist) {
                g.zrgm_cntseqid = cntinfo.zrcnt_seqid;
                cntlistmng.link_GrpPtpGame(*stored, cntlistmng.add_OneGmInfo(g));
            }
        }
    };
    stage(gmlst_1, 1);
    stage(gmlst_2, 2);
}

// A winner other than -1 counts as finished even when the status is not 5. In a personal league at
// stage 3, status 2 with winner 1 removes the game; at stage 2 the same message just updates its
// fields. When the contest is unknown the game is updated as well.
void TKQZRCntGmMng::upd_OneGmInfo(const QString& gmseqid, qint32 gmsts, qint32 winner, const QString& winscr)
{
    TKQZRGameInfo* g = cntlistmng.get_GameInfo(gmseqid);
    if (!g)
        return;
    const TKQZRContestInfo* c = get_ContestInfo(g->zrgm_cntseqid);
    if (c && c->zrcnt_type == KQ_CNTKIND_PSJS && (c->zrcnt_nowstage == 3 || c->zrcnt_nowstage == 4) &&
        (gmsts == 5 || winner != -1)) {
        // The game record is gone after this call, so g must not be used any more; the return also
        // skips the pairing update below.
        cntlistmng.del_OneGmInfo(gmseqid);
        return;
    }
    g->zrgm_status = gmsts;
    g->zrgm_winner = winner;
    g->zrgm_winscore = winscr;
    if (gmsts == -1)
        return;
    if (TKQZRCsmCntClrInfo* full = cntlistmng.get_CsmCntClrInfo(g->zrgm_cntseqid))
        full->upd_OneVtbInfo(gmseqid, winner, winscr);
}

bool TKQZRCntGmMng::del_OneGmInfo(const QString& gmid)
{
    // A game whose contest is in neither the service nor the custom lists is refused and stays
    // stored. del_LstGmInfo makes no such check: it removes by game id alone and returns true even
    // when no id was found.
    const TKQZRGameInfo* g = cntlistmng.get_GameInfo(gmid);
    if (!g || !get_ContestInfo(g->zrgm_cntseqid))
        return false;
    return cntlistmng.del_OneGmInfo(gmid);
}

bool TKQZRCntGmMng::del_LstGmInfo(const QString& /*cntid*/, const QStringList& gmlst)
{
    for (const QString& id : gmlst)
        cntlistmng.del_OneGmInfo(id);
    return true;
}

void TKQZRCntGmMng::add_NewJSContest(const TKQZRContestInfo& cntinfo, const QList<TKQZRContestInfo>& ctslist)
{
    cntlistmng.add_OneContestInfo(cntinfo);
    for (const TKQZRContestInfo& sub : ctslist) {
        if (sub.zrcnt_prntseqid == cntinfo.zrcnt_seqid)
            cntlistmng.add_OneContestInfo(sub);
    }
}

TKQZRContestInfo* TKQZRCntGmMng::add_NewJSContest(const TKQZRContestInfo& subcntinfo)
{
    TKQZRContestInfo sub = subcntinfo;
    // Read before the add below puts the new record in place. The parent id ties the sub-contest
    // to its league: add_NewJSContest for a whole league filters by it, and get_CntInfoStrLst uses
    // it to find the league's text.
    if (const TKQZRContestInfo* stored = cntlistmng.get_ContestInfo(sub.zrcnt_seqid))
        sub.zrcnt_prntseqid = stored->zrcnt_prntseqid;
    TKQZRContestInfo* out = cntlistmng.add_OneContestInfo(sub);
    CntUsList_Map.erase(sub.zrcnt_seqid);
    CntJsGRPRstList_Map.erase(sub.zrcnt_seqid);
    return out;
}

bool TKQZRCntGmMng::del_OneContestInfo(const QString& cntid)
{
    return cntlistmng.del_OneContestInfo(cntid);
}

// The contests of the service are asked first, so they win if an id were in both lists. The
// pointer is to the stored record, and changes made through it are changes to the store.
TKQZRContestInfo* TKQZRCntGmMng::get_ContestInfo(const QString& cntid) const
{
    if (TKQZRContestInfo* c = cntlistmng.get_ContestInfo(cntid))
        return c;
    return cntlistmng.get_CsmContestInfo(cntid);
}

TKQZRContestInfo* TKQZRCntGmMng::get_SelfCanAppJsInfo(qint32 chstp, const TKQGoUserInfo* user) const
{
    // Without an initialised score no level can be worked out, so no contest is offered.
    if (!user || !user->usScore_IsIni)
        return nullptr;
    // A chess type that maps to no game falls back to the Go score; the league must still have
    // exactly the type asked for.
    const qint32 score = user->scoreIn(KQGameOfChessType(chstp).value_or(KQGame::Go));
    const qint32 code = get_JSCntCodeByScore(score);
    for (const TKQZRContestInfo* root : cntlistmng.get_AllJSInfo_ByTp(KQ_CNTKIND_PSJS_ROOT)) {
        if (root->zrcnt_allover || root->zrcnt_chstype != chstp)
            continue;
        for (TKQZRContestInfo* sub : cntlistmng.get_AllJSSubInfo(root->zrcnt_seqid, false)) {
            // Registration needs stage 2, an active stage and a level equal to the user's code; a
            // neighbouring level is not offered. The first match in the store's order is taken.
            if (sub->zrcnt_nowstage == 2 && sub->zrcnt_stg_Isactive && sub->zrcnt_level == code)
                return sub;
        }
    }
    return nullptr;
}

TKQZRContestInfo* TKQZRCntGmMng::add_NewCsmCtBaseInfo(const TKQZRContestInfo& csmctbsif)
{
    return cntlistmng.add_CsmContestInfo(csmctbsif);
}

void TKQZRCntGmMng::add_NewCsmCtBaseInfo_List(const QList<TKQZRContestInfo>& csmctbslist)
{
    cntlistmng.add_CsmContestInfoList(csmctbslist);
}

bool TKQZRCntGmMng::del_OneCsmContBaseInfo(const QString& cntid)
{
    return cntlistmng.del_OneCsmContBaseInfo(cntid);
}

void TKQZRCntGmMng::add_CntUsListInfo(const QString& cntid, const QList<TKQZRCsmCntUserInfo>& uslst)
{
    replaceList(CntUsList_Map, cntid, uslst);
}

void TKQZRCntGmMng::add_CntJSPSRstListInfo(const QString& cntid, const QList<TKQZRCsmCntUserInfo>& uslst)
{
    replaceList(CntJsPSRstList_Map, cntid, uslst);
}

void TKQZRCntGmMng::add_CntJSGRPRstListInfo(const QString& cntid, const QList<TKQZRCntUntJSGrpInfo>& grplst)
{
    replaceList(CntJsGRPRstList_Map, cntid, grplst);
}

const QList<TKQZRCsmCntUserInfo>* TKQZRCntGmMng::get_CntUsListInfo(const QString& cntid) const
{
    return findList(CntUsList_Map, cntid);
}

const QList<TKQZRCsmCntUserInfo>* TKQZRCntGmMng::get_CntJSPSRstListInfo(const QString& cntid) const
{
    return findList(CntJsPSRstList_Map, cntid);
}

const QList<TKQZRCntUntJSGrpInfo>* TKQZRCntGmMng::get_CntJSGRPRstListInfo(const QString& cntid) const
{
    return findList(CntJsGRPRstList_Map, cntid);
}

// Gives 11 texts for a per-game list and 12 for the all-games list, whose extra blank third text
// moves the rest one place right: the first player's score is at index 6 or 7, the second's at 8
// or 9. The list's columns must keep this order.
QStringList TKQZRCntGmMng::gameRowTexts(const TKQZRGameInfo& g, bool allGames)
{
    QStringList t{QString(), QString::number(g.zrgm_rmid)};
    if (allGames)
        t << QString();
    // Both lists show a player's score under their "Score" columns, the same number in
    // the list of every game as in his game's own tab.
    t << g.zrgm_cnttypeshow << g.zrgm_rndinfo << g.zrgm_ctnlevelshow << g.zrgm_fstusnick
      << QString::number(g.zrgm_fstusscore) << g.zrgm_sctusnick << QString::number(g.zrgm_sctusscore)
      << g.get_StatusShowString() << g.zrgm_showinfo;
    return t;
}

// Indexes 5 (the name) and 7 (the description) are the columns whose widths csmResize sets, so a
// change of order here has to be made there too.
QStringList TKQZRCntGmMng::csmRowTexts(const TKQZRContestInfo& c)
{
    return {QString(),    QString(), c.zrcnt_lsvwtpshow, c.zrcnt_csm_ownusnick, QString::number(c.zrcnt_usercount),
            c.zrcnt_name, QString(), c.zrcnt_allinfo};
}

bool TKQZRCntGmMng::csmLessThan(const TKQZRContestInfo& a, const TKQZRContestInfo& b, const TSelf& self)
{
    // The owner is decided by user id alone (a nickname may be another user's).
    const auto own = [&](const TKQZRContestInfo& c) {
        // A contest without an owner id is nobody's own, even when self.id is empty as well.
        return !c.zrcnt_csm_ownusid.isEmpty() && c.zrcnt_csm_ownusid == self.id;
    };
    // Level -1 goes before everything, even the user's own contests. Two such contests compare as
    // equal, whatever their owner or stage, which keeps the order strict as sorting requires.
    if (a.zrcnt_tplevel == -1 || b.zrcnt_tplevel == -1)
        return a.zrcnt_tplevel == -1 && b.zrcnt_tplevel != -1;
    if (own(a) != own(b))
        return own(a);
    return a.zrcnt_nowstage < b.zrcnt_nowstage;
}

// w5 and w7 go in as the current widths and come out as the new ones. Up to the small width both
// are reset to fixed values; above it they only grow, so a slightly narrower list keeps its
// columns until the reset.
void TKQZRCntGmMng::csmResize(bool wide, int width, int& w5, int& w7)
{
    const int small = wide ? 936 : 450;
    if (width <= small) {
        w5 = wide ? 190 : 90;
        w7 = wide ? 330 : 40;
        return;
    }
    const int reserved = wide ? 386 : 346;
    const int limit = wide ? 280 : 180;
    const int free = width - reserved - w5 - w7;
    if (free <= 0)
        return;
    // Column 5 takes the free space first, up to its limit, and column 7 gets the rest. Wide list
    // of 1000 with 190 and 330: free is 1000 - 386 - 520 = 94, and 190 + 94 passes 280, so w5
    // becomes 280 and w7 1000 - 386 - 280 = 334. At 980, free is 74 and w5 alone grows, to 264.
    if (w5 >= limit)
        w7 += free;
    else if (w5 + free < limit)
        w5 += free;
    else {
        w5 = limit;
        w7 = width - reserved - limit;
    }
}

QString TKQZRCntGmMng::get_CntGmShowInfo_ToMemo(const TKQZRGameInfo& g)
{
    return QStringLiteral(" 【 ") + g.zrgm_fstusnick + QStringLiteral(" 】") + QStringLiteral("    VS    【 ") +
           g.zrgm_sctusnick + QStringLiteral(" 】    ") + g.get_GmResult_ShowStr();
}

namespace {

// The placeholders end in a percent sign too, so they are replaced as literal text; QString::arg
// would leave that last sign behind. Each replacement works on the result of the one before.
QString headLine(const char* key, const TKQZRContestInfo& c)
{
    QString s = kqCntText(key);
    s.replace(QStringLiteral("%1%"), c.zrcnt_bgdate);
    s.replace(QStringLiteral("%2%"), QStringLiteral(" ") + QString::number(c.zrcnt_Period) + QStringLiteral(" "));
    s.replace(QStringLiteral("%3%"), QStringLiteral(" 【 ") + c.zrcnt_chstypeshow + QStringLiteral(" 】"));
    return s.replace(QStringLiteral("%4%"), QStringLiteral(" 【 ") + c.zrcnt_levelshow + QStringLiteral(" 】"));
}

void frame(QStringList& out, const QString& rule, const char* stageKey)
{
    out << rule << QStringLiteral("   ") + kqCntText(stageKey) << rule << QString();
}

} // namespace

QStringList TKQZRCntGmMng::get_CntInfoStrLst(const QString& cntid) const
{
    // Asks the store's service contests directly, not get_ContestInfo of this class, so a custom
    // contest's id gives an empty result.
    TKQZRContestInfo* c = cntlistmng.get_ContestInfo(cntid);
    if (!c)
        return {};
    QStringList out;
    const QString dashes = QStringLiteral("----------------");
    switch (c->zrcnt_type) {
    case KQ_CNTKIND_PSSCR: {
        out << headLine("CNTWSG_PSCTST", *c);
        QList<TKQZRGameInfo*> r1, r2, r3;
        cntlistmng.get_ScrCntGameList(cntid, r1, r2, r3);
        const QList<TKQZRGameInfo*>* rounds[] = {&r1, &r2, &r3};
        const char* keys[] = {"ZRGM_CNTSTAGE_1", "ZRGM_CNTSTAGE_2", "ZRGM_CNTSTAGE_3"};
        // Stops at the first empty round: with games in rounds 1 and 3 but none in 2, only round 1
        // is described. The stages of a group contest below follow the same rule.
        for (int i = 0; i < 3 && !rounds[i]->isEmpty(); ++i) {
            if (i > 0)
                out << QString();
            frame(out, dashes, keys[i]);
            for (const TKQZRGameInfo* g : *rounds[i])
                out << get_CntGmShowInfo_ToMemo(*g);
        }
        return out;
    }
    case KQ_CNTKIND_GRPSCR: {
        out << headLine("CNTWSG_GRPCTST", *c);
        QList<TKQZRCntGroupPtInfo*> s1, s2;
        cntlistmng.get_GrpScrCntGpList(cntid, s1, s2);
        const QString equals = QStringLiteral("================");
        const QList<TKQZRCntGroupPtInfo*>* stages[] = {&s1, &s2};
        const char* keys[] = {"ZRGM_CNTSTAGE_1", "ZRGM_CNTSTAGE_2"};
        for (int i = 0; i < 2 && !stages[i]->isEmpty(); ++i) {
            frame(out, equals, keys[i]);
            for (int k = 0; k < stages[i]->size(); ++k) {
                const TKQZRCntGroupPtInfo* gp = stages[i]->at(k);
                out << QStringLiteral(" << ") + gp->gpscrct_gpnm_1 + QStringLiteral(" >>") +
                           QStringLiteral("    VS    << ") + gp->gpscrct_gpnm_2 + QStringLiteral(" >>    ") +
                           gp->get_GmResult_WebStr();
                for (const TKQZRGameInfo* g : gp->gpscrct_gmrefs)
                    out << get_CntGmShowInfo_ToMemo(*g);
                // The separator stands between pairings, not after the last: three pairings get
                // two.
                if (k + 1 < stages[i]->size())
                    out << QStringLiteral("---------");
            }
        }
        return out;
    }
    case KQ_CNTKIND_PSJS:
    case KQ_CNTKIND_GRPJS: {
        const bool personal = c->zrcnt_type == KQ_CNTKIND_PSJS;
        const QString stars = QStringLiteral("*********"), nine = QStringLiteral("---------");
        // An inactive sub-contest gets just the end notice and its own description, with no user
        // count, pairings or league text.
        if (!c->zrcnt_Isactive)
            return {QString(), stars, kqCntText("ZRCNT_OPE_CNTENDSTR"), stars, QString(), c->zrcnt_allinfo};
        out << c->zrcnt_allinfo
            << kqCntText(personal ? "ZRCNT_PSOPE_JSUSCNTCAP" : "ZRCNT_PSOPE_JSGRPCNTCAP") + QStringLiteral(" : ") +
                   QString::number(c->zrcnt_usercount)
            << (personal ? c->get_JSStageShowString_US() : c->get_JSStageShowString_GRP());
        // Collected apart from the output so that the caption and its rules appear only when there
        // is at least one pairing.
        QStringList memo;
        if (personal) {
            for (const TKQZRCntUsVsTableInfo& e : c->zrcnt_usvtlist)
                memo << QStringLiteral("  ***  ") + e.get_DscbNoteString_ForMemo() + QStringLiteral("  ***  ");
        } else {
            for (const TKQZRCntGrpVsTableInfo& e : c->zrcnt_grpvtlist)
                memo << QStringLiteral("  ***  ") + e.get_DscbNoteString_ForMemo() + QStringLiteral("  ***  ");
        }
        if (!memo.isEmpty())
            out << nine << kqCntText("ZRCNT_PSOPE_LSTVSTBCAP") << nine << memo << nine << QString();
        // The league's section is left out when the parent is not stored. A personal league's
        // texts go in as one item each, line breaks included, while a group league's are split
        // into one item per line.
        if (const TKQZRContestInfo* parent = cntlistmng.get_ContestInfo(c->zrcnt_prntseqid)) {
            out << QStringLiteral("=========");
            if (personal)
                out << parent->zrcnt_allinfo << nine << parent->zrcnt_stginfo;
            else
                out << TKQGoUtils::to_getStrLstBySplit(parent->zrcnt_allinfo, QStringLiteral("\n")) << nine
                    << TKQGoUtils::to_getStrLstBySplit(parent->zrcnt_stginfo, QStringLiteral("\n"));
        }
        return out;
    }
    default:
        return {};
    }
}
