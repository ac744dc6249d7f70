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

// What the commentary boards do on the Chinese-chess board base (red at the bottom).
struct KQCCBocBoard
{
    using Move = CSCCMovPs;
    static constexpr bool CoordsKeepMarks = true;
    static void firstDown(TKQCCShowManagerInterface& m) { m.set_IsRedDown(true); }
    static bool play(TKQCCShowManagerInterface& m, const CSCCMovPs& mv, bool painted);
    static void toOpening(TKQCCShowManagerInterface& m);
    // The record's set-up pieces, else the opening.
    static void toRecordStart(TKQCCShowManagerInterface& m, const TKQCCStoneList& setup = {});
    static void repaint(TKQCCShowManagerInterface& m) { m.TKQCCShowManagerInterface::to_ResizeBdSize(); }
    static QPoint markShown(const TKQCCShowManagerInterface& m, const QPoint& p);
};

template <class Course>
using TKQCCBocBoardOf = TKQChessBocBoardOf<TKQCCShowManagerInterface, Course, KQCCBocBoard>;

// The commentator's board.
class TKQCCVRGmBocMng : public TKQCCBocBoardOf<TKQChessBocCommentator<CSCCMovPs>>
{
public:
    TKQCCVRGmBocMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    void net_RmGoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    // A click at a board point (left button): a letter in letter mode, else the
    // selection and the variation move of a study.
    void click_BoardPoint(const QPoint& b);
    // The diagram of the study for publishing, by the own user.
    TKQZerinSmcDgm get_NowScmDgm(const QString& ownid) const;
    // The record text for the study dialog: the live record, or the study's record.
    QString get_NowStdyDlgQPString() const;

    // The record's header (names, result) for the records built here.
    TKQCCQiPu Manul_Chs;
    TKQCCStoneList St_BoardStones;

protected:
    // The record's start takes its set-up pieces.
    void bd_ToRecordStart() override { KQCCBocBoard::toRecordStart(*this, Manul_Chs.add_stones); }
    void study_Begins() override;
    void after_StudyCleared() override;

private:
    TKQCCQiPu studyRecord() const;
};

// The audience's board.
class TKQCCVRGmBocLkOnMng : public TKQCCBocBoardOf<TKQChessBocAudience<CSCCMovPs>>
{
public:
    using TKQChessBocBoardOf::TKQChessBocBoardOf;

    void net_RmGoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
};

// A move of two points.
CSCCMovPs kqCCMove(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
// Relayed marks of the wire ([text, x, y]) as board marks; a mark without text is left out.
inline QList<KQBocMark> kqCCBocMarks(const TKQCCMarkList& marks)
{
    return kqBocMarks(marks);
}

// The rooms' requests through the Chinese-chess bean.
using TKQCCBocBeanSend = TKQChessBocBeanSend<TKQCChsTrsBean, false>;
