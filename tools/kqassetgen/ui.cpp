// Interface pictures: button backgrounds, icon sets, flags, cursors, group pictures.
#include "gen.h"

#include <QtMath>

namespace gen {

namespace {

// Background of pictures that are read as bitmaps and made transparent by the
// colour of their bottom-left pixel.
const QColor kKey(240, 240, 240);

// The three stops of a button gradient. buttonBack() swaps top and bottom for a pressed button,
// while mid keeps its place.
struct Grad
{
    QColor top, mid, bottom;
};

// A button background: a vertical gradient with a glossy upper half. The buttons
// stretch it to their size and draw their own border.
QImage buttonBack(int w, int h, const Grad& g, bool pressed = false)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    smooth(p);
    QLinearGradient lg(0, 0, 0, h);
    // Swapping the two ends turns the light upside down, which makes the same colours look pushed
    // in.
    lg.setColorAt(0, pressed ? g.bottom : g.top);
    lg.setColorAt(0.48, g.mid);
    // The step from mid to a slightly darker mid takes only 4 % of the height, about one pixel on
    // a 26 pixel button, so it shows as the sharp lower edge of the gloss.
    lg.setColorAt(0.52, g.mid.darker(106));
    lg.setColorAt(1, pressed ? g.top : g.bottom);
    p.fillRect(img.rect(), lg);
    // A white veil over the upper half that fades to nothing at the middle. A pressed button gets
    // a much weaker one, 20 instead of 90 of 255.
    QLinearGradient gloss(0, 0, 0, h / 2.0);
    gloss.setColorAt(0, QColor(255, 255, 255, pressed ? 20 : 90));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, w, h / 2.0), gloss);
    return img;
}

// A canvas filled with the key colour. Whatever is painted on it has to leave the bottom-left
// pixel alone, since that pixel tells the reader which colour is transparent.
QImage onKey(int w, int h)
{
    return canvas(w, h, kKey);
}

// Spreads n hues evenly round the colour circle, starting at 200 degrees. The product is formed
// before the integer division to keep the steps even: hue(6, 11) gives 196 + 200 = 396, which
// wraps to 36. An i beyond n simply goes round again.
QColor hue(int i, int n, int s = 170, int v = 200)
{
    return QColor::fromHsv((i * 360 / n + 200) % 360, s, v);
}

// Fills a grid row by row with the glyphs in turn, starting over after G_Count, each in one of 24
// hues drawn from the seeded generator. The seed is fixed by the caller so that the colours do not
// change from run to run.
QImage iconSheet(int cell, int cols, int rows, uint32_t seed)
{
    QImage sheet = onKey(cell * cols, cell * rows);
    QPainter p(&sheet);
    smooth(p);
    Rng r(seed);
    for (int k = 0; k < cols * rows; ++k) {
        // The icon is two pixels smaller than its cell and set one pixel in, so neighbours do not
        // touch and the key colour stays visible round the edge of the sheet.
        const QImage ic = icon(cell - 2, int(k % G_Count), hue(int(r.next() % 24), 24));
        p.drawImage((k % cols) * cell + 1, (k / cols) * cell + 1, ic);
    }
    return sheet;
}

// Keeps the order of the list, which matters because iconRun() turns positions into file numbers.
QList<QImage> glyphIcons(int size, std::initializer_list<int> glyphs, QColor color)
{
    QList<QImage> icons;
    for (int g : glyphs)
        icons << icon(size, g, color);
    return icons;
}

// A run of icons, each with its disabled twin.
void iconRun(Out& out, const QString& name, const QList<QImage>& icons)
{
    // The position in the list becomes the number in both file names, so new icons belong at the
    // end; inserting one would renumber those after it. kqpack stops at a manifest item whose file
    // is not found, unless the line ends in " ?", so a shortened run can break the pack.
    for (int i = 0; i < icons.size(); ++i) {
        out.png(QStringLiteral("%1_%2.png").arg(name).arg(i), icons[i]);
        out.png(QStringLiteral("%1_a_%2.png").arg(name).arg(i), greyed(icons[i]));
    }
}

