#pragma once
// The room of one Go contest game (room type 20): the server drives the game with a
// ready countdown, the guess for the first move, the start with the contest's time rule,
// every move with the mover's remaining time, counting arbitration and the end. The two
// players play; everybody else watches, ordinary watchers ten moves behind. Contest
// managers watch without delay, follow counting and can impose a result.
//
// The room stands on the contest room of every game (TKQCntRoomBase). It reaches the
// server through a send port, the main window through the room host (KQRoomHost) and the
// hall, the contest area and the main window's other parts through IKQZRCntRoomServices.
#include "core/CKQGOGameRuleInfo.h"
#include "core/CKQGoUserInfo.h"
#include "goroom/route/CKQGoTrsBeanRooms.h"
#include "goroom/contest/CKQGoZRCntClock.h"
#include "goroom/contest/CKQGoZRCntGmMng.h"
#include "roomkit/contest/CKQCntRoomBase.h"
#include "roomkit/money/CKQMoneyInterfaces.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"

#include <memory>

class TKQGnrlTrsBean;
class TDialogGameLookOn;
class TKQGoTrsBeanSend;

// What the Go room needs beyond what every contest room needs. The main window serves
// every operation (what it cannot serve yet goes to its one "not available" place).
class IKQZRCntRoomServices : public IKQCntRoomServices
{
public:
    // The hall drops the user's own ready-for-a-game state (telling the server if it was set).
    virtual void cancel_OwnGoReady() = 0;
    // The contest area: the game's no-show rule text, and the text after an own game.
    virtual QString contest_NoShowRule(const QString& gmid, bool isaddgm) const = 0;
    virtual QString contest_GameOver(const QString& cntid, const QString& gmid, bool isdraw, bool iswon) = 0;
    // The main window's record-study (look-on) dialog, or none; and the study window
    // opened on a record copy at a move.
    virtual TDialogGameLookOn* lookOn_Dialog() const = 0;
    virtual void show_StudyDlg(const TKQGoSGFInfo& record, qint32 rmid, qint32 stindex, bool candgm, qint32 qpnum) = 0;
    // The player's record of a finished game.
    virtual void save_Record(const TKQGoSGFInfo& record) = 0;
    // Passes allowed to a player in one game (contest rule defaults).
    virtual qint32 pass_Limit() const = 0;
};

