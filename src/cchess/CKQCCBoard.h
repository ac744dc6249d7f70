#pragma once
// The Chinese-chess rules engine: the 90 points of one board and the moves played on
// it. It sets up the opening or a free position, decides and plays moves (geometry,
// blocking points, palace and river, own king left attacked, facing kings), tells check,
// king capture and "no legal move", judges repetition, perpetual check and chase and the
// sixty-ply rule after each move, and takes moves back. It keeps no turn: callers let
// only the side to move play. No operation raises an error: illegal moves give -1,
// failed placements and take-backs false.

#include "cchess/CKQCCDefine.h"
#include "cchess/CKQCCHistory.h"

#include <array>
#include <memory>
#include <vector>

class TKQCCBoard
{
public:
    std::array<CSCCStone, KQCC_POINTS> the_borad; // one record per point, index x*10+y
    TKQCCStoneList add_stones;                    // pieces placed one by one in set-up mode, in order
    TKQCCHistory play_history;                    // moves played and what stood on their destinations
    QPoint BKJIANG_POS = KQCC_NOPOS();            // black king's point, (-1, -1) when not known
    QPoint REDJIANG_POS = KQCC_NOPOS();           // red king's point
    bool Have_King_R = false;                     // the red king is on the board
    bool Have_King_B = false;                     // the black king is on the board
    qint32 LastStp_ChkOrEt = 0;                   // history length just after the last check, capture of
                                                  // a piece with an id, king capture or "no legal move"

    TKQCCBoard();

    // Empties every point, the set-up pieces and the history; no kings.
    void clear_Board();
    // The opening position with its piece ids.
    void ini_StoneToBoard();
    // clear_Board, then each listed piece whose c_pos lies on the board on its point
    // (kings set their point and flag). Nothing is validated; an absent list leaves the
    // board empty.
    void ini_BoardByAddStones(const TKQCCStoneList* stlist);
    // Places one set-up piece on `pos` under the set-up rules of its type.
    bool add_OneStoneInBD(const CSCCStone* st, const QPoint& pos);
    // Removes the piece placed last in set-up mode and returns a copy of it; type,
    // colour and position -1 when there is none or it had no board position.
    CSCCStone del_LastAddOneStone();
    // -2 a king is missing, -1 the kings face each other, else 1.
    qint32 is_ValidAddStones() const;
    // The board's own records of every piece (files outer, ranks inner), c_pos set.
    QList<CSCCStone*> get_NowBoardStones();
    // Empties `dstlist`, then lists the points of all pieces of colour `stcol` (files
    // outer, ranks inner). An absent list is ignored.
    void get_OneColAllStone(qint32 stcol, QList<QPoint>* dstlist) const;

    // Plays the move and returns its result (-1, 1..7, see KQCC_MV_*).
    qint32 go_Stone(const QPoint& scpos, const QPoint& dstpos);
    // Takes back the last move. `dstst` receives what stood on the destination, `srcst`
    // the piece that moved, `lstmv` the move now last (each filled when the caller passes
    // an object, else made anew); false with an empty history.
    bool go_OneBackSt(QPoint& dstpos, QPoint& srspos, std::unique_ptr<CSCCStone>& dstst,
                      std::unique_ptr<CSCCStone>& srcst, std::unique_ptr<CSCCMovPs>& lstmv);
    // The same when the caller needs none of the outputs.
    bool go_OneBackSt();

    // The two kings face each other on an open file.
    bool is_MianJiang() const;
    // The king of colour `jgcol` is attacked by a pawn, cannon, horse or chariot.
    bool is_WillLose(qint32 jgcol) const;
    // The legal destinations of the piece on `pos` (own king left safe); empty when the
    // point is off the board or empty.
    QList<QPoint> get_StoneMvPts(const QPoint& pos);

    // Rule judge, run by go_Stone with the new move in the history: the verdict code
    // (KQCC_RULE_*), the warning text and the verdict text.
    qint32 get_MvRuleInfo(QString& rupmtstr, QString& rurststr) const;

    // Pattern tests of the judge; L[0] is the newest move, all false for an absent list.
    using MvRefs = QList<const CSCCMovPs*>;
    static bool is_PtEqual(const QPoint& a, const QPoint& b);
    static bool is_MvEqual(const CSCCMovPs* a, const CSCCMovPs* b);
    static bool is_Loop_3(const MvRefs* l);
    static bool is_Loop_4(const MvRefs* l, bool isjdgtd);
    static bool is_Loop_5(const MvRefs* l, bool isjdgtd);
    static bool is_SingleStepChk_3(const MvRefs* l);
    static bool is_SingleStepChk_4(const MvRefs* l, bool ischk3);
    static bool is_SingleStepChk_5(const MvRefs* l, bool ischk4);
    static bool is_AttackSmStone(const CSCCMovPs* m1, const CSCCMovPs* m2);
    static bool is_AttackSmStone_3(const MvRefs* l);
    static bool is_AttackSmStone_4(const MvRefs* l, bool ischk3);
    static bool is_AttackSmStone_5(const MvRefs* l, bool ischk4);
    // Two-list forms, not used by the judge.
    static bool is_LoopThird(const MvRefs* l1, const MvRefs* l2);
    static bool is_Loop_4(const MvRefs* l1, const MvRefs* l2, bool isjdgtd);
    static bool is_Loop_5(const MvRefs* l1, const MvRefs* l2, bool isjdgtd);
    static bool is_SingleStepChk_3(const MvRefs* l1, const MvRefs* l2);
    // Candidate-move forms: the candidate would continue a shuttle repeated three times
    // (is_LoopThird), and so as the sixth checking move (is_SingleStepChk).
    bool is_LoopThird(const QPoint& scpos, const QPoint& dstpos) const;
    bool is_SingleStepChk(const QPoint& scpos, const QPoint& dstpos) const;

