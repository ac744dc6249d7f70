#pragma once
// What the commentator's and the audience's rooms of a chess broadcast share, for both
// chess games: the board panel with its tools and the navigation bar, the small live
// board's panel, the diagram pane of the commentator's published diagrams (one page per
// record index), the users' column with the chat, the game's information, the room
// buttons, the live game's state and the title. The rooms of each game put their board
// managers on the two panels and wire the buttons.
#include "roomkit/host/CKQNotAvailable.h"
#include "core/CKQZerinSmcDgm.h"
#include "roomkit/broadcast/CKQBocRules.h"
#include "roomkit/records/CKQChessRecordPane.h"
#include "roomkit/common/CKQChessRoomColumn.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"
#include "roomkit/money/CKQMoneyInterfaces.h"

#include <QStringList>
#include <initializer_list>

class QAbstractButton;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TKQChessBoardTools;
class TKQChessNavBar;
class TKQGoResourceMIX;
class TKQWebPane;

// What the broadcast rooms need of the main window besides the users' column.
class IKQChessBocHost : public IKQChessColumnHost
{
public:
    virtual TKQGoResourceMIX* bocResources() const = 0;
    // Whether audience boards repeat the commentator (the service's rule).
    virtual bool bocRepeatsCommentator() const = 0;
    virtual void bocMessage(const QString& text) = 0;
    // The room's tab closed without a word to the server.
    virtual void bocCloseRoom(qint32 rmid) = 0;
    virtual void bocUpdateCaption() = 0;
    // The study dialog on a record text, at move jumpto (-1 the end).
    virtual void bocStudyRecord(qint32 chesstype, const QString& record, qint32 rmid, int jumpto, bool cansend) = 0;
    // A diagram opened in the study dialog.
    virtual void bocStudyDiagram(const TKQZerinSmcDgm& dgm, qint32 rmid, bool cansend) = 0;
    // A manager called to room rmid for a reason (2: rude behaviour).
    virtual void bocCallManager(qint32 rmid, qint32 reason) = 0;
    // The main window in or out of full screen.
    virtual void bocFullScreen() = 0;
    // A manager's revocation of the broadcast room rmid of the relayed game room vrrmid.
    virtual void bocRevoke(qint32 vrrmid, qint32 rmid) = 0;
    // The bet dialog of room rmid (names first side first), the bet statistics dialog,
    // and the server asked for the room's bet information (its answer fills the dialog).
    virtual void bocToBet(qint32 rmid, qint32 chesstype, qint32 whatmy, const QString& fstname,
                          const QString& sctname) = 0;
    virtual void bocBetInfo(qint32 rmid, qint32 chesstype, qint32 whatmy, const QString& fstname,
                            const QString& sctname, const QString& allbet, const QString& fstbet,
                            const QString& selffst, const QString& selfsct) = 0;
    virtual void bocAskBetInfo(qint32 rmid) = 0;
    // The record saved to a file the user picks (for chess with its PGN text, which the
    // user may choose to write).
    virtual void bocSaveRecord(qint32 chesstype, const QString& record, const QString& pgn) = 0;
};

// What the rooms of a game set up differently: the skin of the small buttons (B, else A:
// the commentator's navigation buttons, the audience's board tools), the program's big
// font in the chat input, the background picture under the room buttons (an index of
// the resource object's backgrounds, -1 none), and the audience's commentator line above
// the diagram pane (else beside the follow button).
struct TKQChessBocLook
{
    bool skinB = false;
    bool bigChat = false;
    int bottomPicture = -1;
    bool commentatorOverDiagrams = false;
};

// The live game's information as the rooms show it (the first side is red in Chinese
// chess, white in chess).
struct TKQChessBocGameInfo
{
    QString firstNick, firstFace, firstLevel;
    QString secondNick, secondFace, secondLevel;
    QString gameName;
    qint32 limitTime = 0, stepTime = 0, periodSeconds = 0, periodCount = 0;
    QString otherInfo;
    QString result;
    bool operator==(const TKQChessBocGameInfo&) const = default;
};

namespace KQChessBocRoom {
// The information memo's lines: rules line, name, both sides, the four times, the other
// information, the result when it says more than one character, rules line.
QStringList infoLines(const TKQChessBocGameInfo& g, const QString& firstCap, const QString& secondCap,
                      const QString& lmtm, const QString& stptm, const QString& lmsec, const QString& lmsct);
// The title: the room caption, the game name, "second【cap】 VS  first【cap】", the result.
QString title(const QString& roomCaption, const TKQChessBocGameInfo& g, const QString& firstCap,
              const QString& secondCap);
} // namespace KQChessBocRoom

