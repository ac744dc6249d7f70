#pragma once
// The lesson board of both chess games, for the teacher and for the pupils: the board
// modes, the set-up, the letter marks, the moves of play and study, the loaded record and
// its position, the entry rebuild and the record of what the board shows. The game's
// board manager base (Base) holds the board model and the painter; the game's lesson
// board fills in the hooks that touch them, and the teacher's board adds the clicks.
//
// Every operation of the teacher goes out through scl_Send; the pupil's board sends
// nothing (scl_Send stays empty), and nothing is sent while the board is rebuilt from
// the state the server sends on entry.
//
// T holds the game's records: Stone (c_type, c_col, c_pos), Move (src_pos, dst_pos),
// Mark (mk_pos, mk_val) and Record (add_stones, add_marks, stone_id, loadFromString,
// get_SaveQiPuString, set_QiPuAttrInfo, set_AddStList, set_AddMarkList, set_StepList).
#include "protocol/CKQGONETSERMessage.h"
#include "protocol/CKQTrsBodyReader.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/lesson/CKQChessLessonRecording.h"
#include "roomkit/lesson/CKQChessLessonRules.h"

#include <QFile>
#include <QList>
#include <QStringDecoder>
#include <QPoint>
#include <QStringList>
#include <functional>

// The lesson board as the rooms see it, whatever the game.
class IKQChessLessonBoard
{
public:
    virtual ~IKQChessLessonBoard() = default;
    virtual qint32 lessonMode() const = 0;
    virtual qint32 lessonRecordStep() const = 0;
    virtual bool set_ClrBoardAll() = 0;
    virtual bool set_NewBoardAll() = 0;
    virtual bool set_MoadToAdd(bool isadd) = 0;
    virtual bool set_ToStudy(bool isstdy) = 0;
    virtual bool clear_AddMark() = 0;
    virtual bool doqp_goNext() = 0;
    virtual bool doqp_goNext5() = 0;
    virtual bool doqp_goEnd() = 0;
    virtual bool doqp_goPres() = 0;
    virtual bool doqp_goPres5() = 0;
    virtual bool doqp_goStart() = 0;
    virtual bool doqp_LoadFromString(const QString& qpstr, bool needNtSend) = 0;
    virtual bool doqp_LoadFromFile(const QString& fname) = 0;
    virtual bool apply_Op(KQScl::Op op, const QStringList& values) = 0;
    virtual QString get_NowStdyDlgQPString() const = 0;
    // The lesson record's text (what saving writes) and its information lines.
    virtual QString lessonRecordText() const = 0;
    virtual QStringList lessonRecordInfo() const = 0;
    virtual void set_LessonAddMode(qint32 addmode) = 0;
    virtual void set_LessonSend(std::function<void(KQScl::Op op, const QStringList& values)> send) = 0;
    virtual void lessonFit() = 0;
    // The pieces on the board as "type.colour@x,y" joined by blanks, file by file.
    virtual QString lessonBoardText() const = 0;
    // The board's pictures hidden (a replay catching up) or shown again; the coordinates
    // on or off.
    virtual void lessonVisible(bool on) = 0;
    virtual void lessonCoordinates() = 0;
    // The board's moves sound or stay silent (the user's setting of room sounds).
    virtual void lessonSound(bool on) = 0;
    // The message a recording starts with: what the board shows now.
    virtual QByteArray lessonIniMessage() const = 0;
    // The board rebuilt from a recording's initial-state message; false (the board as it
    // was) when the message has not the shape of one.
    virtual bool apply_RecordedIni(const TKQGONETSERMessage& msg) = 0;
};

// The piece, move, mark and record types of a game's lesson board.
template <class StoneT, class MoveT, class MarkT, class RecordT>
struct KQChessLessonTypes
{
    using Stone = StoneT;
    using Move = MoveT;
    using Mark = MarkT;
    using Record = RecordT;
};

// A game's lesson board on its board base Base, with the types T (KQChessLessonTypes).
// What the board base of either chess game does alike (its placed pieces, its history
// and its mark layer) is here; the game's board gives the rest of the hooks below.
template <class Base, class T>
class TKQChessLessonBoard : public Base, public IKQChessLessonBoard
{
public:
    using Stone = typename T::Stone;
    using Move = typename T::Move;
    using Mark = typename T::Mark;
    using Record = typename T::Record;

