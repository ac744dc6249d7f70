// The mail box against its model and a recording sender: where it opens, the write
// checks and the request bodies, reading, favourites, deletions with the question
// before a whole box goes, select-all in every box, and a picture of each page.
#include "beans/CKQGnrlTrsBean.h"
#include "community/CDlgZRUserMail.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CKQWrdLabel.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUserInfo.h"
#include "groups/CKQMailBoxRules.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "support/KQShot.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Drives a real mail dialog against a live model, with the server played by hand. A test clicks
// the dialog's own widgets, compares the requests recorded as strings, then calls a dNtRec method
// of the model, which updates lists and pages as an answer would. The fixture ties the parts
// together: the dialog reads the model, and the model reaches the dialog through the host's view
// pointer, which open() sets. Texts and answers of the message boxes pass through globals, since
// the function that stands in for a box is a free function.
QString langText()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Installs itself as the global core services for its lifetime. The dictionary is a member and so
// is complete before the constructor body publishes the object. If lang.ini cannot be opened, the
// dictionary is built from empty text.
struct TServices : TKQCoreDefaults
{
    TKQGOLangDic dic{TKQIniFile::fromText(langText())};
    TServices() { KQSetCoreServices(this); }
    ~TServices() override { KQSetCoreServices(nullptr); }
    const TKQGOLangDic& LANG_DIC() const override { return dic; }
};

QStringList g_boxes;
QStringList g_buttons; // each box's buttons: "ok|cancel"
// What the next box answers: the tests use 1 for yes and 2 for no. It stays until changed, so a
// test sets it before the click.
int g_answer = 1;
// Stands in for running a box: it notes the texts and returns at once, so that a click in a test
// comes back without anyone to press a button.
int runBox(TDialogSysInfoQuery* box)
{
    // The first four characters of the caption are dropped, so that the rest compares equal to the
    // bare dictionary or rule text.
    g_boxes << box->Label_Info->Caption().mid(4);
    g_buttons << box->Btn_OK->Caption() + QLatin1Char('|') + box->Btn_Cancel->Caption();
    return g_answer;
}

// Records a request as its number, a space and the parameters joined by bars: a content request
// for r2 in box 1 reads "2052 1|r2|0".
struct TPort : TKQTrsSendPort
{
    QStringList sent;
    void do_SendTrs(KQTrs id, const QStringList& p) override
    {
        sent << QString::number(qint32(id)) + QLatin1Char(' ') + p.join(QLatin1Char('|'));
    }
};

struct TModelHost : IKQMailHost
{
    // Not owned. It is null until open() sets it and must be cleared before the dialog goes if the
    // model is used afterwards.
    IKQMailBoxView* view = nullptr;
    QString mail_OwnUserId() const override { return "me"; }
    QString mail_OwnNick() const override { return "Me"; }
    bool mail_SenderBlocked(const QString&) const override { return false; }
    void mail_SetButtonEnabled(bool) override {}
    void mail_HighlightButton() override {}
    void mail_StartAttention() override {}
    // Fixed for the model. The fixture's autoOpen is a separate value, which the dialog reads and
    // writes through its own host.
    bool mail_AutoOpen() const override { return true; }
    void mail_OpenMailbox() override {}
    IKQMailBoxView* mail_Dialog() const override { return view; }
    void mail_ReqFirstLists() override {}
    void mail_ReqDelete(qint32, const QStringList&) override {}
};

// The box number goes into mail_drt and is the one that requests carry: 1 is the inbox, 5 the sent
// box. Without cont the mail has no body yet, which makes the dialog ask for it on opening.
TKQUsMailInfo mailOf(const QString& id, qint32 box, bool read, const QString& cont = {})
{
    TKQUsMailInfo m;
    m.mail_id = id;
    m.sdus_id = "bob";
    m.sdus_nk = "Bob";
    m.rcus_id = "me";
    m.rcus_nk = "Me";
    m.mail_datetm = "2026-12-27 10:00:00";
    m.mail_title = "Title " + id;
    m.mail_drt = box;
    m.mail_kind = 1;
    m.is_readed = read;
    m.mail_cont = cont;
    return m;
}

class MailDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TKQDlgRpSkinIntface::setBoxRunner(&runBox);
        // g_buttons is not emptied here, so a test that reads it must clear it first.
        g_boxes.clear();
        g_answer = 1;
        self.user_id = "me";
        self.user_nickname = "Me";
        bean.set_Self({[] { return QStringLiteral("me"); }, [] { return 0; }, nullptr});
        // One list for each box from 1 to 5, the three in the middle empty. Only r2 is unread, and
        // it also lacks its content; the tests build on both.
        model.dNtRec_FstMailLst(
            {mailOf("r1", 1, true, "first"), mailOf("r2", 1, false), mailOf("r3", 1, true, "third")}, {}, {}, {},
            {mailOf("s1", 5, true, "sent")});
    }
    // The runner is global and would otherwise stay in place for tests outside this fixture.
    void TearDown() override { TKQDlgRpSkinIntface::setBoxRunner(nullptr); }

    // The callbacks capture the fixture, so the dialog must not outlive it; the tests keep the
    // dialog in a local variable.
    std::unique_ptr<TDlgZRUserMail> open()
    {
        TDlgZRUserMail::THost h;
        h.self = [this] { return &self; };
        h.bean = [this] { return &bean; };
        h.autoOpen = [this] { return autoOpen; };
        h.setAutoOpen = [this](bool on) { autoOpen = on; };
        auto dlg = std::make_unique<TDlgZRUserMail>(svc.dic, model, std::move(h));
        // Set before the dialog is shown, so that the model can already reach it while it opens.
        host.view = dlg.get();
        dlg->show();
        return dlg;
    }
    // A failed ASSERT here returns from this helper alone; the calling test records the failure
    // and goes on.
    void shot(QWidget& w, const char* name)
    {
        ASSERT_TRUE(kqShotIfAsked(w, QStringLiteral("community_mail_%1.png").arg(name)));
    }

    // The order of the members matters: the services are installed before the bean and the model
    // are built and are removed after them, and the port and the host exist before the objects
    // that are given them.
    TServices svc;
    TKQGoUserInfo self;
    TPort port;
    TKQGnrlTrsBean bean{port, {}};
    TModelHost host;
    TKQUsMailMng model{host, &svc.dic};
    bool autoOpen = true;
};

} // namespace

TEST_F(MailDialog, OpensOnTheBoxOfAnUnreadMailThenOnTheWritePage)
{
    auto dlg = open();
    EXPECT_EQ(dlg->currentPage(), 1);
    // Lists count from 0 and pages from 1, because page 0 is for writing: box 1 is page 1 and
    // LstVw[0].
    EXPECT_EQ(dlg->LstVw[0]->topLevelItemCount(), 3);
    EXPECT_EQ(dlg->Lbl_CtNt[0]->text(), model.get_MailCtReqNote(1, 3));
    EXPECT_FALSE(dlg->tsbtn_list[6]->isVisibleTo(dlg.get())); // reports: managers only
    shot(*dlg, "inbox");
    dlg->close();
    // The model outlives the dialog and must not keep its address; the next open() sets the new
    // one.
    host.view = nullptr;
    dlg.reset();
    auto again = open();
    EXPECT_EQ(again->currentPage(), 0);
    shot(*again, "write");
}

