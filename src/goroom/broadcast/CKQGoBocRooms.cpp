/*
 * Runs the two Go broadcast rooms, the commentator's and the audience's, on one base class that
 * builds the widgets and handles chat, users, bets and diagrams. A live move goes to two boards:
 * the small board, which stays on the live game, and the room's own manager behind bocManager(),
 * which may be replaying or studying an earlier position. A changed position ends in set_NowStIdx,
 * which reloads the commentary page with the diagrams stored for that move; a changed Now_Mod ends
 * in set_FmUsOpeByModeChg, which switches the buttons. A derived constructor has to create its
 * manager first and then call finish_Create, since the base constructor has no manager to work
 * with.
 */
#include "goroom/broadcast/CKQGoBocRooms.h"
#include "core/CKQTextLimits.h"

#include "controls/CKQEventHook.h"
#include "controls/CKQGoUtilsWidgets.h"
#include "controls/CDialogFaceImgs.h"
#include "controls/CKQWebPane.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "go/CKQGoSGFInfo.h"
#include "roomkit/money/CKQBetRules.h"
#include "goroom/broadcast/CKQGoBocBoardMng.h"
#include "beans/CKQGoTrsBeanSend.h"
#include "roomkit/common/CKQNavStrip.h"
#include "roomkit/common/CKQRoomChatRight.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace KQBocMode;

namespace {

// The last move at which a bet may still be placed. do_ToBet compares with <=, so live index 50
// opens the bet dialog and 51 refuses.
constexpr int kBetMoveLimit = 50;
// Column 0 of a user row carries the user id under this role. Rows are found by it, because the
// visible text is a nickname cut for display and can't identify a user.
constexpr int kUserIdRole = Qt::UserRole + 1;

// Texts from the server shown as they are, never as markup.
QLabel* plainLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    // A QLabel guesses the format by default and would render a name that looks like HTML as rich
    // text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Red sits in the lowest byte, then green, then blue: 0xFF8000 gives red 0, green 128, blue 255.
// Bits above the 24th are dropped.
QColor fromKQColor(TKQColor c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Opens the menu with its top left corner the given number of pixels above the button's.
// QMenu::popup wants screen coordinates, hence the mapping, and it returns at once, so items have
// to be enabled or hidden before this call.
void popupAbove(QMenu* menu, QWidget* button, int above)
{
    menu->popup(button->mapToGlobal(QPoint(0, -above)));
}

} // namespace

// ---- the shared room -------------------------------------------------------------------

TKQGoBocRoomBase::TKQGoBocRoomBase(qint32 rmid, TKQRoomHost* host, IKQGoBocRoomHost* boc, QWidget* parent)
    : TKQGoFrameInterface(rmid, parent)
    , m_host(host)
    , m_boc(boc)
{
    // bocManager() must not be called from this constructor or from build_Controls directly: the
    // derived object doesn't exist yet. The handlers connected there may use it, because they run
    // on a later click.
    const TKQGOLangDic& L = m_host->LANG_DIC();
    // From here on the right to bet is just taken away, by BetInfo_NormChg for a manager and by
    // do_ToBet past the move limit.
    is_selfcanbet = TKQBetRules::userMayBet(m_boc->own_User());
    // Comes before the small board, which needs Panel_BocBd as its parent.
    build_Controls();
    Boc_SmallBdMng = std::make_unique<TKQGoBocSmallBdMng>(Panel_BocBd, m_host->RES_MIX(), 19);
    // Both boards receive the same live moves, so a second sound would be heard for one stone.
    // set_StoneSoundAffect switches the other board alone for the same reason.
    Boc_SmallBdMng->Is_SoundPlay = false;
    KQOnEvent(Panel_BocBd, QEvent::Resize, [this] { Boc_SmallBdMng->set_Resize(); });
    // Broadcast games are handled as 19-line games without handicap throughout; show_BocGmInfo
    // forces the same values on what the server sends.
    Boc_GmInfo.gm_road = 19;
    // Stand in for the players' names until show_BocGmInfo has them.
    Label_BlackName->setText(L.CAP_BLACK);
    Label_WhiteName->setText(L.CAP_WHITE);
}

// Defined here, where the board managers' full types are included, as a unique_ptr needs them to
// delete what it holds.
TKQGoBocRoomBase::~TKQGoBocRoomBase() = default;

QPushButton* TKQGoBocRoomBase::makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Lays out two columns: the board with its tool row on the left, which takes the spare width, and
// a right column fixed at 340 pixels. The derived constructors add their own buttons to these
// panels afterwards, through the layouts set here.
void TKQGoBocRoomBase::build_Controls()
{
    const TKQGOLangDic& L = m_host->LANG_DIC();
    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(2, 2, 2, 2);
    top->setSpacing(3);

    Panel_LeftBase = new QWidget(this);
    Panel_LeftBase->setObjectName(QStringLiteral("Panel_LeftBase"));
    auto* left = new QVBoxLayout(Panel_LeftBase);
    left->setContentsMargins(0, 0, 0, 0);
    Panel_LftTopBase = new QWidget(Panel_LeftBase);
    Panel_LftTopBase->setObjectName(QStringLiteral("Panel_LftTopBase"));
    Panel_LftTopBase->setMinimumSize(420, 420);
    left->addWidget(Panel_LftTopBase, 1);
    Panel_LftBtmBase = new QWidget(Panel_LeftBase);
    Panel_LftBtmBase->setObjectName(QStringLiteral("Panel_LftBtmBase"));
    auto* btm = new QVBoxLayout(Panel_LftBtmBase);
    btm->setContentsMargins(2, 2, 2, 2);
    Panel_LBTlsBase = new QWidget(Panel_LftBtmBase);
    Panel_LBTlsBase->setObjectName(QStringLiteral("Panel_LBTlsBase"));
    auto* tools = new QHBoxLayout(Panel_LBTlsBase);
    tools->setContentsMargins(0, 0, 0, 0);
    using Step = KQNavStrip::Step;
    // The helper captures locals by reference, so it may be used inside this method but not kept
    // for later.
    auto nav = [&](Step s) { return KQNavStrip::pushButton(Panel_LBTlsBase, s, KQNavStrip::plainSymbol(s), &L); };
    KQNavStrip::makeMoves({&Btn_goStart, &Btn_goPres5, &Btn_goPres, &Btn_goNext, &Btn_goNext5, &Btn_goEnd}, nav);
    Edit_GoJump = new QLineEdit(Panel_LBTlsBase);
    Edit_GoJump->setObjectName(QStringLiteral("Edit_GoJump"));
    Edit_GoJump->setFixedWidth(44);
    Btn_goJump = nav(Step::Jump);
    for (QPushButton* b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump}) {
        b->setFixedWidth(b == Btn_goJump ? 36 : 30);
        tools->addWidget(b);
        // The entry field goes in right after the End button, which leaves it between End and Jump
        // in the row.
        if (b == Btn_goEnd)
            tools->addWidget(Edit_GoJump);
    }
    btm->addWidget(Panel_LBTlsBase, 0, Qt::AlignHCenter);
    left->addWidget(Panel_LftBtmBase);
    top->addWidget(Panel_LeftBase, 1);

    // The two buttons lie on the board panel outside any layout. finish_Create installs the resize
    // handler that places them.
    Btn_ShowCodP = makeButton(Panel_LftTopBase, "Btn_ShowCodP", QStringLiteral("#"));
    Btn_ShowCodP->setToolTip(L.HINT_BOARDCOD);
    Btn_FullScreenP = makeButton(Panel_LftTopBase, "Btn_FullScreenP", QStringLiteral("[]"));
    Btn_FullScreenP->setToolTip(L.CAP_FULLSCREEN);
    for (QPushButton* b : {Btn_ShowCodP, Btn_FullScreenP})
        b->setFixedSize(18, 18);

    Panel_RightBase = new QWidget(this);
    Panel_RightBase->setObjectName(QStringLiteral("Panel_RightBase"));
    Panel_RightBase->setFixedWidth(340);
    auto* right = new QVBoxLayout(Panel_RightBase);
    right->setContentsMargins(0, 0, 0, 0);
    Panel_BocBdBase = new QWidget(Panel_RightBase);
    Panel_BocBdBase->setObjectName(QStringLiteral("Panel_BocBdBase"));
    Panel_BocBdBase->setFixedHeight(236);
    auto* bdl = new QHBoxLayout(Panel_BocBdBase);
    bdl->setContentsMargins(0, 0, 0, 0);
    Panel_BocBd = new QWidget(Panel_BocBdBase);
    Panel_BocBd->setObjectName(QStringLiteral("Panel_BocBd"));
    Panel_BocBd->setFixedSize(232, 232);
    bdl->addWidget(Panel_BocBd, 0, Qt::AlignHCenter);
    right->addWidget(Panel_BocBdBase);

    PageControl1 = new QTabWidget(Panel_RightBase);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setElideMode(Qt::ElideRight);
    // The pages are made without a parent; addTab hands them to the tab widget, which then owns
    // them.
    TbSht_GM = new QWidget;
    TbSht_GM->setObjectName(QStringLiteral("TbSht_GM"));
    auto* gm = new QVBoxLayout(TbSht_GM);
    gm->setContentsMargins(1, 1, 1, 1);
    WB_GMVaryMsg = new TKQWebPane(TbSht_GM);
    WB_GMVaryMsg->setObjectName(QStringLiteral("WB_GMVaryMsg"));
    gm->addWidget(WB_GMVaryMsg, 1);

    Panel_Bet = new QWidget(TbSht_GM);
    Panel_Bet->setObjectName(QStringLiteral("Panel_Bet"));
    auto* bet = new QGridLayout(Panel_Bet);
    bet->setContentsMargins(2, 2, 2, 2);
    Label_BkBet = plainLabel(Panel_Bet, "Label_BkBet");
    Label_WtBet = plainLabel(Panel_Bet, "Label_WtBet");
    Panel_BetBar = new QFrame(Panel_Bet);
    Panel_BetBar->setObjectName(QStringLiteral("Panel_BetBar"));
    // BetInfo_NormChg reads this width to divide the bar between the two shapes, which have no
    // layout and are placed with setGeometry.
    Panel_BetBar->setFixedSize(200, 10);
    Shape_BkBet = new QFrame(Panel_BetBar);
    Shape_BkBet->setObjectName(QStringLiteral("Shape_BkBet"));
    Shape_BkBet->setStyleSheet(QStringLiteral("background:#202020"));
    Shape_WtBet = new QFrame(Panel_BetBar);
    Shape_WtBet->setObjectName(QStringLiteral("Shape_WtBet"));
    Shape_WtBet->setStyleSheet(QStringLiteral("background:#f0f0f0;border:1px solid #909090"));
    Btn_Cheer = makeButton(Panel_Bet, "Btn_Cheer", L.CAP_BETASSHINT);
    Btn_BetInfo = makeButton(Panel_Bet, "Btn_BetInfo", L.CAP_BETINFOHINT);
    Btn_ToBet = makeButton(Panel_Bet, "Btn_ToBet", L.CAP_ROOMBET);
    bet->addWidget(Label_BkBet, 0, 0);
    bet->addWidget(Panel_BetBar, 0, 1, 1, 2);
    bet->addWidget(Label_WtBet, 0, 3);
    bet->addWidget(Btn_Cheer, 1, 0, 1, 2);
    bet->addWidget(Btn_BetInfo, 1, 2);
    bet->addWidget(Btn_ToBet, 1, 3);
    gm->addWidget(Panel_Bet);
    // Shown by BetInfo_NormChg once a bet status other than 1 arrives.
    Panel_Bet->hide();
    PageControl1->addTab(TbSht_GM, L.CAP_GMINFOHINT);

