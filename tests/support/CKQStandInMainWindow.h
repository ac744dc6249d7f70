// A stand-in main window for room and dialog tests: it implements the services that
// rooms reach the main window through, records what they ask for (frames sent,
// messages, posted room closes, stones and marks) and holds rooms by number. It
// installs itself as the room host while it lives.
#pragma once

#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QList>
#include <functional>
#include <QMap>
#include <QPointer>
#include <memory>

class TKQStandInMainWindow : public TKQRoomHost
{
public:
    // lang: the dictionary's INI text (empty texts when not given).
    explicit TKQStandInMainWindow(const QString& langIni = QString());
    ~TKQStandInMainWindow() override;

    // What was asked for, in order.
    struct Posted
    {
        enum Kind { CloseRoom, Stone, Mark } kind;
        qint32 rmid;
        bool tellServer;
        qint32 x, y, value;
    };
    QList<QByteArray> sentFrames;      // every frame handed to net_SendMsg
    QStringList messages;              // texts of message and question boxes
    QList<Posted> posted;              // closes, stones and marks
    QList<QPointer<QWidget>> shown;    // dialogs shown centred
    QList<qint32> enteredRooms;        // rooms asked to enter, in order
    qint32 questionAnswer = 1;         // the answer of every question
    std::function<void()> whileAsking; // runs while each question is open
    QString ownUserId = QStringLiteral("test_mainid");
    qint32 nowPageRoom = -1; // -1 hall, -2 contest area, else a room
    TKQGoResourceMIX* resources = nullptr;
    TKQGOSettingInfoDic* settings = nullptr;

    // Rooms found by get_RoomFrame (not owned).
    void addRoom(TKQGoFrameInterface* frame) { m_rooms.insert(frame->get_RoomNum(), frame); }
    void forgetRoom(qint32 rmid) { m_rooms.remove(rmid); }

    void net_SendMsg(const QByteArray& Buf, qint32 Count) override { sentFrames.append(Buf.left(Count)); }
    QString get_OwnUserId() const override { return ownUserId; }
    void dts_SdHrtBeatWithGmPlay(qint32 rmid, qint32 bstime, qint32 secct) override;
    TKQGoResourceMIX* RES_MIX() const override { return resources; }
    const TKQGOLangDic& LANG_DIC() const override { return *m_lang; }
    TKQGOSettingInfoDic* SETTING_DIC() const override { return settings; }
    QFont SFT_BIG() const override;
    void Show_KQFMsgDlg(const QString& showstr, qint32 showtm) override;
    qint32 Show_KQFMsgDlg_UsSure(const QString& showstr, qint32 showtm) override;
    void showDlg_InCenter(QWidget* dlg) override;
    TKQGoFrameInterface* get_RoomFrame(qint32 rmid) const override { return m_rooms.value(rmid); }
    qint32 get_NowPageRmNum() const override { return nowPageRoom; }
    void post_CloseRoom(qint32 rmid, bool tellServer) override;
    void post_GoStone(qint32 rmid, qint32 x, qint32 y, qint32 col) override;
    void post_GoMark(qint32 rmid, qint32 x, qint32 y, qint32 mark) override;
    void dotrs_AppComInRoom(qint32 rmid) override { enteredRooms.append(rmid); }

private:
    std::unique_ptr<TKQGOLangDic> m_lang;
    QMap<qint32, QPointer<TKQGoFrameInterface>> m_rooms;
    TKQRoomHost* m_previous = nullptr;
};
