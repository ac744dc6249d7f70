#pragma once
// A temporary program folder holding the packs of the build (and the territory engine),
// with helpers to replace a pack by a damaged copy made with Qt's rcc.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TKQPackTestFolder
{
public:
    // Items of a pack by resource name ("rcdata/500", "string/100", "version").
    using Items = QMap<QString, QByteArray>;

    TKQPackTestFolder()
    {
        const QDir bin(QStringLiteral(KQ_BIN_DIR));
        QStringList files = bin.entryList({QStringLiteral("*.rcc")}, QDir::Files);
        files << QStringLiteral("ZRUsGrp.dat") << QStringLiteral("GoStar5M.so");
        for (const QString& f : files)
            QFile::copy(bin.filePath(f), file(f));
        // The ini texts come from the dictionaries' sources; one not written yet is
        // stood in for, so that the holder's own work is what these tests see.
        Items texts = items(QStringLiteral("KQGOL.rcc"));
        bool changed = false;
        for (const char* id : {"rcdata/100", "rcdata/200", "rcdata/300", "rcdata/800", "rcdata/500", "rcdata/910"})
            if (!texts.contains(QLatin1String(id))) {
                texts.insert(QLatin1String(id), QByteArray("[STANDIN]\nkey=1\n"));
                changed = true;
            }
        if (changed)
            writePack(QStringLiteral("KQGOL.rcc"), texts);
    }

    // The folder as the holder gets it: with a trailing separator.
    QString folder() const { return m_dir.path() + u'/'; }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    bool exists(const QString& name) const { return QFile::exists(file(name)); }
    void remove(const QString& name) const { QFile::remove(file(name)); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray read(const QString& name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Every item of a pack in this folder.
    Items items(const QString& pack) const
    {
        Items out;
        const QString root = QStringLiteral("/kqtestpack");
        if (!QResource::registerResource(file(pack), root))
            return out;
        QDirIterator it(QLatin1Char(':') + root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                out.insert(path.mid(root.size() + 2), f.readAll());
        }
        QResource::unregisterResource(file(pack), root);
        return out;
    }

    // Replaces a pack in this folder by one holding exactly these items.
    void writePack(const QString& pack, const Items& content) const
    {
        QTemporaryDir work;
        QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"/\">\n";
        int n = 0;
        for (auto it = content.begin(); it != content.end(); ++it) {
            const QString path = work.filePath(QString::number(n++));
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(it.value());
            f.close();
            qrc += "<file alias=\"" + it.key().toUtf8() + "\">" + path.toUtf8() + "</file>\n";
        }
        qrc += "</qresource></RCC>\n";
        QFile q(work.filePath(QStringLiteral("pack.qrc")));
        ASSERT_TRUE(q.open(QIODevice::WriteOnly));
        q.write(qrc);
        q.close();
        QProcess rcc;
        rcc.start(QStringLiteral(KQ_RCC), {QStringLiteral("--binary"), q.fileName(), QStringLiteral("-o"), file(pack)});
        ASSERT_TRUE(rcc.waitForFinished(30000));
        ASSERT_EQ(rcc.exitCode(), 0) << rcc.readAllStandardError().toStdString();
    }

    // Rewrites a pack with some items removed and others replaced or added.
    void changePack(const QString& pack, const QStringList& removed, const Items& changed = {}) const
    {
        Items content = items(pack);
        for (const QString& r : removed)
            content.remove(r);
        for (auto it = changed.begin(); it != changed.end(); ++it)
            content.insert(it.key(), it.value());
        writePack(pack, content);
    }

private:
    QTemporaryDir m_dir;
};
