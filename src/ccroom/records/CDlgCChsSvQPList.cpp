#include "ccroom/records/CDlgCChsSvQPList.h"

TKQServerRecordsDlg::Texts TKQCCServerRecordRows::serverTexts(const TKQGOLangDic& L)
{
    return {QStringLiteral("  \u25c6  ") + L.CAP_CPCCHS + QStringLiteral("  \u25c6    ") + L.CAP_SRVSGF,
            {L.CAP_SGFID, L.CAP_SGFDATE, L.GAME_RED, L.USER_LEVEL, L.GAME_BLACK, L.USER_LEVEL, L.CAP_SGFTYPE,
             L.CAP_SGFRESULT},
            {L.CAP_SGFID, L.CAP_SGFDATE, L.VRGM_NAME, L.GAME_RED, L.USER_LEVEL, L.GAME_BLACK, L.USER_LEVEL,
             L.CAP_SGFRESULT},
            QStringLiteral("Edit_UserId")};
}

TDlgCChsSvQPList::TDlgCChsSvQPList(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent)
    : TKQChessServerRecordsDlg(host, requests, parent)
{
    setObjectName(QStringLiteral("SVQPDLG_CCHS"));
}
