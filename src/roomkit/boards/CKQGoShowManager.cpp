/*
 * Runs one Go board on a panel by keeping the rules engine (Logic_Board) and the painter
 * (Ctrl_Show) in step. A change goes to the rules engine first; its answer, a list of points, then
 * tells which stones to erase or draw, which mark the last move gets and which sound plays.
 * Drawing reads colours back from the rules engine, so that order must hold. Mark_Last (0, 1 or 2)
 * selects the marking throughout, and the hover point lives in mouse_X and mouse_Y, with -1 for
 * none. Counting and the territory estimate both draw on the separate record mark layer, each
 * clearing it first.
 */
#include "roomkit/boards/CKQGoShowManager.h"

#include "resources/CKQGoResourceMIX.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPainter>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>
#include <vector>

// ---- sounds -------------------------------------------------------------------------

void TKQGoShowSound::play(const QByteArray& wave)
{
    if (wave.isEmpty() || QMediaDevices::audioOutputs().isEmpty())
        return;
    // QSoundEffect plays files: each sound is written once into a private folder.
    static QTemporaryDir dir;
    // Keyed by the digest of the sound's bytes, so equal sounds share one file and one effect even
    // when they arrive in different byte arrays.
    static QHash<QByteArray, QSoundEffect*> effects;
    const QByteArray key = QCryptographicHash::hash(wave, QCryptographicHash::Sha1).toHex();
    QSoundEffect* effect = effects.value(key);
    if (!effect) {
        if (!dir.isValid())
            return;
        const QString path = dir.filePath(QString::fromLatin1(key) + QStringLiteral(".wav"));
        QFile f(path);
        // A failed or short write returns before the effect is cached, so the next call for the
        // same sound tries again.
        if (!f.open(QIODevice::WriteOnly) || f.write(wave) != wave.size())
            return;
        // Closing flushes the buffered bytes; the effect must not be pointed at a file that is
        // still incomplete.
        f.close();
        effect = new QSoundEffect();
        effect->setSource(QUrl::fromLocalFile(path));
        effects.insert(key, effect);
    }
    effect->play();
}

// ---- manager ------------------------------------------------------------------------

TKQGoShowManager::TKQGoShowManager(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad, bool smallboard)
    : ctl_parent(Owner)
    , Resource_Mix(resmix)
    , Go_Road(goroad > 0 ? goroad : 19)
{
    Mark_Last = 0;
    Is_MouseCrt = resmix ? resmix->is_mouseCrt : false;
    // Must exist before ini_HintLabel, which installs the paint callback on it. Go_Road is passed
    // rather than goroad because it already holds 19 in place of zero or a negative size.
    Ctrl_Show = std::make_unique<TKQGoShowLayerCtrl>(Owner, resmix, Go_Road, smallboard);
    ini_HintLabel();
    Logic_Board = std::make_unique<TKQGoBoard>(Go_Road);
}

TKQGoShowManager::~TKQGoShowManager()
{
    // The label is a child of the panel. If the panel went first, the QPointer has become null and
    // the delete does nothing; otherwise the label goes with its manager.
    delete Label_Hint.data();
}

QLabel* TKQGoShowManager::new_HintLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("Label_Hint"));
    label->setTextFormat(Qt::PlainText);
    label->resize(100, 24);
    // A QLabel does not fill its background by default, so without this the Window colour set
    // below would not show.
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, QColor(7, 66, 124));
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(15);
    label->setFont(f);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->hide();
    return label;
}

void TKQGoShowManager::ini_HintLabel()
{
    // The coordinate layer calls back into this manager while it paints, which is how changes to
    // mouse_X, mouse_Y and Is_BlackTurn reach the screen: set them, then call repaint_CodLayer.
    Ctrl_Show->codlayer_Paint = [this](QPainter& top) { codlayer_Paint(top); };
    if (ctl_parent)
        Label_Hint = new_HintLabel(ctl_parent);
}

