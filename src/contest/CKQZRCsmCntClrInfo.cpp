// The custom contest record: its stage refreshes and texts, its registrants,
// injections and pairing lists, and the checks of the organiser's and the users'
// requests. Money is summed and compared in 64 bits.
#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace {

// Null when the core services have no user. Callers that use the pointer test it first, and selfId
// turns that case into an empty id.
const TKQGoUserInfo* self()
{
    return KQCoreSvc().USER_INFO();
}

QString selfId()
{
    return self() ? self()->user_id : QString();
}

QString money(qint64 v)
{
    return TKQGoUtils::to_splitMoneyStr(v);
}

// Text that is not a number becomes 0, which no side uses, so callers need only test for 1 up to
// their number of sides.
qint32 sideNumber(const QString& side)
{
    qint32 n = 0;
    return kqCntNumber(side, n) ? n : 0;
}

} // namespace

// ---- registrants and limits ----

TKQZRCsmCntUserInfo TKQZRCsmCntUserInfo::copyOf(const TKQZRCsmCntUserInfo& csmusif)
{
    // A page status of 0 or below becomes 1, so registrants that enter the list through
    // add_OneRgsUsInfo start with a positive one.
    TKQZRCsmCntUserInfo u = csmusif;
    if (u.csmctuser_pgnowst <= 0)
        u.csmctuser_pgnowst = 1;
    return u;
}

// A group id from 400 up wins over the country. Country ids 100 to 399 are used directly as the
// image index, and anything else gives -1.
qint32 TKQZRCsmCntUserInfo::get_UserImgIdx() const
{
    if (csmctuser_grpid >= 400)
        return KQCoreSvc().get_GroupLogoImgidx(csmctuser_grpid);
    return csmctuser_ctyid >= 100 && csmctuser_ctyid < 400 ? csmctuser_ctyid : -1;
}

QString TKQZRCsmCntUserInfo::get_UserBeInStr(const std::function<QString(qint32)>& groupName) const
{
    return csmctuser_grpid >= 400 && groupName ? groupName(csmctuser_grpid) : QString();
}

// This call also corrects the stored status: outside the lobby it becomes 4, and a 4 found on a
// user who is in the lobby goes back to 1. get_UsStus_Col reads the stored value, so ask for the
// text first when both are shown.
QString TKQZRCsmCntUserInfo::get_UsStus_Str(bool inLobby)
{
    if (!inLobby)
        csmctuser_status = 4;
    else if (csmctuser_status == 4)
        csmctuser_status = 1;
    return TKQGoUserInfo::getUsStatus_ShowStr(csmctuser_status);
}

TKQColor TKQZRCsmCntUserInfo::get_UsStus_Col() const
{
    return TKQGoUserInfo::getUsStatus_Color(csmctuser_status);
}

// The named list only counts under mark 3, where it holds nicknames. Under any other mark the
// answer is true, so this is no full check of the limit.
bool TKQZRCsmCntRgsRstnInfo::chk_UsInLmt_AsgUs(const QString& susnick) const
{
    return csmctrgs_mark != 3 || csmctrgs_dsc.contains(susnick);
}

// Go by the return value, not by errmsg: the refusal text is put in before the mark is examined
// and stays there when a limit is met. A null user is refused with an empty message.
bool TKQZRCsmCntRgsRstnInfo::Is_UsCanRgs(qint32 chstype, const TKQGoUserInfo* usinfo, QString& errmsg) const
{
    errmsg.clear();
    if (!usinfo)
        return false;
    // Users who can manage contest rooms are turned away first, so they are refused even where the
    // contest has no limit.
    if (usinfo->ustype_CanMnyZRCntRm()) {
        errmsg = kqCntText("ZRCSMCT_RLM_MGUSOT");
        return false;
    }
    if (csmctrgs_mark == 0)
        return true;
    errmsg = kqCntText("ZRCSMCT_RLM_RGSOUT") + QStringLiteral(" ( ") + kqCntText("ZRCSMCT_RLM_RGSOTC") +
             QStringLiteral(" ) ");
    switch (csmctrgs_mark) {
    case 1: {
        // The score is taken for the contest's chess type, with plain chess standing in when the
        // type maps to no game, and is then turned into a grade for the comparison below.
        const qint32 score = usinfo->scoreIn(KQGameOfChessType(chstype).value_or(KQGame::Chess));
        const qint32 grade = get_ScrLevelByScore(score, chstype);
        qint32 lo = 0, hi = 0;
        // Both bounds must be present and numeric, and both are inclusive: a description of 3 and
        // 7 admits grades 3 to 7 and refuses 8. A reversed pair admits nobody.
        if (csmctrgs_dsc.size() < 2 || !kqCntNumber(csmctrgs_dsc.at(0), lo) || !kqCntNumber(csmctrgs_dsc.at(1), hi))
            return false;
        return lo <= grade && grade <= hi;
    }
    case 2:
        if (!usinfo->ustype_IsInZRGroup())
            return false;
        // An empty list admits a member of any group. Otherwise the user's group id must stand in
        // it as decimal text.
        return csmctrgs_dsc.isEmpty() || csmctrgs_dsc.contains(QString::number(usinfo->user_orgid));
    case 3:
        return chk_UsInLmt_AsgUs(usinfo->user_nickname);
    default:
        return false;
    }
}

// Checks a limit as the organiser entered it, before any user is measured against it. Marks 0 and
// 2 need nothing more, and an unknown mark fails. A null limit, an unknown mark and bounds that
// are not numbers fail without touching showmsg.
bool TKQZRCsmCntRgsRstnInfo::chk_RgsIfIsOk(qint32 cttype, const TKQZRCsmCntRgsRstnInfo* l, QString& showmsg)
{
    if (!l)
        return false;
    const auto kindName = [](const char* key) {
        return QStringLiteral("【 ") + kqCntText(key) + QStringLiteral(" 】");
    };
    switch (l->csmctrgs_mark) {
    case 0:
    case 2:
        return true;
    case 1: {
        if (l->csmctrgs_dsc.size() < 2) {
            showmsg = kqCntFill("ZRCSMCT_MSG_RGMEREMP", {kindName("ZRCSMCT_APUSLMT_1")});
            return false;
        }
        qint32 lo = 0, hi = 0;
        if (!kqCntNumber(l->csmctrgs_dsc.at(0), lo) || !kqCntNumber(l->csmctrgs_dsc.at(1), hi))
            return false;
        if (lo <= hi)
            return true;
        showmsg = kqCntFill("ZRCSMCT_MSG_RGMERSCR", {kindName("ZRCSMCT_APUSLMT_1")});
        return false;
    }
    case 3: {
        if (l->csmctrgs_dsc.isEmpty()) {
            showmsg = kqCntFill("ZRCSMCT_MSG_RGMEREMP", {kindName("ZRCSMCT_APUSLMT_3")});
            return false;
        }
        // The named users must reach the type's fewest registrants; the rules are the
        // program's (their defaults when none is installed).
        static const TKQZRContestDftRuleObj defaults{QString()};
        // Receives the reason from the minimum check and is then set into the surrounding message.
        // It stays empty for a contest type outside 11 to 16, which that check refuses without a
        // text.
        QString text;
        if (TKQZRCsmCntClrInfo::doCheck_UsRgsAsgLmt_CtMin(cttype, qint32(l->csmctrgs_dsc.size()), defaults, text))
            return true;
        showmsg = kqCntFill("ZRCSMCT_MSG_RGMERUID", {kindName("ZRCSMCT_APUSLMT_3"), text});
        return false;
    }
    default:
        return false;
    }
}

// ---- the record ----

TKQZRCsmCntClrInfo TKQZRCsmCntClrInfo::copyOf(const TKQZRCsmCntClrInfo& src, const TKQZRContestInfo* base)
{
    // Works on a copy, so the source keeps its own split of the pairings. The result text and the
    // user's own playing status are derived values and start afresh here instead of being taken
    // over.
    TKQZRCsmCntClrInfo c = src;
    c.zrcsmct_ResultShow.clear();
    c.zrcsmct_plgstatus_self = 0;
    // The reward manager holds its own copy of the contest type, which has to agree with the
    // record's.
    c.zrcsmct_rwdmng.CsmCt_Type = c.zrcsmct_cttype;
    // One rule for the first reply and every later one: the pairings of the current
    // round are the current table, whatever the type; all are history once it is over.
    const QList<TKQZRCntUsVsTableInfo> all = src.zrcsmct_nowvtlist + src.zrcsmct_hisvtlist;
    c.zrcsmct_nowvtlist.clear();
    c.zrcsmct_hisvtlist.clear();
    for (const TKQZRCntUsVsTableInfo& e : all) {
        // With current round 2, pairings of rounds 1, 2 and 2 leave one in the history and two in
        // the current table. Stage 99 sends the same three to the history.
        if (c.zrcsmct_nowstage != 99 && e.usvt_ctrnd == c.zrcsmct_nowround)
            c.zrcsmct_nowvtlist.append(e);
        else
            c.zrcsmct_hisvtlist.append(e);
    }
    // The owner's id comes from the base record. Is_SelfIsCntCreater and add_OneIjtInfo depend on
    // it to recognise the organiser.
    if (base)
        c.zrcsmct_owuserid = base->zrcnt_csm_ownusid;
    // Has to come last, since it reads the registrants, the stage and the pairing lists as split
    // above.
    c.reset_UsGmOrderData();
    return c;
}

bool TKQZRCsmCntClrInfo::Is_SelfIsCntCreater() const
{
    // Without the test for an empty id, a missing owner and a missing user would compare equal and
    // make the user the organiser.
    return !zrcsmct_owuserid.isEmpty() && zrcsmct_owuserid == selfId();
}

// The new stage values are stored before anything else because ini_Plg_SelfGmStatus reads them to
// work out the user's own status.
void TKQZRCsmCntClrInfo::doRfsh_CntStgOpe(qint32 opemark, qint32 ctnowstg, qint32 ctnowtrn, bool stgisactv,
                                          const QString& gpgsetord)
{
    zrcsmct_nowstage = ctnowstg;
    zrcsmct_nowround = ctnowtrn;
    zrcsmct_stgisactive = stgisactv;
    zrcsmct_gporder = gpgsetord;
    if (zrcsmct_cttype == KQ_CNTKIND_CSM_PLG)
        ini_Plg_SelfGmStatus();
    // These two types keep their registration state apart from the stage: 1 is open and 2 is
    // stopped, as doShk_GdbEnb and registrationOpen read it. Other operation marks leave the state
    // alone.
    if (zrcsmct_cttype == KQ_CNTKIND_CSM_GDB || zrcsmct_cttype == KQ_CNTKIND_CSM_PLG) {
        if (opemark == 1)
            zrcsmct_gdbrgsstus = 1;
        else if (opemark == 2)
            zrcsmct_gdbrgsstus = 2;
    }
}

// Closes the contest locally: the stage becomes 99 and the current table is emptied into the
// history. A null note keeps the old one, whereas an empty but non-null note replaces it.
void TKQZRCsmCntClrInfo::doStgOpe_PreDel(const QString& delnote)
{
    if (!delnote.isNull())
        zrcsmct_stgnote = delnote;
    zrcsmct_nowstage = 99;
    zrcsmct_stgisactive = false;
    // The loop takes copies, so the status is changed on the copy that goes into the history.
    // Pairings with status 0 are dropped, status 8 is kept as it is, and the rest become 5.
    for (TKQZRCntUsVsTableInfo e : zrcsmct_nowvtlist) {
        if (e.usvt_gmstus == 0)
            continue;
        if (e.usvt_gmstus != 8)
            e.usvt_gmstus = 5;
        zrcsmct_hisvtlist.append(e);
    }
    zrcsmct_nowvtlist.clear();
}

// The winner and score must be stored before the text is built from them. Until stage 99 the call
// only stores them, and the text stays empty.
void TKQZRCsmCntClrInfo::upd_CsmCtResult(const QString& winner, const QString& winscr)
{
    zrcsmct_winner = winner;
    zrcsmct_winscr = winscr;
    set_CsmCtResult();
}

