/*
 * Runs the main window from start to exit: it loads settings and packs, builds pages, tool bar and
 * menus, wires the links that answer the message families, and swaps the login panel for the hall
 * and back. Connection work goes to the session link, and rooms are reached through their
 * deliveries in m_rooms. create() prepares everything once, doIni_MainHall() and doIni_MainArea()
 * fill the pages for a session, and doFree_MainRes() empties them again. Pages 0 and 1 are the
 * hall and the contest area, and rooms start at page 2, which the index tests rely on.
 */
#include "platform/CKQIniFile.h"
#include "controls/CKQMenuArrow.h"
#include "controls/CKQPlainText.h"
#include "shell/window/CKQZRMForm.h"

#include "area/CKQZRAreaLayout.h"

#include "community/CFrameUsGrp.h"
#include "controls/CKQWebPane.h"
#include "shell/links/CKQGroupLink.h"
#include "shell/links/CKQMailLink.h"
#include "shell/links/CKQCsmInfoLink.h"
#include "shell/links/CKQCsmLink.h"
#include "shell/links/CKQCsmStagedLink.h"
#include "shell/links/CKQGoRecordFolder.h"
#include "shell/links/CKQWindowRoomsHost.h"

#include "goroom/play/CKQGoPlayRoomParts.h"
#include "roomkit/lesson/CKQChessLessonRoom.h"
#include "roomkit/money/CKQMoneyDlgHost.h"

#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "beans/CKQCChsTrsBean.h"
#include "beans/CKQIChsTrsBean.h"
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "shell/links/CKQChessRecPlayerLink.h"
#include "ccroom/play/CKQFrameCCHSPlayRoom.h"
#include "shell/links/CKQCChsGameFlow.h"
#include "shell/links/CKQChessBocLink.h"
#include "shell/links/CKQChessRelayLink.h"
#include "shell/links/CKQIChsGameFlow.h"
#include "shell/links/CKQCChsRecordLink.h"
#include "shell/links/CKQChessReviewLink.h"
#include "shell/links/CKQIChsRecordLink.h"
#include "shell/links/CKQGoGameFlow.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQHotKeySetting.h"
#include "core/CKQUsHdRgs.h"
#include "platform/CKQGlobalHotKey.h"
#include "platform/CKQSingleInstance.h"
#include "platform/CKQXcb.h"
#include "resources/CKQGOLangDic.h"
#include "lobby/CKQSettingRules.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQGoServerListDic.h"
#include "resources/CKQLangUrlDic.h"
#include "resources/CKQWordShield.h"
#include "resources/CKQZRUSRgsIf.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "shell/links/CKQLessonLink.h"
#include "shell/links/CKQChessLessonLink.h"
#include "shell/window/CKQChessRecPlayerWindow.h"
#include "shell/window/CKQMainTabBar.h"
#include "shell/rules/CKQRightTools.h"
#include "shell/rules/CKQScoreLevelMenus.h"
#include "core/CKQGoLogicDef.h"
#include "shell/window/CKQRightToolsPanel.h"
#include "shell/dialogs/CDlgSelfMny.h"
#include "shell/dialogs/CDlgSmallDlgs.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "goroom/money/CDlgSendVirMoney.h"
#include "goroom/records/CKQGoRecordListDlg.h"
#include "shell/dialogs/CDlgMngFnc.h"
#include "shell/links/CKQHallFrameLink.h"
#include "shell/window/CKQPlashForm.h"
#include "shell/window/CKQRoomTabs.h"
#include "shell/rules/CKQSessionRules.h"
#include "shell/window/CKQReceiverList.h"
#include "shell/window/CKQShellGnrlReceiver.h"
#include "shell/links/CKQSessionLink.h"

#include <QApplication>
#include <QWindow>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include "controls/CDialogSysInfoQuery.h"
#include <QRadioButton>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QTreeWidget>
#include <QUrl>
#include <future>

namespace {
constexpr int kTabHeight = 30;
// The tool buttons are 14 pixels narrower than this, and eventFilter() adds the scroll bar's width
// while the bar is shown.
constexpr int kRightToolsWidth = 104;
// The least height of a tool button: a picture over a caption of two lines.
constexpr int kToolButtonHeight = 64;
// The smallest window: a screen of 960 by 540 (a full-HD screen drawn at twice the size)
// less a desktop's panel or a window frame still holds it.
constexpr QSize kMinimumWindow(760, 460);

// The text is taken by value because QString::replace changes its object in place; the
// dictionary's own string keeps its marker. A text with %1% and the value KQGONBM.dat comes back
// with the file name in the marker's place.
QString replaced(QString text, const QString& marker, const QString& value)
{
    return text.replace(marker, value);
}

// The skin read while the packs load and the window's background drawn from it, at the
// size the window has before it is maximised and at the maximised one.
struct TSkinAhead
{
    // create() fills the struct by position, so the order of the fields matters there.
    TKQGoResourceMIX::TSkinRead read;
    QSize normal, full;
    // Both stay null when the skin's picture could not be read.
    QImage normalDrawn, fullDrawn;
};

// A round glyph with the caption's first letter, for a tool without its own picture.
QIcon toolGlyph(const QString& caption)
{
    // The disc leaves 2 pixels free on each side of the 30 by 30 picture. An empty caption gives a
    // bare disc, as its left(1) is empty too.
    QPixmap pm(30, 30);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(11, 10), 18);
    g.setColorAt(0, QColor(255, 236, 190));
    g.setColorAt(1, QColor(204, 140, 60));
    p.setPen(QPen(QColor(120, 70, 20), 1.2));
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 2, 26, 26));
    QFont f;
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(90, 40, 0));
    p.drawText(QRect(0, 0, 30, 30), Qt::AlignCenter, caption.left(1).toUpper());
    return QIcon(pm);
}
} // namespace

