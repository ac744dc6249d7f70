#include "icroom/records/CDlgIChsUsQPList.h"

#include "icroom/records/CKQICRecordRows.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

namespace {
QStringList headers(const TKQGOLangDic& L)
{
    return {L.CAP_SGFID,  L.CAP_SGFDATE, L.GAME_WHITE,  L.USER_LEVEL,
            L.GAME_BLACK, L.USER_LEVEL,  L.CAP_SGFTYPE, L.CAP_SGFRESULT};
}
} // namespace

TDlgIChsUsQPList::TDlgIChsUsQPList(TKQRoomHost* host, IKQIChsUserRecordRequests* requests, QWidget* parent)
    : TKQUserRecordsDlg(host, QStringLiteral("USICHS_QPDLG"), headers(host->LANG_DIC()), parent)
    , m_requests(requests)
{}

void TDlgIChsUsQPList::add_SgfListInToLv(const QList<KQIChsQPList_Info>& sgflist)
{
    QList<Row> rows;
    for (const KQIChsQPList_Info& info : sgflist)
        rows.append({info.ichsqp_id, KQICRecordRows::texts(info),
                     KQUserRecordRows::colour(KQICRecordRows::outcome(get_UserID(), info))});
    add_Rows(rows);
}

void TDlgIChsUsQPList::askPage(const QString& usid, const QString& usnick, qint32 pgidx)
{
    m_requests->dts_IChsAppUserQPList(usid, usnick, pgidx);
}

void TDlgIChsUsQPList::askRecord(const QString& qpid)
{
    m_requests->dts_IChsAppUserQPInfo(qpid);
}
