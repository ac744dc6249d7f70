/*
 * Runs one contest game of Go in a room for its players, managers and watchers. Server messages
 * reach the dts_Rec handlers, which update the board manager Mng_CntGm, the clocks in Clocks and
 * Status_CntGm, then refresh buttons and memo; own moves and answers leave through m_goSend.
 * Colours are 1 for black and 2 for white, while the Fst and Sct users follow the contest's order,
 * with User1_IsFst linking the two. Questions to the user let messages in while they are open, so
 * handlers check the state again before acting on the answer.
 */
#include "goroom/contest/CFmGOZRCntGmRm.h"
#include "controls/CKQPlainText.h"

#include "beans/CKQGnrlTrsBean.h"
#include "controls/CKQGoDrawUtil.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CKQTimeShow.h"
#include "controls/CKQWebPane.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQGoUtils.h"
#include "core/CKQStrUtils.h"
#include "goroom/play/CKQGoRoomTexts.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "beans/CKQGoTrsBeanSend.h"
#include "roomkit/contest/CKQCntRoomKit.h"
#include "roomkit/common/CKQNavStrip.h"
#include "roomkit/common/CKQRoomChatRight.h"
#include "roomkit/contest/CKQZRCntGuessFst.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QCursor>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Opens each block of lines that addGmInfo_ToMemo writes.
const QString kSeparator = QStringLiteral("=========");
QString n(qint32 v)
{
    return QString::number(v);
}
// The user list's columns (Go's level, wins and losses), the players' level and score, and
// the user menu without object names.
const TKQCntRoomKind kGoKind{
    {TKQGoFrameInterface::ChessGo, &TKQGoUserInfo::user_wins, &TKQGoUserInfo::user_fails, nullptr},
    &TKQGoUserInfo::user_level,
    &TKQGoUserInfo::usScore_GO,
    &TKQGoUserInfo::getUserLevelString,
    false};
} // namespace

// The order matters: build_Form creates the widgets and the board manager that every later call
// here works on, and the status and colour defaults must be in place before set_ToolBtnByStatus
// reads them.
TFmGOZRCntGmRm::TFmGOZRCntGmRm(qint32 roomid, IKQSendPort* port, IKQZRCntRoomServices* services, QWidget* parent)
    : TKQCntRoomBase(kGoKind, roomid, port, services, parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("FmGOZRCntGmRm"));
    // The sender reports Sent even when there is no port, so a room without a connection behaves
    // like a connected one and its messages are simply dropped.
    m_goSend = std::make_unique<TKQGoTrsBeanSend>([this](KQTrs id, const QStringList& t) {
        if (m_port)
            m_port->do_SendTrs(id, t);
        return TKQSendResult::Sent;
    });
    // Exists only with a port, since it holds on to the port itself; send_GuessFst tests for it.
    if (m_port)
        m_gnrlSend = std::make_unique<TKQGnrlTrsBean>(*m_port, [] { return QString(); });
    guessAsk = [this](bool isfirst) {
        // Without an owner: closing the room while it is open must not take the dialog with it.
        TDlgZRCntGuessFst dlg(lang(), host() ? host()->RES_MIX() : nullptr);
        dlg.set_GusSelSkin(ChessGo, isfirst);
        dlg.exec();
        return dlg.guess_idx;
    };
    TKQGOGameRuleInfo::set_Default_GMRule(&GM_RuleInfo);
    build_Form();
    Status_CntGm = NotBegun;
    // The first contest user counts as black until an entry or a start message names the real
    // black player.
    User1_IsFst = true;
    ini_SkinAndTexts();
    setSkin_IsLkOn(true);
    set_ToolBtnByStatus();
    BetInfo_NormChg(3, 3, QStringLiteral("0"), QStringLiteral("0"));
    // Needs Mng_CntGm, which build_Form has created by now, and also settles whether this room may
    // chat.
    set_RoomNum(roomid);
}

TFmGOZRCntGmRm::~TFmGOZRCntGmRm() = default;

// ---- the form -------------------------------------------------------------------------

void TFmGOZRCntGmRm::build_Form()
{
    auto btn = [](QWidget* parent, const char* name) { return make_Button(parent, name, 64); };
    // Players' names and bets show as plain text.
    auto label = KQCntRoomKit::plainLabel;
    auto timeShow = [](QWidget* parent, const char* name) { return KQCntRoomKit::timeShow(parent, name, 110, 34); };

    // Left: player column, board and the bottom tool bars.
    const Frame f = build_Frame(150, nullptr);
    // Builds one player's box and hands the widgets back through the reference parameters, so the
    // same code fills the black and the white members.
    auto playerPanel = [&](const char* name, QLabel*& nameL, QLabel*& periods, QLabel*& eat, TKQTimeShow*& clock,
                           const char* nm, const char* pr, const char* ea, const char* ck, const char* stoneName) {
        auto* p = new QWidget(f.column);
        p->setObjectName(QString::fromLatin1(name));
        // The style is bound to the box's own object name; without that selector the border and
        // background would also apply to the labels inside.
        p->setStyleSheet(QStringLiteral("#%1 { background: #f4ecd8; border: 1px solid #b8a070; border-radius: 4px; }")
                             .arg(QString::fromLatin1(name)));
        auto* v = new QVBoxLayout(p);
        auto* stone = label(p, stoneName);
        stone->setFixedSize(24, 24);
        nameL = label(p, nm);
        nameL->setWordWrap(true);
        auto* head = new QHBoxLayout;
        head->addWidget(stone);
        head->addWidget(nameL, 1);
        v->addLayout(head);
        clock = timeShow(p, ck);
        v->addWidget(clock);
        periods = label(p, pr);
        eat = label(p, ea);
        // Both player boxes use the same two caption names on purpose: ini_SkinAndTexts looks them
        // up by name and sets the text in both boxes at once.
        for (auto [value, capName] : {std::pair{periods, "Lb_SctCtCap"}, std::pair{eat, "Lb_EatCtCap"}}) {
            auto* row = new QHBoxLayout;
            row->addWidget(label(p, capName));
            row->addWidget(value, 1);
            v->addLayout(row);
        }
        return p;
    };
    // The upper box belongs to black and the lower one to white, whichever contest user plays that
    // colour.
    f.colV->addWidget(playerPanel("Panel_FstUser", Label_BlackName, Label_BlackSecCout, Label_BlackEAT, SpTm_BK,
                                  "Label_BlackName", "Label_BlackSecCout", "Label_BlackEAT", "SpTm_BK", "ImgStone_F"));
    f.colV->addStretch(1);
    f.colV->addWidget(
        build_InfoPanel(f.column, {{&Label_LmtmInfo, "Label_LmtmInfo"}, {&Label_SctTmInfo, "Label_SctTmInfo"}}, 34));
    f.colV->addStretch(1);
    f.colV->addWidget(playerPanel("Panel_SctUser", Label_WhiteName, Label_WhiteSecCout, Label_WhiteEat, SpTm_WT,
                                  "Label_WhiteName", "Label_WhiteSecCout", "Label_WhiteEat", "SpTm_WT", "ImgStone_S"));
    f.upper->addWidget(f.column);

    Pnl_GmBoardBase = new QWidget(f.left);
    Pnl_GmBoardBase->setObjectName(QStringLiteral("Pnl_GmBoardBase"));
    Pnl_GmBoardBase->setMinimumSize(420, 420);
    f.upper->addWidget(Pnl_GmBoardBase, 1);
    // The ready panel is a child of the board area and lies over it outside any layout, so
    // set_BdSmBtnPos has to centre it.
    Pnl_GmReady = KQCntRoomKit::readyPanel(Pnl_GmBoardBase, 300, false, 34, Lbl_RdyGm, STmShow_GmReady);
    build_BoardTools(
        {{&Btn_ShowCodP, "Btn_ShowCodP"}, {&Btn_ShowTools, "Btn_ShowTools"}, {&Btn_FullScreenP, "Btn_FullScreenP"}},
        btn);

    // The first function fills the players' strip with the game buttons, the second adds the jump
    // field and its button to the watchers' strip.
    build_BottomBar(
        f.left, f.leftV, btn,
        [&](QHBoxLayout* gmH) {
            for (auto [b, name] : {std::pair{&Btn_PassOne, "Btn_PassOne"},
                                   {&Btn_AppCalc, "Btn_AppCalc"},
                                   {&Btn_SureDead, "Btn_SureDead"},
                                   {&Btn_CancelDead, "Btn_CancelDead"},
                                   {&Btn_ToLoss, "Btn_ToLoss"}}) {
                *b = btn(Pnl_Lft_BtmTlGm, name);
                gmH->addWidget(*b);
            }
        },
        [&](QHBoxLayout* lkH) {
            Edit_GoJump = new QLineEdit(Pnl_Lft_BtmTlLkOn);
            Edit_GoJump->setObjectName(QStringLiteral("Edit_GoJump"));
            Edit_GoJump->setFixedWidth(48);
            lkH->addWidget(Edit_GoJump);
            Btn_goJump = KQNavStrip::pictureButton(Pnl_Lft_BtmTlLkOn, KQNavStrip::Jump, btn);
            lkH->addWidget(Btn_goJump);
        });

    // Right: tools, memo, bets, users, chat.
    auto* right = new QWidget(f.split);
    right->setObjectName(QStringLiteral("Pnl_Rgt"));
    auto* rightV = new QVBoxLayout(right);
    rightV->setContentsMargins(2, 2, 2, 2);
    // Two rows: five captions in one row do not fit beside the board.
    auto* tools = new QGridLayout;
    int tool = 0;
    for (auto [b, name] : {std::pair{&Btn_RShowNum, "Btn_RShowNum"},
                           {&Btn_ROrbit, "Btn_ROrbit"},
                           {&Btn_RStudy, "Btn_RStudy"},
                           {&Btn_RMenu, "Btn_RMenu"},
                           {&Btn_RExtRoom, "Btn_RExtRoom"}}) {
        *b = btn(right, name);
        // Three buttons to a row: Btn_RMenu has number 3 and lands in row 1, column 0, and
        // Btn_RExtRoom with number 4 beside it.
        tools->addWidget(*b, tool / 3, tool % 3);
        ++tool;
    }
    rightV->addLayout(tools);
    Memo_GmInfo = new QPlainTextEdit(right);
    Memo_GmInfo->setObjectName(QStringLiteral("Memo_GmInfo"));
    Memo_GmInfo->setReadOnly(true);
    rightV->addWidget(Memo_GmInfo, 3);
    build_BetPanel(right, "Label_BkBet", "Label_WtBet", btn);
    rightV->addWidget(Panel_Bet);
    build_UsersAndChat(right);
    rightV->addWidget(LstVw_UsList, 2);
    rightV->addWidget(Wbw_GmChat, 3);
    rightV->addWidget(Wbw_LkOnChat, 3);
    Edit_Chat = new QLineEdit(right);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    rightV->addWidget(Edit_Chat);
    f.split->setStretchFactor(0, 3);
    f.split->setStretchFactor(1, 1);

    build_Timers();

    Mng_CntGm = std::make_unique<TKQGoZRCntGmMng>(Pnl_GmBoardBase, host() ? host()->RES_MIX() : nullptr, 19);
    // Resizes of the board area reach eventFilter, which moves the floating buttons and refits the
    // board.
    Pnl_GmBoardBase->installEventFilter(this);
    Mng_CntGm->set_Owner(this);
    // The manager flag is not known yet and is given as false; set_Players repeats this call with
    // the real value once the users are known.
    Mng_CntGm->set_SelfUser(ownId(), false);

    connect(Btn_PassOne, &QAbstractButton::clicked, this, &TFmGOZRCntGmRm::Btn_PassOneClick);
    connect(Btn_AppCalc, &QAbstractButton::clicked, this, &TFmGOZRCntGmRm::Btn_AppCalcClick);
    connect(Btn_SureDead, &QAbstractButton::clicked, this, &TFmGOZRCntGmRm::Btn_SureDeadClick);
    connect(Btn_CancelDead, &QAbstractButton::clicked, this, &TFmGOZRCntGmRm::Btn_CancelDeadClick);
    connect(Btn_ToLoss, &QAbstractButton::clicked, this, &TFmGOZRCntGmRm::dts_SfGmOver_Snd);
    connect(Btn_RExtRoom, &QAbstractButton::clicked, this, &TFmGOZRCntGmRm::Btn_RExtRoomClick);
    connect(Btn_ToBet, &QAbstractButton::clicked, this, &TFmGOZRCntGmRm::Btn_ToBetClick);
    connect(Btn_ROrbit, &QAbstractButton::clicked, this, &TFmGOZRCntGmRm::to_ShowOrbitJudge);
    connect(Btn_RStudy, &QAbstractButton::clicked, this, &TFmGOZRCntGmRm::crt_StudyWindow);
    // The room is passed as context object, so Qt drops the connection when the room is destroyed
    // and the captured pointer is not used afterwards.
    connect(Btn_RShowNum, &QAbstractButton::clicked, this, [this] { Mng_CntGm->to_paintNum(); });
    connect(Btn_ShowCodP, &QAbstractButton::clicked, this, [this] { Mng_CntGm->draw_boardcod(); });
    connect(Btn_FullScreenP, &QAbstractButton::clicked, this, [this] { m_services->opt_FullScreen(); });
    wire_Common([this](KQNavStrip::Step s) { navigate(*Mng_CntGm, s); });
    // Blanks around the number are accepted, so " 12 " jumps to 12. Text that is no whole number
    // does nothing and shows no message.
    connect(Btn_goJump, &QAbstractButton::clicked, this, [this] {
        bool ok = false;
        const int v = Edit_GoJump->text().trimmed().toInt(&ok);
        if (ok)
            Mng_CntGm->go_ToNum(v);
    });
    connect(Btn_RMenu, &QAbstractButton::clicked, this,
            [this] { show_RoomMenu(lang().MENU_JDGBKWIN, lang().MENU_JDGWTWIN); });
}

