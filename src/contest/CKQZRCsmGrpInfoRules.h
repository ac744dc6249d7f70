#pragma once
// What the information dialogs of the group two-side (13) and group relay (14)
// contests show and allow, without widgets: the content of every page from the full
// record, the states of the registration, money and management controls, the
// machine-identifier step before a registration, the report of an on-behalf
// registration and the reward popups' rows. The current user is the core services'
// user, as in the record's own checks. The multi-round dialog's form is in
// CKQZRCsmPrtInfoRules.h and shares the common parts declared here.
#include "core/CKQColor.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TKQZRCsmCntClrInfo;
struct TKQZRCsmCntRwdMng;
class TKQZRContestInfo;
class TKQGOLangDic;

class TKQZRCsmGrpInfoRules
{
public:
    TKQZRCsmGrpInfoRules() = delete;

    // ---- parts every one of these dialogs shows ----
    struct TTimeRule
    {
        QString allText, stepLabel, stepText, sndLabel, sndText;
        bool fullScreenNote = false;
    };
    // Go shows byo-yomi seconds and count; the chess games the time per move and the
    // byo-yomi seconds, with the full-screen note when the summary asks for it.
    static TTimeRule timeRule(const TKQZRCsmCntClrInfo& rec, const TKQZRContestInfo* base, const TKQGOLangDic& lang);
    // "year date time" of the summary; empty without one.
    static QString createTime(const TKQZRContestInfo* base);
    // Name, then the type's and the chess type's names in 『 』.
    static QString title(const TKQZRCsmCntClrInfo& rec, const QString& typeName);
    // The text of a limit's kind; details exist for every kind but "none".
    static QString limitText(qint32 mark, const TKQGOLangDic& lang);
    static bool limitHasDetails(qint32 mark) { return mark >= 1 && mark <= 3; }
    // The organiser, by id or nickname.
    static bool selfIsOrganiser(const TKQZRCsmCntClrInfo& rec);
    static bool selfIsManager();

    struct TMngSheet
    {
        bool usRgsTab = false; // the on-behalf sheet's tab
        bool preDel = false, destroy = false, usRgs = false, nmOver = false;
        QString memo;
        // Only type 13: edit limits, count for subsidy, pay the subsidy.
        bool edRgs = false, toVd = false, vdOk = false;
    };
    static TMngSheet mngSheet(const TKQZRCsmCntClrInfo& rec);
    // The subsidy buttons by stage and validation state.
    static void setMngVdBtns(const TKQZRCsmCntClrInfo& rec, TMngSheet& m);

    // What every one of these dialogs shows the same way.
    struct TCommon
    {
        QString title, nameLabel, name, owner, createTime, stage, drawText, allNote, stgNote, result;
        TTimeRule time;
        QString ownFund, fee;
        bool injectPanel = false; // others may put money in
        QString noInjectText;
        bool ownSideVisible = false; // the side, team or champion the organiser's money backs
        QString ownSide, injectMin;
        bool injectControls = false; // side box or champion, amount, button: not for the organiser
        bool injectBtn = false;
        TMngSheet mng;
    };
    static void fillCommon(TCommon& p, const TKQZRCsmCntClrInfo& rec, const TKQZRContestInfo* base,
                           const TKQGOLangDic& lang, const QString& typeName);

    // The lines the on-behalf registration's answer leaves in the nickname memo, and
    // whether the dialog refreshes afterwards (with the on-behalf sheet shown).
    struct TUrgsReport
    {
        QStringList lines;
        bool refresh = false;
    };
    static TUrgsReport urgsReport(qint32 errcode, const QStringList* ok, const QStringList* failed,
                                  const TKQGOLangDic& lang);
    // The nicknames of the memo's lines, trimmed, empty lines dropped.
    static QStringList nickLines(const QString& memoText);

    // ---- group two-side (13) ----
    struct TGdbPage : TCommon
    {
        QString maxTables;
        bool maxTablesVisible = false;
        QString sideName[2], limit[2], rgsLabel[2];
        bool limitDetails[2] = {false, false};
        bool sideChoice = false; // radio buttons and their labels
        int checkedSide = 1;
        bool registerBtn = false;
        QStringList injectItems;
        QString injectTitle[2];
        QString rgsTitle[2];
    };
    static TGdbPage gdbPage(const TKQZRCsmCntClrInfo& rec, const TKQZRContestInfo* base, const TKQGOLangDic& lang);
    // The register button after a side was picked.
    static bool gdbCanRegister(const TKQZRCsmCntClrInfo& rec, int side);

    // The step between the fee check and the request: a contest counted for subsidy
    // (validation state 1) needs the computer's identifier first.
    enum TRgsStep { rsSend, rsShow, rsAsk, rsNothing };
    // hdresult/hdmsg: the identifier check's answer (0 known, 1 a message, 2 a question).
    static TRgsStep gdbRgsStep(qint32 vdState, int hdresult, const QString& hdmsg);
    // After the user agreed to register the computer: where no registration program
    // stands beside the client, the dialog says so instead of waiting for it.
    static QString rgsProgramMissingText(const TKQGOLangDic& lang);

    // ---- group relay (14) ----
    struct TGpgPage : TCommon
    {
        QString order;
        int teams = 2;
        QString teamName[4], limit[4], markLabel[4];
        bool teamVisible[4] = {true, true, false, false}; // name, limit, detail button and team mark
        bool limitDetails[4] = {false, false, false, false};
        QStringList rgsItems; // the team box
        bool teamBox = false, registerBtn = false;
        QStringList injectItems, listItems; // the team box of the money, the two list boxes
        // Registrant lists A to D: title (hidden when empty), rows shown, height.
        QString rgsTitle[4];
        bool rgsFilled[4] = {true, true, false, false};
        int listHeight = 435;
    };
    static TGpgPage gpgPage(const TKQZRCsmCntClrInfo& rec, const TKQZRContestInfo* base, const TKQGOLangDic& lang);
    // A list title with its count.
    static QString gpgRgsTitle(const QString& teamName, int count, const TKQGOLangDic& lang);
    // The team of the checked on-behalf mark: 1, 2, 3, else 4.
    static int gpgMarkTeam(const bool checked[4]);
    // How the team marks look: team colours fixed, the checked one framed red and bold.
    struct TMarkLook
    {
        TKQColor label, frame;
        bool bold = false;
    };
    static TMarkLook gpgMarkLook(int team, int checkedTeam);

    // ---- reward popups ----
    struct TRwdGdp
    {
        QString toWhom, rank1Label, rank2Label, rule, rank1, rank2;
    };
    static TRwdGdp rwdGdp(qint32 chstype, const TKQZRCsmCntRwdMng& rwd, const TKQGOLangDic& lang);
    struct TRwdGpg
    {
        QString rule;
        QString label[4], amount[4];
        bool visible[4] = {true, true, true, true};
    };
    static TRwdGpg rwdGpg(qint32 chstype, qint32 gpcut, const TKQZRCsmCntRwdMng& rwd, const TKQGOLangDic& lang);
    // The rule note of every reward popup.
    static QString rwdRule(qint32 chstype, const TKQZRCsmCntRwdMng& rwd, const TKQGOLangDic& lang);
};
