#pragma once
// The serial number of the computer's first fixed disk: the first disk (by name) of
// /sys/block that is not removable and not virtual (loop, ram, zram, device-mapper,
// md, optical, floppy, network block) and has a serial in sysfs (device/serial,
// device/wwid) or in the udev database (ID_SERIAL_SHORT, ID_SERIAL). Without one, the
// machine id (/etc/machine-id, /var/lib/dbus/machine-id) stands in.

#include <QString>
#include <QStringList>

class TGetDiskSerial
{
public:
    TGetDiskSerial();
    // Other roots than the system's (tests).
    TGetDiskSerial(const QString& sysBlockDir, const QString& udevDataDir, const QStringList& machineIdFiles);

    // The serial as text; empty when neither a disk serial nor a machine id is found.
    QString SerialNumber() const;

private:
    QString diskSerial(const QString& disk) const;
    QString m_sysBlock;
    QString m_udevData;
    QStringList m_machineIdFiles;
};
