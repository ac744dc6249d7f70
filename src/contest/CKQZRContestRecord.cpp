// The contest record: parsing its id, its stage tests and its pairing tables.
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"

#include <algorithm>

namespace {

// The league info text of a parent id's parts (more than 3, position 0 "1").
QString leagueInfo(const QStringList& p, const QString& chsname)
{
    // Part 2 of the parent id picks the personal ("1") or group wording. value() gives an empty
    // text for part 4 when the id has only four parts, where at() would fail.
    return kqCntFill(p.at(2) == QLatin1String("1") ? "ZRCNT_JSPSCLRINFO" : "ZRCNT_JSUNTCLRINFO",
                     {p.value(3), p.value(4), chsname});
}

struct TUserKindTexts
{
    qint32 kind;
    const char* typeshow;
    const char* lsvwshow;
};
constexpr TUserKindTexts kUserKinds[] = {
    {11, "ZRCSMCT_TP_PSFANQI_N", "ZRCSMCT_TP_PSFANQI_N2"}, {12, "ZRCSMCT_TP_PSDBSDT_N", "ZRCSMCT_TP_PSDBSDT_N2"},
    {13, "ZRCSMCT_TP_GRPDSDT_N", "ZRCSMCT_TP_GRPDSDT_N2"}, {14, "ZRCSMCT_TP_GRPPCHG_N", "ZRCSMCT_TP_GRPPCHG_N2"},
    {15, "ZRCSMCT_TP_PSITRDT_N", "ZRCSMCT_TP_PSITRDT_N2"}, {16, "ZRCSMCT_TP_PSPLG_N", "ZRCSMCT_TP_PSPLG_N2"},
};

// key is a predicate, and the first match wins. The result points into the list itself, so it must
// not be kept across an append or a clear.
template <class E, class K>
E* findByKey(QList<E>& list, K key)
{
    auto it = std::find_if(list.begin(), list.end(), key);
    return it == list.end() ? nullptr : &*it;
}

} // namespace

// Parsing the id again after the copy rebuilds the derived texts from the dictionary as it is now,
// so they need not match those in the source.
TKQZRContestInfo TKQZRContestInfo::copyOf(const TKQZRContestInfo& cntinfo)
{
    TKQZRContestInfo c = cntinfo;
    c.set_ContestSeqID(c.zrcnt_seqid);
    return c;
}

// The parse result is dropped: an id that cannot be read still gives a record that holds this id,
// with the fields the parser did not reach left at their defaults.
TKQZRContestInfo TKQZRContestInfo::fromId(const QString& cntid)
{
    TKQZRContestInfo c;
    c.zrcnt_csm_usvtbmrk = 2;
    c.set_ContestSeqID(cntid);
    return c;
}

// Takes over the whole record, but only from one with the same id; any other is ignored silently.
// The derived texts are then rebuilt from the values just copied.
void TKQZRContestInfo::update_ContestInfo(const TKQZRContestInfo& cntinfo)
{
    if (cntinfo.zrcnt_seqid != zrcnt_seqid)
        return;
    *this = cntinfo;
    set_ContestSeqID(zrcnt_seqid);
}

