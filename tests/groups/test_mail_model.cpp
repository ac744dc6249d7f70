// The mail model: paging and counts per box, blocked senders, pushed mail, the replies
// of reading, sending, favourites, reports and deletions, and re-binding at login.
#include "groups/CKQUsMailMng.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

namespace {

// If the file cannot be opened the result is an empty string, not a failure at this point, so a
// missing lang.ini only shows up later, in the checks that compare wording.
QString langText()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Built on the first call and kept until the program ends. The managers in these tests hold on to
// its address, so it must not become a local or a temporary.
const TKQGOLangDic& lang()
{
    static TKQGOLangDic dic(TKQIniFile::fromText(langText()));
    return dic;
}

// Turns each callback into one line of text in order of arrival, so a test can compare a whole
// sequence with a single list. Callbacks that receive a code write an "error" line, which keeps a
// refused reply apart from a successful one.
struct TView : IKQMailBoxView
{
    QStringList calls;
    void dNtRec_NewMail(TKQUsMailInfo* m) override { calls << "new " + m->mail_id; }
    void dNtRec_MoreMailLst(qint32 box, const QList<TKQUsMailInfo*>& ms) override
    {
        calls << QStringLiteral("more %1 %2").arg(box).arg(ms.size());
    }
    void dNtRec_MailContInfo(TKQUsMailInfo* m) override { calls << "content " + m->mail_cont; }
    void dNtRec_MailContInfo(qint32 c) override { calls << QStringLiteral("content error %1").arg(c); }
    void dNtRec_WritMail(TKQUsMailInfo* m) override { calls << "sent " + m->mail_id; }
    void dNtRec_WritMail(qint32 c) override { calls << QStringLiteral("sent error %1").arg(c); }
    void dNtRec_FavMail(qint32 box, TKQUsMailInfo* m) override
    {
        calls << QStringLiteral("fav %1 %2").arg(box).arg(m->mail_id);
    }
    void dNtRec_FavMail(qint32 c) override { calls << QStringLiteral("fav error %1").arg(c); }
    void dNtRec_RptMail(qint32 box, TKQUsMailInfo* m) override
    {
        calls << QStringLiteral("report %1 %2").arg(box).arg(m->mail_id);
    }
    void dNtRec_RptMail(qint32 c) override { calls << QStringLiteral("report error %1").arg(c); }
    void dNtRec_DelMailSel(qint32 box, const QStringList& ids) override
    {
        calls << QStringLiteral("deleted %1 ").arg(box) + ids.join(',');
    }
    void dNtRec_DelMailSel(qint32 c) override { calls << QStringLiteral("delete error %1").arg(c); }
    void dNtRec_DelMailAll(qint32 box) override { calls << QStringLiteral("emptied %1").arg(box); }
    void dNtRec_DelMailAllErr(qint32 c) override { calls << QStringLiteral("empty error %1").arg(c); }
};

// Only the void calls leave a line in calls. The const queries answer from the fields or from
// constants and are not recorded, so an empty list means that nothing was asked of the host.
struct THost : IKQMailHost
{
    QString own = "me";
    QSet<QString> blockedIds;
    bool autoOpen = true;
    // Null stands for no open mail dialog. The view is borrowed, so it has to live as long as the
    // manager may call it.
    TView* view = nullptr;
    QStringList calls;
    QString mail_OwnUserId() const override { return own; }
    QString mail_OwnNick() const override { return "Me"; }
    bool mail_SenderBlocked(const QString& usid) const override
    {
        // The sender id "throws" makes the lookup itself fail. The paging test expects such a mail
        // to be kept: a failed lookup does not count as blocked.
        if (usid == "throws")
            throw std::runtime_error("lookup");
        return blockedIds.contains(usid);
    }
    void mail_SetButtonEnabled(bool e) override { calls << (e ? "button on" : "button off"); }
    void mail_HighlightButton() override { calls << "button lit"; }
    void mail_StartAttention() override { calls << "blink"; }
    bool mail_AutoOpen() const override { return autoOpen; }
    void mail_OpenMailbox() override { calls << "open"; }
    IKQMailBoxView* mail_Dialog() const override { return view; }
    void mail_ReqFirstLists() override { calls << "first lists"; }
    // The ids of one call are joined into one line, so "delete 1 2,4" proves a single request; two
    // requests would give two lines.
    void mail_ReqDelete(qint32 box, const QStringList& ids) override
    {
        calls << QStringLiteral("delete %1 ").arg(box) + ids.join(',');
    }
};

// A mail counts as read unless the caller says otherwise, so a plain page brings no unread mail
// that could light the button.
TKQUsMailInfo mailOf(const QString& id, qint32 box, bool read = true, const QString& from = "bob", qint32 kind = 1)
{
    TKQUsMailInfo m;
    m.mail_id = id;
    m.sdus_id = from;
    m.sdus_nk = from.toUpper();
    m.rcus_id = "me";
    m.rcus_nk = "Me";
    m.mail_title = "t" + id;
    m.mail_drt = box;
    m.mail_kind = kind;
    m.is_readed = read;
    return m;
}

// The ids are the prefix plus 0 to n-1. Two pages for the same box need different prefixes, or the
// second one would consist of ids already held.
QList<TKQUsMailInfo> page(qint32 box, int n, const QString& prefix)
{
    QList<TKQUsMailInfo> out;
    for (int i = 0; i < n; ++i)
        out.append(mailOf(prefix + QString::number(i), box));
    return out;
}

} // namespace

