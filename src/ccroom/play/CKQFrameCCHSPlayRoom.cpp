#include "ccroom/play/CKQFrameCCHSPlayRoom.h"

#include "roomkit/play/CKQChessPlayRoomOfImpl.h"

#include "ccroom/records/CDlgCChsQPStudy.h"
#include "beans/CKQCChsTrsBean.h"
#include "cchess/CKQCCQiPu.h"
#include "controls/CDialogFaceImgs.h"
#include "controls/CKQWebPane.h"
#include "core/CKQColor.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/money/CDlgBetInfo.h"
#include "roomkit/money/CDlgToBet.h"
#include "roomkit/money/CKQBetRules.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "roomkit/play/CKQPlayState.h"
#include "roomkit/common/CKQRoomChatRight.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/common/CKQRoomListIcon.h"
#include "roomkit/play/CKQRoomUserMenu.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QCheckBox>
#include <QCursor>
#include <algorithm>
#include <utility>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

TFrameCCHSPlayRoom::TFrameCCHSPlayRoom(QWidget* parent, qint32 rmid)
    : TKQChessPlayRoomOf(parent, rmid,
                         {KQTrs::TSAct_CCHSFPBGStudy,
                          KQTrs::TSAct_CCHSFPEDStudy,
                          KQTrs::TSAct_CCHSFPSelChger,
                          KQTrs::TSAct_CCHSFPUnSelChger,
                          KQTrs::TSAct_CCHSFPClrMark,
                          KQTrs::TSAct_CCHSFPStart,
                          KQTrs::TSAct_CCHSFPEnd,
                          {KQTrs::TSAct_CCHSFPGoStart, KQTrs::TSAct_CCHSFPGoPres5, KQTrs::TSAct_CCHSFPGoPres,
                           KQTrs::TSAct_CCHSFPGoNext, KQTrs::TSAct_CCHSFPGoNext5, KQTrs::TSAct_CCHSFPGoEnd}})
{
    setObjectName(QStringLiteral("TFrameCCHSPlayRoom"));
    build();
    make_Board();
    Mng_GamePlay->onSelfMove = [this](qint32, const QPoint& s, qint32 r, const QPoint& d) { doself_GoStone(s, d, r); };
    for (QWidget* w :
         {static_cast<QWidget*>(Edit_Chat), static_cast<QWidget*>(Btn_ChatImgs), static_cast<QWidget*>(Btn_PreChatMsg)})
        w->setEnabled(is_CanChatMsg);
    set_BtmToolsShown(false);
    set_ButtonOpe();
    // The first three room tips, once, while the user wants them.
    const TKQGOSettingInfoDic* set = KQRoomHost() ? KQRoomHost()->SETTING_DIC() : nullptr;
    if (set && set->INFO_USER_IsRmOpeTips)
        for (const QString& tip : host().get_SysOpeTipInfo_RmOpe().mid(0, 3))
            add_ChatMsg(tip);
}

TFrameCCHSPlayRoom::~TFrameCCHSPlayRoom() = default;

// ---- controls -----------------------------------------------------------------------