void TKQZRCsmCntClrInfo::set_CsmCtResult()
{
    if (zrcsmct_nowstage != 99) {
        zrcsmct_ResultShow.clear();
        return;
    }
    // The winner field is read as a side number for the team types, while the FQ and PRT types
    // show it as it stands. sideOk guards the index n - 1 into the group names.
    const qint32 n = sideNumber(zrcsmct_winner);
    const bool sideOk = n >= 1 && n <= zrcsmct_gpnmlist.size();
    const auto framed = [](const char* key, const QString& who) {
        return kqCntText(key) + QStringLiteral("【 ") + who + QStringLiteral(" 】");
    };
    QString r;
    switch (zrcsmct_cttype) {
    case KQ_CNTKIND_CSM_FQ:
    case KQ_CNTKIND_CSM_PRT:
        if (!zrcsmct_winner.isEmpty())
            r = framed("ZRGM_WINNAME_1", zrcsmct_winner);
        break;
    case KQ_CNTKIND_CSM_PDB: {
        // Here the score field carries names, parted by the character with code 1. The first is
        // shown as the winner and a second, if present, as the runner-up; empty parts are skipped.
        const QStringList parts = zrcsmct_winscr.split(QChar(1), Qt::SkipEmptyParts);
        if (sideOk && !parts.isEmpty()) {
            r = framed("ZRGM_WINNAME_1", parts.at(0));
            if (parts.size() >= 2)
                r += QStringLiteral(" ; ") + framed("ZRGM_WINNAME_2", parts.at(1));
        }
        break;
    }
    case KQ_CNTKIND_CSM_GDB:
        if (sideOk) {
            // The number of games is the history and the current table together, so it comes out
            // the same whether or not the last pairings have been moved to the history.
            const qint32 games = qint32(zrcsmct_hisvtlist.size() + zrcsmct_nowvtlist.size());
            r = kqCntText("CAP_BETTOTAL") + QStringLiteral(" : ") +
                kqCntFill("ZRCNT_GMUTTN_CAP", {QString::number(games)}) + QStringLiteral(" ; ") +
                kqCntText("CAP_SCRRATE") + QStringLiteral(" ") + QStringLiteral("『  ") + zrcsmct_winscr +
                QStringLiteral("  』 ; ");
            if (!zrcsmct_gpnmlist.at(n - 1).isEmpty())
                r += QStringLiteral(" ") + kqCntFill("ZRGM_WINNAME_CNT", {zrcsmct_gpnmlist.at(n - 1)});
        }
        break;
    case KQ_CNTKIND_CSM_GPG:
        if (sideOk) {
            r = zrcsmct_winscr.isEmpty() ? QString() : zrcsmct_winscr + QStringLiteral(" ; ");
            if (!zrcsmct_gpnmlist.at(n - 1).isEmpty())
                r += kqCntFill("ZRGM_WINNAME_CNT", {zrcsmct_gpnmlist.at(n - 1)});
        }
        break;
    default:
        return; // a staged contest keeps its text
    }
    zrcsmct_ResultShow = r;
}

// The text is built on first demand and kept, which is why this method is not const.
// upd_CsmCtResult rebuilds it when the winner changes.
QString TKQZRCsmCntClrInfo::get_CsmCntResult_Str()
{
    if (zrcsmct_nowstage != 99)
        return QString();
    if (zrcsmct_ResultShow.isEmpty())
        set_CsmCtResult();
    return zrcsmct_ResultShow;
}

QString TKQZRCsmCntClrInfo::get_CsmCntTpStr(qint32 ctype)
{
    static const char* const keys[] = {"ZRCSMCT_TP_PSFANQI_N", "ZRCSMCT_TP_PSDBSDT_N", "ZRCSMCT_TP_GRPDSDT_N",
                                       "ZRCSMCT_TP_GRPPCHG_N", "ZRCSMCT_TP_PSITRDT_N", "ZRCSMCT_TP_PSPLG_N"};
    // Type 11 maps to index 0 and type 16 to index 5. The range test keeps the index inside the
    // array, so the order of the keys must follow the type numbers.
    return ctype >= 11 && ctype <= 16 ? kqCntText(keys[ctype - 11]) : QString();
}

QString TKQZRCsmCntClrInfo::get_CsmCnt_TypeShowStr() const
{
    return zrcsmct_cttype == KQ_CNTKIND_CSM_PLG ? QString() : get_CsmCntTpStr(zrcsmct_cttype);
}

QString TKQZRCsmCntClrInfo::get_CsmCnt_StgClrStr() const
{
    switch (zrcsmct_nowstage) {
    case 1:
        return kqCntText("ZRCNT_JSSTAGE_1_NM");
    case 2:
        return kqCntText(zrcsmct_stgisactive ? "ZRCNT_JSUNTSTG_2_1" : "ZRCNT_JSUNTSTG_2_2");
    case 3:
        return kqCntFill("ZRCNT_JSUNTSTG_3_3", {QString::number(zrcsmct_nowround)});
    case 99:
        return kqCntText("ZRCNT_JSUNTSTG_4");
    default:
        return QString();
    }
}

// The type text is empty for a KQ_CNTKIND_CSM_PLG contest, so its first pair of brackets encloses
// nothing.
QString TKQZRCsmCntClrInfo::get_CsmCnt_CNameCrStr() const
{
    return zrcsmct_name + QStringLiteral(" 【 ") + get_CsmCnt_TypeShowStr() + QStringLiteral(" 】 【 ") +
           get_ChsTypeCaption(zrcsmct_chstype, false) + QStringLiteral(" 】");
}

namespace {

QString orderCaption(const QStringList& names, const char* separator)
{
    return kqCntFill("ZRCSMCT_GPODRMD_CAP",
                     {QLatin1Char(' ') + names.join(QLatin1String(separator)) + QLatin1Char(' ')});
}

} // namespace

// Each character of the order is a team digit, so "31" names team 3 and then team 1. Orders
// shorter than two characters give no note.
QString TKQZRCsmCntClrInfo::getCsmGpg_OrderNote(const QString& setorder)
{
    if (setorder.size() < 2)
        return QString();
    static const char* const kTeams[] = {"ZRCSMCT_GPCHGGP_1", "ZRCSMCT_GPCHGGP_2", "ZRCSMCT_GPCHGGP_3",
                                         "ZRCSMCT_GPCHGGP_4"};
    QStringList names;
    for (QChar ch : setorder) {
        // Subtracting '1' turns the digits 1 to 4 into the indexes 0 to 3. Any other character
        // adds an empty name, so the positions of the rest stay as they were.
        const int n = ch.unicode() - '1';
        names << (n >= 0 && n < 4 ? kqCntText(kTeams[n]) : QString());
    }
    return orderCaption(names, " , ");
}

QString TKQZRCsmCntClrInfo::get_CsmGpg_OrderNoteShow(bool gpsetodrmd) const
{
    // An order is only worth showing for a team contest with more than two groups; with two or
    // fewer the note is left empty.
    if (zrcsmct_cttype != KQ_CNTKIND_CSM_GPG || zrcsmct_gpnmlist.size() <= 2 || zrcsmct_setcount <= 2)
        return QString();
    const auto quoted = [](const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); };
    QStringList names;
    // Without a drawn order the groups are listed as they are stored. With one, an empty
    // zrcsmct_gporder means it is not known yet, and a general text is shown instead.
    if (!gpsetodrmd) {
        for (const QString& g : zrcsmct_gpnmlist)
            names << quoted(g);
        return orderCaption(names, " -> ");
    }
    if (zrcsmct_gporder.isEmpty())
        return kqCntText("ZRCSMCT_GPODRMD");
    for (QChar ch : zrcsmct_gporder) {
        const int n = ch.unicode() - '1';
        // Unlike getCsmGpg_OrderNote, a digit without a group is skipped here, so "142" with three
        // groups shows the first and the second.
        if (n >= 0 && n < 4 && n < zrcsmct_gpnmlist.size())
            names << quoted(zrcsmct_gpnmlist.at(n));
    }
    return orderCaption(names, " -> ");
}

// The status becomes 1 only when the user is registered in a contest of this type whose third
// stage is running. It is reset first, so a failed condition leaves 0.
void TKQZRCsmCntClrInfo::ini_Plg_SelfGmStatus()
{
    zrcsmct_plgstatus_self = 0;
    const QString id = selfId();
    if (zrcsmct_cttype == KQ_CNTKIND_CSM_PLG && !id.isEmpty() && get_OneRgsUsInfo(id) && zrcsmct_nowstage == 3 &&
        zrcsmct_stgisactive)
        zrcsmct_plgstatus_self = 1;
}

// Follows the stage and its activity alone, without looking at the type or the registrants as
// ini_Plg_SelfGmStatus does.
void TKQZRCsmCntClrInfo::upd_Plg_SelfGmStatus()
{
    zrcsmct_plgstatus_self = zrcsmct_nowstage == 3 && zrcsmct_stgisactive ? 1 : 0;
}

// ---- registrants, injections, pairings ----

void TKQZRCsmCntClrInfo::add_OneIjtInfo(const TKQZRCsmCntJnVntInfo& ijtinfo)
{
    // The organiser's money is his fund: known by his id once the record has it, by
    // his nickname in a record just decoded.
    const bool organiser = zrcsmct_owuserid.isEmpty() ? ijtinfo.csmctjvt_usernick == zrcsmct_owusernick
                                                      : ijtinfo.csmctjvt_userid == zrcsmct_owuserid;
    // The organiser's amount goes into zrcsmct_owusfund and not into the list. chk_MnyEnough adds
    // the fund and the list together, so an entry in both would be counted twice.
    if (organiser) {
        zrcsmct_owusfund += ijtinfo.csmctjvt_count;
        zrcsmct_owasgwin = ijtinfo.csmctjvt_asgnwin;
        return;
    }
    // A user has one entry in the list. Later money is added to it while the nickname and side are
    // replaced: 500 followed by 300 leaves a single entry of 800.
    auto it = std::find_if(zrcsmct_ijtlist.begin(), zrcsmct_ijtlist.end(),
                           [&](const TKQZRCsmCntJnVntInfo& o) { return o.csmctjvt_userid == ijtinfo.csmctjvt_userid; });
    if (it == zrcsmct_ijtlist.end()) {
        zrcsmct_ijtlist.append(ijtinfo);
        return;
    }
    it->csmctjvt_usernick = ijtinfo.csmctjvt_usernick;
    it->csmctjvt_asgnwin = ijtinfo.csmctjvt_asgnwin;
    it->csmctjvt_count += ijtinfo.csmctjvt_count;
}

void TKQZRCsmCntClrInfo::add_OneRgsUsInfo(const TKQZRCsmCntUserInfo& usinfo)
{
    add_OneRgsUsInfo(usinfo, false);
}

// Returns null when the id is registered already, and the old entry then stays unchanged. The
// returned pointer leads into the list, so it must not be kept across a later change of the
// registrants.
const TKQZRCsmCntUserInfo* TKQZRCsmCntClrInfo::add_OneRgsUsInfo(const TKQZRCsmCntUserInfo& usinfo, bool isplgsts)
{
    if (get_OneRgsUsInfo(usinfo.csmctuser_id))
        return nullptr;
    zrcsmct_rgsuslist.append(TKQZRCsmCntUserInfo::copyOf(usinfo));
    // The user's own status is raised only if the caller asks for it and the third stage is
    // running; the two-argument-free route through the shorter overload leaves it alone.
    if (isplgsts && zrcsmct_cttype == KQ_CNTKIND_CSM_PLG && usinfo.csmctuser_id == selfId() && zrcsmct_nowstage == 3 &&
        zrcsmct_stgisactive)
        zrcsmct_plgstatus_self = 1;
    return &zrcsmct_rgsuslist.last();
}

