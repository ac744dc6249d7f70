#pragma once
// Rules engine of international chess: the 64 squares, both kings, castling state, the move
// history in PGN notation, the draw rules, take-back and set-up positions. It keeps no turn:
// callers let only the side to move play. Operations report by return codes, never throw.

#include "chess/CKQICHistory.h"

class TKQICBoard {
 public:
  TKQICBoard();  // an empty board, notation on

  // Empties the board, the set-up list, the history, the kings and the castling entries.
  // The draw-rule code and note, the castling records, the FEN texts and the notation
  // switch keep their values.
  void clear_Board();
  // The start position; both FEN texts emptied.
  void ini_StoneToBoard();
  // Copies the 64 cells only.
  void copy_OneBoard(const TKQICBoard& oribd);
  static bool is_CorctPos(int x, int y) { return x >= 0 && x < 8 && y >= 0 && y < 8; }

  // Plays a move: -1 refused, 1 plain, 2 capture, 3 check, 4 king taken, 8 castling,
  // 9 promotion pending (complete it with do_PawnChange). eatpos receives the captured
  // piece (the en passant victim for such a capture), with type 0 when nothing was taken.
  int go_Stone(QPoint scpos, QPoint dstpos, KQIC_Stone& eatpos);
  // The code the move would get (-1, 1, 2, 4, 8), changing nothing.
  int go_VirtualStone(QPoint scpos, QPoint dstpos);
  // True when that colour's king is attacked.
  bool is_WillLose(int jgcol) const;
  // The legal target squares of the piece on scpos; empty when there are none.
  QList<QPoint> CanMove_Stone(QPoint scpos);
  // The squares of that colour's pieces (empty for a colour other than 1 and 2).
  QList<QPoint> get_OneColAllStone(int stcol) const;
  // True when that colour has no legal move (or no king, or is no colour).
  bool is_BiHe(int stcol);
  // Hook for further move restrictions; refuses nothing.
  bool is_Violation(QPoint, QPoint) const { return false; }
  // Completes a promotion: the cell at dstpos becomes chgstone; the last ply records the
  // promotion code and its text gets the piece letter. The board checks neither rank nor
  // piece. After it a caller tests is_WillLose of the opponent and, on check, calls
  // do_PawnChange_Chk(3).
  void do_PawnChange(QPoint dstpos, const KQIC_Stone& chgstone);
  // Every piece on the board with its square, files 0..7 outer, y 0..7 inner.
  QList<KQIC_Stone> get_NowBoardStones() const;

  // --- notation ---
  // Pieces of that type and colour on cells other than dspt, in board order.
  QList<TKQICStone> get_SameStone(int sttype, int stcol, QPoint dspt) const;
  // Appends "+" (3) or "#" (4) to the last ply's text.
  void do_PawnChange_Chk(int mvrtmk);
  // Writes the end of the game into the last ply's text: a win for srccol, or a draw
  // (isbihe: stalemate, with its note).
  void do_PgnLast_MkResultStr(int rstval);
  void do_PgnLastMove_Rst(int srccol, bool isbihe, bool ishe);
  // " b " (iswfst false) when scpont holds a black piece, else " w " (iswfst true).
  QString get_StoneColStr_Pgn(QPoint scpont, bool& iswfst) const;

  // --- draw rules ---
  // Judges the position after the last ply into SRule_Mk and SRule_Nt.
  void doSRule_GMv();
  // The material rule; true (and SRule_Mk 1003 or 1004) when it applies.
  bool doSRule_SBoard();
  // The cells of that colour holding a queen, bishop, knight, rook or pawn.
  QList<KQIC_Stone> get_NowBoardStones_NoKing(int stcol) const;
  // The note of a draw-rule code; empty for codes without one.
  static QString get_SRuleNoteStr(int code);

