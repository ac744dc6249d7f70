#pragma once
// Small makers of the league windows' controls: a control under its given name, a
// bold caption of plain text, a list with column captions and widths, a memo and a
// row of controls.
#include "controls/CKQListColumns.h"

#include <QFont>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTreeWidget>

namespace KQAreaWidgets {

template <class T>
T* named(T* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

inline QLabel* caption(const QString& text, QWidget* parent, const char* name)
{
    auto* l = named(new QLabel(text, parent), name);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A list with these column captions and widths (the last column takes the rest).
inline QTreeWidget* columnList(QWidget* parent, const char* name, const QStringList& cols, const QList<int>& widths)
{
    auto* l = named(new QTreeWidget(parent), name);
    l->setRootIsDecorated(false);
    l->setHeaderLabels(cols);
    for (int i = 0; i < widths.size(); ++i)
        l->setColumnWidth(i, widths[i]);
    KQListColumns::keepInside(l);
    return l;
}

// A list with these column captions, centred.
inline QTreeWidget* list(QWidget* parent, const char* name, const QStringList& headers)
{
    auto* l = named(new QTreeWidget(parent), name);
    l->setRootIsDecorated(false);
    l->setHeaderLabels(headers);
    l->header()->setDefaultAlignment(Qt::AlignCenter);
    return l;
}

inline QPlainTextEdit* memo(QWidget* parent, const char* name)
{
    auto* m = named(new QPlainTextEdit(parent), name);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return m;
}

// The widgets side by side in a row of their own, left-aligned unless stretch is off.
inline QWidget* hrow(QWidget* parent, std::initializer_list<QWidget*> widgets, bool stretch = true)
{
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        h->addWidget(w);
    if (stretch)
        h->addStretch();
    return row;
}

} // namespace KQAreaWidgets
