// Changed settings applied in the real main window reach what was open before: the
// custom-contest console takes the new skin, the contest area's information pane the web
// font, and a shown study dialog of each game draws its board with the new board picture.
#include "CKQShellFixture.h"
#include "KQStudyDialogsInWindow.h"

#include "area/custom/CDlgCsmCntManage.h"
#include "controls/CKQWebPane.h"
#include "goroom/records/CKQGoLookOnStudyMng.h"
#include "roomkit/boards/CKQGoShowLayerCtrl.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "shell/links/CKQCsmLink.h"
#include "support/KQShot.h"

#include <QApplication>
#include <functional>
#include <iterator>

class AppliedSettingsWindowTest : public TKQLoggedInFixture
{};

// The skin picture previewed in the settings: the console already open follows the
// window, tiled below 348 pixels of width and stretched from there.
TEST_F(AppliedSettingsWindowTest, TheOpenConsoleTakesTheNewSkin)
{
    ASSERT_FALSE(HasFatalFailure());
    TDlgCsmCntManage* console = form->CsmLink()->openConsole();
    ASSERT_TRUE(console);
    const struct
    {
        int width;
        QRgb colour;
        TSPnlSkFmImgDwStyle style;
    } cases[] = {{347, 0xFF204060, spfdws_title}, {348, 0xFF604020, spfdws_stretch}, {900, 0xFF206040, spfdws_stretch}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        QImage picture(c.width, 300, QImage::Format_RGB32);
        picture.fill(c.colour);
        form->reDraw_BkImg(picture);
        ASSERT_EQ(form->S_SBkImgDwStyle(), c.style);
        EXPECT_EQ(console->S_SBkImgDwStyle(), c.style);
        ASSERT_TRUE(console->S_SkinBakGdiBmp());
        EXPECT_EQ(console->S_SkinBakGdiBmp(), form->S_SkinBakGdiBmp()) << "the console keeps the skin it was made with";
    }
    EXPECT_TRUE(kqShotIfAsked(*console, QStringLiteral("console_new_skin.png")));
    console->hide();
}

// The web font setting: the contest area's pane writes in the program's font when the
// setting says so, and in the page's own font again when it no longer does.
TEST_F(AppliedSettingsWindowTest, TheContestAreaPaneFollowsTheWebFontSetting)
{
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(form->get_AreaFrame());
    auto* pane = form->get_AreaFrame()->findChild<TKQWebPane*>(QStringLiteral("WBSw_ZRCntTopInfo"));
    ASSERT_TRUE(pane);
    for (const bool programFont : {true, false, true}) {
        SCOPED_TRACE(programFont);
        form->SETTING_DIC()->INFO_USER_IsWebFontEqPrgFont = programFont;
        form->reset_SkinResAndWebFont();
        EXPECT_EQ(pane->bodyFontFamily(), programFont ? QApplication::font().family() : QString());
    }
}

namespace {
// How the study dialog of each game draws its board now, how many board pictures the
// game has and which setting chooses one; in the order of the study dialogs.
struct TBoardOf
{
    std::function<QImage(QDialog*)> board;
    std::function<qint32(const TKQGoResourceMIX&)> boards;
    qint32 TKQGOSettingInfoDic::*setting;
};

const TBoardOf kBoards[] = {
    {[](QDialog* d) { return static_cast<TDialogGameLookOn*>(d)->manager()->Ctrl_Show->compose_Image(false); },
     [](const TKQGoResourceMIX& m) { return qint32(m.img_bg.size()); }, &TKQGOSettingInfoDic::INFO_SKIN_BOARD},
    {[](QDialog* d) { return static_cast<TDlgCChsQPStudy*>(d)->manager()->paint_ctrl->compose_Image(); },
     [](const TKQGoResourceMIX& m) { return qint32(m.img_bg.size()); }, &TKQGOSettingInfoDic::INFO_CCSKIN_BOARD},
    {[](QDialog* d) { return static_cast<TDlgIChsQPStudy*>(d)->manager()->paint_ctrl->compose_Image(); },
     [](const TKQGoResourceMIX& m) { return qint32(m.IC_BoardList.size()); }, &TKQGOSettingInfoDic::INFO_ICSKIN_BOARD},
};
static_assert(std::size(kBoards) == std::size(KQStudies::kStudyDialogs));
} // namespace

// Another board picture chosen in the settings: the shown study dialog of each game draws
// its board with it at once, as a dialog opened afresh would.
TEST_F(AppliedSettingsWindowTest, AShownStudyDialogDrawsTheNewBoardPicture)
{
    ASSERT_FALSE(HasFatalFailure());
    TKQGOSettingInfoDic& settings = *form->SETTING_DIC();
    for (size_t i = 0; i < std::size(kBoards); ++i) {
        const KQStudies::TStudyDialog& study = KQStudies::kStudyDialogs[i];
        const TBoardOf& c = kBoards[i];
        SCOPED_TRACE(study.name);
        const qint32 boards = c.boards(*form->RES_MIX());
        ASSERT_GE(boards, 2) << "the program folder has another board picture";
        settings.*c.setting = 0;
        form->reset_SkinResAndWebFont();
        QDialog* dlg = study.open(*form);
        ASSERT_TRUE(dlg && dlg->isVisible());
        const QImage before = c.board(dlg);

        settings.*c.setting = 1;
        form->reset_SkinResAndWebFont();
        const QImage after = c.board(dlg);
        EXPECT_NE(after, before) << "the board keeps the old picture";
        EXPECT_TRUE(kqShotIfAsked(
            *dlg, QStringLiteral("study_board_%1.png").arg(QString::fromLatin1(study.name).replace(' ', '_'))));
        dlg->hide();
        // A dialog opened afresh shows the same board.
        QDialog* again = study.open(*form);
        EXPECT_EQ(c.board(again), after);
        again->hide();
    }
}
