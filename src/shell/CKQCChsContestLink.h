#pragma once
// The main window's side of the Chinese-chess contest game room: it opens the room on a
// tab or, for a player's game that runs full screen, inside the full-screen contest
// window, hands the room the game's messages (start and re-entry, moves, draw offers,
// the end, a player's return, chat, disconnections) and serves the room what it needs of
// the hall, the contest area and the main window.
#include "ccroom/CFmCCZRCntGmRm.h"
#include "protocol/CKQChsTrsReceivers.h"

class TZRMForm;
class TDlgCtGmFullScrCC;

namespace KQCChsContest {
// Whether a contest game of the local user opens full screen: only a player's game
// that is not a double-score game, full screen unless a custom contest says otherwise
// (customFullScreen: the contest is known and custom, with its flag).
bool opensFullScreen(bool selfPlays, qint32 contestKind, std::optional<bool> customFullScreen);
} // namespace KQCChsContest

class TKQCChsContestLink : public IKQCCZRCntRoomServices, public TKQCChsContestReceiver
{
public:
    explicit TKQCChsContestLink(TZRMForm& form) : m_form(form) {}

    // The open contest room of rmid (on a tab or in its window), or none.
    TFmCCZRCntGmRm* room(qint32 rmid) const;
    // The room before its game starts.
    void dRec_ZRGm_GmRmNotSt(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                             const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                             const QString& us2nick, qint32 us2lev, qint32 us2score, qint32 dwsdct, bool iaaddgm,
                             bool isneedag, const QStringList& uslist);
    // A move of the game; a disconnection; a chat line (false: not a room of this kind).
    void recStep(qint32 rmid, const QString& usid, qint32 lefttime, const QPoint& src, const QPoint& dst);
    bool disconnected(qint32 rmid, const QString& usid, const QString& usnick);
    bool chat(qint32 rmid, const QString& userid, const QString& msg);
    bool chat(qint32 rmid, const QString& userid, qint32 msgid);
    // Before the main window closes: whether an own game runs, and resigning every one.
    // Every room is walked, whatever one of them does.
    bool is_HaveGmRoomPlaying() const;
    void doSurrend_All();

    // ---- TKQCChsContestReceiver ----
    void dts_GoZRGm_CmStRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                           const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                           const QString& us2nick, qint32 us2lev, qint32 us2score, bool us1isfst, bool us1isdsnet,
                           bool us2isdsnet, qint32 us1lftm, qint32 us2lftm, qint32 us1dsct, qint32 us2dsct,
                           qint32 us1apstct, qint32 us2apstct, qint32 actvus, qint32 gmstus, qint32 gmwiner,
                           const QString& winscr, bool isaddgm, qint32 stmall, qint32 stmstp, qint32 stmsnd,
                           qint32 stmcut, const MoveList& strec, const QStringList& uslist) override;
    void dts_CCZRGm_RecStdOff(qint32 rmid, const QString& usid) override;
    void dts_CCZRGm_RecRspStdOff(qint32 rmid, const QString& usid, bool isagree) override;
    void dts_CCZRGm_RecGameOver(qint32 rmid, qint32 winner, const QString& winscr) override;
    void dts_CCZRGm_RecGmUsComBack(qint32 rmid, const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm,
                                   qint32 us2lftm, qint32 us1dsct, qint32 us2dsct, qint32 actvus) override;

    // ---- IKQCCZRCntRoomServices ----
    const TKQGoUserInfo* hall_User(const QString& userid) const override;
    bool hall_IsBlocked(const QString& userid) const override;
    bool hall_IsFriend(const QString& userid) const override;
    const TKQGoUserInfo* own_User() const override;
    void cancel_OwnReady() override;
    QString contest_GameLine(const QString& cntid, const QString& gmid) const override;
    QString contest_StdOffNote(const QString& gmid, bool isaddgm) const override;
    void contest_GameOver(const QString& cntid, const QString& gmid, bool iswin, bool isdraw) override;
    void contest_DropGame(const QString& cntid, const QString& gmid) override;
    void set_GmResting(bool resting) override;
    void update_FormCaption() override;
    void show_Flash(qint32 id) override;
    bool is_FullScreen() const override;
    void opt_FullScreen() override;
    TDlgCtGmFullScrInterface* fullScreen_Dlg(qint32 rmid) const override;
    bool can_ChatAll() const override;
    bool is_InForbitChatRm(qint32 rmid) const override;
    void send_ChatText(qint32 rmid, const QString& text) override;
    bool is_InWordShield(const QString& text) const override;
    QString civility_Tip() const override;
    QString chat_Line(const QString& userid, const QString& msg) const override;
    void show_StudyDlg(const TKQCCQiPu& record, qint32 rmid, qint32 qpnum, bool candgm, qint32 stindex) override;
    bool study_Shows(qint32 rmid, qint32 qpnum) const override;
    void study_Step(const QPoint& src, const QPoint& dst) override;
    void show_ToBetDlg(qint32 rmid, qint32 whatmy, const QString& rdname, const QString& bkname) override;
    void show_BetInfoDlg(qint32 rmid, qint32 whatmy, const QString& rdname, const QString& bkname,
                         const QString& allbet, const QString& fstbet, const QString& selfrd,
                         const QString& selfbk) override;
    QString user_MenuAction(KQZRCntUserItem item, const QString& userid, qint32 rmid) override;
    void show_DgmStudy(const TKQZerinSmcDgm& dgm, qint32 rmid, bool candgm) override;
    // Into the Chinese-chess records folder under a safe name made from the players.
    void save_Record(const TKQCCQiPu& record) override;
    bool ruleNotice_InDialog() const override;
    void set_RuleNoticeInDialog(bool on) override;

private:
    // The room of rmid: the open one, or a new one (full screen or on a new tab).
    TFmCCZRCntGmRm* open_Room(qint32 rmid, const QString& gmid, bool fullScreen, bool& created,
                              TDlgCtGmFullScrCC*& dlg);
    bool wantsFullScreen(const QString& us1id, const QString& us2id, const QString& gmid) const;
    void front(TFmCCZRCntGmRm* r, bool created, TDlgCtGmFullScrCC* dlg);

    TZRMForm& m_form;
};
