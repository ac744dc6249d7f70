#pragma once
// The pairing detail dialog: the individual games of one group-versus-group pairing of
// a group league (rows of TKQZRPairDetail), closed by its button.
#include "area/CKQZRPairDetail.h"
#include "controls/CSPanelSkinForm.h"

#include <QIcon>
#include <functional>

class QTreeWidget;
class TKQImgGdiBitBtn;

class TDlgCntUsVtbClrInfo : public TSPanelSkinForm
{
    Q_OBJECT
public:
    explicit TDlgCntUsVtbClrInfo(QWidget* parent = nullptr);

    // Fills the list; nothing happens for no list. iconOf gives the picture of a logo index.
    void add_VtbLst(const QList<TKQZRCntUsVsTableInfo>* vtlst, const TKQZRPairDetail::TFind& find,
                    const std::function<QIcon(qint32)>& iconOf = {});

    QTreeWidget* LstVw_UsVtb = nullptr;
    TKQImgGdiBitBtn* Btn_Close = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void placeControls();
};
