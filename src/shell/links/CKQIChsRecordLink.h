#pragma once
// The main window's chess record replies over the record link both chess games
// share (CKQChessReviewLink.h): one user's stored records page by page in USICHS_QPDLG,
// the record chosen there in a study window of its own, the review room and the server
// record lists, the recorded-lesson lists.
#include "icroom/records/CDlgIChsQPStudy.h"
#include "icroom/records/CDlgIChsUsQPList.h"
#include "protocol/CKQTrsReceivers.h"
#include "shell/links/CKQChessReviewLink.h"

class TKQIChsRecordLink : public TKQIChsRecordsReceiver,
                          public IKQChessUserRecordRequests,
                          public TKQChessRecordLink<KQIChsReviewGame>
{
public:
    TKQIChsRecordLink(TKQSession& session, IKQChessRecordsHost& host) : TKQChessRecordLink(session, host, *this) {}

    TDlgIChsQPStudy* recordStudy() const { return qobject_cast<TDlgIChsQPStudy*>(recordStudyDialog()); }

    // ---- IKQChessUserRecordRequests ----
    void dts_AppUserQPList(const QString& usid, const QString& usnick, qint32 pgidx) override
    {
        askUserList(usid, usnick, pgidx);
    }
    void dts_AppUserQPInfo(const QString& qpid) override { askUserRecord(qpid); }

    // ---- TKQIChsRecordsReceiver ----
    void dts_IChsRspUserQPList(const QPList& sgflist) override { userListCame(sgflist); }
    void dts_IChsRspUserQPInfo(const QString& sgfinfo) override { userRecordCame(sgfinfo); }
    void dts_IChsSclRspQPLIST(const QString& usid, qint32 rmid, const QPList& sgflist) override
    {
        review().rspList(usid, rmid, sgflist);
    }
    void dts_IChsSclRspQPINFO(qint32 rmid, const QString& qpinfo) override { review().rspInfo(rmid, qpinfo); }
    void dts_ICRspVRGmQPList(qint32 rmid, const VRGmQPList& sgflist) override
    {
        review().rspVRList(rmid, sgflist, false);
    }
    void dts_ICRspBocQPList(qint32 rmid, const VRGmQPList& sgflist) override
    {
        review().rspVRList(rmid, sgflist, true);
    }
    void dts_ICRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist) override
    {
        review().rspVRInfo(rmid, qpinfo, bcsdgmlist, false);
    }
    void dts_ICRspBocQPInfo(qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist) override
    {
        review().rspVRInfo(rmid, qpinfo, bcsdgmlist, true);
    }
    void dts_ICRspVIDLIST(qint32 srchkey, const VidList& vidlist) override { lessonListCame(srchkey, vidlist); }
    void dts_ICRspVIDINFO(const QByteArray& vidinfo) override { lessonCame(vidinfo); }
    void dts_ICRspSGFUNLIST(qint32, const SgfUnList&) override { collectionsCame(); }
    void dts_ICRspSGFUNINFO(const QString&) override { collectionCame(); }
};