void TKQGoShowManager::show_HintLabel(const QString& text, int x, int y)
{
    if (!Label_Hint)
        return;
    Label_Hint->setText(text);
    // The label is a child of the panel, not of the stone layer, so the layer's offset is added to
    // the layer coordinates.
    Label_Hint->move(x + Ctrl_Show->layerLeft(), y + Ctrl_Show->layerTop());
    Label_Hint->show();
    Label_Hint->raise();
}

void TKQGoShowManager::hide_HintLabel()
{
    if (Label_Hint)
        Label_Hint->hide();
}

void TKQGoShowManager::show_CoordHint(int X, int Y)
{
    const QPoint pt = get_BoardPosByMouse(X, Y);
    // Columns are lettered from A without skipping I, and rows count from 1: point (3, 15) reads
    // "D , 16". The label stands 12 pixels right of the pointer so that it does not cover the
    // point.
    show_HintLabel(QStringLiteral(" ") + QChar(65 + pt.x()) + QStringLiteral(" , ") + QString::number(pt.y() + 1) +
                       QStringLiteral("  "),
                   X + 12, Y);
}

int TKQGoShowManager::area_Code(int x, int y) const
{
    // Area codes lie column by column, index x * Go_Road + y, so (3, 15) on 19 lines is 72. The
    // size check gives -1 while the list holds no entry for the point.
    const auto& area = Logic_Board->area_calc;
    const int i = x * Go_Road + y;
    return on_Board(x, y) && i < int(area.size()) ? area[i] : -1;
}

void TKQGoShowManager::show_DeadCalc()
{
    Ctrl_Show->ini_MarkRecLayer();
    for (int x = 0; x < Go_Road; ++x)
        for (int y = 0; y < Go_Road; ++y) {
            const int c = area_Code(x, y);
            // Codes 1 and 2 pass straight through as the colour of the square. An empty point
            // without a code gets a round mark too, while a stone with code -1 stays unmarked.
            if (c == 1 || c == 2)
                Ctrl_Show->Draw_RectMark(x, y, c);
            else if (c == 5 || c == 6 || c == 8 || c == 9)
                Ctrl_Show->Draw_RoundMark(x, y);
            else if (c == -1 && Logic_Board->get_StoneColor(x, y) == TKQGoBoard::COLOR_EMPTY)
                Ctrl_Show->Draw_RoundMark(x, y);
        }
}

void TKQGoShowManager::draw_DBAliveMark(int x, int y, int r)
{
    // Any other answer leaves the marks as they are; 10 is the one that removes a square.
    if (r == 1 || r == 2)
        Ctrl_Show->Draw_RectMark(x, y, r);
    else if (r == 7)
        Ctrl_Show->Draw_RoundMark(x, y);
    else if (r == 10)
        Ctrl_Show->Draw_ClearRectMark(x, y);
}

void TKQGoShowManager::bind_Mouse(TKQGoShowLayerView::MouseHandler down, TKQGoShowLayerView::MouseHandler move,
                                  TKQGoShowLayerView::MouseHandler up)
{
    // Without a view the handlers are dropped, so binding has to be done again once there is one.
    if (TKQGoShowLayerView* v = Ctrl_Show->view()) {
        v->onMouseDown = std::move(down);
        v->onMouseMove = std::move(move);
        v->onMouseUp = std::move(up);
    }
}

void TKQGoShowManager::pass_WithDisplay(int stcol)
{
    Logic_Board->pass_One(stcol);
    if (Mark_Last != 1) {
        // The pass itself is the newest record, so the move before it is two below the count: with
        // 10 records, index 8.
        const TKQGoStone* prev = history_At(get_NowStoneIndex() - 2);
        if (prev && on_Board(prev->pos_x, prev->pos_y))
            Ctrl_Show->Draw_ClearMark(prev->pos_x, prev->pos_y);
    }
    if (Is_SoundPlay)
        PlaySoundOfPass();
}

