// The main window's settings dialog (opened from the settings menu of the tool bar,
// applied and told to the server on OK), and the money transfer and short message of
// the user menus of the hall, the window and the play rooms.
#include "CKQShellFixture.h"
#include "support/KQDeliveryRecorder.h"
#include "support/KQMenuItems.h"
#include "support/KQPlainRoom.h"

#include "core/CKQGoUserInfo.h"
#include "community/CDlgZRUserMail.h"
#include "goroom/money/CDlgSendVirMoney.h"
#include "kqserver/CKQLocalWire.h"
#include "lobby/CDialogRecShortMsg.h"
#include "lobby/CFormSetting.h"
#include "platform/CKQGlobalHotKey.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "support/KQShot.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

class SettingsWindowTest : public TKQLoggedInFixture
{
protected:
    // The settings menu of the tool bar's settings button, and its "base settings" item.
    TFormSetting* openSettings()
    {
        auto* button = form->findChild<QToolButton*>(QStringLiteral("Btn_BaseTools_2"));
        EXPECT_TRUE(button && button->menu() == form->PMnu_Set);
        QAction* base = kqMenuItem(form->PMnu_Set, "MnuSet_Base");
        EXPECT_TRUE(base);
        if (!base)
            return nullptr;
        base->trigger();
        return qobject_cast<TFormSetting*>(form->ZRMDlg_Mnger.get_Dlg(TZRMForm::SettingDlgTypeId));
    }
    // The settings as the file holds them now.
    TKQGOSettingInfoDic onDisk() const { return TKQGOSettingInfoDic(true, form->SETTING_DIC()->fileName()); }
};

TEST_F(SettingsWindowTest, OKSavesAppliesAndTellsTheServerAndTheNextOpeningIsANewDialog)
{
    ASSERT_FALSE(HasFatalFailure());
    TFormSetting* dlg = openSettings();
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->isVisible());
    // A second opening brings the same dialog forward.
    EXPECT_EQ(openSettings(), dlg);
    ASSERT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("shell_settings.png")));

    dlg->ShpGroup_IsGmInvate->button(1)->setChecked(true); // no Go requests
    dlg->CkBox_RmVtCChs->setChecked(false);
    dlg->CkBox_IsOvFlash->setChecked(!form->SETTING_DIC()->INFO_USER_IsOverFlash);
    const bool flash = dlg->CkBox_IsOvFlash->isChecked();
    dlg->beginHotKeyEdit();
    EXPECT_TRUE(form->Is_InSettingHotkey);
    dlg->hotKeyPressed(Qt::Key_F5, Qt::ControlModifier);
    const int before = countOp(201);
    QPointer<TFormSetting> gone = dlg;
    QTest::mouseClick(dlg->SBtn_OK, Qt::LeftButton);

    ASSERT_TRUE(server.waitFor([&] { return countOp(201) > before; }));
    const TKQTrsBodyReader sent(server.received().back()->MSG_Body.get());
    ASSERT_EQ(sent.count(), 9);
    const TKQGOSettingInfoDic& s = *form->SETTING_DIC();
    const bool expected[] = {false,
                             s.INFO_USER_CCHSInvate,
                             s.INFO_USER_ICHSInvate,
                             s.INFO_USER_IsRMInvate,
                             false,
                             s.INFO_USER_IsRMInvate_IChs,
                             s.INFO_USER_IsDrtMsg,
                             s.INFO_USER_IsRcBetMsg,
                             s.INFO_USER_IsAcGrpCt};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(sent.get<bool>(i), expected[i]) << i;
    EXPECT_FALSE(s.INFO_USER_IsGmInvate);
    EXPECT_FALSE(form->USER_INFO()->is_invated);
    EXPECT_FALSE(form->Is_InSettingHotkey);
    // Stored settings and the hot key reach the file.
    const TKQGOSettingInfoDic file = onDisk();
    EXPECT_EQ(file.INFO_USER_IsOverFlash, flash);
    EXPECT_TRUE(file.INFO_HTKEY_ISSET);
    EXPECT_TRUE(file.INFO_HTKEY_CTRL);
    EXPECT_FALSE(file.INFO_HTKEY_ALT);
    EXPECT_EQ(file.INFO_HTKEY_KECHR, 116); // F5
    // Closing freed the dialog; the next opening makes one filled from the new settings.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, 1000));
    EXPECT_EQ(form->ZRMDlg_Mnger.get_Dlg(TZRMForm::SettingDlgTypeId), nullptr);
    TFormSetting* again = openSettings();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->ShpGroup_IsGmInvate->button(1)->isChecked());
    EXPECT_FALSE(again->CkBox_RmVtCChs->isChecked());
    again->close();
}

