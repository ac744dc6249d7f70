/*
 * Runs the contest leagues of the local server in memory: managers create, stage and delete
 * leagues, players register and declare themselves ready, and finished games are scored. A request
 * enters through handle, which tries the requests open to everyone, then those of players, and
 * last the managers' own. They all work on m_leagues, where a league holds levels and a level
 * holds its players, pairings, ready list and tallies. Answers go to one user through m_send, and
 * changed state goes to everyone through m_sendAll. A level must pass registration in stage 2
 * before stage 3 pairs its players, and play must be opened before ready declarations count.
 */
#include "CKQLocalLeague.h"

#include "CKQLocalArea.h"
#include "CKQLocalWire.h"
#include "contest/CKQZRContestOBJ.h"
#include "protocol/CKQTrsBodyReader.h"

#include <QDate>

#include <algorithm>

using namespace KQWire;

namespace {

// Request operations and their replies.
constexpr qint32 CreatePs = 3503, CreatePsOk = 3561, CreatePsErr = 4503;
// A refusal's number is its request's plus 1000, as 3505 and 4505 here. Success is mostly the
// request plus 1, but the two create replies, 3561 and 3566, break that pattern, so no reply
// number can be computed from its request.
constexpr qint32 DelPs = 3505, DelPsOk = 3506, DelPsErr = 4505;
constexpr qint32 StagePs = 3507, StagePsOk = 3508, StagePsErr = 4507;
constexpr qint32 GamePs = 3509, GamePsOk = 3510, GamePsErr = 4509;
constexpr qint32 Info = 3511, InfoOk = 3512, InfoErr = 4511;
constexpr qint32 CreateGrp = 3525, CreateGrpOk = 3566, CreateGrpErr = 4525;
constexpr qint32 DelGrp = 3527, DelGrpOk = 3528, DelGrpErr = 4527;
constexpr qint32 StageGrp = 3529, StageGrpOk = 3530, StageGrpErr = 4529;
// This request and the group registrations below have no refusal number, so one that cannot be met
// is dropped without an answer.
constexpr qint32 ScoreSwitch = 3599, ScoreSwitchOk = 3600;
constexpr qint32 GrpRegs = 3603, GrpRegsOk = 3604;
// Sent without a request, to everyone, whenever a level's state, player count or pairings change;
// the league's kind decides which of the two is used.
constexpr qint32 LevelPsChanged = 3588, LevelGrpChanged = 3590;
constexpr qint32 PairsPs = 3513, PairsPsOk = 3514, PairsPsErr = 4513;
constexpr qint32 PairsOpePs = 3515, PairsOpePsOk = 3516, PairsOpePsErr = 4515;
constexpr qint32 Search = 3517, SearchOk = 3518, SearchErr = 4517;
constexpr qint32 OwnRecord = 3595, OwnRecordOk = 3596;
constexpr qint32 Roster = 3585, RosterOk = 3586;
constexpr qint32 Results = 3591, ResultsOk = 3592;
constexpr qint32 Register = 3519, RegisterOk = 3520, RegisterErr = 4519;
constexpr qint32 Ready = 3521, ReadyOk = 3522, ReadyErr = 4521;
constexpr qint32 Withdraw = 3523, WithdrawOk = 3524, WithdrawErr = 4523;
// Announcements to everyone: a pairing's game has opened, and a game has ended with its result.
constexpr qint32 NewGame = 3562, GameStatus = 3557;

} // namespace

// Only the two senders and the managers' ids are set here. m_openGame, m_scoreOf and m_findUser
// are tested before each use, so the league also works without them: the room number is then 0,
// the score 0 and a search finds nobody.
TKQLocalLeague::TKQLocalLeague(TSend send, TSendAll sendAll, QStringList managers)
    : m_send(std::move(send))
    , m_sendAll(std::move(sendAll))
    , m_managers(std::move(managers))
{}

