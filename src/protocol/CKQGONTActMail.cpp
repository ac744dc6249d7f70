// Mail actions: system notices (1500-1504) and the user mail boxes (1510-1530).
#include "protocol/CKQTrsLayout.h"
#include "protocol/CKQTrsRecConverters.h"
#include "protocol/CKQTrsRecReader.h"

namespace {

using namespace KQLay;

// [S smail_id, S smail_date, S smail_cont], all three present.
std::unique_ptr<KQZRSysMail_Info> sysMailOf(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<KQZRSysMail_Info>();
    TKQTrsRecCursor c(seq);
    c(r->smail_id)(r->smail_date)(r->smail_cont);
    return c.ok() ? std::move(r) : nullptr;
}

// A pushed new mail: the nine list values, then the content; all ten present.
std::unique_ptr<TKQUsMailInfo> newMailOf(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<TKQUsMailInfo>();
    TKQTrsRecCursor c(seq);
    c(r->mail_id)(r->sdus_id)(r->sdus_nk)(r->rcus_id)(r->rcus_nk)(r->mail_datetm)(r->mail_title)(r->mail_drt)(
        r->mail_kind)(r->mail_cont);
    return c.ok() ? std::move(r) : nullptr;
}

using SysMail = Converted<KQZRSysMail_Info, sysMailOf>;
using SysMails = ListAll<KQZRSysMail_Info, sysMailOf>;
using NewMail = Converted<TKQUsMailInfo, newMailOf>;
using Mails = List<TKQUsMailInfo, get_MailInfoBySERSeq>;

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_MAIL[] = {
    {"TSAct_SysMailList", KQSend::list(1500, "SI"), recv<&Main::dts_RecSysMail, Use<SysMails>>},
    {"TSAct_SysMailDel", KQSend::laid<1502, "[B0 [S1*]]">(),
     KQRecv::oneValue<&Main::dts_RecDelMailIsOk>},
    {"TSAct_SysMailRcNw", KQSend::none(), recv<&Main::dts_RecNewSysMail, Use<SysMail>>},
    {"TSAct_UMailIniFReq", KQSend::oneValue(1510, "S"),
     recv<&Gnrl::dRec_MailFstReq, Use<Mails, 0>, Use<Mails, 1>, Use<Mails, 2>, Use<Mails, 3>, Use<Mails, 4>>},
    {"TSAct_UMailRqMLst", KQSend::list(1512, "II"), recv<&Gnrl::dRec_MailReqMore, At<0>, Use<Mails, 1>>},
    {"TSAct_UMailCrIf", KQSend::list(1514, "ISB"), KQRecv::seqBody<&Gnrl::dRec_MailClrCont>},
    {"TSAct_UMailWtNew", KQSend::list(1516, "BSSS"), KQRecv::seqBody<&Gnrl::dRec_MailSend>},
    {"TSAct_UMailNew", KQSend::none(), recv<&Gnrl::dRec_MailNew, Use<NewMail>>},
    {"TSAct_UMailDFav", KQSend::list(1520, "IS"), KQRecv::seqBody<&Gnrl::dRec_MailToFav>},
    {"TSAct_UMailDRpt", KQSend::list(1522, "IS"), KQRecv::seqBody<&Gnrl::dRec_MailToRpt>},
    {"TSAct_UMailDelS", KQSend::laid<1524, "[I0 [S1 S2*]]">(),
     recv<&Gnrl::dRec_MailBoxSelDel, At<0>, At<1>, Use<StrsCut, 2>>},
    {"TSAct_UMailDelDir", KQSend::oneValue(1526, "I"), KQRecv::seqBody<&Gnrl::dRec_MailBoxAllDel>},
    {"TSAct_UMailGrp", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_GrpMultMail>},
    {"TSAct_UMailBeRd", KQSend::list(1530, "IS"), nullptr},
};
extern const size_t KQ_ACTIONS_MAIL_COUNT = std::size(KQ_ACTIONS_MAIL);
// clang-format on
