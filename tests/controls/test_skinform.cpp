// The skinned window base, the dialog base and the question boxes.
#include "core/KQCoreTestEnv.h"

#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQDlgRpSkinIntface.h"
#include "controls/CKQImage.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CKQWrdLabel.h"
#include "controls/CSPanelSkinForm.h"
#include "support/KQShot.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

class SkinFormTest : public KQCoreTest
{
protected:
    SkinFormTest()
    {
        svc.setTexts({{"APP_TITLE", "KQGo"}, {"GAME_AGREE", "Agree"}, {"CAP_REFUSE", "Refuse"}, {"CAP_OK", "OK"}});
    }
};

struct HitCase
{
    int x, y; // relative to the window's top-left
    int code;
};

TEST_F(SkinFormTest, HitTestAnswersTheMarginsInOrder)
{
    TSPanelSkinForm f;
    f.setGeometry(100, 100, 400, 300);
    const QPoint o = f.frameGeometry().topLeft();
    // R = 11: corner zones reach 19 pixels in
    const HitCase cases[] = {
        {200, 150, TSPanelSkinForm::HTNOWHERE},
        {3, 150, TSPanelSkinForm::HTLEFT},
        {200, 2, TSPanelSkinForm::HTTOP},
        {396, 150, TSPanelSkinForm::HTRIGHT},
        {200, 297, TSPanelSkinForm::HTBOTTOM},
        {390, 290, TSPanelSkinForm::HTBOTTOMRIGHT},
        {5, 290, TSPanelSkinForm::HTBOTTOMLEFT},
        {5, 5, TSPanelSkinForm::HTTOPLEFT},
        // no top-right corner code: the right edge (tested after the top) wins
        {396, 2, TSPanelSkinForm::HTRIGHT},
        {390, 3, TSPanelSkinForm::HTTOP},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(f.WMNCHitTest(o + QPoint(c.x, c.y)), c.code) << c.x << "," << c.y;

    f.set_S_BoardSizeable(false);
    EXPECT_EQ(f.WMNCHitTest(o + QPoint(3, 150)), TSPanelSkinForm::HTNOWHERE);
}

TEST_F(SkinFormTest, LayoutPlacesPanelsAndTitleButtonsFromTheRight)
{
    TSPanelSkinForm f;
    f.resize(400, 300);
    f.show();
    EXPECT_EQ(f.Panel_SPF_TitlBase->geometry(), QRect(1, 1, 398, 30));
    EXPECT_EQ(f.Panel_SPF_ContBase->geometry(), QRect(5, 31, 390, 264));
    EXPECT_EQ(f.Img_Close->geometry(), QRect(398 - 49, 0, 49, 22));
    EXPECT_EQ(f.Img_Norm->geometry(), QRect(398 - 49 - 26, 0, 26, 22));
    EXPECT_EQ(f.Img_Min->geometry(), QRect(398 - 49 - 26 - 32, 0, 32, 22));
    EXPECT_EQ(f.Img_Icon->geometry(), QRect(5, 4, 22, 22));
    EXPECT_EQ(f.Lab_Caption->x(), 5 + 22 + 3);

    // a hidden button takes no room: the caption may reach the maximise button
    f.set_S_WinIconMinEnable(false);
    EXPECT_EQ(f.Img_Min->x(), f.Img_Norm->x());
    EXPECT_EQ(f.Lab_Caption->maximumWidth(), f.Img_Norm->x() - f.Lab_Caption->x() - 4);
}

TEST_F(SkinFormTest, TitleSetsWindowTextOnlyWhenItChanges)
{
    TSPanelSkinForm f;
    EXPECT_EQ(f.S_Title(), "SPanelSkinForm1");
    f.set_S_Title("Room 12");
    EXPECT_EQ(f.windowTitle(), "Room 12");
    EXPECT_EQ(f.Lab_Caption->text(), "Room 12");
    f.setWindowTitle("changed elsewhere");
    f.set_S_Title("Room 12");
    EXPECT_EQ(f.windowTitle(), "changed elsewhere");
}

TEST_F(SkinFormTest, CentringAddsTheWorkAreaOrigin)
{
    // a panel at the left (60 px) and one at the top (30 px)
    EXPECT_EQ(TSPanelSkinForm::centredIn(QRect(60, 30, 1000, 700), QSize(400, 300)), QPoint(360, 230));
    EXPECT_EQ(TSPanelSkinForm::centredIn(QRect(0, 0, 1001, 701), QSize(400, 300)), QPoint(300, 200));
}

TEST_F(SkinFormTest, MaximiseFillsTheWorkAreaAndRestores)
{
    TSPanelSkinForm f;
    f.setGeometry(50, 60, 400, 300);
    f.to_TrsMaxNormWindow();
    EXPECT_TRUE(f.is_Maximized());
    EXPECT_EQ(f.geometry(), f.screen()->availableGeometry());
    EXPECT_EQ(f.WMNCHitTest(f.geometry().topLeft() + QPoint(1, 1)), TSPanelSkinForm::HTTRANSPARENT);
    f.to_TrsMaxNormWindow();
    EXPECT_FALSE(f.is_Maximized());
    EXPECT_EQ(f.geometry(), QRect(50, 60, 400, 300));

    // a form that cannot be sized does not toggle
    f.set_S_BoardSizeable(false);
    f.to_TrsMaxNormWindow();
    EXPECT_FALSE(f.is_Maximized());
}

TEST_F(SkinFormTest, SkinPictureIsSharedAndPaintedWithTheOutline)
{
    QImage skin(40, 30, QImage::Format_RGB32);
    skin.fill(QColor(30, 120, 200));
    TSPanelSkinForm f;
    f.resize(100, 80);
    f.show();
    EXPECT_TRUE(f.bakImage().isNull()); // no skin, no background
    auto shared = std::make_shared<const QImage>(skin);
    f.set_S_SBkImgDwStyle(spfdws_title);
    f.set_S_SkinBakImg(shared);
    EXPECT_EQ(f.S_SkinBakGdiBmp().get(), shared.get());
    const QImage& bak = f.bakImage();
    ASSERT_EQ(bak.size(), QSize(100, 80));
    EXPECT_EQ(bak.pixelColor(50, 40), QColor(30, 120, 200));
    // the outer outline runs along the top edge; the window's outline cuts the corners
    EXPECT_NE(bak.pixelColor(50, 0), QColor(30, 120, 200));
    EXPECT_FALSE(f.windowRegion().contains(QPoint(0, 0)));
    EXPECT_TRUE(f.windowRegion().contains(QPoint(2, 0)));
    // the title image holds the background under the title bar
    EXPECT_EQ(f.Image_TitlBak->Picture().pixelColor(40, 20), QColor(30, 120, 200));
}

// Small windows are sized before they are first shown, and given the main window's skin
// then: the outline goes round the window at its size, none is left where a window of the
// size it was made at would end.
TEST_F(SkinFormTest, AWindowSizedBeforeItShowsIsOutlinedAtItsSize)
{
    QImage skin(40, 30, QImage::Format_RGB32);
    skin.fill(QColor(30, 120, 200));
    TSPanelSkinForm f;
    const QSize made = f.size();
    f.resize(made.width() + 34, made.height() - 94);
    f.set_S_SkinBakImg(std::make_shared<const QImage>(skin));
    f.show();
    const QImage& bak = f.bakImage();
    ASSERT_EQ(bak.size(), f.size());
    const int middle = bak.height() / 2;
    EXPECT_EQ(bak.pixelColor(made.width() - 1, middle), QColor(30, 120, 200));
    EXPECT_EQ(bak.pixelColor(made.width() - 2, middle), QColor(30, 120, 200));
    EXPECT_NE(bak.pixelColor(bak.width() - 1, middle), QColor(30, 120, 200));
    EXPECT_EQ(bak.pixelColor(bak.width() / 2, bak.height() - 10), QColor(30, 120, 200));
}

// The background is painted again when what it is painted from changes, and only then:
// a window sized, maximised and shown asks for it several times over before it is seen.
TEST_F(SkinFormTest, BackgroundIsPaintedAgainOnlyWhenWhatItShowsChanges)
{
    const auto skin = [](QColor c) {
        QImage i(40, 30, QImage::Format_RGB32);
        i.fill(c);
        return std::make_shared<const QImage>(i);
    };
    const struct
    {
        const char* change;
        std::function<void(TSPanelSkinForm&)> apply;
        bool painted;
        QColor middle; // the background's colour in the middle afterwards
    } cases[] = {
        {"nothing: laid out again", [](TSPanelSkinForm& f) { f.to_ReAlign(); }, false, QColor(30, 120, 200)},
        {"nothing: the same picture again", [](TSPanelSkinForm& f) { f.set_S_SkinBakImg(f.S_SkinBakGdiBmp()); }, false,
         QColor(30, 120, 200)},
        {"the size", [](TSPanelSkinForm& f) { f.resize(120, 90); }, true, QColor(30, 120, 200)},
        {"the picture", [&](TSPanelSkinForm& f) { f.set_S_SkinBakImg(skin(QColor(200, 40, 10))); }, true,
         QColor(200, 40, 10)},
        {"a copy of the picture", [](TSPanelSkinForm& f) { f.set_MFormSkinPic(*f.S_SkinBakGdiBmp()); }, true,
         QColor(30, 120, 200)},
        {"the drawing style", [](TSPanelSkinForm& f) { f.set_S_SBkImgDwStyle(spfdws_title); }, true,
         QColor(30, 120, 200)},
        {"maximised", [](TSPanelSkinForm& f) { f.to_maxWindow(); }, true, QColor(30, 120, 200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        TSPanelSkinForm f;
        f.resize(100, 80);
        f.set_S_SkinBakImg(skin(QColor(30, 120, 200)));
        f.show();
        const qint64 before = f.bakImage().cacheKey();
        c.apply(f);
        const QImage& bak = f.bakImage();
        EXPECT_EQ(bak.cacheKey() != before, c.painted);
        ASSERT_EQ(bak.size(), f.size());
        EXPECT_EQ(bak.pixelColor(bak.width() / 2, bak.height() / 2), c.middle);
        // the title image is taken from the background as it is now
        EXPECT_EQ(f.Image_TitlBak->Picture().pixelColor(40, 20), c.middle);
    }
}

// A background drawn before is taken only by the drawing it was made for: the same
// picture at the same size, style and state. A marked drawing shows which was used.
TEST_F(SkinFormTest, ABackgroundDrawnBeforeIsTakenOnlyWhereItFits)
{
    QImage skin(40, 30, QImage::Format_RGB32);
    skin.fill(QColor(30, 120, 200));
    QImage other = skin.copy();
    QImage marked(100, 80, QImage::Format_RGB32);
    marked.fill(QColor(0, 200, 0));
    const struct
    {
        const char* offer;
        const QImage* picture;
        QSize size;
        TSPnlSkFmImgDwStyle style;
        bool maximised;
        bool taken;
    } cases[] = {
        {"made for it", &skin, {100, 80}, spfdws_stretch, false, true},
        {"another size", &skin, {120, 80}, spfdws_stretch, false, false},
        {"another style", &skin, {100, 80}, spfdws_title, false, false},
        {"maximised", &skin, {100, 80}, spfdws_stretch, true, false},
        {"an equal picture of its own", &other, {100, 80}, spfdws_stretch, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer);
        TSPanelSkinForm f;
        f.resize(100, 80);
        f.offer_DrawnBackground(*c.picture, c.size, c.style, c.maximised, marked);
        f.set_MFormSkinPic(skin);
        const QImage& bak = f.bakImage();
        ASSERT_EQ(bak.size(), QSize(100, 80));
        EXPECT_EQ(bak.pixelColor(50, 40), c.taken ? QColor(0, 200, 0) : QColor(30, 120, 200));
        // taken once: the next drawing of the same is drawn again
        f.set_MFormSkinPic(skin);
        EXPECT_EQ(f.bakImage().pixelColor(50, 40), QColor(30, 120, 200));
    }
}

// An opaque skin gives an opaque background, which the window paints without painting
// what lies under it; a skin with transparency keeps it.
TEST_F(SkinFormTest, OnlyAnOpaqueSkinGivesAnOpaqueBackground)
{
    QImage opaque(40, 30, QImage::Format_RGB32), clear(40, 30, QImage::Format_ARGB32_Premultiplied);
    opaque.fill(QColor(30, 120, 200));
    clear.fill(Qt::transparent);
    for (const QImage* skin : {&opaque, &clear}) {
        TSPanelSkinForm f;
        f.resize(100, 80);
        f.set_MFormSkinPic(*skin);
        const bool isOpaque = skin == &opaque;
        EXPECT_EQ(f.bakImage().hasAlphaChannel(), !isOpaque);
        EXPECT_EQ(f.Image_Bak->testAttribute(Qt::WA_OpaquePaintEvent), isOpaque);
        if (!isOpaque) {
            EXPECT_EQ(f.bakImage().pixelColor(50, 40).alpha(), 0);
        }
    }
}

// ---- question boxes ----

TEST_F(SkinFormTest, QuestionBoxCountsDownOnCancelAndEndsWithCancel)
{
    TDialogSysInfoQuery box;
    box.set_ShowInfo("Play a game?");
    box.set_ShowTime(2);
    box.open();
    EXPECT_TRUE(box.Timer1->isActive());
    box.Timer1Timer();
    EXPECT_EQ(box.Btn_Cancel->Caption(), "Refuse (1)");
    box.Timer1Timer();
    EXPECT_EQ(box.Btn_Cancel->Caption(), "Refuse (0)");
    EXPECT_EQ(box.Btn_OK->Caption(), "Agree");
    EXPECT_EQ(box.result(), 0);
    box.Timer1Timer();
    EXPECT_EQ(box.result(), 2);
    EXPECT_FALSE(box.Timer1->isActive());
}

TEST_F(SkinFormTest, OnlyQuitModeCountsOnOkAndStillEndsWithCancel)
{
    TDialogSysInfoQuery2 box;
    box.set_ShowInfo("Saved.");
    box.set_ShowTime(0);
    box.set_OnlyShowQuitBtn(true);
    EXPECT_TRUE(box.Btn_Cancel->isHidden());
    EXPECT_EQ(box.Btn_OK->x(), (box.width() - 212) / 2);
    box.open();
    box.Timer1Timer();
    EXPECT_EQ(box.result(), 2);
    EXPECT_EQ(box.Btn_OK->Caption(), "OK");
}

// A start-up failure is shown before the dictionary is read: its OK button still reads OK.
TEST_F(SkinFormTest, OnlyQuitModeReadsOkWithoutADictionary)
{
    KQSetCoreServices(nullptr); // the program's defaults: an empty dictionary
    ASSERT_TRUE(KQLang().CAP_OK.isEmpty());
    {
        TDialogSysInfoQuery box;
        box.set_ShowInfo("A pack is damaged.");
        box.set_ShowTime(-1);
        box.set_OnlyShowQuitBtn(true);
        EXPECT_EQ(box.Btn_OK->Caption(), "OK");
    }
    svc.install();
}

TEST_F(SkinFormTest, NegativeCountdownWaitsWithPlainCaptions)
{
    TDialogSysInfoQuery box;
    box.set_ShowTime(-1);
    box.open();
    EXPECT_FALSE(box.Timer1->isActive());
    QTest::mouseClick(box.Btn_OK, Qt::LeftButton);
    EXPECT_EQ(box.result(), 1);
}

TEST_F(SkinFormTest, ButtonsAndKeysGiveTheirAnswers)
{
    {
        TDialogSysInfoQuery box;
        box.open();
        QTest::mouseClick(box.Btn_Cancel, Qt::LeftButton);
        EXPECT_EQ(box.result(), 2);
    }
    {
        TDialogSysInfoQuery box;
        box.open();
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_TRUE(box.isVisible()); // Enter does nothing
        QTest::mousePress(box.Img_Close, Qt::LeftButton);
        EXPECT_EQ(box.result(), 2); // the title bar's close answers Cancel
    }
}

TEST_F(SkinFormTest, WrappedTextGrowsTheBoxAndKeepsTheButtonGap)
{
    TDialogSysInfoQuery2 one;
    one.set_ShowInfo("Short");
    TDialogSysInfoQuery2 many;
    many.set_ShowInfo(QString(400, QLatin1Char('W')));
    const int h1 = one.Label_Info->height(), hn = many.Label_Info->height();
    EXPECT_GT(hn, h1);
    EXPECT_EQ(many.height(), hn + 126);
    EXPECT_EQ(many.Btn_OK->y(), hn + 36);
    EXPECT_EQ(many.Btn_Cancel->y(), hn + 36);
    EXPECT_EQ(many.Label_Info->Caption(), "    " + QString(400, QLatin1Char('W')));

    TDialogSysInfoQuery3 rmd;
    rmd.set_ShowInfo("Short");
    const int h3 = rmd.Label_Info->height();
    EXPECT_EQ(rmd.height(), h3 + 166);
    EXPECT_EQ(rmd.Btn_OK->y(), h3 + 76);
    EXPECT_EQ(rmd.Lbl_NotRmd->y(), h3 + 36);
    const int mid = rmd.Lbl_NotRmd->y() + rmd.Lbl_NotRmd->height() / 2;
    EXPECT_NEAR(rmd.ChkBox_NotRmd->y() + rmd.ChkBox_NotRmd->height() / 2, mid, 1);
    EXPECT_EQ(rmd.Lbl_NotRmd->text(), "USGP_MSG_URNTNT");
    rmd.show();
    QTest::mouseClick(rmd.Lbl_NotRmd, Qt::LeftButton);
    EXPECT_TRUE(rmd.ChkBox_NotRmd->isChecked());
}

// ---- the dialog base ----

class Dlg : public TKQDlgRpSkinIntface
{
public:
    void to_PaintInnerBkImg(bool) override { ++painted; }
    int painted = 0;
};

struct Seen
{
    QString title, text, ok, cancel;
    int time = 0;
    bool auto_ = false, onlyQuit = false;
};
Seen g_seen;
int g_answer = 1;
int fakeRun(TDialogSysInfoQuery* box)
{
    g_seen = {box->S_Title(),
              box->Label_Info->Caption().mid(4),
              box->OKBtn_Caption,
              box->CanCelBtn_Caption,
              box->Show_Time,
              box->Auto_TM_Refuse,
              box->Btn_Cancel->isHidden()};
    return g_answer;
}

TEST_F(SkinFormTest, DialogBaseAsksOnlyWhenShownAndWithText)
{
    TKQDlgRpSkinIntface::setBoxRunner(&fakeRun);
    Dlg d;
    g_seen = {};
    EXPECT_EQ(d.Show_NPSelDlg("Leave?"), 2); // hidden: nothing asked
    EXPECT_TRUE(g_seen.text.isEmpty());
    d.show();
    EXPECT_TRUE(d.self_show);
    EXPECT_EQ(d.Show_NPSelDlg(""), 2);
    EXPECT_TRUE(g_seen.text.isEmpty());

    g_answer = 1;
    EXPECT_EQ(d.Show_NPSelDlg("Leave?"), 1);
    EXPECT_EQ(g_seen.title, "KQGo");
    EXPECT_EQ(g_seen.text, "Leave?");
    EXPECT_EQ(g_seen.ok, "Agree");
    EXPECT_EQ(g_seen.time, 24);
    EXPECT_TRUE(g_seen.auto_);

    d.Show_NPMsgDlg("Done");
    EXPECT_TRUE(g_seen.onlyQuit);
    EXPECT_EQ(g_seen.time, 20);
    EXPECT_EQ(g_seen.ok, "OK");

    EXPECT_EQ(d.Show_SugBuyMnyDlg("Too poor"), 1);
    EXPECT_EQ(g_seen.title, "MSG_SUGS_BUYMNY");
    EXPECT_EQ(g_seen.time, 30);
    EXPECT_EQ(svc.buyPageOpened, 1);
    g_answer = 2;
    EXPECT_EQ(d.Show_SugBuyMnyDlg("Too poor"), 2);
    EXPECT_EQ(svc.buyPageOpened, 1);

    d.hide();
    EXPECT_FALSE(d.self_show);
    TKQDlgRpSkinIntface::setBoxRunner(nullptr);
}

TEST_F(SkinFormTest, SelectionWithOwnCaptionsCountsDownOnCancel)
{
    TKQDlgRpSkinIntface::setBoxRunner(&fakeRun);
    Dlg d;
    d.show();
    g_answer = 2;
    EXPECT_EQ(d.Show_NPSelDlg("Title", "Join?", "Join", "Later"), 2);
    EXPECT_EQ(g_seen.title, "Title");
    EXPECT_EQ(g_seen.ok, "Join");
    EXPECT_EQ(g_seen.cancel, "Later");
    EXPECT_TRUE(g_seen.auto_);
    TKQDlgRpSkinIntface::setBoxRunner(nullptr);
}

TEST_F(SkinFormTest, ReplacingSpreadsheetsAsksOnceAndDeletesBoth)
{
    TKQDlgRpSkinIntface::setBoxRunner(&fakeRun);
    QTemporaryDir dir;
    const QString base = dir.filePath("games");
    auto touch = [](const QString& f) {
        QFile file(f);
        return file.open(QIODevice::WriteOnly);
    };
    ASSERT_TRUE(touch(base + ".xls"));
    ASSERT_TRUE(touch(base + ".xlsx"));
    Dlg d;
    d.show();
    EXPECT_FALSE(d.Is_CanDoSvXLSFile(""));
    g_seen = {};
    g_answer = 2;
    EXPECT_FALSE(d.Is_CanDoSvXLSFile(base));
    EXPECT_EQ(g_seen.text, "DTT_MSG_FRPSE");
    EXPECT_TRUE(QFile::exists(base + ".xls"));
    g_answer = 1;
    EXPECT_TRUE(d.Is_CanDoSvXLSFile(base));
    EXPECT_FALSE(QFile::exists(base + ".xls"));
    EXPECT_FALSE(QFile::exists(base + ".xlsx"));
    g_seen = {};
    EXPECT_TRUE(d.Is_CanDoSvXLSFile(base)); // nothing there: no question
    EXPECT_TRUE(g_seen.text.isEmpty());
    TKQDlgRpSkinIntface::setBoxRunner(nullptr);
}

// The file dialog of an export: it opens in the program's export folder; the window
// asking keeps its place in the stack (a window on top is on top again, any other is
// neither raised above the others nor made anew).
TEST_F(SkinFormTest, SaveNameDialogKeepsTheWindowWhereItWas)
{
    QTemporaryDir dir;
    svc.progDir = dir.path() + "/";
    svc.setTexts({{"DTT_DIRN", "export"}, {"DTT_TXTF_FT", "Text files"}});
    for (const bool onTop : {false, true}) {
        SCOPED_TRACE(onTop ? "on top" : "not on top");
        Dlg d;
        d.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        d.show();
        const WId before = d.winId();
        QString seenDir;
        QTimer::singleShot(0, &d, [&] {
            auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(fd, nullptr);
            seenDir = fd->directory().absolutePath();
            fd->reject();
        });
        EXPECT_EQ(d.get_SaveTXTFileName("games.txt"), "");
        EXPECT_EQ(seenDir, QDir(dir.filePath("export")).absolutePath());
        EXPECT_EQ(bool(d.windowFlags() & Qt::WindowStaysOnTopHint), onTop);
        EXPECT_TRUE(d.isVisible());
        if (!onTop) {
            EXPECT_EQ(d.winId(), before) << "the window was not made anew";
        }

        QTimer::singleShot(0, &d, [&] {
            auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(fd, nullptr);
            fd->selectFile(dir.filePath("export/games"));
            QMetaObject::invokeMethod(fd, "accept");
        });
        EXPECT_EQ(d.get_SaveTXTFileName("games.txt"), dir.filePath("export/games.txt"));
    }
}

} // namespace

// A question box shows a joined text as one text: the caption line and the question on
// lines of their own, words whole, single blanks ("Black , you" -> "Black, you").
TEST_F(SkinFormTest, QuestionBoxKeepsWordsWholeAndTidiesJoinedTexts)
{
    TDialogSysInfoQuery box;
    box.set_ShowInfo("White gives Black 3.5 stones\nBlack wins ( alice )  : 3  stones. Your opponent asks to count "
                     "the game , and the result is final once you agree. Do you agree?");
    const QStringList lines = box.Label_Info->lines();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0].trimmed(), "White gives Black 3.5 stones");
    EXPECT_TRUE(lines[1].startsWith("Black wins (alice) : 3 stones.")) << lines[1].toStdString();
    const QString all = lines.join(' ');
    for (const char* word : {"agree?", "opponent", "stones", "final"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(word))) << word;
    EXPECT_FALSE(all.contains("game ,"));
    if (!kqShotDir().isEmpty()) {
        box.show();
        EXPECT_TRUE(kqShotIfAsked(box, QStringLiteral("question_box.png")));
    }
}