// Runs f and keeps its exceptions from reaching Qt's event loop, which must not be crossed by one.
// The caller goes on afterwards as if f had returned, although f may have stopped half way, so
// state that must be restored belongs outside f.
template <class F>
void TZRMForm::guarded(const char* where, F&& f)
{
    try {
        f();
    } catch (const std::bad_alloc& e) {
        // bad_alloc is itself a std::exception, so its clause has to stand first. It takes the
        // session's failure path, with -1 because no message is being handled; the other failures
        // are only logged.
        KQGlobExceptionHandler(e, -1);
    } catch (const std::exception& e) {
        reportFailure(where, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        reportFailure(where, QStringLiteral("unknown failure"));
    }
}

void TZRMForm::runGuarded(const char* where, const std::function<void()>& f)
{
    // The template's body stands in this source file, so code elsewhere cannot instantiate it and
    // comes in through this function.
    guarded(where, f);
}

void TZRMForm::reportFailure(const char* where, const QString& what)
{
    qWarning("KQGo: %s failed: %s", where, qPrintable(what));
}

TZRMForm::TZRMForm(TSetup setup, QWidget* parent)
    : TZRMFormBase(parent)
    , m_session(new TKQSession(*this, this))
    , m_setup(std::move(setup))
{
    setObjectName(QStringLiteral("TZRMForm"));
    // Made before create(), because buildMenus() calls connectMenus() on it.
    m_localRooms = std::make_unique<TKQLocalRoomLink>(*m_session, windowRoomsHost());
    TDlgCChsQPStudy::set_DiagramSender(m_localRooms->diagramSender());
    TDlgIChsQPStudy::set_DiagramSender(m_localRooms->diagramSender());
    if (m_setup.programDir.isEmpty())
        m_setup.programDir = QCoreApplication::applicationDirPath();
    // File names are appended to the folder by plain concatenation, as in the settings file's
    // path, so the slash has to be there.
    if (!m_setup.programDir.endsWith(QLatin1Char('/')))
        m_setup.programDir += QLatin1Char('/');
    // The three global services name this window before create() builds anything on them; the
    // destructor takes each back only if it still names this window.
    KQSetCoreServices(this);
    KQSetRoomHost(this);
    KQSetControlsHost(this);
    try {
        m_createdOk = create();
    } catch (const std::exception& e) {
        reportFailure("creation", QString::fromLocal8Bit(e.what()));
        m_createdOk = false;
    }
    // An exception and a false result end alike: m_createdOk is false, so to_TerminateApp() emits
    // terminated with 1.
    if (!m_createdOk)
        to_TerminateApp();
}

bool TZRMForm::create()
{
    TKQGoUtils::doUpFile_Replace();
    // The packs load on a thread of their own while the splash comes up.
    if (!m_setup.resources)
        m_setup.resources = std::make_shared<TKQResourceLoad>(m_setup.programDir);
    m_session->us_sys_hardid.clear();
    setMinimumSize(kMinimumWindow);
    // The settings name the skin: it is read, and the window's background drawn at the
    // size it has now and maximised, on a thread of its own while the packs load.
    SETTING_DIC_ = std::make_unique<TKQGOSettingInfoDic>(true, m_setup.programDir + QStringLiteral("KQGo.INI"));
    // The thread gets copies of all it needs and no pointer to the window, so it shares no member
    // with the work going on here. The future of std::async waits in its destructor, so an early
    // return from create() still lasts until the thread has ended.
    auto skinAhead =
        std::async(std::launch::async, [folder = m_setup.programDir, skin = SETTING_DIC_->INFO_APPSKIN_BKIMG,
                                        normal = size(), full = maximisedGeometry().size()] {
            TSkinAhead a{TKQGoResourceMIX::read_Skins(folder, skin), normal, full, {}, {}};
            if (!a.read.picture.isNull()) {
                const TSPnlSkFmImgDwStyle style = drawStyle(IKQMainSkin::styleFor(a.read.picture));
                a.normalDrawn = drawnBackground(a.read.picture, normal, style, false);
                a.fullDrawn = drawnBackground(a.read.picture, full, style, true);
            }
            return a;
        });
    if (m_setup.showSplash) {
        // The splash picture is moved out of the setup, which keeps an empty one, so it is not
        // held in memory for the window's whole life.
        myspldlg = std::make_unique<TKQPlashForm>(nullptr, std::exchange(m_setup.splashBoard, {}));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        myspldlg->move((area.width() - myspldlg->width()) / 2, (area.height() - myspldlg->height()) / 2);
        myspldlg->show();
        // painted as it was shown, where the platform had it on the screen by then
        if (!myspldlg->painted())
            myspldlg->repaint();
    }
    setMainTitle(QStringLiteral("Welcome"));
    setWindowFlag(Qt::Window);

    // Flags, the UDP endpoint (listening from now on), the queue.
    m_session->makeUdpEndpoint();
    // Port 0 lets the system choose a free port. A failed bind is reported and the start goes on.
    if (!m_session->UDPSv_Sys->bind(QHostAddress::AnyIPv4, 0))
        reportFailure("UDP endpoint", m_session->UDPSv_Sys->errorString());
    connect(m_session->UDPSv_Sys, &QUdpSocket::readyRead, this,
            [this] { guarded("UDP read", [this] { onUdpRead(); }); });

    // Written out here because the language dictionary can be read only after the packs are in,
    // and this text is for the case that they are not.
    const QString fatal =
        QStringLiteral("Fatal error: a program file is missing or damaged; please download the program again.");
    // Time the packs leave before they are taken readies what the first paint needs.
    makeFonts();
    // Both preparations are worth their time only while the packs are still loading. ready() is
    // asked again before the second one, so a load that has finished meanwhile is not kept waiting
    // by it.
    if (!m_setup.resources->ready())
        prepare_MaximisedStore();
    if (!m_setup.resources->ready())
        prepareLoginFaces();
    // The loader may have something to tell the user; its texts come up as plain notices. Once
    // RES_MIX_ holds the result the loader itself is let go.
    RES_MIX_ = m_setup.resources->take([this](const QString& t) { ask(0, t); });
    m_setup.resources.reset();
    if (!RES_MIX_->res_OK) {
        ask(0, fatal);
        skinAhead.wait(); // its files are written before the holder removes them
        RES_MIX_.reset();
        return false;
    }
    // The dictionaries read the pack's texts in memory: a second client started from the
    // same folder would remove files written there before this one read them.
    const TKQGoResourceMIX& res = *RES_MIX_;
    // The language comes first among the dictionaries, since the failures from here on are told in
    // its words.
    LANG_DIC_ = std::make_unique<TKQGOLangDic>(TKQGoResourceMIX::iniText(res.Lang_Ini));
    LGURL_DIC_ = std::make_unique<TKQLangUrlDic>(TKQGoResourceMIX::iniText(res.LgnUrl_Ini));
    SERVLIST_DIC_ = std::make_unique<TKQGoServerListDic>(TKQGoResourceMIX::iniText(res.ServList_Ini));
    // An unusable server list ends the start, as the login frame is filled from it.
    if (!SERVLIST_DIC_->is_Usable()) {
        ask(0, LANG_DIC_->ERR_SERVERLIST);
        return false;
    }
    CNTRULE_DIC_ = std::make_unique<TKQZRContestDftRuleObj>(TKQGoResourceMIX::iniText(res.CntRule_Ini));
    USRGSIF_DIC_ = std::make_unique<TKQZRUSRgsIf>(TKQGoResourceMIX::iniText(res.UsrGsIf_Ini));
    if (!RES_MIX_->ini_IlbcDll()) {
        ask(0, replaced(LANG_DIC_->MSG_ERR_FNTET, QStringLiteral("%1%"), QStringLiteral("KQGONBM.dat")));
        return false;
    }
    WORDSHIELD_DIC_ = std::make_unique<TKQWordShield>(TKQGoResourceMIX::iniText(res.WordShield_Ini));
    // A settings file that is too large is told to the user but does not stop the start.
    if (SETTING_DIC_->fileTooLarge())
        ask(0, replaced(LANG_DIC_->MSG_ERR_SETFILEBIG, QStringLiteral("%1%"), SETTING_DIC_->fileName()));
    // The list sizes say how many boards and stones the packs hold. The check has to come before
    // set_SkinResFromSetting(), which turns the same settings into picture indexes.
    KQCheckSkinSetting(*SETTING_DIC_,
                       {qint32(RES_MIX_->img_bg.size()), qint32(RES_MIX_->imgstone_bk.size()),
                        qint32(RES_MIX_->CC_StoneList.size()), qint32(RES_MIX_->IC_BoardList.size()),
                        qint32(RES_MIX_->IC_3DStoneList.size()), qint32(RES_MIX_->IC_PtStoneList.size())});
    set_SkinResFromSetting();
    // get() waits for the skin thread if it is still at work, and throws here what was thrown
    // there; the constructor's catch then ends the start.
    TSkinAhead ahead = skinAhead.get();
    const TSPnlSkFmImgDwStyle style = drawStyle(IKQMainSkin::styleFor(ahead.read.picture));
    // Both drawings are offered before load_bkimgs(), which takes ahead.read away by a move: the
    // picture they belong to is still needed here. Style and picture must be the ones the thread
    // drew with.
    offer_DrawnBackground(ahead.read.picture, ahead.normal, style, false, std::move(ahead.normalDrawn));
    offer_DrawnBackground(ahead.read.picture, ahead.full, style, true, std::move(ahead.fullDrawn));
    RES_MIX_->load_bkimgs(SETTING_DIC_->INFO_APPSKIN_BKIMG, this, std::move(ahead.read));
    if (!RES_MIX_->res_OK) {
        ask(0, fatal);
        RES_MIX_.reset();
        return false;
    }
    Is_SelfShowWnd = true;
    Is_InSettingHotkey = false;
    KQHotKey_Obj = std::make_unique<TKQHotKeySetting>();
    KQHotKey_Obj->ini_HtKeyObj(SETTING_DIC_->INFO_HTKEY_ISSET, SETTING_DIC_->INFO_HTKEY_CTRL,
                               quint32(SETTING_DIC_->INFO_HTKEY_KECHR), SETTING_DIC_->INFO_HTKEY_SHIFT,
                               SETTING_DIC_->INFO_HTKEY_ALT);
    // The signal carries the number of whichever hot key was pressed. Only the key held by
    // KQHotKey_Obj toggles the window, and not while Is_InSettingHotkey is set.
    connect(&KQGlobalHotKeys(), &TKQGlobalHotKeys::activated, this, [this](int id) {
        if (!Is_InSettingHotkey && KQHotKey_Obj && KQHotKey_Obj->hky_issetted && id == KQHotKey_Obj->FHotKeyId)
            guarded("hot key", [this] { toggle_ShowHideAll(); });
    });

    // Needs the fonts, the language dictionary and the packs, from which captions and tool
    // pictures are taken.
    buildControls();
    setFont(SFT_BIG_);
    if (Lab_Caption) {
        Lab_Caption->setFont(SFT_BIG_);
        Lab_Caption->setStyleSheet(QStringLiteral("color: white;"));
    }
    setMainTitle(LANG_DIC_->APP_CAP);
    QGuiApplication::setApplicationDisplayName(LANG_DIC_->APP_TITLE);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Normal size and place are given before the window is maximised. On an available area of 1920
    // by 1040 the 800 by 600 window goes to x = 560, y = 220.
    resize(800, 600);
    move((area.width() - 800) / 2, (area.height() - 600) / 2);
    to_maxWindow();

    // Timers (all stopped until their start).
    m_session->makeTimers({CNTRULE_DIC_->pmt_nmsdht, CNTRULE_DIC_->pmt_nmrcht, CNTRULE_DIC_->pmt_ftmrwd});
    sessionLink().watchTimers();

    // A room opens with the sound the setting gives it.
    m_rooms.set_OnAdded([this](TKQGoFrameInterface* frame, IKQRoomDelivery& room) {
        guarded("stone sound", [&] { room.setSound(room_Sounds(frame)); });
    });
    // Links, receivers and the connection have to stand before the login frame appears, since a
    // login sends and receives through them.
    doIni_BaseRes();
    if (m_setup.fetchRouteHint)
        to_GetSvAddrAndPort();
    Show_LoginFrame();
    TKQGoUtils::doUpFile_Replace();
    return true;
}

TZRMForm::~TZRMForm()
{
    // Set first, because doFree_MainRes() tests it: while the program ends, the other top-level
    // windows are not rejected or hidden one by one.
    m_terminating = true;
    if (KQHotKey_Obj)
        KQHotKey_Obj->do_DelHtkeyAtom();
    doFree_MainRes();
    // The rooms go while the services they were given still exist.
    free_AllRoomTabs();
    // The login frame goes before the remembered accounts it shows.
    doDelFm_Login();
    MsgDlg_List.del_AllDlg();
    ZRMDlg_Mnger.del_AllDlg();
    if (m_session->UDPSv_Sys)
        m_session->UDPSv_Sys->close();
    if (m_session->Client_Socket && m_session->Client_Socket->state() != QAbstractSocket::UnconnectedState) {
        // abort() drops the connection at once, so the flag has to be set before it for the
        // disconnect handling to see it.
        m_session->Is_ToReLogin = true;
        m_session->Client_Socket->abort();
    }
    // Each global is cleared only while it still names this window; one that has been set to
    // another object since is left alone.
    if (&KQCoreSvc() == this)
        KQSetCoreServices(nullptr);
    if (KQRoomHost() == this)
        KQSetRoomHost(nullptr);
    // The cast gives null if m_gameHost is empty or of another kind. The comparison then holds
    // only when no host is set, and null stays null.
    if (KQGoPlayRoomHost() == dynamic_cast<IKQGoPlayRoomHost*>(m_gameHost.get()))
        KQSetGoPlayRoomHost(nullptr);
    // Rooms made later get no bet windows rather than this window's gone money route.
    if (m_moneyDlgHost) {
        KQInstallGoPlayRoomParts(nullptr);
        TFrameCCHSPlayRoom::set_MoneyHost(nullptr);
    }
    if (m_localRooms) {
        TDlgCChsQPStudy::set_DiagramSender(nullptr);
        TDlgIChsQPStudy::set_DiagramSender(nullptr);
    }
    if (&KQCtrlHost() == this)
        KQSetControlsHost(nullptr);
    if (m_gnrlBean && KQGnrlTrsBean() == m_gnrlBean.get())
        KQSetGnrlTrsBean(nullptr);
}

void TZRMForm::makeFonts()
{
    // The normal font takes the size, then the height; the others are sized from it
    // and end on their own heights (the height, set last, decides).
    const TKQGOSettingInfoDic& s = *SETTING_DIC_;
    const auto font = [&s](int heightPx) {
        // An empty name in the settings means the application's own font family.
        QFont f(s.INFO_FONT_NAME.isEmpty() ? QApplication::font().family() : s.INFO_FONT_NAME);
        f.setPixelSize(qMax(6, qAbs(heightPx)));
        return f;
    };
    // Only the absolute value counts, and no face gets below 6 pixels. A height of -14 gives 14
    // for the normal face, 13 for the small one, 16 for the big one and 18 for the biggest. With a
    // positive height the order would turn round: 14 would make the big face 12.
    const int h = s.INFO_FONT_HEIGHT;
    SFT_NORM_ = font(h);
    SFT_SMALL_ = font(h + 1);
    SFT_BIG_ = font(h - 2);
    SFT_XBIG_ = font(h - 4);
}

void TZRMForm::prepareLoginFaces()
{
    // The login window's faces: its own, bold, and its title's; their glyphs of the
    // printable ASCII made, which its first layout and paint then find.
    QFont bold = SFT_BIG_, title = SFT_BIG_;
    bold.setBold(true);
    title.setPixelSize(22);
    title.setBold(true);
    QString ascii;
    // Runs from the space to the tilde, 95 characters; 0x7f itself is a control character and left
    // out.
    for (char16_t c = 0x20; c < 0x7f; ++c)
        ascii += QChar(c);
    // The picture is thrown away. What lasts is the font engine's store of glyphs that drawing
    // into it has filled.
    QImage scratch(1600, 40, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter p(&scratch);
    for (const QFont& f : {SFT_BIG_, bold, title}) {
        p.setFont(f);
        p.drawText(QPointF(0, 30), ascii);
    }
}

// Builds the controls once, from create(): login panel and page control on one stack, the tool
// column to their right, then the menus. The order in which the pages are added fixes the indexes
// used all over the window.
void TZRMForm::buildControls()
{
    const TKQGOLangDic& lang = *LANG_DIC_;
    auto* root = new QHBoxLayout(Panel_SPF_ContBase);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(2);
    m_content = new QWidget(Panel_SPF_ContBase);
    m_content->setObjectName(QStringLiteral("Panel_SPF_ContBase"));
    auto* stack = new QStackedLayout(m_content);
    // StackAll leaves the login panel and the pages in the same place at the same time. Which of
    // them is seen is settled by hide(), show() and raise() in Show_LoginFrame() and Show_Hall().
    stack->setStackingMode(QStackedLayout::StackAll);
    Panel_FrameLogin = new QWidget(m_content);
    Panel_FrameLogin->setObjectName(QStringLiteral("Panel_FrameLogin"));
    // A layout made with a widget as its parent installs itself there, so no pointer to it is
    // kept; later code asks the widget for layout().
    new QVBoxLayout(Panel_FrameLogin);
    Panel_FrameLogin->layout()->setContentsMargins(0, 0, 0, 0);

    m_pages = new TKQMainPageControl(m_content);
    m_pages->setObjectName(QStringLiteral("PageControl_Main"));
    m_pages->setTabPosition(QTabWidget::South);
    m_pages->setDocumentMode(true);
    m_pages->setStyleSheet(QStringLiteral("QTabWidget::pane { border: 0; background: transparent; }"));
    TabSheet_Hall = new QWidget;
    TabSheet_Hall->setObjectName(QStringLiteral("TabSheet_Hall"));
    new QVBoxLayout(TabSheet_Hall);
    TabSheet_ZRArea = new QWidget;
    TabSheet_ZRArea->setObjectName(QStringLiteral("TabSheet_ZRArea"));
    new QVBoxLayout(TabSheet_ZRArea);
    // The hall has to be page 0 and the contest area page 1. Rooms are added behind them, and an
    // index of 2 or more is taken for a room.
    m_pages->addTab(TabSheet_Hall, lang.CAP_HALLNAME);
    m_pages->addTab(TabSheet_ZRArea, lang.CAP_ZRAREA);
    ini_RoomTabs();
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int idx) {
        guarded("page change", [this, idx] {
            if (idx < 0)
                m_pages->setCurrentIndex(0);
            update_RoomSoundAffect();
            update_FormCaption();
            // Only the two fixed pages are remembered. A closing room therefore leads back to the
            // hall or the contest area and not to some other room.
            if (idx == 0 || idx == 1)
                USBE_PAGE_DFTIDX = idx;
        });
    });
    stack->addWidget(Panel_FrameLogin);
    stack->addWidget(m_pages);
    // Lets eventFilter() see the page control's resizes, by which the call-manager button keeps
    // its corner.
    m_pages->installEventFilter(this);

    Panel_RightTools = new TKQRightToolsPanel(Panel_SPF_ContBase);
    Panel_RightTools->setObjectName(QStringLiteral("Panel_RightTools"));
    Panel_RightTools->setFixedWidth(kRightToolsWidth);
    // On a short screen the tools scroll, and the column widens by the scroll bar.
    auto* toolsScroll = new QScrollArea(Panel_RightTools);
    toolsScroll->setObjectName(QStringLiteral("Scr_RightTools"));
    toolsScroll->setFrameShape(QFrame::NoFrame);
    toolsScroll->setWidgetResizable(true);
    toolsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    toolsScroll->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    toolsScroll->viewport()->setAutoFillBackground(false);
    auto* toolsPane = new QWidget(toolsScroll->viewport());
    toolsPane->setObjectName(QStringLiteral("Pnl_RightToolsPane"));
    toolsPane->setAutoFillBackground(false);
    toolsScroll->setWidget(toolsPane);
    auto* toolsOuter = new QVBoxLayout(Panel_RightTools);
    toolsOuter->setContentsMargins(4, 4, 1, 4);
    toolsOuter->addWidget(toolsScroll);
    QScrollBar* toolsBar = toolsScroll->verticalScrollBar();
    // Watched for its show and hide events, on which eventFilter() widens the column and narrows
    // it again.
    toolsBar->installEventFilter(this);
    auto* tools = new QVBoxLayout(toolsPane);
    tools->setContentsMargins(4, 6, 3, 6);
    tools->setSpacing(4);
    // Names count from 1 and the list from 0, so Btn_BaseTools_1 is Btn_BaseTools[0]. The eleventh
    // button is made but stays hidden, and ini_MenuCaptions() gives captions to the first ten.
    for (int i = 1; i <= 11; ++i) {
        auto* b = new QToolButton(toolsPane);
        b->setObjectName(QStringLiteral("Btn_BaseTools_%1").arg(i));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        // Room for a caption of two lines under the picture ("Game\nrecords").
        b->setIconSize(QSize(24, 24));
        // 104 - 14 makes the buttons 90 wide. The margins of column and pane take 4 + 1 + 4 + 3 =
        // 12 of the 14 pixels. The height is a first value, raised in ini_MenuCaptions() if the
        // face needs more.
        b->setFixedSize(kRightToolsWidth - 14, kToolButtonHeight);
        // A menu's arrow stands at the top right, beside the picture: below, a caption of
        // two lines reaches the button's corner ("Lesson\nrecordings").
        b->setStyleSheet(QStringLiteral("QToolButton { color: white; border: 0; padding: 3px; }"
                                        "QToolButton:hover { color: rgb(255,235,172); border: 1px solid "
                                        "rgba(255,255,255,120); border-radius: 5px; }") +
                         KQMenuArrow::topRight());
        b->setVisible(i <= 10);
        tools->addWidget(b, 0, Qt::AlignHCenter);
        Btn_BaseTools.append(b);
    }
    tools->addStretch();
    // A child of the page control that no layout places: PageControl_MainResize() moves it by
    // hand, and hiding the pages hides it too.
    Pnl_CallManager = new QWidget(m_pages);
    Pnl_CallManager->setObjectName(QStringLiteral("Pnl_CallManager"));
    auto* cm = new QHBoxLayout(Pnl_CallManager);
    cm->setContentsMargins(0, 0, 0, 0);
    SBtn_CallManager = new QToolButton(Pnl_CallManager);
    SBtn_CallManager->setObjectName(QStringLiteral("SBtn_CallManager"));
    SBtn_CallManager->setEnabled(false);
    cm->addWidget(SBtn_CallManager);
    connect(SBtn_CallManager, &QToolButton::clicked, this, [this] {
        // Switched off at once, so a double click makes one call. update_FormCaption() sets the
        // button's state again with the next change of page or title.
        SBtn_CallManager->setEnabled(false);
        if (m_pages->currentIndex() > 1)
            UserListRoute()->SBtn_CallManagerClick();
    });

    root->addWidget(m_content, 1);
    root->addWidget(Panel_RightTools);
    // buildMenus() makes the empty menus that ini_MenuCaptions() fills and hangs on the tool
    // buttons, so it has to come first.
    buildMenus();
    ini_MenuCaptions();
    connectRightTools();
    connectUserMenu();
}

