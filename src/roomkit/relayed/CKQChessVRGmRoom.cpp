/*
 * Runs the console of a relayed chess game, from entering players and time rule to moves, result
 * and upload. Requests to the server go out through req_ calls, and where an answer handler
 * exists, it is the one that changes the state: GM_Mode goes to 1 (information accepted), 2
 * (running) and 3 (over), and set_BtnsByGmMode turns it into enabled controls. Timer_Gm advances
 * the clock of the side to move under the shared rule. On coming back to a room, ini_Entry must
 * restore this state before entered_Board shows the names and restarts the clock.
 */
#include "roomkit/relayed/CKQChessVRGmRoom.h"
#include "controls/CKQPlainText.h"

#include "controls/CKQEventHook.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/play/CKQPlayState.h"
#include "roomkit/relayed/CKQDlgEditGmTime.h"
#include "roomkit/relayed/CKQVRGmConsole.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

// Returns the widget it names, so that creating, naming and assigning fit in one expression. The
// names are more than labels: the style sheet of the right panel selects by one of them.
template <class W>
W* named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

QPushButton* button(const QString& text, const QString& name)
{
    return named(new QPushButton(text), name);
}

// A clock box in its colour: white bold text in a rounded box.
void paintClock(QLabel* box, const QColor& c)
{
    // The whole style sheet is replaced on each call, so the box keeps nothing of its former
    // colour.
    box->setStyleSheet(
        QStringLiteral(
            "QLabel { background: %1; color: white; font-weight: bold; border-radius: 5px; padding: 1px 4px; }")
            .arg(c.name()));
}

QLabel* clockBox(const QString& name)
{
    QLabel* l = named(new QLabel(QStringLiteral("0")), name);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumHeight(24);
    paintClock(l, QColor(128, 128, 128)); // no side to move yet
    return l;
}

} // namespace

TKQChessVRGmRoom::TKQChessVRGmRoom(qint32 roomid, TKQRoomHost* host, const TKQChessVRGmLook& look, QWidget* parent)
    : TKQGoFrameInterface(roomid, parent)
    , m_host(host)
    , m_look(look)
{
    setObjectName(QStringLiteral("FrameChessVRGMRm"));
    Panel_LeftBase = named(new QWidget(this), QStringLiteral("Panel_LeftBase"));
    Panel_LeftBase->setMinimumSize(420, 460);
    Timer_Gm = new QTimer(this);
    Timer_Gm->setObjectName(QStringLiteral("Timer_Gm"));
    Timer_Gm->setInterval(1000);
    connect(Timer_Gm, &QTimer::timeout, this, &TKQChessVRGmRoom::do_ClockTick);
    // The controls have to exist before the resize hook and the button update below, which both
    // use them.
    ini_FrameCtrls();
    // the board follows its panel, the coordinates button stays in the corner
    KQOnEvent(Panel_LeftBase, QEvent::Resize, [this] {
        Btn_ShowCod->move(Panel_LeftBase->width() - Btn_ShowCod->width() - 1,
                          Panel_LeftBase->height() - Btn_ShowCod->height() - 9);
        // Raising keeps the button above other widgets in the same panel, which could otherwise
        // cover it.
        Btn_ShowCod->raise();
        board().vr_Resize();
    });
    set_BtnsByGmMode();
}

TKQChessVRGmRoom::~TKQChessVRGmRoom() = default;

