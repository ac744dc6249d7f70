/*
 * Turns images, sample lists and byte arrays into files, and supplies the seeded noise, painting
 * helpers and glyph shapes that such images are built from. Saving goes through Out, which counts
 * a file only after its write has succeeded; a failed write exits the process, so callers get no
 * error to check. encodeGif() picks one palette for all its frames, maps each pixel to an index,
 * and passes the indexes through lzw() and BitWriter into the byte array. Glyphs are built in a
 * unit square by glyphPath(), then scaled by drawGlyph() or icon(). The encoders only return
 * bytes, so the caller still has to hand them to Out::bytes().
 */
#include "gen.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImageWriter>
#include <QSaveFile>
#include <QtMath>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace gen {

namespace {
// Ends the process with status 1. std::exit does not unwind the stack, so destructors of the
// callers' local objects do not run.
[[noreturn]] void die(const QString& text)
{
    std::fprintf(stderr, "kqassetgen: %s\n", qPrintable(text));
    std::exit(1);
}

void save(const QString& path, const QImage& img, const char* format, int quality)
{
    QImageWriter w(path, format);
    // A quality of -1 keeps the format handler's own default.
    if (quality >= 0)
        w.setQuality(quality);
    if (!w.write(img))
        die(QStringLiteral("cannot write %1: %2").arg(path, w.errorString()));
}
} // namespace

// The count can go up without a check because save() does not return after a failure.
void Out::png(const QString& name, const QImage& img)
{
    save(path(name), img, "png", -1);
    ++m_count;
}
void Out::jpg(const QString& name, const QImage& img, int quality)
{
    // JPEG stores no alpha channel, so the image is reduced to an opaque format before it reaches
    // the writer.
    save(path(name), img.convertToFormat(QImage::Format_RGB32), "jpeg", quality);
    ++m_count;
}
void Out::bmp(const QString& name, const QImage& img)
{
    save(path(name), img.convertToFormat(QImage::Format_RGB32), "bmp", -1);
    ++m_count;
}
void Out::ico(const QString& name, const QImage& img)
{
    // No conversion here, so alpha reaches the icon file. Qt writes this format through an image
    // plugin; if it is not available, the write fails and the run ends.
    save(path(name), img, "ico", -1);
    ++m_count;
}

