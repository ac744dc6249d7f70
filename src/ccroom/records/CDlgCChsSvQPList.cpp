#include "ccroom/records/CDlgCChsSvQPList.h"

#include "ccroom/records/CKQCCRecordLists.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

namespace {
TKQServerRecordsDlg::Texts texts(const TKQGOLangDic& L)
{
    return {QStringLiteral("  \u25c6  ") + L.CAP_CPCCHS + QStringLiteral("  \u25c6    ") + L.CAP_SRVSGF,
            {L.CAP_SGFID, L.CAP_SGFDATE, L.GAME_RED, L.USER_LEVEL, L.GAME_BLACK, L.USER_LEVEL, L.CAP_SGFTYPE,
             L.CAP_SGFRESULT},
            {L.CAP_SGFID, L.CAP_SGFDATE, L.VRGM_NAME, L.GAME_RED, L.USER_LEVEL, L.GAME_BLACK, L.USER_LEVEL,
             L.CAP_SGFRESULT},
            QStringLiteral("Edit_UserId")};
}
} // namespace

TDlgCChsSvQPList::TDlgCChsSvQPList(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent)
    : TKQServerRecordsDlg(host, requests, texts(host->LANG_DIC()), parent)
{
    setObjectName(QStringLiteral("SVQPDLG_CCHS"));
}

void TDlgCChsSvQPList::add_SgfListInfo(const QString& usid, const QList<KQCChsQPList_Info>& sgflist)
{
    const QString owner = usid == ownId() ? usid : ownerOf(KQServerRecords::Search);
    QList<Row> rows;
    for (const KQCChsQPList_Info& info : sgflist)
        rows.append({info.cchsqp_id, KQCCRecordRows::texts(info),
                     KQCCRecordRows::colour(KQCCRecordRows::outcome(owner, info))});
    add_StoredPage(usid, rows);
}

QList<TKQServerRecordsDlg::Row> TDlgCChsSvQPList::relayedRows(const QList<KQCCVRGmQPList_Info>& sgflist) const
{
    QList<Row> rows;
    for (const KQCCVRGmQPList_Info& i : sgflist)
        rows.append({i.cchsqp_id,
                     {i.cchsqp_id, i.cchsqp_dt, i.cchsqp_gmname, i.cchsqp_rdname, i.cchsqp_rdlevel, i.cchsqp_bkname,
                      i.cchsqp_bklevel, i.cchsqp_result},
                     PlainText});
    return rows;
}

void TDlgCChsSvQPList::add_VRGmQPListInfo(const QList<KQCCVRGmQPList_Info>& sgflist)
{
    add_RelayedPage(KQServerRecords::Relayed, relayedRows(sgflist));
}

void TDlgCChsSvQPList::add_BocQPListInfo(const QList<KQCCVRGmQPList_Info>& sgflist)
{
    add_RelayedPage(KQServerRecords::Broadcast, relayedRows(sgflist));
}
