#pragma once
// Re-game and post-game review in a Go play room, over the room's board manager.
// Re-game: the server asks each player about a new game under its terms (REGM_STUS:
// 1 or 5 swap colours, 2 same colours, 3 the other side gives odds, 4 the local side
// gives odds), the challenger's answer reaches the owner, who starts the new game.
// Review: the owner opens a review of the finished game; one user at a time controls
// the board for the whole room and may try out variations.
//
// How a room uses it: create it with the room's board manager and a host. Main window
// handlers: dotrs_RecQueryReGame, dotrs_RecRspReGame, dotrs_RecReGm -> set_GameReAgain;
// fupan_RecCanDiscuss -> set_IsCanDiscuss(true), fupan_RecToDiscuss -> set_ToDiscuss,
// fupan_RecToOwnDiscuss, fupan_RecUsOwnerRecPower, fupan_StoneList, fupan_MarkList (the
// other fupan_RecDS* actions go straight to the board manager's go_Rec*). At a game
// start set_IsCanDiscuss(false) and set_ToDiscuss(false). Buttons: Btn_BgDiscuss /
// Btn_DiscussOver -> set_ToDiscuss(true / false), Btn_RecPower -> Btn_RecPowerClick,
// Btn_Study -> Btn_StudyClick, Btn_Restore -> Btn_RestoreClick, the five mark tools ->
// markTool, the user menu's control item -> fupan_NtSdToSendPower; set_ButtonOpe reads
// buttons().
#include "goroom/play/CKQGoRoomTexts.h"
#include "protocol/CKQSendPort.h"

#include <QList>
#include <QStringList>
#include <optional>

class TKQGoGamePlayManager;
class TKQGoStone;
struct Stone_Mark;

// Transactions go through the send port's transaction half (the room number is the
// first text).
class IKQGoReGameHost : public TKQTrsSendPort
{
public:
    virtual const TKQGOLangDic& LANG_DIC() const = 0;
    // A modal, centred question: 1 yes, 0 no, -1 the room was closed or its game replaced
    // while the box was open (the caller then returns at once).
    virtual int ask_Question(const QString& caption, const QString& text) = 0;
    virtual void add_InfoLine(const QString& line) = 0;
    // An HTML line in the chat pane.
    virtual void add_ChatMsg(const QString& html) = 0;
    virtual TKQGoRoomSeats seats() const = 0;
    // The room is back without opponent (USER_CHALLENGER := nil).
    virtual void clear_Challenger() = 0;
    // A game starts in the room with the board manager's rule.
    virtual void set_GameStart() = 0;
    virtual void set_ClockTimer(bool on) = 0;
    // The review or game strip under the board, the buttons, the window title.
    virtual void set_PanelBtmSkin() = 0;
    virtual void set_ButtonOpe() = 0;
    virtual void refresh_Title() = 0;
    // Label_ChgUsNick: the user controlling the review.
    virtual void show_ReviewHolder(const QString& nick) = 0;
    // The hall's nickname of usid; empty when the hall does not know the user.
    virtual QString hall_Nickname(const QString& usid) const = 0;
    virtual QString own_Nickname() const = 0;
    // The local user's id (a player's or a watcher's).
    virtual QString own_UserId() const = 0;
};

class TKQGoRoomReGame
{
public:
    TKQGoRoomReGame(TKQGoGamePlayManager* mng, IKQGoReGameHost* host) : m_mng(mng), m_host(host) {}

    // ---- re-game ----
    void dotrs_RecQueryReGame(int regmstus);
    // Asks the local player: 1 yes, 0 no or unknown terms (nothing is asked), -1 the room
    // went away while the question was open.
    int show_ReGameQueryDlg(int regmstus);
    void dotrs_RspReGame(bool isagree);
    // The transaction answering terms stus; none for unknown terms.
    static std::optional<KQTrs> answerTrs(int stus, bool localIsOwner);
    void dotrs_RecRspReGame(bool isagree);
    void dotrs_ReqReGm();
    void set_GameReAgain();

    // ---- review ----
    void set_IsCanDiscuss(bool candis);
    void set_ToDiscuss(bool isdis);
    void fupan_NtSdToSendPower(const QString& usid);
    void fupan_RecToOwnDiscuss(const QString& usid);
    void Btn_RecPowerClick();
    void fupan_RecUsOwnerRecPower();
    void fupan_StoneList(const QList<TKQGoStone>& stones);
    void fupan_MarkList(const QList<Stone_Mark>& marks);
    // Try-out on (mode 10 -> 11) and off.
    void Btn_StudyClick();
    void Btn_RestoreClick();
    // A mark tool pressed: 0 alternating stones, 1 black, 2 white, 3 numbers, 4 letters.
    void markTool(int tool);
    // The first-mover radio buttons (mode 11): black or white to move.
    void set_FirstMover(bool black);

    // The review part of the room's buttons.
    struct Buttons
    {
        bool ownerTools = false; // Btn_BgDiscuss, Btn_DiscussOver, Btn_RecPower seen
        bool bgDiscuss = false, discussOver = false, recPower = false;
        bool viewTools = false; // Btn_RStudy, Btn_RShowNum, Btn_ROrbit
        bool goBack = false;    // Btn_goStart, Btn_goPres5, Btn_goPres
        bool goForward = false; // Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump
        bool study = false;     // Btn_Study
        bool tryTools = false;  // Btn_Restore, the mark tools, Btn_ClearMark, the radio buttons
    };
    Buttons buttons() const;

    int REGM_STUS = -1;
    bool is_candiscuss = false;
    bool Is_Discuss = false;
    int Mark_Tool = 0;       // the mark tool held down
    bool First_Black = true; // Rbt_BKFirst checked (else Rbt_WTFirst)

private:
    void send(KQTrs trs, QStringList texts = {});
    void take_Control(bool own);

    TKQGoGamePlayManager* m_mng;
    IKQGoReGameHost* m_host;
};
