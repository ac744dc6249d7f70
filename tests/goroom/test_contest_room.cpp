// The Go contest game room against a stand-in main window: the room-state snapshot read
// element by element, the ready countdown and the guess, moves both ways with the
// watchers' delay, clocks and periods, disconnections, counting with result agreement,
// draw requests, the end of the game and leaving. Answers given after a modal question
// are checked against what happened while it was open.
#include "beans/CKQTrsSendPort.h"
#include "core/CKQCoreServices.h"
#include "go/CKQGoTestLang.h"
#include "goroom/contest/CFmGOZRCntGmRm.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "goroom/records/CKQGoLookOnStudyMng.h"
#include "goroom/test_chatright_cases.h"
#include "roomkit/common/CKQWebBSUtil.h"
#include "roomkit/test_goshow_support.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQChatLinks.h"
#include "support/KQShot.h"
#include "support/KQTestLang.h"

#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CKQTimeShow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTreeWidget>

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <map>

namespace {

// The texts are given to both the core services and the host's language file. The tests compare
// with these English values literally, so a changed value here needs the same change in the
// expectations. The %1% and %S1% marks are filled in by the room.
const QMap<QString, QString> kTexts = {
    {"MSG_BLACKWIN", "Black wins"},
    {"MSG_BLACKLOSS", "White wins"},
    {"MSG_GAMESTANDOFF", "Draw"},
    {"MSG_ACQSURE", "Agree?"},
    {"ZRGM_CAP", "Contest game"},
    {"MSG_GAMEOVERCHN", "stones"},
    {"MSG_GAMINGNOTVLD", "Not valid"},
    {"MSG_GAMEOVER", "Game over"},
    {"MSG_BLACKMIDWIN", "Black wins by resignation"},
    {"MSG_BLACKMIDLOSS", "White wins by resignation"},
    {"GAME_MSG_PSCTRM", "Passes left: %1%"},
    {"GAME_MSG_PSCTRMZO", "No passes left"},
    {"MSG_GOPASSONE", "Pass"},
    {"MSG_DISCONNECTSONE", "lost the connection"},
    {"MSG_DISCTCOMBACK", "is back"},
    {"MSG_GMAPPCALC", "Count now?"},
    {"MSG_APPSTDOFF", "Draw?"},
    {"MSG_APPSTDOFFUS", "%1% asks for a draw"},
    {"MSG_RSPSTDOFFUSNO", "%1% refused the draw"},
    {"MSG_GMCALCOVER", "marking finished"},
    {"MSG_ZRCNTACQSURRD", "Resign?"},
    {"MSG_ZRCNTQTRMGMG", "Leave and resign?"},
    {"ZRGM_GMPYVSRDY", "Get ready"},
    {"ZRGM_GMADDPYVSRDY", "Get ready for the added game"},
    {"CAP_BLACK", "Black"},
    {"CAP_WHITE", "White"},
    {"CAP_PASSONE", "Pass"},
    {"CAP_APPCALC", "Count"},
    {"MSG_PERMITMSG_SHOW", "Chat allowed again"},
    {"MSG_FORBIDMSG_SHOW", "Chat forbidden here"},
    {"CAP_SUREDEAD", "Confirm dead stones"},
    {"CAP_CANCELDEAD", "Cancel counting"},
    {"CAP_TOLOSS", "Resign"},
    {"CAP_EXITROOM", "Leave the room now"},
    {"CAP_MENU", "Menu"},
    {"CAP_SHOWNUM", "Numbers"},
    {"CAP_ORBITJUDGE", "Estimate the territory"},
    {"CAP_STUDYGO", "Study"},
    {"CAP_REMSECONDS", "Periods"},
    {"BET_OVSTCTSERR", "Betting is closed"},
    {"CAP_STONEDEADS", "Captures"},
    {"USER_ROOMUSER", "Users"},
    {"ZRCNT_LVCLM_SCORE", "Score"},
    {"USER_WINCT", "W"},
    {"USER_FAILCT", "L"},
    // as the language file has them, to follow a colour's name
    {"GAME_READYGO", "you play first"},
    {"GAME_READYOTHERGO", "your opponent plays first"},
    {"GAME_LMTMCAP", "Main time %S1% min"},
    {"GAME_LMSCSCTCAP", "%S2% x %S1% s"},
    {"CAP_RULE_CHN", "Chinese rules"},
    {"ZRGM_RMTIT_GO", "Contest room %1%"},
    {"ZRGM_GMNOTBEGIN", "not begun"},
};

QString iniOf(const QMap<QString, QString>& texts)
{
    // The helper asks for each key in turn. A key outside the map is answered with nullopt, which
    // differs from a text that is present but empty.
    return kqTestLangIni([&](const QString& key) -> std::optional<QString> {
        if (texts.contains(key))
            return texts.value(key);
        return std::nullopt;
    });
}

// One message given to the port: its number and its parameters as text. The tests compare whole
// lists, so the order of the parameters counts.
struct Sent
{
    qint32 id;
    QStringList texts;
};

// Records what the room would send to the server. Chat lines are kept apart from the numbered
// messages. One port serves all rooms a test opens, so its lists grow until the test clears them.
struct Port : IKQSendPort
{
    QList<Sent> sent;
    QStringList chatSent;
    void do_SendTrs(KQTrs id, const QStringList& p) override { sent << Sent{qint32(id), p}; }
    void dotrs_SendChatTxtMsg(qint32, const QString& t) override { chatSent << t; }
    // Filters by message number and keeps the order of sending, so index 1 is the second message
    // of that number. With none sent the list is empty, and for that reason callers check the size
    // before reading an entry.
    QList<QStringList> of(qint32 id) const
    {
        QList<QStringList> r;
        for (const Sent& s : sent)
            if (s.id == id)
                r << s.texts;
        return r;
    }
};

// Harmless answers for every service a test does not look at.
struct ServiceDefaults : IKQZRCntRoomServices
{
    const TKQGoUserInfo* hall_User(const QString&) const override { return nullptr; }
    bool hall_IsBlocked(const QString&) const override { return false; }
    const TKQGoUserInfo* own_User() const override { return nullptr; }
    void cancel_OwnGoReady() override {}
    QString contest_GameLine(const QString&, const QString&) const override { return {}; }
    QString contest_NoShowRule(const QString&, bool) const override { return {}; }
    QString contest_GameOver(const QString&, const QString&, bool, bool) override { return {}; }
    void contest_DropGame(const QString&, const QString&) override {}
    void set_GmResting(bool) override {}
    void update_FormCaption() override {}
    void show_Flash(qint32) override {}
    void opt_FullScreen() override {}
    bool can_ChatAll() const override { return true; }
    bool is_InForbitChatRm(qint32) const override { return false; }
    bool is_InWordShield(const QString&) const override { return false; }
    QString civility_Tip() const override { return {}; }
    // The message is escaped here, so markup typed in a chat line stays text in the pane.
    QString chat_Line(const QString&, const QString& msg) const override { return msg.toHtmlEscaped(); }
    TDialogGameLookOn* lookOn_Dialog() const override { return nullptr; }
    void show_StudyDlg(const TKQGoSGFInfo&, qint32, qint32, bool, qint32) override {}
    void show_ToBetDlg(qint32, qint32, const QString&, const QString&) override {}
    void show_BetInfoDlg(qint32, qint32, const QString&, const QString&, const QString&, const QString&, const QString&,
                         const QString&) override
    {}
    QString user_MenuAction(KQZRCntUserItem, const QString&, qint32) override { return {}; }
    void show_DgmStudy(const TKQZerinSmcDgm&, qint32, bool) override {}
    void save_Record(const TKQGoSGFInfo&) override {}
    // The pass test counts on this limit: three passes are sent and the fourth is refused.
    qint32 pass_Limit() const override { return 3; }
};

// The services whose use is checked. Calls are counted or their arguments kept, and the plain
// fields are switches a test sets before it acts, such as the blocked users or the rooms with chat
// forbidden.
struct Services : ServiceDefaults
{
    // hall_User hands out pointers into this map. Elements of a std::map stay where they are when
    // others are added, so those pointers outlast a later addUser.
    std::map<QString, TKQGoUserInfo> hall;
    std::unique_ptr<TKQGoUserInfo> me;
    QList<qint32> flashes;
    int saved = 0;
    QStringList blocked;
    int betDialogs = 0;
    QString studiedDgm;
    void show_DgmStudy(const TKQZerinSmcDgm& d, qint32, bool) override { studiedDgm = d.sdgm_note; }
    void show_ToBetDlg(qint32, qint32, const QString&, const QString&) override { ++betDialogs; }
    bool is_InWordShield(const QString& t) const override { return t.contains("rude"); }
    QString civility_Tip() const override { return "Please be polite"; }
    bool canChatAll = true;
    QList<qint32> chatForbiddenRooms;
    bool can_ChatAll() const override { return canChatAll; }
    bool is_InForbitChatRm(qint32 rmid) const override { return chatForbiddenRooms.contains(rmid); }
    bool hall_IsBlocked(const QString& id) const override { return blocked.contains(id); }
    TDialogGameLookOn* lookOn = nullptr;
    int studies = 0, studyMoves = -1;
    TDialogGameLookOn* lookOn_Dialog() const override { return lookOn; }
    // Keeps only the length of the record handed over, which is enough to tell whether a watcher
    // received moves still held back by the delay.
    void show_StudyDlg(const TKQGoSGFInfo& r, qint32, qint32, bool, qint32) override
    {
        ++studies;
        studyMoves = int(r.stone_id.size());
    }
    const TKQGoUserInfo* hall_User(const QString& id) const override
    {
        auto it = hall.find(id);
        return it == hall.end() ? nullptr : &it->second;
    }
    const TKQGoUserInfo* own_User() const override { return me.get(); }
    void show_Flash(qint32 id) override { flashes << id; }
    void save_Record(const TKQGoSGFInfo&) override { ++saved; }
    void addUser(const QString& id, const QString& nick, const QString& type = QString())
    {
        TKQGoUserInfo u;
        u.user_id = id;
        u.user_nickname = nick;
        u.user_typestr = type;
        // emplace leaves an existing entry alone. Opening several rooms in one test adds Ann and
        // Bob again without changing them.
        hall.emplace(id, std::move(u));
    }
};

// A stand-in main window whose questions can let something happen while they are open.
struct Host : TKQStandInMainWindow
{
    using TKQStandInMainWindow::TKQStandInMainWindow;
    // Run in the middle of the next question, before its answer is returned. It stands for
    // whatever can arrive while a modal dialog is open.
    std::function<void()> whileAsking;
    QList<QList<qint32>> heartbeats;
    qint32 Show_KQFMsgDlg_UsSure(const QString& text, qint32 tm) override
    {
        // The function is taken out before it runs, so it happens once and a question asked from
        // inside it does not start it again. The base class then gives the prepared answer, which
        // reaches the room after the change.
        if (auto f = std::exchange(whileAsking, nullptr))
            f();
        return TKQStandInMainWindow::Show_KQFMsgDlg_UsSure(text, tm);
    }
    void dts_SdHrtBeatWithGmPlay(qint32 rmid, qint32 bstime, qint32 secct) override
    {
        // Kept in the order room, main time, periods left.
        heartbeats << QList<qint32>{rmid, bstime, secct};
    }
};

// This number appears as the text "9" at the head of the expected messages.
constexpr qint32 kRoom = 9;

// Moves that capture nothing: black on row 0, white on row 18.
TKQGoStone moveAt(int i)
{
    // Even i is black on row 0, odd i white on row 18, one column further after each pair. So i =
    // 4 is black at (2, 0) and i = 5 is white at (2, 18).
    return TKQGoStone(i / 2, i % 2 == 0 ? 0 : 18, i % 2 == 0 ? 1 : 2);
}

// The room under test with all it talks to. The room holds plain pointers to the port and the
// services, so it is declared last and destroyed first. Most tests call open, then start, and then
// feed server messages or press buttons.
struct ContestRoom : ::testing::Test
{
    TKQGoTestServices core{kTexts};
    Host host{iniOf(kTexts)};
    Port port;
    Services svc;
    std::unique_ptr<TFmGOZRCntGmRm> room;

