#pragma once
// The room of one Go contest game (room type 20): the server drives the game with a
// ready countdown, the guess for the first move, the start with the contest's time rule,
// every move with the mover's remaining time, counting arbitration and the end. The two
// players play; everybody else watches, ordinary watchers ten moves behind. Contest
// managers watch without delay, follow counting and can impose a result.
//
// The room reaches the server through a send port, the main window through the room host
// (KQRoomHost) and the hall, the contest area and the main window's other parts through
// IKQZRCntRoomServices.
#include "core/CKQGOGameRuleInfo.h"
#include "core/CKQGoUserInfo.h"
#include "goroom/route/CKQGoTrsBeanRooms.h"
#include "goroom/contest/CKQGoZRCntClock.h"
#include "goroom/contest/CKQGoZRCntGmMng.h"
#include "roomkit/contest/CKQCntUserMenu.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/money/CKQMoneyInterfaces.h"
#include "roomkit/play/CKQPlayState.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"

#include <QPointer>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class TKQWebBSUtil;
class TKQWebPane;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TKQGOLangDic;
class TKQGnrlTrsBean;
class TDialogGameLookOn;
class TKQGoTrsBeanSend;
class TKQImgGdiBitBtn;
class TKQRoomHost;
class TKQTimeShow;
class IKQSendPort;

// What the room needs of the hall, the contest area and the main window beyond the room
// host. The main window serves every operation (what it cannot serve yet goes to its one
// "not available" place).
class IKQZRCntRoomServices
{
public:
    virtual ~IKQZRCntRoomServices() = default;
    // The hall's record of an online user, or none.
    virtual const TKQGoUserInfo* hall_User(const QString& userid) const = 0;
    virtual bool hall_IsBlocked(const QString& userid) const = 0;
    // The local user; none before the login.
    virtual const TKQGoUserInfo* own_User() const = 0;
    // The hall drops the user's own ready-for-a-game state (telling the server if it was set).
    virtual void cancel_OwnGoReady() = 0;
    // The contest area: the game's information line (empty when it does not know the game),
    // its no-show rule text, the text after an own game, and dropping a refused game.
    virtual QString contest_GameLine(const QString& cntid, const QString& gmid) const = 0;
    virtual QString contest_NoShowRule(const QString& gmid, bool isaddgm) const = 0;
    virtual QString contest_GameOver(const QString& cntid, const QString& gmid, bool isdraw, bool iswon) = 0;
    virtual void contest_DropGame(const QString& cntid, const QString& gmid) = 0;
    // The main window's between-games flag, title, game-over animation and full screen.
    virtual void set_GmResting(bool resting) = 0;
    virtual void update_FormCaption() = 0;
    virtual void show_Flash(qint32 id) = 0;
    virtual void opt_FullScreen() = 0;
    // Chat: whether the user may chat at all and in this room, and a received line as
    // the main window formats it for Go (lines are sent through the send port).
    virtual bool can_ChatAll() const = 0;
    virtual bool is_InForbitChatRm(qint32 rmid) const = 0;
    // The chat word filter and the tip shown instead of a filtered line.
    virtual bool is_InWordShield(const QString& text) const = 0;
    virtual QString civility_Tip() const = 0;
    virtual QString chat_Line(const QString& userid, const QString& msg) const = 0;
    // The main window's record-study (look-on) dialog, or none; and the study window
    // opened on a record copy at a move.
    virtual TDialogGameLookOn* lookOn_Dialog() const = 0;
    virtual void show_StudyDlg(const TKQGoSGFInfo& record, qint32 rmid, qint32 stindex, bool candgm, qint32 qpnum) = 0;
    // The place-a-bet dialog of the room (money kind whatmy), and the bet statistics
    // dialog with the totals and the user's own bets on black (selfbk) and white (selfwt).
    virtual void show_ToBetDlg(qint32 rmid, qint32 whatmy, const QString& bkname, const QString& wtname) = 0;
    virtual void show_BetInfoDlg(qint32 rmid, qint32 whatmy, const QString& bkname, const QString& wtname,
                                 const QString& allbet, const QString& fstbet, const QString& selfbk,
                                 const QString& selfwt) = 0;
    // A user-menu item chosen for a user of room rmid; the game request answers the chat
    // line that tells of it (empty for the other items).
    virtual QString user_MenuAction(KQZRCntUserItem item, const QString& userid, qint32 rmid) = 0;
    // A shared diagram opened in the study window.
    virtual void show_DgmStudy(const TKQZerinSmcDgm& dgm, qint32 rmid, bool candgm) = 0;
    // The player's record of a finished game.
    virtual void save_Record(const TKQGoSGFInfo& record) = 0;
    // Passes allowed to a player in one game (contest rule defaults).
    virtual qint32 pass_Limit() const = 0;
};

