/*
 * Answers the questions a contest information dialog asks before it shows or sends something:
 * which texts and controls fit the record, and whether a registration, a money injection, an
 * on-behalf registration or a room deletion may go ahead. The checks test their conditions in a
 * fixed order and stop at the first failure, so the user sees one reason at a time. Some return a
 * result with a kind and a text, others just a text, where empty means go ahead. Captions are
 * looked up by key through kqCntText, and details of the user such as id, nickname, money and
 * score come in as arguments.
 */
#include "contest/CKQZRCsmInfoRules.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestOBJ.h"
#include "contest/CKQZRCsmCntFndMng.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"

namespace {

QString fillOne(const char* key, const QString& value)
{
    return kqCntText(key).replace(QStringLiteral("%1%"), value);
}

} // namespace

// The numbers cannot be computed from the type: 11 to 15 give 65 to 69, but 16 gives 72. A type
// without a dialog gives 0.
qint32 TKQZRCsmInfoRules::dialogId(qint32 cnttype)
{
    switch (cnttype) {
    case 11:
        return 65;
    case 12:
        return 66;
    case 13:
        return 67;
    case 14:
        return 68;
    case 15:
        return 69;
    case 16:
        return 72;
    default:
        return 0;
    }
}

// Types 0 and 1 have their own names; every other value falls to the third.
QString TKQZRCsmInfoRules::chessName(qint32 chstype)
{
    return kqCntText(chstype == 0 ? "CAP_CPGO" : chstype == 1 ? "CAP_CPCCHS" : "CAP_CPICHS");
}

QString TKQZRCsmInfoRules::titleSuffix(const QString& typeName, qint32 chstype)
{
    return QStringLiteral(" 『 ") + typeName + QStringLiteral(" 』 『 ") + chessName(chstype) + QStringLiteral(" 』");
}

// Only 3 and 5 rounds are told apart; any other count is named as the series of 7.
QString TKQZRCsmInfoRules::seriesTypeName(qint32 rndcount)
{
    return kqCntText(rndcount == 3   ? "ZRCSMCT_TP_PSFANQI_3"
                     : rndcount == 5 ? "ZRCSMCT_TP_PSFANQI_5"
                                     : "ZRCSMCT_TP_PSFANQI_7");
}

QString TKQZRCsmInfoRules::registerTo(const QString& sideName, bool squareBrackets)
{
    return fillOne("ZRCSMCT_RGSTO", squareBrackets ? QStringLiteral(" 【") + sideName + QStringLiteral("】")
                                                   : QStringLiteral(" 『") + sideName + QStringLiteral("』"));
}

TKQZRCsmInfoRules::TTime TKQZRCsmInfoRules::timeRule(const TKQZRCsmCntClrInfo& c, const TKQZRContestInfo* base)
{
    const TKQZerinGmTmMng& t = c.zrcsmct_tmrule;
    TTime r;
    r.allValue = TKQGoUtils::get_TimeShowStr(t.tm_all);
    // The two lower fields change meaning with the chess type, so caption and value must be set
    // together in each branch.
    if (c.zrcsmct_chstype == 0) {
        r.stepLabel = kqCntText("GAME_TIMESECST");
        r.stepValue = TKQGoUtils::get_TimeShowStr(t.tm_scnd);
        r.secondLabel = kqCntText("GAME_TIMESECCTST");
        r.secondValue = fillOne("GAME_TMSCTCAP", QString::number(t.tm_scount));
    } else {
        r.stepLabel = kqCntText("GAME_ONESTEPTIME");
        r.stepValue = TKQGoUtils::get_TimeShowStr(t.tm_stp);
        // The field shows seconds, so it is captioned as seconds.
        r.secondLabel = kqCntText("GAME_TIMESECST");
        r.secondValue = TKQGoUtils::get_TimeShowStr(t.tm_scnd);
        // The note needs a summary with its flag set, and is not touched for type 0.
        r.fullScreenNote = base && base->zrcnt_isfullscreen;
    }
    return r;
}

QString TKQZRCsmInfoRules::createdAt(const TKQZRContestInfo* base)
{
    if (!base)
        return QString();
    return base->zrcnt_year + QLatin1Char(' ') + base->zrcnt_bgdate + QLatin1Char(' ') + base->zrcnt_bgtime;
}

