#pragma once
// Files that only the user may read: the ini texts written out of the start-up pack.
#include <QByteArray>
#include <QString>

// Writes a file readable and writable by the user only (created so from the start),
// replacing one of that name; false, and no file left, when it cannot be written whole.
bool KQWriteUserFile(const QString& path, const QByteArray& bytes);
