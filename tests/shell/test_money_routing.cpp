// Virtual money and bets: requests against their texts, answers against the calls on
// the stand-in contest area and rooms, and the bet messages.
#include "beans/CKQTrsSendPort.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "support/KQStandInFrame.h"
#include "shell/links/CKQMoneyRoute.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
// Every template names its markers, so a marker left unreplaced shows.
const char* kLang = R"([MNY]
MNY_GOLD=gold
MNY_SILVER=silver
MNY_COPPER=copper
[BET]
BET_RMBETOK=ok room %1% %2% %3%
BET_ERRBYOVTM=too late
BET_ERRBYOVTC=too many
BET_ERRBYNTEGH=not enough %1%
BET_ERRBYSYS=system
BET_ERRBYBTDB=database
BET_ERRMSTBETSF=must bet self
BET_RMBETNTVD=void room %1% %2% bet %3% back %4%
BET_RMBETWIN=won room %1% %2% bet %3% earned %4%
BET_RMBETWIN_EARN=won room %1% %2% bet %3% earned %4% game %5%
BET_RMBETLOSS=lost room %1% %2% bet %3% lost %4%
BET_RMBETONLYONE=alone room %1% %2% back %4%
)";

// One log is shared by the area, the room and the host, so a single list comparison checks both
// which calls came and in what order across the three.
struct TLog
{
    QStringList calls;
};

// The host hands out rooms as plain frames, yet the bet calls belong to IKQRoomBet. One object
// therefore has to be both, so that a room found by its id can also take bet news.
class TBetRoom : public TKQStandInFrame, public IKQRoomBet
{
public:
    // The log is held by reference and must outlive the room; THost sees to that by the order of
    // its members.
    TBetRoom(qint32 rmid, TLog& l) : TKQStandInFrame(rmid), log(l) {}
    TLog& log;
    KQRoomKind get_RoomType() const override { return KQRoomKind::Contest; }
    void BetInfo_NormChg(qint32 betstus, qint32 whatmy, const QString& fstbet, const QString& allbet) override
    {
        // The two texts go into one arg() call, which replaces both markers in a single pass, so a
        // percent sign inside a value could not be taken for a marker.
        log.calls.append(QString("room.NormChg(%1,%2,%3,%4)").arg(betstus).arg(whatmy).arg(fstbet, allbet));
    }
    // The parameter order here is the reverse of the order in which the answer delivers the four
    // amounts: 900, 400, 50, 60 arrive and are logged as 60, 50, 400, 900.
    void BetInfo_RecClrInfo(qint32 betstus, qint32 whatmy, const QString& sct, const QString& fst,
                            const QString& fstbet, const QString& allbet) override
    {
        log.calls.append(
            QString("room.RecClrInfo(%1,%2,%3,%4,%5,%6)").arg(betstus).arg(whatmy).arg(sct, fst, fstbet, allbet));
    }
    // QString::arg takes the bool as a number, so false is logged as 0, which is what the "too
    // late" case expects.
    void BetInfo_SetSelfCanBet(bool canbet) override { log.calls.append(QString("room.CanBet(%1)").arg(canbet)); }
};

struct TArea : IKQZRAreaMoney
{
    explicit TArea(TLog& l) : log(l) {}
    TLog& log;
    void zrmny_RefreshSelf(const QString& g, const QString& s, const QString& c) override
    {
        log.calls.append(QString("area.RefreshSelf(%1,%2,%3)").arg(g, s, c));
    }
    void zrmny_trsOk(const QString& g, const QString& s, const QString& c) override
    {
        log.calls.append(QString("area.trsOk(%1,%2,%3)").arg(g, s, c));
    }
    void zrmny_RspSdMoneyOk(const QString& usid, qint32 whatmy, const QString& howmuch, const QString& g,
                            const QString& s, const QString& c, const QString& cms) override
    {
        log.calls.append(
            QString("area.SdMoneyOk(%1,%2,%3,%4,%5,%6,%7)").arg(usid).arg(whatmy).arg(howmuch, g, s, c, cms));
    }
    void zrmny_RecUsSdMoney(const QString& usid, qint32 whatmy, const QString& howmuch, const QString& g,
                            const QString& s, const QString& c, const QString& cms) override
    {
        log.calls.append(
            QString("area.RecUsSdMoney(%1,%2,%3,%4,%5,%6,%7)").arg(usid).arg(whatmy).arg(howmuch, g, s, c, cms));
    }
};

// The dictionary is parsed once, on first use, and lives until the program ends. Hosts keep a
// reference to it, so it has to outlast every one of them.
const TKQGOLangDic& testLang()
{
    static const TKQGOLangDic lang{TKQIniFile::fromText(QString::fromUtf8(kLang))};
    return lang;
}