class TFmGOZRCntGmRm : public TKQGoFrameInterface,
                       public TKQGoContestRoomOps,
                       public IKQZRCntBoardOwner,
                       public IKQRoomOwnerCtrl,
                       public IKQRoomBet
{
    Q_OBJECT
public:
    static constexpr KQRoomKind RoomType = KQRoomKind::Contest;
    // Room status.
    static constexpr qint32 NotBegun = -1;
    static constexpr qint32 Playing = 3;
    static constexpr qint32 Over = 4;
    static constexpr qint32 DisconnectSeconds = 300;

    TFmGOZRCntGmRm(qint32 roomid, IKQSendPort* port, IKQZRCntRoomServices* services, QWidget* parent = nullptr);
    ~TFmGOZRCntGmRm() override;

    // ---- the frame ----
    KQRoomKind get_RoomType() const override { return RoomType; }
    qint32 get_ChessType() const override { return ChessGo; }
    QString get_FrameTitleInfo() const override;
    bool can_CallManager() const override;
    void set_StoneSoundAffect(bool issd) override;
    void reset_GoImg() override;
    void reset_WebFont() override;
    void set_RoomNum(qint32 rmid);

    // ---- queries ----
    bool is_SelfGmUser() const;
    // 1 the local user plays black, 2 white, -1 he does not play.
    qint32 is_SelfIsFirst() const;
    bool is_SelfPlayGming() const override;
    bool is_SelfCntMng() const;

    // ---- users and chat ----
    void add_user(const TKQGoUserInfo& usinfo, bool isroom_user);
    void del_user(const QString& userid);
    void update_user(const TKQGoUserInfo& usinfo);
    void add_ChatMsg(const QString& html) override;
    void add_ChatMsgByUsid(const QString& userid, const QString& msg) override;
    void add_ChatMsgByUsid(const QString& userid, qint32 msgid) override;
    void set_CanChat(bool canchat) override;
    void exit_Room() override;
    void send_ChatMsg();

    // ---- events of the general messages ----
    void dts_RecGmRdyDwCnt(qint32 seconds, bool isaddgm);
    void showDlg_GuessStone(bool isfirst);
    void dts_RecZRCntGmStart(const QString& gmid, const QString& blackid, bool isaddgm, qint32 stmall, qint32 stmstp,
                             qint32 stmsnd, qint32 stmcut);
    void dts_RecUsRjtGm(const QString& cntid);

    // ---- events of the Go bean ----
    void do_SelfSurnd() override;
    void dts_SOneDisConnect(const QString& usid, const QString& usnick) override;
    void dts_RecIniGmNotRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                           const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                           const QString& us2nick, qint32 us2lev, qint32 us2score, qint32 dwsdct, bool iaaddgm,
                           bool isneedag, const QStringList& uslist) override;
    void dts_RecIniGmPlayRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                            const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                            const QString& us2nick, qint32 us2lev, qint32 us2score, bool us1isfst, bool us1isdsnet,
                            bool us2isdsnet, qint32 us1lftm, qint32 us2lftm, qint32 us1sdct, qint32 us2sdct,
                            qint32 us1dsct, qint32 us2dsct, qint32 us1apstct, qint32 us2apstct, qint32 actvus,
                            qint32 gmstus, qint32 gmwiner, const QString& winscr, bool isaddgm, qint32 stmall,
                            qint32 stmstp, qint32 stmsnd, qint32 stmcut, const QList<TKQGoStone>& stids,
                            const QStringList& uslist) override;
    void set_BdSmBtnPos(bool show) override;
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
    void BetInfo_NormChg(qint32 betstus, qint32 whatmy, const QString& fstbet, const QString& allbet) override;
    void BetInfo_RecClrInfo(qint32 betstus, qint32 whatmy, const QString& selfbetsct, const QString& selfbetfst,
                            const QString& fstbet, const QString& allbet) override;
    void BetInfo_SetSelfCanBet(bool canbet) override { is_selfcanbet = canbet; }
    void rec_UsScmDgm(const TKQZerinSmcDgm& sminfo) override;
    void show_ScmDgmStudy(const QString& dgmid);

    // ---- the board's owner ----
    void dts_SndGoStone(int x, int y, int stcol) override;
    void board_OwnDeadMark(int stcol, int x, int y) override;
    void board_OwnDBLiveMark(int stcol, int x, int y) override;

    // ---- buttons and menus ----
    void Btn_PassOneClick();
    void Btn_AppCalcClick();
    void Btn_SureDeadClick();
    void Btn_CancelDeadClick();
    void dts_SfGmOver_Snd(); // the resign button
    void Btn_RExtRoomClick();
    void Btn_BetInfoClick();
    void Btn_ToBetClick();
    // 3700 with 1 black wins, 2 white wins, 3 draw.
    void do_MngJudge(qint32 result);
    // 2204 with 1 rogue play, 2 impoliteness.
    void do_CallMng(qint32 reason);
    void to_ShowOrbitJudge();
    void crt_StudyWindow();
    // The user menu for usid (set_UserMenuItems), and showing it at a screen point.
    KQZRCntUserMenu set_UserMenuItems(const QString& usid) const;
    void show_UserMenu(const QString& usid, const QPoint& global);
    // A user-menu item on USID_SHOW; the game request's line goes to both chat panes.
    void do_UserMenuItem(KQZRCntUserItem item);
    QString USID_SHOW;
    // A click on a column header of the user list.
    void LstVw_UsListColumnClick(int column);
    bool Sort_FQ = false;
    int Comp_Sort = 0;
    // The record-study dialog follows this room's current game.
    bool Is_NeedRfhStdyDlg() const;

    // ---- the parts of the game ----
    void gm_DoCalc();
    void set_GmPause();
    void set_GmContinue();
    void dts_GameOver(qint32 code, const QString& winscr);

    // ---- clocks, heartbeat, disconnections ----
    void Timer_CalTimer();
    void Timer_HeatBeatTimer();
    void Timer_DisCtTimer();
    void Timer_GmReadyTimer();
    void GmTmMng_OnlyShow(bool black, bool enabled);
    void GmTmMng_ReSetTmVal(bool black, qint32 mainLeft, qint32 periodsLeft);
    void dts_SfGmOver_TmFw();
    void gm_UserDisNet();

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

    // ---- state ----
    qint32 Status_CntGm = NotBegun;
    bool RmTp_IsLkON = true;
    QString ZRCnt_SeqId, ZRCTGM_SeqId, ZRCntGm_SInfo;
    bool Is_CntGmAtch = false;
    TKQGOGameRuleInfo GM_RuleInfo;
    TKQGoUserInfo GmUserObj_Fst, GmUserObj_Sct;
    bool User1_IsFst = true;
    bool IsGmUsDsNet_Fst = false, IsGmUsDsNet_Sct = false;
    qint32 GmUsDsNtCount_Fst = 0, GmUsDsNtCount_Sct = 0;
    TKQGoZRCntClock Clocks; // black's clock GmTm_Fst, white's GmTm_Sct
    std::unique_ptr<TKQGoZRCntGmMng> Mng_CntGm;
    qint32 Int_GmDwCnt = 0;
    bool CLOver_Self = false, CLOver_Other = false;
    QString GmOverRst_ShowStr;
    qint32 sf_pass_count = 0;
    qint32 Now_QPNumID = 0;
    qint32 time_discont = 0;
    bool IS_SDPLAY = true;
    bool is_CanChatMsg = true;
    qint32 zrrmbet_status = 3, zrrmbet_mny = 3;
    // The user may bet in this room: not a manager, and the server has not refused it.
    bool is_selfcanbet = true;
    TKQmcDgmListMng List_ShowDgm;
    QString zrrmbet_all, zrrmbet_fst;
    // The guess-first question: returns 0 first or 1 second. The dialog unless replaced.
    std::function<int(bool isfirst)> guessAsk;

    // ---- widgets (named as the form names them) ----
    QWidget* Pnl_GmBoardBase = nullptr;
    QWidget* Pnl_GmReady = nullptr;
    QLabel* Lbl_RdyGm = nullptr;
    TKQTimeShow* STmShow_GmReady = nullptr;
    QLabel *Label_BlackName = nullptr, *Label_WhiteName = nullptr;
    QLabel *Label_BlackSecCout = nullptr, *Label_WhiteSecCout = nullptr;
    QLabel *Label_BlackEAT = nullptr, *Label_WhiteEat = nullptr;
    QLabel *Label_LmtmInfo = nullptr, *Label_SctTmInfo = nullptr;
    TKQTimeShow *SpTm_BK = nullptr, *SpTm_WT = nullptr, *SpTm_DisCnt = nullptr;
    QWidget *Pnl_Lft_BtmTlGm = nullptr, *Pnl_Lft_BtmTlLkOn = nullptr;
    TKQImgGdiBitBtn *Btn_PassOne = nullptr, *Btn_AppCalc = nullptr, *Btn_SureDead = nullptr, *Btn_CancelDead = nullptr,
                    *Btn_ToLoss = nullptr;
    TKQImgGdiBitBtn *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                    *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr, *Btn_goJump = nullptr;
    QLineEdit* Edit_GoJump = nullptr;
    TKQImgGdiBitBtn *Btn_RExtRoom = nullptr, *Btn_RMenu = nullptr, *Btn_RStudy = nullptr, *Btn_RShowNum = nullptr,
                    *Btn_ROrbit = nullptr, *Btn_ShowCodP = nullptr, *Btn_ShowTools = nullptr,
                    *Btn_FullScreenP = nullptr;
    QWidget* Pnl_Lft_BtmBase = nullptr;
    TKQImgGdiBitBtn *Btn_ToBet = nullptr, *Btn_BetInfo = nullptr, *Btn_Cheer = nullptr;
    QWidget* Panel_Bet = nullptr;
    QLabel *Label_BkBet = nullptr, *Label_WtBet = nullptr;
    QPlainTextEdit* Memo_GmInfo = nullptr;
    QTreeWidget* LstVw_UsList = nullptr;
    TKQWebPane *Wbw_GmChat = nullptr, *Wbw_LkOnChat = nullptr;
    // The two chat panes' lines, links and menus.
    TKQWebBSUtil *SWebBws_GmChat = nullptr, *SWebBws_LkOnChat = nullptr;
    QLineEdit* Edit_Chat = nullptr;
    QMenu* R_UsOptMenu = nullptr;
    QTimer *Timer_Cal = nullptr, *Timer_HeatBeat = nullptr, *Timer_DisCt = nullptr, *Timer_GmReady = nullptr;

