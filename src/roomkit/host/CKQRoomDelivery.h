#pragma once
// What the main window hands to an open room, whatever its kind and game: chat lines,
// posted diagrams, users coming and going, notices, the own game when the program closes,
// the room's own leave, the user's font and sound settings, and its windows while the
// program hides. Every room kind of every
// game answers it through its link (shell/links), which registers the room when it opens;
// the window looks the room up once and calls it. A room kind that takes no part of it
// says so in its link.
#include <QList>
#include <QString>

class QWidget;
class TKQGoUserInfo;
class TKQZerinSmcDgm;

// The HTML lines of received chat, as the window builds them for the rooms.
class IKQRoomChatLines
{
public:
    virtual ~IKQRoomChatLines() = default;
    // A room line of userid's text or preset phrase, with the sender's level in the chess
    // type's game (0 Go, 1 Chinese chess, 2 chess); empty for an unknown phrase.
    virtual QString roomLine(const QString& userid, const QString& msg, qint32 chesstype) const = 0;
    virtual QString roomLine(const QString& userid, qint32 msgid, qint32 chesstype) const = 0;
    // The hall's line of the same (the lottery and reward rooms show those).
    virtual QString hallLine(const QString& userid, const QString& msg) const = 0;
    virtual QString hallLine(const QString& userid, qint32 msgid) const = 0;
};

class IKQRoomDelivery
{
public:
    virtual ~IKQRoomDelivery() = default;

    // A chat line of userid (blocked users' lines never come): a text, or a preset
    // phrase by its id; lines builds the HTML where the room shows it so.
    virtual void chat(const QString& userid, const QString& msg, const IKQRoomChatLines& lines) = 0;
    virtual void chat(const QString& userid, qint32 msgid, const IKQRoomChatLines& lines) = 0;
    // A board diagram a user posted into the room.
    virtual void diagram(const TKQZerinSmcDgm& dgm) = 0;
    // A user the hall knows entered the room; a user left it.
    virtual void userCame(const TKQGoUserInfo& user) = 0;
    virtual void userLeft(const QString& usid) = 0;
    // A notice of the system or of the room's owner (an HTML line) for the room's pane.
    virtual void notice(const QString& html) = 0;

    // Whether the own user plays a game in the room now, and whether any game is being
    // played there (watched included).
    virtual bool ownGameRunning() const = 0;
    virtual bool gameRunning() const = 0;
    // The own user resigns the game he plays here (the program closes).
    virtual void resign() = 0;
    // Before the program closes or logs out: false when the user chose to stay (the
    // teacher's lesson asks); with force the room is left without a question.
    virtual bool leaveOnClose(bool force) = 0;
    // The room's own leave, as its leave button does (it may ask first and closes its tab
    // later); false when the room has none.
    virtual bool leave() = 0;
    // The connection to the server is lost and the room is freed next: a game the own
    // user plays here keeps its record as a finished one does, and a lesson's running
    // recording ends as a leave without asking ends it. Nothing is sent.
    virtual void connectionLost() = 0;

    // The user's settings changed: the room's chat panes take the web font again, and the
    // room's moves sound or stay silent (on follows the setting of room sounds).
    virtual void resetWebFont() = 0;
    virtual void setSound(bool on) = 0;

    // The room's windows of its own (a full-screen window, its open dialogs), which hide
    // and show with the program; none for a room that is only its tab.
    virtual QList<QWidget*> windows() const = 0;
};
