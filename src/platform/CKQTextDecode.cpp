/*
 * Turns bytes into text by a byte-order mark if there is one, else as UTF-8, else as GB18030, and
 * returns nothing when the last decoder tried reports an error.
 */
#include "platform/CKQTextDecode.h"

#include <QStringDecoder>

std::optional<QString> KQDecodeText(const QByteArray& bytes)
{
    struct Mark
    {
        const char* bytes;
        qsizetype size;
        QStringConverter::Encoding encoding;
    };
    static const Mark marks[] = {{"\xEF\xBB\xBF", 3, QStringConverter::Utf8},
                                 {"\xFF\xFE", 2, QStringConverter::Utf16LE},
                                 {"\xFE\xFF", 2, QStringConverter::Utf16BE}};
    for (const Mark& m : marks) {
        if (bytes.startsWith(QByteArrayView(m.bytes, m.size))) {
            if (m.encoding != QStringConverter::Utf8 && (bytes.size() - m.size) % 2 != 0)
                return std::nullopt; // half a UTF-16 unit at the end
            // Stateless makes a sequence cut off at the end an error instead of keeping it for a
            // next call.
            QStringDecoder dec(m.encoding, QStringConverter::Flag::Stateless);
            QString text = dec.decode(QByteArrayView(bytes).sliced(m.size));
            if (dec.hasError())
                return std::nullopt;
            return text;
        }
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // UTF-8 comes first because its rules are stricter: the bytes C4 E3 fail here but form one
    // GB18030 character.
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder gb("GB18030", QStringConverter::Flag::Stateless);
    if (!gb.isValid())
        return std::nullopt;
    text = gb.decode(bytes);
    if (gb.hasError())
        return std::nullopt;
    return text;
}
