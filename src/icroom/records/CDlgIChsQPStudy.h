#pragma once
// The window in which a user studies one chess record: the board of a record-study
// manager, stepping through the record, a study line with letter marks, a free position
// set up piece by piece, saving as XML or PGN, the record's information and
// the note of a board diagram. Which tools are usable follows the manager's mode
// (KQICStudyTools, tested as a table); the window wires its controls to it.
#include "icroom/records/CKQICQPStudyMng.h"
#include "roomkit/records/CKQChessStudyDlg.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QPlainTextEdit;

namespace KQICStudyTools {
using State = TKQChessStudyTools;
// mode: the manager's; addChecked: the add box; canDgm: diagrams may be sent.
State state(qint32 mode, qint32 addMode, bool addChecked, bool canDgm);
} // namespace KQICStudyTools

class TDlgIChsQPStudy : public TKQChessStudyDlg<TDlgIChsQPStudy, TKQICQPStudyMng, TKQICQiPu>
{
    Q_OBJECT
public:
    static constexpr qint32 ChessType = 2;

    explicit TDlgIChsQPStudy(QWidget* parent = nullptr);
    ~TDlgIChsQPStudy() override;

    // The live game moved.
    void doRfsh_GoStep(const QPoint& srcpst, const QPoint& dstpst, qint32 pwchg);

    QPushButton* Btn_AddWhiteStone = nullptr;
    QMenu* PPMenu_AddWtSt = nullptr;

private:
    friend struct KQChessStudyKit;
    friend TKQChessStudyDlg;
    // The add button of the side that moves first.
    QPushButton* firstAddButton() const { return Btn_AddWhiteStone; }
    void choose_Piece(qint32 colour, qint32 type);
    bool check_Position();
};

// The one study window of the program (made on first use; the main window's), and
// the window when one was made.
TDlgIChsQPStudy* KQICStudyDialog(QWidget* parent = nullptr);
TDlgIChsQPStudy* KQICStudyDialogIfAny();
