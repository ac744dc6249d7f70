#pragma once
// The frame the league windows share: a column of checkable page buttons on the left
// of the dialog's row and the stack of pages they switch between. Showing a page
// checks its button alone.
#include "controls/CKQDlgRpSkinIntface.h"

#include <QList>
#include <QStringList>

class QHBoxLayout;
class QStackedWidget;
class QToolButton;

class TKQAreaPagedDlg : public TKQDlgRpSkinIntface
{
    Q_OBJECT
public:
    void to_PaintInnerBkImg(bool rpttsbtns) override;
    // Shows page i (an index without a page is ignored).
    void showPage(int i);
    int currentPage() const;

    // ---- controls ----
    QList<QToolButton*> tsbtn_list;
    QStackedWidget* PgCtrl_Pages = nullptr;

protected:
    explicit TKQAreaPagedDlg(QWidget* parent = nullptr);
    // The dialog's row with the page buttons of these captions (SBtn_Lft_1 on) in it;
    // the caller adds what follows them, the page stack (made by pageStack) last.
    QHBoxLayout* buildRow(const QStringList& caps);
    // The empty page stack, in the dialog's content panel.
    QStackedWidget* pageStack();
};
