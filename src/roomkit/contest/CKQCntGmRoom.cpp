/*
 * Runs a contest game for players and watchers: it builds the form, applies the server's messages
 * to the board and clocks, and sends the local player's moves, draw offers, resignation and
 * time-out. The constructor makes the widgets, but set_Board must follow before a message is
 * handled, as the handlers use m_board unchecked. enter_PlayRoom joins a game in whatever state it
 * is, dts_RecZRCntGmStart begins one, and dts_GameOver ends it. In between, send_OwnMove and
 * rec_Move hand the clock from side to side. Questions to the player can outlast the game they
 * were asked in, so their answers are checked against the state noted beforehand.
 */
#include "roomkit/contest/CKQCntGmRoom.h"
#include "controls/CKQPlainText.h"

#include "controls/CKQGoDrawUtil.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CKQTimeShow.h"
#include "controls/CKQWebPane.h"
#include "core/CKQColor.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQGoUtils.h"
#include "core/CKQStrUtils.h"
#include "core/CKQTextSafety.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/contest/CKQCntGmBoard.h"
#include "roomkit/contest/CKQCntRoomKit.h"
#include "roomkit/contest/CKQCtGmFullScr.h"
#include "roomkit/common/CKQNavStrip.h"
#include "roomkit/common/CKQRoomChatRight.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/common/CKQWebBSUtil.h"
#include "roomkit/contest/CKQZRCntGuessFst.h"

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const QString kSeparator = QStringLiteral("=========");
QString n(qint32 v)
{
    return QString::number(v);
}
// The font made larger by delta points (fonts given in pixels grow by as many pixels).
QFont grown(QFont f, int delta, bool bold)
{
    // Qt reports -1 for the unit a font was not given in, so the test finds the right one. A
    // 9-point font with delta 2 becomes 11 points; a 12-pixel font becomes 14 pixels.
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() + delta);
    else if (f.pixelSize() > 0)
        f.setPixelSize(f.pixelSize() + delta);
    f.setBold(bold);
    return f;
}
} // namespace

namespace {
// What the base needs of the game's kind.
TKQCntRoomKind roomKind(const TKQCntGmKind& k)
{
    return {{k.chessType, k.wins, k.fails, k.score}, k.level, k.score, k.levelText, true};
}
} // namespace

TKQCntGmRoom::TKQCntGmRoom(const TKQCntGmKind& kind, qint32 roomid, IKQSendPort* port, IKQCntGmRoomServices* services,
                           QWidget* parent)
    : TKQCntRoomBase(roomKind(kind), roomid, port, services, parent)
    , m_kind(kind)
    , m_services(services)
{
    // Gives 1 for the first option and 0 otherwise. The full-screen window asks when this game has
    // one; else a local dialog is centred by the host, and a guess_idx other than 1 counts as 0.
    guessAsk = [this](bool flag) {
        if (TDlgCtGmFullScrInterface* dlg = m_services->fullScreen_Dlg(get_RoomNum()))
            return dlg->show_GuessFstDlg(m_kind.chessType, flag);
        TDlgZRCntGuessFst dlg(lang(), host() ? host()->RES_MIX() : nullptr);
        dlg.set_GusSelSkin(m_kind.chessType, flag);
        if (host())
            host()->showDlg_InCenter(&dlg);
        // exec runs a nested event loop, so timers and server messages can still be handled while
        // the dialog is open.
        dlg.exec();
        return dlg.guess_idx == 1 ? 1 : 0;
    };
    // The two targets differ: the full-screen window takes the no caption before the yes caption,
    // while the host's box gets the text alone, without title or captions. With neither window the
    // answer is 0, which ask() treats as no.
    askYes = [this](const QString& title, const QString& text, const QString& yesCap, const QString& noCap) {
        if (TDlgCtGmFullScrInterface* dlg = m_services->fullScreen_Dlg(get_RoomNum()))
            return dlg->showModelDlg_InCenter(title, text, noCap, yesCap);
        return host() ? host()->Show_KQFMsgDlg_UsSure(text, 20) : 0;
    };
    // The widgets must exist before ini_SkinAndTexts dresses them. m_board is still null here; the
    // click handlers wired in build_Form capture this and read the board when they run, not now.
    build_Form();
    ini_SkinAndTexts();
}

// Finishes the set-up that the constructor could not do without a board. m_board is stored first
// because the calls after it use it. The room begins in the watchers' layout with empty bets;
// entering or starting a game switches a player to the playing layout.
void TKQCntGmRoom::set_Board(TKQCntGmBoard* board)
{
    m_board = board;
    setSkin_IsLkOn(true);
    set_ToolBtnByStatus();
    BetInfo_NormChg(3, 3, QStringLiteral("0"), QStringLiteral("0"));
    set_RoomNum(get_RoomNum());
}

TKQCntGmRoom::~TKQCntGmRoom() = default;

bool TKQCntGmRoom::eventFilter(QObject* o, QEvent* e)
{
    // The panel can be resized before set_Board has run, hence the test of m_board. The event
    // still goes on to the base's filter afterwards.
    if (o == Pnl_GmBoardBase && e->type() == QEvent::Resize && m_board)
        set_BdSmBtnPos(false);
    return TKQCntRoomBase::eventFilter(o, e);
}

// ---- the form -------------------------------------------------------------------------

