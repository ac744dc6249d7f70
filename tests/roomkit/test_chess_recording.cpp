// The chess lesson recording without a window: the message of each teacher operation of
// both games and its reading back, the recording's clock, stop and file, the saving of a
// finished recording (a cancelled name, a file that cannot be written), the sound
// buffer's bound and the readers' bounds on damaged recordings.
#include "protocol/CKQGONETSERMessage.h"
#include "roomkit/lesson/CKQChessLessonRecording.h"
#include "roomkit/lesson/CKQGoRecdUtils.h"
#include "roomkit/lesson/CKQLessonRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using KQScl::Op;

namespace {

// One row of the round trip: what the board sends and what the recorded bytes must give back. Sent
// and read values are separate fields although the rows below expect them equal, so a change of
// form on the way would show in the table.
struct OpCase
{
    qint32 chess;
    Op op;
    QStringList values; // as the teacher's board sends them
    QStringList read;   // as the recording gives them back
    // The game number times 1000 plus the operation's own number: GOSTEP is 1014 in game 1 and
    // 2014 in game 2.
    qint32 code;        // the recorded operation code
};

// Parses the frame from its bytes alone, so the checks see only what survived the encoding.
TKQGONETSERMessage decoded(const QByteArray& frame)
{
    return TKQGONETSERMessage(frame);
}

} // namespace

TEST(ChessRecording, EveryOperationIsRecordedAndReadBack)
{
    // Game 1 lists its codes 1001 to 1017 without a gap; game 2 repeats some of them. GOSTEP is
    // the one operation here whose value count differs: four in game 1, five in game 2.
    const QList<OpCase> cases = {
        {1, Op::CLBD, {}, {}, 1001},
        {1, Op::CBADMD, {}, {}, 1002},
        {1, Op::CBADST, {"3", "4", "1", "5"}, {"3", "4", "1", "5"}, 1003},
        {1, Op::CBADMK, {"A", "2", "6"}, {"A", "2", "6"}, 1004},
        {1, Op::CBPYMD, {}, {}, 1005},
        {1, Op::NBPYMD, {}, {}, 1006},
        {1, Op::LDQP, {"<qp/>"}, {"<qp/>"}, 1007},
        {1, Op::GONEXT, {"3"}, {"3"}, 1008},
        {1, Op::GONEXT5, {"8"}, {"8"}, 1009},
        {1, Op::GOEND, {"12"}, {"12"}, 1010},
        {1, Op::GOPRES, {"11"}, {"11"}, 1011},
        {1, Op::GOPRES5, {"6"}, {"6"}, 1012},
        {1, Op::GOSTART, {"0"}, {"0"}, 1013},
        {1, Op::GOSTEP, {"1", "7", "4", "7"}, {"1", "7", "4", "7"}, 1014},
        {1, Op::CLMK, {}, {}, 1015},
        {1, Op::STDBG, {}, {}, 1016},
        {1, Op::STDED, {}, {}, 1017},
        {2, Op::CLBD, {}, {}, 2001},
        {2, Op::CBADST, {"0", "7", "2", "6"}, {"0", "7", "2", "6"}, 2003},
        {2, Op::CBADMK, {"B", "4", "4"}, {"B", "4", "4"}, 2004},
        {2, Op::LDQP, {"1. e4"}, {"1. e4"}, 2007},
        {2, Op::GOEND, {"40"}, {"40"}, 2010},
        // A chess move carries the promotion code the board sent (-1: none).
        {2, Op::GOSTEP, {"4", "1", "4", "0", "5"}, {"4", "1", "4", "0", "5"}, 2014},
        {2, Op::GOSTEP, {"4", "6", "4", "4", "-1"}, {"4", "6", "4", "4", "-1"}, 2014},
        {2, Op::STDED, {}, {}, 2017},
    };
    for (const OpCase& c : cases) {
        SCOPED_TRACE(std::string(KQScl::opName(c.op)) + " chess " + std::to_string(c.chess));
        // The last argument is the time stamp. It comes back through get_Type, so a recorded
        // message keeps its moment in the field that holds the type. An empty frame means the
        // values were refused, hence the stop before parsing.
        const QByteArray bytes = KQChessRec::opMessage(c.chess, c.op, c.values, 77);
        ASSERT_FALSE(bytes.isEmpty());
        const TKQGONETSERMessage m = decoded(bytes);
        EXPECT_EQ(m.get_Head_Operation(), c.code);
        EXPECT_EQ(m.get_Type(), 77);
        Op op{};
        QStringList read;
        // readOp reports through its last two arguments, which mean something only after it
        // returned true; the assert keeps the comparisons below from running on unfilled ones.
        ASSERT_TRUE(KQChessRec::readOp(c.chess, m, op, read));
        EXPECT_EQ(op, c.op);
        EXPECT_EQ(read, c.read);
        // The other game does not take it for one of its own.
        EXPECT_FALSE(KQChessRec::readOp(c.chess == 1 ? 2 : 1, m, op, read));
    }
}

