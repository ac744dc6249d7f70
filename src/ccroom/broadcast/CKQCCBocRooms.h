#pragma once
// The two Chinese-chess broadcast rooms. The commentator's room (type 5) shows the live
// game on the small board and lets the commentator step through its record, study
// variations with letter marks and publish diagrams on the commentary board, each step
// sent for the audience. The audience room (type 6) repeats the commentator's board as
// the server relays it (where the service allows it) or lets the user browse the live
// record alone.
#include "ccroom/broadcast/CKQCCBocBoards.h"
#include "roomkit/broadcast/CKQChessBocRoom.h"

#include <memory>

class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;

// What both Chinese-chess rooms add to the shared room: the small board and the texts.
class TKQCCBocRoomBase : public TKQChessBocRoom
{
    Q_OBJECT
public:
    TKQCCBocRoomBase(qint32 rmid, KQChessRoomUsers::Kind kind, IKQChessBocHost& host, QWidget* parent);
    ~TKQCCBocRoomBase() override;

    void reset_GoImg() override;
    TKQCCSmallBDMng* smallBoard() const { return Mng_Small.get(); }
    // The live game for the study dialog and for saving.
    void show_LiveGameStudy();
    void save_LiveRecord();
    // The live game: both boards and the diagram pane.
    void ntRc_GmStart();
    void ntRc_GmGoSt(qint32 scx, qint32 scy, qint32 dsx, qint32 dsy);
    void ntRc_GmRegretOne();
    void ntRc_GmOver(const QString& ovinfo, const QString& otherinfo);
    virtual void set_OpeCtrlByMode() = 0;

protected:
    QString firstCaption() const override;
    QString secondCaption() const override;
    QString levelText(const TKQGoUserInfo& u) const override;
    QString roomCaption() const override;
    // The live record with the game's header; none before the first move.
    std::unique_ptr<TKQCCQiPu> liveRecord() const;
    virtual int studyJumpTo() const = 0;
    // The commentary board's course and its live game.
    virtual TKQChessBocRecord<CSCCMovPs>& commentary() const = 0;
    virtual void board_Start() = 0;
    virtual void board_Move(qint32 scx, qint32 scy, qint32 dsx, qint32 dsy) = 0;
    virtual void board_Regret() = 0;
    int boardIndex() const override { return commentary().Index_QPStep; }
    void relayout_SmallBoard() override { Mng_Small->to_ResizeBdSize(); }

    std::unique_ptr<TKQCCSmallBDMng> Mng_Small;
};

class TFmCCVRBocRm : public TKQCCBocRoomBase
{
    Q_OBJECT
public:
    static constexpr KQRoomKind RoomType = KQRoomKind::Commentator;

    TFmCCVRBocRm(qint32 rmid, IKQChessBocHost& host, QWidget* parent = nullptr);
    ~TFmCCVRBocRm() override;
    // The commentator's study dialog opens at the record's end (no jump).
    int studyJumpTo() const override { return -1; }

    KQRoomKind get_RoomType() const override { return RoomType; }
    void set_StoneSoundAffect(bool issd) override { Mng_VRBoc->is_playSound = issd; }
    void reset_GoImg() override;
    TKQCCVRGmBocMng* manager() const { return Mng_VRBoc.get(); }
    // The requests go here; through the Chinese-chess bean by default.
    void set_Sender(IKQBocSend* send) { Mng_VRBoc->Trs_Send = send; }

    void ini_FstSetInfo(qint32 rlrmid, const TKQChessBocGameInfo& gminfo, qint32 gmode, const TKQCCMovPsList& stlist,
                        const QList<TKQZerinSmcDgm>& vylist);

    // The buttons.
    void step(KQChessRecordPane::Nav n);
    void to_Study(bool on);
    void to_uploadGMStudy();
    // Leaves keeping the broadcast (paused), or ending it (once the game is over).
    void exit_Room() override;
    void exit_RoomEnd();
    void set_OpeCtrlByMode() override;

protected:
    TKQChessBocRecord<CSCCMovPs>& commentary() const override { return *Mng_VRBoc; }
    void board_Start() override { Mng_VRBoc->net_RmGoStart(); }
    void board_Move(qint32 scx, qint32 scy, qint32 dsx, qint32 dsy) override
    {
        Mng_VRBoc->net_RmGoStone(scx, scy, dsx, dsy);
    }
    void board_Regret() override { Mng_VRBoc->net_RmRegret(); }

private:
    void leave(bool isend);

