/*
 * Offers a built-in sample lesson and the recordings found in a folder, by page or by id. all()
 * rebuilds the list from the disk, and page() and find() both go through it, so a call of either
 * reads the folder again. The list is also kept in m_last, since find() hands out a pointer into
 * it; that pointer lasts only until the next listing replaces m_last. sampleRecording() writes the
 * layout of a recording and secondsOf() reads it back, so the two must change together.
 */
#include "CKQLocalLessonVideos.h"

#include "CKQLocalWire.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <zlib.h>

using namespace KQWire;

namespace {
// The sound-type marker of iLBC frames.
constexpr char kIlbcMarker[4] = {0x01, 0x33, 0x2D, 0x27};

QByteArray be32(qint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian<qint32>(v, b.data());
    return b;
}

// Inflates a whole zlib stream in 16 KB pieces. Only a stream that reaches its end gives data:
// damaged or truncated input, or output that hits the 64 MB limit first, gives an empty array,
// which secondsOf() then takes as no recording.
QByteArray inflateAll(const QByteArray& in)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return {};
    QByteArray out;
    char buf[16384];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    int rc = Z_OK;
    while (rc == Z_OK && out.size() < (64 << 20)) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        // avail_out is what inflate left unused, so only the bytes it wrote are appended.
        out.append(buf, qsizetype(sizeof buf - z.avail_out));
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : QByteArray();
}
} // namespace

TKQLocalLessonVideos::TKQLocalLessonVideos(qint32 game, QString folder) : m_game(game), m_folder(std::move(folder))
{
    m_sample.id = game == 3 ? QStringLiteral("IV1") : game == 2 ? QStringLiteral("CV1") : QStringLiteral("GV1");
    m_sample.owner = QStringLiteral("teacher");
    m_sample.name = QStringLiteral("Sample lesson");
    // The list shows a category and the speaker of each recording.
    m_sample.type = QStringLiteral("Openings");
    m_sample.language = QStringLiteral("Teacher");
    m_sample.uploaded = QStringLiteral("2026-01-01 10:00:00");
    m_sample.data = sampleRecording(game);
    m_sample.seconds = secondsOf(m_sample.data);
}

QByteArray TKQLocalLessonVideos::sampleRecording(qint32 game, const QByteArray& sound)
{
    QByteArray msgs;
    if (game == 1) {
        // An empty board of 19 lines at time 0, then two stones and a mark.
        msgs = frame(0, 100, Q(I(19), Q(), Q()));
        msgs += frame(5, 103, Q(I(3), I(3), I(1)));
        msgs += frame(10, 103, Q(I(15), I(15), I(2)));
        msgs += frame(20, 104, Q(I(9), I(9), S(QStringLiteral("A"))));
    } else {
        const qint32 base = game == 3 ? 2000 : 1000;
        // The initial state of an empty board: mode -1, no record, no lists.
        msgs = frame(-1, base, Q(I(-1), S(QString()), I(-1), Q(), Q(), Q(), Q(), Q()));
        msgs += frame(5, base + 6, I(0)); // the opening position
        msgs += frame(10, base + 18, S(QStringLiteral("Welcome to the lesson.")));
    }
    const qint32 seconds = 3;
    QByteArray data;
    // Layout before compression: game byte, sound length (4 bytes, big-endian), sound, marker (4),
    // seconds (4), messages. Without sound the seconds stand at offset 9 and the messages begin at
    // 13.
    data.append(char(game));
    data += be32(qint32(sound.size()));
    data += sound;
    data.append(kIlbcMarker, 4);
    data += be32(seconds);
    data += msgs;
    return compress(data);
}

qint32 TKQLocalLessonVideos::secondsOf(const QByteArray& file)
{
    const QByteArray d = inflateAll(file);
    if (d.size() < 13)
        return -1;
    // Held in 64 bits so that a huge length in the file cannot overflow the sum below. With 100
    // bytes of sound the file needs at least 113 bytes and its seconds start at 109.
    const qint64 sound = qFromBigEndian<qint32>(d.constData() + 1);
    if (sound < 0 || 13 + sound > d.size())
        return -1;
    return qFromBigEndian<qint32>(d.constData() + 9 + sound);
}

QList<TKQLocalLessonVideo> TKQLocalLessonVideos::all() const
{
    QList<TKQLocalLessonVideo> out{m_sample};
    if (!m_folder.isEmpty()) {
        const QString ext = m_game == 3   ? QStringLiteral("*.igd")
                            : m_game == 2 ? QStringLiteral("*.cgd")
                                          : QStringLiteral("*.sgd");
        const QFileInfoList files = QDir(m_folder).entryInfoList({ext}, QDir::Files, QDir::Name);
        for (const QFileInfo& fi : files) {
            QFile f(fi.absoluteFilePath());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            TKQLocalLessonVideo v;
            v.data = f.readAll();
            v.seconds = secondsOf(v.data);
            if (v.seconds < 0)
                continue;
            // The prefix differs from the sample's, so no file name can produce the sample's id.
            v.id = (m_game == 3   ? QStringLiteral("IF")
                    : m_game == 2 ? QStringLiteral("CF")
                                  : QStringLiteral("GF")) +
                   fi.completeBaseName();
            v.owner = QStringLiteral("local");
            v.name = fi.completeBaseName();
            v.type = QStringLiteral("Lessons");
            v.language = v.owner;
            v.uploaded = fi.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            out.append(v);
        }
    }
    m_last = out;
    return out;
}

QList<TKQLocalLessonVideo> TKQLocalLessonVideos::page(qint32 key, const QString& text, qint32 pgidx) const
{
    QList<TKQLocalLessonVideo> found;
    for (const TKQLocalLessonVideo& v : all()) {
        const bool hit = key == 1003 || (key == 1002 && v.id == text) || (key == 1004 && v.owner == text) ||
                         (key == 1000 && v.type == text);
        if (hit)
            found.append(v);
    }
    if (pgidx < 0)
        return {};
    // Page 2 starts at entry 56; a start past the end gives an empty list. An unknown key matches
    // nothing.
    return found.mid(qsizetype(pgidx) * PageEntries, PageEntries);
}

const TKQLocalLessonVideo* TKQLocalLessonVideos::find(const QString& id, const QString& password) const
{
    // Refreshes m_last, whose entries outlive this call, unlike those of the returned list.
    all();
    for (const TKQLocalLessonVideo& v : m_last)
        if (v.id == id)
            return v.access == 1 || v.access == 2 || v.password == password ? &v : nullptr;
    return nullptr;
}
