// The Go bean's receivers: received messages against the calls that reach stand-in
// rooms (by number, room type and chess type), the contest room's one tab, the record
// lists through the shared dialog, and the walks over the room tabs.
#include "goroom/records/CKQGoRecordListDlg.h"
#include "goroom/route/CKQGoTrsBean.h"
#include "beans/CKQGoTrsBeanSend.h"
#include "support/KQStandInFrame.h"
#include "support/CKQStandInMainWindow.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Log = QStringList;

// Room number plus a colon starts each room's log entry, so a stone in room 20 reads "20:stone
// ...". For a tab activation nothing follows the colon, which gives "tabs:activate 20:".
QString tag(const TKQGoFrameInterface* f)
{
    return QString::number(f->get_RoomNum()) + QLatin1Char(':');
}

// Carries the three facts that tell one room from another in these tests: number, room type and
// chess type. The derived rooms inherit this constructor, so the same class can be added as a Play
// or a LookOn room just by passing another type.
class StandInFrame : public TKQStandInFrame
{
public:
    StandInFrame(qint32 rmid, KQRoomKind type, qint32 chess, Log* log)
        : TKQStandInFrame(rmid)
        , m_type(type)
        , m_chess(chess)
        , m_log(log)
    {}
    KQRoomKind get_RoomType() const override { return m_type; }
    qint32 get_ChessType() const override { return m_chess; }

protected:
    // Const, yet it appends: only the pointer is const here, not the list behind it. That lets
    // const methods record their calls too.
    void log(const QString& what) const { m_log->append(tag(this) + what); }

private:
    KQRoomKind m_type;
    qint32 m_chess;
    // Not owned. The rooms and the tabs write to one list, so a test can check the order of calls
    // across them; the list must outlive them all.
    Log* m_log;
};

// Both a frame and a set of play room operations, so the tab list can hold it as a plain frame
// while it still takes the play room calls. Rooms 3, 4 and 5 of the fixture are all of this class.
class StandInPlayRoom : public StandInFrame, public TKQGoPlayRoomOps
{
public:
    using StandInFrame::StandInFrame;
    bool gaming = false, lookOnGaming = false;
    bool is_InGaming() const override { return gaming; }
    bool is_LkOnInGming() const override { return lookOnGaming; }
    void game_to_Surrender(bool a) override { log(QStringLiteral("surrender %1").arg(a)); }
    void dotm_ReContinueGameOther(qint32 a, qint32 b, qint32 c, qint32 d, const QString& o, const QString& u,
                                  const QString& t) override
    {
        // Each arg() fills the lowest marker left, so the four numbers take %1 to %4 and the three
        // texts then fill %5 to %7 in one pass. The values 1 2 3 4 o u t come out in just that
        // order.
        log(QStringLiteral("recontinue %1 %2 %3 %4 %5 %6 %7").arg(a).arg(b).arg(c).arg(d).arg(o, u, t));
    }
    void dotm_gmfail() override { log("gmfail"); }
    void dotm_gmtmoverflow(const QString& u, const QString& n) override { log("tmoverflow " + u + " " + n); }
    void net_LkOnGMNTMngLoss(qint32 r) override { log(QStringLiteral("lkonmngloss %1").arg(r)); }
    void game_to_NtMngJudge(qint32 r) override { log(QStringLiteral("mngjudge %1").arg(r)); }
    void add_ChatMsg(const QString& h) override { log("chat " + h); }
    void rec_UsScmDgm(const TKQZerinSmcDgm& d) override { log("diagram " + d.sdgm_id); }
    void dotrs_SomeOneDisConnect(const QString& u, const QString& n) override { log("disconnect " + u + " " + n); }
    void dotm_DisconnectWaitLeft(qint32 s) override { log(QStringLiteral("wait left %1").arg(s)); }
};