    template <class... A>
    explicit TKQChessLessonBoard(A&&... a) : Base(std::forward<A>(a)...)
    {
        this->Mng_Mode = KQScl::SCLMD_NONE;
    }
    virtual ~TKQChessLessonBoard() = default;

    // The board's pieces by point (files outer, ranks inner): what two boards compare.
    QList<Stone> board_Pieces() const { return hk_BoardPieces(); }

    // ---- what every lesson board does --------------------------------------------------

    // Clears everything; mode -1. False (and nothing sent) when already empty.
    bool set_ClrBoardAll() override
    {
        if (this->Mng_Mode == KQScl::SCLMD_NONE)
            return false;
        reset_All();
        hk_ClearModel();
        this->Mng_Mode = KQScl::SCLMD_NONE;
        send(KQScl::Op::CLBD);
        return true;
    }
    // The opening position in mode 4, from any mode.
    bool set_NewBoardAll() override
    {
        reset_All();
        hk_Opening();
        this->Mng_Mode = KQScl::SCLMD_NBDPLAY;
        send(KQScl::Op::NBPYMD);
        return true;
    }
    // Set-up mode from the empty board.
    bool set_MngModeToAddStart()
    {
        if (this->Mng_Mode != KQScl::SCLMD_NONE)
            return false;
        this->Mng_Mode = KQScl::SCLMD_CBDADD;
        St_BoardStones.clear();
        St_AddMoves.clear();
        Ply_AddMoves.clear();
        send(KQScl::Op::CBADMD);
        return true;
    }
    // The set-up becomes the record's start; mode 2. The teacher's board checks the
    // set-up first (false with the game's message when it is not valid).
    bool set_MngModeToCBPlay(bool check)
    {
        if (check && !hk_ValidSetup())
            return false;
        Manul_Chs.initial_sgf();
        const QList<Stone> placed = hk_PlacedPieces();
        Manul_Chs.set_AddStList(&placed);
        Manul_Chs.set_AddMarkList(&Add_Marks);
        Ply_AddMoves.clear();
        Index_QPStep = 0;
        this->Mng_Mode = KQScl::SCLMD_CBDPLAY;
        send(KQScl::Op::CBPYMD);
        return true;
    }
    // The teacher's set-up check box: enters (true) or leaves (false) set-up mode; in a
    // study it only switches the click between marks and moves.
    bool set_MoadToAdd(bool isadd) override
    {
        if (KQScl::isStudy(this->Mng_Mode)) {
            if (!isadd)
                add_mode = KQScl::SCLADD_NONE;
            return true;
        }
        if (isadd)
            return set_MngModeToAddStart();
        if (this->Mng_Mode != KQScl::SCLMD_CBDADD || !set_MngModeToCBPlay(true))
            return false;
        add_mode = KQScl::SCLADD_NONE;
        return true;
    }
    // The piece a click adds in set-up mode (its type and colour).
    bool set_AddToBoardStone(const Stone& st)
    {
        if (!is_RealPiece(st))
            return false;
        add_stone.c_type = st.c_type;
        add_stone.c_col = st.c_col;
        return true;
    }
    // Places a set-up piece at st.c_pos (no mode check); loud: the game's message on a
    // refusal.
    bool place_Stone(const Stone& st, bool loud)
    {
        add_stone = st;
        if (!is_RealPiece(add_stone))
            return false;
        if (!hk_PlaceShown(add_stone, st.c_pos)) {
            if (loud)
                hk_PlaceRefused();
            return false;
        }
        return true;
    }
    // Adds and draws a text mark (no limit, no mode check).
    void add_Mark(const Mark& mk)
    {
        Add_Marks.append(mk);
        hk_DrawMark(mk);
    }
    // Removes the shown text marks; false when there were none.
    bool clear_AddMark() override
    {
        if (Add_Marks.isEmpty())
            return false;
        Add_Marks.clear();
        hk_ClearMarkLayer();
        send(KQScl::Op::CLMK);
        return true;
    }
    // Loads a record text; mode 6 at the record's start. A text that does not parse
    // changes nothing (the game's message).
    bool doqp_LoadFromString(const QString& qpstr, bool needNtSend) override
    {
        Record parsed;
        if (parsed.loadFromString(qpstr, false) < 0) {
            hk_RecordRefused();
            return false;
        }
        reset_All();
        Manul_Chs.set_QiPuAttrInfo(&parsed);
        Index_QPStep = 0;
        this->Mng_Mode = KQScl::SCLMD_QPPLAY;
        hk_RecordStart();
        if (needNtSend)
            send(KQScl::Op::LDQP, {qpstr});
        return true;
    }
    // Loads a record file and sends it: a file of 9 bytes or fewer, unreadable or no
    // record shows the game's message and changes nothing.
    bool doqp_LoadFromFile(const QString& fname) override
    {
        QFile f(fname);
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        if (bytes.size() <= 9) {
            hk_RecordRefused();
            return false;
        }
        const auto enc = QStringConverter::encodingForData(bytes);
        QString text = enc ? QStringDecoder(*enc)(bytes) : QString::fromLocal8Bit(bytes);
        if (!text.isEmpty() && text.front() == QChar(0xFEFF))
            text.remove(0, 1);
        return doqp_LoadFromString(text, true);
    }
    // A move played on the board (received, recorded or replayed on entry): stored by
    // mode; false when the board refuses it.
    bool go_Step(const Move& mv)
    {
        if (hk_ShowMove(mv) < 0)
            return false;
        clear_AddMark();
        store_Move(mv);
        return true;
    }

