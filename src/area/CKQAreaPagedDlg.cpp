#include "area/CKQAreaPagedDlg.h"

#include <QHBoxLayout>

TKQAreaPagedDlg::TKQAreaPagedDlg(QWidget* parent) : TKQPagedDlg(parent) {}

QHBoxLayout* TKQAreaPagedDlg::buildRow(const QStringList& caps)
{
    auto* row = new QHBoxLayout(Panel_SPF_ContBase);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    QWidget* left = pageColumn(caps);
    left->setFixedWidth(170);
    row->addWidget(left);
    return row;
}

QStackedWidget* TKQAreaPagedDlg::pageStack()
{
    return TKQPagedDlg::pageStack(QStringLiteral("PgCtrl_Pages"));
}
