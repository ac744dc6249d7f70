#pragma once
// The program folder as the updater sees it: the local version of each listed file,
// which files are needed, and the checked writing of a downloaded file.
#include "updater/CKQReleaseSignature.h"

#include <QByteArray>
#include <QString>
#include <optional>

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
        BadSignature, // no valid release signature
        WriteFailed,  // the file could not be written; the old one is unchanged
    };

    // programDir: the program folder; updaterFile: the running updater's own file.
    TKQUpdaterFiles(const QString& programDir, const QString& updaterFile, TKQReleaseSignature verifier);

    QString programDir() const { return m_dir; }
    QString pathOf(const QString& name) const;

    // Version text of the local file that a listed name stands for.
    QString localVersion(const QString& listedName) const;
    // A listed file is needed when its local file is missing or its version text differs.
    bool isNeeded(const QString& listedName, const QString& listedVersion) const;

    // Checks, inflates, verifies and writes one received file. requested tells whether
    // the updater asked for that name.
    TWriteResult set_ReplaceFile(const QString& name, const QByteArray& compressed, bool requested) const;

    // Version of a data file: its first 4 bytes as "a.b.c.d" when it has at least 100
    // bytes; empty otherwise or when it cannot be read.
    static QString get_FileVsn_GrpData(const QString& path);
    static QString get_FileVsn_DllDtPk(const QString& path) { return get_FileVsn_GrpData(path); }
    // The inflated bytes of a complete zlib stream; nothing for a damaged or truncated
    // stream, or one that would inflate beyond maxSize bytes.
    static std::optional<QByteArray> get_DCompBytes(const QByteArray& compressed, qsizetype maxSize = qsizetype(1)
                                                                                                      << 30);
    // True for a plain relative name inside the folder: not empty, no drive, not
    // absolute, no "." or ".." part.
    static bool isSafeName(const QString& name);

private:
    // Writes content to path through a temporary file beside it, renamed into place.
    bool writeAtomically(const QString& path, const QByteArray& content) const;
    bool Save_DllPkFile(const QByteArray& bytes, const QString& wholePath, const QString& strippedPath) const;

    QString m_dir;
    QString m_updaterFile;
    TKQReleaseSignature m_verifier;
};
