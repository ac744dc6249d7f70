// The create-room dialog's rules and the requests it leads to.
#include "CKQLobbyTestKit.h"
#include "lobby/CDlgCrtNewRm.h"
#include "support/KQShot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

// Each row fills a fresh dialog the way a user would: game type first, then the room kind, then
// the fields. to_CrtRmOK must answer as the row says before request() is read, because a refused
// dialog has no request worth comparing.
TEST(CreateRoom, ChoicesBecomeTheRequestOfTheirGame)
{
    TKQLobbyServices services(QStringLiteral("[ERRORMSG]\nERR_NOVRGMRM=No relayed game\n"));
    TKQGoRoomInfo relayed;
    relayed.room_num = 40;
    relayed.room_type = TKQGoRoomInfo::Type::Virtual;
    relayed.room_msg = QStringLiteral("Final");
    struct Case
    {
        const char* what;
        int chstp;
        int kind; // 0 game, 1 study, 2 broadcast
        bool lock;
        const char* pwd;
        bool sound;
        const char* msg;
        bool withRelayed;
        bool ok;
        qint32 trs;
        QStringList params;
    };
    // The first row traces the clean-up: " 1234 " goes out as "1234", the line break becomes
    // "\r\n", and the sound box leaves no parameter because the room is not a study room. A lock
    // without a password is sent as "0" and "". In the broadcast row the lock, password and
    // description are set but dropped, and the relayed room's number 40 leads.
    const Case cases[] = {
        {"Go game room", 0, 0, true, " 1234 ", true, "come\nplay", false, true, 1411, {"come\r\nplay", "1", "1234"}},
        {"locked without password is open", 1, 0, true, "", false, "hi", false, true, 20040, {"hi", "0", ""}},
        {"blank description", 2, 0, false, "", false, "  \n ", false, true, 30040, {"", "0", ""}},
        {"study room keeps its voice", 0, 1, false, "", true, "lesson", false, true, 1501, {"lesson", "1", "0", ""}},
        {"broadcast follows the relayed game",
         0,
         2,
         true,
         "55",
         false,
         "x",
         true,
         true,
         2020,
         {"40", "0", "", "0", ""}},
        {"broadcast without relayed games", 0, 2, false, "", false, "", false, false, 0, {}},
    };
    for (const Case& c : cases) {
        // The services outlive the rows, so messages of an earlier row must go before the refused
        // row compares the whole list.
        services.messages.clear();
        TDlgCrtNewRm dlg;
        QList<const TKQGoRoomInfo*> vr;
        if (c.withRelayed)
            vr << &relayed;
        dlg.set_ChsType(c.chstp, vr);
        (c.kind == 0 ? dlg.RdBtn_RmGm : c.kind == 1 ? dlg.RdBtn_RmCls : dlg.RdBtn_RmBdBoc)->setChecked(true);
        dlg.CkBox_Pwd->setChecked(c.lock);
        dlg.Edit_Pwd->setText(QString::fromLatin1(c.pwd));
        dlg.CkBox_IsSound->setChecked(c.sound);
        dlg.REdt_RmMsg_1->setPlainText(QString::fromLatin1(c.msg));
        ASSERT_EQ(dlg.to_CrtRmOK(), c.ok) << c.what;
        if (!c.ok) {
            EXPECT_EQ(services.messages, QStringList{QStringLiteral("No relayed game")}) << c.what;
            continue;
        }
        const auto [trs, params] = dlg.request();
        EXPECT_EQ(qint32(trs), c.trs) << c.what;
        EXPECT_EQ(params, c.params) << c.what;
    }
}

TEST(CreateRoom, PasswordIsDigitsOnlyAndTheDescriptionAtMost60)
{
    TKQLobbyServices services;
    TDlgCrtNewRm dlg;
    EXPECT_FALSE(dlg.Edit_Pwd->isEnabled());
    dlg.CkBox_Pwd->setChecked(true);
    EXPECT_TRUE(dlg.Edit_Pwd->isEnabled());
    dlg.Edit_Pwd->setFocus();
    dlg.Edit_Pwd->insert(QStringLiteral("12ab"));
    // Two behaviours pass here: the field may drop the letters, or keep them and report the input
    // as not acceptable. It fails only if "12ab" stands and counts as valid.
    EXPECT_FALSE(dlg.Edit_Pwd->hasAcceptableInput() && dlg.Edit_Pwd->text() == QStringLiteral("12ab"));
    dlg.CkBox_Pwd->setChecked(false);
    EXPECT_TRUE(dlg.Edit_Pwd->text().isEmpty());
    // The text is set by code, not typed, so the limit has to hold for both ways in: 80 characters
    // go in and 60 stay.
    dlg.REdt_RmMsg_1->setPlainText(QString(80, QLatin1Char('x')));
    EXPECT_EQ(dlg.REdt_RmMsg_1->toPlainText().size(), 60);
    // A broadcast room shows the relayed games only.
    dlg.RdBtn_RmBdBoc->setChecked(true);
    // The dialog is not shown in this test, so isVisible() would be false for each field.
    // isVisibleTo asks whether the field would appear once the dialog does.
    EXPECT_FALSE(dlg.CkBox_Pwd->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.CmBox_AllVRRm_1->isVisibleTo(&dlg));
    // No relayed games were handed over, so nothing is selected and the number is -1 and not a
    // room number.
    EXPECT_EQ(dlg.get_SelVRGmRmNum(), -1);
}