// Gives the widgets their captions, fonts, pictures and tool tips and empties names and memo. It
// must follow build_Form, since it uses the widget pointers without testing them.
void TFmGOZRCntGmRm::ini_SkinAndTexts()
{
    const TKQGOLangDic& d = lang();
    const QFont f = font();
    QFont big = f;
    big.setPointSize(f.pointSize() + 2);
    big.setBold(true);
    KQCntRoomKit::dressButtons({{Btn_RExtRoom, d.CAP_EXITROOM},
                                {Btn_RMenu, d.CAP_MENU},
                                {Btn_RShowNum, d.CAP_SHOWNUM},
                                {Btn_ROrbit, d.CAP_ORBITJUDGE},
                                {Btn_RStudy, d.CAP_STUDYGO},
                                {Btn_PassOne, d.CAP_PASSONE},
                                {Btn_AppCalc, d.CAP_APPCALC},
                                {Btn_SureDead, d.CAP_SUREDEAD},
                                {Btn_CancelDead, d.CAP_CANCELDEAD},
                                {Btn_ToLoss, d.CAP_TOLOSS}},
                               {Btn_ToLoss, Btn_RExtRoom}, f);
    // Comes after dressButtons, because the captions to be fitted are set there.
    KQCntRoomKit::fitCaptions({Btn_RExtRoom, Btn_RMenu, Btn_RShowNum, Btn_ROrbit, Btn_RStudy, Btn_PassOne, Btn_AppCalc,
                               Btn_SureDead, Btn_CancelDead, Btn_ToLoss});
    TKQImgGdiBitBtn* const nav[] = {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext,
                                    Btn_goNext5, Btn_goEnd,   Btn_goJump};
    TKQGoResourceMIX* res = host() ? host()->RES_MIX() : nullptr;
    // The number of buttons is passed beside the array, so the array and StepCount have to change
    // together.
    KQNavStrip::dress(nav, KQNavStrip::StepCount, f, d, res);
    Btn_ShowCodP->setToolTip(d.HINT_BOARDCOD);
    Btn_ShowTools->setToolTip(d.HINT_HIDETOOLBAR);
    Btn_FullScreenP->setToolTip(d.CAP_FULLSCREEN);
    KQCntRoomKit::dressBoardTools({{Btn_ShowCodP, 2}, {Btn_ShowTools, 1}, {Btn_FullScreenP, 3}}, f, res);
    KQCntRoomKit::dressBetButtons(Btn_ToBet, Btn_BetInfo, Btn_Cheer, f);
    KQCntRoomKit::userListHeader(LstVw_UsList, d);
    Lbl_RdyGm->setFont(big);
    Lbl_RdyGm->setText(d.ZRGM_GMPYVSRDY);
    for (QLabel* l : {Label_BlackName, Label_WhiteName})
        l->setFont(big);
    // Finds the caption in both player boxes, as they share this object name.
    for (QLabel* l : findChildren<QLabel*>(QStringLiteral("Lb_SctCtCap")))
        l->setText(d.CAP_REMSECONDS + QStringLiteral("  "));
    for (QLabel* l : findChildren<QLabel*>(QStringLiteral("Lb_EatCtCap")))
        l->setText(d.CAP_STONEDEADS + QStringLiteral("  "));
    if (res)
        KQCntRoomKit::showStoneIcons(this, res->StoneIconList_GO);
    for (TKQTimeShow* t : {SpTm_BK, SpTm_WT})
        t->set_S_TimeSize(3);
    SpTm_DisCnt->set_S_TimeSize(1);
    STmShow_GmReady->set_S_TimeSize(1);
    // This clock belongs to the countdown for a player who lost the connection and stays hidden
    // until then.
    SpTm_DisCnt->hide();
    Label_BlackName->clear();
    Label_WhiteName->clear();
    Memo_GmInfo->clear();
}

// Reacts to a resize but does not swallow it: every event goes on to the base class. The test for
// Mng_CntGm is needed because set_BdSmBtnPos uses the manager unchecked.
bool TFmGOZRCntGmRm::eventFilter(QObject* o, QEvent* e)
{
    if (o == Pnl_GmBoardBase && e->type() == QEvent::Resize && Mng_CntGm)
        set_BdSmBtnPos(false);
    return TKQCntRoomBase::eventFilter(o, e);
}

// Places the tools that float over the board, as no layout does it. In a board area of 600 by 600
// the buttons land at (580, 3), (580, 580) and (580, 555). With show false their visibility is
// left alone.
void TFmGOZRCntGmRm::set_BdSmBtnPos(bool show)
{
    if (show)
        for (QWidget* b : {Btn_ShowCodP, Btn_ShowTools, Btn_FullScreenP})
            b->show();
    const int w = Pnl_GmBoardBase->width(), h = Pnl_GmBoardBase->height();
    // The lower bound of 0 keeps the buttons inside an area that is smaller than the offsets.
    Btn_FullScreenP->move(qMax(0, w - 20), 3);
    Btn_ShowTools->move(qMax(0, w - 20), qMax(0, h - 20));
    Btn_ShowCodP->move(qMax(0, w - 20), qMax(0, h - 45));
    // Brings the buttons above the other children of the board area, which would otherwise cover
    // them.
    for (QWidget* b : {Btn_ShowCodP, Btn_ShowTools, Btn_FullScreenP})
        b->raise();
    if (Pnl_GmReady->isVisible())
        Pnl_GmReady->move((Pnl_GmBoardBase->width() - Pnl_GmReady->width()) / 2,
                          (Pnl_GmBoardBase->height() - Pnl_GmReady->height()) / 2);
    Mng_CntGm->set_Resize();
}

