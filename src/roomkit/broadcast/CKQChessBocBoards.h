#pragma once
// The course of the two commentary boards of a chess broadcast, for both chess games:
// the commentator's board, which keeps its own copy of the live record, follows the live
// game, steps through the record and runs a study with variation moves and letter marks,
// telling the server each step; and the audience board, which keeps the live record and
// the commentator's latest work and shows either what he shows or the user's own
// browsing, rebuilt from what was recorded meanwhile when the user follows again.
//
// A game's board manager derives from one of them and from its board base, and gives
// the board operations below (moves applied painted, with the last-move marks and the
// sound, or to the model only and repainted once afterwards). Results: a record index
// (0 or more) or -1 when nothing changed that is shown.
#include "core/CKQZerinSmcDgm.h"
#include "roomkit/broadcast/CKQBocRules.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <type_traits>

// The commentator's requests to the server (the room number first; the promotion code of
// a chess variation move, -1 for none).
class IKQBocSend
{
public:
    virtual ~IKQBocSend() = default;
    virtual void boc_ChgSts(qint32 rmid, qint32 mode, qint32 stidx) = 0;
    virtual void boc_GoStep(qint32 rmid, const QPoint& src, const QPoint& dst, qint32 code) = 0;
    virtual void boc_AddMark(qint32 rmid, const QString& letter, qint32 x, qint32 y) = 0;
    virtual void boc_ClrMark(qint32 rmid) = 0;
    virtual void boc_BkOne(qint32 rmid, qint32 stidx) = 0;
    virtual void boc_Bk5(qint32 rmid, qint32 stidx) = 0;
    virtual void boc_BkSt(qint32 rmid) = 0;
    virtual void boc_GNOne(qint32 rmid, qint32 stidx) = 0;
    virtual void boc_GN5(qint32 rmid, qint32 stidx) = 0;
};

// The rooms' requests besides the commentary board's: a published diagram, leaving the
// commentator's room (keeping the broadcast or ending it) and leaving an audience room.
class IKQChessBocRoomSend : public IKQBocSend
{
public:
    virtual void boc_Publish(qint32 rmid, const TKQZerinSmcDgm& dgm, const QString& note) = 0;
    virtual void boc_Leave(qint32 relatrm, qint32 rmid, bool isend) = 0;
    virtual void boc_AudienceLeave(qint32 relatrm, qint32 rmid) = 0;
};

// The rooms' requests through a chess game's bean, by the broadcast operations of its
// shared half; a variation move carries its promotion code when MoveCode.
template <class Bean, bool MoveCode>
class TKQChessBocBeanSend : public IKQChessBocRoomSend
{
public:
    explicit TKQChessBocBeanSend(Bean& bean) : m_bean(bean) {}
    // The requests through bean, none without one.
    static std::unique_ptr<IKQChessBocRoomSend> of(Bean* bean)
    {
        return bean ? std::make_unique<TKQChessBocBeanSend>(*bean) : nullptr;
    }
    void boc_ChgSts(qint32 rmid, qint32 mode, qint32 stidx) override { m_bean.bocChangeState(rmid, mode, stidx); }
    void boc_GoStep(qint32 rmid, const QPoint& src, const QPoint& dst, qint32 code) override
    {
        m_bean.bocMove(rmid, src, dst, MoveCode ? QStringList{QString::number(code)} : QStringList());
    }
    void boc_AddMark(qint32 rmid, const QString& letter, qint32 x, qint32 y) override
    {
        m_bean.bocMark(rmid, letter, x, y);
    }
    void boc_ClrMark(qint32 rmid) override { m_bean.bocClearMarks(rmid); }
    void boc_BkOne(qint32 rmid, qint32 stidx) override { m_bean.bocBack(rmid, stidx, false); }
    void boc_Bk5(qint32 rmid, qint32 stidx) override { m_bean.bocBack(rmid, stidx, true); }
    void boc_BkSt(qint32 rmid) override { m_bean.bocToStart(rmid); }
    void boc_GNOne(qint32 rmid, qint32 stidx) override { m_bean.bocNext(rmid, stidx, false); }
    void boc_GN5(qint32 rmid, qint32 stidx) override { m_bean.bocNext(rmid, stidx, true); }
    void boc_Publish(qint32 rmid, const TKQZerinSmcDgm& dgm, const QString& note) override
    {
        m_bean.bocDiagram(rmid, dgm.sdgm_stdidx, dgm.sdgm_usid, dgm.sdgm_qpinfo, QString(), note);
    }
    void boc_Leave(qint32 relatrm, qint32 rmid, bool isend) override { m_bean.bocLeave(relatrm, rmid, isend); }
    void boc_AudienceLeave(qint32 relatrm, qint32 rmid) override { m_bean.bocAudienceLeave(relatrm, rmid); }

private:
    Bean& m_bean;
};

