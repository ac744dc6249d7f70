#pragma once
// Binding of the territory engine, the library "GoStar5M.so" in the program folder.
// It is loaded once at start-up and kept until teardown; the three entry points
// "NewEvent", "SetMove" and "CalcTerritory" are looked up by name at each estimate.

#include <QLibrary>
#include <QString>

// One stone as the engine receives it in its move array.
struct DllStonePos
{
    quint8 low;  // row + 1
    quint8 high; // column + 1
};

// The start-up message for a program file that is there but cannot be read: its path
// and what to do.
QString KQDamagedFileText(const QString& path);

class TKQGoJudgeLib
{
public:
    static constexpr const char* LIBRARY_FILE = "GoStar5M.so";

    QLibrary trtDll;            // the engine library
    bool first_DllJudge = true; // true until the engine has been initialised

    TKQGoJudgeLib() = default;
    ~TKQGoJudgeLib();
    TKQGoJudgeLib(const TKQGoJudgeLib&) = delete;
    TKQGoJudgeLib& operator=(const TKQGoJudgeLib&) = delete;

    // Loads the engine from folder (with trailing separator). On failure the message is
    // the full path followed directly by "Not Found!", or by KQDamagedFileText's words
    // when the file is there but does not load.
    bool load(const QString& folder, QString* error = nullptr);
    // Releases the library when loaded.
    void unload();
    bool isLoaded() const { return trtDll.isLoaded(); }

    // Territory estimate of a position: board holds size * size values by index
    // x * size + y (1 black stone, 2 white stone, 0 empty); result gets per point a
    // positive value for black, negative for white, 0 for neither. On any failure
    // result keeps what it held and false is returned.
    bool do_DllJudge(const qint32* board, qint32 size, qint32* result);
};
