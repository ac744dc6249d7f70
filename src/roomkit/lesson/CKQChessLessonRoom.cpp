/*
 * Builds the room window of a chess lesson for a teacher or a pupil and joins the board, the
 * voice, the user column and the recording in it. The board is handed in by attach_Board after
 * construction, so the handlers made earlier test m_board. What the teacher's board sends goes
 * both to the host and into the recording, while incoming operations reach the board through
 * NtRec_Op. Voice events first change m_voiceRules, whose effects come back through the voice...
 * methods, and set_VoiceControls then redraws the controls from the rules. On leaving, the
 * recording ends before the voice and the room do.
 */
#include "roomkit/lesson/CKQChessLessonRoom.h"

#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/boards/CKQChessBoardTools.h"
#include "roomkit/common/CKQChessRoomColumn.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Calls fit after each resize of the board panel.
class TBoardPanel : public QWidget
{
public:
    using QWidget::QWidget;
    // Empty until attach_Board sets it, so resizes during construction do nothing.
    std::function<void()> fit;

protected:
    // The panel already has its new size when this event arrives, so fit can measure the panel
    // itself.
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        if (fit)
            fit();
    }
};

} // namespace

// Lays out both roles with one constructor. Widgets of the other role are not made: the owner's
// label, its countdown and timer exist only for a pupil, and later code tests for them or for
// m_teacher. The board tools are made for a pupil as well, only hidden, because set_ButtonOpe
// works on them in both roles.
TKQChessLessonRoom::TKQChessLessonRoom(qint32 rmid, qint32 chesstype, bool teacher, IKQChessLessonHost& host,
                                       QWidget* parent)
    : TKQGoFrameInterface(rmid, parent)
    , m_chess(chesstype)
    , m_teacher(teacher)
    , m_host(host)
    , m_rec(chesstype)
    , m_voiceRules(teacher, rmid, host.sclLang(), *this, chesstype)
    , m_voice(std::make_unique<TKQLessonVoice>(this, host.sclVoiceKit()))
{
    // Takes each batch of encoded sound. It is offered to the recording first and then sent only
    // while the rules say that this user speaks.
    m_voice->onFrames = [this](const QByteArray& frames) {
        // A full sound buffer ends the recording, which is kept.
        if (m_rec.recording() && !m_rec.Rec.addSound(frames))
            finish_Record(true);
        if (m_voiceRules.sends_Voice())
            m_host.sclSendVoice(get_RoomNum(), frames);
        else if (!m_teacher)
            // The microphone moved away while the buffer filled.
            QTimer::singleShot(0, this, [this] {
                // Runs from the event loop and not inside the capture's own callback, so the
                // device is not closed while it is still delivering. The rules are asked again
                // because the microphone may have come back in between.
                if (!m_voiceRules.sends_Voice())
                    m_voice->closeCapture();
            });
    };
    const TKQGOLangDic& L = host.sclLang();
    setObjectName(teacher ? QStringLiteral("TKQChessLessonTeacherRoom") : QStringLiteral("TKQChessLessonPupilRoom"));
    auto* split = new QSplitter(Qt::Horizontal, this);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(split);

    auto* left = new QWidget(split);
    left->setObjectName(QStringLiteral("Panel_LeftBase"));
    auto* lv = new QVBoxLayout(left);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->setSpacing(0);
    Panel_LeftTopBase = new TBoardPanel(left);
    Panel_LeftTopBase->setObjectName(QStringLiteral("Panel_LeftTopBase"));
    Panel_LeftTopBase->setMinimumSize(420, 460);
    lv->addWidget(Panel_LeftTopBase, 1);
    Panel_LeftBotmBase = new QWidget(left);
    Panel_LeftBotmBase->setObjectName(QStringLiteral("Panel_LeftBotmBase"));
    auto* tools = new QVBoxLayout(Panel_LeftBotmBase);
    tools->setContentsMargins(4, 0, 4, 4);
    tools->setSpacing(2);
    m_nav = new TKQChessNavBar(L, true, false, Panel_LeftBotmBase);
    m_nav->onStep = [this](KQChessRecordPane::Nav n) { nav(n); };
    // The buttons are set anew only when the board accepted the change of mode; a refusal leaves
    // them as they were.
    m_nav->onStudy = [this] {
        if (m_board && m_board->set_ToStudy(true))
            set_ButtonOpe();
    };
    m_nav->onRestore = [this] {
        if (m_board && m_board->set_ToStudy(false))
            set_ButtonOpe();
    };
    tools->addWidget(m_nav);
    lv->addWidget(Panel_LeftBotmBase);
    build_Tools();
    // The pupil's board follows the teacher's: the tools stay hidden.
    Panel_LeftBotmBase->setVisible(teacher);
    m_tools = new TKQChessBoardTools(Panel_LeftTopBase, true, L);
    m_tools->toolbar = teacher ? Panel_LeftBotmBase : nullptr;
    m_tools->Btn_ShowTools->setVisible(teacher);
    m_tools->onCoord = [this] {
        if (m_board)
            m_board->lessonCoordinates();
    };
    m_tools->onFullScreen = [this] { m_host.sclFullScreen(); };

    auto* right = new QWidget(split);
    right->setObjectName(QStringLiteral("Panel_RightBase"));
    right->setMinimumWidth(300);
    auto* rv = new QVBoxLayout(right);
    rv->setContentsMargins(2, 2, 2, 2);
    if (!teacher) {
        auto* owner = new QHBoxLayout;
        Label_RmOwnerInfo = new QLabel(right);
        Label_RmOwnerInfo->setObjectName(QStringLiteral("Label_RmOwnerInfo"));
        Label_RmOwnerInfo->setTextFormat(Qt::PlainText);
        Label_RmOwnerInfo->setWordWrap(true);
        QFont big = Label_RmOwnerInfo->font();
        big.setPointSize(big.pointSize() + 2);
        Label_RmOwnerInfo->setFont(big);
        Label_RmOwnerInfo->setStyleSheet(QStringLiteral("color:#800000"));
        owner->addWidget(Label_RmOwnerInfo, 1);
        STmS_OwDisNet = new QLabel(right);
        STmS_OwDisNet->setObjectName(QStringLiteral("STmS_OwDisNet"));
        QFont digits = big;
        digits.setPointSize(big.pointSize() + 6);
        digits.setBold(true);
        STmS_OwDisNet->setFont(digits);
        STmS_OwDisNet->setAlignment(Qt::AlignCenter);
        STmS_OwDisNet->setMinimumWidth(48);
        STmS_OwDisNet->setStyleSheet(QStringLiteral("color:#8b0000;background:#ffffff;padding:0 4px"));
        STmS_OwDisNet->hide();
        owner->addWidget(STmS_OwDisNet);
        rv->addLayout(owner);
        Timer_OwDsNet = new QTimer(this);
        Timer_OwDsNet->setObjectName(QStringLiteral("Timer_OwDsNet"));
        // One countdown step a second. set_VoiceControls starts and stops this timer by the rules'
        // waitRunning.
        Timer_OwDsNet->setInterval(1000);
        connect(Timer_OwDsNet, &QTimer::timeout, this, [this] { tick_OwnerWait(); });
    }
    build_Voice(right, rv);
    auto* pages = new QTabWidget(right);
    pages->setObjectName(QStringLiteral("PageControl1"));
    m_column = new TKQChessRoomColumn(teacher ? KQChessRoomUsers::Kind::Teacher : KQChessRoomUsers::Kind::Pupil,
                                      chesstype, rmid, host.sclColumnHost(), pages);
    m_column->setObjectName(QStringLiteral("TbSht_RmInfo"));
    m_column->onUserMenu = [this](const QString& usid, const QPoint& at, bool fromList) {
        user_Menu(usid, at, fromList);
    };
    pages->addTab(m_column, L.CAP_RMINFOHINT);
    Memo_QPInfo = new QPlainTextEdit(pages);
    Memo_QPInfo->setObjectName(QStringLiteral("Memo_QPInfo"));
    Memo_QPInfo->setReadOnly(true);
    pages->addTab(Memo_QPInfo, L.CAP_SGFINFO);
    rv->addWidget(pages, 1);
    auto* bottom = new QHBoxLayout;
    Btn_RStudy = button(right, "Btn_RStudy", L.CAP_STUDYGO);
    Btn_RMenu = button(right, "Btn_RMenu", L.CAP_MENU);
    Btn_RExtRoom = button(right, "Btn_RExtRoom", L.CAP_EXITROOM);
    bottom->addStretch(1);
    bottom->addWidget(Btn_RStudy);
    bottom->addWidget(Btn_RMenu);
    bottom->addWidget(Btn_RExtRoom);
    rv->addLayout(bottom);
    R_UsOptMenu = new QMenu(this);
    R_UsOptMenu->setObjectName(QStringLiteral("R_UsOptMenu"));
    QMenu* callMng = R_UsOptMenu->addMenu(L.MENU_CALLPTMNG);
    callMng->setObjectName(QStringLiteral("Menu_CallMng"));
    QAction* impolite = callMng->addAction(L.MENU_CMNG_RMIMPOLITE);
    impolite->setObjectName(QStringLiteral("Menu_RmImpolite"));
    connect(impolite, &QAction::triggered, this, [this] { m_host.sclCallManager(get_RoomNum(), 2); });
    R_UsOptMenu->addSeparator();
    QAction* save = R_UsOptMenu->addAction(L.CAP_SGFSAVE);
    save->setObjectName(QStringLiteral("Menu_SaveSGF"));
    connect(save, &QAction::triggered, this, [this] {
        if (m_board)
            m_host.sclSaveRecord(m_chess, m_board->lessonRecordText());
    });
    connect(Btn_RMenu, &QPushButton::clicked, this, [this, save, callMng] {
        // Decided each time the menu opens, since the board's mode changes while the room is in
        // use. A record can be saved only while it is played or studied; without a board the mode
        // counts as none and the entry is off.
        const qint32 m = m_board ? m_board->lessonMode() : KQScl::SCLMD_NONE;
        save->setEnabled(m == KQScl::SCLMD_QPPLAY || m == KQScl::SCLMD_QPSTUDY);
        // A manager calls no manager.
        callMng->setEnabled(!m_host.sclColumnHost().columnOwnUser().ustype_IsNormMng());
        R_UsOptMenu->popup(Btn_RMenu->mapToGlobal(QPoint(0, 0)));
    });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] {
        if (m_board)
            m_host.sclStudyDialog(m_chess, get_RoomNum(), m_board->get_NowStdyDlgQPString(), m_voiceRules.pmDgm);
    });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room_Qry(); });
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
}

