#pragma once
// Helpers of the Chinese-chess tests: positions from FEN texts, move counting and a
// record host whose texts name their keys.
#include "cchess/CKQCCBoard.h"
#include "cchess/CKQChessXmlRecord.h"

#include <QStringList>
#include <cstdint>

namespace cctest {

// A FEN board part ("rnbakabnr/9/...") as set-up pieces; uppercase is red. Pieces get
// ids 101.. / 201.. in reading order so that capture and chase rules see them.
inline TKQCCStoneList stones_FromFen(const QString& fen)
{
    TKQCCStoneList out;
    const QStringList ranks = fen.section(QLatin1Char(' '), 0, 0).split(QLatin1Char('/'));
    int nextId[3] = {0, 101, 201};
    for (int y = 0; y < ranks.size() && y < KQCC_RANKS; ++y) {
        int x = 0;
        for (QChar c : ranks[y]) {
            if (c.isDigit()) {
                x += c.digitValue();
                continue;
            }
            const QChar l = c.toLower();
            int type = 0;
            switch (l.toLatin1()) {
            case 'k': type = KQCC_JIANG; break;
            case 'a': type = KQCC_SHI; break;
            case 'b': case 'e': type = KQCC_XIANG; break;
            case 'n': case 'h': type = KQCC_MA; break;
            case 'r': type = KQCC_CHE; break;
            case 'c': type = KQCC_PAO; break;
            case 'p': type = KQCC_BING; break;
            }
            const int col = c.isUpper() ? KQCC_COL_RED : KQCC_COL_BLACK;
            out.append(CSCCStone(type, QPoint(x, y), col, nextId[col]++));
            ++x;
        }
    }
    return out;
}

inline void load_Fen(TKQCCBoard& bd, const QString& fen)
{
    const TKQCCStoneList st = stones_FromFen(fen);
    bd.ini_BoardByAddStones(&st);
}

inline qint32 side_FromFen(const QString& fen)
{
    return fen.section(QLatin1Char(' '), 1, 1) == QLatin1String("b") ? KQCC_COL_BLACK : KQCC_COL_RED;
}

inline qint32 other(qint32 col) { return col == KQCC_COL_RED ? KQCC_COL_BLACK : KQCC_COL_RED; }

// Leaf count of all legal move sequences of `depth` plies, played through go_Stone and
// taken back through go_OneBackSt; `faults` counts moves the two disagree on.
inline std::uint64_t perft(TKQCCBoard& bd, qint32 side, int depth, int& faults)
{
    QList<QPoint> pts;
    bd.get_OneColAllStone(side, &pts);
    std::uint64_t n = 0;
    for (const QPoint& p : pts) {
        const QList<QPoint> dsts = bd.get_StoneMvPts(p);
        if (depth == 1) {
            n += dsts.size();
            continue;
        }
        for (const QPoint& d : dsts) {
            const qint32 r = bd.go_Stone(p, d);
            if (r == KQCC_MV_ILLEGAL || r == KQCC_MV_KINGTAKEN) {
                ++faults;
                continue;
            }
            n += perft(bd, other(side), depth - 1, faults);
            if (!bd.go_OneBackSt())
                ++faults;
        }
    }
    return n;
}

// Texts of the dictionary are "<KEY>", so a test sees which key a text came from.
class KeyTextHost : public TKQChessRecordHost {
public:
    QString folderCC, folderIC, saveAnswer;
    QStringList shown;
    QStringList asked; // folder|filter|ext|name of each save dialog
    QString get_QiPuRtPath_CChs() override { return folderCC; }
    QString get_QiPuRtPath_IChs() override { return folderIC; }
    void Show_KQFMsgDlg(const QString& text) override { shown << text; }
    QString ask_SaveFileName(const QString& folder, const QString& filter, const QString& defExt,
                             const QString& proposedName) override
    {
        asked << (folder + QLatin1Char('|') + filter + QLatin1Char('|') + defExt + QLatin1Char('|') + proposedName);
        return saveAnswer;
    }
    QString get_LangText(const QString& key) override
    {
        if (key == QLatin1String("CGR_ALRD_E"))
            return QStringLiteral("<CGR_ALRD_E %1%>");
        return QLatin1Char('<') + key + QLatin1Char('>');
    }
    QString get_ChessLevelString(int chessType, int level) override
    {
        return QStringLiteral("L%1/%2").arg(chessType).arg(level);
    }
};

// Installs a host for the life of a test.
class ScopedHost {
public:
    explicit ScopedHost(TKQChessRecordHost* h) : prev(TKQChessRecordHost::host()) { TKQChessRecordHost::set_Host(h); }
    ~ScopedHost() { TKQChessRecordHost::set_Host(prev); }
private:
    TKQChessRecordHost* prev;
};

} // namespace cctest
