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

TFrameICHSSCLRm::TFrameICHSSCLRm(qint32 rmid, IKQChessLessonHost& host, TKQGoResourceMIX* resmix, QWidget* parent)
    : TKQChessTeacherRoomOf(rmid, host, resmix, parent)
{}

TFrameICHSSCLRm::~TFrameICHSSCLRm() = default;

void TFrameICHSSCLRm::pick_Piece(qint32 colour, qint32 type)
{
    KQIC_Stone st;
    st.c_type = type;
    st.c_col = colour;
    Mng_Scl->set_AddToBoardStone(st);
}

TFrameICHSSclLkOnRm::TFrameICHSSclLkOnRm(qint32 rmid, IKQChessLessonHost& host, TKQGoResourceMIX* resmix,
                                         QWidget* parent)
    : TKQChessPupilRoomOf(rmid, host, resmix, parent)
{}

TFrameICHSSclLkOnRm::~TFrameICHSSclLkOnRm() = default;

TFmICHSRecdLkOn::TFmICHSRecdLkOn(IKQChessPlayerHost& host, TKQGoResourceMIX* resmix, QWidget* parent)
    : TKQChessLessonPlayer(ChessInternational, host, parent)
    , Mng_Scl(std::make_unique<TKQICSclLkOnMng>(boardPanel(), resmix))
{
    Mng_Scl->Room_ID = get_RoomNum();
    attach_Board(Mng_Scl.get());
    set_Pictures(resmix);
}

TFmICHSRecdLkOn::~TFmICHSRecdLkOn() = default;
