#pragma once
// Record collections on disk (*.sgn): the SGF texts of the records joined by the
// separator of the characters 1 to 9, in UTF-8 behind a byte-order mark. A collection of
// one record is that record's text alone. Reading keeps every piece the SGF reader
// accepts and skips the others: a damaged piece costs only itself.
#include "go/CKQGoSGFInfo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class TKQGoSGFCollection
{
public:
    using Records = std::vector<std::unique_ptr<TKQGoSGFInfo>>;

    // The file's bytes for the records in order.
    static QByteArray to_FileBytes(const QList<const TKQGoSGFInfo*>& records);
    // Writes the file, replacing one there; false (with a message in error) on failure.
    static bool write_File(const QString& path, const QList<const TKQGoSGFInfo*>& records, QString* error = nullptr);
    // The records of a file's bytes; nothing for 9 bytes or fewer.
    static Records from_FileBytes(const QByteArray& bytes);
    // The records of a file; nothing when it cannot be read.
    static Records read_File(const QString& path);
};
