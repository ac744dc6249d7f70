/*
 * Runs the window of the room from which a lesson is given, and records the lesson. The board
 * handlers call the manager Mng_LookOn and write what was done into the recording, stamped with
 * Recorder.tm_mark; captured sound goes into the same recording and out to the room. Usid_Mic,
 * Hands and the flags Is_SclPmHnd and Is_SclPmDgm hold who speaks and what pupils may do, and the
 * dNet_Snd methods change them and send the change. After a change of the board's mode
 * apply_ModeButtons has to run, since the usable tools follow from Now_Mod.
 */
#include "goroom/lesson/CKQFrameSchoolRoom.h"

#include "controls/CKQWebPane.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "roomkit/lesson/CKQGoRecdUtils.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The two arrays run in parallel: the name at index i belongs to the mode at index i, for example
// Btn_AddWhite to 22. tool_Clicked and apply_ModeButtons loop over five entries and use the
// buttons found by these names without a null test, so names, modes and loop bounds change
// together.
const char* const kToolNames[] = {"Btn_BKWTTrs", "Btn_AddBlack", "Btn_AddWhite", "Btn_AddNum", "Btn_AddCht"};
constexpr int kToolModes[] = {20, 21, 22, 23, 24};
} // namespace

// The microphone starts with the teacher. build_Ui comes before the calls below it, since
// set_Checks needs the menu actions and apply_ModeButtons the board and the tool buttons. The
// teacher gets a row of his own, so a row count of 1 means that nobody else is here.
TFrameSchoolRoom::TFrameSchoolRoom(qint32 roomid, IKQLessonHost& host, TKQGoResourceMIX* resmix, QWidget* parent)
    : TKQLessonRoomBase(roomid, host, parent)
{
    Usid_Mic = own_UserId();
    Is_SclPmHnd = true; // the teacher's room allows hands until he forbids them
    build_Ui(resmix);
    // Ten intervals make a second; rec_Tick relies on this when it divides tm_mark by 10.
    Timer_Rec.setInterval(100);
    connect(&Timer_Rec, &QTimer::timeout, this, [this] { rec_Tick(); });
    add_user(host.USER_INFO());
    set_Checks();
    apply_ModeButtons();
    set_CanChat(true);
}

// A recording still held here is dropped without a question. Saving belongs to exit_Room_Qry,
// exit_Room_Frc and net_ConnectionLost, which run finish_Recording while the window is still in
// use.
TFrameSchoolRoom::~TFrameSchoolRoom()
{
    Timer_Rec.stop();
    Recorder.clear();
    Mng_LookOn.reset();
}

// ---- the window ---------------------------------------------------------------------