QString TKQZRCsmInfoRules::limitText(qint32 mark, bool& hasDetails)
{
    static const char* const keys[] = {"ZRCSMCT_APUSLMT_0", "ZRCSMCT_APUSLMT_1", "ZRCSMCT_APUSLMT_2",
                                       "ZRCSMCT_APUSLMT_3"};
    hasDetails = mark != 0;
    // The range test has to come before the lookup, since the key table has just four entries; a
    // mark outside 0 to 3 gives an empty text.
    return mark >= 0 && mark <= 3 ? kqCntText(keys[mark]) : QString();
}

QStringList TKQZRCsmInfoRules::memoLines(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char('\r'));
    // Splitting an empty string would give one empty line, so that case returns an empty list.
    // Blank lines inside the text are kept: "a\r\n\r\nb" becomes "a", "" and "b".
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

TKQZRCsmInfoRules::TRegistration TKQZRCsmInfoRules::registration(const TKQZRCsmCntClrInfo& c, const QString& selfid)
{
    TRegistration r;
    // Set before the search below returns early, so a user who is already registered gets this
    // flag as well.
    r.sidesEnabled = c.can_RgsCsmCt(1) || c.can_RgsCsmCt(2);
    for (const TKQZRCsmCntUserInfo& u : c.zrcsmct_rgsuslist) {
        // The first entry with the user's id decides, and an empty id matches nobody. A registered
        // user sees the chosen side, where anything but "1" counts as side 2, and cannot register
        // again.
        if (!selfid.isEmpty() && u.csmctuser_id == selfid) {
            r.checkedSide = u.csmctuser_appwhich == QLatin1String("1") ? 1 : 2;
            r.registerEnabled = false;
            return r;
        }
    }
    r.checkedSide = 1;
    // Side 1 is preselected, so the button follows side 1 only, even when sidesEnabled is on
    // because of side 2.
    r.registerEnabled = c.can_RgsCsmCt(1);
    return r;
}

// The record's own rules are asked before the fee, so a user who may not register is not told to
// buy money first. On a refusal the kind keeps its default and the text holds the reason.
TKQZRCsmInfoRules::TRegister TKQZRCsmInfoRules::checkRegister(const TKQZRCsmCntClrInfo* c, qint32 side, qint64 copper)
{
    TRegister r;
    if (!c) {
        r.text = kqCntText("USGP_CNT_SCRDATALOSE");
        return r;
    }
    if (!c->chk_ToRgsCsmct(side, r.text))
        return r;
    // Having exactly the fee is enough: with a fee of 500, 500 passes and 499 leads to BuyMoney
    // with the fee in the text.
    if (copper < c->zrcsmct_rstfee) {
        r.kind = TRegister::BuyMoney;
        r.text = fillOne("ZRCSMCT_RLM_NOMONY", TKQGoUtils::to_splitMoneyStr(qint64(c->zrcsmct_rstfee)));
        return r;
    }
    r.kind = TRegister::Send;
    // The check above was given this text to write to, so it is emptied before the result says
    // Send.
    r.text.clear();
    return r;
}

TKQZRCsmInfoRules::TInjection TKQZRCsmInfoRules::injection(const TKQZRCsmCntClrInfo& c, const TKQZRContestInfo* base,
                                                           const QString& selfid, const QString& selfnick)
{
    TInjection r;
    // When others may not put money in, only the explanation is filled and the rest keeps its
    // defaults.
    if (!c.zrcsmct_pmtjnvnt) {
        r.notAllowed = kqCntText("ZRCSMCT_PMTTHDIJT_NO");
        return r;
    }
    r.panelShown = true;
    // Both an empty value and "0" stand for no backed side.
    r.backedShown = !(c.zrcsmct_owasgwin.isEmpty() || c.zrcsmct_owasgwin == QLatin1String("0"));
    if (r.backedShown)
        r.backedText = c.get_OwnAssWin_ShowStr();
    r.minimum = TKQGoUtils::to_splitMoneyStr(qint64(c.zrcsmct_injetmin));
    // Id or nickname alone identifies the organiser. The empty tests keep two missing values from
    // counting as a match.
    const bool organiser = (!selfid.isEmpty() && selfid == c.zrcsmct_owuserid) ||
                           (!selfnick.isEmpty() && selfnick == c.zrcsmct_owusernick);
    r.entryShown = !organiser;
    if (r.entryShown) {
        // One item per named side, in record order. The organiser gets neither these nor the
        // button, but does get the list captions filled below.
        for (const QString& side : c.zrcsmct_gpnmlist)
            r.sideItems << fillOne("ZRCSMCT_JITMNYTO", QStringLiteral("  ") + side);
        r.injectEnabled = c.can_ThirdIjtCt(base);
    }
    for (const QString& side : c.zrcsmct_gpnmlist)
        r.listCaptions << fillOne("ZRCSMCT_JTMNYIF_CAP", side);
    return r;
}

