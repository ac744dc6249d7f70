#include "community/CFrameUsGrp.h"

#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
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
    Label_GpShowCap = new QLabel(Panel_UsGrp_Mng);
    Label_GpShowCap->setObjectName(QStringLiteral("Label_GpShowCap"));
    QFont big = font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.15);
    Label_GpShowCap->setFont(big);
    SBtn_GpSet = new QToolButton(Panel_UsGrp_Mng);
    SBtn_GpSet->setObjectName(QStringLiteral("SBtn_GpSet"));
    SBtn_GpSet->setText(lang.CAP_MENU);
    SBtn_GpSet->hide();
    bar->addWidget(Label_GpShowCap, 1);
    bar->addWidget(SBtn_GpSet);

    TrVw_UsGrpList = new QTreeWidget(this);
    TrVw_UsGrpList->setObjectName(QStringLiteral("TrVw_UsGrpList"));
    TrVw_UsGrpList->setHeaderHidden(true);
    TrVw_UsGrpList->setContextMenuPolicy(Qt::CustomContextMenu);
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
    // The group contest entry stays off.
    GpMenu_Cnt->setEnabled(false);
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
        reSet_GrpMenuShow();
        PMenu_Gp->popup(SBtn_GpSet->mapToGlobal(QPoint(0, SBtn_GpSet->height() + 1)));
    });

    PopMenu_User = new QMenu(this);
    PopMenu_User->setObjectName(QStringLiteral("PopMenu_User"));
    MenuUs_Usinfo = PopMenu_User->addAction(lang.MENU_USINFO_CAP);
    MenuUs_Usinfo->setObjectName(QStringLiteral("MenuUs_Usinfo"));
    MenuUs_SdMsg = PopMenu_User->addAction(lang.MENU_SSDMSG);
    MenuUs_SdMsg->setObjectName(QStringLiteral("MenuUs_SdMsg"));
    PopMenu_User->addSeparator();
    MenuUs_AllExPandTree = PopMenu_User->addAction(lang.USGP_TVOPE_EXPDALL);
    MenuUs_AllExPandTree->setObjectName(QStringLiteral("MenuUs_AllExPandTree"));
    MenuUs_AllCollpseTree = PopMenu_User->addAction(lang.USGP_TVOPE_CLSPALL);
    MenuUs_AllCollpseTree->setObjectName(QStringLiteral("MenuUs_AllCollpseTree"));
    Menu_LeaveSelf = PopMenu_User->addAction(lang.USGP_SELFLEAVE);
    Menu_LeaveSelf->setObjectName(QStringLiteral("Menu_LeaveSelf"));
    connect(MenuUs_Usinfo, &QAction::triggered, this, [this] {
        if (m_host.userInfo && !Sel_UsID.isEmpty())
            m_host.userInfo(Sel_UsID);
    });
    connect(MenuUs_SdMsg, &QAction::triggered, this, [this] {
        if (m_host.writeMail && !Sel_UsNick.isEmpty())
            m_host.writeMail(Sel_UsNick);
    });
    connect(MenuUs_AllExPandTree, &QAction::triggered, TrVw_UsGrpList, &QTreeWidget::expandAll);
    connect(MenuUs_AllCollpseTree, &QAction::triggered, TrVw_UsGrpList, &QTreeWidget::collapseAll);
    connect(Menu_LeaveSelf, &QAction::triggered, GpMenu_Ext, &QAction::trigger);
    connect(TrVw_UsGrpList, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QTreeWidgetItem* it = TrVw_UsGrpList->itemAt(pos);
        const QString usid = it ? it->data(0, UserRole).toString() : QString();
        if (usid.isEmpty())
            TrVw_UsGrpList->clearSelection();
        set_PopMenu_GpUsOpe(usid, true);
        PopMenu_User->popup(TrVw_UsGrpList->viewport()->mapToGlobal(pos));
    });
    connect(TrVw_UsGrpList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* it) {
        const QString usid = it ? it->data(0, UserRole).toString() : QString();
        if (!usid.isEmpty() && m_host.userInfo)
            m_host.userInfo(usid);
    });
}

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
}

void TFrameUsGrp::reUpdate_GrpTitleDscShow()
{
    Label_GpShowCap->setText(m_model.get_GrpShowCap());
}

void TFrameUsGrp::do_RepaintTree()
{
    // Branches open before stay open.
    QSet<qint32> closed;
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
            QString role;
            if (u->usType_IsCrt())
                role = QStringLiteral(" ★");
            else if (u->usType_IsDpMng())
                role = QStringLiteral(" ☆");
            else if (u->usType_IsBhMng())
                role = QStringLiteral(" ◆");
            auto* item = new QTreeWidgetItem(root, QStringList{u->guser_name + role});
            item->setData(0, UserRole, usid);
            if (!u->guser_iscnt)
                item->setForeground(0, QColor(128, 128, 128));
        }
        TrVw_UsGrpList->addTopLevelItem(root);
        root->setExpanded(fresh || !closed.contains(bchid));
    }
    reUpdate_GrpTitleDscShow();
}

void TFrameUsGrp::reSet_GrpMenuShow()
{
    GpMenu_Set->setVisible(!(m_host.ownIsPlainMember && m_host.ownIsPlainMember()));
    GpMenu_Ext->setVisible(!(m_host.ownIsCreator && m_host.ownIsCreator()));
}

void TFrameUsGrp::set_PopMenu_GpUsOpe(const QString& usid, bool fromTree)
{
    Sel_UsID = usid;
    const KQUsGrp_GUser* u = usid.isEmpty() ? nullptr : m_model.getUserRcd(usid);
    Sel_UsNick = u ? u->guser_name : QString();
    MenuUs_AllExPandTree->setVisible(fromTree);
    MenuUs_AllCollpseTree->setVisible(fromTree);
    Menu_LeaveSelf->setVisible(fromTree && !(m_host.ownIsCreator && m_host.ownIsCreator()));
    MenuUs_Usinfo->setVisible(!usid.isEmpty());
    // The own user gets only the information entry.
    const bool own = m_host.ownId && !usid.isEmpty() && usid == m_host.ownId();
    MenuUs_SdMsg->setVisible(!own && !Sel_UsNick.isEmpty());
}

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
    m_lines << webmsg;
    if (m_host.toHallPane)
        m_host.toHallPane(webmsg);
}

void TFrameUsGrp::zrgrp_Web_RecChatInfo(const QString& userid, const QString& msg)
{
    if (m_host.chatLine)
        add_WebShowMsg(m_host.chatLine(userid, msg));
}

void TFrameUsGrp::zrgrp_Web_RecChatInfo(const QString& userid, qint32 msgid)
{
    if (m_host.presetLine)
        add_WebShowMsg(m_host.presetLine(userid, msgid));
}
