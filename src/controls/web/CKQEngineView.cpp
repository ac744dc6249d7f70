#include "controls/web/CKQEngineView.h"
#include "platform/CKQEngineSwitches.h"

#include <QFile>
#include <QJsonDocument>
#include <QCoreApplication>
#include <QPointer>
#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <unistd.h>
#include <utility>

namespace {
// The engine's collection of garbage, as the page's scripts of the program's own world
// call it (useEngineSwitches); the name is no standard one, nothing of a web page uses it.
constexpr char kCollectGarbage[] = "kqCollectGarbage";
// After lines went into the page, the time its laying out them is left before collecting.
constexpr int kCollectAfterLinesMs = 100;
// The updates of a page's lines after which it collects (each leaves what laying out all the
// page's lines anew took).
constexpr int kCollectAfterUpdates = 20;

QString hookScript(const QHash<QString, QString>& eventParams)
{
    QFile f(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    QString js = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    QJsonArray pairs;
    for (auto it = eventParams.cbegin(); it != eventParams.cend(); ++it)
        pairs.append(QJsonArray{it.key(), it.value()});
    // Runs in a world of its own: page scripts cannot reach the bridge. Clicks are
    // seen on the document, so elements added later count too; values travel as text.
    js +=
        QStringLiteral(R"JS(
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
  // The lines appended, oldest first: the first node of each and how many nodes it added.
  // The nodes of a line stay side by side, so the oldest line goes whole and nothing else
  // of the page is touched; no line reaches into the next one.
  var firsts = [], counts = [], dropped = 0;
  function dropOld(keep) {
    while (firsts.length > keep) {
      ++dropped;
      var n = firsts.shift(), left = counts.shift(), next = firsts.length ? firsts[0] : null;
      for (; n && left > 0 && n !== next; --left) {
        var after = n.nextSibling;
        if (n.parentNode) n.parentNode.removeChild(n);
        n = after;
      }
    }
  }
  function addLine(b, html) {
    var n = b.childNodes.length;
    b.insertAdjacentHTML('beforeend', html);
    firsts.push(b.childNodes.length > n ? b.childNodes[n] : null);
    counts.push(b.childNodes.length - n);
  }
  // Lines that came together, each in an applet (controls/CKQWebLines.h): parsed in one go,
  // which costs the page far less than a parse for each. A line that did not end in its
  // applet (an open quote, comment or table) leaves fewer of them side by side; then each
  // line is parsed on its own. The nodes move without a script object for each.
  function addLines(b, html, count) {
    var c = document.createElement('div');
    c.innerHTML = html;
    var w = c.childNodes, ok = w.length === count;
    for (var i = 0; ok && i < count; ++i) ok = w[i].localName === 'applet';
    if (!ok) {
      var parts = html.slice(8, html.length - 9).split('</applet><applet>');
      for (var p = 0; p < parts.length; ++p) addLine(b, parts[p]);
      return;
    }
    var f = document.createDocumentFragment(), r = document.createRange();
    for (var k = 0; k < count; ++k) {
      r.selectNodeContents(w[k]);
      firsts.push(w[k].firstChild);
      counts.push(r.endOffset);
      f.appendChild(r.extractContents());
    }
    b.appendChild(f);
  }
  // Lines that stand alone (controls/CKQWebLines.h), parsed in one go as they are, with the
  // nodes of all and those each adds (the numbers of each line as text, "3,1,2"); counted
  // otherwise, they are taken out and parsed one by one.
  function addPlain(b, html, total, nodes, sizes) {
    var n = b.childNodes.length;
    b.insertAdjacentHTML('beforeend', html);
    if (b.childNodes.length - n !== total) {
      var r = document.createRange();
      r.setStart(b, n);
      r.setEnd(b, b.childNodes.length);
      r.deleteContents();
      sizes = sizes.split(',').map(Number);
      for (var k = 0, at = 0; k < sizes.length; at += sizes[k++]) addLine(b, html.substr(at, sizes[k]));
      return;
    }
    nodes = nodes.split(',').map(Number);
    for (var k = 0, at = n; k < nodes.length; at += nodes[k++]) {
      firsts.push(b.childNodes[at]);
      counts.push(nodes[k]);
    }
  }
  // The engine frees the nodes of the lines that went, and what laying out the page anew
  // left (all its lines, each time), only at its next collection, which may come much
  // later: a page that turned over its kept lines (a burst, or that many lines one by one)
  // or took %4 updates since its last collection, or a page of the process that went, has
  // its garbage collected shortly after, once laid out anew. At most one collection for
  // each turnover of the kept lines or so many updates.
  var added = 0, updates = 0, collecting = false;
  function collectSoon(ms) {
    if (collecting || typeof %2 !== 'function') return;
    collecting = true;
    setTimeout(function () { collecting = false; added = 0; updates = 0; %2(); }, ms);
  }
  function doWork(ops) {
    var b = document.body;
    if (!b) return;
    var before = firsts.length, keep = 0;
    for (var i = 0; i < ops.length; ++i) {
      var op = ops[i];
      if (op[0] === 'collect') {
        collectSoon(op[1]);
      } else if (op[0] === 'line') {
        addLine(b, op[1]);
        dropOld(keep = op[2]);
      } else if (op[0] === 'lines') {
        addLines(b, op[1], op[2]);
        dropOld(keep = op[3]);
      } else if (op[0] === 'plain') {
        addPlain(b, op[1], op[2], op[3], op[4]);
        dropOld(keep = op[5]);
      } else if (op[0] === 'click') {
        var e = document.getElementById(op[1]);
        if (e) e.click();
      }
    }
    if (keep > 0) {
      added += firsts.length - before + dropped;
      ++updates;
      if (added >= keep || updates >= %4) collectSoon(%3);
    }
    dropped = 0;
  }
  new QWebChannel(qt.webChannelTransport, function (ch) {
    bridge = ch.objects.kqbridge;
    bridge.work.connect(doWork);
    while (queue.length) { var q = queue.shift(); bridge.clicked(q[0], q[1]); }
    bridge.ready();
  });
})();
)JS")
            .arg(QString::fromUtf8(QJsonDocument(pairs).toJson(QJsonDocument::Compact)), QLatin1String(kCollectGarbage),
                 QString::number(kCollectAfterLinesMs), QString::number(kCollectAfterUpdates));
    return js;
}