const QList<qint32>& TKQLocalLeague::requests()
{
    // Holds the request numbers alone, not the replies. It is built once on the first call, so the
    // returned reference stays valid. A new case in handle, handlePlayer or handleAnyone needs its
    // number here too.
    static const QList<qint32> ops = {CreatePs, DelPs,       StagePs, GamePs,    Info,   CreateGrp, DelGrp,
                                      StageGrp, ScoreSwitch, GrpRegs, PairsPs,   Roster, Register,  Ready,
                                      Withdraw, PairsOpePs,  Search,  OwnRecord, Results};
    return ops;
}

QString TKQLocalLeague::typeFlags(const QString& userId, const QString& flags) const
{
    if (!isManager(userId))
        return flags;
    // Shorter flags are filled with zeros on the right so that index 5 exists; longer ones keep
    // their length. For a manager \"0010\" becomes \"001000\" and then \"001001\".
    QString f = flags.leftJustified(6, QLatin1Char('0'));
    f[5] = QLatin1Char('1');
    return f;
}

// The result points into m_leagues itself, so changes through it last, but it must not be used
// after a league has been added or removed. Null means no league has that id.
TKQLocalLeague::TLeague* TKQLocalLeague::league(const QString& id)
{
    for (TLeague& l : m_leagues)
        if (l.id == id)
            return &l;
    return nullptr;
}

// Looks in this league only and returns a pointer into its level list, good until that list
// changes; null when the id is not there.
TKQLocalLeague::TLevel* TKQLocalLeague::level(TLeague& l, const QString& id)
{
    for (TLevel& v : l.levels)
        if (v.id == id)
            return &v;
    return nullptr;
}

TKQSERObjectPtr TKQLocalLeague::pairWire(const TLevel::TPair& p) const
{
    // State 8 is a player left without an opponent. His second id and nickname go out empty, but
    // the record keeps its 14 values, since the fields are told apart by position.
    const bool single = p.status == 8;
    return Q(S(p.gmid), S(p.id1), S(nickOf(p.id1)), I(0), I(0), S(single ? QString() : p.id2),
             S(single ? QString() : nickOf(p.id2)), I(0), I(0), B(true), I(p.status), I(p.winner), S(p.score),
             S(p.note));
}

TKQSERObjectPtr TKQLocalLeague::levelWire(const TLeague& l, const TLevel& v) const
{
    auto pairs = Q();
    for (const TLevel::TPair& p : v.pairs)
        pairs->append(pairWire(p));
    auto w = Q(S(v.id), B(v.active), S(v.allinfo), I(v.usercount), I(v.stage), I(v.round), B(v.stgActive), B(false),
               B(v.gmActive), std::move(pairs));
    // A group league's level carries an eleventh value, an empty list, after the ten that both
    // kinds share.
    if (l.group)
        w->append(Q());
    return w;
}

TKQSERObjectPtr TKQLocalLeague::participationWire(const TLeague& l, const TLevel& v, const QString& userId) const
{
    // Stays an empty list when the user has no pairing, as during registration, so the record's
    // last value is present in either case.
    TKQSERObjectPtr pair = Q();
    for (const TLevel::TPair& p : v.pairs)
        if (p.id1 == userId || p.id2 == userId)
            pair = pairWire(p);
    // The counts of the whole league are those of its stage here; everyone still plays.
    const TLevel::TTally t = v.tally.value(userId);
    return Q(S(l.id), S(v.id), S(userId), S(nickOf(userId)), I(0), I(t.won), I(t.lost), I(t.drawn), I(t.won), I(t.lost),
             I(t.drawn), I(leagueScore(t)), I(0), B(v.active), I(0), std::move(pair));
}

// Players appear in the order they registered, each with the score worked out from his tally;
// someone who has not finished a game has an empty tally.
TKQSERObjectPtr TKQLocalLeague::rosterWire(const TLevel& v) const
{
    auto users = Q();
    for (const QString& id : v.players)
        users->append(Q(S(id), S(nickOf(id)), I(0), I(0), I(leagueScore(v.tally.value(id))), I(0)));
    return Q(S(v.id), std::move(users));
}

