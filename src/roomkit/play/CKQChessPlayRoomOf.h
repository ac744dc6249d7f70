#pragma once
// The game flow both chess play rooms run alike, over a game's traits: the rule and the
// players shown, the start, the clocks' tick and the heartbeat, take-backs, draw offers,
// resignation, time-out, the game over and its record, returns and late entries, the
// study window and the board diagrams. Each game's room derives from
// TKQChessPlayRoomOf<Traits> and keeps its form, its moves and what its rules say alone.
//
// Traits (KQChessPlayRoomTraitsOf, below) brings the game's facts (KQChessGameOf: Rule,
// MoveList, Record, Chess, setSound, codes) and
//   Mng       the board manager, with gameOverLine(result);
//   Rules     the game's play rules: the user's figures (KQChessUserFiguresOf: level,
//             wins, fails, levelText), nameLabel(nick, level), startText(lang, colour),
//             get_GmOverFlashID(result, localColour), timeOutResult(usid, firstId),
//             and frameTitle(lang, titleInputs);
//   StudyDlg  the study window, with instance(parent) and instanceIfAny().
// The members are defined in CKQChessPlayRoomOfImpl.h, which only the game's room
// source includes (it instantiates the template once).
#include "roomkit/play/CKQChessPlayRoom.h"

#include <QEvent>
#include <QLabel>

#include <memory>

class IKQMoneyDlgHost;

// A game's traits: its board manager (whose game brings the facts), its play rules and its
// study window.
template <class MngT, class RulesT, class StudyDlgT>
struct KQChessPlayRoomTraitsOf : MngT::Game, RulesT
{
    using Mng = MngT;
    using Rules = RulesT;
    using StudyDlg = StudyDlgT;
};

template <class Traits>
class TKQChessPlayRoomOf : public TKQChessPlayRoom
{
public:
    using Mng = typename Traits::Mng;
    using Rule = typename Traits::Rule;
    using Moves = typename Traits::MoveList;
    using QiPu = typename Traits::Record;

    TKQChessPlayRoomOf(QWidget* parent, qint32 rmid, const ReviewTrs& trs);
    ~TKQChessPlayRoomOf() override;

    // ---- the frame ----
    // The tab's title: the room, the players, the game type and the result.
    QString get_FrameTitleInfo() const override
    {
        KQPlayRoomRules::ChessTitleInputs t;
        t.roomId = this->get_RoomNum();
        t.discussing = this->Is_Discuss;
        t.blackLabel = this->Label_BlackName->text();
        t.fstLabel = this->Label_FstName->text();
        t.gameType = GM_RuleInfo.game_type;
        t.result = Mng_GamePlay->Manul_Chs.game_result;
        return Traits::Rules::frameTitle(this->lang(), t);
    }

    qint32 get_ChessType() const override { return Traits::Chess; }
    void set_StoneSoundAffect(bool isplay) override
    {
        IS_SDPLAY = isplay;
        Traits::setSound(*Mng_GamePlay, isplay);
    }

    // ---- negotiation and start ----
    void set_ModeWait();
    void set_ModeConsult();
    void set_GmRule(const Rule& rule);
    const Rule& get_GmRule() const { return GM_RuleInfo; }
    void set_GmConsultFalse(bool byself);
    void set_GmStart();

    // ---- the game ----
    void do_RecRegApp();
    void do_RecRegRsp(bool isagree);
    void do_RecRegApp(const QString& usid);
    void do_RecRegRsp(bool isagree, const QString& usid);
    void do_RecStdOffApp();
    void do_RecStdOffRsp(bool isagree);
    void do_RecStdOffApp(const QString& usid);
    void do_RecStdOffRsp(bool isagree, const QString& usid);
    void doself_Surrender() override;
    void net_ConnectionLost() override;
    void do_RecGmOverRst(const QString& usid, const QString& result);
    void dotm_gmfail() { do_RecGmOverRst(QString(), QStringLiteral("NOUSE")); }
    void dotm_gmtmoverflow(const QString& usid, const QString& usnick);
    QString get_LastGmQPInfo() const;

    // ---- disconnection, returns, entries (the first mover's values first) ----
    void dotm_ReCCmBackToGmOther(const QString& usid, bool usisown, bool ownisfst, qint32 fstlftm, qint32 bklftm);
    void dotm_ReCCmBackToGmSelf(qint32 fstlftm, qint32 bklftm, const QString& ownerid, const QString& rivalid,
                                bool ownisbk, qint32 regrmct, qint32 stfcut, const Rule& gmrule, const Moves& strec,
                                const QStringList& uslist);
    void ini_RmInfo_BegLkOn(const QString& fstusid, const QString& bkusid, const Rule& rule);
    // moveused: the seconds the side to move has used of its move.
    void ini_RmInfo_SAT(const Rule& rule, const Moves& strec, const QString& rmowner, const QString& rmrival,
                        const QString& fstnick, const QString& bknick, qint32 fstlev, qint32 bklev, bool owisfst,
                        qint32 owlftm, qint32 rvlftm, qint32 moveused = 0);
    void ini_RmInfo_OVR(const Rule& rule, const Moves& strec, const QString& fstnick, const QString& bknick,
                        qint32 fstlevel, qint32 bklevel, const QString& ovrst, const QString& usownerid);

