// Writes the seed corpora of the fuzz targets into the folder given (corpus/ beside this
// file): well-formed inputs of each reader, made by the project's own writers. Packs are
// not written here (they come from the resource compiler). Run by hand; not a test.
#include "cchess/CKQCCQiPu.h"
#include "chess/CKQICQiPu.h"
#include "codec/CKQIlbcEncoder.h"
#include "codec/CKQIlbcTables.h"
#include "protocol/CKQGONETSERMessage.h"
#include "protocol/CKQGONETSERObject.h"
#include "protocol/CKQGONETTransActionTables.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <cmath>
#include <zlib.h>

namespace {
// Root for each path put() builds; main() must set it before it runs the first writer.
QString g_root;

// Creates the target's folder on demand and replaces a file of the same name, so target and name
// together must be unique within a run.
void put(const QString& target, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(g_root + u'/' + target);
    QFile f(g_root + u'/' + target + u'/' + name);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

TKQSERObjectPtr str(const QString& s)
{
    return std::make_unique<TKQGONETSERStringObject>(s);
}
TKQSERObjectPtr num(qint32 v)
{
    return std::make_unique<TKQGONETSERIntegerObject>(v);
}
// Takes ownership of its parts. The comma fold pushes them left to right, so the children keep the
// argument order; seq() with no arguments gives an empty sequence.
template <class... T>
TKQSERObjectPtr seq(T&&... v)
{
    std::vector<TKQSERObjectPtr> out;
    (out.push_back(std::forward<T>(v)), ...);
    return std::make_unique<TKQGONETSERSequenceObject>(std::move(out));
}
QByteArray frame(qint32 type, qint32 op, TKQSERObjectPtr body)
{
    return TKQGONETSERMessage::make(type, op, std::move(body))->create_NETMessage();
}
QByteArray be32(qint32 v)
{
    // Highest byte first: 15 becomes 00 00 00 0F.
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}
QByteArray zlib(const QByteArray& bytes)
{
    // n goes into compress() as the room available, here the worst case for this input, and comes
    // back as the length written; the truncate below cuts the unused tail.
    uLongf n = compressBound(uLong(bytes.size()));
    QByteArray out(qsizetype(n), '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &n, reinterpret_cast<const Bytef*>(bytes.constData()),
             uLong(bytes.size()));
    out.truncate(qsizetype(n));
    return out;
}

// One frame per receive row of every table, with a small mixed body.
void dispatchAndFrames()
{
    const struct
    {
        const TKQRecvRow* rows;
        size_t count;
        const char* name;
    } tables[] = {{KQ_RECV_ROWS_GO, KQ_RECV_ROWS_GO_COUNT, "go"},
                  {KQ_RECV_ROWS_CCHS, KQ_RECV_ROWS_CCHS_COUNT, "cchs"},
                  {KQ_RECV_ROWS_ICHS, KQ_RECV_ROWS_ICHS_COUNT, "ichs"}};
    QByteArray stream;
    for (const auto& t : tables)
        for (size_t i = 0; i < t.count; ++i) {
            // The type and operation also form the file name, so two rows of one table sharing
            // both would leave one seed, the later.
            const TKQRecvRow& r = t.rows[i];
            const QByteArray f =
                frame(r.msgType, r.operation, seq(num(1), str(QStringLiteral("me01")), seq(num(2), str("x")), num(0)));
            put(QStringLiteral("dispatch"), QStringLiteral("%1-%2-%3").arg(t.name).arg(r.msgType).arg(r.operation), f);
            // Samples rows 0, 40, 80 and so on of each table, which keeps the joined stream short
            // while it still mixes all three tables.
            if (i % 40 == 0)
                stream += f;
        }
    // The frame seeds carry one byte ahead of the first frame, unlike the dispatch and updater
    // seeds, which begin with the frame itself.
    put(QStringLiteral("frame"), QStringLiteral("rows"), QByteArray(1, '\x07') + stream);
    put(QStringLiteral("frame"), QStringLiteral("one"), QByteArray(1, '\x40') + frame(1, 200, seq()));
}

void updater()
{
    // The last entry has one element where the others have two, so the seed covers both lengths.
    const QByteArray list =
        frame(1, 200, seq(seq(str("KQGo"), str("1.0.0.0")), seq(str("ZRUsGrp.dat"), str("")), seq(str("sub/a.rcc"))));
    // The packed bytes go straight to the string object. Through str() they would become a
    // QString, decoded as UTF-8, which does not preserve arbitrary binary.
    const QByteArray file = frame(
        1, 400, seq(str("KQGOA.rcc"), std::make_unique<TKQGONETSERStringObject>(zlib("KQVERSION=1\nnot signed"))));
    const QByteArray codec =
        frame(1, 400, seq(str("KQGONBM.dat"), std::make_unique<TKQGONETSERStringObject>(zlib(QByteArray(300, 'c')))));
    // Four frames back to back with nothing between them, in the order of an exchange: the list,
    // two packed files, the closing text.
    put(QStringLiteral("updater"), QStringLiteral("exchange"), list + file + codec + frame(1, 500, str("closed")));
    // Unsigned, and 8 MiB inflated: refused while it inflates.
    put(QStringLiteral("updater"), QStringLiteral("bomb"),
        frame(1, 400, seq(str("KQGo"), std::make_unique<TKQGONETSERStringObject>(zlib(QByteArray(8 << 20, '\0'))))));
    // The literal is split after \x7f because a hex escape takes every hex digit that follows, and
    // the E would be read as part of it.
    put(QStringLiteral("updater"), QStringLiteral("updater-name"),
        frame(1, 400,
              seq(str("KQGoUpGrade.exe"), std::make_unique<TKQGONETSERStringObject>(zlib("\x7f"
                                                                                         "ELF")))));
}

void records()
{
    TKQCCQiPu cc;
    cc.initial_sgf();
    cc.game_black = QStringLiteral("black");
    cc.game_red = QStringLiteral("red");
    cc.game_result = QStringLiteral("RL+");
    // Each row is from-column, from-row, to-column, to-row, with the sides alternating. The last,
    // {4, 7, 4, 3}, moves the piece that the first brought to (4, 7).
    const int ccMoves[][4] = {{1, 7, 4, 7}, {7, 0, 6, 2}, {7, 9, 6, 7}, {1, 0, 2, 2}, {4, 7, 4, 3}};
    for (const auto& m : ccMoves) {
        const CSCCMovPs mv(QPoint(m[0], m[1]), QPoint(m[2], m[3]));
        cc.addLastStep(&mv);
    }
    put(QStringLiteral("cchess"), QStringLiteral("opening"), cc.get_SaveQiPuString().toUtf8());
    // The moves added above are not cleared here, unlike in the chess record below.
    cc.add_stones = {CSCCStone(KQCC_JIANG, QPoint(4, 9), KQCC_COL_RED),
                     CSCCStone(KQCC_JIANG, QPoint(3, 0), KQCC_COL_BLACK),
                     CSCCStone(KQCC_CHE, QPoint(0, 9), KQCC_COL_RED)};
    put(QStringLiteral("cchess"), QStringLiteral("setup"), cc.get_SaveQiPuString().toUtf8());

    TKQICQiPu ic;
    ic.initial_sgf();
    // Column 0 is the a-file and the rank is 8 minus the row, so {4, 6, 4, 4} is e2-e4. The six
    // moves are 1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6.
    const int icMoves[][4] = {{4, 6, 4, 4}, {4, 1, 4, 3}, {6, 7, 5, 5}, {1, 0, 2, 2}, {5, 7, 2, 4}, {6, 0, 5, 2}};
    for (const auto& m : icMoves) {
        KQIC_MOVPOS mv;
        mv.src_pos = QPoint(m[0], m[1]);
        mv.dst_pos = QPoint(m[2], m[3]);
        ic.addLastStep(mv);
    }
    put(QStringLiteral("chess"), QStringLiteral("opening"), ic.get_SaveQiPuString().toUtf8());
    // The opening moves must go first, since they do not fit the three-piece position set next.
    ic.stone_id.clear();
    // Both kings are present because kqFuzzSetUpBoard() returns false for a set-up that lacks one.
    // The white pawn stands on a7, one step from promotion.
    ic.add_stones = {KQIC_Stone{KQIC_KING, QPoint(4, 7), KQIC_WHITE}, KQIC_Stone{KQIC_KING, QPoint(4, 0), KQIC_BLACK},
                     KQIC_Stone{KQIC_PAWN, QPoint(0, 1), KQIC_WHITE}};
    KQIC_MOVPOS promote;
    promote.src_pos = QPoint(0, 1);
    promote.dst_pos = QPoint(0, 0);
    promote.pwn_chg = 10;
    ic.addLastStep(promote);
    put(QStringLiteral("chess"), QStringLiteral("promotion"), ic.get_SaveQiPuString().toUtf8());
}

void groupData()
{
    QImage sheet(48, 24, QImage::Format_RGB32);
    sheet.fill(qRgb(10, 200, 30));
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    sheet.save(&buf, "PNG");
    const QByteArray text = "[GPBS]\ncount=2\n";
    // The explicit length 4 keeps the zero bytes, where a plain C string would end at the first.
    // Then come the text's length (15), the text, the number 2 that matches its count=2, the PNG
    // with no length ahead of it, and 64 zero bytes.
    put(QStringLiteral("groupdata"), QStringLiteral("two-logos"),
        QByteArray("\1\0\0\7", 4) + be32(qint32(text.size())) + text + be32(2) + png + QByteArray(64, '\0'));
}

void ilbc()
{
    // One encoder serves all eight frames, so they form one continuous stream.
    kqilbc::TKQIlbcEncoder enc;
    QByteArray out;
    int16_t pcm[kqilbc::kBlockLen];
    unsigned char coded[kqilbc::kFrameBytes];
    for (int f = 0; f < 8; ++f) {
        // The sample index runs on across frames while the step per sample rises from 0.05 to 0.12
        // radians. The peak of 8000 stays well inside int16_t.
        for (int i = 0; i < kqilbc::kBlockLen; ++i)
            pcm[i] = int16_t(8000 * std::sin((f * kqilbc::kBlockLen + i) * (0.05 + 0.01 * f)));
        enc.encode(pcm, coded);
        // Each record is this flag byte plus kFrameBytes of coded data. The data follows even when
        // the flag is 1, so all records have the same length.
        out += char(f == 5 ? 1 : 0); // the sixth frame is lost
        out += QByteArray(reinterpret_cast<const char*>(coded), kqilbc::kFrameBytes);
    }
    put(QStringLiteral("ilbc"), QStringLiteral("tones"), out);
}

void texts()
{
    // B[tt] lies off a 19x19 board and is the older way to write a pass; W[dd] then plays on a
    // point that AB[dd] already filled.
    put(QStringLiteral("sgf"), QStringLiteral("game"),
        "(;GM[1]FF[4]SZ[19]PB[black]PW[white]RE[B+3.5]KM[7.5]AB[dd][pp]AW[dp];B[pd];W[qf];B[tt];W[dd])");
    put(QStringLiteral("sgf"), QStringLiteral("small"), "(;GM[1]SZ[9]HA[2]LB[cc:A][gg:B];B[ee];W[ef];B[ff];W[fe])");
    // Starts with a UTF-8 byte order mark and holds a comment, a quoted value with outer spaces
    // and a section with no keys.
    put(QStringLiteral("ini"), QStringLiteral("crlf"),
        "\xEF\xBB\xBF; c\r\n[Main]\r\nkey = \" value \"\r\nn=12\r\n[b]\r\n");
    // Covers section names that differ in case alone, a doubled carriage return, an empty section
    // name and a key with no value.
    put(QStringLiteral("ini"), QStringLiteral("lf"), "[a]\nk='x'\n[A]\nj=1\r\r[]\n~=\n");
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: fuzz_seeds <corpus folder>\n");
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    dispatchAndFrames();
    updater();
    records();
    groupData();
    ilbc();
    texts();
    return 0;
}
