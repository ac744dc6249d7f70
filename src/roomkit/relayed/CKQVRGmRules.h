#pragma once
// The rules of the relayed-game consoles of the three games without their widgets: both
// players' clocks and how a tick runs them down, what the clock boxes show, the checks of
// the game information, of the game-over text and of the corrected clocks (the buttons of
// a state: TKQPlayState).
#include <QColor>
#include <QString>
#include <optional>

class TKQGOLangDic;

// The time rule of the relayed game: main time in seconds, seconds of one byo-yomi
// period, number of periods.
struct TKQVRGmRule
{
    qint32 tm = 0;
    qint32 sec = 0;
    qint32 sct = 0;
    qint32 stp = 0; // the chess games' per-move limit, sent with the information only
};

// One player's clock: main time left (below 0 once spent), seconds left in the current
// period, periods left.
struct TKQVRGmClock
{
    qint32 tm = 0;
    qint32 sec = 0;
    qint32 sct = 0;

    // A fresh clock of the rule.
    static TKQVRGmClock fromRule(const TKQVRGmRule& r) { return {r.tm, r.sec, r.sct}; }
    // A clock restored from the server's main time and periods: the period seconds are
    // not sent, so a clock already in byo-yomi stands at the start of a period.
    static TKQVRGmClock restored(const TKQVRGmRule& r, qint32 tm, qint32 sct) { return {tm, r.sec, sct}; }
    bool operator==(const TKQVRGmClock&) const = default;
};

// The texts of a side's two boxes (main time, periods); a null text leaves a box as it is.
struct TKQVRGmClockShow
{
    QString mainBox;
    QString periodBox;
};

namespace KQVRGm {

// One second of the side to move.
TKQVRGmClockShow tick(TKQVRGmClock& c, const TKQVRGmRule& r);
// Both boxes of a side as its clock stands (after start, entry, correction, a move and a
// take-back): the main time, or in byo-yomi the seconds left of the period, so the box
// goes on from there at the side's next tick.
TKQVRGmClockShow show(const TKQVRGmClock& c);

// The outlines of a side's boxes: (main-time box, period box).
struct Outline
{
    QColor mainBox;
    QColor periodBox;
};
Outline outline(bool isBlack, bool toMove);

// What the operator typed as the game's information.
struct InfoInput
{
    QString gmname;
    QString bkname, bkfcid, bklevel;
    QString wtname, wtfcid, wtlevel;
    QString lmtm, lmsec, lmsct; // main time in minutes, period seconds, periods
    // The chess games' per-move limit, checked after the main time; none for Go.
    std::optional<QString> lmstp = std::nullopt;
};
// The rule read from the input (main time in seconds), or the message that refuses it:
// the time fields in their order (each a whole number), then the game name and both
// players' names and levels (face ids may be empty).
struct InfoCheck
{
    std::optional<TKQVRGmRule> rule;
    QString message;
};
InfoCheck checkInfo(const InfoInput& in, const TKQGOLangDic& lang);

// The memo's lines joined by CR LF, or empty when every line is blank.
QString memoText(const QString& plain);

// The refusal of a game-over request, empty when it may be sent.
QString checkOver(const QString& overtext, bool resultChecked, const TKQGOLangDic& lang);
constexpr int OverTextMax = 100;

// The corrected clocks of the time dialog (main time "hh:mm:ss", periods 0 or more).
struct EditedTimes
{
    qint32 fstTime, fstSct, sctTime, sctSct;
};
std::optional<EditedTimes> checkTimes(const QString& fsttm, const QString& fstsct, const QString& sndtm,
                                      const QString& sndsct);

} // namespace KQVRGm
