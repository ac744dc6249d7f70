#include "icroom/broadcast/CKQICBocRooms.h"

#include "beans/CKQIChsTrsBean.h"

QString KQICBoc::levelText(const TKQGoUserInfo& u)
{
    return TKQGoUserInfo::getUserICHSLevelString(u.us_ichs_level);
}

void KQICBoc::head(TKQICQiPu& rec, const TKQChessBocGameInfo& g)
{
    rec.game_white = g.firstNick;
    rec.game_whitelevel = g.firstLevel;
    rec.game_name = g.gameName;
}

QString KQICBoc::pgn(const Small& s, TKQICQiPu& rec)
{
    s.fill_Pgn(rec);
    return rec.pgn_filecont;
}

std::unique_ptr<IKQChessBocRoomSend> KQICBoc::makeSend()
{
    return TKQICBocBeanSend::of(KQIChsTrsBean());
}
