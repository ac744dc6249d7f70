#pragma once
// The view of a board's layers on its panel, covering the board picture: its paint
// handler composites the layers, and mouse events go to the handlers the board manager
// installs, in the view's coordinates. The view paints every pixel it covers.
#include <QWidget>
#include <functional>

class TKQBoardView : public QWidget
{
    Q_OBJECT
public:
    using MouseHandler = std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;
    using PaintHandler = std::function<void(QPainter& p, const QRect& clip)>;
    TKQBoardView(const QString& name, PaintHandler paint, QWidget* parent);

    MouseHandler onMouseDown, onMouseMove, onMouseUp;
    // The mouse leaving the view, when set.
    std::function<void()> onMouseLeave;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    PaintHandler m_paint;
};
