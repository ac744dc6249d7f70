// The record review room: buttons by mode, broadcast records with their diagram pages
// against users' game records, the estimate, the pane's links, the list answers and the
// render.
#include "goroom/common/CDialogOrbitJudgeShow.h"
#include "goroom/records/CFMGOQPPc.h"
#include "goroom/records/CKQGoLookOnStudyMng.h"
#include "goroom/records/CKQGoRecordListDlg.h"
#include "beans/CKQGoTrsBeanSend.h"
#include "roomkit/test_goshow_support.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQShot.h"
#include "test_records_support.h"

#include "controls/CKQWebPane.h"
#include "core/CKQZerinSmcDgm.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Twelve moves of a 19-line game.
const QString kGame = QStringLiteral("(;SZ[19]GN[Final]PB[Ann]BR[5d]PW[Bob]WR[6d]RE[W+R]KM[6.5]"
                                     ";B[pd];W[dp];B[pq];W[dd];B[fq];W[cn];B[nc];W[qj];B[jd];W[cf];B[qn];W[nq])");

// Makes a diagram that belongs to the position after the given move. With withRecord false it has
// a note but no game record, so there is nothing its link could open.
TKQZerinSmcDgm diagram(int move, const char* id, const char* note, bool withRecord = true)
{
    TKQZerinSmcDgm d;
    d.sdgm_stdidx = move;
    d.sdgm_id = QLatin1String(id);
    d.sdgm_note = QLatin1String(note);
    d.sdgm_usid = QStringLiteral("viewer");
    if (withRecord)
        d.sdgm_qpinfo = QStringLiteral("(;SZ[19]AB[pd]AW[dp];B[qf])");
    return d;
}

// The fixture surrounds a real room with recorders, so a test clicks buttons and then reads what
// the room asked for. host and bean are declared before room because it holds pointers to both,
// and members are destroyed in reverse order.
struct ReviewFixture : ::testing::Test
{
    TKQStandInMainWindow host{recordsLangText()};
    QList<std::pair<qint32, QStringList>> sent;
    // Requests are noted instead of going to a server, and the answer Sent lets the room carry on
    // as after a successful send.
    TKQGoTrsBeanSend bean{[this](KQTrs trs, const QStringList& texts) {
        sent.append({qint32(trs), texts});
        return TKQSendResult::Sent;
    }};
    std::unique_ptr<TFMGOQPPc> room;
    // The arguments of one request to open the study dialog, in the order of the callback.
    struct Study
    {
        QString sgf;
        qint32 room;
        int stidx;
        bool cansend;
    };
    QList<Study> studies;
    QList<qint32> entered;

    void SetUp() override
    {
        host.resources = goShowRes();
        room = std::make_unique<TFMGOQPPc>(&host, goShowRes(), &bean);
        // This callback and enterRoom take the place of the real dialog and the real room change,
        // so no further window opens and the arguments can be checked.
        room->showStudyDialog = [this](const QString& sgf, qint32 rm, int idx, bool can) {
            studies.append({sgf, rm, idx, can});
        };
        room->enterRoom = [this](qint32 rm) { entered << rm; };
        room->resize(1000, 680);
        room->show();
        // Lets the pending show and resize events take effect before a test touches the room.
        QApplication::processEvents();
        room->manager()->Is_SoundPlay = false;
    }
    bool on(const char* name) { return room->button(name)->isEnabled(); }
    void click(const char* name) { room->button(name)->click(); }
    // Goes through the field and the button as a user would. Qt ignores click() on a disabled
    // button, and Btn_goJump is enabled only in replay mode, so a record must be loaded first.
    void jump(const QString& text)
    {
        room->jumpField()->setText(text);
        click("Btn_goJump");
    }
};

