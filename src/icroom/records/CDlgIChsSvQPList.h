#pragma once
// The chess server record list (`TDlgIChsSvQPList`): the chess rooms' shared
// server record list with the chess columns (white and black) and rows.
#include "icroom/records/CKQICRecordRows.h"
#include "roomkit/records/CKQChessRecordLists.h"

struct TKQICServerRecordRows : TKQICRecordRows
{
    static TKQServerRecordsDlg::Texts serverTexts(const TKQGOLangDic& L);
};

class TDlgIChsSvQPList : public TKQChessServerRecordsDlg<TKQICServerRecordRows>
{
    Q_OBJECT
public:
    TDlgIChsSvQPList(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent = nullptr);
};
