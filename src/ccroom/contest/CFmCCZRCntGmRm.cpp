#include "ccroom/contest/CFmCCZRCntGmRm.h"

#include "beans/CKQTrsSendPort.h"
#include "cchess/CKQCCDefine.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/host/CKQRoomHost.h"

namespace {
const TKQCntGmKind kChineseChess{TKQGoFrameInterface::ChessChinese,
                                 "Image_RedFace",
                                 "Label_RedName",
                                 "SpTm_Rd_AllTm",
                                 "SpTm_Rd_StpTm",
                                 "Label_RedSecTime",
                                 "Image_BKFace",
                                 "Label_BlackName",
                                 "SpTm_Bk_AllTm",
                                 "SpTm_BK_StpTm",
                                 "Label_BKSecTime",
                                 &TKQGoResourceMIX::StoneIconList_CC,
                                 &TKQGoUserInfo::us_cchs_level,
                                 &TKQGoUserInfo::usScore_CC,
                                 &TKQGoUserInfo::us_cchs_wins,
                                 &TKQGoUserInfo::us_cchs_fails,
                                 &TKQGoUserInfo::getUserCCHSLevelString,
                                 {KQTrs::TSAct_ZRCtGmGoStn_CC, KQTrs::TSAct_ZRCtGmAppStdOff_CC,
                                  KQTrs::TSAct_ZRCtGmAgreStdOff_CC, KQTrs::TSAct_ZRCtGmTmOFlow_CC,
                                  KQTrs::TSAct_ZRCtGmSurnd_CC}};
QString n(qint32 v)
{
    return QString::number(v);
}
} // namespace

const TKQCntGmKind& KQCCCntOwn::kind()
{
    return kChineseChess;
}

std::optional<KQTrs> KQCCCntOwn::verdictOf(qint32 result, bool)
{
    switch (result) {
    case KQCC_MV_KINGTAKEN:
    case KQCC_MV_NOMOVE:
        return KQTrs::TSAct_ZRCtGmKillGtm_CC;
    case KQCC_MV_RULELOSS:
        return KQTrs::TSAct_ZRCtGmOvRule_CC;
    case KQCC_MV_RULEDRAW:
        return KQTrs::TSAct_ZRCtGmRuleEq_CC;
    default:
        return std::nullopt;
    }
}

bool KQCCCntOwn::noticeAfter(qint32 result)
{
    return result != KQCC_MV_RULELOSS && result != KQCC_MV_RULEDRAW;
}

QString KQCCCntOwn::ruleNotice(const TKQCCZRCntGmMng& b)
{
    const TKQCCMovPsList& h = b.the_board.play_history.stone_movs;
    return h.size() < 6 ? QString() : h.last().mv_rule_pmt;
}

QString KQCCCntOwn::ruleResult(const TKQCCZRCntGmMng& b)
{
    const TKQCCMovPsList& h = b.the_board.play_history.stone_movs;
    return h.size() >= 6 ? h.last().mv_rule_rst : QString();
}

TFmCCZRCntGmRm::TFmCCZRCntGmRm(qint32 roomid, IKQSendPort* port, IKQCCZRCntRoomServices* services, QWidget* parent)
    : TKQChessCntGmRoomOf(roomid, port, services, parent)
{
    setObjectName(QStringLiteral("FmCCZRCntGmRm"));
    Mng_CntGm->onSelfMove = [this](const QPoint& s, const QPoint& d, qint32 r) { dts_SndGoStone(s, d, r); };
}

void TFmCCZRCntGmRm::dts_SndGoStone(const QPoint& src, const QPoint& dst, qint32 result)
{
    send_OwnMove({n(src.x()), n(src.y()), n(dst.x()), n(dst.y())}, result);
}

void TFmCCZRCntGmRm::dts_RecGoStone(const QString& usid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty,
                                    qint32 lefttime)
{
    rec_Move(usid, lefttime, [&] { return Mng_CntGm->game_GoStone(QPoint(srcx, srcy), QPoint(dstx, dsty)); });
}
