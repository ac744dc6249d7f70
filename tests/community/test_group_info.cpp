// The group information window against the main window's lists and a recording
// sender: the pages by role, the group list's order and description, the search and
// the application request, and the answers to applications, which leave the list only
// when the server's answer comes; with pictures.
#include "KQGroupWindowKit.h"
#include "beans/CKQGnrlTrsBean.h"
#include "community/CDlgZRUsGrpInfoOpe2.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"
#include "support/KQShot.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Exercises the group information window on two lists owned by the fixture, the known groups and
// the open applications, with a port that records the requests. open() builds the window, fills it
// through iniData_ToShow() and shows it; the pages follow the fixture's type, which a test sets
// beforehand. Input goes through widgets and the window's checks to the port, and a failed check
// ends in a message or search note with nothing sent. An answered application leaves both the
// window and the shared list as its request goes out, without waiting for a reply.
KQUsGrp_GrpInfo group(qint32 id, const QString& name, qint32 members, QList<KQUsGrp_ChmpObj> champions = {})
{
    KQUsGrp_GrpInfo g;
    g.zrgrp_id = id;
    g.zrgrp_name = name;
    g.zrgrp_usercount = members;
    g.zrgrp_crtusname = name + "-boss";
    g.zrgrp_crtdate = "2026-01-0" + QString::number(id % 10);
    g.zrgrp_note = "About " + name + "\nsecond line";
    g.zrgrp_imgidx = 1;
    g.zrgrp_chmplist = champions;
    return g;
}

// Every application made here is to group 7 with the same date, so two for one user differ only in
// the note; the tests use that to stand for a repeated application.
KQUsGrp_AppOrVteInfo application(const QString& usid, const QString& note)
{
    KQUsGrp_AppOrVteInfo a;
    a.zrapvt_gp_id = 7;
    a.zrapvt_user_id = usid;
    a.zrapvt_user_nick = usid.toUpper();
    a.zrapvt_opetype = 1;
    a.zrapvt_opedate = "2026-12-27 10:00";
    a.zrapvt_ope_desc = note;
    return a;
}

// Reads the cells from top to bottom as displayed, so one comparison checks both the content and
// the sort order.
QStringList column(QTreeWidget* l, int c)
{
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        r << l->topLevelItem(i)->text(c);
    return r;
}

// Sorting moves the rows, so tests find them by text. The first match wins; without one the result
// is nullptr, which setCurrentItem() takes as no current row.
QTreeWidgetItem* rowOf(QTreeWidget* l, int c, const QString& text)
{
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->text(c) == text)
            return l->topLevelItem(i);
    return nullptr;
}

class GroupInfo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The runner is shared by the whole process: boxes are recorded instead of waiting for a
        // click, and TearDown removes it again.
        TKQDlgRpSkinIntface::setBoxRunner(&kqRecordBox);
        kqGroupBoxes().clear();
        bean.set_Self({[] { return QStringLiteral("boss"); }, [] { return 7; }, nullptr});
        // Honour: Go points level 2 gives 10 each, a league of level 1 20 each.
        const KQUsGrp_GrpInfo list[] = {group(7, "Club", 12, {{0, 32, 1}}), group(9, "Dragons", 12, {{0, 41, 1}}),
                                        group(3, "Tigers", 30), group(5, "Owls <b>", 5)};
        // The data holds ties on purpose of the sort checks: Club and Dragons both have 12
        // members, Tigers and Owls both have no honour.
        for (const KQUsGrp_GrpInfo& g : list)
            groups.add_GroupInfo(&g);
        const KQUsGrp_AppOrVteInfo a = application("ann", "Let me in");
        apps.add_GroupOpeInfo(&a);
    }
    void TearDown() override { TKQDlgRpSkinIntface::setBoxRunner(nullptr); }

    std::unique_ptr<TDlgZRUsGrpInfoOpe2> open()
    {
        TDlgZRUsGrpInfoOpe2::THost h;
        h.bean = [this] { return &bean; };
        // Read from the fixture when the window asks, so a test picks the role by setting type
        // before open().
        h.opeType = [this] { return type; };
        h.ownId = [] { return QStringLiteral("boss"); };
        h.ownNick = [] { return QStringLiteral("BOSS"); };
        // Any image index gets the same plain square, so the tests need no picture files.
        h.logo = [](qint32) {
            QPixmap p(24, 24);
            p.fill(Qt::darkGreen);
            return p;
        };
        auto dlg = std::make_unique<TDlgZRUsGrpInfoOpe2>(svc.dic, groups, apps, std::move(h));
        // Filling comes before showing, so the window appears with its lists and the page for the
        // role in place.
        dlg->iniData_ToShow();
        dlg->show();
        return dlg;
    }
    void shot(QWidget& w, const char* name)
    {
        QCoreApplication::processEvents();
        ASSERT_TRUE(kqShotIfAsked(w, QStringLiteral("community_grpinfo_%1.png").arg(name)));
    }

    TKQShippedLangServices svc;
    TKQRecordingPort port;
    TKQGnrlTrsBean bean{port, {}};
    TKQZRGroupListMng groups;
    TKQZRGroupOpeInfoList apps;
    TKQGrpInfoOpeRules::OpeType type = TKQGrpInfoOpeRules::Answerer;
};

} // namespace