// A question's buttons hold their captions whole, the countdown after the Cancel one:
// a long caption widens both buttons and the box, a short one leaves the box as it is.
TEST_F(SkinFormTest, AQuestionsButtonsHoldTheirCaptions)
{
    const struct
    {
        const char* ok;
        const char* cancel;
        int seconds;
        bool wider;
    } cases[] = {{"Yes", "No", 15, false},
                 {"Yes", "The contest is over for you, and this caption runs on.", 15, true},
                 {"A long caption on the OK button that runs on", "No", -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cancel);
        TDialogSysInfoQuery box(nullptr);
        const int before = box.width();
        box.set_ShowInfo(QStringLiteral("The contest goes on."));
        box.set_OkBtnCaption(QString::fromLatin1(c.ok));
        box.set_CancelBtnCaption(QString::fromLatin1(c.cancel));
        box.set_ShowTime(c.seconds);
        const QString tail = c.seconds >= 0 ? QStringLiteral(" (%1)").arg(c.seconds) : QString();
        for (const auto& [b, caption] :
             {std::pair{box.Btn_OK, box.OKBtn_Caption}, std::pair{box.Btn_Cancel, box.CanCelBtn_Caption}})
            EXPECT_LE(QFontMetrics(b->S_Font()).horizontalAdvance(caption + tail) + 24, b->width())
                << caption.toStdString();
        EXPECT_EQ(box.Btn_OK->width(), box.Btn_Cancel->width());
        EXPECT_EQ(box.width() > before, c.wider);
        EXPECT_LE(box.Btn_Cancel->geometry().right(), box.width()) << "the buttons stay in the box";
        EXPECT_LT(box.Btn_OK->geometry().right(), box.Btn_Cancel->x());
    }
}
