/*
 * Keeps five maps of records keyed by id string, each owning its records through unique_ptr, and
 * answers questions by looking up or scanning them. Additions go through storeOrUpdate, which
 * changes an already stored record in place, so a pointer handed out earlier stays valid until
 * that record is deleted or the store is cleared. Games name their contest by id only, whereas
 * pairings hold raw pointers to stored games. Removal therefore has to take a game out of the
 * pairings before freeing it, and every path that deletes single games goes through del_OneGmInfo
 * for that reason.
 */
#include "contest/CKQZRCntListMng.h"

#include "contest/CKQZRContestOBJ.h"

#include <QStringList>

namespace {

template <class M>
auto* findIn(const M& map, const QString& key)
{
    // Uses find because operator[] would insert a null entry for an unknown key, which listIf
    // would then dereference.
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.get();
}

// The result is a snapshot of raw pointers: records added later are missing from it, and a pointer
// to a record deleted later dangles. pred receives a reference, so no map may hold a null entry;
// storeOrUpdate keeps that rule by storing only what make_unique returns.
template <class M, class P>
auto listIf(const M& map, P pred)
{
    QList<typename M::mapped_type::element_type*> out;
    for (const auto& [key, rec] : map) {
        if (pred(*rec))
            out << rec.get();
    }
    return out;
}

// Stores a copy of rec under key, or updates the stored one; returns the stored record.
template <class M, class R, class Copy, class Upd>
R* storeOrUpdate(M& map, const QString& key, const R& rec, Copy copy, Upd upd)
{
    auto it = map.find(key);
    if (it != map.end()) {
        // Updating in place keeps the record's address, which pairings and callers may be holding.
        upd(*it->second, rec);
        return it->second.get();
    }
    auto stored = std::make_unique<R>(copy(rec));
    // Taken before the move, after which stored is null.
    R* out = stored.get();
    map.emplace(key, std::move(stored));
    return out;
}

} // namespace

TKQZRContestInfo* TKQZRCntListMng::add_OneContestInfo(const TKQZRContestInfo& cntinfo)
{
    return storeOrUpdate(Cont_ListMap, cntinfo.zrcnt_seqid, cntinfo, &TKQZRContestInfo::copyOf,
                         [](TKQZRContestInfo& s, const TKQZRContestInfo& n) { s.update_ContestInfo(n); });
}

TKQZRContestInfo* TKQZRCntListMng::add_CsmContestInfo(const TKQZRContestInfo& csmctobj)
{
    // Summaries have their own map, so one id can stand here and in Cont_ListMap at once, as two
    // separate records.
    return storeOrUpdate(CsmCont_ListMap, csmctobj.zrcnt_seqid, csmctobj, &TKQZRContestInfo::copyOf,
                         [](TKQZRContestInfo& s, const TKQZRContestInfo& n) { s.update_ContestInfo(n); });
}

void TKQZRCntListMng::add_CsmContestInfoList(const QList<TKQZRContestInfo>& csmctlist)
{
    for (const TKQZRContestInfo& c : csmctlist)
        add_CsmContestInfo(c);
}

TKQZRCsmCntClrInfo* TKQZRCntListMng::add_OneCsmCntClrInfo(const TKQZRCsmCntClrInfo& csmctif)
{
    // Null when no summary with this id is stored. Add the summary before the full record if the
    // record is to be built with it.
    const TKQZRContestInfo* base = get_CsmContestInfo(csmctif.zrcsmct_seqid);
    return storeOrUpdate(
        CsmClr_ListMap, csmctif.zrcsmct_seqid, csmctif,
        [base](const TKQZRCsmCntClrInfo& c) { return TKQZRCsmCntClrInfo::copyOf(c, base); },
        [base](TKQZRCsmCntClrInfo& s, const TKQZRCsmCntClrInfo& n) { s.update_CsmCtInfo(n, base); });
}