TEST_F(GroupInfo, PagesByRole)
{
    struct Case
    {
        TKQGrpInfoOpeRules::OpeType type;
        QList<int> buttons;
        int page;
        bool applyBox;
    };
    // Button i belongs to page i: 0 answers applications, 1 lists the groups, 2 searches and
    // applies. A viewer has only the list, an answerer starts on the applications, and an outsider
    // starts on the list with the apply box beside it.
    const Case cases[] = {{TKQGrpInfoOpeRules::Viewer, {1}, 1, false},
                          {TKQGrpInfoOpeRules::Answerer, {0, 1}, 0, false},
                          {TKQGrpInfoOpeRules::Outsider, {1, 2}, 1, true}};
    for (const Case& c : cases) {
        type = c.type;
        auto dlg = open();
        QList<int> shown;
        for (int i = 0; i < 3; ++i)
            if (dlg->SBtn_Top[i]->isVisibleTo(dlg.get()))
                shown << i;
        // Comparing the whole list also catches a button that shows but should not.
        EXPECT_EQ(shown, c.buttons) << c.type;
        EXPECT_EQ(dlg->PgCtrl->currentIndex(), c.page) << c.type;
        EXPECT_EQ(dlg->Pnl_GpIf_Add->isVisibleTo(dlg.get()), c.applyBox) << c.type;
        // The boxes of an application say so, not what the group's description says.
        for (const char* name : {"Label_AppGrpInfoCap", "Label_VtOrAppClrInfoCap"}) {
            const auto* caption = dlg->findChild<QLabel*>(QLatin1String(name));
            // The caption is found by its object name, so a renamed label gives null; the
            // assertion stops the test before the pointer is used.
            ASSERT_NE(caption, nullptr) << name;
            EXPECT_NE(caption->text(), svc.dic.USGP_GP_DSCNOTECAP) << name;
            EXPECT_FALSE(caption->text().contains(QStringLiteral("About the group"))) << name;
        }
        EXPECT_EQ(dlg->findChild<QLabel*>(QStringLiteral("Label_AppGrpInfoCap"))->text(), svc.dic.USGP_APPITDCLRCAP);
    }
}

