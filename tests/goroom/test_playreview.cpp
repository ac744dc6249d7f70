// The post-game review from the play room's own controls: which review controls each
// user has in each phase, what every button sends, the mark tools and the first mover,
// a watcher given control; the room's tips, the chat input's double click and the study
// window that follows a watched game; and the room in review rendered to PNG.
#include "test_playparts_support.h"

#include "goroom/records/CKQGoLookOnDlg.h"
#include "goroom/records/CKQGoLookOnStudyMng.h"
#include "protocol/CKQTrsIds.h"
#include "resources/CKQGOSettingInfoDic.h"

#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTextBrowser>

namespace {

// Requests are recorded with plain numbers as ids, so the expected ones are converted to the same
// type.
qint32 id(KQTrs t)
{
    return qint32(t);
}

// The review controls, in the order the tests name them.
const char* const kReviewControls[] = {
    "Btn_BgDiscuss", "Btn_DiscussOver", "Btn_RecPower", "Btn_goStart", "Btn_goPres5", "Btn_goPres",  "Btn_goNext",
    "Btn_goNext5",   "Btn_goEnd",       "Btn_goJump",   "Edit_GoJump", "Btn_Study",   "Btn_Restore", "Btn_ClearMark",
    "Btn_BKWTTrs",   "Btn_AddBlack",    "Btn_AddWhite", "Btn_AddNum",  "Btn_AddCht",  "Rbt_BKFirst", "Rbt_WTFirst"};

// Brings a room to the end of a four-move game in one of three roles and reads the state of the
// review controls. The tests continue from there by pressing the room's own buttons or by passing
// in what the server would report.
struct PlayReviewFixture : PartsFixture
{
    enum Role { Owner, Challenger, Watcher };

    void SetUp() override
    {
        PartsFixture::SetUp();
        // A watched game needs two players besides the local user. "opp" is one of them and this
        // user the other.
        host.user("p2", "Player2", 11);
    }
    // A finished game of four moves in the role's room; the owner was told he may review.
    void finished(Role role)
    {
        // A watcher cannot play the game himself. His room is made anew as a watch room, receives
        // the four moves as a late entry and is ended by a judgement for black.
        if (role == Watcher) {
            remake(KQRoomKind::LookOn);
            room->add_Mainuser(host.find("opp"), host.find("p2"));
            room->set_GmUsRmShowInfo("opp", "p2", "Rival", "Player2", 14, 11, true);
            QList<TKQGoStone> moves;
            const int xy[][2] = {{3, 3}, {15, 15}, {3, 15}, {15, 3}};
            for (int i = 0; i < 4; ++i)
                moves << TKQGoStone(xy[i][0], xy[i][1], i % 2 == 0 ? 1 : 2);
            parts().set_LKIniInfo(*room, rule(1), moves, {"opp", "p2", "test_mainid"});
            room->net_LkOnGMNTMngLoss(1);
        } else {
            start(rule(1), role == Owner);
            play();
            room->game_to_Surrender(true);
            // Permission to review is given to the owner's room alone. The other roles enter a
            // review through set_ToDiscuss.
            if (role == Owner)
                parts().set_IsCanDiscuss(*room, true);
        }
        // The game and its end have sent requests of their own. After this a test sees just what
        // the review sends.
        host.sent.clear();
    }
    // The owner begins the review with the button, other users are told by the server.
    void begin(Role role)
    {
        if (role == Owner)
            button("Btn_BgDiscuss")->click();
        else
            parts().set_ToDiscuss(*room, true);
    }
    QWidget* control(const char* name) const { return room->findChild<QWidget*>(QLatin1String(name)); }
    // The names come back in the order of kReviewControls, and the comparison is between ordered
    // lists. An expected list has to keep that order. Qt also reports a widget as disabled when
    // its parent is, so a control on a disabled panel is missing from the result.
    QStringList enabledControls() const
    {
        QStringList on;
        for (const char* name : kReviewControls)
            if (control(name)->isEnabled())
                on << QLatin1String(name);
        return on;
    }
    bool ownerToolsShown() const
    {
        // isHidden() asks whether the widget itself was hidden, not whether it can be seen. The
        // tools therefore count as shown even while the strip they sit on is hidden or the room is
        // not on screen.
        return !control("Btn_BgDiscuss")->isHidden() && !control("Btn_DiscussOver")->isHidden() &&
               !control("Btn_RecPower")->isHidden();
    }
};

// What the holder of control may use while stepping through the record. The mark tools and
// Btn_Restore are absent, since they belong to trying out.
const QStringList kNavigating{"Btn_goStart", "Btn_goPres5", "Btn_goPres",  "Btn_goNext", "Btn_goNext5",
                              "Btn_goEnd",   "Btn_goJump",  "Edit_GoJump", "Btn_Study"};
// Holds for a try-out begun at the last move, which is how the table reaches it. The ways back are
// open, the steps forward and the jump are not.
const QStringList kTryingOut{"Btn_goStart",   "Btn_goPres5", "Btn_goPres",   "Btn_Restore",
                             "Btn_ClearMark", "Btn_BKWTTrs", "Btn_AddBlack", "Btn_AddWhite",
                             "Btn_AddNum",    "Btn_AddCht",  "Rbt_BKFirst",  "Rbt_WTFirst"};

// The owner's controls in a review with the holder's: the start button stays enabled
// (pressing it again changes nothing) on the game strip, hidden during the review.
QStringList owner(const QStringList& holder)
{
    // The two names go in front because they come first in kReviewControls. Btn_RecPower is left
    // out: the owner can take control back only after handing it over.
    return QStringList{"Btn_BgDiscuss", "Btn_DiscussOver"} + holder;
}

} // namespace

