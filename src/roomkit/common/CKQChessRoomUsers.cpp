#include "roomkit/common/CKQChessRoomUsers.h"

#include "core/CKQGoUserInfo.h"

#include <algorithm>

namespace KQChessRoomUsers {

namespace {
bool isLesson(Kind k)
{
    return k == Kind::Pupil || k == Kind::Teacher;
}

// -1 a first, 1 b first, 0 undecided.
int firstOf(bool a, bool b)
{
    return a == b ? 0 : (a ? -1 : 1);
}

qint32 levelNumber(const QString& text, int chesstype)
{
    return chesstype == 2 ? TKQGoUserInfo::getUsIChsLevIntVal(text) : TKQGoUserInfo::getUsCChsLevIntVal(text);
}

int byValue(qint64 a, qint64 b, bool ascending)
{
    if (a == b)
        return 0;
    return (a < b) == ascending ? -1 : 1;
}

int lessonOrder(const RoomState& rm, const Who& a, const Who& b)
{
    if (!a.known || !b.known)
        return 0;
    if (rm.kind == Kind::Pupil && rm.working)
        if (int r = firstOf(a.usid == rm.owner, b.usid == rm.owner))
            return r;
    if (int r = firstOf(a.usid == rm.self, b.usid == rm.self))
        return r;
    const QString& notHolder = rm.kind == Kind::Pupil ? rm.owner : rm.self;
    if (rm.sound && rm.working && !rm.mic.isEmpty() && rm.mic != notHolder)
        if (int r = firstOf(a.usid == rm.mic, b.usid == rm.mic))
            return r;
    if (int r = firstOf(a.hand, b.hand))
        return r;
    switch (rm.column) {
    case 1:
        return byValue(a.score, b.score, rm.ascending);
    case 2:
        return byValue(numberOf(a.wins), numberOf(b.wins), rm.ascending);
    case 3:
        return byValue(numberOf(a.fails), numberOf(b.fails), rm.ascending);
    default:
        return firstOf(a.orgid == rm.ownOrg, b.orgid == rm.ownOrg);
    }
}

int broadcastOrder(const RoomState& rm, const Who& a, const Who& b)
{
    switch (rm.column) {
    case 1:
        return byValue(levelNumber(a.level, rm.chesstype), levelNumber(b.level, rm.chesstype), rm.ascending);
    case 2:
        return byValue(numberOf(a.wins), numberOf(b.wins), rm.ascending);
    case 3:
        return byValue(numberOf(a.fails), numberOf(b.fails), rm.ascending);
    default:
        return 0;
    }
}

void toTop(QList<Who>& rows, const QString& usid)
{
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].usid == usid) {
            rows.move(i, 0);
            return;
        }
}
} // namespace

std::array<int, 4> columnWidths(Kind kind)
{
    if (isLesson(kind))
        return {106, 56, 30, 30};
    return {120, 60, 35, 35};
}

QString countCaption(const QString& head, int rows)
{
    return head + QStringLiteral("(%1)").arg(rows);
}

int stateIcon(const RoomState& rm, const Who& who)
{
    switch (rm.kind) {
    case Kind::Pupil:
        if (who.usid == rm.owner && !rm.owner.isEmpty())
            return IconOwner;
        if (who.usid == rm.mic && !rm.mic.isEmpty())
            return IconMic;
        return who.hand ? IconHand : IconNone;
    case Kind::Teacher:
        if (who.usid == rm.mic && !rm.mic.isEmpty() && rm.mic != rm.self)
            return IconMic;
        return who.hand ? IconHand : IconNone;
    default:
        return IconNone;
    }
}

bool sortsOnClick(Kind kind, int rows, int column)
{
    if (isLesson(kind))
        return rows >= 4 && column >= 0 && column <= 3;
    return rows >= 2 && column >= 1 && column <= 3;
}

bool resortsWith(int rows)
{
    return rows >= 4;
}

void headerClicked(RoomState& rm, int column)
{
    rm.ascending = !rm.ascending;
    rm.column = column;
}

bool goesBefore(const RoomState& rm, const Who& a, const Who& b)
{
    return (isLesson(rm.kind) ? lessonOrder(rm, a, b) : broadcastOrder(rm, a, b)) < 0;
}

QList<Who> sorted(const RoomState& rm, QList<Who> rows)
{
    if (rm.kind == Kind::Commentator) {
        // The own row leaves the list while it is sorted and comes back on top.
        QList<Who> own;
        for (qsizetype i = rows.size() - 1; i >= 0; --i)
            if (rows[i].usid == rm.self)
                own.prepend(rows.takeAt(i));
        std::stable_sort(rows.begin(), rows.end(), [&](const Who& a, const Who& b) { return goesBefore(rm, a, b); });
        return own + rows;
    }
    std::stable_sort(rows.begin(), rows.end(), [&](const Who& a, const Who& b) { return goesBefore(rm, a, b); });
    if (rm.kind == Kind::Audience) {
        toTop(rows, rm.self);
        if (!rm.owner.isEmpty())
            toTop(rows, rm.owner);
    }
    return rows;
}

qint32 numberOf(const QString& text)
{
    bool ok = false;
    const qint32 n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

qint64 cellColour(const Who& who, int column, int chesstype)
{
    if (!who.known)
        return 0x808080;
    if (column == 1)
        return TKQGoUserInfo::getUsScrLevelColor_ByChess(who.score, chesstype);
    return -1;
}

Send sendOf(const QString& text, bool banned)
{
    if (text.isEmpty())
        return Send::Nothing;
    return banned ? Send::Civility : Send::Text;
}

QString withFace(const QString& text, const QString& facecode)
{
    return text + QStringLiteral("///") + facecode;
}

} // namespace KQChessRoomUsers
