#pragma once
// The two Chinese-chess broadcast rooms on the room kit's chess broadcast rooms: the
// game's boards, texts, records and requests.
#include "ccroom/broadcast/CKQCCBocBoards.h"
#include "roomkit/boards/CKQCCGame.h"
#include "roomkit/broadcast/CKQChessBocRooms.h"

// What the Chinese-chess rooms take from the game.
struct KQCCBoc : KQCCGame
{
    using Small = TKQCCSmallBDMng;
    using Commentator = TKQCCVRGmBocMng;
    using Audience = TKQCCVRGmBocLkOnMng;
    // Skin A, the chat's own font, the bottom left as it is, the commentator beside the
    // follow button.
    static constexpr TKQChessBocLook look{};

    static Move move(qint32 sx, qint32 sy, qint32 dx, qint32 dy, qint32) { return kqCCMove(sx, sy, dx, dy); }
    static QList<KQBocMark> marks(const MarkList& l) { return kqCCBocMarks(l); }
    static QString firstCaption(const TKQGOLangDic& L) { return L.GAME_RED; }
    static QString secondCaption(const TKQGOLangDic& L) { return L.GAME_BLACK; }
    static QString roomCaption(const TKQGOLangDic& L) { return L.ROOM_CCBDRM; }
    static QString levelText(const TKQGoUserInfo& u);
    static void smallMove(Small& s, const Move& mv) { s.rec_GoStone(mv.src_pos, mv.dst_pos); }
    template <class B>
    static void setSound(B& b, bool on)
    {
        b.is_playSound = on;
    }
    static void head(TKQCCQiPu& rec, const TKQChessBocGameInfo& g)
    {
        rec.game_red = g.firstNick;
        rec.game_redlevel = g.firstLevel;
    }
    static QString pgn(const Small&, const TKQCCQiPu&) { return {}; }
    static std::unique_ptr<IKQChessBocRoomSend> makeSend();
    static QString moveText(const Move& mv) { return KQBocRules::moveText(mv.src_pos, mv.dst_pos); }
};

using TKQCCBocRoomBase = TKQChessBocGameRoom<KQCCBoc>;

// The commentator's and the audience rooms.
using TFmCCVRBocRm = TKQChessBocCommentatorRoom<KQCCBoc>;
using TFmCCVRBocLKOnRm = TKQChessBocAudienceRoom<KQCCBoc>;
