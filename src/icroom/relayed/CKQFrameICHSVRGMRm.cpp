#include "icroom/relayed/CKQFrameICHSVRGMRm.h"

#include "resources/CKQGOLangDic.h"

TKQChessVRGmLook KQICVRGm::look(const TKQGOLangDic& l)
{
    return {TKQGoFrameInterface::ChessInternational, "WT", l.VRGM_WTBSINFO, l.VRGM_RESTWTWIN, l.ROOM_ICFMTVRGM, 3};
}