class StandInContestRoom : public StandInFrame, public TKQGoContestRoomOps
{
public:
    using StandInFrame::StandInFrame;
    bool selfPlaying = false;
    bool is_SelfPlayGming() const override { return selfPlaying; }
    void do_SelfSurnd() override { log("selfsurrender"); }
    void dts_SOneDisConnect(const QString& u, const QString& n) override { log("sonedisconnect " + u + " " + n); }
    // Only the named parameters reach the log. A change in how the bean fills the unnamed ones
    // would not be noticed by the tests that compare this entry.
    void dts_RecIniGmNotRm(qint32 rmid, const QString& c, const QString& g, const QString& u1, const QString&, qint32,
                           qint32, const QString& u2, const QString&, qint32, qint32, qint32, bool, bool need,
                           const QStringList&) override
    {
        log(QStringLiteral("ininotst %1 %2 %3 %4 %5 %6").arg(rmid).arg(c, g, u1, u2).arg(need));
    }
    // The parameter list is long and mostly integers, so a shifted argument would still compile.
    // The logged values from the middle and the end (actvus, stmcut, the stone count and the user
    // list) are what reveal such a shift.
    void dts_RecIniGmPlayRm(qint32 rmid, const QString& c, const QString& g, const QString& u1, const QString&, qint32,
                            qint32, const QString& u2, const QString&, qint32, qint32, bool, bool, bool, qint32, qint32,
                            qint32, qint32, qint32, qint32, qint32, qint32, qint32 actvus, qint32, qint32,
                            const QString&, bool, qint32, qint32, qint32, qint32 stmcut, const QList<TKQGoStone>& st,
                            const QStringList& ul) override
    {
        log(QStringLiteral("iniplay %1 %2 %3 %4 %5 %6 %7 %8 %9")
                .arg(rmid)
                .arg(c, g, u1, u2)
                .arg(actvus)
                .arg(stmcut)
                .arg(st.size())
                .arg(ul.join(',')));
    }
    void set_BdSmBtnPos(bool s) override { log(QStringLiteral("smallbtn %1").arg(s)); }
    void dts_RecGoStone(const QString& u, qint32 x, qint32 y, qint32 c, qint32 t, qint32 s) override
    {
        log(QStringLiteral("stone %1 %2 %3 %4 %5 %6").arg(u).arg(x).arg(y).arg(c).arg(t).arg(s));
    }
    void dts_RecReqCalc(const QString& u) override { log("reqcalc " + u); }
    // The user comes first here, whereas the bean's receiver takes the answer first: a call with
    // (20, true, "u") must be logged as "rspcalc u 1".
    void dts_RecRspCalc(const QString& u, bool a) override { log(QStringLiteral("rspcalc %1 %2").arg(u).arg(a)); }
    void dts_markDead(qint32 x, qint32 y, bool n) override
    {
        log(QStringLiteral("dead %1 %2 %3").arg(x).arg(y).arg(n));
    }
    void dts_markDBLive(qint32 x, qint32 y, bool n) override
    {
        log(QStringLiteral("dblive %1 %2 %3").arg(x).arg(y).arg(n));
    }
    void dts_RecCalcOver(const QString& u) override { log("calcover " + u); }
    void dts_RecCalcResult(const QString& w, const QString& s) override { log("calcresult " + w + " " + s); }
    // Takes no user, so the "u" the message carries leaves no trace in the expected "20:continue".
    void gm_ContinuePlay() override { log("continue"); }
    void dts_RecGameOver(const QString& w, const QString& s) override { log("gameover " + w + " " + s); }
    // Five integers between c and act are not logged. For the values 9, 8, 7, 6, 5, 4, 1 the entry
    // shows 9 and 1, which proves that both ends of the run landed in their places.
    void dts_GmUsComBack(const QString& u, bool a, bool b, qint32 c, qint32, qint32, qint32, qint32, qint32,
                         qint32 act) override
    {
        log(QStringLiteral("comeback %1 %2 %3 %4 %5").arg(u).arg(a).arg(b).arg(c).arg(act));
    }
    void dts_RecStdOff(const QString& u) override { log("stdoff " + u); }
    void dts_RecRspStdOff(const QString& u, bool a) override { log(QStringLiteral("rspstdoff %1 %2").arg(u).arg(a)); }
    // The raw overloads use their own words, "rawchat" and "rawphrase", so the log tells them from
    // add_ChatMsg, which takes one finished text.
    void add_ChatMsgByUsid(const QString& u, const QString& m) override { log("rawchat " + u + " " + m); }
    void add_ChatMsgByUsid(const QString& u, qint32 m) override
    {
        log(QStringLiteral("rawphrase %1 %2").arg(u).arg(m));
    }
    void add_ChatMsg(const QString& h) override { log("chat " + h); }
    void rec_UsScmDgm(const TKQZerinSmcDgm& d) override { log("diagram " + d.sdgm_id); }
};

