// The general bean's requests: the transaction id and the parameter texts in order,
// and that the dispatcher accepts each of them as sent.
#include "beans/CKQGnrlTrsBean.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Runs one table of general requests through two kinds of port. The first test records the
// transaction and texts as the bean hands them over; the second puts the real dispatcher behind
// the port and checks that it reports success and emits one frame. Since both read the same rows,
// a request added to the table is checked for its content and for its acceptance at once.
struct TRecordingPort : TKQTrsSendPort
{
    QList<QPair<KQTrs, QStringList>> sent;
    void do_SendTrs(KQTrs trsID, const QStringList& parmeters) override { sent.append({trsID, parmeters}); }
};

struct TRequestCase
{
    const char* name;
    std::function<void(TKQGnrlTrsBean&)> send;
    // A plain number and not an enumerator, so the test pins the wire value: renumbering the
    // enumeration would fail here, which a comparison of enumerators could not show.
    qint32 trsid;
    QStringList texts;
};

const QList<TRequestCase>& requestCases()
{
    // Built on first use and kept until the program ends, so the returned reference stays valid
    // for both tests. The rows capture nothing and can be called again with another bean.
    static const QList<TRequestCase> cases = {
        {"sign-up choices end with the fixed true and the machine id",
         [](TKQGnrlTrsBean& b) { b.dSnd_Grl_SpUsRgsIf("2", "acct7", "Nick", 1, 12, 86, 5, 3, -1); },
         101,
         {"2", "acct7", "Nick", "1", "12", "86", "5", "3", "-1", "1", "HW-99"}},
        {"machine id", [](TKQGnrlTrsBean& b) { b.dSnd_Grl_UsCmptId("AB12"); }, 1030, {"AB12"}},
        {"game type choice", [](TKQGnrlTrsBean& b) { b.dSnd_GmTpSel(3, "u2"); }, 1008, {"3", "u2"}},
        {"automatic game ready", [](TKQGnrlTrsBean& b) { b.dSnd_GrlGm_RdyOrCnl(1, true); }, 1020, {"1", "1"}},
        {"automatic game cancel sends 2, not 0",
         [](TKQGnrlTrsBean& b) { b.dSnd_GrlGm_RdyOrCnl(2, false); },
         1020,
         {"2", "2"}},
        {"tick off",
         [](TKQGnrlTrsBean& b) { b.dSnd_MngTickOffUsPtFm("bad1", 3600, true); },
         2201,
         {"bad1", "3600", "1"}},
        {"forbid chat lifted",
         [](TKQGnrlTrsBean& b) { b.dSnd_MngFbtUsMsg("bad1", 86400, false); },
         2202,
         {"bad1", "86400", "0"}},
        {"manager notice",
         [](TKQGnrlTrsBean& b) { b.dSnd_MngSysMsg(false, true, 15, "<b>hi</b>"); },
         2205,
         {"0", "1", "15", "<b>hi</b>"}},
        {"buy lottery", [](TKQGnrlTrsBean& b) { b.dSnd_BuyLottery(40, 2, 5); }, 1820, {"40", "2", "5"}},
        {"open box", [](TKQGnrlTrsBean& b) { b.dSnd_OpenBox(41); }, 1821, {"41"}},
        {"online-time reward", [](TKQGnrlTrsBean& b) { b.dSnd_RWOVTMCT(4); }, 1845, {"4"}},
        {"create web-broadcast room",
         [](TKQGnrlTrsBean& b) { b.doSnd_CrtNetBocRm(0, "https://a.b/c", "desc"); },
         2060,
         {"0", "https://a.b/c", "desc"}},
        {"delete web-broadcast room", [](TKQGnrlTrsBean& b) { b.doSnd_DelNetBocRm(77); }, 2061, {"77"}},
        {"edit room description", [](TKQGnrlTrsBean& b) { b.doSnd_EdtRmDsc(77, "new"); }, 2062, {"77", "new"}},
        {"give the microphone", [](TKQGnrlTrsBean& b) { b.doSnd_Scl_SelMicUser(9, "pupil"); }, 200, {"9", "pupil"}},
        {"give the microphone back", [](TKQGnrlTrsBean& b) { b.doSnd_Scl_UsrRtMic(9); }, 201, {"9"}},
        {"pupils may show diagrams", [](TKQGnrlTrsBean& b) { b.doSnd_Scl_OnOffDgm(9, true); }, 202, {"9", "1"}},
        {"pupils may not raise hands", [](TKQGnrlTrsBean& b) { b.doSnd_Scl_OnOffHnd(9, false); }, 203, {"9", "0"}},
        {"hand raised", [](TKQGnrlTrsBean& b) { b.doSnd_Scl_UsDoHnd(9, true); }, 204, {"9", "1"}},
        {"first-move guess", [](TKQGnrlTrsBean& b) { b.dSnd_ZRGm_GmGusFst(9, false, true); }, 3710, {"9", "0", "1"}},
    };
    return cases;
}

