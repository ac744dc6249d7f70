/*
 * Serves the main window's room tabs: it opens a relayed-game room and follows its title, picks a
 * tab's picture, finds the frame inside a tab and gives freed memory back after a delay. The
 * functions reach the window through its host interface; the one state kept here is the shared
 * timer and its round counter.
 */
#include "shell/window/CKQRoomTabs.h"

#include "goroom/records/CKQGoLookOnDlg.h"
#include "goroom/relayed/CKQFrameVitrualGMRoom.h"
#include "shell/links/CKQRoomDeliveries.h"
#include "shell/rules/CKQRoomKinds.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KQRoomTitleChanged(IKQRoomTabsHost& tabs, const TKQGoFrameInterface* frame)
{
    if (frame && tabs.nowOpenRoomFrame() == frame)
        tabs.updateCaption();
}

TKQGoFrameInterface* KQOpenVirtualGameRoom(IKQRoomTabsHost& tabs, TKQRoomHost* roomHost, TKQGoTrsBeanSend* send,
                                           qint32 rmid, const QString& caption)
{
    auto* room = new TFrameVitrualGMRoom(rmid, roomHost, send);
    tabs.addRoomTab(room, caption, KQRoomDelivery(*room));
    // The host outlives the room tabs (the window frees the tabs before its hosts).
    QObject::connect(room, &TFrameVitrualGMRoom::frameTitleChanged, room,
                     [&tabs, room] { KQRoomTitleChanged(tabs, room); });
    return room;
}

int KQRoomTabImageIndex(KQRoomKind roomType, qint32 chessType)
{
    if (const int own = KQRoomKindRow(roomType).tabImage; own != TKQRoomKindRow::GameTabImage)
        return own;
    return chessType >= TKQGoFrameInterface::ChessGo && chessType <= TKQGoFrameInterface::ChessInternational ? chessType
                                                                                                             : -1;
}

TKQGoFrameInterface* KQFrameOfTab(QWidget* tab)
{
    return tab ? tab->findChild<TKQGoFrameInterface*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void KQGiveBackRoomMemory(int delayMs)
{
    static QPointer<QTimer> timer;
    static int round = 0;
    // The application object owns the timer; once that has deleted it the guarded pointer is null.
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, [] {
#if defined(__GLIBC__)
            malloc_trim(0);
#endif
            // what the web engine let go of meanwhile, a while later once more
            if (++round < 2)
                timer->start(kRoomMemoryAgainMs);
        });
    }
    // Starting a running timer again drops its pending timeout: with 200 ms, calls at 0 and 150
    // give one timeout at 350.
    round = 0;
    timer->start(delayMs);
}
