// What of the chess play rooms' form both games build alike: the players'
// column with their faces, the board's corner buttons and the tool strip, the review's
// tools, the information lines with the user list and its menu, the bet panel, the chat
// pane with its menu and input, and the room's buttons with the manager menu.
#include "roomkit/play/CKQChessPlayRoom.h"

#include "controls/CKQWebPane.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQTextSafety.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/common/CKQRoomChatRight.h"
#include "roomkit/common/CKQWebBSUtil.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

// Buttons come out disabled, so one that should work from the start has to be enabled by its
// builder, as build_RoomButtons does for exit and menu and build_BoardButtons does for the buttons
// on the board. The object name is the member's name, and the parent owns the button.
QPushButton* TKQChessPlayRoom::makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setEnabled(false);
    return b;
}

// The label keeps Qt's automatic text format, which would render markup found in its text. A label
// that shows a user's own text therefore has to be switched to Qt::PlainText by its builder, as
// Label_ChgUsNick is.
QLabel* TKQChessPlayRoom::makeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Builds the players' column and, to its right, the empty panel that will carry the board. The
// second player, black, stands on top and the first one at the bottom. fstColour goes into object
// names alone: with "Red" the member Label_FstName is named "Label_RedName" and SShp_FstRemTime
// "SShp_RedRemTime", so code that looks widgets up by name must use the game's colour.
void TKQChessPlayRoom::build_PlayerColumn(QWidget* left, QVBoxLayout* lv, const QString& fstColour,
                                          const std::function<void(QWidget*, QVBoxLayout*, bool)>& pictures)
{
    const TKQGOLangDic& L = lang();
    auto* top = new QHBoxLayout;
    Panel_GMUsBase = new QWidget(left);
    Panel_GMUsBase->setObjectName(QStringLiteral("Panel_GMUsBase"));
    Panel_GMUsBase->setFixedWidth(150);
    auto* us = new QVBoxLayout(Panel_GMUsBase);
    // The widget parameters are references to the member pointers, so the one lambda fills the
    // members of whichever player it is called for.
    auto makePlayer = [&](QWidget*& panel, const QString& pname, bool first, QLabel*& name, const QString& nname,
                          QLabel*& rem, const QString& rname, QLabel*& step, const QString& sname, QLabel*& sec,
                          const QString& cname) {
        panel = new QWidget(Panel_GMUsBase);
        panel->setObjectName(pname);
        auto* pv = new QVBoxLayout(panel);
        pv->setContentsMargins(2, 2, 2, 2);
        // Runs before the name label is added, so whatever the callback lays out stands above the
        // name. An empty function is accepted and leaves the panel without pictures.
        if (pictures)
            pictures(panel, pv, first);
        name = new QLabel(panel);
        name->setObjectName(nname);
        name->setTextFormat(Qt::PlainText); // nicknames are the users' own texts
        name->setWordWrap(true);
        rem = new QLabel(QStringLiteral("00:00:00"), panel);
        rem->setObjectName(rname);
        step = new QLabel(QStringLiteral("00:00:00"), panel);
        step->setObjectName(sname);
        auto* secRow = new QHBoxLayout;
        secRow->addWidget(new QLabel(L.CAP_REMSECONDS, panel));
        sec = new QLabel(QStringLiteral("0"), panel);
        sec->setObjectName(cname);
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
    makePlayer(Panel_SctUser, QStringLiteral("Panel_SctUser"), false, Label_BlackName,
               QStringLiteral("Label_BlackName"), SShp_BkRemTime, QStringLiteral("SShp_BkRemTime"), SShp_BkStepTime,
               QStringLiteral("SShp_BkStepTime"), Label_BKSecTime, QStringLiteral("Label_BKSecTime"));
    makePlayer(Panel_FstUser, QStringLiteral("Panel_FstUser"), true, Label_FstName,
               QStringLiteral("Label_%1Name").arg(fstColour), SShp_FstRemTime,
               QStringLiteral("SShp_%1RemTime").arg(fstColour), SShp_FstStepTime,
               QStringLiteral("SShp_%1StepTime").arg(fstColour), Label_FstSecTime,
               QStringLiteral("Label_%1SecTime").arg(fstColour));
    // This label and the countdown under it lie between two stretches, which keeps them midway
    // between the two players' panels.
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
    // Starts from the enlarged font, so the sizes add up: with a form font of 9 points
    // ShpLabel_DisCont gets 15 and this label 15 + 8 = 23.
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
    // The board panel has stretch 1 and the players' column a fixed width of 150, so extra width
    // goes to the board.
    top->addWidget(Panel_LeftTopBase, 1);
    lv->addLayout(top, 1);
}

// Lays out the review's tools. The buttons are disabled and no click is connected here, so both
// their wiring and their enabling must happen after the build.
void TKQChessPlayRoom::build_StudyTools(QWidget* left, QVBoxLayout* lv)
{
    const TKQGOLangDic& L = lang();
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
    // The list type is spelled out because push buttons and a check box are mixed, and a plain
    // braced list cannot deduce one common pointer type from them. The loop above needs no such
    // help, as its items are all QPushButton.
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_Study, Btn_Restore, Btn_ClearMark, ChkBox_AddMark,
                                                      Btn_DiscussOver, Btn_RecPower})
        st2->addWidget(w);
    st2->addStretch();
    // Hidden at first. From then on show_BtmTools decides its visibility from Tools_Shown and
    // Is_Discuss, so showing the panel directly would be undone by the next call there.
    Panel_GmStudyTools->setVisible(false);
    lv->addWidget(Panel_GmStudyTools);
}