    TbSht_RM = new QWidget;
    TbSht_RM->setObjectName(QStringLiteral("TbSht_RM"));
    auto* rm = new QVBoxLayout(TbSht_RM);
    rm->setContentsMargins(1, 1, 1, 1);
    Panel_ChatBase = new QWidget(TbSht_RM);
    Panel_ChatBase->setObjectName(QStringLiteral("Panel_ChatBase"));
    auto* chat = new QVBoxLayout(Panel_ChatBase);
    chat->setContentsMargins(0, 0, 0, 0);
    ListView_RoomUser = new QTreeWidget(Panel_ChatBase);
    ListView_RoomUser->setObjectName(QStringLiteral("ListView_RoomUser"));
    ListView_RoomUser->setRootIsDecorated(false);
    ListView_RoomUser->setColumnCount(4);
    ListView_RoomUser->setHeaderLabels({L.USER_ROOMUSER, L.USER_LEVEL, L.USER_WINCT, L.USER_FAILCT});
    // Two fifths of the right column's 340 pixels less 3, that is 133. It has to be changed
    // together with Panel_RightBase's width.
    ListView_RoomUser->setColumnWidth(0, 340 * 2 / 5 - 3);
    // Without this the header sends no sectionClicked and sort_Users is not reached. Qt's own
    // sorting stays off, since it would compare the cells as text.
    ListView_RoomUser->header()->setSectionsClickable(true);
    // The tree emits customContextMenuRequested just under this policy.
    ListView_RoomUser->setContextMenuPolicy(Qt::CustomContextMenu);
    chat->addWidget(ListView_RoomUser, 2);
    WB_ChatInfo = new TKQWebPane(Panel_ChatBase);
    WB_ChatInfo->setObjectName(QStringLiteral("WB_ChatInfo"));
    SWebBws_ChatInfo = new TKQWebBSUtil(this, WB_ChatInfo);
    chat->addWidget(WB_ChatInfo, 3);
    auto* chatRow = new QHBoxLayout;
    Edit_Chat = new QLineEdit(Panel_ChatBase);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    Btn_PreChatMsg = makeButton(Panel_ChatBase, "Btn_PreChatMsg", QStringLiteral("..."));
    Btn_PreChatMsg->setToolTip(L.PRECHAT_TITLE);
    Btn_ChatImgs = makeButton(Panel_ChatBase, "Btn_ChatImgs", QStringLiteral(":)"));
    for (QPushButton* b : {Btn_PreChatMsg, Btn_ChatImgs})
        b->setFixedWidth(30);
    chatRow->addWidget(Edit_Chat, 1);
    chatRow->addWidget(Btn_PreChatMsg);
    chatRow->addWidget(Btn_ChatImgs);
    chat->addLayout(chatRow);
    rm->addWidget(Panel_ChatBase);
    PageControl1->addTab(TbSht_RM, L.CAP_RMINFOHINT);

    TbSht_GmInfo = new QWidget;
    TbSht_GmInfo->setObjectName(QStringLiteral("TbSht_GmInfo"));
    auto* info = new QVBoxLayout(TbSht_GmInfo);
    auto* names = new QHBoxLayout;
    Label_BlackName = plainLabel(TbSht_GmInfo, "Label_BlackName");
    Label_WhiteName = plainLabel(TbSht_GmInfo, "Label_WhiteName");
    names->addWidget(Label_BlackName);
    names->addWidget(Label_WhiteName);
    info->addLayout(names);
    Memo_GmInfo = new QPlainTextEdit(TbSht_GmInfo);
    Memo_GmInfo->setObjectName(QStringLiteral("Memo_GmInfo"));
    Memo_GmInfo->setReadOnly(true);
    info->addWidget(Memo_GmInfo, 1);
    PageControl1->addTab(TbSht_GmInfo, L.BOC_GMCLRINFO);
    // The column is too narrow for the three captions on a small screen: an elided one
    // reads whole under the pointer.
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabToolTip(i, PageControl1->tabText(i));
    right->addWidget(PageControl1, 1);

    auto* bottom = new QGridLayout;
    Btn_RStudy = makeButton(Panel_RightBase, "Btn_RStudy", L.BOC_QPSTUDY);
    Btn_RShowNum = makeButton(Panel_RightBase, "Btn_RShowNum", L.CAP_SHOWNUM);
    Btn_ROrbit = makeButton(Panel_RightBase, "Btn_ROrbit", L.CAP_ORBITJUDGE);
    Btn_RMenu = makeButton(Panel_RightBase, "Btn_RMenu", L.CAP_MENU);
    Btn_RExtRoom = makeButton(Panel_RightBase, "Btn_RExtRoom", L.CAP_EXITROOM);
    // Fills a grid three buttons wide: numbers 0 to 2 land in the first row, 3 and 4 in the
    // second, so Btn_RExtRoom with number 4 gets row 1, column 1.
    int at = 0;
    for (QPushButton* b : {Btn_RStudy, Btn_RShowNum, Btn_ROrbit, Btn_RMenu, Btn_RExtRoom}) {
        bottom->addWidget(b, at / 3, at % 3);
        ++at;
    }
    right->addLayout(bottom);
    top->addWidget(Panel_RightBase);

    // R_UsOptMenu is opened for ordinary users and PMnu_RmMenu for managers; the choice falls in
    // the derived rooms' Btn_RMenu handlers.
    R_UsOptMenu = new QMenu(this);
    R_UsOptMenu->setObjectName(QStringLiteral("R_UsOptMenu"));
    Menu_RmImpolite = R_UsOptMenu->addAction(L.MENU_CMNG_RMIMPOLITE);
    Menu_SaveSGF = R_UsOptMenu->addAction(L.CAP_SGFSAVE);
    PMnu_RmMenu = new QMenu(this);
    PMnu_RmMenu->setObjectName(QStringLiteral("PMnu_RmMenu"));
    Mnu_ShowSmallBD = PMnu_RmMenu->addAction(L.BOC_SHOWSMALLBD);
    Mnu_HideSmallBD = PMnu_RmMenu->addAction(L.BOC_HIDESMALLBD);
    // The two items are not in an exclusive action group, so show_SmallBoard has to set both ticks
    // itself.
    for (QAction* a : {Mnu_ShowSmallBD, Mnu_HideSmallBD})
        a->setCheckable(true);
    Mnu_ShowSmallBD->setChecked(true);
    PMnu_RmMenu->addSeparator();
    Mnu_RmNotRmd = PMnu_RmMenu->addAction(L.BOC_RMNOTRMD);
    // Becomes visible when a manager opens the room menu.
    Mnu_RmNotRmd->setVisible(false);

    PopMenu_WBOpe = new QMenu(this);
    PopMenu_WBOpe->setObjectName(QStringLiteral("PopMenu_WBOpe"));
    const std::pair<QString, const char*> fonts[] = {
        {L.MENU_INCFTSIZE, "inc_ftsize"}, {L.MENU_DECFTSIZE, "dec_ftsize"}, {L.MENU_DFTFTSIZE, "dft_ftsize"}};
    // The id points to a string literal, so the handler may keep the pointer after the local array
    // is gone; the init capture copies it out of the structured binding.
    for (const auto& [cap, id] : fonts)
        connect(PopMenu_WBOpe->addAction(cap), &QAction::triggered, this, [this, id = id] {
            // One menu serves more than one pane. popup_PaneMenu notes which one it was opened
            // for, and the page itself changes its font size when the element with this id is
            // clicked.
            if (m_menuPane)
                m_menuPane->clickElement(QLatin1String(id));
        });
    // The commentary pane's menu; the chat pane has its own.
    WB_GMVaryMsg->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(WB_GMVaryMsg, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popup_PaneMenu(WB_GMVaryMsg, WB_GMVaryMsg->mapToGlobal(p)); });
    connect(Btn_PreChatMsg, &QPushButton::clicked, this,
            [this] { m_boc->popup_PreChatMenu(get_RoomNum(), Btn_PreChatMsg->mapToGlobal(QPoint(0, -2))); });
    connect(Btn_ChatImgs, &QPushButton::clicked, this, [this] { m_boc->pickInto(Btn_ChatImgs, Edit_Chat); });

    // Wiring of what both rooms do alike.
    connect(Edit_Chat, &QLineEdit::returnPressed, this, [this] { send_Chat(); });
    connect(Btn_ToBet, &QPushButton::clicked, this, [this] { do_ToBet(); });
    connect(Btn_BetInfo, &QPushButton::clicked, this, [this] { do_BetInfo(); });
    Btn_Cheer->setEnabled(false);
    connect(Btn_ROrbit, &QPushButton::clicked, this, [this] { toshow_OrbitJudge(); });
    connect(Btn_RShowNum, &QPushButton::clicked, this, [this] { bocManager()->to_paintNum(); });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { bocManager()->draw_boardcod(); });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { m_boc->opt_FullScreen(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { show_LiveStudy(); });
    connect(Menu_SaveSGF, &QAction::triggered, this, [this] { save_LiveRecord(); });
    connect(Menu_RmImpolite, &QAction::triggered, this, [this] { m_boc->dotrs_USCallNTMNG(get_RoomNum(), 2); });
    connect(Mnu_ShowSmallBD, &QAction::triggered, this, [this] { show_SmallBoard(true); });
    connect(Mnu_HideSmallBD, &QAction::triggered, this, [this] { show_SmallBoard(false); });
    // The item is greyed once the request has gone out, which keeps a second click from sending it
    // again.
    connect(Mnu_RmNotRmd, &QAction::triggered, this, [this] {
        m_boc->dts_NtMngRevkBCRM(Relat_RMId, get_RoomNum());
        Mnu_RmNotRmd->setEnabled(false);
    });
    connect(ListView_RoomUser->header(), &QHeaderView::sectionClicked, this, [this](int c) { sort_Users(c); });
    // A scroll area reports this position relative to its viewport, so it is mapped from there;
    // mapping from the tree itself would be off by the height of the header.
    connect(ListView_RoomUser, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (QTreeWidgetItem* row = ListView_RoomUser->currentItem())
            m_boc->popup_UserMenu(get_UsOpeMenu(row->data(0, kUserIdRole).toString()),
                                  ListView_RoomUser->viewport()->mapToGlobal(p));
    });
    // Passes on clicks whose element id equals ev and ignores the rest. The inner handler copies
    // ev and fn because it outlives this helper.
    auto hook = [this](TKQWebPane* pane, const char* ev, std::function<void(const QString&)> fn) {
        connect(pane, &TKQWebPane::elementClicked, this, [ev, fn](const QString& id, const QString& v) {
            if (id == QLatin1String(ev))
                fn(v);
        });
    };
    // The clicked element's value is the diagram's id, looked up in the commentator's diagrams
    // here and in the users' diagrams for the chat pane below.
    hook(WB_GMVaryMsg, "hd_scdgevent", [this](const QString& v) { open_BocDiagram(v); });
    SWebBws_ChatInfo->add_DgmHook([this](const QString& v) { open_UserDiagram(v); });
    SWebBws_ChatInfo->add_UserHook([this](const QString& v) { chat_UserClicked(v, QCursor::pos()); });
    SWebBws_ChatInfo->add_CmimHook([this](qint32 rmid) { m_boc->dotrs_AppComInRoom(rmid); });
    // The page text is kept beside the pane because append_BocPane inserts later fragments into
    // it.
    m_bocHtml = TKQGoUtils::get_HtmlPageString();
    WB_GMVaryMsg->loadHtml(m_bocHtml);
}

