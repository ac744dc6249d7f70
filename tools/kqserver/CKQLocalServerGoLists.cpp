// The Go lists of the record and lesson dialogs: a user's stored games page by page and one
// record's text, the courseware collections (sample collections of the stored records, one
// of them paid, one private) and the Go recorded lessons (a sample and the *.sgd files of the
// recorded-lesson folder). A paid item costs its price once; a private one needs its password.
// The relayed-game and broadcast record lists: pages of the Go games relayed here and of the
// Go broadcasts that ended (1400, 1402), and one record with its diagrams, for a lesson room
// (1404) or the review room (1408, 1410).
#include "CKQLocalServer.h"
#include "CKQLocalWire.h"

#include "protocol/CKQTrsBodyReader.h"

using namespace KQWire;

namespace {

constexpr qint32 T_REPLY = 1;
constexpr qint32 kUserRecords = 125, kUserRecord = 128, kCourseList = 170, kCourse = 172, kVideoList = 180,
                 kVideo = 182;
constexpr qint32 kCopperLacking = 15016;
constexpr qint32 kFree = 1, kPaid = 2, kPrivate = 3;
constexpr qint32 kRelayedList = 1400, kBroadcastList = 1402, kRelayedRecord = 1404, kReviewRelayedRecord = 1408,
                 kReviewBroadcastRecord = 1410;

struct TCourse
{
    const char* id;
    const char* name;
    const char* type;
    qint32 access;
    qint32 price;
    const char* password;
};
// The records of each collection are the stored sample games.
constexpr TCourse kCourses[] = {
    {"CW1", "Opening patterns", "Openings", kFree, 0, ""},
    {"CW2", "Middle-game problems", "Problems", kPaid, 5000, ""},
    {"CW3", "Club lessons", "Lessons", kPrivate, 0, "club"},
};

} // namespace

void TKQLocalServer::makeGoLists()
{
    for (qint32 op : {kUserRecords, kUserRecord, kCourseList, kCourse, kVideoList, kVideo})
        m_handlers.insert(op, &TKQLocalServer::onGoLists);
    for (qint32 op : {kRelayedList, kBroadcastList, kRelayedRecord, kReviewRelayedRecord, kReviewBroadcastRecord})
        m_handlers.insert(op, &TKQLocalServer::onGoRelayRecords);
    m_goVideos = std::make_unique<TKQLocalLessonVideos>(1, m_opt.lessonVideoDir);
}

bool TKQLocalServer::payOnce(TSession& s, const QString& item, qint32 price)
{
    if (price <= 0 || m_paid.contains({s.userId, item}))
        return true;
    if (!m_money->change(s.userId, TKQLocalMoney::Copper, -qint64(price))) {
        send(s, T_REPLY, -1, Q(I(kCopperLacking)));
        return false;
    }
    m_paid.insert({s.userId, item});
    m_money->holdings(s.userId);
    return true;
}