// Builds the right-hand panel, the menus and the connections. Most widgets are created without a
// parent and get one when their layout is installed on a widget, so a new control must be put into
// one of these layouts to be shown and owned.
void TKQChessVRGmRoom::ini_FrameCtrls()
{
    const TKQGOLangDic& l = m_host->LANG_DIC();
    const QString fst = QString::fromLatin1(m_look.fst);
    Btn_ShowCod = button(QStringLiteral("#"), QStringLiteral("Btn_ShowCod"));
    // This button is in no layout, so it needs its parent set by hand; the resize hook of the
    // constructor places it.
    Btn_ShowCod->setParent(Panel_LeftBase);
    Btn_ShowCod->setFixedSize(22, 22);
    Btn_ShowCod->setToolTip(l.HINT_BOARDCOD);
    connect(Btn_ShowCod, &QPushButton::clicked, this, [this] { board().vr_Coords(); });

    // The game's information.
    auto* info = named(new QGroupBox(l.VRGM_INFOHINT), QStringLiteral("SShp_GmInfoHint"));
    auto* form = new QGridLayout(info);
    form->setVerticalSpacing(3);
    Edit_GMName = named(new QLineEdit, QStringLiteral("Edit_GMName"));
    form->addWidget(new QLabel(l.VRGM_NAME + QStringLiteral(" : ")), 0, 0);
    form->addWidget(Edit_GMName, 0, 1, 1, 3);
    const auto digits = [this](const char* name, int row, int col, QGridLayout* g) {
        auto* e = named(new QLineEdit(QStringLiteral("0")), QString::fromLatin1(name));
        // The pattern keeps out signs and letters but accepts an empty field and any number of
        // digits, so emptiness and range are left to checkInfo when the information is sent.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        g->addWidget(e, row, col);
        return e;
    };
    form->addWidget(new QLabel(l.VRGM_LMTTIME), 1, 0);
    Edit_LmtTime = digits("Edit_LmtTime", 1, 1, form);
    form->addWidget(new QLabel(l.VRGM_STPLMT), 1, 2);
    Edit_LmtStpTM = digits("Edit_LmtStpTM", 1, 3, form);
    form->addWidget(new QLabel(l.VRGM_LMTSEC), 2, 0);
    Edit_LmtSec = digits("Edit_LmtSec", 2, 1, form);
    form->addWidget(new QLabel(l.VRGM_LMTSECCT), 2, 2);
    Edit_SecCt = digits("Edit_SecCt", 2, 3, form);
    // A side's group: name, face id, level.
    const auto side = [&](const QString& caption, const QString& letters, int row, QLineEdit*& name, QLineEdit*& face,
                          QLineEdit*& level) {
        auto* g = named(new QGroupBox(caption), QStringLiteral("SShp_%1Info").arg(letters));
        auto* s = new QGridLayout(g);
        s->setContentsMargins(4, 2, 4, 2);
        // Black's name edit is spelled Bk, while its face and level edits are spelled BK, just
        // like the members; a lookup by object name has to follow this.
        name = named(new QLineEdit, QStringLiteral("Edit_%1Name").arg(letters == QLatin1String("BK") ? "Bk" : letters));
        face = named(new QLineEdit, QStringLiteral("Edit_%1Face").arg(letters));
        level = named(new QLineEdit, QStringLiteral("Edit_%1Level").arg(letters));
        s->addWidget(new QLabel(l.VRGM_USNAME), 0, 0);
        s->addWidget(name, 0, 1, 1, 3);
        s->addWidget(new QLabel(l.VRGM_USFACEID), 1, 0);
        s->addWidget(face, 1, 1);
        s->addWidget(new QLabel(l.VRGM_USLEVEL), 1, 2);
        s->addWidget(level, 1, 3);
        form->addWidget(g, row, 0, 1, 4);
    };
    side(l.VRGM_BKBSINFO, QStringLiteral("BK"), 3, Edit_BkName, Edit_BKFace, Edit_BKLevel);
    side(m_look.fstCaption, fst, 4, Edit_FstName, Edit_FstFace, Edit_FstLevel);
    form->addWidget(new QLabel(l.VRGM_OTHERINFO), 5, 0, 1, 4);
    Memo_OtherInfo = named(new QPlainTextEdit, QStringLiteral("Memo_OtherInfo"));
    Memo_OtherInfo->setFixedHeight(56);
    form->addWidget(Memo_OtherInfo, 6, 0, 1, 4);
    ChxBox_GmResult = named(new QCheckBox(l.VRGM_RESTCAP), QStringLiteral("ChxBox_GmResult"));
    CBox_GmResult = named(new QComboBox, QStringLiteral("CBox_GmResult"));
    // The order of the entries is part of the request: dts_NsdGmOver sends the index plus one, so
    // the first side's win goes out as 1, black's win as 2 and the last entry as 4. Inserting or
    // sorting entries would change what is sent.
    CBox_GmResult->addItems({m_look.fstWins, l.VRGM_RESTBKWIN, l.VRGM_RESTSTDOFF, l.VRGM_RESTNOUSE});
    CBox_GmResult->setCurrentIndex(0);
    form->addWidget(ChxBox_GmResult, 7, 0, 1, 2);
    form->addWidget(CBox_GmResult, 7, 2, 1, 2);
    Btn_SureGmInfo = button(l.VRGM_SUREGMINFO, QStringLiteral("Btn_SureGmInfo"));
    Btn_GmStart = button(l.VRGM_GMSTART, QStringLiteral("Btn_GmStart"));
    Btn_UpGmInfo = button(l.VRGM_UPGMINFO, QStringLiteral("Btn_UpGmInfo"));
    Btn_GmOver = button(l.VRGM_GMOVER, QStringLiteral("Btn_GmOver"));
    auto* infoBtns = new QGridLayout;
    infoBtns->addWidget(Btn_SureGmInfo, 0, 0);
    infoBtns->addWidget(Btn_GmStart, 0, 1);
    infoBtns->addWidget(Btn_UpGmInfo, 1, 0);
    infoBtns->addWidget(Btn_GmOver, 1, 1);
    form->addLayout(infoBtns, 8, 0, 1, 4);

    // The game: players, clocks, take back and the clock menu.
    auto* game = named(new QGroupBox(l.VRGM_GMOPEHINT), QStringLiteral("SShp_GmOpeHint"));
    auto* g = new QGridLayout(game);
    Label_FstUserName = named(new QLabel, QStringLiteral("Label_%1UserName").arg(fst));
    Label_BKUserName = named(new QLabel, QStringLiteral("Label_BKUserName"));
    for (QLabel* n : {Label_FstUserName, Label_BKUserName}) {
        // Plain text keeps a name that contains markup characters from being rendered as rich
        // text.
        n->setTextFormat(Qt::PlainText); // players' names
        n->setStyleSheet(QStringLiteral("font-weight: bold; color: #0000c0;"));
    }
    SShp_FstMTTime = clockBox(QStringLiteral("SShp_%1MTTime").arg(fst));
    SShp_FstSecCT = clockBox(QStringLiteral("SShp_%1SecCT").arg(fst));
    SShp_BKMTTime = clockBox(QStringLiteral("SShp_BKMTTime"));
    SShp_BKSecCT = clockBox(QStringLiteral("SShp_BKSecCT"));
    for (QLabel* b : {SShp_FstSecCT, SShp_BKSecCT})
        b->setFixedWidth(44);
    g->addWidget(new QLabel(l.VRGM_GMTIME), 0, 1, Qt::AlignHCenter);
    g->addWidget(new QLabel(l.VRGM_LMTSECCT), 0, 2, Qt::AlignHCenter);
    g->addWidget(Label_FstUserName, 1, 0);
    g->addWidget(SShp_FstMTTime, 1, 1);
    g->addWidget(SShp_FstSecCT, 1, 2);
    g->addWidget(Label_BKUserName, 2, 0);
    g->addWidget(SShp_BKMTTime, 2, 1);
    g->addWidget(SShp_BKSecCT, 2, 2);
    g->setColumnStretch(0, 1);
    Btn_Regret = button(l.CAP_REGRET, QStringLiteral("Btn_Regret"));
    Btn_EditTime = button(l.VRGM_NWTIMEOPE, QStringLiteral("Btn_EditTime"));
    auto* ops = new QHBoxLayout;
    ops->addWidget(Btn_Regret);
    ops->addWidget(Btn_EditTime);
    g->addLayout(ops, 3, 0, 1, 3);

    // The commentator.
    auto* auth = new QHBoxLayout;
    auth->addWidget(named(new QLabel(l.VRGM_CPAZUSID), QStringLiteral("Label_AzUserid")));
    Edit_BCUserID = named(new QLineEdit, QStringLiteral("Edit_BCUserID"));
    auth->addWidget(Edit_BCUserID, 1);
    Btn_AuZtn = button(l.VRGM_CPAUZAN, QStringLiteral("Btn_AuZtn"));
    auth->addWidget(Btn_AuZtn);

    // The bottom row.
    auto* bottom = named(new QWidget, QStringLiteral("Panel_RightBotm"));
    auto* bl = new QHBoxLayout(bottom);
    bl->setContentsMargins(0, 0, 0, 1);
    Btn_ExitRoom = button(l.CAP_EXITROOM, QStringLiteral("Btn_ExitRoom"));
    Btn_Study = button(l.VRGM_QPSTUDY, QStringLiteral("Btn_Study"));
    Btn_UpQP = button(l.VRGM_UPLDQP, QStringLiteral("Btn_UpQP"));
    bl->addWidget(Btn_Study);
    bl->addWidget(Btn_UpQP);
    bl->addStretch();
    bl->addWidget(Btn_ExitRoom);

    // Menus.
    PMU_EditTime = named(new QMenu(this), QStringLiteral("PMU_EditTime"));
    named(PMU_EditTime->addAction(l.VRGM_EDTMPAUSE, this, &TKQChessVRGmRoom::do_ClockPause),
          QStringLiteral("Mnu_PauseTime"));
    PMU_EditTime->addSeparator();
    named(PMU_EditTime->addAction(l.VRGM_EDITTIME, this, &TKQChessVRGmRoom::do_EditTime),
          QStringLiteral("Mnu_EditTime"));
    PMU_EditTime->addSeparator();
    named(PMU_EditTime->addAction(l.VRGM_EDTMCNTN, this, &TKQChessVRGmRoom::do_ClockContinue),
          QStringLiteral("Mnu_AuToCntn"));
    PMU_ExtRm = named(new QMenu(this), QStringLiteral("PMU_ExtRm"));
    Mnu_ExtMtnRm = named(PMU_ExtRm->addAction(l.VRGM_EXTMTRM, this, &TKQChessVRGmRoom::dts_NsdExtRmMTSVRM),
                         QStringLiteral("Mnu_ExtMtnRm"));
    Mnu_ExtDelRm = named(PMU_ExtRm->addAction(l.VRGM_EXTDSRM, this, &TKQChessVRGmRoom::dts_NsdExtRmDelSVRM),
                         QStringLiteral("Mnu_ExtDelRm"));
    // Opens a menu with its top left corner the given number of pixels above the button's top
    // edge. The slots below capture this local lambda by value, because they run after this method
    // has returned.
    const auto popAbove = [](QPushButton* b, QMenu* m, int above) { m->popup(b->mapToGlobal(QPoint(0, -above))); };
    connect(Btn_EditTime, &QPushButton::clicked, this, [=, this] { popAbove(Btn_EditTime, PMU_EditTime, 102); });
    connect(Btn_ExitRoom, &QPushButton::clicked, this, [=, this] { popAbove(Btn_ExitRoom, PMU_ExtRm, 68); });

    connect(Btn_SureGmInfo, &QPushButton::clicked, this, &TKQChessVRGmRoom::dotrs_NSdGmInfo);
    connect(Btn_GmStart, &QPushButton::clicked, this, &TKQChessVRGmRoom::dts_NsdGmStart);
    connect(Btn_UpGmInfo, &QPushButton::clicked, this, &TKQChessVRGmRoom::dts_UpGmMidInfo);
    connect(Btn_GmOver, &QPushButton::clicked, this, &TKQChessVRGmRoom::dts_NsdGmOver);
    connect(Btn_Regret, &QPushButton::clicked, this, &TKQChessVRGmRoom::dts_GoRegretOne);
    connect(Btn_UpQP, &QPushButton::clicked, this, &TKQChessVRGmRoom::dts_NsdSvSaveQP);
    connect(Btn_AuZtn, &QPushButton::clicked, this, &TKQChessVRGmRoom::dts_NsdAuthBocUser);
    connect(Btn_Study, &QPushButton::clicked, this, &TKQChessVRGmRoom::Btn_StudyClick);
    // The result list follows its check box, but only when the box really changes;
    // set_BtnsByGmMode therefore disables the list itself as well.
    connect(ChxBox_GmResult, &QCheckBox::toggled, CBox_GmResult, &QComboBox::setEnabled);

    auto* right = named(new QWidget, QStringLiteral("Panel_RightBase"));
    right->setFixedWidth(330);
    right->setAttribute(Qt::WA_StyledBackground);
    // The background of the panel is bound to its object name so that child widgets don't take it.
    // The last rule takes back the bold weight that labels and inner groups would inherit from the
    // group boxes.
    right->setStyleSheet(QStringLiteral("#Panel_RightBase { background: #eef0e6; }"
                                        "QGroupBox { font-weight: bold; border: 1px solid #a8ad96; border-radius: 3px;"
                                        " margin-top: 10px; padding-top: 4px; background: #f8f9f3; }"
                                        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px;"
                                        " color: #3c4a1e; }"
                                        "QGroupBox QLabel, QGroupBox QGroupBox { font-weight: normal; }"));
    auto* rv = new QVBoxLayout(right);
    rv->setContentsMargins(6, 2, 6, 2);
    rv->addWidget(info);
    rv->addWidget(game);
    rv->addLayout(auth);
    rv->addStretch();
    rv->addWidget(bottom);
    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(Panel_LeftBase, 1);
    top->addWidget(right);
}

