#pragma once
// The boundary between the program's web panes (controls/CKQWebPane.h) and the web engine.
// The engine lives in a library of its own beside the program (libkq_webengine.so, built
// from controls/web/), which the program does not link: controls/CKQWebModule.h loads it
// when it is first needed, or in advance. Nothing here names a type of the engine, so the
// program's windows build and start without it.
#include <QHash>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>

class QJsonArray;
class QWidget;

// What asked for a navigation.
enum class KQWebNavigation { LinkClicked, Typed, FormSubmitted, BackForward, Reload, Redirect, Other };

// How the engine view of one pane is made.
struct TKQWebViewSettings
{
    // The script bridge into the program: clicks of the event elements reach the pane,
    // and the pane can hand the page lines and clicks as data (TKQWebPane::appendLine).
    // Without it nothing of the page reaches the program.
    bool bridge = true;
    // The event elements and their parameter elements, for the bridge.
    QHash<QString, QString> eventParams;
    // Whether pages from local files may read other local files and remote addresses.
    bool localFileAccess = true;
    // The context menu policy of the pane (Qt::ContextMenuPolicy).
    int contextMenuPolicy = 0;
};

class IKQWebView;

// What an engine view tells the pane it was made for; called on the GUI thread.
class IKQWebViewClient
{
public:
    // Whether a navigation to url goes ahead.
    virtual bool webNavigation(const QUrl& url, KQWebNavigation kind, bool mainFrame) = 0;
    // The page opens a new window: the view to show it in, or nullptr for none.
    virtual IKQWebView* webNewWindow() = 0;
    virtual void webLoadStarted() = 0;
    virtual void webLoadFinished(bool ok) = 0;
    // The load of url failed and the engine shows its own error page instead (after
    // webLoadFinished(false)); a stopped load, or a page the server sent with an error
    // status, is no such failure.
    virtual void webErrorPage(const QUrl& url) = 0;
    virtual void webTitleChanged(const QString& title) = 0;
    // The bridge of the page now loaded is there.
    virtual void webBridgeReady() = 0;
    // An event element was clicked; value is the text of its parameter element.
    virtual void webClicked(const QString& eventId, const QString& value) = 0;
    // The user asked for the context menu at pos (in the view) while the policy is custom.
    virtual void webContextMenu(const QPoint& pos) = 0;

protected:
    ~IKQWebViewClient() = default;
};

// The engine view of one pane: a widget that the pane places over itself and deletes.
class IKQWebView
{
public:
    virtual ~IKQWebView() = default;
    virtual QWidget* widget() = 0;
    virtual void setHtml(const QString& html, const QUrl& base) = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void stop() = 0;
    // Runs js in the page's main world; done (if any) gets its value.
    virtual void runJavaScript(const QString& js, const std::function<void(const QVariant&)>& done = {}) = 0;
    // Hands the page's bridge lines and clicks, in order: ["line", html, keep] one line;
    // ["lines", html, count, keep] count lines, each in its wrapper (controls/CKQWebLines.h);
    // ["plain", html, nodes, nodes of each, length of each, keep] lines that stand alone, the
    // numbers of each as one text ("2,1,1"); ["click", id]. Of the lines, the last keep stay.
    virtual void sendWork(const QJsonArray& ops) = 0;
    virtual QUrl url() const = 0;
    // The address last asked for (also while it loads or when it failed).
    virtual QUrl requestedUrl() const = 0;
    virtual bool isLoading() const = 0;
    virtual QString title() const = 0;
};

// The library's one entry: makes engine views.
class IKQWebModule
{
public:
    // A view for client as a child of parent (the pane), with settings; without a parent
    // the pane places it itself.
    virtual IKQWebView* makeView(QWidget* parent, IKQWebViewClient* client, const TKQWebViewSettings& settings) = 0;
    // Does the next piece of starting the engine ahead of the first view (each piece the
    // work of one turn of the event loop); false when nothing was left to do. The first
    // view does what was not done so.
    virtual bool startNext() = 0;

protected:
    ~IKQWebModule() = default;
};

// The name of the library's entry function, extern "C" IKQWebModule* kq_webengine_module().
inline constexpr char kKQWebModuleEntry[] = "kq_webengine_module";
// The library's file, in the program's folder.
inline constexpr char kKQWebModuleFile[] = "libkq_webengine.so";
