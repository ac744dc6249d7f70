// Record lists, virtual games, re-game, short messages, room owners and managers.
#include "KQGoActionFixture.h"

namespace {

using namespace kqgo;
using L = QStringList;
constexpr TKQSendResult Sent = TKQSendResult::Sent;
constexpr TKQSendResult NotSent = TKQSendResult::NotSent;
constexpr TKQSendResult Bad = TKQSendResult::BadParameter;

TEST(GoRoomMoreActions, EveryClassIsBuilt)
{
    expectBuiltWithRows({"TKQGONTAct_SGFLISTSINGLE", "TKQGONTAct_SGFINFOSINGLE", "TKQGONTAct_SGFLISTCLSRM",
                         "TKQGONTAct_SGFINFOCLSRM", "TKQGONTAct_SrvSGFUNListInfo", "TKQGONTAct_SrvSGFUNINFO",
                         "TKQGONTAct_SrvVidListInfo", "TKQGONTAct_SrvVidINFO", "TKQGONTAct_CrtVirGmRm",
                         "TKQGONTAct_UpVirGmInfo", "TKQGONTAct_VirRmGmStart", "TKQGONTAct_VirGmGoStone",
                         "TKQGONTAct_VirGmRegret", "TKQGONTAct_VirGmPassOne", "TKQGONTAct_VirGmMidInfo",
                         "TKQGONTAct_VirRmGmOver", "TKQAct_VRSVQP", "TKQAct_EXTVRMTRM", "TKQAct_EXTVRDELRM",
                         "TKQAct_VRAUTHBOC", "TKQGONTAct_ComInVirGmRm", "TKQGONTAct_RMREGMBWTRS",
                         "TKQGONTAct_CHREGMBWTRS", "TKQGONTAct_RMREGMSAME", "TKQGONTAct_CHREGMSAME",
                         "TKQGONTAct_RMREGMWITHYD", "TKQGONTAct_CHREGMWITHYD", "TKQGONTAct_CHREGMRSP",
                         "TKQGONTAct_REGAMENOYD", "TKQGONTAct_REGAMEYD", "TKQGONTAct_SDSHORTMSG",
                         "TKQGONTAct_RMOWNERTICKOFF", "TKQGONTAct_RMOWNERFORBITMSG", "TKQGONTAct_RMOWNERPERMITMSG",
                         "TKQGONTAct_NTMNGTKUSRM", "TKQGONTAct_NTMNGTKUSPTFM", "TKQGONTAct_NTMNGFBTMSGUSPTFM",
                         "TKQGONTAct_NTMNGJDGGMLOSS", "TKQGONTAct_USCALLNTMNG", "TSAct_MngSysMsg",
                         "TSAct_SELFISCANMSG", "TSAct_MngRevkBCRM", "TSAct_MngOpeRst"});
}

TKQSERObjectPtr sgfRecord(const char* id)
{
    return Q(S(id), S("2026-12-01"), S("w1"), S("Wt"), I(20), S("b1"), S("Bk"), I(21), I(10), I(0), S("B+R"),
             I(120), I(1));
}
const QString kSgfRecord = "/2026-12-01/w1/Wt/20/b1/Bk/21/10/0/B+R/120/1";

TEST_F(KQGoActions, RecordLists)
{
    checkSends({
        {"user records", 1701, {"u2", "0"}, Sent, frameOf(0, 125, Q(S("u2"), I(0)))},
        {"user records short", 1701, {"u2"}, NotSent, {}},
        {"record", 1703, {"s77"}, Sent, frameOf(0, 128, S("s77"))},
        {"record none", 1703, {}, NotSent, {}},
        {"room search", 1702, {"1", "bob", "7", "2"}, Sent, frameOf(0, 130, Q(I(1), S("bob"), I(7), I(2)))},
        {"room search short", 1702, {"1", "bob", "7"}, NotSent, {}},
        {"room record", 1704, {"7", "s77"}, Sent, frameOf(0, 1030, Q(I(7), S("s77")))},
        {"courseware", 2100, {"1000", "c3", "0"}, Sent, frameOf(0, 170, Q(I(1000), S("c3"), I(0)))},
        {"courseware item", 2101, {"k9", ""}, Sent, frameOf(0, 172, Q(S("k9"), S("")))},
        {"lessons", 2110, {"1000", "c3", "1"}, Sent, frameOf(0, 180, Q(I(1000), S("c3"), I(1)))},
        {"lessons bad page", 2110, {"1000", "c3", "one"}, Bad, {}},
        {"lesson", 2111, {"v9", "pw"}, Sent, frameOf(0, 182, Q(S("v9"), S("pw")))},
    });
    const QByteArray file("\x78\x9c\xff\x00", 4);
    checkReceives({
        {"user records", frameOf(1, 126, Q(sgfRecord("s1"), sgfRecord("s2"))),
         L{"dotrs_GetRspUserSGFListSingle({s1" + kSgfRecord + ";s2" + kSgfRecord + "})"}},
        {"user records empty", frameOf(1, 126, Q()), L{"dotrs_GetRspUserSGFListSingle({})"}},
        {"user records, a value short",
         frameOf(1, 126, Q(Q(S("s1"), S("2026-12-01"), S("w1"), S("Wt"), I(20), S("b1"), S("Bk"), I(21), I(10), I(0),
                             S("B+R"), I(120)))),
         L{}},
        {"record", frameOf(1, 129, S("(;SZ[19])")), L{"dotrs_GetRspUserSGFInfoSingle((;SZ[19]))"}},
        {"room records", frameOf(1, 131, Q(S("u2"), I(7), Q(sgfRecord("s1")))),
         L{"dts_GOSclRspQPLIST(u2,7,{s1" + kSgfRecord + "})"}},
        {"room record", frameOf(1, 1031, Q(I(7), S("(;)"))), L{"dts_GOSclRspQPINFO(7,(;))"}},
        {"courseware",
         frameOf(1, 171, Q(I(1000), Q(Q(S("k1"), S("u3"), S("Joseki"), S("c3"), I(1), I(50), S("2026-11-30"),
                                        S("en"))))),
         L{"dotrs_RspSRVSGFUNLIST(1000,{k1/u3/Joseki/c3//en/1/50//2026-11-30})"}},
        {"courseware item", frameOf(1, 173, S("(;)")), L{"dotrs_RspSRVSGFUNINFO((;))"}},
        {"lessons",
         frameOf(1, 181, Q(I(1001), Q(Q(S("v1"), S("u3"), S("Opening"), S("c3"), I(0), I(0), S("2026-11-30"),
                                        S("zh"), I(3600))))),
         L{"dotrs_RspSRVVIDLIST(1001,{v1/u3/Opening/c3//3600/zh/0/0//2026-11-30})"}},
        {"lessons, no length",
         frameOf(1, 181, Q(I(1001), Q(Q(S("v1"), S("u3"), S("Opening"), S("c3"), I(0), I(0), S("2026-11-30"),
                                        S("zh"))))),
         L{}},
        {"lesson file", frameOf(1, 183, std::make_unique<TKQGONETSERStringObject>(file)),
         L{"dotrs_RspSRVVIDINFO(789cff00)"}},
    });
}

TEST_F(KQGoActions, VirtualGames)
{
    checkSends({
        {"create", 2001, {"relay", ""}, Sent, frameOf(0, 1100, Q(S("relay"), S("")))},
        {"create one text", 2001, {"relay"}, NotSent, {}},
        {"information", 2002, {"9", "Bk", "f1", "9d", "Wt", "f2", "8d", "Final", "3600", "60", "3", "6.5", "x"}, Sent,
         frameOf(0, 1102, Q(I(9), S("Bk"), S("f1"), S("9d"), S("Wt"), S("f2"), S("8d"), S("Final"), I(3600), I(60),
                            I(3), S("6.5"), S("x")))},
        {"start", 2003, {"9"}, Sent, frameOf(0, 1104, I(9))},
        {"start none", 2003, {}, NotSent, {}},
        {"move", 2004, {"9", "1", "3", "3", "3500", "3", "3600", "3"}, Sent,
         frameOf(0, 1106, Q(I(9), Q(I(1), I(3), I(3)), Q(I(3500), I(3)), Q(I(3600), I(3))))},
        {"move short", 2004, {"9", "1", "3", "3", "3500", "3", "3600"}, NotSent, {}},
        {"undo", 2005, {"9"}, Sent, frameOf(0, 1108, I(9))},
        {"pass", 2006, {"9"}, Sent, frameOf(0, 1107, I(9))},
        {"comment", 2007, {"9", "12", "nice"}, Sent, frameOf(0, 1109, Q(I(9), I(12), S("nice")))},
        {"over", 2008, {"9", "B+R", "", "1"}, Sent, frameOf(0, 1110, Q(I(9), S("B+R"), S(""), I(1)))},
        {"save", 2009, {"9"}, Sent, frameOf(0, 1112, I(9))},
        {"leave", 2010, {"9"}, Sent, frameOf(0, 1114, I(9))},
        {"leave and delete", 2011, {"9"}, Sent, frameOf(0, 1115, I(9))},
        {"broadcaster", 2012, {"9", "u5"}, Sent, frameOf(0, 1117, Q(I(9), S("u5")))},
    });
    const auto back = [](TKQSERObjectPtr moves) {
        return Q(I(9), S("Bk"), S("f1"), S("9d"), S("Wt"), S("f2"), S("8d"), S("Final"), I(3600), I(60), I(3),
                 S("6.5"), S("x"), I(2), B(true), S(""), S("u5"), Q(I(3500), I(3)), Q(I(3400), I(2)),
                 std::move(moves));
    };
    checkReceives({
        {"created", frameOf(1, 1101, I(9)), L{"dts_GORspCrtVRGmRm(9)"}},
        {"information", frameOf(1, 1103, Q(I(9), B(true))), L{"dts_GORspUPVRGmInfo(9,T)"}},
        {"started", frameOf(1, 1105, Q(I(9), B(false))), L{"dts_GORspVRGmStart(9,F)"}},
        {"over", frameOf(1, 1111, Q(I(9), B(true))), L{"dts_GORspVRGmOver(9,T)"}},
        {"saved", frameOf(1, 1113, Q(I(9), B(true))), L{"dts_GORspVRGmSvQP(9,T)"}},
        {"saved short", frameOf(1, 1113, Q(I(9))), L{}},
        {"broadcaster", frameOf(1, 1118, Q(I(9), S("u5"))), L{"dts_GORspVRGmAuzhBocUsid(9,u5)"}},
        {"back", frameOf(1, 1116, back(Q(Q(I(1), I(3), I(3))))),
         L{"dts_GORspVRGmCmAgn(9,Bk,f1,9d,Wt,f2,8d,Final,3600,60,3,6.5,x,2,T,,u5,3500,3,3400,2,{1@3:3})"}},
        {"back, no moves", frameOf(1, 1116, back(Q())),
         L{"dts_GORspVRGmCmAgn(9,Bk,f1,9d,Wt,f2,8d,Final,3600,60,3,6.5,x,2,T,,u5,3500,3,3400,2,{})"}},
        {"back, moves missing", frameOf(1, 1116, back(N())), L{}},
    });
}

TEST_F(KQGoActions, ReGame)
{
    checkSends({
        {"owner, exchanged", 1902, {"7", "1"}, Sent, frameOf(1, 612, Q(I(7), B(true)))},
        {"challenger, exchanged", 1903, {"7", "0"}, Sent, frameOf(1, 614, Q(I(7), B(false)))},
        {"owner, same", 1912, {"7", "yes"}, Sent, frameOf(1, 622, Q(I(7), B(true)))},
        {"challenger, same", 1913, {"7", "1"}, Sent, frameOf(1, 624, Q(I(7), B(true)))},
        {"owner, handicap", 1922, {"7", "1"}, Sent, frameOf(1, 632, Q(I(7), B(true)))},
        {"challenger, handicap", 1923, {"7", "1"}, Sent, frameOf(1, 634, Q(I(7), B(true)))},
        {"answer short", 1902, {"7"}, NotSent, {}},
        {"start", 1901, {"7"}, Sent, frameOf(0, 616, I(7))},
        {"start, other id", 1941, {"7"}, Sent, frameOf(0, 616, I(7))},
        {"start none", 1901, {}, NotSent, {}},
    });
    checkReceives({
        {"exchanged, owner", frameOf(0, 611, I(7)), L{"dotrs_RecRMReGMQuery(7,1)"}},
        {"exchanged, challenger", frameOf(0, 613, I(7)), L{"dotrs_RecRMReGMQuery(7,1)"}},
        {"same, owner", frameOf(0, 621, I(7)), L{"dotrs_RecRMReGMQuery(7,2)"}},
        {"same, challenger", frameOf(0, 623, I(7)), L{"dotrs_RecRMReGMQuery(7,2)"}},
        {"handicap", frameOf(0, 631, Q(I(7), I(1))), L{"dotrs_RecRMReGMQuery(7,3)"}},
        {"handicap second kind", frameOf(0, 633, Q(I(7), I(2))), L{"dotrs_RecRMReGMQuery(7,4)"}},
        {"handicap short", frameOf(0, 631, Q(I(7))), L{}},
        {"challenger answered", frameOf(1, 615, Q(I(7), B(true))), L{"dotrs_RecCHRspReGM(7,T)"}},
        {"new game", frameOf(0, 617, I(7)), L{"dotrs_RspReGM(7)"}},
        {"new game, watched", frameOf(0, 618, Q(I(7), S("u2"))), L{"dotrs_RspReGM(7,u2)"}},
    });
}

TEST_F(KQGoActions, ShortMessagesOwnersAndManagers)
{
    checkSends({
        {"short message", 1650, {"u2", "hi"}, Sent, frameOf(0, 151, Q(S("u2"), S("hi")))},
        {"short message short", 1650, {"u2"}, NotSent, {}},
        {"owner removes", 1651, {"7", "u2"}, Sent, frameOf(0, 161, Q(I(7), S("u2")))},
        {"owner forbids", 1652, {"7", "u2"}, Sent, frameOf(0, 163, Q(I(7), S("u2")))},
        {"owner permits", 1653, {"7", "u2"}, Sent, frameOf(0, 165, Q(I(7), S("u2")))},
        {"manager removes", 2200, {"7", "u2"}, Sent, frameOf(0, 2000, Q(I(7), S("u2")))},
        {"off the service", 2201, {"u2", "3600", "1"}, Sent, frameOf(0, 2002, Q(S("u2"), I(3600), B(true)))},
        {"off the service, four", 2201, {"u2", "3600", "1", "x"}, NotSent, {}},
        {"chat ban", 2202, {"u2", "600", "0"}, Sent, frameOf(0, 2004, Q(S("u2"), I(600), B(false)))},
        {"result decided", 2203, {"7", "3"}, Sent, frameOf(0, 2006, Q(I(7), I(3)))},
        {"manager called", 2204, {"7", "u1", "2", ""}, Sent, frameOf(0, 2008, Q(I(7), S("u1"), I(2), S("")))},
        {"manager called short", 2204, {"7", "u1", "2"}, NotSent, {}},
        {"system message", 2205, {"1", "0", "0", "hello"}, Sent,
         frameOf(0, 2011, Q(B(true), B(false), I(0), S("hello")))},
        {"ban over", 2206, {"u1"}, Sent, frameOf(0, 2013, S("u1"))},
        {"ban over none", 2206, {}, NotSent, {}},
        {"broadcast closed", 2015, {"9", "12"}, Sent, frameOf(0, 2010, Q(I(9), I(12)))},
    });
    checkReceives({
        {"short message", frameOf(1, 152, Q(S("u2"), S("hi"))), L{"dotrs_UserRecSendShortMsg(u2,hi)"}},
        {"removed by owner", frameOf(1, 162, I(7)), L{"dotrs_UserRecTickOffRm(7,T)"}},
        {"removed by manager", frameOf(1, 2001, I(7)), L{"dotrs_UserRecTickOffRm(7,F)"}},
        {"chat forbidden", frameOf(1, 164, I(7)), L{"dotrs_UserRecForbidMsg(7,T)"}},
        {"chat permitted", frameOf(1, 166, I(7)), L{"dotrs_UserRecPermitMsg(7)"}},
        {"off the service", frameOf(1, 2003, Q(S("u1"), I(3600), B(true))), L{"dts_RecIsTickOffPtFm(3600,T)"}},
        {"off the service, other first kind", frameOf(1, 2003, Q(I(0), I(3600), B(true))),
         L{"dts_RecIsTickOffPtFm(3600,T)"}},
        {"chat ban", frameOf(1, 2005, Q(S("u1"), I(600), B(true), B(false))), L{"dts_RecIsFbtMsgAll(600,T,F)"}},
        {"chat ban short", frameOf(1, 2005, Q(S("u1"), I(600), B(true))), L{}},
        {"operation result", frameOf(1, 2014, Q(I(0), I(2), S("u2"), S("Bo"), I(600))),
         L{"dRec_MngOpeRst(0,2,u2,Bo,600)"}},
        {"result decided", frameOf(1, 2007, Q(I(7), I(1))), L{"net_GMRMNtMngResult(7,1)"}},
        {"manager called", frameOf(1, 2009, Q(I(7), S("u2"), I(1), S(""))), L{"dotrs_NtMngBeCalled(7,u2,1)"}},
        {"manager called, no note", frameOf(1, 2009, Q(I(7), S("u2"), I(1))), L{}},
        {"system message", frameOf(1, 2012, Q(B(false), B(true), I(7), S("come"))),
         L{"dRec_MngSysMsg(F,T,7,come)"}},
    });
}

}  // namespace
