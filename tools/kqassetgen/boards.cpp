// Boards, stones and pieces of the three games, background skins.
#include "gen.h"

#include <QtMath>
#include <cmath>

namespace gen {

namespace {

// The values are filled in by position wherever a Wood is written in braces, so the order of the
// fields must stay as it is. rings counts cycles over the whole width, whatever that is in pixels.
struct Wood
{
    QColor base;
    double rings; // grain lines across the width
    double waviness;
    double contrast;
    uint32_t seed;
};

// Wood with long, nearly straight grain running top to bottom: thin darker late-wood
// lines, finer fibres between them and a soft patchiness of the colour.
QImage wood(int w, int h, const Wood& s)
{
    // The loop writes whole QRgb values into the scan lines, which fits this format of 32 bits per
    // pixel. Another depth would need other code.
    QImage img(w, h, QImage::Format_RGB32);
    // Three noise fields are seeded from the one seed so that bending, fibres and patches do not
    // follow the same pattern: seed 11 gives 11, 80 and 148.
    Noise warp(s.seed, 64), fibre(s.seed * 7 + 3, 64), patch(s.seed * 13 + 5, 64);
    const QColor dark = s.base.darker(128), light = s.base.lighter(108);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Dividing y by 700 but x by 260 makes the shift change slowly down the board, so the
            // grain lines bend gently and stay nearly vertical. The shift is measured in rings,
            // like t below.
            const double sway = 0.25 * s.waviness * (warp.fractal(x / 260.0, y / 700.0, 3) - 0.5);
            const double t = double(x) / w * s.rings + sway;
            // The sixth power narrows the crest of the sine to a thin line: halfway up, 0.5 falls
            // to about 0.016. The finer lines use the third power and so are softer, with seven of
            // them to a ring.
            const double ring = std::pow(0.5 + 0.5 * std::sin(2 * M_PI * t), 6.0);
            const double fine =
                std::pow(0.5 + 0.5 * std::sin(2 * M_PI * (t * 7.0 + 0.8 * fibre.at(x / 40.0, y / 300.0))), 3.0);
            // The noise is stretched 60 times more along y than along x, which turns specks into
            // upright fibres.
            const double grain = fibre.fractal(x / 1.5, y / 90.0, 2) - 0.5;
            const double soft = patch.fractal(x / 150.0, y / 150.0, 3) - 0.5;
            // 0.62 is a tone a little lighter than the base colour. On the crest of a ring, with a
            // contrast of 0.38, the ring alone takes off 0.266 and leaves 0.354, on the dark side.
            // The patchiness is not scaled by the contrast.
            const double v = 0.62 - s.contrast * (0.7 * ring + 0.22 * fine) + 0.18 * grain * s.contrast + 0.22 * soft;
            // The two ranges meet at 0.5, where both yield the base colour, so there is no visible
            // step between them.
            const QColor c = v < 0.5 ? mix(dark, s.base, v * 2) : mix(s.base, light, (v - 0.5) * 2);
            line[x] = c.rgb();
        }
    }
    return img;
}

// A bamboo board: glued strips of cane, each a little lighter or darker, rounded off
// at its edges, with the faint nodes of the cane.
QImage bamboo(int w, int h)
{
    // 60 rings over 600 pixels put a grain line about every 10 pixels, far denser than on the
    // wooden boards. The strips and nodes are then painted over it with transparent colours.
    QImage img = wood(w, h, {QColor(220, 190, 128), 60, 0.4, 0.22, 91});
    QPainter p(&img);
    smooth(p);
    // One generator serves the strips in turn, so an extra draw in the loop would shift the tint
    // and nodes of the strips that follow.
    Rng r(17);
    const int strip = 50;
    for (int x = 0; x < w; x += strip) {
        p.fillRect(QRect(x, 0, strip, h), QColor(110, 70, 20, int(r.range(0, 26))));
        QLinearGradient edge(x, 0, x + strip, 0);
        // Only the outer 12 percent, 6 of 50 pixels, is shaded on either side. Between the two
        // middle stops both colours have alpha 0, so the change of hue there can't be seen.
        edge.setColorAt(0, QColor(90, 60, 20, 46));
        edge.setColorAt(0.12, QColor(90, 60, 20, 0));
        edge.setColorAt(0.88, QColor(255, 240, 200, 0));
        edge.setColorAt(1, QColor(90, 60, 20, 40));
        p.fillRect(QRect(x, 0, strip, h), edge);
        // The first node is placed anew for each strip, so nodes of neighbouring strips don't line
        // up. On a board 600 high a strip gets one or two: the first lies at 40 to 260, and a
        // third could not come before 640.
        for (double y = r.range(40, 260); y < h; y += r.range(300, 420)) {
            QLinearGradient node(0, y - 5, 0, y + 5);
            node.setColorAt(0, QColor(120, 80, 30, 0));
            node.setColorAt(0.5, QColor(120, 80, 30, 60));
            node.setColorAt(0.6, QColor(255, 245, 210, 50));
            node.setColorAt(1, QColor(255, 245, 210, 0));
            p.fillRect(QRectF(x + 1, y - 5, strip - 2, 10), node);
        }
    }
    return img;
}

