/*
 * Carries a watched game from network events to the board manager and to the host's clocks, info
 * lines and end display. A start runs through set_LkGMRule, which raises LK_GMING; moves and
 * passes then update the board and restart the clocks, while requests make them wait for an
 * answer. Endings of a live game store their result code first, because on_WatchEnd is handed
 * whatever result() reads from the record. Events name users by id, so colours are found by
 * comparing the hall's nickname with black_Nick.
 */
#include "goroom/play/CKQGoRoomWatch.h"

#include "core/CKQGoStone.h"
#include "core/CKQTextJoin.h"
#include "go/CKQGoBoard.h"
#include "go/CKQGoSGFInfo.h"
#include "goroom/play/CKQGoGamePlayManager.h"
#include "goroom/play/CKQGoRoomCounting.h"
#include "resources/CKQGOLangDic.h"

void TKQGoRoomWatch::info(const QString& usid, const QString& text)
{
    m_host->add_InfoLine(KQJoin::about(nickOf(usid), text));
}

void TKQGoRoomWatch::clockRestart()
{
    // The timer stands still while both period seconds are refilled, and runs again only with the
    // full values in place.
    m_host->set_ClockTimer(false);
    m_host->reset_PeriodSeconds();
    m_host->set_ClockTimer(true);
}

void TKQGoRoomWatch::setResult(const QString& code)
{
    // A watcher's board may have no record yet: the result goes into a new one, for the
    // title and the record the end writes.
    if (!m_mng->SGF_Info)
        m_mng->SGF_Info = std::make_unique<TKQGoSGFInfo>();
    m_mng->SGF_Info->game_result = code;
}

QString TKQGoRoomWatch::result() const
{
    // Without a record there is no result yet, and the caller gets an empty string.
    return m_mng->SGF_Info ? m_mng->SGF_Info->game_result : QString();
}

// ---- set-up ----------------------------------------------------------------------------

void TKQGoRoomWatch::set_LKIniInfo(const TKQGOGameRuleInfo& gmrule, const QList<TKQGoStone>& strec)
{
    // The moves so far are replayed in silence, the start sound included.
    const bool roomSounds = m_host->room_SoundsOn(), boardSounds = m_mng->Is_SoundPlay;
    // Two separate switches are involved: set_LkGMRule asks the room's before playing the start
    // sound, the board manager has its own. Both old values are put back at the end, so a return
    // added in between would leave the room silent.
    m_host->set_RoomSounds(false);
    m_mng->Is_SoundPlay = false;
    // The board is not set up here (false), because the next call does it with the recorded moves.
    set_LkGMRule(&gmrule, false);
    m_mng->ini_StonesInfo(gmrule.game_road, gmrule.yield_count, strec);
    m_mng->Is_SoundPlay = boardSounds;
    m_host->set_RoomSounds(roomSounds);
}

// With a null rule only LK_GMING, the review and the stored result change; clocks, board and
// Now_QPNumID keep their state.
void TKQGoRoomWatch::set_LkGMRule(const TKQGOGameRuleInfo* gmrule, bool iniboard)
{
    LK_GMING = true;
    m_host->review_Off();
    // Clears the previous game's code. An ending that sets none, such as a resignation by a user
    // the hall does not know, would otherwise report the old result.
    setResult(QString());
    if (!gmrule)
        return;
    m_mng->game_setRule(*gmrule);
    if (iniboard)
        m_mng->ini_StonesInfo(gmrule->game_road, gmrule->yield_count);
    // The periods are as long as the players' (else a watcher's clock in byo-yomi would use
    // up a period every second).
    m_host->set_PeriodLength(gmrule->time_sec);
    // Main time goes from minutes to seconds: a time_base of 10 gives each side 600.
    m_host->set_SideClock(1, gmrule->time_base * 60, gmrule->time_count);
    m_host->set_SideClock(2, gmrule->time_base * 60, gmrule->time_count);
    m_host->show_Captures(0, 0);
    m_host->reset_PeriodSeconds();
    // With two or more handicap stones white moves first; a smaller yield_count leaves the turn as
    // the calls above set it.
    if (gmrule->yield_count >= 2)
        m_mng->Is_BlackTurn = false;
    is_LkOnInGming = true;
    if (m_host->room_SoundsOn())
        m_host->play_StartSound();
    m_host->set_ClockTimer(true);
    // A game entered late is counted too, since set_LKIniInfo also comes through here.
    ++Now_QPNumID;
    m_host->on_WatchStart();
}

