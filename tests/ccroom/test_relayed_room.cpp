// The Chinese-chess relayed-game console headless against the stand-in main window: the
// cases both chess games' consoles pass alike (support/KQChessRelayCases.h), the requests
// of a game from its information to its saved record, the turn of the pieces, take back,
// the clocks, coming back into a room (the moves all or none), leaving it, and pictures of
// the console before and during a game.
#include "beans/CKQCChsTrsBean.h"
#include "ccroom/relayed/CKQCCVRGmMng.h"
#include "ccroom/relayed/CKQFrameCCHSVRGMRm.h"
#include "core/CKQGoUtils.h"
#include "support/KQChessRelayCases.h"
#include "support/KQShot.h"
#include "test_ccboard_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

CSCCMovPs mv(int x1, int y1, int x2, int y2)
{
    return CSCCMovPs(QPoint(x1, y1), QPoint(x2, y2));
}

// Seven moves of a quiet opening, red first.
const TKQCCMovPsList kSeven{mv(7, 7, 4, 7), mv(7, 0, 6, 2), mv(7, 9, 6, 7), mv(1, 0, 2, 2),
                            mv(8, 9, 7, 9), mv(8, 0, 7, 0), mv(6, 6, 6, 5)};

// What the shared cases take from Chinese chess.
struct KQCCRelayGame
{
    using Room = TFrameCCHSVRGMRm;
    using Bean = TKQCChsTrsBean;
    static constexpr qint32 RoomId = 5;
    static constexpr KQTrs Regret = KQTrs::TKQAct_CCVRGmRegret;
    static constexpr const char* FirstNameLabel = "Label_RDUserName";
    static constexpr const char* FirstName = "Li";
    static TKQGoResourceMIX* res() { return ccShowRes(); }
    static TKQCChsVirtualGameState entry(const TKQCCMovPsList& moves, qint32 mode = 2, bool saved = false);
    static TKQCCMovPsList opening() { return kSeven; }
    // The fourth move is against the rules.
    static TKQCCMovPsList refused() { return {kSeven[0], kSeven[1], kSeven[2], mv(0, 0, 0, 9)}; }
    static bool firstToMove(const TKQCCVRGmMng& m) { return m.is_RedStTurn(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(CCRelay, KQChessRelayCase, KQCCRelayGame);

TKQCChsVirtualGameState KQCCRelayGame::entry(const TKQCCMovPsList& moves, qint32 mode, bool saved)
{
    TKQCChsVirtualGameState st;
    st.rmid = 5;
    st.fstname = "Li";
    st.fstlevel = "3";
    st.bkname = "Wang";
    st.bklevel = "2";
    st.gmname = "Final";
    st.lmtm = 1800;
    st.lmstptm = 20;
    st.lmsec = 30;
    st.secct = 3;
    st.gmotherinfo = "Round 2";
    st.gmstmod = mode;
    st.qpsvd = saved;
    st.gmresult = "Red wins";
    st.fsttm = 1500;
    st.fstsct = 3;
    st.bktm = 1400;
    st.bksct = 2;
    st.strec = moves;
    return st;
}

struct CCRelayFixture : TKQChessRelayTest<KQCCRelayGame>
{
    template <class T = QPushButton>
    T* w(const char* name) const
    {
        T* c = room->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(c) << name;
        return c;
    }
    void type(const char* name, const QString& text) { w<QLineEdit>(name)->setText(text); }
    void fillInfo()
    {
        type("Edit_GMName", "Final");
        type("Edit_RDName", "Li");
        type("Edit_RDFace", "f1");
        type("Edit_RDLevel", "3");
        type("Edit_BkName", "Wang");
        type("Edit_BKLevel", "2");
        type("Edit_LmtTime", "1");
        type("Edit_LmtStpTM", "10");
        type("Edit_LmtSec", "30");
        type("Edit_SecCt", "2");
    }
    void startGame()
    {
        fillInfo();
        w("Btn_SureGmInfo")->click();
        room->dotrs_NRvGmInfo(true);
        w("Btn_GmStart")->click();
        room->dts_NRvGmStart(true);
        port.sent.clear();
        host.messages.clear();
    }
    void click(int x, int y) { room->manager()->click_BoardPoint(QPoint(x, y)); }
    static TKQCChsVirtualGameState entry(qint32 mode, const TKQCCMovPsList& moves, bool saved = false)
    {
        return KQCCRelayGame::entry(moves, mode, saved);
    }
    void shot(const char* name)
    {
        // The board follows its panel at the first paint; the picture is taken after it.
        room->grab();
        QApplication::processEvents();
        EXPECT_TRUE(kqShotIfAsked(*room, QStringLiteral("relayed/") + QLatin1String(name)));
    }
};

TEST_F(CCRelayFixture, AGameFromItsInformationToItsSavedRecord)
{
    EXPECT_FALSE(w("Btn_GmStart")->isEnabled());
    EXPECT_FALSE(w("Btn_AuZtn")->isEnabled());
    fillInfo();
    w("Btn_SureGmInfo")->click();
    EXPECT_EQ(port.sent, QStringList({"20112:5|Li|f1|3|Wang||2|Final|60|10|30|2|"}));
    EXPECT_EQ(host.messages.last(), host.LANG_DIC().MSG_UPVRGMWTSRV);
    room->dotrs_NRvGmInfo(false);
    EXPECT_FALSE(room->Is_SDGMInfo) << "a refusal changes nothing";
    room->dotrs_NRvGmInfo(true);
    EXPECT_TRUE(w("Btn_GmStart")->isEnabled());
    EXPECT_TRUE(w("Btn_AuZtn")->isEnabled());
    EXPECT_EQ(w("Btn_SureGmInfo")->text(), host.LANG_DIC().VRGM_EDITGMINFO);
    EXPECT_EQ(room->get_FrameTitleInfo(), host.LANG_DIC().ROOM_CCFMTVRGM + "    Final   Wang VS Li");

    port.sent.clear();
    w("Btn_GmStart")->click();
    room->dts_NRvGmStart(false);
    EXPECT_EQ(room->GM_Mode, 1) << "a refused start";
    room->dts_NRvGmStart(true);
    EXPECT_EQ(port.sent, QStringList({"20113:5"}));
    EXPECT_EQ(room->GM_Mode, 2);
    EXPECT_TRUE(room->manager()->is_InGaming());
    EXPECT_TRUE(room->manager()->is_RedStTurn());
    EXPECT_TRUE(room->gameTimer()->isActive());
    EXPECT_EQ(w<QLabel>("Label_RDUserName")->text(), "Li");
    EXPECT_EQ(w<QLabel>("SShp_RDMTTime")->text(), TKQGoUtils::get_TimeStringShow(60));
    EXPECT_FALSE(w("Btn_SureGmInfo")->isEnabled());
    shot("cc_relayed_running.png");

    port.sent.clear();
    w<QPlainTextEdit>("Memo_OtherInfo")->setPlainText("Red resigns");
    w("Btn_GmOver")->click();
    EXPECT_TRUE(port.sent.isEmpty()) << "no result ticked";
    EXPECT_EQ(host.messages.last(), host.LANG_DIC().VRGM_RESTCHEERR);
    w<QCheckBox>("ChxBox_GmResult")->setChecked(true);
    EXPECT_TRUE(w<QComboBox>("CBox_GmResult")->isEnabled());
    w<QComboBox>("CBox_GmResult")->setCurrentIndex(1);
    w("Btn_GmOver")->click();
    EXPECT_EQ(port.sent, QStringList({"20118:5|Red resigns||2"})) << "black wins is 2";
    room->dts_NRvGmOver(true);
    EXPECT_EQ(room->GM_Mode, 3);
    EXPECT_FALSE(room->manager()->is_InGaming());
    EXPECT_FALSE(room->gameTimer()->isActive());
    EXPECT_TRUE(w("Btn_Study")->isEnabled());
    EXPECT_TRUE(w("Btn_UpQP")->isEnabled());
    port.sent.clear();
    click(7, 7);
    click(4, 7);
    EXPECT_TRUE(port.sent.isEmpty()) << "no moves after the end";
    w("Btn_UpQP")->click();
    room->dts_NRvSvSaveQP(true);
    EXPECT_EQ(port.sent, QStringList({"20119:5"}));
    EXPECT_FALSE(w("Btn_UpQP")->isEnabled());
    EXPECT_TRUE(room->Is_QPSaved);
}

TEST_F(CCRelayFixture, InformationRefusals)
{
    const TKQGOLangDic& l = host.LANG_DIC();
    const auto quoted = [&l](const QString& label) { return l.MSG_INPUT_ERROR + " \" " + label + " \" "; };
    struct Case
    {
        const char* field;
        const char* text;
        QString message;
    } cases[] = {
        {"Edit_LmtTime", "6.5", quoted(l.VRGM_LMTTIME)}, {"Edit_LmtStpTM", "6.5", quoted(l.VRGM_STPLMT)},
        {"Edit_LmtSec", "", quoted(l.VRGM_LMTSEC)},      {"Edit_SecCt", "x", quoted(l.VRGM_LMTSECCT)},
        {"Edit_GMName", " ", l.ERR_VRGMUPINFO},          {"Edit_BKLevel", "", l.ERR_VRGMUPINFO},
        {"Edit_RDName", "", l.ERR_VRGMUPINFO},
    };
    for (const Case& c : cases) {
        fillInfo();
        type(c.field, QLatin1String(c.text));
        w("Btn_SureGmInfo")->click();
        EXPECT_TRUE(port.sent.isEmpty()) << c.field;
        EXPECT_EQ(host.messages.last(), c.message) << c.field;
    }
    // The four times at their first "0" with the five names filled: main time 0.
    fillInfo();
    for (const char* f : {"Edit_LmtTime", "Edit_LmtStpTM", "Edit_LmtSec", "Edit_SecCt"})
        type(f, "0");
    w("Btn_SureGmInfo")->click();
    EXPECT_EQ(port.sent, QStringList({"20112:5|Li|f1|3|Wang||2|Final|0|0|0|0|"}));
}

TEST_F(CCRelayFixture, MovesInTurnRedFirstAndTakeBack)
{
    click(7, 7);
    click(4, 7);
    room->dts_GoRegretOne();
    EXPECT_TRUE(port.sent.isEmpty()) << "before the start the board takes no clicks";

    startGame();
    room->dts_GoRegretOne();
    EXPECT_TRUE(port.sent.isEmpty()) << "nothing to take back";
    click(7, 2);
    click(4, 2);
    EXPECT_TRUE(port.sent.isEmpty()) << "black cannot begin";
    room->do_ClockTick();
    click(7, 7);
    click(4, 7);
    EXPECT_EQ(port.sent, QStringList({"20114:5|7|7|4|7|59|2|60|2"})) << "the clocks as they stand";
    EXPECT_FALSE(room->manager()->is_RedStTurn());
    // The highlight goes with the turn: the clock that runs is the one in colour.
    const auto lit = [this](const char* box) { return !w<QLabel>(box)->styleSheet().contains("#808080"); };
    EXPECT_TRUE(lit("SShp_BKMTTime")) << "black to move";
    EXPECT_FALSE(lit("SShp_RDMTTime"));
    EXPECT_TRUE(room->gameTimer()->isActive());
    room->do_ClockTick();
    EXPECT_EQ(room->clockBK.tm, 59) << "the clock of the side to move runs";
    EXPECT_EQ(room->clockFst.tm, 59);
    click(0, 0);
    click(0, 5);
    EXPECT_EQ(port.sent.size(), 1) << "a move the rules refuse is not sent";
    room->dts_GoRegretOne();
    EXPECT_EQ(port.sent.last(), "20115:5");
    EXPECT_TRUE(room->manager()->is_RedStTurn()) << "the move goes back to red";
    EXPECT_TRUE(lit("SShp_RDMTTime")) << "red to move again";
    EXPECT_FALSE(lit("SShp_BKMTTime"));
    EXPECT_EQ(room->clockFst.tm, 59) << "taking back leaves the clocks";

    port.sent.clear();
    room->do_ClockPause();
    click(7, 7);
    click(4, 7);
    EXPECT_FALSE(room->gameTimer()->isActive()) << "a paused clock stays paused after a move";
    room->do_ClockContinue();
    EXPECT_TRUE(room->gameTimer()->isActive());
}

TEST_F(CCRelayFixture, RemarksAndTheCommentator)
{
    startGame();
    w("Btn_UpGmInfo")->click();
    EXPECT_TRUE(port.sent.isEmpty());
    EXPECT_EQ(host.messages.last(), host.LANG_DIC().MSG_CANTUPVRGMINFOBYEMPTY);
    click(7, 7);
    click(4, 7);
    port.sent.clear();
    w<QPlainTextEdit>("Memo_OtherInfo")->setPlainText("A sharp\nopening");
    w("Btn_UpGmInfo")->click();
    EXPECT_EQ(port.sent, QStringList({"20117:5|1|A sharp\r\nopening"}));

    port.sent.clear();
    w("Btn_AuZtn")->click();
    EXPECT_TRUE(port.sent.isEmpty()) << "no user id";
    type("Edit_BCUserID", " carol ");
    w("Btn_AuZtn")->click();
    EXPECT_EQ(port.sent, QStringList({"20122:5|carol"}));
    EXPECT_FALSE(w<QLineEdit>("Edit_BCUserID")->isEnabled());
    room->dts_NRvAuthBocUser(true, "carol");
    EXPECT_TRUE(w<QLineEdit>("Edit_BCUserID")->isEnabled());
    EXPECT_EQ(room->AuthBoc_UserID, "carol");
}

TEST_F(CCRelayFixture, EndTextLimits)
{
    startGame();
    w<QCheckBox>("ChxBox_GmResult")->setChecked(true);
    const QString over = host.LANG_DIC().MSG_GMOVINFOOVFSZ;
    w("Btn_GmOver")->click();
    EXPECT_EQ(host.messages.last(), host.LANG_DIC().MSG_GMOVINFOEMPTY);
    w<QPlainTextEdit>("Memo_OtherInfo")->setPlainText(QString(101, QLatin1Char('x')));
    w("Btn_GmOver")->click();
    EXPECT_EQ(host.messages.last(), QString(over).replace("%1%", "100"));
    EXPECT_TRUE(port.sent.isEmpty());
    w<QPlainTextEdit>("Memo_OtherInfo")->setPlainText(QString(100, QLatin1Char('x')));
    w("Btn_GmOver")->click();
    EXPECT_EQ(port.sent.size(), 1) << "exactly 100 characters pass";
}

TEST_F(CCRelayFixture, ComingBackRebuildsTheRoomWithTheMovesAllOrNone)
{
    struct Case
    {
        const char* what;
        qint32 mode;
        TKQCCMovPsList moves;
        int shown;
        bool redToMove, running, frozen;
    } cases[] = {
        {"running, seven moves", 2, kSeven, 7, false, true, false},
        {"running, no move yet", 2, {}, 0, true, true, false},
        {"over", 3, kSeven, 7, false, false, true},
        // The fourth move is against the rules: nothing of the list is shown.
        {"a refused move", 2, {kSeven[0], kSeven[1], kSeven[2], mv(0, 0, 0, 9)}, 0, true, true, false},
    };
    for (const Case& c : cases) {
        SetUp();
        room->ini_VRGmInfo(entry(c.mode, c.moves));
        EXPECT_EQ(room->manager()->get_NowStoneIndex(), c.shown) << c.what;
        EXPECT_EQ(room->manager()->Manul_Chs.stone_id.size(), c.shown) << c.what;
        EXPECT_EQ(room->manager()->is_RedStTurn(), c.redToMove) << c.what;
        EXPECT_EQ(room->gameTimer()->isActive(), c.running) << c.what;
        EXPECT_EQ(room->manager()->is_InGaming(), !c.frozen) << c.what;
        EXPECT_TRUE(room->Is_SDGMInfo) << c.what;
        EXPECT_EQ(w<QLineEdit>("Edit_SecCt")->text(), "3") << c.what;
        EXPECT_EQ(w<QLineEdit>("Edit_LmtTime")->text(), "30") << c.what;
        EXPECT_EQ(w<QLineEdit>("Edit_LmtStpTM")->text(), "20") << c.what;
        EXPECT_EQ(w<QLabel>("SShp_BKSecCT")->text(), c.running ? "2" : "0") << c.what;
        EXPECT_EQ(w<QPlainTextEdit>("Memo_OtherInfo")->toPlainText(), "Round 2\nRed wins") << c.what;
        EXPECT_EQ(w("Btn_Study")->isEnabled(), true) << c.what;
        EXPECT_EQ(w("Btn_UpQP")->isEnabled(), c.frozen) << c.what;
    }
    SetUp();
    room->ini_VRGmInfo(entry(1, kSeven));
    EXPECT_EQ(room->manager()->get_NowStoneIndex(), 0) << "before the start the board stays empty";
    EXPECT_TRUE(w("Btn_GmStart")->isEnabled());
    EXPECT_FALSE(room->gameTimer()->isActive());
}

TEST_F(CCRelayFixture, LeavingAsksWhatWouldBeLost)
{
    struct Case
    {
        const char* what;
        qint32 mode;
        bool saved;
        int questions;
    } cases[] = {
        {"running, unsaved", 2, false, 2},
        {"over, unsaved", 3, false, 1},
        {"over, saved", 3, true, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        room->ini_VRGmInfo(entry(c.mode, kSeven, c.saved));
        host.messages.clear();
        host.posted.clear();
        room->dts_NsdExtRmDelSVRM();
        EXPECT_EQ(host.messages.size(), c.questions) << c.what;
        EXPECT_EQ(port.sent, QStringList({"20121:5"})) << c.what;
        ASSERT_EQ(host.posted.size(), 1) << c.what;
        EXPECT_FALSE(host.posted[0].tellServer) << c.what;
        port.sent.clear();
    }
    SetUp();
    room->ini_VRGmInfo(entry(2, kSeven));
    host.questionAnswer = 2;
    room->dts_NsdExtRmDelSVRM();
    EXPECT_TRUE(port.sent.isEmpty()) << "without a yes nothing is sent";
    EXPECT_FALSE(room->findChild<QAction*>("Mnu_ExtDelRm")->isEnabled()) << "a running game is kept, not dissolved";
    room->exit_Room();
    EXPECT_EQ(port.sent, QStringList({"20120:5"}));
}

TEST_F(CCRelayFixture, PicturesBeforeAndAfterComingBack)
{
    shot("cc_relayed_before.png");
    room->ini_VRGmInfo(entry(2, kSeven));
    QApplication::processEvents();
    shot("cc_relayed_entered.png");
}

} // namespace
