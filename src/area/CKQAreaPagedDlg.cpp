#include "area/CKQAreaPagedDlg.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

TKQAreaPagedDlg::TKQAreaPagedDlg(QWidget* parent) : TKQDlgRpSkinIntface(parent) {}

void TKQAreaPagedDlg::to_PaintInnerBkImg(bool)
{
    update();
}

void TKQAreaPagedDlg::showPage(int i)
{
    if (i < 0 || i >= PgCtrl_Pages->count())
        return;
    PgCtrl_Pages->setCurrentIndex(i);
    for (int k = 0; k < tsbtn_list.size(); ++k)
        tsbtn_list[k]->setChecked(k == i);
}

int TKQAreaPagedDlg::currentPage() const
{
    return PgCtrl_Pages->currentIndex();
}

QHBoxLayout* TKQAreaPagedDlg::buildRow(const QStringList& caps)
{
    QWidget* c = Panel_SPF_ContBase;
    auto* row = new QHBoxLayout(c);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);

    auto* left = new QWidget(c);
    left->setObjectName(QStringLiteral("Pnl_LftBase"));
    left->setStyleSheet(QStringLiteral("QWidget#Pnl_LftBase { background: rgba(255,255,255,150); border-radius: 4px; }"
                                       "QToolButton { padding: 6px; } QToolButton:checked { background: "
                                       "rgb(255,235,172); border: 1px solid rgb(190,150,80); border-radius: 4px; }"));
    auto* lv = new QVBoxLayout(left);
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < caps.size(); ++i) {
        auto* b = new QToolButton(left);
        b->setObjectName(QStringLiteral("SBtn_Lft_%1").arg(i + 1));
        b->setText(caps[i]);
        b->setCheckable(true);
        b->setFont(bold);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(b, &QToolButton::clicked, this, [this, i] { showPage(i); });
        lv->addWidget(b);
        tsbtn_list.append(b);
    }
    lv->addStretch();
    left->setFixedWidth(170);
    row->addWidget(left);
    return row;
}

QStackedWidget* TKQAreaPagedDlg::pageStack()
{
    PgCtrl_Pages = new QStackedWidget(Panel_SPF_ContBase);
    PgCtrl_Pages->setObjectName(QStringLiteral("PgCtrl_Pages"));
    return PgCtrl_Pages;
}
