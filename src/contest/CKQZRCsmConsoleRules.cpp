/*
 * Turns the type and stage of a contest into what the organiser's console shows, and tests his
 * input before a request is sent. view() builds a complete TView from plain flags, and a control
 * set twice keeps the later state, so the order of its steps matters. The money checks share one
 * path from stage to amount and hand back a TMoney whose kind tells the caller how to go on. For
 * games, a common refusal test comes first, and the checked entries are then filtered by their
 * status. Refusals are returned as texts for the caller to show.
 */
#include "contest/CKQZRCsmConsoleRules.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"

// An id that was never recorded is ignored; the test must precede the [] access, which would
// insert it. A repeated record for a known id reports allIn() again, so true can come more than
// once.
bool TKQZRCsmConsoleRules::TOwnLoad::arrived(const QString& cntid)
{
    if (!m_has.contains(cntid))
        return false;
    m_has[cntid] = true;
    return allIn();
}

// An empty map counts as complete; use isEmpty() to tell that case apart.
bool TKQZRCsmConsoleRules::TOwnLoad::allIn() const
{
    for (bool has : m_has)
        if (!has)
            return false;
    return true;
}

namespace {

using TView = TKQZRCsmConsoleRules::TView;

// insert replaces an earlier entry, which lets view() set a common state and override it further
// down. Mind the order: the arguments are enabled, shown, but TCtl holds shown, enabled.
void set(TView& v, const char* name, bool enabled, bool shown = true)
{
    v.controls.insert(QLatin1String(name), {shown, enabled});
}

// pagesChange is set only here, so a stage for which view() does not call this leaves the page
// buttons alone. The page to show must be among the enabled ones.
void pages(TView& v, std::initializer_list<int> on, int page)
{
    v.pagesChange = true;
    v.pages = QSet<int>(on);
    v.page = page;
}

// The controls of the playing stage that every way sets alike.
void gameControls(TView& v, bool on)
{
    for (const char* n : {"SBtn_GmMng_CrtGmRm", "SBtn_GmMng_RvkGmRm", "SBtn_GmMng_GmReady"})
        set(v, n, on);
}

} // namespace