// Stands in for the main form on the dispatcher's side and counts the frames. Its error hooks do
// nothing, so a failed send has to show through the returned result or the missing frame.
struct TCountingNet : TKQMainFormReceiver
{
    int frames = 0;
    void net_SendMsg(const QByteArray&, qint32) override { ++frames; }
    QString get_OwnUserId() const override { return QStringLiteral("me"); }
    void opt_Error(qint32, qint32) override {}
    void KQGlobExceptionHandler(const std::exception&, qint32) override {}
};

// The dispatcher behind a port, reporting each result.
struct TResultPort : TKQTrsSendPort
{
    explicit TResultPort(const TKQGONETTransActionRoot& r) : root(r) {}
    // Held by reference, so the dispatcher must outlive the port.
    const TKQGONETTransActionRoot& root;
    QList<TKQSendResult> results;
    void do_SendTrs(KQTrs trsID, const QStringList& parmeters) override
    {
        // The port method returns nothing, so the dispatcher's result would be lost to the bean's
        // caller; it is stored here for the test to read.
        results.append(root.do_SendTrs(trsID, parmeters));
    }
};
} // namespace

TEST(GnrlSenders, EachRequestCarriesItsIdAndTextsInOrder)
{
    for (const TRequestCase& c : requestCases()) {
        SCOPED_TRACE(c.name);
        TRecordingPort port;
        // The second argument supplies the machine id. It is expected only in the sign-up row, as
        // the last text.
        TKQGnrlTrsBean bean(port, [] { return QStringLiteral("HW-99"); });
        c.send(bean);
        ASSERT_EQ(port.sent.size(), 1);
        EXPECT_EQ(qint32(port.sent[0].first), c.trsid);
        EXPECT_EQ(port.sent[0].second, c.texts);
    }
}

TEST(GnrlSenders, TheDispatcherSendsEveryRequestAsAFrame)
{
    // Declared before the dispatcher, which is given its address and uses it for each send.
    TCountingNet net;
    TKQGONETTransActionRoot root(TKQTrsReceivers().set(&net));
    for (const TRequestCase& c : requestCases()) {
        SCOPED_TRACE(c.name);
        // The port is new for each row while the dispatcher and the counter are shared, so results
        // starts empty but frames does not.
        TResultPort port(root);
        TKQGnrlTrsBean bean(port, [] { return QStringLiteral("HW-99"); });
        // Taken right before the call, since the counter keeps running over the rows; the check
        // below then looks at this request's frame alone.
        const int before = net.frames;
        c.send(bean);
        ASSERT_EQ(port.results.size(), 1);
        EXPECT_EQ(port.results[0], TKQSendResult::Sent);
        // Checks the effect beside the reported result: Sent without a frame, or more than one
        // frame for a request, would fail.
        EXPECT_EQ(net.frames, before + 1);
    }
}
