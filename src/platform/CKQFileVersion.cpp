#include "platform/CKQFileVersion.h"

#include "platform/CKQVersionMark.h"

#include <QFile>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The version text at data[pos..], or empty when what follows the prefix is no version.
QString versionAt(const QByteArray& data, qsizetype pos)
{
    qsizetype i = pos;
    int numbers = 0;
    while (numbers < 4) {
        const qsizetype start = i;
        while (i < data.size() && isDigit(data[i]) && i - start < 9)
            ++i;
        if (i == start)
            return QString();
        ++numbers;
        if (i < data.size() && data[i] == '.' && numbers < 4 && i + 1 < data.size() && isDigit(data[i + 1]))
            ++i;
        else
            break;
    }
    if (i < data.size() && (isDigit(data[i]) || data[i] == '.'))
        return QString();
    return QString::fromLatin1(data.mid(pos, i - pos));
}

} // namespace

QString KQReadFileVersion(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    static const QByteArray prefix(KQ_VERSION_MARK_PREFIX);
    constexpr qint64 chunk = 1 << 20;
    QByteArray carry;
    while (true) {
        const QByteArray block = f.read(chunk);
        if (block.isEmpty() && carry.isEmpty())
            break;
        const QByteArray data = carry + block;
        qsizetype at = data.indexOf(prefix);
        while (at >= 0) {
            const qsizetype vpos = at + prefix.size();
            // A mark that runs into the end of this block waits for the next one.
            if (!block.isEmpty() && data.size() - vpos < 48)
                break;
            const QString v = versionAt(data, vpos);
            if (!v.isEmpty())
                return v;
            at = data.indexOf(prefix, at + 1);
        }
        if (block.isEmpty())
            break;
        const qsizetype keep = std::min<qsizetype>(data.size(), prefix.size() + 48);
        carry = data.right(keep);
        if (at >= 0)
            carry = data.mid(at);
    }
    return QString();
}

QString KQBuildVersion()
{
    return QString::fromLatin1(KQ_VERSION_STRING);
}
