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
    auto* top = new QHBoxLayout;
    Panel_GMUsBase = new QWidget(left);
    Panel_GMUsBase->setObjectName(QStringLiteral("Panel_GMUsBase"));
    Panel_GMUsBase->setFixedWidth(150);
    auto* us = new QVBoxLayout(Panel_GMUsBase);
    TKQGoResourceMIX* res = KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr;
    auto makePlayer = [&](QWidget*& panel, const char* pname, QLabel*& face, const char* fname, QLabel*& piece,
                          const char* iname, int pieceIdx, QLabel*& name, const char* nname, QLabel*& rem,
                          const char* rname, QLabel*& step, const char* sname, QLabel*& sec, const char* cname) {
        panel = new QWidget(Panel_GMUsBase);
        panel->setObjectName(QLatin1String(pname));
        auto* pv = new QVBoxLayout(panel);
        pv->setContentsMargins(2, 2, 2, 2);
        // The face and the side's piece above the name.
        auto* pics = new QHBoxLayout;
        face = makeLabel(panel, fname);
        face->setFixedSize(48, 48);
        face->setScaledContents(true);
        face->setStyleSheet(QStringLiteral("border: 1px solid rgb(138,122,85); background: white;"));
        piece = makeLabel(panel, iname);
        piece->setFixedSize(24, 24);
        piece->setScaledContents(true);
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
    makePlayer(Panel_SctUser, "Panel_SctUser", Image_BKFace, "Image_BKFace", ImgStone_S, "ImgStone_S", 1,
               Label_BlackName, "Label_BlackName", SShp_BkRemTime, "SShp_BkRemTime", SShp_BkStepTime, "SShp_BkStepTime",
               Label_BKSecTime, "Label_BKSecTime");
    makePlayer(Panel_FstUser, "Panel_FstUser", Image_RedFace, "Image_RedFace", ImgStone_F, "ImgStone_F", 0,
               Label_FstName, "Label_RedName", SShp_FstRemTime, "SShp_RedRemTime", SShp_FstStepTime, "SShp_RedStepTime",
               Label_FstSecTime, "Label_RedSecTime");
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
    connect(ListView_RoomUser->header(), &QHeaderView::sectionClicked, this, &TFrameCCHSPlayRoom::sort_UserList);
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
    item(PopMenu_User, "MenuUs_PlayApply", L.MENU_PLAYAPPLY, [this](const QString& id) {
        if (TKQCChsTrsBean* bean = KQCChsTrsBean())
            bean->dotrs_CChsGMApply(id);
        // The request line is the same for every game.
        if (const QString line = host().get_GMApplyWebStr_Go(id); !line.isEmpty())
            add_ChatMsg(line);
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
    Label_FstBet = makeLabel(Panel_Bet, "Label_RdBetRate", QStringLiteral("0%"));
    Label_SctBet = makeLabel(Panel_Bet, "Label_BkBetRate", QStringLiteral("0%"));
    Btn_ToBet = makeButton(Panel_Bet, "Btn_ToBet", L.BET_GODLGCAP);
    Btn_BetInfo = makeButton(Panel_Bet, "Btn_BetInfo", L.BET_BETCLRINFO);
    bet->addWidget(new QLabel(L.CAP_RED, Panel_Bet));
    bet->addWidget(Label_FstBet);
    bet->addWidget(new QLabel(L.CAP_BLACK, Panel_Bet));
    bet->addWidget(Label_SctBet);
    bet->addStretch();
    bet->addWidget(Btn_ToBet);
    bet->addWidget(Btn_BetInfo);
    Panel_Bet->setVisible(false);
    rv->addWidget(Panel_Bet);
    connect(Btn_ToBet, &QPushButton::clicked, this, &TFrameCCHSPlayRoom::to_Bet);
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
    connect(Edit_Chat, &QLineEdit::returnPressed, this, &TFrameCCHSPlayRoom::send_ChatInput);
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
        sendRoom(KQTrs::TKQAct_CChsGmRegApp);
    });
    connect(Btn_StandOff, &QPushButton::clicked, this, [this] {
        if (AppStdOff_Count >= KQCCPlayRules::MaxDrawOffers) {
            Btn_StandOff->setEnabled(false);
            add_GameInfo(lang().MSG_GMRMSTDOFFOVF, true);
            add_ChatMsg(host().get_NmMngSysWebMsg(KQHtmlEscape(lang().MSG_GMRMSTDOFFOVF)));
            return;
        }
        if (!ask(lang().MSG_ASAPPSTDOFF))
            return;
        game_Pause();
        sendRoom(KQTrs::TKQAct_CChsGmStdOffApp);
        ++AppStdOff_Count;
        set_ButtonOpe();
        add_ChatMsg(host().get_NmMngSysWebMsg(KQHtmlEscape(KQCCPlayRules::drawOfferText(lang(), AppStdOff_Count))));
    });
    connect(Btn_ToLoss, &QPushButton::clicked, this, [this] {
        if (SFRM_TYPE == KQRoomKind::Play && ask(lang().MSG_ACQSURRD))
            doself_Surrender();
    });
    wire_ReviewButtons();
    connect(ChkBox_AddMark, &QCheckBox::toggled, this, [this](bool on) { Mng_GamePlay->dofp_setAddCharMode(on); });
    connect(Btn_TrsBoard, &QPushButton::clicked, this, [this] { Mng_GamePlay->to_TrsBoard(); });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { host().opt_FullScreen(); });
    connect(Btn_ShowTools, &QPushButton::clicked, this, &TFrameCCHSPlayRoom::switch_BtmTools);
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { Mng_GamePlay->to_PaintBoardCod(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, &TFrameCCHSPlayRoom::show_StudyDlg);
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] {
        if (is_InPlyGming() && !ask(lang().MSG_QTRMINGMING + QStringLiteral("  ") + lang().MSG_ACQSURE))
            return;
        exit_Room();
    });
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
    row->setData(0, Qt::UserRole, usid);
    row->setText(0, u ? u->user_nickname : usid);
    row->setText(1, u ? TKQGoUserInfo::getUserCCHSLevelString(u->us_cchs_level) : QString());
    row->setText(2, u ? QString::number(u->us_cchs_wins) : QString());
    row->setText(3, u ? QString::number(u->us_cchs_fails) : QString());
    // The sort keys of the level, wins and losses columns (0 for an unknown user).
    row->setData(1, Qt::UserRole, u ? u->us_cchs_level : 0);
    row->setData(2, Qt::UserRole, u ? u->us_cchs_wins : 0);
    row->setData(3, Qt::UserRole, u ? u->us_cchs_fails : 0);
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

void TFrameCCHSPlayRoom::net_ConnectionLost()
{
    const QString own = ownId();
    if (!is_InPlyGming() || own.isEmpty() || (own != gm_usid_fst && own != gm_usid_bk))
        return;
    Timer_Cal.stop();
    Timer_HeatBeat.stop();
    discont_Stop();
    Is_InGaming = false;
    gm_ovrst = lang().ERR_GMCUTOFF;
    save_GmQiPu(Mng_GamePlay->Manul_Chs);
    Mng_GamePlay->Manul_Chs.saveToFile();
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

qint32 KQCCPlayRoomTraits::level(const TKQGoUserInfo& u)
{
    return u.us_cchs_level;
}

QString KQCCPlayRoomTraits::levelText(qint32 level)
{
    return TKQGoUserInfo::getUserCCHSLevelString(level);
}

QString KQCCPlayRoomTraits::gameOverLine(const Mng& m, const QString& result)
{
    const TKQCCMovPsList& h = m.the_board.play_history.stone_movs;
    return KQCCPlayRules::gameOverLine(result, qint32(h.size()), h.isEmpty() ? QString() : h.last().mv_rule_rst);
}

// A watcher's board for a new game: red down, the pieces set out.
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