void Out::bytes(const QString& name, const QByteArray& data)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // write leaves an earlier file of that name as it was. The condition relies on short-circuit
    // order: open, write everything, then commit.
    QSaveFile f(path(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        die(QStringLiteral("cannot write %1").arg(path(name)));
    ++m_count;
}

// The fill is required, since a new QImage holds uninitialised memory. Premultiplied ARGB is a
// format QPainter blends into efficiently.
QImage canvas(int w, int h, QColor fill)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

void smooth(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// Fills a period by period lattice, stored row by row, from the seeded generator, so equal
// arguments give equal noise. The period must be at least 1 because at() takes remainders by it.
Noise::Noise(uint32_t seed, int period) : m_period(period), m_v(size_t(period) * period)
{
    Rng r(seed);
    for (double& v : m_v)
        v = r.unit();
}

// Blends the four lattice values around the point, first along x on two rows, then along y between
// them. The result stays within the range of those four values.
double Noise::at(double x, double y) const
{
    // floor() rather than a plain cast keeps fractions positive left of zero: x = -0.25 gives cell
    // -1 and fx = 0.75, where a cast would give cell 0 and fx = -0.25.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto v = [&](int xi, int yi) {
        // The remainder of a negative number is negative in C++, so the period is added and the
        // remainder taken again. With period 8, index -1 becomes 7 and index 8 becomes 0, which
        // makes opposite edges join without a seam.
        xi = ((xi % m_period) + m_period) % m_period;
        yi = ((yi % m_period) + m_period) % m_period;
        return m_v[size_t(yi) * m_period + xi];
    };
    // Eases the fraction so that the slope is zero at each lattice point and no creases show along
    // cell borders: 0.25 becomes 0.15625, while 0, 0.5 and 1 stay put.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * sx;
    const double b = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

// Adds layers of doubled frequency and halved weight. Doubling whole coordinates keeps the pattern
// periodic. octaves must be at least 1, because norm is the divisor.
double Noise::fractal(double x, double y, int octaves) const
{
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * at(x, y);
        norm += amp;
        x *= 2;
        y *= 2;
        amp *= 0.5;
    }
    // Dividing by the summed weights brings the result back to the range of at(): three octaves
    // weigh 0.5 + 0.25 + 0.125 = 0.875.
    return sum / norm;
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Values outside 0 to 1 give the nearer end colour instead of going beyond it.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QImage greyed(const QImage& src, double opacity)
{
    // Non-premultiplied pixels are needed here, otherwise half-transparent colours would read as
    // darker than they are. scanLine() detaches the copy, so src is not changed.
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            // Integer luminance with weights that add up to 100, so white stays at 255.
            const int g = (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100;
            // Squeezes the grey into 110 to 200, which lowers the contrast: 0 becomes 110, 128
            // becomes 155 and 255 becomes 200.
            const int v = 110 + g * 90 / 255;
            // Scales the existing alpha, so soft edges stay soft; at 0.55 a full 255 becomes 140.
            // opacity is expected within 0 to 1.
            line[x] = qRgba(v, v, v, int(qAlpha(c) * opacity));
        }
    }
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QPainterPath textPath(const QString& text, const QFont& font, const QRectF& box)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Centres the bounds of the drawn outline, not the font's line box, so ascent, descent and
    // side bearings do not push the text off centre.
    const QRectF r = path.boundingRect();
    path.translate(box.center() - r.center());
    return path;
}

// Sized in pixels, so the result does not depend on the screen resolution. If the family is not
// installed, Qt substitutes another font and the drawn shapes change.
QFont cjkFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Noto Serif CJK SC"));
    f.setPixelSize(pixelSize);
    f.setWeight(bold ? QFont::Black : QFont::Normal);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont uiFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QImage smallStone(int size, bool black)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    smooth(p);
    // The gradient centre lies up and to the left of the middle, which places the highlight there
    // and the darkest tone at the lower right.
    QRadialGradient g(QPointF(size * 0.38, size * 0.32), size * 0.62);
    g.setColorAt(0, black ? QColor(120, 120, 126) : Qt::white);
    g.setColorAt(0.3, black ? QColor(40, 40, 44) : QColor(240, 240, 236));
    g.setColorAt(1, black ? QColor(6, 6, 8) : QColor(186, 184, 176));
    p.setPen(QPen(QColor(0, 0, 0, 90), size / 48.0));
    p.setBrush(g);
    // The one pixel inset leaves room for the outline, which is centred on the edge: at size 48 it
    // is 1 pixel wide and reaches half a pixel outwards.
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    return img;
}

// ---- GIF -------------------------------------------------------------------------

namespace {
// One group of sampled colours during the median cut; it ends up as one palette entry.
struct Box
{
    std::vector<QRgb> px;
};

QRgb average(const std::vector<QRgb>& px)
{
    quint64 r = 0, g = 0, b = 0;
    for (QRgb c : px) {
        r += qRed(c);
        g += qGreen(c);
        b += qBlue(c);
    }
    // Keeps an empty list from dividing by zero; it then averages to black.
    const quint64 n = std::max<quint64>(1, px.size());
    return qRgb(int(r / n), int(g / n), int(b / n));
}

// Median cut over the opaque pixels of every frame: at most 255 colours.
std::vector<QRgb> palette(const QList<QImage>& frames)
{
    std::vector<Box> boxes(1);
    qint64 total = 0;
    for (const QImage& f : frames)
        total += qint64(f.width()) * f.height();
    // 1,000,000 pixels in total give a step of 4, while anything below 500,000 is read in full.
    const int step = int(std::max<qint64>(1, total / 250000)); // a sample is enough for the palette
    // Runs on across rows and frames instead of restarting, so sampling is spread over the whole
    // animation.
    int k = 0;
    for (const QImage& f : frames)
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) {
                if (k++ % step)
                    continue;
                const QRgb c = f.pixel(x, y);
                // The same threshold as in encodeGif(), so pixels that will become transparent
                // take no share of the palette.
                if (qAlpha(c) >= 128)
                    boxes[0].px.push_back(c);
            }
    // encodeGif() needs at least one colour to compare against, so fully transparent input yields
    // a single black entry.
    if (boxes[0].px.empty())
        return {qRgb(0, 0, 0)};
    // Stops at 255 because index 0 is kept for transparency. Each round splits the box with the
    // widest spread in one channel; on a tie the first one found wins.
    while (boxes.size() < 255) {
        int best = -1, bestRange = 0, bestCh = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].px.size() < 2)
                continue;
            int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
            for (QRgb c : boxes[i].px) {
                const int ch[3] = {qRed(c), qGreen(c), qBlue(c)};
                for (int k = 0; k < 3; ++k) {
                    lo[k] = std::min(lo[k], ch[k]);
                    hi[k] = std::max(hi[k], ch[k]);
                }
            }
            for (int k = 0; k < 3; ++k)
                if (hi[k] - lo[k] > bestRange) {
                    bestRange = hi[k] - lo[k];
                    best = int(i);
                    bestCh = k;
                }
        }
        // No box has two different colours left, so images with few colours end with a shorter
        // palette.
        if (best < 0 || bestRange == 0)
            break;
        auto& px = boxes[size_t(best)].px;
        auto key = [bestCh](QRgb c) { return bestCh == 0 ? qRed(c) : bestCh == 1 ? qGreen(c) : qBlue(c); };
        std::sort(px.begin(), px.end(), [&](QRgb a, QRgb b) { return key(a) < key(b); });
        Box upper;
        // Splits by count, not by value: 5 pixels become 2 below and 3 above. A box chosen here
        // has at least two pixels, so neither half is empty.
        upper.px.assign(px.begin() + long(px.size() / 2), px.end());
        px.resize(px.size() / 2);
        // This may reallocate boxes and leave px dangling, so it has to stay the last step of the
        // round.
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> pal;
    for (const Box& b : boxes)
        pal.push_back(average(b.px));
    return pal;
}

