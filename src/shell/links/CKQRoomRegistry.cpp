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
    for (TEntry& e : m_rooms)
        if (e.frame == frame) {
            std::swap(e.delivery, delivery);
            return delivery;
        }
    // The frame's own signal, so that the entry goes however the frame is freed (its
    // pointer is cleared by then).
    QMetaObject::Connection gone = QObject::connect(frame, &QObject::destroyed, [this] { removeFreed(); });
    IKQRoomDelivery& added = *delivery;
    m_rooms.push_back({frame, std::move(delivery), gone});
    if (m_added)
        m_added(frame, added);
    return nullptr;
}

void TKQRoomRegistry::removeFreed()
{
    std::erase_if(m_rooms, [](const TEntry& e) { return !e.frame; });
}

const TKQRoomRegistry::TEntry* TKQRoomRegistry::find(qint32 rmid) const
{
    for (const TEntry& e : m_rooms)
        if (e.frame && e.frame->get_RoomNum() == rmid)
            return &e;
    return nullptr;
}

TKQGoFrameInterface* TKQRoomRegistry::frame(qint32 rmid) const
{
    const TEntry* e = find(rmid);
    return e ? e->frame.data() : nullptr;
}

IKQRoomDelivery* TKQRoomRegistry::delivery(qint32 rmid) const
{
    const TEntry* e = find(rmid);
    return e ? e->delivery.get() : nullptr;
}

IKQRoomDelivery* TKQRoomRegistry::delivery(const TKQGoFrameInterface* frame) const
{
    for (const TEntry& e : m_rooms)
        if (frame && e.frame == frame)
            return e.delivery.get();
    return nullptr;
}

QList<TKQGoFrameInterface*> TKQRoomRegistry::frames() const
{
    QList<TKQGoFrameInterface*> out;
    for (const TEntry& e : m_rooms)
        if (e.frame)
            out << e.frame.data();
    return out;
}

QList<IKQRoomDelivery*> TKQRoomRegistry::deliveries() const
{
    QList<IKQRoomDelivery*> out;
    for (const TEntry& e : m_rooms)
        if (e.frame)
            out << e.delivery.get();
    return out;
}

int TKQRoomRegistry::count() const
{
    return int(std::count_if(m_rooms.begin(), m_rooms.end(), [](const TEntry& e) { return bool(e.frame); }));
}