// Runs from the common states to those of each way. Stages other than 2, 3 and 99 match none of
// the three flags and so change no pages.
TView TKQZRCsmConsoleRules::view(const TIn& in, qint32 lastPairMode)
{
    TView v;
    const int way = wayOf(in.type);
    const bool reg = in.stage == 2, play = in.stage == 3, over = in.stage == 99;

    // The start-pairing caption and the mode radio buttons.
    v.pairCaptionDo = in.canPairNow;
    // While a pairing can be made, type 15 alone is preset to the self mode; otherwise the mode of
    // the last pairing is shown, with 1 for self.
    v.selfModeChecked = in.canPairNow ? in.type == 15 : lastPairMode == 1;
    const bool radios = play && in.canPairNow && in.type != 15 && way != 2;

    if (reg)
        pages(v, {1, 2, 3}, 1);
    else if (play && way == 0) {
        // Type 11 has no page 4. The other general types open on page 4 while a pairing can be
        // made, and on page 5 otherwise.
        if (in.type == 11)
            pages(v, {1, 2, 5, 6, 7}, 5);
        else
            pages(v, {1, 2, 4, 5, 6, 7}, in.canPairNow ? 4 : 5);
    } else if (play && way == 1)
        pages(v, {1, 2, 3, 4, 5, 6, 7}, 4);
    else if (play)
        pages(v, {1, 2, 3, 5, 6, 7}, 1);
    else if (over && way == 2)
        pages(v, {6, 7}, 6);
    else if (over)
        pages(v, {2, 6, 7}, 6);

    set(v, "SBtn_GmTmUpd", true);
    if (way == 2)
        set(v, "Pnl_BsMng_OthSdMny", false, false);
    set(v, "SBtn_RgsUs_ReSet", false, way != 2);
    set(v, "SBtn_SelfOpeUsGmOdr", play && way != 2);
    set(v, "Rbtn_VtbOpe_SysRnd", radios);
    set(v, "Rbtn_VtbOpe_SelfOpe", radios);

    if (way == 2) {
        // Staged: games are not run from here; funds may be added but in play.
        gameControls(v, false);
        set(v, "SBtn_GdbNmOver", !reg && in.canEnd, !reg);
        set(v, "SBtn_BsMng_RvcCnt", reg, reg);
        set(v, "SBtn_BsMng_CtStart", reg);
        set(v, "SBtn_BsMng_RgsStop", reg ? in.regOpen : in.gdbCanStop);
        set(v, "SBtn_BsMng_RgsCntn", reg ? !in.regOpen : in.gdbCanCont);
        set(v, "SBtn_BsMng_Addivt", !play);
        set(v, "Edt_BsMng_Addivt", !play);
        set(v, "LstVw_RgsMng_OriUsLst", true);
        set(v, "LstVw_RgsMng_RmvUsLst", true);
        set(v, "SBtn_GmMng_UpStgIf", !over);
        set(v, "Memo_GmMng_VtbLst", !over);
        v.fillPairings = false;
        // Type 16 ends here; the rules below would override its registration and funding controls.
        return v;
    }

    // Type 13 can stop or continue registration in play too, by its own two flags; the other types
    // here only in stage 2, by regOpen.
    const bool gdb = way == 1;
    set(v, "SBtn_BsMng_RgsStop", reg ? in.regOpen : (play && gdb && in.gdbCanStop));
    set(v, "SBtn_BsMng_RgsCntn", reg ? !in.regOpen : (play && gdb && in.gdbCanCont));
    set(v, "SBtn_BsMng_CtStart", reg && (gdb || !in.regOpen));
    // The end button and SBtn_BsMng_RvcCnt are never shown together. In play, type 15 shows the
    // first; type 11 shows the second, but disabled.
    const bool endShown = play && (gdb || in.type == 15);
    set(v, "SBtn_GdbNmOver", endShown && in.canEnd, endShown);
    set(v, "SBtn_BsMng_RvcCnt", reg, !endShown);
    // Type 13 may work on the lists during the whole registration stage, the other types only once
    // registration is closed.
    const bool listsOn = reg && (gdb || !in.regOpen);
    if (reg) {
        set(v, "LstVw_RgsMng_OriUsLst", listsOn);
        set(v, "LstVw_RgsMng_RmvUsLst", listsOn);
        set(v, "SBtn_RgsUs_ReSet", listsOn, in.type <= 14 && (!gdb || !in.regOpen));
        set(v, "SBtn_BsMng_IjtHelp", true);
    } else if (in.type > 14) {
        set(v, "SBtn_RgsUs_ReSet", false, false);
    }
    set(v, "SBtn_RgsMng_RmUs", false);
    set(v, "SBtn_BsMng_Addivt", reg);
    set(v, "Edt_BsMng_Addivt", reg);
    if (play || over) {
        gameControls(v, play);
        set(v, "SBtn_GmMng_UpStgIf", play);
        set(v, "Memo_GmMng_VtbLst", play);
    }
    // A set verdict locks the mode to the system's choice. Without one, both buttons are enabled
    // for type 13 even when no pairing can be made now, which overrides the radios state from
    // above.
    if (play && gdb && in.verdictSet) {
        v.selfModeChecked = false;
        set(v, "Rbtn_VtbOpe_SysRnd", false);
        set(v, "Rbtn_VtbOpe_SelfOpe", false);
    } else if (play && gdb) {
        set(v, "Rbtn_VtbOpe_SysRnd", true);
        set(v, "Rbtn_VtbOpe_SelfOpe", true);
    }
    v.fillPairings = play;
    return v;
}

// Commas are dropped wherever they stand, and a minus sign is read as such. Text that does not fit
// into 64 bits also gives 0, so callers must still test the range.
qint64 TKQZRCsmConsoleRules::moneyOf(const QString& text)
{
    QString digits = text.trimmed();
    digits.remove(QLatin1Char(','));
    bool ok = false;
    const qint64 v = digits.toLongLong(&ok);
    return ok ? v : 0;
}

