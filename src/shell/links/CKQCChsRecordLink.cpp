/*
 * Connects the server's Chinese-chess record replies to the windows and links that show them. A
 * request first readies the user's record list and then goes out through the bean; the reply fills
 * that same list, and a record chosen there opens in a study window. Review-room and broadcast
 * replies go to m_review, recorded-lesson replies to the player link.
 */
#include "shell/links/CKQCChsRecordLink.h"

#include "beans/CKQCChsTrsBean.h"
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "shell/links/CKQUserRecordsShow.h"
#include "shell/links/CKQChessRecPlayerLink.h"
#include "shell/window/CKQZRMForm.h"

TKQCChsRecordLink::~TKQCChsRecordLink()
{
    // Deleting a null pointer does nothing, so windows that were never opened need no check.
    delete m_study.data();
    delete m_userRecords.data();
}

TDlgCChsUsQPList* TKQCChsRecordLink::userRecords()
{
    // The list window is created on first use and again whenever the pointer is empty. The way
    // back to the user card is wired in the same branch, so each window gets it once, and the
    // lambda asks m_form for the card when it is called.
    if (!m_userRecords) {
        m_userRecords = new TDlgCChsUsQPList(&m_form, this, &m_form);
        KQUserRecordsShow::backToCard([this] { return m_form.hallUserCard(); }, m_userRecords);
    }
    return m_userRecords;
}

void TKQCChsRecordLink::ask_UserRecords(const QString& usid, const QString& usnick)
{
    // Opening a user's records starts at page 0, the page the reply handler treats as the first.
    dts_CChsAppUserQPList(usid, usnick, 0);
}

void TKQCChsRecordLink::dts_CChsAppUserQPList(const QString& usid, const QString& usnick, qint32 pgidx)
{
    // The list is readied for this user and page before the request leaves, because the reply
    // carries neither.
    KQUserRecordsShow::asking(userRecords(), usid, usnick, pgidx);
    m_form.CChsBean()->dts_CChsAppUserQPList(usid, pgidx);
}

void TKQCChsRecordLink::dts_CChsAppUserQPInfo(const QString& qpid)
{
    m_form.CChsBean()->dts_CChsAppUserQPInfo(qpid);
}

void TKQCChsRecordLink::dts_CChsRspUserQPList(const QPList& sgflist)
{
    TDlgCChsUsQPList* dlg = userRecords();
    // Read before the records are added, so the result reflects the page as it stood when the
    // reply arrived.
    const bool first = dlg->paging().page() == 0;
    dlg->add_SgfListInToLv(sgflist);
    KQUserRecordsShow::pageShown(m_form, dlg, first, sgflist.size());
}

void TKQCChsRecordLink::dts_CChsRspUserQPInfo(const QString& sgfinfo)
{
    // Every reply builds a new study window without a parent, so no Qt parent will delete it. It
    // is handed over together with m_study, the pointer the destructor deletes through, and is
    // filled only afterwards.
    auto* study = new TDlgCChsQPStudy(nullptr);
    KQUserRecordsShow::recordShown(m_form, userRecords(), m_study, study, QStringLiteral("user_cchsqpdlg"));
    study->ini_QUInfo(sgfinfo, true);
}

void TKQCChsRecordLink::dts_CChsSclRspQPLIST(const QString& usid, qint32 rmid, const QPList& sgflist)
{
    m_review.rspList(usid, rmid, sgflist);
}

void TKQCChsRecordLink::dts_CChsSclRspQPINFO(qint32 rmid, const QString& qpinfo)
{
    m_review.rspInfo(rmid, qpinfo);
}

void TKQCChsRecordLink::dts_CCRspVRGmQPList(qint32 rmid, const VRGmQPList& sgflist)
{
    // The last argument is false here and true for the broadcast variant, letting both replies
    // share one review method.
    m_review.rspVRList(rmid, sgflist, false);
}

void TKQCChsRecordLink::dts_CCRspBocQPList(qint32 rmid, const VRGmQPList& sgflist)
{
    m_review.rspVRList(rmid, sgflist, true);
}

void TKQCChsRecordLink::dts_CCRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist)
{
    m_review.rspVRInfo(rmid, qpinfo, bcsdgmlist, false);
}

void TKQCChsRecordLink::dts_CCRspBocQPInfo(qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist)
{
    m_review.rspVRInfo(rmid, qpinfo, bcsdgmlist, true);
}

void TKQCChsRecordLink::dts_CCRspVIDLIST(qint32 srchkey, const VidList& vidlist)
{
    // Without a player link the reply is dropped.
    if (TKQChessRecPlayerLink* players = m_form.ChessPlayers())
        players->rsp_VidList(1, srchkey, vidlist);
}

void TKQCChsRecordLink::dts_CCRspVIDINFO(const QByteArray& vidinfo)
{
    if (TKQChessRecPlayerLink* players = m_form.ChessPlayers())
        players->rsp_VidInfo(1, vidinfo);
}

void TKQCChsRecordLink::dts_CCRspSGFUNLIST(qint32, const SgfUnList&)
{
    TKQNotAvailable::log("the Chinese-chess record collections");
}

void TKQCChsRecordLink::dts_CCRspSGFUNINFO(const QString&)
{
    TKQNotAvailable::log("a Chinese-chess record collection");
}
