/*
 * Opens a resource pack file and serves its items by kind and number through Qt's resource system.
 * Open reads the whole file, checks its structure with TPackCheck, mounts the bytes under a root
 * of its own and then inflates each compressed item once; only a pack that passes all this counts
 * as open. The item methods build a path below that root and read it as a file. The bytes must
 * outlive the registration, so Close unregisters before it frees them.
 */
#include "platform/CKQResPack.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <atomic>
#include <cstring>
#include <vector>

namespace {
// A fresh number for each mount keeps packs open at the same time apart, as /kqpack1 and /kqpack2;
// it is atomic so that two threads draw different ones.
std::atomic<int> g_nextRoot{1};

// Limits well above the largest pack and item the build writes.
constexpr qint64 kMaxPackSize = qint64(256) << 20;
constexpr quint64 kMaxItemSize = quint64(64) << 20;
constexpr int kMaxDepth = 16;

// Node flags of the resource file format.
constexpr quint16 kZlib = 0x01;
constexpr quint16 kDirectory = 0x02;
constexpr quint16 kZstd = 0x04;

// Checks every offset, size, name and link of a resource file with bounds of its own,
// so that Qt, which trusts them, only ever sees a well-formed pack.
class TPackCheck
{
public:
    explicit TPackCheck(const QByteArray& bytes)
        : m_d(reinterpret_cast<const uchar*>(bytes.constData()))
        , m_n(quint64(bytes.size()))
    {}

    bool ok()
    {
        quint32 magic = 0, version = 0;
        if (!be32(0, magic) || magic != 0x71726573u /* "qres" */ || !be32(4, version) || version < 1 || version > 3 ||
            !be32(8, m_tree) || !be32(12, m_data) || !be32(16, m_names))
            return false;
        quint32 fileFlags = 0;
        if (version >= 3 && (!be32(20, fileFlags) || (fileFlags & ~quint32(kZlib | kZstd))))
            return false;
        m_nodeSize = version >= 2 ? 22 : 14;
        // Offsets inside the file keep m_n - m_tree from wrapping. The header holds no node count,
        // so m_nodes is the most that fit before the end of the file: 1000 bytes with the tree at
        // 780 allow 220 / 22 = 10.
        if (m_tree >= m_n || m_data >= m_n || m_names >= m_n)
            return false;
        m_nodes = (m_n - m_tree) / m_nodeSize;
        if (m_nodes == 0 || flags(0) != kDirectory)
            return false;
        return walk();
    }

private:
    bool be16(quint64 at, quint16& v) const
    {
        // This order matters: past the end, m_n - at would wrap to a huge number and pass.
        if (at > m_n || m_n - at < 2)
            return false;
        v = quint16((m_d[at] << 8) | m_d[at + 1]);
        return true;
    }
    bool be32(quint64 at, quint32& v) const
    {
        if (at > m_n || m_n - at < 4)
            return false;
        v = (quint32(m_d[at]) << 24) | (quint32(m_d[at + 1]) << 16) | (quint32(m_d[at + 2]) << 8) | m_d[at + 3];
        return true;
    }
    quint64 node(quint64 i) const { return m_tree + i * m_nodeSize; }
    quint16 flags(quint64 i) const
    {
        // A node that cannot be read keeps 0xffff, which is not kDirectory and fails fileOk.
        quint16 f = 0xffff;
        be16(node(i) + 4, f);
        return f;
    }

    // Every node is reached once from the root, no deeper than kMaxDepth.
    bool walk()
    {
        std::vector<bool> seen(size_t(m_nodes), false);
        seen[0] = true;
        std::vector<std::pair<quint64, int>> todo{{0, 0}};
        while (!todo.empty()) {
            const auto [dir, depth] = todo.back();
            todo.pop_back();
            quint32 count = 0, first = 0;
            // count is compared with what is left after first, so no sum can overflow; first ==
            // m_nodes passes only with count 0.
            if (!be32(node(dir) + 6, count) || !be32(node(dir) + 10, first) || first > m_nodes ||
                count > m_nodes - first)
                return false;
            for (quint64 c = first; c < quint64(first) + count; ++c) {
                // A node met twice means a loop or a shared subtree; refusing it also bounds the
                // walk.
                if (seen[size_t(c)] || !nameOk(c))
                    return false;
                seen[size_t(c)] = true;
                const quint16 f = flags(c);
                if (f == kDirectory) {
                    // The root has depth 0, so directories down to depth 15 pass and one at 16 is
                    // refused.
                    if (depth + 1 >= kMaxDepth)
                        return false;
                    todo.emplace_back(c, depth + 1);
                } else if (!fileOk(c, f)) {
                    return false;
                }
            }
        }
        return true;
    }

