// The contest game record and the pairing entries: parsing a game id, result, state
// and memo texts, icons and colours.
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQGoUtils.h"

namespace {

// QStringList::value gives an empty string for an index past the end, so a short id reaches the
// number test as empty text instead of running off the list. parseKind takes false as a field that
// is absent or unreadable.
bool numAt(const QStringList& p, int i, qint32& v)
{
    return kqCntNumber(p.value(i), v);
}

QString rnd(const QString& part)
{
    return kqCntFill("ZRCNT_LSTSHOW_RND", {part});
}
QString tbs(const QString& part)
{
    return kqCntFill("ZRCNT_LSTSHOW_TBS", {part});
}
QString ped(const QString& part)
{
    return kqCntFill("ZRCNT_LSTSHOW_PED", {part});
}

// Icon of a player or pairing side: a group's logo from 400, else a country icon.
qint32 sideIcon(qint32 grpid, qint32 ctyid, bool countryRange)
{
    // A group id of 400 or more wins over the country, so the country id counts just for sides
    // with a lower group id.
    if (grpid >= 400)
        return KQCoreSvc().get_GroupLogoImgidx(grpid);
    // Games pass false and get the country id back unchecked, while pairings pass true and get -1
    // outside 100 to 399. With group 0 and country 50, a game gets 50 and a pairing gets -1.
    if (!countryRange)
        return ctyid;
    return ctyid >= 100 && ctyid <= 399 ? ctyid : -1;
}

// Games, user pairings and group pairings share this winner code: 1 and 2 name a side, 3 and 4 are
// fixed texts without a name, and other values give an empty string, which the group memo takes as
// a sign to show the state instead.
QString resultText(qint32 winner, const QString& nick1, const QString& nick2)
{
    switch (winner) {
    case 1:
        return kqCntFill("ZRGM_WINNAME_CNT", {nick1});
    case 2:
        return kqCntFill("ZRGM_WINNAME_CNT", {nick2});
    case 3:
        return kqCntText("VRGM_RESTSTDOFF");
    case 4:
        return kqCntText("VRGM_RESTNOUSE");
    default:
        return QString();
    }
}

QString pairingStateText(qint32 st)
{
    // States 0 to 4 use a key one higher, so state 2 reads ZRCNT_VTBST_3, while 8 keeps its own
    // number. State 5 gives nothing here because the callers turn it into a result text first.
    if ((st >= 0 && st <= 4) || st == 8)
        return KQLang().get_TextByKey(QStringLiteral("ZRCNT_VTBST_%1").arg(st == 8 ? 8 : st + 1));
    return QString();
}

} // namespace

// ---- contest game ----

TKQZRGameInfo TKQZRGameInfo::copyOf(const TKQZRGameInfo& gminfo)
{
    TKQZRGameInfo g = gminfo;
    g.zrgm_pedinfo.clear();
    g.zrgm_stdoffopk_showstr.clear();
    // The colours are reset before set_gmSeqId runs, since the parse sets them again for the kinds
    // that have them. Resetting afterwards would wipe what it found.
    g.col_ctlevel = g.col_ctrndstg = KQ_CLDEFAULT;
    g.col_usscr_1 = get_CntScrColor(g.zrgm_fstusscore);
    g.col_usscr_2 = get_CntScrColor(g.zrgm_sctusscore);
    g.set_gmSeqId(g.zrgm_seqid);
    return g;
}

void TKQZRGameInfo::update_GmInfo(const TKQZRGameInfo& gminfo)
{
    zrgm_stdoffopk_showstr.clear();
    col_usscr_1 = col_usscr_2 = col_ctlevel = col_ctrndstg = KQ_CLDEFAULT;
    // Both the contest id and the game id have to match. A record of another game gets no further
    // than the reset above, and the remaining fields stay.
    if (gminfo.zrgm_cntseqid != zrgm_cntseqid || gminfo.zrgm_seqid != zrgm_seqid)
        return;
    // The whole-object assignment below overwrites these two texts, so they are taken aside first.
    // The description may have been worked out from the contest, which the incoming record need
    // not carry.
    const QString showinfo = zrgm_showinfo, pedinfo = zrgm_pedinfo;
    *this = gminfo;
    zrgm_showinfo = showinfo;
    zrgm_pedinfo = pedinfo;
    zrgm_stdoffopk_showstr.clear();
    col_ctlevel = col_ctrndstg = KQ_CLDEFAULT;
    col_usscr_1 = get_CntScrColor(zrgm_fstusscore);
    col_usscr_2 = get_CntScrColor(zrgm_sctusscore);
    // The parse comes last because it works on the fields just copied. For the score kinds it
    // writes the description and period text anew, over the ones put back above.
    set_gmSeqId(zrgm_seqid);
}