// The program picture: a small wooden board with two stones. Lengths are fractions of the size, so
// one drawing serves the 16 pixel game icon as well as the 128 pixel invitation source.
QImage logo(int size)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    smooth(p);
    const double s = size;
    QLinearGradient g(0, 0, 0, s);
    g.setColorAt(0, QColor(236, 196, 124));
    g.setColorAt(1, QColor(196, 146, 80));
    p.setPen(QPen(QColor(120, 80, 30), s / 32));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.16, s * 0.16);
    p.setPen(QPen(QColor(70, 40, 10, 160), s / 48));
    // Four lines each way at 0.2, 0.4, 0.6 and 0.8 of the size, running from the first line to the
    // last.
    for (int i = 0; i < 4; ++i) {
        const double c = s * (0.2 + i * 0.2);
        p.drawLine(QPointF(c, s * 0.2), QPointF(c, s * 0.8));
        p.drawLine(QPointF(s * 0.2, c), QPointF(s * 0.8, c));
    }
    // The stones sit on crossings: a box from 0.28 to 0.52 is centred on the line at 0.4, and one
    // from 0.48 to 0.72 on the line at 0.6.
    p.drawImage(QRectF(s * 0.28, s * 0.28, s * 0.24, s * 0.24), smallStone(64, true));
    p.drawImage(QRectF(s * 0.48, s * 0.48, s * 0.24, s * 0.24), smallStone(64, false));
    return img;
}

// ---- flags ------------------------------------------------------------------------

const QColor kFlagColours[] = {QColor(206, 17, 38), QColor(255, 255, 255), QColor(0, 56, 147),
                               QColor(0, 122, 61),  QColor(252, 209, 22),  QColor(20, 20, 20),
                               QColor(255, 130, 0), QColor(98, 170, 222),  QColor(120, 20, 50)};

