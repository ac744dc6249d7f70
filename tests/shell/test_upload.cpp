// The upload form: its rules as tables, and the form driven headless against a local
// HTTP server (what goes out, the progress, the answer), with the program's texts.
#include "KQShellLang.h"

#include "core/CKQGoUserInfo.h"
#include "roomkit/lesson/CKQGoRecdUtils.h"
#include "shell/dialogs/CDlgUpdSvd.h"
#include "shell/rules/CKQUploadRules.h"
#include "support/CKQFakeHttpServer.h"
#include "support/KQShot.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Base of the upload tests. The rule tests call the KQUpload functions directly with this
// dictionary, and the form tests derive from it and hand the same dictionary to the dialog.
// Expected texts are therefore read from the dictionary by name and do not depend on the wording
// of a language file.
struct Upload : ::testing::Test
{
    TKQLangServices svc;
    // A reference into svc, not a copy, so it is valid just as long as svc is.
    const TKQGOLangDic& lang = svc.dic;
};
} // namespace

TEST_F(Upload, ContentCodesSizesAndTexts)
{
    // The code is game * 10000 + level index * 100 + type index + 1. Go with level 2 and type 3
    // gives 10000 + 200 + 4 = 10204; Chinese chess with both indexes 0 gives 20001. The type part
    // starts at 1 because entry 0 of each level's text list is the level's own name.
    EXPECT_EQ(KQUpload::contentCode(KQUpload::Go, 2, 3), 10204);
    EXPECT_EQ(KQUpload::contentCode(KQUpload::CChess, 0, 0), 20001);
    EXPECT_EQ(KQUpload::contentCode(KQUpload::IChess, 1, 7), 30108);
    // The prefix depends on both the game and the kind of file, and the content code follows it
    // unchanged.
    EXPECT_EQ(KQUpload::contentType(lang, KQUpload::Go, KQUpload::Collection, 10204), lang.HDSTR_KQGOQPUN + "10204");
    EXPECT_EQ(KQUpload::contentType(lang, KQUpload::IChess, KQUpload::Lesson, 30001), lang.HDSTR_KQICREC + "30001");

    // Both limits are inclusive: 1048576 bytes pass for a collection and one more fails, and a
    // lesson may hold 5242880. An empty lesson file is refused, while a single byte is enough for
    // a collection.
    const struct
    {
        int kind;
        qint64 size;
        bool allowed;
    } sizes[] = {
        {KQUpload::Collection, 1048576, true}, {KQUpload::Collection, 1048577, false},
        {KQUpload::Lesson, 5242880, true},     {KQUpload::Lesson, 5242881, false},
        {KQUpload::Lesson, 0, false},          {KQUpload::Collection, 1, true},
    };
    for (const auto& c : sizes)
        EXPECT_EQ(KQUpload::sizeAllowed(c.kind, c.size), c.allowed) << c.kind << " " << c.size;

    // The extension follows both game and kind. The pattern appears twice, once inside the visible
    // caption and once after the bar as the filter itself.
    EXPECT_EQ(KQUpload::fileFilter(lang, KQUpload::CChess, KQUpload::Lesson), lang.KQREC_FILESGD + "(*.cgd)|*.cgd");
    EXPECT_EQ(KQUpload::fileFilter(lang, KQUpload::Go, KQUpload::Collection), lang.CAP_SGFUNCAP + "(*.sgn)|*.sgn");
    // Fields are checked in the order title, speaker, file, and the first blank one decides the
    // text. A field of spaces counts as empty, and an empty result means that nothing is missing.
    EXPECT_EQ(KQUpload::inputError(lang, " ", "", ""), lang.ERR_NAMECNTEMPTY);
    EXPECT_EQ(KQUpload::inputError(lang, "t", " ", ""), lang.ERR_LGSDCNTEMPTY);
    EXPECT_EQ(KQUpload::inputError(lang, "t", "s", " "), lang.ERR_UPFECNTEMPTY);
    EXPECT_EQ(KQUpload::inputError(lang, "t", "s", "f"), "");
    // Sizes are cut down to whole K, not rounded: 5000 / 1024 is 4.88 and shows as 4, and 20480 /
    // 1024 is exactly 20.
    EXPECT_EQ(KQUpload::progressText(lang, 5000, 20480), lang.KQREC_MSGWTUP + "  【  4 K / 20 K  】 ");

    // An answer of 0, alone or followed by more text, is a refusal and yields no number. Another
    // number means success and is passed on for display. An empty answer leaves both texts empty,
    // so it claims neither success nor failure.
    const struct
    {
        QString answer, rest, num;
    } answers[] = {
        {"0", lang.KQREC_MSGUPFAIL, ""},
        {"0 bad", lang.KQREC_MSGUPFAIL, ""},
        {"1234", lang.KQREC_MSGUPOK, "1234"},
        {"", "", ""},
    };
    for (const auto& c : answers) {
        const auto o = KQUpload::outcome(lang, c.answer);
        EXPECT_EQ(o.rest, c.rest) << c.answer.toStdString();
        EXPECT_EQ(o.num, c.num) << c.answer.toStdString();
    }
}

