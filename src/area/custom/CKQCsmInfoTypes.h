#pragma once
// The information dialog of each custom contest type: the makers by type, one entry a
// type in CKQCsmInfoTypes.cpp.
#include <QtGlobal>

class IKQCsmInfoHost;
class TDlgCsmCtIfInterface;

// A new dialog of the contest type (its registry id is TKQZRCsmInfoRules::dialogId);
// none for a type whose dialog is not among them.
TDlgCsmCtIfInterface* KQMakeCsmInfoDialog(qint32 cnttype, IKQCsmInfoHost& host);