TEST_F(MailDialog, TheWritePageRefusesBeforeAnyRequestAndSendsByNickname)
{
    struct TCase
    {
        const char* name;
        QString to, title, content;
        QString box; // the message shown, empty when sent
    };
    const TKQGOLangDic& l = svc.dic;
    // The expected texts use trimmed input: two spaces as receiver must give the same message as
    // an empty one, and " Bob " goes out as "Bob". The sent case stands last because it leaves the
    // dialog waiting for the answer given after the loop.
    const TCase cases[] = {
        {"no receiver", "  ", "t", "c", KQMailBoxRules::writeError(l, "", "Me", "t", true)},
        {"to oneself", "Me", "t", "c", l.UMIL_SDNT1},
        {"no title", "Bob", " ", "c", KQMailBoxRules::writeError(l, "Bob", "Me", "", true)},
        {"blank content", "Bob", "t", " \n ", KQMailBoxRules::writeError(l, "Bob", "Me", "t", false)},
        {"sent", " Bob ", "Hello", "How are you", {}},
    };
    auto dlg = open();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_boxes.clear();
        port.sent.clear();
        dlg->Edt_Sd_Us->setText(c.to);
        dlg->Edt_Sd_Title->setText(c.title);
        dlg->RhEdt_WrtMail->setPlainText(c.content);
        dlg->SBtn_Sd_Send->click();
        // If the rules gave no text for a refused case, it would land here and fail, as the
        // expected request would be absent.
        if (c.box.isEmpty()) {
            EXPECT_TRUE(g_boxes.isEmpty());
            EXPECT_EQ(port.sent, QStringList{"2053 1|Bob|Hello|How are you"});
            EXPECT_TRUE(dlg->waiting());
        } else {
            EXPECT_FALSE(c.box.isEmpty());
            EXPECT_EQ(g_boxes, QStringList{c.box});
            EXPECT_TRUE(port.sent.isEmpty());
        }
    }
    // The answer ends the waiting and turns to page 5, the sent box, whose list is LstVw[4].
    model.dNtRec_MailWrite(0, "s2", true, "bob", "Bob", "Hello", "How are you");
    EXPECT_FALSE(dlg->waiting());
    EXPECT_EQ(dlg->currentPage(), 5);
    EXPECT_EQ(dlg->LstVw[4]->topLevelItem(0)->text(1), "Bob");
}

// A mail of any shape shows: a body longer than the write page sends is cut with a mark,
// and a long word gets places to wrap, which the text keeps apart from its characters.
TEST_F(MailDialog, ALongBodyIsCutWithAMarkAndItsLongWordsWrap)
{
    auto dlg = open();
    QTreeWidget* inbox = dlg->LstVw[0];
    struct Case
    {
        const char* name;
        QString body;
        QString shown; // without the break places
    };
    const QString word(1 << 20, QLatin1Char('w'));
    const QString fits(KQMailBoxRules::ContentMax, QLatin1Char('w'));
    // The limit is inclusive: a body of exactly ContentMax characters stays whole. A longer one
    // keeps ContentMax - 1 characters plus the ellipsis, so the mark counts towards the limit.
    const Case cases[] = {
        {"one huge word", word, QString(KQMailBoxRules::ContentMax - 1, QLatin1Char('w')) + QChar(0x2026)},
        {"a word as long as a mail may be", fits, fits},
        {"lines", QStringLiteral("one\r\ntwo"), QStringLiteral("one\ntwo")},
    };
    for (const Case& c : cases) {
        // Row 1 is r2. From the second round on it already holds the previous body, which the new
        // answer has to replace.
        inbox->setCurrentItem(inbox->topLevelItem(1));
        dlg->openSelected(inbox);
        model.dNtRec_MailContInfo(0, 1, "r2", c.body);
        ASSERT_EQ(dlg->currentPage(), TDlgZRUserMail::ReadPage) << c.name;
        // The zero-width spaces are taken out first, so this compares the characters and says
        // nothing about where the breaks stand.
        EXPECT_EQ(dlg->RhEdt_Mct->toPlainText().remove(QChar(0x200B)), c.shown) << c.name;
        // Leaves the reading page, so that the page check of the next round proves that the mail
        // was opened again.
        dlg->showPage(0);
    }
}