void TKQGoShowManager::ShowCtrl_MNGMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    hide_HintLabel();
    if (coords_AfterMouseUp())
        Ctrl_Show->set_CodLayerVisible(true);
}

int TKQGoShowManager::play_OwnMove(int x, int y, bool dropHover)
{
    // Fixed before the turn changes, since it is also the result. A refused move returns before
    // the turn, the hover stone or the coordinate layer is touched.
    const int colour = Is_BlackTurn ? TKQGoBoard::COLOR_BLACK : TKQGoBoard::COLOR_WHITE;
    if (game_StepOne(x, y, colour) < 1)
        return 0;
    if (dropHover)
        forget_Hover();
    Ctrl_Show->set_CodLayerVisible(false);
    Is_BlackTurn = !Is_BlackTurn;
    return colour;
}

int TKQGoShowManager::step_Five(const std::function<int()>& next)
{
    const bool sound = Is_SoundPlay;
    Is_SoundPlay = false;
    int steps = 0;
    for (int i = 0; i < 4; ++i)
        steps += next();
    // The saved setting is put back rather than switched on, so a muted board stays muted for the
    // fifth step too.
    Is_SoundPlay = sound;
    return steps + next();
}

int TKQGoShowManager::step_BackFive(const std::function<int()>& pres)
{
    int steps = 0;
    for (int i = 0; i < 5; ++i)
        steps += pres();
    return steps;
}

// index is a reference to the caller's own counter, which the callbacks must change; a copy would
// never reach num. From 5 to 8, next runs three times; from 8 to 5, pres does. Each callback has
// to move the counter towards num, or the loop does not end.
void TKQGoShowManager::walk_To(const int& index, int num, const std::function<void()>& next,
                               const std::function<void()>& pres)
{
    while (index < num)
        next();
    while (index > num)
        pres();
    show_Jump();
}

void TKQGoShowManager::show_Jump()
{
    // The steps of a jump need not draw anything themselves, because the finished position is
    // painted once here, with a single sound.
    to_Repaint();
    if (Is_SoundPlay)
        PlaySoundOfGo();
}

void TKQGoShowManager::forget_Hover()
{
    if (mouse_X != -1) {
        // Cleared before the repaint, because the paint callback reads these two values.
        mouse_X = mouse_Y = -1;
        Ctrl_Show->repaint_CodLayer();
    }
}

void TKQGoShowManager::logic_PlayMove(const TKQGoStone& st)
{
    if (on_Board(st.pos_x, st.pos_y)) {
        // set_Stone reports the captured points here. They are dropped because nothing is drawn,
        // so the board has to be painted again afterwards.
        QList<QPoint> scratch;
        Logic_Board->set_Stone(st.pos_x, st.pos_y, st.st_color, &scratch);
    } else {
        Logic_Board->pass_One(st.st_color);
    }
}

int TKQGoShowManager::show_RecordMove(const TKQGoStone& st, const std::function<void(int)>& pass)
{
    if (on_Board(st.pos_x, st.pos_y))
        return game_StepOne(st.pos_x, st.pos_y, st.st_color);
    pass(st.st_color);
    return 1;
}

void TKQGoShowManager::put_SetupStone(int x, int y, int stcol)
{
    // The rules engine receives points off the board as well; only the drawing is limited to the
    // board. It comes first because shadow repair reads colours from it.
    Logic_Board->add_Stone(x, y, stcol);
    if (on_Board(x, y))
        draw_StoneWithShadow(x, y, stcol);
}

void TKQGoShowManager::put_SetupStones(const QList<TKQGoStone>& stones)
{
    for (const TKQGoStone& st : stones)
        put_SetupStone(st.pos_x, st.pos_y, st.st_color);
}

