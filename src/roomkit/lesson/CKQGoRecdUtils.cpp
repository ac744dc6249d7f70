/*
 * Writes and reads lesson recordings: a head, the sound, a marker, a time and then operation
 * messages, all compressed as one zlib stream. The builders turn single operations into framed
 * messages, crt_KQGOMsgUnit joins them, and crt_ZerinRecData puts the sound in front and
 * compresses the whole. Reading starts with crt_DeCompsMsgData; checkDataType, get_SoundData,
 * get_RecTmVal and get_MSGData all expect its decompressed result. convertOldLayout and
 * convertPcmRecording bring two other kinds of recording into this layout, and the traOldToNew
 * functions write the results to a chosen file.
 */
#include "roomkit/lesson/CKQGoRecdUtils.h"
#include "platform/CKQUserFile.h"

#include "roomkit/common/CKQACMWave.h"
#include "roomkit/common/CKQVoiceFrames.h"
#include "protocol/CKQGONETSERCodeUtils.h"

#include <QFile>
#include <QtEndian>
#include <zlib.h>

#include <stdexcept>

namespace {

using Values = std::vector<TKQSERObjectPtr>;

// I, S and Seq wrap an integer, a text and a list of values as wire objects, the parts from which
// the message bodies below are built.
TKQSERObjectPtr I(qint32 v)
{
    return std::make_unique<TKQGONETSERIntegerObject>(v);
}
TKQSERObjectPtr S(const QString& v)
{
    return std::make_unique<TKQGONETSERStringObject>(v);
}
TKQSERObjectPtr Seq(Values v)
{
    return std::make_unique<TKQGONETSERSequenceObject>(std::move(v));
}
// Packs its arguments into a sequence. The fold pushes them from left to right, so the order in a
// call is the order of the fields in the recording, and changing it changes the format.
template <class... A>
TKQSERObjectPtr SeqOf(A&&... a)
{
    Values v;
    (v.push_back(std::forward<A>(a)), ...);
    return Seq(std::move(v));
}

// The single way from a body to bytes: all message builders below end here, so they share one
// framing with a time mark and an operation code.
QByteArray frame(qint32 tmmark, qint32 code, TKQSERObjectPtr body)
{
    return TKQGONETSERMessage::make(tmmark, code, std::move(body))->create_NETMessage();
}

// A list as a Sequence of entries; an absent list is an empty Sequence.
template <class T, class F>
TKQSERObjectPtr listOf(const QList<T>* list, F entry)
{
    Values v;
    if (list)
        for (const T& item : *list)
            v.push_back(entry(item));
    return Seq(std::move(v));
}

// The colour comes first in these entries, whereas crtMsgBts_GoStone writes it last. A reader has
// to keep the two orders apart.
TKQSERObjectPtr goStones(const QList<TKQGoStone>* l)
{
    return listOf(l, [](const TKQGoStone& s) { return SeqOf(I(s.st_color), I(s.pos_x), I(s.pos_y)); });
}
TKQSERObjectPtr goMarks(const QList<Stone_Mark>* l)
{
    return listOf(l, [](const Stone_Mark& m) { return SeqOf(S(QString(m.adchr)), I(m.x), I(m.y)); });
}
// One template serves the mark types of both chess games, as each has mk_val and mk_pos. The text
// goes before the position.
template <class M>
TKQSERObjectPtr chsMarks(const QList<M>* l)
{
    return listOf(l, [](const M& m) { return SeqOf(S(m.mk_val), I(m.mk_pos.x()), I(m.mk_pos.y())); });
}
template <class P>
TKQSERObjectPtr chsStones(const QList<P>* l)
{
    return listOf(l, [](const P& s) { return SeqOf(I(s.c_pos.x()), I(s.c_pos.y()), I(s.c_col), I(s.c_type)); });
}
TKQSERObjectPtr ccMoves(const TKQCCMovPsList* l)
{
    return listOf(l, [](const CSCCMovPs& m) {
        return SeqOf(I(m.src_pos.x()), I(m.src_pos.y()), I(m.dst_pos.x()), I(m.dst_pos.y()));
    });
}
// Moves of this game carry a fifth value, pwn_chg, which the entries of ccMoves do not have.
TKQSERObjectPtr icMoves(const QList<KQIC_MOVPOS>* l)
{
    return listOf(l, [](const KQIC_MOVPOS& m) {
        return SeqOf(I(m.src_pos.x()), I(m.src_pos.y()), I(m.dst_pos.x()), I(m.dst_pos.y()), I(m.pwn_chg));
    });
}

// These four bytes follow the sound and tell how it is coded. chkDataType_Snd compares them and
// returns the matching KQREC_SD value.
constexpr quint8 kMarkGsm[4] = {0x00, 0x04, 0xB5, 0x27};
constexpr quint8 kMarkPcm[4] = {0x01, 0x33, 0x03, 0xD0};
constexpr quint8 kMarkIlbc[4] = {0x01, 0x33, 0x2D, 0x27};
constexpr qint64 kHeadSize = 5;   // game byte and sound length
// This is 5 + 4 + 4 bytes. With L bytes of sound the marker stands at L + 5, the time at L + 9 and
// the messages from L + 13; for L = 100 that is 105, 109 and 113.
constexpr qint64 kFixedSize = 13; // head, marker and time

// Makes no range check of its own: the caller must know that four bytes lie at this position.
qint32 readBE(const QByteArray& b, qint64 at)
{
    return qFromBigEndian<qint32>(b.constData() + at);
}

// Whether the n bytes at p are exactly one value of a kind the record writes: its tag
// known, a number or a truth value of its exact size, and every element of a sequence
// inside that sequence, the elements filling it.
bool isWholeValue(const char* p, qint64 n, int depth)
{
    // The depth limit ends the recursion on deeply nested data before it can use up the stack.
    if (n < KQ_WIRE_HEADER_SIZE || depth > KQ_WIRE_MAX_DEPTH)
        return false;
    // A value is a tag byte, a big-endian length of four bytes and its content. The length is
    // widened to 64 bits, so adding the header size cannot overflow. An integer has length 4 and
    // so must span exactly the header and four bytes.
    const qint64 len = qFromBigEndian<qint32>(p + 1);
    if (len < 0 || len + KQ_WIRE_HEADER_SIZE != n)
        return false;
    switch (quint8(p[0])) {
    case KQWireTag::Null:
        return len == 0;
    case KQWireTag::Boolean:
        return len == 1;
    case KQWireTag::Integer:
        return len == 4;
    case KQWireTag::String:
        return true;
    case KQWireTag::Sequence:
        // Walks the elements by their own lengths. An element must have room for its header, end
        // inside the sequence and be whole itself. Since elen is at least the header size, the
        // position moves on in every turn, and the loop ends only when the elements fill the
        // sequence exactly. An empty sequence is whole.
        for (qint64 at = KQ_WIRE_HEADER_SIZE; at < n;) {
            if (n - at < KQ_WIRE_HEADER_SIZE)
                return false;
            const qint64 elen = qint64(qFromBigEndian<qint32>(p + at + 1)) + KQ_WIRE_HEADER_SIZE;
            if (elen < KQ_WIRE_HEADER_SIZE || elen > n - at || !isWholeValue(p + at, elen, depth + 1))
                return false;
            at += elen;
        }
        return true;
    default:
        return false;
    }
}

// The sound length when the record's fixed parts all lie inside the data, else -1.
qint64 soundLength(const QByteArray& d)
{
    if (d.size() < kFixedSize)
        return -1;
    // The size test above makes this read possible. Held in 64 bits, a length near the 32-bit
    // limit does not overflow when 13 is added. A length of 100 needs at least 113 bytes of data.
    const qint64 L = readBE(d, 1);
    if (L < 0 || L + kFixedSize > d.size())
        return -1;
    return L;
}

// A position outside the data is a plain mismatch, so callers may pass one without testing it
// first.
bool markerAt(const QByteArray& d, qint64 at, const quint8 (&mk)[4])
{
    if (at < 0 || at + 4 > d.size())
        return false;
    return memcmp(d.constData() + at, mk, 4) == 0;
}

void appendBE(QByteArray& out, qint32 v)
{
    char b[4];
    qToBigEndian<qint32>(v, b);
    out.append(b, 4);
}

// Lays out a record before compression, in the order that soundLength and the readers rely on. The
// length in the head is taken from the sound view itself, so the two cannot disagree. The game is
// stored in a single byte.
QByteArray recordData(qint32 game, QByteArrayView sound, const quint8 (&marker)[4], qint32 seconds, QByteArrayView msgs)
{
    QByteArray d;
    d.reserve(sound.size() + msgs.size() + kFixedSize);
    d.append(char(game));
    appendBE(d, qint32(sound.size()));
    d.append(sound);
    d.append(reinterpret_cast<const char*>(marker), 4);
    appendBE(d, seconds);
    d.append(msgs);
    return d;
}

// Returns 1 whether the file was written, the write failed or no path was given. Only ok tells a
// failed write apart; an empty path counts as a cancelled choice and leaves ok true.
qint32 writeTarget(const QByteArray& bytes, const TKQGoRecdUtils::TargetAsk& askTarget, bool* ok)
{
    if (ok)
        *ok = true;
    const QString path = askTarget ? askTarget() : QString();
    if (path.isEmpty())
        return 1;
    const bool written = KQWriteUserFile(path, bytes);
    if (ok)
        *ok = written;
    return 1;
}

} // namespace

