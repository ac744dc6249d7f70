/*
 * Runs a room from which a user relays a Go game: information, stones, passes and take-backs go to
 * the server through m_bean, while both players' clocks are kept here. Requests change little
 * locally; the dts_NRv methods take the answers and move GM_Mode to 1 (information accepted), 2
 * (running) and 3 (over). reset_OpeBtnEnabled turns that mode and two flags into the state of the
 * buttons. A timer charges the side that the board says is to move. ini_VRGmInfo rebuilds the same
 * state when the user comes back to a room.
 */
#include "goroom/relayed/CKQFrameVitrualGMRoom.h"
#include "controls/CKQPlainText.h"

#include "controls/CKQEventHook.h"
#include "roomkit/relayed/CKQDlgEditGmTime.h"
#include "roomkit/relayed/CKQVRGmConsole.h"
#include "goroom/relayed/CKQGOVRGmMng.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "beans/CKQGoTrsBeanSend.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/play/CKQPlayState.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QPushButton* makeButton(const QString& text, const char* name)
{
    auto* b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    return b;
}

QLineEdit* makeEdit(const char* name, const QString& text = QString())
{
    auto* e = new QLineEdit(text);
    e->setObjectName(QLatin1String(name));
    return e;
}

// The user can neither type in a clock box nor focus it; its text comes from show_Side.
QLineEdit* makeClockBox(const char* name)
{
    QLineEdit* e = makeEdit(name);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignCenter);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

} // namespace

// The order matters: the panel must exist before the board that lives in it, the board and timer
// before anything that uses them, and ini_FrameCtrls must have made the buttons before the resize
// hook and reset_OpeBtnEnabled touch them.
TFrameVitrualGMRoom::TFrameVitrualGMRoom(qint32 roomid, TKQRoomHost* host, TKQGoTrsBeanSend* bean, QWidget* parent)
    : TKQGoFrameInterface(roomid, parent)
    , m_host(host)
    , m_bean(bean)
{
    setObjectName(QStringLiteral("FrameVitrualGMRoom"));
    Panel_Left = new QWidget(this);
    Panel_Left->setObjectName(QStringLiteral("Panel_Left"));
    Panel_Left->setMinimumSize(420, 420);
    VirGm_Mng = std::make_unique<TKQGOVRGmMng>(Panel_Left, host->RES_MIX());
    VirGm_Mng->Room_ID = roomid;
    // The board reports a stone through this callback, and dts_NSdGoStone passes it on to the
    // server.
    VirGm_Mng->onStone = [this](int x, int y, int col) { dts_NSdGoStone(x, y, col); };
    Timer_Gm = new QTimer(this);
    Timer_Gm->setInterval(1000);
    connect(Timer_Gm, &QTimer::timeout, this, &TFrameVitrualGMRoom::do_TimeTick);
    ini_FrameCtrls();
    // the board follows its panel, the coordinates button stays in the corner
    KQOnEvent(Panel_Left, QEvent::Resize, [this] {
        // Keeps the button 1 pixel from the right edge and 9 from the bottom. In a panel of 420 by
        // 420 the 22 pixel button lands at 397, 389.
        Btn_BoardCod->move(Panel_Left->width() - Btn_BoardCod->width() - 1,
                           Panel_Left->height() - Btn_BoardCod->height() - 9);
        // Without this, sibling widgets in the panel could cover the button.
        Btn_BoardCod->raise();
        VirGm_Mng->set_Resize();
    });
    reset_OpeBtnEnabled();
}

TFrameVitrualGMRoom::~TFrameVitrualGMRoom()
{
    // The room owns the study dialog. Deleting a null pointer does nothing, so a room that never
    // opened one needs no check.
    delete m_study;
}