// Pairs neighbours in order of registration: five players give first with second, third with
// fourth, and the fifth alone in state 8. Earlier pairings of the level are dropped, along with
// their results and notes.
void TKQLocalLeague::makePairs(const TLeague& l, TLevel& v)
{
    v.pairs.clear();
    // Reads parts 4 and 5, counted from 0, of the league id: its running number and its date. The
    // id's layout in handle and addSample must therefore keep these places.
    const QString number = l.id.section(QLatin1Char('~'), 4, 4), date = l.id.section(QLatin1Char('~'), 5, 5);
    for (int i = 0; i < v.players.size(); i += 2) {
        TLevel::TPair p;
        // i steps over players by two, so i = 0 is table 1 and i = 2 is table 2. For Go, level
        // code 21, league 7 and a date D, the second pairing gets the id 3~0~21~D-7~2~1~2.
        const int table = i / 2 + 1;
        // Group 1, table n: the last two parts of a league game's id.
        p.gmid = QStringLiteral("3~%1~%2~%3-%4~%5~1~%6").arg(l.chess).arg(v.code).arg(date, number).arg(i).arg(table);
        p.id1 = v.players[i];
        if (i + 1 < v.players.size()) {
            p.id2 = v.players[i + 1];
            p.status = 0;
        } else {
            p.status = 8;
        }
        v.pairs.append(p);
    }
}

TKQSERObjectPtr TKQLocalLeague::leagueWire(const TLeague& l) const
{
    auto levels = Q();
    for (const TLevel& v : l.levels)
        levels->append(levelWire(l, v));
    return Q(S(l.id), S(l.allinfo), S(l.stginfo), B(false), std::move(levels));
}

// Moves a level through its stages and returns false, with nothing changed, when the step does not
// fit its state. Another league goes 1, 2, 3, 4, 99 and a group league 1, 2, 99, where 99 means
// over. Once active is false no step is accepted any more.
bool TKQLocalLeague::applyStage(const TLeague& l, TLevel& v, qint32 opeid)
{
    const qint32 last = l.group ? 2 : 4;
    if (!v.active)
        return false;
    switch (opeid) {
    case 0: // end the running stage
        if (v.stage < 2 || !v.stgActive)
            return false;
        // Ending a stage closes play as well, so a stage that is continued or newly started waits
        // for a manager to open play again.
        v.stgActive = false;
        v.gmActive = false;
        return true;
    case 1: // continue the ended stage
        if (v.stage < 2 || v.stgActive)
            return false;
        v.stgActive = true;
        return true;
    case 2: // start the next stage; after the last the level is over
        // Stage 1 may be left at once; any later stage must first be ended with code 0. Example:
        // in stage 2 with stgActive true the step is refused, and after code 0 it leads to stage
        // 3, or to 99 in a group league.
        if (v.stage != 1 && (v.stgActive || v.stage > last))
            return false;
        v.stage = v.stage == last ? 99 : v.stage + 1;
        v.stgActive = v.stage < 99;
        v.active = v.stage < 99;
        return true;
    default:
        return false;
    }
}

