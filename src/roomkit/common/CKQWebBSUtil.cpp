#include "roomkit/common/CKQWebBSUtil.h"

#include "controls/CKQWebPane.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QApplication>
#include <QMenu>
#include <QTextDocumentFragment>
#include <QTimer>
#include <utility>

namespace {
void keepLast(QStringList& lines, const QString& line)
{
    if (lines.size() >= TKQWebBSUtil::kKeptLines)
        lines.removeFirst();
    lines << line;
}
} // namespace

TKQWebBSUtil::TKQWebBSUtil(QWidget* owner, TKQWebPane* pane)
    : QObject(owner)
    , WebBs_SShow(pane)
    , Parnt_Owner(owner)
    , PopMenu_WBFontOpe(new QMenu(owner))
    , Hook_WBCmInRm(new TDHTMLEvent(this))
    , Hook_WBChatInfo(new TDHTMLEvent(this))
    , Hook_WBScmDgmInfo(new TDHTMLEvent(this))
    , Hook_WBCsmCnt(new TDHTMLEvent(this))
{
    const TKQGOLangDic& l = KQLang();
    const auto item = [this](const char* name, const QString& caption, void (TKQWebBSUtil::*handler)()) {
        QAction* a = PopMenu_WBFontOpe->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
    };
    item("MnWBFontOpe_IncSz", l.MENU_INCFTSIZE, &TKQWebBSUtil::MnWbOpe_incWbFtSizeClick);
    PopMenu_WBFontOpe->addSeparator()->setObjectName(QStringLiteral("MnSplit_N1"));
    item("MnWBFontOpe_DecSz", l.MENU_DECFTSIZE, &TKQWebBSUtil::MnWbOpe_decWbFtSizeClick);
    PopMenu_WBFontOpe->addSeparator()->setObjectName(QStringLiteral("MnSplit_N2"));
    item("MnWBFontOpe_DftSz", l.MENU_DFTFTSIZE, &TKQWebBSUtil::MnWbOpe_dftWbFtSizeClick);
    PopMenu_WBFontOpe->addSeparator()->setObjectName(QStringLiteral("MnSplit_N3"));
    item("MnWBFontOpe_ClrCnt", l.MENU_CLRWBINFO, &TKQWebBSUtil::MnWbOpe_clrAllWBInfoClick);
    if (WebBs_SShow) {
        // The menu pops up at the cursor on a right click inside the pane.
        WebBs_SShow->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(WebBs_SShow, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& at) { PopMenu_WBFontOpe->popup(WebBs_SShow->mapToGlobal(at)); });
        connect(WebBs_SShow, &TKQWebPane::loadFinished, this, &TKQWebBSUtil::pageFinished);
    }
    loadEmptyPage();
}

TKQWebBSUtil::~TKQWebBSUtil()
{
    if (WebBs_SShow)
        for (const QString& id : std::as_const(m_hooked))
            WebBs_SShow->hookEvent(id, nullptr);
}

TKQWebPane* TKQWebBSUtil::pane() const
{
    return WebBs_SShow;
}

void TKQWebBSUtil::loadEmptyPage()
{
    m_lines.clear();
    m_pending.clear();
    m_loaded = false;
    if (WebBs_SShow)
        WebBs_SShow->loadHtml(TKQGoUtils::get_HtmlPageString());
}

void TKQWebBSUtil::pageFinished(bool ok)
{
    if (!ok)
        return;
    m_loaded = true;
    reset_WebFont();
    // A line given while the page was loading would have gone to the old page.
    QStringList lines = std::exchange(m_pending, {});
    if (m_pageTail)
        for (const QString& line : m_pageTail())
            if (!line.isEmpty()) {
                lines << line;
                keepLast(m_lines, line);
            }
    if (!lines.isEmpty()) {
        for (const QString& line : std::as_const(lines))
            WebBs_SShow->appendLine(line, kKeptLines);
        if (m_autoScroll)
            scroll_AutoToBottom();
    }
}

void TKQWebBSUtil::add_WebShowMsg(const QString& html)
{
    if (html.isEmpty() || !WebBs_SShow)
        return;
    keepLast(m_lines, html);
    if (!m_loaded) {
        keepLast(m_pending, html);
        return;
    }
    WebBs_SShow->appendLine(html, kKeptLines);
    if (m_autoScroll && !std::exchange(m_scrollAsked, true))
        // once after the lines of this turn, which the pane hands on together
        QTimer::singleShot(0, this, [this] {
            m_scrollAsked = false;
            if (m_autoScroll)
                scroll_AutoToBottom();
        });
}

