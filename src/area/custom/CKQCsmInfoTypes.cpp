#include "area/custom/CKQCsmInfoTypes.h"

#include "area/custom/CDlgCsmCtIFPsDbSetDt.h"
#include "area/custom/CDlgCsmCtIFGrpDbSetDt.h"
#include "area/custom/CDlgCsmCtIFGrpPsCheg.h"
#include "area/custom/CDlgCsmCtIFPsFanQi.h"
#include "area/custom/CDlgCsmCtIFPsItRdMt.h"
#include "contest/CKQZRCsmInfoRules.h"

namespace {

using TMaker = TDlgCsmCtIfInterface* (*)(IKQCsmInfoHost&);

template <class D>
TDlgCsmCtIfInterface* make(IKQCsmInfoHost& host)
{
    return new D(host, TKQZRCsmInfoRules::dialogId(D::ContestType));
}

// The group and multi-round dialogs also ask the host for their own requests.
template <class D>
TDlgCsmCtIfInterface* makeGrp(IKQCsmInfoHost& host)
{
    auto* more = dynamic_cast<IKQCsmInfoGrpHost*>(&host);
    return more ? new D(host, *more) : nullptr;
}

// One row a type: 11 series match, 12 personal two-side, 13 group two-side, 14 group
// relay, 15 multi-round. The staged contests (16) have a dialog of their own.
const std::pair<qint32, TMaker> kMakers[] = {
    {11, &make<TDlgCsmCtIFPsFanQi>},      {12, &make<TDlgCsmCtIFPsDbSetDt>},   {13, &makeGrp<TDlgCsmCtIFGrpDbSetDt>},
    {14, &makeGrp<TDlgCsmCtIFGrpPsCheg>}, {15, &makeGrp<TDlgCsmCtIFPsItRdMt>},
};

} // namespace

TDlgCsmCtIfInterface* KQMakeCsmInfoDialog(qint32 cnttype, IKQCsmInfoHost& host)
{
    for (const auto& [type, maker] : kMakers)
        if (type == cnttype)
            return maker(host);
    return nullptr;
}
