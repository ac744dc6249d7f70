#pragma once
// Small makers the group windows share: a named text button, a named plain-text label
// (server and user texts are never taken as markup) and the left column of page buttons.
#include <QLabel>
#include <QString>
#include <QToolButton>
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

// The light column behind the page buttons, the checked button drawn raised.
inline QWidget* KQPageButtonColumn(QWidget* parent)
{
    auto* left = new QWidget(parent);
    left->setObjectName(QStringLiteral("Pnl_LftBase"));
    left->setStyleSheet(QStringLiteral("QWidget#Pnl_LftBase { background: rgba(255,255,255,150); border-radius: 4px; }"
                                       "QToolButton { padding: 6px; } QToolButton:checked { background: "
                                       "rgb(255,235,172); border: 1px solid rgb(190,150,80); border-radius: 4px; }"));
    return left;
}