// Paints an invented flag into r. The index alone decides the result: its last digit selects the
// layout and the whole number seeds the colour choice, so a given index gives the same flag on
// each run.
void drawFlag(QPainter& p, const QRectF& r, int index)
{
    // The multiplication wraps in 32 bits, which is well defined for unsigned numbers, and sets
    // the seeds of neighbouring indexes far apart. The 7 keeps the seed of index 0 from being 0.
    Rng rng(uint32_t(index) * 2654435761u + 7);
    // Draws again until the colour differs from the one to avoid; passing -1 accepts the first
    // draw.
    auto pick = [&](int avoid) {
        int c;
        do
            c = int(rng.next() % 9);
        while (c == avoid);
        return c;
    };
    // Neighbouring colours have to differ, so b avoids a and c avoids b. c may still equal a, as
    // in a red-white-red tricolour.
    const int a = pick(-1), b = pick(a), c = pick(b);
    const QColor A = kFlagColours[a], B = kFlagColours[b], C = kFlagColours[c];
    p.save();
    // Several last stripes below are made one unit larger than their share, to leave no gap from
    // rounding. The clip cuts off that excess so it cannot spill into the next flag.
    p.setClipRect(r);
    p.setPen(Qt::NoPen);
    const double w = r.width(), h = r.height();
    switch (index % 10) {
    case 0: // horizontal tricolour
        p.fillRect(QRectF(r.x(), r.y(), w, h / 3), A);
        p.fillRect(QRectF(r.x(), r.y() + h / 3, w, h / 3), B);
        p.fillRect(QRectF(r.x(), r.y() + 2 * h / 3, w, h / 3 + 1), C);
        break;
    case 1: // vertical tricolour
        p.fillRect(QRectF(r.x(), r.y(), w / 3, h), A);
        p.fillRect(QRectF(r.x() + w / 3, r.y(), w / 3, h), B);
        p.fillRect(QRectF(r.x() + 2 * w / 3, r.y(), w / 3 + 1, h), C);
        break;
    case 2: // bicolour with a disc
        p.fillRect(QRectF(r.x(), r.y(), w, h / 2), A);
        p.fillRect(QRectF(r.x(), r.y() + h / 2, w, h / 2 + 1), B);
        p.setBrush(C);
        p.drawEllipse(r.center(), h * 0.26, h * 0.26);
        break;
    case 3: // nordic cross
        p.fillRect(r, A);
        // The upright covers 0.28 to 0.44 of the width, left of the middle, which sets this layout
        // apart from the centred cross of case 8.
        p.fillRect(QRectF(r.x() + w * 0.28, r.y(), w * 0.16, h), B);
        p.fillRect(QRectF(r.x(), r.y() + h * 0.42, w, h * 0.16), B);
        break;
    case 4: // disc on a field
        p.fillRect(r, A);
        p.setBrush(B);
        p.drawEllipse(r.center(), h * 0.3, h * 0.3);
        break;
    case 5: { // hoist triangle over stripes
        p.fillRect(QRectF(r.x(), r.y(), w, h / 2), A);
        p.fillRect(QRectF(r.x(), r.y() + h / 2, w, h / 2 + 1), B);
        QPolygonF t;
        t << r.topLeft() << QPointF(r.x() + w * 0.45, r.center().y()) << r.bottomLeft();
        p.setBrush(C);
        p.drawPolygon(t);
        break;
    }
    case 6: { // diagonal band
        p.fillRect(r, A);
        QPolygonF d;
        // A six-cornered band from the bottom-left to the top-right corner. It takes in both
        // corners and reaches a quarter of the way along the edges next to them.
        d << QPointF(r.x(), r.bottom() - h * 0.25) << QPointF(r.right() - w * 0.25, r.y()) << r.topRight()
          << QPointF(r.right(), r.y() + h * 0.25) << QPointF(r.x() + w * 0.25, r.bottom()) << r.bottomLeft();
        p.setBrush(B);
        p.drawPolygon(d);
        break;
    }
    case 7: { // canton with a star
        for (int i = 0; i < 5; ++i)
            p.fillRect(QRectF(r.x(), r.y() + i * h / 5, w, h / 5 + 1), i % 2 ? B : A);
        // The canton is 0.6 of the height, exactly three of the five stripes, so its lower edge
        // falls on a stripe boundary.
        p.fillRect(QRectF(r.x(), r.y(), w * 0.42, h * 0.6), C);
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart alternate between the outer and the inner radius, giving
            // five tips. Starting at -90 degrees puts the first tip at the top, because y grows
            // downwards. On a 15 pixel high flag the radii are 3.3 and 1.35.
            const double ang = -M_PI / 2 + i * M_PI / 5, rad = (i % 2 ? 0.09 : 0.22) * h;
            const QPointF pt(r.x() + w * 0.21 + rad * std::cos(ang), r.y() + h * 0.3 + rad * std::sin(ang));
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        // The star is white, except on a white canton, where it would vanish and is painted red
        // instead.
        p.fillPath(star, C == kFlagColours[1] ? kFlagColours[0] : kFlagColours[1]);
        break;
    }
    case 8: // centred cross
        p.fillRect(r, A);
        p.fillRect(QRectF(r.x() + w * 0.42, r.y(), w * 0.16, h), B);
        p.fillRect(QRectF(r.x(), r.y() + h * 0.4, w, h * 0.2), B);
        break;
    default: // vertical bicolour with a band
        p.fillRect(QRectF(r.x(), r.y(), w / 2, h), A);
        p.fillRect(QRectF(r.x() + w / 2, r.y(), w / 2 + 1, h), B);
        p.fillRect(QRectF(r.x(), r.y() + h * 0.4, w, h * 0.2), C);
        break;
    }
    // Restoring first removes the clip, which would otherwise cut away the outer half of the
    // outline drawn next.
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

QImage groupLogo(int size, int j)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    smooth(p);
    // Consecutive logos lie 42 degrees apart on the colour circle. As 7 and 60 share no factor,
    // the sixty logos of the sheet still get sixty different hues.
    const QColor c = hue(j * 7, 60, 160, 190);
    QPainterPath shield;
    const double s = size;
    shield.moveTo(s * 0.5, s * 0.06);
    shield.lineTo(s * 0.9, s * 0.2);
    shield.cubicTo(s * 0.9, s * 0.62, s * 0.7, s * 0.82, s * 0.5, s * 0.95);
    shield.cubicTo(s * 0.3, s * 0.82, s * 0.1, s * 0.62, s * 0.1, s * 0.2);
    shield.closeSubpath();
    QLinearGradient g(0, 0, 0, s);
    g.setColorAt(0, c.lighter(130));
    g.setColorAt(1, c.darker(130));
    p.setPen(QPen(c.darker(190), 1));
    p.setBrush(g);
    p.drawPath(shield);
    drawGlyph(p, QRectF(s * 0.28, s * 0.24, s * 0.44, s * 0.44), (j * 5) % G_Count, QColor(255, 255, 255, 230));
    return img;
}

