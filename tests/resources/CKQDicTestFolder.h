#pragma once
// A temporary program folder into which a test writes the ini text a dictionary reads.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TKQDicTestFolder
{
public:
    // The folder as the dictionaries get it: with a trailing separator.
    QString folder() const { return m_dir.path() + u'/'; }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    bool exists(const QString& name) const { return QFile::exists(file(name)); }
    // The shipped source text of an ini file.
    static QByteArray asset(const QString& name)
    {
        QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/") + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};
