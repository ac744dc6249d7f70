// The resource holder of board and room tests over the packs of the build.
#pragma once

#include "resources/CKQGoResourceMIX.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

// Links the packs, data files and libraries of the built program folder into dir: not the
// files the client keeps there for its user (the accounts it remembers, the machine's user
// marks), which a run of the client from the build leaves, and which would change what
// the client shows at its start.
inline void kqLinkBuildPacks(const QDir& dir)
{
    static const QStringList users = {QStringLiteral("VAVa.dat"), QStringLiteral("atuswd.dat"),
                                      QStringLiteral("zerinusrs.dat")};
    const QDir bin(QStringLiteral(KQ_BIN_DIR));
    for (const QString& f :
         bin.entryList({QStringLiteral("*.rcc"), QStringLiteral("*.so"), QStringLiteral("*.dat")}, QDir::Files))
        if (!users.contains(f, Qt::CaseInsensitive))
            QFile::link(bin.filePath(f), dir.filePath(f));
}

// One holder a test program, made at the first call over a private folder of linked packs;
// report hears that first load's troubles.
inline TKQGoResourceMIX* kqBuildResources(const TKQGoResourceMIX::Reporter& report = {})
{
    static QTemporaryDir dir;
    static std::unique_ptr<TKQGoResourceMIX> res;
    if (!res) {
        kqLinkBuildPacks(QDir(dir.path()));
        res = std::make_unique<TKQGoResourceMIX>(dir.path() + QLatin1Char('/'), report);
    }
    return res.get();
}
