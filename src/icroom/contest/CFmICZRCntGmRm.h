#pragma once
// The room of one chess contest game (room type 20): the contest room of the room kit
// (TKQCntGmRoom: countdown, guess, clocks, draw offers, disconnections, the end, chat,
// users, bets) over the chess contest board. White moves first. A promotion of the local
// player is chosen in the room's full-screen window when it has one.
#include "chess/CKQICQiPu.h"
#include "icroom/contest/CKQICZRCntGmMng.h"
#include "icroom/contest/CKQICZRCntRules.h"
#include "roomkit/contest/CKQChessCntGmRoomOf.h"

#include <memory>

class IKQSendPort;

// The room's services with the chess record and study window.
class IKQICZRCntRoomServices : public IKQChessCntRoomServicesOf<TKQICQiPu, KQIC_MOVPOS>
{};

// What the chess contest room takes from the game.
struct KQICCnt : KQICGame
{
    using Board = TKQICZRCntGmMng;

    static const TKQCntGmKind& kind();
    // The result texts and animations, the memo lines and the title.
    using Rules = KQICCntRules;
    // A draw the draw rules decided after the move asks for the draw verdict.
    static std::optional<KQTrs> verdictOf(qint32 result, bool rulesDraw);
    static bool rulesDecidedDraw(const Board& b) { return b.is_SysRuleJd_Detm(); }
    static bool noticeAfter(qint32) { return true; }
    static QString ruleNotice(const Board& b) { return b.is_SysRuleJd_Note() ? b.get_SysRuleJd_Str() : QString(); }
    static QString ruleResult(const Board& b) { return b.get_SysRuleJd_RstStr(); }
};

class TFmICZRCntGmRm : public TKQChessCntGmRoomOf<KQICCnt>
{
    Q_OBJECT
public:
    TFmICZRCntGmRm(qint32 roomid, IKQSendPort* port, IKQICZRCntRoomServices* services, QWidget* parent = nullptr);
    ~TFmICZRCntGmRm() override;

    // A move (promotion code 10..13, else none) with the mover's remaining main time.
    void dts_RecGoStone(const QString& usid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 code,
                        qint32 lefttime);
    void dts_SndGoStone(const QPoint& src, const QPoint& dst, qint32 result, qint32 code);

    // The local player's promotion: the full-screen window's box when the room has one,
    // else the promotion dialog over the room. Replaced by tests.
    std::function<int(int colour)> pawnAsk;
};
