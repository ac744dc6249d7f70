#pragma once
// A plain Go board over the board-manager base: the coordinate layer comes back at
// every mouse up, as on a board that shows a record.
#include "roomkit/boards/CKQGoShowManager.h"

class TKQPlainGoBoard : public TKQGoShowManager
{
public:
    using TKQGoShowManager::TKQGoShowManager;
    bool coords_AfterMouseUp() const override { return true; }
};
