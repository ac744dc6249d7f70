#pragma once
// The window in which a user looks at one Go game outside a room (`TDialogGameLookOn`):
// a record from a list, a board diagram or a watched game, with a navigation bar, the
// record's description and the texts of estimates, and a study of the user's own from
// the shown position. The board logic is the look-on study board; the dialog maps its
// buttons to it and keeps their enabled state in step with the board's mode.
#include "core/CKQGoStone.h"

#include <QDialog>
#include <QList>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TKQGoLookOnStudyMng;
class TKQGoResourceMIX;
class TKQGoSGFInfo;
class TKQRoomHost;

class TKQGoLookOnDlg : public QDialog
{
    Q_OBJECT
public:
    TKQGoLookOnDlg(TKQRoomHost* host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr);
    ~TKQGoLookOnDlg() override;

    // Loading, each followed by the buttons' update.
    void ini_StonesInfo(const QString& sgfstring, bool jumptoend);
    void ini_StonesInfo(int gmroad, int ydsize, const QList<TKQGoStone>& stids);
    // The watched game: one more move (the board stays where it is), and a take-back of
    // a move pair (applied at once in replay, after the study otherwise).
    void doRfsh_GoStep(int posx, int posy, int stcol);
    void doRfsh_RegRet();
    void doGoJump_DxShow(int toidx);
    void set_DlgRoomNum(int rmid) { room_num = rmid; }

    TKQGoLookOnStudyMng* manager() const { return Mng_LookOn.get(); }
    QPlainTextEdit* infoMemo() const { return Memo_Orbit; }
    // The buttons by their names, for the room that drives the dialog and for tests.
    QPushButton* button(const char* name) const;

    int room_num = -1;
    int Now_QPNumID = -1;
    int sgfyd = 0;

private:
    void ini_DlgCtrls();
    void set_CtrlsByMode();
    void do_OrbitJudge();
    void add_GameInfo(const QStringList& lines);
    void doRfsh_BdWithRet();
    void setMarkButton(QPushButton* pressed, int mode);

    TKQRoomHost* m_host;
    std::unique_ptr<TKQGoLookOnStudyMng> Mng_LookOn;
    QWidget* Panel_TopBase = nullptr;
    QPlainTextEdit* Memo_Orbit = nullptr;
    QPlainTextEdit* Memo_ScmDgm = nullptr;
    QLineEdit* Edit_GoJump = nullptr;
    QCheckBox* CkBox_StSound = nullptr;
    QList<QPushButton*> m_buttons;
    bool Is_HsRgt = false;
    int Cut_RgtIdx = -1;
    bool Is_PanelResize = false;
};
