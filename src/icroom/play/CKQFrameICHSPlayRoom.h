#pragma once
// The chess play room: the room of a game between two users of the hall, type
// 2 for a player, 3 for a watcher (the challenger becomes a watcher when a game ends).
// The board belongs to its manager; what both chess games' rooms share (the user list,
// the chat pane, the information lines, the buttons, the disconnection countdown, the
// heartbeat, the review's holder and marks) lives in TKQChessPlayRoom. This room keeps
// its form, the players, both clocks, the game flow (moves, take-backs, draw offers,
// resignation, time-out, rule results), the returns and entries, the review's steps,
// the bets and the records. It reaches the main window through the play-room host and
// the room host; its rules live in CKQICPlayRules.
#include "icroom/play/CKQICGMPlayMng.h"
#include "icroom/play/CKQICPlayRules.h"
#include "roomkit/play/CKQChessPlayRoom.h"

class IKQMoneyDlgHost;
class QLabel;
class QMenu;
class QPushButton;

class TFrameICHSPlayRoom : public TKQChessPlayRoom
{
    Q_OBJECT
public:
    TFrameICHSPlayRoom(QWidget* parent, qint32 rmid);
    ~TFrameICHSPlayRoom() override;

    // ---- the frame ----
    qint32 get_ChessType() const override { return ChessInternational; }
    QString get_FrameTitleInfo() const override;
    void set_StoneSoundAffect(bool isplay) override;

    // ---- negotiation and start ----
    void set_ModeWait();
    void set_ModeConsult();
    void set_GmRule(const TKQIChsGameRuleInfo& rule);
    const TKQIChsGameRuleInfo& get_GmRule() const { return GM_RuleInfo; }
    void set_GmConsultFalse(bool byself);
    void set_GmStart();

    // ---- the game ----
    void doself_GoStone(const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg, qint32 rst);
    void doother_GoStone(const QString& usid, const QPoint& srcpt, const QPoint& dstpt, qint32 lefttime, qint32 pwchg);
    void do_RecRegApp();
    void do_RecRegRsp(bool isagree);
    void do_RecRegApp(const QString& usid);
    void do_RecRegRsp(bool isagree, const QString& usid);
    void do_RecStdOffApp();
    void do_RecStdOffRsp(bool isagree);
    void do_RecStdOffApp(const QString& usid);
    void do_RecStdOffRsp(bool isagree, const QString& usid);
    void doself_Surrender() override;
    void do_RecGmOverRst(const QString& usid, const QString& result);
    void dotm_gmfail() { do_RecGmOverRst(QString(), QStringLiteral("NOUSE")); }
    void dotm_gmtmoverflow(const QString& usid, const QString& usnick);
    QString get_LastGmQPInfo() const;

    // ---- disconnection, returns, entries ----
    void dotm_ReCCmBackToGmOther(const QString& usid, bool usisown, bool ownisWhite, qint32 wtlftm, qint32 bklftm);
    void dotm_ReCCmBackToGmSelf(qint32 wtlftm, qint32 bklftm, const QString& ownerid, const QString& rivalid,
                                bool ownisbk, qint32 regrmct, qint32 stfcut, const TKQIChsGameRuleInfo& gmrule,
                                const QList<KQIC_MOVPOS>& strec, const QStringList& uslist);
    void ini_RmInfo_BegLkOn(const QString& wtusid, const QString& bkusid, const TKQIChsGameRuleInfo& rule);
    void ini_RmInfo_SAT(const TKQIChsGameRuleInfo& rule, const QList<KQIC_MOVPOS>& strec, const QString& rmowner,
                        const QString& rmrival, const QString& wtnick, const QString& bknick, qint32 wtlev,
                        qint32 bklev, bool owisWhite, qint32 owlftm, qint32 rvlftm);
    void ini_RmInfo_OVR(const TKQIChsGameRuleInfo& rule, const QList<KQIC_MOVPOS>& strec, const QString& wtnick,
                        const QString& bknick, qint32 wtlevel, qint32 bklevel, const QString& ovrst,
                        const QString& usownerid);

