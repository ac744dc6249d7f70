#pragma once
// The tab strip of the main page control: tabs at the bottom, 30 pixels high,
// painted as translucent white shapes over the window's skin; the active tab is a
// bright gradient with dark red text.
#include "controls/CKQCtrlPaint.h"

#include <QTabBar>
#include <QTabWidget>

class TKQMainTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit TKQMainTabBar(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    TKQKeptDrawing m_band; // the strip under the tabs, as wide as the window
};

// The main page control with that tab strip.
class TKQMainPageControl : public QTabWidget
{
    Q_OBJECT
public:
    explicit TKQMainPageControl(QWidget* parent = nullptr) : QTabWidget(parent) { setTabBar(new TKQMainTabBar(this)); }
};
