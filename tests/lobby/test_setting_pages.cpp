// The settings dialog's game and skin pages: how stored values show and go back, the
// preview geometry and drawing, the hot key and the skin preview.
#include "CKQLobbyTestKit.h"
#include "roomkit/test_goshow_support.h"
#include "support/CKQStandInMainWindow.h"
#include "lobby/CFormSetting.h"
#include "resources/CKQGoResourceMIX.h"
#include "support/KQShot.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The resource object of the built packs, skins written out as at start.
TKQGoResourceMIX* packs()
{
    // The initializer runs once, at the first call; later calls return the same object. The packs
    // are loaded a single time for the whole program, and a change made to them by one test would
    // be seen by the next.
    static TKQGoResourceMIX* res = [] {
        TKQGoResourceMIX* r = goShowRes();
        r->load_bkimgs(0, nullptr);
        return r;
    }();
    return res;
}

// The real language file from the source tree, or an empty string when it cannot be opened.
QString langIni()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QImage solid(QColor c, int w = 16, int h = 16)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(c);
    return img;
}

// A round stone picture. The corners stay transparent, so the board and the shadow show through
// beside the stone as they would with a real one.
QImage disc(QColor c, int side = 32)
{
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(img.rect());
    return img;
}

// Colours match when each channel differs by less than 40, which leaves room for smooth scaling
// and soft edges: 200 against 161 passes, 200 against 160 does not. Alpha is not compared.
bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}
} // namespace

TEST(SettingRules, StoredValuesShowAndGoBack)
{
    // stored, item shown, written back
    const int mouse[][3] = {{3, 0, 3}, {2, 1, 2}, {1, 2, 1}, {0, 0, 3}, {7, 0, 3}};
    for (const auto& c : mouse) {
        EXPECT_EQ(KQSetting::mouseMarkItem(c[0]), c[1]) << c[0];
        EXPECT_EQ(KQSetting::mouseMarkValue(c[1]), c[2]) << c[0];
    }
    // list item, Go shadow, Chinese-chess shadow, 3D alpha
    const int effects[][4] = {{0, 0, 0, 0}, {1, 7, 8, 15}, {4, 10, 11, 60}, {9, 15, 16, 135}};
    for (const auto& c : effects) {
        EXPECT_EQ(KQSetting::goShadowOffset(c[0]), c[1]) << c[0];
        EXPECT_EQ(KQSetting::ccShadowOffset(c[0]), c[2]) << c[0];
        EXPECT_EQ(KQSetting::board3DAlpha(c[0]), c[3]) << c[0];
    }
    // stored index, list size, item shown, written back untouched
    const int lists[][4] = {{2, 5, 2, 2}, {0, 5, 0, 0}, {5, 5, -1, 5}, {-1, 5, -1, -1}, {3, 0, -1, 3}};
    for (const auto& c : lists) {
        const int item = KQSetting::listItem(c[0], c[1]);
        EXPECT_EQ(item, c[2]) << c[0] << " of " << c[1];
        EXPECT_EQ(KQSetting::listValue(item, c[0]), c[3]) << c[0] << " of " << c[1];
    }
}

