#pragma once
// The splash window shown while the main window is created: a borderless,
// translucent picture of 404 x 381. Its board (all of it but the text) may be drawn
// ahead on a thread of its own while the main window starts (drawAhead); the splash
// then puts that picture down when it is painted.
#include <QImage>
#include <QWidget>
#include <future>

class TKQPlashForm : public QWidget
{
    Q_OBJECT
public:
    using TBoard = std::shared_future<QImage>;
    // The board drawn on a thread of its own, at dpr device pixels to a pixel.
    static TBoard drawAhead(qreal dpr);
    // The board as the splash shows it, drawn now.
    static QImage drawBoard(qreal dpr);

    explicit TKQPlashForm(QWidget* parent = nullptr, TBoard board = {});
    // Whether the splash has been painted (showing a splash paints it at once where the
    // platform has it on the screen by then).
    bool painted() const { return m_painted; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBoard m_ahead;
    QImage m_board;
    bool m_painted = false;
};
