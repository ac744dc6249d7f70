#pragma once
// The rules of the upload form, apart from its window: which files may go, the content
// code and type text, the level and type lists, the description that travels with the
// file, and the progress and outcome texts.
#include <QByteArray>
#include <QString>
#include <QStringList>

class TKQGOLangDic;

namespace KQUpload {
// Games: 1 Go, 2 Chinese chess, 3 international chess. Kinds: 0 recorded lesson, 1 record
// collection (Go only).
constexpr int Go = 1, CChess = 2, IChess = 3;
constexpr int Lesson = 0, Collection = 1;
constexpr qint64 kMaxLessonBytes = 0x500000;
constexpr qint64 kMaxCollectionBytes = 0x100000;

// Whether a file of that size may be chosen (empty files are not).
bool sizeAllowed(int kind, qint64 size);
// The open-file dialog's filter ("caption(*.ext)|*.ext").
QString fileFilter(const TKQGOLangDic& lang, int game, int kind);
// The level list of a game, and the type list of one of its levels.
QStringList levels(const TKQGOLangDic& lang, int game);
QStringList types(const TKQGOLangDic& lang, int game, int level);
// base (10000 Go, 20000 Chinese chess, 30000 international chess) + 100 level + type + 1.
qint32 contentCode(int game, int level, int type);
QString contentType(const TKQGOLangDic& lang, int game, int kind, qint32 code);
// The text of the first missing input (title, speaker, file), or empty.
QString inputError(const TKQGOLangDic& lang, const QString& title, const QString& speaker, const QString& file);
// The length in seconds of a recorded lesson of that game (its file's bytes), or -1
// when it is no valid recording of the game; throws when the bytes cannot be inflated.
qint32 lessonSeconds(const QByteArray& fileBytes, int game);

struct TDescription
{
    QString key; // the upload service's access text
    int kind = Lesson;
    QString title, speaker, contentType;
    int game = Go;
    int access = 1; // access class index + 1
    QString usid;
    qint32 seconds = 0;
};
// A value as it stands in a description line: "%", "=", CR and LF become "%25",
// "%3D", "%0D", "%0A", so that a value never starts a line or a field of its own.
QString escapeValue(const QString& value);
// The description: UTF-8 lines name=value, each ended by LF, in the service's order.
QByteArray descriptionFile(const TDescription& d);
// The progress text for sent of total bytes.
QString progressText(const TKQGOLangDic& lang, qint64 sent, qint64 total);

struct TOutcome
{
    QString rest; // failure or success text; empty for an empty answer
    QString num;  // the answer itself on success
};
TOutcome outcome(const TKQGOLangDic& lang, const QString& answer);
} // namespace KQUpload