TEST_F(GroupInfo, GroupListOrderAndDescription)
{
    type = TKQGrpInfoOpeRules::Outsider;
    auto dlg = open();
    // By honour, highest first, at the start.
    EXPECT_EQ(column(dlg->LstVw_GrpList, 1), (QStringList{"9", "7", "3", "5"}));
    // Honour is the number of championships times the points of their kind: one league title gives
    // Dragons 20, one Go points title gives Club 10.
    EXPECT_EQ(column(dlg->LstVw_GrpList, 5), (QStringList{"20", "10", "0", "0"}));
    EXPECT_TRUE(dlg->Memo_ZRGrpClrInfo->toPlainText().contains(svc.dic.USGP_MSG_SELGPTOCMIN));
    dlg->LstVw_GrpList->setCurrentItem(rowOf(dlg->LstVw_GrpList, 1, "9"));
    EXPECT_EQ(dlg->Lbl_GpIf_GpNm->text(), "Dragons");
    const QString d = dlg->Memo_ZRGrpClrInfo->toPlainText();
    EXPECT_TRUE(d.contains("About Dragons\nsecond line")) << d.toStdString();
    // Dragons' single league title of level 1 makes one block, a caption followed by the line for
    // level 1 with count 1.
    EXPECT_TRUE(d.contains(svc.dic.USGP_GP_GOCPTUNTCAP + "\n" + svc.dic.USGP_LEVEL_1 + " : 1")) << d.toStdString();
    EXPECT_FALSE(d.contains(svc.dic.USGP_GP_GOCPTSCRCAP)) << "a block without championships is left out";
    EXPECT_TRUE(dlg->Btn_Gplist_AppJn->isEnabled());
    shot(*dlg, "list");

    dlg->LstVw_GrpList->setCurrentItem(nullptr);
    // The header's signal is emitted directly, which runs the sort handler without a mouse
    // position. Column 1 sorts by id, lowest first.
    emit dlg->LstVw_GrpList->header()->sectionClicked(1);
    EXPECT_EQ(column(dlg->LstVw_GrpList, 1), (QStringList{"3", "5", "7", "9"}));
    emit dlg->LstVw_GrpList->header()->sectionClicked(2);
    // The counts run 30, 12, 12, 5; of the two groups with 12, Dragons with honour 20 comes before
    // Club with 10.
    EXPECT_EQ(column(dlg->LstVw_GrpList, 1), (QStringList{"3", "9", "7", "5"})) << "members, then honour, then id";

    // An application from the list: the note is needed, then the request goes out.
    dlg->LstVw_GrpList->setCurrentItem(rowOf(dlg->LstVw_GrpList, 1, "3"));
    // Blanks alone count as no note, so this click must end in the message and send nothing.
    dlg->Memo_AppInfo->setPlainText("  ");
    dlg->Btn_Gplist_AppJn->click();
    EXPECT_EQ(dlg->lastMessage, svc.dic.USGP_ERR_APPNOTEEMP);
    EXPECT_TRUE(port.sent.isEmpty());
    dlg->Memo_AppInfo->setPlainText("I play Go\nevery day");
    dlg->Btn_Gplist_AppJn->click();
    // The fields are the group id, the applicant's id and nick, and the note, whose line break is
    // sent as typed.
    EXPECT_EQ(port.sent, (QStringList{"2603 3|boss|BOSS|I play Go\nevery day"}));
    // Disabled once the request is out, so a second click cannot send the same application again.
    EXPECT_FALSE(dlg->Btn_Gplist_AppJn->isEnabled());
    EXPECT_TRUE(dlg->Memo_ZRGrpClrInfo->toPlainText().contains("Tigers (3)"));
}