TEST_F(SettingsWindowTest, CancelChangesNothingAndTellsTheServerNothing)
{
    ASSERT_FALSE(HasFatalFailure());
    const TKQGOSettingInfoDic was = onDisk();
    TFormSetting* dlg = openSettings();
    ASSERT_TRUE(dlg);
    dlg->ShpGroup_IsGmInvate->button(1)->setChecked(true);
    dlg->CkBox_IsOvFlash->setChecked(!was.INFO_USER_IsOverFlash);
    dlg->beginHotKeyEdit();
    dlg->hotKeyPressed(Qt::Key_F6, Qt::ControlModifier);
    const int before = countOp(201);
    QPointer<TFormSetting> gone = dlg;
    QTest::mouseClick(dlg->SBtn_Cnl, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, 1000));
    QTest::qWait(50);
    EXPECT_EQ(countOp(201), before);
    EXPECT_TRUE(form->SETTING_DIC()->INFO_USER_IsGmInvate);
    EXPECT_FALSE(form->Is_InSettingHotkey);
    const TKQGOSettingInfoDic now = onDisk();
    EXPECT_EQ(now.INFO_USER_IsOverFlash, was.INFO_USER_IsOverFlash);
    EXPECT_EQ(now.INFO_HTKEY_ISSET, was.INFO_HTKEY_ISSET);
    EXPECT_EQ(now.INFO_HTKEY_KECHR, was.INFO_HTKEY_KECHR);
}

class UserMenuDialogsTest : public TKQLoggedInFixture
{
protected:
    void SetUp() override
    {
        TKQLoggedInFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        // The balances the half rule is checked against.
        auto* own = const_cast<TKQGoUserInfo*>(form->USER_INFO());
        own->omny_copp = 1000;
        own->omny_silv = 1000;
        TKQGoUserInfo bob;
        bob.user_id = QStringLiteral("bob");
        bob.user_nickname = QStringLiteral("Bobby");
        bob.user_typestr = QStringLiteral("0000000");
        form->hall()->user_Add(1, &bob, true);
        TKQGoUserInfo mng = bob;
        mng.user_id = QStringLiteral("mng");
        mng.user_nickname = QStringLiteral("Manager");
        mng.user_typestr = QStringLiteral("0000100");
        form->hall()->user_Add(1, &mng, true);
    }
    void closeMoney()
    {
        if (form->Dlg_SdMoney())
            form->Dlg_SdMoney()->close();
    }
};

// The three ways to the same dialogs: the hall's user menu, the window's own user menu
// (which the lesson and broadcast rooms show) and a play room's host.
struct TMenuWay
{
    const char* name;
    std::function<void(TZRMForm&, const char* item, const QString& usid)> open;
};

const TMenuWay kWays[] = {
    {"hall menu",
     [](TZRMForm& f, const char* item, const QString& usid) {
         QMenu* m = f.hall()->userMenu(TKQHallUserModel::All, usid);
         ASSERT_TRUE(m);
         kqMenuItem(m, item)->trigger();
     }},
    {"window menu",
     [](TZRMForm& f, const char* item, const QString& usid) {
         f.UsOpeMenu_rec.OPE_USERID = usid;
         f.UsOpeMenu_rec.ROOM_ID = 0;
         kqMenuItem(f.PopMenu_User, item)->trigger();
     }},
    {"play room",
     [](TZRMForm& f, const char* item, const QString& usid) {
         ASSERT_TRUE(KQGoPlayRoomHost());
         if (QLatin1String(item) == QLatin1String("MenuUs_TrsMoney"))
             KQGoPlayRoomHost()->dts_AppSndVRMny(usid);
         else
             KQGoPlayRoomHost()->dotrs_ShowReqSdMsgDlg(usid);
         Q_UNUSED(f);
     }},
};