// For operations that carry no value: the code and the time mark say it all, and the body is a
// null object.
QByteArray TKQGoRecdUtils::nullOp(qint32 tmmark, qint32 code)
{
    return frame(tmmark, code, std::make_unique<TKQGONETSERNullObject>());
}
QByteArray TKQGoRecdUtils::intOp(qint32 tmmark, qint32 code, qint32 v)
{
    return frame(tmmark, code, I(v));
}
QByteArray TKQGoRecdUtils::textOp(qint32 tmmark, qint32 code, const QString& text)
{
    return frame(tmmark, code, S(text));
}
// Seven texts in a fixed order. They have no names in the recording, so a reader knows them only
// by position.
QByteArray TKQGoRecdUtils::dgmOp(qint32 tmmark, qint32 code, const TKQRecDgmInfo& g)
{
    return frame(
        tmmark, code,
        SeqOf(S(g.smid), S(g.smusid), S(g.smqpinfo), S(g.smadmkinfo), S(g.smnote), S(g.smusnick), S(g.smuslevstr)));
}

// The four Go opening messages carry time mark 0. A null list becomes an empty sequence, so the
// number of fields in each message stays the same.
QByteArray TKQGoRecdUtils::crtMsgBts_IniA(qint32 bdsize, const QList<TKQGoStone>* strecd,
                                          const QList<Stone_Mark>* mkrecd)
{
    return frame(0, KQRecGo::IniA, SeqOf(I(bdsize), goStones(strecd), goMarks(mkrecd)));
}
QByteArray TKQGoRecdUtils::crtMsgBts_IniB(const QString& sgfstring, qint32 stdidx)
{
    return frame(0, KQRecGo::IniB, SeqOf(S(sgfstring), I(stdidx)));
}
QByteArray TKQGoRecdUtils::crtMsgBts_IniC(const QString& sgfstring, qint32 stdidx, const QList<TKQGoStone>* strecd,
                                          const QList<Stone_Mark>* mkrecd)
{
    return frame(0, KQRecGo::IniC, SeqOf(S(sgfstring), I(stdidx), goStones(strecd), goMarks(mkrecd)));
}
// Unlike IniC this has no game text: the lists stand in pairs instead, first both stone lists and
// then both mark lists.
QByteArray TKQGoRecdUtils::crtMsgBts_IniD(qint32 bdsize, const QList<TKQGoStone>* strecd,
                                          const QList<TKQGoStone>* stdystlist, const QList<Stone_Mark>* mkrecd,
                                          const QList<Stone_Mark>* stdymklist)
{
    return frame(0, KQRecGo::IniD,
                 SeqOf(I(bdsize), goStones(strecd), goStones(stdystlist), goMarks(mkrecd), goMarks(stdymklist)));
}
QByteArray TKQGoRecdUtils::crtMsgBts_GoStone(qint32 tmmark, qint32 posx, qint32 posy, qint32 stcol)
{
    return frame(tmmark, KQRecGo::Stone, SeqOf(I(posx), I(posy), I(stcol)));
}
// The mark's text comes last here but first in the entries of goMarks.
QByteArray TKQGoRecdUtils::crtMsgBts_GoMark(qint32 tmmark, qint32 posx, qint32 posy, QChar mkchr)
{
    return frame(tmmark, KQRecGo::Mark, SeqOf(I(posx), I(posy), S(QString(mkchr))));
}

