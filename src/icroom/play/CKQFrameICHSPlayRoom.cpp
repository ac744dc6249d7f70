#include "icroom/play/CKQFrameICHSPlayRoom.h"

#include "roomkit/play/CKQChessPlayRoomOfImpl.h"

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
    : TKQChessPlayRoomOf(parent, rmid,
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
    make_Board();
    Mng_GamePlay->onSelfMove = [this](int, const QPoint& s, const QPoint& d, int pw, int r) {
        doself_GoStone(s, d, pw, r);
    };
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
    makePlayer(Panel_FstUser, "Panel_FstUser", Label_FstName, "Label_WTName", SShp_FstRemTime, "SShp_WTRemTime",
               SShp_FstStepTime, "SShp_WTStepTime", Label_FstSecTime, "Label_WTSecTime");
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
    t.whiteLabel = Label_FstName->text();
    t.gameType = GM_RuleInfo.game_type;
    t.result = Mng_GamePlay->Manul_Chs.game_result;
    return KQICPlayRules::frameTitle(lang(), t);
}

void TFrameICHSPlayRoom::set_StoneSoundAffect(bool isplay)
{
    IS_SDPLAY = isplay;
    Mng_GamePlay->set_StoneSoundAffect(isplay);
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

// ---- review -------------------------------------------------------------------------

void TFrameICHSPlayRoom::show_GameTools()
{
    Panel_LeftBtomTools->setVisible(true);
}

void TFrameICHSPlayRoom::show_ReviewTools(bool began)
{
    Panel_LeftBtomTools->setVisible(!began);
    Panel_GmStudyTools->setVisible(began);
}

qint32 TFrameICHSPlayRoom::is_SelfIsFirst() const
{
    return KQICPlayRules::selfSide(SFRM_TYPE == KQRoomKind::Play, ownId(), gm_usid_fst, gm_usid_bk);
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

// ---- what the shared game flow asks of chess -----------------------------------------

qint32 KQICPlayRoomTraits::level(const TKQGoUserInfo& u)
{
    return u.us_ichs_level;
}

QString KQICPlayRoomTraits::levelText(qint32 level)
{
    return TKQGoUserInfo::getUserICHSLevelString(level);
}

QString KQICPlayRoomTraits::gameOverLine(const Mng& m, const QString& result)
{
    return KQICPlayRules::gameOverLine(result, m.get_SysRuleJd_RstStr());
}

// A watcher's board for a new game: white down, the pieces set out.
void KQICPlayRoomTraits::newBoard(Mng& m)
{
    m.set_IsWhiteDown(true);
    m.Mng_Mode = Mng::ModeWait;
    m.ini_Board();
}

TDlgIChsQPStudy* KQICPlayRoomTraits::studyDialog(QWidget* parent)
{
    return KQICStudyDialog(parent);
}

TDlgIChsQPStudy* KQICPlayRoomTraits::studyDialogIfAny()
{
    return KQICStudyDialogIfAny();
}

template class TKQChessPlayRoomOf<KQICPlayRoomTraits>;