// Reads the edits and not the stored names, so unsent typing shows as soon as the title is asked
// for again. Black comes first: prefix, game name, then black VS the first side.
QString TKQChessVRGmRoom::get_FrameTitleInfo() const
{
    return m_look.titlePrefix + QStringLiteral("    ") + Edit_GMName->text() + QStringLiteral("   ") +
           Edit_BkName->text() + QStringLiteral(" VS ") + Edit_FstName->text();
}

void TKQChessVRGmRoom::set_StoneSoundAffect(bool isplay)
{
    board().vr_Sounds(isplay);
}

void TKQChessVRGmRoom::reset_GoImg()
{
    board().vr_Resize();
}

// Trimmed in the same way as the value that dotrs_NSdGmInfo sends, and likewise the two getters
// below.
QString TKQChessVRGmRoom::levelFst() const
{
    return Edit_FstLevel->text().trimmed();
}

QString TKQChessVRGmRoom::levelBK() const
{
    return Edit_BKLevel->text().trimmed();
}

QString TKQChessVRGmRoom::gameName() const
{
    return Edit_GMName->text().trimmed();
}

// Derives the controls from GM_Mode, Is_SDGMInfo and Is_QPSaved, so it has to be called after
// these are set. It touches no board or clock. A call also clears the result check box, so a
// result ticked before a change of mode must be ticked again.
void TKQChessVRGmRoom::set_BtnsByGmMode()
{
    TKQPlayState st;
    st.room = TKQPlayState::Room::GoRelayed; // the relayed consoles of every game
    st.mode = GM_Mode;
    st.infoSent = Is_SDGMInfo;
    st.recordSaved = Is_QPSaved;
    const TKQPlayButtons b = st.buttons();
    using C = KQPlayControl;
    b.apply<QWidget>({{C::Start, Btn_GmStart},
                      {C::UpdateInfo, Btn_UpGmInfo},
                      {C::GameOver, Btn_GmOver},
                      {C::ClockMenu, Btn_EditTime},
                      {C::Regret, Btn_Regret},
                      {C::Upload, Btn_UpQP},
                      {C::Study, Btn_Study},
                      {C::Authorise, Btn_AuZtn}});
    ChxBox_GmResult->setChecked(false);
    b.apply<QWidget>({{C::Result, ChxBox_GmResult}});
    // Unticking a box that is already clear emits no signal, as on the first call from the
    // constructor, so the list is disabled explicitly.
    CBox_GmResult->setEnabled(false);
    b.apply<QWidget>({{C::Confirm, Btn_SureGmInfo}});
    b.apply<QAction>({{C::ExitKeep, Mnu_ExtMtnRm}, {C::ExitDelete, Mnu_ExtDelRm}});
}

