#pragma once
// The three boards of a Chinese-chess broadcast: the small live board of both rooms
// (a display only), the commentator's commentary board and the audience's commentary
// board. The course of the commentary boards is the room kit's
// (TKQChessBocCommentator, TKQChessBocAudience); here they stand on the Chinese-chess
// board base. Both rooms show red at the bottom.
#include "cchess/CKQCCQiPu.h"
#include "core/CKQZerinSmcDgm.h"
#include "roomkit/boards/CKQCCShowManager.h"
#include "roomkit/broadcast/CKQChessBocBoards.h"

#include <functional>
#include <memory>

class TKQCChsTrsBean;

// The small live board: it takes no clicks, plays no sound and sends nothing.
class TKQCCSmallBDMng : public TKQCCShowManagerInterface
{
public:
    TKQCCSmallBDMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    void set_MngIniInfo(int gmmod, const TKQCCMovPsList& strec);
    void game_Start();
    qint32 rec_GoStone(const QPoint& srcpt, const QPoint& dstpt);
    void game_Over() { Now_Mod = KQBocGame::Over; }
    // The live game as a new record, none before its first move.
    std::unique_ptr<TKQCCQiPu> get_NowStdyDlgQPString() const;

    int Now_Mod = KQBocGame::NotStarted;
    TKQCCQiPu Manul_Chs;
};

// The commentator's board.
class TKQCCVRGmBocMng : public TKQCCShowManagerInterface, public TKQChessBocCommentator<CSCCMovPs>
{
public:
    TKQCCVRGmBocMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    void set_RoomID(qint32 rmid) { Room_ID = Boc_RoomID = rmid; }
    void net_RmGoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    // A click at a board point (left button): a letter in letter mode, else the
    // selection and the variation move of a study.
    void click_BoardPoint(const QPoint& b);
    // The diagram of the study for publishing, by the own user.
    TKQZerinSmcDgm get_NowScmDgm(const QString& ownid) const;
    // The record text for the study dialog: the live record, or the study's record.
    QString get_NowStdyDlgQPString() const;
    void to_ResizeBdSize();
    void to_PaintBoardCod();

    // The messages of a variation move that ends the game (a language key).
    std::function<void(const QString& key)> onMessage;
    // The record's header (names, result) for the records built here.
    TKQCCQiPu Manul_Chs;
    TKQCCStoneList St_BoardStones;

protected:
    bool bd_Play(const CSCCMovPs& mv, bool painted) override;
    bool bd_Back(bool painted) override;
    void bd_ToOpening() override;
    void bd_ToRecordStart() override;
    int bd_HistoryLen() const override { return get_NowStoneIndex(); }
    void bd_Repaint() override { TKQCCShowManagerInterface::to_ResizeBdSize(); }
    void bd_DrawMark(const KQBocMark& mark) override;
    void bd_ClearMarks() override { paint_ctrl->clrDraw_ChrNumMarks(); }
    void study_Begins() override;
    void after_StudyCleared() override;

private:
    TKQCCQiPu studyRecord() const;
};

// The audience's board.
class TKQCCVRGmBocLkOnMng : public TKQCCShowManagerInterface, public TKQChessBocAudience<CSCCMovPs>
{
public:
    TKQCCVRGmBocLkOnMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    void net_RmGoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    void to_ResizeBdSize();
    void to_PaintBoardCod();

protected:
    bool bd_Play(const CSCCMovPs& mv, bool painted) override;
    bool bd_Back(bool painted) override;
    void bd_ToOpening() override;
    void bd_ToRecordStart() override;
    int bd_HistoryLen() const override { return get_NowStoneIndex(); }
    void bd_Repaint() override { TKQCCShowManagerInterface::to_ResizeBdSize(); }
    void bd_DrawMark(const KQBocMark& mark) override;
    void bd_ClearMarks() override { paint_ctrl->clrDraw_ChrNumMarks(); }
};

// A move of two points.
CSCCMovPs kqCCMove(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
// Relayed marks of the wire ([text, x, y]) as board marks; a mark without text is left out.
QList<KQBocMark> kqCCBocMarks(const TKQCCMarkList& marks);

// The rooms' requests through the Chinese-chess bean.
using TKQCCBocBeanSend = TKQChessBocBeanSend<TKQCChsTrsBean, false>;
