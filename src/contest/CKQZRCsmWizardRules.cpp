/*
 * Keeps the state of a creation wizard, judges its two pages and turns the form into the request.
 * The steps build on each other: checkPage1 stores the accepted stage count in max_plgrnd,
 * page2Opened builds the staged reward table from it, addStageReward and checkPage2 write rewards
 * into rwd_mng, and creation copies that table. Creation does not repeat the page checks; it only
 * refuses amounts that do not fit the wire, so both checks have to pass first.
 */
#include "contest/CKQZRCsmWizardRules.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestOBJ.h"
#include "contest/CKQZRCsmCntDftTmSet.h"
#include "contest/CKQZRCsmCrtRules.h"
#include "contest/CKQZRCsmCntFndMng.h"
#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"

namespace {

using TSet = TKQZRCsmCntDftTmSet;

// Every index other than 1 and 2 is handled as Go by the callers.
bool isChess(qint32 chsIdx)
{
    return chsIdx == 1 || chsIdx == 2;
}

TKQZRCsmWizard::TCheck refused(const QString& text, bool buyMoney = false)
{
    TKQZRCsmWizard::TCheck c;
    c.ok = false;
    c.text = text;
    c.buyMoney = buyMoney;
    return c;
}

// "%1% is not filled in" with the label of the field.
QString emptyField(const char* labelKey)
{
    return kqCntFill("MSG_DATAEP_ERRIPT", {kqCntText(labelKey)});
}

// i counts from 0 and the keys from 1, so team 0 uses the key ending in _1.
QString teamLabelKey(int i)
{
    return QStringLiteral("ZRCSMCT_GPCHGRNM_%1").arg(i + 1);
}

} // namespace

// rwd_mng is built from the parameters, not from m_type and m_rule, because it is declared before
// them and so initialised first. The rule is kept by reference and must outlive the wizard.
TKQZRCsmWizard::TKQZRCsmWizard(qint32 cttype, const TKQZRContestDftRuleObj& rule)
    : rwd_mng(TKQZRCsmCntRwdMng::forType(cttype, rule))
    , m_type(cttype)
    , m_rule(rule)
{
    TSet::set_DftTmSel_GO(form.tmAll, form.tmStep, form.tmSnd);
    form.ownMoney = rule.csmcrt_min_str;
    form.fee = cttype == 15 ? QStringLiteral("0") : rule.csmrgs_min_fee_str;
    form.injection = rule.csmijt_min_str;
    // Item 2 is mark 3, the value creation sends for multi-round contests whatever the form holds.
    form.drawIdx = cttype == 15 ? 2 : 1;
    form.count = cttype == 16 ? QString::number(rule.cmt_plgstg_min) : cttype == 15 ? QStringLiteral("5") : QString();
    form.prizes[0] = rule.csmrwd_min_pcg_str;
    for (int i = 1; i < 4; ++i)
        form.prizes[i] = QStringLiteral("0");
}

// The three arguments are indices into the time tables, not seconds; the result holds the values
// found there. An unknown chess type uses the Go tables.
TKQZerinGmTmMng TKQZRCsmWizard::timeRule(qint32 chsIdx, qint32 all, qint32 step, qint32 snd)
{
    const int sel[3] = {all, step, snd};
    const TKQZRCsmTimeRules::TRule r = TKQZRCsmCrtRules::timeRule(isChess(chsIdx) ? chsIdx : 0, sel);
    TKQZerinGmTmMng t;
    t.tm_all = r.all;
    t.tm_stp = r.stp;
    t.tm_scnd = r.snd;
    t.tm_scount = r.sct;
    return t;
}

void TKQZRCsmWizard::chessChanged(qint32 chsIdx)
{
    form.chsIdx = chsIdx;
    if (isChess(chsIdx)) {
        TSet::set_DftTmSel_CC(form.tmAll, form.tmStep, form.tmSnd);
        form.fullScreen = true;
    } else {
        TSet::set_DftTmSel_GO(form.tmAll, form.tmStep, form.tmSnd);
        form.fullScreen = false;
        // Go has no draw choice: its combo is off and shows the Go item again.
        if (m_type != 15)
            form.drawIdx = 1;
    }
}

bool TKQZRCsmWizard::timeChanged(QString& notice)
{
    notice.clear();
    if (!isChess(form.chsIdx))
        return true;
    const TSet set(KQLang());
    // Seeded with the current items and copied back only on a refusal, so an accepted choice
    // leaves the form as it is.
    int rstp = form.tmStep, rsnd = form.tmSnd;
    if (set.Is_TmSelOk(form.tmAll, form.tmStep, form.tmSnd, notice, rstp, rsnd))
        return true;
    form.tmStep = rstp;
    form.tmSnd = rsnd;
    return false;
}

