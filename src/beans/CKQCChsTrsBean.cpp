#include "beans/CKQCChsTrsBean.h"

namespace {
TKQCChsTrsBean* g_cchsBean = nullptr;

const TKQChsTrsCodes kCChsCodes = KQ_CHS_TRS_CODES(C);
} // namespace

TKQCChsTrsBean::TKQCChsTrsBean(TKQTrsSendPort& port) : TKQChsTrsBeanBase(port, kCChsCodes) {}

const TKQChsTrsCodes& TKQCChsTrsBean::transactions()
{
    return kCChsCodes;
}

TKQCChsTrsBean* KQCChsTrsBean()
{
    return g_cchsBean;
}

void KQSetCChsTrsBean(TKQCChsTrsBean* bean)
{
    g_cchsBean = bean;
}
