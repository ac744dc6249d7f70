// The hall's user list under load: the message of all online users decoded by the
// dispatcher and handed to the hall, the rows laid out, sorted and painted; then one
// user's change in that full list. A big hall's login as the client's receive queue
// takes it in turns of the event loop: the longest turn (the longest the window cannot
// answer) for the room list, the final sort of the users and the whole login; the
// hall made, as the login makes it, and painted once.
#include "kqserver/CKQLocalHall.h"
#include "kqserver/CKQLocalWire.h"
#include "lobby/CFrameHall.h"
#include "protocol/CKQGONETTransActionRoot.h"
#include "protocol/CKQNetMsgQueue.h"
#include "session/CKQSession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <unistd.h>
#include <benchmark/benchmark.h>

namespace {
constexpr int kUsers = 20000;
constexpr qint32 kLoginOver = 115;

class THost : public IKQHallHost
{
public:
    THost()
    {
        own.user_id = QStringLiteral("u0");
        own.user_nickname = QStringLiteral("u0");
    }
    const TKQGoUserInfo* hallOwnUser() const override { return &own; }
    void hallUpdateOwnUser(const TKQGoUserInfo& user) override { own.update_User(&user); }
    bool hallSendTrs(KQTrs, const QStringList&) override { return true; }
    // The rest of the hall host: nothing the bench measures.
    bool hallChatForbidden() const override { return false; }
    bool hallCanOpenNewRoom() override { return true; }
    qint32 hallAutoAppSetting() const override { return 1; }
    bool hallEnterRoom(qint32) override { return false; }
    bool hallCreateRoom(KQTrs, const QStringList&) override { return false; }
    bool hallApplyGame(qint32, const QString&) override { return false; }
    qint32 hallChatBanSeconds() const override { return 0; }
    bool hallWordFiltered(const QString&) const override { return false; }
    QStringList hallServiceUrls() const override { return {}; }
    QString hallNetBocUrl(qint32) const override { return {}; }
    QString hallWebPaneUrl() const override { return {}; }
    void hallLogAndJump(const QString&) override {}
    bool hallIsActivePage() const override { return true; }
    QImage hallListIcon(int) const override { return QImage(); }
    void hallShowDiagram(const TKQZerinSmcDgm&) override {}
    IKQChatFacePicker* hallFacePicker() override { return nullptr; }
    void hallPopupPreChat(qint32, const QPoint&) override {}
    void hallShowSelfMoney() override {}
    void hallShowManagerTools(qint32, const QString&) override {}
    void hallShowUserSearch() override {}
    QWidget* hallRegisteredDialog(qint32) const override { return nullptr; }
    void hallRegisterDialog(qint32, QWidget*) override {}
    void hallShowShortMsg(const QString&) override {}
    void hallSendMoney(const QString&) override {}
    void hallReqUserRecords(qint32, const QString&, const QString&) override {}
    void hallCreateCsmContest(qint32) override {}
    void hallManageCsmContests() override {}
    void hallShowCsmContest(const QString&) override {}
    void hallCsmListActivated(int) override {}
    QStringList hallOwnStagedNotices() const override { return {}; }
    void hallRgsOrCnlPsCnt(qint32) override {}
    void hallRgsOrCnlDBScrCnt(qint32) override {}
    TKQGoUserInfo own;
};

// The main window's receiving side as far as the user lists go.
class TWindow : public TKQMainFormReceiver, public TKQGnrlHallReceiver, public TKQNetMsgQueueOwner
{
public:
    explicit TWindow(TFrameHall& hall) : m_hall(hall)
    {
        root = std::make_unique<TKQGONETTransActionRoot>(TKQTrsReceivers().set(this));
    }
    void net_SendMsg(const QByteArray&, qint32) override {}
    QString get_OwnUserId() const override { return QStringLiteral("u0"); }
    void opt_Error(qint32, qint32) override {}
    void KQGlobExceptionHandler(const std::exception&, qint32) override {}
    void dRec_Grl_UserLgOut(const QString&) override {}
    void dRec_Grl_RoomCrtOrUpd(const TKQGoRoomInfo&) override {}
    void dRec_Grl_RoomDestroy(qint32) override {}
    void dRec_Grl_UserList(qint32 ustype, TKQGoUserListManager& users) override
    {
        if (toHall)
            m_hall.user_Add(ustype, users);
    }
    bool toHall = true;                // false: the message is only decoded
    TKQNetMsgQueue* inTurns = nullptr; // the queue, when its turns are limited
    bool sorting = false;
    void dRec_Grl_UserLgInOrUpd(const TKQGoUserInfo& user) override { m_hall.user_Add(1, &user, true); }
    // The users of a run together, as the main window hands them.
    void dRec_Grl_UsersLgInOrUpd(std::vector<std::unique_ptr<TKQGoUserInfo>>& users) override
    {
        m_hall.user_AddOnline(users);
    }
    void dRec_Grl_RoomList(const TKQGoRoomListManager& rooms) override
    {
        if (toHall)
            m_hall.roomAll_Add(rooms);
    }
    void opt_netcommand(const TKQGONETSERMessage& msginfo) override
    {
        // the login's end, after which the main window sorts the users (over turns while
        // the queue waits when its turns are limited)
        if (msginfo.get_Head_Operation() == kLoginOver && inTurns) {
            inTurns->setHeld(true);
            sorting = true;
            m_hall.doUsListSort_InTurns([this] {
                sorting = false;
                inTurns->setHeld(false);
            });
        } else if (msginfo.get_Head_Operation() == kLoginOver) {
            m_hall.doUsListSort_IniLog();
        } else {
            root->do_ReceiveTrs(msginfo);
        }
    }
    void opt_netcommandRun(std::span<const std::unique_ptr<TKQGONETSERMessage>> run) override
    {
        root->do_ReceiveTrsRun(run);
    }
    void show_MsgRecLength(qint32, qint32, qint32) override {}
    void net_StreamBroken() override {}
    void net_FramePassedOver(qint32, qint32) override {}

