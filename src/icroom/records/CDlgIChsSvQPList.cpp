#include "icroom/records/CDlgIChsSvQPList.h"

TKQServerRecordsDlg::Texts TKQICServerRecordRows::serverTexts(const TKQGOLangDic& L)
{
    return {QStringLiteral("  \u25c6  ") + L.CAP_CPICHS + QStringLiteral("  \u25c6    ") + L.CAP_SRVSGF,
            {L.CAP_SGFID, L.CAP_SGFDATE, L.GAME_WHITE, L.USER_LEVEL, L.GAME_BLACK, L.USER_LEVEL, L.CAP_SGFTYPE,
             L.CAP_SGFRESULT},
            {L.CAP_SGFID, L.CAP_SGFDATE, L.VRGM_NAME, L.GAME_WHITE, L.USER_LEVEL, L.GAME_BLACK, L.USER_LEVEL,
             L.CAP_SGFRESULT},
            QStringLiteral("LbEdit_SrchData")};
}

TDlgIChsSvQPList::TDlgIChsSvQPList(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent)
    : TKQChessServerRecordsDlg(host, requests, parent)
{
    setObjectName(QStringLiteral("SVQPDLG_ICHS"));
}
