// The texts of a Go play room's game: quarter points, komi and rule lines, the start
// and result texts, the result animations and the record's komi.
#include "go/CKQGoSGFInfo.h"
#include "goroom/play/CKQGoPlayRoomTexts.h"

#include "go/CKQGoTestLang.h"

#include <gtest/gtest.h>

using namespace KQGoPlayTexts;

namespace {
// Every text is its key; APP_LV as given.
QMap<QString, QString> keyTexts(const QString& applv)
{
    // APP_LV goes in after the loop because insert replaces an earlier value, so the given level
    // wins even if the dictionary lists that key itself. The section of each key is dropped.
    QMap<QString, QString> m;
    for (const auto& [section, key] : TKQGOLangDic::all_Keys())
        m.insert(key, key);
    m.insert(QStringLiteral("APP_LV"), applv);
    return m;
}

TKQGOGameRuleInfo rule(qint32 gamerule, qint32 yield, qint32 bonus)
{
    // Fields not set here keep their defaults; RuleLines relies on that when it expects the times
    // to read 0.
    TKQGOGameRuleInfo r;
    r.game_rule = gamerule;
    r.yield_count = yield;
    r.white_yield = bonus;
    return r;
}
} // namespace

TEST(PlayTexts, QuarterPoints)
{
    // get_ChnScoreStr takes no dictionary, so it finds its texts through the services this object
    // provides. It must stay alive through the loop although nothing names it again.
    TKQGoTestServices svc(keyTexts("1"));
    const struct
    {
        double x;
        QString text;
    } cases[] = {
        {3.75, "3MSG_CHNRESPREOVER3/4MSG_GAMEOVERCHN"},
        {0.5, "MSG_CHNRESHALFMSG_GAMEOVERCHN"},
        {7.25, "7MSG_CHNRESPREOVER1/4MSG_GAMEOVERCHN"},
        {2.5, "2MSG_GAMEOVERCHNMSG_CHNRESHALF"},
        {6.0, "6MSG_GAMEOVERCHN"},
        {0.25, "1/4MSG_GAMEOVERCHN"},
        {0, ""},
        {-2, ""},
    };
    // The cases cover the shapes of the text. For 3.75 the whole number comes first and then the
    // quarters; for 2.5 the half follows the unit; 0.5 and 0.25 drop the whole number. Zero and
    // negative scores give an empty text.
    for (const auto& k : cases)
        EXPECT_EQ(get_ChnScoreStr(k.x), k.text) << k.x;
}

TEST(PlayTexts, KomiLineByRuleHandicapBonusAndLanguage)
{
    // An even game gives 3.75 under the Chinese rule and 6.5 under the Japanese. A handicap of 4
    // without a bonus means no komi. A bonus goes before a handicap, as the last case shows, and
    // the Chinese rule halves it: 7 points become 3.5. Level "0" prints a decimal, levels "1" and
    // "2" the worded fraction.
    const struct
    {
        QString applv;
        qint32 gamerule, yield, bonus;
        QString text;
    } cases[] = {
        {"0", 1, 0, 0, "FMT_BKDB 3.75MSG_GAMEOVERCHN"},
        {"1", 1, 0, 0, "FMT_BKDB 3MSG_CHNRESPREOVER3/4MSG_GAMEOVERCHN"},
        {"0", 2, 0, 0, "FMT_BKDB 6.5MSG_GAMEOVERJPN"},
        {"0", 1, 4, 0, "FMT_NODBT"},
        {"0", 2, 4, 0, "FMT_NODBTJPN"},
        {"0", 1, 0, 7, "FMT_WTDB 3.5MSG_GAMEOVERCHN"},
        {"2", 1, 0, 7, "FMT_WTDB 3MSG_GAMEOVERCHNMSG_CHNRESHALF"},
        {"0", 2, 2, 7, "FMT_WTDB 7MSG_GAMEOVERJPN"},
    };
    for (const auto& k : cases) {
        // Built anew in each pass because the language level differs by case; it is gone again
        // before the next one is made.
        TKQGoTestServices svc(keyTexts(k.applv));
        EXPECT_EQ(get_KomiInfoStr(svc.LANG_DIC(), rule(k.gamerule, k.yield, k.bonus)), k.text)
            << k.applv.toStdString() << " " << k.gamerule << " " << k.yield << " " << k.bonus;
    }
}