TKQChessLessonRoom::~TKQChessLessonRoom()
{
    // The callback captures the room, so it is removed before the members go; on_WaveInData also
    // stops at an empty callback.
    m_voice->onFrames = nullptr;
}

// Makes the rows below the navigation bar: set-up and loading first, recording second. Needs
// Panel_LeftBotmBase with its QVBoxLayout in place, because the rows are added through a
// static_cast of that layout.
void TKQChessLessonRoom::build_Tools()
{
    const TKQGOLangDic& L = m_host.sclLang();
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    ChkBox_Add = new QCheckBox(L.CAP_SCLSETUP, Panel_LeftBotmBase);
    ChkBox_Add->setObjectName(QStringLiteral("ChkBox_Add"));
    Btn_AddRedStone = button(Panel_LeftBotmBase, "Btn_AddRedStone", QString());
    Btn_AddBlackStone = button(Panel_LeftBotmBase, "Btn_AddBlackStone", QString());
    Btn_AddCht = button(Panel_LeftBotmBase, "Btn_AddCht", L.CAP_SCLTEXTMARK);
    for (QPushButton* b : {Btn_AddRedStone, Btn_AddBlackStone, Btn_AddCht})
        b->setCheckable(true);
    Btn_NewBoard = button(Panel_LeftBotmBase, "Btn_NewBoard", L.CAP_NEWINIBOARD);
    Btn_ClearSGF = button(Panel_LeftBotmBase, "Btn_ClearSGF", L.CAP_CLEARBOARD);
    Btn_ClearMark = button(Panel_LeftBotmBase, "Btn_ClearMark", L.CAP_CLEARMARK);
    Btn_LoadSGF = button(Panel_LeftBotmBase, "Btn_LoadSGF", L.CAP_LOADSGFFILE);
    for (QWidget* w : std::initializer_list<QWidget*>{ChkBox_Add, Btn_AddRedStone, Btn_AddBlackStone, Btn_AddCht,
                                                      Btn_NewBoard, Btn_ClearSGF, Btn_ClearMark, Btn_LoadSGF})
        row->addWidget(w);
    row->addStretch(1);
    static_cast<QVBoxLayout*>(Panel_LeftBotmBase->layout())->addLayout(row);

    // The recording controls, shown once the room has a recording host.
    auto* rec = new QHBoxLayout;
    rec->setSpacing(3);
    Btn_StartRec = button(Panel_LeftBotmBase, "Btn_StartRec", L.CAP_STARTREC);
    Btn_PauseRec = button(Panel_LeftBotmBase, "Btn_PauseRec", L.CAP_PAUSEREC);
    Btn_StopRec = button(Panel_LeftBotmBase, "Btn_StopRec", L.CAP_STOPREC);
    ShpLabel_RecTime = new QLabel(Panel_LeftBotmBase);
    ShpLabel_RecTime->setObjectName(QStringLiteral("ShpLabel_RecTime"));
    ShpLabel_RecTime->setStyleSheet(
        QStringLiteral("color: white; background: #a02020; font-weight: bold; padding: 1px 6px;"));
    // Room for the longest time shown ("30 : 00") with its padding.
    QFont bold = ShpLabel_RecTime->font();
    // The style sheet draws the label in bold, so the width is measured in bold too. Of the 16
    // pixels added, 12 are the padding of 6 on each side and 4 are spare.
    bold.setBold(true);
    ShpLabel_RecTime->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("00 : 00")) + 16);
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_StartRec, Btn_PauseRec, Btn_StopRec, ShpLabel_RecTime}) {
        // A widget hidden explicitly stays hidden when its parent is shown, so these wait for
        // set_RecordingHost and set_RecordButtons.
        w->hide();
        rec->addWidget(w);
    }
    rec->addStretch(1);
    static_cast<QVBoxLayout*>(Panel_LeftBotmBase->layout())->addLayout(rec);
    Timer_Rec = new QTimer(this);
    // One tick of the recording's clock; KQChessRec::timeLabel counts ten of them to a second, so
    // the two must change together.
    Timer_Rec->setInterval(100);
    connect(Timer_Rec, &QTimer::timeout, this, [this] { tick_Record(); });
    connect(Btn_StartRec, &QPushButton::clicked, this, [this] { start_Record(); });
    connect(Btn_PauseRec, &QPushButton::clicked, this, [this] { pause_Record(); });
    connect(Btn_StopRec, &QPushButton::clicked, this, [this] { stop_Record(); });

    PopMn_GetSGF = new QMenu(this);
    PopMn_GetSGF->setObjectName(QStringLiteral("PopMn_GetSGF"));
    QAction* local = PopMn_GetSGF->addAction(L.QP_LOCALQP);
    local->setObjectName(QStringLiteral("Mnu_LocalSGF"));
    QAction* server = PopMn_GetSGF->addAction(L.QP_SRVQP);
    server->setObjectName(QStringLiteral("Mnu_ServerSGF"));
    connect(local, &QAction::triggered, this, [this] { load_Local(); });
    connect(server, &QAction::triggered, this, [this] { m_host.sclServerRecords(m_chess, get_RoomNum()); });
    connect(Btn_LoadSGF, &QPushButton::clicked, this,
            [this] { PopMn_GetSGF->popup(Btn_LoadSGF->mapToGlobal(QPoint(0, 0))); });

    // Connected to clicked and not to toggled: setChecked emits no clicked signal, so
    // set_ButtonOpe and the refusal below can set the box without running this handler again.
    connect(ChkBox_Add, &QCheckBox::clicked, this, [this](bool on) {
        if (!m_board)
            return;
        if (!m_board->set_MoadToAdd(on)) {
            // The click has already flipped the box. When the board refuses the mode, the box goes
            // back to what it showed before.
            ChkBox_Add->setChecked(!on);
            return;
        }
        set_ButtonOpe();
    });
    connect(Btn_AddCht, &QPushButton::clicked, this, [this] {
        if (!m_board)
            return;
        m_board->set_LessonAddMode(KQScl::SCLADD_MARK);
        // A second click on a checkable button would release it while the board still places
        // marks, so it is pressed again here and the two piece buttons are released.
        Btn_AddCht->setChecked(true);
        Btn_AddRedStone->setChecked(false);
        Btn_AddBlackStone->setChecked(false);
    });
    connect(Btn_NewBoard, &QPushButton::clicked, this, [this] {
        if (m_board && m_board->set_NewBoardAll())
            set_ButtonOpe();
        Memo_QPInfo->clear();
        m_host.sclCaption();
    });
    connect(Btn_ClearSGF, &QPushButton::clicked, this, [this] {
        if (m_board && m_board->set_ClrBoardAll())
            set_ButtonOpe();
        Memo_QPInfo->clear();
        m_host.sclCaption();
    });
    connect(Btn_ClearMark, &QPushButton::clicked, this, [this] {
        if (m_board)
            m_board->clear_AddMark();
    });
}

