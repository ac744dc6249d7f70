/*
 * Keeps a pupil's lesson room in step with calls arriving from outside: the net_ methods pass
 * board operations on to Mng_LookOn, while the dNet_SclRc_ methods apply changes of microphone,
 * raised hands, permissions and the owner's connection. Usid_Mic, UsId_Owner, Is_SclWorking,
 * Is_SclPmHnd and Hands are the shared state from which row ranks, row icons and button states are
 * worked out, so a change to one of them usually needs a refresh of the others' display. The
 * constructor builds the widgets, then ini_AllRmInfo fills in the room in a fixed order. Captured
 * voice is sent on only while Usid_Mic is the own user, and both ways out of the room pass through
 * return_Mic.
 */
#include "goroom/lesson/CKQFrameStudyLookOn.h"

#include "controls/CKQWebPane.h"
#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include "roomkit/common/CKQWebBSUtil.h"
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFrameStudyLookOn::TFrameStudyLookOn(qint32 roomid, IKQLessonHost& host, TKQGoResourceMIX* resmix, QWidget* parent)
    : TKQLessonRoomBase(roomid, host, parent)
{
    build_Ui(resmix);
    // One tick stands for one second of Countdown. The timer is only configured here;
    // dNet_SclRc_OwDisnt starts it.
    Timer_OwDsNet.setInterval(1000);
    connect(&Timer_OwDsNet, &QTimer::timeout, this, [this] { countdown_Tick(); });
    // A chat ban on this room alone holds when the pupil comes back into it.
    set_CanChat(!host.is_InForbitChatRm(roomid));
}

// The microphone goes back while the frame's members are still intact. The board manager is
// released here because the panel it was built on is a child widget, which Qt deletes only later,
// in the QWidget destructor.
TFrameStudyLookOn::~TFrameStudyLookOn()
{
    return_Mic();
    Timer_OwDsNet.stop();
    Mng_LookOn.reset();
}

// Looks a button up by the object name given to it in build_Ui. Callers use the result without a
// null check, so a renamed button must be renamed in each tool() call as well.
QToolButton* TFrameStudyLookOn::tool(const char* name) const
{
    return findChild<QToolButton*>(QString::fromLatin1(name));
}