// Stores the id first and fills the fields from it, branching on part 0: "1" is a league parent,
// "2" a contest. False does not mean unchanged: "2~1~53~x" has no known kind, yet the id, chess
// type 1 and its name are already set. For a league contest the parent id, stage and active flags
// must be in place before this call, because the info text is built from them.
bool TKQZRContestInfo::set_ContestSeqID(const QString& seqid)
{
    zrcnt_seqid = seqid;
    const QStringList p = to_getStrLstBySplitTilde(seqid);
    qint32 chs = 0;
    if (p.isEmpty() || !kqCntNumber(p.at(1), chs))
        return false;
    zrcnt_chstype = chs;
    zrcnt_chstypeshow = get_CntChsTypeName(chs);
    if (p.at(0) == QLatin1String("1")) {
        zrcnt_type = p.at(2) == QLatin1String("1") ? KQ_CNTKIND_PSJS_ROOT : KQ_CNTKIND_GRPJS_ROOT;
        zrcnt_year = p.value(3);
        // A part 4 that is missing or not numeric leaves the earlier period standing.
        kqCntNumber(p.value(4), zrcnt_Period);
        zrcnt_bgdate = p.value(5);
        zrcnt_info = leagueInfo(p, zrcnt_chstypeshow);
        return true;
    }
    qint32 code = 0;
    if (p.at(0) != QLatin1String("2") || !kqCntNumber(p.at(2), code))
        return false;
    const qint32 kind = get_CntKindByCode(code);
    // Relies on the order of the kind numbers: 11 and up are user contests, 3 to 7 service
    // contests, and -1 falls through to false.
    if (kind >= KQ_CNTKIND_CSM_FQ)
        return setUserKind(p, kind);
    if (kind >= KQ_CNTKIND_PSSCR)
        return setServiceKind(p, kind);
    return false;
}

bool TKQZRContestInfo::setServiceKind(const QStringList& p, qint32 kind)
{
    qint32 code = 0, period = 0;
    kqCntNumber(p.at(2), code);
    const bool periodic = kind == KQ_CNTKIND_PSSCR || kind == KQ_CNTKIND_GRPSCR || kind == KQ_CNTKIND_DBSCR;
    // Checked before the first write, so a score contest with an unreadable period keeps its old
    // type, level and texts.
    if (periodic && !kqCntNumber(p.at(3), period))
        return false;
    // The type must be set before the stage texts are asked for below, since those return an empty
    // text for any type that is not a league.
    zrcnt_type = kind;
    zrcnt_level = code;
    zrcnt_levelshow = get_CntGmLevelShowString(code);
    const char* caption = kind == KQ_CNTKIND_PSSCR    ? "ZRCNT_PSCAP"
                          : kind == KQ_CNTKIND_GRPSCR ? "ZRCNT_PSUNTCAP"
                          : kind == KQ_CNTKIND_DBSCR  ? "ZRCNT_DBUSSCR"
                          : kind == KQ_CNTKIND_PSJS   ? "ZRCNT_JSCAP"
                                                      : "ZRCNT_JSUNTCAP";
    zrcnt_name = zrcnt_typeshow = zrcnt_lsvwtpshow = kqCntText(caption);
    if (periodic) {
        zrcnt_Period = period;
        zrcnt_bgdate = p.value(4);
        zrcnt_bgtime = p.value(5);
        if (kind == KQ_CNTKIND_DBSCR)
            zrcnt_info = zrcnt_name;
        else
            zrcnt_info = kqCntFill(kind == KQ_CNTKIND_PSSCR ? "ZRCNT_PSCLRINFO" : "ZRCNT_PSUNTCLRINFO",
                                   {zrcnt_bgdate, p.at(3), zrcnt_chstypeshow});
        return true;
    }
    // A league sub-contest: its info comes from the parent's id, with the stage.
    zrcnt_bgdate = p.value(3);
    // Works from the parent id stored in the record, not from p, because a sub-contest's own id
    // does not supply the league's year and period here.
    set_CntJS_Info(zrcnt_prntseqid);
    const bool personal = kind == KQ_CNTKIND_PSJS;
    // The stage is added to the info only once play is under way: from stage 5 in a personal
    // league, from 3 in a group league. Stage 99, the end, is left out by the upper limit of 98.
    const qint32 from = personal ? 5 : 3;
    if (zrcnt_nowstage >= from && zrcnt_nowstage <= 98)
        zrcnt_info += QStringLiteral(" 【 ") + (personal ? get_JSStageShowString_US() : get_JSStageShowString_GRP()) +
                      QStringLiteral(" 】");
    return true;
}