// Builds the information lines, the user list and the menu on a user. The menu is shared by the
// list and the chat pane, and both open it through set_UserMenuState with the user's id. apply is
// copied into a menu action that lives as long as the menu, so what it captures must live as long
// too.
void TKQChessPlayRoom::build_InfoAndUsers(QWidget* right, QVBoxLayout* rv,
                                          const std::function<void(const QString&)>& apply)
{
    const TKQGOLangDic& L = lang();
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
    // A header emits sectionClicked just for clickable sections, and a tree's header is not
    // clickable by default, so without this line sort_UserList would not be called.
    ListView_RoomUser->header()->setSectionsClickable(true);
    connect(ListView_RoomUser->header(), &QHeaderView::sectionClicked, this, &TKQChessPlayRoom::sort_UserList);
    ListView_RoomUser->setContextMenuPolicy(Qt::CustomContextMenu);
    // The row's user id is read from Qt::UserRole of column 0, so whoever fills the list must
    // store it there. With no current row, as in an empty list, no menu opens. The point arrives
    // in viewport coordinates, hence the mapping through the viewport and not through the tree
    // itself, which would be off by the header's height.
    connect(ListView_RoomUser, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (QTreeWidgetItem* it = ListView_RoomUser->currentItem())
            set_UserMenuState(it->data(0, Qt::UserRole).toString())
                ->popup(ListView_RoomUser->viewport()->mapToGlobal(at));
    });
    PopMenu_User = new QMenu(this);
    PopMenu_User->setObjectName(QStringLiteral("PopMenu_User"));
    // Adds an entry that acts on a user. USID_SHOW is read when the entry is triggered, not when
    // the menu is built, so one menu serves every user. While it is empty the entry does nothing.
    auto item = [this](QMenu* m, const char* name, const QString& caption, auto&& act) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, act] {
            if (!USID_SHOW.isEmpty())
                act(USID_SHOW);
        });
    };
    // The entries below capture this number by value, so the room number must be set before the
    // form is built. The bet and manager buttons differ here: they ask get_RoomNum() at each
    // click.
    const qint32 rmid = get_RoomNum();
    // The request goes out through the game's bean; the line saying so is the same for
    // every game.
    item(PopMenu_User, "MenuUs_PlayApply", L.MENU_PLAYAPPLY, [this, apply](const QString& id) {
        // The request goes first and the chat line after it. An empty text from the host means no
        // line is added.
        apply(id);
        if (const QString line = host().get_GMApplyWebStr_Go(id); !line.isEmpty())
            add_ChatMsg(line);
    });
    item(PopMenu_User, "MenuUs_Usinfo", L.MENU_USINFO, [this](const QString& id) { host().dotrs_ReqUserInfo(id); });
    item(PopMenu_User, "MenuUs_UsDisOwner", L.CAP_GIVEPWOTHER, [this](const QString& id) { fp_SelChgUser(id, false); });
    // This entry and the next send the same request, told apart by the first argument alone, 3
    // here and 2 there.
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
    // A submenu appears in its parent as its menuAction, so the name is put on that action. Code
    // that finds it by name can hide or disable the whole branch at once.
    mng->menuAction()->setObjectName(QStringLiteral("MenuUsMNG_FT"));
    // The manager's entries use requests of their own, ending in ByMng. Of the three, the
    // room-bound one passes rmid, while the other two send just the user's id.
    item(mng, "MenuUsMNG_FBTAllChat", L.MENU_FBTMSGALL,
         [this](const QString& id) { host().dotrs_UserReqForbidMsgPtFormByMng(id); });
    item(mng, "MenuUsMNG_FBTRmEnter", L.MENU_TICKOFFRM,
         [this, rmid](const QString& id) { host().dotrs_UserReqTickOffRmByMng(rmid, id); });
    item(mng, "MenuUsMNG_FBTPTCom", L.MENU_TICKOFFPTFM,
         [this](const QString& id) { host().dotrs_UserReqTickOffPtFormByMng(id); });
}