void TFrameVitrualGMRoom::ini_FrameCtrls()
{
    const TKQGOLangDic& l = m_host->LANG_DIC();
    Btn_BoardCod = makeButton(QStringLiteral("#"), "Btn_BoardCod");
    Btn_BoardCod->setParent(Panel_Left);
    Btn_BoardCod->setFixedSize(22, 22);
    Btn_BoardCod->setToolTip(l.HINT_BOARDCOD);
    connect(Btn_BoardCod, &QPushButton::clicked, this, [this] { VirGm_Mng->draw_boardcod(); });

    // The game's information.
    auto* info = new QGroupBox(l.VRGM_INFOHINT);
    auto* form = new QGridLayout(info);
    Edt_GmName = makeEdit("Edt_GmName");
    form->addWidget(new QLabel(l.VRGM_NAME + QStringLiteral(" : ")), 0, 0);
    form->addWidget(Edt_GmName, 0, 1, 1, 3);
    // Lays out one player in three grid rows: caption, name, then face and level. Black starts at
    // row 1 and white at row 4, so the time limits can begin at row 7. The edit pointers come in
    // by reference, which is how the members get set.
    const auto side = [&](const QString& caption, int row, QLineEdit*& name, QLineEdit*& face, QLineEdit*& level,
                          const char* n1, const char* n2, const char* n3) {
        auto* cap = new QLabel(caption);
        cap->setStyleSheet(QStringLiteral("font-weight: bold;"));
        form->addWidget(cap, row, 0, 1, 4);
        name = makeEdit(n1);
        face = makeEdit(n2);
        level = makeEdit(n3);
        form->addWidget(new QLabel(l.VRGM_USNAME), row + 1, 0);
        form->addWidget(name, row + 1, 1, 1, 3);
        form->addWidget(new QLabel(l.VRGM_USFACEID), row + 2, 0);
        form->addWidget(face, row + 2, 1);
        form->addWidget(new QLabel(l.VRGM_USLEVEL), row + 2, 2);
        form->addWidget(level, row + 2, 3);
    };
    side(l.VRGM_BKBSINFO, 1, Edt_BKName, Edt_BKFace, Edt_BKLevel, "Edt_BKName", "Edt_BKFace", "Edt_BKLevel");
    side(l.VRGM_WTBSINFO, 4, Edt_WTName, Edt_WTFace, Edt_WTLevel, "Edt_WTName", "Edt_WTFace", "Edt_WTLevel");
    // This box holds a sixtieth of the rule's main time, as ini_VRGmInfo fills it with lmtm / 60.
    Edt_LmtTm = makeEdit("Edt_LmtTm", QStringLiteral("480"));
    Edt_LmtSec = makeEdit("Edt_LmtSec", QStringLiteral("60"));
    Edt_LmtSct = makeEdit("Edt_LmtSct", QStringLiteral("3"));
    Edt_BkYet = makeEdit("Edt_BkYet", l.VRGM_GOBKYETDFT);
    form->addWidget(new QLabel(l.VRGM_LMTTIME), 7, 0);
    form->addWidget(Edt_LmtTm, 7, 1);
    form->addWidget(new QLabel(l.VRGM_LMTSEC), 7, 2);
    form->addWidget(Edt_LmtSec, 7, 3);
    form->addWidget(new QLabel(l.VRGM_LMTSECCT), 8, 0);
    form->addWidget(Edt_LmtSct, 8, 1);
    form->addWidget(new QLabel(l.VRGM_BKYETCT), 8, 2);
    form->addWidget(Edt_BkYet, 8, 3);
    form->addWidget(new QLabel(l.VRGM_OTHERINFO), 9, 0, 1, 4);
    Memo_Info = new QPlainTextEdit;
    Memo_Info->setObjectName(QStringLiteral("Memo_Info"));
    Memo_Info->setFixedHeight(64);
    form->addWidget(Memo_Info, 10, 0, 1, 4);
    Btn_SureInfo = makeButton(l.VRGM_SUREGMINFO, "Btn_SureInfo");
    Btn_UpInfo = makeButton(l.VRGM_UPGMINFO, "Btn_UpInfo");
    auto* infoBtns = new QHBoxLayout;
    infoBtns->addWidget(Btn_SureInfo);
    infoBtns->addWidget(Btn_UpInfo);
    form->addLayout(infoBtns, 11, 0, 1, 4);

    // The game: clocks and operations.
    auto* game = new QGroupBox(l.VRGM_GMOPEHINT);
    auto* g = new QGridLayout(game);
    Lbl_BKUser = new QLabel;
    Lbl_BKUser->setObjectName(QStringLiteral("Lbl_BKUser"));
    Lbl_WTUser = new QLabel;
    Lbl_WTUser->setObjectName(QStringLiteral("Lbl_WTUser"));
    // By default a QLabel guesses its format, so a name holding tags would be drawn as rich text.
    for (QLabel* l : {Lbl_BKUser, Lbl_WTUser})
        l->setTextFormat(Qt::PlainText); // players' names
    Edt_BKTime = makeClockBox("Edt_BKTime");
    Edt_BKSct = makeClockBox("Edt_BKSct");
    Edt_WTTime = makeClockBox("Edt_WTTime");
    Edt_WTSct = makeClockBox("Edt_WTSct");
    for (QLineEdit* e : {Edt_BKSct, Edt_WTSct})
        e->setFixedWidth(44);
    auto* bkDot = new QLabel(QStringLiteral("\u25CF"));
    auto* wtDot = new QLabel(QStringLiteral("\u25CB"));
    g->addWidget(bkDot, 0, 0);
    g->addWidget(Lbl_BKUser, 0, 1);
    g->addWidget(Edt_BKTime, 0, 2);
    g->addWidget(Edt_BKSct, 0, 3);
    g->addWidget(wtDot, 1, 0);
    g->addWidget(Lbl_WTUser, 1, 1);
    g->addWidget(Edt_WTTime, 1, 2);
    g->addWidget(Edt_WTSct, 1, 3);
    g->addWidget(new QLabel(l.VRGM_GMTIME), 2, 2, Qt::AlignHCenter);
    g->addWidget(new QLabel(l.VRGM_LMTSECCT), 2, 3, Qt::AlignHCenter);
    g->setColumnStretch(1, 1);
    Btn_Start = makeButton(l.VRGM_GMSTART, "Btn_Start");
    Btn_ShowNum = makeButton(l.CAP_SHOWNUM, "Btn_ShowNum");
    Btn_Regret = makeButton(l.CAP_REGRET, "Btn_Regret");
    Btn_Pass = makeButton(l.CAP_PASSONE, "Btn_Pass");
    Btn_Clock = makeButton(l.VRGM_NWTIMEOPE, "Btn_Clock");
    Btn_Study = makeButton(l.VRGM_QPSTUDY, "Btn_Study");
    Btn_GmOver = makeButton(l.VRGM_GMOVER, "Btn_GmOver");
    Btn_UploadQP = makeButton(l.VRGM_UPLDQP, "Btn_UploadQP");
    auto* ops = new QGridLayout;
    const QList<QPushButton*> opButtons = {Btn_Start, Btn_ShowNum, Btn_Regret, Btn_Pass,
                                           Btn_Clock, Btn_Study,   Btn_GmOver, Btn_UploadQP};
    // Three buttons to a row: index 4, Btn_Clock, goes to row 1, column 1, and the eight buttons
    // fill rows 0 to 2.
    for (int i = 0; i < opButtons.size(); ++i)
        ops->addWidget(opButtons[i], i / 3, i % 3);
    g->addLayout(ops, 3, 0, 1, 4);
    Chk_Result = new QCheckBox(l.VRGM_RESTCAP);
    Chk_Result->setObjectName(QStringLiteral("Chk_Result"));
    Cmb_Result = new QComboBox;
    Cmb_Result->setObjectName(QStringLiteral("Cmb_Result"));
    // The order of these entries is part of what the server receives: dts_NsdGmOver sends the
    // index plus 1, so the first goes out as 1 and the fourth as 4.
    Cmb_Result->addItems({l.VRGM_RESTBKWIN, l.VRGM_RESTWTWIN, l.VRGM_RESTSTDOFF, l.VRGM_RESTNOUSE});
    Cmb_Result->setCurrentIndex(0);
    g->addWidget(Chk_Result, 4, 0, 1, 2);
    g->addWidget(Cmb_Result, 4, 2, 1, 2);
    Edt_AuthUsid = makeEdit("Edt_AuthUsid");
    Btn_Auth = makeButton(l.VRGM_CPAUZAN, "Btn_Auth");
    g->addWidget(new QLabel(l.VRGM_CPAZUSID), 5, 0, 1, 2);
    g->addWidget(Edt_AuthUsid, 5, 2);
    g->addWidget(Btn_Auth, 5, 3);
    Btn_Exit = makeButton(l.CAP_EXITROOM, "Btn_Exit");

    // Menus.
    Menu_Clock = new QMenu(this);
    Menu_Clock->addAction(l.VRGM_EDTMPAUSE, this, &TFrameVitrualGMRoom::do_ClockPause);
    Menu_Clock->addAction(l.VRGM_EDITTIME, this, &TFrameVitrualGMRoom::do_EditTime);
    Menu_Clock->addAction(l.VRGM_EDTMCNTN, this, &TFrameVitrualGMRoom::do_ClockContinue);
    Menu_Exit = new QMenu(this);
    Act_ExitKeep = Menu_Exit->addAction(l.VRGM_EXTMTRM, this, &TFrameVitrualGMRoom::dts_NsdExtRmMTSVRM);
    Act_ExitDelete = Menu_Exit->addAction(l.VRGM_EXTDSRM, this, &TFrameVitrualGMRoom::dts_NsdExtRmDelSVRM);
    // Opens the menu with its lower edge at the top of the button. The size hint stands in for the
    // height, which is not settled before the menu is first shown; a hint of 60 starts the menu 60
    // pixels higher.
    const auto popAbove = [](QPushButton* b, QMenu* m) {
        m->popup(b->mapToGlobal(QPoint(0, -m->sizeHint().height())));
    };
    // popAbove is a local, so the lambda must copy it: the click comes long after this method has
    // returned.
    connect(Btn_Clock, &QPushButton::clicked, this, [=, this] { popAbove(Btn_Clock, Menu_Clock); });
    connect(Btn_Exit, &QPushButton::clicked, this, [=, this] { popAbove(Btn_Exit, Menu_Exit); });

    connect(Btn_SureInfo, &QPushButton::clicked, this, &TFrameVitrualGMRoom::dts_NSdGmInfo);
    connect(Btn_UpInfo, &QPushButton::clicked, this, &TFrameVitrualGMRoom::dts_UpGmMidInfo);
    connect(Btn_Start, &QPushButton::clicked, this, &TFrameVitrualGMRoom::dts_NSdGmStart);
    connect(Btn_Regret, &QPushButton::clicked, this, &TFrameVitrualGMRoom::dts_GoRegretOne);
    connect(Btn_Pass, &QPushButton::clicked, this, &TFrameVitrualGMRoom::dts_GoPassOne);
    connect(Btn_GmOver, &QPushButton::clicked, this, &TFrameVitrualGMRoom::dts_NsdGmOver);
    connect(Btn_UploadQP, &QPushButton::clicked, this, &TFrameVitrualGMRoom::dts_NSdSaveQP);
    connect(Btn_Auth, &QPushButton::clicked, this, &TFrameVitrualGMRoom::dts_NSdAuthBoc);
    connect(Btn_Study, &QPushButton::clicked, this, &TFrameVitrualGMRoom::Btn_StudyClick);
    connect(Btn_ShowNum, &QPushButton::clicked, this, [this] { VirGm_Mng->to_paintNum(); });
    // The result list follows the tick box, so a result can be picked only while the box is
    // ticked.
    connect(Chk_Result, &QCheckBox::toggled, Cmb_Result, &QComboBox::setEnabled);

    auto* right = new QWidget;
    right->setObjectName(QStringLiteral("Panel_Right"));
    right->setFixedWidth(410);
    right->setAttribute(Qt::WA_StyledBackground);
    // The first selector matches the object name set above, which keeps this background off the
    // child widgets.
    right->setStyleSheet(QStringLiteral("#Panel_Right { background: #e9eef4; }"
                                        "QGroupBox { font-weight: bold; border: 1px solid #9fb0c4; border-radius: 3px;"
                                        " margin-top: 10px; padding-top: 4px; background: #f6f8fb; }"
                                        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px;"
                                        " color: #1d3f66; }"
                                        "QGroupBox QLabel { font-weight: normal; }"));
    auto* rv = new QVBoxLayout(right);
    rv->setContentsMargins(6, 4, 6, 6);
    rv->addWidget(info);
    rv->addWidget(game);
    rv->addStretch();
    auto* exitRow = new QHBoxLayout;
    exitRow->addStretch();
    exitRow->addWidget(Btn_Exit);
    rv->addLayout(exitRow);
    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    // The board panel takes all the spare width, as the right panel is fixed at 410.
    top->addWidget(Panel_Left, 1);
    top->addWidget(right);
}

