/*
 * Builds and runs what the lesson rooms share around the board returned by lessonBoard(): the user
 * list, two chat panes, voice, and the buttons. User data belongs to the host m_host; a row keeps
 * display texts and a hidden user id, through which the current data is looked up again. The room
 * is also the board's host: transactions from the board go on to m_host, while stone and mark
 * messages are unpacked and handed to game_goStone and game_goMark. Hands, Comp_Sort and Sort_FQ
 * drive the order of the rows. The KQLessonUi functions at the end need no room object and get
 * what they use as parameters.
 */
#include "goroom/lesson/CKQLessonRoomKit.h"
#include "core/CKQTextLimits.h"
#include "roomkit/host/CKQRoomHost.h"

#include "controls/CKQEventHook.h"
#include "controls/CKQMenuArrow.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "controls/CDialogFaceImgs.h"
#include "controls/CKQWebPane.h"
#include "go/CKQGoSGFInfo.h"
#include "goroom/lesson/CKQGoStudyRMLookOnMng.h"
#include "goroom/lesson/CKQGoStudyRMMng.h"
#include "roomkit/common/CKQRoomChatRight.h"
#include "roomkit/common/CKQWebBSUtil.h"
#include "resources/CKQGOLangDic.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMenu>
#include <QGridLayout>
#include <QPainter>
#include <QScrollBar>
#include <QCursor>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <tuple>

namespace {
// Hidden column with the full user id, the key for finding a row; the name in column 0 may be
// shortened and cannot serve for that.
constexpr int kIdColumn = 4;
} // namespace

TKQLessonRoomBase::TKQLessonRoomBase(qint32 roomid, IKQLessonHost& host, QWidget* parent)
    : TKQGoFrameInterface(roomid, parent)
    , m_host(host)
{
    ListView_RoomUser = new QTreeWidget(this);
    ListView_RoomUser->setObjectName(QStringLiteral("ListView_RoomUser"));
    ListView_RoomUser->setColumnCount(5);
    ListView_RoomUser->setRootIsDecorated(false);
    ListView_RoomUser->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView_RoomUser->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView_RoomUser->setHeaderLabels(
        {KQLang().USER_ROOMUSER, KQLang().USER_LEVEL, KQLang().USER_WINCT, KQLang().USER_FAILCT, QString()});
    ListView_RoomUser->setColumnHidden(kIdColumn, true);
    // A right click on a row opens the user menu (the teacher gives the microphone there).
    ListView_RoomUser->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView_RoomUser, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { open_UserMenu(pos); });
    // The name takes the room left; level and the counts are as wide as their headers.
    ListView_RoomUser->header()->setStretchLastSection(false);
    ListView_RoomUser->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c <= 3; ++c)
        ListView_RoomUser->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    ListView_RoomUser->header()->setSectionsClickable(true);
    connect(ListView_RoomUser->header(), &QHeaderView::sectionClicked, this, [this](int c) { header_Clicked(c); });
    update_Header();

    // Both panes are built alike. The tuple holds the addresses of the member pointers, so the
    // loop fills the members themselves. List_ShowDgm and is_CanDgmMsg are passed by reference, so
    // a later change is seen at the next click in a pane.
    for (auto [name, util, pane] : {std::tuple{"WB_RmOwnerMsg", &SWebBws_RmOwnerMsg, &WB_RmOwnerMsg},
                                    std::tuple{"WB_ChatInfo", &SWebBws_ChatInfo, &WB_ChatInfo}}) {
        *util = KQLessonUi::chatPane(
            this, name, m_host, [this] { return get_RoomNum(); }, List_ShowDgm, is_CanDgmMsg,
            [this](const QString& usid) { return menu_GivesMic(usid); }, [this] { return study_DgmToRoom(); });
        *pane = (*util)->pane();
    }
    Edit_Chat = new QLineEdit(this);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    Edit_Chat->setMaxLength(100);
    connect(Edit_Chat, &QLineEdit::returnPressed, this, [this] { send_ChatText(); });
    Image_IsSound = new QLabel(this);
    Image_IsSound->setObjectName(QStringLiteral("Image_IsSound"));
    // The picture starts as off, matching a room where no sound has been shown yet.
    Image_IsSound->setPixmap(KQLessonUi::soundPicture(false));

    ACWave_In = std::make_unique<TACMWaveIn>(this, host.waveDevices());
    ACWave_In->set_SoundRule(host.soundRule());
    // The own voice goes to the room's handler as each capture buffer fills.
    ACWave_In->FOnData = [this](const char* d, qint32 n) { on_CaptureData(d, n); };
    ACWave_Out = std::make_unique<TACMWaveOut>(this, host.waveDevices());
    ACWave_Out->set_SoundRule(host.soundRule());
}

