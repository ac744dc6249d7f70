#pragma once
// The room of one Chinese-chess contest game (room type 20): the server drives the game
// with a ready countdown, the guess for the first move, the start with the contest's
// time rule, every move with the mover's remaining time, draw offers, disconnections
// and returns, and the end. The two players play (user 1 and user 2 in the server's
// order; the first mover plays red); everybody else watches, plain watchers eight plies
// behind. Managers watch live, can decide the result, and the players can call one.
//
// The room sits on a tab or inside its full-screen window; it reaches the server through
// a send port, the main window through the room host and IKQCCZRCntRoomServices.
#include "cchess/CKQCCHistory.h"
#include "cchess/CKQCCQiPu.h"
#include "ccroom/CKQCCZRCntGmMng.h"
#include "ccroom/CKQCCZRCntRules.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQZerinSmcDgm.h"
#include "roomkit/CKQCntUserMenu.h"
#include "roomkit/CKQGoFrameInterface.h"

#include <QPointer>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TDlgCtGmFullScrInterface;
class TKQGOLangDic;
class TKQImgGdiBitBtn;
class TKQRoomHost;
class TKQTimeShow;
class TKQTrsSendPort;
class TKQWebBSUtil;
class TKQWebPane;

// What the room needs of the hall, the contest area and the main window beyond the room
// host. The main window serves every operation.
class IKQCCZRCntRoomServices
{
public:
    virtual ~IKQCCZRCntRoomServices() = default;
    // The hall: a user's record (or none), the blocked and friends lists, the local user.
    virtual const TKQGoUserInfo* hall_User(const QString& userid) const = 0;
    virtual bool hall_IsBlocked(const QString& userid) const = 0;
    virtual bool hall_IsFriend(const QString& userid) const = 0;
    virtual const TKQGoUserInfo* own_User() const = 0;
    // The hall's automatic Chinese-chess game request is switched off.
    virtual void cancel_OwnReady() = 0;
    // The contest area: the game's line (empty when unknown), the contest's draw-offer
    // notice, the report of an own game's end, and dropping a refused game.
    virtual QString contest_GameLine(const QString& cntid, const QString& gmid) const = 0;
    virtual QString contest_StdOffNote(const QString& gmid, bool isaddgm) const = 0;
    virtual void contest_GameOver(const QString& cntid, const QString& gmid, bool iswin, bool isdraw) = 0;
    virtual void contest_DropGame(const QString& cntid, const QString& gmid) = 0;
    // The main window: between-games flag, caption, result animation, full screen.
    virtual void set_GmResting(bool resting) = 0;
    virtual void update_FormCaption() = 0;
    virtual void show_Flash(qint32 id) = 0;
    virtual bool is_FullScreen() const = 0;
    virtual void opt_FullScreen() = 0;
    // The full-screen window of the room, or none.
    virtual TDlgCtGmFullScrInterface* fullScreen_Dlg(qint32 rmid) const = 0;
    // Chat.
    virtual bool can_ChatAll() const = 0;
    virtual bool is_InForbitChatRm(qint32 rmid) const = 0;
    virtual void send_ChatText(qint32 rmid, const QString& text) = 0;
    virtual bool is_InWordShield(const QString& text) const = 0;
    virtual QString civility_Tip() const = 0;
    // A received line as the main window formats it for Chinese chess.
    virtual QString chat_Line(const QString& userid, const QString& msg) const = 0;
    // The study window: opened on a record copy at a move; whether it shows this room's
    // game qpnum; a further move of it.
    virtual void show_StudyDlg(const TKQCCQiPu& record, qint32 rmid, qint32 qpnum, bool candgm, qint32 stindex) = 0;
    virtual bool study_Shows(qint32 rmid, qint32 qpnum) const = 0;
    virtual void study_Step(const QPoint& src, const QPoint& dst) = 0;
    // Bets.
    virtual void show_ToBetDlg(qint32 rmid, qint32 whatmy, const QString& rdname, const QString& bkname) = 0;
    virtual void show_BetInfoDlg(qint32 rmid, qint32 whatmy, const QString& rdname, const QString& bkname,
                                 const QString& allbet, const QString& fstbet, const QString& selfrd,
                                 const QString& selfbk) = 0;
    // A user-menu item on a user of room rmid; the game request answers the chat line
    // that tells of it (empty for the other items).
    virtual QString user_MenuAction(KQZRCntUserItem item, const QString& userid, qint32 rmid) = 0;
    virtual void show_DgmStudy(const TKQZerinSmcDgm& dgm, qint32 rmid, bool candgm) = 0;
    // A player's record of a finished game.
    virtual void save_Record(const TKQCCQiPu& record) = 0;
    // The rule notices show in a dialog (else in the players' chat pane).
    virtual bool ruleNotice_InDialog() const = 0;
    virtual void set_RuleNoticeInDialog(bool on) = 0;
};

