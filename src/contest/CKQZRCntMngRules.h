#pragma once
// The rules of the contest managers' league window: what its information and stage
// pages show for the selected league and level, which stage and game operations a
// level offers, the checks before a level operation, the deletions with the question
// asked before each, and the creation's chess type and note. Widget-free: the window
// shows what these answer and sends what they build.
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRContestOBJ.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TKQZRCntMngRules
{
public:
    TKQZRCntMngRules() = delete;

    // ---- information page ----
    struct TInfoPage
    {
        QString all, stg, sub; // the league, stage and level memos
        bool updEnabled = false;
    };
    // leagues: how many leagues are listed; league and level: the selected ones (or none).
    static TInfoPage infoPage(int leagues, const TKQZRContestInfo* league, const TKQZRContestInfo* level);

    // ---- stage page ----
    struct TStageLevel
    {
        QStringList memo;       // the level's information lines
        QStringList opTexts;    // the stage operations offered, in the combo's order
        QList<qint32> opCodes;  // their codes (0 end, 1 continue, 2 start the next stage)
        bool opEnabled = false; // the combo and the operation button
        bool gmStartEnabled = false;
        bool gmOverEnabled = false;
    };
    // Level none: nothing offered.
    static TStageLevel stageLevel(const TKQZRContestInfo* level);

    // The check before a level operation (a stage operation, deleting one level,
    // starting or stopping the games): pass, or the notice to show (empty: nothing
    // happens, there being no league).
    struct TCheck
    {
        bool pass = false;
        QString notice;
    };
    static TCheck levelCheck(const TKQZRContestInfo* league, bool levelRowSelected, const TKQZRContestInfo* level);

    // ---- deletions ----
    enum class TDelete { League, AllLevels, OneLevel };
    struct TDeleteReq
    {
        bool group = false; // a group league (else a personal one)
        QString root, sub;  // the league, the level (empty but for one level)
        bool allsub = false, whole = false;
    };
    // The request of a deletion; none for a league of another kind. The level is only
    // read for OneLevel (whose check the caller has passed).
    static std::optional<TDeleteReq> deleteRequest(TDelete what, const TKQZRContestInfo& league,
                                                   const TKQZRContestInfo* level);
    // What the manager is asked before the deletion goes out.
    static QString deleteQuestion(TDelete what, const TKQZRContestInfo& league, const TKQZRContestInfo* level);

    // Whether the league is a group league (2), a personal league (1) or neither.
    static bool isGroupLeague(const TKQZRContestInfo& league) { return league.zrcnt_type == KQ_CNTKIND_GRPJS_ROOT; }
    static bool isLeague(const TKQZRContestInfo& league)
    {
        return league.zrcnt_type == KQ_CNTKIND_PSJS_ROOT || league.zrcnt_type == KQ_CNTKIND_GRPJS_ROOT;
    }

    // ---- lists ----
    // The level row: the level text, the player count and the stage text.
    static QStringList levelRow(const TKQZRContestInfo& level);

    // ---- pairing pages ----
    // The row of a personal pairing: group letter, table, first player and score, second
    // player and score (empty for status 8), status text, note.
    static QStringList usPairRow(const TKQZRCntUsVsTableInfo& e);
    // The row of a group pairing: round, first branch, group and score, second branch,
    // group and score (empty for status 8), status text, note; groupName names a group.
    static QStringList grpPairRow(const TKQZRCntGrpVsTableInfo& e, const std::function<QString(qint32)>& groupName);
    // Whether an entry of that status may go into the operation list.
    static bool canMovePair(bool group, qint32 status) { return !group || (status != 4 && status != 5 && status != 8); }
    // A pairing operation over the listed entries: what goes out, or the notice.
    struct TPairOpe
    {
        bool send = false;
        QString notice;
        QStringList ids;
        qint32 code = 0;
    };
    // ids and statuses: of the listed entries in order; comboIndex: the chosen operation
    // of codes (the page's operation codes).
    static TPairOpe pairOperation(const QStringList& ids, const QList<qint32>& statuses, int comboIndex,
                                  const QList<qint32>& codes);

    // ---- roster and standings ----
    static QStringList rosterRow(const TKQZRCsmCntUserInfo& u);
    // Rank ascending when both rows have one, else score ascending (numbers as numbers).
    static bool rosterLess(const QStringList& a, const QStringList& b);
    static QStringList standingsRow(const TKQZRCntUntJSGrpInfo& g);
    // Position descending when both rows have one, else score descending.
    static bool standingsLess(const QStringList& a, const QStringList& b);
    // The nickname column's caption with the row count.
    static QString countCaption(int rows);
    // Which roster request a level offers: the roster from stage 2 until the end, the
    // results once it is over; none for other kinds, or when its rows are shown.
    struct TRosterButtons
    {
        bool roster = false, results = false;
    };
    static TRosterButtons rosterButtons(const TKQZRContestInfo* level, bool rowsShown)
    {
        return rosterButtons(level, rowsShown, 2);
    }
    // The same with the roster from stage rosterFrom on (the league window of the
    // users who are no managers offers it later).
    static TRosterButtons rosterButtons(const TKQZRContestInfo* level, bool rowsShown, qint32 rosterFrom);
    // The note over the roster: asking for a level while none is selected, that the
    // level has no players when its answer listed none, and nothing else.
    static QString rosterNote(bool levelSelected, bool answered, int rows);
    // Whether a roster or results answer about levelId is for the selected level.
    static bool rosterIsFor(const QString& levelId, const TKQZRContestInfo* selected)
    {
        return selected && selected->zrcnt_seqid == levelId;
    }

    // ---- creation ----
    // The chess type of the creation's choice: 0 Go, 1 Chinese chess, else 2.
    static qint32 createChessType(bool go, bool cchess) { return go ? 0 : cchess ? 1 : 2; }
    // The creation memo's first text: four blanks and the description caption.
    static QString createPreset();
};
