#pragma once
// The main window's side of a chess contest game room, whatever the chess game: it opens
// the room on a tab or, for a player's game that runs full screen, inside the full-screen
// contest window, hands the room the game's messages (start and re-entry, draw offers,
// the end, a player's return, chat, disconnections), resigns the own games before the
// program closes, and serves the room what it needs of the hall, the contest area and
// the main window. Each game's link brings its rooms, windows, moves, record and study
// window.
#include "protocol/CKQTrsReceivers.h"
#include "roomkit/contest/CKQCntGmRoom.h"
#include "shell/links/CKQRoomLinkHost.h"

#include <optional>

class IKQMoneyDlgHost;
class TDlgCtGmFullScrRoom;
class TKQContestLink;
class TKQContestRoomLink;
class TKQGOSettingInfoDic;
class TKQGmFullScrDlgMng;
class TKQSession;

// What the chess contest links need of the main window beyond the room links' common host.
class IKQCntGmRoomLinkHost : public IKQRoomLinkHost
{
public:
    // The frames of every room tab; the frame of room rmid with its tab index (-1 off a tab).
    virtual QList<TKQGoFrameInterface*> allRoomFrames() const = 0;
    virtual TKQGoFrameInterface* roomTab(qint32 rmid, int* tabidx) const = 0;
    // The full-screen contest windows by room number.
    virtual TKQGmFullScrDlgMng& fullScreenWindows() = 0;
    // A room in a full-screen window registered with its delivery.
    virtual void registerRoom(TKQGoFrameInterface* frame, std::unique_ptr<IKQRoomDelivery> delivery) = 0;
    // The front of the window's caption.
    virtual QString appTitlePrefix() const = 0;
    virtual TKQContestLink* contestLink() const = 0;
    virtual TKQContestRoomLink* contestRooms() const = 0;
    virtual IKQMoneyDlgHost* moneyDlgHost() const = 0;
    virtual TKQGOSettingInfoDic* settings() const = 0;
    virtual void showInCenter(QWidget* dlg) = 0;
    // The parent of the games' study windows.
    virtual QWidget* studyParent() = 0;
    // The hall's game requests of the two chess games.
    virtual void applyCChsGame(const QString& userid) = 0;
    virtual void applyIChsGame(const QString& userid) = 0;
    // The main window's notice with a box that stops these notices; true when ticked.
    virtual bool noteWithStopBox(const QString& title, const QString& text, const QString& boxlabel, qint32 showtm) = 0;
};

namespace KQCntGmLink {
// Whether a contest game of the local user opens full screen: only a player's game
// that is not a double-score game, full screen unless a custom contest says otherwise
// (customFullScreen: the contest is known and custom, with its flag).
bool opensFullScreen(bool selfPlays, qint32 contestKind, std::optional<bool> customFullScreen);
} // namespace KQCntGmLink

class TKQCntGmRoomLink : public virtual IKQCntGmRoomServices
{
public:
    ~TKQCntGmRoomLink() override = default;

    // The open contest room of the game of rmid (on a tab or in its window), or none.
    TKQCntGmRoom* find(qint32 rmid) const;
    // The room before its game starts.
    void dRec_ZRGm_GmRmNotSt(const TKQZRGmWaitingGame& st);
    // The game's messages the rooms of both games take alike.
    void rec_StdOff(qint32 rmid, const QString& usid);
    void rec_RspStdOff(qint32 rmid, const QString& usid, bool isagree);
    void rec_GameOver(qint32 rmid, qint32 winner, const QString& winscr);
    void rec_ComeBack(qint32 rmid, const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm,
                      qint32 us2lftm, qint32 us1dsct, qint32 us2dsct, qint32 actvus);
    // A disconnection (false: not a room of this game).
    bool disconnected(qint32 rmid, const QString& usid, const QString& usnick);