// ---- information, start, moves ------------------------------------------------------

void TKQChessVRGmRoom::dotrs_NSdGmInfo()
{
    const auto t = [](QLineEdit* e) { return e->text().trimmed(); };
    KQVRGm::InfoInput in{Edit_GMName->text(),  Edit_BkName->text(),  Edit_BKFace->text(),   Edit_BKLevel->text(),
                         Edit_FstName->text(), Edit_FstFace->text(), Edit_FstLevel->text(), Edit_LmtTime->text(),
                         Edit_LmtSec->text(),  Edit_SecCt->text(),   Edit_LmtStpTM->text()};
    // The raw texts are checked first and nothing is sent without a rule. The request then takes
    // its times from the checked rule and not from the edits, so both sides count with the same
    // numbers.
    const KQVRGm::InfoCheck c = KQVRGm::checkInfo(in, m_host->LANG_DIC());
    if (!c.rule) {
        m_host->Show_KQFMsgDlg(c.message);
        return;
    }
    TKQChessVRGmEntry e;
    e.fstname = t(Edit_FstName);
    e.fstfcid = t(Edit_FstFace);
    e.fstlevel = t(Edit_FstLevel);
    e.bkname = t(Edit_BkName);
    e.bkfcid = t(Edit_BKFace);
    e.bklevel = t(Edit_BKLevel);
    e.gmname = t(Edit_GMName);
    e.lmtm = c.rule->tm;
    e.lmstptm = c.rule->stp;
    e.lmsec = c.rule->sec;
    e.secct = c.rule->sct;
    e.gmotherinfo = KQVRGm::memoText(Memo_OtherInfo->toPlainText());
    req_Info(e);
    m_host->Show_KQFMsgDlg(m_host->LANG_DIC().MSG_UPVRGMWTSRV);
    // The rule and names are kept as soon as the request is out, because dts_NRvGmStart later
    // takes the labels and both starting clocks from them. GM_Mode waits for the answer in
    // dotrs_NRvGmInfo.
    rule = *c.rule;
    UserNm_BK = e.bkname;
    UserNm_Fst = e.fstname;
}

