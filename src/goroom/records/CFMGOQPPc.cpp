/*
 * Runs the frame in which a game record is reviewed on a board, with a memo for the record's
 * details and a web pane for its diagrams. A record comes from a server reply or a local file, is
 * read into a temporary TKQGoSGFInfo, and reaches the board manager Mng_QPPC through
 * ini_StonesInfo only when reading succeeds. The manager's Now_Mod then decides which buttons
 * work, and its St_Index which diagram page is due. The pane's content depends on three shared
 * values: is_bocqp, the map ScmDgm_BOC and the index Now_StIdx. They must be set before
 * rfsh_DgmPage runs.
 */
#include "goroom/records/CFMGOQPPc.h"

#include "controls/CKQFlowLayout.h"

#include "goroom/common/CDialogOrbitJudgeShow.h"
#include "goroom/records/CKQGoLookOnStudyMng.h"
#include "goroom/records/CKQGoRecordListDlg.h"
#include "goroom/records/CKQGoRecordRoomKit.h"

#include "controls/CKQWebPane.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "core/CKQZerinSmcDgm.h"
#include "go/CKQGoRecordHost.h"
#include "go/CKQGoSGFInfo.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

using KQRecordRoomKit::make_Button;
using KQRecordRoomKit::make_NavButton;

TFMGOQPPc::TFMGOQPPc(TKQRoomHost* host, TKQGoResourceMIX* resmix, TKQGoTrsBeanSend* bean, QWidget* parent)
    : TKQGoFrameInterface(KQRoomRecordReview, parent)
    , m_host(host)
    , m_res(resmix)
{
    setObjectName(QStringLiteral("roomFrame"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(KQRecordRoomKit::roomStyleSheet());
    m_boardPanel = new TKQRecordBoardPanel(this);
    // The manager has to exist before set_BtnState below, which reads its mode. The lambdas made
    // in ini_Controls look it up only when they run.
    Mng_QPPC = std::make_unique<TKQGoLookOnStudyMng>(m_boardPanel, resmix, 19);
    Mng_QPPC->Room_ID = KQRoomRecordReview;
    askOpenPath = [this](const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileName(this, QString(), folder, filter);
    };
    ini_Controls();
    // The buttons hang on the right edge of the panel and are placed from its current size. For a
    // panel of 400 by 400 they stand at (380, 3), (380, 380) and (380, 355), the last one 25 above
    // the tools button.
    m_boardPanel->onPlaceButtons = [this](int w, int h) {
        button("Btn_FullScreen")->move(w - 20, 3);
        button("Btn_Tools")->move(w - 20, h - 20);
        button("Btn_Cod")->move(w - 20, h - 20 - 25);
    };
    m_boardPanel->onResizeBoard = [this] { Mng_QPPC->set_Resize(); };
    set_BtnState();
    // set_BtnState leaves this button alone. It stays disabled until ini_StonesInfo has loaded a
    // first record, because do_StudyDialog hands over the record shown.
    button("Btn_StudyDlg")->setEnabled(false);

    // The dialog gets no parent here. The frame owns it through the unique_ptr and keeps it for
    // its whole life, so hiding the list does not lose its rows.
    dlg_qplist = std::make_unique<TDialogServSGF>(host, bean);
    dlg_qplist->set_ServQPAll(true);
    dlg_qplist->set_RoomID(KQRoomRecordReview);
    dlg_qplist->setWindowTitle(host->LANG_DIC().QP_QPAPPC + QStringLiteral("  ") + dlg_qplist->windowTitle());
    show_PlainPage();
}

TFMGOQPPc::~TFMGOQPPc()
{
    // The dialog is closed before it is destroyed. The manager works on m_boardPanel, a child
    // widget that the base class destructor deletes, so it is released while the panel still
    // exists.
    if (dlg_qplist)
        dlg_qplist->close();
    dlg_qplist.reset();
    Mng_QPPC.reset();
    ScmDgm_BOC.clear();
}

QPushButton* TFMGOQPPc::button(const char* name) const
{
    // Callers use the result without a check, so a name must have been added to m_buttons before
    // it is asked for here. A misspelled name shows up only when the program runs.
    return m_buttons.find(name);
}

// ---- controls --------------------------------------------------------------------------

void TFMGOQPPc::ini_Controls()
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    setFont(m_host->SFT_BIG());
    auto keep = [this](QPushButton* b) { return m_buttons.add(b); };
    for (auto [name, text, hint] : {std::tuple{"Btn_FullScreen", QStringLiteral("\u25a2"), lang.CAP_FULLSCREEN},
                                    std::tuple{"Btn_Cod", QStringLiteral("\u25a6"), lang.HINT_BOARDCOD},
                                    std::tuple{"Btn_Tools", QStringLiteral("\u25bc"), lang.HINT_HIDETOOLBAR}}) {
        keep(KQRecordRoomKit::make_PanelButton(m_boardPanel, name, text, hint));
    }
    connect(button("Btn_FullScreen"), &QPushButton::clicked, this, [this] {
        if (onFullScreen)
            onFullScreen();
    });
    connect(button("Btn_Cod"), &QPushButton::clicked, this, [this] { Mng_QPPC->draw_boardcod(); });
    connect(button("Btn_Tools"), &QPushButton::clicked, this, [this] {
        // isHidden tells whether the strip itself was hidden, whereas isVisible would also be
        // false while the whole frame is not on screen. The arrow and hint describe what the next
        // click will do.
        const bool show = m_toolStrip->isHidden();
        m_toolStrip->setVisible(show);
        const TKQGOLangDic& l = m_host->LANG_DIC();
        button("Btn_Tools")->setText(show ? QStringLiteral("\u25bc") : QStringLiteral("\u25b2"));
        button("Btn_Tools")->setToolTip(show ? l.HINT_HIDETOOLBAR : l.HINT_SHOWTOOLBAR);
    });

    m_toolStrip = new QFrame(this);
    m_toolStrip->setObjectName(QStringLiteral("toolStrip"));
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    row->addStretch(1);
    Edit_GoJump = KQRecordRoomKit::add_NavStrip(
        this, row, m_buttons, lang,
        [this](KQRecordRoomKit::NavStep step) {
            TKQGoLookOnStudyMng* g = Mng_QPPC.get();
            // The mode is read after the step, so a step that changes the mode is judged by the
            // new one. The comparison with NavNext relies on the enum listing the forward steps
            // from NavNext upwards.
            KQRecordRoomKit::do_NavStep(*g, step);
            // Forward steps always refresh the diagram page, the others only in replay.
            after_Navigation(step >= KQRecordRoomKit::NavNext || g->Now_Mod == TKQGoLookOnStudyMng::ModeReplay);
        },
        [this](const QString& text) {
            // Text that is not a whole number, an empty one included, leaves the position and a
            // shown estimate as they are. "12" goes to move 12.
            bool ok = false;
            const int n = text.toInt(&ok);
            if (!ok)
                return;
            Mng_QPPC->go_ToNum(n);
            after_Navigation(Mng_QPPC->Now_Mod == TKQGoLookOnStudyMng::ModeReplay);
        });
    row->addStretch(1);
    // The room's buttons on a row of their own below the navigation, so that their
    // captions fit beside a narrow board; where the row has no room left they go on in
    // another, each caption whole.
    auto* row2 = new TKQFlowLayout(nullptr, 3);
    // Creates, registers and connects a button and appends it to the row, so the order of the
    // calls is the order on screen. The slots capture this rather than locals by reference, since
    // they run long after ini_Controls has returned.
    auto big = [&](const char* name, const QString& caption, auto slot) {
        QPushButton* b = keep(make_Button(this, name, caption));
        connect(b, &QPushButton::clicked, this, slot);
        row2->addWidget(b);
        return b;
    };
    big("Btn_Study", lang.CAP_STUDYPAUSE, [this] {
        Mng_QPPC->set_ToStudyPlay();
        set_BtnState();
    });
    big("Btn_Restore", lang.CAP_STUDYRESTORE, [this] {
        // The mode changes first, then the buttons that depend on it. The page follows last and is
        // reloaded only if the move index differs from the one it was built for.
        Mng_QPPC->set_ToStudyOnly();
        set_BtnState();
        rfsh_DgmPage();
    });
    big("Btn_Orbit", lang.CAP_ORBITJUDGE, [this] { do_OrbitJudge(); });
    big("Btn_ShowNum", lang.CAP_SHOWNUM, [this] { Mng_QPPC->to_paintNum(); });
    big("Btn_StudyDlg", lang.CAP_STUDYGO, [this] { do_StudyDialog(); });
    // The room's menu: the diagram pane's font sizes, as its own context menu offers them.
    QPushButton* menuButton = big("Btn_Menu", lang.CAP_MENU, [] {});
    // The slot needs the button's own pointer, which exists only once big has returned. The empty
    // slot is therefore dropped and the real one connected afterwards.
    disconnect(menuButton, &QPushButton::clicked, nullptr, nullptr);
    connect(menuButton, &QPushButton::clicked, this, [this, menuButton] { show_PaneMenu(menuButton, QPoint()); });
    QPushButton* load = big("Btn_LoadSGF", lang.CAP_LOADSGFFILE, [] {});
    disconnect(load, &QPushButton::clicked, nullptr, nullptr);
    connect(load, &QPushButton::clicked, this, [this, load] {
        QMenu menu(this);
        menu.addAction(m_host->LANG_DIC().MENU_LOCALSGF, this, [this] { do_LoadLocal(); });
        menu.addAction(m_host->LANG_DIC().MENU_SERVERSGF, this, [this] { do_ShowServerList(); });
        // The offset is minus the menu's height, so the menu opens upwards and its lower edge
        // meets the top of the button.
        menu.exec(load->mapToGlobal(QPoint(0, -menu.sizeHint().height())));
    });
    big("Btn_ExitRoom", lang.CAP_EXITROOM, [this] { exit_Room(); });
    auto* tl = new QVBoxLayout(m_toolStrip);
    tl->setContentsMargins(6, 4, 6, 4);
    tl->setSpacing(4);
    tl->addLayout(row);
    tl->addLayout(row2);

    // The information memo over the diagram pane, half and half.
    auto* header = new QHBoxLayout;
    auto* info = new QLabel(lang.CAP_SGFINFO, this);
    info->setObjectName(QStringLiteral("heading"));
    header->addWidget(info, 1);
    QPushButton* clr = keep(make_Button(this, "Btn_ClrMemo", lang.CAP_CLRMEMOINFO));
    connect(clr, &QPushButton::clicked, this, [this] { Memo_Info->clear(); });
    header->addWidget(clr);
    Memo_Info = new QPlainTextEdit(this);
    Memo_Info->setObjectName(QStringLiteral("Memo_Info"));
    Memo_Info->setReadOnly(true);
    auto* paneFrame = new QFrame(this);
    paneFrame->setObjectName(QStringLiteral("paneFrame"));
    WebBrowser = new TKQWebPane(paneFrame);
    auto* pl = new QVBoxLayout(paneFrame);
    pl->setContentsMargins(1, 1, 1, 1);
    pl->addWidget(WebBrowser);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    WebBrowser->setContextMenuPolicy(Qt::CustomContextMenu);
    // The page reports its links through two named events, and each handler reads the matching
    // parameter: hd_scdgmpt holds a diagram id, hd_cmrm a room number.
    Hook_WBGmVaryInfo = new TDHTMLEvent(this);
    Hook_WBCmInRm = new TDHTMLEvent(this);
    WebBrowser->hookEvent(QStringLiteral("hd_scdgevent"), Hook_WBGmVaryInfo->HookEventHandler([this](QObject*) {
        on_DiagramLink(WebBrowser->paramValue(QStringLiteral("hd_scdgmpt")));
    }));
    WebBrowser->hookEvent(QStringLiteral("hd_cmrmevent"), Hook_WBCmInRm->HookEventHandler([this](QObject*) {
        on_RoomLink(WebBrowser->paramValue(QStringLiteral("hd_cmrm")));
    }));
    // Loading replaces the whole page, so the font has to be set again after each load.
    connect(WebBrowser, &TKQWebPane::loadFinished, this, [this] { apply_PaneFont(); });
    connect(WebBrowser, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { show_PaneMenu(WebBrowser, at); });
    auto* right = new QVBoxLayout;
    right->addLayout(header);
    right->addWidget(Memo_Info, 1);
    right->addWidget(paneFrame, 1);
    KQRecordRoomKit::lay_Out(this, m_boardPanel, m_toolStrip, right, 300);
}

// A null point means above the widget, any other is taken in the widget's own coordinates. The
// entries click elements of the loaded page, so the font size is handled by the page and not by
// the frame.
void TFMGOQPPc::show_PaneMenu(QWidget* under, const QPoint& at)
{
    const TKQGOLangDic& l = m_host->LANG_DIC();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PopMenu_WBOpe"));
    menu.addAction(l.MENU_INCFTSIZE, this, [this] { WebBrowser->clickElement(QStringLiteral("inc_ftsize")); });
    menu.addAction(l.MENU_DECFTSIZE, this, [this] { WebBrowser->clickElement(QStringLiteral("dec_ftsize")); });
    menu.addAction(l.MENU_DFTFTSIZE, this, [this] { WebBrowser->clickElement(QStringLiteral("dft_ftsize")); });
    // Under a button the menu opens above it, where the room's buttons leave room.
    const QPoint where = at.isNull() ? QPoint(0, -menu.sizeHint().height()) : at;
    menu.exec(under->mapToGlobal(where));
}

// In replay everything listed here works except Btn_Restore. In study only the backward steps, the
// numbers, the estimate and Btn_Restore do. In any other mode all are off. Call it after whatever
// may change Now_Mod, as nothing here follows the mode by itself.
void TFMGOQPPc::set_BtnState()
{
    const int mode = Mng_QPPC->Now_Mod;
    const bool replay = mode == TKQGoLookOnStudyMng::ModeReplay, study = mode == TKQGoLookOnStudyMng::ModeStudy;
    for (const char* n : {"Btn_goNext", "Btn_goNext5", "Btn_goEnd", "Btn_goJump", "Btn_Study"})
        button(n)->setEnabled(replay);
    Edit_GoJump->setEnabled(replay);
    for (const char* n : {"Btn_goStart", "Btn_goPres", "Btn_goPres5", "Btn_ShowNum", "Btn_Orbit"})
        button(n)->setEnabled(replay || study);
    button("Btn_Restore")->setEnabled(study);
}

// ---- the frame -------------------------------------------------------------------------

QString TFMGOQPPc::get_FrameTitleInfo() const
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    QString t = lang.QP_QPAPPC;
    // Outside replay and study the title is the room's name alone, and the record is not read.
    if (Mng_QPPC->Now_Mod != TKQGoLookOnStudyMng::ModeReplay && Mng_QPPC->Now_Mod != TKQGoLookOnStudyMng::ModeStudy)
        return t;
    const TKQGoSGFInfo& r = *Mng_QPPC->SGF_Info;
    return t + QStringLiteral("  ") + r.game_white + QStringLiteral(" ( ") + r.game_whitelevel + QStringLiteral(" )") +
           QStringLiteral("\u3010") + lang.CAP_WHITE + QStringLiteral("\u3011") + QStringLiteral(" VS  ") +
           r.game_black + QStringLiteral(" ( ") + r.game_blacklevel + QStringLiteral(" )") + QStringLiteral("\u3010") +
           lang.CAP_BLACK + QStringLiteral("\u3011") + QStringLiteral("   ") +
           TKQGoSGFInfo::get_GmYieldShowStr(r.game_hate) + QStringLiteral("   ") + r.get_ResultString();
}

