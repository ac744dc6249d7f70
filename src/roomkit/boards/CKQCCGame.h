#pragma once
// Chinese chess as its rooms take it: red moves first and stands at the bottom until the
// board is turned.
#include "cchess/CKQCCQiPu.h"
#include "roomkit/boards/CKQCCShowManager.h"
#include "roomkit/boards/CKQChessGame.h"
#include "roomkit/host/CKQGoFrameInterface.h"

using KQCCGame = KQChessGameOf<TKQCChsTypes, TKQCCShowManagerInterface, TKQCCQiPu,
                               &TKQCCShowManagerInterface::get_IsRedDown, &TKQCCShowManagerInterface::set_IsRedDown,
                               &TKQCCShowManagerInterface::set_IsPlaySound, TKQGoFrameInterface::ChessChinese, KQCCTrs>;
static_assert(KQCCGame::First == KQCC_COL_RED && KQCCGame::Second == KQCC_COL_BLACK);
