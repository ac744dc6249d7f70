#include "controls/CKQWebPane.h"

#include "controls/CKQAfterPainting.h"
#include "controls/CKQWebGl.h"
#include "controls/CKQWebLines.h"
#include "controls/CKQWebModule.h"
#include "controls/CKQWindowCurtain.h"
#include "core/CKQCoreServices.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

// ---- the hook -------------------------------------------------------------------------

TDHTMLEvent* TDHTMLEvent::HookEventHandler(TNotifyEvent handler)
{
    FElementEvent = std::move(handler);
    return this;
}

int TDHTMLEvent::Invoke()
{
    if (!FElementEvent)
        return E_NOTIMPL;
    FElementEvent(this);
    return S_OK;
}

// ---- the rules ------------------------------------------------------------------------

bool TKQWebPane::allowedNavigation(const QUrl& url, KQWebNavigation kind, bool)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return true;
    // the program's own HTML texts load as data; every other scheme is a dead link
    return kind != KQWebNavigation::LinkClicked && kind != KQWebNavigation::FormSubmitted &&
           kind != KQWebNavigation::Redirect && (scheme == QLatin1String("data") || scheme == QLatin1String("about"));
}

namespace {
QString jsString(const QString& s)
{
    // a JSON string literal is a JavaScript string literal
    const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}
} // namespace

// ---- the pane -------------------------------------------------------------------------

const QHash<QString, QString>& TKQWebPane::eventParams()
{
    static const QHash<QString, QString> pairs = {
        {QStringLiteral("hd_event"), QStringLiteral("hd_pmt")},
        {QStringLiteral("hd_scdgevent"), QStringLiteral("hd_scdgmpt")},
        {QStringLiteral("hd_cmrmevent"), QStringLiteral("hd_cmrm")},
        {QStringLiteral("rqct_plgevent"), QStringLiteral("rqct_plg")},
        {QStringLiteral("zrtojump_homenet_hd"), QStringLiteral("zrtojump_urladdr")}};
    return pairs;
}

namespace {
bool g_pagesHeld = false;
bool g_pieceAsked = false;    // the next piece of the start, in a turn to come
bool g_afterPainting = false; // the next piece waits for the windows' painting first
bool g_placingPiece = false;  // a view placed as a piece of the start
// The panes whose views are to be made in turns to come, in order.
QList<QPointer<TKQWebPane>>& waitingPanes()
{
    static QList<QPointer<TKQWebPane>> panes;
    return panes;
}

// The windows rebuilt for their first view, whose painting waits for a turn of its own.
QList<QPointer<QWidget>>& rebuiltWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// The curtains over the rebuilt windows, taken down once those have painted.
QList<QPointer<TKQWindowCurtain>>& curtains()
{
    static QList<QPointer<TKQWindowCurtain>> laid;
    return laid;
}

// The views placed in a rebuilt window, shown in a turn of their own (before its painting).
QList<QPointer<QWidget>>& viewsToShow()
{
    static QList<QPointer<QWidget>> views;
    return views;
}

// Drops the requests to paint of a rebuilt window while its updates are off. Such a request
// (asked for before the rebuilding) paints nothing, but it sizes the window's new backing
// store; the painting that comes with the updates then takes every widget marked on its own
// instead of the window as one piece, and paints the whole window twice: once as the window,
// opaque, and once more for its children's parts.
class THeldRequests : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::UpdateRequest; }
};

THeldRequests& heldRequests()
{
    static THeldRequests* const filter = new THeldRequests;
    return *filter;
}

// The panes alive, oldest first.
QList<TKQWebPane*>& livePanes()
{
    static QList<TKQWebPane*> panes;
    return panes;
}
} // namespace

// The pane is no native window of its own (nor is its engine view, see controls/web/).
TKQWebPane::TKQWebPane(QWidget* parent) : QWidget(parent)
{
    livePanes().append(this);
    // the views waiting for the library come in turns once it is in
    static const bool watching = [] {
        TKQWebModule& loader = TKQWebModule::instance();
        QObject::connect(&loader, &TKQWebModule::finished, &loader, [](bool ok) {
            if (ok)
                startInTurns();
            else
                waitingPanes().clear();
        });
        return true;
    }();
    Q_UNUSED(watching);
}

