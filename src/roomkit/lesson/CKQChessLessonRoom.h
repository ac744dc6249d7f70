#pragma once
// The lesson rooms of both chess games: the teacher's, whose board and tools drive the
// lesson, and the pupil's, whose board follows the teacher's operations as the server
// relays them. On the left the board panel with the navigation bar and, in the teacher's
// room, the set-up and record tools; on the right the record information, the users
// with their hands, microphone and teacher icons, the teacher's pane and the chat. The
// game's room adds its board and its piece menus.
#include "roomkit/lesson/CKQChessLessonBoard.h"
#include "roomkit/lesson/CKQChessLessonRecording.h"
#include "roomkit/records/CKQChessRecordPane.h"
#include "roomkit/host/CKQGoFrameInterface.h"

#include <QList>
#include <QStringList>
#include <functional>

class QCheckBox;
class QLabel;
class QTimer;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class IKQChessColumnHost;
class TKQChessNavBar;
class TKQChessRoomColumn;
class TKQGOLangDic;
class TKQGoUserInfo;

// What the lesson rooms need of the main window.
class IKQChessLessonHost
{
public:
    virtual ~IKQChessLessonHost() = default;
    virtual const TKQGOLangDic& sclLang() const = 0;
    virtual IKQChessColumnHost& sclColumnHost() = 0;
    // One operation of the teacher's board to the server, through the game's bean.
    virtual void sclSendOp(qint32 chesstype, KQScl::Op op, qint32 rmid, const QStringList& values) = 0;
    // A record file the user picks in the game's record folder; empty when cancelled.
    virtual QString sclOpenRecordFile(qint32 chesstype) = 0;
    // The server's record list for lesson room rmid; the chosen record comes back
    // through the room's NtRc_SvSingQP.
    virtual void sclServerRecords(qint32 chesstype, qint32 rmid) = 0;
    // The study dialog on a record text of room rmid.
    virtual void sclStudyDialog(qint32 chesstype, qint32 rmid, const QString& record, bool candgm) = 0;
    // The lesson's record saved through the save dialog.
    virtual void sclSaveRecord(qint32 chesstype, const QString& record) = 0;
    // A question with a countdown (No when it runs out); true for Yes.
    virtual bool sclAsk(const QString& text, qint32 seconds) = 0;
    // The room leaves: the main window tells the server and frees the room's tab.
    virtual void sclLeave(qint32 rmid) = 0;
    // The window's caption after the record shown changed.
    virtual void sclCaption() = 0;
};

// What the teacher's recording of a lesson needs of the main window.
class IKQChessRecordingHost
{
public:
    virtual ~IKQChessRecordingHost() = default;
    // Whether the own user may record lessons of that game.
    virtual bool recCanRecord(qint32 chesstype) const = 0;
    // The file a finished recording is saved to, asked in the recordings folder; empty
    // when cancelled.
    virtual QString recSaveFileName(qint32 chesstype) = 0;
    // A question with a countdown (No when it runs out); true for Yes.
    virtual bool recAsk(const QString& text, qint32 seconds) = 0;
    // A message that waits until it is closed.
    virtual void recTell(const QString& text) = 0;
};

class TKQChessLessonRoom : public TKQGoFrameInterface
{
    Q_OBJECT
public:
    // One item of a piece menu: the piece type and its caption.
    struct PieceItem
    {
        const char* name;
        QString caption;
        qint32 type;
    };

    TKQChessLessonRoom(qint32 rmid, qint32 chesstype, bool teacher, IKQChessLessonHost& host,
                       QWidget* parent = nullptr);
    ~TKQChessLessonRoom() override;

    KQRoomKind get_RoomType() const override { return m_teacher ? KQRoomKind::TeacherLesson : KQRoomKind::PupilLesson; }
    qint32 get_ChessType() const override { return m_chess; }
    QString get_FrameTitleInfo() const override;
    bool isTeacher() const { return m_teacher; }

