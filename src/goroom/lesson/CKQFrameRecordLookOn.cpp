/*
 * Replays a recorded lesson on a local board. Play reads the record and drives the window through
 * the view methods: applyMessage turns a recorded operation into a call on the board Mng_LookOn, a
 * chat line or a diagram, and showClock moves the clock and the progress bar. The buttons and the
 * bar work the other way, into Play, after which sync_PlayControls decides which of them stay
 * usable. The view methods use the widgets of build_Ui without null tests, so nothing may be
 * played before it has run, and playback has to stop before the board goes.
 */
#include "goroom/lesson/CKQFrameRecordLookOn.h"
#include "controls/CKQPlainText.h"

#include "controls/CKQWebPane.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "protocol/CKQTrsBodyReader.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Each entry is read as colour, x, y, while the Stone message in applyMessage has x, y, colour.
// The test asks only whether the three fields are present, so a coordinate of 0 counts: the entry
// 1, 0, 3 becomes the stone x 0, y 3, colour 1. An entry with a missing field is skipped and the
// others keep their order, in which they are later played.
QList<TKQGoStone> stonesOf(const TKQTrsBodyReader& list)
{
    QList<TKQGoStone> out;
    for (int i = 0; i < list.count(); ++i) {
        const TKQTrsBodyReader e = list.sub(i);
        const auto c = e.get<qint32>(0), x = e.get<qint32>(1), y = e.get<qint32>(2);
        if (c && x && y)
            out.append(TKQGoStone(*x, *y, *c));
    }
    return out;
}

// An entry is text, x, y, and only the first character of the text becomes the mark: 12 gives the
// mark 1. An empty text is left out, since at(0) needs a character to read.
QList<Stone_Mark> marksOf(const TKQTrsBodyReader& list)
{
    QList<Stone_Mark> out;
    for (int i = 0; i < list.count(); ++i) {
        const TKQTrsBodyReader e = list.sub(i);
        const auto t = e.get<QString>(0);
        const auto x = e.get<qint32>(1), y = e.get<qint32>(2);
        if (t && !t->isEmpty() && x && y)
            out.append(Stone_Mark{*x, *y, t->at(0), -1});
    }
    return out;
}
} // namespace

// Play is built from the parameter host and not from m_host: the class declares m_host after Play,
// so that reference is not bound yet when Play is constructed. Play also gets this as its view
// before a widget exists.
TFrameRecordLookOn::TFrameRecordLookOn(IKQLessonHost& host, TKQGoResourceMIX* resmix, QWidget* parent)
    : TKQGoFrameInterface(KQRoomRecordPlayer, parent)
    , Play(this, host.ilbcDecoder(), host.waveDevices())
    , m_host(host)
{
    build_Ui(resmix);
}

// The order counts: an operation applied after the reset would go through a null Mng_LookOn in
// applyMessage. The manager is released here while its board widget, a child of this window, still
// exists.
TFrameRecordLookOn::~TFrameRecordLookOn()
{
    Play.Stop_rec();
    Mng_LookOn.reset();
}