void TKQZRCsmWizard::teamsChanged(qint32 teams)
{
    form.teams = qBound(2, teams, 4);
    for (int i = form.teams; i < 4; ++i) {
        form.limits[i].reSet_rgsMark(0);
        // A prize field that no longer counts shows, and sends, nothing.
        form.prizes[i] = QStringLiteral("0");
    }
    // The "none" item sits right after the last team, so an old index can change its meaning: 2 is
    // "none" with two teams but the third team with three.
    form.backedIdx = 0;
}

QStringList TKQZRCsmWizard::backedItems() const
{
    QStringList items;
    for (int i = 0; i < form.teams; ++i)
        items << form.teamNames[i];
    // Must stay last: creation takes an index equal to the team count as "no team backed".
    items << kqCntText("ZRCSMCT_SEFMNYCHG_NONE");
    return items;
}

TKQZRCsmWizard::TCheck TKQZRCsmWizard::nameCheck(const QString& name,
                                                 const std::function<bool(const QString&)>& nameTaken)
{
    TCheck c;
    c.nameChecked = true;
    const QString n = name.trimmed();
    // Without a nameTaken callback the name counts as free.
    if (!nameTaken || !nameTaken(n))
        return c;
    const QString free = TKQZRCsmCrtRules::freeName(n, nameTaken);
    c.ok = false;
    c.text = kqCntFill("ZRCSMCT_MSG_EXEQNMCT", {QStringLiteral("『 ") + n + QStringLiteral(" 』")});
    c.suggestion = kqCntFill("ZRCSMCT_MSG_CRTCNMSG", {QStringLiteral("『 ") + n + QStringLiteral(" 』"),
                                                      QStringLiteral("『 ") + free + QStringLiteral(" 』")});
    return c;
}

// "1,500" gives 1500, and blank text or commas alone give 0. An empty optional means the text did
// not parse, which the callers here turn into 0 with value_or.
std::optional<qint64> TKQZRCsmWizard::money64(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    return t.isEmpty() ? std::optional<qint64>(0) : TKQZRCsmCrtRules::money(t);
}

QString TKQZRCsmWizard::notePlaceholder()
{
    return kqCntText("ZRCNT_OPE_CRTNOTE");
}

// One line with visible text is enough to keep them all, blank ones and outer spaces included.
QString TKQZRCsmWizard::noteOf(const QStringList& lines)
{
    for (const QString& l : lines)
        if (!l.trimmed().isEmpty())
            return lines.join(QStringLiteral("\r\n"));
    return QString();
}

// The checks stop at the first failure: name, then the counts or team names of the type, then the
// note, then the registration limits.
TKQZRCsmWizard::TCheck TKQZRCsmWizard::checkPage1(const std::function<bool(const QString&)>& nameTaken)
{
    if (form.name.trimmed().isEmpty())
        return refused(emptyField("ZRCNT_LVCLM_CNTNAME"));
    TCheck name = nameCheck(form.name, nameTaken);
    if (!name.ok)
        return name;
    // From here on the name has passed, so later refusals carry nameChecked too and the window can
    // clear an old suggestion.
    const auto withName = [](TCheck c) {
        c.nameChecked = true;
        return c;
    };
    if (m_type == 16) {
        bool ok = false;
        const qint32 n = form.count.trimmed().toInt(&ok);
        // Both limits are allowed values, but the message names the numbers just outside them: a
        // range of 3 to 50 is reported with 2 and 51.
        if (!ok || n < m_rule.cmt_plgstg_min || n > m_rule.cmt_plgstg_max)
            return withName(refused(kqCntFill("ZRCSMCT_MSG_PLGRDER", {QString::number(m_rule.cmt_plgstg_min - 1),
                                                                      QString::number(m_rule.cmt_plgstg_max + 1)})));
        // Set only for an accepted count; page2Opened, addStageReward and creation rely on it, and
        // it is -1 before that.
        max_plgrnd = n;
    } else if (m_type == 15) {
        const QString t = form.count.trimmed();
        if (t.isEmpty())
            return withName(refused(emptyField("ZRCSMCT_PITRNDCUT")));
        bool ok = false;
        const qint32 n = t.toInt(&ok);
        if (!ok || n < 5 || n > 24)
            return withName(refused(kqCntFill("ZRCSMCT_MSG_PRTRDNT", {QStringLiteral("5"), QStringLiteral("24")})));
    } else {
        for (int i = 0; i < form.teams; ++i)
            if (form.teamNames[i].trimmed().isEmpty())
                return withName(refused(kqCntFill("MSG_DATAEP_ERRIPT", {KQLang().get_TextByKey(teamLabelKey(i))})));
        // Names are compared without their outer spaces, the same form in which creation sends
        // them.
        for (int i = 0; i < form.teams; ++i)
            for (int j = i + 1; j < form.teams; ++j)
                if (form.teamNames[i].trimmed() == form.teamNames[j].trimmed())
                    return withName(refused(kqCntText("ZRCSMCT_MSG_SGPNMEQ")));
    }
    if (noteOf(form.noteLines).isEmpty())
        return withName(refused(emptyField("ZRCNT_OPE_JSALLINFO")));
    const int limits = m_type == 14 ? form.teams : 1;
    for (int i = 0; i < limits; ++i) {
        QString msg;
        if (!TKQZRCsmCntRgsRstnInfo::chk_RgsIfIsOk(m_type, &form.limits[i], msg)) {
            const QString who =
                m_type == 14 ? KQLang().get_TextByKey(QStringLiteral("ZRCSMCT_GPCHGGP_%1").arg(i + 1)) : QString();
            return withName(refused(kqCntFill("ZRCSMCT_MSG_RGMER", {who, msg})));
        }
    }
    // Returns the name's own result rather than a fresh TCheck, so that nameChecked reaches the
    // caller.
    return name;
}