class TFmGOZRCntGmRm : public TKQCntRoomBase,
                       public TKQGoContestRoomOps,
                       public IKQZRCntBoardOwner,
                       public IKQRoomOwnerCtrl,
                       public IKQRoomBet
{
    Q_OBJECT
public:
    TFmGOZRCntGmRm(qint32 roomid, IKQSendPort* port, IKQZRCntRoomServices* services, QWidget* parent = nullptr);
    ~TFmGOZRCntGmRm() override;

    // ---- the frame ----
    QString get_FrameTitleInfo() const override;
    void set_StoneSoundAffect(bool issd) override;
    void reset_GoImg() override;
    void set_RoomNum(qint32 rmid) override;

    // ---- users and chat ----
    void add_ChatMsg(const QString& html) override { TKQCntRoomBase::add_ChatMsg(html); }
    void add_ChatMsgByUsid(const QString& userid, const QString& msg) override;
    void add_ChatMsgByUsid(const QString& userid, qint32 msgid) override;
    void set_CanChat(bool canchat) override { TKQCntRoomBase::set_CanChat(canchat); }
    void exit_Room() override;

    // ---- events of the general messages ----
    void dts_RecGmRdyDwCnt(qint32 seconds, bool isaddgm) override;
    void dts_RecZRCntGmStart(const QString& gmid, const QString& blackid, bool isaddgm, qint32 stmall, qint32 stmstp,
                             qint32 stmsnd, qint32 stmcut);

    // ---- events of the Go bean ----
    void do_SelfSurnd() override;
    void dts_SOneDisConnect(const QString& usid, const QString& usnick) override;
    void dts_RecIniGmPlayRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                            const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                            const QString& us2nick, qint32 us2lev, qint32 us2score, bool us1isfst, bool us1isdsnet,
                            bool us2isdsnet, qint32 us1lftm, qint32 us2lftm, qint32 us1sdct, qint32 us2sdct,
                            qint32 us1dsct, qint32 us2dsct, qint32 us1apstct, qint32 us2apstct, qint32 actvus,
                            qint32 gmstus, qint32 gmwiner, const QString& winscr, bool isaddgm, qint32 stmall,
                            qint32 stmstp, qint32 stmsnd, qint32 stmcut, const QList<TKQGoStone>& stids,
                            const QStringList& uslist) override;
    void set_BdSmBtnPos(bool show) override;
    // The board and its small buttons follow the board panel's size.
    bool eventFilter(QObject* o, QEvent* e) override;
    void dts_RecGoStone(const QString& usid, qint32 posx, qint32 posy, qint32 stcol, qint32 bstime,
                        qint32 secct) override;
    void dts_RecReqCalc(const QString& usid) override;
    void dts_RecRspCalc(const QString& usid, bool isagree) override;
    void dts_markDead(qint32 posx, qint32 posy, bool isnet) override;
    void dts_markDBLive(qint32 posx, qint32 posy, bool isnet) override;
    void dts_RecCalcOver(const QString& usid) override;
    void dts_RecCalcResult(const QString& winner, const QString& score) override;
    void gm_ContinuePlay() override;
    void dts_RecGameOver(const QString& winner, const QString& winscr) override;
    void dts_GmUsComBack(const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm, qint32 us2lftm,
                         qint32 us1lfsdct, qint32 us2lfsdct, qint32 us1dsct, qint32 us2dsct, qint32 actvus) override;
    void dts_RecStdOff(const QString& usid) override;
    void dts_RecRspStdOff(const QString& usid, bool isagree) override;

    // ---- bets (the main window's bet answers) ----
    void BetInfo_NormChg(qint32 betstus, qint32 whatmy, const QString& fstbet, const QString& allbet) override
    {
        TKQCntRoomBase::BetInfo_NormChg(betstus, whatmy, fstbet, allbet);
    }
    void BetInfo_RecClrInfo(qint32 betstus, qint32 whatmy, const QString& selfbetsct, const QString& selfbetfst,
                            const QString& fstbet, const QString& allbet) override;
    void BetInfo_SetSelfCanBet(bool canbet) override { is_selfcanbet = canbet; }
    void rec_UsScmDgm(const TKQZerinSmcDgm& sminfo) override;
    void show_ScmDgmStudy(const QString& dgmid) override;

    // ---- the board's owner ----
    void dts_SndGoStone(int x, int y, int stcol) override;
    void board_OwnDeadMark(int stcol, int x, int y) override;
    void board_OwnDBLiveMark(int stcol, int x, int y) override;

    // ---- buttons and menus ----
    void Btn_PassOneClick();
    void Btn_AppCalcClick();
    void Btn_SureDeadClick();
    void Btn_CancelDeadClick();
    void Btn_RExtRoomClick();
    void Btn_ToBetClick();
    void to_ShowOrbitJudge();
    void crt_StudyWindow();
    KQZRCntUserMenu set_UserMenuItems(const QString& usid) const override;
    // The record-study dialog follows this room's current game.
    bool Is_NeedRfhStdyDlg() const;

    // ---- the parts of the game ----
    // Counting begins; the instructions in a box unless the player has just answered the
    // question.
    void gm_DoCalc(bool inBox = true);
    void set_GmPause();
    void set_GmContinue();
    void dts_GameOver(qint32 code, const QString& winscr);

    // ---- clocks, heartbeat, disconnections ----
    void Timer_CalTimer() override;
    void Timer_HeatBeatTimer() override;
    void GmTmMng_OnlyShow(bool black, bool enabled);
    void GmTmMng_ReSetTmVal(bool black, qint32 mainLeft, qint32 periodsLeft);
    void dts_SfGmOver_TmFw();

    // ---- texts ----
    // The margin as it goes on the wire: shortest decimal form with ".".
    static QString marginWireText(double margin);
    // A received margin text in either decimal form; 0 when it is not a number.
    static double marginFromText(const QString& text);
    // The margin in words for the result questions.
    QString marginInWords(double margin) const;
    // The winner code of a game-over winner text.
    qint32 winnerCode(const QString& winner) const;
    // The game-over animation: 7 draw; 4 or 5 a player who lost with black or white;
    // 1 or 2 black or white won; -1 none.
    static qint32 overFlashId(qint32 code, qint32 selfRole, bool user1IsBlack, bool selfIsUser1);

    // ---- state beyond the base's (the first mover plays black) ----
    TKQGOGameRuleInfo GM_RuleInfo;
    TKQGoZRCntClock Clocks; // black's clock GmTm_Fst, white's GmTm_Sct
    std::unique_ptr<TKQGoZRCntGmMng> Mng_CntGm;
    bool CLOver_Self = false, CLOver_Other = false;
    qint32 sf_pass_count = 0;

    // ---- widgets beyond the base's (named as the form names them; the bet shares are
    // Label_BkBet and Label_WtBet) ----
    QLabel *Label_BlackName = nullptr, *Label_WhiteName = nullptr;
    QLabel *Label_BlackSecCout = nullptr, *Label_WhiteSecCout = nullptr;
    QLabel *Label_BlackEAT = nullptr, *Label_WhiteEat = nullptr;
    TKQTimeShow *SpTm_BK = nullptr, *SpTm_WT = nullptr;
    TKQImgGdiBitBtn *Btn_PassOne = nullptr, *Btn_AppCalc = nullptr, *Btn_SureDead = nullptr, *Btn_CancelDead = nullptr;
    TKQImgGdiBitBtn* Btn_goJump = nullptr;
    QLineEdit* Edit_GoJump = nullptr;
    TKQImgGdiBitBtn *Btn_RShowNum = nullptr, *Btn_ROrbit = nullptr;

