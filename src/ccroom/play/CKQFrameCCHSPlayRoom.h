#pragma once
// The Chinese-chess play room: the room of a game between two users of the hall, type
// 2 for a player, 3 for a watcher (the challenger becomes a watcher when a game ends).
// The board belongs to its manager; what both chess games' rooms share (the user list,
// the chat pane, the information lines, the buttons, the disconnection countdown, the
// heartbeat, the review's holder and marks) lives in TKQChessPlayRoom. This room keeps
// its form, the players, both clocks, the game flow (moves, take-backs, draw offers,
// resignation, time-out, rule results), the returns and entries, the review's steps,
// the bets and the records. It reaches the main window through the play-room host and
// the room host; its rules live in CKQCCPlayRules.
#include "ccroom/play/CKQCCGMPlayMng.h"
#include "ccroom/play/CKQCCPlayRules.h"
#include "roomkit/play/CKQChessPlayRoom.h"

class IKQMoneyDlgHost;
class QLabel;
class QMenu;
class QPushButton;

class TFrameCCHSPlayRoom : public TKQChessPlayRoom
{
    Q_OBJECT
public:
    TFrameCCHSPlayRoom(QWidget* parent, qint32 rmid);
    ~TFrameCCHSPlayRoom() override;

    // ---- the frame ----
    qint32 get_ChessType() const override { return ChessChinese; }
    QString get_FrameTitleInfo() const override;
    void set_StoneSoundAffect(bool isplay) override;

    // ---- negotiation and start ----
    void set_ModeWait();
    void set_ModeConsult();
    void set_GmRule(const TKQCChsGameRuleInfo& rule);
    const TKQCChsGameRuleInfo& get_GmRule() const { return GM_RuleInfo; }
    void set_GmConsultFalse(bool byself);
    void set_GmStart();

    // ---- the game ----
    void doself_GoStone(const QPoint& srcpt, const QPoint& dstpt, qint32 rst);
    void doother_GoStone(const QString& usid, const QPoint& srcpt, const QPoint& dstpt, qint32 lefttime);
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
    // The connection to the server is lost: a player's running game is saved to the
    // records folder as it stands, marked cut off.
    void net_ConnectionLost();

    // The rule prompt of the board's last move (after the opponent's move), from the
    // sixth move on: a notice box while the setting asks for one, else a chat line.
    void show_RulePrompt();

    // ---- disconnection, returns, entries ----
    void dotm_ReCCmBackToGmOther(const QString& usid, bool usisown, bool ownisred, qint32 rdlftm, qint32 bklftm);
    void dotm_ReCCmBackToGmSelf(qint32 rdlftm, qint32 bklftm, const QString& ownerid, const QString& rivalid,
                                bool ownisbk, qint32 regrmct, qint32 stfcut, const TKQCChsGameRuleInfo& gmrule,
                                const TKQCCMovPsList& strec, const QStringList& uslist);
    void ini_RmInfo_BegLkOn(const QString& rdusid, const QString& bkusid, const TKQCChsGameRuleInfo& rule);
    void ini_RmInfo_SAT(const TKQCChsGameRuleInfo& rule, const TKQCCMovPsList& strec, const QString& rmowner,
                        const QString& rmrival, const QString& rdnick, const QString& bknick, qint32 rdlev,
                        qint32 bklev, bool owisRed, qint32 owlftm, qint32 rvlftm);
    void ini_RmInfo_OVR(const TKQCChsGameRuleInfo& rule, const TKQCCMovPsList& strec, const QString& rdnick,
                        const QString& bknick, qint32 rdlevel, qint32 bklevel, const QString& ovrst,
                        const QString& usownerid);

    // ---- review ----
    void fp_RecCanDs();
    void fp_RecMoveStone(const QPoint& srcpt, const QPoint& dstpt) { Mng_GamePlay->dofp_recGoStone(srcpt, dstpt); }

    // ---- the study window (the program's one) on the current or last game ----
    void show_StudyDlg();
    bool is_NeedRfhStdyDlg() const;

    // ---- bets (first side red) ----
    // The main window's money senders for the bet windows of every room; none leaves
    // them shut.
    static void set_MoneyHost(IKQMoneyDlgHost* money);

    // ---- board diagrams of the room's users: held back while a game runs ----
    void Show_UsScmDgmDlg(const QString& dgmid);

    // ---- chat ----
    void set_CanChat(bool canchat) override;

    // ---- what tests and the main window read ----
    TKQCCGMPlayMng* manager() const { return Mng_GamePlay.get(); }
    qint32 localColour() const { return SFRM_TYPE == KQRoomKind::Play ? GM_RuleInfo.stone_col : 0; }
    // One second of each timer, for tests and the timers themselves.
    void Timer_CalTimer();
    void Timer_HeatBeatTimer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_GmInfoByRule(const TKQCChsGameRuleInfo& rule);
    void set_SelfColorShow();
    void set_GmUsRmShowInfo(const QString& ownerid, const QString& rivalid, bool ownerIsRed, qint32 ownlv, qint32 rivlv,
                            const QString& ownnick, const QString& rivnick);
    void set_PlayerDisplay(const QString& rdnick, qint32 rdlev, const QString& bknick, qint32 bklev);
    void show_Clock(qint32 colour, bool active) override;
    void show_ReviewTools(bool began) override;
    qint32 rule_StoneCol() const override { return GM_RuleInfo.stone_col; }
    QString nickname_Shown(bool first) const override { return first ? rd_nickname_show : bk_nickname_show; }
    QString level_Text(const TKQGoUserInfo& u) const override;
    IKQMoneyDlgHost* money_Host() const override;
    void do_SelfTimeOut();
    void save_GmQiPu(TKQCCQiPu& qp) const;
    void set_GmOverShowInfo(const QString& rdnick, const QString& bknick, qint32 rdlev, qint32 bklev,
                            const QString& result);
    void build();
    void fill_Row(QTreeWidgetItem* row, const QString& usid, const TKQGoUserInfo* u) override;
    void place_BoardButtons();
    void switch_BtmTools();
    void set_BtmToolsShown(bool shown);
    void show_BtmTools();
    void set_UsFace(const QString& faceid, bool red);

    // State.
    TKQCChsGameRuleInfo GM_RuleInfo;
    std::unique_ptr<TKQCCGMPlayMng> Mng_GamePlay;
    bool self_IsRed = false;
    QString gm_usid_rd, gm_usid_bk, rd_nickname_show, bk_nickname_show;
    qint32 gm_uslv_rd = 0, gm_uslv_bk = 0;
    bool Tools_Shown = true; // the strip under the board is shown

public:
    // Controls, by their form names.
    QLabel* Image_RedFace = nullptr;
    QLabel* Image_BKFace = nullptr;
    QLabel* ImgStone_F = nullptr;
    QLabel* ImgStone_S = nullptr;
    QLabel* Label_RedName = nullptr;
    QLabel* SShp_RedRemTime = nullptr;
    QLabel* SShp_RedStepTime = nullptr;
    QLabel* Label_RedSecTime = nullptr;
    QPushButton* Btn_FullScreenP = nullptr;
    QPushButton* Btn_ShowTools = nullptr;
    QPushButton* Btn_ChatImgs = nullptr;
    QPushButton* Btn_PreChatMsg = nullptr;
};

// The Chinese-chess play room of a frame; none for other frames.
inline TFrameCCHSPlayRoom* KQCCPlayRoom(TKQGoFrameInterface* frame)
{
    return qobject_cast<TFrameCCHSPlayRoom*>(frame);
}
