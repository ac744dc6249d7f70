#pragma once
// The server's Chinese-chess game records of one user (`TDlgCChsUsQPList`): the shared user
// record list with the Chinese-chess columns (red and black).
#include "ccroom/records/CKQCCRecordLists.h"

class TDlgCChsUsQPList : public TKQChessUserRecordsDlg<TKQCCRecordRows>
{
public:
    using TKQChessUserRecordsDlg::TKQChessUserRecordsDlg;
};
