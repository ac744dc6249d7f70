/*
 * Turns contest states, operation marks and result values into button behaviour and message texts,
 * without keeping any state of its own. The state number returned through stateOf or dbStateOf is
 * what click, dbClick and refreshed branch on, while mark covers the time around a request. The
 * text methods look up a template with kqCntText and fill its numbered placeholders. Chess types
 * outside 0 to 2 give an empty text or a null pointer.
 */
#include "area/CKQZRScoreButtons.h"

#include "contest/CKQZRCntSelfInfo.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQGoUtils.h"

#include <QList>
#include <algorithm>

// The minimum is inclusive: with a minimum of 100, a score of 99 gives ckLowScore and 100
// registers. The score matters in state 0 only, so a waiting user can cancel whatever his score
// is.
TKQZRScoreButtons::TClick TKQZRScoreButtons::click(qint32 state, qint32 score, qint32 minimum)
{
    switch (state) {
    case 0:
        return score < minimum ? ckLowScore : ckRegister;
    case 1:
        return ckCancel;
    default:
        return ckNothing;
    }
}

// Marks 1, 2 and 5 lock the button and start the timer, with a longer interval while the request
// is unanswered. Marks 3 and 4 both end with the user unregistered, so they stop the timer and
// enable the join button at once. For mark 1 the caption still follows the state before the
// answer: state 0 keeps the join caption. An unknown mark returns valid as false.
TKQZRScoreButtons::TMark TKQZRScoreButtons::mark(qint32 opemark, qint32 state)
{
    switch (opemark) {
    case 1:
        return {true, true, 10000, state != 0, false};
    case 2:
        return {true, true, 5000, true, false};
    case 3:
    case 4:
        return {true, false, 0, false, true};
    case 5:
        return {true, true, 5000, true, false};
    default:
        return {};
    }
}

QString TKQZRScoreButtons::caption(qint32 chstype, bool inContest)
{
    static const char* const join[] = {"ZRCNT_USAPPCT_PS_GO", "ZRCNT_USAPPCT_PS_CC", "ZRCNT_USAPPCT_PS_IC"};
    static const char* const leave[] = {"ZRCNT_USCANCELCT_GO", "ZRCNT_USCANCELCT_CC", "ZRCNT_USCANCELCT_IC"};
    // The type indexes the tables directly, so this test must stay ahead of the lookup and match
    // their three entries.
    if (chstype < 0 || chstype > 2)
        return {};
    return kqCntText(inContest ? leave[chstype] : join[chstype]);
}

// Differs from caption in the join keys only; the cancel keys are the same.
QString TKQZRScoreButtons::dbCaption(qint32 chstype, bool inContest)
{
    static const char* const join[] = {"ZRCNT_GMREADY_GO", "ZRCNT_GMREADY_CC", "ZRCNT_GMREADY_IC"};
    static const char* const leave[] = {"ZRCNT_USCANCELCT_GO", "ZRCNT_USCANCELCT_CC", "ZRCNT_USCANCELCT_IC"};
    if (chstype < 0 || chstype > 2)
        return {};
    return kqCntText(inContest ? leave[chstype] : join[chstype]);
}

QString TKQZRScoreButtons::moneyName(qint32 kind)
{
    return kqCntText(kind == 1 ? "MNY_GOLD" : kind == 2 ? "MNY_SILVER" : "MNY_COPPER");
}

TKQZRScoreButtons::TClick TKQZRScoreButtons::dbClick(qint32 state)
{
    return state == 0 ? ckRegister : state == 1 ? ckCancel : ckNothing;
}

// State 0 gives an enabled join button, state 1 an enabled cancel button, and state 2 a disabled
// cancel button.
TKQZRScoreButtons::TLook TKQZRScoreButtons::refreshed(qint32 state)
{
    if (state == 0)
        return {false, true};
    return {true, state == 1};
}

bool TKQZRScoreButtons::stageCode(const QString& ownid, qint32 round, const QList<TKQZRGameInfo>& gmlst_1,
                                  const QList<TKQZRGameInfo>& gmlst_2, const QList<TKQZRGameInfo>& gmlst_3,
                                  qint32& code)
{
    const auto plays = [&](const TKQZRGameInfo& g) { return g.zrgm_fstusid == ownid || g.zrgm_sctusid == ownid; };
    // The code is also -1 when the method returns false, so a caller needs the return value to
    // tell that from a user playing in round 1.
    code = -1;
    if (ownid.isEmpty() || std::none_of(gmlst_1.begin(), gmlst_1.end(), plays))
        return false;
    // Starts from the stage-1 outcome, which the later lists may replace. In round 2 a user
    // without a stage-2 game keeps 1, and one with such a game gets -2.
    code = round == 1 ? -1 : 1;
    for (const TKQZRGameInfo& g : gmlst_2)
        if (plays(g) && round == 2)
            code = -2;
    // Finals are read last and whatever the round, so a final of the user overrides both earlier
    // codes: zrgm_winner 0 gives -3, and 1 or more gives 3.
    for (const TKQZRGameInfo& g : gmlst_3)
        if (plays(g))
            code = g.zrgm_winner >= 1 ? 3 : -3;
    return true;
}

