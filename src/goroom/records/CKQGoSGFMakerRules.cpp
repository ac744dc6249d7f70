/*
 * Gives the record maker its mode line and chooser lines, and turns placed stones into setup
 * stones plus moves. build sorts the stones by how they were placed, replays the result on a fresh
 * logic board and compares it with the stones shown; if they differ, it keeps the bare position.
 * The functions work from their arguments and the language texts and keep no state between calls.
 */
#include "goroom/records/CKQGoSGFMakerRules.h"

#include "go/CKQGoBoard.h"
#include "go/CKQGoSGFInfo.h"
#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"

#include <algorithm>

QString TKQGoSGFMakerRules::modeText(int mode)
{
    const TKQGOLangDic& lang = KQLang();
    switch (mode) {
    case ModeRecord:
        return lang.CAP_SGFMK_MODE_RECORD;
    case ModeStudy:
        return lang.CAP_SGFMK_MODE_STUDY;
    default:
        return lang.CAP_SGFMK_MODE_COMPOSE;
    }
}

TKQGoSGFMakerRules::TBuilt TKQGoSGFMakerRules::build(qint32 road, const QList<TKQGoStone>& start,
                                                     const QList<TKQGoStone>& placed, const QList<bool>& inTurn,
                                                     const QList<TKQGoStone>& onBoard)
{
    TBuilt b;
    b.setup = start;
    // The two lists run in parallel, so a difference in length skips the loop and the replay and
    // ends in the position fallback.
    bool fits = placed.size() == inTurn.size();
    for (qsizetype i = 0; i < placed.size() && fits; ++i) {
        const TKQGoStone& st = placed[i];
        if (inTurn[i]) {
            TKQGoStone move(st.pos_x, st.pos_y, st.st_color);
            // Moves are numbered from 0 and setup stones do not count: one added stone followed by
            // two in turn gives one setup stone and moves 0 and 1.
            move.st_num = qint32(b.moves.size());
            b.moves.append(move);
        } else if (b.moves.isEmpty()) {
            b.setup.append(TKQGoStone(st.pos_x, st.pos_y, st.st_color));
        } else {
            fits = false; // a set-up stone after a move: no record of moves holds it
        }
    }
    if (fits) {
        // Played again from its start, the record must give the board as it stands.
        TKQGoBoard board(road);
        for (const TKQGoStone& st : std::as_const(b.setup))
            board.add_Stone(st.pos_x, st.pos_y, st.st_color);
        // A different count means that some setup stone did not stay on the board or shares a
        // point with another, so the list cannot serve as a start.
        fits = board.get_NowBoardStones().size() == b.setup.size();
        QList<QPoint> taken;
        for (const TKQGoStone& m : std::as_const(b.moves)) {
            board.set_Stone(m.pos_x, m.pos_y, m.st_color, &taken);
            // An empty list or a first entry of (-1, -1) counts as a move the board did not take.
            // Once false, fits stays false.
            fits = fits && !taken.isEmpty() && taken.first() != QPoint(-1, -1);
        }
        // Stones are compared by point and colour alone and sorted first, because the replayed
        // board and the shown one may list them in different orders.
        auto key = [](const TKQGoStone& s) { return std::tuple(s.pos_x, s.pos_y, s.st_color); };
        auto sorted = [&](QList<TKQGoStone> l) {
            std::sort(l.begin(), l.end(), [&](const TKQGoStone& a, const TKQGoStone& c) { return key(a) < key(c); });
            QList<std::tuple<int, int, int>> out;
            for (const TKQGoStone& s : l)
                out.append(key(s));
            return out;
        };
        fits = fits && sorted(board.get_NowBoardStones()) == sorted(onBoard);
    }
    if (!fits) {
        b.setup.clear();
        for (const TKQGoStone& st : onBoard)
            b.setup.append(TKQGoStone(st.pos_x, st.pos_y, st.st_color));
        b.moves.clear();
        b.position = true;
    }
    return b;
}

QString TKQGoSGFMakerRules::chooserText(qsizetype games)
{
    // The placeholder is replaced by hand because QString::arg would take %1 and leave the second
    // percent sign in the text.
    return QString(KQLang().CAP_SGF_CHOOSEGAME).replace(QLatin1String("%1%"), QString::number(games));
}

QStringList TKQGoSGFMakerRules::gameChoices(const QStringList& games)
{
    QStringList lines;
    for (qsizetype i = 0; i < games.size(); ++i) {
        TKQGoSGFInfo rec;
        QString line = QString::number(i + 1) + QStringLiteral(". ");
        if (rec.loadFromString(games[i], false) != 1) {
            lines << line + QString(KQLang().CAP_SGF_UNREADABLE).replace(QLatin1String("%1%"), rec.SGF_Error);
            continue;
        }
        QStringList parts;
        if (!rec.game_name.trimmed().isEmpty())
            parts << rec.game_name.trimmed();
        if (!rec.game_black.isEmpty() || !rec.game_white.isEmpty())
            parts << rec.game_black + QStringLiteral(" vs ") + rec.game_white;
        parts << (rec.stone_id.size() == 1 ? KQLang().CAP_SGF_ONEMOVE
                                           : QString(KQLang().CAP_SGF_MOVES)
                                                 .replace(QLatin1String("%1%"), QString::number(rec.stone_id.size())));
        lines << line + parts.join(QStringLiteral(", "));
    }
    return lines;
}