// Builds the betting row, hidden and with both buttons disabled. The first side's caption and the
// two labels' object names come from the game, while the second side's caption is fixed to black.
// The shares start at 0%.
void TKQChessPlayRoom::build_BetPanel(QWidget* right, QVBoxLayout* rv, const char* fstName, const char* sctName,
                                      const QString& fstCaption)
{
    const TKQGOLangDic& L = lang();
    Panel_Bet = new QWidget(right);
    Panel_Bet->setObjectName(QStringLiteral("Panel_Bet"));
    auto* bet = new QHBoxLayout(Panel_Bet);
    bet->setContentsMargins(2, 2, 2, 2);
    Label_FstBet = makeLabel(Panel_Bet, fstName, QStringLiteral("0%"));
    Label_SctBet = makeLabel(Panel_Bet, sctName, QStringLiteral("0%"));
    Btn_ToBet = makeButton(Panel_Bet, "Btn_ToBet", L.BET_GODLGCAP);
    Btn_BetInfo = makeButton(Panel_Bet, "Btn_BetInfo", L.BET_BETCLRINFO);
    bet->addWidget(new QLabel(fstCaption, Panel_Bet));
    bet->addWidget(Label_FstBet);
    bet->addWidget(new QLabel(L.CAP_BLACK, Panel_Bet));
    bet->addWidget(Label_SctBet);
    bet->addStretch();
    bet->addWidget(Btn_ToBet);
    bet->addWidget(Btn_BetInfo);
    Panel_Bet->setVisible(false);
    rv->addWidget(Panel_Bet);
    connect(Btn_ToBet, &QPushButton::clicked, this, &TKQChessPlayRoom::to_Bet);
    connect(Btn_BetInfo, &QPushButton::clicked, this, [this] {
        // Disabled before the request goes out, so a second click cannot send it twice. This
        // handler does not enable the button again.
        Btn_BetInfo->setEnabled(false);
        host().dts_ZRMny_AppRmidBtClrInfo(get_RoomNum());
    });
}

