// The server record list requests of both chess beans: each list's transaction with its
// texts in wire order, and which request opens a record for the review room (a room
// below 0) and for a lesson room (0 or more; no broadcast record there).
#include "beans/CKQCChsTrsBean.h"
#include "beans/CKQIChsTrsBean.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Drives chess bean requests one at a time against a port that merely stores what it is given,
// then compares the result with a table row. Each test fills a list of rows for one bean type and
// hands it to the shared runner, which makes the row's call and checks the number of sends, the
// transaction and the texts. A row without texts expects silence.
struct TPort : TKQTrsSendPort
{
    QList<QPair<KQTrs, QStringList>> sent;
    void do_SendTrs(KQTrs trsID, const QStringList& parmeters) override { sent.append({trsID, parmeters}); }
};

template <class Bean>
struct Case
{
    const char* name;
    std::function<void(Bean&)> call;
    KQTrs trs; // KQTrs{} with no texts: nothing is sent
    // This list alone decides whether a send is expected: when it is empty the runner does not
    // look at trs.
    QStringList texts;
};

template <class Bean>
void run(const QList<Case<Bean>>& cases)
{
    for (const auto& c : cases) {
        // A new port and bean for each row, so the size check below counts this row's call alone.
        // The port comes first because the bean is constructed with it and is destroyed before it.
        TPort port;
        Bean bean(port);
        c.call(bean);
        if (c.texts.isEmpty()) {
            EXPECT_TRUE(port.sent.isEmpty()) << c.name;
            continue;
        }
        // ASSERT leaves run at once, so sent[0] is not read from an empty list; the rows after a
        // failed count are then not tried.
        ASSERT_EQ(port.sent.size(), 1) << c.name;
        EXPECT_EQ(port.sent[0].first, c.trs) << c.name;
        EXPECT_EQ(port.sent[0].second, c.texts) << c.name;
    }
}

} // namespace

TEST(ChessRecordListSend, ChineseChess)
{
    using T = KQTrs;
    using B = TKQCChsTrsBean;
    // Rooms -1 and 0 pin the border of the choice: the relayed record for -1 must take the review
    // transaction, the stored record for 0 the lesson one. The relayed page row also shows that an
    // empty second argument still goes out as an empty text, so 12 and 2 keep their places.
    run<B>({
        {"own page",
         [](B& b) { b.dts_CChsSclAppQPLIST(1001, "al", -202, 0); },
         T::TSAct_CCHSSCLQPLIST,
         {"1001", "al", "-202", "0"}},
        {"relayed page",
         [](B& b) { b.dts_CCAppVRGmQPList(1003, "", 12, 2); },
         T::TSAct_CCVRGmQPList,
         {"1003", "", "12", "2"}},
        {"broadcast page",
         [](B& b) { b.dts_CCAppBocQPList(1004, "x y", -202, 1); },
         T::TSAct_CCBocQPList,
         {"1004", "x y", "-202", "1"}},
        {"stored record, review",
         [](B& b) { b.dts_CChsSclAppQPINFO(-202, "CC3"); },
         T::TSAct_CCQPPCZRmQPInfo,
         {"-202", "CC3"}},
        {"stored record, lesson", [](B& b) { b.dts_CChsSclAppQPINFO(0, "CC3"); }, T::TSAct_CCHSSCLQPINFO, {"0", "CC3"}},
        {"relayed record, review",
         [](B& b) { b.dts_CCAppVRGmQPInfo(-1, "V1"); },
         T::TSAct_CCQPPCVRGmQPInfo,
         {"-1", "V1"}},
        {"relayed record, lesson", [](B& b) { b.dts_CCAppVRGmQPInfo(9, "V1"); }, T::TSAct_CCVRGmQPInfo, {"9", "V1"}},
        {"broadcast record, review",
         [](B& b) { b.dts_CCAppBocQPInfo(-202, "B1"); },
         T::TSAct_CCQPPCBocQPInfo,
         {"-202", "B1"}},
        {"broadcast record, lesson: nothing", [](B& b) { b.dts_CCAppBocQPInfo(0, "B1"); }, KQTrs{}, {}},
    });
}

TEST(ChessRecordListSend, Chess)
{
    using T = KQTrs;
    using B = TKQIChsTrsBean;
    // The same border for the other bean, whose review rows use room -302. The relayed record is
    // asked for with room 0, the lowest lesson room, while the silent broadcast row uses room 3,
    // so that silence is checked above 0 here and at exactly 0 in the test before.
    run<B>({
        {"own page",
         [](B& b) { b.dts_IChsSclAppQPLIST(1001, "al", -302, 3); },
         T::TSAct_ICHSSCLQPLIST,
         {"1001", "al", "-302", "3"}},
        {"relayed page",
         [](B& b) { b.dts_ICAppVRGmQPList(1002, "7", 5, 0); },
         T::TSAct_ICVRGmQPList,
         {"1002", "7", "5", "0"}},
        {"broadcast page",
         [](B& b) { b.dts_ICAppBocQPList(1003, "", -302, 0); },
         T::TSAct_ICBocQPList,
         {"1003", "", "-302", "0"}},
        {"stored record, review",
         [](B& b) { b.dts_IChsSclAppQPINFO(-302, "IC1"); },
         T::TSAct_ICQPPCZRmQPInfo,
         {"-302", "IC1"}},
        {"stored record, lesson", [](B& b) { b.dts_IChsSclAppQPINFO(4, "IC1"); }, T::TSAct_ICHSSCLQPINFO, {"4", "IC1"}},
        {"relayed record, review",
         [](B& b) { b.dts_ICAppVRGmQPInfo(-302, "V"); },
         T::TSAct_ICQPPCVRGmQPInfo,
         {"-302", "V"}},
        {"relayed record, lesson", [](B& b) { b.dts_ICAppVRGmQPInfo(0, "V"); }, T::TSAct_ICVRGmQPInfo, {"0", "V"}},
        {"broadcast record, review",
         [](B& b) { b.dts_ICAppBocQPInfo(-302, "B"); },
         T::TSAct_ICQPPCBocQPInfo,
         {"-302", "B"}},
        {"broadcast record, lesson: nothing", [](B& b) { b.dts_ICAppBocQPInfo(3, "B"); }, KQTrs{}, {}},
    });
}
