// Group fund actions: donations, distributions, money to other users, the money
// manager, the fund's total and its five histories. Amounts are decimal texts,
// except the Integer amount given to another user.
#include "protocol/CKQTrsLayout.h"
#include "protocol/CKQTrsRecConverters.h"
#include "protocol/CKQTrsRecReader.h"

namespace {

using namespace KQLay;

// History entries; every field must be there.
template <class R>
std::unique_ptr<R> complete(std::unique_ptr<R> r, const TKQTrsRecCursor& c)
{
    // The caller must finish its chain of reads before calling this, because ok() is asked only
    // once, here. The record arrives by value, so ownership has already passed in: it either goes
    // back out to the caller or is freed with the parameter, leaving null as the result.
    return c.ok() ? std::move(r) : nullptr;
}

// Reads one entry of the received-money history. It shares its record type with donationOf but not
// its layout: here the date is the fifth value and the note the sixth.
std::unique_ptr<TKQZRGroupRcMnyObj> receivedOf(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<TKQZRGroupRcMnyObj>();
    TKQTrsRecCursor c(seq);
    // The order of the calls is the order of the values in the entry, not that of the struct, and
    // must change only together with the message.
    c(r->sdmy_userid)(r->sdmy_usernick)(r->sdmy_mytp)(r->sdmy_count)(r->sdmy_dttm)(r->sdmy_note);
    return complete(std::move(r), c);
}

// The donation reply's first five values: giver, kind, amount and note (no date).
std::unique_ptr<TKQZRGroupRcMnyObj> donationOf(const TKQGONETSERObject* body)
{
    // The same record type serves here, but sdmy_dttm is not read and keeps the value it had on
    // construction. Code that receives this record must not take it for the donation's date.
    auto r = std::make_unique<TKQZRGroupRcMnyObj>();
    TKQTrsRecCursor c(body);
    // The note follows the amount directly, at index 4, so receivedOf cannot be used on this body:
    // it would take the note for the date. The reading stops there, and the table passes elements
    // 5 to 8 to the handler one by one.
    c(r->sdmy_userid)(r->sdmy_usernick)(r->sdmy_mytp)(r->sdmy_count)(r->sdmy_note);
    return complete(std::move(r), c);
}

// Reads one contest win of a branch: seven single values, then a nested list.
std::unique_ptr<TKQZRGroupWinCntObj> contestWinOf(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<TKQZRGroupWinCntObj>();
    TKQTrsRecCursor c(seq);
    // The last element, index 7, is itself a list of texts, which is why it goes through strs and
    // not through another plain call.
    c(r->wct_bchid)(r->wct_bchname)(r->wct_cttp)(r->wct_mytp)(r->wct_count)(r->wct_position)(r->wct_date)
        .strs(r->wct_uslst);
    return complete(std::move(r), c);
}

// Reads one bet entry, which ends with its date and has no note.
std::unique_ptr<TKQZRGroupBetObj> betOf(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<TKQZRGroupBetObj>();
    TKQTrsRecCursor c(seq);
    c(r->gpbet_userid)(r->gpbet_usernick)(r->gpbet_mytp)(r->gpbet_count)(r->gpbet_dttm);
    return complete(std::move(r), c);
}

// Unlike the other entries read here, this one names neither a user nor a branch, so it starts
// directly with gpctm_mytp.
std::unique_ptr<TKQZRGroupCstmObj> consumptionOf(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<TKQZRGroupCstmObj>();
    TKQTrsRecCursor c(seq);
    // The date comes in the middle, at index 2, with gpctm_type and the note after it.
    c(r->gpctm_mytp)(r->gpctm_count)(r->gpctm_dttm)(r->gpctm_type)(r->gpctm_note);
    return complete(std::move(r), c);
}

using Distribution = Converted<TKQZRGroupDspMnyObj, get_GrpDspMnyBySERSeq>;

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_GROUPMONEY[] = {
    {"TSAct_ZRGrp_GpFndChg", KQSend::none(), recv<&Gnrl::dRec_GnGrp_GpFndChg, Body>},
    {"TSAct_ZRGrp_SdMnyToGp", KQSend::req(2240, "[I0 S1 S2 I3 I4]"),
     recv<&Gnrl::dRec_GnGrp_UsSdMnyToGrp, Use<Converted<TKQZRGroupRcMnyObj, donationOf>>, At<5>, At<6>, At<7>,
          At<8>>},
    {"TSAct_ZRGrp_HisRcMny", KQSend::req(2243, "[I0 I1]"),
     recv<&Gnrl::dRec_GnGrp_HisRcMnyRcd, Use<ListAll<TKQZRGroupRcMnyObj, receivedOf>>>},
    {"TSAct_ZRGrp_HisWnCnt", KQSend::req(2245, "[I0 I1]"),
     recv<&Gnrl::dRec_GnGrp_HisWnCntRcd, Use<ListAll<TKQZRGroupWinCntObj, contestWinOf>>>},
    {"TSAct_ZRGrp_HisBetRs", KQSend::req(2247, "[I0 I1]"),
     recv<&Gnrl::dRec_GnGrp_HisBetRsRcd, Use<ListAll<TKQZRGroupBetObj, betOf>>>},
    {"TSAct_ZRGrp_HisCumst", KQSend::req(2249, "[I0 I1]"),
     recv<&Gnrl::dRec_GnGrp_HisCumstRcd, Use<ListAll<TKQZRGroupCstmObj, consumptionOf>>>},
    {"TSAct_ZRGrp_HisDpMny", KQSend::req(2251, "[I0 I1]"),
     recv<&Gnrl::dRec_GnGrp_HisDpMnyRcd, Use<List<TKQZRGroupDspMnyObj, get_GrpDspMnyBySERSeq>>>},
    {"TSAct_ZRGrp_DspMnyOpe", KQSend::req(2253, "[S0 S1 [S2*]]"),
     recv<&Gnrl::dRec_GnGrp_DspMnyOpeOk, Use<Distribution>>},
    {"TSAct_ZRGrp_DspMnyOthUs", KQSend::req(2260, "[B0 S1 I2 S3]"),
     recv<&Gnrl::dRec_GnGrp_DspMnyOthUsOk, At<0>, Use<Distribution, 1>>},
    {"TSAct_ZRGrp_VdMnyOpeUser", KQSend::req(2255, "S0 ..."), recv<&Gnrl::dRec_GnGrp_VdMnyOpeUser, Body>},
    {"TSAct_ZRGrp_ERRSdMnyToGp", KQSend::none(), recv<&Gnrl::dRec_GnGrp_ErrUsSdMnyToGrp>},
    {"TSAct_ZRGrp_ERRDspMnyOpe", KQSend::none(), recv<&Gnrl::dRec_GnGrp_ErrDspMnyOpe>},
    {"TSAct_ZRGrp_DspMnyOthUsERR", KQSend::none(), recv<&Gnrl::dRec_GnGrp_DspMnyOthUsErr>},
    {"TSAct_ZRGrp_ERRVdMnyOpeUser", KQSend::none(), recv<&Gnrl::dRec_GnGrp_ErrVdMnyOpeUser>},
};
// The definition must stay below the table, because std::size needs the completed array; it gives
// 14 at present.
extern const size_t KQ_ACTIONS_GROUPMONEY_COUNT = std::size(KQ_ACTIONS_GROUPMONEY);
// clang-format on