// Puts white before black and reads the edit boxes, so the title shows their text at the time of
// the call, confirmed or not.
QString TFrameVitrualGMRoom::get_FrameTitleInfo() const
{
    return m_host->LANG_DIC().ROOM_GOFMTVRGM + QStringLiteral("    ") + Edt_GmName->text() + QStringLiteral("   ") +
           Edt_WTName->text() + QStringLiteral(" VS ") + Edt_BKName->text();
}

void TFrameVitrualGMRoom::set_StoneSoundAffect(bool isplay)
{
    VirGm_Mng->Is_SoundPlay = isplay;
}

void TFrameVitrualGMRoom::reset_GoImg()
{
    VirGm_Mng->reset_GoImg(m_host->RES_MIX());
}

// Works out the state of the controls afresh from GM_Mode, Is_SDGMInfo and Is_QPSaved. The
// controls do not follow these fields by themselves, so call it after setting them. It also clears
// the tick for the result.
void TFrameVitrualGMRoom::reset_OpeBtnEnabled()
{
    TKQPlayState st;
    st.room = TKQPlayState::Room::GoRelayed;
    st.mode = GM_Mode;
    st.infoSent = Is_SDGMInfo;
    st.recordSaved = Is_QPSaved;
    const TKQPlayButtons b = st.buttons();
    using C = KQPlayControl;
    b.apply<QWidget>({{C::Start, Btn_Start},
                      {C::UpdateInfo, Btn_UpInfo},
                      {C::GameOver, Btn_GmOver},
                      {C::ClockMenu, Btn_Clock},
                      {C::Regret, Btn_Regret},
                      {C::Pass, Btn_Pass},
                      {C::Upload, Btn_UploadQP},
                      {C::ShowNum, Btn_ShowNum},
                      {C::Study, Btn_Study},
                      {C::Authorise, Btn_Auth}});
    Chk_Result->setChecked(false);
    b.apply<QWidget>({{C::Result, Chk_Result}});
    // Needed besides clearing the tick: toggled fires only on a change, so a box that was already
    // clear would leave the list enabled, as it is when first built.
    Cmb_Result->setEnabled(false);
    b.apply<QWidget>({{C::Confirm, Btn_SureInfo}});
    b.apply<QAction>({{C::ExitKeep, Act_ExitKeep}, {C::ExitDelete, Act_ExitDelete}});
}

