#pragma once
// The server's chess game records of one user (`TDlgIChsUsQPList`): the shared user
// record list with the chess columns (white and black).
#include "icroom/records/CKQICRecordRows.h"

class TDlgIChsUsQPList : public TKQChessUserRecordsDlg<TKQICRecordRows>
{
public:
    using TKQChessUserRecordsDlg::TKQChessUserRecordsDlg;
};
