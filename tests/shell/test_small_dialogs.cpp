// The main window's small windows driven headless: notice input, volume popup, user
// search, contest-start reminder, close query and the wait window; each rendered once.
#include "KQShellLang.h"

#include "resources/CKQGoResourceMIX.h"
#include "shell/dialogs/CDlgSmallDlgs.h"
#include "shell/dialogs/CDlgToZRNet.h"
#include "support/KQShot.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// A separate void function, since ASSERT returns from the function it stands in. A failed picture
// therefore ends this helper, not the test.
void shot(QWidget& w, const char* name)
{
    ASSERT_TRUE(kqShotIfAsked(w, QStringLiteral("%1.png").arg(QLatin1String(name))));
}

// Runs the modal dialog and has act click inside it once it is up.
template <class D, class F>
int runModal(D& dlg, F act)
{
    // A timer of 0 ms fires only when events are handled, which is inside exec() below; clicking
    // before exec() would act on a dialog that is not yet modal. Capturing by reference is fine
    // because exec() does not return before the dialog ends.
    QTimer::singleShot(0, &dlg, [&] { act(); });
    return dlg.exec();
}

struct SmallDialogs : ::testing::Test
{
    TKQLangServices svc;
    // Refers into svc, so svc has to stay declared before it.
    const TKQGOLangDic& lang = svc.dic;
};
} // namespace

TEST_F(SmallDialogs, NoticeInputKeepsItsTextHoweverItCloses)
{
    TDlgMsgNtInput dlg(lang);
    dlg.setNoteMsg(30, "A note of at most 30 characters for the players:");
    EXPECT_TRUE(dlg.ChkBox_SysAutoGm->isChecked());
    dlg.show();
    // The label beside the box works as part of it: the click on the text takes the check away.
    QTest::mouseClick(dlg.Lbl_SysAutoGm, Qt::LeftButton);
    EXPECT_FALSE(dlg.ChkBox_SysAutoGm->isChecked());
    QTest::keyClicks(dlg.Memo_Msg, "Round two starts at 8.");
    QTest::keyClick(dlg.Memo_Msg, Qt::Key_Return);
    QTest::keyClicks(dlg.Memo_Msg, "Be on time, please, all of you!");
    // The line break counts as one: 22 characters, the break and the 7 of "Be on t" make 30, and
    // the rest of the typing is refused.
    EXPECT_EQ(dlg.Memo_Msg->toPlainText().size(), 30);
    shot(dlg, "shell_msgntinput");
    // The title bar's close (reject) still stores the text; the caller decides by the result.
    EXPECT_EQ(runModal(dlg, [&] { dlg.reject(); }), 0);
    // The break is stored as two characters, so the stored text is 31 long although the limit of
    // 30 held in the input.
    EXPECT_EQ(dlg.msg_note, "Round two starts at 8.\r\nBe on t");
    EXPECT_EQ(runModal(dlg, [&] { QTest::mouseClick(dlg.Btn_OK, Qt::LeftButton); }), 1);
}

TEST_F(SmallDialogs, VolumePopupSetsTheDeviceOrTheMicrophone)
{
    TKQSoundVolumes volumes;
    volumes.sdvol_mic = 30;
    QList<int> mic;
    TDlgSdMVolCtrl dlg(volumes, [&](int v) { mic.append(v); });
    dlg.set_IsMicroPhoneSet(true);
    dlg.show();
    // The slider runs against the volume, position = 100 - volume: 30 shows as 70, and moving to
    // 20 below sets 80.
    EXPECT_EQ(dlg.TrackBar1->value(), 70); // the top is the loudest
    EXPECT_TRUE(dlg.Img_Micro->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.Img_Wave->isVisibleTo(&dlg));
    dlg.TrackBar1->setValue(20);
    // Exactly one call, so showing the initial volume did not itself set the microphone.
    EXPECT_EQ(mic, QList<int>{80});
    EXPECT_EQ(volumes.sdvol_mic, 80);
    // Without a device the speaker mode changes nothing.
    dlg.set_WaveOutCtrl(nullptr);
    dlg.TrackBar1->setValue(50);
    EXPECT_EQ(volumes.sdvol_wave, 80) << "the speaker starts at 80";
    // Still the one call from before: after the switch to the speaker the slider no longer reaches
    // the microphone.
    EXPECT_EQ(mic.size(), 1);
    shot(dlg, "shell_volume");

    // The popup of 50 by 126 stands with its lower edge at y, so 400 gives 274. It is kept on the
    // screen: at most 1920 - 50 = 1870 to the right, and 0 where x is -5 or where 50 - 126 would
    // be negative.
    const struct
    {
        int x, y;
        QPoint at;
    } places[] = {
        {100, 400, {100, 274}},
        {1900, 400, {1870, 274}},
        {-5, 400, {0, 274}},
        {100, 50, {100, 0}},
    };
    for (const auto& p : places)
        EXPECT_EQ(KQVolumePopupAt(p.x, p.y, QSize(50, 126), 1920), p.at) << p.x << "," << p.y;
}