QString TKQWebBSUtil::shownText() const
{
    QStringList text;
    for (const QString& line : m_lines)
        text << QTextDocumentFragment::fromHtml(line).toPlainText();
    return text.join(QLatin1Char('\n'));
}

void TKQWebBSUtil::scroll_AutoToBottom()
{
    if (WebBs_SShow)
        WebBs_SShow->clickElementOnce(QStringLiteral("auto_scroll"));
}

void TKQWebBSUtil::inc_WbFtSize()
{
    if (WebBs_SShow)
        WebBs_SShow->clickElement(QStringLiteral("inc_ftsize"));
}

void TKQWebBSUtil::dec_WbFtSize()
{
    if (WebBs_SShow)
        WebBs_SShow->clickElement(QStringLiteral("dec_ftsize"));
}

void TKQWebBSUtil::dft_WbFtSize()
{
    if (WebBs_SShow)
        WebBs_SShow->clickElement(QStringLiteral("dft_ftsize"));
}

void TKQWebBSUtil::clr_AllWBInfo()
{
    loadEmptyPage();
}

QString TKQWebBSUtil::webFontFamily()
{
    const TKQRoomHost* host = KQRoomHost();
    const TKQGOSettingInfoDic* settings = host ? host->SETTING_DIC() : nullptr;
    const bool useProgramFont = settings && settings->INFO_USER_IsWebFontEqPrgFont;
    return useProgramFont ? QApplication::font().family() : QString();
}

void TKQWebBSUtil::reset_WebFont()
{
    if (WebBs_SShow)
        WebBs_SShow->setBodyFontFamily(webFontFamily());
}

bool TKQWebBSUtil::roomOfLink(const QString& value, qint32& rmid)
{
    if (value.isEmpty())
        return false;
    for (const QChar c : value)
        if (!c.isDigit() && c != QLatin1Char('-'))
            return false;
    bool ok = false;
    const qint32 n = value.toInt(&ok, 10);
    if (ok)
        rmid = n;
    return ok;
}

void TKQWebBSUtil::hookLink(const char* eventId, const char* paramId, TDHTMLEvent* hook, TLinkClick click)
{
    if (!WebBs_SShow)
        return;
    const QString param = QLatin1String(paramId);
    m_hooked << QLatin1String(eventId);
    WebBs_SShow->hookEvent(QLatin1String(eventId),
                           hook->HookEventHandler([this, param, click = std::move(click)](QObject*) {
                               const QString value = WebBs_SShow->paramValue(param).trimmed();
                               if (click && !value.isEmpty())
                                   click(value);
                           }));
}

void TKQWebBSUtil::add_UserHook(TLinkClick onUser)
{
    hookLink("hd_event", "hd_pmt", Hook_WBChatInfo, std::move(onUser));
}

void TKQWebBSUtil::add_DgmHook(TLinkClick onDiagram)
{
    hookLink("hd_scdgevent", "hd_scdgmpt", Hook_WBScmDgmInfo, std::move(onDiagram));
}

void TKQWebBSUtil::add_PlgHook(TLinkClick onContest)
{
    hookLink("rqct_plgevent", "rqct_plg", Hook_WBCsmCnt, std::move(onContest));
}

void TKQWebBSUtil::add_CmimHookToHost()
{
    add_CmimHook([](qint32 rmid) {
        if (TKQRoomHost* host = KQRoomHost())
            host->dotrs_AppComInRoom(rmid);
    });
}

void TKQWebBSUtil::add_CmimHook(TEnterRoom enter)
{
    m_enterRoom = std::move(enter);
    if (!WebBs_SShow)
        return;
    m_hooked << QStringLiteral("hd_cmrmevent");
    WebBs_SShow->hookEvent(QStringLiteral("hd_cmrmevent"), Hook_WBCmInRm->HookEventHandler([this](QObject*) {
        qint32 rmid = 0;
        if (m_enterRoom && roomOfLink(WebBs_SShow->paramValue(QStringLiteral("hd_cmrm")), rmid))
            m_enterRoom(rmid);
    }));
}