TEST(MailModel, PagingCountsAndTheEndOfEachBox)
{
    struct TCase
    {
        const char* name;
        int n;
        qint32 count;
        bool over;
    };
    // A page holds 28 mails, and anything shorter is taken as the last one: 27 closes the box just
    // as 0 does, while exactly 28 leaves it open because more may follow.
    const TCase cases[] = {
        {"a full page leaves the box open", 28, 28, false},
        {"a shorter page closes it", 27, 27, true},
        {"an empty further page closes it", 0, 0, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        THost host;
        TKQUsMailMng mng(host, &lang());
        mng.dNtRec_MoreMailLst(KQ_MAILDIR_REPORT, page(KQ_MAILDIR_REPORT, c.n, "r"));
        EXPECT_EQ(mng.pgidx(KQ_MAILDIR_REPORT), c.count);
        EXPECT_EQ(mng.isovrq(KQ_MAILDIR_REPORT), c.over);
        EXPECT_EQ(mng.ids(KQ_MAILDIR_REPORT).size(), c.n);
    }
}

TEST(MailModel, FirstListsFillFiveBoxesAndLeaveEmptyOnesAsTheyWere)
{
    THost host;
    TKQUsMailMng mng(host, &lang());
    EXPECT_FALSE(mng.isovrq(KQ_MAILDIR_REPORT));
    mng.set_SelfMailUser();
    EXPECT_EQ(host.calls, QStringList({"button off", "first lists"}));
    host.calls.clear();
    QList<TKQUsMailInfo> rec = page(1, 28, "a");
    // The single unread mail among the 28. It is what sets newMail_Drt to 1 and adds "button lit"
    // after "button on".
    rec[3].is_readed = false;
    // The five lists belong to boxes 1 to 5 in that order. The empty ones for boxes 2 and 4 must
    // still be passed so that the others keep their place.
    mng.dNtRec_FstMailLst(rec, {}, page(3, 2, "g"), {}, page(5, 1, "s"));
    EXPECT_EQ(mng.pgidx(1), 28);
    EXPECT_FALSE(mng.isovrq(1));
    EXPECT_EQ(mng.pgidx(2), 0);
    EXPECT_TRUE(mng.isovrq(2));
    EXPECT_EQ(mng.pgidx(3), 2);
    EXPECT_TRUE(mng.isovrq(3));
    EXPECT_EQ(mng.newMail_Drt, 1);
    EXPECT_EQ(host.calls, QStringList({"button on", "button lit"}));
    // The count reads whole for one mail as for many, with single blanks.
    EXPECT_EQ(mng.get_MailCtReqNote(1, 28), "Mails: 28 ( more available )");
    EXPECT_EQ(mng.get_MailCtReqNote(3, 2), "Mails: 2 ( all loaded )");
    EXPECT_EQ(mng.get_MailCtReqNote(5, 1), "Mails: 1 ( all loaded )");
}

TEST(MailModel, AHeldIdAddsNothingButCountsAndBlockedSendersAreDeletedInOneRequest)
{
    THost host;
    host.blockedIds = {"pest"};
    TKQUsMailMng mng(host, &lang());
    // Mails 2 and 4 come from the blocked sender, and the lookup for mail 3 throws. The next page
    // repeats mail 1 and brings 5 as new.
    mng.dNtRec_MoreMailLst(1, {mailOf("1", 1), mailOf("2", 1, true, "pest"), mailOf("3", 1, true, "throws"),
                               mailOf("4", 1, true, "pest")});
    mng.dNtRec_MoreMailLst(1, {mailOf("1", 1), mailOf("5", 1)});
    EXPECT_EQ(mng.ids(1), QStringList({"1", "3", "5"}));
    // Counts what arrived, not what is held: 4 from the first page plus 2 from the second make 6,
    // although only three mails remain. Blocked and repeated mails therefore still move the
    // position for the next page.
    EXPECT_EQ(mng.pgidx(1), 6);
    EXPECT_EQ(host.calls, QStringList({"delete 1 2,4"}));
}

TEST(MailModel, PushedMailGoesToTheOpenBoxOrOpensItOrBlinks)
{
    struct TCase
    {
        const char* name;
        bool dialog;
        bool autoOpen;
        qint32 kind;
        QString from;
        QStringList hostCalls;
        QStringList viewCalls;
    };
    // The order of decisions: a blocked sender is dealt with before the dialog is looked at, then
    // an open dialog takes the mail. With no dialog, the mailbox opens only if the setting is on
    // and the kind is not 2; otherwise the button blinks.
    const TCase cases[] = {
        {"into the open mail box", true, true, 1, "bob", {}, {"new n1"}},
        {"opens the mail box", false, true, 1, "bob", {"open"}, {}},
        {"a system mail only blinks", false, true, 2, "bob", {"blink"}, {}},
        {"setting off blinks", false, false, 1, "bob", {"blink"}, {}},
        {"a blocked sender's mail is deleted unseen", true, true, 1, "pest", {"delete 1 n1"}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        THost host;
        TView view;
        host.blockedIds = {"pest"};
        host.autoOpen = c.autoOpen;
        host.view = c.dialog ? &view : nullptr;
        TKQUsMailMng mng(host, &lang());
        // The mail is handed over marked as read on purpose; the check below shows that the
        // manager stores a pushed mail as unread whatever the flag said.
        TKQUsMailInfo m = mailOf("n1", 1, true, c.from, c.kind);
        m.mail_cont = "hello";
        mng.dNtRec_NewMail(m);
        EXPECT_EQ(host.calls, c.hostCalls);
        EXPECT_EQ(view.calls, c.viewCalls);
        const bool kept = c.from != "pest";
        EXPECT_EQ(mng.ids(1).size(), kept ? 1 : 0);
        if (kept) {
            EXPECT_FALSE(mng.mail(1, "n1")->is_readed);
            EXPECT_EQ(mng.pgidx(1), 1);
            // newMail_Obj is set only when no dialog was there to show the mail, both after an
            // opening request and after a blink.
            EXPECT_EQ(mng.newMail_Obj != nullptr, !c.dialog);
        }
    }
}

TEST(MailModel, ContentSendingFavouritesReportsAndDeletions)
{
    THost host;
    TView view;
    host.view = &view;
    TKQUsMailMng mng(host, &lang());
    mng.dNtRec_MoreMailLst(1, page(1, 3, "m"));
    mng.dNtRec_MoreMailLst(4, page(4, 28, "f"));
    // Drops whatever the two page replies recorded, so the list compared at the end starts with
    // the first content reply.
    view.calls.clear();

    // Three outcomes: a held id gets its body, an unknown id with code 0 ends in "content error
    // 0", and a non-zero code is passed on as it is. The later error does not clear is_rccont on
    // m0.
    mng.dNtRec_MailContInfo(0, 1, "m0", "body");
    mng.dNtRec_MailContInfo(0, 1, "gone", "body");
    mng.dNtRec_MailContInfo(17101, 1, "m0", "body");
    EXPECT_TRUE(mng.mail(1, "m0")->is_rccont);

    // The reply carries only the receiver; the sender's nick is filled in from the host's own
    // nick. The sent mail goes to the front of box 5.
    mng.dNtRec_MailWrite(0, "s9", true, "bob", "Bob", "Hi", "text");
    EXPECT_EQ(mng.ids(5).first(), "s9");
    EXPECT_EQ(mng.mail(5, "s9")->sdus_nk, "Me");
    EXPECT_EQ(mng.pgidx(5), 1);

    // Favourites: the received count falls, the favourites count rises so that its
    // next page starts after the moved mail.
    mng.dNtRec_MailToFav(0, 1, "m1");
    EXPECT_EQ(mng.ids(1), QStringList({"m0", "m2"}));
    EXPECT_EQ(mng.pgidx(1), 2);
    EXPECT_EQ(mng.ids(4).first(), "m1");
    EXPECT_EQ(mng.mail(4, "m1")->mail_drt, 4);
    EXPECT_EQ(mng.pgidx(4), 29);

    // The report on m2 in box 1 sets its flag. The one for box 4 ends in the error callback with
    // code 0, although m1 has been in that box since the move.
    mng.dNtRec_MailToRpt(0, 1, "m2");
    mng.dNtRec_MailToRpt(0, 4, "m1");
    EXPECT_TRUE(mng.mail(1, "m2")->is_rpted);

    // Four ids meet a box that holds two and counts 2. The count ends at 0, not at -2, and the
    // view still receives all four ids as they came.
    mng.dNtRec_MailBoxSelDel(0, 1, {"m0", "m2", "x", "y"});
    EXPECT_TRUE(mng.ids(1).isEmpty());
    EXPECT_EQ(mng.pgidx(1), 0);
    // Box 4 was still open after its full page of 28; emptying it also closes it, so no further
    // page is expected.
    mng.dNtRec_MailBoxAllDel(0, 4);
    EXPECT_TRUE(mng.ids(4).isEmpty());
    EXPECT_TRUE(mng.isovrq(4));
    mng.dNtRec_MailBoxAllDel(5, 4);

    // Ten replies give ten lines, so each reply above reached the view exactly once and in order.
    EXPECT_EQ(view.calls,
              QStringList({"content body", "content error 0", "content error 17101", "sent s9", "fav 1 m1",
                           "report 1 m2", "report error 0", "deleted 1 m0,m2,x,y", "emptied 4", "empty error 5"}));
    EXPECT_EQ(mng.get_NtErrMsg(17101), lang().UMIL_ERR_BEPT);
    EXPECT_TRUE(mng.get_NtErrMsg(0).isEmpty());
}

TEST(MailModel, SystemAndGroupMailAreShownInTheirOwnForm)
{
    TKQUsMailInfo sys = mailOf("s", 2, true, "x", 2);
    // For kind 2 the raw title is kept in mail_systitle, and the sender's nick is replaced by a
    // caption from the language file.
    sys.mail_title = "%0001%";
    sys.mail_cont = "short";
    const TKQUsMailInfo shown = TKQUsMailMng::copyOf(sys, &lang());
    EXPECT_EQ(shown.sdus_nk, lang().SMIL_CAP);
    EXPECT_EQ(shown.mail_systitle, "%0001%");
    EXPECT_EQ(shown.mail_cont, "short");

    TKQUsMailInfo grp = mailOf("g", 3, true, "x", 3);
    // For kind 3 the nick carries two parts split by the character with code 1: person, then
    // group. Without that character the nick is shown alone.
    grp.sdus_nk = QStringLiteral("Ann") + QChar(1) + QStringLiteral("Go Club");
    EXPECT_EQ(TKQUsMailMng::copyOf(grp, &lang()).get_MailSdUser(), "Ann < Go Club >");
    grp.sdus_nk = "Ann";
    EXPECT_EQ(TKQUsMailMng::copyOf(grp, &lang()).get_MailSdUser(), "Ann");
}

TEST(MailModel, ReLoginAsAnotherUserEmptiesEveryBoxFirst)
{
    THost host;
    TKQUsMailMng mng(host, &lang());
    mng.set_SelfMailUser();
    mng.dNtRec_FstMailLst(page(1, 2, "a"), {}, {}, {}, {});
    host.calls.clear();
    // The same user again: the boxes are kept and no lists are requested, only the button is
    // switched on.
    mng.set_SelfMailUser();
    EXPECT_EQ(host.calls, QStringList({"button on"}));
    EXPECT_EQ(mng.ids(1).size(), 2);
    host.own = "other";
    // The own id has changed, so the held mails belong to someone else. They have to be gone
    // before the new lists are requested, or both users' mails would mix.
    mng.set_SelfMailUser();
    EXPECT_TRUE(mng.ids(1).isEmpty());
    EXPECT_EQ(mng.pgidx(1), 0);
    EXPECT_EQ(host.calls.last(), "first lists");
}
