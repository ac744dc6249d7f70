#pragma once
// The cases both chess games' play rooms pass alike (the room kit's shared game flow,
// roomkit/play/CKQChessPlayRoomOf.h), as a typed suite each game's room tests instantiate
// over its game G: Room, Mng, Rule, Moves, RoomId, ChessType, res() (the board's
// resources), setLevel(user, level), firstDown(mng) (the first mover's side at the
// bottom) and opening() (four moves of an opening). The host stand-in, the rule and the
// fixture are the games' own room tests' too: the start in every seat and the own
// return that rebuilds the game.
#include "core/CKQGoUserInfo.h"
#include "protocol/CKQTrsIds.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQChessRoomRule.h"
#include "support/KQPlayHostStandIn.h"
#include "support/KQShippedLang.h"

#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

// The host of a chess play room: what the room sends, its animations, the hall's users,
// the own user's id and the flag of a game being played.
template <class G>
struct TKQChessRoomHostStandIn : TKQPlayHostStandIn
{
    QList<QPair<qint32, QStringList>> sent;
    QList<qint32> flashes;
    std::map<QString, std::unique_ptr<TKQGoUserInfo>> users;
    QString ownid = QStringLiteral("test_mainid");
    bool rsting = true;

    void do_SendTrs(KQTrs trs, const QStringList& texts) override { sent.append({qint32(trs), texts}); }
    const TKQGoUserInfo* get_UserInfo_InAll(const QString& usid) const override
    {
        auto it = users.find(usid);
        return it == users.end() ? nullptr : it->second.get();
    }
    const TKQGoUserInfo* own_UserInfo() const override { return get_UserInfo_InAll(ownid); }
    void set_GmRsting(bool on) override { rsting = on; }
    void showDlg_Flash(qint32 id) override { flashes << id; }
    void play_Wave(const QByteArray&) override {}
    void add(const QString& id, const QString& nick, qint32 level = 3)
    {
        auto u = std::make_unique<TKQGoUserInfo>();
        u->user_id = id;
        u->user_nickname = nick;
        G::setLevel(*u, level);
        users[id] = std::move(u);
    }
    QList<qint32> ids() const
    {
        QList<qint32> out;
        for (const auto& s : sent)
            out << s.first;
        return out;
    }
};

// The room of the game beside the stand-in main window, with the own user ("me"), bob
// and cy in the hall.
template <class G, class Host = TKQChessRoomHostStandIn<G>, class Win = TKQStandInMainWindow>
class TKQChessPlayRoomTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        win.resources = G::res();
        host.add("test_mainid", "me");
        host.add("bob", "bob");
        host.add("cy", "cy");
        KQSetGoPlayRoomHost(&host);
        fresh();
    }
    void TearDown() override
    {
        room.reset();
        KQSetGoPlayRoomHost(nullptr);
    }
    void fresh()
    {
        room = std::make_unique<typename G::Room>(nullptr, G::RoomId);
        room->resize(1000, 700);
        room->set_StoneSoundAffect(false);
    }
    // The own user owns the room (or is the challenger) and plays `colour`.
    void start(bool owner, qint32 colour, qint32 regret = 2)
    {
        if (owner)
            room->add_Mainuser("test_mainid", "bob");
        else
            room->add_Mainuser("bob", "test_mainid");
        room->set_RMType_GMPlay();
        room->set_GmRule(KQChessRoomRule<typename G::Rule>(colour, regret));
        room->set_GmStart();
        host.sent.clear();
    }

    Win win;
    Host host;
    std::unique_ptr<typename G::Room> room;
};

template <class G>
class KQChessPlayRoomCase : public TKQChessPlayRoomTest<G>
{};
TYPED_TEST_SUITE_P(KQChessPlayRoomCase);