// Replaces the full times that set_LkGMRule gave both sides with the times really left, so it has
// to run after the set-up; in the other order the rule's times would overwrite these.
void TKQGoRoomWatch::set_LKIniTimeInfo(int bkbstm, int bksecct, int wtbstm, int wtsecct)
{
    m_host->set_ClockTimer(false);
    m_host->set_SideClock(1, bkbstm, bksecct);
    m_host->set_SideClock(2, wtbstm, wtsecct);
    m_host->reset_PeriodSeconds();
    m_host->set_ClockTimer(true);
}

// Rebuilds the closing entry from winner and winscor. A positive winscor is a margin, 0 a draw,
// and the negative values checked below name other kinds of ending. Winner "W" with "-2", for
// example, shows MSG_BLACKTIMERLOSS. A negative value without a branch leaves the winner's
// nickname as the line.
void TKQGoRoomWatch::show_CminLkOnGmOver(const QString& bknick, const QString& wtnick, const QString& bklevel,
                                         const QString& wtlevel, const QString& winner, const QString& winscor)
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    m_host->set_ClockTimer(false);
    m_mng->game_Over();
    // Upper or lower case "B" means black; any other text counts as white.
    const bool black = winner.toUpper() == QStringLiteral("B");
    double v = 0;
    // An unreadable score becomes 0 and is therefore shown as a draw.
    if (!KQGoScore::read(winscor, v))
        v = 0;
    QString line = black ? bknick : wtnick;
    if (v == 0)
        line = lang.MSG_GAMESTANDOFF;
    else if (v == -1 || v == -3)
        line = black ? lang.MSG_BLACKMIDWIN : lang.MSG_BLACKMIDLOSS;
    else if (v == -2)
        line = black ? lang.MSG_BLACKTIMERWIN : lang.MSG_BLACKTIMERLOSS;
    else if (v == -4)
        line = lang.MSG_DISCTDOUBLOSE;
    else if (v == -5)
        line = lang.MSG_GAMINGNOTVLD;
    else if (v == -6)
        line = lang.MSG_NTMNGSTANDOFF;
    else if (v > 0) {
        // Winner "W" with "5,75" under rule 1, outside a Chinese level, gives MSG_BLACKLOSS, a
        // space, then "5.75" with MSG_GAMEOVERCHN.
        const bool chn = m_mng->Game_Rule->game_rule == 1;
        const QString score = KQGoScore::text(v);
        const QString margin = !chn                      ? score + lang.MSG_GAMEOVERJPN
                               : m_host->is_ChineseApp() ? m_host->get_ChnScoreStr(v)
                                                         : score + lang.MSG_GAMEOVERCHN;
        line = (black ? lang.MSG_BLACKWIN : lang.MSG_BLACKLOSS) + QLatin1Char(' ') + margin;
    }
    m_host->add_InfoEntry({lang.MSG_GAMEOVER,
                           bknick + QLatin1Char('(') + lang.CAP_BLACK + QLatin1Char(',') + bklevel +
                               QStringLiteral(") -- ") + wtnick + QLatin1Char('(') + lang.CAP_WHITE + QLatin1Char(',') +
                               wtlevel + QLatin1Char(')'),
                           line});
    // Flash 0 shows no animation, as the game ended before the watcher came in. This method stores
    // no code itself; the host gets what the record already holds.
    m_host->on_WatchEnd(0, result());
}

// ---- events ----------------------------------------------------------------------------

void TKQGoRoomWatch::net_LkOnGoStone(int posx, int posy, int stcol)
{
    // The stone goes on the board first, so that the dead counts read below include what this move
    // captured.
    m_mng->game_LkOnNetGoStone(posx, posy, stcol);
    m_host->study_Step(posx, posy, stcol);
    clockRestart();
    // The order is crossed on purpose: black's captures are the dead white stones.
    m_host->show_Captures(m_mng->Logic_Board->dead_white, m_mng->Logic_Board->dead_black);
}

