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

// The commentator's board.
class TKQICVRGmBocMng : public TKQICShowManagerInterface, public TKQChessBocCommentator<KQIC_MOVPOS>
{
public:
    TKQICVRGmBocMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    void set_RoomID(int rmid) { Room_ID = Boc_RoomID = rmid; }
    // A click at a board square (left button): a letter in letter mode, else the
    // selection and the variation move of a study (a promotion asks the promotion dialog).
    void click_BoardPoint(const QPoint& b);
    // The diagram of the study for publishing, by the own user (no record without moves
    // or marks).
    TKQZerinSmcDgm get_NowScmDgm(const QString& ownid) const;
    void to_ResizeBdSize();

    // The messages of a variation move that ends the game (a language key).
    std::function<void(const QString& key)> onMessage;

protected:
    bool bd_Play(const KQIC_MOVPOS& mv, bool painted) override;
    bool bd_Back(bool painted) override;
    void bd_ToOpening() override;
    void bd_ToRecordStart() override;
    int bd_HistoryLen() const override { return get_NowStoneIndex(); }
    void bd_Repaint() override { set_Resize(); }
    void bd_DrawMark(const KQBocMark& mark) override;
    void bd_ClearMarks() override { paint_ctrl->clrDraw_ChrNumMarks(); }
    void study_Begins() override;
    void after_StudyCleared() override;

private:
    QList<KQIC_Stone> St_BoardStones;
};

// The audience's board.
class TKQICVRGmBocLkOnMng : public TKQICShowManagerInterface, public TKQChessBocAudience<KQIC_MOVPOS>
{
public:
    TKQICVRGmBocLkOnMng(QWidget* Owner, TKQGoResourceMIX* resmix);
    void to_ResizeBdSize();

protected:
    bool bd_Play(const KQIC_MOVPOS& mv, bool painted) override;
    bool bd_Back(bool painted) override;
    void bd_ToOpening() override;
    void bd_ToRecordStart() override;
    int bd_HistoryLen() const override { return get_NowStoneIndex(); }
    void bd_Repaint() override { set_Resize(); }
    void bd_DrawMark(const KQBocMark& mark) override;
    void bd_ClearMarks() override { paint_ctrl->clrDraw_ChrNumMarks(); }
};

// A move of two squares with its promotion code (0 none).
KQIC_MOVPOS kqICMove(int srcx, int srcy, int dstx, int dsty, int code = 0);

class TKQIChsTrsBean;

// The rooms' requests through the chess bean.
using TKQICBocBeanSend = TKQChessBocBeanSend<TKQIChsTrsBean, true>;