TKQLessonRoomBase::~TKQLessonRoomBase()
{
    ACWave_In->FOnData = nullptr; // the room's handler is gone by now
    // The callback is cleared before closing, so closing cannot lead back into a room that is half
    // destroyed.
    ACWave_In->Close();
    ACWave_Out->Close();
}

// ---- users ------------------------------------------------------------------------

const TKQGoUserInfo* TKQLessonRoomBase::user_Of(const QString& usid) const
{
    // The own data comes from USER_INFO and not from the user list. For another user the result
    // may be null, which callers have to check.
    if (is_Self(usid))
        return &m_host.USER_INFO();
    return m_host.user_Find(usid);
}

QTreeWidgetItem* TKQLessonRoomBase::row_Find(const QString& usid) const
{
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = ListView_RoomUser->topLevelItem(i);
        if (it->text(kIdColumn) == usid)
            return it;
    }
    return nullptr;
}

int TKQLessonRoomBase::row_Count() const
{
    return ListView_RoomUser->topLevelItemCount();
}

// Gives a copy of the ids in their present order, so a caller can loop over it while rows are
// being rewritten.
QStringList TKQLessonRoomBase::row_Ids() const
{
    QStringList ids;
    for (int i = 0; i < row_Count(); ++i)
        ids << ListView_RoomUser->topLevelItem(i)->text(kIdColumn);
    return ids;
}

KQLessonRowIcon TKQLessonRoomBase::row_Icon(const QString& usid) const
{
    // A user without a row has no icon, whatever icon_Of would answer.
    return has_Row(usid) ? icon_Of(usid) : KQLessonRowIcon::None;
}

void TKQLessonRoomBase::fill_Row(QTreeWidgetItem* it, const TKQGoUserInfo& u)
{
    // Display text only; code that needs the complete name reads user_nickname.
    it->setText(0, KQShownText(u.user_nickname, KQNameShownMax));
    it->setText(1, u.get_UsLevelStr_InLstVw(ChessGo));
    it->setText(2, QString::number(u.user_wins));
    it->setText(3, QString::number(u.user_fails));
    it->setText(kIdColumn, u.user_id);
    const KQLessonRowIcon icon = icon_Of(u.user_id);
    it->setIcon(0, QIcon(KQLessonUi::rowIcon(icon)));
    it->setToolTip(0, KQLessonUi::rowIconHint(icon));
}

void TKQLessonRoomBase::update_Header()
{
    // Must follow each change in the number of rows; with 12 rows the caption ends in "(12)".
    ListView_RoomUser->headerItem()->setText(0, KQLang().USER_ROOMUSER + QStringLiteral("(%1)").arg(row_Count()));
}

void TKQLessonRoomBase::add_user(const TKQGoUserInfo& usinfo, bool)
{
    if (usinfo.user_id.isEmpty())
        return;
    // For the own id the host's data replaces the data passed in.
    const TKQGoUserInfo& u = is_Self(usinfo.user_id) ? m_host.USER_INFO() : usinfo;
    // A user who is already listed gets the row refreshed, so adding twice leaves one row and the
    // same count.
    if (QTreeWidgetItem* it = row_Find(u.user_id)) {
        fill_Row(it, u);
        return;
    }
    // Creating the item with the tree as parent appends it at the end; sorting is left to the
    // caller.
    auto* it = new QTreeWidgetItem(ListView_RoomUser);
    fill_Row(it, u);
    update_Header();
}

void TKQLessonRoomBase::del_user(const QString& userid)
{
    // The raised hand goes with the user; otherwise it would still count if the same id came back.
    Hands.remove(userid);
    // Deleting a tree item also takes it out of the list, and for an unknown id this deletes null,
    // which does nothing.
    delete row_Find(userid);
    update_Header();
}

void TKQLessonRoomBase::update_user(const TKQGoUserInfo& newuser)
{
    if (QTreeWidgetItem* it = row_Find(newuser.user_id))
        fill_Row(it, is_Self(newuser.user_id) ? m_host.USER_INFO() : newuser);
}

void TKQLessonRoomBase::add_userList(const QStringList& uslist, QStringList usphndlist)
{
    for (const QString& id : uslist) {
        // Ids the host does not know are skipped, since there would be no data to fill a row with.
        const TKQGoUserInfo* u = m_host.user_Find(id);
        if (!u)
            continue;
        // The hand is recorded before the row is made, so that it is in place when fill_Row asks
        // for the icon. removeOne uses up the local copy of the list, not the caller's.
        if (usphndlist.removeOne(id))
            Hands.insert(id);
        add_user(*u);
    }
    // Sorted once after the whole list, and only for four ids or more.
    if (uslist.size() > 3)
        sort_Rows();
}

