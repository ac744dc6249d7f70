#include "ccroom/relayed/CKQFrameCCHSVRGMRm.h"

#include "beans/CKQCChsTrsBean.h"
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "ccroom/relayed/CKQCCVRGmMng.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

namespace {

TKQChessVRGmLook look(const TKQGOLangDic& l)
{
    return {TKQGoFrameInterface::ChessChinese, "RD", l.VRGM_RDBSINFO, l.VRGM_RESTRDWIN, l.ROOM_CCFMTVRGM, 2};
}

} // namespace

TFrameCCHSVRGMRm::TFrameCCHSVRGMRm(qint32 roomid, TKQRoomHost* host, TKQCChsTrsBean* bean, QWidget* parent)
    : TKQChessVRGmRoomOf(roomid, host, look(host->LANG_DIC()), bean, parent)
{
    setObjectName(QStringLiteral("FrameCCHSVRGMRm"));
    Mng_VirGm->onMove = [this](const QPoint& src, const QPoint& dst) { dts_NSdGoStone(src, dst, -1); };
}

TFrameCCHSVRGMRm::~TFrameCCHSVRGMRm() = default;

void TFrameCCHSVRGMRm::req_Info(const TKQChessVRGmEntry& e)
{
    m_bean->dts_CCAppUPVRGmInfo(get_RoomNum(), e.fstname, e.fstfcid, e.fstlevel, e.bkname, e.bkfcid, e.bklevel,
                                e.gmname, e.lmtm, e.lmstptm, e.lmsec, e.secct, e.gmotherinfo);
}

void TFrameCCHSVRGMRm::req_Start()
{
    m_bean->dts_CCAppVRGmStart(get_RoomNum());
}

void TFrameCCHSVRGMRm::req_Move(const QPoint& src, const QPoint& dst, qint32 /*code*/)
{
    m_bean->dts_CCAppVRGmGoSt(get_RoomNum(), src, dst, clockFst.tm, clockFst.sct, clockBK.tm, clockBK.sct);
}

void TFrameCCHSVRGMRm::req_Regret()
{
    m_bean->dts_CCAppVRGmPst(get_RoomNum());
}

void TFrameCCHSVRGMRm::req_MidInfo(qint32 stidx, const QString& text)
{
    m_bean->dts_CCAppVRGmMidInfo(get_RoomNum(), stidx, text);
}

void TFrameCCHSVRGMRm::req_Over(const QString& overtext, qint32 result)
{
    m_bean->dts_CCAppVRGmOver(get_RoomNum(), overtext, QString(), result);
}

void TFrameCCHSVRGMRm::req_SaveQP()
{
    m_bean->dts_CCAppVRGmSvQP(get_RoomNum());
}

void TFrameCCHSVRGMRm::req_ExitKeep()
{
    m_bean->dts_CCAppVRGmExtRmMtRm(get_RoomNum());
}

void TFrameCCHSVRGMRm::req_ExitDelete()
{
    m_bean->dts_CCAppVRGmExtRmDelRm(get_RoomNum());
}

void TFrameCCHSVRGMRm::req_AuthBoc(const QString& usid)
{
    m_bean->dts_CCAppVRGmAuzhBocUsid(get_RoomNum(), usid);
}

void TFrameCCHSVRGMRm::open_Study()
{
    if (TDlgCChsQPStudy* old = KQCCStudyDialogIfAny(); old && old->isVisible())
        return;
    TKQCCQiPu qp;
    qp.game_red = UserNm_Fst;
    qp.game_black = UserNm_BK;
    qp.game_redlevel = levelFst();
    qp.game_blacklevel = levelBK();
    qp.game_name = gameName();
    for (const CSCCMovPs& mv : Mng_VirGm->the_board.play_history.stone_movs)
        qp.addLastStep(&mv);
    TDlgCChsQPStudy* dlg = KQCCStudyDialog(window());
    dlg->set_RoomNum(get_RoomNum());
    dlg->ini_QUInfo(&qp, true);
    dlg->set_CanSdDgm(false);
    m_host->showDlg_InCenter(dlg);
}