void TKQGoRoomWatch::game_LkOnsetTime(int stcol, int bstime, int secct)
{
    m_host->set_ClockTimer(false);
    m_host->reset_PeriodSeconds();
    m_host->set_SideClock(stcol, bstime, secct);
    m_host->set_ClockTimer(true);
}

void TKQGoRoomWatch::net_LkOnGoPass(const QString& usid, int bstime, int secct)
{
    // When the hall does not know the user, the colour cannot be told. Then side clock, board and
    // study dialog are left alone, and only the info line and the clock restart remain.
    const QString nick = nickOf(usid);
    if (!nick.isEmpty()) {
        const int col = nick != m_host->black_Nick() ? TKQGoBoard::COLOR_WHITE : TKQGoBoard::COLOR_BLACK;
        m_host->set_SideClock(col, bstime, secct);
        m_mng->game_LkOnPassOne(col);
        // A pass has no point, so -1, -1 stands in for the coordinates.
        m_host->study_Step(-1, -1, col);
    }
    m_host->add_InfoLine(nick + m_host->LANG_DIC().CAP_PASSONE);
    clockRestart();
}

void TKQGoRoomWatch::net_LkOnAppRegRet(const QString& usid)
{
    info(usid, m_host->LANG_DIC().MSG_APPREGRET);
    // The clock is touched only during a running game; a request arriving after the end adds just
    // its line.
    if (LK_GMING)
        m_host->set_ClockWaiting(true);
}

void TKQGoRoomWatch::net_LkOnRespRegRet(const QString& usid, bool isagree)
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    info(usid, isagree ? lang.MSG_AGREEREGRET : lang.MSG_REFUSEREGRET);
    // Comes before the check of the answer, because the clocks go on after a refusal and an
    // agreement alike.
    if (LK_GMING)
        m_host->set_ClockWaiting(false);
    if (!isagree)
        return;
    // An agreed take-back is two steps on the board but a single call to the study dialog.
    m_mng->game_LkOnRegret();
    m_mng->game_LkOnRegret();
    m_host->study_RegRet();
}

void TKQGoRoomWatch::net_LkOnAppStdOff(const QString& usid)
{
    info(usid, m_host->LANG_DIC().CAP_STANDOFF);
    if (LK_GMING)
        m_host->set_ClockWaiting(true);
}

void TKQGoRoomWatch::net_LkOnRespStdOff(const QString& usid, bool isagree)
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    info(usid, isagree ? lang.MSG_AGREESTDOFF : lang.MSG_REFUSESTDOFF);
    if (!isagree) {
        // Only a refusal lets the clocks go on; after an agreement net_LkOnGmOver switches the
        // timer off.
        if (LK_GMING)
            m_host->set_ClockWaiting(false);
        return;
    }
    setResult(QStringLiteral("ST"));
    // Code -1 gives flash 0, so an agreed draw ends without animation, unlike a counted draw,
    // which passes 3.
    net_LkOnGmOver(-1);
}

void TKQGoRoomWatch::net_LkOnAPPCalc(const QString& usid)
{
    info(usid, m_host->LANG_DIC().CAP_APPCALC);
    // The players' clocks wait for the answer.
    if (LK_GMING)
        m_host->set_ClockWaiting(true);
}

// A refusal releases the clocks that net_LkOnAPPCalc made wait. An agreement keeps them waiting
// through the counting, until game_LkOnDoCancelCalc releases them or an ending stops the timer.
void TKQGoRoomWatch::net_LkOnRespCalc(const QString& usid, bool isagree)
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    if (!isagree) {
        info(usid, lang.MSG_REFUSECALCNO);
        if (LK_GMING)
            m_host->set_ClockWaiting(false);
        return;
    }
    info(usid, lang.MSG_AGREECALC + QStringLiteral(" ; ") + lang.MSG_GMAPPCALCOK);
    game_LkOnDoCalc();
}

