#pragma once
// The random reward room (room type 101): the server opens stages of a number of
// reward boxes; a user pays copper to open a box and wins a random amount. The room
// shows the latest winners, the boxes of the stage and those still closed, the
// user's own boxes of the stage and, at the start of a stage, the countdown before
// boxes may be opened.
#include "goroom/prize/CKQPrizeRoomBase.h"
#include "protocol/CKQZRContestInfo.h"

#include <QList>

class QTimer;

class TFmEntRndReward : public TKQPrizeRoomBase
{
    Q_OBJECT
public:
    TFmEntRndReward(qint32 roomid, TKQRoomHost* host, IKQPrizeRoomHost* prize, TKQGnrlTrsBean* bean,
                    QWidget* parent = nullptr);

    KQRoomKind get_RoomType() const override { return KQRoomKind::Reward; }
    QString get_FrameTitleInfo() const override;

    // ---- from the general bean ----
    void ini_RwdRmInfo(qint32 stage, qint32 allbox, qint32 rmdbox, const QStringList& usids,
                       const QList<TKQUserRewardInfo>& winners);
    void dRec_OpenBox(qint32 stage, qint32 amount);
    void dRec_OpenBox_Error(qint32 errcode);
    void dRec_RewardRmChged(qint32 stage, qint32 rmdbox, const TKQUserRewardInfo& winner);
    void dRec_RewardRmNewOpen(qint32 stage, qint32 allbox);

    // ---- the user's actions and the timer ----
    void doOpen_Box();
    void do_TimerTick();

    qint32 rwd_turn = 0;
    qint32 rwd_allct = 0;
    qint32 rwd_rmdct = 0;
    qint32 self_getct = 0;
    bool Is_SysVdCpt = false;
    qint32 SysVdCpt_Ct = 0;

    QTimer* roomTimer() const { return Timer_DwCt; }
    bool openEnabled() const;
    int winnerCount() const;

protected:
    QStringList welcomeTips() const override;

private:
    void set_OpenEnabled(bool on);
    void add_Winner(const TKQUserRewardInfo& w);
    void show_BoxCounts();
    // Countdown and button after entering or a new stage.
    void start_Stage();
    bool canOpenMore() const;

    QTimer* Timer_DwCt = nullptr;
    QTreeWidget* LstVw_Winner = nullptr;
    QLabel *Lbl_AllBox = nullptr, *Lbl_RmdBox = nullptr;
    QLabel *Lbl_DwCtCap = nullptr, *Lbl_DwCt = nullptr;
    QLabel* Img_Box = nullptr;
    QPushButton* Btn_Open = nullptr;
    QLabel* m_slotPic[4] = {};
    QLabel* m_slotNote[4] = {};
};
