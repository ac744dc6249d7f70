#pragma once
// The rules of the league window of users who are no contest managers: which lists a
// contest is listed in and in what order, the texts of every row (contests, pairings,
// standings, group pairs, scores, the own or a searched user's pairing), the checks of
// a search, whose answer it is, when the own record of a level is asked for again,
// the texts of a participation's details and the roster requests a level offers.
// Widget-free: the window shows what these answer and sends what they build.
#include "contest/CKQZRCntMngRules.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRContestOBJ.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TKQZRCntOpeRules
{
public:
    TKQZRCntOpeRules() = delete;

    // ---- contest lists ----
    // The lists of the window that take a contest of a kind.
    enum TList : unsigned {
        PersonalInfo = 1,   // page 1: personal score contests and league levels
        GroupInfo = 2,      // page 2: group score contests and league levels
        PersonalPairs = 4,  // page 3: personal league levels
        GroupPairs = 8,     // page 4: group league levels
        PersonalRoster = 16 // page 7: personal league levels
    };
    static unsigned listsOf(qint32 cnttype);
    // A contest row: the level text, the one-line description, the stage text.
    static QStringList contestRow(const TKQZRContestInfo& c);
    // The contest lists' order: chess type, then level, both ascending.
    static bool contestLess(const TKQZRContestInfo& a, const TKQZRContestInfo& b);

    // ---- rows of the pages ----
    // A level's personal pairing: group letter, table, both players and scores (the
    // second empty for status 8), status; none for an entry without a game id.
    static std::optional<QStringList> usPairRow(const TKQZRCntUsVsTableInfo& e);
    // A group pairing: an empty icon column, round, both branches, groups and scores
    // (the second side empty for status 8), status.
    static QStringList grpPairRow(const TKQZRCntGrpVsTableInfo& e);
    // The two rows of a group score contest's pair: an empty icon column, group, branch.
    static QList<QStringList> groupPairRows(const TKQZRCntGroupPtInfo& p);
    // The score rows: the stage's wins, losses and stand-offs, then the league's.
    static QList<QStringList> scoreRows(const TKQZRCntUserJSClrPtInfo& r);
    // The pairing of the user in question (asId): an empty icon column, group letter,
    // table, the opponent, status and note; none without a game id.
    static std::optional<QStringList> ownPairRow(const TKQZRCntUsVsTableInfo& e, const QString& asId);
    // The shape labels: the league score (empty when negative) and the rank (empty
    // unless above 0).
    static QString scoreText(qint32 score) { return score < 0 ? QString() : QString::number(score); }
    static QString rankText(qint32 rank) { return rank > 0 ? QString::number(rank) : QString(); }

    // ---- level pages ----
    // The memo of the pairing page of a level with that many listed entries.
    static QString pairPageNote(int entries);
    // The memo of a selected group pairing.
    static QStringList grpPairNote(const TKQZRCntGrpVsTableInfo& e);

    // ---- search ----
    struct TSearch
    {
        bool send = false;
        QString notice; // shown when nothing is sent
        bool byId = false;
        QString text;
    };
    // The search of text (by nickname or by id) by the user ownId / ownNick, the last
    // answered search having been lastId / lastNick.
    static TSearch search(const QString& text, bool byNick, const QString& ownId, const QString& ownNick,
                          const QString& lastId, const QString& lastNick);
    // Whether a search answer is about the user himself.
    static bool answerIsOwn(const QString& usid, const QString& usnick, const QString& ownId, const QString& ownNick)
    {
        return usid == ownId || usnick == ownNick;
    }
    // The caption of a searched user: " nick ( id ) ".
    static QString searchTitle(const QString& usid, const QString& usnick);

    // ---- details of a participation ----
    // Whether the own record of a personal level is asked for again: from stage 4 on,
    // once per stage change.
    static bool refreshOwn(const TKQZRContestInfo& level, const TKQZRCntUserJSClrPtInfo& r)
    {
        return level.zrcnt_type == KQ_CNTKIND_PSJS && level.zrcnt_nowstage != r.cuser_cntstage_now &&
               level.zrcnt_nowstage >= 4;
    }
    // The details memo: an empty line, whether the user still plays (nick: a searched
    // user, empty for oneself), an empty line, a rule, an empty line, then lines (the
    // contest's information, and the pairing's description when there is one).
    static QStringList detailMemo(const TKQZRCntUserJSClrPtInfo& r, const QString& nick, QStringList lines);
    // The memo without a selected contest: for oneself (nick empty) or a searched user.
    static QString noSelection(bool listEmpty, const QString& nick);

    // ---- roster page ----
    using TRosterButtons = TKQZRCntMngRules::TRosterButtons;
    // With rows shown neither; a personal level offers its results once it is over,
    // its roster from stage 4 on.
    static TRosterButtons rosterButtons(const TKQZRContestInfo* level, bool rowsShown)
    {
        return TKQZRCntMngRules::rosterButtons(level, rowsShown, 4);
    }
    // Whether the request may go for the selected level.
    static bool canAskRoster(const TKQZRContestInfo* level)
    {
        return level && level->zrcnt_type == KQ_CNTKIND_PSJS && level->zrcnt_nowstage >= 4 &&
               level->zrcnt_nowstage < 99;
    }
    static bool canAskResults(const TKQZRContestInfo* level)
    {
        return level && level->zrcnt_type == KQ_CNTKIND_PSJS && level->zrcnt_nowstage >= 99;
    }
};
