#pragma once
// The room frame a test's stand-in room starts from: a Go room with no title, no manager
// call, no sounds, no board input and nothing to redraw, so that a stand-in names only
// what its test looks at.
#include "roomkit/host/CKQGoFrameInterface.h"

class TKQStandInFrame : public TKQGoFrameInterface
{
public:
    using TKQGoFrameInterface::TKQGoFrameInterface;
    qint32 get_ChessType() const override { return ChessGo; }
    QString get_FrameTitleInfo() const override { return QString(); }
    bool can_CallManager() const override { return false; }
    void set_StoneSoundAffect(bool) override {}
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, qint32) override {}
    void reset_GoImg() override {}
    void reset_WebFont() override {}
};