void TKQLessonRoomBase::refresh_Row(const QString& usid)
{
    QTreeWidgetItem* it = row_Find(usid);
    const TKQGoUserInfo* u = user_Of(usid);
    // Both are needed: a user may have left the room, or be gone from the host's list while the
    // row still stands.
    if (it && u)
        fill_Row(it, *u);
}

void TKQLessonRoomBase::refresh_AllRows()
{
    for (const QString& id : row_Ids())
        refresh_Row(id);
}

void TKQLessonRoomBase::clear_AllHands()
{
    // The set is emptied first, because refreshing the rows reads the icons anew.
    Hands.clear();
    refresh_AllRows();
}

// Compares in steps: row_Rank first, then raised hands, and last the chosen column. A click on a
// header therefore reorders users inside these groups and does not move a user across them.
bool TKQLessonRoomBase::row_Less(const QString& a, const QString& b) const
{
    const int ra = row_Rank(a), rb = row_Rank(b);
    if (ra != rb)
        return ra < rb;
    if (Hands.contains(a) != Hands.contains(b))
        return Hands.contains(a);
    const TKQGoUserInfo* ua = user_Of(a);
    const TKQGoUserInfo* ub = user_Of(b);
    // Without data for both users neither comes first, and the stable sort leaves the two as they
    // stood.
    if (!ua || !ub)
        return false;
    // Strict in both directions, so equal values count as neither less nor greater, as
    // std::stable_sort requires.
    auto ordered = [this](qint32 x, qint32 y) { return Sort_FQ ? x < y : x > y; };
    switch (Comp_Sort) {
    case 1:
        // The level column is ordered by the score behind it, not by the level text shown.
        return ordered(ua->usScore_GO, ub->usScore_GO);
    case 2:
        return ordered(ua->user_wins, ub->user_wins);
    case 3:
        return ordered(ua->user_fails, ub->user_fails);
    default: {
        // Column 0 does not sort by name: users of the own organisation come first, and Sort_FQ
        // has no effect here.
        const qint32 org = m_host.USER_INFO().user_orgid;
        return ua->user_orgid == org && ub->user_orgid != org;
    }
    }
}

void TKQLessonRoomBase::sort_Rows()
{
    QList<QTreeWidgetItem*> items;
    // The items are taken out without being deleted, so sorting moves the same row objects, and
    // texts and icons need no refilling.
    while (ListView_RoomUser->topLevelItemCount() > 0)
        items << ListView_RoomUser->takeTopLevelItem(0);
    // Stable, so that users who compare equal keep their earlier order.
    std::stable_sort(items.begin(), items.end(), [this](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return row_Less(a->text(kIdColumn), b->text(kIdColumn));
    });
    ListView_RoomUser->addTopLevelItems(items);
}

void TKQLessonRoomBase::header_Clicked(int column)
{
    // Fewer than four rows are not sorted, and the columns after the losses column are ignored.
    if (row_Count() < 4 || column < 0 || column > 3)
        return;
    Comp_Sort = column;
    // The direction flips on each accepted click, even on another column: if a click on wins
    // sorted upwards, a following click on losses sorts downwards.
    Sort_FQ = !Sort_FQ;
    sort_Rows();
}

// ---- chat ---------------------------------------------------------------------------

void TKQLessonRoomBase::add_ChatMsg(const QString& webmsg)
{
    SWebBws_ChatInfo->add_WebShowMsg(webmsg);
}

void TKQLessonRoomBase::add_SysInfo(const QString& webmsg)
{
    SWebBws_ChatInfo->add_WebShowMsg(webmsg);
}

void TKQLessonRoomBase::add_Notice(const QString& text)
{
    add_SysInfo(m_host.notice_Line(text));
}

void TKQLessonRoomBase::add_MicNotice(qint32 opmark, const QString& nick)
{
    const QString text = KQLessonUi::micNotice(KQLang(), opmark, nick);
    // An opmark without a text of its own yields an empty string and no line in the chat.
    if (!text.isEmpty())
        add_Notice(text);
}

void TKQLessonRoomBase::add_ChatMsgByUsid(const QString& userid, const QString& msg)
{
    // to_OwnerPane decides which pane the message belongs to; the two panes use different line
    // formats from the host.
    if (to_OwnerPane(userid)) {
        SWebBws_RmOwnerMsg->add_WebShowMsg(m_host.owner_Line(msg));
        return;
    }
    SWebBws_ChatInfo->add_WebShowMsg(m_host.chat_Line(userid, msg));
}

void TKQLessonRoomBase::add_ChatMsgByUsid(const QString& userid, qint32 msgid)
{
    // A prepared phrase arrives as a number and is turned into text here, after which it is
    // treated like typed chat.
    add_ChatMsgByUsid(userid, m_host.get_PreChatText(msgid));
}

