// Finds every place where a window shows text as markup: labels whose format lets Qt
// take their text for rich text, tooltips Qt takes for rich text (of widgets and of the
// cells of item views). The hostile texts of the local server hold markup, so after they
// have been shown nothing may be found (Qt would load the pictures they name).
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

inline QStringList KQMarkupShown(const QWidget* root)
{
    QStringList found;
    const auto name = [](const QObject* o) {
        return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
    };
    QList<const QWidget*> widgets{root};
    for (QWidget* w : root->findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        if (auto* l = qobject_cast<const QLabel*>(w);
            l && l->textFormat() != Qt::PlainText &&
            (l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())))
            if (l->text().contains(QLatin1Char('<')))
                found << name(l) + QStringLiteral(": ") + l->text();
        if (Qt::mightBeRichText(w->toolTip()) && w->toolTip().contains(QStringLiteral("<img")))
            found << name(w) + QStringLiteral(" tip: ") + w->toolTip();
        if (auto* v = qobject_cast<const QAbstractItemView*>(w); v && v->model()) {
            const QAbstractItemModel* m = v->model();
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c) {
                    const QString tip = m->data(m->index(r, c), Qt::ToolTipRole).toString();
                    if (Qt::mightBeRichText(tip) &&
                        (tip.contains(QStringLiteral("<img")) || tip.contains(QStringLiteral("<script")) ||
                         tip.contains(QStringLiteral("<b>"))))
                        found << QStringLiteral("%1 cell %2,%3 tip: %4").arg(name(v)).arg(r).arg(c).arg(tip);
                }
        }
    }
    return found;
}

// The same over every top-level window of the program.
inline QStringList KQMarkupShownAnywhere()
{
    QStringList found;
    for (const QWidget* w : QApplication::topLevelWidgets())
        found << KQMarkupShown(w);
    return found;
}