void TKQZRCsmWizard::page2Opened()
{
    if (m_type == 16) {
        rwd_mng.ini_PlgAllRwdInfo(max_plgrnd);
    } else if (m_type == 14) {
        form.backedIdx = 0;
    }
}

// Besides checking, this writes the relay's prizes into rwd_mng, and the final check_IsVad judges
// that table. The order matters: the prizes must be stored before the table is judged.
TKQZRCsmWizard::TCheck TKQZRCsmWizard::checkPage2(qint64 copper)
{
    QString msg;
    if (!TKQZRCsmCntFndMng::chk_SelfPay_IsOk(m_rule, form.ownMoney, msg))
        return refused(msg);
    // The only refusal that sets buyMoney, since here the amount is acceptable but the user's
    // copper does not cover it.
    if (m_type != 16 && !TKQZRCsmCntFndMng::chk_SelfMny_IsEnough(copper, form.ownMoney, msg))
        return refused(msg, true);
    // A multi-round contest has no fee, so "0" is checked, as creation also sends it.
    if (!TKQZRCsmCntFndMng::chk_RgsReq_IsOk(m_rule, m_type == 15 ? QStringLiteral("0") : form.fee, msg))
        return refused(msg);
    if (m_type == 14) {
        if (form.othersMoney && !TKQZRCsmCntFndMng::chk_IjtReq_IsOk(m_rule, form.injection, msg))
            return refused(msg);
        for (int i = 0; i < form.teams; ++i) {
            const qint64 cop = money64(form.prizes[i]).value_or(0);
            // Compared in 64 bits before the cast below, which would otherwise turn 4294967297
            // into 1.
            if (cop > m_rule.csmrwd_max_sig)
                return refused(kqCntFill("ZRCSMCT_FD_MAXSIG", {m_rule.csmrwd_max_sig_str}));
            bool ok = false;
            rwd_mng.add_OneRwdInfo({i + 1, qint32(cop), 0}, m_rule, msg, ok);
            if (!ok)
                return refused(msg);
        }
        // Ranks beyond the team count win nothing.
        for (int i = form.teams; i < 4; ++i)
            rwd_mng.add_OneRwdInfo(TKQZRCsmCntRwdInfo{i + 1, 0, 0});
    }
    // Multi-round contests skip this because creation sets all their rewards to 0.
    if (m_type != 15 && !rwd_mng.check_IsVad(m_rule, msg))
        return refused(msg);
    return TCheck();
}

