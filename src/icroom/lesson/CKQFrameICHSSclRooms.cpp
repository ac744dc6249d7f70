#include "icroom/lesson/CKQFrameICHSSclRooms.h"

#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/common/CKQChessRoomColumn.h"

QList<TKQChessLessonRoom::PieceItem> KQICScl::pieces(const TKQGOLangDic& L)
{
    return {{"King", L.CAP_ICHSST_WG, KQIC_KING},     {"Queen", L.CAP_ICHSST_WH, KQIC_QUEEN},
            {"Bishop", L.CAP_ICHSST_XG, KQIC_BISHOP}, {"Knight", L.CAP_ICHSST_MA, KQIC_KNIGHT},
            {"Rook", L.CAP_ICHSST_CE, KQIC_ROOK},     {"Pawn", L.CAP_ICHSST_BG, KQIC_PAWN}};
}