// A letter mark of a study: a board point and its one-character text.
struct KQBocMark
{
    QPoint pos;
    QString text;
    bool operator==(const KQBocMark&) const = default;
};

// What both commentary boards keep besides their moves, the board operations they stand
// on, and how they step through the live record, whatever the game's move.
class TKQChessBocCourse
{
public:
    virtual ~TKQChessBocCourse() = default;

    int Index_QPStep = -1; // record moves on the board
    int Boc_Mode = KQBocMode::None;
    QList<KQBocMark> Add_Marks;
    int VRGM_REGCT = 0; // live take-backs during a study

    // The marks drawn again (in a study only).
    void to_PaintAddMark()
    {
        if (Boc_Mode != KQBocMode::Study)
            return;
        for (const KQBocMark& m : Add_Marks)
            bd_DrawMark(m);
    }

protected:
    virtual bool bd_Back(bool painted) = 0;
    // The board cleared and set to the opening, repainted without marks.
    virtual void bd_ToOpening() = 0;
    // The board at the record's start (its set-up pieces, else the opening), repainted.
    virtual void bd_ToRecordStart() = 0;
    virtual int bd_HistoryLen() const = 0;
    // The board repainted at its size (pieces and the last-move marks).
    virtual void bd_Repaint() = 0;
    virtual void bd_DrawMark(const KQBocMark& mark) = 0;
    virtual void bd_ClearMarks() = 0;
    // The live record's length, and its move i played on the board.
    virtual int record_Size() const = 0;
    virtual void record_Play(int i, bool painted) = 0;

    void repaint()
    {
        bd_Repaint();
        to_PaintAddMark();
    }
    bool canForward() const { return Index_QPStep >= 0 && Index_QPStep < record_Size(); }
    // Record steps; false when there is nothing to do.
    bool qp_GoNext()
    {
        if (!canForward())
            return false;
        record_Play(Index_QPStep++, true);
        return true;
    }
    bool qp_GoNext5() { return forward(5); }
    bool qp_GoEnd() { return forward(record_Size()); }
    bool qp_BackOne()
    {
        if (record_Size() == 0 || Index_QPStep <= 0)
            return false;
        bd_Back(true);
        --Index_QPStep;
        return true;
    }
    bool qp_BackFive()
    {
        if (record_Size() == 0 || Index_QPStep <= 0)
            return false;
        for (int i = 0; i < 5 && Index_QPStep > 0; ++i) {
            bd_Back(false);
            --Index_QPStep;
        }
        repaint();
        return true;
    }
    bool qp_BackStart()
    {
        if (record_Size() == 0 || Index_QPStep <= 0)
            return false;
        Index_QPStep = 0;
        bd_ToRecordStart();
        return true;
    }
    // Record moves taken back one by one with painting while the board shows more than n
    // of them (or up to count of them, not below the start).
    void back_To(int n)
    {
        while (Index_QPStep > n && Index_QPStep > 0) {
            bd_Back(true);
            --Index_QPStep;
        }
    }
    void back_Live(int count)
    {
        for (; count > 0; --count)
            back_To(Index_QPStep - 1);
    }

private:
    bool forward(int most)
    {
        if (!canForward())
            return false;
        for (int i = 0; i < most && Index_QPStep < record_Size(); ++i)
            record_Play(Index_QPStep++, false);
        repaint();
        return true;
    }
};

