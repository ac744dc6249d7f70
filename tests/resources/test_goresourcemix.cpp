// The resource holder over the packs of the build: what a full load yields and writes,
// the load order and messages for missing or damaged packs, the group data file, the
// skins, the selections, the teardown and the voice codec binding.
#include "CKQPackTestFolder.h"
#include "platform/CKQResPack.h"
#include "resources/CKQGoResourceMIX.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A holder with the messages it reported, in their order. Tests compare the whole list, so a
// message too many fails them as well as a missing one.
struct Loaded
{
    std::unique_ptr<TKQGoResourceMIX> res;
    QStringList messages;
};

// The holder does its whole load inside the constructor, so on return res_OK, the lists and the
// messages show the outcome. A failed load still gives a usable object, which is how the tests
// look at what was filled before the stop.
Loaded load(const TKQPackTestFolder& dir)
{
    Loaded l;
    l.res = std::make_unique<TKQGoResourceMIX>(dir.folder(), [&l](const QString& m) { l.messages << m; });
    return l;
}

// The byte order of the group data file: 31 becomes 00 00 00 1F. A negative number goes in as
// two's complement, so -1 is FF FF FF FF, which the tests of refused files use.
QByteArray be32(qint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

// PNG and BMP keep the pixels as they are, JPEG does not, so tests that expect exact colours
// encode in one of the first two.
QByteArray encode(const QImage& img, const char* format)
{
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return out;
}

// A group data file: version, L, description, N, logo sheet.
QByteArray groupData(const QByteArray& description, qint32 logos, const QByteArray& sheet)
{
    // The literal holds zero bytes, so its length is given; without it the array would end after
    // the first byte. With the 7 bytes of "[GPBS]\n" as description, N stands at offset 8 + 7 = 15
    // and the sheet at 19.
    return QByteArray("\x01\x00\x00\x00", 4) + be32(qint32(description.size())) + description + be32(logos) + sheet;
}

} // namespace

// ---- full load ---------------------------------------------------------------------------

class ResourceMixFull : public ::testing::Test
{
protected:
    // One full load serves all tests of this fixture, since it reads and writes many files. A test
    // that changes the holder has to put it back, because another test may follow in the same
    // process.
    static void SetUpTestSuite()
    {
        s_dir = new TKQPackTestFolder;
        // The folder comes first: the holder reads from it while it is constructed.
        s_loaded = new Loaded(load(*s_dir));
    }
    static void TearDownTestSuite()
    {
        // The holder goes before its folder, because its teardown removes directories and files it
        // wrote there.
        delete s_loaded;
        delete s_dir;
    }
    // Not const, so that the selection test can change the shared holder; the others take it by
    // const reference.
    static TKQGoResourceMIX& res() { return *s_loaded->res; }
    static TKQPackTestFolder* s_dir;
    static Loaded* s_loaded;
};
TKQPackTestFolder* ResourceMixFull::s_dir = nullptr;
Loaded* ResourceMixFull::s_loaded = nullptr;

// A load can fail without a message, so the flag and the message list are checked apart.
TEST_F(ResourceMixFull, EveryPackLoadsWithoutAMessage)
{
    EXPECT_TRUE(res().res_OK);
    EXPECT_TRUE(s_loaded->messages.isEmpty()) << s_loaded->messages.join(u'\n').toStdString();
    EXPECT_TRUE(res().trtJudge.isLoaded());
}

TEST_F(ResourceMixFull, ListsHoldTheCountsTheClientExpects)
{
    const TKQGoResourceMIX& r = res();
    const struct
    {
        const char* what;
        // Both numbers have the type that size() returns, so they compare without a conversion.
        qsizetype have, want;
    } lists[] = {
        {"country flags", r.ListBmp_UsCountry.size(), 300},
        {"group logos", r.ListBmp_UsGrpLogo.size(), 60},
        {"group tree icons", r.ZRGrpTvBmp_List.size(), 21},
        {"group operations", r.ZRGrpOpeBtnIc_List.size(), 20},
        {"group operations off", r.ZRGrpOpeBtnIc_List_A.size(), 20},
        {"backgrounds", r.bak_bmpList.size(), 12},
        {"small buttons A", r.SMBTNList_A.size(), 3},
        {"small buttons B", r.SMBTNList_B.size(), 3},
        {"scroll buttons", r.SclWvBtnList.size(), 8},
        {"scroll buttons off", r.SclWvBtnAList.size(), 8},
        {"direction buttons", r.DirectBtnList.size(), 9},
        {"direction buttons off", r.DirectBtnAList.size(), 9},
        {"tool buttons", r.NormToolsBtnList.size(), 13},
        {"tool buttons off", r.NormToolsBtnAList.size(), 13},
        {"mail icons", r.UsMailIcnList.size(), 6},
        {"mail icons off", r.UsMailIcnList_A.size(), 6},
        {"small icons", r.SBtnIcnList.size(), 28},
        {"small icons off", r.SBtnIcnAList.size(), 28},
        {"menu icons", r.SMenuIconList.size(), 11},
        {"menu images", r.SMenuIconList_GDImg.size(), 11},
        {"Go type icons", r.StoneIconList_GO.size(), 10},
        {"Chinese-chess type icons", r.StoneIconList_CC.size(), 10},
        {"chess type icons", r.StoneIconList_IC.size(), 10},
        {"Go guesses", r.ZRCntGuess_GO.size(), 3},
        {"Chinese-chess guesses", r.ZRCntGuess_CC.size(), 3},
        {"chess guesses", r.ZRCntGuess_IC.size(), 3},
        {"bet pictures", r.bet_clrinfo_vscp.size(), 3},
        {"Go boards", r.img_bg.size(), 6},
        {"black stones", r.imgstone_bk.size(), 4},
        {"white stones", r.imgstone_wt.size(), 4},
        {"Chinese-chess sets", r.CC_StoneList.size(), 3},
        {"Chinese-chess menu pieces", r.CC_MenuStoneList.size(), 14},
        {"chess boards", r.IC_BoardList.size(), 3},
        {"flat chess sets", r.IC_PtStoneList.size(), 2},
        {"raised chess sets", r.IC_3DStoneList.size(), 2},
        {"plain chess pieces", r.IC_NMStoneList.size(), 12},
        {"chess menu pieces", r.IC_MenuStoneList.size(), 12},
        {"user faces", r.User_FaceImg.size(), 24},
    };
    // EXPECT rather than ASSERT, so one run names all the lists with a wrong length.
    for (const auto& l : lists)
        EXPECT_EQ(l.have, l.want) << l.what;
    // The outer lists count sets; these loops check that each set is complete, since a piece is
    // found by its index within the set.
    for (const auto& set : r.CC_StoneList)
        EXPECT_EQ(set.size(), 14);
    for (const auto& board : r.IC_BoardList)
        EXPECT_EQ(board.size(), 3);
    for (const auto& set : r.IC_PtStoneList + r.IC_3DStoneList)
        EXPECT_EQ(set.size(), 12);
    // Four groups of chat faces with 16, 16, 12 and 12 pictures; names and counts run in parallel
    // by group.
    EXPECT_EQ(r.face_counts, (QList<int>{16, 16, 12, 12}));
    EXPECT_EQ(r.face_names.size(), 4);
}

