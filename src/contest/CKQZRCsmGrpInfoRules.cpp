/*
 * Turns a contest record, its summary and the language dictionary into plain page structures that
 * a dialog can copy into its controls. gdbPage and gpgPage both start with fillCommon, which
 * gathers title, time rule, money panel and management flags, and then add what belongs to their
 * own contest type, partly from flags fillCommon has just set. The summary pointer may be null and
 * then leaves its fields empty or off. Nothing is kept between calls: the current user is fetched
 * from the core services each time, so a page must be built again after the record or the user
 * changes.
 */
#include "contest/CKQZRCsmGrpInfoRules.h"

#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

namespace {

constexpr TKQColor kGreen = 0x008000;
constexpr TKQColor kMediumGrey = 0xA4A0A0;

// Replaces every "%1%" in the text. The text is taken by value, so the dictionary entry passed in
// stays unchanged.
QString fill1(QString t, const QString& v)
{
    return t.replace(QStringLiteral("%1%"), v);
}

QString money(qint64 v)
{
    return TKQGoUtils::to_splitMoneyStr(v);
}

// A record may name fewer sides than the page has places; a missing name becomes an empty string
// instead of an index past the end.
QString nameAt(const TKQZRCsmCntClrInfo& rec, int i)
{
    return i < rec.zrcsmct_gpnmlist.size() ? rec.zrcsmct_gpnmlist.at(i) : QString();
}

// A side without a limit entry yields 0, which limitText and limitHasDetails both treat as the
// kind without details.
qint32 markAt(const TKQZRCsmCntClrInfo& rec, int i)
{
    return i < rec.zrcsmct_rrgslist.size() ? rec.zrcsmct_rrgslist.at(i).csmctrgs_mark : 0;
}

} // namespace

// ---- common parts ----

TKQZRCsmGrpInfoRules::TTimeRule TKQZRCsmGrpInfoRules::timeRule(const TKQZRCsmCntClrInfo& rec,
                                                               const TKQZRContestInfo* base, const TKQGOLangDic& lang)
{
    TTimeRule t;
    const TKQZerinGmTmMng& tm = rec.zrcsmct_tmrule;
    t.allText = TKQGoUtils::get_TimeShowStr(tm.tm_all);
    // Type 0 is timed by seconds and a count, the other types by time per move and seconds, so the
    // same two fields change both caption and source.
    if (rec.zrcsmct_chstype == 0) {
        t.stepLabel = lang.GAME_TIMESECST;
        t.stepText = TKQGoUtils::get_TimeShowStr(tm.tm_scnd);
        t.sndLabel = lang.GAME_TIMESECCTST;
        t.sndText = fill1(lang.GAME_TMSCTCAP, QString::number(tm.tm_scount));
    } else {
        t.stepLabel = lang.GAME_ONESTEPTIME;
        t.stepText = TKQGoUtils::get_TimeShowStr(tm.tm_stp);
        // The field shows byo-yomi seconds: it carries their caption.
        t.sndLabel = lang.GAME_TIMESECST;
        t.sndText = TKQGoUtils::get_TimeShowStr(tm.tm_scnd);
        // Needs both a summary and its flag; for type 0 the note keeps its default of false.
        t.fullScreenNote = base && base->zrcnt_isfullscreen;
    }
    return t;
}

QString TKQZRCsmGrpInfoRules::createTime(const TKQZRContestInfo* base)
{
    if (!base)
        return QString();
    return base->zrcnt_year + QLatin1Char(' ') + base->zrcnt_bgdate + QLatin1Char(' ') + base->zrcnt_bgtime;
}

// The name must stay at the very start, because fillCommon cuts it off by length to build the name
// label.
QString TKQZRCsmGrpInfoRules::title(const TKQZRCsmCntClrInfo& rec, const QString& typeName)
{
    return rec.zrcsmct_name + QStringLiteral(" 『 ") + typeName + QStringLiteral(" 』 『 ") +
           get_ChsTypeCaption(rec.zrcsmct_chstype, false) + QStringLiteral(" 』");
}