void TFMGOQPPc::reset_GoImg()
{
    // The frame keeps its former images when the host has none to offer.
    if (m_host->RES_MIX())
        m_res = m_host->RES_MIX();
    Mng_QPPC->reset_GoImg(m_res);
}

void TFMGOQPPc::add_ChatMsg(const QString& html)
{
    if (!html.isEmpty())
        WebBrowser->appendLine(html, TKQWebBSUtil::kKeptLines);
}

void TFMGOQPPc::exit_Room()
{
    // The frame does not delete itself, as this runs inside a click of one of its own buttons.
    // Closing is left to the host.
    m_host->post_CloseRoom(KQRoomRecordReview, false);
}

// ---- records ---------------------------------------------------------------------------

void TFMGOQPPc::add_BaseInfo()
{
    // The information of the record now shown, alone: a block of the record shown before
    // would be read as this one's.
    Memo_Info->clear();
    Memo_Info->appendPlainText(QStringLiteral(" =============="));
    for (const QString& line : Mng_QPPC->SGF_Info->get_SGFBaseInfoList())
        Memo_Info->appendPlainText(QLatin1Char(' ') + line);
    Memo_Info->verticalScrollBar()->setValue(Memo_Info->verticalScrollBar()->maximum());
}

bool TFMGOQPPc::read_ServerRecord(const QString& qpinfo, TKQGoSGFInfo& rec)
{
    // The list's controls are enabled before the record is read, so a refused record leaves them
    // usable too. The list is hidden only on success, which lets the user pick another after a
    // refusal. On false the caller must return at once, and the record on the board stays
    // untouched.
    dlg_qplist->set_OpeCtrlEnable(true);
    rec.initial_sgf();
    if (rec.loadFromString(qpinfo, false) != 1) {
        m_host->Show_KQFMsgDlg(TKQGoSGFInfo::get_RefusalText(m_host->LANG_DIC().ERR_SGFERROR, rec.SGF_Error), 20);
        return false;
    }
    dlg_qplist->hide();
    return true;
}

