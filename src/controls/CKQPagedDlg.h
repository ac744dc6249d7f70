#pragma once
// The base of the dialogs whose pages are switched by a column of checkable buttons on
// their left: showing a page checks its button alone. The stack may hold pages beyond
// the buttons' (reached from elsewhere), shown with no button checked.
#include "controls/CKQDlgRpSkinIntface.h"

#include <QList>
#include <QStringList>

class QStackedWidget;
class QToolButton;

class TKQPagedDlg : public TKQDlgRpSkinIntface
{
    Q_OBJECT
public:
    void to_PaintInnerBkImg(bool rpttsbtns) override;
    // Shows page i (an index without a page is ignored). A dialog that changes more with
    // the page overrides it and calls it.
    virtual void showPage(int i);
    int currentPage() const;

    // ---- controls ----
    QList<QToolButton*> tsbtn_list; // the page buttons, in page order
    QStackedWidget* PgCtrl_Pages = nullptr;

protected:
    explicit TKQPagedDlg(QWidget* parent = nullptr);
    // Makes b the button of the next page: checkable, a click shows that page. The caller
    // names it and lays it out.
    QToolButton* addPageButton(QToolButton* b);
    // How the column's captions are written.
    enum TCaptions { Bold, Plain };
    // The light left column (Pnl_LftBase) in the content panel: the page buttons of these
    // captions (SBtn_Lft_1 on) over a stretch, in a QVBoxLayout to which the caller may
    // add what goes below them.
    QWidget* pageColumn(const QStringList& caps, TCaptions captions = Bold);
    // The empty page stack of this object name, in parent (none: the content panel).
    QStackedWidget* pageStack(const QString& name, QWidget* parent = nullptr);
};
