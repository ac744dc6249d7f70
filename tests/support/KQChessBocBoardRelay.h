#pragma once
// A chess broadcast's commentator's board and an audience board fed with what the
// commentator sends, as the server relays it, for a game G: Commentator, Audience, Ids
// (the broadcast requests' first id less one), MoveCode (a move request carries its
// promotion code), panel() (a board panel), res() (the boards' resources), quiet(board)
// (no sound), move(sx, sy, dx, dy, code) and game() (the live game's moves).
#include "roomkit/broadcast/CKQChessBocBoards.h"

#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <memory>

template <class G>
struct TKQChessBocRelay : IKQBocSend
{
    std::unique_ptr<QWidget> panel = G::panel();
    std::unique_ptr<QWidget> panel2 = G::panel();
    typename G::Commentator boc{panel.get(), G::res()};
    typename G::Audience aud{panel2.get(), G::res()};
    QStringList sent; // the commentator's requests, one line each: the id and the values
    int played = 0;   // live moves given so far

    TKQChessBocRelay()
    {
        G::quiet(boc);
        G::quiet(aud);
        boc.Trs_Send = this;
        boc.set_RoomID(7);
    }
    // Entry with a live game of n moves, the audience entering at the same time.
    void enter(int n)
    {
        played = n;
        boc.set_MngIniInfo(KQBocGame::Playing, G::game().mid(0, n));
        aud.set_MngIniInfo(true, boc.Boc_Mode, boc.Index_QPStep, G::game().mid(0, n), {}, {});
    }

    void boc_ChgSts(qint32, qint32 mode, qint32 stidx) override
    {
        line(1, {mode, stidx});
        aud.rmw_change_mode(mode, stidx);
    }
    void boc_GoStep(qint32, const QPoint& s, const QPoint& d, qint32 c) override
    {
        if (G::MoveCode)
            line(2, {s.x(), s.y(), d.x(), d.y(), c});
        else
            line(2, {s.x(), s.y(), d.x(), d.y()});
        aud.rmw_sty_AddStone(G::move(s.x(), s.y(), d.x(), d.y(), c));
    }
    void boc_AddMark(qint32, const QString& letter, qint32 x, qint32 y) override
    {
        sent << QStringLiteral("%1 %2 %3 %4").arg(G::Ids + 3).arg(letter).arg(x).arg(y);
        aud.rmw_sty_AddMark(QPoint(x, y), letter);
    }
    void boc_ClrMark(qint32) override
    {
        line(4, {});
        aud.rmw_sty_ClearMark();
    }
    void boc_BkOne(qint32, qint32 i) override
    {
        line(5, {i});
        aud.rmw_go_Pres(i);
    }
    void boc_Bk5(qint32, qint32 i) override
    {
        line(6, {i});
        aud.rmw_go_Pres5(i);
    }
    void boc_BkSt(qint32) override
    {
        line(7, {});
        aud.rmw_go_Start();
    }
    void boc_GNOne(qint32, qint32 i) override
    {
        line(8, {i});
        aud.rmw_go_Next(i);
    }
    void boc_GN5(qint32, qint32 i) override
    {
        line(9, {i});
        aud.rmw_go_Next5(i);
    }

private:
    void line(int request, std::initializer_list<int> values)
    {
        QStringList t{QString::number(G::Ids + request)};
        for (int v : values)
            t << QString::number(v);
        sent << t.join(u' ');
    }
};
