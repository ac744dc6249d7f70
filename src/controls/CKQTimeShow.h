#pragma once
// The clock of the game rooms: a number of seconds as text in a rounded box whose
// fill tells whether time is left, none is left, or the clock is inactive.

#include <QColor>
#include <QWidget>

class QLabel;

class TKQTimeShow : public QWidget
{
    Q_OBJECT
public:
    explicit TKQTimeShow(QWidget* parent = nullptr);

    int S_Time() const { return show_tm; }
    void set_S_Time(int v);
    bool S_Enabled() const { return show_enb; }
    void set_S_Enabled(bool v);
    QFont S_Font() const;
    void set_S_Font(const QFont& f);
    int S_TimeSize() const { return TmShow_Size; }
    // Only 1, 2 or 3.
    void set_S_TimeSize(int v);
    // Places the parts and sets the inner fill.
    void to_Repaint();
    // The text of v seconds at text size 3 (h:mm:ss), 2 (mm:ss) or 1 (seconds).
    static QString timeText(int v, int size);
    // The current inner fill.
    QColor innerColor() const { return m_inner; }
    QString text() const;

    QLabel* Show_Label = nullptr;
    int show_tm = 0;
    bool show_enb = true;
    QColor SColor_TmZero{128, 0, 0};
    QColor SColor_TmSup{159, 0, 0};
    QColor SColor_SFalse{128, 128, 128};
    QColor FntCol_Actv{Qt::white};
    QColor FntCol_DisEnb{Qt::white};
    int TmShow_Size = 3;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void place();
    void setInnerFill();
    void setTextColor(const QColor& c);
    QColor m_inner{7, 66, 124};
};
