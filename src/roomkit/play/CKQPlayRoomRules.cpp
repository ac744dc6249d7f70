/*
 * Computes the players' clocks and the small rules of a board room as plain values; playing the
 * sounds and acting on a time-out is left to the caller. A clock is set from a rule or from
 * remaining times, tick takes one second off a side, and the reset functions prepare that side's
 * clock after its move. Main time and move time run down together; once the main time is gone, the
 * next reset leaves just the read seconds.
 */
#include "roomkit/play/CKQPlayRoomRules.h"

#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"

// ---- clocks -------------------------------------------------------------------------

void TKQPlayClocks::set_FromTimes(const Times& rule)
{
    Side s;
    if (rule.base <= 0) {
        s = Side{-1, -1, rule.sec, true};
    } else {
        // The rule gives main time in minutes and the clock runs in seconds, so 10 becomes 600.
        s = Side{rule.base * 60, rule.step, rule.sec, false};
    }
    m_first = m_second = s;
}

void TKQPlayClocks::set_FromRemainingTimes(const Times& rule, qint32 firstLeft, qint32 secondLeft)
{
    auto from = [&](qint32 L) {
        if (L <= 0)
            return Side{-1, -1, rule.sec, true};
        return Side{L, qMin(rule.step, L), rule.sec, false};
    };
    m_first = from(firstLeft);
    m_second = from(secondLeft);
}

void TKQPlayClocks::set_MoveUsedTimes(qint32 colour, qint32 used, const Times& rule)
{
    // side() answers the first side for any colour but 2, so a colour of 0 would change the wrong
    // clock without this test.
    if (used <= 0 || (colour != 1 && colour != 2))
        return;
    // The result comes from the rule and not from the current step or sec, so a second call gives
    // the same value. With 10 s of main time left, 15 used and a step of 30, the move began with
    // 25 and shows 10.
    Side& s = side(colour);
    // The move began with the main time left now and what it used since.
    if (s.inSec)
        s.sec = qMax(0, rule.sec - used);
    else
        s.step = qMax(0, qMin(rule.step, s.base + used) - used);
}

qint32 TKQPlayClocks::reset_BySelfTimes(qint32 colour, bool watcher, const Times& rule)
{
    if (watcher || (colour != 1 && colour != 2))
        return -2;
    Side& s = side(colour);
    const qint32 B = s.base;
    if (B < 0) {
        s.inSec = true;
        s.step = -1;
        s.sec = rule.sec;
        return -1;
    }
    s.inSec = false;
    // Near the end of the main time the read seconds are added, up to the step limit: 10 left, a
    // step of 60 and 30 read seconds give 40.
    s.step = B < rule.step ? qMin(rule.step, B + rule.sec) : rule.step;
    return B;
}

void TKQPlayClocks::reset_ByOtherTimes(qint32 colour, qint32 remaining, const Times& rule)
{
    if (colour != 1 && colour != 2)
        return;
    Side& s = side(colour);
    // A remaining time of 0 still counts as main time here; a negative one, such as the -1 from
    // reset_BySelfTimes, switches to the read seconds.
    if (remaining < 0) {
        s = Side{-1, -1, rule.sec, true};
        return;
    }
    s.base = remaining;
    s.inSec = false;
    s.step = remaining < rule.step ? qMin(rule.step, remaining + rule.sec) : rule.step;
}