// Plays the window's part for the route: it finds rooms, hands out the area and shows messages,
// and it writes down what reached it instead of showing anything.
struct THost : IKQMoneyRouteHost
{
    // Must stay declared before areaObj and room. Members are built in declaration order, and both
    // of these take a reference to the log while they are built.
    TLog log;
    const TKQGOLangDic& lang = testLang();
    TArea areaObj{log};
    // Room 30 is the one open room. The cases use 31 for a room that is not open.
    TBetRoom room{30, log};
    bool fullScreen = false; // room 30 is shown full-screen
    const TKQGOLangDic& LANG_DIC() const override { return lang; }
    TKQGoFrameInterface* get_RoomFrame(qint32 rmid, int*) const override
    {
        // The method is const but the interface returns a pointer that can be changed, hence the
        // cast. Any id other than 30 gives null, and the route has to cope with that.
        return rmid == 30 ? const_cast<TBetRoom*>(&room) : nullptr;
    }
    IKQZRAreaMoney* area() const override { return const_cast<TArea*>(&areaObj); }
    bool show_CtGmFullScrMsg(qint32 rmid, const QString& text) override
    {
        // False means that the text was not shown here. The cases then expect it in
        // Show_KQFMsgDlg, so a message appears in one of the two places and not in both.
        if (!fullScreen || rmid != 30)
            return false;
        log.calls.append("fullscreen.msg(" + text + ")");
        return true;
    }
    void Show_KQFMsgDlg(const QString& text) override { log.calls.append("main.msg(" + text + ")"); }
    QString own; // the holdings last kept
    // A call here leaves no line in the log, so the expected lists below do not mention it.
    void set_OwnMoney(const QString& g, const QString& s, const QString& c) override { own = g + "," + s + "," + c; }
    // There is no receiver for the user's own holdings here, so in the log a holdings answer can
    // show up only at the area.
    IKQSelfMnyAnswers* selfMny() const override { return nullptr; }
};

// Keeps each request's id and texts in sending order instead of passing them on, so the test can
// read them back by index.
struct TPort : TKQTrsSendPort
{
    QList<QPair<KQTrs, QStringList>> sent;
    void do_SendTrs(KQTrs id, const QStringList& p) override { sent.append({id, p}); }
};

// One answer and the calls it has to cause. The list is compared whole, so an extra, missing or
// reordered call fails, and an empty list demands that nothing is called.
struct TMoneyCase
{
    const char* name;
    // May be left empty. Calling an empty std::function throws, so the loop tests it first.
    std::function<void(THost&)> setup;
    std::function<void(TKQMoneyRoute&)> receive;
    QStringList calls;
};
} // namespace

TEST(MoneyRouting, RequestsCarryTheirTextsInOrder)
{
    THost host;
    TPort port;
    TKQMoneyRoute m(host, port);
    // The amount is larger than 32 bits can hold, so it arrives intact only if it stays 64 bits
    // wide all the way to its text.
    m.dts_ZRMny_AppTrsMny("me", 1, 5000000000LL, 3);
    m.dts_ZRMny_AppSendMny("me", "friend", true, 250, 2);
    m.dts_ZRMny_AppRmidBtClrInfo(30);
    m.dts_ZRMny_AppRmidToBet(30, 1, 900, 3);
    // An ASSERT rather than an EXPECT, because the lines below index into the list and must not
    // run when it is shorter.
    ASSERT_EQ(port.sent.size(), 4);
    // The ids are compared as numbers, not by enumerator name, so renumbering the enum fails here.
    EXPECT_EQ(qint32(port.sent[0].first), 2401);
    // The amount is the third argument of the call but the last text of the request: (1,
    // 5000000000, 3) becomes "1", "3", "5000000000". The sending and betting requests swap their
    // last two values in the same way.
    EXPECT_EQ(port.sent[0].second, (QStringList{"me", "1", "3", "5000000000"}));
    EXPECT_EQ(qint32(port.sent[1].first), 2402);
    // The flag true travels as the text "1", not as "true".
    EXPECT_EQ(port.sent[1].second, (QStringList{"me", "friend", "1", "2", "250"}));
    EXPECT_EQ(qint32(port.sent[2].first), 2405);
    EXPECT_EQ(port.sent[2].second, (QStringList{"30"}));
    EXPECT_EQ(qint32(port.sent[3].first), 2406);
    EXPECT_EQ(port.sent[3].second, (QStringList{"30", "1", "3", "900"}));
}

