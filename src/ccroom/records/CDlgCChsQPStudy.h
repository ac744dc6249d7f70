#pragma once
// The window in which a user studies one Chinese-chess record: the board of a
// record-study manager, stepping through the record, a study line with letter marks, a
// free position set up piece by piece, saving as ".ccf", the record's information and
// the note of a board diagram. Which tools are usable follows the manager's mode
// (tools_State, tested as a table); the window wires its controls to it.
#include "ccroom/records/CKQCCQPStudyMng.h"
#include "roomkit/records/CKQChessStudyDlg.h"

#include <functional>

class QMenu;
class QPushButton;

class TDlgCChsQPStudy : public TKQChessStudyDlg<TDlgCChsQPStudy, TKQCCQPStudyMng, TKQCCQiPu>
{
    Q_OBJECT
public:
    explicit TDlgCChsQPStudy(QWidget* parent = nullptr);
    ~TDlgCChsQPStudy() override;

    static constexpr qint32 ChessType = 1;
    // Set-up positions need both kings in their palaces.
    bool check_Position() override;

    // The live game moved.
    void doRfsh_GoStep(const QPoint& srcpst, const QPoint& dstpst);
    void doRfsh_GoStep(const CSCCMovPs& mv) { doRfsh_GoStep(mv.src_pos, mv.dst_pos); }
    // A ".ccf" file the user chooses, loaded into the board.
    void load_LocalQPFile();
    // The file chooser of load_LocalQPFile (tests), none: the system's.
    static void set_OpenFileChooser(std::function<QString(QWidget* parent, const QString& filter)> chooser);

    QPushButton* Btn_AddRedStone = nullptr;
    QMenu* PPMenu_AddRdSt = nullptr;
};

// The one study window of the program (made on first use; the main window's), and
// the window when one was made.
inline constexpr auto& KQCCStudyDialog = TDlgCChsQPStudy::instance;
inline constexpr auto& KQCCStudyDialogIfAny = TDlgCChsQPStudy::instanceIfAny;
