/*
 * Runs the two play clocks and works out button states, texts, player order and panel width as
 * plain values, leaving the playing, painting and sending to the caller. A clock is filled by
 * set_FromRule or set_FromRemaining, run down by tick one second at a time, and refilled at a move
 * by reset_BySelf or reset_ByOther. These methods share the two Side records, where a negative
 * base means that the main time is gone. The KQCCPlayRules functions change no state of their own:
 * the same inputs give the same answer.
 */
#include "ccroom/CKQCCPlayRules.h"

#include "cchess/CKQCCQiPu.h"
#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"

#include <QSet>

// ---- clocks -------------------------------------------------------------------------

void TKQCCPlayClocks::set_FromRule(const TKQCChsGameRuleInfo& rule)
{
    Side s;
    if (rule.time_base <= 0) {
        s = Side{-1, -1, rule.time_sec, true};
    } else {
        // time_base counts minutes while the clocks count seconds: a base of 10 starts at 600.
        // time_step and time_sec are taken as they are.
        s = Side{rule.time_base * 60, rule.time_step, rule.time_sec, false};
    }
    m_red = m_black = s;
}

void TKQCCPlayClocks::set_FromRemaining(const TKQCChsGameRuleInfo& rule, qint32 redLeft, qint32 blackLeft)
{
    auto from = [&](qint32 L) {
        if (L <= 0)
            return Side{-1, -1, rule.time_sec, true};
        // The time per move cannot exceed the main time left: with a time_step of 60 and 25 left,
        // step starts at 25.
        return Side{L, qMin(rule.time_step, L), rule.time_sec, false};
    };
    m_red = from(redLeft);
    m_black = from(blackLeft);
}

// Returns the main time as it stood before the reset, so the value to send and the refill come
// from one call. base itself is left alone; only step, sec and inSec are renewed.
qint32 TKQCCPlayClocks::reset_BySelf(qint32 colour, bool watcher, const TKQCChsGameRuleInfo& rule)
{
    if (watcher || (colour != 1 && colour != 2))
        return -2;
    Side& s = side(colour);
    const qint32 B = s.base;
    // base ran below zero during an earlier move, so from now on each move gets the full time_sec.
    // step must be -1 here, since tick takes its read-seconds branch only with inSec set and step
    // negative.
    if (B < 0) {
        s.inSec = true;
        s.step = -1;
        s.sec = rule.time_sec;
        return -1;
    }
    s.inSec = false;
    // A main time shorter than a step is stretched by the read seconds, up to time_step. With
    // time_step 60, time_sec 30 and 20 left, the move gets 50 seconds; base passes zero on the way
    // and the next reset enters the read-seconds period.
    s.step = B < rule.time_step ? qMin(rule.time_step, B + rule.time_sec) : rule.time_step;
    return B;
}

void TKQCCPlayClocks::reset_ByOther(qint32 colour, qint32 remaining, const TKQCChsGameRuleInfo& rule)
{
    if (colour != 1 && colour != 2)
        return;
    Side& s = side(colour);
    // Zero still counts as main time: with time_step 60 and time_sec 30 it gives a step of 30.
    // Only a negative value, such as the -1 from reset_BySelf, switches this side to read seconds.
    if (remaining < 0) {
        s = Side{-1, -1, rule.time_sec, true};
        return;
    }
    s.base = remaining;
    s.inSec = false;
    s.step = remaining < rule.time_step ? qMin(rule.time_step, remaining + rule.time_sec) : rule.time_step;
}

