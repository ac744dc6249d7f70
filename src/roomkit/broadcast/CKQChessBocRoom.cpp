/*
 * Builds the widgets of a broadcast room and keeps its bets, users, game information and published
 * diagrams in step with what they show. The public methods take in news, store it in members such
 * as Boc_GmInfo, ScmDgm_BOC and the rmbet_ fields, then refresh the matching controls; what the
 * user does on the bet panel or in the menus goes out through m_host. Now_StIdx decides which
 * published diagrams reach the diagram pane, and m_dgmHtml mirrors that pane's content. Captions,
 * level texts, the live move count and the small board's layout come from the derived room's
 * virtual methods, so they are usable only once construction is over.
 */
#include "roomkit/broadcast/CKQChessBocRoom.h"
#include "controls/CKQPlainText.h"

#include "core/CKQGoUserInfo.h"
#include "controls/CKQControlsHost.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/boards/CKQChessBoardTools.h"
#include "roomkit/contest/CKQCntRoomKit.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace KQChessBocRoom {

// The four templates carry "%1%" where the value goes. The order of the lines is the order in the
// memo, since set_GameInfoShow() joins them with line breaks.
QStringList infoLines(const TKQChessBocGameInfo& g, const QString& firstCap, const QString& secondCap,
                      const QString& lmtm, const QString& stptm, const QString& lmsec, const QString& lmsct)
{
    // Takes the template by value because replace() changes it in place. "Step %1% s" with 30
    // gives "Step 30 s"; QString::arg() would replace only "%1" and leave the closing percent
    // sign.
    auto tpl = [](QString t, const QString& v) { return t.replace(QStringLiteral("%1%"), v); };
    QStringList lines{QStringLiteral("============"),
                      g.gameName,
                      firstCap + QStringLiteral(" : ") + g.firstNick + QStringLiteral(" , ") + g.firstLevel,
                      secondCap + QStringLiteral(" : ") + g.secondNick + QStringLiteral(" , ") + g.secondLevel,
                      tpl(lmtm, TKQGoUtils::get_TimeStringShow(g.limitTime)),
                      tpl(stptm, QString::number(g.stepTime)),
                      tpl(lmsec, QString::number(g.periodSeconds)),
                      tpl(lmsct, QString::number(g.periodCount)),
                      g.otherInfo};
    // An empty or one-character result counts as no result, so the memo then has nine lines before
    // the closing rule instead of ten. title() applies the same test.
    if (g.result.size() > 1)
        lines << g.result;
    lines << QStringLiteral("============");
    return lines;
}

// With caption "R", game "G", first nick "A" and second nick "B" the text runs "R  G  B【second】 VS
// A【first】   ", followed by the result. The second side stands on the left.
QString title(const QString& roomCaption, const TKQChessBocGameInfo& g, const QString& firstCap,
              const QString& secondCap)
{
    QString t = roomCaption;
    if (!g.gameName.isEmpty())
        t += QStringLiteral("  ") + g.gameName + QStringLiteral("  ");
    // One missing nick drops the whole pairing, so the title never shows a side without its
    // opponent.
    if (!g.secondNick.isEmpty() && !g.firstNick.isEmpty())
        t += g.secondNick + QStringLiteral("【") + secondCap + QStringLiteral("】 VS  ") + g.firstNick +
             QStringLiteral("【") + firstCap + QStringLiteral("】   ");
    if (g.result.size() > 1)
        t += g.result;
    return t;
}

} // namespace KQChessBocRoom