void TZRMForm::buildMenus()
{
    // Takes the member pointer by reference, so each call below makes a menu, owned by the window,
    // and stores it in its member.
    const auto menu = [this](QMenu*& m, const char* name) {
        m = new QMenu(this);
        m->setObjectName(QLatin1String(name));
    };
    menu(PopMenu_User, "PopMenu_User");
    menu(PMnu_AssTol, "PMnu_AssTol");
    menu(PMenu_QPStudy, "PMenu_QPStudy");
    menu(PMenu_VidStudy, "PMenu_VidStudy");
    menu(PMnu_Set, "PMnu_Set");
    menu(PMnu_RgsUsScrCnt, "PMnu_RgsUsScrCnt");
    menu(PMnu_RgsUsScrCnt_2, "PMnu_RgsUsScrCnt_2");
    m_localRooms->connectMenus(PMnu_AssTol, PMenu_QPStudy);
    // The record links are made later, in doIni_BaseRes(), so functions are passed instead of
    // pointers. Until the links exist both functions give null.
    KQConnectChessReviewMenu(
        PMenu_QPStudy, [this] { return m_cchsRecords ? &m_cchsRecords->review() : nullptr; },
        [this] { return m_ichsRecords ? &m_ichsRecords->review() : nullptr; });
    // aboutToShow comes before the menu is laid out, so items can still be hidden without leaving
    // gaps. When the menu hides, the items switched off for a blocked user are given back.
    connect(PopMenu_User, &QMenu::aboutToShow, this, [this] { guarded("user menu", [this] { PopMenu_UserPopup(); }); });
    connect(PopMenu_User, &QMenu::aboutToHide, this, [this] { restore_UserMenuItems(); });
}

// Fills menus and tool buttons from the language dictionary. The fixed menus are cleared first, so
// filling them again does not double their items. Items are later found by object name, not by
// caption: a changed name here has to be changed where it is looked up.
void TZRMForm::ini_MenuCaptions()
{
    const TKQGOLangDic& l = *LANG_DIC_;
    const auto item = [](QMenu* m, const char* name, const QString& caption) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    const auto sub = [](QMenu* m, const char* name, const QString& caption) {
        QMenu* s = m->addMenu(caption);
        s->setObjectName(QLatin1String(name));
        // The action carries the name as well, because PopMenu_UserPopup() walks the actions and
        // compares their names, submenus included.
        s->menuAction()->setObjectName(QLatin1String(name));
        return s;
    };
    // Four menus share these three captions, so only the object names tell in which menu a game
    // was chosen.
    const auto games = [&](QMenu* m, const char* go, const char* cc, const char* ic) {
        item(m, go, l.CAP_CPGO);
        item(m, cc, l.CAP_CPCCHS);
        item(m, ic, l.CAP_CPICHS);
    };
    QMenu* u = PopMenu_User;
    u->clear();
    QMenu* apply = sub(u, "MenuUs_PlayApply", l.MENU_PLAYAPPLY);
    games(apply, "MenuUs_AplyGO", "MenuUs_AplyCCHS", "MenuUs_AplyICHS");
    item(u, "MenuUs_Usinfo", l.MENU_USINFO);
    item(u, "MenuUs_UsAddFd", l.MENU_ADDFD);
    item(u, "MenuUs_UsSetPris", l.MENU_ADDPRS);
    item(u, "MenuUs_SdMsg", l.MENU_SSDMSG);
    // Separators have names too, so that each can be shown or hidden together with the group it
    // divides off.
    u->addSeparator()->setObjectName(QStringLiteral("MenuUs_SepMoney"));
    item(u, "MenuUs_TrsMoney", l.MENU_TRSMNY);
    item(u, "MenuUs_TickOff", l.MENU_TICKOFFRM);
    item(u, "MenuUs_ForbidMsg", l.MENU_FORBIDMSG);
    item(u, "MenuUs_PermitMsg", l.MENU_PERMITMSG);
    u->addSeparator()->setObjectName(QStringLiteral("MenuUs_SepMng"));
    QMenu* mng = sub(u, "MenuUsMNG_FT", l.MENU_MNGOPCP);
    item(mng, "MenuUsMNG_FBTAllChat", l.MENU_FBTMSGALL);
    item(mng, "MenuUsMNG_FBTRmEnter", l.MENU_TICKOFFRM);
    item(mng, "MenuUsMNG_FBTPTCom", l.MENU_TICKOFFPTFM);

    PMnu_AssTol->clear();
    QMenu* maker = sub(PMnu_AssTol, "Mnu_CrtSgfMaker", l.USPOS_RMSGFMK);
    games(maker, "Mnu_CRTQPJ_GO", "Mnu_CRTQPJ_CC", "Mnu_CRTQPJ_IC");
    // Made hidden: Show_Hall() decides for the user who has logged in whether it is shown.
    item(PMnu_AssTol, "Mnu_UpdSVd", l.CAP_UPLDVID)->setVisible(false);
    PMenu_QPStudy->clear();
    games(PMenu_QPStudy, "Menu_QPS_GO", "Menu_QPS_CC", "Menu_QPS_IC");
    PMenu_VidStudy->clear();
    games(PMenu_VidStudy, "Menu_VID_GO", "Menu_VID_CC", "Menu_VID_IC");
    PMnu_Set->clear();
    item(PMnu_Set, "MnuSet_Base", l.CAP_BASESET);
    item(PMnu_Set, "MnuSet_Skin", l.CAP_SKINSET);
    // The neighbour levels are captioned when the menu opens; the fixed ones by their level.
    PMnu_RgsUsScrCnt->clear();
    for (const KQScoreLevelMenus::TItem& i : KQScoreLevelMenus::neighbours(KQScoreLevelMenus::kLowest))
        item(PMnu_RgsUsScrCnt, i.name, QString());
    PMnu_RgsUsScrCnt_2->clear();
    // The level is kept as the action's data, so it need not be read back out of the caption.
    for (const KQScoreLevelMenus::TItem& i : KQScoreLevelMenus::fixedLevels())
        item(PMnu_RgsUsScrCnt_2, i.name, get_ScrLevelShowStr(i.level, 0))->setData(i.level);

    // Tool-bar captions and pictures.
    const QString captions[] = {l.CAP_PTHELP,  l.CAP_PTSET,   l.CAP_SGFCAP, l.KQREC_FILESGD, l.CAP_SHOP,
                                l.CAP_PTGROUP, l.CAP_PTZRCNT, l.CAP_PTASS,  l.CAP_PTBBS,     l.UMIL_CAP};
    // Indexes into NormToolsBtnList for the first nine buttons. The tenth takes picture 1 of
    // UsMailIcnList, which is why this array is one shorter than the captions.
    const int icons[] = {9, 10, 24, 25, 23, 12, 13, 11, 14};
    QFont bold = SFT_BIG_;
    bold.setBold(true);
    const QFontMetrics fm(bold);
    for (int i = 0; i < 10; ++i) {
        QToolButton* b = Btn_BaseTools[i];
        // Bold where the caption fits in two lines, the plain face where only that fits.
        QString text = KQRightTools::fitCaption(captions[i], fm, b->width() - 8);
        QFont font = bold;
        // 0x2026 is the ellipsis, taken here as the sign that the bold caption was cut. The plain
        // face is narrower and may hold it whole; if not, the cut text stays, in the plain face.
        // The tool tip has the full caption in either case.
        if (text.contains(QChar(0x2026))) {
            font.setBold(false);
            text = KQRightTools::fitCaption(captions[i], QFontMetrics(font), b->width() - 8);
        }
        b->setText(text);
        b->setToolTip(captions[i]);
        b->setFont(font);
        const QList<QImage>& list = i < 9 ? RES_MIX_->NormToolsBtnList : RES_MIX_->UsMailIcnList;
        // A picture list too short for its index gives the letter glyph instead, so a button is
        // not left without a picture.
        const int idx = i < 9 ? icons[i] : 1;
        b->setIcon(idx < list.size() ? QIcon(QPixmap::fromImage(
                                           list[idx].scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation)))
                                     : toolGlyph(captions[i]));
    }
    // With InstantPopup a press opens the menu at once and the button's own action is not
    // triggered. The four buttons set here therefore act through their menus' items.
    Btn_BaseTools[1]->setPopupMode(QToolButton::InstantPopup);
    Btn_BaseTools[1]->setMenu(PMnu_Set);
    Btn_BaseTools[2]->setPopupMode(QToolButton::InstantPopup);
    Btn_BaseTools[2]->setMenu(PMenu_QPStudy);
    Btn_BaseTools[3]->setPopupMode(QToolButton::InstantPopup);
    Btn_BaseTools[3]->setMenu(PMenu_VidStudy);
    Btn_BaseTools[7]->setPopupMode(QToolButton::InstantPopup);
    Btn_BaseTools[7]->setMenu(PMnu_AssTol);
    // Two lines of each caption's face under its picture, descenders included.
    for (QToolButton* b : Btn_BaseTools) {
        // Polishing applies the style sheet, with its padding and border, before the size is asked
        // for; sizeHint() would otherwise be that of the bare button. The height then is 64 or
        // whatever more the face needs.
        b->ensurePolished();
        b->setFixedHeight(qMax(kToolButtonHeight, b->sizeHint().height()));
    }
    SBtn_CallManager->setText(l.MENU_CALLPTMNG);
    SBtn_CallManager->setFont(SFT_BIG_);
    m_pages->setTabText(0, l.CAP_HALLNAME);
    m_pages->setTabText(1, l.CAP_ZRAREA);
    QFont tabFont = SFT_BIG_;
    tabFont.setBold(true);
    m_pages->tabBar()->setFont(tabFont);
}

// Gives back only the items that PopMenu_UserPopup() marked for a blocked user; an item that
// something else has disabled carries no mark and stays disabled.
void TZRMForm::restore_UserMenuItems()
{
    for (QAction* a : PopMenu_User->actions())
        if (a->property("kqBlockedOff").toBool()) {
            a->setEnabled(true);
            a->setProperty("kqBlockedOff", false);
        }
}

// Sets the user menu up for the user in UsOpeMenu_rec each time it opens: first the whole menu,
// then the choice between manager and normal items, then the limits for a blocked user. The later
// steps rely on the first one having shown and enabled everything.
void TZRMForm::PopMenu_UserPopup()
{
    // Every opening starts from the whole menu: what a room enabled or hid for its last
    // user does not carry to the next one.
    const std::function<void(QMenu*)> whole = [&whole](QMenu* m) {
        // Goes down into submenus by calling itself, which is why it is a std::function: a plain
        // lambda has no name inside its own body.
        for (QAction* a : m->actions()) {
            a->setEnabled(true);
            a->setVisible(true);
            a->setProperty("kqBlockedOff", false);
            if (a->menu())
                whole(a->menu());
        }
    };
    whole(PopMenu_User);
    // With nobody logged in this is false, so the normal items show and the management group is
    // hidden.
    const bool manager = m_session->USER_INFO_ && m_session->USER_INFO_->ustype_IsNormMng();
    for (QAction* a : PopMenu_User->actions())
        if (QStringList{"MenuUs_PlayApply", "MenuUs_TrsMoney", "MenuUs_TickOff", "MenuUs_ForbidMsg", "MenuUs_PermitMsg",
                        "MenuUs_SepMoney"}
                .contains(a->objectName()))
            a->setVisible(!manager);
    // The management submenu and its separator go the other way: shown exactly when the items
    // above are hidden.
    for (QAction* a : PopMenu_User->actions())
        if (a->objectName() == QLatin1String("MenuUsMNG_FT") || a->objectName() == QLatin1String("MenuUs_SepMng"))
            a->setVisible(manager);
    // A blocked user gets no short message and no money from the menu.
    const QString& usid = UsOpeMenu_rec.OPE_USERID;
    // The own user does not count as blocked, whatever the list says. Without a hall nobody does,
    // since the hall is what is asked.
    const bool blocked = !usid.isEmpty() && usid != get_OwnUserId() && frame_hall && frame_hall->user_IsInPS(usid);
    for (QAction* a : PopMenu_User->actions())
        if (blocked && a->isEnabled() &&
            (a->objectName() == QLatin1String("MenuUs_SdMsg") || a->objectName() == QLatin1String("MenuUs_TrsMoney"))) {
            a->setEnabled(false);
            a->setProperty("kqBlockedOff", true); // enabled again when the menu closes
        }
}

// ---------------------------------------------------------------- faces

bool TZRMForm::is_AtLoginPanel() const
{
    // isVisibleTo(this) tells whether a widget would be seen if the window were shown, so the
    // answer holds while the window is hidden or minimised as well.
    return Panel_FrameLogin && Panel_FrameLogin->isVisibleTo(this) && !m_pages->isVisibleTo(this);
}

void TZRMForm::Show_LoginFrame()
{
    TKQWebPane::holdPages(false); // a login that did not complete holds no page
    m_hallListed = false;
    Pnl_CallManager->hide();
    // Deletes any earlier frame and makes a new one, so m_frameLogin is set for the lines below.
    doCrtFm_Login();
    m_frameLogin->ComboBox_ServList->setCurrentIndex(0);
    m_frameLogin->do_SetPnlSkn(*SERVLIST_DIC_, m_session->ClientNtRnd_SrvIP);
    m_pages->hide();
    Panel_RightTools->hide();
    Panel_FrameLogin->show();
    Panel_FrameLogin->raise();
    setMainTitle(LANG_DIC_->APP_CAP);
    update();
}

