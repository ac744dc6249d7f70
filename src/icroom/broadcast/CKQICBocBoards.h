#pragma once
// The three boards of a chess broadcast: the small live board of both rooms (a display
// only), the commentator's commentary board and the audience's commentary board, on the
// chess board base; their course is the room kit's (TKQChessBocCommentator,
// TKQChessBocAudience), as for Chinese chess. Both rooms show white at the bottom; a
// move carries its promotion code (pwn_chg, 0 for none).
#include "chess/CKQICQiPu.h"
#include "core/CKQZerinSmcDgm.h"
#include "roomkit/broadcast/CKQChessBocBoards.h"
#include "roomkit/boards/CKQICShowManager.h"

#include <functional>
#include <memory>

// The small live board: it takes no clicks, plays no sound and sends nothing.
class TKQICSmallBDMng : public TKQICShowManagerInterface
{
public:
    TKQICSmallBDMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    void set_MngIniInfo(int gmmod, const QList<KQIC_MOVPOS>& strec);
    void game_Start();
    int rec_GoStone(const KQIC_MOVPOS& move);
    void game_Over() { Now_Mod = KQBocGame::Over; }
    void to_ResizeBdSize() { set_Resize(); }
    // The live game's moves (a take-back included) as a new record, none before its first
    // move; its PGN text is built from the board's PGN moves, with the finished game's
    // tags once the game is over.
    std::unique_ptr<TKQICQiPu> get_NowStdyDlgQPString() const;
    void fill_Pgn(TKQICQiPu& rec) const;

    int Now_Mod = KQBocGame::NotStarted;
};

// What the commentary boards do on the chess board base (white at the bottom).
struct KQICBocBoard
{
    using Move = KQIC_MOVPOS;
    static constexpr bool CoordsKeepMarks = false;
    static void firstDown(TKQICShowManagerInterface& m) { m.set_IsWhiteDown(true); }
    static bool play(TKQICShowManagerInterface& m, const KQIC_MOVPOS& mv, bool painted);
    static void toOpening(TKQICShowManagerInterface& m);
    // A chess record has no set-up pieces: its start is the opening.
    static void toRecordStart(TKQICShowManagerInterface& m) { toOpening(m); }
    static void repaint(TKQICShowManagerInterface& m) { m.set_Resize(); }
    static QPoint markShown(const TKQICShowManagerInterface& m, const QPoint& p) { return m.toBoard(p); }
};

template <class Course>
using TKQICBocBoardOf = TKQChessBocBoardOf<TKQICShowManagerInterface, Course, KQICBocBoard>;

// The commentator's board.
class TKQICVRGmBocMng : public TKQICBocBoardOf<TKQChessBocCommentator<KQIC_MOVPOS>>
{
public:
    TKQICVRGmBocMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    // A click at a board square (left button): a letter in letter mode, else the
    // selection and the variation move of a study (a promotion asks the promotion dialog).
    void click_BoardPoint(const QPoint& b);
    // The diagram of the study for publishing, by the own user (no record without moves
    // or marks).
    TKQZerinSmcDgm get_NowScmDgm(const QString& ownid) const;

protected:
    void study_Begins() override;
    void after_StudyCleared() override;

private:
    QList<KQIC_Stone> St_BoardStones;
};

// The audience's board.
using TKQICVRGmBocLkOnMng = TKQICBocBoardOf<TKQChessBocAudience<KQIC_MOVPOS>>;

// A move of two squares with its promotion code (0 none).
KQIC_MOVPOS kqICMove(int srcx, int srcy, int dstx, int dsty, int code = 0);

class TKQIChsTrsBean;

// The rooms' requests through the chess bean.
using TKQICBocBeanSend = TKQChessBocBeanSend<TKQIChsTrsBean, true>;
