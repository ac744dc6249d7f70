// The pack reader. The input is a pack file. Promise: a damaged pack does not open;
// an open pack answers its version, counts and items without reading outside it.
#include "KQFuzz.h"
#include "platform/CKQResPack.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.rcc"));
    {
        QFile f(path);
        KQ_FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        KQ_FUZZ_CHECK(f.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    TKQResPack pack;
    if (!pack.Open(path))
        return 0;
    pack.Version();
    using Kind = TKQResPack::Kind;
    for (Kind kind : {Kind::String, Kind::RawData, Kind::Bitmap, Kind::Wave, Kind::Cursor}) {
        const int count = pack.Count(kind);
        KQ_FUZZ_CHECK(count >= 0);
        for (int id = 0; id < 4; ++id)
            if (pack.HasItem(kind, id))
                KQ_FUZZ_CHECK(pack.Item(kind, id).has_value());
    }
    pack.LoadString(1, 10);
    return 0;
}