// The order of the checks sets who may do what: handleAnyone takes its requests first, player
// requests come next, and only then does the manager test apply. A request placed after that test
// is closed to ordinary users.
void TKQLocalLeague::handle(const QString& userId, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader body(m.MSG_Body.get());
    const qint32 op = m.get_Head_Operation();
    // The senders get a plain pointer to an object that is released when the reply is done, so
    // they must finish with it during the call.
    const auto reply = [&](qint32 replyOp, TKQSERObjectPtr v) { m_send(userId, replyOp, v.get()); };
    const auto refuse = [&](qint32 errOp, qint32 code) { reply(errOp, I(code)); };
    // An absent value or one of another type reads as an empty text, which the lookups below then
    // answer with NoLeague instead of failing here.
    const QString text0 = body.get<QString>(0).value_or(QString());
    const QString text1 = body.get<QString>(1).value_or(QString());

    if (handleAnyone(userId, m))
        return;
    if (op == Register || op == Ready || op == Withdraw) {
        // The id may be the whole body or the first value of a list; both forms are accepted.
        handlePlayer(userId, op, TKQTrsBodyReader::as<QString>(m.MSG_Body.get()).value_or(text0));
        return;
    }
    // Every other league operation is the contest managers' alone.
    if (!isManager(userId)) {
        switch (op) {
        case CreatePs:
            return refuse(CreatePsErr, NotManager);
        case DelPs:
            return refuse(DelPsErr, NotManager);
        case StagePs:
            return refuse(StagePsErr, NotManager);
        case GamePs:
            return refuse(GamePsErr, NotManager);
        case Info:
            return refuse(InfoErr, NotManager);
        case CreateGrp:
            return refuse(CreateGrpErr, NotManager);
        case DelGrp:
            return refuse(DelGrpErr, NotManager);
        case StageGrp:
            return refuse(StageGrpErr, NotManager);
        case PairsPs:
            return refuse(PairsPsErr, NotManager);
        case PairsOpePs:
            return refuse(PairsOpePsErr, NotManager);
        default:
            return; // the score switch and the group registrations have no refusal
        }
    }

    switch (op) {
    case CreatePs:
    case CreateGrp: {
        const bool group = op == CreateGrp;
        // Values outside the three chess types are pulled to the nearest one, so 7 becomes 2 and
        // -1 becomes 0.
        const qint32 chess = qBound(0, body.get<qint32>(0).value_or(0), 2);
        TLeague l;
        l.group = group;
        l.chess = chess;
        // One counter serves both kinds of league, which keeps their ids apart even when they are
        // created on the same day.
        const int n = m_next++;
        const QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        l.id = QStringLiteral("1~%1~%2~%3~%4~%5")
                   .arg(chess)
                   .arg(group ? 2 : 1)
                   .arg(QDate::currentDate().year())
                   .arg(n)
                   .arg(date);
        l.allinfo = text1;
        for (int i = 0; i < LevelsPerLeague; ++i) {
            TLevel v;
            // Codes run upward from 21, or from 41 in a group league. Registration finds a
            // player's level by this code, so it has to agree with what get_JSCntCodeByScore
            // returns.
            v.code = (group ? 41 : 21) + i;
            // The league's number is part of the level id because ready and withdraw requests name
            // a level without its league.
            v.id = QStringLiteral("2~%1~%2~%3-%4").arg(chess).arg(v.code).arg(date).arg(n);
            l.levels.append(v);
        }
        m_leagues.append(l);
        const TKQSERObjectPtr w = leagueWire(l);
        m_sendAll(group ? CreateGrpOk : CreatePsOk, w.get());
        return;
    }
    case DelPs:
    case DelGrp: {
        const bool group = op == DelGrp;
        const qint32 errOp = group ? DelGrpErr : DelPsErr;
        TLeague* l = league(text0);
        // The request must match the league's kind: a group league cannot be deleted through the
        // other operation, nor the reverse.
        if (!l || l->group != group)
            return refuse(errOp, NoLeague);
        const bool allsub = body.get<bool>(2).value_or(false), whole = body.get<bool>(3).value_or(false);
        // The whole flag wins over the one for all levels. Clearing all levels keeps the league
        // itself with an empty list, and only the deletion of a single level needs a valid level
        // id.
        if (whole) {
            m_leagues.removeIf([&](const TLeague& each) { return each.id == text0; });
        } else if (allsub) {
            l->levels.clear();
        } else {
            if (!level(*l, text1))
                return refuse(errOp, NoLeague);
            l->levels.removeIf([&](const TLevel& v) { return v.id == text1; });
        }
        // The level id goes out empty when more than one level was meant; the two flags tell the
        // receivers how much to remove.
        const TKQSERObjectPtr w = Q(S(text0), S(whole || allsub ? QString() : text1), B(allsub), B(whole));
        m_sendAll(group ? DelGrpOk : DelPsOk, w.get());
        return;
    }
    case StagePs:
    case StageGrp:
    case GamePs: {
        const bool group = op == StageGrp;
        const qint32 errOp = op == StagePs ? StagePsErr : op == StageGrp ? StageGrpErr : GamePsErr;
        TLeague* l = league(text0);
        // For GamePs group is false, so play can be opened and closed only in leagues that are not
        // group leagues.
        TLevel* v = l && l->group == group ? level(*l, text1) : nullptr;
        if (!v)
            return refuse(errOp, NoLeague);
        const qint32 opeid = body.get<qint32>(2).value_or(-1);
        if (op == GamePs) {
            // Play opens or closes only in a running stage 3 or 4. The last test refuses a request
            // that would change nothing, such as opening play that is already open.
            if (!v->active || !v->stgActive || (v->stage != 3 && v->stage != 4) || (opeid != 0 && opeid != 1) ||
                v->gmActive == (opeid == 1))
                return refuse(errOp, NotNow);
            v->gmActive = opeid == 1;
        } else if (!applyStage(*l, *v, opeid)) {
            // applyStage has already changed the level when this test passes, so the next branch
            // sees the new stage. Pairings are made only on the step into stage 3; continuing an
            // ended stage 3 with code 1 keeps them and their results.
            return refuse(errOp, NotNow);
        } else if (!group && opeid == 2 && v->stage == 3) {
            makePairs(*l, *v);
        }
        // The answer to the operation (which the manager's window applies), then the
        // level's new state for everyone, as it stands.
        reply(op == StagePs ? StagePsOk : op == StageGrp ? StageGrpOk : GamePsOk, Q(S(text0), S(text1), I(opeid)));
        const TKQSERObjectPtr lw = levelWire(*l, *v);
        m_sendAll(group ? LevelGrpChanged : LevelPsChanged, lw.get());
        return;
    }
    case Info: {
        TLeague* l = league(text0);
        // An empty level id means the league's texts alone are edited, while an id that is given
        // must exist.
        TLevel* v = l && !text1.isEmpty() ? level(*l, text1) : nullptr;
        if (!l || (!text1.isEmpty() && !v))
            return refuse(InfoErr, NoLeague);
        const QString all = body.get<QString>(2).value_or(QString());
        const QString stg = body.get<QString>(3).value_or(QString());
        const QString sub = body.get<QString>(4).value_or(QString());
        // The texts are replaced as a whole, so one left out of the request is cleared.
        l->allinfo = all;
        l->stginfo = stg;
        if (v)
            v->allinfo = sub;
        const TKQSERObjectPtr w = Q(S(text0), S(text1), S(all), S(stg), S(sub));
        m_sendAll(InfoOk, w.get());
        return;
    }
    case ScoreSwitch: {
        // 1 opens the score contests and 2 closes them; any other number, or none, is ignored
        // without an answer.
        const qint32 ope = roomOf(m.MSG_Body.get()).value_or(0);
        if (ope != 1 && ope != 2)
            return;
        m_scoreOpen = ope == 1;
        const TKQSERObjectPtr w = B(m_scoreOpen);
        m_sendAll(ScoreSwitchOk, w.get());
        return;
    }
    case PairsPs: {
        TLeague* l = league(text0);
        TLevel* v = l && !l->group ? level(*l, text1) : nullptr;
        if (!v)
            return refuse(PairsPsErr, NoLeague);
        auto pairs = Q();
        for (const TLevel::TPair& p : v->pairs)
            pairs->append(pairWire(p));
        reply(PairsPsOk, Q(S(text0), S(text1), std::move(pairs)));
        return;
    }
    case PairsOpePs:
        pairOperation(userId, m);
        return;
    case GrpRegs:
        // No group has registered for a group score contest on this server.
        reply(GrpRegsOk, Q());
        return;
    default:
        return;
    }
}

