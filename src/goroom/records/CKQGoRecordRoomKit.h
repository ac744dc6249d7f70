#pragma once
// What the record rooms share: the style sheet of the room frames, their named push
// buttons, and the board panel that resizes its board at the first paint after a resize.
#include <QFrame>
#include <QList>
#include <QPushButton>
#include <QString>
#include <functional>

class QHBoxLayout;
class QLayout;
class QLineEdit;
class TKQGOLangDic;

namespace KQRecordRoomKit {

// The style of a record room: a light blue frame, gradient buttons, framed lists.
QString roomStyleSheet();

// A named button with a caption and a hint; checkable when asked.
QPushButton* make_Button(QWidget* parent, const char* name, const QString& caption, const QString& hint = QString(),
                         bool checkable = false);

// A small square button of the navigation strip (its caption a symbol).
QPushButton* make_NavButton(QWidget* parent, const char* name, const QString& symbol, const QString& hint);

// A 20-pixel button of the board panel.
QPushButton* make_PanelButton(QWidget* panel, const char* name, const QString& symbol, const QString& hint);

// The buttons of a room, found by name.
class TKQButtonSet
{
public:
    QPushButton* add(QPushButton* b)
    {
        m_all.append(b);
        return b;
    }
    QPushButton* find(const char* name) const;

private:
    QList<QPushButton*> m_all;
};

// The navigation strip: start, back five, back, next, next five, end (Btn_goStart ...
// Btn_goEnd), the jump field and Btn_goJump, appended to row. onNav gets the pressed
// button's place (0 start ... 5 end), onJump the field's text. Returns the field.
enum NavStep { NavStart, NavPres5, NavPres, NavNext, NavNext5, NavEnd };
QLineEdit* add_NavStrip(QWidget* parent, QHBoxLayout* row, TKQButtonSet& set, const TKQGOLangDic& lang,
                        std::function<void(NavStep)> onNav, std::function<void(const QString&)> onJump);

// The room's layout: the board panel over its tool strip on the left, the side column
// of a fixed width on the right.
void lay_Out(QWidget* room, QWidget* boardPanel, QWidget* toolStrip, QLayout* side, int sideWidth);

// One navigation step on a board manager.
template <class Manager>
void do_NavStep(Manager& m, NavStep step)
{
    switch (step) {
    case NavStart:
        m.go_Start();
        break;
    case NavPres5:
        m.go_Pres5();
        break;
    case NavPres:
        m.go_Pres();
        break;
    case NavNext:
        m.go_Next();
        break;
    case NavNext5:
        m.go_Next5();
        break;
    case NavEnd:
        m.go_End();
        break;
    }
}

} // namespace KQRecordRoomKit

// The panel under a room's board: on a resize its own buttons are placed at once and the
// board is resized at the next paint.
class TKQRecordBoardPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TKQRecordBoardPanel(QWidget* parent);
    std::function<void(int width, int height)> onPlaceButtons;
    std::function<void()> onResizeBoard;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pending = false;
};