void TKQZRCsmCntClrInfo::del_OneRgsUsInfo(const QString& usid)
{
    // The status is cleared when the user himself is removed, so the record doesn't go on showing
    // him as playing.
    if (usid == selfId())
        zrcsmct_plgstatus_self = 0;
    zrcsmct_rgsuslist.removeIf([&](const TKQZRCsmCntUserInfo& u) { return u.csmctuser_id == usid; });
}

void TKQZRCsmCntClrInfo::del_SomeRgsUsInfo(const QStringList& usidlst)
{
    for (const QString& id : usidlst) {
        del_OneRgsUsInfo(id);
        // In this type a removed registrant also takes his current pairing with him. The first
        // match on either seat is erased, and the history is kept.
        if (zrcsmct_cttype != KQ_CNTKIND_CSM_GDB)
            continue;
        auto it = std::find_if(zrcsmct_nowvtlist.begin(), zrcsmct_nowvtlist.end(),
                               [&](const auto& e) { return e.usvt_usid_1 == id || e.usvt_usid_2 == id; });
        if (it != zrcsmct_nowvtlist.end())
            zrcsmct_nowvtlist.erase(it);
    }
}

// Changes the side of registrants that are found and passes over unknown ids. Side numbers are
// stored as decimal text, the form the counting methods compare with.
void TKQZRCsmCntClrInfo::dorgsus_move(qint32 newset, const QStringList& usidlst)
{
    for (const QString& id : usidlst) {
        if (TKQZRCsmCntUserInfo* u = get_OneRgsUsInfo(id))
            u->csmctuser_appwhich = QString::number(newset);
    }
}

// The pointer leads into zrcsmct_rgsuslist and allows changes in place. Adding or removing
// registrants can invalidate it.
TKQZRCsmCntUserInfo* TKQZRCsmCntClrInfo::get_OneRgsUsInfo(const QString& usid)
{
    for (TKQZRCsmCntUserInfo& u : zrcsmct_rgsuslist) {
        if (u.csmctuser_id == usid)
            return &u;
    }
    return nullptr;
}

// Serves the two-sided types. For other types the two counts are left untouched, so the caller
// must have given them values beforehand.
void TKQZRCsmCntClrInfo::get_RgsUsCount(qint32& usctst1, qint32& usctst2) const
{
    if (zrcsmct_cttype < KQ_CNTKIND_CSM_FQ || zrcsmct_cttype > KQ_CNTKIND_CSM_GDB)
        return;
    usctst1 = usctst2 = 0;
    for (const TKQZRCsmCntUserInfo& u : zrcsmct_rgsuslist) {
        usctst1 += u.csmctuser_appwhich == QLatin1String("1");
        usctst2 += u.csmctuser_appwhich == QLatin1String("2");
    }
}

// Here the four counts are zeroed before the type is tested, so a contest of another type gives
// four zeros. Registrants whose side is not 1 to 4 are not counted.
void TKQZRCsmCntClrInfo::get_RgsUsCount(qint32& usctst1, qint32& usctst2, qint32& usctst3, qint32& usctst4) const
{
    qint32* counts[] = {&usctst1, &usctst2, &usctst3, &usctst4};
    for (qint32* c : counts)
        *c = 0;
    if (zrcsmct_cttype != KQ_CNTKIND_CSM_GPG)
        return;
    for (const TKQZRCsmCntUserInfo& u : zrcsmct_rgsuslist) {
        const qint32 n = sideNumber(u.csmctuser_appwhich);
        if (n >= 1 && n <= 4)
            ++*counts[n - 1];
    }
}

// The PRT type has no groups to name, and a side outside the stored groups gives an empty string
// as well.
QString TKQZRCsmCntClrInfo::get_GpNameWithRgsAsg(const TKQZRCsmCntUserInfo& usobj) const
{
    if (zrcsmct_cttype == KQ_CNTKIND_CSM_PRT)
        return QString();
    const qint32 n = sideNumber(usobj.csmctuser_appwhich);
    return n >= 1 && n <= zrcsmct_gpnmlist.size() ? zrcsmct_gpnmlist.at(n - 1) : QString();
}

qint64 TKQZRCsmCntClrInfo::get_AllOthIjtMny() const
{
    // When outside money isn't permitted, the sum is 0 whatever the list holds. The organiser's
    // own fund is not part of it.
    if (!zrcsmct_pmtjnvnt)
        return 0;
    qint64 sum = 0;
    for (const TKQZRCsmCntJnVntInfo& j : zrcsmct_ijtlist)
        sum += j.csmctjvt_count;
    return sum;
}

qint64 TKQZRCsmCntClrInfo::get_AllUsRgsMny() const
{
    // Both factors are widened before the multiplication, so the product is formed in 64 bits.
    return qint64(zrcsmct_rgsuslist.size()) * qint64(zrcsmct_rstfee);
}

TKQZRCntUsVsTableInfo* TKQZRCsmCntClrInfo::get_OneVtbInfo_NowVtb(const QString& gmid)
{
    for (TKQZRCntUsVsTableInfo& e : zrcsmct_nowvtlist) {
        if (e.usvt_gmid == gmid)
            return &e;
    }
    return nullptr;
}

// The current table is searched before the history, so an id present in both yields the current
// entry.
TKQZRCntUsVsTableInfo* TKQZRCsmCntClrInfo::get_SomeVtInfo(const QString& gmid)
{
    if (TKQZRCntUsVsTableInfo* e = get_OneVtbInfo_NowVtb(gmid))
        return e;
    for (TKQZRCntUsVsTableInfo& e : zrcsmct_hisvtlist) {
        if (e.usvt_gmid == gmid)
            return &e;
    }
    return nullptr;
}

// Replaces the current table without sending the old one to the history, then rebuilds the order
// lists from the new pairings. Use upd_NowVtbList_NextRnd when a round has ended.
void TKQZRCsmCntClrInfo::upd_NowVtbList(const QList<TKQZRCntUsVsTableInfo>& lstnew)
{
    zrcsmct_nowvtlist = lstnew;
    reset_UsGmOrderData();
}

void TKQZRCsmCntClrInfo::upd_NowVtbList_NextRnd(const QList<TKQZRCntUsVsTableInfo>& lstnew)
{
    // The finished round has to be moved before the assignment, which would otherwise overwrite
    // its pairings.
    move_NewVtbToHisVtb();
    zrcsmct_nowvtlist = lstnew;
    // When a PRT contest's new round comes without pairings, the old playing order is dropped.
    // Otherwise this method leaves the order lists as they are.
    if (zrcsmct_cttype == KQ_CNTKIND_CSM_PRT && lstnew.isEmpty())
        zrcsmct_usgmvtlist.clear();
}

void TKQZRCsmCntClrInfo::move_NewVtbToHisVtb()
{
    zrcsmct_hisvtlist += zrcsmct_nowvtlist;
    zrcsmct_nowvtlist.clear();
}

void TKQZRCsmCntClrInfo::upd_LstVtInfo(qint32 opemk, const QStringList& gmidlst)
{
    static constexpr qint32 kStatus[] = {-1, 1, 2, 0, 3, 0, 4}; // by operation 0-6; -1 unchanged
    // The range test also protects the index into kStatus. Operation 4, for example, writes status
    // 3, and operations 3 and 5 both write 0.
    if (opemk < 1 || opemk > 6)
        return;
    for (const QString& id : gmidlst) {
        if (TKQZRCntUsVsTableInfo* e = get_OneVtbInfo_NowVtb(id))
            e->usvt_gmstus = kStatus[opemk];
    }
}

void TKQZRCsmCntClrInfo::upd_OneVtbInfo(const QString& gmid, qint32 winner, const QString& winscr)
{
    // Looks in the current table alone, so a result for a game already in the history changes
    // nothing.
    if (TKQZRCntUsVsTableInfo* e = get_OneVtbInfo_NowVtb(gmid))
        e->upd_VtbStsWithGmRst(5, winner, winscr);
}

// Rebuilds zrcsmct_usgmvtlist, the playing order as two parallel lists of user ids. Other types,
// and stages other than 3, keep whatever order they had.
void TKQZRCsmCntClrInfo::reset_UsGmOrderData()
{
    const bool gdb = zrcsmct_cttype == KQ_CNTKIND_CSM_GDB;
    if ((!gdb && zrcsmct_cttype != KQ_CNTKIND_CSM_PRT) || zrcsmct_nowstage != 3)
        return;
    struct TOrder
    {
        qint32 seq;
        QString first, second;
    };
    QList<TOrder> orders;
    const auto take = [&](const TKQZRCntUsVsTableInfo& e) {
        const TKQZRCsmCntUserInfo* u1 = get_OneRgsUsInfo(e.usvt_usid_1);
        const TKQZRCsmCntUserInfo* u2 = get_OneRgsUsInfo(e.usvt_usid_2);
        const qint32 seq = e.get_GmInCtOdSeqNo();
        // A pairing counts only if both users are still registered and it has a positive order
        // number.
        if (!u1 || !u2 || seq <= 0)
            return;
        if (!gdb) {
            orders.append({seq, e.usvt_usid_1, e.usvt_usid_2});
            return;
        }
        // The side 1 player is put in the first list whichever seat he holds in the pairing. A
        // pairing whose two users are both on side 1, or both off it, is left out.
        const bool one1 = u1->csmctuser_appwhich == QLatin1String("1");
        const bool one2 = u2->csmctuser_appwhich == QLatin1String("1");
        if (one1 != one2)
            orders.append({seq, one1 ? e.usvt_usid_1 : e.usvt_usid_2, one1 ? e.usvt_usid_2 : e.usvt_usid_1});
    };
    // The GDB order spans games already moved to the history, while the PRT order is made from the
    // current round alone.
    if (gdb) {
        for (const TKQZRCntUsVsTableInfo& e : zrcsmct_hisvtlist)
            take(e);
    }
    for (const TKQZRCntUsVsTableInfo& e : zrcsmct_nowvtlist)
        take(e);
    // An order number given twice keeps both games, in the order they came.
    std::stable_sort(orders.begin(), orders.end(), [](const TOrder& a, const TOrder& b) { return a.seq < b.seq; });
    // After the sort equal numbers are neighbours, so comparing each entry with the one before it
    // finds them. They are logged and both games remain.
    for (int i = 1; i < orders.size(); ++i) {
        if (orders.at(i).seq == orders.at(i - 1).seq)
            qWarning() << "custom contest" << zrcsmct_seqid << "has order number" << orders.at(i).seq << "twice";
    }
    TDbListStrPkg p1, p2;
    for (const TOrder& o : orders) {
        p1.str_list << o.first;
        p2.str_list << o.second;
    }
    // Two packs are stored even when no pairing qualified, and entry i of the first plays entry i
    // of the second.
    zrcsmct_usgmvtlist = {p1, p2};
}

// ---- checks ----

QString TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(qint32 errcode)
{
    QString tail;
    // Codes in these ranges have a text of their own under ERR_CSCT_ and the number. 17017, 17022
    // and 17023 borrow other texts, and an unknown code gives an empty string.
    if ((errcode >= 17001 && errcode <= 17016) || (errcode >= 17018 && errcode <= 17021) || errcode == 17024)
        tail = KQLang().get_TextByKey(QStringLiteral("ERR_CSCT_%1").arg(errcode));
    else if (errcode == 17017)
        tail = kqCntText("ZRGM_VT_USALLBEVTD");
    else if (errcode == 17022 || errcode == 17023)
        tail = kqCntText("ZRCSMCT_CAP_APRGSER") + QStringLiteral(" : ") +
               kqCntText(errcode == 17022 ? "KQR_SGSXP" : "KQR_SGAPER");
    else
        return QString();
    return kqCntText("MSG_OPE_FAIL") + QStringLiteral(" : ") + tail;
}