// A side of a game at icon size: Go black / white stone, Chinese-chess red / black
// piece, chess white / black pawn (side 2: the chess knight).
QImage sideIcon(int size, int game, int side)
{
    // Side 0 gives the black stone here but the white piece in chess below: it stands for the
    // side, not for a colour.
    if (game == 0)
        return smallStone(size, side == 0);
    if (game == 1)
        return chineseChessPiece(size, side == 0 ? 0 : 7, 0);
    QImage img = canvas(size, size);
    QPainter p(&img);
    smooth(p);
    // Side 2 is not white either, so the knight comes out dark with a light outline.
    const bool white = side == 0;
    p.setPen(QPen(white ? QColor(30, 30, 30) : QColor(230, 230, 230), size / 16.0));
    p.setBrush(white ? Qt::white : QColor(30, 30, 30));
    // Both colours use the solid chess symbols, U+265E for the knight and U+265F for the pawn. The
    // brush makes the piece white or black, and a pen of the opposite tone keeps it visible on
    // either background.
    p.drawPath(textPath(QString(QChar(char16_t(side == 2 ? 0x265E : 0x265F))), uiFont(size), QRectF(0, 0, size, size)));
    return img;
}

} // namespace

void makeButtons(Out& out)
{
    const Grad backs[12] = {
        {QColor(250, 250, 252), QColor(228, 232, 238), QColor(206, 212, 222)},
        {QColor(124, 170, 214), QColor(70, 122, 180), QColor(40, 86, 146)},
        {QColor(255, 244, 214), QColor(248, 222, 160), QColor(228, 190, 110)},
        {QColor(224, 240, 224), QColor(184, 216, 184), QColor(140, 186, 140)},
        {QColor(252, 228, 222), QColor(236, 180, 168), QColor(206, 130, 116)},
        {QColor(236, 236, 236), QColor(204, 204, 204), QColor(170, 170, 170)},
        {QColor(90, 104, 124), QColor(56, 68, 86), QColor(30, 38, 52)},
        {QColor(214, 234, 250), QColor(170, 208, 240), QColor(120, 172, 222)},
        {QColor(244, 232, 250), QColor(214, 194, 232), QColor(176, 148, 206)},
        {QColor(255, 250, 236), QColor(242, 230, 200), QColor(222, 204, 160)},
        {QColor(200, 230, 236), QColor(150, 200, 212), QColor(96, 160, 180)},
        {QColor(160, 60, 50), QColor(130, 36, 30), QColor(96, 20, 16)},
    };
    // The row in the table is the number in the file name, so reordering rows changes which
    // picture each number shows.
    for (int i = 0; i < 12; ++i)
        out.png(QStringLiteral("bak_%1.png").arg(i), buttonBack(96, 30, backs[i]));
    const int W = 90, H = 26;
    const Grad disabled{QColor(236, 236, 236), QColor(218, 218, 218), QColor(200, 200, 200)};
    const Grad dark{QColor(88, 128, 176), QColor(46, 86, 140), QColor(22, 52, 98)};
    const Grad darkHot{QColor(120, 166, 214), QColor(70, 118, 178), QColor(38, 80, 136)};
    const Grad lightA{QColor(252, 253, 255), QColor(222, 234, 248), QColor(188, 210, 236)};
    const Grad lightAHot{QColor(255, 252, 236), QColor(252, 232, 172), QColor(240, 200, 110)};
    const Grad lightB{QColor(255, 255, 255), QColor(236, 236, 232), QColor(208, 208, 200)};
    const Grad lightBHot{QColor(255, 250, 240), QColor(250, 228, 190), QColor(232, 196, 140)};
    const Grad smA{QColor(250, 244, 236), QColor(232, 216, 196), QColor(206, 180, 150)};
    const Grad smAHot{QColor(255, 246, 226), QColor(250, 220, 170), QColor(234, 184, 116)};
    const Grad smB{QColor(240, 250, 238), QColor(208, 232, 202), QColor(164, 206, 156)};
    const Grad smBHot{QColor(246, 255, 240), QColor(200, 240, 186), QColor(132, 210, 116)};
    out.png(QStringLiteral("btn_11001.png"), buttonBack(W, H, disabled));
    out.png(QStringLiteral("btn_11002.png"), buttonBack(W, H, dark));
    out.png(QStringLiteral("btn_11003.png"), buttonBack(W, H, darkHot));
    // The pressed dark button is built from the normal colours, whereas the pressed pictures of
    // the light and small buttons below start from their hot colours.
    out.png(QStringLiteral("btn_11004.png"), buttonBack(W, H, dark, true));
    out.png(QStringLiteral("btn_11006.png"), buttonBack(W, H, lightA));
    out.png(QStringLiteral("btn_11007.png"), buttonBack(W, H, lightAHot));
    out.png(QStringLiteral("btn_11008.png"), buttonBack(W, H, lightAHot, true));
    out.png(QStringLiteral("btn_11010.png"), buttonBack(W, H, lightB));
    out.png(QStringLiteral("btn_11011.png"), buttonBack(W, H, lightBHot));
    out.png(QStringLiteral("btn_11012.png"), buttonBack(W, H, lightBHot, true));
    out.png(QStringLiteral("btn_11013.png"), buttonBack(60, 22, smA));
    out.png(QStringLiteral("btn_11014.png"), buttonBack(60, 22, smAHot));
    out.png(QStringLiteral("btn_11015.png"), buttonBack(60, 22, smAHot, true));
    out.png(QStringLiteral("btn_11016.png"), buttonBack(60, 22, smB));
    out.png(QStringLiteral("btn_11017.png"), buttonBack(60, 22, smBHot));
    out.png(QStringLiteral("btn_11018.png"), buttonBack(60, 22, smBHot, true));
    // selected tab of a page control, and the tab buttons of the program itself
    const Grad tabSel{QColor(255, 255, 255), QColor(246, 248, 252), QColor(232, 238, 246)};
    out.png(QStringLiteral("pgtabsel.png"), buttonBack(80, 24, tabSel));
    // The same picture without an alpha channel, beside the version that has one.
    out.png(QStringLiteral("pgtabsel_bmp.png"), buttonBack(80, 24, tabSel).convertToFormat(QImage::Format_RGB32));
    const Grad tab{QColor(236, 240, 246), QColor(218, 226, 236), QColor(200, 210, 224)};
    const Grad tabHot{QColor(255, 250, 232), QColor(250, 234, 184), QColor(236, 210, 140)};
    const Grad tabHot2{QColor(246, 250, 255), QColor(222, 236, 252), QColor(190, 214, 244)};
    const Grad tabHot3{QColor(255, 246, 240), QColor(250, 222, 206), QColor(236, 186, 160)};
    out.png(QStringLiteral("tab_0.png"), buttonBack(W, H, tab));
    out.png(QStringLiteral("tab_1.png"), buttonBack(W, H, tabHot));
    // The selected tab reuses the colours of pgtabsel with the ends swapped, so its light edge is
    // at the bottom.
    out.png(QStringLiteral("tab_2.png"), buttonBack(W, H, tabSel, true));
    out.png(QStringLiteral("tab_3.png"), buttonBack(W, H, tabHot2));
    out.png(QStringLiteral("tab_4.png"), buttonBack(W, H, tabHot3));
}

