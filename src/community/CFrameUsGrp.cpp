/*
 * Builds a group's panel: a title bar with logo, caption and menu button, a tree of branches and
 * members below it, and two popup menus. zrgrp_RecGpSfInfo fills the model, and do_RepaintTree
 * then rebuilds the tree from it. Before the member menu opens, set_PopMenu_GpUsOpe stores the
 * chosen member in Sel_UsID and Sel_UsNick, which the menu's handlers read when clicked. Work
 * outside the panel goes through the callbacks of m_host, which are tested before use, so an unset
 * one makes its action do nothing. Chat and diagram lines all pass through add_WebShowMsg.
 */
#include "community/CFrameUsGrp.h"
#include "core/CKQTextLimits.h"
#include "controls/CKQPlainText.h"

#include "groups/CKQGrpPanelRules.h"

#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Member items keep their user id at this role, while branch items keep their branch id at
// UserRole + 1. Reading this role from a branch therefore gives an empty string, which is how the
// handlers tell a branch from a member.
constexpr int UserRole = Qt::UserRole;
} // namespace

TFrameUsGrp::TFrameUsGrp(const TKQGOLangDic& lang, TKQUserGroup& model, THost host, QWidget* parent)
    : QWidget(parent)
    , m_lang(lang)
    , m_model(model)
    , m_host(std::move(host))
{
    setObjectName(QStringLiteral("FrameUsGrp"));
    Panel_UsGrp_Mng = new QWidget(this);
    Panel_UsGrp_Mng->setObjectName(QStringLiteral("Panel_UsGrp_Mng"));
    auto* bar = new QHBoxLayout(Panel_UsGrp_Mng);
    bar->setContentsMargins(6, 3, 3, 3);
    Image_SfGrp = new QLabel(Panel_UsGrp_Mng);
    Image_SfGrp->setObjectName(QStringLiteral("Image_SfGrp"));
    Image_SfGrp->setFixedSize(24, 24);
    Label_GpShowCap = new QLabel(Panel_UsGrp_Mng);
    Label_GpShowCap->setObjectName(QStringLiteral("Label_GpShowCap"));
    QFont big = font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.15);
    Label_GpShowCap->setFont(big);
    SBtn_GpSet = new QToolButton(Panel_UsGrp_Mng);
    SBtn_GpSet->setObjectName(QStringLiteral("SBtn_GpSet"));
    SBtn_GpSet->setText(lang.CAP_MENU);
    // Stays hidden until zrgrp_RecGpSfInfo has loaded a group.
    SBtn_GpSet->hide();
    bar->addWidget(Image_SfGrp);
    bar->addWidget(Label_GpShowCap, 1);
    bar->addWidget(SBtn_GpSet);

    TrVw_UsGrpList = new QTreeWidget(this);
    TrVw_UsGrpList->setObjectName(QStringLiteral("TrVw_UsGrpList"));
    TrVw_UsGrpList->setHeaderHidden(true);
    // The tree emits customContextMenuRequested under this policy only; without it the member menu
    // would not open.
    TrVw_UsGrpList->setContextMenuPolicy(Qt::CustomContextMenu);
    TrVw_UsGrpList->setIconSize(QSize(24, 24));
    // Keeps the branch icon in step when a single branch is opened or closed.
    connect(TrVw_UsGrpList, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* it) { showBranchOpen(it); });
    connect(TrVw_UsGrpList, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* it) { showBranchOpen(it); });
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addWidget(Panel_UsGrp_Mng);
    v->addWidget(TrVw_UsGrpList, 1);

    PMenu_Gp = new QMenu(this);
    PMenu_Gp->setObjectName(QStringLiteral("PMenu_Gp"));
    GpMenu_Set = PMenu_Gp->addAction(lang.USGP_ST_CAP);
    GpMenu_Set->setObjectName(QStringLiteral("GpMenu_Set"));
    GpMenu_Mny = PMenu_Gp->addAction(lang.USGP_ST_MNY);
    GpMenu_Mny->setObjectName(QStringLiteral("GpMenu_Mny"));
    GpMenu_Cnt = PMenu_Gp->addAction(lang.CAP_PTZRCNT);
    GpMenu_Cnt->setObjectName(QStringLiteral("GpMenu_Cnt"));
    PMenu_Gp->addSeparator();
    GpMenu_Ext = PMenu_Gp->addAction(lang.USGP_SELFLEAVE);
    GpMenu_Ext->setObjectName(QStringLiteral("GpMenu_Ext"));
    connect(GpMenu_Cnt, &QAction::triggered, this, [this] {
        if (m_host.contest)
            m_host.contest();
    });
    connect(GpMenu_Mny, &QAction::triggered, this, [this] {
        if (m_host.money)
            m_host.money();
    });
    connect(GpMenu_Set, &QAction::triggered, this, [this] {
        if (m_host.settings)
            m_host.settings();
    });
    connect(GpMenu_Ext, &QAction::triggered, this, [this] {
        if (m_host.leave)
            m_host.leave();
    });
    connect(SBtn_GpSet, &QToolButton::clicked, this, [this] {
        // The own role may have changed since the last opening, so the entries are shown or hidden
        // again each time before the popup.
        reSet_GrpMenuShow();
        PMenu_Gp->popup(SBtn_GpSet->mapToGlobal(QPoint(0, SBtn_GpSet->height() + 1)));
    });

    PopMenu_User = new QMenu(this);
    PopMenu_User->setObjectName(QStringLiteral("PopMenu_User"));
    // Neighbouring separators merge and those at the ends disappear, so the entries that
    // set_PopMenu_GpUsOpe hides leave no stray lines.
    PopMenu_User->setSeparatorsCollapsible(true);
    const auto action = [](QMenu* menu, const QString& caption, const char* name) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QMenu* play = PopMenu_User->addMenu(lang.MENU_PLAYAPPLY);
    // A submenu's entry is hidden through its menuAction, so that is what set_PopMenu_GpUsOpe
    // needs to keep.
    MenuUs_PlayApply = play->menuAction();
    MenuUs_PlayApply->setObjectName(QStringLiteral("MenuUs_PlayApply"));
    // The position in this array is the game number handed to applyGame, and the same number
    // indexes invitable and games in set_PopMenu_GpUsOpe. Reordering the rows here alone would
    // invite to the wrong game.
    const std::pair<QString, const char*> games[3] = {
        {lang.CAP_CPGO, "MenuUs_AplyGO"}, {lang.CAP_CPCCHS, "MenuUs_AplyCCHS"}, {lang.CAP_CPICHS, "MenuUs_AplyICHS"}};
    for (int k = 0; k < 3; ++k) {
        MenuUs_Aply[k] = action(play, games[k].first, games[k].second);
        // k is captured by value because the loop is over long before the click; Sel_UsID is read
        // at the click, so it names the member the menu was last prepared for.
        connect(MenuUs_Aply[k], &QAction::triggered, this, [this, k] {
            if (m_host.applyGame && !Sel_UsID.isEmpty())
                m_host.applyGame(k, Sel_UsID);
        });
    }
    PopMenu_User->addSeparator();
    MenuUs_Usinfo = action(PopMenu_User, lang.MENU_USINFO_CAP, "MenuUs_Usinfo");
    MenuUs_ShUsPos = action(PopMenu_User, lang.MENU_SHUSPOS, "MenuUs_ShUsPos");
    PopMenu_User->addSeparator();
    MenuUs_UsAddFd = action(PopMenu_User, lang.MENU_ADDFD, "MenuUs_UsAddFd");
    MenuUs_UsSetPris = action(PopMenu_User, lang.MENU_ADDPRS, "MenuUs_UsSetPris");
    PopMenu_User->addSeparator();
    MenuUs_SdMsg = action(PopMenu_User, lang.MENU_SSDMSG, "MenuUs_SdMsg");
    PopMenu_User->addSeparator();
    MenuUs_TrsMoney = action(PopMenu_User, lang.MENU_TRSMNY, "MenuUs_TrsMoney");
    PopMenu_User->addSeparator();
    MenuUs_AllExPandTree = action(PopMenu_User, lang.USGP_TVOPE_EXPDALL, "MenuUs_AllExPandTree");
    MenuUs_AllCollpseTree = action(PopMenu_User, lang.USGP_TVOPE_CLSPALL, "MenuUs_AllCollpseTree");
    PopMenu_User->addSeparator();
    Menu_LeaveSelf = action(PopMenu_User, lang.USGP_SELFLEAVE, "Menu_LeaveSelf");
    connect(MenuUs_Usinfo, &QAction::triggered, this, [this] {
        if (m_host.userInfo && !Sel_UsID.isEmpty())
            m_host.userInfo(Sel_UsID);
    });
    connect(MenuUs_ShUsPos, &QAction::triggered, this, [this] {
        if (m_host.position && !Sel_UsID.isEmpty())
            m_host.position(Sel_UsID);
    });
    connect(MenuUs_UsAddFd, &QAction::triggered, this, [this] {
        // The first argument selects the list: 3 for this entry, shown by the rule addFriend, and
        // 2 for the next one, shown by addBlocked.
        if (m_host.addToList && !Sel_UsID.isEmpty())
            m_host.addToList(3, Sel_UsID);
    });
    connect(MenuUs_UsSetPris, &QAction::triggered, this, [this] {
        if (m_host.addToList && !Sel_UsID.isEmpty())
            m_host.addToList(2, Sel_UsID);
    });
    connect(MenuUs_TrsMoney, &QAction::triggered, this, [this] {
        if (m_host.sendMoney && !Sel_UsID.isEmpty())
            m_host.sendMoney(Sel_UsID);
    });
    connect(MenuUs_SdMsg, &QAction::triggered, this, [this] {
        // Mail is addressed by nickname and not by id, hence the test of Sel_UsNick here.
        if (m_host.writeMail && !Sel_UsNick.isEmpty())
            m_host.writeMail(Sel_UsNick);
    });
    // expandAll and collapseAll do not emit the signals for single items, so the icons of the
    // branches have to be set by hand afterwards.
    const auto showAllBranches = [this] {
        for (int i = 0; i < TrVw_UsGrpList->topLevelItemCount(); ++i)
            showBranchOpen(TrVw_UsGrpList->topLevelItem(i));
    };
    connect(MenuUs_AllExPandTree, &QAction::triggered, this, [this, showAllBranches] {
        TrVw_UsGrpList->expandAll();
        showAllBranches();
    });
    connect(MenuUs_AllCollpseTree, &QAction::triggered, this, [this, showAllBranches] {
        TrVw_UsGrpList->collapseAll();
        showAllBranches();
    });
    // Both leave entries end in the one handler of GpMenu_Ext, so a change there covers both
    // menus.
    connect(Menu_LeaveSelf, &QAction::triggered, GpMenu_Ext, &QAction::trigger);
    connect(TrVw_UsGrpList, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QTreeWidgetItem* it = TrVw_UsGrpList->itemAt(pos);
        // Empty space and a branch both give an empty id. The menu still opens then, but for the
        // tree as a whole and without a selected member.
        const QString usid = it ? it->data(0, UserRole).toString() : QString();
        if (usid.isEmpty())
            TrVw_UsGrpList->clearSelection();
        set_PopMenu_GpUsOpe(usid, true);
        // The position arrives in viewport coordinates, so it must be mapped through the viewport
        // and not through the tree widget.
        PopMenu_User->popup(TrVw_UsGrpList->viewport()->mapToGlobal(pos));
    });
    connect(TrVw_UsGrpList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* it) {
        const QString usid = it ? it->data(0, UserRole).toString() : QString();
        if (!usid.isEmpty() && m_host.userInfo)
            m_host.userInfo(usid);
    });
}

