/*
 * Handles what follows a finished game: the rematch and the shared review of the board. REGM_STUS
 * holds the kind of rematch under discussion, -1 for none; the owner's client turns an agreement
 * into new rules and a start. In a review Is_Discuss says that it is running and the manager's
 * Is_DiscussOwner whether this client controls the board. Control moves by messages, and buttons()
 * derives the available tools from this state, so the state is changed before the buttons are
 * refreshed.
 */
#include "goroom/play/CKQGoRoomReGame.h"

#include "core/CKQGoLogicInfo.h"
#include "core/CKQGoStone.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextJoin.h"
#include "goroom/play/CKQGoGamePlayManager.h"
#include "protocol/CKQTrsIds.h"
#include "resources/CKQGOLangDic.h"

void TKQGoRoomReGame::send(KQTrs trs, QStringList texts)
{
    texts.prepend(QString::number(m_mng->Room_ID));
    m_host->do_SendTrs(trs, texts);
}

// ---- re-game -------------------------------------------------------------------------

void TKQGoRoomReGame::dotrs_RecQueryReGame(int regmstus)
{
    // No rematch is pending while the question is open, so an answer handled meanwhile can't start
    // one.
    REGM_STUS = -1;
    const int answer = show_ReGameQueryDlg(regmstus);
    // The room went away while the question was open: nothing of it is touched.
    if (answer < 0)
        return;
    const bool yes = answer == 1;
    // The kind must be back in place before the reply, as dotrs_RspReGame sends nothing while it
    // is negative.
    REGM_STUS = regmstus;
    dotrs_RspReGame(yes);
    // An owner who refuses gives up his challenger at once; a refusing challenger only sends his
    // answer.
    if (!yes && m_host->seats().localIsOwner) {
        m_host->clear_Challenger();
        REGM_STUS = -1;
    }
}

int TKQGoRoomReGame::show_ReGameQueryDlg(int regmstus)
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    QString text;
    switch (regmstus) {
    case 1:
    case 5:
        text = lang.MSG_REGM_BWTRS;
        break;
    case 2:
        text = lang.MSG_REGM_BWSAME;
        break;
    case 3:
        text = lang.MSG_REGM_OTHERYD;
        break;
    case 4:
        text = lang.MSG_REGM_SELFYD;
        break;
    default:
        // An unknown kind counts as a "no" without a question, and answerTrs has no transaction
        // for it, so nothing is sent either.
        return 0;
    }
    // "Rematch (8 Go)": a blank before the bracket, none inside it.
    const QString caption =
        KQJoin::aside(lang.MSG_REGM, KQJoin::words({QString::number(m_mng->Room_ID), lang.USPOS_GMRMNMGO}));
    return m_host->ask_Question(caption, text);
}

std::optional<KQTrs> TKQGoRoomReGame::answerTrs(int stus, bool localIsOwner)
{
    KQTrs owner, challenger;
    // The kind picks the pair and the seat picks one of the two. Kinds 3 and 4 share a pair: they
    // differ only in who takes which colour, which set_GameReAgain settles.
    switch (stus) {
    case 1:
    case 5:
        owner = KQTrs::TKQGONTAct_RMREGMBWTRS;
        challenger = KQTrs::TKQGONTAct_CHREGMBWTRS;
        break;
    case 2:
        owner = KQTrs::TKQGONTAct_RMREGMSAME;
        challenger = KQTrs::TKQGONTAct_CHREGMSAME;
        break;
    case 3:
    case 4:
        owner = KQTrs::TKQGONTAct_RMREGMWITHYD;
        challenger = KQTrs::TKQGONTAct_CHREGMWITHYD;
        break;
    default:
        return std::nullopt;
    }
    return localIsOwner ? owner : challenger;
}

void TKQGoRoomReGame::dotrs_RspReGame(bool isagree)
{
    const TKQGoRoomSeats s = m_host->seats();
    if (REGM_STUS < 0 || s.ownerId.isEmpty() || s.challengerId.isEmpty())
        return;
    if (const std::optional<KQTrs> trs = answerTrs(REGM_STUS, s.localIsOwner))
        send(*trs, {isagree ? QStringLiteral("1") : QStringLiteral("0")});
}

