// Entries of the chess record lists that the server sends page by page: stored
// game records, virtual-game and broadcast records, record collections and
// recorded lessons. Every text field is a String on the wire, every number an Integer.
#pragma once

#include <QString>

// A stored game record; P is the field prefix, FS the first side (red or white).
#define KQ_CHS_QPLIST_INFO(Name, P, FS)                                                                                \
    struct Name                                                                                                        \
    {                                                                                                                  \
        QString P##_id;                                                                                                \
        QString P##_dt;                                                                                                \
        QString P##_##FS##userid;                                                                                      \
        QString P##_##FS##nick;                                                                                        \
        qint32 P##_##FS##level = 0;                                                                                    \
        QString P##_bkuserid;                                                                                          \
        QString P##_bknick;                                                                                            \
        qint32 P##_bklevel = 0;                                                                                        \
        qint32 P##_gmtype = 0;                                                                                         \
        QString P##_result;                                                                                            \
    }

// A virtual-game or broadcast record; the levels are texts here.
#define KQ_CHS_VRGMQPLIST_INFO(Name, P, FS)                                                                            \
    struct Name                                                                                                        \
    {                                                                                                                  \
        QString P##_id;                                                                                                \
        QString P##_dt;                                                                                                \
        QString P##_gmname;                                                                                            \
        QString P##_##FS##name;                                                                                        \
        QString P##_##FS##level;                                                                                       \
        QString P##_bkname;                                                                                            \
        QString P##_bklevel;                                                                                           \
        QString P##_result;                                                                                            \
        qint32 P##_dgmcount = 0;                                                                                       \
    }

KQ_CHS_QPLIST_INFO(KQCChsQPList_Info, cchsqp, rd);
KQ_CHS_QPLIST_INFO(KQIChsQPList_Info, ichsqp, wt);
KQ_CHS_VRGMQPLIST_INFO(KQCCVRGmQPList_Info, cchsqp, rd);
KQ_CHS_VRGMQPLIST_INFO(KQICVRGmQPList_Info, ichsqp, wt);

#undef KQ_CHS_QPLIST_INFO
#undef KQ_CHS_VRGMQPLIST_INFO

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
