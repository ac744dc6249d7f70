// The general bean's double-score family: its requests' texts, and each received reply
// against the call that reaches the stand-in contest area or contest room.
#include "beans/CKQGnrlDbScrBean.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
struct TRecordingPort : TKQTrsSendPort
{
    QList<QPair<KQTrs, QStringList>> sent;
    void do_SendTrs(KQTrs trsID, const QStringList& parmeters) override { sent.append({trsID, parmeters}); }
};

// Joins without quotes or escapes, so the number 3 and the text "3" look alike in a logged line;
// order and values are what the log shows.
QString j(const QStringList& parts)
{
    return parts.join(QLatin1Char(','));
}
// Written as a digit so that flags fit into the same comma-separated line as the numbers.
QString b(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}
// Takes 64 bits so that one helper serves both the qint32 arguments and the list sizes.
QString n(qint64 v)
{
    return QString::number(v);
}

// Writes each call as one line.
struct TArea : IKQZRAreaDbScr
{
    // A reference to the fixture's list, which keeps the area's lines and the contest room's lines
    // in one sequence. The list must outlive this object.
    QStringList& log;
    explicit TArea(QStringList& l) : log(l) {}
    void dRec_DBScrCnt_AppPtp(qint32 c, qint32 t, const QString& m, const QString& g, const QString& s,
                              const QString& p, bool sys, qint32 all, qint32 now) override
    {
        // All nine arguments are logged in the order received. A call with 0, 3, "500", "1", "20",
        // "4500", false, 10, 3 gives 0,3,500,1,20,4500,0,10,3, so two swapped values show up
        // wherever they differ.
        log << "area.dRec_DBScrCnt_AppPtp(" + j({n(c), n(t), m, g, s, p, b(sys), n(all), n(now)}) + ")";
    }
    // The short overload logs the same method name; the number of arguments in the line tells
    // which of the two was called.
    void dRec_DBScrCnt_AppPtp(qint32 c) override { log << "area.dRec_DBScrCnt_AppPtp(" + n(c) + ")"; }
    void dRec_DBScrCnt_AppPtpError(qint32 c, qint32 e) override
    {
        log << "area.dRec_DBScrCnt_AppPtpError(" + j({n(c), n(e)}) + ")";
    }
    void dRec_DBScrCnt_Cancel(qint32 c, qint32 t, const QString& m, const QString& g, const QString& s,
                              const QString& p) override
    {
        log << "area.dRec_DBScrCnt_Cancel(" + j({n(c), n(t), m, g, s, p}) + ")";
    }
    void dRec_DBScrCnt_Cancel(qint32 c) override { log << "area.dRec_DBScrCnt_Cancel(" + n(c) + ")"; }
    void dRec_DBScrCnt_CancelError(qint32 c, qint32 e) override
    {
        log << "area.dRec_DBScrCnt_CancelError(" + j({n(c), n(e)}) + ")";
    }
    void dRec_NewDBScrCnt(const TKQZRContestInfo& c, const TKQZRGameInfo& g) override
    {
        // Of both objects only the sequence ids are logged, so the tests need to fill nothing else
        // in them.
        log << "area.dRec_NewDBScrCnt(" + j({c.zrcnt_seqid, g.zrgm_seqid}) + ")";
    }
    void dRec_SelfDBScrCntOver(const QString& c, const QString& g, qint32 w, qint32 t, const QString& m,
                               const QString& gd, const QString& s, const QString& p) override
    {
        log << "area.dRec_SelfDBScrCntOver(" + j({c, g, n(w), n(t), m, gd, s, p}) + ")";
    }
    void dRec_SelfDBScrCntOver(const QString& c, const QString& g) override
    {
        log << "area.dRec_SelfDBScrCntOver(" + j({c, g}) + ")";
    }
    void dRec_DBScrCnt_Over(const QString& c) override { log << "area.dRec_DBScrCnt_Over(" + c + ")"; }
    void dRec_GrpScrCnt_DelCt(const QString& c) override { log << "area.dRec_GrpScrCnt_DelCt(" + c + ")"; }
    void dRec_ZRCnt_AllNowIfUsLogin(const QList<TKQZRCntData_PSScrCnt>& a, const QList<TKQZRCntData_GRPScrCnt>& g,
                                    const QList<TKQZRCntData_PSJSCnt>& pj, const QList<TKQZRCntData_GrpJSCnt>& gj,
                                    const QList<TKQZRGameInfo>& pjg, const QList<TKQZRGameInfo>& gjg,
                                    const QList<TKQZRCntUserJSClrPtInfo>& self, const QList<TKQZRContestInfo>& cs,
                                    const QList<TKQZRGameInfo>& csg) override
    {
        // Only the sizes of the nine lists are logged, in parameter order. That is enough to show
        // a list passed in the wrong place, provided the sizes differ.
        log << "area.dRec_ZRCnt_AllNowIfUsLogin(" +
                   j({n(a.size()), n(g.size()), n(pj.size()), n(gj.size()), n(pjg.size()), n(gjg.size()),
                      n(self.size()), n(cs.size()), n(csg.size())}) +
                   ")";
    }
    void dRec_PsScrCnt_SelfCtScrChg(qint32 c, qint32 s) override
    {
        log << "area.dRec_PsScrCnt_SelfCtScrChg(" + j({n(c), n(s)}) + ")";
    }
    void dRec_JSPSCnt_PtpSelfChange(const QString& r, const QString& c, qint32 g, qint32 s) override
    {
        log << "area.dRec_JSPSCnt_PtpSelfChange(" + j({r, c, n(g), n(s)}) + ")";
    }
    // This and the three cancel methods below write no line, so the log comparison does not cover
    // them.
    bool doCan_AppDbScrGm(qint32) const override { return true; }
    void do_CnlDBScrCnt_GO() override {}
    void do_CnlDBScrCnt_CC() override {}
    void do_CnlDBScrCnt_IC() override {}
};