private:
    // ---- the base's hooks ----
    void save_CutOffRecord(const QString& result) override;
    bool board_HasGame() const override;
    qint32 board_MoveCount() const override;
    void set_ToolBtnByStatus() override;
    void addGmInfo_ToMemo(const QString& text) override { addGmInfo_ToMemo(QStringList{text}); }
    void addGmInfo_ToMemo(const QStringList& lines) override;
    void show_Waiting(const QString& us1nick, const QString& us2nick, qint32 dwsdct) override;
    void set_Players(const QString& us1id, const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                     const QString& us2nick, qint32 us2lev, qint32 us2score) override;
    void send_GuessFst(bool firstOption, bool flag) override;
    void board_Away(bool away) override { Mng_CntGm->IS_INDISCONT = away; }
    bool board_ShowsLive() const override { return Mng_CntGm->can_ShowStone_ByLkOn(); }
    void resume_OwnGame() override { gm_ContinuePlay(); }
    // Every button follows a change of the connections.
    void connection_Buttons(bool /*away*/) override { set_ToolBtnByStatus(); }

    const TKQGoUserInfo& blackUser() const { return fstUser(); }
    const TKQGoUserInfo& whiteUser() const { return sctUser(); }
    bool ask_Yes(const QString& text);
    bool ask_Resign() override;

    void build_Form();
    void ini_SkinAndTexts();
    void setSkin_IsLkOn(bool watchers);
    void set_GmToolBtnEnb();
    TKQPlayState play_State() const;
    void gmLogc_SetGmRealUsFst(const QString& blackid) { User1_IsFst = blackid == GmUserObj_Fst.user_id; }
    void add_GmRuleInfoToShow(const TKQGOGameRuleInfo& rule);
    void add_CalcResultInfo();
    void set_GmUsRmShowInfo();
    void show_Captures();
    void start_Clock();
    void show_Clocks(bool bkEnabled, bool wtEnabled);
    void dts_SndCalcOver();
    void dts_SndCalcResult();
    void play(KQCntClockSound s);
    void set_Rule(qint32 stmall, qint32 stmsnd, qint32 stmcut);

    IKQZRCntRoomServices* m_services;
    std::unique_ptr<TKQGoTrsBeanSend> m_goSend;
    std::unique_ptr<TKQGnrlTrsBean> m_gnrlSend;
};