void TFrameSchoolRoom::build_Ui(TKQGoResourceMIX* resmix)
{
    using KQLessonUi::button;
    const TKQGOLangDic& L = KQLang();
    QHBoxLayout* top = room_Frame("TFrameSchoolRoom");

    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("Panel_LeftBase"));
    auto* leftLay = new QVBoxLayout(left);
    leftLay->setContentsMargins(0, 0, 0, 0);
    leftLay->setSpacing(2);
    Panel_Top = new QWidget(left);
    Panel_Top->setObjectName(QStringLiteral("Panel_Top"));
    Panel_Top->setMinimumSize(440, 440);
    leftLay->addWidget(Panel_Top, 1);
    // The board has to exist before room_Buttons gets it by reference at the end of this method
    // and before apply_ModeButtons reads its mode.
    make_Board(Mng_LookOn, Panel_Top, resmix);

    Panel_Bottom = new QWidget(left);
    Panel_Bottom->setObjectName(QStringLiteral("Panel_Bottom"));
    // Two rows, each as wide as its own buttons: navigation, side and placing tools above,
    // the record and study actions below.
    auto* bar = new QVBoxLayout(Panel_Bottom);
    bar->setContentsMargins(4, 3, 4, 3);
    bar->setSpacing(3);
    auto* row0 = new QHBoxLayout;
    auto* row1 = new QHBoxLayout;
    for (QHBoxLayout* r : {row0, row1}) {
        r->setSpacing(3);
        bar->addLayout(r);
    }
    // The names given to nav and act are more than labels: set_IsSound, apply_ModeButtons and the
    // recording methods find their buttons again by them with findChild. A name changed here has
    // to change there too.
    auto nav = [&](const char* name, const QString& text, void (TFrameSchoolRoom::*op)()) {
        QToolButton* b = button(Panel_Bottom, name, text);
        connect(b, &QToolButton::clicked, this, op);
        row0->addWidget(b);
    };
    nav("Btn_goStart", QStringLiteral("|<"), &TFrameSchoolRoom::nav_Start);
    nav("Btn_goPres5", QStringLiteral("<<"), &TFrameSchoolRoom::nav_Pres5);
    nav("Btn_goPres", QStringLiteral("<"), &TFrameSchoolRoom::nav_Pres);
    nav("Btn_goNext", QStringLiteral(">"), &TFrameSchoolRoom::nav_Next);
    nav("Btn_goNext5", QStringLiteral(">>"), &TFrameSchoolRoom::nav_Next5);
    nav("Btn_goEnd", QStringLiteral(">|"), &TFrameSchoolRoom::nav_End);
    Edit_GoJump = new QLineEdit(Panel_Bottom);
    Edit_GoJump->setObjectName(QStringLiteral("Edit_GoJump"));
    Edit_GoJump->setMaximumWidth(40);
    // The mask lets in up to four digits and also allows an empty box, which nav_Jump then
    // refuses.
    Edit_GoJump->setInputMask(QStringLiteral("0000"));
    row0->addWidget(Edit_GoJump);
    QToolButton* jump = button(Panel_Bottom, "Btn_goJump", QStringLiteral("Go"));
    connect(jump, &QToolButton::clicked, this, [this] { nav_Jump(Edit_GoJump->text()); });
    row0->addWidget(jump);
    Rbt_BKFirst = new QRadioButton(L.CAP_STDOPE_BKFIRST, Panel_Bottom);
    Rbt_BKFirst->setObjectName(QStringLiteral("Rbt_BKFirst"));
    Rbt_WTFirst = new QRadioButton(L.CAP_STDOPE_WTFIRST, Panel_Bottom);
    Rbt_WTFirst->setObjectName(QStringLiteral("Rbt_WTFirst"));
    connect(Rbt_BKFirst, &QRadioButton::clicked, this, [this] { side_Chosen(true); });
    connect(Rbt_WTFirst, &QRadioButton::clicked, this, [this] { side_Chosen(false); });
    row0->addWidget(Rbt_BKFirst);
    row0->addWidget(Rbt_WTFirst);
    row0->addSpacing(8);
    const QString toolText[] = {QStringLiteral("B/W"), QStringLiteral("+B"), QStringLiteral("+W"),
                                QStringLiteral("1 2 3"), QStringLiteral("A B C")};
    for (int i = 0; i < 5; ++i) {
        QToolButton* b = button(Panel_Bottom, kToolNames[i], toolText[i], true);
        const int mode = kToolModes[i];
        connect(b, &QToolButton::clicked, this, [this, mode] { tool_Clicked(mode); });
        row0->addWidget(b);
    }
    row0->addStretch(1);
    auto act = [&](const char* name, const QString& text, auto op) {
        QToolButton* b = button(Panel_Bottom, name, text);
        connect(b, &QToolButton::clicked, this, op);
        row1->addWidget(b);
        return b;
    };
    act("Btn_ClearMark", L.CAP_CLEARMARK, [this] { clear_MarksBtn(); });
    act("Btn_Study", L.CAP_STUDYPAUSE, [this] { study_Begin(); });
    act("Btn_Restore", L.CAP_STUDYRESTORE, [this] { study_End(); });
    // The click handler is empty because InstantPopup opens the menu at the press and the menu
    // entries do the work. Btn_ResetBoard is built the same way.
    QToolButton* load = act("Btn_LoadSGF", L.CAP_LOADSGFFILE, [] {});
    auto* getSgf = new QMenu(load);
    getSgf->setObjectName(QStringLiteral("PopMn_GetSGF"));
    getSgf
        ->addAction(L.MENU_LOCALSGF, this,
                    [this] {
                        const QString f =
                            m_host.ask_OpenFileName(KQLang().MSG_SGFFILE + QStringLiteral("(*.sgf)"), QString());
                        if (!f.isEmpty())
                            load_LocalSGF(f);
                    })
        ->setObjectName(QStringLiteral("Mnu_LocalSGF"));
    getSgf->addAction(L.MENU_SERVERSGF, this, [this] { m_host.show_ServerRecords(get_RoomNum()); })
        ->setObjectName(QStringLiteral("Mnu_ServerSGF"));
    getSgf
        ->addAction(L.CAP_LDLOCALSGFUN, this,
                    [this] {
                        const QString f = m_host.ask_OpenFileName(KQLang().CAP_SGFUNCAP + QStringLiteral("(*.sgn)"),
                                                                  KQCoreSvc().programDir() + QStringLiteral("self/"));
                        if (!f.isEmpty())
                            load_LocalSgfUN(f);
                    })
        ->setObjectName(QStringLiteral("Mnu_LocalSGFUN"));
    // The entry stays disabled until toFree_UnListDlg, so the collection list is asked for once at
    // a time.
    Mnu_ServerSGFUN = getSgf->addAction(L.CAP_LDPTSGFUN, this, [this] {
        Mnu_ServerSGFUN->setEnabled(false);
        m_host.show_ServerCollections();
    });
    Mnu_ServerSGFUN->setObjectName(QStringLiteral("Mnu_ServerSGFUN"));
    load->setMenu(getSgf);
    load->setPopupMode(QToolButton::InstantPopup);
    act("Btn_ClearSGF", L.CAP_CLEARBOARD, [this] { set_ClrBoard(); });
    QToolButton* resize = act("Btn_ResetBoard", L.CAP_RESIZEBOARD, [] {});
    auto* sizes = new QMenu(resize);
    sizes->setObjectName(QStringLiteral("PopMn_ReBdSize"));
    for (int n : {9, 13, 19})
        sizes->addAction(QString::number(n), this, [this, n] { change_BoardSize(n); });
    resize->setMenu(sizes);
    resize->setPopupMode(QToolButton::InstantPopup);
    act("Btn_StartRec", L.CAP_STARTREC, [this] { start_Recording(); });
    act("Btn_PauseRec", L.CAP_PAUSEREC, [this] { pause_Recording(); });
    act("Btn_StopRec", L.CAP_STOPREC, [this] { stop_Recording(); });
    row1->addStretch(1);
    leftLay->addWidget(Panel_Bottom);
    top->addWidget(left, 1);

    auto* right = new QWidget(this);
    right->setObjectName(QStringLiteral("Panel_RightBase_All"));
    right->setFixedWidth(280);
    auto* rl = new QVBoxLayout(right);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->setSpacing(3);
    auto* status = new QHBoxLayout;
    status->addWidget(Image_IsSound);
    ShpLabel_RecTime = new QLabel(right);
    ShpLabel_RecTime->setObjectName(QStringLiteral("ShpLabel_RecTime"));
    ShpLabel_RecTime->setStyleSheet(
        QStringLiteral("color: white; background: #a02020; font-weight: bold; padding: 1px 6px;"));
    ShpLabel_RecTime->hide();
    status->addWidget(ShpLabel_RecTime);
    status->addStretch();
    rl->addLayout(status);
    PageControl1 = new QTabWidget(right);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* info = new QWidget;
    info->setObjectName(QStringLiteral("TabSht_SCLInfo"));
    auto* il = new QVBoxLayout(info);
    il->setContentsMargins(2, 2, 2, 2);
    il->setSpacing(3);
    // WB_RmOwnerMsg, like ListView_RoomUser, WB_ChatInfo and Edit_Chat further down, exists before
    // this method runs; it is only given a new parent and a place in the layout.
    WB_RmOwnerMsg->setParent(info);
    WB_RmOwnerMsg->setMaximumHeight(110);
    il->addWidget(WB_RmOwnerMsg);
    auto* sound = new QHBoxLayout;
    QToolButton* mic = button(info, "SBtn_SdSet_Mic", QStringLiteral("Mic"));
    mic->setToolTip(L.SCM_MIC);
    QToolButton* vol = button(info, "SBtn_SdSet_WvVol", KQLang().CAP_SDVOLUME);
    vol->setToolTip(L.CAP_SOUNDVOLUME);
    QToolButton* back = button(info, "SBtn_SdSet_RcPw", QStringLiteral("Take mic"));
    back->setToolTip(L.SCM_RCMPW);
    // There is nothing to take back while the teacher has the microphone himself; dNet_Snd_MicUser
    // and dNet_SclRc_WhoMicPw switch the button as it moves.
    back->setEnabled(false);
    connect(back, &QToolButton::clicked, this, [this] { dNet_Snd_MicUser(own_UserId()); });
    QToolButton* set = button(info, "SBtn_SdSet_Set", QStringLiteral("Set"));
    set->setToolTip(L.CAP_PTSET);
    PMnu_SclSet = new QMenu(set);
    PMnu_SclSet->setObjectName(QStringLiteral("PMnu_SclSet"));
    QMenu* rc = PMnu_SclSet->addMenu(L.MENU_SDRC_CAP);
    rc->setObjectName(QStringLiteral("Menu_SdRcCap2"));
    Menu_SdRc_UDP2 = rc->addAction(L.MENU_SDRC_UDP, this, [this] { set_RecSoundUdp(true); });
    Menu_SdRc_TCP2 = rc->addAction(L.MENU_SDRC_TCP, this, [this] { set_RecSoundUdp(false); });
    Menu_Set_PDgm = PMnu_SclSet->addAction(L.SCM_PMS_DGM, this, [this] { dNet_Snd_PmFtDgm(true); });
    Menu_Set_FDgm = PMnu_SclSet->addAction(L.SCM_FBT_DGM, this, [this] { dNet_Snd_PmFtDgm(false); });
    Menu_Set_PHnd = PMnu_SclSet->addAction(L.SCM_PMS_HND, this, [this] { dNet_Snd_PmFtHnd(true); });
    Menu_Set_FHnd = PMnu_SclSet->addAction(L.SCM_FBT_HND, this, [this] { dNet_Snd_PmFtHnd(false); });
    // A checkable action flips its own tick when it is triggered. The handlers therefore call
    // set_Checks even when the choice is unchanged, to bring both entries of a pair back into
    // agreement.
    for (QAction* a : {Menu_SdRc_UDP2, Menu_SdRc_TCP2, Menu_Set_PDgm, Menu_Set_FDgm, Menu_Set_PHnd, Menu_Set_FHnd})
        a->setCheckable(true);
    // The sound transport can be switched only while playback is open. That changes as the
    // microphone moves, so it is asked each time the menu opens.
    connect(PMnu_SclSet, &QMenu::aboutToShow, this, [this, rc] { rc->setEnabled(playbackOpen()); });
    set->setMenu(PMnu_SclSet);
    set->setPopupMode(QToolButton::InstantPopup);
    bind_VolumeButtons(mic, vol);
    for (QToolButton* b : {mic, vol, back, set})
        sound->addWidget(b);
    sound->addStretch();
    il->addLayout(sound);
    ListView_RoomUser->setParent(info);
    ListView_RoomUser->setMaximumHeight(150);
    il->addWidget(ListView_RoomUser);
    WB_ChatInfo->setParent(info);
    il->addWidget(WB_ChatInfo, 1);
    PageControl1->addTab(info, L.CAP_SCLINFO);
    auto* sgfs = new QWidget;
    sgfs->setObjectName(QStringLiteral("TabSht_SCLSGFs"));
    auto* sl = new QVBoxLayout(sgfs);
    sl->setContentsMargins(2, 2, 2, 2);
    ListView_SgfUn = new QTreeWidget(sgfs);
    ListView_SgfUn->setObjectName(QStringLiteral("ListView_SgfUn"));
    ListView_SgfUn->setRootIsDecorated(false);
    ListView_SgfUn->setHeaderLabels({L.CAP_SGFUTNUM, L.CAP_SGFUTNAME, L.CAP_SGFRESULT});
    ListView_SgfUn->setColumnWidth(0, 48);
    ListView_SgfUn->setColumnWidth(1, 95);
    // Column 0 holds the row's number counted from 1, the form that load_SgfUNRow expects. A
    // double click can use sel_sgfnum because its first press has already selected the row.
    connect(ListView_SgfUn, &QTreeWidget::itemSelectionChanged, this, [this] {
        const auto sel = ListView_SgfUn->selectedItems();
        sel_sgfnum = sel.isEmpty() ? -1 : sel.first()->text(0).toInt();
    });
    connect(ListView_SgfUn, &QTreeWidget::itemDoubleClicked, this, [this] { load_SgfUNRow(sel_sgfnum); });
    sl->addWidget(ListView_SgfUn, 1);
    auto* sgfInfo = new QLabel(L.CAP_SGFINFO, sgfs);
    sgfInfo->setObjectName(QStringLiteral("Label_SGFInfo"));
    sl->addWidget(sgfInfo);
    Memo_SGFInfo = new QPlainTextEdit(sgfs);
    Memo_SGFInfo->setObjectName(QStringLiteral("Memo_SGFInfo"));
    Memo_SGFInfo->setReadOnly(true);
    sl->addWidget(Memo_SGFInfo);
    PageControl1->addTab(sgfs, L.CAP_QPUNINFO);
    rl->addWidget(PageControl1, 1);
    Edit_Chat->setParent(right);
    rl->addWidget(Edit_Chat);
    QGridLayout* btns = room_Buttons(right, *Mng_LookOn, Panel_Bottom);
    rl->addLayout(btns);
    top->addWidget(right);
}

