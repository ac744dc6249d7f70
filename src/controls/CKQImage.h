#pragma once
// The image control: shows one picture at its natural size or stretched over the
// control; other controls copy their background from what it shows.

#include <QImage>
#include <QWidget>

class TKQImage : public QWidget
{
    Q_OBJECT
public:
    explicit TKQImage(QWidget* parent = nullptr) : QWidget(parent) {}

    const QImage& Picture() const { return m_pic; }
    void set_Picture(const QImage& pic);
    bool Stretch() const { return m_stretch; }
    void set_Stretch(bool v);
    // Takes the picture's natural size when set.
    bool AutoSize() const { return m_auto; }
    void set_AutoSize(bool v);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage m_pic;
    bool m_stretch = false;
    bool m_auto = false;
};
