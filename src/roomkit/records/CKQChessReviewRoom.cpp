/*
 * Runs a room where one chess record at a time is loaded, stepped through and studied, with a pane
 * beside the board. Every load goes through a board_ hook; on success the information lines,
 * buttons and title follow, while a refused load tells the user and leaves the rest alone.
 * is_bocqp, ScmDgm_BOC and Now_StIdx together decide what the pane shows, so they change together
 * whenever a new record is accepted. Steps reach the board first and the pane second, and a link
 * clicked in the pane leads back to a diagram of the shown move.
 */
#include "roomkit/records/CKQChessReviewRoom.h"

#include "controls/CKQWebPane.h"
#include "core/CKQTextJoin.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/boards/CKQChessBoardTools.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/records/CKQServerRecordsDlg.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

namespace RP = KQChessRecordPane;

// ---- diagrams ------------------------------------------------------------------------

void TKQReviewDiagrams::reset(const QList<TKQZerinSmcDgm>& dgms)
{
    // An entry is dropped only when id, note and record text are all empty. One with just a note
    // is kept, in arrival order under its move, so readers must still check sdgm_qpinfo.
    m_byMove.clear();
    for (const TKQZerinSmcDgm& d : dgms)
        if (!d.sdgm_id.isEmpty() || !d.sdgm_note.isEmpty() || !d.sdgm_qpinfo.isEmpty())
            m_byMove[d.sdgm_stdidx].push_back(d);
}

// The pointer leads into m_byMove and is good only until the next reset() or clear(). A move
// without diagrams gives null, not an empty list.
const std::vector<TKQZerinSmcDgm>* TKQReviewDiagrams::at(int stidx) const
{
    const auto it = m_byMove.find(stidx);
    return it == m_byMove.end() ? nullptr : &it->second;
}

// Only the given move is searched, so the same id under another move is not found; of two equal
// ids at one move the first wins.
const TKQZerinSmcDgm* TKQReviewDiagrams::find(int stidx, const QString& id) const
{
    if (const auto* list = at(stidx))
        for (const TKQZerinSmcDgm& d : *list)
            if (d.sdgm_id == id)
                return &d;
    return nullptr;
}

// ---- the room ------------------------------------------------------------------------

TKQChessReviewRoom::TKQChessReviewRoom(TKQRoomHost* host, const Game& game, QWidget* parent)
    : TKQGoFrameInterface(game.roomId, parent)
    , m_host(host)
    , m_game(game)
{
    setObjectName(game.chessType == ChessChinese ? QStringLiteral("TFMCCQPPc") : QStringLiteral("TFMICQPPc"));
    // Made here rather than in ini_Room(), because the game's room builds its board manager on
    // this panel before it calls ini_Room().
    Panel_BDBase = new QWidget(this);
    Panel_BDBase->setObjectName(QStringLiteral("Panel_BDBase"));
    Panel_BDBase->setMinimumSize(300, 300);
}

TKQChessReviewRoom::~TKQChessReviewRoom()
{
    if (m_list)
        m_list->close();
    // The list is created without a parent widget, so the room owns it. The game's room and its
    // board manager are already destroyed at this point, so no board_ hook may be called from
    // here.
    delete m_list;
}

