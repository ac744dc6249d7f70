#pragma once
// Five moves back on a chess board manager that steps through a record and a study line
// branching from it, as both chess games' play and record-study managers do.
#include <QtGlobal>

// M: a manager of either chess game with Mng_Mode, M::ModeStudy, Index_QPStep (the record's
// moves shown), Index_StdStep (the study line's moves played), go_LogicBackOneStep (a move
// taken back without painting), get_HisStoneMVCount and to_ResizeBdSize (the board drawn
// again).
//
// In recordMode with moves shown, up to five of them are taken back; in M::ModeStudy with
// moves played, up to five (fewer where the board has none left to take back), and then
// studyStepsTaken(n) is told how many went before the board is drawn again. False in any
// other mode, nothing changed.
template <class M, class StudyStepsTaken>
bool KQChessFiveBack(M& m, qint32 recordMode, qint32 recordCount, StudyStepsTaken studyStepsTaken)
{
    if (m.Mng_Mode == recordMode && m.Index_QPStep > 0 && recordCount > 0) {
        for (int i = 0; i < 5 && m.Index_QPStep > 0; ++i) {
            m.go_LogicBackOneStep();
            --m.Index_QPStep;
        }
        m.to_ResizeBdSize();
        return true;
    }
    if (m.Mng_Mode == M::ModeStudy && m.Index_StdStep > 0 && m.get_HisStoneMVCount() > 0) {
        int taken = 0;
        for (; taken < 5 && m.Index_StdStep > 0 && m.go_LogicBackOneStep(); ++taken)
            --m.Index_StdStep;
        studyStepsTaken(taken);
        m.to_ResizeBdSize();
        return true;
    }
    return false;
}