namespace {

// Between the rule's minimum and maximum and a multiple of its unit.
bool inRule(qint64 v, const TKQZRContestDftRuleObj& rule)
{
    // A unit of 0 or less switches the multiple test off and keeps the remainder from dividing by
    // zero. With 100 to 1000 and unit 50, 150 passes, but 120 and 1050 do not.
    return v >= rule.csmijt_min && v <= rule.csmijt_max && (rule.csmijt_unt <= 0 || v % rule.csmijt_unt == 0);
}

// An empty text means the operation may go on. Stage 99 is tested before the general case so that
// a finished contest gets its own message.
QString stageRefusal(const TKQZRContestInfo* base)
{
    if (!base)
        return kqCntText("USGP_CNT_SCRDATALOSE");
    if (base->zrcnt_nowstage == 99)
        return kqCntText("ZRCSMCT_MSG_SLCTOV");
    if (base->zrcnt_nowstage != 2)
        return kqCntText("ZRCSMCT_MSG_IVTINRGS");
    return QString();
}

} // namespace

// The kind starts as Refused, so each early return is a refusal. rec is only tested for being
// there.
TKQZRCsmConsoleRules::TMoney TKQZRCsmConsoleRules::addFunds(const TKQZRContestInfo* base, const TKQZRCsmCntClrInfo* rec,
                                                            const QString& amount, const TKQZRContestDftRuleObj& rule,
                                                            qint64 copper)
{
    TMoney m;
    m.text = rec ? stageRefusal(base) : kqCntText("USGP_CNT_SCRDATALOSE");
    if (!m.text.isEmpty())
        return m;
    const qint64 v = moneyOf(amount);
    if (!inRule(v, rule)) {
        m.text = kqCntText("ZRCSMCT_FD_CHKFAS") +
                 kqCntFill("ZRCSMCT_MSG_IJTNOTE", {rule.csmijt_min_str, rule.csmijt_max_str, rule.csmijt_unt_str});
        return m;
    }
    // Set before the copper test so that a Short result also carries the amount wanted. Copper
    // equal to the amount is enough.
    m.value = v;
    if (copper < v) {
        m.kind = TMoney::Short;
        m.text = kqCntFill("MSG_SUGS_MNYNTEGH", {TKQGoUtils::to_splitMoneyStr(v)});
        return m;
    }
    m.kind = TMoney::Send;
    return m;
}

// Goes through the same stage and range checks as addFunds, but needs no copper, since this is
// only a condition for others. value stays 0 unless the kind is Send.
TKQZRCsmConsoleRules::TMoney TKQZRCsmConsoleRules::minimum(const TKQZRContestInfo* base, const QString& amount,
                                                           const TKQZRContestDftRuleObj& rule)
{
    TMoney m;
    m.text = stageRefusal(base);
    if (!m.text.isEmpty())
        return m;
    const qint64 v = moneyOf(amount);
    if (!inRule(v, rule)) {
        m.text = kqCntFill("ZRCSMCT_FD_ERRTHD", {rule.csmijt_min_str, rule.csmijt_max_str, rule.csmijt_unt_str});
        return m;
    }
    m.kind = TMoney::Send;
    m.value = v;
    return m;
}

// "0" is a valid answer meaning no side; only an empty result is a refusal.
QString TKQZRCsmConsoleRules::backedSide(qint32 type, bool ownSide, const QString& nick, const QString& nickLabel,
                                         int comboIndex, int comboCount, QString& errmsg)
{
    errmsg.clear();
    if (type == 15) {
        if (!ownSide)
            return QStringLiteral("0");
        if (nick.trimmed().isEmpty()) {
            errmsg = kqCntFill("ZRCSMCT_MSG_ASWEMPT", {nickLabel});
            return QString();
        }
        return nick.trimmed();
    }
    // The last entry stands for no team. With three entries, index 0 gives "1", index 1 gives "2",
    // and index 2 or no selection gives "0".
    if (comboIndex < 0 || comboIndex >= comboCount - 1)
        return QStringLiteral("0");
    return QString::number(comboIndex + 1);
}

