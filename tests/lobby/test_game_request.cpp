// The rules of the game-arranging dialogs: lists, colours, the chess time check, the
// invitation's countdown and the room password.
#include "CKQLobbyTestKit.h"
#include "core/CKQGOGameRuleInfo.h"
#include "lobby/CDialogGameRequest.h"
#include "lobby/CDlgChsGmConsult.h"
#include "lobby/CDialogInvate.h"
#include "lobby/CDialogIptPwdToRm.h"
#include "lobby/CKQGameRequestRules.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/play/CKQPlayRoomRules.h"
#include "support/KQShot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// A picture that was asked for but could not be made counts as a failure, yet the calling test
// goes on, since EXPECT does not end it.
void shot(QWidget* w, const QString& name)
{
    EXPECT_TRUE(kqShotIfAsked(*w, name));
}
} // namespace

using namespace KQGameRequest;

TEST(GameRequest, ReceivedGoValuesSelectTheirItemOrTheFallback)
{
    struct Case
    {
        const char* what;
        const QList<int>& list;
        int value;
        int expected; // value shown
        bool timeBase;
    };
    // Only the base time has a fallback in the middle of its list: 25 minutes is not offered and
    // gives 20, while 0 is a listed value and stays 0. The other lists fall back to their last
    // item, so 45 seconds gives 60, 2 periods give 5 and a board of 7 gives 19.
    const Case cases[] = {
        {"known base time", goTimeBases(), 60, 60, true},
        {"unknown base time shows 20", goTimeBases(), 25, 20, true},
        {"no base time", goTimeBases(), 0, 0, true},
        {"unknown byo-yomi shows the last", goTimeSecs(), 45, 60, false},
        {"unknown periods show the last", goTimeCounts(), 2, 5, false},
        {"unknown board shows 19", goRoads(), 7, 19, false},
        {"known board", goRoads(), 13, 13, false},
    };
    for (const Case& c : cases) {
        const int i = c.timeBase ? goTimeBaseIndex(c.value) : goLastItemIndex(c.list, c.value);
        // The index is turned back into a value through the list, so the rows state what the user
        // sees and do not depend on the positions of the items.
        EXPECT_EQ(c.list.at(i), c.expected) << c.what;
    }
}