// canrgs means registration is open and can be stopped, canctrgs that it is stopped and can be
// resumed. can_StgOpe uses them in that sense. For the types below, the answer comes from the
// separate registration state instead of the stage.
void TKQZRCsmCntClrInfo::doShk_GdbEnb(bool& canrgs, bool& canctrgs) const
{
    // A check reads the record and never writes it.
    if (zrcsmct_cttype == KQ_CNTKIND_CSM_GDB || zrcsmct_cttype == KQ_CNTKIND_CSM_PLG) {
        canrgs = zrcsmct_gdbrgsstus == 1;
        canctrgs = zrcsmct_gdbrgsstus == 2;
        return;
    }
    canrgs = zrcsmct_nowstage == 2 && zrcsmct_stgisactive;
    canctrgs = zrcsmct_nowstage == 2 && !zrcsmct_stgisactive;
}

bool TKQZRCsmCntClrInfo::can_StgOpe(qint32 opmark, bool isCntMng, const QString& gamingRooms, QString& errmsg) const
{
    errmsg.clear();
    bool canrgs = false, canctrgs = false;
    doShk_GdbEnb(canrgs, canctrgs);
    // Operation 1 resumes registration, 2 stops it and 4 deletes the contest.
    switch (opmark) {
    case 1:
        if (!canctrgs)
            errmsg = kqCntText("ZRCSMCT_MSG_RGSCNERR");
        return canctrgs;
    case 2:
        if (!canrgs)
            errmsg = kqCntText("ZRCSMCT_MSG_RGSSPERR");
        return canrgs;
    case 4:
        if (zrcsmct_nowstage == 99) {
            errmsg = kqCntText("ZRCSMCT_MSG_SLCTOV");
            return false;
        }
        // During stage 2 deletion needs neither the manager right nor empty rooms. In the other
        // stages before the end both are required, and the rooms still playing are named in the
        // message.
        if (zrcsmct_nowstage == 2)
            return true;
        if (!isCntMng) {
            errmsg = kqCntText("ZRCSMCT_MSG_CSTNOTDEL");
            return false;
        }
        if (!gamingRooms.isEmpty()) {
            errmsg = kqCntFill("ZRCSMCT_MSG_CTEGMINGCLR", {gamingRooms});
            return false;
        }
        return true;
    default:
        return false; // the start needs the rules: can_StgOpe_Start
    }
}

bool TKQZRCsmCntClrInfo::can_StgOpe_Start(const TKQZRContestDftRuleObj& rule, qint32 maxct, QString& errmsg) const
{
    errmsg.clear();
    // Stages 99 and 3 are refused with different texts, ended and already started; any other stage
    // goes on to the head count and the money.
    if (zrcsmct_nowstage == 99 || zrcsmct_nowstage == 3) {
        errmsg = kqCntText(zrcsmct_nowstage == 99 ? "ZRCSMCT_MSG_SLCTOV" : "ZRCSMCT_MSG_CSTSTED");
        return false;
    }
    if (!chk_RgsUsList(rule, errmsg) || !chk_MnyEnough(rule, maxct, errmsg))
        return false;
    // The head count of the team type prepares its message before it knows the outcome, so the
    // text is cleared to let a true result come with an empty message.
    errmsg.clear();
    return true;
}

namespace {

// The types with a separate registration state still need the contest not to be over. The others
// are open only while stage 2 is active.
bool registrationOpen(const TKQZRCsmCntClrInfo& c)
{
    if (c.zrcsmct_cttype == KQ_CNTKIND_CSM_GDB || c.zrcsmct_cttype == KQ_CNTKIND_CSM_PLG)
        return c.zrcsmct_gdbrgsstus == 1 && c.zrcsmct_nowstage != 99;
    return c.zrcsmct_nowstage == 2 && c.zrcsmct_stgisactive;
}

} // namespace

// The quiet counterpart of chk_ToRgsCsmct: it answers yes or no without a text. It doesn't look at
// money the user has put on a side, which the other method does.
bool TKQZRCsmCntClrInfo::can_RgsCsmCt(qint32 assig) const
{
    const TKQGoUserInfo* me = self();
    if (!me || me->ustype_CanMnyZRCntRm() || !registrationOpen(*this))
        return false;
    if (std::any_of(zrcsmct_rgsuslist.begin(), zrcsmct_rgsuslist.end(),
                    [&](const TKQZRCsmCntUserInfo& u) { return u.csmctuser_id == me->user_id; }))
        return false;
    // These two types have one limit for everybody, at index 0. The others have one limit per
    // side, so side 2 reads index 1.
    const bool single = zrcsmct_cttype == KQ_CNTKIND_CSM_PRT || zrcsmct_cttype == KQ_CNTKIND_CSM_PLG;
    const qint32 at = single ? 0 : assig - 1;
    if (at < 0 || at >= zrcsmct_rrgslist.size())
        return false;
    QString msg;
    return zrcsmct_rrgslist.at(at).Is_UsCanRgs(zrcsmct_chstype, me, msg);
}

// Tells which side the user has backed with money. A false result leaves an empty name and -1.
bool TKQZRCsmCntClrInfo::get_SelfIjtName(QString& ijtwhichnm, qint32& apwinwhich) const
{
    ijtwhichnm.clear();
    apwinwhich = -1;
    const auto named = [&](const QString& side) {
        // In a PRT contest money backs a person, so the stored side is itself the name and the
        // number is 0. In the other types it is a group number, which has to exist among the
        // groups.
        if (zrcsmct_cttype == KQ_CNTKIND_CSM_PRT) {
            ijtwhichnm = side;
            apwinwhich = 0;
            return true;
        }
        const qint32 n = sideNumber(side);
        if (n < 1 || n > zrcsmct_gpnmlist.size())
            return false;
        ijtwhichnm = zrcsmct_gpnmlist.at(n - 1);
        apwinwhich = n;
        return true;
    };
    // The organiser's money is not in zrcsmct_ijtlist, so his side is read from the record itself.
    // A side of "0" means he backs none.
    if (Is_SelfIsCntCreater())
        return zrcsmct_pmtjnvnt && zrcsmct_owasgwin != QLatin1String("0") && named(zrcsmct_owasgwin);
    const QString id = selfId();
    for (const TKQZRCsmCntJnVntInfo& j : zrcsmct_ijtlist) {
        if (!id.isEmpty() && j.csmctjvt_userid == id)
            return named(j.csmctjvt_asgnwin);
    }
    return false;
}

// Explains a refusal to the user. The tests run from the contest's state through the user's
// earlier registration and money to the personal limit, and the first that fails supplies the
// text. An out-of-range side fails without one.
bool TKQZRCsmCntClrInfo::chk_ToRgsCsmct(qint32 rgsst, QString& errmsg) const
{
    errmsg.clear();
    const bool single = zrcsmct_cttype == KQ_CNTKIND_CSM_PRT || zrcsmct_cttype == KQ_CNTKIND_CSM_PLG;
    const qint32 at = single ? 0 : rgsst - 1;
    if (at < 0 || at >= zrcsmct_rrgslist.size())
        return false;
    if (zrcsmct_cttype == KQ_CNTKIND_CSM_GDB || zrcsmct_cttype == KQ_CNTKIND_CSM_PLG) {
        if (zrcsmct_nowstage == 99 || zrcsmct_gdbrgsstus != 1) {
            errmsg = kqCntText("ZRCSMCT_RLM_NOACTV");
            return false;
        }
    } else if (zrcsmct_nowstage != 2 || !zrcsmct_stgisactive) {
        // A wrong stage and a halted registration are told apart in the message.
        errmsg = kqCntText(zrcsmct_nowstage != 2 ? "ZRCSMCT_RLM_NOINSG" : "ZRCSMCT_RLM_NOACTV");
        return false;
    }
    const QString id = selfId();
    if (std::any_of(zrcsmct_rgsuslist.begin(), zrcsmct_rgsuslist.end(),
                    [&](const TKQZRCsmCntUserInfo& u) { return u.csmctuser_id == id; })) {
        errmsg = kqCntText("ZRCSMCT_RLM_BEINCT");
        return false;
    }
    QString backed;
    qint32 side = -1;
    // Money already placed binds the registration. In a PRT contest the user must have backed
    // himself; in the other types he must register for the side he backed, so backing side 1 rules
    // out side 2.
    if (get_SelfIjtName(backed, side)) {
        const TKQGoUserInfo* me = self();
        if (zrcsmct_cttype == KQ_CNTKIND_CSM_PRT) {
            if (!me || backed != me->user_nickname) {
                errmsg = kqCntFill("ZRCSMCT_MSG_RGSIJTN3", {backed});
                return false;
            }
        } else if (side != rgsst) {
            errmsg = kqCntFill(Is_SelfIsCntCreater() ? "ZRCSMCT_MSG_RGSIJTN2" : "ZRCSMCT_MSG_RGSIJTN", {backed});
            return false;
        }
    }
    // This last check can leave a text in errmsg on success too, so callers should go by the
    // returned value.
    return zrcsmct_rrgslist.at(at).Is_UsCanRgs(zrcsmct_chstype, self(), errmsg);
}

bool TKQZRCsmCntClrInfo::chk_RgsUsList(const TKQZRContestDftRuleObj& rule, QString& errmsg) const
{
    qint32 s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    const qint32 n = qint32(zrcsmct_rgsuslist.size());
    const auto within = [](qint32 v, qint32 lo, qint32 hi) { return v >= lo && v <= hi; };
    // Builds the message shared by the PDB and GPG types. A gap of 0 or less picks the wording
    // without a permitted difference; the remaining places take the type name and the two bounds.
    const auto gapText = [&](qint32 gap, const char* type, qint32 lo, qint32 hi) {
        QString s = kqCntText(gap <= 0 ? "ZRGM_VT_DBMSGEAQ" : "ZRGM_VT_DBMSGEGP");
        s.replace(QStringLiteral("%4%"), QString::number(gap));
        s.replace(QStringLiteral("%1%"), kqCntText(type));
        s.replace(QStringLiteral("%2%"), QString::number(lo));
        return s.replace(QStringLiteral("%3%"), QString::number(hi));
    };
    switch (zrcsmct_cttype) {
    case KQ_CNTKIND_CSM_FQ:
        get_RgsUsCount(s1, s2);
        // Each side must lie within the bounds, and the two may differ by no more than the gap.
        // With a gap of 1, counts of 5 and 6 can pass, while 5 and 7 cannot.
        if (within(s1, rule.csmus_fq_min, rule.csmus_fq_max) && within(s2, rule.csmus_fq_min, rule.csmus_fq_max) &&
            std::abs(s2 - s1) <= rule.csmus_gap_fq)
            return true;
        errmsg = kqCntText("ZRGM_VT_FQMSG");
        return false;
    case KQ_CNTKIND_CSM_PDB:
        get_RgsUsCount(s1, s2);
        if (within(s1, rule.csmus_pdb_min, rule.csmus_pdb_max) && within(s2, rule.csmus_pdb_min, rule.csmus_pdb_max) &&
            std::abs(s2 - s1) <= rule.csmus_gap_pdb)
            return true;
        errmsg = gapText(rule.csmus_gap_pdb, "ZRCSMCT_TP_PSDBSDT_N", rule.csmus_pdb_min, rule.csmus_pdb_max);
        return false;
    case KQ_CNTKIND_CSM_GDB:
        get_RgsUsCount(s1, s2);
        // This type has only a lower bound per side, and the sides may differ in size.
        if (s1 >= rule.csmus_gdb_min && s2 >= rule.csmus_gdb_min)
            return true;
        errmsg = kqCntFill("ZRGM_VT_GDBMTGM", {kqCntText("ZRCSMCT_TP_GRPDSDT_N"), QString::number(rule.csmus_gdb_min)});
        return false;
    case KQ_CNTKIND_CSM_GPG: {
        get_RgsUsCount(s1, s2, s3, s4);
        // A set count other than 2 or 3 is treated as four teams. Only the teams in use are
        // compared, so the zero of an unused team can't fail the check.
        const qint32 teams = zrcsmct_setcount == 2 || zrcsmct_setcount == 3 ? zrcsmct_setcount : 4;
        const QList<qint32> counts = QList<qint32>{s1, s2, s3, s4}.mid(0, teams);
        // The message is made ahead of the loops because either test inside them may be the one
        // that fails. It remains set when the check passes.
        errmsg = gapText(rule.csmus_gap_gpg, "ZRCSMCT_TP_GRPPCHG_N", rule.csmus_gpg_min, rule.csmus_gpg_max);
        for (qint32 a : counts) {
            if (!within(a, rule.csmus_gpg_min, rule.csmus_gpg_max))
                return false;
            for (qint32 b : counts) {
                if (std::abs(a - b) > rule.csmus_gap_gpg)
                    return false;
            }
        }
        return true;
    }
    case KQ_CNTKIND_CSM_PRT:
        if (within(n, rule.csmus_prt_min, rule.csmus_prt_max))
            return true;
        errmsg = kqCntFill("ZRGM_VT_PTMSG", {kqCntText("ZRCSMCT_TP_PSITRDT_N"), QString::number(rule.csmus_prt_min),
                                             QString::number(rule.csmus_prt_max)});
        return false;
    case KQ_CNTKIND_CSM_PLG:
        if (n >= rule.csmus_plg_min)
            return true;
        errmsg = kqCntFill("ZRGM_VT_CMUSMIN", {kqCntText("ZRCSMCT_TP_PSPLG_N"), QString::number(rule.csmus_plg_min)});
        return false;
    default:
        return false;
    }
}