TYPED_TEST_P(KQChessPlayRoomCase, StartInEverySeat)
{
    using Mng = typename TypeParam::Mng;
    struct Case
    {
        bool owner;
        qint32 colour;
        bool firstDown, turn;
    };
    const Case cases[] = {
        {true, 1, true, true}, {true, 2, false, false}, {false, 1, true, true}, {false, 2, false, false}};
    for (const Case& c : cases) {
        this->fresh();
        this->start(c.owner, c.colour);
        auto& room = *this->room;
        Mng& m = *room.manager();
        EXPECT_EQ(m.Mng_Mode, Mng::ModePlay);
        EXPECT_EQ(TypeParam::firstDown(m), c.firstDown) << c.owner << c.colour;
        EXPECT_EQ(m.Game_Turn, c.turn) << c.owner << c.colour;
        EXPECT_EQ(room.get_RoomType(), KQRoomKind::Play);
        EXPECT_EQ(room.get_ChessType(), TypeParam::ChessType);
        EXPECT_TRUE(room.is_InPlyGming());
        EXPECT_TRUE(room.clockRunning());
        EXPECT_TRUE(room.heartbeatOn());
        EXPECT_EQ(room.clocks().side(1).base, 600);
        EXPECT_EQ(room.takeBacksLeft(), 2);
        EXPECT_FALSE(this->host.rsting);
        // The local player's panel is at the bottom of the players' column.
        QLayout* l = room.Panel_GMUsBase->layout();
        EXPECT_EQ(l->indexOf(c.colour == 2 ? room.Panel_SctUser : room.Panel_FstUser), l->count() - 1);
        // The owner moves first when he is the owner with colour 1 or the challenger's
        // colour is the second.
        const bool ownerFirst = c.owner == (c.colour == 1);
        EXPECT_TRUE(
            room.Label_FstName->text().startsWith(ownerFirst ? (c.owner ? "me" : "bob") : (c.owner ? "bob" : "me")));
    }
}

TYPED_TEST_P(KQChessPlayRoomCase, OwnReturnRebuildsTheGame)
{
    const typename TypeParam::Moves all = TypeParam::opening();
    struct Case
    {
        int moves;
        bool ownerIsBlack;
        qint32 colour;
        bool turn;
    };
    // The local user owns the room: he plays black when the owner is black.
    const Case cases[] = {{3, true, 2, true}, {4, true, 2, false}, {4, false, 1, true}};
    for (const Case& c : cases) {
        this->fresh();
        auto& room = *this->room;
        room.dotm_ReCCmBackToGmSelf(300, 200, "test_mainid", "bob", c.ownerIsBlack, 1, 2,
                                    KQChessRoomRule<typename TypeParam::Rule>(0), all.mid(0, c.moves),
                                    {"test_mainid", "bob", "cy"});
        EXPECT_EQ(room.get_GmRule().stone_col, c.colour);
        EXPECT_EQ(room.manager()->Game_Turn, c.turn) << c.moves;
        EXPECT_EQ(room.manager()->get_NowStoneIndex(), c.moves);
        EXPECT_EQ(room.drawOffersMade(), 2);
        EXPECT_EQ(room.takeBacksLeft(), 1);
        EXPECT_EQ(room.clocks().side(1).base, 300);
        EXPECT_EQ(room.clocks().side(2).base, 200);
        EXPECT_TRUE(room.is_InPlyGming());
    }
    // An opponent the hall does not know: the room leaves.
    this->fresh();
    this->win.posted.clear();
    this->room->dotm_ReCCmBackToGmSelf(300, 200, "test_mainid", "ghost", false, 1, 0,
                                       KQChessRoomRule<typename TypeParam::Rule>(0), {}, {});
    ASSERT_EQ(this->win.posted.size(), 1);
    EXPECT_EQ(this->win.posted[0].kind, TKQStandInMainWindow::Posted::CloseRoom);
}

// The rival who had lost the connection comes back: the room's window comes to the front
// when another window is the active one, for a player and for a watcher alike.
TYPED_TEST_P(KQChessPlayRoomCase, TheRivalsReturnBringsTheWindowForward)
{
    for (const bool playing : {true, false}) {
        SCOPED_TRACE(playing ? "playing" : "watching");
        this->fresh();
        auto& room = *this->room;
        this->start(true, 1);
        if (!playing)
            room.set_RMType_GMLkOn();
        room.show();
        QWidget other;
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        ASSERT_FALSE(room.isActiveWindow());
        room.dotrs_SOneDisConnect("bob", "bob");
        room.dotm_ReCCmBackToGmOther("bob", false, true, 500, 400);
        EXPECT_TRUE(QTest::qWaitFor([&] { return room.isActiveWindow(); }, 3000)) << "the window stays behind";
        room.hide();
    }
}

