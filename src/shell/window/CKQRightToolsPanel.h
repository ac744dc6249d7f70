#pragma once
// The right tool bar of the main window: a dark, rounded glass panel with a light
// inner line over the window's skin, holding the tool buttons.
#include "controls/CKQCtrlPaint.h"

#include <QWidget>

class TKQRightToolsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TKQRightToolsPanel(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TKQKeptDrawing m_glass; // the panel is as tall as the window: drawn once a size
};