// Chooses between the watchers' and the players' side and tells the board whom the user plays: -1
// for nobody, otherwise the role from is_SelfIsFirst. The colours have to be settled before a
// player is switched in.
void TFmGOZRCntGmRm::setSkin_IsLkOn(bool watchers)
{
    show_Side(watchers);
    Mng_CntGm->game_setSelfActor(watchers ? -1 : is_SelfIsFirst());
}

// ---- queries --------------------------------------------------------------------------

void TFmGOZRCntGmRm::set_RoomNum(qint32 rmid)
{
    Mng_CntGm->Room_ID = rmid;
    set_CanChat(!m_services->is_InForbitChatRm(rmid));
}

// Paused and counting modes still count as a game; only the two modes named here do not.
bool TFmGOZRCntGmRm::board_HasGame() const
{
    return Mng_CntGm->Now_Mod != TKQGoZRCntGmMng::ModeNoGame && Mng_CntGm->Now_Mod != TKQGoZRCntGmMng::ModeOver;
}

qint32 TFmGOZRCntGmRm::board_MoveCount() const
{
    return Mng_CntGm->get_NowStCount();
}

// Two switches are kept in step: the room's own one governs the clock sounds in play, the other
// belongs to the board.
void TFmGOZRCntGmRm::set_StoneSoundAffect(bool issd)
{
    IS_SDPLAY = issd;
    Mng_CntGm->Is_SoundPlay = issd;
}

void TFmGOZRCntGmRm::reset_GoImg()
{
    if (host())
        Mng_CntGm->reset_GoImg(host()->RES_MIX());
}

// The text depends on how far the contest game has come. Missing ids are tested first, because
// without them there is no game to describe, whatever the status says.
QString TFmGOZRCntGmRm::get_FrameTitleInfo() const
{
    const TKQGOLangDic& d = lang();
    // The texts mark their places as %1% with a closing percent sign, so they are filled by
    // replace; QString::arg would leave the last sign standing.
    const QString rmTitle = QString(d.ZRGM_RMTIT_GO).replace(QStringLiteral("%1%"), n(get_RoomNum()));
    if (ZRCTGM_SeqId.isEmpty() || ZRCnt_SeqId.isEmpty())
        return rmTitle + QStringLiteral(" ") + GmUserObj_Fst.user_nickname + QStringLiteral(" VS ") +
               GmUserObj_Sct.user_nickname + QStringLiteral("  ") + d.ZRGM_GMBEDEL;
    if (Status_CntGm == NotBegun)
        return ZRCntGm_SInfo + QStringLiteral(" ") + GmUserObj_Fst.user_nickname + QStringLiteral(" VS ") +
               GmUserObj_Sct.user_nickname + QStringLiteral("  ") + d.ZRGM_GMNOTBEGIN;
    if (Status_CntGm == Playing || Status_CntGm == Over) {
        // Once colours are settled, white is named first and black second, unlike the contest
        // order used above.
        QString t = ZRCntGm_SInfo + QStringLiteral(" ") + whiteUser().user_nickname + QStringLiteral("【") +
                    d.CAP_WHITE + QStringLiteral("】") + QStringLiteral(" VS  ") + blackUser().user_nickname +
                    QStringLiteral("【") + d.CAP_BLACK + QStringLiteral("】   ");
        if (Status_CntGm == Over)
            t += GmOverRst_ShowStr;
        return t;
    }
    return rmTitle;
}

// ---- users ----------------------------------------------------------------------------

// ---- chat -----------------------------------------------------------------------------

void TFmGOZRCntGmRm::add_ChatMsgByUsid(const QString& userid, const QString& msg)
{
    rec_ChatLine(userid, msg);
}

// A message number is entered in the chat as its decimal digits, just like a typed line.
void TFmGOZRCntGmRm::add_ChatMsgByUsid(const QString& userid, qint32 msgid)
{
    add_ChatMsgByUsid(userid, n(msgid));
}

// ---- the memo -------------------------------------------------------------------------

void TFmGOZRCntGmRm::addGmInfo_ToMemo(const QStringList& lines)
{
    Memo_GmInfo->appendPlainText(kSeparator);
    // The texts are put together from pieces: the memo shows them with single blanks
    // ("Black wins (alice) : 0.5 stones"); a blank line stays.
    for (const QString& l : lines) {
        if (l.isEmpty())
            continue;
        const QString tidy = KQTidySpaces(l);
        Memo_GmInfo->appendPlainText(tidy.isEmpty() ? l : tidy);
    }
}

// For display only. Language levels 1 and 2 get the Chinese wording; others get the number in the
// user's locale with a unit, so 3.75 may read 3,75. Such text must not be sent: marginWireText is
// there for that.
QString TFmGOZRCntGmRm::marginInWords(double margin) const
{
    const QString app = lang().APP_LV;
    if (app == QLatin1String("1") || app == QLatin1String("2"))
        return TKQGoSGFInfo::get_ChineseResultCaption(margin);
    return QLocale().toString(margin, 'g', 6) + QStringLiteral(" ") + lang().MSG_GAMEOVERCHN;
}

// Writes the rules to the memo and the time limits to the info labels. Time limits are in seconds.
void TFmGOZRCntGmRm::add_GmRuleInfoToShow(const TKQGOGameRuleInfo& rule)
{
    const TKQGOLangDic& d = lang();
    QStringList l;
    l << (rule.game_rule == 1 ? d.CAP_RULE_CHN : d.CAP_RULE_JPN);
    // Whole minutes by integer division: 1800 gives 30 and 90 gives 1.
    l << d.GAME_TIMEBASE + QStringLiteral(" : ") + n(rule.time_base / 60) + d.GAME_TIMEMINS + QStringLiteral("; ") +
             n(rule.time_sec) + d.GAME_TIMESECS + QStringLiteral(" ") + n(rule.time_count) + d.GAME_COUNTCAP;
    if (rule.perm_regt != 1)
        l << d.GAME_NOTPMTREGRET;
    if (!rule.orbit_judge)
        l << d.GAME_NOTPMTORBIT;
    // The fixed 3.75 line appears only when neither yield value of the rule is above zero.
    if (rule.yield_count <= 0 && rule.white_yield <= 0)
        l << d.FMT_BKDB + QStringLiteral(" ") + marginInWords(3.75);
    if (Is_CntGmAtch)
        l << d.ZRGMMSG_GMISADGM;
    addGmInfo_ToMemo(l);
    // Below a minute the limit is shown in seconds, since the division would give 0: 45 shows as
    // 45 seconds, 60 as 1 minute.
    Label_LmtmInfo->setText(rule.time_base < 60
                                ? QString(d.GAME_LMTMCAPS).replace(QStringLiteral("%S1%"), n(rule.time_base))
                                : QString(d.GAME_LMTMCAP).replace(QStringLiteral("%S1%"), n(rule.time_base / 60)));
    Label_SctTmInfo->setText(QString(d.GAME_LMSCSCTCAP)
                                 .replace(QStringLiteral("%S1%"), n(rule.time_sec))
                                 .replace(QStringLiteral("%S2%"), n(rule.time_count)));
}

// Works the count out from the board as it stands and writes it as one memo block. It runs when
// counting begins and after each accepted mark, so the newest block is the valid one.
void TFmGOZRCntGmRm::add_CalcResultInfo()
{
    const TKQGOLangDic& d = lang();
    const TKQGoBoard& b = *Mng_CntGm->Logic_Board;
    // Called before the list below reads the board through its reference, so the lines show the
    // counters as the calculation leaves them. Entry 0 is black's margin, entries 2 and 3 are the
    // figures of black and white.
    const QList<float> f = Mng_CntGm->game_calcResult();
    auto line = [](const QString& key, double v) { return key + QStringLiteral(" : ") + QString::number(v); };
    // Stones marked dead are added back: 50 counted and 3 marked dead show as 53.
    QStringList l{line(d.MSG_BKSTINBD, b.black_count + b.dead_clblack),
                  line(d.MSG_BKSCOREPRE, b.area_black),
                  line(d.MSG_BKDEADINBD, b.dead_clblack),
                  line(d.MSG_BKDEADAGO, b.dead_black),
                  QStringLiteral(" "),
                  line(d.MSG_WTSTINBD, b.white_count + b.dead_clwhite),
                  line(d.MSG_WTSCOREPRE, b.area_white),
                  line(d.MSG_WTDEADINBD, b.dead_clwhite),
                  line(d.MSG_WTDEADAGO, b.dead_white),
                  QStringLiteral(" "),
                  line(d.MSG_DBALIVE, b.alive_double),
                  QStringLiteral(" "),
                  d.GAME_RULECHN,
                  d.CAP_BLACK + QStringLiteral(" : ") + marginInWords(f.at(2)),
                  d.CAP_WHITE + QStringLiteral(" : ") + marginInWords(f.at(3))};
    // The sign carries the winner. A margin of -0.5 becomes the text for a black loss with 0.5,
    // and exactly 0 is a draw.
    const double m = f.at(0);
    if (m > 0)
        l << d.MSG_BLACKWIN + QStringLiteral(" ") + marginInWords(m);
    else if (m < 0)
        l << d.MSG_BLACKLOSS + QStringLiteral(" ") + marginInWords(-m);
    else
        l << d.MSG_GAMESTANDOFF;
    addGmInfo_ToMemo(l);
}

// ---- player panels, captures, bets ----------------------------------------------------

