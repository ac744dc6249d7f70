#pragma once
// The rows of the pairing detail dialog: the games of one group-versus-group pairing
// of a group league, each with its group set and table, the two players and their
// groups, and the result. The two groups are taken from the first pairing whose
// players' groups are known; a row whose first player is of the other group shows the
// two group names (and logos) the other way round. Also the columns and the title.
#include "contest/CKQZRContestInfo.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class TKQZRPairDetail
{
public:
    TKQZRPairDetail() = delete;

    struct TGroup
    {
        QString name;
        qint32 id = -1;
        qint32 logo = -1;
    };
    // A group by id, when the client knows it.
    using TFind = std::function<std::optional<TGroup>(qint32 grpid)>;

    struct TRow
    {
        QString set, table, nick1, group1, nick2, group2, result;
        qint32 logo1 = -1, logo2 = -1;
        bool operator==(const TRow&) const = default;
    };
    static QList<TRow> rows(const QList<TKQZRCntUsVsTableInfo>& pairs, const TFind& find);
    // Caption keys and widths of the eight columns of a list of the given width.
    static QList<const char*> columnKeys();
    static QList<int> columnWidths(int listWidth);
    // "group 【 branch 】 VS group 【 branch 】"; empty without a pairing.
    static QString title(const TKQZRCntGrpVsTableInfo* pair);
};