// Black and white have a palette for the same style number, so that stones of one style form a
// set. A style other than 0 to 2 uses the default palette.
QImage stone(int size, bool black, int style)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    smooth(p);
    const QRectF disc(1, 1, size - 2, size - 2);
    const QPointF hl(size * 0.36, size * 0.32);
    // The focal point lies up and to the left of the centre, so the first colour stop becomes a
    // highlight there while the last one still falls on the rim. It has to stay within the
    // gradient's radius.
    QRadialGradient g(disc.center(), size * 0.5, hl);
    if (black) {
        switch (style) {
        case 0:
            g.setColorAt(0, QColor(120, 122, 128));
            g.setColorAt(0.25, QColor(45, 45, 50));
            g.setColorAt(1, QColor(6, 6, 8));
            break;
        case 1:
            g.setColorAt(0, QColor(70, 70, 72));
            g.setColorAt(1, QColor(28, 28, 30));
            break;
        case 2:
            g.setColorAt(0, QColor(90, 110, 95));
            g.setColorAt(0.35, QColor(30, 38, 32));
            g.setColorAt(1, QColor(10, 14, 10));
            break;
        default:
            g.setColorAt(0, QColor(160, 170, 200));
            g.setColorAt(0.15, QColor(50, 55, 75));
            g.setColorAt(1, QColor(8, 8, 16));
            break;
        }
    } else {
        switch (style) {
        case 0:
            g.setColorAt(0, QColor(255, 255, 255));
            g.setColorAt(0.6, QColor(236, 236, 230));
            g.setColorAt(1, QColor(188, 186, 178));
            break;
        case 1:
            g.setColorAt(0, QColor(246, 246, 242));
            g.setColorAt(1, QColor(218, 218, 212));
            break;
        case 2:
            g.setColorAt(0, QColor(255, 252, 236));
            g.setColorAt(0.6, QColor(236, 228, 200));
            g.setColorAt(1, QColor(190, 178, 146));
            break;
        default:
            g.setColorAt(0, QColor(255, 255, 255));
            g.setColorAt(0.5, QColor(232, 238, 246));
            g.setColorAt(1, QColor(170, 178, 196));
            break;
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(disc);
    if (!black && style == 0) {
        // the fine growth lines of a shell stone
        p.setClipRegion(QRegion(disc.toRect(), QRegion::Ellipse));
        p.setPen(QPen(QColor(170, 165, 150, 24), size / 160.0 + 0.3));
        for (int i = 0; i < 16; ++i) {
            // The 16 lines start at 0.06 of the size and end at 0.93, which spreads them over the
            // whole disc.
            const double y = size * (0.06 + i * 0.058);
            QPainterPath c;
            c.moveTo(0, y);
            c.quadTo(size * 0.5, y + size * 0.05, size, y);
            p.drawPath(c);
        }
        p.setClipping(false);
    }
    // rim light and specular spot
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(black ? QColor(255, 255, 255, 28) : QColor(120, 118, 110, 70), size / 64.0 + 0.3));
    p.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    // Style 1 is the dull stone: it gets the rim but no bright spot, and its palette has just two
    // close tones.
    if (style != 1) {
        QRadialGradient spot(hl, size * 0.16);
        spot.setColorAt(0, QColor(255, 255, 255, black ? 110 : 160));
        spot.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(spot);
        p.drawEllipse(hl, size * 0.16, size * 0.16);
    }
    return img;
}

