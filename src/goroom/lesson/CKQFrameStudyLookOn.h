#pragma once
// The pupil's lesson room (room type 4): the board follows the teacher, whose relayed
// operations the main window hands to the net_ operations; around it the teacher's voice,
// the pupil's raised hand, the microphone when the teacher hands it over, the chat and
// the teacher's lines, and what happens while the teacher's connection is lost.
#include "goroom/lesson/CKQGoStudyRMLookOnMng.h"
#include "goroom/lesson/CKQLessonRoomKit.h"

#include <QTimer>

class QMenu;
class QPlainTextEdit;

class TFrameStudyLookOn : public TKQLessonRoomBase
{
    Q_OBJECT
public:
    TFrameStudyLookOn(qint32 roomid, IKQLessonHost& host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr);
    ~TFrameStudyLookOn() override;

    KQRoomKind get_RoomType() const override { return KQRoomKind::PupilLesson; }

    // ---- entry ------------------------------------------------------------------------
    void set_UserRoomOwner(const QString& usid);
    void set_UserPortRoomOwner(qint32 usport) { USUDPPORT_RMOWNER = usport; }
    void set_IsSound(bool issd);
    void ini_AllRmInfo(bool issound, const QString& ownid, const QString& ownnick, qint32 bdsz,
                       const QString& micuserid, qint32 disnettm, bool candgm, bool canhnd, qint32 sclsts,
                       const QString& sgfstring, qint32 sdindex, const QStringList& uslist, const QStringList& ushndlst,
                       const QList<TKQGoStone>& strecd, const QList<Stone_Mark>& mkrecd,
                       const QList<TKQGoStone>& stdystlist, const QList<Stone_Mark>& stdymklist);
    // The hall's message of the room (room_msg), shown as a plain line in the teacher pane.
    void add_RoomMsg(const QString& roommsg);
    void rec_UsScmDgm(const TKQZerinSmcDgm& sminfo) override;
    void add_StoneList(const QList<TKQGoStone>& strecd);
    void add_MarkList(const QList<Stone_Mark>& mkrecd);

    // ---- the teacher's board operations -------------------------------------------------
    void net_AddStone(int x, int y, int col);
    void net_AddMark(int x, int y, QChar chr);
    void net_ClrMarks();
    void net_GoNext();
    void net_GoNext5();
    void net_GoPres();
    void net_GoPres5();
    void net_GoStart();
    void net_GoJump(int stnum);
    void net_GoEnd();
    void net_ResetBDSize(int bdsz);
    void net_LoadSGFString(const QString& sgfstr);
    void net_SetStudyPlay();
    void net_SetStudyOnly();
    void net_ClrSGF();

    // ---- users, voice, microphone and hands ---------------------------------------------
    void add_user(const TKQGoUserInfo& usinfo, bool isroom_user = true) override;
    void del_user(const QString& userid) override;
    void dNet_SclRc_WhoMicPw(const QString& usid, qint32 opmark) override;
    void dNet_SclRc_PmFtDgm(bool ispms) override;
    void dNet_SclRc_PmFtHnd(bool ispms) override;
    void dNet_SclRc_UsACHnd(const QString& usid, bool isahd) override;
    void dNet_SclRc_OwDisnt(qint32 wtsnd) override;
    void dNet_SclRc_OwDsOff() override { del_user(UsId_Owner); }
    // The hand button: asks for the opposite of the own hand.
    void dNet_Snd_ACHnd();
    // The microphone given back.
    void give_MicBack();
    void set_RecSoundUdp(bool byudp);
    void on_CaptureData(const char* data, qint32 size) override;
    void countdown_Tick();
    void exit_Room() override;

    bool own_HandUp() const { return is_HandUp(own_UserId()); }
    int countdown() const { return Countdown; }
    bool countdownVisible() const;

    std::unique_ptr<TKQGoStudyRMLookOnMng> Mng_LookOn;
    QString UsId_Owner, UsNick_Owner;
    bool Is_SclWorking = false;
    QString USIP_RMOWNER;
    qint32 USUDPPORT_RMOWNER = -1;
    QTimer Timer_OwDsNet;

protected:
    int row_Rank(const QString& usid) const override;
    KQLessonRowIcon icon_Of(const QString& usid) const override;
    bool to_OwnerPane(const QString& usid) const override { return KQLessonChat::toTeacherPane(usid, UsId_Owner); }
    // The teacher's diagram permission holds in the pupil's study dialog.
    bool study_DgmToRoom() const override { return Is_SclPmDgm; }
    // A normal manager is not offered the call for a manager.
    bool menu_CallsManager() const override { return !m_host.USER_INFO().ustype_IsNormMng(); }
    // Only the teacher hands out the microphone.
    bool menu_GivesMic(const QString&) const override { return false; }

private:
    void build_Ui(TKQGoResourceMIX* resmix);
    void show_OwnerLabel();
    void show_Countdown(int secs, bool visible);
    void show_RecInfo() { TKQLessonRoomBase::show_RecInfo(Memo_SGFInfo); }
    TKQGoStudyRMLookOnMng& lessonBoard() const override { return *Mng_LookOn; }
    void return_Mic();
    bool is_Owner(const QString& usid) const { return !UsId_Owner.isEmpty() && usid == UsId_Owner; }
    QToolButton* tool(const char* name) const;

    int Countdown = 0;
    QLabel* Label_UsRmOwner = nullptr;
    QLabel* STmS_OwDisNet = nullptr;
    QPlainTextEdit* Memo_SGFInfo = nullptr;
    QAction* Menu_SdRc_UDP = nullptr;
    QAction* Menu_SdRc_TCP = nullptr;
};