// Sums the rewards of a PDB contest from the number of registrants. With 8 registrants and four
// rewards r0 to r3, a starts at 4, the loop adds 2 * r3 and then 1 * r2, and the result is 2 * (2
// * r3 + r2) + r0 + r1 - r3.
qint64 TKQZRCsmCntClrInfo::get_AllRwd_Pdb() const
{
    const QList<const TKQZRCsmCntRwdInfo*> list = zrcsmct_rwdmng.get_AllRwdInfo_Pdb();
    // A position outside the list counts as 0, so the loop may run on past the first reward
    // without an index error.
    const auto copAt = [&](int i) -> qint64 { return i >= 0 && i < list.size() ? list.at(i)->rwd_cop : 0; };
    qint64 a = (qint64(zrcsmct_rgsuslist.size()) + 1) / 2;
    int pos = int(list.size()) - 1;
    qint64 sum = 0;
    while (a > 1) {
        // Halving rounds up, so 5 becomes 3 and two are counted at the present position. The loop
        // ends because a value above 1 shrinks on each pass.
        const qint64 h = (a + 1) / 2;
        sum += (a - h) * copAt(pos);
        --pos;
        a = h;
    }
    sum = sum * 2 + copAt(0) + copAt(1);
    if (a == 1)
        sum -= copAt(int(list.size()) - 1);
    return sum;
}

// Adds up the rewards with a sequence other than 0 and counts them. The entry with sequence 0 is
// what the remaining registrants get, which chk_MnyEnough multiplies by their number.
qint64 TKQZRCsmCntClrInfo::get_AllRwdEcOth_Prt(qint32& rwditcount) const
{
    rwditcount = 0;
    if (zrcsmct_cttype != KQ_CNTKIND_CSM_PRT)
        return 0;
    qint64 sum = 0;
    for (const TKQZRCsmCntRwdInfo& r : zrcsmct_rwdmng.rwd_list) {
        if (r.rwd_seq != 0) {
            sum += r.rwd_cop;
            ++rwditcount;
        }
    }
    return sum;
}

bool TKQZRCsmCntClrInfo::chk_MnyEnough(const TKQZRContestDftRuleObj& rule, qint32 maxct, QString& errmsg) const
{
    errmsg.clear();
    const TKQZRCsmCntRwdMng& rw = zrcsmct_rwdmng;
    // Some types can't be worked out without a first reward; they return false with an empty
    // message.
    const bool hasFirst = rw.get_OneRwdInfo(1) != nullptr;
    qint64 total = 0;
    switch (zrcsmct_cttype) {
    case KQ_CNTKIND_CSM_FQ:
        if (!hasFirst)
            return false;
        total = rw.copOf(1) + rw.copOf(2);
        break;
    case KQ_CNTKIND_CSM_PDB:
        total = get_AllRwd_Pdb();
        break;
    case KQ_CNTKIND_CSM_GDB:
        if (!hasFirst)
            return false;
        // A negative maxct stands for no given limit, and the rule's maximum number of games is
        // used then.
        total = qint64(maxct >= 0 ? maxct : rule.csmus_gdb_max) * (rw.copOf(1) + rw.copOf(2));
        break;
    case KQ_CNTKIND_CSM_GPG: {
        if (!hasFirst)
            return false;
        qint32 s1 = 0, s2 = 0, s3 = 0, s4 = 0;
        get_RgsUsCount(s1, s2, s3, s4);
        // Rewards for the third and fourth place are added only if the contest has that many
        // teams. The sum is multiplied by the head count of the first team.
        qint64 places = rw.copOf(1) + rw.copOf(2);
        if (zrcsmct_setcount > 2)
            places += rw.copOf(3);
        if (zrcsmct_setcount == 4)
            places += rw.copOf(4);
        total = qint64(s1) * places;
        break;
    }
    case KQ_CNTKIND_CSM_PRT: {
        qint32 k = 0;
        total = get_AllRwdEcOth_Prt(k);
        const qint64 n = zrcsmct_rgsuslist.size();
        // With 10 registrants and 3 ranked rewards, the other 7 are reckoned at the reward with
        // sequence 0.
        if (rw.get_OneRwdInfo(0) && n > k)
            total += (n - k) * rw.copOf(0);
        break;
    }
    case KQ_CNTKIND_CSM_PLG:
        return true;
    default:
        return false;
    }
    // Three sources that don't overlap: other users' money, the organiser's fund and the
    // registration fees.
    const qint64 pool = get_AllOthIjtMny() + zrcsmct_owusfund + get_AllUsRgsMny();
    // The pool must cover the rewards and the service's share: need = total / (1 - share),
    // worked out in whole millionths so that a half rounds to the even neighbour exactly.
    const qint64 share = std::llround(rule.csmapp_fee * 1'000'000.0);
    const qint64 den = 1'000'000 - share;
    qint64 need = total;
    // A share of the whole or more would make the division meaningless, so the plain total is then
    // the need.
    if (den > 0) {
        // With a share of 0.05 the divisor is 950000, so a total of 1900 becomes 1900000000 /
        // 950000 = 2000. 5 percent of that is 100, which leaves the 1900 for the rewards.
        const qint64 num = total * 1'000'000;
        need = num / den;
        const qint64 rest = num % den;
        // The remainder is doubled to compare it with half the divisor without fractions. An exact
        // half goes up only from an odd quotient: 2.5 gives 2 and 3.5 gives 4.
        if (2 * rest > den || (2 * rest == den && need % 2 != 0))
            ++need;
    }
    if (pool >= need)
        return true;
    qint64 shortfall = need - pool;
    const qint64 unit = rule.csmcrt_unt > 0 ? rule.csmcrt_unt : 1;
    // The missing amount is rounded up to a full unit, so that adding it is enough: 1250 with a
    // unit of 100 is shown as 1300. The unit was forced to at least 1, which keeps the remainder
    // defined.
    if (shortfall % unit)
        shortfall += unit - shortfall % unit;
    errmsg = kqCntFill("ZRCSMCT_MSG_CRTMNYSHT", {money(shortfall)});
    return false;
}

bool TKQZRCsmCntClrInfo::can_CtGmActv(bool doact, QString& errmsg) const
{
    // Starting play needs a halted third stage and stopping needs a running one, so the activity
    // must differ from the wish. errmsg is written on refusal and otherwise left alone.
    const bool ok = zrcsmct_nowstage == 3 && zrcsmct_stgisactive != doact;
    if (!ok)
        errmsg = kqCntText(doact ? "ZRCSMCT_CAP_STGBGNER" : "ZRCSMCT_CAP_STGSTPER");
    return ok;
}

namespace {

qint32 typeMinimum(qint32 cttype, const TKQZRContestDftRuleObj& rule)
{
    switch (cttype) {
    case 11:
        return rule.csmus_fq_min;
    case 12:
        return rule.csmus_pdb_min;
    case 13:
        return rule.csmus_gdb_min;
    case 14:
        return rule.csmus_gpg_min;
    case 15:
        return rule.csmus_prt_min;
    case 16:
        return rule.cmt_plg_minusr;
    default:
        // Both callers turn away types outside 11 to 16 beforehand, so -1 never reaches a message
        // or a comparison.
        return -1;
    }
}

} // namespace

QString TKQZRCsmCntClrInfo::getSStr_UsCountNote_Min(qint32 cttype, const TKQZRContestDftRuleObj& rule)
{
    if (cttype < 11 || cttype > 16)
        return QString();
    return kqCntFill(cttype <= 14 ? "ZRCSMCT_RLM_USMINNOTE" : "ZRCSMCT_RLM_USMINIDTNOTE",
                     {get_CsmCntTpStr(cttype), QString::number(typeMinimum(cttype, rule))});
}

// Used for a limit by named users, where the number of names must reach the type's minimum.
// showstr is written only when the count is too small; an unknown type returns false and leaves it
// as it was.
bool TKQZRCsmCntClrInfo::doCheck_UsRgsAsgLmt_CtMin(qint32 cttype, qint32 asguscount, const TKQZRContestDftRuleObj& rule,
                                                   QString& showstr)
{
    if (cttype < 11 || cttype > 16)
        return false;
    const qint32 min = typeMinimum(cttype, rule);
    if (asguscount >= min)
        return true;
    showstr = kqCntFill(cttype <= 14 ? "ZRCSMCT_RLM_USLESMIN" : "ZRCSMCT_RLM_USLESMINIDT",
                        {get_CsmCntTpStr(cttype), QString::number(min)});
    return false;
}

// ---- money, side and export checks ----

QString TKQZRCsmCntClrInfo::get_OwnAssWin_ShowStr() const
{
    if (!zrcsmct_pmtjnvnt)
        return QString();
    // In a PRT contest the organiser backs a person, so the stored value is shown as it is. In the
    // other types it must be the number of an existing group.
    if (zrcsmct_cttype == KQ_CNTKIND_CSM_PRT)
        return zrcsmct_owasgwin;
    qint32 n = 0;
    if (!kqCntNumber(zrcsmct_owasgwin, n) || n < 1 || n > zrcsmct_gpnmlist.size())
        return QString();
    return zrcsmct_gpnmlist.at(n - 1);
}

namespace {

// The group name of a side number; empty without such a group.
QString groupOfSide(const TKQZRCsmCntClrInfo& c, const QString& side)
{
    qint32 n = 0;
    if (!kqCntNumber(side, n) || n < 1 || n > c.zrcsmct_gpnmlist.size())
        return QString();
    return c.zrcsmct_gpnmlist.at(n - 1);
}

const TKQZRCsmCntJnVntInfo* injectionOf(const TKQZRCsmCntClrInfo& c, const QString& usid)
{
    // Without a user the id is empty, and this test keeps it from matching an entry that has no
    // id.
    if (usid.isEmpty())
        return nullptr;
    for (const TKQZRCsmCntJnVntInfo& j : c.zrcsmct_ijtlist) {
        if (j.csmctjvt_userid == usid)
            return &j;
    }
    return nullptr;
}

// Does the lookup of get_OneRgsUsInfo for const callers, since that method is not const.
const TKQZRCsmCntUserInfo* registrantOf(const TKQZRCsmCntClrInfo& c, const QString& usid)
{
    for (const TKQZRCsmCntUserInfo& u : c.zrcsmct_rgsuslist) {
        if (u.csmctuser_id == usid)
            return &u;
    }
    return nullptr;
}

bool isRegistrantNick(const TKQZRCsmCntClrInfo& c, const QString& nick)
{
    return std::any_of(c.zrcsmct_rgsuslist.begin(), c.zrcsmct_rgsuslist.end(),
                       [&](const TKQZRCsmCntUserInfo& u) { return u.csmctuser_nick == nick; });
}

// The organiser's money backs neither no side nor side: his refusal.
bool organiserConflicts(const TKQZRCsmCntClrInfo& c, const QString& side, QString& errmsg)
{
    const QString& own = c.zrcsmct_owasgwin;
    if (own.isEmpty() || own == QLatin1String("0") || own == side)
        return false;
    errmsg = kqCntFill("ZRCSMCT_MNG_MUSJT", {c.zrcsmct_owusernick, c.get_OwnAssWin_ShowStr()});
    return true;
}

} // namespace

