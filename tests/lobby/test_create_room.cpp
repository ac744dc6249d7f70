// The create-room dialog's rules and the requests it leads to.
#include "CKQLobbyTestKit.h"
#include "lobby/CDlgCrtNewRm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

TEST(CreateRoom, ChoicesBecomeTheRequestOfTheirGame)
{
    TKQLobbyServices services(QStringLiteral("[ERRORMSG]\nERR_NOVRGMRM=No relayed game\n"));
    TKQGoRoomInfo relayed;
    relayed.room_num = 40;
    relayed.room_type = 9;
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
    EXPECT_FALSE(dlg.Edit_Pwd->hasAcceptableInput() && dlg.Edit_Pwd->text() == QStringLiteral("12ab"));
    dlg.CkBox_Pwd->setChecked(false);
    EXPECT_TRUE(dlg.Edit_Pwd->text().isEmpty());
    dlg.REdt_RmMsg_1->setPlainText(QString(80, QLatin1Char('x')));
    EXPECT_EQ(dlg.REdt_RmMsg_1->toPlainText().size(), 60);
    // A broadcast room shows the relayed games only.
    dlg.RdBtn_RmBdBoc->setChecked(true);
    EXPECT_FALSE(dlg.CkBox_Pwd->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.CmBox_AllVRRm_1->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.get_SelVRGmRmNum(), -1);
}
