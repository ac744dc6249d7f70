#include "shell/CKQCChsRecordLink.h"

#include "beans/CKQCChsTrsBean.h"
#include "ccroom/CDlgCChsQPStudy.h"
#include "lobby/CDialogUserInfo.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/CKQNotAvailable.h"
#include "shell/CKQZRMForm.h"

TKQCChsRecordLink::~TKQCChsRecordLink()
{
    delete m_study.data();
    delete m_userRecords.data();
}

TDlgCChsUsQPList* TKQCChsRecordLink::userRecords()
{
    if (!m_userRecords) {
        m_userRecords = new TDlgCChsUsQPList(&m_form, this, &m_form);
        // Closing the list brings back the user card it came from.
        QObject::connect(m_userRecords, &QDialog::finished, m_userRecords, [this] {
            if (TFrameHall* hall = m_form.hall(); hall && hall->userInfoDialog())
                hall->userInfoDialog()->show();
        });
    }
    return m_userRecords;
}

void TKQCChsRecordLink::ask_UserRecords(const QString& usid, const QString& usnick)
{
    dts_CChsAppUserQPList(usid, usnick, 0);
}

void TKQCChsRecordLink::dts_CChsAppUserQPList(const QString& usid, const QString& usnick, qint32 pgidx)
{
    TDlgCChsUsQPList* dlg = userRecords();
    dlg->set_UserID(usid);
    dlg->set_UserNick(usnick);
    if (pgidx == 0)
        dlg->start_Paging();
    m_form.CChsBean()->dts_CChsAppUserQPList(usid, pgidx);
}

void TKQCChsRecordLink::dts_CChsAppUserQPInfo(const QString& qpid)
{
    m_form.CChsBean()->dts_CChsAppUserQPInfo(qpid);
}

void TKQCChsRecordLink::dts_CChsRspUserQPList(const QPList& sgflist)
{
    TDlgCChsUsQPList* dlg = userRecords();
    const bool first = dlg->paging().page() == 0;
    // An empty page ends the list; only an empty first page means there is nothing.
    dlg->add_SgfListInToLv(sgflist);
    if (sgflist.isEmpty()) {
        if (first)
            m_form.Show_KQFMsgDlg(m_form.LANG_DIC().MSG_NOQPLISTINFO);
        return;
    }
    if (!dlg->isVisible())
        m_form.showDlg_InCenter(dlg);
}

void TKQCChsRecordLink::dts_CChsRspUserQPInfo(const QString& sgfinfo)
{
    TDlgCChsUsQPList* dlg = userRecords();
    dlg->set_ListEnable(true);
    delete m_study.data();
    auto* study = new TDlgCChsQPStudy(nullptr);
    study->setAttribute(Qt::WA_DeleteOnClose);
    study->setObjectName(QStringLiteral("user_cchsqpdlg"));
    m_study = study;
    study->ini_QUInfo(sgfinfo, true);
    // Closing the record brings the list back.
    QPointer<TDlgCChsUsQPList> list = dlg;
    QObject::connect(study, &QDialog::finished, dlg, [list] {
        if (!list)
            return;
        list->set_ListEnable(true);
        list->show();
    });
    dlg->hide();
    m_form.showDlg_InCenter(study);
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
