// The settings dialog: filled from the settings, handed back as a new copy.
#include "CKQLobbyTestKit.h"
#include "lobby/CFormSetting.h"
#include "support/KQShot.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Checks the settings page in two steps: first the mappings between a stored choice value and the
// item that shows it, then the dialog built on them. The dialog is filled by inictrl_BySetInfo and
// read back by create_SetInfo, which takes a base settings object, so fields the page has no
// control for survive. The Default button changes the controls, and its effect is seen by reading
// the dialog a second time against the same base.
TEST(Settings, ChoiceValuesAgreeWithTheHall)
{
    // value stored, item shown, value written back
    const int autoApp[][3] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {7, 2, 2}, {-1, 2, 2}};
    // Values 0 and 1 map to themselves. Numbers past either end, here 7 and -1, fall on item 2 and
    // come back as 2, so such a value is normalised by a round trip.
    for (const auto& c : autoApp) {
        EXPECT_EQ(KQSetting::autoAppItem(c[0]), c[1]) << c[0];
        EXPECT_EQ(KQSetting::autoAppValue(c[1]), c[2]) << c[0];
    }
    // Sound values run against the items: item and value add up to 3, so 3 is item 0 and 1 is item
    // 2. The outsiders 0 and 9 land on item 2 and are written back as 1.
    const int sound[][3] = {{3, 0, 3}, {2, 1, 2}, {1, 2, 1}, {0, 2, 1}, {9, 2, 1}};
    for (const auto& c : sound) {
        EXPECT_EQ(KQSetting::soundAffectItem(c[0]), c[1]) << c[0];
        EXPECT_EQ(KQSetting::soundAffectValue(c[1]), c[2]) << c[0];
    }
}

TEST(Settings, DialogRoundTripsAndDefaultsKeepTheInvitationFlags)
{
    // Declared before the dialog, so it is destroyed after it.
    TKQLobbyServices services(QStringLiteral(
        "[CAPTION]\nCAP_SETTING=Settings\nCAP_STPUS_TITLE=User functions\nCAP_STPUS_YES=Yes\nCAP_STPUS_NO=No\n"
        "CAP_STPUS_ISGMINVATE=Accept Go invitations\nCAP_STPUS_ISCCHSGMINVATE=Accept Chinese-chess invitations\n"
        "CAP_STPUS_ISICHSGMINVATE=Accept chess invitations\nCAP_STPUS_ISRMINVATE=Accept room invitations\n"
        "CAP_CPGO=Go\nCAP_CPCCHS=Chinese chess\nCAP_CPICHS=Chess\nCAP_STPUS_ISOVERFLASH=Animation after contest games\n"
        "CAP_STPUS_WBFTEQPGFT=Web panes use the program font\nCAP_STPUS_ENRMSHOWSYSTIPS=Tips in rooms\n"
        "CAP_MOUSERIGOR=Precise mouse\nCAP_STPUS_ISSDAFFECT=Stone sounds\nCAP_STPUS_ALLROOM=All rooms\n"
        "CAP_STPUS_ONEROOM=One room\nCAP_STPUS_NOROOM=None\nCAP_STPUS_NOSDSD=Silence the clock seconds\n"
        "CAP_AUTOAPPLYGO=Automatic game requests\nCAP_AUTOAPPLY_ALL=Any level\nCAP_AUTOAPPLY_SAME=Same level\n"
        "CAP_AUTOAPPLY_NTEQ=Same level or one apart\n[USGROUP]\nUSGP_MSG_URCRMD=Remind me of group contests\n"
        "[ZRCONTEST]\nZRCNT_MSG_SETCTSTRMD=Remind me when a contest starts\n"
        "[KQR]\nKQR_STSGS=Suggest registering this computer\n[UMIL]\nUMIL_NT_ATDLG=Open new mail at once\n"
        "[CAPTION]\nCAP_DFTSET=Defaults\nCAP_OK=OK\nCAP_CANCEL=Cancel\n"));
    TKQGOSettingInfoDic settings;
    settings.INFO_SYS_AUTOAPPGM = 5; // shown as the third choice
    settings.INFO_STSDAFFECT = 2;
    settings.INFO_USER_IsGmInvate = false;
    settings.INFO_CLOSESNDSD = true;
    settings.INFO_SYS_NMAILADLG = false;
    settings.INFO_SYS_HDRGSREMIND = true;
    settings.INFO_SKIN_BOARD = 4; // not on this page: carried over
    TFormSetting dlg;
    dlg.inictrl_BySetInfo(settings);
    EXPECT_EQ(dlg.SGroup_AutoAppGm->checkedId(), 2);
    EXPECT_EQ(dlg.SGroup_SdAffect->checkedId(), 1);
    // For this yes/no group, id 1 is the button that stands for false.
    EXPECT_EQ(dlg.ShpGroup_IsGmInvate->checkedId(), 1);
    const TKQGOSettingInfoDic back = dlg.create_SetInfo(settings);
    EXPECT_EQ(back.INFO_SYS_AUTOAPPGM, 2);
    EXPECT_EQ(back.INFO_STSDAFFECT, 2);
    EXPECT_FALSE(back.INFO_USER_IsGmInvate);
    EXPECT_TRUE(back.INFO_CLOSESNDSD);
    EXPECT_FALSE(back.INFO_SYS_NMAILADLG);
    EXPECT_TRUE(back.INFO_SYS_HDRGSREMIND);
    EXPECT_EQ(back.INFO_SKIN_BOARD, 4);
    if (!kqShotDir().isEmpty()) {
        dlg.show();
        EXPECT_TRUE(kqShotIfAsked(dlg, QStringLiteral("settings.png")));
    }

    dlg.SBtn_Default->click();
    // The base still holds the edited values (5, 2, true, false, true), so the differing results
    // below can come from nothing but the reset controls.
    const TKQGOSettingInfoDic reset = dlg.create_SetInfo(settings);
    EXPECT_EQ(reset.INFO_SYS_AUTOAPPGM, 0);
    EXPECT_EQ(reset.INFO_STSDAFFECT, 3);
    EXPECT_FALSE(reset.INFO_CLOSESNDSD);
    EXPECT_TRUE(reset.INFO_SYS_NMAILADLG);
    EXPECT_FALSE(reset.INFO_SYS_HDRGSREMIND);
    EXPECT_FALSE(reset.INFO_USER_IsGmInvate) << "not stored, so untouched by the defaults";
}
