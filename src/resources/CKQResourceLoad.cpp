#include "resources/CKQResourceLoad.h"

#include <QCursor>
#include <QThread>

TKQResourceLoad::TKQResourceLoad(const QString& folder) : m_folder(folder), m_gui(QThread::currentThread())
{
    // The cursor shapes' shared table is made here, before the load's thread makes the
    // holder's (empty) cursors, rather than by both threads at once.
    const QCursor arrow;
    m_thread = std::thread([this] {
        m_mix = std::make_unique<TKQGoResourceMIX>(
            m_folder, [this](const QString& text) { m_reports << text; }, TKQGoResourceMIX::LoadThread::Other);
        // the territory engine's library object belongs to the thread that uses it
        m_mix->trtJudge.trtDll.moveToThread(m_gui);
        m_ended.store(true, std::memory_order_release);
    });
}

TKQResourceLoad::~TKQResourceLoad()
{
    wait();
}

void TKQResourceLoad::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

std::unique_ptr<TKQGoResourceMIX> TKQResourceLoad::take(const TKQGoResourceMIX::Reporter& report)
{
    wait();
    if (!m_mix)
        return nullptr;
    for (const QString& text : std::as_const(m_reports)) {
        if (report)
            report(text);
        else
            qWarning("%s", qPrintable(text));
    }
    m_reports.clear();
    m_mix->set_Reporter(report);
    m_mix->finish_Load();
    return std::move(m_mix);
}
