// Go re-game: the offer of another game in the same room, the answers and the start.
#include "protocol/CKQTrsLayout.h"

namespace {

using namespace KQLay;

// Re-game status: 1 colours exchanged, 2 same colours, 3 and 4 the two handicap kinds.
constexpr qint32 KQ_REGAME_EXCHANGED = 1;
constexpr qint32 KQ_REGAME_SAME = 2;

// The handicap offer's kind: 2 gives status 4, any other value 3.
struct HandicapStatus
{
    static std::optional<qint32> from(const TKQGONETSERObject* v)
    {
        const auto kind = TKQTrsBodyReader::as<qint32>(v);
        if (!kind)
            return std::nullopt;
        return *kind == 2 ? 4 : 3;
    }
};

constexpr auto newGame = Of<qint32>::in(&Main::dotrs_RspReGM);
constexpr auto newGameWatched = Of<qint32, const QString&>::in(&Main::dotrs_RspReGM);

constexpr TKQRecvFn exchangedOffer = recv<&Main::dotrs_RecRMReGMQuery, Body, Val<KQ_REGAME_EXCHANGED>>;
constexpr TKQRecvFn sameOffer = recv<&Main::dotrs_RecRMReGMQuery, Body, Val<KQ_REGAME_SAME>>;
constexpr TKQRecvFn handicapOffer = recv<&Main::dotrs_RecRMReGMQuery, At<0>, Use<HandicapStatus, 1>>;

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_REGAME[] = {
    // The answers of the owner (RM) and the challenger (CH) go out as replies.
    {"TKQGONTAct_RMREGMBWTRS", KQSend::req(612, "[I0 B1] ...", MSGTYPE_REPLY), exchangedOffer},
    {"TKQGONTAct_CHREGMBWTRS", KQSend::req(614, "[I0 B1] ...", MSGTYPE_REPLY), exchangedOffer},
    {"TKQGONTAct_RMREGMSAME", KQSend::req(622, "[I0 B1] ...", MSGTYPE_REPLY), sameOffer},
    {"TKQGONTAct_CHREGMSAME", KQSend::req(624, "[I0 B1] ...", MSGTYPE_REPLY), sameOffer},
    {"TKQGONTAct_RMREGMWITHYD", KQSend::req(632, "[I0 B1] ...", MSGTYPE_REPLY), handicapOffer},
    {"TKQGONTAct_CHREGMWITHYD", KQSend::req(634, "[I0 B1] ...", MSGTYPE_REPLY), handicapOffer},
    {"TKQGONTAct_CHREGMRSP", KQSend::none(), recv<&Main::dotrs_RecCHRspReGM>},
    {"TKQGONTAct_REGAMENOYD", KQSend::req(616, "I0 ..."), recv<newGame, Body>},
    {"TKQGONTAct_REGAMEYD", KQSend::req(616, "I0 ..."), recv<newGameWatched>},
};
extern const size_t KQ_ACTIONS_REGAME_COUNT = std::size(KQ_ACTIONS_REGAME);
// clang-format on
