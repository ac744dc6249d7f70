/*
 * Builds the hall page and keeps it in step with the rooms, users and chat lines that arrive. The
 * list managers own the records and the models' rows refer to them, so a row has to go before its
 * record; the own user is the exception, as his record stays with the host. A change goes first
 * into a record, then into the rows of each list that shows it, then into the counts on the
 * buttons and the info line. Room and user lists share one sort setting, and m_usersOrdered
 * remembers the state in which the online users were last put in order. What the user does leaves
 * through the host, as a request to send or a window to open.
 */
#include "lobby/CFrameHall.h"
#include "lobby/CKQCsmListResize.h"
#include "controls/CKQElidingHeader.h"
#include "controls/CKQFlowLayout.h"

#include "lobby/CDialogIptPwdToRm.h"

#include "lobby/CDlgCrtNewRm.h"
#include "lobby/CKQChatTexts.h"
#include "lobby/CKQHallWeb.h"
#include "lobby/CKQLobbyWidgets.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include "controls/CKQWebFailPage.h"
#include "controls/CKQWebPane.h"

#include "core/CKQCoreServices.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "protocol/CKQGONETTransActionRoot.h"
#include "resources/CKQGOLangDic.h"

#include <QButtonGroup>
#include <QCursor>
#include <QShortcut>
#include <QStyle>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QGridLayout>
#include <QHBoxLayout>
#include <algorithm>
#include <QHeaderView>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTimer>
#include <utility>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// The rules find their widgets by the object names and by the properties hallTab, hallReady,
// hallTool, hallActive and hallAttention, so renaming one of these in the code silently drops its
// look. The hallAttention rule weighs as much as the plain hallTab rule and wins by standing after
// it; the checked rule weighs more than both.
const char* kHallStyle = R"(
QWidget#frame_hall { background: #efe9df; }
QWidget#Pnl_HallBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbf7f0, stop:1 #e6dccb);
    border: 1px solid #c9b99e; border-radius: 4px; }