// Second half of the construction, called by the derived constructors once their board manager
// exists. It needs bocManager() and the derived set_FmUsOpeByModeChg, neither of which the base
// constructor could reach.
void TKQGoBocRoomBase::finish_Create()
{
    TKQGoBocRecordMng* mng = bocManager();
    mng->Room_ID = get_RoomNum();
    // Places the board's buttons by hand along the right edge. On a panel of 420 by 420 the
    // full-screen button goes to (400, 3) and the coordinate button to (400, 375), which leaves
    // the corner below free for the commentator's toolbar button.
    KQOnEvent(Panel_LftTopBase, QEvent::Resize, [this, mng] {
        mng->set_Resize();
        const int w = Panel_LftTopBase->width(), h = Panel_LftTopBase->height();
        Btn_FullScreenP->move(w - 20, 3);
        Btn_ShowCodP->move(w - 20, h - 45);
        // Keeps the buttons above the other widgets on the panel, where the board would otherwise
        // hide them.
        Btn_ShowCodP->raise();
        Btn_FullScreenP->raise();
    });
    // The own row goes in first, without waiting for a user list. The false keeps the audience
    // room from taking the own user for the commentator.
    if (const TKQGoUserInfo* own = m_boc->own_User())
        add_user(*own, false);
    // Puts the buttons into the state of the manager's starting mode.
    set_FmUsOpeByModeChg();
}

// Without a known own user the answer is no, so the ordinary menu is used.
bool TKQGoBocRoomBase::isManager() const
{
    const TKQGoUserInfo* own = m_boc->own_User();
    return own && own->ustype_CanMnyZRCntRm();
}

void TKQGoBocRoomBase::reset_GoImg()
{
    Boc_SmallBdMng->reset_GoImg(m_host->RES_MIX());
    bocManager()->reset_GoImg(m_host->RES_MIX());
}

void TKQGoBocRoomBase::set_StoneSoundAffect(bool isplay)
{
    bocManager()->Is_SoundPlay = isplay;
}

// The pane has to be noted before the menu opens, as the menu's actions read m_menuPane when they
// are triggered.
void TKQGoBocRoomBase::popup_PaneMenu(TKQWebPane* pane, const QPoint& globalpos)
{
    m_menuPane = pane;
    PopMenu_WBOpe->popup(globalpos);
}

// Both ticks are set from the argument. A click on an item that is already ticked would untick it,
// and this restores the tick.
void TKQGoBocRoomBase::show_SmallBoard(bool isshow)
{
    Panel_BocBdBase->setVisible(isshow);
    Mnu_ShowSmallBD->setChecked(isshow);
    Mnu_HideSmallBD->setChecked(!isshow);
}

// ---- game information --------------------------------------------------------------

void TKQGoBocRoomBase::show_BocGmInfo(const KQGO_GAMEINFO& gminfo)
{
    const TKQGOLangDic& L = m_host->LANG_DIC();
    // The whole record is taken over first and the two fixed values are then written over it.
    // Boc_GmInfo later feeds the window title, the bet dialogs and the saved record.
    Boc_GmInfo = gminfo;
    Boc_GmInfo.gm_road = 19;
    Boc_GmInfo.gm_hdcap = 0;
    Label_BlackName->setText(gminfo.bk_name);
    Label_WhiteName->setText(gminfo.wt_name);
    // Takes the template by value because QString::replace changes the string it is called on; the
    // dictionary's text stays as it is.
    auto tpl = [](QString t, const QString& v) { return t.replace(QStringLiteral("%1%"), v); };
    QStringList lines{QStringLiteral("============"),
                      gminfo.gm_name,
                      L.GAME_BLACK + QStringLiteral(" : ") + gminfo.bk_name + QStringLiteral(" , ") + gminfo.bk_level,
                      L.GAME_WHITE + QStringLiteral(" : ") + gminfo.wt_name + QStringLiteral(" , ") + gminfo.wt_level,
                      tpl(L.BOC_GMLMTM, TKQGoUtils::get_TimeStringShow(gminfo.gm_lmttm)),
                      tpl(L.BOC_GMLMSEC, QString::number(gminfo.gm_lmtsec)),
                      tpl(L.BOC_GMLMSCT, QString::number(gminfo.gm_lmtsecct)),
                      tpl(L.BOC_BKYETCT, gminfo.gm_bkyet),
                      gminfo.gm_otherinfo};
    // An empty or one-character result counts as no result yet. get_FrameTitleInfo applies the
    // same test.
    if (gminfo.gm_result.size() > 1)
        lines << gminfo.gm_result;
    lines << QStringLiteral("============");
    Memo_GmInfo->setPlainText(lines.join(QLatin1Char('\n')));
}

// Joins the room number, the game name, the players and the result, leaving out what is not known.
// The text is built from Boc_GmInfo, so update_FormCaption has to follow show_BocGmInfo and not
// precede it.
QString TKQGoBocRoomBase::get_FrameTitleInfo() const
{
    const TKQGOLangDic& L = m_host->LANG_DIC();
    QString t = QString(L.ROOM_GOBDRM).replace(QStringLiteral("%1%"), QString::number(get_RoomNum()));
    if (!Boc_GmInfo.gm_name.isEmpty())
        t += QStringLiteral("  ") + Boc_GmInfo.gm_name + QStringLiteral("  ");
    // The players appear as a pair or not at all, white first; one missing name would leave a
    // title with an empty side.
    if (!Boc_GmInfo.wt_name.isEmpty() && !Boc_GmInfo.bk_name.isEmpty())
        t += Boc_GmInfo.wt_name + QStringLiteral("【") + L.CAP_WHITE + QStringLiteral("】") + QStringLiteral(" VS  ") +
             Boc_GmInfo.bk_name + QStringLiteral("【") + L.CAP_BLACK + QStringLiteral("】") + QStringLiteral("   ");
    if (Boc_GmInfo.gm_result.size() > 1)
        t += Boc_GmInfo.gm_result;
    return t;
}

// ---- the live game -------------------------------------------------------------------

void TKQGoBocRoomBase::ntRc_GmStart()
{
    // The phase is 2 while a game runs and 3 once ntRc_GmOver has been called; ini_FstSetInfo
    // takes 1 as a room without a game to load.
    gm_now_mode = 2;
    Boc_SmallBdMng->game_Start(19, 0);
    TKQGOGameRuleInfo rule;
    rule.game_road = 19;
    rule.yield_count = 0;
    bocManager()->net_RmGoStart(rule);
    bocManager()->SGF_Info->set_SGFGameInfo(Boc_GmInfo);
    set_FmUsOpeByModeChg();
    // This line goes into the page alone and not into the stored diagrams, so the next change of
    // move, which reloads the pane, removes it.
    append_BocPane(TKQGoUtils::get_HtmlBocVYDgmOnlyText(m_host->LANG_DIC().BOC_GMSTART));
}

void TKQGoBocRoomBase::ntRc_GmGoSt(qint32 posx, qint32 posy, qint32, qint32, qint32, qint32, qint32 stcol)
{
    // The small board takes every live stone, whatever the main board is doing. That is why the
    // live record and the bet limit are read from it.
    Boc_SmallBdMng->game_NetGoStone(posx, posy, stcol);
    TKQGoBocRecordMng* mng = bocManager();
    mng->net_RmGoStone(posx, posy, stcol);
    // In Study or Replay the user is looking at another position, so the commentary stays on that
    // move and doesn't jump to the new one.
    if (mng->Now_Mod == Live)
        set_NowStIdx(mng->St_Index);
}

void TKQGoBocRoomBase::ntRc_GmPassOne()
{
    // A pass counts as a move on both boards, and the commentary follows under the same condition
    // as for a stone.
    Boc_SmallBdMng->game_PassOne();
    TKQGoBocRecordMng* mng = bocManager();
    mng->net_RmGoPass();
    if (mng->Now_Mod == Live)
        set_NowStIdx(mng->St_Index);
}

void TKQGoBocRoomBase::ntRc_GmRegretOne()
{
    Boc_SmallBdMng->game_Regret();
    TKQGoBocRecordMng* mng = bocManager();
    // Taking back a move can leave the manager in another mode, for instance when the position
    // being viewed no longer exists. The mode is compared afterwards and the buttons are refreshed
    // if it differs.
    const int before = mng->Now_Mod;
    mng->net_RmRegret();
    // The index is now lower than the one shown, so the page is reloaded; true tells the page
    // builder that a move was taken back.
    if (mng->Now_Mod == Live)
        set_NowStIdx(mng->St_Index, true);
    if (mng->Now_Mod != before)
        set_FmUsOpeByModeChg();
}

void TKQGoBocRoomBase::ntRc_GmOver(const QString& gmresult, const QString& otherinfo)
{
    // Set ahead of the rest, because the commentator's exit menu offers to end the room in phase 3
    // and in no other.
    gm_now_mode = 3;
    // Works on a copy, so the names and times already known are kept and the result alone is new.
    KQGO_GAMEINFO info = Boc_GmInfo;
    info.gm_result = gmresult;
    show_BocGmInfo(info);
    Boc_SmallBdMng->game_Over();
    // Both texts come from the server and go into HTML here, so they are escaped. In the
    // information memo the result is set as plain text and needs no escaping.
    append_BocPane(TKQGoUtils::get_HtmlSystemTipsString(QString(), KQHtmlEscape(gmresult) + QStringLiteral("。 ") +
                                                                       KQHtmlEscape(otherinfo)));
    set_FmUsOpeByModeChg();
    m_boc->update_FormCaption();
}