// The side captions are pure virtual and cannot be called from here, so both name labels and the
// memo stay empty until set_GameInfoShow() runs. The host is kept by reference and must outlive
// the room.
TKQChessBocRoom::TKQChessBocRoom(qint32 rmid, qint32 chesstype, KQChessRoomUsers::Kind kind, IKQChessBocHost& host,
                                 const TKQChessBocLook& look, QWidget* parent)
    : TKQGoFrameInterface(rmid, parent)
    , m_host(host)
    , m_chesstype(chesstype)
    , m_look(look)
{
    const TKQGOLangDic& L = lang();
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(2, 2, 2, 2);
    root->setSpacing(4);

    // Left: the commentary board over its tool panel.
    Panel_LeftBase = new QWidget(this);
    Panel_LeftBase->setObjectName(QStringLiteral("Panel_LeftBase"));
    auto* left = new QVBoxLayout(Panel_LeftBase);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(2);
    Panel_BDBase = new QWidget(Panel_LeftBase);
    Panel_BDBase->setObjectName(QStringLiteral("Panel_BDBase"));
    Panel_BDBase->setMinimumSize(420, 460);
    left->addWidget(Panel_BDBase, 1);
    Panel_LeftBotmToolsBase = new QWidget(Panel_LeftBase);
    Panel_LeftBotmToolsBase->setObjectName(QStringLiteral("Panel_LeftBotmToolsBase"));
    auto* tools = new QVBoxLayout(Panel_LeftBotmToolsBase);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(2);
    m_nav = new TKQChessNavBar(L, kind == KQChessRoomUsers::Kind::Commentator, false, Panel_LeftBotmToolsBase);
    tools->addWidget(m_nav);
    left->addWidget(Panel_LeftBotmToolsBase);
    m_tools = new TKQChessBoardTools(Panel_BDBase, true, L);
    m_tools->toolbar = Panel_LeftBotmToolsBase;
    m_tools->onFullScreen = [this] { m_host.bocFullScreen(); };
    // The left side has the only stretch and the right side a fixed width of 322, so extra window
    // width goes to the commentary board.
    root->addWidget(Panel_LeftBase, 1);

    // Right: the small live board, the pages, the room buttons.
    Panel_RightBase = new QWidget(this);
    Panel_RightBase->setObjectName(QStringLiteral("Panel_RightBase"));
    Panel_RightBase->setFixedWidth(322);
    auto* right = new QVBoxLayout(Panel_RightBase);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(3);
    Panel_VRRmBase = new QWidget(Panel_RightBase);
    Panel_VRRmBase->setObjectName(QStringLiteral("Panel_VRRmBase"));
    Panel_VRRmBase->setFixedHeight(300);
    // Lets eventFilter() see the panel's resize and paint events, which drive
    // relayout_SmallBoard().
    Panel_VRRmBase->installEventFilter(this);
    right->addWidget(Panel_VRRmBase);

    PageControl1 = new QTabWidget(Panel_RightBase);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Created without a parent: addTab() hands the page to PageControl1, which owns it from then
    // on. TbSht_GmInfo is handled the same way.
    TbSht_GM = new QWidget;
    TbSht_GM->setObjectName(QStringLiteral("TbSht_GM"));
    auto* gm = new QVBoxLayout(TbSht_GM);
    gm->setContentsMargins(2, 2, 2, 2);
    // The bet panel over the users' column, hidden until the server tells of bets.
    Panel_Bet = new QWidget(TbSht_GM);
    Panel_Bet->setObjectName(QStringLiteral("Panel_Bet"));
    auto* bet = new QHBoxLayout(Panel_Bet);
    bet->setContentsMargins(2, 0, 2, 0);
    auto* betCap = new QLabel(L.CAP_ROOMBET, Panel_Bet);
    Label_FstBet = new QLabel(QStringLiteral("0%"), Panel_Bet);
    Label_FstBet->setObjectName(QStringLiteral("Label_FstBet"));
    Label_SctBet = new QLabel(QStringLiteral("0%"), Panel_Bet);
    Label_SctBet->setObjectName(QStringLiteral("Label_SctBet"));
    Btn_ToBet = makeButton(Panel_Bet, "Btn_ToBet", QStringLiteral("$"));
    Btn_ToBet->setToolTip(L.CAP_BETASSHINT);
    Btn_BetInfo = makeButton(Panel_Bet, "Btn_BetInfo", QStringLiteral("i"));
    Btn_BetInfo->setToolTip(L.CAP_BETINFOHINT);
    Btn_Cheer = makeButton(Panel_Bet, "Btn_Cheer", QStringLiteral("+"));
    bet->addWidget(betCap);
    bet->addWidget(Label_FstBet);
    bet->addWidget(Label_SctBet);
    bet->addStretch(1);
    for (QPushButton* b : {Btn_ToBet, Btn_BetInfo, Btn_Cheer}) {
        b->setFixedWidth(28);
        bet->addWidget(b);
    }
    connect(Btn_ToBet, &QPushButton::clicked, this, [this] { to_Bet(); });
    connect(Btn_BetInfo, &QPushButton::clicked, this, [this] { ask_BetInfo(); });
    Panel_Bet->hide();
    gm->addWidget(Panel_Bet);
    // Added after Panel_Bet, so the bet panel appears above it. put_OverDiagrams() relies on the
    // column being in this layout.
    m_column = new TKQChessRoomColumn(kind, chesstype, rmid, host, TbSht_GM);
    gm->addWidget(m_column);
    PageControl1->addTab(TbSht_GM, L.CAP_RMINFOHINT);
    TbSht_GmInfo = new QWidget;
    TbSht_GmInfo->setObjectName(QStringLiteral("TbSht_GmInfo"));
    auto* info = new QVBoxLayout(TbSht_GmInfo);
    info->setContentsMargins(4, 4, 4, 4);
    Label_RedName = new QLabel(TbSht_GmInfo);
    Label_RedName->setObjectName(QStringLiteral("Label_RedName"));
    Label_BlackName = new QLabel(TbSht_GmInfo);
    Label_BlackName->setObjectName(QStringLiteral("Label_BlackName"));
    // Nicknames are shown literally. A QLabel left on its default text format would render a nick
    // that looks like markup as rich text.
    for (QLabel* l : {Label_RedName, Label_BlackName}) {
        l->setTextFormat(Qt::PlainText);
        info->addWidget(l);
    }
    Memo_GmInfo = new QPlainTextEdit(TbSht_GmInfo);
    Memo_GmInfo->setObjectName(QStringLiteral("Memo_GmInfo"));
    Memo_GmInfo->setReadOnly(true);
    info->addWidget(Memo_GmInfo, 1);
    PageControl1->addTab(TbSht_GmInfo, L.BOC_GMCLRINFO);
    right->addWidget(PageControl1, 1);

    // The room buttons on the bottom picture.
    Image_BottomBG = new QWidget(Panel_RightBase);
    Image_BottomBG->setObjectName(QStringLiteral("Image_BottomBG"));
    auto* buttons = new QHBoxLayout(Image_BottomBG);
    buttons->setContentsMargins(0, 3, 0, 3);
    buttons->setSpacing(4);
    Btn_RStudy = makeButton(Image_BottomBG, "Btn_RStudy", L.BOC_QPSTUDY);
    Btn_RMenu = makeButton(Image_BottomBG, "Btn_RMenu", L.CAP_MENU);
    Btn_RExtRoom = makeButton(Image_BottomBG, "Btn_RExtRoom", L.CAP_EXITROOM);
    for (QPushButton* b : {Btn_RStudy, Btn_RMenu, Btn_RExtRoom})
        buttons->addWidget(b);
    const TKQGoResourceMIX* res = host.bocResources();
    // The resource object may be null, and an index of -1 or past the end of the list, or a null
    // image, leaves the panel with its normal background.
    if (res && look.bottomPicture >= 0 && look.bottomPicture < res->bak_bmpList.size() &&
        !res->bak_bmpList.at(look.bottomPicture).isNull()) {
        QPalette pal = Image_BottomBG->palette();
        pal.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(res->bak_bmpList.at(look.bottomPicture))));
        Image_BottomBG->setPalette(pal);
        // A child widget does not paint its palette's Window brush by itself; without this the
        // picture would not appear.
        Image_BottomBG->setAutoFillBackground(true);
    }
    right->addWidget(Image_BottomBG);
    root->addWidget(Panel_RightBase);

    R_UsOptMenu = new QMenu(this);
    R_UsOptMenu->setObjectName(QStringLiteral("R_UsOptMenu"));
    QMenu* callMng = R_UsOptMenu->addMenu(L.MENU_CALLPTMNG);
    callMng->setObjectName(QStringLiteral("Menu_CallMng"));
    Menu_RmImpolite = callMng->addAction(L.MENU_CMNG_RMIMPOLITE);
    Menu_RmImpolite->setObjectName(QStringLiteral("Menu_RmImpolite"));
    connect(Menu_RmImpolite, &QAction::triggered, this, [this] { m_host.bocCallManager(get_RoomNum(), 2); });
    Menu_SaveSGF = R_UsOptMenu->addAction(L.CAP_SGFSAVE);
    Menu_SaveSGF->setObjectName(QStringLiteral("Menu_SaveSGF"));
    PMnu_RmMenu = new QMenu(this);
    PMnu_RmMenu->setObjectName(QStringLiteral("PMnu_RmMenu"));
    Mnu_ShowSmallBD = PMnu_RmMenu->addAction(L.BOC_SHOWSMALLBD);
    Mnu_ShowSmallBD->setObjectName(QStringLiteral("Mnu_ShowSmallBD"));
    Mnu_HideSmallBD = PMnu_RmMenu->addAction(L.BOC_HIDESMALLBD);
    Mnu_HideSmallBD->setObjectName(QStringLiteral("Mnu_HideSmallBD"));
    for (QAction* a : {Mnu_ShowSmallBD, Mnu_HideSmallBD})
        a->setCheckable(true);
    // Matches the panel's initial state. From here on show_SmallBoard() keeps the two check marks
    // opposite.
    Mnu_ShowSmallBD->setChecked(true);
    PMnu_RmMenu->addSeparator();
    Mnu_RmNotRmd = PMnu_RmMenu->addAction(L.BOC_RMNOTRMD);
    Mnu_RmNotRmd->setObjectName(QStringLiteral("Mnu_RmNotRmd"));
    connect(Mnu_ShowSmallBD, &QAction::triggered, this, [this] { show_SmallBoard(true); });
    connect(Mnu_HideSmallBD, &QAction::triggered, this, [this] { show_SmallBoard(false); });
    // Relat_RMId is read when the entry is chosen, not now, so it must be set by then; it starts
    // as 0. The entry disables itself afterwards, so a second choice cannot send the request
    // again.
    connect(Mnu_RmNotRmd, &QAction::triggered, this, [this] {
        m_host.bocRevoke(Relat_RMId, get_RoomNum());
        Mnu_RmNotRmd->setEnabled(false);
    });
    // The menu is picked at each click, so a change in the user's rights takes effect at once. The
    // negative offsets start the popup above the button's top edge: 102 pixels for the manager's
    // menu, 68 for the users' menu. They are fixed, so they need adjusting when entries are added
    // or removed.
    connect(Btn_RMenu, &QPushButton::clicked, this, [this] {
        QMenu* m = roomMenu();
        m->popup(Btn_RMenu->mapToGlobal(QPoint(0, m == PMnu_RmMenu ? -102 : -68)));
    });

    // The own user enters the list here, which is why add_user() later only updates the entry when
    // it meets the same id.
    m_column->add_user(host.columnOwnUser());
    m_column->upperPane()->clr_AllWBInfo();
    if (look.bigChat)
        m_column->chatInput()->setFont(KQCtrlHost().SFT_BIG());
}