    // A name: its length, hash and UTF-16 text inside the file; not empty, no '/'.
    bool nameOk(quint64 i) const
    {
        quint32 off = 0;
        quint16 len = 0;
        if (!be32(node(i), off) || !be16(quint64(m_names) + off, len) || len == 0)
            return false;
        // The text starts after 2 bytes of length and 4 of hash; the sum is made in 64 bits so
        // that a large offset cannot wrap.
        const quint64 text = quint64(m_names) + off + 6;
        if (text > m_n || (m_n - text) / 2 < len)
            return false;
        // In big-endian UTF-16 '/' is the pair 0x00 0x2F. Inside a name it would read as a path
        // separator.
        for (quint64 k = 0; k < len; ++k)
            if (m_d[text + 2 * k] == 0 && m_d[text + 2 * k + 1] == '/')
                return false;
        return true;
    }

    // A file: its data inside the file, and for compressed data a stated size in bounds.
    bool fileOk(quint64 i, quint16 f) const
    {
        if (f & ~quint16(kZlib | kZstd) || f == (kZlib | kZstd))
            return false;
        quint32 off = 0, size = 0;
        if (!be32(node(i) + 10, off) || !be32(quint64(m_data) + off, size))
            return false;
        const quint64 at = quint64(m_data) + off + 4;
        if (m_n - at < size)
            return false;
        if (f == kZlib) {
            quint32 inflated = 0;
            // Qt's zlib data starts with the unpacked size as four big-endian bytes.
            return size >= 4 && be32(at, inflated) && inflated <= kMaxItemSize;
        }
        if (f == kZstd)
            return zstdSizeOk(at, size);
        return true;
    }

    // A zstd frame must state its content size, and that size must be in bounds.
    bool zstdSizeOk(quint64 at, quint32 size) const
    {
        static const uchar magic[4] = {0x28, 0xb5, 0x2f, 0xfd};
        if (size < 5 || memcmp(m_d + at, magic, 4) != 0)
            return false;
        const uchar fhd = m_d[at + 4];
        const bool single = fhd & 0x20;
        static const int dictSizes[4] = {0, 1, 2, 4};
        static const int sizeSizes[4] = {0, 2, 4, 8};
        // The top two bits of the descriptor select the width of the size field; for 0 it is one
        // byte in a single-segment frame and absent otherwise.
        const int fcsSize = (fhd >> 6) == 0 ? (single ? 1 : 0) : sizeSizes[fhd >> 6];
        if (fcsSize == 0 || (fhd & 0x08))
            return false;
        // Skips the magic and descriptor, the window byte that only frames without the
        // single-segment bit have, and the dictionary id.
        const quint64 fcs = at + 5 + (single ? 0 : 1) + dictSizes[fhd & 3];
        if (fcs + fcsSize > at + size)
            return false;
        quint64 content = 0;
        for (int k = fcsSize - 1; k >= 0; --k)
            content = (content << 8) | m_d[fcs + quint64(k)];
        // Two-byte sizes are stored less 256: descriptor 0x60 with bytes 0x00 0x01 gives 256 + 256
        // = 512.
        if (fcsSize == 2)
            content += 256;
        return content <= kMaxItemSize;
    }

    const uchar* m_d;
    quint64 m_n;
    quint32 m_tree = 0, m_data = 0, m_names = 0;
    quint64 m_nodeSize = 22;
    quint64 m_nodes = 0;
};

std::optional<QByteArray> readResource(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An empty item gives an empty array, which callers can tell from the nullopt of one that will
    // not open.
    return f.readAll();
}

// Every compressed item reads whole, at the size it states (its data may be damaged
// although the structure is sound).
bool compressedItemsInflate(const QString& root)
{
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QResource r(path);
        // Stored items have nothing to inflate, and fileOk has already held their size to the
        // file.
        if (r.compressionAlgorithm() == QResource::NoCompression)
            continue;
        const std::optional<QByteArray> bytes = readResource(path);
        if (!bytes || bytes->size() != r.uncompressedSize())
            return false;
    }
    return true;
}
} // namespace