void TFrameCCHSPlayRoom::build()
{
    const TKQGOLangDic& L = lang();
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(2, 2, 2, 2);
    auto* split = new QSplitter(Qt::Horizontal, this);
    root->addWidget(split);

    // The players' column and the board, the tools under them.
    auto* left = new QWidget(split);
    auto* lv = new QVBoxLayout(left);
    lv->setContentsMargins(0, 0, 0, 0);
    TKQGoResourceMIX* res = KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr;
    // The face and the side's piece above the name.
    build_PlayerColumn(left, lv, QStringLiteral("Red"), [&](QWidget* panel, QVBoxLayout* pv, bool first) {
        auto* pics = new QHBoxLayout;
        QLabel*& face = first ? Image_RedFace : Image_BKFace;
        QLabel*& piece = first ? ImgStone_F : ImgStone_S;
        face = makeLabel(panel, first ? "Image_RedFace" : "Image_BKFace");
        face->setFixedSize(48, 48);
        face->setScaledContents(true);
        face->setStyleSheet(QStringLiteral("border: 1px solid rgb(138,122,85); background: white;"));
        piece = makeLabel(panel, first ? "ImgStone_F" : "ImgStone_S");
        piece->setFixedSize(24, 24);
        piece->setScaledContents(true);
        const int pieceIdx = first ? 0 : 1;
        if (res) {
            const QImage f = res->get_UsFace();
            if (!f.isNull())
                face->setPixmap(QPixmap::fromImage(f));
            if (pieceIdx < res->StoneIconList_CC.size())
                piece->setPixmap(QPixmap::fromImage(res->StoneIconList_CC[pieceIdx]));
        }
        pics->addWidget(face);
        pics->addWidget(piece, 0, Qt::AlignTop);
        pics->addStretch();
        pv->addLayout(pics);
    });

    Panel_LeftBtomTools = new QWidget(left);
    Panel_LeftBtomTools->setObjectName(QStringLiteral("Panel_LeftBtomTools"));
    auto* tools = new QHBoxLayout(Panel_LeftBtomTools);
    tools->setContentsMargins(2, 2, 2, 2);
    Btn_Regret = makeButton(Panel_LeftBtomTools, "Btn_Regret", L.CAP_REGRET);
    Btn_StandOff = makeButton(Panel_LeftBtomTools, "Btn_StandOff", L.CAP_STANDOFF);
    Btn_ToLoss = makeButton(Panel_LeftBtomTools, "Btn_ToLoss", L.CAP_TOLOSS);
    Btn_BgDiscuss = makeButton(Panel_LeftBtomTools, "Btn_BgDiscuss", L.CAP_BGDISCUSS);
    for (QPushButton* b : {Btn_Regret, Btn_StandOff, Btn_ToLoss, Btn_BgDiscuss})
        tools->addWidget(b);
    // The small buttons in the board's right edge: full screen at the top; the tool strip,
    // the coordinates and the flip at the bottom.
    auto boardButton = [&](const char* name, const QString& glyph, const QString& hint, int pic) {
        auto* b = makeButton(Panel_LeftTopBase, name, QString());
        b->setEnabled(true);
        b->setFixedSize(18, 18);
        b->setFlat(true);
        b->setToolTip(KQPlainToolTip(hint));
        b->setStyleSheet(QStringLiteral("QPushButton{border:none;color:#5a4a2a;font-weight:bold;padding:0}"
                                        "QPushButton:hover{border:1px solid #8a7a55}"));
        if (res && pic >= 0 && pic < res->NormToolsBtnList.size() && !res->NormToolsBtnList[pic].isNull())
            b->setIcon(QIcon(QPixmap::fromImage(res->NormToolsBtnList[pic])));
        else
            b->setText(glyph);
        return b;
    };
    Btn_FullScreenP = boardButton("Btn_FullScreenP", QStringLiteral("\u25a1"), L.CAP_FULLSCREEN, 3);
    Btn_ShowTools = boardButton("Btn_ShowTools", QStringLiteral("\u25be"), L.HINT_HIDETOOLBAR, 0);
    Btn_ShowCodP = boardButton("Btn_ShowCodP", QStringLiteral("#"), L.HINT_BOARDCOD, 2);
    Btn_TrsBoard = boardButton("Btn_TrsBoard", QStringLiteral("\u21c5"), L.HINT_TRSBOARD, -1);
    tools->addStretch();
    lv->addWidget(Panel_LeftBtomTools);

    build_StudyTools(left, lv);

    // The information lines, the users, the chat.
    auto* right = new QWidget(split);
    auto* rv = new QVBoxLayout(right);
    rv->setContentsMargins(0, 0, 0, 0);
    build_InfoAndUsers(right, rv, [this](const QString& id) {
        if (TKQCChsTrsBean* bean = KQCChsTrsBean())
            bean->dotrs_CChsGMApply(id);
        // The request line is the same for every game.
        if (const QString line = host().get_GMApplyWebStr_Go(id); !line.isEmpty())
            add_ChatMsg(line);
    });
    build_BetPanel(right, rv, "Label_RdBetRate", "Label_BkBetRate", L.CAP_RED);
    build_ChatPane(right, rv);
    Edit_Chat->installEventFilter(this);
    Btn_ChatImgs = makeButton(right, "Btn_ChatImgs", QStringLiteral("\u263a"));
    Btn_ChatImgs->setFixedWidth(28);
    Btn_PreChatMsg = makeButton(right, "Btn_PreChatMsg", L.PRECHAT_TITLE);
    connect(Btn_ChatImgs, &QPushButton::clicked, this, [this] { host().pickInto(Btn_ChatImgs, Edit_Chat); });
    connect(Btn_PreChatMsg, &QPushButton::clicked, this,
            [this] { host().popup_PreChatMsg(get_RoomNum(), Btn_PreChatMsg->mapToGlobal(QPoint(0, -2))); });
    auto* input = new QHBoxLayout;
    input->addWidget(Edit_Chat, 1);
    input->addWidget(Btn_ChatImgs);
    input->addWidget(Btn_PreChatMsg);
    rv->addLayout(input);
    build_RoomButtons(right, rv);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);

    wire_GameButtons();
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { host().opt_FullScreen(); });
    connect(Btn_ShowTools, &QPushButton::clicked, this, &TFrameCCHSPlayRoom::switch_BtmTools);
}