// Hands the room its board and finishes what depends on it: the captions, the piece menus, the
// sending and the fitting to the panel. Call it once, since each call makes new menus and connects
// the piece buttons again. The room keeps only the plain pointer, so the board must stay alive as
// long as the room uses it.
void TKQChessLessonRoom::attach_Board(IKQChessLessonBoard* board, const QString& firstCaption,
                                      const QString& secondCaption, const QList<PieceItem>& pieces)
{
    m_board = board;
    Btn_AddRedStone->setText(firstCaption);
    Btn_AddBlackStone->setText(secondCaption);
    const qint32 rmid = get_RoomNum();
    if (m_teacher) {
        // Only a teacher's board gets a sender. The host and the recording receive the same
        // operation with the same values, the recording without the room number; it ignores them
        // while none runs.
        board->set_LessonSend([this, rmid](KQScl::Op op, const QStringList& v) {
            m_host.sclSendOp(m_chess, op, rmid, v);
            m_rec.op(op, v);
        });
        m_column->onChatSent = [this](const QString& text) { m_rec.text(text); };
    }
    // Colour 1 belongs to the first piece button and colour 2 to the second. Each gets its own
    // menu with the same list of pieces.
    for (int colour = 1; colour <= 2; ++colour) {
        QPushButton* b = colour == 1 ? Btn_AddRedStone : Btn_AddBlackStone;
        auto* menu = new QMenu(this);
        menu->setObjectName(colour == 1 ? QStringLiteral("PPMenu_AddRdSt") : QStringLiteral("PPMenu_AddBkSt"));
        for (const PieceItem& p : pieces) {
            QAction* a = menu->addAction(p.caption);
            a->setObjectName(QString(colour == 1 ? "MN_Rd_" : "MN_BK_") + QLatin1String(p.name));
            // Copied because the action is triggered long after the loop, when the reference p is
            // gone.
            const qint32 type = p.type;
            connect(a, &QAction::triggered, this, [this, colour, type] {
                m_board->set_LessonAddMode(KQScl::SCLADD_STONE);
                pick_Piece(colour, type);
                Btn_AddRedStone->setChecked(colour == 1);
                Btn_AddBlackStone->setChecked(colour == 2);
                Btn_AddCht->setChecked(false);
            });
        }
        connect(b, &QPushButton::clicked, this, [b, menu] {
            // The click has pressed the checkable button, but it should look pressed only after a
            // piece was picked. Closing the menu without a choice therefore leaves it released.
            b->setChecked(false);
            menu->popup(b->mapToGlobal(QPoint(0, -1)));
        });
    }
    // The cast holds because the constructor makes this panel as a TBoardPanel.
    static_cast<TBoardPanel*>(Panel_LeftTopBase)->fit = [this] {
        if (m_board)
            m_board->lessonFit();
    };
    set_ButtonOpe();
}