void TKQChessVRGmRoom::dotrs_NRvGmInfo(bool isok)
{
    // When this returns false the handler leaves mode, caption and buttons as they were, so the
    // operator can send again.
    if (!KQVRGmConsole::answered(*m_host, isok))
        return;
    Is_SDGMInfo = true;
    Btn_SureGmInfo->setText(m_host->LANG_DIC().VRGM_EDITGMINFO);
    GM_Mode = 1;
    set_BtnsByGmMode();
    emit frameTitleChanged();
}

void TKQChessVRGmRoom::dts_NsdGmStart()
{
    req_Start();
    m_host->Show_KQFMsgDlg(m_host->LANG_DIC().MSG_UPVRGMWTSRV);
}

void TKQChessVRGmRoom::dts_NRvGmStart(bool isok)
{
    const TKQGOLangDic& l = m_host->LANG_DIC();
    if (!isok) {
        m_host->Show_KQFMsgDlg(l.MSG_VRGMINFOUPFAIL);
        return;
    }
    KQSetPlainText(Label_BKUserName, UserNm_BK);
    KQSetPlainText(Label_FstUserName, UserNm_Fst);
    // The order matters from here on. The mode must be 2 or do_ClockTick ignores the timer, and
    // the board must have started and both clocks must be set before gm_Running shows them, since
    // the highlight depends on the side to move.
    GM_Mode = 2;
    set_BtnsByGmMode();
    board().vr_Start();
    clockFst = clockBK = TKQVRGmClock::fromRule(rule);
    gm_Running();
    m_host->Show_KQFMsgDlg(l.MSG_VRGMINFOUPOK);
}

