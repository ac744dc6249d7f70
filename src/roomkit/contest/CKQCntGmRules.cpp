/*
 * Counts down the two sides' time in a contest game and words its rule, result, draw-offer and
 * title texts. The clock part keeps state for each side: ini_Game loads the time rule and resets
 * both sides, reset sets what one side may use for its move, tick takes one off and reports
 * sounds, countdown and time-out, and display only reads that state. The text part keeps no state
 * and builds its strings from its arguments and the language dictionary.
 */
#include "roomkit/contest/CKQCntGmRules.h"

#include "resources/CKQGOLangDic.h"

#include <algorithm>

// ---- clocks -------------------------------------------------------------------------

void TKQCntGmClock::ini_Game(qint32 mainTime, qint32 stepTime, qint32 byoSeconds, qint32 byoCount)
{
    for (TKQZerinGmTmMng* c : {&first, &second}) {
        *c = TKQZerinGmTmMng();
        c->tm_all = mainTime;
        c->tm_stp = stepTime;
        c->tm_scnd = byoSeconds;
        c->tm_scount = byoCount;
    }
    inSecFirst = inSecSecond = false;
    // The byo-yomi start sound is due once in every game for each side.
    m_sctSoundFirst = m_sctSoundSecond = true;
    reset(true, mainTime);
    reset(false, mainTime);
}

// A negative remaining means the main time is gone and byo-yomi runs. Each reset restores the full
// byo-yomi seconds, so the settings from ini_Game must already be in place.
void TKQCntGmClock::reset(bool isFirst, qint32 remaining)
{
    TKQZerinGmTmMng& c = clock(isFirst);
    c.tm_remall = remaining;
    c.tm_remscnd = c.tm_scnd;
    if (remaining < 0) {
        // The -1 makes tick skip its step branch and, with the negative tm_remall and the flag
        // below, count byo-yomi instead.
        c.tm_remstep = -1;
        inSec(isFirst) = true;
        return;
    }
    inSec(isFirst) = false;
    // Without a step time a move may use the whole main time.
    const qint32 step = c.tm_stp > 0 ? c.tm_stp : c.tm_remall + c.tm_scnd;
    // When the main time is shorter than the step, byo-yomi seconds extend the allowance up to the
    // step. With 20 left, a step of 60 and 30 byo-yomi seconds the move gets min(60, 50) = 50;
    // with 100 left it gets 60.
    c.tm_remstep = c.tm_remall < step ? std::min(step, c.tm_remall + c.tm_scnd) : step;
}

TKQCntGmClock::Tick TKQCntGmClock::tick(bool isFirst, bool ownSide, bool sounds, bool spoken)
{
    Tick t;
    TKQZerinGmTmMng& c = clock(isFirst);
    auto say = [&](qint32 value) {
        if (sounds && spoken)
            if (auto s = TKQPlayClocks::spokenSound(value))
                t.sounds << *s;
    };
    // The countdown is given for the own side only, from 10 down; the last tick's -1 shows as 0.
    auto own = [&](qint32 value) {
        if (ownSide && value < 11)
            t.countdown = std::max(0, value);
    };
    // Zero still counts, so an allowance of 50 takes 51 ticks to reach -1, and the tick after that
    // stops the clock. tm_remall may turn negative on the way.
    if (c.tm_remstep >= 0) {
        --c.tm_remstep;
        --c.tm_remall;
        say(c.tm_remstep);
        own(c.tm_remstep);
        return t;
    }
    // Only reset sets the flag to true, so a move that ran past its main time within the step
    // allowance doesn't get a second byo-yomi here but falls through to the stop.
    if (c.tm_remall < 0 && inSec(isFirst)) {
        bool& due = isFirst ? m_sctSoundFirst : m_sctSoundSecond;
        if (due) {
            // Used up even with sounds off; reset doesn't renew it.
            due = false;
            if (sounds)
                t.sounds << KQRoomClockSound::BgSct;
        }
        if (c.tm_remscnd < 0) {
            t.stopped = true;
            // The other side's clock merely stops; a time-out is reported for the own side alone.
            t.timeOut = ownSide;
            return t;
        }
        --c.tm_remscnd;
        say(c.tm_remscnd);
        own(c.tm_remscnd);
        return t;
    }
    t.stopped = true;
    if (ownSide) {
        t.timeOut = true;
        t.enabled = false;
    }
    return t;
}

TKQCntGmClock::Display TKQCntGmClock::display(bool isFirst, bool enabled) const
{
    const TKQZerinGmTmMng& c = clock(isFirst);
    Display d;
    // With 20 left and an allowance of 50, after 21 ticks tm_remall is -1 and tm_remstep 29, so
    // this shows 0 and 29.
    if (c.tm_remall < 0) {
        d.small = true;
        d.main = 0;
        d.step = c.tm_remstep >= 0 ? c.tm_remstep : std::max(0, c.tm_remscnd);
        d.enabled = false;
        return d;
    }
    d.main = c.tm_remall;
    d.step = c.tm_remstep;
    d.enabled = enabled;
    return d;
}