// ---- Chinese chess -----------------------------------------------------------------

const char16_t* const kCCNames[14] = {u"帥", u"仕", u"相", u"傌", u"俥", u"炮", u"兵",
                                      u"將", u"士", u"象", u"馬", u"車", u"砲", u"卒"};

QImage river(const QString& text)
{
    QImage img = canvas(240, 80);
    QPainter p(&img);
    smooth(p);
    QFont f = cjkFont(58, true);
    // This replaces the family that cjkFont chose but keeps its size and weight. The letter
    // spacing is absolute, 24 pixels, so it doesn't scale with the font.
    f.setFamily(QStringLiteral("Noto Serif CJK TC"));
    f.setLetterSpacing(QFont::AbsoluteSpacing, 24);
    const QPainterPath path = textPath(text, f, QRectF(0, 0, 240, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 210, 120));
    // A pale copy, shifted down and to the right, is painted first; what shows beside the dark
    // letters makes them look cut into the board.
    p.drawPath(path.translated(1, 1.2));
    p.setBrush(QColor(96, 56, 24));
    p.drawPath(path);
    return img;
}

// ---- international chess -----------------------------------------------------------

// king, queen, bishop, knight, rook, pawn
const char16_t kSolid[6] = {0x265A, 0x265B, 0x265D, 0x265E, 0x265C, 0x265F};
// Both tables must keep the same order, since chessPiece reads them with one index. They are
// written out because Unicode puts the rook before the bishop and the knight, so the codes can't
// be counted up from the king.
const char16_t kHollow[6] = {0x2654, 0x2655, 0x2657, 0x2658, 0x2656, 0x2659};

QPainterPath chessGlyph(char16_t ch, int size)
{
    QFont f = uiFont(int(size * 0.86));
    return textPath(QString(QChar(ch)), f, QRectF(0, size * 0.04, size, size * 0.9));
}

// style 0 flat classic, 1 flat coloured, 2 raised, 3 raised marble, 4 plain
QImage chessPiece(int size, int kind, bool white, int style)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    smooth(p);
    const QPainterPath solid = chessGlyph(kSolid[kind], size);
    const QPainterPath hollow = chessGlyph(kHollow[kind], size);
    QPainterPathStroker st;
    // Half of the stroke lies outside the glyph, so the body below is the solid shape grown by
    // size / 36, about 2.2 pixels at 80.
    st.setWidth(size / 18.0);
    st.setJoinStyle(Qt::RoundJoin);
    const QPainterPath body = solid.united(st.createStroke(solid)).simplified();
    const QRectF r = body.boundingRect();
    QBrush bodyBrush, inkBrush;
    QColor edge;
    // Styles 2 and 3 share the raised look: a gradient here, a shadow and a sheen further down.
    // Style 4 takes the same branches as style 0.
    if (style >= 2 && style <= 3) {
        QLinearGradient g(r.topLeft(), r.bottomRight());
        if (white) {
            g.setColorAt(0, style == 2 ? QColor(255, 255, 250) : QColor(250, 246, 236));
            g.setColorAt(1, style == 2 ? QColor(196, 188, 170) : QColor(206, 190, 160));
        } else {
            g.setColorAt(0, style == 2 ? QColor(110, 110, 118) : QColor(120, 60, 40));
            g.setColorAt(1, style == 2 ? QColor(12, 12, 16) : QColor(40, 14, 8));
        }
        bodyBrush = g;
    } else if (style == 1) {
        bodyBrush = white ? QColor(250, 236, 200) : QColor(36, 62, 112);
    } else {
        bodyBrush = white ? QColor(252, 252, 250) : QColor(30, 30, 32);
    }
    edge = white ? QColor(30, 30, 30) : QColor(style == 1 ? 200 : 225, 225, 225);
    p.setPen(Qt::NoPen);
    if (style >= 2 && style <= 3) {
        // The shadow is painted before the body, which hides all of it but a strip at the lower
        // right; at 80 pixels it is moved by 2 and 2.5.
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawPath(body.translated(size / 40.0, size / 32.0));
    }
    // A white piece is a pale body with the hollow glyph as its ink lines. A black one reverses
    // this: the grown body in a light colour first, then the solid glyph on top, so a light rim
    // remains that sets it off from dark squares.
    if (white) {
        p.setBrush(bodyBrush);
        p.drawPath(body);
        p.setBrush(QColor(24, 24, 24));
        p.drawPath(hollow);
    } else {
        p.setBrush(edge);
        p.drawPath(body);
        p.setBrush(bodyBrush);
        p.drawPath(solid);
    }
    if (style >= 2 && style <= 3) {
        // a light from the upper left on raised pieces
        QLinearGradient sh(r.topLeft(), r.center());
        sh.setColorAt(0, QColor(255, 255, 255, white ? 90 : 60));
        // Past its end a gradient goes on with its last colour, here fully transparent, so the
        // lower right half gets no light.
        sh.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(sh);
        p.drawPath(solid);
    }
    return img;
}