// Decides whether the user may put in ijtcut for the given side. Registration and money must
// agree, as chk_ToRgsCsmct demands from the other direction.
bool TKQZRCsmCntClrInfo::chk_SelfIjt_IsOk(qint64 ijtcut, const QString& assignwin, const TKQZRContestDftRuleObj& rule,
                                          QString& showstr) const
{
    const TKQGoUserInfo* me = self();
    const QString id = selfId();
    const bool prt = zrcsmct_cttype == KQ_CNTKIND_CSM_PRT;
    if (const TKQZRCsmCntUserInfo* u = id.isEmpty() ? nullptr : registrantOf(*this, id)) {
        if (prt && (!me || assignwin != me->user_nickname)) {
            showstr = kqCntText("ZRCSMCT_MSG_IJTRGSN2");
            return false;
        }
        if (!prt && assignwin != u->csmctuser_appwhich) {
            showstr = kqCntFill("ZRCSMCT_MSG_IJTRGSN", {get_GpNameWithRgsAsg(*u)});
            return false;
        }
    }
    const TKQZRCsmCntJnVntInfo* earlier = injectionOf(*this, id);
    if (!earlier) {
        // A first payment is measured against the contest's minimum. Later ones skip it and are
        // held to the same side and to the rule's maximum for the sum.
        if (ijtcut >= zrcsmct_injetmin)
            return true;
        showstr = kqCntFill("ZRCSMCT_MSG_LCTERREQ", {money(zrcsmct_injetmin)});
        return false;
    }
    if (earlier->csmctjvt_asgnwin != assignwin) {
        showstr = kqCntText("ZRCSMCT_MSG_IJTNTEQ");
        const QString backed = prt ? earlier->csmctjvt_asgnwin : groupOfSide(*this, earlier->csmctjvt_asgnwin);
        if (prt || !backed.isEmpty())
            showstr.replace(QStringLiteral("%1%"), backed);
        return false;
    }
    // The sum counts, not the single payment: with 700 paid and a maximum of 1000, another 300
    // passes and 301 is refused.
    if (ijtcut + earlier->csmctjvt_count <= qint64(rule.csmijt_max))
        return true;
    showstr = kqCntText("ZRCSMCT_FD_CHKFAS") +
              kqCntFill("ZRCSMCT_MSG_IJTNOTE", {rule.csmijt_min_str, rule.csmijt_max_str, rule.csmijt_unt_str});
    return false;
}

// Tells whether the users may be put on side ijtdrt given the money they have placed. Users
// without money pass, the first conflict ends the check with a message, and an empty list returns
// false without one.
bool TKQZRCsmCntClrInfo::chk_MUsBeIjtd_UsId(const QStringList& usidlst, qint32 ijtdrt, QString& errmsg) const
{
    const QString side = QString::number(ijtdrt);
    for (const QString& id : usidlst) {
        // The organiser needs his own branch because add_OneIjtInfo keeps his money out of the
        // list searched below.
        if (!zrcsmct_owuserid.isEmpty() && id == zrcsmct_owuserid) {
            if (organiserConflicts(*this, side, errmsg))
                return false;
            continue;
        }
        const TKQZRCsmCntJnVntInfo* j = injectionOf(*this, id);
        if (!j || j->csmctjvt_asgnwin == side)
            continue;
        const TKQZRCsmCntUserInfo* u = registrantOf(*this, id);
        // Someone who has paid but isn't registered has no nickname at hand here, so his id is
        // shown in its place.
        errmsg = kqCntFill("ZRCSMCT_MNG_MUSJT", {u ? u->csmctuser_nick : QStringLiteral("usid=") + id,
                                                 groupOfSide(*this, j->csmctjvt_asgnwin)});
        return false;
    }
    return !usidlst.isEmpty();
}

// The same question asked by nickname. It walks through the money entries instead of the names, so
// a name without an entry raises no objection.
bool TKQZRCsmCntClrInfo::chk_MUsBeIjtd(const QStringList& usnicklst, qint32 ijtdrt, QString& errmsg) const
{
    if (usnicklst.isEmpty())
        return false;
    const QString side = QString::number(ijtdrt);
    if (usnicklst.contains(zrcsmct_owusernick) && organiserConflicts(*this, side, errmsg))
        return false;
    for (const TKQZRCsmCntJnVntInfo& j : zrcsmct_ijtlist) {
        if (!usnicklst.contains(j.csmctjvt_usernick))
            continue;
        if (zrcsmct_cttype == KQ_CNTKIND_CSM_PRT) {
            // In a PRT contest a user who has put money in must have backed himself; the side
            // number plays no part for these entries.
            if (j.csmctjvt_asgnwin != j.csmctjvt_usernick) {
                errmsg = kqCntFill("ZRCSMCT_MNG_MUSJT2", {j.csmctjvt_usernick, j.csmctjvt_asgnwin});
                return false;
            }
        } else if (j.csmctjvt_asgnwin != side) {
            errmsg = kqCntFill("ZRCSMCT_MNG_MUSJT", {j.csmctjvt_usernick, groupOfSide(*this, j.csmctjvt_asgnwin)});
            return false;
        }
    }
    return true;
}

bool TKQZRCsmCntClrInfo::chk_MUsBeIjtd(const QString& usnick, qint32 ijtdrt, QString& errmsg) const
{
    return chk_MUsBeIjtd(QStringList{usnick}, ijtdrt, errmsg);
}

// True means that none of the nicknames is registered yet, so they may still be added. The first
// registered one ends the check and is named in the message.
bool TKQZRCsmCntClrInfo::chk_MUsBeRgsd(const QStringList& usnicklst, QString& errmsg) const
{
    if (usnicklst.isEmpty()) {
        errmsg = kqCntText("USGP_MSG_SRUSEMP");
        return false;
    }
    for (const QString& nick : usnicklst) {
        if (!chk_MUsBeRgsd(nick, errmsg))
            return false;
    }
    return true;
}

bool TKQZRCsmCntClrInfo::chk_MUsBeRgsd(const QString& usnick, QString& errmsg) const
{
    if (!isRegistrantNick(*this, usnick))
        return true;
    errmsg = kqCntFill("ZRCSMCT_MNG_MUSBR", {usnick});
    return false;
}

// Tells whether the pairings may still be edited, which needs stage 3 and is ruled out for the FQ
// type. The GDB and GPG types need nothing further.
bool TKQZRCsmCntClrInfo::can_OpeVtbInfo() const
{
    if (zrcsmct_cttype == KQ_CNTKIND_CSM_FQ || zrcsmct_nowstage != 3)
        return false;
    if (zrcsmct_cttype == KQ_CNTKIND_CSM_GDB || zrcsmct_cttype == KQ_CNTKIND_CSM_GPG)
        return true;
    // One pairing that can no longer be reset blocks the whole table. An empty table passes.
    if (!std::all_of(zrcsmct_nowvtlist.begin(), zrcsmct_nowvtlist.end(),
                     [](const TKQZRCntUsVsTableInfo& e) { return e.can_ReSetVtbGm(); }))
        return false;
    if (zrcsmct_cttype == KQ_CNTKIND_CSM_PRT)
        return true;
    if (zrcsmct_cttype == KQ_CNTKIND_CSM_PDB || zrcsmct_cttype == KQ_CNTKIND_CSM_PLG)
        return zrcsmct_nowround <= 1 && zrcsmct_hisvtlist.isEmpty();
    return false;
}

bool TKQZRCsmCntClrInfo::can_ThirdIjtCt(const TKQZRContestInfo* base) const
{
    // The null test must precede the two calls on base. Outside money is taken only while the base
    // record reports registration and not the end.
    return zrcsmct_pmtjnvnt && base && !base->get_CsmCtSStr_IsOver() && base->get_CsmCtSStr_IsInRgs();
}

bool TKQZRCsmCntClrInfo::can_GdbNmOver() const
{
    if (zrcsmct_cttype != KQ_CNTKIND_CSM_GDB && zrcsmct_cttype != KQ_CNTKIND_CSM_PRT &&
        zrcsmct_cttype != KQ_CNTKIND_CSM_PLG)
        return false;
    // The organiser is known by his id alone.
    const TKQGoUserInfo* me = self();
    // Either the contest manager right or being the organiser is enough, and a missing user has
    // neither.
    if (!(me && me->ustype_IsZRCntMng()) && !Is_SelfIsCntCreater())
        return false;
    return zrcsmct_nowstage == 3;
}

bool TKQZRCsmCntClrInfo::can_GdbNmOver(const QString& rooms, QString& errmsg) const
{
    errmsg.clear();
    if (!can_GdbNmOver())
        return false;
    // rooms lists the rooms still in play, and as long as it isn't empty the contest can't be
    // ended and the text names them.
    if (rooms.isEmpty())
        return true;
    errmsg = kqCntFill("ZRCSMCT_MSG_CTERDGMNGCR", {rooms});
    return false;
}

bool TKQZRCsmCntClrInfo::can_MorePlgGm(bool canOpenRoom)
{
    // The status is brought up to date before it is read, so this question changes the record and
    // can't be const.
    upd_Plg_SelfGmStatus();
    return canOpenRoom && zrcsmct_plgstatus_self == 1;
}

namespace {

// A registrant of side "1" and one of another side, both outside the maps.
bool freePairLeft(const TKQZRCsmCntClrInfo& c, const QMap<QString, QString>& a, const QMap<QString, QString>& b)
{
    bool one = false, other = false;
    // Users found in either map are passed over. A side other than "1" counts as the other side,
    // and one free user on each is enough.
    for (const TKQZRCsmCntUserInfo& u : c.zrcsmct_rgsuslist) {
        if (a.contains(u.csmctuser_id) || b.contains(u.csmctuser_id))
            continue;
        (u.csmctuser_appwhich == QLatin1String("1") ? one : other) = true;
    }
    return one && other;
}

} // namespace

bool TKQZRCsmCntClrInfo::is_Gdb_SpsUsNotGm(qint32 maxnum) const
{
    if (zrcsmct_nowstage != 3)
        return false;
    QMap<QString, QString> played, paired;
    load_BeGamedUsMap_Gdb(played, paired);
    // The map holds two users per game, so half its size is the number of games, rounded up: 5
    // users count as 3. The empty map means that users who are paired but haven't played still
    // count as free.
    return (played.size() + 1) / 2 < maxnum && freePairLeft(*this, played, {});
}

bool TKQZRCsmCntClrInfo::is_Gdb_SpsUsNotVtb(qint32 maxnum) const
{
    if (zrcsmct_nowstage != 3)
        return false;
    QMap<QString, QString> played, paired;
    load_BeGamedUsMap_Gdb(played, paired);
    // Here users already paired are not free, and the halving rounds down, so 5 played users count
    // as 2 games.
    return played.size() / 2 < maxnum && freePairLeft(*this, played, paired);
}

bool TKQZRCsmCntClrInfo::is_Gdb_SpsUsNotVtb(const TKQZRContestInfo* base) const
{
    // The limit is the contest's own maximum from the base record; without that record the answer
    // is false.
    return base && is_Gdb_SpsUsNotVtb(base->zrcnt_csm_maxct);
}