TEST_F(MailDialog, ReadingFavouritesAndDeletingTheShownMailOpenTheFollowingOne)
{
    auto dlg = open();
    QTreeWidget* inbox = dlg->LstVw[0];
    // A mail without content is asked for, the answer shows it and marks it read.
    inbox->setCurrentItem(inbox->topLevelItem(1));
    dlg->openSelected(inbox);
    EXPECT_EQ(port.sent, QStringList{"2052 1|r2|0"});
    // Emptied before the answer, so that a read notice sent on top of the content request would
    // show up below.
    port.sent.clear();
    model.dNtRec_MailContInfo(0, 1, "r2", "second");
    EXPECT_EQ(dlg->currentPage(), TDlgZRUserMail::ReadPage);
    EXPECT_EQ(dlg->RhEdt_Mct->toPlainText(), "second");
    // The content request has marked it read on the server already.
    EXPECT_TRUE(port.sent.isEmpty());
    EXPECT_FALSE(dlg->LstVw[0]->topLevelItem(1)->font(1).bold());
    EXPECT_TRUE(dlg->SBtn_Mct_Rpt->isVisibleTo(dlg.get()));
    EXPECT_TRUE(dlg->SBtn_Mct_Reply->isVisibleTo(dlg.get()));
    EXPECT_TRUE(dlg->SBtn_Mct_Pres->isEnabled());
    shot(*dlg, "reading");

    port.sent.clear();
    // The click just sends the request; the mail changes lists when the answer arrives.
    dlg->SBtn_Mct_Fav->click();
    EXPECT_EQ(port.sent, QStringList{"2054 1|r2"});
    model.dNtRec_MailToFav(0, 1, "r2");
    // Of r1, r2 and r3 the middle one has moved to box 4, which is LstVw[3]. Row 1 now holds r3,
    // and that is why r3 opens next.
    EXPECT_EQ(inbox->topLevelItemCount(), 2);
    EXPECT_EQ(dlg->LstVw[3]->topLevelItemCount(), 1);
    EXPECT_EQ(dlg->nmail_id, "r3"); // the following mail is open now
    EXPECT_EQ(model.pgidx(4), 1);

    // Deleting the open mail asks first; no keeps it.
    port.sent.clear();
    g_boxes.clear();
    g_answer = 2;
    dlg->SBtn_Mct_Del->click();
    ASSERT_EQ(g_boxes.size(), 1);
    EXPECT_TRUE(g_boxes[0].contains(model.mail(1, "r3")->mail_title)) << g_boxes[0].toStdString();
    EXPECT_TRUE(port.sent.isEmpty());
    g_answer = 1;
    dlg->SBtn_Mct_Del->click();
    EXPECT_EQ(port.sent, QStringList{"2056 1|r3"});
    model.dNtRec_MailBoxSelDel(0, 1, {"r3"});
    EXPECT_EQ(inbox->topLevelItemCount(), 1);
    // r3 was the last row, so nothing follows it and the dialog falls back to r1.
    EXPECT_EQ(dlg->nmail_id, "r1"); // the new last item
}

TEST_F(MailDialog, EmptyingABoxAsksFirstAndEveryBoxTicksAll)
{
    auto dlg = open();
    g_answer = 2;
    dlg->SBtn_DelAll[0]->click();
    EXPECT_EQ(g_boxes.size(), 1);
    EXPECT_TRUE(port.sent.isEmpty());
    g_answer = 1;
    // The refused question changed nothing, so the same button asks again. The request carries the
    // box number alone, without mail ids.
    dlg->SBtn_DelAll[0]->click();
    EXPECT_EQ(port.sent, QStringList{"2057 1"});
    model.dNtRec_MailBoxAllDel(0, 1);
    EXPECT_EQ(dlg->LstVw[0]->topLevelItemCount(), 0);
    EXPECT_FALSE(dlg->SBtn_DelAll[0]->isEnabled());

    // The sent box's select-all ticks its mails; delete selected sends them.
    port.sent.clear();
    // click() emits clicked as a user's click does; setChecked() would emit toggled alone.
    dlg->ChkBx_SelAll[4]->click();
    EXPECT_EQ(dlg->LstVw[4]->topLevelItem(0)->checkState(0), Qt::Checked);
    // The ticked mails go only after a yes.
    g_boxes.clear();
    g_answer = 2;
    dlg->SBtn_DelSel[4]->click();
    EXPECT_EQ(g_boxes, QStringList{KQMailBoxRules::deleteSelectedQuestion(svc.dic, 5, 1)});
    EXPECT_TRUE(port.sent.isEmpty());
    g_answer = 1;
    // The tick has survived the refusal, so s1 goes out without being ticked again.
    dlg->SBtn_DelSel[4]->click();
    EXPECT_EQ(port.sent, QStringList{"2056 5|s1"});
    model.dNtRec_MailBoxSelDel(0, 5, {"s1"});
    EXPECT_EQ(dlg->LstVw[4]->topLevelItemCount(), 0);
    // Nothing ticked: a message, no request.
    port.sent.clear();
    g_boxes.clear();
    // Index 1 is box 2, which got an empty list in SetUp, so nothing in it can be ticked.
    dlg->SBtn_DelSel[1]->click();
    EXPECT_EQ(g_boxes, QStringList{svc.dic.UMIL_NOSE});
    EXPECT_TRUE(port.sent.isEmpty());
}