TEST_F(PlayReviewFixture, TheReviewControlsFollowRoleAndPhase)
{
    using Step = std::function<void(PlayReviewFixture&)>;
    // For rows where the state left by finished() is already the one to check.
    const Step none = [](PlayReviewFixture&) {};
    const struct
    {
        const char* what;
        Role role;
        Step step;
        QStringList enabled;
        bool ownerTools, reviewStrip;
        QString holder;
    } cases[] = {
        {"owner, game running", Owner, [](PlayReviewFixture& f) { f.start(f.rule(1)), f.play(); }, {}, true, false, {}},
        {"owner, game over, review not allowed yet",
         Owner,
         [](PlayReviewFixture& f) { f.parts().set_IsCanDiscuss(*f.room, false); },
         {},
         true,
         false,
         {}},
        {"owner, review allowed", Owner, none, {"Btn_BgDiscuss"}, true, false, {}},
        {"owner reviews", Owner, [](PlayReviewFixture& f) { f.begin(Owner); }, owner(kNavigating), true, true, "Me"},
        {"owner tries out", Owner,
         [](PlayReviewFixture& f) {
             // Begin, go to the end, then try out. The order matters, as the expected set is the
             // one for a try-out at the last move.
             f.begin(Owner);
             f.button("Btn_goEnd")->click();
             f.button("Btn_Study")->click();
         },
         owner(kTryingOut), true, true, "Me"},
        {"owner handed control over",
         Owner,
         [](PlayReviewFixture& f) {
             // Handing over takes the navigation away from the owner but leaves him the end of the
             // review, and it enables Btn_RecPower.
             f.begin(Owner);
             f.parts().give_DiscussPower(*f.room, "opp");
         },
         {"Btn_BgDiscuss", "Btn_DiscussOver", "Btn_RecPower"},
         true,
         true,
         "Rival"},
        {"owner took control back", Owner,
         [](PlayReviewFixture& f) {
             // Taking control back must return exactly the controls the owner had before handing
             // it over, with Btn_RecPower disabled again.
             f.begin(Owner);
             f.parts().give_DiscussPower(*f.room, "opp");
             f.button("Btn_RecPower")->click();
         },
         owner(kNavigating), true, true, "Me"},
        {"challenger, game over", Challenger, none, {}, false, false, {}},
        {"challenger follows the owner",
         Challenger,
         [](PlayReviewFixture& f) { f.begin(Challenger); },
         {},
         false,
         true,
         "Rival"},
        {"challenger holds control", Challenger,
         [](PlayReviewFixture& f) {
             // Entering the review gives the challenger nothing to press. The controls come when
             // the server names him as the new holder.
             f.begin(Challenger);
             f.parts().reGame().fupan_RecToOwnDiscuss("test_mainid");
         },
         kNavigating, false, true, "Me"},
        {"challenger after the owner took it back",
         Challenger,
         [](PlayReviewFixture& f) {
             // Control is given and then withdrawn, so the empty set proves that the tools are
             // taken away again and not just that they were never given.
             f.begin(Challenger);
             f.parts().reGame().fupan_RecToOwnDiscuss("test_mainid");
             f.parts().reGame().fupan_RecUsOwnerRecPower();
         },
         {},
         false,
         true,
         "Rival"},
        {"watcher follows the owner",
         Watcher,
         [](PlayReviewFixture& f) { f.begin(Watcher); },
         {},
         false,
         true,
         "Rival"},
        {"watcher holds control", Watcher,
         [](PlayReviewFixture& f) {
             f.begin(Watcher);
             f.parts().reGame().fupan_RecToOwnDiscuss("test_mainid");
         },
         kNavigating, false, true, "Me"},
        {"review over",
         Owner,
         [](PlayReviewFixture& f) {
             // After the end the owner can begin again, while the holder's name stays on its label
             // and is still "Me".
             f.begin(Owner);
             f.button("Btn_DiscussOver")->click();
         },
         {"Btn_BgDiscuss"},
         true,
         false,
         "Me"},
    };
    for (const auto& k : cases) {
        // Each row gets a fresh room, so no review state passes from one to the next. For a
        // watcher finished() replaces it again with a watch room.
        remake(KQRoomKind::Play);
        finished(k.role);
        // The first row starts another game here, although finished() had already allowed a
        // review. Its empty list shows that the new game withdraws the permission of the old one.
        k.step(*this);
        EXPECT_EQ(enabledControls(), k.enabled) << k.what;
        EXPECT_EQ(ownerToolsShown(), k.ownerTools) << k.what;
        EXPECT_EQ(!room->Panel_ToDiscussBase->isHidden(), k.reviewStrip) << k.what;
        // The review strip and the game strip take each other's place, so one is hidden exactly
        // when the other is not.
        EXPECT_EQ(room->Panel_LeftBtomTools->isHidden(), k.reviewStrip) << k.what;
        EXPECT_EQ(room->Label_ChgUsNick->text(), k.holder) << k.what;
        const bool viewTools = k.reviewStrip;
        // Outside a review nothing is asserted about these three buttons.
        if (viewTools) {
            EXPECT_TRUE(button("Btn_RStudy")->isEnabled() && button("Btn_RShowNum")->isEnabled() &&
                        button("Btn_ROrbit")->isEnabled())
                << "everybody in a review may study, number and estimate: " << k.what;
        }
    }
}