// Builds the chat pane and the input field. The field is created here but put into a layout by
// build_ChatInput, so this method has to run first.
void TKQChessPlayRoom::build_ChatPane(QWidget* right, QVBoxLayout* rv)
{
    WBsw_ChatInfo = new TKQWebPane(right);
    WBsw_ChatInfo->setObjectName(QStringLiteral("WBsw_ChatInfo"));
    SWebBws_ChatInfo = new TKQWebBSUtil(this, WBsw_ChatInfo);
    // The chat pane's menu is made by the helper. The room just keeps a pointer to it and gives it
    // a name.
    PopMenu_WBOpe = SWebBws_ChatInfo->menu();
    PopMenu_WBOpe->setObjectName(QStringLiteral("PopMenu_WBOpe"));
    SWebBws_ChatInfo->add_CmimHookToHost();
    // Show_UsScmDgmDlg is virtual, so a click on a diagram reaches the game's own room and not a
    // fixed dialog.
    SWebBws_ChatInfo->add_DgmHook([this](const QString& dgmid) { Show_UsScmDgmDlg(dgmid); });
    // The hook hands over an id without a position, so the user menu opens at the mouse cursor.
    SWebBws_ChatInfo->add_UserHook([this](const QString& usid) { set_UserMenuState(usid)->popup(QCursor::pos()); });
    rv->addWidget(WBsw_ChatInfo, 3);
    Edit_Chat = new QLineEdit(right);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    // Typed and pasted text is cut at 100 characters by the field itself.
    Edit_Chat->setMaxLength(100);
    connect(Edit_Chat, &QLineEdit::returnPressed, this, &TKQChessPlayRoom::send_ChatInput);
}

// Builds the bottom row and the manager menu. Exit and menu are usable at once, while Btn_RStudy
// stays disabled until the room's state allows it. Of the three buttons, just the menu button is
// connected here.
void TKQChessPlayRoom::build_RoomButtons(QWidget* right, QVBoxLayout* rv)
{
    const TKQGOLangDic& L = lang();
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
    // Unlike the user menu's entries, these need no selected user, so the function is connected
    // directly, with no check on USID_SHOW.
    const auto act = [this](QMenu* m, const char* name, const QString& caption, auto&& fn) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, fn);
    };
    act(call, "Menu_GmRogue", L.MENU_CMNG_GMROGUE, [this] { host().dotrs_USCallNTMNG(get_RoomNum(), 1); });
    act(call, "Menu_RmImpolite", L.MENU_CMNG_RMIMPOLITE, [this] { host().dotrs_USCallNTMNG(get_RoomNum(), 2); });
    // The result codes are written out per entry: 1 for black's win, 2 for black's loss and 3 for
    // the third entry. They do not depend on the entries' order, so the menu may be rearranged as
    // long as each code stays with its caption.
    act(judge, "Menu_MngJdgBKWin", L.MENU_JDGBKWIN, [this] { host().dotrs_NTMngJdgGMLoss(get_RoomNum(), 1); });
    act(judge, "Menu_MngJdgBKLoss", L.MENU_JDGBKLOSS, [this] { host().dotrs_NTMngJdgGMLoss(get_RoomNum(), 2); });
    act(judge, "Menu_MngJdgHe", L.MENU_JDGHE, [this] { host().dotrs_NTMngJdgGMLoss(get_RoomNum(), 3); });
    connect(Btn_RMenu, &QPushButton::clicked, this, [this] {
        // set_ManagerMenuState prepares the entries and its result decides whether the menu opens
        // at all. The menu is placed from 30 pixels above the button's top left corner.
        if (set_ManagerMenuState())
            R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, -30)));
    });
    bottom->addWidget(Btn_RExtRoom);
    bottom->addWidget(Btn_RStudy);
    bottom->addWidget(Btn_RMenu);
    rv->addLayout(bottom);
}