// Pause, replay and the progress bar start disabled and wait for Load_RecData to find a recording
// that can be played.
void TFrameRecordLookOn::build_Ui(TKQGoResourceMIX* resmix)
{
    using KQLessonUi::button;
    const TKQGOLangDic& L = KQLang();
    setObjectName(QStringLiteral("TFrameRecordLookOn"));
    KQLessonUi::styleRoom(this);
    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(2, 2, 2, 2);
    auto* left = new QWidget(this);
    auto* ll = new QVBoxLayout(left);
    ll->setContentsMargins(0, 0, 0, 0);
    auto* board = new QWidget(left);
    board->setObjectName(QStringLiteral("Panel_LeftBase"));
    board->setMinimumSize(440, 440);
    ll->addWidget(board, 1);
    // The board starts with 19 lines; the operations IniA, IniD and ReSizeBd of a recording change
    // that through game_resetRoad.
    Mng_LookOn = std::make_unique<TKQGoStudyRMLookOnMng>(board, resmix, 19);
    Mng_LookOn->Room_ID = KQRoomRecordPlayer;
    // The handler is tied to the board widget, which outlives Mng_LookOn in the destructor, hence
    // the null test.
    KQLessonUi::fitOnResize(board, [this] {
        if (Mng_LookOn)
            Mng_LookOn->set_Resize();
    });

    auto* bar = new QWidget(left);
    bar->setObjectName(QStringLiteral("Panel_Tools"));
    auto* bl = new QHBoxLayout(bar);
    bl->setContentsMargins(4, 3, 4, 3);
    SBtn_Pause = button(bar, "SBtn_Pause", QStringLiteral("||"));
    SBtn_Pause->setToolTip(L.CAP_PLAYRECPAUSE);
    SBtn_Pause->setEnabled(false);
    // The caption is read back from the player after the change instead of being flipped, so it
    // shows the state the player really took. Without a player it shows the pause sign.
    connect(SBtn_Pause, &QToolButton::clicked, this, [this] {
        Play.RecPlay_inChange();
        const bool paused = Play.player() && Play.player()->inpause;
        SBtn_Pause->setText(paused ? QStringLiteral(">") : QStringLiteral("||"));
        SBtn_Pause->setToolTip(paused ? KQLang().CAP_PLAYRECCONTINUE : KQLang().CAP_PLAYRECPAUSE);
    });
    SBtn_RePlay = button(bar, "SBtn_RePlay", QStringLiteral("|<"));
    SBtn_RePlay->setToolTip(L.CAP_PLAYREREPLAY);
    SBtn_RePlay->setEnabled(false);
    connect(SBtn_RePlay, &QToolButton::clicked, this, [this] {
        if (!Play.hasMessages())
            return;
        Play.RecPlay_RePlay();
        sync_PlayControls();
    });
    PlayPgs_Ctrl = new QSlider(Qt::Horizontal, bar);
    PlayPgs_Ctrl->setObjectName(QStringLiteral("PlayPgs_Ctrl"));
    // Positions are percentages of the playing time; progress_Dragged, progress_Chosen and
    // showClock share this scale.
    PlayPgs_Ctrl->setRange(0, 100);
    PlayPgs_Ctrl->setEnabled(false);
    connect(PlayPgs_Ctrl, &QSlider::sliderMoved, this, [this](int p) { progress_Dragged(p); });
    // Dragging only pauses and shows the target time. The jump waits for the release, so one drag
    // makes one seek however far the thumb travelled.
    connect(PlayPgs_Ctrl, &QSlider::sliderReleased, this, [this] {
        progress_Released();
        progress_Chosen(PlayPgs_Ctrl->value());
    });
    Label_NowTm = new QLabel(QStringLiteral("00:00:00"), bar);
    Label_NowTm->setObjectName(QStringLiteral("Label_NowTm"));
    Label_RecTm = new QLabel(QStringLiteral(" / 00:00:00"), bar);
    Label_RecTm->setObjectName(QStringLiteral("Label_RecTm"));
    Lbl_ChgTm = new QLabel(bar);
    Lbl_ChgTm->setObjectName(QStringLiteral("Lbl_ChgTm"));
    Lbl_ChgTm->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    Lbl_ChgTm->hide();
    Image_IsSound = new QLabel(bar);
    Image_IsSound->setPixmap(KQLessonUi::soundPicture(true));
    SBtn_SdVolum = button(bar, "SBtn_SdVolum", QStringLiteral("\u266A"));
    SBtn_SdVolum->setToolTip(L.CAP_SOUNDVOLUME);
    connect(SBtn_SdVolum, &QToolButton::clicked, this,
            [this] { m_host.doSDlg_SdVolCtrl(0, SBtn_SdVolum, Play.player()); });
    for (QWidget* w : {static_cast<QWidget*>(SBtn_Pause), static_cast<QWidget*>(SBtn_RePlay)})
        bl->addWidget(w);
    bl->addWidget(PlayPgs_Ctrl, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{Label_NowTm, Label_RecTm, Lbl_ChgTm, SBtn_SdVolum, Image_IsSound})
        bl->addWidget(w);
    ll->addWidget(bar);
    top->addWidget(left, 1);

    auto* right = new QWidget(this);
    right->setFixedWidth(260);
    auto* rl = new QVBoxLayout(right);
    rl->setContentsMargins(0, 0, 0, 0);
    auto* loads = new QHBoxLayout;
    QToolButton* local = button(right, "Btn_LoadLocalRec", L.CAP_LOADLOCALVID);
    connect(local, &QToolButton::clicked, this, [this] { Load_LocalRecData(); });
    loads->addWidget(local);
    Btn_LoadRec = button(right, "Btn_LoadRec", L.CAP_LOADREC);
    // The button stays disabled until toFree_VdListDlg, so a second lesson list cannot be asked
    // for here while one is open.
    connect(Btn_LoadRec, &QToolButton::clicked, this, [this] {
        Btn_LoadRec->setEnabled(false);
        m_host.show_ServerLessons();
    });
    loads->addWidget(Btn_LoadRec);
    loads->addStretch();
    rl->addLayout(loads);
    auto* labels = new QFormLayout;
    auto mk = [&](const char* name, const QString& cap) {
        auto* l = new QLabel(right);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText); // the record's own texts
        labels->addRow(cap + QStringLiteral(": "), l);
        return l;
    };
    Label_BKNick = mk("Label_BKNick", L.CAP_BLACK);
    Label_WTNick = mk("Label_WTNick", L.CAP_WHITE);
    Label_GmType = mk("Label_GmType", L.CAP_SGFTYPE);
    Label_GmCount = mk("Label_GmCount", L.CAP_SGFCOUNT);
    Label_GMResult = mk("Label_GMResult", L.CAP_SGFRESULT);
    auto* head = new QLabel(L.CAP_SGFINFO, right);
    head->setStyleSheet(QStringLiteral("font-weight: bold;"));
    rl->addWidget(head);
    rl->addLayout(labels);
    SWebBws_ShTxt = KQLessonUi::chatPane(
        right, "WBS_ShTxt", m_host, [] { return KQRoomRecordPlayer; }, List_ShowDgm, is_CanDgmMsg,
        [](const QString&) { return false; }, [] { return false; });
    WBS_ShTxt = SWebBws_ShTxt->pane();
    rl->addWidget(WBS_ShTxt, 1);
    // Two rows of two: the captions stay whole in the narrow column.
    auto* btns = new QGridLayout;
    btns->setSpacing(3);
    QToolButton* num = button(right, "Btn_RShowNum", L.CAP_SHOWNUM);
    connect(num, &QToolButton::clicked, this, [this] { Mng_LookOn->to_paintNum(); });
    QToolButton* cod = button(right, "Btn_ShowCodP", QStringLiteral("A1"));
    cod->setToolTip(L.HINT_BOARDCOD);
    connect(cod, &QToolButton::clicked, this, [this] { Mng_LookOn->draw_boardcod(); });
    QToolButton* full = KQLessonUi::fullScreenButton(right, m_host);
    QToolButton* exitBtn = button(right, "Btn_RExtRoom", L.CAP_EXITROOM);
    connect(exitBtn, &QToolButton::clicked, this, [this] { exit_Room(); });
    QToolButton* orbit = button(right, "Btn_ROrbit", L.CAP_ORBITJUDGE);
    connect(orbit, &QToolButton::clicked, this, [this] { toshow_OrbitJudge(); });
    Btn_RStudy = button(right, "Btn_RStudy", L.CAP_STUDYGO);
    connect(Btn_RStudy, &QToolButton::clicked, this, [this] { crt_StudyWindow(); });
    // The player's menu holds no item: shown, but disabled.
    QToolButton* menuBtn = button(right, "Btn_RMenu", L.CAP_MENU);
    menuBtn->setEnabled(false);
    QToolButton* const order[] = {Btn_RStudy, orbit, num, cod, full, menuBtn, exitBtn};
    // Button i goes to row i / 2, column i % 2: menuBtn with index 5 stands in row 2, column 1,
    // and exitBtn with index 6 opens row 3 with a span of 2. A button added to order needs the
    // bound 7 and the index 6 changed with it.
    for (int i = 0; i < 7; ++i) {
        QToolButton* b = order[i];
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The exit button takes the last row whole.
        btns->addWidget(b, i / 2, i % 2, 1, i == 6 ? 2 : 1);
    }
    rl->addLayout(btns);
    top->addWidget(right);
}