TKQZRGameInfo* TKQZRCntListMng::add_OneGmInfo(const TKQZRGameInfo& gminfo)
{
    return storeOrUpdate(Game_ListMap, gminfo.zrgm_seqid, gminfo, &TKQZRGameInfo::copyOf,
                         [](TKQZRGameInfo& s, const TKQZRGameInfo& n) { s.update_GmInfo(n); });
}

TKQZRCntGroupPtInfo* TKQZRCntListMng::add_OneGrpPtpInfo(const TKQZRCntGroupPtInfo& gpobj)
{
    // Serves both creation and update, so a pairing starts with empty lists either way. Clearing
    // after set_BaseInfo drops whatever that call put there; games must be linked again after each
    // update.
    const auto base = [](TKQZRCntGroupPtInfo& s, const TKQZRCntGroupPtInfo& n) {
        s.set_BaseInfo(n);
        s.gpscrct_cntlist.clear();
        s.gpscrct_gmrefs.clear();
    };
    return storeOrUpdate(
        GrpPt_ListMap, gpobj.gpscrct_vtpid, gpobj,
        [&](const TKQZRCntGroupPtInfo& n) {
            TKQZRCntGroupPtInfo s;
            base(s, n);
            return s;
        },
        base);
}

void TKQZRCntListMng::link_GrpPtpGame(TKQZRCntGroupPtInfo& gp, const TKQZRGameInfo* game)
{
    // A null game is ignored and a game is listed once at most. Both gp and game must be the
    // store's own records: del_OneGmInfo only cleans pairings found in GrpPt_ListMap, and contains
    // compares addresses.
    if (game && !gp.gpscrct_gmrefs.contains(game))
        gp.gpscrct_gmrefs.append(game);
}

void TKQZRCntListMng::add_ListGminfo(const QList<TKQZRGameInfo>& gmlist)
{
    for (const TKQZRGameInfo& g : gmlist)
        add_OneGmInfo(g);
}

void TKQZRCntListMng::add_ListGminfo(const TKQZRContestInfo* cntinfo, const QList<TKQZRGameInfo>& gmlist)
{
    if (gmlist.isEmpty())
        return;
    // With no contest given there is no info to hand on, so the games keep the description they
    // came with.
    if (!cntinfo || cntinfo->zrcnt_type == KQ_CNTKIND_PSSCR || cntinfo->zrcnt_type == KQ_CNTKIND_GRPSCR) {
        add_ListGminfo(gmlist);
        return;
    }
    for (const TKQZRGameInfo& g : gmlist)
        add_OneGmInfo(g)->zrgm_showinfo = cntinfo->zrcnt_info;
}

void TKQZRCntListMng::delGamesOf(const QString& cntid)
{
    // The ids are gathered first because del_OneGmInfo erases from the map walked here, which
    // would invalidate the loop's iterator. Copies are needed too, as each key is freed with its
    // entry.
    QStringList ids;
    for (const auto& [id, g] : Game_ListMap) {
        if (g->zrgm_cntseqid == cntid)
            ids << id;
    }
    for (const QString& id : ids)
        del_OneGmInfo(id);
}

bool TKQZRCntListMng::del_OneContestInfo(const QString& id)
{
    // A copy: the id given may be a field of what is freed here.
    const QString cntid = id;
    if (!Cont_ListMap.count(cntid))
        return false;
    // Pairings go before the games, so del_OneGmInfo has fewer lists to search, and their ids are
    // gathered first to avoid erasing during the walk.
    QStringList pairings;
    for (const auto& [id, gp] : GrpPt_ListMap) {
        if (gp->gpscrct_seqid == cntid)
            pairings << id;
    }
    for (const QString& id : pairings)
        GrpPt_ListMap.erase(id);
    delGamesOf(cntid);
    Cont_ListMap.erase(cntid);
    return true;
}