void TFMGOQPPc::ini_StonesInfo(const TKQGoSGFInfo& rec)
{
    // The estimate and the marks belong to the old position and go before the stones are replaced.
    // What follows reads the manager's new state: the memo and sgfyd its SGF_Info, the buttons its
    // mode, and listeners of titleChanged may ask for the new title.
    if (Mng_QPPC->IsOrbit_Judge)
        Mng_QPPC->orbit_cancel();
    Mng_QPPC->St_Marks.clear();
    Mng_QPPC->ini_StonesInfo(rec, true);
    add_BaseInfo();
    sgfyd = Mng_QPPC->SGF_Info->game_hate;
    set_BtnState();
    emit titleChanged();
    button("Btn_StudyDlg")->setEnabled(true);
}

void TFMGOQPPc::rec_DiagramRecord(const QString& qpinfo, const QList<TKQZerinSmcDgm>& dgms)
{
    TKQGoSGFInfo rec;
    if (!read_ServerRecord(qpinfo, rec))
        return;
    ini_StonesInfo(rec);
    is_bocqp = true;
    // Diagrams are grouped by the move they belong to, and the map owns copies of them. Three
    // diagrams with sdgm_stdidx 5, 5 and 12 give two entries, with two diagrams and one.
    ScmDgm_BOC.clear();
    for (const TKQZerinSmcDgm& d : dgms)
        ScmDgm_BOC[d.sdgm_stdidx].push_back(std::make_unique<TKQZerinSmcDgm>(d));
    // Without this reset, a new record standing at the same move index as the old one would keep
    // the old record's page.
    Now_StIdx = -1;
    rfsh_DgmPage();
}

