// Contest user, result and registration list actions: requests, receptions and
// dropped bodies.
#include "KQRecordedActions.h"

namespace {

using ContestListActions = KQContestActions;

TKQSERObjectPtr user(const char* id, qint32 score)
{
    // The six elements fill only part of the user record. userText shows the whole record, so the
    // fields without an element stay empty or 0: a score of 1500 gives
    // u1/Nick//86/12/0/0/0/0/1500/1/0/0/0.
    return seqOf(wStr(id), wStr("Nick"), wInt(86), wInt(12), wInt(score), wInt(1));
}
QString userText(const char* id, qint32 score)
{
    return QString("<%1/Nick//86/12/0/0/0/0/%2/1/0/0/0>").arg(id).arg(score);
}

// A league's sub-contest head: nine fields.
std::unique_ptr<TKQGONETSERSequenceObject> subContest()
{
    // Returned as a Sequence, not as a plain object pointer, so that the league rows can append
    // their lists behind these nine fields.
    return seqOf(wStr("s1"), wBool(true), wStr("all"), wInt(8), wInt(2), wInt(3), wBool(true), wBool(false),
                 wBool(true));
}
// Fourteen elements, while the expected text has more fields: the 0 after g1 and the 0 after each
// nickname stand for values this body does not carry.
TKQSERObjectPtr leaguePairing()
{
    return seqOf(wStr("g1"), wStr("u1"), wStr("Ann"), wInt(12), wInt(3), wStr("u2"), wStr("Bob"), wInt(13), wInt(1),
                 wBool(true), wInt(1), wInt(0), wStr(""), wStr(""));
}

TEST_F(ContestListActions, Requests)
{
    // A row holds a name, the action number, its texts and the expected frame; an empty frame
    // means that nothing is sent. In the first frame the length 0x28 is 40, a 5-byte header and 35
    // bytes of elements, without the 4 length bytes. The extra text of the group results is
    // ignored.
    checkSent({
        // S "c1"
        {"users",
         3679,
         {"c1"},
         hexBytes("00000028 30 00000023 02 00000004 00000000 30 00000009 02 00000004 00000E01"
                  " 04 00000002 6331 05 00000000")},
        {"users without id", 3679, {}, {}},
        {"personal results", 3680, {"c1"}, reqFrame(3591, wStr("c1"))},
        {"group results", 3681, {"c1", "x"}, reqFrame(3593, wStr("c1"))},
        {"group registrations", 3685, {"2"}, reqFrame(3603, wInt(2))},
        {"group registrations, bad number", 3685, {"two"}, {}},
    });
}

TEST_F(ContestListActions, Receptions)
{
    const QString sub = "<s1/T/all//F/8/2/3/T/F/T////0/0///0/F/F/0/0/F/F/";
    // An empty expected text means that no reception is called. A loose value in a user list costs
    // only that element, but a String among the group ids drops the whole body.
    checkReceived({
        {"users", replyFrame(3586, seqOf(wStr("c1"), seqOf(user("u1", 1500), user("u2", 1400)))),
         "dRec_CntUsListInfo(c1,{" + userText("u1", 1500) + ";" + userText("u2", 1400) + "})"},
        {"users, loose value skipped", replyFrame(3586, seqOf(wStr("c1"), seqOf(wInt(1), user("u2", 1400)))),
         "dRec_CntUsListInfo(c1,{" + userText("u2", 1400) + "})"},
        {"users without list", replyFrame(3586, seqOf(wStr("c1"))), ""},
        {"personal results empty", replyFrame(3592, seqOf(wStr("c1"), seqOf())), "dRec_CntJSPSRstListInfo(c1,{})"},
        {"group results",
         replyFrame(3594, seqOf(wStr("c1"), seqOf(seqOf(wInt(12), wStr("G"), wInt(3), wStr("B"), wInt(9), wInt(1))))),
         "dRec_CntJSGRPRstListInfo(c1,{<12/G/3/B/9/1>})"},
        {"personal league update",
         replyFrame(3588,
                    [] {
                        auto s = subContest();
                        s->append(seqOf(leaguePairing()));
                        return s;
                    }()),
         "dRec_ZRCntPSJSUpdAt(" + sub + "{<g1/0/u1/Ann/0/12/3/u2/Bob/0/13/1/T/1/0//>}/{}/{}>)"},
        {"group league update",
         replyFrame(3590,
                    [] {
                        auto s = subContest();
                        // Under 3590 the list behind the head is read as group results, where 3588
                        // takes it as pairings; the shared reception therefore gets its first list
                        // empty here.
                        s->append(seqOf(seqOf(wInt(12), wStr("G"), wInt(3), wStr("B"), wInt(9), wInt(1))));
                        s->append(seqOf());
                        return s;
                    }()),
         "dRec_ZRCntPSJSUpdAt(" + sub + "{}/{<12/G/3/B/9/1>}/{}>)"},
        {"league update, not a Sequence", replyFrame(3588, wStr("s1")), ""},
        {"last game", replyFrame(3598, seqOf(wStr("c1"), user("u1", 1500), user("u2", 1400))),
         "dRec_JSCnt_PSLastGmOverChpIf(c1," + userText("u1", 1500) + "," + userText("u2", 1400) + ")"},
        {"last game, one user", replyFrame(3598, seqOf(wStr("c1"), user("u1", 1500))), ""},
        {"group registrations",
         replyFrame(3604, seqOf(seqOf(wInt(1), wInt(2), seqOf(wInt(11), wInt(12))), seqOf(wInt(2), wInt(1), seqOf()))),
         "dRec_GrpScrRgsList({<1/2/{11;12}>;<2/1/{}>})"},
        {"group registrations none", replyFrame(3604, seqOf()), "dRec_GrpScrRgsList({})"},
        {"group registrations, group id a text", replyFrame(3604, seqOf(seqOf(wInt(1), wInt(2), seqOf(wStr("11"))))),
         ""},
        {"group registrations, short entry", replyFrame(3604, seqOf(seqOf(wInt(1), wInt(2)))), ""},
    });
}

} // namespace