bool TKQZRContestInfo::setUserKind(const QStringList& p, qint32 kind)
{
    zrcnt_type = kind;
    zrcnt_IsCsmCnt = true;
    zrcnt_csm_ownusid = p.value(3);
    zrcnt_bgdate = p.value(4);
    zrcnt_bgtime = p.value(5);
    for (const TUserKindTexts& t : kUserKinds) {
        if (t.kind == kind) {
            zrcnt_typeshow = kqCntText(t.typeshow);
            zrcnt_lsvwtpshow = kqCntText(t.lsvwshow);
        }
    }
    // The name is not part of the id, so zrcnt_name has to be filled before the id is parsed, or
    // the brackets follow an empty name.
    zrcnt_info = zrcnt_name + QStringLiteral("【 ") + zrcnt_typeshow + QStringLiteral(" 】");
    return true;
}

void TKQZRContestInfo::set_CntJS_Info(const QString& prantseqid)
{
    const QStringList p = to_getStrLstBySplitTilde(prantseqid);
    // The split guarantees four parts, which makes at(3) below valid. With an empty or foreign
    // parent id, year, period and info keep their values.
    if (p.isEmpty() || p.at(0) != QLatin1String("1"))
        return;
    zrcnt_year = p.at(3);
    kqCntNumber(p.value(4), zrcnt_Period);
    zrcnt_info = leagueInfo(p, zrcnt_chstypeshow);
}

QString TKQZRContestInfo::get_CntGmLevelShowString(qint32 gmlev)
{
    return get_CntTypeShowStr(gmlev);
}

// Picks the wording by type. Double-score contests have one fixed text whatever their stage, and
// the other score and user contests get an empty one.
QString TKQZRContestInfo::get_JSStageShowString()
{
    switch (zrcnt_type) {
    case KQ_CNTKIND_DBSCR:
        return kqCntText("ZRCNT_STAGE_GMING");
    case KQ_CNTKIND_PSJS_ROOT:
    case KQ_CNTKIND_PSJS:
        return get_JSStageShowString_US();
    case KQ_CNTKIND_GRPJS_ROOT:
    case KQ_CNTKIND_GRPJS:
        return get_JSStageShowString_GRP();
    default:
        return QString();
    }
}

QString TKQZRContestInfo::get_JSStageShowString_US() const
{
    if (zrcnt_type != KQ_CNTKIND_PSJS_ROOT && zrcnt_type != KQ_CNTKIND_PSJS)
        return QString();
    // Tested before the stage, so a closed league shows the end text even if its stage number
    // still says it is running.
    if (!zrcnt_Isactive)
        return kqCntText("ZRCNT_OPE_CNTENDSTR");
    const qint32 st = zrcnt_nowstage;
    if (st == 1)
        return kqCntText("ZRCNT_JSSTAGE_1_NM");
    // Stages 2 to 4 have two wordings each, chosen by the stage's own active flag: stage 3 looks
    // up "ZRCNT_JSSTAGE_3_1" while active and "ZRCNT_JSSTAGE_3_2" when not.
    if (st >= 2 && st <= 4)
        return KQLang().get_TextByKey(QStringLiteral("ZRCNT_JSSTAGE_%1_%2").arg(st).arg(zrcnt_stg_Isactive ? 1 : 2));
    if (st >= 5 && st <= 11)
        return get_CntStageShowStr(st);
    if (st >= 99)
        return kqCntText("ZRCNT_JSSTAGE_99");
    return QString();
}

QString TKQZRContestInfo::get_LeagueListStage(bool ismng) const
{
    // Works on a copy because the group stage text may write zrcnt_CtRound, which this const
    // method must not do to the record itself.
    TKQZRContestInfo v = *this;
    if (v.zrcnt_type == KQ_CNTKIND_PSJS)
        return v.get_JSStageShowString_US();
    if (v.zrcnt_type == KQ_CNTKIND_GRPJS)
        return v.get_JSStageShowString_GRP();
    return v.get_CntStgOrRnd_ShowString(ismng);
}

