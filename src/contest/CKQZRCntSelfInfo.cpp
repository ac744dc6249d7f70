/*
 * Keeps the user's score-contest participations in a list and his league ones in a map keyed by
 * contest id, next to status numbers per chess type. New score-contest data enters through
 * add_ScrCntInfo, which finds or appends the entry, has update_CntUsInfo merge the data and then
 * removes the entry or updates the status. The getters hand out pointers into these containers, so
 * a pointer must not be kept across a removal or, for the list, an append.
 */
#include "contest/CKQZRCntSelfInfo.h"

#include "contest/CKQZRContestOBJ.h"

void TKQZRCntUserPtPInfo::update_CntUsInfo(const TKQZRCntUserPtPInfo& o)
{
    // The letter is saved first because the assignment below overwrites the whole struct. With an
    // incoming group set of 0 the earlier letter survives, even if o brings a text of its own.
    const QString letter = ctuspt_gpsetshow;
    *this = o;
    ctuspt_gpsetshow = o.ctuspt_lstgm_gpset > 0 ? get_GrpLetterStr(o.ctuspt_lstgm_gpset) : letter;
    // Runs last, so that kind and chess type are worked out from the id just copied.
    set_cttype();
}

void TKQZRCntUserPtPInfo::set_cttype()
{
    get_CntChsAndKindById(ctuspt_ctseqid_clrct, ctuspt_cntchess, ctuspt_cnttype);
}

// Returns a reference so that callers can assign through it. 1 selects cc, 2 selects ic, and every
// other value falls to go.
qint32& TKQZRCntSelfInfo::scrStatus(qint32 chstp)
{
    return chstp == 1 ? scrcnt_sts_cc : chstp == 2 ? scrcnt_sts_ic : scrcnt_sts_go;
}

void TKQZRCntSelfInfo::set_SelfJsCnt(qint32 chstp, qint32 status, const QString& ctseqid)
{
    (chstp == 1 ? jscnt_sts_cc : chstp == 2 ? jscnt_sts_ic : jscnt_sts_go) = status;
    (chstp == 1 ? self_jscntid_cc : chstp == 2 ? self_jscntid_ic : self_jscntid_go) = ctseqid;
}

TKQZRCntUserPtPInfo* TKQZRCntSelfInfo::get_ScrCntInfo(const QString& ctseq)
{
    for (TKQZRCntUserPtPInfo& p : scrcnt_list) {
        if (p.ctuspt_ctseqid_clrct == ctseq)
            return &p;
    }
    return nullptr;
}

void TKQZRCntSelfInfo::set_ScrCntPlaying(const QString& cntid, qint32 cnttype, qint32 chstype, qint32 stageCode)
{
    if (!get_ScrCntInfo(cntid)) {
        // The new part keeps the default user status -1, so add_ScrCntInfo stores it without
        // removing it or changing a chess type's status.
        TKQZRCntUserPtPInfo fresh;
        fresh.ctuspt_ctseqid_clrct = cntid;
        fresh.ctuspt_cnttype = cnttype;
        fresh.ctuspt_cntchess = chstype;
        add_ScrCntInfo(fresh);
    }
    // Looked up again because the entry may have been appended just now.
    if (TKQZRCntUserPtPInfo* p = get_ScrCntInfo(cntid)) {
        p->ctuspt_userstus = 2;
        p->ctuspt_dout_stage = stageCode;
    }
}

void TKQZRCntSelfInfo::add_ScrCntInfo(const TKQZRCntUserPtPInfo& ctusinfo)
{
    TKQZRCntUserPtPInfo* p = get_ScrCntInfo(ctusinfo.ctuspt_ctseqid_clrct);
    if (!p) {
        scrcnt_list.append(TKQZRCntUserPtPInfo());
        p = &scrcnt_list.last();
    }
    p->update_CntUsInfo(ctusinfo);
    if (p->ctuspt_cnttype != KQ_CNTKIND_PSSCR)
        return;
    if (p->ctuspt_userstus == 3) {
        // The id is copied because p points into the list and its element is destroyed by the
        // removal. Storing the data before removing it lets del_ScrCntInfo find the entry and
        // reset the status.
        const QString id = p->ctuspt_ctseqid_clrct;
        del_ScrCntInfo(id);
    } else if (p->ctuspt_userstus == 1 || p->ctuspt_userstus == 2 || p->ctuspt_userstus == 4)
        scrStatus(p->ctuspt_cntchess) = 2;
}