QImage squareTile(int size, QColor c, uint32_t seed, double grain)
{
    QImage img = wood(size, size, {c, 3, 0.8, grain, seed});
    QPainter p(&img);
    p.setPen(QColor(0, 0, 0, 18));
    // A one pixel outline covers one pixel more than the width passed in, so size - 1 makes it end
    // on the last row and column. When tiles lie side by side, these faint frames separate the
    // squares.
    p.drawRect(0, 0, size - 1, size - 1);
    return img;
}

QImage marble(int size, QColor a, QColor b, uint32_t seed)
{
    QImage img(size, size, QImage::Format_RGB32);
    Noise n(seed, 32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // x + y makes diagonal bands that repeat about every 57 pixels, and the noise bends
            // them into veins. The fourth power below pushes middle values down, 0.5 to 0.0625, so
            // colour a dominates and b is left as narrow veins.
            const double v = 0.5 + 0.5 * std::sin((x + y) / 9.0 + 6 * n.fractal(x / 16.0, y / 16.0, 4));
            img.setPixel(x, y, mix(a, b, std::pow(v, 4)).rgb());
        }
    return img;
}

// ---- skins ------------------------------------------------------------------------

QImage gradientScene(int w, int h, QColor top, QColor bottom, uint32_t seed, int motif)
{
    QImage img = canvas(w, h, Qt::white);
    QPainter p(&img);
    smooth(p);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(img.rect(), g);
    // The seed affects only the motifs that draw random numbers: the stems, the fibres and the
    // stones. Waves and grid come out the same for any seed.
    Rng r(seed);
    switch (motif) {
    case 0: // soft waves
        for (int i = 0; i < 7; ++i) {
            QPainterPath wave;
            const double y0 = h * (0.45 + i * 0.08);
            wave.moveTo(0, y0);
            // The step of 32 divides the widths used with this motif, 1024 and 800, so the last
            // point lies on the right edge. With another width the line would slope from the last
            // point down to the corner.
            for (int x = 0; x <= w; x += 32)
                wave.lineTo(x, y0 + 18 * std::sin(x / 130.0 + i * 0.9));
            // Closing the shape along the bottom makes the seven waves overlap, so the faint white
            // adds up and the picture grows lighter downwards.
            wave.lineTo(w, h);
            wave.lineTo(0, h);
            p.fillPath(wave, QColor(255, 255, 255, 18));
        }
        break;
    case 1: // bamboo stems
        for (int i = 0; i < 9; ++i) {
            const double x = r.range(0, w);
            const double bw = r.range(10, 22);
            p.fillRect(QRectF(x, 0, bw, h), QColor(40, 90, 40, 34));
            for (double y = r.range(0, 120); y < h; y += r.range(110, 170))
                p.fillRect(QRectF(x - 1, y, bw + 2, 4), QColor(30, 70, 30, 50));
        }
        break;
    case 2: // paper fibres
        for (int i = 0; i < 900; ++i) {
            const QPointF a(r.range(0, w), r.range(0, h));
            p.setPen(QPen(QColor(140, 110, 60, 16), 1));
            // The long horizontal and short vertical range make the fibres lie mostly flat.
            p.drawLine(a, a + QPointF(r.range(-30, 30), r.range(-8, 8)));
        }
        break;
    case 3: // a faint board grid
        p.setPen(QPen(QColor(255, 255, 255, 22), 1.2));
        for (int x = 40; x < w; x += 48)
            p.drawLine(x, 0, x, h);
        for (int y = 40; y < h; y += 48)
            p.drawLine(0, y, w, y);
        break;
    default: // a few shaded stones, faint, along a diagonal
        for (int i = 0; i < 9; ++i) {
            // The radius follows the height, 28 to 52 pixels at 640 and about 11 to 21 at 260, so
            // that stones suit a small dialog as well. The random offset of the centre is in plain
            // pixels and isn't scaled.
            const double s = r.range(28, 52) * h / 640.0;
            // Without the offset the centres go from 8 percent across and 78 percent down to 96
            // percent across and 22 percent down, rising to the right.
            const QPointF c(w * (0.08 + i * 0.11) + r.range(-20, 20), h * (0.78 - i * 0.07) + r.range(-30, 30));
            const bool black = i % 2 == 0;
            QRadialGradient g(c - QPointF(s * 0.3, s * 0.35), s * 1.2);
            g.setColorAt(0, black ? QColor(110, 110, 110, 70) : QColor(255, 255, 255, 110));
            g.setColorAt(1, black ? QColor(0, 0, 0, 70) : QColor(200, 200, 190, 90));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, s, s);
        }
        break;
    }
    return img;
}