void TFrameStudyLookOn::build_Ui(TKQGoResourceMIX* resmix)
{
    using KQLessonUi::button;
    const TKQGOLangDic& L = KQLang();
    QHBoxLayout* top = room_Frame("TFrameStudyLookOn");
    auto* board = new QWidget(this);
    board->setObjectName(QStringLiteral("Panel_LeftBase"));
    board->setMinimumSize(440, 440);
    top->addWidget(board, 1);
    make_Board(Mng_LookOn, board, resmix);

    auto* right = new QTabWidget(this);
    right->setFixedWidth(280);
    auto* info = new QWidget;
    info->setObjectName(QStringLiteral("TbSht_RmInfo"));
    auto* il = new QVBoxLayout(info);
    il->setContentsMargins(2, 2, 2, 2);
    il->setSpacing(3);
    auto* head = new QHBoxLayout;
    Label_UsRmOwner = new QLabel(L.MSG_USRMOWNEREXIT, info);
    Label_UsRmOwner->setObjectName(QStringLiteral("Label_UsRmOwner"));
    Label_UsRmOwner->setTextFormat(Qt::PlainText);
    Label_UsRmOwner->setStyleSheet(QStringLiteral("color: #800000;"));
    // Like the other widgets given a new parent below, this one is not created here; build_Ui only
    // moves it into the info page.
    Image_IsSound->setParent(info);
    head->addWidget(Image_IsSound);
    head->addWidget(Label_UsRmOwner, 1);
    il->addLayout(head);
    WB_RmOwnerMsg->setParent(info);
    WB_RmOwnerMsg->setMaximumHeight(110);
    il->addWidget(WB_RmOwnerMsg);
    // A child of the message pane but in no layout, so it floats over the text at a fixed spot.
    // For the same reason show_Countdown has to call adjustSize after each change of the text.
    STmS_OwDisNet = new QLabel(WB_RmOwnerMsg);
    STmS_OwDisNet->setObjectName(QStringLiteral("STmS_OwDisNet"));
    STmS_OwDisNet->setStyleSheet(
        QStringLiteral("color: #9f0000; background: white; font-size: 20px; font-weight: bold; padding: 2px 8px;"));
    STmS_OwDisNet->move(8, 8);
    STmS_OwDisNet->hide();
    auto* sound = new QHBoxLayout;
    QToolButton* vol = button(info, "SBtn_SdSet_WvVol", KQLang().CAP_SDVOLUME);
    vol->setToolTip(L.CAP_SOUNDVOLUME);
    QToolButton* mic = button(info, "SBtn_SdSet_Mic", QStringLiteral("Mic"));
    mic->setToolTip(L.SCM_MIC);
    QToolButton* hand = button(info, "SBtn_SdSet_PHand", QStringLiteral("Hand"), true);
    hand->setToolTip(L.SCM_PHAND);
    // Stays disabled until the lesson is known to run and raising hands is permitted.
    hand->setEnabled(false);
    connect(hand, &QToolButton::clicked, this, [this] { dNet_Snd_ACHnd(); });
    QToolButton* renp = button(info, "SBtn_SdSet_Renp", QStringLiteral("Give back"));
    renp->setToolTip(L.SCM_RTMIC);
    renp->setEnabled(false);
    connect(renp, &QToolButton::clicked, this, [this] { give_MicBack(); });
    QToolButton* set = button(info, "SBtn_SdSet_Set", QStringLiteral("Set"));
    set->setToolTip(L.CAP_PTSET);
    auto* menu = new QMenu(set);
    menu->setObjectName(QStringLiteral("PMnu_SclSet"));
    QMenu* rc = menu->addMenu(L.MENU_SDRC_CAP);
    rc->setObjectName(QStringLiteral("Menu_SdRcCap"));
    // The transport is chosen only while the lesson's voice plays.
    connect(menu, &QMenu::aboutToShow, this, [this, rc] { rc->menuAction()->setEnabled(playbackOpen()); });
    Menu_SdRc_UDP = rc->addAction(L.MENU_SDRC_UDP, this, [this] { set_RecSoundUdp(true); });
    Menu_SdRc_TCP = rc->addAction(L.MENU_SDRC_TCP, this, [this] { set_RecSoundUdp(false); });
    Menu_SdRc_UDP->setCheckable(true);
    Menu_SdRc_TCP->setCheckable(true);
    Menu_SdRc_UDP->setChecked(true);
    set->setMenu(menu);
    set->setPopupMode(QToolButton::InstantPopup);
    bind_VolumeButtons(mic, vol);
    for (QToolButton* b : {vol, mic, hand, renp, set})
        sound->addWidget(b);
    sound->addStretch();
    il->addLayout(sound);
    ListView_RoomUser->setParent(info);
    ListView_RoomUser->setMaximumHeight(150);
    il->addWidget(ListView_RoomUser);
    WB_ChatInfo->setParent(info);
    il->addWidget(WB_ChatInfo, 1);
    Edit_Chat->setParent(info);
    il->addWidget(Edit_Chat);
    // Dereferences Mng_LookOn, so make_Board must have run before this point.
    QGridLayout* btns = room_Buttons(info, *Mng_LookOn);
    il->addLayout(btns);
    right->addTab(info, L.CAP_RMINFOHINT);
    Memo_SGFInfo = new QPlainTextEdit;
    Memo_SGFInfo->setObjectName(QStringLiteral("Memo_SGFInfo"));
    Memo_SGFInfo->setReadOnly(true);
    right->addTab(Memo_SGFInfo, L.CAP_QPUNINFO);
    top->addWidget(right);
}

// ---- entry --------------------------------------------------------------------------

void TFrameStudyLookOn::show_OwnerLabel()
{
    // An owner the host cannot find leaves the label with its previous text.
    const TKQGoUserInfo* u = m_host.user_Find(UsId_Owner);
    if (!u)
        return;
    Label_UsRmOwner->setText(KQLang().CAP_SCLUSER + QStringLiteral(" :  ") + u->user_nickname + QStringLiteral(" ( ") +
                             u->get_UsLevelStr_InLstVw(ChessGo) + QStringLiteral(" )"));
}

