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

// The board operations both commentary boards stand on.
template <class Move>
class TKQChessBocBoardOps
{
public:
    virtual ~TKQChessBocBoardOps() = default;

protected:
    // A move on the board; false when the rules refuse it.
    virtual bool bd_Play(const Move& mv, bool painted) = 0;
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
};

// What both commentary boards keep and how both step through the live record.
template <class Move>
class TKQChessBocRecord : public TKQChessBocBoardOps<Move>
{
public:
    QList<Move> Manul_Moves; // the live record
    int Index_QPStep = -1;   // record moves on the board
    int Boc_Mode = KQBocMode::None;
    QList<Move> St_AddMoves; // the study's moves
    QList<KQBocMark> Add_Marks;
    int VRGM_REGCT = 0; // live take-backs during a study

    // The marks drawn again (in a study only).
    void to_PaintAddMark()
    {
        if (Boc_Mode != KQBocMode::Study)
            return;
        for (const KQBocMark& m : Add_Marks)
            this->bd_DrawMark(m);
    }

protected:
    void repaint()
    {
        this->bd_Repaint();
        to_PaintAddMark();
    }
    bool canForward() const { return Index_QPStep >= 0 && Index_QPStep < Manul_Moves.size(); }
    // Record steps; false when there is nothing to do.
    bool qp_GoNext()
    {
        if (!canForward())
            return false;
        this->bd_Play(Manul_Moves.at(Index_QPStep++), true);
        return true;
    }
    bool qp_GoNext5() { return forward(5); }
    bool qp_GoEnd() { return forward(int(Manul_Moves.size())); }
    bool qp_BackOne()
    {
        if (Manul_Moves.isEmpty() || Index_QPStep <= 0)
            return false;
        this->bd_Back(true);
        --Index_QPStep;
        return true;
    }
    bool qp_BackFive()
    {
        if (Manul_Moves.isEmpty() || Index_QPStep <= 0)
            return false;
        for (int i = 0; i < 5 && Index_QPStep > 0; ++i) {
            this->bd_Back(false);
            --Index_QPStep;
        }
        repaint();
        return true;
    }
    bool qp_BackStart()
    {
        if (Manul_Moves.isEmpty() || Index_QPStep <= 0)
            return false;
        Index_QPStep = 0;
        this->bd_ToRecordStart();
        return true;
    }
    // Record moves taken back one by one with painting while the board shows more than n
    // of them (or up to count of them, not below the start).
    void back_To(int n)
    {
        while (Index_QPStep > n && Index_QPStep > 0) {
            this->bd_Back(true);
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
        for (int i = 0; i < most && Index_QPStep < Manul_Moves.size(); ++i)
            this->bd_Play(Manul_Moves.at(Index_QPStep++), false);
        repaint();
        return true;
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

    using Base = TKQChessBocRecord<Move>;
    using Base::Add_Marks;
    using Base::Boc_Mode;
    using Base::Index_QPStep;
    using Base::Manul_Moves;
    using Base::St_AddMoves;
    using Base::to_PaintAddMark;
    using Base::VRGM_REGCT;
    int Index_StdStep = -1; // variation moves on the board
    bool Is_AddMark = false;
    int gm_now_mode = KQBocGame::NotStarted;

    void set_MngIniInfo(int gmmode, const QList<Move>& strec)
    {
        gm_now_mode = gmmode;
        if (gmmode == KQBocGame::NotStarted) {
            Boc_Mode = KQBocMode::None;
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
        Index_QPStep = int(Manul_Moves.size());
    }

    void net_RmGoStart()
    {
        this->bd_ToOpening();
        Boc_Mode = KQBocMode::Live;
        Is_AddMark = false;
        Index_QPStep = 0;
        Index_StdStep = 0;
        Add_Marks.clear();
        St_AddMoves.clear();
        Manul_Moves.clear();
        VRGM_REGCT = 0;
        gm_now_mode = KQBocGame::Playing;
        after_StudyCleared();
    }

    void net_RmGoStone(const Move& mv)
    {
        Manul_Moves.append(mv);
        if (Boc_Mode == KQBocMode::Live)
            doqp_goNext(false);
    }

    void net_RmRegret()
    {
        if (Manul_Moves.isEmpty())
            return;
        Manul_Moves.removeLast();
        const int n = int(Manul_Moves.size());
        switch (Boc_Mode) {
        case KQBocMode::Live:
            if (Index_QPStep > n)
                this->bd_Back(true);
            Index_QPStep = n;
            VRGM_REGCT = 0;
            break;
        case KQBocMode::Replay:
            VRGM_REGCT = 0;
            if (Index_QPStep < n)
                return;
            if (Index_QPStep == n + 1)
                this->bd_Back(true);
            Index_QPStep = n;
            Boc_Mode = KQBocMode::Live;
            send([&](IKQBocSend& s) { s.boc_ChgSts(Boc_RoomID, KQBocMode::Live, n); });
            break;
        case KQBocMode::Study:
            ++VRGM_REGCT;
            break;
        default:
            break;
        }
    }

    // ---- navigation ----
    int doqp_goStart()
    {
        if (Boc_Mode == KQBocMode::Study) {
            if (!std_BackStart())
                return -1;
            send([&](IKQBocSend& s) { s.boc_BkSt(Boc_RoomID); });
            return -1;
        }
        if (!browsing() || !qp_BackStart())
            return -1;
        send([&](IKQBocSend& s) { s.boc_BkSt(Boc_RoomID); });
        to_Replay();
        return Index_QPStep;
    }
    int doqp_goPres5()
    {
        return back(&TKQChessBocCommentator::std_BackFive, &TKQChessBocCommentator::qp_BackFive, true);
    }
    int doqp_goPres() { return back(&TKQChessBocCommentator::std_BackOne, &TKQChessBocCommentator::qp_BackOne, false); }

    int doqp_goNext(bool sdnet)
    {
        if (!browsing() || !canForward())
            return -1;
        this->bd_Play(Manul_Moves.at(Index_QPStep), true);
        ++Index_QPStep;
        if (sdnet && Boc_Mode == KQBocMode::Replay) {
            if (!to_LiveAtEnd())
                send([&](IKQBocSend& s) { s.boc_GNOne(Boc_RoomID, Index_QPStep); });
        }
        return Index_QPStep;
    }
    int doqp_goNext5()
    {
        if (!browsing() || !qp_GoNext5())
            return -1;
        if (Boc_Mode == KQBocMode::Replay && !to_LiveAtEnd())
            send([&](IKQBocSend& s) { s.boc_GN5(Boc_RoomID, Index_QPStep); });
        return Index_QPStep;
    }
    int doqp_goEnd()
    {
        if (!browsing() || !qp_GoEnd())
            return -1;
        if (Boc_Mode == KQBocMode::Replay)
            to_LiveAtEnd();
        return Index_QPStep;
    }

    // ---- the study ----
    bool set_ToStudy(bool isstdy) { return isstdy ? begin_Study() : end_Study(); }
    bool set_MoadToAdd(bool isadd)
    {
        if (Boc_Mode != KQBocMode::Study || Is_AddMark == isadd)
            return false;
        Is_AddMark = isadd;
        return true;
    }
    void rmw_clrAllMark()
    {
        if (Boc_Mode == KQBocMode::Study)
            clear_AddMark(true);
    }
    bool clear_AddMark(bool netsdmsg)
    {
        if (Add_Marks.isEmpty())
            return false;
        Add_Marks.clear();
        this->bd_ClearMarks();
        if (netsdmsg)
            send([&](IKQBocSend& s) { s.boc_ClrMark(Boc_RoomID); });
        return true;
    }
    // A letter mark at a board point: A to Z in placing order, a 27th refused.
    bool add_ChrMark(const QPoint& pt)
    {
        if (Boc_Mode != KQBocMode::Study || Add_Marks.size() >= kMaxMarks)
            return false;
        const KQBocMark mark{pt, QString(QChar(char16_t(u'A' + Add_Marks.size())))};
        Add_Marks.append(mark);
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
    using Base::back_Live;
    using Base::back_To;
    using Base::canForward;
    using Base::qp_BackFive;
    using Base::qp_BackOne;
    using Base::qp_BackStart;
    using Base::qp_GoEnd;
    using Base::qp_GoNext5;
    using Base::repaint;

    template <class F>
    void send(F f)
    {
        if (Trs_Send)
            f(*Trs_Send);
    }
    bool browsing() const { return Boc_Mode == KQBocMode::Live || Boc_Mode == KQBocMode::Replay; }
    void to_Replay()
    {
        if (Boc_Mode == KQBocMode::Live) {
            Boc_Mode = KQBocMode::Replay;
            send([&](IKQBocSend& s) { s.boc_ChgSts(Boc_RoomID, KQBocMode::Replay, Index_QPStep); });
        }
    }
    // While replaying, at the record's end the board follows the live game again.
    bool to_LiveAtEnd()
    {
        if (Index_QPStep < Manul_Moves.size())
            return false;
        Boc_Mode = KQBocMode::Live;
        send([&](IKQBocSend& s) { s.boc_ChgSts(Boc_RoomID, KQBocMode::Live, Index_QPStep); });
        return true;
    }
    int back(bool (TKQChessBocCommentator::*study)(), bool (TKQChessBocCommentator::*record)(), bool five)
    {
        auto tell = [&] {
            send([&](IKQBocSend& s) {
                if (five)
                    s.boc_Bk5(Boc_RoomID, Index_QPStep);
                else
                    s.boc_BkOne(Boc_RoomID, Index_QPStep);
            });
        };
        if (Boc_Mode == KQBocMode::Study) {
            if ((this->*study)())
                tell();
            return -1;
        }
        if (!browsing() || !(this->*record)())
            return -1;
        tell();
        to_Replay();
        return Index_QPStep;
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
        repaint();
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
        repaint();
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
        Boc_Mode = KQBocMode::Study;
        send([&](IKQBocSend& s) { s.boc_ChgSts(Boc_RoomID, KQBocMode::Study, Index_QPStep); });
        return true;
    }
    bool end_Study()
    {
        if (Boc_Mode != KQBocMode::Study)
            return false;
        clear_AddMark(false);
        std_BackStart();
        const int n = int(Manul_Moves.size());
        const int target = qMin(Index_QPStep, n);
        back_Live(VRGM_REGCT);
        VRGM_REGCT = 0;
        Boc_Mode = target < n ? KQBocMode::Replay : KQBocMode::Live;
        while (Index_QPStep < target)
            doqp_goNext(false);
        back_To(target);
        Is_AddMark = false;
        Index_StdStep = 0;
        after_StudyCleared();
        send([&](IKQBocSend& s) { s.boc_ChgSts(Boc_RoomID, Boc_Mode, Index_QPStep); });
        return true;
    }
};

// The audience's board.
template <class Move>
class TKQChessBocAudience : public TKQChessBocRecord<Move>
{
public:
    using Base = TKQChessBocRecord<Move>;
    using Base::Add_Marks;
    using Base::Boc_Mode;
    using Base::Index_QPStep;
    using Base::Manul_Moves;
    using Base::St_AddMoves;
    using Base::to_PaintAddMark;
    using Base::VRGM_REGCT;
    int RMW_MODE = KQBocMode::None; // the commentator's mode as last told (Boc_Mode: what the board shows)
    int StdIdx_Mng = -1;            // the commentator's record position

    void set_MngIniInfo(bool gmisstart, int mngmode, int mngstidx, const QList<Move>& strec,
                        const QList<Move>& stdymoves, const QList<KQBocMark>& marks)
    {
        if (!gmisstart) {
            Boc_Mode = RMW_MODE = KQBocMode::None;
            return;
        }
        this->bd_ToOpening();
        this->bd_ClearMarks();
        Add_Marks.clear();
        St_AddMoves.clear();
        Manul_Moves = strec;
        Boc_Mode = RMW_MODE = mngmode;
        StdIdx_Mng = mngstidx;
        Index_QPStep = 0;
        if (atEnd(mngmode)) {
            StdIdx_Mng = int(strec.size());
            qp_GoEnd();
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
            Add_Marks.append(m);
            this->bd_DrawMark(m);
        }
    }

    void net_RmGoStart()
    {
        this->bd_ToOpening();
        this->bd_ClearMarks();
        Index_QPStep = 0;
        StdIdx_Mng = 0;
        Add_Marks.clear();
        St_AddMoves.clear();
        Manul_Moves.clear();
        VRGM_REGCT = 0;
        Boc_Mode = RMW_MODE = KQBocMode::Live;
    }
    void net_RmGoStone(const Move& mv)
    {
        Manul_Moves.append(mv);
        if (Boc_Mode == KQBocMode::Live)
            qp_GoNext();
        if (RMW_MODE == KQBocMode::Live)
            StdIdx_Mng = int(Manul_Moves.size());
    }
    void net_RmRegret()
    {
        if (Manul_Moves.isEmpty())
            return;
        Manul_Moves.removeLast();
        const int n = int(Manul_Moves.size());
        switch (Boc_Mode) {
        case KQBocMode::Live:
            VRGM_REGCT = 0;
            if (Index_QPStep > n)
                this->bd_Back(true);
            Index_QPStep = StdIdx_Mng = n;
            break;
        case KQBocMode::Replay:
        case KQBocMode::SelfBrowse:
            VRGM_REGCT = 0;
            if (Index_QPStep < n)
                break;
            if (Index_QPStep == n + 1)
                this->bd_Back(true);
            Index_QPStep = n;
            if (Boc_Mode == KQBocMode::Replay) {
                StdIdx_Mng = n;
                Boc_Mode = KQBocMode::Live;
            }
            break;
        case KQBocMode::Study:
            ++VRGM_REGCT;
            break;
        default:
            break;
        }
    }

    // ---- the commentator's steps as relayed ----
    int rmw_change_mode(int resmode, int mngstidx)
    {
        if (Boc_Mode == KQBocMode::None)
            return 0;
        RMW_MODE = resmode;
        StdIdx_Mng = mngstidx;
        const int k = int(St_AddMoves.size());
        St_AddMoves.clear();
        Add_Marks.clear();
        if (Boc_Mode == KQBocMode::SelfBrowse)
            return 0;
        this->bd_ClearMarks();
        if (Boc_Mode == KQBocMode::Study) {
            for (int i = 0; i < k; ++i)
                this->bd_Back(true);
            back_Live(VRGM_REGCT);
            VRGM_REGCT = 0;
            while (Index_QPStep < mngstidx && qp_GoNext()) {
            }
            back_To(mngstidx);
        }
        Boc_Mode = RMW_MODE;
        if (atEnd(Boc_Mode)) {
            const int n = int(Manul_Moves.size());
            if (Index_QPStep <= n)
                qp_GoEnd();
            else
                back_To(n);
            Index_QPStep = n;
        }
        repaint();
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
        if (Boc_Mode == KQBocMode::None)
            return -1;
        if (Boc_Mode == KQBocMode::SelfBrowse) {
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
        return qp_BackStart() ? Index_QPStep : -1;
    }
    int rmw_sty_AddStone(const Move& mv)
    {
        St_AddMoves.append(mv);
        if (Boc_Mode == KQBocMode::SelfBrowse)
            return 0;
        this->bd_Play(mv, true);
        return 1;
    }
    int rmw_sty_AddMark(const QPoint& pt, const QString& letter)
    {
        const KQBocMark mark{pt, letter};
        Add_Marks.append(mark);
        if (Boc_Mode == KQBocMode::SelfBrowse)
            return 0;
        this->bd_DrawMark(mark);
        return 1;
    }
    int rmw_sty_ClearMark()
    {
        clear_AddMark(Boc_Mode != KQBocMode::SelfBrowse);
        return 0;
    }
    bool clear_AddMark(bool needrepaint)
    {
        if (Add_Marks.isEmpty())
            return false;
        Add_Marks.clear();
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
        if (Boc_Mode == KQBocMode::None || Boc_Mode == KQBocMode::SelfBrowse)
            return false;
        Boc_Mode = KQBocMode::SelfBrowse;
        this->bd_ClearMarks();
        Index_QPStep = 0;
        this->bd_ToRecordStart();
        return true;
    }
    bool to_RefreshWithTeacher()
    {
        if (Boc_Mode != KQBocMode::SelfBrowse)
            return false;
        Boc_Mode = RMW_MODE;
        if (atEnd(Boc_Mode)) {
            qp_GoEnd();
            return true;
        }
        qp_GoToIdx(StdIdx_Mng);
        if (Boc_Mode == KQBocMode::Study) {
            for (const Move& mv : St_AddMoves)
                this->bd_Play(mv, true);
            to_PaintAddMark();
        }
        return true;
    }

private:
    using Base::back_Live;
    using Base::back_To;
    using Base::qp_BackFive;
    using Base::qp_BackOne;
    using Base::qp_BackStart;
    using Base::qp_GoEnd;
    using Base::qp_GoNext;
    using Base::qp_GoNext5;
    using Base::repaint;

    static bool atEnd(int mode) { return mode == KQBocMode::Live || mode == KQBocMode::Over; }

    int relayForward(int mngstidx, bool (TKQChessBocAudience::*step)())
    {
        if (Boc_Mode == KQBocMode::None)
            return -1;
        StdIdx_Mng = mngstidx;
        if (Boc_Mode == KQBocMode::SelfBrowse)
            return -1;
        return (this->*step)() ? Index_QPStep : -1;
    }
    int relayBack(int mngstidx, int count, bool (TKQChessBocAudience::*study)(), bool (TKQChessBocAudience::*record)())
    {
        StdIdx_Mng = mngstidx;
        if (Boc_Mode == KQBocMode::None)
            return -1;
        if (Boc_Mode == KQBocMode::SelfBrowse) {
            for (int i = 0; i < count && !St_AddMoves.isEmpty(); ++i)
                St_AddMoves.removeLast();
            return -1;
        }
        if (RMW_MODE == KQBocMode::Study) {
            (this->*study)();
            return -1;
        }
        return (this->*record)() ? Index_QPStep : -1;
    }
    int cli(bool (TKQChessBocAudience::*step)())
    {
        if (Boc_Mode != KQBocMode::SelfBrowse)
            return -1;
        return (this->*step)() ? Index_QPStep : -1;
    }

    bool qp_GoToIdx(int n)
    {
        if (Manul_Moves.isEmpty() || n < 0 || n == Index_QPStep)
            return false;
        n = qMin(n, int(Manul_Moves.size()));
        while (Index_QPStep < n)
            this->bd_Play(Manul_Moves.at(Index_QPStep++), false);
        while (Index_QPStep > n) {
            this->bd_Back(false);
            --Index_QPStep;
        }
        repaint();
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
        repaint();
        return true;
    }
    bool std_BackStart()
    {
        if (this->bd_HistoryLen() == 0 || St_AddMoves.isEmpty())
            return false;
        for (qsizetype i = 0; i < St_AddMoves.size(); ++i)
            this->bd_Back(false);
        St_AddMoves.clear();
        repaint();
        return true;
    }
};
