#include "ccroom/records/CDlgCChsUsQPList.h"

QStringList TKQCCUserRecordRows::userHeaders(const TKQGOLangDic& L)
{
    return {L.CAP_SGFID,  L.CAP_SGFDATE, L.GAME_RED,    L.USER_LEVEL,
            L.GAME_BLACK, L.USER_LEVEL,  L.CAP_SGFTYPE, L.CAP_SGFRESULT};
}

TDlgCChsUsQPList::TDlgCChsUsQPList(TKQRoomHost* host, IKQCChsUserRecordRequests* requests, QWidget* parent)
    : TKQChessUserRecordsDlg(host, QStringLiteral("USCCHS_QPDLG"), requests, parent)
{}
