#include "icroom/records/CDlgIChsSvQPList.h"

#include "icroom/records/CKQICRecordRows.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/records/CKQUserRecordsDlg.h"
#include "roomkit/host/CKQRoomHost.h"

namespace {
TKQServerRecordsDlg::Texts texts(const TKQGOLangDic& L)
{
    return {QStringLiteral("  \u25c6  ") + L.CAP_CPICHS + QStringLiteral("  \u25c6    ") + L.CAP_SRVSGF,
            {L.CAP_SGFID, L.CAP_SGFDATE, L.GAME_WHITE, L.USER_LEVEL, L.GAME_BLACK, L.USER_LEVEL, L.CAP_SGFTYPE,
             L.CAP_SGFRESULT},
            {L.CAP_SGFID, L.CAP_SGFDATE, L.VRGM_NAME, L.GAME_WHITE, L.USER_LEVEL, L.GAME_BLACK, L.USER_LEVEL,
             L.CAP_SGFRESULT},
            QStringLiteral("LbEdit_SrchData")};
}
} // namespace

TDlgIChsSvQPList::TDlgIChsSvQPList(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent)
    : TKQServerRecordsDlg(host, requests, texts(host->LANG_DIC()), parent)
{
    setObjectName(QStringLiteral("SVQPDLG_ICHS"));
}

void TDlgIChsSvQPList::add_SgfListInfo(const QString& usid, const QList<KQIChsQPList_Info>& sgflist)
{
    const QString owner = usid == ownId() ? usid : ownerOf(KQServerRecords::Search);
    QList<Row> rows;
    for (const KQIChsQPList_Info& info : sgflist)
        rows.append({info.ichsqp_id, KQICRecordRows::texts(info),
                     KQUserRecordRows::colour(KQICRecordRows::outcome(owner, info))});
    add_StoredPage(usid, rows);
}

QList<TKQServerRecordsDlg::Row> TDlgIChsSvQPList::relayedRows(const QList<KQICVRGmQPList_Info>& sgflist) const
{
    QList<Row> rows;
    for (const KQICVRGmQPList_Info& i : sgflist)
        rows.append({i.ichsqp_id,
                     {i.ichsqp_id, i.ichsqp_dt, i.ichsqp_gmname, i.ichsqp_wtname, i.ichsqp_wtlevel, i.ichsqp_bkname,
                      i.ichsqp_bklevel, i.ichsqp_result},
                     PlainText});
    return rows;
}

void TDlgIChsSvQPList::add_VRGmQPListInfo(const QList<KQICVRGmQPList_Info>& sgflist)
{
    add_RelayedPage(KQServerRecords::Relayed, relayedRows(sgflist));
}

void TDlgIChsSvQPList::add_BocQPListInfo(const QList<KQICVRGmQPList_Info>& sgflist)
{
    add_RelayedPage(KQServerRecords::Broadcast, relayedRows(sgflist));
}
