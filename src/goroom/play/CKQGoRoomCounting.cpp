/*
 * Takes two clients from a counting request to an agreed result, through button calls on one side
 * and handlers for the opponent's messages on the other. Agreement puts the board manager into
 * marking mode; each side then sets its own "finished" flag and learns the other's by message.
 * Once both flags are set the owner's client computes and proposes the result, and the
 * challenger's answer either ends the game on both sides or cancels. Cancelling clears the flags
 * and restarts the clock, so a later count begins from nothing.
 */
#include "goroom/play/CKQGoRoomCounting.h"

#include "core/CKQStrUtils.h"

#include "go/CKQGoBoard.h"
#include "goroom/play/CKQGoGamePlayManager.h"
#include "protocol/CKQTrsIds.h"
#include "resources/CKQGOLangDic.h"

namespace {

QString num(qint32 v)
{
    return QString::number(v);
}

// A score in the Chinese rule's unit: quarter points at a Chinese language level.
QString chnUnit(const IKQGoRuleTexts& t, double v)
{
    return t.is_ChineseApp() ? t.get_ChnScoreStr(v) : KQGoScore::text(v) + t.LANG_DIC().MSG_GAMEOVERCHN;
}

} // namespace

void TKQGoRoomCounting::send(KQTrs id, QStringList texts)
{
    // The room number must be the first text of a transaction. The list is taken by value, so the
    // caller's own copy stays as it was.
    texts.prepend(num(m_mng->Room_ID));
    m_host->do_SendTrs(id, texts);
}

bool TKQGoRoomCounting::chineseRule() const
{
    return m_mng->Game_Rule->game_rule == 1;
}

void TKQGoRoomCounting::reset()
{
    // Only the flags are cleared; Winner_User and Winner_Score keep the last proposal until the
    // next one replaces it.
    CLOver_Self = CLOver_Other = false;
}

void TKQGoRoomCounting::game_to_AppCalc()
{
    // The game is only paused here. Marking starts when the opponent's yes arrives in
    // game_setAppCalc.
    m_host->set_GamePause();
    send(KQTrs::TKQGONTAct_GMAPPCALC, {});
}

void TKQGoRoomCounting::game_ShowReqCalc()
{
    // The asker's clock stopped with his request; this side's copy of it stops while the
    // question is up, else the two sides' clocks part by the time the answer takes.
    const QString& q = m_host->LANG_DIC().MSG_GMAPPCALC;
    m_host->set_ClockTimer(false);
    const int answer = m_host->ask_Question(q, q);
    // The room or its game is gone, so neither the clock nor the mode may be touched and no answer
    // is sent.
    if (answer < 0)
        return;
    const bool yes = answer == 1;
    // The mode hasn't changed while the question was open, so a refusal needs nothing but the
    // clock back.
    if (yes)
        game_DoCalc(false);
    else
        m_host->set_ClockTimer(true);
    send(KQTrs::TKQGONTAct_GMAPPCALC, {yes ? QStringLiteral("1") : QStringLiteral("0")});
}

void TKQGoRoomCounting::game_setAppCalc(bool isagree)
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    if (isagree) {
        m_host->add_InfoLine(lang.MSG_GMAPPCALCOK);
        game_DoCalc(true);
        return;
    }
    // Undoes the pause made by game_to_AppCalc. Game state and mode are restored before the
    // refusal is shown.
    m_host->set_GameContinue();
    m_mng->Now_Mod = TKQGoGamePlayManager::ModePlaying;
    m_host->show_Message(lang.MSG_GMAPPCALCNO);
}

void TKQGoRoomCounting::game_DoCalc(bool inBox)
{
    m_host->set_ClockTimer(false);
    // One box for each side: the asker learns here that counting begins; the side that
    // agreed has just closed the question, and a box after it would take the first click
    // meant for the board.
    const QString& how = m_host->LANG_DIC().MSG_APPLYCALC;
    if (inBox)
        m_host->show_Message(how);
    else
        m_host->add_InfoLine(how);
    // The mode changes first because the buttons are chosen by the manager's mode.
    m_mng->set_ModeSingleCalc();
    m_host->set_ButtonOpe();
    show_CalcDetail();
}

void TKQGoRoomCounting::net_StoneMarkDead(int posx, int posy, int stcol)
{
    // A mark from the opponent is only applied; nothing is sent from here, so it doesn't travel
    // back to him.
    m_mng->game_NetmarkDead(posx, posy, stcol);
}

void TKQGoRoomCounting::net_StoneMarkDBAlive(int posx, int posy, int stcol)
{
    m_mng->game_NetmarkDBLive(posx, posy, stcol);
}

