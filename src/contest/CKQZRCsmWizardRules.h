#pragma once
// The creation wizards of group relay (14), multi-round (15) and staged (16) custom
// contests without their windows: what the controls hold (TKQZRCsmWizardForm), the
// answers to a change of chess type or team count, the checks of both pages in their
// order, the stage rewards, and the creation request's 19 values. Money typed into the
// wizard is read in 64 bits and goes into the request only inside the wire's 32-bit
// range.
#include "contest/CKQZRContestInfo.h"
#include "core/CKQGOGameRuleInfo.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TKQZRContestDftRuleObj;

// The 19 values of the creation request (operation 3800), in wire order.
struct TKQZRCsmCreation
{
    QString cmcname;
    qint32 cmctp = 0;
    qint32 chstp = 0;
    qint32 stdopmk = 0;
    qint32 rndcut = 1;
    qint32 usrgsmny = 0;
    qint32 ownoffer = 0;
    QString ownasgwn = QStringLiteral("0");
    bool pmtactmny = false;
    qint32 actminct = 0;
    bool gpgisrmd = false;
    bool isfullscreen = false;
    qint32 maxct = 1;
    QString cmcnote;
    QString cmcstgnote;
    TKQZerinGmTmMng cmctmruobj;
    QStringList dbstnms;
    QList<TKQZRCsmCntRgsRstnInfo> rgslmtlst;
    TKQZRCsmCntRwdMng rwdmng;
};

// What the wizard's controls hold. Indices are the combos' items.
struct TKQZRCsmWizardForm
{
    QString name;
    qint32 chsIdx = 0;  // 0 Go, 1 Chinese chess, 2 chess
    qint32 drawIdx = 1; // draw handling item (mark = item + 1)
    QString count;      // stage count (16) or round count (15)
    qint32 tmAll = 3, tmStep = 3, tmSnd = 1;
    QStringList noteLines;
    bool fullScreen = false;
    TKQZRCsmCntRgsRstnInfo limits[4]; // one per team; types 15 and 16 use the first
    qint32 teams = 2;                 // group relay: 2, 3 or 4
    QString teamNames[4];
    bool orderRandom = true;
    QString ownMoney, fee, injection;
    bool othersMoney = true;
    qint32 backedIdx = 0; // the playing teams, then "none"
    QString prizes[4];    // group relay: ranks 1 to 4
};

class TKQZRCsmWizard
{
public:
    // The wizard of contest type cttype (14, 15 or 16) with its initial values.
    TKQZRCsmWizard(qint32 cttype, const TKQZRContestDftRuleObj& rule);

    qint32 type() const { return m_type; }
    const TKQZRContestDftRuleObj& rule() const { return m_rule; }

    TKQZRCsmWizardForm form;
    TKQZRCsmCntRwdMng rwd_mng;
    qint32 max_plgrnd = -1; // staged: the stage count page 1 accepted

    // The game-time rule the form's three time items make for its chess type (the
    // two-side wizards' tables and rule).
    static TKQZerinGmTmMng timeRule(qint32 chsIdx, qint32 all, qint32 step, qint32 snd);

    // ---- changes ----
    // A new chess type: the time items go to its defaults; the draw handling goes back
    // to item 1 for Go (its combo is off then); the full-screen box is ticked for chess.
    void chessChanged(qint32 chsIdx);
    // A new total, per-move or period item (chess only is checked): false and the
    // notice when refused, the per-move and period items then reset to 0.
    bool timeChanged(QString& notice);
    // Group relay: a new team count (2 to 4). Limits and prizes of teams no longer
    // playing are cleared, the backed team goes to item 0.
    void teamsChanged(qint32 teams);
    // Group relay: the items of the backed-team combo for page 2.
    QStringList backedItems() const;

    // ---- checks ----
    struct TCheck
    {
        bool ok = true;
        QString text;             // the refusal
        bool buyMoney = false;    // shown with the offer to buy money
        bool nameChecked = false; // the name was judged: suggestion is the label's text
        QString suggestion;
    };
    // nameTaken: a custom contest of that name exists.
    TCheck checkPage1(const std::function<bool(const QString&)>& nameTaken);
    // Page 2 opens: a staged table is rebuilt for max_plgrnd stages.
    void page2Opened();
    // copper: the user's own copper (the staged wizard does not compare it).
    TCheck checkPage2(qint64 copper);
    // Staged: a reward for a stage (and every later one when all); nothing happens
    // (ok with no text) when copper or points do not parse.
    TCheck addStageReward(const QString& stage, const QString& copper, const QString& points, bool all);

    // ---- the request ----
    // False with the text when a money value lies outside the wire's 32-bit range.
    bool creation(TKQZRCsmCreation& out, QString& errmsg) const;

    // The name check of every wizard: a free name clears the suggestion; a taken one
    // gives the refusal and the first free name "name-1", "name-2" ...
    static TCheck nameCheck(const QString& name, const std::function<bool(const QString&)>& nameTaken);
    // Digits with "," separators as a 64-bit amount (TKQZRCsmCrtRules::money); empty
    // counts as 0, anything else does not parse.
    static std::optional<qint64> money64(const QString& text);
    // The note's lines joined with CR LF; empty when every line is blank.
    static QString noteOf(const QStringList& lines);
    // What the description memo shows while it is empty (no text of the contest).
    static QString notePlaceholder();

private:
    bool money(const QString& text, qint32& out, QString& errmsg) const;

    qint32 m_type;
    const TKQZRContestDftRuleObj& m_rule;
};
