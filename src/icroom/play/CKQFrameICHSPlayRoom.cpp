#include "icroom/play/CKQFrameICHSPlayRoom.h"

#include "icroom/records/CDlgIChsQPStudy.h"
#include "beans/CKQIChsTrsBean.h"
#include "chess/CKQICQiPu.h"
#include "controls/CKQWebPane.h"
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
#include "roomkit/play/CKQRoomUserMenu.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QCheckBox>
#include <QCursor>
#include <algorithm>
#include <utility>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The main window's money senders, shared by every room.
IKQMoneyDlgHost* s_money = nullptr;

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setEnabled(false);
    return b;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

TFrameICHSPlayRoom::TFrameICHSPlayRoom(QWidget* parent, qint32 rmid)
    : TKQChessPlayRoom(parent, rmid,
                       {KQTrs::TSAct_ICHSFPBGStudy,
                        KQTrs::TSAct_ICHSFPEDStudy,
                        KQTrs::TSAct_ICHSFPSelChger,
                        KQTrs::TSAct_ICHSFPUnSelChger,
                        KQTrs::TSAct_ICHSFPClrMark,
                        KQTrs::TSAct_ICHSFPStart,
                        KQTrs::TSAct_ICHSFPEnd,
                        {KQTrs::TSAct_ICHSFPGoStart, KQTrs::TSAct_ICHSFPGoPres5, KQTrs::TSAct_ICHSFPGoPres,
                         KQTrs::TSAct_ICHSFPGoNext, KQTrs::TSAct_ICHSFPGoNext5, KQTrs::TSAct_ICHSFPGoEnd}})
{
    setObjectName(QStringLiteral("TFrameICHSPlayRoom"));
    build();
    Mng_GamePlay =
        std::make_unique<TKQICGMPlayMng>(Panel_LeftTopBase, KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr);
    set_Board(std::make_unique<TKQChessPlayBoardOf<TKQICGMPlayMng>>(*Mng_GamePlay));
    Mng_GamePlay->Room_ID = rmid;
    Mng_GamePlay->Mng_Mode = TKQICGMPlayMng::ModeNone;
    Mng_GamePlay->playWave = [this](const QByteArray& w) { host().play_Wave(w); };
    Mng_GamePlay->onSelfMove = [this](int, const QPoint& s, const QPoint& d, int pw, int r) {
        doself_GoStone(s, d, pw, r);
    };
    Mng_GamePlay->sendTrs = [this](KQTrs trs, const QStringList& t) { host().do_SendTrs(trs, t); };
    Panel_LeftTopBase->installEventFilter(this);
    Timer_Cal.setInterval(1000);
    Timer_DisCt.setInterval(1000);
    Timer_HeatBeat.setInterval(30000);
    connect(&Timer_Cal, &QTimer::timeout, this, &TFrameICHSPlayRoom::Timer_CalTimer);
    connect(&Timer_DisCt, &QTimer::timeout, this, &TFrameICHSPlayRoom::Timer_DisCtTimer);
    connect(&Timer_HeatBeat, &QTimer::timeout, this, &TFrameICHSPlayRoom::Timer_HeatBeatTimer);
    is_CanChatMsg = host().is_CanChatAll() && !host().is_InForbitChatRm(rmid);
    Edit_Chat->setEnabled(is_CanChatMsg);
    set_ButtonOpe();
}

TFrameICHSPlayRoom::~TFrameICHSPlayRoom() = default;

// ---- controls -----------------------------------------------------------------------