// Pages written for older engines may wrap the body's inline style in braces
// (style="{margin:3;font-size:12px}"), which this engine reads as one declaration it does
// not know, so the page would lose its margins and sizes, and its font-size buttons, which
// step the body's own size, would do nothing. The style is taken without the braces.
QWebEngineScript bodyStyleScript()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("kqbodystyle"));
    script.setSourceCode(QStringLiteral(R"JS(
(function () {
  var b = document.body, s = b && b.getAttribute('style');
  var m = s && /^\s*\{([^{}]*)\}\s*$/.exec(s);
  if (m) b.setAttribute('style', m[1]);
})();
)JS"));
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

// The engine's own switches, read when it starts. Its start forks, from this process and
// while the window waits, the helpers that later fork the page processes: one for processes
// in the sandbox and, unless told not to, one for processes without it, which none of the
// program's pages needs (such a process, should the engine want one, is launched on its own
// then). One fork fewer, of a process grown big by then, and one process fewer kept running.
// With the sandbox off (as for root) no helper is started at all (KQEngineWithoutZygote).
// The script engine of the page processes offers its collection of garbage to the pages'
// scripts, under a name of the program's (the bridge's script calls it when a page's lines
// turned over or a page of the process went). A user's own choice in the variable stays.
void useEngineSwitches()
{
    static const bool once = [] {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("unsandboxed-zygote"))
            flags += " --no-unsandboxed-zygote";
        flags = KQEngineForUser(flags, geteuid() == 0); // the sandbox cannot run as root
        flags = KQEngineWithoutZygote(flags, qgetenv("QTWEBENGINE_DISABLE_SANDBOX"));
        if (!flags.contains("--js-flags"))
            flags += QByteArray(" --js-flags=--expose-gc-as=") + kCollectGarbage;
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
        return true;
    }();
    Q_UNUSED(once);
}
} // namespace

// ---- the page -------------------------------------------------------------------------

TKQEnginePage::TKQEnginePage(QWebEngineProfile* profile, TKQEngineView* view, IKQWebViewClient* client)
    : QWebEnginePage(profile, view)
    , m_view(view)
    , m_client(client)
{}

KQWebNavigation TKQEnginePage::kindOf(NavigationType type)
{
    switch (type) {
    case NavigationTypeLinkClicked:
        return KQWebNavigation::LinkClicked;
    case NavigationTypeTyped:
        return KQWebNavigation::Typed;
    case NavigationTypeFormSubmitted:
        return KQWebNavigation::FormSubmitted;
    case NavigationTypeBackForward:
        return KQWebNavigation::BackForward;
    case NavigationTypeReload:
        return KQWebNavigation::Reload;
    case NavigationTypeRedirect:
        return KQWebNavigation::Redirect;
    default:
        return KQWebNavigation::Other;
    }
}

bool TKQEnginePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (!m_client || !m_client->webNavigation(url, kindOf(type), isMainFrame))
        return false;
    if (!TKQEngineView::isWebAddress(url) || profile() != TKQEngineView::pageProfile(false))
        return true;
    // a web address asked for in a text's page: shown in a page of the web profile
    if (isMainFrame)
        QMetaObject::invokeMethod(
            m_view,
            [view = QPointer<TKQEngineView>(m_view), url] {
                if (view)
                    view->load(url);
            },
            Qt::QueuedConnection);
    return false;
}

QWebEnginePage* TKQEnginePage::createWindow(WebWindowType)
{
    IKQWebView* opened = m_client ? m_client->webNewWindow() : nullptr;
    auto* view = opened ? dynamic_cast<TKQEngineView*>(opened) : nullptr;
    return view ? view->page() : nullptr;
}