    // me: the local user's id; "ann" is user 1, "bob" user 2.
    void open(const QString& me, const QString& type = QString())
    {
        // The id decides the role: ann and bob are the players, other ids watch, and the type
        // string can make the user a contest manager.
        host.ownUserId = me;
        host.resources = goShowRes();
        svc.addUser("ann", "Ann");
        svc.addUser("bob", "Bob");
        svc.me = std::make_unique<TKQGoUserInfo>();
        svc.me->user_id = me;
        svc.me->user_nickname = me;
        svc.me->user_typestr = type;
        // Assigning the new room destroys the one before, so a test can open several in a row.
        // Port, services and host live on with whatever they have recorded.
        room = std::make_unique<TFmGOZRCntGmRm>(kRoom, &port, &svc);
        room->resize(1000, 700);
        room->set_StoneSoundAffect(false);
        host.addRoom(room.get());
    }
    void notBegun(qint32 countdown = 0)
    {
        // Ann is user 1 and Bob user 2 in the snapshot. Which of them plays black is settled later
        // by the start message.
        room->dts_RecIniGmNotRm(kRoom, "c1", "g1", "ann", "Ann", 20, 1500, "bob", "Bob", 19, 1400, countdown, false,
                                false, {"ann", "bob", "zed"});
    }
    // Ann plays black unless blackId says otherwise.
    void start(const QString& blackId = "ann")
    {
        // The snapshot must come first, because it tells the room who the two players are. The
        // start then sets ten minutes of main time and three periods of 30 seconds.
        notBegun();
        room->dts_RecZRCntGmStart("g1", blackId, false, 600, 0, 30, 3);
    }
    void received(int from, int to)
    {
        // The range runs from the first number up to but not including the second, so a test can
        // go on where it stopped: 0 to 10, then 10 to 12. Ann is taken for black, which fits start
        // only with its default colour.
        for (int i = from; i < to; ++i) {
            const TKQGoStone s = moveAt(i);
            room->dts_RecGoStone(s.st_color == 1 ? "ann" : "bob", s.pos_x, s.pos_y, s.st_color, 500, 3);
        }
    }
    QString memo() const { return room->Memo_GmInfo->toPlainText(); }
    // Counts stones on the board, not moves. Passes and moves still held back from a watcher are
    // missing from it.
    int shown() const { return int(room->Mng_CntGm->Logic_Board->get_NowBoardStones().size()); }
    void clickBoard(int x, int y)
    {
        // Board coordinates start at 0 and are turned into a pixel first. Press and release go to
        // the same pixel, as a plain click would.
        const QPoint px = goShowPixel(*room->Mng_CntGm, x, y);
        room->Mng_CntGm->ShowCtrl_MouseDown(Qt::LeftButton, Qt::NoModifier, px.x(), px.y());
        room->Mng_CntGm->ShowCtrl_MNGMouseUp(Qt::LeftButton, Qt::NoModifier, px.x(), px.y());
    }
};

TEST_F(ContestRoom, SnapshotOfARunningGameIsReadElementByElement)
{
    open("bob");
    // Bob (user 2) plays black; Ann is away; Bob's own away flag is stale.
    QList<TKQGoStone> moves;
    // The third move is black's pass, written as -1, -1. Four moves therefore leave three stones,
    // and Bob as black has used one of his passes.
    moves << TKQGoStone(3, 3, 1) << TKQGoStone(15, 15, 2) << TKQGoStone(-1, -1, 1) << TKQGoStone(16, 3, 2);
    room->dts_RecIniGmPlayRm(kRoom, "c1", "g1", "ann", "Ann", 20, 1500, "bob", "Bob", 19, 1400,
                             /*us1isfst*/ false, /*us1isdsnet*/ true, /*us2isdsnet*/ true, /*us1lftm*/ 410,
                             /*us2lftm*/ 420, /*us1sdct*/ 2, /*us2sdct*/ 3, /*us1dsct*/ 1, /*us2dsct*/ 2, 0, 0,
                             /*actvus*/ 1, /*gmstus*/ 3, -1, QString(), /*isaddgm*/ true, 600, 0, 30, 3, moves,
                             {"ann", "bob"});
    EXPECT_EQ(room->Status_CntGm, TFmGOZRCntGmRm::Playing);
    EXPECT_FALSE(room->User1_IsFst);
    EXPECT_TRUE(room->Is_CntGmAtch);
    EXPECT_EQ(room->is_SelfIsFirst(), 1);
    EXPECT_FALSE(room->RmTp_IsLkON) << "players' view";
    const TKQZerinGmTmMng& bk = room->Clocks.GmTm_Fst;
    const TKQZerinGmTmMng& wt = room->Clocks.GmTm_Sct;
    // The clocks go by colour: Fst is black. Bob is user 2 but plays black, so the second user's
    // 420 seconds and 3 periods must land here.
    EXPECT_EQ(bk.tm_remall, 420);
    EXPECT_EQ(bk.tm_remscount, 3);
    EXPECT_EQ(wt.tm_remall, 410);
    EXPECT_EQ(wt.tm_remscount, 2);
    EXPECT_EQ(bk.tm_remscnd, 30);
    EXPECT_EQ(wt.tm_scount, 3);
    EXPECT_EQ(room->GM_RuleInfo.time_base, 600);
    EXPECT_EQ(room->GM_RuleInfo.time_sec, 30);
    EXPECT_EQ(room->GM_RuleInfo.time_count, 3);
    // The connection fields go by user and not by colour. Fst is user 1, Ann, although she plays
    // white and her time is in GmTm_Sct.
    EXPECT_TRUE(room->IsGmUsDsNet_Fst);
    EXPECT_FALSE(room->IsGmUsDsNet_Sct) << "the local player is here";
    EXPECT_EQ(room->GmUsDsNtCount_Fst, 1);
    EXPECT_EQ(room->GmUsDsNtCount_Sct, 2);
    EXPECT_EQ(room->sf_pass_count, 1);
    EXPECT_EQ(room->Mng_CntGm->St_Index, 4);
    EXPECT_EQ(shown(), 3);
    EXPECT_TRUE(room->Mng_CntGm->Game_Turn) << "black to move";
    EXPECT_TRUE(room->Mng_CntGm->IS_INDISCONT);
    // One absent player is enough to stop the game clock and the heartbeat and to run the
    // countdown of the disconnection instead.
    EXPECT_TRUE(room->Timer_DisCt->isActive());
    EXPECT_FALSE(room->Timer_Cal->isActive());
    EXPECT_FALSE(room->Timer_HeatBeat->isActive());
    EXPECT_EQ(room->Label_BlackSecCout->text(), "3");
    EXPECT_EQ(room->Label_WhiteSecCout->text(), "2");
    EXPECT_TRUE(memo().contains("【 Ann 】lost the connection"));
}

TEST_F(ContestRoom, SnapshotOfAFinishedGameShowsTheWholeRecordAndTheResult)
{
    open("zed");
    // Fourteen moves are more than the watchers' delay of ten. If the delay still applied after
    // the end, only four stones would be shown.
    QList<TKQGoStone> moves;
    for (int i = 0; i < 14; ++i)
        moves << moveAt(i);
    room->dts_RecIniGmPlayRm(kRoom, "c1", "g1", "ann", "Ann", 20, 1500, "bob", "Bob", 19, 1400, true, false, false, 0,
                             0, 0, 0, 0, 0, 0, 0, 1, /*gmstus*/ 4, /*winner*/ 1, "-1", false, 600, 0, 30, 3, moves,
                             {"ann", "bob"});
    EXPECT_EQ(room->Status_CntGm, TFmGOZRCntGmRm::Over);
    // 999 is the board's mode once the game is over.
    EXPECT_EQ(room->Mng_CntGm->Now_Mod, 999);
    EXPECT_EQ(shown(), 14) << "not ten behind after the end";
    EXPECT_EQ(room->GmOverRst_ShowStr, "Black wins by resignation");
    EXPECT_TRUE(memo().contains("Black wins by resignation"));
    EXPECT_FALSE(room->SpTm_BK->S_Enabled());
    EXPECT_FALSE(room->Timer_Cal->isActive());
    EXPECT_TRUE(room->RmTp_IsLkON);
}

TEST_F(ContestRoom, ReadyCountdownThenTheGuess)
{
    open("ann");
    notBegun(2);
    EXPECT_EQ(room->Status_CntGm, TFmGOZRCntGmRm::Playing) << "a player's room counts as playing";
    EXPECT_FALSE(room->Btn_RExtRoom->isEnabled());
    EXPECT_FALSE(room->Pnl_GmReady->isHidden());
    EXPECT_EQ(room->Lbl_RdyGm->text(), "Get ready");
    // A countdown of 2 takes three ticks, as the panel stays up for the second that shows 0.
    for (int i = 0; i < 3; ++i)
        room->Timer_GmReadyTimer();
    EXPECT_TRUE(room->Pnl_GmReady->isHidden());
    EXPECT_FALSE(room->Timer_GmReady->isActive());

    // What goes out after the room and the question: answer 0 is sent as 1 and answer 1 as 0. The
    // middle value repeats which question was asked.
    struct Case
    {
        bool question;
        int answer;
        QStringList sent;
    };
    for (const Case& c : {Case{true, 0, {"9", "1", "1"}}, Case{false, 1, {"9", "0", "0"}}}) {
        port.sent.clear();
        // Takes the place of the modal dialog and returns the chosen index at once.
        room->guessAsk = [&](bool) { return c.answer; };
        room->showDlg_GuessStone(c.question);
        ASSERT_EQ(port.of(3710).size(), 1);
        EXPECT_EQ(port.of(3710)[0], c.sent);
    }

    // A game start while the guess is open overtakes the question.
    port.sent.clear();
    // The start arrives before the answer is returned. The room has to look at its state again
    // after the dialog, or it would send a guess for a game already running.
    room->guessAsk = [&](bool) {
        room->dts_RecZRCntGmStart("g1", "ann", false, 600, 0, 30, 3);
        return 0;
    };
    room->showDlg_GuessStone(true);
    EXPECT_TRUE(port.of(3710).isEmpty());
}

// The start tells each player who plays first in a line of its own, a sentence.
TEST_F(ContestRoom, TheStartTellsEachPlayerWhoPlaysFirst)
{
    // The language file has these sentences in small letters, to follow a colour's name. Standing
    // alone they must begin with a capital.
    const std::pair<const char*, const char*> cases[] = {{"ann", "You play first"},
                                                         {"bob", "Your opponent plays first"}};
    for (const auto& [me, line] : cases) {
        open(me);
        start("ann");
        // The memo is split so that the sentence must fill a line of its own. Searching the whole
        // text would also accept it in the middle of another line.
        EXPECT_TRUE(memo().split(QLatin1Char('\n')).contains(QString::fromLatin1(line)))
            << me << ": " << memo().toStdString();
    }
}

TEST_F(ContestRoom, WatchersSeeMovesTenBehindAndTheirClockWaits)
{
    open("zed");
    start();
    EXPECT_TRUE(room->RmTp_IsLkON);
    EXPECT_FALSE(room->Timer_Cal->isActive());
    // Ten moves are exactly the delay, so none is shown yet. With twelve received, 12 - 10 = 2
    // appear.
    received(0, 10);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(room->Timer_Cal->isActive()) << "nothing shown yet";
    received(10, 12);
    EXPECT_EQ(shown(), 2);
    // A watcher's clock follows the position shown, so it starts with the first visible move and
    // not with the start of the game.
    EXPECT_TRUE(room->Timer_Cal->isActive());
    EXPECT_TRUE(room->Mng_CntGm->Is_BlackTurn) << "white moved last";
}

TEST_F(ContestRoom, TheStudyDialogFollowsWhatTheWatcherMaySee)
{
    open("zed");
    start();
    TDialogGameLookOn dlg(&host, goShowRes());
    dlg.ini_StonesInfo(19, 0, {});
    // The dialog is given the same room number and game id as the room, so that it counts as the
    // study of this game.
    dlg.set_DlgRoomNum(kRoom);
    dlg.Now_QPNumID = room->Now_QPNumID;
    dlg.show();
    svc.lookOn = &dlg;
    // Thirteen moves less the ten held back leave three, both in the open dialog and in the record
    // for a new one.
    received(0, 13);
    EXPECT_EQ(dlg.manager()->SGF_Info->stone_id.size(), 3) << "only moves out of the delay";
    room->crt_StudyWindow();
    EXPECT_EQ(svc.studies, 1);
    EXPECT_EQ(svc.studyMoves, 3);
    // With the game over nothing has to be hidden any more, so the ten moves held back are passed
    // on too.
    room->dts_RecGameOver("ann", "-1");
    EXPECT_EQ(dlg.manager()->SGF_Info->stone_id.size(), 13) << "the end hands over the hidden moves";
}

TEST_F(ContestRoom, ManagersSeeEveryMove)
{
    // The type 000001 makes the user a contest manager, who watches without the delay.
    open("mia", "000001");
    start();
    EXPECT_TRUE(room->Timer_Cal->isActive()) << "a manager's clock runs from the start";
    received(0, 3);
    EXPECT_EQ(shown(), 3);
}

TEST_F(ContestRoom, OwnMoveSendsTheClockAndTheEchoOnlyResetsIt)
{
    open("ann");
    start();
    EXPECT_FALSE(room->RmTp_IsLkON);
    EXPECT_TRUE(room->Timer_HeatBeat->isActive());
    // The timer's handler is called directly, so five seconds pass at once: 600 - 5 = 595.
    for (int i = 0; i < 5; ++i)
        room->Timer_CalTimer();
    EXPECT_EQ(room->Clocks.GmTm_Fst.tm_remall, 595);
    clickBoard(3, 3);
    ASSERT_EQ(port.of(3720).size(), 1);
    // The move is sent with the room, the mover's main time, the periods left, the colour and the
    // point. The time is the local count at the moment of the click.
    EXPECT_EQ(port.of(3720)[0], (QStringList{"9", "595", "3", "1", "3", "3"}));
    EXPECT_FALSE(room->Mng_CntGm->Game_Turn);
    room->Timer_CalTimer();
    EXPECT_EQ(room->Clocks.GmTm_Sct.tm_remall, 599) << "white's clock runs now";
    // The server returns the player's own move. The stone is already there, so only the clock may
    // change, and 590 differs from the local 595 to show that it does.
    room->dts_RecGoStone("ann", 3, 3, 1, 590, 3);
    EXPECT_EQ(shown(), 1) << "the echo does not touch the board";
    EXPECT_EQ(room->Clocks.GmTm_Fst.tm_remall, 590) << "but the server's time is taken";
    // The opponent's move is placed, sets white's clock and gives the turn back.
    room->dts_RecGoStone("bob", 15, 15, 2, 580, 3);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(room->Clocks.GmTm_Sct.tm_remall, 580);
    EXPECT_TRUE(room->Mng_CntGm->Game_Turn);
    EXPECT_EQ(room->Label_BlackEAT->text(), "0");
    room->Timer_HeatBeatTimer();
    ASSERT_EQ(host.heartbeats.size(), 1);
    // The heartbeat carries the local player's own clock, here black's 590 as last set by the
    // server.
    EXPECT_EQ(host.heartbeats[0], (QList<qint32>{9, 590, 3}));
}

TEST_F(ContestRoom, PassesUpToTheLimit)
{
    open("ann");
    start();
    // Bob passes in between to give the turn back to Ann. Passes are moves like others, so three
    // rounds make six.
    for (int i = 0; i < 3; ++i) {
        room->Btn_PassOneClick();
        room->dts_RecGoStone("bob", -1, -1, 2, 600, 3);
    }
    EXPECT_EQ(port.of(3720).size(), 3);
    // Still 600, since no timer tick has run in this test.
    EXPECT_EQ(port.of(3720)[0], (QStringList{"9", "600", "3", "1", "-1", "-1"}));
    EXPECT_TRUE(memo().contains("Passes left: 0"));
    EXPECT_FALSE(room->Btn_PassOne->isEnabled());
    // The handler is called past the disabled button, so it must check the limit itself.
    room->Btn_PassOneClick();
    EXPECT_EQ(port.of(3720).size(), 3) << "the fourth pass sends nothing";
    EXPECT_TRUE(memo().endsWith("No passes left"));
    EXPECT_EQ(room->Mng_CntGm->get_NowStCount(), 6);
}

TEST_F(ContestRoom, LastPeriodRunningOutIsReportedOnceByItsOwner)
{
    struct Case
    {
        const char* me;
        int reports;
    };
    for (const Case& c : {Case{"ann", 1}, Case{"bob", 0}}) {
        port.sent.clear();
        open(c.me);
        notBegun();
        // No main time and one period of two seconds. One tick uses up the main time, three take
        // the period from 2 to -1 and one more ends it: five in all, inside the bound of ten.
        room->dts_RecZRCntGmStart("g1", "ann", false, 0, 0, 2, 1);
        for (int i = 0; i < 10 && room->Timer_Cal->isActive(); ++i)
            room->Timer_CalTimer();
        // Both players see black's time run out, but only black reports it. Otherwise the server
        // would hear of the same loss twice.
        EXPECT_EQ(port.of(3730).size(), c.reports) << c.me;
        EXPECT_FALSE(room->Timer_Cal->isActive()) << c.me;
        EXPECT_EQ(room->Label_BlackSecCout->text(), "0") << c.me;
    }
}

TEST_F(ContestRoom, DisconnectionCountdownAndComeback)
{
    open("ann");
    start();
    room->dts_SOneDisConnect("bob", "Bob");
    EXPECT_TRUE(room->IsGmUsDsNet_Sct);
    // The number of absences is kept after the player returns, unlike the flag beside it.
    EXPECT_EQ(room->GmUsDsNtCount_Sct, 1);
    EXPECT_TRUE(room->Mng_CntGm->IS_INDISCONT);
    EXPECT_FALSE(room->Timer_Cal->isActive());
    EXPECT_FALSE(room->Timer_HeatBeat->isActive());
    EXPECT_TRUE(room->Timer_DisCt->isActive());
    EXPECT_EQ(room->time_discont, 300);
    EXPECT_FALSE(room->Btn_ToLoss->isEnabled());
    EXPECT_FALSE(room->can_CallManager());
    // 300 ticks bring the countdown to 0 and one more stops the timer. The display must not go on
    // to -1.
    for (int i = 0; i < 301; ++i)
        room->Timer_DisCtTimer();
    EXPECT_FALSE(room->Timer_DisCt->isActive());
    EXPECT_EQ(room->SpTm_DisCnt->S_Time(), 0) << "the display stays at 0";
    // Taken before the return, to show that coming back makes the room send nothing.
    const int sent = int(port.sent.size());

    // Main times and periods come in user order: 500 and 3 for Ann, 450 and 2 for Bob. The room
    // has to put them on the clocks by colour, which here is the same order because Ann plays
    // black.
    room->dts_GmUsComBack("bob", false, false, 500, 450, 3, 2, 0, 1, 1);
    EXPECT_EQ(int(port.sent.size()), sent) << "nothing sent while away or on return";
    EXPECT_FALSE(room->IsGmUsDsNet_Sct);
    EXPECT_EQ(room->GmUsDsNtCount_Sct, 1);
    EXPECT_FALSE(room->Mng_CntGm->IS_INDISCONT);
    EXPECT_TRUE(room->Timer_Cal->isActive());
    EXPECT_TRUE(room->Timer_HeatBeat->isActive());
    EXPECT_EQ(room->Clocks.GmTm_Fst.tm_remall, 500) << "user 1 plays black";
    EXPECT_EQ(room->Clocks.GmTm_Sct.tm_remall, 450);
    EXPECT_EQ(room->Clocks.GmTm_Sct.tm_remscount, 2);
    EXPECT_TRUE(memo().contains("【 Bob 】is back"));
}

TEST_F(ContestRoom, CountingFromRequestToProposal)
{
    open("ann");
    start();
    room->Btn_AppCalcClick();
    EXPECT_EQ(port.of(3721).size(), 1);
    // The board's modes as they occur in these tests: 2 is play, 3 marking dead stones, 4 paused
    // for the other side's answer and 5 the own marking finished.
    EXPECT_EQ(room->Mng_CntGm->Now_Mod, 4);
    EXPECT_FALSE(room->Timer_Cal->isActive());
    room->dts_RecRspCalc("bob", true);
    EXPECT_EQ(room->Mng_CntGm->Now_Mod, 3);
    EXPECT_TRUE(room->Btn_SureDead->isEnabled());
    // Bob finishes first. The result can be proposed only when both sides are done, so this alone
    // sends nothing.
    room->dts_RecCalcOver("bob");
    EXPECT_TRUE(memo().contains("Bob marking finished")) << memo().toStdString();
    EXPECT_TRUE(port.of(3726).isEmpty()) << "nothing before the own marking is finished";
    room->Btn_SureDeadClick();
    EXPECT_EQ(port.of(3725).size(), 1);
    EXPECT_EQ(room->Mng_CntGm->Now_Mod, 5);
    // An empty board is all shared: half each, and white's compensation decides.
    ASSERT_EQ(port.of(3726).size(), 1);
    // With no stones on the board the points are split evenly and only white's compensation is
    // left. Bob, who plays white, therefore wins by 3.75.
    EXPECT_EQ(port.of(3726)[0], (QStringList{"9", "bob", "3.75"}));
    EXPECT_TRUE(host.messages.last().startsWith("White wins ( Bob )  : 3"));
    // The result is put as a question, and the memo's lines read with single blanks.
    EXPECT_TRUE(host.messages.last().endsWith(QLatin1Char('\n') + host.LANG_DIC().MSG_ACQSURE))
        << host.messages.last().toStdString();
    // Lines are trimmed first, so blanks at either end are allowed and only a double blank inside
    // the text counts.
    for (const QString& line : memo().split(QLatin1Char('\n')))
        EXPECT_FALSE(line.trimmed().contains(QStringLiteral("  "))) << line.toStdString();
}

TEST_F(ContestRoom, ManagersFollowCountingAndWatchersDoNot)
{
    struct Case
    {
        const char* me;
        const char* type;
        bool follows;
    };
    for (const Case& c : {Case{"mia", "000001", true}, Case{"zed", "", false}}) {
        open(c.me, c.type);
        start();
        // With four moves received the manager has four stones on the board and the watcher, ten
        // behind, has none.
        received(0, 4);
        room->dts_RecReqCalc("ann");
        // The manager's board goes over to marking with the players. The watcher's stays in play
        // mode, because the position being counted is not yet visible there.
        room->dts_RecRspCalc("bob", true);
        EXPECT_EQ(memo().contains("【Ann】 Count"), c.follows) << c.me;
        EXPECT_EQ(room->Mng_CntGm->Now_Mod, c.follows ? 3 : 2) << c.me;
        const QString before = memo();
        // The point holds black's first stone from moveAt(0). For the manager the mark writes a
        // line and a new count to the memo.
        room->dts_markDead(0, 0, true);
        EXPECT_EQ(memo() != before, c.follows) << c.me << ": the mark and the new count";
        room->dts_RecCalcOver("ann");
        EXPECT_TRUE(memo().contains("Ann marking finished")) << c.me << ": written for everybody";
        EXPECT_TRUE(port.of(3726).isEmpty());
        // Going on with the game brings both boards back to play, including the one that had not
        // left it.
        room->gm_ContinuePlay();
        EXPECT_EQ(room->Mng_CntGm->Now_Mod, 2) << c.me;
    }
}

TEST_F(ContestRoom, RefusedProposalOrRequestReturnsToPlay)
{
    open("ann");
    start();
    room->Btn_AppCalcClick();
    // The refusal undoes the pause made by the request: the board returns to play and the clock
    // runs again.
    room->dts_RecRspCalc("bob", false);
    EXPECT_EQ(room->Mng_CntGm->Now_Mod, 2);
    EXPECT_TRUE(room->Timer_Cal->isActive());

    // Goes straight to marking, without the exchange of request and answer.
    room->gm_DoCalc();
    room->dts_RecCalcOver("bob");
    // 2 is the answer no, 1 is yes.
    host.questionAnswer = 2;
    // Bob is done already, so finishing the own marking opens the question about the result at
    // once. The no sends a refusal in place of the proposal.
    room->Btn_SureDeadClick();
    EXPECT_TRUE(port.of(3726).isEmpty());
    EXPECT_EQ(port.of(3728).size(), 1);
    EXPECT_EQ(room->Mng_CntGm->Now_Mod, 2);
    // The own finished mark has to be cleared, or the next counting would begin with this side
    // already done.
    EXPECT_FALSE(room->CLOver_Self);
}

TEST_F(ContestRoom, WhiteAcceptsTheProposalInEitherDecimalForm)
{
    open("bob");
    start();
    room->gm_DoCalc();
    // A proposal as it comes from the other side and the beginning of the question it must lead
    // to. A margin of 0, a winner who is not one of the players and an unreadable score are all
    // put as a draw.
    struct Case
    {
        QString winner, score, question;
    };
    const Case cases[] = {
        {"ann", "3.5", "Black wins ( Ann )  : 3"},
        {"ann", "3,5", "Black wins ( Ann )  : 3"},
        {"bob", "0.75", "White wins ( Bob )  : 0"},
        {"ann", "0", "Draw  Agree?"},
        {"zed", "7", "Draw  Agree?"},
        {"ann", "x", "Draw  Agree?"},
    };
    for (const Case& c : cases) {
        port.sent.clear();
        room->dts_RecCalcResult(c.winner, c.score);
        EXPECT_TRUE(host.messages.last().startsWith(c.question)) << qPrintable(host.messages.last());
        ASSERT_EQ(port.of(3727).size(), 1);
        // The texts go back exactly as they came. A score received as "3,5" is not rewritten with
        // a point, although it is read as 3.5.
        EXPECT_EQ(port.of(3727)[0], (QStringList{"9", c.winner, c.score})) << "echoed as received";
    }
    EXPECT_DOUBLE_EQ(TFmGOZRCntGmRm::marginFromText("3,5"), 3.5);
    // The text for sending uses a point and drops zeros at the end, so 7 is sent as "7".
    EXPECT_EQ(TFmGOZRCntGmRm::marginWireText(2.25), "2.25");
    EXPECT_EQ(TFmGOZRCntGmRm::marginWireText(7), "7");
}

TEST_F(ContestRoom, AnswersAreNotSentWhenTheGameEndedDuringTheQuestion)
{
    // ask brings up one kind of question, and answerId is the message that would carry its answer.
    struct Case
    {
        const char* what;
        std::function<void(TFmGOZRCntGmRm&)> ask;
        qint32 answerId;
    };
    const Case cases[] = {
        {"counting request", [](TFmGOZRCntGmRm& r) { r.dts_RecReqCalc("bob"); }, 3722},
        {"draw request", [](TFmGOZRCntGmRm& r) { r.dts_RecStdOff("bob"); }, 3732},
        {"resignation", [](TFmGOZRCntGmRm& r) { r.dts_SfGmOver_Snd(); }, 3729},
        {"result",
         [](TFmGOZRCntGmRm& r) {
             // The counting is started first, so that the proposed result meets a room that is
             // counting.
             r.gm_DoCalc();
             r.dts_RecCalcResult("bob", "2.5");
         },
         3727},
    };
    for (const Case& c : cases) {
        port.sent.clear();
        open("ann");
        start();
        // Set after the start, so that it is used up by the question under test. The game ends
        // while the dialog is open, and the yes that follows answers something that no longer
        // exists.
        host.whileAsking = [&] { room->dts_RecGameOver("bob", "-1"); };
        c.ask(*room);
        EXPECT_TRUE(port.of(c.answerId).isEmpty()) << c.what;
        // A refused result has a message of its own, which must not go out either.
        EXPECT_TRUE(port.of(3728).isEmpty()) << c.what;
        EXPECT_EQ(room->Status_CntGm, TFmGOZRCntGmRm::Over) << c.what;
    }
}

TEST_F(ContestRoom, NothingIsSentForARoomClosedDuringTheQuestion)
{
    open("ann");
    start();
    // Destroys the room while one of its own methods is still waiting for the answer. After the
    // question that method must find out that its object is gone before it touches a member.
    host.whileAsking = [&] { room.reset(); };
    // The call goes through a plain pointer because the smart pointer is emptied during it. The
    // plain pointer is not to be used after the call.
    TFmGOZRCntGmRm* r = room.get();
    r->dts_RecStdOff("bob");
    EXPECT_FALSE(room);
    EXPECT_TRUE(port.of(3732).isEmpty());

    open("ann");
    notBegun();
    // The same for the guess dialog, which reaches the room by another way than the host's
    // questions.
    room->guessAsk = [&](bool) {
        room.reset();
        return 0;
    };
    r = room.get();
    r->showDlg_GuessStone(true);
    EXPECT_TRUE(port.of(3710).isEmpty());
}

TEST_F(ContestRoom, DrawRequests)
{
    open("ann");
    start();
    host.questionAnswer = 1;
    room->dts_RecStdOff("bob");
    ASSERT_EQ(port.of(3732).size(), 1);
    // Yes is sent as 1 and no as 0 after the room number.
    EXPECT_EQ(port.of(3732)[0], (QStringList{"9", "1"}));
    // The local yes does not end the game. The board stays paused until the other side's reply
    // arrives, and a refusal starts the clock again.
    EXPECT_EQ(room->Mng_CntGm->Now_Mod, 4) << "paused until the answer";
    room->dts_RecRspStdOff("bob", false);
    EXPECT_EQ(room->Mng_CntGm->Now_Mod, 2);
    EXPECT_TRUE(room->Timer_Cal->isActive());
    host.questionAnswer = 2;
    room->dts_RecStdOff("bob");
    EXPECT_EQ(port.of(3732)[1], (QStringList{"9", "0"}));

    // A watcher is not asked. Request and refusal only become lines in the memo.
    open("zed");
    start();
    room->dts_RecStdOff("bob");
    room->dts_RecRspStdOff("ann", false);
    EXPECT_TRUE(memo().contains("Bob asks for a draw"));
    EXPECT_TRUE(memo().contains("Ann refused the draw"));
}

TEST_F(ContestRoom, GameOverCodesTextsAndAnimations)
{
    open("zed");
    start();
    struct CodeCase
    {
        QString winner;
        qint32 code;
    };
    for (const CodeCase& c :
         {CodeCase{"ann", 1}, CodeCase{"bob", 2}, CodeCase{"", 3}, CodeCase{"-1", -1}, CodeCase{"stranger", 4}})
        EXPECT_EQ(room->winnerCode(c.winner), c.code) << qPrintable(c.winner);

    // A result as the local user sees it. The code is the winner's, the role is 1 for black, 2 for
    // white and -1 for a watcher, and the flags tell whether user 1 is black and whether the local
    // user is user 1.
    struct FlashCase
    {
        qint32 code, role;
        bool user1Black, selfUser1;
        qint32 id;
    };
    // Ids 1 and 2 are a win by black and by white, 4 and 5 the local player's loss as black and as
    // white, 7 a draw and -1 no animation. For example, code 1 with role 2 means user 1 won
    // against a local white player, which gives 5.
    const FlashCase flashes[] = {
        {3, 1, true, true, 7},  {1, -1, true, false, 1}, {1, -1, false, false, 2},
        {2, 1, true, true, 4},  {1, 2, true, false, 5},  {1, 1, true, true, 1},
        {2, 2, true, false, 2}, {4, 1, true, true, -1},  {-1, -1, true, false, -1},
    };
    for (const FlashCase& f : flashes)
        EXPECT_EQ(TFmGOZRCntGmRm::overFlashId(f.code, f.role, f.user1Black, f.selfUser1), f.id)
            << f.code << " " << f.role;

    // An empty winner with a margin of 0 is the draw.
    room->dts_RecGameOver("", "0");
    EXPECT_EQ(room->Status_CntGm, TFmGOZRCntGmRm::Over);
    EXPECT_EQ(room->GmOverRst_ShowStr, "Draw");
    EXPECT_TRUE(room->get_FrameTitleInfo().endsWith("Draw"));
    EXPECT_FALSE(room->Timer_Cal->isActive());
    EXPECT_EQ(room->Mng_CntGm->Now_Mod, 999);
}

TEST_F(ContestRoom, PlayerGameOverSavesTheRecordAndShowsTheAnimation)
{
    open("ann");
    start();
    room->dts_RecGameOver("bob", "-1");
    EXPECT_EQ(svc.saved, 1);
    // The players' buttons have no use after the end, so the room changes to the view it gives to
    // watchers.
    EXPECT_TRUE(room->RmTp_IsLkON) << "the watchers' view after the end";
    EXPECT_EQ(room->GmOverRst_ShowStr, "White wins by resignation");
}

TEST_F(ContestRoom, LeavingResignsOnlyARunningOwnGame)
{
    open("ann");
    // A player's room already counts as playing before the start, so the state alone does not tell
    // whether there is a game to resign.
    notBegun();
    room->Btn_RExtRoomClick();
    EXPECT_TRUE(port.of(3729).isEmpty());
    // Leaving is posted to the main window with the room's number, not carried out inside the
    // button's own handler.
    ASSERT_EQ(host.posted.size(), 1);
    EXPECT_EQ(host.posted[0].rmid, kRoom);

    host.posted.clear();
    // The same room goes on into a running game. From here leaving means resigning and has to be
    // asked first.
    room->dts_RecZRCntGmStart("g1", "ann", false, 600, 0, 30, 3);
    host.questionAnswer = 2;
    room->Btn_RExtRoomClick();
    EXPECT_TRUE(host.posted.isEmpty()) << "no keeps the room";
    // With a yes the resignation is sent and the room is left, both by the one click.
    host.questionAnswer = 1;
    room->Btn_RExtRoomClick();
    EXPECT_EQ(port.of(3729).size(), 1);
    EXPECT_EQ(host.posted.size(), 1);
}

TEST_F(ContestRoom, ManagerJudgesAndPlayersCallManagers)
{
    open("mia", "000001");
    start();
    room->do_MngJudge(2);
    ASSERT_EQ(port.of(3700).size(), 1);
    EXPECT_EQ(port.of(3700)[0], (QStringList{"9", "2"}));
    open("ann");
    start();
    // The port still holds the judgement sent from the manager's room, so it is cleared before
    // checking that a player sends none.
    port.sent.clear();
    room->do_MngJudge(1);
    EXPECT_TRUE(port.of(3700).isEmpty()) << "only contest managers judge";
    room->do_CallMng(2);
    ASSERT_EQ(port.of(2204).size(), 1);
    // The call carries the room, the caller's id, the kind of call and an empty last text.
    EXPECT_EQ(port.of(2204)[0], (QStringList{"9", "ann", "2", ""}));
}

TEST_F(ContestRoom, TheRoomMenuHoldsOnlyItsLastOpeningsSubmenu)
{
    open("mia", "000001");
    start();
    // Each opening builds the submenu again. If the former one were kept, three openings would
    // leave three. The menu is hidden each time so that the next click opens it anew.
    for (int i = 0; i < 3; ++i) {
        room->Btn_RMenu->click();
        room->R_UsOptMenu->hide();
    }
    EXPECT_EQ(room->R_UsOptMenu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size(), 1);
}

TEST_F(ContestRoom, UserListPutsThePlayersFirst)
{
    open("zed");
    // The local user also gets a hall entry, with the nickname "Zed". The list is expected to show
    // "zed", the nickname of the own record, so that record is the one used.
    svc.addUser("zed", "Zed");
    svc.addUser("amy", "Amy");
    room->dts_RecIniGmNotRm(kRoom, "c1", "g1", "ann", "Ann", 20, 1500, "bob", "Bob", 19, 1400, 0, false, false,
                            {"amy", "bob", "ghost", "ann"});
    QStringList order;
    for (int i = 0; i < room->LstVw_UsList->topLevelItemCount(); ++i)
        order << room->LstVw_UsList->topLevelItem(i)->text(0);
    // The server's order is not kept: the two players come first, then the local user, then the
    // others. Zed is listed although his id is missing from the snapshot, and "ghost" has no hall
    // entry to show.
    EXPECT_EQ(order, (QStringList{"Ann", "Bob", "zed", "Amy"})) << "unknown ids left out";
    svc.addUser("cal", "cal");
    room->add_user(svc.hall.at("cal"), true);
    // Each click flips the direction; the players and the local watcher stay on top.
    for (const QStringList& rest : {QStringList{"Amy", "cal"}, QStringList{"cal", "Amy"}}) {
        room->LstVw_UsListColumnClick(0);
        order.clear();
        for (int i = 0; i < room->LstVw_UsList->topLevelItemCount(); ++i)
            order << room->LstVw_UsList->topLevelItem(i)->text(0);
        EXPECT_EQ(order, QStringList({"Ann", "Bob", "zed"}) + rest);
    }
}

TEST_F(ContestRoom, UserMenuByWhoIsChosen)
{
    using I = KQZRCntUserItem;
    // Who opens the menu, on whom, and what it must offer. The items are compared in order.
    // kickOff tells whether removing from room and platform is enabled, which is false only where
    // a manager has chosen a player.
    struct Case
    {
        const char* what;
        const char* selfType;
        QString chosen;
        QList<I> shown;
        bool playApply, kickOff;
    };
    const Case cases[] = {
        {"nobody", "", "", {}, false, true},
        {"oneself", "", "zed", {I::Usinfo}, false, true},
        {"unknown to the hall", "", "ghost", {}, false, true},
        {"a contest manager", "", "mia", {I::Usinfo, I::SendMsg}, false, true},
        {"a blocked user", "", "bad", {I::Usinfo}, false, true},
        {"an ordinary user", "", "amy", {I::Usinfo, I::AddFriend, I::AddBlocked, I::SendMsg, I::TrsMoney}, false, true},
        {"a player, by a manager",
         "000001",
         "ann",
         {I::Usinfo, I::MngForbidChat, I::MngTickOffRoom, I::MngTickOffPlatform, I::SendMsg},
         false,
         false},
        {"a watcher, by a manager",
         "000001",
         "amy",
         {I::Usinfo, I::MngForbidChat, I::MngTickOffRoom, I::MngTickOffPlatform, I::SendMsg},
         false,
         true},
    };
    for (const Case& c : cases) {
        // A new room for each case, with the local user as watcher or manager according to the
        // type.
        open("zed", c.selfType);
        svc.addUser("mia", "Mia", "000001");
        svc.addUser("amy", "Amy");
        svc.addUser("bad", "Bad");
        svc.blocked = {"bad"};
        // The snapshot names the players. Without it Ann could not be told from a watcher in the
        // manager's cases.
        notBegun();
        const KQZRCntUserMenu m = room->set_UserMenuItems(c.chosen);
        EXPECT_EQ(m.shown, c.shown) << c.what;
        EXPECT_EQ(m.playApplyEnabled, c.playApply) << c.what;
        EXPECT_EQ(m.roomAndPlatformEnabled, c.kickOff) << c.what;
    }
}

TEST_F(ContestRoom, ChatRightIsToldOnlyWhenItChanges)
{
    for (const TKQChatRightEntry& k : kChatRightEntries) {
        // The rights are set before the room is opened, because a user without them is told while
        // the room is being set up.
        svc.canChatAll = k.chatAll;
        svc.chatForbiddenRooms = k.roomForbidden ? QList<qint32>{kRoom} : QList<qint32>{};
        open("amy");
        notBegun();
        for (TKQWebBSUtil* pane : {room->WBSUtil_GmUser, room->WBSUtil_Chat}) {
            // A room that opens with chat allowed says nothing about it, as nothing has changed
            // for the user.
            EXPECT_EQ(pane->shownText().count("Chat allowed again"), 0) << k.what;
            EXPECT_EQ(pane->shownText().count("Chat forbidden here"), k.forbidTips) << k.what;
        }
        EXPECT_EQ(room->Edit_Chat->isEnabled(), k.forbidTips == 0) << k.what;
    }
    svc.canChatAll = true;
    // These calls work on the room left by the last entry of the table. The first must be a change
    // from forbidden to allowed, so that entry has to be a forbidden one. The second changes
    // nothing and must stay silent.
    room->set_CanChat(true);
    room->set_CanChat(true);
    EXPECT_EQ(room->WBSUtil_GmUser->shownText().count("Chat allowed again"), 1);
}

TEST_F(ContestRoom, ChatPanesByWhoSpeaks)
{
    open("ann");
    svc.addUser("mia", "Mia", "000001");
    svc.addUser("amy", "Amy");
    start();
    // Three speakers of different standing. The players' pane takes the lines of players and
    // managers, while the watchers' pane takes all three.
    room->add_ChatMsgByUsid("amy", "watcher line");
    room->add_ChatMsgByUsid("bob", "player line");
    room->add_ChatMsgByUsid("mia", "manager line");
    const QString players = room->WBSUtil_GmUser->shownText(), watchers = room->WBSUtil_Chat->shownText();
    EXPECT_FALSE(players.contains("watcher line"));
    EXPECT_TRUE(players.contains("player line"));
    EXPECT_TRUE(players.contains("manager line"));
    for (const char* line : {"watcher line", "player line", "manager line"})
        EXPECT_TRUE(watchers.contains(line)) << line;
    // After the end Bob is no longer playing, so his line goes only to the general pane.
    room->dts_RecGameOver("ann", "-1");
    room->add_ChatMsgByUsid("bob", "after the end");
    EXPECT_FALSE(room->WBSUtil_GmUser->shownText().contains("after the end"));
    EXPECT_TRUE(room->WBSUtil_Chat->shownText().contains("after the end"));

    room->Edit_Chat->setText("hello");
    room->send_ChatMsg();
    room->Edit_Chat->setText("rude words");
    room->send_ChatMsg();
    EXPECT_EQ(port.chatSent, QStringList{"hello"}) << "a filtered line is not sent";
    EXPECT_TRUE(room->WBSUtil_Chat->shownText().contains("Please be polite"));
    // The input is emptied after a refused line as well.
    EXPECT_TRUE(room->Edit_Chat->text().isEmpty());
}

TEST_F(ContestRoom, BettingEndsAfterTwentyMovesForPlayersAndFiftyForOthers)
{
    // The limit is tested on both sides: the last number of moves at which betting still opens and
    // the first at which it does not.
    struct Case
    {
        const char* me;
        int moves;
        bool opens;
    };
    for (const Case& c :
         {Case{"bob", 20, true}, Case{"bob", 21, false}, Case{"zed", 50, true}, Case{"zed", 51, false}}) {
        open(c.me);
        start();
        svc.betDialogs = 0;
        // The host keeps its messages from one room to the next, so they are cleared to see
        // whether this click brings a refusal.
        host.messages.clear();
        for (int i = 0; i < c.moves; ++i) {
            const TKQGoStone s = moveAt(i);
            // Bob's own stones have to be clicked, because the room does not place a received move
            // of the local player. Ann's moves, and all moves for the watcher, come from the
            // server.
            if (s.st_color == 2 && room->is_SelfGmUser())
                clickBoard(s.pos_x, s.pos_y);
            else
                room->dts_RecGoStone(s.st_color == 1 ? "ann" : "bob", s.pos_x, s.pos_y, s.st_color, 500, 3);
        }
        // This count includes the moves a watcher cannot see yet. For zed the limit is therefore
        // reached by the moves played, not by those shown.
        ASSERT_EQ(room->Mng_CntGm->get_NowStCount(), c.moves);
        room->Btn_ToBetClick();
        EXPECT_EQ(svc.betDialogs, c.opens ? 1 : 0) << c.me << " " << c.moves;
        EXPECT_EQ(host.messages.isEmpty(), c.opens) << c.me << " " << c.moves;
    }
    // With nothing bet the total is 0. The share must come out as 0% without a division by it.
    room->BetInfo_NormChg(2, 0, "0", "0");
    EXPECT_EQ(room->Label_FstBet->text(), "0%");
    room->BetInfo_NormChg(2, 0, "100", "300"); // 100 of 300 on black
    // 100 / 300 is 33.3 percent and the other 200 make 66.7, so the rounded shares still add up to
    // 100.
    EXPECT_EQ(room->Label_FstBet->text(), "33%");
    EXPECT_EQ(room->Label_SctBet->text(), "67%");
}

TEST_F(ContestRoom, TabTitleByState)
{
    open("zed");
    // Without a snapshot there are no names, and only the room number and the separators remain.
    EXPECT_EQ(room->get_FrameTitleInfo(), "Contest room 9 "
                                          " VS "
                                          "  ")
        << "no game yet";
    notBegun();
    // A game id that tells nothing readable ("g1") is never the game's name.
    EXPECT_EQ(room->get_FrameTitleInfo(), "Contest game Ann VS Bob  not begun");
    // Bob plays black here, but the title keeps user 1 in front and only adds the colours to the
    // names.
    room->dts_RecZRCntGmStart("g1", "bob", false, 600, 0, 30, 3);
    EXPECT_EQ(room->get_FrameTitleInfo(), "Contest game Ann【White】 VS  Bob【Black】   ");
    room->dts_RecGameOver("bob", "-1");
    EXPECT_EQ(room->get_FrameTitleInfo(), "Contest game Ann【White】 VS  Bob【Black】   Black wins by resignation");
}

TEST_F(ContestRoom, SharedDiagramsAreKeptAndOpened)
{
    open("zed");
    TKQZerinSmcDgm d;
    // The id is the key under which the diagram is kept and later opened. The sender's nickname is
    // left out, so that the room has to look it up.
    d.sdgm_id = "7";
    d.sdgm_usid = "bob";
    d.sdgm_note = "what about here";
    room->rec_UsScmDgm(d);
    ASSERT_TRUE(room->List_ShowDgm.get_SmcDgm("7"));
    EXPECT_EQ(room->List_ShowDgm.get_SmcDgm("7")->sdgm_usnick, "Bob") << "filled from the hall";
    EXPECT_TRUE(room->WBSUtil_Chat->shownText().contains("what about here"));
    // An id that was not received opens nothing.
    room->show_ScmDgmStudy("8");
    EXPECT_TRUE(svc.studiedDgm.isEmpty());
    room->show_ScmDgmStudy("7");
    EXPECT_EQ(svc.studiedDgm, "what about here");
}

TEST_F(ContestRoom, ChatPaneLinksReachTheRoom)
{
    open("zed");
    notBegun();
    room->show();
    TKQWebPane* pane = room->Wbw_LkOnChat;
    ASSERT_TRUE(pane->isVisible()) << "a watcher's chat";
    // The page loads on its own time. Links can reach the room only when its bridge is ready, so
    // the test waits for that, for 20 seconds at most.
    ASSERT_TRUE(kqWaitFor([&] { return pane->bridgeReady(); }, 20000));
    TKQZerinSmcDgm d;
    d.sdgm_id = "7";
    d.sdgm_usid = "bob";
    d.sdgm_note = "what about here";
    room->rec_UsScmDgm(d);
    room->add_ChatMsg(QStringLiteral("<a class=\"cirmcol\" onclick=set_cmrm(\"57\")>room 57</a>"));
    // The last thing added is the link to room 57. Once it is in the page, the diagram's line
    // added before it can be clicked too.
    ASSERT_TRUE(
        kqWaitFor([&] { return kqRunJs(*pane, "document.querySelectorAll('a.cirmcol').length").toInt() == 1; }, 10000));
    // Each link must have its own effect and none of the others, so every row also states what
    // stays empty.
    struct Case
    {
        QString link;
        const char* userMenu; // the user whose menu opened, or none
        const char* studied;  // the diagram opened, or none
        QList<qint32> rooms;
    };
    const Case cases[] = {
        {kqLinkTo("set_pm", "bob"), "bob", "", {}},
        {kqLinkTo("set_scdg", "7"), "", "what about here", {}},
        {"a.cirmcol", "", "", {57}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        // The traces of the case before are removed, or an old result could pass for a new one.
        room->USID_SHOW.clear();
        svc.studiedDgm.clear();
        host.enteredRooms.clear();
        kqClickChatLink(*pane, c.link);
        QMenu* menu = room->findChild<QMenu*>(QStringLiteral("PopMenu_User"));
        // The menu may not exist yet when no user link has been clicked, so the pointer is checked
        // before its visibility.
        EXPECT_EQ(menu && menu->isVisible(), *c.userMenu != 0);
        EXPECT_EQ(room->USID_SHOW, QLatin1String(c.userMenu));
        EXPECT_EQ(svc.studiedDgm, QLatin1String(c.studied));
        EXPECT_EQ(host.enteredRooms, c.rooms);
        // An open menu would still be visible in the next case, where none is expected.
        if (menu)
            menu->close();
    }
}

// Every caption reads whole in a room of a 1280 x 720 screen, for a player and a watcher.
TEST_F(ContestRoom, CaptionsReadWholeOnASmallScreen)
{
    for (const char* me : {"ann", "zed"}) {
        open(me);
        start();
        // The space left for the room after 160 pixels in width and 120 in height are taken off
        // the screen: 1120 x 600.
        room->resize(1280 - 160, 720 - 120);
        room->show();
        room->set_BdSmBtnPos(true);
        QApplication::processEvents();
        // A larger minimum width would push the room beyond this space, whatever size it is given.
        EXPECT_LE(room->minimumSizeHint().width(), 1280 - 160) << me;
        for (const TKQImgGdiBitBtn* b : room->findChildren<TKQImgGdiBitBtn*>()) {
            // Buttons hidden for this role are left out. Visibility is asked relative to the room,
            // so each button is judged by its own place in it.
            if (!b->isVisibleTo(room.get()) || b->Caption().isEmpty())
                continue;
            const int text = QFontMetrics(b->S_Font()).horizontalAdvance(b->Caption());
            // Eight pixels more than the text, so that the caption does not touch the button's
            // edges.
            EXPECT_GE(b->width(), text + 8)
                << me << ": " << b->objectName().toStdString() << " \"" << b->Caption().toStdString() << "\"";
        }
        room->hide();
    }
}

TEST_F(ContestRoom, Shot)
{
    open("ann");
    start();
    for (int i = 0; i < 24; ++i) {
        // Spreads the stones over the board without using a point twice. The column repeats after
        // 13 moves and the row after 3, so a pair would return only after 39, and there are 24.
        // For i = 2 it gives black at (4, 12).
        const TKQGoStone s = TKQGoStone(3 + (i * 7) % 13, 2 + (i * 5) % 15, i % 2 == 0 ? 1 : 2);
        // Ann is the local player, so her stones are clicked and Bob's arrive from the server with
        // a time that runs down by a second per move.
        if (s.st_color == 1)
            clickBoard(s.pos_x, s.pos_y);
        else
            room->dts_RecGoStone("bob", s.pos_x, s.pos_y, 2, 560 - i, 3);
    }
    room->add_ChatMsgByUsid("bob", "good luck");
    room->show();
    room->set_BdSmBtnPos(true);
    // The layout and the painting are done in queued events, which must be worked off before the
    // picture is taken.
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(*room, QStringLiteral("contest_room.png")));
    EXPECT_FALSE(room->grab().isNull());
    room->dts_RecGameOver("ann", "-1");
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(*room, QStringLiteral("contest_room_over.png")));
    open("zed");
    room->show();
    // A countdown of 30 brings up the panel that asks the players to get ready, for the third
    // picture.
    notBegun(30);
    room->set_BdSmBtnPos(true);
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(*room, QStringLiteral("contest_room_ready.png")));
}

} // namespace