QString TKQZRCsmInfoRules::sumText(const QList<const TKQZRCsmCntJnVntInfo*>& list)
{
    // Added up in 64 bits; an empty list shows a total of 0. The pointers are followed without a
    // test, so the list must not contain null.
    qint64 sum = 0;
    for (const TKQZRCsmCntJnVntInfo* j : list)
        sum += j->csmctjvt_count;
    return kqCntText("CAP_BETTOTAL") + QStringLiteral(" : ") + TKQGoUtils::to_splitMoneyStr(sum);
}

// Runs from contest state to amount, then to the user's money, then to the record's own rule. Each
// refusal leaves its reason in the text, and Send is set only after all of them pass.
TKQZRCsmInfoRules::TInject TKQZRCsmInfoRules::checkInject(const TKQZRCsmCntClrInfo* c, const TKQZRContestInfo* base,
                                                          const TKQZRContestDftRuleObj* rule, const QString& amountText,
                                                          qint32 side, qint64 copper)
{
    TInject r;
    if (!c || !base || !rule) {
        r.text = kqCntText("USGP_CNT_SCRDATALOSE");
        return r;
    }
    // Asked before the registration stage, so that a finished contest gets its own message instead
    // of the one about not being in registration.
    if (base->get_CsmCtSStr_IsOver()) {
        r.text = kqCntText("ZRCSMCT_MSG_SLCTOV");
        return r;
    }
    if (!base->get_CsmCtSStr_IsInRgs()) {
        r.text = kqCntText("ZRCSMCT_MSG_IVTINRGS");
        return r;
    }
    qint64 amount = 0;
    // An amount that cannot be read counts as 0 and goes through the same amount check as a typed
    // 0.
    if (!TKQGoUtils::to_GetIntValBySplitMny(amountText, amount))
        amount = 0;
    // Stored before the amount is judged, so a refused or BuyMoney result carries it too.
    r.amount = amount;
    if (!TKQZRCsmCntFndMng::chk_IjtAdd_IsOk(*rule, amount, r.text))
        return r;
    // Too little money is the one refusal with a kind of its own, so the caller can tell it from a
    // plain message.
    if (!TKQZRCsmCntFndMng::chk_SelfMny_IsEnough(copper, amount, r.text)) {
        r.kind = TInject::BuyMoney;
        return r;
    }
    // The side is passed as decimal text, so side 2 becomes "2".
    if (!c->chk_SelfIjt_IsOk(amount, QString::number(side), *rule, r.text))
        return r;
    r.kind = TInject::Send;
    r.text.clear();
    return r;
}

TKQZRCsmInfoRules::TManagement TKQZRCsmInfoRules::management(const TKQZRCsmCntClrInfo& c)
{
    TManagement m;
    // Only the over stage changes these fields; in any other stage the structure's defaults stand.
    // The on-behalf flag is set separately because it follows its own test.
    if (c.Is_InOverStg()) {
        m.preDeleteEnabled = false;
        m.destroyEnabled = true;
        m.memo = c.zrcsmct_stgnote;
    }
    m.onBehalfShown = c.Is_CanOpeRgsLst();
    return m;
}

QStringList TKQZRCsmInfoRules::nicknames(const QString& text)
{
    QStringList r;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Trimming drops a trailing carriage return as well as spaces, so a line holding only
        // blanks is skipped. Duplicates stay in the list.
        const QString n = line.trimmed();
        if (!n.isEmpty())
            r << n;
    }
    return r;
}

// An empty result means the request may be sent. The list is tested for names before the record is
// asked about them.
QString TKQZRCsmInfoRules::checkOnBehalf(const TKQZRCsmCntClrInfo* c, const QStringList& nicks, qint32 side)
{
    if (!c)
        return kqCntText("USGP_CNT_SCRDATALOSE");
    if (nicks.isEmpty())
        return kqCntText("USGP_MSG_SRUSEMP");
    QString msg;
    // The check may refuse without giving a text. A fallback is needed then, because an empty
    // result would read as accepted.
    if (!c->chk_MUsBeRgsd(nicks, msg))
        return msg.isEmpty() ? kqCntText("USGP_MSG_SRUSEMP") : msg;
    if (!c->chk_MUsBeIjtd(nicks, side, msg))
        return msg;
    return QString();
}