QString TFrameRecordLookOn::get_FrameTitleInfo() const
{
    return KQLang().USPOS_RMVDLK;
}

void TFrameRecordLookOn::toshow_OrbitJudge()
{
    KQLessonUi::toggleOrbitJudge(this, *Mng_LookOn, Dlg_OrbitJudge);
}

// Has no effect when the board shows no estimate.
void TFrameRecordLookOn::toclose_OrbitJudge()
{
    if (Mng_LookOn->IsOrbit_Judge)
        Mng_LookOn->orbit_cancel();
}

// The record is owned here and freed when the if statement ends, so the host has it by reference
// for the length of the call only. A null result opens no dialog.
void TFrameRecordLookOn::crt_StudyWindow()
{
    // Diagrams may be posted from it, not into this local room.
    if (std::unique_ptr<TKQGoSGFInfo> rec = Mng_LookOn->get_NowStudyDlgSgfObj())
        m_host.toShowStudyDlg_Go(get_RoomNum(), *rec, true, false);
}

void TFrameRecordLookOn::reset_GoImg()
{
    Mng_LookOn->reset_GoImg(Mng_LookOn->Resource_Mix);
}

// True means that the record was read, not that it plays: without usable sound the result is still
// true, with pause, replay and the bar disabled.
bool TFrameRecordLookOn::Load_RecData(const QByteArray& bytes)
{
    // The picture goes back to sound on before the load, so that a soundOff() made during loading
    // is not painted over.
    Image_IsSound->setPixmap(KQLessonUi::soundPicture(true));
    if (!Play.Load_RecData(bytes)) {
        KQRoomHost()->Show_KQFMsgDlg(KQLang().ERR_VDDATA, 20);
        return false;
    }
    // Without its sound the recording does not play: its controls stay off.
    const bool playing = Play.playable();
    SBtn_Pause->setEnabled(playing);
    SBtn_RePlay->setEnabled(playing);
    PlayPgs_Ctrl->setEnabled(playing);
    return true;
}

