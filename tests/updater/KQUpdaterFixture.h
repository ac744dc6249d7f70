// What the updater's tests share: a program folder of their own, a release key pair,
// signed files and a start-up pack holding the two ini texts.
#pragma once

#include "updater/CKQReleaseSignature.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kqtest {

struct TKeys
{
    QByteArray privatePem, publicKey;
};

inline const TKeys& releaseKeys()
{
    static const TKeys keys = [] {
        TKeys k;
        TKQReleaseSignature::generateKeyPair(&k.privatePem, &k.publicKey);
        return k;
    }();
    return keys;
}

inline QByteArray signedBytes(const QByteArray& content)
{
    return TKQReleaseSignature::sign(content, releaseKeys().privatePem);
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds a pack file holding raw-data items id -> bytes with Qt's resource compiler.
inline bool makePack(const QString& packPath, const QList<QPair<int, QByteArray>>& items)
{
    QTemporaryDir work;
    QString qrc = QStringLiteral("<RCC><qresource prefix=\"/\">\n");
    for (const auto& [id, bytes] : items) {
        const QString file = work.filePath(QStringLiteral("item%1").arg(id));
        if (!writeFile(file, bytes))
            return false;
        qrc += QStringLiteral("<file alias=\"rcdata/%1\">%2</file>\n").arg(id).arg(file);
    }
    qrc += QStringLiteral("</qresource></RCC>\n");
    const QString qrcPath = work.filePath(QStringLiteral("pack.qrc"));
    if (!writeFile(qrcPath, qrc.toUtf8()))
        return false;
    return QProcess::execute(QStringLiteral(KQ_RCC),
                             {QStringLiteral("-binary"), qrcPath, QStringLiteral("-o"), packPath}) == 0;
}

} // namespace kqtest
