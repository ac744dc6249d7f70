#pragma once
// The main window's side of the chess lessons of both games: it opens the teacher's room
// with the lesson state the server sends when the teacher enters and the pupil's room
// with the state and the teacher of the lesson, hands every relayed operation of the
// teacher to the pupil's room of that number (room type 4 only; a message for a room
// that is not open is dropped), and serves the rooms' host: the teacher's operations
// through the game's bean, record files, the study dialog, saving and leaving.
#include "roomkit/host/CKQRoomDelivery.h"

#include <memory>
#include "protocol/CKQChsTrsReceivers.h"
#include "roomkit/lesson/CKQChessLessonRoom.h"

class TKQGoResourceMIX;

// What the chess lessons' link needs of the main window.
class IKQChessLessonLinkHost
{
public:
    virtual ~IKQChessLessonLinkHost() = default;
    virtual const TKQGOLangDic& lang() const = 0;
    virtual TKQGoResourceMIX* resources() const = 0;
    virtual IKQChessColumnHost& columnHost() = 0;
    // The own user's record (none before the login) and a user of the hall's table.
    virtual const TKQGoUserInfo* ownUser() const = 0;
    virtual const TKQGoUserInfo* hallUser(const QString& usid) const = 0;
    virtual TKQGoFrameInterface* roomFrame(qint32 rmid) const = 0;
    virtual QList<TKQGoFrameInterface*> allRoomFrames() const = 0;
    // A new room's tab with that caption, made the current page.
    virtual void openRoomTab(TKQGoFrameInterface* room, const QString& caption,
                             std::unique_ptr<IKQRoomDelivery> delivery) = 0;
    // The room leaves: the server is told and its tab freed.
    virtual void closeRoom(qint32 rmid) = 0;
    virtual void updateCaption() = 0;
    // The full-screen mode switched (offOnly: only when it is on).
    virtual void fullScreen(bool offOnly) = 0;
    // A manager called to room rmid for a reason.
    virtual void callManager(qint32 rmid, qint32 reason) = 0;
    // The teachers' recording host.
    virtual IKQChessRecordingHost* recordingHost() const = 0;
    // A record file picked in the game's record folder (empty when cancelled).
    virtual QString openRecordFile(qint32 chesstype) = 0;
    // The game's shared server record list, bound to room rmid.
    virtual void showServerRecords(qint32 chesstype, qint32 rmid) = 0;
    // The game's study dialog on a record of room rmid.
    virtual void showStudyDialog(qint32 chesstype, qint32 rmid, const QString& record, bool candgm) = 0;
    // The main window's shown study dialog of room rmid may post diagrams into it or not.
    virtual void studyDialogCanDiagram(qint32 rmid, bool candgm) = 0;
    // The hall's text of room rmid (empty when the hall does not list the room).
    virtual QString hallRoomText(qint32 rmid) const = 0;
    // The game's study dialog on a diagram of room rmid and its note.
    virtual void showDiagramDialog(qint32 chesstype, qint32 rmid, const TKQZerinSmcDgm& dgm, bool candgm) = 0;
    // A record text saved through the game's save dialog.
    virtual void saveRecord(qint32 chesstype, const QString& record) = 0;
    // A question with a countdown; true for Yes.
    virtual bool ask(const QString& text, qint32 seconds) = 0;
    // ---- voice ----
    virtual void sendTrs(KQTrs trs, const QStringList& values) = 0;
    virtual void sendVoice(qint32 rmid, const QByteArray& frames) = 0;
    virtual void udpHello() = 0;
    virtual TKQLessonVoiceKit voiceKit() const = 0;
    virtual qint32 volume(qint32 kind) const = 0;
    virtual void volumePopup(qint32 kind, QWidget* at, TACMWaveOut* device) = 0;
    // The lesson user menu: the microphone item (enabled when givemic, calling give)
    // before the main window's user menu for usid of room rmid.
    virtual void userMenu(qint32 rmid, const QString& usid, bool givemic, const QPoint& at,
                          const std::function<void()>& give) = 0;
};

class TKQChessLessonLink : public IKQChessLessonHost, public TKQCChsLessonReceiver, public TKQIChsLessonReceiver
{
public:
    explicit TKQChessLessonLink(IKQChessLessonLinkHost& host);

    // A voice datagram from the server's UDP end point (the window checked its sender):
    // played by the open chess lesson room (one voice room is open at a time).
    void play_UdpVoice(const QByteArray& data);

