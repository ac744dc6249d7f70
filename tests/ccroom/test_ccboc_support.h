#pragma once
// What the Chinese-chess broadcast tests share: a game of legal moves made up on a
// board, and a recorder of the commentator's requests.
#include "cchess/CKQCCBoard.h"
#include "roomkit/broadcast/CKQChessBocBoards.h"

#include <QStringList>

// n legal moves from the opening: each side plays its first quiet move (no capture, no
// check) found from the top left, avoiding an immediate return of its previous move.
inline TKQCCMovPsList ccBocGame(int n)
{
    TKQCCBoard bd;
    bd.ini_StoneToBoard();
    TKQCCMovPsList out;
    qint32 col = KQCC_COL_RED;
    while (out.size() < n) {
        bool played = false;
        QList<QPoint> pieces;
        bd.get_OneColAllStone(col, &pieces);
        for (const QPoint& p : pieces) {
            for (const QPoint& d : bd.get_StoneMvPts(p)) {
                if (bd.at(d).c_type != KQCC_NONE)
                    continue;
                if (out.size() >= 2 && out.at(out.size() - 2).src_pos == d && out.at(out.size() - 2).dst_pos == p)
                    continue;
                const qint32 r = bd.go_Stone(p, d);
                if (r == KQCC_MV_MOVE) {
                    CSCCMovPs mv;
                    mv.src_pos = p;
                    mv.dst_pos = d;
                    out.append(mv);
                    played = true;
                    break;
                }
                if (r >= 0)
                    bd.go_OneBackSt();
            }
            if (played)
                break;
        }
        if (!played)
            break;
        col = col == KQCC_COL_RED ? KQCC_COL_BLACK : KQCC_COL_RED;
    }
    return out;
}

// Writes each request as one line: "20131 14 20" style (the room left out).
class TKQBocSendRecorder : public IKQBocSend
{
public:
    QStringList lines;
    void boc_ChgSts(qint32, qint32 mode, qint32 stidx) override { add({20131, mode, stidx}); }
    void boc_GoStep(qint32, const QPoint& s, const QPoint& d, qint32) override
    {
        add({20132, s.x(), s.y(), d.x(), d.y()});
    }
    void boc_AddMark(qint32, const QString& letter, qint32 x, qint32 y) override
    {
        lines << QStringLiteral("20133 %1 %2 %3").arg(letter).arg(x).arg(y);
    }
    void boc_ClrMark(qint32) override { add({20134}); }
    void boc_BkOne(qint32, qint32 stidx) override { add({20135, stidx}); }
    void boc_Bk5(qint32, qint32 stidx) override { add({20136, stidx}); }
    void boc_BkSt(qint32) override { add({20137}); }
    void boc_GNOne(qint32, qint32 stidx) override { add({20138, stidx}); }
    void boc_GN5(qint32, qint32 stidx) override { add({20139, stidx}); }

private:
    void add(std::initializer_list<int> v)
    {
        QStringList t;
        for (int i : v)
            t << QString::number(i);
        lines << t.join(u' ');
    }
};