void TKQGoBocRoomBase::ntRc_GmInfoChg(const KQGO_GAMEINFO& gminfo)
{
    KQGO_GAMEINFO info = gminfo;
    // An update that carries no result must not wipe one already announced: after a game has
    // ended, a changed game name alone leaves the shown result in place.
    if (info.gm_result.isEmpty())
        info.gm_result = Boc_GmInfo.gm_result;
    show_BocGmInfo(info);
    m_boc->update_FormCaption();
}

// ---- the commentary pane and diagrams -------------------------------------------------

void TKQGoBocRoomBase::load_BocPane(const QString& html)
{
    // Replacing the stored text drops the fragments appended for the previous move.
    m_bocHtml = html;
    WB_GMVaryMsg->loadHtml(html);
}

void TKQGoBocRoomBase::append_BocPane(const QString& html)
{
    // The fragment goes into the page text too, so that a page still loading gets it.
    const int at = m_bocHtml.lastIndexOf(QStringLiteral("</body>"));
    // The fragment goes in front of the closing body tag, or at the end of the text when there is
    // none.
    m_bocHtml.insert(at < 0 ? m_bocHtml.size() : at, html);
    WB_GMVaryMsg->appendToBody(html);
    // The page's own element does the scrolling, so it is clicked after the fragment has been
    // added.
    WB_GMVaryMsg->clickElement(QStringLiteral("auto_scroll"));
}

// Moves the commentary to the given move. The navigation methods' results are passed in unchecked,
// so this is where an index that is no move gets filtered out.
void TKQGoBocRoomBase::set_NowStIdx(int stidx, bool isregt)
{
    // A negative index leaves the pane as it is. So does the current index, since a reload would
    // lose the lines appended to the page, such as the game's start or result.
    if (stidx < 0 || stidx == Now_StIdx)
        return;
    // Has to match the page in the pane: open_BocDiagram looks a clicked diagram up under this
    // index.
    Now_StIdx = stidx;
    load_BocPane(TKQGoUtils::get_HtmlPageString_Boc(ChessGo, stidx, ScmDgm_BOC.get_dgmlist(stidx), isregt));
}

// Fills in the nickname and level from the users known here, the own user first and then the hall.
// Whatever the diagram carried is overwritten, and both become empty when its user is unknown.
void TKQGoBocRoomBase::fill_Owner(TKQZerinSmcDgm& dgm) const
{
    const TKQGoUserInfo* own = m_boc->own_User();
    const TKQGoUserInfo* u = own && own->user_id == dgm.sdgm_usid ? own : m_boc->hall_User(dgm.sdgm_usid);
    dgm.sdgm_usnick = u ? u->user_nickname : QString();
    dgm.sdgm_uslvstr = u ? u->get_UsLevelStr_InLstVw(ChessGo) : QString();
}

void TKQGoBocRoomBase::rec_ScmDgmByBoc(const TKQZerinSmcDgm& dgm)
{
    TKQZerinSmcDgm copy(dgm);
    fill_Owner(copy);
    // Stored for its move even when another one is on screen; n is the number under which the pane
    // shows it.
    const int n = ScmDgm_BOC.add_SmcDgm(copy.sdgm_stdidx, &copy);
    // With move 30 on screen, a diagram for move 28 is just stored. It shows up when the user goes
    // to move 28 and set_NowStIdx builds that page from the store.
    if (copy.sdgm_stdidx != Now_StIdx)
        return;
    // Without a position and without marks there is nothing to open, so the note is shown as text.
    // Otherwise the line carries the id by which a click finds the diagram.
    if (copy.sdgm_qpinfo.isEmpty() && copy.sdgm_admkinfo.isEmpty())
        append_BocPane(TKQGoUtils::get_HtmlBocVYDgmOnlyText(copy.sdgm_note));
    else
        append_BocPane(TKQGoUtils::get_HtmlBocVYDgmShow(n, copy.sdgm_id, copy.sdgm_note));
}

void TKQGoBocRoomBase::rec_ScmDgmByUser(const TKQZerinSmcDgm& dgm)
{
    TKQZerinSmcDgm copy(dgm);
    fill_Owner(copy);
    // Diagrams from users are kept apart from the commentator's and are not bound to a move. They
    // appear in the chat at once, whatever position is on the board.
    ScmDgm_User.add_SmcDgm(&copy);
    QString lv, img;
    m_boc->doSet_UsWebScrLvAndIcImgUrl(copy.sdgm_usid, ChessGo, lv, img);
    add_ChatMsg(TKQGoUtils::get_HtmlUsScmDgmMsgString_New(copy.sdgm_id, copy.sdgm_usid, copy.sdgm_usnick, lv,
                                                          copy.sdgm_note, img, false));
}

namespace {
void openDiagram(IKQGoBocRoomHost* boc, const TKQZerinSmcDgm* d, qint32 rmid, bool cansend)
{
    // An id that is no longer known and a note without a position both end here, and no dialog
    // opens.
    if (!d || d->sdgm_qpinfo.isEmpty())
        return;
    TKQGoSGFInfo rec;
    // The loader answers 1 when the record could be read. The dialog then opens at the end of the
    // record, where the diagram's last stone is.
    if (rec.loadFromString(d->sdgm_qpinfo, false) == 1)
        boc->toShowStudyDlg_Go(rec, rmid, cansend, -1);
}
} // namespace

void TKQGoBocRoomBase::open_BocDiagram(const QString& dgmid)
{
    // The lookup needs the move as well as the id; a link in the pane belongs to the move now
    // shown, so Now_StIdx is the right one.
    openDiagram(m_boc, ScmDgm_BOC.get_SmcDgm(Now_StIdx, dgmid), get_RoomNum(), is_CanDgmMsg);
}

void TKQGoBocRoomBase::open_UserDiagram(const QString& dgmid)
{
    openDiagram(m_boc, ScmDgm_User.get_SmcDgm(dgmid), get_RoomNum(), is_CanDgmMsg);
}

void TKQGoBocRoomBase::chat_UserClicked(const QString& usid, const QPoint& globalpos)
{
    if (!usid.isEmpty())
        m_boc->popup_UserMenu(get_UsOpeMenu(usid), globalpos);
}

void TKQGoBocRoomBase::reset_WebFont()
{
    SWebBws_ChatInfo->reset_WebFont();
}

QString TKQGoBocRoomBase::chatPaneHtml() const
{
    return SWebBws_ChatInfo->shownHtml();
}

// ---- the live game's record -------------------------------------------------------------

std::unique_ptr<TKQGoSGFInfo> TKQGoBocRoomBase::liveRecord() const
{
    // The record comes from the small board, so it holds the live game even while the main board
    // shows a study or an earlier move. It is null when the board has no record to give.
    auto rec = Boc_SmallBdMng->get_NowStudyDlgSgfObj();
    if (!rec)
        return nullptr;
    rec->set_SGFGameInfo(Boc_GmInfo);
    // Written after the game information, so that the readable time text is what remains in the
    // record.
    rec->game_timelimit = QString(m_host->LANG_DIC().BOC_GMLMTM)
                              .replace(QStringLiteral("%1%"), TKQGoUtils::get_TimeStringShow(Boc_GmInfo.gm_lmttm));
    return rec;
}

void TKQGoBocRoomBase::show_LiveStudy()
{
    // Without a record the click does nothing. studyJumpTo() lets the audience room open the
    // dialog at the move being browsed.
    if (auto rec = liveRecord())
        m_boc->toShowStudyDlg_Go(*rec, get_RoomNum(), is_CanDgmMsg, studyJumpTo());
}

void TKQGoBocRoomBase::save_LiveRecord()
{
    auto rec = liveRecord();
    if (!rec) {
        m_host->Show_KQFMsgDlg(m_host->LANG_DIC().ERR_NOSGFINFOTOSAVE);
        return;
    }
    rec->saveToFileByNODate();
}

// ---- territory estimate -------------------------------------------------------------------

void TKQGoBocRoomBase::toshow_OrbitJudge()
{
    TKQGoBocRecordMng* mng = bocManager();
    // The manager's flag decides and not the dialog's visibility, since it tells whether the board
    // still carries an estimate.
    if (mng->IsOrbit_Judge) {
        toclose_OrbitJudge();
        return;
    }
    const QList<int> r = mng->orbit_calc();
    // The dialog is given all the values together, so a shorter list is taken as no estimate and
    // nothing is shown.
    if (r.size() < 6)
        return;
    // The judgement panel with the scores, the lead and the stones taken and judged dead.
    if (!Dlg_OrbitJudge)
        Dlg_OrbitJudge = new TDialogOrbitJudgeShow(m_host, this);
    // The dialog is created on the first estimate and from then on reused; closing the estimate
    // merely hides it.
    Dlg_OrbitJudge->show_Judgement(r, mng->Logic_Board->dead_black, mng->Logic_Board->dead_white);
}

void TKQGoBocRoomBase::toclose_OrbitJudge()
{
    // The estimate is dropped first and the board painted afterwards, or the old marks would be
    // drawn once more.
    bocManager()->orbit_cancel();
    bocManager()->to_Repaint();
    // The dialog may not exist yet, as it is made with the first successful estimate.
    if (Dlg_OrbitJudge)
        Dlg_OrbitJudge->hide();
}

// ---- chat ------------------------------------------------------------------------------------

void TKQGoBocRoomBase::add_ChatMsg(const QString& webmsg)
{
    SWebBws_ChatInfo->add_WebShowMsg(webmsg);
}

void TKQGoBocRoomBase::send_Chat()
{
    const QString text = Edit_Chat->text();
    // The line is cleared whatever happens next, so a refused text disappears from the field too.
    // The text was copied before.
    Edit_Chat->clear();
    if (text.isEmpty() || !is_CanChatMsg)
        return;
    // A text caught by the word filter is not sent; the sender alone sees the reminder in his own
    // chat pane.
    if (m_boc->is_InWordShield(text)) {
        add_ChatMsg(m_boc->get_SysTipsWordCivility());
        return;
    }
    m_boc->dotrs_SendChatTxtMsg(get_RoomNum(), text);
}

void TKQGoBocRoomBase::set_CanChat(bool canchat)
{
    // The right to send diagrams goes in by address, so it can change together with the right to
    // chat; it is what the study dialogs receive as cansend. The three widgets listed are the ways
    // to enter a chat line.
    const QString tip = KQRoomChatRight::apply(canchat, m_boc->is_CanChatAll(), is_CanChatMsg, &is_CanDgmMsg,
                                               {Btn_PreChatMsg, Edit_Chat, Btn_ChatImgs}, m_host->LANG_DIC());
    if (!tip.isEmpty())
        add_ChatMsg(tip);
}

// ---- users -------------------------------------------------------------------------------------

