#pragma once
// The engine view of a web pane over Qt WebEngine (the library libkq_webengine.so): its
// page asks the pane about every navigation and new window, and, with the bridge, a
// channel and a script of its own world carry the clicks of the event elements to the
// pane and the pane's lines and clicks to the page.
#include "controls/CKQWebView.h"

#include <QJsonArray>
#include <QWebEnginePage>
#include <QWebEngineView>

class TKQEngineView;

class TKQEnginePage : public QWebEnginePage
{
    Q_OBJECT
public:
    TKQEnginePage(TKQEngineView* view, IKQWebViewClient* client);
    void dropClient() { m_client = nullptr; }
    static KQWebNavigation kindOf(NavigationType type);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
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
    void setHtml(const QString& html, const QUrl& base) override { QWebEngineView::setHtml(html, base); }
    void load(const QUrl& url) override { QWebEngineView::load(url); }
    void stop() override { QWebEngineView::stop(); }
    void runJavaScript(const QString& js, const std::function<void(const QVariant&)>& done) override;
    void sendWork(const QJsonArray& ops) override;
    QUrl url() const override { return QWebEngineView::url(); }
    QUrl requestedUrl() const override { return m_page->requestedUrl(); }
    bool isLoading() const override { return m_page->isLoading(); }
    QString title() const override { return QWebEngineView::title(); }

private:
    IKQWebViewClient* m_client;
    TKQEnginePage* m_page;
    TKQEngineBridge* m_bridge = nullptr;
};
