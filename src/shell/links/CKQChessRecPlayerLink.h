#pragma once
// The main window's side of the chess lesson recordings of both games: the teacher's
// recording (who may record, where the file goes), the recorded-lesson players (one tab,
// refused while another voice room is open), each game's recorded-lesson list with its
// requests and answers, and the chosen recording handed to the open player. It reaches
// the window only through IKQChessRecPlayerWindow.
#include "roomkit/host/CKQRoomDelivery.h"

#include <memory>
#include "protocol/CKQChsListRecords.h"
#include "protocol/CKQTrsIds.h"
#include "roomkit/lesson/CKQChessLessonPlayer.h"
#include "roomkit/lesson/CKQChessLessonRoom.h"
#include "roomkit/lesson/CKQChessVideoListDlg.h"

#include <QPointer>
#include <functional>
#include <optional>

class QDialog;
class TKQGoResourceMIX;
class TKQGoUserInfo;

// What the link needs of the main window.
class IKQChessRecPlayerWindow
{
public:
    virtual ~IKQChessRecPlayerWindow() = default;
    virtual const TKQGOLangDic& winLang() const = 0;
    virtual TKQGoResourceMIX* winResources() const = 0;
    virtual TKQIlbcDecoder winDecoder() const = 0;
    virtual IKQWaveDevices* winDevices() const = 0;
    virtual const TKQGoUserInfo* winOwnUser() const = 0;
    // Whether another room tab may open; whether a voice room (a lesson room or a
    // recorded-lesson player of any game) is open.
    virtual bool winCanOpenRoom() = 0;
    virtual bool winHasVoiceRoom() const = 0;
    // The room of that number (and its tab index), or none.
    virtual TKQGoFrameInterface* winRoom(qint32 rmid, int* idx) const = 0;
    // A new active tab for the room; an existing one made active.
    virtual void winAddRoomTab(TKQGoFrameInterface* room, const QString& caption,
                               std::unique_ptr<IKQRoomDelivery> delivery) = 0;
    virtual void winActivateTab(int idx) = 0;
    // The room's tab closes without telling the server.
    virtual void winCloseRoom(qint32 rmid) = 0;
    virtual void winSend(KQTrs trs, const QStringList& texts) = 0;
    virtual void winTell(const QString& text) = 0;
    // A message that closes by itself after so many seconds.
    virtual void winTellFor(const QString& text, qint32 seconds) = 0;
    virtual bool winAsk(const QString& text, qint32 seconds) = 0;
    virtual QString winSaveFileName(const QString& filter, const QString& ext, const QString& dir) = 0;
    virtual QString winOpenFileName(const QString& filter, const QString& dir) = 0;
    // The folder of the program (ends with a slash).
    virtual QString winProgramDir() const = 0;
    // A password typed in the password dialog captioned so; none when cancelled.
    virtual std::optional<QString> winPassword(QWidget* over, const QString& caption) = 0;
    virtual void winShowCentred(QDialog* dlg) = 0;
    virtual void winStudyDialog(qint32 chesstype, qint32 rmid, const QString& record) = 0;
    virtual void winFullScreen() = 0;
    // The volume pop-up at a button for a playback device.
    virtual void winVolumePopup(QWidget* at, TACMWaveOut* device) = 0;
};

class TKQChessRecPlayerLink : public IKQChessRecordingHost, public IKQChessPlayerHost
{
public:
    explicit TKQChessRecPlayerLink(IKQChessRecPlayerWindow& win) : m_win(win) {}
    ~TKQChessRecPlayerLink() override;
    // The recorded-lesson lists freed (the main window releases its resources).
    void free_Lists();

    // The game's player: its tab made active when open; refused (none, MSG_VOICERM)
    // while another voice room is open or when no room tab may open.
    TKQChessLessonPlayer* open_Player(qint32 chesstype);
    TKQChessLessonPlayer* player(qint32 chesstype) const;
    // The game's recorded-lesson list, made at the first use.
    TKQChessVideoListDlg* videoList(qint32 chesstype);
    // The recorded-lesson lists made so far (they hide and show with the program).
    QList<QWidget*> windows() const;

    // ---- the server's answers ----
    void rsp_VidList(qint32 chesstype, qint32 srchkey, const QList<KQCCVid_Info>& list);
    // The chosen recording: the list hides and the open player plays it (dropped when
    // none is open).
    void rsp_VidInfo(qint32 chesstype, const QByteArray& data);
    // A reply still arriving (operation, its length and the bytes so far).
    void show_MsgRecLength(qint32 msghd, qint32 msgsize, qint32 recsize);
    // The recording asked for was too long to be received (KQRecordingTooLongText).
    void recording_TooLong(qint32 msghd, qint32 msgsize);

    // The file a finished recording goes to; none (the default) asks with the window's
    // save dialog.
    std::function<QString(qint32 chesstype)> saveName;

    // ---- IKQChessRecordingHost ----
    bool recCanRecord(qint32 chesstype) const override;
    QString recSaveFileName(qint32 chesstype) override;
    bool recAsk(const QString& text, qint32 seconds) override { return m_win.winAsk(text, seconds); }
    void recTell(const QString& text) override { m_win.winTell(text); }

    // ---- IKQChessPlayerHost ----
    const TKQGOLangDic& plyLang() const override { return m_win.winLang(); }
    TKQIlbcDecoder plyDecoder() const override { return m_win.winDecoder(); }
    IKQWaveDevices* plyDevices() const override { return m_win.winDevices(); }
    void plyServerLessons(qint32 chesstype) override;
    QString plyOpenFile(qint32 chesstype) override;
    void plyStudyDialog(qint32 chesstype, qint32 rmid, const QString& record) override
    {
        m_win.winStudyDialog(chesstype, rmid, record);
    }
    void plyTell(const QString& text) override { m_win.winTell(text); }
    void plyLeave(qint32 rmid) override { m_win.winCloseRoom(rmid); }
    void plyFullScreen() override { m_win.winFullScreen(); }
    void plyVolumePopup(QWidget* at, TACMWaveOut* device) override { m_win.winVolumePopup(at, device); }

private:
    QString recordsDir() const;

    IKQChessRecPlayerWindow& m_win;
    QPointer<TKQChessVideoListDlg> m_lists[2];
};