// What both commentary boards keep of a game's moves.
template <class Move>
class TKQChessBocRecord : public TKQChessBocCourse
{
public:
    QList<Move> Manul_Moves; // the live record
    QList<Move> St_AddMoves; // the study's moves

protected:
    // A move on the board; false when the rules refuse it.
    virtual bool bd_Play(const Move& mv, bool painted) = 0;
    int record_Size() const override { return int(Manul_Moves.size()); }
    void record_Play(int i, bool painted) override { bd_Play(Manul_Moves.at(i), painted); }

    // The live game's last move taken off the record. Following the game (Live) the board
    // takes it back too; a study counts it for the study's end; browsing (browsing: a mode
    // that follows the record's end) the board takes it back where it stood one past the
    // new end, and comes to that end unless it stood before it.
    enum class LiveBack { None, Followed, Reached, Kept };
    LiveBack back_LiveMove(bool browsing)
    {
        if (Manul_Moves.isEmpty())
            return LiveBack::None;
        Manul_Moves.removeLast();
        const int n = record_Size();
        if (Boc_Mode == KQBocMode::Study) {
            ++VRGM_REGCT;
            return LiveBack::Kept;
        }
        const bool live = Boc_Mode == KQBocMode::Live;
        if (!live && !browsing)
            return LiveBack::Kept;
        VRGM_REGCT = 0;
        if (!live && Index_QPStep < n)
            return LiveBack::Kept;
        if (live ? Index_QPStep > n : Index_QPStep == n + 1)
            this->bd_Back(true);
        Index_QPStep = n;
        return live ? LiveBack::Followed : LiveBack::Reached;
    }
};

// The commentator's board.
template <class Move>
class TKQChessBocCommentator : public TKQChessBocRecord<Move>
{
public:
    static constexpr int kMaxMarks = 26;

    // The way to the server; nothing is sent without one.
    IKQBocSend* Trs_Send = nullptr;
    qint32 Boc_RoomID = 0;
    // The messages of a variation move that ends the game (a language key).
    std::function<void(const QString& key)> onMessage;

    using Base = TKQChessBocRecord<Move>;
    using Base::Manul_Moves;
    using Base::St_AddMoves;
    int Index_StdStep = -1; // variation moves on the board
    bool Is_AddMark = false;
    int gm_now_mode = KQBocGame::NotStarted;

    void set_MngIniInfo(int gmmode, const QList<Move>& strec)
    {
        gm_now_mode = gmmode;
        if (gmmode == KQBocGame::NotStarted) {
            this->Boc_Mode = KQBocMode::None;
            return;
        }
        net_RmGoStart();
        if (!strec.isEmpty()) {
            Manul_Moves = strec;
            this->bd_ToOpening();
            for (const Move& mv : strec)
                this->bd_Play(mv, false);
            this->bd_Repaint();
        }
        this->Index_QPStep = int(Manul_Moves.size());
    }

    void net_RmGoStart()
    {
        this->bd_ToOpening();
        this->Boc_Mode = KQBocMode::Live;
        Is_AddMark = false;
        this->Index_QPStep = 0;
        Index_StdStep = 0;
        this->Add_Marks.clear();
        St_AddMoves.clear();
        Manul_Moves.clear();
        this->VRGM_REGCT = 0;
        gm_now_mode = KQBocGame::Playing;
        after_StudyCleared();
    }

    void net_RmGoStone(const Move& mv)
    {
        Manul_Moves.append(mv);
        if (this->Boc_Mode == KQBocMode::Live)
            doqp_goNext(false);
    }

    void net_RmRegret()
    {
        if (this->back_LiveMove(this->Boc_Mode == KQBocMode::Replay) != Base::LiveBack::Reached)
            return;
        this->Boc_Mode = KQBocMode::Live;
        send([&](IKQBocSend& s) { s.boc_ChgSts(Boc_RoomID, KQBocMode::Live, this->Index_QPStep); });
    }