TKQWebPane::~TKQWebPane()
{
    livePanes().removeOne(this);
    // the engine view first: nothing of its page reaches a pane half gone
    if (delete std::exchange(m_view, nullptr); m_ready)
        collectGarbageSoon(kCollectAfterCloseMs);
}

void TKQWebPane::collectGarbageSoon(int delayMs)
{
    // every page asks (a page asked again before it collected collects once)
    for (TKQWebPane* pane : std::as_const(livePanes()))
        if (pane->m_view && pane->m_ready)
            pane->m_view->sendWork(QJsonArray{QJsonArray{QStringLiteral("collect"), delayMs}});
}

IKQWebView* TKQWebPane::view()
{
    if (!m_view && !makeView())
        return nullptr;
    if (!m_placed)
        placeView();
    return m_view;
}

bool TKQWebPane::makeView()
{
    IKQWebModule* module = TKQWebModule::instance().moduleNow();
    if (!module) {
        waitForModule();
        return false;
    }
    // the shared OpenGL context is made before the page starts the web engine
    KQEnsureWebGlContext();
    m_settings.eventParams = eventParams();
    m_settings.contextMenuPolicy = int(contextMenuPolicy());
    // Made outside the window and placed in it afterwards: the first view placed in a
    // window rebuilds it for the composition through the graphics library, which then
    // does not come on top of the making of the page.
    m_view = module->makeView(nullptr, this, m_settings);
    m_view->widget()->resize(size());
    if (std::exchange(m_hasPending, false)) {
        // the scripts given before the view was made run on the text given with them
        m_runScriptsOnLoad = !m_scripts.isEmpty();
        if (m_url.isEmpty())
            m_view->setHtml(std::exchange(m_html, {}), std::exchange(m_base, {}));
        else
            m_view->load(std::exchange(m_url, {}));
    }
    return true;
}

void TKQWebPane::placeView()
{
    m_placed = true;
    QWidget* w = m_view->widget();
    QWidget* top = window();
    const bool native = top->windowHandle() != nullptr;
    const QSurface::SurfaceType surface = native ? top->windowHandle()->surfaceType() : QSurface::RasterSurface;
    // The screen keeps showing the window while its native window is made anew for the view
    // (not the screen's black, nor a window gone and back) until it has painted.
    TKQWindowCurtain* curtain = native && surface == QSurface::RasterSurface ? TKQWindowCurtain::layOver(top) : nullptr;
    w->setParent(this);
    w->setGeometry(rect());
    setFocusProxy(w);
    // The first view placed in a window rebuilds the window's surface for the composition
    // through the graphics library, and the window then paints all of itself anew and
    // composes for the first time, the longest turn of the start: that painting waits for a
    // turn of its own (a piece of the start, see startNextPiece), so that the window answers
    // between the two. A view placed as a piece of the start is shown in a piece of its own
    // too, between the rebuilding and the painting.
    const bool rebuilt =
        native && top->windowHandle() && top->windowHandle()->surfaceType() != surface && top->updatesEnabled();
    if (rebuilt && g_placingPiece)
        viewsToShow().append(w);
    else
        w->show();
    if (rebuilt) {
        top->setUpdatesEnabled(false);
        top->installEventFilter(&heldRequests());
        rebuiltWindows().append(top);
        if (curtain) {
            curtain->raise(); // over the window made anew
            curtains().append(std::exchange(curtain, nullptr));
        }
        startInTurns();
    }
    delete curtain; // nothing was made anew, or nothing waits to paint
    Q_EMIT viewStarted();
}

void TKQWebPane::waitForModule()
{
    if (TKQWebModule::instance().state() == TKQWebModule::State::Loading)
        startSoon(true); // a library that failed leaves the pane empty
}

void TKQWebPane::startSoon(bool asked)
{
    m_startAsked = m_startAsked || asked;
    if (!waitingPanes().contains(this))
        waitingPanes().append(this);
    startInTurns();
}

void TKQWebPane::startInTurns()
{
    // A timer rather than a posted call: the event loop takes the next piece together with
    // the program's other timers, after the input and painting that came meanwhile (a
    // window rebuilt by a view repaints from the display's events), so that a run of
    // pieces never holds those back as one.
    static QTimer* const next = [] {
        auto* t = new QTimer(&TKQWebModule::instance());
        t->setSingleShot(true);
        t->setInterval(0);
        QObject::connect(t, &QTimer::timeout, t, &TKQWebPane::startNextPiece);
        return t;
    }();
    if (!g_afterPainting && !std::exchange(g_pieceAsked, true))
        next->start();
}

