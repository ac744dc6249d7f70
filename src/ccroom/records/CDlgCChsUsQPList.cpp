#include "ccroom/records/CDlgCChsUsQPList.h"

#include "ccroom/records/CKQCCRecordLists.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

namespace {
QStringList headers(const TKQGOLangDic& L)
{
    return {L.CAP_SGFID,  L.CAP_SGFDATE, L.GAME_RED,    L.USER_LEVEL,
            L.GAME_BLACK, L.USER_LEVEL,  L.CAP_SGFTYPE, L.CAP_SGFRESULT};
}
} // namespace

TDlgCChsUsQPList::TDlgCChsUsQPList(TKQRoomHost* host, IKQCChsUserRecordRequests* requests, QWidget* parent)
    : TKQUserRecordsDlg(host, QStringLiteral("USCCHS_QPDLG"), headers(host->LANG_DIC()), parent)
    , m_requests(requests)
{}

void TDlgCChsUsQPList::add_SgfListInToLv(const QList<KQCChsQPList_Info>& sgflist)
{
    QList<Row> rows;
    for (const KQCChsQPList_Info& info : sgflist)
        rows.append({info.cchsqp_id, KQCCRecordRows::texts(info),
                     KQCCRecordRows::colour(KQCCRecordRows::outcome(get_UserID(), info))});
    add_Rows(rows);
}

void TDlgCChsUsQPList::askPage(const QString& usid, const QString& usnick, qint32 pgidx)
{
    m_requests->dts_CChsAppUserQPList(usid, usnick, pgidx);
}

void TDlgCChsUsQPList::askRecord(const QString& qpid)
{
    m_requests->dts_CChsAppUserQPInfo(qpid);
}
