#pragma once
// Small makers the group windows share: a named text button, a named plain-text label
// (server and user texts are never taken as markup) and lists of rows.
#include "controls/CKQListColumns.h"

#include <QHeaderView>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>

inline QToolButton* KQTextButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

inline QLabel* KQPlainLabel(QWidget* parent, const QString& name, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A plain-text label that wraps its words.
inline QLabel* KQWrapLabel(QWidget* parent, const QString& name, const QString& text = QString())
{
    QLabel* l = KQPlainLabel(parent, name, text);
    l->setWordWrap(true);
    return l;
}

// A list of rows with the given column heads and widths.
inline QTreeWidget* KQTableList(QWidget* parent, const QString& name, const QStringList& heads,
                                const QList<int>& widths)
{
    auto* l = new QTreeWidget(parent);
    l->setObjectName(name);
    l->setRootIsDecorated(false);
    l->setColumnCount(int(heads.size()));
    l->setHeaderLabels(heads);
    for (int i = 0; i < widths.size(); ++i)
        l->setColumnWidth(i, widths[i]);
    l->header()->setDefaultAlignment(Qt::AlignCenter);
    KQListColumns::keepInside(l);
    return l;
}

// A list of members: one column, no heads.
inline QTreeWidget* KQMemberList(QWidget* parent, const QString& name)
{
    auto* l = new QTreeWidget(parent);
    l->setObjectName(name);
    l->setRootIsDecorated(false);
    l->setHeaderHidden(true);
    l->setColumnCount(1);
    return l;
}

// The first chosen row, or none.
inline QTreeWidgetItem* KQChosenRow(const QTreeWidget* l)
{
    const QList<QTreeWidgetItem*> s = l->selectedItems();
    return s.isEmpty() ? nullptr : s.first();
}