TEST_F(SmallDialogs, UserSearchGoesByNicknameExceptForContestManagers)
{
    for (bool manager : {false, true}) {
        QList<QPair<QString, bool>> asked;
        TDlgToSrchUser::THost host;
        host.contestManager = manager;
        host.request = [&](const QString& t, bool byId) { asked.append({t, byId}); };
        host.notify = [&](const QString& t) { svc.messages.append(t); };
        TDlgToSrchUser dlg(lang, std::move(host));
        dlg.show();
        // Has to come after show(), as isVisible() is false for every child of a hidden window.
        EXPECT_EQ(dlg.RdBtn_UsId->isVisible(), manager);
        // The field is still empty, so the click brings the notice and no request goes out.
        QTest::mouseClick(dlg.Btn_ToSrCh, Qt::LeftButton);
        EXPECT_EQ(svc.messages.last(), lang.CAP_SUSRNOTE);
        EXPECT_TRUE(asked.isEmpty());
        // Even a checked id button does not make an ordinary user search by id.
        dlg.RdBtn_UsId->setChecked(true);
        dlg.Edit_SData->setText("  bob ");
        QTest::mouseClick(dlg.Btn_ToSrCh, Qt::LeftButton);
        // The blanks around the name are cut off, and the flag for the search by id follows the
        // manager right, not the button alone.
        EXPECT_EQ(asked, (QList<QPair<QString, bool>>{{"bob", manager}})) << manager;
        // One request at a time: the button stays off after the click.
        EXPECT_FALSE(dlg.Btn_ToSrCh->isEnabled());
        if (manager) {
            QTest::mouseClick(dlg.Lbl_UsNick, Qt::LeftButton);
            EXPECT_TRUE(dlg.RdBtn_UsNick->isChecked());
            shot(dlg, "shell_searchuser");
        }
    }
}

TEST_F(SmallDialogs, ContestReminderAndCloseQuery)
{
    TDlgCntRemind remind(lang, nullptr);
    remind.Set_ShowMsg("Your contest game in room 12 starts now.");
    EXPECT_EQ(remind.S_Title(), "Your contest game in room 12 starts now.");
    EXPECT_FALSE(remind.ChkBx_NotRmd->isChecked());
    remind.show();
    QTest::mouseClick(remind.Lbl_NotRmd, Qt::LeftButton);
    EXPECT_TRUE(remind.ChkBx_NotRmd->isChecked());
    shot(remind, "shell_cntremind");
    EXPECT_EQ(runModal(remind, [&] { QTest::mouseClick(remind.Btn_OK, Qt::LeftButton); }), 1);

    // The result and close_sel are separate answers. Closing by the title bar gives result 0 and
    // not the 2 of the cancel button, but both leave close_sel at 1.
    const struct
    {
        const char* name;
        std::function<void(TDlgWinCloseQuery&)> act;
        int result, sel;
    } cases[] = {
        {"quit", [](TDlgWinCloseQuery& d) { QTest::mouseClick(d.SBtn_Ok, Qt::LeftButton); }, 1, 0},
        {"cancel", [](TDlgWinCloseQuery& d) { QTest::mouseClick(d.SBtn_Cancel, Qt::LeftButton); }, 2, 1},
        {"log in again", [](TDlgWinCloseQuery& d) { QTest::mouseClick(d.SBtn_ReLogin, Qt::LeftButton); }, 3, 2},
        {"title bar close", [](TDlgWinCloseQuery& d) { d.reject(); }, 0, 1},
    };
    for (const auto& c : cases) {
        // A new dialog for each row, so no choice is carried over from the row before.
        TDlgWinCloseQuery q(lang);
        q.show();
        // True for the first row only, which keeps it to one picture.
        if (c.sel == 0)
            shot(q, "shell_closequery");
        EXPECT_EQ(runModal(q, [&] { c.act(q); }), c.result) << c.name;
        EXPECT_EQ(q.close_sel, c.sel) << c.name;
    }
}

TEST_F(SmallDialogs, WaitAndWebJumpWindows)
{
    TDialogWaitSvInfo wait(lang, nullptr);
    EXPECT_EQ(wait.Label1->text(), lang.MSG_WSSVUDPINFO);
    wait.set_ShowMsg(lang.CAP_WAITMSG_DATAUPD);
    EXPECT_EQ(wait.Label1->text(), lang.CAP_WAITMSG_DATAUPD);
    // Asked relative to the parent, so it gives the right answer although the window has not been
    // shown yet.
    EXPECT_FALSE(wait.Btn_Ok->isVisibleTo(&wait));
    wait.show();
    shot(wait, "shell_waitsv");

    // A page that opens no window: the jump window ends by itself after loading it.
    TDlgToZRNet jump(lang.CAP_WAITMSG_DATAUPD, nullptr, nullptr);
    EXPECT_EQ(jump.Panel1->size(), QSize(2, 2));
    jump.iniJmpUrl("<html><body>signed in</body></html>");
    jump.show();
    shot(jump, "shell_webjump");
    // Nothing is clicked here: exec() returns only because the dialog ends itself with 1 after the
    // page, and would block the test otherwise.
    EXPECT_EQ(jump.exec(), 1);
    EXPECT_EQ(jump.openedWindow(), nullptr);
}