void TKQLocalLeague::addSample(const QString& name)
{
    TLeague l;
    l.chess = 0;
    // Has the same parts in the same places as an id made in handle, because makePairs reads the
    // number and date from it.
    l.id = QStringLiteral("1~0~1~2026~%1~2026-12-27").arg(m_next++);
    l.allinfo = name;
    for (int i = 0; i < LevelsPerLeague; ++i) {
        TLevel v;
        v.code = 21 + i;
        v.id = QStringLiteral("2~0~%1~2026-12-27-sample").arg(v.code);
        // The sample levels start in a running stage 2, so users can register without a manager's
        // step. Nothing is sent here; clients learn of the league when they log in.
        v.stage = 2;
        v.stgActive = true;
        l.levels.append(v);
    }
    m_leagues.append(l);
}

void TKQLocalLeague::loggedIn(const QString& userId)
{
    // Leagues are sent in the form that announces a new one. They go first because the user's own
    // records that follow refer to them by league and level id.
    for (const TLeague& l : std::as_const(m_leagues)) {
        const TKQSERObjectPtr w = leagueWire(l);
        m_send(userId, l.group ? CreateGrpOk : CreatePsOk, w.get());
    }
    // His own records of the levels he plays in, so that his league buttons offer what
    // his registration allows.
    for (const TLeague& l : std::as_const(m_leagues))
        for (const TLevel& v : l.levels)
            if (v.players.contains(userId)) {
                const TKQSERObjectPtr own = Q(S(userId), S(nickOf(userId)), participationWire(l, v, userId));
                m_send(userId, OwnRecordOk, own.get());
            }
    // Whether the score contests run, so that the managers' window shows it from the start.
    const TKQSERObjectPtr open = B(m_scoreOpen);
    m_send(userId, ScoreSwitchOk, open.get());
}