void makeIcons(Out& out)
{
    out.ico(QStringLiteral("KQGO.ico"), logo(48));
    {
        QImage banner = canvas(200, 48);
        QPainter p(&banner);
        smooth(p);
        p.drawImage(QRectF(4, 4, 40, 40), logo(64));
        const QPainterPath t = textPath(QStringLiteral("KQGo"), uiFont(30, true), QRectF(50, 0, 146, 48));
        // drawPath() fills first and then strokes along the outline, so half of the 3 pixel pen
        // lies outside the letters as a pale halo and half covers their edge.
        p.setPen(QPen(QColor(255, 255, 255, 200), 3));
        p.setBrush(QColor(60, 40, 20));
        p.drawPath(t);
        // The painter has to be finished before the picture is handed on. The other blocks here
        // that end a painter explicitly do so for the same reason.
        p.end();
        out.png(QStringLiteral("orgtxt.png"), banner);
    }
    // cursors: a black stone, a white stone, a pointing stone
    for (int k = 0; k < 3; ++k) {
        QImage cur = canvas(32, 32);
        QPainter p(&cur);
        smooth(p);
        if (k < 2) {
            p.setOpacity(0.85);
            p.drawImage(QRectF(4, 4, 24, 24), smallStone(48, k == 0));
        } else {
            QPolygonF arrow;
            arrow << QPointF(2, 2) << QPointF(2, 24) << QPointF(8, 18) << QPointF(12, 28) << QPointF(16, 26)
                  << QPointF(12, 17) << QPointF(20, 17);
            p.setPen(QPen(Qt::white, 1.5));
            p.setBrush(QColor(30, 30, 30));
            p.drawPolygon(arrow);
            p.drawImage(QRectF(18, 18, 12, 12), smallStone(24, true));
        }
        p.end();
        // The hot spot travels with the picture as a text entry "x,y". It has to match the
        // drawing: 16,16 is the middle of the 24 pixel stone placed at 4,4, and 2,2 is the tip of
        // the arrow.
        cur.setText(QStringLiteral("HotSpot"), k < 2 ? QStringLiteral("16,16") : QStringLiteral("2,2"));
        out.png(QStringLiteral("cur_%1.png").arg(k), cur);
    }
    // Twenty columns and five rows of 18 pixel cells give a 360 x 90 sheet with 100 icons.
    out.png(QStringLiteral("rmic.png"), iconSheet(18, 20, 5, 401).convertToFormat(QImage::Format_RGB32));
    // result marks: win, loss, draw
    const int mg[3] = {G_Check, G_Cross, G_Minus};
    const QColor mc[3] = {QColor(210, 40, 30), QColor(110, 110, 110), QColor(40, 100, 200)};
    for (int i = 0; i < 3; ++i)
        out.png(QStringLiteral("usc_%1.png").arg(i), icon(20, mg[i], mc[i]));
    // invitation pictures of the three games
    {
        QImage go = canvas(64, 64);
        QPainter p(&go);
        p.drawImage(QRectF(0, 0, 64, 64), logo(128));
        p.end();
        out.png(QStringLiteral("invite_0.png"), go);
        // The Go picture above is the board logo; games 1 and 2 share a round piece and differ in
        // colours, font and symbol.
        for (int g = 1; g < 3; ++g) {
            QImage img = canvas(64, 64);
            QPainter q(&img);
            smooth(q);
            // The gradient starts up and to the left of the disc's centre at 32,32, so the piece
            // looks rounded and lit from that side.
            QRadialGradient rg(QPointF(26, 22), 40);
            rg.setColorAt(0, g == 1 ? QColor(250, 222, 170) : QColor(236, 240, 250));
            rg.setColorAt(1, g == 1 ? QColor(190, 130, 60) : QColor(130, 150, 190));
            q.setPen(QPen(QColor(80, 60, 30), 1.5));
            q.setBrush(rg);
            q.drawEllipse(QRectF(3, 3, 58, 58));
            QFont f = g == 1 ? cjkFont(32) : uiFont(40);
            if (g == 1)
                f.setFamily(QStringLiteral("Noto Serif CJK TC"));
            q.setPen(Qt::NoPen);
            q.setBrush(g == 1 ? QColor(190, 20, 20) : QColor(20, 20, 30));
            q.drawPath(textPath(g == 1 ? QStringLiteral("帥") : QString(QChar(0x265E)), f, QRectF(3, 3, 58, 58)));
            q.end();
            out.png(QStringLiteral("invite_%1.png").arg(g), img);
        }
    }
    // stone-choice background, reward box and its two answers
    {
        QImage sel = canvas(160, 64);
        QPainter p(&sel);
        smooth(p);
        QLinearGradient g(0, 0, 0, 64);
        // An alpha of 230 lets about a tenth of whatever lies behind the panel show through.
        g.setColorAt(0, QColor(250, 236, 200, 230));
        g.setColorAt(1, QColor(214, 170, 100, 230));
        p.setPen(QPen(QColor(140, 96, 40), 1.5));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(1, 1, 158, 62), 10, 10);
        p.end();
        out.png(QStringLiteral("selstbk.png"), sel);
        QImage box = canvas(96, 96);
        QPainter b(&box);
        smooth(b);
        b.setPen(QPen(QColor(120, 20, 20), 2));
        b.setBrush(QColor(210, 40, 40));
        // The painting order builds the box: the lid overlaps the top of the body, the ribbon runs
        // over both from 28 to 88, and the two bows come last, on the lid's upper edge.
        b.drawRoundedRect(QRectF(14, 40, 68, 48), 4, 4);
        b.setBrush(QColor(230, 60, 60));
        b.drawRoundedRect(QRectF(8, 28, 80, 16), 4, 4);
        b.setBrush(QColor(250, 210, 60));
        b.setPen(Qt::NoPen);
        b.drawRect(QRectF(42, 28, 12, 60));
        b.drawEllipse(QRectF(28, 12, 20, 18));
        b.drawEllipse(QRectF(48, 12, 20, 18));
        b.end();
        out.png(QStringLiteral("rwd_box.png"), box);
        out.png(QStringLiteral("rwd_ok.png"), icon(64, G_Check, QColor(40, 170, 60)));
        out.png(QStringLiteral("rwd_no.png"), icon(64, G_Cross, QColor(200, 40, 40)));
    }
    // OK and No glyphs of the dialogs, side by side
    {
        QImage okno = onKey(112, 28);
        QPainter p(&okno);
        smooth(p);
        // The picture is two halves of 56 pixels each. Mark and word of "No" repeat the offsets of
        // "OK" moved by 56: 6 becomes 62 and 28 becomes 84.
        p.drawImage(QRectF(6, 4, 20, 20), icon(20, G_Check, QColor(40, 160, 60)));
        p.drawImage(QRectF(62, 4, 20, 20), icon(20, G_Cross, QColor(200, 40, 40)));
        p.setPen(QColor(30, 30, 30));
        p.setFont(uiFont(13, true));
        p.drawText(QRectF(28, 0, 28, 28), Qt::AlignCenter, QStringLiteral("OK"));
        p.drawText(QRectF(84, 0, 28, 28), Qt::AlignCenter, QStringLiteral("No"));
        p.end();
        out.png(QStringLiteral("okno.png"), okno.convertToFormat(QImage::Format_RGB32));
    }
    // bet result panel: won, lost, even
    const QColor betc[3] = {QColor(230, 180, 30), QColor(140, 140, 150), QColor(60, 140, 210)};
    for (int i = 0; i < 3; ++i)
        out.png(QStringLiteral("betclr_%1.png").arg(i), icon(48, G_Coin, betc[i]));
    // icon runs with their disabled twins
    iconRun(out, QStringLiteral("sclwv"),
            glyphIcons(16, {G_First, G_Left, G_Right, G_Last, G_Up, G_Down, G_Plus, G_Minus}, QColor(40, 100, 170)));
    // record navigation: start, back five, back one, forward one, forward five, end, then up, down, refresh
    iconRun(out, QStringLiteral("direct"),
            glyphIcons(16, {G_First, G_Rewind, G_Left, G_Right, G_Forward, G_Last, G_Up, G_Down, G_Refresh},
                       QColor(30, 120, 60)));
    // tools: show and hide the tool panel, coordinates, full size, ..., add a comment (6),
    // add a red piece (9) and a black piece (10)
    QList<QImage> tools = glyphIcons(20, {G_Right, G_Left, G_Grid, G_Max, G_Search, G_Refresh, G_Chat, G_Eye, G_Flag},
                                     QColor(50, 90, 150));
    // These continue the nine glyphs above, so the two pieces land on numbers 9 and 10, and the
    // clock and trophy on 11 and 12. Adding a glyph to the first list would shift them.
    tools << sideIcon(20, 1, 0) << sideIcon(20, 1, 1) << glyphIcons(20, {G_Clock, G_Trophy}, QColor(50, 90, 150));
    iconRun(out, QStringLiteral("normtools"), tools);
    iconRun(out, QStringLiteral("mail"),
            glyphIcons(16, {G_Mail, G_Chat, G_Cross, G_Refresh, G_Person, G_Check}, QColor(190, 120, 30)));
    iconRun(out, QStringLiteral("sbtn"),
            glyphIcons(16,
                       {G_Check, G_Cross, G_Smile,   G_Coin,  G_Info,   G_List, G_Person,  G_Play,  G_Chat,  G_Search,
                        G_Mail,  G_Star,  G_Flag,    G_Clock, G_Trophy, G_Gear, G_Book,    G_Plus,  G_Minus, G_Up,
                        G_Down,  G_Eye,   G_Refresh, G_House, G_Lock,   G_Mic,  G_Speaker, G_People},
                       QColor(40, 96, 160)));
    {
        const int menu[11] = {G_Person, G_Chat,  G_Mail, G_Eye,  G_Search, G_Star,
                              G_Lock,   G_Cross, G_Info, G_Gear, G_Flag};
        for (int i = 0; i < 11; ++i)
            out.png(QStringLiteral("smenu_%1.png").arg(i), icon(16, menu[i], hue(i, 11)));
    }
    // game-type icons of each game: 0 and 1 the two sides, 2 and 3 the sides with a
    // coin (bet panel), 4 the game and 5 the same disabled, 6 to 9 board, clock, cup, eye
    for (int g = 0; g < 3; ++g) {
        const char* name[3] = {"go", "cc", "ic"};
        QList<QImage> icons;
        for (int side = 0; side < 2; ++side)
            icons << sideIcon(16, g, side);
        for (int side = 0; side < 2; ++side) {
            // Draws the side afresh and puts a half-size coin over its lower right quarter.
            QImage img = sideIcon(16, g, side);
            QPainter p(&img);
            p.drawImage(QRectF(8, 8, 8, 8), icon(16, G_Coin, QColor(230, 180, 30)));
            p.end();
            icons << img;
        }
        // Go is shown by the board logo, Chinese chess by the red piece of side 0 and chess by the
        // knight of side 2.
        const QImage game = g == 0 ? logo(16) : sideIcon(16, g, g == 1 ? 0 : 2);
        icons << game << greyed(game);
        const QColor tint[3] = {QColor(150, 100, 40), QColor(170, 40, 30), QColor(40, 70, 130)};
        for (int glyph : {G_Grid, G_Clock, G_Trophy, G_Eye})
            icons << icon(16, glyph, tint[g]);
        // The loop relies on the ten icons gathered above: two sides, two with coins, the game and
        // its grey twin, and four tinted glyphs. Changing one of those lists means changing this
        // count.
        for (int i = 0; i < 10; ++i)
            out.png(QStringLiteral("stic_%1_%2.png").arg(QLatin1String(name[g])).arg(i), icons[i]);
    }
    // guess-first pictures: first side, second side, not yet known
    for (int g = 0; g < 3; ++g)
        for (int k = 0; k < 3; ++k)
            out.png(QStringLiteral("guess_%1_%2.png").arg(g).arg(k),
                    k == 2 ? icon(40, G_Help, QColor(60, 110, 180)) : sideIcon(40, g, k));
    // Nothing is painted on this picture; it is written just as canvas() returns it.
    out.png(QStringLiteral("wholetrs.png"), canvas(16, 16));
}

