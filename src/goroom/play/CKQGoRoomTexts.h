#pragma once
// What the Go play room's counting, watching and re-game parts share: the two seats of
// the room, the room's rule texts they borrow, and the decimal texts of margins.
#include <QString>

class TKQGOLangDic;
class TKQGOGameRuleInfo;

// The room's two players as the local client sees them.
struct TKQGoRoomSeats
{
    QString ownerId, ownerNick;
    QString challengerId, challengerNick; // empty while the room has no opponent
    bool localIsOwner = false;

    QString localId() const { return localIsOwner ? ownerId : challengerId; }
    QString opponentNick() const { return localIsOwner ? challengerNick : ownerNick; }
    QString localNick() const { return localIsOwner ? ownerNick : challengerNick; }
};

// The rule and score texts of the room.
class IKQGoRuleTexts
{
public:
    virtual ~IKQGoRuleTexts() = default;
    virtual const TKQGOLangDic& LANG_DIC() const = 0;
    // The program runs at a Chinese language level.
    virtual bool is_ChineseApp() const = 0;
    // The quarter-point score text of the Chinese rule.
    virtual QString get_ChnScoreStr(double score) const = 0;
    // The handicap text of yield_count stones.
    virtual QString get_YieldInfoStr(int yield) const = 0;
};

namespace KQGoScore {
// The shortest decimal text of a margin with "." whatever the locale: 5.75, 6, 0.5.
QString text(double v);
// A margin read from the wire, in either decimal form ("5.75" or "5,75"); false when
// the text is not a number.
bool read(const QString& text, double& v);
} // namespace KQGoScore

// White's bonus of a rule: half of white_yield under the Chinese rule, whole otherwise.
double KQGoWhiteBonus(const TKQGOGameRuleInfo& rule);
// The rule line of a game with its bonus: the rule alone for an even game, the no-bonus
// line of a handicap game, else "FMT_WTDB" with white's bonus (half of white_yield under
// the Chinese rule, in quarter points at a Chinese level).
QString KQGoRuleCaption(const TKQGOGameRuleInfo& rule, const IKQGoRuleTexts& texts);
// White's bonus with its unit: stones under the Chinese rule (in quarter points at a
// Chinese level), points otherwise ("3.5 stones", "7 points").
QString KQGoBonusText(const TKQGOGameRuleInfo& rule, const IKQGoRuleTexts& texts);
// The text of a question box that has no caption line of its own: the caption on the
// first line, the question under it (the question alone when the two are the same).
QString KQGoQuestionText(const QString& caption, const QString& text);
// A counted result put to a player: the result, and under it the question whether he
// agrees with it.
QString KQGoResultQuestion(const TKQGOLangDic& lang, const QString& result);
