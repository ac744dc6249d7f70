#pragma once
// The vocabulary of all Chinese-chess code: board points, piece, colour and id codes,
// the piece, move and mark records, and the fixed numbers of the rules.
//
// A point is (file x 0..8 from the left as seen with red at the bottom, rank y 0..9
// from the top); (-1, -1) is "no point". Black starts on ranks 0 to 3, red on 6 to 9;
// ranks 0..4 are black's half, 5..9 red's. Arrays of the 90 points use index x*10+y.

#include <QList>
#include <QPoint>
#include <QString>

// Piece types.
inline constexpr qint32 KQCC_NONE = 0;
inline constexpr qint32 KQCC_JIANG = 1; // king
inline constexpr qint32 KQCC_SHI = 2;   // advisor
inline constexpr qint32 KQCC_XIANG = 3; // elephant
inline constexpr qint32 KQCC_MA = 4;    // horse
inline constexpr qint32 KQCC_CHE = 5;   // chariot
inline constexpr qint32 KQCC_PAO = 6;   // cannon
inline constexpr qint32 KQCC_BING = 7;  // pawn

// Colours.
inline constexpr qint32 KQCC_COL_NONE = 0;
inline constexpr qint32 KQCC_COL_RED = 1;
inline constexpr qint32 KQCC_COL_BLACK = 2;

// Board size.
inline constexpr qint32 KQCC_FILES = 9;
inline constexpr qint32 KQCC_RANKS = 10;
inline constexpr qint32 KQCC_POINTS = KQCC_FILES * KQCC_RANKS;

// Move results of TKQCCBoard::go_Stone.
enum KQCCMoveCode : qint32 {
    KQCC_MV_ILLEGAL = -1,
    KQCC_MV_MOVE = 1,
    KQCC_MV_CAPTURE = 2,
    KQCC_MV_CHECK = 3,
    KQCC_MV_KINGTAKEN = 4,
    KQCC_MV_RULELOSS = 5,
    KQCC_MV_NOMOVE = 6, // the opponent has no legal move
    KQCC_MV_RULEDRAW = 7,
};

// Rule verdicts of TKQCCBoard::get_MvRuleInfo.
inline constexpr qint32 KQCC_RULE_NONE = 0;
inline constexpr qint32 KQCC_RULE_DRAW_REPEAT = 1000;    // both sides repeat
inline constexpr qint32 KQCC_RULE_DRAW_SIXTY = 1001;     // sixty plies without check or capture
inline constexpr qint32 KQCC_RULE_DRAW_BOTHCHECK = 1002; // both sides check perpetually
inline constexpr qint32 KQCC_RULE_DRAW_BOTHCHASE = 1004; // both sides chase perpetually
inline constexpr qint32 KQCC_RULE_LOSS_CHECKLOOP = 2000; // perpetual check with repeated moves
inline constexpr qint32 KQCC_RULE_LOSS_CHECK = 2001;     // perpetual check
inline constexpr qint32 KQCC_RULE_LOSS_CHASE = 2002;     // perpetual chase

// Fixed numbers of the rules.
inline constexpr qint32 KQCC_RULE_MINHISTORY = 8;  // fewest moves before any rule is tested
inline constexpr qint32 KQCC_RULE_SIXTYPLY = 60;   // plies without check or capture for a draw
inline constexpr qint32 KQCC_RULE_SIXTYMOVES = 30; // moves of each side named by the sixty-ply text

// A point that stands for "no point".
inline QPoint KQCC_NOPOS()
{
    return QPoint(-1, -1);
}
// True for a point of the board.
inline bool KQCC_OnBoard(const QPoint& p)
{
    return p.x() >= 0 && p.x() < KQCC_FILES && p.y() >= 0 && p.y() < KQCC_RANKS;
}
// Index of an on-board point in arrays of the 90 points.
inline int KQCC_PtIndex(const QPoint& p)
{
    return p.x() * KQCC_RANKS + p.y();
}

