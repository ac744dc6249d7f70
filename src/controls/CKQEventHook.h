// A function called at every event of one type that reaches a watched object, before the
// object itself handles it; the hook belongs to the object.
#pragma once

#include <QEvent>
#include <QObject>
#include <functional>

class TKQEventHook : public QObject
{
public:
    TKQEventHook(QObject* watched, QEvent::Type type, std::function<void()> f)
        : QObject(watched)
        , m_type(type)
        , m_f(std::move(f))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == m_type && m_f)
            m_f();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_f;
};

// f at every event of type that reaches watched (a panel's resizes, a window's requests to paint).
inline TKQEventHook* KQOnEvent(QObject* watched, QEvent::Type type, std::function<void()> f)
{
    return new TKQEventHook(watched, type, std::move(f));
}