TEST_F(PlayReviewFixture, EveryReviewButtonSendsItsRequest)
{
    finished(Owner);
    const QString rm = QString::number(Room);
    // Builds the action for a row that is a plain button press. The name is captured as a pointer,
    // which is fine for the string literals passed here.
    auto press = [this](const char* name) { return [this, name] { button(name)->click(); }; };
    // The rows run in one room and build on each other. The jump to move 3 leaves black, white,
    // black on the board, so the stone tried out is white's and goes out with colour 2. Going to
    // the end has no request of its own and is sent as a jump to move 4. Moving a row changes what
    // the later ones may do.
    const struct
    {
        const char* what;
        std::function<void()> act;
        qint32 trs;
        QStringList body;
    } cases[] = {
        {"begin", press("Btn_BgDiscuss"), id(KQTrs::TKQGONTAct_FPANDISCUSSBEGIN), {rm}},
        {"next", press("Btn_goNext"), id(KQTrs::TKQGONTAct_FPANGONEXT), {rm}},
        {"five on", press("Btn_goNext5"), id(KQTrs::TKQGONTAct_FPANGONEXT5), {rm}},
        {"previous", press("Btn_goPres"), id(KQTrs::TKQGONTAct_FPANGOPRES), {rm}},
        {"five back", press("Btn_goPres5"), id(KQTrs::TKQGONTAct_FPANGOPRES5), {rm}},
        {"to the end", press("Btn_goEnd"), id(KQTrs::TKQGONTAct_FPANGOJUMP), {rm, "4"}},
        {"to the start", press("Btn_goStart"), id(KQTrs::TKQGONTAct_FPANGOSTART), {rm}},
        {"to move 3",
         [this] {
             room->Edit_GoJump->setText("3");
             button("Btn_goJump")->click();
         },
         id(KQTrs::TKQGONTAct_FPANGOJUMP),
         {rm, "3"}},
        {"try out", press("Btn_Study"), id(KQTrs::TKQGONTAct_FPANTOSTUDYPLAY), {rm}},
        {"a stone of the side to move",
         [this] { click(9, 9); },
         id(KQTrs::TKQGONTAct_FPANADDSTONE),
         {rm, "2", "9", "9"}},
        {"a number mark",
         [this] {
             button("Btn_AddNum")->click();
             click(10, 10);
         },
         id(KQTrs::TKQGONTAct_FPANADDMARK),
         {rm, "1", "10", "10"}},
        {"marks cleared", press("Btn_ClearMark"), id(KQTrs::TKQGONTAct_FPANCLRMARK), {rm}},
        {"try-out over", press("Btn_Restore"), id(KQTrs::TKQGONTAct_FPANTOSTUDYONLY), {rm}},
        {"control to the challenger",
         [this] { parts().give_DiscussPower(*room, "opp"); },
         id(KQTrs::TKQGONTAct_FPANTOSDPOWER),
         {rm, "opp"}},
        {"control taken back", press("Btn_RecPower"), id(KQTrs::TKQGONTAct_FPANTORECPOWER), {rm}},
        {"end", press("Btn_DiscussOver"), id(KQTrs::TKQGONTAct_FPANDISCUSSOVER), {rm}},
    };
    for (const auto& k : cases) {
        // Emptied before each action, so the comparison with the complete list below also fails on
        // an extra request.
        host.sent.clear();
        k.act();
        EXPECT_EQ(host.sent, (QList<std::pair<qint32, QStringList>>{{k.trs, k.body}})) << k.what;
    }
    EXPECT_EQ(room->manager().Now_Mod, -1) << "the review is over";
}

