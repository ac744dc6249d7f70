// The Chinese-chess broadcast rooms headless: the commentator's buttons by mode and the
// requests they send (publishing does nothing before a game), the diagram pane, leaving;
// the audience room's entry with and without the right to repeat the commentator, relayed
// marks without text, the commentator leaving; and pictures of both rooms.
#include "beans/CKQCChsTrsBean.h"
#include "ccroom/broadcast/CKQCCBocRooms.h"
#include "core/CKQGoUserInfo.h"
#include "support/KQChessBocStandIn.h"
#include "support/KQShot.h"
#include "test_ccboard_support.h"
#include "test_ccboc_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <map>

namespace {

using Host = TKQChessBocStandIn;
using Port = TKQChessBocPort;

const TKQCCMovPsList& game()
{
    static const TKQCCMovPsList g = ccBocGame(30);
    return g;
}

TKQChessBocGameInfo info()
{
    return KQChessBocStandIn::gameInfo(QStringLiteral("Red <b>One</b>"));
}

using KQChessBocStandIn::click;
using KQChessBocStandIn::enabled;

struct Rooms : ::testing::Test
{
    Host host{ccShowRes()};
    Port port;
    TKQCChsTrsBean bean{port};
    Rooms() { KQSetCChsTrsBean(&bean); }
    ~Rooms() override { KQSetCChsTrsBean(nullptr); }

