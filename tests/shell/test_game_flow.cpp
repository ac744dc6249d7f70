// The Go game flow without windows: play requests and their answers, the arranged
// room, the proposal and its answers, the start with its colours, and the game
// events handed to the play room; a stand-in host answers the dialogs when told.
#include "core/CKQGoUserInfo.h"
#include "lobby/CKQChatTexts.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "shell/rules/CKQGameFlowRules.h"
#include "shell/links/CKQGoGameFlow.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// The texts are short and distinct, so an assertion on a whole message also tells which entry was
// used. Entries with %1% or %2% show where a number or a nickname is put in.
const TKQGOLangDic& testLang()
{
    static const TKQGOLangDic lang{TKQIniFile::fromText(QStringLiteral(
        "[MSG]\nMSG_GAMEAPPLYOK=accepted\nMSG_GAMEAPPLYREFUSE=refused\nMSG_GAMEAPPLYOVERTIME=no answer\n"
        "MSG_OTHERROOMOVERFLOW=rooms full\nMSG_USERBEENAPPING=busy\nMSG_GAMEAPPLY= asks you to play\n"
        "MSG_CNTACPAPPRMOVFW=only %1% rooms, %2% waits\nMSG_CNTNRMOVFW=at most %1% rooms\n"
        "MSG_CHGERREFUSE=left\nMSG_GMAPRECPRE=asked\nMSG_GMAPRECAFT=to play\nMSG_USPS_NOTRCGMAPP=%1% takes none\n"
        "MSG_USPS_NOTSDGMAPP=you blocked %1%\nMSG_TICKOFFRM_SHOW=put out\nMSG_RMOVFW_OTHER=has no room\n"
        "MSG_RMOVFW_SELF=no room for it\n[CAPTION]\nCAP_CPGO=Go\nCAP_CPCCHS=Xiangqi\nCAP_CPICHS=Chess\n"
        "[USER]\nUSER_WINCT=W\nUSER_FAILCT=L\nUSER_HALLRMCD=Room\n"
        "[GAME]\nGAME_APPGOGM=%1% asks for a game\n"
        "[ERRORMSG]\nERR_ZRADM_NOTAPPGM=managers do not play\n"))};
    return lang;
}

// The fixed 12 wins and 3 losses reappear in the expected invitation text. Level 10 is shown as 9K
// and level 11 as 8K; the type string 000010 makes the user a manager, and an empty one an
// ordinary user.
TKQGoUserInfo user(const QString& id, const QString& nick, int level, const QString& type = QString())
{
    TKQGoUserInfo u;
    u.user_id = id;
    u.user_nickname = nick;
    u.user_level = level;
    u.user_wins = 12;
    u.user_fails = 3;
    u.user_typestr = type;
    return u;
}

// Gives for example t2 y0 c1 for a friendly game without handicap in which the stone colour is 1.
QString ruleText(const TKQGOGameRuleInfo& r)
{
    return QStringLiteral("t%1 y%2 c%3").arg(r.game_type).arg(r.yield_count).arg(r.stone_col);
}

// A rated (1) or friendly (2) proposal with the proposer's colour.
TKQGOGameRuleInfo proposal(int type, int colour, int yield = 0)
{
    // Fields not set here keep their defaults, which the expected message bodies show as 0.
    TKQGOGameRuleInfo r;
    r.time_base = 20;
    r.time_sec = 30;
    r.time_count = 3;
    r.game_type = type;
    r.game_rule = 1;
    r.game_road = 19;
    r.stone_col = colour;
    r.yield_count = yield;
    return r;
}

// A play room that writes every call it gets as one line.
class StandInRoom : public IKQGoPlayRoomCtrl
{
public:
    // The order of the lines matters: tests compare the whole log, its last lines or what follows
    // the opening of the room, so an added or reordered call in the flow shows up as a failure.
    QStringList log;
    // Both pointers are borrowed and never deleted here. The users they point to live in the host,
    // which must not drop them while a room still refers to them.
    const TKQGoUserInfo* owner = nullptr;
    const TKQGoUserInfo* challenger = nullptr;
    TKQGOGameRuleInfo rule;