// ---- game information, start, moves -------------------------------------------------

void TFrameVitrualGMRoom::dts_NSdGmInfo()
{
    const KQVRGm::InfoInput in{Edt_GmName->text(), Edt_BKName->text(), Edt_BKFace->text(),  Edt_BKLevel->text(),
                               Edt_WTName->text(), Edt_WTFace->text(), Edt_WTLevel->text(), Edt_LmtTm->text(),
                               Edt_LmtSec->text(), Edt_LmtSct->text()};
    const KQVRGm::InfoCheck c = KQVRGm::checkInfo(in, m_host->LANG_DIC());
    // Without a rule the check has failed: its message is shown, nothing is sent, and the rule and
    // names in use stay as they were.
    if (!c.rule) {
        m_host->Show_KQFMsgDlg(c.message);
        return;
    }
    const auto t = [](QLineEdit* e) { return e->text().trimmed(); };
    m_bean->dts_GOAppUPVRGmInfo(get_RoomNum(), t(Edt_BKName), t(Edt_BKFace), t(Edt_BKLevel), t(Edt_WTName),
                                t(Edt_WTFace), t(Edt_WTLevel), t(Edt_GmName), c.rule->tm, c.rule->sec, c.rule->sct,
                                t(Edt_BkYet), KQVRGm::memoText(Memo_Info->toPlainText()));
    m_host->Show_KQFMsgDlg(m_host->LANG_DIC().MSG_UPVRGMWTSRV);
    // The rule and names are kept as confirmed, before the server answers. dts_NRvGmStart sets the
    // clocks and labels from them, so later typing in the boxes has no effect until it is
    // confirmed too.
    rule = *c.rule;
    UserNm_BK = t(Edt_BKName);
    UserNm_WT = t(Edt_WTName);
}