// A cancelled file dialog leaves the running playback alone. Once a file is chosen playback stops,
// even if the file then proves unreadable or too large.
void TFrameRecordLookOn::Load_LocalRecData()
{
    const QString path = m_host.ask_OpenFileName(QStringLiteral("rec file ") + KQREC_FILTER_GO,
                                                 KQCoreSvc().programDir() + QStringLiteral("self/"));
    if (path.isEmpty())
        return;
    Play.Stop_rec();
    QFile f(path);
    // The size is tested before readAll, so a file above kMaxRecordData is refused without being
    // read into memory.
    if (!f.open(QIODevice::ReadOnly) || f.size() > TKQGoRecdUtils::kMaxRecordData) {
        KQRoomHost()->Show_KQFMsgDlg(KQLang().ERR_VDDATA, 20);
        return;
    }
    Load_RecData(f.readAll());
}

// Playback stops before the close request, so that no sound or operation runs on while the host
// closes the room.
void TFrameRecordLookOn::exit_Room()
{
    Play.Stop_rec();
    KQRoomHost()->post_CloseRoom(KQRoomRecordPlayer, false);
}

// Shows the time to which a release at p would jump. The ends snap: with all_tm at 600, p 50 gives
// 300 seconds, p 1 gives 0 and p 99 gives 600. The division by 100.0 keeps the fraction; in whole
// numbers 50 / 100 would be 0.
void TFrameRecordLookOn::progress_Dragged(int p)
{
    Play.RecPlay_Pause();
    const int pos = p <= 1 ? 0 : (p >= 99 ? 100 : p);
    const qint32 secs = qRound(pos / 100.0 * Play.all_tm);
    Lbl_ChgTm->setText(TKQGoUtils::get_TimeStringShow(secs));
    Lbl_ChgTm->show();
}

void TFrameRecordLookOn::progress_Released()
{
    Lbl_ChgTm->hide();
}

// Snaps exactly as progress_Dragged does, so the jump goes to the time the red label showed.
// Without messages there is nothing to seek in, and only the label is hidden.
void TFrameRecordLookOn::progress_Chosen(int p)
{
    Lbl_ChgTm->hide();
    if (!Play.hasMessages())
        return;
    Play.Rec_DoJump(p <= 1 ? 0 : (p >= 99 ? 100 : p));
    sync_PlayControls();
}

// SBtn_RePlay is not touched here, so after a failed seek it is still there to start again.
void TFrameRecordLookOn::sync_PlayControls()
{
    // A seek or replay whose sound failed leaves pause and the progress bar off.
    SBtn_Pause->setEnabled(Play.playable());
    PlayPgs_Ctrl->setEnabled(Play.playable());
}

