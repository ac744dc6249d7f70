#pragma once
// One resource pack: a Qt binary resource file (.rcc) in the program folder that
// holds numbered items of a few kinds, as the packs of the client keep them.
//
// Inside a pack every item is a resource file named "<kind>/<id>":
//   string/<id>   a UTF-8 text (item counts, names, ids)
//   rcdata/<id>   raw data (PNG, JPEG, GIF, ini and HTML texts, any bytes)
//   bitmap/<id>   a picture read as a bitmap (any format QImage decodes)
//   wave/<id>     a complete WAVE file
//   cursor/<id>   a PNG cursor picture; its "HotSpot" text is "x,y"
// and "version" holds the build's version mark "KQVERSION=<version>".
// The pack is read into memory and its whole structure checked (every offset and
// size inside the file, names, no shared or looping nodes, bounded depth, bounded
// stated sizes of compressed items); only then is it registered with Qt's resource
// system, and every compressed item must inflate to its stated size. It stays registered
// under a root of its own for as long as the object is open; nothing of it
// is visible to other packs. A damaged pack does not open.
#include <QByteArray>
#include <QString>
#include <optional>

class TKQResPack
{
public:
    enum class Kind { String, RawData, Bitmap, Wave, Cursor };

    TKQResPack() = default;
    ~TKQResPack();
    TKQResPack(const TKQResPack&) = delete;
    TKQResPack& operator=(const TKQResPack&) = delete;

    // Opens the pack file; false when it is missing, not a resource file or damaged.
    bool Open(const QString& fileName);
    // Releases the pack (also done by the destructor).
    void Close();
    bool IsOpen() const { return !m_root.isEmpty(); }
    QString FileName() const { return m_fileName; }

    // String item id cut to at most maxLen characters; nothing when it is missing.
    std::optional<QString> LoadString(int id, int maxLen) const;
    // Bytes of an item; nothing when it is missing.
    std::optional<QByteArray> Item(Kind kind, int id) const;
    bool HasItem(Kind kind, int id) const;
    // Number of items of a kind in the pack.
    int Count(Kind kind) const;
    // Version the build wrote into the pack ("1.0.0.0"); empty when it has none.
    QString Version() const;

    // Version of a pack file; empty when the file is no pack or has no version.
    static QString FileVersion(const QString& fileName);
    // Folder name of a kind inside a pack ("string", "rcdata", ...).
    static QString KindName(Kind kind);

private:
    QString itemPath(Kind kind, int id) const;

    QString m_fileName;
    QString m_root;     // ":/kqpack<n>" while open
    QByteArray m_bytes; // the registered pack
};
