/*
 * Shows a broadcast's web page on a room tab and sends the managers' requests about that room. The
 * opening message arrives at `TKQNetBocRoute`, which creates the room, gives it its data, puts it
 * on a tab and only then loads the page. `allowedUrl` decides about addresses in both places where
 * they matter, before a load and in the pane's navigation rule. Editing or deleting only sends a
 * request through `m_nb`; the room's own data does not change by it.
 */
#include "goroom/broadcast/CKQFmNetBoc.h"

#include "controls/CKQGoUtilsWidgets.h"
#include "controls/CKQWebPane.h"
#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Types 0 and 1 have captions of their own, any other value gets `ROOM_NBCPIC`. The whole mark %1%
// is replaced, since `QString::arg` would fill %1 and leave the last % in the text.
QString chessTitle(const TKQGOLangDic& L, qint32 chstype, qint32 rmid)
{
    QString t = chstype == 0 ? L.ROOM_NBCPGO : chstype == 1 ? L.ROOM_NBCPCC : L.ROOM_NBCPIC;
    return t.replace(QStringLiteral("%1%"), QString::number(rmid));
}

} // namespace

// ---- the page -------------------------------------------------------------------------

bool TFmNetBoc::allowedUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// ---- the message editor -------------------------------------------------------------------

TDlgMsgInput::TDlgMsgInput(TKQRoomHost* host, QWidget* parent) : TKQDlgRpSkinIntface(parent)
{
    const TKQGOLangDic& L = host->LANG_DIC();
    setObjectName(QStringLiteral("TDlgMsgInput"));
    set_S_Title(L.ROOM_UPDMSG);
    set_S_BoardSizeable(false);
    set_S_WinIconMinEnable(false);
    set_S_WinIconMaxEnable(false);
    resize(380, 230);
    auto* lay = new QVBoxLayout(Panel_SPF_ContBase);
    auto* note = new QLabel(L.CAP_RMMSG, Panel_SPF_ContBase);
    note->setObjectName(QStringLiteral("Label_Note"));
    QFont bold = note->font();
    bold.setBold(true);
    note->setFont(bold);
    lay->addWidget(note);
    RchEdit_Msg = new QTextEdit(Panel_SPF_ContBase);
    RchEdit_Msg->setObjectName(QStringLiteral("RchEdit_Msg"));
    // Pasted text loses its formatting, so the message stays plain.
    RchEdit_Msg->setAcceptRichText(false);
    RchEdit_Msg->setFont(host->SFT_BIG());
    lay->addWidget(RchEdit_Msg, 1);
    Btn_OK = new QPushButton(L.CAP_OK, Panel_SPF_ContBase);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    lay->addWidget(Btn_OK, 0, Qt::AlignRight);
    // The text is stored before `done(1)` ends the dialog, because `edit_Message` reads `rm_nmsg`
    // after the editor has returned, and sends it only on the result 1.
    connect(Btn_OK, &QPushButton::clicked, this, [this] {
        bool hasText = false;
        rm_nmsg = TKQGoUtilsWidgets::get_RchEditLinesString(RchEdit_Msg, hasText);
        done(1);
    });
}

void TDlgMsgInput::set_OriMsg(const QString& msg)
{
    TKQGoUtilsWidgets::put_StringsToRchEdit(msg, RchEdit_Msg);
}

// ---- the room -------------------------------------------------------------------------

TFmNetBoc::TFmNetBoc(qint32 rmid, TKQRoomHost* host, IKQNetBocHost* nb, QWidget* parent)
    : TKQGoFrameInterface(rmid, parent)
    , m_host(host)
    , m_nb(nb)
{
    setObjectName(QStringLiteral("TFmNetBoc"));
    const TKQGOLangDic& L = host->LANG_DIC();
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    Panel_Left = new QWidget(this);
    Panel_Left->setObjectName(QStringLiteral("Panel_Left"));
    lay->addWidget(Panel_Left);
    auto* inner = new QVBoxLayout(Panel_Left);
    inner->setContentsMargins(0, 0, 0, 0);
    WB_NetBoc = new TKQWebPane(Panel_Left);
    WB_NetBoc->setObjectName(QStringLiteral("WB_NetBoc"));
    // A page of its own: no channel into the program, no local files, no other schemes.
    WB_NetBoc->setBridge(false);
    WB_NetBoc->setLocalFileAccess(false);
    // The kind of navigation and the flag are ignored; the address alone decides.
    WB_NetBoc->setNavigationRule([](const QUrl& url, KQWebNavigation, bool) { return allowedUrl(url); });
    inner->addWidget(WB_NetBoc);

    Panel_Btns = new QWidget(Panel_Left);
    Panel_Btns->setObjectName(QStringLiteral("Panel_Btns"));
    auto* btns = new QHBoxLayout(Panel_Btns);
    btns->setContentsMargins(4, 4, 4, 4);
    Btn_Refresh = new QPushButton(L.MNY_REFRESH, Panel_Btns);
    Btn_Refresh->setObjectName(QStringLiteral("Btn_Refresh"));
    Btn_Exit = new QPushButton(L.CAP_EXITROOM, Panel_Btns);
    Btn_Exit->setObjectName(QStringLiteral("Btn_Exit"));
    btns->addWidget(Btn_Refresh);
    btns->addWidget(Btn_Exit);
    // The two button panels are in no layout of `Panel_Left`, as they float over the page. So they
    // must get their size here, and `place_Panels` computes their position from it.
    Panel_Btns->adjustSize();

    Panel_Mng = new QWidget(Panel_Left);
    Panel_Mng->setObjectName(QStringLiteral("Panel_Mng"));
    auto* mng = new QHBoxLayout(Panel_Mng);
    mng->setContentsMargins(4, 4, 4, 4);
    Btn_Mng = new QPushButton(L.MENU_MNGOPCP, Panel_Mng);
    Btn_Mng->setObjectName(QStringLiteral("Btn_Mng"));
    mng->addWidget(Btn_Mng);
    Panel_Mng->adjustSize();
    PMnu_Mng = new QMenu(this);
    PMnu_Mng->setObjectName(QStringLiteral("PMnu_Mng"));
    connect(PMnu_Mng->addAction(L.ROOM_UPDMSG), &QAction::triggered, this, [this] { edit_Message(); });
    connect(PMnu_Mng->addAction(L.VRGM_DELROOM), &QAction::triggered, this, [this] { delete_Room(); });
    // Without a user the panel stays hidden. The right is looked up only here, so a later change
    // of it does not show in an open room.
    const TKQGoUserInfo* own = nb->own_User();
    Panel_Mng->setVisible(own && own->ustype_CanMnyZRCntRm());

    connect(Btn_Refresh, &QPushButton::clicked, this, [this] { reRefsh_WebPage_Boc(); });
    connect(Btn_Exit, &QPushButton::clicked, this, [this] { exit_Room(); });
    connect(Btn_Mng, &QPushButton::clicked, this, [this] { PMnu_Mng->popup(Btn_Mng->mapToGlobal(QPoint(0, -36))); });
    place_Panels();
}

