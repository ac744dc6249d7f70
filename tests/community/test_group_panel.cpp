// The group panel: the tree drawn in the model's order with the branch levels, the
// caption, the member menu's entries by who is chosen, the group menu by role, the
// leave entry, chat lines passed on to the hall's pane, and a picture.
#include "community/CFrameUsGrp.h"
#include "core/CKQCoreServices.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "support/KQHugeName.h"
#include "support/KQShot.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The texts come from the source tree, through a path fixed when the tests are built. If the file
// cannot be opened an empty text is returned and no failure is reported at this point.
QString langText()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The name is the id in upper case, so a check can tell whether the panel passed on the id or the
// nickname.
KQUsGrp_GUser member(const QString& id, qint32 bch, const QString& role = "100")
{
    KQUsGrp_GUser u;
    u.guser_id = id;
    u.guser_name = id.toUpper();
    u.guser_gunit = bch;
    u.guser_ctype = role;
    return u;
}

// A panel over a real model, with each host callback writing what it was asked to do into hall or
// actions. The callbacks hold this, so the object must stay where it was built. The dictionary and
// the model are declared before the panel because the panel is given both.
struct TPanel
{
    TKQGOLangDic lang{TKQIniFile::fromText(langText())};
    // Read at each call by ownIsCreator and, negated, by ownIsPlainMember, so changing it switches
    // the role without building a new panel.
    bool creator = false;
    QStringList hall, actions;
    TKQUserGroup model{{[](const QString& id) { return id == "a"; }, [] { return QStringLiteral("me"); },
                        [] { return QStringLiteral("ME"); }, [] { return true; }, [](bool) {},
                        [this] { return lang.USGP_UNIT_DFTNAME; }}};
    std::unique_ptr<TFrameUsGrp> panel;
    TPanel()
    {
        TFrameUsGrp::THost h;
        // The escaping is done here in the host's callback; the chat check at the end shows that
        // the panel hands this line on as it is and not the raw message.
        h.chatLine = [](const QString& id, const QString& msg) { return id + ": " + msg.toHtmlEscaped(); };
        h.toHallPane = [this](const QString& html) { hall << html; };
        h.ownId = [] { return QStringLiteral("me"); };
        h.ownIsCreator = [this] { return creator; };
        h.ownIsPlainMember = [this] { return !creator; };
        h.leave = [this] { actions << "leave"; };
        h.writeMail = [this](const QString& nick) { actions << "mail " + nick; };
        h.userInfo = [this](const QString& id) { actions << "info " + id; };
        h.online = [](const QString& id) { return id == "a"; };
        // Allows one case, user a with game kind 0, so that the menu test sees one enabled and one
        // disabled game entry.
        h.invitable = [](const QString& id, int kind) { return id == "a" && kind == 0; };
        h.applyGame = [this](int kind, const QString& id) { actions << QString("game %1 %2").arg(kind).arg(id); };
        h.position = [this](const QString& id) { actions << "where " + id; };
        h.addToList = [this](int list, const QString& id) { actions << QString("list %1 %2").arg(list).arg(id); };
        h.sendMoney = [this](const QString& id) { actions << "money " + id; };
        h.contest = [this] { actions << "contests"; };
        panel = std::make_unique<TFrameUsGrp>(lang, model, std::move(h));
        // The callback uses panel, so it is set after the panel has been created. From here on a
        // change in the model redraws the tree without the test calling the panel.
        model.changed = [this] { panel->do_RepaintTree(); };
        KQUsGrp_GUnit north;
        north.gunit_id = 2;
        north.gunit_name = "North";
        north.gunit_level = 2;
        panel->zrgrp_RecGpSfInfo(400, "Club", "1000", "me", {north},
                                 {member("me", 0, "101"), member("a", 2), member("b", 2, "200")});
    }
};

// The member's row in the tree; none when missing.
QTreeWidgetItem* memberRow(QTreeWidget* tree, const QString& id)
{
    // Two levels are enough, branches on top and members below them. The search goes by the id in
    // UserRole, because the shown text may be cut and carries the nickname.
    for (int b = 0; b < tree->topLevelItemCount(); ++b)
        for (int i = 0; i < tree->topLevelItem(b)->childCount(); ++i)
            if (tree->topLevelItem(b)->child(i)->data(0, Qt::UserRole).toString() == id)
                return tree->topLevelItem(b)->child(i);
    return nullptr;
}

} // namespace

// A member's name as long as a hostile server sends it: the tree shows it cut with the
// mark, and a mail to him is still addressed with the whole name.
TEST(GroupPanel, AHugeNameIsCutInTheTreeAndAddressesTheMailWhole)
{
    TPanel p;
    KQUsGrp_GUser huge = member("h", 2);
    huge.guser_name = KQHugeName();
    KQUsGrp_GUnit north;
    north.gunit_id = 2;
    north.gunit_name = "North";
    // A second delivery of group data to the same panel. Member h is in it and the tree is read
    // only afterwards.
    p.panel->zrgrp_RecGpSfInfo(400, "Club", "1000", "me", {north}, {member("me", 0, "101"), huge});
    const QTreeWidgetItem* row = memberRow(p.panel->TrVw_UsGrpList, "h");
    // Fatal, because the row is dereferenced right after it.
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(KQShownCut(row->text(0))) << row->text(0).size();
    // Choosing the user and triggering an entry are two steps: this call sets the user that the
    // entries then act on.
    p.panel->set_PopMenu_GpUsOpe("h", true);
    p.panel->MenuUs_SdMsg->trigger();
    EXPECT_EQ(p.actions, QStringList{"mail " + huge.guser_name});
}

