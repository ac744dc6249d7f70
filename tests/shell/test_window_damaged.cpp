// The main window on damaged files of its program folder: a damaged pack is named as
// damaged and the start ends with a readable message; damaged settings take their
// defaults and the window starts with readable captions.
#include "CKQShellFixture.h"

#include "resources/CKQGOSettingInfoDic.h"

#include <QFile>
#include <QFileInfo>

namespace {

class DamagedFilesWindowTest : public TKQShellFixture
{
protected:
    void write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + name;
        QFile::remove(path);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A window on the folder as it is; false when it did not start.
    bool start()
    {
        TZRMForm::TSetup setup;
        setup.programDir = m_dir.path() + QLatin1Char('/');
        setup.fetchRouteHint = false;
        setup.showSplash = false;
        setup.askUser = [this](int kind, const QString& text) {
            boxes.append({kind, text});
            return 1;
        };
        form = std::make_unique<TZRMForm>(setup);
        return form->createdOk();
    }
};

TEST_F(DamagedFilesWindowTest, ADamagedPackIsNamedAndTheStartEndsWithAFatalMessage)
{
    write(QStringLiteral("KQGOD.rcc"), QByteArray(4096, 'x'));
    EXPECT_FALSE(start());
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].second,
              m_dir.path() + QStringLiteral("/KQGOD.rcc is damaged; please download the program again."));
    EXPECT_EQ(boxes[1].second,
              QStringLiteral("Fatal error: a program file is missing or damaged; please download the program again."));
}

// Numbers out of their range (the extremes of a 32-bit value among them) read as the
// defaults: the fonts are the default's height, no caption is an empty box.
TEST_F(DamagedFilesWindowTest, OutOfRangeSettingsStartWithTheDefaults)
{
    write(QStringLiteral("KQGo.INI"), "[SYS]\nFNT_HEIGHT=2147483647\nFNT_SIZE=-2147483648\nRMSD_AFFECT=99\n"
                                      "[SKIN]\nMOUSEDTIMG=-7\n[HTKEY]\nINFO_HTKEY_KECHR=2147483647\n");
    ASSERT_TRUE(start());
    EXPECT_TRUE(boxes.isEmpty());
    const TKQGOSettingInfoDic& s = *form->SETTING_DIC();
    EXPECT_EQ(s.INFO_FONT_HEIGHT, -12);
    EXPECT_EQ(s.INFO_FONT_SIZE, 9);
    EXPECT_EQ(s.INFO_STSDAFFECT, 3);
    EXPECT_EQ(s.INFO_SKIN_MOUSEDTIMG, 3);
    EXPECT_EQ(s.INFO_HTKEY_KECHR, 18);
    EXPECT_EQ(form->SFT_NORM().pixelSize(), 12);
    EXPECT_EQ(form->SFT_XBIG().pixelSize(), 16);
}

// A settings file larger than any the program writes is not read: the window starts at
// once with the defaults and says why, and saving writes a file of the usual size.
TEST_F(DamagedFilesWindowTest, AnOversizedSettingsFileIsRefusedWithAMessage)
{
    QByteArray big = "[SYS]\nFNT_SIZE=12\n";
    big += QByteArray(TKQGOSettingInfoDic::kMaxFileBytes, ';');
    write(QStringLiteral("KQGo.INI"), big);
    ASSERT_TRUE(start());
    const QString path = m_dir.path() + QStringLiteral("/KQGo.INI");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].first, 0);
    EXPECT_EQ(boxes[0].second, QString(form->LANG_DIC().MSG_ERR_SETFILEBIG).replace(QStringLiteral("%1%"), path));
    EXPECT_EQ(form->SETTING_DIC()->INFO_FONT_SIZE, 9);
    ASSERT_TRUE(form->SETTING_DIC()->saveSettingInfo());
    EXPECT_LT(QFileInfo(path).size(), 64 * 1024);
    EXPECT_FALSE(TKQGOSettingInfoDic(true, path).fileTooLarge());
}

} // namespace
