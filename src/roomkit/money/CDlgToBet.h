#pragma once
// The bet window of a room: a watcher bets money of one kind on one side of the
// room's game; a player only on himself. A room creates it on first use, and when it
// is not visible fills it with ini_BetInfo and shows it centred (modeless). OK checks
// the amount (TKQBetRules) and sends the bet through the host's money sender.
#include "roomkit/money/CKQMoneyForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TKQImgGdiBitBtn;
class TSShapeLabel;

class TDlgToBet : public TKQMoneyForm
{
    Q_OBJECT
public:
    explicit TDlgToBet(IKQMoneyDlgHost* host, QWidget* parent = nullptr);

    // chesstype 0 Go, 1 Chinese chess, 2 international chess; wtmny the money kind.
    void ini_BetInfo(int rmnum, int chesstype, int wtmny, const QString& fstnick, const QString& sctnick);

    void SBtn_OKClick();
    void CBox_BetWhoChange();

    int dlg_rmnum = 0, dlg_chesstype = 0, dlg_btwtmny = 0;

    QLabel *Lbl_SelfOwner, *Lbl_BtCnt, *Lbl_BetNote, *Img_BetWho;
    TSShapeLabel* Shp_SelfOwner;
    QLineEdit* Edit_BtCnt;
    QComboBox* CBox_BetWho;
    TKQImgGdiBitBtn *SBtn_OK, *SBtn_Cnc;

private:
    void to_assimg(const QImage* img);
};