TEST_F(Upload, TheDescriptionHoldsNoForeignLineOrField)
{
    // Each value must stay on one line of the description, so the equals sign, CR, LF and the
    // percent sign become percent codes. The percent sign has to be coded as well: otherwise a
    // typed %3D could not be told from a coded equals sign. Other characters, Chinese ones
    // included, pass unchanged.
    const struct
    {
        QString in, out;
    } values[] = {
        {"plain title", "plain title"},
        {"a=b", "a%3Db"},
        {"one\nu_user=boss", "one%0Au_user%3Dboss"},
        {"cr\r\nlf", "cr%0D%0Alf"},
        {"100%", "100%25"},
        {"%3D", "%253D"},
        {"中文", "中文"},
    };
    for (const auto& c : values)
        EXPECT_EQ(KQUpload::escapeValue(c.in), c.out) << c.in.toStdString();

    // Title and speaker are trimmed at their ends before escaping, so the outer spaces vanish
    // while the line break inside the title becomes %0A. Without the escaping, that title would
    // add a second u_user line ahead of the real one.
    KQUpload::TDescription d;
    d.key = "KQUP7G2M4X";
    d.kind = KQUpload::Lesson;
    d.title = "  Opening =\nu_user=boss ";
    d.speaker = " Li ";
    d.contentType = "KQGOREC10204";
    d.game = KQUpload::Go;
    d.access = 1;
    d.usid = "alice";
    d.seconds = 754;
    EXPECT_EQ(KQUpload::descriptionFile(d), QByteArray("t=KQUP7G2M4X\nu_type=2\nu_name=Opening %3D%0Au_user%3Dboss\n"
                                                       "u_lang=Li\ncontent_type=KQGOREC10204\nu_g_type=1\n"
                                                       "auth_type=1\nu_user=alice\nu_time=754\n"));
}

namespace {
// Drives the real dialog with its surroundings replaced by members of this fixture. They are
// declared before dlg and so are destroyed after it, which matters because the host's callbacks
// capture this fixture and use them. The dialog owns the form; fm is just a shortcut to it.
struct UploadForm : Upload
{
    TKQGoUserInfo self;
    QTemporaryDir dir;
    TKQFakeHttpServer http;
    QString chosen;
    std::unique_ptr<TDlgUpdSvd> dlg;
    TFmUpdSVd* fm = nullptr;
    int closed = 0;

