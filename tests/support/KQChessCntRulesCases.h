#pragma once
// The cases both chess games' contest rules pass alike (roomkit/contest/CKQChessCntRules.h),
// as a typed suite each game's rules tests instantiate over its game G: Rules, Record,
// FirstWinCode and SecondWinCode (result codes of a first and a second mover's win),
// FirstWin and FirstLoss (the animations the first mover's win shows to watchers and him,
// and his loss to him), memoLines() (move results with their text keys, ordinary results
// with none), CaptionKey and FirstCapKey (the room caption's and first colour's keys).
#include "platform/CKQIniFile.h"
#include "support/KQTestLang.h"

#include <gtest/gtest.h>

// A dictionary whose texts are their keys.
inline const TKQGOLangDic& kqKeyLang()
{
    static const TKQGOLangDic d(
        TKQIniFile::fromText(kqTestLangIni([](const QString& key) -> std::optional<QString> { return key; })));
    return d;
}

template <class G>
class KQChessCntRulesCase : public testing::Test
{};

TYPED_TEST_SUITE_P(KQChessCntRulesCase);

TYPED_TEST_P(KQChessCntRulesCase, ResultTexts)
{
    using R = typename TypeParam::Rules;
    using Record = typename TypeParam::Record;
    const TKQGOLangDic& lang = kqKeyLang();
    EXPECT_EQ(R::resultText(lang, -1, TypeParam::FirstWinCode), "");
    EXPECT_EQ(R::resultText(lang, 3, ""), "MSG_GAMESTANDOFF");
    EXPECT_EQ(R::resultText(lang, 4, ""), "MSG_GAMINGNOTVLD");
    EXPECT_EQ(R::resultText(lang, 9, TypeParam::FirstWinCode), "");
    EXPECT_EQ(R::resultText(lang, 1, TypeParam::FirstWinCode), Record::get_GameOverString(TypeParam::FirstWinCode));
    EXPECT_EQ(R::resultText(lang, 2, TypeParam::SecondWinCode), Record::get_GameOverString(TypeParam::SecondWinCode));
}

TYPED_TEST_P(KQChessCntRulesCase, Animations)
{
    using R = typename TypeParam::Rules;
    constexpr qint32 firstWin = TypeParam::FirstWin, firstLoss = TypeParam::FirstLoss;
    struct Case
    {
        qint32 winner;
        bool user1IsFirst;
        qint32 watcher, first, second;
    };
    const Case cases[] = {
        {1, true, firstWin, firstWin, 4},  // the first mover won: the loser sees his loss
        {2, false, firstWin, firstWin, 4}, // the first mover won (user 2 moves first)
        {2, true, 1, firstLoss, 1},        // the second mover won
        {1, false, 1, firstLoss, 1},       // the second mover won (user 1 moves second)
        {3, true, 7, 7, 7},                // a draw
        {4, true, -1, -1, -1},             // not valid
        {-1, true, -1, -1, -1},            // no winner
        {-1, false, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "winner " << c.winner << ", user 1 first " << c.user1IsFirst);
        EXPECT_EQ(R::overFlashId(c.winner, c.user1IsFirst, 0), c.watcher);
        EXPECT_EQ(R::overFlashId(c.winner, c.user1IsFirst, 1), c.first);
        EXPECT_EQ(R::overFlashId(c.winner, c.user1IsFirst, 2), c.second);
    }
}

TYPED_TEST_P(KQChessCntRulesCase, MemoLines)
{
    using R = typename TypeParam::Rules;
    for (const auto& [result, key] : TypeParam::memoLines())
        EXPECT_EQ(R::moveResultLine(kqKeyLang(), result), key) << result;
}

TYPED_TEST_P(KQChessCntRulesCase, Title)
{
    using R = typename TypeParam::Rules;
    const TKQGOLangDic& lang = kqKeyLang();
    const QString first = TypeParam::FirstCapKey;
    typename R::TitleInputs in;
    in.roomId = 7;
    in.user1 = "Ann";
    in.user2 = "Bob";
    in.first = "Bob";
    in.second = "Ann";
    EXPECT_EQ(R::title(lang, in), QString(TypeParam::CaptionKey) + " Ann VS Bob  ZRGM_GMBEDEL");
    in.contestId = "c1";
    in.gameId = "3~1~c1~1";
    in.contestLine = "Cup";
    EXPECT_EQ(R::title(lang, in), "Cup Ann VS Bob  ZRGM_GMNOTBEGIN");
    in.status = KQCntGmRules::Playing;
    EXPECT_EQ(R::title(lang, in), "Cup Ann【CAP_BLACK】 VS  Bob【" + first + "】   ");
    in.status = KQCntGmRules::Over;
    in.result = "First wins";
    EXPECT_EQ(R::title(lang, in), "Cup Ann【CAP_BLACK】 VS  Bob【" + first + "】   First wins");
}

REGISTER_TYPED_TEST_SUITE_P(KQChessCntRulesCase, ResultTexts, Animations, MemoLines, Title);