// Counts first and reports afterwards, so sounds and countdown refer to the time left after this
// second. Spoken seconds are given for either side; time-out, warning sound and countdown only for
// the own one.
TKQCCPlayClocks::Tick TKQCCPlayClocks::tick(qint32 colour, bool own, bool sound, bool spoken)
{
    Tick t;
    Side& s = side(colour);
    auto speak = [&](qint32 v) {
        if (spoken)
            if (auto snd = spokenSound(v))
                t.sounds << *snd;
    };
    if (s.inSec && s.step < 0) {
        --s.sec;
        // Zero is still in time: 30 read seconds expire on the 31st tick. The counter stays
        // negative, so a further tick without a reset reports the time-out again.
        if (s.sec < 0) {
            if (own) {
                t.timeOut = true;
                if (sound)
                    t.sounds << KQCCClockSound::Cspf;
            }
            return t;
        }
        if (own && s.sec < 11)
            t.countdown = s.sec;
        speak(s.sec);
        return t;
    }
    --s.step;
    --s.base;
    // The test is for equality because base keeps falling below -1 while step lasts; this way the
    // sound comes once, at the second when the main time is used up.
    if (own && s.base == -1 && sound)
        t.sounds << KQCCClockSound::BgSct;
    if (s.step < 0) {
        if (own) {
            t.timeOut = true;
            if (sound)
                t.sounds << KQCCClockSound::Cspf;
            t.active = false;
        }
        return t;
    }
    speak(s.step);
    if (own && s.step < 11)
        t.countdown = s.step;
    return t;
}

std::optional<KQCCClockSound> TKQCCPlayClocks::spokenSound(qint32 value)
{
    // Relies on S1 to S9 standing next to each other in the enum: 7 gives S1 + 6, which is S7.
    // Inserting an enumerator between them would shift the spoken numbers.
    if (value >= 1 && value <= 9)
        return KQCCClockSound(int(KQCCClockSound::S1) + value - 1);
    switch (value) {
    case 10:
        return KQCCClockSound::S10M;
    case 20:
        return KQCCClockSound::S20M;
    case 30:
        return KQCCClockSound::S30M;
    case 40:
        return KQCCClockSound::S40M;
    default:
        return std::nullopt;
    }
}

// Yields a pointer to member, not the data, so the caller applies it to its own resource object.
QByteArray TKQGoResourceMIX::*TKQCCPlayClocks::waveHandle(KQCCClockSound s)
{
    using R = TKQGoResourceMIX;
    switch (s) {
    case KQCCClockSound::BgSct:
        return &R::WAVEHANDLE_BGSCT;
    case KQCCClockSound::Cspf:
        return &R::WAVEHANDLE_CSPF;
    case KQCCClockSound::S1:
        return &R::WAVEHANDLE_S1;
    case KQCCClockSound::S2:
        return &R::WAVEHANDLE_S2;
    case KQCCClockSound::S3:
        return &R::WAVEHANDLE_S3;
    case KQCCClockSound::S4:
        return &R::WAVEHANDLE_S4;
    case KQCCClockSound::S5:
        return &R::WAVEHANDLE_S5;
    case KQCCClockSound::S6:
        return &R::WAVEHANDLE_S6;
    case KQCCClockSound::S7:
        return &R::WAVEHANDLE_S7;
    case KQCCClockSound::S8:
        return &R::WAVEHANDLE_S8;
    case KQCCClockSound::S9:
        return &R::WAVEHANDLE_S9;
    case KQCCClockSound::S10M:
        return &R::WAVEHANDLE_S10M;
    case KQCCClockSound::S20M:
        return &R::WAVEHANDLE_S20M;
    case KQCCClockSound::S30M:
        return &R::WAVEHANDLE_S30M;
    case KQCCClockSound::S40M:
        return &R::WAVEHANDLE_S40M;
    }
    return &R::WAVEHANDLE_S1;
}

// ---- rules --------------------------------------------------------------------------

