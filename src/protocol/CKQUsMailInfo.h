// The user mail record as it travels; system notices are KQZRSysMail_Info.
#pragma once

#include "core/CKQSysMailListMng.h"

#include <QString>

// Boxes (mail_drt, maildir).
constexpr qint32 KQ_MAILDIR_RECEIVED = 1;
constexpr qint32 KQ_MAILDIR_SYSTEM = 2;
constexpr qint32 KQ_MAILDIR_GROUP = 3;
constexpr qint32 KQ_MAILDIR_FAVOURITE = 4;
constexpr qint32 KQ_MAILDIR_SENT = 5;
constexpr qint32 KQ_MAILDIR_REPORT = 6;

// One user mail; lists carry no content, a new-mail push carries no flags.
struct TKQUsMailInfo
{
    QString mail_id;
    QString sdus_id;     // sender id
    QString sdus_nk;     // sender nickname
    QString rcus_id;     // receiver id
    QString rcus_nk;     // receiver nickname
    QString mail_datetm; // date and time as display text
    QString mail_title;
    qint32 mail_drt = 0; // the box it lies in
    qint32 mail_kind = 0;
    bool is_readed = false;
    bool is_rpted = false; // reported
    QString mail_cont;     // content, when known
    // Kept by the mail model, never on the wire:
    QString mail_systitle;  // a system mail's template code ("%0001%"), else the received title
    bool is_rccont = false; // the content is held
    QString mail_grpsdus;   // the sender as shown for a group mail
    // The sender as shown: the group form for group mail (kind 3).
    QString get_MailSdUser() const { return mail_kind == 3 ? mail_grpsdus : sdus_nk; }
    // A new mail may open the mail box by itself unless it is a system mail.
    bool can_AutoShowDlg() const { return mail_kind != 2; }
    bool operator==(const TKQUsMailInfo&) const = default;
};