// Packs codes of varying width into bytes, lowest bit first, and cuts the bytes into GIF
// sub-blocks: a length byte followed by up to 255 data bytes. It holds a reference to the output
// array, which must outlive it.
class BitWriter
{
public:
    explicit BitWriter(QByteArray& out) : m_out(out) {}
    void code(uint32_t c, int size)
    {
        // At most 7 bits are left over from earlier calls and a code has at most 12, so 32 bits
        // are enough. For code 256 at 9 bits, byte 0x00 goes out and a single 1 bit waits for the
        // next code.
        m_acc |= c << m_bits;
        m_bits += size;
        while (m_bits >= 8) {
            byte(uint8_t(m_acc & 0xff));
            m_acc >>= 8;
            m_bits -= 8;
        }
    }
    // Call once, after the last code. It pads the last partial byte with zero bits, writes the
    // remaining block and adds the zero length that ends the chain.
    void finish()
    {
        if (m_bits > 0)
            byte(uint8_t(m_acc & 0xff));
        flush();
        m_out.append('\0');
    }

private:
    void byte(uint8_t b)
    {
        m_block.append(char(b));
        // The length has to fit in one byte, so a full block goes out at once.
        if (m_block.size() == 255)
            flush();
    }
    void flush()
    {
        // An empty block would write a zero length, which a reader takes as the end of the image
        // data. This happens when the data ends exactly on a full block.
        if (m_block.isEmpty())
            return;
        m_out.append(char(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }
    QByteArray& m_out;
    QByteArray m_block;
    uint32_t m_acc = 0;
    int m_bits = 0;
};

// Compresses one frame's indexes with a dictionary of its own. The indexes 5, 5, 5, 5 become the
// codes 256, 5, 258, 5, 257: 258 is the pair 5, 5 that was added after the first 5 was written.
void lzw(const std::vector<uint8_t>& idx, QByteArray& out)
{
    const int minSize = 8, clear = 256, eoi = 257;
    out.append(char(minSize));
    BitWriter w(out);
    std::unordered_map<uint32_t, int> dict;
    int size = minSize + 1, maxCode = eoi;
    w.code(clear, size);
    int prefix = idx.empty() ? 0 : idx[0];
    for (size_t i = 1; i < idx.size(); ++i) {
        // Packs the code of the current match and the next index into one key. The index takes the
        // low 8 bits, so two different pairs never share a key.
        const uint32_t key = (uint32_t(prefix) << 8) | idx[i];
        auto it = dict.find(key);
        if (it != dict.end()) {
            // The longer run is already known, so nothing is written yet and the match goes on
            // growing.
            prefix = it->second;
            continue;
        }
        w.code(uint32_t(prefix), size);
        dict[key] = ++maxCode;
        // The encoder is one entry ahead of the decoder, so the width grows when entry 512 is
        // added, not at 511. Growing a step earlier or later would make the decoder misread the
        // codes that follow.
        if (maxCode >= (1 << size))
            ++size;
        // 4095 is the largest 12-bit code, and GIF allows no wider ones. The clear code must go
        // out at the old width before the width is reset.
        if (maxCode == 4095) {
            w.code(clear, size);
            dict.clear();
            size = minSize + 1;
            maxCode = eoi;
        }
        // The index that broke the match starts the next one, also after a clear, so no pixel is
        // lost.
        prefix = idx[i];
    }
    w.code(uint32_t(prefix), size);
    w.code(eoi, size);
    w.finish();
}

// Writes the low 16 bits, low byte first. Negative samples come out in two's complement: -2
// becomes FE FF.
void le16(QByteArray& b, int v)
{
    b.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
}
void le32(QByteArray& b, uint32_t v)
{
    le16(b, int(v & 0xffff));
    le16(b, int(v >> 16));
}
} // namespace

QByteArray encodeGif(const QList<QImage>& src, int delayCs)
{
    QList<QImage> frames;
    for (const QImage& f : src)
        frames << f.convertToFormat(QImage::Format_ARGB32);
    // The list must not be empty, and every frame must have the size of the first, since these
    // dimensions are used for all of them.
    const int w = frames.first().width(), h = frames.first().height();
    const std::vector<QRgb> pal = palette(frames); // index 0 is transparent, colours from 1
    QByteArray g("GIF89a");
    le16(g, w);
    le16(g, h);
    // Announces a global table of 256 colours, followed by background index 0 and no aspect ratio.
    // The loop below must therefore write 256 entries even if the palette is shorter.
    g.append(char(0xF7)).append('\0').append('\0');
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i == 0 || size_t(i - 1) >= pal.size() ? qRgb(0, 0, 0) : pal[size_t(i - 1)];
        g.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    }
    // The length is given because the block contains zero bytes, at which a plain C string would
    // end. The final count of 0 means repeat forever.
    g.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    // Kept across frames, which works because they share one palette; each distinct colour is
    // searched for only once.
    QHash<QRgb, uint8_t> cache;
    for (const QImage& f : frames) {
        g.append("\x21\xF9\x04", 3);
        g.append(char(0x09)); // restore to background, transparent colour present
        le16(g, delayCs);
        // Index 0 is the transparent one, and the second zero ends the block.
        g.append('\0').append('\0');
        g.append(char(0x2C));
        le16(g, 0);
        le16(g, 0);
        le16(g, w);
        le16(g, h);
        g.append('\0');
        std::vector<uint8_t> idx(size_t(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb c = f.pixel(x, y);
                uint8_t k = 0;
                if (qAlpha(c) >= 128) {
                    // Drops the remaining alpha, so shades that differ only in opacity share one
                    // cache entry.
                    const QRgb o = c | 0xff000000u;
                    auto it = cache.constFind(o);
                    if (it != cache.constEnd()) {
                        k = *it;
                    } else {
                        int best = 0;
                        long bestD = -1;
                        for (size_t i = 0; i < pal.size(); ++i) {
                            const long dr = qRed(o) - qRed(pal[i]), dg = qGreen(o) - qGreen(pal[i]),
                                       db = qBlue(o) - qBlue(pal[i]);
                            // Squared distance with green weighted most and blue least: a
                            // difference of 10 costs 400 in green, 300 in red and 200 in blue.
                            const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                            if (bestD < 0 || d < bestD) {
                                bestD = d;
                                best = int(i);
                            }
                        }
                        // Shifted by one past the transparent index. With at most 255 palette
                        // colours the result still fits in a byte.
                        k = uint8_t(best + 1);
                        cache.insert(o, k);
                    }
                }
                idx[size_t(y) * w + x] = k;
            }
        lzw(idx, g);
    }
    g.append(char(0x3B));
    return g;
}

QByteArray encodeWav(const std::vector<int16_t>& samples, int rate)
{
    QByteArray b("RIFF");
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    // The RIFF size leaves out its own 8 leading bytes: 36 header bytes follow it, then the
    // samples. Three samples give 6 data bytes, a size of 42 and a file of 50 bytes.
    le32(b, 36 + dataBytes);
    b.append("WAVEfmt ");
    le32(b, 16);
    le16(b, 1);
    le16(b, 1);
    le32(b, uint32_t(rate));
    // Bytes per second, which is two per mono sample: 44100 gives 88200. It must agree with the
    // block size of 2 and the 16 bits written next.
    le32(b, uint32_t(rate * 2));
    le16(b, 2);
    le16(b, 16);
    b.append("data");
    le32(b, dataBytes);
    for (int16_t s : samples)
        le16(b, s);
    return b;
}

// ---- glyphs ----------------------------------------------------------------------

namespace {
QPainterPath poly(std::initializer_list<QPointF> pts)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(pts)));
    p.closeSubpath();
    return p;
}

