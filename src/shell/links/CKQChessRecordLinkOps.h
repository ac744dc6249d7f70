#pragma once
// The record replies both chess games' record links take alike: the two games' receivers
// differ only in the game's letter pasted into their names (G: C Chinese chess, I chess),
// and each reply goes to the shared course of TKQChessRecordLink (CKQChessReviewLink.h):
// one user's records, the review room's and the server lists' records, the relayed
// games' and broadcasts' records, the recorded lessons and the record collections. A
// game's link declares them with KQ_CHESS_RECORD_LINK_RECEIVERS(G).
#define KQ_CHESS_RECORD_LINK_RECEIVERS(G)                                                                              \
    void dts_##G##ChsRspUserQPList(const QPList& sgflist) override                                                     \
    {                                                                                                                  \
        userListCame(sgflist);                                                                                         \
    }                                                                                                                  \
    void dts_##G##ChsRspUserQPInfo(const QString& sgfinfo) override                                                    \
    {                                                                                                                  \
        userRecordCame(sgfinfo);                                                                                       \
    }                                                                                                                  \
    void dts_##G##ChsSclRspQPLIST(const QString& usid, qint32 rmid, const QPList& sgflist) override                    \
    {                                                                                                                  \
        review().rspList(usid, rmid, sgflist);                                                                         \
    }                                                                                                                  \
    void dts_##G##ChsSclRspQPINFO(qint32 rmid, const QString& qpinfo) override                                         \
    {                                                                                                                  \
        review().rspInfo(rmid, qpinfo);                                                                                \
    }                                                                                                                  \
    void dts_##G##CRspVRGmQPList(qint32 rmid, const VRGmQPList& sgflist) override                                      \
    {                                                                                                                  \
        review().rspVRList(rmid, sgflist, false);                                                                      \
    }                                                                                                                  \
    void dts_##G##CRspBocQPList(qint32 rmid, const VRGmQPList& sgflist) override                                       \
    {                                                                                                                  \
        review().rspVRList(rmid, sgflist, true);                                                                       \
    }                                                                                                                  \
    void dts_##G##CRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist) override               \
    {                                                                                                                  \
        review().rspVRInfo(rmid, qpinfo, bcsdgmlist, false);                                                           \
    }                                                                                                                  \
    void dts_##G##CRspBocQPInfo(qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist) override                \
    {                                                                                                                  \
        review().rspVRInfo(rmid, qpinfo, bcsdgmlist, true);                                                            \
    }                                                                                                                  \
    void dts_##G##CRspVIDLIST(qint32 srchkey, const VidList& vidlist) override                                         \
    {                                                                                                                  \
        lessonListCame(srchkey, vidlist);                                                                              \
    }                                                                                                                  \
    void dts_##G##CRspVIDINFO(const QByteArray& vidinfo) override                                                      \
    {                                                                                                                  \
        lessonCame(vidinfo);                                                                                           \
    }                                                                                                                  \
    void dts_##G##CRspSGFUNLIST(qint32, const SgfUnList&) override                                                     \
    {                                                                                                                  \
        collectionsCame();                                                                                             \
    }                                                                                                                  \
    void dts_##G##CRspSGFUNINFO(const QString&) override                                                               \
    {                                                                                                                  \
        collectionCame();                                                                                              \
    }