void TKQGoShowManager::draw_StudyMark(int px, int py, int stcol, int index, bool isnormcolor)
{
    if (Mark_Last == 0)
        Ctrl_Show->Draw_PloyMark(px, py, stcol);
    else
        Ctrl_Show->Draw_StoneNum(px, py, stcol, index, isnormcolor);
}

void TKQGoShowManager::codlayer_Paint(QPainter& top)
{
    Ctrl_Show->Draw_MousePostion(top, mouse_X, mouse_Y, Is_BlackTurn);
}

const TKQGoStone* TKQGoShowManager::history_At(int i) const
{
    const auto& moves = Logic_Board->play_history.stone_id;
    return i >= 0 && i < moves.size() ? &moves.at(i) : nullptr;
}

bool TKQGoShowManager::game_RegretShow()
{
    // The first point is the stone taken back, the rest are the stones it had captured. Undoing a
    // capture of two gives three points: one erased, two drawn. An empty list means nothing was
    // undone.
    const QList<QPoint> pts = Logic_Board->play_Reback();
    if (pts.isEmpty())
        return false;
    // A move without a point on the board, such as a pass, has no stone to erase, but the mark of
    // the move before it is still restored below.
    if (on_Board(pts.first().x(), pts.first().y()))
        clear_StoneWithShadow(pts.first().x(), pts.first().y());
    for (int i = 1; i < pts.size(); ++i) {
        const int x = pts.at(i).x(), y = pts.at(i).y();
        if (!on_Board(x, y))
            continue;
        // The rules engine has already restored the captured stones, so their colour and number
        // can be read from it.
        const int col = Logic_Board->get_StoneColor(x, y);
        draw_StoneWithShadow(x, y, col);
        if (Mark_Last == 1)
            Ctrl_Show->Draw_StoneNum(x, y, col, Logic_Board->the_board[x * Logic_Board->board_road + y].st_num, true);
    }
    // Counted after the take-back, so n is the number of the move that is now last, and its record
    // is at n - 1.
    const int n = get_NowStoneIndex();
    if (const TKQGoStone* last = history_At(n - 1); last && on_Board(last->pos_x, last->pos_y)) {
        if (Mark_Last == 0)
            Ctrl_Show->Draw_PloyMark(last->pos_x, last->pos_y, last->st_color);
        else
            Ctrl_Show->Draw_StoneNum(last->pos_x, last->pos_y, last->st_color, n, true);
    }
    return true;
}

void TKQGoShowManager::repaint_StudyNums(int playIndex)
{
    Ctrl_Show->ini_MarkLayer();
    const int n = get_NowStoneIndex();
    if (Mark_Last == 1) {
        for (int i = 1; i <= playIndex; ++i) {
            // Study stones are the last playIndex records. With 50 records and playIndex 3, i = 1
            // reads index 47 and i = 3 reads index 49, the newest. Stones captured since are
            // skipped, because their point is now empty.
            const TKQGoStone* st = history_At(n - 1 - playIndex + i);
            if (st && on_Board(st->pos_x, st->pos_y) &&
                Logic_Board->get_StoneColor(st->pos_x, st->pos_y) != TKQGoBoard::COLOR_EMPTY)
                Ctrl_Show->Draw_StoneNum(st->pos_x, st->pos_y, st->st_color, i, i != playIndex);
        }
        return;
    }
    const TKQGoStone* last = history_At(n - 1);
    if (!last || !on_Board(last->pos_x, last->pos_y))
        return;
    if (Mark_Last == 0)
        Ctrl_Show->Draw_PloyMark(last->pos_x, last->pos_y, last->st_color);
    else if (Mark_Last == 2 && playIndex > 0)
        Ctrl_Show->Draw_StoneNum(last->pos_x, last->pos_y, last->st_color, playIndex, true);
}

