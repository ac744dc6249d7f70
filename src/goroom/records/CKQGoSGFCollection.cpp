/*
 * Converts records to the bytes of a collection file and back. The format is known only to
 * to_FileBytes and from_FileBytes; write_File and read_File add the disk access around them.
 */
#include "goroom/records/CKQGoSGFCollection.h"
#include "platform/CKQUserFile.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

// The separator as bytes: its characters are ASCII, so UTF-8 keeps them as they are.
QByteArray separatorBytes()
{
    return TKQGoSGFInfo::get_SGFUNSpitString().toLatin1();
}

} // namespace

QByteArray TKQGoSGFCollection::to_FileBytes(const QList<const TKQGoSGFInfo*>& records)
{
    QStringList texts;
    // Null entries are left out, so the file may hold fewer records than the list.
    for (const TKQGoSGFInfo* r : records)
        if (r)
            texts.append(r->create_SgfString());
    return kBom + TKQGoSGFInfo::get_SGFToSGFUNStr(texts).toUtf8();
}

bool TKQGoSGFCollection::write_File(const QString& path, const QList<const TKQGoSGFInfo*>& records, QString* error)
{
    return KQWriteUserFile(path, to_FileBytes(records), error);
}

TKQGoSGFCollection::Records TKQGoSGFCollection::from_FileBytes(const QByteArray& bytes)
{
    Records out;
    if (bytes.size() <= 9)
        return out;
    // The mark is optional when reading.
    const QByteArray body = bytes.startsWith(kBom) ? bytes.mid(kBom.size()) : bytes;
    const QByteArray sep = separatorBytes();
    qsizetype from = 0;
    // With no separator left, at becomes the size and from passes it by the separator's length,
    // which ends the loop: 20 bytes without one give a single piece and from = 29.
    while (from <= body.size()) {
        qsizetype at = body.indexOf(sep, from);
        if (at < 0)
            at = body.size();
        // Each piece is decoded on its own, so that bad bytes spoil only their piece.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString piece = utf8.decode(QByteArrayView(body).sliced(from, at - from));
        if (!utf8.hasError()) {
            auto rec = std::make_unique<TKQGoSGFInfo>();
            rec->initial_sgf();
            if (rec->loadFromString(piece, false) == 1)
                out.push_back(std::move(rec));
        }
        from = at + sep.size();
    }
    return out;
}

TKQGoSGFCollection::Records TKQGoSGFCollection::read_File(const QString& path)
{
    QFile file(path);
    // The caller cannot tell an unreadable file from one without an accepted record: both give an
    // empty result.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return from_FileBytes(file.readAll());
}
