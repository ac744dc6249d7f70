/*
 * Compares local files with listed versions and puts a download in place only after its checks
 * have passed. set_ReplaceFile runs the chain: name, request, inflating into a temporary file
 * beside the target, signature over the mapped bytes, then the rename. A refusal on the way leaves
 * the old file untouched, and the temporary file is removed with its object. The codec package
 * takes a side path, because a second file, the library, is cut out of it.
 */
#include "updater/CKQUpdaterFiles.h"

#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <filesystem>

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

TKQUpdaterFiles::TKQUpdaterFiles(const QString& programDir, const QString& updaterFile, TKQReleaseSignature verifier,
                                 qint64 maxFileSize)
    : m_dir(QDir::cleanPath(QFileInfo(programDir).absoluteFilePath()))
    , m_updaterFile(updaterFile)
    , m_verifier(std::move(verifier))
    , m_maxFileSize(maxFileSize)
{}

QString TKQUpdaterFiles::pathOf(const QString& name) const
{
    return m_dir + QLatin1Char('/') + normalised(name);
}

QString TKQUpdaterFiles::localVersion(const QString& listedName) const
{
    if (listedName == KQUpdNames::GroupData || listedName == KQUpdNames::CodecPackage)
        return get_FileVsn_GrpData(pathOf(listedName));
    // The updater's version is that of the running program's file, since a downloaded updater is
    // stored under a name of its own.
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
    // The texts are compared for difference, not order, so a listed version lower than the local
    // one is fetched too.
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

// Works in 64 KB pieces, so the inflated content is never held in memory as a whole. Only the
// stream's end mark turns the result into Written; after any other result out may hold part of the
// content, which the caller has to discard.
TKQUpdaterFiles::TWriteResult TKQUpdaterFiles::get_DCompBytes(const QByteArray& compressed, QIODevice& out,
                                                              qint64 maxSize)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return TWriteResult::NotInflated;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    zs.avail_in = uInt(compressed.size());
    qint64 written = 0;
    char chunk[64 * 1024];
    TWriteResult result = TWriteResult::NotInflated;
    for (;;) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END)
            break;
        const qint64 got = qint64(sizeof chunk - zs.avail_out);
        // Checked before the piece is written, so out never grows beyond maxSize. With maxSize
        // 100000 and 65536 bytes written, a piece of 34464 bytes passes and one of 34465 is
        // refused.
        if (got > maxSize - written) {
            result = TWriteResult::TooLarge;
            break;
        }
        if (out.write(chunk, got) != got) {
            result = TWriteResult::WriteFailed;
            break;
        }
        written += got;
        if (rc == Z_STREAM_END) {
            result = TWriteResult::Written;
            break;
        }
        // A full chunk can mean that more output is waiting although the input is used up, so only
        // a chunk with room left shows a truncated stream.
        if (zs.avail_in == 0 && zs.avail_out != 0)
            break; // the stream ends before its end mark
    }
    inflateEnd(&zs);
    return result;
}

QString TKQUpdaterFiles::targetName(const QString& name)
{
    return isUpdaterName(name) ? KQUpdNames::NewUpdater : name;
}

bool TKQUpdaterFiles::isSafeName(const QString& name)
{
    const QString n = normalised(name);
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')) || n.contains(QLatin1Char(':')) || n.contains(QChar(0)))
        return false;
    const QStringList parts = n.split(QLatin1Char('/'));
    // Backslashes have become slashes by now, so "a\..\b" is refused like "a/../b". The empty part
    // also catches "a//b" and a trailing slash.
    for (const QString& p : parts)
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String(".."))
            return false;
    return true;
}

namespace {
// A replaced file keeps its old permissions; a new one gets 0755 if it is a program and 0644
// otherwise.
void setPermissionsOf(QFileDevice& f, bool existed, QFileDevice::Permissions old, bool program)
{
    if (existed)
        f.setPermissions(old);
    else if (program)
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                         QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                         QFileDevice::ExeOther);
    else
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                         QFileDevice::ReadOther);
}

bool isProgram(const QByteArrayView head)
{
    // The literal is split because E is a hex digit and would be read as part of the \x7f escape.
    return head.startsWith("\x7f"
                           "ELF");
}
} // namespace