void TFmGOZRCntGmRm::set_GmUsRmShowInfo()
{
    Label_BlackSecCout->setText(n(GM_RuleInfo.time_count));
    Label_WhiteSecCout->setText(n(GM_RuleInfo.time_count));
    Label_BlackEAT->setText(QStringLiteral("0"));
    Label_WhiteEat->setText(QStringLiteral("0"));
    auto name = [](const TKQGoUserInfo& u) {
        return u.user_nickname + QStringLiteral(" ( ") + TKQGoUserInfo::getUserLevelString(u.user_level) +
               QStringLiteral(" )");
    };
    KQSetPlainText(Label_BlackName, name(blackUser()));
    KQSetPlainText(Label_WhiteName, name(whiteUser()));
    SpTm_BK->set_S_Time(GM_RuleInfo.time_base);
    SpTm_WT->set_S_Time(GM_RuleInfo.time_base);
    // Black moves first, so its clock is the one shown as active.
    SpTm_BK->set_S_Enabled(true);
    SpTm_WT->set_S_Enabled(false);
}

// The figures cross over: black's box shows the white stones taken, white's box the black ones.
void TFmGOZRCntGmRm::show_Captures()
{
    Label_BlackEAT->setText(n(Mng_CntGm->Logic_Board->dead_white));
    Label_WhiteEat->setText(n(Mng_CntGm->Logic_Board->dead_black));
}

// The order of the arguments differs from the one show_BetInfo expects, and all of them are
// strings, so a mix-up would compile without a word.
void TFmGOZRCntGmRm::BetInfo_RecClrInfo(qint32 betstus, qint32 whatmy, const QString& selfbetsct,
                                        const QString& selfbetfst, const QString& fstbet, const QString& allbet)
{
    BetInfo_NormChg(betstus, whatmy, fstbet, allbet);
    show_BetInfo(whatmy, allbet, fstbet, selfbetfst, selfbetsct);
}

// A player may bet up to stone 20 and others up to stone 50, provided both players are connected.
// At stone 30 a watcher still gets the dialog, while a player gets the message and a disabled
// button.
void TFmGOZRCntGmRm::Btn_ToBetClick()
{
    const bool allowed = is_selfcanbet && !IsGmUsDsNet_Fst && !IsGmUsDsNet_Sct &&
                         Mng_CntGm->get_NowStCount() <= (is_SelfGmUser() ? 20 : 50);
    if (!allowed) {
        Btn_ToBet->setEnabled(false);
        if (host())
            host()->Show_KQFMsgDlg(lang().BET_OVSTCTSERR, 20);
        return;
    }
    m_services->show_ToBetDlg(get_RoomNum(), zrrmbet_mny, blackUser().user_nickname, whiteUser().user_nickname);
}

// ---- buttons --------------------------------------------------------------------------

TKQPlayState TFmGOZRCntGmRm::play_State() const
{
    TKQPlayState s = TKQPlayState::contestGame(TKQPlayState::Room::GoContest, Status_CntGm, is_SelfGmUser(),
                                               Timer_DisCt->isActive(), Mng_CntGm->Now_Mod, Mng_CntGm->Game_Turn);
    s.passCount = sf_pass_count;
    s.passLimit = m_services->pass_Limit();
    s.orbitJudge = GM_RuleInfo.orbit_judge;
    return s;
}

// Refreshes all controls from the present state; call it after a change of status, turn or side.
void TFmGOZRCntGmRm::set_ToolBtnByStatus()
{
    const TKQPlayButtons b = play_State().buttons();
    using C = KQPlayControl;
    b.apply<QWidget>({{C::ExitRoom, Btn_RExtRoom}});
    b.apply<QWidget>({{C::Pass, Btn_PassOne},
                      {C::AppCalc, Btn_AppCalc},
                      {C::SureDead, Btn_SureDead},
                      {C::CancelDead, Btn_CancelDead},
                      {C::ToLoss, Btn_ToLoss},
                      {C::Orbit, Btn_ROrbit},
                      {C::Study, Btn_RStudy},
                      {C::ShowNum, Btn_RShowNum}});
    b.apply_Nav<QWidget>({Btn_goStart, Btn_goPres5, Btn_goPres}, {Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump});
    b.apply<QWidget>({{C::Coords, Btn_ShowCodP}});
    // Two conditions meet here: the game state must allow chat, and so must the room.
    Edit_Chat->setEnabled(b.allows(C::Chat) && is_CanChatMsg);
}

// A smaller refresh for pausing and counting: it touches just the pass, count, confirm and cancel
// buttons and leaves resigning, leaving and navigation as they are.
void TFmGOZRCntGmRm::set_GmToolBtnEnb()
{
    using C = KQPlayControl;
    play_State().playerButtons().apply<QWidget>({{C::Pass, Btn_PassOne},
                                                 {C::AppCalc, Btn_AppCalc},
                                                 {C::SureDead, Btn_SureDead},
                                                 {C::CancelDead, Btn_CancelDead}});
}

// Without a host there is nobody to ask and the answer is no. Messages can be handled while the
// box is open, so callers that act on the game take asked() before and test still() after.
bool TFmGOZRCntGmRm::ask_Yes(const QString& text)
{
    return host() && host()->Show_KQFMsgDlg_UsSure(text, 20) == 1;
}

// ---- opening --------------------------------------------------------------------------

void TFmGOZRCntGmRm::set_Players(const QString& us1id, const QString& us1nick, qint32 us1lev, qint32 us1score,
                                 const QString& us2id, const QString& us2nick, qint32 us2lev, qint32 us2score)
{
    take_Players(us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score);
    Mng_CntGm->set_SelfUser(ownId(), is_SelfMng());
}

// Shows names without a level, as the game's real colours are not known yet; set_GmUsRmShowInfo
// replaces them later.
void TFmGOZRCntGmRm::show_Waiting(const QString& us1nick, const QString& us2nick, qint32 /*dwsdct*/)
{
    KQSetPlainText(Label_BlackName, us1nick);
    KQSetPlainText(Label_WhiteName, us2nick);
}

// Starts from a fresh default rule, so nothing of an earlier game's rule remains; only the three
// time values come from the message.
void TFmGOZRCntGmRm::set_Rule(qint32 stmall, qint32 stmsnd, qint32 stmcut)
{
    GM_RuleInfo = TKQGOGameRuleInfo();
    TKQGOGameRuleInfo::set_Default_GMRule(&GM_RuleInfo);
    GM_RuleInfo.time_base = stmall;
    GM_RuleInfo.time_sec = stmsnd;
    GM_RuleInfo.time_count = stmcut;
}

// Rebuilds the whole room from a snapshot, for a game still running as well as for a finished one.
// What an earlier game left is stopped first, then come users, colours, clocks, board and labels,
// since each step uses the ones before. Players leave through an early return once their turn and
// passes are restored.
void TFmGOZRCntGmRm::dts_RecIniGmPlayRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                                        const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                                        const QString& us2nick, qint32 us2lev, qint32 us2score, bool us1isfst,
                                        bool us1isdsnet, bool us2isdsnet, qint32 us1lftm, qint32 us2lftm,
                                        qint32 us1sdct, qint32 us2sdct, qint32 us1dsct, qint32 us2dsct,
                                        qint32 /*us1apstct*/, qint32 /*us2apstct*/, qint32 actvus, qint32 gmstus,
                                        qint32 gmwiner, const QString& winscr, bool isaddgm, qint32 stmall,
                                        qint32 stmstp, qint32 stmsnd, qint32 stmcut, const QList<TKQGoStone>& stids,
                                        const QStringList& uslist)
{
    ++m_guessRound;
    Is_CntGmAtch = isaddgm;
    hide_Ready();
    stop_AllTimers();
    SpTm_DisCnt->hide();
    sf_pass_count = 0;
    set_RoomNum(rmid);
    ZRCnt_SeqId = cntid;
    ZRCTGM_SeqId = gmid;
    set_Players(us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score);
    add_userList(uslist);
    add_CntGmInfoShow();

    // Sets the limits for both sides; the times really left replace them just below.
    Clocks.ini_Game(stmall, stmstp, stmsnd, stmcut);
    gmLogc_SetGmRealUsFst(us1isfst ? us1id : us2id);
    // The message lists times by contest user but the clocks go by colour. If user 1 is not black,
    // user 2's values go to black's clock.
    Clocks.set_AfterMove(true, us1isfst ? us1lftm : us2lftm, us1isfst ? us1sdct : us2sdct);
    Clocks.set_AfterMove(false, us1isfst ? us2lftm : us1lftm, us1isfst ? us2sdct : us1sdct);
    set_Rule(Clocks.GmTm_Fst.tm_all, Clocks.GmTm_Fst.tm_scnd, Clocks.GmTm_Fst.tm_scount);

    const bool running = gmstus == Playing;
    take_GameState(running, [&] { return TKQGoSGFInfo::get_CntGmRstShowStr(gmwiner, winscr, User1_IsFst, true); });
    CLOver_Self = CLOver_Other = false;
    // The players' side appears only to a player of a running game; a player who opens a finished
    // one sees it as a watcher.
    setSkin_IsLkOn(!(running && is_SelfGmUser()));

    Mng_CntGm->ini_QPAllInfo(GM_RuleInfo, blackUser().user_id, stids, GmOverRst_ShowStr, !running);
    Mng_CntGm->set_QPGmUserInfo(ZRCntGm_SInfo, blackUser().user_nickname, GmOverRst_ShowStr,
                                TKQGoUserInfo::getUserLevelString(whiteUser().user_level), whiteUser().user_nickname,
                                TKQGoUserInfo::getUserLevelString(blackUser().user_level));
    add_GmRuleInfoToShow(GM_RuleInfo);
    // Writes full times and zero captures, so the remaining periods and the captures have to be
    // set after it.
    set_GmUsRmShowInfo();
    set_UserListGMOrder();
    Label_BlackSecCout->setText(n(Clocks.GmTm_Fst.tm_remscount));
    Label_WhiteSecCout->setText(n(Clocks.GmTm_Sct.tm_remscount));
    show_Captures();

    // A finished game needs no turn, no absence check and no running clock, so the work ends here
    // with both clocks shown inactive.
    if (!running) {
        addGmInfo_ToMemo({GmOverRst_ShowStr});
        show_Clocks(false, false);
        set_ToolBtnByStatus();
        return;
    }
    GmTmMng_OnlyShow(true, false);
    GmTmMng_OnlyShow(false, false);
    IsGmUsDsNet_Fst = us1isdsnet;
    IsGmUsDsNet_Sct = us2isdsnet;
    GmUsDsNtCount_Fst = us1dsct;
    GmUsDsNtCount_Sct = us2dsct;
    // The user is plainly connected on receiving this message, so an absence mark for the user's
    // own side is out of date and is cleared.
    if (is_User1(ownId()))
        IsGmUsDsNet_Fst = false;
    else if (ownId() == GmUserObj_Sct.user_id)
        IsGmUsDsNet_Sct = false;
    const bool someoneAway = IsGmUsDsNet_Fst || IsGmUsDsNet_Sct;
    if (someoneAway)
        gm_UserDisNet();
    set_BdSmBtnPos(false);
    Mng_CntGm->Is_BlackTurn = actvus == 1;
    if (is_SelfGmUser()) {
        const int own = is_SelfIsFirst();
        // Passes are stored as stones with negative coordinates. Counting the user's own again
        // keeps the pass limit valid after a return: a black player with the list (3,3), (-1,-1)
        // black and (-1,-1) white has used one.
        sf_pass_count = 0;
        for (const TKQGoStone& s : stids)
            if (s.st_color == own && (s.pos_x < 0 || s.pos_y < 0))
                ++sf_pass_count;
        // True when the user's colour is on move: white (own 2) with black not on move compares
        // false with false and gives true.
        Mng_CntGm->Game_Turn = (own == 1) == Mng_CntGm->Is_BlackTurn;
        // With a player away, neither the game clock nor the heartbeat is started here.
        if (!someoneAway) {
            start_Clock();
            Timer_HeatBeat->start();
        }
        set_ToolBtnByStatus();
        return;
    }
    // A watcher's clock runs only if the board may already show stones to watchers; otherwise it
    // would run ahead of the position on view.
    if (Mng_CntGm->can_ShowStone_ByLkOn() && !someoneAway)
        start_Clock();
    set_ToolBtnByStatus();
    const QString rule = m_services->contest_NoShowRule(ZRCTGM_SeqId, Is_CntGmAtch);
    if (!rule.isEmpty())
        addGmInfo_ToMemo({rule});
}