void TFrameVitrualGMRoom::dts_NRvGmInfo(bool isok)
{
    if (!KQVRGmConsole::answered(*m_host, isok))
        return;
    Is_SDGMInfo = true;
    Btn_SureInfo->setText(m_host->LANG_DIC().VRGM_EDITGMINFO);
    // Information may also be edited during or after a game. Falling back to 1 from a running game
    // would make do_TimeTick ignore its ticks and stop both clocks.
    if (GM_Mode != 2 && GM_Mode != 3)
        GM_Mode = 1;
    reset_OpeBtnEnabled();
    // The title is built from the name boxes, which may have changed since it was last shown.
    emit frameTitleChanged();
}

void TFrameVitrualGMRoom::dts_NSdGmStart()
{
    // This is only the request. The board, the clocks and the mode wait for dts_NRvGmStart.
    m_bean->dts_GOAppVRGmStart(get_RoomNum());
    m_host->Show_KQFMsgDlg(m_host->LANG_DIC().MSG_UPVRGMWTSRV);
}

void TFrameVitrualGMRoom::dts_NRvGmStart(bool isok)
{
    const TKQGOLangDic& l = m_host->LANG_DIC();
    // A refusal leaves the mode, the board and the clocks alone, so the user can ask again.
    if (!isok) {
        m_host->Show_KQFMsgDlg(l.MSG_VRGMINFOUPFAIL);
        return;
    }
    // Must come before reset_OpeBtnEnabled, which reads it, and before the timer runs, as ticks
    // count only in mode 2.
    GM_Mode = 2;
    reset_OpeBtnEnabled();
    KQSetPlainText(Lbl_BKUser, UserNm_BK);
    KQSetPlainText(Lbl_WTUser, UserNm_WT);
    VirGm_Mng->set_GmStart();
    // Both sides start with equal clocks made from the confirmed rule. They must be set before
    // gm_Started shows them.
    clockBK = clockWT = TKQVRGmClock::fromRule(rule);
    gm_Started();
    m_host->Show_KQFMsgDlg(l.MSG_VRGMINFOUPOK);
}

