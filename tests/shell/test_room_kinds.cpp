// The main window's row for each kind of room.
#include "shell/rules/CKQRoomKinds.h"

#include <QSet>
#include <gtest/gtest.h>

// Voice and game play are checked for each kind by name, so a changed row shows up here. No kind
// in the table has both.
TEST(RoomKinds, VoiceAndGoPlay)
{
    using K = KQRoomKind;
    struct Case
    {
        K kind;
        bool voice, gamePlay;
    };
    const Case cases[] = {
        {K::None, false, false},         {K::TeacherLesson, true, false},
        {K::Play, false, true},          {K::LookOn, false, true},
        {K::PupilLesson, true, false},   {K::Commentator, false, false},
        {K::Audience, false, false},     {K::Relayed, false, false},
        {K::RecordReview, false, false}, {K::Contest, false, false},
        {K::Video, true, false},         {K::RecordMaker, false, false},
        {K::CChsVideo, true, false},     {K::IChsVideo, true, false},
        {K::Lottery, false, false},      {K::Reward, false, false},
        {K::NetBoc, false, false},       {KQRoomKind(55), false, false}, // a kind the window does not know
    };
    for (const Case& c : cases) {
        const TKQRoomKindRow& r = KQRoomKindRow(c.kind);
        EXPECT_EQ(r.voice, c.voice) << int(c.kind);
        EXPECT_EQ(r.gamePlay, c.gamePlay) << int(c.kind);
    }
}

TEST(RoomKinds, OneRowEachInOrder)
{
    QSet<qint32> seen;
    // Starts below zero so that a first row of kind 0 passes the strict comparison.
    qint32 last = -1;
    for (const TKQRoomKindRow& r : KQRoomKindRows()) {
        EXPECT_FALSE(seen.contains(qint32(r.kind))) << "kind " << qint32(r.kind) << " has two rows";
        seen.insert(qint32(r.kind));
        EXPECT_GT(qint32(r.kind), last) << "rows out of order at kind " << qint32(r.kind);
        last = qint32(r.kind);
        // Compares addresses, not contents: the lookup must return the very row of the table. A
        // row the lookup cannot find would come back as the None row and fail here.
        EXPECT_EQ(&KQRoomKindRow(r.kind), &r);
    }
    // An unknown kind gets the None row, so callers can use the returned reference without
    // checking it.
    EXPECT_EQ(KQRoomKindRow(KQRoomKind(55)).kind, KQRoomKind::None);
}
