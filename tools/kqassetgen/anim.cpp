// Animations (waiting, game running, end of game), chat faces and user faces.
#include "gen.h"

#include <QtMath>

namespace gen {

namespace {

// The waiting animation: twelve dots running round.
QList<QImage> spinner(int size)
{
    QList<QImage> frames;
    for (int f = 0; f < 12; ++f) {
        QImage img = canvas(size, size);
        QPainter p(&img);
        smooth(p);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            // Adding 12 before the modulus keeps the age from going negative: in frame 0 dot 1
            // gives (0 - 1 + 12) % 12 = 11. The age runs from 0 to 11, so the alpha below falls
            // from 255 to 57 and never drops under zero.
            const int age = (f - i + 12) % 12;
            p.setBrush(QColor(40, 100, 180, 255 - age * 18));
            // Sine for x and minus cosine for y put dot 0 at the top and run clockwise, because y
            // grows downwards. In frame f the brightest dot is number f, so frame 11 leads back
            // into frame 0 without a jump.
            p.drawEllipse(QPointF(size / 2.0 + size * 0.36 * std::sin(a), size / 2.0 - size * 0.36 * std::cos(a)),
                          size * 0.08, size * 0.08);
        }
        frames << img;
    }
    return frames;
}

// Game running: a stone, a piece or a chess knight that pulses gently.
QList<QImage> pulse(int size, int kind)
{
    QList<QImage> frames;
    // The picture is drawn once at 64 pixels and scaled for each frame. For a kind of 2 or more it
    // stays a null image, which is why the loop below tests kind < 2 before it uses it.
    const QImage src = kind == 0 ? smallStone(64, true) : kind == 1 ? chineseChessPiece(64, 0, 0) : QImage();
    for (int f = 0; f < 8; ++f) {
        QImage img = canvas(size, size);
        QPainter p(&img);
        smooth(p);
        // Eight steps of 45 degrees make one full sine cycle, so the loop closes. At size 20 the
        // side runs between 13.2 and 18 pixels, which keeps the picture inside the canvas at its
        // largest.
        const double s = size * (0.78 + 0.12 * std::sin(f * M_PI / 4));
        const QRectF r((size - s) / 2, (size - s) / 2, s, s);
        if (kind < 2) {
            p.drawImage(r, src);
        } else {
            p.setPen(QPen(QColor(240, 240, 240), 1));
            p.setBrush(QColor(30, 30, 30));
            p.drawPath(textPath(QString(QChar(char16_t(0x265E))), uiFont(int(s)), r));
        }
        frames << img;
    }
    return frames;
}

// End-of-game overlay: a big emblem with a caption, sparkles for a win, a fall for a loss.
QList<QImage> endOfGame(const QImage& emblem, const QString& caption, QColor captionColor, int mood)
{
    const int W = 500, H = 360, N = 24;
    QList<QImage> frames;
    // The seed depends on the caption's length and the mood, not on its text: "BLACK WINS" and
    // "WHITE WINS" both have 10 characters and mood 0, so both start from 310, while "RED WINS"
    // starts from 248.
    Rng r(uint32_t(caption.size() * 31 + mood));
    struct Spark
    {
        double x, y, vx, vy;
        QColor c;
    };
    std::vector<Spark> sparks;
    for (int i = 0; i < 40; ++i)
        sparks.push_back(
            {W / 2.0, H * 0.4, r.range(-9, 9), r.range(-12, 2), QColor::fromHsv(int(r.range(0, 360)), 200, 255)});
    for (int f = 0; f < N; ++f) {
        QImage img = canvas(W, H);
        QPainter p(&img);
        smooth(p);
        // Dividing by N - 1 makes t reach exactly 1 in the last frame. The emblem grows from 51 to
        // 170 pixels and is at full size once t passes 1 / 2.2, which is frame 11.
        const double t = double(f) / (N - 1);
        const double grow = std::min(1.0, t * 2.2);
        double size = 170 * (0.3 + 0.7 * grow);
        double cy = H * 0.4;
        double angle = 0;
        if (mood == 1) { // a loss: the emblem sinks and tilts
            // Sinking and tilting begin about when the growth ends. At t = 1 the emblem lies 22
            // pixels lower and is turned by 13.75 degrees.
            cy += 40 * std::max(0.0, t - 0.45);
            angle = 25 * std::max(0.0, t - 0.45);
        } else if (mood == 2) { // a draw: a gentle sway
            // Two full sine periods over the run, so the emblem stands upright in the first frame
            // and in the last one, which is then held.
            angle = 8 * std::sin(t * 4 * M_PI);
        }
        p.save();
        // Moving the origin to the emblem's centre before rotating makes it turn about itself;
        // halo and emblem are then drawn around (0, 0). The restore below also undoes the opacity,
        // so sparks and caption are placed in plain canvas coordinates.
        p.translate(W / 2.0, cy);
        p.rotate(angle);
        if (mood == 0) {
            QRadialGradient halo(QPointF(0, 0), size);
            halo.setColorAt(0, QColor(255, 230, 120, 160));
            halo.setColorAt(1, QColor(255, 230, 120, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(halo);
            p.drawEllipse(QPointF(0, 0), size, size);
        }
        p.setOpacity(mood == 1 ? 1.0 - 0.4 * std::max(0.0, t - 0.5) : 1.0);
        p.drawImage(QRectF(-size / 2, -size / 2, size, size), emblem);
        p.restore();
        if (mood == 0 && t > 0.3) {
            // The sparks keep their state between frames and move one step per pass, so the frames
            // have to be drawn in order. They start at frame 7 (7 / 23 = 0.304) and first appear
            // already one step away from the centre. A spark with vy = -12 stops rising after 15
            // steps, as 0.8 is added per step.
            for (Spark& s : sparks) {
                s.x += s.vx;
                s.y += s.vy;
                s.vy += 0.8;
                p.setPen(Qt::NoPen);
                p.setBrush(s.c);
                drawGlyph(p, QRectF(s.x - 7, s.y - 7, 14, 14), G_Star, s.c);
            }
        }
        if (t > 0.35) {
            // The caption fades in from frame 9 at about 0.12 and is solid from frame 16 on. The
            // opacity needs no reset, since the next frame gets a new painter.
            p.setOpacity(std::min(1.0, (t - 0.35) * 3));
            const QPainterPath text = textPath(caption, uiFont(54, true), QRectF(0, H * 0.72, W, 80));
            // The wide white stroke goes first and the fill covers its inner half, leaving a rim
            // of about 3 pixels around the letters. In the other order the stroke would eat into
            // them.
            p.setPen(QPen(QColor(255, 255, 255, 230), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(text);
            p.setPen(Qt::NoPen);
            p.setBrush(captionColor);
            p.drawPath(text);
        }
        frames << img;
    }
    // hold the last picture a while
    for (int i = 0; i < 6; ++i)
        frames << frames.last();
    // 24 drawn frames plus 6 copies of the last one give 30.
    return frames;
}

// ---- faces -------------------------------------------------------------------------

enum Eyes { E_Dots, E_Closed, E_Wink, E_Hearts, E_Stars, E_Cross, E_Wide, E_Sleepy };
// M_Wave has no case of its own in drawFace and is drawn by the default branch, as E_Sleepy is for
// the eyes. A value added here without a case would silently look like one of these two.
enum Mouth { M_Smile, M_Grin, M_Frown, M_O, M_Flat, M_Tongue, M_Wave };

// Features are placed and sized as fractions of the width of r, so r is expected to be square.
// blink works as a switch at 0.5 and reaches only eyes drawn through dot(): both eyes of E_Dots
// and the left one of E_Wink.
void drawFace(QPainter& p, const QRectF& r, QColor skin, int eyes, int mouth, double blink, bool blush, bool tear)
{
    const double s = r.width();
    QRadialGradient g(r.center() - QPointF(s * 0.12, s * 0.15), s * 0.7);
    g.setColorAt(0, skin.lighter(125));
    g.setColorAt(1, skin.darker(115));
    p.setPen(QPen(skin.darker(170), s / 22));
    p.setBrush(g);
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
    const QPointF le(r.x() + s * 0.34, r.y() + s * 0.4), re(r.x() + s * 0.66, r.y() + s * 0.4);
    const QColor ink(50, 30, 20);
    p.setPen(QPen(ink, s / 16, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(ink);
    auto dot = [&](QPointF c) {
        if (blink > 0.5)
            p.drawLine(c - QPointF(s * 0.06, 0), c + QPointF(s * 0.06, 0));
        else
            p.drawEllipse(c, s * 0.045, s * 0.07);
    };
    switch (eyes) {
    case E_Dots:
        dot(le);
        dot(re);
        break;
    case E_Closed:
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. 0
        // to 180 degrees is therefore the upper half of the ellipse, a lid arched upwards.
        p.drawArc(QRectF(le.x() - s * 0.07, le.y() - s * 0.05, s * 0.14, s * 0.1), 0, 180 * 16);
        p.drawArc(QRectF(re.x() - s * 0.07, re.y() - s * 0.05, s * 0.14, s * 0.1), 0, 180 * 16);
        break;
    case E_Wink:
        dot(le);
        p.drawLine(re - QPointF(s * 0.06, 0), re + QPointF(s * 0.06, 0));
        break;
    case E_Hearts:
    case E_Stars:
        for (QPointF c : {le, re})
            drawGlyph(p, QRectF(c.x() - s * 0.1, c.y() - s * 0.1, s * 0.2, s * 0.2), G_Star,
                      eyes == E_Hearts ? QColor(220, 30, 60) : QColor(250, 190, 20));
        break;
    case E_Cross:
        for (QPointF c : {le, re}) {
            p.drawLine(c + QPointF(-s * 0.05, -s * 0.05), c + QPointF(s * 0.05, s * 0.05));
            p.drawLine(c + QPointF(-s * 0.05, s * 0.05), c + QPointF(s * 0.05, -s * 0.05));
        }
        break;
    case E_Wide:
        p.setBrush(Qt::white);
        p.setPen(QPen(ink, s / 30));
        p.drawEllipse(le, s * 0.09, s * 0.1);
        p.drawEllipse(re, s * 0.09, s * 0.1);
        p.setBrush(ink);
        p.drawEllipse(le, s * 0.035, s * 0.035);
        p.drawEllipse(re, s * 0.035, s * 0.035);
        break;
    default:
        p.drawLine(le - QPointF(s * 0.07, -s * 0.02), le + QPointF(s * 0.07, s * 0.02));
        p.drawLine(re - QPointF(s * 0.07, s * 0.02), re + QPointF(s * 0.07, -s * 0.02));
        break;
    }
    // The eye branches leave different pens and brushes behind, for instance the thinner pen of
    // E_Wide. Without this reset the mouth would change with the eyes, and the open wave path
    // would be filled with ink.
    p.setPen(QPen(ink, s / 16, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF mr(r.x() + s * 0.3, r.y() + s * 0.5, s * 0.4, s * 0.25);
    switch (mouth) {
    case M_Smile:
        // From 200 degrees over 140 degrees is the bottom of the ellipse, centred on 270. The
        // frown uses 20 to 160 degrees, the top, and moves its box down because the lower part of
        // that box stays empty.
        p.drawArc(mr, 200 * 16, 140 * 16);
        break;
    case M_Grin: {
        QPainterPath m;
        m.moveTo(mr.left(), mr.top() + s * 0.05);
        m.quadTo(mr.center().x(), mr.bottom() + s * 0.08, mr.right(), mr.top() + s * 0.05);
        m.closeSubpath();
        p.setBrush(QColor(140, 30, 30));
        p.drawPath(m);
        break;
    }
    case M_Frown:
        p.drawArc(mr.translated(0, s * 0.12), 20 * 16, 140 * 16);
        break;
    case M_O:
        p.setBrush(QColor(120, 30, 30));
        p.drawEllipse(mr.center() + QPointF(0, s * 0.04), s * 0.06, s * 0.08);
        break;
    case M_Flat:
        p.drawLine(QPointF(mr.left() + s * 0.05, mr.center().y()), QPointF(mr.right() - s * 0.05, mr.center().y()));
        break;
    case M_Tongue:
        p.drawArc(mr, 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 90, 100));
        p.drawEllipse(QPointF(mr.center().x() + s * 0.05, mr.bottom() - s * 0.01), s * 0.06, s * 0.07);
        break;
    default: {
        QPainterPath w;
        w.moveTo(mr.left(), mr.center().y());
        // Odd points lie below the middle line and even ones slightly above it, which gives a
        // zigzag of four strokes across the mouth box.
        for (int i = 1; i <= 4; ++i)
            w.lineTo(mr.left() + i * mr.width() / 4, mr.center().y() + ((i % 2) ? s * 0.05 : -s * 0.02));
        p.drawPath(w);
        break;
    }
    }
    if (blush) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 100, 120, 90));
        p.drawEllipse(QPointF(r.x() + s * 0.24, r.y() + s * 0.56), s * 0.08, s * 0.05);
        p.drawEllipse(QPointF(r.x() + s * 0.76, r.y() + s * 0.56), s * 0.08, s * 0.05);
    }
    if (tear) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 160, 240));
        p.drawEllipse(QPointF(r.x() + s * 0.3, r.y() + s * 0.56), s * 0.045, s * 0.07);
    }
}

QList<QImage> faceAnim(int size, int group, int index)
{
    QList<QImage> frames;
    // Both tables are read with the same index, so an entry is a pair of eyes and mouth and the
    // two must be changed together. Entries 9 and 11 are the ones with a tear; both have M_Frown
    // as the mouth.
    const int eyes[16] = {E_Dots,  E_Wink, E_Closed, E_Hearts, E_Stars, E_Dots, E_Wide,   E_Sleepy,
                          E_Cross, E_Dots, E_Closed, E_Wide,   E_Dots,  E_Wink, E_Hearts, E_Sleepy};
    const int mouths[16] = {M_Smile, M_Smile, M_Grin,  M_Grin,  M_O,    M_Tongue, M_O,     M_Flat,
                            M_Wave,  M_Frown, M_Smile, M_Frown, M_Flat, M_Tongue, M_Smile, M_Wave};
    for (int f = 0; f < 6; ++f) {
        QImage img = canvas(size, size);
        QPainter p(&img);
        smooth(p);
        // Six steps of 60 degrees close the loop. At size 24 the face moves by at most 0.83 pixels
        // up or down, less than the 1 pixel margin of r, so it is not cut off.
        const double bob = std::sin(f * M_PI / 3) * size * 0.04;
        const QRectF r(1, 1 + bob, size - 2, size - 2);
        switch (group) {
        case 0:
        case 1: {
            // Group 1 shows the same 16 pairs as group 0 with another skin, starting five entries
            // later: index 0 takes entry 5 and index 11 wraps round to entry 0.
            const int k = (index + group * 5) % 16;
            const QColor skin = group == 0 ? QColor(252, 206, 64) : QColor(250, 170, 90);
            // The blink is limited to frame 3 of faces with E_Dots. A winking face would otherwise
            // shut its open eye as well.
            drawFace(p, r.adjusted(1, 1, -1, -1), skin, eyes[k], mouths[k], (f == 3 && eyes[k] == E_Dots) ? 1 : 0,
                     k % 3 == 0, k == 9 || k == 11);
            break;
        }
        case 2: { // Go stones with faces
            const bool black = index % 2 == 0;
            p.drawImage(r, smallStone(size * 2, black));
            p.setPen(
                QPen(black ? QColor(240, 240, 240) : QColor(40, 40, 40), size / 16.0, Qt::SolidLine, Qt::RoundCap));
            const double s = r.width();
            const QPointF c = r.center();
            if (f == 3 && index % 3 == 0) {
                p.drawLine(c + QPointF(-s * 0.22, -s * 0.08), c + QPointF(-s * 0.08, -s * 0.08));
                p.drawLine(c + QPointF(s * 0.08, -s * 0.08), c + QPointF(s * 0.22, -s * 0.08));
            } else {
                p.setBrush(p.pen().color());
                p.drawEllipse(c + QPointF(-s * 0.15, -s * 0.08), s * 0.04, s * 0.06);
                p.drawEllipse(c + QPointF(s * 0.15, -s * 0.08), s * 0.04, s * 0.06);
            }
            p.setBrush(Qt::NoBrush);
            // The parity of index also chooses the stone's colour, so the two are tied: black
            // stones (even) get 0 or 2 and smile, white ones get 1 or 3 and frown or look flat.
            const int m = index % 4;
            const QRectF mr(c.x() - s * 0.18, c.y(), s * 0.36, s * 0.22);
            if (m == 0 || m == 2)
                p.drawArc(mr, 200 * 16, 140 * 16);
            else if (m == 1)
                p.drawArc(mr.translated(0, s * 0.1), 20 * 16, 140 * 16);
            else
                p.drawLine(QPointF(mr.left(), mr.center().y()), QPointF(mr.right(), mr.center().y()));
            break;
        }
        default: { // signs that pulse
            const int glyphs[12] = {G_Star,  G_Check, G_Cross, G_Trophy, G_Flag, G_Bell,
                                    G_Clock, G_Coin,  G_Chat,  G_Mail,   G_Book, G_Help};
            // The signs change size instead of bobbing, so they are centred from size directly and
            // leave r aside. The side runs from about 0.67 to 0.93 of the canvas.
            const double grow = 0.8 + 0.15 * std::sin(f * M_PI / 3);
            const double s = size * grow;
            p.drawImage(QRectF((size - s) / 2, (size - s) / 2, s, s),
                        icon(size * 2, glyphs[index % 12], QColor::fromHsv(index * 30 % 360, 190, 220)));
            break;
        }
        }
        frames << img;
    }
    return frames;
}

// The traits follow from i through different divisors: skin by 4, hair colour by 5, long hair by
// 3. Glasses depend on the remainder by 4 too, so they go with the third skin. The parts are
// painted from back to front, and later ones cover earlier ones.
QImage userFace(int size, int i)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    smooth(p);
    // The modulus keeps the hue within the 0 to 359 that Qt accepts: i = 4 gives 378, which
    // becomes 18.
    const QColor back = QColor::fromHsv((i * 47 + 190) % 360, 70, 235);
    QLinearGradient bg(0, 0, 0, size);
    bg.setColorAt(0, back.lighter(110));
    bg.setColorAt(1, back.darker(112));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(0, 0, size, size), size * 0.12, size * 0.12);
    const QColor skins[4] = {QColor(250, 214, 176), QColor(232, 184, 140), QColor(196, 140, 100),
                             QColor(246, 226, 200)};
    const QColor hair[5] = {QColor(30, 24, 20), QColor(90, 56, 30), QColor(170, 120, 60), QColor(60, 60, 64),
                            QColor(150, 40, 30)};
    const QColor shirt = QColor::fromHsv((i * 83) % 360, 150, 180);
    const double s = size;
    // shoulders
    p.setBrush(shirt);
    // The ellipse reaches down to 1.3 times the size; the edge of the image cuts it off, so just
    // the shoulders are left.
    p.drawEllipse(QRectF(s * 0.14, s * 0.7, s * 0.72, s * 0.6));
    // head
    const QColor skin = skins[i % 4];
    p.setBrush(skin);
    p.drawEllipse(QRectF(s * 0.3, s * 0.22, s * 0.4, s * 0.48));
    // hair
    p.setBrush(hair[i % 5]);
    QPainterPath h;
    h.moveTo(s * 0.28, s * 0.44);
    // The first curve goes over the crown from left to right, the second comes back lower across
    // the forehead; the area between them is the hair.
    h.cubicTo(s * 0.26, s * 0.12, s * 0.74, s * 0.12, s * 0.72, s * 0.44);
    h.cubicTo(s * 0.66, s * 0.3, s * 0.4, s * 0.26, s * 0.28, s * 0.44);
    if (i % 3 == 1) { // long hair
        h.addRoundedRect(QRectF(s * 0.26, s * 0.3, s * 0.08, s * 0.36), s * 0.04, s * 0.04);
        h.addRoundedRect(QRectF(s * 0.66, s * 0.3, s * 0.08, s * 0.36), s * 0.04, s * 0.04);
    }
    // The long strands overlap the cap, and a path is filled by the odd-even rule unless told
    // otherwise, so the overlaps would become holes. simplified() merges the parts into one
    // outline first.
    p.drawPath(h.simplified());
    // eyes and smile
    p.setBrush(QColor(40, 30, 24));
    p.drawEllipse(QPointF(s * 0.43, s * 0.46), s * 0.025, s * 0.03);
    p.drawEllipse(QPointF(s * 0.57, s * 0.46), s * 0.025, s * 0.03);
    p.setPen(QPen(QColor(150, 60, 50), s / 60, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(s * 0.43, s * 0.5, s * 0.14, s * 0.1), 200 * 16, 140 * 16);
    if (i % 4 == 2) { // glasses
        p.setPen(QPen(QColor(40, 40, 40), s / 50));
        p.drawEllipse(QPointF(s * 0.43, s * 0.46), s * 0.055, s * 0.045);
        p.drawEllipse(QPointF(s * 0.57, s * 0.46), s * 0.055, s * 0.045);
        // The bridge joins the inner edges of the two lenses: 0.43 + 0.055 = 0.485 and 0.57 -
        // 0.055 = 0.515.
        p.drawLine(QPointF(s * 0.485, s * 0.46), QPointF(s * 0.515, s * 0.46));
    }
    return img;
}

} // namespace