// One stand-in for the teacher's lesson room, the record maker and the review room.
class StandInRecordRoom : public StandInFrame,
                          public TKQGoLessonRecordOps,
                          public TKQGoRecordMakerOps,
                          public TKQGoRecordReviewOps,
                          public TKQGoUserChatRoomOps
{
public:
    using StandInFrame::StandInFrame;
    // This class implements the lesson room's and the record maker's loading calls alike, so the
    // different words "loadserver" and "makerload" are what show which of the two the bean chose
    // for the room.
    void dotrs_LoadServerSGFString(const QString& q) override { log("loadserver " + q); }
    void load_SingleServerSGF(const QString& q) override { log("makerload " + q); }
    // Lists are logged by size only, so an empty list still leaves an entry ending in 0 and can be
    // told from a message that reached no room.
    void rec_ZRGmQPListInfo(const QString& u, const QList<KQGoSGF_Info>& l) override
    {
        log(QStringLiteral("zrlist %1 %2").arg(u).arg(l.size()));
    }
    void rec_VRGmQPListInfo(const QList<KQGoVRGmQPList_Info>& l) override
    {
        log(QStringLiteral("vrlist %1").arg(l.size()));
    }
    void rec_BocQPListInfo(const QList<KQGoVRGmQPList_Info>& l) override
    {
        log(QStringLiteral("boclist %1").arg(l.size()));
    }
    void rec_ZRGmQPInfo(const QString& q) override { log("zrinfo " + q); }
    void rec_VRGmQPInfo(const QString& q, const QList<TKQZerinSmcDgm>& d) override
    {
        log(QStringLiteral("vrinfo %1 %2").arg(q).arg(d.size()));
    }
    void rec_BocQPInfo(const QString& q, const QList<TKQZerinSmcDgm>& d) override
    {
        log(QStringLiteral("bocinfo %1 %2").arg(q).arg(d.size()));
    }
    void add_ChatMsgByUsid(const QString& u, const QString& m) override { log("rawchat " + u + " " + m); }
    void add_ChatMsgByUsid(const QString& u, qint32 m) override
    {
        log(QStringLiteral("rawphrase %1 %2").arg(u).arg(m));
    }
    void add_ChatMsg(const QString& h) override { log("chat " + h); }
    void rec_UsScmDgm(const TKQZerinSmcDgm& d) override { log("diagram " + d.sdgm_id); }
};

class StandInRelayedRoom : public StandInFrame, public TKQGoRelayedRoomOps
{
public:
    using StandInFrame::StandInFrame;
    // Logs both names, the game, mod and the number of stones. A message with mod 2 and two stones
    // gives "inivr bk wt final 2 2"; one with mod 1 and no stones ends in "1 0".
    void ini_VRGmInfo(const QString& bk, const QString&, const QString&, const QString& wt, const QString&,
                      const QString&, const QString& gm, qint32, qint32, qint32, const QString&, const QString&,
                      qint32 mod, bool, const QString&, const QString&, qint32, qint32, qint32, qint32,
                      const QList<TKQGoStone>& st) override
    {
        log(QStringLiteral("inivr %1 %2 %3 %4 %5").arg(bk, wt, gm).arg(mod).arg(st.size()));
    }
    void dts_NRvGmInfo(bool ok) override { log(QStringLiteral("nrvinfo %1").arg(ok)); }
    void dts_NRvGmStart(bool ok) override { log(QStringLiteral("nrvstart %1").arg(ok)); }
    void dts_NRvGmOver(bool ok) override { log(QStringLiteral("nrvover %1").arg(ok)); }
    void dts_NRvSvSaveQP(bool ok) override { log(QStringLiteral("nrvsave %1").arg(ok)); }
    // The bean's receiver is given only a user, so the 1 in "nrvauth 1 bob" is the success flag
    // the bean adds itself.
    void dts_NRvAuthBocUser(bool ok, const QString& u) override { log(QStringLiteral("nrvauth %1 %2").arg(ok).arg(u)); }
};

// The main window's tabs: the rooms it holds, the tabs it opened and activated.
class StandInTabs : public TKQGoRoomTabs
{
public:
    StandInTabs(TKQStandInMainWindow* host, Log* log) : m_host(host), m_log(log) {}
    // Owns the rooms, while the host holds plain pointers to them. Forgetting a room in the host
    // leaves its object alive here until the fixture goes.
    std::vector<std::unique_ptr<TKQGoFrameInterface>> rooms;
    // Null unless a test sets it, so the table of received messages runs without a records dialog.
    TDialogServSGF* dialog = nullptr;
    bool agree = true;
    bool answerLater = false;
    // Filled only when answerLater is set; the test then calls it to play the user's late reply.
    std::function<void(bool)> pendingAnswer;