// Shared by a fresh start and a return to a running game. The caller has already set the mode, the
// clocks and the board, because the first display needs the clock values and the side to move.
void TFrameVitrualGMRoom::gm_Started()
{
    show_GmTimes();
    OPTM_AutoGo = true;
    Timer_Gm->start();
}

void TFrameVitrualGMRoom::dts_NSdGoStone(int x, int y, int col)
{
    KQVRGmConsole::withClockStopped(*Timer_Gm, OPTM_AutoGo, [&] {
        // Sends tm and sct of both clocks with the stone, not just those of the player who moved.
        m_bean->dts_GOAppVRGmGoSt(get_RoomNum(), col, x, y, clockBK.tm, clockBK.sct, clockWT.tm, clockWT.sct);
        // Redraws the outlines too, since the turn may have passed to the other side.
        show_GmTimes();
    });
}

void TFrameVitrualGMRoom::dts_GoRegretOne()
{
    // The board decides first: unless it returns 1 for the take-back, the server hears nothing.
    // The clocks are not wound back; only their display is refreshed.
    if (VirGm_Mng->game_Regret() == 1) {
        m_bean->dts_GOAppVRGmRegOne(get_RoomNum());
        show_GmTimes();
    }
}

void TFrameVitrualGMRoom::dts_GoPassOne()
{
    // Only a pass the board recorded goes to the server.
    if (VirGm_Mng->go_PassOne()) {
        // Unlike a stone, a pass is sent without clock values.
        m_bean->dts_GOAppVRGmPst(get_RoomNum());
        show_GmTimes();
    }
}

// ---- clocks -------------------------------------------------------------------------

void TFrameVitrualGMRoom::do_TimeTick()
{
    if (GM_Mode != 2)
        return;
    // The turn is asked for on every tick, so time is charged to the other side as soon as the
    // board changes turn. Five ticks with black to move all go to clockBK and leave clockWT as it
    // was.
    const bool black = VirGm_Mng->is_BlackStTurn();
    show_Side(black, KQVRGm::tick(black ? clockBK : clockWT, rule));
}

void TFrameVitrualGMRoom::show_Side(bool black, const TKQVRGmClockShow& s)
{
    QLineEdit* tm = black ? Edt_BKTime : Edt_WTTime;
    QLineEdit* sct = black ? Edt_BKSct : Edt_WTSct;
    // A null string means that the box keeps its text, while an empty string that is not null
    // clears it. A tick can therefore update one box and leave the other alone.
    if (!s.mainBox.isNull())
        tm->setText(s.mainBox);
    if (!s.periodBox.isNull())
        sct->setText(s.periodBox);
}

// Refreshes both sides and their outlines. A tick writes only the boxes of the side to move, so
// whatever may change the turn or set a clock must call this.
void TFrameVitrualGMRoom::show_GmTimes()
{
    const bool bkTurn = VirGm_Mng->is_BlackStTurn();
    show_Side(true, KQVRGm::show(clockBK));
    show_Side(false, KQVRGm::show(clockWT));
    const auto frame = [](QLineEdit* e, const QColor& c) {
        e->setStyleSheet(
            QStringLiteral("QLineEdit { border: 2px solid %1; background: white; font-weight: bold; }").arg(c.name()));
    };
    // Each side is asked with its own flag for being to move, so exactly one of the two calls gets
    // true.
    const KQVRGm::Outline bk = KQVRGm::outline(true, bkTurn), wt = KQVRGm::outline(false, !bkTurn);
    frame(Edt_BKTime, bk.mainBox);
    frame(Edt_BKSct, bk.periodBox);
    frame(Edt_WTTime, wt.mainBox);
    frame(Edt_WTSct, wt.periodBox);
}

void TFrameVitrualGMRoom::do_ClockPause()
{
    // Works on the timer and its flag alone. Neither clock is passed, so the remaining times stay
    // as they are until do_ClockContinue.
    KQVRGmConsole::pauseClock(*Timer_Gm, OPTM_AutoGo);
}

void TFrameVitrualGMRoom::do_ClockContinue()
{
    KQVRGmConsole::continueClock(*Timer_Gm, OPTM_AutoGo);
}

int TFrameVitrualGMRoom::exec_EditTime(TDlgEditGmTime& dlg)
{
    return dlg.exec();
}

void TFrameVitrualGMRoom::do_EditTime()
{
    // The dialog's exec runs an event loop, in which a running timer would go on ticking and
    // change the clocks being edited. The whole edit therefore happens inside withClockStopped.
    KQVRGmConsole::withClockStopped(*Timer_Gm, OPTM_AutoGo, [this] {
        KQVRGmConsole::editClocks(*m_host, this, 1, clockBK, clockWT,
                                  [this](TDlgEditGmTime& dlg) { return exec_EditTime(dlg); });
        // Runs whatever the dialog returned, so the boxes agree with the clocks after a cancel as
        // well.
        show_GmTimes();
    });
}