    // Record forward (mode 6 only).
    bool doqp_goNext() override
    {
        if (!can_Forward())
            return false;
        if (at_End()) {
            to_PaintAddMark();
            return false;
        }
        hk_ShowMove(Manul_Chs.stone_id[Index_QPStep]);
        ++Index_QPStep;
        if (at_End())
            to_PaintAddMark();
        send_Step(KQScl::Op::GONEXT);
        return true;
    }
    bool doqp_goNext5() override { return forward_Many(5, KQScl::Op::GONEXT5); }
    bool doqp_goEnd() override { return forward_Many(-1, KQScl::Op::GOEND); }
    // The record position to stdx on the model only (no mode check); false without a
    // record.
    bool doqp_goJump(qint32 stdx)
    {
        if (Index_QPStep < 0 || record_Count() == 0)
            return false;
        if (stdx == Index_QPStep)
            return true;
        while (Index_QPStep < stdx && !at_End())
            logic_Next();
        while (stdx < Index_QPStep && Index_QPStep > 0) {
            --Index_QPStep;
            hk_BackLogic();
        }
        to_ResizeBdSize();
        return true;
    }

    // Back one, five, to the start: by mode.
    bool doqp_goPres() override { return back(1, KQScl::Op::GOPRES); }
    bool doqp_goPres5() override { return back(5, KQScl::Op::GOPRES5); }
    bool doqp_goStart() override { return back(-1, KQScl::Op::GOSTART); }

    // Begins (from 2, 4, 6) or ends (from 3, 5, 7) a study.
    bool set_ToStudy(bool isstdy) override
    {
        const qint32 m = this->Mng_Mode;
        if (isstdy) {
            if (!KQScl::isPlay(m))
                return false;
            this->sel_pos = QPoint(-1, -1);
            St_BoardStones.clear();
            St_AddMoves.clear();
            clear_AddMark();
            St_BoardStones = hk_BoardPieces();
            Index_StdStep = 0;
            this->Mng_Mode = KQScl::studyOf(m);
            hk_StudyBegun();
            send(KQScl::Op::STDBG);
            return true;
        }
        if (!KQScl::isStudy(m))
            return false;
        study_ToStart();
        this->Mng_Mode = KQScl::playOf(m);
        add_mode = KQScl::SCLADD_NONE;
        Index_StdStep = 0;
        this->sel_pos = QPoint(-1, -1);
        hk_StudyEnded();
        send(KQScl::Op::STDED);
        return true;
    }