// r is the outer radius and w the thickness measured inwards. With w equal to r nothing is cut out
// and a full disc remains, which the gear uses.
QPainterPath ring(QPointF c, double r, double w)
{
    QPainterPath p;
    p.addEllipse(c, r, r);
    QPainterPath in;
    in.addEllipse(c, r - w, r - w);
    return p.subtracted(in);
}

QPainterPath bar(double x, double y, double w, double h, double round = 0.04)
{
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), round, round);
    return p;
}

// Each glyph as a filled path in the unit square.
QPainterPath glyphPath(int g)
{
    QPainterPath p;
    switch (g) {
    case G_Play:
        return poly({{0.28, 0.18}, {0.82, 0.5}, {0.28, 0.82}});
    case G_Pause:
        p = bar(0.25, 0.2, 0.17, 0.6);
        p.addPath(bar(0.58, 0.2, 0.17, 0.6));
        return p;
    case G_Stop:
        return bar(0.22, 0.22, 0.56, 0.56, 0.06);
    case G_Left:
        return poly({{0.7, 0.15}, {0.25, 0.5}, {0.7, 0.85}, {0.7, 0.62}, {0.52, 0.5}, {0.7, 0.38}});
    case G_Right:
        return poly({{0.3, 0.15}, {0.75, 0.5}, {0.3, 0.85}, {0.3, 0.62}, {0.48, 0.5}, {0.3, 0.38}});
    case G_Up:
        return poly({{0.15, 0.7}, {0.5, 0.25}, {0.85, 0.7}, {0.62, 0.7}, {0.5, 0.52}, {0.38, 0.7}});
    case G_Down:
        return poly({{0.15, 0.3}, {0.5, 0.75}, {0.85, 0.3}, {0.62, 0.3}, {0.5, 0.48}, {0.38, 0.3}});
    case G_First:
        p = poly({{0.8, 0.2}, {0.38, 0.5}, {0.8, 0.8}});
        p.addPath(bar(0.2, 0.2, 0.12, 0.6));
        return p;
    case G_Last:
        p = poly({{0.2, 0.2}, {0.62, 0.5}, {0.2, 0.8}});
        p.addPath(bar(0.68, 0.2, 0.12, 0.6));
        return p;
    case G_Plus:
        p = bar(0.42, 0.16, 0.16, 0.68);
        p.addPath(bar(0.16, 0.42, 0.68, 0.16));
        // Paths are filled by the odd-even rule, so the square where both bars overlap would be a
        // hole. simplified() merges them and also removes inner edges that icon() would outline.
        return p.simplified();
    case G_Minus:
        return bar(0.16, 0.42, 0.68, 0.16);
    case G_Cross: {
        p = bar(0.42, 0.1, 0.16, 0.8);
        p.addPath(bar(0.1, 0.42, 0.8, 0.16));
        QTransform t;
        // Applied to points in reverse order: the centre moves to the origin, the shape turns, and
        // the centre moves back.
        t.translate(0.5, 0.5).rotate(45).translate(-0.5, -0.5);
        return t.map(p.simplified());
    }
    case G_Check:
        return poly({{0.12, 0.52}, {0.24, 0.4}, {0.42, 0.58}, {0.78, 0.18}, {0.9, 0.3}, {0.42, 0.82}});
    case G_Gear: {
        for (int i = 0; i < 8; ++i) {
            QTransform t;
            t.translate(0.5, 0.5).rotate(i * 45).translate(-0.5, -0.5);
            p.addPath(t.map(bar(0.43, 0.1, 0.14, 0.2, 0.02)));
        }
        p.addPath(ring({0.5, 0.5}, 0.3, 0.3));
        QPainterPath hole;
        hole.addEllipse(QPointF(0.5, 0.5), 0.12, 0.12);
        // The hole is cut after the merge, so it passes through the finished disc.
        return p.simplified().subtracted(hole);
    }
    case G_Mail: {
        p = bar(0.12, 0.24, 0.76, 0.52, 0.05);
        QPainterPath flap;
        flap.moveTo(0.12, 0.28);
        flap.lineTo(0.5, 0.56);
        flap.lineTo(0.88, 0.28);
        flap.lineTo(0.88, 0.36);
        flap.lineTo(0.5, 0.64);
        flap.lineTo(0.12, 0.36);
        flap.closeSubpath();
        return p.subtracted(flap);
    }
    case G_Person:
        p.addEllipse(QPointF(0.5, 0.32), 0.17, 0.17);
        p.addEllipse(QRectF(0.2, 0.55, 0.6, 0.5));
        // The body ellipse reaches down to 1.05, so it is cut flat at 0.88 to stay inside the unit
        // square.
        return p.intersected(bar(0, 0, 1, 0.88, 0)).simplified();
    case G_People:
        p.addEllipse(QPointF(0.36, 0.34), 0.14, 0.14);
        p.addEllipse(QRectF(0.12, 0.56, 0.48, 0.44));
        p.addEllipse(QPointF(0.66, 0.3), 0.13, 0.13);
        p.addEllipse(QRectF(0.46, 0.5, 0.44, 0.42));
        return p.intersected(bar(0, 0, 1, 0.86, 0)).simplified();
    case G_Star: {
        QPolygonF s;
        for (int i = 0; i < 10; ++i) {
            // Starts straight up, as y grows downwards, and turns 36 degrees per point,
            // alternating between the outer radius 0.42 and the inner 0.19.
            const double a = -M_PI / 2 + i * M_PI / 5, r = (i % 2) ? 0.19 : 0.42;
            s << QPointF(0.5 + r * std::cos(a), 0.53 + r * std::sin(a));
        }
        p.addPolygon(s);
        p.closeSubpath();
        return p;
    }
    case G_Flag:
        p = bar(0.2, 0.12, 0.08, 0.78, 0.02);
        p.addPath(poly({{0.28, 0.14}, {0.82, 0.28}, {0.28, 0.5}}));
        return p.simplified();
    case G_Clock: {
        p = ring({0.5, 0.5}, 0.38, 0.09);
        p.addPath(bar(0.46, 0.24, 0.08, 0.3, 0.02));
        p.addPath(bar(0.46, 0.46, 0.24, 0.08, 0.02));
        return p.simplified();
    }
    case G_Search: {
        p = ring({0.42, 0.42}, 0.26, 0.09);
        QTransform t;
        t.translate(0.62, 0.62).rotate(-45);
        p.addPath(t.map(bar(-0.06, 0.0, 0.12, 0.34, 0.03)));
        return p.simplified();
    }
    case G_Chat:
        p.addRoundedRect(QRectF(0.1, 0.16, 0.8, 0.54), 0.16, 0.16);
        p.addPath(poly({{0.26, 0.6}, {0.22, 0.88}, {0.48, 0.64}}));
        return p.simplified();
    case G_Grid: {
        p = ring({0.5, 0.5}, 0.0, 0.0);
        QPainterPath g2;
        for (int i = 0; i < 4; ++i) {
            g2.addRect(QRectF(0.14 + i * 0.24, 0.14, 0.05, 0.77));
            g2.addRect(QRectF(0.14, 0.14 + i * 0.24, 0.77, 0.05));
        }
        g2 = g2.simplified();
        // Centred on the crossing of the second lines: 0.14 + 0.24 plus half the line width of
        // 0.05 gives 0.405.
        g2.addEllipse(QPointF(0.405, 0.405), 0.1, 0.1);
        return g2;
    }
    case G_Trophy:
        p.moveTo(0.25, 0.15);
        p.lineTo(0.75, 0.15);
        p.cubicTo(0.75, 0.5, 0.6, 0.6, 0.5, 0.6);
        p.cubicTo(0.4, 0.6, 0.25, 0.5, 0.25, 0.15);
        p.addPath(bar(0.45, 0.58, 0.1, 0.16, 0.01));
        p.addPath(bar(0.3, 0.74, 0.4, 0.1, 0.02));
        p.addPath(ring({0.24, 0.3}, 0.12, 0.05).intersected(bar(0, 0, 0.3, 1, 0)));
        p.addPath(ring({0.76, 0.3}, 0.12, 0.05).intersected(bar(0.7, 0, 0.3, 1, 0)));
        return p.simplified();
    case G_Refresh: {
        QPainterPath arc;
        arc.moveTo(0.5, 0.5);
        // Sweeps counterclockwise from the top over the left and bottom to the right, leaving the
        // upper right quarter open for the arrowhead.
        arc.arcTo(QRectF(0.14, 0.14, 0.72, 0.72), 90, 270);
        arc.closeSubpath();
        QPainterPath in;
        in.addEllipse(QPointF(0.5, 0.5), 0.24, 0.24);
        p = arc.subtracted(in);
        p.addPath(poly({{0.5, 0.02}, {0.72, 0.2}, {0.5, 0.38}}));
        return p.simplified();
    }
    case G_Folder:
        p = poly({{0.1, 0.24}, {0.4, 0.24}, {0.48, 0.32}, {0.9, 0.32}, {0.9, 0.8}, {0.1, 0.8}});
        return p;
    case G_Disk:
        p = poly({{0.14, 0.14}, {0.74, 0.14}, {0.86, 0.26}, {0.86, 0.86}, {0.14, 0.86}});
        p = p.subtracted(bar(0.3, 0.14, 0.36, 0.22, 0.01));
        p = p.subtracted(bar(0.26, 0.52, 0.48, 0.28, 0.02));
        return p;
    case G_Eye: {
        QPainterPath e;
        e.moveTo(0.08, 0.5);
        e.quadTo(0.5, 0.06, 0.92, 0.5);
        e.quadTo(0.5, 0.94, 0.08, 0.5);
        QPainterPath in;
        in.moveTo(0.18, 0.5);
        in.quadTo(0.5, 0.2, 0.82, 0.5);
        in.quadTo(0.5, 0.8, 0.18, 0.5);
        p = e.subtracted(in);
        // The inner opening peaks at y = 0.35, so a radius of 0.15 just reaches its edge.
        p.addEllipse(QPointF(0.5, 0.5), 0.15, 0.15);
        return p;
    }
    case G_Lock:
        p = bar(0.2, 0.45, 0.6, 0.44, 0.06);
        // The shackle is cut at 0.46 and the body begins at 0.45, so they overlap slightly and
        // merge without a gap.
        p.addPath(ring({0.5, 0.44}, 0.22, 0.08).intersected(bar(0, 0, 1, 0.46, 0)));
        return p.simplified();
    case G_House:
        p = poly({{0.5, 0.12}, {0.9, 0.5}, {0.78, 0.5}, {0.78, 0.86}, {0.22, 0.86}, {0.22, 0.5}, {0.1, 0.5}});
        return p.subtracted(bar(0.42, 0.6, 0.16, 0.26, 0.01));
    case G_Info:
        p = ring({0.5, 0.5}, 0.4, 0.08);
        p.addEllipse(QPointF(0.5, 0.3), 0.065, 0.065);
        p.addPath(bar(0.44, 0.42, 0.12, 0.32, 0.02));
        return p.simplified();
    case G_Help: {
        p = ring({0.5, 0.5}, 0.4, 0.08);
        QFont f = uiFont(100, true);
        QPainterPath q;
        q.addText(0, 0, f, QStringLiteral("?"));
        const QRectF r = q.boundingRect();
        QTransform t;
        // Scales the outline by its measured height to 0.42 of the square, so the mark keeps its
        // size whatever font is substituted. It fits inside the ring, so no merge is needed.
        t.translate(0.5, 0.5).scale(0.42 / r.height(), 0.42 / r.height()).translate(-r.center().x(), -r.center().y());
        p.addPath(t.map(q));
        return p;
    }
    case G_Bell:
        p.moveTo(0.5, 0.12);
        p.cubicTo(0.78, 0.12, 0.74, 0.5, 0.86, 0.72);
        p.lineTo(0.14, 0.72);
        p.cubicTo(0.26, 0.5, 0.22, 0.12, 0.5, 0.12);
        p.addEllipse(QPointF(0.5, 0.8), 0.09, 0.09);
        return p.simplified();
    case G_List:
        for (int i = 0; i < 3; ++i) {
            p.addEllipse(QPointF(0.2, 0.27 + i * 0.23), 0.07, 0.07);
            p.addPath(bar(0.34, 0.22 + i * 0.23, 0.52, 0.1, 0.02));
        }
        return p;
    case G_Stone:
        p.addEllipse(QPointF(0.5, 0.5), 0.36, 0.36);
        return p;
    case G_Max:
        return ring({0.5, 0.5}, 0.0, 0.0)
            .united(bar(0.16, 0.2, 0.68, 0.6, 0.04))
            .subtracted(bar(0.24, 0.36, 0.52, 0.36, 0.01));
    case G_Coin:
        p = ring({0.5, 0.5}, 0.38, 0.07);
        p.addPath(bar(0.44, 0.28, 0.12, 0.44, 0.02));
        return p.simplified();
    case G_Book:
        p = poly({{0.1, 0.22}, {0.46, 0.28}, {0.46, 0.84}, {0.1, 0.78}});
        p.addPath(poly({{0.9, 0.22}, {0.54, 0.28}, {0.54, 0.84}, {0.9, 0.78}}));
        return p;
    case G_Mic:
        p.addRoundedRect(QRectF(0.38, 0.1, 0.24, 0.46), 0.12, 0.12);
        p.addPath(ring({0.5, 0.44}, 0.24, 0.06).intersected(bar(0, 0.44, 1, 0.5, 0)));
        p.addPath(bar(0.47, 0.66, 0.06, 0.16, 0.01));
        p.addPath(bar(0.34, 0.8, 0.32, 0.07, 0.02));
        return p.simplified();
    case G_Rewind:
        p = poly({{0.52, 0.2}, {0.1, 0.5}, {0.52, 0.8}});
        p.addPath(poly({{0.9, 0.2}, {0.48, 0.5}, {0.9, 0.8}}));
        return p.simplified();
    case G_Forward:
        p = poly({{0.1, 0.2}, {0.52, 0.5}, {0.1, 0.8}});
        p.addPath(poly({{0.48, 0.2}, {0.9, 0.5}, {0.48, 0.8}}));
        return p.simplified();
    case G_Smile: {
        p = ring({0.5, 0.5}, 0.4, 0.08);
        p.addEllipse(QPointF(0.37, 0.4), 0.06, 0.08);
        p.addEllipse(QPointF(0.63, 0.4), 0.06, 0.08);
        QPainterPath mouth;
        mouth.moveTo(0.28, 0.56);
        mouth.quadTo(0.5, 0.86, 0.72, 0.56);
        mouth.quadTo(0.5, 0.74, 0.28, 0.56);
        p.addPath(mouth);
        return p.simplified();
    }
    case G_Speaker:
        p = poly({{0.12, 0.38}, {0.3, 0.38}, {0.52, 0.18}, {0.52, 0.82}, {0.3, 0.62}, {0.12, 0.62}});
        p.addPath(ring({0.52, 0.5}, 0.3, 0.07).intersected(bar(0.62, 0, 0.4, 1, 0)));
        return p.simplified();
    default:
        break;
    }
    // Values without a case, G_Count among them, draw a plain disc instead of nothing.
    p.addEllipse(QPointF(0.5, 0.5), 0.3, 0.3);
    return p;
}
} // namespace

