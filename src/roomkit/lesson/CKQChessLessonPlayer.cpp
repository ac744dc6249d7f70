/*
 * Builds the window that replays a recorded lesson: a board panel on the left, and on the right
 * the record info, clocks, seek bar, text pane and room buttons. Recording bytes go to Play, which
 * runs the timeline and calls back into the view methods at the end, where messages become board
 * moves, chat lines or diagram links and clock ticks move the slider. Dialogs, notices and leaving
 * the room go through m_host. The board is attached after construction, so code that uses it first
 * tests m_board. Button states follow what Play reports after each load, seek or replay.
 */
#include "roomkit/lesson/CKQChessLessonPlayer.h"

#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "protocol/CKQTrsBodyReader.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QUrl>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextBrowser>
#include <QIcon>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace {
// Makes a child widget with its object name and caption in one step. B needs a constructor taking
// the parent and a setText; the parent owns the result.
template <class B>
B* named(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new B(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    return b;
}

// The board panel: told of each resize.
class TPanel : public QWidget
{
public:
    using QWidget::QWidget;
    // May be empty: the panel can be resized before build_Ui has assigned it, hence the test in
    // resizeEvent.
    std::function<void()> resized;

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        if (resized)
            resized();
    }
};

// A progress position as a seek takes it: 0 at most 1, 100 at least 99.
int seekPos(int p)
{
    // The ends are widened so that a thumb dropped nearly at an end reaches it: 1 gives 0, 2 stays
    // 2, 98 stays 98, 99 gives 100.
    return p <= 1 ? 0 : p >= 99 ? 100 : p;
}
} // namespace

// Play receives this object as its view before any widget exists, so build_Ui must run first in
// the body. reset_WebFont comes after it because it needs the text pane and the family that
// build_Ui saves in m_paneFamily.
TKQChessLessonPlayer::TKQChessLessonPlayer(qint32 chesstype, IKQChessPlayerHost& host, QWidget* parent)
    : TKQGoFrameInterface(KQChessRec::game(chesstype).playerRoom, parent)
    , Play(this, host.plyDecoder(), host.plyDevices())
    , m_chess(chesstype)
    , m_host(host)
{
    build_Ui();
    reset_WebFont();
}

TKQChessLessonPlayer::~TKQChessLessonPlayer()
{
    // Stopped here while the child widgets are still alive: the QWidget base deletes them only
    // after this body and the members are gone, and playback writes to them.
    Play.Stop_rec();
}

KQRoomKind TKQChessLessonPlayer::get_RoomType() const
{
    return KQChessRec::game(m_chess).playerType;
}

void TKQChessLessonPlayer::set_StoneSoundAffect(bool isplay)
{
    if (m_board)
        m_board->lessonSound(isplay);
}

// Changes the family only, so a size reached by zooming is kept.
void TKQChessLessonPlayer::reset_WebFont()
{
    // The program's font when the setting says so, else the pane's own.
    QFont f = WBS_ShTxt->font();
    const QString family = TKQWebBSUtil::webFontFamily();
    f.setFamily(family.isEmpty() ? m_paneFamily : family);
    WBS_ShTxt->setFont(f);
}

QString TKQChessLessonPlayer::get_FrameTitleInfo() const
{
    return m_host.plyLang().USPOS_RMVDLK;
}

