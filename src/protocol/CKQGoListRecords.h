// Records of the lists the server sends for the Go rooms and dialogs: courseware
// items, recorded lessons, and the user's delivery settings kept by the server.
#pragma once

#include <QString>

// One courseware item (an SGF collection kept by the server).
struct KQGoSGFUN_Info
{
    QString sgfun_id;
    QString sgfun_usid; // uploader
    QString sgfun_name;
    QString sgfun_tpid;    // category
    QString sgfun_tpname;  // category name; not on the wire
    QString sgfun_langug;  // language
    qint32 sgfun_lktp = 0; // lock kind
    qint32 sgfun_lkprice = 0;
    QString sgfun_lkpwd;    // not on the wire
    QString sgfun_updatime; // upload time

    bool operator==(const KQGoSGFUN_Info&) const = default;
};

// One recorded lesson kept by the server.
struct KQGoVid_Info
{
    QString govid_id;
    QString govid_usid;
    QString govid_name;
    QString govid_tpid;
    QString govid_tpname; // not on the wire
    qint32 govid_tmlength = 0;
    QString govid_langug;
    qint32 govid_lktp = 0;
    qint32 govid_lkprice = 0;
    QString govid_lkpwd; // not on the wire
    QString govid_updatime;

    bool operator==(const KQGoVid_Info&) const = default;
};

// What the server may deliver to the user; the wire order is the field order.
struct USER_SETTING
{
    bool IS_RCGMINVAT = true;      // Go game invitations
    bool IS_RCCCHSGMINVAT = true;  // Chinese-chess game invitations
    bool IS_RCICHSGMINVAT = true;  // international-chess game invitations
    bool IS_RCRMINVAT = true;      // Go room invitations
    bool IS_RCRMINVAT_CCHS = true; // Chinese-chess room invitations
    bool IS_RCRMINVAT_ICHS = true; // international-chess room invitations
    bool IS_DRTRDMSG = true;       // short messages
    bool IS_RCBETMSG = true;       // bet messages
    bool IS_ACGRPCT = true;        // group contests

    bool operator==(const USER_SETTING&) const = default;
};
