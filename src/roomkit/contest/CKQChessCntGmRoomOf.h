#pragma once
// The contest game room of one chess game, over a game G (KQChessCntGameOf, below) that
// names its parts:
//   Board (the contest board, made on the board panel), Record, Move, MoveList, Rule (the
//   board's game rule), Chess (the frame's game);
//   kind() (the room's controls, the users' fields and the messages of the game), Rules
//   (the game's contest rules,
//   roomkit/contest/CKQChessCntRules.h: resultText, moveResultLine, overFlashId, title);
//   verdictOf(result, rulesDraw) (the server's verdict a move result asks for),
//   rulesDecidedDraw(board), noticeAfter(result) (whether a rule notice follows the move),
//   ruleNotice(board), ruleResult(board).
// The room enters, starts and ends the board, writes the record's head and feeds the study
// window; the game's room sends and takes the moves, whose fields differ between the games.
#include "roomkit/contest/CKQCntGmRoom.h"
#include "roomkit/host/CKQRoomHost.h"
#include "resources/CKQGOLangDic.h"

#include <memory>

// The room's services with the game's record and study window.
template <class Record, class Move>
class IKQChessCntRoomServicesOf : public virtual IKQCntGmRoomServices
{
public:
    // The study window: opened on a record copy at a move; a further move of it.
    virtual void show_StudyDlg(const Record& record, qint32 rmid, qint32 qpnum, bool candgm, qint32 stindex) = 0;
    virtual void study_Step(const Move& move) = 0;
    // A player's record of a finished game.
    virtual void save_Record(const Record& record) = 0;
};

// A game's contest room: the game's facts (Game: KQChessGameOf, roomkit/boards/CKQChessGame.h),
// its contest board, its contest rules and what the game's room decides alone (Own: kind()
// and the verdicts, verdictOf to ruleResult above).
template <class Game, class BoardT, class RulesT, class Own>
struct KQChessCntGameOf : Game, Own
{
    using Board = BoardT;
    using Rules = RulesT;
};

template <class G>
class TKQChessCntGmRoomOf : public TKQCntGmRoom
{
public:
    using Game = G;
    using Board = typename G::Board;
    using Record = typename G::Record;
    using Move = typename G::Move;
    using MoveList = typename G::MoveList;
    using Services = IKQChessCntRoomServicesOf<Record, Move>;

    TKQChessCntGmRoomOf(qint32 roomid, IKQSendPort* port, Services* services, QWidget* parent)
        : TKQCntGmRoom(G::kind(), roomid, port, services, parent)
        , m_services(services)
    {
        Mng_CntGm = std::make_unique<Board>(Pnl_GmBoardBase, host() ? host()->RES_MIX() : nullptr);
        set_Board(Mng_CntGm.get());
    }

    QString get_FrameTitleInfo() const override { return G::Rules::title(lang(), titleInputs()); }

    void dts_RecIniGmPlayRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                            const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                            const QString& us2nick, qint32 us2lev, qint32 us2score, bool us1isfst, bool us1isdsnet,
                            bool us2isdsnet, qint32 us1lftm, qint32 us2lftm, qint32 us1dsct, qint32 us2dsct,
                            qint32 us1apstct, qint32 us2apstct, qint32 /*actvus*/, qint32 gmstus, qint32 gmwiner,
                            const QString& winscr, bool isaddgm, qint32 stmall, qint32 stmstp, qint32 stmsnd,
                            qint32 stmcut, const MoveList& strec, const QStringList& uslist)
    {
        m_enterMoves = strec;
        enter_PlayRoom(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score, us1isfst,
                       us1isdsnet, us2isdsnet, us1lftm, us2lftm, us1dsct, us2dsct, us1apstct, us2apstct, gmstus,
                       gmwiner, winscr, isaddgm, stmall, stmstp, stmsnd, stmcut, uslist);
        m_enterMoves.clear();
    }

    void crt_StudyWindow() override
    {
        if (std::unique_ptr<Record> copy = Mng_CntGm->get_NowStdyManulChs())
            m_services->show_StudyDlg(*copy, get_RoomNum(), Now_QPNumID, is_CanDgmMsg, Mng_CntGm->St_Index());
    }

    std::unique_ptr<Board> Mng_CntGm;

protected:
    QString resultText(qint32 winner, const QString& resultCode) const override
    {
        return G::Rules::resultText(lang(), winner, resultCode);
    }
    QString moveResultLine(qint32 result) const override { return G::Rules::moveResultLine(lang(), result); }
    qint32 overFlashId(qint32 winner, qint32 selfColour) const override
    {
        return G::Rules::overFlashId(winner, User1_IsFst, selfColour);
    }
    std::optional<KQTrs> verdictOf(qint32 result) const override { return G::verdictOf(result, rules_DecidedDraw()); }
    bool rules_DecidedDraw() const override { return G::rulesDecidedDraw(*Mng_CntGm); }
    bool notice_After(qint32 result) const override { return G::noticeAfter(result); }
    QString ruleNotice() const override { return G::ruleNotice(*Mng_CntGm); }
    QString ruleResult() const override { return G::ruleResult(*Mng_CntGm); }

    void board_Enter(bool over) override
    {
        Mng_CntGm->ini_QPAllInfo(board_Rule(), ownId(), fstUser().user_id, over, GmOverRst_ShowStr, m_enterMoves);
        set_RecordHead(GmOverRst_ShowStr);
    }
    void board_Start(const QString& fstuserid, bool plays) override
    {
        Mng_CntGm->game_Start(board_Rule(), ownId(), fstuserid, plays);
        set_RecordHead(QString());
    }
    void board_Over(const QString& resultCode, bool feedStudy) override
    {
        bool ok = false;
        const MoveList unseen = feedStudy ? Mng_CntGm->get_LastStep_All(ok) : MoveList();
        const qint32 seenBefore = Mng_CntGm->St_Index();
        Mng_CntGm->game_Over();
        // Only the moves the watcher had not seen yet.
        const qint32 skip = qMax(0, seenBefore - Mng_CntGm->View.heldBackFrom());
        for (qint32 i = skip; i < unseen.size(); ++i)
            m_services->study_Step(unseen[i]);
        Mng_CntGm->Manul_Chs.game_result = resultCode;
    }
    void study_StepLast() override
    {
        bool ok = false;
        const Move mv = Mng_CntGm->get_LastStep(ok);
        if (ok)
            m_services->study_Step(mv);
    }
    void save_Record() override { m_services->save_Record(Mng_CntGm->Manul_Chs); }
    void save_CutOffRecord(const QString& result) override
    {
        Mng_CntGm->Manul_Chs.game_result = result;
        save_Record();
    }

    Services* m_services;

private:
    // The board's rule: the game's default with the contest's clocks.
    typename G::Rule board_Rule() const
    {
        typename G::Rule rule;
        G::Rule::set_Default_GMRule(&rule);
        rule.time_base = GM_RuleInfo.time_base;
        rule.time_step = GM_RuleInfo.time_step;
        rule.time_sec = GM_RuleInfo.time_sec;
        return rule;
    }
    void set_RecordHead(const QString& result)
    {
        const TKQGoUserInfo& first = fstUser();
        const TKQGoUserInfo& black = sctUser();
        Mng_CntGm->set_QPGmUserInfo(ZRCntGm_SInfo, first.user_nickname, levelText(first), black.user_nickname,
                                    levelText(black), result, lang().APP_TITLE);
    }

    MoveList m_enterMoves;
};
