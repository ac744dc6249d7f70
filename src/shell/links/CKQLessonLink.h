#pragma once
// The main window's side of the Go lesson rooms: the services the teacher's and the
// pupils' rooms and the recorded-lesson player ask of it, their room tabs, the router
// the lesson messages go to, and the voice that reaches the window's UDP end point.
#include "goroom/route/CKQLessonRouter.h"
#include "shell/links/CKQWindowRoomsHost.h"

#include <QObject>

class TFrameRecordLookOn;
class TKQServListLink;
class TKQSession;
class TKQVoiceRelay;

// What the lesson link needs of the main window beyond the rooms' common host: the voice
// relay, the lessons menu, the server's lists, the server's UDP end point and the sound
// volumes with their popup.
class IKQLessonLinkHost : public IKQWindowRoomsHost
{
public:
    virtual TKQVoiceRelay* voiceRelay() const = 0;
    // The menu of the recorded lessons, or none.
    virtual QMenu* lessonsMenu() const = 0;
    virtual TKQServListLink* servLists() const = 0;
    // Bytes to the server's UDP end point.
    virtual void sendToUdpServer(const QByteArray& bytes) = 0;
    // The volume popup at a button, for the device or the microphone.
    virtual void showVolume(QWidget* at, TACMWaveOut* device, bool microphone) = 0;
    virtual qint32 soundVolume(bool microphone) const = 0;
    // The main window's shown study dialog of room rmid may post diagrams into it or not.
    virtual void studyDialogCanDiagram(qint32 rmid, bool candgm) = 0;
};

// The lesson router whose received voice goes through the window's voice relay.
class TKQShellLessonRouter : public TKQLessonRouter
{
public:
    TKQShellLessonRouter(IKQLessonTabs& tabs, IKQLessonHost& host, IKQLessonLinkHost& window)
        : TKQLessonRouter(tabs, host)
        , m_window(window)
    {}
    void doNt_Rec_SoundData(qint32 rmid, const QByteArray& sddata) override;

private:
    IKQLessonLinkHost& m_window;
};

class TKQLessonLink : public IKQLessonHost, public IKQLessonTabs
{
public:
    TKQLessonLink(TKQSession& session, IKQLessonLinkHost& host);
    ~TKQLessonLink() override;

    // The receiver of the lesson message family.
    TKQShellLessonRouter* router() { return &m_router; }

    // The recorded-lesson player (room -100): its tab becomes active when it is open
    // already; while a voice lesson room is open it is refused with MSG_VOICERM and
    // none is returned.
    TFrameRecordLookOn* dotrs_CrtRecoreViewRoom();
    // Whether a voice room is open: a lesson room of the teacher or a pupil, or a
    // recorded-lesson player of any game.
    bool Is_HaveVoiceRm() const;
    // The open lesson room (teacher or pupil), or none.
    TKQLessonRoomBase* lessonRoom() const;
    // Whether a request of the hall may go out. Entering a lesson room with voice: its
    // tab comes to front when it is open already, it is refused with MSG_VOICERM while
    // another voice room is open, and otherwise the own id goes first to the server's
    // UDP end point; creating a Go lesson is refused while the Go player is open.
    bool hall_Allows(KQTrs trs, const QStringList& params);
    // A voice datagram from the server's UDP end point: played by the open lesson room.
    void play_UdpVoice(const QByteArray& data);
    // What the window's connections to the link end with.
    QObject* context() { return &m_context; }

    // The audio layer the rooms open; none (the default) is the machine's own devices.
    void set_WaveDevices(IKQWaveDevices* devices) { m_devices = devices; }

    // ---- IKQLessonTabs ----
    TFrameSchoolRoom* open_SchoolRoom(qint32 rmid) override;
    TFrameStudyLookOn* open_StudyLookOnRoom(qint32 rmid) override;
    TKQGoFrameInterface* find_Room(qint32 rmid) const override;

    // ---- IKQLessonHost ----
    void do_SendTrs(KQTrs trs, const QStringList& texts) override;
    void doNt_Snd_SclRmSdSound(qint32 rmid, const QByteArray& frames) override;
    void to_SendUdpMsg() override;
    const TKQGoUserInfo* user_Find(const QString& usid) const override;
    const TKQGoUserInfo& USER_INFO() const override;
    IKQWaveDevices* waveDevices() const override { return m_devices; }
    TKQSoundRule soundRule() const override;
    TKQIlbcEncoder ilbcEncoder() const override;
    TKQIlbcDecoder ilbcDecoder() const override;
    QString ask_SaveFileName(const QString& filter, const QString& defext, const QString& dir) override;
    QString ask_OpenFileName(const QString& filter, const QString& dir) override;
    bool Is_InWordShield(const QString& text) const override;
    QString get_PreChatText(qint32 msgid) const override;
    QString chat_Line(const QString& userid, const QString& msg) const override;
    QString owner_Line(const QString& msg) const override;
    QString notice_Line(const QString& text) const override;
    void popup_SclUserMenu(qint32 rmid, const QString& usid, bool givemic, const QPoint& at) override;
    void doSDlg_SdVolCtrl(qint32 kind, QWidget* at, TACMWaveOut* device) override;
    qint32 soundVolume(qint32 kind) const override;
    // The main window's study dialog on the record, saving off, posting into the room as
    // the room allows.
    void toShowStudyDlg_Go(qint32 rmid, const TKQGoSGFInfo& rec, bool candgm, bool todgmrm) override;
    void set_StudyDlgCanSdDgm_ByRoom(qint32 rmid, bool candgm) override;
    void show_ServerRecords(qint32 rmid) override;
    void update_FormCaption() override;
    void opt_FullScreen() override;
    bool pick_ChatFace(QWidget* at, QString& facecode) override;
    void popup_PreChatMsg(qint32 rmid, const QPoint& at) override;
    void show_ServerCollections() override;
    void show_ServerLessons() override;
    void dotrs_USCallNTMNG(qint32 rmid, qint32 reason) override;
    bool IS_CanChatAll() const override;
    bool is_InForbitChatRm(qint32 rmid) const override;

private:
    // A lesson room on a new active tab captioned with its number and the lesson texts.
    template <class Room>
    Room* open_Lesson(qint32 rmid);
    void activate_Tab(int idx);
    // A server list dialog shown centred, or brought up when it is shown.
    void show_List(QWidget* dlg);
    // True, with MSG_VOICERM shown, while a voice room is open.
    bool refused_ForVoiceRm();

    TKQSession& m_session;
    IKQLessonLinkHost& m_host;
    TKQShellLessonRouter m_router;
    TKQGoUserInfo m_noUser; // the current user before the session has one
    IKQWaveDevices* m_devices = nullptr;
    QObject m_context; // ends the window's connections with the link
};