void TKQChessLessonRoom::set_StoneSoundAffect(bool isplay)
{
    if (m_board)
        m_board->lessonSound(isplay);
}

void TKQChessLessonRoom::reset_WebFont()
{
    m_column->reset_WebFont();
}

QString TKQChessLessonRoom::get_FrameTitleInfo() const
{
    // "11 room, Xiangqi lesson", as the Go lesson rooms name themselves, then the record's
    // first line.
    const TKQGOLangDic& L = m_host.sclLang();
    const QString game = get_ChessType() == ChessChinese ? L.CAP_CPCCHS_AB : L.CAP_CPICHS_AB;
    // Takes the second line of the memo, since show_QPInfoMemo puts a rule of equal signs on the
    // first. A memo of rule, "A - B", rule gives "A - B"; an empty memo gives nothing and the
    // title ends after the room's name.
    const QString info = Memo_QPInfo ? Memo_QPInfo->toPlainText().section('\n', 1, 1) : QString();
    return QString::number(get_RoomNum()) + L.USPOS_ROOMHD + QStringLiteral(", ") + game + L.USPOS_RMCLASS +
           (info.isEmpty() ? QString() : "  " + info);
}

// Brings the tools in line with the board's mode. KQScl::buttonsFor decides what is allowed; this
// method only applies it. Call it after whatever may change the mode, as enabled and pressed
// buttons are not updated otherwise. Without a board the mode is none.
void TKQChessLessonRoom::set_ButtonOpe()
{
    const qint32 mode = m_board ? m_board->lessonMode() : KQScl::SCLMD_NONE;
    const KQScl::Buttons b = KQScl::buttonsFor(mode, ChkBox_Add->isChecked());
    if (b.uncheckAdd)
        ChkBox_Add->setChecked(false);
    // The board's mode wins over the box: while pieces are being set up the box is checked, even
    // if the mode was not chosen by a click on it.
    if (mode == KQScl::SCLMD_CBDADD)
        ChkBox_Add->setChecked(true);
    // The entries are matched to the buttons by index, so their order must be that of
    // KQChessRecordPane::Nav.
    const bool nav[KQChessRecordPane::NavCount] = {b.goStart, b.goPres5, b.goPres, b.goNext, b.goNext5, b.goEnd};
    for (int n = 0; n < KQChessRecordPane::NavCount; ++n)
        m_nav->navButton(KQChessRecordPane::Nav(n))->setEnabled(nav[n]);
    m_nav->Btn_Study->setEnabled(b.study);
    m_nav->Btn_Restore->setEnabled(b.restore);
    ChkBox_Add->setEnabled(b.addCheck);
    Btn_AddCht->setEnabled(b.addMark);
    Btn_AddRedStone->setEnabled(b.addRed);
    Btn_AddBlackStone->setEnabled(b.addBlack);
    Btn_NewBoard->setEnabled(b.newBoard);
    Btn_ClearSGF->setEnabled(b.clearBoard);
    Btn_ClearMark->setEnabled(b.clearMark);
    Btn_LoadSGF->setEnabled(b.loadRecord);
    // A button that can no longer be used must not stay pressed, or it would show a tool that the
    // mode does not offer.
    if (!b.addMark)
        Btn_AddCht->setChecked(false);
    if (!b.addRed) {
        Btn_AddRedStone->setChecked(false);
        Btn_AddBlackStone->setChecked(false);
    }
}

void TKQChessLessonRoom::nav(KQChessRecordPane::Nav n)
{
    if (!m_board)
        return;
    switch (n) {
    case KQChessRecordPane::GoStart:
        m_board->doqp_goStart();
        break;
    case KQChessRecordPane::GoPres5:
        m_board->doqp_goPres5();
        break;
    case KQChessRecordPane::GoPres:
        m_board->doqp_goPres();
        break;
    case KQChessRecordPane::GoNext:
        m_board->doqp_goNext();
        break;
    case KQChessRecordPane::GoNext5:
        m_board->doqp_goNext5();
        break;
    case KQChessRecordPane::GoEnd:
        m_board->doqp_goEnd();
        break;
    default:
        break;
    }
}

void TKQChessLessonRoom::load_Local()
{
    const QString path = m_host.sclOpenRecordFile(m_chess);
    if (path.isEmpty() || !m_board)
        return;
    if (m_board->doqp_LoadFromFile(path))
        after_Load();
}

void TKQChessLessonRoom::NtRc_SvSingQP(const QString& qpstr)
{
    if (m_board && m_board->doqp_LoadFromString(qpstr, false)) {
        // A record that arrives as text is written into the recording here, and before after_Load,
        // so that on replay the load comes ahead of any step to the end. The text is the single
        // value that opMessage expects for LDQP.
        m_rec.op(KQScl::Op::LDQP, {qpstr});
        after_Load();
    }
}

// Shared by both ways of loading; the callers have already made sure that there is a board. The
// information and the buttons are brought up to date before the board goes to the last move.
void TKQChessLessonRoom::after_Load()
{
    show_QPInfoMemo();
    set_ButtonOpe();
    m_board->doqp_goEnd();
}

void TKQChessLessonRoom::show_QPInfoMemo()
{
    if (!m_board)
        return;
    const QStringList lines = m_board->lessonRecordInfo();
    // A board with no information to show leaves the former text standing; clearing the memo is
    // left to the operations that empty the board.
    if (lines.isEmpty())
        return;
    const QString rule = QStringLiteral("=============");
    // get_FrameTitleInfo relies on this layout with the rule on the first line, and the host is
    // asked to renew the caption because the title quotes the memo.
    Memo_QPInfo->setPlainText(rule + '\n' + lines.join('\n') + '\n' + rule);
    m_host.sclCaption();
}

