// Record converters of the mail, group and contest messages: one received Sequence
// -> one new record, its fields read by position. The first missing or wrong-kind
// element ends the reading; the record keeps the fields read so far and defaults
// for the rest. No input gives a record with its defaults.
#pragma once

#include "protocol/CKQGONETSERObject.h"
#include "protocol/CKQUsMailInfo.h"

#include <QList>
#include <memory>

// Mail: mail_id, sdus_id, sdus_nk, rcus_id, rcus_nk, mail_datetm, mail_title,
// mail_drt, mail_kind, is_readed, is_rpted.
std::unique_ptr<TKQUsMailInfo> get_MailInfoBySERSeq(const TKQGONETSERObject* seq);
// One mail a child; children that are no Sequence are left out; empty without input.
QList<TKQUsMailInfo> get_MailListBySERSeq(const TKQGONETSERObject* seq);