// Takes the window from the login panel to the hall. The hall frame and the area are not made
// here: doIni_MainHall() and doIni_MainArea() put them on their pages.
void TZRMForm::Show_Hall()
{
    if (!is_Maximized())
        to_maxWindow();
    sessionLink().startHeartbeats();
    // Closes the wait window but leaves the lock on pages and tool bar as it is, because false is
    // passed.
    do_SysWaitDlg_Close(false);
    QString server;
    // Without a valid server index the name stays empty and the title shows empty brackets.
    currentServerName(server);
    setMainTitle(LANG_DIC_->APP_CAP + QStringLiteral("    [ ") + server + QStringLiteral(" ]  ") +
                 LANG_DIC_->CAP_HALLNAME);
    // Painting is held while the login panel goes and the pages come, so that the window is not
    // drawn in between with neither or both.
    setUpdatesEnabled(false);
    Panel_FrameLogin->hide();
    // The login frame is deleted and not just hidden; Show_LoginFrame() makes a new one for the
    // next login.
    doDelFm_Login();
    Panel_RightTools->show();
    m_pages->show();
    m_pages->raise();
    // The upload item only for users who may upload videos.
    if (PMnu_AssTol)
        for (QAction* a : PMnu_AssTol->findChildren<QAction*>(QStringLiteral("Mnu_UpdSVd")))
            a->setVisible(m_session->USER_INFO_ && m_session->USER_INFO_->can_UpLoadVod());
    reDraw_RightTools();
    // qBound brings any stored value onto a fixed page: -1 gives the hall, 5 gives the contest
    // area.
    m_pages->setCurrentIndex(qBound(0, USBE_PAGE_DFTIDX, 1));
    setUpdatesEnabled(true);
    // Raised above the tab bar and the pages, which are its siblings in the page control, and then
    // moved to its corner.
    Pnl_CallManager->show();
    Pnl_CallManager->raise();
    PageControl_MainResize();
    update();
    // A notice given during the login (the keyring's, say) stays above the hall.
    if (m_noticeBox) {
        m_noticeBox->raise();
        m_noticeBox->activateWindow();
    }
}

// ---------------------------------------------------------------- resources

void TZRMForm::doIni_BaseRes()
{
    // Wires the session in order of need: the hosts, the route built on them, the links, the list
    // of receivers, then dispatcher, sending bean and connection. Links inside an if are made once
    // and kept by a later call, while the others are made anew, so hooks between the two kinds are
    // set again on each call.
    if (m_session->Timer_NMNetDisct)
        m_session->Timer_NMNetDisct->stop();
    m_session->begin();
    makeLinkHosts();
    // The route plays several parts at once. Where a link is given it two or three times, each
    // argument stands for another interface of the same object.
    m_gnrlRoute = std::make_unique<TKQZRMFormRoute>(*m_session, *m_routeHost);
    m_chat = std::make_unique<TKQChatRoute>(*m_gnrlRoute);
    m_money = std::make_unique<TKQMoneyRoute>(*m_gnrlRoute, *m_gnrlRoute);
    m_chatSend = std::make_unique<TKQChatSend>(*m_gnrlRoute, *m_gnrlRoute, *m_gnrlRoute, m_session->IS_CanChatAll,
                                               m_session->fbtmsg_dwct);
    m_lists = std::make_unique<TKQUserListRoute>(*m_gnrlRoute, *m_gnrlRoute, *m_gnrlRoute);
    m_voice = std::make_unique<TKQVoiceRelay>(*m_gnrlRoute, static_cast<TKQMainFormReceiver&>(*this), *m_gnrlRoute);
    m_goRooms = std::make_unique<TKQGoRoomLink>(*m_session, *m_goRoomHost, *m_chat);
    m_contestRooms = std::make_unique<TKQContestRoomLink>(*m_session, *m_contestRoomHost);
    m_ccContest = std::make_unique<TKQCChsContestLink>(*m_session, *m_cntGmRoomHost);
    m_icContest = std::make_unique<TKQIChsContestLink>(*m_session, *m_cntGmRoomHost);
    // The three game flows have to be made before the hooks below are set on them and before they
    // are listed as receivers.
    makeGameFlow();
    makeCChsFlow();
    makeIChsFlow();
    m_bocRooms = std::make_unique<TKQBocRoomLink>(*m_session, *m_bocRoomHost, *m_localRooms);
    m_chessBoc = std::make_unique<TKQChessBocLink>(*m_chessBocHost);
    m_chessRelay = std::make_unique<TKQChessRelayLink>(*m_chessRelayHost);
    // The link is looked up in the member when a move arrives, so a link made anew later gets the
    // move and not the one that stood here when the hook was set.
    m_cchsFlow->bocLiveStep = [this](qint32 rmid, qint32 sx, qint32 sy, qint32 dx, qint32 dy) {
        m_chessBoc->ccLiveMove(rmid, sx, sy, dx, dy);
    };
    m_cchsFlow->bocStudyStep = [this](qint32 rmid, qint32 sx, qint32 sy, qint32 dx, qint32 dy) {
        m_chessBoc->ccStudyMove(rmid, sx, sy, dx, dy);
    };
    m_ichsFlow->bocLiveStep = [this](qint32 rmid, qint32 sx, qint32 sy, qint32 dx, qint32 dy, qint32 code) {
        m_chessBoc->icLiveMove(rmid, sx, sy, dx, dy, code);
    };
    m_ichsFlow->bocStudyStep = [this](qint32 rmid, qint32 sx, qint32 sy, qint32 dx, qint32 dy, qint32 code) {
        m_chessBoc->icStudyMove(rmid, sx, sy, dx, dy, code);
    };
    m_servLists = std::make_unique<TKQServListLink>(*m_session, *m_servListHost);
    m_prizeRooms =
        std::make_unique<TKQPrizeRoomLink>(*m_session, windowRoomsHost(), *m_gnrlRoute, *m_gnrlRoute, *m_gnrlRoute);
    // Made on the first call only, together with its connection, whose life is tied to the link's
    // context().
    if (!m_lessons) {
        m_lessons = std::make_unique<TKQLessonLink>(*m_session, *m_lessonHost);
        // The window passes on only datagrams from the server's UDP end point.
        connect(this, &TZRMForm::voiceDatagram, m_lessons->context(),
                [this](const QByteArray& d) { m_lessons->play_UdpVoice(d); });
    }
    if (!m_cchsRecords)
        m_cchsRecords = std::make_unique<TKQCChsRecordLink>(*m_session, *m_chessRecordsHost);
    if (!m_ichsRecords)
        m_ichsRecords = std::make_unique<TKQIChsRecordLink>(*m_session, *m_chessRecordsHost);
    // The chess lessons: the teacher's moves reach the game flows' move family first.
    if (!m_chessLessons) {
        makeLinkHosts();
        // The connection that follows has the window as its context and lasts as long as the
        // window. Making it again on a second call would play each datagram twice, which the test
        // around it prevents.
        m_chessLessons = std::make_unique<TKQChessLessonLink>(*m_chessLessonHost);
        // Voice datagrams reach the chess lesson rooms too (one voice room is open at a time).
        connect(this, &TZRMForm::voiceDatagram, this, [this](const QByteArray& d) {
            if (m_chessLessons)
                m_chessLessons->play_UdpVoice(d);
        });
    }
    if (!m_chessPlayers) {
        // The window object is made before the link, which is given it by reference and so needs
        // it to stay.
        m_chessPlayerWin = std::make_unique<TKQChessRecPlayerWindow>(*this);
        m_chessPlayers = std::make_unique<TKQChessRecPlayerLink>(*m_chessPlayerWin);
        if (PMenu_VidStudy)
            connect(PMenu_VidStudy, &QMenu::triggered, this, [this](QAction* a) {
                // The menu sends all its items here. Menu_VID_IC ends on IC and opens player 2,
                // Menu_VID_CC opens player 1, and Menu_VID_GO passes through untouched.
                const QString name = a->objectName();
                if (name == QLatin1String("Menu_VID_CC") || name == QLatin1String("Menu_VID_IC"))
                    m_chessPlayers->open_Player(name.endsWith(QLatin1String("IC")) ? 2 : 1);
            });
    }
    // 1 and 2 name the game, Chinese chess and chess, as for the players above. The hooks are set
    // outside the tests, so they are renewed on each call.
    m_cchsFlow->lessonStep = [this](qint32 rmid, const QStringList& v) { m_chessLessons->lesson_Step(1, rmid, v); };
    m_ichsFlow->lessonStep = [this](qint32 rmid, const QStringList& v) { m_chessLessons->lesson_Step(2, rmid, v); };
    m_dbScr = std::make_unique<TKQDbScrLink>(*m_session, *m_dbScrHost);
    // The third argument is a factory: a league link needs the model and the bean that the contest
    // link passes in, so it cannot be made beforehand.
    m_contest = std::make_unique<TKQContestLink>(*m_contestHost, static_cast<TKQMainFormReceiver&>(*this),
                                                 [this](TKQZRCntAreaModel& model, TKQGnrlContestBean& bean) {
                                                     return std::make_unique<TKQLeagueMngLink>(
                                                         session(), leagueMngHost(), model, bean);
                                                 });
    if (!m_csm)
        m_csm = std::make_unique<TKQCsmLink>(*m_csmHost);
    if (!m_csmStaged)
        m_csmStaged = std::make_unique<TKQCsmStagedLink>(*m_csmStagedHost);
    m_csmStaged->setNext(m_csm.get(), m_csm.get());
    // m_contest is new on each call while the custom-contest links are kept, so its sinks and
    // hooks have to be connected again here.
    m_contest->setCustomSink(m_csmStaged.get());
    if (!m_csmInfo)
        m_csmInfo = std::make_unique<TKQCsmInfoLink>(*m_csmInfoHost);
    m_contest->addCustomSink(m_csmInfo.get());
    m_contest->customGameChanged = [this](const QString& cntid) { m_csm->contestChanged(cntid); };
    // The staged contests' dialog is the wizards' link's own; the other types have theirs.
    m_contest->showCsmInfo = [this](const QString& cntid) {
        if (!m_csmStaged->showInfo(cntid))
            m_csmInfo->show(cntid);
    };
    if (!m_mail)
        m_mail = std::make_unique<TKQMailLink>(*m_session, *m_mailHost);
    if (!m_group)
        m_group = std::make_unique<TKQGroupLink>(*m_groupHost);
    // Listed below by its plain pointer and moved into m_gnrl afterwards. The move changes the
    // owner and not the address, so the listed pointers stay good.
    auto gnrl = std::make_unique<TKQShellGnrlReceiver>(*m_gnrlRoute, *this);
    // Every family's receiver, once each (a family listed twice is a fault).
    m_receiverList = std::make_unique<TKQReceiverList>();
    // Each take() names the interfaces that one object answers for, which it must implement. A new
    // message family needs an entry here, or one under unserved() if its messages are to be
    // dropped.
    m_receiverList->mainSide(this)
        .take<TKQMainLoginReceiver, TKQMainHallReceiver, TKQMainUserInfoReceiver, TKQMainShortMsgReceiver>(this)
        .take<TKQGnrlLoginReceiver, TKQGnrlGoGameReceiver, TKQGnrlHallReceiver, TKQGnrlUserInfoReceiver,
              TKQGnrlLessonReceiver, TKQGnrlManagerReceiver>(gnrl.get())
        .take<TKQMainMoneyReceiver>(m_money.get())
        .take<TKQGoRoomRecordsReceiver, TKQGoRelayedRecordsReceiver, TKQGoContestGameReceiver,
              TKQGoVirtualGameReceiver>(m_goRooms->bean())
        .take<TKQMainDisconnectReceiver, TKQGoDisconnectReceiver, TKQGoWatchReceiver, TKQGoReviewReceiver,
              TKQMainGoReviewReceiver, TKQMainGoWatchReceiver>(m_goRooms.get())
        .take<TKQMainGoGameReceiver, TKQMainGoPlayReceiver, TKQMainGoCountReceiver, TKQMainReGameReceiver>(
            m_gameFlow.get())
        .take<TKQCChsSetupReceiver, TKQCChsPlayReceiver, TKQCChsRoomsReceiver, TKQCChsRematchReceiver,
              TKQCChsReviewReceiver, TKQCChsDisconnectReceiver, TKQCChsMovesReceiver>(m_cchsFlow.get())
        .take<TKQIChsSetupReceiver, TKQIChsPlayReceiver, TKQIChsRoomsReceiver, TKQIChsRematchReceiver,
              TKQIChsReviewReceiver, TKQIChsDisconnectReceiver, TKQIChsMovesReceiver>(m_ichsFlow.get())
        .take<TKQCChsRecordsReceiver>(m_cchsRecords.get())
        .take<TKQIChsRecordsReceiver>(m_ichsRecords.get())
        .take<TKQGnrlLotteryReceiver>(m_prizeRooms->receiver())
        .take<TKQMainLessonReceiver>(m_lessons->router())
        .take<TKQCChsLessonReceiver, TKQIChsLessonReceiver>(m_chessLessons.get())
        .take<TKQGnrlContestFlowReceiver>(m_contestRooms.get())
        .take<TKQCChsContestReceiver>(m_ccContest.get())
        .take<TKQIChsContestReceiver>(m_icContest.get())
        // The contest link takes the contest families, the double-score one included: it
        // applies each message to the contest model and passes it on to the double-score bean.
        .take<TKQGnrlCustomContestReceiver, TKQGnrlCustomContestGameReceiver, TKQGnrlContestGameReceiver,
              TKQGnrlScoreContestReceiver, TKQGnrlLeagueReceiver, TKQGnrlContestListReceiver,
              TKQGnrlGroupLeagueReceiver, TKQGnrlDoubleScoreReceiver>(m_contest.get())
        .take<TKQGoBroadcastReceiver>(m_bocRooms->bean())
        .take<TKQGnrlBroadcastReceiver>(m_bocRooms.get())
        .take<TKQMainRecordsReceiver>(m_servLists.get())
        .take<TKQCChsBroadcastReceiver, TKQIChsBroadcastReceiver>(m_chessBoc.get())
        .take<TKQCChsVirtualGameReceiver, TKQIChsVirtualGameReceiver>(m_chessRelay.get())
        .take<TKQGnrlMailReceiver>(m_mail.get())
        .take<TKQGnrlGroupReceiver, TKQGnrlGroupMoneyReceiver>(m_group.get())
        // The system mails (their list, a deletion's result, a new one) have no effect in
        // this program: their messages are dropped.
        .unserved<TKQMainMailReceiver>();
    // Faults are logged in every build; the assertion below stops the program only where Qt's
    // assertions are compiled in.
    for (const QString& fault : m_receiverList->faults())
        qCritical("KQGo: receivers: %s", qPrintable(fault));
    Q_ASSERT(m_receiverList->faults().isEmpty());
    m_gnrl = std::move(gnrl);
    const TKQTrsReceivers& r = m_receiverList->receivers();
    // The dispatcher gets its receivers before newConnection(), so that a message cannot arrive
    // while nobody is there to take it.
    m_session->dispatchTo(r);
    m_sendPort = std::make_unique<TKQWindowSendPort>(*m_session->m_dispatcher, *m_chatSend);
    // The id is passed as a function: create() has cleared it, and a copy taken now would stay
    // empty whatever is stored later.
    m_gnrlBean = std::make_unique<TKQGnrlTrsBean>(*m_sendPort, [this] { return m_session->us_sys_hardid; });
    // The own user's data is read when the bean asks for it. USER_INFO_ is followed without a
    // test, so it has to be set by then, which means after a login.
    m_gnrlBean->set_Self({[this] { return m_session->USER_INFO_->user_id; },
                          [this] { return m_session->USER_INFO_->user_orgid; },
                          static_cast<TKQMainFormReceiver*>(this)});
    KQSetGnrlTrsBean(m_gnrlBean.get());
    m_session->newConnection();
    connectSocket();
}