void TFrameStudyLookOn::set_UserRoomOwner(const QString& usid)
{
    // The id is stored even when the host does not know the user yet; address and nickname then
    // keep their earlier values.
    UsId_Owner = usid;
    if (const TKQGoUserInfo* u = m_host.user_Find(usid)) {
        USIP_RMOWNER = u->user_ip;
        UsNick_Owner = u->user_nickname;
        show_OwnerLabel();
    }
}

void TFrameStudyLookOn::set_IsSound(bool issd)
{
    // Capture is closed on every call, whichever way the sound is switched, so a pupil who was
    // speaking stops sending.
    close_Capture();
    Rm_IsSound = issd;
    if (Is_SclWorking && issd) {
        open_Playback();
        show_Sound(playbackOpen()); // off where the machine has no audio device
        m_host.to_SendUdpMsg();
    } else {
        // Reached when the lesson is not running or the sound is off, so the flag ends up false
        // even if issd was true. Is_SclWorking must therefore be set before this method is called
        // to turn the sound on.
        Rm_IsSound = Is_SclWorking && issd;
        close_Playback();
        show_Sound(false);
    }
}

// Rebuilds the whole room from the state passed in on entry. Owner, microphone holder and
// permissions are stored first because row_Rank, icon_Of and add_user read them when users are
// added.
void TFrameStudyLookOn::ini_AllRmInfo(bool issound, const QString& ownid, const QString& ownnick, qint32 bdsz,
                                      const QString& micuserid, qint32 disnettm, bool candgm, bool canhnd,
                                      qint32 sclsts, const QString& sgfstring, qint32 sdindex,
                                      const QStringList& uslist, const QStringList& ushndlst,
                                      const QList<TKQGoStone>& strecd, const QList<Stone_Mark>& mkrecd,
                                      const QList<TKQGoStone>& stdystlist, const QList<Stone_Mark>& stdymklist)
{
    UsId_Owner = ownid;
    UsNick_Owner = ownnick;
    Usid_Mic = micuserid;
    Is_SclPmDgm = candgm;
    Is_SclPmHnd = canhnd;
    add_user(m_host.USER_INFO());
    // Someone holding the microphone is what marks a lesson as running; an empty micuserid means
    // there is none. If a lesson runs but the host does not know its owner, the owner counts as
    // disconnected and the countdown branch below is taken.
    Is_SclWorking = !micuserid.isEmpty();
    const bool away = Is_SclWorking && !m_host.user_Find(ownid);
    if (Is_SclWorking && !away)
        show_OwnerLabel();
    set_IsSound(issound);
    add_userList(uslist, ushndlst);
    // Must come before any stones or record, since it empties the board and returns it to free
    // mode.
    net_ResetBDSize(bdsz);
    // The position is rebuilt in two layers: first the stones or the record, then the study on
    // top, because net_SetStudyPlay takes a snapshot of the board as it stands. With
    // ModeReplayStudy, sdindex 12 and three study stones, the record is loaded, played to move 12
    // and frozen there, and the three stones are then added as study moves 1 to 3.
    if (sclsts == TKQGoStudyRMLookOnMng::ModeFree || sclsts == TKQGoStudyRMLookOnMng::ModeFreeStudy) {
        add_StoneList(strecd);
        add_MarkList(mkrecd);
    } else if (sclsts == TKQGoStudyRMLookOnMng::ModeReplay || sclsts == TKQGoStudyRMLookOnMng::ModeReplayStudy) {
        net_LoadSGFString(sgfstring);
        // A negative index means the empty board before the record's setup stones, while 0 keeps
        // the setup stones that loading has already placed.
        if (sdindex < 0)
            net_GoStart();
        else
            net_GoJump(sdindex);
    }
    if (sclsts == TKQGoStudyRMLookOnMng::ModeReplayStudy || sclsts == TKQGoStudyRMLookOnMng::ModeFreeStudy) {
        net_SetStudyPlay();
        add_StoneList(stdystlist);
        add_MarkList(stdymklist);
    }
    tool("SBtn_SdSet_Renp")->setEnabled(false);
    // Runs after add_userList, so the owner's row is taken out again even if the list contained
    // it.
    if (away) {
        dNet_SclRc_OwDisnt(disnettm);
    } else if (Is_SclWorking) {
        tool("SBtn_SdSet_PHand")->setEnabled(Is_SclPmHnd);
    } else {
        // Without a lesson the permissions passed in are overridden: raising hands is off and
        // diagrams are allowed.
        Label_UsRmOwner->setText(KQLang().MSG_USRMOWNEREXIT);
        set_IsSound(false);
        Is_SclPmHnd = false;
        tool("SBtn_SdSet_PHand")->setEnabled(false);
        dNet_SclRc_PmFtDgm(true);
    }
}