class TFmCCZRCntGmRm : public TKQGoFrameInterface
{
    Q_OBJECT
public:
    static constexpr qint32 RoomType = 20;
    static constexpr qint32 NotBegun = KQCCCntRules::NotBegun, Playing = KQCCCntRules::Playing,
                            Over = KQCCCntRules::Over;
    static constexpr qint32 DisconnectSeconds = 300;
    static constexpr qint32 RuleNoticeSeconds = 30;

    TFmCCZRCntGmRm(qint32 roomid, TKQTrsSendPort* port, IKQCCZRCntRoomServices* services, QWidget* parent = nullptr);
    ~TFmCCZRCntGmRm() override;

    // ---- the frame ----
    qint32 get_RoomType() const override { return RoomType; }
    qint32 get_ChessType() const override { return ChessChinese; }
    QString get_FrameTitleInfo() const override;
    bool can_CallManager() const override;
    void set_StoneSoundAffect(bool issd) override;
    void reset_GoImg() override;
    void reset_WebFont() override;
    void set_RoomNum(qint32 rmid);

    // ---- queries ----
    bool is_SelfGmUser() const;
    // 1 the local user plays red, 2 black, -1 he does not play.
    qint32 is_SelfIsFirst() const;
    bool is_SelfPlayGming() const;
    bool is_SelfMng() const;
    bool is_SelfDisconNet() const;

    // ---- users and chat ----
    void add_user(const TKQGoUserInfo& usinfo, bool isroom_user);
    void del_user(const QString& userid);
    void update_user(const TKQGoUserInfo& usinfo);
    void add_ChatMsg(const QString& html);
    void dts_RecChatMsg(const QString& userid, const QString& msg);
    void dts_RecChatMsg(const QString& userid, qint32 msgid);
    void set_CanChat(bool canchat);
    void send_ChatMsg();
    void rec_UsScmDgm(const TKQZerinSmcDgm& sminfo);
    void show_ScmDgmStudy(const QString& dgmid);
    KQZRCntUserMenu set_UserMenuItems(const QString& usid) const;
    void show_UserMenu(const QString& usid, const QPoint& global);
    void do_UserMenuItem(KQZRCntUserItem item);
    void LstVw_UsListColumnClick(int column);
    QString USID_SHOW;
    bool Sort_FQ = false;
    int Comp_Sort = 0;