// ---- creation and restore -----------------------------------------------------------

void TFrameSchoolRoom::ini_AllRmInfo(bool issound, const QList<Stone_Mark>& stdymklist,
                                     const QList<TKQGoStone>& stdystlist, const QList<Stone_Mark>& mkrecd,
                                     const QList<TKQGoStone>& strecd, const QStringList& ushndlst,
                                     const QStringList& uslist, qint32 sdindex, const QString& sgfstring, qint32 sclsts,
                                     bool canhnd, bool candgm, qint32 bdsz)
{
    // Restores the room in steps that build on each other: sound, own row and flags, then the
    // other users with their raised hands, then the board. Usid_Mic is set before the list is
    // filled, because row_Rank and icon_Of read it; the microphone is back with the teacher
    // whoever had it before.
    set_IsSound(issound);
    add_user(m_host.USER_INFO());
    Usid_Mic = own_UserId();
    Is_SclPmDgm = candgm;
    Is_SclPmHnd = canhnd;
    add_userList(uslist, ushndlst);
    Mng_LookOn->clear_RMBoard(false);
    // The board gets its size before ini_AllMng puts the game, stones and marks on it.
    Mng_LookOn->game_resetRoad(bdsz);
    Mng_LookOn->ini_AllMng(sclsts, sgfstring, stdymklist, mkrecd, stdystlist, strecd, sdindex);
    // In these two modes a game is loaded. Its text is kept because a recording started later
    // opens with it, as IniB or IniC in start_Recording.
    if (sclsts == TKQGoStudyRMLookOnMng::ModeReplay || sclsts == TKQGoStudyRMLookOnMng::ModeReplayStudy) {
        rec_sgfstr = sgfstring;
        show_RecInfo();
    }
    apply_ModeButtons();
    set_Checks();
    // The teacher holds the microphone again, so there is no pupil's sound to play.
    close_Playback();
}