QToolButton[hallTab="true"] { border: 1px solid transparent; border-radius: 3px; padding: 3px 6px;
    color: #4a3a28; background: transparent; font-weight: bold; }
QToolButton[hallTab="true"]:hover { background: #f4ead9; border-color: #d8c6a6; }
QToolButton[hallAttention="true"] { background: #d9822b; color: white; }
QToolButton[hallTab="true"]:checked { background: #a8521c; color: white; border-color: #7e3b12; }
QToolButton[hallReady="true"] { border: 1px solid #c9b99e; border-radius: 3px; padding: 3px 4px;
    background: #fbf7f0; color: #4a3a28; }
QToolButton[hallReady="true"]:hover { background: #f4ead9; }
QToolButton[hallReady="true"]:disabled { color: #9a9a9a; }
QTreeView { background: white; alternate-background-color: #f8f4ec; border: 1px solid #c9b99e;
    selection-background-color: #f0c79a; selection-color: black; }
QTreeView::item { height: 20px; padding: 0 2px; }
QHeaderView::section { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfbf7, stop:1 #e9e0cf);
    border: none; border-right: 1px solid #d5c7ae; border-bottom: 1px solid #c9b99e; padding: 3px 4px;
    color: #3b2e20; }
TKQWebPane { border: 1px solid #c9b99e; }
QLineEdit#Edt_HallChat { border: 1px solid #b9ad98; border-radius: 3px; padding: 3px 6px; background: white; }
QPushButton#SBtn_HallChat, QPushButton#Btn_CreateRoom, QPushButton#Btn_AutoReq { color: white; font-weight: bold; border: 1px solid #8c3d0c;
    border-radius: 3px; padding: 4px 10px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e08a3c, stop:1 #b8571a); }
QLabel#Lbl_HallInfo { color: #5a3a1a; }
QPushButton[hallTool="true"] { border: 1px solid #c9b99e; border-radius: 3px; padding: 3px 10px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfbf7, stop:1 #ece3d2); color: #4a3a28; }
QPushButton[hallTool="true"]:hover { background: #f4ead9; }
QToolButton[hallActive="true"] { background: #a8521c; color: white; border-color: #7e3b12; }
)";

// The button gets its look from the hallTab property. Being checkable does not make it exclusive:
// that comes from the button group the caller puts it in, or from setAutoExclusive on the lower
// page buttons.
QToolButton* tabButton(const QString& text, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setProperty("hallTab", true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}
} // namespace

// The models come first because buildControls hands them to the views, and the page and web calls
// after it use widgets it made. The index of each model is its Kind value, and the views, buttons
// and stack pages use the same numbers.
TFrameHall::TFrameHall(IKQHallHost& host, QWidget* parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("frame_hall"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromLatin1(kHallStyle));
    // The user models get a look-up and not a pointer, so they find whoever is online at the
    // moment they ask, with the own user answered from the host's record.
    const auto online = [this](const QString& usid) { return get_UserInfo_InAll(usid); };
    for (int k = 0; k < 5; ++k) {
        m_roomModels[k] = new TKQHallRoomModel(TKQHallRoomModel::Kind(k), this);
        m_roomModels[k]->set_Icons([this](int idx) { return m_host.hallListIcon(idx); });
    }
    for (int k = 0; k < 3; ++k) {
        m_userModels[k] = new TKQHallUserModel(TKQHallUserModel::Kind(k), online, this);
        m_userModels[k]->set_Icons([this](int idx) { return m_host.hallListIcon(idx); });
    }
    buildControls();
    ini_WebPage_Boc();
    reSet_TabBtnDown(1);
    // a full list of users read ahead is put in the all-users view's order beside the reading
    TKQGONETTransActionRoot::setUserListWork(this, [this] { return usersOrderWork(); });
}

// Ends in the reverse order of use: the work registered for user lists, then the rows, then the
// records.
TFrameHall::~TFrameHall()
{
    // The registered function captures this hall, so it is withdrawn before anything it reads is
    // taken apart.
    TKQGONETTransActionRoot::dropUserListWork(this);
    // Rows go before the records they refer to.
    for (auto* m : m_roomModels)
        m->clearRows();
    for (auto* m : m_userModels)
        m->clearRows();
    clear_AllList();
}

namespace {
// The width a cell needs to show the longest level text of any of the three games.
int widestLevelText(const QTreeView& view)
{
    // Measures the texts with the view's own font, so the result fits that font alone. Levels 1 to
    // 40 are tried in the wording of each of the three games and the widest text counts, to which
    // the style's margins and 8 spare pixels are added.
    const QFontMetrics fm = view.fontMetrics();
    int widest = 0;
    for (int level = 1; level <= 40; ++level)
        for (const QString& t : {TKQGoUserInfo::getUserLevelString(level), TKQGoUserInfo::getUserCCHSLevelString(level),
                                 TKQGoUserInfo::getUserICHSLevelString(level)})
            widest = std::max(widest, fm.horizontalAdvance(t));
    // the cell's margins on both sides
    return widest + 2 * view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 8;
}
} // namespace

// Makes a list view with the hall's common behaviour. The widths are given by column number; an
// empty list leaves the default widths, as for the contest views, which get their model and widths
// later from set_AreaLists.
QTreeView* TFrameHall::makeView(QWidget* parent, QAbstractItemModel* model, const QList<int>& widths)
{
    auto* v = new QTreeView(parent);
    // The header is replaced before anything is set on it, because the settings below belong to
    // the header object and would be lost with the old one.
    v->setHeader(new TKQElidingHeader(Qt::Horizontal, v));
    v->header()->setSectionsMovable(true); // as a tree view's own header
    // The model has to be in place before the widths are set: a header without sections ignores a
    // width.
    v->setModel(model);
    v->setRootIsDecorated(false);
    // Lets the view take one row's height for all rows instead of measuring each, which counts in
    // a long user list. It holds because the style sheet gives every item the same height.
    v->setUniformRowHeights(true);
    v->setAlternatingRowColors(true);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setAllColumnsShowFocus(true);
    v->header()->setSectionsClickable(true);
    v->header()->setStretchLastSection(true);
    v->header()->setDefaultAlignment(Qt::AlignCenter);
    for (int i = 0; i < widths.size(); ++i)
        v->setColumnWidth(i, widths[i]);
    return v;
}

// Lays out the rooms over the lower panes on the left, and the users, game buttons and news on the
// right. It runs once, from the constructor, and its last step writes the counts, for which the
// room buttons and the info label must exist.
void TFrameHall::buildControls()
{
    const TKQGOLangDic& l = KQLang();
    // Each widget is made in the parent it stays in: one moved to another parent under
    // the hall's style sheet has its whole subtree styled anew. The splitters take their
    // children in the order they are made.
    auto* split = new QSplitter(Qt::Horizontal, this);
    auto* left = new QSplitter(Qt::Vertical, split);
    // Rooms.
    auto* roomPane = new QWidget(left);
    auto* roomBar = new QWidget(roomPane);
    roomBar->setObjectName(QStringLiteral("Pnl_HallBar"));
    roomBar->setAttribute(Qt::WA_StyledBackground);
    auto* rb = new QHBoxLayout(roomBar);
    rb->setContentsMargins(6, 3, 6, 3);
    // The ids in the group are the page numbers, so a click reaches showRoomPage with the right
    // page and needs no table.
    auto* roomGroup = new QButtonGroup(this);
    const QString roomCaps[5] = {l.CAP_ROOMALL, l.CAP_CPGO_AB, l.CAP_CPCCHS_AB, l.CAP_CPICHS_AB, l.CAP_RMBOCGM};
    const char* roomNames[5] = {"SBtn_HallRm_All", "SBtn_HallRm_GO", "SBtn_HallRm_CC", "SBtn_HallRm_IC",
                                "SBtn_HallRm_VR"};
    PgCtrl_Room = new QStackedWidget(roomPane);
    PgCtrl_Room->setObjectName(QStringLiteral("PgCtrl_Room"));
    int levelWidth = 0; // the views share their font
    for (int k = 0; k < 5; ++k) {
        m_roomButtons[k] = tabButton(roomCaps[k], roomBar);
        m_roomButtons[k]->setObjectName(QString::fromLatin1(roomNames[k]));
        roomGroup->addButton(m_roomButtons[k], k);
        rb->addWidget(m_roomButtons[k]);
        // The first and last lists have one more column near the front than the lists of a single
        // game. The two level columns are therefore 5 and 7 there, and 4 and 6 in the others.
        const bool wide = k == 0 || k == 4;
        m_roomViews[k] = wide ? makeView(PgCtrl_Room, m_roomModels[k], {50, 72, 44, 44, 92, 56, 92, 56, 84, 60})
                              : makeView(PgCtrl_Room, m_roomModels[k], {50, 72, 44, 100, 56, 100, 56, 84, 70});
        // Every level of the three games reads whole in the two level columns.
        if (k == 0)
            levelWidth = widestLevelText(*m_roomViews[k]);
        // The measured width can only widen a column: with 56 set and 70 needed the column gets
        // 70, with 50 needed it stays at 56.
        for (const int c : {wide ? 5 : 4, wide ? 7 : 6})
            m_roomViews[k]->setColumnWidth(c, std::max(m_roomViews[k]->columnWidth(c), levelWidth));
        PgCtrl_Room->addWidget(m_roomViews[k]);
        connect(m_roomViews[k]->header(), &QHeaderView::sectionClicked, this,
                [this, k](int col) { roomColumnClick(TKQHallRoomModel::Kind(k), col); });
        m_roomViews[k]->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_roomViews[k], &QWidget::customContextMenuRequested, this, [this, k](const QPoint& pos) {
            // A click below the last row gives an invalid index, whose row is -1, and no menu
            // opens unless roomAt finds a room. Just the room number goes on to the menu, since
            // the record may be gone by the time an item is chosen.
            const TKQGoRoomInfo* r = m_roomModels[k]->roomAt(m_roomViews[k]->indexAt(pos).row());
            if (QMenu* menu = r ? roomMenu(r->room_num) : nullptr)
                menu->popup(m_roomViews[k]->viewport()->mapToGlobal(pos));
        });
        connect(m_roomViews[k], &QTreeView::doubleClicked, this, [this, k](const QModelIndex& idx) {
            if (const TKQGoRoomInfo* r = m_roomModels[k]->roomAt(idx.row()))
                enterRoom(r->room_num);
        });
    }
    // Stays hidden until user_Add receives the own user and finds him to be one of the two kinds
    // of manager asked for there.
    m_roomButtons[4]->hide();
    m_roomButtons[0]->setChecked(true);
    // idClicked comes from a user's click and not from setChecked, so showRoomPage can check the
    // button itself without being called again.
    connect(roomGroup, &QButtonGroup::idClicked, this, &TFrameHall::showRoomPage);
    rb->addStretch();
    auto* crt = new QPushButton(l.CAP_CREATEROOM, roomBar);
    crt->setObjectName(QStringLiteral("Btn_CreateRoom"));
    PopMenu_CrtRoom = new QMenu(this);
    PopMenu_CrtRoom->setObjectName(QStringLiteral("PopMenu_CrtRoom"));
    const QString gameNames[3] = {l.CAP_CPGO, l.CAP_CPCCHS, l.CAP_CPICHS};
    for (int g = 0; g < 3; ++g)
        PopMenu_CrtRoom->addAction(gameNames[g], this, [this, g] { open_DlgCrtRoom2(g); });
    // The menu is placed one pixel below the button's lower edge, in screen coordinates as popup
    // expects.
    connect(crt, &QPushButton::clicked, this,
            [this, crt] { PopMenu_CrtRoom->popup(crt->mapToGlobal(QPoint(0, crt->height() + 1))); });
    rb->addWidget(crt);

    auto* rl = new QVBoxLayout(roomPane);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->setSpacing(3);
    rl->addWidget(roomBar);
    rl->addWidget(PgCtrl_Room, 1);

    // The lower panes under their page buttons; the contest lists of pages 2 and 4
    // belong to the contest area.
    auto* lower = new QWidget(left);
    // The panes are added below in the order chat, group, registrations, staged contests.
    // kLowerPageOfPane describes that same order, so the two must change together.
    PgCtrl_HallIf = new QStackedWidget(lower);
    PgCtrl_HallIf->setObjectName(QStringLiteral("PgCtrl_HallIf"));

    // Chat.
    auto* chatPane = new QWidget(PgCtrl_HallIf);
    auto* cl = new QVBoxLayout(chatPane);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(3);
    WBsw_HallInfo = new TKQWebPane(chatPane);
    WBsw_HallInfo->setObjectName(QStringLiteral("WBsw_HallInfo"));
    WBsw_HallInfo->setMinimumHeight(150);
    SWebBws_HallInfo = new TKQWebBSUtil(this, WBsw_HallInfo);
    // A room link in a chat line goes the same way as a double click in the room list, including
    // the question for a password.
    SWebBws_HallInfo->add_CmimHook([this](qint32 rmid) { enterRoom(rmid); });
    SWebBws_HallInfo->reset_WebFont();
    {
        QMenu* menu = SWebBws_HallInfo->menu();
        menu->setObjectName(QStringLiteral("PopMenu_WBOpe"));
        menu->addSeparator();
        // Two checkable items stand for one setting. Clicking the item that is already ticked
        // makes Qt untick it first; setHallInfoAutoScroll then sets both ticks from the value the
        // item stands for, so one of them is ticked again.
        const auto scrollItem = [this, menu](const char* name, const QString& caption, bool on) {
            QAction* a = menu->addAction(caption, this, [this, on] { setHallInfoAutoScroll(on); });
            a->setObjectName(QString::fromLatin1(name));
            a->setCheckable(true);
            a->setChecked(on);
        };
        scrollItem("MnWBOpe_AutoScroll", l.CAP_INFO_AUTOSCROL, true);
        scrollItem("MnWBOpe_AutoScrollNot", l.CAP_INFO_AUTOSCROLNOT, false);
    }
    // A name in a line pops up that user's menu.
    Hook_WBHallInfo = new TDHTMLEvent(this);
    WBsw_HallInfo->hookEvent(QStringLiteral("hd_event"), Hook_WBHallInfo->HookEventHandler([this](QObject*) {
        // The user's id comes from the clicked element of the page. When it is empty, or userMenu
        // has nothing to offer, no menu appears; otherwise it opens at the mouse, since the page
        // event brings no widget position.
        USID_SHOW = WBsw_HallInfo->paramValue(QStringLiteral("hd_pmt"));
        if (QMenu* menu = USID_SHOW.isEmpty() ? nullptr : userMenu(TKQHallUserModel::All, USID_SHOW, false))
            menu->popup(QCursor::pos());
    }));
    Hook_WBScmDgmInfo = new TDHTMLEvent(this);
    WBsw_HallInfo->hookEvent(QStringLiteral("hd_scdgevent"), Hook_WBScmDgmInfo->HookEventHandler([this](QObject*) {
        // The element carries just the diagram's id; showDiagram finds the diagram among those
        // that rec_UsScmDgm has kept.
        showDiagram(WBsw_HallInfo->paramValue(QStringLiteral("hd_scdgmpt")));
    }));
    // A staged contest's notice opens that contest's information; the notices of the own
    // staged contests stand at the end of every page the pane loads.
    SWebBws_HallInfo->add_PlgHook([this](const QString& cntid) { m_host.hallShowCsmContest(cntid); });
    SWebBws_HallInfo->set_PageTail([this] { return m_host.hallOwnStagedNotices(); });
    Edt_HallChat = new QLineEdit(chatPane);
    Edt_HallChat->setObjectName(QStringLiteral("Edt_HallChat"));
    Edt_HallChat->setMaxLength(200);
    connect(Edt_HallChat, &QLineEdit::returnPressed, this, &TFrameHall::sendChat);
    auto* send = new QPushButton(l.CAP_OK, chatPane);
    send->setObjectName(QStringLiteral("SBtn_HallChat"));
    connect(send, &QPushButton::clicked, this, &TFrameHall::sendChat);
    auto* input = new QHBoxLayout;
    input->addWidget(Edt_HallChat, 1);
    // The -1 is the number sendChat sends for the hall's chat; the group pane passes -2 in the
    // same place.
    addChatButtons(input, chatPane, Edt_HallChat, -1, false);
    input->addWidget(send);
    cl->addWidget(WBsw_HallInfo, 1);
    cl->addLayout(input);

    auto* lw = new QVBoxLayout(lower);
    lw->setContentsMargins(0, 0, 0, 0);
    lw->setSpacing(2);
    // The page buttons go on in a second row where the pane is narrow.
    auto* strip = new TKQFlowLayout(nullptr, 4);
    PgCtrl_HallIf->addWidget(chatPane);
    PgCtrl_HallIf->addWidget(buildGroupPane(PgCtrl_HallIf));
    // Both views start without a model and show nothing until set_AreaLists gives them the models
    // of the contest area. Their headers cannot be clicked, so the order of rows is left to that
    // area.
    for (QTreeView** v : {&LstVw_RgsIf_All, &LstVw_CsmCnt_All}) {
        *v = makeView(PgCtrl_HallIf, nullptr, {});
        (*v)->setSortingEnabled(false);
        (*v)->header()->setSectionsClickable(false);
        PgCtrl_HallIf->addWidget(*v);
    }
    LstVw_RgsIf_All->setObjectName(QStringLiteral("LstVw_RgsIf_All"));
    LstVw_CsmCnt_All->setObjectName(QStringLiteral("LstVw_CsmCnt_All"));
    KQFollowCsmListWidth(LstVw_CsmCnt_All, false);
    // The row number alone goes to the host. It means something there because this view shows the
    // contest area's own model, so both count the same rows.
    connect(LstVw_CsmCnt_All, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& at) { m_host.hallCsmListActivated(at.row()); });
    const QString pageCaps[4] = {l.CAP_HALLCHATMSGWINDOW, l.ZRCNT_LVCLM_RGSSTSIFCAP, l.CAP_GRPCHAT, l.ZRCSMCT_CAP_N};
    // i is the page number less one, while the loop order is the order on the strip: pages 1, 4, 2
    // and 3 from left to right. Names, captions and the later look-ups by page go by i and not by
    // the place on the strip.
    for (int i : {0, 3, 1, 2}) {
        SBtn_TBSht[i] = tabButton(pageCaps[i], lower);
        SBtn_TBSht[i]->setObjectName(QStringLiteral("SBtn_TBSht_%1").arg(i + 1));
        // Exclusive among the buttons with the same parent, so these four have to stay children of
        // the same widget.
        SBtn_TBSht[i]->setAutoExclusive(true);
        connect(SBtn_TBSht[i], &QToolButton::clicked, this, [this, i] { reSet_TabBtnDown(i + 1); });
        strip->addWidget(SBtn_TBSht[i]);
        // The group page shows for a member only.
        SBtn_TBSht[i]->setVisible(i != 2);
    }
    lw->addLayout(strip);
    lw->addWidget(PgCtrl_HallIf, 1);
    Timer_GrpAtten = new QTimer(this);
    Timer_GrpAtten->setInterval(600);
    // Every 600 ms the attention state moves on one step. When tick reports the end the timer
    // stops, but the button is still redrawn once more, so it does not keep the colour of the step
    // before.
    connect(Timer_GrpAtten, &QTimer::timeout, this, [this] {
        if (!m_groupAttention.tick())
            Timer_GrpAtten->stop();
        setFlaBtn();
    });

    left->setStretchFactor(0, 3);
    left->setStretchFactor(1, 1);
    left->setSizes({480, 200});
    left->setChildrenCollapsible(false);

    // Users.
    auto* userPane = new QWidget(split);
    auto* userBar = new QWidget(userPane);
    userBar->setObjectName(QStringLiteral("Pnl_HallBar"));
    userBar->setAttribute(Qt::WA_StyledBackground);
    auto* ub = new QHBoxLayout(userBar);
    ub->setContentsMargins(6, 3, 6, 3);
    auto* userGroup = new QButtonGroup(this);
    const QString userCaps[3] = {l.CAP_ROOMALL, l.CAP_USERFRID, l.CAP_USERPRIS};
    const char* userNames[3] = {"SBtn_HallUs_All", "SBtn_HallUs_Fd", "SBtn_HallUs_Ps"};
    PgCtrl_User = new QStackedWidget(userPane);
    PgCtrl_User->setObjectName(QStringLiteral("PgCtrl_User"));
    for (int k = 0; k < 3; ++k) {
        m_userButtons[k] = tabButton(userCaps[k], userBar);
        m_userButtons[k]->setObjectName(QString::fromLatin1(userNames[k]));
        userGroup->addButton(m_userButtons[k], k);
        ub->addWidget(m_userButtons[k]);
        // The models are shared out by Kind: 0 the users online, 1 the friends, 2 the blocked
        // users. showUserPage relies on the same numbers as page indexes.
        m_userViews[k] = k == 0 ? makeView(PgCtrl_User, m_userModels[k], {4, 112, 46, 62, 62, 50})
                                : makeView(PgCtrl_User, m_userModels[k], {6, 112, 46, 62, 62, 50});
        if (k == 0)
            m_userViews[k]->setObjectName(QStringLiteral("ListView_UsInfo_All"));
        PgCtrl_User->addWidget(m_userViews[k]);
        connect(m_userViews[k]->header(), &QHeaderView::sectionClicked, this,
                [this, k](int col) { userColumnClick(TKQHallUserModel::Kind(k), col); });
        m_userViews[k]->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_userViews[k], &QWidget::customContextMenuRequested, this, [this, k](const QPoint& pos) {
            // As with the rooms, the menu gets the user's id instead of the record, because the
            // user may leave while the menu is open.
            const TKQGoUserInfo* u = m_userModels[k]->userAt(m_userViews[k]->indexAt(pos).row());
            if (QMenu* menu = u ? userMenu(TKQHallUserModel::Kind(k), u->user_id) : nullptr)
                menu->popup(m_userViews[k]->viewport()->mapToGlobal(pos));
        });
        connect(m_userViews[k], &QTreeView::doubleClicked, this, [this, k](const QModelIndex& idx) {
            if (const TKQGoUserInfo* u = m_userModels[k]->userAt(idx.row()))
                reqUserInfo(u->user_id);
        });
        // The caption with the count of users widens its column as the count grows, as far
        // as the view has room beside the other columns (the last one keeps its caption).
        QTreeView* view = m_userViews[k];
        connect(m_userModels[k], &QAbstractItemModel::headerDataChanged, view, [view](Qt::Orientation, int, int) {
            const QHeaderView* h = view->header();
            const int last = h->count() - 1;
            // The last column is stretched, so its present width says nothing about its need; the
            // width its caption asks for is counted instead.
            int others = h->sectionSizeHint(last);
            for (int c = 0; c < last; ++c)
                if (c != 1)
                    others += h->sectionSize(c);
            // as if the rows already needed the scroll bar
            const QScrollBar* bar = view->verticalScrollBar();
            // With a viewport of 400, other columns of 226 and a hidden scroll bar of 16, the room
            // is 158. A caption that wants 130 gets 130, one that wants 170 gets 158. A column
            // already wider than the result is left alone, so a falling count does not make it
            // jump.
            const int room = view->viewport()->width() - others - (bar->isVisible() ? 0 : bar->sizeHint().width());
            if (const int want = std::min(h->sectionSizeHint(1), room); want > h->sectionSize(1))
                view->setColumnWidth(1, want);
        });
    }
    for (int k = 0; k < 3; ++k) {
        // The three level columns show their captions whole in every user list.
        QHeaderView* h = m_userViews[k]->header();
        for (int c = 2; c <= 4; ++c)
            h->resizeSection(c, std::max(h->sectionSize(c), h->sectionSizeHint(c)));
    }
    // In the lists of friends and blocked users the columns cannot be moved, and the three level
    // columns cannot be resized by hand either. This comes after the loop above, so they are fixed
    // at a width that shows their captions.
    for (int k = 1; k < 3; ++k) {
        m_userViews[k]->header()->setSectionsMovable(false);
        for (int c = 2; c <= 4; ++c)
            m_userViews[k]->header()->setSectionResizeMode(c, QHeaderView::Fixed);
    }
    m_userButtons[0]->setChecked(true);
    connect(userGroup, &QButtonGroup::idClicked, this, &TFrameHall::showUserPage);
    ub->addStretch();
    Lbl_HallInfo = new QLabel(userPane);
    Lbl_HallInfo->setObjectName(QStringLiteral("Lbl_HallInfo"));
    // Automatic requests and the ready buttons.
    auto* games = new QWidget(userPane);
    Pnl_GmBtnsBs = games;
    games->setObjectName(QStringLiteral("Pnl_GmBtnsBs"));
    auto* gl = new QGridLayout(games);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->setHorizontalSpacing(2);
    Btn_AutoReq = new QPushButton(l.CAP_AUTOAPPLYGO, games);
    Btn_AutoReq->setObjectName(QStringLiteral("Btn_AutoReq"));
    PopMenu_AutpAppGm = new QMenu(this);
    for (int g = 0; g < 3; ++g)
        PopMenu_AutpAppGm->addAction(gameNames[g], this, [this, g] { auto_AppGmStart(g); });
    // One button serves for both: while automatic requests run, a click ends them; otherwise it
    // offers the three games to start with.
    connect(Btn_AutoReq, &QPushButton::clicked, this, [this] {
        if (Is_AutoApping)
            auto_AppGmStop();
        else
            PopMenu_AutpAppGm->popup(Btn_AutoReq->mapToGlobal(QPoint(0, Btn_AutoReq->height() + 1)));
    });
    gl->addWidget(Btn_AutoReq, 0, 0, 1, 3, Qt::AlignLeft);
    for (int g = 0; g < 3; ++g) {
        SBtn_RdyGm[g] = new TKQElidedToolButton(games);
        SBtn_RdyGm[g]->setProperty("hallReady", true);
        SBtn_RdyGm[g]->setCursor(Qt::PointingHandCursor);
        SBtn_RdyGm[g]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        SBtn_RdyGm[g]->setObjectName(QStringLiteral("SBtn_RdyGm_%1").arg(g));
        // A single-shot timer for each game: three seconds after a start, the button is drawn anew
        // from the state it has by then.
        Timer_RdGm[g] = new QTimer(this);
        Timer_RdGm[g]->setSingleShot(true);
        Timer_RdGm[g]->setInterval(3000);
        connect(Timer_RdGm[g], &QTimer::timeout, this, [this, g] { reDraw_RdyGmBtn(g); });
        connect(SBtn_RdyGm[g], &QToolButton::clicked, this, [this, g] { dts_NmGmRdyOrCnl(g); });
        gl->addWidget(SBtn_RdyGm[g], 1, g);
        reDraw_RdyGmBtn(g);
    }
    // The contest buttons begin at row 2 of the grid, under the request button in row 0 and the
    // ready buttons in row 1.
    addContestButtons(gl, games, 2);
    auto* ul = new QVBoxLayout(userPane);
    ul->setContentsMargins(0, 0, 0, 0);
    ul->setSpacing(3);
    ul->addWidget(buildToolBar(userPane));
    ul->addWidget(userBar);
    ul->addWidget(PgCtrl_User, 1);
    ul->addWidget(games);
    ul->addWidget(Lbl_HallInfo);
    ul->addWidget(buildTicker(userPane));
    WBS_HallBoc = new TKQWebPane(userPane);
    WBS_HallBoc->setObjectName(QStringLiteral("WBS_HallBoc"));
    WBS_HallBoc->setContextMenuPolicy(Qt::NoContextMenu);
    // on a short screen the news gives way to the user list and the game buttons
    WBS_HallBoc->setMinimumHeight(60);
    KQShowOwnPageOnLoadFailure(WBS_HallBoc); // a page that cannot load says so, no engine error page
    // Hidden until ini_WebPage_Boc finds a web address to show; the constructor calls it right
    // after the controls are built.
    WBS_HallBoc->hide();
    connect(WBS_HallBoc, &TKQWebPane::elementClicked, this, [this](const QString& id, const QString& value) {
        // Clicks on other elements of the page are ignored here. The address from this one is page
        // content, so toJmpZRNet checks it before the login goes along.
        if (id == QLatin1String("zrtojump_homenet_hd"))
            toJmpZRNet(value);
    });
    auto* reload = new QShortcut(QKeySequence(Qt::Key_F5), WBS_HallBoc);
    // Limits F5 to the time when the focus is in the news pane or a child of it, so the key stays
    // free for the rest of the window.
    reload->setContext(Qt::WidgetWithChildrenShortcut);
    connect(reload, &QShortcut::activated, this, &TFrameHall::reRefsh_WebPage_Boc);
    ul->addWidget(WBS_HallBoc, 1);
    // narrow enough to leave the rooms their bar on a screen of 960 by 540
    userPane->setMinimumWidth(380);
    userPane->setMaximumWidth(440);

    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    split->setChildrenCollapsible(false);
    split->setSizes({760, 400});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(split);
    updateRoomButtons();
}

// ---------------------------------------------------------------- look-ups

QString TFrameHall::ownNick() const
{
    // Without an own user the name is empty. cntRoomsOfOwnUser therefore has to treat an empty
    // name as no match, while the sorting just receives it.
    const TKQGoUserInfo* own = m_host.hallOwnUser();
    return own ? own->user_nickname : QString();
}

bool TFrameHall::isOwn(const TKQGoUserInfo& u) const
{
    return KQHallIsOwn(u, m_host.hallOwnUser());
}

// Gives back an empty function while there is no own user. Otherwise the function holds its own
// copies of the sort and of the own user's record and touches nothing of the hall, which it must
// keep to because it runs beside the reading. The result travels in list.workAhead and is picked
// up by user_Add for a whole list.
std::function<void(TKQGoUserListManager&)> TFrameHall::usersOrderWork() const
{
    const TKQGoUserInfo* own = m_host.hallOwnUser();
    if (!own)
        return {};
    // what the order depends on, as it is now (the list is checked against it when it comes)
    return [sort = sort, own = std::make_shared<const TKQGoUserInfo>(own)](TKQGoUserListManager& list) {
        list.workAhead = KQHallUsersInOrder(list, sort, own);
    };
}

// The own user is asked for first because his record is the host's and is not kept among the
// online records: user_Add sends him to the host and takes him out of a full list. The pointer
// stays good as long as the record is held, so it should not be stored.
const TKQGoUserInfo* TFrameHall::get_UserInfo_InAll(const QString& usid) const
{
    const TKQGoUserInfo* own = m_host.hallOwnUser();
    if (own && usid == own->user_id)
        return own;
    return ListMng_User_All.get_user(usid);
}

const TKQGoUserInfo* TFrameHall::get_UserInfo_InFD(const QString& usid) const
{
    return ListMng_User_FD.get_user(usid);
}

const TKQGoUserInfo* TFrameHall::get_UserInfo_InPS(const QString& usid) const
{
    return ListMng_User_PS.get_user(usid);
}

// Ordinary and virtual rooms have separate managers. A number found among the ordinary rooms wins,
// and null means that neither knows it.
const TKQGoRoomInfo* TFrameHall::get_RoomInfo_InAll(qint32 roomnum) const
{
    if (const TKQGoRoomInfo* r = ListMng_Room_All.get_room(roomnum))
        return r;
    return ListMng_Room_VR.get_room(roomnum);
}

// The three games 0 to 2 follow each other in the model list from Go on. Another value gives null,
// so a caller has to test the result before using it.
TKQHallRoomModel* TFrameHall::gameModel(int chesstype) const
{
    if (chesstype < 0 || chesstype > 2)
        return nullptr;
    return m_roomModels[TKQHallRoomModel::Go + chesstype];
}

// ---------------------------------------------------------------- rooms

void TFrameHall::resortRooms(TKQHallRoomModel* model)
{
    // A list of three rows or fewer keeps the order it has. Null is accepted, as gameModel may
    // give it.
    if (model && model->rowCount() > 3)
        model->sortRows(sort, ownNick());
}

void TFrameHall::roomAll_Add(const TKQGoRoomInfo* room, bool resort)
{
    if (addRoom(room, resort))
        updateRoomButtons();
}

// Returns true when a new row went into the list of a game, which is when a button's count
// changes. An update of a known room, a virtual room, a lottery or reward room and a missing room
// all give false.
bool TFrameHall::addRoom(const TKQGoRoomInfo* room, bool resort)
{
    if (!room)
        return false;
    // Works on a copy, because the level text is computed into the record and the caller's room is
    // const.
    TKQGoRoomInfo r(room);
    r.toSet_RoomUsLevShowStr();
    // Lottery and reward rooms are shown in the list of all rooms and in no game's list.
    const bool special = r.room_type == TKQGoRoomInfo::Type::Lottery || r.room_type == TKQGoRoomInfo::Type::Reward;
    if (r.room_type == TKQGoRoomInfo::Type::Virtual) {
        if (TKQGoRoomInfo* held = ListMng_Room_VR.get_room(r.room_num)) {
            // A known room is updated in place and not replaced: its rows refer to this very
            // record and would be left without one.
            held->update_RoomInfo(&r);
            m_roomModels[TKQHallRoomModel::VR]->refresh_RoomRow(held);
        } else {
            m_roomModels[TKQHallRoomModel::VR]->add_RoomRow(ListMng_Room_VR.add_room(&r));
        }
        return false;
    }
    if (TKQGoRoomInfo* held = ListMng_Room_All.get_room(r.room_num)) {
        held->update_RoomInfo(&r);
        m_roomModels[TKQHallRoomModel::All]->refresh_RoomRow(held);
        if (!special)
            if (TKQHallRoomModel* g = gameModel(held->chess_type))
                g->refresh_RoomRow(held);
        return false;
    }
    TKQGoRoomInfo* stored = ListMng_Room_All.add_room(&r);
    if (!stored)
        return false;
    // The rows take the record the manager gave back, not r, which ends with this call.
    m_roomModels[TKQHallRoomModel::All]->add_RoomRow(stored);
    TKQHallRoomModel* g = special ? nullptr : gameModel(stored->chess_type);
    if (g)
        g->add_RoomRow(stored);
    // New rows go in as add_RoomRow places them, and a sort follows only for the room types that
    // isRoomType_NeedFd names. The loop over many rooms passes false and sorts once at the end.
    if (resort && stored->isRoomType_NeedFd()) {
        resortRooms(m_roomModels[TKQHallRoomModel::All]);
        resortRooms(g);
    }
    return g != nullptr;
}

// An empty list returns before the batches are opened, so each beginBatch has its endBatch.
// Inside, the rooms are added without sorting or counting, and both are done once for the whole
// load.
void TFrameHall::roomAll_Add(const TKQGoRoomListManager& rooms)
{
    if (rooms.get_size() == 0)
        return;
    for (auto* m : m_roomModels)
        m->beginBatch();
    // the counts on the buttons once, after all of them
    for (const auto& [num, room] : rooms.Room_ListMap)
        addRoom(room.get(), false);
    // A full load sets the room order to column 5 in the unreversed direction, in place of any
    // column clicked before. Sort_FQ also belongs to the user lists, so their remembered order may
    // no longer match after this.
    sort.Comp_Sort = 5;
    sort.Sort_FQ = false;
    for (int k = TKQHallRoomModel::All; k <= TKQHallRoomModel::IChs; ++k)
        resortRooms(m_roomModels[k]);
    for (auto* m : m_roomModels)
        m->endBatch();
    updateRoomButtons();
}

void TFrameHall::roomAll_Delete(qint32 roomnum)
{
    // r points into the manager's record, so it must not be used once delete_room has run; the
    // steps after that go by the number.
    const TKQGoRoomInfo* r = get_RoomInfo_InAll(roomnum);
    if (!r)
        return;
    if (r->room_type == TKQGoRoomInfo::Type::Virtual) {
        m_roomModels[TKQHallRoomModel::VR]->del_RoomRow(roomnum);
        ListMng_Room_VR.delete_room(roomnum);
        return;
    }
    m_roomModels[TKQHallRoomModel::All]->del_RoomRow(roomnum);
    // The row is removed by number from each of the three game lists, so the room's game need not
    // be known or unchanged. The record goes last, after the rows that refer to it.
    for (int k = TKQHallRoomModel::Go; k <= TKQHallRoomModel::IChs; ++k)
        m_roomModels[k]->del_RoomRow(roomnum);
    ListMng_Room_All.delete_room(roomnum);
    updateRoomButtons();
}

// Changes rooms that are already held and ignores unknown ones, where roomAll_Add would add them.
// The numbers of rows stay the same, so the buttons need no update.
void TFrameHall::update_RoomView(const TKQGoRoomInfo* room)
{
    if (!room)
        return;
    const bool vr = room->room_type == TKQGoRoomInfo::Type::Virtual;
    TKQGoRoomInfo* held = vr ? ListMng_Room_VR.get_room(room->room_num) : ListMng_Room_All.get_room(room->room_num);
    if (!held)
        return;
    held->update_RoomInfo(room);
    if (vr) {
        m_roomModels[TKQHallRoomModel::VR]->refresh_RoomRow(held);
        return;
    }
    m_roomModels[TKQHallRoomModel::All]->refresh_RoomRow(held);
    if (TKQHallRoomModel* g = gameModel(held->chess_type))
        g->refresh_RoomRow(held);
}

// Redraws the rows of contest games from the records as they stand; no record is changed and no
// row is added or moved.
void TFrameHall::update_AllCntRoomMsg()
{
    for (const TKQGoRoomInfo* room : ListMng_Room_All.get_roomlist()) {
        if (room->room_type != TKQGoRoomInfo::Type::ContestGame)
            continue;
        m_roomModels[TKQHallRoomModel::All]->refresh_RoomRow(room);
        if (TKQHallRoomModel* g = gameModel(room->chess_type))
            g->refresh_RoomRow(room);
    }
}

// Shows the number of rows in each game's list after its caption: 12 rooms give the caption and
// "-12", none gives the caption alone. The info line with the totals is written along with it.
void TFrameHall::updateRoomButtons()
{
    const TKQGOLangDic& l = KQLang();
    const QString caps[3] = {l.CAP_CPGO_AB, l.CAP_CPCCHS_AB, l.CAP_CPICHS_AB};
    for (int g = 0; g < 3; ++g) {
        const int n = m_roomModels[TKQHallRoomModel::Go + g]->rowCount();
        m_roomButtons[1 + g]->setText(n == 0 ? caps[g] : caps[g] + QStringLiteral("-") + QString::number(n));
    }
    updateInfoLine();
}

void TFrameHall::updateRoomButtonsSoon()
{
    // The first call sets the mark and plans one update, and later calls return at once. A hundred
    // users coming in during one turn of the event loop thus cost a single update.
    if (std::exchange(m_buttonsDue, true))
        return;
    // while the users' list is held, the counts show with it
    if (m_userPacer.holding())
        return;
    QTimer::singleShot(0, this, [this] {
        m_buttonsDue = false;
        updateRoomButtons();
    });
}

// To be called before a change to the list of online users. The pacer answers with the
// milliseconds for which the drawing should wait; 0 means that the change may show at once.
void TFrameHall::paceUserChange()
{
    if (!m_paceClock.isValid())
        m_paceClock.start();
    // Read before change(), which may itself begin a hold. If a hold was already running, the
    // timer started by its first change shows this one too, and a second timer must not be
    // started.
    const bool held = m_userPacer.holding();
    const qint64 wait = m_userPacer.change(m_paceClock.elapsed());
    if (wait == 0 || held)
        return;
    QTreeView* view = m_userViews[TKQHallUserModel::All];
    // The model goes on changing while the view does not draw, so many changes end in one repaint
    // when the time is up.
    view->setUpdatesEnabled(false);
    QTimer::singleShot(int(wait), this, [this, view] {
        view->setUpdatesEnabled(true);
        m_userPacer.shown(m_paceClock.elapsed());
        // Picks up the update that updateRoomButtonsSoon left undone during the hold, so the
        // counts and the rows appear together.
        if (std::exchange(m_buttonsDue, false))
            updateRoomButtons();
    });
}

void TFrameHall::updateInfoLine()
{
    // The label is made late in buildControls, so a call before that has nothing to write to.
    if (!Lbl_HallInfo)
        return;
    const TKQGOLangDic& l = KQLang();
    Lbl_HallInfo->setText(QStringLiteral("%1: %2    %3: %4")
                              .arg(l.USER_HALLTIT)
                              .arg(m_userModels[0]->rowCount())
                              .arg(l.USER_HALLRMCD)
                              .arg(m_roomModels[0]->rowCount()));
}

void TFrameHall::roomColumnClick(TKQHallRoomModel::Kind kind, int column)
{
    TKQHallRoomModel* m = m_roomModels[kind];
    if (kind == TKQHallRoomModel::VR || m->rowCount() < 2)
        return;
    // Each click on a caption turns the direction round, whichever column is clicked. The
    // direction is shared with the user lists: a click here also makes usersOrder differ from the
    // remembered one, and the next orderUsers sorts again.
    sort.Sort_FQ = !sort.Sort_FQ;
    sort.Comp_Sort = column;
    if (m->rowCount() > 2)
        m->sortRows(sort, ownNick());
}

// ---------------------------------------------------------------- users

void TFrameHall::resortUsers(TKQHallUserModel* model)
{
    if (model->rowCount() > 3)
        model->sortRows(sort, m_host.hallOwnUser());
}

// usertype 1 is a user online, 2 a blocked user and 3 a friend; other values are ignored. updcount
// false leaves out the pacing and the counts, for a caller that does both itself after a whole
// list.
void TFrameHall::user_Add(qint32 usertype, const TKQGoUserInfo* user, bool updcount)
{
    if (!user)
        return;
    // The remembered order is dropped before anything changes, so that a later orderUsers does not
    // take the rows for sorted.
    if (usertype == 1)
        m_usersOrdered.reset();
    TKQHallUserModel* all = m_userModels[TKQHallUserModel::All];
    if (usertype == 1 && isOwn(*user)) {
        // The row map is keyed by id: a merge that changes the own id moves the row.
        const QString oldId = m_host.hallOwnUser()->user_id;
        m_host.hallUpdateOwnUser(*user);
        // Asked for again after the merge, as the own record may by then carry another id. isOwn
        // was true, so there is an own user here.
        const TKQGoUserInfo* own = m_host.hallOwnUser();
        if (own->user_id != oldId && all->hasRow(oldId)) {
            all->del_UserRow(oldId);
            all->add_UserRow(own, true);
        }
        if (all->hasRow(own->user_id))
            all->refresh_UserRow(own);
        else
            all->add_UserRow(own, true);
        // The page of virtual rooms opens up to the managers as soon as their own record arrives.
        if (own->ustype_IsNormMng() || own->ustype_IsZRCntMng())
            m_roomButtons[4]->show();
        return;
    }
    if (usertype == 1) {
        if (updcount)
            paceUserChange();
        TKQGoUserInfo* online = ListMng_User_All.get_user(user->user_id);
        if (online) {
            // Updated in place because the row refers to this record. The row keeps its position
            // even when a value it was sorted by has changed.
            online->update_User(user);
            all->refresh_UserRow(online);
        } else if ((online = ListMng_User_All.add_user(user))) {
            // A user who comes in takes his place in the list's order.
            all->insert_UserRowSorted(online, sort, m_host.hallOwnUser());
            if (updcount)
                updateRoomButtonsSoon();
        }
        // add_user may give nothing back, and then there is no record to pass on to the other
        // lists.
        if (online)
            followInFriendLists(*online);
        return;
    }
    if (usertype != 2 && usertype != 3)
        return;
    const int k = usertype == 3 ? TKQHallUserModel::Friends : TKQHallUserModel::Blocked;
    TKQGoUserListManager& list = usertype == 3 ? ListMng_User_FD : ListMng_User_PS;
    TKQGoUserInfo* rec = list.get_user(user->user_id);
    const bool isNew = !rec;
    if (rec)
        rec->update_User(user);
    else
        rec = list.add_user(user);
    if (!rec)
        return;
    const TKQGoUserInfo* online = get_UserInfo_InAll(rec->user_id);
    // The status comes from the user's online record when there is one. 4 is the value used for
    // somebody who is not online, and user_Delete sets it too when a user leaves.
    rec->user_act = online ? online->user_act : 4;
    if (isNew)
        m_userModels[k]->add_UserRow(rec, false);
    else
        m_userModels[k]->refresh_UserRow(rec);
}

// Carries an online user's new data into the friend and blocked lists, where he has a separate
// record. Somebody in neither list costs just two look-ups, and empty lists not even that.
void TFrameHall::followInFriendLists(const TKQGoUserInfo& online)
{
    for (int k : {TKQHallUserModel::Friends, TKQHallUserModel::Blocked}) {
        TKQGoUserListManager& list = k == TKQHallUserModel::Friends ? ListMng_User_FD : ListMng_User_PS;
        if (list.get_size() == 0)
            continue;
        if (TKQGoUserInfo* rec = list.get_user(online.user_id)) {
            rec->update_User(&online);
            m_userModels[k]->refresh_UserRow(rec);
        }
    }
}

void TFrameHall::user_AddOnline(std::vector<std::unique_ptr<TKQGoUserInfo>>& users)
{
    // What user_Add(1, user, true) does for each, with the new records taken and their
    // rows put in together (a big hall sends its users beyond the list one by one).
    m_usersOrdered.reset();
    TKQHallUserModel* all = m_userModels[TKQHallUserModel::All];
    std::vector<const TKQGoUserInfo*> newRows;
    bool added = false;
    for (std::unique_ptr<TKQGoUserInfo>& user : users) {
        if (!user)
            continue;
        if (isOwn(*user)) {
            // The rows collected so far go in before user_Add works on the list, because their
            // records are already in the manager. std::exchange leaves newRows empty, so they are
            // not put in a second time below.
            all->append_UserRows(std::exchange(newRows, {}));
            user_Add(1, user.get(), true);
            continue;
        }
        paceUserChange();
        // A record with a new id moves into the manager and leaves user empty. For a known id user
        // keeps its record, whose data then goes into the one already held.
        const auto [online, isNew] = ListMng_User_All.take_user(user);
        if (isNew) {
            newRows.push_back(online);
            added = true;
        } else {
            online->update_User(user.get());
            all->refresh_UserRow(online);
        }
        followInFriendLists(*online);
    }
    // A few users coming in take their places in the list's order; a flood (a big
    // hall's login) goes in at the end with one notice.
    if (newRows.size() <= kSortedInsertMost)
        for (const TKQGoUserInfo* u : newRows)
            all->insert_UserRowSorted(u, sort, m_host.hallOwnUser());
    else
        all->append_UserRows(newRows);
    if (added)
        updateRoomButtonsSoon();
}

void TFrameHall::user_Add(qint32 usertype, TKQGoUserListManager& users)
{
    // An empty list changes nothing: it does not clear the users shown before.
    if (users.get_size() == 0 || usertype < 1 || usertype > 3)
        return;
    const int k =
        usertype == 1 ? TKQHallUserModel::All : (usertype == 3 ? TKQHallUserModel::Friends : TKQHallUserModel::Blocked);
    TKQGoUserListManager& list = usertype == 1 ? ListMng_User_All : (usertype == 3 ? ListMng_User_FD : ListMng_User_PS);
    // Batches are opened on all three models, because a load of online users also refreshes rows
    // of friends and blocked users.
    for (auto* m : m_userModels)
        m->beginBatch();
    // A second full list replaces the first: the rows go with their records. The new
    // records are taken, not copied (a big hall's list holds tens of thousands).
    m_userModels[k]->clearRows();
    list.delete_alluser();
    // The order worked out while the list was read, when it is still the order for the
    // own user and the sort: the records before its own user's entry (or all, when it
    // has none) are not his.
    const auto* ahead = usertype == 1 ? dynamic_cast<const TKQHallUsersAhead*>(users.workAhead.get()) : nullptr;
    if (ahead && (!ahead->fits(sort, m_host.hallOwnUser()) || ahead->ownKeys.size() > 1))
        ahead = nullptr;
    if (usertype == 1) {
        // the own user's row shows the host's record
        auto it =
            !ahead ? users.User_ListMap.begin()
                   : (ahead->ownKeys.empty() ? users.User_ListMap.end() : users.User_ListMap.find(ahead->ownKeys[0]));
        // Where the loop starts decides how much is searched: the first record without a prepared
        // order, the own user's entry when the order found one, and the end when it found none. If
        // merging the own record makes the order unfit, ahead is dropped and the loop runs on
        // through the remaining records.
        while (it != users.User_ListMap.end()) {
            if (isOwn(*it->second)) {
                user_Add(1, it->second.get(), false);
                it = users.User_ListMap.erase(it);
                // the records after it are not the own user while he is as the order found him
                if (ahead && !ahead->fits(sort, m_host.hallOwnUser()))
                    ahead = nullptr;
                else if (ahead)
                    break;
            } else {
                ++it;
            }
        }
        // The swap moves the owning pointers and leaves the records at their addresses, so the
        // pointers in ahead->rows still hold. The caller's list is empty afterwards.
        list.User_ListMap.swap(users.User_ListMap);
    } else {
        list.User_ListMap.swap(users.User_ListMap);
        for (auto& [id, rec] : list.User_ListMap) {
            // Friends and blocked users arrive in their own lists, so whether they are here is
            // read from the users online at this moment.
            const TKQGoUserInfo* online = get_UserInfo_InAll(id);
            rec->user_act = online ? online->user_act : 4;
        }
    }
    // A last check that the prepared rows cover the list: 5000 rows against 4999 records means
    // that they do not match, and the rows are then built from the records.
    if (ahead && ahead->rows.size() == list.User_ListMap.size()) {
        for (const TKQGoUserInfo* rec : ahead->rows)
            followInFriendLists(*rec);
        // the rows in their order, as orderUsers would leave them
        m_userModels[k]->set_UserRowsInOrder(ahead->rows, m_host.hallOwnUser());
        // Noted so that the orderUsers call below can see that the rows are in place and need not
        // sort them again.
        m_usersOrdered = usersOrder();
    } else {
        std::vector<const TKQGoUserInfo*> rows;
        rows.reserve(list.User_ListMap.size());
        for (const auto& [id, rec] : list.User_ListMap) {
            rows.push_back(rec.get());
            if (usertype == 1)
                followInFriendLists(*rec);
        }
        m_userModels[k]->append_UserRows(rows);
    }
    for (auto* m : m_userModels)
        m->endBatch();
    // The users online in their order at once (in the turn that takes them, before the
    // hall shows them): the login's end finds them so unless they changed since.
    if (usertype == 1)
        orderUsers(false);
    updateRoomButtons();
}

// Takes a user out of one of the three lists, the row before the record. usid is read again after
// the record is deleted, so a caller must not pass a reference to the string inside that record.
void TFrameHall::user_Delete(qint32 usertype, const QString& usid)
{
    if (usertype == 1) {
        m_usersOrdered.reset();
        paceUserChange();
        m_userModels[TKQHallUserModel::All]->del_UserRow(usid);
        ListMng_User_All.delete_user(usid);
        updateRoomButtons();
        for (int k : {TKQHallUserModel::Friends, TKQHallUserModel::Blocked}) {
            TKQGoUserListManager& list = k == TKQHallUserModel::Friends ? ListMng_User_FD : ListMng_User_PS;
            if (TKQGoUserInfo* rec = list.get_user(usid)) {
                // A friend or blocked user who leaves the hall stays in his list and is just shown
                // as not online.
                rec->user_act = 4;
                m_userModels[k]->refresh_UserRow(rec);
            }
        }
        return;
    }
    if (usertype != 2 && usertype != 3)
        return;
    const int k = usertype == 3 ? TKQHallUserModel::Friends : TKQHallUserModel::Blocked;
    m_userModels[k]->del_UserRow(usid);
    (usertype == 3 ? ListMng_User_FD : ListMng_User_PS).delete_user(usid);
}

void TFrameHall::doUsListSort_IniLog()
{
    finishUsListSort(false);
}

// What follows a finished sort: the tool buttons are set by the own user's rights, and the running
// note is started. Without an own user the tool buttons get false.
void TFrameHall::finishUsListSort(bool ordered)
{
    orderUsers(ordered);
    const TKQGoUserInfo* own = m_host.hallOwnUser();
    toSet_TopToolBtns(own && own->ustype_CanMnyZRCntRm());
    usnote_DoScroll(true);
}

// A snapshot of all that the order of the rows depends on: the model's count of row changes, the
// sort column and direction, and the own user's id and organisation number. Two equal snapshots
// mean that the rows still stand where the last sort put them.
TFrameHall::TUsersOrder TFrameHall::usersOrder() const
{
    const TKQGoUserInfo* own = m_host.hallOwnUser();
    return {m_userModels[TKQHallUserModel::All]->rowChanges(), sort.UsComp_Sort, sort.Sort_FQ,
            own ? own->user_id : QString(), own ? own->user_orgid : 0};
}

// Puts the online users in order with the own user kept out of the sorting. ordered says that the
// steps begun by doUsListSort_InTurns are through and their result may be used; if
// finishSortInSteps refuses it, the list is sorted in one go.
void TFrameHall::orderUsers(bool ordered)
{
    TKQHallUserModel* all = m_userModels[TKQHallUserModel::All];
    if (m_usersOrdered && *m_usersOrdered == usersOrder()) {
        // the rows are where this order put them: nothing changed them since
        all->dropSortInSteps();
        return;
    }
    const TKQGoUserInfo* own = m_host.hallOwnUser();
    all->beginBatch();
    // The own row is taken out first and put back after the sort, so it is not placed by its
    // values like the others.
    if (own)
        all->del_UserRow(own->user_id);
    all->beginBatch();
    if (!ordered || all->rowCount() <= 3 || !all->finishSortInSteps())
        resortUsers(all);
    all->dropSortInSteps();
    if (own)
        all->add_UserRow(own, true);
    all->endBatch();
    m_usersOrdered = usersOrder();
}

void TFrameHall::doUsListSort_InTurns(std::function<void()> then)
{
    // The new number makes the steps of an earlier run stop at their next turn, so two sorts do
    // not work on the model at once.
    ++m_usListSorts;
    TKQHallUserModel* all = m_userModels[TKQHallUserModel::All];
    // Short lists, and lists still in order, are finished within this call, and then runs before
    // it returns. Otherwise then runs in a later turn, so a caller must not count on either.
    if (size_t(all->rowCount()) <= TKQHallUserModel::kSortStepRows ||
        (m_usersOrdered && *m_usersOrdered == usersOrder())) {
        // short enough for one step, or in order already
        finishUsListSort(false);
        if (then)
            then();
        return;
    }
    all->beginSortInSteps(sort, m_host.hallOwnUser());
    usListSortStepLater(m_usListSorts, std::move(then));
}

void TFrameHall::usListSortStepLater(quint64 sorting, std::function<void()> then)
{
    // Each step gets its own turn of the event loop, so the window goes on answering between them.
    // The lambda is mutable because then is moved on into the next step.
    QTimer::singleShot(0, this, [this, sorting, then = std::move(then)]() mutable {
        // A newer sort has begun. This one ends here and its then is not called; the newer run
        // brings its own.
        if (sorting != m_usListSorts)
            return;
        // True means that rows are left to sort. False ends the chain, and the result is put into
        // the list.
        if (m_userModels[TKQHallUserModel::All]->sortStep()) {
            usListSortStepLater(sorting, std::move(then));
            return;
        }
        finishUsListSort(true);
        if (then)
            then();
    });
}

void TFrameHall::userColumnClick(TKQHallUserModel::Kind kind, int column)
{
    TKQHallUserModel* m = m_userModels[kind];
    if (kind == TKQHallUserModel::All) {
        if (m->rowCount() < 3)
            return;
        sort.Sort_FQ = !sort.Sort_FQ;
        sort.UsComp_Sort = column;
        // The users online go through the full ordering, which treats the own row apart. The
        // friends and blocked users below are sorted directly by their model.
        doUsListSort_IniLog();
        return;
    }
    if (m->rowCount() < 2)
        return;
    sort.Sort_FQ = !sort.Sort_FQ;
    sort.UsComp_Sort = column;
    if (m->rowCount() > 2)
        m->sortRows(sort, m_host.hallOwnUser());
}

// Deletes the records and no rows. Rows that refer to them have to be cleared before, as the
// destructor does.
void TFrameHall::clear_AllList()
{
    m_usersOrdered.reset();
    ListMng_User_All.delete_alluser();
    ListMng_User_FD.delete_alluser();
    ListMng_User_PS.delete_alluser();
    ListMng_Room_All.delete_allroom();
    ListMng_Room_VR.delete_allroom();
}

// ---------------------------------------------------------------- pages and rooms

void TFrameHall::showRoomPage(int page)
{
    if (page < 0 || page > 4)
        return;
    m_roomButtons[page]->setChecked(true);
    PgCtrl_Room->setCurrentIndex(page);
}

// Page 3 is the group's page and counts only while there is one; without it the number falls to
// the range check and nothing happens. The other pages have their Kind as index.
void TFrameHall::showUserPage(int page)
{
    if (page == 3 && m_groupPage) {
        m_groupButton->setChecked(true);
        PgCtrl_User->setCurrentWidget(m_groupPage);
        return;
    }
    if (page < 0 || page > 2)
        return;
    m_userButtons[page]->setChecked(true);
    PgCtrl_User->setCurrentIndex(page);
}

// Swaps the group page for panel, or takes it away when panel is null. The old page is deleted
// here, later in the event loop, so the caller must not use it any more.
void TFrameHall::set_GpPageVisible(QWidget* panel)
{
    if (m_groupPage) {
        // The first list is shown before the page is removed, so that the checked button and the
        // visible page still belong together.
        if (PgCtrl_User->currentWidget() == m_groupPage)
            showUserPage(0);
        PgCtrl_User->removeWidget(m_groupPage);
        m_groupPage->deleteLater();
    }
    m_groupPage = panel;
    if (!m_groupButton) {
        QWidget* bar = m_userButtons[0]->parentWidget();
        m_groupButton = tabButton(KQLang().CAP_PTGROUP, bar);
        m_groupButton->setObjectName(QStringLiteral("SBtn_HallUs_Gp"));
        // Made once and then just shown or hidden. Id 3 brings its clicks to showUserPage as page
        // 3.
        m_userButtons[0]->group()->addButton(m_groupButton, 3);
        auto* layout = qobject_cast<QHBoxLayout*>(bar->layout());
        layout->insertWidget(layout->indexOf(m_userButtons[2]) + 1, m_groupButton);
    }
    m_groupButton->setVisible(panel != nullptr);
    if (panel)
        PgCtrl_User->addWidget(panel);
}

void TFrameHall::enterRoom(qint32 roomnum)
{
    // The host is asked first, and true means that it has dealt with the request. Otherwise the
    // room must be known here, because its record says whether a password is needed.
    if (m_host.hallEnterRoom(roomnum))
        return;
    const TKQGoRoomInfo* r = get_RoomInfo_InAll(roomnum);
    if (!r)
        return;
    QString pwd;
    if (r->is_lock) {
        QPointer<TFrameHall> self(this);
        TDialogIptPwdToRm dlg(this);
        if (dlg.exec() != QDialog::Accepted || !self)
            return;
        pwd = dlg.Edit_Pwd->text();
    }
    // The password goes along in either case and is empty for a room without a lock.
    m_host.hallSendTrs(KQTrs::TKQGONTAct_RMEnterRM, {QString::number(roomnum), pwd});
}

// The pointers refer to the records in the manager, so the list is good for use at once and not
// for keeping.
QList<const TKQGoRoomInfo*> TFrameHall::get_AllVRRoom(int chesstype) const
{
    QList<const TKQGoRoomInfo*> out;
    for (const auto& [num, r] : ListMng_Room_VR.Room_ListMap)
        if (r->chess_type == chesstype)
            out << r.get();
    return out;
}

QList<qint32> TFrameHall::cntRoomsOfOwnUser() const
{
    QList<qint32> out;
    const TKQGoUserInfo* own = m_host.hallOwnUser();
    // Without this test an empty own name would match every contest room with an empty seat.
    if (!own || own->user_nickname.isEmpty())
        return out;
    for (const auto& [num, r] : ListMng_Room_All.Room_ListMap)
        if (r->room_type == TKQGoRoomInfo::Type::ContestGame && (r->room_status == 2 || r->room_status == 3) &&
            (r->room_bknickname == own->user_nickname || r->room_wtnickname == own->user_nickname))
            out << num;
    return out;
}

void TFrameHall::open_DlgCrtRoom2(int chesstype)
{
    // No dialog while the window takes no other room tab (it tells the user so).
    if (!m_host.hallCanOpenNewRoom())
        return;
    TDlgCrtNewRm dlg(this);
    const TKQGoUserInfo* own = m_host.hallOwnUser();
    dlg.set_ChsType(chesstype, get_AllVRRoom(chesstype), own && own->ustype_CanMnyZRCntRm(),
                    m_host.hallNetBocUrl(chesstype));
    if (dlg.exec() != QDialog::Accepted)
        return;
    const auto [trs, params] = dlg.request();
    // The host may create the room by itself; false means that it did not, and the request then
    // goes out as usual.
    if (!m_host.hallCreateRoom(trs, params))
        m_host.hallSendTrs(trs, params);
}

QMenu* TFrameHall::roomMenu(qint32 roomnum)
{
    if (!get_RoomInfo_InAll(roomnum))
        return nullptr;
    if (!PopMenu_Room)
        PopMenu_Room = new QMenu(this);
    // One menu object is used again and again. Clearing it deletes the items of the last call, so
    // the returned menu belongs to the latest room asked for.
    PopMenu_Room->clear();
    PopMenu_Room->addAction(KQLang().MENU_CMINROOM, this, [this, roomnum] { enterRoom(roomnum); })
        ->setObjectName(QStringLiteral("MenuRm_Comin"));
    return PopMenu_Room;
}

// Looks among the users online, then the friends, then the blocked users, so the card of somebody
// who is away can be asked for too. For an unknown id or a normal manager nothing is sent.
void TFrameHall::reqUserInfo(const QString& usid)
{
    const TKQGoUserInfo* u = get_UserInfo_InAll(usid);
    if (!u)
        u = get_UserInfo_InFD(usid);
    if (!u)
        u = get_UserInfo_InPS(usid);
    if (!u || u->ustype_IsNormMng())
        return;
    m_host.hallSendTrs(KQTrs::TKQGONTAct_USERCLNINFO, {QStringLiteral("1001"), usid, QStringLiteral("1")});
}

TDialogUserInfo* TFrameHall::userInfoDialog() const
{
    return qobject_cast<TDialogUserInfo*>(m_host.hallRegisteredDialog(TDialogUserInfo::DlgTypeId));
}

void TFrameHall::show_UserInfo(const TKQUserCard& card)
{
    TDialogUserInfo* dlg = userInfoDialog();
    // The signals are connected when the dialog is made, and it is then registered with the host.
    // Later cards find it there and use it again, so a click is not answered twice.
    if (!dlg) {
        // A window of the hall, above it but not above every other window: an
        // invitation or a question must not open behind it.
        dlg = new TDialogUserInfo(this);
        connect(dlg, &TDialogUserInfo::enterRoomRequested, this, &TFrameHall::enterRoom);
        connect(dlg, &TDialogUserInfo::recordsRequested, this,
                [this](qint32 chesstype, const QString& usid, const QString& usnick) {
                    m_host.hallReqUserRecords(chesstype, usid, usnick);
                });
        connect(dlg, &TDialogUserInfo::addToListRequested, this, [this](qint32 type, const QString& usid) {
            // The types are the same as in user_Add: 2 adds to the blocked users, anything else to
            // the friends.
            m_host.hallSendTrs(type == 2 ? KQTrs::TKQGONTAct_USERADDPS : KQTrs::TKQGONTAct_USERADDFD, {usid});
        });
        m_host.hallRegisterDialog(TDialogUserInfo::DlgTypeId, dlg);
    }
    const TKQGoUserInfo* own = m_host.hallOwnUser();
    dlg->set_UsAllInfo(card,
                       KQUserInfoCanList(card.usid, own ? own->user_id : QString(),
                                         get_UserInfo_InPS(card.usid) != nullptr,
                                         get_UserInfo_InFD(card.usid) != nullptr),
                       own);
    if (dlg->isVisible()) {
        // An open card comes to the front, a minimised one back to its size.
        if (dlg->isMinimized())
            dlg->showNormal();
    } else {
        // Centred on the window when it is about to open; a card that is already visible stays
        // where the user has put it.
        dlg->move(window()->frameGeometry().center() - dlg->rect().center());
        dlg->show();
    }
    dlg->raise();
}

// ---------------------------------------------------------------- chat

void TFrameHall::sendChat()
{
    const QString text = Edt_HallChat->text();
    // The text is sorted into four cases: nothing to send, words the filter stops, the number of a
    // room to enter, and a line to send. Each of the first three ends here, before the check
    // whether chatting is forbidden.
    const KQHallWeb::TChatInput in = KQHallWeb::classifyChat(text, m_host.hallWordFiltered(text));
    switch (in.kind) {
    case KQHallWeb::TChatInput::Nothing:
        return;
    case KQHallWeb::TChatInput::Civility:
        add_HallInfo(TKQChatTexts::get_SysTipsWordCivility());
        Edt_HallChat->clear();
        return;
    case KQHallWeb::TChatInput::EnterRoom:
        // Cleared before entering, because enterRoom may ask for a password and stay in that
        // dialog for a while.
        Edt_HallChat->clear();
        enterRoom(in.room);
        return;
    case KQHallWeb::TChatInput::Send:
        break;
    }
    if (m_host.hallChatForbidden()) {
        KQCoreSvc().Show_KQFMsgDlg(KQLang().MSG_FBTMSG_SHOW);
        return;
    }
    const TKQGoUserInfo* own = m_host.hallOwnUser();
    // The input is emptied only when the request was taken, so a line that could not be sent is
    // still there to send again.
    if (m_host.hallSendTrs(KQTrs::TKQGONTAct_STRCHATMSG, {QStringLiteral("-1"), own ? own->user_id : QString(), text}))
        Edt_HallChat->clear();
}

void TFrameHall::appendChatLine(const QString& html)
{
    add_HallInfo(html);
}

void TFrameHall::add_HallInfo(const QString& html, bool isclear)
{
    // The clearing comes before the test for an empty text, so an empty line with isclear still
    // empties the pane.
    if (isclear)
        clear_HallInfo();
    if (html.isEmpty())
        return;
    SWebBws_HallInfo->add_WebShowMsg(html);
}

void TFrameHall::clear_HallInfo()
{
    SWebBws_HallInfo->clr_AllWBInfo();
}

void TFrameHall::reset_WebFont()
{
    SWebBws_HallInfo->reset_WebFont();
    SWebBws_GrpInfo->reset_WebFont();
}

bool TFrameHall::hallInfoAutoScroll() const
{
    return SWebBws_HallInfo->autoScroll();
}

void TFrameHall::setHallInfoAutoScroll(bool on)
{
    SWebBws_HallInfo->setAutoScroll(on);
    QMenu* menu = SWebBws_HallInfo->menu();
    // Sets both ticks from the one value, so the menu is right whether the call came from an item
    // or from elsewhere in the program.
    if (auto* a = menu->findChild<QAction*>(QStringLiteral("MnWBOpe_AutoScroll")))
        a->setChecked(on);
    if (auto* a = menu->findChild<QAction*>(QStringLiteral("MnWBOpe_AutoScrollNot")))
        a->setChecked(!on);
}

QString TFrameHall::chatHtml() const
{
    return SWebBws_HallInfo->shownHtml();
}

void TFrameHall::rec_UsScmDgm(const TKQZerinSmcDgm& dgm)
{
    TKQZerinSmcDgm d(dgm);
    const TKQGoUserInfo* own = m_host.hallOwnUser();
    // The sender can be the own user, who is not in the list of online users, so he is compared
    // first. A sender who is not found leaves the nickname empty.
    const TKQGoUserInfo* u = own && d.sdgm_usid == own->user_id ? own : ListMng_User_All.get_user(d.sdgm_usid);
    d.sdgm_usnick = u ? u->user_nickname : QString();
    // Stored before the line is shown, because the link in that line carries the id by which
    // showDiagram looks it up.
    List_ShowDgm.add_SmcDgm(&d);
    // A level and an icon need the sender's record; without it the line is built with the other
    // function, which takes neither.
    if (!u) {
        add_HallInfo(TKQGoUtils::get_HtmlUsScmDgmMsgString_InHaGp(d.sdgm_id, d.sdgm_usid, d.sdgm_usnick, d.sdgm_note,
                                                                  d.sdgm_chstype));
        return;
    }
    QString grade = u->get_UsScrLevelShowStr(0);
    if (!grade.isEmpty())
        grade = QStringLiteral("【 ") + grade + QStringLiteral(" 】");
    add_HallInfo(TKQGoUtils::get_HtmlUsScmDgmMsgString_InHall(d.sdgm_id, d.sdgm_usid, d.sdgm_usnick, d.sdgm_note,
                                                              d.sdgm_chstype, grade, TKQChatTexts::senderIconTag(*u)));
}

void TFrameHall::showDiagram(const QString& dgmid)
{
    // An unknown id, or a diagram without content, opens nothing.
    const TKQZerinSmcDgm* d = List_ShowDgm.get_SmcDgm(dgmid);
    if (d && !d->sdgm_qpinfo.isEmpty())
        m_host.hallShowDiagram(*d);
}

// ---------------------------------------------------------------- lower panes

QWidget* TFrameHall::buildGroupPane(QWidget* parent)
{
    const TKQGOLangDic& l = KQLang();
    auto* pane = new QWidget(parent);
    auto* gl = new QVBoxLayout(pane);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->setSpacing(3);
    WBSw_GrpChatInfo = new TKQWebPane(pane);
    WBSw_GrpChatInfo->setObjectName(QStringLiteral("WBSw_GrpChatInfo"));
    SWebBws_GrpInfo = new TKQWebBSUtil(this, WBSw_GrpChatInfo);
    SWebBws_GrpInfo->add_CmimHook([this](qint32 rmid) { enterRoom(rmid); });
    SWebBws_GrpInfo->reset_WebFont();
    Edit_Chat_Grp = new QLineEdit(pane);
    Edit_Chat_Grp->setObjectName(QStringLiteral("Edit_Chat_Grp"));
    Edit_Chat_Grp->setMaxLength(200);
    auto* send = new QPushButton(l.CAP_OK, pane);
    send->setObjectName(QStringLiteral("SBtn_HallChat"));
    const auto sendGroup = [this] {
        const QString text = Edit_Chat_Grp->text();
        if (text.trimmed().isEmpty())
            return;
        // Cleared before the text is checked, so in the group pane a line that is filtered or
        // refused does not stay in the input, unlike in the hall's chat.
        Edit_Chat_Grp->clear();
        zrgrp_Web_SendChatInfo(text);
    };
    connect(Edit_Chat_Grp, &QLineEdit::returnPressed, this, sendGroup);
    connect(send, &QPushButton::clicked, this, sendGroup);
    auto* input = new QHBoxLayout;
    input->addWidget(Edit_Chat_Grp, 1);
    addChatButtons(input, pane, Edit_Chat_Grp, -2, true);
    input->addWidget(send);
    gl->addWidget(WBSw_GrpChatInfo, 1);
    gl->addLayout(input);
    return pane;
}

namespace {
// The lower pages 1 to 4 in the order of their panes.
constexpr int kLowerPageOfPane[4] = {1, 3, 2, 4};
} // namespace

// Translates the page number into the place of its pane: page 3 stands second in kLowerPageOfPane
// and so shows pane 1, page 2 shows pane 2. Opening the group page also ends its call for
// attention.
void TFrameHall::reSet_TabBtnDown(int page)
{
    if (page < 1 || page > 4)
        return;
    SBtn_TBSht[page - 1]->setChecked(true);
    PgCtrl_HallIf->setCurrentIndex(
        int(std::find(std::begin(kLowerPageOfPane), std::end(kLowerPageOfPane), page) - std::begin(kLowerPageOfPane)));
    if (page == 3)
        toStop_GpInfoNote(true);
}

int TFrameHall::lowerPage() const
{
    // The way back from pane to page: pane 1 gives page 3.
    return kLowerPageOfPane[PgCtrl_HallIf->currentIndex()];
}

// Lets the two lower views show the models of the contest area, so changes of the rows appear in
// both places. Column widths and hidden columns are copied once, at this call. A null area view
// leaves the lower one without rows.
void TFrameHall::set_AreaLists(QTreeView* registrations, QTreeView* contests)
{
    const auto show = [](QTreeView* view, const QTreeView* area) {
        QAbstractItemModel* rows = area ? area->model() : nullptr;
        // Set before the loop, since the columns to hide or size exist only once the model is
        // there.
        view->setModel(rows);
        for (int c = 0; rows && c < rows->columnCount(); ++c) {
            view->setColumnHidden(c, area->isColumnHidden(c));
            view->setColumnWidth(c, area->columnWidth(c));
        }
    };
    show(LstVw_RgsIf_All, registrations);
    show(LstVw_CsmCnt_All, contests);
}

// Both showing and hiding begin with an empty group chat and the hall's chat page in front, so
// lines of a former group are not left over.
void TFrameHall::doGrpSet_IsVisible(bool visible)
{
    SBtn_TBSht[2]->setVisible(visible);
    reSet_TabBtnDown(1);
    m_groupLines.clear();
    SWebBws_GrpInfo->clr_AllWBInfo();
}

void TFrameHall::zrgrp_Web_RecChatMsg(const QString& html)
{
    if (html.isEmpty())
        return;
    m_groupLines << html;
    SWebBws_GrpInfo->add_WebShowMsg(html);
    toStart_GpInfoNote();
}

// A filtered text is answered with a tip in the pane and goes no further. The other texts are sent
// with -2, the number of the group's chat, unless chatting is forbidden.
void TFrameHall::zrgrp_Web_SendChatInfo(const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    if (m_host.hallWordFiltered(text)) {
        const QString tip = TKQChatTexts::get_SysTipsWordCivility();
        m_groupLines << tip;
        SWebBws_GrpInfo->add_WebShowMsg(tip);
        return;
    }
    if (m_host.hallChatForbidden()) {
        KQCoreSvc().Show_KQFMsgDlg(KQLang().MSG_FBTMSG_SHOW);
        return;
    }
    const TKQGoUserInfo* own = m_host.hallOwnUser();
    m_host.hallSendTrs(KQTrs::TKQGONTAct_STRCHATMSG, {QStringLiteral("-2"), own ? own->user_id : QString(), text});
}

void TFrameHall::toStart_GpInfoNote()
{
    // The state is told whether the group page is open and whether the hall is the active page,
    // and decides from this whether the button has to flash. The button is redrawn in both cases.
    if (m_groupAttention.start(lowerPage() == 3, m_host.hallIsActivePage()))
        Timer_GrpAtten->start();
    setFlaBtn();
}

void TFrameHall::toStop_GpInfoNote(bool normal)
{
    Timer_GrpAtten->stop();
    m_groupAttention.stop(normal);
    setFlaBtn();
}

void TFrameHall::setFlaBtn()
{
    QToolButton* b = SBtn_TBSht[2];
    // The open page's button is not marked, even while the state is lit.
    b->setProperty("hallAttention", m_groupAttention.lit() && !b->isChecked());
    // A style sheet does not look again at a property that changes later. Taking the style off the
    // button and putting it on again makes the hallAttention rule apply.
    b->style()->unpolish(b);
    b->style()->polish(b);
}

// ---------------------------------------------------------------- web pane

void TFrameHall::ini_WebPage_Boc()
{
    const QUrl url(m_host.hallWebPaneUrl());
    const QString scheme = url.scheme().toLower();
    // An empty or invalid address, or one with a scheme other than http or https, leaves the pane
    // hidden and loads nothing.
    const bool shown = url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    WBS_HallBoc->setVisible(shown);
    if (shown)
        WBS_HallBoc->load(url);
}

void TFrameHall::reRefsh_WebPage_Boc()
{
    // Asks the host for the address anew, so a reload follows a changed address. A hidden pane is
    // left alone.
    if (WBS_HallBoc->isVisible())
        ini_WebPage_Boc();
}

void TFrameHall::toJmpZRNet(const QString& url)
{
    // The jump takes the login with it, so the address has to belong to the service. The same
    // trimmed text is tested and opened; any other address is just logged.
    if (KQHallWeb::isServiceAddress(QUrl(url.trimmed()), m_host.hallServiceUrls()))
        m_host.hallLogAndJump(url.trimmed());
    else
        qInfo("hall web pane: %s is not an address of the service; not opened with the login", qUtf8Printable(url));
}

namespace {
// The hall's users as the chat lines find their senders.
class THallChatUsers : public IKQChatUsers
{
public:
    // Keeps the bare pointer to the own user, so an object of this class must not outlive the call
    // that made it; showChatLine makes one for each line.
    THallChatUsers(const TKQGoUserInfo* own, std::function<const TKQGoUserInfo*(const QString&)> find)
        : m_own(own)
        , m_find(std::move(find))
    {}
    const TKQGoUserInfo& ownUser() const override
    {
        // ownUser returns a reference and so cannot say that there is none. An empty record stands
        // in for the own user until there is one.
        static const TKQGoUserInfo nobody;
        return m_own ? *m_own : nobody;
    }
    const TKQGoUserInfo* findUser(const QString& userid) const override { return m_find(userid); }

private:
    const TKQGoUserInfo* m_own;
    std::function<const TKQGoUserInfo*(const QString&)> m_find;
};
} // namespace

// One body for both kinds of message, a text and the number of a ready phrase;
// get_ShowChatMsg_Hall takes either.
template <class M>
void TFrameHall::showChatLine(const QString& usid, const M& msg)
{
    // The one line of every chat: the sender's icon, nickname and level, then the text.
    const THallChatUsers users(m_host.hallOwnUser(), [this](const QString& id) { return get_UserInfo_InAll(id); });
    const QString line = TKQChatTexts(users).get_ShowChatMsg_Hall(usid, msg);
    // An empty line means that there is nothing to show, and the pane is left as it is.
    if (!line.isEmpty())
        appendChatLine(line);
}

void TFrameHall::show_HallChat(const QString& usid, const QString& text)
{
    showChatLine(usid, text);
}

void TFrameHall::show_HallChat(const QString& usid, qint32 phrase)
{
    showChatLine(usid, phrase);
}