bool TFrameCCHSPlayRoom::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on the chat input sends it like Enter.
    if (watched == Edit_Chat && event->type() == QEvent::MouseButtonDblClick) {
        send_ChatInput();
        return true;
    }
    if (watched == Panel_LeftTopBase && event->type() == QEvent::Resize && Mng_GamePlay) {
        Mng_GamePlay->to_ResizeBdSize();
        place_BoardButtons();
    }
    return TKQGoFrameInterface::eventFilter(watched, event);
}

void TFrameCCHSPlayRoom::place_BoardButtons()
{
    const int w = Panel_LeftTopBase->width(), h = Panel_LeftTopBase->height();
    Btn_FullScreenP->move(w - 20, 3);
    Btn_ShowTools->move(w - 20, h - 20);
    Btn_ShowCodP->move(w - 20, Btn_ShowTools->y() - 26);
    Btn_TrsBoard->move(w - 20, Btn_ShowCodP->y() - 26);
    for (QPushButton* b : {Btn_FullScreenP, Btn_ShowTools, Btn_ShowCodP, Btn_TrsBoard})
        b->raise();
}

void TFrameCCHSPlayRoom::switch_BtmTools()
{
    set_BtmToolsShown(!Tools_Shown);
}

void TFrameCCHSPlayRoom::set_BtmToolsShown(bool shown)
{
    Tools_Shown = shown;
    show_BtmTools();
    TKQGoResourceMIX* res = KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr;
    const int pic = Tools_Shown ? 0 : 1;
    if (res && pic < res->NormToolsBtnList.size() && !res->NormToolsBtnList[pic].isNull())
        Btn_ShowTools->setIcon(QIcon(QPixmap::fromImage(res->NormToolsBtnList[pic])));
    else
        Btn_ShowTools->setText(Tools_Shown ? QStringLiteral("\u25be") : QStringLiteral("\u25b4"));
    Btn_ShowTools->setToolTip(KQPlainToolTip(Tools_Shown ? lang().HINT_HIDETOOLBAR : lang().HINT_SHOWTOOLBAR));
}

// The strip under the board: the review's tools during a review, else the game's; none
// while the user has put the strip away.
void TFrameCCHSPlayRoom::show_BtmTools()
{
    Panel_GmStudyTools->setVisible(Tools_Shown && Is_Discuss);
    Panel_LeftBtomTools->setVisible(Tools_Shown && !Is_Discuss);
}

QString TFrameCCHSPlayRoom::get_FrameTitleInfo() const
{
    KQCCPlayRules::TitleInputs t;
    t.roomId = get_RoomNum();
    t.discussing = Is_Discuss;
    t.blackLabel = Label_BlackName->text();
    t.redLabel = Label_FstName->text();
    t.gameType = GM_RuleInfo.game_type;
    t.result = Mng_GamePlay->Manul_Chs.game_result;
    return KQCCPlayRules::frameTitle(lang(), t);
}