// Opening the device can fail, so the picture follows captureOpen() while Rm_IsSound keeps the
// room's own setting. The start button needs sound, the right to record and no recording under
// way; the stop button needs sound and a running recording.
void TFrameSchoolRoom::set_IsSound(bool on)
{
    Rm_IsSound = on;
    auto* start = findChild<QToolButton*>(QStringLiteral("Btn_StartRec"));
    auto* stop = findChild<QToolButton*>(QStringLiteral("Btn_StopRec"));
    if (on) {
        open_Capture();
        show_Sound(captureOpen()); // off where the machine has no audio device
        start->setEnabled(user_CanRec() && !Recorder.is_inrecing);
    } else {
        close_Capture();
        show_Sound(false);
        start->setEnabled(false);
    }
    stop->setEnabled(on && Recorder.is_inrecing);
}

// ---- users, microphone and hands ----------------------------------------------------

int TFrameSchoolRoom::row_Rank(const QString& usid) const
{
    // The local user ranks 0, another user who holds the microphone 1 while the room has sound,
    // and everyone else 2.
    if (is_Self(usid))
        return 0;
    if (Rm_IsSound && !Usid_Mic.isEmpty() && !is_Self(Usid_Mic) && usid == Usid_Mic)
        return 1;
    return 2;
}

// The microphone wins over a raised hand. The teacher's own row gets no microphone picture, even
// while he holds it.
KQLessonRowIcon TFrameSchoolRoom::icon_Of(const QString& usid) const
{
    if (usid == Usid_Mic && !is_Self(usid))
        return KQLessonRowIcon::Mic;
    return Hands.contains(usid) ? KQLessonRowIcon::Hand : KQLessonRowIcon::None;
}

// More than one row means that somebody besides the teacher is here. on_CaptureData sends sound
// only then, so the flag is renewed after the base class has changed the rows.
void TFrameSchoolRoom::add_user(const TKQGoUserInfo& usinfo, bool isroom_user)
{
    TKQLessonRoomBase::add_user(usinfo, isroom_user);
    Is_OtherUser = row_Count() > 1;
}

// The rows are counted after the base class has removed the user. If he held the microphone it
// returns to the teacher; otherwise on_CaptureData would go on sending nothing. The 4 has no
// effect here, since dNet_SclRc_WhoMicPw uses opmark only in the notice about another user.
void TFrameSchoolRoom::del_user(const QString& userid)
{
    UserIp_Dic.remove(userid);
    TKQLessonRoomBase::del_user(userid);
    Is_OtherUser = row_Count() > 1;
    if (userid == Usid_Mic && !is_Self(userid))
        dNet_SclRc_WhoMicPw(own_UserId(), 4);
}

// insert replaces an older address, so the newest one is kept for each user. Whether he is known
// has to be asked before the insert; afterwards the answer would be yes for everybody and no row
// would be added. del_user forgets the address, so a user who comes back counts as new.
void TFrameSchoolRoom::add_userByIP(const TKQGoUserInfo& usinfo, qint32 port)
{
    const bool known = UserIp_Dic.contains(usinfo.user_id);
    UserIp_Dic.insert(usinfo.user_id, UserUDP_Info{usinfo.user_id, usinfo.user_ip, port});
    if (known)
        update_user(usinfo);
    else
        add_user(usinfo);
}

// An unknown user gives empty texts and port -1 instead of an error, so the caller has to test the
// port.
UserUDP_Info TFrameSchoolRoom::get_UserUdp(const QString& usid) const
{
    return UserIp_Dic.value(usid, UserUDP_Info{QString(), QString(), -1});
}

// The microphone can go only to another user who is in the list, is known to the host and has
// raised his hand, and only in a room with sound.
bool TFrameSchoolRoom::can_GiveMic(const QString& usid) const
{
    return has_Row(usid) && m_host.user_Find(usid) && Rm_IsSound && Hands.contains(usid) && !is_Self(usid);
}

// Hands the microphone to usid or, with the own id, takes it back. Usid_Mic changes before the two
// rows are refreshed because icon_Of reads it; with the old value both would keep their old
// pictures. The message is sent even if the holder stays the same. Playback is not opened here,
// that is done in dNet_SclRc_WhoMicPw.
void TFrameSchoolRoom::dNet_Snd_MicUser(const QString& usid)
{
    findChild<QToolButton*>(QStringLiteral("SBtn_SdSet_RcPw"))->setEnabled(!is_Self(usid) && Rm_IsSound);
    const QString old = Usid_Mic;
    Usid_Mic = usid;
    if (old != usid) {
        refresh_Row(old);
        refresh_Row(usid);
    }
    m_host.do_SendTrs(KQTrs::TSAct_SCL_MicUserSel, {room_Text(), usid});
    m_host.to_SendUdpMsg();
}

void TFrameSchoolRoom::dNet_SclRc_OwnDoSelMicPw(const QString& usid)
{
    dNet_Snd_MicUser(usid);
}

// Applies a change of the microphone's holder without sending a selection to the server.
void TFrameSchoolRoom::dNet_SclRc_WhoMicPw(const QString& usid, qint32 opmark)
{
    // This asks about the holder before the change, so it has to stay above the assignment.
    if (is_Self(Usid_Mic))
        m_host.to_SendUdpMsg();
    Usid_Mic = usid;
    auto* back = findChild<QToolButton*>(QStringLiteral("SBtn_SdSet_RcPw"));
    // With another holder there is sound to play and his hand goes down, since he now has what he
    // asked for. With the teacher as holder playback closes. For a user whom the host does not
    // know the microphone still moves, but no notice appears, as there is no nickname to show.
    if (!is_Self(usid)) {
        open_Playback();
        back->setEnabled(true);
        Hands.remove(usid);
        const TKQGoUserInfo* u = m_host.user_Find(usid);
        if (u)
            add_MicNotice(opmark, u->user_nickname);
    } else {
        add_Notice(KQLang().SCM_PUNT10);
        back->setEnabled(false);
        close_Playback();
    }
    // Pictures and ranks both depend on Usid_Mic, so the rows are refreshed and then sorted again.
    refresh_AllRows();
    sort_IfMany(4);
}