    // Creates a room and makes it known in both places, the host's rooms and this tab list. The
    // raw pointer is taken before the move because the unique_ptr is empty afterwards.
    template <class R>
    R* add(qint32 rmid, KQRoomKind type, qint32 chess = TKQGoFrameInterface::ChessGo)
    {
        auto r = std::make_unique<R>(rmid, type, chess, m_log);
        R* raw = r.get();
        m_host->addRoom(raw);
        rooms.push_back(std::move(r));
        return raw;
    }
    // Builds a fresh list on each call, so a caller walking it is not disturbed when a tab is
    // opened and the vector grows.
    QList<TKQGoFrameInterface*> roomFrames() const override
    {
        QList<TKQGoFrameInterface*> out;
        for (const auto& r : rooms)
            out.append(r.get());
        return out;
    }
    // Logs before it creates the room, so "tabs:open" comes ahead of any call on the new room.
    // Every kind other than Relayed yields a contest room.
    TKQGoFrameInterface* open_RoomTab(Kind kind, qint32 rmid, const QString& caption) override
    {
        m_log->append(QStringLiteral("tabs:open %1 %2").arg(rmid).arg(caption));
        if (kind == Kind::Relayed)
            return add<StandInRelayedRoom>(rmid, KQRoomKind::Relayed);
        return add<StandInContestRoom>(rmid, KQRoomKind::Contest);
    }
    void activate_RoomTab(TKQGoFrameInterface* f) override { m_log->append("tabs:activate " + tag(f)); }
    QString get_ShowChatMsg_New(const QString& u, const QString& m) const override { return "<" + u + ">" + m; }
    // The "#" keeps a numbered phrase apart from typed text: phrase 5 from u reads "<u>#5", while
    // the text "5" reads "<u>5".
    QString get_ShowChatMsg_New(const QString& u, qint32 m) const override
    {
        return QStringLiteral("<%1>#%2").arg(u).arg(m);
    }
    TDialogServSGF* serverRecordsDialog() const override { return dialog; }
    // Answers inside the call with agree, or stores the callback when answerLater is set. In the
    // first case whatever the answer triggers is logged before this method returns.
    void ask_DoubleScoreGame(const QString& n, qint32 s, std::function<void(bool)> answer) override
    {
        m_log->append(QStringLiteral("tabs:ask %1 %2").arg(n).arg(s));
        if (answerLater)
            pendingAnswer = std::move(answer);
        else
            answer(agree);
    }
    void dSnd_IsAgree_DbScrGm(qint32 rmid, const QString& c, bool a) override
    {
        m_log->append(QStringLiteral("tabs:agree %1 %2 %3").arg(rmid).arg(c).arg(a));
    }
    void rec_SelfDBScrCntOver(const QString& c, const QString& g) override
    {
        m_log->append("tabs:cntover " + c + " " + g);
    }

private:
    TKQStandInMainWindow* m_host;
    Log* m_log;
};

// The member order matters: tabs keeps the addresses of host and log, and bean those of host and
// tabs. Members are built from top to bottom and destroyed in reverse, so each one outlives its
// users.
struct BeanFixture
{
    Log log;
    // The texts for the tab captions, with %1% as the place of the room number: room 40 must be
    // opened as "Contest room 40" and room 8 as "Relayed game 8".
    TKQStandInMainWindow host{
        QStringLiteral("[ZRGM]\nZRGM_RMTIT_ALLSMP=Contest room %1%\n[ROOM]\nROOM_GOVGMRM=Relayed game %1%\n")};
    StandInTabs tabs{&host, &log};
    TKQGoTrsBean bean{&host, &tabs};

    // Adds the rooms directly through add, not open_RoomTab, so the log is still empty when a test
    // starts. The maker and review rooms go by fixed negative numbers, seen in the log as -101 and
    // -102.
    BeanFixture()
    {
        tabs.add<StandInPlayRoom>(3, KQRoomKind::Play);
        tabs.add<StandInPlayRoom>(4, KQRoomKind::LookOn);
        // Differs from room 3 only in number and chess type, so the GameVoidChinese case can show
        // that a matching number and room type are not enough.
        tabs.add<StandInPlayRoom>(5, KQRoomKind::Play, TKQGoFrameInterface::ChessChinese);
        tabs.add<StandInContestRoom>(20, KQRoomKind::Contest);
        tabs.add<StandInRecordRoom>(30, KQRoomKind::TeacherLesson);
        tabs.add<StandInRecordRoom>(KQRoomRecordMaker, KQRoomKind::RecordMaker);
        tabs.add<StandInRecordRoom>(KQRoomRecordReview, KQRoomKind::RecordReview);
        tabs.add<StandInRelayedRoom>(7, KQRoomKind::Relayed);
    }
};