// The managers' page: a broadcast room of a relayed game with guessing, a web broadcast
// room with its address, a virtual game room; each with its request.
TEST(CreateRoom, ManagersPageChoicesAndTheirRequests)
{
    TKQLobbyServices services(
        QStringLiteral("[ERRORMSG]\nERR_NOVRGMRM=No relayed game\n[ROOM]\nROOM_NTURLC=Address too short\n"));
    TKQGoRoomInfo relayed;
    relayed.room_num = 40;
    relayed.room_msg = QStringLiteral("Final");
    // The web row shows the address trimmed and the game type 1 sent first. In the guessing row
    // the description "final" goes out as third parameter although its field is hidden for that
    // kind. The virtual room's 0 is a filler, since that row is compared with the named request
    // further down.
    const struct
    {
        const char* what;
        int chstp;
        int kind; // 0 broadcast, 1 web broadcast, 2 virtual game
        bool guess;
        const char* url;
        const char* msg;
        bool withRelayed;
        const char* error; // empty: accepted
        qint32 trs;
        QStringList params;
    } cases[] = {
        {"broadcast with guessing", 0, 0, true, "", "final", true, "", 2020, {"40", "1", "final", "0", ""}},
        {"broadcast without relayed games", 0, 0, false, "", "", false, "No relayed game", 0, {}},
        {"web broadcast",
         1,
         1,
         false,
         " https://boc.example/1 ",
         "live",
         false,
         "",
         2060,
         {"1", "https://boc.example/1", "live"}},
        {"web broadcast address too short", 0, 1, false, "http://x", "", false, "Address too short", 0, {}},
        {"virtual game room", 2, 2, false, "", "relay", false, "", 0, {"relay", ""}},
    };
    for (const auto& c : cases) {
        services.messages.clear();
        TDlgCrtNewRm dlg;
        QList<const TKQGoRoomInfo*> vr;
        if (c.withRelayed)
            vr << &relayed;
        dlg.set_ChsType(c.chstp, vr, true, QStringLiteral("https://boc.example/%1").arg(c.chstp));
        ASSERT_TRUE(dlg.PgMnger->isVisibleTo(&dlg)) << c.what;
        EXPECT_FALSE(dlg.PgNorm->isVisibleTo(&dlg)) << c.what;
        (c.kind == 0 ? dlg.RdBtn_CRm_Boc_2 : c.kind == 1 ? dlg.RdBtn_CRm_NtBoc : dlg.RdBtn_CRm_VrGm)->setChecked(true);
        EXPECT_EQ(dlg.CkBox_PrGuess->isVisibleTo(&dlg), c.kind == 0) << c.what;
        EXPECT_EQ(dlg.Edt_NtBcUrl->isVisibleTo(&dlg), c.kind == 1) << c.what;
        EXPECT_EQ(dlg.REdt_RmMsg_2->isVisibleTo(&dlg), c.kind != 0) << c.what;
        dlg.CkBox_PrGuess->setChecked(c.guess);
        // The address is typed after set_ChsType has been given one of its own, so the row's text
        // is what the check and the request see.
        if (c.kind == 1)
            dlg.Edt_NtBcUrl->setText(QString::fromLatin1(c.url));
        dlg.REdt_RmMsg_2->setPlainText(QString::fromLatin1(c.msg));
        const bool ok = dlg.to_CrtRmOK();
        // An empty error text stands for an accepted row, so one column gives both the expected
        // answer and the expected message.
        ASSERT_EQ(ok, QByteArray(c.error).isEmpty()) << c.what;
        if (!ok) {
            EXPECT_EQ(services.messages, QStringList{QString::fromLatin1(c.error)}) << c.what;
            continue;
        }
        EXPECT_TRUE(dlg.c_ismnger) << c.what;
        const auto [trs, params] = dlg.request();
        EXPECT_EQ(params, c.params) << c.what;
        if (c.kind != 2)
            EXPECT_EQ(qint32(trs), c.trs) << c.what;
        else
            EXPECT_EQ(trs, KQTrs::TKQAct_ICCrtVRGmRm) << c.what;
    }
    // An ordinary user gets the ordinary page.
    TDlgCrtNewRm plain;
    plain.set_ChsType(0, {}, false, QString());
    EXPECT_TRUE(plain.PgNorm->isVisibleTo(&plain));
    EXPECT_FALSE(plain.PgMnger->isVisibleTo(&plain));
    // The pictures are made only when a directory for them is set. They load the program's own
    // language file, because the short text above names just the two refusals.
    if (!kqShotDir().isEmpty()) {
        QFile langFile(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
        ASSERT_TRUE(langFile.open(QIODevice::ReadOnly));
        TKQLobbyServices real(QString::fromUtf8(langFile.readAll()));
        TDlgCrtNewRm shot;
        shot.set_ChsType(0, {&relayed}, true, QStringLiteral("https://boc.example/0"));
        shot.show();
        EXPECT_TRUE(kqShotIfAsked(shot, QStringLiteral("lobby_create_room_managers.png")));
        shot.RdBtn_CRm_NtBoc->setChecked(true);
        EXPECT_TRUE(kqShotIfAsked(shot, QStringLiteral("lobby_create_room_managers_web.png")));
    }
}
