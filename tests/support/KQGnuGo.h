// GNU Go as an outside reader of the records the program writes (tests only; never
// linked): it loads a record over GTP and answers commands about the position.
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

// The GNU Go program, or empty when it is not installed.
inline QString kqGnuGoProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("gnugo"), {"/usr/games", "/usr/bin"});
}

// GNU Go's answers (without their "=") to the GTP commands, one per line of commands,
// with the record at sgfPath loaded to its end; empty when it did not run.
inline QStringList kqGnuGoAnswers(const QString& sgfPath, const QByteArray& commands)
{
    QProcess p;
    p.start(kqGnuGoProgram(), {"--mode", "gtp", "--infile", sgfPath});
    if (!p.waitForStarted())
        return {};
    p.write(commands + "quit\n");
    if (!p.waitForFinished(20000))
        return {};
    QStringList answers;
    for (const QString& a : QString::fromLatin1(p.readAllStandardOutput()).split(QStringLiteral("\n\n")))
        answers << a.trimmed().mid(1).trimmed();
    return answers;
}