// ---- the view -----------------------------------------------------------------------

void TFrameRecordLookOn::add_ChatMsg(const QString& html)
{
    SWebBws_ShTxt->add_WebShowMsg(html);
}

void TFrameRecordLookOn::resetText()
{
    SWebBws_ShTxt->clr_AllWBInfo();
}

QString TFrameRecordLookOn::textPane() const
{
    return SWebBws_ShTxt->shownText();
}

void TFrameRecordLookOn::setBoardVisible(bool on)
{
    Mng_LookOn->set_Visible(on);
}

// While the user holds the thumb only the clock labels change; otherwise playback would pull the
// thumb away from him. The blocker makes setValue a mere display change without valueChanged.
void TFrameRecordLookOn::showClock(qint32 nowSec, qint32 allSec, qint32 progress)
{
    Label_NowTm->setText(TKQGoUtils::get_TimeStringShow(nowSec));
    Label_RecTm->setText(QStringLiteral(" / ") + TKQGoUtils::get_TimeStringShow(allSec));
    if (!PlayPgs_Ctrl->isSliderDown()) {
        const QSignalBlocker block(PlayPgs_Ctrl);
        PlayPgs_Ctrl->setValue(progress);
    }
}

void TFrameRecordLookOn::showError(const QString& text)
{
    KQRoomHost()->Show_KQFMsgDlg(text, 20);
}

// The picture stays off until the next Load_RecData.
void TFrameRecordLookOn::soundOff()
{
    Image_IsSound->setPixmap(KQLessonUi::soundPicture(false));
}

// Called only after load_SGFString returned more than 0, so SGF_Info describes the game on the
// board.
void TFrameRecordLookOn::show_RecordLabels()
{
    const TKQGoSGFInfo& r = *Mng_LookOn->SGF_Info;
    KQSetPlainText(Label_BKNick, r.game_black);
    KQSetPlainText(Label_WTNick, r.game_white);
    Label_GmType->setText(KQLessonUi::handicapText(r));
    Label_GmCount->setText(QString::number(r.stone_id.size()));
    KQSetPlainText(Label_GMResult, r.get_ResultString());
}

void TFrameRecordLookOn::clear_RecordLabels()
{
    for (QLabel* l : {Label_BKNick, Label_WTNick, Label_GmType, Label_GmCount, Label_GMResult})
        l->clear();
}

