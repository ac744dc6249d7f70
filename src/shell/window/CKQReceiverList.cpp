/*
 * Checks that the list of receivers names each message family once. Entries pass through claim,
 * which records the name and refuses repeats; faults later compares the recorded names with the
 * dispatcher's families, so it is meaningful once the list is complete.
 */
#include "shell/window/CKQReceiverList.h"

#include <QtGlobal>

#include <cstdlib>
#include <memory>
#include <type_traits>
#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

QString TKQReceiverList::familyName(const std::type_info& family)
{
#if __has_include(<cxxabi.h>)
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(family.name(), nullptr, nullptr, &status),
                                                std::free);
    if (status == 0 && name)
        return QString::fromLatin1(name.get());
#endif
    return QString::fromLatin1(family.name());
}

bool TKQReceiverList::claim(const std::type_info& family, bool served)
{
    const QString name = familyName(family);
    // Unserved families are recorded too, so naming a receiver for one later is refused. A family
    // named three times gives two fault lines.
    if (m_listed.contains(name)) {
        m_twice.append(name);
        qCritical("KQGo: receiver family %s listed twice; its first receiver keeps it", qPrintable(name));
        return false;
    }
    m_listed.insert(name);
    if (!served)
        m_unserved.append(name);
    return true;
}

QStringList TKQReceiverList::faults() const
{
    QStringList out;
    for (const QString& name : m_twice)
        out.append(QStringLiteral("listed twice: ") + name);
    m_receivers.forEachFamily([&](auto* f) {
        // f serves just for its type; its value is not used.
        const QString name = familyName(typeid(std::remove_pointer_t<decltype(f)>));
        if (!m_listed.contains(name))
            out.append(QStringLiteral("not listed: ") + name);
    });
    return out;
}