    // ---- review ----
    void fp_RecCanDs();
    // A move of the review from the other side onto the board; what the game's move carries
    // besides the squares (chess: the promotion) goes to the board manager as it came.
    template <class... Extra>
    void fp_RecMoveStone(const QPoint& srcpt, const QPoint& dstpt, Extra... extra)
    {
        Mng_GamePlay->dofp_recGoStone(srcpt, dstpt, extra...);
    }

    // ---- the study window (the program's one) on the current or last game ----
    void show_StudyDlg();
    bool is_NeedRfhStdyDlg() const;

    // ---- bets ----
    // The main window's money senders for the bet windows of every room of the game;
    // none leaves them shut.
    static void set_MoneyHost(IKQMoneyDlgHost* money) { s_money = money; }

    // ---- board diagrams of the room's users: held back while a game runs ----
    void Show_UsScmDgmDlg(const QString& dgmid) override;

    // ---- what tests and the main window read ----
    Mng* manager() const { return Mng_GamePlay.get(); }
    qint32 localColour() const { return SFRM_TYPE == KQRoomKind::Play ? GM_RuleInfo.stone_col : 0; }
    // One second of each timer, for tests and the timers themselves.
    void Timer_CalTimer();
    void Timer_HeatBeatTimer();

protected:
    // The form's events, then a resize of the board panel fits the board to it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (this->form_Event(watched, event))
            return true;
        if (watched == this->Panel_LeftTopBase && event->type() == QEvent::Resize && Mng_GamePlay)
            Mng_GamePlay->to_ResizeBdSize();
        return TKQGoFrameInterface::eventFilter(watched, event);
    }
    // The board manager on the board panel, wired to the room; the game's room adds its
    // own move callback. The timers and the chat right are set up with it.
    void make_Board();
    // The game's buttons (take-back, draw, resignation), the review's, the marks, the
    // board's flip and coordinates, the study window and the exit wired to the flow.
    void wire_GameButtons();
    // The room's form, its buttons and board wired, the tool strip hidden; the game's
    // room then sets the board's move callback.
    void build_Room(const PlayForm& form)
    {
        this->build_PlayForm(form);
        wire_GameButtons();
        make_Board();
        this->set_BtmToolsShown(false);
        this->set_ButtonOpe();
    }
    // The clocks after the user's own move of colour GM_RuleInfo.stone_col: his stops,
    // the opponent's runs. The own main time left, for the move's message.
    qint32 clocks_AfterOwnMove();
    // The clocks after a move of colour mover with lefttime of its main time left. A
    // watcher's board gives no turn, his study window is refreshed (refresh(window)) and
    // the other colour's clock runs: true then. A player's clock of colour next runs and
    // his buttons follow the turn.
    template <class Refresh>
    bool clocks_AfterOtherMove(qint32 mover, qint32 lefttime, qint32 next, Refresh refresh)
    {
        this->Timer_Cal.stop();
        this->m_clocks.reset_ByOther(mover, lefttime, GM_RuleInfo);
        if (this->SFRM_TYPE == KQRoomKind::LookOn) {
            Mng_GamePlay->Game_Turn = false;
            this->Is_BlackTurn = mover == 1;
            if (is_NeedRfhStdyDlg())
                refresh(*Traits::StudyDlg::instanceIfAny());
            next = mover == 1 ? 2 : 1;
        }
        this->show_Clock(mover, false);
        this->show_Clock(next, true);
        this->Timer_Cal.start();
        if (this->SFRM_TYPE == KQRoomKind::LookOn)
            return true;
        this->set_ButtonOpe();
        return false;
    }
    // The strip of the game's tools under the board is shown (start, return, review allowed).
    virtual void show_GameTools() { set_BtmToolsShown(true); }
    // The players' faces.
    virtual void show_Faces(const QString& ownerid, const QString& rivalid, bool ownerIsFirst)
    {
        show_PlayerFaces(ownerid, rivalid, ownerIsFirst);
    }
    virtual void show_GmInfoByRule(const Rule& rule);
    // A user's row of the list: the name (the id for a user the hall does not know), the
    // level and the counts, with the sort keys of the level, wins and losses columns.
    void fill_UserCounts(QTreeWidgetItem* row, const QString& usid, const TKQGoUserInfo* u) const;
    void set_SelfColorShow();
    void set_GmUsRmShowInfo(const QString& ownerid, const QString& rivalid, bool ownerIsFirst, qint32 ownlv,
                            qint32 rivlv, const QString& ownnick, const QString& rivnick);
    void set_PlayerDisplay(const QString& fstnick, qint32 fstlev, const QString& bknick, qint32 bklev);
    qint32 rule_StoneCol() const override { return GM_RuleInfo.stone_col; }
    QString nickname_Shown(bool first) const override { return first ? fst_nickname_show : bk_nickname_show; }
    QString level_Text(const TKQGoUserInfo& u) const override;
    IKQMoneyDlgHost* money_Host() const override { return s_money; }
    void do_SelfTimeOut();
    void save_GmQiPu(QiPu& qp) const;
    void set_GmOverShowInfo(const QString& fstnick, const QString& bknick, qint32 fstlev, qint32 bklev,
                            const QString& result);
    // The colour whose clock runs after a return: the own while it is the local turn.
    qint32 returnClock() const;

    // State.
    Rule GM_RuleInfo;
    std::unique_ptr<Mng> Mng_GamePlay;
    bool self_IsFirst = false;
    QString gm_usid_fst, gm_usid_bk, fst_nickname_show, bk_nickname_show;
    qint32 gm_uslv_fst = 0, gm_uslv_bk = 0;

private:
    inline static IKQMoneyDlgHost* s_money = nullptr;
};