TEST(ChessRecording, ValuesThatDoNotFitRecordNothing)
{
    // Each row fails on the number of values or, with "x" in place of a coordinate, on their form.
    // opMessage must then return no bytes at all, since a half-filled message would be read back
    // as a different operation.
    const QList<std::tuple<qint32, Op, QStringList>> cases = {
        {1, Op::CBADST, {"3", "4", "1"}},
        {1, Op::CBADST, {"3", "x", "1", "5"}},
        {1, Op::CBADMK, {"A", "2"}},
        {1, Op::GONEXT, {}},
        {1, Op::LDQP, {}},
        {1, Op::GOSTEP, {"1", "7", "4"}},
        {2, Op::GOSTEP, {"4", "6", "4", "4"}}, // a chess move without its promotion code
    };
    for (const auto& [chess, op, values] : cases)
        EXPECT_TRUE(KQChessRec::opMessage(chess, op, values, 5).isEmpty()) << KQScl::opName(op);
}

TEST(ChessRecording, TextsAndTheInitialState)
{
    TKQChessLessonRecording rec(2);
    rec.text(QStringLiteral("not yet"));
    rec.op(Op::NBPYMD, {});
    EXPECT_TRUE(rec.Rec.rec_acbts.isEmpty()); // nothing before the start
    const QList<KQIC_Stone> none;
    // The empty list is typed because iniMessage takes the stones of either game: KQIC_Stone here,
    // CSCCStone in the tests below.
    const QByteArray ini = KQChessRec::iniMessage(4, QString(), -1, none, {}, {}, {}, {});
    rec.start(ini);
    rec.text(QStringLiteral("look here"));
    // Goes the whole way of a file: fileBytes gives the stored form, crt_DeCompsMsgData unpacks
    // it, and only the unpacked bytes can be split into messages.
    const TKQRecMsgList msgs = TKQGoRecdUtils::get_MSGData(TKQGoRecdUtils::crt_DeCompsMsgData(rec.fileBytes()));
    // The initial state and one text. A third message would mean that a call made before the start
    // had been kept.
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_TRUE(KQChessRec::isIni(2, *msgs[0]));
    EXPECT_FALSE(KQChessRec::isIni(1, *msgs[0]));
    QString text;
    EXPECT_TRUE(KQChessRec::readText(2, *msgs[1], text));
    EXPECT_EQ(text, QStringLiteral("look here"));
    // No tick has run, yet the text is stamped 1 and not 0.
    EXPECT_EQ(msgs[1]->get_Type(), 1);
}

TEST(ChessRecording, ClockStopAndFile)
{
    for (const qint32 chess : {1, 2}) {
        TKQChessLessonRecording rec(chess);
        rec.start(KQChessRec::iniMessage(-1, QString(), -1, QList<CSCCStone>(), {}, {}, {}, {}));
        EXPECT_EQ(KQChessRec::timeLabel(rec.Rec.tm_mark), QStringLiteral("0"));
        // Stops one tick short of the limit, at 4,799, so that the next lines test both sides of
        // it. Each tick on the way must return false, because true is the sign of the automatic
        // stop.
        while (rec.Rec.tm_mark < KQREC_MIN_TICKS - 1)
            EXPECT_FALSE(rec.tick());
        EXPECT_TRUE(rec.stopAsks()); // 4,799 ticks: asked
        rec.tick();
        EXPECT_FALSE(rec.stopAsks()); // 4,800: saved without asking
        EXPECT_EQ(KQChessRec::timeLabel(rec.Rec.tm_mark), QStringLiteral("08 : 00"));
        // Recorded at tick 4,800, so this message carries that number when it is read back below.
        rec.op(Op::CLMK, {});
        const QByteArray data = TKQGoRecdUtils::crt_DeCompsMsgData(rec.fileBytes());
        qint32 sdtype = -1;
        EXPECT_EQ(TKQGoRecdUtils::checkDataType(data, sdtype), chess == 2 ? KQREC_GAME_IC : KQREC_GAME_CC);
        // Ten ticks make a second: 4,800 ticks are 480 seconds, the "08 : 00" of the label. The
        // length in the file and the stamps of its messages therefore differ by a factor of ten.
        EXPECT_EQ(TKQGoRecdUtils::get_RecTmVal(data), 480); // whole seconds
        const TKQRecMsgList msgs = TKQGoRecdUtils::get_MSGData(data);
        ASSERT_EQ(msgs.size(), 2u);
        EXPECT_EQ(msgs[1]->get_Type(), KQREC_MIN_TICKS); // a message's time is in ticks
        // The body is empty because tick itself advances the clock; the loop ends when it returns
        // true at the automatic stop, 18,000 ticks or 30 minutes.
        while (!rec.tick()) {
        }
        EXPECT_EQ(rec.Rec.tm_mark, KQREC_AUTOSTOP_TICKS);
        EXPECT_EQ(KQChessRec::timeLabel(rec.Rec.tm_mark), QStringLiteral("30 : 00"));
    }
}

