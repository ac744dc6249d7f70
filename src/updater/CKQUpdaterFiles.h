#pragma once
// The program folder as the updater sees it: the local version of each listed file,
// which files are needed, and the checked writing of a downloaded file.
#include "updater/CKQReleaseSignature.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

class QTemporaryFile;

// Names of the files the updater treats apart.
namespace KQUpdNames {
inline const QString GroupData = QStringLiteral("ZRUsGrp.dat");    // version in its first 4 bytes
inline const QString CodecPackage = QStringLiteral("KQGONBM.dat"); // version, then the codec library
inline const QString CodecLibrary = QStringLiteral("KQGOSR.dat");  // the codec library the client loads
inline const QString NewUpdater = QStringLiteral("KQGoUpGrade.bak");
inline const QString Updater = QStringLiteral("KQGoUpGrade");
inline const QString UpdaterExe = QStringLiteral("KQGoUpGrade.exe"); // the name older servers list
inline const QString Client = QStringLiteral("KQGo");
} // namespace KQUpdNames

class TKQUpdaterFiles
{
public:
    enum class TWriteResult {
        Written,      // written (or, for a codec package of 4 bytes or less, nothing to write)
        BadName,      // not a plain relative name inside the program folder
        NotRequested, // a name the updater did not ask for
        NotInflated,  // the content is no complete zlib stream
        TooLarge,     // the content inflates beyond the largest program file
        BadSignature, // no valid release signature
        WriteFailed,  // the file could not be written; the old one is unchanged
    };

    // Bound on an inflated file, well above the largest program file.
    static constexpr qint64 kMaxFileSize = qint64(256) << 20;

    // programDir: the program folder; updaterFile: the running updater's own file.
    TKQUpdaterFiles(const QString& programDir, const QString& updaterFile, TKQReleaseSignature verifier,
                    qint64 maxFileSize = kMaxFileSize);

    QString programDir() const { return m_dir; }
    QString pathOf(const QString& name) const;

    // Version text of the local file that a listed name stands for.
    QString localVersion(const QString& listedName) const;
    // A listed file is needed when its local file is missing or its version text differs.
    bool isNeeded(const QString& listedName, const QString& listedVersion) const;

    // Checks, inflates, verifies and writes one received file. requested tells whether
    // the updater asked for that name. The content is inflated piece by piece into a
    // temporary file beside the target, refused as soon as it grows beyond the bound,
    // verified there and only then renamed into place.
    TWriteResult set_ReplaceFile(const QString& name, const QByteArray& compressed, bool requested) const;

    // Version of a data file: its first 4 bytes as "a.b.c.d" when it has at least 100
    // bytes; empty otherwise or when it cannot be read.
    static QString get_FileVsn_GrpData(const QString& path);
    static QString get_FileVsn_DllDtPk(const QString& path) { return get_FileVsn_GrpData(path); }
    // Name of the file a listed or received name is written to (the updater's names
    // all go to the new updater's file).
    static QString targetName(const QString& name);
    // Inflates a complete zlib stream into out, at most maxSize bytes. Written, or
    // NotInflated for a damaged or truncated stream, TooLarge beyond maxSize, or
    // WriteFailed when out cannot take the bytes.
    static TWriteResult get_DCompBytes(const QByteArray& compressed, QIODevice& out, qint64 maxSize);
    // True for a plain relative name inside the folder: not empty, no drive, not
    // absolute, no "." or ".." part.
    static bool isSafeName(const QString& name);

private:
    // Writes content to path through a temporary file beside it, renamed into place.
    bool writeAtomically(const QString& path, const QByteArray& content) const;
    // Puts the verified temporary file (its first size bytes) in place of path.
    bool moveIntoPlace(QTemporaryFile& tmp, qint64 size, const QString& path) const;
    // Writes the codec library (the verified package without its first 4 bytes) and puts
    // the package in place; mapped holds the package's size bytes.
    bool Save_DllPkFile(QTemporaryFile& tmp, uchar* mapped, qint64 size, const QString& wholePath,
                        const QString& strippedPath) const;

    QString m_dir;
    QString m_updaterFile;
    TKQReleaseSignature m_verifier;
    qint64 m_maxFileSize;
};
