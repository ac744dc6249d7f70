// The face pickers: the group pages and their numbers, what a chat input gains, which
// avatar choice is taken, the events the browsers drop, and both pickers in the real
// web engine answering the page's click.
#include "support/KQWebJs.h"
#include "support/KQWait.h"
#include "core/KQCoreTestEnv.h"

#include "controls/CDialogFaceImgs.h"
#include "controls/CKQWebPane.h"
#include "resources/CKQGoResourceMIX.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A resource holder without packs, its face groups and avatars set by the test.
struct FaceRes
{
    FaceRes() : res(dir.path())
    {
        // The two lists run in parallel: a group's index finds both its name and its count. The
        // second count, 30, is larger than the grid of 24, and the third, 12, is the number of
        // pictures the dialog test expects.
        res.face_names = {QStringLiteral("Smiles"), QStringLiteral("Animals"), QStringLiteral("Moods")};
        res.face_counts = {16, 30, 12};
        QImage face(8, 8, QImage::Format_ARGB32);
        face.fill(Qt::red);
        res.User_FaceImg.insert(QStringLiteral("U10002"), face);
    }
    // The folder is declared before the holder because members are built in that order: its path
    // must exist when the holder is constructed, and it is removed only after the holder is gone.
    QTemporaryDir dir;
    TKQGoResourceMIX res;
};

TEST(FacePickRules, GroupPagesHoldTheirNumbers)
{
    struct Case
    {
        int group, count;
        QStringList shown, absent;
    };
    // Face numbers start at 1100 and each group takes the next hundred, so group 2 with 10 faces
    // runs from 1300 to 1309 and 1310 must not appear.
    const Case cases[] = {
        {0, 3, {"1100.gif", "1102.gif"}, {"1103.gif"}},
        {2, 10, {"1300.gif", "1304.gif", "set_pm(\"1304\")", "1309.gif"}, {"1310.gif"}},
        // a group larger than the grid shows its first 24 faces
        {1, 30, {"1200.gif", "1223.gif"}, {"1224.gif"}},
        {3, 0, {}, {".gif"}},
    };
    for (const Case& c : cases) {
        const QString page = TKQFacePickRules::facesPage(QStringLiteral("/kq/other/faces/"), c.count, c.group);
        for (const QString& s : c.shown)
            EXPECT_TRUE(page.contains(s)) << c.group << " " << s.toStdString();
        for (const QString& s : c.absent)
            EXPECT_FALSE(page.contains(s)) << c.group << " " << s.toStdString();
        // The grid has 24 cells whatever the count; a group with no faces still gets them all,
        // without pictures.
        EXPECT_EQ(page.count(QStringLiteral("<td width=\"32\">")), 24) << c.group;
        // The page answers through these two elements: the choice is written into hd_pmt, then
        // hd_event is clicked. A page without either could not report a pick.
        EXPECT_TRUE(page.contains(QStringLiteral("id=\"hd_pmt\"")));
        EXPECT_TRUE(page.contains(QStringLiteral("id=\"hd_event\"")));
    }
    EXPECT_EQ(TKQFacePickRules::firstFaceNum(2), 1300);
}

TEST(FacePickRules, ChatInputAndAvatarChoice)
{
    // The face is appended as three slashes and its number, with no space added; the one here
    // comes from the text itself.
    EXPECT_EQ(TKQFacePickRules::withFace(QStringLiteral("hi "), QStringLiteral("1304")), QStringLiteral("hi ///1304"));
    EXPECT_EQ(TKQFacePickRules::withFace(QString(), QStringLiteral("1100")), QStringLiteral("///1100"));
    FaceRes f;
    struct Case
    {
        const char* sel;
        bool taken;
    };
    // Only a name that is a key of the avatars is taken, and the case of its letters counts.
    const Case cases[] = {{"U10002", true}, {"U99999", false}, {"", false}, {"u10002", false}};
    for (const Case& c : cases)
        EXPECT_EQ(TKQFacePickRules::takesAvatar(QString::fromLatin1(c.sel), &f.res), c.taken) << c.sel;
    // With no resources there is nothing to look the name up in, so even a known one is refused.
    EXPECT_FALSE(TKQFacePickRules::takesAvatar(QStringLiteral("U10002"), nullptr));
}