int TKQGoShowManager::game_StepOne(int posx, int posy, int stcol)
{
    QList<QPoint> result;
    Logic_Board->set_Stone(posx, posy, stcol, &result);
    // A refused move leaves no points or a first point with negative x. When accepted, the first
    // entry stands for the move and the others are the captured stones. Nothing has been drawn yet
    // at this stage, so a refusal needs no clean-up.
    if (result.isEmpty() || result.first().x() < 0)
        return -1;
    for (int i = 1; i < result.size(); ++i)
        clear_StoneWithShadow(result.at(i).x(), result.at(i).y());
    draw_StoneWithShadow(posx, posy, stcol);
    // The new move is already in the history, so n is its own number.
    const int n = get_NowStoneIndex();
    if (Mark_Last == 0)
        Ctrl_Show->Draw_PloyMark(posx, posy, stcol);
    else if (Mark_Last == 2)
        Ctrl_Show->Draw_StoneNum(posx, posy, stcol, n, true);
    else if (Mark_Last == 1)
        Ctrl_Show->Draw_StoneNum(posx, posy, stcol, n, false);
    // The previous move loses its newest-move look. With all numbers shown it is redrawn in the
    // normal colour under its number n - 1, unless this move captured it; otherwise its mark is
    // cleared. After move 20 that is record 18, numbered 19.
    if (const TKQGoStone* prev = history_At(n - 2);
        prev && prev->st_color != -1 && on_Board(prev->pos_x, prev->pos_y)) {
        if (Mark_Last != 1 || Logic_Board->get_StoneColor(prev->pos_x, prev->pos_y) == TKQGoBoard::COLOR_EMPTY)
            Ctrl_Show->Draw_ClearMark(prev->pos_x, prev->pos_y);
        else
            Ctrl_Show->Draw_StoneNum(prev->pos_x, prev->pos_y, prev->st_color, n - 1, true);
    }
    if (Is_SoundPlay) {
        // The entry for the move itself is not a capture: two points mean one stone taken.
        const qsizetype captured = result.size() - 1;
        if (captured == 0)
            PlaySoundOfGo();
        else if (captured == 1)
            PlaySoundOfEatOne();
        else
            PlaySoundOfEatMore();
    }
    return 1;
}

void TKQGoShowManager::game_resetRoad(int gamroad)
{
    // Zero or a negative size keeps the present one, and the board is still reset. Rules engine
    // and painter must get the same size, because list indexes here are computed from Go_Road.
    if (gamroad > 0)
        Go_Road = gamroad;
    Logic_Board->set_BoardRoad(Go_Road);
    Ctrl_Show->game_resetRoad(Go_Road);
    Ctrl_Show->clear_paintbox();
}

void TKQGoShowManager::put_YieldStone(int posx, int posy)
{
    // Points outside a board of fewer lines are kept in the history but not drawn.
    put_SetupStone(posx, posy, TKQGoBoard::COLOR_BLACK);
    Logic_Board->play_history.yield_stones.append(QPoint(posx, posy));
    Logic_Board->play_history.add_stones.append(TKQGoStone(posx, posy, TKQGoBoard::COLOR_BLACK));
}

void TKQGoShowManager::game_setYieldStone(int count)
{
    if (count < 2 || count > 9)
        return;
    // The points are fixed for 19 lines and not scaled. The order matters, as the stones are
    // placed and recorded in it.
    QList<QPoint> pts = {{15, 3}, {3, 15}};
    if (count >= 3)
        pts << QPoint(3, 3);
    if (count >= 4)
        pts << QPoint(15, 15);
    if (count == 5 || count == 7)
        pts << QPoint(9, 9);
    if (count >= 6) {
        // The side points go in after the four corners. For 7 the centre already stands at index 4
        // and moves to the end; for 6, 8 and 9 these inserts simply append. The centre is used for
        // 5, 7 and 9 only.
        pts.insert(4, QPoint(3, 9));
        pts.insert(5, QPoint(15, 9));
    }
    if (count == 8)
        pts << QPoint(9, 3) << QPoint(9, 15);
    if (count == 9)
        pts << QPoint(9, 3) << QPoint(9, 9) << QPoint(9, 15);
    for (const QPoint& p : pts)
        put_YieldStone(p.x(), p.y());
}

