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