// The chess opening messages carry time mark -1, where the Go ones carry 0. Their code is the sum
// of the game's base and the operation, as in the other chess messages.
QByteArray TKQGoRecdUtils::crtMB_CC_INI(qint32 rmmode, const QString& qpinfo, qint32 nowstpidx,
                                        const TKQCCStoneList* addstlist, const TKQCCMarkList* admklist,
                                        const TKQCCMovPsList* stplaymvlist, const TKQCCMovPsList* ststdymvlist,
                                        const TKQCCMarkList* stdymklist)
{
    return frame(-1, KQRecChs::CC + KQRecChs::INI,
                 SeqOf(I(rmmode), S(qpinfo), I(nowstpidx), chsStones(addstlist), chsMarks(admklist),
                       ccMoves(stplaymvlist), ccMoves(ststdymvlist), chsMarks(stdymklist)));
}
// Same field order as crtMB_CC_INI; the difference lies in the moves, which have five values each.
QByteArray TKQGoRecdUtils::crtMB_IC_INI(qint32 rmmode, const QString& qpinfo, qint32 nowstpidx,
                                        const QList<KQIC_Stone>* addstlist, const QList<KQIC_MARK>* admklist,
                                        const QList<KQIC_MOVPOS>* stplaymvlist, const QList<KQIC_MOVPOS>* ststdymvlist,
                                        const QList<KQIC_MARK>* stdymklist)
{
    return frame(-1, KQRecChs::IC + KQRecChs::INI,
                 SeqOf(I(rmmode), S(qpinfo), I(nowstpidx), chsStones(addstlist), chsMarks(admklist),
                       icMoves(stplaymvlist), icMoves(ststdymvlist), chsMarks(stdymklist)));
}
// One builder for both chess games: the caller passes KQRecChs::CC or KQRecChs::IC as base, and
// adding the operation gives the code.
QByteArray TKQGoRecdUtils::crtMB_Chs_ADDSTONE(qint32 base, qint32 tmmark, qint32 posx, qint32 posy, qint32 stcol,
                                              qint32 sttype)
{
    return frame(tmmark, base + KQRecChs::ADDSTONE, SeqOf(I(posx), I(posy), I(stcol), I(sttype)));
}
QByteArray TKQGoRecdUtils::crtMB_Chs_ADDMARK(qint32 base, qint32 tmmark, qint32 posx, qint32 posy, const QString& admk)
{
    return frame(tmmark, base + KQRecChs::ADDMARK, SeqOf(S(admk), I(posx), I(posy)));
}
QByteArray TKQGoRecdUtils::crtMB_CC_PYSTEP(qint32 tmmark, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty)
{
    return frame(tmmark, KQRecChs::CC + KQRecChs::PYSTEP, SeqOf(I(srcx), I(srcy), I(dstx), I(dsty)));
}
QByteArray TKQGoRecdUtils::crtMB_IC_PYSTEP(qint32 tmmark, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty,
                                           qint32 bgchg)
{
    return frame(tmmark, KQRecChs::IC + KQRecChs::PYSTEP, SeqOf(I(srcx), I(srcy), I(dstx), I(dsty), I(bgchg)));
}