TKQChessBocRoom::~TKQChessBocRoom() = default;

// ---- bets --------------------------------------------------------------------------------

void TKQChessBocRoom::BetInfo_NormChg(qint32 betstus, qint32 whatmy, const QString& fstbet, const QString& allbet)
{
    // Must come before betCtrls(), which takes the flag: a manager's controls are worked out as
    // for someone who may not bet. Nothing in this method sets the flag back to true.
    if (m_host.columnOwnUser().ustype_IsNormMng())
        is_selfcanbet = false;
    // Stored even when the panel ends up hidden, so the fields hold the latest news. to_Bet()
    // later passes rmbet_mny on to the bet dialog.
    rmbet_mny = whatmy;
    rmbet_all = allbet;
    rmbet_fst = fstbet;
    rmbet_status = betstus;
    const KQBocRules::BetCtrls c = KQBocRules::betCtrls(betstus, is_selfcanbet);
    Panel_Bet->setVisible(c.panel);
    // With the panel hidden, the shares and buttons keep their former values until a status that
    // shows the panel arrives.
    if (!c.panel)
        return;
    KQCntRoomKit::showBetRate(Label_FstBet, Label_SctBet, rmbet_all, rmbet_fst);
    Btn_Cheer->setEnabled(c.cheer);
    Btn_BetInfo->setEnabled(c.info);
    Btn_ToBet->setEnabled(c.toBet);
}