TEST(GameRequest, ColoursTurnToTheReceiversSide)
{
    // Colours 1 and 2 change places. Whatever else arrives, such as 3 or -1, ends as 0, the random
    // choice, and not as a colour for either side.
    const int cases[][2] = {{1, 2}, {2, 1}, {0, 0}, {3, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(turnedColour(c[0]), c[1]) << c[0];
}

TEST(GameRequest, ColourIsForcedOnlyBetweenLevelsOneApart)
{
    struct Case
    {
        // The two games give the stronger side opposite colours. With levels 5 and 4 the Go
        // proposal is forced to 2, white, while the chess dialog locks item 1, black. Level 0 is
        // an ordinary level here: 0 against 1 is still one apart and forces 1 and item 0.
        int own, other, proposal, chessItem;
    };
    // proposal: -1 free, 1 black, 2 white; chessItem: -1 free, 0 red/white, 1 black.
    const Case cases[] = {
        {5, 4, 2, 1}, {4, 5, 1, 0}, {5, 5, -1, -1}, {5, 3, -1, -1}, {3, 5, -1, -1}, {0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(forcedColourOnProposal(c.own, c.other), c.proposal) << c.own << " " << c.other;
        EXPECT_EQ(chessLockedColourItem(true, c.own, c.other), c.chessItem) << c.own << " " << c.other;
        EXPECT_EQ(chessLockedColourItem(false, c.own, c.other), -1) << "friendly is free";
    }
}

TEST(GameRequest, AnsweringARatedHandicapGameForcesTheColour)
{
    struct Case
    {
        const char* what;
        int type, yield, colour, expected;
    };
    // The answering side gets the colour the proposer does not have, and a random proposal is
    // treated like a black one: colour 0 or 1 gives 2, and 2 gives 1. Both conditions are needed,
    // a rated game (type 1) and a handicap above 0; otherwise -1 leaves the colour free.
    const Case cases[] = {
        {"handicap, proposer black", 1, 1, 1, 2}, {"handicap, proposer random", 1, 1, 0, 2},
        {"handicap, proposer white", 1, 1, 2, 1}, {"rated without handicap", 1, 0, 1, -1},
        {"friendly with handicap", 2, 3, 1, -1},
    };
    for (const Case& c : cases) {
        TKQGOGameRuleInfo rule;
        rule.game_type = c.type;
        rule.yield_count = c.yield;
        rule.stone_col = c.colour;
        EXPECT_EQ(forcedColourOnAnswer(rule), c.expected) << c.what;
    }
}

TEST(GameRequest, WhiteCompensationIsAtMost150)
{
    struct Case
    {
        const char* typed;
        int expected;
    };
    // The last row has twenty digits and fits no 64-bit integer. It must still end at the limit of
    // 150, not at the 0 a failed conversion would give. Leading zeros do not count, so "0065" is
    // 65, and an empty field is 0.
    const Case cases[] = {{"", 0},      {"0", 0},     {"75", 75},   {"150", 150},
                          {"151", 150}, {"999", 150}, {"0065", 65}, {"99999999999999999999", 150}};
    for (const Case& c : cases)
        EXPECT_EQ(whiteYield(QString::fromUtf8(c.typed)), c.expected) << c.typed;
}

TEST(GameRequest, ChessTimeCheckCorrectsImpossibleCombinations)
{
    struct Case
    {
        const char* what;
        TChessTimes in, out;
        bool error;
    };
    // The triples are main time in minutes, then step and byo-yomi in seconds. {1, 300, 20} shows
    // that one correction leads to the next: 300 seconds exceed the one minute, so the step drops
    // to 5, and now the byo-yomi of 20 exceeds the step and drops to 5 as well. A step equal to
    // the main time, 60 against 1 minute, is allowed.
    const Case cases[] = {
        {"equal step and byo-yomi", {10, 20, 20}, {10, 20, 20}, false},
        {"step below byo-yomi lowers it", {10, 10, 20}, {10, 10, 10}, true},
        {"step below every byo-yomi", {10, 5, 60}, {10, 5, 5}, true},
        {"step above main time resets", {1, 300, 20}, {1, 5, 5}, true},
        {"no main time becomes a minute", {0, 120, 20}, {1, 5, 5}, true},
        {"step within main time", {10, 120, 20}, {10, 120, 20}, false},
        {"step equal to main time", {1, 60, 20}, {1, 60, 20}, false},
    };
    for (const Case& c : cases) {
        // The check corrects its argument in place and returns whether it had to, so it works on a
        // copy and the row keeps its input.
        TChessTimes t = c.in;
        EXPECT_EQ(checkChessTimes(t), c.error) << c.what;
        EXPECT_EQ(t, c.out) << c.what;
    }
}

TEST(GameRequest, ChessStepTextsInSecondsThenMinutes)
{
    EXPECT_EQ(chessStepText(30, QStringLiteral("secs"), QStringLiteral("mins")), QStringLiteral("30 secs"));
    // The change of unit comes at exactly 60 seconds, and the unit's text is used as given, so one
    // minute reads "1 mins".
    EXPECT_EQ(chessStepText(60, QStringLiteral("secs"), QStringLiteral("mins")), QStringLiteral("1 mins"));
    EXPECT_EQ(chessStepText(1800, QStringLiteral("secs"), QStringLiteral("mins")), QStringLiteral("30 mins"));
}

TEST(GameRequest, InvitationTypesAndCountdown)
{
    // The types 1 to 3 stay as they are; others, here 7 and 0, count as 1, so an unknown number
    // still gives a usable invitation.
    const int types[][2] = {{1, 1}, {2, 2}, {3, 3}, {7, 1}, {0, 1}};
    for (const auto& t : types)
        EXPECT_EQ(invitationType(t[0]), t[1]) << t[0];
    TKQInviteCountdown countdown;
    int ticks = 0;
    while (!countdown.tick())
        ++ticks;
    // The loop counts only the ticks that return false, of which there are 100. The ending tick is
    // the 101st and leaves the position at the maximum, not beyond it.
    EXPECT_EQ(ticks + 1, 101) << "the tick that finds the bar full ends it";
    EXPECT_EQ(countdown.position(), TKQInviteCountdown::Maximum);
}

TEST(GameRequest, EmptyRoomPasswordIsRefused)
{
    EXPECT_FALSE(roomPasswordAccepted(QString()));
    // A single space is a password like others: the text is not trimmed, and only the empty string
    // is refused.
    EXPECT_TRUE(roomPasswordAccepted(QStringLiteral(" ")));
    EXPECT_TRUE(roomPasswordAccepted(QStringLiteral("1234")));
}

TEST(GameRequest, RoomPasswordDialogStaysOpenOnAnEmptyPassword)
{
    TKQLobbyServices services(QStringLiteral("[ERRORMSG]\nERR_PWDINPUTERROR=Please type the password\n"
                                             "[MSG]\nMSG_PWDRMIPT=Room password\n[CAPTION]\nCAP_PWD=Password\n"
                                             "CAP_OK=OK\nCAP_CANCEL=Cancel\n"));
    TDialogIptPwdToRm dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Room password"));
    EXPECT_EQ(dlg.Edit_Pwd->echoMode(), QLineEdit::Password);
    // The dialog is shown and not executed, so the test goes on at once and can click the button
    // twice, first with the empty field and then with a password.
    dlg.show();
    dlg.Btn_Ok->click();
    EXPECT_EQ(services.messages, QStringList{QStringLiteral("Please type the password")});
    EXPECT_TRUE(dlg.isVisible());
    dlg.Edit_Pwd->setText(QStringLiteral("1234"));
    shot(&dlg, QStringLiteral("room_password.png"));
    dlg.Btn_Ok->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(GameRequest, InvitationShowsItsGameAndTimesOut)
{
    TKQLobbyServices services(QStringLiteral("[GAME]\nGAME_REQCAP=Game request\nGAME_AGREE=Agree\n"
                                             "[CAPTION]\nCAP_CPGO=Go\nCAP_CPCCHS=Chinese chess\n"
                                             "CAP_CPICHS=Chess\nCAP_REFUSE=Refuse\n"));
    TDialogInvate dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Game request  --  Go"));
    dlg.set_InvateType(2);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Game request  --  Chinese chess"));
    // The unknown type 7 is stored as 1, so what is kept in invate_type is the corrected type and
    // not the number received.
    dlg.set_InvateType(7);
    EXPECT_EQ(dlg.invate_type, 1);
    dlg.set_UserInfo(QStringLiteral("u1"), QStringLiteral("<b>Kim</b> (5d) invites you"));
    // The user's name is part of this text. Plain text format keeps "<b>Kim</b>" as typed
    // characters and stops a name from formatting the invitation.
    EXPECT_EQ(dlg.Label_Userinfo->textFormat(), Qt::PlainText);
    dlg.show();
    EXPECT_TRUE(dlg.Timer1->isActive());
    // The ticks are called by hand, so the test does not wait for the timer. Two runs of 50 fill
    // the bar to 100, and one more closes the dialog with Abort, which tells a timeout from an
    // answer.
    for (int i = 0; i < 50; ++i)
        dlg.tick();
    shot(&dlg, QStringLiteral("invitation.png"));
    for (int i = 0; i < 50; ++i)
        dlg.tick();
    EXPECT_TRUE(dlg.isVisible()) << "the bar is full, the next tick ends it";
    dlg.tick();
    EXPECT_EQ(dlg.result(), TDialogInvate::Abort);
    EXPECT_FALSE(dlg.Timer1->isActive());

    TDialogInvate answered;
    answered.show();
    answered.But_OK->click();
    EXPECT_EQ(answered.result(), QDialog::Accepted);
    // An answer has to stop the timer too; otherwise ticks would go on reaching a dialog that
    // already has its result.
    EXPECT_FALSE(answered.Timer1->isActive());
}

namespace {
// Request, Agree and Change are three different words here, so the button checks below can tell a
// first proposal from an answer by the caption.
const char* kGoLang = "[GAME]\nGAME_REQ=Request\nGAME_AGREE=Agree\nGAME_REREQ=Change\nGAME_TPCONT=Rated\n"
                      "GAME_TPFDSP=Friendly\nGAME_RULE=Rule\nGAME_RULECHN=Chinese\nGAME_RULEJP=Japanese\n"
                      "GAME_BLACK=Black\nGAME_WHITE=White\nGAME_RANDOM=Random\nGAME_ROAD=Board\n"
                      "GAME_TIMEBASE=Time\nGAME_PMTREGRET=Undo\nGAME_YIELDCAP=Handicap\nGAME_WHITEYDCT=Komi\n"
                      "GAME_YIELDONE=1 stone\nGAME_YIELDTWO=2 stones\nGAME_YIELDTHREE=3 stones\n"
                      "[MSG]\nMSG_CONTGAMEHINT=Rated game\nMSG_CONTYIELDGAMEHINT=Colour is fixed\n"
                      "MSG_IFORBITJUDGE=Allow estimate\n[CAPTION]\nCAP_CANCEL=Cancel\n";
}

TEST(GameRequest, GoRequestShowsAReceivedProposalToTheOtherSide)
{
    TKQLobbyServices services(QString::fromUtf8(kGoLang));
    struct Case
    {
        const char* what;
        TKQGOGameRuleInfo received;
        TKQGOGameRuleInfo readBack; // after agree without changes
    };
    TKQGOGameRuleInfo rated;
    rated.game_type = 1;
    rated.game_rule = 2;
    rated.time_base = 25; // not in the list: 20
    rated.time_sec = 45;  // not in the list: the last, 60
    rated.time_count = 3;
    rated.stone_col = 1;
    rated.regt_count = 3;
    rated.orbit_judge = true;
    // The expected rule starts as a copy of the received one and changes only what the dialog
    // changes. The comparison at the end therefore also proves that the other fields, such as the
    // byo-yomi periods and the estimate flag, come back untouched.
    TKQGOGameRuleInfo ratedBack = rated;
    ratedBack.time_base = 20;
    ratedBack.time_sec = 60;
    ratedBack.stone_col = 2;
    // Whether undo is allowed follows from its count: the 3 received gives 1 here, while the
    // friendly proposal sets no count and gives 2.
    ratedBack.perm_regt = 1;
    ratedBack.game_road = 19;
    ratedBack.req_mod = 1;
    TKQGOGameRuleInfo friendly;
    friendly.game_type = 2;
    friendly.game_rule = 1;
    friendly.game_road = 9; // a handicap forces 19 lines
    friendly.time_base = 10;
    friendly.time_sec = 30;
    friendly.time_count = 5;
    friendly.stone_col = 2;
    friendly.yield_count = 3;
    friendly.white_yield = 65;
    // With the handicap of 3 the board goes from 9 to 19 lines, and the colour turns from 2 to 1
    // for the answering side. The white compensation of 65 stays.
    TKQGOGameRuleInfo friendlyBack = friendly;
    friendlyBack.game_road = 19;
    friendlyBack.stone_col = 1;
    friendlyBack.perm_regt = 2;
    friendlyBack.req_mod = 1;
    const Case cases[] = {{"rated", rated, ratedBack}, {"friendly with handicap", friendly, friendlyBack}};
    for (const Case& c : cases) {
        TDialogGameRequest dlg;
        // The dialog is told that this is an answer before it gets the rule and is shown. That is
        // what gives it the Agree caption and the button for a counter-proposal.
        dlg.set_FirstShow(false);
        dlg.set_Rule(c.received);
        dlg.show();
        EXPECT_EQ(dlg.Btn_Agree->text(), QStringLiteral("Agree")) << c.what;
        EXPECT_TRUE(dlg.Btn_Edit->isVisible()) << c.what;
        if (c.received.yield_count > 0) {
            EXPECT_FALSE(dlg.FriendShip.game_road->isEnabled()) << c.what;
            shot(&dlg, QStringLiteral("go_request_answer.png"));
        }
        // Agreeing writes the fields back to Rule_Info, so the dialog's defaults and corrections
        // end up in the rule that is read next.
        dlg.Btn_Agree->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted) << c.what;
        EXPECT_EQ(dlg.Rule_Info, c.readBack) << c.what;
    }
}

TEST(GameRequest, GoFirstProposalWithAForcedColour)
{
    TKQLobbyServices services(QString::fromUtf8(kGoLang));
    TDialogGameRequest dlg;
    dlg.set_PageOnly(1);
    // Levels 5 and 4 give 2, so the colour box is locked on white and the hint says so. The value
    // must come back unchanged as stone_col once the request is made.
    dlg.set_OnlyCol(forcedColourOnProposal(5, 4));
    dlg.set_User(QStringLiteral("Strong (5k)"), QStringLiteral("Weak (6k)"));
    dlg.show();
    EXPECT_EQ(dlg.Btn_Agree->text(), QStringLiteral("Request"));
    EXPECT_FALSE(dlg.Btn_Edit->isVisible());
    EXPECT_FALSE(dlg.Tabs->isTabVisible(1));
    EXPECT_FALSE(dlg.Contest.stone_col->isEnabled());
    EXPECT_EQ(dlg.Label_CG_HINT->text(), QStringLiteral("Colour is fixed"));
    shot(&dlg, QStringLiteral("go_request.png"));
    dlg.Contest.CkBox_Regret->setChecked(true);
    dlg.Btn_Agree->click();
    EXPECT_EQ(dlg.Rule_Info.stone_col, 2);
    EXPECT_EQ(dlg.Rule_Info.game_type, 1);
    EXPECT_EQ(dlg.Rule_Info.time_base, 20);
    EXPECT_EQ(dlg.Rule_Info.perm_regt, 1);
    EXPECT_EQ(dlg.Rule_Info.regt_count, 3);

    TDialogGameRequest answer;
    answer.set_FirstShow(false);
    answer.show();
    answer.Btn_Edit->click();
    // A counter-proposal closes the dialog with its own result, Retry, so the caller can tell it
    // from both agreeing and cancelling.
    EXPECT_EQ(answer.result(), TDialogGameRequest::Retry);
}

namespace {
const char* kChessLang = "[GAME]\nGAME_REQ=Request\nGAME_AGREE=Agree\nGAME_REREQ=Change\nGAME_TPCONT=Rated\n"
                         "GAME_TPFDSP=Friendly\nGAME_RED=Red\nGAME_BLACK=Black\nGAME_WHITE=White\n"
                         "GAME_RANDOM=Random\nGAME_TIMEBASE=Main time\nGAME_TIMESECST=Per move\n"
                         "GAME_TIMESECCTST=Byo-yomi\nGAME_TIMESECS=secs\nGAME_TIMEMINS=mins\nGAME_PMTREGRET=Undo\n"
                         "[ERRORMSG]\nERR_STEPTIMEEXCEDALLTIME=Step time exceeds the main time\n"
                         "[CAPTION]\nCAP_CANCEL=Cancel\n";

void choose(QComboBox* box, int value)
{
    // Setting the index by code does not emit activated(), which Qt keeps for a choice made by the
    // user. The dialogs correct their times on that signal, so it is sent by hand. A value not in
    // the box would give index -1 and clear the selection.
    box->setCurrentIndex(box->findData(value));
    emit box->activated(box->currentIndex());
}
} // namespace

TEST(GameRequest, ChessNegotiationCorrectsTimesAsTheyAreChosen)
{
    TKQLobbyServices services(QString::fromUtf8(kChessLang));
    TDlgCCGmConsult dlg;
    dlg.show();
    EXPECT_EQ(dlg.CBox_StepTime->currentText(), QStringLiteral("2 mins"));
    // The step falls from 120 to 10 seconds, below the byo-yomi, which is lowered to 10 with it.
    // This is the first of the two messages counted below.
    choose(dlg.CBox_StepTime, 10);
    EXPECT_EQ(dlg.CBox_SecTime->currentData().toInt(), 10);
    // These two boxes are set without the signal, so no check runs in between. The impossible set
    // of 1 minute, 300 and 20 seconds then meets the check in one go and ends as 5 and 5.
    dlg.CBox_AllTime->setCurrentIndex(dlg.CBox_AllTime->findData(1));
    dlg.CBox_SecTime->setCurrentIndex(dlg.CBox_SecTime->findData(20));
    choose(dlg.CBox_StepTime, 300);
    EXPECT_EQ(dlg.CBox_StepTime->currentData().toInt(), 5);
    EXPECT_EQ(dlg.CBox_SecTime->currentData().toInt(), 5);
    EXPECT_EQ(services.messages.size(), 2);
    EXPECT_TRUE(dlg.isVisible());
    dlg.Btn_Agree->click();
    const TKQCChsGameRuleInfo rule = dlg.ruleInfo();
    EXPECT_EQ(rule.game_type, 2) << "a first proposal is friendly";
    EXPECT_EQ(rule.time_base, 1);
    EXPECT_EQ(rule.stone_col, 0);
}

TEST(GameRequest, ChessAnswerTurnsTheColourAndLocksItOneLevelApart)
{
    TKQLobbyServices services(QString::fromUtf8(kChessLang));
    struct Case
    {
        const char* what;
        int type, colour, own, other;
        int item; // colour item shown
        bool locked;
    };
    // Colour 1 arrives from the proposer, turns to 2 for this side and shows as item 1, black;
    // colour 2 turns to 1 and shows as item 0. In the rated rows one level apart the levels decide
    // the item, whatever colour was received.
    const Case cases[] = {
        {"rated, opponent one weaker: black", 1, 0, 5, 4, 1, true},
        {"rated, opponent one stronger: white", 1, 0, 4, 5, 0, true},
        {"rated, two apart: free, colour turned", 1, 1, 5, 3, 1, false},
        {"friendly one apart: free", 2, 2, 5, 4, 0, false},
    };
    for (const Case& c : cases) {
        TKQIChsGameRuleInfo received;
        received.game_type = c.type;
        received.time_base = 30;
        received.time_step = 60;
        received.time_sec = 30;
        received.stone_col = c.colour;
        received.regt_count = 5;
        TDlgICGmConsult dlg;
        dlg.set_FirstShow(false);
        dlg.set_RuleInfo(&received);
        dlg.set_Levels(c.own, c.other);
        dlg.show();
        EXPECT_EQ(dlg.CBox_StCol->currentIndex(), c.item) << c.what;
        EXPECT_EQ(dlg.CBox_StCol->isEnabled(), !c.locked) << c.what;
        EXPECT_TRUE(dlg.CkBox_Regret->isChecked()) << c.what;
        if (c.locked && c.item == 1)
            shot(&dlg, QStringLiteral("chess_consult.png"));
        dlg.Btn_Agree->click();
        // The locked item is only what is shown. In the first row the box stands on black, but the
        // received colour was 0, so agreeing sends 0 back and not the colour of the item.
        EXPECT_EQ(dlg.ruleInfo().stone_col, turnedColour(c.colour)) << c.what << ": agreeing keeps the proposal";
        EXPECT_EQ(dlg.ruleInfo().time_base, 30) << c.what;
    }
}

namespace {
QString programLang()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    // A file that cannot be opened gives an empty text, so the tests that use it fail on their
    // expected captions and not here.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

// The negotiation names each time as the room names it once the game begins: the step
// list is the time per move, the last list the byo-yomi seconds. Both games' dialogs.
TEST(GameRequest, ChessNegotiationNamesItsTimesAsTheRoomDoes)
{
    TKQLobbyServices services(programLang());
    const TKQGOLangDic& l = KQLang();
    TDlgCCGmConsult cc;
    TDlgICGmConsult ic;
    // The casts give both dialogs the type of their common base, which a braced list in a loop
    // needs, so one body checks the two games.
    for (TDlgChsGmConsult* dlg : {static_cast<TDlgChsGmConsult*>(&cc), static_cast<TDlgChsGmConsult*>(&ic)}) {
        auto* form = dlg->findChild<QFormLayout*>();
        ASSERT_TRUE(form);
        const struct
        {
            QComboBox* box;
            QString name;
        } rows[] = {
            {dlg->CBox_AllTime, QStringLiteral("Main time")},
            {dlg->CBox_StepTime, QStringLiteral("Time per move")},
            {dlg->CBox_SecTime, QStringLiteral("Byo-yomi seconds")},
        };
        TKQCChsGameRuleInfo rule;
        rule.time_base = 10;
        rule.time_step = 120;
        rule.time_sec = 20;
        // The names are looked up in the second line the room itself would show for this rule. If
        // either side changed its wording alone, one of the two checks below would fail.
        const QString roomLine = KQPlayRoomRules::ruleInfoLines(l, rule)[1];
        for (const auto& r : rows) {
            auto* label = qobject_cast<QLabel*>(form->labelForField(r.box));
            ASSERT_TRUE(label) << r.name.toStdString();
            EXPECT_EQ(label->text().toStdString(), r.name.toStdString());
            EXPECT_TRUE(roomLine.contains(r.name + QStringLiteral(": "))) << roomLine.toStdString();
        }
    }
}

// The bonus field says what it does: White gives Black whole points 0~150, shown in
// stones under the Chinese rule. What it cannot hold ("7.5", "200", letters) stays as
// typed, is shown in red and cannot be sent; it is never turned into another number.
TEST(GameRequest, BonusFieldSaysWhatItDoesAndRefusesWhatItCannotHold)
{
    TKQLobbyServices services(programLang());
    const TKQGOLangDic& l = services.LANG_DIC();
    EXPECT_EQ(l.GAME_WHITEYDCT, "White gives Black");
    struct Case
    {
        const char* typed;
        int rule;
        bool accepted;
        const char* hint;
    };
    // Rule 1 counts in stones, half the points: 7 gives 3.5 and 150 gives 75. Rule 2 and an empty
    // field show the range alone. Unlike whiteYield, which turns "151" into 150, this check
    // refuses it.
    const Case cases[] = {
        {"", 1, true, "0~150 points"},
        {"7", 1, true, "0~150 points = 3.5 stones"},
        {"7", 2, true, "0~150 points"},
        {"150", 1, true, "0~150 points = 75 stones"},
        {"7.5", 1, false, "Please check your input: 0~150 points"},
        {"151", 2, false, "Please check your input: 0~150 points"},
        {"-3", 2, false, "Please check your input: 0~150 points"},
        {"seven", 1, false, "Please check your input: 0~150 points"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(whiteYieldAccepted(QString::fromUtf8(c.typed)), c.accepted) << c.typed;
        EXPECT_EQ(whiteYieldHint(c.rule, QString::fromUtf8(c.typed), l).toStdString(), c.hint) << c.typed;
    }

    TDialogGameRequest dlg;
    dlg.set_PageOnly(2);
    dlg.show();
    QLineEdit* field = dlg.FriendShip.Edit_WY;
    // The keys arrive one at a time, as from a user, so a field that swallowed the point would be
    // found holding "75".
    QTest::keyClicks(field, QStringLiteral("7.5"));
    EXPECT_EQ(field->text(), "7.5") << "nothing is dropped while typing";
    EXPECT_FALSE(dlg.Btn_Agree->isEnabled());
    EXPECT_TRUE(dlg.FriendShip.Label_WY->text().startsWith("Please check your input"));
    shot(&dlg, QStringLiteral("go_request_bonus_refused.png"));
    // Valid text must undo both effects of the refused one, the disabled button and the hint,
    // without the dialog being opened again.
    field->setText(QStringLiteral("7"));
    EXPECT_TRUE(dlg.Btn_Agree->isEnabled());
    EXPECT_EQ(dlg.FriendShip.Label_WY->text(), "0~150 points = 3.5 stones");
    shot(&dlg, QStringLiteral("go_request_bonus.png"));
    dlg.Btn_Agree->click();
    // The rule carries whole points. The 3.5 stones are for display and do not reach the request.
    EXPECT_EQ(dlg.Rule_Info.white_yield, 7);
    EXPECT_EQ(dlg.Rule_Info.game_rule, 1);
}
