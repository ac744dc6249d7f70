#include "ccroom/relayed/CKQFrameCCHSVRGMRm.h"

#include "resources/CKQGOLangDic.h"

TKQChessVRGmLook KQCCVRGm::look(const TKQGOLangDic& l)
{
    return {TKQGoFrameInterface::ChessChinese, "RD", l.VRGM_RDBSINFO, l.VRGM_RESTRDWIN, l.ROOM_CCFMTVRGM, 2};
}
