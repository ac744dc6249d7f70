#pragma once
// The main window's chess record replies: one user's stored records page by page in
// USICHS_QPDLG, and the record chosen there opened in a record study window of its own
// (the list comes back when that window closes). The lists and records of the other
// chess rooms are served where those rooms are.
#include "icroom/records/CDlgIChsQPStudy.h"
#include "icroom/records/CDlgIChsUsQPList.h"
#include "protocol/CKQTrsReceivers.h"
#include "shell/links/CKQChessReviewLink.h"

#include <QPointer>

class TZRMForm;

class TKQIChsRecordLink : public TKQIChsRecordsReceiver, public IKQIChsUserRecordRequests
{
public:
    explicit TKQIChsRecordLink(TZRMForm& form) : m_form(form) {}
    ~TKQIChsRecordLink() override;

    // USICHS_QPDLG, made at the first use; the study window of the last record opened.
    TDlgIChsUsQPList* userRecords();
    TDlgIChsQPStudy* recordStudy() const { return qobject_cast<TDlgIChsQPStudy*>(m_study.data()); }
    // The first page of a user's records (the user card's button).
    void ask_UserRecords(const QString& usid, const QString& usnick);

    // ---- IKQIChsUserRecordRequests ----
    void dts_IChsAppUserQPList(const QString& usid, const QString& usnick, qint32 pgidx) override;
    void dts_IChsAppUserQPInfo(const QString& qpid) override;

    // ---- TKQIChsRecordsReceiver ----
    void dts_IChsRspUserQPList(const QPList& sgflist) override;
    void dts_IChsRspUserQPInfo(const QString& sgfinfo) override;
    void dts_IChsSclRspQPLIST(const QString& usid, qint32 rmid, const QPList& sgflist) override;
    void dts_IChsSclRspQPINFO(qint32 rmid, const QString& qpinfo) override;
    void dts_ICRspVRGmQPList(qint32 rmid, const VRGmQPList& sgflist) override;
    void dts_ICRspBocQPList(qint32 rmid, const VRGmQPList& sgflist) override;
    void dts_ICRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist) override;
    void dts_ICRspBocQPInfo(qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist) override;
    void dts_ICRspVIDLIST(qint32 srchkey, const VidList& vidlist) override;
    void dts_ICRspVIDINFO(const QByteArray& vidinfo) override;
    void dts_ICRspSGFUNLIST(qint32 srchkey, const SgfUnList& sgfunlist) override;
    void dts_ICRspSGFUNINFO(const QString& sgfuninfo) override;

    // The review room and the server record lists.
    TKQChessReviewLink<KQIChsReviewGame>& review() { return m_review; }

private:
    TZRMForm& m_form;
    TKQChessReviewLink<KQIChsReviewGame> m_review{m_form};
    QPointer<TDlgIChsUsQPList> m_userRecords;
    QPointer<QDialog> m_study;
};
