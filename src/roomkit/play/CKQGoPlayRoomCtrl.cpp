#include "roomkit/play/CKQGoPlayRoomCtrl.h"

namespace {
IKQGoPlayRoomHost* g_playHost = nullptr;
}

IKQGoPlayRoomHost* KQGoPlayRoomHost()
{
    return g_playHost;
}

void KQSetGoPlayRoomHost(IKQGoPlayRoomHost* host)
{
    g_playHost = host;
}

IKQGoPlayRoomHost& KQGoPlayRoomNoHost()
{
    static TKQGoPlayRoomNoHost none;
    return none;
}