TEST_F(ResourceMixFull, PicturesHaveTheirSizes)
{
    const TKQGoResourceMIX& r = res();
    // ASSERT ends the test at the first wrong size, so one bad cut does not print hundreds of
    // failures.
    for (const QImage& flag : r.ListBmp_UsCountry)
        ASSERT_EQ(flag.size(), QSize(24, 24));
    for (const QImage& logo : r.ListBmp_UsGrpLogo + r.ZRGrpTvBmp_List)
        ASSERT_EQ(logo.size(), QSize(24, 24));
    for (const QImage& piece : r.CC_MenuStoneList + r.IC_MenuStoneList)
        ASSERT_EQ(piece.size(), QSize(18, 18));
    EXPECT_EQ(r.bmp_OK.size(), QSize(56, 28));
    EXPECT_EQ(r.bmp_NO.size(), QSize(56, 28));
    EXPECT_EQ(r.listbmp_rmic.size(), QSize(360, 90)); // 5 rows of 20 icons of 18 pixels
    EXPECT_GE(r.img_bg[0].width(), 401);              // stretched, not tiled, by the painter
    // Until something else is selected, the current board and stones are the first of their lists.
    EXPECT_EQ(r.get_BoardImg(), r.img_bg[0]);
    EXPECT_EQ(r.get_BKStoneImg(), r.imgstone_bk[0]);
    EXPECT_EQ(r.get_WTStoneImg(), r.imgstone_wt[0]);
    EXPECT_FALSE(r.CC_ChuHe.isNull());
    EXPECT_EQ(r.CC_ChuHe.width(), 3 * r.CC_ChuHe.height());
    EXPECT_FALSE(r.IC_3DSHADOW.isNull());
    EXPECT_FALSE(r.IC_MOVMARK.isNull());
    EXPECT_FALSE(r.IC_MOVMARKSRC.isNull());
    EXPECT_FALSE(r.InvGPImg_GO.isNull());
    EXPECT_FALSE(r.pngimg_orgtxt.isNull());
    EXPECT_FALSE(r.CURSOR_BK.pixmap().isNull());
    EXPECT_EQ(r.CURSOR_BK.pixmap().size(), QSize(32, 32));
    EXPECT_FALSE(r.atimg_wait.isEmpty());
    // transparency from the bottom-left pixel: a flag's corner is clear, its middle is not
    EXPECT_EQ(qAlpha(r.ListBmp_UsCountry[45].pixel(0, 23)), 0);
    // The middle of the same flag must stay opaque, or the colour key has taken more than the
    // background.
    EXPECT_EQ(qAlpha(r.ListBmp_UsCountry[45].pixel(12, 12)), 255);
    // flag 45 is the square at column 5, row 2 of the sheet
    TKQResPack flags;
    // The sheet is read again straight from the pack, so the cut is compared with its source and
    // not with another product of the holder.
    ASSERT_TRUE(flags.Open(s_dir->file(QStringLiteral("KQMGP.rcc"))));
    // Flags are cut row by row, 20 to a row: 45 = 2 * 20 + 5, so the square starts at x = 5 * 24 =
    // 120 and y = 2 * 24 = 48.
    const QImage sheet = QImage::fromData(*flags.Item(TKQResPack::Kind::Bitmap, 100));
    // The source pixel's alpha is set to 255 before comparing, so the three points must match in
    // colour and also be opaque in the cut flag.
    for (const QPoint pt : {QPoint(12, 12), QPoint(3, 8), QPoint(20, 16)})
        EXPECT_EQ(r.ListBmp_UsCountry[45].pixel(pt), sheet.pixel(QPoint(120, 48) + pt) | 0xff000000u);
    // the menu pieces: white around the piece is clear
    EXPECT_EQ(qAlpha(r.CC_MenuStoneList[0].pixel(0, 0)), 0);
}

TEST_F(ResourceMixFull, EverySoundIsAWaveFile)
{
    const TKQGoResourceMIX& r = res();
    // Pointers to the holder's own arrays, so nothing is copied. The list is kept by hand: a sound
    // added to the holder is not checked until it is added here and to the count below.
    const QByteArray* sounds[] = {
        &r.WAVEHANDLE_GO,     &r.WAVEHANDLE_PASS,   &r.WAVEHANDLE_EATONE,  &r.WAVEHANDLE_EATMORE,  &r.WAVEHANDLE_REQ,
        &r.WAVEHANDLE_CCREQ,  &r.WAVEHANDLE_ICREQ,  &r.WAVEHANDLE_GMBEGIN, &r.WAVEHANDLE_BGSCT,    &r.WAVEHANDLE_QZY,
        &r.WAVEHANDLE_CSPF,   &r.WAVEHANDLE_CT4,    &r.WAVEHANDLE_CT3,     &r.WAVEHANDLE_CT2,      &r.WAVEHANDLE_CT1,
        &r.WAVEHANDLE_S58M,   &r.WAVEHANDLE_S55M,   &r.WAVEHANDLE_S28M,    &r.WAVEHANDLE_S25M,     &r.WAVEHANDLE_S8M,
        &r.WAVEHANDLE_S5M,    &r.WAVEHANDLE_S10M,   &r.WAVEHANDLE_S20M,    &r.WAVEHANDLE_S30M,     &r.WAVEHANDLE_S40M,
        &r.WAVEHANDLE_S50M,   &r.WAVEHANDLE_S9,     &r.WAVEHANDLE_S8,      &r.WAVEHANDLE_S7,       &r.WAVEHANDLE_S6,
        &r.WAVEHANDLE_S5,     &r.WAVEHANDLE_S4,     &r.WAVEHANDLE_S3,      &r.WAVEHANDLE_S2,       &r.WAVEHANDLE_S1,
        &r.WAVEHANDLE_CC_SEL, &r.WAVEHANDLE_CC_GO,  &r.WAVEHANDLE_CC_EAT,  &r.WAVEHANDLE_CC_CHK,   &r.WAVEHANDLE_IC_SEL,
        &r.WAVEHANDLE_IC_GO,  &r.WAVEHANDLE_IC_EAT, &r.WAVEHANDLE_IC_CHK,  &r.WAVEHANDLE_ATTENTION};
    ASSERT_EQ(std::size(sounds), 44u);
    for (const QByteArray* s : sounds) {
        // 44 bytes is the size of the plain PCM wave header, so a longer array has at least some
        // sound data. RIFF stands at byte 0 and WAVE at byte 8, with a four-byte length between
        // them.
        ASSERT_GT(s->size(), 44);
        EXPECT_TRUE(s->startsWith("RIFF"));
        EXPECT_EQ(s->mid(8, 4), QByteArray("WAVE"));
    }
}

