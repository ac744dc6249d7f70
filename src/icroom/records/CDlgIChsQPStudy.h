#pragma once
// The window in which a user studies one chess record: the board of a record-study
// manager, stepping through the record, a study line with letter marks, a free position
// set up piece by piece, saving as XML or PGN, the record's information and
// the note of a board diagram. Which tools are usable follows the manager's mode
// (KQICStudyTools, tested as a table); the window wires its controls to it.
#include "icroom/records/CKQICQPStudyMng.h"
#include "roomkit/records/CKQChessStudyKit.h"

#include <QDialog>
#include <QPointer>
#include <memory>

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

class TDlgIChsQPStudy : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgIChsQPStudy(QWidget* parent = nullptr);
    ~TDlgIChsQPStudy() override;

    // Loads a record object, a received diagram or a record text; the information lines
    // are added and the tools refreshed.
    void ini_QUInfo(const TKQICQiPu* qpobj, bool jumptoend);
    void ini_QUInfo(const TKQZerinSmcDgm* smcinfo);
    void ini_QUInfo(const QString& qpstr, bool jumptoend);
    void add_GameInfo(const QString& info);
    void add_GameInfo(const QStringList& infolist);
    void set_RoomNum(qint32 rmid) { Room_Num = rmid; }
    void set_CanSdDgm(bool cansd);
    void toShow_QPStdStpNote(const QString& showstr);
    // The live game moved or took back a pair of moves.
    void doRfsh_GoStep(const QPoint& srcpst, const QPoint& dstpst, qint32 pwchg);
    void doRfsh_RegRet();
    void doRfsh_BdWithRet();
    void rfsh_ToolsState();

    TKQICQPStudyMng* manager() const { return Mng_QPStudy.get(); }
    qint32 Now_QPNumID = -1;

    QWidget* Panel_TopBase = nullptr;
    QPlainTextEdit* Memo_QPInfo = nullptr;
    QPlainTextEdit* Memo_ScmDgm = nullptr;
    QPushButton* Btn_ClrInfo = nullptr;
    QPushButton* Btn_SdScmDgm = nullptr;
    QPushButton* Btn_ShowCod = nullptr;
    QPushButton* Btn_TrsBoard = nullptr;
    QPushButton* Btn_goStart = nullptr;
    QPushButton* Btn_goPres5 = nullptr;
    QPushButton* Btn_goPres = nullptr;
    QPushButton* Btn_goNext = nullptr;
    QPushButton* Btn_goNext5 = nullptr;
    QPushButton* Btn_goEnd = nullptr;
    QPushButton* Btn_Study = nullptr;
    QPushButton* Btn_Restore = nullptr;
    QPushButton* Btn_SaveSGF = nullptr;
    QPushButton* Btn_AddWhiteStone = nullptr;
    QPushButton* Btn_AddBlackStone = nullptr;
    QPushButton* Btn_AddCht = nullptr;
    QPushButton* Btn_ClearMark = nullptr;
    QPushButton* Btn_ClearSGF = nullptr;
    QCheckBox* ChkBox_Add = nullptr;
    QCheckBox* CkBox_StSound = nullptr;
    QLabel* Image_AddSt = nullptr;
    QMenu* PPMenu_AddWtSt = nullptr;
    QMenu* PPMenu_AddBkSt = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct KQChessStudyKit;
    void choose_Piece(qint32 colour, qint32 type);
    bool check_Position();

    std::unique_ptr<TKQICQPStudyMng> Mng_QPStudy;
    qint32 admod = 0;
    bool is_CanDgmMsg = true;
    qint32 Room_Num = -1;
    bool Is_HsRgt = false;
    qint32 Cut_RgtIdx = -1;
};

// The one study window of the program (made on first use; the main window's), and
// the window when one was made.
TDlgIChsQPStudy* KQICStudyDialog(QWidget* parent = nullptr);
TDlgIChsQPStudy* KQICStudyDialogIfAny();
