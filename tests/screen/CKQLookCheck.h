#pragma once
// What a player sees at a glance as unfinished in a window: buttons without a caption,
// a text's resource key shown in place of the text, texts cut off at a control's edge,
// words broken in the middle, controls lying over each other or reaching out of the
// panel that holds them. Each finding names the control by its object name.
#include "controls/CKQImgGdiBitBtn.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

namespace KQLookDetail {

inline QString nameOf(const QWidget* w)
{
    const QString name = w->objectName().isEmpty() ? QStringLiteral("?") : w->objectName();
    return QStringLiteral("%1 (%2)").arg(name, QString::fromLatin1(w->metaObject()->className()));
}

// Whether the player sees w: shown, in the window of top (top itself or a panel of it),
// not too small to read.
inline bool seen(const QWidget* w, const QWidget* top)
{
    return w->isVisible() && w->window() == top->window() && w->width() >= 4 && w->height() >= 4;
}

// The caption a control shows, and the font it draws it in.
inline QString captionOf(const QWidget* w, QFont* font)
{
    *font = w->font();
    if (auto* b = qobject_cast<const TKQImgGdiBitBtn*>(w)) {
        *font = b->S_Font();
        return b->Caption();
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()) ? QString() : l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return QString();
}

// A resource key as the texts are kept under ("CAP_HALLNAME", "ZRCNT_MSG_CTSTART").
inline bool looksLikeKey(const QString& text)
{
    static const QRegularExpression key(QStringLiteral("^[A-Z][A-Z0-9]*(_[A-Z0-9]+)+$"));
    return key.match(text.trimmed()).hasMatch();
}

// The widest line of text in font.
inline int widest(const QString& text, const QFont& font)
{
    const QFontMetrics fm(font);
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = qMax(w, fm.horizontalAdvance(QString(line).remove(QLatin1Char('&'))));
    return w;
}

// The room a control leaves for its caption.
inline int roomFor(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->contentsRect().width() - 2 * l->margin() - (l->indent() > 0 ? l->indent() : 0);
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return w->width() - 18; // the box or the circle and its gap
    // a tool button's picture may stand above its caption, not beside it
    if (auto* t = qobject_cast<const QToolButton*>(w); t && t->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
        return w->width() - 6;
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return w->width() - 6 - (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
    return w->width() - 4;
}

// A control that holds something of its own to read or use, as against a panel.
inline bool isLeaf(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// Whether w is a part another control is made of (a combo box's line edit, a spin box's
// arrows, the buttons of a tab bar or an item view's scroll bars); the controls a scroll
// area holds are controls of their own.
inline bool isPart(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QTabBar*>(p) ||
            (qobject_cast<const QAbstractScrollArea*>(p) && !qobject_cast<const QScrollArea*>(p)))
            return true;
    return false;
}

} // namespace KQLookDetail

// The columns of a list whose titles are cut off, and columns running past the list's
// right edge (a list of a few columns that scrolls sideways).
inline QStringList kqColumnFaults(QAbstractItemView* view)
{
    QHeaderView* header = view->findChild<QHeaderView*>();
    if (!header || header->orientation() != Qt::Horizontal || !header->isVisible())
        return {};
    QStringList faults;
    const QFontMetrics fm(header->font());
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i) || header->sectionSize(i) <= 0)
            continue;
        const QString title = view->model()->headerData(i, Qt::Horizontal).toString();
        if (!title.isEmpty() && fm.horizontalAdvance(title) + margin > header->sectionSize(i))
            faults << KQLookDetail::nameOf(view) +
                          QStringLiteral(": the column title \"%1\" cut off (%2 px wide in %3)")
                              .arg(title)
                              .arg(fm.horizontalAdvance(title) + margin)
                              .arg(header->sectionSize(i));
    }
    // The texts of the rows in sight, each column once: a text wider than its cell.
    QAbstractItemModel* model = view->model();
    const QRect sight = view->viewport()->rect();
    const int textMargin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    for (int c = 0; c < header->count() && model; ++c) {
        if (header->isSectionHidden(c) || header->sectionSize(c) <= 0)
            continue;
        for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
            const QModelIndex index = model->index(r, c, view->rootIndex());
            const QRect cell = view->visualRect(index);
            if (!cell.intersects(sight))
                continue;
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QVariant font = index.data(Qt::FontRole);
            const QFontMetrics cellFm(font.canConvert<QFont>() ? font.value<QFont>() : view->font());
            // a picture is drawn before the text (an empty one draws nothing), at the view's
            // size or the style's small one
            const QVariant deco = index.data(Qt::DecorationRole);
            const bool picture = deco.canConvert<QIcon>() ? !deco.value<QIcon>().isNull() : !deco.isNull();
            const int iconWidth = view->iconSize().isValid()
                                      ? view->iconSize().width()
                                      : view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
            const int needed = cellFm.horizontalAdvance(text) + textMargin + (picture ? iconWidth + textMargin : 0);
            if (needed > cell.width() + 1) {
                faults << KQLookDetail::nameOf(view) +
                              QStringLiteral(": \"%1\" cut off in the column \"%2\" (%3 px wide in %4)")
                                  .arg(text, model->headerData(c, Qt::Horizontal).toString())
                                  .arg(needed)
                                  .arg(cell.width());
                break;
            }
        }
    }
    if (header->count() <= 8 && header->length() > header->viewport()->width() + 1)
        faults << KQLookDetail::nameOf(view) + QStringLiteral(": %1 columns %2 px wide in a list of %3")
                                                   .arg(header->count())
                                                   .arg(header->length())
                                                   .arg(header->viewport()->width());
    return faults;
}