void TKQWebPane::startNextPiece()
{
    g_pieceAsked = false;
    if (QList<QPointer<QWidget>>& views = viewsToShow(); !views.isEmpty()) {
        // the views of the rebuilt windows, their windows painted in the next piece
        for (const QPointer<QWidget>& w : std::exchange(views, {}))
            if (w)
                w->show();
        startInTurns();
        return;
    }
    if (QList<QPointer<QWidget>>& rebuilt = rebuiltWindows(); !rebuilt.isEmpty()) {
        // The rebuilt windows paint, and the next piece is asked for once they have: its
        // turn then comes after the input and timers that waited meanwhile, not on top
        // of the painting.
        for (const QPointer<QWidget>& w : std::exchange(rebuilt, {}))
            if (w) {
                w->removeEventFilter(&heldRequests());
                w->setUpdatesEnabled(true);
            }
        g_afterPainting = true;
        KQAfterPainting(&TKQWebModule::instance(), [] {
            for (const QPointer<TKQWindowCurtain>& c : std::exchange(curtains(), {}))
                delete c.data();
            g_afterPainting = false;
            startInTurns();
        });
        return;
    }
    const TKQWebModule::State state = TKQWebModule::instance().state();
    if (state == TKQWebModule::State::Loading || state == TKQWebModule::State::Failed)
        return; // the library's arrival asks again
    IKQWebModule* module = TKQWebModule::instance().module();
    QList<QPointer<TKQWebPane>>& panes = waitingPanes();
    panes.removeIf([](const QPointer<TKQWebPane>& p) { return !p || p->m_placed; });
    const auto take = [&panes](auto pred) -> TKQWebPane* {
        const auto it =
            std::find_if(panes.begin(), panes.end(), [&](const QPointer<TKQWebPane>& p) { return pred(*p); });
        return it == panes.end() ? nullptr : panes.takeAt(it - panes.begin()).data();
    };
    bool did = true;
    if (TKQWebPane* pane = take([](const TKQWebPane& p) { return p.m_startAsked; })) {
        // asked for, a view is made held or not
        pane->m_startAsked = false;
        pane->view();
    } else if (g_pagesHeld) {
        return; // letting go asks again
    } else if (panes.isEmpty()) {
        did = false; // nothing waits for the engine
    } else if (!module) {
        TKQWebModule::instance().loadInBackground(); // its arrival asks again
        did = false;
    } else if (KQWebGlContextDeferred()) {
        KQEnsureWebGlContext(); // before the engine starts
    } else if (module->startNext()) {
        // a piece of the engine's start
    } else if (TKQWebPane* pane = take([](const TKQWebPane& p) { return p.isVisible(); })) {
        // a view for a pane on the screen is made, and placed and shown in the next turn
        if (!pane->m_view && pane->makeView()) {
            panes.prepend(pane);
        } else {
            g_placingPiece = true;
            pane->view();
            g_placingPiece = false;
        }
    } else {
        panes.clear(); // a pane hidden again waits for its next showing
        did = false;
    }
    if (did)
        startInTurns();
}

void TKQWebPane::resizeEvent(QResizeEvent* e)
{
    if (m_placed)
        m_view->widget()->setGeometry(rect());
    else if (m_view)
        m_view->widget()->resize(size());
    QWidget::resizeEvent(e);
}

bool TKQWebPane::webNavigation(const QUrl& url, KQWebNavigation kind, bool mainFrame)
{
    return m_rule ? m_rule(url, kind, mainFrame) : allowedNavigation(url, kind, mainFrame);
}

IKQWebView* TKQWebPane::webNewWindow()
{
    TKQWebPane* opened = m_newWindow ? m_newWindow() : nullptr;
    return opened ? opened->view() : nullptr;
}

void TKQWebPane::webLoadFinished(bool ok)
{
    Q_EMIT loadFinished(ok);
    if (std::exchange(m_runScriptsOnLoad, false) && m_view)
        for (const QString& js : std::exchange(m_scripts, {}))
            m_view->runJavaScript(js);
}

