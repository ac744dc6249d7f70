#include "area/custom/CKQCsmInfoTypes.h"

#include "area/custom/CDlgCsmCtIFPsDbSetDt.h"
#include "area/custom/CDlgCsmCtIFPsFanQi.h"
#include "contest/CKQZRCsmInfoRules.h"

namespace {

using TMaker = TDlgCsmCtIfInterface* (*)(IKQCsmInfoHost&);

template <class D>
TDlgCsmCtIfInterface* make(IKQCsmInfoHost& host)
{
    return new D(host, TKQZRCsmInfoRules::dialogId(D::ContestType));
}

// One row a type: 11 series match, 12 personal two-side; 13 group two-side, 14 group
// relay and 15 multi-round join here. The staged contests (16) have a dialog of their own.
const std::pair<qint32, TMaker> kMakers[] = {
    {11, &make<TDlgCsmCtIFPsFanQi>},
    {12, &make<TDlgCsmCtIFPsDbSetDt>},
};

} // namespace

TDlgCsmCtIfInterface* KQMakeCsmInfoDialog(qint32 cnttype, IKQCsmInfoHost& host)
{
    for (const auto& [type, maker] : kMakers)
        if (type == cnttype)
            return maker(host);
    return nullptr;
}