// ---- remarks, end, upload, broadcaster ----------------------------------------------

void TFrameVitrualGMRoom::dts_UpGmMidInfo()
{
    const TKQGOLangDic& l = m_host->LANG_DIC();
    const QString text = KQVRGm::memoText(Memo_Info->toPlainText());
    // Tests the text after memoText has worked on it, since that is the text that would be sent.
    if (text.isEmpty()) {
        m_host->Show_KQFMsgDlg(l.MSG_CANTUPVRGMINFOBYEMPTY);
        return;
    }
    // The stone index goes along, which ties the remark to the point the game has reached.
    m_bean->dts_GOAppVRGmMidInfo(get_RoomNum(), VirGm_Mng->get_NowStoneIndex(), text);
    m_host->Show_KQFMsgDlg(l.MSG_UPVRGMNTWTSRV);
}

void TFrameVitrualGMRoom::dts_NsdGmOver()
{
    const TKQGOLangDic& l = m_host->LANG_DIC();
    const QString text = KQVRGm::memoText(Memo_Info->toPlainText());
    const QString refusal = KQVRGm::checkOver(text, Chk_Result->isChecked(), l);
    // checkOver answers with the reason for refusing; an empty string lets the request go out.
    if (!refusal.isEmpty()) {
        m_host->Show_KQFMsgDlg(refusal);
        return;
    }
    // Results count from 1 while the list counts from 0, so the third entry, index 2, is sent as
    // 3. The game goes on here, clocks included, until dts_NRvGmOver confirms the end.
    m_bean->dts_GOAppVRGmOver(get_RoomNum(), text, QString(), Cmb_Result->currentIndex() + 1);
    m_host->Show_KQFMsgDlg(l.MSG_UPVRGMWTSRV);
}

void TFrameVitrualGMRoom::dts_NRvGmOver(bool isok)
{
    if (!KQVRGmConsole::answered(*m_host, isok))
        return;
    // Stops the ticks first, then closes the board and sets the mode, which must be 3 before the
    // buttons are worked out again.
    Timer_Gm->stop();
    VirGm_Mng->set_GmOver();
    GM_Mode = 3;
    reset_OpeBtnEnabled();
}

void TFrameVitrualGMRoom::dts_NSdSaveQP()
{
    // Is_QPSaved stays as it is until the answer reaches dts_NRvSvSaveQP.
    m_bean->dts_GOAppVRGmSvQP(get_RoomNum());
    m_host->Show_KQFMsgDlg(m_host->LANG_DIC().MSG_UPVRGMWTSRV);
}

void TFrameVitrualGMRoom::dts_NRvSvSaveQP(bool isok)
{
    if (!KQVRGmConsole::answered(*m_host, isok))
        return;
    // Read again on leaving, when mayDissolve decides whether the room may be deleted.
    Is_QPSaved = true;
    Btn_UploadQP->setEnabled(false);
}

void TFrameVitrualGMRoom::dts_NSdAuthBoc()
{
    const TKQGOLangDic& l = m_host->LANG_DIC();
    const QString usid = Edt_AuthUsid->text().trimmed();
    if (usid.isEmpty()) {
        m_host->Show_KQFMsgDlg(l.MSG_CANTUPVRGMINFOBYEMPTY);
        return;
    }
    // Locks the box while the request is out, so the ID on show stays the one that was asked for;
    // dts_NRvAuthBocUser unlocks it.
    Edt_AuthUsid->setEnabled(false);
    m_bean->dts_GOAppVRGmAuzhBocUsid(get_RoomNum(), usid);
    m_host->Show_KQFMsgDlg(l.MSG_UPVRGMWTSRV);
}

void TFrameVitrualGMRoom::dts_NRvAuthBocUser(bool /*isok*/, const QString& usid)
{
    m_host->Show_KQFMsgDlg(m_host->LANG_DIC().MSG_VRGMINFOUPOK);
    Edt_AuthUsid->setEnabled(true);
    AuthBoc_UserID = usid;
}

void TFrameVitrualGMRoom::Btn_StudyClick()
{
    std::unique_ptr<TKQGoSGFInfo> rec = VirGm_Mng->get_NowQPObj();
    // While a study window is visible another click does nothing. One that has been closed is
    // replaced by a new dialog with the current game.
    if (m_study && m_study->isVisible())
        return;
    delete m_study;
    // The confirmed names must be in the record before create_SgfString turns it into text.
    rec->game_black = UserNm_BK;
    rec->game_white = UserNm_WT;
    auto* dlg = new TDialogGameLookOn(m_host, m_host->RES_MIX());
    dlg->set_DlgRoomNum(get_RoomNum());
    // The dialog gets the game as text, so what is tried out there does not touch the board being
    // relayed.
    dlg->ini_StonesInfo(rec->create_SgfString(), true);
    m_study = dlg;
    m_host->showDlg_InCenter(dlg);
}

