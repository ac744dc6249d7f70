#pragma once
// The engine view of a web pane over Qt WebEngine (the library libkq_webengine.so): its
// page asks the pane about every navigation and new window, and, with the bridge, a
// channel and a script of its own world carry the clicks of the event elements to the
// pane and the pane's lines and clicks to the page.
// The pages of the program's own HTML texts belong to a profile of their own, and pages of
// web addresses to the default one. The web engine never runs pages of two profiles in one
// process, so, allowed few processes (controls/CKQWebProcesses.h), the texts' pages share
// one and a web page never joins them: a view asked for the other kind takes a new page,
// and a link of a text's page to a web address opens in a page of the web profile.
#include "controls/CKQWebView.h"

#include <QJsonArray>
#include <QWebEnginePage>
#include <QWebEngineView>

class QWebChannel;
class QWebEngineProfile;
class TKQEngineView;

class TKQEnginePage : public QWebEnginePage
{
    Q_OBJECT
public:
    TKQEnginePage(QWebEngineProfile* profile, TKQEngineView* view, IKQWebViewClient* client);
    void dropClient() { m_client = nullptr; }
    static KQWebNavigation kindOf(NavigationType type);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    TKQEngineView* m_view;
    IKQWebViewClient* m_client;
};

// The object the page's script reaches through the channel.
class TKQEngineBridge : public QObject
{
    Q_OBJECT
public:
    TKQEngineBridge(QObject* parent, IKQWebViewClient* client) : QObject(parent), m_client(client) {}
    void dropClient() { m_client = nullptr; }

Q_SIGNALS:
    // Lines and clicks for the page, in order; they travel as data, so the page compiles
    // no script of its own for them.
    void work(const QJsonArray& ops);

public Q_SLOTS:
    void clicked(const QString& eventId, const QString& value)
    {
        if (m_client)
            m_client->webClicked(eventId, value);
    }
    void ready()
    {
        if (m_client)
            m_client->webBridgeReady();
    }

private:
    IKQWebViewClient* m_client;
};

class TKQEngineView : public QWebEngineView, public IKQWebView
{
    Q_OBJECT
public:
    TKQEngineView(QWidget* parent, IKQWebViewClient* client, const TKQWebViewSettings& settings);
    ~TKQEngineView() override;

    QWidget* widget() override { return this; }
    void setHtml(const QString& html, const QUrl& base) override;
    void load(const QUrl& url) override;
    void stop() override { QWebEngineView::stop(); }
    void runJavaScript(const QString& js, const std::function<void(const QVariant&)>& done) override;
    void sendWork(const QJsonArray& ops) override;
    QUrl url() const override { return QWebEngineView::url(); }
    QUrl requestedUrl() const override { return m_page->requestedUrl(); }
    bool isLoading() const override { return m_page->isLoading(); }
    QString title() const override { return QWebEngineView::title(); }

    // The profile of the pages showing the program's own HTML texts (web is false) or web
    // addresses (web is true).
    static QWebEngineProfile* pageProfile(bool web);
    static bool isWebAddress(const QUrl& url);

private:
    // The page shows what the profile for web (see above) may show: a page of the other
    // profile is replaced by a new one, its settings, bridge and script as the first had.
    void usePageOf(bool web);

    IKQWebViewClient* m_client;
    TKQWebViewSettings m_settings;
    TKQEnginePage* m_page = nullptr;
    TKQEngineBridge* m_bridge = nullptr;
    QWebChannel* m_channel = nullptr;
};