void TFMGOQPPc::rec_BocQPInfo(const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist)
{
    rec_DiagramRecord(qpinfo, bcsdgmlist);
}

void TFMGOQPPc::rec_VRGmQPInfo(const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist)
{
    rec_DiagramRecord(qpinfo, bcsdgmlist);
}

void TFMGOQPPc::rec_ZRGmQPInfo(const QString& qpinfo)
{
    TKQGoSGFInfo rec;
    if (!read_ServerRecord(qpinfo, rec))
        return;
    ini_StonesInfo(rec);
    // With the flag off rfsh_DgmPage does nothing, so the plain page stays while the user moves
    // through the record.
    is_bocqp = false;
    ScmDgm_BOC.clear();
    show_PlainPage();
}

void TFMGOQPPc::show_ListDialog()
{
    // A minimized window still counts as visible in Qt, so showNormal brings it back. An open list
    // is raised where the user left it, and only a hidden one is centred.
    if (dlg_qplist->isVisible()) {
        dlg_qplist->showNormal();
        dlg_qplist->raise();
    } else {
        m_host->showDlg_InCenter(dlg_qplist.get());
    }
}

void TFMGOQPPc::rec_BocQPListInfo(const QList<KQGoVRGmQPList_Info>& sgflist)
{
    dlg_qplist->set_OpeCtrlEnable(true);
    dlg_qplist->add_BocQPListInfo(sgflist);
    show_ListDialog();
}