namespace KQCCPlayRules {

ButtonState buttons(const ButtonInputs& in)
{
    ButtonState b;
    if (in.isOwner) {
        b.discussVisible = true;
        b.bgDiscuss = in.canDiscuss && in.mode != 2;
    }
    // A running review returns early, so regret, standOff and toLoss stay off whatever the game
    // mode says.
    if (in.discussing) {
        b.rStudy = true;
        if (in.isOwner)
            b.recPower = b.discussOver = true;
        if (in.isSpeaker && in.mode == 6) {
            b.addMark = b.restore = b.clearMark = b.goStart = b.goPres5 = b.goPres = true;
        } else if (in.isSpeaker && in.mode == 5) {
            b.untickMarks = true;
            b.study = b.goStart = b.goPres5 = b.goPres = b.goNext = b.goNext5 = b.goEnd = true;
        }
        return b;
    }
    b.rStudy = in.canOpenStudy;
    // Giving up is open on either turn, while take-back and draw offer need the own turn. A
    // take-back also needs at least two moves on the board.
    if (in.playerRoom && in.mode == 2) {
        b.toLoss = true;
        if (in.myTurn) {
            b.regret = in.regCount > 0 && in.moves > 1;
            b.standOff = in.stdOffCount < MaxDrawOffers;
        }
    }
    return b;
}

QString verdictResult(qint32 resid)
{
    return resid == 3 ? QStringLiteral("SJT") : resid == 1 ? QStringLiteral("RJ-") : QStringLiteral("RJ+");
}

qint32 get_GmOverFlashID(const QString& result, qint32 localColour)
{
    const QString r = result.toUpper();
    if (r == QLatin1String("NOUSE"))
        return -1;
    if (r == QLatin1String("ST") || r == QLatin1String("SJT") || r == QLatin1String("SEQ"))
        return 7;
    static const QSet<QString> redWins = {QStringLiteral("RL+"), QStringLiteral("RM+"), QStringLiteral("RT+"),
                                          QStringLiteral("RR+"), QStringLiteral("RJ+")};
    // The red-win codes are listed and whatever is not matched falls through to the black-win
    // answer, so a new red-win code must be added to this set. A watcher (0) shares the winner's
    // animation: 3 for red, 1 for black.
    if (redWins.contains(r))
        return localColour == 2 ? 4 : 3;
    return localColour == 1 ? 6 : 1;
}

QString drawOfferText(const TKQGOLangDic& lang, qint32 made)
{
    if (made >= MaxDrawOffers)
        return lang.MSG_GMRMSTDOFFOVF;
    QString t = lang.MSG_GMRMSTDOFF;
    t.replace(QLatin1String("%1%"), QString::number(MaxDrawOffers));
    // After one offer, made is 1 and the text names a limit of 3 with 2 left.
    t.replace(QLatin1String("%2%"), QString::number(MaxDrawOffers - made));
    return t;
}

QString regretLine(const TKQGOLangDic& lang, qint32 regtCount)
{
    if (regtCount <= 0)
        return QStringLiteral("  ") + lang.GAME_NOTPMTREGRET;
    return QStringLiteral("  ") + lang.GAME_PMTREGRET + QStringLiteral(": ") + QString::number(regtCount) +
           lang.GAME_COUNTCAP;
}

QStringList ruleInfoLines(const TKQGOLangDic& lang, const TKQCChsGameRuleInfo& rule)
{
    // One kind of game: a friendly game or a ranked one, as the Go rooms say it.
    const QString first = QStringLiteral("  ") + (rule.game_type == 2 ? lang.GAME_TPFDSP : lang.GAME_TPCONT);
    const QString times = QStringLiteral("  ") + lang.GAME_TIMEBASE + QStringLiteral(": ") +
                          QString::number(rule.time_base) + QLatin1Char(' ') + lang.GAME_TIMEMINS +
                          QStringLiteral("; ") + lang.GAME_ONESTEPTIME + QStringLiteral(": ") +
                          QString::number(rule.time_step) + QLatin1Char(' ') + lang.GAME_TIMESECS +
                          QStringLiteral("; ") + lang.GAME_TIMESECST + QStringLiteral(": ") +
                          QString::number(rule.time_sec) + QLatin1Char(' ') + lang.GAME_TIMESECS;
    return {first, times, regretLine(lang, rule.regt_count)};
}

QStringList clockCaptions(const TKQGOLangDic& lang, const TKQCChsGameRuleInfo& rule)
{
    // The caption is taken by value because replace edits in place and lang is const.
    auto fill = [](QString t, qint32 v) { return t.replace(QLatin1String("%S1%"), QString::number(v)); };
    return {fill(lang.GAME_LMTMCAP, rule.time_base), fill(lang.GAME_LMSTPTMCAP, rule.time_step),
            fill(lang.GAME_LMSCSCAP, rule.time_sec)};
}

QString frameTitle(const TKQGOLangDic& lang, const TitleInputs& in)
{
    const QString gap = QStringLiteral("   ");
    // "8 room, Xiangqi game", as the Go rooms' titles read.
    QString t = QString::number(in.roomId) + lang.USPOS_ROOMHD + QStringLiteral(", ") + lang.CAP_CPCCHS_AB +
                lang.USPOS_RMGM + gap;
    if (in.discussing)
        t += lang.FMT_FUPAN + gap;
    // The names appear only when both labels are known, so a half-filled table leaves them out.
    if (!in.blackLabel.isEmpty() && !in.redLabel.isEmpty())
        t += in.blackLabel + QStringLiteral("【") + lang.CAP_BLACK + QStringLiteral("】") + QStringLiteral(" VS ") +
             in.redLabel + QStringLiteral("【") + lang.CAP_RED + QStringLiteral("】   ");
    t += (in.gameType == 1 ? lang.FMT_GMCT : lang.FMT_GMFD) + gap;
    if (!in.result.isEmpty())
        t += TKQCCQiPu::get_GameOverString(in.result);
    return t;
}

QString startText(const TKQGOLangDic& lang, qint32 owncolour)
{
    // Red moves first.
    return (owncolour == 1 ? lang.GAME_RED : lang.GAME_BLACK) + QStringLiteral(", ") +
           (owncolour == 1 ? lang.GAME_READYGO : lang.GAME_READYOTHERGO);
}

QString nameLabel(const QString& nick, qint32 level)
{
    return nick + QStringLiteral(" ( ") + TKQGoUserInfo::getUserCCHSLevelString(level) + QStringLiteral(" )");
}

qint32 returnColour(bool ownerIsBlack, bool localIsOwner)
{
    // If the owner plays black and the local user is the guest, the flags differ and the answer is
    // 1; if the local user is that owner, they agree and it is 2.
    return ownerIsBlack != localIsOwner ? 1 : 2;
}

qint32 heartbeatColour(const QString& ownId, const QString& redId, const QString& blackId)
{
    // Without this check an empty own id would match the empty id of a vacant seat.
    if (ownId.isEmpty())
        return 0;
    if (ownId == blackId)
        return 2;
    if (ownId == redId)
        return 1;
    return 0;
}

QString gameOverLine(const QString& result, qint32 moves, const QString& lastRuleText)
{
    QString line = TKQCCQiPu::get_GameOverString(result);
    if (moves >= 6 && !lastRuleText.isEmpty())
        line += QStringLiteral(" ( ") + lastRuleText + QStringLiteral(" )");
    return line;
}

bool showsRulePrompt(qint32 moves, const QString& prompt)
{
    return moves >= 6 && !prompt.isEmpty();
}

QStringList playerOrder(QStringList ids, const QString& local, const QString& owner, const QString& challenger)
{
    auto toTop = [&](const QString& id) {
        // indexOf gives -1 for an absent id, so i > 0 skips both a missing id and one already on
        // top.
        const qsizetype i = ids.indexOf(id);
        if (!id.isEmpty() && i > 0)
            ids.move(i, 0);
    };
    // The order of the calls matters, as each later move pushes the earlier one down. For x, c, l,
    // o with local l, owner o and challenger c: l, x, c, o, then o, l, x, c, and finally o, c, l,
    // x.
    toTop(local);
    toTop(owner);
    const qsizetype c = ids.indexOf(challenger);
    if (!challenger.isEmpty() && c > 1)
        ids.move(c, 1);
    return ids;
}

PanelLayout panelLayout(int width, int height)
{
    // The division comes first and drops the units: heights 700 and 705 both give 652. At width
    // 1000 that leaves 236 beyond the 112 minimum, and a third of it makes the column 190 wide.
    const int E = height / 10 * 9 + 22;
    if (width - 112 - E <= 0)
        return {112, false};
    return {(width - 112 - E) / 3 + 112, true};
}

} // namespace KQCCPlayRules