void TKQGoShowManager::draw_boardcod()
{
    Ctrl_Show->todraw_boardcod();
    to_Repaint();
}

void TKQGoShowManager::begin_Counting()
{
    Now_Mod = CountingMode;
    // While counting, a click anywhere in a cell finds its point; end_Counting takes the setting
    // back from the resources.
    Is_MouseCrt = false;
    // Must run before show_DeadCalc, which draws from the area codes of the rules engine.
    Logic_Board->calc_Start();
    show_DeadCalc();
    Ctrl_Show->repaint_CodLayer();
}

void TKQGoShowManager::end_Counting(int mode)
{
    Now_Mod = mode;
    Is_MouseCrt = Resource_Mix ? Resource_Mix->is_mouseCrt : false;
    Ctrl_Show->ini_MarkRecLayer();
}

QList<float> TKQGoShowManager::count_Figures(float handicap, float whitebonus) const
{
    const TKQGoBoard& b = *Logic_Board;
    const bool even = handicap <= 0 && whitebonus <= 0;
    // Shared points are split evenly: 3 of them give 1.5 to each side.
    const float shared = float(b.alive_double) / 2.0f;
    float bk = float(b.black_count + b.area_black + b.dead_clwhite) + shared;
    float wt = float(b.white_count + b.area_white + b.dead_clblack) + shared;
    float area = bk - float(Go_Road * Go_Road) / 2.0f;
    if (even) {
        area -= 3.75f;
    } else if (whitebonus > 0) {
        // A bonus takes precedence over handicap stones and changes the margins only: 8 adds 4
        // here and 8 to the territory margin, while both totals stay. Without a bonus, 4 handicap
        // stones move 2 from black to white. A handicap of 1 changes nothing, yet the game no
        // longer counts as even.
        area += whitebonus / 2.0f;
    } else if (handicap >= 2) {
        area -= handicap / 2.0f;
        bk -= handicap / 2.0f;
        wt += handicap / 2.0f;
    }
    const float bkTerr = float(b.area_black + b.dead_clwhite - b.dead_clblack - b.dead_black);
    const float wtTerr = float(b.area_white + b.dead_clblack - b.dead_clwhite - b.dead_white);
    const float terr = bkTerr - wtTerr + (whitebonus > 0 ? whitebonus : 0.0f) - (even ? 6.5f : 0.0f);
    return {area, terr, bk, wt, bkTerr, wtTerr};
}

void TKQGoShowManager::track_TurnHover(const QPoint& pt, const QCursor* blocked)
{
    if (Logic_Board->get_StoneColor(pt.x(), pt.y()) != TKQGoBoard::COLOR_EMPTY) {
        set_Cursor(blocked);
        forget_Hover();
        return;
    }
    if (Resource_Mix)
        set_Cursor(Is_BlackTurn ? &Resource_Mix->CURSOR_BK : &Resource_Mix->CURSOR_WT);
    // The mouse moves many pixels within one cell; the layer is repainted only when the point
    // changes.
    if (pt.x() != mouse_X || pt.y() != mouse_Y) {
        mouse_X = pt.x();
        mouse_Y = pt.y();
        Ctrl_Show->repaint_CodLayer();
    }
}

void TKQGoShowManager::set_Cursor(const QCursor* cursor)
{
    if (TKQGoShowLayerView* v = Ctrl_Show->view()) {
        if (cursor)
            v->setCursor(*cursor);
        else
            v->unsetCursor();
    }
}

void TKQGoShowManager::to_paintNum()
{
    // Cycles 0, 1, 2 and back to 0: mark on the last move, numbers on all moves, number on the
    // last move only.
    Mark_Last = Mark_Last >= 2 ? 0 : Mark_Last + 1;
    Ctrl_Show->draw_AllNums(*Logic_Board, Mark_Last);
}

