/*
 * Keeps one global host pointer that each set simply overwrites.
 */
#include "roomkit/host/CKQRoomHost.h"

namespace {
TKQRoomHost* g_host = nullptr;
}

TKQRoomHost* KQRoomHost()
{
    return g_host;
}

void KQSetRoomHost(TKQRoomHost* host)
{
    g_host = host;
}
