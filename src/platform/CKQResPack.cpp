#include "platform/CKQResPack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <atomic>

namespace {
std::atomic<int> g_nextRoot{1};

std::optional<QByteArray> readResource(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}
} // namespace

TKQResPack::~TKQResPack()
{
    Close();
}

bool TKQResPack::Open(const QString& fileName)
{
    Close();
    QFileInfo fi(fileName);
    if (!fi.isFile())
        return false;
    const QString root = QStringLiteral("/kqpack%1").arg(g_nextRoot.fetch_add(1));
    if (!QResource::registerResource(fi.absoluteFilePath(), root))
        return false;
    m_fileName = fi.absoluteFilePath();
    m_root = QLatin1Char(':') + root;
    return true;
}

void TKQResPack::Close()
{
    if (m_root.isEmpty())
        return;
    QResource::unregisterResource(m_fileName, m_root.mid(1));
    m_root.clear();
    m_fileName.clear();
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
    return m_root + QLatin1Char('/') + KindName(kind) + QLatin1Char('/') + QString::number(id);
}

std::optional<QString> TKQResPack::LoadString(int id, int maxLen) const
{
    auto bytes = Item(Kind::String, id);
    if (!bytes)
        return std::nullopt;
    QString s = QString::fromUtf8(*bytes);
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
    QDir dir(m_root + QLatin1Char('/') + KindName(kind));
    return int(dir.entryList(QDir::Files).size());
}

QString TKQResPack::Version() const
{
    if (!IsOpen())
        return {};
    auto bytes = readResource(m_root + QStringLiteral("/version"));
    static const QByteArray mark("KQVERSION=");
    if (!bytes || !bytes->startsWith(mark))
        return {};
    return QString::fromLatin1(bytes->mid(mark.size())).trimmed();
}

QString TKQResPack::FileVersion(const QString& fileName)
{
    TKQResPack pack;
    return pack.Open(fileName) ? pack.Version() : QString();
}
