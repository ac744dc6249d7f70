#pragma once
// The window in which a user looks at one Go game outside a room (`TDialogGameLookOn`):
// a record from a list, a board diagram or a watched game, with a navigation bar, the
// record's description and the texts of estimates, and a study of the user's own from
// the shown position. The board logic is the look-on study board; the dialog maps its
// buttons to it and keeps their enabled state in step with the board's mode.
#include "core/CKQGoStone.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <memory>

class IKQDiagramSender;
class QCheckBox;
class QMenu;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TKQGoLookOnStudyMng;
class TKQGoResourceMIX;
class TKQGOLangDic;
class TKQGoBoard;
class TKQGoSGFInfo;
class TKQZerinSmcDgm;
class TKQRoomHost;

class TDialogGameLookOn : public QDialog
{
    Q_OBJECT
public:
    TDialogGameLookOn(TKQRoomHost* host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr);
    ~TDialogGameLookOn() override;

    // Loading, each followed by the buttons' update.
    void ini_StonesInfo(const QString& sgfstring, bool jumptoend);
    void ini_StonesInfo(const TKQGoSGFInfo& sgfobj, bool jumptoend);
    void ini_StonesInfo(int gmroad, int ydsize, const QList<TKQGoStone>& stids);
    // A board diagram, its note in the note box.
    void ini_StonesInfo(const TKQZerinSmcDgm& smcinfo);
    // The watched game: one more move (the board stays where it is), and a take-back of
    // a move pair (applied at once in replay, after the study otherwise).
    void doRfsh_GoStep(int posx, int posy, int stcol);
    void doRfsh_RegRet();
    void doGoJump_DxShow(int toidx);
    // A dead or shared mark while counting: one more count text.
    void go_MarkDead(int posx, int posy);
    // The numbers of all stones of the replay.
    void toShow_AllNum();
    void set_CanSaveSGF(bool cansave);
    void set_CanSdDgm(bool cansd);
    void set_DlgRoomNum(int rmid) { room_num = rmid; }
    int get_RoomNum() const { return room_num; }
    void reset_GoImg(TKQGoResourceMIX* resmix);
    // Where posted diagrams go (the main window); none: nothing is posted.
    void set_DiagramSender(IKQDiagramSender* sender) { m_diagrams = sender; }
    // Posting the study as a diagram into the room, to the hall, to the own group.
    void toSndScmDgm_ToRoom();
    void toSndScmDgm_ToHall();
    void toSndScmDgm_ToGroup();

    // The count text of a counted board: stones, areas and prisoners of both sides, the
    // shared points, then the area and the territory results (result as the board
    // manager's game_calcResult gives it; handicap selects the compensation lines).
    static QStringList calcResultLines(const TKQGoBoard& board, const QList<float>& result, int handicap,
                                       const TKQGOLangDic& lang);

    TKQGoLookOnStudyMng* manager() const { return Mng_LookOn.get(); }
    QPlainTextEdit* infoMemo() const { return Memo_Orbit; }
    // The buttons by their names, for the room that drives the dialog and for tests.
    QPushButton* button(const char* name) const;
    QMenu* diagramMenu() const { return PopMnu_SdDgm; }

    // The window shown again when this one closes; not owned.
    QPointer<QWidget> ownerdlg;
    bool Is_CanDgmToRm = true;
    int room_num = -1;
    int Now_QPNumID = -1;
    int sgfyd = 0;

private:
    void ini_DlgCtrls();
    void set_CtrlsByMode();
    void do_OrbitJudge();
    void add_GameInfo(const QStringList& lines);
    void doRfsh_BdWithRet();
    void add_CalcResultInfo();
    void add_SGFInfo();
    void saveRecord();
    void popDiagramMenu();
    void sendDiagram(qint32 todest, bool toroom);
    void closeEvent(QCloseEvent* event) override;
    void setMarkButton(QPushButton* pressed, int mode);

    TKQRoomHost* m_host;
    std::unique_ptr<TKQGoLookOnStudyMng> Mng_LookOn;
    QWidget* Panel_TopBase = nullptr;
    QPlainTextEdit* Memo_Orbit = nullptr;
    QPlainTextEdit* Memo_ScmDgm = nullptr;
    QLineEdit* Edit_GoJump = nullptr;
    QCheckBox* CkBox_StSound = nullptr;
    QList<QPushButton*> m_buttons;
    QMenu* PopMnu_SdDgm = nullptr;
    IKQDiagramSender* m_diagrams = nullptr;
    bool is_CanDgmMsg = true;
    bool Is_HsRgt = false;
    int Cut_RgtIdx = -1;
    bool Is_PanelResize = false;
};