TEST(MoneyRouting, AnswersReachTheAreaTheRoomAndTheUser)
{
    // Builds the receiving step of a bet case. The room and code are captured by value, because
    // they are gone by the time the loop runs the step. The 2 is the kind of money and reads
    // "silver" in the messages, and "12000" is shown grouped as 12,000.
    const auto bet = [](qint32 rmid, qint32 code) {
        return [=](TKQMoneyRoute& m) { m.dts_ZRMny_RspRmidToBet(rmid, 1, 2, "12000", "1", "2", "3", code); };
    };
    // Builds the step for a finished game: the bet is 2000 and the amount won or lost 3500. The
    // kind is 3, copper, unless a case asks for another.
    const auto result = [](qint32 iswin, const QString& gmearn, qint32 kind = 3) {
        return
            [=](TKQMoneyRoute& m) { m.dts_ZRMny_RecBetPftLos(30, iswin, kind, "2000", "3500", gmearn, "1", "2", "3"); };
    };
    // Codes 0 and -1 both accept a bet, and the holdings are refreshed before the message. Code
    // 12001 also closes betting in the room, while 12007 for the closed room 31 still gives its
    // message. For results, 0 is lost, 1 won, 2 void and 3 the only bettor; 4 is unknown, so it
    // refreshes the holdings but shows no text. A void game gives back the bet of 2,000, not the
    // 3,500. A game earning is named only when it is above zero, so "1500" shows while "", "0" and
    // "-20" choose the shorter text.
    const QList<TMoneyCase> cases = {
        {"own holdings",
         {},
         [](TKQMoneyRoute& m) { m.dts_ZRMny_RspUserHold("me", "10", "20", "30"); },
         {"area.RefreshSelf(10,20,30)"}},
        {"conversion done",
         {},
         [](TKQMoneyRoute& m) { m.dts_ZRMny_RspTrsMny("me", "10", "20", "30"); },
         {"area.trsOk(10,20,30)"}},
        {"money sent",
         {},
         [](TKQMoneyRoute& m) { m.dts_ZRMny_RspSendMny("u2", 1, "5", "10", "20", "30", "1"); },
         {"area.SdMoneyOk(u2,1,5,10,20,30,1)"}},
        {"money received",
         {},
         [](TKQMoneyRoute& m) { m.dts_ZRMny_RspRecMny("u2", 2, "5", "10", "20", "30", "0"); },
         {"area.RecUsSdMoney(u2,2,5,10,20,30,0)"}},
        {"bet totals",
         {},
         [](TKQMoneyRoute& m) { m.dts_ZRMny_RspRmBetInfo(30, 1, 2, "900", "400"); },
         {"room.NormChg(1,2,400,900)"}},
        {"bet details",
         {},
         [](TKQMoneyRoute& m) { m.dts_ZRMny_RspRmidBtClrInfo(30, 1, 2, "900", "400", "50", "60"); },
         {"room.RecClrInfo(1,2,60,50,400,900)"}},
        {"bet totals for a room not open",
         {},
         [](TKQMoneyRoute& m) { m.dts_ZRMny_RspRmBetInfo(31, 1, 2, "9", "4"); },
         {}},
        {"bet accepted", {}, bet(30, 0), {"area.RefreshSelf(1,2,3)", "main.msg(ok room 30 silver 12,000)"}},
        {"bet accepted, shown full-screen",
         [](THost& h) { h.fullScreen = true; },
         bet(30, -1),
         {"area.RefreshSelf(1,2,3)", "fullscreen.msg(ok room 30 silver 12,000)"}},
        {"too late", {}, bet(30, 12001), {"room.CanBet(0)", "main.msg(too late)"}},
        {"too many, room not open", {}, bet(31, 12007), {"main.msg(too many)"}},
        {"not enough gold", {}, bet(30, 12002), {"main.msg(not enough gold)"}},
        {"not enough silver", {}, bet(30, 12003), {"main.msg(not enough silver)"}},
        {"not enough copper", {}, bet(30, 12004), {"main.msg(not enough copper)"}},
        {"system", {}, bet(30, 12005), {"main.msg(system)"}},
        {"database", {}, bet(30, 12006), {"main.msg(database)"}},
        {"must bet self", {}, bet(30, 12008), {"main.msg(must bet self)"}},
        {"unknown code", {}, bet(30, 12009), {}},
        {"void game",
         {},
         result(2, ""),
         {"area.RefreshSelf(1,2,3)", "main.msg(void room 30 copper bet 2,000 back 2,000)"}},
        {"won with a game earning",
         {},
         result(1, "1500"),
         {"area.RefreshSelf(1,2,3)", "main.msg(won room 30 copper bet 2,000 earned 3,500 game 1,500)"}},
        {"won without a game earning",
         {},
         result(1, ""),
         {"area.RefreshSelf(1,2,3)", "main.msg(won room 30 copper bet 2,000 earned 3,500)"}},
        {"won with a zero game earning shows no placeholder",
         {},
         result(1, "0"),
         {"area.RefreshSelf(1,2,3)", "main.msg(won room 30 copper bet 2,000 earned 3,500)"}},
        {"won with a negative game earning shows no placeholder",
         {},
         result(1, "-20", 1),
         {"area.RefreshSelf(1,2,3)", "main.msg(won room 30 gold bet 2,000 earned 3,500)"}},
        {"lost", {}, result(0, ""), {"area.RefreshSelf(1,2,3)", "main.msg(lost room 30 copper bet 2,000 lost 3,500)"}},
        {"the only bettor",
         {},
         result(3, ""),
         {"area.RefreshSelf(1,2,3)", "main.msg(alone room 30 copper back 2,000)"}},
        {"unknown outcome", {}, result(4, ""), {"area.RefreshSelf(1,2,3)"}},
    };
    for (const TMoneyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new host, port and route, so no log line or full-screen flag is carried
        // over from the case before.
        THost host;
        if (c.setup)
            c.setup(host);
        TPort port;
        TKQMoneyRoute m(host, port);
        c.receive(m);
        EXPECT_EQ(host.log.calls, c.calls);
        for (const QString& line : host.log.calls)
            EXPECT_FALSE(line.contains('%')) << line.toStdString();
    }
}
