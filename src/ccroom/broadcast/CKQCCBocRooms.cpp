#include "ccroom/broadcast/CKQCCBocRooms.h"

#include "beans/CKQCChsTrsBean.h"

QString KQCCBoc::levelText(const TKQGoUserInfo& u)
{
    return TKQGoUserInfo::getUserCCHSLevelString(u.us_cchs_level);
}

QString KQCCBoc::message(const TKQGOLangDic& L, const QString& key)
{
    return key == QLatin1String("MSG_CHSKILLKING") ? L.MSG_CHSKILLKING : L.MSG_CHSKINGBEDD;
}

std::optional<KQChessBocRecordTexts> KQCCBoc::liveRecord(const Small& s, const TKQChessBocGameInfo& g, int)
{
    auto rec = s.get_NowStdyDlgQPString();
    if (!rec)
        return std::nullopt;
    rec->game_red = g.firstNick;
    rec->game_redlevel = g.firstLevel;
    rec->game_black = g.secondNick;
    rec->game_blacklevel = g.secondLevel;
    rec->game_result = g.result;
    rec->game_alltime = QString::number(g.limitTime / 60);
    return KQChessBocRecordTexts{rec->get_SaveQiPuString(), QString()};
}

std::unique_ptr<IKQChessBocRoomSend> KQCCBoc::makeSend()
{
    if (TKQCChsTrsBean* bean = KQCChsTrsBean())
        return std::make_unique<TKQCCBocBeanSend>(*bean);
    return nullptr;
}

QString KQCCBoc::moveText(const Move& mv)
{
    return QStringLiteral("%1%2%3%4").arg(mv.src_pos.x()).arg(mv.src_pos.y()).arg(mv.dst_pos.x()).arg(mv.dst_pos.y());
}

TFmCCVRBocRm::TFmCCVRBocRm(qint32 rmid, IKQChessBocHost& host, QWidget* parent)
    : TKQChessBocCommentatorRoom(rmid, host, parent)
{}

TFmCCVRBocRm::~TFmCCVRBocRm() = default;

TFmCCVRBocLKOnRm::TFmCCVRBocLKOnRm(qint32 rmid, IKQChessBocHost& host, QWidget* parent)
    : TKQChessBocAudienceRoom(rmid, host, parent)
{}

TFmCCVRBocLKOnRm::~TFmCCVRBocLKOnRm() = default;
