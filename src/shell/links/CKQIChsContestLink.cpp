#include "shell/links/CKQIChsContestLink.h"

#include "icroom/contest/CDlgCtGmFullScrIC.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "session/CKQSession.h"

TKQIChsContestLink::TKQIChsContestLink(TKQSession& session, IKQCntGmRoomLinkHost& host)
    : TKQCntGmRoomLink(session, host, TKQGoFrameInterface::ChessInternational,
                       &TKQGOSettingInfoDic::INFO_SYS_CGRuNtDlg_IC)
{}

TKQCntGmRoom* TKQIChsContestLink::new_TabRoom(qint32 rmid)
{
    return new TFmICZRCntGmRm(rmid, m_host.roomPort(), this);
}

TDlgCtGmFullScrRoom* TKQIChsContestLink::new_Window(qint32 rmid)
{
    return new TDlgCtGmFullScrIC(rmid, m_host.roomPort(), this);
}

void TKQIChsContestLink::apply_Game(const QString& userid)
{
    m_host.applyIChsGame(userid);
}

void TKQIChsContestLink::dts_GoZRGm_CmStRm(const TKQIChsContestRoomState& st)
{
    enter_Room<TFmICZRCntGmRm>(st);
}

void TKQIChsContestLink::recStep(qint32 rmid, const QString& usid, qint32 lefttime, const QPoint& src,
                                 const QPoint& dst, qint32 code)
{
    // A move for a room that is not a chess contest room is dropped.
    if (TFmICZRCntGmRm* r = room(rmid))
        r->dts_RecGoStone(usid, src.x(), src.y(), dst.x(), dst.y(), code, lefttime);
}

void TKQIChsContestLink::show_StudyDlg(const TKQICQiPu& record, qint32 rmid, qint32 qpnum, bool candgm,
                                       qint32 /*stindex*/)
{
    TDlgIChsQPStudy* dlg = KQICStudyDialog(m_host.studyParent());
    dlg->ini_QUInfo(&record, true);
    open_Study(dlg, rmid, candgm, qpnum);
}

bool TKQIChsContestLink::study_Shows(qint32 rmid, qint32 qpnum) const
{
    return study_Of(KQICStudyDialogIfAny(), rmid, qpnum);
}

void TKQIChsContestLink::study_Step(const KQIC_MOVPOS& move)
{
    if (TDlgIChsQPStudy* dlg = KQICStudyDialogIfAny())
        dlg->doRfsh_GoStep(move.src_pos, move.dst_pos, move.pwn_chg);
}

void TKQIChsContestLink::show_DgmStudy(const TKQZerinSmcDgm& dgm, qint32 rmid, bool candgm)
{
    TDlgIChsQPStudy* dlg = KQICStudyDialog(m_host.studyParent());
    dlg->ini_QUInfo(&dgm);
    open_Study(dlg, rmid, candgm, -1);
}

void TKQIChsContestLink::save_Record(const TKQICQiPu& record)
{
    // The record's own saving makes the file name safe from the players' nicknames.
    TKQICQiPu copy;
    copy.set_QiPuAttrInfo(&record);
    if (!copy.saveToFile())
        qInfo("contest room: the chess record was not saved");
}
