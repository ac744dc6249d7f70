// The chess record review room and server record list beside the stand-in main window:
// what both chess games share (the typed cases of support/KQChessReviewCases.h) with
// white first, the save button before and after a record, the study and save buttons
// following the last load attempt (a file that fails keeps the board), and a picture of
// the room.
#include "icroom/records/CDlgIChsSvQPList.h"
#include "icroom/records/CFMICQPPc.h"
#include "roomkit/boards/CKQChessBoardTools.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQChessReviewCases.h"
#include "support/KQServerRecordRequests.h"
#include "support/KQShot.h"
#include "test_icboard_support.h"

#include <QFile>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace KQServerRecords;

namespace {

using Requests = TKQServerRecordRequestsStandIn;

QString recordText()
{
    const QList<KQIC_MOVPOS> moves = {icMove("e2", "e4"), icMove("e7", "e5"), icMove("g1", "f3"), icMove("b8", "c6")};
    TKQICQiPu qp;
    qp.game_white = QStringLiteral("wendy");
    qp.game_black = QStringLiteral("bart");
    qp.set_StepList(&moves);
    return qp.get_SaveQiPuString();
}

void shot(QWidget& w, const char* name)
{
    EXPECT_TRUE(kqShotIfAsked(w, QString::fromLatin1(name)));
}

// The chess game of the shared review cases.
struct KQICReviewGame
{
    using Room = TFMICQPPc;
    static TKQGoResourceMIX* res() { return icShowRes(); }
    static QString recordText() { return ::recordText(); }
    static constexpr int Moves = 4;
    static KQIChsQPList_Info stored(const QString& id, const QString& white, const QString& nick, const QString& black)
    {
        KQIChsQPList_Info r;
        r.ichsqp_id = id;
        r.ichsqp_dt = "2026-12-27 11:00:00";
        r.ichsqp_wtuserid = white;
        r.ichsqp_wtnick = nick;
        r.ichsqp_bkuserid = black;
        r.ichsqp_bknick = black;
        r.ichsqp_gmtype = 2;
        r.ichsqp_result = "WL+";
        return r;
    }
    static constexpr const char* ListedId = "IC1";
    static constexpr qint32 ChessType = 2;
    static constexpr QString TKQGOLangDic::*FirstSide = &TKQGOLangDic::GAME_WHITE;
    static constexpr QString TKQGOLangDic::*TitleSide = &TKQGOLangDic::CAP_WHITE;
    static constexpr const char* Filter = "*.icf";
    static constexpr bool StudyAfterFile = true;
    static constexpr const char* ServerShot = "ichs_server_records.png";
};

struct ICReview : ::testing::Test
{
    TKQStandInMainWindow main{kqProgramLangText()};
    Requests req;
    std::unique_ptr<TFMICQPPc> room;
    ICReview()
    {
        main.resources = icShowRes();
        main.ownUserId = QStringLiteral("me");
        room = std::make_unique<TFMICQPPc>(&main, &req);
        room->resize(900, 640);
    }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(ICReviewRoom, KQChessReviewCase, KQICReviewGame);

TEST_F(ICReview, SaveStudyAndLoadAttempts)
{
    room->show();
    EXPECT_EQ(room->get_RoomNum(), -302);
    EXPECT_EQ(room->get_ChessType(), 2);
    EXPECT_EQ(room->Btn_RMenu->text(), main.LANG_DIC().CAP_SGFSAVE);
    ASSERT_TRUE(room->Btn_RMenu->isEnabled());
    room->Btn_RMenu->click();
    EXPECT_EQ(main.messages, QStringList{main.LANG_DIC().ERR_NOSGFINFOTOSAVE});

    QTemporaryDir dir;
    const QString good = dir.filePath("g.icf"), bad = dir.filePath("b.icf");
    for (const auto& [path, text] : {std::pair{good, recordText()}, std::pair{bad, QStringLiteral("<no record")}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    room->load_LocalQPFile(good);
    EXPECT_EQ(room->manager()->Index_QPStep, 4);
    EXPECT_TRUE(room->Btn_RStudy->isEnabled()) << "a local file offers the study dialog here";
    EXPECT_TRUE(room->Btn_RMenu->isEnabled());
    EXPECT_TRUE(room->get_FrameTitleInfo().contains(main.LANG_DIC().CAP_WHITE));
    int saved = 0;
    room->saveRecord = [&](TKQICQiPu&) { return ++saved > 0; };
    room->Btn_RMenu->click();
    EXPECT_EQ(saved, 1);

    room->load_LocalQPFile(bad);
    EXPECT_FALSE(room->Btn_RStudy->isEnabled());
    EXPECT_FALSE(room->Btn_RMenu->isEnabled());
    EXPECT_EQ(room->manager()->Index_QPStep, 4) << "the board keeps the earlier record";

    room->rec_ZRGmQPInfo(recordText());
    EXPECT_TRUE(room->Btn_RMenu->isEnabled());
    QTest::qWait(50);
    shot(*room, "ichs_review_record.png");
}
