/*
 * Turns received mail Sequences into mail records, one by one or as a list that is empty for
 * anything but a Sequence.
 */
#include "protocol/CKQTrsRecConverters.h"

#include "protocol/CKQTrsLayout.h"
#include "protocol/CKQTrsRecReader.h"

std::unique_ptr<TKQUsMailInfo> get_MailInfoBySERSeq(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<TKQUsMailInfo>();
    // Call order is element order, so mail_title comes from element 6 and mail_kind from element
    // 8.
    TKQTrsRecCursor{seq}(r->mail_id)(r->sdus_id)(r->sdus_nk)(r->rcus_id)(r->rcus_nk)(r->mail_datetm)(r->mail_title)(
        r->mail_drt)(r->mail_kind)(r->is_readed)(r->is_rpted);
    return r;
}

QList<TKQUsMailInfo> get_MailListBySERSeq(const TKQGONETSERObject* seq)
{
    return KQLay::List<TKQUsMailInfo, get_MailInfoBySERSeq>::from(seq).value_or(QList<TKQUsMailInfo>());
}