void TKQGoRoomWatch::net_LkOnStoneMarkDead(int posx, int posy, int stcol)
{
    // The mark is applied before calcDetail runs, so each mark adds an entry with the count as it
    // now stands.
    m_mng->game_LkOnNetmarkDead(posx, posy, stcol);
    m_host->add_InfoEntry(TKQGoRoomCounting::calcDetail(*m_mng, *m_host));
}

void TKQGoRoomWatch::net_LkOnStoneMarkDBAlive(int posx, int posy, int stcol)
{
    m_mng->game_LkOnNetmarkDBLive(posx, posy, stcol);
    m_host->add_InfoEntry(TKQGoRoomCounting::calcDetail(*m_mng, *m_host));
}

void TKQGoRoomWatch::net_LkOnCalcOver(const QString& usid)
{
    // Announces only; the score and the end of the game come with net_LkOnCalcResult.
    info(usid, m_host->LANG_DIC().MSG_GMCALCOVER);
}

void TKQGoRoomWatch::net_LkOnCancelCalc(const QString& usid)
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    info(usid, lang.MSG_GMCONTINUE);
    m_host->add_InfoLine(lang.CAP_CANCELDEAD);
    game_LkOnDoCancelCalc();
}

void TKQGoRoomWatch::game_LkOnDoCalc()
{
    m_host->set_ClockWaiting(true);
    m_mng->set_LkOnModeSingleCalc();
    m_host->add_InfoEntry(TKQGoRoomCounting::calcDetail(*m_mng, *m_host));
}

void TKQGoRoomWatch::game_LkOnDoCancelCalc()
{
    // Undoes game_LkOnDoCalc in reverse: counting mode is left first, then the clocks go on.
    m_mng->set_LkOnModeSingleCalcCanCel();
    m_host->set_ClockWaiting(false);
}

void TKQGoRoomWatch::net_LkOnCalcResult(const QString& winner, const QString& winscore)
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    QString t = lang.MSG_BLACKWIN;
    int code = 1;
    const QString n = nickOf(winner);
    if (!n.isEmpty() && n != m_host->black_Nick()) {
        t = lang.MSG_BLACKLOSS;
        code = 2;
    }
    double v = 0;
    // An unreadable winscore is shown as received, except in the quarter-point text, which needs a
    // number and is given -1.
    const bool isNumber = KQGoScore::read(winscore, v);
    const bool chn = m_mng->Game_Rule->game_rule == 1;
    const QString score = isNumber ? KQGoScore::text(v) : winscore;
    QString margin;
    if (m_host->is_ChineseApp() && chn)
        margin = m_host->get_ChnScoreStr(isNumber ? v : -1);
    else
        margin = KQJoin::words({score, chn ? lang.MSG_GAMEOVERCHN : lang.MSG_GAMEOVERJPN});
    // "Black wins (alice) 8 stones".
    QString r = KQJoin::words({KQJoin::aside(t, n), margin});
    // The stored result leaves out the nickname that the info line carries.
    setResult(t + QStringLiteral(" : ") + margin);
    // Comparing the normalised text catches every spelling of zero: "0.0" is read as 0 and written
    // as "0". The draw then replaces the line, the stored result and the code set above.
    if (score == QStringLiteral("0")) {
        // A counted draw ends with the draw animation, as at the players.
        r = lang.MSG_GAMESTANDOFF;
        setResult(QStringLiteral("ST"));
        code = 3;
    }
    m_host->add_InfoEntry({KQGoRuleCaption(*m_mng->Game_Rule, *m_host), r});
    net_LkOnGmOver(code);
}

void TKQGoRoomWatch::net_LkOnGMSurrend(const QString& usid)
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    const QString nick = nickOf(usid);
    // Stays -1 for a user the hall does not know: the line has no winner, no code is stored and no
    // animation is shown.
    int code = -1;
    QString text;
    if (!nick.isEmpty()) {
        // The one who resigns loses: if that is not black, black has won, giving code 1 and "BM+".
        const bool whiteResigned = nick != m_host->black_Nick();
        text = whiteResigned ? lang.MSG_BLACKMIDWIN : lang.MSG_BLACKMIDLOSS;
        code = whiteResigned ? 1 : 2;
        setResult(whiteResigned ? QStringLiteral("BM+") : QStringLiteral("BM-"));
    }
    m_host->add_InfoLine(KQJoin::about(nick, lang.MSG_SURRENDER + QStringLiteral(" ! ") + text));
    net_LkOnGmOver(code);
}

