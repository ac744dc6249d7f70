// Hostile input: damaged and random record texts (XML and PGN) through the reader and
// the PGN text routines, and moves and set-ups from squares off the board through the
// board operations. A fixed seed makes every run the same.
#include <gtest/gtest.h>

#include <random>

#include "../cchess/CKQRecordDamage.h"
#include "CKQICFakeHost.h"
#include "chess/CKQICBoard.h"
#include "chess/CKQICQiPu.h"

namespace {

TKQICQiPu fullRecord() {
  TKQICQiPu qp;
  qp.game_name = QStringLiteral("2");
  qp.game_datetime = QStringLiteral("2024-05-06 07:08:09");
  qp.game_white = QStringLiteral("W&h<1>");
  qp.game_black = QStringLiteral("Bl\"ack");
  qp.game_result = QStringLiteral("WL+");
  qp.qp_note = QStringLiteral("note");
  qp.add_stones = {KQIC_Stone{KQIC_KING, QPoint(4, 7), KQIC_WHITE},
                   KQIC_Stone{KQIC_KING, QPoint(4, 0), KQIC_BLACK},
                   KQIC_Stone{KQIC_PAWN, QPoint(0, 1), KQIC_WHITE}};
  qp.add_marks = {KQIC_MARK{QPoint(1, 1), QStringLiteral("A")}};
  KQIC_MOVPOS m1{QPoint(0, 1), QPoint(0, 0), false, false, 10, QStringLiteral("a & b")};
  qp.stone_id = {m1, KQIC_MOVPOS{QPoint(4, 0), QPoint(3, 0), false, false, -1, {}}};
  return qp;
}

// Whatever the reader takes in, it writes out readably; after one such round (which
// drops marks without text) writing and reading change nothing.
void expectStable(const TKQICQiPu& qp) {
  const QString once = qp.get_SaveQiPuString();
  TKQICQiPu again;
  ASSERT_EQ(again.loadFromString(once), TKQICQiPu::LOAD_OK) << once.toStdString();
  const QString twice = again.get_SaveQiPuString();
  TKQICQiPu third;
  ASSERT_EQ(third.loadFromString(twice), TKQICQiPu::LOAD_OK) << twice.toStdString();
  EXPECT_EQ(third.get_SaveQiPuString().toStdString(), twice.toStdString());
}

TEST(ICHostile, EveryTruncatedRecordIsRefusedWhole) {
  const QString text = fullRecord().get_SaveQiPuString();
  for (qsizetype n = 0; n < text.size(); ++n) {
    TKQICQiPu qp = fullRecord();
    ASSERT_NE(qp.loadFromString(text.left(n)), TKQICQiPu::LOAD_OK) << n;
    EXPECT_EQ(qp.get_SaveQiPuString(), text) << n;
  }
}

TEST(ICHostile, RandomlyDamagedRecords) {
  kqdamage::read_Damaged<TKQICQiPu>(
      fullRecord().get_SaveQiPuString(), 20240507, 3000, [](const TKQICQiPu& qp) {
        expectStable(qp);
        TKQICQiPu pgn = qp;
        pgn.PgnFile_DoCreate_FromSteps();  // the record's moves, whatever they are, give a PGN text
        EXPECT_FALSE(pgn.pgn_filecont.isEmpty());
      });
}

TEST(ICHostile, TextsThatAreNoRecord) {
  const QString pgn = QStringLiteral("[Event \"x\"]\r\n[Result \"1-0\"]\r\n1. e4 e5 2. Nf3  1-0");
  const QString deep = QStringLiteral("<qipu type=\"2\">") +
                       QStringLiteral("<a>").repeated(200000) +
                       QStringLiteral("</a>").repeated(200000) + QStringLiteral("</qipu>");
  QString wide = QStringLiteral("<qipu type=\"2\"><steplist><step");
  for (int i = 0; i < 100000; ++i) wide += QStringLiteral(" a%1=\"0\"").arg(i);
  wide += QStringLiteral(" A7=\"1\"/></steplist></qipu>");
  for (const QString& t : {pgn, QString(), QStringLiteral("<qipu type=\"2\">"), deep, wide}) {
    TKQICQiPu qp = fullRecord();
    EXPECT_EQ(qp.loadFromString(t), TKQICQiPu::LOAD_UNREADABLE);
    EXPECT_EQ(qp.game_white, QStringLiteral("W&h<1>"));
  }
}

// Points the format cannot hold are left out, so the text stays readable; a mark keeps a
// whole first character.
TEST(ICHostile, WrittenTextsStayReadable) {
  TKQICQiPu qp = fullRecord();
  qp.stone_id.append(KQIC_MOVPOS{QPoint(-1, -1), QPoint(12, 3), false, false, 0, {}});
  qp.add_marks.append(KQIC_MARK{QPoint(2, 2), QString::fromUtf8("\xF0\x9D\x84\x9Ex")});
  const QString text = qp.get_SaveQiPuString();
  EXPECT_TRUE(text.contains(QStringLiteral("\r\n  <step  pwchg=\"0\" />\r\n")))
      << text.toStdString();
  TKQICQiPu back;
  ASSERT_EQ(back.loadFromString(text), TKQICQiPu::LOAD_OK);
  ASSERT_EQ(back.add_marks.size(), 2);
  EXPECT_EQ(back.add_marks[1].mk_val, QString::fromUtf8("\xF0\x9D\x84\x9E"));
}

// The PGN routines take any move texts and PGN text: random and cut pieces of PGN give
// texts that still end in one result token, and the comment replacement never breaks.
TEST(ICHostile, PgnRoutinesOnAnyText) {
  TKQICFakeHost host{{}};
  const QString alphabet = QStringLiteral("{}*10-/2 #+=QKxe4[]\"");
  std::mt19937 rng(31337);
  auto anyText = [&](int maxLen) {
    QString s;
    const int n = int(rng() % quint32(maxLen + 1));
    for (int i = 0; i < n; ++i) s += alphabet[qsizetype(rng() % quint32(alphabet.size()))];
    return s;
  };
  for (int round = 0; round < 2000; ++round) {
    const int v = int(rng() % 5) - 1;
    const QString out = TKQICQiPu::get_PgnLstMvRstStr(anyText(16), QStringLiteral("{c}"), v);
    EXPECT_TRUE(out.endsWith(QStringLiteral("  ") + get_PgnResultStr(v))) << out.toStdString();

    TKQICQiPu qp;
    qp.pgn_filecont = anyText(24);
    const QString before = qp.pgn_filecont;
    qp.PgnFile_ChgRstClrDsc(anyText(6));
    if (!before.contains(QLatin1Char('{'))) {
      EXPECT_EQ(qp.pgn_filecont, before);
    }

    QList<KQIC_PGNMOV> moves;
    for (int i = int(rng() % 5); i > 0; --i) moves.append(KQIC_PGNMOV(anyText(8)));
    qp.game_result = anyText(4);
    qp.PgnFile_DoCreate(moves, rng() % 2 == 0);
    qp.PgnFile_DoCreate_Boc(moves);
  }
}

// A set-up may hold a king of a colour that is no side: moving it leaves the kings' squares
// alone, and taking it takes no side's king.
TEST(ICHostile, KingOfNoSide) {
  TKQICFakeHost host{{}};
  TKQICBoard b;
  const QList<KQIC_Stone> st{{KQIC_KING, QPoint(4, 7), KQIC_WHITE},
                             {KQIC_KING, QPoint(4, 0), KQIC_BLACK},
                             {KQIC_KING, QPoint(2, 3), 3},
                             {KQIC_ROOK, QPoint(2, 6), KQIC_WHITE}};
  b.ini_BoardByAddStones(&st);
  KQIC_Stone eat;
  EXPECT_EQ(b.go_Stone(QPoint(2, 3), QPoint(3, 3), eat), KQIC_MV_PLAIN);
  EXPECT_EQ(b.BKJIANG_POS, QPoint(4, 0));
  EXPECT_EQ(b.WHITEJIANG_POS, QPoint(4, 7));
  EXPECT_EQ(b.go_Stone(QPoint(2, 6), QPoint(2, 3), eat), KQIC_MV_PLAIN);
  EXPECT_EQ(b.go_Stone(QPoint(2, 3), QPoint(3, 3), eat), KQIC_MV_CAPTURE);
  EXPECT_TRUE(b.Have_King_W && b.Have_King_B);
  QPoint dp, sp;
  KQIC_Stone ds, ss, c1, c2;
  KQIC_MOVPOS last;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(b.go_OneBackSt(dp, sp, ds, ss, last, c1, c2));
  EXPECT_EQ(b.BKJIANG_POS, QPoint(4, 0));
  EXPECT_EQ(b.the_borad[2 * 8 + 3], (KQIC_Stone{KQIC_KING, QPoint(2, 3), 3}));
}

// The PGN text built from a record's own moves takes any moves: it plays what the board
// accepts and always gives the tag section.
TEST(ICHostile, PgnFromAnyRecordMoves) {
  TKQICFakeHost host{{}};
  std::mt19937 rng(2718);
  auto any = [&](int lo, int hi) { return lo + int(rng() % quint32(hi - lo + 1)); };
  for (int round = 0; round < 300; ++round) {
    TKQICQiPu qp;
    if (round % 2) qp = fullRecord();
    for (int i = any(0, 30); i > 0; --i)
      qp.stone_id.append(KQIC_MOVPOS{QPoint(any(-1, 8), any(-1, 8)),
                                     QPoint(any(-1, 8), any(-1, 8)),
                                     false,
                                     false,
                                     any(-2, 14),
                                     {}});
    qp.PgnFile_DoCreate_FromSteps();
    EXPECT_TRUE(qp.pgn_filecont.startsWith(QStringLiteral("[Event \"")))
        << qp.pgn_filecont.toStdString();
  }
}

// A ply with squares off the board, put into the history from outside, is not taken back.
TEST(ICHostile, TakeBackOfAPlyOffTheBoard) {
  TKQICBoard b;
  b.ini_StoneToBoard();
  b.play_history.stone_movs.append(KQIC_MOVPOS{QPoint(4, 6), QPoint(4, 9), false, false, 0, {}});
  b.play_history.dead_rec.append(KQIC_Stone{});
  const auto cells = b.the_borad;
  QPoint dp(7, 7), sp(7, 7);
  KQIC_Stone ds, ss, c1, c2;
  KQIC_MOVPOS last;
  EXPECT_FALSE(b.go_OneBackSt(dp, sp, ds, ss, last, c1, c2));
  EXPECT_EQ(b.the_borad, cells);
  EXPECT_EQ(dp, QPoint(7, 7));
  EXPECT_EQ(b.play_history.stone_movs.size(), 1);
}

// Random set-up pieces of any type, colour and square, then random moves between squares
// on and off the board, promotions and take-backs: nothing breaks, a refused move changes
// nothing and the history lists stay in step.
TEST(ICHostile, BoardOperationsOnAnySquares) {
  TKQICFakeHost host{{}};
  std::mt19937 rng(4711);
  auto any = [&](int lo, int hi) { return lo + int(rng() % quint32(hi - lo + 1)); };
  auto anySq = [&] { return QPoint(any(-2, 9), any(-2, 9)); };
  for (int game = 0; game < 200; ++game) {
    TKQICBoard b;
    if (game % 2 == 0) {
      b.ini_StoneToBoard();
    } else {
      QList<KQIC_Stone> st{KQIC_Stone{KQIC_KING, QPoint(4, 7), KQIC_WHITE},
                           KQIC_Stone{KQIC_KING, QPoint(4, 0), KQIC_BLACK}};
      for (int i = 0; i < 20; ++i) st.append(KQIC_Stone{any(-1, 8), anySq(), any(-1, 3)});
      b.ini_BoardByAddStones(&st);
    }
    for (int step = 0; step < 120; ++step) {
      const QPoint s = step % 3 ? anySq() : QPoint(any(0, 7), any(0, 7));
      const QPoint d = step % 2 ? anySq() : QPoint(any(0, 7), any(0, 7));
      const auto cells = b.the_borad;
      const int len = b.play_history.count();
      KQIC_Stone eat;
      const int r = b.go_Stone(s, d, eat);
      if (r == KQIC_MV_REFUSED) {
        ASSERT_EQ(b.the_borad, cells);
        ASSERT_EQ(b.play_history.count(), len);
      }
      if (r == KQIC_MV_PROMOTING) b.do_PawnChange(d, KQIC_Stone{any(-1, 8), d, any(-1, 3)});
      if (rng() % 7 == 0) b.do_PawnChange(anySq(), KQIC_Stone{any(-1, 8), anySq(), any(-1, 3)});
      const TKQICHistory& h = b.play_history;
      ASSERT_EQ(h.stone_movs.size(), h.dead_rec.size());
      ASSERT_EQ(h.stone_movs.size(), h.stone_movs_pgn.size());
      b.CanMove_Stone(anySq());
      b.go_VirtualStone(anySq(), anySq());
      b.is_WillLose(any(-1, 3));
      b.is_BiHe(any(-1, 3));
      bool iswfst = false;
      b.get_StoneColStr_Pgn(anySq(), iswfst);
      b.get_SameStone(any(-1, 8), any(-1, 3), anySq());
      if (rng() % 5 == 0) {
        QPoint dp, sp;
        KQIC_Stone ds, ss, c1, c2;
        KQIC_MOVPOS last;
        b.go_OneBackSt(dp, sp, ds, ss, last, c1, c2);
      }
    }
    QPoint dp, sp;
    KQIC_Stone ds, ss, c1, c2;
    KQIC_MOVPOS last;
    while (b.go_OneBackSt(dp, sp, ds, ss, last, c1, c2)) {
    }
    EXPECT_EQ(b.SRule_LstDd, 0);

    b.clear_Board();
    for (int i = 0; i < 60; ++i) {
      b.add_OneStoneInBD(KQIC_Stone{any(-1, 8), anySq(), any(-1, 3)}, anySq());
      if (rng() % 4 == 0) b.del_LastAddOneStone();
    }
    b.is_ValidAddStones();
    for (const KQIC_Stone& st : b.add_stones) EXPECT_TRUE(is_ICPosValid(st.c_pos));
  }
}

}  // namespace