// Shared by a fresh start and by coming back to a running game; both clocks must hold their values
// already. OPTM_AutoGo goes with the timer into the pause, continue and edit helpers, so the two
// are set together here.
void TKQChessVRGmRoom::gm_Running()
{
    show_GmClocks();
    OPTM_AutoGo = true;
    Timer_Gm->start();
}

void TKQChessVRGmRoom::dts_NSdGoStone(const QPoint& src, const QPoint& dst, qint32 code)
{
    // The move is sent inside the helper, which gets both the timer and the OPTM_AutoGo flag, so
    // that a clock paused by the operator can be told from a running one.
    KQVRGmConsole::withClockStopped(*Timer_Gm, OPTM_AutoGo, [&] { req_Move(src, dst, code); });
    // The highlight goes to the side whose clock now runs.
    show_GmClocks();
}

void TKQChessVRGmRoom::dts_GoRegretOne()
{
    // The board decides: with no move to take back, no request goes out and the clocks stay as
    // drawn. After a successful step the other side may be to move, hence the new highlight.
    if (board().vr_BackOne()) {
        req_Regret();
        show_GmClocks();
    }
}

// ---- clocks -------------------------------------------------------------------------

void TKQChessVRGmRoom::do_ClockTick()
{
    // The timer may fire outside a running game, and no time may be charged then.
    if (GM_Mode != 2)
        return;
    // One tick goes to one clock only. With the first side to move, clockFst is ticked and its
    // boxes are written, so black is false; the colours are left alone because the turn hasn't
    // changed.
    const bool fst = board().vr_FirstToMove();
    show_Side(!fst, KQVRGm::tick(fst ? clockFst : clockBK, rule));
}

void TKQChessVRGmRoom::show_Side(bool black, const TKQVRGmClockShow& s)
{
    // A null text means that the box keeps what it shows; an empty text that is not null would be
    // written and blank the box.
    if (!s.mainBox.isNull())
        (black ? SShp_BKMTTime : SShp_FstMTTime)->setText(s.mainBox);
    if (!s.periodBox.isNull())
        (black ? SShp_BKSecCT : SShp_FstSecCT)->setText(s.periodBox);
}

void TKQChessVRGmRoom::show_GmClocks()
{
    show_Side(false, KQVRGm::show(clockFst));
    show_Side(true, KQVRGm::show(clockBK));
    // The turn is read once and negated for black, so exactly one side is drawn as the one to
    // move.
    const bool fstTurn = board().vr_FirstToMove();
    const KQVRGm::Outline f = KQVRGm::outline(false, fstTurn), b = KQVRGm::outline(true, !fstTurn);
    paintClock(SShp_FstMTTime, f.mainBox);
    paintClock(SShp_FstSecCT, f.periodBox);
    paintClock(SShp_BKMTTime, b.mainBox);
    paintClock(SShp_BKSecCT, b.periodBox);
}

