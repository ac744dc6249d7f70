#pragma once
// The commentator's and the audience's rooms of a chess broadcast, for both chess games,
// over a game G that gives the boards and the texts:
//   Move, MoveList, MarkList; Small, Commentator, Audience (the three boards);
//   Chess (the chess type); move(sx, sy, dx, dy, code); marks(list);
//   firstCaption(L), secondCaption(L), roomCaption(L), levelText(user);
//   smallMove(small, move); setSound(board, on);
//   head(record, gameinfo) (the first side's names and what else the game's record head
//   takes beyond the second side, the result and the time), pgn(small, record) (the
//   record's PGN text, empty where the game has none);
//   makeSend() (the requests through the game's bean, none without one);
//   moveText(move) (a move as the board's text for the test client's state);
//   look (the rooms' set-up, TKQChessBocLook).
// The commentator's room (type 5) shows the live game on the small board and lets the
// commentator step through its record, study variations with letter marks and publish
// diagrams on the commentary board, each step sent for the audience. The audience room
// (type 6) repeats the commentator's board as the server relays it (where the service
// allows it) or lets the user browse the live record alone.
#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/boards/CKQChessBoardTools.h"
#include "roomkit/broadcast/CKQChessBocBoards.h"
#include "roomkit/broadcast/CKQChessBocRoom.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <optional>
#include <utility>

// The live game's record as the study dialog and a saved file take it: the record text,
// and for chess the PGN text of the same moves.
struct KQChessBocRecordTexts
{
    QString record;
    QString pgn;
};

// What a board reports to the test client and the tests.
struct KQChessBocBoardState
{
    int mode = KQBocMode::None;
    int index = -1;
    qsizetype record = 0, study = 0;
    QList<KQBocMark> marks;
    QStringList moves; // the moves on the commentary board
};

// What both rooms of a game add to the shared room: the small board and the texts.
template <class G>
class TKQChessBocGameRoom : public TKQChessBocRoom
{
public:
    using Game = G;
    using Move = typename G::Move;
    using MoveList = typename G::MoveList;

    TKQChessBocGameRoom(qint32 rmid, KQChessRoomUsers::Kind kind, IKQChessBocHost& host, QWidget* parent)
        : TKQChessBocRoom(rmid, G::Chess, kind, host, G::look, parent)
        , Mng_Small(std::make_unique<typename G::Small>(Panel_VRRmBase, host.bocResources()))
        , m_send(G::makeSend())
    {
        connect(Btn_RStudy, &QPushButton::clicked, this, [this] { show_LiveGameStudy(); });
        connect(Menu_SaveSGF, &QAction::triggered, this, [this] { save_LiveRecord(); });
    }

    void reset_GoImg() override { Mng_Small->to_ResizeBdSize(); }
    typename G::Small* smallBoard() const { return Mng_Small.get(); }

    // The live game for the study dialog and for saving.
    void show_LiveGameStudy()
    {
        if (const auto rec = liveRecord())
            m_host.bocStudyRecord(G::Chess, rec->record, get_RoomNum(), studyJumpTo(), m_column->canDiagram());
    }
    void save_LiveRecord()
    {
        const auto rec = liveRecord();
        if (!rec) {
            m_host.bocMessage(lang().ERR_NOSGFINFOTOSAVE);
            return;
        }
        m_host.bocSaveRecord(G::Chess, rec->record, rec->pgn);
    }
    // The live game's record with the game's head, none before its first move.
    std::optional<KQChessBocRecordTexts> liveRecord() const
    {
        auto rec = Mng_Small->get_NowStdyDlgQPString();
        if (!rec)
            return std::nullopt;
        const TKQChessBocGameInfo& g = Boc_GmInfo;
        G::head(*rec, g);
        rec->game_black = g.secondNick;
        rec->game_blacklevel = g.secondLevel;
        rec->game_result = g.result;
        rec->game_alltime = QString::number(g.limitTime / 60);
        const QString pgn = G::pgn(*Mng_Small, *rec);
        return KQChessBocRecordTexts{rec->get_SaveQiPuString(), pgn};
    }