// Plain joining is enough, because each frame starts with its own length and get_MSGData can find
// the borders again.
QByteArray TKQGoRecdUtils::crt_KQGOMsgUnit(const QByteArray& msg1, const QByteArray& msg2)
{
    return msg1 + msg2;
}
// Takes only the first msg2size bytes of msg2. The size is clamped, so a negative one adds nothing
// and one beyond the end adds all of msg2.
QByteArray TKQGoRecdUtils::crt_KQGOMsgUnit(const QByteArray& msg1, const QByteArray& msg2, qint32 msg2size)
{
    return msg1 + msg2.first(std::clamp<qsizetype>(msg2size, 0, msg2.size()));
}

// Makes a finished recording. The marker is fixed to the new iLBC kind, so the sound must already
// be such frames. sdbtsize may be less than the buffer, which fits a buffer filled by
// add_SoundFrames together with its nowsize. An unknown game or a size outside the buffer gives an
// empty result.
QByteArray TKQGoRecdUtils::crt_ZerinRecData(qint32 chetype, const QByteArray& soundbts, const QByteArray& msgbts,
                                            qint32 tmval, qint32 sdbtsize)
{
    if (chetype < KQREC_GAME_GO || chetype > KQREC_GAME_IC || sdbtsize < 0 || sdbtsize > soundbts.size())
        return {};
    return crt_CompsMsgData(recordData(chetype, QByteArrayView(soundbts).first(sdbtsize), kMarkIlbc, tmval, msgbts));
}

