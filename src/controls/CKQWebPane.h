#pragma once
// The web pane of the chat, message and picker panes: a web view over the HTML texts
// that src/core builds. A click on a hidden event element ("hd_event",
// "hd_scdgevent", "hd_cmrmevent", "rqct_plgevent", "zrtojump_homenet_hd") reaches C++
// with the value of its parameter element ("hd_pmt", "hd_scdgmpt", "hd_cmrm",
// "rqct_plg", "zrtojump_urladdr") as plain text; C++ can click page elements and append a fragment to the body. Links with
// a scheme other than http or https do nothing.
// The pane starts the web engine (its page) only when it is first shown or its page is
// asked for: until then it keeps the text to load and the scripts to run after it.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include "controls/CKQWebGl.h"

#include <QWebEnginePage>
#include <QWebEngineView>
#include <deque>
#include <functional>

class QWebChannel;
class QWebEngineProfile;
class TKQWebPane;

// Turns the click of one page element into a call of the program's handler; the
// handler then reads the parameter value from the pane.
class TDHTMLEvent : public QObject
{
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;
    static constexpr int S_OK = 0;
    static constexpr int E_NOTIMPL = int(0x80004001);

    explicit TDHTMLEvent(QObject* parent = nullptr) : QObject(parent) {}
    // Replaces the handler; returns the hook itself, ready to be given to a pane.
    TDHTMLEvent* HookEventHandler(TNotifyEvent handler);
    // Calls the handler (the hook is the sender); E_NOTIMPL when there is none.
    int Invoke();

private:
    TNotifyEvent FElementEvent;
};

// The page of a pane: refuses links that are not http or https.
class TKQWebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    // The shared OpenGL context is made before the page starts the web engine.
    explicit TKQWebPage(QObject* parent = nullptr) : QWebEnginePage(KQWithWebGl(parent)) {}
    TKQWebPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(KQWithWebGl(profile), parent) {}
    // Whether a navigation of that kind to url goes ahead.
    static bool allowedNavigation(const QUrl& url, NavigationType type, bool isMainFrame);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};

class TKQWebPane : public QWebEngineView
{
    Q_OBJECT
public:
    explicit TKQWebPane(QWidget* parent = nullptr);
    ~TKQWebPane() override;

    // The pane's page, made (and the web engine started) on the first call.
    TKQWebPage* page();
    // Whether the page has been made.
    bool pageStarted() const { return m_page != nullptr; }
    // While held, a pane that is shown does not make its page yet (a window fills its big
    // lists first, which the web engine's start would slow); let go, every pane on the
    // screen without its page makes it. A page asked for is made at once, held or not.
    static void holdPages(bool held);
    static bool pagesHeld();
    // Lets the held pages go once the windows have painted what is already asked of them
    // (after the updates already waiting), so that what was filled shows first.
    static void letPagesGoAfterPainting();

    // The event elements and their parameter elements.
    static const QHash<QString, QString>& eventParams();

    // Shows an HTML text built by the program.
    void loadHtml(const QString& html);
    // Loads the page at url.
    void load(const QUrl& url);
    // Runs hook whenever the event element eventId is clicked (one hook per element;
    // nullptr removes it).
    void hookEvent(const QString& eventId, TDHTMLEvent* hook);
    // The value the parameter element held at the last click of its event element.
    QString paramValue(const QString& paramId) const { return m_values.value(paramId); }
    // Clicks a page element ("auto_scroll", the font buttons ...).
    void clickElement(const QString& id);
    // Appends an HTML fragment to the page's body.
    void appendToBody(const QString& fragment);
    // Appends a fragment as one line of the page and removes the oldest lines appended
    // so beyond the last keep. Lines given together reach the page in one go, after the
    // bridge is ready; a click asked for while lines wait comes after them.
    void appendLine(const QString& fragment, int keep);
    // Sets the font family of the page's body; an empty one gives back the page's own.
    void setBodyFontFamily(const QString& family);
    // The family last set so (empty: the page's own).
    const QString& bodyFontFamily() const { return m_bodyFont; }
    // The page's script bridge is ready (the first click can be delivered).
    bool bridgeReady() const { return m_ready; }

    // The profile of the pages showing the program's own HTML texts (web is false) or web
    // addresses (web is true); see controls/CKQWebProcesses.h.
    static QWebEngineProfile* pageProfile(bool web);

Q_SIGNALS:
    // An event element was clicked; value is the text of its parameter element.
    void elementClicked(const QString& eventId, const QString& value);
    void bridgeReadyChanged();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    friend class TKQWebBridge;
    void deliver(const QString& eventId, const QString& value);
    // Runs a script in the page's main world; before the page is made, after its load.
    void runScript(const QString& js);
    // Hands the lines and clicks waiting to the page's bridge, when it is ready.
    void flushWork();
    // Lets go of a page of the other profile than the text or address to show needs
    // (which then takes a new page); whether there was one.
    bool leavePageOfOtherProfile(bool web);

    TKQWebPage* m_page = nullptr;
    QString m_html; // to load when the page is made, or
    QUrl m_url;     // the address to load then
    bool m_hasPending = false;
    QStringList m_scripts; // to run once that text has loaded

    QWebChannel* m_channel = nullptr;
    QObject* m_bridge = nullptr;
    QHash<QString, QPointer<TDHTMLEvent>> m_hooks;
    QHash<QString, QString> m_values;
    bool m_ready = false;
    QString m_bodyFont;
    struct TWork
    {
        bool line; // a line to append, else an element to click
        QString text;
    };
    std::deque<TWork> m_work; // for the bridge, in order
    qsizetype m_workLines = 0;
    int m_keep = 1;
    bool m_flushAsked = false;
};