TEST(SettingRules, PreviewGeometry)
{
    // width, Go cell, Go first line, Chinese-chess cell, its first line, chess cell
    const int rows[][6] = {{262, 32, 19, 45, 39, 44}, {200, 24, 15, 33, 33, 32}, {100, 11, 8, 13, 23, 12}};
    for (const auto& r : rows) {
        EXPECT_EQ(KQPreview::goCell(r[0]), r[1]) << r[0];
        EXPECT_EQ(KQPreview::goFirstLine(r[0]), r[2]) << r[0];
        EXPECT_EQ(KQPreview::ccCell(r[0]), r[3]) << r[0];
        // ccLine takes the cell size, not the width, hence r[3].
        EXPECT_EQ(KQPreview::ccLine(r[3], 0), r[4]) << r[0];
        EXPECT_EQ(KQPreview::icCell(r[0]), r[5]) << r[0];
    }
    EXPECT_EQ(KQPreview::ccLine(40, 4), 17 + 20 + 160);
    EXPECT_EQ(KQPreview::ccCorner(40, 3), 141);
    // 7 and 8 are the offsets of list item 1 for Go and Chinese chess; the same item gives the
    // same darkness in both previews.
    EXPECT_EQ(KQPreview::goShadowAlpha(7), 97);
    EXPECT_EQ(KQPreview::ccShadowAlpha(8), 97);
    // The picture alternates with column plus row: an even sum such as 3 + 3 gives 1, an odd one
    // gives 2.
    EXPECT_EQ(KQPreview::icSquarePicture(0, 0), 1);
    EXPECT_EQ(KQPreview::icSquarePicture(1, 0), 2);
    EXPECT_EQ(KQPreview::icSquarePicture(3, 3), 1);
    EXPECT_EQ(KQPreview::bevelLightAlpha(5), 45);
    EXPECT_EQ(KQPreview::bevelDarkAlpha(0), 150);
    // The limit is on the width, and 400 still tiles.
    EXPECT_TRUE(KQPreview::tilesBoard(solid(Qt::red, 400, 10)));
    EXPECT_FALSE(KQPreview::tilesBoard(solid(Qt::red, 401, 10)));
    // Eight white and seven black stones, none on the same cell.
    QSet<int> cells;
    int white = 0;
    for (const TKQPreviewPiece& s : KQPreview::goStones()) {
        // Column times 8 plus row is a different number for each cell as long as rows stay within
        // 0 to 7, so two stones on one cell would make the set smaller than the list.
        cells.insert(s.col * 8 + s.row);
        // picture is 1 for a white stone and 0 for a black one, so the sum counts the white ones.
        white += s.picture;
    }
    EXPECT_EQ(cells.size(), KQPreview::goStones().size());
    EXPECT_EQ(white, 8);
}

TEST(SettingRules, GoPreviewDrawsStonesAndShadowsInTheirCells)
{
    const int size = 262, cell = KQPreview::goCell(size);
    const QColor board(200, 40, 40);
    // Middle of a cell in pixels, after the 3 pixel margin. With a cell of 32, centre(5, 6) is 3 +
    // 160 + 16 = 179 across and 3 + 192 + 16 = 211 down.
    const auto centre = [&](int col, int row) { return QPoint(3 + col * cell + cell / 2, 3 + row * cell + cell / 2); };
    for (const int shadow : {0, 15}) {
        SCOPED_TRACE(shadow);
        const QImage img =
            KQPreview::drawGo(size, solid(board), disc(Qt::black, cell), disc(Qt::white, cell), shadow, 0);
        ASSERT_EQ(img.size(), QSize(size, size));
        EXPECT_TRUE(near(img.pixelColor(centre(1, 2) + QPoint(4, 4)), Qt::black));
        EXPECT_TRUE(near(img.pixelColor(centre(5, 6) + QPoint(4, 4)), Qt::white));
        // A quarter cell in from the corner keeps the sample off the grid lines, which run through
        // the middle of the cells.
        EXPECT_TRUE(near(img.pixelColor(3 + cell / 4, 3 + cell / 4), board)) << "cell (0,0) is empty";
        EXPECT_EQ(img.pixelColor(0, 0), QColor(0x66, 0x66, 0x66)) << "outline";
        // Below and right of the white stone at (5,6): the shadow's centre.
        const QColor beside = img.pixelColor(centre(5, 6) + QPoint(shadow ? shadow : 15, shadow ? shadow : 15));
        if (shadow)
            EXPECT_LT(beside.red(), board.red() - 60);
        else
            EXPECT_TRUE(near(beside, board));
    }
}

