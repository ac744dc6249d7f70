/*
 * Stateless rules for the broadcast rooms: each function works out its answer from its arguments
 * alone, so calls may come in any order.
 */
#include "roomkit/broadcast/CKQBocRules.h"

namespace KQBocRules {

CommentatorCtrls commentatorCtrls(int mode)
{
    CommentatorCtrls c;
    // None, Over and SelfBrowse match neither branch, so every control keeps its false default.
    if (mode == KQBocMode::Live || mode == KQBocMode::Replay) {
        c.back = c.forward = c.study = c.liveStudy = true;
    } else if (mode == KQBocMode::Study) {
        c.back = c.studyTools = c.markBox = c.liveStudy = c.noteEditable = true;
    }
    return c;
}

bool publishes(int mode)
{
    return mode != KQBocMode::None;
}

QString commentatorLine(const QString& caption, const QString& nick, const QString& level)
{
    QString line = caption + QStringLiteral(" :  ") + nick;
    // Trimmed only for the test: a level of spaces adds no brackets, while " 3" keeps its space.
    if (!level.trimmed().isEmpty())
        line += QStringLiteral(" ( ") + level + QStringLiteral(" )");
    return line;
}

std::optional<QChar> markLetter(const QString& text)
{
    // QString::at needs a valid index, so empty text must leave first.
    if (text.isEmpty())
        return std::nullopt;
    return text.at(0);
}

LiveRoute liveRoute(bool commentatorOpen, bool audienceOpen)
{
    if (commentatorOpen)
        return LiveRoute::Commentator;
    return audienceOpen ? LiveRoute::Audience : LiveRoute::Drop;
}

int audienceEntryMode(int mode, bool repeatsCommentator)
{
    // Only 16 changes, to 14; a replay (15) passes through even without the right.
    if (!repeatsCommentator && mode == KQBocMode::Study)
        return KQBocMode::Live;
    return mode;
}

AudienceCtrls audienceCtrls(int mode)
{
    AudienceCtrls c;
    if (mode == KQBocMode::None)
        return c;
    c.follow = c.liveStudy = true;
    c.nav = mode == KQBocMode::SelfBrowse;
    return c;
}

BetCtrls betCtrls(int status, bool selfCanBet)
{
    BetCtrls c;
    // Any status but 1, even an unlisted one, shows panel and info.
    if (status == 1)
        return c;
    c.panel = c.info = true;
    c.toBet = status == 2 && selfCanBet;
    return c;
}

QString moveText(const QPoint& src, const QPoint& dst, int code)
{
    // (4,6) to (4,4) gives "4644", and code 5 makes it "4644=5".
    QString t = QStringLiteral("%1%2%3%4").arg(src.x()).arg(src.y()).arg(dst.x()).arg(dst.y());
    if (code > 0)
        t += QLatin1Char('=') + QString::number(code);
    return t;
}

} // namespace KQBocRules
