#pragma once
// The rules of the custom contests' information dialogs without their widgets: which
// dialog a contest type opens, which reply reaches the dialog, what each page shows of
// a contest record (times, limits, registration, money, management), the checks of the
// requests the dialogs send, the reports of replies, and the registration-limit and
// reward popups' contents. Every text is a dictionary text read by its key.
#include "contest/CKQZRContestInfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TKQGoUserInfo;
class TKQZRContestDftRuleObj;

class TKQZRCsmInfoRules
{
public:
    TKQZRCsmInfoRules() = delete;

    // ---- dialogs and replies ----
    // The registry id of a contest type's information dialog (11 to 16); 0 otherwise.
    static qint32 dialogId(qint32 cnttype);
    // A reply about cntid reaches a dialog only when the dialog shows that contest.
    static bool showsContest(const QString& shownId, const QString& cntid)
    {
        return !cntid.isEmpty() && shownId == cntid;
    }

    // ---- titles ----
    // The full name of a chess type: Go, Chinese chess, international chess.
    static QString chessName(qint32 chstype);
    // " 『 " + type name + " 』 『 " + chess name + " 』".
    static QString titleSuffix(const QString& typeName, qint32 chstype);
    // The series match's type name by its game count (3, 5, else 7).
    static QString seriesTypeName(qint32 rndcount);
    // "ZRCSMCT_RGSTO" for a side: brackets "『』" or "【】" around the name.
    static QString registerTo(const QString& sideName, bool squareBrackets);

    // ---- the basic page ----
    struct TTime
    {
        QString allValue;
        QString stepLabel, stepValue;
        QString secondLabel, secondValue;
        bool fullScreenNote = false;
    };
    // Go: byo-yomi seconds and count; the chess games: the step time and the seconds,
    // each value under its own caption. base: the contest's list record, when known.
    static TTime timeRule(const TKQZRCsmCntClrInfo& c, const TKQZRContestInfo* base);
    // The creation time of the list record: year, date and time.
    static QString createdAt(const TKQZRContestInfo* base);
    // A side's limit text and whether it has details ("ZRCSMCT_APUSLMT_0" to "_3").
    static QString limitText(qint32 mark, bool& hasDetails);
    // The note and stage memos: LF-separated lines.
    static QStringList memoLines(const QString& text);

    // The registration block of the two-side dialogs.
    struct TRegistration
    {
        bool sidesEnabled = false;
        qint32 checkedSide = 1;
        bool registerEnabled = false;
    };
    static TRegistration registration(const TKQZRCsmCntClrInfo& c, const QString& selfid);

    // What happens on a click of the register button: the refusal, the offer to buy
    // money (fee short), or the request.
    struct TRegister
    {
        enum TKind { Refused, BuyMoney, Send } kind = Refused;
        QString text;
    };
    static TRegister checkRegister(const TKQZRCsmCntClrInfo* c, qint32 side, qint64 copper);

    // The injection block of the funds page.
    struct TInjection
    {
        bool panelShown = false;
        QString notAllowed;       // the note when others may not put money in
        bool backedShown = false; // the organiser's side field
        QString backedText;
        QString minimum;
        bool entryShown = false; // side box, amount and inject button
        QStringList sideItems;
        bool injectEnabled = false;
        QStringList listCaptions; // one per side
    };
    static TInjection injection(const TKQZRCsmCntClrInfo& c, const TKQZRContestInfo* base, const QString& selfid,
                                const QString& selfnick);
    // The sum caption of a side's list: "CAP_BETTOTAL : " + money text.
    static QString sumText(const QList<const TKQZRCsmCntJnVntInfo*>& list);
    // A click on the inject button: side from 1.
    struct TInject
    {
        enum TKind { Refused, BuyMoney, Send } kind = Refused;
        QString text;
        qint64 amount = 0;
    };
    static TInject checkInject(const TKQZRCsmCntClrInfo* c, const TKQZRContestInfo* base,
                               const TKQZRContestDftRuleObj* rule, const QString& amountText, qint32 side,
                               qint64 copper);

    // ---- management ----
    struct TManagement
    {
        bool preDeleteEnabled = true;
        bool destroyEnabled = false;
        QString memo;
        bool onBehalfShown = false;
    };
    static TManagement management(const TKQZRCsmCntClrInfo& c);
    // The nicknames of an on-behalf registration: one per line, trimmed, blank lines left out.
    static QStringList nicknames(const QString& text);
    // The checks of an on-behalf registration: empty when it may be sent.
    static QString checkOnBehalf(const TKQZRCsmCntClrInfo* c, const QStringList& nicks, qint32 side);
    // The report of an on-behalf registration's reply in the nickname memo (list form).
    static QStringList onBehalfReport(qint32 errcode, const QString& errtext, const QStringList& registered,
                                      const QStringList& refused);
    // The room deletion's checks before the rooms are looked up: empty when it may go on.
    static QString checkRoomDelete(bool isManager, const TKQZRCsmCntClrInfo* c, const QStringList& gmids);

    // ---- exports ----
    // "『 " + contest name + " 』 " + caption: the suggested title of a list's export.
    static QString exportTitle(const QString& cntname, const QString& caption);

    // ---- registration-limit popups ----
    struct TScoreLimit
    {
        bool filled = false;
        QString minText, maxText, selfText;
        bool inside = false;
    };
    static TScoreLimit scoreLimit(const TKQZRCsmCntClrInfo* c, const TKQZRCsmCntRgsRstnInfo* l,
                                  const TKQGoUserInfo* self);
    struct TGroupCell
    {
        QString text;
        qint32 logo = -1;
    };
    struct TListLimit
    {
        bool filled = false;
        bool listShown = true;
        QString caption; // group popup: any group, or the list caption
        bool captionBold = false;
        QList<QList<TGroupCell>> rows; // three cells a row
        bool inside = false;
        QString note;
    };
    // groupOf: a group id to its name and logo; false when the group list has no such group.
    using TGroupOf = std::function<bool(qint32 gpid, QString& name, qint32& logo)>;
    static TListLimit groupLimit(const TKQZRCsmCntRgsRstnInfo* l, const TKQGoUserInfo* self, const TGroupOf& groupOf);
    static TListLimit userLimit(const TKQZRCsmCntRgsRstnInfo* l, const TKQGoUserInfo* self);

    // ---- reward popups ----
    // The series match: the two places' amounts ("0" without a row).
    static QStringList seriesRewards(const TKQZRCsmCntRwdMng& r);
    // The personal two-side table: (place caption, amount) rows.
    static QList<QStringList> twoSideRewards(const TKQZRCsmCntRwdMng& r);
    // The note above a personal two-side table by chess type; empty unless the table says so.
    static QString twoSideRewardNote(const TKQZRCsmCntRwdMng& r, qint32 chstype);
};