    std::unique_ptr<TKQCCVRGmBocMng> Mng_VRBoc;
    std::unique_ptr<IKQBocSend> m_beanSend;
    QCheckBox* ChkBox_Add = nullptr;
    QPushButton *Btn_ClearMark = nullptr, *Btn_UpChange = nullptr;
    QPlainTextEdit* Memo_GmVaryText = nullptr;
    QLabel* Label_VryDgmNoteCap = nullptr;
    QMenu* PMU_ExtRm = nullptr;
    QAction *Mnu_ExtMtnRm = nullptr, *Mnu_ExtDelRm = nullptr;
};

class TFmCCVRBocLKOnRm : public TKQCCBocRoomBase
{
    Q_OBJECT
public:
    static constexpr KQRoomKind RoomType = KQRoomKind::Audience;

    TFmCCVRBocLKOnRm(qint32 rmid, IKQChessBocHost& host, QWidget* parent = nullptr);
    ~TFmCCVRBocLKOnRm() override;

    KQRoomKind get_RoomType() const override { return RoomType; }
    void set_StoneSoundAffect(bool issd) override { Mng_VRBoc->is_playSound = issd; }
    void reset_GoImg() override;
    TKQCCVRGmBocLkOnMng* manager() const { return Mng_VRBoc.get(); }

    void ini_FstSetInfo(qint32 rlrmid, const TKQChessBocGameInfo& gminfo, qint32 gmode, const TKQCCMovPsList& stlist,
                        const QList<TKQZerinSmcDgm>& vylist, const QStringList& uslist, const QString& bcmngusid,
                        qint32 bcmngmode, qint32 bcmngstdidx, const TKQCCMovPsList& bcmngstlist,
                        const TKQCCMarkList& bcmngmklist);

    // The commentator's relayed steps (nothing without the right to repeat him).
    void ntRc_BC_ChgMngMode(qint32 chgmode, qint32 stdidx);
    void ntRc_BC_GoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    void ntRc_BC_AddMark(qint32 px, qint32 py, const QString& mark);
    void ntRc_BC_ClrMark();
    void ntRc_BC_Step(KQChessRecordPane::Nav n, qint32 mngstidx);
    // The commentator left keeping the broadcast, ended it, came back.
    void ntRc_BC_extRmBocPause();
    void ntRc_BC_extRmBocOver();
    void ntRc_BC_UsCminCtnMng(const QString& usid);

    void add_user(const TKQGoUserInfo& user, bool isowner) override;
    void del_user(const QString& usid) override;
    void exit_Room() override;
    // The user's own choice: following the commentator, or browsing alone.
    void to_FollowBoc();
    void to_SelfBrowse();
    void cli_Step(KQChessRecordPane::Nav n);
    void set_OpeCtrlByMode() override;
    QString commentatorLine() const;

    QString Usid_RmOwner;

protected:
    TKQChessBocRecord<CSCCMovPs>& commentary() const override { return *Mng_VRBoc; }
    void board_Start() override { Mng_VRBoc->net_RmGoStart(); }
    void board_Move(qint32 scx, qint32 scy, qint32 dsx, qint32 dsy) override
    {
        Mng_VRBoc->net_RmGoStone(scx, scy, dsx, dsy);
    }
    void board_Regret() override { Mng_VRBoc->net_RmRegret(); }
    int studyJumpTo() const override;

private:
    void set_RmOwnerUser(const TKQGoUserInfo* user);
    bool repeats() const { return m_host.bocRepeatsCommentator(); }

    std::unique_ptr<TKQCCVRGmBocLkOnMng> Mng_VRBoc;
    QPushButton* Btn_RefreshWithRmOwner = nullptr;
    QLabel* Label_BocMngUserInfo = nullptr;
    QMenu* PMnu_BocStatus = nullptr;
    QAction *Mnu_SynVRGm = nullptr, *Mnu_QPStudy = nullptr;
};