    // ---- review ----
    void fp_RecCanDs();
    void fp_RecMoveStone(const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg)
    {
        Mng_GamePlay->dofp_recGoStone(srcpt, dstpt, pwchg);
    }
    // A received navigation: the board goes to the index the speaker sent, so that a
    // lost step does not leave the boards apart.
    void fp_NavTo(Nav nav, qint32 stdx);

    // ---- the study window (the program's one) on the current or last game ----
    void show_StudyDlg();
    bool is_NeedRfhStdyDlg() const;

    // ---- bets (first side white) ----
    // The main window's money senders for the bet windows of every room; none leaves
    // them shut.
    static void set_MoneyHost(IKQMoneyDlgHost* money);

    // ---- board diagrams of the room's users: held back while a game runs ----
    void Show_UsScmDgmDlg(const QString& dgmid);

    // ---- chat ----
    void set_CanChat(bool canchat) override;

    // ---- what tests and the main window read ----
    TKQICGMPlayMng* manager() const { return Mng_GamePlay.get(); }
    qint32 localColour() const { return SFRM_TYPE == KQRoomKind::Play ? GM_RuleInfo.stone_col : 0; }
    // The local player's side by user id: 1 white, 2 black, -1 a watcher.
    qint32 is_SelfIsFirst() const;
    QString whiteId() const { return gm_usid_wt; }
    QString blackId() const { return gm_usid_bk; }
    void add_GameInfoLine(const QString& text) { add_GameInfo(text); }
    // One second of each timer, for tests and the timers themselves.
    void Timer_CalTimer();
    void Timer_HeatBeatTimer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_GmInfoByRule(const TKQIChsGameRuleInfo& rule);
    void set_SelfColorShow();
    void set_GmUsRmShowInfo(const QString& ownerid, const QString& rivalid, bool ownerIsWhite, qint32 ownlv,
                            qint32 rivlv, const QString& ownnick, const QString& rivnick);
    void set_PlayerDisplay(const QString& wtnick, qint32 wtlev, const QString& bknick, qint32 bklev);
    void show_Clock(qint32 colour, bool active) override;
    void show_ReviewTools(bool began) override;
    qint32 rule_StoneCol() const override { return GM_RuleInfo.stone_col; }
    QString nickname_Shown(bool first) const override { return first ? wt_nickname_show : bk_nickname_show; }
    QString level_Text(const TKQGoUserInfo& u) const override;
    IKQMoneyDlgHost* money_Host() const override;
    void do_SelfTimeOut();
    void save_GmQiPu(TKQICQiPu& qp) const;
    void set_GmOverShowInfo(const QString& wtnick, const QString& bknick, qint32 wtlev, qint32 bklev,
                            const QString& result);
    void show_RulePrompt();
    void build();
    void fill_Row(QTreeWidgetItem* row, const QString& usid, const TKQGoUserInfo* u) override;

    // State.
    TKQIChsGameRuleInfo GM_RuleInfo;
    std::unique_ptr<TKQICGMPlayMng> Mng_GamePlay;
    bool self_IsWhite = false;
    QString gm_usid_wt, gm_usid_bk, wt_nickname_show, bk_nickname_show;
    qint32 gm_uslv_wt = 0, gm_uslv_bk = 0;

public:
    // Controls, by their form names.
    QLabel* Label_WTName = nullptr;
    QLabel* SShp_WTRemTime = nullptr;
    QLabel* SShp_WTStepTime = nullptr;
    QLabel* Label_WTSecTime = nullptr;
};

// The chess play room of a frame; none for other frames.
inline TFrameICHSPlayRoom* KQICPlayRoom(TKQGoFrameInterface* frame)
{
    return qobject_cast<TFrameICHSPlayRoom*>(frame);
}