bool TKQZRCntSelfInfo::del_ScrCntInfo(const QString& ctseq)
{
    for (int i = 0; i < scrcnt_list.size(); ++i) {
        const TKQZRCntUserPtPInfo& p = scrcnt_list.at(i);
        if (p.ctuspt_ctseqid_clrct != ctseq)
            continue;
        // Must come before removeAt, since p refers to the element being removed.
        if (p.ctuspt_cnttype == KQ_CNTKIND_PSSCR && scrStatus(p.ctuspt_cntchess) == 2)
            scrStatus(p.ctuspt_cntchess) = 0;
        scrcnt_list.removeAt(i);
        return true;
    }
    return false;
}

bool TKQZRCntSelfInfo::add_JsCntInfo(const TKQZRCntUserJSClrPtInfo& ctusinfo)
{
    // operator[] creates an empty record for a new id, so first storage and later updates both go
    // through upd_ClrInfo.
    jscnt_map[ctusinfo.cntseq_id].upd_ClrInfo(ctusinfo);
    return true;
}

TKQZRCntUserJSClrPtInfo* TKQZRCntSelfInfo::get_JsCntInfo(const QString& ctseq)
{
    auto it = jscnt_map.find(ctseq);
    return it == jscnt_map.end() ? nullptr : &it->second;
}

void TKQZRCntSelfInfo::ini_SelfJsCntInfo(const QList<TKQZRCntUserJSClrPtInfo>& jsptlst,
                                         const std::function<qint32(const QString&)>& stageOf)
{
    jscnt_map.clear();
    // Iterates by value so the stage can be replaced without touching the caller's list. Without a
    // stageOf function, or when it answers below 0, the record keeps the stage it came with; 0
    // counts as a stage.
    for (TKQZRCntUserJSClrPtInfo p : jsptlst) {
        const qint32 stage = stageOf ? stageOf(p.cntseq_id) : -1;
        if (stage >= 0)
            p.cuser_cntstage_now = stage;
        add_JsCntInfo(p);
    }
}

QList<TKQZRCntUserJSClrPtInfo*> TKQZRCntSelfInfo::get_AllSelfCntPtInfo()
{
    QList<TKQZRCntUserJSClrPtInfo*> out;
    for (auto& [id, p] : jscnt_map)
        out << &p;
    return out;
}

QStringList TKQZRCntSelfInfo::get_JsPsCntSeqId(qint32 chstp) const
{
    QStringList out;
    for (const auto& [id, p] : jscnt_map) {
        if (p.cuser_isctactv && p.ctuspt_cntchess == chstp && p.ctuspt_cnttype == KQ_CNTKIND_PSJS)
            out << p.cntseq_id;
    }
    return out;
}

void TKQZRCntSelfInfo::update_SelfVtbIf(const QString& ctseqid, const TKQZRCntUsVsTableInfo& usvtifobj)
{
    TKQZRCntUserJSClrPtInfo* p = get_JsCntInfo(ctseqid);
    if (!p || p->cuser_vtbinfo.usvt_gmid != usvtifobj.usvt_gmid)
        return;
    // Only the result fields are taken over; the players and other details of the stored pairing
    // stay as they are.
    p->cuser_vtbinfo.usvt_gmstus = usvtifobj.usvt_gmstus;
    p->cuser_vtbinfo.usvt_resscr = usvtifobj.usvt_resscr;
    p->cuser_vtbinfo.usvt_winner = usvtifobj.usvt_winner;
}