TEST_F(ResourceMixFull, WritesTheFilesOtherPartsRead)
{
    // Relative paths of files the load must leave on disk. For numbered series mostly the ends are
    // listed, since a missing end shows a wrong count.
    QStringList faces;
    for (const QString& f : TOOLBTN_FILES + GMRUNT_FILES)
        faces << RESDIR_FACES + f;
    // The first face of each of the four groups: 1100, 1200, 1300 and 1400.
    for (int g = 0; g < 4; ++g)
        faces << RESDIR_FACES + QString::number(1100 + 100 * g) + QStringLiteral(".gif");
    for (const QString& f : FLASH_FILES)
        faces << RESDIR_FLASH + f;
    faces << RESDIR_USFACES + QStringLiteral("U10001.png") << RESDIR_USFACES + QStringLiteral("U10024.png")
          << RESDIR_USICON + QStringLiteral("0.bmp") << RESDIR_USICON + QStringLiteral("59.bmp")
          << QStringLiteral("KQGO.ico") << RESFILE_GRPDSC;
    for (const QString& f : faces)
        EXPECT_TRUE(s_dir->exists(f)) << f.toStdString();
    // The 60 logos are numbered from 0, so 59.bmp is the last and 60.bmp would be one too many.
    EXPECT_FALSE(s_dir->exists(RESDIR_USICON + QStringLiteral("60.bmp")));
    QFile shipped(QStringLiteral(KQ_SOURCE_DIR "/assets/grpdsc.ini"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(s_dir->read(RESFILE_GRPDSC), shipped.readAll());
    // logo files: 22 x 22, a white border of 2 around the 18 x 18 logo
    QImage icon(s_dir->file(RESDIR_USICON + QStringLiteral("0.bmp")));
    // 18 pixels of logo and 2 of border on either side make 22. The point (1, 11) lies in the
    // second column of the border and so checks its width; (11, 11) lies in the logo.
    ASSERT_EQ(icon.size(), QSize(22, 22));
    EXPECT_EQ(icon.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(icon.pixel(21, 21), qRgb(255, 255, 255));
    EXPECT_EQ(icon.pixel(1, 11), qRgb(255, 255, 255));
    EXPECT_NE(icon.pixel(11, 11), qRgb(255, 255, 255));
}

TEST_F(ResourceMixFull, TemplatesAndSettingsAfterLoading)
{
    const TKQGoResourceMIX& r = res();
    // This template still has its marker after loading, to be filled at use, while the face page
    // below already has the face folder in place of %1%.
    EXPECT_TRUE(r.ZRUSLoginJmp_Html.contains(QStringLiteral("%3%")));
    EXPECT_FALSE(r.ZRUSFaceSel_Html.contains(QStringLiteral("%1%")));
    EXPECT_TRUE(r.ZRUSFaceSel_Html.contains(s_dir->folder() + RESDIR_USFACES));
    EXPECT_TRUE(r.ZRUSFaceSel_Html.contains(QStringLiteral("hd_pmt")));
    EXPECT_EQ(r.first_facekey, QStringLiteral("U10001"));
    // Without an argument the lookup falls to a default face; an unknown key gives a null image
    // and not that default.
    EXPECT_FALSE(r.get_UsFace().isNull());
    EXPECT_TRUE(r.get_UsFace(QStringLiteral("U99999")).isNull());
    EXPECT_EQ(r.now_shadow, 9);
    EXPECT_EQ(r.now_board3d, 45);
    EXPECT_EQ(r.CC_Board3D, 45);
    EXPECT_EQ(r.CC_NowShaDow, 0);
    EXPECT_TRUE(r.is_mouseCrt);
    EXPECT_TRUE(r.IC_IsStone3D);
    EXPECT_EQ(r.zrskin_count, 0); // until the skin pack is read
}

// ---- selections ------------------------------------------------------------------------------

TEST(ResourceMixSelections, ChineseChessShadowAndDepth)
{
    TKQPackTestFolder dir;
    // This library is the first file the load asks for, so the load stops before it reads a pack.
    dir.remove(QStringLiteral("GoStar5M.so")); // nothing else is loaded: the setters stand alone
    Loaded l = load(dir);
    // The shadow is the input plus 7 when that input is above 0, else 0: 1 gives 8 and 3 gives 10.
    // The depth is 15 times the input, negative values included: -3 gives -45.
    const struct
    {
        int in, shadow, depth;
    } cases[] = {{-3, 0, -45}, {0, 0, 0}, {1, 8, 15}, {3, 10, 45}};
    for (const auto& c : cases) {
        l.res->set_CCHsSkinShadow(c.in);
        l.res->set_CCHsSkinBD3D(c.in);
        EXPECT_EQ(l.res->CC_NowShaDow, c.shadow) << c.in;
        EXPECT_EQ(l.res->CC_Board3D, c.depth) << c.in;
    }
}

// The setters answer with true or false, and a refused index must leave the earlier choice in
// force.
TEST_F(ResourceMixFull, BoardAndStoneSelectionKeepsTheLastGoodOne)
{
    TKQGoResourceMIX& r = res();
    EXPECT_TRUE(r.set_BoardImg(2));
    EXPECT_EQ(r.get_BoardImg(), r.img_bg[2]);
    // There are six boards, so 6 is the first index past the end; with four stones the same holds
    // for 4 below.
    EXPECT_FALSE(r.set_BoardImg(6));
    EXPECT_FALSE(r.set_BoardImg(-1));
    EXPECT_EQ(r.get_BoardImg(), r.img_bg[2]);
    EXPECT_TRUE(r.set_StoneImg(3));
    EXPECT_EQ(r.get_BKStoneImg(), r.imgstone_bk[3]);
    EXPECT_EQ(r.get_WTStoneImg(), r.imgstone_wt[3]);
    EXPECT_FALSE(r.set_StoneImg(4));
    EXPECT_EQ(r.get_WTStoneImg(), r.imgstone_wt[3]);
    // Back to the first board and stones, which the test of the picture sizes expects in this
    // shared holder.
    r.set_BoardImg(0);
    r.set_StoneImg(0);
}

// ---- missing packs: load order and messages -----------------------------------------------------

struct MissingCase
{
    const char* file;
    // Joined straight to the path, so a leading blank, where the message has one, is part of the
    // suffix.
    const char* suffix;
    // something the next step loads, which must stay empty
    std::function<bool(const TKQGoResourceMIX&)> nextUntouched;
};

class ResourceMixMissing : public ::testing::TestWithParam<MissingCase>
{};

// One file is taken away from an otherwise complete folder. Exactly one message shows that the
// load stopped there, since going on could add more, and the predicate shows that a later step did
// not run.
TEST_P(ResourceMixMissing, ReportsThePathAndStops)
{
    const MissingCase& c = GetParam();
    TKQPackTestFolder dir;
    dir.remove(QLatin1String(c.file));
    Loaded l = load(dir);
    EXPECT_FALSE(l.res->res_OK);
    ASSERT_EQ(l.messages.size(), 1) << l.messages.join(u'\n').toStdString();
    EXPECT_EQ(l.messages[0], dir.folder() + QLatin1String(c.file) + QLatin1String(c.suffix));
    EXPECT_TRUE(c.nextUntouched(*l.res));
}

// The cases stand in load order, and each predicate looks at something a later file supplies.
// Without KQGOA.rcc, for instance, the black stones from KQGOB.rcc must be absent. Moving a step
// in the load means choosing the predicates around it again.
INSTANTIATE_TEST_SUITE_P(
    LoadOrder, ResourceMixMissing,
    ::testing::Values(
        MissingCase{"GoStar5M.so", "Not Found!", [](const auto& r) { return r.img_bg.isEmpty(); }},
        MissingCase{"KQGOA.rcc", "Not Found!", [](const auto& r) { return r.imgstone_bk.isEmpty(); }},
        MissingCase{"KQGOB.rcc", "Not Found!", [](const auto& r) { return r.bak_bmpList.isEmpty(); }},
        MissingCase{"KQGOBN.rcc", "Not Found!", [](const auto& r) { return r.ListBmp_UsGrpLogo.isEmpty(); }},
        MissingCase{"KQGo.rcc", "Not Found!", [](const auto& r) { return r.ListBmp_UsGrpLogo.isEmpty(); }},
        MissingCase{"ZRUsGrp.dat", " Not Found!", [](const auto& r) { return r.ListBmp_UsCountry.isEmpty(); }},
        MissingCase{"KQMGP.rcc", "Not Found!", [](const auto& r) { return r.SBtnIcnList.isEmpty(); }},
        MissingCase{"KQGOC.rcc", "Not Found!", [](const auto& r) { return r.WAVEHANDLE_GO.isEmpty(); }},
        MissingCase{"KQGOD.rcc", "Not Found!", [](const auto& r) { return r.ZRUSLoginJmp_Html.isEmpty(); }},
        MissingCase{"KQGOL.rcc", "Not Found!", [](const auto& r) { return r.face_names.isEmpty(); }},
        MissingCase{"KQGOF.rcc", "Not Found!",
                    [](const auto& r) {
                        // This step leaves files rather than a list, so the disk is asked as well.
                        return !QFile::exists(r.file_path + RESDIR_FLASH + FLASH_FILES[0]) && r.User_FaceImg.isEmpty();
                    }},
        MissingCase{"KQGOK.rcc", "Not Found!", [](const auto& r) { return r.User_FaceImg.isEmpty(); }},
        MissingCase{"KQGOP.rcc", "Not Found!", [](const auto& r) { return r.CC_StoneList.isEmpty(); }},
        MissingCase{"KQCCS.rcc", " Not Found!",
                    [](const auto& r) { return r.IC_NMStoneList.isEmpty() && r.ZRGrpTvBmp_List.isEmpty(); }},
        MissingCase{"KQICS.rcc", " Not Found!", [](const auto& r) { return r.ZRGrpTvBmp_List.isEmpty(); }},
        MissingCase{"KQGPC.rcc", " Not Found!",
                    [](const auto& r) { return !QFile::exists(r.file_path + RESDIR_FACES + TOOLBTN_FILES[0]); }}));

// A file that is there but is no pack (or no library) is reported as damaged, not as
// missing, and the load stops there.
TEST(ResourceMixDamaged, AFileThatIsNoPackIsReportedDamaged)
{
    // Files from different steps of the load, the library among them, so the check for damage is
    // shown to hold beyond one reader.
    for (const char* file : {"KQGOD.rcc", "KQGOA.rcc", "KQCCS.rcc", "KQGPC.rcc", "GoStar5M.so"}) {
        TKQPackTestFolder dir;
        // The file exists and can be opened, so it passes the test for a missing file and fails on
        // its content.
        dir.write(QLatin1String(file), QByteArray(4096, 'x'));
        Loaded l = load(dir);
        EXPECT_FALSE(l.res->res_OK) << file;
        EXPECT_EQ(l.messages, QStringList{dir.folder() + QLatin1String(file) +
                                          QStringLiteral(" is damaged; please download the program again.")})
            << file;
    }
}

// Several clients started from one program folder at once: each keeps the start-up ini
// texts of its own load, whatever the others do, and none of them is written beside the
// program (where one client's dictionaries removed what another had still to read).
TEST(ResourceMixStartTexts, EveryClientOfAFolderKeepsItsOwnCopy)
{
    TKQPackTestFolder dir;
    // The pack's raw items, by kind and id, as the measure for what the holder keeps.
    const TKQPackTestFolder::Items pack = dir.items(QStringLiteral("KQGOL.rcc"));
    Loaded first = load(dir);
    // The second holder loads while the first one is alive, so a text that the first load used up
    // or moved would be missing here.
    Loaded second = load(dir);
    struct Text
    {
        const char* file;
        const char* item;
        // A pointer to member, so one loop can compare each field with its pack item in both
        // holders.
        QByteArray TKQGoResourceMIX::*field;
    };
    const Text texts[] = {
        {"lang.ini", "rcdata/100", &TKQGoResourceMIX::Lang_Ini},
        {"servnet.ini", "rcdata/200", &TKQGoResourceMIX::ServList_Ini},
        {"wordshield.ini", "rcdata/300", &TKQGoResourceMIX::WordShield_Ini},
        {"lgntur.ini", "rcdata/800", &TKQGoResourceMIX::LgnUrl_Ini},
        {"cntrule.ini", "rcdata/500", &TKQGoResourceMIX::CntRule_Ini},
        {"usrgsif.ini", "rcdata/910", &TKQGoResourceMIX::UsrGsIf_Ini},
    };
    for (const Text& t : texts) {
        EXPECT_FALSE(dir.exists(QLatin1String(t.file))) << t.file;
        for (const Loaded* l : {&first, &second}) {
            EXPECT_TRUE(l->res->res_OK);
            // value() gives an empty array for an item the pack lacks, so without this check two
            // empty texts would pass as equal.
            EXPECT_FALSE(((*l->res).*t.field).isEmpty()) << t.file;
            EXPECT_EQ((*l->res).*t.field, pack.value(QLatin1String(t.item))) << t.file;
        }
    }
    // the copy reads as the file did, a byte-order mark and CR LF included
    const TKQIniFile ini = TKQGoResourceMIX::iniText("\xEF\xBB\xBF[APP]\r\nAPP_TITLE=\xE5\x9B\xB4 Go\r\n");
    EXPECT_EQ(ini.ReadString(QStringLiteral("APP"), QStringLiteral("APP_TITLE"), QString()),
              QString::fromUtf8("围 Go"));
}

// The packs' own files (faces, animations, group icons) are written behind the load but
// before it ends: one that cannot be written fails the load with its message.
TEST(ResourceMixDamaged, PackFileThatCannotBeWritten)
{
    // One path for each of three kinds of file: an animation, a group icon and a chat face.
    for (const QString& rel : {RESDIR_FLASH + QStringLiteral("rdwin.swf"), RESDIR_USICON + QStringLiteral("59.bmp"),
                               RESDIR_FACES + QStringLiteral("1100.gif")}) {
        TKQPackTestFolder dir;
        // A directory under the file's own name stands in the way, so opening the file for writing
        // fails whatever rights the user running the test has.
        ASSERT_TRUE(QDir().mkpath(dir.file(rel))) << rel.toStdString();
        Loaded l = load(dir);
        EXPECT_FALSE(l.res->res_OK) << rel.toStdString();
        EXPECT_EQ(l.messages, QStringList{dir.file(rel) + QStringLiteral(" cannot be written!")});
    }
}

// The numbers of groups and faces come from the pack's strings, not from constants: string 100
// gives the groups, 201 and 202 the faces in each.
TEST(ResourceMixDamaged, ChatFacePackOfTwoGroups)
{
    TKQPackTestFolder dir;
    TKQPackTestFolder::Items faces = dir.items(QStringLiteral("KQGOF.rcc"));
    faces.insert(QStringLiteral("string/100"), "2");
    faces.insert(QStringLiteral("string/201"), "3");
    faces.insert(QStringLiteral("string/202"), "2");
    // The items of the groups left out stay in the pack, so the files below show that the counts
    // decide what is written.
    dir.writePack(QStringLiteral("KQGOF.rcc"), faces);
    Loaded l = load(dir);
    EXPECT_TRUE(l.res->res_OK);
    EXPECT_EQ(l.res->face_counts, (QList<int>{3, 2}));
    // Group k starts at 1100 + 100 * k: three faces give 1100 to 1102, two give 1200 and 1201.
    // QDir sorts by name unless told otherwise, so the order is fixed; the filter leaves out files
    // whose names do not begin with 1.
    QStringList gifs = QDir(dir.file(RESDIR_FACES)).entryList({QStringLiteral("1*.gif")}, QDir::Files);
    EXPECT_EQ(gifs, (QStringList{"1100.gif", "1101.gif", "1102.gif", "1200.gif", "1201.gif"}));
}

// Broken content of these kinds fails the load through res_OK alone, and the caller gets no text
// to show.
TEST(ResourceMixDamaged, FailuresWithoutAMessage)
{
    const struct
    {
        const char* pack;
        const char* item;
        // Doubles as the switch between the two kinds of change: a value replaces the item, an
        // empty one removes it.
        QByteArray value; // empty: the item is removed
    } cases[] = {
        {"KQGOA.rcc", "string/100", "six"},         // count that is no number
        {"KQGOA.rcc", "rcdata/3002", "not a jpeg"}, // broken board
        {"KQGOBN.rcc", "rcdata/11007", {}},         // missing button background
        {"KQCCS.rcc", "rcdata/1303", {}},           // missing piece
        {"KQGOB.rcc", "string/200", "1000"},        // stone count far beyond the pack
        {"KQICS.rcc", "string/700", "-1"},          // negative count
        {"KQGOP.rcc", "string/102", "U10001"},      // a face id twice
        {"KQGOP.rcc", "string/101", "../../x"},     // a face id that is no file name
        {"KQGPC.rcc", "bitmap/18000", encode(QImage(100, 24, QImage::Format_RGB32), "PNG")}, // strip too short
    };
    for (const auto& c : cases) {
        TKQPackTestFolder dir;
        if (c.value.isEmpty())
            dir.changePack(QLatin1String(c.pack), {QLatin1String(c.item)});
        else
            dir.changePack(QLatin1String(c.pack), {}, {{QLatin1String(c.item), c.value}});
        Loaded l = load(dir);
        EXPECT_FALSE(l.res->res_OK) << c.pack << " " << c.item;
        EXPECT_TRUE(l.messages.isEmpty()) << c.pack << " " << c.item;
        // Matters for the id "../../x": used as a file name it would lead out of the face folder,
        // so no x.png may appear in the program folder.
        EXPECT_FALSE(dir.exists(QStringLiteral("x.png")));
    }
}

TEST(ResourceMixDamaged, ToleratedGaps)
{
    TKQPackTestFolder dir;
    // White stones are items 2000 + i, so this is the one at index 1. Its place in the list is
    // kept with a null image, and the stones after it keep their indexes.
    dir.changePack(QStringLiteral("KQGOB.rcc"), {QStringLiteral("rcdata/2001")}); // a missing stone draws nothing
    dir.changePack(QStringLiteral("KQGOD.rcc"), {QStringLiteral("wave/7016")});   // a missing sound plays nothing
    // Zero is a valid number of user faces, unlike the zero-free counts of boards and stones in
    // the other tests; the list, the first key and the default face then stay empty.
    dir.changePack(QStringLiteral("KQGOP.rcc"), {}, {{QStringLiteral("string/100"), "0"}}); // no user faces
    Loaded l = load(dir);
    EXPECT_TRUE(l.res->res_OK) << l.messages.join(u'\n').toStdString();
    EXPECT_TRUE(l.res->imgstone_wt[1].isNull());
    EXPECT_FALSE(l.res->imgstone_wt[0].isNull());
    EXPECT_TRUE(l.res->WAVEHANDLE_S58M.isEmpty());
    EXPECT_TRUE(l.res->User_FaceImg.isEmpty());
    EXPECT_TRUE(l.res->first_facekey.isEmpty());
    EXPECT_TRUE(l.res->get_UsFace().isNull());
}

// Menu pieces: white is their transparent colour, whatever colour their corner has.
TEST(ResourceMixDamaged, MenuPiecesMakeOnlyWhiteTransparent)
{
    // A piece in one colour up to its corners. If the bottom-left pixel chose the transparent
    // colour, as it does for flags and logos, the whole piece would vanish.
    QImage solid(40, 40, QImage::Format_ARGB32);
    solid.fill(QColor(160, 20, 20));
    QImage onWhite(40, 40, QImage::Format_ARGB32);
    onWhite.fill(Qt::white);
    // A 20 x 20 square in the middle of a 40 x 40 white ground. Scaled to 18 x 18 it covers about
    // 4.5 to 13.5, so (9, 9) lies well inside and the corners stay white.
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            onWhite.setPixel(x, y, qRgb(20, 20, 160));
    TKQPackTestFolder dir;
    // Piece k of the first set is item 1001 + 100 * k, so these two become menu pieces 0 and 1.
    dir.changePack(QStringLiteral("KQCCS.rcc"), {},
                   {{QStringLiteral("rcdata/1001"), encode(solid, "PNG")},
                    {QStringLiteral("rcdata/1101"), encode(onWhite, "PNG")}});
    dir.changePack(QStringLiteral("KQICS.rcc"), {}, {{QStringLiteral("rcdata/30001"), encode(solid, "PNG")}});
    Loaded l = load(dir);
    ASSERT_TRUE(l.res->res_OK) << l.messages.join(u'\n').toStdString();
    for (const QImage& piece : {l.res->CC_MenuStoneList[0], l.res->IC_MenuStoneList[0]}) {
        ASSERT_EQ(piece.size(), QSize(18, 18));
        // (0, 17) is the bottom-left pixel of the 18 x 18 result, the one a corner key would have
        // cleared.
        EXPECT_EQ(qAlpha(piece.pixel(0, 17)), 255);
        EXPECT_EQ(qAlpha(piece.pixel(9, 9)), 255);
    }
    const QImage& framed = l.res->CC_MenuStoneList[1];
    EXPECT_EQ(qAlpha(framed.pixel(0, 17)), 0);
    EXPECT_EQ(qAlpha(framed.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(framed.pixel(9, 9)), 255);
}

// A checked item missing: the pack's message, and what was done before it stays.
struct MissingItemCase
{
    const char* pack;
    const char* item;
    const char* suffix;
    // Gets the holder and the folder, because some steps fill lists and others write files.
    std::function<void(const TKQGoResourceMIX&, const TKQPackTestFolder&)> check;
};

class ResourceMixMissingItem : public ::testing::TestWithParam<MissingItemCase>
{};

// Unlike a missing pack, a missing item stops the load inside a step, so the test looks for traces
// of the part already done.
TEST_P(ResourceMixMissingItem, ReportsThePackAndKeepsWhatWasDone)
{
    const MissingItemCase& c = GetParam();
    TKQPackTestFolder dir;
    dir.changePack(QLatin1String(c.pack), {QLatin1String(c.item)});
    Loaded l = load(dir);
    EXPECT_FALSE(l.res->res_OK);
    EXPECT_EQ(l.messages, QStringList{dir.folder() + QLatin1String(c.pack) + QLatin1String(c.suffix)});
    c.check(*l.res, dir);
}

INSTANTIATE_TEST_SUITE_P(
    CheckedItems, ResourceMixMissingItem,
    ::testing::Values(
        MissingItemCase{
            "KQGOL.rcc", "rcdata/500", "have error please redown",
            [](const TKQGoResourceMIX& r, const TKQPackTestFolder& dir) {
                // the texts before the missing one are taken, none after it
                for (const QByteArray* taken : {&r.Lang_Ini, &r.ServList_Ini, &r.WordShield_Ini, &r.LgnUrl_Ini})
                    EXPECT_FALSE(taken->isEmpty());
                // The rule text is the missing item and the last text is read after it, so both
                // fields stay empty while the four above are filled.
                EXPECT_TRUE(r.CntRule_Ini.isEmpty());
                EXPECT_TRUE(r.UsrGsIf_Ini.isEmpty());
                for (const char* file : {"lang.ini", "servnet.ini", "cntrule.ini"})
                    EXPECT_FALSE(dir.exists(QLatin1String(file))) << file;
            }},
        MissingItemCase{"KQGOC.rcc", "rcdata/12510", "have error please redownload",
                        [](const TKQGoResourceMIX& r, const TKQPackTestFolder& dir) {
                            // The flags come from the pack before this one and stay, while the
                            // icon file is not written.
                            EXPECT_EQ(r.ListBmp_UsCountry.size(), 300);
                            EXPECT_FALSE(dir.exists(QStringLiteral("KQGO.ico")));
                        }},
        MissingItemCase{"KQGOK.rcc", "rcdata/1004", "have error please redownload",
                        [](const TKQGoResourceMIX&, const TKQPackTestFolder& dir) {
                            // The animations are written one after another, so a file from before
                            // the gap exists and one from behind it does not.
                            EXPECT_TRUE(dir.exists(RESDIR_FLASH + QStringLiteral("rdwin.swf")));
                            EXPECT_FALSE(dir.exists(RESDIR_FLASH + QStringLiteral("bkfail.swf")));
                        }},
        MissingItemCase{"KQGOF.rcc", "rcdata/1203", "have error please redownload",
                        [](const TKQGoResourceMIX& r, const TKQPackTestFolder& dir) {
                            // The faces before 1203 are on disk; the user faces come from a later
                            // pack, which is not reached.
                            EXPECT_TRUE(dir.exists(RESDIR_FACES + QStringLiteral("1202.gif")));
                            EXPECT_TRUE(r.User_FaceImg.isEmpty());
                        }}));

// ---- the user-group data file --------------------------------------------------------------------

TEST(ResourceMixGroupData, RefusedFiles)
{
    // 720 x 48 holds 30 x 2 = 60 logos of 24 pixels, which makes 61 the smallest count the sheet
    // cannot serve.
    QImage sheet(720, 48, QImage::Format_RGB32);
    sheet.fill(Qt::gray);
    const QByteArray bmp = encode(sheet, "BMP");
    const struct
    {
        const char* what;
        QByteArray data;
        // Tells how far the reading got: the description is written as soon as L is accepted,
        // before the logo count and the picture are looked at.
        bool descriptionWritten;
    } cases[] = {
        {"99 bytes", QByteArray(99, '\0'), false},
        {"100 bytes, L = 0, no picture", QByteArray(100, '\0'), true},
        {"L past the end", QByteArray("\1\0\0\0", 4) + be32(1000) + QByteArray(200, 'a'), false},
        {"L leaves no room for N", QByteArray("\1\0\0\0", 4) + be32(90) + QByteArray(92, 'a'), false},
        {"negative L", QByteArray("\1\0\0\0", 4) + be32(-5) + QByteArray(200, 'a'), false},
        {"more logos than the sheet", groupData("[GPBS]\n", 61, bmp), true},
        {"negative logo count", groupData("[GPBS]\n", -1, bmp), true},
    };
    // The sizes sit on the limits. 99 bytes is one below the least size. With L = 90 the count
    // would need bytes 98 to 101, but the file of 4 + 4 + 92 = 100 bytes ends at 99. A zero L
    // passes and gives an empty description.
    for (const auto& c : cases) {
        TKQPackTestFolder dir;
        dir.write(RESFILE_USGRP, c.data);
        Loaded l = load(dir);
        EXPECT_FALSE(l.res->res_OK) << c.what;
        EXPECT_EQ(l.messages,
                  QStringList{dir.file(RESFILE_USGRP) + QStringLiteral(" file error! please redownload program!")})
            << c.what;
        EXPECT_EQ(dir.exists(RESFILE_GRPDSC), c.descriptionWritten) << c.what;
        // A refused file leaves no logos at all, not the ones that could still be cut.
        EXPECT_TRUE(l.res->ListBmp_UsGrpLogo.isEmpty()) << c.what;
    }
}

TEST(ResourceMixGroupData, LogosAreCutRowByRow)
{
    // every logo square gets its own colour; the bottom-left pixel of each stays white
    QImage sheet(720, 48, QImage::Format_RGB32);
    // The colour depends on j and stays within a byte: the last, j = 59, has red 236 and green 19.
    // A logo cut from the wrong square therefore shows a wrong colour.
    for (int j = 0; j < 60; ++j) {
        QImage square(24, 24, QImage::Format_RGB32);
        square.fill(qRgb(j * 4, 255 - j * 4, 100));
        // This pixel names the transparent colour. Left in the square's own colour, it would turn
        // the whole logo clear.
        square.setPixel(0, 23, qRgb(255, 255, 255));
        // Square j goes to column j % 30 and row j / 30, so 31 lands at (24, 24).
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                sheet.setPixel(24 * (j % 30) + x, 24 * (j / 30) + y, square.pixel(x, y));
    }
    TKQPackTestFolder dir;
    // The count is 31 although the sheet has room for 60: the count decides how many are cut, and
    // a larger sheet is accepted.
    dir.write(RESFILE_USGRP, groupData("[GPBS]\nZRGRPALLCNT=0\n", 31, encode(sheet, "BMP")));
    Loaded l = load(dir);
    ASSERT_TRUE(l.res->res_OK) << l.messages.join(u'\n').toStdString();
    ASSERT_EQ(l.res->ListBmp_UsGrpLogo.size(), 31);
    // Logos 29 and 30 lie on either side of the row break, the point where a wrong row length
    // shows.
    EXPECT_EQ(l.res->ListBmp_UsGrpLogo[29].pixel(5, 5), qRgb(29 * 4, 255 - 29 * 4, 100)); // (696, 0)
    EXPECT_EQ(l.res->ListBmp_UsGrpLogo[30].pixel(5, 5), qRgb(30 * 4, 255 - 30 * 4, 100)); // (0, 24)
    EXPECT_EQ(qAlpha(l.res->ListBmp_UsGrpLogo[30].pixel(0, 23)), 0);
    EXPECT_EQ(dir.read(RESFILE_GRPDSC), QByteArray("[GPBS]\nZRGRPALLCNT=0\n"));
    // Files are numbered from 0, so 31 logos end at 30.bmp.
    EXPECT_TRUE(dir.exists(RESDIR_USICON + QStringLiteral("30.bmp")));
    EXPECT_FALSE(dir.exists(RESDIR_USICON + QStringLiteral("31.bmp")));
}

// ---- background skins ----------------------------------------------------------------------------

namespace {
// Takes the main window's place and notes what it is told. Lists rather than last values, so a
// call made twice or not at all shows in their length.
struct SkinRecorder : IKQMainSkin
{
    QList<DrawStyle> styles;
    QList<QImage> pictures;
    void set_SkinBkImgDwStyle(DrawStyle style) override { styles << style; }
    void set_MFormSkinPic(const QImage& picture) override { pictures << picture; }
};
} // namespace

TEST(ResourceMixSkins, ChosenSkinAndFiles)
{
    TKQPackTestFolder dir;
    Loaded l = load(dir);
    ASSERT_TRUE(l.res->res_OK);
    const struct
    {
        // The index asked for and the one used: indexes outside 0 to 5 fall back to the first
        // skin, 6 being the first past the end.
        int index, shown;
    } cases[] = {{-1, 0}, {6, 0}, {2, 2}, {5, 5}};
    for (const auto& c : cases) {
        SkinRecorder skin;
        // The same holder serves all four choices, so a repeated skin load must work over the
        // files of the one before.
        l.res->load_bkimgs(c.index, &skin);
        EXPECT_TRUE(l.res->res_OK);
        EXPECT_EQ(l.res->zrskin_count, 6);
        ASSERT_EQ(skin.pictures.size(), 1);
        // The picture handed over is compared with the file written for the same skin. Sizes are
        // enough here.
        const QImage written(dir.file(RESDIR_SKIMG + TKQGoResourceMIX::get_SkinBkImgFName(c.shown)));
        EXPECT_EQ(skin.pictures[0].size(), written.size()) << c.index;
        // the small last skin is tiled, the others stretched
        EXPECT_EQ(skin.styles, QList<IKQMainSkin::DrawStyle>{c.shown == 5 ? IKQMainSkin::spfdws_title
                                                                          : IKQMainSkin::spfdws_stretch});
    }
    // File names count from 1 while the indexes count from 0, so index 5 is kqzrskbk_6.jpg.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(dir.exists(RESDIR_SKIMG + QStringLiteral("kqzrskbk_%1.jpg").arg(i + 1)));
    EXPECT_FALSE(l.res->bkimg_ivtdlg.isNull());
    EXPECT_FALSE(l.res->bgimg_iccstvs.isNull());
    // teardown removes the folders it wrote into, and leaves "other"
    l.res.reset();
    // Destroying the holder removes these directories with what it wrote into them, so nothing may
    // rely on the files once it is gone.
    for (const QString& d : {RESDIR_FACES, RESDIR_USFACES, RESDIR_SKIMG, RESDIR_FLASH, RESDIR_USICON})
        EXPECT_FALSE(QDir(dir.file(d)).exists()) << d.toStdString();
    EXPECT_TRUE(QDir(dir.file(RESDIR_OTHER)).exists());
    EXPECT_FALSE(dir.exists(RESFILE_GRPDSC));
}

TEST(ResourceMixSkins, WidthDecidesTilingAndZeroSkinsChangeNothing)
{
    TKQPackTestFolder dir;
    // One pixel apart, on either side of the limit: a width of 347 is tiled, 348 is stretched.
    QImage narrow(347, 200, QImage::Format_RGB32), wide(348, 200, QImage::Format_RGB32);
    narrow.fill(Qt::blue);
    wide.fill(Qt::red);
    dir.changePack(QStringLiteral("KQGOS.rcc"), {},
                   {{QStringLiteral("string/2000"), "2"},
                    {QStringLiteral("rcdata/2001"), encode(narrow, "JPEG")},
                    {QStringLiteral("rcdata/2002"), encode(wide, "JPEG")}});
    Loaded l = load(dir);
    SkinRecorder skin;
    l.res->load_bkimgs(0, &skin);
    l.res->load_bkimgs(1, &skin);
    EXPECT_EQ(skin.styles, (QList<IKQMainSkin::DrawStyle>{IKQMainSkin::spfdws_title, IKQMainSkin::spfdws_stretch}));

    // The count is read afresh at each call, so the same holder now meets a pack without skins.
    dir.changePack(QStringLiteral("KQGOS.rcc"), {}, {{QStringLiteral("string/2000"), "0"}});
    SkinRecorder none;
    // Cleared by hand, so that its return shows the dialog backgrounds are read even when there is
    // no skin to show.
    l.res->bkimg_ivtdlg = QImage();
    l.res->load_bkimgs(0, &none);
    EXPECT_TRUE(l.res->res_OK);
    // No skin means no call to the window, which keeps the picture it has.
    EXPECT_TRUE(none.pictures.isEmpty());
    EXPECT_FALSE(l.res->bkimg_ivtdlg.isNull());
}

TEST(ResourceMixSkins, Failures)
{
    TKQPackTestFolder dir;
    Loaded l = load(dir);
    ASSERT_TRUE(l.res->res_OK);
    // Skin i is item 2001 + i, so the third skin is gone; the second, written before it, must
    // still be on disk.
    dir.changePack(QStringLiteral("KQGOS.rcc"), {QStringLiteral("rcdata/2003")});
    SkinRecorder skin;
    l.res->load_bkimgs(0, &skin);
    EXPECT_FALSE(l.res->res_OK);
    EXPECT_EQ(l.messages, QStringList{dir.folder() + QStringLiteral("KQGOS.rcchave error please redownload")});
    EXPECT_TRUE(dir.exists(RESDIR_SKIMG + QStringLiteral("kqzrskbk_2.jpg")));

    // The holder goes on adding to the same list, so the old message has to go before the next
    // case.
    l.messages.clear();
    // Puts the third skin back and takes away a dialog background instead, which fails without a
    // message. The picture's content does not matter, just that it is a JPEG.
    dir.changePack(QStringLiteral("KQGOS.rcc"), {QStringLiteral("rcdata/1015")},
                   {{QStringLiteral("rcdata/2003"), encode(QImage(400, 300, QImage::Format_RGB32), "JPEG")}});
    // Set by hand, so that a false afterwards comes from this call and not from the failure
    // before.
    l.res->res_OK = true;
    l.res->load_bkimgs(0, &skin);
    EXPECT_FALSE(l.res->res_OK);
    EXPECT_TRUE(l.messages.isEmpty());

    dir.remove(QStringLiteral("KQGOS.rcc"));
    l.res->res_OK = true;
    l.res->load_bkimgs(0, &skin);
    EXPECT_FALSE(l.res->res_OK);
    EXPECT_EQ(l.messages, QStringList{dir.folder() + QStringLiteral("KQGOS.rcc  Not Found!")});
}

// The skin pack read ahead (on another thread while the packs load) is taken only for the
// folder and skin it was read for, and what it met is reported when it is taken, as the
// taker's own read would have reported it.
TEST(ResourceMixSkins, AReadAheadIsTakenForItsOwnSkinAndReportedWhenTaken)
{
    TKQPackTestFolder dir;
    Loaded l = load(dir);
    ASSERT_TRUE(l.res->res_OK);
    // A static call that needs no holder, which is what lets it run beside the packs' load. It
    // returns its findings instead of reporting them.
    const TKQGoResourceMIX::TSkinRead ahead = TKQGoResourceMIX::read_Skins(dir.folder(), 2);
    ASSERT_FALSE(ahead.picture.isNull());
    // after the read the pack's skins change: a read taken shows what it read
    QImage red(400, 300, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Skins 2 and 3 both turn red, so whichever is read afresh below differs from the picture read
    // ahead.
    dir.changePack(
        QStringLiteral("KQGOS.rcc"), {},
        {{QStringLiteral("rcdata/2003"), encode(red, "JPEG")}, {QStringLiteral("rcdata/2004"), encode(red, "JPEG")}});
    const struct
    {
        const char* take;
        int skin;
        QString folder;
        bool taken;
    } cases[] = {
        {"its own skin", 2, dir.folder(), true},
        {"another skin", 3, dir.folder(), false},
        {"another folder", 2, dir.folder() + QStringLiteral("x/"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.take);
        // A copy for each case, since the read is used up by the load. QImage shares its data
        // between copies, so the picture keeps its cache key.
        TKQGoResourceMIX::TSkinRead read = ahead;
        // The folder is changed in the read and not in the holder, so the holder's own read still
        // finds its pack.
        read.folder = c.folder;
        SkinRecorder skin;
        l.res->load_bkimgs(c.skin, &skin, read);
        EXPECT_TRUE(l.res->res_OK);
        ASSERT_EQ(skin.pictures.size(), 1);
        // Equal cache keys mean the very picture that was read ahead; the pixel compared next
        // shows that its content is the old one too.
        EXPECT_EQ(skin.pictures[0].cacheKey() == ahead.picture.cacheKey(), c.taken);
        EXPECT_EQ(skin.pictures[0].pixelColor(10, 10) == ahead.picture.pixelColor(10, 10), c.taken);
    }

    const struct
    {
        const char* failure;
        // The changes build on each other in this order: the second puts back the skin the first
        // removed, and the third removes the pack.
        std::function<void()> change;
        QString message; // empty: none
    } failures[] = {
        {"a skin missing", [&] { dir.changePack(QStringLiteral("KQGOS.rcc"), {QStringLiteral("rcdata/2003")}); },
         dir.folder() + QStringLiteral("KQGOS.rcchave error please redownload")},
        {"a dialog's background missing",
         [&] {
             dir.changePack(QStringLiteral("KQGOS.rcc"), {QStringLiteral("rcdata/1015")},
                            {{QStringLiteral("rcdata/2003"), encode(red, "JPEG")}});
         },
         QString()},
        {"no pack", [&] { dir.remove(QStringLiteral("KQGOS.rcc")); },
         dir.folder() + QStringLiteral("KQGOS.rcc  Not Found!")},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.failure);
        f.change();
        TKQGoResourceMIX::TSkinRead read = TKQGoResourceMIX::read_Skins(dir.folder(), 0);
        // Cleared after the read, so the messages compared below belong to the taking alone.
        l.messages.clear();
        l.res->res_OK = true;
        SkinRecorder skin;
        l.res->load_bkimgs(0, &skin, std::move(read));
        EXPECT_FALSE(l.res->res_OK);
        // A failure without a message expects an empty list, not a list with one empty text.
        EXPECT_EQ(l.messages, f.message.isEmpty() ? QStringList() : QStringList{f.message});
    }
}

// A skin that does not decode and a skin file that cannot be written meet the load in
// the skins' order: the first of them in that order decides what is reported, and the
// main window gets the chosen skin only when nothing before it failed.
TEST(ResourceMixSkins, BrokenAndUnwritableSkinsInTheirOrder)
{
    const struct
    {
        // Indexes of the skin asked for, the one whose item is no picture, and the one whose file
        // cannot be written.
        int chosen, broken, blocked; // skin indexes from 0; -1 none
        int reportedFile;            // the skin file named in the message; -1 none
        bool shown;
    } cases[] = {
        {2, 2, -1, -1, false}, {2, 2, 1, 1, false},  {2, 2, 4, -1, false},
        {0, -1, 4, 4, true},   {4, -1, 1, 1, false}, {3, 5, -1, -1, true},
    };
    // With skin 2 chosen and broken, a block at 1 is met first and reported, while a block at 4 is
    // not reached and the failure stays silent. With skin 0 chosen and a block at 4, the window
    // has its picture before the load fails. A broken skin 5 goes unnoticed when 3 is chosen.
    for (const auto& c : cases) {
        TKQPackTestFolder dir;
        Loaded l = load(dir);
        ASSERT_TRUE(l.res->res_OK);
        if (c.broken >= 0)
            dir.changePack(QStringLiteral("KQGOS.rcc"), {},
                           {{QStringLiteral("rcdata/%1").arg(2001 + c.broken), "not a jpeg"}});
        const QString blocked =
            c.blocked < 0 ? QString() : dir.file(RESDIR_SKIMG + TKQGoResourceMIX::get_SkinBkImgFName(c.blocked));
        if (!blocked.isEmpty()) {
            // The directory has something inside, so it cannot be removed like an empty one to
            // make room for the file.
            ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/inside")));
        }
        SkinRecorder skin;
        l.res->load_bkimgs(c.chosen, &skin);
        // only the chosen skin is decoded
        const bool chosenBroken = c.broken >= 0 && c.broken == c.chosen;
        const bool ok = !chosenBroken && c.blocked < 0;
        EXPECT_EQ(l.res->res_OK, ok) << c.chosen << c.broken << c.blocked;
        const QStringList expected =
            c.reportedFile < 0
                ? QStringList()
                : QStringList{dir.folder() + RESDIR_SKIMG + TKQGoResourceMIX::get_SkinBkImgFName(c.reportedFile) +
                              QStringLiteral(" cannot be written!")};
        EXPECT_EQ(l.messages, expected) << c.chosen << c.broken << c.blocked;
        EXPECT_EQ(skin.pictures.size(), c.shown ? 1 : 0) << c.chosen << c.broken << c.blocked;
        // the skins before the first failure are written (a skin is written before it is decoded)
        const int written = std::min(c.blocked < 0 ? 6 : c.blocked, chosenBroken ? c.chosen + 1 : 6);
        // For a broken choice of 2 and a block at 4 the number is min(4, 2 + 1) = 3, so skins 0 to
        // 2 must be on disk; for a block at 1 it is 1. Without a failure all six are there.
        for (int i = 0; i < written; ++i)
            EXPECT_TRUE(dir.exists(RESDIR_SKIMG + TKQGoResourceMIX::get_SkinBkImgFName(i))) << i;
    }
}

// ---- voice codec -------------------------------------------------------------------------------

namespace {
// Gives the bytes of one of the codec libraries built for these tests. An empty array means it
// could not be read, which the callers check before they go on.
QByteArray fakeCodec(const char* variant)
{
    QFile f(QStringLiteral(KQ_FAKECODEC_DIR) + QLatin1String(variant) + QStringLiteral("/KQGOSR.dat"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder for the codec alone (no packs: the holder's load fails at once).
struct CodecFolder
{
    // Declared before the holder and so destroyed after it: the holder's teardown still finds its
    // folder.
    QTemporaryDir dir;
    std::unique_ptr<TKQGoResourceMIX> res;
    CodecFolder()
    {
        // The slash is needed because the holder joins folder and file name directly. The message
        // about the first missing file is expected and dropped.
        res = std::make_unique<TKQGoResourceMIX>(dir.path() + u'/', [](const QString&) {});
    }
    QString file(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing file and an empty one both read as an empty array, so tests that care ask for the
    // file's existence.
    QByteArray read(const QString& name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
} // namespace

TEST(ResourceMixCodec, LibraryMadeFromItsPackage)
{
    {
        // A folder of its own for each block, so a library made in one case cannot satisfy the
        // next.
        CodecFolder c;
        EXPECT_FALSE(c.res->chk_SdDtFExists());
        EXPECT_FALSE(c.res->ini_IlbcDll());
    }
    {
        CodecFolder c;
        // One byte short of the least size, so the package is refused and no library file is left
        // behind.
        c.write(RESFILE_CODECSRC, QByteArray(99, 'p'));
        EXPECT_FALSE(c.res->chk_SdDtFExists());
        EXPECT_FALSE(QFile::exists(c.file(RESFILE_CODEC)));
    }
    {
        CodecFolder c;
        // 4 + 96 = 100 bytes, the smallest package accepted. The first four are cut off and the
        // rest becomes the library file as it is.
        const QByteArray src = QByteArray("\1\0\0\0", 4) + QByteArray(96, 'q');
        c.write(RESFILE_CODECSRC, src);
        EXPECT_TRUE(c.res->chk_SdDtFExists());
        EXPECT_EQ(c.read(RESFILE_CODEC), src.mid(4));
        // Unpacking checks the size and not the content, so bytes that are no library are found
        // out when it is loaded, and no handle may be left then.
        EXPECT_FALSE(c.res->ini_IlbcDll()); // 96 bytes are no library
        EXPECT_FALSE(c.res->ilbc_DllHd);
    }
    {
        CodecFolder c;
        c.write(RESFILE_CODEC, "present");
        // A library already in place wins: the package beside it is not unpacked and the file
        // keeps its content.
        c.write(RESFILE_CODECSRC, QByteArray(200, 'z'));
        EXPECT_TRUE(c.res->chk_SdDtFExists());
        EXPECT_EQ(c.read(RESFILE_CODEC), QByteArray("present"));
    }
}

TEST(ResourceMixCodec, BindsTheThreeEntryPoints)
{
    CodecFolder c;
    const QByteArray lib = fakeCodec("ok");
    ASSERT_FALSE(lib.isEmpty());
    c.write(RESFILE_CODECSRC, QByteArray("\1\0\0\0", 4) + lib);
    // One call does the whole way: it unpacks the library, loads it, finds the entry points and
    // runs its init.
    ASSERT_TRUE(c.res->ini_IlbcDll());
    ASSERT_TRUE(c.res->ilbc_DllHd);
    ASSERT_NE(c.res->ilbc_encoder, nullptr);
    ASSERT_NE(c.res->ilbc_decoder, nullptr);
    // An iLBC frame of 20 ms: 160 samples of 16 bits at 8 kHz become 38 bytes. The initialiser
    // sets the first sample to 7 and the others to 0.
    qint16 pcm[160] = {7};
    quint8 frame[38] = {};
    EXPECT_EQ(c.res->ilbc_encoder(pcm, frame), 38);
    // The last byte must be the first sample plus its index, 7 + 37 = 44, and decoding must bring
    // 7 back in the last sample. So both pointers reach the right functions and the buffers are
    // filled to their ends.
    EXPECT_EQ(frame[37], 7 + 37);
    qint16 out[160] = {};
    c.res->ilbc_decoder(frame, out);
    EXPECT_EQ(out[159], 7);
}

TEST(ResourceMixCodec, RefusedWhenInitSaysNo)
{
    CodecFolder c;
    const QByteArray lib = fakeCodec("initfails");
    ASSERT_FALSE(lib.isEmpty());
    // Written as the library itself, without a package, so what is refused is the init and not the
    // unpacking.
    c.write(RESFILE_CODEC, lib);
    EXPECT_FALSE(c.res->ini_IlbcDll());
    EXPECT_FALSE(c.res->ilbc_DllHd);
    // After a refusal the pointers must be null again, since they would lead into a library that
    // is no longer held.
    EXPECT_EQ(c.res->ilbc_encoder, nullptr);
}

TEST(ResourceMixCodec, BindsTheCodecOfTheBuild)
{
    QFile lib(QStringLiteral(KQ_BIN_DIR "/KQGOSR.dat"));
    // Not each build has the real codec, so its absence skips the test instead of failing it.
    if (!lib.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "the codec library is not part of this build";
    CodecFolder c;
    c.write(RESFILE_CODEC, lib.readAll());
    ASSERT_TRUE(c.res->ini_IlbcDll());
    qint16 pcm[160] = {};
    quint8 frame[38] = {};
    EXPECT_EQ(c.res->ilbc_encoder(pcm, frame), 38);
    qint16 out[160];
    // The decoded samples are not compared; the call shows that the real decoder accepts a frame
    // from its own encoder.
    c.res->ilbc_decoder(frame, out);
}

// ---- large pictures decoded on first use ------------------------------------------------------------

// The Go boards and the dialog and contest backgrounds stay encoded after loading and
// become, when first used, the very pictures an eager decode of the pack gives.
TEST(ResourceMixLazyPictures, DecodedOnFirstUseAsThePackHoldsThem)
{
    TKQPackTestFolder dir;
    Loaded l = load(dir);
    ASSERT_TRUE(l.res->res_OK);
    SkinRecorder skin;
    l.res->load_bkimgs(0, &skin);
    ASSERT_TRUE(l.res->res_OK);
    TKQGoResourceMIX& r = *l.res;
    // The encoded bytes from the packs, decoded below without the holder, as the measure for its
    // pictures.
    const TKQPackTestFolder::Items boards = dir.items(QStringLiteral("KQGOA.rcc"));
    const TKQPackTestFolder::Items skins = dir.items(QStringLiteral("KQGOS.rcc"));
    ASSERT_EQ(r.img_bg.size(), 6);
    // Asked before anything calls image() or get_BoardImg(), because these decode and would change
    // the answer.
    for (const TKQLazyImage& board : r.img_bg)
        EXPECT_FALSE(board.decoded());
    // In the order of items 1011 to 1017, so index i below stands for item 1011 + i.
    const TKQLazyImage* backgrounds[7] = {&r.bkimg_ivtdlg,  &r.bgimg_gocstbase, &r.bgimg_gocstvs, &r.bgimg_cccstbase,
                                          &r.bgimg_cccstvs, &r.bgimg_iccstbase, &r.bgimg_iccstvs};
    for (const TKQLazyImage* b : backgrounds)
        EXPECT_FALSE(b->decoded());

    // the current board is the first one, and one decode serves both
    EXPECT_EQ(
        r.get_BoardImg(),
        QImage::fromData(boards.value(QStringLiteral("rcdata/3000")), "JPEG").convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(r.img_bg[0].decoded());
    // The same address, not just equal pixels: the current board shares the list entry's data and
    // is not decoded a second time.
    EXPECT_EQ(r.get_BoardImg().constBits(), r.img_bg[0].image().constBits());
    for (int i = 1; i < 6; ++i) {
        // Using one board must leave the others encoded, so this is asked just before the board's
        // own first use.
        EXPECT_FALSE(r.img_bg[i].decoded());
        const QImage eager = QImage::fromData(boards.value(QStringLiteral("rcdata/%1").arg(3000 + i)), "JPEG")
                                 .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(r.img_bg[i].image(), eager) << i;
        EXPECT_EQ(r.img_bg[i].image().format(), QImage::Format_RGB32);
    }
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(backgrounds[i]->image(),
                  QImage::fromData(skins.value(QStringLiteral("rcdata/%1").arg(1011 + i)), "JPEG"))
            << i;

    // a board chosen later is decoded then; one assigned is kept as it is
    EXPECT_TRUE(r.set_BoardImg(3));
    EXPECT_EQ(r.get_BoardImg(), r.img_bg[3].image());
    const QImage plain(8, 8, QImage::Format_RGB32);
    r.bkimg_ivtdlg = plain;
    // An assigned picture has no encoded bytes to wait for, so it counts as decoded from the
    // start.
    EXPECT_TRUE(r.bkimg_ivtdlg.decoded());
    EXPECT_EQ(r.bkimg_ivtdlg.image(), plain);
}

// A background that is no picture fails the skin load as it did when decoded at once.
TEST(ResourceMixLazyPictures, ABrokenBackgroundFailsTheLoad)
{
    // The first of the seven backgrounds and a later one. The pictures stay encoded, yet the skin
    // load has to notice bad bytes itself and not leave that to the first drawing.
    for (const char* item : {"rcdata/1011", "rcdata/1016"}) {
        TKQPackTestFolder dir;
        dir.changePack(QStringLiteral("KQGOS.rcc"), {}, {{QLatin1String(item), "not a jpeg"}});
        Loaded l = load(dir);
        // The packs' load does not read the skin pack, so it still succeeds with the broken
        // background inside.
        ASSERT_TRUE(l.res->res_OK);
        SkinRecorder skin;
        l.res->load_bkimgs(0, &skin);
        EXPECT_FALSE(l.res->res_OK) << item;
    }
}

// The chess pieces stay encoded until a board draws them (but for the first Chinese-chess
// set, which the menu pictures are made of) and become the pictures an eager decode of the
// pack gives; the flat chess sets keep their order, the last of the pack first.
TEST(ResourceMixLazyPictures, ChessPiecesDecodedWhenFirstDrawn)
{
    TKQPackTestFolder dir;
    Loaded l = load(dir);
    ASSERT_TRUE(l.res->res_OK);
    const TKQGoResourceMIX& r = *l.res;
    const TKQPackTestFolder::Items cc = dir.items(KQPacks::ChineseChess);
    const TKQPackTestFolder::Items ic = dir.items(KQPacks::Chess);
    const auto png = [](const QByteArray& bytes) { return QImage::fromData(bytes, "PNG"); };
    struct TSets
    {
        const char* what;
        // References to the holder's lists, so the question whether a piece is decoded goes to the
        // originals.
        const QList<QList<TKQLazyImage>>& sets;
        int firstId;
        bool lastFirst;     // the pack's last set is the list's first
        bool premultiplied; // made ready for painting as the eager load made them
    };
    const TSets all[] = {{"Chinese chess", r.CC_StoneList, 1001, false, false},
                         {"flat chess", r.IC_PtStoneList, 10001, true, true},
                         {"raised chess", r.IC_3DStoneList, 20001, false, true}};
    for (const TSets& t : all) {
        // With a single set the reversed order could not be told from the plain one.
        ASSERT_GE(t.sets.size(), 2) << t.what;
        // A pass of its own before the comparison, since image() in the next loop decodes the
        // pieces.
        for (qsizetype s = 0; s < t.sets.size(); ++s)
            for (const TKQLazyImage& piece : t.sets[s])
                EXPECT_EQ(piece.decoded(), t.firstId == 1001 && s == 0) << t.what << " set " << s;
        for (qsizetype s = 0; s < t.sets.size(); ++s) {
            // Where the order is reversed, two sets give 1 for s = 0 and 0 for s = 1.
            const qsizetype inPack = t.lastFirst ? t.sets.size() - 1 - s : s;
            for (qsizetype k = 0; k < t.sets[s].size(); ++k) {
                // Piece k of a set is the first id plus 100 * k plus the set: piece 3 of the
                // second raised set is 20001 + 300 + 1 = 20302. An id the Chinese-chess pack lacks
                // is taken from the chess pack.
                const QImage eager =
                    png(cc.value(QStringLiteral("rcdata/%1").arg(t.firstId + 100 * k + inPack),
                                 ic.value(QStringLiteral("rcdata/%1").arg(t.firstId + 100 * k + inPack))));
                // Two null images compare equal, so an id that hits nothing has to stop the test
                // here.
                ASSERT_FALSE(eager.isNull()) << t.what << " set " << s << " piece " << k;
                // The chess sets are held in the form the painter uses, so the eager picture goes
                // through the same conversion before the two are compared.
                EXPECT_EQ(t.sets[s][k].image(), t.premultiplied ? TKQGoResourceMIX::trsTPngToGdipGrpcs(eager) : eager)
                    << t.what << " set " << s << " piece " << k;
            }
        }
    }
}

// A piece that is no picture fails the load, as it did when the pieces were decoded at once.
TEST(ResourceMixLazyPictures, APieceThatIsNoPictureFailsTheLoad)
{
    // 1001 belongs to the set decoded during the load; 1102, piece 1 of the second set, and the
    // two chess pieces stay encoded. Bad bytes must fail the load in both cases.
    const std::pair<QString, const char*> pieces[] = {{KQPacks::ChineseChess, "rcdata/1001"},
                                                      {KQPacks::ChineseChess, "rcdata/1102"},
                                                      {KQPacks::Chess, "rcdata/10001"},
                                                      {KQPacks::Chess, "rcdata/20101"}};
    for (const auto& [pack, item] : pieces) {
        TKQPackTestFolder dir;
        dir.changePack(pack, {}, {{QLatin1String(item), "not a picture"}});
        EXPECT_FALSE(load(dir).res->res_OK) << item;
    }
}
