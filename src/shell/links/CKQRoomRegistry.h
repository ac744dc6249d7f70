#pragma once
// The main window's one registry of open rooms: every room of every kind and game, on a
// room tab or in a window of its own, is registered with its delivery when its link opens
// it, and leaves the registry the moment its frame is freed (when the frame's destroyed()
// is emitted, its entry and delivery go). The window finds a room by number here and hands
// it what the server sends through the delivery.
#include "roomkit/host/CKQRoomDelivery.h"

#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class TKQGoFrameInterface;

class TKQRoomRegistry
{
public:
    TKQRoomRegistry() = default;
    TKQRoomRegistry(const TKQRoomRegistry&) = delete;
    TKQRoomRegistry& operator=(const TKQRoomRegistry&) = delete;
    ~TKQRoomRegistry();

    // Registers frame with its delivery; a frame registered again takes the new one and
    // the old one is handed back. Precondition: frame and delivery are given.
    std::unique_ptr<IKQRoomDelivery> add(TKQGoFrameInterface* frame, std::unique_ptr<IKQRoomDelivery> delivery);
    // The room of that number (the first registered when numbers repeat), its delivery;
    // none when no such room is open.
    TKQGoFrameInterface* frame(qint32 rmid) const;
    IKQRoomDelivery* delivery(qint32 rmid) const;
    IKQRoomDelivery* delivery(const TKQGoFrameInterface* frame) const;
    // The open rooms, in the order they were registered.
    QList<TKQGoFrameInterface*> frames() const;
    QList<IKQRoomDelivery*> deliveries() const;
    int count() const;
    // Called with each room newly registered (the window hands it the settings of now).
    void set_OnAdded(std::function<void(TKQGoFrameInterface* frame, IKQRoomDelivery& delivery)> added)
    {
        m_added = std::move(added);
    }

private:
    struct TEntry
    {
        // The frame as an object: a frame being freed is down to QObject when it says so,
        // and is found by this address without being cast back to a frame.
        const QObject* key;
        TKQGoFrameInterface* frame;
        std::unique_ptr<IKQRoomDelivery> delivery;
        QMetaObject::Connection gone;
    };
    const TEntry* find(qint32 rmid) const;
    void removeFreed(const QObject* key);

    std::vector<TEntry> m_rooms;
    std::function<void(TKQGoFrameInterface*, IKQRoomDelivery&)> m_added;
};