void TFMGOQPPc::rec_VRGmQPListInfo(const QList<KQGoVRGmQPList_Info>& sgflist)
{
    dlg_qplist->set_OpeCtrlEnable(true);
    dlg_qplist->add_VRGmQPListInfo(sgflist);
    show_ListDialog();
}

void TFMGOQPPc::rec_ZRGmQPListInfo(const QString& usid, const QList<KQGoSGF_Info>& sgflist)
{
    dlg_qplist->set_OpeCtrlEnable(true);
    dlg_qplist->add_SgfListInfo(usid, sgflist);
    show_ListDialog();
}

void TFMGOQPPc::do_LoadLocal()
{
    const TKQGoRecordHost* h = TKQGoRecordHost::host();
    const QString folder = h ? TKQGoRecordHost::host()->get_QiPuRtPath_Go() : QString();
    const QString file = askOpenPath(folder, m_host->LANG_DIC().MSG_SGFFILE + QStringLiteral(" (*.sgf)"));
    // The file goes through the record reader's own checks (size, encoding, content).
    TKQGoSGFInfo rec;
    rec.initial_sgf();
    // A cancelled choice gives an empty path and takes neither branch. A refused file shows the
    // reason. In both cases the record on the board remains, because reading went into the local
    // rec.
    if (!file.isEmpty() && rec.loadFromFile(file) == 1) {
        ini_StonesInfo(rec);
        is_bocqp = false;
        ScmDgm_BOC.clear();
        show_PlainPage();
    } else if (!file.isEmpty()) {
        m_host->Show_KQFMsgDlg(TKQGoSGFInfo::get_RefusalText(m_host->LANG_DIC().ERR_SGFERROR, rec.SGF_Error), 20);
    }
    set_BtnState();
    emit titleChanged();
}