void TFrameStudyLookOn::rec_UsScmDgm(const TKQZerinSmcDgm& sminfo)
{
    announce_Diagram(sminfo, is_Owner(sminfo.sdgm_usid));
}

void TFrameStudyLookOn::add_RoomMsg(const QString& roommsg)
{
    // Blank messages are dropped. The text is escaped so that a character such as < shows as
    // itself instead of being read as markup.
    if (!roommsg.trimmed().isEmpty())
        SWebBws_RmOwnerMsg->add_WebShowMsg(roommsg.trimmed().toHtmlEscaped());
}

void TFrameStudyLookOn::add_StoneList(const QList<TKQGoStone>& strecd)
{
    for (const TKQGoStone& st : strecd)
        net_AddStone(st.pos_x, st.pos_y, st.st_color);
}

void TFrameStudyLookOn::add_MarkList(const QList<Stone_Mark>& mkrecd)
{
    for (const Stone_Mark& m : mkrecd)
        net_AddMark(m.x, m.y, m.adchr);
}

// ---- the board follows the teacher --------------------------------------------------

void TFrameStudyLookOn::net_AddStone(int x, int y, int col)
{
    // The last argument keeps add_Stone from switching the side to move, as the colour comes with
    // each command. A move the board refuses is ignored here.
    Mng_LookOn->add_Stone(x, y, col, true);
}

void TFrameStudyLookOn::net_AddMark(int x, int y, QChar chr)
{
    Mng_LookOn->add_CNMark(x, y, chr);
}

void TFrameStudyLookOn::net_ClrMarks()
{
    Mng_LookOn->clear_Marks();
}

void TFrameStudyLookOn::net_GoNext()
{
    Mng_LookOn->go_Next();
}

void TFrameStudyLookOn::net_GoNext5()
{
    Mng_LookOn->go_Next5();
}

void TFrameStudyLookOn::net_GoPres()
{
    Mng_LookOn->go_Pres();
}

void TFrameStudyLookOn::net_GoPres5()
{
    Mng_LookOn->go_Pres5();
}

void TFrameStudyLookOn::net_GoStart()
{
    Mng_LookOn->go_Start();
}

void TFrameStudyLookOn::net_GoJump(int stnum)
{
    Mng_LookOn->go_ToNum(stnum);
}

void TFrameStudyLookOn::net_GoEnd()
{
    Mng_LookOn->go_End();
}

void TFrameStudyLookOn::net_ResetBDSize(int bdsz)
{
    // clear_RMBoard resets the board at its current size, so the new size has to be applied after
    // it.
    Mng_LookOn->clear_RMBoard();
    Mng_LookOn->game_resetRoad(bdsz);
    Memo_SGFInfo->clear();
}

void TFrameStudyLookOn::net_LoadSGFString(const QString& sgfstr)
{
    // On refusal the manager has already emptied the board and shown the reason, so the info page
    // is filled only from a record that loaded.
    if (Mng_LookOn->load_SGFString(sgfstr) > 0)
        show_RecInfo();
}

void TFrameStudyLookOn::net_SetStudyPlay()
{
    Mng_LookOn->set_ToStudyPlay();
}

void TFrameStudyLookOn::net_SetStudyOnly()
{
    Mng_LookOn->set_ToStudyOnly();
}

void TFrameStudyLookOn::net_ClrSGF()
{
    Mng_LookOn->clear_RMBoard();
    Memo_SGFInfo->clear();
}