// Applies an operation that came from outside to the board. If the board refuses it, the memo and
// the caption stay untouched. A loaded record renews the memo, and CLBD and NBPYMD clear it, since
// the record it described is no longer shown.
void TKQChessLessonRoom::NtRec_Op(KQScl::Op op, const QStringList& values)
{
    if (!m_board || !m_board->apply_Op(op, values))
        return;
    if (op == KQScl::Op::LDQP)
        show_QPInfoMemo();
    else if (op == KQScl::Op::CLBD || op == KQScl::Op::NBPYMD) {
        Memo_QPInfo->clear();
        m_host.sclCaption();
    }
}

// Fills the room on entry, and the order counts. The user rows come first, because the rules are
// told from their number whether others are present. The role's rules follow, then rebuild
// restores the board, and only after that can the memo and the buttons read the right mode.
// rebuild is called without a test, so it must hold a function.
void TKQChessLessonRoom::enter_Room(const TKQGoUserInfo& self, const QString& ownerid, const QString& micuserid,
                                    bool candgm, bool canhnd, const QStringList& uslist, const QStringList& ushndlst,
                                    qint32 rmmode, const std::function<void()>& rebuild)
{
    m_column->add_user(self);
    m_column->add_userList(uslist, ushndlst);
    if (m_teacher)
        m_voiceRules.enter_Teacher(self.user_id, candgm, canhnd, ushndlst);
    else
        m_voiceRules.enter_Pupil(self.user_id, ownerid, micuserid, candgm, canhnd, ushndlst);
    // One row is the user alone; from two rows on somebody else is there to hear.
    m_voiceRules.set_Others(m_column->rowIds().size() > 1);
    // The teacher's panel is not painted while rebuild runs, so the positions in between do not
    // flicker past.
    if (m_teacher)
        Panel_LeftTopBase->setUpdatesEnabled(false);
    rebuild();
    if (m_teacher)
        Panel_LeftTopBase->setUpdatesEnabled(true);
    if (rmmode == KQScl::SCLMD_QPPLAY || rmmode == KQScl::SCLMD_QPSTUDY)
        show_QPInfoMemo();
    set_ButtonOpe();
    set_VoiceControls();
}

// Leaves only after the user agreed, and the question differs while a recording runs. On false
// nothing has changed: recording, voice and room go on.
bool TKQChessLessonRoom::exit_Room_Qry()
{
    const TKQGOLangDic& L = m_host.sclLang();
    if (!m_host.sclAsk(m_rec.recording() ? L.MSG_CTVCD_NT2 : L.MSG_CTVCD_NT3, 20))
        return false;
    end_RecordOnLeaving();
    leave();
    return true;
}

// Leaves without the question, but still ends the recording first, so that one long enough can be
// saved while the room is there.
void TKQChessLessonRoom::exit_Room_Frc()
{
    end_RecordOnLeaving();
    leave();
}

void TKQChessLessonRoom::end_RecordOnLeaving()
{
    // A recording long enough to keep ends and is offered for saving; a shorter one,
    // which a stop would ask about, is let go.
    finish_Record(m_rec.recording() && !m_rec.stopAsks());
}

// ---- recording ----------------------------------------------------------------------

void TKQChessLessonRoom::set_RecordingHost(IKQChessRecordingHost* host)
{
    // A pupil's room keeps no recording host, whatever is passed. Without a host the buttons are
    // hidden, and starting, pausing and stopping return at once.
    m_recHost = m_teacher ? host : nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_StartRec, Btn_PauseRec, Btn_StopRec})
        w->setVisible(m_recHost != nullptr);
    set_RecordButtons();
}

void TKQChessLessonRoom::set_RecordButtons()
{
    const bool on = m_rec.recording();
    // Starting depends on the voice being on, on the host's permission and on no recording
    // running, so this is called again when one of the first two or the recording changes in this
    // room.
    Btn_StartRec->setEnabled(m_rec.startable(m_voiceRules.sound, m_recHost && m_recHost->recCanRecord(m_chess)));
    Btn_PauseRec->setEnabled(on);
    Btn_StopRec->setEnabled(on);
    ShpLabel_RecTime->setVisible(on);
}

void TKQChessLessonRoom::start_Record()
{
    // Tested again although the button was enabled by the same rule, as the voice or the
    // permission may have changed since it was last drawn.
    if (!m_board || !m_rec.startable(m_voiceRules.sound, m_recHost && m_recHost->recCanRecord(m_chess)))
        return;
    // The board's present state is the first message; the operations that follow only make sense
    // from that position.
    m_rec.start(m_board->lessonIniMessage());
    ShpLabel_RecTime->setText(KQChessRec::timeLabel(m_rec.Rec.tm_mark));
    Timer_Rec->start();
    set_RecordButtons();
}

void TKQChessLessonRoom::tick_Record()
{
    if (!m_rec.recording())
        return;
    const bool longest = m_rec.tick();
    ShpLabel_RecTime->setText(KQChessRec::timeLabel(m_rec.Rec.tm_mark));
    if (longest)
        finish_Record(true);
}

void TKQChessLessonRoom::pause_Record()
{
    if (!m_rec.recording() || !m_recHost)
        return;
    // The time stands still while the message is shown.
    m_rec.Rec.is_inpause = true;
    Timer_Rec->stop();
    m_recHost->recTell(m_host.sclLang().MSG_RECPAUSENOTE);
    // The recording may have ended while the message was open. Then neither the pause mark nor the
    // timer may be touched, or the clock would run with nothing to record.
    if (!m_rec.recording())
        return;
    m_rec.Rec.is_inpause = false;
    Timer_Rec->start();
}

void TKQChessLessonRoom::stop_Record()
{
    if (!m_rec.recording() || !m_recHost)
        return;
    // A recording below KQREC_MIN_TICKS is dropped after a yes and goes on after a no. The timer
    // is not stopped for the question, so the time keeps counting while it is open.
    if (m_rec.stopAsks()) {
        QString q = m_host.sclLang().MSG_CTVCD_NT1;
        // The placeholder ends in a second percent sign, which QString::arg would leave in the
        // text, so it is replaced as a whole.
        q.replace(QStringLiteral("%1%"), QString::number(KQREC_MIN_MINUTES));
        if (!m_recHost->recAsk(q, 30))
            return;
        finish_Record(false);
        return;
    }
    finish_Record(true);
}