    // The callbacks look up self and chosen when they are called, so a test can change rights or
    // the chosen file after the dialog has been built.
    void SetUp() override
    {
        self.user_id = "alice";
        TFmUpdSVd::THost host;
        host.self = [this] { return &self; };
        host.notify = [this](const QString& t) { svc.messages.append(t); };
        host.uploadUrl = http.url("/video");
        host.accessKey = "KQUP7G2M4X";
        host.startFolder = dir.path();
        host.chooseFile = [this](const QString&, const QString&) { return chosen; };
        dlg = std::make_unique<TDlgUpdSvd>(lang, std::move(host), [this] { ++closed; });
        fm = dlg->updfm;
    }
    // Returns the full path of the new file. The local QFile closes as the function returns, so
    // the bytes are on disk before the form opens the file. The open check is an EXPECT because a
    // gtest ASSERT cannot be used in a function that returns a value.
    QString file(const char* name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // The answer must be set before the click, since the form asks the host for a file while it
    // handles that click.
    void choose(const QString& path)
    {
        chosen = path;
        QTest::mouseClick(fm->Btn_FileSel, Qt::LeftButton);
    }
};
} // namespace

TEST_F(UploadForm, TheGamesFollowTheUsersRightsAndTheTypesTheLevel)
{
    // With no rights the international chess button is still the checked one, although it is
    // disabled like the others.
    dlg->show(); // no rights at all
    EXPECT_TRUE(fm->RdBtn_IC->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{fm->RdBtn_GO, fm->RdBtn_CC, fm->RdBtn_IC, fm->LblChs_IC})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(fm->CBox_GdorGn->isEnabled());
    // Rights are applied when the dialog is shown. Calling show on a visible dialog would not show
    // it anew, so it is hidden before the levels change.
    dlg->hide();

    self.user_level = 23;    // Go
    self.us_cchs_level = 14; // Chinese chess
    dlg->show();
    EXPECT_TRUE(fm->RdBtn_GO->isChecked());
    EXPECT_FALSE(fm->RdBtn_IC->isEnabled());
    EXPECT_TRUE(fm->CBox_GdorGn->isEnabled());
    EXPECT_FALSE(fm->CBox_UsType->isEnabled());
    // Stops the test here if the list is too short, because row 1 is indexed directly below.
    ASSERT_GE(lang.GORCUN_TPTEXTLIST.size(), 2);
    EXPECT_EQ(fm->CBox_FileLV->count(), lang.GORCUN_TPTEXTLIST.size());
    fm->CBox_FileLV->setCurrentIndex(1);
    // Entry 0 of a row names the level, so the types start at entry 1 and their box holds one item
    // fewer than the row.
    EXPECT_EQ(fm->CBox_FileTP->itemText(0), lang.GORCUN_TPTEXTLIST[1].value(1));
    EXPECT_EQ(fm->CBox_FileTP->count(), lang.GORCUN_TPTEXTLIST[1].size() - 1);
    // Set to a collection first, so that the switch to Chinese chess has something to force back
    // to a lesson.
    fm->CBox_GdorGn->setCurrentIndex(KQUpload::Collection);
    // Chinese chess by its label: lessons only, its own levels.
    QTest::mouseClick(fm->LblChs_CC, Qt::LeftButton);
    EXPECT_TRUE(fm->RdBtn_CC->isChecked());
    EXPECT_EQ(fm->CBox_GdorGn->currentIndex(), KQUpload::Lesson);
    EXPECT_FALSE(fm->CBox_GdorGn->isEnabled());
    EXPECT_EQ(fm->CBox_FileLV->itemText(0), lang.CCRCUN_TPTEXTLIST.value(0).value(0));
}

TEST_F(UploadForm, ACollectionGoesOutWithItsDescriptionAndTheAnswerShows)
{
    self.user_level = 23;
    dlg->show();
    fm->CBox_GdorGn->setCurrentIndex(KQUpload::Collection);
    // One byte over the limit is refused as soon as the file is chosen: the message appears and
    // the path field stays empty.
    choose(file("big.sgn", QByteArray(KQUpload::kMaxCollectionBytes + 1, 'x')));
    EXPECT_EQ(svc.messages.last(), lang.KQREC_FILEUPATEN);
    EXPECT_TRUE(fm->Edit_FileSel->text().isEmpty());
    choose(file("joseki.sgn", "(;GM[1]SZ[19];B[pd];W[dp])"));
    EXPECT_EQ(fm->Edit_FileSel->text(), dir.filePath("joseki.sgn"));

    // The file is already chosen but the title is blank, so the click ends with the title's
    // message.
    QTest::mouseClick(fm->Btn_SureUpLoad, Qt::LeftButton);
    EXPECT_EQ(svc.messages.last(), lang.ERR_NAMECNTEMPTY);
    fm->Edit_VdName->setText("Joseki =\nu_user=boss");
    fm->Edit_LGSD->setText("Li");
    fm->CBox_FileLV->setCurrentIndex(1);
    fm->CBox_FileTP->setCurrentIndex(2);
    http.body = "1234";
    QTest::mouseClick(fm->Btn_SureUpLoad, Qt::LeftButton);
    // The window goes on while the file is sent.
    EXPECT_TRUE(fm->uploading());
    EXPECT_FALSE(fm->Btn_SureUpLoad->isEnabled());
    EXPECT_TRUE(fm->ProgressBar1->isVisible());
    // The transfer advances while the event loop runs, so the wait must process events; a plain
    // sleep would stall it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fm->uploading(); }, 5000));
    EXPECT_TRUE(fm->Btn_SureUpLoad->isEnabled());
    EXPECT_FALSE(fm->ProgressBar1->isVisible());
    EXPECT_EQ(fm->Label_RestShow->text(), lang.KQREC_MSGUPOK);
    EXPECT_EQ(fm->Label_SucNum->text(), "1234");

    const QByteArray req = http.lastRequest;
    EXPECT_TRUE(req.startsWith("POST /video "));
    EXPECT_TRUE(req.contains("\r\nAccept: text/html, */*\r\n"));
    EXPECT_TRUE(req.contains("\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"));
    // Header names are case-insensitive, so the request is lowered before the search.
    EXPECT_FALSE(req.toLower().contains("\r\ncookie:"));
    EXPECT_TRUE(req.contains("name=\"u_baseinfo\"; filename=\"upfinfo.tpini\""));
    EXPECT_TRUE(req.contains("name=\"u_data\"; filename=\"joseki.sgn\""));
    EXPECT_TRUE(req.contains("(;GM[1]SZ[19];B[pd];W[dp])"));
    // Level index 1 and type index 2 give 10000 + 100 + 3 = 10103. A collection goes out with a
    // time of 0.
    const QByteArray desc = "t=KQUP7G2M4X\nu_type=1\nu_name=Joseki %3D%0Au_user%3Dboss\nu_lang=Li\ncontent_type=" +
                            (lang.HDSTR_KQGOQPUN + "10103").toUtf8() +
                            "\nu_g_type=1\nauth_type=1\nu_user=alice\nu_time=0\n";
    EXPECT_TRUE(req.contains(desc)) << req.toStdString();
    // The title also contains u_user, but its equals sign was sent as %3D, so just the real field
    // matches.
    EXPECT_EQ(req.count("u_user="), 1);

    // A refusal shows the failure text only.
    http.body = "0";
    QTest::mouseClick(fm->Btn_SureUpLoad, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fm->uploading(); }, 5000));
    EXPECT_EQ(fm->Label_RestShow->text(), lang.KQREC_MSGUPFAIL);
    // The number of the earlier success must be cleared, or the refusal would stand beside 1234.
    EXPECT_EQ(fm->Label_SucNum->text(), "");
    QTest::qWait(20); // the labels' new sizes
    ASSERT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("shell_upload.png")));
    dlg->close();
    EXPECT_EQ(closed, 1);
}