TEST(SettingRules, ChessPreviewsPlacePiecesAndSquares)
{
    const int size = 252;
    QList<QImage> ccSet;
    // Picture 0 alone is blue, so the samples below tell which picture landed on which point, not
    // merely that some piece was drawn.
    for (int i = 0; i < 14; ++i)
        ccSet << solid(i == 0 ? Qt::blue : Qt::green);
    const QImage cc = KQPreview::drawCChess(size, solid(Qt::white), ccSet, 0, 0);
    const int u = KQPreview::ccCell(size);
    // ccCorner gives the piece's top left corner; 4 more pixels reach inside it. Column 4, row 3
    // carries picture 0, column 2, row 1 another piece, and column 4, row 0 is empty.
    EXPECT_TRUE(near(cc.pixelColor(KQPreview::ccCorner(u, 4) + 4, KQPreview::ccCorner(u, 3) + 4), Qt::blue));
    EXPECT_TRUE(near(cc.pixelColor(KQPreview::ccCorner(u, 2) + 4, KQPreview::ccCorner(u, 1) + 4), Qt::green));
    EXPECT_TRUE(near(cc.pixelColor(KQPreview::ccCorner(u, 4) + 4, KQPreview::ccCorner(u, 0) + 4), Qt::white));
    EXPECT_EQ(cc.pixelColor(0, 0), QColor(185, 185, 185)) << "bevel";
    // Missing pictures must not stop the drawing: the result still has the full size.
    EXPECT_TRUE(KQPreview::drawCChess(size, QImage(), {}, 8, 45).size() == QSize(size, size)) << "no pictures";

    const QList<QImage> board{solid(Qt::gray), solid(Qt::yellow), solid(Qt::darkGreen)};
    QList<QImage> icSet;
    // The pieces are 16 by 32, twice as high as wide, so that flat and raised drawing differ.
    // Number 7 has its own colour to be recognised on square (3, 3).
    for (int i = 0; i < 12; ++i)
        icSet << solid(i == 7 ? Qt::magenta : Qt::cyan, 16, 32);
    const int v = KQPreview::icCell(size);
    const auto sq = [&](int col, int row) { return QPoint(20 + col * v + v / 2, 20 + row * v + v / 2); };
    const QImage flat = KQPreview::drawIChess(size, board, icSet, false, QImage());
    EXPECT_TRUE(near(flat.pixelColor(sq(0, 0)), Qt::yellow));
    EXPECT_TRUE(near(flat.pixelColor(sq(1, 0)), Qt::darkGreen));
    EXPECT_TRUE(near(flat.pixelColor(sq(3, 3)), Qt::magenta));
    EXPECT_TRUE(near(flat.pixelColor(sq(0, 1)), Qt::cyan));
    // Raised pieces keep their aspect: twice as high as wide, so the top of the square
    // shows the shadow picture and the piece's foot stands a tenth above the bottom.
    const QImage raised = KQPreview::drawIChess(size, board, icSet, true, solid(Qt::black));
    EXPECT_TRUE(near(raised.pixelColor(sq(3, 3)), Qt::magenta));
    // With v = 42 the square's bottom edge is at 20 + 168 = 188 and the sample at 186. The piece's
    // foot ends about 4 pixels above the edge, so the black shadow picture shows there.
    EXPECT_TRUE(near(raised.pixelColor(20 + 3 * v + v / 2, 20 + 4 * v - 2), Qt::black));
}

// A new services object and host are made for each test, while the packs behind them are shared.
class SettingPages : public ::testing::Test
{
protected:
    TKQLobbyServices services;
    TKQStandInMainWindow host;
    // Must be set before a test makes its dialog: the dialog's boxes are already filled from these
    // resources when its constructor returns.
    SettingPages() { host.resources = packs(); }
};

