#pragma once
// The rules of the organiser's console of custom contests, without widgets: which own
// contests still wait for their full record, which page buttons and controls a
// selected contest shows and enables for its type and stage, the checks of the
// money, game and export operations, and what a request left without an answer does.
#include "contest/CKQZRContestInfo.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class TKQZRContestDftRuleObj;

class TKQZRCsmConsoleRules
{
public:
    TKQZRCsmConsoleRules() = delete;

    // How long the console waits for the answer to a request before it gives the
    // panel back with a message.
    static constexpr int kReplyTimeoutMs = 20000;

    // ---- the own contests and their full records ----
    class TOwnLoad
    {
    public:
        void clear() { m_has.clear(); }
        // Recording replaces an earlier entry of the id.
        void record(const QString& cntid, bool has) { m_has.insert(cntid, has); }
        bool isRecorded(const QString& cntid) const { return m_has.contains(cntid); }
        bool has(const QString& cntid) const { return m_has.value(cntid, false); }
        // A full record arrived: true when it was waited for and now none is missing.
        bool arrived(const QString& cntid);
        bool allIn() const;
        bool isEmpty() const { return m_has.isEmpty(); }

    private:
        QMap<QString, bool> m_has;
    };

    // ---- page buttons and control states (by type and stage) ----
    struct TIn
    {
        qint32 type = 11;
        qint32 stage = 2;
        bool regOpen = true;     // registration open (stage 2)
        bool canPairNow = false; // the model lets a pairing be made now
        bool canEnd = false;     // the end of the contest may be asked for
        bool verdictSet = false; // a manager's verdict is set (type 13)
        bool gdbCanStop = false; // the registration status of types 13 and 16
        bool gdbCanCont = false;
    };
    struct TCtl
    {
        bool shown = true;
        bool enabled = false;
        bool operator==(const TCtl&) const = default;
    };
    struct TView
    {
        bool pagesChange = false; // false: the page buttons keep their states
        QSet<int> pages;          // enabled page buttons, 1 to 7
        int page = 0;             // the page shown
        QMap<QString, TCtl> controls;
        QString pairCaption; // the start-pairing button: "do" (true) or "show"
        bool pairCaptionDo = false;
        bool selfModeChecked = false; // which pairing mode is checked
        bool fillPairings = false;    // the pairing and game lists show the current table
    };
    // base: zrcnt_csm_usvtbmrk gives the mode of the last pairing.
    static TView view(const TIn& in, qint32 lastPairMode);
    // The way a type is shown: 0 general (11, 12, 14, 15), 1 group two-side (13), 2 staged (16).
    static int wayOf(qint32 type) { return type == 13 ? 1 : type == 16 ? 2 : 0; }

    // ---- money ----
    // A money text ("1,000,000") as a 64-bit number; unreadable: 0.
    static qint64 moneyOf(const QString& text);
    struct TMoney
    {
        enum TKind { Send, Refused, Short } kind = Refused;
        QString text;     // the notice of a refusal, or the buy offer's text
        qint64 value = 0; // in range of the rule when Send
    };
    // Adding own funds: stage and rule checks, then the user's copper.
    static TMoney addFunds(const TKQZRContestInfo* base, const TKQZRCsmCntClrInfo* rec, const QString& amount,
                           const TKQZRContestDftRuleObj& rule, qint64 copper);
    // The minimum injection of the conditions for other users.
    static TMoney minimum(const TKQZRContestInfo* base, const QString& amount, const TKQZRContestDftRuleObj& rule);
    // The side the organiser's money backs, as sent with the conditions: type 15 the
    // nickname (the box checked) or "0"; other types the team number, "0" for the
    // last entry (none). Empty: refused, errmsg the notice.
    static QString backedSide(qint32 type, bool ownSide, const QString& nick, const QString& nickLabel, int comboIndex,
                              int comboCount, QString& errmsg);

    // ---- games of the current round ----
    // Status 4, 5 and 8 cannot be checked.
    static bool checkable(qint32 status) { return status != 4 && status != 5 && status != 8; }
    // How a cell of the game list is drawn: the columns are the check, the round, side
    // A, side B and the state; act is a player's activity in the hall (3 playing), -1
    // when he is not online. A finished or single game's row is sky blue; an absent
    // player of side A sky blue, of side B grey; a player at another game red and bold
    // (not while this game is played); the state blue when waiting, green with a room
    // and red in play.
    enum class TTint { Default, SkyBlue, Grey, Red, Blue, Green };
    struct TCellLook
    {
        TTint tint = TTint::Default;
        bool bold = false;
        bool operator==(const TCellLook&) const = default;
    };
    enum TGameColumn { ColCheck = 0, ColRound, ColSideA, ColSideB, ColState };
    static TCellLook gameCell(qint32 status, int column, qint32 actA, qint32 actB);
    // The common checks of the game operations; empty when they pass.
    static QString gameOpRefusal(const TKQZRContestInfo* base, int checkedCount);
    // Game ids of the checked entries: open early (0, 1, 2), revoke (3: every such
    // entry, whatever the others are), start (0 to 3).
    enum class TGameOp { OpenEarly = 4, Revoke = 5, Start = 6 };
    static QStringList gameIds(TGameOp op, const QList<const TKQZRCntUsVsTableInfo*>& checked);
    // The nicknames of the players of the collected games who are not online, " , ".
    static QString absentees(const QList<const TKQZRCntUsVsTableInfo*>& checked,
                             const std::function<bool(const QString& usid)>& online);

    // ---- exports ----
    // The proposed file name of a list: "『 name 』 " + title, made a safe file name
    // (contest names are typed by other users).
    static QString exportName(const QString& cntname, const QString& title);
    // The registrant list's proposed name, or false with the notice.
    static bool registrantsExportName(const TKQZRCsmCntClrInfo* rec, QString& nameOrNotice);

    // ---- the time dialog's answer ----
    static bool sameTime(const TKQZerinGmTmMng& cur, qint32 all, qint32 stp, qint32 snd, qint32 sct)
    {
        return cur.tm_all == all && cur.tm_stp == stp && cur.tm_scnd == snd && cur.tm_scount == sct;
    }
};
