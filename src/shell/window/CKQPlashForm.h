#pragma once
// The splash window shown while the main window is created: a borderless,
// translucent picture of 404 x 381.
#include <QWidget>

class TKQPlashForm : public QWidget
{
    Q_OBJECT
public:
    explicit TKQPlashForm(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
