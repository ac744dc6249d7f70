#include "controls/CKQWebPane.h"

#include "core/CKQCoreServices.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <algorithm>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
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

// ---- the profile and process of a page ---------------------------------------------------
// The pages of the program's own HTML texts belong to a profile of their own, and pages of
// web addresses to the default one. The web engine never runs pages of two profiles in one
// process, so, allowed few processes (controls/CKQWebProcesses.h), the texts' pages share
// one and a web page never joins them: a pane asked for the other kind takes a new page,
// and a link of a text's page to a web address opens in a page of the web profile.

namespace {
bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Whether a navigation the page's link rule allows goes ahead in that page.
bool staysInItsProfile(TKQWebPage* page, const QUrl& url, bool isMainFrame)
{
    if (!isWebAddress(url) || page->profile() != TKQWebPane::pageProfile(false))
        return true;
    auto* pane = qobject_cast<TKQWebPane*>(page->parent());
    if (pane && isMainFrame)
        QMetaObject::invokeMethod(
            pane, [pane, url] { pane->load(url); }, Qt::QueuedConnection);
    return false;
}
} // namespace

QWebEngineProfile* TKQWebPane::pageProfile(bool web)
{
    static QPointer<QWebEngineProfile> texts;
    if (web)
        return KQWithWebGl(QWebEngineProfile::defaultProfile());
    if (!texts) {
        KQEnsureWebGlContext();                                      // before the web engine starts
        texts = new QWebEngineProfile(QCoreApplication::instance()); // kept in memory only
    }
    return texts;
}

bool TKQWebPane::leavePageOfOtherProfile(bool web)
{
    if (!m_page || m_page->profile() == pageProfile(web))
        return false;
    // freed once the view has taken the new page
    std::exchange(m_page, nullptr)->deleteLater();
    std::exchange(m_channel, nullptr)->deleteLater();
    std::exchange(m_bridge, nullptr)->deleteLater();
    m_ready = false;
    return true;
}

// ---- the page -------------------------------------------------------------------------

bool TKQWebPage::allowedNavigation(const QUrl& url, NavigationType type, bool)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return true;
    // the program's own HTML texts load as data; every other scheme is a dead link
    return type != NavigationTypeLinkClicked && type != NavigationTypeFormSubmitted && type != NavigationTypeRedirect &&
           (scheme == QLatin1String("data") || scheme == QLatin1String("about"));
}

bool TKQWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    return allowedNavigation(url, type, isMainFrame) && staysInItsProfile(this, url, isMainFrame);
}

// ---- the bridge -------------------------------------------------------------------------

class TKQWebBridge : public QObject
{
    Q_OBJECT
public:
    explicit TKQWebBridge(TKQWebPane* pane) : QObject(pane), m_pane(pane) {}

Q_SIGNALS:
    // Lines and clicks for the page, in order: [["line", html, keep] | ["click", id], ...].
    // They travel as data, so the page compiles no script of its own for them.
    void work(const QJsonArray& ops);

public Q_SLOTS:
    void clicked(const QString& eventId, const QString& value) { m_pane->deliver(eventId, value); }
    void ready()
    {
        m_pane->m_ready = true;
        Q_EMIT m_pane->bridgeReadyChanged();
        m_pane->flushWork();
    }

private:
    TKQWebPane* m_pane;
};