TEST_F(GroupInfo, SearchAndApplyChecks)
{
    type = TKQGrpInfoOpeRules::Outsider;
    auto dlg = open();
    dlg->SBtn_Top[2]->click();
    struct Search
    {
        bool byName;
        QString text;
        QString note;        // the search note
        QStringList results; // ids listed afterwards
    };
    // The order of the rows matters: a search that fails leaves the earlier results, so the ids
    // expected after "zz" are those found by "s". That search matches part of a name: Tigers, Owls
    // and Dragons contain an s, Club does not.
    const Search searches[] = {
        {true, "  ", svc.dic.USGP_ERR_GPNAMESRCHEMP, {}},
        {false, "x1", svc.dic.USGP_ERR_GPIDNMPT, {}},
        {true, "s", QString(), {"3", "5", "9"}},
        {true, "zz", KQFillTemplate(svc.dic.USGP_ERR_GPNAMENOTEXT, {"zz"}), {"3", "5", "9"}}, // the results stay
        {false, "3", QString(), {"3"}},
        {false, "4", KQFillTemplate(svc.dic.USGP_ERR_GPIDNOTEXT, {"4"}), {"3"}},
    };
    for (const Search& s : searches) {
        (s.byName ? dlg->RBtn_SrGp_Name : dlg->RBtn_SrGp_ID)->setChecked(true);
        dlg->Edit_GrpIdOrName->setText(s.text);
        dlg->Btn_SchGpInfo->click();
        EXPECT_EQ(dlg->SLbl_AppSrNote->text(), s.note) << s.text.toStdString();
        // The ids are sorted as text before comparing, because only the set found is checked here
        // and not its order.
        QStringList ids = column(dlg->LstVw_GpSrchList, 1);
        ids.sort();
        EXPECT_EQ(ids, s.results) << s.text.toStdString();
    }
    // The found group fills the panel and the apply edit (by name, the default).
    EXPECT_FALSE(dlg->Pnl_SrGpIfBase->isVisibleTo(dlg.get())) << "a search hides the panel";
    // The last successful search was for id 3, so row 0 is Tigers. Clearing first makes sure that
    // selecting the row is a change and raises the signal.
    dlg->LstVw_GpSrchList->clearSelection();
    dlg->LstVw_GpSrchList->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(dlg->Pnl_SrGpIfBase->isVisibleTo(dlg.get()));
    EXPECT_EQ(dlg->Edt_ApByNm->text(), "Tigers");
    EXPECT_TRUE(dlg->Memo_App_GpSchInfo->toPlainText().contains("Tigers-boss"));
    shot(*dlg, "search");
    // Dropping the selection must also empty the edit and the description, or an application could
    // still carry the group shown before.
    dlg->LstVw_GpSrchList->clearSelection();
    EXPECT_TRUE(dlg->Edt_ApByNm->text().isEmpty());
    EXPECT_TRUE(dlg->Memo_App_GpSchInfo->toPlainText().isEmpty());

    struct Apply
    {
        bool byId;
        QString target, note, error;
    };
    // Applying needs the whole name: "Tig" is refused here, although a search accepts part of a
    // name. The target is checked for being empty, malformed or unknown, and the last row has a
    // valid target so that only the blank note can fail.
    const Apply applies[] = {
        {false, "", "hi", svc.dic.USGP_ERR_GPNMPT},
        {false, "Tig", "hi", KQFillTemplate(svc.dic.USGP_ERR_GPNAMENOTEXT, {"Tig"})},
        {true, "", "hi", svc.dic.USGP_ERR_GPIDEMP},
        {true, "abc", "hi", svc.dic.USGP_ERR_GPIDNMPT},
        {true, "8", "hi", KQFillTemplate(svc.dic.USGP_ERR_GPIDNOTEXT, {"8"})},
        {true, "9", " ", svc.dic.USGP_ERR_APPNOTEEMP},
    };
    for (const Apply& a : applies) {
        (a.byId ? dlg->RdBtn_ApGpID : dlg->RdBtn_ApGpName)->setChecked(true);
        dlg->Edt_ApByNm->setText(a.target);
        dlg->Memo_AppJnItd->setPlainText(a.note);
        // Cleared for each row, so a message left by the row before cannot satisfy the check.
        dlg->lastMessage.clear();
        dlg->Btn_ToAppJn->click();
        EXPECT_EQ(dlg->lastMessage, a.error) << a.target.toStdString();
    }
    EXPECT_TRUE(port.sent.isEmpty());
    dlg->RdBtn_ApGpName->setChecked(true);
    // The blanks around the name are ignored, and "<b>" is part of the name itself: it must match
    // as plain text and come back unchanged in the note below. The request then carries the id 5
    // instead of the name.
    dlg->Edt_ApByNm->setText(" Owls <b> ");
    dlg->Memo_AppJnItd->setPlainText(QString(120, QLatin1Char('x')));
    dlg->Btn_ToAppJn->click();
    EXPECT_EQ(port.sent, (QStringList{"2603 5|boss|BOSS|" + QString(100, QLatin1Char('x'))}))
        << "the note is cut at 100";
    EXPECT_EQ(dlg->SLbl_AppSrNote->text(), KQFillTemplate(svc.dic.USGP_MSG_APPINFOBESEND, {"Owls <b> (5)"}));
}