QTreeWidgetItem* TKQGoBocRoomBase::find_UserRow(const QString& usid) const
{
    // Compares the ids stored in the rows from top to bottom. The answer is null for a user who
    // isn't listed, and the callers rely on that.
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i)
        if (ListView_RoomUser->topLevelItem(i)->data(0, kUserIdRole).toString() == usid)
            return ListView_RoomUser->topLevelItem(i);
    return nullptr;
}

void TKQGoBocRoomBase::write_UserRow(QTreeWidgetItem* row, const TKQGoUserInfo& user) const
{
    row->setText(0, KQShownText(user.user_nickname, KQNameShownMax));
    row->setText(1, user.get_UsLevelStr_InLstVw(ChessGo));
    row->setText(2, QString::number(user.user_wins));
    row->setText(3, QString::number(user.user_fails));
    row->setData(0, kUserIdRole, user.user_id);
    const TKQGoUserInfo* own = m_boc->own_User();
    // A user who is neither the own user nor in the hall is shown grey, as there is no entry for
    // him to look up.
    const bool known = (own && own->user_id == user.user_id) || m_boc->hall_User(user.user_id);
    // The default brush is set as well, because a row is written again on updates and could still
    // be grey from before.
    for (int c = 0; c < 4; ++c)
        row->setForeground(c, known ? QBrush() : QBrush(QColor(0x80, 0x80, 0x80)));
    // Has to come after the loop, which would paint over the colour of the level column.
    if (known)
        row->setForeground(
            1, fromKQColor(TKQGoUserInfo::getUsScrLevelColor_ByChess(user.get_UsScr_WithChsTp(ChessGo), ChessGo)));
}

// Rewrites the header of the first column with the number of rows, as in "(12)" after the caption.
// It must follow whatever adds or removes a row.
void TKQGoBocRoomBase::refresh_UserCaption()
{
    ListView_RoomUser->headerItem()->setText(0, m_host->LANG_DIC().USER_ROOMUSER + QStringLiteral("(") +
                                                    QString::number(ListView_RoomUser->topLevelItemCount()) +
                                                    QStringLiteral(")"));
}

void TKQGoBocRoomBase::add_user(const TKQGoUserInfo& user, bool)
{
    const TKQGoUserInfo* own = m_boc->own_User();
    // For the own user the room's own entry is preferred to the one passed in.
    const TKQGoUserInfo& shown = own && own->user_id == user.user_id ? *own : user;
    QTreeWidgetItem* row = find_UserRow(user.user_id);
    // A user who is added twice keeps his one row, which is simply written again.
    if (!row)
        row = new QTreeWidgetItem(ListView_RoomUser);
    write_UserRow(row, shown);
    refresh_UserCaption();
}

void TKQGoBocRoomBase::del_user(const QString& usid)
{
    // Deleting a tree item takes it out of the tree, and deleting null does nothing, so an unknown
    // user needs no check.
    delete find_UserRow(usid);
    refresh_UserCaption();
}

void TKQGoBocRoomBase::update_user(const TKQGoUserInfo& newuser)
{
    // Updates may come for users who aren't in this room; they must not create a row.
    if (QTreeWidgetItem* row = find_UserRow(newuser.user_id))
        write_UserRow(row, newuser);
}

void TKQGoBocRoomBase::sort_Users(int column)
{
    // Columns 1 to 3 can be sorted, the names can't. With fewer than two rows there is nothing to
    // do, and the direction isn't flipped either.
    if (column < 1 || column > 3 || ListView_RoomUser->topLevelItemCount() < 2)
        return;
    // The direction turns with each sort, also when the column changes: wins sorted upwards and
    // then a click on losses gives losses downwards.
    Sort_FQ = !Sort_FQ;
    Comp_Sort = column;
    QList<QTreeWidgetItem*> rows;
    // Taking the rows out passes their ownership to this list, so the method must not return
    // before addTopLevelItems has given them back.
    while (ListView_RoomUser->topLevelItemCount() > 0)
        rows << ListView_RoomUser->takeTopLevelItem(0);
    // The own row is left out of the sorting and put in front again afterwards.
    const TKQGoUserInfo* own = m_boc->own_User();
    QTreeWidgetItem* ownRow = nullptr;
    if (own)
        for (QTreeWidgetItem* r : rows)
            if (r->data(0, kUserIdRole).toString() == own->user_id)
                ownRow = r;
    // With no own row the pointer is null and nothing is removed, since the list holds no null
    // entries.
    rows.removeAll(ownRow);
    // Compares numbers and not the cell texts, under which 10 would come before 9. Levels are
    // words, so they are turned into a rank first.
    auto key = [column](const QTreeWidgetItem* r) {
        return column == 1 ? TKQGoUserInfo::getUsGoLevIntVal(r->text(1)) : r->text(column).toInt();
    };
    // Users with equal values keep their previous order, so sorting by losses and then by wins
    // leaves equal wins ordered by losses.
    std::stable_sort(rows.begin(), rows.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return Sort_FQ ? key(a) < key(b) : key(a) > key(b);
    });
    if (ownRow)
        rows.prepend(ownRow);
    ListView_RoomUser->addTopLevelItems(rows);
    // Lets a derived room correct the finished order; the audience room moves the commentator to
    // the top.
    after_Sort();
}

TKQBocUserMenu TKQGoBocRoomBase::get_UsOpeMenu(const QString& usid) const
{
    const TKQGoUserInfo* own = m_boc->own_User();
    // The own user is found even if the hall has no entry for him. When neither source knows the
    // id the target is null, and forUser returns a menu with nothing to do but the room and the id
    // filled in.
    const TKQGoUserInfo* target = own && own->user_id == usid ? own : m_boc->hall_User(usid);
    return TKQBocUserMenu::forUser(get_RoomNum(), usid, own, target, m_boc->hall_IsFriend(usid),
                                   m_boc->hall_IsBlocked(usid));
}

// ---- bets ------------------------------------------------------------------------------------------

void TKQGoBocRoomBase::BetInfo_NormChg(qint32 betstus, qint32 whatmy, const QString& fstbet, const QString& allbet)
{
    // Such a manager may not bet, whatever userMayBet answered at the start.
    if (const TKQGoUserInfo* own = m_boc->own_User(); own && own->ustype_IsNormMng())
        is_selfcanbet = false;
    // The values are kept even when the panel is hidden next; do_ToBet hands zrrmbet_whatmy on to
    // the bet dialog.
    zrrmbet_status = betstus;
    zrrmbet_whatmy = whatmy;
    zrrmbet_fst = fstbet;
    zrrmbet_all = allbet;
    if (betstus == 1) {
        Panel_Bet->hide();
        return;
    }
    // An unreadable amount becomes 0, which sends a bad total to the branch without bets below.
    // The fst amount is black's side.
    const qint64 fst = fstbet.toLongLong(), all = allbet.toLongLong();
    const int base = Panel_BetBar->width();
    // Rules out a division by zero and a share outside 0 to 100.
    if (all > 0 && fst >= 0 && fst <= all) {
        // With 333 of 1000 on black b is 33, so white gets 100 - 33 = 67 and the labels add up to
        // 100 despite the rounding. On the bar of 200 pixels the shapes become 33 * 199 / 100 = 65
        // and 67 * 199 / 100 = 133 wide.
        const int b = int(fst * 100 / all);
        Label_BkBet->setText(QString::number(b) + QStringLiteral("%"));
        Label_WtBet->setText(QString::number(100 - b) + QStringLiteral("%"));
        Shape_BkBet->setGeometry(0, 0, b * (base - 1) / 100, Panel_BetBar->height());
        Shape_WtBet->setGeometry(Shape_BkBet->width(), 0, (100 - b) * (base - 1) / 100, Panel_BetBar->height());
    } else {
        Label_BkBet->setText(QStringLiteral("0%"));
        Label_WtBet->setText(QStringLiteral("0%"));
        // Without usable amounts each side shows a sliver of 2 pixels at its end of the bar.
        Shape_BkBet->setGeometry(0, 0, 2, Panel_BetBar->height());
        Shape_WtBet->setGeometry(base - 2, 0, 2, Panel_BetBar->height());
    }
    Panel_Bet->show();
    Btn_Cheer->setEnabled(false);
    Btn_BetInfo->setEnabled(true);
    // In status 2 the button depends on the own right to bet, in status 3 it is off for everyone.
    // Other values leave it as it was.
    if (betstus == 2)
        Btn_ToBet->setEnabled(is_selfcanbet);
    else if (betstus == 3)
        Btn_ToBet->setEnabled(false);
}

void TKQGoBocRoomBase::BetInfo_RecClrInfo(qint32 betstus, qint32 whatmy, const QString& selfbetsct,
                                          const QString& selfbetfst, const QString& fstbet, const QString& allbet)
{
    // The panel is brought up to date before the dialog opens, so both show the same totals.
    BetInfo_NormChg(betstus, whatmy, fstbet, allbet);
    // Ends the wait that do_BetInfo began by disabling the button. It is repeated here because
    // BetInfo_NormChg returns early in status 1 and leaves the button alone.
    Btn_BetInfo->setEnabled(true);
    m_boc->show_BetInfoDialog(get_RoomNum(), ChessGo, selfbetsct, selfbetfst, fstbet, allbet, Boc_GmInfo.wt_name,
                              Boc_GmInfo.bk_name, whatmy);
}

void TKQGoBocRoomBase::do_ToBet()
{
    // The move number is taken from the small board, so stepping back on the main board doesn't
    // reopen the betting.
    if (is_selfcanbet && Boc_SmallBdMng->get_NowStoneIndex() <= kBetMoveLimit) {
        m_boc->show_BetDialog(get_RoomNum(), ChessGo, Boc_GmInfo.wt_name, Boc_GmInfo.bk_name, zrrmbet_whatmy);
        return;
    }
    // Once the live game has passed the limit the right is gone for good, even if moves are taken
    // back later.
    if (Boc_SmallBdMng->get_NowStoneIndex() > kBetMoveLimit)
        is_selfcanbet = false;
    Btn_ToBet->setEnabled(false);
    m_host->Show_KQFMsgDlg(m_host->LANG_DIC().BET_OVSTCTSERR);
}

void TKQGoBocRoomBase::do_BetInfo()
{
    // Keeps a second request from going out while the answer is awaited; BetInfo_RecClrInfo
    // enables the button again.
    Btn_BetInfo->setEnabled(false);
    m_boc->dts_ZRMny_AppRmidBtClrInfo(get_RoomNum());
}

void TKQGoBocRoomBase::leave_FullScreen()
{
    // opt_FullScreen is the same call the full-screen button makes, so without this test leaving a
    // room could switch full screen on.
    if (m_boc->is_FullScreen())
        m_boc->opt_FullScreen();
}

// ---- the commentator's room ---------------------------------------------------------------------------