QStringList TKQZRCsmInfoRules::onBehalfReport(qint32 errcode, const QString& errtext, const QStringList& registered,
                                              const QStringList& refused)
{
    QStringList lines;
    // The error lines come first and do not stop the report, so an error and a partial result can
    // appear together.
    if (errcode != 0) {
        lines << kqCntText("USGP_MNY_OPEFAIL") << QString();
        if (!errtext.isEmpty())
            lines << errtext;
    }
    const qsizetype total = registered.size() + refused.size();
    // Without names there is nothing to count, and only the error lines, if there were any, are
    // returned.
    if (total == 0)
        return lines;
    // The values go in the order total, registered, refused: 4 registered and 1 refused pass 5, 4
    // and 1. Each list below is added only when it has names.
    lines << kqCntFill("ZRCSMCT_MNG_MURST",
                       {QString::number(total), QString::number(registered.size()), QString::number(refused.size())});
    if (!registered.isEmpty())
        lines << QStringLiteral("  ") << QStringLiteral("  ======") << kqCntText("ZRCSMCT_MNG_MOKLT")
              << QStringLiteral("  ") << registered;
    if (!refused.isEmpty())
        lines << QStringLiteral("  ") << QStringLiteral("  ======") << QStringLiteral("  ")
              << kqCntText("ZRCSMCT_MNG_MFALT") << refused;
    return lines;
}

// The right to delete is tested first, so a user without it learns nothing about the record or the
// selection. An empty result allows the deletion.
QString TKQZRCsmInfoRules::checkRoomDelete(bool isManager, const TKQZRCsmCntClrInfo* c, const QStringList& gmids)
{
    if (!isManager)
        return kqCntText("ERR_ZRCT_CTPSJSNOPW");
    if (!c)
        return kqCntText("USGP_CNT_SCRDATALOSE");
    if (gmids.isEmpty())
        return kqCntText("ZRCSMCT_MSG_VTNOTSEL");
    return QString();
}

QString TKQZRCsmInfoRules::exportTitle(const QString& cntname, const QString& caption)
{
    return QStringLiteral("『 ") + cntname + QStringLiteral(" 』 ") + caption;
}

TKQZRCsmInfoRules::TScoreLimit TKQZRCsmInfoRules::scoreLimit(const TKQZRCsmCntClrInfo* c,
                                                             const TKQZRCsmCntRgsRstnInfo* l, const TKQGoUserInfo* self)
{
    TScoreLimit r;
    // Only mark 1 with at least two entries is a score limit; the first two are the lower and
    // upper grade. Anything else returns the result unfilled.
    if (!c || !l || l->csmctrgs_mark != 1 || l->csmctrgs_dsc.size() < 2)
        return r;
    bool ok1 = false, ok2 = false;
    const int lo = l->csmctrgs_dsc.at(0).trimmed().toInt(&ok1);
    const int hi = l->csmctrgs_dsc.at(1).trimmed().toInt(&ok2);
    // Both bounds must be whole numbers. One unreadable bound leaves the whole result unfilled
    // instead of showing half a range.
    if (!ok1 || !ok2)
        return r;
    const qint32 chs = c->zrcsmct_chstype;
    r.filled = true;
    r.minText = get_ScrLevelRngShowStr(lo, chs);
    r.maxText = get_ScrLevelRngShowStr(hi, chs);
    if (self && self->usScore_IsIni) {
        // The limit is given in grades, so the score of the matching chess type is first converted
        // to a grade and then compared.
        const int score = chs == 0 ? self->usScore_GO : chs == 1 ? self->usScore_CC : self->usScore_IC;
        const int grade = get_ScrLevelByScore(score, chs);
        r.selfText = (chs == 0 ? get_ScrLevelShowStr(grade, chs) : get_ScrLevelRngShowStr(grade, chs)) +
                     QStringLiteral("  ( ") + QString::number(score) + QStringLiteral(" )");
        // Both ends belong to the range: with bounds 3 and 5, grade 5 is inside and grade 6 is
        // not.
        r.inside = lo <= grade && grade <= hi;
    } else {
        // Without a user or an initialised score no comparison is made, and inside keeps its
        // default.
        r.selfText = kqCntText("ZRCNT_USSCOR_NOTINI_CP");
    }
    return r;
}

namespace {

// Three cells a row, in list order.
void place(QList<QList<TKQZRCsmInfoRules::TGroupCell>>& rows, const TKQZRCsmInfoRules::TGroupCell& cell)
{
    // A new row starts when there is none yet or the last one is full, so 7 cells give rows of 3,
    // 3 and 1. The empty test must come first, because last() needs a row.
    if (rows.isEmpty() || rows.last().size() == 3)
        rows.append(QList<TKQZRCsmInfoRules::TGroupCell>());
    rows.last().append(cell);
}

} // namespace