void TKQChessBocRoom::BetInfo_RecClrInfo(qint32 betstus, qint32 whatmy, const QString& selfbetsct,
                                         const QString& selfbetfst, const QString& fstbet, const QString& allbet)
{
    BetInfo_NormChg(betstus, whatmy, fstbet, allbet);
    // Ends the wait begun by ask_BetInfo(). It comes after BetInfo_NormChg() and so overrides the
    // state that method gave the button.
    Btn_BetInfo->setEnabled(true);
    // The host wants the total before the first side's bets and the own first-side bet before the
    // second, the reverse of this method's parameters in both pairs. All four are strings, so the
    // compiler would not notice a swap.
    m_host.bocBetInfo(get_RoomNum(), m_chesstype, whatmy, Boc_GmInfo.firstNick, Boc_GmInfo.secondNick, allbet, fstbet,
                      selfbetfst, selfbetsct);
}

void TKQChessBocRoom::to_Bet()
{
    // Asked again at the click because the live game may have moved on since the button was
    // enabled. On refusal the flag is cleared too, so the next BetInfo_NormChg() does not treat
    // the user as able to bet unless BetInfo_SetSelfCanBet() has allowed it again.
    if (!is_selfcanbet || !KQBocRules::betOpenAt(liveMoveCount())) {
        is_selfcanbet = false;
        Btn_ToBet->setEnabled(false);
        m_host.bocMessage(lang().BET_OVSTCTSERR);
        return;
    }
    m_host.bocToBet(get_RoomNum(), m_chesstype, rmbet_mny, Boc_GmInfo.firstNick, Boc_GmInfo.secondNick);
}

