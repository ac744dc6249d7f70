#pragma once
// What passes between the main window and the hall: the hall's side receives the
// lists and chat the server sends (forwarded by the main window), the host's side
// gives the hall the own user and a way to send requests.
#include "protocol/CKQTrsIds.h"
#include "core/CKQGoRoomInfo.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQZerinSmcDgm.h"

#include <QImage>
#include <QPoint>
#include <QStringList>

class IKQChatFacePicker;

// Received hall messages, as the main window forwards them.
class IKQHallSink
{
public:
    virtual ~IKQHallSink() = default;
    // Full room list; an empty one changes nothing.
    virtual void roomAll_Add(const TKQGoRoomListManager& rooms) = 0;
    virtual void roomAll_Add(const TKQGoRoomInfo* room, bool resort) = 0;
    virtual void roomAll_Delete(qint32 roomnum) = 0;
    // usertype: 1 all online users, 2 blocked users, 3 friends; the hall takes the
    // records of a full list (those it keeps are gone from users).
    virtual void user_Add(qint32 usertype, TKQGoUserListManager& users) = 0;
    virtual void user_Add(qint32 usertype, const TKQGoUserInfo* user, bool updcount) = 0;
    virtual void user_Delete(qint32 usertype, const QString& usid) = 0;
    // Online users logged in or changed, in order, no id twice: as many user_Add(1,
    // user, true); the hall may take the records.
    virtual void user_AddOnline(std::vector<std::unique_ptr<TKQGoUserInfo>>& users) = 0;
    // The login data is complete: the own user goes to the top of the user list.
    virtual void doUsListSort_IniLog() = 0;
    // A hall chat line, as text or as a preset phrase number.
    virtual void show_HallChat(const QString& usid, const QString& text) = 0;
    virtual void show_HallChat(const QString& usid, qint32 phrase) = 0;
};

// The main window as the hall needs it; it serves every operation (what it cannot serve
// yet goes to its one "not available" place).
class IKQHallHost
{
public:
    virtual ~IKQHallHost() = default;
    // The own user's record (kept by the main window).
    virtual const TKQGoUserInfo* hallOwnUser() const = 0;
    // The own user's record takes the values of user.
    virtual void hallUpdateOwnUser(const TKQGoUserInfo& user) = 0;
    // Sends a request to the server; false when it did not go out.
    virtual bool hallSendTrs(KQTrs trs, const QStringList& params) = 0;
    // Whether chat is forbidden everywhere for the own user.
    virtual bool hallChatForbidden() const = 0;
    // False (after telling the user) when no further room tab may open.
    virtual bool hallCanOpenNewRoom() = 0;
    // Who automatic game requests go to: 0 any level, 1 the same level only, any other
    // value the same level or one apart.
    virtual qint32 hallAutoAppSetting() const = 0;
    // Asks to enter a room the way the main window does (limits, password, voice);
    // false when the hall is to send the request itself.
    virtual bool hallEnterRoom(qint32 roomnum) = 0;
    // The create-room dialog's request, sent the way the main window does (a lesson
    // room is refused while a recorded lesson plays); false when the hall sends it.
    virtual bool hallCreateRoom(KQTrs trs, const QStringList& params) = 0;
    // Asks usid to play a game of chesstype (0 Go, 1 Chinese chess, 2 chess) the way
    // the main window does; false when the hall is to send the request itself.
    virtual bool hallApplyGame(qint32 chesstype, const QString& usid) = 0;
    // Seconds left of the own chat ban.
    virtual qint32 hallChatBanSeconds() const = 0;
    // Whether a chat text holds a word of the word filter.
    virtual bool hallWordFiltered(const QString& text) const = 0;
    // The service's own web addresses: only their hosts get the user's login.
    virtual QStringList hallServiceUrls() const = 0;
    // The proposed address of a web broadcast room of chesstype (0 Go, 1 Chinese chess,
    // 2 chess).
    virtual QString hallNetBocUrl(qint32 chesstype) const = 0;
    // The page of the hall's web pane; none hides the pane.
    virtual QString hallWebPaneUrl() const = 0;
    // Opens an address of the service with the user's login.
    virtual void hallLogAndJump(const QString& url) = 0;
    // Whether the hall is the main window's page now.
    virtual bool hallIsActivePage() const = 0;
    // The main window's list icon idx (a user's, a room's); a null image for none.
    virtual QImage hallListIcon(int idx) const = 0;
    // Opens the record study dialog of the diagram's game on it (room -1, diagram rights on).
    virtual void hallShowDiagram(const TKQZerinSmcDgm& dgm) = 0;
    // The main window's chat-face picker; none leaves the face buttons without effect.
    virtual IKQChatFacePicker* hallFacePicker() = 0;
    // Pops up the prepared phrases at a screen point; a picked one goes to room rmid
    // (-1 the hall, -2 the group).
    virtual void hallPopupPreChat(qint32 rmid, const QPoint& at) = 0;
    // The main window's registry of dialogs by type id: the one registered under id (none
    // when there is none), and a new one to register there (the registry frees it when
    // the session ends).
    virtual QWidget* hallRegisteredDialog(qint32 id) const = 0;
    virtual void hallRegisterDialog(qint32 id, QWidget* dlg) = 0;
    // The main window's dialogs the hall's buttons and user menu open.
    virtual void hallShowSelfMoney() = 0;
    // The manager tools: op 0 just opens them, 1 on forbidding usid's chat everywhere,
    // 2 on putting usid off the platform.
    virtual void hallShowManagerTools(qint32 op, const QString& usid) = 0;
    virtual void hallShowUserSearch() = 0;
    virtual void hallShowShortMsg(const QString& usid) = 0;
    virtual void hallSendMoney(const QString& usid) = 0;
    // The first page of usid's game records of chesstype (0 Go, 1 Chinese chess, 2 chess).
    virtual void hallReqUserRecords(qint32 chesstype, const QString& usid, const QString& usnick) = 0;
    // The information of custom contest cntid (a link of the hall's pane).
    virtual void hallShowCsmContest(const QString& cntid) = 0;
    // Row row of the custom-contest list of page 4 was double-clicked (the area's list).
    virtual void hallCsmListActivated(int row) = 0;
    // The notices of the own user's staged contests (those in registration first), for
    // the end of the hall's pane.
    virtual QStringList hallOwnStagedNotices() const = 0;
    // A custom contest of type cttype (11-16) to create, and the console of the own ones.
    virtual void hallCreateCsmContest(qint32 cttype) = 0;
    virtual void hallManageCsmContests() = 0;
    // Registers for or leaves the personal score contest of a game (0 Go, 1 Chinese
    // chess, 2 chess).
    virtual void hallRgsOrCnlPsCnt(qint32 chesstype) = 0;
    // Registers for or leaves the double-score contest of a game.
    virtual void hallRgsOrCnlDBScrCnt(qint32 chesstype) = 0;
};