TKQZRCsmInfoRules::TListLimit TKQZRCsmInfoRules::groupLimit(const TKQZRCsmCntRgsRstnInfo* l, const TKQGoUserInfo* self,
                                                            const TGroupOf& groupOf)
{
    TListLimit r;
    if (!l || l->csmctrgs_mark != 2)
        return r;
    r.filled = true;
    // A group limit without entries means that any group will do: the list is hidden, and
    // belonging to some group is enough.
    if (l->csmctrgs_dsc.isEmpty()) {
        r.listShown = false;
        r.caption = kqCntText("ZRCSMCT_RLM_GRPANY");
        r.captionBold = true;
        r.inside = self && self->ustype_IsInZRGroup();
        r.note = kqCntText(r.inside ? "ZRCSMCT_RLM_GRPINA" : "ZRCSMCT_RLM_GRPSNL");
        return r;
    }
    r.caption = kqCntText("ZRCSMCT_RLM_GPLSTG");
    for (const QString& entry : l->csmctrgs_dsc) {
        bool ok = false;
        const qint32 id = entry.trimmed().toInt(&ok);
        QString name;
        qint32 logo = -1;
        // Entries that are not numbers, or that the lookup does not know, are skipped without a
        // cell. The lookup is tested before it is called, so without one no entry is shown.
        if (!ok || !groupOf || !groupOf(id, name, logo))
            continue;
        place(r.rows, {QStringLiteral(" ") + name, logo});
        // Reached only for entries that got a cell, so a match always belongs to a group on
        // display.
        if (self && self->user_orgid == id)
            r.inside = true;
    }
    r.note = kqCntText(r.inside ? "ZRCSMCT_RLM_GRPINA" : "ZRCSMCT_RLM_GRPOTA");
    return r;
}

TKQZRCsmInfoRules::TListLimit TKQZRCsmInfoRules::userLimit(const TKQZRCsmCntRgsRstnInfo* l, const TKQGoUserInfo* self)
{
    TListLimit r;
    if (!l || l->csmctrgs_mark != 3)
        return r;
    r.filled = true;
    r.caption = kqCntText("ZRCSMCT_RLM_UIDLST");
    for (const QString& nick : l->csmctrgs_dsc) {
        // Names have no logo, so -1 is passed, the same value a group's logo starts with.
        place(r.rows, {nick, -1});
        // The nickname must match exactly, and an empty one matches nothing, so a blank entry
        // cannot let a nameless user in.
        if (self && !self->user_nickname.isEmpty() && nick == self->user_nickname)
            r.inside = true;
    }
    r.note = kqCntText(r.inside ? "ZRCSMCT_RLM_UIDINA" : "ZRCSMCT_RLM_UIDOTA");
    return r;
}

QStringList TKQZRCsmInfoRules::seriesRewards(const TKQZRCsmCntRwdMng& r)
{
    return {r.get_OneRwdInfo_ShowStr(1), r.get_OneRwdInfo_ShowStr(2)};
}

QList<QStringList> TKQZRCsmInfoRules::twoSideRewards(const TKQZRCsmCntRwdMng& r)
{
    QList<QStringList> rows;
    const auto add = [&](qint32 key, const QString& caption) {
        // A rank without a reward entry adds no row, so the table may have fewer rows than there
        // are keys asked for.
        if (const TKQZRCsmCntRwdInfo* i = r.get_OneRwdInfo(key))
            rows.append({caption, TKQGoUtils::to_splitMoneyStr(qint64(i->rwd_cop))});
    };
    add(1, kqCntText("ZRGM_WINNAME_1"));
    add(2, kqCntText("ZRGM_WINNAME_2"));
    // Keys 1 and 2 are the first two rows; the remaining entries use negative keys, counted down.
    // With 5 entries n runs 3, 2, 1, asking for -3, -2 and -1 under the captions 3, 2 and 1. The
    // size is signed, so fewer than 3 entries simply skip the loop.
    for (qsizetype n = r.rwd_list.size() - 2; n >= 1; --n)
        add(-qint32(n), QString::number(n));
    return rows;
}

QString TKQZRCsmInfoRules::twoSideRewardNote(const TKQZRCsmCntRwdMng& r, qint32 chstype)
{
    // No note unless the reward set has its rule flag on; the wording then follows the chess type.
    if (!r.Is_RwdRulVad)
        return QString();
    return kqCntText(chstype == 0 ? "ZRCSMCT_RWDFBD_GO" : chstype == 1 ? "ZRCSMCT_RWDFBD_CC" : "ZRCSMCT_RWDFBD_IC");
}