TFrameBocRoom::TFrameBocRoom(qint32 rmid, TKQRoomHost* host, IKQGoBocRoomHost* boc, QWidget* parent)
    : TKQGoBocRoomBase(rmid, host, boc, parent)
{
    setObjectName(QStringLiteral("TFrameBocRoom"));
    // The base constructor has already made the panel this board is placed on.
    Boc_BdMng = std::make_unique<TKQGoBocPSDMng>(Panel_LftTopBase, host->RES_MIX(), 19);
    Boc_BdMng->Trs_Bean = boc->goSender();
    if (host)
        Boc_BdMng->Room_ID = rmid;
    // The handlers connected in build_Tools keep a plain pointer to the manager, so it must exist
    // by now. finish_Create comes after, because it refreshes buttons that build_Tools creates.
    build_Tools();
    finish_Create();
    // The commentator depends on the global chat switch alone; the audience room asks the list of
    // barred rooms instead. It runs last since it may write a tip into the chat pane.
    set_CanChat(m_boc->is_CanChatAll());
}

TFrameBocRoom::~TFrameBocRoom() = default;

TKQGoBocRecordMng* TFrameBocRoom::bocManager() const
{
    return Boc_BdMng.get();
}

void TFrameBocRoom::build_Tools()
{
    const TKQGOLangDic& L = m_host->LANG_DIC();
    // The cast relies on build_Controls having given this panel a QHBoxLayout, and the one further
    // down on a QVBoxLayout. Both must change together.
    auto* tools = static_cast<QHBoxLayout*>(Panel_LBTlsBase->layout());
    Btn_Study = makeButton(Panel_LBTlsBase, "Btn_Study", L.CAP_STUDYPAUSE);
    Btn_Restore = makeButton(Panel_LBTlsBase, "Btn_Restore", L.CAP_STUDYRESTORE);
    ChkBox_Add = new QCheckBox(L.BOC_ADDCHART, Panel_LBTlsBase);
    ChkBox_Add->setObjectName(QStringLiteral("ChkBox_Add"));
    Btn_ClrMark = makeButton(Panel_LBTlsBase, "Btn_ClrMark", L.CAP_CLEARMARK);
    // The list needs one element type, so the different widgets are cast to their common base.
    for (QWidget* w : {static_cast<QWidget*>(Btn_Study), static_cast<QWidget*>(Btn_Restore),
                       static_cast<QWidget*>(ChkBox_Add), static_cast<QWidget*>(Btn_ClrMark)})
        tools->addWidget(w);
    auto* note = new QHBoxLayout;
    auto* cap = new QLabel(L.BOC_VRYDGMNTCAP, Panel_LftBtmBase);
    cap->setObjectName(QStringLiteral("Label_VryDgmNoteCap"));
    cap->setStyleSheet(QStringLiteral("color:maroon"));
    Memo_GmVaryText = new QPlainTextEdit(Panel_LftBtmBase);
    Memo_GmVaryText->setObjectName(QStringLiteral("Memo_GmVaryText"));
    Memo_GmVaryText->setFixedHeight(44);
    Btn_UpChange = makeButton(Panel_LftBtmBase, "Btn_UpChange", L.BOC_UPBOCSTDY);
    note->addWidget(cap);
    note->addWidget(Memo_GmVaryText, 1);
    note->addWidget(Btn_UpChange);
    static_cast<QVBoxLayout*>(Panel_LftBtmBase->layout())->addLayout(note);

    Btn_ShowTools = makeButton(Panel_LftTopBase, "Btn_ShowTools", QStringLiteral("_"));
    Btn_ShowTools->setFixedSize(18, 18);
    Btn_ShowTools->setToolTip(L.HINT_HIDETOOLBAR);
    // A second resize handler on the panel, beside the one from finish_Create. It puts this button
    // into the bottom right corner, at (400, 400) on a panel of 420 by 420.
    KQOnEvent(Panel_LftTopBase, QEvent::Resize, [this] {
        Btn_ShowTools->move(Panel_LftTopBase->width() - 20, Panel_LftTopBase->height() - 20);
        Btn_ShowTools->raise();
    });

    PMU_ExtRm = new QMenu(this);
    PMU_ExtRm->setObjectName(QStringLiteral("PMU_ExtRm"));
    Mnu_ExtMtnRm = PMU_ExtRm->addAction(L.BOC_EXTMTRM);
    Mnu_ExtDelRm = PMU_ExtRm->addAction(L.BOC_EXTDSRM);

    // The handlers keep this plain pointer, which stays valid because the manager is created once
    // and not replaced.
    TKQGoBocPSDMng* m = Boc_BdMng.get();
    // Pairs each button with the manager's step, which returns the index to show, or a negative
    // one that set_NowStIdx ignores.
    const std::pair<QPushButton*, std::function<int()>> nav[] = {
        {Btn_goStart, [m] { return m->rmw_go_Start(); }}, {Btn_goPres5, [m] { return m->rmw_go_Pres5(); }},
        {Btn_goPres, [m] { return m->rmw_go_Pres(); }},   {Btn_goNext, [m] { return m->rmw_go_Next(); }},
        {Btn_goNext5, [m] { return m->rmw_go_Next5(); }}, {Btn_goEnd, [m] { return m->rmw_go_End(); }}};
    // The function is copied into the handler, as the array ends with this method.
    for (const auto& [b, fn] : nav)
        connect(b, &QPushButton::clicked, this, [this, fn = fn] { step(fn()); });
    connect(Btn_goJump, &QPushButton::clicked, this, [this, m] {
        bool ok = false;
        const int n = Edit_GoJump->text().trimmed().toInt(&ok);
        // Text that is no number, as well as 0 and negative numbers, is ignored without a message.
        // Going to the start has its own button.
        if (ok && n > 0)
            step(m->rmw_go_ToNum(n));
    });
    connect(Btn_Study, &QPushButton::clicked, this, [this, m] {
        m->set_Mode_ToStudy();
        set_FmUsOpeByModeChg();
    });
    // Leaving the study changes the mode and possibly the position, so the buttons and the
    // commentary are both brought back into line with the manager.
    connect(Btn_Restore, &QPushButton::clicked, this, [this, m] {
        m->set_Mode_ToStudyOver();
        set_FmUsOpeByModeChg();
        set_NowStIdx(m->St_Index);
    });
    connect(ChkBox_Add, &QCheckBox::toggled, this, [m](bool on) { m->set_MarkMode(on); });
    connect(Btn_ClrMark, &QPushButton::clicked, this, [this, m] {
        m->rmw_clrAllMark();
        // The box is set to follow the manager here; without the blocker its toggled signal would
        // call set_MarkMode again.
        const QSignalBlocker block(ChkBox_Add);
        ChkBox_Add->setChecked(m->Mark_Mode == TKQGoShowManager::MarkLetter);
    });
    connect(Btn_UpChange, &QPushButton::clicked, this, [this] { to_uploadGMStudy(); });
    // L refers to the host's dictionary and not to a local object, so the handler may go on using
    // it as long as the host lives.
    connect(Btn_ShowTools, &QPushButton::clicked, this, [this, &L] {
        const bool show = !Panel_LftBtmBase->isVisible();
        Panel_LftBtmBase->setVisible(show);
        Btn_ShowTools->setToolTip(show ? L.HINT_HIDETOOLBAR : L.HINT_SHOWTOOLBAR);
    });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] {
        // Before the game is over the commentator can leave and have the room kept; afterwards he
        // can only end it. exit_RoomEnd tests the phase once more.
        Mnu_ExtDelRm->setEnabled(gm_now_mode == 3);
        Mnu_ExtMtnRm->setEnabled(gm_now_mode != 3);
        popupAbove(PMU_ExtRm, Btn_RExtRoom, 68);
    });
    connect(Mnu_ExtMtnRm, &QAction::triggered, this, [this] { exit_Room(); });
    connect(Mnu_ExtDelRm, &QAction::triggered, this, [this] { exit_RoomEnd(); });
    connect(Btn_RMenu, &QPushButton::clicked, this, [this] {
        if (isManager()) {
            // The base leaves this item hidden, and it is shown from the moment a manager opens
            // the menu.
            Mnu_RmNotRmd->setVisible(true);
            popupAbove(PMnu_RmMenu, Btn_RMenu, 42);
        } else {
            popupAbove(R_UsOptMenu, Btn_RMenu, 68);
        }
    });
}

// Takes the index from a navigation call. A step can also change the mode, so the mode last shown
// is compared and the buttons are refreshed just when it differs; a refresh at every step would be
// wasted work.
void TFrameBocRoom::step(int r)
{
    set_NowStIdx(r);
    if (Boc_BdMng->Now_Mod != m_shownMode)
        set_FmUsOpeByModeChg();
}

void TFrameBocRoom::set_FmUsOpeByModeChg()
{
    const int mode = Boc_BdMng->Now_Mod;
    m_shownMode = mode;
    // Stepping back is possible in every mode but None, also during a study. Stepping forward,
    // jumping and starting a study need Live or Replay, while restoring, uploading and marking
    // need Study.
    const bool none = mode == None, study = mode == Study, browse = mode == Live || mode == Replay;
    for (QPushButton* b : {Btn_goStart, Btn_goPres5, Btn_goPres})
        b->setEnabled(!none);
    for (QWidget* w :
         {static_cast<QWidget*>(Btn_goNext), static_cast<QWidget*>(Btn_goNext5), static_cast<QWidget*>(Btn_goEnd),
          static_cast<QWidget*>(Btn_goJump), static_cast<QWidget*>(Edit_GoJump), static_cast<QWidget*>(Btn_Study)})
        w->setEnabled(browse);
    for (QPushButton* b : {Btn_Restore, Btn_UpChange, Btn_ClrMark})
        b->setEnabled(study);
    for (QPushButton* b : {Btn_ROrbit, Btn_RShowNum, Btn_RStudy})
        b->setEnabled(!none);
    {
        // The box starts unticked after each refresh. The blocker keeps that from reaching the
        // manager as a change of its mark mode.
        const QSignalBlocker block(ChkBox_Add);
        ChkBox_Add->setChecked(false);
    }
    ChkBox_Add->setEnabled(study);
    Memo_GmVaryText->setReadOnly(!study);
}

void TFrameBocRoom::ini_FstSetInfo(qint32 relatrm, const QList<TKQZerinSmcDgm>& dgms, qint32, qint32, qint32, qint32,
                                   const QList<TKQGoStone>& stids, qint32 gmphase, const KQGO_GAMEINFO& gminfo)
{
    gm_now_mode = gmphase;
    Relat_RMId = relatrm;
    show_BocGmInfo(gminfo);
    // In phase 1 no game has begun: the boards stay empty and ntRc_GmStart sets them up later.
    if (gmphase != 1) {
        Boc_SmallBdMng->ini_StonesInfo(19, 0, stids);
        Boc_BdMng->ini_StonesInfo(gmphase, 19, stids, 0);
        // The diagrams have to be stored before set_NowStIdx below, which builds the page from
        // them.
        for (const TKQZerinSmcDgm& d : dgms)
            ScmDgm_BOC.add_SmcDgm(d.sdgm_stdidx, &d);
        Boc_BdMng->SGF_Info->set_SGFGameInfo(Boc_GmInfo);
        set_NowStIdx(Boc_BdMng->St_Index);
    }
    set_FmUsOpeByModeChg();
    m_boc->update_FormCaption();
}