TEST_F(UserMenuDialogsTest, TransferMoneyOpensTheTransferDialogAndItsOKSendsTheTransfer)
{
    for (const TMenuWay& way : kWays) {
        SCOPED_TRACE(way.name);
        way.open(*form, "MenuUs_TrsMoney", QStringLiteral("bob"));
        TDlgSendVirMoney* dlg = form->Dlg_SdMoney();
        ASSERT_TRUE(dlg);
        ASSERT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->sdusid, QStringLiteral("bob"));
        dlg->CBox_TrsWtMny->setCurrentIndex(1); // copper
        dlg->Edit_BtCnt->setText(QStringLiteral("200"));
        const int before = countOp(3004);
        dlg->SBtn_OKClick();
        ASSERT_TRUE(server.waitFor([&] { return countOp(3004) > before; })) << boxTexts().join(" / ").toStdString();
        const TKQTrsBodyReader sent(server.received().back()->MSG_Body.get());
        EXPECT_EQ(sent.get<QString>(0), form->USER_INFO()->user_id);
        EXPECT_EQ(sent.get<QString>(1), QStringLiteral("bob"));
        EXPECT_TRUE(sent.get<bool>(2));
        EXPECT_EQ(sent.get<qint32>(3), 3);
        EXPECT_EQ(sent.get<QString>(4), QStringLiteral("200"));
        EXPECT_FALSE(dlg->isVisible());
        // The dialog is made once and reused.
        way.open(*form, "MenuUs_TrsMoney", QStringLiteral("bob"));
        EXPECT_EQ(form->Dlg_SdMoney(), dlg);
        closeMoney();
    }
}

TEST_F(UserMenuDialogsTest, TransfersToAndByManagersAreRefusedAndAnOpenTransferStays)
{
    const QString toManager = form->LANG_DIC().ERR_ZRADM_NOTAPPGM;
    boxes.clear();
    form->dts_AppSndVRMny(QStringLiteral("mng"));
    EXPECT_TRUE(boxTexts().contains(toManager)) << boxTexts().join(" / ").toStdString();
    EXPECT_TRUE(!form->Dlg_SdMoney() || !form->Dlg_SdMoney()->isVisible());

    // A visible dialog keeps the transfer it shows.
    form->dts_AppSndVRMny(QStringLiteral("bob"));
    ASSERT_TRUE(form->Dlg_SdMoney());
    form->Dlg_SdMoney()->Edit_BtCnt->setText(QStringLiteral("7"));
    form->dts_AppSndVRMny(QStringLiteral("other"));
    EXPECT_EQ(form->Dlg_SdMoney()->sdusid, QStringLiteral("bob"));
    EXPECT_EQ(form->Dlg_SdMoney()->Edit_BtCnt->text(), QStringLiteral("7"));
    closeMoney();

    TKQGoUserInfo own = *form->USER_INFO();
    own.user_typestr = QStringLiteral("0000100");
    form->update_OwnUserInfo(own);
    boxes.clear();
    form->dts_AppSndVRMny(QStringLiteral("bob"));
    EXPECT_TRUE(boxTexts().contains(form->LANG_DIC().MNY_ERRMNGOPEPMT)) << boxTexts().join(" / ").toStdString();
    EXPECT_FALSE(form->Dlg_SdMoney()->isVisible());
}

TEST_F(UserMenuDialogsTest, AShortMessageToABlockedUserGivesTheNoticeAndToAnUnknownOneNothing)
{
    TKQGoUserInfo blocked;
    blocked.user_id = QStringLiteral("pest");
    blocked.user_nickname = QStringLiteral("Pest");
    blocked.user_typestr = QStringLiteral("0000000");
    form->hall()->user_Add(1, &blocked, true);
    form->hall()->user_Add(2, &blocked, true); // the blocked list
    ASSERT_TRUE(form->hall()->user_IsInPS(QStringLiteral("pest")));
    QString notice = form->LANG_DIC().MSG_USPS_NOTSDMSG;
    notice.replace(QStringLiteral("%1%"), QStringLiteral("Pest ( pest )"));
    for (const TMenuWay& way : {kWays[1], kWays[2]}) {
        SCOPED_TRACE(way.name);
        boxes.clear();
        way.open(*form, "MenuUs_SdMsg", QStringLiteral("pest"));
        EXPECT_EQ(boxTexts(), QStringList{notice});
        boxes.clear();
        way.open(*form, "MenuUs_SdMsg", QStringLiteral("nobody"));
        EXPECT_TRUE(boxes.isEmpty());
    }
}

// "Send a message" in every user menu opens the mail box on its write page, addressed to
// the user's nickname; the mail button stops blinking.
TEST_F(UserMenuDialogsTest, SendAMessageOpensTheMailBoxOnItsWritePageToTheUser)
{
    for (const TMenuWay& way : kWays) {
        SCOPED_TRACE(way.name);
        form->setFsAtn_NewMail(true);
        boxes.clear();
        way.open(*form, "MenuUs_SdMsg", QStringLiteral("bob"));
        auto* mail = qobject_cast<TDlgZRUserMail*>(form->ZRMDlg_Mnger.get_Dlg(TDlgZRUserMail::DlgTypeId));
        ASSERT_TRUE(mail);
        EXPECT_TRUE(mail->isVisible());
        EXPECT_EQ(mail->findChild<QLineEdit*>(QStringLiteral("Edt_Sd_Us"))->text(), QStringLiteral("Bobby"));
        EXPECT_FALSE(form->toolAttention().on(TKQRightToolAttention::Mail)) << "the mail button stops blinking";
        EXPECT_TRUE(boxes.isEmpty()) << boxTexts().join(" / ").toStdString();
        mail->close();
    }
}