void TFrameSchoolRoom::upd_AllUsPwHnd()
{
    clear_AllHands();
}

// Draws both ticks of a pair from one flag, so exactly one of the two is set.
void TFrameSchoolRoom::set_Checks()
{
    Menu_Set_PHnd->setChecked(Is_SclPmHnd);
    Menu_Set_FHnd->setChecked(!Is_SclPmHnd);
    Menu_Set_PDgm->setChecked(Is_SclPmDgm);
    Menu_Set_FDgm->setChecked(!Is_SclPmDgm);
    Menu_SdRc_UDP2->setChecked(Is_recSound_Udp);
    Menu_SdRc_TCP2->setChecked(!Is_recSound_Udp);
}

// An unchanged choice sends nothing and only repairs the ticks. A real change lowers all hands,
// when hands are allowed as well as when they are forbidden, and then goes to the room as 1 or 0.
void TFrameSchoolRoom::dNet_Snd_PmFtHnd(bool allowed)
{
    if (allowed == Is_SclPmHnd) {
        set_Checks();
        return;
    }
    Is_SclPmHnd = allowed;
    set_Checks();
    upd_AllUsPwHnd();
    m_host.do_SendTrs(KQTrs::TSAct_SCL_OnOffHnd, {room_Text(), allowed ? QStringLiteral("1") : QStringLiteral("0")});
}

// Works like dNet_Snd_PmFtHnd, but leaves the raised hands alone.
void TFrameSchoolRoom::dNet_Snd_PmFtDgm(bool allowed)
{
    if (allowed == Is_SclPmDgm) {
        set_Checks();
        return;
    }
    Is_SclPmDgm = allowed;
    set_Checks();
    m_host.do_SendTrs(KQTrs::TSAct_SCL_OnOffDgm, {room_Text(), allowed ? QStringLiteral("1") : QStringLiteral("0")});
}

// Applies a switch that is reported to this room: the same flag, ticks and lowered hands as in
// dNet_Snd_PmFtHnd, with a notice in place of the message to the server.
void TFrameSchoolRoom::dNet_SclRc_PmFtHnd(bool isdon)
{
    Is_SclPmHnd = isdon;
    set_Checks();
    upd_AllUsPwHnd();
    add_Notice(isdon ? KQLang().SCM_PUNT7 : KQLang().SCM_PUNT6);
}

void TFrameSchoolRoom::dNet_SclRc_PmFtDgm(bool isdon)
{
    Is_SclPmDgm = isdon;
    set_Checks();
    add_Notice(isdon ? KQLang().SCM_PUNT5 : KQLang().SCM_PUNT4);
}

// Hands changes before the row is refreshed, since icon_Of looks the user up there. A hand raised
// by the holder of the microphone is kept but not shown.
void TFrameSchoolRoom::dNet_SclRc_UsACHnd(const QString& usid, bool isdon)
{
    if (isdon)
        Hands.insert(usid);
    else
        Hands.remove(usid);
    refresh_Row(usid);
}

// With playback closed, or with no change, nothing is sent and only the ticks are put back.
void TFrameSchoolRoom::set_RecSoundUdp(bool byudp)
{
    if (!playbackOpen() || byudp == Is_recSound_Udp) {
        set_Checks();
        return;
    }
    m_host.do_SendTrs(KQTrs::TSAct_ChgSdTp, {room_Text(), byudp ? QStringLiteral("1") : QStringLiteral("0")});
    Is_recSound_Udp = byudp;
    set_Checks();
}

// A captured block is encoded once and used twice. The recording takes it whoever holds the
// microphone; the room gets it only when another user is present and the teacher is speaking.
// Without an encoder, or when no frames come out, the block is dropped for both.
void TFrameSchoolRoom::on_CaptureData(const char* data, qint32 size)
{
    if (size <= 0 || !m_host.ilbcEncoder())
        return;
    const QByteArray frames = enc_IlbcBlock(m_host.ilbcEncoder(), QByteArrayView(data, size));
    if (frames.isEmpty())
        return;
    if (Recorder.is_inrecing && !Recorder.addSound(frames))
        finish_Recording(true); // the sound buffer is full: the recording ends and is kept
    if (Is_OtherUser && is_Self(Usid_Mic))
        m_host.doNt_Snd_SclRmSdSound(get_RoomNum(), frames);
}

// ---- board --------------------------------------------------------------------------

void TFrameSchoolRoom::game_goStone(qint32 x, qint32 y, qint32 col)
{
    // tm_mark places the stone at its moment of the lesson. The order x, y, colour is the one in
    // which the player's Stone case reads the fields back.
    record(TKQGoRecdUtils::crtMsgBts_GoStone(Recorder.tm_mark, x, y, col));
}

void TFrameSchoolRoom::game_goMark(qint32 x, qint32 y, qint32 mark)
{
    // The mark arrives as a character code: 65 is recorded as A. The player takes the first
    // character of the recorded text.
    record(TKQGoRecdUtils::crtMsgBts_GoMark(Recorder.tm_mark, x, y, QChar(mark)));
}

// Pattern of the navigation methods: the manager is asked first, and only a result above 0 is
// recorded, so a press that has no effect leaves no operation in the lesson.
void TFrameSchoolRoom::nav_Start()
{
    if (Mng_LookOn->go_Start(true) > 0)
        record(TKQGoRecdUtils::crtMsgBts_GoStart(Recorder.tm_mark));
}

void TFrameSchoolRoom::nav_Pres5()
{
    if (Mng_LookOn->go_Pres5() > 0)
        record(TKQGoRecdUtils::crtMsgBts_GoBack5(Recorder.tm_mark));
}

void TFrameSchoolRoom::nav_Pres()
{
    if (Mng_LookOn->go_Pres(true) > 0)
        record(TKQGoRecdUtils::crtMsgBts_GoBack(Recorder.tm_mark));
}

void TFrameSchoolRoom::nav_Next()
{
    if (Mng_LookOn->go_Next(true) > 0)
        record(TKQGoRecdUtils::crtMsgBts_GoNext(Recorder.tm_mark));
}