// ---- ready, guess, start, refusal -----------------------------------------------------

void TFmGOZRCntGmRm::dts_RecGmRdyDwCnt(qint32 seconds, bool isaddgm)
{
    if (KQCntRoomKit::holdPlayer(*this))
        m_services->cancel_OwnGoReady();
    KQCntRoomKit::startReady(*this, seconds, isaddgm, isaddgm ? lang().ZRGM_GMADDPYVSRDY : lang().ZRGM_GMPYVSRDY, {});
    if (seconds >= 1) {
        Pnl_GmReady->show();
        Pnl_GmReady->raise();
        Timer_GmReady->start();
    }
}

void TFmGOZRCntGmRm::send_GuessFst(bool firstOption, bool flag)
{
    if (m_gnrlSend)
        m_gnrlSend->dSnd_ZRGm_GmGusFst(get_RoomNum(), firstOption, flag);
}

// Begins a new game in this room. The black player's id is applied first, because the user's role,
// the names in the boxes and the board all depend on it.
void TFmGOZRCntGmRm::dts_RecZRCntGmStart(const QString& gmid, const QString& blackid, bool isaddgm, qint32 stmall,
                                         qint32 stmstp, qint32 stmsnd, qint32 stmcut)
{
    // A new number parts this game from the last one: a study window opened earlier no longer
    // matches in Is_NeedRfhStdyDlg and gets no more moves.
    ++Now_QPNumID;
    ++m_guessRound;
    sf_pass_count = 0;
    ZRCTGM_SeqId = gmid;
    Is_CntGmAtch = isaddgm;
    hide_Ready();
    Clocks.ini_Game(stmall, stmstp, stmsnd, stmcut);
    gmLogc_SetGmRealUsFst(blackid);
    Status_CntGm = Playing;
    const bool plays = is_SelfGmUser();
    if (plays)
        m_services->set_GmResting(false);
    Timer_DisCt->stop();
    SpTm_DisCnt->hide();
    CLOver_Self = CLOver_Other = false;
    set_Rule(stmall, stmsnd, stmcut);
    setSkin_IsLkOn(!plays);
    Mng_CntGm->set_SelfUser(ownId(), is_SelfMng());
    // Only players report their clock to the server. For anyone else the game clock is stopped
    // too, as it may still run from an earlier game.
    if (plays) {
        Timer_HeatBeat->start();
    } else {
        Timer_HeatBeat->stop();
        Timer_Cal->stop();
    }
    add_GmRuleInfoToShow(GM_RuleInfo);
    set_GmUsRmShowInfo();
    set_UserListGMOrder();
    // The window caption belongs to the page in front, so a room in the background leaves it
    // alone.
    if (host() && host()->get_NowPageRmNum() == get_RoomNum())
        m_services->update_FormCaption();
    Mng_CntGm->game_Start(GM_RuleInfo, blackid);
    Mng_CntGm->set_QPGmUserInfo(ZRCntGm_SInfo, blackUser().user_nickname, QString(),
                                TKQGoUserInfo::getUserLevelString(whiteUser().user_level), whiteUser().user_nickname,
                                TKQGoUserInfo::getUserLevelString(blackUser().user_level));
    // Players and managers see the clock run at once. A watcher's clock starts with a move, in
    // GmTmMng_ReSetTmVal.
    if (plays || is_SelfMng())
        start_Clock();
    if (KQCntRoomKit::markAbsentPlayers(*this))
        gm_UserDisNet();
    set_ToolBtnByStatus();
    if (plays)
        addGmInfo_ToMemo({KQSentenceStart(is_SelfIsFirst() == 1 ? lang().GAME_READYGO : lang().GAME_READYOTHERGO)});
    const QString rule = m_services->contest_NoShowRule(ZRCTGM_SeqId, Is_CntGmAtch);
    if (!rule.isEmpty())
        addGmInfo_ToMemo({rule});
}

// ---- moves ----------------------------------------------------------------------------

void TFmGOZRCntGmRm::dts_SndGoStone(int x, int y, int stcol)
{
    Timer_Cal->stop();
    const bool black = stcol == 1;
    const TKQZerinGmTmMng& c = Clocks.clock(black);
    // Copied before the next call, because GmTmMng_ReSetTmVal changes the clock that c refers to.
    // The server thus gets the same figures that were applied here.
    const qint32 mainLeft = c.tm_remall, periodsLeft = c.tm_remscount;
    GmTmMng_ReSetTmVal(black, mainLeft, periodsLeft);
    m_goSend->dts_GoZRGm_AppGoStone(get_RoomNum(), mainLeft, periodsLeft, stcol, x, y);
    set_ToolBtnByStatus();
    show_Captures();
}

// The button is disabled at once, so a second click cannot pass twice. When the limit is reached
// only a message follows. With a limit of 3, the first pass reports 2 left.
void TFmGOZRCntGmRm::Btn_PassOneClick()
{
    Btn_PassOne->setEnabled(false);
    const qint32 limit = m_services->pass_Limit();
    const TKQGOLangDic& d = lang();
    if (sf_pass_count >= limit) {
        addGmInfo_ToMemo({d.GAME_MSG_PSCTRMZO});
        to_PlayersPane(d.GAME_MSG_PSCTRMZO);
        return;
    }
    Mng_CntGm->game_PassOne();
    ++sf_pass_count;
    const QString text = QString(d.GAME_MSG_PSCTRM).replace(QStringLiteral("%1%"), n(limit - sf_pass_count));
    addGmInfo_ToMemo({text});
    to_PlayersPane(text);
}

// Handles a move reported by the server, including the user's own coming back. An own move is on
// the board already, so it only corrects the clocks and goes on to the study window.
void TFmGOZRCntGmRm::dts_RecGoStone(const QString& usid, qint32 posx, qint32 posy, qint32 stcol, qint32 bstime,
                                    qint32 secct)
{
    Timer_Cal->stop();
    // A pass comes as position -1, -1 with a valid colour; anything else is treated as a stone.
    const bool pass = posx == -1 && posy == -1 && (stcol == 1 || stcol == 2);
    const bool own = usid == ownId();
    if (!own) {
        if (pass)
            Mng_CntGm->game_PassOne(stcol);
        else
            Mng_CntGm->game_GoStone(posx, posy, stcol);
    }
    if (Is_NeedRfhStdyDlg()) {
        bool ok = false;
        // The step is read back from the board instead of the message, so the study window follows
        // what this room shows. If the board has no step, nothing is passed on.
        const TKQGoStone st = Mng_CntGm->get_LastStep(ok);
        if (ok)
            m_services->lookOn_Dialog()->doRfsh_GoStep(st.pos_x, st.pos_y, st.st_color);
    }
    // For a watcher the turn is set from the message: after a black stone (1) white is on move.
    if (RmTp_IsLkON)
        Mng_CntGm->Is_BlackTurn = stcol != 1;
    // Stores the mover's time and starts the other side's clock, so it must follow the change of
    // turn above.
    GmTmMng_ReSetTmVal(stcol == 1, bstime, secct);
    if (pass) {
        addGmInfo_ToMemo({lang().MSG_GOPASSONE});
        to_PlayersPane(lang().MSG_GOPASSONE);
    }
    // For an own move dts_SndGoStone has done both already.
    if (!own) {
        set_ToolBtnByStatus();
        show_Captures();
    }
}

