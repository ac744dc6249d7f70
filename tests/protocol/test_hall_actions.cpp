// Hall lists, room entry and exit, chat and posted diagrams.
#include "KQGoActionFixture.h"

#include "protocol/CKQNetMsgQueue.h"

namespace {

using namespace kqgo;

// Drives the hall's request and receive paths through tables of cases built on the KQGoActions
// fixture. For requests, an action number with text parameters must give a stated result and, when
// sent, an exact frame. For receptions, a frame must give a stated list of recorded receiver
// calls, where an empty list means that nothing was called. The later tests hand whole runs of
// messages straight to the dispatcher and check how users are grouped and in which order the calls
// come. The two builders below make the user and room records that the frames carry.
TKQSERObjectPtr user(const char* id, const char* nick)
{
    return Q(S(id), S(nick));
}
// [room_num, room_type, room_users, chess_type, bk nick, bk level, bk group, wt nick,
//  wt level, wt group, room_status, room_msg]
TKQSERObjectPtr room(qint32 num, const char* msg = "")
{
    // Twelve values in wire order. The recorder writes a room as number and message alone, as in
    // <3/first>, so a wrong level, group or status would not show in the expected calls here.
    return Q(I(num), I(2), I(1), I(0), S("Bk"), S("20"), I(0), S("Wt"), S("21"), I(0), I(1), S(msg));
}

TEST_F(KQGoActions, HallRequests)
{
    // NotSent and Bad are different outcomes. Too few parameters give NotSent, as in "enter
    // short", while a text that must be a number and is not gives Bad, as "1x" does for a room. An
    // empty password still counts as a parameter, so "enter open room" is sent with an empty
    // string. Exit takes its first two parameters and passes over a third. A phrase carries its
    // last value as an integer, a chat line as text.
    checkSends({
        {"enter", 1410, {"12", "pw"}, Sent, frameOf(0, 904, Q(I(12), S("pw")))},
        {"enter open room", 1410, {"12", ""}, Sent, frameOf(0, 904, Q(I(12), S("")))},
        {"enter short", 1410, {"12"}, NotSent, {}},
        {"enter bad room", 1410, {"1x", "pw"}, Bad, {}},
        {"exit", 1400, {"12", "u1", "more"}, Sent, frameOf(0, 990, Q(I(12), S("u1")))},
        {"exit short", 1400, {"12"}, NotSent, {}},
        {"chat line", 1402, {"-1", "u1", "hello"}, Sent, frameOf(2, 902, Q(I(-1), S("u1"), S("hello")))},
        {"chat line short", 1402, {"-1", "u1"}, NotSent, {}},
        {"phrase", 1401, {"5", "u1", "17"}, Sent, frameOf(2, 901, Q(I(5), S("u1"), I(17)))},
        {"phrase bad number", 1401, {"5", "u1", "x"}, Bad, {}},
        {"diagram",
         1403,
         {"5", "u1", "qp", "mk", "note"},
         Sent,
         frameOf(0, 930, Q(I(5), S("u1"), S("qp"), S("mk"), S("note")))},
        {"diagram short", 1403, {"5", "u1", "qp", "mk"}, NotSent, {}},
    });
}

TEST_F(KQGoActions, HallReceived)
{
    // Lists reach the receiver sorted by key, with the first of equal keys kept: rooms 3 first, 1,
    // 3 second arrive as {<1/>;<3/first>}. An empty room list makes no call, but an empty friends
    // list still calls with {}, which lets the receiver clear its list. Unreadable bodies of 101,
    // 105 and 106 report opt_Error with the operation and 1001, whereas short or wrong-kind room,
    // entry, chat and diagram bodies are dropped silently. Operation 108 needs seven values, so
    // six are too few. In the diagram's record the two zeros are not taken from the body.
    checkReceives({
        {"room list", frameOf(2, 102, Q(room(3, "first"), room(1), room(3, "second"))),
         L{"dRec_Grl_RoomList({<1/>;<3/first>})"}},
        {"empty room list", frameOf(2, 102, Q()), L{}},
        {"all users", frameOf(2, 101, Q(user("u1", "Me"), user("u2", "Bo"))),
         L{"update_OwnUserInfo(<u1/Me>)", "dRec_Grl_UserList(1,{<u1/Me>;<u2/Bo>})"}},
        {"friends", frameOf(2, 103, Q(user("u3", "Al"))), L{"dRec_Grl_UserList(3,{<u3/Al>})"}},
        {"empty friends", frameOf(2, 103, Q()), L{"dRec_Grl_UserList(3,{})"}},
        {"blocked", frameOf(2, 104, Q(user("u4", "X"), user("u4", "Y"))), L{"dRec_Grl_UserList(2,{<u4/X>})"}},
        {"list without body", frameOf(2, 101, N()), L{}},
        {"unreadable list", frameOf(2, 101, S("x")), L{"opt_Error(101,1001)"}},
        {"user in", frameOf(2, 105, user("u5", "Cy")), L{"dRec_Grl_UserLgInOrUpd(<u5/Cy>)"}},
        {"user in unreadable", frameOf(2, 105, I(5)), L{"opt_Error(105,1001)"}},
        {"user out", frameOf(2, 106, S("u5")), L{"dRec_Grl_UserLgOut(u5)"}},
        {"user out unreadable", frameOf(2, 106, I(5)), L{"opt_Error(106,1001)"}},
        {"room changed", frameOf(2, 108, Q(I(8), I(2), I(1), I(0), S("a"), I(3), I(0))),
         L{"dRec_Grl_RoomCrtOrUpd(<8/>)"}},
        {"room changed six values", frameOf(2, 108, Q(I(8), I(2), I(1), I(0), S("a"), I(3))), L{}},
        {"room gone", frameOf(0, 991, I(8)), L{"dRec_Grl_RoomDestroy(8)"}},
        {"room gone wrong kind", frameOf(0, 991, S("8")), L{}},
        {"entered", frameOf(1, 907, Q(I(8), S("u2"))), L{"dotrs_UserEnterRoom(8,u2)"}},
        {"entered short", frameOf(1, 907, Q(I(8))), L{}},
        {"left", frameOf(0, 990, Q(I(8), S("u2"))), L{"dotrs_UserExitRoom(8,u2)"}},
        {"chat line", frameOf(2, 902, Q(I(-1), S("u2"), S("hi"))), L{"dotrs_ShowChatMsg(-1,u2,hi)"}},
        {"chat line short", frameOf(2, 902, Q(I(-1), S("u2"))), L{}},
        {"phrase", frameOf(2, 901, Q(I(-2), S("u2"), I(4))), L{"dotrs_ShowChatMsg(-2,u2,4)"}},
        {"phrase wrong kind", frameOf(2, 901, Q(I(-2), S("u2"), S("4"))), L{}},
        {"diagram", frameOf(1, 931, Q(I(5), S("d9"), S("u2"), S("qp"), S("mk"), S("nt"))),
         L{"dts_RecSmcDgm(5,<0/d9/u2/0/qp/mk/nt>)"}},
        {"diagram short", frameOf(1, 931, Q(I(5), S("d9"), S("u2"), S("qp"), S("mk"))), L{}},
    });
}

// Users logged in or changed that came in a row go to the hall receiver together, in
// order; a second change of one user, an unreadable user and any other message end
// the run there and keep their place. Messages whose bodies the queue holds (users
// and full lists, read from their bytes) give what decoded messages give.
TEST_F(KQGoActions, UsersInARowGoTogether)
{
    const QByteArray a = frameOf(2, 105, user("u1", "Al"));
    const QByteArray b = frameOf(2, 105, user("u2", "Bo"));
    // Same id as a, other nick: it repeats a user within a run and shows by its nick which change
    // arrived.
    const QByteArray a2 = frameOf(2, 105, user("u1", "Ax"));
    struct TRunCase
    {
        const char* name;
        QList<QByteArray> frames;
        // Expected for both passes, decoded and held, so a difference between the two forms fails
        // one of them.
        L calls;
    };
    // In a run even a lone user goes through the UsersLgInOrUpd form, unlike a message received
    // singly. In "the same user twice" u1 is already in the open run, so the run is handed over
    // first and the changed u1 starts a new one. In "a full list alone" the own record is u9,
    // first in the message, although the sorted list starts with u1; of the two u2 entries Bo
    // stays. An integer in place of a user becomes an empty record </> and does not spoil the
    // list.
    const TRunCase cases[] = {
        {"two users", {a, b}, L{"dRec_Grl_UsersLgInOrUpd({<u1/Al>;<u2/Bo>})"}},
        {"the same user twice",
         {a, b, a2},
         L{"dRec_Grl_UsersLgInOrUpd({<u1/Al>;<u2/Bo>})", "dRec_Grl_UsersLgInOrUpd({<u1/Ax>})"}},
        {"an unreadable user between",
         {a, frameOf(2, 105, I(5)), b},
         L{"dRec_Grl_UsersLgInOrUpd({<u1/Al>})", "opt_Error(105,1001)", "dRec_Grl_UsersLgInOrUpd({<u2/Bo>})"}},
        {"a logout between",
         {a, frameOf(2, 106, S("u1")), a2},
         L{"dRec_Grl_UsersLgInOrUpd({<u1/Al>})", "dRec_Grl_UserLgOut(u1)", "dRec_Grl_UsersLgInOrUpd({<u1/Ax>})"}},
        {"a full list between",
         {a, frameOf(2, 101, Q(user("u9", "Me"))), b},
         L{"dRec_Grl_UsersLgInOrUpd({<u1/Al>})", "update_OwnUserInfo(<u9/Me>)", "dRec_Grl_UserList(1,{<u9/Me>})",
           "dRec_Grl_UsersLgInOrUpd({<u2/Bo>})"}},
        {"a user of a type no row takes",
         {frameOf(0, 105, user("u3", "Cy")), b},
         L{"dRec_Grl_UsersLgInOrUpd({<u2/Bo>})"}},
        {"a full list alone",
         {frameOf(2, 101, Q(user("u9", "Me"), user("u2", "Bo"), user("u1", "Al"), user("u2", "Bx")))},
         L{"update_OwnUserInfo(<u9/Me>)", "dRec_Grl_UserList(1,{<u1/Al>;<u2/Bo>;<u9/Me>})"}},
        {"a full list with a short user",
         {frameOf(2, 101, Q(user("u9", "Me"), Q(S("u7"), S("Sy"))))},
         L{"update_OwnUserInfo(<u9/Me>)", "dRec_Grl_UserList(1,{<u7/Sy>;<u9/Me>})"}},
        {"a full list with a user of another kind",
         {frameOf(2, 101, Q(user("u9", "Me"), I(3)))},
         L{"update_OwnUserInfo(<u9/Me>)", "dRec_Grl_UserList(1,{</>;<u9/Me>})"}},
        {"a friends list", {frameOf(2, 103, Q(user("u3", "Al")))}, L{"dRec_Grl_UserList(3,{<u3/Al>})"}},
    };
    for (const TRunCase& c : cases)
        for (const bool held : {false, true}) {
            // Built anew in each pass, so nothing decoded in one pass carries over to the other.
            // The frames belong to the case and outlive the messages made from them.
            std::vector<std::unique_ptr<TKQGONETSERMessage>> run;
            for (const QByteArray& f : c.frames)
                run.push_back(held ? std::make_unique<TKQGONETSERMessage>(QByteArrayView(f), KQ_USER_IN_OPERATION,
                                                                          KQ_USER_LIST_OPERATION)
                                   : std::make_unique<TKQGONETSERMessage>(f));
            // Without this the calls of the pass before would be compared again.
            rec.calls.clear();
            root.do_ReceiveTrsRun(run);
            EXPECT_EQ(rec.calls, c.calls)
                << c.name << (held ? " (held)" : "") << "\n got: " << rec.calls.join(u'\n').toStdString();
        }
}

// The first user of the all-users list updates the own record (money kept by the
// record itself); the receivers get the list only after that.
TEST_F(KQGoActions, OwnRecordBeforeTheList)
{
    const L calls = receive(frameOf(2, 101, Q(user("u1", "Me"))));
    // Stops the test here on a wrong count, because the next line indexes the list.
    ASSERT_EQ(calls.size(), 2);
    EXPECT_TRUE(calls[0].startsWith("update_OwnUserInfo"));
}

} // namespace
