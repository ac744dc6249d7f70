/*
 * Shows the games of one pairing in a read-only table above a close button. TKQZRPairDetail
 * supplies the column keys, the column widths and the finished rows, so this code only turns them
 * into widgets. No layout manager is used: placeControls computes the positions, once at the end
 * of the constructor and again after each resize.
 */
#include "area/CDlgCntUsVtbClrInfo.h"

#include "contest/CKQZRContestOBJ.h"
#include "controls/CKQControlsHost.h"
#include "controls/CKQGoDrawUtil.h"
#include "controls/CKQImgGdiBitBtn.h"

#include <QHeaderView>
#include <QTreeWidget>

TDlgCntUsVtbClrInfo::TDlgCntUsVtbClrInfo(QWidget* parent) : TSPanelSkinForm(parent)
{
    setObjectName(QStringLiteral("DlgCntUsVtbClrInfo"));
    setModal(true);
    const TKQControlsHost& host = KQCtrlHost();
    setFont(host.SFT_BIG());
    set_S_SBkImgDwStyle(host.mainSkinStyle());
    set_S_SkinBakImg(host.mainSkin());
    set_S_BoardSizeable(false);
    set_S_WinIconMinEnable(false);
    set_S_WinIconMaxEnable(false);
    resize(640, 400);

    QWidget* base = Panel_SPF_ContBase;
    LstVw_UsVtb = new QTreeWidget(base);
    LstVw_UsVtb->setObjectName(QStringLiteral("LstVw_UsVtb"));
    LstVw_UsVtb->setRootIsDecorated(false);
    LstVw_UsVtb->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstVw_UsVtb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstVw_UsVtb->setFont(host.SFT_NORM());
    QStringList captions;
    // An empty key still adds a caption, a blank one, so that captions and columns stay in step.
    for (const char* key : TKQZRPairDetail::columnKeys())
        captions << (*key ? kqCntText(key) : QString());
    LstVw_UsVtb->setHeaderLabels(captions);
    LstVw_UsVtb->header()->setDefaultAlignment(Qt::AlignCenter);
    // Otherwise the last column would be stretched and not keep the width that placeControls gives
    // it.
    LstVw_UsVtb->header()->setStretchLastSection(false);

    Btn_Close = new TKQImgGdiBitBtn(base);
    Btn_Close->setObjectName(QStringLiteral("Btn_Close"));
    TKQGoDrawUtil::set_GdiBtnSkin_LightA(Btn_Close, QImage(), QImage(), kqCntText("CAP_CLOSE"), false);
    Btn_Close->set_Caption(kqCntText("CAP_CLOSE"));
    Btn_Close->setFixedSize(110, 32);
    connect(Btn_Close, &QAbstractButton::clicked, this, [this] { done(QDialog::Accepted); });
    placeControls();
}

void TDlgCntUsVtbClrInfo::placeControls()
{
    QWidget* base = Panel_SPF_ContBase;
    // Both pointers start as null, so a resize that comes before the controls are made is ignored.
    if (!LstVw_UsVtb || !Btn_Close)
        return;
    const int w = base->width(), h = base->height();
    // The bottom 48 pixels are kept for the button. With h = 400 the list is 352 high and the
    // button, 32 high, runs from 360 to 392. Below h = 88 the list stays at 40.
    LstVw_UsVtb->setGeometry(0, 0, w, qMax(40, h - 48));
    Btn_Close->move((w - Btn_Close->width()) / 2, h - 40);
    const QList<int> widths = TKQZRPairDetail::columnWidths(w);
    for (int c = 0; c < widths.size(); ++c)
        LstVw_UsVtb->setColumnWidth(c, widths[c]);
}

void TDlgCntUsVtbClrInfo::resizeEvent(QResizeEvent* e)
{
    TSPanelSkinForm::resizeEvent(e);
    placeControls();
}

// Appends to what the list already holds, so a second call adds its rows below the first ones. The
// list owns the items.
void TDlgCntUsVtbClrInfo::add_VtbLst(const QList<TKQZRCntUsVsTableInfo>* vtlst, const TKQZRPairDetail::TFind& find,
                                     const std::function<QIcon(qint32)>& iconOf)
{
    if (!vtlst)
        return;
    for (const TKQZRPairDetail::TRow& r : TKQZRPairDetail::rows(*vtlst, find)) {
        auto* it = new QTreeWidgetItem(LstVw_UsVtb,
                                       {QString(), r.set, r.table, r.nick1, r.group1, r.nick2, r.group2, r.result});
        // Column 0 has no text in any row, so centring starts at 1.
        for (int c = 1; c < it->columnCount(); ++c)
            it->setTextAlignment(c, Qt::AlignCenter);
        if (iconOf) {
            // A negative index means no picture, while 0 is a valid one. Columns 4 and 6 hold the
            // two group names.
            if (r.logo1 >= 0)
                it->setIcon(4, iconOf(r.logo1));
            if (r.logo2 >= 0)
                it->setIcon(6, iconOf(r.logo2));
        }
    }
}
