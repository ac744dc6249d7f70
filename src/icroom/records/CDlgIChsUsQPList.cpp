#include "icroom/records/CDlgIChsUsQPList.h"

QStringList TKQICUserRecordRows::userHeaders(const TKQGOLangDic& L)
{
    return {L.CAP_SGFID,  L.CAP_SGFDATE, L.GAME_WHITE,  L.USER_LEVEL,
            L.GAME_BLACK, L.USER_LEVEL,  L.CAP_SGFTYPE, L.CAP_SGFRESULT};
}

TDlgIChsUsQPList::TDlgIChsUsQPList(TKQRoomHost* host, IKQIChsUserRecordRequests* requests, QWidget* parent)
    : TKQChessUserRecordsDlg(host, QStringLiteral("USICHS_QPDLG"), requests, parent)
{}