TEST_F(PlayReviewFixture, TheUserMenuHandsControlOnlyDuringAReview)
{
    finished(Owner);
    QAction* give = room->findChild<QMenu*>("PopMenu_User")->findChild<QAction*>("MenuUs_UsDisOwner");
    ASSERT_NE(give, nullptr);
    // The entry is enabled or disabled when the menus are prepared, for the user in USID_SHOW at
    // that moment. After a change of target or phase the menu has to be prepared again before its
    // state means anything.
    auto prepared = [this](const QString& target) {
        room->USID_SHOW = target;
        button("Btn_RMenu")->click(); // prepares the menus
    };
    prepared("opp");
    EXPECT_FALSE(give->isEnabled()) << "no review yet";
    button("Btn_BgDiscuss")->click();
    prepared("test_mainid");
    EXPECT_FALSE(give->isEnabled()) << "not to the owner himself";
    // Preparing for "opp" again also makes him the target of the trigger below, which is the id
    // expected in the request.
    prepared("opp");
    ASSERT_TRUE(give->isEnabled());
    host.sent.clear();
    give->trigger();
    EXPECT_EQ(host.sent, (QList<std::pair<qint32, QStringList>>{{id(KQTrs::TKQGONTAct_FPANTOSDPOWER), {"31", "opp"}}}));
    EXPECT_TRUE(room->chatText().contains("Rival")) << "the chat tells who reviews now";
    EXPECT_EQ(room->Label_ChgUsNick->text(), "Rival");
    EXPECT_TRUE(button("Btn_RecPower")->isEnabled());
}

