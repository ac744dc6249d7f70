// The hall's tool buttons (search, money, custom contests), the personal score
// contest buttons, the chat inputs' face and prepared-phrase buttons, and the user menu.
#include "controls/CDialogFaceImgs.h"
#include "controls/CKQControlsHost.h"
#include "controls/CKQTxtHoriScrollCtrl.h"
#include "core/CKQCoreServices.h"
#include "lobby/CFrameHall.h"
#include "lobby/CKQHallMenuRules.h"
#include "lobby/CKQLobbyWidgets.h"
#include "resources/CKQGOLangDic.h"

#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {
// Common builder of the chat and contest buttons. The parent owns the result, but placing it in a
// layout is left to the caller.
QToolButton* chatButton(QWidget* parent, const QString& name, const QString& text, const QString& tip)
{
    auto* b = new TKQElidedToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(tip);
    b->setProperty("hallReady", true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}
} // namespace

// Builds the row of search, money and contest buttons. The hall keeps plain pointers to them while
// the bar owns them, so they must not be used once the bar is gone.
QWidget* TFrameHall::buildToolBar(QWidget* parent)
{
    const TKQGOLangDic& l = KQLang();
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("Panel_RTBase"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // Appends to the row on each call, so the order of the calls below is the order of the buttons
    // from left to right.
    const auto tool = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, bar);
        b->setObjectName(QString::fromLatin1(name));
        b->setProperty("hallTool", true);
        b->setCursor(Qt::PointingHandCursor);
        row->addWidget(b);
        return b;
    };
    SBtn_ToSrUser = tool("SBtn_ToSrUser", l.CAP_SEARCHBYNAME);
    connect(SBtn_ToSrUser, &QPushButton::clicked, this, &TFrameHall::toShow_SUserDlg);
    SBtn_SelfMny = tool("SBtn_SelfMny", l.MNY_TABCAP);
    connect(SBtn_SelfMny, &QPushButton::clicked, this, &TFrameHall::SBtn_SelfMnyClick);
    SBtn_CrtCnt = tool("SBtn_CrtCnt", l.ZRCNT_PSOPE_APPCRTCT);
    // The menu is asked for at each click, so its items follow the own user's rights at that
    // moment. It opens 3 pixels above the button's lower edge, slightly overlapping it.
    connect(SBtn_CrtCnt, &QPushButton::clicked, this,
            [this] { csmContestMenu()->popup(SBtn_CrtCnt->mapToGlobal(QPoint(0, SBtn_CrtCnt->height() - 3))); });
    row->addStretch();
    return bar;
}

void TFrameHall::toShow_SUserDlg()
{
    m_host.hallShowUserSearch();
}

// Has to run before usnote_DoScroll or usnote_UpdUsCt, since both use UsCt_ScrollCtrl without a
// check. The timer belongs to the hall and not to the panel, and is handed to the control that it
// drives.
QWidget* TFrameHall::buildTicker(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("Pnl_ScrTxt"));
    // The height follows the big font: a font 20 pixels high gives a panel of 28.
    panel->setFixedHeight(QFontMetrics(KQCtrlHost().SFT_BIG()).height() + 8);
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Tm_Scroll_All"));
    UsCt_ScrollCtrl = new TKQTxtHoriScrollCtrl(panel, timer);
    return panel;
}

void TFrameHall::usnote_DoScroll(bool doscroll)
{
    UsCt_ScrollCtrl->set_AllScroll(doscroll);
}

// The choice is made from the own user's record at the time of the click, not from the caption
// that toSet_TopToolBtns may have set.
void TFrameHall::SBtn_SelfMnyClick()
{
    if (TKQHallMenuRules::moneyOpensManagerTools(m_host.hallOwnUser()))
        doShow_MngFncDlg();
    else
        m_host.hallShowSelfMoney();
}

