// The chess contest board on a real board: the cases both chess games' boards pass alike
// (support/KQChessCntBoardCases.h), and own moves by clicks with a promotion.
#include "icroom/contest/CKQICZRCntGmMng.h"
#include "support/KQChessCntBoardCases.h"
#include "test_icboard_support.h"
#include "test_iczrcnt_support.h"

#include <gtest/gtest.h>

namespace {

struct KQICCntBoardGame
{
    using Mng = TKQICZRCntGmMng;
    static std::unique_ptr<QWidget> panel() { return icPanel(460, 500); }
    static TKQGoResourceMIX* res() { return icShowRes(); }
    static const QList<KQIC_MOVPOS>& quietGame() { return icQuietGame(); }
    static QList<KQIC_MOVPOS> quietMoves(int n) { return icQuietMoves(n); }
    static qint32 receive(Mng& m, const KQIC_MOVPOS& mv) { return m.game_GoStone(mv.src_pos, mv.dst_pos, mv.pwn_chg); }
    // A white rook jumping over its own pawn.
    static KQIC_MOVPOS refusedFirst() { return icMove("a1", "a5"); }
    static constexpr qint32 Refused = KQIC_MV_REFUSED;
    static inline const QString Result = QStringLiteral("1-0");
};

// The panel is declared before the manager that receives its pointer. Members are built in this
// order and destroyed in reverse, so the panel outlives the manager; swapping the two would pass a
// pointer not yet set.
struct Board
{
    std::unique_ptr<QWidget> panel = icPanel(460, 500);
    TKQICZRCntGmMng mng{panel.get(), icShowRes()};
    TKQIChsGameRuleInfo rule;
    Board()
    {
        // Replaces the playing of sounds with nothing, so the moves stay silent.
        mng.playWave = [](const QByteArray&) {};
    }
    qint32 receive(const KQIC_MOVPOS& m) { return KQICCntBoardGame::receive(mng, m); }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(ICZRCntBoard, KQChessCntBoardCase, KQICCntBoardGame);

TEST(ICZRCntBoard, ThePlayerMovesByClicksOnlyOnHisTurnAndPromotes)
{
    Board b;
    struct Sent
    {
        QPoint src, dst;
        qint32 result, code;
    };
    QList<Sent> sent;
    // Collects what the board reports for each own move; the size of this list shows below whether
    // a click was let through.
    b.mng.onSelfMove = [&](const QPoint& s, const QPoint& d, qint32 r, qint32 code) { sent.append({s, d, r, code}); };
    b.mng.choosePawnChange = [](int) { return KQIC_KNIGHT; };
    // The first name is the board's own user and the second the one who moves first. With "ann" as
    // both, the player has white and the turn.
    b.mng.game_Start(b.rule, "ann", "ann", true);
    EXPECT_EQ(b.mng.UsTp_Self, 1);
    EXPECT_TRUE(b.mng.Game_Turn);
    auto click = [&](const char* from, const char* to) {
        b.mng.click_BoardSquare(icSq(from));
        b.mng.click_BoardSquare(icSq(to));
    };
    click("h7", "h6"); // a black piece: nothing
    EXPECT_TRUE(sent.isEmpty());
    click("h2", "h4");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].dst, icSq("h4"));
    EXPECT_EQ(sent[0].code, -1) << "no promotion";
    EXPECT_FALSE(b.mng.Game_Turn);
    // A legal move for white, so only the missing turn can hold it back.
    click("a2", "a3");
    EXPECT_EQ(sent.size(), 1) << "not his turn";
    // Gives the turn back and puts a pawn on g5 for the h4 pawn to take. The same capture is then
    // tried while a player is away, while paused and after continuing, so the state alone decides.
    b.receive(icMove("g7", "g5"));
    b.mng.Is_InDiscont = true;
    click("h4", "g5");
    EXPECT_EQ(sent.size(), 1) << "held while a player is away";
    b.mng.Is_InDiscont = false;
    b.mng.game_Pause();
    click("h4", "g5");
    EXPECT_EQ(sent.size(), 1) << "paused";
    b.mng.game_Continue();
    click("h4", "g5");
    ASSERT_EQ(sent.size(), 2);
    b.receive(icMove("f7", "f6"));
    click("g5", "g6");
    b.receive(icMove("f6", "f5"));
    click("g6", "g7");
    b.receive(icMove("f5", "f4"));
    // The pawn takes the rook on h8 and promotes. This is the fifth own move after h4, hxg5, g6
    // and g7.
    click("g7", "h8");
    ASSERT_EQ(sent.size(), 5);
    EXPECT_EQ(sent[4].code, KQIC_MV_PRO_KNIGHT) << "the chosen piece goes out with the move";
    EXPECT_EQ(b.mng.Manul_Chs.stone_id.last().pwn_chg, KQIC_MV_PRO_KNIGHT);
    // The index is the file times 8 plus the row counted from the top: h8 has file 7 and row 0, so
    // 56.
    EXPECT_EQ(b.mng.the_board.the_borad[7 * 8 + 0].c_type, KQIC_KNIGHT);
    // A watcher replaying the record gets the same piece.
    Board w;
    // With -1 the board belongs to neither player; this is set before the record is loaded.
    w.mng.game_setSelfActor(-1);
    w.mng.ini_QPAllInfo(w.rule, "zed", "ann", true, "1-0", b.mng.Manul_Chs.stone_id);
    // Five moves by white and four answers by black.
    EXPECT_EQ(w.mng.get_NowStCount(), 9);
    EXPECT_EQ(w.mng.the_board.the_borad[7 * 8 + 0].c_type, KQIC_KNIGHT);
}
