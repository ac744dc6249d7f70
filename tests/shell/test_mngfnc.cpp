// The managers' tool window: its checks and answer texts as tables, and the window
// driven headless against a recording port (notice, forbid, allow, put off, answers and
// the answer's time-out).
#include "beans/CKQGnrlTrsBean.h"
#include "KQShellLang.h"
#include "resources/CKQGOLangDic.h"
#include "shell/dialogs/CDlgMngFnc.h"
#include "shell/rules/CKQMngFncRules.h"
#include "core/CKQStrUtils.h"
#include "support/KQShot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Checks the managers' tool window in two layers. The plain rules of KQMngFnc run as tables
// against the language texts: durations, user operations, notices and answers. Then the real
// window is filled in and clicked, its requests go through the bean into this recording port, and
// the server's answers are played by calling dRec_OpRst. Refused input shows up in the fixture's
// message list instead of the port.
struct TPort : TKQTrsSendPort
{
    QList<QPair<KQTrs, QStringList>> sent;
    void do_SendTrs(KQTrs id, const QStringList& p) override { sent.append({id, p}); }
};

// The reference is bound to a member of main, so main has to be declared first.
struct MngFnc : ::testing::Test
{
    TKQLangServices main;
    const TKQGOLangDic& lang = main.dic;
};
} // namespace

TEST_F(MngFnc, DurationsAndUserOperations)
{
    // Unit 0 counts minutes, 1 hours and 2 days: 2 hours give 2 * 3600 = 7200 and 5 minutes 300.
    // Empty or non-numeric text gives 0, which checkUserOp reports as a missing duration when
    // forbidding.
    EXPECT_EQ(KQMngFnc::durationSeconds("2", 1), 7200);
    EXPECT_EQ(KQMngFnc::durationSeconds("3", 2), 3 * 86400);
    EXPECT_EQ(KQMngFnc::durationSeconds("5", 0), 300);
    EXPECT_EQ(KQMngFnc::durationSeconds("", 0), 0);
    EXPECT_EQ(KQMngFnc::durationSeconds("x", 2), 0);
    const struct
    {
        const char* name;
        QString id, duration;
        int unit;
        bool apply;
        QString error, usid;
        // 64 bits wide, because 99999 days are 8639913600 seconds, beyond 32 bits. The check
        // reports such a duration as an error but still returns the full number.
        qint64 seconds;
    } cases[] = {
        {"forbid two hours", " bob ", "2", 1, true, "", "bob", 7200},
        {"allow ignores the typed time", "bob", "9", 2, false, "", "bob", 0},
        {"no user", "  ", "2", 1, true, lang.MSG_OP_USIDEMPTY, "", 7200},
        {"no user to allow", "", "0", 0, false, lang.MSG_OP_USIDEMPTY, "", 0},
        {"no duration", "bob", "0", 0, true, lang.MSG_OP_OPTMEMPTY, "bob", 0},
        {"not a number", "bob", "", 1, true, lang.MSG_OP_OPTMEMPTY, "bob", 0},
        {"beyond 32 bits of seconds", "bob", "99999", 2, true, lang.MSG_OP_OPTMEMPTY, "bob", 99999LL * 86400},
    };
    for (const auto& c : cases) {
        // The id comes back trimmed. A missing user is reported before a missing duration, and the
        // seconds are worked out even then (7200 in the row without a user), so the error has to
        // be looked at before the other fields.
        const auto op = KQMngFnc::checkUserOp(lang, c.id, c.duration, c.unit, c.apply);
        EXPECT_EQ(op.error, c.error) << c.name;
        EXPECT_EQ(op.usid, c.usid) << c.name;
        EXPECT_EQ(op.seconds, c.seconds) << c.name;
        EXPECT_EQ(op.apply, c.apply) << c.name;
    }
    // The order of the items is that of the unit numbers in durationSeconds, since the window's
    // tests pick the unit by its index in the box.
    EXPECT_EQ(KQMngFnc::unitItems(lang),
              (QStringList{QString(lang.GAME_TMMINCAP).remove("%1%"), QString(lang.GAME_TMHORCAP).remove("%1%"),
                           "  " + QString(lang.MNGS_OPETIME_DAY).remove("%1%")}));
}