// ---- users --------------------------------------------------------------------------

int TFrameStudyLookOn::row_Rank(const QString& usid) const
{
    // The order of the tests decides ties: a pupil who holds the microphone in their own room view
    // stays at rank 1, not 2. Rank 2 is for another pupil who holds it while the lesson runs with
    // sound; an owner holding it never gets there.
    if (Is_SclWorking && is_Owner(usid))
        return 0;
    if (is_Self(usid))
        return 1;
    if (Rm_IsSound && Is_SclWorking && !Usid_Mic.isEmpty() && !is_Owner(Usid_Mic) && usid == Usid_Mic)
        return 2;
    return 3;
}

KQLessonRowIcon TFrameStudyLookOn::icon_Of(const QString& usid) const
{
    // A row has one icon, so the first match wins: the owner keeps the teacher icon even with the
    // microphone, and a microphone holder with a raised hand shows the microphone.
    if (is_Owner(usid))
        return KQLessonRowIcon::Teacher;
    if (!Usid_Mic.isEmpty() && usid == Usid_Mic)
        return KQLessonRowIcon::Mic;
    return Hands.contains(usid) ? KQLessonRowIcon::Hand : KQLessonRowIcon::None;
}

bool TFrameStudyLookOn::countdownVisible() const
{
    // isHidden reports only an explicit hide, so the answer stays right while another tab covers
    // the label; isVisible would be false then.
    return !STmS_OwDisNet->isHidden();
}

void TFrameStudyLookOn::show_Countdown(int secs, bool visible)
{
    Countdown = secs;
    STmS_OwDisNet->setText(QString::number(secs));
    STmS_OwDisNet->adjustSize();
    STmS_OwDisNet->setVisible(visible);
}

void TFrameStudyLookOn::add_user(const TKQGoUserInfo& usinfo, bool isroom_user)
{
    // The owner appearing during a lesson or a countdown is treated as a return: the countdown
    // stops, the microphone is the owner's again and the hand button follows the current
    // permission.
    if (is_Owner(usinfo.user_id) && (Timer_OwDsNet.isActive() || countdownVisible() || Is_SclWorking)) {
        m_host.to_SendUdpMsg();
        Timer_OwDsNet.stop();
        show_Countdown(Countdown, false);
        QToolButton* hand = tool("SBtn_SdSet_PHand");
        hand->setEnabled(Is_SclPmHnd);
        hand->setChecked(own_HandUp());
        Usid_Mic = UsId_Owner;
        show_OwnerLabel();
    }
    // Called last so that the row is added with the microphone holder already updated.
    TKQLessonRoomBase::add_user(usinfo, isroom_user);
}

void TFrameStudyLookOn::del_user(const QString& userid)
{
    const bool wasMic = !Usid_Mic.isEmpty() && userid == Usid_Mic;
    TKQLessonRoomBase::del_user(userid);
    // The owner leaving ends the lesson and resets everything tied to it, unlike
    // dNet_SclRc_OwDisnt, which keeps the lesson running and waits.
    if (is_Owner(userid)) {
        Label_UsRmOwner->setText(KQLang().MSG_USRMOWNEREXIT);
        // dNet_SclRc_OwDsOff passes UsId_Owner itself by reference, so from here on userid may be
        // empty and must not be read in this branch.
        UsId_Owner.clear();
        set_IsSound(false);
        add_Notice(KQLang().MSG_USRMOWNEREXIT);
        close_Capture();
        tool("SBtn_SdSet_Renp")->setEnabled(false);
        tool("SBtn_SdSet_PHand")->setEnabled(false);
        tool("SBtn_SdSet_PHand")->setChecked(false);
        Usid_Mic.clear();
        Timer_OwDsNet.stop();
        show_Countdown(0, false);
        Is_SclWorking = false;
        clear_AllHands();
        Is_SclPmHnd = false;
        dNet_SclRc_PmFtDgm(true);
    } else if (wasMic && !is_Self(userid)) {
        // When another pupil leaves while holding the microphone, it falls back to the owner
        // through the same path as an ordinary handover.
        dNet_SclRc_WhoMicPw(UsId_Owner, 4);
    }
}

