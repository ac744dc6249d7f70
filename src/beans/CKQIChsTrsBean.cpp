#include "beans/CKQIChsTrsBean.h"

namespace {
TKQIChsTrsBean* g_ichsBean = nullptr;

const TKQChsTrsCodes kIChsCodes = KQ_CHS_TRS_CODES(I);
} // namespace

TKQIChsTrsBean::TKQIChsTrsBean(TKQTrsSendPort& port) : TKQChsTrsBeanBase(port, kIChsCodes) {}

const TKQChsTrsCodes& TKQIChsTrsBean::transactions()
{
    return kIChsCodes;
}

TKQIChsTrsBean* KQIChsTrsBean()
{
    return g_ichsBean;
}

void KQSetIChsTrsBean(TKQIChsTrsBean* bean)
{
    g_ichsBean = bean;
}