// The single end of a recording, whether by the button, the longest time, a full sound buffer or
// leaving. It does nothing when none runs, so callers need not ask first. With save false, or
// without a host, the material is discarded.
void TKQChessLessonRoom::finish_Record(bool save)
{
    if (!m_rec.recording())
        return;
    m_rec.Rec.stop();
    // The clock stops and the buttons change before the saving questions appear, so no tick
    // arrives while they are open.
    Timer_Rec->stop();
    set_RecordButtons();
    if (save && m_recHost) {
        // The callbacks take the host and the game by value and do not refer to the room.
        IKQChessRecordingHost* host = m_recHost;
        const qint32 chess = m_chess;
        TKQRecordingSave saving;
        saving.askName = [host, chess] { return host->recSaveFileName(chess); };
        saving.confirmDiscard = [host] { return host->recAsk(KQRecordingDiscardText(), 30); };
        saving.tell = [host](const QString& why) { host->recTell(why); };
        saving.save(m_rec.fileBytes());
    }
    // Cleared only after saving has read the bytes, and also when the user chose not to keep them,
    // so the next recording begins empty.
    m_rec.Rec.clear();
}

void TKQChessLessonRoom::leave()
{
    // The rules wind up the voice first and are told whether the microphone is open. The host
    // hears of the departure last, when the room has nothing left to do.
    m_voiceRules.leave(captureOpen());
    m_host.sclLeaveFullScreen();
    m_host.sclLeave(get_RoomNum());
}

// ---- voice, microphone, hands and users -----------------------------------------------

void TKQChessLessonRoom::build_Voice(QWidget* parent, QBoxLayout* into)
{
    const TKQGOLangDic& L = m_host.sclLang();
    // Two rows: the indicator with the device buttons, then the microphone's buttons.
    auto* devices = new QHBoxLayout;
    auto* mics = new QHBoxLayout;
    for (QHBoxLayout* row : {devices, mics})
        row->setSpacing(3);
    Image_IsSound = new QLabel(parent);
    Image_IsSound->setObjectName(QStringLiteral("Image_IsSound"));
    Image_IsSound->setFixedSize(22, 18);
    Image_IsSound->setPixmap(KQLessonVoice::soundPicture(false));
    devices->addWidget(Image_IsSound);
    auto tool = [&](QHBoxLayout* row, const char* name, const QString& text) {
        auto* b = new QToolButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(text);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Never narrower than the caption.
        b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        row->addWidget(b);
        return b;
    };
    SBtn_SdSet_Mic = tool(devices, "SBtn_SdSet_Mic", L.SCM_MIC);
    SBtn_SdSet_WvVol = tool(devices, "SBtn_SdSet_WvVol", L.CAP_SOUNDVOLUME);
    SBtn_SdSet_Set = tool(devices, "SBtn_SdSet_Set", L.CAP_PTSET);
    if (m_teacher) {
        // Each role gets only its own microphone buttons; the pointers of the other role are what
        // set_VoiceControls tests before using them.
        SBtn_SdSet_RcPw = tool(mics, "SBtn_SdSet_RcPw", L.SCM_RTMIC);
        SBtn_SdSet_RcPw->setEnabled(false);
        // The teacher takes the microphone back by giving it to himself, through the same path as
        // giving it to a pupil.
        connect(SBtn_SdSet_RcPw, &QToolButton::clicked, this, [this] { dNet_Snd_MicUser(m_voiceRules.self); });
    } else {
        SBtn_SdSet_PHand = tool(mics, "SBtn_SdSet_PHand", L.SCM_PHAND);
        SBtn_SdSet_PHand->setCheckable(true);
        SBtn_SdSet_Renp = tool(mics, "SBtn_SdSet_Renp", L.SCM_RTMIC);
        connect(SBtn_SdSet_PHand, &QToolButton::clicked, this, [this] { dNet_Snd_ACHnd(); });
        connect(SBtn_SdSet_Renp, &QToolButton::clicked, this, [this] { give_MicBack(); });
    }
    devices->addStretch(1);
    mics->addStretch(1);
    into->addLayout(devices);
    into->addLayout(mics);

    // The first argument is 1 for the microphone and 0 for the playback, the same numbers that
    // sclVolume takes. Only the playback passes its device along.
    connect(SBtn_SdSet_Mic, &QToolButton::clicked, this, [this] { m_host.sclVolumePopup(1, SBtn_SdSet_Mic, nullptr); });
    connect(SBtn_SdSet_WvVol, &QToolButton::clicked, this,
            [this] { m_host.sclVolumePopup(0, SBtn_SdSet_WvVol, &m_voice->out()); });

    PMnu_SclSet = new QMenu(this);
    PMnu_SclSet->setObjectName(QStringLiteral("PMnu_SclSet"));
    QMenu* rc = PMnu_SclSet->addMenu(L.MENU_SDRC_CAP);
    Menu_SdRcCap = rc->menuAction();
    Menu_SdRcCap->setObjectName(QStringLiteral("Menu_SdRcCap"));
    Menu_SdRc_UDP = rc->addAction(L.MENU_SDRC_UDP, this, [this] { set_RecSoundUdp(true); });
    Menu_SdRc_TCP = rc->addAction(L.MENU_SDRC_TCP, this, [this] { set_RecSoundUdp(false); });
    Menu_SdRc_UDP->setObjectName(QStringLiteral("Menu_SdRc_UDP"));
    Menu_SdRc_TCP->setObjectName(QStringLiteral("Menu_SdRc_TCP"));
    QList<QAction*> checks{Menu_SdRc_UDP, Menu_SdRc_TCP};
    if (m_teacher) {
        Menu_Set_PDgm = PMnu_SclSet->addAction(L.SCM_PMS_DGM, this, [this] { dNet_Snd_PmFtDgm(true); });
        Menu_Set_FDgm = PMnu_SclSet->addAction(L.SCM_FBT_DGM, this, [this] { dNet_Snd_PmFtDgm(false); });
        Menu_Set_PHnd = PMnu_SclSet->addAction(L.SCM_PMS_HND, this, [this] { dNet_Snd_PmFtHnd(true); });
        Menu_Set_FHnd = PMnu_SclSet->addAction(L.SCM_FBT_HND, this, [this] { dNet_Snd_PmFtHnd(false); });
        Menu_Set_PDgm->setObjectName(QStringLiteral("Menu_Set_PDgm"));
        Menu_Set_FDgm->setObjectName(QStringLiteral("Menu_Set_FDgm"));
        Menu_Set_PHnd->setObjectName(QStringLiteral("Menu_Set_PHnd"));
        Menu_Set_FHnd->setObjectName(QStringLiteral("Menu_Set_FHnd"));
        checks << Menu_Set_PDgm << Menu_Set_FDgm << Menu_Set_PHnd << Menu_Set_FHnd;
    }
    // A checkable action flips its own mark when chosen. The handlers all end in
    // set_VoiceControls, which sets the marks from the rules again, so choosing the entry that is
    // already marked does not clear it.
    for (QAction* a : checks)
        a->setCheckable(true);
    // The sound channel can be chosen only while the playback is open, which is looked up each
    // time the menu opens.
    connect(PMnu_SclSet, &QMenu::aboutToShow, this, [this] { Menu_SdRcCap->setEnabled(playbackOpen()); });
    connect(SBtn_SdSet_Set, &QToolButton::clicked, this,
            [this] { PMnu_SclSet->popup(SBtn_SdSet_Set->mapToGlobal(QPoint(SBtn_SdSet_Set->width(), 6))); });
    set_VoiceControls();
}