TEST_F(ReviewFixture, ButtonsFollowTheMode)
{
    struct Row
    {
        // The three columns are the expected states with nothing loaded, in replay and in study.
        // Btn_Restore is the only one that is on in study alone.
        const char* name;
        bool none, replay, study;
    };
    const Row rows[] = {
        {"Btn_goNext", false, true, false}, {"Btn_goEnd", false, true, false},  {"Btn_goJump", false, true, false},
        {"Btn_Study", false, true, false},  {"Btn_goStart", false, true, true}, {"Btn_goPres5", false, true, true},
        {"Btn_Orbit", false, true, true},   {"Btn_ShowNum", false, true, true}, {"Btn_Restore", false, false, true},
    };
    // Column 0 reads none, 1 reads replay and any other number reads study.
    auto check = [&](int column, const char* mode) {
        for (const Row& r : rows)
            EXPECT_EQ(on(r.name), column == 0 ? r.none : column == 1 ? r.replay : r.study) << r.name << " " << mode;
    };
    check(0, "nothing loaded");
    EXPECT_FALSE(on("Btn_StudyDlg"));
    EXPECT_EQ(room->get_FrameTitleInfo(), host.LANG_DIC().QP_QPAPPC);
    // The spy has to exist before the record is loaded, or the signal would be missed. Loading may
    // announce the title once only.
    QSignalSpy title(room.get(), &TFMGOQPPc::titleChanged);
    room->rec_ZRGmQPInfo(kGame);
    check(1, "replay");
    EXPECT_EQ(title.count(), 1);
    EXPECT_TRUE(on("Btn_StudyDlg"));
    // White comes first in the title, although the record names Black first: "Bob ( 6d ) VS  Ann (
    // 5d )".
    EXPECT_TRUE(room->get_FrameTitleInfo().contains(QStringLiteral("Bob ( 6d )")));
    EXPECT_TRUE(room->get_FrameTitleInfo().contains(QStringLiteral(" VS  Ann ( 5d )")));
    EXPECT_TRUE(room->infoMemo()->toPlainText().startsWith(QStringLiteral(" ==============")));
    click("Btn_Study");
    check(2, "study");
    click("Btn_Restore");
    check(1, "replay again");
}

// The room's Menu button offers what the diagram pane's own menu offers: its font sizes.
TEST_F(ReviewFixture, TheMenuButtonOffersThePanesMenu)
{
    QStringList offered;
    bool looked = false;
    // The timer is queued before the click because an open menu may keep click() from returning.
    // The timer then runs inside the menu's own event loop.
    QTimer::singleShot(0, room.get(), [&] {
        (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
        // Set even if no menu appeared, so the wait further down ends and the empty list fails the
        // comparison.
        looked = true;
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                offered << a->text();
            // Closing the menu is what lets a blocked click() return.
            menu->close();
        }
    });
    click("Btn_Menu");
    // If the click came back at once, this gives the timer time to look.
    ASSERT_TRUE(QTest::qWaitFor([&] { return looked; }, 5000));
    const TKQGOLangDic& l = host.LANG_DIC();
    EXPECT_EQ(offered, (QStringList{l.MENU_INCFTSIZE, l.MENU_DECFTSIZE, l.MENU_DFTFTSIZE}));
}

