#pragma once
// A stand-in for the main window's side of a chess game flow, alike for both chess
// games: the hall's users (the own user and bob), the switches a test turns (invitations,
// blocked users, busy, a free tab), the play rooms the flow opens, what the rooms send,
// and the dialogs answered at once (the rule proposal kept for the test to answer), in the
// shipped texts.
#include "core/CKQGoUserInfo.h"
#include "protocol/CKQTrsIds.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQChessRoomRule.h"
#include "support/KQPlayHostStandIn.h"
#include "support/KQShippedLang.h"

#include <QSet>
#include <functional>
#include <map>
#include <memory>

// The dispatcher: what the bean sends.
struct TKQChessFlowPort : TKQTrsSendPort
{
    QList<QPair<KQTrs, QStringList>> sent;
    void do_SendTrs(KQTrs trsID, const QStringList& parmeters) override { sent.append({trsID, parmeters}); }
};

template <class HostI, class Room, class Rule>
struct TKQChessFlowHostStandIn : HostI, TKQPlayHostStandIn
{
    TKQStandInMainWindow win{kqShippedLangText()};
    std::map<QString, std::unique_ptr<TKQGoUserInfo>> users;
    QSet<QString> blockedIds;
    bool invites = true, visible = true, isBusy = false, apping = false, rsting = false;
    int bit = 0, invitationAnswer = 1;
    QStringList commands;
    std::map<qint32, std::unique_ptr<Room>> rooms;
    int opened = 0;
    std::function<void(int, const Rule&)> pendingConsult;
    typename HostI::ConsultAsk lastAsk;

    TKQChessFlowHostStandIn()
    {
        for (const char* id : {"test_mainid", "bob"}) {
            auto u = std::make_unique<TKQGoUserInfo>();
            u->user_id = QString::fromLatin1(id);
            u->user_nickname = QString::fromLatin1(id);
            users[u->user_id] = std::move(u);
        }
        KQSetGoPlayRoomHost(this);
    }
    ~TKQChessFlowHostStandIn() override
    {
        rooms.clear();
        KQSetGoPlayRoomHost(nullptr);
    }
    const TKQGOLangDic& lang() const override { return win.LANG_DIC(); }
    const TKQGoUserInfo* ownUser() const override { return hallUser("test_mainid"); }
    const TKQGoUserInfo* hallUser(const QString& usid) const override
    {
        auto it = users.find(usid);
        return it == users.end() ? nullptr : it->second.get();
    }
    const TKQGoUserInfo* get_UserInfo_InAll(const QString& usid) const override { return hallUser(usid); }
    const TKQGoUserInfo* own_UserInfo() const override { return ownUser(); }
    bool hallIsBlocked(const QString& usid) const override { return blockedIds.contains(usid); }
    void hallInfo(const QString& html) override { info << html; }
    QStringList info; // the lines of the hall's information pane
    void hallAutoAppContinue() override {}
    void hallAutoAppStop() override {}
    void hallWithdrawReady() override {}
    bool doubleScore = false;
    int cancelled = 0, typeAsked = 0, typeChosen = 1;
    void areaCancelDoubleScore() override { ++cancelled; }
    bool areaCanDoubleScore() const override { return doubleScore; }
    void askGameType(const TKQGoUserInfo&, std::function<void(int)> done) override
    {
        ++typeAsked;
        done(typeChosen);
    }
    bool gameInvitesOn() const override { return invites; }
    bool windowVisible() const override { return visible; }
    void showMessage(const QString& text) override { messages << text; }
    QStringList messages;
    void sendUserCommand(const QString& usid, const QString& command) override { commands << usid + " " + command; }
    void showUserCommand(const QString& usid, const QString& command) override { shown << usid + " " + command; }
    QStringList shown; // the user commands shown here
    int randomBit() const override { return bit; }
    bool busy() const override { return isBusy; }
    void setApping(bool on) override { apping = on; }
    void setRsting(bool on) override { rsting = on; }
    void set_GmRsting(bool on) override { rsting = on; }
    // What the rooms send through the play-room host.
    QList<QPair<qint32, QStringList>> sentByRooms;
    void do_SendTrs(KQTrs trs, const QStringList& texts) override { sentByRooms.append({qint32(trs), texts}); }
    bool roomFree = true;
    bool canOpenNewRoom() override { return roomFree; }
    bool canOpenToAccept() const override { return true; }
    Room* playRoom(qint32 roomid) const override
    {
        auto it = rooms.find(roomid);
        return it == rooms.end() ? nullptr : it->second.get();
    }
    Room* openPlayRoom(qint32 roomid) override
    {
        ++opened;
        rooms[roomid] = std::make_unique<Room>(nullptr, roomid);
        return rooms[roomid].get();
    }
    void activateRoom(qint32) override {}
    void leaveRoom(qint32) override {}
    void askInvitation(const QString&, const QString& text, std::function<void(int)> done) override
    {
        invitationText = text;
        done(invitationAnswer);
    }
    QString invitationText;
    void askConsult(const typename HostI::ConsultAsk& ask, std::function<void(int, const Rule&)> done) override
    {
        lastAsk = ask;
        pendingConsult = std::move(done);
    }
    bool yes = true;
    QStringList questions;
    QStringList captions; // of the yes/no questions
    void askYesNo(const QString& caption, const QString& text, std::function<void(bool)> done) override
    {
        captions << caption;
        questions << text;
        done(yes);
    }
};

// The room tests' rule (10 minutes, 60 seconds a move, 30 read seconds, a friendly
// game) with the rule's own take-backs, `colour` the proposer's side.
template <class Rule>
Rule KQChessFlowRule(qint32 colour)
{
    return KQChessRoomRule<Rule>(colour, Rule{}.regt_count);
}

// A game's flow beside the stand-in host, with its bean on the recording port.
template <class Host, class Bean, class Flow>
struct TKQChessFlowFixture
{
    Host host;
    TKQChessFlowPort port;
    Bean bean{port};
    Flow flow{host, bean};
};

// The fixture of a game's flow from the flow's game trait (its room, rule and bean) and
// the flow's host interface.
template <class Game, class HostI, class Flow>
using TKQChessFlowFixtureOf =
    TKQChessFlowFixture<TKQChessFlowHostStandIn<HostI, typename Game::Room, typename Game::Rule>, typename Game::Bean,
                        Flow>;
