#pragma once
// A list's header whose captions, when one is wider than its section, are shortened in
// their middle with an ellipsis: both ends stay readable (a count closing a caption, say),
// where the style sheet's header would draw the caption centred and cut at both ends.
#include <QHeaderView>

class TKQElidingHeader : public QHeaderView
{
public:
    explicit TKQElidingHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

    // The caption of a section as it is painted at the section's size now.
    QString shownCaption(int logicalIndex) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;

private:
    QString fitted(const QStyleOptionHeader& option, const QRect& rect) const;

    // The section being painted (its size hint reads the whole caption).
    mutable const QRect* m_painting = nullptr;
};
