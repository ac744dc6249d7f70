/*
 * Fills a popup with one row for each account in the manager's current set. A click on a name
 * records the index and id, emits picked and hides the popup. A deletion goes to the manager at
 * once and rebuilds the rows, while the account file is saved when the popup hides. The manager
 * has to be set before ini_UsActData, or the list stays empty.
 */
#include "lobby/CDlgKQUsActSel.h"

#include "core/CKQCoreServices.h"
#include "lobby/CKQUsActMng.h"
#include "resources/CKQGOLangDic.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TDlgKQUsActSel::TDlgKQUsActSel(QWidget* parent) : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("DlgKQUsActSel"));
    setFrameShape(QFrame::Box);
    setStyleSheet(QStringLiteral(
        "QFrame#DlgKQUsActSel { background: white; border: 1px solid #b9ad98; }"
        "QPushButton { border: none; text-align: left; padding: 4px 8px; background: transparent; }"
        "QPushButton:hover, QPushButton:focus { color: #1d4f91; font-weight: bold; background: #f4ead9; }"
        "QToolButton { border: none; color: #8a8a8a; }"
        "QToolButton:hover { color: #A60000; }"));
    m_list = new QVBoxLayout(this);
    m_list->setContentsMargins(1, 1, 1, 1);
    m_list->setSpacing(0);
}

void TDlgKQUsActSel::ini_UsActData()
{
    // takeAt only detaches the layout item, so the row widget and the item are each deleted here.
    while (QLayoutItem* item = m_list->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_rows = 0;
    if (!m_mng)
        return;
    usact_setid = m_mng->currentKey();
    const TUsActMng* set = m_mng->get_OneActSet(usact_setid);
    // A null set gives no rows, and can_ShowDlg then returns false.
    for (int i = 0; set && i < set->count(); ++i) {
        auto* row = new QWidget(this);
        auto* rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 4, 0);
        auto* name = new QPushButton(set->get_OneUsAct(i)->usact_id, row);
        name->setObjectName(QStringLiteral("slusr_%1").arg(i));
        auto* del = new QToolButton(row);
        del->setObjectName(QStringLiteral("slbtn_%1").arg(i));
        del->setText(QStringLiteral("✕"));
        del->setToolTip(KQLang().LGIN_USDEL_NT);
        rl->addWidget(name, 1);
        rl->addWidget(del);
        m_list->addWidget(row);
        if (name->text() == m_default)
            name->setFocus();
        connect(name, &QPushButton::clicked, this, [this, i] {
            sel_usidx = i;
            sel_usact = m_mng->get_OneActObj(i) ? m_mng->get_OneActObj(i)->usact_id : QString();
            Q_EMIT picked(i);
            hide();
        });
        // The captured i is a position in the set and goes stale once an earlier account is
        // removed: after deleting row 1, the former row 2 is row 1. The rebuild gives the rows
        // fresh indexes.
        connect(del, &QToolButton::clicked, this, [this, i] {
            m_mng->del_OneUsAct(i);
            is_delact = true;
            ini_UsActData();
            Q_EMIT deleted();
            if (m_rows == 0)
                hide();
            else
                adjustSize();
        });
        ++m_rows;
    }
}

void TDlgKQUsActSel::hideEvent(QHideEvent* event)
{
    if (is_delact && m_mng)
        m_mng->save_UsActFile();
    // Clearing the flag keeps a later hide without deletions from saving again.
    is_delact = false;
    QFrame::hideEvent(event);
}
