#pragma once
// The two chess broadcast rooms on the room kit's chess broadcast rooms: the game's
// boards (white at the bottom, moves with their promotion codes), texts, records (with
// their PGN text) and requests.
#include "icroom/broadcast/CKQICBocBoards.h"
#include "roomkit/boards/CKQICGame.h"
#include "roomkit/broadcast/CKQChessBocRooms.h"

// What the chess rooms take from the game.
struct KQICBoc : KQICGame
{
    using Small = TKQICSmallBDMng;
    using Commentator = TKQICVRGmBocMng;
    using Audience = TKQICVRGmBocLkOnMng;
    // Skin B, the big chat font, background 11 under the room buttons, the commentator
    // above the diagrams.
    static constexpr TKQChessBocLook look{
        .skinB = true, .bigChat = true, .bottomPicture = 11, .commentatorOverDiagrams = true};

    static Move move(qint32 sx, qint32 sy, qint32 dx, qint32 dy, qint32 code) { return kqICMove(sx, sy, dx, dy, code); }
    static QList<KQBocMark> marks(const MarkList& l) { return kqBocMarks(l); }
    static QString firstCaption(const TKQGOLangDic& L) { return L.GAME_WHITE; }
    static QString secondCaption(const TKQGOLangDic& L) { return L.GAME_BLACK; }
    static QString roomCaption(const TKQGOLangDic& L) { return L.ROOM_ICBDRM; }
    static QString levelText(const TKQGoUserInfo& u);
    static void smallMove(Small& s, const Move& mv) { s.rec_GoStone(mv); }
    template <class B>
    static void setSound(B& b, bool on)
    {
        b.set_StoneSoundAffect(on);
    }
    // White's names and the game's name.
    static void head(TKQICQiPu& rec, const TKQChessBocGameInfo& g);
    // The PGN text of the live moves, with the finished game's tags once it is over.
    static QString pgn(const Small& s, TKQICQiPu& rec);
    static std::unique_ptr<IKQChessBocRoomSend> makeSend();
    static QString moveText(const Move& mv) { return KQBocRules::moveText(mv.src_pos, mv.dst_pos, mv.pwn_chg); }
};

// The commentator's and the audience rooms.
using TFmICVRBocRm = TKQChessBocCommentatorRoom<KQICBoc>;
using TFmICVRBocLKOnRm = TKQChessBocAudienceRoom<KQICBoc>;