// Makes both pages in one go. The hall comes first because the area puts two of its lists on the
// hall's lower pages.
void TZRMForm::doIni_MainRes()
{
    doIni_MainHall();
    doIni_MainArea();
}

// Takes the same two steps as doIni_MainRes(), but lets the event loop turn in between, so the
// window can paint and answer once the hall stands. then runs after the area is made, and not at
// all if the session's resources go before that.
void TZRMForm::doIni_MainResInTurns(std::function<void()> then)
{
    // What the server sends meanwhile waits for both, read as it comes (a big hall's lists
    // are megabytes: left unread, they would wait in the server).
    m_session->NetTrans_Util->setHeld(true);
    sessionLink().readBeside([this] { doIni_MainHall(); });
    // A ticket for the timer below. If this call takes 7 and the session ends, doFree_MainRes()
    // raises the counter to 8; the timer then finds that its number is old and makes no area.
    const quint64 made = ++m_mainResMade;
    QTimer::singleShot(0, this, [this, made, then = std::move(then)] {
        if (made != m_mainResMade)
            return; // the session's resources went, or a later login makes its own
        sessionLink().readBeside([this, &then] {
            doIni_MainArea();
            if (then)
                then();
        });
        // Released only after the area is made and then has run, so the messages kept back find
        // both pages in place.
        m_session->NetTrans_Util->setHeld(false);
    });
}

void TZRMForm::doIni_MainHall()
{
    m_session->Tm_ChkPmtMsg->stop();
    m_session->IS_CanChatAll = true;
    // A new session starts with no request, arrangement or game under way.
    m_gameFlow->USIs_GmApping = m_gameFlow->USIs_GmRsting = m_gameFlow->UsIs_GmPlying = false;
    m_session->Timer_NMNetDisct->stop();
    // Is_LoadMainRes is true from the first login on. Later sessions need only a new hall; the
    // flash control and the area tab's icon are made the first time and stay.
    if (Is_LoadMainRes) {
        if (!frame_hall)
            frame_hall = newHall();
    } else {
        Is_LoadMainRes = true;
        delete frame_hall;
        delete frame_area;
        frame_hall = newHall();
        if (!m_dlgFlash)
            m_dlgFlash = new TDialogFlashCtrl(this);
        m_pages->setTabIcon(1, RES_MIX_->SMenuIconList.size() > KQAreaTabImageIndex
                                   ? QIcon(QPixmap::fromImage(RES_MIX_->SMenuIconList[KQAreaTabImageIndex]))
                                   : QIcon());
    }
    TabSheet_Hall->layout()->addWidget(frame_hall);
}

void TZRMForm::doIni_MainArea()
{
    // doFree_MainRes() deletes the frame and the guarded pointer turns null, so each session gets
    // a new area, while a repeated call keeps the one there is.
    if (!frame_area)
        frame_area = new TFmZRArea(*m_contest, TabSheet_ZRArea);
    TabSheet_ZRArea->layout()->addWidget(frame_area);
    connectScoreLevelMenus();
    // The hall's lower pages show the area's registration and custom-contest lists.
    const auto areaList = [this](TKQZRAreaLayout::TSheet sheet) {
        // Looked up by object name among all the area's children; a list that is not found is
        // handed on as null.
        return frame_area->findChild<QTreeWidget*>(QLatin1String(TKQZRAreaLayout::listName(sheet)));
    };
    if (frame_hall)
        frame_hall->set_AreaLists(areaList(TKQZRAreaLayout::shRgs), areaList(TKQZRAreaLayout::shCsm));
    // The icons come from the packs and do not depend on the user, so one build serves all later
    // sessions.
    if (IMGLIST_ICONS.count() == 0)
        ini_IconList();
}

void TZRMForm::ini_IconList()
{
    IMGLIST_ICONS.build(*RES_MIX_);
    // The chat lines show the managers' icons from files.
    const QString dir = programDir() + QStringLiteral("other/usicon/");
    // mkpath() also succeeds when the folder is there already. If it fails, the icons in memory
    // are still built, and just the files for the chat lines are not written.
    if (!QDir().mkpath(dir))
        return reportFailure("icon files", dir);
    // The files are written over whatever is there. One that cannot be saved is reported, and the
    // other is still tried.
    const std::pair<int, const char*> files[] = {{TKQMainIconList::ManagerIcon, "-1.bmp"},
                                                 {TKQMainIconList::ContestManagerIcon, "-2.bmp"}};
    for (const auto& [idx, name] : files)
        if (!TKQMainIconList::filePicture(IMGLIST_ICONS.icon(idx)).save(dir + QLatin1String(name), "BMP"))
            reportFailure("icon files", dir + QLatin1String(name));
}

// Takes down what belongs to one session: timers, dialogs, the session's own windows, then area
// and hall. It also runs from the destructor and after a start that ended early, so the timers are
// tested before use.
void TZRMForm::doFree_MainRes()
{
    ++m_mainResMade; // an area still to be made is not
    do_SysWaitDlg_Close(false);
    if (m_session->Timer_NMNetDisct)
        m_session->Timer_NMNetDisct->stop();
    if (m_session->Tm_FulTmRwd)
        m_session->Tm_FulTmRwd->stop();
    MsgDlg_List.del_AllDlg();
    ZRMDlg_Mnger.del_AllDlg();
    if (!m_terminating) {
        close_SessionWindows();
        // The next session begins in the hall.
        USBE_PAGE_DFTIDX = 0;
    }
    // Nothing of this account is shown to the next one. A window may be listed twice (a
    // record opened in the shared study dialog): each goes once.
    QList<QPointer<QWidget>> windows;
    // Deleting a window clears the guarded pointers to it and to the windows it owns. A later turn
    // of the loop then deletes null, which does nothing.
    for (QWidget* w : sessionWindows())
        windows << w;
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
    m_sdMoneyDlg.reset();
    // Dialogs noted while the program was hidden belong to the session that ends, so they do not
    // come back in the next one.
    trsdlgshowhd_list.clear();
    delete frame_area.data();
    delete frame_hall.data();
}

void TZRMForm::close_SessionWindows()
{
    // What the session showed beside the main window (record lists, study windows, the
    // record player, a question still open) goes with it: a window left over would act
    // for a session that is no more.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The main window stays, hidden windows need nothing, and popups and tool tips are passed
        // over.
        if (w == this || !w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        // reject() gives a dialog the answer of a refusal, so code waiting in exec() or on
        // finished goes on. Other windows are only hidden; those among sessionWindows() are
        // deleted by doFree_MainRes() afterwards.
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->hide();
    }
}

// Makes a new login frame and fills it from the dictionaries, which therefore have to be loaded.
// The frame gets plain pointers to the word shield and the account store, so it has to go before
// they do.
void TZRMForm::doCrtFm_Login()
{
    delete m_frameLogin.data();
    m_frameLogin = new TFrameLogin(Panel_FrameLogin);
    Panel_FrameLogin->layout()->addWidget(m_frameLogin);
    m_frameLogin->set_ServerList(*SERVLIST_DIC_);
    m_frameLogin->set_RgsChoices(*USRGSIF_DIC_);
    if (const TKQLangUrlDic* urls = LGURL_DIC())
        m_frameLogin->set_AdvPage(urls->NTURL_LGFMPG, urls->lgsz_w);
    m_frameLogin->set_WordShield(WORDSHIELD_DIC_.get());
    m_frameLogin->set_UsActMng(usActs());
    // The connections end with the frame that sends the signals, so a new frame starts with one
    // set of them and no signal is handled twice.
    connect(m_frameLogin, &TFrameLogin::loginRequested, this, [this] { guarded("login", [this] { to_Login(); }); });
    connect(m_frameLogin, &TFrameLogin::keyringRefused, this,
            [this](const QString& text) { Show_KQFMsgDlg(text, -1); });
    connect(m_frameLogin, &TFrameLogin::profileRequested, this,
            [this] { guarded("profile", [this] { doSnd_UsRgsIf(); }); });
    connect(m_frameLogin, &TFrameLogin::webPageRequested, this, [this](int which) { openLoginPage(which); });
    connect(m_frameLogin, &TFrameLogin::serverChanged, this, [this] {
        if (m_frameLogin)
            m_frameLogin->do_SetPnlSkn(*SERVLIST_DIC_, m_session->ClientNtRnd_SrvIP);
    });
}

void TZRMForm::doDelFm_Login()
{
    // The guarded pointer turns null by itself, so the tests on m_frameLogin elsewhere stay right
    // after this.
    delete m_frameLogin.data();
}

// ---------------------------------------------------------------- connection

void TZRMForm::connectSocket()
{
    sessionLink().watchConnection();
}

// This and the short methods after it keep the window's interface and hand the work to the session
// link. What touches the login frame, the pages or the rooms is done here.
void TZRMForm::to_Login()
{
    sessionLink().loginFromFrame();
}

void TZRMForm::opt_Login()
{
    sessionLink().login();
}

void TZRMForm::dotrs_Login()
{
    sessionLink().sendLogin();
}

void TZRMForm::dotrs_Login_SRtn(qint32 lgrst, qint32 pmtm)
{
    sessionLink().loginAnswer(lgrst, pmtm);
}

void TZRMForm::dotrs_LoginFail()
{
    // The frame may be gone by the time the server's answer comes.
    if (m_frameLogin)
        m_frameLogin->set_LogCtrlEnable(true);
}

void TZRMForm::dts_Rec_SpUsRgsIf(qint32)
{
    if (!is_Maximized())
        to_maxWindow();
    if (m_frameLogin)
        m_frameLogin->doSet_IsLoginFc(false);
}

void TZRMForm::dts_Rec_SpUsRgsIf_Err(qint32 errcode)
{
    // The controls are given back before the message: outside the connection's handler
    // Show_KQFMsgDlg() opens a modal box and returns only when it is closed.
    if (m_frameLogin)
        m_frameLogin->doSet_UsRgsCtrlEnb(true);
    Show_KQFMsgDlg(get_ErrorResultString(errcode));
}

// Completes a login: the session's views are reset for the new user and the 5-second room check
// starts. The mail step is guarded, so a failure there does not keep the group link and the timer
// from being set up.
void TZRMForm::dts_RecLoginSussOver()
{
    // The hall replaces the login frame; the session's views follow with the hall.
    dotrs_RecInfoOver(true);
    // A new session: no attention on the tool bar, the group information not yet in.
    setFsAtn_NewGpInfo(false);
    setFsAtn_NewMail(false);
    set_GrpClrIfIsRequired(false, true);
    // The mail boxes follow the logged-in user.
    guarded("mail: login", [this] {
        m_mail->model().set_Lang(&LANG_DIC());
        m_mail->model().set_SelfMailUser();
    });
    m_group->do_IniLoginInfo();
    m_session->Timer_CntRmCheck->setInterval(5000);
    m_session->Timer_CntRmCheck->start();
}

void TZRMForm::dotrs_LogOut()
{
    sessionLink().logOut();
}

// The user's own way back to the login. Running games and lessons may ask first, and a refusal
// keeps the session as it is.
void TZRMForm::do_TransUsid_ToLogin()
{
    if (to_ExitAllRoomsQry(false))
        endSessionToLogin();
}

// The way back without questions: the rooms are freed at once, with no query and no resigning.
void TZRMForm::do_TransUsid_ToLogin_AbNormal()
{
    free_AllRoomTabs();
    endSessionToLogin();
}

// Expects the rooms to be gone, as both callers see to. The logout is sent while the connection
// still stands. Painting is off from here until the callback of closeForRelogin() has put up the
// login panel and switches it on again.
void TZRMForm::endSessionToLogin()
{
    dotrs_LogOut();
    setUpdatesEnabled(false);
    doFree_MainRes();
    sessionLink().closeForRelogin([this] {
        Show_LoginFrame();
        m_frameLogin->do_ResizeDraw();
        setUpdatesEnabled(true);
    });
}

void TZRMForm::dts_AbnormalDisConnect()
{
    sessionLink().connectionClosed();
}

// With leaveSession true a session is taken down: rooms told and freed, resources freed, login
// panel shown. With false, as for a login that did not get through, the login frame is merely made
// usable again.
void TZRMForm::connectionLost(bool leaveSession)
{
    m_hallListed = false; // a hall the list of users was to show stays unshown
    if (leaveSession) {
        setUpdatesEnabled(false);
        // Games cut off keep their records, as finished ones do, and so do the lessons'
        // recordings: every room answers through its delivery.
        // A room's question (where to save a recording) may let another room go first.
        QList<QPointer<TKQGoFrameInterface>> open;
        for (TKQGoFrameInterface* f : m_rooms.frames())
            open.append(f);
        for (const QPointer<TKQGoFrameInterface>& f : open)
            if (IKQRoomDelivery* room = f ? m_rooms.delivery(f.data()) : nullptr)
                room->connectionLost();
        free_AllRoomTabs();
        doFree_MainRes();
        Show_LoginFrame();
    }
    // Show_LoginFrame() has made a frame when a session ended here, so this is for a connection
    // lost at another time, when no frame may be there.
    if (!m_frameLogin)
        doCrtFm_Login();
    m_frameLogin->set_LogCtrlEnable(true);
    m_frameLogin->do_ResizeDraw();
    setUpdatesEnabled(true);
    update();
}

void TZRMForm::dts_RecServerHeartBeatInfo()
{
    sessionLink().restartNoAnswerWatch();
}

void TZRMForm::dts_SdNMNetDisconnectSelf()
{
    sessionLink().sendNoAnswer();
}

