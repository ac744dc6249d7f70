#pragma once
// The label beside a caption-less check box or radio button: a click on it clicks the
// button (while the button is enabled).
#include <QAbstractButton>
#include <QEvent>
#include <QLabel>

class TKQToggleLabel : public QObject
{
public:
    TKQToggleLabel(QLabel* label, QAbstractButton* box) : QObject(label), m_box(box)
    {
        label->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && m_box->isEnabled())
            m_box->click();
        return false;
    }

private:
    QAbstractButton* m_box;
};