// Splits the id at its tildes: field 0 has to be 3, field 1 is the chess type and field 2 the
// level code, from which the kind follows. The id is stored even when these tests stop the parse,
// and the fields derived from an earlier id then stay as they were.
void TKQZRGameInfo::set_gmSeqId(const QString& gmseqid)
{
    zrgm_seqid = gmseqid;
    const QStringList p = to_getStrLstBySplitTilde(gmseqid);
    qint32 chs = 0, code = 0;
    if (p.isEmpty() || p.at(0) != QLatin1String("3") || !kqCntNumber(p.at(2), code) || !kqCntNumber(p.at(1), chs))
        return;
    zrgm_chstype = chs;
    zrgm_chstypeshow = get_CntChsTypeName(chs);
    parseKind(p, get_CntKindByCode(code));
}

// Reads the fields after the level code, whose positions depend on the kind. numAt writes straight
// into the members, so a round may already be new when a later field ends the parse, but kind,
// level and texts change only after the required numbers have been read.
void TKQZRGameInfo::parseKind(const QStringList& p, qint32 kind)
{
    qint32 code = 0;
    kqCntNumber(p.at(2), code);
    const auto level = [&] {
        zrgm_ctnlevel = code;
        zrgm_ctnlevelshow = get_CntTypeShowStr(code);
        col_ctlevel = get_CntLevelColor(code);
    };
    // get_CmGmInfo-style readers and ini_GmShowInfo branch on zrgm_cnttype, so the number and its
    // text are set together here.
    const auto setKind = [&] {
        zrgm_cnttype = kind;
        zrgm_cnttypeshow = get_CntClassShowStr(QString::number(kind));
    };
    qint32 period = 0;
    switch (kind) {
    case KQ_CNTKIND_PSSCR:
        // A personal score game has its period in field 3, the round in 6 and the table in 7. The
        // period is checked as a number but shown from its text.
        if (!numAt(p, 3, period) || !numAt(p, 6, zrgm_gmround) || !numAt(p, 7, zrgm_gmtbid))
            return;
        level();
        setKind();
        // Rounds outside 1 to 3 keep the colour the field already has, which is the default after
        // copyOf or update_GmInfo.
        if (zrgm_gmround >= 1 && zrgm_gmround <= 3)
            col_ctrndstg = zrgm_gmround == 1 ? 0xE17100 : zrgm_gmround == 2 ? 0x484B0A : 0x0000BB;
        zrgm_rndinfo = zrgm_gmround > 0 ? rnd(p.at(6)) : QString();
        zrgm_pedinfo = ped(p.at(3));
        zrgm_tbsinfo = tbs(p.at(7));
        zrgm_showinfo = kqCntFill("ZRCNT_PSCLRINFO", {p.at(4), p.at(3), zrgm_chstypeshow});
        return;
    case KQ_CNTKIND_GRPSCR:
        // Field 7 holds the group set here, which moves the table to field 8. In a personal score
        // id the table is in 7.
        if (!numAt(p, 3, period) || !numAt(p, 6, zrgm_gmround) || !numAt(p, 7, zrgm_gmgpset) ||
            !numAt(p, 8, zrgm_gmtbid))
            return;
        level();
        setKind();
        zrgm_rndinfo = rnd(p.at(6));
        col_ctrndstg = zrgm_gmround == 1 ? 0x484B0A : 0x0000BB;
        zrgm_pedinfo = ped(p.at(3));
        zrgm_gmgpsetinfo = get_GrpLetterStr(zrgm_gmgpset);
        zrgm_tbsinfo = tbs(p.at(8));
        zrgm_showinfo = kqCntFill("ZRCNT_PSUNTCLRINFO", {p.at(4), p.at(3), zrgm_chstypeshow});
        return;
    case KQ_CNTKIND_DBSCR:
        level();
        // This kind takes no round or table from the id. Both numbers are fixed at 1 and their
        // texts emptied, so that lists add no round or table frame.
        zrgm_gmround = zrgm_gmtbid = 1;
        setKind();
        zrgm_rndinfo.clear();
        zrgm_tbsinfo.clear();
        zrgm_showinfo = kqCntText("ZRCNT_DBUSSCR");
        return;
    case KQ_CNTKIND_PSJS:
    case KQ_CNTKIND_GRPJS:
        // These ids have the round, group set and table in 4, 5 and 6, two places earlier than the
        // group score ids. The description is not written here because ini_GmShowInfo takes it
        // from the contest.
        if (!numAt(p, 4, zrgm_gmround) || !numAt(p, 5, zrgm_gmgpset) || !numAt(p, 6, zrgm_gmtbid))
            return;
        setKind();
        level();
        zrgm_gmgpsetinfo = get_GrpLetterStr(zrgm_gmgpset);
        zrgm_tbsinfo = tbs(p.at(6));
        if (kind == KQ_CNTKIND_PSJS) {
            zrgm_rndinfo = get_CntStageShowStr(zrgm_gmround);
            const qint32 r = zrgm_gmround;
            // In the personal kind the round number is a stage: 1 and 2 share a colour, 3, 4 and
            // 99 have their own, and the others, such as 8, fall to the last one.
            col_ctrndstg = r < 3 ? 0xFF0000 : r == 3 ? 0xE17100 : r == 4 ? 0x065BC4 : r == 99 ? 0x808080 : 0x0000BB;
        } else {
            zrgm_rndinfo = rnd(p.at(4));
            col_ctrndstg = 0x0550AB;
        }
        return;
    default:
        break;
    }
    // Kinds numbered below KQ_CNTKIND_CSM_FQ that have no case above leave the game unchanged.
    // From here on the kind is set but the level and its colour are not, and an absent round or
    // table field keeps its earlier text.
    if (kind < KQ_CNTKIND_CSM_FQ)
        return;
    setKind();
    const auto roundAt = [&](int i) {
        if (numAt(p, i, zrgm_gmround))
            zrgm_rndinfo = rnd(p.at(i));
    };
    const auto tableAt = [&](int i) {
        if (numAt(p, i, zrgm_gmtbid))
            zrgm_tbsinfo = tbs(p.at(i));
    };
    switch (kind) {
    case KQ_CNTKIND_CSM_FQ:
    case KQ_CNTKIND_CSM_GPG:
        roundAt(6);
        break;
    case KQ_CNTKIND_CSM_PDB: {
        roundAt(6);
        // Field 7 tells the part of the contest: 1 becomes A, 2 becomes B, 3 a text of its own,
        // and other values are shown as they stand. The table follows in field 8.
        const QString side = p.value(7);
        zrgm_gmgpsetinfo = side == QLatin1String("1")   ? QStringLiteral("A")
                           : side == QLatin1String("2") ? QStringLiteral("B")
                           : side == QLatin1String("3") ? kqCntText("ZRCSMCT_PSDB_LSTCT")
                                                        : side;
        tableAt(8);
        break;
    }
    case KQ_CNTKIND_CSM_GDB:
        tableAt(6);
        break;
    default: // multi-round and staged contests
        roundAt(6);
        tableAt(7);
        break;
    }
}

