/*
 * Keeps one entry for each open room: the frame, the delivery it owns and the connection to the
 * frame's destroyed() signal. Entries come in through add and leave through removeFreed, which
 * that signal calls, so lookups meet only frames that are still registered. Searches walk the list
 * in registration order, and the pointers they hand out remain the registry's.
 */
#include "shell/links/CKQRoomRegistry.h"

#include "roomkit/host/CKQGoFrameInterface.h"

#include <algorithm>

TKQRoomRegistry::~TKQRoomRegistry()
{
    // Frames that outlive the registry must not call back into it.
    for (const TEntry& e : m_rooms)
        QObject::disconnect(e.gone);
}

std::unique_ptr<IKQRoomDelivery> TKQRoomRegistry::add(TKQGoFrameInterface* frame,
                                                      std::unique_ptr<IKQRoomDelivery> delivery)
{
    Q_ASSERT(frame && delivery);
    if (!frame || !delivery)
        return nullptr;
    // A frame registered again keeps its place and its connection, and m_added is not called. The
    // swap leaves the former delivery in the parameter, which goes back to the caller.
    for (TEntry& e : m_rooms)
        if (e.frame == frame) {
            std::swap(e.delivery, delivery);
            return delivery;
        }
    // The frame's own signal, so that the entry goes however the frame is freed.
    const QObject* key = frame;
    QMetaObject::Connection gone = QObject::connect(frame, &QObject::destroyed, [this, key] { removeFreed(key); });
    // Taken before the move; it stays valid because moving a unique_ptr leaves the object it
    // points to where it is.
    IKQRoomDelivery& added = *delivery;
    m_rooms.push_back({key, frame, std::move(delivery), gone});
    if (m_added)
        m_added(frame, added);
    return nullptr;
}

void TKQRoomRegistry::removeFreed(const QObject* key)
{
    // Taken out of the list first: a delivery freed with its entry finds the registry
    // without it.
    const auto at = std::find_if(m_rooms.begin(), m_rooms.end(), [key](const TEntry& e) { return e.key == key; });
    if (at == m_rooms.end())
        return;
    const std::unique_ptr<IKQRoomDelivery> delivery = std::move(at->delivery);
    m_rooms.erase(at);
}

const TKQRoomRegistry::TEntry* TKQRoomRegistry::find(qint32 rmid) const
{
    // The number is asked of the frame at each search and not stored in the entry.
    for (const TEntry& e : m_rooms)
        if (e.frame->get_RoomNum() == rmid)
            return &e;
    return nullptr;
}

TKQGoFrameInterface* TKQRoomRegistry::frame(qint32 rmid) const
{
    const TEntry* e = find(rmid);
    return e ? e->frame : nullptr;
}

IKQRoomDelivery* TKQRoomRegistry::delivery(qint32 rmid) const
{
    const TEntry* e = find(rmid);
    return e ? e->delivery.get() : nullptr;
}

IKQRoomDelivery* TKQRoomRegistry::delivery(const TKQGoFrameInterface* frame) const
{
    // A null frame matches no entry and gives null.
    for (const TEntry& e : m_rooms)
        if (frame && e.frame == frame)
            return e.delivery.get();
    return nullptr;
}

QList<TKQGoFrameInterface*> TKQRoomRegistry::frames() const
{
    QList<TKQGoFrameInterface*> out;
    for (const TEntry& e : m_rooms)
        out << e.frame;
    return out;
}

QList<IKQRoomDelivery*> TKQRoomRegistry::deliveries() const
{
    QList<IKQRoomDelivery*> out;
    for (const TEntry& e : m_rooms)
        out << e.delivery.get();
    return out;
}

int TKQRoomRegistry::count() const
{
    return int(m_rooms.size());
}