// ---- microphone, hands and the teacher's connection ---------------------------------

void TFrameStudyLookOn::dNet_SclRc_WhoMicPw(const QString& usid, qint32 opmark)
{
    // Closed before anything else, so a handover never leaves the old capture running; only the
    // branch for the own user opens it again.
    close_Capture();
    // Has to look at the previous holder, hence before Usid_Mic is overwritten.
    if (!Usid_Mic.isEmpty() && is_Self(Usid_Mic))
        m_host.to_SendUdpMsg();
    Usid_Mic = usid;
    QToolButton* hand = tool("SBtn_SdSet_PHand");
    QToolButton* renp = tool("SBtn_SdSet_Renp");
    if (is_Self(usid)) {
        // Getting the microphone answers the raised hand, so it is taken down, and the hand button
        // stays disabled while the pupil holds it.
        Hands.remove(usid);
        hand->setChecked(false);
        hand->setEnabled(false);
        refresh_Row(usid);
        add_Notice(KQLang().SCM_PUNT9);
        renp->setEnabled(true);
        open_Capture();
        refresh_AllRows();
        sort_IfMany(4);
        return;
    }
    if (Is_SclPmHnd) {
        hand->setEnabled(true);
        hand->setChecked(own_HandUp());
    }
    renp->setEnabled(false);
    // For a holder the host does not know, the new state is already stored; only the notice and
    // the list refresh are skipped.
    const TKQGoUserInfo* u = m_host.user_Find(usid);
    if (!u)
        return;
    if (is_Owner(usid)) {
        add_MicNotice(opmark, QString());
    } else {
        Hands.remove(usid);
        refresh_Row(usid);
        add_MicNotice(opmark, u->user_nickname);
    }
    refresh_AllRows();
    sort_IfMany(4);
}

void TFrameStudyLookOn::dNet_Snd_ACHnd()
{
    QToolButton* hand = tool("SBtn_SdSet_PHand");
    // Taken from Hands and not from the button, which may already have toggled itself on the
    // click; setChecked below brings it back in line. With the hand down, a click inserts the own
    // id and sends "1"; the next click removes it and sends "0".
    const bool wish = !own_HandUp();
    if (!Is_SclPmHnd) {
        hand->setChecked(false);
        hand->setEnabled(false);
        return;
    }
    if (wish)
        Hands.insert(own_UserId());
    else
        Hands.remove(own_UserId());
    hand->setChecked(wish);
    refresh_Row(own_UserId());
    m_host.do_SendTrs(KQTrs::TSAct_SCL_UsDoHnd, {room_Text(), wish ? QStringLiteral("1") : QStringLiteral("0")});
}

void TFrameStudyLookOn::dNet_SclRc_UsACHnd(const QString& usid, bool isahd)
{
    // A hand from a user who is neither known to the host nor the own user is ignored, so Hands
    // does not collect ids without a row.
    if (!m_host.user_Find(usid) && !is_Self(usid))
        return;
    if (isahd)
        Hands.insert(usid);
    else
        Hands.remove(usid);
    refresh_Row(usid);
}

void TFrameStudyLookOn::dNet_SclRc_PmFtHnd(bool ispms)
{
    Is_SclPmHnd = ispms;
    // Hands are cleared on a grant as well as on a ban, so none raised earlier carries over.
    clear_AllHands();
    add_Notice(ispms ? KQLang().SCM_PUNT7 : KQLang().SCM_PUNT6);
    QToolButton* hand = tool("SBtn_SdSet_PHand");
    hand->setChecked(false);
    hand->setEnabled(ispms);
}

void TFrameStudyLookOn::dNet_SclRc_PmFtDgm(bool ispms)
{
    Is_SclPmDgm = ispms;
    add_Notice(ispms ? KQLang().SCM_PUNT5 : KQLang().SCM_PUNT4);
    m_host.set_StudyDlgCanSdDgm_ByRoom(get_RoomNum(), ispms);
}