TKQPlayClocks::Tick TKQPlayClocks::tick(qint32 colour, bool own, bool sound, bool spoken)
{
    Tick t;
    Side& s = side(colour);
    auto speak = [&](qint32 v) {
        if (spoken)
            if (auto snd = spokenSound(v))
                t.sounds << *snd;
    };
    // Main time that runs out in mid-move leaves inSec false, so the move goes on in the lower
    // branch until its step is gone.
    if (s.inSec && s.step < 0) {
        --s.sec;
        // The clock shows 0 for one tick and is out at -1. For the other side nothing is reported
        // and the value goes on falling.
        if (s.sec < 0) {
            if (own) {
                t.timeOut = true;
                if (sound)
                    t.sounds << KQRoomClockSound::Cspf;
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
    // Testing for exactly -1 plays the sound once, as base keeps falling while the step lasts.
    if (own && s.base == -1 && sound)
        t.sounds << KQRoomClockSound::BgSct;
    if (s.step < 0) {
        if (own) {
            t.timeOut = true;
            if (sound)
                t.sounds << KQRoomClockSound::Cspf;
            t.active = false;
        }
        return t;
    }
    speak(s.step);
    if (own && s.step < 11)
        t.countdown = s.step;
    return t;
}

std::optional<KQRoomClockSound> TKQPlayClocks::spokenSound(qint32 value)
{
    // The sum relies on S1 to S9 standing in unbroken order in the enum: 3 gives S1 + 2, which is
    // S3.
    if (value >= 1 && value <= 9)
        return KQRoomClockSound(int(KQRoomClockSound::S1) + value - 1);
    switch (value) {
    case 10:
        return KQRoomClockSound::S10M;
    case 20:
        return KQRoomClockSound::S20M;
    case 30:
        return KQRoomClockSound::S30M;
    case 40:
        return KQRoomClockSound::S40M;
    default:
        return std::nullopt;
    }
}

QByteArray TKQGoResourceMIX::*TKQPlayClocks::waveHandle(KQRoomClockSound s)
{
    using R = TKQGoResourceMIX;
    switch (s) {
    case KQRoomClockSound::BgSct:
        return &R::WAVEHANDLE_BGSCT;
    case KQRoomClockSound::Cspf:
        return &R::WAVEHANDLE_CSPF;
    case KQRoomClockSound::S1:
        return &R::WAVEHANDLE_S1;
    case KQRoomClockSound::S2:
        return &R::WAVEHANDLE_S2;
    case KQRoomClockSound::S3:
        return &R::WAVEHANDLE_S3;
    case KQRoomClockSound::S4:
        return &R::WAVEHANDLE_S4;
    case KQRoomClockSound::S5:
        return &R::WAVEHANDLE_S5;
    case KQRoomClockSound::S6:
        return &R::WAVEHANDLE_S6;
    case KQRoomClockSound::S7:
        return &R::WAVEHANDLE_S7;
    case KQRoomClockSound::S8:
        return &R::WAVEHANDLE_S8;
    case KQRoomClockSound::S9:
        return &R::WAVEHANDLE_S9;
    case KQRoomClockSound::S10M:
        return &R::WAVEHANDLE_S10M;
    case KQRoomClockSound::S20M:
        return &R::WAVEHANDLE_S20M;
    case KQRoomClockSound::S30M:
        return &R::WAVEHANDLE_S30M;
    case KQRoomClockSound::S40M:
        return &R::WAVEHANDLE_S40M;
    }
    return &R::WAVEHANDLE_S1;
}

// ---- rules --------------------------------------------------------------------------

namespace KQPlayRoomRules {

QString drawOfferText(const TKQGOLangDic& lang, qint32 made)
{
    if (made >= MaxDrawOffers)
        return lang.MSG_GMRMSTDOFFOVF;
    QString t = lang.MSG_GMRMSTDOFF;
    t.replace(QLatin1String("%1%"), QString::number(MaxDrawOffers));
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

QStringList timeNames(const TKQGOLangDic& lang)
{
    return {lang.GAME_TIMEBASE, lang.GAME_ONESTEPTIME, lang.GAME_TIMESECST};
}

QStringList ruleInfoLines(const TKQGOLangDic& lang, qint32 gameType, const TKQPlayClocks::Times& t, qint32 regtCount)
{
    // One kind of game: a friendly game or a ranked one, as the Go rooms say it.
    const QString first = QStringLiteral("  ") + (gameType == 2 ? lang.GAME_TPFDSP : lang.GAME_TPCONT);
    const QStringList names = timeNames(lang);
    const QString times = QStringLiteral("  ") + names[0] + QStringLiteral(": ") + QString::number(t.base) +
                          QLatin1Char(' ') + lang.GAME_TIMEMINS + QStringLiteral("; ") + names[1] +
                          QStringLiteral(": ") + QString::number(t.step) + QLatin1Char(' ') + lang.GAME_TIMESECS +
                          QStringLiteral("; ") + names[2] + QStringLiteral(": ") + QString::number(t.sec) +
                          QLatin1Char(' ') + lang.GAME_TIMESECS;
    return {first, times, regretLine(lang, regtCount)};
}

QStringList clockCaptions(const TKQGOLangDic& lang, const TKQPlayClocks::Times& t)
{
    auto fill = [](QString t, qint32 v) { return t.replace(QLatin1String("%S1%"), QString::number(v)); };
    return {fill(lang.GAME_LMTMCAP, t.base), fill(lang.GAME_LMSTPTMCAP, t.step), fill(lang.GAME_LMSCSCAP, t.sec)};
}

qint32 returnColour(bool ownerIsSecond, bool localIsOwner)
{
    return ownerIsSecond != localIsOwner ? 1 : 2;
}

qint32 heartbeatColour(const QString& ownId, const QString& firstId, const QString& secondId)
{
    // An empty own id could otherwise equal an empty player id and be taken for a player.
    if (ownId.isEmpty())
        return 0;
    if (ownId == secondId)
        return 2;
    if (ownId == firstId)
        return 1;
    return 0;
}

QStringList playerOrder(QStringList ids, const QString& local, const QString& owner, const QString& challenger)
{
    auto toTop = [&](const QString& id) {
        const qsizetype i = ids.indexOf(id);
        if (!id.isEmpty() && i > 0)
            ids.move(i, 0);
    };
    // The owner is moved after the local user and so ends above him. From x, c, o with x local, o
    // owner and c challenger come o, x, c and then o, c, x.
    toTop(local);
    toTop(owner);
    const qsizetype c = ids.indexOf(challenger);
    if (!challenger.isEmpty() && c > 1)
        ids.move(c, 1);
    return ids;
}

PanelLayout panelLayout(int width, int height)
{
    // Dividing first drops the last digit of the height: 605 gives 60 * 9 + 22 = 562. At a width
    // of 1000 that leaves 326, and a third of it, 108, widens the column to 220.
    const int E = height / 10 * 9 + 22;
    if (width - 112 - E <= 0)
        return {112, false};
    return {(width - 112 - E) / 3 + 112, true};
}

} // namespace KQPlayRoomRules