QString TKQZRScoreButtons::dbResultText(qint32 selfiswin, qint32 usowmnytp, const QString& cntmny)
{
    bool ok = false;
    const qint64 amount = cntmny.trimmed().toLongLong(&ok);
    // Text that isn't a whole number, such as "12.5", leaves ok false, and the prize is then empty
    // just as for an amount of 0.
    const QString prize = ok && amount > 0 ? kqCntText("ZRGM_SRCTWIN_CUT")
                                                 .replace(QLatin1String("%2%"), moneyName(usowmnytp))
                                                 .replace(QLatin1String("%1%"), TKQGoUtils::to_splitMoneyStr(amount))
                                           : QString();
    const char* key = selfiswin == 1   ? "ZRGM_DBSRC_WIN"
                      : selfiswin == 2 ? "ZRGM_DBSRCTLOST"
                      : selfiswin == 3 ? "ZRGM_DBSRC_STD"
                      : selfiswin == 4 ? "ZRGM_DBSRC_VID"
                                       : "ZRGM_DBSRC_VIDUNQ";
    // An empty prize simply removes the placeholder, and trimming takes away any space left at the
    // ends.
    return kqCntText(key).replace(QLatin1String("%1%"), prize).trimmed();
}

QString TKQZRScoreButtons::initialScoresText(qint32 goscr, qint32 ccscr, qint32 icscr)
{
    QString text = kqCntText("ZRCNT_USSCOR_INIOK");
    const qint32 scores[3] = {goscr, ccscr, icscr};
    // The arg call replaces the inner %1 with the number, so "%%1%" becomes "%1%" for the first
    // score, "%2%" for the second and "%3%" for the third.
    for (int chs = 0; chs < 3; ++chs)
        text.replace(QStringLiteral("%%1%").arg(chs + 1), QString::number(scores[chs]) + QStringLiteral(" 【 ") +
                                                              get_ScrLevelShowStrByScore(scores[chs], chs) +
                                                              QStringLiteral(" 】"));
    return text;
}

QString TKQZRScoreButtons::stageOverText(bool islststg, bool isupd, qint32 uscntseq, qint32 usowmnytp,
                                         const QString& cntmny, qint32 rwddmd)
{
    QString text;
    if (islststg) {
        bool ok = false;
        qint64 amount = cntmny.trimmed().toLongLong(&ok);
        // An unreadable amount counts as no money, so a reward in points can still be shown.
        if (!ok)
            amount = -1;
        if (amount <= 0 && rwddmd <= 0)
            return {};
        const QString points = kqCntText("USIF_CLRIF_ZRPTCAP");
        // Money and points together need the longer template. With only one of them the shorter
        // one is used, where %2% is the quantity and %3% its unit: points 5 without money gives 5
        // and the points caption.
        if (amount > 0 && rwddmd > 0) {
            text = kqCntText("ZRGM_SRCTWIN_DMDCP")
                       .replace(QLatin1String("%2%"), QString::number(rwddmd))
                       .replace(QLatin1String("%3%"), points)
                       .replace(QLatin1String("%4%"), TKQGoUtils::to_splitMoneyStr(amount))
                       .replace(QLatin1String("%5%"), moneyName(usowmnytp));
        } else if (amount <= 0) {
            text = kqCntText("ZRGM_SRCTWIN")
                       .replace(QLatin1String("%2%"), QString::number(rwddmd))
                       .replace(QLatin1String("%3%"), points);
        } else {
            text = kqCntText("ZRGM_SRCTWIN")
                       .replace(QLatin1String("%2%"), TKQGoUtils::to_splitMoneyStr(amount))
                       .replace(QLatin1String("%3%"), moneyName(usowmnytp));
        }
        // Each of the three templates leaves %1% open, so the winner's title is filled in once
        // here.
        text.replace(QLatin1String("%1%"), kqCntText(uscntseq == 1 ? "ZRGM_WINNAME_1" : "ZRGM_WINNAME_2"));
    } else {
        text = kqCntText(isupd ? "ZRGM_SRCTUPD" : "ZRGM_SRCTLOST");
    }
    // A template of one character or none counts as no message.
    return text.size() > 1 ? text : QString();
}

QString TKQZRScoreButtons::chessName(qint32 chstype)
{
    static const char* const names[] = {"CAP_CPGO", "CAP_CPCCHS", "CAP_CPICHS"};
    return chstype >= 0 && chstype <= 2 ? kqCntText(names[chstype]) : QString();
}

// The pointer leads into self, so a write through it changes the user's state, and it is valid
// only as long as self is.
qint32* TKQZRScoreButtons::stateOf(TKQZRCntSelfInfo& self, qint32 chstype)
{
    switch (chstype) {
    case 0:
        return &self.scrcnt_sts_go;
    case 1:
        return &self.scrcnt_sts_cc;
    case 2:
        return &self.scrcnt_sts_ic;
    default:
        return nullptr;
    }
}

qint32* TKQZRScoreButtons::dbStateOf(TKQZRCntSelfInfo& self, qint32 chstype)
{
    switch (chstype) {
    case 0:
        return &self.dbcnt_sts_go;
    case 1:
        return &self.dbcnt_sts_cc;
    case 2:
        return &self.dbcnt_sts_ic;
    default:
        return nullptr;
    }
}