QByteArray TKQGoRecdUtils::crt_CompsMsgData(const QByteArray& msgbts)
{
    // compressBound gives the largest size the result can need. compress2 takes this variable as
    // the room available and leaves the real length in it, to which the buffer is cut afterwards.
    uLongf size = compressBound(uLong(msgbts.size()));
    QByteArray out(qsizetype(size), '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(msgbts.constData()),
                  uLong(msgbts.size()), 9) != Z_OK)
        return {};
    out.truncate(qsizetype(size));
    return out;
}

// Unpacks a recording of unknown size piece by piece. It throws when the data is damaged, ends
// early or unpacks to more than maxOut bytes, so a caller must be ready to catch; the two
// converters below turn that into an empty result.
QByteArray TKQGoRecdUtils::crt_DeCompsMsgData(const QByteArray& msgbts, qint64 maxOut)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        throw std::runtime_error("inflate");
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(msgbts.constData()));
    zs.avail_in = uInt(msgbts.size());
    QByteArray out;
    char chunk[65536];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof(chunk);
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END)
            break;
        out.append(chunk, qsizetype(sizeof(chunk) - zs.avail_out));
        // Tested after each chunk, so a small input that unpacks to a huge size is stopped at most
        // one chunk beyond the limit.
        if (out.size() > maxOut)
            break;
        // All input used and room left in the chunk means zlib has nothing more to give although
        // the stream has not ended. With a full chunk there may still be output waiting, so the
        // loop goes on even without input.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_BUF_ERROR; // the stream ends early
            break;
        }
    }
    // The loop leaves by break and not by throwing, so that zlib's state is released here before
    // the result is judged.
    inflateEnd(&zs);
    if (rc != Z_STREAM_END || out.size() > maxOut)
        throw std::runtime_error("not a complete record stream");
    return out;
}

// Copies frames to the fill mark nowsize and moves the mark on; the buffer itself does not grow.
// With 1000 bytes and a mark at 960, 38 bytes fit and the mark becomes 998, while 50 are refused.
// A refusal changes neither the buffer nor the mark.
bool TKQGoRecdUtils::add_SoundFrames(QByteArray& sdbuf, qint32& nowsize, QByteArrayView frames)
{
    if (nowsize < 0 || nowsize > sdbuf.size() || frames.size() > sdbuf.size() - nowsize)
        return false;
    memcpy(sdbuf.data() + nowsize, frames.data(), size_t(frames.size()));
    nowsize += qint32(frames.size());
    return true;
}

bool TKQGoRecdUtils::Is_SdType_Gsm(const QByteArray& msgbts, qint64 stpos)
{
    return markerAt(msgbts, stpos, kMarkGsm);
}
// Go by the marker and not by the name: a match is reported by chkDataType_Snd as KQREC_SD_PCM.
bool TKQGoRecdUtils::Is_SdType_ILBC(const QByteArray& msgbts, qint64 stpos)
{
    return markerAt(msgbts, stpos, kMarkPcm);
}
bool TKQGoRecdUtils::Is_SdType_ILBC_New(const QByteArray& msgbts, qint64 stpos)
{
    return markerAt(msgbts, stpos, kMarkIlbc);
}

