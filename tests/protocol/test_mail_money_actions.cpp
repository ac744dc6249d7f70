// Mail, money and bet actions: requests, receptions and dropped bodies.
#include "KQRecordedActions.h"

namespace {

using MailActions = KQCommunityActions;
using MoneyActions = KQCommunityActions;

// Checks mail, then money and bets, with the same two kinds of table: parameters to request frame,
// and frame to recorded call, with an empty value where nothing may happen. Mail and money use one
// fixture under two names. The entry built here is one line of a mailbox list, and the mail
// reception test pairs it with the text the recorder should write for it.
TKQSERObjectPtr mailEntry(const char* id, qint32 box, bool readed)
{
    // Eleven values, of which id, box and the read flag vary. The expected strings m1 and m2
    // repeat the fixed ones, so a change here must be made there as well.
    return seqOf(wStr(id), wStr("u1"), wStr("Ann"), wStr("me01"), wStr("Me"), wStr("2026-12-01 10:00"), wStr("Hi"),
                 wInt(box), wInt(0), wBool(readed), wBool(false));
}

TEST_F(MailActions, Requests)
{
    // Deleting system mail accepts a flag with no ids and sends an empty list, whereas deleting
    // from a box needs at least one id after the box number, so {"4"} alone sends nothing. Ids
    // beyond the first are gathered into an inner Sequence: {"4", "a", "b", "c"} becomes [4, [a,
    // b, c]]. The first load sends its name as a bare string and ignores a further parameter. The
    // leading "1" is a boolean for writing a mail but an integer box number for reading or
    // reporting one.
    checkSent({
        {"system list", 2040, {"me01", "2"}, reqFrame(1500, seqOf(wStr("me01"), wInt(2)))},
        {"system list short", 2040, {"me01"}, {}},
        // [B false, []]
        {"system delete none",
         2041,
         {"0"},
         hexBytes("00000031 30 0000002C 02 00000004 00000000 30 00000009 02 00000004 000005DE"
                  " 30 0000000B 01 00000001 00 30 00000000 05 00000000")},
        {"system delete two",
         2041,
         {"1", "s1", "s2"},
         reqFrame(1502, seqOf(wBool(true), seqOf(wStr("s1"), wStr("s2"))))},
        {"system delete empty", 2041, {}, {}},
        {"first load", 2050, {"me01", "extra"}, reqFrame(1510, wStr("me01"))},
        {"first load none", 2050, {}, {}},
        {"more", 2051, {"1", "3"}, reqFrame(1512, seqOf(wInt(1), wInt(3)))},
        {"content", 2052, {"1", "m9", "0"}, reqFrame(1514, seqOf(wInt(1), wStr("m9"), wBool(false)))},
        {"content short", 2052, {"1", "m9"}, {}},
        {"write",
         2053,
         {"1", "Ann", "Hi", "Text"},
         reqFrame(1516, seqOf(wBool(true), wStr("Ann"), wStr("Hi"), wStr("Text")))},
        {"favourite", 2054, {"1", "m9"}, reqFrame(1520, seqOf(wInt(1), wStr("m9")))},
        {"report", 2055, {"1", "m9"}, reqFrame(1522, seqOf(wInt(1), wStr("m9")))},
        {"delete three",
         2056,
         {"4", "a", "b", "c"},
         reqFrame(1524, seqOf(wInt(4), seqOf(wStr("a"), wStr("b"), wStr("c"))))},
        {"delete box only", 2056, {"4"}, {}},
        {"delete bad box", 2056, {"x", "a"}, {}},
        {"delete box", 2057, {"5"}, reqFrame(1526, wInt(5))},
        {"group mail", 2058, {"1", "2"}, {}},
        {"read", 2059, {"1", "m9"}, reqFrame(1530, seqOf(wInt(1), wStr("m9")))},
    });
}

TEST_F(MailActions, Receptions)
{
    // The record has twelve fields for an entry of eleven values: the last one is the mail's
    // content, which a list does not carry, so it stays empty.
    const QString m1 = "<m1/u1/Ann/me01/Me/2026-12-01 10:00/Hi/1/0/T/F/>";
    const QString m2 = "<m2/u1/Ann/me01/Me/2026-12-01 10:00/Hi/4/0/F/F/>";
    // Short entries are treated in two ways. A system mail without its third value drops the whole
    // list, but a mailbox entry is kept with defaults: [m3, u2] becomes five empty texts, two
    // zeros, two F and no content. The deleted ids are read up to the first value that is not a
    // text, so a, b, 3, c gives {a;b} and c is lost. A new mail has ten values and no flags; both
    // flags are recorded as F and the content goes last. The first load needs five lists, though
    // each may be empty.
    checkReceived({
        {"system list",
         msgFrame(1, 1501, seqOf(seqOf(wStr("s1"), wStr("d1"), wStr("c1")), seqOf(wStr("s2"), wStr("d2"), wStr("c2")))),
         "dts_RecSysMail({<s1/d1/c1>;<s2/d2/c2>})"},
        {"system list short entry", msgFrame(1, 1501, seqOf(seqOf(wStr("s1"), wStr("d1")))), ""},
        {"system delete", msgFrame(1, 1503, wBool(true)), "dts_RecDelMailIsOk(T)"},
        {"system new", msgFrame(1, 1504, seqOf(wStr("s3"), wStr("d3"), wStr("c3"))), "dts_RecNewSysMail(<s3/d3/c3>)"},
        {"first load",
         msgFrame(1, 1511,
                  seqOf(seqOf(mailEntry("m1", 1, true)), seqOf(), seqOf(), seqOf(mailEntry("m2", 4, false)), seqOf())),
         "dRec_MailFstReq({" + m1 + "},{},{},{" + m2 + "},{})"},
        {"first load empty", msgFrame(1, 1511, seqOf(seqOf(), seqOf(), seqOf(), seqOf(), seqOf())),
         "dRec_MailFstReq({},{},{},{},{})"},
        {"first load four lists", msgFrame(1, 1511, seqOf(seqOf(), seqOf(), seqOf(), seqOf())), ""},
        {"more with a short entry",
         msgFrame(1, 1513, seqOf(wInt(1), seqOf(mailEntry("m1", 1, true), seqOf(wStr("m3"), wStr("u2"))))),
         "dRec_MailReqMore(1,{" + m1 + ";<m3/u2//////0/0/F/F/>})"},
        {"content", msgFrame(1, 1515, seqOf(wInt(0), wInt(1), wStr("m1"), wStr("Body"))),
         "dRec_MailClrCont(0,1,m1,Body)"},
        {"content short", msgFrame(1, 1515, seqOf(wInt(0), wInt(1), wStr("m1"))), ""},
        {"written",
         msgFrame(1, 1517, seqOf(wInt(0), wStr("m5"), wBool(true), wStr("u2"), wStr("Bo"), wStr("T"), wStr("C"))),
         "dRec_MailSend(0,m5,T,u2,Bo,T,C)"},
        {"new mail",
         msgFrame(1, 1519,
                  seqOf(wStr("m6"), wStr("u1"), wStr("Ann"), wStr("me01"), wStr("Me"), wStr("d"), wStr("T"), wInt(1),
                        wInt(2), wStr("Body"))),
         "dRec_MailNew(<m6/u1/Ann/me01/Me/d/T/1/2/F/F/Body>)"},
        {"new mail without content",
         msgFrame(1, 1519,
                  seqOf(wStr("m6"), wStr("u1"), wStr("Ann"), wStr("me01"), wStr("Me"), wStr("d"), wStr("T"), wInt(1),
                        wInt(2))),
         ""},
        {"favourite", msgFrame(1, 1521, seqOf(wInt(0), wInt(1), wStr("m1"))), "dRec_MailToFav(0,1,m1)"},
        {"report", msgFrame(1, 1523, seqOf(wInt(7), wInt(1), wStr("m1"))), "dRec_MailToRpt(7,1,m1)"},
        {"deleted", msgFrame(1, 1525, seqOf(wInt(0), wInt(1), seqOf(wStr("a"), wStr("b"), wInt(3), wStr("c")))),
         "dRec_MailBoxSelDel(0,1,{a;b})"},
        {"deleted short", msgFrame(1, 1525, seqOf(wInt(0), wInt(1))), ""},
        {"box deleted", msgFrame(1, 1527, seqOf(wInt(0), wInt(5))), "dRec_MailBoxAllDel(0,5)"},
        {"group mail", msgFrame(1, 1529, seqOf(wInt(0), wInt(300))), "dRec_GrpMultMail(0,300)"},
        {"group mail wrong kind", msgFrame(1, 1529, seqOf(wInt(0), wStr("300"))), ""},
        {"wrong type", msgFrame(2, 1529, seqOf(wInt(0), wInt(300))), ""},
    });
}

// This test may share the name Requests with the mail test because the suite name comes from the
// alias written here, not from the fixture class behind it.
TEST_F(MoneyActions, Requests)
{
    // Amounts go out as the text they came in, so 9000000000 is not cut to 32 bits. The kinds are
    // integers, and "gold" sends nothing. Holdings and bet state use their first parameter and
    // pass over the others, while a bet takes exactly four, so a fifth stops it.
    checkSent({
        {"holdings", 2400, {"u1", "x"}, reqFrame(3000, wStr("u1"))},
        {"convert",
         2401,
         {"me01", "1", "3", "9000000000"},
         reqFrame(3002, seqOf(wStr("me01"), wInt(1), wInt(3), wStr("9000000000")))},
        {"convert bad kind", 2401, {"me01", "gold", "3", "5"}, {}},
        {"send",
         2402,
         {"me01", "u2", "1", "2", "100"},
         reqFrame(3004, seqOf(wStr("me01"), wStr("u2"), wBool(true), wInt(2), wStr("100")))},
        {"send four", 2402, {"me01", "u2", "1", "2"}, {}},
        {"bet state", 2405, {"12", "more", "texts"}, reqFrame(3008, wInt(12))},
        {"bet", 2406, {"12", "1", "3", "50"}, reqFrame(3010, seqOf(wInt(12), wInt(1), wInt(3), wStr("50")))},
        {"bet five", 2406, {"12", "1", "3", "50", "x"}, {}},
    });
}

TEST_F(MoneyActions, ReceptionsKeepAmountsAsText)
{
    // The largest signed 64-bit value. In the holdings row it stands beside 2147483648, one more
    // than a signed 32-bit integer holds, so a conversion on the way to either size or to floating
    // point risks showing in the recorded digits.
    const char* big = "9223372036854775807";
    // The recorded call writes a number and a text alike, so the row with the amount 50 as an
    // integer is what proves that the kind is checked: a lenient reader would record the same
    // digits. A bet answer that carries an error number, 12003, goes to the same receiver call as
    // its last argument. Sent and received money have equal layouts, seven values each, and are
    // told apart by operation alone, 3006 and 3005. A null body makes no call.
    checkReceived({
        {"holdings", msgFrame(1, 3001, seqOf(wStr("u1"), wStr(big), wStr("2147483648"), wStr("0"))),
         QString("dts_ZRMny_RspUserHold(u1,%1,2147483648,0)").arg(big)},
        {"converted", msgFrame(1, 3003, seqOf(wStr("u1"), wStr("1"), wStr("2"), wStr("3"))),
         "dts_ZRMny_RspTrsMny(u1,1,2,3)"},
        {"sent", msgFrame(1, 3006, seqOf(wStr("u2"), wInt(1), wStr("5"), wStr("1"), wStr("2"), wStr("3"), wStr("1"))),
         "dts_ZRMny_RspSendMny(u2,1,5,1,2,3,1)"},
        {"received",
         msgFrame(1, 3005, seqOf(wStr("u3"), wInt(3), wStr("5"), wStr("1"), wStr("2"), wStr("3"), wStr("0"))),
         "dts_ZRMny_RspRecMny(u3,3,5,1,2,3,0)"},
        {"received short", msgFrame(1, 3005, seqOf(wStr("u3"), wInt(3), wStr("5"), wStr("1"), wStr("2"), wStr("3"))),
         ""},
        {"bet totals", msgFrame(1, 3007, seqOf(wInt(12), wInt(1), wInt(3), wStr("500"), wStr("200"))),
         "dts_ZRMny_RspRmBetInfo(12,1,3,500,200)"},
        {"bet state",
         msgFrame(1, 3009, seqOf(wInt(12), wInt(1), wInt(3), wStr("500"), wStr("200"), wStr("10"), wStr("0"))),
         "dts_ZRMny_RspRmidBtClrInfo(12,1,3,500,200,10,0)"},
        {"bet answer error",
         msgFrame(1, 3011, seqOf(wInt(12), wInt(2), wInt(3), wStr("50"), wStr("1"), wStr("2"), wStr("3"), wInt(12003))),
         "dts_ZRMny_RspRmidToBet(12,2,3,50,1,2,3,12003)"},
        {"bet answer amount as integer",
         msgFrame(1, 3011, seqOf(wInt(12), wInt(2), wInt(3), wInt(50), wStr("1"), wStr("2"), wStr("3"), wInt(0))), ""},
        {"bet result",
         msgFrame(
             1, 3012,
             seqOf(wInt(12), wInt(1), wInt(3), wStr("50"), wStr("95"), wStr("5"), wStr("1"), wStr("2"), wStr("3"))),
         "dts_ZRMny_RecBetPftLos(12,1,3,50,95,5,1,2,3)"},
        {"not a sequence", msgFrame(1, 3012, wNull()), ""},
    });
}

} // namespace
