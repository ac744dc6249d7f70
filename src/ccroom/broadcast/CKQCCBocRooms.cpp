#include "ccroom/broadcast/CKQCCBocRooms.h"

#include "beans/CKQCChsTrsBean.h"

QString KQCCBoc::levelText(const TKQGoUserInfo& u)
{
    return TKQGoUserInfo::getUserCCHSLevelString(u.us_cchs_level);
}

std::unique_ptr<IKQChessBocRoomSend> KQCCBoc::makeSend()
{
    return TKQCCBocBeanSend::of(KQCChsTrsBean());
}
