#include "icroom/relayed/CKQFrameICHSVRGMRm.h"

#include "beans/CKQIChsTrsBean.h"
#include "icroom/common/CDialogPawnChange.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "icroom/relayed/CKQICVRGmMng.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

namespace {

TKQChessVRGmLook look(const TKQGOLangDic& l)
{
    return {TKQGoFrameInterface::ChessInternational, "WT", l.VRGM_WTBSINFO, l.VRGM_RESTWTWIN, l.ROOM_ICFMTVRGM, 3};
}

} // namespace

TFrameICHSVRGMRm::TFrameICHSVRGMRm(qint32 roomid, TKQRoomHost* host, TKQIChsTrsBean* bean, QWidget* parent)
    : TKQChessVRGmRoomOf(roomid, host, look(host->LANG_DIC()), bean, parent)
{
    setObjectName(QStringLiteral("FrameICHSVRGMRm"));
    Mng_VirGm->choosePawnChange = [this](int colour) { return TDialogPawnChange::ask(this, colour); };
    Mng_VirGm->onMove = [this](const QPoint& src, const QPoint& dst, qint32 code) { dts_NSdGoStone(src, dst, code); };
}

TFrameICHSVRGMRm::~TFrameICHSVRGMRm() = default;

void TFrameICHSVRGMRm::req_Info(const TKQChessVRGmEntry& e)
{
    m_bean->dts_ICAppUPVRGmInfo(get_RoomNum(), e.fstname, e.fstfcid, e.fstlevel, e.bkname, e.bkfcid, e.bklevel,
                                e.gmname, e.lmtm, e.lmstptm, e.lmsec, e.secct, e.gmotherinfo);
}

void TFrameICHSVRGMRm::req_Start()
{
    m_bean->dts_ICAppVRGmStart(get_RoomNum());
}

void TFrameICHSVRGMRm::req_Move(const QPoint& src, const QPoint& dst, qint32 code)
{
    m_bean->dts_ICAppVRGmGoSt(get_RoomNum(), src, dst, code, clockFst.tm, clockFst.sct, clockBK.tm, clockBK.sct);
}

void TFrameICHSVRGMRm::req_Regret()
{
    m_bean->dts_ICAppVRGmPst(get_RoomNum());
}

void TFrameICHSVRGMRm::req_MidInfo(qint32 stidx, const QString& text)
{
    m_bean->dts_ICAppVRGmMidInfo(get_RoomNum(), stidx, text);
}

void TFrameICHSVRGMRm::req_Over(const QString& overtext, qint32 result)
{
    m_bean->dts_ICAppVRGmOver(get_RoomNum(), overtext, QString(), result);
}

void TFrameICHSVRGMRm::req_SaveQP()
{
    m_bean->dts_ICAppVRGmSvQP(get_RoomNum());
}

void TFrameICHSVRGMRm::req_ExitKeep()
{
    m_bean->dts_ICAppVRGmExtRmMtRm(get_RoomNum());
}

void TFrameICHSVRGMRm::req_ExitDelete()
{
    m_bean->dts_ICAppVRGmExtRmDelRm(get_RoomNum());
}

void TFrameICHSVRGMRm::req_AuthBoc(const QString& usid)
{
    m_bean->dts_ICAppVRGmAuzhBocUsid(get_RoomNum(), usid);
}

void TFrameICHSVRGMRm::open_Study()
{
    if (TDlgIChsQPStudy* old = KQICStudyDialogIfAny(); old && old->isVisible())
        return;
    TKQICQiPu qp;
    qp.game_white = UserNm_Fst;
    qp.game_black = UserNm_BK;
    qp.game_whitelevel = levelFst();
    qp.game_blacklevel = levelBK();
    qp.game_name = gameName();
    for (const KQIC_MOVPOS& mv : Mng_VirGm->the_board.play_history.stone_movs)
        qp.addLastStep(mv);
    TDlgIChsQPStudy* dlg = KQICStudyDialog(window());
    dlg->set_RoomNum(get_RoomNum());
    dlg->ini_QUInfo(&qp, true);
    dlg->set_CanSdDgm(false);
    m_host->showDlg_InCenter(dlg);
}