void TFrameSchoolRoom::nav_Next5()
{
    if (Mng_LookOn->go_Next5() > 0)
        record(TKQGoRecdUtils::crtMsgBts_GoNext5(Recorder.tm_mark));
}

// The player knows no operation for the end, so a jump is recorded. St_Index is read after go_End
// has moved it: in a game of 180 moves the recording gets a jump to 180.
void TFrameSchoolRoom::nav_End()
{
    if (Mng_LookOn->go_End() > 0)
        record(TKQGoRecdUtils::crtMsgBts_GoJump(Recorder.tm_mark, Mng_LookOn->St_Index));
}

// Text that is no number, the empty text included, leaves ok false, and neither the board nor the
// recording changes.
void TFrameSchoolRoom::nav_Jump(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (ok && Mng_LookOn->go_ToNum(n) > 0)
        record(TKQGoRecdUtils::crtMsgBts_GoJump(Recorder.tm_mark, n));
}

void TFrameSchoolRoom::clear_MarksBtn()
{
    if (Mng_LookOn->clear_Marks(true) > 0)
        record(TKQGoRecdUtils::crtMsgBts_ClrMark(Recorder.tm_mark));
}

// If the manager does not enter the study, recording and buttons stay as they are. Otherwise
// apply_ModeButtons follows the change, because it reads the new Now_Mod.
void TFrameSchoolRoom::study_Begin()
{
    if (Mng_LookOn->set_ToStudyPlay() <= 0)
        return;
    record(TKQGoRecdUtils::crtMsgBts_GoBeginStudy(Recorder.tm_mark));
    apply_ModeButtons();
    // The radio buttons copy whose turn it is on the board. setChecked emits no clicked, so
    // side_Chosen is not called back from here.
    Rbt_BKFirst->setChecked(Mng_LookOn->Is_BlackTurn);
    Rbt_WTFirst->setChecked(!Mng_LookOn->Is_BlackTurn);
}

void TFrameSchoolRoom::study_End()
{
    if (Mng_LookOn->set_ToStudyOnly() <= 0)
        return;
    record(TKQGoRecdUtils::crtMsgBts_GoEndStudy(Recorder.tm_mark));
    apply_ModeButtons();
}

// Also the way out of a failed load: load_LocalSGF, dotrs_LoadServerSGFString and load_SgfUNRow
// call it, so that the board, the buttons and the recording agree on an empty board.
void TFrameSchoolRoom::set_ClrBoard()
{
    Mng_LookOn->clear_RMBoard(true);
    record(TKQGoRecdUtils::crtMsgBts_GoClrBoard(Recorder.tm_mark));
    apply_ModeButtons();
    Memo_SGFInfo->clear();
    m_host.update_FormCaption();
}

// Sizes other than 9, 13 and 19 are ignored. The old stones are cleared first, as they belong to
// the old size. One ReSizeBd is enough in the recording, because the player clears its board and
// labels itself when it applies it.
void TFrameSchoolRoom::change_BoardSize(int n)
{
    if (n != 9 && n != 13 && n != 19)
        return;
    Mng_LookOn->clear_RMBoard(true);
    Mng_LookOn->game_resetRoad(n);
    m_host.do_SendTrs(KQTrs::TKQGONTAct_SCLRESIZE, {room_Text(), QString::number(n)});
    Memo_SGFInfo->clear();
    m_host.update_FormCaption();
    record(TKQGoRecdUtils::crtMsgBts_ReSizeBd(Recorder.tm_mark, n));
    apply_ModeButtons();
}

// The five buttons act as a group: the one whose mode equals mkmd is held down and the other four
// are released.
void TFrameSchoolRoom::tool_Clicked(int mkmd)
{
    Mng_LookOn->set_MarkMode(mkmd);
    for (int i = 0; i < 5; ++i)
        findChild<QToolButton*>(QString::fromLatin1(kToolNames[i]))->setChecked(kToolModes[i] == mkmd);
    // Adding stones of one colour gives the turn to the other side: with MarkBlack, Rbt_WTFirst is
    // checked and side_Chosen(false) sets Is_BlackTurn to false. side_Chosen has to be called here
    // because setChecked emits no clicked. Outside a study the radio buttons are disabled and the
    // turn stays.
    if (Rbt_BKFirst->isEnabled() && (mkmd == TKQGoShowManager::MarkBlack || mkmd == TKQGoShowManager::MarkWhite)) {
        (mkmd == TKQGoShowManager::MarkBlack ? Rbt_WTFirst : Rbt_BKFirst)->setChecked(true);
        side_Chosen(mkmd == TKQGoShowManager::MarkWhite);
    }
}

// Is_BlackTurn changes only in the two study modes; in any other mode the choice is ignored.
void TFrameSchoolRoom::side_Chosen(bool black)
{
    const int mode = Mng_LookOn->Now_Mod;
    if (mode == TKQGoStudyRMLookOnMng::ModeReplayStudy || mode == TKQGoStudyRMLookOnMng::ModeFreeStudy)
        Mng_LookOn->Is_BlackTurn = black;
}

// A result below 0 is a failure and empties the board. The result of the load is passed on to the
// caller in both cases.
int TFrameSchoolRoom::load_LocalSGF(const QString& path)
{
    const int r = Mng_LookOn->load_SGFFile(path);
    if (r < 0) {
        set_ClrBoard();
        return r;
    }
    show_RecInfo();
    // The text is taken from the manager, which has read the file. It is recorded now and kept for
    // a recording that starts later.
    rec_sgfstr = Mng_LookOn->SGF_Info->SGF_String;
    record(TKQGoRecdUtils::crtMsgBts_LoadSGF(Recorder.tm_mark, rec_sgfstr));
    // nav_End records a jump, so it has to follow the LoadSGF entry: the player can go to the last
    // move only once it has the game.
    nav_End();
    apply_ModeButtons();
    return r;
}

void TFrameSchoolRoom::dotrs_LoadServerSGFString(const QString& sgf)
{
    // The qualified name calls the version of load_SGFString in TKQGoStudyRMLookOnMng itself and
    // bypasses an override in a derived manager.
    if (Mng_LookOn->TKQGoStudyRMLookOnMng::load_SGFString(sgf) < 0) {
        set_ClrBoard();
        return;
    }
    // The server has sent the text itself, so it is kept as received and not read back from
    // SGF_Info.
    rec_sgfstr = sgf;
    record(TKQGoRecdUtils::crtMsgBts_LoadSGF(Recorder.tm_mark, rec_sgfstr));
    Mng_LookOn->clear_Marks(true);
    nav_End();
    show_RecInfo();
    apply_ModeButtons();
}