void TFrameICHSPlayRoom::build()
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
    auto* top = new QHBoxLayout;
    Panel_GMUsBase = new QWidget(left);
    Panel_GMUsBase->setObjectName(QStringLiteral("Panel_GMUsBase"));
    Panel_GMUsBase->setFixedWidth(150);
    auto* us = new QVBoxLayout(Panel_GMUsBase);
    auto makePlayer = [&](QWidget*& panel, const char* pname, QLabel*& name, const char* nname, QLabel*& rem,
                          const char* rname, QLabel*& step, const char* sname, QLabel*& sec, const char* cname) {
        panel = new QWidget(Panel_GMUsBase);
        panel->setObjectName(QLatin1String(pname));
        auto* pv = new QVBoxLayout(panel);
        pv->setContentsMargins(2, 2, 2, 2);
        name = makeLabel(panel, nname);
        name->setTextFormat(Qt::PlainText); // nicknames are the users' own texts
        name->setWordWrap(true);
        rem = makeLabel(panel, rname, QStringLiteral("00:00:00"));
        step = makeLabel(panel, sname, QStringLiteral("00:00:00"));
        auto* secRow = new QHBoxLayout;
        secRow->addWidget(new QLabel(L.CAP_REMSECONDS, panel));
        sec = makeLabel(panel, cname, QStringLiteral("0"));
        secRow->addWidget(sec);
        secRow->addStretch();
        QFont big = font();
        big.setBold(true);
        big.setPointSize(big.pointSize() + 3);
        rem->setFont(big);
        step->setFont(big);
        pv->addWidget(name);
        pv->addWidget(rem);
        pv->addWidget(step);
        pv->addLayout(secRow);
    };
    makePlayer(Panel_SctUser, "Panel_SctUser", Label_BlackName, "Label_BlackName", SShp_BkRemTime, "SShp_BkRemTime",
               SShp_BkStepTime, "SShp_BkStepTime", Label_BKSecTime, "Label_BKSecTime");
    makePlayer(Panel_FstUser, "Panel_FstUser", Label_WTName, "Label_WTName", SShp_WTRemTime, "SShp_WTRemTime",
               SShp_WTStepTime, "SShp_WTStepTime", Label_WTSecTime, "Label_WTSecTime");
    Label_TimeCaps = makeLabel(Panel_GMUsBase, "Label_TimeCaps");
    Label_TimeCaps->setWordWrap(true);
    ShpLabel_DisCont = makeLabel(Panel_GMUsBase, "ShpLabel_DisCont", QStringLiteral("05 : 00"));
    QFont dis = font();
    dis.setBold(true);
    dis.setPointSize(dis.pointSize() + 6);
    ShpLabel_DisCont->setFont(dis);
    ShpLabel_DisCont->setVisible(false);
    Pnl_SelfSnd = new QWidget(Panel_GMUsBase);
    Pnl_SelfSnd->setObjectName(QStringLiteral("Pnl_SelfSnd"));
    auto* snd = new QVBoxLayout(Pnl_SelfSnd);
    ShpLabel_SfSndPmt = makeLabel(Pnl_SelfSnd, "ShpLabel_SfSndPmt");
    QFont cnt = dis;
    cnt.setPointSize(dis.pointSize() + 8);
    ShpLabel_SfSndPmt->setFont(cnt);
    ShpLabel_SfSndPmt->setAlignment(Qt::AlignCenter);
    snd->addWidget(ShpLabel_SfSndPmt);
    Pnl_SelfSnd->setVisible(false);
    us->addWidget(Panel_SctUser);
    us->addStretch();
    us->addWidget(Label_TimeCaps);
    us->addWidget(ShpLabel_DisCont);
    us->addStretch();
    us->addWidget(Pnl_SelfSnd);
    us->addWidget(Panel_FstUser);
    top->addWidget(Panel_GMUsBase);
    Panel_LeftTopBase = new QWidget(left);
    Panel_LeftTopBase->setObjectName(QStringLiteral("Panel_LeftTopBase"));
    Panel_LeftTopBase->setMinimumSize(300, 330);
    top->addWidget(Panel_LeftTopBase, 1);
    lv->addLayout(top, 1);

    Panel_LeftBtomTools = new QWidget(left);
    Panel_LeftBtomTools->setObjectName(QStringLiteral("Panel_LeftBtomTools"));
    auto* tools = new QHBoxLayout(Panel_LeftBtomTools);
    tools->setContentsMargins(2, 2, 2, 2);
    Btn_Regret = makeButton(Panel_LeftBtomTools, "Btn_Regret", L.CAP_REGRET);
    Btn_StandOff = makeButton(Panel_LeftBtomTools, "Btn_StandOff", L.CAP_STANDOFF);
    Btn_ToLoss = makeButton(Panel_LeftBtomTools, "Btn_ToLoss", L.CAP_TOLOSS);
    Btn_BgDiscuss = makeButton(Panel_LeftBtomTools, "Btn_BgDiscuss", L.CAP_BGDISCUSS);
    Btn_TrsBoard = makeButton(Panel_LeftBtomTools, "Btn_TrsBoard", L.HINT_TRSBOARD);
    Btn_TrsBoard->setEnabled(true);
    Btn_ShowCodP = makeButton(Panel_LeftBtomTools, "Btn_ShowCodP", L.HINT_BOARDCOD);
    Btn_ShowCodP->setEnabled(true);
    for (QPushButton* b : {Btn_Regret, Btn_StandOff, Btn_ToLoss, Btn_BgDiscuss, Btn_TrsBoard, Btn_ShowCodP})
        tools->addWidget(b);
    tools->addStretch();
    lv->addWidget(Panel_LeftBtomTools);

    Panel_GmStudyTools = new QWidget(left);
    Panel_GmStudyTools->setObjectName(QStringLiteral("Panel_GmStudyTools"));
    // Two rows: the navigation, then the study, marks and the review's control.
    auto* stv = new QVBoxLayout(Panel_GmStudyTools);
    stv->setContentsMargins(2, 2, 2, 2);
    auto* st = new QHBoxLayout;
    auto* st2 = new QHBoxLayout;
    stv->addLayout(st);
    stv->addLayout(st2);
    Btn_goStart = makeButton(Panel_GmStudyTools, "Btn_goStart", QStringLiteral("|<"));
    Btn_goPres5 = makeButton(Panel_GmStudyTools, "Btn_goPres5", QStringLiteral("<<"));
    Btn_goPres = makeButton(Panel_GmStudyTools, "Btn_goPres", QStringLiteral("<"));
    Btn_goNext = makeButton(Panel_GmStudyTools, "Btn_goNext", QStringLiteral(">"));
    Btn_goNext5 = makeButton(Panel_GmStudyTools, "Btn_goNext5", QStringLiteral(">>"));
    Btn_goEnd = makeButton(Panel_GmStudyTools, "Btn_goEnd", QStringLiteral(">|"));
    Btn_Study = makeButton(Panel_GmStudyTools, "Btn_Study", L.CAP_STUDYGO);
    Btn_Restore = makeButton(Panel_GmStudyTools, "Btn_Restore", L.CAP_STUDYRESTORE);
    Btn_ClearMark = makeButton(Panel_GmStudyTools, "Btn_ClearMark", L.CAP_CLEARMARK);
    ChkBox_AddMark = new QCheckBox(L.CAP_ADDMARK, Panel_GmStudyTools);
    ChkBox_AddMark->setObjectName(QStringLiteral("ChkBox_AddMark"));
    Btn_DiscussOver = makeButton(Panel_GmStudyTools, "Btn_DiscussOver", L.CAP_OVDISCUSS);
    Btn_RecPower = makeButton(Panel_GmStudyTools, "Btn_RecPower", L.CAP_RECPOWER);
    Label_ChgUsNick = makeLabel(Panel_GmStudyTools, "Label_ChgUsNick");
    Label_ChgUsNick->setTextFormat(Qt::PlainText);
    for (QWidget* w : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd})
        st->addWidget(w);
    st->addWidget(Label_ChgUsNick);
    st->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_Study, Btn_Restore, Btn_ClearMark, ChkBox_AddMark,
                                                      Btn_DiscussOver, Btn_RecPower})
        st2->addWidget(w);
    st2->addStretch();
    Panel_GmStudyTools->setVisible(false);
    lv->addWidget(Panel_GmStudyTools);

    // The information lines, the users, the chat.
    auto* right = new QWidget(split);
    auto* rv = new QVBoxLayout(right);
    rv->setContentsMargins(0, 0, 0, 0);
    Memo_ResultInfo = new QPlainTextEdit(right);
    Memo_ResultInfo->setObjectName(QStringLiteral("Memo_ResultInfo"));
    Memo_ResultInfo->setReadOnly(true);
    rv->addWidget(Memo_ResultInfo, 2);
    ListView_RoomUser = new QTreeWidget(right);
    ListView_RoomUser->setObjectName(QStringLiteral("ListView_RoomUser"));
    ListView_RoomUser->setColumnCount(4);
    ListView_RoomUser->setHeaderLabels({L.USER_ROOMUSER, L.USER_LEVEL, L.USER_WINCT, L.USER_FAILCT});
    ListView_RoomUser->setRootIsDecorated(false);
    // The name takes what the two counts, each as wide as its header, leave.
    ListView_RoomUser->header()->setStretchLastSection(false);
    ListView_RoomUser->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        ListView_RoomUser->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    rv->addWidget(ListView_RoomUser, 2);
    ListView_RoomUser->header()->setSectionsClickable(true);
    connect(ListView_RoomUser->header(), &QHeaderView::sectionClicked, this, &TFrameICHSPlayRoom::sort_UserList);
    ListView_RoomUser->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView_RoomUser, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (QTreeWidgetItem* it = ListView_RoomUser->currentItem())
            set_UserMenuState(it->data(0, Qt::UserRole).toString())
                ->popup(ListView_RoomUser->viewport()->mapToGlobal(at));
    });
    PopMenu_User = new QMenu(this);
    PopMenu_User->setObjectName(QStringLiteral("PopMenu_User"));
    auto item = [this](QMenu* m, const char* name, const QString& caption, auto&& act) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, act] {
            if (!USID_SHOW.isEmpty())
                act(USID_SHOW);
        });
    };
    const qint32 rmid = get_RoomNum();
    item(PopMenu_User, "MenuUs_PlayApply", L.MENU_PLAYAPPLY, [](const QString& id) {
        if (TKQIChsTrsBean* bean = KQIChsTrsBean())
            bean->dotrs_IChsGMApply(id);
    });
    item(PopMenu_User, "MenuUs_Usinfo", L.MENU_USINFO, [this](const QString& id) { host().dotrs_ReqUserInfo(id); });
    item(PopMenu_User, "MenuUs_UsDisOwner", L.CAP_GIVEPWOTHER, [this](const QString& id) { fp_SelChgUser(id, false); });
    item(PopMenu_User, "MenuUs_UsAddFd", L.MENU_ADDFD,
         [this](const QString& id) { host().dotrs_ReqAddUserToSAct(3, id); });
    item(PopMenu_User, "MenuUs_UsSetPris", L.MENU_ADDPRS,
         [this](const QString& id) { host().dotrs_ReqAddUserToSAct(2, id); });
    item(PopMenu_User, "MenuUs_SdMsg", L.MENU_SSDMSG, [this](const QString& id) { host().dotrs_ShowReqSdMsgDlg(id); });
    item(PopMenu_User, "MenuUs_TrsMoney", L.MENU_TRSMNY, [this](const QString& id) { host().dts_AppSndVRMny(id); });
    item(PopMenu_User, "MenuUs_TickOff", L.MENU_TICKOFFRM,
         [this, rmid](const QString& id) { host().dotrs_UserReqTickOffRm(rmid, id); });
    item(PopMenu_User, "MenuUs_ForbidMsg", L.MENU_FORBIDMSG,
         [this, rmid](const QString& id) { host().dotrs_UserReqForbidMsg(rmid, id); });
    item(PopMenu_User, "MenuUs_PermitMsg", L.MENU_PERMITMSG,
         [this, rmid](const QString& id) { host().dotrs_UserReqPermitMsg(rmid, id); });
    QMenu* mng = PopMenu_User->addMenu(L.MENU_MNGOPCP);
    mng->menuAction()->setObjectName(QStringLiteral("MenuUsMNG_FT"));
    item(mng, "MenuUsMNG_FBTAllChat", L.MENU_FBTMSGALL,
         [this](const QString& id) { host().dotrs_UserReqForbidMsgPtFormByMng(id); });
    item(mng, "MenuUsMNG_FBTRmEnter", L.MENU_TICKOFFRM,
         [this, rmid](const QString& id) { host().dotrs_UserReqTickOffRmByMng(rmid, id); });
    item(mng, "MenuUsMNG_FBTPTCom", L.MENU_TICKOFFPTFM,
         [this](const QString& id) { host().dotrs_UserReqTickOffPtFormByMng(id); });
    Panel_Bet = new QWidget(right);
    Panel_Bet->setObjectName(QStringLiteral("Panel_Bet"));
    auto* bet = new QHBoxLayout(Panel_Bet);
    bet->setContentsMargins(2, 2, 2, 2);
    Label_FstBet = makeLabel(Panel_Bet, "Label_FstBet", QStringLiteral("0%"));
    Label_SctBet = makeLabel(Panel_Bet, "Label_SctBet", QStringLiteral("0%"));
    Btn_ToBet = makeButton(Panel_Bet, "Btn_ToBet", L.BET_GODLGCAP);
    Btn_BetInfo = makeButton(Panel_Bet, "Btn_BetInfo", L.BET_BETCLRINFO);
    bet->addWidget(new QLabel(L.CAP_WHITE, Panel_Bet));
    bet->addWidget(Label_FstBet);
    bet->addWidget(new QLabel(L.CAP_BLACK, Panel_Bet));
    bet->addWidget(Label_SctBet);
    bet->addStretch();
    bet->addWidget(Btn_ToBet);
    bet->addWidget(Btn_BetInfo);
    Panel_Bet->setVisible(false);
    rv->addWidget(Panel_Bet);
    connect(Btn_ToBet, &QPushButton::clicked, this, &TFrameICHSPlayRoom::to_Bet);
    connect(Btn_BetInfo, &QPushButton::clicked, this, [this] {
        Btn_BetInfo->setEnabled(false);
        host().dts_ZRMny_AppRmidBtClrInfo(get_RoomNum());
    });
    WBsw_ChatInfo = new TKQWebPane(right);
    WBsw_ChatInfo->setObjectName(QStringLiteral("WBsw_ChatInfo"));
    SWebBws_ChatInfo = new TKQWebBSUtil(this, WBsw_ChatInfo);
    SWebBws_ChatInfo->add_CmimHookToHost();
    SWebBws_ChatInfo->add_DgmHook([this](const QString& dgmid) { Show_UsScmDgmDlg(dgmid); });
    SWebBws_ChatInfo->add_UserHook([this](const QString& usid) { set_UserMenuState(usid)->popup(QCursor::pos()); });
    rv->addWidget(WBsw_ChatInfo, 3);
    Edit_Chat = new QLineEdit(right);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    Edit_Chat->setMaxLength(100);
    connect(Edit_Chat, &QLineEdit::returnPressed, this, &TFrameICHSPlayRoom::send_ChatInput);
    rv->addWidget(Edit_Chat);
    auto* bottom = new QHBoxLayout;
    Btn_RExtRoom = makeButton(right, "Btn_RExtRoom", L.CAP_EXITROOM);
    Btn_RStudy = makeButton(right, "Btn_RStudy", L.CAP_STUDYGO);
    Btn_RMenu = makeButton(right, "Btn_RMenu", L.CAP_MENU);
    Btn_RExtRoom->setEnabled(true);
    Btn_RMenu->setEnabled(true);
    R_UsOptMenu = new QMenu(this);
    R_UsOptMenu->setObjectName(QStringLiteral("R_UsOptMenu"));
    QMenu* call = R_UsOptMenu->addMenu(L.MENU_CALLPTMNG);
    call->menuAction()->setObjectName(QStringLiteral("Menu_CallMng"));
    QMenu* judge = R_UsOptMenu->addMenu(L.MENU_MNGOPCP);
    judge->menuAction()->setObjectName(QStringLiteral("Menu_MngJdgGmRes"));
    const auto act = [this](QMenu* m, const char* name, const QString& caption, auto&& fn) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, fn);
    };
    act(call, "Menu_GmRogue", L.MENU_CMNG_GMROGUE, [this] { host().dotrs_USCallNTMNG(get_RoomNum(), 1); });
    act(call, "Menu_RmImpolite", L.MENU_CMNG_RMIMPOLITE, [this] { host().dotrs_USCallNTMNG(get_RoomNum(), 2); });
    act(judge, "Menu_MngJdgBKWin", L.MENU_JDGBKWIN, [this] { host().dotrs_NTMngJdgGMLoss(get_RoomNum(), 1); });
    act(judge, "Menu_MngJdgBKLoss", L.MENU_JDGBKLOSS, [this] { host().dotrs_NTMngJdgGMLoss(get_RoomNum(), 2); });
    act(judge, "Menu_MngJdgHe", L.MENU_JDGHE, [this] { host().dotrs_NTMngJdgGMLoss(get_RoomNum(), 3); });
    connect(Btn_RMenu, &QPushButton::clicked, this, [this] {
        if (set_ManagerMenuState())
            R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -30)));
    });
    bottom->addWidget(Btn_RExtRoom);
    bottom->addWidget(Btn_RStudy);
    bottom->addWidget(Btn_RMenu);
    rv->addLayout(bottom);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);

    connect(Btn_Regret, &QPushButton::clicked, this, [this] {
        game_Pause();
        set_ButtonOpe();
        sendRoom(KQTrs::TKQAct_IChsGmRegApp);
    });
    connect(Btn_StandOff, &QPushButton::clicked, this, [this] {
        if (AppStdOff_Count >= KQICPlayRules::MaxDrawOffers) {
            Btn_StandOff->setEnabled(false);
            add_GameInfo(lang().MSG_GMRMSTDOFFOVF, true);
            add_ChatMsg(host().get_NmMngSysWebMsg(KQHtmlEscape(lang().MSG_GMRMSTDOFFOVF)));
            return;
        }
        if (!ask(lang().MSG_ASAPPSTDOFF))
            return;
        game_Pause();
        sendRoom(KQTrs::TKQAct_IChsGmStdOffApp);
        ++AppStdOff_Count;
        set_ButtonOpe();
        add_ChatMsg(host().get_NmMngSysWebMsg(KQHtmlEscape(KQICPlayRules::drawOfferText(lang(), AppStdOff_Count))));
    });
    connect(Btn_ToLoss, &QPushButton::clicked, this, [this] {
        if (SFRM_TYPE == KQRoomKind::Play && ask(lang().MSG_ACQSURRD))
            doself_Surrender();
    });
    wire_ReviewButtons();
    connect(ChkBox_AddMark, &QCheckBox::toggled, this, [this](bool on) { Mng_GamePlay->dofp_setAddCharMode(on); });
    connect(Btn_TrsBoard, &QPushButton::clicked, this, [this] { Mng_GamePlay->to_TrsBoard(); });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { Mng_GamePlay->to_PaintBoardCod(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, &TFrameICHSPlayRoom::show_StudyDlg);
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] {
        if (is_InPlyGming() && !ask(lang().MSG_QTRMINGMING + QStringLiteral("  ") + lang().MSG_ACQSURE))
            return;
        exit_Room();
    });
}