    // The record of what the board shows, for the study dialog.
    QString get_NowStdyDlgQPString() const override
    {
        Record r;
        const qint32 m = this->Mng_Mode;
        const QList<Stone> placed = hk_PlacedPieces();
        if (m == KQScl::SCLMD_CBDADD || m == KQScl::SCLMD_CBDPLAY) {
            r.set_AddStList(&placed);
            r.set_AddMarkList(&Add_Marks);
            if (m == KQScl::SCLMD_CBDPLAY)
                r.set_StepList(&Ply_AddMoves);
        } else if (m == KQScl::SCLMD_NBDPLAY) {
            r.set_StepList(&Ply_AddMoves);
        } else if (m == KQScl::SCLMD_QPPLAY) {
            r.set_QiPuAttrInfo(&Manul_Chs);
        } else if (KQScl::isStudy(m)) {
            if (m == KQScl::SCLMD_QPSTUDY)
                r.set_QiPuAttrInfo(&Manul_Chs);
            r.set_AddStList(&St_BoardStones);
            r.set_AddMarkList(&Add_Marks);
            r.set_StepList(&St_AddMoves);
        }
        return r.get_SaveQiPuString();
    }

    // Draws the text marks of the current mode (never clears).
    void to_PaintAddMark()
    {
        const qint32 m = this->Mng_Mode;
        const QList<Mark>* marks = nullptr;
        if (m == KQScl::SCLMD_CBDADD || KQScl::isStudy(m))
            marks = &Add_Marks;
        else if (m == KQScl::SCLMD_CBDPLAY && hk_MoveCount() == 0)
            marks = &Manul_Chs.add_marks;
        else if (m == KQScl::SCLMD_QPPLAY && (record_Count() == 0 || at_End()))
            marks = &Manul_Chs.add_marks;
        if (!marks)
            return;
        for (const Mark& mk : *marks)
            hk_DrawMark(mk);
    }
    void to_PaintBoardCod()
    {
        Base::to_PaintBoardCod();
        to_PaintAddMark();
    }
    void to_ResizeBdSize()
    {
        Base::to_ResizeBdSize();
        to_PaintAddMark();
    }

    // Rebuilds the whole board from the state the server sends on entry (or a recording
    // starts with), sending nothing; lists in board coordinates.
    void NtIni_Mng_ALL(qint32 rmmode, const QString& qpinfo, qint32 nowstpidx, const QList<Stone>& addstlist,
                       const QList<Mark>& admklist, const QList<Move>& stplaymvlist, const QList<Move>& ststdymvlist,
                       const QList<Mark>& stdymklist)
    {
        const bool was = m_quiet;
        m_quiet = true;
        rebuild(rmmode, qpinfo, nowstpidx, addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist);
        m_quiet = was;
    }

    // One operation of the teacher applied to this board (relayed by the server or read
    // from a recording), values as the teacher sent them after the room number; false
    // when the values are short or not numbers, or the board refused it. The step index
    // of the navigation operations is not used: the board steps from its own position.
    bool apply_Op(KQScl::Op op, const QStringList& v) override
    {
        using KQScl::Op;
        switch (op) {
        case Op::CLBD:
            return set_ClrBoardAll();
        case Op::CBADMD:
            return set_MngModeToAddStart();
        case Op::CBADST: {
            Stone st;
            return stoneOf(v, st) && place_Stone(st, true);
        }
        case Op::CBADMK: {
            Mark mk;
            if (!markOf(v, mk))
                return false;
            add_Mark(mk);
            return true;
        }
        case Op::CBPYMD:
            return set_MngModeToCBPlay(false);
        case Op::NBPYMD:
            return set_NewBoardAll();
        case Op::LDQP:
            return !v.isEmpty() && doqp_LoadFromString(v[0], false);
        case Op::GONEXT:
            return doqp_goNext();
        case Op::GONEXT5:
            return doqp_goNext5();
        case Op::GOEND:
            return doqp_goEnd();
        case Op::GOPRES:
            return doqp_goPres();
        case Op::GOPRES5:
            return doqp_goPres5();
        case Op::GOSTART:
            return doqp_goStart();
        case Op::GOSTEP: {
            Move mv;
            return hk_MoveOf(v, mv) && go_Step(mv);
        }
        case Op::CLMK:
            return clear_AddMark();
        case Op::STDBG:
            return set_ToStudy(true);
        case Op::STDED:
            return set_ToStudy(false);
        }
        return false;
    }

