/*
 * Sends the requests for a user's stored chess records and routes the replies to the windows that
 * show them. The list window is made on first use by userRecords, which requests and replies both
 * go through. Review and server record replies go to m_review, lesson lists to the players link,
 * and collection replies are only logged.
 */
#include "shell/links/CKQIChsRecordLink.h"

#include "beans/CKQIChsTrsBean.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "shell/links/CKQUserRecordsShow.h"
#include "shell/links/CKQChessRecPlayerLink.h"
#include "shell/window/CKQZRMForm.h"

TKQIChsRecordLink::~TKQIChsRecordLink()
{
    // The list window was given a pointer to this link, so it must not outlive it. Deleting a null
    // pointer does nothing.
    delete m_study.data();
    delete m_userRecords.data();
}

TDlgIChsUsQPList* TKQIChsRecordLink::userRecords()
{
    if (!m_userRecords) {
        m_userRecords = new TDlgIChsUsQPList(&m_form, this, &m_form);
        // The user card is looked up when the callback runs, so no pointer to it is kept here.
        KQUserRecordsShow::backToCard([this] { return m_form.hallUserCard(); }, m_userRecords);
    }
    return m_userRecords;
}

void TKQIChsRecordLink::ask_UserRecords(const QString& usid, const QString& usnick)
{
    dts_IChsAppUserQPList(usid, usnick, 0);
}

void TKQIChsRecordLink::dts_IChsAppUserQPList(const QString& usid, const QString& usnick, qint32 pgidx)
{
    // The window learns the user and page before the request goes out; the reply brings only the
    // records, and its handler asks the window for the page.
    KQUserRecordsShow::asking(userRecords(), usid, usnick, pgidx);
    m_form.IChsBean()->dts_IChsAppUserQPList(usid, pgidx);
}

void TKQIChsRecordLink::dts_IChsAppUserQPInfo(const QString& qpid)
{
    m_form.IChsBean()->dts_IChsAppUserQPInfo(qpid);
}

void TKQIChsRecordLink::dts_IChsRspUserQPList(const QPList& sgflist)
{
    TDlgIChsUsQPList* dlg = userRecords();
    // Read before the rows are added, so it describes the page that was asked for: page 0 gives
    // true, page 3 false.
    const bool first = dlg->paging().page() == 0;
    dlg->add_SgfListInToLv(sgflist);
    KQUserRecordsShow::pageShown(m_form, dlg, first, sgflist.size());
}

void TKQIChsRecordLink::dts_IChsRspUserQPInfo(const QString& sgfinfo)
{
    TDlgIChsQPStudy* study = KQICStudyDialog(nullptr);
    // Each reply gets a new study window, which is handed over together with m_study before the
    // record is loaded into it.
    KQUserRecordsShow::recordShown(m_form, userRecords(), m_study, study, QStringLiteral("user_ichsqpdlg"));
    study->ini_QUInfo(sgfinfo, true);
}

void TKQIChsRecordLink::dts_IChsSclRspQPLIST(const QString& usid, qint32 rmid, const QPList& sgflist)
{
    m_review.rspList(usid, rmid, sgflist);
}

void TKQIChsRecordLink::dts_IChsSclRspQPINFO(qint32 rmid, const QString& qpinfo)
{
    m_review.rspInfo(rmid, qpinfo);
}

void TKQIChsRecordLink::dts_ICRspVRGmQPList(qint32 rmid, const VRGmQPList& sgflist)
{
    // The last argument tells apart two replies that share one handler: false for the VRGm lists,
    // true for the Boc lists.
    m_review.rspVRList(rmid, sgflist, false);
}

void TKQIChsRecordLink::dts_ICRspBocQPList(qint32 rmid, const VRGmQPList& sgflist)
{
    m_review.rspVRList(rmid, sgflist, true);
}

void TKQIChsRecordLink::dts_ICRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist)
{
    m_review.rspVRInfo(rmid, qpinfo, bcsdgmlist, false);
}

void TKQIChsRecordLink::dts_ICRspBocQPInfo(qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist)
{
    m_review.rspVRInfo(rmid, qpinfo, bcsdgmlist, true);
}

void TKQIChsRecordLink::dts_ICRspVIDLIST(qint32 srchkey, const VidList& vidlist)
{
    // Without a players link the reply is dropped.
    if (TKQChessRecPlayerLink* players = m_form.ChessPlayers())
        players->rsp_VidList(2, srchkey, vidlist);
}

void TKQIChsRecordLink::dts_ICRspVIDINFO(const QByteArray& vidinfo)
{
    if (TKQChessRecPlayerLink* players = m_form.ChessPlayers())
        players->rsp_VidInfo(2, vidinfo);
}

void TKQIChsRecordLink::dts_ICRspSGFUNLIST(qint32, const SgfUnList&)
{
    TKQNotAvailable::log("the chess record collections");
}

void TKQIChsRecordLink::dts_ICRspSGFUNINFO(const QString&)
{
    TKQNotAvailable::log("a chess record collection");
}
