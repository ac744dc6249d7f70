#pragma once
// The bet statistics of a room's game: the total, the amount on each side with its
// share as a bar, and the user's own bets. A room's handler of the statistics
// (BetInfo_RecClrInfo) creates it on first use, fills it with ini_BetInfo and shows it
// centred (modeless).
#include "roomkit/money/CKQMoneyForm.h"

#include <QList>

class QLabel;
class TKQImage;
class TKQImgGdiBitBtn;
class TSShapeLabel;

class TDlgBetInfo : public TKQMoneyForm
{
    Q_OBJECT
public:
    explicit TDlgBetInfo(IKQMoneyDlgHost* host, QWidget* parent = nullptr);

    void ini_BetInfo(int rmnum, int chesstype, int wtmny, const QString& fstusnick, const QString& sctusnick,
                     const QString& allmny, const QString& fstmny, const QString& fstselfmny,
                     const QString& sctselfmny);

    int dlg_rmnum = 0, dlg_chesstype = 0, dlg_btwtmny = 0;

    TKQImage *Image_CpUser, *Image_BetRate;
    QLabel *Label_FstNick, *Label_SctNick, *Label_FstRate, *Label_SctRate;
    QLabel *Label_SptTotalHint, *Label_SelfBetHint, *Label_BtTotal;
    TSShapeLabel *Shp_TotalCnt, *Shp_FstCnt, *Shp_SctCnt, *Shp_SelfFstCnt, *Shp_SelfSctCnt;
    QList<TSShapeLabel*> shp_list;
    TKQImgGdiBitBtn* SBtn_Close;
};
