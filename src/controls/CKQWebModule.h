#pragma once
// The web engine's library (controls/CKQWebView.h), loaded from the program's folder on a
// worker thread (loadInBackground) when the first pane is shown, so that no window waits
// for it, or on the spot when a view is asked for before; the worker then also loads the
// graphics driver of the engine's pictures where the engine draws through OpenGL
// (controls/CKQWebGl.h). Nothing of it is loaded while no page is to be shown. The loader
// and its signal live on the GUI thread. A library that is missing or does not give its
// entry is said once in the log; the panes then stay empty.
#include <QObject>
#include <QString>

class IKQWebModule;

class TKQWebModule : public QObject
{
    Q_OBJECT
public:
    enum class State {
        NotLoaded,
        Loading, // on the worker thread
        Ready,
        Failed
    };

    static TKQWebModule& instance();

    State state() const { return m_state; }
    // The library's entry once it is ready, else nullptr.
    IKQWebModule* module() const { return m_module; }
    // The folder the library is looked for in: the program's folder, or the folder in the
    // environment variable KQ_WEB_MODULE_DIR (tests and benchmarks run from the build tree).
    QString folder() const;
    // Looks in dir from now on; a library that failed to load is tried again from there.
    void setFolder(const QString& dir);

    // Starts loading on a worker thread; nothing when it is loading, loaded or failed.
    void loadInBackground();
    // The entry, loading the library on this thread first if nobody has started to; nullptr
    // while it still loads on the worker (ready() comes then) or when it failed.
    IKQWebModule* moduleNow();

Q_SIGNALS:
    // The worker has been asked to load the library.
    void loadingStarted();
    // The library is in (ok) or could not be loaded; on the GUI thread.
    void finished(bool ok);

private:
    TKQWebModule() = default;
    // On the GUI thread: takes what the load gave.
    void arrive(IKQWebModule* module, const QString& error);
    // Loads the library in path; the entry, or nullptr and error.
    static IKQWebModule* loadFrom(const QString& path, QString& error);

    State m_state = State::NotLoaded;
    IKQWebModule* m_module = nullptr;
    QString m_folder;
};