// Works from the id alone, without a game record. An id with fewer than five fields or a chess
// type outside 0 to 2 counts as type 0, so 0 does not prove that the id was readable.
qint32 TKQZRGameInfo::get_GmChsType(const QString& gmid)
{
    const QStringList p = to_getStrLstBySplitTilde(gmid);
    qint32 c = 0;
    return p.size() >= 5 && kqCntNumber(p.at(1), c) && c >= 0 && c <= 2 ? c : 0;
}

qint32 TKQZRGameInfo::get_GmCntType(const QString& gmid)
{
    const QStringList p = to_getStrLstBySplitTilde(gmid);
    qint32 code = 0;
    // Unlike the chess type, an id that cannot be read gives -1 here, which callers can tell from
    // a kind.
    return p.size() >= 5 && kqCntNumber(p.at(2), code) ? get_CntKindByCode(code) : -1;
}

QString TKQZRGameInfo::get_GmShowStr(const QString& gmid)
{
    const QStringList p = to_getStrLstBySplitTilde(gmid);
    qint32 code = 0;
    if (p.size() < 5 || p.at(0) != QLatin1String("3") || !kqCntNumber(p.at(2), code))
        return QString();
    // The frame is added when the field at index need exists, so need 8 asks for nine fields. The
    // inner text is built before this test runs, which is why the calls below read fields with
    // value() and not at().
    const auto framed = [&](const char* type, int need, const QString& inner) {
        const QString t = kqCntText(type);
        return p.size() > need ? t + QStringLiteral(" 【 ") + inner + QStringLiteral(" 】") : t;
    };
    switch (get_CntKindByCode(code)) {
    case KQ_CNTKIND_PSSCR:
        return kqCntText("ZRCNT_PSCAP");
    case KQ_CNTKIND_PSJS:
        return kqCntText("ZRCNT_JSCAP");
    case KQ_CNTKIND_GRPSCR:
        return kqCntText("ZRCNT_PSUNTCAP");
    case KQ_CNTKIND_GRPJS:
        return kqCntText("ZRCNT_JSUNTCAP");
    case KQ_CNTKIND_DBSCR:
        return kqCntText("ZRCNT_DBUSSCR");
    case KQ_CNTKIND_CSM_FQ:
        return framed("ZRCSMCT_TP_PSFANQI", 6, rnd(p.value(6)));
    case KQ_CNTKIND_CSM_PDB:
        return framed("ZRCSMCT_TP_PSDBSDT", 8, rnd(p.value(6)) + QStringLiteral(" ") + p.value(7) + tbs(p.value(8)));
    case KQ_CNTKIND_CSM_GDB:
        return framed("ZRCSMCT_TP_GRPDSDT", 6, tbs(p.value(6)));
    case KQ_CNTKIND_CSM_GPG:
        return framed("ZRCSMCT_TP_GRPPCHG", 6, rnd(p.value(6)));
    case KQ_CNTKIND_CSM_PRT:
        return framed("ZRCSMCT_TP_PSITRDT", 7, rnd(p.value(6)) + QStringLiteral("  ") + tbs(p.value(7)));
    default:
        return QString();
    }
}