TKQResPack::~TKQResPack()
{
    Close();
}

bool TKQResPack::Open(const QString& fileName)
{
    // The pack held before goes first, so a failed Open leaves the object closed.
    Close();
    QFileInfo fi(fileName);
    QFile f(fi.absoluteFilePath());
    if (!fi.isFile() || fi.size() > kMaxPackSize || !f.open(QIODevice::ReadOnly))
        return false;
    // The checked bytes are the ones Qt reads: the pack is held in memory while open.
    QByteArray bytes = f.readAll();
    if (!TPackCheck(bytes).ok())
        return false;
    const QString root = QStringLiteral("/kqpack%1").arg(g_nextRoot.fetch_add(1));
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    // Qt keeps this pointer, not a copy of the data. The move into m_bytes below hands over the
    // same buffer, so the pointer stays valid.
    if (!QResource::registerResource(data, root))
        return false;
    if (!compressedItemsInflate(QLatin1Char(':') + root)) {
        QResource::unregisterResource(data, root);
        return false;
    }
    m_bytes = std::move(bytes);
    m_fileName = fi.absoluteFilePath();
    // The ':' is for file paths; Close drops it with mid(1) to get the root as registered.
    m_root = QLatin1Char(':') + root;
    return true;
}

void TKQResPack::Close()
{
    if (m_root.isEmpty())
        return;
    QResource::unregisterResource(reinterpret_cast<const uchar*>(m_bytes.constData()), m_root.mid(1));
    m_root.clear();
    m_fileName.clear();
    m_bytes.clear();
}

QString TKQResPack::KindName(Kind kind)
{
    switch (kind) {
    case Kind::String:
        return QStringLiteral("string");
    case Kind::RawData:
        return QStringLiteral("rcdata");
    case Kind::Bitmap:
        return QStringLiteral("bitmap");
    case Kind::Wave:
        return QStringLiteral("wave");
    case Kind::Cursor:
        return QStringLiteral("cursor");
    }
    return {};
}

QString TKQResPack::itemPath(Kind kind, int id) const
{
    // RawData 12 under the first root gives :/kqpack1/rcdata/12.
    return m_root + QLatin1Char('/') + KindName(kind) + QLatin1Char('/') + QString::number(id);
}

std::optional<QString> TKQResPack::LoadString(int id, int maxLen) const
{
    auto bytes = Item(Kind::String, id);
    if (!bytes)
        return std::nullopt;
    QString s = QString::fromUtf8(*bytes);
    // A negative maxLen means no limit; the cut counts UTF-16 units, not bytes.
    if (maxLen >= 0 && s.size() > maxLen)
        s.truncate(maxLen);
    return s;
}

std::optional<QByteArray> TKQResPack::Item(Kind kind, int id) const
{
    if (!IsOpen())
        return std::nullopt;
    return readResource(itemPath(kind, id));
}

bool TKQResPack::HasItem(Kind kind, int id) const
{
    return IsOpen() && QFileInfo(itemPath(kind, id)).isFile();
}

int TKQResPack::Count(Kind kind) const
{
    if (!IsOpen())
        return 0;
    // A kind without a directory lists nothing and counts 0.
    QDir dir(m_root + QLatin1Char('/') + KindName(kind));
    return int(dir.entryList(QDir::Files).size());
}

QString TKQResPack::Version() const
{
    if (!IsOpen())
        return {};
    auto bytes = readResource(m_root + QStringLiteral("/version"));
    // Text without the mark gives an empty version; "KQVERSION=abc" and a newline give "abc".
    static const QByteArray mark("KQVERSION=");
    if (!bytes || !bytes->startsWith(mark))
        return {};
    return QString::fromLatin1(bytes->mid(mark.size())).trimmed();
}

QString TKQResPack::FileVersion(const QString& fileName)
{
    // Runs the full Open with all its checks, and the local pack closes on return. An empty result
    // means a refused file or one without a version.
    TKQResPack pack;
    return pack.Open(fileName) ? pack.Version() : QString();
}
