// Entries of the chess record lists that the server sends page by page: stored
// game records, virtual-game and broadcast records, record collections and
// recorded lessons. Every text field is a String on the wire, every number an Integer.
#pragma once

#include <QString>

// A stored game record of each game (the first side is red or white).
struct KQCChsQPList_Info
{
    QString cchsqp_id;
    QString cchsqp_dt;
    QString cchsqp_rduserid;
    QString cchsqp_rdnick;
    qint32 cchsqp_rdlevel = 0;
    QString cchsqp_bkuserid;
    QString cchsqp_bknick;
    qint32 cchsqp_bklevel = 0;
    qint32 cchsqp_gmtype = 0;
    QString cchsqp_result;
};
struct KQIChsQPList_Info
{
    QString ichsqp_id;
    QString ichsqp_dt;
    QString ichsqp_wtuserid;
    QString ichsqp_wtnick;
    qint32 ichsqp_wtlevel = 0;
    QString ichsqp_bkuserid;
    QString ichsqp_bknick;
    qint32 ichsqp_bklevel = 0;
    qint32 ichsqp_gmtype = 0;
    QString ichsqp_result;
};
// A virtual-game or broadcast record; the levels are texts here.
struct KQCCVRGmQPList_Info
{
    QString cchsqp_id;
    QString cchsqp_dt;
    QString cchsqp_gmname;
    QString cchsqp_rdname;
    QString cchsqp_rdlevel;
    QString cchsqp_bkname;
    QString cchsqp_bklevel;
    QString cchsqp_result;
    qint32 cchsqp_dgmcount = 0;
};
struct KQICVRGmQPList_Info
{
    QString ichsqp_id;
    QString ichsqp_dt;
    QString ichsqp_gmname;
    QString ichsqp_wtname;
    QString ichsqp_wtlevel;
    QString ichsqp_bkname;
    QString ichsqp_bklevel;
    QString ichsqp_result;
    qint32 ichsqp_dgmcount = 0;
};

// A record collection; the same record serves both games.
struct KQCCSGFUN_Info
{
    QString qpun_id;
    QString qpun_usid; // owner
    QString qpun_name;
    QString qpun_tpid;    // category
    qint32 qpun_lktp = 0; // how it may be viewed
    qint32 qpun_lkprice = 0;
    QString qpun_updatime;
    QString qpun_langug;
    QString qpun_tpname; // not on the wire
    QString qpun_lkpwd;  // not on the wire
};
using KQICSGFUN_Info = KQCCSGFUN_Info;

// A recorded lesson; the same record serves both games.
struct KQCCVid_Info
{
    QString vid_id;
    QString vid_usid; // owner
    QString vid_name;
    QString vid_tpid;    // category
    qint32 vid_lktp = 0; // how it may be viewed
    qint32 vid_lkprice = 0;
    QString vid_updatime;
    QString vid_langug;
    qint32 vid_tmlength = 0;
    QString vid_tpname; // not on the wire
    QString vid_lkpwd;  // not on the wire
};
using KQICVid_Info = KQCCVid_Info;
