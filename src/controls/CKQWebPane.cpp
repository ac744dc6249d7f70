#include "controls/CKQWebPane.h"

#include "core/CKQCoreServices.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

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
    return allowedNavigation(url, type, isMainFrame);
}

// ---- the bridge -------------------------------------------------------------------------

class TKQWebBridge : public QObject
{
    Q_OBJECT
public:
    explicit TKQWebBridge(TKQWebPane* pane) : QObject(pane), m_pane(pane) {}

public Q_SLOTS:
    void clicked(const QString& eventId, const QString& value) { m_pane->deliver(eventId, value); }
    void ready()
    {
        m_pane->m_ready = true;
        Q_EMIT m_pane->bridgeReadyChanged();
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
  new QWebChannel(qt.webChannelTransport, function (ch) {
    bridge = ch.objects.kqbridge;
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

TKQWebPane::TKQWebPane(QWidget* parent) : QWebEngineView(parent)
{
    auto* page = new TKQWebPage(this);
    setPage(page);
    m_bridge = new TKQWebBridge(this);
    m_channel = new QWebChannel(this);
    m_channel->registerObject(QStringLiteral("kqbridge"), m_bridge);
    page->setWebChannel(m_channel, QWebEngineScript::ApplicationWorld);
    QWebEngineScript script;
    script.setName(QStringLiteral("kqhooks"));
    script.setSourceCode(hookScript());
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    page->scripts().insert(script);
    connect(page, &QWebEnginePage::loadStarted, this, [this] { m_ready = false; });
}

TKQWebPane::~TKQWebPane() = default;

void TKQWebPane::loadHtml(const QString& html)
{
    m_values.clear();
    // Based in the program folder, so that the pictures of its faces folder show.
    setHtml(html, QUrl::fromLocalFile(KQCoreSvc().programDir()));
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
    page()->runJavaScript(
        QStringLiteral("(function(){var e=document.getElementById(%1);if(e)e.click();})();").arg(jsString(id)),
        QWebEngineScript::MainWorld);
}

void TKQWebPane::appendToBody(const QString& fragment)
{
    page()->runJavaScript(
        QStringLiteral("if(document.body)document.body.insertAdjacentHTML('beforeend',%1);").arg(jsString(fragment)),
        QWebEngineScript::MainWorld);
}

void TKQWebPane::setBodyFontFamily(const QString& family)
{
    page()->runJavaScript(QStringLiteral("if(document.body)document.body.style.fontFamily=%1;").arg(jsString(family)),
                          QWebEngineScript::MainWorld);
}

#include "CKQWebPane.moc"