void makeFlags(Out& out)
{
    // Fifteen rows of twenty flags in 24 pixel cells, 300 in all. The number of a flag is 20 * row
    // + column, so the one in row 2, column 3 is 43. As drawFlag() repeats its layouts every ten
    // numbers, the flags in a column share a layout and differ in colours.
    QImage sheet = onKey(480, 360);
    QPainter p(&sheet);
    smooth(p);
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < 20; ++j)
            drawFlag(p, QRectF(24 * j + 1.5, 24 * i + 4.5, 21, 15), 20 * i + j);
    p.end();
    out.png(QStringLiteral("flags.png"), sheet.convertToFormat(QImage::Format_RGB32));
}

void makeGroupImages(Out& out)
{
    // group tree icons (a strip of 21) and the operation icons of the group dialogs
    QImage strip = onKey(24 * 21, 24);
    QPainter p(&strip);
    smooth(p);
    const int tree[21] = {G_Folder, G_People, G_Person, G_Star, G_Flag, G_Trophy, G_House,
                          G_Lock,   G_Mail,   G_Chat,   G_Bell, G_Book, G_Eye,    G_Clock,
                          G_Coin,   G_Grid,   G_List,   G_Info, G_Help, G_Gear,   G_Stone};
    // An 18 pixel icon set 3 pixels into its 24 pixel cell is centred and leaves a border of the
    // key colour.
    for (int k = 0; k < 21; ++k)
        p.drawImage(24 * k + 3, 3, icon(18, tree[k], hue(k, 21)));
    p.end();
    out.png(QStringLiteral("grptv.png"), strip.convertToFormat(QImage::Format_RGB32));
    const int ope[20] = {G_Left, G_Right, G_Check, G_Cross, G_Person,  G_People, G_Mail,  G_Chat, G_Search, G_Info,
                         G_Gear, G_Star,  G_Flag,  G_Lock,  G_Refresh, G_Trophy, G_Clock, G_List, G_Disk,   G_Bell};
    for (int k = 0; k < 20; ++k) {
        const QImage ic = icon(16, ope[k], QColor(40, 110, 170));
        out.png(QStringLiteral("grpope_%1.png").arg(k), ic);
        out.png(QStringLiteral("grpope_a_%1.png").arg(k), greyed(ic));
    }
    // the logo sheet of the group data file: 24 x 24 logos, 30 to a row
    QImage logos = onKey(720, 48);
    QPainter q(&logos);
    smooth(q);
    // Sixty logos fill two rows of thirty. Logo 31, for example, is the second of the lower row
    // and goes to 25,25.
    for (int j = 0; j < 60; ++j)
        q.drawImage(24 * (j % 30) + 1, 24 * (j / 30) + 1, groupLogo(22, j));
    q.end();
    // kqpack grpdat takes the number of logos as an argument of its own and writes it in front of
    // the sheet, so that argument has to change together with the 60 above.
    out.bmp(QStringLiteral("grplogos.bmp"), logos);
}

} // namespace gen