namespace {

QString nameFrame(const TKQZRCsmCntClrInfo& c)
{
    return QStringLiteral("『 ") + c.zrcsmct_name + QStringLiteral(" 』 ");
}

} // namespace

bool TKQZRCsmCntClrInfo::canDtOut_RgsUsLst(QString& showmsg) const
{
    // showmsg is filled either way: with the caption of the list to be exported or with the text
    // that there is nothing to export. The two methods below follow the same pattern.
    const bool ok = !zrcsmct_rgsuslist.isEmpty();
    showmsg = ok ? kqCntFill("ZRCSMCT_RGSSOME", {nameFrame(*this)}) : kqCntText("DTT_MSG_NODTT");
    return ok;
}

bool TKQZRCsmCntClrInfo::canDtOut_CntUsLst(QString& showmsg) const
{
    const bool ok = !zrcsmct_rgsuslist.isEmpty();
    showmsg = ok ? nameFrame(*this) + kqCntText("ZRCSMCT_UIF_USER") : kqCntText("DTT_MSG_NODTT");
    return ok;
}

bool TKQZRCsmCntClrInfo::canDtOut_IjtInfoLst(QString& showmsg) const
{
    const bool ok = zrcsmct_pmtjnvnt && !zrcsmct_ijtlist.isEmpty();
    showmsg = ok ? kqCntFill("ZRCSMCT_JTMNYIF_CAP", {nameFrame(*this)}) : kqCntText("DTT_MSG_NODTT");
    return ok;
}

// ---- lists and manager validation ----

namespace {

// The entries into lists by side k (the k-th list); other sides are left out. byText:
// the sides are exactly "1", "2", ..., else any decimal number.
template <class T>
void splitBySide(const QList<T>& all, QString T::*side, std::initializer_list<QList<const T*>*> lists, bool byText)
{
    // The lists are emptied first, so a caller's old pointers don't mix with the new ones. The
    // pointers lead into the list passed in and hold only until it changes.
    for (QList<const T*>* l : lists)
        l->clear();
    for (const T& e : all) {
        const QString& s = e.*side;
        qint32 n = sideNumber(s);
        // Comparing with the number written back drops other spellings: "01" may read as 1 but
        // differs from "1", so the entry is left out.
        if (byText && s != QString::number(n))
            n = 0;
        if (n >= 1 && n <= qint32(lists.size()))
            (*(lists.begin() + (n - 1)))->append(&e);
    }
}

} // namespace

// For a type without two sides the method returns before the lists are cleared, so they keep their
// former content.
void TKQZRCsmCntClrInfo::get_RgsUsLst(QList<const TKQZRCsmCntUserInfo*>& us1lst,
                                      QList<const TKQZRCsmCntUserInfo*>& us2lst) const
{
    if (zrcsmct_cttype < KQ_CNTKIND_CSM_FQ || zrcsmct_cttype > KQ_CNTKIND_CSM_GDB)
        return;
    splitBySide(zrcsmct_rgsuslist, &TKQZRCsmCntUserInfo::csmctuser_appwhich, {&us1lst, &us2lst}, true);
}

void TKQZRCsmCntClrInfo::get_RgsUsLst(QList<const TKQZRCsmCntUserInfo*>& us1lst,
                                      QList<const TKQZRCsmCntUserInfo*>& us2lst,
                                      QList<const TKQZRCsmCntUserInfo*>& us3lst,
                                      QList<const TKQZRCsmCntUserInfo*>& us4lst) const
{
    if (zrcsmct_cttype != KQ_CNTKIND_CSM_GPG)
        return;
    splitBySide(zrcsmct_rgsuslist, &TKQZRCsmCntUserInfo::csmctuser_appwhich, {&us1lst, &us2lst, &us3lst, &us4lst},
                false);
}

// Fills one map with users who have played and one with users who are only paired. Outside stage 3
// neither map is touched, so callers start with empty ones.
void TKQZRCsmCntClrInfo::load_BeGamedUsMap_Gdb(QMap<QString, QString>& beusmap, QMap<QString, QString>& usnotgm) const
{
    if (zrcsmct_nowstage != 3)
        return;
    beusmap.clear();
    usnotgm.clear();
    const auto both = [](QMap<QString, QString>& map, const TKQZRCntUsVsTableInfo& e) {
        // If the first user is in the map already, the whole entry is skipped, the second user
        // included.
        if (map.contains(e.usvt_usid_1))
            return;
        map.insert(e.usvt_usid_1, e.usvt_usnick_1);
        if (!map.contains(e.usvt_usid_2))
            map.insert(e.usvt_usid_2, e.usvt_usnick_2);
    };
    for (const TKQZRCntUsVsTableInfo& e : zrcsmct_hisvtlist)
        both(beusmap, e);
    // A pairing that can still be reset has not been played, so its users go into the second map;
    // the others count as played.
    for (const TKQZRCntUsVsTableInfo& e : zrcsmct_nowvtlist)
        both(e.can_ReSetVtbGm() ? usnotgm : beusmap, e);
}

// Collects the played users by the same rules but leaves out pairings that can still be reset, for
// callers that don't need the paired ones.
void TKQZRCsmCntClrInfo::load_BeGamedUsMap_Gdb(QMap<QString, QString>& beusmap) const
{
    if (zrcsmct_nowstage != 3)
        return;
    beusmap.clear();
    const auto both = [&](const TKQZRCntUsVsTableInfo& e) {
        if (beusmap.contains(e.usvt_usid_1))
            return;
        beusmap.insert(e.usvt_usid_1, e.usvt_usnick_1);
        if (!beusmap.contains(e.usvt_usid_2))
            beusmap.insert(e.usvt_usid_2, e.usvt_usnick_2);
    };
    for (const TKQZRCntUsVsTableInfo& e : zrcsmct_hisvtlist)
        both(e);
    for (const TKQZRCntUsVsTableInfo& e : zrcsmct_nowvtlist) {
        if (!e.can_ReSetVtbGm())
            both(e);
    }
}

// Works in any stage and, unlike the GDB versions, looks at the result of current games. Entries
// of the history need both an id and a nickname.
void TKQZRCsmCntClrInfo::load_BeGamedUsMap(QMap<QString, QString>& beusmap) const
{
    beusmap.clear();
    const auto known = [](const QString& id, const QString& nick) { return !id.isEmpty() && !nick.isEmpty(); };
    for (const TKQZRCntUsVsTableInfo& e : zrcsmct_hisvtlist) {
        if (known(e.usvt_usid_1, e.usvt_usnick_1) && !beusmap.contains(e.usvt_usid_1))
            beusmap.insert(e.usvt_usid_1, e.usvt_usnick_1);
        if (known(e.usvt_usid_2, e.usvt_usnick_2) && !beusmap.contains(e.usvt_usid_2))
            beusmap.insert(e.usvt_usid_2, e.usvt_usnick_2);
    }
    for (const TKQZRCntUsVsTableInfo& e : zrcsmct_nowvtlist) {
        if (e.can_ReSetVtbGm())
            continue;
        // Of a decided current game only the loser is added: with winner 1 that is the second
        // user. An undecided game that can't be reset adds both.
        if (e.usvt_winner == 1 || e.usvt_winner == 2) {
            const QString& id = e.usvt_winner == 1 ? e.usvt_usid_2 : e.usvt_usid_1;
            const QString& nick = e.usvt_winner == 1 ? e.usvt_usnick_2 : e.usvt_usnick_1;
            if (known(id, nick) && !beusmap.contains(id))
                beusmap.insert(id, nick);
            continue;
        }
        // An id already met ends the entry.
        if (beusmap.contains(e.usvt_usid_1))
            continue;
        beusmap.insert(e.usvt_usid_1, e.usvt_usnick_1);
        if (!beusmap.contains(e.usvt_usid_2))
            beusmap.insert(e.usvt_usid_2, e.usvt_usnick_2);
    }
}

void TKQZRCsmCntClrInfo::get_RgsUsLst_Gdb(QList<const TKQZRCsmCntUserInfo*>& us1lst,
                                          QList<const TKQZRCsmCntUserInfo*>& us2lst) const
{
    // Outside stage 3 the sides are given in full. During it, users who have played are left out,
    // while those merely paired stay in.
    if (zrcsmct_nowstage != 3) {
        get_RgsUsLst(us1lst, us2lst);
        return;
    }
    us1lst.clear();
    us2lst.clear();
    QMap<QString, QString> played;
    load_BeGamedUsMap_Gdb(played);
    for (const TKQZRCsmCntUserInfo& u : zrcsmct_rgsuslist) {
        if (played.contains(u.csmctuser_id))
            continue;
        if (u.csmctuser_appwhich == QLatin1String("1"))
            us1lst << &u;
        else if (u.csmctuser_appwhich == QLatin1String("2"))
            us2lst << &u;
    }
}

void TKQZRCsmCntClrInfo::get_RgsUsLst_Gdb_Clr(QList<const TKQZRCsmCntUserInfo*>& us1lst,
                                              QList<const TKQZRCsmCntUserInfo*>& us2lst,
                                              QList<const TKQZRCsmCntUserInfo*>& usbevt1,
                                              QList<const TKQZRCsmCntUserInfo*>& usbevt2,
                                              QList<const TKQZRCsmCntUserInfo*>& usbegm1,
                                              QList<const TKQZRCsmCntUserInfo*>& usbegm2) const
{
    for (auto* l : {&us1lst, &us2lst, &usbevt1, &usbevt2, &usbegm1, &usbegm2})
        l->clear();
    QMap<QString, QString> played, paired;
    load_BeGamedUsMap_Gdb(played, paired);
    for (const TKQZRCsmCntUserInfo& u : zrcsmct_rgsuslist) {
        const bool one = u.csmctuser_appwhich == QLatin1String("1");
        if (!one && u.csmctuser_appwhich != QLatin1String("2"))
            continue;
        // Having played takes precedence over being paired, so a registrant lands in one of the
        // six lists at most. Outside stage 3 both maps are empty and everybody on side 1 or 2 is
        // listed as free.
        if (played.contains(u.csmctuser_id))
            (one ? usbegm1 : usbegm2) << &u;
        else if (paired.contains(u.csmctuser_id))
            (one ? usbevt1 : usbevt2) << &u;
        else
            (one ? us1lst : us2lst) << &u;
    }
}

const TKQZRCsmCntUserInfo* TKQZRCsmCntClrInfo::get_OneRgsUsInfo_UsNick(const QString& usnk) const
{
    for (const TKQZRCsmCntUserInfo& u : zrcsmct_rgsuslist) {
        if (u.csmctuser_nick == usnk)
            return &u;
    }
    return nullptr;
}

QList<const TKQZRCsmCntUserInfo*> TKQZRCsmCntClrInfo::get_AllRgsUsLst() const
{
    QList<const TKQZRCsmCntUserInfo*> all;
    for (const TKQZRCsmCntUserInfo& u : zrcsmct_rgsuslist)
        all << &u;
    return all;
}

// Returns the larger of the two sides and hands back both counts. For a type without two sides the
// result is 0 and the counts keep their old values.
qint32 TKQZRCsmCntClrInfo::get_RgsUsCount_DB(qint32& set1usct, qint32& set2usct) const
{
    if (zrcsmct_cttype < KQ_CNTKIND_CSM_FQ || zrcsmct_cttype > KQ_CNTKIND_CSM_GDB)
        return 0;
    get_RgsUsCount(set1usct, set2usct);
    return std::max(set1usct, set2usct);
}

void TKQZRCsmCntClrInfo::get_JtMnyLst(QList<const TKQZRCsmCntJnVntInfo*>& jtlst) const
{
    jtlst.clear();
    for (const TKQZRCsmCntJnVntInfo& j : zrcsmct_ijtlist)
        jtlst << &j;
}