    qint32 lessonMode() const override { return this->Mng_Mode; }
    qint32 lessonRecordStep() const override { return Index_QPStep; }
    QString lessonRecordText() const override { return Manul_Chs.get_SaveQiPuString(); }
    QStringList lessonRecordInfo() const override { return Manul_Chs.get_QPInfoShowStrList(); }
    void set_LessonAddMode(qint32 addmode) override { add_mode = addmode; }
    void set_LessonSend(std::function<void(KQScl::Op op, const QStringList& values)> fn) override
    {
        scl_Send = std::move(fn);
    }
    void lessonFit() override { to_ResizeBdSize(); }
    QString lessonBoardText() const override
    {
        QStringList parts;
        for (const Stone& st : hk_BoardPieces())
            parts << QStringLiteral("%1.%2@%3,%4").arg(st.c_type).arg(st.c_col).arg(st.c_pos.x()).arg(st.c_pos.y());
        return parts.join(' ');
    }

    void lessonVisible(bool on) override { this->set_Visible(on); }
    void lessonCoordinates() override { to_PaintBoardCod(); }
    void lessonSound(bool on) override
    {
        // The Chinese-chess board names its switch otherwise.
        if constexpr (requires(Base & b) { b.set_IsPlaySound(on); })
            this->set_IsPlaySound(on);
        else
            this->set_StoneSoundAffect(on);
    }
    QByteArray lessonIniMessage() const override
    {
        const bool setup = this->Mng_Mode == KQScl::SCLMD_CBDADD;
        const QList<Stone> pieces = setup ? hk_PlacedPieces() : Manul_Chs.add_stones;
        const QList<Mark> marks = setup ? Add_Marks : Manul_Chs.add_marks;
        return KQChessRec::iniMessage(this->Mng_Mode, Manul_Chs.get_SaveQiPuString(), Index_QPStep, pieces, marks,
                                      Ply_AddMoves, St_AddMoves, Add_Marks);
    }
    bool apply_RecordedIni(const TKQGONETSERMessage& msg) override
    {
        const TKQTrsBodyReader b(msg.MSG_Body.get());
        const auto mode = b.get<qint32>(0);
        const auto text = b.get<QString>(1);
        const auto step = b.get<qint32>(2);
        if (b.count() < 8 || !mode || !text || !step)
            return false;
        QList<Stone> pieces;
        for (const QStringList& v : rows(b.sub(3))) {
            Stone st;
            if (!stoneOf(v, st))
                return false;
            pieces.append(st);
        }
        QList<Mark> marks[2];
        for (int k = 0; k < 2; ++k)
            for (const QStringList& v : rows(b.sub(k == 0 ? 4 : 7))) {
                Mark mk;
                if (!markOf(v, mk))
                    return false;
                marks[k].append(mk);
            }
        QList<Move> moves[2];
        for (int k = 0; k < 2; ++k)
            for (const QStringList& v : rows(b.sub(5 + k))) {
                Move mv;
                if (!hk_MoveOf(v, mv))
                    return false;
                moves[k].append(mv);
            }
        NtIni_Mng_ALL(*mode, *text, *step, pieces, marks[0], moves[0], moves[1], marks[1]);
        return true;
    }

    // Where the teacher's operations go (op and its values after the room number).
    std::function<void(KQScl::Op op, const QStringList& values)> scl_Send;