    // A relayed move of the teacher (the move family reaches the game flows first).
    void lesson_Step(qint32 chesstype, qint32 rmid, const QStringList& values);

    // ---- the rooms' host ----
    const TKQGOLangDic& sclLang() const override;
    IKQChessColumnHost& sclColumnHost() override { return m_host.columnHost(); }
    void sclSendOp(qint32 chesstype, KQScl::Op op, qint32 rmid, const QStringList& values) override;
    QString sclOpenRecordFile(qint32 chesstype) override;
    void sclServerRecords(qint32 chesstype, qint32 rmid) override;
    void sclStudyDialog(qint32 chesstype, qint32 rmid, const QString& record, bool candgm) override;
    void sclStudyDialogCanDiagram(qint32 rmid, bool candgm) override { m_host.studyDialogCanDiagram(rmid, candgm); }
    void sclDiagramDialog(qint32 chesstype, qint32 rmid, const TKQZerinSmcDgm& dgm, bool candgm) override;
    void sclSaveRecord(qint32 chesstype, const QString& record) override;
    bool sclAsk(const QString& text, qint32 seconds) override;
    void sclLeave(qint32 rmid) override;
    void sclCaption() override;
    void sclFullScreen() override { m_host.fullScreen(false); }
    void sclLeaveFullScreen() override { m_host.fullScreen(true); }
    void sclCallManager(qint32 rmid, qint32 reason) override { m_host.callManager(rmid, reason); }
    void sclSendTrs(KQTrs trs, const QStringList& values) override { m_host.sendTrs(trs, values); }
    void sclSendVoice(qint32 rmid, const QByteArray& frames) override { m_host.sendVoice(rmid, frames); }
    void sclUdpHello() override { m_host.udpHello(); }
    TKQLessonVoiceKit sclVoiceKit() const override;
    qint32 sclVolume(qint32 kind) const override { return m_host.volume(kind); }
    void sclVolumePopup(qint32 kind, QWidget* at, TACMWaveOut* device) override
    {
        m_host.volumePopup(kind, at, device);
    }
    void sclUserMenu(qint32 rmid, const QString& usid, bool givemic, const QPoint& at,
                     const std::function<void()>& give) override
    {
        m_host.userMenu(rmid, usid, givemic, at, give);
    }
    // The audio layer the rooms open; none (the default) is the machine's own devices.
    void set_WaveDevices(IKQWaveDevices* devices) { m_devices = devices; }

    // ---- Chinese chess ----
    void dotrs_CChsCrtSCLRm(qint32 roomid, bool issound) override;
    void dotrs_CChsCrtSCLRm(const TKQCChsLessonRoomState& st) override;
    void dts_CChsSclRspCMIN(const TKQCChsPupilRoomState& st) override;
    void dts_CChsSclRspCLBD(qint32 rmid) override { relay(1, rmid, KQScl::Op::CLBD); }
    void dts_CChsSclRspCBADMD(qint32 rmid) override { relay(1, rmid, KQScl::Op::CBADMD); }
    void dts_CChsSclRspCBPYMD(qint32 rmid) override { relay(1, rmid, KQScl::Op::CBPYMD); }
    void dts_CChsSclRspNBPYMD(qint32 rmid) override { relay(1, rmid, KQScl::Op::NBPYMD); }
    void dts_CChsSclRspCLMK(qint32 rmid) override { relay(1, rmid, KQScl::Op::CLMK); }
    void dts_CChsSclRspSTDBG(qint32 rmid) override { relay(1, rmid, KQScl::Op::STDBG); }
    void dts_CChsSclRspSTDED(qint32 rmid) override { relay(1, rmid, KQScl::Op::STDED); }
    void dts_CChsSclRspCBADST(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype) override
    {
        relay(1, rmid, KQScl::Op::CBADST, nums({posx, posy, stcol, sttype}));
    }
    void dts_CChsSclRspCBADMK(qint32 rmid, qint32 posx, qint32 posy, const QString& admk) override
    {
        relay(1, rmid, KQScl::Op::CBADMK, QStringList{admk} + nums({posx, posy}));
    }
    void dts_CChsSclRspLDQP(qint32 rmid, const QString& qpstr) override { relay(1, rmid, KQScl::Op::LDQP, {qpstr}); }
    void dts_CChsSclRspGONEXT(qint32 rmid, qint32) override { relay(1, rmid, KQScl::Op::GONEXT); }
    void dts_CChsSclRspGONEXT5(qint32 rmid, qint32) override { relay(1, rmid, KQScl::Op::GONEXT5); }
    void dts_CChsSclRspGOEND(qint32 rmid, qint32) override { relay(1, rmid, KQScl::Op::GOEND); }
    void dts_CChsSclRspGOPRES(qint32 rmid, qint32) override { relay(1, rmid, KQScl::Op::GOPRES); }
    void dts_CChsSclRspGOPRES5(qint32 rmid, qint32) override { relay(1, rmid, KQScl::Op::GOPRES5); }
    void dts_CChsSclRspGOSTART(qint32 rmid, qint32) override { relay(1, rmid, KQScl::Op::GOSTART); }