// One menu object is created on first use and refilled on every call. The hall keeps it, so a
// caller shows it but does not delete it, and actions taken from it are valid only until the next
// call.
QMenu* TFrameHall::csmContestMenu()
{
    const TKQGOLangDic& l = KQLang();
    if (!PMenu_CrtCsmCt) {
        PMenu_CrtCsmCt = new QMenu(this);
        PMenu_CrtCsmCt->setObjectName(QStringLiteral("PMenu_CrtCsmCt"));
    }
    // QMenu::clear removes the actions but does not delete the submenus that addMenu created as
    // children. Without this line each call would leave another submenu behind. Direct children
    // are enough, as deeper ones go with their parents.
    qDeleteAll(PMenu_CrtCsmCt->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));
    PMenu_CrtCsmCt->clear();
    QMenu* all = PMenu_CrtCsmCt->addMenu(l.ZRCNT_PSOPE_APPCRTCT);
    all->menuAction()->setObjectName(QStringLiteral("Mn_CrtCt_All"));
    // Maps a contest type to its object name and caption. The order of the items on screen comes
    // from csmContestTypes, not from this table.
    const struct
    {
        qint32 type;
        const char* name;
        QString caption;
    } items[] = {{11, "Mn_CrtCt_FQ", l.ZRCSMCT_TP_PSFANQI_N},  {12, "Mn_CrtCt_PDB", l.ZRCSMCT_TP_PSDBSDT_N},
                 {13, "Mn_CrtCt_GDB", l.ZRCSMCT_TP_GRPDSDT_N}, {14, "Mn_CrtCt_GPG", l.ZRCSMCT_TP_GRPPCHG_N},
                 {15, "Mn_CrtCt_PRT", l.ZRCSMCT_TP_PSITRDT_N}, {16, "Mn_CrtCt_PLG", l.ZRCSMCT_TP_PSPLG_N}};
    const TKQGoUserInfo* own = m_host.hallOwnUser();
    // A missing own user counts as no contest manager. A type returned by the rules but absent
    // from the table simply gets no item.
    for (qint32 type : TKQHallMenuRules::csmContestTypes(own && own->ustype_IsZRCntMng()))
        for (const auto& it : items)
            if (it.type == type) {
                // The separator is added together with item 16, so the menu has no stray line when
                // that type is not offered.
                if (type == 16)
                    all->addSeparator();
                all->addAction(it.caption, this, [this, type] { m_host.hallCreateCsmContest(type); })
                    ->setObjectName(QString::fromLatin1(it.name));
            }
    // This item sits in the top menu beside the submenu and is added whatever the own user's
    // rights are.
    PMenu_CrtCsmCt->addAction(l.ZRCSMCT_MNGCAP, this, [this] { m_host.hallManageCsmContests(); })
        ->setObjectName(QStringLiteral("Mn_CsmCt_Mng"));
    return PMenu_CrtCsmCt;
}

namespace {
// A contest button's look: its caption, whether it may be clicked, and its active style.
void setContestButton(QToolButton* b, bool active, const QString& caption, bool enabled)
{
    b->setText(caption);
    b->setEnabled(enabled);
    b->setProperty("hallActive", active);
    // Qt does not evaluate style sheet selectors again when a dynamic property changes. Taking the
    // style off and putting it back makes the new hallActive value visible.
    b->style()->unpolish(b);
    b->style()->polish(b);
}
} // namespace

// Fills four grid rows starting at row: a title, three score buttons, a second title and three
// double-score buttons. With row 2 it uses rows 2 to 5, so the next free one is row + 4. Column g
// is the game number in both button rows, and that same number indexes the button arrays.
void TFrameHall::addContestButtons(QGridLayout* grid, QWidget* parent, int row)
{
    const TKQGOLangDic& l = KQLang();
    Lbl_AppPSCt = new QLabel(l.ZRCNT_TPPSSCR_CP, parent);
    Lbl_AppPSCt->setObjectName(QStringLiteral("Lbl_AppPSCt"));
    // A copy of the host's font, so making it bold changes these two titles only.
    QFont big = KQCtrlHost().SFT_BIG();
    big.setBold(true);
    Lbl_AppPSCt->setFont(big);
    Lbl_AppPSCt->setStyleSheet(QStringLiteral("color: maroon;"));
    grid->addWidget(Lbl_AppPSCt, row, 0, 1, 3);
    const char* names[3] = {"SBtn_AppPSCt_GO", "SBtn_AppPSCt_CC", "SBtn_AppPSCt_IC"};
    const QString caps[3] = {l.ZRCNT_USAPPCT_PS_GO, l.ZRCNT_USAPPCT_PS_CC, l.ZRCNT_USAPPCT_PS_IC};
    for (int g = 0; g < 3; ++g) {
        SBtn_AppPSCt[g] = chatButton(parent, QString::fromLatin1(names[g]), caps[g], QString());
        SBtn_AppPSCt[g]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // the contest area enables them when its contests are known
        SBtn_AppPSCt[g]->setEnabled(false);
        // The game number is captured by value because the loop variable no longer exists when the
        // button is clicked.
        connect(SBtn_AppPSCt[g], &QToolButton::clicked, this, [this, g] { m_host.hallRgsOrCnlPsCnt(g); });
        grid->addWidget(SBtn_AppPSCt[g], row + 1, g);
    }
    auto* dbTitle = new QLabel(l.ZRCNT_TPDBUSSCR_CP, parent);
    dbTitle->setObjectName(QStringLiteral("Lbl_DbScr"));
    dbTitle->setFont(big);
    dbTitle->setStyleSheet(QStringLiteral("color: maroon;"));
    grid->addWidget(dbTitle, row + 2, 0, 1, 3);
    const char* dbNames[3] = {"SBtn_DbScr_GO", "SBtn_DbScr_CC", "SBtn_DbScr_IC"};
    // These starting captions are the same texts the ready buttons use; reSet_DbCntBtn replaces
    // them with the caption it is given.
    const QString dbCaps[3] = {l.ZRCNT_GMREADY_GO, l.ZRCNT_GMREADY_CC, l.ZRCNT_GMREADY_IC};
    for (int g = 0; g < 3; ++g) {
        SBtn_DbScr[g] = chatButton(parent, QString::fromLatin1(dbNames[g]), dbCaps[g], QString());
        SBtn_DbScr[g]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Stays disabled until reSet_DbCntBtn is called with enabled set.
        SBtn_DbScr[g]->setEnabled(false);
        connect(SBtn_DbScr[g], &QToolButton::clicked, this, [this, g] { m_host.hallRgsOrCnlDBScrCnt(g); });
        grid->addWidget(SBtn_DbScr[g], row + 3, g);
    }
}