    // The live game: both boards and the diagram pane.
    void ntRc_GmStart()
    {
        gm_now_mode = KQBocGame::Playing;
        Mng_Small->game_Start();
        board_Start();
        chg_ShowStepIdx(0, false);
        set_OpeCtrlByMode();
    }
    void ntRc_GmGoSt(qint32 scx, qint32 scy, qint32 dsx, qint32 dsy, qint32 code = -1)
    {
        const Move mv = G::move(scx, scy, dsx, dsy, code);
        G::smallMove(*Mng_Small, mv);
        board_Move(mv);
        if (commentary().Boc_Mode == KQBocMode::Live)
            chg_ShowStepIdx(commentary().Index_QPStep, false);
    }
    void ntRc_GmRegretOne()
    {
        Mng_Small->goBack_OneStepBase();
        const int before = commentary().Boc_Mode;
        board_Regret();
        // Following: the pane turns back with the tip; browsing on to the end: the pane
        // already shows that index; browsing or studying: only the tip.
        if (before == KQBocMode::Live)
            chg_ShowStepIdx(commentary().Index_QPStep, true);
        else if (commentary().Boc_Mode == KQBocMode::Live)
            chg_ShowStepIdx(commentary().Index_QPStep, false);
        else if (before != KQBocMode::None)
            add_DgmPaneTip(lang().BOC_VYIPTERROR);
    }
    void ntRc_GmOver(const QString& ovinfo, const QString& otherinfo)
    {
        gm_now_mode = KQBocGame::Over;
        TKQChessBocGameInfo g = Boc_GmInfo;
        g.result = ovinfo;
        set_GameInfoShow(g);
        Mng_Small->game_Over();
        add_DgmPaneTip(ovinfo + QStringLiteral(". ") + otherinfo);
        set_OpeCtrlByMode();
        m_host.bocUpdateCaption();
    }
    virtual void set_OpeCtrlByMode() = 0;

    // The commentary board as the test client reports it.
    KQChessBocBoardState boardState() const
    {
        const TKQChessBocRecord<Move>& c = commentary();
        KQChessBocBoardState s;
        s.mode = c.Boc_Mode;
        s.index = c.Index_QPStep;
        s.record = c.Manul_Moves.size();
        s.study = c.St_AddMoves.size();
        s.marks = c.Add_Marks;
        for (const Move& mv : boardHistory())
            s.moves << G::moveText(mv);
        return s;
    }

protected:
    QString firstCaption() const override { return G::firstCaption(lang()); }
    QString secondCaption() const override { return G::secondCaption(lang()); }
    QString levelText(const TKQGoUserInfo& u) const override { return G::levelText(u); }
    QString roomCaption() const override { return G::roomCaption(lang()); }
    int boardIndex() const override { return commentary().Index_QPStep; }
    void relayout_SmallBoard() override { Mng_Small->to_ResizeBdSize(); }
    int liveMoveCount() const override { return Mng_Small->get_NowStoneIndex(); }

    virtual int studyJumpTo() const = 0;
    // The commentary board's course and its live game.
    virtual const TKQChessBocRecord<Move>& commentary() const = 0;
    virtual QList<Move> boardHistory() const = 0;
    virtual void board_Start() = 0;
    virtual void board_Move(const Move& mv) = 0;
    virtual void board_Regret() = 0;
    // One of the six steps of the navigation bar by its button (start, back five, back one,
    // forward one, forward five, end); the pane follows a step that moved the board.
    template <class... F>
    void navStep(KQChessRecordPane::Nav n, F... steps)
    {
        static_assert(sizeof...(F) == KQChessRecordPane::NavCount);
        int r = -1;
        int i = 0;
        ((r = i++ == n ? steps() : r), ...);
        if (r >= 0)
            chg_ShowStepIdx(r, false);
    }

