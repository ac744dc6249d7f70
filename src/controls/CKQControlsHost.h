#pragma once
// What the controls need from the main window above them: the resource holder, its
// skin picture and draw style, and the big fonts. The main window installs itself
// with KQSetControlsHost; until then (and in tests) TKQControlsDefaults answers.

#include <QFont>
#include <QImage>
#include <memory>

class TKQGoResourceMIX;

// How a skin picture fills a window's background.
enum TSPnlSkFmImgDwStyle {
    spfdws_stretch = 0,  // stretched over the whole window
    spfdws_title = 1,    // tiled at natural size
    spfdws_hortitle = 2, // tiled horizontally, each column stretched to the height
    spfdws_vertitle = 3  // tiled vertically, each row stretched to the width
};

using TKQSkinPicture = std::shared_ptr<const QImage>;

class TKQControlsHost
{
public:
    virtual ~TKQControlsHost() = default;
    // The resource holder, or none before it is loaded.
    virtual const TKQGoResourceMIX* RES_MIX() const = 0;
    // The main window's skin picture (shared: dialogs keep painting with the one they
    // hold when the skin changes) and its draw style.
    virtual TKQSkinPicture mainSkin() const = 0;
    virtual TSPnlSkFmImgDwStyle mainSkinStyle() const = 0;
    // The main window is shown (not hidden by the show/hide hot key).
    virtual bool mainWindowVisible() const = 0;
    // Fonts of the main window: normal, big, extra big.
    virtual QFont SFT_NORM() const = 0;
    virtual QFont SFT_BIG() const = 0;
    virtual QFont SFT_XBIG() const = 0;
};

// What answers before the main window is installed (and the base of the tests' hosts):
// no resources, no skin, fonts from the core services' sizes.
class TKQControlsDefaults : public TKQControlsHost
{
public:
    const TKQGoResourceMIX* RES_MIX() const override { return nullptr; }
    TKQSkinPicture mainSkin() const override { return {}; }
    TSPnlSkFmImgDwStyle mainSkinStyle() const override { return spfdws_stretch; }
    bool mainWindowVisible() const override { return true; }
    QFont SFT_NORM() const override;
    QFont SFT_BIG() const override;
    QFont SFT_XBIG() const override;
};

// The installed host (the defaults when none is installed). Not owned.
TKQControlsHost& KQCtrlHost();
void KQSetControlsHost(TKQControlsHost* host);
