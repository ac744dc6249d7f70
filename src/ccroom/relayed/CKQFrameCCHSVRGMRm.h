#pragma once
// The operator's console of a relayed Chinese-chess game (room type 7, chess type 1): the
// room kit's console with red as the first side, its board TKQCCVRGmMng and the requests
// of the Chinese-chess bean; the study opens the program's Chinese-chess study window.
#include "beans/CKQCChsTrsBean.h"
#include "ccroom/relayed/CKQCCVRGmMng.h"
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "protocol/CKQChsTrsReceivers.h"
#include "roomkit/relayed/CKQChessVRGmRoomOf.h"

// What the Chinese-chess console takes from the game.
struct KQCCVRGm
    : KQChessVRGmGame<TKQCChsTrsBean, TKQCCVRGmMng, TKQCChsVirtualGameState, &KQCCStudyDialogIfAny, &KQCCStudyDialog>
{
    static constexpr const char* Name = "FrameCCHSVRGMRm";
    static TKQChessVRGmLook look(const TKQGOLangDic& l);
    static QStringList moveTail(qint32) { return {}; }
    // The record's fields of the first side's player: its name and level.
    static constexpr std::pair First{&TKQCCQiPu::game_red, &TKQCCQiPu::game_redlevel};
};

class TFrameCCHSVRGMRm : public TKQChessVRGmRoomOf<KQCCVRGm>
{
    Q_OBJECT
public:
    using TKQChessVRGmRoomOf::TKQChessVRGmRoomOf;
};