    // ---- navigation ----
    int doqp_goStart()
    {
        if (this->Boc_Mode == KQBocMode::Study) {
            if (!std_BackStart())
                return -1;
            send([&](IKQBocSend& s) { s.boc_BkSt(Boc_RoomID); });
            return -1;
        }
        if (!browsing() || !this->qp_BackStart())
            return -1;
        send([&](IKQBocSend& s) { s.boc_BkSt(Boc_RoomID); });
        to_Replay();
        return this->Index_QPStep;
    }
    int doqp_goPres5()
    {
        return back(&TKQChessBocCommentator::std_BackFive, &TKQChessBocCommentator::qp_BackFive, true);
    }
    int doqp_goPres() { return back(&TKQChessBocCommentator::std_BackOne, &TKQChessBocCommentator::qp_BackOne, false); }

    int doqp_goNext(bool sdnet)
    {
        if (!browsing() || !this->canForward())
            return -1;
        this->bd_Play(Manul_Moves.at(this->Index_QPStep), true);
        ++this->Index_QPStep;
        if (sdnet && this->Boc_Mode == KQBocMode::Replay) {
            if (!to_LiveAtEnd())
                send([&](IKQBocSend& s) { s.boc_GNOne(Boc_RoomID, this->Index_QPStep); });
        }
        return this->Index_QPStep;
    }
    int doqp_goNext5()
    {
        if (!browsing() || !this->qp_GoNext5())
            return -1;
        if (this->Boc_Mode == KQBocMode::Replay && !to_LiveAtEnd())
            send([&](IKQBocSend& s) { s.boc_GN5(Boc_RoomID, this->Index_QPStep); });
        return this->Index_QPStep;
    }
    int doqp_goEnd()
    {
        if (!browsing() || !this->qp_GoEnd())
            return -1;
        if (this->Boc_Mode == KQBocMode::Replay)
            to_LiveAtEnd();
        return this->Index_QPStep;
    }

    // ---- the study ----
    bool set_ToStudy(bool isstdy) { return isstdy ? begin_Study() : end_Study(); }
    bool set_MoadToAdd(bool isadd)
    {
        if (this->Boc_Mode != KQBocMode::Study || Is_AddMark == isadd)
            return false;
        Is_AddMark = isadd;
        return true;
    }
    void rmw_clrAllMark()
    {
        if (this->Boc_Mode == KQBocMode::Study)
            clear_AddMark(true);
    }
    bool clear_AddMark(bool netsdmsg)
    {
        if (this->Add_Marks.isEmpty())
            return false;
        this->Add_Marks.clear();
        this->bd_ClearMarks();
        if (netsdmsg)
            send([&](IKQBocSend& s) { s.boc_ClrMark(Boc_RoomID); });
        return true;
    }
    // A letter mark at a board point: A to Z in placing order, a 27th refused.
    bool add_ChrMark(const QPoint& pt)
    {
        if (this->Boc_Mode != KQBocMode::Study || this->Add_Marks.size() >= kMaxMarks)
            return false;
        const KQBocMark mark{pt, QString(QChar(char16_t(u'A' + this->Add_Marks.size())))};
        this->Add_Marks.append(mark);
        this->bd_DrawMark(mark);
        send([&](IKQBocSend& s) { s.boc_AddMark(Boc_RoomID, mark.text, pt.x(), pt.y()); });
        return true;
    }
    // A variation move the board has just played in the study: told and kept.
    void study_MovePlayed(const Move& mv, const QPoint& src, const QPoint& dst, qint32 code)
    {
        send([&](IKQBocSend& s) { s.boc_GoStep(Boc_RoomID, src, dst, code); });
        St_AddMoves.append(mv);
        ++Index_StdStep;
    }

protected:
    // The selection cleared and the board's pieces taken for a diagram's set-up.
    virtual void study_Begins() = 0;
    // The selection cleared when a study ends or a game starts.
    virtual void after_StudyCleared() = 0;

private:
    template <class F>
    void send(F f)
    {
        if (Trs_Send)
            f(*Trs_Send);
    }
    bool browsing() const { return this->Boc_Mode == KQBocMode::Live || this->Boc_Mode == KQBocMode::Replay; }
    void to_Replay()
    {
        if (this->Boc_Mode == KQBocMode::Live) {
            this->Boc_Mode = KQBocMode::Replay;
            send([&](IKQBocSend& s) { s.boc_ChgSts(Boc_RoomID, KQBocMode::Replay, this->Index_QPStep); });
        }
    }
    // While replaying, at the record's end the board follows the live game again.
    bool to_LiveAtEnd()
    {
        if (this->Index_QPStep < Manul_Moves.size())
            return false;
        this->Boc_Mode = KQBocMode::Live;
        send([&](IKQBocSend& s) { s.boc_ChgSts(Boc_RoomID, KQBocMode::Live, this->Index_QPStep); });
        return true;
    }
    int back(bool (TKQChessBocCommentator::*study)(), bool (TKQChessBocCommentator::*record)(), bool five)
    {
        auto tell = [&] {
            send([&](IKQBocSend& s) {
                if (five)
                    s.boc_Bk5(Boc_RoomID, this->Index_QPStep);
                else
                    s.boc_BkOne(Boc_RoomID, this->Index_QPStep);
            });
        };
        if (this->Boc_Mode == KQBocMode::Study) {
            if ((this->*study)())
                tell();
            return -1;
        }
        if (!browsing() || !(this->*record)())
            return -1;
        tell();
        to_Replay();
        return this->Index_QPStep;
    }