struct TFixture
{
    // Must stay ahead of the area, which is bound to it on construction.
    QStringList log;
    TArea area{log};
    // Read each time the bean asks for its area, not when the bean is built, so a test may change
    // it afterwards.
    bool withArea = true;
    TRecordingPort port;
    // The bean gets three callbacks: the own user id, the area or null, and the contest room's
    // refusal handler. Two of them capture this, so a fixture must stay where it was built; a
    // copy's callbacks would still point at the first one.
    TKQGnrlDbScrBean bean{port,
                          {[] { return QStringLiteral("me7"); }, [this] { return withArea ? &area : nullptr; },
                           [this](qint32 rmid, const QString& cnt) {
                               // The prefix differs from the area's so that the line also shows
                               // which target was reached.
                               log << "contestRooms.dRec_UsRjtGm(" + j({n(rmid), cnt}) + ")";
                           }}};
};

struct TReplyCase
{
    const char* name;
    // Takes the receiver interface rather than the bean, so the replies are delivered through the
    // type a caller of the receiver would use.
    std::function<void(TKQGnrlDoubleScoreReceiver&)> receive;
    // The complete expected line. Its prefix is also used to decide what must remain when there is
    // no area.
    QString call;
};

TEST(DoubleScoreFamily, RepliesReachTheAreaOrTheContestRoom)
{
    TKQZRContestInfo cnt;
    cnt.zrcnt_seqid = "C7";
    TKQZRGameInfo gm;
    gm.zrgm_seqid = "7~G1";
    // Rows that capture by reference use cnt and gm above, which live as long as this list.
    const QList<TReplyCase> cases = {
        {"registered, with the fee and the balances",
         [](auto& r) { r.dRec_DBScrCnt_AppPtp(0, 3, "500", "1", "20", "4500", false, 10, 3); },
         "area.dRec_DBScrCnt_AppPtp(0,3,500,1,20,4500,0,10,3)"},
        {"registered, the service paying",
         [](auto& r) { r.dRec_DBScrCnt_AppPtp(2, 1, "0", "9", "8", "7", true, 10, 10); },
         "area.dRec_DBScrCnt_AppPtp(2,1,0,9,8,7,1,10,10)"},
        {"registered, notice form", [](auto& r) { r.dRec_DBScrCnt_AppPtp(1); }, "area.dRec_DBScrCnt_AppPtp(1)"},
        {"registration refused", [](auto& r) { r.dRec_DBScrCnt_AppPtpError(0, 15016); },
         "area.dRec_DBScrCnt_AppPtpError(0,15016)"},
        {"cancelled, the fee returned", [](auto& r) { r.dRec_DBScrCnt_Cancel(0, 3, "500", "1", "20", "5000"); },
         "area.dRec_DBScrCnt_Cancel(0,3,500,1,20,5000)"},
        {"cancelled, notice form", [](auto& r) { r.dRec_DBScrCnt_Cancel(2); }, "area.dRec_DBScrCnt_Cancel(2)"},
        {"cancellation refused", [](auto& r) { r.dRec_DBScrCnt_CancelError(1, 15020); },
         "area.dRec_DBScrCnt_CancelError(1,15020)"},
        {"new double-score contest with its game", [&](auto& r) { r.dRec_NewDBScrCnt(cnt, gm); },
         "area.dRec_NewDBScrCnt(C7,7~G1)"},
        {"own game over, with the money won",
         [](auto& r) { r.dRec_SelfDBScrCntOver("C7", "7~G1", 1, 3, "1000", "1", "20", "5500"); },
         "area.dRec_SelfDBScrCntOver(C7,7~G1,1,3,1000,1,20,5500)"},
        {"contest over", [](auto& r) { r.dRec_DBScrCnt_Over("C7"); }, "area.dRec_DBScrCnt_Over(C7)"},
        {"group score contest removed", [](auto& r) { r.dRec_GrpScrCnt_DelCt("G3"); }, "area.dRec_GrpScrCnt_DelCt(G3)"},
        {"all contests after login",
         [&](auto& r) {
             // One entry in the first list, two in the fifth and one in the eighth give the sizes
             // 1,0,0,0,2,0,0,1,0. A different size in the filled places makes a shifted list
             // visible.
             r.dRec_ZRCnt_AllNowIfUsLogin({TKQZRCntData_PSScrCnt{}}, {}, {}, {}, {gm, gm}, {}, {}, {cnt}, {});
         },
         "area.dRec_ZRCnt_AllNowIfUsLogin(1,0,0,0,2,0,0,1,0)"},
        {"own contest score changed", [](auto& r) { r.dRec_PsScrCnt_SelfCtScrChg(0, 1520); },
         "area.dRec_PsScrCnt_SelfCtScrChg(0,1520)"},
        {"own league scores changed", [](auto& r) { r.dRec_JSPSCnt_PtpSelfChange("R1", "C2", 3, 12); },
         "area.dRec_JSPSCnt_PtpSelfChange(R1,C2,3,12)"},
        {"the opponent refused: to the contest rooms", [](auto& r) { r.dRec_UsRjtGm(31, "C7"); },
         "contestRooms.dRec_UsRjtGm(31,C7)"},
    };
    for (const TReplyCase& c : cases) {
        // Adds the row's name to any failure reported inside this pass of the loop.
        SCOPED_TRACE(c.name);
        TFixture f;
        c.receive(f.bean);
        // Comparing the whole list demands exactly one call: a reply that reached both targets, or
        // one target twice, would fail.
        EXPECT_EQ(f.log, QStringList{c.call});
        EXPECT_TRUE(f.port.sent.isEmpty());

        // Without a contest area every reply but the refusal is dropped.
        TFixture none;
        // Has to be set before the reply is delivered, since the bean asks for the area through
        // the callback.
        none.withArea = false;
        c.receive(none.bean);
        EXPECT_EQ(none.log, c.call.startsWith("area.") ? QStringList{} : QStringList{c.call});
    }
}