// Here stage 2 is refused, the one stage that stageRefusal lets through. The count says nothing
// about status, so gameIds can still return an empty list afterwards.
QString TKQZRCsmConsoleRules::gameOpRefusal(const TKQZRContestInfo* base, int checkedCount)
{
    if (!base)
        return kqCntText("USGP_CNT_SCRDATALOSE");
    if (base->zrcnt_nowstage == 99)
        return kqCntText("ZRCSMCT_MSG_SLCTOV");
    if (base->zrcnt_nowstage == 2)
        return kqCntText("ZRCSMCT_MSG_CTNOTINGM");
    if (checkedCount == 0)
        return kqCntText("ZRCSMCT_MSG_VTNOTSEL");
    return QString();
}

TKQZRCsmConsoleRules::TCellLook TKQZRCsmConsoleRules::gameCell(qint32 status, int column, qint32 actA, qint32 actB)
{
    TCellLook look;
    // This is the tint of the whole row; the column rules below may replace it, so a player at
    // another game shows red even in a finished game's row.
    if (status == 5 || status == 8)
        look.tint = TTint::SkyBlue;
    if (column == ColSideA || column == ColSideB) {
        const qint32 act = column == ColSideA ? actA : actB;
        // Absence is tested before the playing state and holds for any status, even 4.
        if (act < 0)
            look.tint = column == ColSideA ? TTint::SkyBlue : TTint::Grey;
        else if (status != 4 && act == 3)
            look = {TTint::Red, true};
    } else if (column == ColState) {
        if (status == 0)
            look.tint = TTint::Blue;
        else if (status == 3)
            look.tint = TTint::Green;
        else if (status == 4)
            look.tint = TTint::Red;
    }
    return look;
}

// For checked games with status 0, 2, 3 and 4, OpenEarly takes the first two, Revoke the third and
// Start the first three. Null entries are skipped and the order is kept.
QStringList TKQZRCsmConsoleRules::gameIds(TGameOp op, const QList<const TKQZRCntUsVsTableInfo*>& checked)
{
    QStringList ids;
    for (const TKQZRCntUsVsTableInfo* e : checked) {
        if (!e)
            continue;
        const qint32 s = e->usvt_gmstus;
        const bool take = op == TGameOp::OpenEarly ? s >= 0 && s <= 2
                          : op == TGameOp::Revoke  ? s == 3
                                                   : s >= 0 && s <= 3;
        if (take)
            ids << e->usvt_gmid;
    }
    return ids;
}

// Covers the same statuses as Start in gameIds, so a change to one range should be made in both. A
// player absent from two checked games is named twice.
QString TKQZRCsmConsoleRules::absentees(const QList<const TKQZRCntUsVsTableInfo*>& checked,
                                        const std::function<bool(const QString& usid)>& online)
{
    QStringList names;
    for (const TKQZRCntUsVsTableInfo* e : checked) {
        if (!e || e->usvt_gmstus < 0 || e->usvt_gmstus > 3)
            continue;
        if (!online(e->usvt_usid_1))
            names << e->usvt_usnick_1;
        if (!online(e->usvt_usid_2))
            names << e->usvt_usnick_2;
    }
    return names.join(QStringLiteral(" , "));
}

QString TKQZRCsmConsoleRules::exportName(const QString& cntname, const QString& title)
{
    // The joined text is made safe as a whole, so the title passes through the same step as the
    // contest name.
    return KQSafeFileName(QStringLiteral("『 ") + cntname + QStringLiteral(" 』 ") + title);
}

// nameOrNotice holds a file name only when the result is true; on false it is a message to show.
bool TKQZRCsmConsoleRules::registrantsExportName(const TKQZRCsmCntClrInfo* rec, QString& nameOrNotice)
{
    if (!rec) {
        nameOrNotice = kqCntText("USGP_CNT_SCRDATALOSE");
        return false;
    }
    QString text;
    // text carries the notice when the call refuses and the proposed name when it agrees, so only
    // the second goes through KQSafeFileName.
    if (!rec->canDtOut_RgsUsLst(text)) {
        nameOrNotice = text;
        return false;
    }
    nameOrNotice = KQSafeFileName(text);
    return true;
}