TEST(GroupPanel, TreeCaptionAndMenusFollowTheModel)
{
    TPanel p;
    QTreeWidget* tree = p.panel->TrVw_UsGrpList;
    // Fatal, because rows 0 and 1 are used without further checks. Row 0 holds the members outside
    // the branches, row 1 is North.
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), p.lang.USGP_UNIT_DFTNAME);
    EXPECT_TRUE(tree->topLevelItem(1)->text(0).startsWith("North 【 " + p.lang.USGP_LEVEL_2));
    EXPECT_EQ(tree->topLevelItem(1)->child(0)->text(0), "A"); // online first
    EXPECT_EQ(tree->topLevelItem(1)->child(1)->data(0, Qt::UserRole).toString(), "b");
    // There are three members and the online callback accepts only a, so the 2 in the caption has
    // the own user in it.
    EXPECT_EQ(p.panel->Label_GpShowCap->text(), "Club (2/3)");
    EXPECT_TRUE(p.panel->SBtn_GpSet->isVisibleTo(p.panel.get()));

    struct TCase
    {
        const char* name;
        QString usid;
        bool info, mail, leave;
    };
    // An empty id stands for a branch row. The leave entry is expected in all three cases because
    // creator is still false here.
    const TCase cases[] = {
        {"a branch: tree entries only", "", false, false, true},
        {"the own user: information only", "me", true, false, true},
        {"another member", "b", true, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        p.panel->set_PopMenu_GpUsOpe(c.usid, true);
        EXPECT_EQ(p.panel->MenuUs_Usinfo->isVisible(), c.info);
        EXPECT_EQ(p.panel->MenuUs_SdMsg->isVisible(), c.mail);
        EXPECT_EQ(p.panel->Menu_LeaveSelf->isVisible(), c.leave);
        EXPECT_TRUE(p.panel->MenuUs_AllExPandTree->isVisible());
    }
    p.panel->set_PopMenu_GpUsOpe("b", true);
    p.panel->MenuUs_SdMsg->trigger();
    p.panel->Menu_LeaveSelf->trigger();
    // The mail is addressed by nickname (B), unlike the other entries checked below, which pass
    // the id.
    EXPECT_EQ(p.actions, QStringList({"mail B", "leave"}));

    // The creator never sees the leave entries; a plain member sees no settings entry.
    p.creator = true;
    // The group menu does not notice the changed role by itself: this call makes it ask the host
    // again.
    p.panel->reSet_GrpMenuShow();
    p.panel->set_PopMenu_GpUsOpe("b", true);
    EXPECT_FALSE(p.panel->GpMenu_Ext->isVisible());
    EXPECT_FALSE(p.panel->Menu_LeaveSelf->isVisible());
    EXPECT_TRUE(p.panel->GpMenu_Set->isVisible());
    p.creator = false;
    p.panel->reSet_GrpMenuShow();
    EXPECT_FALSE(p.panel->GpMenu_Set->isVisible());

    // A move redraws the tree.
    p.model.MoveUserToUnit("a", 0);
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->data(0, Qt::UserRole).toString(), "me");

    // A member the hall lists: where he is and a Go game; the entries reach the window.
    p.actions.clear();
    // The false says that the menu is opened from a chat pane, where entries that work on the tree
    // have no place.
    p.panel->set_PopMenu_GpUsOpe("a", false);
    EXPECT_TRUE(p.panel->MenuUs_ShUsPos->isVisible());
    EXPECT_TRUE(p.panel->MenuUs_PlayApply->isVisible());
    EXPECT_TRUE(p.panel->MenuUs_Aply[0]->isEnabled());
    EXPECT_FALSE(p.panel->MenuUs_Aply[1]->isEnabled());
    EXPECT_FALSE(p.panel->MenuUs_AllExPandTree->isVisible()) << "from a chat pane";
    // A disabled QAction ignores trigger, so the missing entry would show in the list of actions.
    // The game entry for kind 1 is left out because it is disabled.
    for (QAction* a : {p.panel->MenuUs_Aply[0], p.panel->MenuUs_ShUsPos, p.panel->MenuUs_UsAddFd,
                       p.panel->MenuUs_UsSetPris, p.panel->MenuUs_TrsMoney})
        a->trigger();
    p.panel->GpMenu_Cnt->trigger();
    // The two list entries reach the same callback and differ by the number alone: 3 from
    // MenuUs_UsAddFd, 2 from MenuUs_UsSetPris.
    EXPECT_EQ(p.actions, QStringList({"game 0 a", "where a", "list 3 a", "list 2 a", "money a", "contests"}));

    p.panel->zrgrp_Web_RecChatInfo("a", QStringLiteral("<i>hi</i>"));
    EXPECT_EQ(p.hall, QStringList{"a: &lt;i&gt;hi&lt;/i&gt;"});

    p.panel->resize(320, 300);
    ASSERT_TRUE(kqShotIfAsked(*p.panel, QStringLiteral("community_group_panel.png")));
}
