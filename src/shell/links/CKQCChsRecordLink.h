#pragma once
// The main window's Chinese-chess record replies: one user's stored records page by
// page in USCCHS_QPDLG, and the record chosen there opened in a record study window of
// its own (the list comes back when that window closes). The lists and records of the
// other Chinese-chess rooms are served where those rooms are.
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "ccroom/records/CDlgCChsUsQPList.h"
#include "protocol/CKQTrsReceivers.h"
#include "shell/links/CKQChessReviewLink.h"

#include <QPointer>

class TZRMForm;

class TKQCChsRecordLink : public TKQCChsRecordsReceiver, public IKQCChsUserRecordRequests
{
public:
    explicit TKQCChsRecordLink(TZRMForm& form) : m_form(form) {}
    ~TKQCChsRecordLink() override;

    // USCCHS_QPDLG, made at the first use; the study window of the last record opened.
    TDlgCChsUsQPList* userRecords();
    TDlgCChsQPStudy* recordStudy() const { return qobject_cast<TDlgCChsQPStudy*>(m_study.data()); }
    // The first page of a user's records (the user card's button).
    void ask_UserRecords(const QString& usid, const QString& usnick);

    // ---- IKQCChsUserRecordRequests ----
    void dts_CChsAppUserQPList(const QString& usid, const QString& usnick, qint32 pgidx) override;
    void dts_CChsAppUserQPInfo(const QString& qpid) override;

    // ---- TKQCChsRecordsReceiver ----
    void dts_CChsRspUserQPList(const QPList& sgflist) override;
    void dts_CChsRspUserQPInfo(const QString& sgfinfo) override;
    void dts_CChsSclRspQPLIST(const QString& usid, qint32 rmid, const QPList& sgflist) override;
    void dts_CChsSclRspQPINFO(qint32 rmid, const QString& qpinfo) override;
    void dts_CCRspVRGmQPList(qint32 rmid, const VRGmQPList& sgflist) override;
    void dts_CCRspBocQPList(qint32 rmid, const VRGmQPList& sgflist) override;
    void dts_CCRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist) override;
    void dts_CCRspBocQPInfo(qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist) override;
    void dts_CCRspVIDLIST(qint32 srchkey, const VidList& vidlist) override;
    void dts_CCRspVIDINFO(const QByteArray& vidinfo) override;
    void dts_CCRspSGFUNLIST(qint32 srchkey, const SgfUnList& sgfunlist) override;
    void dts_CCRspSGFUNINFO(const QString& sgfuninfo) override;

    // The review room and the server record lists.
    TKQChessReviewLink<KQCChsReviewGame>& review() { return m_review; }

private:
    TZRMForm& m_form;
    TKQChessReviewLink<KQCChsReviewGame> m_review{m_form};
    QPointer<TDlgCChsUsQPList> m_userRecords;
    QPointer<QDialog> m_study;
};