void TKQGoRoomCounting::stone_Changed()
{
    // Once the local player has finished, the mode is ModeCountedSelf, and further changes of the
    // board add no more details to the info box.
    if (m_mng->Now_Mod == TKQGoGamePlayManager::ModeCounting)
        show_CalcDetail();
}

void TKQGoRoomCounting::game_to_AppCalcOver()
{
    send(KQTrs::TKQGONTAct_GMCALCOVER, {});
    CLOver_Self = true;
    // The line says who finished, as the opponent's line does.
    m_host->add_InfoLine(m_host->seats().localNick() + QLatin1Char(' ') + m_host->LANG_DIC().MSG_GMCALCOVER);
    // Mode and buttons are settled before game_DoCalcOver, because that call opens the result
    // question at once if the opponent finished earlier and the local player is the owner.
    m_mng->Now_Mod = TKQGoGamePlayManager::ModeCountedSelf;
    m_host->set_ButtonOpe();
    game_DoCalcOver();
}

void TKQGoRoomCounting::game_ShowCalcOver()
{
    // Only the flag is set. The local mode stays as it is, so a player who is still marking can go
    // on.
    CLOver_Other = true;
    m_host->add_InfoLine(m_host->seats().opponentNick() + QLatin1Char(' ') + m_host->LANG_DIC().MSG_GMCALCOVER);
    game_DoCalcOver();
}

void TKQGoRoomCounting::game_DoCalcOver()
{
    // Both ends of marking come through here, so the order of finishing doesn't matter and the
    // second one triggers the result. The owner test keeps it to one proposal instead of one from
    // each client.
    if (CLOver_Self && CLOver_Other && m_host->seats().localIsOwner)
        game_to_SendCalcResult();
}

void TKQGoRoomCounting::game_to_SendCalcResult()
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    const TKQGoRoomSeats s = m_host->seats();
    const bool chn = chineseRule();
    // The list holds the margins first, 0 Chinese and 1 Japanese, then the scores of Black and
    // White, 2 and 3 Chinese, 4 and 5 Japanese. Margins are signed from Black's side, and value()
    // gives 0 for an entry that isn't there.
    const QList<float> n = m_mng->game_calcResult();
    double m = n.value(chn ? 0 : 1);
    const bool ownerBlack = m_mng->Game_Rule->stone_col == 1;
    QString winner, t;
    // With the owner as White and a margin of -2.5, the else branch names the owner as winner,
    // says that Black lost and turns the margin into 2.5. A draw takes the else branch too and
    // gets a winner id, but game_calc_gmover looks at the margin "0" before the winner.
    if (m > 0) {
        winner = ownerBlack ? s.ownerId : s.challengerId;
        t = lang.MSG_BLACKWIN + QStringLiteral(" ( ") + (ownerBlack ? s.ownerNick : s.challengerNick) +
            QStringLiteral(" ) ");
    } else {
        winner = ownerBlack ? s.challengerId : s.ownerId;
        t = lang.MSG_BLACKLOSS + QStringLiteral(" ( ") + (ownerBlack ? s.challengerNick : s.ownerNick) +
            QStringLiteral(" ) ");
        m = -m;
    }
    // This plain decimal text is what goes to the other client; the margin built below depends on
    // the local language and is for the question only.
    const QString mtext = KQGoScore::text(m);
    QString margin;
    if (m_host->is_ChineseApp())
        margin = chn ? m_host->get_ChnScoreStr(m) : mtext + QLatin1Char(' ') + lang.MSG_GAMEOVERJPN;
    else
        margin = mtext + QStringLiteral("  ") + (chn ? lang.MSG_GAMEOVERCHN : lang.MSG_GAMEOVERJPN);
    t = KQGoResultQuestion(lang, t + QStringLiteral(" : ") + margin);
    // A draw replaces the whole question, since winner and margin mean nothing there.
    if (m == 0)
        t = lang.MSG_GAMESTANDOFF + QStringLiteral("  ") + lang.MSG_ACQSURE;
    const int answer = m_host->ask_Question(ownerCaption(*m_mng, *m_host), t);
    if (answer < 0)
        return;
    if (answer == 1) {
        // The acceptance comes back without a result, so the proposal is kept for
        // game_ShowAgreeCalc. The owner's game doesn't end until then.
        send(KQTrs::TKQGONTAct_GMCALResult, {winner, mtext});
        Winner_User = winner;
        Winner_Score = mtext;
    } else {
        game_to_AppCancelCalc();
    }
}

