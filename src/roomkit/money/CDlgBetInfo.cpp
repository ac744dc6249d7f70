/*
 * Shows one snapshot of a room's bets as amounts, share texts and a painted bar. The constructor
 * lays out empty fields once; ini_BetInfo can then fill the same window again for another room or
 * newer figures. Amounts arrive as text and are shown through money, while TKQBetRules::betShares
 * reads them as numbers and supplies the second side's amount, the percentages and the place where
 * the bar changes colour.
 */
#include "roomkit/money/CDlgBetInfo.h"
#include "controls/CKQPlainText.h"

#include "controls/CKQControlsHost.h"
#include "controls/CKQImage.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CSShapeLabel.h"
#include "roomkit/money/CKQBetRules.h"
#include "roomkit/money/CKQMoneyDlgHost.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"

#include <QLabel>
#include <QPainter>

TDlgBetInfo::TDlgBetInfo(IKQMoneyDlgHost* host, QWidget* parent) : TKQMoneyForm(host, 1, QSize(420, 300), parent)
{
    const TKQGOLangDic& lang = host->LANG_DIC();
    const QColor yellow(Qt::yellow), nick(0xFE, 0xFA, 0x83);
    Image_CpUser = new TKQImage(this);
    Image_CpUser->setObjectName(QStringLiteral("Image_CpUser"));
    Image_CpUser->setGeometry(170, 12, 80, 48);
    Image_CpUser->set_Stretch(true);
    Label_FstNick = makeLabel("Label_FstNick", QString(), nick, true, QRect(16, 24, 150, 26));
    Label_SctNick = makeLabel("Label_SctNick", QString(), nick, true, QRect(254, 24, 150, 26));
    Label_SctNick->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Image_BetRate = new TKQImage(this);
    Image_BetRate->setObjectName(QStringLiteral("Image_BetRate"));
    // ini_BetInfo takes the bar's pixel size from this geometry, so a change here resizes the
    // painted bar as well.
    Image_BetRate->setGeometry(80, 72, 260, 20);
    QFont rf = font();
    // A font set in pixels reports a point size of -1, so the larger font is then made from its
    // pixel size.
    if (rf.pointSize() > 0)
        rf.setPointSize(rf.pointSize() + 4);
    else
        rf.setPixelSize(rf.pixelSize() + 5);
    Label_FstRate = makeLabel("Label_FstRate", QString(), Qt::white, true, QRect(8, 66, 70, 32));
    Label_FstRate->setFont(rf);
    Label_SctRate = makeLabel("Label_SctRate", QString(), Qt::white, true, QRect(342, 66, 74, 32));
    Label_SctRate->setFont(rf);
    Label_SctRate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label_BtTotal = makeLabel("Label_BtTotal", lang.BET_TOTALCT, yellow, false, QRect(16, 110, 120, 26));
    Shp_TotalCnt = makeShape("Shp_TotalCnt", QRect(140, 108, 140, 28));
    Label_SptTotalHint = makeLabel("Label_SptTotalHint", lang.BET_BETCLRINFO, yellow, false, QRect(16, 146, 120, 26));
    Shp_FstCnt = makeShape("Shp_FstCnt", QRect(140, 144, 124, 28));
    Shp_SctCnt = makeShape("Shp_SctCnt", QRect(276, 144, 124, 28));
    Label_SelfBetHint = makeLabel("Label_SelfBetHint", lang.BET_BETSELFBET, yellow, false, QRect(16, 182, 120, 26));
    Shp_SelfFstCnt = makeShape("Shp_SelfFstCnt", QRect(140, 180, 124, 28));
    Shp_SelfSctCnt = makeShape("Shp_SelfSctCnt", QRect(276, 180, 124, 28));
    shp_list = {Shp_TotalCnt, Shp_FstCnt, Shp_SctCnt, Shp_SelfFstCnt, Shp_SelfSctCnt};
    for (TSShapeLabel* s : shp_list) {
        s->set_OutBrush(QColor(0x28, 0x4A, 0x29));
        s->set_OutPen(QPen(yellow, 1));
        s->Show_Label->setStyleSheet(QStringLiteral("color: white"));
    }
    SBtn_Close = makeButton("SBtn_Close", lang.CAP_CLOSE, QRect(145, 238, 130, 36));
    connect(SBtn_Close, &TKQImgGdiBitBtn::OnClick, this, &QWidget::close);
}

void TDlgBetInfo::ini_BetInfo(int rmnum, int chesstype, int wtmny, const QString& fstusnick, const QString& sctusnick,
                              const QString& allmny, const QString& fstmny, const QString& fstselfmny,
                              const QString& sctselfmny)
{
    dlg_rmnum = rmnum;
    dlg_chesstype = chesstype;
    dlg_btwtmny = wtmny;
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    QString cap = chesstype == 1 ? lang.BET_CCBETINFO : chesstype == 2 ? lang.BET_ICBETINFO : lang.BET_GOBETINFO;
    // cap is a copy, so filling in the room number leaves the dictionary's text with its
    // placeholder for the next call.
    setWindowTitle(cap.replace(QStringLiteral("%1%"), QString::number(rmnum)));
    const int pic = chesstype == 1 ? 1 : chesstype == 2 ? 2 : 0;
    const TKQGoResourceMIX* res = KQCtrlHost().RES_MIX();
    // A list too short for the index leaves the former picture in place.
    if (res && pic < res->bet_clrinfo_vscp.size())
        Image_CpUser->set_Picture(res->bet_clrinfo_vscp[pic]);
    KQSetPlainText(Label_FstNick, fstusnick);
    KQSetPlainText(Label_SctNick, sctusnick);

    const int w = Image_BetRate->width(), h = Image_BetRate->height();
    // A total of 1000 with 250 on the first side and a width of 260 gives 25 % and 75 %, a second
    // amount of 750 and redEnd 65.
    const TKQBetRules::Shares s = TKQBetRules::betShares(allmny, fstmny, w);
    Shp_TotalCnt->set_Caption(money(allmny));
    Shp_FstCnt->set_Caption(money(fstmny));
    Shp_SctCnt->set_Caption(money(s.secondAmount));
    Shp_SelfFstCnt->set_Caption(money(fstselfmny));
    Shp_SelfSctCnt->set_Caption(money(sctselfmny));
    Label_FstRate->setText(s.first);
    Label_SctRate->setText(s.second);

    QImage bar(w, h, QImage::Format_RGB32);
    // The yellow fill stays visible as a one-pixel frame, since the later fills keep to the inner
    // rectangle.
    bar.fill(Qt::yellow);
    QPainter p(&bar);
    const QRect inner(1, 1, w - 2, h - 2);
    p.fillRect(inner, QColor(128, 128, 128));
    if (s.any) {
        p.fillRect(inner, Qt::blue);
        // Both corner points belong to the QRect, hence the - 1: redEnd 65 paints x from 1 to 64,
        // and redEnd 1 gives a width of 0 and paints nothing.
        p.fillRect(QRect(QPoint(1, 1), QPoint(s.redEnd - 1, h - 2)), QColor(202, 0, 0));
    }
    // Painting ends before the image is handed on, as p would otherwise stay active on it until
    // the method returns.
    p.end();
    Image_BetRate->set_Picture(bar);
}
