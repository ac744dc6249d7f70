#pragma once
// The room of one chess contest game (room type 20): the contest room of the room kit
// (TKQCntGmRoom: countdown, guess, clocks, draw offers, disconnections, the end, chat,
// users, bets) over the chess contest board. White moves first. A promotion of the local
// player is chosen in the room's full-screen window when it has one.
#include "chess/CKQICQiPu.h"
#include "icroom/contest/CKQICZRCntGmMng.h"
#include "icroom/contest/CKQICZRCntRules.h"
#include "roomkit/contest/CKQChessCntGmRoomOf.h"

#include <functional>

// The room's services with the chess record and study window.
using IKQICZRCntRoomServices = IKQChessCntRoomServicesOf<TKQICQiPu, KQIC_MOVPOS>;

// What the chess contest room decides alone: its kind and the rule verdicts. A draw the
// draw rules decided after the move asks for the draw verdict.
struct KQICCntOwn
{
    static const TKQCntGmKind& kind();
    static std::optional<KQTrs> verdictOf(qint32 result, bool rulesDraw);
    static bool rulesDecidedDraw(const TKQICZRCntGmMng& b) { return b.is_SysRuleJd_Detm(); }
    static bool noticeAfter(qint32) { return true; }
    static QString ruleNotice(const TKQICZRCntGmMng& b)
    {
        return b.is_SysRuleJd_Note() ? b.get_SysRuleJd_Str() : QString();
    }
    static QString ruleResult(const TKQICZRCntGmMng& b) { return b.get_SysRuleJd_RstStr(); }
};

using KQICCnt = KQChessCntGameOf<KQICGame, TKQICZRCntGmMng, KQICCntRules, KQICCntOwn>;

class TFmICZRCntGmRm : public TKQChessCntGmRoomOf<KQICCnt>
{
    Q_OBJECT
public:
    TFmICZRCntGmRm(qint32 roomid, IKQSendPort* port, IKQICZRCntRoomServices* services, QWidget* parent = nullptr);

    // A move (promotion code 10..13, else none) with the mover's remaining main time.
    void dts_RecGoStone(const QString& usid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 code,
                        qint32 lefttime);
    void dts_SndGoStone(const QPoint& src, const QPoint& dst, qint32 result, qint32 code);

    // The local player's promotion: the full-screen window's box when the room has one,
    // else the promotion dialog over the room. Replaced by tests.
    std::function<int(int colour)> pawnAsk;
};