QString TKQZRCsmGrpInfoRules::limitText(qint32 mark, const TKQGOLangDic& lang)
{
    switch (mark) {
    case 1:
        return lang.ZRCSMCT_APUSLMT_1;
    case 2:
        return lang.ZRCSMCT_APUSLMT_2;
    case 3:
        return lang.ZRCSMCT_APUSLMT_3;
    // Kind 0 and any value outside 1 to 3 share this text, matching limitHasDetails, which is
    // false for them too.
    default:
        return lang.ZRCSMCT_APUSLMT_0;
    }
}

bool TKQZRCsmGrpInfoRules::selfIsOrganiser(const TKQZRCsmCntClrInfo& rec)
{
    const TKQGoUserInfo* me = KQCoreSvc().USER_INFO();
    if (!me)
        return false;
    // The empty tests matter: without them a record with no organiser id would match a user whose
    // id is also empty. Either match alone is enough.
    return (!rec.zrcsmct_owuserid.isEmpty() && me->user_id == rec.zrcsmct_owuserid) ||
           (!rec.zrcsmct_owusernick.isEmpty() && me->user_nickname == rec.zrcsmct_owusernick);
}

bool TKQZRCsmGrpInfoRules::selfIsManager()
{
    const TKQGoUserInfo* me = KQCoreSvc().USER_INFO();
    return me && me->ustype_IsZRCntMng();
}

TKQZRCsmGrpInfoRules::TMngSheet TKQZRCsmGrpInfoRules::mngSheet(const TKQZRCsmCntClrInfo& rec)
{
    TMngSheet m;
    m.usRgsTab = rec.Is_CanOpeRgsLst();
    const bool over = rec.Is_InOverStg();
    // Advance deletion and on-behalf registration exclude destruction: before the over stage the
    // first two are on, in it only the last. The stage note goes into the memo in the over stage
    // only.
    m.preDel = !over;
    m.usRgs = !over;
    m.destroy = over;
    if (over)
        m.memo = rec.zrcsmct_stgnote;
    m.nmOver = rec.Is_InGmingStg();
    setMngVdBtns(rec, m);
    return m;
}

// Each path writes all three flags, so the result does not depend on what the sheet held before.
// Examples for the one type handled here: stage 3 with state 1 and the over stage reached gives
// only vdOk; another stage with state 0 gives edRgs and toVd; another stage with state 1 gives
// none.
void TKQZRCsmGrpInfoRules::setMngVdBtns(const TKQZRCsmCntClrInfo& rec, TMngSheet& m)
{
    if (rec.zrcsmct_cttype != KQ_CNTKIND_CSM_GDB) {
        m.edRgs = m.toVd = m.vdOk = false;
        return;
    }
    if (rec.zrcsmct_nowstage == 3 || rec.zrcsmct_nowstage == 99) {
        m.vdOk = rec.zrcsmct_mngvdst == 1 && rec.Is_InOverStg();
        m.edRgs = m.toVd = false;
    } else {
        m.vdOk = false;
        m.edRgs = m.toVd = rec.zrcsmct_mngvdst == 0;
    }
}