  // --- take-back and set-up ---
  // Takes back the last ply; false (nothing touched) when there is none. dstpos/srspos the
  // ply's target and source, srcst the moved piece back on its source, dstst the captured
  // entry put back, lstmv the ply before (untouched when none), dscche/srcche the rook of a
  // castling on the square it left and on its home square.
  bool go_OneBackSt(QPoint& dstpos, QPoint& srspos, KQIC_Stone& dstst, KQIC_Stone& srcst,
                    KQIC_MOVPOS& lstmv, KQIC_Stone& dscche, KQIC_Stone& srcche);
  // Adds one set-up piece (type and colour of st) on pos; false when refused.
  bool add_OneStoneInBD(const KQIC_Stone& st, QPoint pos);
  // Removes the last set-up piece and returns it (all -1 when there is none).
  KQIC_Stone del_LastAddOneStone();
  // True when no king of that colour is on the board.
  bool can_AddKing(bool iswhite) const;
  // 1 when both kings are on the board, else -2.
  int is_ValidAddStones() const;
  // The board holds exactly the listed pieces (those on invalid squares skipped); castling
  // is never legal in such a position. Fills PgnStr_Fen and PgnStr_Fen_KCMV.
  void ini_BoardByAddStones(const QList<KQIC_Stone>* stlist);

  // Castling entries: 0 white a-rook, 1 white king, 2 white h-rook, 3 black a-rook,
  // 4 black king, 5 black h-rook; square (-1, -1) when not followed.
  std::array<QPoint, 6> Lst_Pst;
  std::array<int, 6> Lst_MvCt{};         // how often each followed piece has moved
  std::array<KQIC_Stone, 64> the_borad;  // cell index x * 8 + y
  TKQICHistory play_history;
  QList<KQIC_Stone> add_stones;   // set-up pieces in the order added
  QPoint BKJIANG_POS{-1, -1};     // black king's square
  QPoint WHITEJIANG_POS{-1, -1};  // white king's square
  KQIC_MOVPOS KCMOV_Che;          // rook move of the last castling
  KQIC_MOVPOS KCMOV_Jiang;        // king move of the last castling
  bool Have_King_W = false;
  bool Have_King_B = false;
  bool Is_BeTrsPgnQP = false;  // while true no move texts, marks or results are written
  QString PgnStr_Fen;          // piece placement of the last set-up
  QString PgnStr_Fen_KCMV;     // castling letters of that set-up
  QString SRule_Nt;            // note of the draw-rule code
  int SRule_Mk = 0;            // draw-rule code after the last ply
  int SRule_LstDd = 0;         // plies up to the last capture or pawn move

 private:
  KQIC_Stone& cell(QPoint p) { return the_borad[p.x() * 8 + p.y()]; }
  const KQIC_Stone& cell(QPoint p) const { return the_borad[p.x() * 8 + p.y()]; }
  static bool hasPiece(const KQIC_Stone& s) { return s.c_type > 0 && s.c_col > 0; }
  QPoint& kingPos(int col) { return col == KQIC_WHITE ? WHITEJIANG_POS : BKJIANG_POS; }
  QPoint kingPos(int col) const { return col == KQIC_WHITE ? WHITEJIANG_POS : BKJIANG_POS; }
  // True when sq is attacked by a piece of colour bycol.
  bool is_Attacked(QPoint sq, int bycol) const;
  bool is_PathClear(QPoint a, QPoint b) const;
  // The piece rule (shape and path) of the piece on src; epvictim receives an en passant victim.
  bool is_ShapeOk(const KQIC_Stone& mover, QPoint src, QPoint dst, KQIC_Stone* epvictim);
  // The tester of every piece: test or play the move of the piece on src.
  int go_Piece(QPoint src, QPoint dst, bool play, QString& mvtxt, KQIC_Stone* epvictim);
  bool can_Castle(int col, QPoint dst);
  QString get_PgnDisamb(const KQIC_Stone& mover, QPoint src, QPoint dst);
  // Appends a ply to the history; restartfifty marks a capture or pawn move.
  void rec_Ply(const KQIC_MOVPOS& mv, const KQIC_Stone& eat, const QString& txt, bool restartfifty,
               const KQIC_CastleState& before);
  // True when the mover's king is safe after the move (tried on the cells, then restored).
  bool is_KingSafeAfter(QPoint src, QPoint dst, const KQIC_Stone& epvictim);
  // The last ply's text, or none when the history is empty.
  QString* lastText() {
    return play_history.stone_movs_pgn.isEmpty() ? nullptr
                                                 : &play_history.stone_movs_pgn.last().pgn_dsc;
  }
  KQIC_CastleState get_CastleState() const { return {Lst_Pst, Lst_MvCt}; }
};