TEST_F(ReviewFixture, BroadcastDiagramsFollowTheMoveUntilAGameRecordReplacesThem)
{
    // The dialog is shown first, as otherwise finding it hidden after the record arrives would
    // prove nothing.
    room->listDialog()->show();
    // The diagrams are not in the order of their moves, and two share move 4. The room opens at
    // move 12, the last, with that move's note on the page.
    room->rec_BocQPInfo(kGame, {diagram(12, "d12", "endnote"), diagram(4, "d4a", "<img src=x>"),
                                diagram(4, "d4b", "wordsonly", false)});
    EXPECT_FALSE(room->listDialog()->isVisible());
    EXPECT_TRUE(room->is_bocqp);
    EXPECT_EQ(room->Now_StIdx, 12);
    EXPECT_TRUE(room->paneHtml().contains(QStringLiteral("endnote")));

    jump(QStringLiteral("4"));
    EXPECT_EQ(room->Now_StIdx, 4);
    // Both diagrams of move 4 stand on one page, the one without a record included.
    EXPECT_TRUE(room->paneHtml().contains(QStringLiteral("wordsonly")));
    EXPECT_TRUE(room->paneHtml().contains(QStringLiteral("d4a")));
    // The note of d4a contains markup. Its tag must not appear in the page as such, or the text of
    // a note could act as HTML.
    EXPECT_FALSE(room->paneHtml().contains(QStringLiteral("<img src=x>")));
    // Move 5 has no diagram, so the page must drop what it showed for move 4.
    click("Btn_goNext");
    EXPECT_EQ(room->Now_StIdx, 5);
    EXPECT_FALSE(room->paneHtml().contains(QStringLiteral("wordsonly")));

    // A diagram link opens its own record; one without a record, or an unknown id, nothing.
    jump(QStringLiteral("4"));
    // The id that does open comes last. Exactly one entry in studies then shows that the other two
    // did nothing.
    for (const char* id : {"d4b", "nope", "d4a"})
        room->on_DiagramLink(QLatin1String(id));
    ASSERT_EQ(studies.size(), 1);
    EXPECT_EQ(studies[0].sgf, QStringLiteral("(;SZ[19]AB[pd]AW[dp];B[qf])"));
    EXPECT_EQ(studies[0].room, -102);
    EXPECT_TRUE(studies[0].cansend);

    room->rec_ZRGmQPInfo(kGame);
    EXPECT_FALSE(room->is_bocqp);
    // The page as it is right after loading serves as the reference. Going to move 4 and on to 5
    // must leave it identical, which would fail if diagrams of the broadcast record were still
    // kept.
    const QString plain = room->paneHtml();
    EXPECT_FALSE(plain.contains(QStringLiteral("endnote")));
    jump(QStringLiteral("4"));
    click("Btn_goNext");
    EXPECT_EQ(room->paneHtml(), plain);
}

TEST_F(ReviewFixture, JumpFieldThatIsEmptyOrNoNumberChangesNothing)
{
    room->rec_ZRGmQPInfo(kGame);
    jump(QStringLiteral("6"));
    // The starting point has to be certain, because the loop below only checks that the position
    // stays where it was.
    ASSERT_EQ(room->manager()->St_Index, 6);
    // "4x" must be refused as a whole; reading its leading digit would move the board from 6 to 4.
    for (const char* text : {"", "abc", "4x"}) {
        jump(QLatin1String(text));
        EXPECT_EQ(room->manager()->St_Index, 6) << text;
    }
}

TEST_F(ReviewFixture, EstimateReportsTheTotalsAndGoesWithTheBoard)
{
    room->rec_ZRGmQPInfo(kGame);
    // Loading writes the game's details here. Clearing them leaves just the three lines of the
    // estimate.
    room->infoMemo()->clear();
    click("Btn_Orbit");
    ASSERT_TRUE(room->manager()->IsOrbit_Judge);
    const QStringList lines = room->infoMemo()->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral(" ---------"));
    // The same position is calculated again, and the entries at index 2 and 3 are the totals of
    // Black and White in the text.
    const QList<int> r = room->manager()->orbit_calc();
    EXPECT_EQ(lines[1], QStringLiteral(" %1 :%2; %3 :%4")
                            .arg(host.LANG_DIC().HINT_BLACKORBIT)
                            .arg(r[2])
                            .arg(host.LANG_DIC().HINT_WHITEORBIT)
                            .arg(r[3]));
    EXPECT_EQ(lines[2], QLatin1Char(' ') + TDialogOrbitJudgeShow::lead_Text(host.LANG_DIC(), r[2], r[3]));
    // The button is a switch: the second click ends the estimate. The third turns it on again so
    // that stepping back can be seen to end it, since the estimate belongs to one position.
    click("Btn_Orbit");
    EXPECT_FALSE(room->manager()->IsOrbit_Judge);
    click("Btn_Orbit");
    click("Btn_goPres");
    EXPECT_FALSE(room->manager()->IsOrbit_Judge);
}

TEST_F(ReviewFixture, StudyDialogAndRoomLinks)
{
    room->rec_ZRGmQPInfo(kGame);
    // The dialog must start from the position on the board, so move 7 is expected as its index,
    // while the record passed still contains the first move.
    jump(QStringLiteral("7"));
    click("Btn_StudyDlg");
    ASSERT_EQ(studies.size(), 1);
    EXPECT_EQ(studies[0].stidx, 7);
    EXPECT_EQ(studies[0].room, -102);
    EXPECT_TRUE(studies[0].sgf.contains(QStringLiteral("B[pd]")));
    // Spaces around a number are accepted, but "12x" and the empty link lead nowhere, which leaves
    // 1234 and 77.
    for (const char* link : {"1234", " 77 ", "12x", ""})
        room->on_RoomLink(QLatin1String(link));
    EXPECT_EQ(entered, (QList<qint32>{1234, 77}));
}

