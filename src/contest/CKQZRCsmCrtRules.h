#pragma once
// The creation wizards of the two-side custom contests (series match 11, personal
// two-side 12, group two-side 13) without widgets: the entries as the user left them,
// the checks of each page in their order with the message of the first failure, the
// rewards the last page stores into the reward table, and the time rule and amounts
// the request carries. Money is read as 64-bit copper and handed on as the wire's
// 32-bit field only once it is known to fit.
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRCsmTimeRules.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class TKQZRContestDftRuleObj;

struct TKQZRCsmCrtEntries
{
    qint32 type = 11;
    QString name;         // as typed
    QString sideA, sideB; // as typed
    QString note;         // lines joined by CR LF
    qint32 chess = 0;     // 0 Go, 1 Chinese chess, 2 chess
    qint32 stdIdx = 1;    // the standard-operation selector's index
    qint32 rounds = 3;    // series match: 3, 5 or 7 games
    bool fullScreen = false;
    int timeSel[3] = {3, 3, 1}; // the three time selectors' indexes
    QString maxGames;           // group two-side: the maximum game count
    TKQZRCsmCntRgsRstnInfo limA, limB;
    QString offer, fee, inject; // money texts, "," allowed
    bool pmtInject = true;
    qint32 backs = 1;          // the side the own offer backs: 1, 2, 0 none
    QString reward1, reward2;  // series match and group two-side: the reward fields used
    bool rewardToGroup = true; // group two-side: the group scheme is chosen
    bool forfeitRule = true;   // the forfeit-rule box
};

class TKQZRCsmCrtRules
{
public:
    struct TCheck
    {
        bool ok = true;
        QString msg;           // the message of the first failure
        bool buyMoney = false; // msg is the offer to buy money
        QString suggestion;    // page 1: the free-name suggestion, empty when the name is free
    };
    // The checked amounts the request carries.
    struct TAmounts
    {
        qint32 fee = 0, offer = 0, inject = 0;
    };

    explicit TKQZRCsmCrtRules(const TKQZRContestDftRuleObj& rule) : m_rule(rule) {}

    // Pages of a type's wizard: 3 for the personal two-side one, else 2.
    static int pages(qint32 type) { return type == 12 ? 3 : 2; }
    // A money text without its ","; nothing unless it is digits only and fits 64 bits.
    static std::optional<qint64> money(const QString& text);
    // The amount as the wire's 32-bit field: false outside 0 .. 2^31-1.
    static bool toWire32(qint64 value, qint32& out);
    // The first of name-1, name-2, ... that is not known.
    static QString freeName(const QString& name, const std::function<bool(const QString&)>& known);
    // The labels of the fields the messages name.
    static QString nameLabel();
    static QString sideLabel(qint32 type, int side);
    static QString noteLabel();

    // Page 1: name, free name, side names, (group two-side) game count, note, limits.
    TCheck page1(const TKQZRCsmCrtEntries& e, const std::function<bool(const QString&)>& known) const;
    // The money page: own offer against the bounds and the own copper, fee, injection.
    TCheck money(const TKQZRCsmCrtEntries& e, qint64 copper) const;
    // Series match and group two-side: the two rewards stored into rwd, then the
    // table's check. rwd keeps what was stored even when the check fails.
    TCheck rewards(const TKQZRCsmCrtEntries& e, TKQZRCsmCntRwdMng& rwd) const;
    // Personal two-side: the table's check alone.
    TCheck table(const TKQZRCsmCntRwdMng& rwd) const;
    // Personal two-side: a set button (rank 1, rank 2 or a round key -R..-1) with its
    // amount; ok when something was stored; msg also on success when other rows moved.
    TCheck setPdbReward(TKQZRCsmCntRwdMng& rwd, qint32 seqno, const QString& text) const;
    // Personal two-side: the rows of the reward preview, each its caption and its rank
    // key: ranks 1 and 2 named as their fields on the page are, then the rounds R..1 by
    // number (keys -R..-1).
    struct TPreviewRow
    {
        QString caption;
        qint32 seq = 0;
        bool operator==(const TPreviewRow&) const = default;
    };
    QList<TPreviewRow> pdbPreview() const;

    // Every check of every page in order, the rewards stored on the way.
    TCheck all(const TKQZRCsmCrtEntries& e, TKQZRCsmCntRwdMng& rwd, qint64 copper,
               const std::function<bool(const QString&)>& known) const;

    // The game count sent: group two-side the typed count, else 1.
    static qint32 maxCount(const TKQZRCsmCrtEntries& e);
    // The time rule sent for the selectors (Go: step = whole time; chess: count 1).
    static TKQZRCsmTimeRules::TRule timeRule(const TKQZRCsmCrtEntries& e);
    // The same for a chess type (0 Go) and the three selectors' indexes; an index out
    // of its table counts as the table's first entry.
    static TKQZRCsmTimeRules::TRule timeRule(qint32 chess, const int sel[3]);
    // The amounts as the wire's 32-bit fields: nothing (msg the refusal) when one of
    // them is unreadable where it is needed or does not fit.
    std::optional<TAmounts> amounts(const TKQZRCsmCrtEntries& e, QString& msg) const;

    const TKQZRContestDftRuleObj& rule() const { return m_rule; }

private:
    const TKQZRContestDftRuleObj& m_rule;
};