TKQZRCsmGrpInfoRules::TUrgsReport TKQZRCsmGrpInfoRules::urgsReport(qint32 errcode, const QStringList* ok,
                                                                   const QStringList* failed, const TKQGOLangDic& lang)
{
    TUrgsReport r;
    // Both lists are required. If either is missing the report stays empty and asks for no
    // refresh, even when there is an error code.
    if (!ok || !failed)
        return r;
    // An error does not end the report: names that were handled are still listed below it. The
    // empty string adds a blank line after the heading.
    if (errcode != 0) {
        r.lines << lang.USGP_MNY_OPEFAIL << QString();
        const QString err = TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(errcode);
        if (!err.isEmpty())
            r.lines << err;
    }
    const qsizetype total = ok->size() + failed->size();
    if (total == 0)
        return r;
    QString head = lang.ZRCSMCT_MNG_MURST;
    // The placeholders stand for total, accepted and failed. With 2 accepted and 1 failed they
    // become 3, 2 and 1. The inserted values are digits only, so a later replacement cannot hit an
    // earlier one.
    head.replace(QStringLiteral("%1%"), QString::number(total))
        .replace(QStringLiteral("%2%"), QString::number(ok->size()))
        .replace(QStringLiteral("%3%"), QString::number(failed->size()));
    r.lines << head;
    if (!ok->isEmpty())
        r.lines << QStringLiteral("  ") << QStringLiteral("  ======") << lang.ZRCSMCT_MNG_MOKLT << QStringLiteral("  ")
                << *ok;
    if (!failed->isEmpty())
        r.lines << QStringLiteral("  ") << QStringLiteral("  ======") << QStringLiteral("  ") << lang.ZRCSMCT_MNG_MFALT
                << *failed;
    // Reached whenever at least one name came back, so the dialog refreshes even if all names
    // failed or an error code was set.
    r.refresh = true;
    return r;
}