void TKQZRCsmCntClrInfo::get_JtMnyLst(QList<const TKQZRCsmCntJnVntInfo*>& jt1lst,
                                      QList<const TKQZRCsmCntJnVntInfo*>& jt2lst) const
{
    if (zrcsmct_cttype < KQ_CNTKIND_CSM_FQ || zrcsmct_cttype > KQ_CNTKIND_CSM_GDB)
        return;
    splitBySide(zrcsmct_ijtlist, &TKQZRCsmCntJnVntInfo::csmctjvt_asgnwin, {&jt1lst, &jt2lst}, true);
}

void TKQZRCsmCntClrInfo::get_JtMnyLst(QList<const TKQZRCsmCntJnVntInfo*>& jt1lst,
                                      QList<const TKQZRCsmCntJnVntInfo*>& jt2lst,
                                      QList<const TKQZRCsmCntJnVntInfo*>& jt3lst,
                                      QList<const TKQZRCsmCntJnVntInfo*>& jt4lst) const
{
    if (zrcsmct_cttype != KQ_CNTKIND_CSM_GPG)
        return;
    splitBySide(zrcsmct_ijtlist, &TKQZRCsmCntJnVntInfo::csmctjvt_asgnwin, {&jt1lst, &jt2lst, &jt3lst, &jt4lst}, false);
}

void TKQZRCsmCntClrInfo::get_NowVtbSetList_Pdb(QList<const TKQZRCntUsVsTableInfo*>& vtblist_1,
                                               QList<const TKQZRCntUsVsTableInfo*>& vtblist_2) const
{
    vtblist_1.clear();
    vtblist_2.clear();
    if (zrcsmct_cttype != KQ_CNTKIND_CSM_PDB)
        return;
    for (const TKQZRCntUsVsTableInfo& e : zrcsmct_nowvtlist) {
        // The side of a pairing is that of its first user, or of the second when the first isn't
        // registered. If neither is, the pairing is left out.
        const TKQZRCsmCntUserInfo* u = registrantOf(*this, e.usvt_usid_1);
        if (!u)
            u = registrantOf(*this, e.usvt_usid_2);
        if (!u)
            continue;
        (u->csmctuser_appwhich == QLatin1String("1") ? vtblist_1 : vtblist_2) << &e;
    }
    const auto before = [](const TKQZRCntUsVsTableInfo* a, const TKQZRCntUsVsTableInfo* b) {
        return TKQZRCsmVtbSort::Compare(*a, *b) < 0;
    };
    // The stable sort leaves pairings that compare equal in the order of the table.
    std::stable_sort(vtblist_1.begin(), vtblist_1.end(), before);
    std::stable_sort(vtblist_2.begin(), vtblist_2.end(), before);
}

// The seats matter: a pairing of A and B is not found when asked for as B and A. The order number
// must agree too.
bool TKQZRCsmCntClrInfo::is_UsInVtbOrder(const QString& usid1, const QString& usid2, qint32 tbseqnum) const
{
    return std::any_of(zrcsmct_nowvtlist.begin(), zrcsmct_nowvtlist.end(), [&](const TKQZRCntUsVsTableInfo& e) {
        return e.usvt_usid_1 == usid1 && e.usvt_usid_2 == usid2 && e.get_GmInCtOdSeqNo() == tbseqnum;
    });
}

bool TKQZRCsmCntClrInfo::is_UsInVtbOrder(const QString& usid1, const QString& usid2) const
{
    return std::any_of(zrcsmct_nowvtlist.begin(), zrcsmct_nowvtlist.end(), [&](const TKQZRCntUsVsTableInfo& e) {
        return e.usvt_usid_1 == usid1 && e.usvt_usid_2 == usid2;
    });
}

// Compares pack by pack, so both the number of packs and their order have to agree.
bool TKQZRCsmCntClrInfo::is_EqualOriUsOrder(const QList<TDbListStrPkg>& newusodlist) const
{
    if (newusodlist.size() != zrcsmct_usgmvtlist.size())
        return false;
    for (int i = 0; i < newusodlist.size(); ++i) {
        if (!zrcsmct_usgmvtlist.at(i).is_Equal(&newusodlist.at(i)))
            return false;
    }
    return true;
}

// Lists 1 and 2 hold the opponents of one half, lists 3 and 4 those of the other. Row i must be in
// the current table in the same seats with order number i + 1, so both halves use the same
// numbers.
bool TKQZRCsmCntClrInfo::is_EqualOriUsOrder_Pdb(const QList<TDbListStrPkg>& newusodlist) const
{
    if (zrcsmct_nowvtlist.isEmpty() || newusodlist.size() != 4)
        return false;
    const QStringList& p1 = newusodlist.at(0).str_list;
    const QStringList& p2 = newusodlist.at(1).str_list;
    const QStringList& p3 = newusodlist.at(2).str_list;
    const QStringList& p4 = newusodlist.at(3).str_list;
    // The longest list sets the number of rows, so lists of uneven length fail at the first row
    // where one has run out.
    const qsizetype rows = std::max({p1.size(), p2.size(), p3.size(), p4.size()});
    for (qsizetype i = 0; i < rows; ++i) {
        const qint32 seq = qint32(i + 1);
        if (i >= p1.size() || i >= p2.size() || !is_UsInVtbOrder(p1.at(i), p2.at(i), seq))
            return false;
        if (i >= p3.size() || i >= p4.size() || !is_UsInVtbOrder(p3.at(i), p4.at(i), seq))
            return false;
    }
    return true;
}

QString TKQZRCsmCntClrInfo::get_CanOpVtbCtNote(const TKQZRContestInfo* base) const
{
    if (zrcsmct_cttype != KQ_CNTKIND_CSM_GDB || zrcsmct_nowstage != 3 || !base)
        return QString();
    QMap<QString, QString> played, paired;
    load_BeGamedUsMap_Gdb(played, paired);
    // The message sets the permitted number of games against those played and paired. The two maps
    // are halved separately: 4 played and 2 paired users make 3 games.
    return kqCntFill("ZRCSMCT_MSG_GRPRMGMT",
                     {QString::number(base->zrcnt_csm_maxct), QString::number(played.size() / 2 + paired.size() / 2)});
}

// What counts as a set order depends on the type: pairings for PDB and PRT, the order packs for
// GDB and GPG. GPG also wants the first two packs to reach the smallest team size.
bool TKQZRCsmCntClrInfo::is_GrpBeSetVtOrder(const TKQZRContestDftRuleObj& rule) const
{
    switch (zrcsmct_cttype) {
    case KQ_CNTKIND_CSM_PDB:
        return !zrcsmct_nowvtlist.isEmpty() || !zrcsmct_hisvtlist.isEmpty();
    case KQ_CNTKIND_CSM_GDB:
        return zrcsmct_usgmvtlist.size() >= 2;
    case KQ_CNTKIND_CSM_GPG:
        return zrcsmct_usgmvtlist.size() >= 2 && zrcsmct_usgmvtlist.at(0).str_list.size() >= rule.csmus_gpg_min &&
               zrcsmct_usgmvtlist.at(1).str_list.size() >= rule.csmus_gpg_min;
    case KQ_CNTKIND_CSM_PRT:
        return !zrcsmct_nowvtlist.isEmpty();
    default:
        return false;
    }
}

// Succeeds when each of the first two sides is limited to a single group. The ids are read into
// locals first, so gpid1 and gpid2 stay unchanged on failure.
bool TKQZRCsmCntClrInfo::mngvd_GetRgsLmt(qint32& gpid1, qint32& gpid2) const
{
    if (zrcsmct_rrgslist.size() < 2 || !zrcsmct_rrgslist.at(0).Is_LmtOnlyOneGrp() ||
        !zrcsmct_rrgslist.at(1).Is_LmtOnlyOneGrp())
        return false;
    qint32 a = 0, b = 0;
    if (!kqCntNumber(zrcsmct_rrgslist.at(0).csmctrgs_dsc.at(0), a) ||
        !kqCntNumber(zrcsmct_rrgslist.at(1).csmctrgs_dsc.at(0), b))
        return false;
    gpid1 = a;
    gpid2 = b;
    return true;
}

void TKQZRCsmCntClrInfo::mngvd_DoUpdRgsLmt(qint32 vdsts, qint32 gpid1, qint32 gpid2)
{
    // The validation status is stored in any case, while the limits are replaced only if both
    // group ids are positive.
    zrcsmct_mngvdst = vdsts;
    if (gpid1 <= 0 || gpid2 <= 0)
        return;
    // The two side limits are made when the contest has fewer (a contest of another
    // record could lack them); the validated groups then stand alone in them.
    while (zrcsmct_rrgslist.size() < 2)
        zrcsmct_rrgslist.append(TKQZRCsmCntRgsRstnInfo());
    zrcsmct_rrgslist[0] = {2, {QString::number(gpid1)}};
    zrcsmct_rrgslist[1] = {2, {QString::number(gpid2)}};
}

QString TKQZRCsmCntClrInfo::mngvd_LimitNotice(qint32 opemark, bool changed, const QString& cntname,
                                              const QString& groups)
{
    // A validation, mark 1, has a text with and without changed limits. Mark 0 has one only when
    // the limits changed, and everything else gives no notice.
    const char* key = opemark == 1              ? (changed ? "ZRCSMCT_MNG_VDOK02" : "ZRCSMCT_MNG_VDOK01")
                      : opemark == 0 && changed ? "ZRCSMCT_MNG_EDRG01"
                                                : nullptr;
    if (!key)
        return QString();
    return kqCntText(key).replace(QStringLiteral("%1%"), cntname).replace(QStringLiteral("%2%"), groups);
}

// The first obstacle found supplies the message, and an empty message means yes. Each limit must
// be of mark 2, the limit by group.
bool TKQZRCsmCntClrInfo::mngvd_CanVd(QString& errmsg) const
{
    errmsg.clear();
    if (zrcsmct_cttype != KQ_CNTKIND_CSM_GDB)
        errmsg = kqCntText("ZRCSMCT_MNG_CTPNP");
    else if (zrcsmct_mngvdst != 0)
        errmsg = kqCntText("ZRCSMCT_MNG_VDBED");
    else if (zrcsmct_nowstage == 3 || zrcsmct_nowstage == 99)
        errmsg = kqCntText("ZRCSMCT_MNG_CTBST");
    else if (std::any_of(zrcsmct_rrgslist.begin(), zrcsmct_rrgslist.end(),
                         [](const TKQZRCsmCntRgsRstnInfo& l) { return l.csmctrgs_mark != 2; }))
        errmsg = kqCntText("ERR_CSCT_17024");
    return errmsg.isEmpty();
}

// Leaves the validation status out of account, so the limits may still be edited after validation
// as long as play has not begun.
bool TKQZRCsmCntClrInfo::mngvd_CanEdRgs(QString& errmsg) const
{
    errmsg.clear();
    if (zrcsmct_cttype != KQ_CNTKIND_CSM_GDB)
        errmsg = kqCntText("ZRCSMCT_MNG_CTPNP");
    else if (zrcsmct_nowstage == 3 || zrcsmct_nowstage == 99)
        errmsg = kqCntText("ZRCSMCT_MNG_CTBST");
    return errmsg.isEmpty();
}

// Needs a validated contest that is over. Status 0 is not yet validated, and status 2 is refused
// as well, before the stage is looked at.
bool TKQZRCsmCntClrInfo::mngvd_CanSdRwd(QString& errmsg) const
{
    errmsg.clear();
    if (zrcsmct_cttype != KQ_CNTKIND_CSM_GDB)
        errmsg = kqCntText("ZRCSMCT_MNG_CTPNP");
    else if (zrcsmct_mngvdst == 0)
        errmsg = kqCntText("ZRCSMCT_MNG_CTNVD");
    else if (zrcsmct_mngvdst == 2)
        errmsg = kqCntText("ZRCSMCT_MNG_CTBRD");
    else if (zrcsmct_nowstage != 99)
        errmsg = kqCntText("ZRCSMCT_MNG_CTNOV");
    return errmsg.isEmpty();
}
