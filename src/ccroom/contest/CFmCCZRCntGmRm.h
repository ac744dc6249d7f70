#pragma once
// The room of one Chinese-chess contest game (room type 20): the contest room of the room
// kit (TKQCntGmRoom: countdown, guess, clocks, draw offers, disconnections, the end, chat,
// users, bets) over the Chinese-chess contest board. Red moves first.
#include "cchess/CKQCCQiPu.h"
#include "ccroom/contest/CKQCCZRCntGmMng.h"
#include "ccroom/contest/CKQCCZRCntRules.h"
#include "roomkit/contest/CKQChessCntGmRoomOf.h"

// The room's services with the Chinese-chess record and study window.
using IKQCCZRCntRoomServices = IKQChessCntRoomServicesOf<TKQCCQiPu, CSCCMovPs>;

// What the Chinese-chess contest room decides alone: its kind and the rule verdicts.
// Chinese-chess draws are the players' agreement or the server's verdict, never the board's.
struct KQCCCntOwn
{
    static const TKQCntGmKind& kind();
    static std::optional<KQTrs> verdictOf(qint32 result, bool rulesDraw);
    static bool rulesDecidedDraw(const TKQCCZRCntGmMng&) { return false; }
    static bool noticeAfter(qint32 result);
    static QString ruleNotice(const TKQCCZRCntGmMng& b);
    static QString ruleResult(const TKQCCZRCntGmMng& b);
};

using KQCCCnt = KQChessCntGameOf<KQCCGame, TKQCCZRCntGmMng, KQCCCntRules, KQCCCntOwn>;

class TFmCCZRCntGmRm : public TKQChessCntGmRoomOf<KQCCCnt>
{
    Q_OBJECT
public:
    TFmCCZRCntGmRm(qint32 roomid, IKQSendPort* port, IKQCCZRCntRoomServices* services, QWidget* parent = nullptr);

    void dts_RecGoStone(const QString& usid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 lefttime);
    void dts_SndGoStone(const QPoint& src, const QPoint& dst, qint32 result);
};