void TKQChessLessonPlayer::build_Ui()
{
    const TKQGOLangDic& L = m_host.plyLang();
    // The object name depends on the game: international chess has its own, and any other type
    // gets the second one.
    setObjectName(m_chess == ChessInternational ? QStringLiteral("TFmICHSRecdLkOn")
                                                : QStringLiteral("TFmCCHSRecdLkOn"));
    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(2, 2, 2, 2);
    top->setSpacing(3);

    auto* panel = new TPanel(this);
    Panel_LeftBase = panel;
    Panel_LeftBase->setObjectName(QStringLiteral("Panel_LeftBase"));
    Panel_LeftBase->setMinimumSize(420, 460);
    // The stretch of 1 gives spare width to the board, as the right column is fixed at 260.
    // Together with margins and spacing the layout needs 2 + 420 + 3 + 260 + 2 = 687 pixels.
    top->addWidget(Panel_LeftBase, 1);
    Btn_ShowCodP = named<QToolButton>(Panel_LeftBase, "Btn_ShowCodP", QStringLiteral("A1"));
    Btn_ShowCodP->setToolTip(L.HINT_BOARDCOD);
    Btn_FullScreenP = named<QToolButton>(Panel_LeftBase, "Btn_FullScreenP", QStringLiteral("[ ]"));
    Btn_FullScreenP->setToolTip(L.CAP_FULLSCREEN);
    for (QToolButton* b : {Btn_ShowCodP, Btn_FullScreenP})
        b->setFixedSize(18, 18);
    // Assigned only once both buttons exist, since place_BoardButtons moves them without testing
    // for null.
    panel->resized = [this] { place_BoardButtons(); };
    connect(Btn_ShowCodP, &QToolButton::clicked, this, [this] {
        if (m_board)
            m_board->lessonCoordinates();
    });
    connect(Btn_FullScreenP, &QToolButton::clicked, this, [this] { m_host.plyFullScreen(); });

    auto* right = new QWidget(this);
    right->setObjectName(QStringLiteral("Panel_RightBase"));
    right->setFixedWidth(260);
    auto* rl = new QVBoxLayout(right);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->setSpacing(3);
    auto* ope = new QWidget(right);
    ope->setObjectName(QStringLiteral("Panel_OpeBase"));
    auto* ol = new QVBoxLayout(ope);
    ol->setContentsMargins(4, 4, 4, 4);
    ol->setSpacing(3);
    Label_QPInfo = named<QLabel>(ope, "Label_QPInfo", L.CAP_SGFINFO);
    Label_QPInfo->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    ol->addWidget(Label_QPInfo);
    Memo_QPInfo = new QPlainTextEdit(ope);
    Memo_QPInfo->setObjectName(QStringLiteral("Memo_QPInfo"));
    Memo_QPInfo->setReadOnly(true);
    Memo_QPInfo->setMaximumHeight(110);
    ol->addWidget(Memo_QPInfo);
    auto* times = new QHBoxLayout;
    times->setSpacing(0);
    Label_NowTm = named<QLabel>(ope, "Label_NowTm", QStringLiteral("00:00:00"));
    Label_NowTm->setStyleSheet(QStringLiteral("color: maroon; font-size: 15px;"));
    Label_RecTm = named<QLabel>(ope, "Label_RecTm", QStringLiteral(" / 00:00:00"));
    Label_RecTm->setStyleSheet(QStringLiteral("color: blue; font-size: 15px;"));
    Lbl_ChgTm = named<QLabel>(ope, "Lbl_ChgTm", QString());
    Lbl_ChgTm->setStyleSheet(QStringLiteral("color: red; font-size: 15px; font-weight: bold;"));
    Lbl_ChgTm->hide();
    times->addWidget(Label_NowTm);
    times->addWidget(Label_RecTm);
    times->addStretch(1);
    times->addWidget(Lbl_ChgTm);
    ol->addLayout(times);
    auto* loads = new QHBoxLayout;
    Btn_LoadRec = named<QPushButton>(ope, "Btn_LoadRec", L.CAP_LOADREC);
    connect(Btn_LoadRec, &QPushButton::clicked, this, [this] { m_host.plyServerLessons(m_chess); });
    SBtn_SdVolum = named<QToolButton>(ope, "SBtn_SdVolum", KQLang().CAP_SDVOLUME);
    SBtn_SdVolum->setToolTip(L.CAP_SOUNDVOLUME);
    connect(SBtn_SdVolum, &QToolButton::clicked, this, [this] { m_host.plyVolumePopup(SBtn_SdVolum, Play.player()); });
    // The local file button is kept hidden, as the player has always had it.
    Button1 = named<QPushButton>(ope, "Button1", QStringLiteral("本地录像"));
    Button1->hide();
    connect(Button1, &QPushButton::clicked, this, [this] { Load_LocalRecData(); });
    loads->addWidget(Btn_LoadRec, 1);
    loads->addWidget(SBtn_SdVolum);
    loads->addWidget(Button1);
    ol->addLayout(loads);
    auto* bar = new QWidget(ope);
    bar->setObjectName(QStringLiteral("Panel_SdValue"));
    auto* bl = new QHBoxLayout(bar);
    bl->setContentsMargins(0, 0, 0, 0);
    SBtn_RePlay = named<QToolButton>(bar, "SBtn_RePlay", QStringLiteral("|<"));
    SBtn_RePlay->setToolTip(L.CAP_PLAYREREPLAY);
    SBtn_Pause = named<QToolButton>(bar, "SBtn_Pause", QStringLiteral("||"));
    SBtn_Pause->setToolTip(L.CAP_PLAYRECPAUSE);
    PlayPgs_Ctrl = new QSlider(Qt::Horizontal, bar);
    PlayPgs_Ctrl->setObjectName(QStringLiteral("PlayPgs_Ctrl"));
    // The slider works in percent of the recording; seekPos, progress_Dragged and showClock rely
    // on this range.
    PlayPgs_Ctrl->setRange(0, 100);
    bl->addWidget(SBtn_RePlay);
    bl->addWidget(SBtn_Pause);
    bl->addWidget(PlayPgs_Ctrl, 1);
    ol->addWidget(bar);
    // A replay can change whether the recording is playable, so the controls are synced after it,
    // and the pause button goes back to its running look.
    connect(SBtn_RePlay, &QToolButton::clicked, this, [this] {
        Play.RecPlay_RePlay();
        sync_PlayControls();
        pause_Look(false);
    });
    connect(SBtn_Pause, &QToolButton::clicked, this, [this] { pause_Clicked(); });
    connect(PlayPgs_Ctrl, &QSlider::sliderMoved, this, [this](int p) { progress_Dragged(p); });
    // Remembered so that the release can tell a plain press from a move. It holds because
    // showClock leaves the slider alone while the thumb is down.
    connect(PlayPgs_Ctrl, &QSlider::sliderPressed, this, [this] { m_pressPos = PlayPgs_Ctrl->value(); });
    connect(PlayPgs_Ctrl, &QSlider::sliderReleased, this, [this] {
        // A release where the thumb was pressed resumes; a new place seeks.
        if (PlayPgs_Ctrl->value() == m_pressPos)
            progress_Released();
        else
            progress_Chosen(PlayPgs_Ctrl->value());
    });
    rl->addWidget(ope);

    WBS_ShTxt = new QTextBrowser(right);
    WBS_ShTxt->setObjectName(QStringLiteral("WBS_ShTxt"));
    // Keeps the browser from navigating by itself, so a click on a link only raises anchorClicked.
    WBS_ShTxt->setOpenLinks(false);
    // A diagram's announcement opens the study window on it.
    connect(WBS_ShTxt, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { open_Diagram(url); });
    // The pane's menu: the font larger, smaller or as set, and the pane emptied.
    WBS_ShTxt->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* paneMenu = new QMenu(this);
    paneMenu->setObjectName(QStringLiteral("PopMenu_WBOpe"));
    const TKQGOLangDic& PL = m_host.plyLang();
    const QFont paneFont = WBS_ShTxt->font();
    // Must be read before reset_WebFont first runs, as that replaces the family; this value is
    // what it falls back to when no family is set.
    m_paneFamily = paneFont.family();
    paneMenu->addAction(PL.MENU_INCFTSIZE, this, [this] { WBS_ShTxt->zoomIn(1); })
        ->setObjectName(QStringLiteral("MnWBOpe_IncFtSz"));
    paneMenu->addAction(PL.MENU_DECFTSIZE, this, [this] { WBS_ShTxt->zoomOut(1); })
        ->setObjectName(QStringLiteral("MnWBOpe_DscFtSz"));
    paneMenu->addAction(PL.MENU_DFTFTSIZE, this, [this, paneFont] { WBS_ShTxt->setFont(paneFont); })
        ->setObjectName(QStringLiteral("MnWBOpe_DftFtSz"));
    paneMenu->addAction(PL.MENU_CLRWBINFO, this, [this] { WBS_ShTxt->clear(); })
        ->setObjectName(QStringLiteral("MnWBOpe_ClrInfo"));
    // The position arrives in the coordinates of the scroll area's viewport, so it is mapped to
    // the screen through the viewport and not the pane.
    connect(WBS_ShTxt, &QWidget::customContextMenuRequested, this,
            [this, paneMenu](const QPoint& at) { paneMenu->popup(WBS_ShTxt->viewport()->mapToGlobal(at)); });
    rl->addWidget(WBS_ShTxt, 1);

    auto* btm = new QWidget(right);
    btm->setObjectName(QStringLiteral("Panel_RBtmBase"));
    auto* bt = new QHBoxLayout(btm);
    bt->setContentsMargins(0, 0, 0, 0);
    bt->setSpacing(3);
    Btn_RStudy = named<QPushButton>(btm, "Btn_RStudy", L.CAP_STUDYGO);
    Btn_RMenu = named<QPushButton>(btm, "Btn_RMenu", L.CAP_MENU);
    Btn_RMenu->setEnabled(false);
    Btn_RExtRoom = named<QPushButton>(btm, "Btn_RExtRoom", L.CAP_EXITROOM);
    for (QPushButton* b : {Btn_RStudy, Btn_RMenu, Btn_RExtRoom})
        bt->addWidget(b, 1);
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { crt_StudyWindow(); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
    rl->addWidget(btm);
    top->addWidget(right);
    // Nothing is loaded yet. Replay is switched off separately because set_PlayControls does not
    // cover it; the first successful load turns it on.
    set_PlayControls(false);
    SBtn_RePlay->setEnabled(false);
}

// Takes the board to drive; this class does not delete it. The two small buttons are raised
// because a board added to the panel after them would otherwise lie on top and hide them.
void TKQChessLessonPlayer::attach_Board(IKQChessLessonBoard* board)
{
    m_board = board;
    Btn_ShowCodP->raise();
    Btn_FullScreenP->raise();
}

void TKQChessLessonPlayer::resizeEvent(QResizeEvent* e)
{
    TKQGoFrameInterface::resizeEvent(e);
    // The panel's own resize hook makes the same call, so one resize of the window may place the
    // buttons and fit the board twice; both must be repeatable.
    place_BoardButtons();
}

void TKQChessLessonPlayer::place_BoardButtons()
{
    const int w = Panel_LeftBase->width(), h = Panel_LeftBase->height();
    // The buttons are 18 pixels square, so an offset of 20 leaves a gap of 2 at the right edge. In
    // a panel of 420 by 460, full screen sits at (400, 3) and coordinates at (400, 440).
    Btn_FullScreenP->move(w - 20, 3);
    Btn_ShowCodP->move(w - 20, h - 20);
    if (m_board)
        m_board->lessonFit();
}

// Switches everything that needs a loaded recording, the study button included. sync_PlayControls
// is narrower and leaves the study button as it is.
void TKQChessLessonPlayer::set_PlayControls(bool on)
{
    PlayPgs_Ctrl->setEnabled(on);
    SBtn_Pause->setEnabled(on);
    Btn_RStudy->setEnabled(on);
}

void TKQChessLessonPlayer::sync_PlayControls()
{
    // Without its sound the recording does not play: pause and the progress bar wait for a
    // replay or another recording.
    PlayPgs_Ctrl->setEnabled(Play.playable());
    SBtn_Pause->setEnabled(Play.playable());
}

// Returns true only when the recording was read and can play. The controls go off first, so both
// failure paths leave them off. Bytes that cannot be read are reported to the user; a recording
// that is read but not playable returns false with no notice from here. The game byte is handed
// over for the game this window was made for.
bool TKQChessLessonPlayer::Load_RecData(const QByteArray& bytes)
{
    set_PlayControls(false);
    if (!Play.Load_RecData(bytes, KQChessRec::game(m_chess).gameByte)) {
        m_host.plyTell(m_host.plyLang().ERR_VDDATA);
        return false;
    }
    if (!Play.playable())
        return false;
    set_PlayControls(true);
    SBtn_RePlay->setEnabled(true);
    pause_Look(false);
    return true;
}

void TKQChessLessonPlayer::Load_LocalRecData()
{
    const QString path = m_host.plyOpenFile(m_chess);
    if (path.isEmpty())
        return;
    // Reached only once a file is chosen, so cancelling the dialog leaves the current recording
    // running. From here on it is stopped, even if the new file then fails to open.
    Play.Stop_rec();
    set_PlayControls(false);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return; // an unreadable file loads nothing, silently
    Load_RecData(f.readAll());
}

// Opens the study window on the position the board shows now; open_Diagram opens the same window
// on a stored diagram instead.
void TKQChessLessonPlayer::crt_StudyWindow()
{
    if (m_board)
        m_host.plyStudyDialog(m_chess, get_RoomNum(), m_board->get_NowStdyDlgQPString());
}

void TKQChessLessonPlayer::exit_Room()
{
    // Playback stops and the controls go off before the host is told, and plyLeave is the last
    // call, so nothing here runs after the host has acted on it.
    Play.Stop_rec();
    set_PlayControls(false);
    m_host.plyLeave(get_RoomNum());
}

void TKQChessLessonPlayer::pause_Clicked()
{
    Play.RecPlay_inChange();
    // The look is read back from the timer after the change instead of being tracked in a flag, so
    // it follows what Play really did.
    pause_Look(!Play.timerActive());
}

void TKQChessLessonPlayer::pause_Look(bool paused)
{
    // Caption and tooltip are set even when a picture is in use; without a picture the caption
    // alone tells the two states apart.
    SBtn_Pause->setText(paused ? QStringLiteral(">") : QStringLiteral("||"));
    SBtn_Pause->setToolTip(paused ? m_host.plyLang().CAP_PLAYRECCONTINUE : m_host.plyLang().CAP_PLAYRECPAUSE);
    const QIcon& icon = paused ? m_continueIcon : m_pauseIcon;
    if (!icon.isNull())
        SBtn_Pause->setIcon(icon);
}

namespace {

// The picture of item i of a normal and a disabled list; none when the pack lacks it.
QIcon packIcon(const QList<QImage>& normal, const QList<QImage>& disabled, int i)
{
    if (i >= normal.size() || normal[i].isNull())
        return {};
    QIcon icon(QPixmap::fromImage(normal[i]));
    // With no disabled picture Qt derives a greyed one from the normal picture, so a short
    // disabled list does no harm.
    if (i < disabled.size() && !disabled[i].isNull())
        icon.addPixmap(QPixmap::fromImage(disabled[i]), QIcon::Disabled);
    return icon;
}

} // namespace

// Replaces captions by pictures where the pack has them; a button whose picture is missing keeps
// its text. The pause and continue pictures are kept in members because pause_Look swaps them
// during play, while the others are set once.
void TKQChessLessonPlayer::set_Pictures(const TKQGoResourceMIX* res)
{
    if (!res)
        return;
    const auto& w = res->SclWvBtnList;
    const auto& wa = res->SclWvBtnAList;
    m_pauseIcon = packIcon(w, wa, 1);
    m_continueIcon = packIcon(w, wa, 2);
    const std::pair<QToolButton*, QIcon> shown[] = {
        {SBtn_RePlay, packIcon(w, wa, 0)},
        {SBtn_SdVolum, packIcon(w, wa, 3)},
        {Btn_ShowCodP, packIcon(res->NormToolsBtnList, res->NormToolsBtnAList, 2)},
        {Btn_FullScreenP, packIcon(res->NormToolsBtnList, res->NormToolsBtnAList, 3)},
    };
    for (const auto& [button, icon] : shown)
        if (!icon.isNull()) {
            button->setIcon(icon);
            // The picture stands for the caption.
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    if (!m_pauseIcon.isNull()) {
        SBtn_Pause->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // The timer is also idle before anything is loaded. Testing that the button is enabled
        // keeps the continue picture for a real pause.
        pause_Look(!Play.timerActive() && SBtn_Pause->isEnabled());
    }
}

void TKQChessLessonPlayer::progress_Dragged(int p)
{
    // The board waits while the thumb moves; the sound plays on.
    Play.holdBoard();
    p = seekPos(p);
    // Shows the time the thumb points at: with all_tm at 3600, position 50 gives 1800 seconds, and
    // 99 counts as 100 and shows the full length.
    Lbl_ChgTm->setText(p == 0 ? QStringLiteral("00:00:00")
                              : TKQGoUtils::get_TimeStringShow(qRound(p / 100.0 * Play.all_tm)));
    Lbl_ChgTm->show();
}

// Ends a press that did not move the thumb: there is no seek, and the board held by
// progress_Dragged goes on. From 99 upwards it is not resumed.
void TKQChessLessonPlayer::progress_Released()
{
    Lbl_ChgTm->hide();
    if (PlayPgs_Ctrl->value() < 99)
        Play.resumeBoard();
}

void TKQChessLessonPlayer::progress_Chosen(int p)
{
    Lbl_ChgTm->hide();
    // The bar is off during the jump, so no second seek can start from it; sync_PlayControls turns
    // it on again if the recording is still playable.
    PlayPgs_Ctrl->setEnabled(false);
    Play.Rec_DoJump(seekPos(p));
    sync_PlayControls();
}

// ---- the timeline's view ----------------------------------------------------------------

void TKQChessLessonPlayer::applyMessage(const TKQGONETSERMessage& msg)
{
    if (!m_board)
        return;
    if (KQChessRec::isIni(m_chess, msg)) {
        if (m_board->apply_RecordedIni(msg)) {
            const qint32 mode = m_board->lessonMode();
            if (mode == KQScl::SCLMD_QPPLAY || mode == KQScl::SCLMD_QPSTUDY)
                show_QPInfo();
        }
        // An opening message ends here even if the board refused it, so it is never tried as
        // another kind.
        return;
    }
    QString text;
    if (KQChessRec::readText(m_chess, msg, text)) {
        // The pane renders HTML, so the text is escaped to appear as it was written.
        add_ChatMsg(text.toHtmlEscaped());
        return;
    }
    if (msg.get_Head_Operation() == KQChessRec::game(m_chess).base + KQRecChs::SMCDGM) {
        const TKQTrsBodyReader b(msg.MSG_Body.get());
        QStringList d;
        // Missing or unreadable fields become empty strings, so d always has seven entries. The
        // count test below then drops a message that carried fewer than seven.
        for (int i = 0; i < 7; ++i)
            d << b.get<QString>(i).value_or(QString());
        if (b.count() < 7)
            return;
        m_diagrams.append(d);
        // The link names the diagram by its place in the list.
        add_ChatMsg(QStringLiteral("%1 (%2): <a href=\"dgm:%4\">%3</a>")
                        .arg(d[5].toHtmlEscaped(), d[6].toHtmlEscaped(), (d[4].isEmpty() ? d[0] : d[4]).toHtmlEscaped())
                        .arg(m_diagrams.size() - 1));
        return;
    }
    KQScl::Op op;
    QStringList values;
    if (!KQChessRec::readOp(m_chess, msg, op, values))
        return;
    // The info box is refreshed only when the board accepted the operation and it was LDQP; other
    // operations leave it alone.
    if (m_board->apply_Op(op, values) && op == KQScl::Op::LDQP)
        show_QPInfo();
}

void TKQChessLessonPlayer::open_Diagram(const QUrl& url)
{
    if (url.scheme() != QLatin1String("dgm"))
        return;
    bool ok = false;
    // For dgm:2 the path is "2". Text that is no number, or an index outside the list, is ignored.
    const int i = url.path().toInt(&ok);
    if (!ok || i < 0 || i >= m_diagrams.size())
        return;
    m_host.plyStudyDialog(m_chess, get_RoomNum(), m_diagrams[i][2]);
}

// Needs a board; applyMessage, its caller, has already checked for one. An empty answer keeps the
// text already shown.
void TKQChessLessonPlayer::show_QPInfo()
{
    const QStringList lines = m_board->lessonRecordInfo();
    if (lines.isEmpty())
        return;
    const QString rule = QStringLiteral("=============");
    Memo_QPInfo->setPlainText(rule + '\n' + lines.join('\n') + '\n' + rule);
}

// Expects finished HTML, so callers must escape plain text first. Each call adds a paragraph of
// its own.
void TKQChessLessonPlayer::add_ChatMsg(const QString& html)
{
    if (html.isEmpty())
        return;
    WBS_ShTxt->append(html);
}

// Empties the pane only. m_diagrams is kept, so the numbers of later links go on from where they
// were.
void TKQChessLessonPlayer::resetText()
{
    WBS_ShTxt->clear();
}

QString TKQChessLessonPlayer::textPane() const
{
    return WBS_ShTxt->toPlainText();
}

void TKQChessLessonPlayer::setBoardVisible(bool on)
{
    if (!m_board)
        return;
    // The board is fitted after it is shown; hiding needs no fit.
    m_board->lessonVisible(on);
    if (on)
        m_board->lessonFit();
}

void TKQChessLessonPlayer::showClock(qint32 nowSec, qint32 allSec, qint32 progress)
{
    Label_NowTm->setText(TKQGoUtils::get_TimeStringShow(nowSec));
    Label_RecTm->setText(QStringLiteral(" / ") + TKQGoUtils::get_TimeStringShow(allSec));
    // A thumb held by the user is not moved: that would pull it away and upset the comparison with
    // m_pressPos on release. The clock labels still run on.
    if (!PlayPgs_Ctrl->isSliderDown()) {
        // Keeps this update from sending valueChanged as if the position had been changed by hand.
        const QSignalBlocker block(PlayPgs_Ctrl);
        PlayPgs_Ctrl->setValue(progress);
    }
}

void TKQChessLessonPlayer::showError(const QString& text)
{
    m_host.plyTell(text);
}

void TKQChessLessonPlayer::soundOff() {}