    std::unique_ptr<typename G::Small> Mng_Small;
    std::unique_ptr<IKQChessBocRoomSend> m_send;
};

// What both rooms of a game add for their commentary board Board (the commentator's or
// the audience's, on the course Board::BocCourse) as a room of the kind Kind with the user
// list Users: the board on the board panel, its relayout, coordinates and sound, the
// commentary board's live game, and the rows of tools under the navigation bar.
template <class G, class Board, KQRoomKind Kind, KQChessRoomUsers::Kind Users>
class TKQChessBocBoardRoom : public TKQChessBocGameRoom<G>
{
    using Base = TKQChessBocGameRoom<G>;

public:
    using Move = typename G::Move;
    static constexpr KQRoomKind RoomType = Kind;

    TKQChessBocBoardRoom(qint32 rmid, IKQChessBocHost& host, QWidget* parent)
        : Base(rmid, Users, host, parent)
        , Mng_VRBoc(std::make_unique<Board>(this->Panel_BDBase, host.bocResources()))
    {
        Mng_VRBoc->set_RoomID(rmid);
        this->m_tools->onRelayout = [this] { Mng_VRBoc->to_ResizeBdSize(); };
        this->m_tools->onCoord = [this] { Mng_VRBoc->to_PaintBoardCod(); };
    }

    KQRoomKind get_RoomType() const override { return RoomType; }
    void set_StoneSoundAffect(bool issd) override { G::setSound(*Mng_VRBoc, issd); }
    void reset_GoImg() override
    {
        Base::reset_GoImg();
        Mng_VRBoc->to_ResizeBdSize();
    }
    Board* manager() const { return Mng_VRBoc.get(); }

protected:
    const TKQChessBocRecord<Move>& commentary() const override { return *Mng_VRBoc; }
    QList<Move> boardHistory() const override { return Mng_VRBoc->the_board.play_history.stone_movs; }
    void board_Start() override { Mng_VRBoc->net_RmGoStart(); }
    void board_Move(const Move& mv) override { static_cast<typename Board::BocCourse&>(*Mng_VRBoc).net_RmGoStone(mv); }
    void board_Regret() override { Mng_VRBoc->net_RmRegret(); }
    // A new row of tools under the ones before it, and its layout.
    std::pair<QWidget*, QHBoxLayout*> add_ToolsRow()
    {
        QWidget* tools = this->Panel_LeftBotmToolsBase;
        auto* row = new QWidget(tools);
        row->setObjectName(QStringLiteral("Panel_OpeTools"));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(18, 0, 6, 4);
        qobject_cast<QVBoxLayout*>(tools->layout())->addWidget(row);
        return {row, h};
    }

    std::unique_ptr<Board> Mng_VRBoc;
};

