// The local server's Chinese-chess and chess lessons: a teacher opens a lesson room, the
// teacher's board operations reach the pupils in the room (and only the teacher's), and a
// pupil who enters is sent the room's state followed by the operations since the board was
// last cleared, so that the pupil's board shows what the teacher's shows.
#include "CKQLocalServer.h"
#include "CKQLocalWire.h"
#include "protocol/CKQTrsBodyReader.h"

using namespace KQWire;

namespace {

constexpr qint32 T_REPLY = 1;

// The lesson requests of a game: the room's creation and the first and last board
// operation (every second number, the reply one above).
struct TLessonOps
{
    qint32 chess, create, first, last;
};
constexpr TLessonOps kLessons[] = {{KQChessType::ChineseChess, 20210, 20300, 20332},
                                   {KQChessType::Chess, 30210, 30300, 30332}};

const TLessonOps* lessonOf(qint32 op)
{
    for (const TLessonOps& l : kLessons)
        if (op == l.create || (op >= l.first && op <= l.last))
            return &l;
    return nullptr;
}

} // namespace

void TKQLocalServer::makeChessLessons()
{
    for (const TLessonOps& l : kLessons) {
        m_handlers.insert(l.create, &TKQLocalServer::onChessLessonCreate);
        for (qint32 op = l.first; op <= l.last; op += 2)
            m_handlers.insert(op, &TKQLocalServer::onChessLessonBoard);
    }
    // A pupil gives the microphone back (of any lesson room).
    m_handlers.insert(501, &TKQLocalServer::onLessonMicBack);
    // The recorded lessons: a page of the list and one recording, of each game.
    for (qint32 op : {20354, 20356, 30354, 30356})
        m_handlers.insert(op, &TKQLocalServer::onChessLessonVideos);
    for (int g = 0; g < 2; ++g)
        m_lessonVideos[g] = std::make_unique<TKQLocalLessonVideos>(g + 2, m_opt.lessonVideoDir);
}

void TKQLocalServer::onLessonMicBack(TSession& s, const TKQGONETSERMessage& m)
{
    const auto rmid = roomOf(m.MSG_Body.get());
    if (!rmid || !m_hall.rooms.contains(*rmid) || !m_hall.rooms[*rmid].users.contains(s.userId) ||
        m_hall.rooms[*rmid].type != KQRoomType::Lesson) {
        log(QStringLiteral("ignored: a microphone given back outside the user's lesson room"));
        return;
    }
    const TKQLocalRoom& r = m_hall.rooms[*rmid];
    // The teacher holds the microphone again (mark 3: taken back).
    sendToRoom(r, T_REPLY, 502, Q(I(r.num), S(r.owner), I(3)).get());
}

void TKQLocalServer::onChessLessonVideos(TSession& s, const TKQGONETSERMessage& m)
{
    const qint32 op = m.get_Head_Operation();
    const TKQLocalLessonVideos& store = *m_lessonVideos[op >= 30000 ? 1 : 0];
    const TKQTrsBodyReader b(m.MSG_Body.get());
    if (op % 10000 == 354) {
        const qint32 key = b.get<qint32>(0).value_or(0);
        auto list = Q();
        for (const TKQLocalLessonVideo& v :
             store.page(key, b.get<QString>(1).value_or(QString()), b.get<qint32>(2).value_or(0)))
            list->append(Q(S(v.id), S(v.owner), S(v.name), S(v.type), I(v.access), I(v.price), S(v.uploaded),
                           S(v.language), I(v.seconds)));
        send(s, T_REPLY, op + 1, Q(I(key), std::move(list)));
        return;
    }
    const TKQLocalLessonVideo* v =
        store.find(b.get<QString>(0).value_or(QString()), b.get<QString>(1).value_or(QString()));
    if (!v) {
        log(QStringLiteral("ignored: a recorded lesson that is not offered"));
        return;
    }
    send(s, T_REPLY, op + 1, R(v->data));
}

void TKQLocalServer::onChessLessonCreate(TSession& s, const TKQGONETSERMessage& m)
{
    const TLessonOps* game = lessonOf(m.get_Head_Operation());
    if (!game)
        return;
    const TKQTrsBodyReader b(m.MSG_Body.get());
    TKQLocalRoom& r = openRoom(KQRoomType::Lesson, b.get<QString>(0).value_or(QString()), s.userId);
    r.chess = game->chess;
    r.sound = b.get<bool>(1).value_or(false);
    if (b.get<bool>(2).value_or(false))
        r.pwd = b.get<QString>(3).value_or(QString());
    m_chessLessonOps[r.num].clear();
    send(s, T_REPLY, game->create + 1, Q(I(r.num), B(r.sound)));
    sendRoomUpdate(r);
}

void TKQLocalServer::onChessLessonBoard(TSession& s, const TKQGONETSERMessage& m)
{
    const qint32 op = m.get_Head_Operation();
    const TLessonOps* game = lessonOf(op);
    const auto rmid = roomOf(m.MSG_Body.get());
    if (!game || !rmid || !m_hall.rooms.contains(*rmid) || m_hall.rooms[*rmid].owner != s.userId ||
        m_hall.rooms[*rmid].type != KQRoomType::Lesson || m_hall.rooms[*rmid].chess != game->chess) {
        log(QStringLiteral("ignored: a lesson command from someone who does not teach in that room"));
        return;
    }
    auto& kept = m_chessLessonOps[*rmid];
    // After a clearing the earlier operations no longer show on the board.
    if (op == game->first)
        kept.clear();
    kept.emplace_back(op + 1, copy(m.MSG_Body.get()));
    sendToRoom(m_hall.rooms[*rmid], T_REPLY, op + 1, m.MSG_Body.get(), {s.userId});
}

void TKQLocalServer::sendChessLessonEntry(TSession& s, const TKQLocalRoom& r)
{
    const qint32 state = r.chess == KQChessType::Chess ? 30334 : 20334;
    const TKQLocalUser owner = m_hall.users.value(r.owner);
    // An empty board in the room's state; the operations kept follow.
    auto body = Q(I(r.num), B(r.sound), S(r.owner), S(owner.nick), I(owner.chessLevel), S(r.owner), I(0), B(true),
                  B(true), I(-1), S(QString()), I(0), textList(r.users), Q(), Q());
    body->append(Q());
    body->append(Q());
    body->append(Q());
    body->append(Q());
    send(s, T_REPLY, state, std::move(body));
    const auto it = m_chessLessonOps.find(r.num);
    if (it == m_chessLessonOps.end())
        return;
    for (const auto& [op, kept] : it->second)
        send(s, T_REPLY, op, copy(kept.get()));
}