// stpos is the place of the marker, directly after the sound. An unknown marker and a position
// outside the data both give -1.
qint32 TKQGoRecdUtils::chkDataType_Snd(const QByteArray& msgbts, qint64 stpos)
{
    if (Is_SdType_Gsm(msgbts, stpos))
        return KQREC_SD_GSM;
    if (Is_SdType_ILBC(msgbts, stpos))
        return KQREC_SD_PCM;
    if (Is_SdType_ILBC_New(msgbts, stpos))
        return KQREC_SD_ILBC_NEW;
    return -1;
}

// Returns the game, or -1 if the game byte or the marker is unknown. sdtype is left untouched for
// data under 13 bytes; otherwise it is set, and it can hold a valid kind even when an unknown game
// byte makes the result -1.
qint32 TKQGoRecdUtils::checkDataType(const QByteArray& msgbts, qint32& sdtype)
{
    if (msgbts.size() < kFixedSize)
        return -1;
    const qint64 L = soundLength(msgbts);
    sdtype = L < 0 ? -1 : chkDataType_Snd(msgbts, L + kHeadSize);
    const qint32 game = quint8(msgbts[0]);
    if (sdtype >= 1 && game >= KQREC_GAME_GO && game <= KQREC_GAME_IC)
        return game;
    return -1;
}

// Returns the sound bytes as they are stored, still coded. An unsupported kind, a broken record
// and a record without sound all give an empty result.
QByteArray TKQGoRecdUtils::get_SoundData(const QByteArray& vdbts, qint32 sdtype)
{
    const qint64 L = soundLength(vdbts);
    if (!Is_SdType_Ok(sdtype) || L <= 0)
        return {};
    return vdbts.mid(kHeadSize, L);
}

// Only the new iLBC kind is decoded; the other kinds come back as stored, so the decoder is not
// used for them.
QByteArray TKQGoRecdUtils::set_SoundData2(const QByteArray& vdbts, qint32 sdtype, TKQIlbcDecoder decoder)
{
    QByteArray sound = get_SoundData(vdbts, sdtype);
    if (sdtype == KQREC_SD_ILBC_NEW)
        return dec_IlbcFrames(decoder, sound);
    return sound;
}

// The time stands behind the head, the sound and the marker, at 5 + L + 4. The result is -1 when
// the record is too short for its own sound length.
qint32 TKQGoRecdUtils::get_RecTmVal(const QByteArray& vdbts)
{
    const qint64 L = soundLength(vdbts);
    return L < 0 ? -1 : readBE(vdbts, L + 9);
}

// Walks the frames behind the fixed parts, each a length followed by that many bytes. A length
// that is negative or runs past the data ends the walk, since no further border can be found, and
// the messages read so far are kept. A broken record gives an empty list.
TKQRecMsgList TKQGoRecdUtils::get_MSGData(const QByteArray& vdbts)
{
    TKQRecMsgList list;
    const qint64 L = soundLength(vdbts);
    if (L < 0)
        return list;
    qint64 at = L + kFixedSize;
    while (vdbts.size() - at > KQ_FRAME_PREFIX_SIZE) {
        const qint64 n = readBE(vdbts, at);
        // The length counts the bytes after its own prefix, so it is compared with what is left
        // once the prefix is taken off.
        const qint64 rest = vdbts.size() - at - KQ_FRAME_PREFIX_SIZE;
        if (n < 0 || n > rest)
            break;
        // Only a frame that is one whole value is read: a message that reads otherwise
        // than it is written (an unknown kind of value, a part running past its sequence)
        // is left out, and the next frame is read.
        if (isWholeValue(vdbts.constData() + at + KQ_FRAME_PREFIX_SIZE, n, 0)) {
            auto msg = std::make_unique<TKQGONETSERMessage>(QByteArrayView(vdbts).sliced(at, n + KQ_FRAME_PREFIX_SIZE));
            if (msg->isDecoded())
                list.push_back(std::move(msg));
        }
        at += n + KQ_FRAME_PREFIX_SIZE;
    }
    return list;
}