void TFMGOQPPc::do_ShowServerList()
{
    show_ListDialog();
    dlg_qplist->setWindowState(Qt::WindowNoState);
}

// ---- navigation, estimate and the pane -------------------------------------------------

void TFMGOQPPc::after_Navigation(bool refreshPage)
{
    // An estimate belongs to the position it was made for.
    if (Mng_QPPC->IsOrbit_Judge)
        Mng_QPPC->orbit_cancel();
    if (refreshPage)
        rfsh_DgmPage();
}

void TFMGOQPPc::rfsh_DgmPage()
{
    if (!is_bocqp)
        return;
    const int idx = Mng_QPPC->St_Index;
    // Now_StIdx is the index the loaded page was built for. After a page for move 7, another call
    // at 7 returns here, while a step to 8 builds a new page.
    if (idx == Now_StIdx || idx < 0)
        return;
    Now_StIdx = idx;
    const auto it = ScmDgm_BOC.find(idx);
    // A move without diagrams still gets its page, built with a null list, so the diagrams of the
    // previous move do not linger.
    set_PaneHtml(
        TKQGoUtils::get_HtmlPageString_Boc(ChessGo, idx, it == ScmDgm_BOC.end() ? nullptr : &it->second, false));
}

void TFMGOQPPc::show_PlainPage()
{
    // No move's page is shown now, so the next diagram page is built whatever its index.
    Now_StIdx = -1;
    set_PaneHtml(TKQGoUtils::get_HtmlPageString());
}

