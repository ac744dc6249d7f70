// The links reach the main window through hosts of their own: no link header includes the
// main window's header, and only the links still handed the whole window name it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

QString sourceText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The files of src/shell/links whose names end in one of the suffixes.
QStringList linkFiles(const QStringList& suffixes)
{
    QDir dir(QStringLiteral(KQ_SOURCE_DIR "/src/shell/links"));
    QStringList names;
    for (const QString& s : suffixes)
        names += dir.entryList({QLatin1Char('*') + s}, QDir::Files, QDir::Name);
    return names;
}

} // namespace

TEST(LinksWindow, NoLinkHeaderIncludesTheMainWindow)
{
    const QStringList headers = linkFiles({QStringLiteral(".h")});
    ASSERT_FALSE(headers.isEmpty());
    const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"shell/window/CKQZRMForm\.h")"),
                                     QRegularExpression::MultilineOption);
    for (const QString& h : headers)
        EXPECT_FALSE(include.match(sourceText(QStringLiteral(KQ_SOURCE_DIR "/src/shell/links/") + h)).hasMatch())
            << h.toStdString();
}

TEST(LinksWindow, NoLinkNamesTheMainWindow)
{
    const QStringList files = linkFiles({QStringLiteral(".h"), QStringLiteral(".cpp")});
    ASSERT_FALSE(files.isEmpty());
    const QRegularExpression window(QStringLiteral(R"(\bTZRMForm\b|"shell/window/CKQZRMForm\.h")"));
    QStringList naming;
    for (const QString& f : files)
        if (window.match(sourceText(QStringLiteral(KQ_SOURCE_DIR "/src/shell/links/") + f)).hasMatch())
            naming += f;
    EXPECT_TRUE(naming.isEmpty()) << naming.join(QLatin1Char(' ')).toStdString();
}
