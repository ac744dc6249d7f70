#pragma once
// The stacking of the windows as the X server holds it under a window manager: the
// managed windows bottom to top, and the window each belongs to.
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>
#include <optional>

// The managed windows, bottom to top; none without a window manager.
inline QList<WId> kqStacking()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!xprop.waitForFinished(5000))
        return {};
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    QList<WId> ids;
    for (auto m = id.globalMatch(QString::fromLatin1(xprop.readAllStandardOutput())); m.hasNext();)
        ids << WId(m.next().captured().toULongLong(nullptr, 16));
    return ids;
}

// Whether the X server stacks top above below; none without a window manager.
inline std::optional<bool> kqStackedAbove(const QWidget* top, const QWidget* below)
{
    const QList<WId> order = kqStacking();
    if (order.isEmpty())
        return std::nullopt;
    const qsizetype t = order.indexOf(top->winId());
    const qsizetype b = order.indexOf(below->winId());
    return t >= 0 && b >= 0 && t > b;
}

// The window the X server names as the one w belongs to (WM_TRANSIENT_FOR); 0 for none.
inline WId kqTransientFor(const QWidget* w)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(w->winId()), QStringLiteral("WM_TRANSIENT_FOR")});
    if (!xprop.waitForFinished(5000))
        return 0;
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    const QRegularExpressionMatch m = id.match(QString::fromLatin1(xprop.readAllStandardOutput()));
    return m.hasMatch() ? WId(m.captured().toULongLong(nullptr, 16)) : 0;
}