void TZRMForm::dts_SdHrtBeatWithGmPlay(qint32 rmid, qint32 bstime, qint32 secct)
{
    sessionLink().sendGameHeartbeat(rmid, bstime, secct);
}

void TZRMForm::dotrs_PreCntSvByUdp()
{
    sessionLink().preConnectUdp();
}

void TZRMForm::dotrs_UDPOK()
{
    sessionLink().udpConfirmed();
}

void TZRMForm::to_SendUdpMsg(const QHostAddress& host, quint16 port, const QByteArray& bytes)
{
    sessionLink().sendUdp(host, port, bytes);
}

void TZRMForm::sendUdpToServer(const QByteArray& bytes)
{
    sessionLink().sendUdpToServer(bytes);
}

const QHostAddress& TZRMForm::udpServer()
{
    return sessionLink().udpServer();
}

void TZRMForm::onUdpRead()
{
    sessionLink().readUdp();
}

// One wait window serves successive messages: a second call changes its text and centres it again.
// With islock the pages and tools stay off until something unlocks them, which
// do_SysWaitDlg_Close() does only when told to.
void TZRMForm::do_SysWaitDlg_Show(const QString& msg, bool islock)
{
    if (islock)
        Hall_Lock();
    if (!SW_DLG)
        SW_DLG = new TDialogWaitSvInfo(*LANG_DIC_, RES_MIX_.get(), this);
    // SW_DLG is kept under a more general type. The cast is right as long as nothing but a
    // TDialogWaitSvInfo is stored in it.
    static_cast<TDialogWaitSvInfo*>(SW_DLG.data())->set_ShowMsg(msg);
    SW_DLG->move(geometry().center() - SW_DLG->rect().center());
    SW_DLG->show();
}

void TZRMForm::do_SysWaitDlg_Close(bool isunlock)
{
    if (SW_DLG) {
        SW_DLG->hide();
        // deleteLater() lets handlers still running on the dialog come to their end. The pointer
        // is cleared now, so a new wait in the meantime makes a window of its own.
        SW_DLG->deleteLater();
        SW_DLG = nullptr;
    }
    if (isunlock)
        Hall_UnLock();
}

// Locks are not counted: one Hall_UnLock() ends them all, however often this was called.
void TZRMForm::Hall_Lock()
{
    Panel_RightTools->setEnabled(false);
    m_pages->setEnabled(false);
}

void TZRMForm::Hall_UnLock()
{
    Panel_RightTools->setEnabled(true);
    m_pages->setEnabled(true);
}

QString TZRMForm::get_ErrorResultString(qint32 errcode) const
{
    return KQErrorResultString(*LANG_DIC_, errcode);
}

void TZRMForm::opt_Error(qint32 msghead, qint32 errorcode)
{
    sessionLink().error(msghead, errorcode);
}

void TZRMForm::net_SendMsg(const QByteArray& Buf, qint32 Count)
{
    sessionLink().send(Buf, Count);
}

void TZRMForm::opt_netcommand(const TKQGONETSERMessage& msginfo)
{
    sessionLink().receive(msginfo);
}

void TZRMForm::opt_netcommandRun(std::span<const std::unique_ptr<TKQGONETSERMessage>> run)
{
    sessionLink().receiveRun(run);
}

void TZRMForm::show_MsgRecLength(qint32 msghd, qint32 msgsize, qint32 recsize)
{
    sessionLink().frameProgress(msghd, msgsize, recsize);
}

void TZRMForm::net_StreamBroken()
{
    sessionLink().streamBroken();
}

void TZRMForm::net_FramePassedOver(qint32 msghd, qint32 msgsize)
{
    sessionLink().framePassedOver(msghd, msgsize);
}

void TZRMForm::KQGlobExceptionHandler(const std::exception& EInstance, qint32 msghd)
{
    sessionLink().failure(EInstance, msghd);
}

void TZRMForm::update_OwnUserInfo(const TKQGoUserInfo& usinfo)
{
    m_session->USER_INFO_->update_User(&usinfo);
}

void TZRMForm::dts_RecSmcDgm(qint32 rmid, const TKQZerinSmcDgm& sminfo)
{
    // Diagrams of blocked users are dropped before anything is looked up.
    if (frame_hall && frame_hall->user_IsInPS(sminfo.sdgm_usid))
        return;
    // The hall announces its own (room -1); a room takes its own.
    if (rmid == -1) {
        if (frame_hall)
            frame_hall->rec_UsScmDgm(sminfo);
        return;
    }
    // A room that has closed meanwhile has no delivery, and the diagram is dropped.
    if (IKQRoomDelivery* room = m_rooms.delivery(rmid))
        guarded("a diagram for a room", [&] { room->diagram(sminfo); });
}

QString TZRMForm::get_OwnUserId() const
{
    // Empty while nobody is logged in.
    return m_session->USER_INFO_ ? m_session->USER_INFO_->user_id : QString();
}

// ---------------------------------------------------------------- rooms

void TZRMForm::add_RoomTab(TKQGoFrameInterface* frame, const QString& caption,
                           std::unique_ptr<IKQRoomDelivery> delivery)
{
    // Registered before the page is made, so the room can be found by its number already while its
    // tab is being added.
    m_rooms.add(frame, std::move(delivery));
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet_Room_%1").arg(frame->get_RoomNum()));
    auto* l = new QVBoxLayout(tab);
    l->setContentsMargins(0, 0, 0, 0);
    // The layout makes the frame a direct child of the page. KQFrameOfTab() looks no deeper than
    // that, so no widget may come between the two.
    l->addWidget(frame);
    set_RoomTabLook(m_pages->addTab(tab, caption), frame);
}

// Knows rooms without a tab as well. For one in a window of its own the frame is returned but
// *tabidx keeps its old value, so a caller who needs the tab sets it to -1 first.
TKQGoFrameInterface* TZRMForm::get_RoomFrame(qint32 rmid, int* tabidx) const
{
    TKQGoFrameInterface* f = m_rooms.frame(rmid);
    if (f && tabidx && m_pages)
        for (int i = 2; i < m_pages->count(); ++i)
            if (KQFrameOfTab(m_pages->widget(i)) == f) {
                *tabidx = i;
                break;
            }
    return f;
}

// Walks the tabs, so rooms in windows of their own are not in this list, unlike m_rooms.frames().
QList<TKQGoFrameInterface*> TZRMForm::get_AllRoomFrame() const
{
    QList<TKQGoFrameInterface*> list;
    for (int i = 2; i < m_pages->count(); ++i)
        if (TKQGoFrameInterface* f = KQFrameOfTab(m_pages->widget(i)))
            list.append(f);
    return list;
}

TKQGoFrameInterface* TZRMForm::get_NowOpenRoomFrame() const
{
    // Null on the hall and on the contest area, which callers use to tell whether a room is shown.
    return m_pages->currentIndex() > 1 && m_pages->count() > 2 ? KQFrameOfTab(m_pages->currentWidget()) : nullptr;
}

// Gives -1 for the hall, -2 for the contest area and a room's own number on its tab; a page
// without a room frame counts as the hall.
qint32 TZRMForm::get_NowPageRmNum() const
{
    switch (m_pages->currentIndex()) {
    case 0:
        return -1;
    case 1:
        return -2;
    default:
        if (TKQGoFrameInterface* f = get_NowOpenRoomFrame())
            return f->get_RoomNum();
        return -1;
    }
}

void TZRMForm::free_AllRoomTabs()
{
    if (!m_pages)
        return; // a start that ended before the controls were made
    setUpdatesEnabled(false);
    // Goes from the last tab to the first, so removing one does not shift those still to come.
    // removeTab() only takes the page off the control; deleting the page is what frees the room
    // frame in it.
    for (int i = m_pages->count() - 1; i >= 2; --i) {
        QWidget* tab = m_pages->widget(i);
        m_pages->removeTab(i);
        delete tab;
    }
    // The contest games in their full-screen windows are rooms too.
    m_ctGmDlgs.del_AllDlg();
    KQGiveBackRoomMemory();
    // opt_FullScreen() toggles, so it is called only while full screen is on.
    if (Is_FullScreen)
        opt_FullScreen();
    setUpdatesEnabled(true);
}

void TZRMForm::closeRoomTab(qint32 rmid, bool tellServer)
{
    // The leave request names the room and the own user; local rooms have none. It goes
    // out even when the room's frame is gone already, so the server never keeps the user
    // in a room he left.
    if (tellServer && rmid > 0)
        m_session->m_dispatcher->do_SendTrs(KQTrs::TKQGONTAct_RMEXITRM, {QString::number(rmid), get_OwnUserId()});
    // A room in its full-screen window goes with the window.
    if (m_ctGmDlgs.get_OneDlg(rmid)) {
        // Deleting the window is the whole of it for such a room, since it has no tab to remove
        // and no page to go back to.
        m_ctGmDlgs.del_Dlg(rmid);
        KQGiveBackRoomMemory();
        return;
    }
    // Stays -1 for a room that is unknown or has no tab. Indexes below 2 are the fixed pages,
    // which are not closed.
    int idx = -1;
    if (!get_RoomFrame(rmid, &idx) || idx < 2)
        return;
    // A player who leaves his play room leaves its arrangement too.
    if (IKQGoPlayRoomCtrl* play = get_GamePlayRoom(rmid)) {
        const QString own = get_OwnUserId();
        const TKQGoUserInfo* owner = play->get_UserRoom();
        const TKQGoUserInfo* challenger = play->get_UserChallenger();
        // Either seat may be empty, so each is tested before its id is read. When someone who only
        // watches closes the room, the flag stays as it is.
        if ((owner && owner->user_id == own) || (challenger && challenger->user_id == own))
            m_gameFlow->USIs_GmRsting = false;
    }
    // When the room shown closes, the hall or the contest area, whichever was last
    // chosen, comes back; a room closing on another tab leaves the page the user is on.
    const bool shown = m_pages->currentIndex() == idx;
    // Read first: taking the shown tab off selects a neighbour, which would count as chosen.
    const int back = qBound(0, USBE_PAGE_DFTIDX, 1);
    guarded("closing a room", [this, idx, shown, back] {
        setUpdatesEnabled(false);
        // The page is remembered as a widget because indexes move: with page 4 shown and the room
        // on page 2 closed, the same page is at 3 afterwards.
        QWidget* current = m_pages->currentWidget();
        QWidget* tab = m_pages->widget(idx);
        m_pages->removeTab(idx);
        delete tab;
        KQGiveBackRoomMemory();
        if (shown)
            m_pages->setCurrentIndex(back);
        else
            m_pages->setCurrentWidget(current);
    });
    // Stands outside the guarded part, so painting comes back even if the closing threw.
    setUpdatesEnabled(true);
    // Without the room it showed, the window would stay without title bar and tab strip.
    if (shown && Is_FullScreen)
        opt_FullScreen();
}

void TZRMForm::to_CloseRoomTabByUser(int index)
{
    if (index < 2)
        return;
    // The room decides, as with its leave button (it may ask first), and closes its tab
    // through a posted message.
    if (TKQGoFrameInterface* frame = KQFrameOfTab(m_pages->widget(index)))
        guarded("closing a room tab", [this, frame] {
            // leave() returning true means that the room sees to its own closing. Without a
            // delivery, or with false, the tab is closed from here and the server is told.
            IKQRoomDelivery* room = m_rooms.delivery(frame);
            if (!room || !room->leave())
                post_CloseRoom(frame->get_RoomNum(), true);
        });
}

// Posts the closing in place of doing it, so code running inside the room returns before
// closeRoomTab() deletes the room. The event belongs to Qt once posted and is deleted after
// delivery.
void TZRMForm::post_CloseRoom(qint32 rmid, bool tellServer)
{
    QCoreApplication::postEvent(
        this, new TKQMainFormMsg(tellServer ? TKQMainFormMsg::CloseRoomTell : TKQMainFormMsg::CloseRoom, rmid, 0));
}

// Position and colour travel packed in one number, which handleWindowMsg() takes apart with
// get_GoStoneMsgInfo(); the two helpers have to stay in step. post_GoMark() does the same with its
// own pair.
void TZRMForm::post_GoStone(qint32 rmid, qint32 x, qint32 y, qint32 col)
{
    QCoreApplication::postEvent(
        this, new TKQMainFormMsg(TKQMainFormMsg::GoStone, rmid, TKQGoUtils::get_GoStoneMsgLongInt(x, y, col)));
}

void TZRMForm::post_GoMark(qint32 rmid, qint32 x, qint32 y, qint32 mark)
{
    QCoreApplication::postEvent(
        this, new TKQMainFormMsg(TKQMainFormMsg::GoMark, rmid, TKQGoUtils::get_GoMarkMsgLongInt(x, y, QChar(mark))));
}

// Carries out the messages posted to the window. They name rooms and dialogs by number, not by
// pointer, because either may be gone before its message is handled.
void TZRMForm::handleWindowMsg(const TKQMainFormMsg& msg)
{
    // v receives the colour for a stone and the mark for a mark; LookOnDead unpacks it and does
    // not use it.
    int x = 0, y = 0, v = 0;
    switch (msg.code()) {
    case TKQMainFormMsg::CloseRoomTell:
    case TKQMainFormMsg::CloseRoom:
        closeRoomTab(msg.roomid(), msg.code() == TKQMainFormMsg::CloseRoomTell);
        return;
    case TKQMainFormMsg::GoStone:
        // The room is looked up now, at delivery. If it has closed since the message was posted,
        // the stone is dropped.
        TKQGoUtils::get_GoStoneMsgInfo(msg.value(), x, y, v);
        if (TKQGoFrameInterface* f = get_RoomFrame(msg.roomid(), nullptr))
            f->game_goStone(x, y, v);
        return;
    case TKQMainFormMsg::GoMark:
        TKQGoUtils::get_GoMarkMsgInfo(msg.value(), x, y, v);
        if (TKQGoFrameInterface* f = get_RoomFrame(msg.roomid(), nullptr))
            f->game_goMark(x, y, v);
        return;
    case TKQMainFormMsg::FreeMsgDlg:
        MsgDlg_List.del_Dlg(msg.dlgid());
        return;
    case TKQMainFormMsg::FreeRegDlg:
        ZRMDlg_Mnger.del_Dlg(msg.dlgid());
        return;
    case TKQMainFormMsg::ReloadList:
        // 1 the collection list, 2 the lesson list: made anew, their rooms' buttons back.
        if (m_servLists && (msg.value() == 1 || msg.value() == 2))
            m_servLists->reload_List(msg.value() == 1 ? TKQServListLink::Collections : TKQServListLink::Lessons);
        return;
    case TKQMainFormMsg::LookOnDead:
        TKQGoUtils::get_GoStoneMsgInfo(msg.value(), x, y, v);
        // Only a study window that is open takes the dead mark; one that is hidden or not yet made
        // is passed over.
        if (TDialogGameLookOn* study = m_localRooms ? m_localRooms->studyDialog() : nullptr;
            study && study->isVisible())
            study->go_MarkDead(x, y);
        return;
    }
}

