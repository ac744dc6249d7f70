#pragma once
// The Chinese-chess server record list (`TDlgCChsSvQPList`): the chess rooms' shared server
// record list with the Chinese-chess columns (red and black) and rows.
#include "ccroom/records/CKQCCRecordLists.h"

class TDlgCChsSvQPList : public TKQChessServerRecordsDlg<TKQCCRecordRows>
{
    Q_OBJECT
public:
    using TKQChessServerRecordsDlg::TKQChessServerRecordsDlg;
};