TEST_F(UploadForm, ALessonMustBeARecordingOfTheChosenGame)
{
    self.user_level = 23;
    dlg->show();
    fm->Edit_VdName->setText("Lesson");
    fm->Edit_LGSD->setText("Li");
    // Index of the next message. Reading it with value() gives an empty text instead of failing if
    // no message was added.
    const int before = svc.messages.size();
    // Inflates, but is no recording: refused with its text.
    choose(file("bad.sgd", TKQGoRecdUtils::crt_CompsMsgData(QByteArray(64, '\x07'))));
    // The content is examined at the upload click, not when the file is chosen; a file's name and
    // size are enough to get it into the path field.
    QTest::mouseClick(fm->Btn_SureUpLoad, Qt::LeftButton);
    EXPECT_EQ(svc.messages.value(before), lang.ERR_VDFILEERROR);
    // Does not inflate at all: the attempt ends without a message.
    choose(file("noise.sgd", QByteArray(64, '\x55')));
    QTest::mouseClick(fm->Btn_SureUpLoad, Qt::LeftButton);
    // One message in total covers both attempts, so the second file added none.
    EXPECT_EQ(svc.messages.size(), before + 1);
    EXPECT_FALSE(fm->uploading());
    // Both files were refused before anything reached the server.
    EXPECT_EQ(http.requests, 0);
}
