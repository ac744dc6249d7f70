#pragma once
// The decision taken at program start, before any window exists: run the client,
// hand over to the running client, or hand over to the updater. Only the first
// argument counts, and only when it is the only one; switches are case-sensitive.
#include <QString>
#include <QStringList>

class TKQSingleInstance;

// The single-instance name shared with the updater.
inline const QString KQ_INSTANCE_NAME = QStringLiteral("NMCT791YPCSVHY047");
// The window kind of the client's main window (the running instance is found by it).
inline const QString KQ_MAINFORM_KIND = QStringLiteral("TZRMForm");
// The updater program beside the client.
inline const QString KQ_UPDATER_PROGRAM = QStringLiteral("KQGoUpGrade");

enum class TKQStartPath {
    RunWithoutLock, // "-NS": no single-instance rule, no updater
    RunAfterUpdate, // "-NP" with the lock taken: the updater file is put in place, then run
    RaiseRunning,   // the lock is held elsewhere: raise that window and end
    StartUpdater,   // the lock is taken, no switch (or another one): start the updater and end
};

// What the start needs of the system; the program uses the real ones, tests record.
class TKQStartupActions
{
public:
    virtual ~TKQStartupActions() = default;
    // Takes the single-instance lock without waiting; true when this process owns it.
    virtual bool tryAcquire() = 0;
    // Asks the running client to come to the front.
    virtual void raiseRunning() = 0;
    // Puts a downloaded updater file in place ("KQGoUpGrade.bak" over "KQGoUpGrade").
    virtual void replaceUpdater() = 0;
    // Starts the updater program, the lock given up first; a failure is not reported.
    virtual void startUpdater(const QString& path) = 0;
    // Creates the main window and runs the event loop; answers the exit code.
    virtual int runClient() = 0;
};

// The path taken for the arguments (without the program name); tryAcquire is asked
// only when the switch is not "-NS".
TKQStartPath KQChooseStartPath(const QStringList& args, TKQStartupActions& actions);

// Takes the path and answers the program's exit code. programDir ends with "/".
int KQRunStartup(const QStringList& args, const QString& programDir, TKQStartupActions& actions);

// The system's side of the start: the single-instance lock and its raise request,
// the updater file put in place by one rename, the updater started as a program.
// runClient stays the program's.
class TKQSystemStartupActions : public TKQStartupActions
{
public:
    explicit TKQSystemStartupActions(TKQSingleInstance& instance) : m_instance(instance) {}
    bool tryAcquire() override;
    void raiseRunning() override;
    void replaceUpdater() override;
    void startUpdater(const QString& path) override;

protected:
    TKQSingleInstance& m_instance;
};
