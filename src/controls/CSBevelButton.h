#pragma once
// A flat coloured push button: its inner panel changes colour when the mouse enters,
// leaves and presses it, and shows a raised or lowered bevel.

#include <QColor>
#include <QFont>
#include <QWidget>

class TSBevelButton : public QWidget
{
    Q_OBJECT
public:
    explicit TSBevelButton(QWidget* parent = nullptr);

    QColor KQ_BBtnColor() const { return F_BBtnColor; }
    void set_KQ_BBtnColor(const QColor& c);
    QColor KQ_EnterColor() const { return F_EnterColor; }
    void set_KQ_EnterColor(const QColor& c) { F_EnterColor = c; }
    QColor KQ_DownColor() const { return F_DownColor; }
    void set_KQ_DownColor(const QColor& c) { F_DownColor = c; }
    QString Caption() const { return m_caption; }
    void set_Caption(const QString& s);
    QFont KQ_Font() const { return font(); }
    // Takes the font and the caption colour.
    void set_KQ_Font(const QFont& f, const QColor& color);
    bool Enabled() const { return m_enabled; }
    void set_Enabled(bool v);

    // What is shown now: the inner colour, the caption colour, a lowered bevel.
    QColor currentColor() const { return m_color; }
    QColor fontColor() const { return m_fontColor; }
    bool lowered() const { return m_lowered; }

Q_SIGNALS:
    void OnClick();

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QColor F_BBtnColor, F_EnterColor, F_DownColor;
    QColor s_bkfontcol{Qt::black};
    QColor m_fontColor{Qt::black};
    QColor m_color;
    QString m_caption;
    bool s_isin = false;
    bool m_lowered = false;
    bool m_enabled = true;
    bool m_pressed = false;
};