// Whether the arrow of b's menu is drawn over its caption: the pixels the arrow changes and
// those the caption changes meet (b drawn as it is, without its menu, and without its
// caption as well; b is left as it was).
inline bool kqArrowOverCaption(QToolButton* b)
{
    if (!b->menu() || b->popupMode() == QToolButton::MenuButtonPopup || b->text().trimmed().isEmpty() ||
        b->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return false;
    QMenu* menu = b->menu();
    const QString text = b->text();
    const QImage with = b->grab().toImage();
    b->setMenu(nullptr);
    const QImage without = b->grab().toImage();
    b->setText(QStringLiteral(" "));
    const QImage bare = b->grab().toImage();
    b->setText(text);
    b->setMenu(menu);
    if (with.size() != without.size() || with.size() != bare.size())
        return false;
    QRect arrow;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                arrow |= QRect(x, y, 1, 1);
    if (arrow.isEmpty())
        return false;
    const QRect near = arrow.adjusted(-1, -1, 1, 1) & without.rect();
    for (int y = near.top(); y <= near.bottom(); ++y)
        for (int x = near.left(); x <= near.right(); ++x)
            if (without.pixel(x, y) != bare.pixel(x, y))
                return true;
    return false;
}

// What looks unfinished in the window top, one line each.
inline QStringList kqLookFaults(QWidget* top)
{
    using namespace KQLookDetail;
    QStringList faults;
    const QList<QWidget*> all = top->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!seen(w, top) || isPart(w))
            continue;
        QFont font;
        const QString caption = captionOf(w, &font);
        if (looksLikeKey(caption))
            faults << nameOf(w) + QStringLiteral(": shows the key ") + caption;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const auto* img = qobject_cast<TKQImgGdiBitBtn*>(w);
            const bool picture =
                img ? (!img->S_ShowPic().isNull() || !img->S_BKNormPic().isNull()) : !b->icon().isNull();
            // a check box or a radio button may stand before a label of its own
            const bool box = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
            if (caption.trimmed().isEmpty() && !picture && !box)
                faults << nameOf(w) + QStringLiteral(": a button without a caption");
        }
        auto* label = qobject_cast<QLabel*>(w);
        const bool wraps = label && label->wordWrap();
        if (!caption.isEmpty() && !wraps && widest(caption, font) > roomFor(w) + 1)
            faults << nameOf(w) + QStringLiteral(": \"%1\" cut off (%2 px wide in %3)")
                                      .arg(caption)
                                      .arg(widest(caption, font))
                                      .arg(roomFor(w));
        if (wraps && !caption.isEmpty()) {
            const QFontMetrics fm(font);
            for (const QString& word : caption.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                if (fm.horizontalAdvance(word) > roomFor(w) + 1) {
                    faults << nameOf(w) + QStringLiteral(": the word \"%1\" broken").arg(word);
                    break;
                }
            if (label->heightForWidth(label->width()) > label->height() + 2)
                faults << nameOf(w) + QStringLiteral(": \"%1\" cut off below").arg(caption.left(40));
        }
        if (!caption.isEmpty() && !wraps && (label || qobject_cast<QAbstractButton*>(w)) &&
            QFontMetrics(font).height() > w->height() + 2)
            faults << nameOf(w) + QStringLiteral(": \"%1\" cut off below").arg(caption);
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            faults << kqColumnFaults(view);
        if (auto* tool = qobject_cast<QToolButton*>(w); tool && kqArrowOverCaption(tool))
            faults << nameOf(w) + QStringLiteral(": the menu's arrow lies over \"%1\"").arg(caption);
        if (!isLeaf(w))
            continue;
        // Out of the panel that holds it.
        if (QWidget* p = w->parentWidget();
            p && !p->rect().contains(w->geometry()) && !(p->rect() & w->geometry()).isEmpty() && !isPart(p))
            faults << nameOf(w) + QStringLiteral(": reaches out of ") + nameOf(p);
        // Over a sibling (each pair once).
        if (QWidget* p = w->parentWidget()) {
            const QList<QWidget*> siblings = p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* s : siblings) {
                if (s == w || !seen(s, top) || !isLeaf(s) || siblings.indexOf(s) < siblings.indexOf(w))
                    continue;
                const QRect both = w->geometry() & s->geometry();
                if (both.width() > 2 && both.height() > 2)
                    faults << nameOf(w) + QStringLiteral(" lies over ") + nameOf(s);
            }
        }
    }
    return faults;
}