TEST_F(MngFnc, Notices)
{
    // For the hall alone the room text is not read: "abc" passes and gives room 0. A named room
    // must be a number, and text of nothing but blanks and line breaks is refused.
    const struct
    {
        const char* name;
        bool hallOnly, roomNamed;
        QString room, text, error;
        qint32 roomOut;
    } cases[] = {
        {"hall only, no room", true, false, "abc", "hi", "", 0},
        {"for a room", false, true, "12", "hi\r\nthere", "", 12},
        {"room not a number", false, true, "", "hi", lang.MNGS_RMIDNED, 0},
        {"blank text", false, false, "", " \r\n  ", lang.MNGS_CNTEMPT, 0},
    };
    for (const auto& c : cases) {
        const auto n = KQMngFnc::checkNotice(lang, c.hallOnly, c.roomNamed, c.room, c.text);
        EXPECT_EQ(n.error, c.error) << c.name;
        // Room and text are compared only for an accepted notice.
        if (c.error.isEmpty()) {
            EXPECT_EQ(n.room, c.roomOut) << c.name;
            EXPECT_EQ(n.text, c.text) << c.name;
        }
    }
}

TEST_F(MngFnc, AnswerTexts)
{
    // Operations 1 and 2 belong to page 2, operations 3 and 4 to page 3; an unknown one gives page
    // 0 and no text. Seconds are shown in a fitting unit, 7200 as 2 hours and 259200 as 3 days.
    // The nickname holds %3% to show that a mark inside a value is not filled in.
    const struct
    {
        const char* name;
        qint32 rst, op, seconds;
        int page;
        QString text;
    } cases[] = {
        {"forbidden", 0, 1, 7200, 2,
         "Bob%3% (bob) may not chat for " + KQFillTemplate(lang.GAME_TMHORCAP, {"2"}) + "."},
        {"allowed", 0, 2, 0, 2, "Bob%3% (bob) may chat again."},
        {"put off", 0, 3, 86400 * 3, 3,
         "Bob%3% (bob) is removed for " + KQFillTemplate(lang.MNGS_OPETIME_DAY, {"3"}) + "."},
        {"let back", 0, 4, 0, 3, "Bob%3% (bob) may log in again."},
        {"no such user", 1, 3, 0, 3, "User bob does not exist."},
        {"refused", 7, 1, 0, 2, QString(lang.USGP_ERR_OPENORESULT).remove("%1%")},
        {"unknown operation", 0, 5, 0, 0, ""},
    };
    for (const auto& c : cases) {
        const auto a = KQMngFnc::answerText(lang, c.rst, c.op, "bob", "Bob%3%", c.seconds);
        EXPECT_EQ(a.page, c.page) << c.name;
        EXPECT_EQ(a.text, c.text) << c.name;
    }
}

// The window is declared last and so destroyed first, while the port, the bean and the message
// list its callbacks reach through this are still there.
struct MngFncWindow : MngFnc
{
    TPort port;
    TKQGnrlTrsBean bean{port, [] { return QString(); }};
    std::unique_ptr<TDlgMngFnc> dlg;
    void SetUp() override
    {
        TDlgMngFnc::THost host;
        host.bean = [this] { return &bean; };
        // Only bob is known to the hall; other ids get an empty nickname.
        host.nickname = [](const QString& usid) { return usid == "bob" ? QString("Bob") : QString(); };
        host.notify = [this](const QString& t) { main.messages.append(t); };
        dlg = std::make_unique<TDlgMngFnc>(lang, std::move(host));
        dlg->show();
    }
};

TEST_F(MngFncWindow, ANoticeToTheHallOnlyWithoutARoom)
{
    EXPECT_EQ(dlg->PgCtrl->currentWidget(), dlg->TbSht_1);
    EXPECT_TRUE(dlg->ChkBx_CmRm->isChecked());
    // The room box is checked at first: no room number, no notice.
    dlg->Memo_MsgCnt->setPlainText("Server restarts\nat noon");
    QTest::mouseClick(dlg->Btn_1, Qt::LeftButton);
    EXPECT_EQ(main.messages, QStringList{lang.MNGS_RMIDNED});
    dlg->ChkBx_CmRm->setChecked(false);
    EXPECT_FALSE(dlg->LbEdt_RmNum->isEnabled());
    dlg->RBtn_2->setChecked(true);
    // Set before the click, so that the button is back well within the 1000 ms waited for below.
    dlg->Tm_1->setInterval(20);
    QTest::mouseClick(dlg->Btn_1, Qt::LeftButton);
    ASSERT_EQ(port.sent.size(), 1);
    EXPECT_EQ(port.sent[0].first, KQTrs::TSAct_MngSysMsg);
    // The memo's line break goes out as a carriage return and a line feed. With the room box off,
    // no room number is needed.
    EXPECT_EQ(port.sent[0].second, (QStringList{"1", "0", "0", "Server restarts\r\nat noon"}));
    EXPECT_FALSE(dlg->Btn_1->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return dlg->Btn_1->isEnabled(); }, 1000));
}

