#pragma once
// The chess server record list (`TDlgIChsSvQPList`): the chess rooms' shared server
// record list with the chess columns (white and black) and rows.
#include "icroom/records/CKQICRecordRows.h"

class TDlgIChsSvQPList : public TKQChessServerRecordsDlg<TKQICRecordRows>
{
    Q_OBJECT
public:
    using TKQChessServerRecordsDlg::TKQChessServerRecordsDlg;
};