// ---- clocks ---------------------------------------------------------------------------

void TFmGOZRCntGmRm::play(KQCntClockSound s)
{
    TKQGoResourceMIX* res = host() ? host()->RES_MIX() : nullptr;
    if (!IS_SDPLAY || !s || !res)
        return;
    if (IKQGoShowHost* h = Mng_CntGm->host())
        h->play_Wave(res->*s);
    else
        TKQGoShowSound::play(res->*s);
}

// Starting a timer that already runs begins its interval again, so repeated calls do no harm
// beyond that delay.
void TFmGOZRCntGmRm::start_Clock()
{
    Timer_Cal->start();
}

void TFmGOZRCntGmRm::show_Clocks(bool bkEnabled, bool wtEnabled)
{
    GmTmMng_OnlyShow(true, bkEnabled);
    GmTmMng_OnlyShow(false, wtEnabled);
}

// Moves the clock of the side on move one step on, then plays and shows what came of it. Clocks
// does the arithmetic; the method itself keeps no count.
void TFmGOZRCntGmRm::Timer_CalTimer()
{
    const bool black = Mng_CntGm->Is_BlackTurn;
    const TKQGOSettingInfoDic* s = host() ? host()->SETTING_DIC() : nullptr;
    // Without settings the flag is false, so a missing host cannot be dereferenced here.
    const TKQGoZRCntClock::Tick t = Clocks.tick(black, s && s->INFO_CLOSESNDSD);
    for (KQCntClockSound snd : t.sounds)
        play(snd);
    QLabel* periods = black ? Label_BlackSecCout : Label_WhiteSecCout;
    if (t.timeUp) {
        periods->setText(QStringLiteral("0"));
        Timer_Cal->stop();
        // The clock stops in every room that sees it run out, but only the player whose time it
        // was reports it, so the server gets one message. If black runs out, that is the user with
        // role 1.
        if (is_SelfIsFirst() == (black ? 1 : 2))
            dts_SfGmOver_TmFw();
        return;
    }
    if (t.periodsChanged)
        periods->setText(n(Clocks.clock(black).tm_remscount));
    GmTmMng_OnlyShow(black, true);
}

// Shows a clock without changing it. A format of 0 leaves the digits as they are and updates only
// the active look.
void TFmGOZRCntGmRm::GmTmMng_OnlyShow(bool black, bool enabled)
{
    TKQTimeShow* show = black ? SpTm_BK : SpTm_WT;
    const TKQGoZRCntClock::Display d = TKQGoZRCntClock::display(Clocks.clock(black));
    if (d.format != 0) {
        show->set_S_TimeSize(d.format);
        show->set_S_Time(d.value);
    }
    show->set_S_Enabled(enabled);
    show->to_Repaint();
}

// Called after a move with the mover's remaining time. The values are stored in any case, but for
// a watcher whose board may not show stones yet no clock is started.
void TFmGOZRCntGmRm::GmTmMng_ReSetTmVal(bool black, qint32 mainLeft, qint32 periodsLeft)
{
    Timer_Cal->stop();
    Clocks.set_AfterMove(black, mainLeft, periodsLeft);
    (black ? Label_BlackSecCout : Label_WhiteSecCout)->setText(n(periodsLeft));
    if (RmTp_IsLkON && !Mng_CntGm->can_ShowStone_ByLkOn())
        return;
    // The mover's clock goes inactive and the other becomes active: after a black move, white's.
    show_Clocks(!black, black);
    start_Clock();
}

// Reports the user's own remaining time to the server; without a player's role or a host there is
// nothing to send.
void TFmGOZRCntGmRm::Timer_HeatBeatTimer()
{
    const qint32 role = is_SelfIsFirst();
    if ((role != 1 && role != 2) || !host())
        return;
    const TKQZerinGmTmMng& c = Clocks.clock(role == 1);
    host()->dts_SdHrtBeatWithGmPlay(get_RoomNum(), c.tm_remall, c.tm_remscount);
}

// Losing on time only pauses the game and tells the server. The status stays Playing until the
// game-over message arrives.
void TFmGOZRCntGmRm::dts_SfGmOver_TmFw()
{
    set_GmPause();
    m_goSend->dts_GoZRGm_AppTmFlow(get_RoomNum());
}

// ---- disconnections -------------------------------------------------------------------

void TFmGOZRCntGmRm::dts_SOneDisConnect(const QString& usid, const QString& /*usnick*/)
{
    del_user(usid);
    if (!KQCntRoomKit::countDisconnect(*this, usid))
        return; // a watcher left: nothing to count down
    gm_UserDisNet();
}

// Anyone who returns is put back in the list if the hall knows them. For a player, the absence
// marks, disconnection counts and both clocks are replaced by the server's values.
void TFmGOZRCntGmRm::dts_GmUsComBack(const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm,
                                     qint32 us2lftm, qint32 us1lfsdct, qint32 us2lfsdct, qint32 us1dsct, qint32 us2dsct,
                                     qint32 actvus)
{
    if (const TKQGoUserInfo* u = m_services->hall_User(usid))
        add_user(*u, true);
    if (usid != GmUserObj_Fst.user_id && usid != GmUserObj_Sct.user_id)
        return;
    IsGmUsDsNet_Fst = us1isdcnet;
    IsGmUsDsNet_Sct = us2isdcnet;
    GmUsDsNtCount_Fst = us1dsct;
    GmUsDsNtCount_Sct = us2dsct;
    addGmInfo_ToMemo({QStringLiteral("【 ") + nickOf(usid) + QStringLiteral(" 】") + lang().MSG_DISCTCOMBACK});
    // As on entry, times listed by contest user are sorted by colour: with User1_IsFst false,
    // black gets user 2's time.
    Clocks.set_AfterMove(true, User1_IsFst ? us1lftm : us2lftm, User1_IsFst ? us1lfsdct : us2lfsdct);
    Clocks.set_AfterMove(false, User1_IsFst ? us2lftm : us1lftm, User1_IsFst ? us2lfsdct : us1lfsdct);
    // Runs after the marks are updated and before the clock is tested below, since it works from
    // those marks.
    gm_UserDisNet();
    // The turn is taken from the message only while the clock runs and stones may be shown;
    // otherwise the board's own turn stands.
    if (Mng_CntGm->can_ShowStone_ByLkOn() && Timer_Cal->isActive()) {
        Mng_CntGm->Is_BlackTurn = actvus == 1;
        start_Clock();
    }
}

// ---- counting -------------------------------------------------------------------------

void TFmGOZRCntGmRm::set_GmPause()
{
    Mng_CntGm->game_Pause();
    Timer_Cal->stop();
    set_GmToolBtnEnb();
}

// The clock restarts only while the game is still on, as a refusal may arrive after its end.
void TFmGOZRCntGmRm::set_GmContinue()
{
    Mng_CntGm->game_Continue();
    if (Status_CntGm == Playing) {
        start_Clock();
        set_GmToolBtnEnb();
    }
}

// The game pauses until the opponent answers; dts_RecRspCalc then either starts counting or lets
// play go on.
void TFmGOZRCntGmRm::Btn_AppCalcClick()
{
    set_GmPause();
    m_goSend->dts_GoZRGm_AppCalcReq(get_RoomNum());
}

// The opponent asks to count. A player decides, a manager only gets a memo line, and watchers see
// nothing.
void TFmGOZRCntGmRm::dts_RecReqCalc(const QString& usid)
{
    const TKQGOLangDic& d = lang();
    if (is_SelfGmUser()) {
        const Asked a = asked();
        const bool yes = ask_Yes(d.MSG_GMAPPCALC);
        // The game may have ended or counting begun while the question was open.
        if (!still(a) || Status_CntGm != Playing ||
            (Mng_CntGm->Now_Mod != TKQGoZRCntGmMng::ModePlaying && Mng_CntGm->Now_Mod != TKQGoZRCntGmMng::ModePaused))
            return;
        // Counting starts here before the consent is sent, so marks the opponent makes in reply
        // find the board in counting mode. A refusal changes nothing on this side.
        if (yes)
            gm_DoCalc(false);
        m_goSend->dts_GoZRGm_AppCalcRsp(get_RoomNum(), yes);
        return;
    }
    if (is_SelfMng())
        addGmInfo_ToMemo(
            {QStringLiteral("【") + nickOf(usid) + QStringLiteral("】") + QStringLiteral(" ") + d.CAP_APPCALC});
}

// The answer to a count request. On consent a manager's board enters counting as well, so that it
// can follow the marks.
void TFmGOZRCntGmRm::dts_RecRspCalc(const QString& usid, bool isagree)
{
    const TKQGOLangDic& d = lang();
    if (is_SelfGmUser()) {
        addGmInfo_ToMemo({isagree ? d.MSG_GMAPPCALCOK : d.MSG_GMAPPCALCNO});
        if (isagree)
            gm_DoCalc();
        else
            set_GmContinue();
        return;
    }
    if (!is_SelfMng())
        return;
    addGmInfo_ToMemo({QStringLiteral("【") + nickOf(usid) + QStringLiteral("】") + QStringLiteral(" ") +
                      (isagree ? d.MSG_AGREECALC : d.MSG_REFUSECALCNO)});
    if (isagree)
        gm_DoCalc();
}

