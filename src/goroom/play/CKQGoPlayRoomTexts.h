#pragma once
// The texts of a Go play room's game: rule lines, handicap and komi texts, the
// quarter-point score of the Chinese rule, the start text, the result text and its
// animation, and the komi written into the record. Widget-free.
#include "core/CKQGOGameRuleInfo.h"
#include "goroom/play/CKQGoRoomTexts.h"

#include <QString>
#include <QStringList>

class TKQGOLangDic;

namespace KQGoPlayTexts {
// Result descriptors of a finished game.
constexpr qint32 DscDraw = 3, DscResign = 4, DscTime = 5, DscCount = 6, DscJudged = 7, DscVoid = 8, DscJudgedDraw = 9;

// A Chinese-language edition (APP_LV "1" or "2").
bool is_ChineseLevel(const TKQGOLangDic& lang);
// x stones in quarters and halves (the program's dictionary); empty for 0 or less.
QString get_ChnScoreStr(double x);
// FMT_YD0 ... FMT_YD9, empty for any other n.
QString get_YieldInfoStr(const TKQGOLangDic& lang, qint32 n);
// The komi line of a rule.
QString get_KomiInfoStr(const TKQGOLangDic& lang, const TKQGOGameRuleInfo& rule);
QString get_GameTimeString(const TKQGOLangDic& lang, qint32 min, qint32 sec, qint32 secct);
QStringList get_GameRuleInfoStrs(const TKQGOLangDic& lang, const TKQGOGameRuleInfo& rule);
// The text shown to the local player at the start.
QString get_StartText(const TKQGOLangDic& lang, bool localblack, qint32 yield);
// The display text of a result (outcome: the local player's, 1 won, 2 lost).
QString get_GameOverString(const TKQGOLangDic& lang, qint32 dsc, qint32 outcome, bool localblack, const QString& margin,
                           qint32 gamerule);
// The result code the record keeps for a result (the record's own codes: "BC+0.5" Black
// wins by 0.5, "BM-" White wins by resignation, "ST" a draw, "NOUSE" no result).
QString get_GameOverCode(qint32 dsc, qint32 outcome, bool localblack, const QString& margin);
// The animation of a result; 0 for none.
qint32 get_GameOverFlashId(qint32 dsc, qint32 outcome, bool localblack);
// The record's komi text.
QString get_RecordKomi(const TKQGOGameRuleInfo& rule);
// The komi of a rule in points, counted against Black: 7.5 (3.75 stones) under the
// Chinese rule and 6.5 under the Japanese in an even game; minus the bonus White gives
// Black; with a handicap of n >= 2 stones and no bonus, n points under the Chinese rule
// (Black gives back half a stone a stone) and none under the Japanese.
double get_KomiPoints(const TKQGOGameRuleInfo& rule);
// The lines of a territory estimate: moves, both scores, the rule's komi line and who
// leads once the komi is counted (in points).
QStringList get_EstimateLines(const TKQGOLangDic& lang, const TKQGOGameRuleInfo& rule, qint32 moves, qint32 black,
                              qint32 white);

// The rule texts of a room over a dictionary.
class TKQGoLangRuleTexts : public IKQGoRuleTexts
{
public:
    explicit TKQGoLangRuleTexts(const TKQGOLangDic& lang) : m_lang(lang) {}
    const TKQGOLangDic& LANG_DIC() const override { return m_lang; }
    bool is_ChineseApp() const override { return is_ChineseLevel(m_lang); }
    QString get_ChnScoreStr(double score) const override { return KQGoPlayTexts::get_ChnScoreStr(score); }
    QString get_YieldInfoStr(int yield) const override { return KQGoPlayTexts::get_YieldInfoStr(m_lang, yield); }

private:
    const TKQGOLangDic& m_lang;
};
} // namespace KQGoPlayTexts