void TKQLessonRoomBase::set_CanChat(bool canchat)
{
    // Applies the right to the chat field and its two buttons together; an empty tip means there
    // is nothing to announce.
    const QString tip = KQRoomChatRight::apply(canchat, m_host.IS_CanChatAll(), is_CanChatMsg, &is_CanDgmMsg,
                                               {Edit_Chat, Btn_ChatImgs, Btn_PreChatMsg}, KQLang());
    if (!tip.isEmpty())
        add_SysInfo(tip);
}

void TKQLessonRoomBase::send_ChatText()
{
    const QString text = Edit_Chat->text();
    if (text.isEmpty())
        return;
    // Emptied before the checks, so a text stopped by the word filter has to be typed again.
    Edit_Chat->clear();
    if (m_host.Is_InWordShield(text)) {
        add_Notice(KQLang().CAP_SYSWORDCIVILITYPLS);
        return;
    }
    // The right to chat decides about the transaction alone; chat_Sent below is called in either
    // case.
    if (is_CanChatMsg)
        m_host.do_SendTrs(KQTrs::TKQGONTAct_STRCHATMSG, {room_Text(), own_UserId(), text});
    chat_Sent(text);
}

void TKQLessonRoomBase::reset_WebFont()
{
    SWebBws_RmOwnerMsg->reset_WebFont();
    SWebBws_ChatInfo->reset_WebFont();
}

QString TKQLessonRoomBase::chatPaneText() const
{
    return SWebBws_ChatInfo->shownText();
}

QString TKQLessonRoomBase::ownerPaneText() const
{
    return SWebBws_RmOwnerMsg->shownText();
}

QString TKQLessonRoomBase::chatPaneHtml() const
{
    return SWebBws_ChatInfo->shownHtml();
}

QString TKQLessonRoomBase::ownerPaneHtml() const
{
    return SWebBws_RmOwnerMsg->shownHtml();
}

// ---- voice --------------------------------------------------------------------------

void TKQLessonRoomBase::doSclRm_PlaySd(const QByteArray& sddata)
{
    // Voice that arrives while playback is closed, or without a decoder, is dropped and not kept
    // for later.
    if (ACWave_Out->closed || !m_host.ilbcDecoder())
        return;
    const QByteArray pcm = dec_IlbcFrames(m_host.ilbcDecoder(), sddata);
    // Data that decodes to nothing is not passed to the output.
    if (!pcm.isEmpty())
        ACWave_Out->PlayBack(pcm.constData(), qint32(pcm.size()));
}

bool TKQLessonRoomBase::playbackOpen() const
{
    return !ACWave_Out->closed;
}

bool TKQLessonRoomBase::captureOpen() const
{
    return !ACWave_In->closed;
}

void TKQLessonRoomBase::show_Sound(bool on)
{
    Sound_Shown = on;
    Image_IsSound->setPixmap(KQLessonUi::soundPicture(on));
}

void TKQLessonRoomBase::open_UserMenu(const QPoint& pos)
{
    QTreeWidgetItem* it = ListView_RoomUser->itemAt(pos);
    if (!it)
        return;
    const QString usid = it->text(kIdColumn);
    // The host may have lost the user while the row is still there; then no menu opens. The own
    // row is let through separately, as in user_Of.
    if (!m_host.user_Find(usid) && !is_Self(usid))
        return;
    // The position of the request is relative to the list's viewport, below the header, so it is
    // the viewport that maps it to the screen.
    m_host.popup_SclUserMenu(get_RoomNum(), usid, menu_GivesMic(usid), ListView_RoomUser->viewport()->mapToGlobal(pos));
}

void TKQLessonRoomBase::bind_VolumeButtons(QToolButton* mic, QToolButton* wave)
{
    // 1 stands for the microphone and 0 for playback, the same numbers that open_Capture and
    // open_Playback give to soundVolume. Only playback hands its wave object to the dialog.
    connect(mic, &QToolButton::clicked, this, [this, mic] { m_host.doSDlg_SdVolCtrl(1, mic, nullptr); });
    connect(wave, &QToolButton::clicked, this, [this, wave] { m_host.doSDlg_SdVolCtrl(0, wave, ACWave_Out.get()); });
}

