#pragma once
// The base of every room frame shown on a room tab of the main window. A room
// answers who it is (number, room type, chess type, title) and takes the work the
// main window forwards to it; every operation but the room's kind does nothing unless
// a room overrides it.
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
    virtual qint32 get_ChessType() const { return ChessGo; }
    // The text shown after the program's title prefix while the room's tab is active.
    virtual QString get_FrameTitleInfo() const { return QString(); }
    // Whether the user may call a manager from this room.
    virtual bool can_CallManager() const { return false; }
    virtual void set_StoneSoundAffect(bool /*isplay*/) {}
    // A stone or a mark handed over by a board (posted to the main window first).
    virtual void game_goStone(qint32 /*x*/, qint32 /*y*/, qint32 /*col*/) {}
    virtual void game_goMark(qint32 /*x*/, qint32 /*y*/, qint32 /*mark*/) {}
    // The skin or the web font changed in the settings.
    virtual void reset_GoImg() {}
    virtual void reset_WebFont() {}

private:
    qint32 m_roomid;
};