TEST_F(ContestRoom, EveryButtonShowsItsCaptionWholeAtTheWindowsSize)
{
    open("zed");
    room->resize(1280, 800);
    room->show();
    QApplication::processEvents();
    // Counts the buttons really measured. Without it the test would pass when no button is visible
    // at all.
    int checked = 0;
    for (const TKQImgGdiBitBtn* b : room->findChildren<TKQImgGdiBitBtn*>()) {
        if (b->Caption().isEmpty() || !b->isVisible())
            continue;
        ++checked;
        // Measured with the widget's own font and without a margin, for the buttons on screen at
        // this size.
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->Caption()))
            << b->objectName().toStdString() << " \"" << b->Caption().toStdString() << "\"";
    }
    EXPECT_GE(checked, 5);
    // The board's small buttons stay in the strip beside the board, at the panel's edge.
    const QWidget* board = room->findChild<QWidget*>(QStringLiteral("Pnl_GmBoardBase"));
    ASSERT_NE(board, nullptr);
    for (const char* name : {"Btn_ShowCodP", "Btn_ShowTools", "Btn_FullScreenP"}) {
        const auto* b = room->findChild<TKQImgGdiBitBtn*>(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        // The strip is 22 pixels wide at the right end of the panel. A button that starts further
        // left would lie over the board.
        EXPECT_GE(b->x(), board->width() - 22) << name << " at " << b->x() << " of " << board->width();
    }
    EXPECT_TRUE(kqShotIfAsked(*room, QStringLiteral("goroom_contest_1280.png")));
}
