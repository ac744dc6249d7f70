#pragma once
// What every Go play room plugs in: counting, watching, re-game and review, and the bet
// windows. The parts own the three controllers and answer their hosts with the room's
// own operations; the room's fields stay the record of the game state (the controllers'
// copies are handed over before and taken back after each of their steps).
//
// The main window installs them once with KQInstallGoPlayRoomParts (every room made by
// KQMakeGoPlayRoom then has them) and reaches the look-on handlers that the room has no
// operation for through KQGoPlayRoomParts(frame)->watching(...).
#include "goroom/play/CKQFramePlayGoRoom.h"
#include "goroom/play/CKQGoRoomCounting.h"
#include "goroom/play/CKQGoRoomReGame.h"
#include "goroom/play/CKQGoRoomWatch.h"

#include <memory>

class IKQMoneyDlgHost;
class TDlgToBet;
class TDlgBetInfo;

class TKQGoPlayRoomParts : public IKQGoPlayRoomParts
{
public:
    // money: the main window's money senders; none leaves the bet windows shut.
    TKQGoPlayRoomParts(TFramePlayGoRoom& room, IKQMoneyDlgHost* money);
    ~TKQGoPlayRoomParts() override;

    // ---- counting ----
    void game_to_AppCalc(TFramePlayGoRoom&) override;
    void game_ShowReqCalc(TFramePlayGoRoom&) override;
    void game_setAppCalc(TFramePlayGoRoom&, bool isagree) override;
    void net_StoneMarkDead(TFramePlayGoRoom&, qint32 x, qint32 y, qint32 col) override;
    void net_StoneMarkDBAlive(TFramePlayGoRoom&, qint32 x, qint32 y, qint32 col) override;
    void game_to_AppCalcOver(TFramePlayGoRoom&) override;
    void game_to_AppCancelCalc(TFramePlayGoRoom&) override;
    void game_ShowCalcOver(TFramePlayGoRoom&) override;
    void game_ShowCalcResult(TFramePlayGoRoom&, const QString& winner, const QString& score) override;
    void game_ShowAgreeCalc(TFramePlayGoRoom&) override;
    void game_ShowCancelCalc(TFramePlayGoRoom&) override;
    void show_CalcDetails(TFramePlayGoRoom&) override;
    void game_DoCancelCalc(TFramePlayGoRoom&) override;
    void game_Started(TFramePlayGoRoom&) override;

    // ---- watching ----
    void net_LkOnGoStone(TFramePlayGoRoom&, qint32 x, qint32 y, qint32 col) override;
    void net_LkOnPassOne(TFramePlayGoRoom&) override;
    void net_LkOnRecGmNotValid(TFramePlayGoRoom&) override;
    void dotm_LkOnGmTmOverflow(TFramePlayGoRoom&, const QString& usnick) override;
    void dotm_LkOnGmFail(TFramePlayGoRoom&) override;
    void net_LkOnGMNTMngLoss(TFramePlayGoRoom&, qint32 resid) override;
    // A running or finished game entered late (watch room) or the own game re-entered
    // (play room): the moves so far are replayed without a sound.
    void set_LKIniInfo(TFramePlayGoRoom&, const TKQGOGameRuleInfo& gmrule, const QList<TKQGoStone>& strec,
                       const QStringList& uslist) override;

    // ---- re-game and review ----
    void dotrs_RecQueryReGame(TFramePlayGoRoom&, qint32 regmstus) override;
    void dotrs_RecRspReGame(TFramePlayGoRoom&, bool isagree) override;
    void dotrs_RecReGm(TFramePlayGoRoom&) override;
    void dotrs_RecReGm_LKON(TFramePlayGoRoom&, const QString& blackuser) override;
    void set_ToDiscuss(TFramePlayGoRoom&, bool isdiscuss) override;
    void set_IsCanDiscuss(TFramePlayGoRoom&, bool iscan) override;
    void set_DiscussButtons(TFramePlayGoRoom&) override;
    bool is_Discussing(const TFramePlayGoRoom&) const override;
    void give_DiscussPower(TFramePlayGoRoom&, const QString& usid) override;
    void review_Act(TFramePlayGoRoom&, ReviewAct act) override;

    // ---- bets ----
    void show_ToBetDlg(TFramePlayGoRoom&) override;
    void show_BetInfoDlg(TFramePlayGoRoom&, const QString& selfbetfst, const QString& selfbetsct) override;

    // A look-on step the room has no operation for (requests, answers, counting and the
    // result of the watched game, its clocks, its start): f runs on the watch with the
    // room's state.
    template <class F>
    void watching(F&& f)
    {
        pull_Watch();
        f(m_watch);
        push_Watch();
    }
    // The review steps the main window passes on (control, stones and marks of a review).
    TKQGoRoomReGame& reGame() { return m_reGame; }
    const TKQGoRoomCounting& counting() const { return m_counting; }

    // The bet windows, made on first use; none before.
    TDlgToBet* betDlg() const { return m_betDlg.get(); }
    TDlgBetInfo* betInfoDlg() const { return m_betInfoDlg.get(); }

    // The user who controls the review, as the room was last told.
    QString Review_Holder;

private:
    class Host;
    void pull_Watch();
    void push_Watch();

    TFramePlayGoRoom& m_room;
    IKQMoneyDlgHost* m_money;
    std::unique_ptr<Host> m_host;
    TKQGoRoomCounting m_counting;
    TKQGoRoomReGame m_reGame;
    TKQGoRoomWatch m_watch;
    std::unique_ptr<TDlgToBet> m_betDlg;
    std::unique_ptr<TDlgBetInfo> m_betInfoDlg;
};

// Every play room made from now on gets its parts (money as for the parts; to make
// rooms without parts again: TFramePlayGoRoom::set_PartsMaker({})).
void KQInstallGoPlayRoomParts(IKQMoneyDlgHost* money);
// The parts of a play room frame; none for other frames and rooms without them.
TKQGoPlayRoomParts* KQGoPlayRoomParts(TKQGoFrameInterface* frame);
