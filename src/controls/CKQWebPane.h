#pragma once
// The web pane of the chat, message and picker panes: a web view over the HTML texts
// that src/core builds. A click on a hidden event element ("hd_event",
// "hd_scdgevent", "hd_cmrmevent", "rqct_plgevent", "zrtojump_homenet_hd") reaches C++
// with the value of its parameter element ("hd_pmt", "hd_scdgmpt", "hd_cmrm",
// "rqct_plg", "zrtojump_urladdr") as plain text; C++ can click page elements and append a fragment to the body. Links with
// a scheme other than http or https do nothing.
// The pane starts the web engine (its engine view, controls/CKQWebView.h) only when it is
// first shown or its view is asked for: until then it keeps the text to load and the
// scripts to run after it. The first pane shown (and let go) has the engine's library
// loaded on a worker; while it loads the pane stays empty and gets its view as soon as
// the library is in; without the library it stays empty.
// The views that come by themselves (once the library is in, or the pages are let go) are
// made one a turn of the event loop, each placed in the pane in the turn after its making
// (the window, rebuilt for the first view placed in it, shows the view in a turn after that
// and repaints, once and whole, in a turn after the showing, and the next piece waits for a
// turn after the painting), after the engine's own start, itself
// in pieces of a turn each, so that the window keeps answering. Nothing starts while none waits: the
// engine's start forks its helper processes, which a window filling big lists would feel.

#include "controls/CKQWebView.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>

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

class TKQWebPane : public QWidget, private IKQWebViewClient
{
    Q_OBJECT
public:
    explicit TKQWebPane(QWidget* parent = nullptr);
    ~TKQWebPane() override;

    // How the engine view is made; before it is. The defaults: the bridge, local files
    // may be read, the navigation rule of allowedNavigation.
    void setBridge(bool on) { m_settings.bridge = on; }
    void setLocalFileAccess(bool on) { m_settings.localFileAccess = on; }
    using TNavigationRule = std::function<bool(const QUrl& url, KQWebNavigation kind, bool mainFrame)>;
    void setNavigationRule(TNavigationRule rule) { m_rule = std::move(rule); }
    // The pane a new window of the page shows in (none without it).
    void setNewWindowHandler(std::function<TKQWebPane*()> open) { m_newWindow = std::move(open); }
    // Whether a navigation of that kind to url goes ahead under the default rule: http
    // and https, and the program's own texts as data.
    static bool allowedNavigation(const QUrl& url, KQWebNavigation kind, bool isMainFrame);

    // The engine view, made (and the web engine started) on the first call; nullptr while
    // the engine's library is not there (the view comes once it is, without another call).
    IKQWebView* view();
    // Asks for the engine view now, as view() does.
    void start() { view(); }
    // Whether the engine view has been made.
    bool pageStarted() const { return m_view != nullptr; }
    // While held, a pane that is shown does not make its view yet, nor does the engine go on
    // with its start (a window fills its big lists first, which the web engine's start would
    // slow); let go, every pane on the screen without its view makes it, one a turn. A view
    // asked for is made at once, held or not.
    static void holdPages(bool held);
    static bool pagesHeld();
    // Lets the held pages go once the windows have painted what is already asked of them
    // (after the updates already waiting), so that what was filled shows first.
    static void letPagesGoAfterPainting();

    // The event elements and their parameter elements.
    static const QHash<QString, QString>& eventParams();