// A number outside 0 to 2 is ignored rather than clamped as in the ready buttons, so a call with
// -1 does not alter the Go button by accident.
void TFrameHall::reSet_DbCntBtn(int chesstype, bool active, const QString& caption, bool enabled)
{
    if (chesstype < 0 || chesstype > 2)
        return;
    setContestButton(SBtn_DbScr[chesstype], active, caption, enabled);
    // An idle double-score button shows the stone of its game.
    setGameButtonIcon(SBtn_DbScr[chesstype], gameButtonIcon(chesstype, active, true));
}

void TFrameHall::reSet_PsCntBtn(int chesstype, bool active, const QString& caption, bool enabled)
{
    if (chesstype < 0 || chesstype > 2)
        return;
    setContestButton(SBtn_AppPSCt[chesstype], active, caption, enabled);
    // Unlike the double-score buttons, an idle score button shows the common idle picture, the
    // same for the three games.
    setGameButtonIcon(SBtn_AppPSCt[chesstype], gameButtonIcon(chesstype, active, false));
}

// Works in one direction only: a call with false returns at once and does not bring back the look
// from before manager mode.
void TFrameHall::toSet_TopToolBtns(bool manager)
{
    if (!manager)
        return;
    Pnl_GmBtnsBs->hide();
    Btn_AutoReq->setEnabled(false);
    SBtn_SelfMny->setText(KQLang().MNGS_MNGFNCCAP);
}

// Serves both chat inputs. The group flag selects the object name suffix and the pair of members
// that receive the buttons, while edit and rmid are bound into the click handlers. The edit must
// therefore live as long as its face button can be clicked.
void TFrameHall::addChatButtons(QHBoxLayout* row, QWidget* parent, QLineEdit* edit, qint32 rmid, bool group)
{
    const TKQGOLangDic& l = KQLang();
    const QString suffix = group ? QStringLiteral("_Grp") : QString();
    QToolButton* face =
        chatButton(parent, QStringLiteral("Btn_ChatImgs") + suffix, QStringLiteral("\u263a"), QString());
    QToolButton* phrases =
        chatButton(parent, QStringLiteral("Btn_PreChatMsg") + suffix, l.PRECHAT_TITLE, l.PRECHAT_TITLE);
    connect(face, &QToolButton::clicked, this, [this, face, edit] {
        // The picker is fetched at each click and not stored; when the host has none, the click
        // does nothing.
        if (IKQChatFacePicker* picker = m_host.hallFacePicker())
            picker->pickInto(face, edit);
    });
    // The popup opens at the mouse position in screen coordinates, not at the button.
    connect(phrases, &QToolButton::clicked, this, [this, rmid] { m_host.hallPopupPreChat(rmid, QCursor::pos()); });
    (group ? Btn_ChatImgs_Grp : Btn_ChatImgs) = face;
    (group ? Btn_PreChatMsg_Grp : Btn_PreChatMsg) = phrases;
    row->addWidget(face);
    row->addWidget(phrases);
}