// While a take-back or a draw offer waits for its answer every screen's clock waits: the
// asker's, the answerer's while his question is open, and a watcher's until he is told the
// answer. An agreed draw leaves the clock stopped until the game is over.
TYPED_TEST_P(KQChessPlayRoomCase, TheClockWaitsWhileARequestWaitsForItsAnswer)
{
    using Room = typename TypeParam::Room;
    const struct
    {
        const char* name;
        void (Room::*question)();
        qint32 answer;
        bool runsAfter;
    } questions[] = {
        {"take-back agreed", &Room::do_RecRegApp, 1, true},
        {"take-back refused", &Room::do_RecRegApp, 2, true},
        {"draw refused", &Room::do_RecStdOffApp, 2, true},
        {"draw agreed", &Room::do_RecStdOffApp, 1, false},
    };
    for (const auto& q : questions) {
        this->fresh();
        this->start(true, 1);
        ASSERT_TRUE(this->room->clockRunning()) << q.name;
        this->win.questionAnswer = q.answer;
        bool ticking = true;
        this->win.whileAsking = [&] { ticking = this->room->clockRunning(); };
        ((*this->room).*q.question)();
        this->win.whileAsking = nullptr;
        EXPECT_FALSE(ticking) << q.name;
        EXPECT_EQ(this->room->clockRunning(), q.runsAfter) << q.name;
    }
    // A watcher is told of each request and of its answer.
    using Told = void (*)(Room&);
    const struct
    {
        const char* name;
        Told told;
        bool runs;
    } watched[] = {
        {"take-back asked", [](Room& r) { r.do_RecRegApp(QStringLiteral("bob")); }, false},
        {"take-back refused", [](Room& r) { r.do_RecRegRsp(false, QStringLiteral("cy")); }, true},
        {"draw offered", [](Room& r) { r.do_RecStdOffApp(QStringLiteral("bob")); }, false},
        {"draw refused", [](Room& r) { r.do_RecStdOffRsp(false, QStringLiteral("cy")); }, true},
        {"take-back asked again", [](Room& r) { r.do_RecRegApp(QStringLiteral("cy")); }, false},
        {"take-back agreed", [](Room& r) { r.do_RecRegRsp(true, QStringLiteral("bob")); }, true},
        {"draw offered again", [](Room& r) { r.do_RecStdOffApp(QStringLiteral("bob")); }, false},
        {"draw agreed", [](Room& r) { r.do_RecStdOffRsp(true, QStringLiteral("cy")); }, false},
    };
    this->fresh();
    this->room->ini_RmInfo_SAT(KQChessRoomRule<typename TypeParam::Rule>(0), TypeParam::opening(), "bob", "cy", "bob",
                               "cy", 3, 4, true, 400, 350);
    ASSERT_TRUE(this->room->clockRunning());
    for (const auto& w : watched) {
        w.told(*this->room);
        EXPECT_EQ(this->room->clockRunning(), w.runs) << w.name;
    }
}

// The countdown for an absent opponent claims the game when it ends; the server's answer
// that its own wait is not over yet runs the countdown on for the seconds it names, and
// the claim goes again at their end. Only a player's room waiting for an absent player
// takes it.
TYPED_TEST_P(KQChessPlayRoomCase, AnEarlyClaimIsMadeAgainWhenTheServersWaitIsOver)
{
    auto& host = this->host;
    auto claims = [&host] { return host.ids().count(qint32(KQTrs::TKQGONTAct_DisConUserOverTime)); };
    this->start(true, 1);
    this->room->dotm_DisconnectWaitLeft(5);
    EXPECT_FALSE(this->room->discontRunning()) << "nobody is away";
    this->room->dotrs_SOneDisConnect(QStringLiteral("bob"), QStringLiteral("bob"));
    for (int i = 0; i < 300 && this->room->discontRunning(); ++i)
        this->room->Timer_DisCtTimer();
    EXPECT_EQ(claims(), 1);
    this->room->dotm_DisconnectWaitLeft(3);
    ASSERT_TRUE(this->room->discontRunning());
    EXPECT_EQ(this->room->discontLeft(), 3);
    EXPECT_TRUE(this->room->ShpLabel_DisCont->isVisibleTo(this->room.get()));
    for (int i = 0; i < 2; ++i)
        this->room->Timer_DisCtTimer();
    EXPECT_EQ(claims(), 1) << "not before the seconds are over";
    this->room->Timer_DisCtTimer();
    EXPECT_EQ(claims(), 2);
    EXPECT_FALSE(this->room->discontRunning());
    // A watcher's room claims nothing and takes no answer.
    this->fresh();
    this->room->ini_RmInfo_SAT(KQChessRoomRule<typename TypeParam::Rule>(0), TypeParam::opening(), "bob", "ghost",
                               "bob", "ghost", 3, 4, true, 400, 350);
    ASSERT_TRUE(this->room->discontRunning());
    for (int i = 0; i < 300 && this->room->discontRunning(); ++i)
        this->room->Timer_DisCtTimer();
    this->room->dotm_DisconnectWaitLeft(3);
    EXPECT_FALSE(this->room->discontRunning());
    EXPECT_EQ(claims(), 2);
}