// Creates the buttons common to the rooms and returns their grid for the caller to place. The
// click handlers hold the board by reference, so it must live as long as the buttons can be
// clicked. toolStrip may be null; the button for hiding it is then left out.
QGridLayout* TKQLessonRoomBase::room_Buttons(QWidget* parent, TKQGoStudyRMLookOnMng& board, QWidget* toolStrip)
{
    using KQLessonUi::button;
    const TKQGOLangDic& L = KQLang();
    auto* btns = new QGridLayout;
    btns->setSpacing(3);
    QToolButton* study = button(parent, "Btn_RStudy", L.CAP_STUDYGO);
    connect(study, &QToolButton::clicked, this, [this, &board] {
        // The board may return no copy, and then no window opens. The copy is freed as soon as
        // this statement ends, so the study window cannot rely on the reference afterwards.
        if (std::unique_ptr<TKQGoSGFInfo> rec = board.get_NowStudyDlgSgfObj())
            m_host.toShowStudyDlg_Go(get_RoomNum(), *rec, is_CanDgmMsg, study_DgmToRoom());
    });
    QToolButton* num = button(parent, "Btn_RShowNum", L.CAP_SHOWNUM);
    connect(num, &QToolButton::clicked, this, [&board] { board.to_paintNum(); });
    QToolButton* orbit = button(parent, "Btn_ROrbit", L.CAP_ORBITJUDGE);
    connect(orbit, &QToolButton::clicked, this, [this] { toshow_OrbitJudge(); });
    // The chat field's face and prepared-phrase buttons.
    Btn_ChatImgs = button(parent, "Btn_ChatImgs", QStringLiteral("\u263A"));
    // The handler reads the member pointers at the moment of the click.
    connect(Btn_ChatImgs, &QToolButton::clicked, this, [this] { m_host.pickInto(Btn_ChatImgs, Edit_Chat); });
    Btn_PreChatMsg = button(parent, "Btn_PreChatMsg", L.PRECHAT_TITLE);
    // The menu position is the button's upper left corner, moved up by 2 pixels.
    connect(Btn_PreChatMsg, &QToolButton::clicked, this,
            [this] { m_host.popup_PreChatMsg(get_RoomNum(), Btn_PreChatMsg->mapToGlobal(QPoint(0, -2))); });
    QToolButton* cod = button(parent, "Btn_ShowCodP", QStringLiteral("A1"));
    cod->setToolTip(L.HINT_BOARDCOD);
    connect(cod, &QToolButton::clicked, this, [&board] { board.draw_boardcod(); });
    QToolButton* menuBtn = button(parent, "Btn_RMenu", L.CAP_MENU);
    auto* menu = new QMenu(menuBtn);
    menu->setObjectName(QStringLiteral("R_UsOptMenu"));
    QMenu* call = menu->addMenu(L.MENU_CALLPTMNG);
    call->setObjectName(QStringLiteral("Menu_CallMng"));
    call->addAction(L.MENU_CMNG_RMIMPOLITE, this, [this] { m_host.dotrs_USCallNTMNG(get_RoomNum(), 2); });
    // Asked again each time the menu is about to open, because the answer can change during the
    // lesson.
    connect(menu, &QMenu::aboutToShow, this, [this, call] { call->menuAction()->setEnabled(menu_CallsManager()); });
    menu->addAction(L.CAP_SGFSAVE, this, [&board] {
        // The record is checked at the click, since a board may have none to save.
        if (board.SGF_Info)
            board.SGF_Info->saveToFileByNODate();
        else
            KQCoreSvc().Show_KQFMsgDlg(KQLang().ERR_NOSGFINFOTOSAVE);
    });
    menuBtn->setMenu(menu);
    menuBtn->setPopupMode(QToolButton::InstantPopup);
    QToolButton* exitBtn = button(parent, "Btn_RExtRoom", L.CAP_EXITROOM);
    connect(exitBtn, &QToolButton::clicked, this, [this] { exit_Room(); });
    QToolButton* full = KQLessonUi::fullScreenButton(parent, m_host);
    QToolButton* tools = nullptr;
    if (toolStrip) {
        tools = button(parent, "Btn_ShowTools", L.HINT_HIDETOOLBAR);
        // isHidden tells whether the strip itself was hidden, independent of its parents, so it
        // gives the right next state for the switch.
        connect(tools, &QToolButton::clicked, this,
                [tools, toolStrip] { KQLessonUi::switchToolStrip(tools, toolStrip, toolStrip->isHidden()); });
    }
    // Four rows on four columns, the long captions on two.
    const struct
    {
        // A place is a row, a column and a width. In row 2 the full screen button depends on the
        // strip: with the tools button it takes columns 2 and 3, without it columns 1 to 3, so the
        // row is filled either way.
        QToolButton* button;
        int row, column, span;
    } places[] = {{Btn_ChatImgs, 0, 0, 1}, {Btn_PreChatMsg, 0, 1, 2},
                  {study, 0, 3, 1},        {num, 1, 0, 2},
                  {orbit, 1, 2, 2},        {cod, 2, 0, 1},
                  {tools, 2, 1, 1},        {full, 2, tools ? 2 : 1, tools ? 2 : 3},
                  {menuBtn, 3, 0, 2},      {exitBtn, 3, 2, 2}};
    for (const auto& p : places) {
        // Skips the tools button when there is no strip.
        if (!p.button)
            continue;
        p.button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        btns->addWidget(p.button, p.row, p.column, 1, p.span);
    }
    return btns;
}