void TKQChessBocRoom::ask_BetInfo()
{
    // Keeps repeated clicks from sending further requests while the answer is awaited;
    // BetInfo_RecClrInfo() enables the button again.
    Btn_BetInfo->setEnabled(false);
    m_host.bocAskBetInfo(get_RoomNum());
}

// Reads the shares back from the labels, so it gives "0% 0%" until BetInfo_NormChg() has shown a
// rate.
QString TKQChessBocRoom::betShares() const
{
    return Label_FstBet->text() + QLatin1Char(' ') + Label_SctBet->text();
}

QMenu* TKQChessBocRoom::roomMenu() const
{
    return m_host.columnOwnUser().ustype_CanMnyZRCntRm() ? PMnu_RmMenu : R_UsOptMenu;
}

// The two menu entries are not in an exclusive group, and choosing the checked one would uncheck
// it. Setting both marks here repairs that, and setChecked() does not emit triggered(), so the
// menu handlers are not called again.
void TKQChessBocRoom::show_SmallBoard(bool show)
{
    Panel_VRRmBase->setVisible(show);
    Mnu_ShowSmallBD->setChecked(show);
    Mnu_HideSmallBD->setChecked(!show);
}

// Gathers a run of resizes into one layout: three resizes followed by one paint call
// relayout_SmallBoard() once. A hidden panel gets no paint event, so its layout waits until it is
// shown. The events still go on to the base class.
bool TKQChessBocRoom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Panel_VRRmBase) {
        if (event->type() == QEvent::Resize) {
            Is_SmallPanelResize = true;
            Panel_VRRmBase->update();
        } else if (event->type() == QEvent::Paint && Is_SmallPanelResize) {
            // Cleared before the call, so that a resize caused by the layout itself marks the
            // panel for another pass instead of being lost.
            Is_SmallPanelResize = false;
            relayout_SmallBoard();
        }
    }
    return TKQGoFrameInterface::eventFilter(watched, event);
}

QPushButton* TKQChessBocRoom::makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

void TKQChessBocRoom::skinButtons(std::initializer_list<QAbstractButton*> buttons) const
{
    // The caption's colour under the mouse tells the two skins apart.
    const QString sheet = m_look.skinB ? QStringLiteral(":hover { color: rgb(6, 81, 6); }")
                                       : QStringLiteral(":hover { color: rgb(125, 0, 0); }");
    // The class name becomes the selector, as in "QPushButton:hover { ... }". Null entries are
    // skipped, and the sheet replaces any that the button had before.
    for (QAbstractButton* b : buttons)
        if (b)
            b->setStyleSheet(QLatin1String(b->metaObject()->className()) + sheet);
}

// Inserts at the column's present position. With Panel_Bet at 0 and the column at 1, the widget
// takes 1 and the column moves to 2, so the bet panel stays on top.
void TKQChessBocRoom::put_OverDiagrams(QWidget* w)
{
    auto* gm = qobject_cast<QVBoxLayout*>(TbSht_GM->layout());
    w->setParent(TbSht_GM);
    gm->insertWidget(gm->indexOf(m_column), w);
}

QString TKQChessBocRoom::get_FrameTitleInfo() const
{
    QString cap = roomCaption();
    cap.replace(QStringLiteral("%1%"), QString::number(get_RoomNum()));
    return KQChessBocRoom::title(cap, Boc_GmInfo, firstCaption(), secondCaption());
}