    bool std_BackOne()
    {
        if (Index_StdStep < 1 || this->bd_HistoryLen() == 0 || St_AddMoves.isEmpty())
            return false;
        this->bd_Back(true);
        St_AddMoves.removeLast();
        --Index_StdStep;
        return true;
    }
    bool std_BackFive()
    {
        if (Index_StdStep <= 0 || this->bd_HistoryLen() == 0 || St_AddMoves.isEmpty())
            return false;
        for (int i = 0; i < 5 && Index_StdStep > 0 && !St_AddMoves.isEmpty(); ++i) {
            --Index_StdStep;
            this->bd_Back(false);
            St_AddMoves.removeLast();
        }
        this->repaint();
        return true;
    }
    bool std_BackStart()
    {
        if (Index_StdStep <= 0 || this->bd_HistoryLen() == 0)
            return false;
        for (qsizetype i = 0; i < St_AddMoves.size(); ++i)
            this->bd_Back(false);
        Index_StdStep = 0;
        St_AddMoves.clear();
        this->repaint();
        return true;
    }

    bool begin_Study()
    {
        if (!browsing())
            return false;
        St_AddMoves.clear();
        clear_AddMark(false);
        study_Begins();
        Index_StdStep = 0;
        this->Boc_Mode = KQBocMode::Study;
        send([&](IKQBocSend& s) { s.boc_ChgSts(Boc_RoomID, KQBocMode::Study, this->Index_QPStep); });
        return true;
    }
    bool end_Study()
    {
        if (this->Boc_Mode != KQBocMode::Study)
            return false;
        clear_AddMark(false);
        std_BackStart();
        const int n = int(Manul_Moves.size());
        const int target = qMin(this->Index_QPStep, n);
        this->back_Live(this->VRGM_REGCT);
        this->VRGM_REGCT = 0;
        this->Boc_Mode = target < n ? KQBocMode::Replay : KQBocMode::Live;
        while (this->Index_QPStep < target)
            doqp_goNext(false);
        this->back_To(target);
        Is_AddMark = false;
        Index_StdStep = 0;
        after_StudyCleared();
        send([&](IKQBocSend& s) { s.boc_ChgSts(Boc_RoomID, this->Boc_Mode, this->Index_QPStep); });
        return true;
    }
};

// The audience's board.
template <class Move>
class TKQChessBocAudience : public TKQChessBocRecord<Move>
{
public:
    using Base = TKQChessBocRecord<Move>;
    using Base::Manul_Moves;
    using Base::St_AddMoves;
    int RMW_MODE = KQBocMode::None; // the commentator's mode as last told (this->Boc_Mode: what the board shows)
    int StdIdx_Mng = -1;            // the commentator's record position

