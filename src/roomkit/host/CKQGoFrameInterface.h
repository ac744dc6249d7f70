#pragma once
// The base of every room frame shown on a room tab of the main window. A room
// answers who it is (number, room type, chess type, title) and takes the work the
// main window forwards to it; every room answers each operation itself (what a room has
// nothing for it says so in its own body), so that a new room cannot leave one out.
#include "roomkit/host/CKQRoomKind.h"

#include <QString>
#include <QWidget>

class TKQGoFrameInterface : public QWidget
{
    Q_OBJECT
public:
    // Chess types.
    static constexpr qint32 ChessGo = 0;
    static constexpr qint32 ChessChinese = 1;
    static constexpr qint32 ChessInternational = 2;

    explicit TKQGoFrameInterface(qint32 roomid, QWidget* parent = nullptr) : QWidget(parent), m_roomid(roomid) {}

    qint32 get_RoomNum() const { return m_roomid; }
    // Every frame states its kind: the window, the links and the beans route by it.
    virtual KQRoomKind get_RoomType() const = 0;
    virtual qint32 get_ChessType() const = 0;
    // The text shown after the program's title prefix while the room's tab is active.
    virtual QString get_FrameTitleInfo() const = 0;
    // Whether the user may call a manager from this room.
    virtual bool can_CallManager() const = 0;
    virtual void set_StoneSoundAffect(bool isplay) = 0;
    // A stone or a mark handed over by a board (posted to the main window first).
    virtual void game_goStone(qint32 x, qint32 y, qint32 col) = 0;
    virtual void game_goMark(qint32 x, qint32 y, qint32 mark) = 0;
    // The skin or the web font changed in the settings.
    virtual void reset_GoImg() = 0;
    virtual void reset_WebFont() = 0;

    // The window holding the room comes to the front when it is not the active one (the
    // rival who had lost the connection is back).
    void bring_WindowToFront()
    {
        QWidget* top = window();
        if (top->isActiveWindow())
            return;
        top->raise();
        top->activateWindow();
    }

private:
    qint32 m_roomid;
};
