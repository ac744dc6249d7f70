/*
 * Shows a welcome picture whose costly part, the wooden board, can be drawn on another thread
 * beforehand. drawAhead starts that work and its future goes to the constructor; the first paint
 * collects the image, and later paints reuse it. Without a future, or when the screen's pixel
 * ratio differs, paintEvent draws the board itself. The caption is painted on top each time and is
 * not part of the kept image.
 */
#include "shell/window/CKQPlashForm.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr QSize kSize(404, 381);
const QRectF kDisc(22, 10, 360, 360);
} // namespace

TKQPlashForm::TBoard TKQPlashForm::drawAhead(qreal dpr)
{
    // dpr is captured by value because the caller may have returned before the thread runs. The
    // last copy of a future from std::async waits for the task when it is destroyed, so dropping
    // it early can block.
    return std::async(std::launch::async, [dpr] { return drawBoard(dpr); }).share();
}

TKQPlashForm::TKQPlashForm(QWidget* parent, TBoard board)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::SplashScreen)
    , m_ahead(std::move(board))
{
    setObjectName(QStringLiteral("myspldlg"));
    setWindowTitle(QStringLiteral("WelCome"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kSize);
}

QImage TKQPlashForm::drawBoard(qreal dpr)
{
    // A round wooden board with a few stones, drawn rather than loaded: the packs are
    // not open yet while the splash is up.
    QImage board((QSizeF(kSize) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    // From here the painter works in logical units: at ratio 1.5 the image has 606 x 572 pixels,
    // but the drawing code still uses 404 x 381.
    board.setDevicePixelRatio(dpr);
    // A new QImage holds undefined pixels, so it must be cleared for the area outside the disc to
    // stay transparent.
    board.fill(Qt::transparent);
    QPainter p(&board);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = kDisc;
    QRadialGradient wood(disc.center() - QPointF(60, 70), 300);
    wood.setColorAt(0, QColor(236, 196, 128, 250));
    wood.setColorAt(1, QColor(176, 122, 58, 240));
    p.setPen(QPen(QColor(90, 55, 20, 200), 3));
    p.setBrush(wood);
    p.drawEllipse(disc);
    p.save();
    QPainterPath clip;
    // Grid and stones are clipped to a circle 14 units inside the rim, which leaves a plain wooden
    // border.
    clip.addEllipse(disc.adjusted(14, 14, -14, -14));
    p.setClipPath(clip);
    p.setPen(QPen(QColor(60, 35, 10, 170), 1.2));
    const double step = 24;
    for (int i = -7; i <= 7; ++i) {
        const double o = disc.center().x() + i * step;
        const double q = disc.center().y() + i * step;
        p.drawLine(QPointF(o, disc.top()), QPointF(o, disc.bottom()));
        p.drawLine(QPointF(disc.left(), q), QPointF(disc.right(), q));
    }
    const struct
    {
        int x, y;
        bool black;
    } stones[] = {{-2, -1, true}, {-1, -1, false}, {-1, 0, true}, {0, 0, false},
                  {1, -1, true},  {0, 1, true},    {1, 1, false}, {2, 0, false}};
    for (const auto& s : stones) {
        // Stones sit on grid crossings counted from the centre (202, 190): the one at -2, -1 lands
        // at (154, 166). A radius of 11 against a step of 24 leaves neighbours 2 units apart.
        const QPointF c = disc.center() + QPointF(s.x * step, s.y * step);
        QRadialGradient g(c - QPointF(4, 4), 13);
        g.setColorAt(0, s.black ? QColor(110, 110, 110) : QColor(255, 255, 255));
        g.setColorAt(1, s.black ? QColor(10, 10, 10) : QColor(200, 200, 196));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 11, 11);
    }
    p.restore();
    // Painting has to end before the image is handed on.
    p.end();
    return board;
}

void TKQPlashForm::paintEvent(QPaintEvent*)
{
    const qreal dpr = devicePixelRatioF();
    // get() waits if the thread has not finished, so the first paint may block briefly. A shared
    // future can still be read again afterwards.
    if (m_board.isNull() && m_ahead.valid())
        m_board = m_ahead.get();
    // Covers a missing picture as well as a move to a screen with another ratio, where the old one
    // would be scaled.
    if (m_board.isNull() || m_board.devicePixelRatio() != dpr)
        m_board = drawBoard(dpr);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(QPointF(0, 0), m_board);
    const QRectF disc = kDisc;
    QFont f = font();
    f.setPointSize(22);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 235));
    // With the present disc this is a box 280 x 50 at (62, 260).
    const QRectF band(disc.left() + 40, disc.bottom() - 110, disc.width() - 80, 50);
    p.setBrush(QColor(0, 0, 0, 110));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(band, 12, 12);
    p.setPen(QColor(255, 255, 255));
    p.drawText(band, Qt::AlignCenter, QStringLiteral("Welcome"));
    m_painted = true;
}