void TKQLocalLeague::levelChanged(const TLeague& l, const TLevel& v) const
{
    const TKQSERObjectPtr lw = levelWire(l, v);
    m_sendAll(l.group ? LevelGrpChanged : LevelPsChanged, lw.get());
}

// Called after userId was added to the ready list. With A and B paired, A's declaration sets state
// 1 and tells everyone; B's then empties both entries, sets state 4 and opens the game. A player
// without an unplayed pairing just stays on the list.
void TKQLocalLeague::readyFor(TLeague& l, TLevel& v, const QString& userId)
{
    // His pairing of the running stage that has not been played yet.
    TLevel::TPair* pair = nullptr;
    for (TLevel::TPair& p : v.pairs)
        if ((p.id1 == userId || p.id2 == userId) && (p.status == 0 || p.status == 1))
            pair = &p;
    if (!pair)
        return;
    if (!v.ready.contains(pair->id1) || !v.ready.contains(pair->id2)) {
        pair->status = 1;
        levelChanged(l, v);
        return;
    }
    // Both leave the ready list as the game begins, so a withdrawal sent after this is refused.
    v.ready.removeAll(pair->id1);
    v.ready.removeAll(pair->id2);
    pair->status = 4;
    const qint32 rmid = m_openGame ? m_openGame(l.chess, v.id, pair->gmid, {pair->id1, pair->id2}) : 0;
    // The new game for every contest area, then the pairing's new state.
    auto row = Q();
    KQLocalGameFields(
        *row, {pair->gmid, rmid, pair->id1, nickOf(pair->id1), 0, pair->id2, nickOf(pair->id2), 0, 4, -1, QString()});
    // The message is a list of games, here with a single entry.
    const TKQSERObjectPtr games = Q(std::move(row));
    m_sendAll(NewGame, games.get());
    levelChanged(l, v);
}

// Books the result of a running game and returns whether a pairing took it. Only state 4 is
// accepted and it becomes 5 at once, so a second report of the same game returns false and does
// not count twice.
bool TKQLocalLeague::gameOver(const QString& gameId, const QString& winnerId, const QString& score)
{
    for (TLeague& l : m_leagues)
        for (TLevel& v : l.levels)
            for (TLevel::TPair& p : v.pairs) {
                if (p.gmid != gameId || p.status != 4)
                    continue;
                p.status = 5;
                // 1 or 2 names the winning side; an id that belongs to neither player, such as an
                // empty one for a draw, gives 3 and adds a drawn game to both tallies.
                p.winner = winnerId == p.id1 ? 1 : winnerId == p.id2 ? 2 : 3;
                p.score = score;
                TLevel::TTally& t1 = v.tally[p.id1];
                TLevel::TTally& t2 = v.tally[p.id2];
                if (p.winner == 3) {
                    ++t1.drawn;
                    ++t2.drawn;
                } else {
                    ++(p.winner == 1 ? t1 : t2).won;
                    ++(p.winner == 1 ? t2 : t1).lost;
                }
                const TKQSERObjectPtr status = Q(S(v.id), S(gameId), I(5), I(p.winner), S(score));
                m_sendAll(GameStatus, status.get());
                levelChanged(l, v);
                return true;
            }
    return false;
}

