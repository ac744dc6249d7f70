#include "icroom/contest/CFmICZRCntGmRm.h"

#include "beans/CKQTrsSendPort.h"
#include "chess/CKQICLogicDef.h"
#include "roomkit/boards/CDialogPawnChange.h"
#include "icroom/contest/CDlgCtGmFullScrIC.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/host/CKQRoomHost.h"

namespace {
const TKQCntGmKind kChess{TKQGoFrameInterface::ChessInternational,
                          "Image_WTFace",
                          "Label_WTName",
                          "SpTm_Wt_AllTm",
                          "SpTm_Wt_StpTm",
                          "Label_WTSecTime",
                          "Image_BKFace",
                          "Label_BKName",
                          "SpTm_BK_AllTm",
                          "SpTm_BK_StpTm",
                          "Label_BKSecTime",
                          &TKQGoResourceMIX::StoneIconList_IC,
                          &TKQGoUserInfo::us_ichs_level,
                          &TKQGoUserInfo::usScore_IC,
                          &TKQGoUserInfo::us_ichs_wins,
                          &TKQGoUserInfo::us_ichs_fails,
                          &TKQGoUserInfo::getUserICHSLevelString,
                          {KQTrs::TSAct_ZRCtGmGoStn_IC, KQTrs::TSAct_ZRCtGmAppStdOff_IC,
                           KQTrs::TSAct_ZRCtGmAgreStdOff_IC, KQTrs::TSAct_ZRCtGmTmOFlow_IC,
                           KQTrs::TSAct_ZRCtGmSurnd_IC}};
QString n(qint32 v)
{
    return QString::number(v);
}
} // namespace

const TKQCntGmKind& KQICCntOwn::kind()
{
    return kChess;
}

std::optional<KQTrs> KQICCntOwn::verdictOf(qint32 result, bool rulesDraw)
{
    switch (result) {
    case KQIC_MV_KINGTAKEN:
    case KQIC_MV_CHECKMATE:
        return KQTrs::TSAct_ZRCtGmKillGtm_IC;
    case KQIC_MV_STALEMATE:
        return KQTrs::TSAct_ZRCtGmBIHE_IC;
    case KQIC_MV_VIOLATION:
        return KQTrs::TSAct_ZRCtGmOvRule_IC;
    default:
        if (rulesDraw)
            return KQTrs::TSAct_ZRCtGmRuleEq_IC;
        return std::nullopt;
    }
}

TFmICZRCntGmRm::TFmICZRCntGmRm(qint32 roomid, IKQSendPort* port, IKQICZRCntRoomServices* services, QWidget* parent)
    : TKQChessCntGmRoomOf(roomid, port, services, parent)
{
    setObjectName(QStringLiteral("FmICZRCntGmRm"));
    pawnAsk = [this](int colour) {
        // Through the full-screen window, so that the box lies above it.
        if (auto* dlg = qobject_cast<TDlgCtGmFullScrIC*>(m_services->fullScreen_Dlg(get_RoomNum())))
            return dlg->get_DlgPawnChange(colour);
        return TDialogPawnChange::ask(this, colour);
    };
    Mng_CntGm->choosePawnChange = [this](int colour) { return pawnAsk ? pawnAsk(colour) : KQIC_QUEEN; };
    Mng_CntGm->onSelfMove = [this](const QPoint& s, const QPoint& d, qint32 r, qint32 code) {
        dts_SndGoStone(s, d, r, code);
    };
}

void TFmICZRCntGmRm::dts_SndGoStone(const QPoint& src, const QPoint& dst, qint32 result, qint32 code)
{
    send_OwnMove({n(src.x()), n(src.y()), n(dst.x()), n(dst.y()), n(code)}, result);
}

void TFmICZRCntGmRm::dts_RecGoStone(const QString& usid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty,
                                    qint32 code, qint32 lefttime)
{
    rec_Move(usid, lefttime, [&] { return Mng_CntGm->game_GoStone(QPoint(srcx, srcy), QPoint(dstx, dsty), code); });
}
