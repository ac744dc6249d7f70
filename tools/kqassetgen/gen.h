#pragma once
// Shared pieces of the asset generator: output folder, a seeded random source,
// painting helpers, the GIF and WAVE writers.
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdint>
#include <vector>

namespace gen {

// Writes every generated file into one folder; a failed write ends the run.
class Out
{
public:
    explicit Out(const QString& dir) : m_dir(dir) {}
    void png(const QString& name, const QImage& img);
    void jpg(const QString& name, const QImage& img, int quality = 92);
    void bmp(const QString& name, const QImage& img);
    void ico(const QString& name, const QImage& img);
    void bytes(const QString& name, const QByteArray& data);
    int written() const { return m_count; }

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QDir m_dir;
    int m_count = 0;
};

// Small deterministic random source (the output must not change between runs).
class Rng
{
public:
    explicit Rng(uint32_t seed) : m_s(seed ? seed : 1) {}
    uint32_t next()
    {
        m_s ^= m_s << 13;
        m_s ^= m_s >> 17;
        m_s ^= m_s << 5;
        return m_s;
    }
    double unit() { return (next() & 0xffffff) / double(0x1000000); } // [0, 1)
    double range(double a, double b) { return a + (b - a) * unit(); }

private:
    uint32_t m_s;
};

QImage canvas(int w, int h, QColor fill = Qt::transparent);
void smooth(QPainter& p);
// Value noise in [0, 1) over a periodic grid (period cells across the image).
class Noise
{
public:
    Noise(uint32_t seed, int period);
    double at(double x, double y) const; // x, y in cells
    double fractal(double x, double y, int octaves) const;

private:
    int m_period;
    std::vector<double> m_v;
};

QColor mix(const QColor& a, const QColor& b, double t);
QImage greyed(const QImage& img, double opacity = 0.55);
// Text path of a font, centred in a rectangle.
QPainterPath textPath(const QString& text, const QFont& font, const QRectF& box);
QFont cjkFont(int pixelSize, bool bold = true);
QFont uiFont(int pixelSize, bool bold = false);

// Animated GIF (GIF89a, looping) from frames of equal size; delay in 1/100 s.
QByteArray encodeGif(const QList<QImage>& frames, int delayCs);
// 16-bit mono PCM WAVE file.
QByteArray encodeWav(const std::vector<int16_t>& samples, int rate);

// A shaded Go stone filling the square (for icons, cursors and animations).
QImage smallStone(int size, bool black);
// A Chinese-chess piece: kind 0-6 red king ... pawn, 7-13 black; set 0-2.
QImage chineseChessPiece(int size, int kind, int set);

// The vector glyphs shared by the icon sets.
enum Glyph {
    G_Play,
    G_Pause,
    G_Stop,
    G_Left,
    G_Right,
    G_Up,
    G_Down,
    G_First,
    G_Last,
    G_Plus,
    G_Minus,
    G_Cross,
    G_Check,
    G_Gear,
    G_Mail,
    G_Person,
    G_People,
    G_Star,
    G_Flag,
    G_Clock,
    G_Search,
    G_Chat,
    G_Grid,
    G_Trophy,
    G_Refresh,
    G_Folder,
    G_Disk,
    G_Eye,
    G_Lock,
    G_House,
    G_Info,
    G_Help,
    G_Bell,
    G_List,
    G_Stone,
    G_Max,
    G_Coin,
    G_Book,
    G_Mic,
    G_Speaker,
    G_Smile,
    G_Rewind,
    G_Forward,
    G_Count
};
void drawGlyph(QPainter& p, const QRectF& box, int glyph, const QColor& color);
// A coloured icon: glyph with a soft light edge and shadow, transparent around it.
QImage icon(int size, int glyph, const QColor& color);

// Generators of the packs' items.
void makeGoBoards(Out& out);
void makeGoStones(Out& out);
void makeChineseChess(Out& out);
void makeChess(Out& out);
void makeSkins(Out& out);
void makeButtons(Out& out);
void makeIcons(Out& out);
void makeFlags(Out& out);
void makeGroupImages(Out& out);
void makeAnimations(Out& out);
void makeFaces(Out& out);
void makeSounds(Out& out);

} // namespace gen
