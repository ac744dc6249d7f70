#pragma once
// The texts and choices of the user information dialog, free of widgets: which id is
// shown, the contest score with its grade, the last results as result ids, the
// championship label and the user's position.
#include "core/CKQGoUserInfo.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class KQUserCardText
{
public:
    // At most this many last results are drawn for a game.
    static constexpr int MaxResults = 20;
    // The id shown for the user (usid, usnick) to own; nothing when it is hidden: from
    // a user who is neither the shown one (by id or nickname) nor a manager of any kind.
    // A contest manager sees it whole, everyone else without its system suffix.
    static std::optional<QString> shownId(const QString& usid, const QString& usnick, const TKQGoUserInfo* own);
    // score + " < " + its grade in that game + " >"; the "not set up" text without scrini.
    static QString scoreText(bool scrini, qint32 score, qint32 chesstype);
    // The header of the last-games area for count games.
    static QString lastCountHint(qint32 count);
    // The pictures of one game's last-games area, by image index: a result id (2 win,
    // 1 loss, 0 draw) or -1 for an empty frame. Only the first MaxResults results count;
    // frames fill up to maxct, never beyond MaxResults.
    static QList<qint32> resultIds(const QString& nowsc, qint32 maxct);
    // The label above a championship table: its game's caption + "【 " + the sum + " 】".
    static QString championshipLabel(qint32 chesstype, const qint32 (&counts)[5]);
    // Entry of the country pictures for a country id; -1 when it has none.
    static qint32 countryIndex(qint32 cuntyid);
    // Entry of the group logos for a group's logo index among count logos; -1 for none.
    static qint32 groupLogoIndex(qint32 imgidx, qint32 count);
    // The name of the server (id, name) whose id is usposid; the "not in the hall" text
    // when none has it.
    static QString positionName(const QString& usposid, const QList<QPair<QString, QString>>& servers);
    // Icon of the main window's icon list for a position row.
    static qint32 positionIcon(const UserPos_Info& p);
    // The user's activity text of a position row; empty for an unknown one.
    static QString activityText(qint32 actn);
};