QList<int> TKQGoShowManager::orbit_calc()
{
    IsOrbit_Judge = true;
    BK_Oribt.clear();
    const int n = Go_Road * Go_Road;
    // The output starts at zero, so without resources no point belongs to either side and no stone
    // counts as dead.
    std::vector<qint32> in(n, 0), out(n, 0);
    for (int x = 0; x < Go_Road; ++x)
        for (int y = 0; y < Go_Road; ++y) {
            const int col = Logic_Board->get_StoneColor(x, y);
            in[x * Go_Road + y] = col == 1 ? 1 : col == 2 ? 2 : 0;
        }
    if (Resource_Mix)
        Resource_Mix->do_DllJudge(in.data(), Go_Road, out.data());
    int blackStones = 0, whiteStones = 0, deadBlack = 0, deadWhite = 0, areaBlack = 0, areaWhite = 0;
    for (int i = 0; i < n; ++i) {
        const int v = out[i];
        BK_Oribt.append(v);
        // The sign of the estimate names the owner, positive for black and negative for white. A
        // stone on a point owned by the other side is dead.
        if (in[i] == 1) {
            ++blackStones;
            if (v < 0)
                ++deadBlack;
        } else if (in[i] == 2) {
            ++whiteStones;
            if (v > 0)
                ++deadWhite;
        }
        // Points under dead white stones are included here, and deadWhite is added again in the
        // score: one dead white stone gives black 2, the point and the prisoner. Stones captured
        // during play are added from the rules engine.
        if (v > 0 && in[i] != 1)
            ++areaBlack;
        if (v < 0 && in[i] != 2)
            ++areaWhite;
    }
    const int blackScore = areaBlack + deadWhite + Logic_Board->dead_white;
    const int whiteScore = areaWhite + deadBlack + Logic_Board->dead_black;
    // Needs BK_Oribt complete, since it draws from that list and not from the local arrays.
    draw_orbit();
    return {blackStones - deadBlack, whiteStones - deadWhite, blackScore, whiteScore, deadBlack, deadWhite};
}

void TKQGoShowManager::orbit_cancel()
{
    IsOrbit_Judge = false;
    // Only the marks go; the last estimate stays in BK_Oribt, where draw_orbit can use it again.
    Ctrl_Show->ini_MarkRecLayer();
}

void TKQGoShowManager::draw_orbit()
{
    Ctrl_Show->ini_MarkRecLayer();
    for (int x = 0; x < Go_Road; ++x)
        for (int y = 0; y < Go_Road; ++y) {
            const int i = x * Go_Road + y;
            // The list is empty before the first estimate and can be too short after a change to a
            // larger board.
            if (i >= BK_Oribt.size())
                return;
            const int v = BK_Oribt.at(i), col = Logic_Board->get_StoneColor(x, y);
            if (col == TKQGoBoard::COLOR_EMPTY) {
                if (v > 0)
                    Ctrl_Show->Draw_RectMark(x, y, 1);
                else if (v < 0)
                    Ctrl_Show->Draw_RectMark(x, y, 2);
            } else if (col == 1 && v < 0) {
                // A dead stone gets the square of its captor's colour; living stones and points
                // with value 0 stay unmarked.
                Ctrl_Show->Draw_RectMark(x, y, 2);
            } else if (col == 2 && v > 0) {
                Ctrl_Show->Draw_RectMark(x, y, 1);
            }
        }
}

void TKQGoShowManager::reset_GoImg(TKQGoResourceMIX* resmix)
{
    // The resources are not owned here: they must outlive the manager or be replaced through this
    // call. Null is accepted and leaves Is_MouseCrt unchanged.
    Resource_Mix = resmix;
    if (resmix)
        Is_MouseCrt = resmix->is_mouseCrt;
    Ctrl_Show->reset_GoImg(resmix);
    Ctrl_Show->Draw_BakImage();
    to_Repaint();
}

