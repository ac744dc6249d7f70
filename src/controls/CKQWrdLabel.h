#pragma once
// A text of any length wrapped into lines of a maximum width, drawn anti-aliased over
// what lies behind it; the label sizes itself to the text. Lines break between words
// where the text has blanks and between any two characters where it has none (Chinese);
// a word wider than a line is broken by characters, and "\n" starts a new line.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class TKQWrdLabel : public QWidget
{
    Q_OBJECT
public:
    // Margin that is part of every width computation.
    static constexpr int kMargin = 12;

    explicit TKQWrdLabel(QWidget* parent = nullptr);

    QString Caption() const { return kq_caption; }
    void set_Caption(const QString& v);
    QFont Font() const { return s_font; }
    void set_Font(const QFont& f);
    QColor FontColor() const { return ft_color; }
    void set_FontColor(const QColor& c);
    int S_MaxLineWidth() const { return s_maxwidth; }
    void set_S_MaxLineWidth(int v);
    int S_LineSpace() const { return s_linedsc; }
    void set_S_LineSpace(int v);
    // The widget whose picture lies behind the text (nullptr is ignored).
    QWidget* S_BKTimageCtrl() const { return ctrl_bkgimg; }
    void set_S_BKTimageCtrl(QWidget* w);

    // Wraps, sizes and redraws.
    void to_rePaint();
    // Copies what the background widget shows under the label.
    void to_CapImgCtrlBk();
    // The wrapped lines of the last repaint.
    const QStringList& lines() const { return drawlines; }
    // Wraps text into lines no wider than limit in the font (as above).
    static QStringList wrapText(const QString& text, const QFontMetrics& fm, int limit);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString kq_caption;
    QFont s_font;
    QColor ft_color{Qt::black};
    int s_linedsc = 3;
    int s_maxwidth = 0;
    int s_width = 120;
    QStringList drawlines;
    QPointer<QWidget> ctrl_bkgimg;
    QImage m_bk;
    bool m_firstPaint = true;
    bool m_capSet = false;
    int m_lineHeight = 0;
};