struct TRequestCase
{
    const char* name;
    std::function<void(TKQGnrlDbScrBean&)> send;
    KQTrs trs;
    QStringList texts;
};

TEST(DoubleScoreFamily, RequestsCarryTheOwnUserAndTheirTexts)
{
    // The own id "me7" leads the register and cancel texts, while the answer to a game starts with
    // the room number. Registering also ends with a "0" that the caller does not pass.
    const QList<TRequestCase> cases = {
        {"register for international chess",
         [](auto& bn) { bn.dSnd_DBScrCnt_AppPtp(2); },
         KQTrs::TSAct_RgsDBScrCT,
         {"me7", "2", "0"}},
        {"cancel Go", [](auto& bn) { bn.dSnd_DBScrCnt_Cancel(0); }, KQTrs::TSAct_RgsDBScrCTCnl, {"me7", "0"}},
        {"agree to the game",
         [](auto& bn) { bn.dSnd_IsAgree_DbScrGm(31, "C7", true); },
         KQTrs::TSAct_ZRDbScrIsAgree,
         {"31", "C7", "1"}},
        {"refuse the game",
         [](auto& bn) { bn.dSnd_IsAgree_DbScrGm(31, "C7", false); },
         KQTrs::TSAct_ZRDbScrIsAgree,
         {"31", "C7", "0"}},
    };
    for (const TRequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        TFixture f;
        c.send(f.bean);
        // Stops the test before sent[0] if the request was not sent exactly once.
        ASSERT_EQ(f.port.sent.size(), 1);
        EXPECT_EQ(f.port.sent[0].first, c.trs);
        EXPECT_EQ(f.port.sent[0].second, c.texts);
    }
}
} // namespace