void TKQLocalServer::onGoLists(TSession& s, const TKQGONETSERMessage& m)
{
    const qint32 op = m.get_Head_Operation();
    const TKQTrsBodyReader b(m.MSG_Body.get());
    switch (op) {
    case kUserRecords: {
        // [user, page]: that user's games, newest first.
        auto list = Q();
        for (const TKQLocalRecord* r : m_records.page(TKQLocalRecords::KeyUserId, b.get<QString>(0).value_or(QString()),
                                                      b.get<qint32>(1).value_or(0)))
            list->append(TKQLocalRecords::wire(*r));
        send(s, T_REPLY, op + 1, std::move(list));
        return;
    }
    case kUserRecord: {
        const TKQLocalRecord* r = m_records.find(b.value<QString>().value_or(b.get<QString>(0).value_or(QString())));
        if (!r) {
            log(QStringLiteral("ignored: a record that is not stored"));
            return;
        }
        send(s, T_REPLY, op + 1, S(r->sgf));
        return;
    }
    case kCourseList: {
        // [key, text, page]: 1000 by type, 1002 by id, 1004 by uploader, anything else all.
        const qint32 key = b.get<qint32>(0).value_or(0);
        const QString text = b.get<QString>(1).value_or(QString());
        auto list = Q();
        if (b.get<qint32>(2).value_or(0) == 0)
            for (const TCourse& c : kCourses) {
                const bool hit =
                    (key == 1000 && text == QLatin1String(c.type)) || (key == 1002 && text == QLatin1String(c.id)) ||
                    (key == 1004 && text == QLatin1String("teacher")) || (key != 1000 && key != 1002 && key != 1004);
                if (hit)
                    list->append(Q(S(QLatin1String(c.id)), S(QStringLiteral("teacher")), S(QLatin1String(c.name)),
                                   S(QLatin1String(c.type)), I(c.access), I(c.price),
                                   S(QStringLiteral("2026-01-01 10:00:00")), S(QStringLiteral("English"))));
            }
        send(s, T_REPLY, op + 1, Q(I(key), std::move(list)));
        return;
    }
    case kCourse: {
        const QString id = b.get<QString>(0).value_or(QString());
        const QString pwd = b.get<QString>(1).value_or(QString());
        for (const TCourse& c : kCourses) {
            if (id != QLatin1String(c.id))
                continue;
            if (c.access == kPrivate && pwd != QLatin1String(c.password)) {
                log(QStringLiteral("ignored: %1 asks for the private collection %2 without its password")
                        .arg(s.userId, id));
                return;
            }
            if (!payOnce(s, id, c.price))
                return;
            // A collection of the stored games, one SGF game after another.
            QString collection;
            for (const TKQLocalRecord* r : m_records.page(TKQLocalRecords::KeyAll, QString(), 0))
                collection += r->sgf;
            send(s, T_REPLY, op + 1, S(collection));
            return;
        }
        log(QStringLiteral("ignored: no collection %1").arg(id));
        return;
    }
    case kVideoList: {
        const qint32 key = b.get<qint32>(0).value_or(0);
        auto list = Q();
        for (const TKQLocalLessonVideo& v :
             m_goVideos->page(key, b.get<QString>(1).value_or(QString()), b.get<qint32>(2).value_or(0)))
            list->append(Q(S(v.id), S(v.owner), S(v.name), S(v.type), I(v.access), I(v.price), S(v.uploaded),
                           S(v.language), I(v.seconds)));
        send(s, T_REPLY, op + 1, Q(I(key), std::move(list)));
        return;
    }
    case kVideo: {
        const QString id = b.get<QString>(0).value_or(QString());
        const TKQLocalLessonVideo* v = m_goVideos->find(id, b.get<QString>(1).value_or(QString()));
        if (!v) {
            log(QStringLiteral("ignored: a recorded lesson that is not offered"));
            return;
        }
        if (v->access == kPaid && !payOnce(s, id, v->price))
            return;
        send(s, T_REPLY, op + 1, R(v->data));
        return;
    }
    default:
        return;
    }
}

void TKQLocalServer::onGoRelayRecords(TSession& s, const TKQGONETSERMessage& m)
{
    const qint32 op = m.get_Head_Operation();
    const TKQTrsBodyReader b(m.MSG_Body.get());
    if (op == kRelayedList || op == kBroadcastList) {
        // [I key, S text, I room, I page]: 1003 every record, 1004 a player's, 1002 one id's.
        const qint32 rmid = b.get<qint32>(2).value_or(0);
        auto list = Q();
        for (const TKQLocalRelayRecord* r :
             m_relayRecords.search(KQChessType::Go, op == kBroadcastList, b.get<qint32>(0).value_or(0),
                                   b.get<QString>(1).value_or(QString()), b.get<qint32>(3).value_or(0)))
            list->append(TKQLocalRelayRecords::wire(*r));
        send(s, T_REPLY, op + 1, Q(I(rmid), std::move(list)));
        return;
    }
    // [I room, S record id]
    const qint32 rmid = b.get<qint32>(0).value_or(0);
    const TKQLocalRelayRecord* r =
        m_relayRecords.find(KQChessType::Go, op == kReviewBroadcastRecord, b.get<QString>(1).value_or(QString()));
    if (!r) {
        log(QStringLiteral("ignored: a relayed-game or broadcast Go record that is not kept"));
        return;
    }
    send(s, T_REPLY, op + 1, Q(I(rmid), S(r->text), TKQLocalRelayRecords::diagrams(*r)));
}