void TKQGoShowManager::set_Resize()
{
    Ctrl_Show->resize_board();
    to_Repaint();
}

void TKQGoShowManager::set_Visible(bool isvis)
{
    Ctrl_Show->set_Visible(isvis);
}

void TKQGoShowManager::play_Wave(const QByteArray& wave)
{
    // With a host the sound is entirely its business; the local player is used only without one.
    if (Show_Host)
        Show_Host->play_Wave(wave);
    else
        TKQGoShowSound::play(wave);
}

void TKQGoShowManager::PlaySoundOfGo()
{
    play_Wave(Resource_Mix ? Resource_Mix->WAVEHANDLE_GO : QByteArray("GO"));
}

void TKQGoShowManager::PlaySoundOfPass()
{
    play_Wave(Resource_Mix ? Resource_Mix->WAVEHANDLE_PASS : QByteArray("PASS"));
}

void TKQGoShowManager::PlaySoundOfEatOne()
{
    play_Wave(Resource_Mix ? Resource_Mix->WAVEHANDLE_EATONE : QByteArray("EATONE"));
}

void TKQGoShowManager::PlaySoundOfEatMore()
{
    play_Wave(Resource_Mix ? Resource_Mix->WAVEHANDLE_EATMORE : QByteArray("EATMORE"));
}

void TKQGoShowManager::repair_Shadows(int posx, int posy)
{
    if (Ctrl_Show->now_shadow <= 0 || Ctrl_Show->Is_SmallBoard)
        return;
    // Drawing or erasing a stone also touches the cells to the right, below and diagonally
    // between, where its shadow falls. Stones there are painted again: for (3, 3) those at (4, 3),
    // (3, 4) and (4, 4). Colours come from the rules engine, which must already hold the new
    // position.
    const QPoint around[3] = {{posx + 1, posy}, {posx, posy + 1}, {posx + 1, posy + 1}};
    for (const QPoint& p : around) {
        const int col = Logic_Board->get_StoneColor(p.x(), p.y());
        if (on_Board(p.x(), p.y()) && col != TKQGoBoard::COLOR_EMPTY)
            Ctrl_Show->Paint_Stone(p.x(), p.y(), col, true);
    }
}

void TKQGoShowManager::draw_StoneWithShadow(int posx, int posy, int stcol)
{
    Ctrl_Show->Draw_Stone(posx, posy, stcol);
    repair_Shadows(posx, posy);
}

void TKQGoShowManager::clear_StoneWithShadow(int posx, int posy)
{
    Ctrl_Show->Draw_ClearStone(posx, posy, true);
    repair_Shadows(posx, posy);
}

QPoint TKQGoShowManager::get_BoardPosByMouse(int x, int y) const
{
    const int p = Ctrl_Show->presize(), W = Ctrl_Show->layerWidth();
    if (!(p < x && p < y && x < W - p && y < W - p))
        return QPoint(-1, -1);
    // The lower limit of 1 prevents a division by zero on a layer too small for its lines.
    const int cell = std::max(1, (W - 2 * p) / Go_Road);
    const int col = (x - p) / cell, row = (y - p) / cell;
    if (Is_MouseCrt) {
        // In this mode only the middle half of a cell counts, which avoids clicks on the wrong
        // neighbour. With W = 600, a margin of 15 and 19 lines a cell is 30 pixels and q is 7; x =
        // 200 lies 5 pixels into column 6 and is rejected, x = 210 lies 15 in and is accepted.
        const int q = cell / 4;
        const int ox = (x - p) - col * cell, oy = (y - p) - row * cell;
        if (ox < q || ox > 3 * q || oy < q || oy > 3 * q)
            return QPoint(-1, -1);
    }
    return QPoint(col, row);
}