// Redraws the voice controls from m_voiceRules and decides nothing itself. Call it after each
// change of the rules; it can be called any number of times.
void TKQChessLessonRoom::set_VoiceControls()
{
    const TKQChessLessonVoice& v = m_voiceRules;
    Image_IsSound->setPixmap(KQLessonVoice::soundPicture(v.sound));
    if (SBtn_SdSet_RcPw)
        SBtn_SdSet_RcPw->setEnabled(v.takeBack_Enabled());
    if (SBtn_SdSet_PHand) {
        SBtn_SdSet_PHand->setEnabled(v.hand_Enabled());
        // The click has already flipped this button, so its look is set from the rules, and a hand
        // that may not be raised is never shown as raised.
        SBtn_SdSet_PHand->setChecked(v.hand_Enabled() && v.hand_Down());
    }
    if (SBtn_SdSet_Renp)
        SBtn_SdSet_Renp->setEnabled(v.giveBack_Enabled());
    if (Label_RmOwnerInfo) {
        Label_RmOwnerInfo->setText(v.ownerLabel);
        STmS_OwDisNet->setText(QString::number(v.waitLeft));
        STmS_OwDisNet->setVisible(v.waitShown);
        // The timer is started only when it is not active. Starting a running QTimer begins its
        // second anew, and frequent redraws would then hold the countdown up.
        if (!v.waitRunning)
            Timer_OwDsNet->stop();
        else if (!Timer_OwDsNet->isActive())
            Timer_OwDsNet->start();
    }
    Menu_SdRc_UDP->setChecked(v.udp);
    Menu_SdRc_TCP->setChecked(!v.udp);
    if (m_teacher) {
        // The check marks follow the teacher's own choices only.
        Menu_Set_PDgm->setChecked(v.pmDgm);
        Menu_Set_FDgm->setChecked(!v.pmDgm);
        Menu_Set_PHnd->setChecked(v.pmHnd);
        Menu_Set_FHnd->setChecked(!v.pmHnd);
    }
}

// Sets up the teacher's lesson without lists of users or hands, with diagrams and raised hands
// both permitted. Unlike enter_Room, it leaves the board as it is.
void TKQChessLessonRoom::open_Lesson(const TKQGoUserInfo& self)
{
    m_column->add_user(self);
    m_voiceRules.enter_Teacher(self.user_id, true, true, {});
    m_voiceRules.set_Others(m_column->rowIds().size() > 1);
    set_VoiceControls();
}

void TKQChessLessonRoom::set_IsSound(bool on)
{
    m_voiceRules.set_IsSound(on);
    set_VoiceControls();
    // Only a lesson with voice is recorded.
    if (m_teacher)
        set_RecordButtons();
}

void TKQChessLessonRoom::user_Entered(const TKQGoUserInfo& usinfo)
{
    // The row is added and the presence of others told before the rules learn of the newcomer, so
    // they judge by the new number of users.
    m_column->add_user(usinfo);
    m_voiceRules.set_Others(m_column->rowIds().size() > 1);
    m_voiceRules.user_Entered(usinfo.user_id);
    set_VoiceControls();
}

void TKQChessLessonRoom::user_Left(const QString& usid)
{
    // The row goes first, so that the count is already without the one who left: from two rows to
    // one, the rules hear that nobody else is there.
    m_column->del_user(usid);
    m_voiceRules.set_Others(m_column->rowIds().size() > 1);
    m_voiceRules.user_Left(usid);
    set_VoiceControls();
}

void TKQChessLessonRoom::dNet_Snd_MicUser(const QString& usid)
{
    m_voiceRules.give_Mic(usid);
    set_VoiceControls();
}

void TKQChessLessonRoom::dNet_Snd_PmFtDgm(bool allowed)
{
    m_voiceRules.permit_Dgm(allowed);
    set_VoiceControls();
}

void TKQChessLessonRoom::dNet_Snd_PmFtHnd(bool allowed)
{
    m_voiceRules.permit_Hnd(allowed);
    set_VoiceControls();
}

void TKQChessLessonRoom::set_RecSoundUdp(bool byudp)
{
    m_voiceRules.choose_Channel(byudp, playbackOpen());
    set_VoiceControls();
}

void TKQChessLessonRoom::dNet_Snd_ACHnd()
{
    m_voiceRules.toggle_Hand();
    set_VoiceControls();
}

void TKQChessLessonRoom::give_MicBack()
{
    m_voiceRules.give_Back();
    set_VoiceControls();
}

// Takes raw sound handed in by a caller along the same path as the room's own capture: encoded,
// then to onFrames. Empty input is ignored, and nothing goes on when the encoder returns no bytes.
void TKQChessLessonRoom::on_WaveInData(const char* data, qint32 size)
{
    if (size <= 0 || !data || !m_voice->onFrames)
        return;
    const QByteArray frames = m_voice->encode(QByteArrayView(data, size));
    if (!frames.isEmpty())
        m_voice->onFrames(frames);
}

void TKQChessLessonRoom::dNet_SclRc_WhoMicPw(const QString& usid, qint32 opmark)
{
    m_voiceRules.who_Mic(usid, opmark);
    set_VoiceControls();
}

void TKQChessLessonRoom::dNet_SclRc_PmFtDgm(bool isdon)
{
    m_voiceRules.rc_PermitDgm(isdon);
    set_VoiceControls();
    // A study dialog opened from the room follows the teacher's permission.
    m_host.sclStudyDialogCanDiagram(get_RoomNum(), m_teacher || m_voiceRules.pmDgm);
}

void TKQChessLessonRoom::dNet_SclRc_PmFtHnd(bool isdon)
{
    m_voiceRules.rc_PermitHnd(isdon);
    set_VoiceControls();
}