void TKQWebPane::webBridgeReady()
{
    m_ready = true;
    Q_EMIT bridgeReadyChanged();
    flushWork();
}

void TKQWebPane::webContextMenu(const QPoint& pos)
{
    if (contextMenuPolicy() == Qt::CustomContextMenu)
        Q_EMIT customContextMenuRequested(m_placed ? m_view->widget()->mapTo(this, pos) : pos);
}

void TKQWebPane::holdPages(bool held)
{
    if (g_pagesHeld == held)
        return;
    g_pagesHeld = held;
    if (!held)
        startInTurns();
}

bool TKQWebPane::pagesHeld()
{
    return g_pagesHeld;
}

void TKQWebPane::letPagesGoAfterPainting()
{
    if (g_pagesHeld)
        KQAfterPainting(&TKQWebModule::instance(), [] { holdPages(false); });
}

void TKQWebPane::showEvent(QShowEvent* e)
{
    if (!m_placed) {
        // the first page shown brings the engine's library in, on a worker
        if (!g_pagesHeld)
            TKQWebModule::instance().loadInBackground();
        if (g_pagesHeld || TKQWebModule::instance().state() == TKQWebModule::State::Loading)
            startSoon(false);
        else
            view();
    }
    QWidget::showEvent(e);
}

void TKQWebPane::loadHtml(const QString& html)
{
    loadHtml(html, QUrl::fromLocalFile(KQCoreSvc().programDir()));
}

void TKQWebPane::loadHtml(const QString& html, const QUrl& base)
{
    m_values.clear();
    m_work.clear();
    m_workLines = 0;
    if (!m_view) {
        m_html = html;
        m_base = base;
        m_url.clear();
        m_hasPending = true;
        m_scripts.clear();
        return;
    }
    m_ready = false; // until the new page's bridge says it is there
    m_runScriptsOnLoad = false;
    m_view->setHtml(html, base);
}

void TKQWebPane::load(const QUrl& url)
{
    m_values.clear();
    m_work.clear();
    m_workLines = 0;
    if (!m_view) {
        m_html.clear();
        m_url = url;
        m_hasPending = !url.isEmpty();
        m_scripts.clear();
        return;
    }
    m_ready = false;
    m_runScriptsOnLoad = false;
    m_view->load(url);
}

void TKQWebPane::stop()
{
    if (m_view)
        m_view->stop();
}

QUrl TKQWebPane::requestedUrl() const
{
    return m_view ? m_view->requestedUrl() : m_url;
}

QUrl TKQWebPane::url() const
{
    return m_view ? m_view->url() : QUrl();
}

void TKQWebPane::runScript(const QString& js)
{
    if (m_view)
        m_view->runJavaScript(js);
    else if (m_hasPending)
        m_scripts << js;
}

void TKQWebPane::hookEvent(const QString& eventId, TDHTMLEvent* hook)
{
    if (hook)
        m_hooks.insert(eventId, hook);
    else
        m_hooks.remove(eventId);
}

void TKQWebPane::webClicked(const QString& eventId, const QString& value)
{
    const auto it = eventParams().constFind(eventId);
    if (it == eventParams().cend())
        return;
    m_values.insert(it.value(), value);
    Q_EMIT elementClicked(eventId, value);
    if (TDHTMLEvent* hook = m_hooks.value(eventId))
        hook->Invoke();
}

void TKQWebPane::clickElement(const QString& id)
{
    if (!m_work.empty()) {
        // after the lines waiting to be appended; one click of an element stands for several
        if (m_work.back().line || m_work.back().text != id)
            m_work.push_back({false, id});
        return;
    }
    runScript(QStringLiteral("(function(){var e=document.getElementById(%1);if(e)e.click();})();").arg(jsString(id)));
}

void TKQWebPane::clickElementOnce(const QString& id)
{
    std::erase_if(m_work, [&id](const TWork& w) { return !w.line && w.text == id; });
    clickElement(id);
}

void TKQWebPane::appendToBody(const QString& fragment)
{
    runScript(
        QStringLiteral("if(document.body)document.body.insertAdjacentHTML('beforeend',%1);").arg(jsString(fragment)));
}

