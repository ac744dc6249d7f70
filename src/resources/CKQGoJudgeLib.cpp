/*
 * Estimates territory on a Go board by handing the stones to an engine library loaded at run time.
 * A position goes in stone by stone after NewEvent has been told the board size, and CalcTerritory
 * then fills an array whose codes are turned into signs for the caller. load must have succeeded
 * before do_DllJudge can give a result.
 */
#include "resources/CKQGoJudgeLib.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

namespace {
using NewEventFn = void (*)(unsigned char size);
using SetMoveFn = void (*)(qint32 pos, qint32 colour, qint32* counter, DllStonePos* moves, qint32 maxIndex);
using CalcTerritoryFn = qint32 (*)(qint32* result, qint32 maxIndex);
} // namespace

QString KQDamagedFileText(const QString& path)
{
    return path + QStringLiteral(" is damaged; please download the program again.");
}

TKQGoJudgeLib::~TKQGoJudgeLib()
{
    unload();
}

bool TKQGoJudgeLib::load(const QString& folder, QString* error)
{
    unload();
    const QString path = folder + QLatin1String(LIBRARY_FILE);
    // An absolute path keeps the system loader from searching its own folders for a library of
    // that name.
    trtDll.setFileName(QDir::cleanPath(QDir(folder).absoluteFilePath(QLatin1String(LIBRARY_FILE))));
    if (trtDll.load())
        return true;
    if (error)
        *error = QFileInfo(path).isFile() ? KQDamagedFileText(path) : path + QStringLiteral("Not Found!");
    return false;
}

void TKQGoJudgeLib::unload()
{
    if (trtDll.isLoaded())
        trtDll.unload();
}

bool TKQGoJudgeLib::do_DllJudge(const qint32* board, qint32 size, qint32* result)
{
    // Sizes stop at 255 because the size is passed as one byte, and each coordinate plus one must
    // fit in a byte too.
    if (!board || !result || size < 1 || size > 255 || !trtDll.isLoaded())
        return false;
    const auto newEvent = reinterpret_cast<NewEventFn>(trtDll.resolve("NewEvent"));
    const auto setMove = reinterpret_cast<SetMoveFn>(trtDll.resolve("SetMove"));
    const auto calcTerritory = reinterpret_cast<CalcTerritoryFn>(trtDll.resolve("CalcTerritory"));
    if (!newEvent || !setMove || !calcTerritory)
        return false;
    first_DllJudge = false; // the engine needs no set-up of its own beyond its first use

    const qint32 n = size * size;
    newEvent(static_cast<unsigned char>(size));
    std::vector<DllStonePos> moves(static_cast<size_t>(n), DllStonePos{0, 0});
    qint32 counter = 0;
    for (qint32 a = 0; a < size; ++a)
        for (qint32 b = 0; b < size; ++b) {
            const qint32 v = board[a + size * b];
            if (v != 0) {
                // For a = 3 and b = 15 the low byte is 4 and the high byte 16, so pos is 4 + 16 *
                // 256 = 4100.
                const quint16 pos = quint16((a + 1) & 0xFF) | quint16(((b + 1) & 0xFF) << 8);
                setMove(qint32(pos), v, &counter, moves.data(), n - 1);
            }
        }
    std::vector<qint32> territory(static_cast<size_t>(n), 0);
    calcTerritory(territory.data(), n - 1);
    for (qint32 k = 0; k < n; ++k) {
        const qint32 v = territory[static_cast<size_t>(k)];
        // Engine code 2 becomes -1 and 3 becomes 0; other values pass unchanged.
        result[k] = v == 3 ? 0 : (v == 2 ? -1 : v);
    }
    return true;
}