// A received short message opens a window of its own kept with the message dialogs: it
// hides and shows with the program, and leaves them when it closes.
TEST_F(UserMenuDialogsTest, AReceivedShortMessageIsAMessageDialogUntilItCloses)
{
    form->SETTING_DIC()->INFO_USER_IsDrtMsg = true;
    const int before = form->MsgDlg_List.count();
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, 152, KQWire::Q(KQWire::S("bob"), KQWire::S("hello"))));
    QPointer<TDialogRecShortMsg> dlg;
    ASSERT_TRUE(server.waitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TDialogRecShortMsg*>(w); d && d->isVisible())
                dlg = d;
        return dlg != nullptr;
    }));
    EXPECT_EQ(form->MsgDlg_List.count(), before + 1);
    EXPECT_EQ(dlg->Edit_SdNick->text(), QStringLiteral("Bobby"));
    EXPECT_TRUE(dlg->Btn_OK->isEnabled());
    form->toggle_ShowHideAll();
    EXPECT_FALSE(dlg->isVisible()) << "hidden with the program";
    form->toggle_ShowHideAll();
    EXPECT_TRUE(dlg->isVisible()) << "back with the program";
    dlg->reject();
    QCoreApplication::sendPostedEvents(form.get());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form->MsgDlg_List.count(), before);
    EXPECT_FALSE(dlg) << "freed through the window's message";
}

// The window's user menu, as the lesson and broadcast rooms show it: each item asks the
// server about the user it was opened on, and the room items only inside a room.
TEST_F(UserMenuDialogsTest, TheWindowsUserMenuItemsReachTheServer)
{
    struct Case
    {
        const char* item;
        qint32 room;
        bool sends;
    };
    const Case cases[] = {
        {"MenuUs_Usinfo", 0, true},   {"MenuUs_UsAddFd", 0, true},    {"MenuUs_UsSetPris", 0, true},
        {"MenuUs_TickOff", 7, true},  {"MenuUs_ForbidMsg", 7, true},  {"MenuUs_PermitMsg", 7, true},
        {"MenuUs_TickOff", 0, false}, {"MenuUs_ForbidMsg", 0, false}, {"MenuUs_AplyGO", 0, false},
    };
    // A body that names the user (and the room, for the room items).
    const auto names = [](const TKQTrsBodyReader& b, const QString& usid, qint32 room) {
        bool user = b.value<QString>() == usid, inRoom = room <= 0;
        for (int i = 0; i < b.count(); ++i) {
            user = user || b.get<QString>(i) == usid;
            inRoom = inRoom || b.get<qint32>(i) == room || b.get<QString>(i) == QString::number(room);
        }
        return user && inRoom;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " in room " + std::to_string(c.room));
        const qsizetype before = server.received().size();
        form->UsOpeMenu_rec.OPE_USERID = QStringLiteral("bob");
        form->UsOpeMenu_rec.ROOM_ID = c.room;
        kqMenuItem(form->PopMenu_User, c.item)->trigger();
        if (!c.sends) {
            QTest::qWait(150);
            for (qsizetype i = before; i < qsizetype(server.received().size()); ++i)
                EXPECT_FALSE(names(TKQTrsBodyReader(server.received()[i]->MSG_Body.get()), "bob", c.room));
            continue;
        }
        ASSERT_TRUE(server.waitFor([&] {
            for (qsizetype i = before; i < qsizetype(server.received().size()); ++i)
                if (names(TKQTrsBodyReader(server.received()[i]->MSG_Body.get()), "bob", c.room))
                    return true;
            return false;
        }));
    }
}

// The defaults button resets the window's settings and the file to the defaults, keeps the
// values the file does not hold, and closes the dialog.
TEST_F(SettingsWindowTest, DefaultsResetTheWindowsSettingsAndCloseTheDialog)
{
    ASSERT_FALSE(HasFatalFailure());
    TKQGOSettingInfoDic& s = *form->SETTING_DIC();
    s.INFO_SYS_AUTOAPPGM = 2;
    s.INFO_SKIN_BOARD = 1;
    s.INFO_USER_IsDrtMsg = false; // not stored
    s.saveSettingInfo();
    TFormSetting* dlg = openSettings();
    ASSERT_TRUE(dlg);
    QPointer<TFormSetting> gone = dlg;
    QTest::mouseClick(dlg->SBtn_Default, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !gone || !gone->isVisible(); }, 2000));
    EXPECT_EQ(s.INFO_SYS_AUTOAPPGM, 0);
    EXPECT_EQ(s.INFO_SKIN_BOARD, 3);
    EXPECT_FALSE(s.INFO_USER_IsDrtMsg) << "not stored, so untouched";
    EXPECT_EQ(onDisk().INFO_SYS_AUTOAPPGM, 0);
}