void TKQChessBocRoom::reset_WebFont()
{
    m_column->reset_WebFont();
}

// ---- users and chat ---------------------------------------------------------------------

void TKQChessBocRoom::add_ChatMsg(const QString& webmsg)
{
    m_column->add_ChatMsg(webmsg);
}

void TKQChessBocRoom::update_user(const TKQGoUserInfo& newuser)
{
    m_column->update_user(newuser);
}

void TKQChessBocRoom::add_user(const TKQGoUserInfo& user, bool isowner)
{
    // The own user is already listed by the constructor. The host's record is used in place of the
    // one passed in, and isowner has no effect on this path.
    if (user.user_id == m_host.columnOwnUser().user_id) {
        m_column->update_user(m_host.columnOwnUser());
        return;
    }
    m_column->add_user(user);
    if (isowner)
        m_column->set_Owner(user.user_id);
}

void TKQChessBocRoom::del_user(const QString& usid)
{
    m_column->del_user(usid);
}

// Ids the hall does not know are skipped, and nobody is marked as owner. Since add_user() is
// virtual, a derived room's override runs for each user found.
void TKQChessBocRoom::add_userList(const QStringList& usids)
{
    for (const QString& id : usids)
        if (const TKQGoUserInfo* u = m_host.columnHallUser(id))
            add_user(*u, false);
}

void TKQChessBocRoom::set_CanChat(bool canchat)
{
    m_column->set_CanChat(canchat);
}

QString TKQChessBocRoom::chatPaneText() const
{
    return m_column->chatText();
}

// ---- the game's information ---------------------------------------------------------------

void TKQChessBocRoom::set_GameInfoShow(const TKQChessBocGameInfo& gminfo)
{
    const TKQGOLangDic& L = lang();
    // Stored as well as shown, because get_FrameTitleInfo() and the bet dialogs read the names
    // from this member later.
    Boc_GmInfo = gminfo;
    KQSetPlainText(Label_RedName, firstCaption() + QStringLiteral(" : ") + gminfo.firstNick);
    KQSetPlainText(Label_BlackName, secondCaption() + QStringLiteral(" : ") + gminfo.secondNick);
    Memo_GmInfo->setPlainText(KQChessBocRoom::infoLines(gminfo, firstCaption(), secondCaption(), L.BOC_GMLMTM,
                                                        L.BOC_GMLMSTPTM, L.BOC_GMLMSEC, L.BOC_GMLMSCT)
                                  .join(QLatin1Char('\n')));
}

// The result in the incoming information is ignored and the stored one kept, so a change of names
// or times cannot wipe a result already known.
void TKQChessBocRoom::ntRc_GmInfoChg(const TKQChessBocGameInfo& gminfo)
{
    TKQChessBocGameInfo g = gminfo;
    g.result = Boc_GmInfo.result;
    set_GameInfoShow(g);
    // Must follow set_GameInfoShow(), since the title is built from Boc_GmInfo.
    m_host.bocUpdateCaption();
}

// ---- diagrams -----------------------------------------------------------------------------

void TKQChessBocRoom::fill_Owner(TKQZerinSmcDgm& dgm) const
{
    const TKQGoUserInfo& own = m_host.columnOwnUser();
    // The own record is tried before the hall's list. A sender found in neither gets an empty nick
    // and level, replacing whatever the diagram carried.
    const TKQGoUserInfo* u = own.user_id == dgm.sdgm_usid ? &own : m_host.columnHallUser(dgm.sdgm_usid);
    dgm.sdgm_usnick = u ? u->user_nickname : QString();
    dgm.sdgm_uslvstr = u ? levelText(*u) : QString();
}

// Only fills the store; the pane is not redrawn. The diagrams are copied because fill_Owner()
// writes to them.
void TKQChessBocRoom::ini_Diagrams(const QList<TKQZerinSmcDgm>& dgms)
{
    for (const TKQZerinSmcDgm& d : dgms) {
        TKQZerinSmcDgm copy(d);
        fill_Owner(copy);
        ScmDgm_BOC.add_SmcDgm(copy.sdgm_stdidx, &copy);
    }
}

