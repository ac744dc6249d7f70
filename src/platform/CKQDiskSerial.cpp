/*
 * Tries its sources in a fixed order and returns the first text that is not empty. SerialNumber
 * walks the block devices by name, asks diskSerial about each fixed one, and reads the machine id
 * files when no disk gave an answer. A file that cannot be opened reads as empty, so a failure
 * just leads on to the next source. Nothing is cached: every call reads the files again.
 */
#include "platform/CKQDiskSerial.h"

#include <QDir>
#include <QFile>

namespace {

QString readTrimmed(const QString& path, qint64 max = 4096)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.read(max)).trimmed();
}

bool isVirtual(const QString& name)
{
    static const QStringList prefixes{"loop", "ram", "zram", "dm-", "md", "sr", "fd", "nbd"};
    for (const QString& p : prefixes)
        if (name.startsWith(p))
            return true;
    return false;
}

} // namespace

TGetDiskSerial::TGetDiskSerial()
    : TGetDiskSerial(QStringLiteral("/sys/block"), QStringLiteral("/run/udev/data"),
                     {QStringLiteral("/etc/machine-id"), QStringLiteral("/var/lib/dbus/machine-id")})
{}

TGetDiskSerial::TGetDiskSerial(const QString& sysBlockDir, const QString& udevDataDir,
                               const QStringList& machineIdFiles)
    : m_sysBlock(sysBlockDir)
    , m_udevData(udevDataDir)
    , m_machineIdFiles(machineIdFiles)
{}

QString TGetDiskSerial::diskSerial(const QString& disk) const
{
    const QString base = m_sysBlock + QLatin1Char('/') + disk;
    for (const char* file : {"/device/serial", "/device/wwid"}) {
        const QString s = readTrimmed(base + QLatin1String(file));
        if (!s.isEmpty())
            return s;
    }
    const QString dev = readTrimmed(base + QStringLiteral("/dev"));
    if (dev.isEmpty())
        return QString();
    // The dev file holds the device number as major:minor, which also names the udev record: 8:0
    // leads to b8:0.
    QFile db(m_udevData + QStringLiteral("/b") + dev);
    if (!db.open(QIODevice::ReadOnly))
        return QString();
    QString full;
    const QStringList lines = QString::fromUtf8(db.read(1 << 16)).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("E:ID_SERIAL_SHORT="))) {
            const QString s = line.mid(18).trimmed();
            if (!s.isEmpty())
                return s;
        } else if (line.startsWith(QLatin1String("E:ID_SERIAL="))) {
            // Kept rather than returned, since the preferred short serial may still follow on a
            // later line.
            full = line.mid(12).trimmed();
        }
    }
    return full;
}

QString TGetDiskSerial::SerialNumber() const
{
    QStringList disks = QDir(m_sysBlock).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString& disk : disks) {
        if (isVirtual(disk))
            continue;
        // Only an explicit 0 counts as fixed: a missing or unreadable flag reads as empty, and the
        // disk is skipped.
        if (readTrimmed(m_sysBlock + QLatin1Char('/') + disk + QStringLiteral("/removable")) != QLatin1String("0"))
            continue;
        const QString s = diskSerial(disk);
        if (!s.isEmpty())
            return s;
    }
    for (const QString& f : m_machineIdFiles) {
        const QString id = readTrimmed(f, 256);
        if (!id.isEmpty())
            return id;
    }
    return QString();
}
