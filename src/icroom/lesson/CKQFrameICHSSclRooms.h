#pragma once
// The chess lesson rooms: the teacher's (TFrameICHSSCLRm) over the teacher's lesson board,
// the pupil's (TFrameICHSSclLkOnRm) over the board that follows it, and the
// recorded-lesson player (TFmICHSRecdLkOn) over the pupil's board.
#include "icroom/lesson/CKQICSclMng.h"
#include "roomkit/lesson/CKQChessLessonPlayer.h"
#include "roomkit/lesson/CKQChessLessonRoomOf.h"

// What the lesson rooms take from the game.
struct KQICScl : KQChessLessonGame<TKQGoFrameInterface::ChessInternational, TKQICSCLMng, TKQICSclLkOnMng>
{
    static QString firstCaption(const TKQGOLangDic& L) { return L.CAP_WHITE; }
    // The pieces of the set-up menus.
    static QList<TKQChessLessonRoom::PieceItem> pieces(const TKQGOLangDic& L);
    static KQIC_Stone stone(qint32 colour, qint32 type)
    {
        KQIC_Stone st;
        st.c_type = type;
        st.c_col = colour;
        return st;
    }
};

using TFrameICHSSCLRm = TKQChessTeacherRoomOf<KQICScl>;
using TFrameICHSSclLkOnRm = TKQChessPupilRoomOf<KQICScl>;
using TFmICHSRecdLkOn = TKQChessLessonPlayerOf<KQICScl>;