void TKQChessVRGmRoom::do_ClockPause()
{
    KQVRGmConsole::pauseClock(*Timer_Gm, OPTM_AutoGo);
}

void TKQChessVRGmRoom::do_ClockContinue()
{
    KQVRGmConsole::continueClock(*Timer_Gm, OPTM_AutoGo);
}

// Blocks until the dialog is closed. It is passed to editClocks as a callback, so the running of
// the dialog stays apart from the handling of its values.
int TKQChessVRGmRoom::exec_EditTime(TDlgEditGmTime& dlg)
{
    return dlg.exec();
}

void TKQChessVRGmRoom::do_EditTime()
{
    // Both the dialog and the redraw happen inside the helper's call, so the boxes show the edited
    // clocks before it returns. The clocks themselves are handed over together with the kind of
    // dialog that the game's look names.
    KQVRGmConsole::withClockStopped(*Timer_Gm, OPTM_AutoGo, [this] {
        KQVRGmConsole::editClocks(*m_host, this, m_look.clockDialogKind, clockFst, clockBK,
                                  [this](TDlgEditGmTime& dlg) { return exec_EditTime(dlg); });
        show_GmClocks();
    });
}

// ---- remarks, end, record, commentator ----------------------------------------------

void TKQChessVRGmRoom::dts_UpGmMidInfo()
{
    const TKQGOLangDic& l = m_host->LANG_DIC();
    const QString text = KQVRGm::memoText(Memo_OtherInfo->toPlainText());
    if (text.isEmpty()) {
        m_host->Show_KQFMsgDlg(l.MSG_CANTUPVRGMINFOBYEMPTY);
        return;
    }
    // The move count goes along with the remark, so it is tied to the position on the board at the
    // time of sending.
    req_MidInfo(board().vr_MoveCount(), text);
    m_host->Show_KQFMsgDlg(l.MSG_UPVRGMNTWTSRV);
}

void TKQChessVRGmRoom::dts_NsdGmOver()
{
    const TKQGOLangDic& l = m_host->LANG_DIC();
    const QString text = KQVRGm::memoText(Memo_OtherInfo->toPlainText());
    // An empty text from checkOver means that the game may be ended; any other text is the reason
    // shown to the operator.
    const QString refusal = KQVRGm::checkOver(text, ChxBox_GmResult->isChecked(), l);
    if (!refusal.isEmpty()) {
        m_host->Show_KQFMsgDlg(refusal);
        return;
    }
    // Only the request goes out here. Timer, board and mode stay as they are until dts_NRvGmOver,
    // so the clock of the side to move runs on while the answer is awaited.
    req_Over(text, CBox_GmResult->currentIndex() + 1);
    m_host->Show_KQFMsgDlg(l.MSG_UPVRGMWTSRV);
}

void TKQChessVRGmRoom::dts_NRvGmOver(bool isok)
{
    if (!KQVRGmConsole::answered(*m_host, isok))
        return;
    // The clock stops before the mode changes and the buttons follow last, since they are derived
    // from mode 3.
    Timer_Gm->stop();
    board().vr_Over();
    GM_Mode = 3;
    set_BtnsByGmMode();
}

void TKQChessVRGmRoom::dts_NsdSvSaveQP()
{
    req_SaveQP();
    m_host->Show_KQFMsgDlg(m_host->LANG_DIC().MSG_UPVRGMWTSRV);
}

void TKQChessVRGmRoom::dts_NRvSvSaveQP(bool isok)
{
    if (!KQVRGmConsole::answered(*m_host, isok))
        return;
    // The flag is also read by mayDissolve when the room is to be deleted. The button is switched
    // off directly, as a full button update would clear the result check box too.
    Is_QPSaved = true;
    Btn_UpQP->setEnabled(false);
}

void TKQChessVRGmRoom::dts_NsdAuthBocUser()
{
    const TKQGOLangDic& l = m_host->LANG_DIC();
    const QString usid = Edit_BCUserID->text().trimmed();
    if (usid.isEmpty()) {
        m_host->Show_KQFMsgDlg(l.MSG_CANTUPVRGMINFOBYEMPTY);
        return;
    }
    // The edit stays locked until the answer, so the id on screen remains the one that was sent.
    Edit_BCUserID->setEnabled(false);
    req_AuthBoc(usid);
    m_host->Show_KQFMsgDlg(l.MSG_UPVRGMWTSRV);
}