// The id means a league when registering, but a level when declaring ready or withdrawing.
void TKQLocalLeague::handlePlayer(const QString& userId, qint32 op, const QString& id)
{
    const qint32 errOp = op == Register ? RegisterErr : op == Ready ? ReadyErr : WithdrawErr;
    // Unlike the refusals in handle, which are a bare code, these also carry the id they refer to.
    const auto refuse = [&](qint32 code) { m_send(userId, errOp, Q(S(id), I(code)).get()); };
    if (op == Register) {
        // The league's level of the user's score band, open for registration.
        TLeague* l = league(id);
        if (!l || l->group)
            return refuse(NoLeague);
        // The player does not choose his level: his score for the league's chess type decides it,
        // and if the league has no level with that code he is refused with NotNow.
        const qint32 code = get_JSCntCodeByScore(m_scoreOf ? m_scoreOf(userId, l->chess) : 0);
        for (TLevel& v : l->levels) {
            if (v.code != code)
                continue;
            if (!v.active || v.stage != 2 || !v.stgActive)
                return refuse(NotNow);
            if (v.players.contains(userId))
                return refuse(AlreadyIn);
            // The player list and the count must grow together, since levelWire sends the count
            // while pairing uses the list.
            v.players << userId;
            ++v.usercount;
            m_send(userId, RegisterOk, Q(S(l->id), S(v.id)).get());
            // Everyone's lists (the managers' window among them) count him.
            levelChanged(*l, v);
            return;
        }
        return refuse(NotNow);
    }
    // A ready declaration or its withdrawal: a level of his in a playing stage.
    for (TLeague& l : m_leagues)
        if (TLevel* v = level(l, id)) {
            if (!v->players.contains(userId))
                return refuse(NoLeague);
            if (!v->active || (v->stage != 3 && v->stage != 4) || !v->stgActive || !v->gmActive)
                return refuse(NotNow);
            if (op == Ready) {
                if (v->ready.contains(userId))
                    return refuse(AlreadyIn);
                v->ready << userId;
                // The player's own answer goes out before readyFor, which may open the game and
                // send the new state to everyone.
                m_send(userId, ReadyOk, S(v->id).get());
                readyFor(l, *v, userId);
            } else {
                if (v->ready.removeAll(userId) == 0)
                    return refuse(NotNow);
                m_send(userId, WithdrawOk, S(v->id).get());
                // Takes the pairing back from waiting for the opponent to its untouched state;
                // pairings in other states are left as they are.
                for (TLevel::TPair& p : v->pairs)
                    if ((p.id1 == userId || p.id2 == userId) && p.status == 1) {
                        p.status = 0;
                        levelChanged(l, *v);
                    }
            }
            return;
        }
    refuse(NoLeague);
}