// One received message and the complete log it must leave. An empty calls list states that the
// message must reach no room and open or activate no tab.
struct RecvCase
{
    const char* name;
    std::function<void(TKQGoTrsBean&)> receive;
    QStringList calls;
};

class GoBeanRecv : public ::testing::TestWithParam<RecvCase>
{};

// Each case gets its own fixture, so no state passes from one message to the next. The whole log
// is compared, which makes an extra call or a wrong order fail as surely as an absent call.
TEST_P(GoBeanRecv, ReachesTheRoom)
{
    BeanFixture f;
    GetParam().receive(f.bean);
    EXPECT_EQ(f.log, GetParam().calls);
}

// A 19-line record that the teacher's room accepts; the case with SZ[25] is the opposite. It must
// stay above kRecv, whose initialisers copy it: objects in one source file are initialised in the
// order of their definition.
const QString kSgf = QStringLiteral("(;GM[1]SZ[19];B[pd];W[dp])");
TKQZerinSmcDgm dgm()
{
    TKQZerinSmcDgm d;
    d.sdgm_id = "d1";
    return d;
}

using T = TKQGoTrsBean;
// Cases with an empty list matter as much as the others: they pair a valid message with a room of
// the wrong number, room type or chess type.
const RecvCase kRecv[] = {
    // Disconnections and judgements.
    {"DisconnectContest", [](T& b) { b.dotrs_GoSNDisConnect(20, "u", "n"); }, {"20:sonedisconnect u n"}},
    {"DisconnectPlay", [](T& b) { b.dotrs_GoSNDisConnect(4, "u", "n"); }, {"4:disconnect u n"}},
    {"DisconnectTeacher", [](T& b) { b.dotrs_GoSNDisConnect(30, "u", "n"); }, {}},
    {"GameVoid", [](T& b) { b.dotrs_GoRecGmInvalidByDiscont(3); }, {"3:gmfail"}},
    {"GameVoidChinese", [](T& b) { b.dotrs_GoRecGmInvalidByDiscont(5); }, {}},
    {"TimeOverflow", [](T& b) { b.dotrs_GoRecUsDisconTmFlow(4, "u", "n"); }, {"4:tmoverflow u n"}},
    {"ManagerWatcher", [](T& b) { b.dotrs_GoGMRMNtMngResult(4, 2); }, {"4:lkonmngloss 2"}},
    {"ManagerPlayer", [](T& b) { b.dotrs_GoGMRMNtMngResult(3, 2); }, {"3:mngjudge 2"}},
    {"ComeBackOther",
     [](T& b) { b.dotrs_GoUsCmBackToGmOther(3, 1, 2, 3, 4, "o", "u", "t"); },
     {"3:recontinue 1 2 3 4 o u t"}},
    // Contest game events reach only the contest room of that number.
    {"ContestStone", [](T& b) { b.dts_GoZRGm_RecGoStone(20, "u", 3, 4, 1, 300, 2); }, {"20:stone u 3 4 1 300 2"}},
    {"ContestStoneOtherRoom", [](T& b) { b.dts_GoZRGm_RecGoStone(3, "u", 3, 4, 1, 300, 2); }, {}},
    {"ContestCalcReq", [](T& b) { b.dts_GoZRGm_RecCalcReq(20, "u"); }, {"20:reqcalc u"}},
    {"ContestCalcRsp", [](T& b) { b.dts_GoZRGm_RecCalcRsp(20, true, "u"); }, {"20:rspcalc u 1"}},
    {"ContestDead", [](T& b) { b.dts_GoZRGm_RecCalcDdStn(20, 3, 4, 1); }, {"20:dead 3 4 1"}},
    {"ContestDbLive", [](T& b) { b.dts_GoZRGm_RecCalcDBAlive(20, 3, 4, 1); }, {"20:dblive 3 4 1"}},
    {"ContestCalcOver", [](T& b) { b.dts_GoZRGm_RecCalOver(20, "u"); }, {"20:calcover u"}},
    {"ContestResult", [](T& b) { b.dts_GoZRGm_RecResult(20, "w", "3.5"); }, {"20:calcresult w 3.5"}},
    {"ContestContinue", [](T& b) { b.dts_GoZRGm_RecGmCtn(20, "u"); }, {"20:continue"}},
    {"ContestGameOver", [](T& b) { b.dts_GoZRGm_RecGameOver(20, "w", "R"); }, {"20:gameover w R"}},
    {"ContestComeBack",
     [](T& b) {
         // The braces fill the message by position: true and false become "1 0", 9 is the next
         // value logged and the final 1 closes the entry. The tab is brought to the front only
         // after the room has taken the call.
         b.dts_GoZRGm_RecGmUsComBack({20, "u", true, false, 9, 8, 7, 6, 5, 4, 1});
     },
     {"20:comeback u 1 0 9 1", "tabs:activate 20:"}},
    {"ContestComeBackMissing",
     [](T& b) {
         // No room 21 exists, and a returning player does not cause a tab to be opened, unlike the
         // start message sent by cmStRm.
         b.dts_GoZRGm_RecGmUsComBack({21, "u", true, false, 9, 8, 7, 6, 5, 4, 1});
     },
     {}},
    {"ContestStdOff", [](T& b) { b.dts_GoZRGm_RecStdOff(20, "u"); }, {"20:stdoff u"}},
    {"ContestRspStdOff", [](T& b) { b.dts_GoZRGm_RecRspStdOff(20, "u", false); }, {"20:rspstdoff u 0"}},
    // Relayed game answers reach only the relayed game room.
    {"RelayedInfo", [](T& b) { b.dts_GORspUPVRGmInfo(7, true); }, {"7:nrvinfo 1"}},
    {"RelayedStart", [](T& b) { b.dts_GORspVRGmStart(7, false); }, {"7:nrvstart 0"}},
    {"RelayedOver", [](T& b) { b.dts_GORspVRGmOver(7, true); }, {"7:nrvover 1"}},
    {"RelayedSave", [](T& b) { b.dts_GORspVRGmSvQP(7, true); }, {"7:nrvsave 1"}},
    {"RelayedAuth", [](T& b) { b.dts_GORspVRGmAuzhBocUsid(7, "bob"); }, {"7:nrvauth 1 bob"}},
    {"RelayedInfoPlayRoom", [](T& b) { b.dts_GORspUPVRGmInfo(3, true); }, {}},
    // Records for the record review room, the record maker and the teacher's room.
    {"ReviewGameList",
     [](T& b) { b.dts_GOSclRspQPLIST("u", KQRoomRecordReview, {KQGoSGF_Info()}); },
     {"-102:zrlist u 1"}},
    {"ReviewRelayedList", [](T& b) { b.dts_GORspVRGmQPList(KQRoomRecordReview, {}); }, {"-102:vrlist 0"}},
    {"ReviewBocList", [](T& b) { b.dts_GORspBocQPList(KQRoomRecordReview, {}); }, {"-102:boclist 0"}},
    {"ReviewGameRecord", [](T& b) { b.dts_GOSclRspQPINFO(KQRoomRecordReview, "q"); }, {"-102:zrinfo q"}},
    {"ReviewRelayedRecord", [](T& b) { b.dts_GORspVRGmQPInfo(KQRoomRecordReview, "q", {dgm()}); }, {"-102:vrinfo q 1"}},
    {"ReviewBocRecord", [](T& b) { b.dts_GORspBocQPInfo(KQRoomRecordReview, "q", {}); }, {"-102:bocinfo q 0"}},
    {"MakerGameRecord", [](T& b) { b.dts_GOSclRspQPINFO(KQRoomRecordMaker, "q"); }, {"-101:makerload q"}},
    {"MakerRelayedRecord", [](T& b) { b.dts_GORspVRGmQPInfo(KQRoomRecordMaker, "q", {}); }, {"-101:makerload q"}},
    {"TeacherGameRecord", [](T& b) { b.dts_GOSclRspQPINFO(30, kSgf); }, {"30:loadserver " + kSgf}},
    {"TeacherUnreadableRecord", [](T& b) { b.dts_GOSclRspQPINFO(30, "(;GM[1]SZ[25];B[aa])"); }, {}},
    {"TeacherBocRecord", [](T& b) { b.dts_GORspBocQPInfo(30, kSgf, {}); }, {"30:loadserver " + kSgf}},
    {"PlayRoomRecord", [](T& b) { b.dts_GOSclRspQPINFO(3, kSgf); }, {}},
    {"RelayedRecordOtherNegative", [](T& b) { b.dts_GORspVRGmQPInfo(-300, kSgf, {}); }, {}},
};