TFmNetBoc::~TFmNetBoc() = default;

// Only stores the values; it has to run before `ini_WebPage_Boc`, which reads the address from
// them.
void TFmNetBoc::ini_NtBocRmInfo(qint32 chstype, const QString& neturl, const QString& rmmsg)
{
    rm_chstp = chstype;
    rm_nturl = neturl;
    rm_msg = rmmsg;
}

void TFmNetBoc::ini_WebPage_Boc()
{
    const QUrl url(rm_nturl);
    if (allowedUrl(url)) {
        WB_NetBoc->load(url);
        WB_NetBoc->start();
    }
}

// The address is tested again on each reload; if it is refused, the page has been stopped and no
// new load begins.
void TFmNetBoc::reRefsh_WebPage_Boc()
{
    WB_NetBoc->stop();
    ini_WebPage_Boc();
}

QString TFmNetBoc::get_FrameTitleInfo() const
{
    QString t = chessTitle(m_host->LANG_DIC(), rm_chstp, get_RoomNum());
    if (!rm_msg.isEmpty())
        t += QStringLiteral(" 【 ") + rm_msg + QStringLiteral(" 】");
    return t;
}

// The room does not delete itself, since this runs inside a click on one of its own buttons; the
// closing is left to the host.
void TFmNetBoc::exit_Room()
{
    if (m_nb->is_FullScreen())
        m_nb->opt_FullScreen();
    m_host->post_CloseRoom(get_RoomNum(), true);
}

void TFmNetBoc::edit_Message()
{
    TDlgMsgInput dlg(m_host, this);
    dlg.set_OriMsg(rm_msg);
    // `rm_msg` keeps the old text here, and the title with it, until `set_RoomMsg` brings the new
    // one.
    if (run_Editor(dlg) == 1)
        m_nb->do_SendTrs(KQTrs::TSAct_EdtRmDsc, {QString::number(get_RoomNum()), dlg.rm_nmsg});
}

void TFmNetBoc::delete_Room()
{
    m_nb->do_SendTrs(KQTrs::TSAct_DelNetBocRm, {QString::number(get_RoomNum())});
}

void TFmNetBoc::resizeEvent(QResizeEvent* e)
{
    TKQGoFrameInterface::resizeEvent(e);
    place_Panels();
}

// Keeps the buttons 3 pixels off the lower right corner and the management panel 3 pixels above
// them, with equal left edges. In a room of 800 by 600, buttons of 160 by 34 land at 637, 563.
// Raising keeps them above the web pane, which fills the same area.
void TFmNetBoc::place_Panels()
{
    Panel_Btns->move(width() - Panel_Btns->width() - 3, height() - Panel_Btns->height() - 3);
    Panel_Mng->move(Panel_Btns->x(), Panel_Btns->y() - Panel_Mng->height() - 3);
    Panel_Btns->raise();
    Panel_Mng->raise();
}

// ---- the opening message -------------------------------------------------------------------

void TKQNetBocRoute::doRec_CrtNetBocRm(qint32 rmid, qint32 chstype, const QString& neturl, const QString& rmmsg)
{
    if (!m_host || !m_nb || !m_nb->hall_HasRoom(rmid))
        return;
    auto* room = new TFmNetBoc(rmid, m_host, m_nb);
    // The data goes in before the tab is added, so the room can already answer for its type and
    // title when the tab becomes active.
    room->ini_NtBocRmInfo(chstype, neturl, rmmsg);
    m_nb->add_RoomTab(room, chessTitle(m_host->LANG_DIC(), chstype, rmid), chstype == 0 || chstype == 1 ? chstype : 2);
    room->ini_WebPage_Boc();
}