void TKQChessVRGmRoom::dts_NRvAuthBocUser(bool isok, const QString& usid)
{
    // Unlocked whatever the answer, so that a refused id can be corrected. The id kept on success
    // is the one in the answer and not the text of the edit.
    Edit_BCUserID->setEnabled(true);
    if (KQVRGmConsole::answered(*m_host, isok))
        AuthBoc_UserID = usid;
}

void TKQChessVRGmRoom::Btn_StudyClick()
{
    open_Study();
}

// ---- leaving ------------------------------------------------------------------------

void TKQChessVRGmRoom::dts_NsdExtRmMTSVRM()
{
    req_ExitKeep();
    exit_Room2();
}

void TKQChessVRGmRoom::dts_NsdExtRmDelSVRM()
{
    if (!KQVRGmConsole::mayDissolve(*m_host, GM_Mode, Is_QPSaved))
        return;
    req_ExitDelete();
    exit_Room2();
}

// The common end of both ways out; the request must have been sent before. Stopping the timer
// first keeps further ticks off a room that is closing.
void TKQChessVRGmRoom::exit_Room2()
{
    Timer_Gm->stop();
    // The callback is optional, and calling an empty one would throw.
    if (onLeaveFullScreen)
        onLeaveFullScreen();
    m_host->post_CloseRoom(get_RoomNum(), false);
}

// ---- coming back --------------------------------------------------------------------

void TKQChessVRGmRoom::ini_Entry(const TKQChessVRGmEntry& e)
{
    Edit_GMName->setText(e.gmname);
    Edit_FstName->setText(e.fstname);
    Edit_FstFace->setText(e.fstfcid);
    Edit_FstLevel->setText(e.fstlevel);
    Edit_BkName->setText(e.bkname);
    Edit_BKFace->setText(e.bkfcid);
    Edit_BKLevel->setText(e.bklevel);
    // Long texts show from their start.
    for (QLineEdit* edit :
         {Edit_GMName, Edit_FstName, Edit_FstFace, Edit_FstLevel, Edit_BkName, Edit_BKFace, Edit_BKLevel})
        edit->setCursorPosition(0);
    UserNm_Fst = e.fstname;
    UserNm_BK = e.bkname;
    // The information counts as sent when the game name and both sides' names and levels are
    // there; missing face ids don't matter.
    Is_SDGMInfo = !e.gmname.isEmpty() && !e.bkname.isEmpty() && !e.bklevel.isEmpty() && !e.fstname.isEmpty() &&
                  !e.fstlevel.isEmpty();
    if (Is_SDGMInfo)
        Btn_SureGmInfo->setText(m_host->LANG_DIC().VRGM_EDITGMINFO);
    // The edit shows minutes while lmtm is in seconds: 1800 shows as 30. The rule below takes lmtm
    // undivided.
    Edit_LmtTime->setText(QString::number(e.lmtm / 60));
    Edit_LmtSec->setText(QString::number(e.lmsec));
    Edit_SecCt->setText(QString::number(e.secct));
    Edit_LmtStpTM->setText(QString::number(e.lmstptm));
    rule = {e.lmtm, e.lmsec, e.secct, e.lmstptm};
    Memo_OtherInfo->setPlainText(e.gmotherinfo + QLatin1Char('\n') + e.gmresult);
    GM_Mode = e.gmstmod;
    Is_QPSaved = e.qpsvd;
    AuthBoc_UserID = e.aubocusid;
    Edit_BCUserID->setText(e.aubocusid);
    // The period seconds are not sent: a clock in byo-yomi stands at a period's start.
    clockFst = TKQVRGmClock::restored(rule, e.fsttm, e.fstsct);
    // Both clocks are restored from the rule, so the rule has to be set before them.
    clockBK = TKQVRGmClock::restored(rule, e.bktm, e.bksct);
    // Comes last because it reads the three state values set above.
    set_BtnsByGmMode();
}

// Finishes coming back once the board holds its position: gm_Running asks the board who is to move
// in order to draw the clocks. In mode 2 the clock runs on at once, in mode 3 the board is closed,
// and before the start only names and title are shown.
void TKQChessVRGmRoom::entered_Board()
{
    KQSetPlainText(Label_BKUserName, UserNm_BK);
    KQSetPlainText(Label_FstUserName, UserNm_Fst);
    if (GM_Mode == 2)
        gm_Running();
    else if (GM_Mode == 3)
        board().vr_Over();
    emit frameTitleChanged();
}