TEST_F(MailDialog, NewMailOpensAtOnceAndTheOptionIsSavedOnClose)
{
    auto dlg = open();
    dlg->doShow_WriteToUser("Bob");
    TKQUsMailInfo m = mailOf("n1", 1, false, "news");
    model.dNtRec_NewMail(m);
    EXPECT_EQ(dlg->currentPage(), TDlgZRUserMail::ReadPage);
    EXPECT_EQ(dlg->Edt_Mct_Title->text(), "Title n1");
    EXPECT_EQ(dlg->LstVw[0]->topLevelItem(0)->data(0, Qt::UserRole).toString(), "n1");
    // Opened unread: the server hears that it is read.
    EXPECT_EQ(port.sent, QStringList{"2059 1|n1"});
    dlg->Chk_AutoDlg->setChecked(false);
    dlg->close();
    // The dialog hands the option over through setAutoOpen, which writes the fixture's value.
    EXPECT_FALSE(autoOpen);
}

// Each deletion question offers the deletion as its button is named, and cancel.
TEST_F(MailDialog, DeletionQuestionsOfferTheDeletionAndCancel)
{
    auto dlg = open();
    dlg->ChkBx_SelAll[4]->click();
    // Row 0 is r1, read and with its content. Opening it sends nothing, so the port stays empty up
    // to the last check on it.
    dlg->LstVw[0]->setCurrentItem(dlg->LstVw[0]->topLevelItem(0));
    dlg->openSelected(dlg->LstVw[0]);
    ASSERT_EQ(dlg->currentPage(), TDlgZRUserMail::ReadPage);
    const struct
    {
        const char* what;
        QPushButton* button;
        QString buttons;
    } cases[] = {
        {"the open mail", dlg->SBtn_Mct_Del, svc.dic.ZRCSMCT_RLM_UIDDEL + "|" + svc.dic.CAP_CANCEL},
        {"the ticked mails", dlg->SBtn_DelSel[4], svc.dic.SMIL_DELMT + "|" + svc.dic.CAP_CANCEL},
        {"a whole box", dlg->SBtn_DelAll[0], svc.dic.MENU_DELALLSYSMAIL + "|" + svc.dic.CAP_CANCEL},
    };
    // With no as the answer, the open mail, the tick and the box all remain, so each case finds
    // what it needs whatever ran before.
    g_answer = 2;
    for (const auto& c : cases) {
        g_buttons.clear();
        c.button->click();
        ASSERT_EQ(g_buttons.size(), 1) << c.what;
        // The noted string is "ok|cancel", so one comparison covers both captions and their order.
        EXPECT_TRUE(g_buttons[0].startsWith(c.buttons)) << c.what << ": " << g_buttons[0].toStdString();
    }
    EXPECT_TRUE(port.sent.isEmpty());
    const auto b = KQMailBoxRules::deleteButtons(svc.dic, KQMailBoxRules::TDeletion::OpenMail);
    EXPECT_NE(b.ok, svc.dic.GAME_AGREE);
}
