#pragma once
// Decoding of text files that come from other users and other systems (game records,
// templates): the byte-order mark decides UTF-8, UTF-16 LE or UTF-16 BE; a text
// without a mark is UTF-8 when it is valid UTF-8, and otherwise GB18030, the code
// page such files were written in. Bytes that none of these decode are refused.
#include <QByteArray>
#include <QString>
#include <optional>

std::optional<QString> KQDecodeText(const QByteArray& bytes);
