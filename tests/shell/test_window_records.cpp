// The main window as the Go records' host: a record saved at the end of a game lands in
// the records folder of the program folder, and once the window is gone records find no
// host rather than a dead one.
#include "CKQShellFixture.h"

#include "go/CKQGoRecordHost.h"
#include "go/CKQGoSGFInfo.h"

#include <QDirIterator>

namespace {

class RecordsHostTest : public TKQShellFixture
{};

TEST_F(RecordsHostTest, SavedRecordsLandInTheProgramsRecordsFolder)
{
    createForm();
    ASSERT_FALSE(HasFatalFailure());
    TKQGoRecordHost* host = TKQGoRecordHost::host();
    ASSERT_NE(host, nullptr);
    const QString folder = host->get_QiPuRtPath_Go();
    EXPECT_EQ(folder, form->get_QiPuRtPath_Go());
    EXPECT_TRUE(folder.startsWith(m_dir.path() + QLatin1Char('/'))) << folder.toStdString();

    TKQGoSGFInfo sgf;
    sgf.game_black = QStringLiteral("alice");
    sgf.game_white = QStringLiteral("../bob");
    sgf.game_road = 9;
    sgf.game_datetime = QStringLiteral("2026-12-27 10:00:00");
    sgf.stone_id.append(TKQGoStone(2, 2, 1));
    QString error;
    ASSERT_TRUE(sgf.saveToFile(&error)) << error.toStdString();
    QStringList files;
    for (QDirIterator it(folder, {QStringLiteral("*.sgf")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    ASSERT_EQ(files.size(), 1);
    TKQGoSGFInfo back;
    ASSERT_GT(back.loadFromFile(files[0]), 0);
    EXPECT_EQ(back.stone_id.size(), 1);

    form.reset();
    EXPECT_EQ(TKQGoRecordHost::host(), nullptr);
    EXPECT_FALSE(sgf.saveToFile(&error));
}

} // namespace