// Splits one text into its games and lists those that can be parsed; the others are skipped
// without a gap in the numbering. The old selection is dropped with the old rows.
void TFrameSchoolRoom::dotrs_LoadSgfUNData(const QString& text)
{
    SgfUn_List.clear();
    ListView_SgfUn->clear();
    sel_sgfnum = -1;
    for (const QString& one : TKQGoSGFInfo::get_SGFUNListSGF(text)) {
        auto rec = std::make_unique<TKQGoSGFInfo>();
        if (rec->loadFromString(one, true) <= 0)
            continue;
        auto* row = new QTreeWidgetItem(ListView_SgfUn);
        // The number is taken before push_back, so it is the list index plus 1. With three games
        // of which the second fails, the rows are 1 and 2, and row 2 is the third game at index 1.
        row->setText(0, QString::number(SgfUn_List.size() + 1));
        row->setText(1, rec->game_name);
        row->setText(2, TKQGoSGFInfo::get_GMResultString(rec->game_result, 2));
        SgfUn_List.push_back(std::move(rec));
    }
    // Index 1 is the collection tab, the second one added in build_Ui.
    PageControl1->setCurrentIndex(1);
}

void TFrameSchoolRoom::load_LocalSgfUN(const QString& path)
{
    QFile f(path);
    // A file that does not open or has fewer than 10 bytes counts as no collection and empties the
    // list.
    if (!f.open(QIODevice::ReadOnly) || f.size() < 10) {
        SgfUn_List.clear();
        ListView_SgfUn->clear();
        return;
    }
    dotrs_LoadSgfUNData(QString::fromUtf8(f.readAll()));
}

// num counts from 1. A number outside the list, including the -1 of an empty selection, returns 0
// and leaves the board alone; otherwise the result is that of load_SGFObject, below 0 on failure.
// Unlike load_LocalSGF this does not go on to the last move.
int TFrameSchoolRoom::load_SgfUNRow(int num)
{
    if (num < 1 || num > sgfUN_Count())
        return 0;
    const int r = Mng_LookOn->load_SGFObject(*SgfUn_List[size_t(num - 1)]);
    if (r < 0) {
        set_ClrBoard();
    } else {
        show_RecInfo();
        rec_sgfstr = Mng_LookOn->SGF_Info->SGF_String;
        record(TKQGoRecdUtils::crtMsgBts_LoadSGF(Recorder.tm_mark, rec_sgfstr));
    }
    apply_ModeButtons();
    return r;
}

// The diagram is recorded as announce_Diagram returns it, with its seven fields in the order in
// which the player's SmcDgm case reads them back, from the id to the level text.
void TFrameSchoolRoom::rec_UsScmDgm(const TKQZerinSmcDgm& sminfo)
{
    const TKQZerinSmcDgm d = announce_Diagram(sminfo, is_Self(sminfo.sdgm_usid));
    record(TKQGoRecdUtils::crtMsgBts_GO_SmcDgm(Recorder.tm_mark,
                                               TKQRecDgmInfo{d.sdgm_id, d.sdgm_usid, d.sdgm_qpinfo, d.sdgm_admkinfo,
                                                             d.sdgm_note, d.sdgm_usnick, d.sdgm_uslvstr}));
}

void TFrameSchoolRoom::chat_Sent(const QString& text)
{
    // The line itself comes back from the server like everyone's.
    record(TKQGoRecdUtils::crtMsgBts_ShowTxt(Recorder.tm_mark, text));
}

// Sets the tools to what Now_Mod allows: going forward and jumping only in ModeReplay, placing and
// clearing marks in every other mode, the choice of side only in the two study modes. The buttons
// for going back are not touched.
void TFrameSchoolRoom::apply_ModeButtons()
{
    const int mode = Mng_LookOn->Now_Mod;
    const bool study = mode == TKQGoStudyRMLookOnMng::ModeReplayStudy || mode == TKQGoStudyRMLookOnMng::ModeFreeStudy;
    auto on = [this](const char* name, bool v) {
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(name)))
            w->setEnabled(v);
    };
    on("Btn_Study", !study);
    on("Btn_Restore", study);
    Rbt_BKFirst->setEnabled(study);
    Rbt_WTFirst->setEnabled(study);
    on("Btn_ClearSGF", mode != TKQGoStudyRMLookOnMng::ModeFree);
    for (const char* n : {"Btn_goNext", "Btn_goNext5", "Btn_goEnd", "Edit_GoJump", "Btn_goJump"})
        on(n, mode == TKQGoStudyRMLookOnMng::ModeReplay);
    for (const char* n : kToolNames)
        on(n, mode != TKQGoStudyRMLookOnMng::ModeReplay);
    on("Btn_ClearMark", mode != TKQGoStudyRMLookOnMng::ModeReplay);
    // The tool falls back to the first one, so a tool chosen before is lost with each call. In
    // ModeReplay none of the five shows as pressed.
    Mng_LookOn->set_MarkMode(TKQGoShowManager::MarkTurn);
    for (int i = 0; i < 5; ++i)
        findChild<QToolButton*>(QString::fromLatin1(kToolNames[i]))
            ->setChecked(mode != TKQGoStudyRMLookOnMng::ModeReplay && i == 0);
}

// ---- recording ----------------------------------------------------------------------

bool TFrameSchoolRoom::user_CanRec() const
{
    return m_host.USER_INFO().can_UpLoad_Go();
}

