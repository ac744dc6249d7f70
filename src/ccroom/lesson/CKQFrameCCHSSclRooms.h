#pragma once
// The Chinese-chess lesson rooms: the teacher's (TFrameCCHSSCLRm) over the teacher's
// lesson board, the pupil's (TFrameCCHSSclLkOnRm) over the board that follows it, and the
// recorded-lesson player (TFmCCHSRecdLkOn) over the pupil's board.
#include "ccroom/lesson/CKQCCSclMng.h"
#include "roomkit/lesson/CKQChessLessonPlayer.h"
#include "roomkit/lesson/CKQChessLessonRoomOf.h"

// What the lesson rooms take from the game.
struct KQCCScl : KQChessLessonGame<TKQGoFrameInterface::ChessChinese, TKQCCSCLMng, TKQCCSclLkOnMng>
{
    static QString firstCaption(const TKQGOLangDic& L) { return L.CAP_RED; }
    // The pieces of the set-up menus.
    static QList<TKQChessLessonRoom::PieceItem> pieces(const TKQGOLangDic& L);
    static CSCCStone stone(qint32 colour, qint32 type) { return CSCCStone(type, KQCC_NOPOS(), colour); }
};

using TFrameCCHSSCLRm = TKQChessTeacherRoomOf<KQCCScl>;
using TFrameCCHSSclLkOnRm = TKQChessPupilRoomOf<KQCCScl>;
using TFmCCHSRecdLkOn = TKQChessLessonPlayerOf<KQCCScl>;