template <class G>
class TKQChessBocCommentatorRoom : public TKQChessBocBoardRoom<G, typename G::Commentator, KQRoomKind::Commentator,
                                                               KQChessRoomUsers::Kind::Commentator>
{
    using Base =
        TKQChessBocBoardRoom<G, typename G::Commentator, KQRoomKind::Commentator, KQChessRoomUsers::Kind::Commentator>;
    using Base::Mng_VRBoc;
    using RP = KQChessRecordPane::Nav;
    static constexpr int kNoteLength = 300;

public:
    using Move = typename G::Move;
    using MoveList = typename G::MoveList;

    TKQChessBocCommentatorRoom(qint32 rmid, IKQChessBocHost& host, QWidget* parent = nullptr) : Base(rmid, host, parent)
    {
        const TKQGOLangDic& L = this->lang();
        Mng_VRBoc->onMessage = [this](const QString& key) { this->m_host.bocMessage(message(this->lang(), key)); };
        Mng_VRBoc->Trs_Send = this->m_send.get();
        this->m_nav->onStep = [this](RP n) { step(n); };
        this->m_nav->onStudy = [this] { to_Study(true); };
        this->m_nav->onRestore = [this] { to_Study(false); };

        // The study tools under the navigation bar.
        const auto [row, h] = this->add_ToolsRow();
        ChkBox_Add = new QCheckBox(L.BOC_ADDCHART, row);
        ChkBox_Add->setObjectName(QStringLiteral("ChkBox_Add"));
        Btn_ClearMark = this->makeButton(row, "Btn_ClearMark", L.CAP_CLEARMARK);
        Btn_UpChange = this->makeButton(row, "Btn_UpChange", L.BOC_UPBOCSTDY);
        h->addWidget(ChkBox_Add);
        h->addWidget(Btn_ClearMark);
        h->addWidget(Btn_UpChange);
        h->addStretch(1);
        QWidget* tools = this->Panel_LeftBotmToolsBase;
        auto* note = new QWidget(tools);
        auto* v = new QVBoxLayout(note);
        v->setContentsMargins(18, 0, 6, 4);
        Label_VryDgmNoteCap = new QLabel(L.BOC_VRYDGMNTCAP, note);
        Label_VryDgmNoteCap->setObjectName(QStringLiteral("Label_VryDgmNoteCap"));
        Label_VryDgmNoteCap->setStyleSheet(QStringLiteral("color: maroon"));
        Memo_GmVaryText = new QPlainTextEdit(note);
        Memo_GmVaryText->setObjectName(QStringLiteral("Memo_GmVaryText"));
        Memo_GmVaryText->setFixedHeight(48);
        QObject::connect(Memo_GmVaryText, &QPlainTextEdit::textChanged, this, [this] {
            const QString t = Memo_GmVaryText->toPlainText();
            if (t.size() > kNoteLength)
                Memo_GmVaryText->setPlainText(t.left(kNoteLength));
        });
        v->addWidget(Label_VryDgmNoteCap);
        v->addWidget(Memo_GmVaryText);
        qobject_cast<QVBoxLayout*>(tools->layout())->addWidget(note);

        QObject::connect(ChkBox_Add, &QCheckBox::toggled, this, [this](bool on) { Mng_VRBoc->set_MoadToAdd(on); });
        QObject::connect(Btn_ClearMark, &QPushButton::clicked, this, [this] { Mng_VRBoc->rmw_clrAllMark(); });
        QObject::connect(Btn_UpChange, &QPushButton::clicked, this, [this] { to_uploadGMStudy(); });
        TKQChessNavBar* nav = this->m_nav;
        this->skinButtons({nav->navButton(KQChessRecordPane::GoStart), nav->navButton(KQChessRecordPane::GoPres5),
                           nav->navButton(KQChessRecordPane::GoPres), nav->navButton(KQChessRecordPane::GoNext),
                           nav->navButton(KQChessRecordPane::GoNext5), nav->navButton(KQChessRecordPane::GoEnd)});

        PMU_ExtRm = new QMenu(this);
        PMU_ExtRm->setObjectName(QStringLiteral("PMU_ExtRm"));
        Mnu_ExtMtnRm = PMU_ExtRm->addAction(L.BOC_EXTMTRM);
        Mnu_ExtMtnRm->setObjectName(QStringLiteral("Mnu_ExtMtnRm"));
        Mnu_ExtDelRm = PMU_ExtRm->addAction(L.BOC_EXTDSRM);
        Mnu_ExtDelRm->setObjectName(QStringLiteral("Mnu_ExtDelRm"));
        QObject::connect(Mnu_ExtMtnRm, &QAction::triggered, this, [this] { exit_Room(); });
        QObject::connect(Mnu_ExtDelRm, &QAction::triggered, this, [this] { exit_RoomEnd(); });
        QObject::connect(this->Btn_RExtRoom, &QPushButton::clicked, this, [this] {
            Mnu_ExtMtnRm->setVisible(this->gm_now_mode != KQBocGame::Over);
            Mnu_ExtDelRm->setVisible(this->gm_now_mode == KQBocGame::Over);
            PMU_ExtRm->popup(this->Btn_RExtRoom->mapToGlobal(QPoint(0, -50)));
        });
        Mng_VRBoc->to_ResizeBdSize();
        set_OpeCtrlByMode();
    }

    // The commentary board's requests only (the tests' recorder).
    void set_Sender(IKQBocSend* send) { Mng_VRBoc->Trs_Send = send; }

    void ini_FstSetInfo(qint32 rlrmid, const TKQChessBocGameInfo& gminfo, qint32 gmode, const MoveList& stlist,
                        const QList<TKQZerinSmcDgm>& vylist)
    {
        this->Relat_RMId = rlrmid;
        this->gm_now_mode = gmode;
        this->set_GameInfoShow(gminfo);
        this->Mng_Small->set_MngIniInfo(gmode, stlist);
        Mng_VRBoc->set_MngIniInfo(gmode, stlist);
        this->ini_Diagrams(vylist);
        this->Now_StIdx = -1;
        this->chg_ShowStepIdx(qMax(0, Mng_VRBoc->Index_QPStep), false);
        set_OpeCtrlByMode();
        this->m_host.bocUpdateCaption();
    }

    // The buttons.
    void step(RP n)
    {
        this->navStep(
            n, [&] { return Mng_VRBoc->doqp_goStart(); }, [&] { return Mng_VRBoc->doqp_goPres5(); },
            [&] { return Mng_VRBoc->doqp_goPres(); }, [&] { return Mng_VRBoc->doqp_goNext(true); },
            [&] { return Mng_VRBoc->doqp_goNext5(); }, [&] { return Mng_VRBoc->doqp_goEnd(); });
    }
    void to_Study(bool on)
    {
        if (!Mng_VRBoc->set_ToStudy(on))
            return;
        set_OpeCtrlByMode();
        if (!on)
            this->chg_ShowStepIdx(Mng_VRBoc->Index_QPStep, false);
    }
    void to_uploadGMStudy()
    {
        // Nothing to publish while no game drives the board.
        if (!KQBocRules::publishes(Mng_VRBoc->Boc_Mode) || !this->m_send)
            return;
        const TKQZerinSmcDgm dgm = Mng_VRBoc->get_NowScmDgm(this->m_host.columnOwnUser().user_id);
        this->m_send->boc_Publish(this->get_RoomNum(), dgm, Memo_GmVaryText->toPlainText());
    }
    // Leaves keeping the broadcast (paused), or ending it (once the game is over).
    void exit_Room() override { leave(false); }
    void exit_RoomEnd()
    {
        if (this->gm_now_mode == KQBocGame::Over)
            leave(true);
    }
    void set_OpeCtrlByMode() override
    {
        const KQBocRules::CommentatorCtrls c = KQBocRules::commentatorCtrls(Mng_VRBoc->Boc_Mode);
        TKQChessNavBar* nav = this->m_nav;
        for (RP n : {KQChessRecordPane::GoStart, KQChessRecordPane::GoPres5, KQChessRecordPane::GoPres})
            nav->navButton(n)->setEnabled(c.back);
        for (RP n : {KQChessRecordPane::GoNext, KQChessRecordPane::GoNext5, KQChessRecordPane::GoEnd})
            nav->navButton(n)->setEnabled(c.forward);
        nav->Btn_Study->setEnabled(c.study);
        nav->Btn_Restore->setEnabled(c.studyTools);
        Btn_ClearMark->setEnabled(c.studyTools);
        Btn_UpChange->setEnabled(c.studyTools);
        ChkBox_Add->setChecked(false);
        ChkBox_Add->setEnabled(c.markBox);
        this->Btn_RStudy->setEnabled(c.liveStudy);
        Memo_GmVaryText->setReadOnly(!c.noteEditable);
    }

protected:
    // The commentator's study dialog opens at the record's end (no jump).
    int studyJumpTo() const override { return -1; }

private:
    // The text of a language key a variation move's end tells.
    static QString message(const TKQGOLangDic& L, const QString& key)
    {
        if (key == QLatin1String("MSG_CHSKILLKING"))
            return L.MSG_CHSKILLKING;
        return key == QLatin1String("MSG_CHSBIHE") ? L.MSG_CHSBIHE : L.MSG_CHSKINGBEDD;
    }
    void leave(bool isend)
    {
        if (this->m_send)
            this->m_send->boc_Leave(this->Relat_RMId, this->get_RoomNum(), isend);
        this->m_host.bocCloseRoom(this->get_RoomNum());
    }

    QCheckBox* ChkBox_Add = nullptr;
    QPushButton *Btn_ClearMark = nullptr, *Btn_UpChange = nullptr;
    QPlainTextEdit* Memo_GmVaryText = nullptr;
    QLabel* Label_VryDgmNoteCap = nullptr;
    QMenu* PMU_ExtRm = nullptr;
    QAction *Mnu_ExtMtnRm = nullptr, *Mnu_ExtDelRm = nullptr;
};