    void set_MngIniInfo(bool gmisstart, int mngmode, int mngstidx, const QList<Move>& strec,
                        const QList<Move>& stdymoves, const QList<KQBocMark>& marks)
    {
        if (!gmisstart) {
            this->Boc_Mode = RMW_MODE = KQBocMode::None;
            return;
        }
        this->bd_ToOpening();
        this->bd_ClearMarks();
        this->Add_Marks.clear();
        St_AddMoves.clear();
        Manul_Moves = strec;
        this->Boc_Mode = RMW_MODE = mngmode;
        StdIdx_Mng = mngstidx;
        this->Index_QPStep = 0;
        if (atEnd(mngmode)) {
            StdIdx_Mng = int(strec.size());
            this->qp_GoEnd();
            return;
        }
        qp_GoToIdx(mngstidx);
        if (mngmode == KQBocMode::Replay)
            return;
        for (const Move& mv : stdymoves) {
            St_AddMoves.append(mv);
            this->bd_Play(mv, true);
        }
        for (const KQBocMark& m : marks) {
            this->Add_Marks.append(m);
            this->bd_DrawMark(m);
        }
    }

    void net_RmGoStart()
    {
        this->bd_ToOpening();
        this->bd_ClearMarks();
        this->Index_QPStep = 0;
        StdIdx_Mng = 0;
        this->Add_Marks.clear();
        St_AddMoves.clear();
        Manul_Moves.clear();
        this->VRGM_REGCT = 0;
        this->Boc_Mode = RMW_MODE = KQBocMode::Live;
    }
    void net_RmGoStone(const Move& mv)
    {
        Manul_Moves.append(mv);
        if (this->Boc_Mode == KQBocMode::Live)
            this->qp_GoNext();
        if (RMW_MODE == KQBocMode::Live)
            StdIdx_Mng = int(Manul_Moves.size());
    }
    void net_RmRegret()
    {
        const bool replay = this->Boc_Mode == KQBocMode::Replay;
        const auto r = this->back_LiveMove(replay || this->Boc_Mode == KQBocMode::SelfBrowse);
        if (r == Base::LiveBack::Followed || (r == Base::LiveBack::Reached && replay)) {
            StdIdx_Mng = this->Index_QPStep;
            this->Boc_Mode = KQBocMode::Live;
        }
    }

    // ---- the commentator's steps as relayed ----
    int rmw_change_mode(int resmode, int mngstidx)
    {
        if (this->Boc_Mode == KQBocMode::None)
            return 0;
        RMW_MODE = resmode;
        StdIdx_Mng = mngstidx;
        const int k = int(St_AddMoves.size());
        St_AddMoves.clear();
        this->Add_Marks.clear();
        if (this->Boc_Mode == KQBocMode::SelfBrowse)
            return 0;
        this->bd_ClearMarks();
        if (this->Boc_Mode == KQBocMode::Study) {
            for (int i = 0; i < k; ++i)
                this->bd_Back(true);
            this->back_Live(this->VRGM_REGCT);
            this->VRGM_REGCT = 0;
            while (this->Index_QPStep < mngstidx && this->qp_GoNext()) {
            }
            this->back_To(mngstidx);
        }
        this->Boc_Mode = RMW_MODE;
        if (atEnd(this->Boc_Mode)) {
            const int n = int(Manul_Moves.size());
            if (this->Index_QPStep <= n)
                this->qp_GoEnd();
            else
                this->back_To(n);
            this->Index_QPStep = n;
        }
        this->repaint();
        return 0;
    }
    int rmw_go_Next(int mngstidx) { return relayForward(mngstidx, &TKQChessBocAudience::qp_GoNext); }
    int rmw_go_Next5(int mngstidx) { return relayForward(mngstidx, &TKQChessBocAudience::qp_GoNext5); }
    int rmw_go_End(int mngstidx) { return relayForward(mngstidx, &TKQChessBocAudience::qp_GoEnd); }
    int rmw_go_Pres(int mngstidx)
    {
        return relayBack(mngstidx, 1, &TKQChessBocAudience::std_BackOne, &TKQChessBocAudience::qp_BackOne);
    }
    int rmw_go_Pres5(int mngstidx)
    {
        return relayBack(mngstidx, 5, &TKQChessBocAudience::std_BackFive, &TKQChessBocAudience::qp_BackFive);
    }
    int rmw_go_Start()
    {
        if (this->Boc_Mode == KQBocMode::None)
            return -1;
        if (this->Boc_Mode == KQBocMode::SelfBrowse) {
            if (RMW_MODE != KQBocMode::Study)
                StdIdx_Mng = 0;
            St_AddMoves.clear();
            return -1;
        }
        if (RMW_MODE == KQBocMode::Study) {
            std_BackStart();
            return -1;
        }
        StdIdx_Mng = 0;
        return this->qp_BackStart() ? this->Index_QPStep : -1;
    }
    int rmw_sty_AddStone(const Move& mv)
    {
        St_AddMoves.append(mv);
        if (this->Boc_Mode == KQBocMode::SelfBrowse)
            return 0;
        this->bd_Play(mv, true);
        return 1;
    }
    int rmw_sty_AddMark(const QPoint& pt, const QString& letter)
    {
        const KQBocMark mark{pt, letter};
        this->Add_Marks.append(mark);
        if (this->Boc_Mode == KQBocMode::SelfBrowse)
            return 0;
        this->bd_DrawMark(mark);
        return 1;
    }
    int rmw_sty_ClearMark()
    {
        clear_AddMark(this->Boc_Mode != KQBocMode::SelfBrowse);
        return 0;
    }
    bool clear_AddMark(bool needrepaint)
    {
        if (this->Add_Marks.isEmpty())
            return false;
        this->Add_Marks.clear();
        if (needrepaint)
            this->bd_ClearMarks();
        return true;
    }