void TFrameBocRoom::add_userList(const QStringList& usids)
{
    // Ids the hall doesn't know are skipped, since there is no entry to write into a row.
    for (const QString& id : usids)
        if (const TKQGoUserInfo* u = m_boc->hall_User(id))
            add_user(*u, false);
}

void TFrameBocRoom::rec_ScmDgmByBoc(const TKQZerinSmcDgm& dgm)
{
    // The base stores and shows the diagram first; what follows ends the lock that
    // to_uploadGMStudy put on the note and the button.
    TKQGoBocRoomBase::rec_ScmDgmByBoc(dgm);
    // After the study has been left the controls belong to another mode and must stay disabled. In
    // Study the old note is cleared, so the next upload starts with an empty one.
    if (Boc_BdMng->Now_Mod == Study) {
        Btn_UpChange->setEnabled(true);
        Memo_GmVaryText->clear();
        Memo_GmVaryText->setReadOnly(false);
    }
}

void TFrameBocRoom::to_uploadGMStudy()
{
    bool hasText = false;
    const QString note = TKQGoUtilsWidgets::get_MemoLinesString(Memo_GmVaryText, hasText);
    std::unique_ptr<TKQZerinSmcDgm> dgm = Boc_BdMng->get_NowScmDgm();
    // Without a diagram the method leaves before anything is locked, so the note can still be
    // edited.
    if (!dgm)
        return;
    // The manager supplies the position, and the sender and the note are added here.
    dgm->sdgm_usid = m_host->get_OwnUserId();
    dgm->sdgm_note = hasText ? note : QString();
    // The button and the note stay locked until a commentator's diagram arrives in rec_ScmDgmByBoc
    // or the mode changes, which prevents a double upload.
    Btn_UpChange->setEnabled(false);
    Memo_GmVaryText->setReadOnly(true);
    // The diagram remains owned here and is deleted when the method ends; get() only lends it to
    // the request.
    if (TKQGoTrsBeanSend* s = m_boc->goSender())
        s->dts_GOAppBOCMngScmDgm(get_RoomNum(), dgm.get());
}

void TFrameBocRoom::leave(bool isend)
{
    // Both requests name the linked room and this one; isend decides whether the room is ended or
    // kept for later. Without a sender the frame still closes.
    if (TKQGoTrsBeanSend* s = m_boc->goSender()) {
        if (isend)
            s->dts_GOAppBOCMngDelExtRm(Relat_RMId, get_RoomNum());
        else
            s->dts_GOAppBOCMngMtExtRm(Relat_RMId, get_RoomNum());
    }
    // Full screen is left while the room is still there, so the main window isn't stuck in it
    // after the room has closed.
    leave_FullScreen();
    m_host->post_CloseRoom(get_RoomNum(), false);
}

void TFrameBocRoom::exit_Room()
{
    leave(false);
}

void TFrameBocRoom::exit_RoomEnd()
{
    // The menu already disables this item before the end of the game; the test also covers other
    // callers.
    if (gm_now_mode == 3)
        leave(true);
}

// ---- the audience room ------------------------------------------------------------------------------------

