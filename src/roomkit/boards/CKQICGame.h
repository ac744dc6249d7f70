#pragma once
// Chess as its rooms take it: white moves first and stands at the bottom until the board
// is turned.
#include "chess/CKQICQiPu.h"
#include "roomkit/boards/CKQChessGame.h"
#include "roomkit/boards/CKQICShowManager.h"
#include "roomkit/host/CKQGoFrameInterface.h"

using KQICGame =
    KQChessGameOf<TKQIChsTypes, TKQICShowManagerInterface, TKQICQiPu, &TKQICShowManagerInterface::get_IsWhiteDown,
                  &TKQICShowManagerInterface::set_IsWhiteDown, &TKQICShowManagerInterface::set_StoneSoundAffect,
                  TKQGoFrameInterface::ChessInternational, KQICTrs>;
static_assert(KQICGame::First == KQIC_WHITE && KQICGame::Second == KQIC_BLACK);