    void note(const QString& s) { log << s; }
    void set_RoomNum(qint32 n) override { note(QStringLiteral("num %1").arg(n)); }
    void set_RMUserOwner(const TKQGoUserInfo* u) override
    {
        owner = u;
        note(QStringLiteral("owner ") + (u ? u->user_id : QString()));
    }
    void add_Mainuser(const TKQGoUserInfo* r, const TKQGoUserInfo* c) override
    {
        owner = r;
        challenger = c;
        // A dash stands for a null user, so that a call without a challenger still gives a
        // readable line instead of a crash.
        note(QStringLiteral("main %1 %2").arg(r ? r->user_id : "-", c ? c->user_id : "-"));
    }
    const TKQGoUserInfo* get_UserRoom() const override { return owner; }
    const TKQGoUserInfo* get_UserChallenger() const override { return challenger; }
    void clear_Challenger() override
    {
        challenger = nullptr;
        note("clear challenger");
    }
    bool set_UserChallangeInRoom(const QString&) override { return false; }
    void set_GameReady() override { note("ready"); }
    void set_GameArrange() override { note("arrange"); }
    void set_RMType_GMPlay() override { note("play type"); }
    void doGm_HeartBeat(bool on) override { note(on ? "heartbeat on" : "heartbeat off"); }
    void set_Rule(const TKQGOGameRuleInfo& r) override
    {
        rule = r;
        note(QStringLiteral("rule ") + ruleText(r));
    }
    TKQGOGameRuleInfo get_Rule() const override { return rule; }
    void set_OwnStoneCol(qint32 c) override { note(QStringLiteral("own colour %1").arg(c)); }
    void set_GameCancel() override { note("cancel"); }
    void set_GameStart() override { note("start"); }
    // The flow therefore always sees a room without a running game, also after start has been
    // logged.
    bool is_InGaming() const override { return false; }
    void net_GoStone(qint32 x, qint32 y, qint32 c) override
    {
        note(QStringLiteral("stone %1 %2 %3").arg(x).arg(y).arg(c));
    }
    // The two overloads log differently: with a colour it is clock 1 1790 3, without one clock
    // 1600 2. A test can so tell that a stone sets the clock of a given colour and a pass does not
    // name one.
    void game_setTime(qint32 c, qint32 b, qint32 s) override
    {
        note(QStringLiteral("clock %1 %2 %3").arg(c).arg(b).arg(s));
    }
    void game_setTime(qint32 b, qint32 s) override { note(QStringLiteral("clock %1 %2").arg(b).arg(s)); }
    // A bool is written as 1 or 0, so pass 1 means that the pass came from the net.
    void game_to_GamePass(bool net) override { note(QStringLiteral("pass %1").arg(net)); }
    void game_ShowRegret() override { note("regret?"); }
    void game_setRegret(bool a) override { note(QStringLiteral("regret %1").arg(a)); }
    void game_ShowStandOff() override { note("draw?"); }
    void game_setStandOff(bool a) override { note(QStringLiteral("draw %1").arg(a)); }
    void game_to_Surrender(bool net) override { note(QStringLiteral("resign %1").arg(net)); }
    void game_to_TimeFlow(bool net) override { note(QStringLiteral("time %1").arg(net)); }
    void game_ShowReqCalc() override { note("count?"); }
    void game_setAppCalc(bool a) override { note(QStringLiteral("count %1").arg(a)); }
    void net_StoneMarkDead(qint32 x, qint32 y, qint32 c) override
    {
        note(QStringLiteral("dead %1 %2 %3").arg(x).arg(y).arg(c));
    }
    void net_StoneMarkDBAlive(qint32 x, qint32 y, qint32 c) override
    {
        note(QStringLiteral("alive %1 %2 %3").arg(x).arg(y).arg(c));
    }
    void game_ShowCalcOver() override { note("marked"); }
    void game_ShowCalcResult(const QString& w, const QString& s) override { note("result " + w + " " + s); }
    void game_ShowAgreeCalc() override { note("result agreed"); }
    void game_ShowCancelCalc() override { note("count cancelled"); }
    void net_RecGmNotValid() override { note("void"); }
    void dotrs_RecQueryReGame(qint32 s) override { note(QStringLiteral("again? %1").arg(s)); }
    void dotrs_RecRspReGame(bool a) override { note(QStringLiteral("again %1").arg(a)); }
    void dotrs_RecReGm() override { note("new game"); }
    void dotrs_RecReGm_LKON(const QString& b) override { note("new game black " + b); }
    void add_user(const TKQGoUserInfo* u, bool) override
    {
        note(QStringLiteral("user ") + (u ? u->user_id : QString()));
    }
    void del_user(const QString& id) override { note("gone " + id); }
    // The empty overrides from here on leave no line in the log, so a test that compares the log
    // says nothing about them.
    void update_user(const TKQGoUserInfo*) override {}
    void add_ChatMsg(const QString&) override {}
    void set_CanChat(bool) override {}
    void exit_Room() override {}
    void net_ConnectionLost() override {}
};

class Host : public IKQGoGameFlowHost
{
public:
    TKQGoUserInfo own = user("me", "Me", 10);
    // Pointers to these entries are handed out by hallUser and kept by the rooms. A std::map keeps
    // its elements in place when others are added, so they stay valid until their own entry is
    // erased.
    std::map<QString, TKQGoUserInfo> hallUsers;
    QStringList blocked;
    QStringList sent, messages, info, commands, shownCommands, events;
    bool invitesOn = true, visible = true, autoApping = false;
    // Two pages are counted before any room is open, so five rooms bring the count to 7, the
    // number at which an ordinary user can open no more.
    int pages = 2, bit = 0;
    std::map<qint32, std::unique_ptr<StandInRoom>> rooms;
    bool roomsCanOpen = true;
    // The dialogs waiting for their answer.
    std::function<void(int)> invitation;
    QString invitationText;
    // Holds the flow's callback until the test calls it. That leaves time between question and
    // answer, in which a test can cancel the proposal, close the room or send a second request.
    std::function<void(int, const TKQGOGameRuleInfo&, int)> request;
    TKQGameRequestAsk lastAsk;
    int requests = 0;