    // Shows an HTML text built by the program, based in the program's folder (so that the
    // pictures of its faces folder show), or in base.
    void loadHtml(const QString& html);
    void loadHtml(const QString& html, const QUrl& base);
    // Loads the page at url.
    void load(const QUrl& url);
    // Stops loading.
    void stop();
    // The address last asked for (empty before any), and the page's address (empty before
    // the view is made).
    QUrl requestedUrl() const;
    QUrl url() const;
    // Runs hook whenever the event element eventId is clicked (one hook per element;
    // nullptr removes it).
    void hookEvent(const QString& eventId, TDHTMLEvent* hook);
    // The value the parameter element held at the last click of its event element.
    QString paramValue(const QString& paramId) const { return m_values.value(paramId); }
    // Runs a script in the page's main world; before the view is made, after its load.
    void runScript(const QString& js);
    // Clicks a page element ("auto_scroll", the font buttons ...).
    void clickElement(const QString& id);
    // Appends an HTML fragment to the page's body.
    void appendToBody(const QString& fragment);
    // Appends a fragment as one line of the page and removes the oldest lines appended
    // so beyond the last keep. Lines given together reach the page in one go, after the
    // bridge is ready: those of one turn of the event loop, and of the turns after it
    // while every turn brings more (a burst handed on in parts), up to kLinesWaitMs after
    // the first; only the last keep of them are sent. A click asked for while lines wait
    // comes after them.
    void appendLine(const QString& fragment, int keep);
    static constexpr int kLinesWaitMs = 100;
    // As clickElement, for a click that does the same however often it comes (a scroll to
    // the end): while lines wait, a waiting click of the same element is dropped and this
    // one comes after all of them.
    void clickElementOnce(const QString& id);
    // The page processes collect their garbage delayMs from now (asked through every pane
    // whose page is ready; a page asked again meanwhile collects once). A pane whose page
    // went asks for it itself, kCollectAfterCloseMs later (once the engine has let the page
    // go in its process); a page that turned over its kept lines collects by itself.
    static void collectGarbageSoon(int delayMs);
    static constexpr int kCollectAfterCloseMs = 300;
    // Whether lines or clicks wait to be handed to the page.
    bool workWaiting() const { return !m_work.empty(); }
    // Sets the font family of the page's body; an empty one gives back the page's own.
    void setBodyFontFamily(const QString& family);
    // The body's font family as the page is given it: the family the font system finds for
    // the name, quoted (empty for none).
    static QString bodyFontCss(const QString& family);
    // The family last set so (empty: the page's own).
    const QString& bodyFontFamily() const { return m_bodyFont; }
    // The page's script bridge is ready (the first click can be delivered).
    bool bridgeReady() const { return m_ready; }

    QSize sizeHint() const override { return {0, 0}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

Q_SIGNALS:
    // An event element was clicked; value is the text of its parameter element.
    void elementClicked(const QString& eventId, const QString& value);
    void bridgeReadyChanged();
    void loadFinished(bool ok);
    // Loading url failed (no server, no network, an address that does not resolve) and the
    // engine shows its own error page for it; comes after loadFinished(false). A load that
    // was stopped or replaced by another is no failure, and a page the server sent with an
    // error status shows as sent.
    void loadFailed(const QUrl& url);
    void titleChanged(const QString& title);
    // The engine view has been made.
    void viewStarted();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    bool webNavigation(const QUrl& url, KQWebNavigation kind, bool mainFrame) override;
    IKQWebView* webNewWindow() override;
    void webLoadStarted() override { m_ready = false; }
    void webLoadFinished(bool ok) override;
    void webErrorPage(const QUrl& url) override { Q_EMIT loadFailed(url); }
    void webTitleChanged(const QString& title) override { Q_EMIT titleChanged(title); }
    void webBridgeReady() override;
    void webClicked(const QString& eventId, const QString& value) override;
    void webContextMenu(const QPoint& pos) override;

    // Makes the view outside the pane and gives it what waits to be loaded; false (and
    // waits for the library) while the library is not there.
    bool makeView();
    // Places the view made in the pane and shows it.
    void placeView();
    // Waits for the engine's library to come in, then makes the view.
    void waitForModule();
    // The view made in a later turn (see startNextPiece): asked, it is made whether the pane
    // is on the screen and pages are held or not; else only on the screen and let go.
    void startSoon(bool asked);
    // One piece of what waits to start, and the next piece asked for in the turn after.
    static void startNextPiece();
    static void startInTurns();
    // Hands the lines and clicks waiting to the page's bridge, when it is ready.
    void flushWork();
    // The next turn: hands the work on unless that turn brought more lines.
    void askFlush();

    IKQWebView* m_view = nullptr;
    bool m_placed = false; // the view in the pane (a view is made before it is placed)
    TKQWebViewSettings m_settings;
    TNavigationRule m_rule;
    std::function<TKQWebPane*()> m_newWindow;
    bool m_startAsked = false; // waiting to start in a later turn, as asked for (startSoon)

    QString m_html; // to load when the view is made, or
    QUrl m_url;     // the address to load then
    QUrl m_base;    // the base of m_html
    bool m_hasPending = false;
    QStringList m_scripts; // to run once that text has loaded
    bool m_runScriptsOnLoad = false;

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
    quint64 m_linesGiven = 0;     // every line given to appendLine
    quint64 m_linesAtAsking = 0;  // of them, when the flush was last asked for
    QElapsedTimer m_firstWaiting; // since the first line waiting
};
