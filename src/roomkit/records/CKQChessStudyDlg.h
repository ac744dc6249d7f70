#pragma once
// The study window of both chess games as far as they are one: the widgets and the state
// both windows keep, loading a record, a received diagram or a record text, the
// information lines, the study step's note, the tools' states after the manager's mode
// and the live game's take-back of a pair of moves. Self is the game's window (it builds
// the widgets, makes the manager and says which button adds the first side's pieces,
// firstAddButton()); Mng its record-study manager and QiPu its record object.
#include "roomkit/records/CKQChessStudyKit.h"

#include <QDialog>
#include <memory>

class QMenu;

template <class Self, class Mng, class QiPu>
class TKQChessStudyDlg : public QDialog
{
public:
    explicit TKQChessStudyDlg(QWidget* parent) : QDialog(parent) {}

    // Loads a record object, a received diagram or a record text; the information lines
    // are added and the tools refreshed.
    void ini_QUInfo(const QiPu* qpobj, bool jumptoend) { KQChessStudyKit::loadRecord(self(), qpobj, jumptoend); }
    void ini_QUInfo(const TKQZerinSmcDgm* smcinfo)
    {
        KQChessStudyKit::loadDiagram(self(), smcinfo, smcinfo->sdgm_note);
    }
    void ini_QUInfo(const QString& qpstr, bool jumptoend) { KQChessStudyKit::loadText(self(), qpstr, jumptoend); }
    void add_GameInfo(const QString& info) { KQChessStudyKit::addInfo(Memo_QPInfo, {info}); }
    void add_GameInfo(const QStringList& infolist) { KQChessStudyKit::addInfo(Memo_QPInfo, infolist); }
    void set_RoomNum(qint32 rmid) { Room_Num = rmid; }
    void set_CanSdDgm(bool cansd) { KQChessStudyKit::setCanSendDiagram(self(), cansd); }
    void toShow_QPStdStpNote(const QString& showstr) { KQChessStudyKit::showStepNote(Memo_QPInfo, showstr); }
    // The live game took back a pair of moves; the board follows when it shows the record.
    void doRfsh_RegRet() { KQChessStudyKit::takeBackPair(self()); }
    void doRfsh_BdWithRet() { KQChessStudyKit::followTakeBack(self()); }
    void rfsh_ToolsState()
    {
        const TKQChessStudyTools s = KQChessStudyKit::toolState<Mng>(Mng_QPStudy->Mng_Mode, Mng_QPStudy->add_mode,
                                                                     ChkBox_Add->isChecked(), is_CanDgmMsg);
        KQChessStudyKit::applyTools(self(), s, self().firstAddButton());
    }

    Mng* manager() const { return Mng_QPStudy.get(); }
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
    QPushButton* Btn_AddBlackStone = nullptr;
    QPushButton* Btn_AddCht = nullptr;
    QPushButton* Btn_ClearMark = nullptr;
    QPushButton* Btn_ClearSGF = nullptr;
    QCheckBox* ChkBox_Add = nullptr;
    QCheckBox* CkBox_StSound = nullptr;
    QLabel* Image_AddSt = nullptr;
    QMenu* PPMenu_AddBkSt = nullptr;

protected:
    friend struct KQChessStudyKit;
    Self& self() { return static_cast<Self&>(*this); }

    std::unique_ptr<Mng> Mng_QPStudy;
    qint32 admod = 0;
    bool is_CanDgmMsg = true;
    qint32 Room_Num = -1;
    bool Is_HsRgt = false;
    qint32 Cut_RgtIdx = -1;
};