TEST_F(PlayReviewFixture, TheMarkToolsStayDownAndChooseWhoMovesNext)
{
    finished(Owner);
    button("Btn_BgDiscuss")->click();
    // At move 4 white has played last, which fixes the starting state: black is to move and the
    // alternating tool is down.
    button("Btn_goEnd")->click();
    button("Btn_Study")->click();
    auto* bk = room->findChild<QRadioButton*>("Rbt_BKFirst");
    auto* wt = room->findChild<QRadioButton*>("Rbt_WTFirst");
    EXPECT_TRUE(bk->isChecked()) << "white played last: black moves";
    EXPECT_TRUE(button("Btn_BKWTTrs")->isChecked());

    // Adding black stones makes white the next to move, and adding white ones makes black. The
    // character, number and alternating tools leave the side as it was. Btn_AddBlack is pressed
    // twice because a tool that is already down must stay down and not switch off.
    const struct
    {
        const char* tool;
        qint32 mode;
        bool blackFirst;
    } cases[] = {
        {"Btn_AddBlack", 21, false}, {"Btn_AddBlack", 21, false}, {"Btn_AddWhite", 22, true},
        {"Btn_AddCht", 24, true},    {"Btn_AddNum", 23, true},    {"Btn_BKWTTrs", 20, true},
    };
    for (const auto& k : cases) {
        button(k.tool)->click();
        EXPECT_EQ(room->manager().Mark_Mode, k.mode) << k.tool;
        // The tools exclude one another, so after a press all five are checked: the pressed one is
        // down and the other four are up.
        for (const char* t : {"Btn_BKWTTrs", "Btn_AddBlack", "Btn_AddWhite", "Btn_AddNum", "Btn_AddCht"})
            EXPECT_EQ(button(t)->isChecked(), QLatin1String(t) == QLatin1String(k.tool)) << k.tool << " pressed, " << t;
        EXPECT_EQ(bk->isChecked(), k.blackFirst) << k.tool;
        EXPECT_EQ(wt->isChecked(), !k.blackFirst) << k.tool;
    }
    // The table ended with the alternating tool, so the click on the board below plays a stone and
    // not a mark. Its colour 2 comes from the side chosen with this radio button.
    wt->click();
    EXPECT_FALSE(room->manager().Is_BlackTurn);
    host.sent.clear();
    click(9, 9);
    EXPECT_EQ(host.sentOf(id(KQTrs::TKQGONTAct_FPANADDSTONE)), (QList<QStringList>{{"31", "2", "9", "9"}}));
    bk->click();
    EXPECT_TRUE(room->manager().Is_BlackTurn);
}

TEST_F(PlayReviewFixture, AWatcherGivenControlGetsTheTools)
{
    finished(Watcher);
    begin(Watcher);
    EXPECT_FALSE(room->Panel_Bottom->isVisibleTo(room.get())) << "a watcher's strip stays hidden";
    // Being given control brings out the bottom panel that a watch room keeps hidden, since the
    // review strip is of no use to him while it cannot be seen.
    parts().reGame().fupan_RecToOwnDiscuss("test_mainid");
    EXPECT_TRUE(room->Panel_Bottom->isVisibleTo(room.get()));
    EXPECT_TRUE(room->Panel_ToDiscussBase->isVisibleTo(room.get()));
    // The button both sends the step and makes it on the local board: the review stands at the
    // start, and the index becomes 1.
    button("Btn_goNext")->click();
    EXPECT_EQ(host.sentOf(id(KQTrs::TKQGONTAct_FPANGONEXT)), (QList<QStringList>{{"31"}}));
    EXPECT_EQ(room->manager().St_Index, 1);
}