void drawGlyph(QPainter& p, const QRectF& box, int glyph, const QColor& color)
{
    QTransform t;
    t.translate(box.x(), box.y()).scale(box.width(), box.height());
    // Pen, brush and render hints are put back afterwards, so the caller's painter state is
    // unaffected. A box that is not square stretches the glyph.
    p.save();
    smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(t.map(glyphPath(glyph)));
    p.restore();
}

QImage icon(int size, int glyph, const QColor& color)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    smooth(p);
    // Leaves space at the right and bottom for the shadow: at size 24 the box ends at 23, and the
    // shadow, moved by 0.8 and 1.0, ends at 24.
    const QRectF box(0.5, 0.5, size - 1.5, size - 1.5);
    QTransform t;
    t.translate(box.x(), box.y()).scale(box.width(), box.height());
    const QPainterPath path = t.map(glyphPath(glyph));
    // soft shadow, then a vertical gradient fill and a thin darker outline
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // Drawn first so that the glyph covers all but the offset rim.
    p.drawPath(path.translated(0.8, 1.0));
    QLinearGradient g(0, 0, 0, size);
    g.setColorAt(0, color.lighter(150));
    g.setColorAt(1, color.darker(115));
    p.setBrush(g);
    // Small icons get a thinner outline, since a full pixel would swallow their fine parts.
    p.setPen(QPen(color.darker(180), size >= 24 ? 1.0 : 0.6));
    p.drawPath(path);
    return img;
}

} // namespace gen