QStringList TKQZRCsmGrpInfoRules::nickLines(const QString& memoText)
{
    QStringList out;
    for (const QString& line : memoText.split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return that splitting "\r\n" text at the line feed
        // leaves behind. Order and duplicates are kept.
        const QString t = line.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

void TKQZRCsmGrpInfoRules::fillCommon(TCommon& p, const TKQZRCsmCntClrInfo& rec, const TKQZRContestInfo* base,
                                      const TKQGOLangDic& lang, const QString& typeName)
{
    p.title = title(rec, typeName);
    // Takes the part of the title behind the name. With a name of 5 characters, mid(5) leaves the
    // bracketed type and chess names, which follow the column caption here.
    p.nameLabel = lang.ZRCNT_LVCLM_CNTNAME + p.title.mid(rec.zrcsmct_name.size());
    p.name = rec.zrcsmct_name;
    p.owner = rec.zrcsmct_owusernick;
    p.createTime = createTime(base);
    p.time = timeRule(rec, base, lang);
    p.drawText = get_StdOffOpeStr(rec.zrcsmct_stdoffopk);
    p.allNote = rec.zrcsmct_allnote;
    p.stgNote = rec.zrcsmct_stgnote;
    p.stage = rec.get_CsmCnt_StgClrStr();
    p.ownFund = money(rec.zrcsmct_owusfund);
    p.fee = money(qint64(rec.zrcsmct_rstfee));
    p.injectPanel = rec.zrcsmct_pmtjnvnt;
    if (p.injectPanel) {
        // An empty value and "0" both mean that no side is backed, so the row is hidden and its
        // text stays empty.
        p.ownSideVisible = !(rec.zrcsmct_owasgwin.isEmpty() || rec.zrcsmct_owasgwin == QLatin1String("0"));
        if (p.ownSideVisible)
            p.ownSide = rec.get_OwnAssWin_ShowStr();
        p.injectMin = money(qint64(rec.zrcsmct_injetmin));
        p.injectControls = !selfIsOrganiser(rec);
        // The button needs the controls as well, so the organiser never gets it, whatever
        // can_ThirdIjtCt answers.
        p.injectBtn = p.injectControls && rec.can_ThirdIjtCt(base);
    } else {
        p.noInjectText = lang.ZRCSMCT_PMTTHDIJT_NO;
    }
    // The cast removes const for this call, so the caller's record is not protected from changes
    // here although the parameter is const.
    p.result = const_cast<TKQZRCsmCntClrInfo&>(rec).get_CsmCntResult_Str();
    p.mng = mngSheet(rec);
}

// ---- group two-side ----

TKQZRCsmGrpInfoRules::TGdbPage TKQZRCsmGrpInfoRules::gdbPage(const TKQZRCsmCntClrInfo& rec,
                                                             const TKQZRContestInfo* base, const TKQGOLangDic& lang)
{
    TGdbPage p;
    // Must come before the loop below, which reads injectPanel and injectControls.
    fillCommon(p, rec, base, lang, lang.ZRCSMCT_TP_GRPDSDT_N);
    // The row is shown from 1 table upwards. With a summary holding 0 the text is still filled but
    // stays hidden.
    p.maxTablesVisible = base && base->zrcnt_csm_maxct >= 1;
    if (base)
        p.maxTables = QString::number(base->zrcnt_csm_maxct);
    for (int i = 0; i < 2; ++i) {
        p.sideName[i] = nameAt(rec, i);
        p.limit[i] = limitText(markAt(rec, i), lang);
        p.limitDetails[i] = limitHasDetails(markAt(rec, i));
        p.rgsLabel[i] = fill1(lang.ZRCSMCT_RGSTO, QStringLiteral(" 【") + p.sideName[i] + QStringLiteral("】"));
        p.rgsTitle[i] = fill1(lang.ZRCSMCT_USRGSLT_CAP, QStringLiteral(" 【") + p.sideName[i] + QStringLiteral("】"));
        // The titles are filled for everybody once money is permitted, while the choice items are
        // added only for users who may put money in, so the organiser gets titles without items.
        if (p.injectPanel) {
            if (p.injectControls)
                p.injectItems << fill1(lang.ZRCSMCT_JITMNYTO, QStringLiteral("  ") + p.sideName[i]);
            p.injectTitle[i] =
                fill1(lang.ZRCSMCT_JTMNYIF_CAP, QStringLiteral("【") + p.sideName[i] + QStringLiteral("】 "));
        }
    }
    // The side choice is open while either side would take the user.
    p.sideChoice = rec.can_RgsCsmCt(1) || rec.can_RgsCsmCt(2);
    const TKQGoUserInfo* me = KQCoreSvc().USER_INFO();
    const TKQZRCsmCntUserInfo* mine = nullptr;
    // There is no early exit, so if the user appears more than once the last entry decides. The
    // pointer refers into the record's own list and is used only within this call.
    for (const TKQZRCsmCntUserInfo& u : rec.zrcsmct_rgsuslist)
        if (me && u.csmctuser_id == me->user_id)
            mine = &u;
    if (mine) {
        // Only the exact text "1" selects the first side; any other value selects the second. A
        // registered user cannot register again, so the button is off.
        p.checkedSide = mine->csmctuser_appwhich == QLatin1String("1") ? 1 : 2;
        p.registerBtn = false;
    } else {
        // Side 1 is preselected, so the button is judged for side 1 alone. If only side 2 accepts
        // the user, the choice is open but the button starts off, and gdbCanRegister has to be
        // asked after the pick.
        p.checkedSide = 1;
        p.registerBtn = rec.can_RgsCsmCt(1);
    }
    return p;
}

bool TKQZRCsmGrpInfoRules::gdbCanRegister(const TKQZRCsmCntClrInfo& rec, int side)
{
    return rec.can_RgsCsmCt(side);
}

// Only state 1 depends on the identifier check; any other state sends at once. In state 1, result
// 0 sends, 1 shows the message, and any other result asks, unless the message is empty and there
// is nothing to ask.
TKQZRCsmGrpInfoRules::TRgsStep TKQZRCsmGrpInfoRules::gdbRgsStep(qint32 vdState, int hdresult, const QString& hdmsg)
{
    if (vdState != 1 || hdresult == 0)
        return rsSend;
    if (hdresult == 1)
        return rsShow;
    return hdmsg.isEmpty() ? rsNothing : rsAsk;
}

QString TKQZRCsmGrpInfoRules::rgsProgramMissingText(const TKQGOLangDic& lang)
{
    return lang.KQR_SGSVT2;
}

// ---- group relay ----

TKQZRCsmGrpInfoRules::TGpgPage TKQZRCsmGrpInfoRules::gpgPage(const TKQZRCsmCntClrInfo& rec,
                                                             const TKQZRContestInfo* base, const TKQGOLangDic& lang)
{
    TGpgPage p;
    fillCommon(p, rec, base, lang, lang.ZRCSMCT_TP_GRPPCHG_N);
    // Keeps the team count within 2 to 4: one name still gives 2 teams, three give 3, six give 4.
    // The four-place arrays rely on this upper bound.
    p.teams = int(qBound<qsizetype>(2, rec.zrcsmct_gpnmlist.size(), qsizetype(4)));
    QList<const TKQZRCsmCntUserInfo*> lists[4];
    rec.get_RgsUsLst(lists[0], lists[1], lists[2], lists[3]);
    for (int i = 0; i < 4; ++i) {
        const bool used = i < p.teams;
        p.teamVisible[i] = used;
        p.teamName[i] = nameAt(rec, i);
        p.markLabel[i] = p.teamName[i];
        p.limit[i] = limitText(markAt(rec, i), lang);
        // An unused place may still have a limit entry in the record, so the detail button also
        // depends on the place being in use.
        p.limitDetails[i] = used && limitHasDetails(markAt(rec, i));
        p.rgsFilled[i] = used;
        if (used) {
            // Items are added in team order without gaps, so item index 0 belongs to team 1, index
            // 1 to team 2, and so on.
            p.rgsItems << fill1(lang.ZRCSMCT_RGSTO, QStringLiteral(" 【") + p.teamName[i] + QStringLiteral("】"));
            p.rgsTitle[i] = gpgRgsTitle(p.teamName[i], int(lists[i].size()), lang);
            if (p.injectPanel) {
                if (p.injectControls)
                    p.injectItems << fill1(lang.ZRCSMCT_JITMNYTO, QStringLiteral("  ") + p.teamName[i]);
                p.listItems << fill1(lang.ZRCSMCT_JTMNYIF_CAP,
                                     QStringLiteral("【") + p.teamName[i] + QStringLiteral("】 "));
            }
        }
    }
    // Two teams get tall lists; three or four teams get lists less than half as high.
    p.listHeight = p.teams == 2 ? 435 : 201;
    // Teams 3 and 4 are asked about only when the contest has them, so the box cannot open because
    // of a team that is not shown.
    p.teamBox = rec.can_RgsCsmCt(1) || rec.can_RgsCsmCt(2) || (p.teams > 2 && rec.can_RgsCsmCt(3)) ||
                (p.teams > 3 && rec.can_RgsCsmCt(4));
    // Judged for team 1 alone, so the box can be open while this button is off.
    p.registerBtn = rec.can_RgsCsmCt(1);
    p.order = rec.get_CsmGpg_OrderNoteShow(base && base->zrcnt_csm_gpodrmd);
    // No end-normally here, and the on-behalf button follows its sheet's tab alone.
    p.mng.nmOver = false;
    // Both overrides must come after fillCommon, which sets these flags by stage through mngSheet.
    p.mng.usRgs = true;
    return p;
}

QString TKQZRCsmGrpInfoRules::gpgRgsTitle(const QString& teamName, int count, const TKQGOLangDic& lang)
{
    return fill1(lang.ZRCSMCT_USRGSLT_CAP, QStringLiteral(" 【 ") + teamName + QStringLiteral(" 】")) +
           QStringLiteral(" 【 ") + lang.CAP_BETTOTAL + QStringLiteral(" : ") + QString::number(count) +
           QStringLiteral(" 】");
}

// The first checked mark wins. The fourth is not read: it is what remains when the first three are
// unchecked, so no mark at all also gives 4.
int TKQZRCsmGrpInfoRules::gpgMarkTeam(const bool checked[4])
{
    for (int i = 0; i < 3; ++i)
        if (checked[i])
            return i + 1;
    return 4;
}

TKQZRCsmGrpInfoRules::TMarkLook TKQZRCsmGrpInfoRules::gpgMarkLook(int team, int checkedTeam)
{
    static const TKQColor colours[4] = {KQ_CLRED, KQ_CLBLUE, kGreen, KQ_CLPURPLE};
    TMarkLook l;
    // The range test keeps a team number outside 1 to 4 from indexing past the colour table. The
    // label colour does not depend on which mark is checked.
    l.label = team >= 1 && team <= 4 ? colours[team - 1] : KQ_CLDEFAULT;
    const bool on = team == checkedTeam;
    l.frame = on ? KQ_CLRED : kMediumGrey;
    l.bold = on;
    return l;
}

// ---- reward popups ----

QString TKQZRCsmGrpInfoRules::rwdRule(qint32 chstype, const TKQZRCsmCntRwdMng& rwd, const TKQGOLangDic& lang)
{
    // The note exists only if the reward set has its rule flag on; otherwise the empty text leaves
    // the popup without one.
    if (!rwd.Is_RwdRulVad)
        return QString();
    if (chstype == 0)
        return lang.ZRCSMCT_RWDFBD_GO;
    return chstype == 1 ? lang.ZRCSMCT_RWDFBD_CC : lang.ZRCSMCT_RWDFBD_IC;
}

TKQZRCsmGrpInfoRules::TRwdGdp TKQZRCsmGrpInfoRules::rwdGdp(qint32 chstype, const TKQZRCsmCntRwdMng& rwd,
                                                           const TKQGOLangDic& lang)
{
    TRwdGdp r;
    // Only the captions depend on whether the reward goes to the whole group; the two amounts
    // below are read the same way in both cases.
    if (rwd.Is_RwdToGrpAll) {
        r.toWhom = lang.ZRCSMCT_CAP_RWGRP;
        r.rank1Label = lang.ZRCSMCT_CAP_RWGP1;
        r.rank2Label = lang.ZRCSMCT_CAP_RWGP2;
    } else {
        r.toWhom = lang.ZRCSMCT_CAP_RWSGM;
        r.rank1Label = lang.ZRCSMCT_CAP_RWSGM1;
        r.rank2Label = lang.ZRCSMCT_CAP_RWSGM2;
    }
    r.rule = rwdRule(chstype, rwd, lang);
    r.rank1 = rwd.get_OneRwdInfo_ShowStr(1);
    r.rank2 = rwd.get_OneRwdInfo_ShowStr(2);
    return r;
}

TKQZRCsmGrpInfoRules::TRwdGpg TKQZRCsmGrpInfoRules::rwdGpg(qint32 chstype, qint32 gpcut, const TKQZRCsmCntRwdMng& rwd,
                                                           const TKQGOLangDic& lang)
{
    TRwdGpg r;
    r.rule = rwdRule(chstype, rwd, lang);
    for (int i = 0; i < 4; ++i) {
        // Ranks count from 1 while the arrays count from 0: index 2 is filled with " 3 " and reads
        // the reward of rank 3.
        r.label[i] = fill1(lang.ZRCSMCT_CAP_RKGP, QStringLiteral(" %1 ").arg(i + 1));
        r.amount[i] = rwd.get_OneRwdInfo_ShowStr(i + 1);
    }
    // All four rows are filled whatever the team count, and surplus ones are only hidden: 2 teams
    // hide ranks 3 and 4, 3 teams hide rank 4, and any other count leaves the default of all
    // visible.
    if (gpcut == 2)
        r.visible[2] = r.visible[3] = false;
    else if (gpcut == 3)
        r.visible[3] = false;
    return r;
}