TEST_F(ReviewFixture, ListAnswersShowTheDialogAndLeavingSendsNothing)
{
    KQGoVRGmQPList_Info e;
    e.sgf_id = QStringLiteral("31");
    e.sgf_gmname = QStringLiteral("Final");
    room->rec_BocQPListInfo({e});
    // The answer to the list request is what brings up the dialog, without a click in the room.
    EXPECT_EQ(host.shown.size(), 1);
    EXPECT_EQ(room->listDialog()->get_RoomID(), -102);
    click("Btn_ExitRoom");
    ASSERT_EQ(host.posted.size(), 1);
    EXPECT_EQ(host.posted[0].rmid, -102);
    // Leaving is posted to the main window with the mark not to tell the server, and no frame goes
    // out either.
    EXPECT_FALSE(host.posted[0].tellServer);
    EXPECT_TRUE(host.sentFrames.isEmpty());
}

TEST_F(ReviewFixture, FilesAndServerRecordsGoThroughTheReader)
{
    QTemporaryDir dir;
    // Returns the full path. The file is closed when f goes out of scope, so the bytes are on disk
    // before the room reads them.
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const QString bad = write("bad.sgf", "(;SZ[40];B[aa];W[bb])");
    // The three leading bytes are the UTF-8 byte order mark, which the reader has to accept in
    // front of a record.
    const QString good = write("good.sgf", "\xEF\xBB\xBF" + kGame.toUtf8());
    QString chosen;
    // Takes the place of the file chooser. It reads chosen at the time of the call, so the test
    // picks the next file by assigning to it.
    room->askOpenPath = [&](const QString&, const QString&) { return chosen; };
    // A broadcast record is loaded first because is_bocqp then tells whether a refused load left
    // the room alone.
    room->rec_BocQPInfo(kGame, {diagram(12, "d12", "endnote")});
    // The empty path is a cancelled chooser. It changes nothing and, unlike the refused file, adds
    // no message, as the count of two below confirms.
    for (const QString& f : {QString(), bad}) {
        chosen = f;
        room->do_LoadLocal();
        EXPECT_TRUE(room->is_bocqp) << f.toStdString(); // nothing changed
    }
    room->rec_ZRGmQPInfo(QStringLiteral("(;SZ[40];B[aa];W[bb])"));
    EXPECT_TRUE(room->is_bocqp);
    // The refused file and the refused server record, each with the reader's reason.
    const QString refused = host.LANG_DIC().ERR_SGFERROR + QStringLiteral("\nBoards of 40 lines are not supported.");
    EXPECT_EQ(host.messages, (QStringList{refused, refused}));
    chosen = good;
    room->do_LoadLocal();
    EXPECT_FALSE(room->is_bocqp);
    EXPECT_EQ(room->manager()->Now_Mod, 10);
    // An accepted file opens at its last move, the twelfth, and takes the diagrams of the
    // broadcast record away.
    EXPECT_EQ(room->manager()->St_Index, 12);
    EXPECT_FALSE(room->paneHtml().contains(QStringLiteral("endnote")));
}

TEST_F(ReviewFixture, RenderToPng)
{
    TKQRecordsCoreLang core(host.LANG_DIC());
    // Created before the record is loaded, so that a page that finishes early is still noticed.
    QSignalSpy loaded(room->findChild<TKQWebPane*>(QStringLiteral("WebBrowser")), &TKQWebPane::loadFinished);
    room->rec_BocQPInfo(kGame, {diagram(12, "d12", "Black should have played the marked point first.")});
    // Gives the page up to 15 seconds to load before the picture is taken.
    loaded.wait(15000);
    click("Btn_ShowNum");
    room->manager()->set_Resize();
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(*room, QStringLiteral("records/qppc.png")));
}

} // namespace
