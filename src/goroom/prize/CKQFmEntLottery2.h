#pragma once
// The lottery room (room type 100): users buy stones of three kinds with copper; at
// the end of a stage the server draws one kind and its buyers share the reward. The
// room shows everybody's purchases per kind with their shares, the user's own, the
// kind drawn last and the countdown to the next draw.
#include "goroom/prize/CKQPrizeRoomBase.h"
#include "goroom/prize/CKQPrizeRoomRules.h"

#include <QList>

class QFrame;
class QTimer;

class TFmEntLottery2 : public TKQPrizeRoomBase
{
    Q_OBJECT
public:
    TFmEntLottery2(qint32 roomid, TKQRoomHost* host, IKQPrizeRoomHost* prize, TKQGnrlTrsBean* bean,
                   QWidget* parent = nullptr);

    KQRoomKind get_RoomType() const override { return KQRoomKind::Lottery; }
    QString get_FrameTitleInfo() const override;

    // ---- from the general bean ----
    void ini_LotteryRmInfo(qint32 stage, bool canbuy, qint32 lastkind, qint32 countdown, const QStringList& usids,
                           const QList<TKQSelfLotteryInfo>& allbuy, const QList<TKQSelfLotteryInfo>& selfbuy);
    void dRec_BuyLottery_OK(qint32 kind, qint32 count);
    void dRec_BuyLottery_Err(qint32 errcode);
    void dRec_LotRmChged(bool canbuy, const QList<TKQSelfLotteryInfo>& allbuy);
    void dRec_LotSelfRwd(qint32 stage, qint32 kind, qint32 wincop);
    void dRec_LotStgOver(qint32 stage, qint32 kind, qint32 countdown, const QList<TKQSelfLotteryInfo>& allbuy);

    // ---- the user's actions ----
    void select_Kind(qint32 kind);
    void do_BuyLotStone();
    void do_CountDown();

    qint32 loty_turn = 0;
    bool loty_canbuy = false;
    qint32 loty_lstst = -1;
    qint32 loty_optm = -1;
    QString loty_allct = QStringLiteral("0");
    TKQSelfLotteryStatsInfo loty_allbuyst, loty_sefobj;
    qint64 loty_selfbuy_all = 0;
    qint32 loty_selfbuy_kind = 0;
    qint32 sel_st_idx = -1;
    QString webnt_nxtvd;

    QTimer* countdownTimer() const { return Timer1; }

protected:
    QStringList welcomeTips() const override;

private:
    void reDraw_AllBuyCount();
    void reDraw_SelfBuyCount();
    void reFresh_Buttons();
    void show_CountDownStyle();
    QPixmap stonePixmap(qint32 kind, int size) const;

    QTimer* Timer1 = nullptr;
    QLabel* Img_LastStone = nullptr;
    QLabel* Lbl_CountDown = nullptr;
    QLabel* Lbl_AllCount = nullptr;
    QWidget* Pnl_Kind0 = nullptr;
    QLabel* Lbl_Kind0 = nullptr;
    struct KindRow
    {
        QLabel* picture = nullptr;
        QLabel* share = nullptr;
        QLabel* count = nullptr;
        QFrame* barBack = nullptr;
        QFrame* bar = nullptr;
    };
    KindRow m_kind[3];
    QLabel* Lbl_SelfAll = nullptr;
    QLabel* Img_SelfStone = nullptr;
    QLabel* Img_Preview = nullptr;
    QLineEdit* Edt_BuyCount = nullptr;
    QPushButton* Btn_Buy = nullptr;
    QLabel* Lbl_BuyNote = nullptr;
};