// GSM sound has its own way of opening. PCM and new iLBC share the other one, because
// set_SoundData2 has already decoded the latter. Success is read from the player's closed flag.
bool TKQGoRecdUtils::SdOpen_WiSTp(TACMWaveOut* playerobj, qint32 sdtype)
{
    if (!playerobj || !Is_SdType_Ok(sdtype))
        return false;
    if (sdtype == KQREC_SD_GSM)
        playerobj->Open();
    else
        playerobj->OpenByFormat_Ilbc();
    return !playerobj->closed;
}

// A kind that is not recognised gets the GSM unit as well.
qint32 TKQGoRecdUtils::seekUnit(qint32 sdtype)
{
    if (sdtype == KQREC_SD_ILBC_NEW)
        return KQREC_SEEK_ILBC;
    if (sdtype == KQREC_SD_PCM)
        return KQREC_SEEK_PCM;
    return KQREC_SEEK_GSM;
}

// The old layout has the game byte, the length and the sound, and then the messages at once,
// without marker or time. Both are added: the marker says GSM, and the time is L divided by
// KQVOICE_GSM_RATE in whole units, so sound of two and a half times the rate gives 2. Messages are
// copied unchanged.
QByteArray TKQGoRecdUtils::convertOldLayout(const QByteArray& cmdata)
{
    QByteArray d;
    try {
        d = crt_DeCompsMsgData(cmdata);
    } catch (const std::exception&) {
        return {};
    }
    if (d.size() <= 12)
        return {};
    const qint64 L = readBE(d, 1);
    // Only the head is added to L, not the 13 fixed bytes, because this layout has nothing between
    // the sound and the messages.
    if (L < 0 || L + kHeadSize > d.size())
        return {};
    const QByteArrayView all(d);
    return crt_CompsMsgData(recordData(quint8(d[0]), all.sliced(kHeadSize, L), kMarkGsm, qint32(L / KQVOICE_GSM_RATE),
                                       all.sliced(kHeadSize + L)));
}

// Returns 0 when the data cannot be converted, and then neither asks for a target nor touches ok.
// Any other outcome is 1, with ok telling whether the write worked.
qint32 TKQGoRecdUtils::traOldToNew(const QByteArray& cmdata, const TargetAsk& askTarget, bool* ok)
{
    const QByteArray out = convertOldLayout(cmdata);
    if (out.isEmpty())
        return 0;
    return writeTarget(out, askTarget, ok);
}

// Encodes the sound anew as iLBC and keeps the time and the messages as they were. The marker is
// not looked at, so the caller has to know that the sound is PCM.
QByteArray TKQGoRecdUtils::convertPcmRecording(const QByteArray& cmdata, TKQIlbcEncoder encoder)
{
    QByteArray d;
    try {
        d = crt_DeCompsMsgData(cmdata);
    } catch (const std::exception&) {
        return {};
    }
    const qint64 L = soundLength(d);
    if (L < 0)
        return {};
    // The recording keeps its own game: a chess lesson stays a chess lesson.
    qint32 game = quint8(d[0]);
    // An unknown game byte becomes Go, since crt_ZerinRecData would return nothing for it.
    if (game < KQREC_GAME_GO || game > KQREC_GAME_IC)
        game = KQREC_GAME_GO;
    const QByteArrayView all(d);
    const QByteArray frames = enc_IlbcBlock(encoder, all.sliced(kHeadSize, L));
    // The encoded sound has its own length, so the head is written anew from frames, while the
    // time and the messages are still found through the old L.
    return crt_ZerinRecData(game, frames, d.sliced(L + kFixedSize), readBE(d, L + 9), qint32(frames.size()));
}

// Gives the same results as traOldToNew: 0 without asking for a target when the conversion fails,
// else 1 with the outcome in ok.
qint32 TKQGoRecdUtils::traOldToNew2(const QByteArray& cmdata, TKQIlbcEncoder encoder, const TargetAsk& askTarget,
                                    bool* ok)
{
    const QByteArray out = convertPcmRecording(cmdata, encoder);
    if (out.isEmpty())
        return 0;
    return writeTarget(out, askTarget, ok);
}