// The model must be filled first, since the repaint reads names, branches and members from it. The
// final expandAll also opens branches that the repaint had kept closed, so a reload shows the
// whole group.
void TFrameUsGrp::zrgrp_RecGpSfInfo(qint32 gid, const QString& gname, const QString& gpfndcnt,
                                    const QString& gpfndmnger, const QList<KQUsGrp_GUnit>& gutlist,
                                    const QList<KQUsGrp_GUser>& guslist)
{
    m_model.IniKQGroup(gid, gname, 1, gutlist, guslist);
    m_model.group_mnycount = gpfndcnt;
    m_model.group_mnyopeusid = gpfndmnger;
    SBtn_GpSet->show();
    do_RepaintTree();
    TrVw_UsGrpList->expandAll();
    showLogo();
}

// The picture is stretched to the label's 24 by 24 without keeping its proportions: 48 by 32 also
// becomes 24 by 24. A null image leaves the label unchanged.
void TFrameUsGrp::showLogo()
{
    const QImage logo = m_host.logo ? m_host.logo(m_model.group_id) : QImage();
    if (!logo.isNull())
        Image_SfGrp->setPixmap(
            QPixmap::fromImage(logo.scaled(Image_SfGrp->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void TFrameUsGrp::reUpdate_GrpTitleDscShow()
{
    KQSetPlainText(Label_GpShowCap, m_model.get_GrpShowCap());
}

void TFrameUsGrp::do_RepaintTree()
{
    // Branches open before stay open.
    QSet<qint32> closed;
    // The closed branches must be noted before clear(), which deletes the items. With branches 0,
    // 5 and 7 and only 5 closed, the set is {5}: after the rebuild 0 and 7 are open, 5 is closed,
    // and a new branch 9 starts open.
    for (int i = 0; i < TrVw_UsGrpList->topLevelItemCount(); ++i)
        if (!TrVw_UsGrpList->topLevelItem(i)->isExpanded())
            closed.insert(TrVw_UsGrpList->topLevelItem(i)->data(0, UserRole + 1).toInt());
    const bool fresh = TrVw_UsGrpList->topLevelItemCount() == 0;
    TrVw_UsGrpList->clear();
    for (qint32 bchid : m_model.treeBranches()) {
        const KQUsGrp_GUnit* b = m_model.getUnitRcd(bchid);
        if (!b)
            continue;
        QString text = b->gunit_name;
        // Branch 0 shows its bare name; the others add their level and type.
        if (bchid != 0)
            text += QStringLiteral(" 【 ") + TKQZRUsGroupUtils::get_ZRGPBchLevelString(m_lang, b->gunit_level) +
                    QStringLiteral(" 】 ") + TKQZRUsGroupUtils::get_ChsTypeString(m_lang, b->gunit_chstype);
        auto* root = new QTreeWidgetItem(QStringList{text});
        root->setData(0, UserRole + 1, bchid);
        QFont f = root->font(0);
        f.setBold(true);
        root->setFont(0, f);
        for (const QString& usid : m_model.treeMembers(bchid)) {
            const KQUsGrp_GUser* u = m_model.getUserRcd(usid);
            if (!u)
                continue;
            // The icon tells the role, the sex and whether the member is online; a member
            // whose icon is missing is marked by his role in the text.
            const QIcon icon = treeIcon(u->get_UsImgIdx());
            QString role;
            // The tests run from creator downwards and stop at the first match, so a member gets
            // one mark at most.
            if (icon.isNull()) {
                if (u->usType_IsCrt())
                    role = QStringLiteral(" ★");
                else if (u->usType_IsDpMng())
                    role = QStringLiteral(" ☆");
                else if (u->usType_IsBhMng())
                    role = QStringLiteral(" ◆");
            }
            auto* item = new QTreeWidgetItem(root, QStringList{KQShownText(u->guser_name, KQNameShownMax) + role});
            item->setIcon(0, icon);
            item->setData(0, UserRole, usid);
            if (!u->guser_iscnt)
                item->setForeground(0, QColor(128, 128, 128));
        }
        // The branch must be in the tree before setExpanded, which has no effect on an item
        // without a view.
        TrVw_UsGrpList->addTopLevelItem(root);
        root->setExpanded(fresh || !closed.contains(bchid));
        // A branch that stays closed emits no signal, so its icon is set here directly.
        showBranchOpen(root);
    }
    reUpdate_GrpTitleDscShow();
}

// A negative index, an unset callback or a null image all give a null icon, which do_RepaintTree
// takes as the cue for the role mark.
QIcon TFrameUsGrp::treeIcon(int idx) const
{
    const QImage img = m_host.treeIcon && idx >= 0 ? m_host.treeIcon(idx) : QImage();
    return img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img));
}

// Image 1 stands for an open branch and 0 for a closed one. An expanded branch without members
// also gets 0, and member items are left alone.
void TFrameUsGrp::showBranchOpen(QTreeWidgetItem* branch) const
{
    if (branch && !branch->parent())
        branch->setIcon(0, treeIcon(branch->isExpanded() && branch->childCount() > 0 ? 1 : 0));
}

// An unset callback counts as "no", so the entry stays visible.
void TFrameUsGrp::reSet_GrpMenuShow()
{
    GpMenu_Set->setVisible(!(m_host.ownIsPlainMember && m_host.ownIsPlainMember()));
    GpMenu_Ext->setVisible(!(m_host.ownIsCreator && m_host.ownIsCreator()));
}

// Gathers the facts about one member, lets memberMenu decide, and applies the result to the
// actions. It must run before each popup of PopMenu_User, or the handlers would act on the
// previous member. An empty id is valid and means that no member is chosen.
void TFrameUsGrp::set_PopMenu_GpUsOpe(const QString& usid, bool fromTree)
{
    Sel_UsID = usid;
    const KQUsGrp_GUser* u = usid.isEmpty() ? nullptr : m_model.getUserRcd(usid);
    // The hall's nickname first, else the member record's.
    Sel_UsNick = !usid.isEmpty() && m_host.hallNick ? m_host.hallNick(usid) : QString();
    if (Sel_UsNick.isEmpty() && u)
        Sel_UsNick = u->guser_name;
    TKQGrpPanelRules::TMember m;
    m.id = usid;
    m.fromTree = fromTree;
    m.ownIsCreator = m_host.ownIsCreator && m_host.ownIsCreator();
    // The test for an empty id keeps "no member" from matching an own id that is itself empty.
    m.isOwn = m_host.ownId && !usid.isEmpty() && usid == m_host.ownId();
    if (!usid.isEmpty()) {
        m.online = m_host.online && m_host.online(usid);
        m.blocked = m_host.blocked && m_host.blocked(usid);
        m.friendOf = m_host.isFriend && m_host.isFriend(usid);
        for (int k = 0; k < 3; ++k)
            m.invitable[k] = m_host.invitable && m_host.invitable(usid, k);
    }
    m.hasNick = !Sel_UsNick.isEmpty();
    const TKQGrpPanelRules::TMenu r = TKQGrpPanelRules::memberMenu(m);
    MenuUs_AllExPandTree->setVisible(r.tree);
    MenuUs_AllCollpseTree->setVisible(r.tree);
    Menu_LeaveSelf->setVisible(r.leave);
    MenuUs_Usinfo->setVisible(r.info);
    MenuUs_ShUsPos->setVisible(r.position);
    MenuUs_UsAddFd->setVisible(r.addFriend);
    MenuUs_UsSetPris->setVisible(r.addBlocked);
    MenuUs_SdMsg->setVisible(r.mail);
    MenuUs_TrsMoney->setVisible(r.money);
    MenuUs_PlayApply->setVisible(r.play);
    // Games that cannot be offered are greyed, not hidden, so the submenu keeps its three rows.
    for (int k = 0; k < 3; ++k)
        MenuUs_Aply[k]->setEnabled(r.games[k]);
}

// Opens the member menu for an id that does not come from the tree; fromTree is false so that the
// rules can tell the difference.
void TFrameUsGrp::Show_UsWebOpeMenu(const QString& usid)
{
    set_PopMenu_GpUsOpe(usid, false);
    PopMenu_User->popup(QCursor::pos());
}

void TFrameUsGrp::show_ScmInfoToWeb(const TKQZerinSmcDgm& dgm)
{
    add_WebShowMsg(TKQGoUtils::get_HtmlUsScmDgmMsgString_InHaGp(dgm.sdgm_id, dgm.sdgm_usid, dgm.sdgm_usnick,
                                                                dgm.sdgm_note, dgm.sdgm_chstype));
}

// An unknown id, or a diagram with an empty sdgm_qpinfo, opens nothing.
void TFrameUsGrp::Show_UsScmDgmDlg(const QString& dgmid)
{
    const TKQZerinSmcDgm* d = m_model.List_ShowDgm.get_SmcDgm(dgmid);
    if (d && !d->sdgm_qpinfo.isEmpty() && m_host.showDiagram)
        m_host.showDiagram(*d);
}

void TFrameUsGrp::add_WebShowMsg(const QString& webmsg)
{
    if (webmsg.isEmpty())
        return;
    // The line is kept in m_lines even when no pane is connected.
    m_lines << webmsg;
    if (m_host.toHallPane)
        m_host.toHallPane(webmsg);
}

// The host turns the message into the finished line; if it returns an empty one, add_WebShowMsg
// drops it.
void TFrameUsGrp::zrgrp_Web_RecChatInfo(const QString& userid, const QString& msg)
{
    if (m_host.chatLine)
        add_WebShowMsg(m_host.chatLine(userid, msg));
}

// The overload is chosen by the second argument: a number names a preset message, a string carries
// the text itself.
void TFrameUsGrp::zrgrp_Web_RecChatInfo(const QString& userid, qint32 msgid)
{
    if (m_host.presetLine)
        add_WebShowMsg(m_host.presetLine(userid, msgid));
}
