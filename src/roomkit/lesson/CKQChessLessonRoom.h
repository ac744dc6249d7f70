#pragma once
// The lesson rooms of both chess games: the teacher's, whose board and tools drive the
// lesson, and the pupil's, whose board follows the teacher's operations as the server
// relays them. On the left the board panel with the navigation bar and, in the teacher's
// room, the set-up and record tools; on the right the record information, the users
// with their hands, microphone and teacher icons, the teacher's pane and the chat. The
// game's room adds its board and its piece menus.
#include "roomkit/host/CKQNotAvailable.h"
#include "core/CKQZerinSmcDgm.h"
#include "roomkit/lesson/CKQChessLessonBoard.h"
#include "roomkit/lesson/CKQChessLessonRecording.h"
#include "roomkit/lesson/CKQChessLessonVoice.h"
#include "roomkit/lesson/CKQLessonChat.h"
#include "roomkit/lesson/CKQLessonVoice.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"
#include "roomkit/records/CKQChessRecordPane.h"
#include "roomkit/host/CKQGoFrameInterface.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QBoxLayout;
class QCheckBox;
class QToolButton;
class QLabel;
class QTimer;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class IKQChessColumnHost;
class TKQChessBoardTools;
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
    // The shown study dialog of room rmid may post diagrams into the room or not (the
    // teacher's permission changed).
    virtual void sclStudyDialogCanDiagram(qint32 rmid, bool candgm) = 0;
    // The study dialog on a diagram posted into room rmid, its note beside it.
    virtual void sclDiagramDialog(qint32 chesstype, qint32 rmid, const TKQZerinSmcDgm& dgm, bool candgm) = 0;
    // The lesson's record saved through the save dialog.
    virtual void sclSaveRecord(qint32 chesstype, const QString& record) = 0;
    // A question with a countdown (No when it runs out); true for Yes.
    virtual bool sclAsk(const QString& text, qint32 seconds) = 0;
    // The room leaves: the main window tells the server and frees the room's tab.
    virtual void sclLeave(qint32 rmid) = 0;
    // The window's caption after the record shown changed.
    virtual void sclCaption() = 0;
    // The main window's full-screen mode on or off; and off when it is on.
    virtual void sclFullScreen() = 0;
    virtual void sclLeaveFullScreen() = 0;
    // A manager called to room rmid for a reason (2: impolite talk in the room).
    virtual void sclCallManager(qint32 rmid, qint32 reason) = 0;

    // ---- voice, microphone and hands ----
    // A request of the lesson's microphone, hands, permissions or receive channel.
    virtual void sclSendTrs(KQTrs trs, const QStringList& values) = 0;
    // A block of iLBC frames of room rmid to the server over the game connection.
    virtual void sclSendVoice(qint32 rmid, const QByteArray& frames) = 0;
    // The own user id to the server's UDP end point.
    virtual void sclUdpHello() = 0;
    // What a room's capture and playback are made with.
    virtual TKQLessonVoiceKit sclVoiceKit() const = 0;
    // The main window's volumes in percent (kind 1 the microphone, 0 the playback), and
    // its volume pop-up at a button (device: the room's playback, for kind 0).
    virtual qint32 sclVolume(qint32 kind) const = 0;
    virtual void sclVolumePopup(qint32 kind, QWidget* at, TACMWaveOut* device) = 0;
    // The lesson user menu of room rmid for usid at a screen point: its item that gives
    // the microphone is enabled when givemic and then calls give.
    virtual void sclUserMenu(qint32 rmid, const QString& usid, bool givemic, const QPoint& at,
                             const std::function<void()>& give) = 0;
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

