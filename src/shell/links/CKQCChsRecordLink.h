#pragma once
// The main window's Chinese-chess record replies over the record link both chess games
// share (CKQChessReviewLink.h): one user's stored records page by page in USCCHS_QPDLG,
// the record chosen there in a study window of its own, the review room and the server
// record lists, the recorded-lesson lists.
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "ccroom/records/CDlgCChsUsQPList.h"
#include "protocol/CKQTrsReceivers.h"
#include "shell/links/CKQChessReviewLink.h"

class TKQCChsRecordLink : public TKQCChsRecordsReceiver,
                          public IKQChessUserRecordRequests,
                          public TKQChessRecordLink<KQCChsReviewGame>
{
public:
    TKQCChsRecordLink(TKQSession& session, IKQChessRecordsHost& host) : TKQChessRecordLink(session, host, *this) {}

    TDlgCChsQPStudy* recordStudy() const { return qobject_cast<TDlgCChsQPStudy*>(recordStudyDialog()); }

    // ---- IKQChessUserRecordRequests ----
    void dts_AppUserQPList(const QString& usid, const QString& usnick, qint32 pgidx) override
    {
        askUserList(usid, usnick, pgidx);
    }
    void dts_AppUserQPInfo(const QString& qpid) override { askUserRecord(qpid); }

    // ---- TKQCChsRecordsReceiver ----
    void dts_CChsRspUserQPList(const QPList& sgflist) override { userListCame(sgflist); }
    void dts_CChsRspUserQPInfo(const QString& sgfinfo) override { userRecordCame(sgfinfo); }
    void dts_CChsSclRspQPLIST(const QString& usid, qint32 rmid, const QPList& sgflist) override
    {
        review().rspList(usid, rmid, sgflist);
    }
    void dts_CChsSclRspQPINFO(qint32 rmid, const QString& qpinfo) override { review().rspInfo(rmid, qpinfo); }
    void dts_CCRspVRGmQPList(qint32 rmid, const VRGmQPList& sgflist) override
    {
        review().rspVRList(rmid, sgflist, false);
    }
    void dts_CCRspBocQPList(qint32 rmid, const VRGmQPList& sgflist) override
    {
        review().rspVRList(rmid, sgflist, true);
    }
    void dts_CCRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist) override
    {
        review().rspVRInfo(rmid, qpinfo, bcsdgmlist, false);
    }
    void dts_CCRspBocQPInfo(qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist) override
    {
        review().rspVRInfo(rmid, qpinfo, bcsdgmlist, true);
    }
    void dts_CCRspVIDLIST(qint32 srchkey, const VidList& vidlist) override { lessonListCame(srchkey, vidlist); }
    void dts_CCRspVIDINFO(const QByteArray& vidinfo) override { lessonCame(vidinfo); }
    void dts_CCRspSGFUNLIST(qint32, const SgfUnList&) override { collectionsCame(); }
    void dts_CCRspSGFUNINFO(const QString&) override { collectionCame(); }
};
