/*
 * Ties a column of checkable buttons to a stack of pages by position alone: the button added first
 * shows page 0, the next page 1, and so on. The stack has to be made by pageStack before showPage
 * or currentPage is called, as both use it unchecked.
 */
#include "controls/CKQPagedDlg.h"

#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

TKQPagedDlg::TKQPagedDlg(QWidget* parent) : TKQDlgRpSkinIntface(parent) {}

void TKQPagedDlg::to_PaintInnerBkImg(bool)
{
    update();
}

void TKQPagedDlg::showPage(int i)
{
    if (i < 0 || i >= PgCtrl_Pages->count())
        return;
    PgCtrl_Pages->setCurrentIndex(i);
    // A click on the button already checked has just unchecked it, so the loop sets each button
    // even when the page stays the same.
    for (int k = 0; k < tsbtn_list.size(); ++k)
        tsbtn_list[k]->setChecked(k == i);
}

int TKQPagedDlg::currentPage() const
{
    return PgCtrl_Pages->currentIndex();
}

QToolButton* TKQPagedDlg::addPageButton(QToolButton* b)
{
    // The index is taken before the append and kept by the click handler, so reordering tsbtn_list
    // later would not change which page a button shows.
    const int i = int(tsbtn_list.size());
    b->setCheckable(true);
    // The call is virtual: a dialog's own showPage gets the clicks too.
    connect(b, &QToolButton::clicked, this, [this, i] { showPage(i); });
    tsbtn_list.append(b);
    return b;
}

QWidget* TKQPagedDlg::pageColumn(const QStringList& caps, TCaptions captions)
{
    auto* left = new QWidget(Panel_SPF_ContBase);
    left->setObjectName(QStringLiteral("Pnl_LftBase"));
    left->setStyleSheet(QStringLiteral("QWidget#Pnl_LftBase { background: rgba(255,255,255,150); border-radius: 4px; }"
                                       "QToolButton { padding: 6px; } QToolButton:checked { background: "
                                       "rgb(255,235,172); border: 1px solid rgb(190,150,80); border-radius: 4px; }"));
    auto* lv = new QVBoxLayout(left);
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < caps.size(); ++i) {
        auto* b = addPageButton(new QToolButton(left));
        b->setObjectName(QStringLiteral("SBtn_Lft_%1").arg(i + 1));
        b->setText(caps[i]);
        if (captions == Bold)
            b->setFont(bold);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        lv->addWidget(b);
    }
    lv->addStretch();
    return left;
}

QStackedWidget* TKQPagedDlg::pageStack(const QString& name, QWidget* parent)
{
    PgCtrl_Pages = new QStackedWidget(parent ? parent : Panel_SPF_ContBase);
    PgCtrl_Pages->setObjectName(name);
    return PgCtrl_Pages;
}