void TKQGoRoomReGame::dotrs_RecRspReGame(bool isagree)
{
    const TKQGoRoomSeats s = m_host->seats();
    // A "yes" counts only with the challenger still seated, a kind pending and the local player as
    // owner. Everything else falls through and is handled as a refusal.
    if (isagree && !s.challengerId.isEmpty() && REGM_STUS >= 0 && s.localIsOwner) {
        dotrs_ReqReGm();
        return;
    }
    m_mng->game_Over();
    m_host->add_InfoLine(s.challengerNick + QLatin1Char(' ') + m_host->LANG_DIC().MSG_REGM_DENY);
    m_host->clear_Challenger();
    REGM_STUS = -1;
}

void TKQGoRoomReGame::dotrs_ReqReGm()
{
    // A running review has to end before the new game is announced; without one this call returns
    // at once and sends nothing.
    set_ToDiscuss(false);
    send(KQTrs::TKQGONTAct_REGAMENOYD);
    set_GameReAgain();
}

void TKQGoRoomReGame::set_GameReAgain()
{
    // The rule is changed in place. Kinds 1 and 5 swap the colours and drop the handicap, so
    // stone_col 1 becomes 2; kind 3 makes the local player Black and kind 4 White, both with
    // yield_count 1; kind 2 keeps the rule.
    TKQGOGameRuleInfo& r = *m_mng->Game_Rule;
    switch (REGM_STUS) {
    case 1:
    case 5:
        r.yield_count = 0;
        r.stone_col = r.stone_col == 1 ? 2 : 1;
        break;
    case 3:
        r.yield_count = 1;
        r.stone_col = 1;
        break;
    case 4:
        r.yield_count = 1;
        r.stone_col = 2;
        break;
    default:
        break;
    }
    // Cleared before the start, so the new game begins with no rematch pending.
    REGM_STUS = -1;
    m_host->set_GameStart();
}

// ---- review --------------------------------------------------------------------------

void TKQGoRoomReGame::set_IsCanDiscuss(bool candis)
{
    is_candiscuss = candis;
    m_host->set_ButtonOpe();
}

void TKQGoRoomReGame::set_ToDiscuss(bool isdis)
{
    // A repeated call does nothing, so the owner doesn't announce the same change twice.
    if (isdis == Is_Discuss)
        return;
    m_host->set_ClockTimer(false);
    Is_Discuss = isdis;
    m_host->set_PanelBtmSkin();
    if (isdis)
        m_mng->set_ToDiscuss();
    else
        m_mng->set_DiscussOver();
    // Control is dropped on every client, at the start and at the end of a review; after a start
    // only the owner takes it again below.
    m_mng->set_IsDiscussOwner(false);
    const TKQGoRoomSeats s = m_host->seats();
    if (s.localIsOwner) {
        send(isdis ? KQTrs::TKQGONTAct_FPANDISCUSSBEGIN : KQTrs::TKQGONTAct_FPANDISCUSSOVER);
        if (isdis)
            take_Control(true);
    } else if (isdis) {
        m_host->show_ReviewHolder(s.ownerNick);
    }
    m_host->set_ButtonOpe();
    m_host->refresh_Title();
}

void TKQGoRoomReGame::take_Control(bool own)
{
    // Giving up control leaves the shown holder alone; the caller knows who comes next.
    m_mng->set_IsDiscussOwner(own);
    if (own)
        m_host->show_ReviewHolder(m_host->own_Nickname());
}

void TKQGoRoomReGame::fupan_NtSdToSendPower(const QString& usid)
{
    // The sender then runs the same code as a receiver, so both ends reach the same state.
    send(KQTrs::TKQGONTAct_FPANTOSDPOWER, {usid});
    fupan_RecToOwnDiscuss(usid);
}

void TKQGoRoomReGame::fupan_RecToOwnDiscuss(const QString& usid)
{
    QString nick;
    // A watcher may get control too: the local user is whoever runs this room.
    if (!usid.isEmpty() && usid == m_host->own_UserId()) {
        nick = m_host->own_Nickname();
        take_Control(true);
    } else {
        // The hall may not know the user. The holder shown before then stays, but control is still
        // dropped here so that two clients don't hold it.
        nick = m_host->hall_Nickname(usid);
        if (!nick.isEmpty())
            m_host->show_ReviewHolder(nick);
        m_mng->set_IsDiscussOwner(false);
    }
    m_host->set_ButtonOpe();
    m_host->add_ChatMsg(
        QStringLiteral("<div width=\"100%\" align=\"left\">") +
        TKQGoUtils::get_HtmlSystemInfoClipStr(nick, QStringLiteral("#800000"), true) + QStringLiteral("&nbsp;&nbsp;") +
        TKQGoUtils::get_HtmlSystemInfoClipStr(m_host->LANG_DIC().MSG_BESELEDFUPAN, QStringLiteral("#0000ff"), false) +
        QStringLiteral("</div>"));
}

