#include "platform/CKQFileVersion.h"

#include "platform/CKQVersionMark.h"

#include <QFile>
#include <cstring>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The version text at data[pos..], or empty when what follows the prefix is no version.
QString versionAt(QByteArrayView data, qsizetype pos)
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
    return QString::fromLatin1(data.sliced(pos, i - pos));
}

// The first version mark's version in data, or empty. The C library's search: the client's
// mark lies megabytes into its file.
QString firstVersionIn(QByteArrayView data)
{
    static const QByteArray prefix(KQ_VERSION_MARK_PREFIX);
    const char* const begin = data.data();
    for (const char* at = begin; at && at < begin + data.size(); ++at) {
        at = static_cast<const char*>(
            ::memmem(at, size_t(begin + data.size() - at), prefix.constData(), size_t(prefix.size())));
        if (!at)
            break;
        if (const QString v = versionAt(data, (at - begin) + prefix.size()); !v.isEmpty())
            return v;
    }
    return QString();
}

} // namespace

QString KQReadFileVersion(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // The program's mark lies megabytes into its file: looked for in place, the file
    // mapped, not copied block by block (the updater compares every program file).
    if (f.size() > 0)
        if (const uchar* mapped = f.map(0, f.size())) {
            const QString v = firstVersionIn(QByteArrayView(reinterpret_cast<const char*>(mapped), f.size()));
            f.unmap(const_cast<uchar*>(mapped));
            return v;
        }
    return firstVersionIn(f.readAll()); // a file that cannot be mapped
}

QString KQBuildVersion()
{
    return QString::fromLatin1(KQ_VERSION_STRING);
}