// GoogleTest builds the test names from this field, so names in the table must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Messages, GoBeanRecv, ::testing::ValuesIn(kRecv),
                         [](const auto& info) { return std::string(info.param.name); });

// The content of the stones is irrelevant: the rooms log only how many arrive.
QList<TKQGoStone> twoStones()
{
    return {TKQGoStone(), TKQGoStone()};
}

// Sends the same game start to any room number. The fields go by position; those that reach the
// log give "iniplay 40 c1 g1 u1 u2 1 5 2 u1,u2" for room 40, where 5 is stmcut and 2 the stone
// count.
void cmStRm(TKQGoTrsBean& b, qint32 rmid)
{
    b.dts_GoZRGm_CmStRm({rmid, "c1",  "g1",  "u1", "n1",  10,  100, "u2", "n2", 11,          90,
                         true, false, false, 600,  600,   3,   3,   0,    0,    0,           0,
                         1,    1,     -1,    "",   false, 600, 30,  3,    5,    twoStones(), {"u1", "u2"}});
}

// Room 40 is absent at first and must be opened once, then reused; room 20 is already in the
// fixture and must not be opened at all.
TEST(GoBeanContestTabs, OneTabPerRoomTheExistingOneBroughtToFront)
{
    BeanFixture f;
    cmStRm(f.bean, 40);
    cmStRm(f.bean, 40);
    cmStRm(f.bean, 20);
    // The room is initialised again on every message, even when its tab exists, and each time the
    // activation comes before the button position.
    EXPECT_EQ(f.log, (Log{"tabs:open 40 Contest room 40", "40:iniplay 40 c1 g1 u1 u2 1 5 2 u1,u2",
                          "tabs:activate 40:", "40:smallbtn 1", "40:iniplay 40 c1 g1 u1 u2 1 5 2 u1,u2",
                          "tabs:activate 40:", "40:smallbtn 1", "20:iniplay 20 c1 g1 u1 u2 1 5 2 u1,u2",
                          "tabs:activate 20:", "20:smallbtn 1"}));
}