    // ---- IKQCntGmRoomServices ----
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
    bool is_InWordShield(const QString& text) const override;
    QString civility_Tip() const override;
    QString chat_Line(const QString& userid, const QString& msg) const override;
    void show_ToBetDlg(qint32 rmid, qint32 whatmy, const QString& fstname, const QString& sctname) override;
    void show_BetInfoDlg(qint32 rmid, qint32 whatmy, const QString& fstname, const QString& sctname,
                         const QString& allbet, const QString& fstbet, const QString& selffst,
                         const QString& selfsct) override;
    QString user_MenuAction(KQZRCntUserItem item, const QString& userid, qint32 rmid) override;
    bool ruleNotice_InDialog() const override;
    void set_RuleNoticeInDialog(bool on) override;
    bool show_NoteWithStopBox(const QString& title, const QString& text, const QString& boxlabel,
                              qint32 showtm) override;
    QString get_GmRstNtWebMsg(const QString& html) const override;
    QString get_GmRuNtWebMsg(const QString& html) const override;

protected:
    // ruleNotice: the game's setting of the rule notices in a dialog.
    TKQCntGmRoomLink(TKQSession& session, IKQCntGmRoomLinkHost& host, qint32 chessType,
                     bool TKQGOSettingInfoDic::*ruleNotice);

    // ---- what the game brings ----
    virtual TKQCntGmRoom* new_TabRoom(qint32 rmid) = 0;
    virtual TDlgCtGmFullScrRoom* new_Window(qint32 rmid) = 0;
    // The hall's game request of the game to a user.
    virtual void apply_Game(const QString& userid) = 0;

    // The room of rmid: the open one, or a new one (full screen or on a new tab).
    TKQCntGmRoom* open_Room(qint32 rmid, const QString& gmid, bool fullScreen, bool& created,
                            TDlgCtGmFullScrRoom*& dlg);
    bool wantsFullScreen(const QString& us1id, const QString& us2id, const QString& gmid) const;
    void front(TKQCntGmRoom* r, bool created, TDlgCtGmFullScrRoom* dlg);
    // Entering a room whose game started or ended: the game's room takes the state the
    // server sent, whatever the game's moves are.
    template <class Room, class State>
    void enter_Room(const State& st)
    {
        const auto& [rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score, us1isfst,
                     us1isdsnet, us2isdsnet, us1lftm, us2lftm, us1dsct, us2dsct, us1apstct, us2apstct, actvus, gmstus,
                     gmwiner, winscr, isaddgm, stmall, stmstp, stmsnd, stmcut, strec, uslist] = st;
        bool created = false;
        TDlgCtGmFullScrRoom* dlg = nullptr;
        const bool full = gmstus == TKQCntGmRoom::Playing && wantsFullScreen(us1id, us2id, gmid);
        auto* r = static_cast<Room*>(open_Room(rmid, gmid, full, created, dlg));
        if (!r)
            return;
        r->dts_RecIniGmPlayRm(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score,
                              us1isfst, us1isdsnet, us2isdsnet, us1lftm, us2lftm, us1dsct, us2dsct, us1apstct,
                              us2apstct, actvus, gmstus, gmwiner, winscr, isaddgm, stmall, stmstp, stmsnd, stmcut,
                              strec, uslist);
        front(r, created, dlg);
    }
    // The game's study window on a record or a diagram of room rmid (qpnum: the room's
    // game, -1 a diagram), and whether it shows the room's game qpnum.
    template <class Dlg>
    void open_Study(Dlg* dlg, qint32 rmid, bool candgm, qint32 qpnum)
    {
        dlg->set_RoomNum(rmid);
        dlg->set_CanSdDgm(candgm);
        dlg->Now_QPNumID = qpnum;
        dlg->setProperty("kq_room", rmid);
        show_InCenter(dlg);
    }
    template <class Dlg>
    static bool study_Of(const Dlg* dlg, qint32 rmid, qint32 qpnum)
    {
        return dlg && dlg->isVisible() && dlg->property("kq_room").toInt() == rmid && dlg->Now_QPNumID == qpnum;
    }
    void show_InCenter(QWidget* dlg);

    TKQSession& m_session;
    IKQCntGmRoomLinkHost& m_host;

private:
    qint32 m_chessType;
    bool TKQGOSettingInfoDic::*m_ruleNotice;
};