// base is taken by value: painting on it detaches it from the caller's image, so makeSkins can go
// on using the scene without the letters.
QImage versus(QImage base, QColor accent)
{
    QPainter p(&base);
    smooth(p);
    const QRectF box(base.width() * 0.3, base.height() * 0.25, base.width() * 0.4, base.height() * 0.5);
    QRadialGradient halo(box.center(), box.width() * 0.6);
    halo.setColorAt(0, QColor(255, 255, 255, 90));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    // The whole image may be filled, because beyond its radius the halo is transparent. At 800 x
    // 600 that radius is 192 pixels.
    p.fillRect(base.rect(), halo);
    const QPainterPath vs = textPath(QStringLiteral("VS"), uiFont(int(base.height() * 0.28), true), box);
    p.setPen(QPen(QColor(255, 255, 255, 220), 5));
    p.setBrush(accent);
    p.drawPath(vs);
    return base;
}

} // namespace

// kind is used as an index into the 14 names without a check, so it must lie between 0 and 13: 0
// to 6 are the red pieces, 7 to 13 the black ones. A set other than 0 or 1 gets the green colours.
QImage chineseChessPiece(int size, int kind, int set)
{
    const bool red = kind < 7;
    QImage img = canvas(size, size);
    QPainter p(&img);
    smooth(p);
    const QRectF disc(2, 2, size - 4, size - 4);
    QColor face, rim, ink;
    switch (set) {
    case 0:
        face = QColor(238, 206, 152);
        rim = QColor(168, 118, 62);
        break;
    case 1:
        face = QColor(246, 240, 224);
        rim = QColor(196, 186, 160);
        break;
    default:
        face = QColor(150, 196, 160);
        rim = QColor(60, 110, 80);
        break;
    }
    ink = red ? QColor(190, 24, 20) : (set == 2 ? QColor(16, 40, 28) : QColor(24, 24, 24));
    // edge of the disc, then its face
    QRadialGradient g(disc.center(), size * 0.5, QPointF(size * 0.4, size * 0.35));
    g.setColorAt(0, face.lighter(112));
    // The face colour holds out to 0.8 of the radius and then passes into the rim colour, which
    // makes the edge seem to curve away.
    g.setColorAt(0.8, face);
    g.setColorAt(1, rim);
    p.setPen(QPen(rim.darker(140), 1.2));
    p.setBrush(g);
    p.drawEllipse(disc);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, size / 32.0));
    p.drawEllipse(disc.adjusted(size * 0.08, size * 0.08, -size * 0.08, -size * 0.08));
    QFont f = cjkFont(int(size * 0.5), true);
    f.setFamily(QStringLiteral("Noto Serif CJK TC"));
    const QPainterPath text = textPath(QString::fromUtf16(kCCNames[kind]), f, disc);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, set == 2 ? 40 : 90));
    // The pale copy goes under the ink and shows at the lower right of the strokes, as if they
    // were carved. It is weaker on set 2, whose face is darker.
    p.drawPath(text.translated(0.7, 0.9));
    p.setBrush(ink);
    p.drawPath(text);
    return img;
}