// ---- buttons ------------------------------------------------------------------------

// ---- texts --------------------------------------------------------------------------

QString KQCntGmRules::resultText(const TKQGOLangDic& lang, qint32 winner, const QString& recordText)
{
    switch (winner) {
    case 1:
    case 2:
        return recordText;
    case 3:
        return lang.MSG_GAMESTANDOFF;
    case 4:
        return lang.MSG_GAMINGNOTVLD;
    default:
        return QString();
    }
}

QString KQCntGmRules::drawOfferLine(const TKQGOLangDic& lang, qint32 made)
{
    // Tested first so that the number left, filled in below, is at least 1.
    if (made >= MaxDrawOffers)
        return lang.MSG_GMRMSTDOFFOVF;
    return QString(lang.MSG_GMRMSTDOFF)
        .replace(QLatin1String("%1%"), QString::number(MaxDrawOffers))
        .replace(QLatin1String("%2%"), QString::number(MaxDrawOffers - made));
}

QStringList KQCntGmRules::ruleTexts(const TKQGOLangDic& lang, const TKQPlayClocks::Times& rule)
{
    const QLatin1String s1("%S1%");
    const QString main = rule.base < 60 ? QString(lang.GAME_LMTMCAPS).replace(s1, QString::number(rule.base))
                                        : QString(lang.GAME_LMTMCAP).replace(s1, QString::number(rule.base / 60));
    // Exactly 60 still reads as seconds here, while a main time of 60 already reads as 1 minute.
    const QString step = rule.step <= 60 ? QString(lang.GAME_LMSTPTMCAP).replace(s1, QString::number(rule.step))
                                         : QString(lang.GAME_LMSTPTMCAPM).replace(s1, QString::number(rule.step / 60));
    const QString sec = rule.sec <= 0 ? QString() : QString(lang.GAME_LMSCSCAP).replace(s1, QString::number(rule.sec));
    return {main, step, sec};
}

QStringList KQCntGmRules::ruleLines(const TKQGOLangDic& lang, const TKQPlayClocks::Times& rule, qint32 regtCount,
                                    bool addedGame)
{
    const QStringList t = ruleTexts(lang, rule);
    // Each time reads whole where the memo wraps the line: the breaks come after a ";",
    // never inside a time or before its ";".
    const auto whole = [](QString s) { return s.replace(QLatin1Char(' '), QChar(0x00A0)); };
    const QString sep = QString(QChar(0x00A0)) + QStringLiteral("; ");
    QString first = QStringLiteral("  ") + whole(t[0]) + sep + whole(t[1]);
    // ruleTexts leaves this entry empty when there are no byo-yomi seconds, and the separator goes
    // with it.
    if (t[2].size() > 1)
        first += sep + whole(t[2]);
    const QString second = regtCount > 0 ? QStringLiteral("  ") + lang.GAME_PMTREGRET + QStringLiteral(" :") +
                                               QString::number(regtCount) + lang.GAME_COUNTCAP
                                         : QStringLiteral("  ") + lang.GAME_NOTPMTREGRET;
    QStringList lines{first, second};
    if (addedGame)
        lines << lang.ZRGMMSG_GMISADGM;
    return lines;
}

QString KQCntGmRules::playerName(const QString& nick, const QString& level)
{
    if (level.isEmpty())
        return nick;
    // The only break added is before the bracket, so a level such as "3 x" stays on one line.
    const QChar nbsp(0x00A0);
    return nick + QStringLiteral(" (") + nbsp + QString(level).replace(QLatin1Char(' '), nbsp) + nbsp +
           QLatin1Char(')');
}

QString KQCntGmRules::title(const TKQGOLangDic& lang, const QString& roomTitle, const QString& firstCap,
                            const QString& secondCap, const TitleInputs& in)
{
    const QString room = QString(roomTitle).replace(QLatin1String("%1%"), QString::number(in.roomId));
    // Missing ids win over any status.
    if (in.gameId.isEmpty() || in.contestId.isEmpty())
        return room + QLatin1Char(' ') + in.user1 + QStringLiteral(" VS ") + in.user2 + QStringLiteral("  ") +
               lang.ZRGM_GMBEDEL;
    switch (in.status) {
    case NotBegun:
        return in.contestLine + QLatin1Char(' ') + in.user1 + QStringLiteral(" VS ") + in.user2 + QStringLiteral("  ") +
               lang.ZRGM_GMNOTBEGIN;
    case Playing:
    case Over: {
        // From here the second mover is named first, whereas the earlier titles keep the order
        // user 1, user 2.
        QString t = in.contestLine + QLatin1Char(' ') + in.second + QStringLiteral("【") + secondCap +
                    QStringLiteral("】") + QStringLiteral(" VS  ") + in.first + QStringLiteral("【") + firstCap +
                    QStringLiteral("】   ");
        if (in.status == Over)
            t += in.result;
        return t;
    }
    default:
        return room;
    }
}