    // ---- the user's own browsing ----
    int cli_go_Start() { return cli(&TKQChessBocAudience::qp_BackStart); }
    int cli_go_Pres5() { return cli(&TKQChessBocAudience::qp_BackFive); }
    int cli_go_Pres() { return cli(&TKQChessBocAudience::qp_BackOne); }
    int cli_go_Next() { return cli(&TKQChessBocAudience::qp_GoNext); }
    int cli_go_Next5() { return cli(&TKQChessBocAudience::qp_GoNext5); }
    int cli_go_End() { return cli(&TKQChessBocAudience::qp_GoEnd); }

    // Browsing alone starts at the record's start: the commentator's study moves and
    // marks leave the board with it.
    bool to_LkOnGmQPMode()
    {
        if (this->Boc_Mode == KQBocMode::None || this->Boc_Mode == KQBocMode::SelfBrowse)
            return false;
        this->Boc_Mode = KQBocMode::SelfBrowse;
        this->bd_ClearMarks();
        this->Index_QPStep = 0;
        this->bd_ToRecordStart();
        return true;
    }
    bool to_RefreshWithTeacher()
    {
        if (this->Boc_Mode != KQBocMode::SelfBrowse)
            return false;
        this->Boc_Mode = RMW_MODE;
        if (atEnd(this->Boc_Mode)) {
            this->qp_GoEnd();
            return true;
        }
        qp_GoToIdx(StdIdx_Mng);
        if (this->Boc_Mode == KQBocMode::Study) {
            for (const Move& mv : St_AddMoves)
                this->bd_Play(mv, true);
            this->to_PaintAddMark();
        }
        return true;
    }

private:
    static bool atEnd(int mode) { return mode == KQBocMode::Live || mode == KQBocMode::Over; }

    int relayForward(int mngstidx, bool (TKQChessBocAudience::*step)())
    {
        if (this->Boc_Mode == KQBocMode::None)
            return -1;
        StdIdx_Mng = mngstidx;
        if (this->Boc_Mode == KQBocMode::SelfBrowse)
            return -1;
        return (this->*step)() ? this->Index_QPStep : -1;
    }
    int relayBack(int mngstidx, int count, bool (TKQChessBocAudience::*study)(), bool (TKQChessBocAudience::*record)())
    {
        StdIdx_Mng = mngstidx;
        if (this->Boc_Mode == KQBocMode::None)
            return -1;
        if (this->Boc_Mode == KQBocMode::SelfBrowse) {
            for (int i = 0; i < count && !St_AddMoves.isEmpty(); ++i)
                St_AddMoves.removeLast();
            return -1;
        }
        if (RMW_MODE == KQBocMode::Study) {
            (this->*study)();
            return -1;
        }
        return (this->*record)() ? this->Index_QPStep : -1;
    }
    int cli(bool (TKQChessBocAudience::*step)())
    {
        if (this->Boc_Mode != KQBocMode::SelfBrowse)
            return -1;
        return (this->*step)() ? this->Index_QPStep : -1;
    }