namespace {

// Gives null while there is no room host, so each caller has to test the result. The form can then
// still be built, with glyphs for pictures and empty face boxes.
TKQGoResourceMIX* roomResources()
{
    return KQRoomHost() ? KQRoomHost()->RES_MIX() : nullptr;
}

// Item pic of the tool buttons' pictures on a button, else the glyph.
void toolPicture(QPushButton* b, int pic, const QString& glyph)
{
    const TKQGoResourceMIX* res = roomResources();
    // The range is tested before the list is indexed. A pic of -1 thus asks for the glyph on
    // purpose, as Btn_TrsBoard does, and a short list or a null image ends in the glyph too.
    if (res && pic >= 0 && pic < res->NormToolsBtnList.size() && !res->NormToolsBtnList[pic].isNull()) {
        b->setIcon(QIcon(QPixmap::fromImage(res->NormToolsBtnList[pic])));
        b->setText(QString());
    } else {
        b->setText(glyph);
    }
}

} // namespace

// Adds a face and a piece picture to each player's panel through build_PlayerColumn's callback.
// That callback runs during the call and is not kept, so capturing the locals by reference is
// sound. sideIcons may be null, and the piece labels then stay empty.
void TKQChessPlayRoom::build_PlayerFaces(QWidget* left, QVBoxLayout* lv, const QString& fstColour,
                                         const char* firstFace, const QList<QImage>* sideIcons)
{
    TKQGoResourceMIX* res = roomResources();
    build_PlayerColumn(left, lv, fstColour, [&](QWidget* panel, QVBoxLayout* pv, bool first) {
        auto* pics = new QHBoxLayout;
        // References to the member pointers: assigning to face and piece below sets the members of
        // the player being built.
        QLabel*& face = first ? Image_FstFace : Image_BKFace;
        QLabel*& piece = first ? ImgStone_F : ImgStone_S;
        face = makeLabel(panel, first ? firstFace : "Image_BKFace");
        face->setFixedSize(48, 48);
        face->setScaledContents(true);
        face->setStyleSheet(QStringLiteral("border: 1px solid rgb(138,122,85); background: white;"));
        piece = makeLabel(panel, first ? "ImgStone_F" : "ImgStone_S");
        piece->setFixedSize(24, 24);
        piece->setScaledContents(true);
        const int pieceIdx = first ? 0 : 1;
        if (res) {
            // Called without an id, this gives a picture to start with, which set_UsFace replaces
            // once the player is known. If it is null, the white bordered box remains.
            const QImage f = res->get_UsFace();
            if (!f.isNull())
                face->setPixmap(QPixmap::fromImage(f));
        }
        // Item 0 belongs to the first player and item 1 to the second. With a list of one item,
        // the second player's label stays empty.
        if (sideIcons && pieceIdx < sideIcons->size())
            piece->setPixmap(QPixmap::fromImage(sideIcons->at(pieceIdx)));
        pics->addWidget(face);
        pics->addWidget(piece, 0, Qt::AlignTop);
        pics->addStretch();
        pv->addLayout(pics);
    });
}

// Builds the whole form from the game's values. The order matters: build_PlayerFaces makes
// Panel_LeftTopBase, on which build_BoardButtons puts its buttons, and build_ChatPane makes
// Edit_Chat, which build_ChatInput lays out. On the right, the order of the calls is also the
// order from top to bottom.
void TKQChessPlayRoom::build_PlayForm(const PlayForm& form)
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
    TKQGoResourceMIX* res = roomResources();
    // form.sideIcons is a pointer to a member, so each game names which list of the resources
    // holds its pieces. The list is passed by address, without a copy, and without resources the
    // argument is null.
    build_PlayerFaces(left, lv, form.fstColour, form.firstFace, res ? &(res->*form.sideIcons) : nullptr);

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
    build_BoardButtons();
    tools->addStretch();
    lv->addWidget(Panel_LeftBtomTools);

    build_StudyTools(left, lv);

    // The information lines, the users, the chat.
    auto* right = new QWidget(split);
    auto* rv = new QVBoxLayout(right);
    rv->setContentsMargins(0, 0, 0, 0);
    build_InfoAndUsers(right, rv, form.apply);
    build_BetPanel(right, rv, form.fstBet, form.sctBet, form.fstCaption);
    build_ChatPane(right, rv);
    build_ChatInput(right, rv);
    build_RoomButtons(right, rv);
    // The weights 3 and 1 favour the board's side when the window grows.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
}

