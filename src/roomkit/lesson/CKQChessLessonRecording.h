#pragma once
// The lesson recording of both chess games, without a window: what each game writes into
// its recording file (the game byte, the codes of the teacher's operations, the file
// filter), the message of each operation the teacher's board sends, stamped with the
// recording's clock, and the reading of those messages back into operations for the
// recorded-lesson player. The teacher's room feeds the recording; the recording file
// itself is TKQGoRecdUtils'.
#include "roomkit/lesson/CKQChessLessonRules.h"
#include "roomkit/lesson/CKQGoRecdUtils.h"
#include "roomkit/lesson/CKQLessonRecorder.h"
#include "roomkit/host/CKQRoomKind.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TKQGONETSERMessage;
class TKQGONETSERObject;

namespace KQChessRec {

// What differs between the two chess games' recordings and players.
struct Game
{
    qint32 chesstype;      // 1 Chinese chess, 2 chess
    qint32 gameByte;       // the recording's first byte
    qint32 base;           // the operation codes start here (the initial state's code)
    qint32 playerRoom;     // the recorded-lesson player's room number
    KQRoomKind playerType; // and its room type
    QString filter;        // "(*.cgd)|*.cgd"
    QString ext;           // "cgd"
    QString recordFilter;  // the game records a lesson room opens: "(*.ccf)", "(*.icf)"
};
// The game of a chess type (1 or 2; anything else is taken as Chinese chess).
const Game& game(qint32 chesstype);

// The recorded message of one operation of the teacher's board with the values it sent
// after the room number, at tick tm; empty when the values do not fit the operation.
QByteArray opMessage(qint32 chesstype, KQScl::Op op, const QStringList& values, qint32 tm);
// A recorded message read back: true for a teacher's operation of this game, with its
// values as the teacher sent them (every number as decimal text).
bool readOp(qint32 chesstype, const TKQGONETSERMessage& msg, KQScl::Op& op, QStringList& values);
// Whether the message is this game's initial state, a chat text or a diagram.
bool isIni(qint32 chesstype, const TKQGONETSERMessage& msg);
bool readText(qint32 chesstype, const TKQGONETSERMessage& msg, QString& text);

// The initial-state message of a recording: board mode, record text and position, the
// set-up pieces and marks, the played and the studied moves and the shown marks.
inline QByteArray iniMessage(qint32 mode, const QString& text, qint32 step, const QList<CSCCStone>& pieces,
                             const QList<KQCC_MARK>& marks, const QList<CSCCMovPs>& played,
                             const QList<CSCCMovPs>& studied, const QList<KQCC_MARK>& shown)
{
    return TKQGoRecdUtils::crtMB_CC_INI(mode, text, step, &pieces, &marks, &played, &studied, &shown);
}
inline QByteArray iniMessage(qint32 mode, const QString& text, qint32 step, const QList<KQIC_Stone>& pieces,
                             const QList<KQIC_MARK>& marks, const QList<KQIC_MOVPOS>& played,
                             const QList<KQIC_MOVPOS>& studied, const QList<KQIC_MARK>& shown)
{
    return TKQGoRecdUtils::crtMB_IC_INI(mode, text, step, &pieces, &marks, &played, &studied, &shown);
}

// The label text of a recording's time: minutes (modulo 60) and seconds, "0" for none.
QString timeLabel(qint32 ticks);

} // namespace KQChessRec

class TKQZerinSmcDgm;

// A teacher's recording of a chess lesson: the recorder and its game.
class TKQChessLessonRecording
{
public:
    explicit TKQChessLessonRecording(qint32 chesstype) : m_chess(chesstype) {}

    // Starts with the board's initial-state message.
    void start(const QByteArray& ini) { Rec.start(ini); }
    // One operation of the teacher's board (nothing unless recording).
    void op(KQScl::Op op, const QStringList& values);
    // A chat text the teacher sent (nothing unless recording).
    void text(const QString& text);
    // A diagram posted into the room (nothing unless recording).
    void diagram(const TKQZerinSmcDgm& dgm);
    // One tick of 100 ms; true when the recording reached its longest time.
    bool tick() { return Rec.tick(); }
    // A stop now asks first (a recording shorter than the shortest one that is kept).
    bool stopAsks() const { return Rec.tm_mark < KQREC_MIN_TICKS; }
    // The compressed recording file.
    QByteArray fileBytes() const { return Rec.fileBytes(KQChessRec::game(m_chess).gameByte); }
    bool recording() const { return Rec.is_inrecing; }
    // A recording may start: none runs, the lesson has voice and the user may record.
    bool startable(bool sound, bool mayRecord) const { return !recording() && sound && mayRecord; }
    qint32 chessType() const { return m_chess; }

    TKQLessonRecorder Rec;

private:
    qint32 m_chess;
};
