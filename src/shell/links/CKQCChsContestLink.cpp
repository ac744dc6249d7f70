#include "shell/links/CKQCChsContestLink.h"

#include "ccroom/records/CDlgCChsQPStudy.h"
#include "ccroom/contest/CDlgCtGmFullScrCC.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "session/CKQSession.h"

TKQCChsContestLink::TKQCChsContestLink(TKQSession& session, IKQCntGmRoomLinkHost& host)
    : TKQCntGmRoomLink(session, host, TKQGoFrameInterface::ChessChinese, &TKQGOSettingInfoDic::INFO_SYS_CGRuNtDlg_CC)
{}

TKQCntGmRoom* TKQCChsContestLink::new_TabRoom(qint32 rmid)
{
    return new TFmCCZRCntGmRm(rmid, m_host.roomPort(), this);
}

TDlgCtGmFullScrRoom* TKQCChsContestLink::new_Window(qint32 rmid)
{
    return new TDlgCtGmFullScrCC(rmid, m_host.roomPort(), this);
}

void TKQCChsContestLink::apply_Game(const QString& userid)
{
    m_host.applyCChsGame(userid);
}

void TKQCChsContestLink::dts_GoZRGm_CmStRm(const TKQCChsContestRoomState& st)
{
    enter_Room<TFmCCZRCntGmRm>(st);
}

void TKQCChsContestLink::recStep(qint32 rmid, const QString& usid, qint32 lefttime, const QPoint& src,
                                 const QPoint& dst)
{
    if (TFmCCZRCntGmRm* r = room(rmid))
        r->dts_RecGoStone(usid, src.x(), src.y(), dst.x(), dst.y(), lefttime);
}

void TKQCChsContestLink::show_StudyDlg(const TKQCCQiPu& record, qint32 rmid, qint32 qpnum, bool candgm,
                                       qint32 /*stindex*/)
{
    TDlgCChsQPStudy* dlg = KQCCStudyDialog(m_host.studyParent());
    dlg->ini_QUInfo(&record, true);
    open_Study(dlg, rmid, candgm, qpnum);
}

bool TKQCChsContestLink::study_Shows(qint32 rmid, qint32 qpnum) const
{
    return study_Of(KQCCStudyDialogIfAny(), rmid, qpnum);
}

void TKQCChsContestLink::study_Step(const CSCCMovPs& move)
{
    if (TDlgCChsQPStudy* dlg = KQCCStudyDialogIfAny())
        dlg->doRfsh_GoStep(move.src_pos, move.dst_pos);
}

void TKQCChsContestLink::show_DgmStudy(const TKQZerinSmcDgm& dgm, qint32 rmid, bool candgm)
{
    TDlgCChsQPStudy* dlg = KQCCStudyDialog(m_host.studyParent());
    dlg->ini_QUInfo(&dgm);
    open_Study(dlg, rmid, candgm, -1);
}

void TKQCChsContestLink::save_Record(const TKQCCQiPu& record)
{
    TKQCCQiPu copy;
    copy.set_QiPuAttrInfo(&record);
    if (!copy.saveToFile())
        qInfo("contest room: the Chinese-chess record was not saved");
}