TEST_F(SettingPages, GamePagesRoundTripTheirValues)
{
    TFormSetting dlg;
    const TKQGoResourceMIX* r = packs();
    ASSERT_GT(dlg.CmbBox_Board->count(), 1);
    EXPECT_EQ(dlg.CmbBox_Board->count(), r->img_bg.size());
    EXPECT_EQ(dlg.CmbBox_CChsStone->count(), r->CC_StoneList.size());
    // Ten items match Go shadow items 0 to 9, whose largest offset is 15; Chinese chess offers
    // five.
    EXPECT_EQ(dlg.CmbBox_Shadow->count(), 10);
    EXPECT_EQ(dlg.CmbBox_CChsShadow->count(), 5);
    TKQGOSettingInfoDic s;
    s.INFO_SKIN_BOARD = 1;
    s.INFO_SKIN_SHADOW = 2;
    s.INFO_SKIN_BOARD3D = 4;
    s.INFO_SKIN_MOUSEDTIMG = 9; // shows as stone
    s.INFO_CCSKIN_BOARD = 99;   // outside the lists: handed back unchanged
    s.INFO_CCSKIN_SHADOW = 3;
    s.INFO_SYS_CGRuNtDlg_CC = false;
    s.INFO_SYS_CGRuNtDlg_IC = true;
    s.INFO_ICSKIN_STONE3D = false;
    s.INFO_ICSKIN_STONE = 0;
    s.INFO_USER_IsAcGrpCt = false;
    dlg.inictrl_BySetInfo(s);
    // The getters return the drawing values, not the items: shadow item 2 is 2 + 6 = 8, and board
    // item 4 is 4 * 15 = 60.
    EXPECT_EQ(dlg.goShadow(), 8);
    EXPECT_EQ(dlg.goBoard3D(), 60);
    EXPECT_EQ(dlg.SGroup_MsDmg->checkedId(), 0);
    EXPECT_EQ(dlg.CmbBox_CChsBoard->currentIndex(), 0) << "the board the room draws for it";
    EXPECT_TRUE(dlg.CkBox_RuIfNote->isChecked()) << "checked: the note is not shown";
    EXPECT_FALSE(dlg.CkBox_RuIfNote_IC->isChecked());
    EXPECT_TRUE(dlg.CmbBox_IChs2DStone->isEnabled());
    EXPECT_FALSE(dlg.CmbBox_IChs3DStone->isEnabled());
    EXPECT_FALSE(dlg.goPreview().isNull());

    // The record passed in is the base of the result: what the pages cannot show is taken over
    // from it. So board 99 comes back as 99, whereas the mouse mark 9 comes back as 3, the value
    // of the item it was shown as.
    TKQGOSettingInfoDic back = dlg.create_SetInfo(s);
    EXPECT_EQ(back.INFO_SKIN_BOARD, 1);
    EXPECT_EQ(back.INFO_SKIN_SHADOW, 2);
    EXPECT_EQ(back.INFO_SKIN_MOUSEDTIMG, 3);
    EXPECT_EQ(back.INFO_CCSKIN_BOARD, 99);
    EXPECT_EQ(back.INFO_CCSKIN_SHADOW, 3);
    EXPECT_FALSE(back.INFO_SYS_CGRuNtDlg_CC);
    EXPECT_TRUE(back.INFO_SYS_CGRuNtDlg_IC);
    EXPECT_FALSE(back.INFO_USER_IsAcGrpCt) << "the hidden group box carries the value";

    // Switching to raised pieces enables their list; the flat list's choice is not kept.
    dlg.Rbtn_IChs3DStone->click();
    EXPECT_TRUE(dlg.CmbBox_IChs3DStone->isEnabled());
    EXPECT_FALSE(dlg.CmbBox_IChs2DStone->isEnabled());
    dlg.CmbBox_CChsBoard->setCurrentIndex(2);
    dlg.CkBox_RuIfNote_IC->setChecked(true);
    back = dlg.create_SetInfo(s);
    EXPECT_TRUE(back.INFO_ICSKIN_STONE3D);
    // INFO_ICSKIN_STONE serves both piece lists, and INFO_ICSKIN_STONE3D says which one it
    // indexes. A list without a selection has index -1, which is written as 0.
    EXPECT_EQ(back.INFO_ICSKIN_STONE,
              dlg.CmbBox_IChs3DStone->currentIndex() < 0 ? 0 : dlg.CmbBox_IChs3DStone->currentIndex());
    // Once the player picks an item, it replaces the 99 that was carried along until now.
    EXPECT_EQ(back.INFO_CCSKIN_BOARD, 2);
    EXPECT_FALSE(back.INFO_SYS_CGRuNtDlg_IC);
}

// The Chinese-chess board box always shows a board: one the packs do not hold (the factory
// setting names the twelfth) shows as the first, which the rooms draw for it, and the stored
// setting is written back until the player chooses a board.
TEST_F(SettingPages, ChineseChessBoardBoxShowsTheBoardTheRoomsDraw)
{
    struct Case
    {
        const char* what;
        qint32 stored;
        QList<int> chosen; // the items the player picks, in turn
        int shown;         // the item the box shows at last
        qint32 written;
    };
    const int boards = int(packs()->img_bg.size());
    // One case picks item 3, so there must be at least four boards. The cases with 11 also count
    // on the packs holding fewer than twelve.
    ASSERT_GT(boards, 3);
    // The box shows 0 both for an untouched 11 and for a chosen first board; what is written tells
    // them apart, 11 against 0. The choice goes by way of item 3 because setCurrentIndex(0) on a
    // box already at 0 changes nothing and emits no signal.
    const Case cases[] = {
        {"a board the packs hold", 2, {}, 2, 2},
        {"the factory setting past the packs' boards", 11, {}, 0, 11},
        {"below the first board", -1, {}, 0, -1},
        {"another board chosen", 11, {3}, 3, 3},
        {"the first board chosen after another", 11, {3, 0}, 0, 0},
        {"a held board changed", 2, {1}, 1, 1},
    };
    // One dialog runs through the cases, so inictrl_BySetInfo also has to forget that the player
    // chose a board in the case before.
    TFormSetting dlg;
    ASSERT_EQ(dlg.CmbBox_CChsBoard->count(), boards);
    for (const Case& c : cases) {
        TKQGOSettingInfoDic s;
        s.INFO_CCSKIN_BOARD = c.stored;
        dlg.inictrl_BySetInfo(s);
        for (int item : c.chosen)
            dlg.CmbBox_CChsBoard->setCurrentIndex(item);
        EXPECT_EQ(dlg.CmbBox_CChsBoard->currentIndex(), c.shown) << c.what;
        EXPECT_EQ(dlg.create_SetInfo(s).INFO_CCSKIN_BOARD, c.written) << c.what;
    }
}