void TKQCntGmRoom::build_Form()
{
    auto btn = [](QWidget* parent, const char* name) { return make_Button(parent, name, 72); };
    // Players' names, bets and contest texts show as plain text.
    using KQCntRoomKit::plainLabel;
    auto label = plainLabel;
    auto timeShow = [](QWidget* parent, const char* name, int w = 110) {
        return KQCntRoomKit::timeShow(parent, name, w, 30);
    };

    const Frame f = build_Frame(160, "Pnl_Lft_TopBase");
    // Builds one player's panel and hands its face, name, clock and seconds widgets back through
    // the reference parameters. The caption in front of the seconds is not handed back:
    // ini_SkinAndTexts finds it by object name, so the names Label_GmSecCap1 and Label_GmSecCap2
    // must stay the same in both places.
    auto playerPanel = [&](const char* name, const char* stoneName, const char* faceName, QLabel*& face, const char* nm,
                           QLabel*& nameL, const char* all, TKQTimeShow*& allT, const char* stp, TKQTimeShow*& stpT,
                           const char* sec, QLabel*& secL, const char* secCap) {
        auto* p = new QWidget(f.column);
        p->setObjectName(QString::fromLatin1(name));
        // The rule selects by object name so that the background and border stay on the panel; a
        // bare rule would also reach the labels inside it.
        p->setStyleSheet(QStringLiteral("#%1 { background: #f4ecd8; border: 1px solid #b8a070; border-radius: 4px; }")
                             .arg(QString::fromLatin1(name)));
        auto* v = new QVBoxLayout(p);
        auto* head = new QHBoxLayout;
        auto* stone = label(p, stoneName);
        stone->setFixedSize(24, 24);
        face = label(p, faceName);
        face->setFixedSize(40, 40);
        nameL = label(p, nm);
        nameL->setWordWrap(true);
        head->addWidget(stone);
        head->addWidget(face);
        head->addStretch(1);
        v->addLayout(head);
        v->addWidget(nameL);
        allT = timeShow(p, all);
        stpT = timeShow(p, stp, 80);
        v->addWidget(allT);
        v->addWidget(stpT);
        auto* row = new QHBoxLayout;
        row->addWidget(label(p, secCap));
        secL = label(p, sec);
        row->addWidget(secL, 1);
        v->addLayout(row);
        return p;
    };
    // The second side starts at the top and the first side at the bottom, which fits a board with
    // the first side down. set_GmUsPanelPos swaps the two panels when the board is turned.
    f.colV->addWidget(playerPanel("Panel_SctUser", "ImgStone_S", m_kind.sctFace, Image_SctFace, m_kind.sctName,
                                  Label_SctName, m_kind.sctAll, SpTm_Sct_AllTm, m_kind.sctStep, SpTm_Sct_StpTm,
                                  m_kind.sctSec, Label_SctSecTime, "Label_GmSecCap2"));
    f.colV->addStretch(1);
    f.colV->addWidget(build_InfoPanel(f.column,
                                      {{&Label_LmtmInfo, "Label_LmtmInfo"},
                                       {&Label_StpTmInfo, "Label_StpTmInfo"},
                                       {&Label_SctTmInfo, "Label_SctTmInfo"}},
                                      30));
    Pnl_SelfSnd = new QWidget(f.column);
    Pnl_SelfSnd->setObjectName(QStringLiteral("Pnl_SelfSnd"));
    auto* sndV = new QVBoxLayout(Pnl_SelfSnd);
    ShpLabel_SfSndPmt = label(Pnl_SelfSnd, "ShpLabel_SfSndPmt");
    ShpLabel_SfSndPmt->setAlignment(Qt::AlignCenter);
    ShpLabel_SfSndPmt->setText(QStringLiteral("05 : 00"));
    sndV->addWidget(ShpLabel_SfSndPmt);
    f.colV->addWidget(Pnl_SelfSnd);
    f.colV->addStretch(1);
    f.colV->addWidget(playerPanel("Panel_FstUser", "ImgStone_F", m_kind.fstFace, Image_FstFace, m_kind.fstName,
                                  Label_FstName, m_kind.fstAll, SpTm_Fst_AllTm, m_kind.fstStep, SpTm_Fst_StpTm,
                                  m_kind.fstSec, Label_FstSecTime, "Label_GmSecCap1"));
    f.upper->addWidget(f.column);

    Pnl_GmBoardBase = new QWidget(f.left);
    Pnl_GmBoardBase->setObjectName(QStringLiteral("Pnl_GmBoardBase"));
    Pnl_GmBoardBase->setMinimumSize(280, 320);
    // The board follows its panel's size.
    Pnl_GmBoardBase->installEventFilter(this);
    f.upper->addWidget(Pnl_GmBoardBase, 1);
    Pnl_GmReady = KQCntRoomKit::readyPanel(Pnl_GmBoardBase, 320, true, 30, Lbl_RdyGm, STmShow_GmReady);
    build_BoardTools({{&Btn_ShowCodP, "Btn_ShowCodP"},
                      {&Btn_ShowTools, "Btn_ShowTools"},
                      {&Btn_FullScreenP, "Btn_FullScreenP"},
                      {&Btn_TrsBoard, "Btn_TrsBoard"}},
                     btn);

    build_BottomBar(f.left, f.leftV, btn,
                    [&](QHBoxLayout* gmH) {
                        Btn_ToStdOff = btn(Pnl_Lft_BtmTlGm, "Btn_ToStdOff");
                        Btn_ToLoss = btn(Pnl_Lft_BtmTlGm, "Btn_ToLoss");
                        gmH->addWidget(Btn_ToStdOff);
                        gmH->addWidget(Btn_ToLoss);
                    },
                    {});

    // A widget created with a QSplitter as its parent joins the splitter by itself, which is why
    // no addWidget call for it follows.
    auto* right = new QWidget(f.split);
    right->setObjectName(QStringLiteral("Pnl_RgtBase"));
    right->setMinimumWidth(270); // the three buttons under the chat line keep their captions
    right->setMaximumWidth(320);
    auto* rightV = new QVBoxLayout(right);
    rightV->setContentsMargins(2, 2, 2, 2);
    Memo_GmInfo = new QPlainTextEdit(right);
    Memo_GmInfo->setObjectName(QStringLiteral("Memo_GmInfo"));
    Memo_GmInfo->setReadOnly(true);
    rightV->addWidget(Memo_GmInfo, 3);
    build_BetPanel(right, "Label_FstBet", "Label_SctBet", btn);
    for (TKQImgGdiBitBtn* b : {Btn_ToBet, Btn_BetInfo, Btn_Cheer})
        b->setMinimumSize(28, 24);
    rightV->addWidget(Panel_Bet);
    auto* lkOnBase = new QWidget(right);
    lkOnBase->setObjectName(QStringLiteral("Pnl_Rgt_LkOnBase"));
    auto* lkOnV = new QVBoxLayout(lkOnBase);
    lkOnV->setContentsMargins(0, 0, 0, 0);
    build_UsersAndChat(lkOnBase);
    lkOnV->addWidget(LstVw_UsList, 2);
    lkOnV->addWidget(Wbw_GmChat, 3);
    lkOnV->addWidget(Wbw_LkOnChat, 3);
    rightV->addWidget(lkOnBase, 5);
    auto* tools = new QWidget(right);
    tools->setObjectName(QStringLiteral("Panel_RgtBtmToolBase"));
    auto* toolsV = new QVBoxLayout(tools);
    toolsV->setContentsMargins(0, 0, 0, 0);
    Edit_Chat = new QLineEdit(tools);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    toolsV->addWidget(Edit_Chat);
    auto* toolsH = new QHBoxLayout;
    Btn_RStudy = btn(tools, "Btn_RStudy");
    Btn_RMenu = btn(tools, "Btn_RMenu");
    Btn_RExtRoom = btn(tools, "Btn_RExtRoom");
    for (TKQImgGdiBitBtn* b : {Btn_RStudy, Btn_RMenu, Btn_RExtRoom})
        b->setMinimumWidth(76);
    toolsH->addWidget(Btn_RStudy);
    toolsH->addWidget(Btn_RMenu);
    toolsH->addStretch(1);
    toolsH->addWidget(Btn_RExtRoom);
    toolsV->addLayout(toolsH);
    rightV->addWidget(tools);
    // Spare width is shared three to one between the board side and the right column, within the
    // right column's limits of 270 and 320 pixels.
    f.split->setStretchFactor(0, 3);
    f.split->setStretchFactor(1, 1);

    build_Timers();

    connect(Btn_ToLoss, &QAbstractButton::clicked, this, &TKQCntGmRoom::dts_SfGmOver_Snd);
    connect(Btn_ToStdOff, &QAbstractButton::clicked, this, &TKQCntGmRoom::dts_SndStdOff);
    connect(Btn_RExtRoom, &QAbstractButton::clicked, this, &TKQCntGmRoom::to_CloseRoom);
    connect(Btn_RStudy, &QAbstractButton::clicked, this, &TKQCntGmRoom::crt_StudyWindow);
    connect(Btn_ToBet, &QAbstractButton::clicked, this, [this] {
        // Checked at the click, because a player may have lost the connection or the betting may
        // have closed since the button was last enabled. A refusal also disables the button, so
        // the message is not repeated at once.
        if (!is_selfcanbet || IsGmUsDsNet_Fst || IsGmUsDsNet_Sct || !can_CntinBet()) {
            Btn_ToBet->setEnabled(false);
            show_Message(lang().BET_OVSTCTSERR);
            return;
        }
        m_services->show_ToBetDlg(get_RoomNum(), zrrmbet_mny, fstUser().user_nickname, sctUser().user_nickname);
    });
    connect(Btn_ShowCodP, &QAbstractButton::clicked, this, [this] { m_board->board_Coords(); });
    connect(Btn_TrsBoard, &QAbstractButton::clicked, this, [this] {
        // Turning the board changes which side is at the bottom, so the player panels have to be
        // put in order straight after it.
        m_board->to_TrsBoard();
        set_GmUsPanelPos();
    });
    connect(Btn_FullScreenP, &QAbstractButton::clicked, this, [this] {
        // Inside the full-screen window the button does nothing.
        if (!m_services->fullScreen_Dlg(get_RoomNum()))
            m_services->opt_FullScreen();
    });
    wire_Common([this](KQNavStrip::Step s) { navigate(*m_board, s); });
    connect(Btn_RMenu, &QAbstractButton::clicked, this,
            [this] { show_RoomMenu(lang().MENU_JDGRDWIN, lang().MENU_JDGBKWIN); });
}