    static void shot(QWidget* room, const QString& name)
    {
        KQChessBocStandIn::shot(room, QStringLiteral("ccboc/") + name);
    }
};

TEST_F(Rooms, CommentatorButtonsAndRequests)
{
    TFmCCVRBocRm room(17, host);
    // Before the game: every board control off, and publishing sends nothing.
    room.ini_FstSetInfo(16, info(), KQBocGame::NotStarted, {}, {});
    for (const char* n : {"Btn_goStart", "Btn_goPres", "Btn_goEnd", "Btn_Study", "Btn_Restore", "Btn_UpChange",
                          "ChkBox_Add", "Btn_RStudy"})
        EXPECT_FALSE(enabled(&room, n)) << n;
    room.to_uploadGMStudy();
    EXPECT_TRUE(port.sent.isEmpty());

    // Following at 20: back one sends the step, then the mode; the pane shows move 19.
    room.ini_FstSetInfo(16, info(), KQBocGame::Playing, game().mid(0, 20), {});
    EXPECT_TRUE(enabled(&room, "Btn_Study"));
    EXPECT_FALSE(enabled(&room, "Btn_UpChange"));
    click(&room, "Btn_goPres");
    EXPECT_EQ(port.sent, QStringList({"20135:17|19", "20131:17|15|19"}));
    EXPECT_EQ(room.Now_StIdx, 19);

    // A study with two variation moves and a note, published at the index it began from.
    port.sent.clear();
    click(&room, "Btn_Study");
    EXPECT_EQ(port.sent, QStringList({"20131:17|16|19"}));
    EXPECT_FALSE(enabled(&room, "Btn_goNext"));
    EXPECT_TRUE(enabled(&room, "Btn_UpChange"));
    EXPECT_TRUE(enabled(&room, "ChkBox_Add"));
    for (int i = 0; i < 2; ++i) {
        const CSCCMovPs mv = game().at(19 + i);
        room.manager()->click_BoardPoint(mv.src_pos);
        room.manager()->click_BoardPoint(mv.dst_pos);
    }
    room.findChild<QPlainTextEdit*>(QStringLiteral("Memo_GmVaryText"))->setPlainText(QStringLiteral("a <b>line</b>"));
    port.sent.clear();
    click(&room, "Btn_UpChange");
    ASSERT_EQ(port.sent.size(), 1);
    const QStringList dgm = port.sent.first().mid(6).split(QLatin1Char('|'));
    EXPECT_TRUE(port.sent.first().startsWith(QStringLiteral("20142:")));
    ASSERT_EQ(dgm.size(), 6);
    EXPECT_EQ(dgm[0], "17");
    EXPECT_EQ(dgm[1], "19");
    EXPECT_EQ(dgm[2], "alice");
    EXPECT_FALSE(dgm[3].isEmpty());
    EXPECT_EQ(dgm[5], "a <b>line</b>");

    // The server's copy for the shown index is listed with its note escaped; one for
    // another index only once that index is shown.
    TKQZerinSmcDgm back;
    back.sdgm_stdidx = 19;
    back.sdgm_id = QStringLiteral("D1");
    back.sdgm_usid = QStringLiteral("alice");
    back.sdgm_qpinfo = dgm[3];
    back.sdgm_note = QStringLiteral("a <b>line</b>");
    room.rec_ScmDgmByBoc(back);
    EXPECT_TRUE(room.diagramPaneHtml().contains(QStringLiteral("&lt;b&gt;line")));
    EXPECT_FALSE(room.diagramPaneHtml().contains(QStringLiteral("<b>line")));
    back.sdgm_stdidx = 5;
    back.sdgm_id = QStringLiteral("D2");
    back.sdgm_note = QStringLiteral("later");
    room.rec_ScmDgmByBoc(back);
    EXPECT_FALSE(room.diagramPaneHtml().contains(QStringLiteral("later")));
    shot(&room, QStringLiteral("ccboc_commentator_study.png"));

    // The study ends; the pane follows the board again.
    click(&room, "Btn_Restore");
    EXPECT_EQ(room.manager()->Boc_Mode, KQBocMode::Replay);
    EXPECT_FALSE(enabled(&room, "Btn_UpChange"));

    // A live take-back while following: the pane turns back with the tip.
    click(&room, "Btn_goEnd");
    room.ntRc_GmRegretOne();
    EXPECT_EQ(room.Now_StIdx, 19);
    EXPECT_TRUE(room.diagramPaneHtml().contains(host.main.LANG_DIC().BOC_VYIPTERROR));

    // Leaving keeps the broadcast and closes the tab; ending is for a finished game.
    port.sent.clear();
    room.exit_RoomEnd();
    EXPECT_TRUE(port.sent.isEmpty());
    room.exit_Room();
    EXPECT_EQ(port.sent, QStringList({"20143:16|17"}));
    EXPECT_EQ(host.closed, QStringList({"17"}));
    // The game's end shows the result escaped.
    room.ntRc_GmOver(QStringLiteral("<script>red</script>"), QStringLiteral("wins"));
    EXPECT_FALSE(room.diagramPaneHtml().contains(QStringLiteral("<script>")));
    port.sent.clear();
    room.exit_RoomEnd();
    EXPECT_EQ(port.sent, QStringList({"20144:16|17"}));
    EXPECT_TRUE(room.get_FrameTitleInfo().contains(QStringLiteral("Final")));
}

TEST_F(Rooms, AudienceEntryMarksAndTheCommentatorLeaving)
{
    // Without the right to repeat the commentator a study is shown as following.
    host.repeats = false;
    TFmCCVRBocLKOnRm room(17, host);
    const TKQCCMovPsList study = {game().at(10)};
    room.ini_FstSetInfo(16, info(), KQBocGame::Playing, game().mid(0, 10), {}, {"bob", "nobody"},
                        QStringLiteral("carol"), KQBocMode::Study, 10, study, {});
    EXPECT_EQ(room.manager()->Boc_Mode, KQBocMode::Live);
    EXPECT_TRUE(room.manager()->St_AddMoves.isEmpty());
    EXPECT_EQ(room.manager()->Index_QPStep, 10);
    EXPECT_EQ(room.Usid_RmOwner, "carol");
    EXPECT_TRUE(room.commentatorLine().contains(QStringLiteral("<i>carol</i>")));
    // Relayed board steps are ignored without the right.
    room.ntRc_BC_Step(KQChessRecordPane::GoPres, 9);
    EXPECT_EQ(room.manager()->Index_QPStep, 10);

    // With it: the study is shown; a mark without text passes nothing.
    host.repeats = true;
    TFmCCVRBocLKOnRm room2(18, host);
    room2.ini_FstSetInfo(16, info(), KQBocGame::Playing, game().mid(0, 10), {}, {}, QStringLiteral("carol"),
                         KQBocMode::Study, 10, study, {KQCC_MARK{QPoint(1, 1), QStringLiteral("A")}});
    EXPECT_EQ(room2.manager()->Boc_Mode, KQBocMode::Study);
    EXPECT_EQ(room2.manager()->St_AddMoves.size(), 1);
    EXPECT_EQ(room2.manager()->Add_Marks.size(), 1);
    room2.ntRc_BC_AddMark(2, 2, QString());
    EXPECT_EQ(room2.manager()->Add_Marks.size(), 1);
    room2.ntRc_BC_AddMark(2, 2, QStringLiteral("BC"));
    EXPECT_EQ(room2.manager()->Add_Marks.last(), (KQBocMark{QPoint(2, 2), QStringLiteral("B")}));
    // Only browsing alone enables the user's own steps.
    EXPECT_FALSE(enabled(&room2, "Btn_goStart"));
    room2.to_SelfBrowse();
    EXPECT_TRUE(enabled(&room2, "Btn_goStart"));
    click(&room2, "Btn_goNext5");
    EXPECT_EQ(room2.manager()->Index_QPStep, 5);
    EXPECT_EQ(room2.Now_StIdx, 5);
    room2.to_FollowBoc();
    EXPECT_EQ(room2.manager()->Boc_Mode, KQBocMode::Study);
    EXPECT_FALSE(enabled(&room2, "Btn_goStart"));
    shot(&room2, QStringLiteral("ccboc_audience_study.png"));

    // The commentator pauses, ends, comes back.
    room2.ntRc_BC_extRmBocPause();
    EXPECT_EQ(room2.commentatorLine(), host.main.LANG_DIC().BOC_MODEPAUSE);
    room2.ntRc_BC_UsCminCtnMng(QStringLiteral("carol"));
    EXPECT_EQ(room2.Usid_RmOwner, "carol");
    room2.ntRc_BC_extRmBocOver();
    EXPECT_EQ(room2.commentatorLine(), host.main.LANG_DIC().BOC_MODEOVER);
    EXPECT_TRUE(room2.Usid_RmOwner.isEmpty());

    // Saving before the first move tells so; the live study opens at the end.
    TFmCCVRBocLKOnRm empty(19, host);
    empty.save_LiveRecord();
    EXPECT_EQ(host.messages, QStringList({host.main.LANG_DIC().ERR_NOSGFINFOTOSAVE}));
    room2.show_LiveGameStudy();
    EXPECT_EQ(host.studies, QStringList({"record -1"}));
    // Leaving an audience room.
    port.sent.clear();
    room2.exit_Room();
    EXPECT_EQ(port.sent, QStringList({"20145:16|18"}));
}

} // namespace