QString TKQZRGameInfo::get_GmResult_ShowStr() const
{
    return resultText(zrgm_winner, zrgm_fstusnick, zrgm_sctusnick);
}

QString TKQZRGameInfo::get_GmResult_WebStr() const
{
    if (zrgm_winner == 1)
        return zrgm_fstusnick;
    if (zrgm_winner == 2)
        return zrgm_sctusnick;
    // Winners 1 and 2 have returned their bare nicknames by now. The codes left use no name, so
    // empty ones are enough.
    return resultText(zrgm_winner, QString(), QString());
}

QString TKQZRGameInfo::get_StatusShowString() const
{
    switch (zrgm_status) {
    case 3:
        return kqCntText("ROOM_GMWAIT");
    case 4:
        return kqCntText("ROOM_GMPLAY");
    case 5:
        return kqCntText("ROOM_GMOVER");
    default:
        return QString();
    }
}

qint32 TKQZRGameInfo::get_ChsTypeIconIdx() const
{
    return get_CntChsTypeIcon(zrgm_chstype);
}

qint32 TKQZRGameInfo::get_FstUserIconIdx() const
{
    return sideIcon(zrgm_fstusgroup, zrgm_fstusctry, false);
}

qint32 TKQZRGameInfo::get_SctUserIconIdx() const
{
    return sideIcon(zrgm_sctusgroup, zrgm_sctusctry, false);
}

