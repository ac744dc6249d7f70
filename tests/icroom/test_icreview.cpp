// The chess record review room and server record list beside the stand-in main window:
// the save button before and after a record, the study and save buttons following the
// last load attempt (a file that fails keeps the board), the white column of the list,
// turning the board, and pictures of the room and the list.
#include "icroom/records/CDlgIChsSvQPList.h"
#include "icroom/records/CFMICQPPc.h"
#include "roomkit/boards/CKQChessBoardTools.h"
#include "support/CKQStandInMainWindow.h"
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
    const bool whiteDown = room->manager()->get_IsWhiteDown();
    room->boardTools()->onFlip();
    EXPECT_NE(room->manager()->get_IsWhiteDown(), whiteDown);
    room->boardTools()->onFlip();
    EXPECT_EQ(room->manager()->get_IsWhiteDown(), whiteDown);
    QTest::qWait(50);
    shot(*room, "ichs_review_record.png");
}

TEST_F(ICReview, ServerListRowsAndRequests)
{
    room->do_ShowServerList();
    ASSERT_EQ(req.asked.value(0), "list 0 1001 'me' -302 0");
    KQIChsQPList_Info r;
    r.ichsqp_id = "IC1";
    r.ichsqp_dt = "2026-12-27 11:00:00";
    r.ichsqp_wtuserid = "me";
    r.ichsqp_wtnick = "Me";
    r.ichsqp_bkuserid = "bart";
    r.ichsqp_bknick = "bart";
    r.ichsqp_gmtype = 2;
    r.ichsqp_result = "WL+";
    room->rec_ZRGmQPListInfo("me", {r});
    TKQServerRecordsDlg* list = room->listDialog();
    ASSERT_EQ(list->listView(Own)->topLevelItemCount(), 1);
    EXPECT_EQ(list->listView(Own)->headerItem()->text(3), main.LANG_DIC().GAME_WHITE);
    EXPECT_EQ(list->listView(Own)->topLevelItem(0)->text(3), "Me");
    EXPECT_EQ(list->typeBox()->count(), 3) << "the review room offers broadcasts";
    shot(*list, "ichs_server_records.png");
    list->openRow(Own, list->listView(Own)->topLevelItem(0));
    EXPECT_EQ(req.asked.last(), "record 1 -302 IC1");
}

TEST_F(ICReview, AnUnreadableRelayedRecordKeepsBoardFlagAndDiagrams)
{
    room->show();
    TKQZerinSmcDgm d;
    d.sdgm_id = QStringLiteral("d1");
    d.sdgm_stdidx = 2;
    d.sdgm_note = QStringLiteral("A pin");
    d.sdgm_qpinfo = recordText();
    room->rec_VRGmQPInfo(recordText(), {d});
    EXPECT_TRUE(room->is_bocqp);
    const qint32 shown = room->manager()->Index_QPStep;
    EXPECT_EQ(shown, 4);
    TKQZerinSmcDgm wrong = d;
    wrong.sdgm_id = QStringLiteral("x");
    wrong.sdgm_stdidx = 0;
    room->rec_VRGmQPInfo(QStringLiteral("not a record"), {wrong});
    EXPECT_EQ(room->manager()->Index_QPStep, shown) << "the board stays";
    EXPECT_TRUE(room->is_bocqp) << "the flag stays";
    EXPECT_NE(room->diagrams().find(2, "d1"), nullptr) << "the diagrams stay";
    EXPECT_EQ(room->diagrams().find(0, "x"), nullptr);
}
