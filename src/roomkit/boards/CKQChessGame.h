#pragma once
// What every room of a chess game takes from the game, stated once a game (KQCCGame,
// KQICGame): the types its messages carry (TKQCChsTypes, TKQIChsTypes: the rule, moves and
// marks among them), the board's show manager, the record and move types, the colours
// (the first moves first), which colour the board shows at the bottom, the move sounds'
// switch, the game's frame type and the codes of the messages both games' play rooms send alike.
#include "protocol/CKQChsTrsReceivers.h"
#include "protocol/CKQTrsIds.h"

// The messages both chess games' play rooms send alike, each game with its own codes.
struct KQChessTrs
{
    // The play room's take-back and draw offers and their answers, resignation and time-out.
    KQTrs regApp, regRsp, stdOffApp, stdOffRsp, surrender, timeOut;
    // The review's study move and letter mark.
    KQTrs studyMove, mark;
};

// Chinese chess's.
inline constexpr KQChessTrs KQCCTrs{KQTrs::TKQAct_CChsGmRegApp,    KQTrs::TKQAct_CChsGmRegRsp,
                                    KQTrs::TKQAct_CChsGmStdOffApp, KQTrs::TKQAct_CChsGmStdOffRsp,
                                    KQTrs::TKQAct_CChsGmSurrender, KQTrs::TKQAct_CChsGmTIMEOVFLOW,
                                    KQTrs::TSAct_CCHSFPMvStone,    KQTrs::TSAct_CCHSFPAddMark};
// Chess's.
inline constexpr KQChessTrs KQICTrs{KQTrs::TKQAct_IChsGmRegApp,    KQTrs::TKQAct_IChsGmRegRsp,
                                    KQTrs::TKQAct_IChsGmStdOffApp, KQTrs::TKQAct_IChsGmStdOffRsp,
                                    KQTrs::TKQAct_IChsGmSurrender, KQTrs::TKQAct_IChsGmTIMEOVFLOW,
                                    KQTrs::TSAct_ICHSFPMvStone,    KQTrs::TSAct_ICHSFPAddMark};

// A game over the types of its messages: its show manager, with the accessors of the colour
// at the bottom and the switch of the move sounds, its record, its frame type and its
// codes. Both games give the first colour 1 and the second 2.
template <class TypesT, class ShowT, class RecordT, auto FirstDown, auto SetFirstDown, auto SetSound, qint32 ChessT,
          const KQChessTrs& Codes>
struct KQChessGameOf : TypesT
{
    using Show = ShowT;
    using Record = RecordT;
    using Move = typename TypesT::MoveList::value_type;
    static constexpr qint32 First = 1;
    static constexpr qint32 Second = 2;
    static constexpr qint32 Chess = ChessT;
    static constexpr const KQChessTrs& codes = Codes;
    static bool firstDown(const Show& b) { return (b.*FirstDown)(); }
    static void setFirstDown(Show& b, bool on) { (b.*SetFirstDown)(on); }
    static void setSound(Show& b, bool on) { (b.*SetSound)(on); }
};