TKQColor TKQZRGameInfo::getColor_CtType() const
{
    // These plain numbers are compared with the kind that parseKind stores, so a renumbering of
    // the KQ_CNTKIND values has to be followed here. Kinds without a case are drawn in the default
    // colour.
    switch (zrgm_cnttype) {
    case 3:
        return 0x000080;
    case 4:
        return 0x008000;
    case 5:
        return 0x8A6340;
    case 6:
        return 0xFF0000;
    case 11:
        return 0x2E2E52;
    case 12:
        return 0x004000;
    case 13:
        return 0x800000;
    case 14:
        return 0xA6155A;
    case 15:
        return 0x960DAE;
    default:
        return KQ_CLDEFAULT;
    }
}

TKQColor TKQZRGameInfo::getColor_GmStus() const
{
    return zrgm_status == 4 ? 0x0000FF : zrgm_status == 5 ? 0x808080 : 0x2F9315;
}

// ---- user pairing ----

void TKQZRCntUsVsTableInfo::upd_VtbStsWithGmRst(qint32 gmsts, qint32 winner, const QString& winscr)
{
    // The three values belong to one report and are replaced together: get_gmStusShowString looks
    // at the status first and turns to the winner once it is 5.
    usvt_gmstus = gmsts;
    usvt_winner = winner;
    usvt_resscr = winscr;
}

bool TKQZRCntUsVsTableInfo::can_ReSetVtbGm() const
{
    // A pairing can be reset in states 0 to 2 and as a bye (8). States 3, 4 and 5 refuse it.
    return usvt_gmstus == 0 || usvt_gmstus == 1 || usvt_gmstus == 2 || usvt_gmstus == 8;
}

// Takes the last field of the game id, whatever the kind, so an id ending in ~12 gives 12. A last
// field that is no number gives -1.
qint32 TKQZRCntUsVsTableInfo::get_GmInCtOdSeqNo() const
{
    const QStringList p = TKQGoUtils::to_getStrLstBySplit(usvt_gmid, QStringLiteral("~"));
    qint32 n = -1;
    if (p.isEmpty() || !kqCntNumber(p.last(), n))
        return -1;
    return n;
}

QString TKQZRCntUsVsTableInfo::get_gmStusShowString() const
{
    return usvt_gmstus == 5 ? get_rstShowString() : pairingStateText(usvt_gmstus);
}

QString TKQZRCntUsVsTableInfo::get_rstShowString() const
{
    const QString r = resultText(usvt_winner, usvt_usnick_1, usvt_usnick_2);
    // A finished pairing whose winner is not 1 to 4 still gets a text, so a list never shows an
    // empty result for that code.
    return usvt_winner >= 1 && usvt_winner <= 4 ? r : kqCntText("ZRCNT_VTBST_6");
}

QString TKQZRCntUsVsTableInfo::get_DscbNoteString_ForMemo() const
{
    // A bye names its one player; a game not played yet shows its state, only a
    // finished one its result (or that it was judged).
    QString line;
    if (usvt_gmstus == 8) {
        line = QStringLiteral("【 ") + usvt_usnick_1 + QStringLiteral(" 】  { ") + kqCntText("ZRCNT_VTBST_8") +
               QStringLiteral(" }  ");
    } else {
        QString r = get_gmStusShowString();
        // A state text of two characters or more is put in braces. A shorter one, such as the
        // empty text of state 7, is added bare so that no empty braces appear.
        if (r.size() > 1)
            r = QStringLiteral(" { ") + r + QStringLiteral(" }  ");
        line = QStringLiteral("【 ") + usvt_usnick_1 + QStringLiteral(" 】  VS  【 ") + usvt_usnick_2 +
               QStringLiteral(" 】  ") + r;
    }
    if (usvt_otherinfo.size() > 1)
        line += QStringLiteral("[ ") + usvt_otherinfo + QStringLiteral(" ]");
    return line;
}

void TKQZRCntUsVsTableInfo::get_UserShowIconIdx(qint32& usidx1, qint32& usidx2) const
{
    usidx1 = sideIcon(usvt_usgrpid_1, usvt_usctyid_1, true);
    usidx2 = sideIcon(usvt_usgrpid_2, usvt_usctyid_2, true);
}

void TKQZRCntUsVsTableInfo::get_UserShowIconIdx(qint32& usidx1, qint32& usidx2, qint32& winneridx) const
{
    get_UserShowIconIdx(usidx1, usidx2);
    winneridx = -1;
    // The winner's icon is a copy of that side's index, so -1 can mean either no winner yet or a
    // winner without an icon.
    if (usvt_gmstus == 5 && (usvt_winner == 1 || usvt_winner == 2))
        winneridx = usvt_winner == 1 ? usidx1 : usidx2;
}

