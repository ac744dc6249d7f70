#pragma once
// The main window's rules that need no window: the reaction to a server result
// code, the text of a result code, the report of a failure, the session's countdowns,
// the contest rooms the user is brought back to, the repair of skin indices, which
// datagrams are played, and the record folders. The main window only carries them out.
#include <QHostAddress>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class TKQGOLangDic;
class TKQGOSettingInfoDic;

// What the main window does for a non-zero result of a received message.
struct TKQErrorReaction
{
    enum Kind {
        None,                 // nothing (a negative code; result 1001 of operation 105)
        LostConnection,       // handle as a dropped connection
        Message,              // show text
        MessageStopAutoApply, // show text, then stop the hall's automatic game requests
        EnableSearchMessage,  // enable the search buttons again, then show text
        ContestMoney,         // the contest area's money error handling, no message
        ReloginQuery,         // ask: close, or log out and log in again
    };
    Kind kind = None;
    QString text;
};

// The reaction to result code errorcode of operation msghead (first match wins).
TKQErrorReaction KQErrorReaction(const TKQGOLangDic& lang, qint32 msghead, qint32 errorcode);
// The text of a result code (get_ErrorResultString); a code without a text of its own
// gets the dictionary's server-error text with the code.
QString KQErrorResultString(const TKQGOLangDic& lang, qint32 errorcode);
// The text for a connection that could not be made: what the network said and its code.
QString KQConnectFailureText(const TKQGOLangDic& lang, const QString& reason, int code);

// How a failure caught while the program ran is reported.
struct TKQFailureReport
{
    bool fatal = false;          // the user is told and the program ends; otherwise only the log
    const char* where = "event"; // the log's place of a failure that is not fatal
    QString text;
};

// The report of a failure with text what, raised while received message msghd was
// handled (-1: at another event); outOfMemory: the memory ran out, which nothing
// survives. lang: the loaded dictionary, null before it is.
TKQFailureReport KQFailureReport(const TKQGOLangDic* lang, bool outOfMemory, const QString& what, qint32 msghd);

// One second of a countdown of the session: what is left after it, and whether the
// countdown is over (its timer stops).
struct TKQCountdownTick
{
    qint32 left = 0;
    bool over = false;
};

// The chat ban: a second less; over once below zero, when the server is asked whether
// the user may chat again.
TKQCountdownTick KQChatBanTick(qint32 left);
// The wait before a reward room may be entered again: over (what is left stays) once it
// is below zero, a second less otherwise.
TKQCountdownTick KQRewardWaitTick(qint32 left);

// The contest rooms the user is brought back to: those of the user's own contest games
// (own, in order) that are not open (open tells), none while the login frame shows.
QList<qint32> KQContestRoomsToEnter(bool atLoginPanel, const QList<qint32>& own,
                                    const std::function<bool(qint32)>& open);

// How many pictures each skin setting may choose from.
struct TKQSkinCounts
{
    qint32 goBoards = 0;
    qint32 goStones = 0;
    qint32 ccPieces = 0;
    qint32 icBoards = 0;
    qint32 icStones3D = 0;
    qint32 icStonesFlat = 0;
};

// Replaces out-of-range skin indices by their defaults (chk_SkinSetting). A picture
// index must name a picture: 0 .. count - 1 (the index equal to the count names
// none and is replaced too). An invalid Go board also resets the Chinese-chess board
// to 11.
void KQCheckSkinSetting(TKQGOSettingInfoDic& set, const TKQSkinCounts& counts);

// Voice datagrams: longer than 99 bytes and sent from the server's UDP endpoint.
bool KQIsVoiceDatagram(qsizetype size, const QHostAddress& from, quint16 fromPort, const QHostAddress& server,
                       quint16 serverPort);

// The record folder of a game: programDir, then the folder named by CAP_SGFCAP, then
// the folder named by the game's text (each made a safe file name, so that a
// dictionary text can name no other place); created when missing; ends with "/".
// chessType: 0 Go, 1 Chinese chess, 2 chess.
QString KQRecordFolder(const TKQGOLangDic& lang, const QString& programDir, qint32 chessType);

// The file of end-of-game animation number id (1 ... 7: black, white, red wins, black,
// white, red loses, a draw) in the animation folder below programDir; empty for any
// other number.
QString KQFlashFilePath(const QString& programDir, qint32 id);
// Where the animation overlay of size dlg stands on a main window of geometry window:
// at its right edge, centred vertically.
QPoint KQFlashPlace(const QRect& window, const QSize& dlg);