REGISTER_TYPED_TEST_SUITE_P(KQChessPlayRoomCase, StartInEverySeat, OwnReturnRebuildsTheGame,
                            TheRivalsReturnBringsTheWindowForward, TheClockWaitsWhileARequestWaitsForItsAnswer,
                            AnEarlyClaimIsMadeAgainWhenTheServersWaitIsOver);

// The main window in the shipped texts.
struct TKQShippedTextWindow : TKQStandInMainWindow
{
    TKQShippedTextWindow() : TKQStandInMainWindow(kqShippedLangText()) {}
};

// The rooms in the shipped texts, as a watcher reads them.
template <class G>
class KQChessPlayRoomTextCase : public TKQChessPlayRoomTest<G, TKQChessRoomHostStandIn<G>, TKQShippedTextWindow>
{};
TYPED_TEST_SUITE_P(KQChessPlayRoomTextCase);

// A player's requests and answers read as notices about him, one blank or a colon after
// his name.
TYPED_TEST_P(KQChessPlayRoomTextCase, PlayersRequestsReadWithTheirNames)
{
    auto& room = *this->room;
    room.add_Mainuser("bob", "cy");
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { room.do_RecStdOffApp("bob"); }, "bob: Offer draw"},
        {[&] { room.do_RecStdOffRsp(true, "cy"); }, "cy accepted the draw."},
        {[&] { room.do_RecStdOffRsp(false, "cy"); }, "cy declined the draw."},
        {[&] { room.do_RecRegApp("bob"); }, "bob asks to take back a move."},
        {[&] { room.do_RecRegRsp(false, "cy"); }, "cy refused the take-back."},
    };
    for (const auto& [act, line] : cases) {
        act();
        ASSERT_FALSE(room.infoLines().isEmpty()) << line;
        EXPECT_EQ(room.infoLines().last(), QString::fromUtf8(line));
    }
}

// The game's record keeps each player's level as the room shows it beside his name (as
// the contest rooms' records do), not the level's number.
TYPED_TEST_P(KQChessPlayRoomTextCase, TheRecordKeepsTheLevelsAsTheRoomShowsThem)
{
    TKQShippedLangServices shipped; // the level texts
    this->start(true, 1);
    auto& room = *this->room;
    const QString xml = room.get_LastGmQPInfo();
    for (const auto& [tag, label] : {std::pair{QStringLiteral("whitelevel"), room.Label_FstName},
                                     std::pair{QStringLiteral("blacklevel"), room.Label_BlackName}}) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("<%1>([^<]*)</%1>").arg(tag)).match(xml);
        ASSERT_TRUE(m.hasMatch()) << xml.toStdString();
        const QString level = m.captured(1);
        bool number = false;
        level.toInt(&number);
        EXPECT_FALSE(number) << level.toStdString();
        EXPECT_TRUE(!level.isEmpty() && label->text().contains(level))
            << level.toStdString() << " / " << label->text().toStdString();
    }
}

REGISTER_TYPED_TEST_SUITE_P(KQChessPlayRoomTextCase, PlayersRequestsReadWithTheirNames,
                            TheRecordKeepsTheLevelsAsTheRoomShowsThem);
