/*
 * Links the message bean to the windows that show a user's Chinese chess records. A request first
 * prepares the list window and then goes out through the bean; the replies fill that window page
 * by page or open a single record in a study window. The remaining reply handlers show nothing and
 * just write a log entry.
 */
#include "shell/CKQCChsRecordLink.h"

#include "beans/CKQCChsTrsBean.h"
#include "ccroom/CDlgCChsQPStudy.h"
#include "roomkit/CKQNotAvailable.h"
#include "shell/CKQUserRecordsShow.h"
#include "shell/CKQZRMForm.h"

// Both windows are deleted here; a pointer that is null at this point is harmless to delete.
TKQCChsRecordLink::~TKQCChsRecordLink()
{
    delete m_study.data();
    delete m_userRecords.data();
}

// Creates the list window on first use, or again if the pointer has become null, and otherwise
// returns the one in use. backToCard is therefore called once for a new window.
TDlgCChsUsQPList* TKQCChsRecordLink::userRecords()
{
    if (!m_userRecords) {
        m_userRecords = new TDlgCChsUsQPList(&m_form, this, &m_form);
        KQUserRecordsShow::backToCard(m_form, m_userRecords);
    }
    return m_userRecords;
}

void TKQCChsRecordLink::ask_UserRecords(const QString& usid, const QString& usnick)
{
    dts_CChsAppUserQPList(usid, usnick, 0);
}

void TKQCChsRecordLink::dts_CChsAppUserQPList(const QString& usid, const QString& usnick, qint32 pgidx)
{
    // The window is told the user and page before the request is sent, because the reply carries
    // neither and dts_CChsRspUserQPList reads the page from the window.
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
    // Read before the rows are added, so that it describes the page as it stood when the reply
    // came.
    const bool first = dlg->paging().page() == 0;
    dlg->add_SgfListInToLv(sgflist);
    KQUserRecordsShow::pageShown(m_form, dlg, first, sgflist.size());
}

void TKQCChsRecordLink::dts_CChsRspUserQPInfo(const QString& sgfinfo)
{
    // A new study window is made for the record and handed to recordShown along with m_study. The
    // record text is loaded after that.
    auto* study = new TDlgCChsQPStudy(nullptr);
    KQUserRecordsShow::recordShown(m_form, userRecords(), m_study, study, QStringLiteral("user_cchsqpdlg"));
    study->ini_QUInfo(sgfinfo, true);
}

void TKQCChsRecordLink::dts_CChsSclRspQPLIST(const QString&, qint32, const QPList&)
{
    TKQNotAvailable::log("the Chinese-chess server record list");
}

void TKQCChsRecordLink::dts_CChsSclRspQPINFO(qint32, const QString&)
{
    TKQNotAvailable::log("a Chinese-chess record of the server record list");
}

void TKQCChsRecordLink::dts_CCRspVRGmQPList(qint32, const VRGmQPList&)
{
    TKQNotAvailable::log("the Chinese-chess virtual-game record list");
}

void TKQCChsRecordLink::dts_CCRspBocQPList(qint32, const VRGmQPList&)
{
    TKQNotAvailable::log("the Chinese-chess broadcast record list");
}

void TKQCChsRecordLink::dts_CCRspVRGmQPInfo(qint32, const QString&, const DgmList&)
{
    TKQNotAvailable::log("a Chinese-chess virtual-game record");
}

void TKQCChsRecordLink::dts_CCRspBocQPInfo(qint32, const QString&, const DgmList&)
{
    TKQNotAvailable::log("a Chinese-chess broadcast record");
}

void TKQCChsRecordLink::dts_CCRspVIDLIST(qint32, const VidList&)
{
    TKQNotAvailable::log("the Chinese-chess recorded-lesson list");
}

void TKQCChsRecordLink::dts_CCRspVIDINFO(const QByteArray&)
{
    TKQNotAvailable::log("a Chinese-chess recorded lesson");
}

void TKQCChsRecordLink::dts_CCRspSGFUNLIST(qint32, const SgfUnList&)
{
    // Chinese-chess record collections are not shown anywhere.
    TKQNotAvailable::log("the Chinese-chess record collections");
}

void TKQCChsRecordLink::dts_CCRspSGFUNINFO(const QString&)
{
    TKQNotAvailable::log("a Chinese-chess record collection");
}