    const TKQGOLangDic& lang() const override { return testLang(); }
    const TKQGoUserInfo* ownUser() const override { return &own; }
    const TKQGoUserInfo* hallUser(const QString& id) const override
    {
        // The hall's users come first, then the own user under his own id, who need not be in the
        // map. Any other id gives null, which is how the tests play an unknown user.
        const auto it = hallUsers.find(id);
        return it == hallUsers.end() ? (id == own.user_id ? &own : nullptr) : &it->second;
    }
    bool hallIsBlocked(const QString& id) const override { return blocked.contains(id); }
    void hallInfo(const QString& html) override { info << html; }
    bool hallAutoApping() const override { return autoApping; }
    void hallAutoAppContinue() override { events << "auto next"; }
    void hallAutoAppStop() override { events << "auto stop"; }
    void hallWithdrawReady() override { events << "not ready"; }
    void areaCancelDoubleScore() override { events << "no double score"; }
    bool areaCanDoubleScore() const override { return areaDouble; }
    // Off unless a test sets it, so a server that allows a double score game still leads to a
    // friendly one without a question.
    bool areaDouble = false;
    bool gameInvitesOn() const override { return invitesOn; }
    bool windowVisible() const override { return visible; }
    void do_SendTrs(KQTrs trs, const QStringList& texts) override
    {
        // A message becomes one line such as 1004:1,bob, its number before the colon and its texts
        // after it. The tests spell the number out, so a renumbered enum value fails them.
        sent << QString::number(int(trs)) + QLatin1Char(':') + texts.join(QLatin1Char(','));
    }
    void showMessage(const QString& text) override { messages << text; }
    void sendUserCommand(const QString& id, const QString& c) override { commands << id + " " + c; }
    void showUserCommand(const QString& id, const QString& c) override { shownCommands << id + " " + c; }
    int randomBit() const override { return bit; }
    int pageCount() const override { return pages; }
    IKQGoPlayRoomCtrl* playRoom(qint32 id) const override
    {
        const auto it = rooms.find(id);
        // An unknown number gives null, and the flow has to cope with it: late events and answers
        // do arrive for rooms that are closed.
        return it == rooms.end() ? nullptr : it->second.get();
    }
    IKQGoPlayRoomCtrl* openPlayRoom(qint32 id) override
    {
        if (!roomsCanOpen)
            return nullptr;
        // The count goes up with each opened room, but erasing a room from the map does not bring
        // it down again. Tests that open several rooms have to stay below the limit or set the
        // count themselves.
        ++pages;
        // The map owns the room and the flow gets a plain pointer. Opening a number again destroys
        // the room that had it, and references taken from it before are then dangling.
        return (rooms[id] = std::make_unique<StandInRoom>()).get();
    }
    void activateRoom(qint32 id) override { events << QStringLiteral("front %1").arg(id); }
    void askInvitation(const QString&, const QString& text, std::function<void(int)> done) override
    {
        invitationText = text;
        // Only stored, not called: the flow goes on and returns to the test with the question
        // still open.
        invitation = std::move(done);
    }
    void askGameRequest(const TKQGameRequestAsk& ask,
                        std::function<void(int, const TKQGOGameRuleInfo&, int)> done) override
    {
        lastAsk = ask;
        // Counted because the stored callback alone does not show whether a dialog came up once or
        // twice.
        ++requests;
        request = std::move(done);
    }
    void closeGameRequest() override { events << "request closed"; }
    void askGameType(const TKQGoUserInfo& other, std::function<void(int)> done) override
    {
        typeAsked << other.user_id;
        // Unlike the other two questions this one is answered before the call returns, so the
        // flow's message is already sent when the test looks at it.
        done(typeChoice);
    }
    QStringList typeAsked;
    int typeChoice = 2;

    // Throws if the room was never opened, which fails the test at once instead of following a
    // null pointer.
    StandInRoom& room(qint32 id) { return *rooms.at(id); }
};

class GameFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The nickname carries markup on purpose: plain messages must show it as it is, while
        // notices for the hall, which are HTML, must escape it.
        host.hallUsers.emplace("bob", user("bob", "Bob <b>", 11));
        host.hallUsers.emplace("boss", user("boss", "Boss", 20, "000010"));
    }
    Host host;
    // Declared after the host, because it is built with a reference to it and must be destroyed
    // before it.
    TKQGoGameFlow flow{host};
};

} // namespace

TEST(GameFlowRules, AnswerBeforeAskingFollowsItsOrder)
{
    using namespace KQGameFlow;
    // Each case keeps conditions of lower rank switched on and so proves the order. With requests
    // off, a blocked asker and a busy user the answer is still Refused; take the first away and it
    // is NoAnswer, and so on. Fields not named keep defaults under which the user is asked.
    const struct
    {
        TRequestState s;
        int answer;
    } cases[] = {
        {{}, AskUser},
        {{.invitesOn = false, .askerBlocked = true, .busy = true}, Refused},
        {{.askerBlocked = true, .busy = true}, NoAnswer},
        {{.busy = true, .askerKnown = false}, Busy},
        {{.askerKnown = false, .roomFreeToAccept = false}, Silent},
        {{.roomFreeToAccept = false}, RoomsFull},
    };
    for (const auto& c : cases)
        EXPECT_EQ(answerBeforeAsking(c.s), c.answer);
    EXPECT_EQ(answerOfInvitation(1), Accepted);
    EXPECT_EQ(answerOfInvitation(2), Refused);
    // Whatever is neither 1 nor 2, such as a dialog closed without a choice, must not count as a
    // refusal.
    for (int other : {0, 3, 4, -1})
        EXPECT_EQ(answerOfInvitation(other), NoAnswer) << other;
    // Code 4 has no text, so nothing is shown for it.
    const std::pair<int, const char*> texts[] = {{0, "accepted"},   {1, "refused"}, {2, "no answer"},
                                                 {3, "rooms full"}, {5, "busy"},    {4, ""}};
    for (const auto& [code, text] : texts)
        EXPECT_EQ(answerText(testLang(), code), QString::fromLatin1(text)) << code;
}

TEST(GameFlowRules, ArrangementBodiesAndTheRoomLimit)
{
    using namespace KQGameFlow;
    // The fields get mostly different values so that two texts in the wrong order are noticed.
    TKQGOGameRuleInfo r = proposal(2, 0, 2);
    r.game_road = 13;
    r.regt_count = 3;
    r.orbit_judge = true;
    r.white_yield = 7;
    // The order is room number, base time, seconds, count, game type, rule, board size, handicap,
    // regt_count, orbit_judge as 1 or 0, white_yield and, last, the stone colour. The receiver
    // goes by position, so a new field cannot simply be put between them.
    EXPECT_EQ(proposalTexts(42, r), QStringList({"42", "20", "30", "3", "2", "1", "13", "2", "3", "1", "7", "0"}));
    const QStringList change = changeTexts(42, r);
    // A change has one text more than a proposal's twelve, and its last text is 2.
    EXPECT_EQ(change.size(), 13);
    EXPECT_EQ(change.last(), "2");
    // Here the 0 or 1 comes first and the room number second, the reverse of a proposal, which
    // begins with the room number. The flow sends all of these bodies under the same message
    // number, 1006.
    EXPECT_EQ(agreeTexts(42), QStringList({"0", "42"}));
    EXPECT_EQ(giveUpTexts(42), QStringList({"1", "42"}));
    // A bit of 0 or 1 becomes a colour of 1 or 2, because colour 0 means that it is still to be
    // drawn.
    EXPECT_EQ(drawnColour(0), 1);
    EXPECT_EQ(drawnColour(1), 2);

    // The limit lies between 6 and 7 pages. A manager passes it when he opens a room himself, but
    // not when he accepts an invitation: canOpenToAccept is not even told who asks.
    const struct
    {
        int pages;
        bool manager, open, accept;
    } limits[] = {{6, false, true, true}, {7, false, false, false}, {7, true, true, false}, {9, true, true, false}};
    for (const auto& c : limits) {
        EXPECT_EQ(canOpenNewRoom(c.pages, c.manager), c.open) << c.pages << c.manager;
        EXPECT_EQ(canOpenToAccept(c.pages), c.accept) << c.pages;
    }
    // The text counts rooms, not pages: 7 pages less the two that are there before any room give
    // 5.
    EXPECT_EQ(roomLimitText(testLang()), "at most 5 rooms");
}

