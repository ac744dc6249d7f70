#pragma once
// What the chess board tests share: the resource holder over the packs of the build
// (loaded once), a parent panel, and clicks on display squares of a manager.
#include "icroom/play/CKQICGMPlayMng.h"
#include "support/KQBuildPacks.h"

#include <QWidget>
#include <memory>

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
