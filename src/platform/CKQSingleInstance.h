#pragma once
// Single-instance rule shared by the client and the updater.
//
// A named lock stands in for a system-wide named mutex: an advisory flock() on a file of
// that name in the user's runtime folder, released by the kernel when the process ends.
// The owner of the lock also listens on a local socket named from the lock name, the kind
// of its main window and its program path, so that a second start of the same program can
// ask it to bring its window to the front.
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

class TKQSingleInstance : public QObject
{
    Q_OBJECT
public:
    // name: the lock name ("NMCT791YPCSVHY047"); windowKind: the main window's class name;
    // programPath: the running program's file (defaults to the application's own file).
    TKQSingleInstance(const QString& name, const QString& windowKind, const QString& programPath = QString(),
                      QObject* parent = nullptr);
    ~TKQSingleInstance() override;

    // Takes the lock without waiting. True when this process now owns it.
    bool tryAcquire();
    // True while this process owns the lock.
    bool isOwner() const { return m_fd >= 0; }
    // Gives the lock up (it is also given up when the process ends).
    void release();

    // Asks the running owner of the same program and window kind to raise its window.
    // True when such a window was found and told.
    bool raiseRunning(int timeoutMs = 1000) const;

    // Listens for raise requests from later starts; emits raiseRequested for each one.
    bool listen();

    // The lock file and the local socket name (for tests and diagnostics).
    QString lockFilePath() const;
    QString serverName() const;

Q_SIGNALS:
    void raiseRequested();

private:
    QString m_name;
    QString m_windowKind;
    QString m_programPath;
    int m_fd = -1;
    std::unique_ptr<QLocalServer> m_server;
};