class TKQChessBocRoom : public TKQGoFrameInterface, public IKQRoomChat, public IKQRoomOwnerCtrl, public IKQRoomBet
{
    Q_OBJECT
public:
    // What the main window asks of every room: no manager is called from it.
    bool can_CallManager() const override { return false; }
    // No board of this room hands stones or marks to the main window.
    void game_goStone(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's stone in this room"); }
    void game_goMark(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's mark in this room"); }
    TKQChessBocRoom(qint32 rmid, qint32 chesstype, KQChessRoomUsers::Kind kind, IKQChessBocHost& host,
                    const TKQChessBocLook& look, QWidget* parent = nullptr);
    ~TKQChessBocRoom() override;

    qint32 get_ChessType() const override { return m_chesstype; }
    QString get_FrameTitleInfo() const override;
    // The chat pane and the diagram pane take the web font of the settings.
    void reset_WebFont() override;

    // ---- users and chat ----
    void add_ChatMsg(const QString& webmsg) override;
    void update_user(const TKQGoUserInfo& newuser) override;
    virtual void add_user(const TKQGoUserInfo& user, bool isowner);
    virtual void del_user(const QString& usid);
    void add_userList(const QStringList& usids);
    void set_CanChat(bool canchat) override;

    // ---- the live game (the room's own parts; the game rooms add the boards) ----
    void ntRc_GmInfoChg(const TKQChessBocGameInfo& gminfo);
    void rec_ScmDgmByBoc(const TKQZerinSmcDgm& dgm);
    void rec_ScmDgmByUser(const TKQZerinSmcDgm& dgm);
    // The diagram pane shows the diagrams of a record index.
    void chg_ShowStepIdx(int stidx, bool isregt);
    void open_BocDiagram(const QString& dgmid);
    // ---- bets on the live game ----
    void BetInfo_NormChg(qint32 betstus, qint32 whatmy, const QString& fstbet, const QString& allbet) override;
    void BetInfo_RecClrInfo(qint32 betstus, qint32 whatmy, const QString& selfbetsct, const QString& selfbetfst,
                            const QString& fstbet, const QString& allbet) override;
    void BetInfo_SetSelfCanBet(bool canbet) override { is_selfcanbet = canbet; }
    void to_Bet();
    void ask_BetInfo();
    QString betShares() const;
    bool is_selfcanbet = true;
    qint32 rmbet_status = 1, rmbet_mny = 3;
    QString rmbet_all = QStringLiteral("0"), rmbet_fst = QStringLiteral("0");

    // The room menu: a manager's (the small board shown or hidden, the revocation of the
    // broadcast room), else the users' menu.
    QMenu* roomMenu() const;
    void show_SmallBoard(bool show);

    // As last given to the panes.
    const QString& diagramPaneHtml() const { return m_dgmHtml; }
    QString chatPaneText() const;
    TKQChessRoomColumn* column() const { return m_column; }

    qint32 Relat_RMId = 0;
    int gm_now_mode = KQBocGame::NotStarted;
    int Now_StIdx = 0;
    TKQChessBocGameInfo Boc_GmInfo;
    TKQmcDgmBocListMng ScmDgm_BOC;
    TKQmcDgmListMng ScmDgm_User;

protected:
    // The game room's side captions (first, second) for the memo and the title.
    virtual QString firstCaption() const = 0;
    virtual QString secondCaption() const = 0;
    virtual QString levelText(const TKQGoUserInfo& u) const = 0;
    // The room caption with "%1%" for the room number.
    virtual QString roomCaption() const = 0;
    // The number of record moves the commentary board shows.
    virtual int boardIndex() const = 0;
    // The live game's moves on the small board.
    virtual int liveMoveCount() const = 0;
    // The small board repainted to its panel (once per paint after resizes).
    virtual void relayout_SmallBoard() = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void set_GameInfoShow(const TKQChessBocGameInfo& gminfo);
    void add_DgmPaneMsg(const QString& html);
    void add_DgmPaneTip(const QString& text);
    void ini_Diagrams(const QList<TKQZerinSmcDgm>& dgms);
    const TKQGOLangDic& lang() const { return m_host.columnLang(); }
    QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption);
    // The small buttons in the game's skin.
    void skinButtons(std::initializer_list<QAbstractButton*> buttons) const;
    // The commentator line's label put above the diagram pane.
    void put_OverDiagrams(QWidget* w);

    IKQChessBocHost& m_host;
    qint32 m_chesstype;
    TKQChessBocLook m_look;

    // Controls by their names.
    QWidget *Panel_LeftBase = nullptr, *Panel_BDBase = nullptr, *Panel_LeftBotmToolsBase = nullptr,
            *Panel_RightBase = nullptr, *Panel_VRRmBase = nullptr;
    TKQChessBoardTools* m_tools = nullptr;
    TKQChessNavBar* m_nav = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TbSht_GM = nullptr, *TbSht_GmInfo = nullptr;
    TKQWebPane* WB_GMVaryMsg = nullptr;
    TKQChessRoomColumn* m_column = nullptr;
    QLabel *Label_RedName = nullptr, *Label_BlackName = nullptr;
    QPlainTextEdit* Memo_GmInfo = nullptr;
    QPushButton *Btn_RStudy = nullptr, *Btn_RMenu = nullptr, *Btn_RExtRoom = nullptr;
    QWidget* Image_BottomBG = nullptr;
    QWidget* Panel_Bet = nullptr;
    QLabel *Label_FstBet = nullptr, *Label_SctBet = nullptr;
    QPushButton *Btn_ToBet = nullptr, *Btn_BetInfo = nullptr, *Btn_Cheer = nullptr;
    QMenu *R_UsOptMenu = nullptr, *PMnu_RmMenu = nullptr;
    QAction *Menu_SaveSGF = nullptr, *Menu_RmImpolite = nullptr;
    QAction *Mnu_ShowSmallBD = nullptr, *Mnu_HideSmallBD = nullptr, *Mnu_RmNotRmd = nullptr;

private:
    void fill_Owner(TKQZerinSmcDgm& dgm) const;
    void load_DgmPane(const QString& html);

    QString m_dgmHtml;
    bool Is_SmallPanelResize = false;
};
