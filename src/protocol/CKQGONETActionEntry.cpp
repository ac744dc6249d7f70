/*
 * Gathers the action tables of the separate families into one lookup by name, and sends requests
 * as the entries found there describe. The first lookup, or the first question about duplicate
 * names, builds the registry, and later calls read the same one. On the sending side, an entry's
 * own function takes precedence over its forms, and of the forms the parameter count picks one. A
 * request that has no main receiver or no fitting form ends as NotSent.
 */
#include "protocol/CKQGONETActionEntry.h"

#include <QHash>
#include <cstring>

// The entries of each built family.
extern const TKQActionEntry KQ_ACTIONS_LOGIN[];
// Each count is declared beside its array because an array declared with [] has no known size
// here, so sizeof cannot give its length.
extern const size_t KQ_ACTIONS_LOGIN_COUNT;
extern const TKQActionEntry KQ_ACTIONS_REGAME[];
extern const size_t KQ_ACTIONS_REGAME_COUNT;
extern const TKQActionEntry KQ_ACTIONS_VIRTUAL_GAME[];
extern const size_t KQ_ACTIONS_VIRTUAL_GAME_COUNT;
extern const TKQActionEntry KQ_ACTIONS_RECORDS[];
extern const size_t KQ_ACTIONS_RECORDS_COUNT;
extern const TKQActionEntry KQ_ACTIONS_LESSON[];
extern const size_t KQ_ACTIONS_LESSON_COUNT;
extern const TKQActionEntry KQ_ACTIONS_DISCONNECT[];
extern const size_t KQ_ACTIONS_DISCONNECT_COUNT;
extern const TKQActionEntry KQ_ACTIONS_USER_INFO[];
extern const size_t KQ_ACTIONS_USER_INFO_COUNT;
extern const TKQActionEntry KQ_ACTIONS_GO_WATCH[];
extern const size_t KQ_ACTIONS_GO_WATCH_COUNT;
extern const TKQActionEntry KQ_ACTIONS_HALL[];
extern const size_t KQ_ACTIONS_HALL_COUNT;
extern const TKQActionEntry KQ_ACTIONS_GO_GAME[], KQ_ACTIONS_GO_PLAY[];
extern const size_t KQ_ACTIONS_GO_GAME_COUNT, KQ_ACTIONS_GO_PLAY_COUNT;
extern const TKQActionEntry KQ_ACTIONS_MAIL[], KQ_ACTIONS_MONEY[];
extern const size_t KQ_ACTIONS_MAIL_COUNT, KQ_ACTIONS_MONEY_COUNT;
extern const TKQActionEntry KQ_ACTIONS_GROUP[], KQ_ACTIONS_GROUPMONEY[];
extern const size_t KQ_ACTIONS_GROUP_COUNT, KQ_ACTIONS_GROUPMONEY_COUNT;
extern const TKQActionEntry KQ_ACTIONS_SCORECONTEST[], KQ_ACTIONS_LEAGUE[];
extern const size_t KQ_ACTIONS_SCORECONTEST_COUNT, KQ_ACTIONS_LEAGUE_COUNT;
extern const TKQActionEntry KQ_ACTIONS_GROUPLEAGUE[];
extern const size_t KQ_ACTIONS_GROUPLEAGUE_COUNT;
extern const TKQActionEntry KQ_ACTIONS_GO_BROADCAST[], KQ_ACTIONS_RELAYED_RECORDS[];
extern const size_t KQ_ACTIONS_GO_BROADCAST_COUNT, KQ_ACTIONS_RELAYED_RECORDS_COUNT;
extern const TKQActionEntry KQ_ACTIONS_GO_REVIEW[];
extern const size_t KQ_ACTIONS_GO_REVIEW_COUNT;
extern const TKQActionEntry KQ_ACTIONS_SHORT_MSG[];
extern const size_t KQ_ACTIONS_SHORT_MSG_COUNT;
extern const TKQActionEntry KQ_ACTIONS_CUSTOMCONTEST[];
extern const size_t KQ_ACTIONS_CUSTOMCONTEST_COUNT;
extern const TKQActionEntry KQ_ACTIONS_LOTTERY[];
extern const size_t KQ_ACTIONS_LOTTERY_COUNT;
extern const TKQActionEntry KQ_ACTIONS_CONTESTLIST[];
extern const size_t KQ_ACTIONS_CONTESTLIST_COUNT;
extern const TKQActionEntry KQ_ACTIONS_CONTESTGAME[];
extern const size_t KQ_ACTIONS_CONTESTGAME_COUNT;
extern const TKQActionEntry KQ_ACTIONS_CCHS[], KQ_ACTIONS_ICHS[];
extern const size_t KQ_ACTIONS_CCHS_COUNT, KQ_ACTIONS_ICHS_COUNT;
extern const TKQActionEntry KQ_ACTIONS_DOUBLESCORE[];
extern const size_t KQ_ACTIONS_DOUBLESCORE_COUNT;

