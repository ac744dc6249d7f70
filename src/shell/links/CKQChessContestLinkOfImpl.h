#pragma once
// The members of TKQChessContestLinkOf, included by the game's link that makes them.
#include "shell/links/CKQChessContestLinkOf.h"

#include <QtGlobal>

template <class G>
TKQChessContestLinkOf<G>::TKQChessContestLinkOf(TKQSession& session, IKQCntGmRoomLinkHost& host)
    : TKQCntGmRoomLink(session, host, G::chessType, G::ruleNotice)
{}

template <class G>
TKQCntGmRoom* TKQChessContestLinkOf<G>::new_TabRoom(qint32 rmid)
{
    return new Room(rmid, m_host.roomPort(), this);
}

template <class G>
TDlgCtGmFullScrRoom* TKQChessContestLinkOf<G>::new_Window(qint32 rmid)
{
    return new typename G::Window(rmid, m_host.roomPort(), this);
}

template <class G>
void TKQChessContestLinkOf<G>::apply_Game(const QString& userid)
{
    (m_host.*G::applyGame)(userid);
}

template <class G>
void TKQChessContestLinkOf<G>::dts_GoZRGm_CmStRm(const typename G::RoomState& st)
{
    enter_Room<Room>(st);
}

template <class G>
void TKQChessContestLinkOf<G>::show_StudyDlg(const Record& record, qint32 rmid, qint32 qpnum, bool candgm,
                                             qint32 /*stindex*/)
{
    typename G::Study* dlg = G::Study::instance(m_host.studyParent());
    dlg->ini_QUInfo(&record, true);
    open_Study(dlg, rmid, candgm, qpnum);
}

template <class G>
bool TKQChessContestLinkOf<G>::study_Shows(qint32 rmid, qint32 qpnum) const
{
    return study_Of(G::Study::instanceIfAny(), rmid, qpnum);
}

template <class G>
void TKQChessContestLinkOf<G>::study_Step(const Move& move)
{
    if (typename G::Study* dlg = G::Study::instanceIfAny())
        dlg->doRfsh_GoStep(move);
}

template <class G>
void TKQChessContestLinkOf<G>::show_DgmStudy(const TKQZerinSmcDgm& dgm, qint32 rmid, bool candgm)
{
    typename G::Study* dlg = G::Study::instance(m_host.studyParent());
    dlg->ini_QUInfo(&dgm);
    open_Study(dlg, rmid, candgm, -1);
}

template <class G>
void TKQChessContestLinkOf<G>::save_Record(const Record& record)
{
    // The record's own saving makes the file name safe from the players' nicknames.
    Record copy;
    copy.set_QiPuAttrInfo(&record);
    if (!copy.saveToFile())
        qInfo("contest room: the %s record was not saved",
              G::chessType == Room::ChessChinese ? "Chinese-chess" : "chess");
}