// Puts four small buttons straight on the board panel, outside any layout, so they have no useful
// position until place_BoardButtons runs. Full screen and the tool strip's switch are connected
// here, the coordinates and the board's turning are not.
void TKQChessPlayRoom::build_BoardButtons()
{
    const TKQGOLangDic& L = lang();
    auto boardButton = [&](const char* name, const QString& glyph, const QString& hint, int pic) {
        auto* b = makeButton(Panel_LeftTopBase, name, QString());
        b->setEnabled(true);
        b->setFixedSize(18, 18);
        b->setFlat(true);
        b->setToolTip(KQPlainToolTip(hint));
        b->setStyleSheet(QStringLiteral("QPushButton{border:none;color:#5a4a2a;font-weight:bold;padding:0}"
                                        "QPushButton:hover{border:1px solid #8a7a55}"));
        toolPicture(b, pic, glyph);
        return b;
    };
    Btn_FullScreenP = boardButton("Btn_FullScreenP", QStringLiteral("\u25a1"), L.CAP_FULLSCREEN, 3);
    // Starts with picture 0 and the downward glyph, the look for a shown strip. set_BtmToolsShown
    // changes to picture 1 and the upward glyph when the strip is hidden.
    Btn_ShowTools = boardButton("Btn_ShowTools", QStringLiteral("\u25be"), L.HINT_HIDETOOLBAR, 0);
    Btn_ShowCodP = boardButton("Btn_ShowCodP", QStringLiteral("#"), L.HINT_BOARDCOD, 2);
    Btn_TrsBoard = boardButton("Btn_TrsBoard", QStringLiteral("\u21c5"), L.HINT_TRSBOARD, -1);
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { host().opt_FullScreen(); });
    connect(Btn_ShowTools, &QPushButton::clicked, this, [this] { do_ShowOrHideTools(); });
}

// Puts the buttons along the panel's right edge. At the minimum size of 300 by 330 they stand at x
// = 280: full screen at y = 3, the strip's switch at 310, the coordinates at 284 and the board's
// turning at 258. Being 18 wide, they leave 2 pixels to the edge.
void TKQChessPlayRoom::place_BoardButtons()
{
    const int w = Panel_LeftTopBase->width(), h = Panel_LeftTopBase->height();
    Btn_FullScreenP->move(w - 20, 3);
    Btn_ShowTools->move(w - 20, h - 20);
    // Reads the position just set on the button below, so these moves must keep their order.
    Btn_ShowCodP->move(w - 20, Btn_ShowTools->y() - 26);
    Btn_TrsBoard->move(w - 20, Btn_ShowCodP->y() - 26);
    // Brings the buttons to the front, since a board widget added to the same panel after them
    // would otherwise cover them.
    for (QPushButton* b : {Btn_FullScreenP, Btn_ShowTools, Btn_ShowCodP, Btn_TrsBoard})
        b->raise();
}

// Lays out the input row. The event filter is what lets form_Event see a double click in the
// field. Both buttons stay disabled here, and set_CanChat handles them together with the field.
void TKQChessPlayRoom::build_ChatInput(QWidget* right, QVBoxLayout* rv)
{
    Edit_Chat->installEventFilter(this);
    Btn_ChatImgs = makeButton(right, "Btn_ChatImgs", QStringLiteral("\u263a"));
    Btn_ChatImgs->setFixedWidth(28);
    Btn_PreChatMsg = makeButton(right, "Btn_PreChatMsg", lang().PRECHAT_TITLE);
    connect(Btn_ChatImgs, &QPushButton::clicked, this, [this] { host().pickInto(Btn_ChatImgs, Edit_Chat); });
    connect(Btn_PreChatMsg, &QPushButton::clicked, this,
            [this] { host().popup_PreChatMsg(get_RoomNum(), Btn_PreChatMsg->mapToGlobal(QPoint(0, -2))); });
    auto* input = new QHBoxLayout;
    input->addWidget(Edit_Chat, 1);
    input->addWidget(Btn_ChatImgs);
    input->addWidget(Btn_PreChatMsg);
    rv->addLayout(input);
}