// Covers two ways to a relayed room: the creation answer, and the message that also brings the
// game's state.
TEST(GoBeanRelayedTabs, OneTabPerRoomTheExistingOneBroughtToFront)
{
    BeanFixture f;
    f.bean.dts_GORspCrtVRGmRm(8);
    // The room exists by now, so the second answer adds only an activation.
    f.bean.dts_GORspCrtVRGmRm(8);
    f.bean.dts_GORspVRGmCmAgn({8,     "bk", "1", "5d",  "wt", "2", "6d", "final", 60, 30, 3,
                               "6.5", "",   2,   false, "",   "",  60,   3,       60, 3,  twoStones()});
    // No creation answer came for room 9, so this message must open the tab itself before it
    // initialises the room.
    f.bean.dts_GORspVRGmCmAgn(
        {9, "bk", "1", "5d", "wt", "2", "6d", "semi", 60, 30, 3, "6.5", "", 1, false, "", "", 60, 3, 60, 3, {}});
    EXPECT_EQ(f.log,
              (Log{"tabs:open 8 Relayed game 8", "tabs:activate 8:", "tabs:activate 8:", "8:inivr bk wt final 2 2",
                   "tabs:activate 8:", "tabs:open 9 Relayed game 9", "9:inivr bk wt semi 1 0", "tabs:activate 9:"}));
}

// The question is asked only if the message wants an agreement and its second user is test_mainid.
// Both conditions are broken in turn by the first two cases.
TEST(GoBeanContestTabs, DoubleScoreQuestionOnlyForTheSecondUser)
{
    struct Case
    {
        const char* name;
        QString us2;
        bool needAgree, agree;
        Log tail; // after the room's initialisation and activation
    };
    // The question names the first user and that user's score, n1 and 120 from the message. A
    // refusal is logged twice, as the answer given and as the closing "cntover"; an agreement is
    // logged once.
    const Case cases[] = {
        {"first user", "other", true, true, {}},
        {"no agreement needed", "test_mainid", false, true, {}},
        {"agrees", "test_mainid", true, true, {"tabs:ask n1 120", "tabs:agree 20 c1 1"}},
        {"refuses", "test_mainid", true, false, {"tabs:ask n1 120", "tabs:agree 20 c1 0", "tabs:cntover c1 g1"}},
    };
    for (const Case& c : cases) {
        BeanFixture f;
        f.tabs.agree = c.agree;
        f.bean.dRec_ZRGm_GmRmNotSt(
            {20, "c1", "g1", "u1", "n1", 10, 120, c.us2, "n2", 11, 90, 10, false, c.needAgree, {}});
        // Here the button position comes before the activation, the reverse of the order for a
        // game that starts.
        Log expected{QStringLiteral("20:ininotst 20 c1 g1 u1 %1 %2").arg(c.us2).arg(c.needAgree), "20:smallbtn 1",
                     "tabs:activate 20:"};
        expected += c.tail;
        EXPECT_EQ(f.log, expected) << c.name;
        // Only a refusal makes the bean post something to the host, so the count is 1 in the last
        // case and 0 in the other three.
        EXPECT_EQ(f.host.posted.size(), c.agree ? 0 : 1) << c.name;
    }
}