QString TKQZRContestInfo::get_JSStageShowString_GRP()
{
    if (zrcnt_type != KQ_CNTKIND_GRPJS_ROOT && zrcnt_type != KQ_CNTKIND_GRPJS)
        return QString();
    if (!zrcnt_Isactive)
        return kqCntText("ZRCNT_OPE_CNTENDSTR");
    switch (zrcnt_nowstage) {
    case 1:
        return kqCntText("ZRCNT_JSSTAGE_1_NM");
    case 2:
        return kqCntText(zrcnt_stg_Isactive ? "ZRCNT_JSUNTSTG_2_1" : "ZRCNT_JSUNTSTG_2_2");
    case 3:
        // Rounds count from 1. The corrected value stays in the record, so asking for the text can
        // change it.
        if (zrcnt_CtRound == 0)
            zrcnt_CtRound = 1;
        return kqCntFill("ZRCNT_JSUNTSTG_3_3", {QString::number(zrcnt_CtRound)});
    case 99:
        return kqCntText("ZRCNT_JSUNTSTG_4");
    default:
        return QString();
    }
}

// Clearing the active flag makes the league stage texts show the end wording and both entry tests
// below refuse, whatever the stage's own flag says.
void TKQZRContestInfo::doStgOpe_PreDel()
{
    zrcnt_nowstage = 99;
    zrcnt_Isactive = false;
}

void TKQZRContestInfo::doStgOpe_PreDel(const QString& delnote)
{
    zrcnt_stginfo = delnote;
    doStgOpe_PreDel();
}

// Entry is open only in stage 2, and only while both the contest and that stage are active.
bool TKQZRContestInfo::can_AppJSCntPtp() const
{
    return (zrcnt_type == KQ_CNTKIND_PSJS || zrcnt_type == KQ_CNTKIND_GRPJS) && zrcnt_Isactive && zrcnt_stg_Isactive &&
           zrcnt_nowstage == 2;
}

bool TKQZRContestInfo::can_CsmCtAppPtp() const
{
    return zrcnt_IsCsmCnt && zrcnt_Isactive && zrcnt_stg_Isactive && zrcnt_nowstage == 2;
}

// Null when no table has this id. The pointer leads into the record's list, so changes through it
// take effect there, and it is valid only until the list is next altered.
TKQZRCntUsVsTableInfo* TKQZRContestInfo::get_OneUsVtInfo(const QString& gmseqid)
{
    return findByKey(zrcnt_usvtlist, [&](const TKQZRCntUsVsTableInfo& e) { return e.usvt_gmid == gmseqid; });
}

TKQZRCntGrpVsTableInfo* TKQZRContestInfo::get_OneGRPVtInfo(const QString& grpvtid)
{
    return findByKey(zrcnt_grpvtlist, [&](const TKQZRCntGrpVsTableInfo& e) { return e.gpvt_seqid == grpvtid; });
}

// The group may stand on either side of the pairing. If it occurs in several tables, the first in
// list order is returned.
TKQZRCntGrpVsTableInfo* TKQZRContestInfo::get_OneGRPVtInfo_ByBch(qint32 bchid)
{
    return findByKey(zrcnt_grpvtlist, [&](const TKQZRCntGrpVsTableInfo& e) {
        return e.gpvt_grpid_1 == bchid || e.gpvt_grpid_2 == bchid;
    });
}

// The game id is the key: a known table is updated in place and keeps its position, an unknown one
// goes to the end.
void TKQZRContestInfo::upd_USVtInfo(const TKQZRCntUsVsTableInfo& usvtif)
{
    if (TKQZRCntUsVsTableInfo* e = get_OneUsVtInfo(usvtif.usvt_gmid))
        e->update_UsVtInfo(usvtif);
    else
        zrcnt_usvtlist.append(usvtif);
}