void TKQGoRoomCounting::game_ShowCalcResult(const QString& winner, const QString& winscore)
{
    const TKQGOLangDic& lang = m_host->LANG_DIC();
    const TKQGoRoomSeats s = m_host->seats();
    // On this side stone_col is the challenger's own colour, while game_to_SendCalcResult reads it
    // as the owner's. If the challenger is Black and the owner won, the text says that Black lost
    // and names the owner.
    const bool localBlack = m_mng->Game_Rule->stone_col == 1;
    QString t;
    if (winner != s.ownerId)
        t = (localBlack ? lang.MSG_BLACKWIN : lang.MSG_BLACKLOSS) + QStringLiteral(" ( ") + s.challengerNick +
            QStringLiteral(" ) ");
    else
        t = (localBlack ? lang.MSG_BLACKLOSS : lang.MSG_BLACKWIN) + QStringLiteral(" ( ") + s.ownerNick +
            QStringLiteral(" ) ");
    // The margin in our own form when it reads as a number in either decimal form.
    double v = 0;
    const bool isNumber = KQGoScore::read(winscore, v);
    // An unreadable margin is kept as received. From here on score is used, not winscore, so the
    // draw test and the final result see the same text.
    const QString score = isNumber ? KQGoScore::text(v) : winscore;
    const bool chn = chineseRule();
    QString margin;
    if (m_host->is_ChineseApp() && chn)
        margin = m_host->get_ChnScoreStr(isNumber ? v : 0);
    else
        margin = score + QLatin1Char(' ') + (chn ? lang.MSG_GAMEOVERCHN : lang.MSG_GAMEOVERJPN);
    t = KQGoResultQuestion(lang, t + QStringLiteral(" : ") + margin);
    // The question and the end agree on a draw whichever form the margin came in.
    if (score == QStringLiteral("0"))
        t = lang.MSG_GAMESTANDOFF + QStringLiteral("  ") + lang.MSG_ACQSURE;
    const int answer = m_host->ask_Question(challengerCaption(*m_mng, *m_host), t);
    if (answer < 0)
        return;
    // Accepting ends the game here at once; the owner's client ends it when this message arrives.
    if (answer == 1) {
        send(KQTrs::TKQGONTAct_GMCALAgreeRst, {});
        game_calc_gmover(winner, score);
    } else {
        game_to_AppCancelCalc();
    }
}

void TKQGoRoomCounting::game_ShowAgreeCalc()
{
    game_calc_gmover(Winner_User, Winner_Score);
}

void TKQGoRoomCounting::game_calc_gmover(const QString& winner, const QString& winscore)
{
    // Each client passes its own view: if the owner won by count, his side passes 1 and the
    // challenger's 2. A draw passes outcome 0 and no margin.
    if (winscore == QStringLiteral("0"))
        m_host->set_GameOver(3, 0, QString());
    else
        m_host->set_GameOver(6, winner == m_host->seats().localId() ? 1 : 2, winscore);
}

void TKQGoRoomCounting::game_to_AppCancelCalc()
{
    // Reached from the button and from a "no" to either result question. Only this path sends;
    // game_ShowCancelCalc just applies the cancel, so the message isn't answered with another.
    send(KQTrs::TKQGONTAct_GMCONTINUE, {});
    m_host->add_InfoLine(m_host->LANG_DIC().MSG_GMCONTINUE);
    game_DoCancelCalc();
}

void TKQGoRoomCounting::game_ShowCancelCalc()
{
    m_host->show_Message(m_host->seats().opponentNick() + QStringLiteral("  ") + m_host->LANG_DIC().MSG_GMCONTINUE);
    game_DoCancelCalc();
}

void TKQGoRoomCounting::game_DoCancelCalc()
{
    // The manager leaves counting before the buttons are set from its mode. With both flags
    // cleared, a new count needs both players to finish again.
    m_mng->set_ModeSingleCalcCanCel();
    m_host->set_ButtonOpe();
    CLOver_Self = CLOver_Other = false;
    m_host->set_ClockTimer(true);
}

void TKQGoRoomCounting::show_CalcDetail()
{
    m_host->add_InfoEntry(calcDetail(*m_mng, *m_host));
}

QString TKQGoRoomCounting::ownerCaption(const TKQGoGamePlayManager& mng, const IKQGoRuleTexts& texts)
{
    return KQGoRuleCaption(*mng.Game_Rule, texts);
}