bool TKQZRCntListMng::del_OneCsmContBaseInfo(const QString& id)
{
    // A copy: the id given may be the contest's own, freed with it.
    const QString cntid = id;
    if (!CsmCont_ListMap.count(cntid))
        return false;
    CsmCont_ListMap.erase(cntid);
    del_OneCsmContClrInfo(cntid);
    delGamesOf(cntid);
    return true;
}

bool TKQZRCntListMng::del_OneCsmContClrInfo(const QString& cntid)
{
    // Erasing an absent key does nothing, so the result is true whether or not a record was
    // stored.
    CsmClr_ListMap.erase(cntid);
    return true;
}

bool TKQZRCntListMng::del_OneGmInfo(const QString& gmid)
{
    // gmid is not read after this search, so it may refer to the id field of the game being freed.
    auto it = Game_ListMap.find(gmid);
    if (it == Game_ListMap.end())
        return false;
    const TKQZRGameInfo* g = it->second.get();
    // Each pairing is searched, whatever its contest, since a link does not record which pairings
    // hold the game. This must precede the erase, or the lists would keep a dangling pointer.
    for (auto& [id, gp] : GrpPt_ListMap)
        gp->gpscrct_gmrefs.removeAll(g);
    Game_ListMap.erase(it);
    return true;
}

TKQZRContestInfo* TKQZRCntListMng::get_ContestInfo(const QString& cntid) const
{
    return findIn(Cont_ListMap, cntid);
}

TKQZRContestInfo* TKQZRCntListMng::get_CsmContestInfo(const QString& cntid) const
{
    return findIn(CsmCont_ListMap, cntid);
}

TKQZRCsmCntClrInfo* TKQZRCntListMng::get_CsmCntClrInfo(const QString& cntid) const
{
    return findIn(CsmClr_ListMap, cntid);
}

TKQZRGameInfo* TKQZRCntListMng::get_GameInfo(const QString& gmid) const
{
    return findIn(Game_ListMap, gmid);
}

TKQZRCntGroupPtInfo* TKQZRCntListMng::get_GrpPtpInfo(const QString& gpvtid) const
{
    return findIn(GrpPt_ListMap, gpvtid);
}

TKQZRContestInfo* TKQZRCntListMng::get_CsmCtBsInfo_ByName(const QString& cntname) const
{
    // The match is exact and case-sensitive. When several summaries share a name, the one with the
    // lowest id wins.
    const QList<TKQZRContestInfo*> l =
        listIf(CsmCont_ListMap, [&](const TKQZRContestInfo& c) { return c.zrcnt_name == cntname; });
    return l.isEmpty() ? nullptr : l.first();
}

QList<TKQZRContestInfo*> TKQZRCntListMng::get_AllCntInfo() const
{
    return listIf(Cont_ListMap, [](const TKQZRContestInfo&) { return true; });
}

QList<TKQZRContestInfo*> TKQZRCntListMng::get_AllJSInfo() const
{
    return listIf(Cont_ListMap, [](const TKQZRContestInfo& c) {
        return c.zrcnt_type == KQ_CNTKIND_PSJS_ROOT || c.zrcnt_type == KQ_CNTKIND_GRPJS_ROOT;
    });
}

QList<TKQZRContestInfo*> TKQZRCntListMng::get_AllJSInfo_ByTp(qint32 ctp) const
{
    return listIf(Cont_ListMap, [ctp](const TKQZRContestInfo& c) { return c.zrcnt_type == ctp; });
}

QList<TKQZRContestInfo*> TKQZRCntListMng::get_AllJSSubInfo(const QString& jsseqid, bool isall) const
{
    // Selects by parent id. Without isall, inactive levels are left out.
    return listIf(Cont_ListMap, [&](const TKQZRContestInfo& c) {
        return c.zrcnt_prntseqid == jsseqid && (isall || c.zrcnt_Isactive);
    });
}

QList<TKQZRContestInfo*> TKQZRCntListMng::get_AllCsmCntBSCInfo() const
{
    return listIf(CsmCont_ListMap, [](const TKQZRContestInfo&) { return true; });
}

