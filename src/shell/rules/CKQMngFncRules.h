#pragma once
// The checks and texts of the managers' tool window, apart from its window: the system
// notice, forbidding chat and putting a user off the platform, and the server's answers.
#include <QString>
#include <QStringList>

class TKQGOLangDic;

namespace KQMngFnc {
// How long a forbid or put-off answer may take before the window gives its button back.
constexpr int kAnswerTimeoutMs = 30000;
// How long the notice button stays disabled after a notice.
constexpr int kNoticePauseMs = 2000;

// The three duration units (minutes, hours, days), as the unit lists show them.
QStringList unitItems(const TKQGOLangDic& lang);
// The typed duration in seconds for unit 0 minutes, 1 hours, 2 days; 0 when the text is
// no integer.
qint64 durationSeconds(const QString& typed, int unit);

struct TNotice
{
    QString error; // the text to show instead of sending
    bool hallOnly = false;
    bool roomNamed = false;
    qint32 room = 0;
    QString text;
};
// A system notice: with roomNamed the room text must be a decimal integer; the text
// (the memo's lines joined with CR LF) must hold something besides blanks.
TNotice checkNotice(const TKQGOLangDic& lang, bool hallOnly, bool roomNamed, const QString& roomText,
                    const QString& text);

struct TUserOp
{
    QString error; // the text to show instead of sending
    QString usid;
    qint64 seconds = 0;
    bool apply = true;
};
// Forbidding (or putting off, apply true) or allowing again (apply false, always 0 s).
// A duration beyond 32 bits of seconds is refused like an empty one.
TUserOp checkUserOp(const TKQGOLangDic& lang, const QString& typedId, const QString& typedDuration, int unit,
                    bool apply);

struct TAnswer
{
    int page = 0; // 2 forbid chat, 3 put off; 0 for an unknown operation (nothing changes)
    QString text;
};
// The outcome of a server answer (rst 0 success, 1 no such user, other failure) of
// operation 1 forbid, 2 allow, 3 put off, 4 let back.
TAnswer answerText(const TKQGOLangDic& lang, qint32 rst, qint32 op, const QString& usid, const QString& nick,
                   qint32 seconds);
} // namespace KQMngFnc