    // ---- the server's messages ----
    void dts_RecIniGmNotRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                           const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                           const QString& us2nick, qint32 us2lev, qint32 us2score, qint32 dwsdct, bool iaaddgm,
                           bool isneedag, const QStringList& uslist);
    void dts_RecIniGmPlayRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                            const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                            const QString& us2nick, qint32 us2lev, qint32 us2score, bool us1isfst, bool us1isdsnet,
                            bool us2isdsnet, qint32 us1lftm, qint32 us2lftm, qint32 us1dsct, qint32 us2dsct,
                            qint32 us1apstct, qint32 us2apstct, qint32 actvus, qint32 gmstus, qint32 gmwiner,
                            const QString& winscr, bool isaddgm, qint32 stmall, qint32 stmstp, qint32 stmsnd,
                            qint32 stmcut, const TKQCCMovPsList& strec, const QStringList& uslist);
    void dts_RecGmRdyDwCnt(qint32 seconds, bool isaddgm);
    void showDlg_GuessStone(bool flag);
    void dts_RecZRCntGmStart(const QString& gmid, const QString& fstuserid, bool isaddgm, qint32 stmall, qint32 stmstp,
                             qint32 stmsnd, qint32 stmcut);
    void dts_RecUsRjtGm(const QString& cntid);
    void dts_RecGoStone(const QString& usid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 lefttime);
    void dts_RecStdOff(const QString& usid);
    void dts_RecRspStdOff(const QString& usid, bool isagree);
    void dts_GameOver(qint32 winner, const QString& resultCode);
    void dts_SOneDisConnect(const QString& usid, const QString& usnick);
    void dts_GmUsComBack(const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm, qint32 us2lftm,
                         qint32 us1dsct, qint32 us2dsct, qint32 actvus);

    // ---- bets ----
    void BetInfo_NormChg(qint32 betstus, qint32 whatmy, const QString& fstbet, const QString& allbet);
    void BetInfo_RecClrInfo(qint32 betstus, qint32 whatmy, const QString& selfbetfst, const QString& selfbetsct,
                            const QString& fstbet, const QString& allbet);
    bool can_CntinBet() const;

    // ---- the local player ----
    void dts_SndGoStone(const QPoint& src, const QPoint& dst, qint32 result);
    void dts_SndStdOff();    // the draw-offer button
    void dts_SfGmOver_Snd(); // the resign button
    void do_SelfSurnd();
    void to_CloseRoom(); // the leave button and the full-screen window's close request
    void exit_Room();
    void do_MngJudge(qint32 code);
    void do_CallMng(qint32 reason);
    void crt_StudyWindow();
    void set_BdSmBtnPos(bool show);
    bool Is_NeedRfhStdyDlg() const;

    // ---- clocks, heartbeat, disconnections ----
    void Timer_CalTimer();
    void Timer_HeatBeatTimer();
    void Timer_DisCtTimer();
    void Timer_GmReadyTimer();
    void gm_UserDisNet();

    // ---- state ----
    qint32 Status_CntGm = NotBegun;
    bool RmTp_IsLkON = true;
    QString ZRCnt_SeqId, ZRCTGM_SeqId, ZRCntGm_SInfo;
    bool Is_CntGmAtch = false;
    TKQCChsGameRuleInfo GM_RuleInfo;
    TKQGoUserInfo GmUserObj_Fst, GmUserObj_Sct;
    bool User1_IsFst = true;
    qint32 AppStdOff_Count = 0;
    QString GmOverRst_ShowStr;
    qint32 Int_GmDwCnt = 0;
    qint32 Now_QPNumID = 0;
    bool IS_SDPLAY = true;
    bool IsGmUsDsNet_Fst = false, IsGmUsDsNet_Sct = false;
    qint32 GmUsDsNtCount_Fst = 0, GmUsDsNtCount_Sct = 0;
    qint32 time_discont = 0;
    TKQCCZRCntClock Clocks;
    bool is_CanChatMsg = true, is_CanDgmMsg = true;
    qint32 zrrmbet_status = 3, zrrmbet_mny = 3;
    QString zrrmbet_all = QStringLiteral("0"), zrrmbet_fst = QStringLiteral("0");
    bool is_selfcanbet = true;
    TKQmcDgmListMng List_ShowDgm;
    std::unique_ptr<TKQCCZRCntGmMng> Mng_CntGm;
    // The guess question: returns 0 the first option or 1 the second. The dialog unless
    // replaced.
    std::function<int(bool flag)> guessAsk;
    // A yes/no question (1 yes); the full-screen window's or the main window's box
    // unless replaced.
    std::function<int(const QString& title, const QString& text)> askYes;

    // ---- widgets (named as the form names them) ----
    QWidget* Pnl_GmBoardBase = nullptr;
    QWidget* Pnl_GmReady = nullptr;
    QLabel* Lbl_RdyGm = nullptr;
    TKQTimeShow* STmShow_GmReady = nullptr;
    QLabel *Image_RedFace = nullptr, *Image_BKFace = nullptr;
    QLabel *Label_RedName = nullptr, *Label_BlackName = nullptr;
    TKQTimeShow *SpTm_Rd_AllTm = nullptr, *SpTm_Rd_StpTm = nullptr, *SpTm_Bk_AllTm = nullptr, *SpTm_BK_StpTm = nullptr,
                *SpTm_DisCnt = nullptr;
    QLabel *Label_RedSecTime = nullptr, *Label_BKSecTime = nullptr;
    QLabel *Label_LmtmInfo = nullptr, *Label_StpTmInfo = nullptr, *Label_SctTmInfo = nullptr;
    QWidget* Pnl_SelfSnd = nullptr;
    QLabel* ShpLabel_SfSndPmt = nullptr;
    QPlainTextEdit* Memo_GmInfo = nullptr;
    QWidget *Pnl_Lft_BtmBase = nullptr, *Pnl_Lft_BtmTlGm = nullptr, *Pnl_Lft_BtmTlLkOn = nullptr;
    TKQImgGdiBitBtn *Btn_ToLoss = nullptr, *Btn_ToStdOff = nullptr;
    TKQImgGdiBitBtn *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                    *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr;
    TKQImgGdiBitBtn *Btn_RExtRoom = nullptr, *Btn_RStudy = nullptr, *Btn_RMenu = nullptr;
    TKQImgGdiBitBtn *Btn_ShowTools = nullptr, *Btn_ShowCodP = nullptr, *Btn_FullScreenP = nullptr,
                    *Btn_TrsBoard = nullptr;
    QWidget* Panel_Bet = nullptr;
    QLabel *Label_FstBet = nullptr, *Label_SctBet = nullptr;
    TKQImgGdiBitBtn *Btn_ToBet = nullptr, *Btn_BetInfo = nullptr, *Btn_Cheer = nullptr;
    QTreeWidget* LstVw_UsList = nullptr;
    TKQWebPane *Wbw_GmChat = nullptr, *Wbw_LkOnChat = nullptr;
    TKQWebBSUtil *WBSUtil_GmUser = nullptr, *WBSUtil_Chat = nullptr;
    QLineEdit* Edit_Chat = nullptr;
    QMenu* R_UsOptMenu = nullptr;
    QTimer *Timer_Cal = nullptr, *Timer_HeatBeat = nullptr, *Timer_DisCt = nullptr, *Timer_GmReady = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    const TKQGOLangDic& lang() const;
    TKQRoomHost* host() const;
    QString ownId() const;
    const TKQGoUserInfo& redUser() const { return User1_IsFst ? GmUserObj_Fst : GmUserObj_Sct; }
    const TKQGoUserInfo& blackUser() const { return User1_IsFst ? GmUserObj_Sct : GmUserObj_Fst; }
    bool is_User1(const QString& usid) const { return usid == GmUserObj_Fst.user_id; }
    bool is_Player(const QString& usid) const
    {
        return !usid.isEmpty() && (usid == GmUserObj_Fst.user_id || usid == GmUserObj_Sct.user_id);
    }
    QString nickOf(const QString& usid) const;
    bool board_HasGame() const;
    // Whether the room and its game are still those asked about before a modal question.
    struct Asked
    {
        QPointer<TFmCCZRCntGmRm> room;
        qint32 game;
    };
    Asked asked() { return {QPointer<TFmCCZRCntGmRm>(this), Now_QPNumID}; }
    static bool still(const Asked& a) { return a.room && a.room->Now_QPNumID == a.game; }
    bool ask(const QString& title, const QString& text);
    QString roomCaption() const;
    void show_Message(const QString& text);

    void build_Form();
    void ini_SkinAndTexts();
    void setSkin_IsLkOn(bool watchers);
    void set_ToolBtnByStatus();
    void set_GmToolBtnEnb();
    KQCCCntRules::ToolInputs toolInputs() const;
    void set_Players(const QString& us1id, const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                     const QString& us2nick, qint32 us2lev, qint32 us2score);
    void set_Rule(qint32 stmall, qint32 stmstp, qint32 stmsnd);
    void add_userList(const QStringList& ids);
    void set_UserListGMOrder();
    QTreeWidgetItem* get_UserItem(const QString& userid) const;
    void move_RowToTop(const QString& userid);
    void fill_Row(QTreeWidgetItem* it, const TKQGoUserInfo& u);
    void update_UserCountHeader();
    void addGmInfo_ToMemo(const QString& text);
    void add_CntGmInfoShow();
    void add_GmRuleInfoToShow();
    void add_StdOffNote();
    QString stdOffNote() const;
    void set_GmUsRmShowInfo();
    void show_BetRateInfo();
    void hide_Ready();
    void stop_AllTimers();
    void set_GmPause();
    void set_GmContinue();
    void reset_Clock(bool isRed, qint32 remaining);
    void show_Clock(bool isRed, bool enabled);
    void show_ClocksByTurn();
    void dts_SfGmOver_TmFw();
    void toShow_GmRuleInfo();
    void toShow_GmRstInfo_ToWeb(const QString& text);
    void to_PlayersPane(const QString& text);
    void play(KQCCClockSound s);
    bool mayShowLive() const;

    TKQTrsSendPort* m_port;
    IKQCCZRCntRoomServices* m_services;
    qint32 m_guessRound = 0;
};