void makeAnimations(Out& out)
{
    out.bytes(QStringLiteral("wait.gif"), encodeGif(spinner(32), 8));
    for (int k = 0; k < 3; ++k)
        out.bytes(QStringLiteral("gmrunt_%1.gif").arg(k + 1), encodeGif(pulse(20, k), 12));
    // end-of-game animations, in the order of the seven file names
    const QImage black = smallStone(340, true), white = smallStone(340, false), red = chineseChessPiece(340, 0, 0);
    QImage draw = canvas(340, 340);
    {
        // The inner block ends this painter before the finished picture is read through the table
        // below. White is drawn second and so overlaps the black stone.
        QPainter p(&draw);
        smooth(p);
        p.drawImage(QRectF(10, 60, 200, 200), black);
        p.drawImage(QRectF(130, 80, 200, 200), white);
    }
    // The entries point to the images above instead of copying them, so the table must not outlive
    // this function. mood selects the branches in endOfGame: 0 for a win, 1 for a loss, 2 for a
    // draw.
    struct End
    {
        const QImage* img;
        const char* text;
        QColor color;
        int mood;
    };
    // The position in this table is the number in the file name, so moving a row changes which
    // result a file shows: row 6, the draw, becomes flash_6.gif.
    const End ends[7] = {
        {&black, "BLACK WINS", QColor(200, 140, 10), 0}, {&white, "WHITE WINS", QColor(200, 140, 10), 0},
        {&red, "RED WINS", QColor(200, 30, 20), 0},      {&black, "BLACK LOSES", QColor(90, 90, 100), 1},
        {&white, "WHITE LOSES", QColor(90, 90, 100), 1}, {&red, "RED LOSES", QColor(90, 90, 100), 1},
        {&draw, "DRAW", QColor(40, 100, 180), 2},
    };
    for (int i = 0; i < 7; ++i)
        out.bytes(
            QStringLiteral("flash_%1.gif").arg(i),
            encodeGif(endOfGame(*ends[i].img, QString::fromLatin1(ends[i].text), ends[i].color, ends[i].mood), 8));
}

void makeFaces(Out& out)
{
    // chat faces: four groups of 16, 16, 12 and 12, numbered 1100 + 100 x group + index
    const int counts[4] = {16, 16, 12, 12};
    // Group 2, index 5 becomes face_1305.gif. The hundreds keep the groups apart as long as a
    // group has no more than 100 faces.
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < counts[g]; ++i)
            out.bytes(QStringLiteral("face_%1.gif").arg(1100 + 100 * g + i), encodeGif(faceAnim(24, g, i), 20));
    // user faces
    for (int i = 0; i < 24; ++i)
        out.png(QStringLiteral("usface_%1.png").arg(i), userFace(96, i));
}

} // namespace gen
