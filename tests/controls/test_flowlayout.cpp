// The flowing row of controls: in one row where there is room, in further rows where
// there is not, hidden controls taking no place, and the height it asks for the width it
// gets matching what it lays out.
#include "controls/CKQFlowLayout.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A control of a fixed size hint.
class TFixedHint : public QWidget
{
public:
    TFixedHint(int w, int h, QWidget* parent) : QWidget(parent), m_hint(w, h) {}
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

TEST(FlowLayout, WrapsWhereTheRowHasNoRoom)
{
    struct Case
    {
        int width;
        std::vector<QPoint> places; // of the four controls 100, 60, 80 and 40 wide (spacing 4)
        int height;
    };
    const Case cases[] = {
        {300, {{0, 0}, {104, 0}, {168, 0}, {252, 0}}, 20}, // 292 wide: one row
        {291, {{0, 0}, {104, 0}, {168, 0}, {0, 24}}, 44},  // the last goes on
        {200, {{0, 0}, {104, 0}, {0, 24}, {84, 24}}, 44},  // two of two
        {90, {{0, 0}, {0, 24}, {0, 48}, {0, 72}}, 92},     // one each, the widest kept
    };
    for (const Case& c : cases) {
        QWidget host;
        auto* flow = new TKQFlowLayout(&host, 4);
        std::vector<QWidget*> items;
        for (const int w : {100, 60, 80, 40}) {
            items.push_back(new TFixedHint(w, 20, &host));
            flow->addWidget(items.back());
        }
        host.show();
        EXPECT_EQ(flow->heightForWidth(c.width), c.height) << c.width;
        flow->setGeometry(QRect(0, 0, c.width, c.height));
        for (size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->pos(), c.places[i]) << c.width << " item " << i;
        EXPECT_EQ(flow->minimumSize().width(), 100);
        EXPECT_EQ(flow->sizeHint(), QSize(292, 20));
    }
}

TEST(FlowLayout, AHiddenControlTakesNoPlace)
{
    QWidget host;
    auto* flow = new TKQFlowLayout(&host, 4);
    auto* a = new TFixedHint(100, 20, &host);
    auto* hidden = new TFixedHint(150, 20, &host);
    auto* b = new TFixedHint(60, 20, &host);
    for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(hidden), static_cast<QWidget*>(b)})
        flow->addWidget(w);
    hidden->hide();
    host.show();
    EXPECT_EQ(flow->heightForWidth(170), 20);
    flow->setGeometry(QRect(0, 0, 170, 20));
    EXPECT_EQ(b->pos(), QPoint(104, 0));
    EXPECT_EQ(flow->sizeHint(), QSize(164, 20));
}

} // namespace