void TKQWebPane::appendLine(const QString& fragment, int keep)
{
    // The lines go to the page as data, to the one function of the page's bridge; of
    // those waiting only the last keep can stay, so the others are never sent (a click
    // waiting among them still is).
    m_keep = std::max(keep, 1);
    m_work.push_back({true, fragment});
    ++m_workLines;
    ++m_linesGiven;
    while (m_workLines > m_keep) {
        m_work.erase(std::find_if(m_work.begin(), m_work.end(), [](const TWork& w) { return w.line; }));
        --m_workLines;
    }
    if (!std::exchange(m_flushAsked, true)) {
        m_firstWaiting.start();
        askFlush();
    }
}

void TKQWebPane::askFlush()
{
    m_linesAtAsking = m_linesGiven;
    QTimer::singleShot(0, this, [this] {
        // a burst handed on over several turns goes to the page once it has ended
        if (m_linesGiven != m_linesAtAsking && m_firstWaiting.elapsed() < kLinesWaitMs) {
            askFlush();
            return;
        }
        m_flushAsked = false;
        flushWork();
    });
}

void TKQWebPane::flushWork()
{
    // before the bridge is there (the view not yet made or its page still loading) the work waits
    if (m_work.empty() || !m_view || !m_ready)
        return;
    QJsonArray ops;
    // Lines next to each other go in one parse: those that stand alone as they are (with
    // the nodes of all, the nodes of each and its length, should the page count otherwise),
    // the others in their wrappers. The numbers of each line go as one text: the bridge's
    // script copies an array it is given element by element, a call each, which for the
    // hundreds of lines of a burst is work and garbage for nothing.
    QStringList together;
    bool alone = false, lastText = false;
    int total = 0;
    QStringList nodes, sizes;
    const auto endTogether = [&] {
        if (together.size() == 1)
            ops.append(QJsonArray{QStringLiteral("line"), together.front(), m_keep});
        else if (together.size() > 1 && alone)
            ops.append(QJsonArray{QStringLiteral("plain"), together.join(QString()), total,
                                  nodes.join(QLatin1Char(',')), sizes.join(QLatin1Char(',')), m_keep});
        else if (together.size() > 1)
            ops.append(QJsonArray{QStringLiteral("lines"), KQWebLines::joined(together), together.size(), m_keep});
        together.clear();
        total = 0;
        nodes.clear();
        sizes.clear();
    };
    for (const TWork& w : std::exchange(m_work, {})) {
        if (w.line) {
            const KQWebLines::TShape shape = KQWebLines::shape(w.text);
            if (shape.standsAlone) {
                if (!alone || (lastText && shape.startsWithText))
                    endTogether();
                alone = true;
                lastText = shape.endsWithText;
                together << w.text;
                total += shape.nodes;
                nodes << QString::number(shape.nodes);
                sizes << QString::number(w.text.size());
                continue;
            }
            if (KQWebLines::joinable(w.text)) {
                if (alone)
                    endTogether();
                alone = false;
                together << w.text;
                continue;
            }
        }
        endTogether();
        ops.append(w.line ? QJsonArray{QStringLiteral("line"), w.text, m_keep}
                          : QJsonArray{QStringLiteral("click"), w.text});
    }
    endTogether();
    m_workLines = 0;
    m_view->sendWork(ops);
}

QString TKQWebPane::bodyFontCss(const QString& family)
{
    if (family.isEmpty())
        return {};
    // The page engine's own generic families go as they are.
    static const QStringList generic{QStringLiteral("serif"),     QStringLiteral("sans-serif"),
                                     QStringLiteral("monospace"), QStringLiteral("cursive"),
                                     QStringLiteral("fantasy"),   QStringLiteral("system-ui")};
    if (generic.contains(family.trimmed(), Qt::CaseInsensitive))
        return family.trimmed();
    // The family the font system gives for the name: the program's font may be named by
    // an alias of the font system ("Sans Serif"), which the page engine does not know and
    // would show in its own serif font.
    QString real = QFontInfo(QFont(family)).family();
    if (real.isEmpty())
        real = family;
    real.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + real + QLatin1Char('"');
}

void TKQWebPane::setBodyFontFamily(const QString& family)
{
    m_bodyFont = family;
    runScript(QStringLiteral("if(document.body)document.body.style.fontFamily=%1;").arg(jsString(bodyFontCss(family))));
}