// A recording opens with an Ini message from which the player rebuilds the board as it stands now;
// the operations that follow build on it. Without sound, or while a recording runs, the call does
// nothing.
void TFrameSchoolRoom::start_Recording()
{
    if (!Rm_IsSound || Recorder.is_inrecing)
        return;
    TKQGoStudyRMMng& m = *Mng_LookOn;
    QByteArray ini;
    // Below move 1 the index is worked out anew. St_Index 0 with Yd_index 2 gives 0; with Yd_index
    // 0 it gives -1 if SGF_Info has add_stones, and 0 if it has none.
    int index = m.St_Index;
    if (index < 1)
        index = m.Yd_index > 0 ? 0 : (m.SGF_Info->add_stones.isEmpty() ? 0 : -1);
    // Each mode needs its own data. The player's IniD case reads size, base stones, study stones,
    // base marks and study marks, and its IniC case text, number, stones and marks, which is the
    // order of the arguments here. A change on one side needs the same change on the other.
    switch (m.Now_Mod) {
    case TKQGoStudyRMLookOnMng::ModeFreeStudy:
        ini = TKQGoRecdUtils::crtMsgBts_IniD(m.Go_Road, &m.SingleStoneList, &m.St_AddStones, &m.SgPlay_Marks,
                                             &m.St_Marks);
        break;
    case TKQGoStudyRMLookOnMng::ModeReplay:
        ini = TKQGoRecdUtils::crtMsgBts_IniB(rec_sgfstr, index);
        break;
    case TKQGoStudyRMLookOnMng::ModeReplayStudy:
        ini = TKQGoRecdUtils::crtMsgBts_IniC(rec_sgfstr, index, &m.St_AddStones, &m.St_Marks);
        break;
    default:
        ini = TKQGoRecdUtils::crtMsgBts_IniA(m.Go_Road, &m.Logic_Board->play_history.stone_id, &m.SgPlay_Marks);
        break;
    }
    Recorder.start(ini);
    ShpLabel_RecTime->setText(QStringLiteral("00:00"));
    ShpLabel_RecTime->show();
    Timer_Rec.start();
    findChild<QToolButton*>(QStringLiteral("Btn_StartRec"))->setEnabled(false);
    findChild<QToolButton*>(QStringLiteral("Btn_StopRec"))->setEnabled(true);
    findChild<QToolButton*>(QStringLiteral("Btn_PauseRec"))->setEnabled(true);
}

// Nothing is counted during a pause. tm_mark counts tenths of a second, and the whole division
// gives seconds: at 754 the label shows 75 seconds. When tick() reports that the recording is
// full, it ends and is offered for saving.
void TFrameSchoolRoom::rec_Tick()
{
    if (!Recorder.is_inrecing || Recorder.is_inpause)
        return;
    const bool full = Recorder.tick();
    ShpLabel_RecTime->setText(TKQGoUtils::get_TimeMidSecStringShow(Recorder.tm_mark / 10));
    if (full)
        finish_Recording(true);
}

// The pause lasts as long as the message box is open; closing the box goes on with the recording.
void TFrameSchoolRoom::pause_Recording()
{
    if (!Recorder.is_inrecing)
        return;
    Recorder.is_inpause = true;
    Timer_Rec.stop();
    KQCoreSvc().Show_KQFMsgDlg(KQLang().MSG_RECPAUSENOTE);
    Recorder.is_inpause = false;
    // The recording may have ended while the box was open, for example through net_ConnectionLost,
    // so the timer starts again only if it is still running.
    if (Recorder.is_inrecing)
        Timer_Rec.start();
}

// Below KQREC_MIN_TICKS a recording is not saved: the answer 1 drops it, any other answer lets it
// run on. From that length on it ends at once and is offered for saving.
void TFrameSchoolRoom::stop_Recording()
{
    if (!Recorder.is_inrecing)
        return;
    if (Recorder.tm_mark < KQREC_MIN_TICKS) {
        QString q = KQLang().MSG_CTVCD_NT1;
        q.replace(QStringLiteral("%1%"), QString::number(KQREC_MIN_MINUTES));
        if (KQRoomHost()->Show_KQFMsgDlg_UsSure(q, 30) != 1)
            return;
        finish_Recording(false);
        return;
    }
    finish_Recording(true);
}

// Every end of a recording comes through here, whether it is full, stopped or cut off by leaving.
// The recorder stops first, so that it is no longer running while the dialogs are open, and is
// cleared last, because fileBytes() still needs its contents.
void TFrameSchoolRoom::finish_Recording(bool save)
{
    Recorder.stop();
    Timer_Rec.stop();
    ShpLabel_RecTime->hide();
    findChild<QToolButton*>(QStringLiteral("Btn_StartRec"))->setEnabled(Rm_IsSound && user_CanRec());
    findChild<QToolButton*>(QStringLiteral("Btn_StopRec"))->setEnabled(false);
    findChild<QToolButton*>(QStringLiteral("Btn_PauseRec"))->setEnabled(false);
    if (save) {
        const QString dir = KQCoreSvc().programDir() + QStringLiteral("self/");
        // The folder is created first, so that the file dialog can start in it.
        QDir().mkpath(dir);
        TKQRecordingSave saving;
        // The lambda holds dir by reference, which is valid because save() runs before this block
        // ends.
        saving.askName = [&] {
            return m_host.ask_SaveFileName(KQLang().KQREC_FILESGD + KQREC_FILTER_GO, KQREC_EXT_GO, dir);
        };
        saving.confirmDiscard = [] { return KQRoomHost()->Show_KQFMsgDlg_UsSure(KQRecordingDiscardText(), 30) == 1; };
        saving.tell = [](const QString& why) { KQRoomHost()->Show_KQFMsgDlg(why, 20); };
        saving.save(Recorder.fileBytes());
    }
    Recorder.clear();
}

// ---- leaving ------------------------------------------------------------------------

bool TFrameSchoolRoom::exit_Room_Qry()
{
    // Only the answer 1 leaves the room. A running recording is then offered for saving at any
    // length, without the minimum that stop_Recording applies. False tells the caller that the
    // room stays open.
    const QString q = Recorder.is_inrecing ? KQLang().MSG_CTVCD_NT2 : KQLang().MSG_CTVCD_NT3;
    if (KQRoomHost()->Show_KQFMsgDlg_UsSure(q, 20) != 1)
        return false;
    if (Recorder.is_inrecing)
        finish_Recording(true);
    leave();
    return true;
}

// Leaves without asking, but a running recording is still offered for saving first.
void TFrameSchoolRoom::exit_Room_Frc()
{
    if (Recorder.is_inrecing)
        finish_Recording(true);
    leave();
}

// Brings the recording to its end but does not leave the room or close its sound.
void TFrameSchoolRoom::net_ConnectionLost()
{
    if (Recorder.is_inrecing)
        finish_Recording(true);
}

// Capture closes before the close request goes to the host, so that on_CaptureData gets no more
// blocks for a room that is being closed. Callers finish a running recording beforehand.
void TFrameSchoolRoom::leave()
{
    close_Capture();
    close_Playback();
    KQRoomHost()->post_CloseRoom(get_RoomNum(), true);
}

void TFrameSchoolRoom::toFree_UnListDlg()
{
    if (Mnu_ServerSGFUN)
        Mnu_ServerSGFUN->setEnabled(true);
}