class TKQChessLessonRoom : public TKQGoFrameInterface,
                           public IKQLessonRoomCtrl,
                           public IKQRoomVoice,
                           public IKQRoomSysInfo,
                           private IKQSclVoiceOut
{
    Q_OBJECT
public:
    // What the main window asks of every room: no manager is called from it.
    bool can_CallManager() const override { return false; }
    // The board drawn again with the board and piece pictures the settings chose.
    void reset_GoImg() override
    {
        if (m_board)
            m_board->lessonFit();
    }
    // No board of this room hands stones or marks to the main window.
    void game_goStone(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's stone in this room"); }
    void game_goMark(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's mark in this room"); }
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
    // The settings: the board's sounds; the web font of the teacher's and the chat pane.
    void set_StoneSoundAffect(bool isplay) override;
    void reset_WebFont() override;

    // The controls' states by the board mode.
    void set_ButtonOpe();
    // The record the teacher chose in the server's record list (not sent again).
    void NtRc_SvSingQP(const QString& qpstr);
    // A relayed operation of the teacher (the pupil's room).
    void NtRec_Op(KQScl::Op op, const QStringList& values);
    // Leaving: asked (false when the user stays), or without asking.
    bool exit_Room_Qry();
    void exit_Room_Frc();
    // The connection to the server is lost: a running recording ends as a leave without
    // asking ends it (one long enough to keep is offered for saving).
    void net_ConnectionLost() { end_RecordOnLeaving(); }

    // The users, the panes and the chat.
    TKQChessRoomColumn* column() const { return m_column; }
    QWidget* boardPanel() const { return Panel_LeftTopBase; }
    IKQChessLessonBoard* lessonBoard() const { return m_board; }
    // The board panel's tool buttons (tool bar, coordinates, full screen).
    TKQChessBoardTools* boardTools() const { return m_tools; }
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

    // ---- voice, microphone, hands and users ----
    // The microphone holder, the teacher (none in a pupil's room after the teacher left,
    // so that the last teacher no longer counts as the room's owner), the hands and the
    // permissions.
    const TKQChessLessonVoice& voice() const { return m_voiceRules; }
    // The teacher's new lesson: his own row, the microphone, hands and diagrams permitted.
    void open_Lesson(const TKQGoUserInfo& self);
    void set_IsSound(bool on);
    // A user entered (the hall's record) or left the room.
    void user_Entered(const TKQGoUserInfo& usinfo);
    void user_Left(const QString& usid);
    // The teacher gives the microphone (his own id takes it back).
    void dNet_Snd_MicUser(const QString& usid);
    void dNet_Snd_PmFtDgm(bool allowed);
    void dNet_Snd_PmFtHnd(bool allowed);
    // The receive channel (true UDP).
    void set_RecSoundUdp(bool byudp);
    // A pupil's hand button and give-back button.
    void dNet_Snd_ACHnd();
    void give_MicBack();
    // One filled capture buffer (what the capture hands over).
    void on_WaveInData(const char* data, qint32 size);
    bool playbackOpen() const { return m_voice->playbackOpen(); }
    bool captureOpen() const { return m_voice->captureOpen(); }
    // Voice packets played since the room opened.
    qint32 playedPackets() const { return m_played; }

    void dNet_SclRc_WhoMicPw(const QString& usid, qint32 opmark) override;
    void dNet_SclRc_PmFtDgm(bool isdon) override;
    void dNet_SclRc_PmFtHnd(bool isdon) override;
    void dNet_SclRc_UsACHnd(const QString& usid, bool isdon) override;
    // A pupil's entry, after the game's room entered: the teacher's nickname and the
    // server's wait for a teacher whose connection dropped.
    void enter_Owner(const QString& nick, qint32 wait);
    // The teacher's lost connection: his row goes, the capture closes and the countdown
    // of the server's wait for him runs; the lesson stays until he leaves or returns.
    void dNet_SclRc_OwDisnt(qint32 wtsnd) override;
    // One second of that countdown.
    void tick_OwnerWait();
    void dNet_SclRc_OwDsOff() override;
    void doSclRm_PlaySd(const QByteArray& sddata) override;
    // A diagram posted into the room: listed, announced in the chat and, in the teacher's
    // room, recorded.
    void rec_UsScmDgm(const TKQZerinSmcDgm& dgm);
    const TKQmcDgmListMng& diagrams() const { return ScmDgm_User; }
    // The study dialog on a listed diagram's record (nothing for one not listed).
    void open_Diagram(const QString& dgmid);
    void add_SysInfo(const QString& webmsg) override;
    // Whether usid's chat lines and diagrams go to the teacher's pane: the teacher's do
    // (his own in his room; in a pupil's room while the lesson has its teacher).
    bool to_OwnerPane(const QString& usid) const { return KQLessonChat::toTeacherPane(usid, m_voiceRules.owner); }
    // A line at the end of the teacher's pane.
    void add_ChatMsgByOwner(const QString& html);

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
    void end_RecordOnLeaving();
    void set_RecordButtons();
    void build_Voice(QWidget* parent, QBoxLayout* into);
    void set_VoiceControls();
    void user_Menu(const QString& usid, const QPoint& at, bool fromList);
    // IKQSclVoiceOut
    void voiceSend(KQTrs trs, const QStringList& values) override;
    void voiceHello() override;
    void voicePlayback(bool open) override;
    void voiceCapture(bool open) override;
    void voiceNotice(const QString& text) override;
    const TKQGoUserInfo* voiceUser(const QString& usid) const override;
    void voiceRows() override;

    const qint32 m_chess;
    const bool m_teacher;
    IKQChessLessonHost& m_host;
    IKQChessLessonBoard* m_board = nullptr;
    TKQChessRoomColumn* m_column = nullptr;
    QWidget* Panel_LeftTopBase = nullptr;
    QWidget* Panel_LeftBotmBase = nullptr;
    TKQChessNavBar* m_nav = nullptr;
    TKQChessBoardTools* m_tools = nullptr;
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

    TKQmcDgmListMng ScmDgm_User;
    TKQChessLessonVoice m_voiceRules;
    std::unique_ptr<TKQLessonVoice> m_voice;
    qint32 m_played = 0;
    QLabel* Image_IsSound = nullptr;
    QLabel* Label_RmOwnerInfo = nullptr; // a pupil's room: the teacher
    QLabel* STmS_OwDisNet = nullptr;     // the countdown for a teacher whose connection dropped
    QTimer* Timer_OwDsNet = nullptr;
    QToolButton* SBtn_SdSet_Mic = nullptr;
    QToolButton* SBtn_SdSet_WvVol = nullptr;
    QToolButton* SBtn_SdSet_RcPw = nullptr;  // the teacher takes the microphone back
    QToolButton* SBtn_SdSet_PHand = nullptr; // a pupil's hand
    QToolButton* SBtn_SdSet_Renp = nullptr;  // a pupil gives the microphone back
    QToolButton* SBtn_SdSet_Set = nullptr;
    QMenu* PMnu_SclSet = nullptr;
    QAction* Menu_SdRcCap = nullptr;
    QAction* Menu_SdRc_UDP = nullptr;
    QAction* Menu_SdRc_TCP = nullptr;
    QAction* Menu_Set_PDgm = nullptr;
    QAction* Menu_Set_FDgm = nullptr;
    QAction* Menu_Set_PHnd = nullptr;
    QAction* Menu_Set_FHnd = nullptr;
};
