// Files the user saves are written beside their target and put in its place only whole:
// a new file, one replaced, and the failures (no folder, a folder in the file's place),
// after which the target is as it was and nothing is left beside it; and the files put
// again at every start, left alone where they already hold what would be written.
#include "platform/CKQUserFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

namespace {

ino_t inode(const QString& path)
{
    struct stat st
    {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

struct PutCase
{
    const char* what;
    QByteArray before;
    QFile::Permissions permissions; // of the file there before
    bool link;                      // the name is a link to that file
    bool leftAlone;                 // the file there before is still the file
};

} // namespace

// A file put at every start is left alone only where it is already what would be written:
// the same bytes, a plain file, the user's only. Otherwise it is written as a new file.
TEST(UserFile, PutOnlyWhereItDiffers)
{
    const QFile::Permissions mine = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    const PutCase cases[] = {
        {"the same bytes", "face", mine, false, true},
        {"other bytes of the same length", "fake", mine, false, false},
        {"a longer file", "faces", mine, false, false},
        {"an empty file", "", mine, false, false},
        {"the same bytes, readable by others", "face", mine | QFile::ReadOther | QFile::ReadGroup, false, false},
        {"a link to the same bytes", "face", mine, true, false},
    };
    for (const PutCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString target = dir.filePath("smile.gif");
        const QString real = c.link ? dir.filePath("elsewhere.gif") : target;
        {
            QFile f(real);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.before);
            f.close();
            ASSERT_TRUE(f.setPermissions(c.permissions));
        }
        if (c.link) {
            ASSERT_TRUE(QFile::link(real, target));
        }
        const ino_t was = inode(target);
        QString error;
        EXPECT_TRUE(KQPutUserFile(target, "face", &error)) << error.toStdString();
        EXPECT_EQ(contents(target), "face");
        EXPECT_EQ(inode(target) == was, c.leftAlone);
        EXPECT_FALSE(QFileInfo(target).isSymLink());
        EXPECT_EQ(QFile(target).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
                  QFile::Permissions());
        if (c.link) {
            EXPECT_EQ(contents(real), "face"); // what the link pointed to is not touched
        }
    }
}