TEST(GameFlowRules, RoomEntrySteps)
{
    using namespace KQGameFlow;
    const TEntryState known{.known = true};
    // The cases run in order of precedence. Forbidden beats an open tab, an open tab beats the
    // rest, and an unknown room is ignored. A relayed room (Virtual) without users is ignored for
    // an ordinary user, yet a manager goes on to the limit and the password. A lesson room opens
    // the voice unless another room already has it.
    const struct
    {
        TEntryState s;
        Entry entry;
        bool password, voice;
    } cases[] = {
        {{.forbidden = true, .alreadyOpen = true, .known = true}, Entry::Forbidden, false, false},
        {{.alreadyOpen = true, .known = true}, Entry::Activate, false, false},
        {{}, Entry::Ignore, false, false},
        {known, Entry::CheckLimit, false, false},
        {{.known = true, .locked = true}, Entry::CheckLimit, true, false},
        // A user who may hold many rooms is not asked, except a manager in a relayed room.
        {{.known = true, .locked = true, .manyRooms = true}, Entry::CheckLimit, false, false},
        {{.known = true, .hallType = TKQGoRoomInfo::Type::Virtual, .locked = true, .manyRooms = true, .manager = true},
         Entry::CheckLimit,
         true,
         false},
        {{.known = true, .hallType = TKQGoRoomInfo::Type::Virtual}, Entry::Ignore, false, false},
        {{.known = true, .hallType = TKQGoRoomInfo::Type::Virtual, .users = 1, .manyRooms = true},
         Entry::ManagedRoom,
         false,
         false},
        {{.known = true, .hallType = TKQGoRoomInfo::Type::Lesson}, Entry::CheckLimit, false, true},
        {{.known = true, .hallType = TKQGoRoomInfo::Type::Lesson, .haveVoiceRoom = true},
         Entry::VoiceTaken,
         false,
         false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(entryBeforeLimit(cases[i].s), cases[i].entry) << i;
        // Only CheckLimit goes on to the second step. For the other entries the two last columns
        // are not compared, so their values there prove nothing.
        if (cases[i].entry == Entry::CheckLimit) {
            EXPECT_EQ(entryAfterLimit(cases[i].s).askPassword, cases[i].password) << i;
            EXPECT_EQ(entryAfterLimit(cases[i].s).openVoice, cases[i].voice) << i;
        }
    }
    EXPECT_EQ(forbiddenRoomText(testLang(), 12), "Room:12>put out");
}

TEST(GameFlowRules, NoticesEscapeNicknames)
{
    using namespace KQGameFlow;
    // A nickname is chosen by another user and ends up in HTML, so both ways of building a notice
    // must escape it.
    const TKQGoUserInfo evil = user("x", "<script>alert(1)</script>", 5);
    for (const QString& html :
         {TKQChatTexts::get_GMApplyWebStr(&evil), requestReceivedNotice(testLang().GAME_APPGOGM, evil.user_nickname)}) {
        EXPECT_FALSE(html.contains("<script")) << html.toStdString();
        EXPECT_TRUE(html.contains("&lt;script&gt;")) << html.toStdString();
    }
    EXPECT_TRUE(TKQChatTexts::get_GMApplyWebStr(nullptr).isEmpty());
    // Without a nickname the id alone stands in the brackets, so the user can still be recognised.
    EXPECT_EQ(userCommandNotice(testLang(), "ps_04", QString(), "carl"), " ( carl ) takes none");
    // A command without a text gives an empty string instead of a half-filled notice.
    EXPECT_TRUE(userCommandNotice(testLang(), "ps_09", "Carl", "carl").isEmpty());
}

TEST_F(GameFlowTest, ReceivedRequestsAreAnsweredBeforeAnyDialogWhenTheyMust)
{
    // Each row breaks one condition. Blocked and hidden window both send answer 2, but only a
    // blocked asker is also sent a command; an unknown asker gets no answer at all. For seven
    // pages the answer is 3.
    const struct
    {
        const char* name;
        std::function<void(Host&, TKQGoGameFlow&)> setup;
        QString asker;
        QStringList sent;
        QStringList commands;
    } cases[] = {
        {"requests off", [](Host& h, TKQGoGameFlow&) { h.invitesOn = false; }, "bob", {"1004:1,bob"}, {}},
        {"blocked", [](Host& h, TKQGoGameFlow&) { h.blocked << "bob"; }, "bob", {"1004:2,bob"}, {"bob ps_04"}},
        {"busy", [](Host&, TKQGoGameFlow& f) { f.USIs_GmApping = true; }, "bob", {"1004:5,bob"}, {}},
        {"unknown asker", [](Host&, TKQGoGameFlow&) {}, "nobody", {}, {}},
        {"hidden window", [](Host& h, TKQGoGameFlow&) { h.visible = false; }, "bob", {"1004:2,bob"}, {}},
        {"seven pages", [](Host& h, TKQGoGameFlow&) { h.pages = 7; }, "bob", {"1004:3,bob"}, {}},
    };
    for (const auto& c : cases) {
        // A new host and flow for each row, since the setup changes them and a flag or message
        // left from one row would alter the next.
        Host h;
        h.hallUsers.emplace("bob", user("bob", "Bob", 11));
        TKQGoGameFlow f(h);
        c.setup(h, f);
        f.dotrs_RecGMApply(c.asker);
        EXPECT_EQ(h.sent, c.sent) << c.name;
        EXPECT_EQ(h.commands, c.commands) << c.name;
        EXPECT_FALSE(h.invitation) << c.name;
        // An answer given without a dialog must not leave the flow marked busy, or later requests
        // would all get answer 5. The busy row is left out because its setup raised the flag
        // itself.
        EXPECT_FALSE(f.USIs_GmApping && QString(c.name) != "busy") << c.name;
    }
    // At the page limit the user is told as well, not just the asker: the message names the limit
    // and who is waiting.
    Host h;
    h.hallUsers.emplace("bob", user("bob", "Bob", 11));
    h.pages = 7;
    TKQGoGameFlow f(h);
    f.dotrs_RecGMApply("bob");
    EXPECT_EQ(h.messages, QStringList{"only 5 rooms, Bob waits"});
}

TEST_F(GameFlowTest, TheInvitationAnswersAndASecondRequestMeanwhileIsBusy)
{
    // Dialog result 1 gives answer 0, 2 gives 1 and 3 gives 2. The two number series are shifted
    // against each other, so a result must never be sent as it is.
    const std::pair<int, QString> results[] = {{1, "1004:0,bob"}, {2, "1004:1,bob"}, {3, "1004:2,bob"}};
    for (const auto& [result, answer] : results) {
        host.sent.clear();
        flow.dotrs_RecGMApply("bob");
        ASSERT_TRUE(host.invitation);
        EXPECT_TRUE(flow.USIs_GmApping);
        // The dialog's text is plain, so the nickname stands unescaped; the hall's notice of the
        // same request is checked in escaped form below.
        EXPECT_EQ(host.invitationText.toStdString(), "Bob <b> (8K, W: 12, L: 3) asks you to play");
        // The first dialog is still open here. The second asker is turned away with 5, and the
        // waiting callback must still belong to bob, as the next answer shows.
        flow.dotrs_RecGMApply("boss");
        EXPECT_EQ(host.sent, QStringList{"1004:5,boss"});
        // The slot is emptied before the callback runs. The next round's check can then only pass
        // if a new dialog was opened.
        std::exchange(host.invitation, nullptr)(result);
        EXPECT_EQ(host.sent.last(), answer);
        EXPECT_FALSE(flow.USIs_GmApping);
    }
    // Three invitations were answered but the automatic search stopped once, so not every answer
    // ends it.
    EXPECT_EQ(host.events.count("auto stop"), 1);
    EXPECT_TRUE(host.info.first().contains("Bob &lt;b&gt; asks for a game"));
}

TEST_F(GameFlowTest, OwnRequestAndItsAnswer)
{
    // A manager cannot be asked for a game: the own user gets a message and nothing goes to the
    // server.
    flow.dotrs_GMApply("boss");
    EXPECT_EQ(host.messages, QStringList{"managers do not play"});
    // carl is not among the hall's users. That he still brings up the command shows that the block
    // is checked before the user is looked up.
    host.blocked << "carl";
    flow.dotrs_GMApply("carl");
    EXPECT_EQ(host.shownCommands, QStringList{"carl ps_03"});
    flow.dotrs_GMApply("nobody");
    // Covers all three requests so far: a manager, a blocked user and an unknown one.
    EXPECT_TRUE(host.sent.isEmpty());
    flow.dotrs_GMApply("bob");
    EXPECT_EQ(host.sent, QStringList{"1003:bob"});
    ASSERT_EQ(host.info.size(), 1);
    EXPECT_TRUE(host.info[0].contains("&nbsp;Bob &lt;b&gt;&nbsp;"));

    host.autoApping = true;
    // While the automatic search runs, a busy answer moves it on to the next user. The notice has
    // another colour than that of an acceptance further down.
    flow.dotrs_RecGMResponse(5, "bob", false);
    EXPECT_EQ(host.events, QStringList{"auto next"});
    EXPECT_TRUE(host.info.last().contains("#b10006"));
    EXPECT_TRUE(host.info.last().contains("Bob &lt;b&gt; busy"));
    flow.dotrs_RecGMResponse(0, "bob", true);
    EXPECT_TRUE(host.info.last().contains("#165208"));
    // The server allows a double score game here, but the area does not by default, so the
    // friendly type 2 is sent without a question.
    EXPECT_EQ(host.sent.last(), "1008:2,bob");
    const qsizetype before = host.sent.size();
    // An acceptance from someone who is no longer known in the hall must not start an arrangement.
    flow.dotrs_RecGMResponse(0, "nobody", false);
    EXPECT_EQ(host.sent.size(), before);
}

TEST_F(GameFlowTest, GameTypeIsAskedOnlyWhenTheServerAndTheAreaAllowADoubleScoreGame)
{
    struct Case
    {
        const char* name;
        bool candbscr, areaAllows;
        int choice;
        bool asked;
        const char* sent;
    };
    // In the rows without a question the prepared choice is 1. Were the question asked after all,
    // 1008:1 would be sent and the row would fail.
    const Case cases[] = {
        {"both allow, double score chosen", true, true, 1, true, "1008:1,bob"},
        {"both allow, friendly chosen", true, true, 2, true, "1008:2,bob"},
        {"the area refuses: friendly without asking", true, false, 1, false, "1008:2,bob"},
        {"the server refuses: friendly without asking", false, true, 1, false, "1008:2,bob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host h;
        h.hallUsers.emplace("bob", user("bob", "Bob", 11));
        h.areaDouble = c.areaAllows;
        h.typeChoice = c.choice;
        TKQGoGameFlow f{h};
        f.dotrs_RecGMResponse(0, "bob", c.candbscr);
        EXPECT_EQ(h.typeAsked, c.asked ? QStringList{"bob"} : QStringList{});
        // It must be one call whether or not the type was asked, so the withdrawal cannot hang on
        // the dialog's answer.
        EXPECT_EQ(h.events.count("no double score"), 1) << "the waiting registration is withdrawn in any case";
        EXPECT_EQ(h.sent.last(), c.sent);
    }
}

TEST_F(GameFlowTest, TheOwnerProposesAndStartsWhenTheChallengerAgrees)
{
    // Room 7, type 1 for a rated game, then the owner and the challenger. As the own user is the
    // owner, the request dialog opens straight away.
    flow.dotrs_CrtGameRoom(7, 1, "me", "bob");
    StandInRoom& room = host.room(7);
    EXPECT_TRUE(flow.USIs_GmRsting);
    // The users are set before the number and the state, and the heartbeat comes last. Another
    // test skips exactly these six lines, so a call added here has to be counted there too.
    EXPECT_EQ(room.log, QStringList({"main me bob", "num 7", "ready", "arrange", "play type", "heartbeat on"}));
    EXPECT_EQ(host.events, QStringList({"not ready", "front 7"}));
    // Rated between levels one apart: the weaker owner is given black.
    ASSERT_TRUE(host.request);
    EXPECT_TRUE(host.lastAsk.firstShow);
    EXPECT_EQ(host.lastAsk.pageOnly, 1);
    // Level 10 against 11 makes the owner the weaker side, and his colour is fixed to 1, black.
    EXPECT_EQ(host.lastAsk.onlyCol, 1);
    EXPECT_EQ(host.lastAsk.first, "Me(9K)");
    EXPECT_EQ(host.lastAsk.second, "Bob <b>(8K)");
    std::exchange(host.request, nullptr)(KQGameReqResult::Agree, proposal(1, 1), 1);
    // The rule passed in had no handicap; the 1 handed over after it becomes the eighth text and
    // is kept in the room's rule as well, so that both sides play by the same one.
    EXPECT_EQ(host.sent, QStringList{"1006:7,20,30,3,1,1,19,1,0,0,0,1"});
    EXPECT_EQ(room.rule.yield_count, 1);

    flow.dotrs_GMPlayOK(7);
    // The start message names the player who takes black. The agreed colour is 1, the owner's, so
    // that is the own user.
    EXPECT_EQ(host.sent.last(), "1007:7,me");
    EXPECT_EQ(room.log.mid(room.log.size() - 2), QStringList({"play type", "start"}));
    // Cleared only with the start; until then the flow counts as arranging a game.
    EXPECT_FALSE(flow.USIs_GmRsting);
}

TEST_F(GameFlowTest, TheChallengerAnswersTheProposal)
{
    // The same call with the roles turned: bob owns the room, and this side has to wait for his
    // proposal.
    flow.dotrs_CrtGameRoom(8, 2, "bob", "me");
    StandInRoom& room = host.room(8);
    EXPECT_EQ(room.log.first(), "main bob me");
    EXPECT_FALSE(host.request); // only the owner proposes

    // A change: 13 texts, the rule as this side sees it.
    flow.dotrs_ShowGmReqDlg(8, proposal(2, 1));
    ASSERT_TRUE(host.request);
    EXPECT_FALSE(host.lastAsk.firstShow);
    EXPECT_EQ(host.lastAsk.pageOnly, 2);
    EXPECT_EQ(host.lastAsk.first, "Bob <b>(8K)");
    // A proposal carries the proposer's colour. He takes 1, so the room is given 2, the colour
    // left for this side.
    EXPECT_EQ(room.rule.stone_col, 2);
    // Colour 0 leaves the draw open and has no opposite, so it goes out as 0, followed by the 2
    // that ends a change.
    std::exchange(host.request, nullptr)(KQGameReqResult::Change, proposal(2, 0), -1);
    ASSERT_EQ(host.sent.size(), 1);
    EXPECT_EQ(host.sent[0].split(',').size(), 13);
    EXPECT_TRUE(host.sent[0].endsWith(",0,2"));

    // Agreeing: the challenger does not start the game himself.
    flow.dotrs_ShowGmReqDlg(8, proposal(2, 2));
    std::exchange(host.request, nullptr)(KQGameReqResult::Agree, proposal(2, 1), -1);
    EXPECT_EQ(host.sent.last(), "1006:0,8");
    // bob is named as black, which makes this side 2. The start overrides the colour 1 held until
    // then.
    flow.dotrs_GMBegin(8, "bob", true);
    EXPECT_EQ(room.rule.stone_col, 2);
    EXPECT_EQ(room.log.last(), "start");

    // A rated handicap proposal forces the answerer's colour.
    flow.dotrs_ShowGmReqDlg(8, proposal(1, 1, 1));
    EXPECT_EQ(host.lastAsk.pageOnly, 1);
    EXPECT_EQ(host.lastAsk.onlyCol, 2);
}

TEST_F(GameFlowTest, GivingUpAndCancelsGoBackToWaiting)
{
    flow.dotrs_CrtGameRoom(7, 2, "me", "bob");
    std::exchange(host.request, nullptr)(KQGameReqResult::GiveUp, {}, -1);
    EXPECT_EQ(host.sent, QStringList{"1006:1,7"});
    EXPECT_FALSE(flow.USIs_GmRsting);
    // The first six lines belong to the opening of the room. After them the heartbeat must stop
    // before the room goes back to waiting for a challenger.
    EXPECT_EQ(host.room(7).log.mid(6), QStringList({"heartbeat off", "clear challenger", "ready"}));

    // A proposal from a blocked user is given up without a dialog.
    flow.dotrs_CrtGameRoom(9, 2, "bob", "me");
    // Blocked only after the room is there, so it is the proposal and not the arrangement that
    // meets the block.
    host.blocked << "bob";
    flow.dotrs_ShowGmReqDlg(9, proposal(2, 1));
    // The one request is that of room 7; room 9 has shown no dialog.
    EXPECT_EQ(host.requests, 1);
    EXPECT_EQ(host.sent.last(), "1006:1,9");
    EXPECT_EQ(host.commands, QStringList{"bob ps_04"});
    EXPECT_FALSE(flow.USIs_GmRsting);

    // The other side gave up: the room shows it.
    flow.USIs_GmRsting = true;
    StandInRoom& room = host.room(9);
    // Set by hand so that the room has both players when the other side's cancel arrives, whatever
    // the giving up before has left.
    room.challenger = &host.own;
    flow.dotrs_GMPlayCancel(9);
    EXPECT_FALSE(flow.USIs_GmRsting);
    EXPECT_EQ(room.log.mid(room.log.size() - 2), QStringList({"heartbeat off", "cancel"}));

    // The other side gives up while the proposal is still shown: the dialog closes and
    // a late answer sends nothing.
    host.blocked.clear();
    flow.dotrs_ShowGmReqDlg(9, proposal(2, 1));
    // Taken out of the host and kept, as a dialog would that is answered in the very moment of its
    // closing.
    auto late = std::exchange(host.request, nullptr);
    const qsizetype sentBefore = host.sent.size();
    flow.dotrs_GMPlayCancel(9);
    EXPECT_EQ(host.events.last(), "request closed");
    // The callback must notice that its proposal is over. An agreement sent now would concern a
    // game that the other side has already dropped.
    late(KQGameReqResult::Agree, proposal(2, 1), -1);
    EXPECT_EQ(host.sent.size(), sentBefore);

    // A dialog answered after its room closed sends nothing.
    flow.dotrs_CrtGameRoom(10, 2, "me", "bob");
    host.rooms.erase(10);
    const qsizetype before = host.sent.size();
    std::exchange(host.request, nullptr)(KQGameReqResult::Agree, proposal(2, 1), -1);
    EXPECT_EQ(host.sent.size(), before);
    // Even without a message the flag has to fall, or the user could not arrange another game.
    EXPECT_FALSE(flow.USIs_GmRsting);
}

TEST_F(GameFlowTest, ArrangedRoomWithoutATabIsLeftAtOnce)
{
    // Seven pages are the limit, so the room which the server has already arranged gets no tab.
    host.pages = 7;
    flow.dotrs_CrtGameRoom(5, 2, "me", "bob");
    EXPECT_EQ(host.messages, QStringList{"at most 5 rooms"});
    // The server believes that the user is in the room, so he has to be taken out of it again; the
    // texts are the room and the own id.
    EXPECT_EQ(host.sent, QStringList{"1400:5,me"});
    EXPECT_TRUE(host.rooms.empty());
    // Not left busy for good.
    EXPECT_FALSE(flow.USIs_GmRsting);
}

TEST_F(GameFlowTest, DrawnColourDecidesTheBlackPlayer)
{
    // With colour 0 the bit decides: 0 gives black to the owner, 1 to the challenger. The two
    // other rows set a bit that points the other way and so prove that a chosen colour is not
    // drawn again.
    const struct
    {
        int colour, bit;
        const char* black;
    } cases[] = {{0, 0, "me"}, {0, 1, "bob"}, {1, 1, "me"}, {2, 0, "bob"}};
    for (const auto& c : cases) {
        flow.dotrs_CrtGameRoom(3, 2, "me", "bob");
        std::exchange(host.request, nullptr)(KQGameReqResult::Agree, proposal(2, c.colour), -1);
        // Set after the proposal is sent, so the draw must take place at the start. In the second
        // row a draw made earlier would still see the 0 of the first row and name the wrong
        // player.
        host.bit = c.bit;
        flow.dotrs_GMStart(3);
        EXPECT_EQ(host.sent.last(), QStringLiteral("1007:3,") + c.black) << c.colour << c.bit;
        // The page count stays up: four rounds take it from 2 to 6, and the room opened after the
        // loop is the last one that fits. A further row would run into the limit.
        host.rooms.erase(3);
    }
    // Only the owner of a room with both players starts it.
    flow.dotrs_CrtGameRoom(4, 2, "bob", "me");
    const qsizetype before = host.sent.size();
    // Here bob owns the room, so his side sends the start; a second message from this side would
    // be one too many. Number 99 has no room.
    flow.dotrs_GMStart(4);
    flow.dotrs_GMStart(99);
    EXPECT_EQ(host.sent.size(), before);
}

TEST_F(GameFlowTest, GameEventsReachThePlayRoomOfTheirNumber)
{
    flow.dotrs_CrtGameRoom(6, 2, "bob", "me");
    StandInRoom& room = host.room(6);
    // Each row pairs an event with the full list of lines it may cause. For the own user's stone
    // or pass only the clock is set: the move comes back from the server and must not be played a
    // second time.
    const struct
    {
        std::function<void(TKQGoGameFlow&, qint32)> event;
        QStringList lines;
    } cases[] = {
        {[](auto& f, qint32 r) { f.dotrs_PlayGoStone("bob", r, 3, 4, 1, 1790, 3); }, {"stone 3 4 1", "clock 1 1790 3"}},
        {[](auto& f, qint32 r) { f.dotrs_PlayGoStone("me", r, 5, 5, 2, 1700, 3); }, {"clock 2 1700 3"}},
        {[](auto& f, qint32 r) { f.dotrs_PlayPassOne("bob", r, 1600, 2); }, {"pass 1", "clock 1600 2"}},
        {[](auto& f, qint32 r) { f.dotrs_PlayPassOne("me", r, 1500, 2); }, {"clock 1500 2"}},
        {[](auto& f, qint32 r) { f.dotrs_GMRegRequest(r); }, {"regret?"}},
        {[](auto& f, qint32 r) { f.dotrs_GMRegResponse(r, true); }, {"regret 1"}},
        {[](auto& f, qint32 r) { f.dotrs_GMStdOffRequest(r); }, {"draw?"}},
        {[](auto& f, qint32 r) { f.dotrs_GMStdOffResponse(r, false); }, {"draw 0"}},
        {[](auto& f, qint32 r) { f.dotrs_GMSurrend(r); }, {"resign 1"}},
        {[](auto& f, qint32 r) { f.dotrs_GMTimeFlow(r); }, {"time 1"}},
        {[](auto& f, qint32 r) { f.dotrs_GMAPPCalcReq(r); }, {"count?"}},
        {[](auto& f, qint32 r) { f.dotrs_GMAPPCalcRsp(r, true); }, {"count 1"}},
        {[](auto& f, qint32 r) { f.dotrs_GMCalcDeadStone(r, 1, 2, 2); }, {"dead 1 2 2"}},
        {[](auto& f, qint32 r) { f.dotrs_GMCalcDBAlive(r, 1, 2, 2); }, {"alive 1 2 2"}},
        {[](auto& f, qint32 r) { f.dotrs_GMCalOVERReq(r); }, {"marked"}},
        {[](auto& f, qint32 r) { f.dotrs_GMCalResultReq(r, "bob", "W+3"); }, {"result bob W+3"}},
        {[](auto& f, qint32 r) { f.dotrs_GMCalAgreeRst(r); }, {"result agreed"}},
        {[](auto& f, qint32 r) { f.dotrs_GMContinue(r); }, {"count cancelled"}},
        {[](auto& f, qint32 r) { f.dotrs_GMNotValid(r); }, {"void"}},
        {[](auto& f, qint32 r) { f.dotrs_RecRMReGMQuery(r, 613); }, {"again? 613"}},
        {[](auto& f, qint32 r) { f.dotrs_RecCHRspReGM(r, false); }, {"again 0"}},
        {[](auto& f, qint32 r) { f.dotrs_RspReGM(r); }, {"new game"}},
        {[](auto& f, qint32 r) { f.dotrs_RspReGM(r, "bob"); }, {"new game black bob"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        room.log.clear();
        cases[i].event(flow, 6);
        EXPECT_EQ(room.log, cases[i].lines) << i;
        // The log is not cleared before this call, so any line written for the wrong room would
        // show as an extra one.
        cases[i].event(flow, 77); // no such room
        EXPECT_EQ(room.log, cases[i].lines) << i;
    }
}

TEST_F(GameFlowTest, ARefusingChallengerLeavesTheOwnersRoom)
{
    flow.dotrs_CrtGameRoom(7, 2, "me", "bob");
    StandInRoom& room = host.room(7);
    // Code 1 leaves the challenger in place, while 3 takes him out and tells the owner. The pair
    // shows that the code is looked at and not just the arrival of the message.
    flow.dotrs_SetGmRmChallanger(7, 1);
    EXPECT_TRUE(room.challenger);
    flow.dotrs_SetGmRmChallanger(7, 3);
    EXPECT_FALSE(room.challenger);
    // A message box gets the nickname as plain text, so the markup stays unescaped here.
    EXPECT_EQ(host.messages, QStringList{"Bob <b>  left"});
}

TEST_F(GameFlowTest, OwnEmptyRoomAndItsLimit)
{
    flow.dotrs_CrtGameRoom(11);
    // Without a challenger there is no arrangement, no heartbeat and no request dialog. The user
    // is added before he is made the owner.
    EXPECT_EQ(host.room(11).log, QStringList({"num 11", "ready", "user me", "owner me"}));
    EXPECT_EQ(host.events, QStringList{"front 11"});
    host.pages = 7;
    EXPECT_FALSE(flow.can_OpenNewRoom());
    host.own.user_typestr = "000010"; // a manager is not limited
    EXPECT_TRUE(flow.can_OpenNewRoom());
    // A manager may open more rooms himself, but accepting an invitation keeps to the limit for
    // him too.
    EXPECT_FALSE(flow.can_OpenNewRoom_BeAcceptIvt());
}

TEST_F(GameFlowTest, RoomLimitNoticesNameTheGameAndTheUser)
{
    // The number selects the game's name: 0, 1 and 2 have their own, and 7, which has none, falls
    // back to the first. An unknown user leaves out the name and its spaces but not the notice.
    const struct
    {
        QString user;
        qint32 chess;
        const char* text;
    } cases[] = {
        {"bob", 0, "[ Go ] :  Bob <b> no room for it"},
        {"bob", 1, "[ Xiangqi ] :  Bob <b> no room for it"},
        {"nobody", 2, "[ Chess ] : no room for it"},
        {"bob", 7, "[ Go ] :  Bob <b> no room for it"},
    };
    for (const auto& c : cases) {
        flow.dts_RecRmOvFwByGmApp(c.user, c.chess);
        EXPECT_EQ(host.messages.last().toStdString(), c.text);
    }
    flow.dts_RecUsCNotRspGmAppByRmOvFw("bob");
    flow.dts_RecUsCNotRspGmAppByRmOvFw("nobody");
    ASSERT_EQ(host.info.size(), 2);
    // The hall's notice is HTML, so the same nickname that stood plain in the messages above must
    // be escaped here.
    EXPECT_TRUE(host.info[0].contains("Bob &lt;b&gt; has no room")) << host.info[0].toStdString();
    // For an unknown user the text follows the opening tag directly, with no empty name between
    // them.
    EXPECT_TRUE(host.info[1].contains("> has no room")) << host.info[1].toStdString();
}
