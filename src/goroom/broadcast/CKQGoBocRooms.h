#pragma once
// The two Go broadcast rooms. The commentator's room (type 5) comments a game played
// elsewhere: a small live board, the commentary board on which he steps through the
// record, studies and marks (each step sent to the server), his diagrams per move, the
// users with chat, bets and a territory estimate. The audience room (type 6) shows the
// same game, repeats the commentator's board as the server relays it (when the service
// allows it) and lets the user browse the record alone.
#include "roomkit/host/CKQNotAvailable.h"
#include "goroom/common/CDialogOrbitJudgeShow.h"
#include "core/CKQGoLogicInfo.h"
#include "core/CKQGoStone.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQZerinSmcDgm.h"
#include "goroom/broadcast/CKQGoBocRoomHost.h"
#include "goroom/route/CKQGoTrsBeanRooms.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/money/CKQMoneyInterfaces.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"

#include <QPointer>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TKQGoBocLkOnMng;
class TKQGoBocPSDMng;
class TKQGoBocRecordMng;
class TKQGoBocSmallBdMng;
class TKQWebBSUtil;
class TKQWebPane;
class TKQRoomHost;

// What both rooms share.
class TKQGoBocRoomBase : public TKQGoFrameInterface,
                         public TKQGoChatRoomOps,
                         public IKQRoomChat,
                         public IKQRoomBet,
                         public IKQRoomOwnerCtrl,
                         public TKQOrbitJudgeRoom
{
    Q_OBJECT
public:
    // No board of this room hands stones or marks to the main window.
    void game_goStone(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's stone in this room"); }
    void game_goMark(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's mark in this room"); }
    TKQGoBocRoomBase(qint32 rmid, TKQRoomHost* host, IKQGoBocRoomHost* boc, QWidget* parent);
    ~TKQGoBocRoomBase() override;

    qint32 get_ChessType() const override { return ChessGo; }
    QString get_FrameTitleInfo() const override;
    bool can_CallManager() const override { return true; }
    void reset_GoImg() override;
    void set_StoneSoundAffect(bool isplay) override;

    // The live game.
    void ntRc_GmStart();
    void ntRc_GmGoSt(qint32 posx, qint32 posy, qint32 wtsct, qint32 wttm, qint32 bksct, qint32 bktm, qint32 stcol);
    void ntRc_GmRegretOne();
    void ntRc_GmPassOne();
    void ntRc_GmOver(const QString& gmresult, const QString& otherinfo);
    void ntRc_GmInfoChg(const KQGO_GAMEINFO& gminfo);
    // The server's copy of a commentator diagram, and a diagram posted by a user.
    virtual void rec_ScmDgmByBoc(const TKQZerinSmcDgm& dgm);
    void rec_ScmDgmByUser(const TKQZerinSmcDgm& dgm);

    // Chat, users and bets.
    void add_ChatMsg(const QString& webmsg) override;
    void rec_UsScmDgm(const TKQZerinSmcDgm& sminfo) override { rec_ScmDgmByUser(sminfo); }
    virtual void add_user(const TKQGoUserInfo& user, bool isowner);
    virtual void del_user(const QString& usid);
    void update_user(const TKQGoUserInfo& newuser) override;
    void set_CanChat(bool canchat) override;
    void reset_WebFont() override;
    void BetInfo_NormChg(qint32 betstus, qint32 whatmy, const QString& fstbet, const QString& allbet) override;
    void BetInfo_RecClrInfo(qint32 betstus, qint32 whatmy, const QString& selfbetsct, const QString& selfbetfst,
                            const QString& fstbet, const QString& allbet) override;
    void BetInfo_SetSelfCanBet(bool canbet) override { is_selfcanbet = canbet; }

    // The move whose diagrams the commentary pane shows.
    void set_NowStIdx(int stidx, bool isregt = false);
    // The commentary pane's click on a diagram link, and the chat pane's clicks.
    void open_BocDiagram(const QString& dgmid);
    void open_UserDiagram(const QString& dgmid);
    void chat_UserClicked(const QString& usid, const QPoint& globalpos);
    // The territory estimate shown or ended.
    void toshow_OrbitJudge();
    void toclose_OrbitJudge() override;
    // The estimate panel (made at the first estimate), or none.
    TDialogOrbitJudgeShow* orbitPanel() const { return Dlg_OrbitJudge; }
    // The live game for the study dialog and for saving.
    void show_LiveStudy();
    void save_LiveRecord();
    // The user popup as it would be prepared for usid.
    virtual TKQBocUserMenu get_UsOpeMenu(const QString& usid) const;

    TKQGoBocSmallBdMng* smallBoard() const { return Boc_SmallBdMng.get(); }
    virtual TKQGoBocRecordMng* bocManager() const = 0;
    // The commentary pane's page and the chat pane's content as last given to them.
    const QString& bocPaneHtml() const { return m_bocHtml; }
    // The chat lines shown since the chat pane was last emptied.
    QString chatPaneHtml() const;
    QTreeWidget* userList() const { return ListView_RoomUser; }

    KQGO_GAMEINFO Boc_GmInfo;
    qint32 Relat_RMId = 0;
    int gm_now_mode = 1;
    int Now_StIdx = 0;
    TKQmcDgmBocListMng ScmDgm_BOC;
    TKQmcDgmListMng ScmDgm_User;
    bool is_CanChatMsg = true, is_CanDgmMsg = true;
    bool is_selfcanbet = true;
    qint32 zrrmbet_status = 1, zrrmbet_whatmy = 3;
    QString zrrmbet_fst = QStringLiteral("0"), zrrmbet_all = QStringLiteral("0");

protected:
    // Built by the room once its commentary manager exists.
    void finish_Create();
    void show_BocGmInfo(const KQGO_GAMEINFO& gminfo);
    virtual void set_FmUsOpeByModeChg() = 0;
    // The live game record with the game's root information; none without moves.
    std::unique_ptr<TKQGoSGFInfo> liveRecord() const;
    // The move count of the commentary board for the study dialog (0 the start).
    virtual int studyJumpTo() const { return 0; }
    void append_BocPane(const QString& html);
    void load_BocPane(const QString& html);
    void fill_Owner(TKQZerinSmcDgm& dgm) const;
    QTreeWidgetItem* find_UserRow(const QString& usid) const;
    void write_UserRow(QTreeWidgetItem* row, const TKQGoUserInfo& user) const;
    void refresh_UserCaption();
    void sort_Users(int column);
    virtual void after_Sort() {}
    void send_Chat();
    void do_ToBet();
    void do_BetInfo();
    void leave_FullScreen();
    QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption);
    bool isManager() const;

    TKQRoomHost* m_host;
    IKQGoBocRoomHost* m_boc;
    std::unique_ptr<TKQGoBocSmallBdMng> Boc_SmallBdMng;

    // Controls by their names.
    QWidget *Panel_LeftBase = nullptr, *Panel_LftTopBase = nullptr, *Panel_LftBtmBase = nullptr,
            *Panel_LBTlsBase = nullptr, *Panel_RightBase = nullptr, *Panel_BocBdBase = nullptr, *Panel_BocBd = nullptr,
            *Panel_Bet = nullptr, *Panel_ChatBase = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TbSht_GM = nullptr, *TbSht_RM = nullptr, *TbSht_GmInfo = nullptr;
    TKQWebPane *WB_GMVaryMsg = nullptr, *WB_ChatInfo = nullptr;
    TKQWebBSUtil* SWebBws_ChatInfo = nullptr; // the chat pane's lines, links and menu
    QTreeWidget* ListView_RoomUser = nullptr;
    QLineEdit* Edit_Chat = nullptr;
    QLineEdit* Edit_GoJump = nullptr;
    QPlainTextEdit* Memo_GmInfo = nullptr;
    QLabel *Label_BlackName = nullptr, *Label_WhiteName = nullptr, *Label_BkBet = nullptr, *Label_WtBet = nullptr;
    TDialogOrbitJudgeShow* Dlg_OrbitJudge = nullptr;
    QFrame *Shape_BkBet = nullptr, *Shape_WtBet = nullptr, *Panel_BetBar = nullptr;
    QPushButton *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr, *Btn_goJump = nullptr;
    QPushButton *Btn_PreChatMsg = nullptr, *Btn_ChatImgs = nullptr, *Btn_Cheer = nullptr, *Btn_BetInfo = nullptr,
                *Btn_ToBet = nullptr;
    QPushButton *Btn_RMenu = nullptr, *Btn_RExtRoom = nullptr, *Btn_ROrbit = nullptr, *Btn_RShowNum = nullptr,
                *Btn_RStudy = nullptr, *Btn_ShowCodP = nullptr, *Btn_FullScreenP = nullptr;
    QMenu *R_UsOptMenu = nullptr, *PMnu_RmMenu = nullptr, *PopMenu_WBOpe = nullptr;
    QAction *Mnu_ShowSmallBD = nullptr, *Mnu_HideSmallBD = nullptr, *Mnu_RmNotRmd = nullptr, *Menu_RmImpolite = nullptr,
            *Menu_SaveSGF = nullptr;

    bool Sort_FQ = false;
    int Comp_Sort = 0;

private:
    void build_Controls();
    void show_SmallBoard(bool isshow);
    // The pane menu (font size, and clearing the chat pane) on one of the two panes.
    void popup_PaneMenu(TKQWebPane* pane, const QPoint& globalpos);

    TKQWebPane* m_menuPane = nullptr;

    QString m_bocHtml;
};

// The commentator's room.
class TFrameBocRoom : public TKQGoBocRoomBase
{
    Q_OBJECT
public:
    TFrameBocRoom(qint32 rmid, TKQRoomHost* host, IKQGoBocRoomHost* boc, QWidget* parent = nullptr);
    ~TFrameBocRoom() override;

    KQRoomKind get_RoomType() const override { return KQRoomKind::Commentator; }
    TKQGoBocRecordMng* bocManager() const override;
    TKQGoBocPSDMng* manager() const { return Boc_BdMng.get(); }

    // Entry from the opening message or the return to a paused broadcast.
    void ini_FstSetInfo(qint32 relatrm, const QList<TKQZerinSmcDgm>& dgms, qint32 wtsct, qint32 wttm, qint32 bksct,
                        qint32 bktm, const QList<TKQGoStone>& stids, qint32 gmphase, const KQGO_GAMEINFO& gminfo);
    void add_userList(const QStringList& usids);
    void rec_ScmDgmByBoc(const TKQZerinSmcDgm& dgm) override;
    // Leaves keeping the broadcast.
    void exit_Room() override;
    // Leaves ending the broadcast (only once the game is over).
    void exit_RoomEnd();
    void to_uploadGMStudy();

protected:
    void set_FmUsOpeByModeChg() override;

private:
    void build_Tools();
    // After a navigation step: the controls follow only a change of the board's mode (the
    // letters box keeps its tick while letters are placed in a study).
    void step(int r);
    void leave(bool isend);

    std::unique_ptr<TKQGoBocPSDMng> Boc_BdMng;
    int m_shownMode = -1; // the board mode the controls were last set for
    QPushButton *Btn_Study = nullptr, *Btn_Restore = nullptr, *Btn_UpChange = nullptr, *Btn_ClrMark = nullptr,
                *Btn_ShowTools = nullptr;
    QCheckBox* ChkBox_Add = nullptr;
    QPlainTextEdit* Memo_GmVaryText = nullptr;
    QMenu* PMU_ExtRm = nullptr;
    QAction *Mnu_ExtMtnRm = nullptr, *Mnu_ExtDelRm = nullptr;
};

// The audience room.
class TFrameBocLkOnRoom : public TKQGoBocRoomBase
{
    Q_OBJECT
public:
    TFrameBocLkOnRoom(qint32 rmid, TKQRoomHost* host, IKQGoBocRoomHost* boc, QWidget* parent = nullptr);
    ~TFrameBocLkOnRoom() override;

    KQRoomKind get_RoomType() const override { return KQRoomKind::Audience; }
    TKQGoBocRecordMng* bocManager() const override;
    TKQGoBocLkOnMng* manager() const { return Boc_BdMng.get(); }

    void ini_FstSetInfo(qint32 relatrm, const QList<Stone_Mark>& mngmarks, const QList<TKQGoStone>& mngtrials,
                        qint32 mngstidx, qint32 mngmode, qint32 mnglevel, const QString& mngnick,
                        const QString& mngusid, const QStringList& usids, const QList<TKQZerinSmcDgm>& dgms,
                        qint32 wtsct, qint32 wttm, qint32 bksct, qint32 bktm, const QList<TKQGoStone>& stids,
                        qint32 gmphase, const KQGO_GAMEINFO& gminfo);

    // The commentator's relayed actions.
    void ntRc_BC_ChgMngMode(qint32 mode, qint32 stidx);
    void ntRc_BC_GoStone(qint32 posx, qint32 posy, qint32 stcol);
    void ntRc_BC_AddMark(qint32 posx, qint32 posy, QChar letter);
    void ntRc_BC_ClrMark();
    void ntRc_BC_Pres(qint32 stidx);
    void ntRc_BC_Pres5(qint32 stidx);
    void ntRc_BC_Start();
    void ntRc_BC_Next(qint32 stidx);
    void ntRc_BC_Next5(qint32 stidx);
    void ntRc_BC_End(qint32 stidx);
    void ntRc_BC_ToNum(qint32 num);
    // The commentator left keeping the broadcast, ended it, came back.
    void ntRc_BC_extRmBocPause();
    void ntRc_BC_extRmBocOver();
    void ntRc_BC_UsCminCtnMng(const QString& usid);

    void add_user(const TKQGoUserInfo& user, bool isowner) override;
    void del_user(const QString& usid) override;
    void exit_Room() override;
    // Browsing alone and following the commentator again.
    void to_BrowseAlone();
    void to_FollowCommentator();
    QString commentatorLine() const;
    TKQBocUserMenu get_UsOpeMenu(const QString& usid) const override;

    QString Usid_RmOwner;
    QString mnguser_nick;
    qint32 mnguser_level = 0;

protected:
    void set_FmUsOpeByModeChg() override;
    int studyJumpTo() const override;
    void after_Sort() override;

private:
    void set_UserRoomOwner(const QString& usid);
    void show_OwnerLine();
    bool follows() const;
    void step(int r);

    std::unique_ptr<TKQGoBocLkOnMng> Boc_BdMng;
    QPushButton* Btn_RefreshWithRmOwner = nullptr;
    QLabel* Label_BocMngUserInfo = nullptr;
    QMenu* PMnu_BocStatus = nullptr;
    QAction *Mnu_SynVRGm = nullptr, *Mnu_QPStudy = nullptr;
};