void TZRMForm::update_FormCaption()
{
    const QString pre = get_AppTitlePreStr();
    // Off first and on again only for a room that allows the call, so the hall, the contest area
    // and a page without a frame leave it off.
    SBtn_CallManager->setEnabled(false);
    const int idx = m_pages->currentIndex();
    if (idx == 0)
        setMainTitle(pre + LANG_DIC_->CAP_HALLNAME);
    else if (idx == 1)
        setMainTitle(pre + LANG_DIC_->CAP_ZRAREA);
    else if (TKQGoFrameInterface* f = get_NowOpenRoomFrame()) {
        setMainTitle(pre + f->get_FrameTitleInfo());
        SBtn_CallManager->setEnabled(f->can_CallManager());
    }
}

QString TZRMForm::get_AppTitlePreStr() const
{
    // Stays empty if no server is chosen; the brackets in the title are then empty too.
    QString server;
    currentServerName(server);
    return LANG_DIC_->APP_CAP + QStringLiteral("【 ") + server + QStringLiteral(" 】");
}

bool TZRMForm::currentServerName(QString& name) const
{
    if (!SERVLIST_DIC_)
        return false;
    const qint32 i = SERVLIST_DIC_->Server_Index;
    // With three servers 0 to 2 are good. For -1 or 3 the result is false and name is left
    // untouched, which callers use as their empty default.
    if (i < 0 || i >= qint32(SERVLIST_DIC_->Server_List.size()))
        return false;
    name = SERVLIST_DIC_->Server_List[size_t(i)]->Server_Name;
    return true;
}

// Mode 3 lets each room sound, mode 2 only the one on the shown page, and any other value none.
// Without settings 3 is taken. With rooms A and B open and B shown, mode 2 gives false for A and
// true for B.
bool TZRMForm::room_Sounds(const TKQGoFrameInterface* frame) const
{
    const qint32 mode = SETTING_DIC_ ? SETTING_DIC_->INFO_STSDAFFECT : 3;
    return mode == 3 || (mode == 2 && frame && frame == get_NowOpenRoomFrame());
}

void TZRMForm::update_RoomSoundAffect()
{
    // All rooms are asked again, since one page change can silence a room and wake another. Each
    // is guarded by itself, so a failure in one does not leave the rest with the old state.
    for (TKQGoFrameInterface* f : m_rooms.frames())
        if (IKQRoomDelivery* room = m_rooms.delivery(f))
            guarded("stone sound", [&] { room->setSound(room_Sounds(f)); });
}

void TZRMForm::toggle_ShowHideAll()
{
    // The flag turns before anything else; showDlg_InCenter() reads it to keep dialogs hidden that
    // are opened while the program is.
    Is_SelfShowWnd = !Is_SelfShowWnd;
    auto* hall = dynamic_cast<TKQHallFrameLink*>(hallLink());
    if (!Is_SelfShowWnd) {
        hide();
        // Notes what it hides in trsdlgshowhd_list. Showing again goes by that list, so a dialog
        // the user had closed before stays closed.
        hide_VisibleListDlgs();
        if (hall)
            hall->to_ShowOrHideAllDlg(false);
        MsgDlg_List.to_HideAllDlg();
        ZRMDlg_Mnger.to_HideAllDlg();
    } else {
        show();
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
        // The list and study dialogs hidden with the window come back.
        for (const QPointer<QWidget>& dlg : std::exchange(trsdlgshowhd_list, {}))
            if (dlg && dlg->isHidden())
                dlg->show();
        if (hall)
            hall->to_ShowOrHideAllDlg(true);
        MsgDlg_List.to_ShowAllDlg();
        ZRMDlg_Mnger.to_ShowAllDlg();
    }
}

// Collects the windows that belong to the session, shown or not, for hiding and for deleting.
// Links are tested because some callers come before they are made. Null entries are taken out at
// the end, but the same window can be in the list twice.
QList<QWidget*> TZRMForm::sessionWindows() const
{
    QList<QWidget*> windows;
    if (m_servLists)
        windows << m_servLists->shownDialogs();
    if (m_goRooms)
        windows << m_goRooms->serverRecordsDialog();
    if (m_localRooms)
        windows << m_localRooms->studyDialog();
    if (m_cchsRecords)
        windows << m_cchsRecords->windows();
    if (m_ichsRecords)
        windows << m_ichsRecords->windows();
    if (m_chessPlayers)
        windows << m_chessPlayers->windows();
    windows << KQCCStudyDialogIfAny() << KQICStudyDialogIfAny();
    windows.removeAll(nullptr);
    return windows;
}

void TZRMForm::hide_VisibleListDlgs()
{
    // Starts a new list, so windows from an earlier hiding are not carried along.
    trsdlgshowhd_list.clear();
    QList<QWidget*> dialogs = sessionWindows();
    // The money window is not among sessionWindows() and is added here; it may be null, which the
    // loop below tests.
    dialogs << Dlg_SdMoney();
    // The rooms' own windows (a player's full-screen contest game).
    for (IKQRoomDelivery* room : m_rooms.deliveries())
        dialogs << room->windows();
    for (QWidget* dlg : dialogs)
        if (dlg && dlg->isVisible()) {
            // Noted before it is hidden; a window listed twice is not noted again, as it is no
            // longer visible the second time.
            trsdlgshowhd_list << dlg;
            dlg->hide();
        }
}

// ---------------------------------------------------------------- closing

bool TZRMForm::can_CloseAndLogOut(bool force)
{
    // No hall has been made yet, so there is no session to leave and no question to ask.
    if (!Is_LoadMainRes)
        return true;
    setUpdatesEnabled(false);
    const bool ok = to_ExitAllRoomsQry(force);
    setUpdatesEnabled(true);
    // The logout goes out only after the rooms have agreed and been freed; a refusal leaves the
    // user logged in.
    if (ok)
        dotrs_LogOut();
    return ok;
}

// Works in three steps: one question about running own games, the consent of each room, then
// resigning and freeing them all. No game is resigned before every room has agreed, so a refusal
// leaves the games running. An exception is reported and counts as consent, so a failing room does
// not hold the window open.
bool TZRMForm::to_ExitAllRoomsQry(bool force)
{
    try {
        // Every open room of every game, on a tab or in a window of its own.
        const QList<IKQRoomDelivery*> rooms = m_rooms.deliveries();
        // force skips the question below, but the rooms are still asked and get the flag passed
        // on.
        const bool playing =
            std::any_of(rooms.begin(), rooms.end(), [](IKQRoomDelivery* r) { return r->ownGameRunning(); });
        if (!force && playing &&
            ask(1, LANG_DIC_->MSG_QTRMINGMING + QStringLiteral("  ") + LANG_DIC_->MSG_ACQSURE) != 1)
            return false;
        // The teacher's lesson room asks its own question.
        for (IKQRoomDelivery* r : rooms)
            if (!r->leaveOnClose(force))
                return false;
        // Every room is walked, whatever one of them does: an own game left running would
        // be lost on time.
        for (IKQRoomDelivery* r : m_rooms.deliveries())
            guarded("resigning a game", [r] { r->resign(); });
        free_AllRoomTabs();
    } catch (const std::exception& e) {
        reportFailure("leaving rooms", QString::fromLocal8Bit(e.what()));
    }
    return true;
}

// Ends the window's work and leaves ending the program to whoever hears terminated. It is also
// reached from the constructor after a failed start.
void TZRMForm::to_TerminateApp()
{
    if (m_setup.instance)
        m_setup.instance->release();
    if (m_session->Client_Socket && m_session->Client_Socket->state() != QAbstractSocket::UnconnectedState) {
        m_session->Is_ToReLogin = true;
        // abort() throws away what still waits in the socket, so flush() first writes out what it
        // can, a logout just sent among it.
        m_session->Client_Socket->flush();
        m_session->Client_Socket->abort();
    }
    // The code is 0 after a good start and 1 after a failed one.
    emit terminated(m_createdOk ? 0 : 1);
}

void TZRMForm::closeEvent(QCloseEvent* event)
{
    // False from the beginning, so an exception in the guarded part leaves the window open.
    bool canClose = false;
    guarded("close", [&] {
        if (is_AtLoginPanel()) {
            // The same close query as in the hall, without logging in again.
            canClose = ask(7, LANG_DIC_->MSG_SUREQUIT) == 1;
        } else {
            const int answer = ask(2, LANG_DIC_->MSG_SUREQUIT);
            // Answer 3 goes back to the login in this same window, so canClose stays false and the
            // close event is refused.
            if (answer == 3)
                do_TransUsid_ToLogin();
            canClose = answer == 1;
        }
        // Rooms may still say no here, after the user has agreed to close.
        if (canClose)
            canClose = can_CloseAndLogOut(false);
    });
    if (!canClose) {
        event->ignore();
        return;
    }
    if (m_session->Client_Socket)
        m_session->Client_Socket->flush();
    event->accept();
    to_TerminateApp();
}

// ---------------------------------------------------------------- dialogs

int TZRMForm::ask(int kind, const QString& text, int showtm, const QStringList& captions)
{
    // All boxes come through here. Kind 0 is a notice with one button, 1 a yes or no, 2 and 7 the
    // close query, 4 and 5 a notice and a question with the do-not-remind box; the rest get close
    // and log-in-again buttons. The captions count only if there are exactly two.
    const bool captioned = captions.size() == 2;
    emit messageShown(text);
    if (kind == 1)
        emit questionShown(text, captioned ? captions[0] : LANG_DIC_->CAP_STPUS_YES,
                           captioned ? captions[1] : LANG_DIC_->CAP_STPUS_NO);
    // A hook in the setup answers in place of any box, after the signals have gone out. Kind 6 is
    // asked by this way alone: offerMoneyPurchase() shows its own box when there is no hook.
    if (m_setup.askUser)
        return m_setup.askUser(kind, text);
    if (kind == 2 || kind == 7) {
        // The close query: close (1), stay (2), or log in again (3; not at the login panel, kind 7).
        TDlgWinCloseQuery dlg(*LANG_DIC_, this);
        dlg.SBtn_ReLogin->setVisible(kind == 2);
        dlg.set_S_SkinBakImg(S_SkinBakGdiBmp());
        dlg.move(geometry().center() - dlg.rect().center());
        return dlg.exec();
    }
    if (kind == 4 || kind == 5) {
        // The boxes with the do-not-remind box stay on top without an owner.
        TDialogSysInfoQuery3 dlg;
        dlg.set_ShowInfo(text);
        dlg.set_ShowTime(showtm);
        if (kind == 4) {
            dlg.set_OnlyShowQuitBtn(true);
        } else {
            dlg.set_OkBtnCaption(LANG_DIC_->CAP_STPUS_YES);
            dlg.set_CancelBtnCaption(LANG_DIC_->CAP_STPUS_NO);
        }
        set_DlgInScreenCenter(&dlg);
        const int answer = dlg.exec();
        // The tick is added on top of the answer: 1 with the box ticked comes back as 1 +
        // RemindBoxTicked. A caller that compares with 1 alone would miss it.
        return answer + (dlg.ChkBox_NotRmd->isChecked() ? RemindBoxTicked : 0);
    }
    TDialogSysInfoQuery dlg(isVisible() ? this : nullptr);
    dlg.set_ShowInfo(text);
    dlg.set_ShowTime(showtm);
    if (kind == 0) {
        dlg.set_OnlyShowQuitBtn(true);
    } else if (kind == 1) {
        dlg.set_OkBtnCaption(captioned ? captions[0] : LANG_DIC_->CAP_STPUS_YES);
        dlg.set_CancelBtnCaption(captioned ? captions[1] : LANG_DIC_->CAP_STPUS_NO);
    } else {
        dlg.set_OkBtnCaption(LANG_DIC_->CAP_CLOSE);
        dlg.set_CancelBtnCaption(LANG_DIC_->CAP_RELOGIN);
    }
    set_DlgInScreenCenter(&dlg);
    // Nobody can be asked over a hidden window: the answer is 2, which callers testing for 1 take
    // as a no. A notice, kind 0, is still shown.
    if (kind != 0 && !isVisible())
        return 2;
    return dlg.exec();
}

void TZRMForm::Show_KQFMsgDlg(const QString& showstr)
{
    Show_KQFMsgDlg(showstr, 20);
}

void TZRMForm::Show_KQFMsgDlg(const QString& showstr, qint32 showtm)
{
    if (showstr.isEmpty())
        return;
    // A modal box inside the connection's handler would stop the reading (and the
    // no-answer watch would end a healthy connection): the notice waits its turn and
    // opens window-modal.
    if (sessionLink().reading() && !m_setup.askUser && isVisible()) {
        // The signal goes out now and not when the box opens. The caller gets control back at once
        // and must not count on the notice having been read.
        emit messageShown(showstr);
        m_noticeQueue.append({showstr, showtm});
        showNextNotice();
        return;
    }
    ask(0, showstr, showtm);
}

// Shows the queued notices one at a time. The end of a box starts the next; when the queue is
// empty, the actions left by afterNotices() run in the order they came.
void TZRMForm::showNextNotice()
{
    if (m_noticeBox)
        return;
    if (m_noticeQueue.isEmpty()) {
        // The list is taken out before it is walked, so an action may itself call afterNotices()
        // or bring up a notice without changing the list under the loop.
        const QList<std::function<void()>> then = std::exchange(m_afterNotices, {});
        for (const auto& f : then)
            f();
        return;
    }
    const auto [text, seconds] = m_noticeQueue.takeFirst();
    auto* dlg = new TDialogSysInfoQuery(this);
    dlg->setObjectName(QStringLiteral("Dlg_Notice"));
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->set_ShowInfo(text);
    dlg->set_ShowTime(seconds);
    dlg->set_OnlyShowQuitBtn(true);
    set_DlgInScreenCenter(dlg);
    // Set before open(), so a call coming in between finds a box under way and leaves the queue
    // alone.
    m_noticeBox = dlg;
    connect(dlg, &QDialog::finished, this, [this] {
        m_noticeBox = nullptr;
        // finished is sent while the dialog is still closing; the zero timer brings the next
        // notice once that has come to its end.
        QTimer::singleShot(0, this, [this] { showNextNotice(); });
    });
    // open() returns at once, so the reading of the connection goes on under the box, which exec()
    // would have kept from returning.
    dlg->open();
}

