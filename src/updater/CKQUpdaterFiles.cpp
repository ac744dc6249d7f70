#include "updater/CKQUpdaterFiles.h"

#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zlib.h>

namespace {
QString normalised(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return n;
}

bool isUpdaterName(const QString& name)
{
    return name == KQUpdNames::NewUpdater || name == KQUpdNames::UpdaterExe || name == KQUpdNames::Updater;
}
} // namespace

TKQUpdaterFiles::TKQUpdaterFiles(const QString& programDir, const QString& updaterFile, TKQReleaseSignature verifier)
    : m_dir(QDir::cleanPath(QFileInfo(programDir).absoluteFilePath()))
    , m_updaterFile(updaterFile)
    , m_verifier(std::move(verifier))
{}

QString TKQUpdaterFiles::pathOf(const QString& name) const
{
    return m_dir + QLatin1Char('/') + normalised(name);
}

QString TKQUpdaterFiles::localVersion(const QString& listedName) const
{
    if (listedName == KQUpdNames::GroupData || listedName == KQUpdNames::CodecPackage)
        return get_FileVsn_GrpData(pathOf(listedName));
    if (listedName == KQUpdNames::NewUpdater)
        return TKQGoUtils::get_FileVersion(m_updaterFile);
    if (!isSafeName(listedName))
        return QString();
    return TKQGoUtils::get_FileVersion(pathOf(listedName));
}

bool TKQUpdaterFiles::isNeeded(const QString& listedName, const QString& listedVersion) const
{
    const QString local = listedName == KQUpdNames::NewUpdater ? m_updaterFile : pathOf(listedName);
    if (!QFileInfo::exists(local))
        return true;
    return localVersion(listedName) != listedVersion;
}

QString TKQUpdaterFiles::get_FileVsn_GrpData(const QString& path)
{
    QFile f(path);
    if (f.size() < 100 || !f.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray head = f.read(4);
    if (head.size() != 4)
        return QString();
    return QStringLiteral("%1.%2.%3.%4")
        .arg(quint8(head[0]))
        .arg(quint8(head[1]))
        .arg(quint8(head[2]))
        .arg(quint8(head[3]));
}

std::optional<QByteArray> TKQUpdaterFiles::get_DCompBytes(const QByteArray& compressed, qsizetype maxSize)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return std::nullopt;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    zs.avail_in = uInt(compressed.size());
    QByteArray out;
    char chunk[64 * 1024];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END)
            break;
        out.append(chunk, qsizetype(sizeof chunk - zs.avail_out));
        if (out.size() > maxSize) {
            rc = Z_MEM_ERROR;
            break;
        }
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_BUF_ERROR; // the stream ends before its end mark
            break;
        }
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END)
        return std::nullopt;
    return out;
}

bool TKQUpdaterFiles::isSafeName(const QString& name)
{
    const QString n = normalised(name);
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')) || n.contains(QLatin1Char(':')) || n.contains(QChar(0)))
        return false;
    const QStringList parts = n.split(QLatin1Char('/'));
    for (const QString& p : parts)
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String(".."))
            return false;
    return true;
}

bool TKQUpdaterFiles::writeAtomically(const QString& path, const QByteArray& content) const
{
    const QFileInfo old(path);
    const bool existed = old.exists();
    const QFileDevice::Permissions perms = old.permissions();
    if (!QDir().mkpath(old.absolutePath()))
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size() || !f.commit())
        return false;
    if (existed)
        QFile::setPermissions(path, perms);
    else if (content.startsWith("\x7f"
                                "ELF"))
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                        QFileDevice::ExeOther);
    return true;
}

bool TKQUpdaterFiles::Save_DllPkFile(const QByteArray& bytes, const QString& wholePath,
                                     const QString& strippedPath) const
{
    if (bytes.size() <= 4)
        return true; // nothing to write; the package still counts as received
    return writeAtomically(strippedPath, bytes.mid(4)) && writeAtomically(wholePath, bytes);
}

TKQUpdaterFiles::TWriteResult TKQUpdaterFiles::set_ReplaceFile(const QString& name, const QByteArray& compressed,
                                                               bool requested) const
{
    if (!isSafeName(name))
        return TWriteResult::BadName;
    const QString target = isUpdaterName(name) ? pathOf(KQUpdNames::NewUpdater) : pathOf(name);
    if (!KQIsPathInside(m_dir, target))
        return TWriteResult::BadName;
    if (!requested)
        return TWriteResult::NotRequested;
    const std::optional<QByteArray> inflated = get_DCompBytes(compressed);
    if (!inflated)
        return TWriteResult::NotInflated;
    const std::optional<QByteArray> content = m_verifier.verifyAndStrip(*inflated);
    if (!content)
        return TWriteResult::BadSignature;
    if (name == KQUpdNames::CodecPackage)
        return Save_DllPkFile(*content, target, pathOf(KQUpdNames::CodecLibrary)) ? TWriteResult::Written
                                                                                  : TWriteResult::WriteFailed;
    return writeAtomically(target, *content) ? TWriteResult::Written : TWriteResult::WriteFailed;
}