void TKQGoRoomWatch::net_LkOnGMTimeFlow(const QString& usid)
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    const QString nick = nickOf(usid);
    // The named user is the one whose time ran out, so white's overrun means "BT+" and code 1,
    // black's "BT-" and code 2.
    const bool whiteLost = nick != m_host->black_Nick();
    m_host->add_InfoLine(KQJoin::about(nick, whiteLost ? lang.MSG_BLACKTIMERWIN_SHOW : lang.MSG_BLACKTIMERLOSS_SHOW));
    setResult(whiteLost ? QStringLiteral("BT+") : QStringLiteral("BT-"));
    net_LkOnGmOver(whiteLost ? 1 : 2);
}

void TKQGoRoomWatch::net_LkOnGMNTMngLoss(int resid)
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    // Any resid other than 3 and 1 is taken as black's loss. The value then serves unchanged as
    // the end code, so 3 also brings the draw animation.
    if (resid == 3) {
        m_host->add_InfoLine(lang.MSG_NTMNGSTANDOFF);
        setResult(QStringLiteral("SJT"));
    } else if (resid == 1) {
        m_host->add_InfoLine(lang.MSG_NTMNGBLACKMIDWIN);
        setResult(QStringLiteral("BJ+"));
    } else {
        m_host->add_InfoLine(lang.MSG_NTMNGBLACKMIDLOSS);
        setResult(QStringLiteral("BJ-"));
    }
    net_LkOnGmOver(resid);
}

// Callers store their result before coming here, because result() is read in the last step. The
// game is closed at the board manager before the host shows the end.
void TKQGoRoomWatch::net_LkOnGmOver(int code)
{
    LK_GMING = false;
    m_host->set_ClockTimer(false);
    is_LkOnInGming = false;
    m_mng->game_Over();
    m_host->add_InfoLine(m_host->LANG_DIC().MSG_GAMEOVER);
    // Codes 1 and 2 pass through as the flash, 3 becomes 7, and everything else, -1 included,
    // becomes 0.
    m_host->on_WatchEnd(code == 1 ? 1 : code == 2 ? 2 : code == 3 ? 7 : 0, result());
}

void TKQGoRoomWatch::net_LkOnGmTimeOver(bool blackWon)
{
    // Stores the same codes as net_LkOnGMTimeFlow, but adds no line about a player, since only the
    // outcome is known here.
    setResult(blackWon ? QStringLiteral("BT+") : QStringLiteral("BT-"));
    net_LkOnGmOver(blackWon ? 1 : 2);
}

void TKQGoRoomWatch::net_LkGmOverNotValid()
{
    LK_GMING = false;
    m_host->set_ClockTimer(false);
    m_mng->game_Over();
    m_host->add_InfoLine(m_host->LANG_DIC().MSG_GAMINGNOTVLD);
    // Must precede on_WatchEnd, which would otherwise be handed the result from before.
    setResult(QStringLiteral("NOUSE"));
    m_host->on_WatchEnd(0, result());
}

void TKQGoRoomWatch::dotrs_RecReGm_LKON(const QString& bkuser)
{
    const TKQGoRoomSeats s = m_host->seats();
    // A new game needs both seats filled; with either one empty the watcher leaves the room and
    // nothing is set up.
    if (s.ownerId.isEmpty() || s.challengerId.isEmpty()) {
        m_host->exit_Room();
        return;
    }
    // Comes before set_LkGMRule, so that the new colours are in place when on_WatchStart is
    // called.
    m_host->show_Players(bkuser);
    m_mng->clear_Board();
    // A copy, because set_LkGMRule hands the rule back to the same manager through game_setRule; a
    // reference would point into the very object being set.
    const TKQGOGameRuleInfo rule = *m_mng->Game_Rule;
    set_LkGMRule(&rule, true);
}
