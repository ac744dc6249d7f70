#include "controls/CKQAfterPainting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <utility>

namespace {
class TKQAfterPainting : public QObject
{
public:
    TKQAfterPainting(QObject* context, std::function<void()> f) : QObject(context), m_f(std::move(f)) {}
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        const std::function<void()> f = std::move(m_f);
        deleteLater();
        f();
        return true;
    }

private:
    std::function<void()> m_f;
};
} // namespace

void KQAfterPainting(QObject* context, std::function<void()> f)
{
    QCoreApplication::postEvent(new TKQAfterPainting(context, std::move(f)), new QEvent(QEvent::User),
                                Qt::LowEventPriority);
}