// One piece. An empty record has type 0, position (-1, -1), colour 0 and id 0.
class CSCCStone
{
public:
    qint32 c_type = KQCC_NONE;    // piece type
    QPoint c_pos = KQCC_NOPOS();  // position where a piece travels with it (lists, files);
                                  // the board's own point records do not keep it current
    qint32 c_col = KQCC_COL_NONE; // colour
    qint32 c_id = 0;              // piece id (101..116 red, 201..216 black), 0 none

    CSCCStone() = default;
    // A copy of `sctobj`, or an empty record when it is absent.
    explicit CSCCStone(const CSCCStone* sctobj);
    CSCCStone(qint32 type, const QPoint& pos, qint32 col, qint32 id = 0)
        : c_type(type)
        , c_pos(pos)
        , c_col(col)
        , c_id(id)
    {}

    // Type, colour and id to 0; the position stays (this is how a point is emptied).
    void ini_StData();
    // Copies type, position, colour and id; nothing when `sctobj` is absent.
    void set_StData(const CSCCStone* sctobj);
    // Type, colour and id all at least 1.
    bool is_RealStone() const;
    // Both type and colour above 0 (a point that counts as occupied).
    bool is_Occupied() const { return c_type > 0 && c_col > 0; }

    bool operator==(const CSCCStone&) const = default;
};

// One move. An empty move has both points (-1, -1), no check, `eat_st` 0, no attacked
// ids, empty texts and verdict 0.
class CSCCMovPs
{
public:
    QPoint src_pos = KQCC_NOPOS();          // where the piece came from
    QPoint dst_pos = KQCC_NOPOS();          // where it went
    bool is_chk = false;                    // the move gave check
    qint32 eat_st = 0;                      // id of the captured piece; 0 when none with an id
    QList<qint32> atk_st;                   // opponent pieces (king excepted) the moved piece could
                                            // capture from its destination
    QString stp_note;                       // the user's note
    QString mv_rule_pmt;                    // rule warning the move produced
    QString mv_rule_rst;                    // rule verdict text the move produced
    qint32 mv_rule_sysjdg = KQCC_RULE_NONE; // rule verdict code

    CSCCMovPs() = default;
    CSCCMovPs(const QPoint& src, const QPoint& dst) : src_pos(src), dst_pos(dst) {}
    // A full copy of `smvobj` (rule fields included), or an empty move when absent.
    explicit CSCCMovPs(const CSCCMovPs* smvobj);

    // Empties the attacked ids, then copies points, check, capture, note and attacked ids
    // from `smvobj` when given; the rule fields are not copied.
    void set_MvData(const CSCCMovPs* smvobj);
    // Replaces the attacked ids by a copy of `betkids`; nothing when it is absent.
    void set_AttkStIds(const QList<qint32>* betkids);

    bool operator==(const CSCCMovPs&) const = default;
};

// A text mark on the board; record files keep the first character of its value.
struct KQCC_MARK
{
    QPoint mk_pos = KQCC_NOPOS();
    QString mk_val;
    bool operator==(const KQCC_MARK&) const = default;
};

// Lists of pieces and moves hold their records by value: a list owns what it holds.
using TKQCCStoneList = QList<CSCCStone>;
using TKQCCMovPsList = QList<CSCCMovPs>;
using TKQCCMarkList = QList<KQCC_MARK>;

// Empties a piece list (an absent list is ignored).
void free_CCStoneList(TKQCCStoneList* lst);
// Empties a move list (an absent list is ignored).
void free_CCMovPsList(TKQCCMovPsList* lst);
// The point (8-x, 9-y): the same point with the board turned by 180 degrees.
QPoint get_CCFlipPos(const QPoint& pt);
QPoint get_CCFlipPos(qint32 x, qint32 y);
// A plain range test: 101 <= id <= 216.
bool is_CCStoneId(qint32 id);