// Replaces the whole page, and empty text just clears it. The pane and m_dgmHtml have to change
// together, here and in add_DgmPaneMsg(), or diagramPaneHtml() would no longer match what is
// shown.
void TKQChessBocRoom::load_DgmPane(const QString& html)
{
    m_dgmHtml = html;
    TKQWebBSUtil* pane = m_column->upperPane();
    pane->clr_AllWBInfo();
    if (!html.isEmpty())
        pane->add_WebShowMsg(html);
}

void TKQChessBocRoom::add_DgmPaneMsg(const QString& html)
{
    m_dgmHtml += html;
    m_column->add_UpperMsg(html);
}

void TKQChessBocRoom::add_DgmPaneTip(const QString& text)
{
    // The text is plain, so it is escaped before it goes into markup.
    add_DgmPaneMsg(TKQGoUtils::get_HtmlSystemTipsString(QString(), text.toHtmlEscaped()));
}

void TKQChessBocRoom::chg_ShowStepIdx(int stidx, bool isregt)
{
    // Staying on the same index returns before anything is rebuilt, so tips appended to the page
    // since then remain. Moving to another index drops them.
    if (stidx < 0 || stidx == Now_StIdx)
        return;
    Now_StIdx = stidx;
    QString html;
    // Index 0 gets no caption. An index without diagrams still loads a page, holding at most the
    // caption and the tip below.
    if (stidx > 0)
        html += TKQGoUtils::get_HtmlBocVYDgmNoteCap(stidx, m_chesstype);
    if (const auto* list = ScmDgm_BOC.get_dgmlist(stidx)) {
        int n = 0;
        for (const auto& d : *list) {
            // Entries with only a note are counted too: a diagram, a note and a diagram show the
            // numbers 1 and 3.
            ++n;
            html += d->sdgm_qpinfo.isEmpty() ? TKQGoUtils::get_HtmlBocVYDgmOnlyText(d->sdgm_note)
                                             : TKQGoUtils::get_HtmlBocVYDgmShow(n, d->sdgm_id, d->sdgm_note);
        }
    }
    if (isregt)
        html += TKQGoUtils::get_HtmlSystemTipsString(QString(), lang().BOC_VYIPTERROR);
    load_DgmPane(html);
}

void TKQChessBocRoom::rec_ScmDgmByBoc(const TKQZerinSmcDgm& dgm)
{
    TKQZerinSmcDgm copy(dgm);
    fill_Owner(copy);
    // This number stands where chg_ShowStepIdx() uses its own running count, so both must agree
    // for a diagram to keep its number when the page is rebuilt.
    const int n = ScmDgm_BOC.add_SmcDgm(copy.sdgm_stdidx, &copy);
    // A diagram for another index is stored but not shown. With page 12 open, one for index 10
    // appears when chg_ShowStepIdx(10) builds that page.
    if (copy.sdgm_stdidx != Now_StIdx)
        return;
    add_DgmPaneMsg(copy.sdgm_qpinfo.isEmpty() ? TKQGoUtils::get_HtmlBocVYDgmOnlyText(copy.sdgm_note)
                                              : TKQGoUtils::get_HtmlBocVYDgmShow(n, copy.sdgm_id, copy.sdgm_note));
}

// Users' diagrams are kept in one list without a record index and are announced in the chat, so
// changing the page does not affect them.
void TKQChessBocRoom::rec_ScmDgmByUser(const TKQZerinSmcDgm& dgm)
{
    TKQZerinSmcDgm copy(dgm);
    fill_Owner(copy);
    ScmDgm_User.add_SmcDgm(&copy);
    add_ChatMsg(TKQGoUtils::get_HtmlUsScmDgmMsgString_New(copy.sdgm_id, copy.sdgm_usid, copy.sdgm_usnick,
                                                          copy.sdgm_uslvstr.toHtmlEscaped(), copy.sdgm_note, QString(),
                                                          false));
}

// Published diagrams are searched only under the current index, then the users' list is tried, so
// the published one wins if an id occurs in both. An unknown id does nothing.
void TKQChessBocRoom::open_BocDiagram(const QString& dgmid)
{
    const TKQZerinSmcDgm* d = ScmDgm_BOC.get_SmcDgm(Now_StIdx, dgmid);
    if (!d)
        d = ScmDgm_User.get_SmcDgm(dgmid);
    // An entry with only a note has no position to study and is not opened. Whether the study
    // dialog may send is taken from the column at this moment.
    if (d && !d->sdgm_qpinfo.isEmpty())
        m_host.bocStudyDiagram(*d, get_RoomNum(), m_column->canDiagram());
}