// Builds the menu for a user known to at least one of the three lists, so an offline friend or
// blocked user still gets one. The single menu object is refilled each time, which makes the
// returned pointer's content valid only until the next call. The click handlers hold the user id
// and no record pointer, because the record may be gone by the time an item is chosen.
QMenu* TFrameHall::userMenu(TKQHallUserModel::Kind kind, const QString& usid, bool fromPage)
{
    const TKQGOLangDic& l = KQLang();
    const TKQGoUserInfo* u = get_UserInfo_InAll(usid);
    const TKQGoUserInfo* fd = get_UserInfo_InFD(usid);
    if (!u && !fd && !get_UserInfo_InPS(usid))
        return nullptr;
    // Stays false for all three games when the user is not in the list of all users, as
    // invitations need that record.
    bool invitable[3] = {};
    for (int g = 0; g < 3; ++g)
        invitable[g] = u && is_CanInvated(*u, g);
    // What is enabled, shown or turned into a removal is decided by the menu rules from these
    // inputs; the code below only carries the result into the items.
    const TKQUserMenuState st = TKQHallMenuRules::set_UserPopMenu(TKQHallMenuRules::menuInput(
        usid, u, fd, m_host.hallOwnUser(), int(kind), fromPage, fd != nullptr, user_IsInPS(usid), invitable));
    if (!PopMenu_User)
        PopMenu_User = new QMenu(this);
    // Removes the play and manager submenus of the previous call, which clear would leave alive.
    qDeleteAll(PopMenu_User->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));
    PopMenu_User->clear();
    // Disabled items stay in the menu, so the positions do not shift from user to user. The menu
    // is the context object of the connection, so deleting a submenu also drops the handlers of
    // its items.
    const auto item = [](QMenu* m, const QString& caption, const char* name, bool enabled, auto&& slot) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(enabled);
        QObject::connect(a, &QAction::triggered, m, slot);
        return a;
    };
    QMenu* play = PopMenu_User->addMenu(l.MENU_PLAYAPPLY);
    play->menuAction()->setObjectName(QStringLiteral("MenuUs_PlayApply"));
    play->menuAction()->setEnabled(st.play);
    const std::pair<QString, const char*> games[] = {
        {l.CAP_CPGO, "MenuUs_AplyGO"}, {l.CAP_CPCCHS, "MenuUs_AplyCCHS"}, {l.CAP_CPICHS, "MenuUs_AplyICHS"}};
    for (int g = 0; g < 3; ++g)
        item(play, games[g].first, games[g].second, st.games[g], [this, g, usid] { applyGame(g, usid); });
    item(PopMenu_User, l.MENU_USINFO, "MenuUs_Usinfo", st.info, [this, usid] { reqUserInfo(usid); });
    item(PopMenu_User, l.MENU_SHUSPOS, "MenuUs_ShUsPos", st.pos, [this, usid] {
        m_host.hallSendTrs(KQTrs::TKQGONTAct_USERCLNINFO, {QStringLiteral("1001"), usid, QStringLiteral("2")});
    });
    PopMenu_User->addSeparator();
    // The two flags are copied into the handlers, so a click does what its caption said. If the
    // menu offered to remove a friend and the friend list changes while it is open, the click
    // still sends the removal and not an addition.
    const bool delFd = st.fdRemoves, delPs = st.psRemoves;
    item(PopMenu_User, delFd ? l.MENU_DELFD : l.MENU_ADDFD, "MenuUs_UsAddFd", st.addFd, [this, usid, delFd] {
        m_host.hallSendTrs(delFd ? KQTrs::TKQGONTAct_USERDELFD : KQTrs::TKQGONTAct_USERADDFD, {usid});
    });
    item(PopMenu_User, delPs ? l.MENU_DELPRS : l.MENU_ADDPRS, "MenuUs_UsSetPris", st.setPs, [this, usid, delPs] {
        m_host.hallSendTrs(delPs ? KQTrs::TKQGONTAct_USERDELPS : KQTrs::TKQGONTAct_USERADDPS, {usid});
    });
    item(PopMenu_User, l.MENU_SSDMSG, "MenuUs_SdMsg", st.sdMsg, [this, usid] { m_host.hallShowShortMsg(usid); });
    item(PopMenu_User, l.MENU_TRSMNY, "MenuUs_TrsMoney", st.trsMny, [this, usid] { m_host.hallSendMoney(usid); });
    QMenu* mng = PopMenu_User->addMenu(l.MENU_MNGOPCP);
    mng->menuAction()->setObjectName(QStringLiteral("MenuUsMNG_FT"));
    // The manager submenu is hidden instead of disabled for users without those rights. Its two
    // items can therefore be enabled unconditionally, as they are reached only through this entry.
    mng->menuAction()->setVisible(st.mng);
    item(mng, l.MENU_FBTMSGALL, "MenuUsMNG_FBTAllChat", true, [this, usid] { dShowMngDlg_FbtMsg(usid); });
    item(mng, l.MENU_TICKOFFPTFM, "MenuUsMNG_FBTPTCom", true, [this, usid] { dShowMngDlg_TickOff(usid); });
    return PopMenu_User;
}

// ---- the managers' tool window ----

void TFrameHall::doShow_MngFncDlg()
{
    // The first argument selects what the tool window opens for: 0 is the general call without a
    // user, 1 the chat ban and 2 the removal from the platform. The latter two pass on the id of
    // the user concerned.
    m_host.hallShowManagerTools(0, QString());
}

void TFrameHall::dShowMngDlg_FbtMsg(const QString& usid)
{
    m_host.hallShowManagerTools(1, usid);
}

void TFrameHall::dShowMngDlg_TickOff(const QString& usid)
{
    m_host.hallShowManagerTools(2, usid);
}