TEST_F(MngFncWindow, ForbidAllowAndTheServersAnswers)
{
    // Opens the forbid page for the user and looks the nickname up through the host.
    dlg->ini_FbtMsg("bob");
    EXPECT_EQ(dlg->PgCtrl->currentWidget(), dlg->TbSht_2);
    EXPECT_EQ(dlg->FMsg.nick->text(), "Bob");
    dlg->FMsg.time->setText("2");
    dlg->FMsg.unit->setCurrentIndex(1);
    QTest::mouseClick(dlg->FMsg.ok, Qt::LeftButton);
    ASSERT_EQ(port.sent.size(), 1);
    EXPECT_EQ(port.sent[0].first, KQTrs::TKQGONTAct_NTMNGFBTMSGUSPTFM);
    // The 2 hours are sent as seconds, and the last 1 means forbid.
    EXPECT_EQ(port.sent[0].second, (QStringList{"bob", "7200", "1"}));
    // The button stays locked until an answer or the time-out, so one request is not sent twice.
    EXPECT_FALSE(dlg->FMsg.ok->isEnabled());
    // Another page is active when the answer comes: it is shown all the same.
    dlg->PgCtrl->setCurrentWidget(dlg->TbSht_1);
    dlg->dRec_OpRst(0, 1, "bob", "Bob", 7200);
    EXPECT_EQ(dlg->PgCtrl->currentWidget(), dlg->TbSht_2);
    EXPECT_TRUE(dlg->FMsg.ok->isEnabled());
    EXPECT_EQ(dlg->FMsg.result->text(), KQMngFnc::answerText(lang, 0, 1, "bob", "Bob", 7200).text);

    // Allowing sends apply false and 0, whatever was typed; the duration is locked at 0.
    dlg->FMsg.time->setText("5");
    // Checked after the 5 was typed, to show that the switch itself puts the field back to 0.
    dlg->FMsg.lift->setChecked(true);
    EXPECT_FALSE(dlg->FMsg.time->isEnabled());
    EXPECT_EQ(dlg->FMsg.time->text(), "0");
    QTest::mouseClick(dlg->FMsg.ok, Qt::LeftButton);
    ASSERT_EQ(port.sent.size(), 2);
    EXPECT_EQ(port.sent[1].second, (QStringList{"bob", "0", "0"}));
    // An answer of an unknown operation changes nothing.
    dlg->dRec_OpRst(0, 9, "bob", "Bob", 0);
    // The second request is still waiting: operation 9 has no page, so it must not release the
    // button.
    EXPECT_FALSE(dlg->FMsg.ok->isEnabled());
}

TEST_F(MngFncWindow, APutOffWithoutAnswerGivesItsButtonBackAfterTheTimeOut)
{
    dlg->ini_TickOff("carol");
    EXPECT_EQ(dlg->Tick.nick->text(), ""); // the hall does not know carol
    dlg->Tick.usid->setText("  dave ");    // typed by hand: sent trimmed, the nickname stays
    dlg->Tick.time->setText("1");
    dlg->Tick.unit->setCurrentIndex(2);
    dlg->Tick.wait->setInterval(30);
    QTest::mouseClick(dlg->Tick.ok, Qt::LeftButton);
    ASSERT_EQ(port.sent.size(), 1);
    EXPECT_EQ(port.sent[0].first, KQTrs::TKQGONTAct_NTMNGTKUSPTFM);
    // One day in seconds, with the blanks around dave gone.
    EXPECT_EQ(port.sent[0].second, (QStringList{"dave", "86400", "1"}));
    EXPECT_FALSE(dlg->Tick.ok->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->Tick.ok->isEnabled(); }, 1000));
    // The time-out also writes the failure text, so the manager sees that no answer came.
    EXPECT_EQ(dlg->Tick.result->text(), lang.MSG_OPE_FAIL);
    // A late answer is still shown.
    dlg->dRec_OpRst(1, 3, "dave", "", 0);
    EXPECT_EQ(dlg->Tick.result->text(), "User dave does not exist.");
    // Nothing goes out without a user.
    dlg->Tick.usid->clear();
    // The count stays at 1 from the earlier request, and the complaint goes through notify.
    QTest::mouseClick(dlg->Tick.ok, Qt::LeftButton);
    EXPECT_EQ(port.sent.size(), 1);
    EXPECT_EQ(main.messages.last(), lang.MSG_OP_USIDEMPTY);
}

TEST_F(MngFncWindow, Shot)
{
    dlg->ini_FbtMsg("bob");
    dlg->FMsg.time->setText("2");
    dlg->FMsg.unit->setCurrentIndex(1);
    // The answer is shown although no request was sent, so the picture has both the filled-in
    // fields and a result text.
    dlg->dRec_OpRst(0, 1, "bob", "Bob", 7200);
    ASSERT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("shell_mngfnc.png")));
}
