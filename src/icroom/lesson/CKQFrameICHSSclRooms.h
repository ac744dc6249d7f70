#pragma once
// The chess lesson rooms: the teacher's (TFrameICHSSCLRm) over the teacher's lesson
// board, and the pupil's (TFrameICHSSclLkOnRm) over the board that follows it.
#include "icroom/lesson/CKQICSclMng.h"
#include "roomkit/lesson/CKQChessLessonPlayer.h"
#include "roomkit/lesson/CKQChessLessonRoomOf.h"

// What the lesson rooms take from the game.
struct KQICScl
{
    static constexpr qint32 Chess = TKQGoFrameInterface::ChessInternational;
    static QString firstCaption(const TKQGOLangDic& L) { return L.CAP_WHITE; }
    // The pieces of the set-up menus.
    static QList<TKQChessLessonRoom::PieceItem> pieces(const TKQGOLangDic& L);
};

class TFrameICHSSCLRm : public TKQChessTeacherRoomOf<KQICScl, TKQICSCLMng>
{
    Q_OBJECT
public:
    TFrameICHSSCLRm(qint32 rmid, IKQChessLessonHost& host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr);
    ~TFrameICHSSCLRm() override;

protected:
    void pick_Piece(qint32 colour, qint32 type) override;
};

class TFrameICHSSclLkOnRm : public TKQChessPupilRoomOf<KQICScl, TKQICSclLkOnMng>
{
    Q_OBJECT
public:
    TFrameICHSSclLkOnRm(qint32 rmid, IKQChessLessonHost& host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr);
    ~TFrameICHSSclLkOnRm() override;
};

// The recorded-lesson player over the pupil's board.
class TFmICHSRecdLkOn : public TKQChessLessonPlayer
{
    Q_OBJECT
public:
    TFmICHSRecdLkOn(IKQChessPlayerHost& host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr);
    ~TFmICHSRecdLkOn() override;
    TKQICSclLkOnMng& board() const { return *Mng_Scl; }

private:
    std::unique_ptr<TKQICSclLkOnMng> Mng_Scl;
};