    bool qp_GoToIdx(int n)
    {
        if (Manul_Moves.isEmpty() || n < 0 || n == this->Index_QPStep)
            return false;
        n = qMin(n, int(Manul_Moves.size()));
        while (this->Index_QPStep < n)
            this->bd_Play(Manul_Moves.at(this->Index_QPStep++), false);
        while (this->Index_QPStep > n) {
            this->bd_Back(false);
            --this->Index_QPStep;
        }
        this->repaint();
        return true;
    }
    bool std_BackOne()
    {
        if (this->bd_HistoryLen() == 0 || St_AddMoves.isEmpty())
            return false;
        this->bd_Back(true);
        St_AddMoves.removeLast();
        return true;
    }
    bool std_BackFive()
    {
        if (this->bd_HistoryLen() == 0 || St_AddMoves.isEmpty())
            return false;
        for (int i = 0; i < 5 && !St_AddMoves.isEmpty(); ++i) {
            this->bd_Back(false);
            St_AddMoves.removeLast();
        }
        this->repaint();
        return true;
    }
    bool std_BackStart()
    {
        if (this->bd_HistoryLen() == 0 || St_AddMoves.isEmpty())
            return false;
        for (qsizetype i = 0; i < St_AddMoves.size(); ++i)
            this->bd_Back(false);
        St_AddMoves.clear();
        this->repaint();
        return true;
    }
};

class QWidget;
class TKQGoResourceMIX;

// Relayed marks of the wire (a text and a point each) as board marks; a mark without
// text is left out.
template <class MarkList>
QList<KQBocMark> kqBocMarks(const MarkList& marks)
{
    QList<KQBocMark> out;
    for (const auto& m : marks) {
        if (const auto letter = KQBocRules::markLetter(m.mk_val))
            out.append(KQBocMark{m.mk_pos, QString(*letter)});
    }
    return out;
}

// A commentary board of one game: the course Course (TKQChessBocCommentator or
// TKQChessBocAudience of the game's move) on the game's board base Show, its board
// operations by the game's board B: firstDown(board) (the first mover at the bottom),
// play(board, move, painted), toOpening(board), toRecordStart(board) (no set-up pieces),
// repaint(board) (the pieces and the last-move marks at the board's size),
// markShown(board, point) (where a board point's mark is drawn) and CoordsKeepMarks (the
// letter marks drawn again over new coordinates).
template <class Show, class Course, class B>
class TKQChessBocBoardOf : public Show, public Course
{
public:
    using Move = typename B::Move;
    using BocCourse = Course;

    TKQChessBocBoardOf(QWidget* Owner, TKQGoResourceMIX* resmix) : Show(Owner, resmix) { B::firstDown(*this); }

    // The room's number on the board (and on the commentator's requests).
    void set_RoomID(qint32 rmid)
    {
        this->Room_ID = rmid;
        if constexpr (std::is_same_v<Course, TKQChessBocCommentator<Move>>)
            this->Boc_RoomID = rmid;
    }

    void to_ResizeBdSize()
    {
        B::repaint(*this);
        this->to_PaintAddMark();
    }
    void to_PaintBoardCod()
    {
        Show::to_PaintBoardCod();
        if constexpr (B::CoordsKeepMarks)
            this->to_PaintAddMark();
    }

protected:
    bool bd_Play(const Move& mv, bool painted) override { return B::play(*this, mv, painted); }
    bool bd_Back(bool painted) override { return painted ? this->goBack_OneStepBase() : this->go_LogicBackOneStep(); }
    void bd_ToOpening() override { B::toOpening(*this); }
    void bd_ToRecordStart() override { B::toRecordStart(*this); }
    int bd_HistoryLen() const override { return this->get_NowStoneIndex(); }
    void bd_Repaint() override { B::repaint(*this); }
    void bd_DrawMark(const KQBocMark& mark) override
    {
        const QPoint d = B::markShown(*this, mark.pos);
        this->paint_ctrl->Draw_ChrMark(d.x(), d.y(), mark.text);
    }
    void bd_ClearMarks() override { this->paint_ctrl->clrDraw_ChrNumMarks(); }
};