namespace {

struct TKQActionRegistry
{
    // The values point into the family arrays, which have static storage, so the pointers stay
    // valid for the whole run.
    QHash<QByteArray, const TKQActionEntry*> byName;
    QList<QByteArray> builtTwice; // names that more than one family defines
};

TKQActionRegistry buildRegistry()
{
    TKQActionRegistry reg;
    // A new family needs its extern declarations above and a row here; without the row its names
    // are not found. Row order matters when families share a name, since the earlier row's entry
    // is kept.
    const std::pair<const TKQActionEntry*, size_t> families[] = {
        {KQ_ACTIONS_LOGIN, KQ_ACTIONS_LOGIN_COUNT},
        {KQ_ACTIONS_REGAME, KQ_ACTIONS_REGAME_COUNT},
        {KQ_ACTIONS_VIRTUAL_GAME, KQ_ACTIONS_VIRTUAL_GAME_COUNT},
        {KQ_ACTIONS_RECORDS, KQ_ACTIONS_RECORDS_COUNT},
        {KQ_ACTIONS_LESSON, KQ_ACTIONS_LESSON_COUNT},
        {KQ_ACTIONS_DISCONNECT, KQ_ACTIONS_DISCONNECT_COUNT},
        {KQ_ACTIONS_USER_INFO, KQ_ACTIONS_USER_INFO_COUNT},
        {KQ_ACTIONS_GO_WATCH, KQ_ACTIONS_GO_WATCH_COUNT},
        {KQ_ACTIONS_HALL, KQ_ACTIONS_HALL_COUNT},
        {KQ_ACTIONS_GO_GAME, KQ_ACTIONS_GO_GAME_COUNT},
        {KQ_ACTIONS_GO_PLAY, KQ_ACTIONS_GO_PLAY_COUNT},
        {KQ_ACTIONS_MAIL, KQ_ACTIONS_MAIL_COUNT},
        {KQ_ACTIONS_MONEY, KQ_ACTIONS_MONEY_COUNT},
        {KQ_ACTIONS_GROUP, KQ_ACTIONS_GROUP_COUNT},
        {KQ_ACTIONS_GROUPMONEY, KQ_ACTIONS_GROUPMONEY_COUNT},
        {KQ_ACTIONS_SCORECONTEST, KQ_ACTIONS_SCORECONTEST_COUNT},
        {KQ_ACTIONS_LEAGUE, KQ_ACTIONS_LEAGUE_COUNT},
        {KQ_ACTIONS_GROUPLEAGUE, KQ_ACTIONS_GROUPLEAGUE_COUNT},
        {KQ_ACTIONS_GO_BROADCAST, KQ_ACTIONS_GO_BROADCAST_COUNT},
        {KQ_ACTIONS_RELAYED_RECORDS, KQ_ACTIONS_RELAYED_RECORDS_COUNT},
        {KQ_ACTIONS_CUSTOMCONTEST, KQ_ACTIONS_CUSTOMCONTEST_COUNT},
        {KQ_ACTIONS_GO_REVIEW, KQ_ACTIONS_GO_REVIEW_COUNT},
        {KQ_ACTIONS_SHORT_MSG, KQ_ACTIONS_SHORT_MSG_COUNT},
        {KQ_ACTIONS_LOTTERY, KQ_ACTIONS_LOTTERY_COUNT},
        {KQ_ACTIONS_CONTESTLIST, KQ_ACTIONS_CONTESTLIST_COUNT},
        {KQ_ACTIONS_CONTESTGAME, KQ_ACTIONS_CONTESTGAME_COUNT},
        {KQ_ACTIONS_CCHS, KQ_ACTIONS_CCHS_COUNT},
        {KQ_ACTIONS_ICHS, KQ_ACTIONS_ICHS_COUNT},
        {KQ_ACTIONS_DOUBLESCORE, KQ_ACTIONS_DOUBLESCORE_COUNT},
    };
    for (const auto& [entries, count] : families) {
        for (size_t i = 0; i < count; ++i) {
            // This constructor copies the text, so the stored key owns its bytes.
            const QByteArray name(entries[i].name);
            // The first entry stays and a repeat is only noted. A name met three times is
            // therefore noted twice, and a repeat inside one family is noted as well.
            if (reg.byName.contains(name))
                reg.builtTwice.append(name);
            else
                reg.byName.insert(name, &entries[i]);
        }
    }
    return reg;
}

const TKQActionRegistry& registry()
{
    // A function-local static is initialised once, on the first call, even if several threads
    // arrive together.
    static const TKQActionRegistry reg = buildRegistry();
    return reg;
}

} // namespace

const TKQActionEntry* KQ_FindAction(const char* name)
{
    // The key borrows the caller's bytes without copying, which is enough because it lives only
    // for this lookup. name must be a non-null, zero-terminated string; an unknown one gives
    // nullptr.
    return registry().byName.value(QByteArray::fromRawData(name, qsizetype(std::strlen(name))), nullptr);
}

QList<QByteArray> KQ_ActionsBuiltTwice()
{
    return registry().builtTwice;
}

TKQSendResult KQ_SendBuilt(const TKQTrsReceivers& r, qint32 msgType, qint32 operation, TKQSERObjectPtr body)
{
    // Checked before main is dereferenced below; on this path no message is made.
    if (!r.main)
        return TKQSendResult::NotSent;
    return TKQGONETUtils::do_SendMsg(*r.main, *TKQGONETSERMessage::make(msgType, operation, std::move(body)));
}

TKQSendResult KQ_SendForms(const TKQTrsReceivers& r, const TKQSendDesc& desc, const QStringList& p)
{
    // With forms "S1" and "S2" and three parameters, "S1" takes exactly two and is passed over,
    // while "S2" takes three and is sent. The result of the chosen form is final: after a
    // BadParameter no later form is tried.
    for (int i = 0; i < desc.formCount; ++i) {
        if (KQ_LayoutTakes(desc.forms[i].layout, p.size()))
            return KQ_SendForm(r, desc.forms[i], p);
    }
    // Also reached when formCount is 0, as in an entry made with KQSend::none().
    return TKQSendResult::NotSent;
}

TKQSendResult KQ_SendByEntry(const TKQActionEntry& entry, const TKQTrsReceivers& r, const QStringList& parmeters)
{
    // Tested ahead of both branches, so a hand function called from here can count on main being
    // set.
    if (!r.main)
        return TKQSendResult::NotSent;
    if (entry.send.hand)
        return entry.send.hand(r, parmeters);
    return KQ_SendForms(r, entry.send, parmeters);
}
