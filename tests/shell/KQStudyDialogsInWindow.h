// The study dialog of each game opened from the main window on a short record of the
// game, for the window tests that go through every game.
#pragma once

#include "ccroom/records/CDlgCChsQPStudy.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "shell/links/CKQLocalRoomLink.h"
#include "shell/window/CKQZRMForm.h"

#include <functional>

namespace KQStudies {

// Two opening moves of Chinese chess, as a record text.
inline QString ccRecord()
{
    TKQCCQiPu qp(nullptr);
    const TKQCCMovPsList moves = {{QPoint(1, 7), QPoint(4, 7)}, {QPoint(1, 0), QPoint(2, 2)}};
    qp.set_StepList(&moves);
    return qp.get_SaveQiPuString();
}

// The king's pawn of chess.
inline TKQICQiPu icRecord()
{
    TKQICQiPu qp;
    KQIC_MOVPOS e4;
    e4.src_pos = QPoint(4, 6);
    e4.dst_pos = QPoint(4, 4);
    const QList<KQIC_MOVPOS> moves = {e4};
    qp.set_StepList(&moves);
    return qp;
}

struct TStudyDialog
{
    const char* name;
    // Shows the game's study dialog, diagrams allowed, on the record.
    std::function<QDialog*(TZRMForm&)> open;
};

inline const TStudyDialog kStudyDialogs[] = {
    {"Go",
     [](TZRMForm& f) -> QDialog* {
         f.LocalRooms()->toShowStudyDlg_Go(QStringLiteral("(;GM[1]SZ[19];B[pd];W[dd])"), -1, -1, true);
         return f.LocalRooms()->studyDialog();
     }},
    {"Chinese chess",
     [](TZRMForm& f) -> QDialog* {
         TDlgCChsQPStudy* dlg = KQCCStudyDialog(&f);
         dlg->ini_QUInfo(ccRecord(), true);
         dlg->set_CanSdDgm(true);
         f.showDlg_InCenter(dlg);
         return dlg;
     }},
    {"chess",
     [](TZRMForm& f) -> QDialog* {
         const TKQICQiPu qp = icRecord();
         TDlgIChsQPStudy* dlg = KQICStudyDialog(&f);
         dlg->ini_QUInfo(&qp, true);
         dlg->set_CanSdDgm(true);
         f.showDlg_InCenter(dlg);
         return dlg;
     }},
};

} // namespace KQStudies
