#pragma once
// The Chinese-chess server record list (`TDlgCChsSvQPList`): the chess rooms' shared
// server record list with the Chinese-chess columns (red and black) and rows.
#include "ccroom/records/CKQCCRecordLists.h"
#include "roomkit/records/CKQChessRecordLists.h"

struct TKQCCServerRecordRows : TKQCCRecordRows
{
    static TKQServerRecordsDlg::Texts serverTexts(const TKQGOLangDic& L);
};

class TDlgCChsSvQPList : public TKQChessServerRecordsDlg<TKQCCServerRecordRows>
{
    Q_OBJECT
public:
    TDlgCChsSvQPList(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent = nullptr);
};
