#pragma once
// What the plain Qt boards of the board benches share: a plain board scales its source
// pictures to its size when that size (or the skin) changes and paints everything in
// paintEvent with QPainter, as a Qt program without the boards' kept pictures would.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace kqplain {

// img scaled smoothly to w x h, premultiplied for drawing (null in, null out).
inline QImage smooth(const QImage& img, int w, int h)
{
    return img.isNull() || w < 1 || h < 1 ? QImage()
                                          : img.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                                .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The raised edge the boards draw around a w x h board whose top row is top: light lines
// along the top and left, dark ones along the bottom and right, and a grey outline.
inline void bevel(QPainter& p, int w, int h, int top = 0)
{
    for (int b = 0; b < 6; ++b) {
        const QColor light(255, 255, 255, 120 - 15 * b), dark(0, 0, 0, 150 - 15 * b);
        p.setPen(light);
        p.drawLine(0, top + b, w - 1, top + b);
        p.drawLine(b, top, b, h - 1);
        p.setPen(dark);
        p.drawLine(0, h - 1 - b, w - 1, h - 1 - b);
        p.drawLine(w - 1 - b, top, w - 1 - b, h - 1);
    }
    p.setPen(QColor(185, 185, 185));
    p.drawLine(0, top, w - 1, top);
    p.drawLine(0, top, 0, h - 1);
}

// A plain board: paintEvent draws the empty board (drawBoard) and what stands on it
// (drawPieces). One that keeps its empty board (for a flip, a new position or an
// unchanged repaint: what a Qt program draws once and puts down again) draws it into a
// picture when it is fitted (keep, at the end of the board's fit) and paints that picture
// instead.
class TBoard : public QWidget
{
public:
    TBoard(QWidget* parent, bool keepsBoard) : QWidget(parent), m_keeps(keepsBoard) {}

protected:
    virtual void drawBoard(QPainter& p) = 0;
    virtual void drawPieces(QPainter& p) = 0;
    void keep()
    {
        if (!m_keeps)
            return;
        const bool opaque = testAttribute(Qt::WA_OpaquePaintEvent);
        m_board = QImage(size(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        m_board.fill(Qt::transparent);
        QPainter p(&m_board);
        drawBoard(p);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (m_keeps)
            p.drawImage(0, 0, m_board);
        else
            drawBoard(p);
        drawPieces(p);
    }

private:
    bool m_keeps;
    QImage m_board;
};

} // namespace kqplain