bool TFrameICHSPlayRoom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Panel_LeftTopBase && event->type() == QEvent::Resize && Mng_GamePlay)
        Mng_GamePlay->to_ResizeBdSize();
    return TKQGoFrameInterface::eventFilter(watched, event);
}

QString TFrameICHSPlayRoom::get_FrameTitleInfo() const
{
    KQICPlayRules::TitleInputs t;
    t.roomId = get_RoomNum();
    t.discussing = Is_Discuss;
    t.blackLabel = Label_BlackName->text();
    t.whiteLabel = Label_WTName->text();
    t.gameType = GM_RuleInfo.game_type;
    t.result = Mng_GamePlay->Manul_Chs.game_result;
    return KQICPlayRules::frameTitle(lang(), t);
}

void TFrameICHSPlayRoom::set_StoneSoundAffect(bool isplay)
{
    IS_SDPLAY = isplay;
    Mng_GamePlay->set_StoneSoundAffect(isplay);
}

// ---- information lines --------------------------------------------------------------

void TFrameICHSPlayRoom::show_GmInfoByRule(const TKQIChsGameRuleInfo& rule)
{
    add_GameInfo(KQICPlayRules::ruleInfoLines(lang(), rule));
    Label_TimeCaps->setText(KQICPlayRules::clockCaptions(lang(), rule).join(QLatin1Char('\n')));
}