bool TKQUpdaterFiles::writeAtomically(const QString& path, const QByteArray& content) const
{
    const QFileInfo old(path);
    const bool existed = old.exists();
    // Read before the replacement, since afterwards path names the new file.
    const QFileDevice::Permissions perms = old.permissions();
    if (!QDir().mkpath(old.absolutePath()))
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size() || !f.commit())
        return false;
    QFile written(path);
    setPermissionsOf(written, existed, perms, isProgram(content));
    return true;
}

bool TKQUpdaterFiles::moveIntoPlace(QTemporaryFile& tmp, qint64 size, const QString& path) const
{
    const QFileInfo old(path);
    // Cuts off the signature trailer, which lies behind the verified bytes.
    if (!tmp.resize(size))
        return false;
    QByteArray head(4, '\0');
    tmp.seek(0);
    head.truncate(tmp.read(head.data(), 4) < 0 ? 0 : 4);
    // Done before the rename, so that the target appears with its final permissions and not with
    // the owner-only ones of a temporary file.
    setPermissionsOf(tmp, old.exists(), old.permissions(), isProgram(head));
    tmp.close();
    std::error_code ec;
    // Replaces an existing target in one step, which QFile::rename refuses to do.
    std::filesystem::rename(QFile::encodeName(tmp.fileName()).toStdString(), QFile::encodeName(path).toStdString(), ec);
    if (ec)
        return false;
    // The temporary name no longer exists. On the failing paths above auto-removal stays on and
    // deletes the file.
    tmp.setAutoRemove(false);
    return true;
}

bool TKQUpdaterFiles::Save_DllPkFile(QTemporaryFile& tmp, uchar* mapped, qint64 size, const QString& wholePath,
                                     const QString& strippedPath) const
{
    if (size <= 4)
        return true; // nothing to write; the package still counts as received
    // The library goes first: if writing it fails, the package keeps its old version and isNeeded
    // asks for it again. The array only refers to the mapped bytes, so they may be unmapped only
    // after this call.
    const bool ok =
        writeAtomically(strippedPath, QByteArray::fromRawData(reinterpret_cast<const char*>(mapped) + 4, size - 4));
    tmp.unmap(mapped);
    return ok && moveIntoPlace(tmp, size, wholePath);
}

TKQUpdaterFiles::TWriteResult TKQUpdaterFiles::set_ReplaceFile(const QString& name, const QByteArray& compressed,
                                                               bool requested) const
{
    if (!isSafeName(name))
        return TWriteResult::BadName;
    const QString target = pathOf(targetName(name));
    if (!KQIsPathInside(m_dir, target))
        return TWriteResult::BadName;
    // Comes after the name checks, so a bad name is reported as BadName even when it was not
    // requested.
    if (!requested)
        return TWriteResult::NotRequested;
    const QFileInfo info(target);
    if (!QDir().mkpath(info.absolutePath()))
        return TWriteResult::WriteFailed;
    QTemporaryFile tmp(info.absolutePath() + QLatin1Char('/') + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!tmp.open())
        return TWriteResult::WriteFailed;
    const TWriteResult inflated = get_DCompBytes(compressed, tmp, m_maxFileSize);
    if (inflated != TWriteResult::Written)
        return inflated;
    // The mapping shows the file itself, so bytes still in Qt's write buffer have to reach it
    // first.
    if (!tmp.flush())
        return TWriteResult::WriteFailed;
    const qint64 size = tmp.size();
    uchar* mapped = size > 0 ? tmp.map(0, size) : nullptr;
    const char* data = reinterpret_cast<const char*>(mapped);
    const std::optional<qsizetype> body = mapped ? m_verifier.verifiedSize(data, size) : std::nullopt;
    // Without a mapping, size tells the cases apart: empty content cannot carry a signature, while
    // a failed mapping counts as a file error.
    if (!body)
        return mapped || size == 0 ? TWriteResult::BadSignature : TWriteResult::WriteFailed;
    bool ok;
    if (name == KQUpdNames::CodecPackage) {
        ok = Save_DllPkFile(tmp, mapped, *body, target, pathOf(KQUpdNames::CodecLibrary));
    } else {
        tmp.unmap(mapped);
        ok = moveIntoPlace(tmp, *body, target);
    }
    return ok ? TWriteResult::Written : TWriteResult::WriteFailed;
}