private:
    const TKQGOLangDic& lang() const;
    TKQRoomHost* host() const;
    QString ownId() const;
    const TKQGoUserInfo& blackUser() const { return User1_IsFst ? GmUserObj_Fst : GmUserObj_Sct; }
    const TKQGoUserInfo& whiteUser() const { return User1_IsFst ? GmUserObj_Sct : GmUserObj_Fst; }
    QString nickOf(const QString& usid) const;
    bool is_User1(const QString& usid) const { return usid == GmUserObj_Fst.user_id; }
    bool board_HasGame() const;
    // Whether the room and its game are still those asked about before a modal question.
    struct Asked
    {
        QPointer<TFmGOZRCntGmRm> room;
        qint32 game;
    };
    Asked asked() { return {QPointer<TFmGOZRCntGmRm>(this), Now_QPNumID}; }
    static bool still(const Asked& a) { return a.room && a.room->Now_QPNumID == a.game; }
    bool ask_Yes(const QString& text);

    void build_Form();
    void ini_SkinAndTexts();
    void setSkin_IsLkOn(bool watchers);
    void set_RoomBtnEnb();
    void set_GmToolBtnEnb();
    TKQPlayState play_State() const;
    void set_Players(const QString& us1id, const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                     const QString& us2nick, qint32 us2lev, qint32 us2score);
    void gmLogc_SetGmRealUsFst(const QString& blackid) { User1_IsFst = blackid == GmUserObj_Fst.user_id; }
    void add_userList(const QStringList& ids);
    void set_UserListGMOrder();
    void move_RowToTop(const QString& userid);
    void fill_Row(QTreeWidgetItem* it, const TKQGoUserInfo& u);
    void update_UserCountHeader();
    void addGmInfo_ToMemo(const QStringList& lines);
    void add_CntGmInfoShow();
    void add_GmRuleInfoToShow(const TKQGOGameRuleInfo& rule);
    void add_CalcResultInfo();
    void set_GmUsRmShowInfo();
    void show_Captures();
    void show_BetRateInfo();
    bool can_CntinBet() const;
    void hide_Ready();
    void stop_AllTimers();
    void start_Clock();
    void show_Clocks(bool bkEnabled, bool wtEnabled);
    void dts_SndCalcOver();
    void dts_SndCalcResult();
    void play(KQCntClockSound s);
    void to_PlayersPane(const QString& text);
    void set_Rule(qint32 stmall, qint32 stmsnd, qint32 stmcut);

    IKQSendPort* m_port;
    IKQZRCntRoomServices* m_services;
    std::unique_ptr<TKQGoTrsBeanSend> m_goSend;
    std::unique_ptr<TKQGnrlTrsBean> m_gnrlSend;
    qint32 m_guessRound = 0; // changes with every guess question and game start
};
