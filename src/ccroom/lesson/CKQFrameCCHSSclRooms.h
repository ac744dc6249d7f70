#pragma once
// The Chinese-chess lesson rooms: the teacher's (TFrameCCHSSCLRm) over the teacher's
// lesson board, and the pupil's (TFrameCCHSSclLkOnRm) over the board that follows it.
#include "ccroom/lesson/CKQCCSclMng.h"
#include "roomkit/lesson/CKQChessLessonPlayer.h"
#include "roomkit/lesson/CKQChessLessonRoomOf.h"

// What the lesson rooms take from the game.
struct KQCCScl
{
    static constexpr qint32 Chess = TKQGoFrameInterface::ChessChinese;
    static QString firstCaption(const TKQGOLangDic& L) { return L.CAP_RED; }
    // The pieces of the set-up menus.
    static QList<TKQChessLessonRoom::PieceItem> pieces(const TKQGOLangDic& L);
};

class TFrameCCHSSCLRm : public TKQChessTeacherRoomOf<KQCCScl, TKQCCSCLMng>
{
    Q_OBJECT
public:
    TFrameCCHSSCLRm(qint32 rmid, IKQChessLessonHost& host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr);
    ~TFrameCCHSSCLRm() override;

protected:
    void pick_Piece(qint32 colour, qint32 type) override;
};

class TFrameCCHSSclLkOnRm : public TKQChessPupilRoomOf<KQCCScl, TKQCCSclLkOnMng>
{
    Q_OBJECT
public:
    TFrameCCHSSclLkOnRm(qint32 rmid, IKQChessLessonHost& host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr);
    ~TFrameCCHSSclLkOnRm() override;
};

// The recorded-lesson player over the pupil's board.
class TFmCCHSRecdLkOn : public TKQChessLessonPlayer
{
    Q_OBJECT
public:
    TFmCCHSRecdLkOn(IKQChessPlayerHost& host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr);
    ~TFmCCHSRecdLkOn() override;
    TKQCCSclLkOnMng& board() const { return *Mng_Scl; }

private:
    std::unique_ptr<TKQCCSclLkOnMng> Mng_Scl;
};
