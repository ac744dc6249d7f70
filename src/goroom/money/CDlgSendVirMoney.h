#pragma once
// The money-transfer window of the main window: the user sends silver or copper to
// another user, at most half of his balance of the kind at a time. The main window
// creates it on first use, prepares it with ini_ShowInfo (receiver's id) and shows it
// centred; it always opens on copper.
#include "roomkit/money/CKQMoneyForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TKQImgGdiBitBtn;
class TKQWrdLabel;
class TSShapeLabel;

class TDlgSendVirMoney : public TKQMoneyForm
{
    Q_OBJECT
public:
    explicit TDlgSendVirMoney(IKQMoneyDlgHost* host);

    void ini_ShowInfo(const QString& usid);
    // The balance of the kind at selidx: 0 silver, otherwise copper.
    void ini_SelMnyTp(int selidx);
    void SBtn_OKClick();

    QString sdusid;

    QLabel *Lbl_RecUsCap, *Lbl_SelfOwner, *Lbl_TrsCnt, *Label_SDNote_2;
    TSShapeLabel *Shp_RecUsInfo, *Shp_SelfOwner;
    QComboBox* CBox_TrsWtMny;
    QLineEdit* Edit_BtCnt;
    TKQWrdLabel* Label_SDNote;
    TKQImgGdiBitBtn *SBtn_OK, *SBtn_Cnc;

protected:
    void showEvent(QShowEvent* e) override;
};