// ---- users --------------------------------------------------------------------------

void TFrameICHSPlayRoom::fill_Row(QTreeWidgetItem* row, const QString& usid, const TKQGoUserInfo* u)
{
    row->setData(0, Qt::UserRole, usid);
    row->setText(0, u ? u->user_nickname : usid);
    row->setText(1, u ? TKQGoUserInfo::getUserICHSLevelString(u->us_ichs_level) : QString());
    row->setText(2, u ? QString::number(u->us_ichs_wins) : QString());
    row->setText(3, u ? QString::number(u->us_ichs_fails) : QString());
    // The sort keys of the level, wins and losses columns (0 for an unknown user).
    row->setData(1, Qt::UserRole, u ? u->us_ichs_level : 0);
    row->setData(2, Qt::UserRole, u ? u->us_ichs_wins : 0);
    row->setData(3, Qt::UserRole, u ? u->us_ichs_fails : 0);
    if (!u)
        for (int c = 0; c < 4; ++c)
            row->setForeground(c, QColor(128, 128, 128));
}

// ---- chat ---------------------------------------------------------------------------

void TFrameICHSPlayRoom::set_CanChat(bool canchat)
{
    const QString tip =
        KQRoomChatRight::apply(canchat, host().is_CanChatAll(), is_CanChatMsg, nullptr, {Edit_Chat}, lang());
    if (!tip.isEmpty())
        add_ChatMsg(tip);
}

// ---- negotiation and start ----------------------------------------------------------