// ---- the room's tips, the chat input, the study window ----

TEST_F(PlayReviewFixture, TheRoomTipsComeOncePerRoomWhenTheSettingAsks)
{
    TKQGOSettingInfoDic settings{false};
    // The settings object lives in this test, while the main window outlasts it. The pointer is
    // taken back in the last line for that reason.
    main.settings = &settings;
    host.roomTips = QStringList{"tip one", "tip two", "tip three", "tip four"};
    for (const bool on : {true, false}) {
        settings.INFO_USER_IsRmOpeTips = on;
        // The tips are written while a room is being made, so the setting must be in place first
        // and each value of it needs a new room.
        remake(KQRoomKind::Play);
        const QString page = room->chatText();
        for (const char* tip : {"tip one", "tip two", "tip three"})
            EXPECT_EQ(page.contains(tip), on) << tip;
        EXPECT_FALSE(page.contains("tip four")) << "three tips at most";
        EXPECT_EQ(room->is_AddSystpInfo, on);
        // Asking again must not repeat the tips in a room that has them. With the setting off the
        // call adds none either.
        room->add_RoomTips();
        EXPECT_EQ(room->chatText().count("tip one"), on ? 1 : 0);
    }
    main.settings = nullptr;
}

TEST_F(PlayReviewFixture, ADoubleClickOnTheChatInputSendsIt)
{
    QLineEdit* edit = room->Edit_Chat;
    const QPointF at(5, 5);
    auto doubleClick = [&] {
        // The event is delivered directly to the input, and sendEvent() returns after it has been
        // handled. The result can be checked on the next line without running the event loop.
        QMouseEvent e(QEvent::MouseButtonDblClick, at, edit->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(edit, &e);
    };
    doubleClick();
    EXPECT_TRUE(host.calls.filter("chat").isEmpty()) << "an empty input sends nothing";
    edit->setText("hello there");
    // The text goes out as one chat message for room 31, and the input is emptied, so another
    // double click would find nothing to send.
    doubleClick();
    EXPECT_EQ(host.calls.filter("chat"), QStringList{"chat 31 hello there"});
    EXPECT_TRUE(edit->text().isEmpty());
}

TEST_F(PlayReviewFixture, TheStudyWindowFollowsTheWatchedGameItWasOpenedFor)
{
    remake(KQRoomKind::LookOn);
    room->add_Mainuser(host.find("opp"), host.find("p2"));
    room->set_GmUsRmShowInfo("opp", "p2", "Rival", "Player2", 14, 11, true);
    const QList<TKQGoStone> moves{{3, 3, 1, 0}, {15, 15, 2, 1}};
    parts().set_LKIniInfo(*room, rule(1), moves, {"opp", "p2", "test_mainid"});

    TDialogGameLookOn dlg(&main, goShowRes());
    // The window starts with the same two moves as the watched room. From here its record grows
    // only by what the room passes on.
    dlg.ini_StonesInfo(19, 0, moves);
    ASSERT_EQ(dlg.manager()->SGF_Info->stone_id.size(), 2);
    host.studyDlg = &dlg;
    // The room follows the window when three things agree: the window is visible, it has this
    // room's number and it has the number of the current game. Each later row breaks one of them
    // and keeps the other two.
    const struct
    {
        const char* what;
        qint32 rmid, qpnum;
        bool shown, follows;
    } cases[] = {
        {"opened for this game", Room, room->Now_QPNumID, true, true},
        {"closed", Room, room->Now_QPNumID, false, false},
        {"another room", Room + 1, room->Now_QPNumID, true, false},
        {"the room's game before", Room, room->Now_QPNumID - 1, true, false},
    };
    // The stones go on row 9 from column 5 to 8. A new column per row keeps them off points that
    // are already taken.
    int x = 5;
    for (const auto& k : cases) {
        dlg.set_DlgRoomNum(k.rmid);
        dlg.Now_QPNumID = k.qpnum;
        dlg.setVisible(k.shown);
        EXPECT_EQ(room->get_FollowingStudyDlg() == &dlg, k.follows) << k.what;
        const qsizetype before = dlg.manager()->SGF_Info->stone_id.size();
        // The colour follows the room's own turn, because the room takes all four stones even when
        // the window takes none of them.
        room->net_GoStone(x, 9, room->manager().Is_BlackTurn ? 1 : 2);
        ++x;
        EXPECT_EQ(dlg.manager()->SGF_Info->stone_id.size(), before + (k.follows ? 1 : 0)) << k.what;
    }
    // A take-back agreed in the watched game takes the pair back in the window too.
    dlg.set_DlgRoomNum(Room);
    // The last row left the number of an earlier game in the window. Without the current one it
    // would not follow the take-back.
    dlg.Now_QPNumID = room->Now_QPNumID;
    dlg.setVisible(true);
    // The window has three stones here, the two it began with and the one from the first row.
    // Taking back a pair leaves one.
    const qsizetype before = dlg.manager()->SGF_Info->stone_id.size();
    parts().watching([](TKQGoRoomWatch& w) { w.net_LkOnRespRegRet("opp", true); });
    EXPECT_EQ(dlg.manager()->SGF_Info->stone_id.size(), before - 2);
    // The window is a local object and the host lives on after the test, so the host must let go
    // of it before it is destroyed.
    host.studyDlg = nullptr;
}

// ---- pictures ----

namespace {
// The owner played 24 moves, the opponent resigned and the owner may review.
struct PlayReviewShots : PartsShots
{
    // The second watcher joins before the game ends, so he is in the user list of all the owner's
    // pictures. Permission to review comes after the end, as the first picture shows the state
    // before the review begins.
    void finishedGame()
    {
        played();
        room->add_user(host.find("w2"), false);
        room->game_to_Surrender(true);
        parts().set_IsCanDiscuss(*room, true);
    }
};
} // namespace

TEST_F(PlayReviewShots, TheOwnerInControlControlHandedOverAndAWatcher)
{
    finishedGame();
    shot("review_allowed.png");
    button("Btn_BgDiscuss")->click();
    // Move 18 is white's, so the stone tried out at (10, 10) is black's. Control has to come
    // before the try-out: jump first, then Btn_Study, because the jump is not available while
    // trying out.
    room->Edit_GoJump->setText("18");
    button("Btn_goJump")->click();
    button("Btn_Study")->click();
    goShowClick(room->manager(), 10, 10);
    // With this tool down, the two clicks after it set character marks beside the stone and do not
    // play further stones.
    button("Btn_AddCht")->click();
    goShowClick(room->manager(), 11, 10);
    goShowClick(room->manager(), 10, 11);
    // Mode 11 is the try-out. Checking it here makes sure the picture shows that state and not the
    // plain stepping through the record.
    EXPECT_EQ(room->manager().Now_Mod, 11);
    shot("review_owner.png");

    // Control goes to a watcher this time and not to the challenger. played() had put him in the
    // room.
    parts().give_DiscussPower(*room, "w1");
    EXPECT_TRUE(button("Btn_RecPower")->isEnabled());
    shot("review_handed_over.png");

    // A watcher of the room: the game between the owner and the challenger ended, the
    // owner reviews; the watcher opened the tool strip to see who reviews.
    watched();
    // The watched game has to be over before its review can begin. The users keep their roles:
    // Tortoise owns the room and the local user follows.
    room->net_LkOnGMNTMngLoss(1);
    parts().set_ToDiscuss(*room, true);
    // The position is set directly on the manager, as this user has no navigation buttons of his
    // own while the owner reviews.
    room->manager().go_RecJump(20);
    button("Btn_ShowTools")->click();
    EXPECT_EQ(room->Label_ChgUsNick->text(), "Tortoise");
    shot("review_watcher.png");
}