// A hot-key layer that grants every key (the desktop's own may refuse them all).
class GrantingHotKeys : public TKQGlobalHotKeys
{
public:
    bool registerHotKey(int id, quint32 modifiers, quint32 vkey) override
    {
        m_registered.insert(id, {modifiers, vkey});
        return true;
    }
    qsizetype held() const { return m_registered.size(); }
};

class SettingsHotKeyTest : public SettingsWindowTest
{
protected:
    SettingsHotKeyTest() { KQSetGlobalHotKeys(&keys); }
    ~SettingsHotKeyTest() override { KQSetGlobalHotKeys(nullptr); }
    GrantingHotKeys keys;
};

// The defaults button lets the hot key go on the desktop at once, and the next opening
// shows none set.
TEST_F(SettingsHotKeyTest, DefaultsLetTheHotKeyGo)
{
    ASSERT_FALSE(HasFatalFailure());
    TFormSetting* dlg = openSettings();
    ASSERT_TRUE(dlg);
    dlg->beginHotKeyEdit();
    dlg->hotKeyPressed(Qt::Key_F5, Qt::ControlModifier);
    QPointer<TFormSetting> gone = dlg;
    QTest::mouseClick(dlg->SBtn_OK, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, 2000));
    ASSERT_EQ(keys.held(), 1) << "Ctrl + F5 is held";

    dlg = openSettings();
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->Lbl_HtKeyNote->text().startsWith(QStringLiteral("Ctrl + F5")))
        << dlg->Lbl_HtKeyNote->text().toStdString();
    gone = dlg;
    QTest::mouseClick(dlg->SBtn_Default, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, 2000));
    EXPECT_EQ(keys.held(), 0);
    EXPECT_FALSE(onDisk().INFO_HTKEY_ISSET);

    TFormSetting* again = openSettings();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->Lbl_HtKeyNote->text().startsWith(form->LANG_DIC().CAP_HKNULL))
        << again->Lbl_HtKeyNote->text().toStdString();
    again->close();
}

// The setting of room sounds reaches every open room through its delivery, as the room
// opens and as the page shown changes: all rooms, only the room shown, or none.
TEST_F(SettingsWindowTest, RoomSoundsFollowTheSettingAndThePageShown)
{
    ASSERT_FALSE(HasFatalFailure());
    QTabWidget* pages = form->PageControl_Main();
    ASSERT_TRUE(pages);
    const struct
    {
        qint32 setting;
        const char* whileHall;  // the rooms' last sound while the hall is shown: room 41, room 42
        const char* whileFirst; // and once room 41's page is shown
    } cases[] = {{3, "11", "11"}, {2, "00", "10"}, {1, "00", "00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        form->SETTING_DIC()->INFO_STSDAFFECT = c.setting;
        pages->setCurrentIndex(0);
        QStringList logs[2];
        TKQDeliveryRecorder* rec[2] = {};
        QPointer<TKQPlainRoom> rooms[2];
        for (int i = 0; i < 2; ++i) {
            rooms[i] = new TKQPlainRoom(41 + i, KQRoomKind::Play);
            auto d = KQRecorded(logs[i], QString(), &rec[i]);
            d->withSettings = true;
            form->add_RoomTab(rooms[i], QStringLiteral("room"), std::move(d));
        }
        pages->setCurrentIndex(0);
        auto last = [&] {
            QString s;
            for (const QStringList& l : logs)
                s += l.isEmpty() ? QStringLiteral("-") : l.last().mid(6, 1); // "sound(1)"
            return s;
        };
        EXPECT_EQ(last(), QLatin1String(c.whileHall));
        int first = -1;
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->findChild<TKQPlainRoom*>() == rooms[0].data())
                first = i;
        ASSERT_GE(first, 2);
        pages->setCurrentIndex(first);
        EXPECT_EQ(last(), QLatin1String(c.whileFirst));
        for (QPointer<TKQPlainRoom>& r : rooms) {
            const int n = pages->count();
            for (int i = n - 1; i >= 2; --i)
                if (pages->widget(i)->findChild<TKQPlainRoom*>() == r.data())
                    delete pages->widget(i);
        }
    }
}