namespace {
QString jsString(const QString& s)
{
    // a JSON string literal is a JavaScript string literal
    const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

QString hookScript()
{
    QFile f(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    QString js = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    QJsonArray pairs;
    for (auto it = TKQWebPane::eventParams().cbegin(); it != TKQWebPane::eventParams().cend(); ++it)
        pairs.append(QJsonArray{it.key(), it.value()});
    // Runs in a world of its own: page scripts cannot reach the bridge. Clicks are
    // seen on the document, so elements added later count too; values travel as text.
    js += QStringLiteral(R"JS(
(function () {
  var pairs = %1;
  var bridge = null, queue = [];
  function send(ev, val) { if (bridge) bridge.clicked(ev, val); else queue.push([ev, val]); }
  document.addEventListener('click', function (e) {
    var t = e.target;
    if (!t || !t.id) return;
    for (var i = 0; i < pairs.length; ++i) {
      if (pairs[i][0] === t.id) {
        var p = document.getElementById(pairs[i][1]);
        send(t.id, p && p.value != null ? String(p.value) : '');
        return;
      }
    }
  }, true);
  // The lines appended, each the nodes it added, oldest first: the oldest line goes
  // whole and nothing else of the page is touched.
  var lines = [];
  function doWork(ops) {
    var b = document.body;
    if (!b) return;
    for (var i = 0; i < ops.length; ++i) {
      var op = ops[i];
      if (op[0] === 'line') {
        var n = b.childNodes.length;
        b.insertAdjacentHTML('beforeend', op[1]);
        var line = [];
        for (var k = n; k < b.childNodes.length; ++k) line.push(b.childNodes[k]);
        lines.push(line);
        while (lines.length > op[2]) {
          var old = lines.shift();
          for (var j = 0; j < old.length; ++j)
            if (old[j].parentNode) old[j].parentNode.removeChild(old[j]);
        }
      } else if (op[0] === 'click') {
        var e = document.getElementById(op[1]);
        if (e) e.click();
      }
    }
  }
  new QWebChannel(qt.webChannelTransport, function (ch) {
    bridge = ch.objects.kqbridge;
    bridge.work.connect(doWork);
    while (queue.length) { var q = queue.shift(); bridge.clicked(q[0], q[1]); }
    bridge.ready();
  });
})();
)JS")
              .arg(QString::fromUtf8(QJsonDocument(pairs).toJson(QJsonDocument::Compact)));
    return js;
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

// The pane is no native window of its own: a native child (and the native ancestors it
// brings) keeps a plain raster surface, which the window's composition through the graphics
// library cannot draw into, so the whole window would stay black once the page starts.
TKQWebPane::TKQWebPane(QWidget* parent) : QWebEngineView(parent) {}

TKQWebPane::~TKQWebPane() = default;

TKQWebPage* TKQWebPane::page()
{
    if (m_page)
        return m_page;
    m_page = new TKQWebPage(pageProfile(m_hasPending && isWebAddress(m_url)), this);
    setPage(m_page);
    m_bridge = new TKQWebBridge(this);
    m_channel = new QWebChannel(this);
    m_channel->registerObject(QStringLiteral("kqbridge"), m_bridge);
    m_page->setWebChannel(m_channel, QWebEngineScript::ApplicationWorld);
    QWebEngineScript script;
    script.setName(QStringLiteral("kqhooks"));
    script.setSourceCode(hookScript());
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    m_page->scripts().insert(script);
    connect(m_page, &QWebEnginePage::loadStarted, this, [this] { m_ready = false; });
    if (std::exchange(m_hasPending, false)) {
        // the scripts given before the page was made run on the text given with them
        if (!m_scripts.isEmpty())
            connect(
                m_page, &QWebEnginePage::loadFinished, this,
                [this] {
                    for (const QString& js : std::exchange(m_scripts, {}))
                        m_page->runJavaScript(js, QWebEngineScript::MainWorld);
                },
                Qt::SingleShotConnection);
        if (m_url.isEmpty())
            setHtml(std::exchange(m_html, {}), QUrl::fromLocalFile(KQCoreSvc().programDir()));
        else
            QWebEngineView::load(std::exchange(m_url, {}));
    }
    return m_page;
}

namespace {
bool g_pagesHeld = false;
QList<QPointer<TKQWebPane>>& waitingPanes()
{
    static QList<QPointer<TKQWebPane>> panes;
    return panes;
}
} // namespace

void TKQWebPane::holdPages(bool held)
{
    if (g_pagesHeld == held)
        return;
    g_pagesHeld = held;
    if (held)
        return;
    for (const QPointer<TKQWebPane>& pane : std::exchange(waitingPanes(), {}))
        if (pane && !pane->m_page && pane->isVisible())
            pane->page(); // a page made for a view on the screen is shown at once
}

bool TKQWebPane::pagesHeld()
{
    return g_pagesHeld;
}

void TKQWebPane::letPagesGoAfterPainting()
{
    // A window asks for its painting with an event of low priority; one posted after it
    // with the same priority comes after it.
    class TLetGo : public QObject
    {
    public:
        bool event(QEvent* e) override
        {
            if (e->type() != QEvent::User)
                return QObject::event(e);
            holdPages(false);
            deleteLater();
            return true;
        }
    };
    if (!g_pagesHeld)
        return;
    QCoreApplication::postEvent(new TLetGo, new QEvent(QEvent::User), Qt::LowEventPriority);
}

void TKQWebPane::showEvent(QShowEvent* e)
{
    if (!m_page && g_pagesHeld) {
        if (!waitingPanes().contains(this))
            waitingPanes().append(this);
        QWidget::showEvent(e);
        return;
    }
    page();
    QWebEngineView::showEvent(e);
}

void TKQWebPane::hideEvent(QHideEvent* e)
{
    if (m_page)
        QWebEngineView::hideEvent(e);
    else
        QWidget::hideEvent(e);
}

void TKQWebPane::closeEvent(QCloseEvent* e)
{
    if (m_page)
        QWebEngineView::closeEvent(e);
    else
        QWidget::closeEvent(e);
}

void TKQWebPane::loadHtml(const QString& html)
{
    const bool remake = leavePageOfOtherProfile(false);
    m_values.clear();
    m_work.clear();
    m_workLines = 0;
    if (!m_page) {
        m_html = html;
        m_url.clear();
        m_hasPending = true;
        m_scripts.clear();
        if (remake)
            page();
        return;
    }
    m_ready = false; // until the new page's bridge says it is there
    // Based in the program folder, so that the pictures of its faces folder show.
    setHtml(html, QUrl::fromLocalFile(KQCoreSvc().programDir()));
}

void TKQWebPane::load(const QUrl& url)
{
    const bool remake = leavePageOfOtherProfile(isWebAddress(url));
    m_values.clear();
    m_work.clear();
    m_workLines = 0;
    if (!m_page) {
        m_html.clear();
        m_url = url;
        m_hasPending = !url.isEmpty();
        m_scripts.clear();
        if (remake)
            page();
        return;
    }
    m_ready = false;
    QWebEngineView::load(url);
}

void TKQWebPane::runScript(const QString& js)
{
    if (m_page)
        m_page->runJavaScript(js, QWebEngineScript::MainWorld);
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

void TKQWebPane::deliver(const QString& eventId, const QString& value)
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

void TKQWebPane::appendToBody(const QString& fragment)
{
    runScript(
        QStringLiteral("if(document.body)document.body.insertAdjacentHTML('beforeend',%1);").arg(jsString(fragment)));
}

void TKQWebPane::appendLine(const QString& fragment, int keep)
{
    // Lines given in one turn of the event loop go to the page together, as data to the
    // one function of the page's bridge; of those, only the last keep can stay.
    m_keep = std::max(keep, 1);
    m_work.push_back({true, fragment});
    ++m_workLines;
    while (m_workLines > m_keep) {
        m_workLines -= m_work.front().line ? 1 : 0;
        m_work.pop_front();
    }
    if (!std::exchange(m_flushAsked, true))
        QTimer::singleShot(0, this, [this] {
            m_flushAsked = false;
            flushWork();
        });
}

void TKQWebPane::flushWork()
{
    // before the bridge is there (the page not yet made or still loading) the work waits
    if (m_work.empty() || !m_page || !m_ready || !m_bridge)
        return;
    QJsonArray ops;
    for (const TWork& w : std::exchange(m_work, {}))
        ops.append(w.line ? QJsonArray{QStringLiteral("line"), w.text, m_keep}
                          : QJsonArray{QStringLiteral("click"), w.text});
    m_workLines = 0;
    Q_EMIT static_cast<TKQWebBridge*>(m_bridge)->work(ops);
}

void TKQWebPane::setBodyFontFamily(const QString& family)
{
    m_bodyFont = family;
    runScript(QStringLiteral("if(document.body)document.body.style.fontFamily=%1;").arg(jsString(family)));
}

#include "CKQWebPane.moc"
