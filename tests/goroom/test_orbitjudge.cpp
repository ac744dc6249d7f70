// The judgement panel: its numbers and lead text, a judgement of the territory engine
// shown in it, placement in its room and the rooms it tells when it closes.
#include "goroom/common/CDialogOrbitJudgeShow.h"
#include "goroom/records/CKQGoLookOnStudyMng.h"
#include "support/KQStandInFrame.h"
#include "roomkit/test_goshow_support.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQShot.h"
#include "test_records_support.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

// Implements the judging interface whatever its kind, so a close that is not counted comes from
// the panel's choice by room kind and not from a missing interface.
struct JudgeRoom : TKQStandInFrame, TKQOrbitJudgeRoom
{
    explicit JudgeRoom(KQRoomKind type) : TKQStandInFrame(7), type(type) {}
    KQRoomKind get_RoomType() const override { return type; }
    void toclose_OrbitJudge() override { ++closes; }
    KQRoomKind type;
    int closes = 0;
};

struct JudgeFixture : ::testing::Test
{
    TKQStandInMainWindow host{recordsLangText()};
    const TKQGOLangDic& lang() const { return host.LANG_DIC(); }
    void SetUp() override { host.resources = goShowRes(); }
};

TEST_F(JudgeFixture, ScoresPrisonersAndLead)
{
    JudgeRoom room(KQRoomKind::Commentator);
    TDialogOrbitJudgeShow panel(&host, &room);
    struct Case
    {
        qint32 bk, wt, deadBlack, deadWhite;
        QString lead, bkPrisoners, wtPrisoners;
    };
    // The lead is the difference of the scores: 65 - 60 = 5 for black, 71 - 40 = 31 for white, and
    // a tie is written as white ahead by 0. Prisoners cross over: 1 dead black stone counts for
    // white and 3 dead white stones for black.
    const Case cases[] = {
        {65, 60, 0, 0, lang().MSG_BLACKPRE + " : 5  " + lang().MSG_GAMEOVERJPN, "0", "0"},
        {60, 60, 0, 0, lang().MSG_WHITEPRE + " : 0  " + lang().MSG_GAMEOVERJPN, "0", "0"},
        {40, 71, 1, 3, lang().MSG_WHITEPRE + " : 31  " + lang().MSG_GAMEOVERJPN, "3", "1"},
    };
    for (const Case& c : cases) {
        panel.set_OrbitInfo(c.bk, c.wt, 9, 9, c.deadBlack, c.deadWhite);
        EXPECT_EQ(panel.Label_BKSC->text(), QString::number(c.bk));
        EXPECT_EQ(panel.Label_WTSC->text(), QString::number(c.wt));
        EXPECT_EQ(panel.Shp_Res->text(), c.lead);
        EXPECT_EQ(panel.Label_BKDead->text(), c.bkPrisoners) << c.bk;
        EXPECT_EQ(panel.Label_WTDead->text(), c.wtPrisoners) << c.bk;
    }
}

TEST_F(JudgeFixture, ShowsTheEnginesJudgementOfABoard)
{
    JudgeRoom room(KQRoomKind::Audience);
    room.resize(900, 600);
    QWidget boardPanel(&room);
    // The board panel is a child of the room but lives on the stack. It is declared after the room
    // and so destroyed first, otherwise the room would try to delete it.
    boardPanel.setGeometry(0, 0, 560, 560);
    TKQGoLookOnStudyMng mng(&boardPanel, goShowRes(), 9);
    mng.Is_SoundPlay = false;
    // White walls off two columns on the left, black four on the right; black has taken
    // one white stone.
    mng.ini_StonesInfo(QStringLiteral("(;SZ[9]AW[ca][cb][cc][cd][ce][cf][cg][ch][ci]"
                                      "AB[ea][eb][ec][ed][ee][ef][eg][eh][ei][ge]"
                                      ";W[he];B[hd];W[tt];B[hf];W[tt];B[ie])"),
                       true);
    // The white stone at he falls when black has hd, hf, ie and the set-up stone ge around it.
    // W[tt] is a pass on a board of this size, which gives black the three moves in turn.
    ASSERT_EQ(mng.Logic_Board->dead_white, 1);
    const QList<int> r = mng.orbit_calc();
    // The indexes 2 to 5 are read below, so a shorter list has to stop the test here.
    ASSERT_EQ(r.size(), 6);
    ASSERT_GT(r[2], r[3]) << "the engine should give black the larger side";

    TDialogOrbitJudgeShow panel(&host, &room);
    panel.set_OrbitInfo(r[2], r[3], r[4], r[5], mng.Logic_Board->dead_black, mng.Logic_Board->dead_white);
    EXPECT_EQ(panel.Label_BKSC->text().toInt(), r[2]);
    EXPECT_EQ(panel.Label_WTSC->text().toInt(), r[3]);
    // The one captured white stone shows up as black's prisoner.
    EXPECT_EQ(panel.Label_BKDead->text(), QStringLiteral("1"));
    EXPECT_EQ(panel.Shp_Res->text(),
              lang().MSG_BLACKPRE + " : " + QString::number(r[2] - r[3]) + "  " + lang().MSG_GAMEOVERJPN);
    panel.place_InRoom();
    panel.show();
    // The panel keeps 2 pixels from the right edge of the 900 wide room and is centred in its
    // height of 600.
    EXPECT_EQ(panel.x(), 900 - panel.width() - 2);
    EXPECT_EQ(panel.y(), (600 - panel.height()) / 2);

    room.show();
    // The board is fitted to its panel before the judgement is drawn on it, and both come after
    // the room is shown.
    mng.set_Resize();
    mng.draw_orbit();
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(room, QStringLiteral("records/orbitjudge.png")));
}

TEST_F(JudgeFixture, ClosingTellsOnlyTheRoomsThatJudge)
{
    struct Case
    {
        KQRoomKind type;
        int closes;
    };
    using K = KQRoomKind;
    // The panel closes in every kind of room, but in Play and RecordReview the room is not told,
    // so its counter stays at 0.
    for (const Case& c : {Case{K::TeacherLesson, 1}, Case{K::PupilLesson, 1}, Case{K::Commentator, 1},
                          Case{K::Audience, 1}, Case{K::Video, 1}, Case{K::Play, 0}, Case{K::RecordReview, 0}}) {
        JudgeRoom room(c.type);
        TDialogOrbitJudgeShow panel(&host, &room);
        panel.show();
        panel.Btn_Close->click();
        EXPECT_FALSE(panel.isVisible()) << qint32(c.type);
        EXPECT_EQ(room.closes, c.closes) << qint32(c.type);
    }
}

} // namespace