    // The controls' states by the board mode.
    void set_ButtonOpe();
    // The record the teacher chose in the server's record list (not sent again).
    void NtRc_SvSingQP(const QString& qpstr);
    // A relayed operation of the teacher (the pupil's room).
    void NtRec_Op(KQScl::Op op, const QStringList& values);
    // Leaving: asked (false when the user stays), or without asking.
    bool exit_Room_Qry();
    void exit_Room_Frc();

    // The users, the panes and the chat.
    TKQChessRoomColumn* column() const { return m_column; }
    QWidget* boardPanel() const { return Panel_LeftTopBase; }
    IKQChessLessonBoard* lessonBoard() const { return m_board; }
    // The record information shown (after a record was loaded or the room entered).
    void show_QPInfoMemo();

    // ---- the teacher's recording ----
    // The recording's host: the recording controls show in the teacher's room once set.
    void set_RecordingHost(IKQChessRecordingHost* host);
    void start_Record();
    void pause_Record();
    // Stops (a short recording asks first and is then let go; a question answered No
    // keeps it running); a finished recording is saved.
    void stop_Record();
    // One tick of the recording's clock.
    void tick_Record();
    const TKQChessLessonRecording& recording() const { return m_rec; }

    // The pupils may post diagrams, raise hands.
    bool Is_SclPmDgm = true;
    bool Is_SclPmHnd = false;
    // The teacher of a pupil's room; none after the teacher left, so that the last
    // teacher no longer counts as the room's owner.
    void set_RmOwnerUser(const QString& usid);
    QString UsId_Owner;

protected:
    // The game's room hands over its board, with the two piece menus of the set-up
    // (the first colour's and the second's captions and their colour numbers).
    void attach_Board(IKQChessLessonBoard* board, const QString& firstCaption, const QString& secondCaption,
                      const QList<PieceItem>& pieces);
    // Entry: the own row, the users with their hands, the teacher and the microphone
    // holder, the permissions; then rebuild puts the lesson's board in place (hidden
    // meanwhile in the teacher's room) and the record's information is shown.
    void enter_Room(const TKQGoUserInfo& self, const QString& ownerid, const QString& micuserid, bool candgm,
                    bool canhnd, const QStringList& uslist, const QStringList& ushndlst, qint32 rmmode,
                    const std::function<void()>& rebuild);
    // The piece of that colour and type becomes the piece a click adds.
    virtual void pick_Piece(qint32 colour, qint32 type) = 0;

private:
    void build_Tools();
    void load_Local();
    void after_Load();
    void nav(KQChessRecordPane::Nav n);
    void leave();
    void finish_Record(bool save);
    void set_RecordButtons();

    const qint32 m_chess;
    const bool m_teacher;
    IKQChessLessonHost& m_host;
    IKQChessLessonBoard* m_board = nullptr;
    TKQChessRoomColumn* m_column = nullptr;
    QWidget* Panel_LeftTopBase = nullptr;
    QWidget* Panel_LeftBotmBase = nullptr;
    TKQChessNavBar* m_nav = nullptr;
    QPlainTextEdit* Memo_QPInfo = nullptr;
    QCheckBox* ChkBox_Add = nullptr;
    QPushButton* Btn_AddRedStone = nullptr;
    QPushButton* Btn_AddBlackStone = nullptr;
    QPushButton* Btn_AddCht = nullptr;
    QPushButton* Btn_NewBoard = nullptr;
    QPushButton* Btn_ClearSGF = nullptr;
    QPushButton* Btn_ClearMark = nullptr;
    QPushButton* Btn_LoadSGF = nullptr;
    QPushButton* Btn_RStudy = nullptr;
    QPushButton* Btn_RMenu = nullptr;
    QPushButton* Btn_RExtRoom = nullptr;
    QMenu* PopMn_GetSGF = nullptr;
    QMenu* R_UsOptMenu = nullptr;
    IKQChessRecordingHost* m_recHost = nullptr;
    TKQChessLessonRecording m_rec;
    QPushButton* Btn_StartRec = nullptr;
    QPushButton* Btn_PauseRec = nullptr;
    QPushButton* Btn_StopRec = nullptr;
    QLabel* ShpLabel_RecTime = nullptr;
    QTimer* Timer_Rec = nullptr;
};
