#pragma once
// The teacher's lesson room (room type 1): the lesson board with its tool bar on the
// left, the users with the microphone and the raised hands, the teacher's and the chat
// panes on the right, the teacher's voice captured and sent while he holds the
// microphone, and the recording of the lesson.
#include "goroom/lesson/CKQGoStudyRMMng.h"
#include "roomkit/lesson/CKQLessonRecorder.h"
#include "goroom/lesson/CKQLessonRoomKit.h"

#include <QHash>
#include <QTimer>

class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;

class TFrameSchoolRoom : public TKQLessonRoomBase, public TKQGoLessonRecordOps
{
    Q_OBJECT
public:
    TFrameSchoolRoom(qint32 roomid, IKQLessonHost& host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr);
    ~TFrameSchoolRoom() override;

    KQRoomKind get_RoomType() const override { return KQRoomKind::TeacherLesson; }

    // The state of a room restored after a reconnection.
    void ini_AllRmInfo(bool issound, const QList<Stone_Mark>& stdymklist, const QList<TKQGoStone>& stdystlist,
                       const QList<Stone_Mark>& mkrecd, const QList<TKQGoStone>& strecd, const QStringList& ushndlst,
                       const QStringList& uslist, qint32 sdindex, const QString& sgfstring, qint32 sclsts, bool canhnd,
                       bool candgm, qint32 bdsz);
    void set_IsSound(bool on);

    // ---- users, microphone and hands ------------------------------------------------
    void add_user(const TKQGoUserInfo& usinfo, bool isroom_user = true) override;
    void del_user(const QString& userid) override;
    void add_userByIP(const TKQGoUserInfo& usinfo, qint32 port);
    UserUDP_Info get_UserUdp(const QString& usid) const;
    void dNet_SclRc_WhoMicPw(const QString& usid, qint32 opmark) override;
    void dNet_SclRc_OwnDoSelMicPw(const QString& usid);
    void dNet_SclRc_PmFtDgm(bool isdon) override;
    void dNet_SclRc_PmFtHnd(bool isdon) override;
    void dNet_SclRc_UsACHnd(const QString& usid, bool isdon) override;
    void dNet_SclRc_OwDisnt(qint32) override {}
    void dNet_SclRc_OwDsOff() override {}
    // The teacher gives the microphone (to himself: takes it back).
    void dNet_Snd_MicUser(const QString& usid);
    void dNet_Snd_PmFtHnd(bool allowed);
    void dNet_Snd_PmFtDgm(bool allowed);
    // Whether the user menu may offer giving the microphone to usid.
    bool can_GiveMic(const QString& usid) const;
    // The receive transport of a pupil's voice.
    void set_RecSoundUdp(bool byudp);
    // One filled capture buffer.
    void on_CaptureData(const char* data, qint32 size) override;

    // ---- board ------------------------------------------------------------------------
    void game_goStone(qint32 x, qint32 y, qint32 col) override;
    void game_goMark(qint32 x, qint32 y, qint32 mark) override;
    void nav_Start();
    void nav_Pres5();
    void nav_Pres();
    void nav_Next();
    void nav_Next5();
    void nav_End();
    // The jump field's text; ignored when it is no integer.
    void nav_Jump(const QString& text);
    void clear_MarksBtn();
    void study_Begin();
    void study_End();
    void set_ClrBoard();
    void change_BoardSize(int n);
    // A tool button (mark mode 20 .. 24) clicked.
    void tool_Clicked(int mkmd);
    void side_Chosen(bool black);
    int load_LocalSGF(const QString& path);
    void dotrs_LoadServerSGFString(const QString& sgf) override;
    void rec_UsScmDgm(const TKQZerinSmcDgm& sminfo) override;
    // A collection of records (the text of a "*.sgn" file, or the server's): its
    // readable records become the rows of the collection tab.
    void dotrs_LoadSgfUNData(const QString& text);
    void load_LocalSgfUN(const QString& path);
    // The collection row of that number (from 1) loaded on the board.
    int load_SgfUNRow(int num);
    int sgfUN_Count() const { return int(SgfUn_List.size()); }
    void apply_ModeButtons();

    // ---- recording ----------------------------------------------------------------------
    bool user_CanRec() const;
    void start_Recording();
    void pause_Recording();
    void stop_Recording();
    void rec_Tick();

    // ---- leaving -------------------------------------------------------------------------
    void exit_Room() override { exit_Room_Qry(); }
    // The collection list closed: its menu item is enabled again.
    void toFree_UnListDlg();
    bool exit_Room_Qry();
    void exit_Room_Frc();
    // The connection to the server is lost: a running recording ends and is saved, as a
    // leave without asking saves it.
    void net_ConnectionLost();

    std::unique_ptr<TKQGoStudyRMMng> Mng_LookOn;
    TKQLessonRecorder Recorder;
    QString rec_sgfstr;
    bool Is_OtherUser = false;
    QHash<QString, UserUDP_Info> UserIp_Dic;
    std::vector<std::unique_ptr<TKQGoSGFInfo>> SgfUn_List;
    int sel_sgfnum = -1;
    QTimer Timer_Rec;

protected:
    int row_Rank(const QString& usid) const override;
    KQLessonRowIcon icon_Of(const QString& usid) const override;
    bool to_OwnerPane(const QString& usid) const override { return KQLessonChat::toTeacherPane(usid, own_UserId()); }
    void chat_Sent(const QString& text) override;
    bool menu_GivesMic(const QString& usid) const override { return can_GiveMic(usid); }
    // The teacher posts diagrams into his room whatever he allows the pupils.
    bool study_DgmToRoom() const override { return true; }
    // The teacher's room offers the call for a manager to everyone in it.
    bool menu_CallsManager() const override { return true; }

private:
    void build_Ui(TKQGoResourceMIX* resmix);
    void record(const QByteArray& msg) { Recorder.add(msg); }
    // Ends a recording: saved when the teacher chooses a file, else kept until he
    // agrees to discard it.
    void finish_Recording(bool save);
    void show_RecInfo() { TKQLessonRoomBase::show_RecInfo(Memo_SGFInfo); }
    TKQGoStudyRMLookOnMng& lessonBoard() const override { return *Mng_LookOn; }
    void upd_AllUsPwHnd();
    void set_Checks();
    void leave();

    QWidget* Panel_Top = nullptr;
    QWidget* Panel_Bottom = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QPlainTextEdit* Memo_SGFInfo = nullptr;
    QTreeWidget* ListView_SgfUn = nullptr;
    QLabel* ShpLabel_RecTime = nullptr;
    QLineEdit* Edit_GoJump = nullptr;
    QRadioButton* Rbt_BKFirst = nullptr;
    QRadioButton* Rbt_WTFirst = nullptr;
    QMenu* PMnu_SclSet = nullptr;
    QAction* Mnu_ServerSGFUN = nullptr;
    QAction* Menu_SdRc_UDP2 = nullptr;
    QAction* Menu_SdRc_TCP2 = nullptr;
    QAction* Menu_Set_PHnd = nullptr;
    QAction* Menu_Set_FHnd = nullptr;
    QAction* Menu_Set_PDgm = nullptr;
    QAction* Menu_Set_FDgm = nullptr;
};
