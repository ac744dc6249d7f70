#pragma once
// What the Go board tests share: the resource holder over the packs of the build (loaded
// once, from a private folder that links the packs and the territory engine) and a
// stand-in for the main window and the room that records what a board manager asks.
#include "roomkit/boards/CKQGoShowManager.h"
#include "support/KQBuildPacks.h"

#include <gtest/gtest.h>
#include <memory>
#include <tuple>

inline TKQGoResourceMIX* goShowRes()
{
    return kqBuildResources([](const QString&) {});
}

struct TKQFakeShowHost : IKQGoShowHost
{
    QList<QByteArray> waves;
    QList<std::tuple<quint32, qint32, qint32>> messages;
    QList<std::pair<qint32, QStringList>> sent;
    bool hasRoom = true;
    qint32 bstime = 0, sctcount = 0;

    void play_Wave(const QByteArray& wave) override { waves << wave; }
    void send_WndMessage(quint32 msg, qint32 wparam, qint32 lparam) override
    {
        messages << std::tuple(msg, wparam, lparam);
    }
    void do_SendTrs(KQTrs trs, const QStringList& texts) override { sent << std::pair(qint32(trs), texts); }
    bool get_BsTimeAndSctCt(qint32, qint32& t, qint32& s) override
    {
        t = hasRoom ? bstime : 0;
        s = hasRoom ? sctcount : 0;
        return hasRoom;
    }
    QString own_UserId() const override { return QStringLiteral("tester"); }
    void clear()
    {
        waves.clear();
        messages.clear();
        sent.clear();
    }
};

// The centre pixel of a point on the coordinate layer.
inline QPoint goShowPixel(const TKQGoShowManager& m, int x, int y)
{
    const int c = m.Ctrl_Show->cellSize(), p = m.Ctrl_Show->presize();
    return QPoint(p + x * c + c / 2, p + y * c + c / 2);
}

// A click on a point through a manager's mouse handlers (down, then up).
template <class Manager>
void goShowClick(Manager& m, int x, int y, Qt::MouseButton b = Qt::LeftButton)
{
    const QPoint px = goShowPixel(m, x, y);
    m.ShowCtrl_MouseDown(b, Qt::NoModifier, px.x(), px.y());
    m.ShowCtrl_MNGMouseUp(b, Qt::NoModifier, px.x(), px.y());
}