// Runs then at once if no notice is shown or waiting. Otherwise showNextNotice() runs it after the
// last box has closed, so the caller must not rely on either.
void TZRMForm::afterNotices(std::function<void()> then)
{
    if (!m_noticeBox && m_noticeQueue.isEmpty()) {
        then();
        return;
    }
    m_afterNotices.append(std::move(then));
}

qint32 TZRMForm::Show_KQFMsgDlg_UsSure(const QString& showstr, qint32 showtm)
{
    return ask(1, showstr, showtm);
}

qint32 TZRMForm::askWithCaptions(const QString& text, const QString& okCaption, const QString& cancelCaption,
                                 qint32 showtm)
{
    return ask(1, text, showtm, {okCaption, cancelCaption});
}

// answer is called exactly through one of two ways: before this method returns, with a hook or a
// hidden window, or later from the box. What it captures has to live until then.
void TZRMForm::askYesNoLater(const QString& text, std::function<void(bool)> answer)
{
    if (m_setup.askUser || !isVisible()) {
        // For a hidden window without a hook ask() gives 2, so the answer is no.
        answer(ask(1, text) == 1);
        return;
    }
    emit messageShown(text);
    auto* dlg = new TDialogSysInfoQuery(this);
    // The dialog deletes itself when it closes, so nothing has to keep a pointer to it.
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->set_ShowInfo(text);
    dlg->set_ShowTime(-1);
    dlg->set_OkBtnCaption(LANG_DIC_->CAP_STPUS_YES);
    dlg->set_CancelBtnCaption(LANG_DIC_->CAP_STPUS_NO);
    set_DlgInScreenCenter(dlg);
    // Anything but the accepting button counts as no, closing the box and a reject() from
    // close_SessionWindows() included.
    connect(dlg, &QDialog::finished, this, [answer](int result) { answer(result == QDialog::Accepted); });
    dlg->open();
}

// Calls buy only after an accepting answer. A refusal and an offer that could not be shown look
// the same to the caller, who hears nothing in either case.
void TZRMForm::offerMoneyPurchase(const QString& text, qint32 seconds, std::function<void()> buy)
{
    if (m_setup.askUser) {
        if (ask(6, text) == 1)
            buy();
        return;
    }
    // The offer is dropped while the window is hidden, unlike askYesNoLater(), which answers no.
    if (!isVisible())
        return;
    emit messageShown(text);
    auto* dlg = new TDialogSysInfoQuery(this);
    dlg->setObjectName(QStringLiteral("Dlg_BuyMoney"));
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setWindowTitle(LANG_DIC_->APP_TITLE);
    dlg->set_ShowInfo(text);
    dlg->set_ShowTime(seconds);
    dlg->set_OkBtnCaption(LANG_DIC_->ZRCNT_USCNTMNY_BUYVIRMNY);
    set_DlgInScreenCenter(dlg);
    connect(dlg, &QDialog::finished, this, [buy = std::move(buy)](int result) {
        if (result == QDialog::Accepted)
            buy();
    });
    dlg->open();
}

void TZRMForm::Show_VrMnyToBuy()
{
    // The page's address is read when the user accepts, since the box stays open after this method
    // has returned.
    offerMoneyPurchase(LANG_DIC_->MSG_VRMNY_COPLACK, -1, [this] {
        if (LGURL_DIC_)
            openExternal(QUrl(LGURL_DIC_->NTURL_USBUYMNY));
    });
}

void TZRMForm::set_DlgInScreenCenter(QWidget* dlg) const
{
    if (!dlg)
        return;
    // The dialog's size of this moment is used, so its text has to be set before, as ask() does.
    // On an area of 1920 by 1040 a box of 400 by 200 goes to 760, 420.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    dlg->move((area.width() - dlg->width()) / 2, (area.height() - dlg->height()) / 2);
}

void TZRMForm::showDlg_InCenter(QWidget* dlg)
{
    if (!dlg)
        return;
    set_DlgInScreenCenter(dlg);
    dlg->show();
    if (Is_SelfShowWnd)
        return;
    // Hidden with the program: it comes back when the program is shown again.
    dlg->hide();
    // A dialog shown twice while the program is hidden is noted once.
    if (!trsdlgshowhd_list.contains(dlg))
        trsdlgshowhd_list << dlg;
}

// Brings an open dialog forward and opens none: one that is not shown is left alone.
void TZRMForm::setSDlg_ToFront(QWidget* dlg) const
{
    if (!dlg || !dlg->isVisible())
        return;
    set_DlgInScreenCenter(dlg);
    if (dlg->isMinimized())
        dlg->showNormal();
    dlg->raise();
    dlg->activateWindow();
}

void TZRMForm::set_SmDlgsOnTop(bool isontop)
{
    ZRMDlg_Mnger.set_SmDlgsOnTop(isontop);
}

QString TZRMForm::get_QiPuRtPath_Go() const
{
    // The last number picks the game: 0 Go, 1 Chinese chess, 2 chess.
    return KQRecordFolder(*LANG_DIC_, m_setup.programDir, 0);
}

QString TZRMForm::get_QiPuRtPath_CChs() const
{
    return KQRecordFolder(*LANG_DIC_, m_setup.programDir, 1);
}

QString TZRMForm::get_QiPuRtPath_IChs() const
{
    return KQRecordFolder(*LANG_DIC_, m_setup.programDir, 2);
}

bool TZRMForm::is_ChineseApp() const
{
    // APP_LV is text, so the two values are compared as strings; any other value gives false.
    return LANG_DIC_->APP_LV == QLatin1String("1") || LANG_DIC_->APP_LV == QLatin1String("2");
}

const TKQGOLangDic& TZRMForm::LANG_DIC() const
{
    // Before the dictionary is loaded, and after a start that ended early, the empty one stands
    // in, so callers get a valid reference at any time.
    return LANG_DIC_ ? *LANG_DIC_ : TKQCoreDefaults::emptyLang();
}

QFont TZRMForm::SFT_NORM() const
{
    return SFT_NORM_;
}

QFont TZRMForm::SFT_BIG() const
{
    return SFT_BIG_;
}

// ---------------------------------------------------------------- route hint

void TZRMForm::to_GetSvAddrAndPort()
{
    sessionLink().fetchRouteHint();
}

// ---------------------------------------------------------------- painting

void TZRMForm::set_SkinResFromSetting()
{
    // Carries the skin settings over into the resource object. Both have to exist, and create()
    // has the settings checked against the packs before the first call.
    const TKQGOSettingInfoDic& s = *SETTING_DIC_;
    RES_MIX_->set_BoardImg(s.INFO_SKIN_BOARD);
    RES_MIX_->set_StoneImg(s.INFO_SKIN_STONE);
    // 0 and below mean no shadow; the levels above are shifted by 6, so 1 becomes 7 and 3 becomes
    // 9.
    RES_MIX_->now_shadow = s.INFO_SKIN_SHADOW <= 0 ? 0 : s.INFO_SKIN_SHADOW + 6;
    // Each level is worth 15: 2 gives 30, and 0 or a negative value gives 0.
    RES_MIX_->now_board3d = s.INFO_SKIN_BOARD3D <= 0 ? 0 : s.INFO_SKIN_BOARD3D * 15;
    RES_MIX_->is_mouseCrt = s.INFO_SYS_MOUSECRT;
    RES_MIX_->CC_NowBdImgIdx = quint32(KQSetting::ccBoardPicture(s.INFO_CCSKIN_BOARD, qint32(RES_MIX_->img_bg.size())));
    // The indexes are unsigned: without qMax a setting of -1 would turn into 4294967295.
    RES_MIX_->CC_NowStImgIdx = quint32(qMax(0, s.INFO_CCSKIN_STONE));
    RES_MIX_->set_CCHsSkinShadow(s.INFO_CCSKIN_SHADOW);
    RES_MIX_->set_CCHsSkinBD3D(s.INFO_CCSKIN_BOARD3D);
    RES_MIX_->IC_IsStone3D = s.INFO_ICSKIN_STONE3D;
    // One setting serves both kinds of chess stones. Only the index of the kind in use is set, and
    // the other keeps its last value.
    if (s.INFO_ICSKIN_STONE3D)
        RES_MIX_->IC_NowStImg3DIdx = quint32(qMax(0, s.INFO_ICSKIN_STONE));
    else
        RES_MIX_->IC_NowStImg2DIdx = quint32(qMax(0, s.INFO_ICSKIN_STONE));
    RES_MIX_->IC_NowBdImgIdx = quint32(qMax(0, s.INFO_ICSKIN_BOARD));
    RES_MIX_->IC_StoneMove = s.INFO_ICSKIN_STMVAVI;
}

// Translates the interface's style into the skin form's enumeration, which has names of the same
// spelling, hence the leading colons. Any style but the title one becomes stretch.
TSPnlSkFmImgDwStyle TZRMForm::drawStyle(DrawStyle style)
{
    return style == spfdws_title ? ::spfdws_title : ::spfdws_stretch;
}

void TZRMForm::set_SkinBkImgDwStyle(DrawStyle style)
{
    set_S_SBkImgDwStyle(drawStyle(style));
}

void TZRMForm::set_MFormSkinPic(const QImage& picture)
{
    TSPanelSkinForm::set_MFormSkinPic(picture);
}

// The skin form's title and the widget's own are set together; changing one alone would leave them
// telling different things.
void TZRMForm::setMainTitle(const QString& title)
{
    set_S_Title(title);
    KQSetPlainTitle(this, title);
}

void TZRMForm::reDraw_RightTools()
{
    if (Panel_RightTools && Panel_RightTools->isVisible())
        Panel_RightTools->update();
}

void TZRMForm::PageControl_MainResize()
{
    // The call-manager button sits in the lower right corner of the page control.
    if (!Pnl_CallManager || !m_pages)
        return;
    // The size is settled first, because the caption's width decides the place: in a page control
    // of 1000 by 700 a panel of 120 by 26 goes to 878, 670.
    Pnl_CallManager->adjustSize();
    Pnl_CallManager->move(m_pages->width() - Pnl_CallManager->width() - 2,
                          m_pages->height() - Pnl_CallManager->height() - 4);
}

void TZRMForm::resizeEvent(QResizeEvent* event)
{
    // The base class lays the window out first, so that the full-screen layout applied below has
    // the last word.
    TZRMFormBase::resizeEvent(event);
    if (Is_FullScreen)
        apply_FullScreenLayout();
    PageControl_MainResize();
    if (!isMinimized())
        reDraw_RightTools();
}

void TZRMForm::showEvent(QShowEvent* event)
{
    // The splash goes when the window is first shown; on later shows the pointer is empty and
    // reset() does nothing.
    myspldlg.reset();
    TZRMFormBase::showEvent(event);
}

void TZRMForm::keyPressEvent(QKeyEvent* event)
{
    if (is_AtLoginPanel() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        guarded("login", [this] {
            if (m_frameLogin && m_frameLogin->Btn_Login->isEnabled()) {
                // Off before the login starts, so a repeated Enter fails the test above and one
                // login runs at a time. set_LogCtrlEnable(true) follows when an attempt fails.
                m_frameLogin->Btn_Login->setEnabled(false);
                m_frameLogin->to_Login();
            }
        });
        return;
    }
    // The window is a dialog, but it has no default button: Enter that a chat line
    // leaves over must not press a room's button (full screen, pass, ...).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    TZRMFormBase::keyPressEvent(event);
}

bool TZRMForm::event(QEvent* event)
{
    // Turns the event's type back into the message code: a type of QEvent::User + 2024 gives 1000,
    // since 0x400 is 1024. Types in the range below are cast without a check, so no other event
    // class sent to this window may use them.
    const int t = int(event->type()) - int(QEvent::User) - 0x400;
    if (t >= 1000 && t <= 1008) {
        guarded("window message", [&] { handleWindowMsg(*static_cast<TKQMainFormMsg*>(event)); });
        return true;
    }
    // The first web page of the hall gives the window a new native window for its GPU
    // drawing, which comes up over everything on the screen: the dialogs open over the
    // window (the keyring's notice of the login) follow it, once it is shown.
    if (event->type() == QEvent::WinIdChange)
        QTimer::singleShot(0, this, [this] { keepDialogsAbove(); });
    return TZRMFormBase::event(event);
}

void TZRMForm::keepDialogsAbove()
{
    QWindow* own = windowHandle();
    // Without a native window there is nothing to tie the dialogs to, and over a hidden window
    // they need no order.
    if (!own || !isVisible())
        return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Takes only visible windows whose parent belongs to this window. Boxes made without an
        // owner, as ask() does for kinds 4 and 5, are left alone.
        if (w == this || !w->isVisible() || !w->parentWidget() || w->parentWidget()->window() != this ||
            w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        if (QWindow* handle = w->windowHandle()) {
            handle->setTransientParent(own);
            // the X server still names the window this one had: the window manager keeps
            // the dialog above the window only once it names this one
            KQXcbSetTransientFor(quint32(w->winId()), quint32(winId()));
        }
        // Naming the owner does not by itself bring the dialog over the new native window, so it
        // is raised as well.
        w->raise();
    }
}

bool TZRMForm::eventFilter(QObject* watched, QEvent* event)
{
    // Serves two watched objects: the page control, whose resize moves the call-manager button,
    // and the tool column's scroll bar. With a bar 14 pixels wide the column goes from 104 to 118
    // when the bar shows and back when it hides.
    if (watched == m_pages && event->type() == QEvent::Resize)
        PageControl_MainResize();
    // The tool column's scroll bar comes beside its buttons, not over them.
    if (Panel_RightTools && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        if (auto* bar = qobject_cast<QScrollBar*>(watched); bar && Panel_RightTools->isAncestorOf(bar))
            Panel_RightTools->setFixedWidth(kRightToolsWidth +
                                            (event->type() == QEvent::Show ? bar->sizeHint().width() : 0));
    // Neither reaction swallows the event; it goes on to the base class and the watched control.
    return TZRMFormBase::eventFilter(watched, event);
}