void TKQChessLessonRoom::dNet_SclRc_UsACHnd(const QString& usid, bool isdon)
{
    m_voiceRules.rc_Hand(usid, isdon);
    set_VoiceControls();
}

void TKQChessLessonRoom::enter_Owner(const QString& nick, qint32 wait)
{
    m_voiceRules.enter_Owner(nick, wait);
    set_VoiceControls();
}

void TKQChessLessonRoom::dNet_SclRc_OwDisnt(qint32 wtsnd)
{
    if (m_teacher)
        return;
    // The owner's id is read from the rules before owner_Lost changes their state. The row is
    // removed and the others are counted first; set_VoiceControls then shows the countdown and
    // starts its timer if the rules ask for it.
    if (!m_voiceRules.owner.isEmpty())
        m_column->del_user(m_voiceRules.owner);
    m_voiceRules.set_Others(m_column->rowIds().size() > 1);
    m_voiceRules.owner_Lost(wtsnd);
    set_VoiceControls();
}

void TKQChessLessonRoom::tick_OwnerWait()
{
    // The rules do the counting; the redraw shows the number that is left and stops the timer once
    // they no longer wait.
    m_voiceRules.tick_Wait();
    set_VoiceControls();
}

void TKQChessLessonRoom::dNet_SclRc_OwDsOff()
{
    // The end of the wait is handled like any departure, for the owner; it means nothing in the
    // teacher's room or when no owner is known.
    if (!m_teacher && !m_voiceRules.owner.isEmpty())
        user_Left(m_voiceRules.owner);
}

void TKQChessLessonRoom::doSclRm_PlaySd(const QByteArray& sddata)
{
    if (m_voice->play(sddata))
        ++m_played;
}

void TKQChessLessonRoom::rec_UsScmDgm(const TKQZerinSmcDgm& dgm)
{
    // Works on a copy because the nickname and the level are filled in from the user data known
    // here. For an unknown user the values that came with the diagram stay.
    TKQZerinSmcDgm copy(dgm);
    if (const TKQGoUserInfo* u = voiceUser(copy.sdgm_usid)) {
        copy.sdgm_usnick = u->user_nickname;
        copy.sdgm_uslvstr = m_chess == ChessInternational ? TKQGoUserInfo::getUserICHSLevelString(u->us_ichs_level)
                                                          : TKQGoUserInfo::getUserCCHSLevelString(u->us_cchs_level);
    }
    // A diagram already listed is not announced twice.
    if (ScmDgm_User.add_SmcDgm(&copy) < 0)
        return;
    // The teacher's diagram is announced in the teacher's form in his pane.
    const bool own = to_OwnerPane(copy.sdgm_usid);
    const QString line =
        TKQGoUtils::get_HtmlUsScmDgmMsgString_New(copy.sdgm_id, copy.sdgm_usid, copy.sdgm_usnick,
                                                  copy.sdgm_uslvstr.toHtmlEscaped(), copy.sdgm_note, QString(), own);
    if (own)
        add_ChatMsgByOwner(line);
    else
        m_column->add_SysInfo(line);
    // Reached only by a diagram that was newly listed, so a repeated one is not recorded twice,
    // and the recording gets the completed nickname and level.
    m_rec.diagram(copy);
}

void TKQChessLessonRoom::open_Diagram(const QString& dgmid)
{
    const TKQZerinSmcDgm* d = ScmDgm_User.get_SmcDgm(dgmid);
    // An id that is not in the list, or a diagram without a record, opens nothing. The teacher may
    // always post diagrams from the dialog, a pupil only while it is permitted.
    if (d && !d->sdgm_qpinfo.isEmpty())
        m_host.sclDiagramDialog(m_chess, get_RoomNum(), *d, m_teacher || m_voiceRules.pmDgm);
}

void TKQChessLessonRoom::add_SysInfo(const QString& webmsg)
{
    m_column->add_SysInfo(webmsg);
}

void TKQChessLessonRoom::add_ChatMsgByOwner(const QString& html)
{
    m_column->add_UpperMsg(html);
}

void TKQChessLessonRoom::user_Menu(const QString& usid, const QPoint& at, bool fromList)
{
    const QString id = usid;
    m_host.sclUserMenu(get_RoomNum(), id, m_voiceRules.gives_Mic(id, fromList), at, [this, id] {
        // Asked again at the moment of choice, since the microphone or the users may have changed
        // while the menu was open.
        if (m_voiceRules.gives_Mic(id, true))
            dNet_Snd_MicUser(id);
    });
}

// The rules' effects.

void TKQChessLessonRoom::voiceSend(KQTrs trs, const QStringList& values)
{
    m_host.sclSendTrs(trs, values);
}

void TKQChessLessonRoom::voiceHello()
{
    m_host.sclUdpHello();
}

// The rules call this to open or close the playback; the volume is fetched from the host at each
// opening, so the latest setting applies.
void TKQChessLessonRoom::voicePlayback(bool open)
{
    if (open)
        m_voice->openPlayback(m_host.sclVolume(0));
    else
        m_voice->closePlayback();
}

void TKQChessLessonRoom::voiceCapture(bool open)
{
    if (open)
        m_voice->openCapture(m_host.sclVolume(1));
    else
        m_voice->closeCapture();
}

void TKQChessLessonRoom::voiceNotice(const QString& text)
{
    // The column takes HTML, so the text is escaped: a "<" in a nickname is shown as a character
    // and not read as a tag.
    if (!text.isEmpty())
        m_column->add_SysInfo(QStringLiteral("<div style=\"color:#800000\">%1</div>").arg(text.toHtmlEscaped()));
}

// The own user is compared first and the hall is searched for the others. Callers must expect
// null, and the data stays the host's.
const TKQGoUserInfo* TKQChessLessonRoom::voiceUser(const QString& usid) const
{
    IKQChessColumnHost& h = m_host.sclColumnHost();
    return usid == h.columnOwnUser().user_id ? &h.columnOwnUser() : h.columnHallUser(usid);
}

// Carries the rules' state over to the rows of the user column. Every hand is set either way, so a
// lowered one disappears too; only the teacher's own row in his room is passed over.
void TKQChessLessonRoom::voiceRows()
{
    const TKQChessLessonVoice& v = m_voiceRules;
    m_column->set_Working(v.working, v.sound);
    m_column->set_Owner(v.owner);
    m_column->set_Mic(v.mic);
    for (const QString& id : m_column->rowIds())
        if (m_column->state().self != id || !m_teacher)
            m_column->set_Hand(id, v.hands.contains(id));
}