TFrameBocLkOnRoom::TFrameBocLkOnRoom(qint32 rmid, TKQRoomHost* host, IKQGoBocRoomHost* boc, QWidget* parent)
    : TKQGoBocRoomBase(rmid, host, boc, parent)
{
    setObjectName(QStringLiteral("TFrameBocLkOnRoom"));
    const TKQGOLangDic& L = host->LANG_DIC();
    // Has to exist before finish_Create and before the navigation handlers below take their
    // pointer to it.
    Boc_BdMng = std::make_unique<TKQGoBocLkOnMng>(Panel_LftTopBase, host->RES_MIX(), 19);

    Btn_RefreshWithRmOwner = makeButton(Panel_LBTlsBase, "Btn_RefreshWithRmOwner", L.BOC_LKONCAP);
    static_cast<QHBoxLayout*>(Panel_LBTlsBase->layout())->addWidget(Btn_RefreshWithRmOwner);
    PMnu_BocStatus = new QMenu(this);
    PMnu_BocStatus->setObjectName(QStringLiteral("PMnu_BocStatus"));
    Mnu_SynVRGm = PMnu_BocStatus->addAction(L.BOC_SYNBOCSTDY);
    Mnu_QPStudy = PMnu_BocStatus->addAction(L.BOC_LKONBOCHIS);
    // No exclusive group here either, so to_BrowseAlone and to_FollowCommentator set both ticks.
    for (QAction* a : {Mnu_SynVRGm, Mnu_QPStudy})
        a->setCheckable(true);
    Mnu_SynVRGm->setChecked(true);

    // The users and the chat stand on the game page under the commentary pane.
    Label_BocMngUserInfo = plainLabel(TbSht_GM, "Label_BocMngUserInfo");
    Label_BocMngUserInfo->setStyleSheet(QStringLiteral("color:maroon"));
    auto* gm = static_cast<QVBoxLayout*>(TbSht_GM->layout());
    // The page holds the commentary at 0 and the bets at 1. After the two insertions the order is
    // commentary, commentator's line, chat, bets.
    gm->insertWidget(1, Label_BocMngUserInfo);
    gm->insertWidget(2, Panel_ChatBase, 2);
    // The chat panel has just been moved to the game page, so the room page is empty and its tab
    // is taken away. removeTab doesn't delete the page itself.
    PageControl1->removeTab(PageControl1->indexOf(TbSht_RM));

    TKQGoBocLkOnMng* m = Boc_BdMng.get();
    const std::pair<QPushButton*, std::function<int()>> nav[] = {
        {Btn_goStart, [m] { return m->cli_go_Start(); }}, {Btn_goPres5, [m] { return m->cli_go_Pres5(); }},
        {Btn_goPres, [m] { return m->cli_go_Pres(); }},   {Btn_goNext, [m] { return m->cli_go_Next(); }},
        {Btn_goNext5, [m] { return m->cli_go_Next5(); }}, {Btn_goEnd, [m] { return m->cli_go_End(); }}};
    // Unlike the commentator's room no mode is compared after a step: these buttons are enabled
    // only in SelfBrowse.
    for (const auto& [b, fn] : nav)
        connect(b, &QPushButton::clicked, this, [this, fn = fn] { set_NowStIdx(fn()); });
    connect(Btn_goJump, &QPushButton::clicked, this, [this, m] {
        bool ok = false;
        const int n = Edit_GoJump->text().trimmed().toInt(&ok);
        if (ok && n > 0)
            set_NowStIdx(m->cli_go_ToNum(n));
    });
    connect(Btn_RefreshWithRmOwner, &QPushButton::clicked, this,
            [this] { popupAbove(PMnu_BocStatus, Btn_RefreshWithRmOwner, 68); });
    connect(Mnu_QPStudy, &QAction::triggered, this, [this] { to_BrowseAlone(); });
    connect(Mnu_SynVRGm, &QAction::triggered, this, [this] { to_FollowCommentator(); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
    connect(Btn_RMenu, &QPushButton::clicked, this, [this] {
        if (isManager()) {
            Mnu_RmNotRmd->setVisible(true);
            popupAbove(PMnu_RmMenu, Btn_RMenu, 36);
        } else {
            popupAbove(R_UsOptMenu, Btn_RMenu, 68);
        }
    });
    finish_Create();
    // Runs after finish_Create, so that a tip about a chat ban finds a finished room.
    set_CanChat(!boc->is_InForbitChatRm(rmid));
    // The base room starts with the small board shown, the audience room without it, so the two
    // ticks are turned round as well.
    Panel_BocBdBase->hide();
    Mnu_ShowSmallBD->setChecked(false);
    Mnu_HideSmallBD->setChecked(true);
    // No commentator is known yet, so the line begins with the text for the paused or ended state.
    show_OwnerLine();
}

TFrameBocLkOnRoom::~TFrameBocLkOnRoom() = default;

TKQGoBocRecordMng* TFrameBocLkOnRoom::bocManager() const
{
    return Boc_BdMng.get();
}

bool TFrameBocLkOnRoom::follows() const
{
    // When this is off the commentator's steps, marks and trial stones are ignored and the
    // audience board keeps to the live game.
    return m_boc->boc_FollowCommentator();
}

void TFrameBocLkOnRoom::set_FmUsOpeByModeChg()
{
    const int mode = Boc_BdMng->Now_Mod;
    // While following, the commentator moves the board, so the navigation is usable in SelfBrowse
    // alone.
    for (QWidget* w :
         {static_cast<QWidget*>(Btn_goStart), static_cast<QWidget*>(Btn_goPres5), static_cast<QWidget*>(Btn_goPres),
          static_cast<QWidget*>(Btn_goNext), static_cast<QWidget*>(Btn_goNext5), static_cast<QWidget*>(Btn_goEnd),
          static_cast<QWidget*>(Btn_goJump), static_cast<QWidget*>(Edit_GoJump)})
        w->setEnabled(mode == SelfBrowse);
    for (QPushButton* b : {Btn_RefreshWithRmOwner, Btn_RStudy, Btn_ROrbit, Btn_RShowNum})
        b->setEnabled(mode != None);
}

void TFrameBocLkOnRoom::ini_FstSetInfo(qint32 relatrm, const QList<Stone_Mark>& mngmarks,
                                       const QList<TKQGoStone>& mngtrials, qint32 mngstidx, qint32 mngmode,
                                       qint32 mnglevel, const QString& mngnick, const QString& mngusid,
                                       const QStringList& usids, const QList<TKQZerinSmcDgm>& dgms, qint32, qint32,
                                       qint32, qint32, const QList<TKQGoStone>& stids, qint32 gmphase,
                                       const KQGO_GAMEINFO& gminfo)
{
    Relat_RMId = relatrm;
    mnguser_nick = mngnick;
    mnguser_level = mnglevel;
    show_BocGmInfo(gminfo);
    gm_now_mode = gmphase;
    // The diagrams are stored before the commentary is built at the end of this method.
    for (const TKQZerinSmcDgm& d : dgms)
        ScmDgm_BOC.add_SmcDgm(d.sdgm_stdidx, &d);
    Boc_SmallBdMng->ini_StonesInfo(19, 0, stids);
    // A user who enters late is put where the commentator is: in Replay at his move, in Study at
    // his move with the trial stones and marks on top. In other modes, or when the room doesn't
    // follow, the board opens on the live game.
    if (follows() && mngmode == Replay)
        Boc_BdMng->ini_StonesInfo(19, 0, mngstidx, stids);
    else if (follows() && mngmode == Study)
        Boc_BdMng->ini_StonesInfo(19, 0, mngmarks, mngtrials, mngstidx, stids);
    else
        Boc_BdMng->ini_StonesInfo(19, 0, stids);
    // Starting from 0, the set_NowStIdx below loads the page for a position after the first moves;
    // at index 0 the page already in the pane stays.
    Now_StIdx = 0;
    Boc_BdMng->SGF_Info->set_SGFGameInfo(Boc_GmInfo);
    set_UserRoomOwner(mngusid);
    // The commentator has been set just above, so the users are added without the owner flag. Ids
    // unknown to the hall are left out.
    for (const QString& id : usids)
        if (const TKQGoUserInfo* u = m_boc->hall_User(id))
            add_user(*u, false);
    set_FmUsOpeByModeChg();
    set_NowStIdx(Boc_BdMng->St_Index);
    m_boc->update_FormCaption();
}

void TFrameBocLkOnRoom::step(int r)
{
    set_NowStIdx(r);
}

void TFrameBocLkOnRoom::ntRc_BC_ChgMngMode(qint32 mode, qint32 stidx)
{
    if (!follows())
        return;
    // The board changes first and the commentary then moves to the commentator's index.
    Boc_BdMng->rmw_change_mode(mode, stidx);
    set_NowStIdx(stidx);
}

void TFrameBocLkOnRoom::ntRc_BC_GoStone(qint32 posx, qint32 posy, qint32 stcol)
{
    // Trial stones and marks belong to a study of one move, so the index stays and the commentary
    // isn't reloaded.
    if (follows())
        Boc_BdMng->rmw_sty_AddStone(posx, posy, stcol);
}

void TFrameBocLkOnRoom::ntRc_BC_AddMark(qint32 posx, qint32 posy, QChar letter)
{
    if (follows())
        Boc_BdMng->rmw_sty_AddMark(posx, posy, letter);
}

void TFrameBocLkOnRoom::ntRc_BC_ClrMark()
{
    if (follows())
        Boc_BdMng->rmw_sty_ClearMark();
}

void TFrameBocLkOnRoom::ntRc_BC_Pres(qint32 stidx)
{
    // The index sent by the commentator goes along with the step, and the one the manager returns
    // decides which commentary is shown.
    if (follows())
        step(Boc_BdMng->rmw_go_Pres(stidx));
}

void TFrameBocLkOnRoom::ntRc_BC_Pres5(qint32 stidx)
{
    if (follows())
        step(Boc_BdMng->rmw_go_Pres5(stidx));
}

void TFrameBocLkOnRoom::ntRc_BC_Start()
{
    if (follows())
        step(Boc_BdMng->rmw_go_Start());
}

void TFrameBocLkOnRoom::ntRc_BC_Next(qint32 stidx)
{
    if (follows())
        step(Boc_BdMng->rmw_go_Next(stidx));
}

void TFrameBocLkOnRoom::ntRc_BC_Next5(qint32 stidx)
{
    if (follows())
        step(Boc_BdMng->rmw_go_Next5(stidx));
}

void TFrameBocLkOnRoom::ntRc_BC_End(qint32 stidx)
{
    if (follows())
        step(Boc_BdMng->rmw_go_End(stidx));
}

void TFrameBocLkOnRoom::ntRc_BC_ToNum(qint32 num)
{
    if (follows())
        step(Boc_BdMng->rmw_go_ToNum(num));
}

void TFrameBocLkOnRoom::ntRc_BC_extRmBocPause()
{
    // Set first, because both the return to following and the commentator's line read this mode.
    Boc_BdMng->RMW_MODE = Live;
    const int mode = Boc_BdMng->Now_Mod;
    // A follower goes through self-browsing and back, which makes the board take up its position
    // anew now that the commentator is gone. A user already browsing alone is left at his move.
    if (mode != SelfBrowse && mode != None) {
        to_BrowseAlone();
        to_FollowCommentator();
    }
    // del_user also clears Usid_RmOwner and rewrites the line. The call after it covers the case
    // that no commentator was set but the mode changed.
    if (!Usid_RmOwner.isEmpty())
        del_user(Usid_RmOwner);
    show_OwnerLine();
}

void TFrameBocLkOnRoom::ntRc_BC_extRmBocOver()
{
    // The mode must be set before the line is written, since commentatorLine() chooses between the
    // paused and the ended text by it. The board isn't moved here.
    Boc_BdMng->RMW_MODE = Over;
    if (!Usid_RmOwner.isEmpty())
        del_user(Usid_RmOwner);
    show_OwnerLine();
}

void TFrameBocLkOnRoom::ntRc_BC_UsCminCtnMng(const QString& usid)
{
    // The flag true makes add_user take this user as the commentator and rewrite the line.
    if (const TKQGoUserInfo* u = m_boc->hall_User(usid))
        add_user(*u, true);
}

void TFrameBocLkOnRoom::set_UserRoomOwner(const QString& usid)
{
    // Cleared first, so an id the hall doesn't know leaves the room without a commentator and not
    // with the previous one.
    Usid_RmOwner.clear();
    if (m_boc->hall_User(usid))
        Usid_RmOwner = usid;
    show_OwnerLine();
}

void TFrameBocLkOnRoom::show_OwnerLine()
{
    Label_BocMngUserInfo->setText(commentatorLine());
}

QString TFrameBocLkOnRoom::commentatorLine() const
{
    const TKQGOLangDic& L = m_host->LANG_DIC();
    // The entry is looked up anew each time, so a commentator who has left the hall is replaced by
    // the state text even while his id is still set.
    if (const TKQGoUserInfo* u = Usid_RmOwner.isEmpty() ? nullptr : m_boc->hall_User(Usid_RmOwner))
        return KQBocRules::commentatorLine(L.CAP_SCLUSER, u->user_nickname, u->get_UsLevelStr_InLstVw(ChessGo));
    return Boc_BdMng->RMW_MODE == Over ? L.BOC_MODEOVER : L.BOC_MODEPAUSE;
}

void TFrameBocLkOnRoom::add_user(const TKQGoUserInfo& user, bool isowner)
{
    // The row is written by the base; with the flag set, the user also becomes the commentator,
    // whichever one was set before.
    TKQGoBocRoomBase::add_user(user, isowner);
    if (isowner) {
        Usid_RmOwner = user.user_id;
        show_OwnerLine();
    }
}

void TFrameBocLkOnRoom::del_user(const QString& usid)
{
    TKQGoBocRoomBase::del_user(usid);
    // The argument may be Usid_RmOwner itself, passed by reference from the ntRc_BC_extRm methods,
    // so usid must not be read after the clear.
    if (usid == Usid_RmOwner) {
        Usid_RmOwner.clear();
        show_OwnerLine();
    }
}

// sort_Users has already put the own row first. Moving the commentator to the top gives the order
// commentator, own user, then the sorted rest.
void TFrameBocLkOnRoom::after_Sort()
{
    if (Usid_RmOwner.isEmpty())
        return;
    QTreeWidgetItem* row = find_UserRow(Usid_RmOwner);
    const int at = row ? ListView_RoomUser->indexOfTopLevelItem(row) : -1;
    // Skips both a commentator without a row, where the index is -1, and one already at 0. Taking
    // the item out before inserting it is needed, as an item can't be inserted while it is still
    // in the tree.
    if (at > 0)
        ListView_RoomUser->insertTopLevelItem(0, ListView_RoomUser->takeTopLevelItem(at));
}

void TFrameBocLkOnRoom::to_BrowseAlone()
{
    // If the manager doesn't change its mode, the buttons and the commentary stay as they are.
    if (!Boc_BdMng->to_LkOnGmQPMode())
        return;
    Mnu_QPStudy->setChecked(true);
    Mnu_SynVRGm->setChecked(false);
    set_FmUsOpeByModeChg();
    set_NowStIdx(Boc_BdMng->St_Index);
}

void TFrameBocLkOnRoom::to_FollowCommentator()
{
    if (!Boc_BdMng->to_RefreshWithTeacher())
        return;
    // Both ticks are set outright because clicking an item that is already ticked would have
    // unticked it.
    Mnu_SynVRGm->setChecked(true);
    Mnu_QPStudy->setChecked(false);
    set_FmUsOpeByModeChg();
    set_NowStIdx(Boc_BdMng->St_Index);
}

// The audience has no room to rule, so kicking and chat bans are hidden, and invitations to a game
// are offered instead. The menu of the base room is used just where a manager is involved.
TKQBocUserMenu TFrameBocLkOnRoom::get_UsOpeMenu(const QString& usid) const
{
    TKQBocUserMenu m;
    m.roomid = get_RoomNum();
    m.userid = usid;
    m.showRoomOwnerItems = false;
    const TKQGoUserInfo* own = m_boc->own_User();
    const TKQGoUserInfo* target = own && own->user_id == usid ? own : m_boc->hall_User(usid);
    // For a user nobody knows the menu carries his id but offers nothing.
    if (!target)
        return m;
    if (target->ustype_CanMnyZRCntRm() || (own && own->ustype_CanMnyZRCntRm())) {
        // The assignment replaces the whole menu, including the flag cleared above, so the room
        // owner's items have to be taken out again.
        m = TKQGoBocRoomBase::get_UsOpeMenu(usid);
        m.showRoomOwnerItems = false;
        m.tickOff = m.forbidMsg = m.permitMsg = false;
        return m;
    }
    m.userInfo = true;
    if (own && own->user_id == usid)
        return m;
    m.transferMoney = true;
    if (!m_boc->hall_IsBlocked(usid))
        m.sendMsg = true;
    // Friendship is tested apart from blocking here: a blocked user who is no friend can still be
    // added, while the base room's menu doesn't offer that.
    if (!m_boc->hall_IsFriend(usid))
        m.addFriend = m.setPrivate = true;
    // The three numbers stand for Go, Chinese chess and chess, as the fields they fill show. The
    // submenu is enabled if the user can be invited to at least one.
    m.applyGo = target->is_CanInvatedGm(0);
    m.applyChinese = target->is_CanInvatedGm(1);
    m.applyChess = target->is_CanInvatedGm(2);
    m.playApply = m.applyGo || m.applyChinese || m.applyChess;
    return m;
}

int TFrameBocLkOnRoom::studyJumpTo() const
{
    // Someone browsing alone gets the study dialog at the move he is looking at; in the other
    // modes it opens at the start of the record.
    return Boc_BdMng->Now_Mod == SelfBrowse ? Boc_BdMng->get_NowStoneIndex() : 0;
}

void TFrameBocLkOnRoom::exit_Room()
{
    // Follows the commentator's leave(): full screen first, then the notice to the server if there
    // is a sender, and the closing of the room last.
    leave_FullScreen();
    if (TKQGoTrsBeanSend* s = m_boc->goSender())
        s->dts_GOBocNmUserAppExtRm(Relat_RMId, get_RoomNum());
    m_host->post_CloseRoom(get_RoomNum(), false);
}
