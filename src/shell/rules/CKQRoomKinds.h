#pragma once
// What the main window makes of each kind of room, one row a kind: the picture of its tab,
// whether it holds the lesson voice, whether it is a Go game between two users.
#include "roomkit/host/CKQRoomKind.h"

#include <span>

struct TKQRoomKindRow
{
    KQRoomKind kind = KQRoomKind::None;
    // The tab's picture among the menu icons; GameTabImage: the picture of the room's game.
    int tabImage = GameTabImage;
    // The room sends or plays the lesson voice (the lesson rooms and the recorded-lesson
    // players): no second one opens beside it.
    bool voice = false;
    // A Go play room (a player's or an onlooker's) when its game is Go.
    bool gamePlay = false;

    static constexpr int GameTabImage = -2;
};

// Every kind's row, in the order of the kinds.
std::span<const TKQRoomKindRow> KQRoomKindRows();
// The row of kind; the row of KQRoomKind::None for a kind without one.
const TKQRoomKindRow& KQRoomKindRow(KQRoomKind kind);