void TFrameStudyLookOn::dNet_SclRc_OwDisnt(qint32 wtsnd)
{
    // The base version is called by name on purpose: the override here would end the lesson and
    // clear UsId_Owner, which is still needed below and for recognising the owner's return.
    TKQLessonRoomBase::del_user(UsId_Owner);
    QString text = KQLang().SCM_PUNT11;
    // Uses the stored nickname because the host may no longer be able to look the owner up.
    text.replace(QStringLiteral("%1%"), UsNick_Owner);
    close_Capture();
    tool("SBtn_SdSet_Renp")->setEnabled(false);
    tool("SBtn_SdSet_PHand")->setEnabled(false);
    Usid_Mic = UsId_Owner;
    show_Countdown(std::max(0, wtsnd), true);
    Timer_OwDsNet.start();
    Is_SclWorking = true;
    Label_UsRmOwner->setText(text);
    add_Notice(text);
}

void TFrameStudyLookOn::countdown_Tick()
{
    // Starting from 3, three ticks show 2, 1 and 0, and the fourth stops the timer. The label
    // stays at 0 and the lesson stays open; only the owner's return or del_user for the owner
    // changes that.
    if (Countdown <= 0) {
        Timer_OwDsNet.stop();
        return;
    }
    show_Countdown(Countdown - 1, countdownVisible());
}

void TFrameStudyLookOn::give_MicBack()
{
    tool("SBtn_SdSet_Renp")->setEnabled(false);
    // Set at once, without waiting for a reply. From here on_CaptureData drops any block still
    // arriving, and the row refresh below already sees the new holder.
    Usid_Mic = UsId_Owner;
    refresh_Row(own_UserId());
    m_host.do_SendTrs(KQTrs::TSAct_SCL_UsRtnMic, {room_Text()});
    close_Capture();
}

void TFrameStudyLookOn::set_RecSoundUdp(bool byudp)
{
    // Clicking a checkable menu entry toggles its mark, so both marks are first restored from the
    // current transport. A choice that is unchanged or made without playback then leaves them
    // correct.
    Menu_SdRc_UDP->setChecked(Is_recSound_Udp);
    Menu_SdRc_TCP->setChecked(!Is_recSound_Udp);
    if (!playbackOpen() || byudp == Is_recSound_Udp)
        return;
    m_host.do_SendTrs(KQTrs::TSAct_ChgSdTp, {room_Text(), byudp ? QStringLiteral("1") : QStringLiteral("0")});
    Is_recSound_Udp = byudp;
    Menu_SdRc_UDP->setChecked(byudp);
    Menu_SdRc_TCP->setChecked(!byudp);
    if (byudp)
        m_host.to_SendUdpMsg();
    // Playback is opened again only after the flag has changed, so that it starts under the new
    // transport.
    open_Playback();
}

void TFrameStudyLookOn::on_CaptureData(const char* data, qint32 size)
{
    if (size <= 0 || !m_host.ilbcEncoder())
        return;
    const QByteArray frames = enc_IlbcBlock(m_host.ilbcEncoder(), QByteArrayView(data, size));
    // The close is queued with a zero timer so that capture is not shut from inside the delivery
    // of its own data. Passing this as context drops the queued call if the frame is destroyed
    // first.
    if (Usid_Mic.isEmpty() || !is_Self(Usid_Mic)) {
        // The microphone moved away while the buffer filled.
        QTimer::singleShot(0, this, [this] { close_Capture(); });
        return;
    }
    // The encoder can return nothing for a block, in which case no packet is sent.
    if (!frames.isEmpty())
        m_host.doNt_Snd_SclRmSdSound(get_RoomNum(), frames);
}

void TFrameStudyLookOn::return_Mic()
{
    // Giving Usid_Mic back to the owner makes a second call harmless: after exit_Room, the
    // destructor finds the microphone elsewhere and sends no second message.
    if (!Usid_Mic.isEmpty() && is_Self(Usid_Mic) && captureOpen()) {
        m_host.do_SendTrs(KQTrs::TSAct_SCL_UsRtnMic, {room_Text()});
        Usid_Mic = UsId_Owner;
    }
    close_Capture();
}

void TFrameStudyLookOn::exit_Room()
{
    return_Mic();
    close_Playback();
    KQRoomHost()->post_CloseRoom(get_RoomNum(), true);
}