void TKQZRContestInfo::upd_USVtInfo(const QList<TKQZRCntUsVsTableInfo>& usvtlst)
{
    // Entries go in one by one, so a second entry with the same game id updates the first instead
    // of adding a duplicate.
    for (const TKQZRCntUsVsTableInfo& e : usvtlst)
        upd_USVtInfo(e);
}

void TKQZRContestInfo::upd_GRPVtInfo(const TKQZRCntGrpVsTableInfo& grpvtif)
{
    if (TKQZRCntGrpVsTableInfo* e = get_OneGRPVtInfo(grpvtif.gpvt_seqid))
        e->update_GrpVtInfo(grpvtif);
    else
        zrcnt_grpvtlist.append(grpvtif);
}

void TKQZRContestInfo::upd_GRPVtInfo(const QList<TKQZRCntGrpVsTableInfo>& grpvtlst)
{
    for (const TKQZRCntGrpVsTableInfo& e : grpvtlst)
        upd_GRPVtInfo(e);
}

void TKQZRContestInfo::reset_USVtInfo(const QList<TKQZRCntUsVsTableInfo>& usvtlst)
{
    // Updating alone never removes a table, so the list is cleared first to drop those that the
    // new list lacks.
    clr_USVtLst();
    upd_USVtInfo(usvtlst);
}

void TKQZRContestInfo::reset_GRPVtInfo(const QList<TKQZRCntGrpVsTableInfo>& grpvtlst)
{
    clr_GRPVtLst();
    upd_GRPVtInfo(grpvtlst);
}

// Applies one operation to several tables. Mark 4 sets status 3, 5 sets 0 and 6 sets 4; any other
// mark changes only the note. The note is overwritten in each table found, even by an empty text,
// and ids without a table are skipped.
void TKQZRContestInfo::upd_USVtInfo(qint32 opemk, const QString& vtbnote, const QStringList& gmidlst)
{
    for (const QString& id : gmidlst) {
        TKQZRCntUsVsTableInfo* e = get_OneUsVtInfo(id);
        if (!e)
            continue;
        e->usvt_otherinfo = vtbnote;
        if (opemk == 4)
            e->usvt_gmstus = 3;
        else if (opemk == 5)
            e->usvt_gmstus = 0;
        else if (opemk == 6)
            e->usvt_gmstus = 4;
    }
}

void TKQZRContestInfo::upd_GRPVtInfo(qint32 opemk, const QString& vtbnote, const QStringList& gmidlst)
{
    static constexpr qint32 kStatus[] = {-1, 1, 2, 0, 3, 2, 4}; // by mark 0-6; -1 unchanged
    for (const QString& id : gmidlst) {
        TKQZRCntGrpVsTableInfo* e = get_OneGRPVtInfo(id);
        if (!e)
            continue;
        e->gpvt_otherinfo = vtbnote;
        // The range check keeps the index inside the table and skips mark 0, so its -1 is never
        // stored as a status; mark 0 changes the note alone. Mark 4, for example, stores status 3.
        if (opemk >= 1 && opemk <= 6)
            e->gpvt_gmstus = kStatus[opemk];
    }
}

// Writes status, winner and score as given, without checking them against each other. An id
// without a table is ignored, and no entry is created for it.
void TKQZRContestInfo::upd_GRPVtInfo(const QString& seqid, qint32 vtstus, qint32 vtwinner, const QString& winscr)
{
    if (TKQZRCntGrpVsTableInfo* e = get_OneGRPVtInfo(seqid)) {
        e->gpvt_gmstus = vtstus;
        e->gpvt_winner = vtwinner;
        e->gpvt_resscr = winscr;
    }
}

// The status argument has no effect: the table is handed 5 with the winner and score, whatever the
// caller passes.
void TKQZRContestInfo::upd_USVtInfo(const QString& gmid, qint32 /*gmstus*/, qint32 vtwinner, const QString& utwscr)
{
    if (TKQZRCntUsVsTableInfo* e = get_OneUsVtInfo(gmid))
        e->upd_VtbStsWithGmRst(5, vtwinner, utwscr);
}
