#pragma once
// What the group information window decides without its controls: who sees which
// pages, the order of the group list, a group's description with its championships,
// the checks of the search and of an application, and the texts of an answered entry.
#include "groups/CKQZRGroupLists.h"

#include <QList>
#include <QString>
#include <QStringList>

class TKQGOLangDic;

class TKQGrpInfoOpeRules
{
public:
    // 0 sees the group list only, 1 answers the applications to the own group,
    // 2 belongs to no group and may apply.
    enum OpeType { Viewer = 0, Answerer = 1, Outsider = 2 };
    static OpeType opeTypeFor(bool serviceManager, bool inGroup, bool creator, bool deputy);

    // Championships of a group by game kind (0 Go, 1 Chinese chess, 2 chess): points
    // contests and leagues of levels 1..4, and the honour they give.
    struct TChampions
    {
        qint64 scr[3][4] = {};
        qint64 ls[3][4] = {};
        qint64 honour(int kind) const;
        qint64 honour() const { return honour(0) + honour(1) + honour(2); }
    };
    static TChampions championsOf(const KQUsGrp_GrpInfo& g);

    // The group list's sort: a row's group id, member count and honour read from its
    // texts (unreadable texts count 0); before(a, b) for the clicked column.
    struct TRowKey
    {
        qint64 id = 0, members = 0, honour = 0;
    };
    static TRowKey rowKey(const QString& id, const QString& members, const QString& honour);
    static constexpr int IdColumn = 1, HonourColumn = 5;
    static bool before(int column, const TRowKey& a, const TRowKey& b);
    // Rows are sorted only when there are more than this many.
    static constexpr int SortFrom = 3;

    explicit TKQGrpInfoOpeRules(const TKQGOLangDic& lang) : m_lang(lang) {}

    // A group's description; withFounder adds its founder and date (the search page).
    QStringList description(const KQUsGrp_GrpInfo& g, bool withFounder) const;
    // The detail text of a received application.
    QStringList applicationText(const KQUsGrp_AppOrVteInfo& a) const;

    // The search of page 3: the groups found, or the note when none (then the shown
    // results stay).
    struct TSearch
    {
        QList<const KQUsGrp_GrpInfo*> found;
        QString note;
    };
    TSearch search(const TKQZRGroupListMng& groups, bool byName, const QString& text) const;

    // An application: the group and the note, or the error to show.
    struct TApply
    {
        const KQUsGrp_GrpInfo* group = nullptr;
        QString error;
    };
    static constexpr int NoteLimit = 100;
    TApply checkApply(const TKQZRGroupListMng& groups, bool byId, const QString& target, const QString& note) const;
    // An application from the group list: the group of the row's id text.
    TApply checkApplyFromList(const TKQZRGroupListMng& groups, const QString& idText, const QString& note) const;
    // The line telling that the application to g went out.
    QString sentNote(const KQUsGrp_GrpInfo& g) const;

private:
    const TKQGOLangDic& m_lang;
};