// Must not run from this class's constructor: set_ButtonOpe() near the end calls board_Mode(),
// which is pure virtual here and needs the game's manager.
void TKQChessReviewRoom::ini_Room(TKQServerRecordsDlg* list)
{
    const TKQGOLangDic& L = m_host->LANG_DIC();
    m_list = list;
    m_list->set_ServQPAll(true);
    m_list->set_RoomID(m_game.roomId);
    m_list->set_CaptionPrefix(L.QP_QPAPPC);

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("Panel_LtBase"));
    auto* ll = new QVBoxLayout(left);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->setSpacing(0);
    Panel_BDBase->setParent(left);
    ll->addWidget(Panel_BDBase, 1);
    m_nav = new TKQChessNavBar(L, true, true, left);
    ll->addWidget(m_nav);
    m_nav->onStep = [this](RP::Nav s) { do_Step(s); };
    m_nav->onStudy = [this] {
        if (board_Study(true))
            set_ButtonOpe();
    };
    // The index is read after the study has ended, so the pane is matched to the move the board
    // stands at then. This happens even when board_Study() returns false; only the button refresh
    // depends on it.
    m_nav->onRestore = [this] {
        if (board_Study(false))
            set_ButtonOpe();
        chg_ShowStepIdx(board_Index());
    };
    root->addWidget(left, 1);

    m_tools = new TKQChessBoardTools(Panel_BDBase, false, L);
    m_tools->toolbar = m_nav;
    m_tools->onRelayout = [this] { board_Relayout(); };
    m_tools->onCoord = [this] { board_Coord(); };
    m_tools->onFlip = [this] { board_Flip(); };
    m_tools->onFullScreen = [this] {
        // This is the room's own callback, looked up at the click, so the main window may set it
        // after the controls are built.
        if (onFullScreen)
            onFullScreen();
    };

    auto* right = new QWidget(this);
    right->setObjectName(QStringLiteral("Panel_RtBase"));
    right->setFixedWidth(262);
    // Without this a plain child widget would not paint its palette's window colour, and the white
    // set below would not show.
    right->setAutoFillBackground(true);
    QPalette pal = right->palette();
    pal.setColor(QPalette::Window, Qt::white);
    right->setPalette(pal);
    auto* rl = new QVBoxLayout(right);
    rl->setContentsMargins(4, 4, 4, 4);
    auto* split = new QSplitter(Qt::Vertical, right);
    auto* info = new QWidget(split);
    info->setObjectName(QStringLiteral("Panel_QPBsInfo"));
    auto* il = new QVBoxLayout(info);
    il->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    auto* label = new QLabel(L.CAP_SGFINFO, info);
    label->setObjectName(QStringLiteral("Label_QPBsInfo"));
    head->addWidget(label, 1);
    auto* clr = new QPushButton(L.CAP_CLRMEMOINFO, info);
    clr->setObjectName(QStringLiteral("Btn_ClrInfo"));
    // The memo does not exist yet; the lambda captures the room and reads the member at the click,
    // when it is set.
    connect(clr, &QPushButton::clicked, this, [this] { Memo_QPInfo->clear(); });
    head->addWidget(clr);
    il->addLayout(head);
    Memo_QPInfo = new QPlainTextEdit(info);
    Memo_QPInfo->setObjectName(QStringLiteral("Memo_QPInfo"));
    Memo_QPInfo->setReadOnly(true);
    il->addWidget(Memo_QPInfo, 1);
    auto* dgm = new QWidget(split);
    dgm->setObjectName(QStringLiteral("Panel_QPDgmInfo"));
    auto* dl = new QVBoxLayout(dgm);
    dl->setContentsMargins(0, 0, 0, 0);
    WB_GMVaryMsg = new TKQWebPane(dgm);
    WB_GMVaryMsg->setObjectName(QStringLiteral("WB_GMVaryMsg"));
    dl->addWidget(WB_GMVaryMsg);
    auto* hook = new TDHTMLEvent(this);
    // The handler ignores its argument and takes the id of the clicked diagram from the page's
    // hd_scdgmpt value.
    WB_GMVaryMsg->hookEvent(QStringLiteral("hd_scdgevent"), hook->HookEventHandler([this](QObject*) {
        on_DiagramLink(WB_GMVaryMsg->paramValue(QStringLiteral("hd_scdgmpt")));
    }));
    split->addWidget(info);
    split->addWidget(dgm);
    // Half and half.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    // The splitter scales these to the height it gets, so only their ratio counts: 300 to 300
    // starts both panes equal.
    split->setSizes({300, 300});
    rl->addWidget(split, 1);
    auto* tools = new QWidget(right);
    tools->setObjectName(QStringLiteral("Panel_BtTools"));
    auto* tl = new QGridLayout(tools);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->setSpacing(2);
    // The load button stands with the room's buttons, where a narrow board leaves it in view.
    Btn_LoadSGF = new QPushButton(L.CAP_LOADSGFFILE, tools);
    Btn_LoadSGF->setObjectName(QStringLiteral("Btn_LoadSGF"));
    Btn_RStudy = new QPushButton(L.CAP_STUDYGO, tools);
    Btn_RStudy->setObjectName(QStringLiteral("Btn_RStudy"));
    Btn_RMenu = new QPushButton(L.CAP_MENU, tools);
    Btn_RMenu->setObjectName(QStringLiteral("Btn_RMenu"));
    Btn_RExtRoom = new QPushButton(L.CAP_EXITROOM, tools);
    Btn_RExtRoom->setObjectName(QStringLiteral("Btn_RExtRoom"));
    // The leave button beside the load button, of its height as every button of the strip.
    tl->addWidget(Btn_LoadSGF, 0, 0);
    tl->addWidget(Btn_RStudy, 1, 0);
    tl->addWidget(Btn_RMenu, 2, 0);
    tl->addWidget(Btn_RExtRoom, 0, 1);
    rl->addWidget(tools);
    root->addWidget(right);
    connect(Btn_LoadSGF, &QPushButton::clicked, this, [this] {
        const TKQGOLangDic& l = m_host->LANG_DIC();
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("PopMn_GetSGF"));
        menu.addAction(l.MENU_LOCALSGF, this, [this] { do_LoadLocal(); })->setObjectName("Mnu_LocalSGF");
        menu.addSeparator();
        menu.addAction(l.MENU_SERVERSGF, this, [this] { do_ShowServerList(); })->setObjectName("Mnu_ServerSGF");
        // exec() blocks until the menu closes, which is why the menu can live on the stack. It
        // opens 68 pixels above the button's top edge.
        menu.exec(Btn_LoadSGF->mapToGlobal(QPoint(0, -68)));
    });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { do_StudyDialog(); });
    connect(Btn_RMenu, &QPushButton::clicked, this, [this] { do_Menu(); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
    // after_LoadAttempt() enables the study button. Nothing in this class enables the menu button,
    // so a game's room with a menu has to do that itself.
    Btn_RStudy->setEnabled(false);
    Btn_RMenu->setEnabled(false);
    set_ButtonOpe();
    show_PlainPage();
}

QString TKQChessReviewRoom::get_FrameTitleInfo() const
{
    const TKQGOLangDic& L = m_host->LANG_DIC();
    QString t = L.QP_QPAPPC;
    const int mode = board_Mode();
    if (mode != RP::ModeRecord && mode != RP::ModeStudy)
        return t;
    const QStringList s = board_ShortInfo();
    // A short list leaves the part built so far.
    if (s.size() < 2)
        return t;
    // The short list names black second, yet the title puts black first: {A, B, C} gives B with
    // the black word, VS, A with secondSide, then C. Entry 7 is added only when the list has at
    // least eight entries.
    t += QStringLiteral("  ") + s[1] + QStringLiteral("【") + L.CAP_BLACK + QStringLiteral("】") +
         QStringLiteral(" VS  ") + s[0] + QStringLiteral("【") + m_game.secondSide + QStringLiteral("】   ");
    if (s.size() > 2)
        t += s[2];
    if (s.size() > 7)
        t += QStringLiteral("   ") + s[7];
    return t;
}

void TKQChessReviewRoom::reset_GoImg()
{
    board_Relayout();
}

void TKQChessReviewRoom::add_ChatMsg(const QString& html)
{
    // The line bypasses m_paneHtml, so paneHtml() still returns the last page given to
    // set_PaneHtml().
    if (!html.isEmpty())
        WB_GMVaryMsg->appendLine(html, TKQWebBSUtil::kKeptLines);
}

void TKQChessReviewRoom::exit_Room()
{
    m_host->post_CloseRoom(m_game.roomId, false);
}

// To be called after whatever may change the board's mode, namely a load or the start or end of a
// study; the buttons do not follow the mode by themselves.
void TKQChessReviewRoom::set_ButtonOpe()
{
    m_nav->set_ButtonOpe(board_Mode());
    m_tools->set_FlipEnabled(board_Mode() != RP::ModeEmpty);
}

void TKQChessReviewRoom::add_RecordInfo()
{
    for (const QString& line : RP::recordInfoLines(board_Info()))
        Memo_QPInfo->appendPlainText(line);
    // Information is appended below that of earlier records. The explicit scroll shows the new
    // lines even when the user had scrolled up, where appendPlainText() alone would leave the
    // view.
    Memo_QPInfo->verticalScrollBar()->setValue(Memo_QPInfo->verticalScrollBar()->maximum());
}

void TKQChessReviewRoom::toShow_QPStdStpNote(const QString& note)
{
    for (const QString& line : RP::studyNoteLines(note))
        Memo_QPInfo->appendPlainText(line);
}

// Nothing is disabled on a refusal, as the earlier record is still shown. A local file with
// studyAfterFile false likewise leaves the button as it was.
void TKQChessReviewRoom::after_LoadAttempt(bool ok, bool fromServer)
{
    // The study dialog is offered once a server record has loaded.
    if (ok && (fromServer || m_game.studyAfterFile))
        Btn_RStudy->setEnabled(true);
}

void TKQChessReviewRoom::do_LoadLocal()
{
    // A cancelled dialog and an unset askOpenPath both give an empty path, which ends here without
    // counting as a load attempt.
    const QString path =
        askOpenPath ? askOpenPath(KQJoin::aside(m_host->LANG_DIC().MSG_SGFFILE, m_game.fileFilter)) : QString();
    if (!path.isEmpty())
        load_LocalQPFile(path);
}

void TKQChessReviewRoom::load_LocalQPFile(const QString& path)
{
    const bool ok = board_LoadFile(path);
    if (ok) {
        // Calls the board directly and not do_Step(): the diagram state still belongs to the
        // previous record, and do_Step() could turn the pane to one of its pages.
        board_Step(RP::GoEnd);
        is_bocqp = false;
        ScmDgm_BOC.clear();
        show_PlainPage();
        add_RecordInfo();
        set_ButtonOpe();
        emit titleChanged();
    } else {
        tell_Refused();
    }
    after_LoadAttempt(ok, false);
}

void TKQChessReviewRoom::tell_Refused()
{
    m_host->Show_KQFMsgDlg(KQJoin::refusal(m_host->LANG_DIC().ERR_SGFERROR, board_LoadError()), 20);
}

// Leaves the diagram state and the pane to the caller, who must set both when this returns true
// and neither when it returns false.
bool TKQChessReviewRoom::load_ServQPString(const QString& qpinfo)
{
    const bool ok = board_LoadText(qpinfo);
    if (ok) {
        add_RecordInfo();
        set_ButtonOpe();
        emit titleChanged();
    } else {
        tell_Refused();
    }
    after_LoadAttempt(ok, true);
    return ok;
}

void TKQChessReviewRoom::rec_ZRGmQPInfo(const QString& qpinfo)
{
    // The list is released and hidden before the record is read, so a refused record does not
    // leave its controls disabled.
    m_list->set_OpeCtrlEnable(true);
    m_list->hide();
    if (!load_ServQPString(qpinfo))
        return;
    is_bocqp = false;
    ScmDgm_BOC.clear();
    show_PlainPage();
}

void TKQChessReviewRoom::rec_BocQPInfo(const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist)
{
    rec_DiagramRecord(qpinfo, bcsdgmlist);
}

void TKQChessReviewRoom::rec_VRGmQPInfo(const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist)
{
    rec_DiagramRecord(qpinfo, bcsdgmlist);
}

void TKQChessReviewRoom::rec_DiagramRecord(const QString& qpinfo, const QList<TKQZerinSmcDgm>& dgms)
{
    m_list->set_OpeCtrlEnable(true);
    m_list->hide();
    // A record that cannot be read keeps the shown record with its own diagrams.
    if (!load_ServQPString(qpinfo))
        return;
    is_bocqp = true;
    ScmDgm_BOC.reset(dgms);
    // Makes the page check compare with -1 instead of the old record's move. If both records stand
    // at 12, it gets 12 and -1, not 12 twice. The flag and the diagrams must be set before the
    // call below.
    Now_StIdx = -1;
    chg_ShowStepIdx(board_Index());
}

void TKQChessReviewRoom::show_ListDialog()
{
    // An open list is restored and raised where the user left it; only a hidden one is centred.
    if (m_list->isVisible()) {
        m_list->showNormal();
        m_list->raise();
    } else {
        m_host->showDlg_InCenter(m_list);
    }
}

void TKQChessReviewRoom::do_ShowServerList()
{
    show_ListDialog();
    // An ordinary window here, not one that stays on top.
    m_list->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    // Changing a window flag hides the widget in Qt, so the list has to be shown again.
    m_list->show();
}

void TKQChessReviewRoom::do_Step(RP::Nav step)
{
    if (!board_Step(step))
        return;
    // The mode is read after the step. When the step is not followed, the board moves on while the
    // pane keeps its page and Now_StIdx.
    if (RP::followsStep(board_Mode(), step))
        chg_ShowStepIdx(board_Index());
}

void TKQChessReviewRoom::chg_ShowStepIdx(int stidx)
{
    if (!RP::diagramPageTurns(is_bocqp, stidx, Now_StIdx))
        return;
    Now_StIdx = stidx;
    // Holds pointers into ScmDgm_BOC, not copies, so the page must be built before the diagrams
    // can change. A move without diagrams passes an empty list.
    QList<const TKQZerinSmcDgm*> list;
    if (const auto* at = ScmDgm_BOC.at(stidx))
        for (const TKQZerinSmcDgm& d : *at)
            list << &d;
    set_PaneHtml(TKQGoUtils::get_HtmlPageString_Boc(m_game.chessType, stidx, &list, false));
}

void TKQChessReviewRoom::show_PlainPage()
{
    Now_StIdx = -1;
    set_PaneHtml(TKQGoUtils::get_HtmlPageString());
}

void TKQChessReviewRoom::set_PaneHtml(const QString& html)
{
    m_paneHtml = html;
    WB_GMVaryMsg->loadHtml(html);
}

void TKQChessReviewRoom::do_StudyDialog()
{
    // The text is empty while the board holds no record, and then no dialog opens.
    const QString text = board_Text();
    if (!text.isEmpty() && showStudyDialog)
        showStudyDialog(text, m_game.roomId, board_Index());
}

void TKQChessReviewRoom::on_DiagramLink(const QString& dgmid)
{
    // Looks under the pane's move and not board_Index(), since the board may have moved on without
    // the page. An unknown id or a diagram with only a note opens nothing.
    const TKQZerinSmcDgm* d = ScmDgm_BOC.find(Now_StIdx, dgmid);
    if (d && !d->sdgm_qpinfo.isEmpty() && showDiagram)
        showDiagram(*d);
}