TEST(PlayTexts, RuleLines)
{
    TKQGoTestServices svc(keyTexts("0"));
    // No undo and no repetition check are allowed here, which adds a line for each, and the
    // handicap of 4 adds FMT_YD4: seven lines in all.
    TKQGOGameRuleInfo r = rule(1, 4, 0);
    r.game_type = 1;
    r.time_base = 20;
    r.time_sec = 30;
    r.time_count = 3;
    EXPECT_EQ(
        get_GameRuleInfoStrs(svc.LANG_DIC(), r),
        (QStringList{"GAME_TPCONT", "CAP_RULE_CHN", "GAME_TIMEBASE : 20GAME_TIMEMINS; 30GAME_TIMESECS 3GAME_COUNTCAP",
                     "GAME_NOTPMTREGRET", "GAME_NOTPMTORBIT", "FMT_YD4", "FMT_NODBT"}));
    // Assigning a fresh rule also resets the times, hence the zeros below. With one undo, the
    // repetition check on and no handicap, three of the seven lines fall away.
    r = rule(2, 0, 0);
    r.game_type = 2;
    r.regt_count = 1;
    r.orbit_judge = true;
    EXPECT_EQ(
        get_GameRuleInfoStrs(svc.LANG_DIC(), r),
        (QStringList{"GAME_TPFDSP", "CAP_RULE_JPN", "GAME_TIMEBASE : 0GAME_TIMEMINS; 0GAME_TIMESECS 0GAME_COUNTCAP",
                     "FMT_BKDB 6.5MSG_GAMEOVERJPN"}));
    // Ten handicap stones have no text of their own and give an empty one.
    EXPECT_EQ(get_YieldInfoStr(svc.LANG_DIC(), 10), "");
}

TEST(PlayTexts, StartText)
{
    TKQGoTestServices svc(keyTexts("0"));
    const TKQGOLangDic& l = svc.LANG_DIC();
    // The bool says whether the local player is black, the number is the handicap. Without a
    // handicap black moves first, with one white does, so GAME_READYGO goes to black at 0 and to
    // white at 3.
    EXPECT_EQ(get_StartText(l, true, 0), "GAME_BLACK, GAME_READYGO");
    EXPECT_EQ(get_StartText(l, true, 3), "GAME_BLACK, GAME_READYOTHERGO");
    EXPECT_EQ(get_StartText(l, false, 0), "GAME_WHITE, GAME_READYOTHERGO");
    EXPECT_EQ(get_StartText(l, false, 3), "GAME_WHITE, GAME_READYGO");
}

TEST(PlayTexts, ResultTextsAndAnimations)
{
    TKQGoTestServices svc(keyTexts("0"));
    // The outcome is the local player's: 1 won, 2 lost, -1 neither. The text speaks of black, so a
    // win as white reads as black's loss. The animation depends on both: 1 and 2 for a win as
    // black or white, 4 and 5 for a loss as black or white, 7 for a draw, 0 for none.
    const struct
    {
        qint32 dsc, outcome;
        bool black;
        QString margin;
        qint32 gamerule;
        QString text;
        qint32 flash;
    } cases[] = {
        {3, -1, true, "", 1, "MSG_GAMESTANDOFF", 7},
        {9, -1, false, "", 1, "MSG_NTMNGSTANDOFF", 7},
        {8, -1, true, "", 1, "MSG_GAMINGNOTVLD", 0},
        {4, 1, true, "", 1, "MSG_OTHERSURREND MSG_BLACKMIDWIN", 1},
        {4, 2, true, "", 1, "MSG_BLACKMIDLOSS", 4},
        {4, 1, false, "", 1, "MSG_OTHERSURREND MSG_BLACKMIDLOSS", 2},
        {4, 2, false, "", 1, "MSG_BLACKMIDWIN", 5},
        {5, 1, true, "", 1, "MSG_BLACKTIMERWIN", 1},
        {5, 2, false, "", 1, "MSG_BLACKTIMERWIN", 5},
        {7, 1, false, "", 1, "MSG_NTMNGBLACKMIDLOSS", 2},
        {6, 1, true, "3.75", 1, "MSG_BLACKWIN : 3.75MSG_GAMEOVERCHN", 1},
        {6, 1, false, "6.5", 2, "MSG_BLACKLOSS : 6.5MSG_GAMEOVERJPN", 2},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(get_GameOverString(svc.LANG_DIC(), k.dsc, k.outcome, k.black, k.margin, k.gamerule), k.text)
            << k.dsc << " " << k.outcome << " " << k.black;
        EXPECT_EQ(get_GameOverFlashId(k.dsc, k.outcome, k.black), k.flash) << k.dsc << " " << k.outcome;
    }
    // Level "1" turns the margin into the worded fraction: 2.25 reads as 2 and 1/4.
    TKQGoTestServices chn(keyTexts("1"));
    EXPECT_EQ(get_GameOverString(chn.LANG_DIC(), 6, 2, true, "2.25", 1),
              "MSG_BLACKLOSS : 2MSG_CHNRESPREOVER1/4MSG_GAMEOVERCHN");
    // A margin that is not a number leaves its place blank but keeps the result in front of it.
    EXPECT_EQ(get_GameOverString(chn.LANG_DIC(), 6, 2, true, "junk", 1), "MSG_BLACKLOSS : ");
}