    // The record of the point `p` (which must lie on the board).
    CSCCStone& at(const QPoint& p) { return the_borad[KQCC_PtIndex(p)]; }
    const CSCCStone& at(const QPoint& p) const { return the_borad[KQCC_PtIndex(p)]; }

private:
    bool is_ValidAddJiang(const CSCCStone& st, const QPoint& pos) const;
    bool is_ValidAddShi(const CSCCStone& st, const QPoint& pos) const;
    bool is_ValidAddXiang(const CSCCStone& st, const QPoint& pos) const;
    bool is_ValidAddBing(const CSCCStone& st, const QPoint& pos) const;

    // Move rules: -1 illegal; 4 the destination holds the opposing king (pawn, horse,
    // chariot, cannon); with `isdo` the move is played and 3 means the moved piece now
    // attacks the opposing king; else 2 capture, 1 move.
    qint32 chk_JiangMove(const QPoint& s, const QPoint& d, bool isdo);
    qint32 chk_ShiMove(const QPoint& s, const QPoint& d, bool isdo);
    qint32 chk_XiangMove(const QPoint& s, const QPoint& d, bool isdo);
    qint32 chk_MaMove(const QPoint& s, const QPoint& d, bool isdo);
    qint32 chk_CheMove(const QPoint& s, const QPoint& d, bool isdo);
    qint32 chk_PaoMove(const QPoint& s, const QPoint& d, bool isdo);
    qint32 chk_BingMove(const QPoint& s, const QPoint& d, bool isdo);
    // The rule of the piece on `s`, whatever its type.
    qint32 chk_ByType(const QPoint& s, const QPoint& d, bool isdo);
    // Steps common to every rule: both points on the board and different, the source
    // holds a piece of `type` and the destination no piece of its colour.
    bool chk_Common(const QPoint& s, const QPoint& d, qint32 type) const;
    // The test-only rule of the piece on `s` toward `d`; -1 for an empty point or a king.
    qint32 chk_StoneAttack(const QPoint& s, const QPoint& d) const;

    // Geometry and blocking of each type, without colour tests.
    bool geo_Jiang(const QPoint& s, const QPoint& d, qint32 col) const;
    bool geo_Shi(const QPoint& s, const QPoint& d, qint32 col) const;
    bool geo_Xiang(const QPoint& s, const QPoint& d, qint32 col) const;
    bool geo_Ma(const QPoint& s, const QPoint& d) const;
    bool geo_Che(const QPoint& s, const QPoint& d) const;
    bool geo_Pao(const QPoint& s, const QPoint& d) const;
    bool geo_Bing(const QPoint& s, const QPoint& d, qint32 col) const;
    // Occupied points strictly between two points on one file or rank.
    int count_Between(const QPoint& s, const QPoint& d) const;
    // What every rule does after its geometry test: the king-capture answer, playing
    // the move with `isdo`, the check of the moved piece, capture or plain move.
    qint32 do_RuleEnd(const QPoint& s, const QPoint& d, qint32 type, bool isdo, bool attacker);

    // Some piece of colour `col` has a legal move (the search stops at the first).
    bool has_AnyLegalMove(qint32 col);
    // Ids of the pieces of `oppcol` (king excepted) the piece on `dst` could capture.
    QList<qint32> get_AttackStIds(const QPoint& dst, qint32 oppcol) const;
    // The sixty-ply rule: code 1001 or 0, with its texts.
    qint32 get_SixtyPlyRuleInfo(QString& pmt, QString& rst) const;
    // LastStp_ChkOrEt from the history alone: the length after the latest move that gave
    // check or captured a piece with an id (used after a take-back when the history was
    // changed from outside; otherwise the value kept before each move is restored).
    qint32 recompute_LastChkOrEt() const;

    std::vector<qint32> m_lastChkBefore; // LastStp_ChkOrEt before each move of the history
};

// Verdict code to its verdict text (empty for 0 and unknown codes).
QString get_CCRuleRstStr(qint32 code);
// Verdict code to its warning text (empty when the verdict text is empty).
QString get_CCRulePmtStr(qint32 code);