void TKQCntGmRoom::ini_SkinAndTexts()
{
    const TKQGOLangDic& d = lang();
    const QFont f = font();
    const QFont big = grown(f, 2, true);
    KQCntRoomKit::dressButtons({{Btn_RExtRoom, d.CAP_EXITROOM},
                                {Btn_RMenu, d.CAP_MENU},
                                {Btn_RStudy, d.CAP_STUDYGO},
                                {Btn_ToLoss, d.CAP_TOLOSS},
                                {Btn_ToStdOff, d.CAP_STANDOFF}},
                               {Btn_ToLoss, Btn_RExtRoom}, f);
    KQCntRoomKit::fitCaptions({Btn_RExtRoom, Btn_RMenu, Btn_RStudy, Btn_ToLoss, Btn_ToStdOff});
    // The buttons are handed over by position, with MoveCount as the length; the array's order and
    // size must keep in step with KQNavStrip.
    TKQImgGdiBitBtn* const nav[] = {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd};
    // A room without a host has no resources: stone icons and faces are then left out, while
    // captions and hints are still set.
    TKQGoResourceMIX* res = host() ? host()->RES_MIX() : nullptr;
    KQNavStrip::dress(nav, KQNavStrip::MoveCount, f, d, res);
    Btn_ShowCodP->setToolTip(d.HINT_BOARDCOD);
    Btn_ShowTools->setToolTip(d.HINT_HIDETOOLBAR);
    Btn_FullScreenP->setToolTip(d.CAP_FULLSCREEN);
    KQCntRoomKit::dressBoardTools({{Btn_ShowCodP, 2}, {Btn_ShowTools, 1}, {Btn_FullScreenP, 3}, {Btn_TrsBoard, 0}}, f,
                                  res);
    if (res) {
        // stoneIcons is a pointer to member, so the kind chooses which set of pictures is read
        // from the resources and this code stays the same for both games.
        KQCntRoomKit::showStoneIcons(this, res->*m_kind.stoneIcons);
        if (const QImage face = res->get_UsFace(); !face.isNull())
            for (QLabel* l : {Image_FstFace, Image_SctFace})
                l->setPixmap(QPixmap::fromImage(face).scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    KQCntRoomKit::dressBetButtons(Btn_ToBet, Btn_BetInfo, Btn_Cheer, f);
    KQCntRoomKit::userListHeader(LstVw_UsList, d);
    Lbl_RdyGm->setFont(big);
    Lbl_RdyGm->setText(d.ZRGM_GMPYVSRDY);
    // The growth adds up: big is already 2 larger than the form's font, so the countdown ends 10
    // larger, for example 19 points from a 9-point font.
    ShpLabel_SfSndPmt->setFont(grown(big, 8, true));
    Pnl_SelfSnd->hide();
    for (QLabel* l : {Label_FstName, Label_SctName}) {
        l->setFont(big);
        // Keeps room for one line of the larger font and 4 pixels more, so that a name still empty
        // does not let the panel shrink.
        l->setMinimumHeight(QFontMetrics(big).height() + 4);
    }
    for (const char* cap : {"Label_GmSecCap1", "Label_GmSecCap2"})
        findChild<QLabel*>(QLatin1String(cap))->setText(d.CAP_REMSECONDS + QStringLiteral(" :"));
    for (TKQTimeShow* t : {SpTm_Fst_AllTm, SpTm_Sct_AllTm})
        t->set_S_TimeSize(3);
    for (TKQTimeShow* t : {SpTm_Fst_StpTm, SpTm_Sct_StpTm})
        t->set_S_TimeSize(2);
    SpTm_DisCnt->set_S_TimeSize(2);
    STmShow_GmReady->set_S_TimeSize(1);
    SpTm_DisCnt->hide();
    Memo_GmInfo->clear();
}

// The panels are reached as the parents of the name labels. When the right one is already at index
// 0 nothing is touched; this matters because set_BdSmBtnPos comes here on each resize of the board
// panel.
void TKQCntGmRoom::set_GmUsPanelPos()
{
    // The panel of the side shown at the bottom of the board sits at the bottom.
    QWidget* fst = Label_FstName->parentWidget();
    QWidget* sct = Label_SctName->parentWidget();
    auto* column = qobject_cast<QBoxLayout*>(fst->parentWidget()->layout());
    QWidget* top = m_board->first_Down() ? sct : fst;
    QWidget* bottom = top == fst ? sct : fst;
    if (!column || column->indexOf(top) == 0)
        return;
    column->removeWidget(fst);
    column->removeWidget(sct);
    // Inserting at 0 and appending at the end leaves the rule texts, the countdown and the
    // stretches between the panels in their order.
    column->insertWidget(0, top);
    column->addWidget(bottom);
}

// Places the small buttons by hand along the right edge of the board panel. In a panel of 600 by
// 500 they stand at x 578, with y 3 and 28 at the top and 453 and 478 at the bottom; qMax keeps
// them from sliding out of a tiny panel on the left or top. With show false their visibility stays
// as it is.
void TKQCntGmRoom::set_BdSmBtnPos(bool show)
{
    set_GmUsPanelPos();
    const QList<QWidget*> small{Btn_ShowCodP, Btn_ShowTools, Btn_FullScreenP, Btn_TrsBoard};
    if (show)
        for (QWidget* b : small)
            b->show();
    const int w = Pnl_GmBoardBase->width(), h = Pnl_GmBoardBase->height();
    Btn_FullScreenP->move(qMax(0, w - 22), 3);
    Btn_TrsBoard->move(qMax(0, w - 22), 28);
    Btn_ShowTools->move(qMax(0, w - 22), qMax(0, h - 22));
    Btn_ShowCodP->move(qMax(0, w - 22), qMax(0, h - 47));
    // Raised so that the board, which shares the panel, does not cover them.
    for (QWidget* b : small)
        b->raise();
    if (Pnl_GmReady->isVisible())
        Pnl_GmReady->move((w - Pnl_GmReady->width()) / 2, (h - Pnl_GmReady->height()) / 2);
    m_board->board_Layout();
}

void TKQCntGmRoom::setSkin_IsLkOn(bool watchers)
{
    show_Side(watchers);
    m_board->set_SelfIsMng(is_SelfMng());
    // The board is told -1 for a watcher, otherwise the local player's colour: 1 for the first
    // side, 2 for the second.
    m_board->game_setSelfActor(watchers ? -1 : is_SelfIsFirst());
}

// ---- queries --------------------------------------------------------------------------

void TKQCntGmRoom::set_RoomNum(qint32 rmid)
{
    m_board->board_Room(rmid);
    // The chat ban is looked up by room number, so it has to be read again when the number
    // changes.
    set_CanChat(!m_services->is_InForbitChatRm(rmid));
}

bool TKQCntGmRoom::is_SelfDisconNet() const
{
    if (!is_SelfGmUser())
        return false;
    // In these flags _Fst and _Sct mean user 1 and user 2, whatever colour they play. In the names
    // of the clocks the same endings mean the first and second side, and mixing the two up goes
    // wrong as soon as user 2 plays first.
    return is_User1(ownId()) ? IsGmUsDsNet_Fst : IsGmUsDsNet_Sct;
}

bool TKQCntGmRoom::board_HasGame() const
{
    return m_board->mode() != TKQCntGmBoard::ModeNone && m_board->mode() != TKQCntGmBoard::ModeOver;
}

qint32 TKQCntGmRoom::board_MoveCount() const
{
    return m_board->get_NowStCount();
}

bool TKQCntGmRoom::mayShowLive() const
{
    // Outside the watchers' layout this is true at once; a watcher depends on what the board may
    // show. The move handlers restart the clock under this condition, and reset_Clock uses it to
    // decide whether the other side's clock lights up.
    return !RmTp_IsLkON || m_board->can_ShowStone_ByLkOn();
}

void TKQCntGmRoom::set_StoneSoundAffect(bool issd)
{
    IS_SDPLAY = issd;
    m_board->board_Sounds(issd);
}

void TKQCntGmRoom::reset_GoImg()
{
    m_board->board_Layout();
}

KQCntGmRules::TitleInputs TKQCntGmRoom::titleInputs() const
{
    KQCntGmRules::TitleInputs in;
    in.roomId = get_RoomNum();
    in.contestId = ZRCnt_SeqId;
    in.gameId = ZRCTGM_SeqId;
    in.contestLine = ZRCntGm_SInfo;
    in.status = Status_CntGm;
    // The pairing goes in twice, here by user number and below by side; the two orders differ when
    // user 2 plays first.
    in.user1 = GmUserObj_Fst.user_nickname;
    in.user2 = GmUserObj_Sct.user_nickname;
    in.first = fstUser().user_nickname;
    in.second = sctUser().user_nickname;
    in.result = GmOverRst_ShowStr;
    return in;
}

QString TKQCntGmRoom::roomCaption() const
{
    const TKQGOLangDic& d = lang();
    return d.APP_CAP + QStringLiteral(" 【*** ") + d.ZRGM_CAP + QStringLiteral(" ***】");
}

bool TKQCntGmRoom::ask(const QString& title, const QString& text, const QString& yesCap, const QString& noCap)
{
    // Just the value 1 is a yes. An unset askYes, a room without a window to ask in and other
    // return values all count as no, so nothing is resigned or agreed by default.
    return askYes && askYes(title, text, yesCap, noCap) == 1;
}

void TKQCntGmRoom::show_Message(const QString& text)
{
    // Uses the full-screen window first, since the main window's box could end up behind it. With
    // neither window the text is dropped.
    if (TDlgCtGmFullScrInterface* dlg = m_services->fullScreen_Dlg(get_RoomNum()))
        dlg->Show_KQFMsgDlg(text);
    else if (host())
        host()->Show_KQFMsgDlg(text, 20);
}

// ---- users ----------------------------------------------------------------------------

KQZRCntUserMenu TKQCntGmRoom::set_UserMenuItems(const QString& usid) const
{
    KQCntUserMenu::Inputs in;
    in.chosen = !usid.isEmpty();
    in.targetIsSelf = in.chosen && usid == ownId();
    // u stays null without a chosen user and for one the hall does not know. The flags that need
    // the user's data then come out false, while self and player are decided from the id alone.
    const TKQGoUserInfo* u = in.chosen ? m_services->hall_User(usid) : nullptr;
    in.targetKnown = u != nullptr;
    in.targetIsMng = u && u->ustype_CanMnyZRCntRm();
    in.targetIsPlayer = is_Player(usid);
    in.ownIsMng = is_SelfMng();
    in.blocked = u && m_services->hall_IsBlocked(usid);
    in.friendOf = u && m_services->hall_IsFriend(usid);
    in.invitable = u && u->is_CanInvatedGm(m_kind.chessType);
    return KQCntUserMenu::items(in);
}

// ---- chat and diagrams ----------------------------------------------------------------

void TKQCntGmRoom::dts_RecChatMsg(const QString& userid, const QString& msg)
{
    rec_ChatLine(userid, msg);
}

void TKQCntGmRoom::dts_RecChatMsg(const QString& userid, qint32 msgid)
{
    // A message given by number takes the same path as typed text, in decimal form: 7 arrives as
    // "7".
    dts_RecChatMsg(userid, n(msgid));
}

void TKQCntGmRoom::rec_UsScmDgm(const TKQZerinSmcDgm& sminfo)
{
    // The diagram is kept whoever sent it; the board's mode and whether the sender is a player
    // then decide if the line also goes to the players' pane.
    const QString line = keep_Diagram(sminfo);
    if (KQCntGmRules::toPlayersPane(m_board->mode(), is_Player(sminfo.sdgm_usid)))
        WBSUtil_GmUser->add_WebShowMsg(line);
}

void TKQCntGmRoom::show_ScmDgmStudy(const QString& dgmid)
{
    if (const TKQZerinSmcDgm* d = List_ShowDgm.get_SmcDgm(dgmid))
        m_services->show_DgmStudy(*d, get_RoomNum(), is_CanDgmMsg);
}

// ---- the memo and the texts -----------------------------------------------------------

void TKQCntGmRoom::addGmInfo_ToMemo(const QString& text)
{
    // Tested before the separator is written, so callers can pass a text that may be empty, such
    // as a missing draw note or move line, without leaving a lone separator.
    if (text.isEmpty())
        return;
    Memo_GmInfo->appendPlainText(kSeparator);
    Memo_GmInfo->appendPlainText(text);
}

void TKQCntGmRoom::addGmInfo_ToMemo(const QStringList& lines)
{
    for (const QString& line : lines)
        addGmInfo_ToMemo(line);
}

QString TKQCntGmRoom::stdOffNote() const
{
    // The brackets are added just for a note that exists, so a question put after an empty one
    // begins with its own text.
    const QString t = m_services->contest_StdOffNote(ZRCTGM_SeqId, Is_CntGmAtch);
    return t.isEmpty() ? QString() : QStringLiteral(" 【 ") + t + QStringLiteral(" 】 ");
}

void TKQCntGmRoom::add_StdOffNote()
{
    addGmInfo_ToMemo(m_services->contest_StdOffNote(ZRCTGM_SeqId, Is_CntGmAtch));
}

void TKQCntGmRoom::add_GmRuleInfoToShow()
{
    // The rule lines are appended directly, under one separator; addGmInfo_ToMemo would put a
    // separator before each line.
    Memo_GmInfo->appendPlainText(kSeparator);
    for (const QString& l : KQCntGmRules::ruleLines(lang(), GM_RuleInfo, Is_CntGmAtch))
        Memo_GmInfo->appendPlainText(l);
    const QStringList t = KQCntGmRules::ruleTexts(lang(), GM_RuleInfo);
    // Taken by position: ruleTexts has to return at least three texts in this order.
    Label_LmtmInfo->setText(t[0]);
    Label_StpTmInfo->setText(t[1]);
    Label_SctTmInfo->setText(t[2]);
}

void TKQCntGmRoom::set_GmUsRmShowInfo()
{
    auto name = [this](const TKQGoUserInfo& u) { return KQCntGmRules::playerName(u.user_nickname, levelText(u)); };
    KQSetPlainText(Label_FstName, name(fstUser()));
    KQSetPlainText(Label_SctName, name(sctUser()));
    // Both sides show the same value from GM_RuleInfo, so set_Rule must have run for this game
    // first.
    Label_FstSecTime->setText(n(GM_RuleInfo.time_sec));
    Label_SctSecTime->setText(n(GM_RuleInfo.time_sec));
}

// ---- tool buttons ---------------------------------------------------------------------

TKQPlayState TKQCntGmRoom::play_State() const
{
    // Collected anew at each call from the status, the board and the disconnection timer, so the
    // buttons follow the present state and no separate record has to be kept up to date. After a
    // change to one of these, the buttons need a fresh call.
    TKQPlayState s = TKQPlayState::contestGame(TKQPlayState::Room::ChessContest, Status_CntGm, is_SelfGmUser(),
                                               Timer_DisCt->isActive(), m_board->mode(), m_board->Game_Turn);
    s.stdOffCount = AppStdOff_Count;
    return s;
}

void TKQCntGmRoom::set_ToolBtnByStatus()
{
    const TKQPlayButtons b = play_State().buttons();
    using C = KQPlayControl;
    b.apply<QWidget>({{C::ExitRoom, Btn_RExtRoom}});
    // Chat depends on the play state and on is_CanChatMsg together, so it cannot go through the
    // plain lists used for the other controls.
    Edit_Chat->setEnabled(b.allows(C::Chat) && is_CanChatMsg);
    b.apply<QWidget>({{C::ToLoss, Btn_ToLoss}, {C::StandOff, Btn_ToStdOff}});
    b.apply_Nav<QWidget>({Btn_goStart, Btn_goPres5, Btn_goPres}, {Btn_goNext, Btn_goNext5, Btn_goEnd});
    b.apply<QWidget>({{C::Study, Btn_RStudy}, {C::TrsBoard, Btn_TrsBoard}, {C::Coords, Btn_ShowCodP}});
}

void TKQCntGmRoom::set_GmToolBtnEnb()
{
    using C = KQPlayControl;
    // Touches just the draw and resign buttons, so calling it after a move or a pause leaves chat,
    // navigation and study as they were.
    play_State().playerButtons().apply<QWidget>({{C::StandOff, Btn_ToStdOff}, {C::ToLoss, Btn_ToLoss}});
}

// ---- bets -----------------------------------------------------------------------------

void TKQCntGmRoom::BetInfo_RecClrInfo(qint32 betstus, qint32 whatmy, const QString& selfbetfst,
                                      const QString& selfbetsct, const QString& fstbet, const QString& allbet)
{
    BetInfo_NormChg(betstus, whatmy, fstbet, allbet);
    show_BetInfo(whatmy, allbet, fstbet, selfbetfst, selfbetsct);
}

// ---- opening --------------------------------------------------------------------------

void TKQCntGmRoom::set_Players(const QString& us1id, const QString& us1nick, qint32 us1lev, qint32 us1score,
                               const QString& us2id, const QString& us2nick, qint32 us2lev, qint32 us2score)
{
    take_Players(us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score);
    m_board->set_SelfIsMng(is_SelfMng());
}

void TKQCntGmRoom::set_Rule(qint32 stmall, qint32 stmstp, qint32 stmsnd)
{
    // The contest's defaults: no take-backs.
    GM_RuleInfo = Rule();
    GM_RuleInfo.time_base = stmall;
    GM_RuleInfo.time_step = stmstp;
    GM_RuleInfo.time_sec = stmsnd;
}

void TKQCntGmRoom::show_Waiting(const QString& us1nick, const QString& us2nick, qint32 dwsdct)
{
    // The server's count stands, also when it is over (a countdown still running stops at
    // its next second).
    Int_GmDwCnt = dwsdct;
    // Before the game starts the names stand by user number, user 1 in the first side's label.
    // set_GmUsRmShowInfo puts them by side once the colours are known.
    KQSetPlainText(Label_SctName, us2nick);
    KQSetPlainText(Label_FstName, us1nick);
}

void TKQCntGmRoom::enter_PlayRoom(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                                  const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                                  const QString& us2nick, qint32 us2lev, qint32 us2score, bool us1isfst,
                                  bool us1isdsnet, bool us2isdsnet, qint32 us1lftm, qint32 us2lftm, qint32 us1dsct,
                                  qint32 us2dsct, qint32 us1apstct, qint32 us2apstct, qint32 gmstus, qint32 gmwiner,
                                  const QString& winscr, bool isaddgm, qint32 stmall, qint32 stmstp, qint32 stmsnd,
                                  qint32 stmcut, const QStringList& uslist)
{
    // Starts a new guess round, so that a question from an earlier state can be told apart from
    // the present one. The timers are stopped next, before the game's data is replaced, so no tick
    // works on a mixture of old and new values.
    ++m_guessRound;
    Is_CntGmAtch = isaddgm;
    hide_Ready();
    stop_AllTimers();
    SpTm_DisCnt->hide();
    set_RoomNum(rmid);
    ZRCnt_SeqId = cntid;
    ZRCTGM_SeqId = gmid;
    set_Players(us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score);
    const QString me = ownId();
    // A player gets back the number of offers the server has counted, so entering again does not
    // renew them. A watcher is given the maximum, which leaves no offer to make.
    AppStdOff_Count = me == us1id ? us1apstct : me == us2id ? us2apstct : KQCntGmRules::MaxDrawOffers;
    add_userList(uslist);
    add_CntGmInfoShow();
    Clocks.ini_Game(stmall, stmstp, stmsnd, stmcut);
    User1_IsFst = us1isfst;
    set_Rule(stmall, stmstp, stmsnd);
    // Any status other than Playing is treated as finished, and the result text is built when
    // take_GameState asks for it. A finished game opens in the watchers' layout even for its own
    // players.
    const bool over = gmstus != Playing;
    take_GameState(!over, [&] { return resultText(gmwiner, winscr); });
    setSkin_IsLkOn(!is_SelfGmUser() || over);
    board_Enter(over);
    add_GmRuleInfoToShow();
    set_GmUsRmShowInfo();
    set_UserListGMOrder();
    // The server sends the times by user number, the clocks go by side. With us1lftm 300, us2lftm
    // 250 and user 2 playing first, fstLeft becomes 250 and sctLeft 300.
    const qint32 fstLeft = User1_IsFst ? us1lftm : us2lftm;
    const qint32 sctLeft = User1_IsFst ? us2lftm : us1lftm;
    reset_Clock(true, fstLeft);
    reset_Clock(false, sctLeft);
    // Each reset lights the opposite side's clock, so after these two the first side could be lit
    // whoever is to move. This call sets both by the board's turn, which is why it comes after
    // them and after board_Enter.
    show_ClocksByTurn();
    if (over) {
        addGmInfo_ToMemo(GmOverRst_ShowStr);
    } else {
        IsGmUsDsNet_Fst = us1isdsnet;
        IsGmUsDsNet_Sct = us2isdsnet;
        GmUsDsNtCount_Fst = us1dsct;
        GmUsDsNtCount_Sct = us2dsct;
        // The local player is here, whatever the server last knew.
        if (me == us1id)
            IsGmUsDsNet_Fst = false;
        else if (me == us2id)
            IsGmUsDsNet_Sct = false;
        if (IsGmUsDsNet_Fst || IsGmUsDsNet_Sct)
            gm_UserDisNet();
        else
            m_board->Is_InDiscont = false;
    }
    set_ToolBtnByStatus();
    set_BdSmBtnPos(false);
    // A finished game needs no timers and no draw note, so it ends here with its four clock
    // displays switched off.
    if (over) {
        for (TKQTimeShow* t : {SpTm_Fst_AllTm, SpTm_Fst_StpTm, SpTm_Sct_AllTm, SpTm_Sct_StpTm})
            t->set_S_Enabled(false);
        return;
    }
    // A player's clock and heartbeat run together and both stand still while either player is
    // away. A watcher gets the clock alone, and only if the board may show the moves live, since
    // the heartbeat reports a player's own time.
    const bool disconnected = IsGmUsDsNet_Fst || IsGmUsDsNet_Sct;
    if (is_SelfGmUser()) {
        if (disconnected) {
            Timer_Cal->stop();
            Timer_HeatBeat->stop();
        } else {
            Timer_Cal->start();
            Timer_HeatBeat->start();
        }
    } else if (m_board->can_ShowStone_ByLkOn() && !disconnected) {
        Timer_Cal->start();
    }
    add_StdOffNote();
}

void TKQCntGmRoom::dts_RecGmRdyDwCnt(qint32 seconds, bool isaddgm)
{
    if (KQCntRoomKit::holdPlayer(*this))
        m_services->cancel_OwnReady();
    KQCntRoomKit::startReady(*this, seconds, isaddgm, isaddgm ? lang().ZRGM_GMADDPYVSRDY : lang().ZRGM_GMPYVSRDY,
                             [this] { set_BdSmBtnPos(false); });
    // A count below 1 opens no panel and starts no timer. Activating the layout applies its sizes
    // at once instead of on the next pass of the event loop.
    if (seconds >= 1) {
        Pnl_GmReady->show();
        Pnl_GmReady->layout()->activate();
        Pnl_GmReady->raise();
        Timer_GmReady->start();
    }
}

void TKQCntGmRoom::send_GuessFst(bool firstOption, bool flag)
{
    // The fields are the room number, the chosen option and the flag as 1 or 0: room 12 with the
    // first option and flag false is sent as "12", "1", "0".
    if (m_port)
        m_port->do_SendTrs(KQTrs::TSAct_ZRCtGmGusFst,
                           {n(get_RoomNum()), firstOption ? QStringLiteral("1") : QStringLiteral("0"),
                            flag ? QStringLiteral("1") : QStringLiteral("0")});
}

void TKQCntGmRoom::dts_RecZRCntGmStart(const QString& gmid, const QString& fstuserid, bool isaddgm, qint32 stmall,
                                       qint32 stmstp, qint32 stmsnd, qint32 stmcut)
{
    Pnl_SelfSnd->hide();
    const bool plays = is_SelfGmUser();
    if (plays)
        if (TDlgCtGmFullScrInterface* dlg = m_services->fullScreen_Dlg(get_RoomNum()))
            dlg->reStore_DlgFullScreen();
    // Numbers the games played in this room. Is_NeedRfhStdyDlg passes it along with the room
    // number, so a study window opened on an earlier game is not taken for one on this game.
    ++Now_QPNumID;
    ++m_guessRound;
    ZRCTGM_SeqId = gmid;
    Is_CntGmAtch = isaddgm;
    hide_Ready();
    Clocks.ini_Game(stmall, stmstp, stmsnd, stmcut);
    // An id that is not user 1's makes user 2 the first side. This must be settled before the
    // layout, names and clocks below are set up by side.
    User1_IsFst = fstuserid == GmUserObj_Fst.user_id;
    Status_CntGm = Playing;
    if (plays)
        m_services->set_GmResting(false);
    Timer_DisCt->stop();
    SpTm_DisCnt->hide();
    AppStdOff_Count = 0;
    set_Rule(stmall, stmstp, stmsnd);
    setSkin_IsLkOn(!plays);
    if (plays) {
        Timer_HeatBeat->start();
        Timer_Cal->start();
    } else {
        Timer_HeatBeat->stop();
        Timer_Cal->stop();
    }
    // A manager's clock runs from the start although he does not play. For other watchers it is
    // started by rec_Move when a move comes in and mayShowLive allows it.
    if (is_SelfMng())
        Timer_Cal->start();
    add_GmRuleInfoToShow();
    set_GmUsRmShowInfo();
    set_UserListGMOrder();
    // The window's caption belongs to the room in view, so a game starting in a room behind
    // another one must not change it.
    if ((host() && host()->get_NowPageRmNum() == get_RoomNum()) || m_services->fullScreen_Dlg(get_RoomNum()))
        m_services->update_FormCaption();
    // Must come before show_ClocksByTurn, which reads the side to move from the board.
    board_Start(fstuserid, plays);
    show_ClocksByTurn();
    if (KQCntRoomKit::markAbsentPlayers(*this))
        gm_UserDisNet();
    set_ToolBtnByStatus();
    if (plays) {
        set_BdSmBtnPos(false);
        addGmInfo_ToMemo(KQSentenceStart(is_SelfIsFirst() == 1 ? lang().GAME_READYGO : lang().GAME_READYOTHERGO));
    }
    add_StdOffNote();
}

// ---- moves ----------------------------------------------------------------------------

void TKQCntGmRoom::send_OwnMove(const QStringList& moveFields, qint32 result)
{
    // Stopped before the time is read, so that no further tick comes between the value sent to the
    // server and the one shown. The board has already made the move when this method runs.
    Timer_Cal->stop();
    // The mover is the side not to move now.
    const bool moverIsFirst = !m_board->Is_GmFstTurn;
    const qint32 remaining = Clocks.clock(moverIsFirst).tm_remall;
    reset_Clock(moverIsFirst, remaining);
    if (m_port)
        m_port->do_SendTrs(trs(Trs::Move), QStringList{n(get_RoomNum()), n(remaining)} + moveFields);
    addGmInfo_ToMemo(moveResultLine(result));
    // When the rules have decided the game, the mover reports it: the game is paused and the
    // verdict follows the move, so the server gets them in that order. Without a verdict the clock
    // goes on for the opponent.
    const std::optional<KQTrs> verdict = verdictOf(result);
    if (!verdict) {
        set_GmToolBtnEnb();
        if (mayShowLive())
            Timer_Cal->start();
        return;
    }
    set_GmPause();
    if (m_port)
        m_port->do_SendTrs(*verdict, {n(get_RoomNum())});
}

void TKQCntGmRoom::rec_Move(const QString& usid, qint32 lefttime, const std::function<qint32()>& apply)
{
    Timer_Cal->stop();
    if (usid == ownId()) {
        // The echo of the own move: only the own clock follows the server, and it stays
        // stopped when the rules decided a draw (the draw is reported).
        if (rules_DecidedDraw())
            return;
        reset_Clock(!m_board->Is_GmFstTurn, lefttime);
        Timer_Cal->start();
        return;
    }
    // A refused move is recognised by the unchanged move count, not by the result, so the count
    // has to be taken before apply() runs.
    const qint32 before = m_board->get_NowStCount();
    const qint32 result = apply();
    if (m_board->get_NowStCount() == before) {
        // Refused by the rules: dropped, the clocks run on as they were.
        if (mayShowLive() && Status_CntGm == Playing)
            Timer_Cal->start();
        return;
    }
    // Read after apply(), because the new move may be the one that decides the draw. The rule
    // notice is then left out, as the game is about to end.
    const bool decided = rules_DecidedDraw();
    if (is_SelfGmUser() && !RmTp_IsLkON && notice_After(result) && !decided)
        toShow_GmRuleInfo();
    if (Is_NeedRfhStdyDlg())
        study_StepLast();
    addGmInfo_ToMemo(moveResultLine(result));
    reset_Clock(!m_board->Is_GmFstTurn, lefttime);
    set_GmToolBtnEnb();
    // A player's clock stays stopped once the rules decided a draw: the mover reports it.
    if (mayShowLive() && !(decided && !RmTp_IsLkON))
        Timer_Cal->start();
}

void TKQCntGmRoom::toShow_GmRuleInfo()
{
    const QString text = ruleNotice();
    if (text.isEmpty())
        return;
    // The notice goes either to the players' pane or into a box. The pane takes markup, so the
    // text is escaped for it, while the box gets it as it is.
    if (!m_services->ruleNotice_InDialog()) {
        WBSUtil_GmUser->add_WebShowMsg(m_services->get_GmRuNtWebMsg(KQHtmlEscape(text)));
        return;
    }
    // The box stays above the room: the full-screen window's when the game has one, else
    // the main window's.
    bool stop = false;
    if (TDlgCtGmFullScrInterface* dlg = m_services->fullScreen_Dlg(get_RoomNum()))
        dlg->showModelDlg_InCenter(lang().CGR_NOTE_CAP, text, stop, RuleNoticeSeconds, lang().MSG_CGMRULESEQ_SNT);
    else
        stop =
            m_services->show_NoteWithStopBox(lang().CGR_NOTE_CAP, text, lang().MSG_CGMRULESEQ_SNT, RuleNoticeSeconds);
    // The player's choice in the box to stop such boxes is stored, after which rule notices take
    // the way through the pane. The full-screen window returns the choice through the reference,
    // the main window as its result.
    if (stop)
        m_services->set_RuleNoticeInDialog(false);
}

void TKQCntGmRoom::set_GmPause()
{
    // The board is paused before the buttons are set, since play_State reads the board's mode; the
    // other way round they would still follow the running game.
    m_board->game_Pause();
    Timer_Cal->stop();
    set_GmToolBtnEnb();
}

void TKQCntGmRoom::set_GmContinue()
{
    if (!is_SelfGmUser())
        return;
    m_board->game_Continue();
    if (Status_CntGm == Playing) {
        Timer_Cal->start();
        set_GmToolBtnEnb();
    }
}

// ---- draw offers, resignation ---------------------------------------------------------

void TKQCntGmRoom::dts_SndStdOff()
{
    // Disabled at once so that a second click cannot offer twice while the question is open.
    // set_GmToolBtnEnb sets it again by the play state if the player answers no.
    Btn_ToStdOff->setEnabled(false);
    if (!is_SelfPlayGming() || Timer_DisCt->isActive())
        return;
    if (AppStdOff_Count >= KQCntGmRules::MaxDrawOffers) {
        addGmInfo_ToMemo(lang().MSG_GMRMSTDOFFOVF);
        return;
    }
    const QString text = stdOffNote() + lang().MSG_ASAPPSTDOFF;
    // asked() notes the state before the box opens, as the game can end, or the room go away,
    // while it is shown. still(a) is tested ahead of the room's own state for that reason.
    const Asked a = asked();
    const bool yes = ask(text, text);
    if (!still(a) || !is_SelfPlayGming())
        return;
    if (!yes) {
        set_GmToolBtnEnb();
        return;
    }
    // The game rests until the answer: dts_RecRspStdOff resumes it after a refusal. The count goes
    // up once the offer is made, so the first offer is shown as number 1, and a no in the box uses
    // none up.
    set_GmPause();
    if (m_port)
        m_port->do_SendTrs(trs(Trs::StdOff), {n(get_RoomNum())});
    ++AppStdOff_Count;
    addGmInfo_ToMemo(KQCntGmRules::drawOfferLine(lang(), AppStdOff_Count));
}

void TKQCntGmRoom::dts_RecStdOff(const QString& usid)
{
    const TKQGOLangDic& d = lang();
    if (!is_SelfGmUser()) {
        addGmInfo_ToMemo(QString(d.MSG_APPSTDOFFUS).replace(QStringLiteral("%1%"), nickOf(usid)));
        return;
    }
    const QString text = stdOffNote() + d.MSG_APPSTDOFF;
    const Asked a = asked();
    const bool yes = ask(text, text);
    // An answer after the end (or in a later game) is not sent.
    if (!still(a) || Status_CntGm != Playing)
        return;
    // A yes halts the own board at once, ahead of the server's end of the game; a no lets the game
    // run on. Either answer is sent, as "1" or "0", because the opponent's game is paused until it
    // arrives.
    if (yes)
        set_GmPause();
    if (m_port)
        m_port->do_SendTrs(trs(Trs::AnswerStdOff), {n(get_RoomNum()), yes ? QStringLiteral("1") : QStringLiteral("0")});
}

void TKQCntGmRoom::dts_RecRspStdOff(const QString& usid, bool isagree)
{
    const TKQGOLangDic& d = lang();
    if (is_SelfGmUser()) {
        // A refusal undoes the pause made when the offer was sent. After an agreement the board
        // stays paused until dts_GameOver brings the result. Watchers get a line with the player's
        // name in place of %1%.
        addGmInfo_ToMemo(isagree ? d.MSG_STDOFFOK : d.MSG_STDOFFNO);
        if (!isagree)
            set_GmContinue();
        return;
    }
    addGmInfo_ToMemo(
        QString(isagree ? d.MSG_RSPSTDOFFUSOK : d.MSG_RSPSTDOFFUSNO).replace(QStringLiteral("%1%"), nickOf(usid)));
}

bool TKQCntGmRoom::ask_Resign()
{
    // The answers say what they do: resign, or not.
    return ask(roomCaption(), lang().MSG_ZRCNTACQSURRD, lang().CAP_TOLOSS, lang().CAP_CANCEL);
}

// Reports the resignation and pauses the board, but leaves the status at Playing; the result is
// taken from the server through dts_GameOver.
void TKQCntGmRoom::do_SelfSurnd()
{
    Btn_ToLoss->setEnabled(false);
    set_GmPause();
    if (m_port)
        m_port->do_SendTrs(trs(Trs::Surrender), {n(get_RoomNum())});
}

// ---- the end --------------------------------------------------------------------------

void TKQCntGmRoom::toShow_GmRstInfo_ToWeb(const QString& text)
{
    // The rule that decided the game follows in brackets if there is one, as in "text ( rule )".
    // The joined line is escaped as a whole before it is put into markup for the two panes.
    const QString rule = ruleResult();
    const QString line = rule.isEmpty() ? text : text + QStringLiteral(" ( ") + rule + QStringLiteral(" )");
    const QString html = m_services->get_GmRstNtWebMsg(KQHtmlEscape(line));
    WBSUtil_GmUser->add_WebShowMsg(html);
    WBSUtil_Chat->add_WebShowMsg(html);
}

void TKQCntGmRoom::dts_GameOver(qint32 winner, const QString& resultCode)
{
    Pnl_SelfSnd->hide();
    if (TDlgCtGmFullScrInterface* dlg = m_services->fullScreen_Dlg(get_RoomNum()))
        dlg->reStore_DlgNorm();
    BetInfo_NormChg(3, zrrmbet_mny, zrrmbet_fst, zrrmbet_all);
    // Taken before the room is turned into a watchers' layout below, and used to the end of the
    // method for saving the record, the flash and the contest's result.
    const qint32 selfColour = is_SelfIsFirst();
    const bool plays = selfColour == 1 || selfColour == 2;
    const bool delayed = !plays && !is_SelfMng();
    // The flag is true just for a watcher who is not a manager and whose study window shows this
    // very game.
    board_Over(resultCode, delayed && Is_NeedRfhStdyDlg());
    Status_CntGm = Over;
    stop_AllTimers();
    SpTm_DisCnt->hide();
    hide_Ready();
    for (TKQTimeShow* t : {SpTm_Fst_AllTm, SpTm_Fst_StpTm, SpTm_Sct_AllTm, SpTm_Sct_StpTm})
        t->set_S_Enabled(false);
    GmOverRst_ShowStr = resultText(winner, resultCode);
    toShow_GmRstInfo_ToWeb(GmOverRst_ShowStr);
    addGmInfo_ToMemo(GmOverRst_ShowStr);
    // Noted before the layout changes, so that a bar the user had hidden stays hidden. In a hidden
    // room Qt reports the bar as not visible whatever was chosen, so there it is shown.
    const bool toolsShown = Pnl_Lft_BtmBase->isVisible();
    setSkin_IsLkOn(true);
    Pnl_Lft_BtmBase->setVisible(toolsShown || !isVisible());
    set_ToolBtnByStatus();
    if (plays)
        save_Record();
    m_services->update_FormCaption();
    TKQGOSettingInfoDic* settings = host() ? host()->SETTING_DIC() : nullptr;
    if (settings && settings->INFO_USER_IsOverFlash) {
        const qint32 id = overFlashId(winner, plays ? selfColour : 0);
        if (id > 0)
            m_services->show_Flash(id);
    }
    if (plays) {
        const bool selfIsUser1 = is_User1(ownId());
        // winner counts users, not colours: 1 is user 1 and 2 is user 2. With winner 2 and the
        // local player as user 1, both brackets fail and iswin is false; 3 fits neither bracket
        // and is passed on as the last argument.
        const bool iswin = (winner == 1 && selfIsUser1) || (winner == 2 && !selfIsUser1);
        m_services->contest_GameOver(ZRCnt_SeqId, ZRCTGM_SeqId, iswin, winner == 3);
    }
}

// ---- leaving, judging, studying -------------------------------------------------------

void TKQCntGmRoom::to_CloseRoom()
{
    // Watchers and players without a running game leave at once. During a game the player is asked
    // first, and while his own connection is lost the request is ignored.
    if (!is_SelfPlayGming()) {
        exit_Room();
        return;
    }
    if (is_SelfDisconNet())
        return;
    const Asked a = asked();
    const bool yes = ask(roomCaption(), lang().MSG_ZRCNTQTRMGMG);
    // Just the room's existence is checked, not whether the game is still the same: exit_Room
    // looks at the status again, so a game that ended while the box was open is left without a
    // resignation.
    if (yes && a.room)
        exit_Room();
}

void TKQCntGmRoom::exit_Room()
{
    // Leaving a running game counts as resigning it, which has to be sent before the room is
    // closed.
    if (Status_CntGm == Playing && is_SelfGmUser()) {
        m_services->set_GmResting(false);
        do_SelfSurnd();
    }
    // opt_FullScreen switches back and forth, as the full-screen button uses the same call to
    // enter, so it may be called here just when the mode is on.
    if (m_services->is_FullScreen())
        m_services->opt_FullScreen();
    if (host())
        host()->post_CloseRoom(get_RoomNum(), true);
}

bool TKQCntGmRoom::Is_NeedRfhStdyDlg() const
{
    return m_services->study_Shows(get_RoomNum(), Now_QPNumID);
}

// ---- clocks ---------------------------------------------------------------------------

void TKQCntGmRoom::play(KQRoomClockSound s)
{
    TKQGoResourceMIX* res = host() ? host()->RES_MIX() : nullptr;
    if (!IS_SDPLAY || !res)
        return;
    // waveHandle gives a pointer to member that picks the wave from the resources, hence the check
    // for res above.
    m_board->board_Wave(res->*TKQPlayClocks::waveHandle(s));
}

// The side being reset has just moved, so the other side's clock is lit: reset_Clock(true, 300)
// sets the first side to 300 and enables the second side's display. When the moves may not be
// shown live, the reset side alone is redrawn, switched off.
void TKQCntGmRoom::reset_Clock(bool isFirst, qint32 remaining)
{
    Pnl_SelfSnd->hide();
    Clocks.reset(isFirst, remaining);
    if (mayShowLive()) {
        show_Clock(true, !isFirst);
        show_Clock(false, isFirst);
    } else {
        show_Clock(isFirst, false);
    }
}

void TKQCntGmRoom::show_Clock(bool isFirst, bool enabled)
{
    const TKQCntGmClock::Display d = Clocks.display(isFirst, enabled);
    TKQTimeShow* all = isFirst ? SpTm_Fst_AllTm : SpTm_Sct_AllTm;
    TKQTimeShow* step = isFirst ? SpTm_Fst_StpTm : SpTm_Sct_StpTm;
    // The sizes are chosen anew at each redraw: normally 3 for the main time and 2 for the step
    // time, and 1 for both when the display asks for small digits.
    for (TKQTimeShow* t : {all, step})
        t->set_S_TimeSize(d.small ? 1 : (t == all ? 3 : 2));
    all->set_S_Time(d.main);
    step->set_S_Time(d.step);
    all->set_S_Enabled(d.enabled);
    step->set_S_Enabled(d.enabled);
}

void TKQCntGmRoom::show_ClocksByTurn()
{
    show_Clock(true, m_board->Is_GmFstTurn);
    show_Clock(false, !m_board->Is_GmFstTurn);
}

void TKQCntGmRoom::board_Away(bool away)
{
    m_board->Is_InDiscont = away;
}

bool TKQCntGmRoom::board_ShowsLive() const
{
    return m_board->can_ShowStone_ByLkOn();
}

void TKQCntGmRoom::resume_OwnGame()
{
    set_GmContinue();
}

void TKQCntGmRoom::connection_Buttons(bool away)
{
    // Coming back needs nothing here: resume_OwnGame goes through set_GmContinue, which sets the
    // buttons after the board has left its pause.
    if (away)
        set_GmToolBtnEnb();
}

void TKQCntGmRoom::Timer_CalTimer()
{
    const bool isFirst = m_board->Is_GmFstTurn;
    const qint32 own = m_board->UsTp_Self;
    // True when the side to move is the local player's, for example isFirst false with own 2. A
    // value other than 1 or 2 matches neither side.
    const bool ownSide = (isFirst && own == 1) || (!isFirst && own == 2);
    TKQGOSettingInfoDic* settings = host() ? host()->SETTING_DIC() : nullptr;
    // Speech is on unless the setting closes it, so a room without settings speaks.
    const bool spoken = !(settings && settings->INFO_CLOSESNDSD);
    const TKQCntGmClock::Tick t = Clocks.tick(isFirst, ownSide, IS_SDPLAY, spoken);
    for (KQRoomClockSound s : t.sounds)
        play(s);
    // A negative countdown means there is nothing to count down, and the panel is hidden; 0 is
    // still shown.
    if (t.countdown >= 0) {
        Pnl_SelfSnd->show();
        ShpLabel_SfSndPmt->setText(n(t.countdown));
    } else {
        Pnl_SelfSnd->hide();
    }
    show_Clock(isFirst, t.enabled);
    if (t.stopped)
        Timer_Cal->stop();
    // Kept apart from stopped, since a clock can halt without a time-out to report. It comes last
    // because the report pauses the game and sets the buttons.
    if (t.timeOut) {
        Pnl_SelfSnd->hide();
        dts_SfGmOver_TmFw();
    }
}

void TKQCntGmRoom::dts_SfGmOver_TmFw()
{
    // The pause also stops Timer_Cal, so no later tick reports the same time-out again.
    set_GmPause();
    if (m_port)
        m_port->do_SendTrs(trs(Trs::TimeOut), {n(get_RoomNum())});
    play(KQRoomClockSound::Cspf);
}

void TKQCntGmRoom::Timer_HeatBeatTimer()
{
    const qint32 colour = is_SelfIsFirst();
    // Just a player with a host reports his time. Colour 1 reads the first side's clock and colour
    // 2 the second side's.
    if ((colour != 1 && colour != 2) || !host())
        return;
    host()->dts_SdHrtBeatWithGmPlay(get_RoomNum(), Clocks.clock(colour == 1).tm_remall, 1);
}

// ---- disconnections -------------------------------------------------------------------

void TKQCntGmRoom::dts_SOneDisConnect(const QString& usid, const QString& /*usnick*/)
{
    del_user(usid);
    if (!is_Player(usid))
        return;
    // Every user who drops out has left the list by now, but only a player's loss touches the
    // game. It is recorded before gm_UserDisNet acts on it.
    KQCntRoomKit::countDisconnect(*this, usid);
    gm_UserDisNet();
}

void TKQCntGmRoom::dts_GmUsComBack(const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm,
                                   qint32 us2lftm, qint32 us1dsct, qint32 us2dsct, qint32 /*actvus*/)
{
    // A user the hall does not know is not added to the list, yet a returning player's flags and
    // times are still taken over below.
    if (const TKQGoUserInfo* u = m_services->hall_User(usid))
        add_user(*u, true);
    if (!is_Player(usid))
        return;
    IsGmUsDsNet_Fst = us1isdcnet;
    IsGmUsDsNet_Sct = us2isdcnet;
    GmUsDsNtCount_Fst = us1dsct;
    GmUsDsNtCount_Sct = us2dsct;
    const QString me = ownId();
    // As on entering, the local player counts as connected whatever the server sent, since this
    // message has reached him.
    if (me == GmUserObj_Fst.user_id)
        IsGmUsDsNet_Fst = false;
    else if (me == GmUserObj_Sct.user_id)
        IsGmUsDsNet_Sct = false;
    addGmInfo_ToMemo(QStringLiteral("【 ") + nickOf(usid) + QStringLiteral(" 】") + lang().MSG_DISCTCOMBACK);
    const qint32 fstLeft = User1_IsFst ? us1lftm : us2lftm;
    const qint32 sctLeft = User1_IsFst ? us2lftm : us1lftm;
    reset_Clock(true, fstLeft);
    reset_Clock(false, sctLeft);
    show_ClocksByTurn();
    // The same call serves a loss and a return, so the flags, counts and clocks must be up to date
    // before it. One player may still be away when the other comes back.
    gm_UserDisNet();
}