void TKQChessPlayRoom::set_CanChat(bool canchat)
{
    // The room's own permission and the host's general one both go into the decision. The field
    // and its two buttons are passed as one group, so build_ChatInput must have run before.
    const QString tip = KQRoomChatRight::apply(canchat, host().is_CanChatAll(), is_CanChatMsg, nullptr,
                                               {Edit_Chat, Btn_ChatImgs, Btn_PreChatMsg}, lang());
    // An empty tip means there is nothing to tell the user, and the chat gets no line.
    if (!tip.isEmpty())
        add_ChatMsg(tip);
}

// Tools_Shown is stored first because show_BtmTools reads it. The tooltip names what the next
// click will do, so a shown strip carries the hint for hiding.
void TKQChessPlayRoom::set_BtmToolsShown(bool shown)
{
    Tools_Shown = shown;
    show_BtmTools();
    toolPicture(Btn_ShowTools, Tools_Shown ? 0 : 1, Tools_Shown ? QStringLiteral("\u25be") : QStringLiteral("\u25b4"));
    Btn_ShowTools->setToolTip(KQPlainToolTip(Tools_Shown ? lang().HINT_HIDETOOLBAR : lang().HINT_SHOWTOOLBAR));
}

// At most one of the two strips is visible. With Tools_Shown true, Is_Discuss picks the review's
// tools over the game's; with it false, both are hidden. Call this after either flag changes.
void TKQChessPlayRoom::show_BtmTools()
{
    Panel_GmStudyTools->setVisible(Tools_Shown && Is_Discuss);
    Panel_LeftBtomTools->setVisible(Tools_Shown && !Is_Discuss);
}

void TKQChessPlayRoom::show_ReviewTools(bool began)
{
    // When a review begins, the strip is opened even if the user had hidden it, so that the
    // review's tools can be reached. Otherwise his choice stands and just the kind of strip is
    // brought up to date. Is_Discuss must be set before the call.
    if (began)
        set_BtmToolsShown(true);
    else
        show_BtmTools();
}

// Turns owner and rival into first and second player. With ownerIsFirst false, the owner's face
// goes to black's label and the rival's to the first player's. A user the hall does not know keeps
// the picture already shown.
void TKQChessPlayRoom::show_PlayerFaces(const QString& ownerid, const QString& rivalid, bool ownerIsFirst)
{
    if (const TKQGoUserInfo* owner = hallUser(ownerid))
        set_UsFace(owner->user_faceid, ownerIsFirst);
    if (const TKQGoUserInfo* rival = hallUser(rivalid))
        set_UsFace(rival->user_faceid, !ownerIsFirst);
}

// A player's face picture; left as it is when the resources have none for the id.
void TKQChessPlayRoom::set_UsFace(const QString& faceid, bool first)
{
    TKQGoResourceMIX* res = roomResources();
    if (!res)
        return;
    const QImage f = res->get_UsFace(faceid);
    if (!f.isNull())
        (first ? Image_FstFace : Image_BKFace)->setPixmap(QPixmap::fromImage(f));
}

bool TKQChessPlayRoom::form_Event(QObject* watched, QEvent* event)
{
    // Returning true swallows the double click, so the field sends its text and does not select a
    // word as it normally would.
    if (watched == Edit_Chat && event->type() == QEvent::MouseButtonDblClick) {
        send_ChatInput();
        return true;
    }
    // The buttons follow the panel's size, once they exist. The event is deliberately not
    // swallowed: the template's eventFilter goes on after false and fits the board to the same
    // resize.
    if (watched == Panel_LeftTopBase && event->type() == QEvent::Resize && Btn_FullScreenP)
        place_BoardButtons();
    return false;
}
