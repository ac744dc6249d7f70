// Go watch rooms and onlooker relays, user information and friends, disconnection.
#include "KQGoActionFixture.h"

namespace {

using namespace kqgo;

// Builds the three-part arrangement body that the watch-room frames embed: the room number, three
// time values, then eight game values. Only the room varies, and it is missing from kRule because
// the expected calls print it as their own first argument, as in "7," followed by kRule.
TKQSERObjectPtr arrangement(qint32 room)
{
    return Q(I(room), Q(I(30), I(60), I(3)), Q(I(10), I(1), I(19), I(0), I(2), B(false), I(7), I(2)));
}
// Expected text of the rule record read from arrangement(): its eleven inner values in frame
// order, with B(false) printed as F. The last two zeros have no source in the body, so they are
// fields the message leaves unset. Changing a number in arrangement() means changing it here too.
const QString kRule = "<30/60/3/10/1/19/0/2/F/7/2/0/0>";
// Two stones of three numbers each, kept in step with kStones: records are joined by ';', the
// numbers in one record by '/'.
TKQSERObjectPtr stones()
{
    return Q(Q(I(1), I(3), I(3)), Q(I(2), I(3), I(15)));
}
const QString kStones = "{<1/3/3>;<2/3/15>}";

// Each case pairs one incoming frame with the exact list of calls it must cause, so L{} asserts
// that the frame is dropped without any call. The bad bodies differ from a good one in a single
// respect where possible, which shows what caused the drop.
TEST_F(KQGoActions, WatchRoomStates)
{
    // Frame order and argument order differ. In 905 and 908 each name is followed by its number
    // (Bk, 20, Wt, 21), while the call takes both names first (Bk,Wt,20,21). Message 905 needs
    // fourteen values and 908 needs ten; one fewer gives no call. Empty stone and user lists are
    // valid and print as {}, but one stone of two numbers, or one user that is not a text, drops
    // the whole message. A short 607 is different: it reports opt_Error(607,1001) instead of
    // staying silent.
    checkReceives({
        {"waiting", frameOf(1, 906, Q(I(7), Q(S("u2"), S("u3")), S("u2"))), L{"dotrs_GoCrtLkOnGmRmRDY(7,{u2;u3},u2)"}},
        {"waiting, user not a text", frameOf(1, 906, Q(I(7), Q(S("u2"), I(3)), S("u2"))), L{}},
        {"in progress",
         frameOf(1, 905,
                 Q(arrangement(7), stones(), Q(S("u2")), S("u2"), S("u3"), S("Bk"), I(20), S("Wt"), I(21), B(true),
                   I(600), I(590), I(3), I(2))),
         L{"dotrs_GoCrtLkOnGmRmSAT(7," + kRule + "," + kStones + ",{u2},u2,u3,Bk,Wt,20,21,T,600,590,3,2)"}},
        {"in progress, empty lists",
         frameOf(1, 905,
                 Q(arrangement(7), Q(), Q(), S("u2"), S("u3"), S("Bk"), I(20), S("Wt"), I(21), B(false), I(600), I(590),
                   I(3), I(2))),
         L{"dotrs_GoCrtLkOnGmRmSAT(7," + kRule + ",{},{},u2,u3,Bk,Wt,20,21,F,600,590,3,2)"}},
        {"in progress, short stone",
         frameOf(1, 905,
                 Q(arrangement(7), Q(Q(I(1), I(3))), Q(), S("u2"), S("u3"), S("Bk"), I(20), S("Wt"), I(21), B(false),
                   I(600), I(590), I(3), I(2))),
         L{}},
        {"in progress, 13 values",
         frameOf(1, 905,
                 Q(arrangement(7), Q(), Q(), S("u2"), S("u3"), S("Bk"), I(20), S("Wt"), I(21), B(false), I(600), I(590),
                   I(3))),
         L{}},
        {"over",
         frameOf(1, 908,
                 Q(arrangement(7), S("Bk"), I(20), S("Wt"), I(21), S("u2"), S("W+3.5"), stones(), Q(S("u2")), S("u3"))),
         L{"dotrs_GoCrtLkOnGmRmOVR(7," + kRule + ",Bk,Wt,20,21,u2,W+3.5," + kStones + ",{u2},u3)"}},
        {"over, nine values",
         frameOf(1, 908, Q(arrangement(7), S("Bk"), I(20), S("Wt"), I(21), S("u2"), S("W+3.5"), stones(), Q())), L{}},
        {"new game", frameOf(2, 607, Q(S("u2"), S("u3"), arrangement(7))),
         L{"dotrs_GoRecGmConsultLKON(7,u2,u3," + kRule + ")"}},
        {"new game short", frameOf(2, 607, Q(S("u2"), S("u3"))), L{"opt_Error(607,1001)"}},
    });
}

// The relays arrive in frames of type 2. The last case sends a well-formed 726 body with type 0
// and expects no call, so the message number alone does not select the handler.
TEST_F(KQGoActions, OnlookerRelays)
{
    // Several relays reorder their values. The point Q(1,16,3) in 721 becomes 16,3,1 at the end of
    // the call, and the user u1 is read but not passed on; 823 and 828 turn their triples round in
    // the same way. A pass (724) carries the user last although the call prints it second, so the
    // body with the user second puts a text where a number is due and is dropped. Message 825
    // makes no call even with the body that works for 826.
    checkReceives({
        {"move", frameOf(2, 721, Q(I(9), S("u1"), I(590), I(3), Q(I(1), I(16), I(3)))),
         L{"net_LKONGoStone(9,590,3,16,3,1)"}},
        {"move short point", frameOf(2, 721, Q(I(9), S("u1"), I(590), I(3), Q(I(1), I(16)))), L{}},
        {"pass", frameOf(2, 724, Q(I(9), I(600), I(2), S("u1"))), L{"net_LKONGoPass(9,u1,600,2)"}},
        {"pass in players' order", frameOf(2, 724, Q(I(9), S("u1"), I(600), I(2))), L{}},
        {"undo asked", frameOf(2, 722, Q(I(9), S("u1"))), L{"net_LKONAppRegRet(9,u1)"}},
        {"undo answered", frameOf(2, 723, Q(I(9), S("u1"), B(true))), L{"net_LKONRespRegRet(9,u1,T)"}},
        {"undo answered short", frameOf(2, 723, Q(I(9), S("u1"))), L{}},
        {"resigned", frameOf(2, 726, Q(I(9), S("u1"))), L{"net_LKONGMSurrend(9,u1)"}},
        {"draw offered", frameOf(2, 728, Q(I(9), S("u1"))), L{"net_LKONAppStdOff(9,u1)"}},
        {"draw answered", frameOf(2, 729, Q(I(9), S("u1"), B(false))), L{"net_LKONRespStdOff(9,u1,F)"}},
        {"time out", frameOf(2, 732, Q(I(9), S("u1"))), L{"net_LKONGMTimeFlow(9,u1)"}},
        {"count asked", frameOf(2, 821, Q(I(9), S("u1"))), L{"net_LKONAPPCalc(9,u1)"}},
        {"count answered", frameOf(2, 822, Q(I(9), S("u1"), B(true))), L{"net_LKONRespCalc(9,u1,T)"}},
        {"dead", frameOf(2, 823, Q(I(9), Q(I(2), I(4), I(5)))), L{"net_LKONStoneMarkDead(9,4,5,2)"}},
        {"marking over", frameOf(2, 824, Q(I(9), S("u1"))), L{"net_LKONCalcOver(9,u1)"}},
        {"result", frameOf(2, 826, Q(I(9), S("u1"), S("2.5"))), L{"net_LKONCalcResult(9,u1,2.5)"}},
        {"no relay at 825", frameOf(2, 825, Q(I(9), S("u1"), S("2.5"))), L{}},
        {"cancelled", frameOf(2, 827, Q(I(9), S("u1"))), L{"net_LKONCancelCalc(9,u1)"}},
        {"shared", frameOf(2, 828, Q(I(9), Q(I(1), I(4), I(5)))), L{"net_LKONStoneMarkDBAlive(9,4,5,1)"}},
        {"relay with type 0", frameOf(0, 726, Q(I(9), S("u1"))), L{}},
    });
}

// The user-information card: 57 values of the kinds below ('L' the position list).
constexpr char kCardKinds[] = "SSIIBIIISSSIISSSSSSSIIIIIIISSSSSSSIIIIIIISSSSSSSIIIIIISLI";

// Generates the card body from kCardKinds, giving each value its own index as content: index 0
// becomes "s0", index 2 the integer 2. Swapped or skipped fields therefore show up in the
// comparison with cardCall(). A drop above zero cuts that many values off the end.
TKQSERObjectPtr card(TKQSERObjectPtr positions, int drop = 0)
{
    auto seq = std::make_unique<TKQGONETSERSequenceObject>();
    // sizeof counts the terminating NUL, hence the - 1. With 57 kinds and drop 0 the index runs
    // from 0 to 56; with drop 1 it stops at 55, so the position list is still there and only the
    // final integer is missing.
    for (int i = 0; i + drop < int(sizeof kCardKinds) - 1; ++i) {
        const char k = kCardKinds[i];
        // The list is moved into the Sequence, so kCardKinds may hold just one 'L'; a second one
        // would append an object that has already been given away.
        if (k == 'L')
            seq->append(std::move(positions));
        else
            seq->append(k == 'S' ? S(QString("s%1").arg(i)) : k == 'B' ? B(true) : I(i));
    }
    return seq;
}

// Mirrors card() from the same kind string, so both must turn an index into content by the same
// rule. The caller supplies the printed position list, since that is the one value not derived
// from an index.
QString cardCall(const QString& positions)
{
    QStringList args;
    for (int i = 0; i < int(sizeof kCardKinds) - 1; ++i) {
        const char k = kCardKinds[i];
        args.append(k == 'L' ? positions : k == 'S' ? QString("s%1").arg(i) : k == 'B' ? "T" : QString::number(i));
    }
    return "dRec_Grl_UserClrInfo(" + args.join(',') + ")";
}

TEST_F(KQGoActions, UserInformationAndFriends)
{
    // Both helpers read kCardKinds, so a letter lost from it would shorten the frame and the
    // expected call alike. This check names that cause directly and ends the test before any frame
    // is compared.
    ASSERT_EQ(sizeof kCardKinds - 1, 57u);
    // Surplus arguments are ignored: 1810 sends only "u1", and 1811 sends nine booleans although a
    // tenth text is given. Too few arguments give NotSent. Requests with one value send it bare,
    // not wrapped in a Sequence.
    checkSends({
        {"card", 1601, {"1001", "u2", "2"}, Sent, frameOf(0, 120, Q(I(1001), S("u2"), I(2)))},
        {"card short", 1601, {"1001", "u2"}, NotSent, {}},
        {"positions", 1602, {"1", "u2"}, Sent, frameOf(0, 122, Q(I(1), S("u2")))},
        {"add friend", 1801, {"u2"}, Sent, frameOf(0, 140, S("u2"))},
        {"add friend none", 1801, {}, NotSent, {}},
        {"block", 1802, {"u2"}, Sent, frameOf(0, 146, S("u2"))},
        {"remove friend", 1803, {"u2"}, Sent, frameOf(0, 142, S("u2"))},
        {"unblock", 1804, {"u2"}, Sent, frameOf(0, 148, S("u2"))},
        {"own settings", 1810, {"u1", "x"}, Sent, frameOf(0, 202, S("u1"))},
        {"store settings",
         1811,
         {"1", "0", "1", "1", "1", "1", "0", "1", "1", "extra"},
         Sent,
         frameOf(0, 201, Q(B(true), B(false), B(true), B(true), B(true), B(true), B(false), B(true), B(true)))},
        {"store settings short", 1811, {"1", "0", "1", "1", "1", "1", "0", "1"}, NotSent, {}},
    });
    // The leading 3 or 2 in the friend calls is not in the body; it follows from the message
    // number, 141 and 143 giving 3, 147 and 149 giving 2. An added user must come as a two-value
    // Sequence, a removed one as a bare text. One position with three of its four numbers discards
    // the entire card.
    checkReceives({
        {"card", frameOf(1, 121, card(Q(Q(I(7), I(0), I(2), I(1)), Q(I(20004), I(1), I(3), I(0))))),
         L{cardCall("{<7/0/2/1>;<20004/1/3/0>}")}},
        {"card, no positions", frameOf(1, 121, card(Q())), L{cardCall("{}")}},
        {"card, short position", frameOf(1, 121, card(Q(Q(I(7), I(0), I(2))))), L{}},
        {"card, one value short", frameOf(1, 121, card(Q(), 1)), L{}},
        {"position reply", frameOf(1, 123, Q(I(1))), L{}},
        {"friend added", frameOf(1, 141, Q(S("u2"), S("Bo"))), L{"dotrs_RspAddUserToSAct(3,<u2/Bo>)"}},
        {"blocked added", frameOf(1, 147, Q(S("u2"), S("Bo"))), L{"dotrs_RspAddUserToSAct(2,<u2/Bo>)"}},
        {"friend added, no record", frameOf(1, 141, S("u2")), L{}},
        {"friend removed", frameOf(1, 143, S("u2")), L{"dotrs_RspDelUserToSAct(3,u2)"}},
        {"blocked removed", frameOf(1, 149, S("u2")), L{"dotrs_RspDelUserToSAct(2,u2)"}},
        {"settings",
         frameOf(1, 203, Q(B(true), B(false), B(true), B(false), B(true), B(true), B(false), B(true), B(false))),
         L{"dotrs_RspUserSetInfo(<T/F/T/F/T/T/F/T/F>)"}},
        {"settings short",
         frameOf(1, 203, Q(B(true), B(false), B(true), B(false), B(true), B(true), B(false), B(true))), L{}},
    });
}

TEST_F(KQGoActions, Disconnection)
{
    checkSends({
        {"claim", 2150, {"7"}, Sent, frameOf(0, 1203, I(7))},
        {"claim none", 2150, {}, NotSent, {}},
    });
    // Builds the ten-value 1201 body, leaving open only the two lists at its end. The parameters
    // are moved out, so every case has to pass freshly built objects.
    const auto back = [](TKQSERObjectPtr moves, TKQSERObjectPtr users) {
        // The embedded arrangement starts with a text where arrangement() has the room number. The
        // expected call still contains kRule and room 7, so the room is taken from the body's
        // first value and this inner one does not have to be a number.
        return Q(I(7), Q(I(500), I(3)), Q(I(480), I(2)), S("u2"), B(true), S("u2"), I(1),
                 Q(S("whatever"), Q(I(30), I(60), I(3)), Q(I(10), I(1), I(19), I(0), I(2), B(false), I(7), I(2))),
                 std::move(moves), std::move(users));
    };
    // Message 1200 has two forms: three values report who is gone, a fourth integer selects the
    // waiting call, which prints 12 in place of the name. If the fourth value is not an integer
    // there is no fallback to the first form. For 1201 an empty list is accepted, but N() in place
    // of the user list is not. Messages 1205 and 830 carry a bare integer, and 1205 wrapped in a
    // Sequence is dropped.
    checkReceives({
        {"gone", frameOf(0, 1200, Q(I(7), S("u2"), S("Bo"))), L{"dotrs_DisConnectSomeOne(7,u2,Bo)"}},
        {"gone, seconds still to wait", frameOf(0, 1200, Q(I(7), S("u2"), S("Bo"), I(12))),
         L{"dotrs_DisConnectWaitLeft(7,u2,12)"}},
        {"gone, unreadable wait", frameOf(0, 1200, Q(I(7), S("u2"), S("Bo"), S("x"))), L{}},
        {"lost on waiting", frameOf(0, 1204, Q(I(7), S("u2"), S("Bo"))), L{"dotrs_DisConnectUserGmLose(7,u2,Bo)"}},
        {"back, own game", frameOf(0, 1201, back(Q(Q(I(1), I(3), I(3)), Q(I(2), I(-1), I(-1))), Q(S("u1"), S("u2")))),
         L{"dotrs_GoUsCmBackToGmSelf(7,500,3,480,2,u2,T,u2,1," + kRule + ",{<1/3/3>;<2/-1/-1>},{u1;u2})"}},
        {"back, empty lists", frameOf(0, 1201, back(Q(), Q())),
         L{"dotrs_GoUsCmBackToGmSelf(7,500,3,480,2,u2,T,u2,1," + kRule + ",{},{})"}},
        {"back, no user list", frameOf(0, 1201, back(Q(), N())), L{}},
        {"back, other", frameOf(0, 1202, Q(I(7), S("u2"), S("u3"), Q(I(500), I(3)), Q(I(480), I(2)), S("u3"))),
         L{"dotrs_GoUsCmBackToGmOther(7,500,3,480,2,u2,u3,u3)"}},
        {"back, other short clock", frameOf(0, 1202, Q(I(7), S("u2"), S("u3"), Q(I(500)), Q(I(480), I(2)), S("u3"))),
         L{}},
        {"void", frameOf(0, 1205, I(7)), L{"dotrs_GmFailByDisconnect(7)"}},
        {"void as a Sequence", frameOf(0, 1205, Q(I(7))), L{}},
        {"not valid", frameOf(1, 830, I(7)), L{"dotrs_GMNotValid(7)"}},
    });
}

} // namespace