TEST(FacePickRules, BrowsersDropRightClicksAndReload)
{
    const QPointF at(5, 5);
    QMouseEvent rightPress(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QMouseEvent rightDbl(QEvent::MouseButtonDblClick, at, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QMouseEvent leftPress(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent rightRelease(QEvent::MouseButtonRelease, at, at, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QKeyEvent f5up(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier);
    QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // The right button is stopped at press and double click while its release passes; F5 is
    // stopped both going down and coming up. Left clicks and other keys must get through or the
    // page could not be used.
    const std::pair<QEvent*, bool> cases[] = {{&rightPress, true},    {&rightDbl, true}, {&leftPress, false},
                                              {&rightRelease, false}, {&menu, true},     {&f5, true},
                                              {&f5up, true},          {&f6, false},      {&letter, false}};
    int i = 0;
    for (const auto& [e, dropped] : cases)
        EXPECT_EQ(TKQFacePickRules::dropsInBrowser(e), dropped) << "case " << i++;
}

class FacePickerTest : public KQCoreTest
{
protected:
    // The pane makes its engine view when first shown or asked for it (here, as the picker's
    // first opening would).
    static void waitLoads(QSignalSpy& loads, int n, TKQWebPane* pane)
    {
        // n is the total since the spy was made, not the number of further loads, so a second wait
        // on the same spy passes 2.
        pane->start();
        KQ_WAIT_EQ(loads.count(), n, 20000);
        // A finished load alone is not enough: the page's click is answered over the bridge, so a
        // script run before it is ready could go unanswered.
        KQ_WAIT_TRUE(pane->bridgeReady(), 20000);
    }
    // Dialogs in the tests are given a pointer to this holder. As a member of the fixture it
    // outlives them, since they are locals of the test body.
    FaceRes f;
};

TEST_F(FacePickerTest, ChatFacePickedFromAGroupLandsInTheInput)
{
    TDialogFaceImgs dlg(&f.res);
    // The spy is attached before the pane is started, so the first load cannot be missed.
    QSignalSpy loads(dlg.pane(), &TKQWebPane::loadFinished);
    EXPECT_EQ(dlg.size(), QSize(320, 176));
    EXPECT_EQ(dlg.pane()->width(), 209);
    ASSERT_EQ(dlg.LstBox_ImgTypes->count(), 3);
    EXPECT_EQ(dlg.ori_index, 0);
    // no web engine for a picker nobody has opened
    QTest::qWait(200);
    EXPECT_FALSE(dlg.pane()->pageStarted());
    EXPECT_EQ(loads.count(), 0);
    waitLoads(loads, 1, dlg.pane());

    dlg.LstBox_ImgTypes->setCurrentRow(2);
    // The index changes within the call, while the page follows later; that is why only the load
    // is waited for.
    EXPECT_EQ(dlg.ori_index, 2);
    waitLoads(loads, 2, dlg.pane());
    // the group shown again reloads nothing
    dlg.LstBox_ImgTypesClick();
    // A load that must not happen cannot be waited for, so the test gives it time to show up and
    // then finds the count unchanged.
    QTest::qWait(300);
    EXPECT_EQ(loads.count(), 2);
    EXPECT_EQ(kqRunJs(*dlg.pane(), "document.querySelectorAll('td img').length").toInt(), 12);

    QWidget host;
    host.resize(300, 80);
    auto* edit = new QLineEdit(QStringLiteral("hello "), &host);
    auto* btn = new QPushButton(QStringLiteral(":)"), &host);
    btn->move(200, 40);
    host.show();
    // pickInto() does not return until the picker closes, so the click has to be scheduled
    // beforehand and runs inside the picker's own event loop. Picture [4] of group 2 is 1300 + 4,
    // face 1304.
    QTimer::singleShot(
        200, &dlg, [&] { dlg.pane()->runScript(QStringLiteral("document.querySelectorAll('td img')[4].click();")); });
    ASSERT_TRUE(static_cast<IKQChatFacePicker&>(dlg).pickInto(btn, edit));
    EXPECT_EQ(dlg.sel_img, QStringLiteral("1304"));
    EXPECT_EQ(edit->text(), QStringLiteral("hello ///1304"));
    // The cursor ends up behind the face, so typing carries on after it.
    EXPECT_EQ(edit->cursorPosition(), edit->text().size());
    // the picker keeps its size wherever it opens
    EXPECT_EQ(dlg.size(), QSize(320, 176));
}

// Counts the events that reach a widget.
class EventTap : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress)
            ++seen;
        // Returning false lets the event go on, so the tap counts without changing what the widget
        // receives.
        return false;
    }
    int seen = 0;
};

TEST_F(FacePickerTest, TheBrowserNeverSeesRightClicksOrF5)
{
    TDialogFaceImgs dlg(&f.res);
    QSignalSpy loads(dlg.pane(), &TKQWebPane::loadFinished);
    waitLoads(loads, 1, dlg.pane());
    QWidget* inner = dlg.pane(); // the engine's innermost widget
    // The engine hands its focus on to a widget within it. Following the proxies to the last one
    // finds the widget that takes the input; events sent to the pane itself would prove nothing
    // about it.
    while (inner->focusProxy())
        inner = inner->focusProxy();
    EventTap tap;
    // Qt calls the filter installed last on an object first, so the tap comes ahead of filters set
    // on this widget earlier. A count of 0 means the event was stopped before it got to the
    // widget's filters at all.
    inner->installEventFilter(&tap);
    const QPointF at(20, 20);
    QMouseEvent right(QEvent::MouseButtonPress, at, inner->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(inner, &right);
    QApplication::sendEvent(inner, &f5);
    EXPECT_EQ(tap.seen, 0);
    // The letter is the counter-check: it shows that the tap works and that the zero above comes
    // from the dropping.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(inner, &letter);
    EXPECT_EQ(tap.seen, 1);
    inner->removeEventFilter(&tap);
}

TEST_F(FacePickerTest, LeavingThePickerChangesNothing)
{
    TDialogFaceImgs dlg(&f.res);
    QLineEdit edit(QStringLiteral("text"));
    QPushButton btn;
    btn.show();
    // The dialog is closed from a timer because the call below blocks until then. The dialog is
    // the timer's context, so the timer cannot fire once the dialog is gone.
    QTimer::singleShot(100, &dlg, [&] { dlg.reject(); });
    EXPECT_FALSE(static_cast<IKQChatFacePicker&>(dlg).pickInto(&btn, &edit));
    EXPECT_EQ(edit.text(), QStringLiteral("text"));
}

TEST_F(FacePickerTest, NoGroupsStillOpens)
{
    // The lists are emptied before the dialog is built, so it starts with no group to select and
    // its index is -1.
    f.res.face_names.clear();
    f.res.face_counts.clear();
    TDialogFaceImgs dlg(&f.res);
    EXPECT_EQ(dlg.LstBox_ImgTypes->count(), 0);
    EXPECT_EQ(dlg.ori_index, -1);
    QPushButton btn;
    btn.show();
    QTimer::singleShot(100, &dlg, [&] { dlg.reject(); });
    // 2 is the picker's own answer for being left without a choice; Qt's Rejected would be 0.
    EXPECT_EQ(dlg.to_Show(&btn), 2);
}

TEST_F(FacePickerTest, AvatarPageAnswersItsChoice)
{
    // This small page follows the same protocol as the face pages: the value is written first and
    // the event clicked second, as the click is what makes the picker read the value. U10002 is
    // the one avatar in the holder, so the choice is accepted.
    f.res.ZRUSFaceSel_Html = QStringLiteral("<html><body><input type='hidden' name='hd_pmt' id='hd_pmt'>"
                                            "<input type='button' name='hd_event' id='hd_event' style='display:none'>"
                                            "<img id='a' onclick=\"document.getElementById('hd_pmt').value='U10002';"
                                            "document.getElementById('hd_event').click()\"></body></html>");
    TDlgUsFaceSel dlg(&f.res);
    EXPECT_EQ(dlg.size(), QSize(620, 480));
    EXPECT_TRUE(dlg.sel_img.isEmpty());
    QSignalSpy loads(dlg.pane(), &TKQWebPane::loadFinished);
    waitLoads(loads, 1, dlg.pane());
    QTimer::singleShot(200, &dlg,
                       [&] { dlg.pane()->runScript(QStringLiteral("document.getElementById('a').click();")); });
    // The answer is 1 when a choice was taken, and the avatar's name can then be read from
    // sel_img.
    EXPECT_EQ(dlg.ShowModal(), 1);
    EXPECT_EQ(dlg.sel_img, QStringLiteral("U10002"));
}

} // namespace