void TKQGoRoomReGame::Btn_RecPowerClick()
{
    take_Control(true);
    m_host->set_ButtonOpe();
    send(KQTrs::TKQGONTAct_FPANTORECPOWER);
}

void TKQGoRoomReGame::fupan_RecUsOwnerRecPower()
{
    m_mng->set_IsDiscussOwner(false);
    m_host->show_ReviewHolder(m_host->seats().ownerNick);
    m_host->set_ButtonOpe();
    m_host->add_ChatMsg(
        TKQGoUtils::get_HtmlSystemInfoString(m_host->LANG_DIC().MSG_RMOWNERRCFPPW, QStringLiteral("#0000ff")));
}

void TKQGoRoomReGame::fupan_StoneList(const QList<TKQGoStone>& stones)
{
    // Stones go in one by one in list order, since the effect of a move in Go depends on those
    // before it.
    for (const TKQGoStone& st : stones)
        m_mng->go_RecAddStone(st.pos_x, st.pos_y, st.st_color);
}

void TKQGoRoomReGame::fupan_MarkList(const QList<Stone_Mark>& marks)
{
    for (const Stone_Mark& mk : marks)
        m_mng->go_RecAddMark(mk.x, mk.y, mk.adchr);
}

void TKQGoRoomReGame::Btn_StudyClick()
{
    // If the manager refuses, only the buttons are refreshed. Otherwise the side to move is read
    // after the switch and remembered as the first mover.
    if (m_mng->set_ToStudyPlay()) {
        First_Black = m_mng->Is_BlackTurn;
        Mark_Tool = 0; // the board starts again with alternating stones
    }
    m_host->set_ButtonOpe();
}

void TKQGoRoomReGame::Btn_RestoreClick()
{
    m_mng->set_ToStudyOnly();
    m_host->set_ButtonOpe();
}

void TKQGoRoomReGame::markTool(int tool)
{
    if (tool < 0 || tool > 4)
        return;
    // The five tools are offsets from MarkTurn, so those mode values must stay consecutive. The
    // manager's mode is compared as well, because Btn_StudyClick resets Mark_Tool without setting
    // a mark mode here.
    if (tool != Mark_Tool || m_mng->Mark_Mode != TKQGoShowManager::MarkTurn + tool) {
        Mark_Tool = tool;
        m_mng->set_MarkMode(TKQGoShowManager::MarkTurn + tool);
    }
    // Tool 1 makes White and tool 2 Black the side to move, but only while this client is trying
    // moves.
    if (buttons().tryTools && (tool == 1 || tool == 2))
        set_FirstMover(tool == 2);
}

void TKQGoRoomReGame::set_FirstMover(bool black)
{
    // The choice is remembered in any mode; the turn itself changes only during study.
    First_Black = black;
    if (m_mng->Now_Mod == TKQGoGamePlayManager::ModeStudy)
        m_mng->Is_BlackTurn = black;
}

TKQGoRoomReGame::Buttons TKQGoRoomReGame::buttons() const
{
    Buttons b;
    const bool owner = m_host->seats().localIsOwner;
    const int mode = m_mng->Now_Mod;
    const bool holder = Is_Discuss && m_mng->Is_DiscussOwner;
    b.ownerTools = owner;
    if (owner) {
        b.bgDiscuss =
            is_candiscuss && mode != TKQGoGamePlayManager::ModePlaying && mode != TKQGoGamePlayManager::ModeCounting;
        b.discussOver = Is_Discuss;
        // The owner can take control back only while someone else has it.
        b.recPower = Is_Discuss && !m_mng->Is_DiscussOwner;
    }
    b.viewTools = Is_Discuss;
    // Stepping forward and entering study belong to review mode; during study the holder can step
    // back and use the try tools. Without control neither branch applies.
    if (holder && mode == TKQGoGamePlayManager::ModeReview) {
        b.goBack = b.goForward = b.study = true;
    } else if (holder && mode == TKQGoGamePlayManager::ModeStudy) {
        b.goBack = b.tryTools = true;
    }
    return b;
}
