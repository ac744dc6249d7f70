/*
 * Joins trimmed pieces of text for display; words does the joining and the others add brackets, a
 * colon or a line break around it.
 */
#include "core/CKQTextJoin.h"

#include <QStringList>

namespace KQJoin {

QString words(std::initializer_list<QString> parts)
{
    QStringList kept;
    for (const QString& p : parts)
        if (const QString s = p.trimmed(); !s.isEmpty())
            kept << s;
    return kept.join(QLatin1Char(' '));
}

QString aside(const QString& text, const QString& inside)
{
    const QString in = inside.trimmed();
    const QString head = text.trimmed();
    if (in.isEmpty())
        return head;
    return words({head, QLatin1Char('(') + in + QLatin1Char(')')});
}

QString about(const QString& who, const QString& text)
{
    const QString name = who.trimmed();
    const QString said = text.trimmed();
    if (name.isEmpty() || said.isEmpty())
        return words({name, said});
    // front needs a non-empty text, which the test above ensures. Digits and letters without case
    // are not lower case, so they take the colon.
    return said.front().isLower() ? name + QLatin1Char(' ') + said : name + QStringLiteral(": ") + said;
}

QString refusal(const QString& caption, const QString& reason)
{
    // The reason is not trimmed, so one made only of blanks still gets its line.
    return reason.isEmpty() ? caption : caption + QLatin1Char('\n') + reason;
}

} // namespace KQJoin
