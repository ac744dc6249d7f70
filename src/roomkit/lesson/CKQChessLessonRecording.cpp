/*
 * Turns the operations of the teacher's board into time-stamped recording messages and reads such
 * messages back into operations. Both directions share one numbering: an operation's code is one
 * plus its place in KQScl::Op, counted from the game's base, so that base, code and enum order
 * must stay in step. Values travel as lists of decimal text; a list that does not fit gives an
 * empty message, which the recording leaves out. The recording class at the end adds messages only
 * while a recording runs, stamped with its current tick.
 */
#include "roomkit/lesson/CKQChessLessonRecording.h"

#include "core/CKQZerinSmcDgm.h"

#include "protocol/CKQGONETSERMessage.h"
#include "protocol/CKQTrsBodyReader.h"
#include "roomkit/lesson/CKQGoRecdUtils.h"

namespace KQChessRec {

namespace {
// The place in the table matters: game() picks entry 0 for Chinese chess and entry 1 for chess
// without looking at the chesstype field.
const Game kGames[2] = {
    {1, KQREC_GAME_CC, KQRecChs::CC, -200, KQRoomKind::CChsVideo, KQREC_FILTER_CC, KQREC_EXT_CC,
     QStringLiteral("(*.ccf)")},
    {2, KQREC_GAME_IC, KQRecChs::IC, -300, KQRoomKind::IChsVideo, KQREC_FILTER_IC, KQREC_EXT_IC,
     QStringLiteral("(*.icf)")},
};

// Reads the first count values as numbers and ignores extra ones. On false, out may already be
// partly filled: {"3", "x"} with count 2 leaves 3 in out[0], so callers use it only after true.
bool ints(const QStringList& v, int count, qint32* out)
{
    if (v.size() < count)
        return false;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        out[i] = v[i].toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}
} // namespace

const Game& game(qint32 chesstype)
{
    return kGames[chesstype == 2 ? 1 : 0];
}

QByteArray opMessage(qint32 chesstype, KQScl::Op op, const QStringList& values, qint32 tm)
{
    using KQScl::Op;
    const qint32 base = game(chesstype).base;
    const qint32 code = 1 + qint32(op);
    switch (op) {
    case Op::CLBD:
    case Op::CBADMD:
    case Op::CBPYMD:
    case Op::NBPYMD:
    case Op::CLMK:
    case Op::STDBG:
    case Op::STDED:
        return TKQGoRecdUtils::crtMB_Chs_Plain(base, code, tm);
    case Op::GONEXT:
    case Op::GONEXT5:
    case Op::GOEND:
    case Op::GOPRES:
    case Op::GOPRES5:
    case Op::GOSTART: {
        qint32 n = 0;
        return ints(values, 1, &n) ? TKQGoRecdUtils::crtMB_Chs_Step(base, code, tm, n) : QByteArray();
    }
    case Op::CBADST: {
        qint32 n[4];
        return ints(values, 4, n) ? TKQGoRecdUtils::crtMB_Chs_ADDSTONE(base, tm, n[0], n[1], n[2], n[3]) : QByteArray();
    }
    case Op::CBADMK: {
        qint32 n[2];
        // The mark's text comes first and its two numbers after it, hence mid(1).
        return values.size() >= 3 && ints(values.mid(1), 2, n)
                   ? TKQGoRecdUtils::crtMB_Chs_ADDMARK(base, tm, n[0], n[1], values[0])
                   : QByteArray();
    }
    case Op::LDQP:
        return values.isEmpty() ? QByteArray() : TKQGoRecdUtils::crtMB_Chs_LOADQP(base, tm, values[0]);
    case Op::GOSTEP: {
        qint32 n[5];
        // A move of chess needs five numbers, one of Chinese chess four; four numbers for a chess
        // move give an empty message.
        if (chesstype == 2)
            return ints(values, 5, n) ? TKQGoRecdUtils::crtMB_IC_PYSTEP(tm, n[0], n[1], n[2], n[3], n[4])
                                      : QByteArray();
        return ints(values, 4, n) ? TKQGoRecdUtils::crtMB_CC_PYSTEP(tm, n[0], n[1], n[2], n[3]) : QByteArray();
    }
    }
    return {};
}

bool readOp(qint32 chesstype, const TKQGONETSERMessage& msg, KQScl::Op& op, QStringList& values)
{
    const qint32 code = msg.get_Head_Operation() - game(chesstype).base;
    // The base itself gives 0 and is refused, so the initial-state code is never taken for an
    // operation.
    if (code < 1 || code > KQScl::OpCount)
        return false;
    // Written before the body is checked, so op and values mean something only when the result is
    // true.
    op = KQScl::Op(code - 1);
    values.clear();
    const TKQTrsBodyReader body(msg.MSG_Body.get());
    if (!body.isSequence()) {
        // The plain operations carry a 0, the navigation their position, a record its text.
        if (const auto n = body.value<qint32>())
            values << QString::number(*n);
        else if (const auto t = body.value<QString>())
            values << *t;
        else
            return false;
        // Drops the filler of the plain operations, so that they come back with the empty list.
        // The range test needs GONEXT to GOSTART to stay together in the enum.
        if (op != KQScl::Op::LDQP && !(op >= KQScl::Op::GONEXT && op <= KQScl::Op::GOSTART))
            values.clear();
        return true;
    }
    for (int i = 0; i < body.count(); ++i) {
        if (const auto n = body.get<qint32>(i))
            values << QString::number(*n);
        else if (const auto t = body.get<QString>(i))
            values << *t;
        else
            return false;
    }
    return true;
}

bool isIni(qint32 chesstype, const TKQGONETSERMessage& msg)
{
    return msg.get_Head_Operation() == game(chesstype).base + KQRecChs::INI;
}

bool readText(qint32 chesstype, const TKQGONETSERMessage& msg, QString& text)
{
    if (msg.get_Head_Operation() != game(chesstype).base + KQRecChs::SHOWTXT)
        return false;
    const auto t = TKQTrsBodyReader(msg.MSG_Body.get()).value<QString>();
    if (!t)
        return false;
    text = *t;
    return true;
}

QString timeLabel(qint32 ticks)
{
    // Ten ticks make a second: 754 ticks are 75 s, shown as "01 : 15", while 9 ticks still show
    // "0".
    const qint32 s = ticks / 10;
    if (s <= 0)
        return QStringLiteral("0");
    return QStringLiteral("%1 : %2").arg((s / 60) % 60, 2, 10, QChar('0')).arg(s % 60, 2, 10, QChar('0'));
}

} // namespace KQChessRec