void TFrameICHSPlayRoom::set_ModeWait()
{
    Mng_GamePlay->Mng_Mode = TKQICGMPlayMng::ModeWait;
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::set_ModeConsult()
{
    Mng_GamePlay->Mng_Mode = TKQICGMPlayMng::ModeConsult;
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::set_GmRule(const TKQIChsGameRuleInfo& rule)
{
    GM_RuleInfo = rule;
    Mng_GamePlay->GM_RuleInfo = rule;
}

void TFrameICHSPlayRoom::set_GmConsultFalse(bool byself)
{
    SFRM_TYPE = KQRoomKind::LookOn;
    USER_CHALLENGER.clear();
    Mng_GamePlay->Mng_Mode = TKQICGMPlayMng::ModeWait;
    if (!byself)
        add_GameInfo(lang().MSG_GAMEPLAYCANCEL, true);
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::set_PlayerDisplay(const QString& wtnick, qint32 wtlev, const QString& bknick, qint32 bklev)
{
    wt_nickname_show = wtnick;
    bk_nickname_show = bknick;
    gm_uslv_wt = wtlev;
    gm_uslv_bk = bklev;
    Label_WTName->setText(KQICPlayRules::nameLabel(wtnick, wtlev));
    Label_BlackName->setText(KQICPlayRules::nameLabel(bknick, bklev));
}

void TFrameICHSPlayRoom::set_GmUsRmShowInfo(const QString& ownerid, const QString& rivalid, bool ownerIsWhite,
                                            qint32 ownlv, qint32 rivlv, const QString& ownnick, const QString& rivnick)
{
    USER_ROOM = ownerid;
    USER_CHALLENGER = rivalid;
    gm_usid_wt = ownerIsWhite ? ownerid : rivalid;
    gm_usid_bk = ownerIsWhite ? rivalid : ownerid;
    if (ownerIsWhite)
        set_PlayerDisplay(ownnick, ownlv, rivnick, rivlv);
    else
        set_PlayerDisplay(rivnick, rivlv, ownnick, ownlv);
}

void TFrameICHSPlayRoom::set_SelfColorShow()
{
    const qint32 col = GM_RuleInfo.stone_col;
    const TKQGoUserInfo* owner = hallUser(USER_ROOM);
    const TKQGoUserInfo* rival = hallUser(USER_CHALLENGER);
    if ((col != 1 && col != 2) || !owner || !rival)
        return;
    const bool localIsOwner = ownId() == USER_ROOM;
    self_IsWhite = (localIsOwner && col == 1) || (!localIsOwner && col == 2);
    set_GmUsRmShowInfo(USER_ROOM, USER_CHALLENGER, self_IsWhite, owner->us_ichs_level, rival->us_ichs_level,
                       owner->user_nickname, rival->user_nickname);
}

void TFrameICHSPlayRoom::set_GmStart()
{
    Pnl_SelfSnd->setVisible(false);
    if (Is_Discuss)
        fp_End(false);
    host().set_GmRsting(false);
    Mng_GamePlay->Is_InDiscont = false;
    discont_Stop();
    Is_CanDiscuss = false;
    Mng_GamePlay->GM_RuleInfo = GM_RuleInfo;
    show_GmInfoByRule(GM_RuleInfo);
    add_GameInfo(KQICPlayRules::startText(lang(), GM_RuleInfo.stone_col), true);
    set_SelfColorShow();
    Is_InGaming = true;
    SFRM_TYPE = KQRoomKind::Play;
    Reg_Count = GM_RuleInfo.regt_count;
    AppStdOff_Count = 0;
    gm_ovrst.clear();
    Mng_GamePlay->game_Start(GM_RuleInfo.stone_col);
    m_clocks.set_FromRule(GM_RuleInfo);
    show_Clocks(1);
    Timer_Cal.start();
    Timer_HeatBeat.start();
    set_ButtonOpe();
    Panel_LeftBtomTools->setVisible(true);
    set_GmUsPanelLayout();
    set_UserListGMOrder();
    Mng_GamePlay->Manul_Chs.game_result.clear();
    ++Now_QPNumID;
    host().update_FormCaption();
}

// ---- clocks -------------------------------------------------------------------------

void TFrameICHSPlayRoom::show_Clock(qint32 colour, bool active)
{
    const TKQPlayClocks::Side& s = m_clocks.side(colour);
    QLabel* rem = colour == 2 ? SShp_BkRemTime : SShp_WTRemTime;
    QLabel* step = colour == 2 ? SShp_BkStepTime : SShp_WTStepTime;
    QLabel* sec = colour == 2 ? Label_BKSecTime : Label_WTSecTime;
    rem->setText(TKQGoUtils::get_TimeStringShow(qMax(0, s.base)));
    step->setText(TKQGoUtils::get_TimeStringShow(qMax(0, s.step)));
    sec->setText(QString::number(qMax(0, s.sec)));
    const QString grey = QStringLiteral("color: rgb(128,128,128); border: 1px solid rgb(128,128,128);");
    rem->setStyleSheet(active ? QStringLiteral("border: 2px solid rgb(159,0,0);") : grey);
    step->setStyleSheet(active ? QStringLiteral("border: 2px solid rgb(7,66,124);") : grey);
    sec->setStyleSheet(active ? QStringLiteral("color: rgb(128,0,0);") : QStringLiteral("color: rgb(128,128,128);"));
}

void TFrameICHSPlayRoom::Timer_CalTimer()
{
    if (!Is_InGaming) {
        Timer_Cal.stop();
        return;
    }
    qint32 colour;
    bool own = false;
    if (SFRM_TYPE == KQRoomKind::LookOn) {
        colour = Is_BlackTurn ? 2 : 1;
    } else if (Mng_GamePlay->Game_Turn) {
        colour = GM_RuleInfo.stone_col;
        own = true;
    } else {
        Pnl_SelfSnd->setVisible(false);
        colour = GM_RuleInfo.stone_col == 1 ? 2 : 1;
    }
    const TKQGOSettingInfoDic* set = KQRoomHost()->SETTING_DIC();
    const bool spoken = IS_SDPLAY && !(set && set->INFO_CLOSESNDSD);
    const TKQPlayClocks::Tick t = m_clocks.tick(colour, own, IS_SDPLAY, spoken);
    TKQGoResourceMIX* res = KQRoomHost()->RES_MIX();
    for (KQRoomClockSound s : t.sounds)
        if (res)
            host().play_Wave(res->*TKQPlayClocks::waveHandle(s));
    if (t.timeOut) {
        Pnl_SelfSnd->setVisible(false);
        show_Clock(colour, t.active);
        do_SelfTimeOut();
        return;
    }
    if (own && t.countdown >= 0) {
        ShpLabel_SfSndPmt->setText(QString::number(t.countdown));
        Pnl_SelfSnd->setVisible(true);
    } else {
        Pnl_SelfSnd->setVisible(false);
    }
    show_Clock(colour, true);
}

void TFrameICHSPlayRoom::do_SelfTimeOut()
{
    Mng_GamePlay->set_GmPause();
    Timer_Cal.stop();
    sendRoom(KQTrs::TKQAct_IChsGmTIMEOVFLOW);
}

void TFrameICHSPlayRoom::Timer_HeatBeatTimer()
{
    if (SFRM_TYPE == KQRoomKind::LookOn || !is_HeatBeat)
        return;
    const qint32 col = KQICPlayRules::heartbeatColour(ownId(), gm_usid_wt, gm_usid_bk);
    if (col == 0 || !KQRoomHost())
        return;
    KQRoomHost()->dts_SdHrtBeatWithGmPlay(get_RoomNum(), m_clocks.side(col).base, 1);
}

// ---- the game -----------------------------------------------------------------------

void TFrameICHSPlayRoom::doself_GoStone(const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg, qint32 rst)
{
    if (rst == -1)
        return;
    Timer_Cal.stop();
    const qint32 col = GM_RuleInfo.stone_col;
    const qint32 left = m_clocks.reset_BySelf(col, SFRM_TYPE == KQRoomKind::LookOn, GM_RuleInfo);
    show_Clock(col, false);
    show_Clock(col == 1 ? 2 : 1, true);
    Timer_Cal.start();
    set_ButtonOpe();
    sendTrs(KQTrs::TKQAct_IChsGmGoStone,
            {QString::number(get_RoomNum()), QString::number(left), QString::number(srcpt.x()),
             QString::number(srcpt.y()), QString::number(dstpt.x()), QString::number(dstpt.y()),
             QString::number(pwchg >= 10 && pwchg <= 13 ? pwchg : 0)});
    if (rst == KQIC_MV_KINGTAKEN || rst == KQIC_MV_CHECKMATE) {
        game_Pause();
        sendRoom(KQTrs::TKQAct_IChsGmKILLKING);
        return;
    }
    if (rst == KQIC_MV_STALEMATE) {
        game_Pause();
        sendRoom(KQTrs::TKQAct_IChsGmBIHE);
        return;
    }
    if (rst == KQIC_MV_VIOLATION)
        sendRoom(KQTrs::TKQAct_IChsGmVTNRule);
    if (Mng_GamePlay->is_SysRuleJd_Detm()) {
        game_Pause();
        if (TKQIChsTrsBean* bean = KQIChsTrsBean())
            bean->dotrs_IChsGm_AppRuleEqGm(get_RoomNum());
        else
            sendRoom(KQTrs::TKQAct_IChsGmRuleGeEq);
    }
}

void TFrameICHSPlayRoom::doother_GoStone(const QString& usid, const QPoint& srcpt, const QPoint& dstpt, qint32 lefttime,
                                         qint32 pwchg)
{
    const bool echo = SFRM_TYPE == KQRoomKind::Play && !usid.isEmpty() && usid == ownId();
    qint32 mover = GM_RuleInfo.stone_col;
    qint32 r = 0;
    if (!echo) {
        mover = Mng_GamePlay->get_StoneCol(srcpt);
        if (mover != 1 && mover != 2)
            return;
        const bool turnBefore = Mng_GamePlay->Game_Turn;
        r = Mng_GamePlay->rec_GoStone(srcpt, dstpt, pwchg);
        if (r == -1) {
            // The board hands the turn over whatever the move; a refused one keeps it.
            Mng_GamePlay->Game_Turn = turnBefore;
            // The board and the record must not part: a refused move is dropped.
            qWarning("chess room %d: a received move the rules refuse was dropped", get_RoomNum());
            return;
        }
    }
    Timer_Cal.stop();
    m_clocks.reset_ByOther(mover, lefttime, GM_RuleInfo);
    show_Clock(mover, false);
    show_Clock(mover == 1 ? 2 : 1, true);
    if (SFRM_TYPE == KQRoomKind::LookOn) {
        Mng_GamePlay->Game_Turn = false;
        Is_BlackTurn = mover == 1;
        if (is_NeedRfhStdyDlg())
            KQICStudyDialogIfAny()->doRfsh_GoStep(srcpt, dstpt, pwchg);
        Timer_Cal.start();
        return;
    }
    Timer_Cal.start();
    set_ButtonOpe();
    if (KQICPlayRules::isTerminalMove(r) || Mng_GamePlay->is_SysRuleJd_Detm())
        game_Pause();
    if (!echo && Mng_GamePlay->is_SysRuleJd_Note())
        show_RulePrompt();
}

void TFrameICHSPlayRoom::show_RulePrompt()
{
    const QString note = Mng_GamePlay->get_SysRuleJd_Str();
    if (note.isEmpty())
        return;
    // With the rule box setting on the note shows in a box that closes by itself.
    const TKQGOSettingInfoDic* set = KQRoomHost() ? KQRoomHost()->SETTING_DIC() : nullptr;
    if (set && set->INFO_SYS_CGRuNtDlg_IC) {
        KQRoomHost()->Show_KQFMsgDlg(lang().CGR_NOTE_CAP + QStringLiteral("\n") + note, 30);
        return;
    }
    add_ChatMsg(host().get_NmMngSysWebMsg(KQHtmlEscape(note)));
}

void TFrameICHSPlayRoom::do_RecRegApp()
{
    // The question stops the answering side's clock as the request stopped the asker's.
    Timer_Cal.stop();
    const bool yes = ask(lang().MSG_GOREGRET);
    if (Is_InGaming)
        Timer_Cal.start();
    if (yes && Mng_GamePlay->get_HisStoneMVCount() > 1) {
        Mng_GamePlay->goBack_OneStep();
        Mng_GamePlay->goBack_OneStep();
    }
    sendTrs(KQTrs::TKQAct_IChsGmRegRsp,
            {QString::number(get_RoomNum()), yes ? QStringLiteral("1") : QStringLiteral("0")});
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::do_RecRegRsp(bool isagree)
{
    game_Continue();
    Mng_GamePlay->Mng_Mode = TKQICGMPlayMng::ModePlay;
    if (isagree) {
        Mng_GamePlay->goBack_OneStep();
        Mng_GamePlay->goBack_OneStep();
        --Reg_Count;
        add_GameInfo(lang().MSG_GOREGRETYES);
    } else {
        add_GameInfo(lang().MSG_GOREGRETNO);
    }
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::do_RecRegApp(const QString& usid)
{
    add_GameInfo(nickOf(usid) + QStringLiteral("  ") + lang().MSG_APPREGRET);
}

void TFrameICHSPlayRoom::do_RecRegRsp(bool isagree, const QString& usid)
{
    add_GameInfo(nickOf(usid) + QStringLiteral("  ") + (isagree ? lang().MSG_AGREEREGRET : lang().MSG_REFUSEREGRET));
    if (isagree) {
        Mng_GamePlay->goBack_OneStep();
        Mng_GamePlay->goBack_OneStep();
        Is_BlackTurn = Mng_GamePlay->get_HisStoneMVCount() % 2 == 1;
        if (is_NeedRfhStdyDlg())
            KQICStudyDialogIfAny()->doRfsh_RegRet();
    }
}

void TFrameICHSPlayRoom::do_RecStdOffApp()
{
    Timer_Cal.stop();
    const bool yes = ask(lang().MSG_APPSTDOFF);
    if (yes)
        game_Pause();
    else if (Is_InGaming)
        Timer_Cal.start();
    sendTrs(KQTrs::TKQAct_IChsGmStdOffRsp,
            {QString::number(get_RoomNum()), yes ? QStringLiteral("1") : QStringLiteral("0")});
}

void TFrameICHSPlayRoom::do_RecStdOffRsp(bool isagree)
{
    if (isagree) {
        add_GameInfo(lang().MSG_STDOFFOK);
        return;
    }
    add_GameInfo(lang().MSG_STDOFFNO);
    game_Continue();
    Mng_GamePlay->Mng_Mode = TKQICGMPlayMng::ModePlay;
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::do_RecStdOffApp(const QString& usid)
{
    add_GameInfo(nickOf(usid) + QStringLiteral("  ") + lang().CAP_STANDOFF);
}

void TFrameICHSPlayRoom::do_RecStdOffRsp(bool isagree, const QString& usid)
{
    add_GameInfo(nickOf(usid) + QStringLiteral("  ") + (isagree ? lang().MSG_AGREESTDOFF : lang().MSG_REFUSESTDOFF));
}

void TFrameICHSPlayRoom::doself_Surrender()
{
    game_Pause();
    sendRoom(KQTrs::TKQAct_IChsGmSurrender);
    Btn_ToLoss->setEnabled(false);
}

void TFrameICHSPlayRoom::dotm_gmtmoverflow(const QString& usid, const QString&)
{
    do_RecGmOverRst(usid, KQICPlayRules::timeOutResult(usid, gm_usid_wt));
}

void TFrameICHSPlayRoom::save_GmQiPu(TKQICQiPu& qp) const
{
    qp.initial_sgf();
    qp.set_QiPuAttrInfo(&GM_RuleInfo, TKQGoUtils::get_NowDatetimeString(), lang().APP_TITLE, wt_nickname_show,
                        QString::number(gm_uslv_wt), bk_nickname_show, QString::number(gm_uslv_bk), gm_ovrst,
                        QString());
    qp.set_StepList(&Mng_GamePlay->the_board.play_history.stone_movs);
}

QString TFrameICHSPlayRoom::get_LastGmQPInfo() const
{
    TKQICQiPu qp;
    save_GmQiPu(qp);
    return qp.get_SaveQiPuString();
}

void TFrameICHSPlayRoom::do_RecGmOverRst(const QString&, const QString& result)
{
    Pnl_SelfSnd->setVisible(false);
    Panel_Bet->setVisible(false);
    bet_Status = 1;
    bet_First.clear();
    bet_All.clear();
    Is_InGaming = false;
    Is_CanDiscuss = false;
    gm_ovrst = result;
    Timer_Cal.stop();
    Timer_HeatBeat.stop();
    discont_Stop();
    Mng_GamePlay->game_Over();
    const QString line = KQICPlayRules::gameOverLine(result, Mng_GamePlay->get_SysRuleJd_RstStr());
    add_ChatMsg(host().get_NmMngSysWebMsg(KQHtmlEscape(line)));
    add_GameInfo(line, true);
    const qint32 flash = KQICPlayRules::get_GmOverFlashID(result, localColour());
    if (flash > 0)
        host().showDlg_Flash(flash);
    save_GmQiPu(Mng_GamePlay->Manul_Chs);
    if (SFRM_TYPE == KQRoomKind::Play)
        Mng_GamePlay->Manul_Chs.saveToFile();
    if (ownId() != USER_ROOM)
        SFRM_TYPE = KQRoomKind::LookOn;
    set_GmUsPanelLayout();
    set_ButtonOpe();
    // The diagrams held back during the game, in order of arrival.
    for (const TKQZerinSmcDgm& d : std::exchange(List_HdDgm, {}))
        if (List_ShowDgm.add_SmcDgm(&d) == 1)
            add_ChatMsg(TKQGoUtils::get_HtmlUsScmDgmMsgString_New(d.sdgm_id, d.sdgm_usid, d.sdgm_usnick, d.sdgm_uslvstr,
                                                                  d.sdgm_note, QString(), false));
    host().update_FormCaption();
    emit gameOver(result);
}

// ---- disconnection, returns, entries ------------------------------------------------

void TFrameICHSPlayRoom::dotm_ReCCmBackToGmOther(const QString& usid, bool usisown, bool ownisWhite, qint32 wtlftm,
                                                 qint32 bklftm)
{
    const TKQGoUserInfo* back = hallUser(usid);
    if (!back)
        return;
    if (usisown)
        USER_ROOM = usid;
    else
        USER_CHALLENGER = usid;
    const TKQGoUserInfo* owner = hallUser(USER_ROOM);
    const TKQGoUserInfo* rival = hallUser(USER_CHALLENGER);
    if (!owner || !rival) {
        exit_Room();
        return;
    }
    add_user(back);
    set_GmUsRmShowInfo(USER_ROOM, USER_CHALLENGER, ownisWhite, owner->us_ichs_level, rival->us_ichs_level,
                       owner->user_nickname, rival->user_nickname);
    m_clocks.set_FromRemaining(GM_RuleInfo, wtlftm, bklftm);
    if (SFRM_TYPE == KQRoomKind::Play) {
        Mng_GamePlay->Is_InDiscont = false;
        Timer_HeatBeat.start();
        Mng_GamePlay->set_GmContinue();
        Mng_GamePlay->Mng_Mode = TKQICGMPlayMng::ModePlay;
        set_ButtonOpe();
        const bool black = GM_RuleInfo.stone_col == 2;
        const bool turn = Mng_GamePlay->Game_Turn;
        show_Clocks((black && turn) || (!black && !turn) ? 2 : 1);
    } else {
        show_Clocks(Is_BlackTurn ? 2 : 1);
    }
    discont_Stop();
    Timer_Cal.start();
    const QString text = back->user_nickname + QStringLiteral(" ") + lang().MSG_DISCTCOMBACK;
    if (SFRM_TYPE == KQRoomKind::LookOn)
        add_GameInfo(text, true);
    else if (KQRoomHost())
        KQRoomHost()->Show_KQFMsgDlg(text, 20);
    set_UserListGMOrder();
}

void TFrameICHSPlayRoom::dotm_ReCCmBackToGmSelf(qint32 wtlftm, qint32 bklftm, const QString& ownerid,
                                                const QString& rivalid, bool ownisbk, qint32 regrmct, qint32 stfcut,
                                                const TKQIChsGameRuleInfo& gmrule, const QList<KQIC_MOVPOS>& strec,
                                                const QStringList& uslist)
{
    if (!hallUser(ownerid) || !hallUser(rivalid)) {
        exit_Room();
        return;
    }
    USER_ROOM = ownerid;
    USER_CHALLENGER = rivalid;
    add_userList(uslist);
    add_user(host().own_UserInfo());
    GM_RuleInfo = gmrule;
    GM_RuleInfo.stone_col = KQICPlayRules::returnColour(ownisbk, ownId() == ownerid);
    Mng_GamePlay->GM_RuleInfo = GM_RuleInfo;
    show_GmInfoByRule(GM_RuleInfo);
    set_SelfColorShow();
    AppStdOff_Count = stfcut;
    Reg_Count = regrmct;
    Is_InGaming = true;
    set_RMType_GMPlay();
    Mng_GamePlay->ini_QPAllInfoByCtnGm(&GM_RuleInfo, TKQGoUtils::get_NowDatetimeString(), lang().APP_TITLE,
                                       wt_nickname_show, QString::number(gm_uslv_wt), bk_nickname_show,
                                       QString::number(gm_uslv_bk), QString(), &strec, GM_RuleInfo.stone_col);
    m_clocks.set_FromRemaining(GM_RuleInfo, wtlftm, bklftm);
    const bool black = GM_RuleInfo.stone_col == 2;
    const bool turn = Mng_GamePlay->Game_Turn;
    show_Clocks((black && turn) || (!black && !turn) ? 2 : 1);
    Timer_Cal.start();
    Timer_HeatBeat.start();
    set_ButtonOpe();
    set_UserListGMOrder();
    Panel_LeftBtomTools->setVisible(true);
    set_GmUsPanelLayout();
}

void TFrameICHSPlayRoom::ini_RmInfo_BegLkOn(const QString& wtusid, const QString& bkusid,
                                            const TKQIChsGameRuleInfo& rule)
{
    if (Is_Discuss)
        fp_End(false);
    const TKQGoUserInfo* owner = hallUser(USER_ROOM);
    if (!owner) {
        exit_Room();
        return;
    }
    const bool ownerIsWhite = USER_ROOM == wtusid;
    USER_CHALLENGER = ownerIsWhite ? bkusid : wtusid;
    const TKQGoUserInfo* rival = hallUser(USER_CHALLENGER);
    if (!rival) {
        exit_Room();
        return;
    }
    set_GmUsRmShowInfo(USER_ROOM, USER_CHALLENGER, ownerIsWhite, owner->us_ichs_level, rival->us_ichs_level,
                       owner->user_nickname, rival->user_nickname);
    set_GmRule(rule);
    show_GmInfoByRule(rule);
    set_RMType_GMLkOn();
    Is_InGaming = true;
    Is_BlackTurn = false;
    gm_ovrst.clear();
    Mng_GamePlay->set_IsWhiteDown(true);
    Mng_GamePlay->Mng_Mode = TKQICGMPlayMng::ModeWait;
    Mng_GamePlay->ini_Board();
    m_clocks.set_FromRule(rule);
    show_Clocks(1);
    Timer_Cal.start();
    set_ButtonOpe();
    set_UserListGMOrder();
    Mng_GamePlay->Manul_Chs.game_result.clear();
    ++Now_QPNumID;
    host().update_FormCaption();
}

void TFrameICHSPlayRoom::ini_RmInfo_SAT(const TKQIChsGameRuleInfo& rule, const QList<KQIC_MOVPOS>& strec,
                                        const QString& rmowner, const QString& rmrival, const QString& wtnick,
                                        const QString& bknick, qint32 wtlev, qint32 bklev, bool owisWhite,
                                        qint32 owlftm, qint32 rvlftm)
{
    set_GmRule(rule);
    const bool ownerKnown = hallUser(rmowner) != nullptr, rivalKnown = hallUser(rmrival) != nullptr;
    if (!ownerKnown && !rivalKnown) {
        exit_Room();
        return;
    }
    set_GmUsRmShowInfo(rmowner, rmrival, owisWhite, owisWhite ? wtlev : bklev, owisWhite ? bklev : wtlev,
                       owisWhite ? wtnick : bknick, owisWhite ? bknick : wtnick);
    show_GmInfoByRule(rule);
    Mng_GamePlay->ini_QPAllInfo(&GM_RuleInfo, TKQGoUtils::get_NowDatetimeString(), lang().APP_TITLE, wtnick,
                                QString::number(wtlev), bknick, QString::number(bklev), QString(), &strec);
    set_RMType_GMLkOn();
    Is_InGaming = true;
    Is_BlackTurn = strec.size() % 2 == 1;
    m_clocks.set_FromRemaining(rule, owisWhite ? owlftm : rvlftm, owisWhite ? rvlftm : owlftm);
    show_Clocks(Is_BlackTurn ? 2 : 1);
    set_ButtonOpe();
    set_UserListGMOrder();
    if (ownerKnown && rivalKnown)
        Timer_Cal.start();
    else
        dotrs_SOneDisConnect(ownerKnown ? rmrival : rmowner, QString());
}

void TFrameICHSPlayRoom::set_GmOverShowInfo(const QString& wtnick, const QString& bknick, qint32 wtlev, qint32 bklev,
                                            const QString& result)
{
    set_PlayerDisplay(wtnick, wtlev, bknick, bklev);
    gm_ovrst = result;
    QStringList lines = Mng_GamePlay->Manul_Chs.get_QPInfoShowStrList();
    if (lines.size() > 3)
        lines.removeAt(3); // the date line
    lines.insert(qMax(0, int(lines.size()) - 1), KQICPlayRules::regretLine(lang(), GM_RuleInfo.regt_count));
    add_GameInfo(lines);
}

void TFrameICHSPlayRoom::ini_RmInfo_OVR(const TKQIChsGameRuleInfo& rule, const QList<KQIC_MOVPOS>& strec,
                                        const QString& wtnick, const QString& bknick, qint32 wtlevel, qint32 bklevel,
                                        const QString& ovrst, const QString& usownerid)
{
    if (hallUser(usownerid))
        USER_ROOM = usownerid;
    set_GmRule(rule);
    Mng_GamePlay->ini_QPAllInfo(&GM_RuleInfo, TKQGoUtils::get_NowDatetimeString(), lang().APP_TITLE, wtnick,
                                QString::number(wtlevel), bknick, QString::number(bklevel), ovrst, &strec);
    set_GmOverShowInfo(wtnick, bknick, wtlevel, bklevel, ovrst);
    set_RMType_GMLkOn();
    Is_InGaming = false;
    Timer_Cal.stop();
    set_ButtonOpe();
}

// ---- review -------------------------------------------------------------------------

void TFrameICHSPlayRoom::fp_RecCanDs()
{
    if (ownId() != USER_ROOM)
        return;
    Is_CanDiscuss = true;
    set_ButtonOpe();
    Panel_LeftBtomTools->setVisible(true);
}

void TFrameICHSPlayRoom::show_ReviewTools(bool began)
{
    Panel_LeftBtomTools->setVisible(!began);
    Panel_GmStudyTools->setVisible(began);
}

// ---- the study window ---------------------------------------------------------------

void TFrameICHSPlayRoom::show_StudyDlg()
{
    // After the game the finished record is the game: a review may have stepped the
    // board back, and the board's history alone would lose the later moves.
    TKQICQiPu qp;
    if (!Is_InGaming && !Mng_GamePlay->Manul_Chs.stone_id.isEmpty())
        qp.set_QiPuAttrInfo(&Mng_GamePlay->Manul_Chs);
    else
        save_GmQiPu(qp);
    TDlgIChsQPStudy* dlg = KQICStudyDialog(window());
    dlg->ini_QUInfo(&qp, true);
    dlg->set_RoomNum(get_RoomNum());
    dlg->set_CanSdDgm(is_CanChatMsg);
    dlg->Now_QPNumID = Now_QPNumID;
    dlg->setProperty("kq_room", get_RoomNum());
    show_Centred(dlg);
}

bool TFrameICHSPlayRoom::is_NeedRfhStdyDlg() const
{
    TDlgIChsQPStudy* dlg = KQICStudyDialogIfAny();
    return dlg && dlg->isVisible() && dlg->property("kq_room").toInt() == get_RoomNum() &&
           dlg->Now_QPNumID == Now_QPNumID;
}

qint32 TFrameICHSPlayRoom::is_SelfIsFirst() const
{
    return KQICPlayRules::selfSide(SFRM_TYPE == KQRoomKind::Play, ownId(), gm_usid_wt, gm_usid_bk);
}

void TFrameICHSPlayRoom::fp_NavTo(Nav nav, qint32 stdx)
{
    if (!Is_Discuss)
        return;
    TKQICGMPlayMng& m = *Mng_GamePlay;
    if (nav == Nav::Start || stdx < 0 || m.Mng_Mode != TKQICGMPlayMng::ModeReview) {
        fp_Nav(nav, true);
        return;
    }
    const qint32 before = m.Index_QPStep;
    if (m.doqp_goJump(stdx) && m.Index_QPStep < before)
        m.clear_AddMark();
}

// ---- bets ---------------------------------------------------------------------------

void TFrameICHSPlayRoom::set_MoneyHost(IKQMoneyDlgHost* money)
{
    s_money = money;
}

IKQMoneyDlgHost* TFrameICHSPlayRoom::money_Host() const
{
    return s_money;
}

// ---- board diagrams -----------------------------------------------------------------

QString TFrameICHSPlayRoom::level_Text(const TKQGoUserInfo& u) const
{
    return TKQGoUserInfo::getUserICHSLevelString(u.us_ichs_level);
}

void TFrameICHSPlayRoom::Show_UsScmDgmDlg(const QString& dgmid)
{
    const TKQZerinSmcDgm* d = List_ShowDgm.get_SmcDgm(dgmid);
    if (!d)
        return;
    TDlgIChsQPStudy* dlg = KQICStudyDialog(window());
    dlg->ini_QUInfo(d);
    dlg->set_RoomNum(get_RoomNum());
    dlg->set_CanSdDgm(is_CanChatMsg);
    show_Centred(dlg);
}
