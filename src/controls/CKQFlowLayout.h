#pragma once
// A row of controls that goes on in a second row where the first has no room left (a
// strip of page buttons on a narrow screen); each row starts at the left.
#include <QLayout>
#include <QList>

class TKQFlowLayout : public QLayout
{
public:
    explicit TKQFlowLayout(QWidget* parent = nullptr, int spacing = 4);
    ~TKQFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in rect (only measures when place is false); the height they take.
    int arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> m_items;
    int m_spacing;
};
