#pragma once
// The frame the league windows share: the column of page buttons on the left of the
// dialog's row and the stack of pages they switch between.
#include "controls/CKQPagedDlg.h"

class QHBoxLayout;

class TKQAreaPagedDlg : public TKQPagedDlg
{
    Q_OBJECT
protected:
    explicit TKQAreaPagedDlg(QWidget* parent = nullptr);
    // The dialog's row with the page buttons of these captions (SBtn_Lft_1 on) in it;
    // the caller adds what follows them, the page stack (made by pageStack) last.
    QHBoxLayout* buildRow(const QStringList& caps);
    // The empty page stack, in the dialog's content panel.
    QStackedWidget* pageStack();
};
