#pragma once
// The three registration-limit editors of the creation wizards without widgets: the
// grade range, the user groups and the named users. Each works on a copy of the
// caller's limit and gives the new limit only when confirmed; every complaint is a
// note line of the editor.
#include "contest/CKQZRContestInfo.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class TKQZRContestDftRuleObj;

// Grade range (mark 1): two grades 1 to 14, lowest first.
class TKQZRCsmLmtScrEdit
{
public:
    static constexpr int Grades = 14;
    // The selectors' entries: three blanks and each grade's name.
    static QStringList entries();
    // Copies the limit; its two values (when they read as grades) give the entries,
    // else the full range.
    void load(const TKQZRCsmCntRgsRstnInfo& lmobj);
    // The consistency check: the note, and whether OK may be pressed.
    bool check(QString& note) const;
    // The confirmed limit: mark 1 with the two grades as decimal text.
    TKQZRCsmCntRgsRstnInfo confirm() const;

    int lowest = 0, highest = Grades - 1; // entry indexes
    TKQZRCsmCntRgsRstnInfo rgslmtobj;
};

// User groups (mark 2): none means any group.
class TKQZRCsmLmtGrpEdit
{
public:
    struct TGroup
    {
        qint32 id = 0;
        QString name;
        bool operator==(const TGroup&) const = default;
    };
    // Loads only a limit of mark 2: the known groups go to the chosen list when the
    // limit names them, else to the other one; both sorted by id. Ids of groups that
    // are not known are not shown.
    void load(const TKQZRCsmCntRgsRstnInfo& lmobj, const QList<TGroup>& known);
    // Moves a row of the other list to the end of the chosen one, or back.
    bool moveToChosen(int row);
    bool moveBack(int row);
    bool okEnabled() const { return anyGroup || !chosen.isEmpty(); }
    // The confirmed limit; false with the note when chosen groups are asked for and none is.
    bool confirm(TKQZRCsmCntRgsRstnInfo& out, QString& note) const;

    bool anyGroup = true;
    QList<TGroup> others, chosen;
    TKQZRCsmCntRgsRstnInfo rgslmtobj;
};

// Named users (mark 3): nicknames, trimmed, each once (exact comparison).
class TKQZRCsmLmtUIdEdit
{
public:
    // The minimum-count note of the type becomes the note; a limit of mark 3 gives the
    // list (later duplicates skipped).
    void load(qint32 csmctype, const TKQZRCsmCntRgsRstnInfo& lmobj, const TKQZRContestDftRuleObj& rule);
    // Adds the typed name (trimmed and written back); false with the note when it is
    // empty or already listed.
    bool add(QString& text);
    // Removes the rows given (any order).
    void remove(QList<int> rows);
    bool okEnabled() const { return m_okEnabled; }
    // The confirmed limit; false with the note (and OK disabled) below the type's minimum.
    bool confirm(TKQZRCsmCntRgsRstnInfo& out);

    qint32 csmcnt_type = 0;
    QString uscount_note;
    QString note;
    QStringList names;
    TKQZRCsmCntRgsRstnInfo rgslmtobj;

private:
    void recount();

    QSet<QString> usnick_map;
    const TKQZRContestDftRuleObj* m_rule = nullptr;
    bool m_okEnabled = false;
};