QString TKQZRCntUsVsTableInfo::get_VtRstUsId(bool iswinus) const
{
    if (usvt_winner != 1 && usvt_winner != 2)
        return QString();
    // The comparison picks side 1 when it won and the winner is wanted, or when it lost and the
    // loser is wanted. With winner 2 and iswinus false it gives side 1, the loser.
    return (usvt_winner == 1) == iswinus ? usvt_usid_1 : usvt_usid_2;
}

QString TKQZRCntUsVsTableInfo::get_VtRstUsNick(bool iswinus) const
{
    if (usvt_winner != 1 && usvt_winner != 2)
        return QString();
    return (usvt_winner == 1) == iswinus ? usvt_usnick_1 : usvt_usnick_2;
}

// ---- group pairing ----

QString TKQZRCntGrpVsTableInfo::get_gmStusShowString() const
{
    return gpvt_gmstus == 5 ? get_rstShowString() : pairingStateText(gpvt_gmstus);
}

QString TKQZRCntGrpVsTableInfo::get_rstShowString() const
{
    QString r = resultText(gpvt_winner, gpvt_bchname_1, gpvt_bchname_2);
    // The score is added just when a side won. With no winner code the text stays empty, without
    // the fallback the user pairing has.
    if ((gpvt_winner == 1 || gpvt_winner == 2) && !gpvt_resscr.isEmpty())
        r += QStringLiteral(" 【 ") + gpvt_resscr + QStringLiteral(" 】");
    return r;
}

QString TKQZRCntGrpVsTableInfo::get_DscbNoteString_ForMemo() const
{
    const QString side1 =
        QStringLiteral("【 ") + gpvt_grpname_1 + QStringLiteral("( ") + gpvt_bchname_1 + QStringLiteral(" ) 】");
    if (gpvt_gmstus == 8)
        return side1 + QStringLiteral(" ") + QStringLiteral(" { ") + kqCntText("ZRCNT_VTBST_8") +
               QStringLiteral(" }  ");
    QString r = get_rstShowString();
    // The result is preferred in any state, and the state text steps in when the result has fewer
    // than two characters.
    r = QStringLiteral(" { ") + (r.size() < 2 ? get_gmStusShowString() : r) + QStringLiteral(" }  ");
    QString line = side1 + QStringLiteral("  VS  【 ") + gpvt_grpname_2 + QStringLiteral("( ") + gpvt_bchname_2 +
                   QStringLiteral(" ) 】  ") + r;
    if (gpvt_otherinfo.size() > 1)
        line += QStringLiteral("[ ") + gpvt_otherinfo + QStringLiteral(" ]");
    return line;
}

// ---- league participation and group score pairing ----

void TKQZRCntUserJSClrPtInfo::upd_ClrInfo(const TKQZRCntUserJSClrPtInfo& usclrinfo)
{
    *this = usclrinfo;
    // The chess type and kind copied with the record are worked out again from its contest id, so
    // this has to follow the assignment.
    set_cnttp();
}

void TKQZRCntUserJSClrPtInfo::set_cnttp()
{
    // Both start at -1 so that values of an earlier contest id cannot remain if the lookup sets
    // nothing.
    ctuspt_cnttype = ctuspt_cntchess = -1;
    get_CntChsAndKindById(cntseq_id, ctuspt_cntchess, ctuspt_cnttype);
}

void TKQZRCntGroupPtInfo::set_BaseInfo(const TKQZRCntGroupPtInfo& grptobj)
{
    // The game list is held back over the assignment: this record keeps its own games and takes
    // the other fields from the new one, whose list is dropped.
    const QList<TKQZRGameInfo> games = gpscrct_cntlist;
    *this = grptobj;
    gpscrct_cntlist = games;
}

QString TKQZRCntGroupPtInfo::get_GmResult_WebStr() const
{
    return resultText(gpscrct_winner, gpscrct_gpnm_1, gpscrct_gpnm_2);
}
