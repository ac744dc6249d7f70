#pragma once
// The dialogs of a custom contest export (contest/CKQZRCsmExport.h): the file dialog,
// the question before a file is replaced, and the message box of the outcome.

#include "contest/CKQZRCsmExport.h"

class QWidget;

TKQZRCsmExport::TAsk KQCsmExportAsk(QWidget* parent);

// One export from a window: list of contest c, as a spreadsheet or a text file,
// offered in the user's documents folder.
bool KQCsmExport(QWidget* parent, const TKQZRCsmCntClrInfo& c, TKQZRCsmExportList list, bool sheet,
                 const TKQZRCsmExport::TGroupName& groupName);