    // ---- chess ----
    void dotrs_IChsCrtSCLRm(qint32 roomid, bool issound) override;
    void dotrs_IChsCrtSCLRm(const TKQIChsLessonRoomState& st) override;
    void dts_IChsSclRspCMIN(const TKQIChsPupilRoomState& st) override;
    void dts_IChsSclRspCLBD(qint32 rmid) override { relay(2, rmid, KQScl::Op::CLBD); }
    void dts_IChsSclRspCBADMD(qint32 rmid) override { relay(2, rmid, KQScl::Op::CBADMD); }
    void dts_IChsSclRspCBPYMD(qint32 rmid) override { relay(2, rmid, KQScl::Op::CBPYMD); }
    void dts_IChsSclRspNBPYMD(qint32 rmid) override { relay(2, rmid, KQScl::Op::NBPYMD); }
    void dts_IChsSclRspCLMK(qint32 rmid) override { relay(2, rmid, KQScl::Op::CLMK); }
    void dts_IChsSclRspSTDBG(qint32 rmid) override { relay(2, rmid, KQScl::Op::STDBG); }
    void dts_IChsSclRspSTDED(qint32 rmid) override { relay(2, rmid, KQScl::Op::STDED); }
    void dts_IChsSclRspCBADST(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype) override
    {
        relay(2, rmid, KQScl::Op::CBADST, nums({posx, posy, stcol, sttype}));
    }
    void dts_IChsSclRspCBADMK(qint32 rmid, qint32 posx, qint32 posy, const QString& admk) override
    {
        relay(2, rmid, KQScl::Op::CBADMK, QStringList{admk} + nums({posx, posy}));
    }
    void dts_IChsSclRspLDQP(qint32 rmid, const QString& qpstr) override { relay(2, rmid, KQScl::Op::LDQP, {qpstr}); }
    void dts_IChsSclRspGONEXT(qint32 rmid, qint32) override { relay(2, rmid, KQScl::Op::GONEXT); }
    void dts_IChsSclRspGONEXT5(qint32 rmid, qint32) override { relay(2, rmid, KQScl::Op::GONEXT5); }
    void dts_IChsSclRspGOEND(qint32 rmid, qint32) override { relay(2, rmid, KQScl::Op::GOEND); }
    void dts_IChsSclRspGOPRES(qint32 rmid, qint32) override { relay(2, rmid, KQScl::Op::GOPRES); }
    void dts_IChsSclRspGOPRES5(qint32 rmid, qint32) override { relay(2, rmid, KQScl::Op::GOPRES5); }
    void dts_IChsSclRspGOSTART(qint32 rmid, qint32) override { relay(2, rmid, KQScl::Op::GOSTART); }

    // The lesson room of that number and chess type, or none.
    TKQChessLessonRoom* room(qint32 rmid, qint32 chesstype) const;

private:
    static QStringList nums(std::initializer_list<qint32> v);
    void relay(qint32 chesstype, qint32 rmid, KQScl::Op op, const QStringList& values = {});
    template <class Room>
    Room* open(qint32 rmid);
    // The teacher's room opened empty, the teacher's room and the pupil's room opened with
    // the state the server sends on entry; both games' rooms of chesstype.
    template <class Room>
    void openLesson(qint32 rmid, bool issound);
    template <class Room, class State>
    void teach(const State& st, qint32 chesstype);
    template <class Room, class State>
    void learn(const State& st, qint32 chesstype);

    IKQChessLessonLinkHost& m_host;
    IKQWaveDevices* m_devices = nullptr;
};
