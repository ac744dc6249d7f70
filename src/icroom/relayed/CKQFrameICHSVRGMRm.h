#pragma once
// The operator's console of a relayed chess game (room type 7, chess type 2): the room
// kit's console with white as the first side, its board TKQICVRGmMng (promotion asked on
// the board) and the requests of the chess bean; the study opens the program's chess
// study window.
#include "beans/CKQIChsTrsBean.h"
#include "icroom/relayed/CKQICVRGmMng.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "protocol/CKQChsTrsReceivers.h"
#include "roomkit/relayed/CKQChessVRGmRoomOf.h"

// What the chess console takes from the game.
struct KQICVRGm
    : KQChessVRGmGame<TKQIChsTrsBean, TKQICVRGmMng, TKQIChsVirtualGameState, &KQICStudyDialogIfAny, &KQICStudyDialog>
{
    static constexpr const char* Name = "FrameICHSVRGMRm";
    static TKQChessVRGmLook look(const TKQGOLangDic& l);
    // A move carries its promotion code.
    static QStringList moveTail(qint32 code) { return {QString::number(code)}; }
    // The record's fields of the first side's player: its name and level.
    static constexpr std::pair First{&TKQICQiPu::game_white, &TKQICQiPu::game_whitelevel};
};

class TFrameICHSVRGMRm : public TKQChessVRGmRoomOf<KQICVRGm>
{
    Q_OBJECT
public:
    using TKQChessVRGmRoomOf::TKQChessVRGmRoomOf;
};
