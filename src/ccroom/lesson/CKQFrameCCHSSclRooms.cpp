#include "ccroom/lesson/CKQFrameCCHSSclRooms.h"

#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/common/CKQChessRoomColumn.h"

QList<TKQChessLessonRoom::PieceItem> KQCCScl::pieces(const TKQGOLangDic& L)
{
    return {{"King", L.CAP_CCHSST_WG, KQCC_JIANG},  {"Shi", L.CAP_CCHSST_SI, KQCC_SHI},
            {"Xiang", L.CAP_CCHSST_XG, KQCC_XIANG}, {"Ma", L.CAP_CCHSST_MA, KQCC_MA},
            {"Che", L.CAP_CCHSST_CE, KQCC_CHE},     {"Pao", L.CAP_CCHSST_PO, KQCC_PAO},
            {"Bing", L.CAP_CCHSST_BG, KQCC_BING}};
}

TFrameCCHSSCLRm::TFrameCCHSSCLRm(qint32 rmid, IKQChessLessonHost& host, TKQGoResourceMIX* resmix, QWidget* parent)
    : TKQChessTeacherRoomOf(rmid, host, resmix, parent)
{}

TFrameCCHSSCLRm::~TFrameCCHSSCLRm() = default;

void TFrameCCHSSCLRm::pick_Piece(qint32 colour, qint32 type)
{
    Mng_Scl->set_AddToBoardStone(CSCCStone(type, KQCC_NOPOS(), colour));
}

TFrameCCHSSclLkOnRm::TFrameCCHSSclLkOnRm(qint32 rmid, IKQChessLessonHost& host, TKQGoResourceMIX* resmix,
                                         QWidget* parent)
    : TKQChessPupilRoomOf(rmid, host, resmix, parent)
{}

TFrameCCHSSclLkOnRm::~TFrameCCHSSclLkOnRm() = default;

TFmCCHSRecdLkOn::TFmCCHSRecdLkOn(IKQChessPlayerHost& host, TKQGoResourceMIX* resmix, QWidget* parent)
    : TKQChessLessonPlayer(ChessChinese, host, parent)
    , Mng_Scl(std::make_unique<TKQCCSclLkOnMng>(boardPanel(), resmix))
{
    Mng_Scl->Room_ID = get_RoomNum();
    attach_Board(Mng_Scl.get());
    set_Pictures(resmix);
}

TFmCCHSRecdLkOn::~TFmCCHSRecdLkOn() = default;