QString TKQGoRoomCounting::challengerCaption(const TKQGoGamePlayManager& mng, const IKQGoRuleTexts& texts)
{
    const TKQGOLangDic& lang = texts.LANG_DIC();
    const TKQGOGameRuleInfo& r = *mng.Game_Rule;
    if (r.yield_count <= 0 && r.white_yield <= 0)
        return r.game_rule == 1 ? lang.GAME_RULECHN : lang.GAME_RULEJP;
    // A handicap without a bonus has a text of its own; the last line is reached only with a
    // bonus.
    if (r.white_yield <= 0)
        return lang.MSG_BLACKNOYIELD;
    return lang.MSG_WHITEYIELDSHOW + QLatin1Char(' ') + KQGoBonusText(r, texts);
}

QStringList TKQGoRoomCounting::calcDetail(const TKQGoGamePlayManager& mng, const IKQGoRuleTexts& texts)
{
    const TKQGOLangDic& lang = texts.LANG_DIC();
    const TKQGoBoard& b = *mng.Logic_Board;
    const TKQGOGameRuleInfo& r = *mng.Game_Rule;
    const QString sep = QStringLiteral(" : ");
    // The single blanks are separator lines: they count as empty once trimmed, so the tidying at
    // the end leaves them alone.
    QStringList l{lang.MSG_BKSTINBD + sep + num(b.black_count),
                  lang.MSG_BKSCOREPRE + sep + num(b.area_black),
                  lang.MSG_BKDEADINBD + sep + num(b.dead_clblack),
                  lang.MSG_BKDEADAGO + sep + num(b.dead_black),
                  QStringLiteral(" "),
                  lang.MSG_WTSTINBD + sep + num(b.white_count),
                  lang.MSG_WTSCOREPRE + sep + num(b.area_white),
                  lang.MSG_WTDEADINBD + sep + num(b.dead_clwhite),
                  lang.MSG_WTDEADAGO + sep + num(b.dead_white),
                  QStringLiteral(" "),
                  lang.MSG_DBALIVE + sep + num(b.alive_double),
                  QStringLiteral(" ")};
    const QList<float> n = mng.game_calcResult();
    const QString comma = QStringLiteral("，");
    // The sign picks the text and unit formats the size alone: -3.5 gives Black's loss with 3.5.
    // Each rule passes its own formatter.
    const auto marginLine = [&](double m, auto unit) {
        if (m == 0)
            return lang.MSG_GAMESTANDOFF;
        return (m > 0 ? lang.MSG_BLACKWIN : lang.MSG_BLACKLOSS) + QLatin1Char(' ') + unit(m > 0 ? m : -m);
    };
    if (r.game_rule == 1) {
        // The bonus is kept in points and the Chinese rule counts in stones, so 5 points are shown
        // as 2.5. The bonus is tested before the handicap, as a game with a bonus may have both.
        if (r.white_yield > 0)
            l << lang.FMT_WTDB + QLatin1Char(' ') + chnUnit(texts, r.white_yield / 2.0);
        else if (r.yield_count > 0)
            l << texts.get_YieldInfoStr(r.yield_count) + comma + lang.FMT_NODBT;
        else
            l << lang.GAME_RULECHN;
        l << lang.CAP_BLACK + sep + chnUnit(texts, n.value(2)) << lang.CAP_WHITE + sep + chnUnit(texts, n.value(3));
        l << marginLine(n.value(0), [&](double m) {
            return texts.is_ChineseApp() ? texts.get_ChnScoreStr(m)
                                         : KQGoScore::text(m) + QLatin1Char(' ') + lang.MSG_GAMEOVERCHN;
        });
    } else {
        // The Japanese rule counts in points, so the bonus is shown whole.
        if (r.white_yield > 0)
            l << lang.FMT_WTDB + QLatin1Char(' ') + num(r.white_yield) + QLatin1Char(' ') + lang.MSG_GAMEOVERJPN;
        else if (r.yield_count > 0)
            l << texts.get_YieldInfoStr(r.yield_count) + comma + lang.FMT_NODBTJPN;
        else
            l << lang.GAME_RULEJP + QLatin1Char(' ');
        l << lang.CAP_BLACK + sep + KQGoScore::text(n.value(4)) + lang.MSG_GAMEOVERJPN
          << lang.CAP_WHITE + sep + KQGoScore::text(n.value(5)) + lang.MSG_GAMEOVERJPN;
        l << marginLine(n.value(1),
                        [&](double m) { return KQGoScore::text(m) + QStringLiteral("  ") + lang.MSG_GAMEOVERJPN; });
    }
    l << QString();
    // The language's units carry their own blank ("5.75" + " stones"): a line reads with
    // single blanks; the blank separator lines stay.
    for (QString& line : l)
        if (!line.trimmed().isEmpty())
            line = KQTidySpaces(line);
    return l;
}