// The question does not hold up the connection: the answer comes later, and only a
// room still open sends it.
TEST(GoBeanContestTabs, DoubleScoreAnswerArrivesLater)
{
    // Runs the same late refusal twice, with the room still open and with it gone, so the two
    // outcomes differ for that reason alone.
    for (const bool closedMeanwhile : {false, true}) {
        BeanFixture f;
        f.tabs.answerLater = true;
        f.bean.dRec_ZRGm_GmRmNotSt(
            {20, "c1", "g1", "u1", "n1", 10, 120, "test_mainid", "n2", 11, 90, 10, false, true, {}});
        // Stops the test here if no callback was stored, because calling an empty std::function
        // throws.
        ASSERT_TRUE(f.tabs.pendingAnswer);
        EXPECT_EQ(f.log.last(), "tabs:ask n1 120");
        // Only the host forgets the room; the object stays in tabs.rooms. The expected silence
        // therefore rests on asking the host for the room again when the answer arrives.
        if (closedMeanwhile)
            f.host.forgetRoom(20);
        // A refusal is used because it leaves the most to see: a closing log entry and a posted
        // message, both of which must be absent once the room is closed.
        f.tabs.pendingAnswer(false);
        EXPECT_EQ(f.log.last(), closedMeanwhile ? QString("tabs:ask n1 120") : QString("tabs:cntover c1 g1"))
            << closedMeanwhile;
        EXPECT_EQ(f.host.posted.size(), closedMeanwhile ? 0 : 1) << closedMeanwhile;
    }
}

// Follows one dialog through four messages. Its request state is set again before each later step
// that checks it, so that a changed or unchanged state can be put down to that message.
TEST(GoBeanRecords, PagesGoToTheSharedDialogOfAnOpenRoom)
{
    BeanFixture f;
    std::vector<QStringList> sent;
    // Takes the place of the connection and reports every message as sent, so the dialog can be
    // built without a network.
    TKQGoTrsBeanSend send([&](KQTrs, const QStringList& t) {
        sent.push_back(t);
        return TKQSendResult::Sent;
    });
    TDialogServSGF dlg(&f.host, &send);
    f.tabs.dialog = &dlg;
    // Puts the dialog in its waiting state, in which is_InRequest() is true. Without this the
    // check after the next message would pass even if the bean did nothing.
    dlg.set_OpeCtrlEnable(false);
    // No room of that number: the dialog only comes back.
    f.bean.dts_GOSclRspQPLIST("x", 77, {KQGoSGF_Info()});
    EXPECT_FALSE(dlg.is_InRequest());
    EXPECT_EQ(dlg.listView(TDialogServSGF::Other)->topLevelItemCount(), 0);
    EXPECT_TRUE(f.host.shown.isEmpty());
    // The teacher's room: the page is listed and the dialog shown for that room.
    KQGoSGF_Info g;
    g.sgf_id = "s1";
    // Room 30 is open, so the single record must appear in the list, the dialog must take over the
    // room number and the host must be asked to show it once.
    f.bean.dts_GOSclRspQPLIST("x", 30, {g});
    EXPECT_EQ(dlg.get_RoomID(), 30);
    EXPECT_EQ(dlg.listView(TDialogServSGF::Other)->topLevelItemCount(), 1);
    EXPECT_EQ(f.host.shown.size(), 1);
    // A record hides it again.
    dlg.show();
    // The dialog is made visible and waiting first, so the two checks below prove that the
    // arriving record both hides it and ends the request.
    dlg.set_OpeCtrlEnable(false);
    f.bean.dts_GOSclRspQPINFO(30, kSgf);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.is_InRequest());
    // A relayed record for another negative room leaves the dialog as it was.
    dlg.set_OpeCtrlEnable(false);
    // No room has the number -300, yet unlike the list for room 77 this message must not end the
    // request: the dialog is still waiting afterwards.
    f.bean.dts_GORspVRGmQPInfo(-300, kSgf, {});
    EXPECT_TRUE(dlg.is_InRequest());
}

} // namespace