bool TKQZRCntListMng::isOwn(const TKQZRContestInfo& c, const TSelf& self)
{
    // The owner is decided by user id alone: a nickname can be taken over by another
    // user, and a summary without an owner id has no owner.
    return !c.zrcnt_csm_ownusid.isEmpty() && c.zrcnt_csm_ownusid == self.id;
}

QList<TKQZRContestInfo*> TKQZRCntListMng::get_AllCsmCntBSCInfo_SelfOwn(const TSelf& self) const
{
    return listIf(CsmCont_ListMap, [&](const TKQZRContestInfo& c) { return isOwn(c, self); });
}

QList<TKQZRContestInfo*> TKQZRCntListMng::get_AllSelfActvCnt_Plg() const
{
    return listIf(CsmCont_ListMap, [](const TKQZRContestInfo& c) {
        return c.zrcnt_type == KQ_CNTKIND_CSM_PLG && c.zrcnt_selfinct && c.zrcnt_nowstage == 3 && c.zrcnt_stg_Isactive;
    });
}

QList<TKQZRContestInfo*> TKQZRCntListMng::get_AllSelfActvCnt_Plg_Rgs() const
{
    // Differs from get_AllSelfActvCnt_Plg in stage and in the opposite zrcnt_selfinct, so no
    // contest is in both lists.
    return listIf(CsmCont_ListMap, [](const TKQZRContestInfo& c) {
        return c.zrcnt_type == KQ_CNTKIND_CSM_PLG && !c.zrcnt_selfinct && c.zrcnt_nowstage == 2 && c.zrcnt_stg_Isactive;
    });
}

QList<TKQZRCsmCntClrInfo*> TKQZRCntListMng::get_AllCsmClrInfo_BTp(qint32 cttype) const
{
    return listIf(CsmClr_ListMap, [cttype](const TKQZRCsmCntClrInfo& c) { return c.zrcsmct_cttype == cttype; });
}

QList<TKQZRGameInfo*> TKQZRCntListMng::get_CntGameList(const QString& cntid) const
{
    // Games may be stored before their contest. Until the contest is in one of the two maps they
    // are not listed here, though get_AllGameInfo returns them.
    if (!CsmCont_ListMap.count(cntid) && !Cont_ListMap.count(cntid))
        return {};
    return listIf(Game_ListMap, [&](const TKQZRGameInfo& g) { return g.zrgm_cntseqid == cntid; });
}

QList<TKQZRGameInfo*> TKQZRCntListMng::get_AllGameInfo() const
{
    return listIf(Game_ListMap, [](const TKQZRGameInfo&) { return true; });
}

qint32 TKQZRCntListMng::get_AllSelfOwnCsmCnt_Cnt(const TSelf& self, bool isnotov) const
{
    qint32 n = 0;
    for (const TKQZRContestInfo* c : get_AllCsmCntBSCInfo_SelfOwn(self)) {
        // Stage 99 means over. Own contests at stages 2, 3 and 99 count as 2 with isnotov and as 3
        // without it.
        if (!isnotov || c->zrcnt_nowstage != 99)
            ++n;
    }
    return n;
}

bool TKQZRCntListMng::is_SelfCanCrtMoreCt(const TSelf& self, qint32 maxct, QString& errmsg) const
{
    errmsg.clear();
    // The limit itself is refused: with maxct 3, two open contests pass and three fail, the text
    // then showing 3 in place of %1%.
    if (get_AllSelfOwnCsmCnt_Cnt(self, true) < maxct)
        return true;
    errmsg = kqCntText("ZRCSMCT_MSG_MAXCSMCUT").replace(QLatin1String("%1%"), QString::number(maxct));
    return false;
}