TKQZerinSmcDgm TKQLessonRoomBase::announce_Diagram(const TKQZerinSmcDgm& sminfo, bool inOwnerPane)
{
    // Works on a copy: the sender's name and level are filled in from the user data, and left
    // empty for an unknown sender.
    TKQZerinSmcDgm dgm(&sminfo);
    const TKQGoUserInfo* u = user_Of(sminfo.sdgm_usid);
    dgm.sdgm_usnick = u ? u->user_nickname : QString();
    dgm.sdgm_uslvstr = u ? u->get_UsLevelStr_InLstVw(ChessGo) : QString();
    // Kept so that a click on the diagram in a pane can find it again by its id; without this
    // entry the hook in chatPane would find nothing to open.
    List_ShowDgm.append(dgm);
    (inOwnerPane ? SWebBws_RmOwnerMsg : SWebBws_ChatInfo)
        ->add_WebShowMsg(TKQGoUtils::get_HtmlUsScmDgmMsgString_New(
            dgm.sdgm_id, dgm.sdgm_usid, dgm.sdgm_usnick, dgm.sdgm_uslvstr, dgm.sdgm_note, QString(), inOwnerPane));
    return dgm;
}

void KQLessonUi::toggleOrbitJudge(QWidget* room, TKQGoStudyRMLookOnMng& board, TDialogOrbitJudgeShow*& panel)
{
    // A second press ends the judgement: through the panel if it is open, otherwise directly on
    // the board.
    if (board.IsOrbit_Judge) {
        if (panel && panel->isVisible())
            panel->close_Panel();
        else
            board.orbit_cancel();
        return;
    }
    const QList<int> r = board.orbit_calc();
    // A result of fewer than six numbers is not shown, and no panel is created for it.
    if (r.size() < 6)
        return;
    // The panel is made at first use and kept in the caller's pointer, which is why that is passed
    // by reference; later judgements reuse it.
    if (!panel)
        panel = new TDialogOrbitJudgeShow(KQRoomHost(), room);
    panel->show_Judgement(r, board.Logic_Board->dead_black, board.Logic_Board->dead_white);
}

void TKQLessonRoomBase::toshow_OrbitJudge()
{
    KQLessonUi::toggleOrbitJudge(this, lessonBoard(), Dlg_OrbitJudge);
}

void TKQLessonRoomBase::toclose_OrbitJudge()
{
    if (lessonBoard().IsOrbit_Judge)
        lessonBoard().orbit_cancel();
}

void TKQLessonRoomBase::set_MicVolume(qint32 percent)
{
    ACWave_In->set_Volume(percent);
}

void TKQLessonRoomBase::open_Playback()
{
    // Playback is closed and opened anew on each call, with the volume set in between so that it
    // applies from the start.
    ACWave_Out->Close();
    ACWave_Out->set_OpenVolume(m_host.soundVolume(0));
    ACWave_Out->OpenByFormat_Ilbc();
}

void TKQLessonRoomBase::close_Playback()
{
    ACWave_Out->Close();
}

void TKQLessonRoomBase::open_Capture()
{
    // In contrast to playback, a capture that is already open continues untouched, and its volume
    // is not set again.
    if (ACWave_In->closed) {
        ACWave_In->set_Volume(m_host.soundVolume(1));
        ACWave_In->OpenByFormat_Ilbc();
    }
}

void TKQLessonRoomBase::close_Capture()
{
    ACWave_In->Close();
}

// ---- the board's host ---------------------------------------------------------------

void TKQLessonRoomBase::play_Wave(const QByteArray& wave)
{
    TKQGoShowSound::play(wave);
}

// Eight bits for each value: x from bit 16, y from bit 8, the colour or character lowest. For
// example 0x030F41 gives x 3, y 15 and 0x41, the code of the letter A. Other messages are ignored.
void TKQLessonRoomBase::send_WndMessage(quint32 msg, qint32, qint32 lparam)
{
    // The board's stones and marks, unpacked as the main window does and handed back
    // at once so that a recording keeps their order.
    const qint32 x = (lparam >> 16) & 0xFF, y = (lparam >> 8) & 0xFF, v = lparam & 0xFF;
    if (msg == TKQGoShowManager::MSG_ROOMSTONE)
        game_goStone(x, y, v);
    else if (msg == TKQGoStudyRMMng::MSG_ROOMMARK)
        game_goMark(x, y, v);
}

void TKQLessonRoomBase::do_SendTrs(KQTrs trs, const QStringList& texts)
{
    m_host.do_SendTrs(trs, texts);
}

bool TKQLessonRoomBase::get_BsTimeAndSctCt(qint32, qint32& bstime, qint32& sctcount)
{
    // The lesson room supplies no clock: both values are set to 0 and the result is false.
    bstime = sctcount = 0;
    return false;
}

