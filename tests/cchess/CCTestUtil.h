#pragma once
// Helpers of the Chinese-chess tests: positions from FEN texts, move counting and a
// record host whose texts name their keys.
#include "cchess/CKQCCBoard.h"
#include "core/CKQChessXmlRecord.h"
#include "core/CKQCoreServices.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"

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
            case 'k':
                type = KQCC_JIANG;
                break;
            case 'a':
                type = KQCC_SHI;
                break;
            case 'b':
            case 'e':
                type = KQCC_XIANG;
                break;
            case 'n':
            case 'h':
                type = KQCC_MA;
                break;
            case 'r':
                type = KQCC_CHE;
                break;
            case 'c':
                type = KQCC_PAO;
                break;
            case 'p':
                type = KQCC_BING;
                break;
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

inline qint32 other(qint32 col)
{
    return col == KQCC_COL_RED ? KQCC_COL_BLACK : KQCC_COL_RED;
}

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

// A dictionary whose every text is "<KEY>" (and "<CGR_ALRD_E %1%>" for the sixty-ply
// verdict, to see the filled-in number), so that a test sees which key a text came
// from; a misspelt key reads as an empty text.
inline QString key_IniText()
{
    QString ini;
    QString section;
    for (const auto& [sec, key] : TKQGOLangDic::all_Keys()) {
        if (sec != section) {
            ini += QLatin1Char('[') + sec + QLatin1String("]\n");
            section = sec;
        }
        const QString val = key == QLatin1String("CGR_ALRD_E") ? QStringLiteral("<CGR_ALRD_E %1%>")
                                                               : QLatin1Char('<') + key + QLatin1Char('>');
        ini += key + QLatin1Char('=') + val + QLatin1Char('\n');
    }
    return ini;
}

class KeyTextServices : public TKQCoreDefaults
{
public:
    QStringList shown;
    KeyTextServices() : dic(TKQIniFile::fromText(key_IniText())) {}
    const TKQGOLangDic& LANG_DIC() const override { return dic; }
    void Show_KQFMsgDlg(const QString& text) override { shown << text; }

private:
    TKQGOLangDic dic;
};

// The record folders and the save dialog of a test.
class TestRecordHost : public TKQChessRecordHost
{
public:
    QString folderCC, folderIC, saveAnswer;
    QStringList asked; // folder|filter|ext|name of each save dialog
    QString get_QiPuRtPath_CChs() override { return folderCC; }
    QString get_QiPuRtPath_IChs() override { return folderIC; }
    QString ask_SaveFileName(const QString& folder, const QString& filter, const QString& defExt,
                             const QString& proposedName) override
    {
        asked << (folder + QLatin1Char('|') + filter + QLatin1Char('|') + defExt + QLatin1Char('|') + proposedName);
        return saveAnswer;
    }
};

// Installs the key-text services and a record host for the life of a fixture.
class KeyTextEnv
{
public:
    KeyTextServices svc;
    TestRecordHost host;
    KeyTextEnv() : prevHost(TKQChessRecordHost::host())
    {
        KQSetCoreServices(&svc);
        TKQChessRecordHost::set_Host(&host);
    }
    ~KeyTextEnv()
    {
        KQSetCoreServices(nullptr);
        TKQChessRecordHost::set_Host(prevHost);
    }

private:
    TKQChessRecordHost* prevHost;
};

} // namespace cctest
