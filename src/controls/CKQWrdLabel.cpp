/*
 * Wraps a caption into lines, sizes the widget to them and paints them over a captured background.
 * Setters that affect the layout go through to_rePaint, which measures, wraps, resizes and
 * captures again; a new colour only needs a repaint. paintEvent draws the stored lines and wraps
 * only when it first has to put the object name in place of a missing caption.
 */
#include "controls/CKQWrdLabel.h"

#include "controls/CKQCtrlPaint.h"

#include <QPainter>
#include <QTextBoundaryFinder>

TKQWrdLabel::TKQWrdLabel(QWidget* parent) : QWidget(parent)
{
    s_font = font();
    resize(120, 28);
    s_width = width();
}

void TKQWrdLabel::set_Caption(const QString& v)
{
    if (v == kq_caption)
        return;
    kq_caption = v;
    m_capSet = true;
    to_rePaint();
}

void TKQWrdLabel::set_Font(const QFont& f)
{
    s_font = f;
    to_rePaint();
}

void TKQWrdLabel::set_FontColor(const QColor& c)
{
    ft_color = c;
    update();
}

void TKQWrdLabel::set_S_MaxLineWidth(int v)
{
    if (v != s_maxwidth) {
        s_maxwidth = v;
        to_rePaint();
    }
}

void TKQWrdLabel::set_S_LineSpace(int v)
{
    if (v != s_linedsc) {
        s_linedsc = v;
        to_rePaint();
    }
}

void TKQWrdLabel::set_S_BKTimageCtrl(QWidget* w)
{
    if (!w)
        return;
    ctrl_bkgimg = w;
    to_rePaint();
}

namespace {
// The character rule: as many characters as fit, a character wider than the limit is
// never split off on its own (the rest of the text from it on is the last line).
QStringList wrapChars(const QString& text, const QFontMetrics& fm, int limit)
{
    if (fm.horizontalAdvance(text) <= limit)
        return {text};
    QStringList out;
    int start = 0, n = 1;
    const int len = int(text.size());
    // With characters 10 wide and a limit of 25, "abcde" gives "ab", "cd" and, after the loop,
    // "e". At the end of the text a and b are the same, so the loop runs out and the rest is added
    // below.
    while (start + n <= len) {
        const QString a = text.mid(start, n);
        const QString b = text.mid(start, n + 1);
        if (fm.horizontalAdvance(a) > limit)
            ++n;
        else if (fm.horizontalAdvance(b) > limit && start + n < len) {
            out << a;
            start += n;
            n = 1;
        } else
            ++n;
    }
    if (start < len)
        out << text.mid(start);
    return out;
}

// Blanks at a break neither count towards the width nor stay in the finished line.
QString trimmedEnd(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

// One paragraph wrapped at the line-break opportunities of its script: between words
// where there are blanks, between any two characters of text written without them.
// A word wider than the limit on a line of its own is wrapped by characters.
void wrapParagraph(const QString& text, const QFontMetrics& fm, int limit, QStringList& out)
{
    // Each piece keeps the blanks that follow its word, so joined pieces give the text back
    // unchanged.
    QStringList pieces;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    while (finder.toNextBoundary() != -1 && finder.position() <= text.size()) {
        if (finder.position() > from)
            pieces << text.mid(from, finder.position() - from);
        from = finder.position();
    }
    if (from < text.size())
        pieces << text.mid(from);
    QString line;
    for (const QString& piece : pieces) {
        // With characters 10 wide and a limit of 50, "ab cde fg" gives three lines, as "ab cde"
        // and "cde fg" both need 60. The check for an empty line keeps a too wide first word from
        // leaving a blank line above it.
        if (!trimmedEnd(line).isEmpty() && fm.horizontalAdvance(trimmedEnd(line + piece)) > limit) {
            out << trimmedEnd(line);
            line.clear();
        }
        line += piece;
        if (fm.horizontalAdvance(trimmedEnd(line)) > limit) {
            QStringList parts = wrapChars(trimmedEnd(line), fm, limit);
            line = parts.takeLast();
            out << parts;
        }
    }
    out << trimmedEnd(line);
}
} // namespace

QStringList TKQWrdLabel::wrapText(const QString& text, const QFontMetrics& fm, int limit)
{
    // An empty text still counts as one line, so the label keeps a line's height.
    if (text.isEmpty())
        return {QString()};
    QStringList out;
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        wrapParagraph(paragraph, fm, limit, out);
    return out;
}

void TKQWrdLabel::to_rePaint()
{
    const QFontMetrics fm(s_font);
    int w = 0;
    for (const QString& paragraph : kq_caption.split(QLatin1Char('\n')))
        w = qMax(w, fm.horizontalAdvance(paragraph));
    // A widest paragraph of 300 gives 312; with a maximum of 200 the label is 200 wide and the
    // text wraps at 188. A maximum of 0 sets no limit.
    w += kMargin;
    m_lineHeight = fm.height() + s_linedsc;
    if (s_maxwidth > 0 && s_maxwidth < w)
        w = s_maxwidth;
    s_width = w;
    drawlines = wrapText(kq_caption, fm, s_width - kMargin);
    resize(w, int(drawlines.size()) * m_lineHeight);
    to_CapImgCtrlBk();
    update();
}

void TKQWrdLabel::to_CapImgCtrlBk()
{
    // The old picture goes first, so none is left over once the background widget has been
    // deleted.
    m_bk = QImage();
    if (!ctrl_bkgimg || width() <= 0 || height() <= 0)
        return;
    m_bk = KQPaint::captureUnder(ctrl_bkgimg, this);
}

void TKQWrdLabel::paintEvent(QPaintEvent*)
{
    if (m_firstPaint) {
        m_firstPaint = false;
        if (!m_capSet && kq_caption.isEmpty() && !objectName().isEmpty()) {
            kq_caption = objectName();
            to_rePaint();
        }
    }
    QPainter p(this);
    if (!m_bk.isNull())
        p.drawImage(0, 0, m_bk);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(s_font);
    p.setPen(ft_color);
    const QFontMetrics fm(s_font);
    for (int i = 0; i < drawlines.size(); ++i)
        for (int k = 0; k < 2; ++k)
            p.drawText(0, i * m_lineHeight + fm.ascent(), drawlines[i]);
}