QString TKQLessonRoomBase::own_UserId() const
{
    return m_host.USER_INFO().user_id;
}

// ---- helpers ------------------------------------------------------------------------

namespace KQLessonUi {
// Makes a web pane with the hooks for clicks on users and diagrams. host, kept and candgm are held
// by reference and must outlive the pane. The function parameters are called at the click, so room
// number and rights are those of that moment.
TKQWebBSUtil* chatPane(QWidget* parent, const char* name, IKQLessonHost& host, std::function<qint32()> rmid,
                       const QList<TKQZerinSmcDgm>& kept, const bool& candgm,
                       std::function<bool(const QString& usid)> givesMic, std::function<bool()> dgmToRoom)
{
    auto* pane = new TKQWebPane(parent);
    pane->setObjectName(QLatin1String(name));
    auto* util = new TKQWebBSUtil(parent, pane);
    util->add_UserHook([&host, rmid, givesMic](const QString& usid) {
        // A name in an old line may belong to a user the host no longer knows; then no menu opens.
        if (host.user_Find(usid) || usid == host.USER_INFO().user_id)
            host.popup_SclUserMenu(rmid(), usid, givesMic(usid), QCursor::pos());
    });
    util->add_DgmHook([&host, rmid, &kept, &candgm, dgmToRoom](const QString& dgmid) {
        // Searched from the newest entry, so if an id occurs twice the later diagram is the one
        // opened.
        for (auto it = kept.crbegin(); it != kept.crend(); ++it) {
            if (it->sdgm_id != dgmid)
                continue;
            TKQGoSGFInfo rec;
            // Opened only when there is a record text and it loads with result 1; otherwise the
            // click has no effect.
            if (!it->sdgm_qpinfo.isEmpty() && rec.loadFromString(it->sdgm_qpinfo, false) == 1)
                host.toShowStudyDlg_Go(rmid(), rec, candgm, dgmToRoom());
            // Ends at the first match, even if its record could not be shown; older entries with
            // the same id are not tried.
            return;
        }
    });
    util->add_CmimHookToHost();
    return util;
}

QToolButton* button(QWidget* parent, const char* name, const QString& text, bool checkable)
{
    auto* b = new QToolButton(parent);
    // The object name makes the button findable in the widget tree; the caption depends on the
    // language.
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setCheckable(checkable);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(false);
    return b;
}

QToolButton* fullScreenButton(QWidget* parent, IKQLessonHost& host)
{
    QToolButton* b = button(parent, "Btn_FullScreenP", KQLang().CAP_FULLSCREEN);
    // The button is the context of the connection, so the handler goes away with it; the host is
    // held by reference and must outlive the button.
    QObject::connect(b, &QToolButton::clicked, b, [&host] { host.opt_FullScreen(); });
    return b;
}

void switchToolStrip(QToolButton* button, QWidget* strip, bool show)
{
    strip->setVisible(show);
    const TKQGOLangDic& L = KQLang();
    // The caption names what the next click will do: while the strip is shown it offers to hide
    // it.
    button->setText(show ? L.HINT_HIDETOOLBAR : L.HINT_SHOWTOOLBAR);
}

QPixmap rowIcon(KQLessonRowIcon icon)
{
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    // Returns the empty picture at full size, so names without an icon line up with the others.
    if (icon == KQLessonRowIcon::None)
        return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Hand and microphone are tested by name; what remains is the teacher, in blue with a T. A new
    // icon kind would land there too unless it is added both here and at the letter below.
    const QColor fill = icon == KQLessonRowIcon::Hand  ? QColor(230, 170, 30)
                        : icon == KQLessonRowIcon::Mic ? QColor(200, 40, 40)
                                                       : QColor(40, 90, 180);
    p.setBrush(fill);
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, 12, 12);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    const QString letter = icon == KQLessonRowIcon::Hand  ? QStringLiteral("H")
                           : icon == KQLessonRowIcon::Mic ? QStringLiteral("M")
                                                          : QStringLiteral("T");
    p.drawText(QRect(0, 0, 14, 14), Qt::AlignCenter, letter);
    return pm;
}

QString rowIconHint(KQLessonRowIcon icon)
{
    const TKQGOLangDic& L = KQLang();
    switch (icon) {
    case KQLessonRowIcon::Hand:
        return L.SCM_PHAND;
    case KQLessonRowIcon::Mic:
        return L.SCM_MIC;
    case KQLessonRowIcon::Teacher:
        return L.CAP_SCLUSER;
    case KQLessonRowIcon::None:
        break;
    }
    // None has no hint, and an empty tooltip is not displayed.
    return QString();
}

QString handicapText(const TKQGoSGFInfo& r)
{
    return TKQGoSGFInfo::get_HandicapLine(r.game_hate);
}