// Returns true when the request was dealt with here, even if no answer was sent, so that handle
// stops; false passes it on to the player and manager checks.
bool TKQLocalLeague::handleAnyone(const QString& userId, const TKQGONETSERMessage& m)
{
    const qint32 op = m.get_Head_Operation();
    const TKQTrsBodyReader body(m.MSG_Body.get());
    const auto reply = [&](qint32 replyOp, TKQSERObjectPtr v) { m_send(userId, replyOp, v.get()); };
    switch (op) {
    case Roster:
    case Results: {
        // The level id is the body itself; results only for a level that is over.
        const QString id =
            TKQTrsBodyReader::as<QString>(m.MSG_Body.get()).value_or(body.get<QString>(0).value_or(QString()));
        for (const TLeague& l : std::as_const(m_leagues))
            for (const TLevel& v : l.levels)
                if (v.id == id) {
                    // Leaves only the inner loop. No result is sent for a level that is still
                    // going on, and the request ends at the empty answer below.
                    if (op == Results && v.stage < 99)
                        break;
                    reply(op == Roster ? RosterOk : ResultsOk, rosterWire(v));
                    return true;
                }
        // An unknown level, or results asked for too early, gets the id with an empty list instead
        // of a refusal.
        reply(op == Roster ? RosterOk : ResultsOk, Q(S(id), Q()));
        return true;
    }
    case Search: {
        const bool byId = body.get<bool>(0).value_or(false);
        const QString text = body.get<QString>(1).value_or(QString());
        const QString id = m_findUser ? m_findUser(byId, text) : QString();
        if (id.isEmpty()) {
            reply(SearchErr, I(NoUser));
            return true;
        }
        // Gathers one record for each level the user is registered in; a known user without any
        // gets an empty list, not an error.
        auto parts = Q();
        for (const TLeague& l : std::as_const(m_leagues))
            for (const TLevel& v : l.levels)
                if (v.players.contains(id))
                    parts->append(participationWire(l, v, id));
        reply(SearchOk, Q(S(id), S(nickOf(id)), std::move(parts)));
        return true;
    }
    case OwnRecord: {
        // Only one's own record: the id asked for is the requester's.
        const QString levelId = body.get<QString>(2).value_or(QString());
        for (const TLeague& l : std::as_const(m_leagues))
            for (const TLevel& v : l.levels)
                if (v.id == levelId && v.players.contains(userId)) {
                    reply(OwnRecordOk, Q(S(userId), S(nickOf(userId)), participationWire(l, v, userId)));
                    return true;
                }
        return true; // this request has no refusal
    }
    default:
        return false;
    }
}

// Lets a manager set the note, and with some codes the state, of several pairings at once. The
// body holds the league, the level, the code, the note and a list of game ids.
void TKQLocalLeague::pairOperation(const QString& userId, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader body(m.MSG_Body.get());
    const QString root = body.get<QString>(0).value_or(QString());
    const QString sub = body.get<QString>(1).value_or(QString());
    const qint32 opmk = body.get<qint32>(2).value_or(-1);
    const QString note = body.get<QString>(3).value_or(QString());
    const auto refuse = [&](qint32 code) { m_send(userId, PairsOpePsErr, I(code).get()); };
    TLeague* l = league(root);
    TLevel* v = l && !l->group ? level(*l, sub) : nullptr;
    if (!v)
        return refuse(NoLeague);
    QStringList ids;
    const TKQTrsBodyReader list = body.sub(4);
    for (int i = 0; i < list.count(); ++i)
        if (const std::optional<QString> id = list.get<QString>(i))
            ids << *id;
    // Code 0 changes the notes; 4 to 6 also the state (as the client's table shows it).
    if (ids.isEmpty() || (opmk != 0 && (opmk < 4 || opmk > 6)))
        return refuse(NotNow);
    // All ids are checked before the first change, so one unknown id refuses the whole request and
    // leaves the pairings untouched.
    for (const QString& id : ids)
        if (std::none_of(v->pairs.cbegin(), v->pairs.cend(), [&](const TLevel::TPair& p) { return p.gmid == id; }))
            return refuse(NoPairing);
    for (TLevel::TPair& p : v->pairs) {
        if (!ids.contains(p.gmid))
            continue;
        // The note is replaced for every code, so an empty one erases what was there.
        p.note = note;
        // The state set here steers the other methods: 0 lets readyFor pick the pairing up again,
        // 4 lets gameOver accept a result for it, and 3 is passed over by both.
        if (opmk == 4)
            p.status = 3;
        else if (opmk == 5)
            p.status = 0;
        else if (opmk == 6)
            p.status = 4;
    }
    auto idWires = Q();
    for (const QString& id : ids)
        idWires->append(S(id));
    m_send(userId, PairsOpePsOk, Q(S(root), S(sub), I(opmk), S(note), std::move(idWires)).get());
    // Everyone sees the level's pairings as they now stand.
    const TKQSERObjectPtr lw = levelWire(*l, *v);
    // The non-group operation is always right here, because group leagues were refused at the
    // lookup above.
    m_sendAll(LevelPsChanged, lw.get());
}