template <class G>
class TKQChessBocAudienceRoom
    : public TKQChessBocBoardRoom<G, typename G::Audience, KQRoomKind::Audience, KQChessRoomUsers::Kind::Audience>
{
    using Base = TKQChessBocBoardRoom<G, typename G::Audience, KQRoomKind::Audience, KQChessRoomUsers::Kind::Audience>;
    using Base::Mng_VRBoc;
    using RP = KQChessRecordPane::Nav;

public:
    using Move = typename G::Move;
    using MoveList = typename G::MoveList;
    using MarkList = typename G::MarkList;

    TKQChessBocAudienceRoom(qint32 rmid, IKQChessBocHost& host, QWidget* parent = nullptr) : Base(rmid, host, parent)
    {
        const TKQGOLangDic& L = this->lang();
        this->m_nav->onStep = [this](RP n) { cli_Step(n); };

        const auto [row, h] = this->add_ToolsRow();
        Btn_RefreshWithRmOwner = this->makeButton(row, "Btn_RefreshWithRmOwner", L.BOC_LKONCAP);
        Label_BocMngUserInfo = new QLabel(row);
        Label_BocMngUserInfo->setObjectName(QStringLiteral("Label_BocMngUserInfo"));
        Label_BocMngUserInfo->setTextFormat(Qt::PlainText);
        Label_BocMngUserInfo->setStyleSheet(QStringLiteral("color: maroon"));
        h->addWidget(Btn_RefreshWithRmOwner);
        if (G::look.commentatorOverDiagrams) {
            h->addStretch(1);
            this->put_OverDiagrams(Label_BocMngUserInfo);
        } else {
            h->addWidget(Label_BocMngUserInfo, 1);
        }
        this->skinButtons({this->m_tools->Btn_ShowTools, this->m_tools->Btn_ShowCodP, this->m_tools->Btn_FullScreenP});

        PMnu_BocStatus = new QMenu(this);
        PMnu_BocStatus->setObjectName(QStringLiteral("PMnu_BocStatus"));
        Mnu_SynVRGm = PMnu_BocStatus->addAction(L.BOC_SYNBOCSTDY);
        Mnu_SynVRGm->setObjectName(QStringLiteral("Mnu_SynVRGm"));
        Mnu_QPStudy = PMnu_BocStatus->addAction(L.BOC_LKONBOCHIS);
        Mnu_QPStudy->setObjectName(QStringLiteral("Mnu_QPStudy"));
        for (QAction* a : {Mnu_SynVRGm, Mnu_QPStudy})
            a->setCheckable(true);
        Mnu_SynVRGm->setChecked(true);
        QObject::connect(Mnu_SynVRGm, &QAction::triggered, this, [this] { to_FollowBoc(); });
        QObject::connect(Mnu_QPStudy, &QAction::triggered, this, [this] { to_SelfBrowse(); });
        QObject::connect(Btn_RefreshWithRmOwner, &QPushButton::clicked, this,
                         [this] { PMnu_BocStatus->popup(Btn_RefreshWithRmOwner->mapToGlobal(QPoint(0, -68))); });
        QObject::connect(this->Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
        Mng_VRBoc->to_ResizeBdSize();
        set_RmOwnerUser(nullptr);
        set_OpeCtrlByMode();
    }

    void ini_FstSetInfo(qint32 rlrmid, const TKQChessBocGameInfo& gminfo, qint32 gmode, const MoveList& stlist,
                        const QList<TKQZerinSmcDgm>& vylist, const QStringList& uslist, const QString& bcmngusid,
                        qint32 bcmngmode, qint32 bcmngstdidx, const MoveList& bcmngstlist, const MarkList& bcmngmklist)
    {
        this->Relat_RMId = rlrmid;
        this->set_GameInfoShow(gminfo);
        this->gm_now_mode = gmode;
        this->ini_Diagrams(vylist);
        this->Mng_Small->set_MngIniInfo(gmode, stlist);
        const bool rep = repeats();
        const int mode = KQBocRules::audienceEntryMode(bcmngmode, rep);
        Mng_VRBoc->set_MngIniInfo(gmode != KQBocGame::NotStarted, mode, bcmngstdidx, stlist,
                                  rep ? bcmngstlist : MoveList{}, rep ? G::marks(bcmngmklist) : QList<KQBocMark>{});
        Usid_RmOwner = bcmngusid;
        set_RmOwnerUser(this->m_host.columnHallUser(bcmngusid));
        this->add_userList(uslist);
        if (const TKQGoUserInfo* u = this->m_host.columnHallUser(bcmngusid))
            add_user(*u, true);
        this->Now_StIdx = -1;
        this->chg_ShowStepIdx(qMax(0, Mng_VRBoc->Index_QPStep), false);
        set_OpeCtrlByMode();
        this->m_host.bocUpdateCaption();
    }

    // The commentator's relayed steps (nothing without the right to repeat him).
    void ntRc_BC_ChgMngMode(qint32 chgmode, qint32 stdidx)
    {
        if (!repeats())
            return;
        Mng_VRBoc->rmw_change_mode(chgmode, stdidx);
        if (Mng_VRBoc->Boc_Mode != KQBocMode::SelfBrowse && Mng_VRBoc->Boc_Mode != KQBocMode::Study)
            this->chg_ShowStepIdx(Mng_VRBoc->Index_QPStep, false);
    }
    void ntRc_BC_GoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 code = -1)
    {
        if (repeats())
            Mng_VRBoc->rmw_sty_AddStone(G::move(srcx, srcy, dstx, dsty, code));
    }
    void ntRc_BC_AddMark(qint32 px, qint32 py, const QString& mark)
    {
        // An empty mark passes nothing.
        const auto letter = KQBocRules::markLetter(mark);
        if (repeats() && letter)
            Mng_VRBoc->rmw_sty_AddMark(QPoint(px, py), QString(*letter));
    }
    void ntRc_BC_ClrMark()
    {
        if (repeats())
            Mng_VRBoc->rmw_sty_ClearMark();
    }
    void ntRc_BC_Step(RP n, qint32 mngstidx)
    {
        if (!repeats())
            return;
        this->navStep(
            n, [&] { return Mng_VRBoc->rmw_go_Start(); }, [&] { return Mng_VRBoc->rmw_go_Pres5(mngstidx); },
            [&] { return Mng_VRBoc->rmw_go_Pres(mngstidx); }, [&] { return Mng_VRBoc->rmw_go_Next(mngstidx); },
            [&] { return Mng_VRBoc->rmw_go_Next5(mngstidx); }, [&] { return Mng_VRBoc->rmw_go_End(mngstidx); });
    }
    // The commentator left keeping the broadcast, ended it, came back.
    void ntRc_BC_extRmBocPause()
    {
        Mng_VRBoc->RMW_MODE = KQBocMode::Live;
        del_user(Usid_RmOwner);
    }
    void ntRc_BC_extRmBocOver()
    {
        Mng_VRBoc->RMW_MODE = KQBocMode::Over;
        del_user(Usid_RmOwner);
    }
    void ntRc_BC_UsCminCtnMng(const QString& usid)
    {
        if (const TKQGoUserInfo* u = this->m_host.columnHallUser(usid))
            add_user(*u, true);
    }

    void add_user(const TKQGoUserInfo& user, bool isowner) override
    {
        Base::add_user(user, isowner);
        if (isowner)
            set_RmOwnerUser(&user);
    }
    void del_user(const QString& usid) override
    {
        Base::del_user(usid);
        if (!usid.isEmpty() && usid == Usid_RmOwner)
            set_RmOwnerUser(nullptr);
    }
    void exit_Room() override
    {
        if (this->m_send)
            this->m_send->boc_AudienceLeave(this->Relat_RMId, this->get_RoomNum());
        this->m_host.bocCloseRoom(this->get_RoomNum());
    }
    // The user's own choice: following the commentator, or browsing alone.
    void to_FollowBoc()
    {
        if (Mng_VRBoc->to_RefreshWithTeacher()) {
            this->Now_StIdx = -1;
            this->chg_ShowStepIdx(Mng_VRBoc->Index_QPStep, false);
        }
        set_OpeCtrlByMode();
    }
    void to_SelfBrowse()
    {
        if (Mng_VRBoc->to_LkOnGmQPMode())
            this->chg_ShowStepIdx(Mng_VRBoc->Index_QPStep, false);
        set_OpeCtrlByMode();
    }
    void cli_Step(RP n)
    {
        this->navStep(
            n, [&] { return Mng_VRBoc->cli_go_Start(); }, [&] { return Mng_VRBoc->cli_go_Pres5(); },
            [&] { return Mng_VRBoc->cli_go_Pres(); }, [&] { return Mng_VRBoc->cli_go_Next(); },
            [&] { return Mng_VRBoc->cli_go_Next5(); }, [&] { return Mng_VRBoc->cli_go_End(); });
    }
    void set_OpeCtrlByMode() override
    {
        const bool self = Mng_VRBoc->Boc_Mode == KQBocMode::SelfBrowse;
        const KQBocRules::AudienceCtrls c = KQBocRules::audienceCtrls(Mng_VRBoc->Boc_Mode);
        for (int n = 0; n < KQChessRecordPane::NavCount; ++n)
            this->m_nav->navButton(RP(n))->setEnabled(c.nav);
        Btn_RefreshWithRmOwner->setEnabled(c.follow);
        this->Btn_RStudy->setEnabled(c.liveStudy);
        Mnu_SynVRGm->setChecked(!self);
        Mnu_QPStudy->setChecked(self);
    }
    QString commentatorLine() const { return Label_BocMngUserInfo->text(); }

    QString Usid_RmOwner;

protected:
    int studyJumpTo() const override
    {
        return Mng_VRBoc->Boc_Mode == KQBocMode::SelfBrowse ? Mng_VRBoc->Index_QPStep : -1;
    }

private:
    void set_RmOwnerUser(const TKQGoUserInfo* user)
    {
        const TKQGOLangDic& L = this->lang();
        if (user) {
            Usid_RmOwner = user->user_id;
            this->m_column->set_Owner(user->user_id);
            Label_BocMngUserInfo->setText(
                KQBocRules::commentatorLine(L.BOC_MNGUSCAP, user->user_nickname, G::levelText(*user)));
            return;
        }
        Usid_RmOwner.clear();
        Label_BocMngUserInfo->setText(Mng_VRBoc->RMW_MODE == KQBocMode::Over ? L.BOC_MODEOVER : L.BOC_MODEPAUSE);
    }
    bool repeats() const { return this->m_host.bocRepeatsCommentator(); }

    QPushButton* Btn_RefreshWithRmOwner = nullptr;
    QLabel* Label_BocMngUserInfo = nullptr;
    QMenu* PMnu_BocStatus = nullptr;
    QAction *Mnu_SynVRGm = nullptr, *Mnu_QPStudy = nullptr;
};
