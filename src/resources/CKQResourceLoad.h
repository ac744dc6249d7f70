#pragma once
// The resource holder made on a thread of its own, so that the GUI thread goes on with
// the splash and the main window's frame while the packs are read. The load's failure
// texts wait until the holder is taken and then reach the reporter there, on the taking
// thread and in the order the load gave them, as a load on the GUI thread would have
// shown them.
#include "resources/CKQGoResourceMIX.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <thread>

class QThread;

class TKQResourceLoad
{
public:
    // Starts loading from the program folder (with trailing separator); made on the GUI
    // thread, which is the one that takes the holder.
    explicit TKQResourceLoad(const QString& folder);
    // Waits for a load that was not taken, and drops it.
    ~TKQResourceLoad();
    TKQResourceLoad(const TKQResourceLoad&) = delete;
    TKQResourceLoad& operator=(const TKQResourceLoad&) = delete;

    const QString& folder() const { return m_folder; }
    // Whether the load has ended (take then waits for nothing).
    bool ready() const { return m_ended.load(std::memory_order_acquire); }
    // Waits for the load, passes its failure texts to report, finishes the holder on this
    // thread and gives it (reporting to report from then on). Once; nothing after that.
    std::unique_ptr<TKQGoResourceMIX> take(const TKQGoResourceMIX::Reporter& report);

private:
    void wait();

    QString m_folder;
    QThread* m_gui;
    std::unique_ptr<TKQGoResourceMIX> m_mix;
    QStringList m_reports; // written by the load's thread only, read after it ended
    std::atomic<bool> m_ended{false};
    std::thread m_thread;
};
