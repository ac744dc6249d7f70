#pragma once
// The cases both chess games' record review rooms pass alike (the room kit's
// roomkit/records/CKQChessReviewRoom.h), as a typed suite each game's review tests
// instantiate over its game G: Room, res() (the board's resources), recordText() (a record
// of Moves moves), stored(id, first, first's nick, black) (a stored game of the server
// list, ListedId the id of one), ChessType, FirstSide and TitleSide (the first side's
// column and title captions), Filter (the file dialog's pattern), StudyAfterFile (a local
// file enables the study dialog) and ServerShot (the list's picture).
#include "core/CKQZerinSmcDgm.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/boards/CKQChessBoardTools.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQServerRecordRequests.h"
#include "support/KQShot.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

template <class G>
class KQChessReviewCase : public ::testing::Test
{
protected:
    KQChessReviewCase()
    {
        main.resources = G::res();
        main.ownUserId = QStringLiteral("me");
        room = std::make_unique<typename G::Room>(&main, &req);
        room->resize(900, 640);
        room->manager()->set_Sound(false);
    }
    // A diagram at move stidx.
    static TKQZerinSmcDgm diagram(const QString& id, int stidx, const QString& note)
    {
        TKQZerinSmcDgm d;
        d.sdgm_id = id;
        d.sdgm_stdidx = stidx;
        d.sdgm_note = note;
        d.sdgm_qpinfo = G::recordText();
        return d;
    }

    TKQStandInMainWindow main{kqProgramLangText()};
    TKQServerRecordRequestsStandIn req;
    std::unique_ptr<typename G::Room> room;
};
TYPED_TEST_SUITE_P(KQChessReviewCase);

// The room's number and game; its server list asks for the own records of this room, shows
// the first side before black, offers broadcasts and asks for a double-clicked record.
TYPED_TEST_P(KQChessReviewCase, ServerListRowsAndRequests)
{
    using namespace KQServerRecords;
    auto& room = *this->room;
    const qint32 num = TypeParam::Room::RoomNumber;
    EXPECT_EQ(room.get_RoomNum(), num);
    EXPECT_EQ(room.get_RoomType(), KQRoomKind::RecordReview);
    EXPECT_EQ(room.get_ChessType(), TypeParam::ChessType);
    room.do_ShowServerList();
    ASSERT_EQ(this->req.asked.value(0), QStringLiteral("list 0 1001 'me' %1 0").arg(num));
    room.rec_ZRGmQPListInfo("me", {TypeParam::stored(TypeParam::ListedId, "me", "Me", "bart")});
    TKQServerRecordsDlg* list = room.listDialog();
    ASSERT_EQ(list->listView(Own)->topLevelItemCount(), 1);
    EXPECT_EQ(list->listView(Own)->headerItem()->text(3), this->main.LANG_DIC().*TypeParam::FirstSide);
    EXPECT_EQ(list->listView(Own)->headerItem()->text(5), this->main.LANG_DIC().GAME_BLACK);
    EXPECT_EQ(list->listView(Own)->topLevelItem(0)->text(3), "Me");
    EXPECT_EQ(list->listView(Own)->topLevelItem(0)->text(5), "bart");
    EXPECT_EQ(list->typeBox()->count(), 3) << "the review room offers broadcasts";
    EXPECT_TRUE(kqShotIfAsked(*list, QString::fromLatin1(TypeParam::ServerShot)));
    list->openRow(Own, list->listView(Own)->topLevelItem(0));
    EXPECT_EQ(this->req.asked.last(), QStringLiteral("record 1 %1 %2").arg(num).arg(TypeParam::ListedId));
}

// A local file of the game's kind is shown at its end; a cancelled choice and a file
// that is no record keep the board.
TYPED_TEST_P(KQChessReviewCase, LocalFiles)
{
    auto& room = *this->room;
    QTemporaryDir dir;
    const QString good = dir.filePath("g.rec"), bad = dir.filePath("b.rec");
    for (const auto& [path, text] :
         {std::pair{good, TypeParam::recordText()}, std::pair{bad, QStringLiteral("<no record")}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    room.show();
    QString answer = good;
    room.askOpenPath = [&](const QString& filter) {
        // The filter names records of any game, with a blank before the pattern's brackets.
        EXPECT_TRUE(filter.endsWith(QStringLiteral(" (") + QLatin1String(TypeParam::Filter) + QLatin1Char(')')))
            << filter.toStdString();
        EXPECT_FALSE(filter.contains(QLatin1String("Go"))) << filter.toStdString();
        return answer;
    };
    room.do_LoadLocal();
    EXPECT_EQ(room.manager()->Index_QPStep, TypeParam::Moves);
    EXPECT_EQ(room.Btn_RStudy->isEnabled(), TypeParam::StudyAfterFile);
    EXPECT_TRUE(room.get_FrameTitleInfo().contains(this->main.LANG_DIC().*TypeParam::TitleSide));
    for (const QString& next : {QString(), bad}) {
        answer = next;
        room.do_LoadLocal();
        EXPECT_EQ(room.manager()->Index_QPStep, TypeParam::Moves) << "the board keeps the record";
        EXPECT_EQ(room.manager()->Manul_Chs.stone_id.size(), TypeParam::Moves);
    }
}

// A relayed record that cannot be read keeps the shown record, its flag and its diagrams.
TYPED_TEST_P(KQChessReviewCase, AnUnreadableRelayedRecordKeepsBoardFlagAndDiagrams)
{
    auto& room = *this->room;
    room.show();
    room.rec_VRGmQPInfo(TypeParam::recordText(), {this->diagram("d1", 2, "A pin")});
    EXPECT_TRUE(room.is_bocqp);
    EXPECT_EQ(room.manager()->Index_QPStep, TypeParam::Moves);
    room.rec_VRGmQPInfo(QStringLiteral("not a record"), {this->diagram("x", 0, "wrong")});
    EXPECT_EQ(room.manager()->Index_QPStep, TypeParam::Moves) << "the board stays";
    EXPECT_TRUE(room.is_bocqp) << "the flag stays";
    EXPECT_NE(room.diagrams().find(2, "d1"), nullptr) << "the diagrams stay";
    EXPECT_EQ(room.diagrams().find(0, "x"), nullptr);
}

// The board tools' flip turns the board over and back.
TYPED_TEST_P(KQChessReviewCase, TheFlipTurnsTheBoard)
{
    auto& room = *this->room;
    using G = typename std::remove_pointer_t<decltype(room.manager())>::Game;
    room.rec_ZRGmQPInfo(TypeParam::recordText());
    const bool firstDown = G::firstDown(*room.manager());
    room.boardTools()->onFlip();
    EXPECT_NE(G::firstDown(*room.manager()), firstDown);
    room.boardTools()->onFlip();
    EXPECT_EQ(G::firstDown(*room.manager()), firstDown);
}

// The room's buttons below the panes are of one height, the leave button too.
TYPED_TEST_P(KQChessReviewCase, TheRoomsButtonsAreOfOneHeight)
{
    auto& room = *this->room;
    room.show();
    QCoreApplication::processEvents();
    for (QPushButton* b : {room.Btn_RStudy, room.Btn_RMenu, room.Btn_RExtRoom})
        EXPECT_EQ(b->height(), room.Btn_LoadSGF->height()) << b->objectName().toStdString();
}

REGISTER_TYPED_TEST_SUITE_P(KQChessReviewCase, ServerListRowsAndRequests, LocalFiles,
                            AnUnreadableRelayedRecordKeepsBoardFlagAndDiagrams, TheFlipTurnsTheBoard,
                            TheRoomsButtonsAreOfOneHeight);
