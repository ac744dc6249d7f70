#pragma once
// The window in which a user studies one chess record: the board of a record-study
// manager, stepping through the record, a study line with letter marks, a free position
// set up piece by piece, saving as XML or PGN, the record's information and
// the note of a board diagram. Which tools are usable follows the manager's mode
// (tools_State, tested as a table); the window wires its controls to it.
#include "icroom/records/CKQICQPStudyMng.h"
#include "roomkit/records/CKQChessStudyDlg.h"

class QMenu;
class QPushButton;

class TDlgIChsQPStudy : public TKQChessStudyDlg<TDlgIChsQPStudy, TKQICQPStudyMng, TKQICQiPu>
{
    Q_OBJECT
public:
    static constexpr qint32 ChessType = 2;
    // Set-up positions need both kings.
    bool check_Position() override;

    explicit TDlgIChsQPStudy(QWidget* parent = nullptr);
    ~TDlgIChsQPStudy() override;

    // The live game moved (a promotion code 10..13, else none).
    void doRfsh_GoStep(const QPoint& srcpst, const QPoint& dstpst, qint32 pwchg);
    void doRfsh_GoStep(const KQIC_MOVPOS& mv) { doRfsh_GoStep(mv.src_pos, mv.dst_pos, mv.pwn_chg); }

    QPushButton* Btn_AddWhiteStone = nullptr;
    QMenu* PPMenu_AddWtSt = nullptr;
};

// The one study window of the program (made on first use; the main window's), and
// the window when one was made.
inline constexpr auto& KQICStudyDialog = TDlgIChsQPStudy::instance;
inline constexpr auto& KQICStudyDialogIfAny = TDlgIChsQPStudy::instanceIfAny;