void TKQChessLessonRecording::op(KQScl::Op op, const QStringList& values)
{
    if (!Rec.is_inrecing)
        return;
    const QByteArray m = KQChessRec::opMessage(m_chess, op, values, Rec.tm_mark);
    if (!m.isEmpty())
        Rec.add(m);
}

void TKQChessLessonRecording::diagram(const TKQZerinSmcDgm& d)
{
    if (!Rec.is_inrecing)
        return;
    // The fields are filled by position, so this order must follow TKQRecDgmInfo.
    const TKQRecDgmInfo info{d.sdgm_id,   d.sdgm_usid,   d.sdgm_qpinfo, d.sdgm_admkinfo,
                             d.sdgm_note, d.sdgm_usnick, d.sdgm_uslvstr};
    Rec.add(m_chess == 2 ? TKQGoRecdUtils::crtMsgBts_IC_SmcDgm(Rec.tm_mark, info)
                         : TKQGoRecdUtils::crtMsgBts_CC_SmcDgm(Rec.tm_mark, info));
}

void TKQChessLessonRecording::text(const QString& text)
{
    if (Rec.is_inrecing)
        Rec.add(TKQGoRecdUtils::crtMB_Chs_SHOWTXT(KQChessRec::game(m_chess).base, Rec.tm_mark, text));
}