void TFrameCCHSPlayRoom::set_StoneSoundAffect(bool isplay)
{
    IS_SDPLAY = isplay;
    Mng_GamePlay->set_IsPlaySound(isplay);
}

// ---- users --------------------------------------------------------------------------

void TFrameCCHSPlayRoom::fill_Row(QTreeWidgetItem* row, const QString& usid, const TKQGoUserInfo* u)
{
    fill_UserCounts(row, usid, u);
    // The level shows the colour of the user's score grade and his list icon; a user the
    // hall does not know is grey.
    const bool known = hallUser(usid) != nullptr;
    for (int c = 0; c < 4; ++c)
        row->setForeground(c, known ? QBrush() : QBrush(QColor(128, 128, 128)));
    if (known && u)
        row->setForeground(1, KQColorToQColor(TKQGoUserInfo::getUsScrLevelColor_ByChess(u->usScore_CC, ChessChinese),
                                              ListView_RoomUser->palette().color(QPalette::Text)));
    row->setIcon(1, u ? KQRoomListIcon(KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr, u->usicon_GetListVWIconIdx())
                      : QIcon());
}

// ---- chat ---------------------------------------------------------------------------

void TFrameCCHSPlayRoom::set_CanChat(bool canchat)
{
    const QString tip = KQRoomChatRight::apply(canchat, host().is_CanChatAll(), is_CanChatMsg, nullptr,
                                               {Edit_Chat, Btn_ChatImgs, Btn_PreChatMsg}, lang());
    if (!tip.isEmpty())
        add_ChatMsg(tip);
}

void TFrameCCHSPlayRoom::show_Faces(const QString& ownerid, const QString& rivalid, bool ownerIsRed)
{
    if (const TKQGoUserInfo* owner = hallUser(ownerid))
        set_UsFace(owner->user_faceid, ownerIsRed);
    if (const TKQGoUserInfo* rival = hallUser(rivalid))
        set_UsFace(rival->user_faceid, !ownerIsRed);
}

// A player's face picture; left as it is when the resources have none for the id.
void TFrameCCHSPlayRoom::set_UsFace(const QString& faceid, bool red)
{
    TKQGoResourceMIX* res = KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr;
    if (!res)
        return;
    const QImage f = res->get_UsFace(faceid);
    if (!f.isNull())
        (red ? Image_RedFace : Image_BKFace)->setPixmap(QPixmap::fromImage(f));
}

// ---- the game -----------------------------------------------------------------------

void TFrameCCHSPlayRoom::doself_GoStone(const QPoint& srcpt, const QPoint& dstpt, qint32 rst)
{
    Timer_Cal.stop();
    const qint32 col = GM_RuleInfo.stone_col;
    const qint32 left = m_clocks.reset_BySelf(col, SFRM_TYPE == KQRoomKind::LookOn, GM_RuleInfo);
    show_Clock(col, false);
    show_Clock(col == 1 ? 2 : 1, true);
    Timer_Cal.start();
    set_ButtonOpe();
    sendTrs(KQTrs::TKQAct_CChsGmGoStone,
            {QString::number(get_RoomNum()), QString::number(left), QString::number(srcpt.x()),
             QString::number(srcpt.y()), QString::number(dstpt.x()), QString::number(dstpt.y())});
    if (rst == KQCC_MV_KINGTAKEN || rst == KQCC_MV_NOMOVE) {
        game_Pause();
        sendRoom(KQTrs::TKQAct_CChsGmKILLKING);
    } else if (rst == KQCC_MV_RULELOSS) {
        game_Pause();
        sendRoom(KQTrs::TKQAct_CChsGmVTNRule);
    } else if (rst == KQCC_MV_RULEDRAW) {
        game_Pause();
        sendRoom(KQTrs::TKQAct_CChsGmRuleGeEq);
    }
}

