#pragma once
// What the chess board tests share: the resource holder over the packs of the build
// (loaded once), a parent panel, clicks on display squares of a manager, and the mouse
// over a square and off the board.
#include "icroom/play/CKQICGMPlayMng.h"
#include "support/KQBuildPacks.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <memory>
#include <utility>

inline TKQGoResourceMIX* icShowRes()
{
    static TKQGoResourceMIX* res = nullptr;
    if (!res) {
        res = kqBuildResources([](const QString& e) { qWarning("resources: %s", qPrintable(e)); });
        // Sounds that the packs of the build lack get a tag, so tests see which one played.
        for (auto [w, tag] : {std::pair(&res->WAVEHANDLE_IC_SEL, "sel"), std::pair(&res->WAVEHANDLE_IC_GO, "go"),
                              std::pair(&res->WAVEHANDLE_IC_EAT, "eat"), std::pair(&res->WAVEHANDLE_IC_CHK, "chk")})
            if (w->isEmpty())
                *w = tag;
    }
    return res;
}

inline std::unique_ptr<QWidget> icPanel(int w, int h)
{
    auto panel = std::make_unique<QWidget>();
    panel->resize(w, h);
    return panel;
}

// A left click on the centre of a display square of the status layer.
inline void icClick(TKQICGMPlayMng& m, int col, int row)
{
    const int u = m.paint_ctrl->ST_UnitSz;
    m.ShowCtrl_MouseDown(Qt::LeftButton, col * u + u / 2, row * u + u / 2);
}

// Board square from its name ("e4").
inline QPoint icSq(const char* name)
{
    return QPoint(name[0] - 'a', '8' - name[1]);
}

inline KQIC_MOVPOS icMove(const char* from, const char* to, int pwchg = 0)
{
    KQIC_MOVPOS mv;
    mv.src_pos = icSq(from);
    mv.dst_pos = icSq(to);
    mv.pwn_chg = pwchg;
    return mv;
}

// The mouse moved over the centre of display square sq of the manager's view, then off
// the view: the hover square the manager holds after each ((-1, -1) none).
inline std::pair<QPoint, QPoint> icHoverAndLeave(TKQICShowManagerInterface& m, const char* sq)
{
    TKQICPaintView* v = m.paint_ctrl->view();
    const int u = m.paint_ctrl->ST_UnitSz;
    const QPoint s = icSq(sq);
    const QPointF at = m.paint_ctrl->squareOrigin() + QPoint(s.x() * u + u / 2, s.y() * u + u / 2);
    QMouseEvent move(QEvent::MouseMove, at, v->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v, &move);
    const QPoint over(m.mouse_X, m.mouse_Y);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(v, &leave);
    return {over, QPoint(m.mouse_X, m.mouse_Y)};
}