bool TKQZRCntListMng::get_SelfInCtGaming(const QString& cntid, const QString& selfid) const
{
    // Narrower than the check in get_CntGameList, which also accepts a contest stored only as a
    // summary.
    if (!Cont_ListMap.count(cntid))
        return false;
    for (const TKQZRGameInfo* g : get_CntGameList(cntid)) {
        // One game without a winner in which selfid is either player is enough.
        if (g->zrgm_winner < 1 && (g->zrgm_fstusid == selfid || g->zrgm_sctusid == selfid))
            return true;
    }
    return false;
}

bool TKQZRCntListMng::roomsOf(const QString& cntid, bool waitingToo, QString* rmidstr) const
{
    // Cleared before the early return, so an unknown contest leaves no old room numbers in the
    // caller's string.
    if (rmidstr)
        rmidstr->clear();
    if (!Cont_ListMap.count(cntid))
        return false;
    QStringList rooms;
    for (const TKQZRGameInfo* g : get_CntGameList(cntid)) {
        // Status 4 counts in both modes, status 3 only with waitingToo. With a status 3 game in
        // room 12 and a status 4 game in room 15, the text is "15" without waitingToo and holds
        // both numbers with it, in the order of the game ids.
        if (g->zrgm_status == 4 || (waitingToo && g->zrgm_status == 3))
            rooms << QString::number(g->zrgm_rmid);
    }
    if (rmidstr)
        *rmidstr = rooms.join(QStringLiteral("，"));
    return !rooms.isEmpty();
}

bool TKQZRCntListMng::Is_CntExistInGmingRm(const QString& cntid) const
{
    return roomsOf(cntid, false, nullptr);
}

bool TKQZRCntListMng::Is_CntExistInRdyOrGmingRm(const QString& cntid) const
{
    return roomsOf(cntid, true, nullptr);
}

bool TKQZRCntListMng::Is_CntExistInGmingRm(const QString& cntid, QString& rmidstr) const
{
    return roomsOf(cntid, false, &rmidstr);
}

bool TKQZRCntListMng::Is_CntExistInRdyOrGmingRm(const QString& cntid, QString& rmidstr) const
{
    return roomsOf(cntid, true, &rmidstr);
}

void TKQZRCntListMng::get_ScrCntGameList(const QString& cntid, QList<TKQZRGameInfo*>& gmlst_1,
                                         QList<TKQZRGameInfo*>& gmlst_2, QList<TKQZRGameInfo*>& gmlst_3) const
{
    const TKQZRContestInfo* c = get_ContestInfo(cntid);
    if (!c || c->zrcnt_type != KQ_CNTKIND_PSSCR)
        return;
    // Appends without clearing, so the caller passes empty lists to get this contest's games
    // alone. Rounds 0 and 3, for instance, both go to gmlst_3.
    for (TKQZRGameInfo* g : get_CntGameList(cntid))
        (g->zrgm_gmround == 1 ? gmlst_1 : g->zrgm_gmround == 2 ? gmlst_2 : gmlst_3) << g;
}

void TKQZRCntListMng::get_GrpScrCntGpList(const QString& cntid, QList<TKQZRCntGroupPtInfo*>& gmlst_1,
                                          QList<TKQZRCntGroupPtInfo*>& gmlst_2) const
{
    const TKQZRContestInfo* c = get_ContestInfo(cntid);
    if (!c || c->zrcnt_type != KQ_CNTKIND_GRPSCR)
        return;
    for (const auto& [id, gp] : GrpPt_ListMap) {
        if (gp->gpscrct_seqid != cntid)
            continue;
        // A pairing at another stage goes into neither list. As with the games, the lists are
        // appended to, not cleared.
        if (gp->gpscrct_stage == 1)
            gmlst_1 << gp.get();
        else if (gp->gpscrct_stage == 2)
            gmlst_2 << gp.get();
    }
}

void TKQZRCntListMng::clear()
{
    // Pairings go first because they point to games. The order matches that of the destructor,
    // which frees members in reverse of their declaration.
    GrpPt_ListMap.clear();
    Game_ListMap.clear();
    Cont_ListMap.clear();
    CsmCont_ListMap.clear();
    CsmClr_ListMap.clear();
}