TEST(ChessRecording, SoundNeverGoesPastItsBuffer)
{
    TKQChessLessonRecording rec(1);
    // Sound needs a started recording but no initial state, so empty bytes will do.
    rec.start(QByteArray());
    const QByteArray frames(38 * 1000, 'x');
    int fitted = 0;
    // addSound returns false once a block of 38,000 bytes no longer fits, which is what ends this
    // loop.
    while (rec.Rec.addSound(frames))
        ++fitted;
    // The array has its full size whatever is stored in it; rec_nowbts_sz tells how much of it is
    // sound.
    EXPECT_EQ(rec.Rec.rec_sdbts.size(), KQREC_SOUNDBUF_SIZE);
    EXPECT_LE(rec.Rec.rec_nowbts_sz, KQREC_SOUNDBUF_SIZE);
    // The refused block left nothing behind: the used size is a whole number of blocks, never a
    // part of one.
    EXPECT_EQ(rec.Rec.rec_nowbts_sz, fitted * frames.size());
    // Paused: nothing is stored.
    TKQChessLessonRecording paused(1);
    paused.start(QByteArray());
    paused.Rec.is_inpause = true;
    // A pause answers true although nothing is kept, so a caller can take false to mean a full
    // buffer.
    EXPECT_TRUE(paused.Rec.addSound(frames));
    EXPECT_EQ(paused.Rec.rec_nowbts_sz, 0);
}

TEST(ChessRecording, DamagedRecordingsAreReadWithinTheirBytes)
{
    TKQChessLessonRecording rec(1);
    rec.start(KQChessRec::iniMessage(-1, QString(), -1, QList<CSCCStone>(), {}, {}, {}, {}));
    rec.op(Op::NBPYMD, {});
    const QByteArray good = TKQGoRecdUtils::crt_DeCompsMsgData(rec.fileBytes());
    // A sound length past the end, a cut message, a cut head.
    QByteArray longSound = good;
    // The sound length is a big-endian 32-bit number that starts at the second byte. The value
    // written, 2,147,483,392, is far beyond the data. Writing through data() detaches the copy, so
    // good stays intact for the cuts below.
    qToBigEndian<qint32>(0x7fffff00, longSound.data() + 1);
    // Losing three bytes damages the second of the two messages, seven bytes end inside the head,
    // and the last entry has no bytes at all.
    const QList<QByteArray> damaged = {longSound, good.left(good.size() - 3), good.left(7), QByteArray()};
    for (const QByteArray& d : damaged) {
        qint32 sdtype = -1;
        const qint32 game = TKQGoRecdUtils::checkDataType(d, sdtype);
        const TKQRecMsgList msgs = TKQGoRecdUtils::get_MSGData(d);
        // The intact recording holds two messages, so each kind of damage has to cost at least
        // one. The readers may return fewer, but must not invent any.
        EXPECT_LE(msgs.size(), 1u);
        // The sound is read only if the head still names the game; a cut head may give another
        // answer, which is accepted.
        if (game == KQREC_GAME_CC) {
            EXPECT_LE(TKQGoRecdUtils::get_SoundData(d, sdtype).size(), d.size());
        }
    }
}

TEST(ChessRecording, SavingAsksUntilWrittenOrLetGo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ok = dir.filePath(QStringLiteral("a.cgd"));
    // The folders do not exist and QFile does not create them, so opening this path for writing
    // fails.
    const QString bad = dir.filePath(QStringLiteral("missing/folder/b.cgd"));
    // A scripted user: the answers are handed out in order, and the outcome is compared with saved
    // and told.
    struct Case
    {
        const char* name;
        QStringList names;   // the names given, in turn ("" cancels)
        QList<bool> discard; // the answers to "discard it?", in turn
        bool saved;
        int told; // write failures told
    };
    const QList<Case> cases = {
        {"written at once", {ok}, {}, true, 0},
        {"cancelled and let go", {""}, {true}, false, 0},
        {"cancelled, kept, then written", {"", ok}, {false}, true, 0},
        {"a file that cannot be written is told, then another name", {bad, ok}, {}, true, 1},
        {"cannot be written, then cancelled and let go", {bad, ""}, {true}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one path; a file left by the case before would make a cancelled save
        // look written.
        QFile::remove(ok);
        int asked = 0, answered = 0, told = 0;
        TKQRecordingSave s;
        // Past the end of the list value() gives an empty name, which counts as a cancel. The
        // index still grows, so a question too many is caught by the count below.
        s.askName = [&] { return c.names.value(asked++); };
        // Once the scripted answers run out the recording is let go, so a case cannot ask for
        // ever.
        s.confirmDiscard = [&] { return c.discard.value(answered++, true); };
        s.tell = [&](const QString& why) {
            EXPECT_FALSE(why.isEmpty());
            ++told;
        };
        EXPECT_EQ(s.save(QByteArray("bytes")), c.saved);
        EXPECT_EQ(told, c.told);
        // Each scripted name was used and no other was asked for. With "" and then ok, the refused
        // discard leads back to the name question, which makes two.
        EXPECT_EQ(asked, c.names.size());
        EXPECT_EQ(QFile::exists(ok), c.saved);
    }
}