void makeGoBoards(Out& out)
{
    const Wood woods[5] = {
        {QColor(226, 184, 118), 7, 1.6, 0.38, 11}, {QColor(204, 150, 84), 9, 2.2, 0.45, 23},
        {QColor(236, 206, 150), 5, 1.2, 0.30, 37}, {QColor(176, 120, 70), 11, 2.6, 0.5, 41},
        {QColor(202, 142, 98), 8, 1.9, 0.42, 53},
    };
    // The position in the table gives the number in the file name. The bamboo board follows as
    // number 5, so a sixth wood here would collide with it.
    for (int i = 0; i < 5; ++i)
        out.jpg(QStringLiteral("goboard_%1.jpg").arg(i), wood(600, 600, woods[i]));
    out.jpg(QStringLiteral("goboard_5.jpg"), bamboo(600, 600));
}

void makeGoStones(Out& out)
{
    for (int s = 0; s < 4; ++s) {
        out.png(QStringLiteral("stone_bk_%1.png").arg(s), stone(96, true, s));
        out.png(QStringLiteral("stone_wt_%1.png").arg(s), stone(96, false, s));
    }
}

void makeChineseChess(Out& out)
{
    out.png(QStringLiteral("cc_chuhe.png"), river(QStringLiteral("楚河")));
    out.png(QStringLiteral("cc_hanjie.png"), river(QStringLiteral("漢界")));
    // The piece number is padded to two digits, the set is not: piece 3 in set 1 becomes
    // cc_03_1.png.
    for (int k = 0; k < 14; ++k)
        for (int s = 0; s < 3; ++s)
            out.png(QStringLiteral("cc_%1_%2.png").arg(k, 2, 10, QLatin1Char('0')).arg(s), chineseChessPiece(80, k, s));
}

void makeChess(Out& out)
{
    // piece shadow and the two move marks
    {
        QImage sh = canvas(80, 80);
        QPainter p(&sh);
        smooth(p);
        QRadialGradient g(QPointF(40, 62), 30);
        g.setColorAt(0, QColor(0, 0, 0, 110));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(40, 62), 32, 14);
        // The painter is still in scope here, so it is ended by hand before the image is passed
        // on.
        p.end();
        out.png(QStringLiteral("ic_shadow.png"), sh);
    }
    auto mark = [](QColor c) {
        QImage m = canvas(64, 64);
        QPainter p(&m);
        smooth(p);
        p.setPen(QPen(c, 4));
        // The frame is solid and the inside has the same colour at alpha 50, so whatever the mark
        // is laid over still shows through.
        p.setBrush(QColor(c.red(), c.green(), c.blue(), 50));
        p.drawRoundedRect(QRectF(3, 3, 58, 58), 6, 6);
        return m;
    };
    out.png(QStringLiteral("ic_movmark.png"), mark(QColor(40, 170, 60)));
    out.png(QStringLiteral("ic_movmarksrc.png"), mark(QColor(230, 180, 20)));
    // boards: background tile, light square, dark square
    out.png(QStringLiteral("ic_bdtile_0.png"), wood(64, 64, {QColor(120, 76, 40), 2, 1.0, 0.4, 61}));
    out.png(QStringLiteral("ic_bdlight_0.png"), squareTile(64, QColor(238, 214, 170), 62, 0.25));
    out.png(QStringLiteral("ic_bddark_0.png"), squareTile(64, QColor(170, 116, 72), 63, 0.35));
    out.png(QStringLiteral("ic_bdtile_1.png"), marble(64, QColor(60, 84, 60), QColor(30, 46, 30), 64));
    out.png(QStringLiteral("ic_bdlight_1.png"), marble(64, QColor(236, 238, 212), QColor(210, 214, 186), 65));
    out.png(QStringLiteral("ic_bddark_1.png"), marble(64, QColor(118, 150, 86), QColor(92, 122, 64), 66));
    out.png(QStringLiteral("ic_bdtile_2.png"), marble(64, QColor(60, 66, 84), QColor(36, 40, 56), 67));
    out.png(QStringLiteral("ic_bdlight_2.png"), marble(64, QColor(232, 234, 238), QColor(196, 200, 210), 68));
    out.png(QStringLiteral("ic_bddark_2.png"), marble(64, QColor(120, 136, 164), QColor(86, 100, 130), 69));
    // Numbers 0 to 5 are white and 6 to 11 black, in the order of kSolid: 9 is a black piece with
    // 9 % 6 = 3, the knight. The styles 0 to 4 are spread over three families of names, so
    // ic_3d_09_1.png is style 3.
    for (int k = 0; k < 12; ++k) {
        const bool white = k < 6;
        const QString kk = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        out.png(QStringLiteral("ic_flat_%1_0.png").arg(kk), chessPiece(80, k % 6, white, 0));
        out.png(QStringLiteral("ic_flat_%1_1.png").arg(kk), chessPiece(80, k % 6, white, 1));
        out.png(QStringLiteral("ic_3d_%1_0.png").arg(kk), chessPiece(80, k % 6, white, 2));
        out.png(QStringLiteral("ic_3d_%1_1.png").arg(kk), chessPiece(80, k % 6, white, 3));
        out.png(QStringLiteral("ic_plain_%1.png").arg(kk), chessPiece(80, k % 6, white, 4));
    }
}