TEST_F(SettingPages, HotKeyIsPendingUntilOk)
{
    TKQHotKeySetting main;
    TFormSetting dlg;
    // The dialog gets the address of the main window's key and writes to it on OK, so main has to
    // outlive the dialog.
    dlg.setMainHotKey(&main);
    QSignalSpy editing(&dlg, &TFormSetting::hotKeyEditing);
    dlg.show();
    dlg.beginHotKeyEdit();
    EXPECT_TRUE(dlg.Edt_HtKey->isVisible());
    ASSERT_EQ(editing.count(), 1);

    struct Case
    {
        int key;
        Qt::KeyboardModifiers mods;
        bool set;
        quint32 vk;
    };
    // Delete or Backspace alone clears the key, but Delete with Ctrl is a key like others. Qt's
    // code for Delete is translated to the Windows virtual key 46; for K the two codes are the
    // same.
    const Case cases[] = {{Qt::Key_Delete, Qt::ControlModifier, true, 46},
                          {Qt::Key_Delete, Qt::NoModifier, false, TKQHotKeySetting::kNoKey},
                          {Qt::Key_Backspace, Qt::NoModifier, false, TKQHotKeySetting::kNoKey},
                          {Qt::Key_K, Qt::ControlModifier | Qt::AltModifier, true, 'K'}};
    for (const Case& c : cases) {
        dlg.hotKeyPressed(c.key, c.mods);
        ASSERT_NE(dlg.pendingHotKey(), nullptr);
        EXPECT_EQ(dlg.pendingHotKey()->hky_issetted, c.set) << c.key;
        EXPECT_EQ(dlg.pendingHotKey()->hky_setchr, c.vk) << c.key;
        EXPECT_EQ(dlg.Edt_HtKey->text(), dlg.pendingHotKey()->hkey_showstr);
    }
    // A key typed into the edit is captured, not typed.
    QTest::keyClick(dlg.Edt_HtKey, Qt::Key_A, Qt::ShiftModifier);
    ASSERT_NE(dlg.pendingHotKey(), nullptr);
    EXPECT_EQ(dlg.pendingHotKey()->hky_setchr, quint32('A'));
    EXPECT_TRUE(dlg.pendingHotKey()->hkyis_shift);
    EXPECT_EQ(dlg.Edt_HtKey->text(), dlg.pendingHotKey()->hkey_showstr);
    // A later capture replaces the pending one: Shift+A is dropped and Ctrl+Alt+K is what OK
    // applies.
    dlg.hotKeyPressed(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(main.hkyis_ctrl) << "nothing applied before OK";
    dlg.SBtn_OK->click();
    EXPECT_EQ(main.hky_setchr, quint32('K'));
    EXPECT_TRUE(main.hkyis_ctrl && main.hkyis_alt);
    // The signal comes once when editing begins and once more when the dialog is closed with OK.
    EXPECT_EQ(editing.count(), 2);

    // Cancel drops a captured key.
    TKQHotKeySetting other;
    TFormSetting again;
    again.setMainHotKey(&other);
    again.show();
    again.beginHotKeyEdit();
    again.hotKeyPressed(Qt::Key_F5, Qt::ShiftModifier);
    again.SBtn_Cnl->click();
    // Cancel leaves no pending key at all, and the main window's key keeps its initial kNoKey.
    EXPECT_EQ(again.pendingHotKey(), nullptr);
    EXPECT_EQ(other.hky_setchr, TKQHotKeySetting::kNoKey);
}

TEST_F(SettingPages, SkinPreviewIsUndoneWithoutOk)
{
    // The test moves the box from skin 0 to skin 1, so it needs two skins.
    if (packs()->zrskin_count < 2)
        GTEST_SKIP() << "the skin pack holds fewer than two skins";
    for (const bool ok : {false, true}) {
        TFormSetting dlg;
        dlg.load_SkinPic(0);
        ASSERT_TRUE(dlg.skinsLoaded());
        EXPECT_TRUE(dlg.PageControl1->isTabVisible(dlg.PageControl1->indexOf(dlg.Tab_SkinSet)));
        QSignalSpy drawn(&dlg, &TFormSetting::skinPreviewed);
        dlg.show();
        dlg.CBox_SkinSel->setCurrentIndex(1);
        ASSERT_EQ(drawn.count(), 1);
        (ok ? dlg.SBtn_OK : dlg.SBtn_Cnl)->click();
        // Choosing the skin draws it at once. OK adds nothing, as the skin is already drawn;
        // Cancel emits a second time to draw the former skin again.
        EXPECT_EQ(drawn.count(), ok ? 1 : 2) << ok;
        // The box keeps item 1 even after Cancel, and create_SetInfo reads the box. A caller
        // should therefore take the settings after OK alone.
        EXPECT_EQ(dlg.create_SetInfo(TKQGOSettingInfoDic()).INFO_APPSKIN_BKIMG, 1);
    }
}

TEST_F(SettingPages, FontAndDefaults)
{
    TFormSetting dlg;
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPointSize(12);
    dlg.setChosenFont(f);
    TKQGOSettingInfoDic s = dlg.create_SetInfo(TKQGOSettingInfoDic());
    EXPECT_EQ(s.INFO_FONT_NAME, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(s.INFO_FONT_SIZE, 12);
    // The height is negative beside the positive point size; in Windows fonts that sign means
    // character height, not cell height.
    EXPECT_LT(s.INFO_FONT_HEIGHT, 0);

    TKQGOSettingInfoDic stored;
    stored.INFO_USER_IsDrtMsg = false;   // not stored, kept by the defaults
    stored.INFO_USER_IsRcBetMsg = false; // likewise
    stored.INFO_SKIN_BOARD = 1;
    stored.INFO_SYS_CGRuNtDlg_CC = false;
    dlg.inictrl_BySetInfo(stored);
    // Default resets the pages and leaves the dialog open. The two flags set above come through it
    // unchanged, while the boards, the pieces and the rule note go to their factory values.
    dlg.SBtn_Default->click();
    s = dlg.create_SetInfo(stored);
    EXPECT_FALSE(s.INFO_USER_IsDrtMsg);
    EXPECT_FALSE(s.INFO_USER_IsRcBetMsg);
    EXPECT_EQ(s.INFO_SKIN_BOARD, 3);
    // This board may lie past the packs' list. The box then shows the first board, and 11 is still
    // what is written.
    EXPECT_EQ(s.INFO_CCSKIN_BOARD, 11);
    EXPECT_TRUE(s.INFO_ICSKIN_STONE3D);
    EXPECT_TRUE(s.INFO_SYS_CGRuNtDlg_CC);
    // Null would mean that the hot key was not touched. A pending key that is not set is a change
    // of its own: OK would remove the main window's key.
    ASSERT_NE(dlg.pendingHotKey(), nullptr);
    EXPECT_FALSE(dlg.pendingHotKey()->hky_issetted) << "the hot key goes";
}

TEST_F(SettingPages, PagesRenderForALook)
{
    if (kqShotDir().isEmpty())
        GTEST_SKIP() << "KQ_SHOT_DIR not set";
    // The real texts replace the fixture's here, so that the pictures show the captions a player
    // sees.
    TKQLobbyServices lang(langIni());
    TFormSetting dlg;
    dlg.setGroupMember(true);
    TKQGOSettingInfoDic s;
    s.INFO_SKIN_BOARD = 2;
    s.INFO_SKIN_STONE = 0;
    s.INFO_SKIN_SHADOW = 3;
    s.INFO_SKIN_BOARD3D = 3;
    s.INFO_CCSKIN_BOARD = 0;
    s.INFO_CCSKIN_STONE = 0;
    s.INFO_CCSKIN_SHADOW = 2;
    s.INFO_ICSKIN_STONE3D = true;
    s.INFO_ICSKIN_STONE = 0;
    s.INFO_ICSKIN_BOARD = 0;
    dlg.inictrl_BySetInfo(s);
    dlg.load_SkinPic(0);
    dlg.show();
    for (int i = 0; i < dlg.PageControl1->count(); ++i) {
        dlg.PageControl1->setCurrentIndex(i);
        EXPECT_TRUE(kqShotIfAsked(dlg, QStringLiteral("settings_page%1.png").arg(i)));
    }
}
