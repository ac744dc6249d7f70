#pragma once
// The rules of the main window's game arranging and room entry, apart from the window:
// the answer to a play request, the texts the two sides see, the arrangement's request
// bodies, the colour draw, the room limit and the steps before asking to enter a room.
#include "core/CKQGoRoomInfo.h"

#include <QString>
#include <QStringList>

class TKQGOGameRuleInfo;
class TKQGOLangDic;
class TKQGoUserInfo;

namespace KQGameFlow {

// Answers of a play request (transaction 1004).
enum Answer : int {
    Accepted = 0,
    Refused = 1,
    NoAnswer = 2,
    RoomsFull = 3,
    Busy = 5,
};

// What the user asked to play does with the request before any dialog.
struct TRequestState
{
    bool invitesOn = true;        // the user accepts play requests at all
    bool askerBlocked = false;    // the asker is on the blocked list
    bool busy = false;            // an invitation, an arrangement or a game is under way
    bool askerKnown = true;       // the hall lists the asker
    bool roomFreeToAccept = true; // another room tab may open
};
// -1: ask the user (the invitation dialog); -2: answer nothing; else the answer code.
constexpr int AskUser = -1;
constexpr int Silent = -2;
int answerBeforeAsking(const TRequestState& s);
// The answer of the invitation dialog's result: 1 accepted, 2 refused, any other
// result (closed, timed out, the window hidden) no answer.
int answerOfInvitation(int modalResult);

// The text of an answer code; empty for an unknown code.
QString answerText(const TKQGOLangDic& lang, int code);
// The asker's notice of the answer: "nick: text" (plain text).
QString answerNotice(const TKQGOLangDic& lang, const QString& nick, int code);
// "nick (level, n Wins, m Losses)" and the invitation question.
QString invitationText(const TKQGOLangDic& lang, const TKQGoUserInfo& asker);
// The same for a game whose level text, wins and losses are the asker's own in it.
QString invitationText(const TKQGOLangDic& lang, const QString& nick, const QString& level, qint32 wins, qint32 fails);
// A user as the request dialog shows him: "nick(level)".
QString requestUserText(const TKQGoUserInfo& user);
// The message when no room tab is free to accept, naming the limit and the asker.
QString roomsFullText(const TKQGOLangDic& lang, const QString& askerNick);
// The hall notice of a received request: the game's own notice text ("%1% invites you to
// a game of ..."), its "%1%" the escaped nickname.
QString requestReceivedNotice(const QString& notice, const QString& askerNick);
// The notice of another user's refusal command ("ps_01" .. "ps_04"); empty for any
// other command. nick may be empty when the hall does not know the sender.
QString userCommandNotice(const TKQGOLangDic& lang, const QString& command, const QString& nick, const QString& userid);

// The arrangement bodies of transaction 1006: the proposal (room and the eleven rule
// values), the change (the same and "2"), the agreement and the giving up.
QStringList proposalTexts(qint32 roomid, const TKQGOGameRuleInfo& rule);
QStringList changeTexts(qint32 roomid, const TKQGOGameRuleInfo& rule);
QStringList agreeTexts(qint32 roomid);
QStringList giveUpTexts(qint32 roomid);
// A rated game's handicap mark: 1 when a colour was forced on the proposer, else 0.
void markForcedColour(TKQGOGameRuleInfo& rule, int forcedColour);
// The owner's colour of a drawn game from a random 0 or 1: 1 gives white, 0 black.
int drawnColour(int random01);

// Room limit: the hall, the contest area and five rooms.
constexpr int MaxPages = 7;
constexpr int MaxRoomTabs = MaxPages - 2;
// Whether another room tab may open (managers are not limited).
bool canOpenNewRoom(int pages, bool manager);
// The same before accepting an invitation (no exception for managers).
bool canOpenToAccept(int pages);
QString roomLimitText(const TKQGOLangDic& lang);

// The steps before a room is entered.
struct TEntryState
{
    bool forbidden = false;   // the user was put out of that room
    bool alreadyOpen = false; // the room is on a tab
    bool known = false;       // the hall lists the room
    TKQGoRoomInfo::Type hallType = TKQGoRoomInfo::Type::Unknown;
    qint32 users = 0; // users inside
    bool locked = false;
    bool manyRooms = false;     // the own user may hold many rooms
    bool manager = false;       // the own user is a service manager
    bool haveVoiceRoom = false; // a lesson room with voice is open
};
enum class Entry {
    Forbidden,   // tell the user he was put out of it
    Activate,    // bring its tab to the front
    Ignore,      // nothing
    ManagedRoom, // a relayed room that already has its manager
    VoiceTaken,  // another voice room is open
    CheckLimit,  // ask the room limit, then go on with entryAfterLimit
};
Entry entryBeforeLimit(const TEntryState& s);
// After the limit allowed it: whether to ask for the password and whether the voice
// path is opened first.
struct TEntrySend
{
    bool askPassword = false;
    bool openVoice = false;
};
TEntrySend entryAfterLimit(const TEntryState& s);
QString forbiddenRoomText(const TKQGOLangDic& lang, qint32 roomid);

} // namespace KQGameFlow