// Starts a count for either side. Both confirmations are withdrawn, so each player has to confirm
// this count anew, and the first result goes to the memo.
void TFmGOZRCntGmRm::gm_DoCalc(bool inBox)
{
    CLOver_Self = CLOver_Other = false;
    Timer_Cal->stop();
    // The player who agreed has just closed the question: a box after it would take the
    // first click meant for the board, so the instructions go to the memo.
    if (!is_SelfMng() && !inBox)
        addGmInfo_ToMemo({lang().MSG_APPLYCALC});
    else if (!is_SelfMng() && host())
        host()->Show_KQFMsgDlg(lang().MSG_APPLYCALC, 20);
    Mng_CntGm->set_ModeSingleCalc();
    set_GmToolBtnEnb();
    add_CalcResultInfo();
}

// The board has already made the mark for the user's own click, so it is sent and then only
// recounted: false stops dts_markDead from marking a second time.
void TFmGOZRCntGmRm::board_OwnDeadMark(int stcol, int x, int y)
{
    m_goSend->dts_GoZRGm_AppCalcDdStn(get_RoomNum(), x, y, stcol);
    dts_markDead(x, y, false);
}

void TFmGOZRCntGmRm::board_OwnDBLiveMark(int stcol, int x, int y)
{
    m_goSend->dts_GoZRGm_AppCalcDBAlive(get_RoomNum(), x, y, stcol);
    dts_markDBLive(x, y, false);
}

// A mark from the network is first made on the board; a negative answer means it was not taken and
// the old result stands. Watchers take no part in counting.
void TFmGOZRCntGmRm::dts_markDead(qint32 posx, qint32 posy, bool isnet)
{
    if (!is_SelfGmUser() && !is_SelfMng())
        return;
    if (isnet && Mng_CntGm->game_markDead(posx, posy, true) < 0)
        return;
    add_CalcResultInfo();
}

void TFmGOZRCntGmRm::dts_markDBLive(qint32 posx, qint32 posy, bool isnet)
{
    if (!is_SelfGmUser() && !is_SelfMng())
        return;
    if (isnet) {
        // A player's mark from the network comes from the opponent; a manager cannot
        // tell which player sent it.
        const qint32 own = is_SelfIsFirst();
        // Black (1) gets marks from white (2) and white from black; a manager's role is neither,
        // which gives 0.
        const int sender = own == 1 ? 2 : own == 2 ? 1 : 0;
        if (Mng_CntGm->game_markDBLive(posx, posy, true, sender) < 0)
            return;
    }
    add_CalcResultInfo();
}

void TFmGOZRCntGmRm::Btn_SureDeadClick()
{
    dts_SndCalcOver();
}

// Confirms the count for the user's side. Flag and board mode must be set before
// dts_SndCalcResult, which tests the flag first and the mode after its question.
void TFmGOZRCntGmRm::dts_SndCalcOver()
{
    m_goSend->dts_GoZRGm_AppCalOver(get_RoomNum());
    CLOver_Self = true;
    addGmInfo_ToMemo({lang().MSG_GMCALCOVER});
    Mng_CntGm->Now_Mod = TKQGoZRCntGmMng::ModeCountedSelf;
    set_GmToolBtnEnb();
    dts_SndCalcResult();
}

// The two confirmations may come in either order, so both paths end in dts_SndCalcResult and the
// later one sets it off.
void TFmGOZRCntGmRm::dts_RecCalcOver(const QString& usid)
{
    CLOver_Other = true;
    addGmInfo_ToMemo({nickOf(usid) + QStringLiteral("  ") + lang().MSG_GMCALCOVER});
    dts_SndCalcResult();
}

// QString::number uses a point in every locale, so the other side can read the text whatever its
// language. A margin of 3.75 is sent as 3.75.
QString TFmGOZRCntGmRm::marginWireText(double margin)
{
    return QString::number(margin, 'g', 10);
}

// A decimal comma is accepted too: 3,75 reads as 3.75. Text that is no number gives 0, which
// dts_RecCalcResult treats as a draw.
double TFmGOZRCntGmRm::marginFromText(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0.0;
}

// Proposes the result once both sides have confirmed. Black alone does this, so that the opponent
// is not sent a second proposal from white.
void TFmGOZRCntGmRm::dts_SndCalcResult()
{
    if (!CLOver_Self || !CLOver_Other || is_SelfIsFirst() != 1)
        return;
    const TKQGOLangDic& d = lang();
    double margin = Mng_CntGm->game_calcResult().at(0);
    QString winner, text;
    if (margin > 0) {
        winner = blackUser().user_id;
        text = d.MSG_BLACKWIN + QStringLiteral(" ( ") + blackUser().user_nickname + QStringLiteral(" ) ");
    } else if (margin < 0) {
        winner = whiteUser().user_id;
        text = d.MSG_BLACKLOSS + QStringLiteral(" ( ") + whiteUser().user_nickname + QStringLiteral(" ) ");
        // The winner now carries the sign, so the margin is sent as a positive number: -2.5
        // becomes white's id with 2.5. A draw sends an empty id and 0.
        margin = -margin;
    } else {
        text = d.MSG_GAMESTANDOFF + QStringLiteral("  ") + d.MSG_ACQSURE;
    }
    const QString wire = marginWireText(margin);
    // The draw text already contains its question; a win gets it here together with the margin.
    if (margin != 0)
        text = KQGoResultQuestion(d, text + QStringLiteral(" : ") + marginInWords(margin));
    const Asked a = asked();
    const bool yes = ask_Yes(text);
    // Only while this game is still being counted.
    if (!still(a) || Status_CntGm != Playing || Mng_CntGm->Now_Mod != TKQGoZRCntGmMng::ModeCountedSelf)
        return;
    if (yes) {
        m_goSend->dts_GoZRGm_AppResult(get_RoomNum(), winner, wire);
        return;
    }
    // Refusing the result drops the count: the server is told and play goes on here at once.
    m_goSend->dts_GoZRGm_AppGmCtn(get_RoomNum());
    gm_ContinuePlay();
}

// Puts the proposed result to the user. A margin of 0 or a winner who is neither player is
// presented as a draw.
void TFmGOZRCntGmRm::dts_RecCalcResult(const QString& winner, const QString& score)
{
    const TKQGOLangDic& d = lang();
    const double margin = marginFromText(score);
    QString text;
    if (margin == 0 || (winner != GmUserObj_Fst.user_id && winner != GmUserObj_Sct.user_id))
        text = d.MSG_GAMESTANDOFF + QStringLiteral("  ") + d.MSG_ACQSURE;
    else
        text = KQGoResultQuestion(d, (winner == blackUser().user_id ? d.MSG_BLACKWIN : d.MSG_BLACKLOSS) +
                                         QStringLiteral(" ( ") + nickOf(winner) + QStringLiteral(" ) ") +
                                         QStringLiteral(" : ") + marginInWords(margin));
    const Asked a = asked();
    const bool yes = ask_Yes(text);
    // Either counting mode will do here, whereas dts_SndCalcResult insists on the user's own
    // confirmation. If the count was cancelled in the meantime, the answer is thrown away.
    if (!still(a) || Status_CntGm != Playing ||
        (Mng_CntGm->Now_Mod != TKQGoZRCntGmMng::ModeCounting && Mng_CntGm->Now_Mod != TKQGoZRCntGmMng::ModeCountedSelf))
        return;
    if (yes) {
        // The score goes back exactly as received, without being formatted again, so both sides
        // name the same text.
        m_goSend->dts_GoZRGm_AppAgreeRst(get_RoomNum(), winner, score);
        return;
    }
    m_goSend->dts_GoZRGm_AppGmCtn(get_RoomNum());
    gm_ContinuePlay();
}

void TFmGOZRCntGmRm::Btn_CancelDeadClick()
{
    m_goSend->dts_GoZRGm_AppGmCtn(get_RoomNum());
    gm_ContinuePlay();
}

// Leaves counting and lets the clock run again. Clearing both flags matters: an old confirmation
// would otherwise count for the next attempt.
void TFmGOZRCntGmRm::gm_ContinuePlay()
{
    if (!is_SelfGmUser() && !is_SelfMng())
        return;
    Mng_CntGm->set_ModeSingleCalcCanCel();
    set_GmToolBtnEnb();
    CLOver_Self = CLOver_Other = false;
    start_Clock();
}

// ---- draw requests --------------------------------------------------------------------

void TFmGOZRCntGmRm::dts_RecStdOff(const QString& usid)
{
    const TKQGOLangDic& d = lang();
    if (!is_SelfGmUser()) {
        addGmInfo_ToMemo({QString(d.MSG_APPSTDOFFUS).replace(QStringLiteral("%1%"), nickOf(usid))});
        return;
    }
    const Asked a = asked();
    const bool yes = ask_Yes(d.MSG_APPSTDOFF);
    if (!still(a) || Status_CntGm != Playing)
        return;
    // An agreed draw pauses the game before the answer leaves, so no move or clock step comes in
    // before the server ends it.
    if (yes)
        set_GmPause();
    m_goSend->dts_GoZRGm_AppRspStdOff(get_RoomNum(), yes);
}

// After a refusal the player's game is resumed. After consent it is left as it is until the
// game-over message comes.
void TFmGOZRCntGmRm::dts_RecRspStdOff(const QString& usid, bool isagree)
{
    const TKQGOLangDic& d = lang();
    if (is_SelfGmUser()) {
        addGmInfo_ToMemo({isagree ? d.MSG_STDOFFOK : d.MSG_STDOFFNO});
        if (!isagree)
            set_GmContinue();
        return;
    }
    addGmInfo_ToMemo(
        {QString(isagree ? d.MSG_RSPSTDOFFUSOK : d.MSG_RSPSTDOFFUSNO).replace(QStringLiteral("%1%"), nickOf(usid))});
}

// ---- resignation, game over, leaving --------------------------------------------------

bool TFmGOZRCntGmRm::ask_Resign()
{
    return ask_Yes(lang().MSG_ZRCNTACQSURRD);
}