    QList<Stone> St_BoardStones;
    QList<Move> St_AddMoves;
    QList<Move> Ply_AddMoves;
    Record Manul_Chs;
    qint32 Index_QPStep = -1;
    qint32 Index_StdStep = -1;
    QList<Mark> Add_Marks;
    qint32 add_mode = KQScl::SCLADD_NONE;
    Stone add_stone;

protected:
    // ---- the game's board ----------------------------------------------------------------
    // Empties the model and repaints.
    virtual void hk_ClearModel() = 0;
    // The opening position, repainted.
    virtual void hk_Opening() = 0;
    // The record's set-up pieces (or the opening without any), repainted.
    virtual void hk_RecordStart() = 0;
    // A set-up piece placed at pos and drawn; false when the model refuses it.
    virtual bool hk_PlaceShown(const Stone& st, const QPoint& pos) = 0;
    virtual void hk_PlaceRefused() = 0;
    // The set-up piece placed last removed and erased; false when none was on the board.
    virtual bool hk_RemoveLastShown() = 0;
    // Empties the model of placed pieces; true when there were some.
    virtual bool hk_RemoveAllPlaced()
    {
        const bool any = !hk_PlacedPieces().isEmpty();
        this->the_board.clear_Board();
        this->ini_StonesAndData();
        return any;
    }
    QList<Stone> hk_PlacedPieces() const { return this->the_board.add_stones; }
    // Every piece now on the board, with its point.
    virtual QList<Stone> hk_BoardPieces() const = 0;
    // Moves in the model's history.
    int hk_MoveCount() const { return this->get_NowStoneIndex(); }
    // A move shown with painting and sound; the model's result, negative when refused.
    virtual int hk_ShowMove(const Move& mv) = 0;
    // A move on the model only.
    virtual void hk_LogicMove(const Move& mv) = 0;
    // The last move taken back with painting / on the model only.
    bool hk_BackShown() { return this->goBack_OneStepBase(); }
    bool hk_BackLogic() { return this->go_LogicBackOneStep(); }
    virtual void hk_DrawMark(const Mark& mk) = 0;
    virtual void hk_ClearMarkLayer() { this->paint_ctrl->clrDraw_ChrNumMarks(); }
    // The set-up can become a game (false: the game's message was shown).
    virtual bool hk_ValidSetup() = 0;
    virtual void hk_RecordRefused() { tell(&TKQGOLangDic::ERR_SGFERROR); }
    // After a study began / ended (the last-move and selection marks redrawn).
    virtual void hk_StudyBegun() = 0;
    virtual void hk_StudyEnded() = 0;
    // The move of a GOSTEP's values (source x, y, target x, y and what the game adds).
    virtual bool hk_MoveOf(const QStringList& v, Move& mv) const = 0;
    // Whether back five and back to the start in record mode remove the text marks.
    virtual bool recordBackClearsMarks() const = 0;