    std::unique_ptr<TKQGONETTransActionRoot> root;

private:
    TFrameHall& m_hall;
};

TKQLocalUser user(int i)
{
    TKQLocalUser u;
    u.id = QStringLiteral("u%1").arg(i);
    u.nick = QStringLiteral("Player %1").arg(i);
    u.level = (i * 7919) % 30; // some professionals among them
    u.chessLevel = i % 20;
    u.act = 1 + i % 3;
    return u;
}

QByteArray allUsersMessage()
{
    auto list = std::make_unique<TKQGONETSERSequenceObject>();
    for (int i = 0; i < kUsers; ++i)
        list->append(user(i).wire());
    return KQWire::frame(2, 101, std::move(list));
}

void BM_FullUserList(benchmark::State& state)
{
    const QByteArray bytes = allUsersMessage();
    for (auto _ : state) {
        state.PauseTiming();
        THost host;
        auto hall = std::make_unique<TFrameHall>(host);
        hall->resize(1200, 760);
        hall->show();
        QApplication::processEvents();
        TWindow window(*hall);
        TKQNetMsgQueue queue(window);
        state.ResumeTiming();
        queue.trs_NetReceive(QByteArrayView(bytes));
        hall->doUsListSort_IniLog();
        hall->repaint();
        state.PauseTiming();
        if (hall->userModel(TKQHallUserModel::All)->rowCount() != kUsers)
            state.SkipWithError("the list is not complete");
        hall.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FullUserList)->Unit(benchmark::kMillisecond);

// The share of the decoding alone (the same message, not handed to the hall).
void BM_FullUserListDecodeOnly(benchmark::State& state)
{
    const QByteArray bytes = allUsersMessage();
    THost host;
    TFrameHall hall(host);
    TWindow window(hall);
    window.toHall = false;
    TKQNetMsgQueue queue(window);
    for (auto _ : state)
        queue.trs_NetReceive(QByteArrayView(bytes));
}
BENCHMARK(BM_FullUserListDecodeOnly)->Unit(benchmark::kMillisecond);

void BM_OneUserUpdate(benchmark::State& state)
{
    THost host;
    TFrameHall hall(host);
    hall.resize(1200, 760);
    hall.show();
    TWindow window(hall);
    TKQNetMsgQueue queue(window);
    queue.trs_NetReceive(QByteArrayView(allUsersMessage()));
    hall.doUsListSort_IniLog();
    QApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        TKQLocalUser u = user(10000 + (i++ % 100));
        u.act = 1 + i % 3;
        const QByteArray bytes = KQWire::frame(2, 105, u.wire());
        queue.trs_NetReceive(QByteArrayView(bytes));
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OneUserUpdate)->Unit(benchmark::kMicrosecond);

// The login makes the hall in one step of the event loop, on a page of the window's
// tabs (under a style sheet of their own, as the main window's): the hall made (its
// widgets and their layouts), and made and painted once (its first layout and paint).
void BM_HallMade(benchmark::State& state)
{
    const bool shown = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        THost host;
        QTabWidget pages;
        pages.setStyleSheet(QStringLiteral("QTabWidget::pane { border: 0; background: transparent; }"));
        auto* page = new QWidget;
        new QVBoxLayout(page);
        pages.addTab(page, QStringLiteral("Hall"));
        pages.resize(1200, 760);
        pages.show();
        QApplication::processEvents();
        state.ResumeTiming();
        auto* hall = new TFrameHall(host, page);
        page->layout()->addWidget(hall);
        if (shown) {
            QApplication::processEvents(); // the hall shown in its page, laid out
            pages.repaint();
        }
        state.PauseTiming();
        delete hall;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HallMade)->ArgName("shown")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A big hall's login messages as the local server sends them: the list of all users
// (the own user first, at most 40,000), the users beyond it one message each, the room
// list and the login's end.
struct TLoginStream
{
    QByteArray users, rooms, over;
};
TLoginStream loginStream(int users, int rooms)
{
    TKQLocalHall hall;
    hall.fillSample(false, users, rooms);
    TLoginStream s;
    auto list = std::make_unique<TKQGONETSERSequenceObject>();
    TKQLocalUser own = user(0);
    list->append(own.wire());
    int listed = 1;
    for (const TKQLocalUser& u : std::as_const(hall.users)) {
        if (listed < 40000) {
            list->append(u.wire());
            ++listed;
        } else {
            s.users += KQWire::frame(2, 105, u.wire());
        }
    }
    s.users.prepend(KQWire::frame(2, 101, std::move(list)));
    auto roomList = std::make_unique<TKQGONETSERSequenceObject>();
    for (const TKQLocalRoom& r : std::as_const(hall.rooms))
        roomList->append(r.wire(hall.users));
    s.rooms = KQWire::frame(2, 102, std::move(roomList));
    s.over = KQWire::frame(3, kLoginOver, KQWire::N());
    return s;
}

struct THallInTurns;
// The stream read a megabyte at a time, as the game connection reads it, each read
// followed by the event loop's turns until the queue waits for more (and the hall's
// sort in turns is over); the longest of these steps, in ms.
double longestStep(THallInTurns& h, const QByteArray& bytes);

// The hall shown and its queue limited to the client's turns.
struct THallInTurns
{
    THost host;
    std::unique_ptr<TFrameHall> hall;
    std::unique_ptr<TWindow> window;
    std::unique_ptr<TKQNetMsgQueue> queue;
    THallInTurns()
    {
        hall = std::make_unique<TFrameHall>(host);
        hall->resize(1200, 760);
        hall->show();
        QApplication::processEvents();
        window = std::make_unique<TWindow>(*hall);
        queue = std::make_unique<TKQNetMsgQueue>(*window);
        queue->setTurnLimit(TKQSession::kNetTurnMs, TKQSession::kNetTurnMinSteps); // the session's limit
        window->inTurns = queue.get();
    }
    // The longest step of taking bytes, painted after; false when fewer than users
    // users are listed.
    bool take(benchmark::State& state, const QByteArray& bytes, int users, double& longest)
    {
        longest = std::max(longest, longestStep(*this, bytes));
        hall->repaint();
        state.PauseTiming();
        const bool whole = hall->userModel(TKQHallUserModel::All)->rowCount() >= users;
        state.ResumeTiming();
        return whole;
    }
};

double longestStep(THallInTurns& h, const QByteArray& bytes)
{
    TKQNetMsgQueue& queue = *h.queue;
    constexpr qsizetype kRead = 1 << 20;
    qint64 longest = 0;
    QElapsedTimer t;
    for (qsizetype at = 0; at < bytes.size(); at += kRead) {
        t.start();
        queue.trs_NetReceive(QByteArrayView(bytes).sliced(at, std::min(kRead, bytes.size() - at)));
        longest = std::max(longest, t.nsecsElapsed());
        while (queue.hasPending() || h.window->sorting) {
            t.start();
            QApplication::processEvents();
            longest = std::max(longest, t.nsecsElapsed());
        }
    }
    return double(longest) / 1e6;
}

// 20,000 rooms (a hall of 200,000 users): the room list into a hall, in turns.
void BM_RoomListInTurns(benchmark::State& state)
{
    const TLoginStream s = loginStream(0, int(state.range(0)));
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        THallInTurns h;
        state.ResumeTiming();
        longest = std::max(longest, longestStep(h, s.rooms));
        state.PauseTiming();
        if (h.hall->roomModel(TKQHallRoomModel::All)->rowCount() < state.range(0))
            state.SkipWithError("the list is not complete");
        state.ResumeTiming();
    }
    state.counters["longest_step_ms"] = longest;
}
BENCHMARK(BM_RoomListInTurns)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The sort at the login's end of a hall of 200,000 users, in turns.
void BM_LoginSortInTurns(benchmark::State& state)
{
    const TLoginStream s = loginStream(int(state.range(0)), 0);
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        THallInTurns h;
        longestStep(h, s.users);
        state.ResumeTiming();
        if (!h.take(state, s.over, int(state.range(0)), longest))
            state.SkipWithError("the list is not complete");
    }
    state.counters["longest_step_ms"] = longest;
}
BENCHMARK(BM_LoginSortInTurns)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A whole big login (users, rooms, the end) in turns: the longest step.
void BM_LoginInTurns(benchmark::State& state)
{
    const int users = int(state.range(0));
    const TLoginStream s = loginStream(users, users / 10);
    const QByteArray all = s.users + s.rooms + s.over;
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        THallInTurns h;
        state.ResumeTiming();
        if (!h.take(state, all, users, longest))
            state.SkipWithError("the list is not complete");
    }
    state.counters["longest_step_ms"] = longest;
}
BENCHMARK(BM_LoginInTurns)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The hall's web panes: the web engine's sandbox refuses to start as root.
    if (geteuid() == 0) {
        const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--no-sandbox"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-sandbox").trimmed());
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
