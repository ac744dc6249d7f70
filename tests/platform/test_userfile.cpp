// Files the user saves are written beside their target and put in its place only whole:
// a new file, one replaced, and the failures (no folder, a folder in the file's place),
// after which the target is as it was and nothing is left beside it.
#include "platform/CKQUserFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

struct Case
{
    const char* what;
    // Prepares the folder and gives the target's path in it.
    std::function<QString(const QDir&)> target;
    bool written;
    QByteArray after; // the target's contents afterwards
};

} // namespace

TEST(UserFile, WrittenWholeOrNotAtAll)
{
    const Case cases[] = {
        {"a new file", [](const QDir& d) { return d.filePath("new.icf"); }, true, "new"},
        {"an old file replaced",
         [](const QDir& d) {
             QFile f(d.filePath("old.icf"));
             f.open(QIODevice::WriteOnly);
             f.write("the old record, longer than the new one");
             return f.fileName();
         },
         true, "new"},
        {"a folder that is not there", [](const QDir& d) { return d.filePath("none/rec.icf"); }, false, "<none>"},
        {"a folder in the file's place",
         [](const QDir& d) {
             d.mkdir("taken.icf");
             QFile f(d.filePath("taken.icf/inside"));
             f.open(QIODevice::WriteOnly);
             return d.filePath("taken.icf");
         },
         false, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString path = c.target(dir);
        const QStringList before = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QString error;
        EXPECT_EQ(KQWriteUserFile(path, "new", &error), c.written);
        EXPECT_EQ(error.isEmpty(), c.written) << error.toStdString();
        if (!c.written) {
            EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
        }
        EXPECT_EQ(contents(path), c.after);
        // Nothing beside it: the new file took the target's name, or went.
        QStringList now = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QStringList expected = before;
        if (c.written && !expected.contains(QFileInfo(path).fileName()))
            expected << QFileInfo(path).fileName();
        expected.sort();
        now.sort();
        EXPECT_EQ(now, expected);
        if (c.written) {
            EXPECT_EQ(QFile(path).permissions() & (QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
        }
    }
}