QString recordInfo(const TKQGoSGFInfo& r)
{
    // One entry per line, joined by line breaks, between two rules; players come as name and level
    // in brackets.
    const TKQGOLangDic& L = KQLang();
    const QString line = QStringLiteral("=============");
    const QString hand = handicapText(r);
    return QStringList{line,
                       L.CAP_BLACK + QStringLiteral(": ") + r.game_black + QStringLiteral("( ") + r.game_blacklevel +
                           QStringLiteral(" )"),
                       L.CAP_WHITE + QStringLiteral(": ") + r.game_white + QStringLiteral("( ") + r.game_whitelevel +
                           QStringLiteral(" )"),
                       TKQGoSGFInfo::get_GMRuleShowString(r.game_rule),
                       hand,
                       L.CAP_SGFCOUNT + QStringLiteral(": ") + QString::number(r.stone_id.size()),
                       L.CAP_SGFRESULT + QStringLiteral(": ") + r.get_ResultString(),
                       line}
        .join(QLatin1Char('\n'));
}

QString lessonTitle(qint32 rmid, const TKQGoStudyRMLookOnMng& mng)
{
    const TKQGOLangDic& L = KQLang();
    QString t = QString::number(rmid) + L.USPOS_ROOMHD + QStringLiteral(", ") + L.CAP_CPGO_AB + L.USPOS_RMCLASS;
    const int mode = mng.Now_Mod;
    // Players and result are added just for the two replay modes, since a free board has no record
    // to name. In these modes SGF_Info must be set, as it is used without a check.
    if (mode == TKQGoStudyRMLookOnMng::ModeReplay || mode == TKQGoStudyRMLookOnMng::ModeReplayStudy) {
        const TKQGoSGFInfo& r = *mng.SGF_Info;
        t += QStringLiteral("  ") + L.FMT_SCLQPSTD + QStringLiteral(" >> ") + r.game_white + QStringLiteral(" ( ") +
             r.game_whitelevel + QStringLiteral(" )【") + L.CAP_WHITE + QStringLiteral("】 VS  ") + r.game_black +
             QStringLiteral(" ( ") + r.game_blacklevel + QStringLiteral(" )【") + L.CAP_BLACK +
             QStringLiteral("】   ") + handicapText(r) + QStringLiteral("   ") + r.get_ResultString();
    }
    return t;
}

void fitOnResize(QWidget* panel, std::function<void()> fit)
{
    // The fitting is tied to the panel's own resize event, so it also follows changes made by the
    // layout.
    KQOnEvent(panel, QEvent::Resize, std::move(fit));
}

void styleRoom(QWidget* room)
{
    // a button's menu arrow stands at its top right, beside the caption: 4 pixels of padding
    // as the other buttons have, 8 for the arrow
    room->setStyleSheet(
        QStringLiteral(
            "QToolButton { background: #e8dcc0; border: 1px solid #a08a60; border-radius: 3px; padding: 2px 4px; }"
            "QToolButton:checked { background: #c9a96a; }"
            "QToolButton:disabled { color: #9a9080; background: #efe8d8; }"
            "TKQWebPane, QTreeWidget, QPlainTextEdit { background: #fffdf6; border: 1px solid #b8a888; }"
            "QWidget#Panel_Bottom, QWidget#Panel_Tools { background: #d8c8a0; }") +
        KQMenuArrow::besideCaption(12));
}

} // namespace KQLessonUi

// ---- the room frame over the lesson board ---------------------------------------------

QHBoxLayout* TKQLessonRoomBase::room_Frame(const char* name)
{
    setObjectName(QString::fromLatin1(name));
    KQLessonUi::styleRoom(this);
    // Creating the layout with the room as parent installs it at once; the caller just adds its
    // parts to the empty row it gets.
    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(2, 2, 2, 2);
    return top;
}

QString TKQLessonRoomBase::get_FrameTitleInfo() const
{
    return KQLessonUi::lessonTitle(get_RoomNum(), lessonBoard());
}

void TKQLessonRoomBase::set_StoneSoundAffect(bool isplay)
{
    lessonBoard().Is_SoundPlay = isplay;
}

void TKQLessonRoomBase::reset_GoImg()
{
    TKQGoStudyRMLookOnMng& board = lessonBoard();
    // Hands the board its own resource object again, so that the pictures are taken from it anew.
    board.reset_GoImg(board.Resource_Mix);
}

void TKQLessonRoomBase::show_RecInfo(QPlainTextEdit* memo) const
{
    // The board must hold a record at this point.
    memo->setPlainText(KQLessonUi::recordInfo(*lessonBoard().SGF_Info));
    // get_FrameTitleInfo draws on the same record, so the caption is updated together with the
    // text.
    m_host.update_FormCaption();
}
