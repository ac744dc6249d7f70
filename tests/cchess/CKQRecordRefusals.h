#pragma once
// The records of both chess games refuse what is no record of their game, and say why:
// a table of texts and files with the reason the user is to read, and a record of the
// longest game that is read. Rec is the record class; Game the facts of its game (type,
// the root's type code, the other game's code and a step line).
#include "core/CKQChessXmlRecord.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kqrefusal {

// The record text of a game: the root with its type code, then the step lines.
inline QString record_Text(const char* type, const QString& steps)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r<qipu type=\"%1\">\r<gmname>1</gmname>\r"
                          "<steplist>\r%2</steplist>\r</qipu>")
        .arg(QLatin1String(type), steps);
}

inline const QString kStep = QStringLiteral("  <step  prev=\"01\"  next=\"02\" />\r");

struct TextCase
{
    const char* name;
    QString text;
    QString reason; // the whole reason, or (ending with "…") how it begins
};

inline void expect_Reason(const QString& got, const QString& want, const char* name)
{
    if (want.endsWith(QChar(0x2026)))
        EXPECT_TRUE(got.startsWith(want.chopped(1))) << name << ": " << got.toStdString();
    else
        EXPECT_EQ(got.toStdString(), want.toStdString()) << name;
}

inline QList<TextCase> text_Cases(const char* type, const char* otherType)
{
    const QString good = record_Text(type, kStep.repeated(3));
    const QString notReadable = QStringLiteral("The record is not readable: \u2026");
    const QString tooLong = QStringLiteral("The record holds more than 12700 moves; no game is that long.");
    QString deep = QStringLiteral("<qipu type=\"%1\">").arg(QLatin1String(type));
    deep +=
        QStringLiteral("<a>").repeated(200000) + QStringLiteral("</a>").repeated(200000) + QStringLiteral("</qipu>");
    return {
        {"CutInHalf", good.left(good.size() / 2), notReadable},
        {"NestedEntities",
         QStringLiteral("<!DOCTYPE qipu [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;\">]>"
                        "<qipu type=\"%1\"><gmname>&c;</gmname></qipu>")
             .arg(QLatin1String(type)),
         QStringLiteral("The record is not readable: document type declarations are not accepted")},
        {"ExternalEntity",
         QStringLiteral("<!DOCTYPE qipu [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><qipu type=\"%1\">"
                        "<gmname>&x;</gmname></qipu>")
             .arg(QLatin1String(type)),
         QStringLiteral("The record is not readable: document type declarations are not accepted")},
        {"NestedElements", deep, QStringLiteral("The record is not readable: the document nests too deeply")},
        {"BadStepPoint", record_Text(type, QStringLiteral("<step prev=\"9x\" next=\"02\" />")),
         QStringLiteral("The record holds a value that is neither a board point nor a number: prev=\"9x\"")},
        {"BadStepTarget", record_Text(type, kStep + QStringLiteral("<step prev=\"01\" next=\"123\" />")),
         QStringLiteral("The record holds a value that is neither a board point nor a number: next=\"123\"")},
        {"BadPieceColour",
         QStringLiteral("<qipu type=\"%1\"><addst><sstn cdnt=\"00\" color=\"red\" type=\"1\"/></addst></qipu>")
             .arg(QLatin1String(type)),
         QStringLiteral("The record holds a value that is neither a board point nor a number: color=\"red\"")},
        {"LongValueCut", record_Text(type, QStringLiteral("<step prev=\"%1\" />").arg(QString(200, u'z'))),
         QStringLiteral("The record holds a value that is neither a board point nor a number: prev=\"") +
             QString(19, u'z') + QChar(0x2026) + QLatin1Char('"')},
        {"Pgn", QStringLiteral("[Event \"?\"]\n[White \"a\"]\n[Black \"b\"]\n\n1. e4 e5 2. Nf3 *\n"), notReadable},
        {"OtherGame", record_Text(otherType, kStep), QStringLiteral("The record is one of another game.")},
        {"OneMoveTooMany", record_Text(type, kStep.repeated(TKQChessXmlRecord::kMaxRecordPlies + 1)), tooLong},
        // A good record's step line a million times: refused before the DOM holds them.
        {"MillionMoves", record_Text(type, kStep.repeated(1000000)), tooLong},
    };
}

// Every text of the table is refused with its reason, and a record read before stays.
template <class Rec>
void expect_TextsRefused(const char* type, const char* otherType)
{
    for (const TextCase& c : text_Cases(type, otherType)) {
        Rec qp;
        ASSERT_EQ(qp.loadFromString(record_Text(type, kStep)), Rec::LOAD_OK);
        EXPECT_NE(qp.loadFromString(c.text), Rec::LOAD_OK) << c.name;
        expect_Reason(qp.QP_Error, c.reason, c.name);
        EXPECT_EQ(qp.stone_id.size(), 1) << c.name << ": the record read before stays";
        // The next good text clears the reason.
        ASSERT_EQ(qp.loadFromString(record_Text(type, kStep.repeated(2))), Rec::LOAD_OK);
        EXPECT_TRUE(qp.QP_Error.isEmpty()) << c.name;
    }
}

// The longest game's record is read whole.
template <class Rec>
void expect_LongestGameRead(const char* type)
{
    Rec qp;
    ASSERT_EQ(qp.loadFromString(record_Text(type, kStep.repeated(TKQChessXmlRecord::kMaxRecordPlies))), Rec::LOAD_OK)
        << qp.QP_Error.toStdString();
    EXPECT_EQ(qp.stone_id.size(), TKQChessXmlRecord::kMaxRecordPlies);
}

// Files: missing, too short, too large (refused before it is read), not text, cut.
template <class Rec>
void expect_FilesRefused(const char* type)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&](const char* name, const QByteArray& bytes) {
        const QString fn = dir.filePath(QLatin1String(name));
        QFile f(fn);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return fn;
    };
    const QByteArray good = record_Text(type, kStep).toUtf8();
    // A file just over the limit, made of a good record and blanks inside its note.
    QByteArray big = good;
    big.insert(big.indexOf("</gmname>"), QByteArray(TKQChessXmlRecord::kMaxRecordFileBytes - good.size() + 1, ' '));
    const struct
    {
        const char* name;
        QString file;
        QString reason;
    } cases[] = {
        {"Missing", dir.filePath(QStringLiteral("none.ccf")), QStringLiteral("Cannot read \u2026")},
        {"TooShort", write("short.ccf", "<qipu/>"), QStringLiteral("The record is too short.")},
        {"TooLarge", write("big.ccf", big),
         QStringLiteral("The file is larger than 16 MiB; no game record is that large.")},
        {"NotText", write("bin.ccf", QByteArray("\xEF\xBB\xBF<qipu>\xC3\x28\xFF</qipu>")),
         QStringLiteral("The record is not a text in a known encoding.")},
        {"CutInHalf", write("half.ccf", good.left(good.size() / 2)),
         QStringLiteral("The record is not readable: \u2026")},
    };
    for (const auto& c : cases) {
        Rec qp;
        EXPECT_NE(qp.loadFromFile(c.file), Rec::LOAD_OK) << c.name;
        expect_Reason(qp.QP_Error, c.reason, c.name);
    }
    // The largest file read is one of the limit.
    big.remove(big.indexOf("</gmname>") - 1, 1);
    Rec qp;
    EXPECT_EQ(qp.loadFromFile(write("limit.ccf", big)), Rec::LOAD_OK) << qp.QP_Error.toStdString();
}

} // namespace kqrefusal