void TFrameCCHSPlayRoom::doother_GoStone(const QString& usid, const QPoint& srcpt, const QPoint& dstpt, qint32 lefttime)
{
    if (!usid.isEmpty() && usid == ownId() && SFRM_TYPE == KQRoomKind::Play)
        return;
    const qint32 mover = Mng_GamePlay->get_StoneCol(srcpt);
    if (!KQCCPlayRules::movable(mover))
        return;
    const qint32 r = Mng_GamePlay->rec_GoStone(srcpt, dstpt);
    if (r == KQCC_MV_ILLEGAL) {
        // The board and the record must not part: a refused move is dropped.
        qWarning("Chinese-chess room %d: a received move the rules refuse was dropped", get_RoomNum());
        return;
    }
    Timer_Cal.stop();
    m_clocks.reset_ByOther(mover, lefttime, GM_RuleInfo);
    if (SFRM_TYPE == KQRoomKind::LookOn) {
        Mng_GamePlay->Game_Turn = false;
        Is_BlackTurn = mover == 1;
        if (is_NeedRfhStdyDlg())
            KQCCStudyDialogIfAny()->doRfsh_GoStep(srcpt, dstpt);
        show_Clock(mover, false);
        show_Clock(mover == 1 ? 2 : 1, true);
        Timer_Cal.start();
        return;
    }
    show_Clock(mover, false);
    show_Clock(GM_RuleInfo.stone_col, true);
    Timer_Cal.start();
    set_ButtonOpe();
    if (r == KQCC_MV_KINGTAKEN || r == KQCC_MV_RULELOSS || r == KQCC_MV_NOMOVE || r == KQCC_MV_RULEDRAW)
        game_Pause();
    if (r != KQCC_MV_RULELOSS && r != KQCC_MV_RULEDRAW)
        show_RulePrompt();
}

void TFrameCCHSPlayRoom::show_RulePrompt()
{
    const TKQCCMovPsList& h = Mng_GamePlay->the_board.play_history.stone_movs;
    if (h.isEmpty() || !KQCCPlayRules::showsRulePrompt(qint32(h.size()), h.last().mv_rule_pmt))
        return;
    // With the rule box setting on the prompt shows in a box that closes by itself; its
    // box turns the setting off.
    TKQGOSettingInfoDic* set = KQRoomHost() ? KQRoomHost()->SETTING_DIC() : nullptr;
    if (set && set->INFO_SYS_CGRuNtDlg_CC) {
        const bool stop =
            host().show_NoteWithStopBox(lang().CGR_NOTE_CAP, h.last().mv_rule_pmt, lang().MSG_CGMRULESEQ_SNT, 30);
        if (stop) {
            set->INFO_SYS_CGRuNtDlg_CC = false;
            set->saveSettingInfo();
        }
        return;
    }
    add_ChatMsg(host().get_NmMngSysWebMsg(KQHtmlEscape(h.last().mv_rule_pmt)));
}

// ---- review -------------------------------------------------------------------------

void TFrameCCHSPlayRoom::show_ReviewTools(bool began)
{
    if (began)
        set_BtmToolsShown(true);
    else
        show_BtmTools();
}

// ---- what the shared game flow asks of Chinese chess --------------------------------

QString KQCCPlayRoomTraits::gameOverLine(const Mng& m, const QString& result)
{
    const TKQCCMovPsList& h = m.the_board.play_history.stone_movs;
    return KQCCPlayRules::gameOverLine(result, qint32(h.size()), h.isEmpty() ? QString() : h.last().mv_rule_rst);
}

// A watcher's board for a new game: red down, the opening position set up.
void KQCCPlayRoomTraits::newBoard(Mng& m)
{
    m.set_IsRedDown(true);
    m.Mng_Mode = Mng::ModeWait;
    m.to_iniStones();
}

TDlgCChsQPStudy* KQCCPlayRoomTraits::studyDialog(QWidget* parent)
{
    return KQCCStudyDialog(parent);
}

TDlgCChsQPStudy* KQCCPlayRoomTraits::studyDialogIfAny()
{
    return KQCCStudyDialogIfAny();
}

template class TKQChessPlayRoomOf<KQCCPlayRoomTraits>;