// Resigns without asking, so the caller must have the user's consent. The result is not set here:
// it comes back as a game-over message.
void TFmGOZRCntGmRm::do_SelfSurnd()
{
    Btn_ToLoss->setEnabled(false);
    set_GmPause();
    m_goSend->dts_GoZRGm_AppSurnd(get_RoomNum());
}

// Turns the winner's id into a code by contest user, not by colour: 1 or 2 for the users, 3 for an
// empty id, which is a draw, -1 for the text -1, and 4 for any other id.
qint32 TFmGOZRCntGmRm::winnerCode(const QString& winner) const
{
    if (winner.isEmpty())
        return 3;
    if (winner == QLatin1String("-1"))
        return -1;
    if (winner == GmUserObj_Fst.user_id)
        return 1;
    if (winner == GmUserObj_Sct.user_id)
        return 2;
    return 4;
}

// Picks the closing animation. The loser gets 4 as black or 5 as white; the winner and watchers
// get 1 if black won, otherwise 2. Code 2 with user 1 black, seen by user 1, means a lost game as
// black and gives 4.
qint32 TFmGOZRCntGmRm::overFlashId(qint32 code, qint32 selfRole, bool user1IsBlack, bool selfIsUser1)
{
    if (code == 3)
        return 7;
    // Codes that name no player give -1, and dts_GameOver passes that on unchanged.
    if (code != 1 && code != 2)
        return -1;
    const bool blackWon = (code == 1) == user1IsBlack;
    if (selfRole == 1 || selfRole == 2) {
        const bool won = (code == 1) == selfIsUser1;
        if (!won)
            return selfRole == 1 ? 4 : 5;
    }
    return blackWon ? 1 : 2;
}

// The bet display is renewed after the game is closed and keeps the amounts known so far.
void TFmGOZRCntGmRm::dts_RecGameOver(const QString& winner, const QString& winscr)
{
    dts_GameOver(winnerCode(winner), winscr);
    BetInfo_NormChg(3, zrrmbet_mny, zrrmbet_fst, zrrmbet_all);
}

// Ends the game for everyone in the room: board, clocks, result text, buttons, record and
// messages. The role is read at the start, before the room turns into a watchers' view.
void TFmGOZRCntGmRm::dts_GameOver(qint32 code, const QString& winscr)
{
    const qint32 role = is_SelfIsFirst();
    const bool plays = role == 1 || role == 2;
    const bool selfIsUser1 = is_User1(ownId());
    const bool delayed = !plays && !is_SelfMng();
    Mng_CntGm->game_Over();
    // Plain watchers may see stones late, so a matching study window is given the remaining steps
    // at the end.
    if (delayed && Is_NeedRfhStdyDlg()) {
        bool ok = false;
        for (const TKQGoStone& st : Mng_CntGm->get_LastStep_All(ok))
            m_services->lookOn_Dialog()->doRfsh_GoStep(st.pos_x, st.pos_y, st.st_color);
    }
    Status_CntGm = Over;
    stop_AllTimers();
    SpTm_DisCnt->hide();
    hide_Ready();
    show_Clocks(false, false);
    GmOverRst_ShowStr = TKQGoSGFInfo::get_CntGmRstShowStr(code, winscr, User1_IsFst, true);
    // The result must be in the record before it is saved below.
    Mng_CntGm->Manul_Chs->game_result = GmOverRst_ShowStr;
    addGmInfo_ToMemo({GmOverRst_ShowStr});
    // Players become watchers of the finished game, which gives them the navigation strip in place
    // of the game buttons.
    setSkin_IsLkOn(true);
    set_ToolBtnByStatus();
    if (plays)
        m_services->save_Record(*Mng_CntGm->Manul_Chs);
    if (host() && host()->get_NowPageRmNum() == get_RoomNum())
        m_services->update_FormCaption();
    const TKQGOSettingInfoDic* s = host() ? host()->SETTING_DIC() : nullptr;
    if (s && s->INFO_USER_IsOverFlash)
        m_services->show_Flash(overFlashId(code, role, User1_IsFst, selfIsUser1));
    if (plays) {
        // True only if the code names the user: code 1 for user 1, code 2 for the other. A draw or
        // any other code counts as not won.
        const bool won = (code == 1 && selfIsUser1) || (code == 2 && !selfIsUser1);
        const QString t = m_services->contest_GameOver(ZRCnt_SeqId, ZRCTGM_SeqId, code == 3, won);
        // For a draw the contest is still informed, but its text is not shown.
        if (code != 3 && !t.isEmpty())
            addGmInfo_ToMemo({t});
    } else {
        show_Captures();
    }
}

void TFmGOZRCntGmRm::Btn_RExtRoomClick()
{
    if (is_SelfPlayGming()) {
        const Asked a = asked();
        const bool yes = ask_Yes(lang().MSG_ZRCNTQTRMGMG);
        // The room may have been closed while the question was open. An empty a.room means this
        // object is gone, so no member may be used and the method just returns.
        if (!yes || !a.room)
            return;
    }
    exit_Room();
}

// Leaving a running game as its player is a resignation, sent before the room closes. No question
// is asked here; Btn_RExtRoomClick does that.
void TFmGOZRCntGmRm::exit_Room()
{
    if (Status_CntGm == Playing && is_SelfGmUser()) {
        m_services->set_GmResting(false);
        do_SelfSurnd();
    }
    if (host())
        host()->post_CloseRoom(get_RoomNum(), true);
}

// ---- manager and call-manager menu, estimate -----------------------------------------

void TFmGOZRCntGmRm::to_ShowOrbitJudge()
{
    const int mode = Mng_CntGm->Now_Mod;
    if (mode == TKQGoZRCntGmMng::ModeCounting || mode == TKQGoZRCntGmMng::ModeCountedSelf)
        return;
    if (Mng_CntGm->IsOrbit_Judge) {
        Mng_CntGm->orbit_cancel();
        Mng_CntGm->to_Repaint();
        return;
    }
    const QList<int> r = Mng_CntGm->orbit_calc();
    // Fewer than four entries means there is no estimate to show, since the scores stand at 2 and
    // 3.
    if (r.size() < 4)
        return;
    const TKQGOLangDic& d = lang();
    const int bk = r.at(2), wt = r.at(3);
    addGmInfo_ToMemo({d.CAP_SGFCOUNT + QStringLiteral(" : ") + n(Mng_CntGm->get_NowStoneIndex()),
                      d.HINT_BLACKORBIT + QStringLiteral(" :") + n(bk) + QStringLiteral("; ") + d.HINT_WHITEORBIT +
                          QStringLiteral(" :") + n(wt),
                      (bk > wt ? d.MSG_BLACKPRE + QStringLiteral(" : ") + n(bk - wt)
                               : d.MSG_WHITEPRE + QStringLiteral(" : ") + n(wt - bk)) +
                          QStringLiteral("  ") + d.MSG_GAMEOVERJPN});
}

// The study window gets a copy of the record, so trying moves there leaves the game alone. The
// copy lives only until the call returns. The game number goes along so that Is_NeedRfhStdyDlg can
// match later moves.
void TFmGOZRCntGmRm::crt_StudyWindow()
{
    if (std::unique_ptr<TKQGoSGFInfo> copy = Mng_CntGm->get_NowStdyManulChs())
        m_services->show_StudyDlg(*copy, get_RoomNum(), Mng_CntGm->St_Index, is_CanChatMsg, Now_QPNumID);
}

// The study window is shared by the rooms, so it gets moves only if it is open, belongs to this
// room and was opened for the present game.
bool TFmGOZRCntGmRm::Is_NeedRfhStdyDlg() const
{
    const TDialogGameLookOn* d = m_services->lookOn_Dialog();
    return d && d->room_num == get_RoomNum() && d->Now_QPNumID == Now_QPNumID && d->isVisible();
}

// Gathers the facts about the chosen user and leaves the choice of items to KQCntUserMenu. A user
// the hall does not know counts as no manager, not blocked and not open to invitation.
KQZRCntUserMenu TFmGOZRCntGmRm::set_UserMenuItems(const QString& usid) const
{
    KQCntUserMenu::Inputs in;
    in.chosen = !usid.isEmpty();
    in.targetIsSelf = usid == ownId();
    const TKQGoUserInfo* u = in.chosen ? m_services->hall_User(usid) : nullptr;
    in.targetKnown = u != nullptr;
    in.targetIsMng = u && u->ustype_CanMnyZRCntRm();
    in.targetIsPlayer = usid == GmUserObj_Fst.user_id || usid == GmUserObj_Sct.user_id;
    in.ownIsMng = is_SelfMng();
    in.blocked = u && m_services->hall_IsBlocked(usid);
    in.invitable = u && u->is_CanInvatedGm(ChessGo);
    return KQCntUserMenu::items(in);
}

void TFmGOZRCntGmRm::rec_UsScmDgm(const TKQZerinSmcDgm& sminfo)
{
    keep_Diagram(sminfo);
}

// An id that is not in the list opens nothing.
void TFmGOZRCntGmRm::show_ScmDgmStudy(const QString& dgmid)
{
    if (const TKQZerinSmcDgm* d = List_ShowDgm.get_SmcDgm(dgmid))
        m_services->show_DgmStudy(*d, get_RoomNum(), is_CanChatMsg);
}

// Saves a game that was broken off, with the given text as its result; without a record there is
// nothing to do. The room's own result text and status stay as they are.
void TFmGOZRCntGmRm::save_CutOffRecord(const QString& result)
{
    if (!Mng_CntGm->Manul_Chs)
        return;
    Mng_CntGm->Manul_Chs->game_result = result;
    m_services->save_Record(*Mng_CntGm->Manul_Chs);
}
