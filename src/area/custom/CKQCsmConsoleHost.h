#pragma once
// What the organiser's console of custom contests asks of the main window: the
// contest model and rules, the signed-in user, the requests (each by its named id
// through the contest bean), and the boxes and dialogs the main window owns.
#include <QList>
#include <QString>
#include <QStringList>

class QImage;
class TKQZRCntAreaModel;
class TKQZRContestDftRuleObj;
class TKQZRContestInfo;
class TKQZRCsmCntClrInfo;
class TKQGOLangDic;

class IKQCsmConsoleHost
{
public:
    virtual ~IKQCsmConsoleHost() = default;
    virtual TKQZRCntAreaModel& csm_Model() = 0;
    // The service's contest rules; none before they arrived.
    virtual const TKQZRContestDftRuleObj* csm_Rules() const = 0;
    virtual const TKQGOLangDic& csm_Lang() const = 0;
    virtual QString csm_OwnId() const = 0;
    virtual qint64 csm_Copper() const = 0;
    virtual bool csm_IsContestManager() const = 0;
    virtual bool csm_IsOnline(const QString& usid) const = 0;
    // A user's activity in the hall (user_act: 3 at a game), -1 when he is not online.
    virtual qint32 csm_UserAct(const QString& usid) const = 0;
    // A picture of the small list icons (users, logos); a null image for none.
    virtual QImage csm_ListIcon(qint32 idx) const = 0;

    // ---- requests ----
    virtual void csm_ReqFull(const QString& cntid) = 0;
    virtual void csm_StageOpe(const QString& cntid, qint32 mark) = 0;
    // The backed side goes as the contest keeps it: a team number, a nickname (the
    // multi-round champion) or "0" for none.
    virtual void csm_AddFunds(const QString& cntid, qint64 amount, const QString& side) = 0;
    virtual void csm_SetConditions(const QString& cntid, const QString& side, qint64 minimum) = 0;
    virtual void csm_StageNote(const QString& cntid, const QString& note) = 0;
    virtual void csm_GameTime(const QString& cntid, qint32 all, qint32 stp, qint32 snd, qint32 sct) = 0;
    virtual void csm_EndContest(const QString& cntid) = 0;
    virtual void csm_RandomPairing(const QString& cntid) = 0;
    virtual void csm_GameOpe(const QString& cntid, qint32 mark, bool autoGame, const QString& note,
                             const QStringList& gmids) = 0;
    virtual void csm_RemoveRegistrants(const QString& cntid, const QStringList& usids) = 0;
    virtual void csm_MoveRegistrants(const QString& cntid, qint32 from, qint32 to, const QStringList& usids) = 0;

    // ---- boxes and dialogs ----
    virtual void csm_ShowMessage(const QString& text) = 0;
    // A choice box: 1 for OK.
    virtual int csm_Ask(const QString& title, const QString& text, const QString& ok, const QString& cancel) = 0;
    // The offer to buy money when the user's copper is short.
    virtual void csm_OfferMoney(const QString& text) = 0;
    // The note of rooms opened early: false when cancelled.
    virtual bool csm_RoomNote(const QString& prompt, int maxLength, QString& note, bool& autoGame) = 0;
    // The pairing editor of the contest's type; its modal result (1 OK, -1 none).
    virtual int csm_PairingEditor(const TKQZRContestInfo& base, const TKQZRCsmCntClrInfo& rec, bool editable) = 0;
    // A file to save into (text or spreadsheet), empty when cancelled.
    virtual QString csm_SaveFileName(const QString& proposed, bool spreadsheet) = 0;
};