void makeSkins(Out& out)
{
    // The last two arguments are the seed and the motif; skins 0 to 4 go through the five motifs
    // in turn.
    out.jpg(QStringLiteral("skin_0.jpg"), gradientScene(1024, 640, QColor(70, 130, 190), QColor(176, 214, 240), 1, 0));
    out.jpg(QStringLiteral("skin_1.jpg"), gradientScene(1024, 640, QColor(120, 170, 110), QColor(220, 236, 200), 2, 1));
    out.jpg(QStringLiteral("skin_2.jpg"), gradientScene(1024, 640, QColor(232, 214, 176), QColor(248, 240, 220), 3, 2));
    out.jpg(QStringLiteral("skin_3.jpg"), gradientScene(1024, 640, QColor(46, 56, 70), QColor(96, 110, 128), 4, 3));
    out.jpg(QStringLiteral("skin_4.jpg"), gradientScene(1024, 640, QColor(150, 60, 50), QColor(236, 190, 160), 5, 4));
    // a small tile: the main window tiles skins narrower than 348 pixels
    out.jpg(QStringLiteral("skin_5.jpg"), gradientScene(256, 256, QColor(212, 224, 236), QColor(226, 234, 242), 6, 3));
    out.jpg(QStringLiteral("ivtdlg.jpg"), gradientScene(400, 260, QColor(250, 240, 214), QColor(228, 204, 160), 7, 4));
    const QColor tops[3] = {QColor(40, 70, 110), QColor(110, 40, 30), QColor(40, 80, 60)};
    const QColor bottoms[3] = {QColor(120, 160, 200), QColor(220, 170, 120), QColor(150, 200, 160)};
    // The names run parallel to tops and bottoms, so the three lists must keep one order.
    const char* names[3] = {"go", "cc", "ic"};
    for (int g = 0; g < 3; ++g) {
        // The first game gets the grid and the other two the waves. The same scene is saved bare
        // and then with the letters, so the two pictures differ only in what versus adds, in a
        // darker shade of the scene's own top colour.
        const QImage base = gradientScene(800, 600, tops[g], bottoms[g], 8 + g, g == 0 ? 3 : 0);
        out.jpg(QStringLiteral("cst_%1_base.jpg").arg(QLatin1String(names[g])), base);
        out.jpg(QStringLiteral("cst_%1_vs.jpg").arg(QLatin1String(names[g])), versus(base, tops[g].darker(120)));
    }
}

} // namespace gen
