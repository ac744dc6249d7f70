#include "controls/CKQControlsHost.h"

#include "core/CKQCoreServices.h"

namespace {
TKQControlsDefaults g_default;
TKQControlsHost* g_host = nullptr;
} // namespace

QFont TKQControlsDefaults::SFT_NORM() const
{
    return KQCoreSvc().SFT_NORM();
}

QFont TKQControlsDefaults::SFT_BIG() const
{
    QFont f = SFT_NORM();
    f.setPixelSize(KQCoreSvc().SFT_BIG_Size());
    return f;
}

QFont TKQControlsDefaults::SFT_XBIG() const
{
    QFont f = SFT_NORM();
    f.setPixelSize(KQCoreSvc().SFT_XBIG_Size());
    return f;
}

TKQControlsHost& KQCtrlHost()
{
    return g_host ? *g_host : g_default;
}
void KQSetControlsHost(TKQControlsHost* host)
{
    g_host = host;
}
