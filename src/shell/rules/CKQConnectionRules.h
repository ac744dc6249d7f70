#pragma once
// The connection's decisions that need no window: where a login connects, what the window
// does with the login's answer, and what a closed connection means for the session.
#include <QString>

class TKQGOLangDic;
class TKQGoServerListDic;

// The route a login connects through: the game connection's address and port and the
// server's UDP end point.
struct TKQLoginRoute
{
    bool valid = false; // the server and the route are in the list
    QString host;
    quint16 port = 0;
    QString udpHost;
    quint16 udpPort = 0;
};

// The route of list index server and route index route (a negative server is the first).
TKQLoginRoute KQLoginRoute(const TKQGoServerListDic& list, int server, int route);

// What the window does with the answer of a login.
struct TKQLoginAnswer
{
    enum Kind {
        Accepted,     // on to the UDP pre-connection and the hall
        Registration, // the account has no profile yet: the profile page of the login frame
        ChatBanned,   // accepted, but the user may not chat for a while
        TickedOff,    // refused for a period, with its length in the message
        Refused,      // refused, with the result's text
    };
    Kind kind = Refused;
    bool remember = false;  // the account is kept among the remembered ones
    qint32 chatBanLeft = 0; // ChatBanned: the seconds counted down before asking again
    QString text;           // TickedOff, Refused: the message shown
};

// The answer to result lgrst of a login, pmtm the period the server gave (seconds).
TKQLoginAnswer KQLoginAnswer(const TKQGOLangDic& lang, qint32 lgrst, qint32 pmtm);

// What is known when the game connection closes or fails.
struct TKQConnectionEnd
{
    bool ownClosing = false;    // the program closed it (a new login, a re-login, the end)
    bool everConnected = false; // the connection of the login was made
    bool networkError = false;  // the socket has an error of the network
    bool atLoginPanel = false;  // the login frame is shown
    QString reason;             // the network's error text
    int code = 0;               // the network's error code
};

// What the window does about it.
struct TKQConnectionLoss
{
    bool handle = false;       // false: nothing at all (the program's own closing)
    bool leaveSession = false; // the rooms answer the loss, the session ends, the login frame shows
    QString message;           // shown at the end; empty: nothing shown
};

TKQConnectionLoss KQConnectionLoss(const TKQGOLangDic& lang, const TKQConnectionEnd& end);
