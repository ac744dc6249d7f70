#pragma once
// The rules of the right-hand column that the chess rooms with people share (the
// lesson pupil and teacher rooms, the broadcast audience and commentator rooms, of
// both chess games), without a window: the user list's columns, row icons, order and
// cell colours, and what the chat input sends. The column widget applies them.
#include <QString>
#include <QStringList>

#include <array>

class TKQGoUserInfo;

namespace KQChessRoomUsers {

// The kind of room that carries the column.
enum class Kind { Pupil, Teacher, Audience, Commentator };

// Icons of the main window's icon list that the lesson rooms show in front of a row.
constexpr int IconOwner = 28, IconMic = 27, IconHand = 26, IconNone = -1;

// Widths of the name, level, wins and losses columns.
std::array<int, 4> columnWidths(Kind kind);
// The caption of the name column: the head text and the number of rows, "Users(3)".
QString countCaption(const QString& head, int rows);

// Who a row is, as the icon and the order see it.
struct Who
{
    QString usid;
    bool known = true; // the hall (or the own record) knows the user
    bool hand = false; // the hand is raised
    QString level;     // the level column's text
    QString wins;      // the wins column's text
    QString fails;     // the losses column's text
    qint32 score = 0;  // the score of the room's game
    qint32 orgid = 0;  // group id
};

// The room's state that the icons and the order use.
struct RoomState
{
    Kind kind = Kind::Pupil;
    QString self;          // the own user id
    QString owner;         // the room owner (the teacher, the commentator)
    QString mic;           // who holds the microphone, empty for nobody
    bool working = false;  // the lesson is on
    bool sound = false;    // the room has voice
    qint32 ownOrg = 0;     // the own user's group id
    int column = 0;        // the sorted column (0 .. 3)
    bool ascending = true; // Sort_FQ
    int chesstype = 1;     // 1 Chinese chess, 2 chess
};

// The state icon of a row: owner, microphone holder, raised hand or none, by kind.
int stateIcon(const RoomState& rm, const Who& who);

// Whether a click on a column header sorts, with so many rows.
bool sortsOnClick(Kind kind, int rows, int column);
// Whether a re-sort after a change runs with so many rows (lesson rooms).
bool resortsWith(int rows);
// The header clicked: the direction flips and the column becomes the sorted one.
void headerClicked(RoomState& rm, int column);

// Whether row a goes before row b.
bool goesBefore(const RoomState& rm, const Who& a, const Who& b);
// The rows in the room's order (stable for rows that compare equal); the broadcast rooms
// move the own row and then the owner's row to the top afterwards.
QList<Who> sorted(const RoomState& rm, QList<Who> rows);

// A column text as a number; a text that is no number counts 0.
qint32 numberOf(const QString& text);

// The cell colour of a row: grey (0x808080) for a user nobody knows, the score grade's
// colour of the game in the level column, else -1 (the list's own colour).
qint64 cellColour(const Who& who, int column, int chesstype);

// What the chat input does with a text on Enter.
enum class Send { Nothing, Civility, Text };
// Nothing for an empty text, the civility tip for a banned word, else the text is sent
// as it stands (spaces too).
Send sendOf(const QString& text, bool banned);
// The input after a face was picked: the old text, "///" and the face's code.
QString withFace(const QString& text, const QString& facecode);
// The most characters the chat input takes.
constexpr int kChatLength = 100;

} // namespace KQChessRoomUsers