    // ---- for the game's boards -----------------------------------------------------------
    // A message of the language dictionary, through the main window.
    static void tell(QString TKQGOLangDic::*field)
    {
        if (KQRoomHost())
            KQRoomHost()->Show_KQFMsgDlg(KQRoomHost()->LANG_DIC().*field);
    }
    static bool is_RealPiece(const Stone& st) { return st.c_type > 0 && (st.c_col == 1 || st.c_col == 2); }
    void send(KQScl::Op op, const QStringList& values = {})
    {
        if (!m_quiet && scl_Send)
            scl_Send(op, values);
    }
    void store_Move(const Move& mv)
    {
        const qint32 m = this->Mng_Mode;
        if (m == KQScl::SCLMD_CBDPLAY || m == KQScl::SCLMD_NBDPLAY) {
            Ply_AddMoves.append(mv);
        } else if (KQScl::isStudy(m)) {
            St_AddMoves.append(mv);
            ++Index_StdStep;
        }
    }
    // A letter mark at a board point by the teacher: refused from the twenty-seventh on.
    bool add_NextMark(const QPoint& pos)
    {
        const QString text = KQScl::markText(int(Add_Marks.size()));
        if (text.isEmpty())
            return false;
        Mark mk;
        mk.mk_pos = pos;
        mk.mk_val = text;
        add_Mark(mk);
        send(KQScl::Op::CBADMK, {text, QString::number(pos.x()), QString::number(pos.y())});
        return true;
    }
    // A set-up piece of the values x, y, colour, type; a mark of text, x, y.
    static bool stoneOf(const QStringList& v, Stone& st)
    {
        qint32 n[4];
        if (!numbers(v, 0, 4, n))
            return false;
        st.c_pos = QPoint(n[0], n[1]);
        st.c_col = n[2];
        st.c_type = n[3];
        return true;
    }
    static bool markOf(const QStringList& v, Mark& mk)
    {
        qint32 n[2];
        if (v.isEmpty() || !numbers(v, 1, 2, n))
            return false;
        mk.mk_val = v[0];
        mk.mk_pos = QPoint(n[0], n[1]);
        return true;
    }
    // The elements of a list of sequences, each as texts (numbers in decimal).
    static QList<QStringList> rows(const TKQTrsBodyReader& list)
    {
        QList<QStringList> out;
        for (int i = 0; i < list.count(); ++i) {
            const TKQTrsBodyReader e = list.sub(i);
            QStringList v;
            for (int j = 0; j < e.count(); ++j) {
                if (const auto n = e.get<qint32>(j))
                    v << QString::number(*n);
                else
                    v << e.get<QString>(j).value_or(QString());
            }
            out.append(v);
        }
        return out;
    }
    // count whole numbers of v from index from; false when one is missing or no number.
    static bool numbers(const QStringList& v, int from, int count, qint32* out)
    {
        if (v.size() < from + count)
            return false;
        for (int i = 0; i < count; ++i) {
            bool ok = false;
            out[i] = v[from + i].toInt(&ok);
            if (!ok)
                return false;
        }
        return true;
    }
    // A teacher's click on board point b that adds something: in set-up mode the chosen
    // piece or a mark, in a study a mark while marks are chosen. False when the click is
    // for moving.
    bool click_Adds(const QPoint& b)
    {
        const qint32 m = this->Mng_Mode;
        if (m == KQScl::SCLMD_CBDADD) {
            if (add_mode == KQScl::SCLADD_MARK) {
                add_NextMark(b);
            } else if (add_mode == KQScl::SCLADD_STONE && is_RealPiece(add_stone)) {
                Stone st = add_stone;
                st.c_pos = b;
                if (hk_PlaceShown(st, b))
                    send(KQScl::Op::CBADST, {QString::number(b.x()), QString::number(b.y()), QString::number(st.c_col),
                                             QString::number(st.c_type)});
                else
                    hk_PlaceRefused();
            }
            return true;
        }
        if (KQScl::isStudy(m) && add_mode == KQScl::SCLADD_MARK) {
            add_NextMark(b);
            return true;
        }
        return false;
    }
    bool m_quiet = false;

private:
    qint32 record_Count() const { return qint32(Manul_Chs.stone_id.size()); }
    bool at_End() const { return Index_QPStep >= record_Count(); }
    bool can_Forward() const { return this->Mng_Mode == KQScl::SCLMD_QPPLAY && Index_QPStep >= 0; }
    void send_Step(KQScl::Op op) { send(op, {QString::number(Index_QPStep)}); }
    void logic_Next()
    {
        hk_LogicMove(Manul_Chs.stone_id[Index_QPStep]);
        ++Index_QPStep;
    }
    // Everything but the model back to the empty state; the painter's letters go too,
    // so that a cleared or reloaded board shows no mark of before.
    void reset_All()
    {
        add_mode = KQScl::SCLADD_NONE;
        Index_QPStep = Index_StdStep = -1;
        Add_Marks.clear();
        St_BoardStones.clear();
        St_AddMoves.clear();
        Ply_AddMoves.clear();
        Manul_Chs.initial_sgf();
        hk_ClearMarkLayer();
    }
    bool forward_Many(int most, KQScl::Op op)
    {
        if (!can_Forward())
            return false;
        if (record_Count() == 0 || at_End()) {
            to_PaintAddMark();
            return false;
        }
        for (int i = 0; (most < 0 || i < most) && !at_End(); ++i)
            logic_Next();
        to_ResizeBdSize();
        send_Step(op);
        return true;
    }
    bool back(int most, KQScl::Op op)
    {
        bool done = false;
        const qint32 m = this->Mng_Mode;
        if (m == KQScl::SCLMD_CBDADD)
            done = back_SetUp(most);
        else if (m == KQScl::SCLMD_CBDPLAY || m == KQScl::SCLMD_NBDPLAY)
            done = back_Play(most);
        else if (m == KQScl::SCLMD_QPPLAY)
            done = back_Record(most);
        else if (KQScl::isStudy(m))
            done = back_Study(most);
        if (done)
            send_Step(op);
        return done;
    }
    bool back_SetUp(int most)
    {
        if (most < 0)
            return hk_RemoveAllPlaced();
        bool any = false;
        for (int i = 0; i < most; ++i)
            any = hk_RemoveLastShown() || any;
        return any;
    }
    bool back_Play(int most)
    {
        if (hk_MoveCount() == 0) {
            to_PaintAddMark();
            return false;
        }
        if (most == 1) {
            hk_BackShown();
            if (Ply_AddMoves.isEmpty())
                return false;
            Ply_AddMoves.removeLast();
            return true;
        }
        if (Ply_AddMoves.isEmpty())
            return false;
        for (int i = 0; (most < 0 || i < most) && hk_MoveCount() > 0 && !Ply_AddMoves.isEmpty(); ++i) {
            hk_BackLogic();
            Ply_AddMoves.removeLast();
        }
        to_ResizeBdSize();
        return true;
    }
    bool back_Record(int most)
    {
        if (record_Count() == 0) {
            to_PaintAddMark();
            return false;
        }
        if (Index_QPStep <= 0)
            return false;
        if (most == 1) {
            hk_BackShown();
            hk_ClearMarkLayer();
            --Index_QPStep;
            return true;
        }
        if (recordBackClearsMarks())
            clear_AddMark();
        if (most < 0) {
            Index_QPStep = 0;
            hk_RecordStart();
            to_PaintAddMark();
            return true;
        }
        for (int i = 0; i < most && Index_QPStep > 0; ++i) {
            --Index_QPStep;
            hk_BackLogic();
        }
        to_ResizeBdSize();
        return true;
    }
    bool back_Study(int most)
    {
        if (Index_StdStep < 1 || hk_MoveCount() == 0)
            return false;
        if (most == 1) {
            hk_BackShown();
            if (!St_AddMoves.isEmpty())
                St_AddMoves.removeLast();
            --Index_StdStep;
            clear_AddMark();
            return true;
        }
        for (int i = 0; (most < 0 || i < most) && Index_StdStep > 0; ++i) {
            --Index_StdStep;
            hk_BackLogic();
            if (!St_AddMoves.isEmpty())
                St_AddMoves.removeLast();
        }
        clear_AddMark();
        to_ResizeBdSize();
        return true;
    }
    // All study moves taken back (only when there are some on the board).
    void study_ToStart()
    {
        if (Index_StdStep < 1 || hk_MoveCount() == 0)
            return;
        while (Index_StdStep > 0) {
            --Index_StdStep;
            hk_BackLogic();
        }
        St_AddMoves.clear();
        clear_AddMark();
        to_ResizeBdSize();
    }
    void study_Replay(const QList<Move>& moves, const QList<Mark>& marks)
    {
        set_ToStudy(true);
        for (const Move& mv : moves)
            go_Step(mv);
        for (const Mark& mk : marks)
            add_Mark(mk);
    }
    void rebuild(qint32 rmmode, const QString& qpinfo, qint32 nowstpidx, const QList<Stone>& addstlist,
                 const QList<Mark>& admklist, const QList<Move>& stplaymvlist, const QList<Move>& ststdymvlist,
                 const QList<Mark>& stdymklist)
    {
        set_ClrBoardAll();
        if (rmmode >= KQScl::SCLMD_CBDADD && rmmode <= KQScl::SCLMD_CBDSTUDY) {
            this->Mng_Mode = KQScl::SCLMD_CBDADD;
            for (const Stone& st : addstlist)
                place_Stone(st, false);
            for (const Mark& mk : admklist)
                add_Mark(mk);
            if (rmmode == KQScl::SCLMD_CBDADD)
                return;
            if (!set_MngModeToCBPlay(true))
                return;
            for (const Move& mv : stplaymvlist)
                go_Step(mv);
            if (rmmode == KQScl::SCLMD_CBDSTUDY)
                study_Replay(ststdymvlist, stdymklist);
        } else if (rmmode == KQScl::SCLMD_NBDPLAY || rmmode == KQScl::SCLMD_NBDSTUDY) {
            set_NewBoardAll();
            for (const Move& mv : stplaymvlist)
                go_Step(mv);
            if (rmmode == KQScl::SCLMD_NBDSTUDY)
                study_Replay(ststdymvlist, stdymklist);
        } else if (rmmode == KQScl::SCLMD_QPPLAY || rmmode == KQScl::SCLMD_QPSTUDY) {
            if (!doqp_LoadFromString(qpinfo, false))
                return;
            doqp_goJump(nowstpidx);
            if (rmmode == KQScl::SCLMD_QPSTUDY)
                study_Replay(ststdymvlist, stdymklist);
        }
    }
};
