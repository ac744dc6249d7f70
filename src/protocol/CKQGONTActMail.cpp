// Mail actions: system notices (1500-1504) and the user mail boxes (1510-1530).
#include "protocol/CKQTrsLayout.h"
#include "protocol/CKQTrsRecConverters.h"
#include "protocol/CKQTrsRecReader.h"

namespace {

using namespace KQLay;

// [S smail_id, S smail_date, S smail_cont], all three present.
std::unique_ptr<KQZRSysMail_Info> sysMailOf(const TKQGONETSERObject* seq)
{
    // This converter serves both the single pushed notice (SysMail) and the requested list
    // (SysMails), so a change of layout here affects both actions.
    auto r = std::make_unique<KQZRSysMail_Info>();
    TKQTrsRecCursor c(seq);
    // All three values are Strings, so a wrong order would not show up as a missing value; it
    // would only put the date or the content into the wrong field.
    c(r->smail_id)(r->smail_date)(r->smail_cont);
    return c.ok() ? std::move(r) : nullptr;
}

// A pushed new mail: the nine list values, then the content; all ten present.
std::unique_ptr<TKQUsMailInfo> newMailOf(const TKQGONETSERObject* seq)
{
    // Used for the pushed mail alone. The box lists go through get_MailInfoBySERSeq, so a field
    // added to the common part has to be considered in both converters.
    auto r = std::make_unique<TKQUsMailInfo>();
    TKQTrsRecCursor c(seq);
    // Positions follow from the chain: mail_id is element 0, mail_kind element 8 and mail_cont
    // element 9. Inserting a field in the middle shifts every later one.
    c(r->mail_id)(r->sdus_id)(r->sdus_nk)(r->rcus_id)(r->rcus_nk)(r->mail_datetm)(r->mail_title)(r->mail_drt)(
        r->mail_kind)(r->mail_cont);
    // A list-style record of nine values fails here for lack of the content and gives null, not a
    // mail with an empty text.
    return c.ok() ? std::move(r) : nullptr;
}

using SysMail = Converted<KQZRSysMail_Info, sysMailOf>;
using SysMails = ListAll<KQZRSysMail_Info, sysMailOf>;
using NewMail = Converted<TKQUsMailInfo, newMailOf>;
using Mails = List<TKQUsMailInfo, get_MailInfoBySERSeq>;

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_MAIL[] = {
    {"TSAct_SysMailList", KQSend::req(1500, "[S0 I1]"), recv<&Main::dts_RecSysMail, Use<SysMails>>},
    {"TSAct_SysMailDel", KQSend::req(1502, "[B0 [S1*]]"),
     recv<&Main::dts_RecDelMailIsOk, Body>},
    {"TSAct_SysMailRcNw", KQSend::none(), recv<&Main::dts_RecNewSysMail, Use<SysMail>>},
    {"TSAct_UMailIniFReq", KQSend::req(1510, "S0 ..."),
     recv<&Gnrl::dRec_MailFstReq, Use<Mails, 0>, Use<Mails, 1>, Use<Mails, 2>, Use<Mails, 3>, Use<Mails, 4>>},
    {"TSAct_UMailRqMLst", KQSend::req(1512, "[I0 I1]"), recv<&Gnrl::dRec_MailReqMore, At<0>, Use<Mails, 1>>},
    {"TSAct_UMailCrIf", KQSend::req(1514, "[I0 S1 B2]"), recv<&Gnrl::dRec_MailClrCont>},
    {"TSAct_UMailWtNew", KQSend::req(1516, "[B0 S1 S2 S3]"), recv<&Gnrl::dRec_MailSend>},
    {"TSAct_UMailNew", KQSend::none(), recv<&Gnrl::dRec_MailNew, Use<NewMail>>},
    {"TSAct_UMailDFav", KQSend::req(1520, "[I0 S1]"), recv<&Gnrl::dRec_MailToFav>},
    {"TSAct_UMailDRpt", KQSend::req(1522, "[I0 S1]"), recv<&Gnrl::dRec_MailToRpt>},
    {"TSAct_UMailDelS", KQSend::req(1524, "[I0 [S1 S2*]]"),
     recv<&Gnrl::dRec_MailBoxSelDel, At<0>, At<1>, Use<StrsCut, 2>>},
    {"TSAct_UMailDelDir", KQSend::req(1526, "I0 ..."), recv<&Gnrl::dRec_MailBoxAllDel>},
    {"TSAct_UMailGrp", KQSend::none(), recv<&Gnrl::dRec_GrpMultMail>},
    {"TSAct_UMailBeRd", KQSend::req(1530, "[I0 S1]"), nullptr},
};
// Taken from the array itself, so adding or removing a mail action needs no second edit.
extern const size_t KQ_ACTIONS_MAIL_COUNT = std::size(KQ_ACTIONS_MAIL);
// clang-format on