void TFMGOQPPc::set_PaneHtml(const QString& html)
{
    m_paneHtml = html;
    WebBrowser->loadHtml(html);
}

void TFMGOQPPc::apply_PaneFont()
{
    const TKQGOSettingInfoDic* s = m_host->SETTING_DIC();
    // The family stays empty when there are no settings or the option is off.
    WebBrowser->setBodyFontFamily(s && s->INFO_USER_IsWebFontEqPrgFont ? KQCoreSvc().SFT_NORM().family() : QString());
}

void TFMGOQPPc::do_OrbitJudge()
{
    // The button is a toggle: a second press removes the estimate. after_Navigation and
    // ini_StonesInfo remove it as well.
    if (Mng_QPPC->IsOrbit_Judge) {
        Mng_QPPC->orbit_cancel();
        return;
    }
    const QList<int> r = Mng_QPPC->orbit_calc();
    // A result of fewer than four values writes nothing. Otherwise r[2] is Black's figure and r[3]
    // White's, so 60 and 52 there read as 60 for Black and 52 for White in the memo.
    if (r.size() < 4)
        return;
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    Memo_Info->setVisible(true);
    Memo_Info->appendPlainText(QStringLiteral(" ---------"));
    Memo_Info->appendPlainText(QLatin1Char(' ') + lang.HINT_BLACKORBIT + QStringLiteral(" :") + QString::number(r[2]) +
                               QStringLiteral("; ") + lang.HINT_WHITEORBIT + QStringLiteral(" :") +
                               QString::number(r[3]));
    Memo_Info->appendPlainText(QLatin1Char(' ') + TDialogOrbitJudgeShow::lead_Text(lang, r[2], r[3]));
}

void TFMGOQPPc::do_StudyDialog()
{
    if (!showStudyDialog)
        return;
    const TKQGoSGFInfo& r = *Mng_QPPC->SGF_Info;
    // The record's own text is preferred, and one is generated only when it is empty. The current
    // move index goes along with it.
    showStudyDialog(r.SGF_String.isEmpty() ? r.create_SgfString() : r.SGF_String, KQRoomRecordReview,
                    Mng_QPPC->St_Index, true);
}

void TFMGOQPPc::on_DiagramLink(const QString& dgmid)
{
    // The lookup uses the index of the page shown, not the board's St_Index, since the link was on
    // that page. A diagram with an empty sdgm_qpinfo is passed over, and the first other one with
    // the id is opened.
    const auto it = ScmDgm_BOC.find(Now_StIdx);
    if (it == ScmDgm_BOC.end() || !showStudyDialog)
        return;
    for (const auto& d : it->second)
        if (d->sdgm_id == dgmid && !d->sdgm_qpinfo.isEmpty()) {
            showStudyDialog(d->sdgm_qpinfo, KQRoomRecordReview, -1, true);
            return;
        }
}

void TFMGOQPPc::on_RoomLink(const QString& room)
{
    bool ok = false;
    // Spaces around the number are accepted, so " 12 " enters room 12. Text such as "12a" is
    // ignored.
    const qint32 n = room.trimmed().toInt(&ok);
    if (ok && enterRoom)
        enterRoom(n);
}