// The record keeps a finished game's result as its code, the way the record's readers
// take it back (the local player's outcome turned into the winning colour), never the
// text the room shows.
TEST(PlayTexts, ResultCodesOfTheRecord)
{
    // The sign is black's: the local player winning by 6.5 as white becomes "BC-6.5". Games
    // without a winner get a code with no sign, and a counted game whose margin cannot be read
    // becomes "NOUSE" rather than a win by zero.
    const struct
    {
        qint32 dsc, outcome;
        bool black;
        QString margin;
        const char* code;
    } cases[] = {
        {6, 1, true, "0.5", "BC+0.5"}, {6, 2, true, "3.25", "BC-3.25"}, {6, 1, false, "6.5", "BC-6.5"},
        {4, 1, true, "", "BM+"},       {4, 2, true, "", "BM-"},         {4, 1, false, "", "BM-"},
        {5, 2, false, "", "BT+"},      {7, 1, false, "", "BJ-"},        {3, -1, true, "", "ST"},
        {9, -1, false, "", "SJT"},     {8, -1, true, "", "NOUSE"},      {6, 1, true, "junk", "NOUSE"},
    };
    for (const auto& k : cases) {
        const QString code = get_GameOverCode(k.dsc, k.outcome, k.black, k.margin);
        EXPECT_EQ(code, QLatin1String(k.code)) << k.dsc << " " << k.outcome << " " << k.black;
        // The counted results are read back as well, and the test on 'B' leaves out the "NOUSE"
        // case. Black won when the local player's win and black seat agree: outcome 1 as white
        // gives true == false, so 2 is expected.
        if (k.dsc == 6 && k.code[0] == 'B') {
            EXPECT_EQ(TKQGoSGFInfo::get_GMBKResultInteger(code), (k.outcome == 1) == k.black ? 1 : 2) << k.code;
        }
    }
}

TEST(PlayTexts, RecordKomi)
{
    // The record does not follow the shown line in every case: a bonus of 7 is stored as "-7",
    // negative because it favours black, and is not halved under the Chinese rule. A handicap game
    // stores "0".
    EXPECT_EQ(get_RecordKomi(rule(1, 0, 0)), "3.75");
    EXPECT_EQ(get_RecordKomi(rule(2, 0, 0)), "6.5");
    EXPECT_EQ(get_RecordKomi(rule(1, 0, 7)), "-7");
    EXPECT_EQ(get_RecordKomi(rule(2, 3, 0)), "0");
}

// The territory estimate counts the game's komi (in points) as the count does: 7.5 under
// the Chinese rule, 6.5 under the Japanese, the bonus White gives Black, the half stone a
// handicap stone gives back under the Chinese rule.
TEST(PlayTexts, EstimateCountsTheKomi)
{
    // The lead is in points under both rules, so a Chinese komi of 3.75 stones counts as 7.5: 50 -
    // 45 - 7.5 = -2.5, and white leads by 2.5. Half a stone is one point, so 4 handicap stones
    // take 4 points off black's lead: 50 - 45 - 4 = 1. The Japanese rule takes nothing off, which
    // leaves 5.
    TKQGoTestServices svc(keyTexts("3"));
    const struct
    {
        const char* what;
        TKQGOGameRuleInfo rule;
        int black, white;
        const char* lead;
    } cases[] = {
        {"Chinese even: 50 - 45 - 7.5", rule(1, 0, 0), 50, 45, "MSG_WHITEPRE 2.5MSG_GAMEOVERJPN"},
        {"Japanese even: 50 - 40 - 6.5", rule(2, 0, 0), 50, 40, "MSG_BLACKPRE 3.5MSG_GAMEOVERJPN"},
        {"White gives Black 7", rule(2, 0, 7), 40, 45, "MSG_BLACKPRE 2MSG_GAMEOVERJPN"},
        {"Chinese, 4 handicap stones", rule(1, 4, 0), 50, 45, "MSG_BLACKPRE 1MSG_GAMEOVERJPN"},
        {"Japanese, 4 handicap stones", rule(2, 4, 0), 50, 45, "MSG_BLACKPRE 5MSG_GAMEOVERJPN"},
    };
    for (const auto& c : cases) {
        const QStringList l = get_EstimateLines(svc.LANG_DIC(), c.rule, 12, c.black, c.white);
        // The size is asserted, not just expected, because the lines below index up to l[3].
        ASSERT_EQ(l.size(), 4) << c.what;
        EXPECT_EQ(l[0], "CAP_SGFCOUNT : 12");
        EXPECT_EQ(l[2], get_KomiInfoStr(svc.LANG_DIC(), c.rule)) << c.what;
        EXPECT_EQ(l[3].toStdString(), c.lead) << c.what;
    }
}
