// The broadcast rooms' shared rules: the commentator's controls by board mode, the
// publish button, relayed marks, where a live message goes, the audience's entry mode
// and controls, the bet limit, and the audience's line of the commentator.
#include "roomkit/broadcast/CKQBocRules.h"

#include <QList>
#include <gtest/gtest.h>

using namespace KQBocRules;

TEST(BocRules, CommentatorControlsByMode)
{
    struct Row
    {
        int mode;
        CommentatorCtrls c;
    };
    const QList<Row> rows = {
        {KQBocMode::None, {}},
        {KQBocMode::Live, {true, true, true, false, false, true, false}},
        {KQBocMode::Replay, {true, true, true, false, false, true, false}},
        {KQBocMode::Study, {true, false, false, true, true, true, true}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        EXPECT_EQ(commentatorCtrls(r.mode), r.c);
    }
}

TEST(BocRules, PublishMarksRoutesAndEntry)
{
    // Publishing does nothing while no game drives the board.
    EXPECT_FALSE(publishes(KQBocMode::None));
    for (int m : {KQBocMode::Live, KQBocMode::Replay, KQBocMode::Study})
        EXPECT_TRUE(publishes(m));
    // An empty mark passes nothing; a longer one its first character.
    EXPECT_EQ(markLetter(QString()), std::nullopt);
    EXPECT_EQ(markLetter(QStringLiteral("C")), QChar(u'C'));
    EXPECT_EQ(markLetter(QStringLiteral("DE")), QChar(u'D'));
    // Live messages: the commentator's room first.
    EXPECT_EQ(liveRoute(true, true), LiveRoute::Commentator);
    EXPECT_EQ(liveRoute(true, false), LiveRoute::Commentator);
    EXPECT_EQ(liveRoute(false, true), LiveRoute::Audience);
    EXPECT_EQ(liveRoute(false, false), LiveRoute::Drop);
    // Without the right to repeat the commentator a study is shown as following.
    EXPECT_EQ(audienceEntryMode(KQBocMode::Study, false), KQBocMode::Live);
    EXPECT_EQ(audienceEntryMode(KQBocMode::Study, true), KQBocMode::Study);
    EXPECT_EQ(audienceEntryMode(KQBocMode::Replay, false), KQBocMode::Replay);
    // The audience's controls.
    EXPECT_EQ(audienceCtrls(KQBocMode::None), AudienceCtrls{});
    EXPECT_EQ(audienceCtrls(KQBocMode::Live), (AudienceCtrls{false, true, true}));
    EXPECT_EQ(audienceCtrls(KQBocMode::SelfBrowse), (AudienceCtrls{true, true, true}));
    // Bets up to the fiftieth move.
    EXPECT_TRUE(betOpenAt(50));
    EXPECT_FALSE(betOpenAt(51));
}

TEST(BocRules, BetPanelByStatus)
{
    struct Row
    {
        int status;
        bool canBet;
        BetCtrls c;
    };
    const QList<Row> rows = {
        {1, true, {}},
        {2, true, {true, true, true, false}},
        {2, false, {true, false, true, false}},
        {3, true, {true, false, true, false}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.status);
        EXPECT_EQ(betCtrls(r.status, r.canBet), r.c);
    }
}

TEST(BocRules, CommentatorLineBracketsOnlyALevel)
{
    struct Case
    {
        const char* level;
        const char* line;
    };
    for (const Case& c : {Case{"3 dan", "Commentator :  carol ( 3 dan )"}, Case{"", "Commentator :  carol"},
                          Case{" ", "Commentator :  carol"}})
        EXPECT_EQ(commentatorLine(QStringLiteral("Commentator"), QStringLiteral("carol"), QString::fromUtf8(c.level)),
                  QString::fromUtf8(c.line))
            << c.level;
}