// ---- leaving ------------------------------------------------------------------------

void TFrameVitrualGMRoom::dts_NsdExtRmMTSVRM()
{
    // The server is told first, then the room closes without waiting for an answer.
    m_bean->dts_GOAppVRGmExtRmMtRm(get_RoomNum());
    exit_Room2();
}

void TFrameVitrualGMRoom::dts_NsdExtRmDelSVRM()
{
    // A false answer leaves everything as it was: nothing is sent and the room stays open.
    if (!KQVRGmConsole::mayDissolve(*m_host, GM_Mode, Is_QPSaved))
        return;
    m_bean->dts_GOAppVRGmExtRmDelRm(get_RoomNum());
    exit_Room2();
}

void TFrameVitrualGMRoom::exit_Room2()
{
    // Ends the ticks before the close is asked for, so no clock runs on in a room that is being
    // left.
    Timer_Gm->stop();
    m_host->post_CloseRoom(get_RoomNum(), false);
}

// ---- coming back --------------------------------------------------------------------

void TFrameVitrualGMRoom::ini_VRGmInfo(const QString& bkname, const QString& bkfcid, const QString& bklevel,
                                       const QString& wtname, const QString& wtfcid, const QString& wtlevel,
                                       const QString& gmname, qint32 lmtm, qint32 lmsec, qint32 secct,
                                       const QString& bkyet, const QString& gmotherinfo, qint32 gmstmod, bool qpsvd,
                                       const QString& gmresult, const QString& aubocusid, qint32 bktm, qint32 bksct,
                                       qint32 wttm, qint32 wtsct, const QList<TKQGoStone>& strec)
{
    // Brings back a room the user returns to. Fields are filled before what depends on them: the
    // rule before the clocks, the mode and flags before the buttons, the stones before the clock
    // display.
    Edt_GmName->setText(gmname);
    Edt_BKName->setText(bkname);
    Edt_BKFace->setText(bkfcid);
    Edt_BKLevel->setText(bklevel);
    Edt_WTName->setText(wtname);
    Edt_WTFace->setText(wtfcid);
    Edt_WTLevel->setText(wtlevel);
    UserNm_BK = bkname;
    UserNm_WT = wtname;
    // The information counts as sent when the game name and both players' names and levels are
    // there. An empty face does not matter, but a single empty level makes this false.
    Is_SDGMInfo =
        !gmname.isEmpty() && !bkname.isEmpty() && !bklevel.isEmpty() && !wtname.isEmpty() && !wtlevel.isEmpty();
    if (Is_SDGMInfo)
        Btn_SureInfo->setText(m_host->LANG_DIC().VRGM_EDITGMINFO);
    // Whole division drops the remainder: 28800 shows as 480, and 90 shows as 1. The rule below
    // keeps lmtm itself.
    Edt_LmtTm->setText(QString::number(lmtm / 60));
    Edt_LmtSec->setText(QString::number(lmsec));
    Edt_LmtSct->setText(QString::number(secct));
    Edt_BkYet->setText(bkyet);
    // Must be set before the clocks, as restored takes it together with the saved values of each
    // side.
    rule = {lmtm, lmsec, secct};
    Memo_Info->setPlainText(gmotherinfo + QLatin1Char('\n') + gmresult);
    GM_Mode = gmstmod;
    Is_QPSaved = qpsvd;
    AuthBoc_UserID = aubocusid;
    Edt_AuthUsid->setText(aubocusid);
    clockBK = TKQVRGmClock::restored(rule, bktm, bksct);
    clockWT = TKQVRGmClock::restored(rule, wttm, wtsct);
    reset_OpeBtnEnabled();
    // In mode 1 the game has not begun, so there are no stones, player labels or running clocks to
    // bring back.
    if (GM_Mode == 1)
        return;
    // The stones must be on the board before gm_Started, because show_GmTimes asks the board whose
    // turn it is.
    VirGm_Mng->ini_StonesInfo(19, 0, strec);
    KQSetPlainText(Lbl_BKUser, UserNm_BK);
    KQSetPlainText(Lbl_WTUser, UserNm_WT);
    // A running game goes on ticking from the restored clocks. A finished one just closes the
    // board and leaves the timer off.
    if (GM_Mode == 2)
        gm_Started();
    else if (GM_Mode == 3)
        VirGm_Mng->set_GmOver();
}
