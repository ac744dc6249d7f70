#pragma once
// Files that only the user may read: the ini texts written out of the start-up pack, the
// records, recordings and exports the user saves.
#include <QByteArray>
#include <QString>

// Writes a file readable and writable by the user only (created so from the start),
// replacing one of that name only once the new one is whole; false, the old file as it
// was and no new one left, when it cannot be written whole (error, when given, then
// says which file and why).
bool KQWriteUserFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// As KQWriteUserFile, for a file written again at every start: one that already holds
// exactly these bytes, as a plain file the user only may read, is left as it is (nothing
// is written or replaced); any other is written.
bool KQPutUserFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