// With max_plgrnd at 10, stages 1 to 10 are accepted and the refusal names 0 and 11. The stage is
// judged first, so a bad stage is reported even when the amounts do not parse.
TKQZRCsmWizard::TCheck TKQZRCsmWizard::addStageReward(const QString& stage, const QString& copper,
                                                      const QString& points, bool all)
{
    bool ok = false;
    const qint32 st = stage.trimmed().toInt(&ok);
    if (!ok || st < 1 || st > max_plgrnd)
        return refused(kqCntFill("ZRCSMCT_MSG_PLGRDER", {QStringLiteral("0"), QString::number(max_plgrnd + 1)}));
    // Read without money64, so commas are not removed and an empty field is not turned into 0
    // beforehand.
    const std::optional<qint64> cop = TKQZRCsmCrtRules::money(copper);
    if (!cop)
        return TCheck();
    const qint64 c = *cop;
    const qint32 d = points.trimmed().toInt(&ok);
    if (!ok)
        return TCheck();
    if (c > m_rule.csmrwd_max_sig)
        return refused(kqCntFill("ZRCSMCT_FD_MAXSIG", {m_rule.csmrwd_max_sig_str}));
    bool stored = false;
    const TKQZRCsmCntRwdInfo r{st, qint32(c), d};
    const QString text =
        all ? rwd_mng.add_OneRwdInfo_PlgAll(r, m_rule, stored) : rwd_mng.add_OneRwdInfo_Plg(r, m_rule, stored);
    // The text from rwd_mng matters only when nothing was stored; otherwise it is dropped.
    return stored ? TCheck() : refused(text);
}

// Text that does not parse counts as 0; only an amount outside the 32-bit range fails.
bool TKQZRCsmWizard::money(const QString& text, qint32& out, QString& errmsg) const
{
    const qint64 v = money64(text).value_or(0);
    if (TKQZRCsmCrtRules::toWire32(v, out))
        return true;
    errmsg = kqCntFill("ZRCSMCT_FD_MAXSIG", {m_rule.csmrwd_max_sig_str});
    return false;
}

// The request is reset first and filled step by step, so after a false return it is only partly
// filled and must not be sent.
bool TKQZRCsmWizard::creation(TKQZRCsmCreation& c, QString& errmsg) const
{
    c = TKQZRCsmCreation();
    c.cmcname = form.name.trimmed();
    c.cmctp = m_type;
    c.chstp = form.chsIdx >= 0 && form.chsIdx <= 2 ? form.chsIdx : 0;
    // Multi-round contests send 3 and Go sends 2; the chess games send the chosen item plus one,
    // so item 0 becomes 1.
    c.stdopmk = m_type == 15 ? 3 : (c.chstp == 0 ? 2 : form.drawIdx + 1);
    c.rndcut = m_type == 16 ? max_plgrnd : m_type == 15 ? form.count.trimmed().toInt() : 1;
    if (!money(m_type == 15 ? QStringLiteral("0") : form.fee, c.usrgsmny, errmsg) ||
        !money(form.ownMoney, c.ownoffer, errmsg))
        return false;
    if (m_type == 14) {
        if (!money(form.injection, c.actminct, errmsg))
            return false;
        c.pmtactmny = form.othersMoney;
        // Team numbers start at 1: with three teams, index 1 gives "2", while index 3, the "none"
        // item, gives "0". Without others' money no team is backed either.
        c.ownasgwn = form.othersMoney && form.backedIdx >= 0 && form.backedIdx < form.teams
                         ? QString::number(form.backedIdx + 1)
                         : QStringLiteral("0");
        // With two teams the order is never sent as random, even if the form still holds
        // orderRandom.
        c.gpgisrmd = form.teams > 2 && form.orderRandom;
        for (int i = 0; i < form.teams; ++i) {
            c.dbstnms << form.teamNames[i].trimmed();
            c.rgslmtlst << form.limits[i];
        }
    } else {
        c.rgslmtlst << form.limits[0];
    }
    c.isfullscreen = isChess(c.chstp) && form.fullScreen;
    c.maxct = 1;
    c.cmcnote = noteOf(form.noteLines);
    c.cmctmruobj = timeRule(c.chstp, form.tmAll, form.tmStep, form.tmSnd);
    // A copy, so the changes to the rewards below leave the wizard's own table as it was.
    c.rwdmng = rwd_mng;
    c.rwdmng.Is_RwdToGrpAll = c.rwdmng.Is_RwdRulVad = true;
    if (m_type == 15) {
        for (TKQZRCsmCntRwdInfo& r : c.rwdmng.rwd_list)
            r.rwd_cop = r.rwd_dmd = 0;
    } else if (m_type == 14) {
        // What the form shows: the prize fields of the playing teams, 0 beyond them.
        for (TKQZRCsmCntRwdInfo& r : c.rwdmng.rwd_list) {
            // Guards the index into prizes, which has four entries; a row of another rank keeps
            // its values.
            if (r.rwd_seq < 1 || r.rwd_seq > 4)
                continue;
            qint32 cop = 0;
            if (r.rwd_seq <= form.teams && !money(form.prizes[r.rwd_seq - 1], cop, errmsg))
                return false;
            r.rwd_cop = cop;
        }
    }
    return true;
}