TEST_F(GroupInfo, AnsweredApplicationsLeaveAtOnce)
{
    auto dlg = open();
    // Built with an empty note, yet it serves below to look up the application made with "Let me
    // in": the note is not part of the key.
    const QString key = KQGroupOpeInfoKey(application("ann", ""));
    ASSERT_EQ(column(dlg->LstVw_BeAppList, 1), (QStringList{"ANN"}));
    EXPECT_TRUE(dlg->Memo_VtOrAppClrInfo->toPlainText().contains("Let me in")) << "the first row is selected";
    EXPECT_TRUE(dlg->Btn_AgreeVtOrApp->isEnabled());

    // A second application of ann updates her row; a new applicant comes at the top.
    const KQUsGrp_AppOrVteInfo again = application("ann", "Please");
    const KQUsGrp_AppOrVteInfo ben = application("ben", "Me too");
    // Both applications go into the shared list first and are then announced to the window, so the
    // two agree when the answers below remove them.
    apps.add_GroupOpeInfo(&again);
    apps.add_GroupOpeInfo(&ben);
    dlg->add_OneNewAppInfo(again);
    dlg->add_OneNewAppInfo(ben);
    // One row for ANN and not two: the repeated application was merged into hers.
    EXPECT_EQ(column(dlg->LstVw_BeAppList, 1), (QStringList{"BEN", "ANN"}));
    shot(*dlg, "applications");

    // Each answer goes out and takes the application out of the window and of the main
    // window's list at once, whatever the server answers.
    dlg->LstVw_BeAppList->setCurrentItem(rowOf(dlg->LstVw_BeAppList, 1, "ANN"));
    dlg->Btn_AgreeVtOrApp->click();
    EXPECT_EQ(column(dlg->LstVw_BeAppList, 1), (QStringList{"BEN"}));
    EXPECT_EQ(apps.get_GroupOpeInfo(key), nullptr);
    // Answering leaves no row selected, so the button is off until another applicant is picked; a
    // second click cannot answer for BEN by accident.
    EXPECT_FALSE(dlg->Btn_AgreeVtOrApp->isEnabled());
    EXPECT_TRUE(dlg->Memo_VtOrAppClrInfo->toPlainText().isEmpty());
    dlg->LstVw_BeAppList->setCurrentItem(rowOf(dlg->LstVw_BeAppList, 1, "BEN"));
    dlg->Btn_RjctVtOrApp->click();
    // The fields are the group, the applicant and the decision, 1 for agreeing and 0 for
    // rejecting.
    EXPECT_EQ(port.sent, (QStringList{"2606 7|ann|1", "2606 7|ben|0"}));
    EXPECT_TRUE(column(dlg->LstVw_BeAppList, 1).isEmpty());
    EXPECT_TRUE(apps.get_GroupOpeInfoList().isEmpty());
    // Shown again, the window lists what the main window still holds: nothing.
    dlg->iniData_ToShow();
    // iniData_ToShow() fills the window anew from the shared list, so a row removed only from the
    // window would be back here.
    EXPECT_TRUE(column(dlg->LstVw_BeAppList, 1).isEmpty());

    // The server's answer for an applicant taken in finds no row.
    dlg->del_AppInfoOf("ann");
    // Removing an applicant who is no longer listed must do nothing, since the row has gone before
    // the reply arrives.
    EXPECT_TRUE(column(dlg->LstVw_BeAppList, 1).isEmpty());

    // Taken into a group: the list only.
    dlg->set_UserOpeTypeShow(TKQGrpInfoOpeRules::Viewer);
    // The role changes on a window that is already open, and the page for answering applications
    // has to go with it.
    EXPECT_FALSE(dlg->SBtn_Top[0]->isVisibleTo(dlg.get()));
}
