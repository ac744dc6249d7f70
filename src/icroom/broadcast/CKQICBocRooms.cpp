#include "icroom/broadcast/CKQICBocRooms.h"

#include "beans/CKQIChsTrsBean.h"

QList<KQBocMark> KQICBoc::marks(const MarkList& l)
{
    QList<KQBocMark> out;
    for (const KQIC_MARK& m : l) {
        if (const auto letter = KQBocRules::markLetter(m.mk_val))
            out.append(KQBocMark{m.mk_pos, QString(*letter)});
    }
    return out;
}

QString KQICBoc::levelText(const TKQGoUserInfo& u)
{
    return TKQGoUserInfo::getUserICHSLevelString(u.us_ichs_level);
}

QString KQICBoc::message(const TKQGOLangDic& L, const QString& key)
{
    if (key == QLatin1String("MSG_CHSKILLKING"))
        return L.MSG_CHSKILLKING;
    return key == QLatin1String("MSG_CHSBIHE") ? L.MSG_CHSBIHE : L.MSG_CHSKINGBEDD;
}

std::optional<KQChessBocRecordTexts> KQICBoc::liveRecord(const Small& s, const TKQChessBocGameInfo& g, int)
{
    auto rec = s.get_NowStdyDlgQPString();
    if (!rec)
        return std::nullopt;
    rec->game_white = g.firstNick;
    rec->game_whitelevel = g.firstLevel;
    rec->game_black = g.secondNick;
    rec->game_blacklevel = g.secondLevel;
    rec->game_name = g.gameName;
    rec->game_result = g.result;
    rec->game_alltime = QString::number(g.limitTime / 60);
    s.fill_Pgn(*rec);
    return KQChessBocRecordTexts{rec->get_SaveQiPuString(), rec->pgn_filecont};
}

std::unique_ptr<IKQChessBocRoomSend> KQICBoc::makeSend()
{
    if (TKQIChsTrsBean* bean = KQIChsTrsBean())
        return std::make_unique<TKQICBocBeanSend>(*bean);
    return nullptr;
}

QString KQICBoc::moveText(const Move& mv)
{
    QString t =
        QStringLiteral("%1%2%3%4").arg(mv.src_pos.x()).arg(mv.src_pos.y()).arg(mv.dst_pos.x()).arg(mv.dst_pos.y());
    if (mv.pwn_chg > 0)
        t += QLatin1Char('=') + QString::number(mv.pwn_chg);
    return t;
}

TFmICVRBocRm::TFmICVRBocRm(qint32 rmid, IKQChessBocHost& host, QWidget* parent)
    : TKQChessBocCommentatorRoom(rmid, host, parent)
{}

TFmICVRBocRm::~TFmICVRBocRm() = default;

TFmICVRBocLKOnRm::TFmICVRBocLKOnRm(qint32 rmid, IKQChessBocHost& host, QWidget* parent)
    : TKQChessBocAudienceRoom(rmid, host, parent)
{}

TFmICVRBocLKOnRm::~TFmICVRBocLKOnRm() = default;