// Carries out one recorded operation. The fields a case needs are tested first, and a message that
// lacks one is passed over, as is an unknown operation, so playback goes on with the next.
void TFrameRecordLookOn::applyMessage(const TKQGONETSERMessage& msg)
{
    TKQGoStudyRMLookOnMng& m = *Mng_LookOn;
    const TKQTrsBodyReader body(msg.MSG_Body.get());
    // The jump follows the load because the number counts moves of the loaded game. The result
    // tells IniC whether the body held both the text and the number.
    auto loadAndJump = [&](const TKQTrsBodyReader& b) {
        const auto sgf = b.get<QString>(0);
        const auto n = b.get<qint32>(1);
        if (!sgf || !n)
            return false;
        if (m.load_SGFString(*sgf) > 0)
            show_RecordLabels();
        m.go_ToNum(*n);
        return true;
    };
    // The labels are emptied with the board, because the game they describe is gone after a change
    // of size.
    auto resetSize = [&](qint32 size) {
        m.clear_RMBoard();
        clear_RecordLabels();
        m.game_resetRoad(size);
    };
    auto addAll = [&](const QList<TKQGoStone>& stones, const QList<Stone_Mark>& marks) {
        for (const TKQGoStone& st : stones)
            m.add_Stone(st.pos_x, st.pos_y, st.st_color, true);
        for (const Stone_Mark& mk : marks)
            m.add_CNMark(mk.x, mk.y, mk.adchr);
    };
    switch (msg.get_Head_Operation()) {
    case KQRecGo::IniA:
        if (const auto size = body.get<qint32>(0)) {
            resetSize(*size);
            addAll(stonesOf(body.sub(1)), marksOf(body.sub(2)));
        }
        break;
    case KQRecGo::IniB:
        loadAndJump(body);
        break;
    // A game with a study on top of it. set_ToStudyPlay stands between the jump and the stones, so
    // that these are added to the study and not to the game.
    case KQRecGo::IniC:
        if (loadAndJump(body)) {
            m.set_ToStudyPlay();
            addAll(stonesOf(body.sub(2)), marksOf(body.sub(3)));
        }
        break;
    // Fields 1 and 3 are the stones and marks of the base position, 2 and 4 those of the study.
    // The base goes on before set_ToStudyPlay and the study after it; in another order the two
    // could not be told apart.
    case KQRecGo::IniD:
        if (const auto size = body.get<qint32>(0)) {
            resetSize(*size);
            addAll(stonesOf(body.sub(1)), marksOf(body.sub(3)));
            m.set_ToStudyPlay();
            addAll(stonesOf(body.sub(2)), marksOf(body.sub(4)));
        }
        break;
    case KQRecGo::Stone: {
        const auto x = body.get<qint32>(0), y = body.get<qint32>(1), c = body.get<qint32>(2);
        if (x && y && c)
            m.add_Stone(*x, *y, *c, true);
        break;
    }
    case KQRecGo::Mark: {
        const auto x = body.get<qint32>(0), y = body.get<qint32>(1);
        const auto t = body.get<QString>(2);
        if (x && y && t && !t->isEmpty())
            m.add_CNMark(*x, *y, t->at(0));
        break;
    }
    case KQRecGo::ClrMark:
        m.clear_Marks();
        break;
    case KQRecGo::Back:
        m.go_Pres();
        break;
    case KQRecGo::Back5:
        m.go_Pres5();
        break;
    case KQRecGo::Start:
        m.go_Start();
        break;
    case KQRecGo::Next:
        m.go_Next();
        break;
    case KQRecGo::Next5:
        m.go_Next5();
        break;
    // Serves two actions of the teaching room: nav_Jump, and nav_End, which has no operation of
    // its own.
    case KQRecGo::Jump:
        if (const auto n = body.value<qint32>())
            m.go_ToNum(*n);
        break;
    case KQRecGo::ReSizeBd:
        if (const auto n = body.value<qint32>())
            resetSize(*n);
        break;
    case KQRecGo::LoadSGF:
        if (const auto t = body.value<QString>(); t && m.load_SGFString(*t) > 0)
            show_RecordLabels();
        break;
    case KQRecGo::BeginStudy:
        m.set_ToStudyPlay();
        break;
    case KQRecGo::EndStudy:
        m.set_ToStudyOnly();
        break;
    case KQRecGo::ClrBoard:
        m.clear_RMBoard();
        clear_RecordLabels();
        break;
    // chat_Sent records the text as typed, so it is escaped here before it goes to the pane as
    // HTML.
    case KQRecGo::ShowTxt:
        if (const auto t = body.value<QString>()) {
            add_ChatMsg(KQHtmlEscape(*t));
        }
        break;
    // A diagram counts only with all seven fields. A gap would shift those behind it: without
    // field 4, f[4] would hold the nickname instead of the note, so any other count drops the
    // message.
    case KQRecGo::SmcDgm: {
        QStringList f;
        for (int i = 0; i < 7; ++i)
            if (const auto t = body.get<QString>(i))
                f << *t;
        if (f.size() != 7)
            break;
        TKQZerinSmcDgm d;
        d.sdgm_id = f[0];
        d.sdgm_usid = f[1];
        d.sdgm_qpinfo = f[2];
        d.sdgm_admkinfo = f[3];
        d.sdgm_note = f[4];
        d.sdgm_usnick = f[5];
        d.sdgm_uslvstr = f[6];
        // The pane was built with List_ShowDgm, so the diagram joins the list before the line that
        // announces it.
        List_ShowDgm.append(d);
        // The level text of a recording is outside input: the line builder takes it as HTML.
        add_ChatMsg(TKQGoUtils::get_HtmlUsScmDgmMsgString_New(
            d.sdgm_id, d.sdgm_usid, d.sdgm_usnick, KQHtmlEscape(d.sdgm_uslvstr), d.sdgm_note, QString(), false));
        break;
    }
    default:
        break;
    }
}

void TFrameRecordLookOn::toFree_VdListDlg()
{
    if (Btn_LoadRec)
        Btn_LoadRec->setEnabled(true);
}