// ---- the view -------------------------------------------------------------------------

// The view is no native window of its own: a native child (and the native ancestors it
// brings) keeps a plain raster surface, which the window's composition through the graphics
// library cannot draw into, so the whole window would stay black once the page starts.
TKQEngineView::TKQEngineView(QWidget* parent, IKQWebViewClient* client, const TKQWebViewSettings& settings)
    : QWebEngineView(parent)
    , m_client(client)
    , m_settings(settings)
{
    setContextMenuPolicy(Qt::ContextMenuPolicy(settings.contextMenuPolicy));
    if (settings.bridge) {
        m_bridge = new TKQEngineBridge(this, client);
        m_channel = new QWebChannel(this);
        m_channel->registerObject(QStringLiteral("kqbridge"), m_bridge);
    }
    usePageOf(false);
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (m_client)
            m_client->webLoadFinished(ok);
    });
    connect(this, &QWebEngineView::titleChanged, this, [this](const QString& t) {
        if (m_client)
            m_client->webTitleChanged(t);
    });
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (m_client)
            m_client->webContextMenu(at);
    });
}

void TKQEngineView::usePageOf(bool web)
{
    QWebEngineProfile* profile = pageProfile(web);
    if (m_page && m_page->profile() == profile)
        return;
    auto* page = new TKQEnginePage(profile, this, m_client);
    if (!m_settings.localFileAccess) {
        page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    }
    page->scripts().insert(bodyStyleScript());
    if (m_channel) {
        page->setWebChannel(m_channel, QWebEngineScript::ApplicationWorld);
        QWebEngineScript script;
        script.setName(QStringLiteral("kqhooks"));
        script.setSourceCode(hookScript(m_settings.eventParams));
        script.setInjectionPoint(QWebEngineScript::DocumentReady);
        script.setWorldId(QWebEngineScript::ApplicationWorld);
        script.setRunsOnSubFrames(false);
        page->scripts().insert(script);
    }
    connect(page, &QWebEnginePage::loadStarted, this, [this] {
        if (m_client)
            m_client->webLoadStarted();
    });
    // A load that failed outright (not one stopped or replaced by another, nor a page the
    // server sent with an error status), for which the engine shows its error page. The
    // engine reports it after loadFinished(false), which a stopped load gives too, with the
    // address that failed; a page already let go of reports nothing.
    connect(page, &QWebEnginePage::loadingChanged, this, [this, page](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && info.isErrorPage() && page == m_page &&
            m_client)
            m_client->webErrorPage(info.url());
    });
    setPage(page);
    if (TKQEnginePage* old = std::exchange(m_page, page)) {
        old->dropClient();
        old->deleteLater(); // freed once the view has let go of it
    }
}

QWebEngineProfile* TKQEngineView::pageProfile(bool web)
{
    useEngineSwitches(); // the first profile starts the engine
    if (web)
        return QWebEngineProfile::defaultProfile();
    static QPointer<QWebEngineProfile> texts;
    if (!texts)
        texts = new QWebEngineProfile(QCoreApplication::instance()); // kept in memory only
    return texts;
}

bool TKQEngineView::isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

void TKQEngineView::setHtml(const QString& html, const QUrl& base)
{
    usePageOf(false);
    QWebEngineView::setHtml(html, base);
}

void TKQEngineView::load(const QUrl& url)
{
    usePageOf(isWebAddress(url));
    QWebEngineView::load(url);
}

TKQEngineView::~TKQEngineView()
{
    // the pane that made the view is going: nothing of the page reaches it any more
    m_client = nullptr;
    m_page->dropClient();
    if (m_bridge)
        m_bridge->dropClient();
}

void TKQEngineView::runJavaScript(const QString& js, const std::function<void(const QVariant&)>& done)
{
    m_page->runJavaScript(js, QWebEngineScript::MainWorld, done);
}

void TKQEngineView::sendWork(const QJsonArray& ops)
{
    if (m_bridge)
        Q_EMIT m_bridge->work(ops);
}

// ---- the entry ------------------------------------------------------------------------

namespace {
class TKQEngineModule final : public IKQWebModule
{
public:
    IKQWebView* makeView(QWidget* parent, IKQWebViewClient* client, const TKQWebViewSettings& settings) override
    {
        useEngineSwitches();
        return new TKQEngineView(parent, client, settings);
    }
    bool startNext() override
    {
        // The engine itself starts with the first profile: its threads, and its helper
        // processes forked from this one, which costs the more the bigger it has grown.
        if (std::exchange(m_started, true))
            return false;
        TKQEngineView::pageProfile(false);
        return true;
    }

private:
    bool m_started = false;
};
} // namespace

extern "C" Q_DECL_EXPORT IKQWebModule* kq_webengine_module()
{
    static TKQEngineModule module;
    return &module;
}
