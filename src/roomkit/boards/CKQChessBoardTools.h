#pragma once
// The controls around a chess room's board that the record, broadcast and lesson rooms
// of both chess games share: the small tool buttons on the board panel (tool bar shown
// or hidden, coordinates, full screen, turning the board over), the board's relayout
// once per paint after any number of resizes on the screen (at once for the one resize a
// panel not yet shown is given), and the navigation tool bar with the
// study pair whose states follow the board manager's mode. The rules are
// KQChessRecordPane's; the room tells what each button does.
#include "roomkit/records/CKQChessRecordPane.h"

#include <QObject>
#include <QWidget>
#include <functional>

class QToolButton;
class QPushButton;
class TKQGOLangDic;

class TKQChessBoardTools : public QObject
{
    Q_OBJECT
public:
    // The buttons go on panel; broadcast: the broadcast rooms' places (no flip button).
    TKQChessBoardTools(QWidget* panel, bool broadcast, const TKQGOLangDic& lang);

    // The board resized and repainted to the panel.
    std::function<void()> onRelayout;
    std::function<void()> onCoord, onFullScreen, onFlip;
    // The tool bar to show or hide; the button's look follows.
    QWidget* toolbar = nullptr;

    void set_FlipEnabled(bool on);
    // Relayouts done so far.
    int relayouts() const { return m_relayouts; }

    QToolButton* Btn_ShowTools = nullptr;
    QToolButton* Btn_ShowCodP = nullptr;
    QToolButton* Btn_FullScreenP = nullptr;
    QToolButton* Btn_TrsBoard = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    // The tools placed and the board laid out to the panel.
    void relayout();
    void showToolbar(bool shown);

    QWidget* m_panel;
    bool m_broadcast;
    const TKQGOLangDic& m_lang;
    bool Is_PanelResize = false;
    int m_relayouts = 0;
};

// The navigation tool bar (Panel_Bottom) with its centred inner panel.
class TKQChessNavBar : public QWidget
{
    Q_OBJECT
public:
    // repeatOnDoubleClick: a double click runs the step once more (the review rooms).
    TKQChessNavBar(const TKQGOLangDic& lang, bool withStudy, bool repeatOnDoubleClick, QWidget* parent = nullptr);

    // A step asked for, and the study pair.
    std::function<void(KQChessRecordPane::Nav)> onStep;
    std::function<void()> onStudy, onRestore;
    // set_ButtonOpe: the states of a manager mode.
    void set_ButtonOpe(int mode);

    QPushButton* navButton(KQChessRecordPane::Nav n) const { return m_nav[n]; }
    QPushButton* Btn_Study = nullptr;
    QPushButton* Btn_Restore = nullptr;
    QWidget* Panel_SpdToolsBase = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* m_nav[KQChessRecordPane::NavCount] = {};
    bool m_repeat;
};
