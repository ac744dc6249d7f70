#pragma once
// What the Chinese-chess board tests share: the resource holder over the packs of the
// build (loaded once) and the pixel and click helpers of a board manager.
#include "roomkit/boards/CKQCCShowManager.h"
#include "support/KQBuildPacks.h"

#include <QWidget>
#include <memory>

inline TKQGoResourceMIX* ccShowRes()
{
    return kqBuildResources([](const QString& e) { qWarning("resources: %s", qPrintable(e)); });
}

// The centre pixel of a display point on the marks layer.
inline QPoint ccPixel(const TKQCCShowManagerInterface& m, int col, int row)
{
    const int u = m.paint_ctrl->ST_UnitSz, p = m.paint_ctrl->board_preSize;
    return QPoint(p + col * u + u / 2, p + row * u + u / 2);
}

// A parent panel of a given size.
inline std::unique_ptr<QWidget> ccPanel(int w, int h)
{
    auto panel = std::make_unique<QWidget>();
    panel->resize(w, h);
    return panel;
}
