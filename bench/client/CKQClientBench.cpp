// The whole client against the local server, on a display (a virtual X server when
// none is set and Xvfb is installed; offscreen otherwise, counter "display" 0):
// - the CPU it keeps busy while it sits logged in in the hall (the process and its
//   web-engine helpers), once the start's work is over, and its memory there;
// - a big hall: from the start to every user and room in the lists, at 20,000,
//   100,000 and 200,000 users (a tenth as many rooms) beside the sample hall alone (0),
//   and from the login (the probe logs in as soon as its login window is shown) to the
//   lists; the longest time the window did not answer input from the login click to the
//   lists shown, and in the 3 s after; and 20,000 users beside the sample hall in seven
//   interleaved pairs of logins, the ratio of their medians;
// - an evening's hall chat: memory of the process tree after every 1,000 chat lines up to
//   10,000, and its growth per line from 1,000 on (the slope through all ten), and the same of
//   the web engine's page processes alone (their anonymous memory); what each burst of 1,000
//   lines at once into the full pane adds to the page processes, per line (the median of the
//   nine, read 1 s after the page took it), beside that steady growth; and the page
//   processes' memory for the first 1,000 lines beside what the 500 the pane keeps of them
//   need when put in with one plain script, and when given to the pane as the burst's are;
// - rooms: the memory of the process tree as five Go rooms open one after another (each
//   entered from the hall as a user does, its tab shown), after every room is closed, and
//   after a second round of the same (RSS adds up every process's resident pages, the
//   libraries each web page process maps included; PSS shares those out among them and
//   with every other process on the machine mapping them; anon counts what the processes
//   allocated themselves), per room and as kept 1 s after closing (also 10 s after the second
//   round), for the tree and for the client's own (main) process, and the share of what the
//   rooms added that closing gave back, beside how far two readings of the idle hall differ,
//   and the client's objects left after closing.
#include "support/KQBenchProcs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <benchmark/benchmark.h>
#include <numeric>
#include <vector>

namespace {

using namespace KQBench;

struct TRun
{
    TDisplay display;
    quint16 port = freePort();
    quint16 udp = freePort();
    quint16 web = freePort(); // the local pages, on a port no other server holds
    std::unique_ptr<TProgram> server;
    std::unique_ptr<TProgram> client;
    long loginMs = -1; // the login window on the screen (the probe logs in at once)
    long hallMs = -1;
    long stallToLists = -1; // the longest the window did not answer, up to the lists shown
    long stallAfter = -1;   // and in the 3 s after

    // The probe's report of the window's longest stalls (it comes 3 s after the lists).
    bool readStalls(int waitMs)
    {
        const QString said = client->waitFor(QStringLiteral("stall "), waitMs);
        if (said.isEmpty())
            return false;
        stallToLists = said.section(QLatin1Char(' '), 1, 1).toLong();
        stallAfter = said.section(QLatin1Char(' '), 2, 2).toLong();
        return true;
    }

    // users, rooms: added to the server's sample hall; the probe says "hall" once its lists
    // hold at least seeUsers and seeRooms (users and rooms when not given).
    bool start(int users, int rooms, int waitMs, int seeUsers = -1, int seeRooms = -1)
    {
        QStringList args = {
            QStringLiteral("--port"),        QString::number(port), QStringLiteral("--udp-port"), QString::number(udp),
            QStringLiteral("--update-port"), QStringLiteral("0"),   QStringLiteral("--web-port"), QString::number(web)};
        if (users > 0)
            args << QStringLiteral("--users") << QString::number(users);
        if (rooms > 0)
            args << QStringLiteral("--rooms") << QString::number(rooms);
        server = std::make_unique<TProgram>(QStringLiteral(KQ_SERVER_PROGRAM), args,
                                            QProcessEnvironment::systemEnvironment());
        QThread::msleep(300 + users / 1000); // the server fills its hall before it listens
        client = std::make_unique<TProgram>(QStringLiteral(KQ_CLIENT_PROBE),
                                            QStringList{QString::number(port), QString::number(udp),
                                                        QString::number(web), QStringLiteral("benchuser"),
                                                        QString::number(seeUsers >= 0 ? seeUsers : users),
                                                        QString::number(seeRooms >= 0 ? seeRooms : rooms)},
                                            display.environment());
        const QString login = client->waitFor(QStringLiteral("login "), waitMs);
        if (login.isEmpty())
            return false;
        loginMs = login.section(QLatin1Char(' '), 1, 1).toLong();
        const QString hall = client->waitFor(QStringLiteral("hall "), waitMs);
        if (hall.isEmpty())
            return false;
        hallMs = hall.section(QLatin1Char(' '), 1, 1).toLong();
        return true;
    }
};

void BM_IdleInHall(benchmark::State& state)
{
    for (auto _ : state) {
        TRun run;
        if (!run.start(0, 0, 60000)) {
            state.SkipWithError("the client did not reach the hall");
            return;
        }
        // A player leaves the client open in the hall all evening, so its idle cost is
        // the steady state: the start's one-off work (the web engine's helpers are busy
        // for some seconds after the hall's pages load) is let pass before the 10 s are
        // measured.
        const double settled = settle(run.client->pid());
        const double exactBefore = threadCpuSeconds(run.client->pid());
        const double cores = coresOver(run.client->pid(), 10.0);
        const double exact = (threadCpuSeconds(run.client->pid()) - exactBefore) / 10.0;
        const TMemory m = memory(run.client->pid());
        state.SetIterationTime(10.0);
        state.counters["cores"] = cores;
        state.counters["cores_sched"] = exact; // the same, from the scheduler's nanoseconds
        state.counters["settle_s"] = settled;
        state.counters["tree_RSS_MB"] = m.rssMb;
        state.counters["tree_PSS_MB"] = m.pssMb;
        state.counters["processes"] = m.processes;
        state.counters["display"] = run.display.real() ? 1 : 0;
    }
}
BENCHMARK(BM_IdleInHall)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The local server's sample hall, which every hall holds: its users with the own user in
// the all-users list, its rooms in the all-rooms list.
constexpr int kSampleUsers = 8;
constexpr int kSampleRooms = 6;

// A login into a hall of users more users (a tenth as many rooms) than the sample hall, to
// its lists shown (the process tree's memory then into atLists when given) and the probe's
// report of its stalls; the error that ends it, or null.
const char* hallRun(TRun& run, int users, TMemory* atLists = nullptr)
{
    if (!run.start(users, users / 10, 300000, users + kSampleUsers, users / 10 + kSampleRooms))
        return "the lists were not shown within 300 s";
    if (atLists)
        *atLists = memory(run.client->pid());
    return run.readStalls(30000) ? nullptr : "the probe did not report its stalls";
}

// Arg 0 is the sample hall alone, the peer of the big halls.
void BM_BigHallShown(benchmark::State& state)
{
    const int users = int(state.range(0));
    for (auto _ : state) {
        TRun run;
        TMemory m;
        if (const char* error = hallRun(run, users, &m)) {
            state.SkipWithError(error);
            return;
        }
        state.SetIterationTime(double(run.hallMs) / 1000.0);
        state.counters["users"] = users;
        state.counters["rooms"] = users / 10;
        state.counters["login_to_lists_ms"] = double(run.hallMs - run.loginMs);
        state.counters["longest_stall_ms"] = double(run.stallToLists);
        state.counters["stall_after_lists_ms"] = double(run.stallAfter);
        state.counters["tree_RSS_MB"] = m.rssMb;
        state.counters["display"] = run.display.real() ? 1 : 0;
    }
}
BENCHMARK(BM_BigHallShown)
    ->Arg(0)
    ->Arg(20000)
    ->Arg(100000)
    ->Arg(200000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A big hall beside its peer, the sample hall, in one run: each iteration logs in to both,
// the sample hall first in every other one, so that the machine's swings fall on both
// alike. The medians of each from the login to the lists and their ratio, the medians of
// the longest stalls of each, and the longest stall of any run.
void BM_BigHallBesideSample(benchmark::State& state)
{
    const int users = int(state.range(0));
    std::vector<double> lists[2], stalls[2], after[2]; // [0] the sample hall, [1] the big one
    double worst = 0;
    bool display = false;
    for (auto _ : state) {
        const bool sampleFirst = lists[0].size() % 2 == 1;
        for (const bool big : {!sampleFirst, sampleFirst}) {
            TRun run;
            if (const char* error = hallRun(run, big ? users : 0)) {
                state.SkipWithError(error);
                return;
            }
            const double ms = double(run.hallMs - run.loginMs);
            lists[big].push_back(ms);
            stalls[big].push_back(double(run.stallToLists));
            after[big].push_back(double(run.stallAfter));
            worst = std::max({worst, double(run.stallToLists), double(run.stallAfter)});
            display = run.display.real();
            if (big)
                state.SetIterationTime(ms / 1000.0);
        }
    }
    state.counters["users"] = users;
    state.counters["pairs"] = double(lists[1].size());
    state.counters["sample_login_to_lists_ms"] = median(lists[0]);
    state.counters["big_login_to_lists_ms"] = median(lists[1]);
    state.counters["ratio_to_sample"] = median(lists[1]) / std::max(1.0, median(lists[0]));
    state.counters["sample_stall_ms"] = median(stalls[0]);
    state.counters["big_stall_ms"] = median(stalls[1]);
    state.counters["sample_stall_after_lists_ms"] = median(after[0]);
    state.counters["big_stall_after_lists_ms"] = median(after[1]);
    state.counters["longest_stall_any_run_ms"] = worst;
    state.counters["display"] = display ? 1 : 0;
}
BENCHMARK(BM_BigHallBesideSample)->Arg(20000)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

// The page processes' memory (the web engine's processes that run the pages) before and
// after the first lines come into the hall's chat pane of a fresh client, read once the page
// has taken them and a second later.
struct TFirstLines
{
    TMemory before, after;
};

// A fresh client at rest in the hall; the page processes then.
bool startForLines(TRun& run, std::vector<int>& pages)
{
    if (!run.start(0, 0, 60000))
        return false;
    settle(run.client->pid());
    pages = pageProcesses(run.client->pid());
    return true;
}

bool takeLines(TRun& run, const QByteArray& command)
{
    run.client->send(command);
    if (run.client->waitFor(QStringLiteral("chat done"), 120000).isEmpty())
        return false;
    QThread::msleep(1000);
    return true;
}

// The page processes' memory before and after command, in a fresh client at rest.
bool firstLines(const QByteArray& command, TFirstLines& out)
{
    TRun run;
    std::vector<int> pages;
    if (!startForLines(run, pages))
        return false;
    out.before = memoryOf(pages);
    if (!takeLines(run, command))
        return false;
    out.after = memoryOf(pages);
    return true;
}

// The kinds of memory a counter of growth may name, as the counters spell them.
struct TMemoryKind
{
    const char* name;
    double TMemory::*mb;
};
constexpr TMemoryKind kRss{"RSS", &TMemory::rssMb}, kPss{"PSS", &TMemory::pssMb}, kAnon{"anon", &TMemory::anonMb};

// The growth from before to after in each of kinds, as the counters named by pattern with
// the kind's name for its %1.
void countGrowth(benchmark::State& state, const char* pattern, const TMemory& before, const TMemory& after,
                 std::initializer_list<TMemoryKind> kinds)
{
    for (const TMemoryKind& k : kinds)
        state.counters[QString::fromLatin1(pattern).arg(QLatin1String(k.name)).toStdString()] =
            after.*k.mb - before.*k.mb;
}

void BM_HallChatSoak(benchmark::State& state)
{
    for (auto _ : state) {
        // What the lines a first burst of 1,000 leaves in the pane need of the page, each in
        // a client of its own, read as the burst is: those 500 put in with one plain script,
        // and 500 lines given to the pane as the burst's are, which all stay (the same code
        // of the page's libraries at work as for the burst, whose pages count in PSS).
        TFirstLines plain, own;
        if (!firstLines("plain 1000", plain) || !firstLines("chat 500", own)) {
            state.SkipWithError("a fresh client did not take its first lines");
            return;
        }
        TRun run;
        std::vector<int> pages;
        if (!startForLines(run, pages)) {
            state.SkipWithError("the client did not reach the hall");
            return;
        }
        TFirstLines burst;
        burst.before = memoryOf(pages);
        const double start = memory(run.client->pid()).pssMb;
        QElapsedTimer t;
        t.start();
        // The tree's memory after every 1,000 lines: the web engine frees its page's memory
        // in collections of its own, which move one reading by a hundred megabytes either
        // way, so the growth per line is the slope of the straight line through all ten.
        std::vector<double> lines, pss, pageAnon;
        for (int total = 1000; total <= 10000; total += 1000) {
            if (!takeLines(run, "chat 1000")) {
                state.SkipWithError("the chat lines were not taken");
                return;
            }
            if (total == 1000)
                burst.after = memoryOf(pages);
            lines.push_back(total);
            pss.push_back(memory(run.client->pid()).pssMb);
            pageAnon.push_back(memoryOf(pages).anonMb);
        }
        // Each later 1,000 lines at once come into a pane that holds its 500 already, so they
        // need nothing more of the page: what each adds to the page processes (read as the
        // first burst, 1 s after the page took it), the median of the nine.
        std::vector<double> added;
        for (size_t i = 1; i < pageAnon.size(); ++i)
            added.push_back(pageAnon[i] - pageAnon[i - 1]);
        std::nth_element(added.begin(), added.begin() + long(added.size() / 2), added.end());
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        const double mbPerLine = KQBench::slope(lines, pss);
        const auto [lo, hi] = std::minmax_element(pss.begin(), pss.end());
        state.counters["tree_PSS_MB_start"] = start;
        state.counters["tree_PSS_MB_1k"] = pss.front();
        state.counters["tree_PSS_MB_10k"] = pss.back();
        state.counters["tree_PSS_MB_spread"] = *hi - *lo;
        state.counters["KB_per_line_1k_to_10k"] = mbPerLine * 1024.0;
        // the page processes' own memory over the evening (steady chat), and what a burst of
        // 1,000 lines into the full pane adds to it, per line
        state.counters["page_anon_KB_per_line_1k_to_10k"] = KQBench::slope(lines, pageAnon) * 1024.0;
        state.counters["page_anon_KB_per_line_burst"] = added[added.size() / 2] * 1024.0 / 1000.0;
        // the first burst (1,000 lines into a fresh pane, of which it keeps 500) beside its 500
        // kept lines put in with a plain script and given to the pane, in the page processes;
        // PSS shares the libraries out among every process on the machine mapping them, so
        // other programs starting and ending move it, the anonymous memory they do not. The
        // pane's lines run more of the engine's code than the plain script (its compiler for
        // the scripts that run often, the first time any does in the process), which PSS
        // counts in the first burst and the 500 given to the pane alike.
        countGrowth(state, "page_%1_MB_first_burst", burst.before, burst.after, {kPss, kAnon});
        countGrowth(state, "page_%1_MB_500_plain", plain.before, plain.after, {kPss, kAnon});
        countGrowth(state, "page_%1_MB_500_own", own.before, own.after, {kPss, kAnon});
        state.counters["display"] = run.display.real() ? 1 : 0;
    }
}

// The tree's memory once the work of the last step has settled (the web engine's helpers
// finish their loads and collections some moments after a page shows).
TMemory settledMemory(int pid)
{
    QThread::msleep(3000);
    return memory(pid);
}

struct TRoomsReading
{
    TMemory tree, main;           // the process tree, and the client's own process of it
    int widgets = 0, objects = 0; // alive in the client (the probe's "objects")
};

// The client's memory waitMs after the last step, and its objects then.
TRoomsReading readRooms(TRun& run, int waitMs = 3000)
{
    TRoomsReading r;
    QThread::msleep(static_cast<unsigned long>(waitMs));
    r.tree = memory(run.client->pid());
    r.main = memoryOf({run.client->pid()});
    run.client->send("objects");
    const QString said = run.client->waitFor(QStringLiteral("objects "), 10000);
    r.widgets = said.section(QLatin1Char(' '), 1, 1).toInt();
    r.objects = said.section(QLatin1Char(' '), 2, 2).toInt();
    return r;
}

// Of what the rooms added to the hall's memory (open over hall), the share given back once
// they are closed (closed), in per cent.
double givenBackPct(double hall, double open, double closed)
{
    return open > hall ? 100.0 * (open - closed) / (open - hall) : 0.0;
}

void BM_RoomMemory(benchmark::State& state)
{
    // the sample hall's extra rooms are Go, Chinese chess and chess in turn after its seven
    // own, so these five are Go rooms nobody plays in
    const QList<int> goRooms = {8, 11, 14, 17, 20};
    // A user who closes his rooms has his memory back within a second: the readings after
    // closing are taken 1 s after the last tab went, those of rooms open once they settled.
    constexpr int kClosedWaitMs = 1000;
    for (auto _ : state) {
        TRun run;
        if (!run.start(0, 15, 60000)) {
            state.SkipWithError("the client did not reach the hall");
            return;
        }
        settle(run.client->pid());
        // two readings of the hall with nothing done between them: how far readings move
        // by themselves (the noise the figures after closing are to be read against)
        const TRoomsReading hall0 = readRooms(run);
        const TRoomsReading hall = readRooms(run);
        QElapsedTimer t;
        t.start();
        std::vector<double> rss; // after each room
        TRoomsReading open, closed, open2, closed2;
        for (int round = 0; round < 2; ++round) {
            for (const int room : goRooms) {
                run.client->send(QStringLiteral("enter %1").arg(room).toUtf8());
                const QString said = run.client->waitFor(QStringLiteral("room "), 40000);
                if (said.isEmpty() || said.contains(QLatin1String("failed"))) {
                    state.SkipWithError("a room did not open");
                    return;
                }
                if (round == 0)
                    rss.push_back(settledMemory(run.client->pid()).rssMb);
            }
            (round == 0 ? open : open2) = readRooms(run);
            run.client->send("closeall");
            const QString said = run.client->waitFor(QStringLiteral("closed"), 40000);
            if (said.isEmpty() || said.contains(QLatin1String("failed"))) {
                state.SkipWithError("the rooms did not close");
                return;
            }
            (round == 0 ? closed : closed2) = readRooms(run, kClosedWaitMs);
        }
        const TRoomsReading later = readRooms(run, 9000); // 10 s after the second closing
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        const double rooms = double(goRooms.size());
        state.counters["hall_RSS_MB"] = hall.tree.rssMb;
        state.counters["hall_PSS_MB"] = hall.tree.pssMb;
        state.counters["hall_anon_MB"] = hall.tree.anonMb;
        state.counters["hall_main_RSS_MB"] = hall.main.rssMb;
        state.counters["hall_noise_RSS_MB"] = std::abs(hall.tree.rssMb - hall0.tree.rssMb);
        state.counters["hall_noise_PSS_MB"] = std::abs(hall.tree.pssMb - hall0.tree.pssMb);
        state.counters["hall_noise_anon_MB"] = std::abs(hall.tree.anonMb - hall0.tree.anonMb);
        state.counters["first_room_RSS_MB"] = rss.front() - hall.tree.rssMb;
        state.counters["RSS_MB_per_room"] = (open.tree.rssMb - hall.tree.rssMb) / rooms;
        state.counters["RSS_MB_per_later_room"] = (rss.back() - rss.front()) / (rooms - 1);
        state.counters["PSS_MB_per_room"] = (open.tree.pssMb - hall.tree.pssMb) / rooms;
        state.counters["anon_MB_per_room"] = (open.tree.anonMb - hall.tree.anonMb) / rooms;
        state.counters["main_RSS_MB_per_room"] = (open.main.rssMb - hall.main.rssMb) / rooms;
        state.counters["RSS_MB_per_room_round_2"] = (open2.tree.rssMb - hall.tree.rssMb) / rooms;
        state.counters["PSS_MB_per_room_round_2"] = (open2.tree.pssMb - hall.tree.pssMb) / rooms;
        // what the five rooms leave behind 1 s after they are closed, in the tree and in
        // the main process, beside the hall before them, and as the share given back
        countGrowth(state, "%1_MB_kept_after_close", hall.tree, closed.tree, {kRss, kPss, kAnon});
        countGrowth(state, "%1_MB_kept_after_round_2", hall.tree, closed2.tree, {kRss, kPss, kAnon});
        countGrowth(state, "main_%1_MB_kept_after_close", hall.main, closed.main, {kRss, kAnon});
        countGrowth(state, "main_%1_MB_kept_after_round_2", hall.main, closed2.main, {kRss, kAnon});
        state.counters["RSS_MB_kept_10s_after_round_2"] = later.tree.rssMb - hall.tree.rssMb;
        state.counters["main_RSS_MB_kept_10s_after_round_2"] = later.main.rssMb - hall.main.rssMb;
        state.counters["given_back_pct_RSS"] = givenBackPct(hall.tree.rssMb, open.tree.rssMb, closed.tree.rssMb);
        state.counters["given_back_pct_RSS_round_2"] =
            givenBackPct(hall.tree.rssMb, open2.tree.rssMb, closed2.tree.rssMb);
        state.counters["given_back_pct_main_RSS"] = givenBackPct(hall.main.rssMb, open.main.rssMb, closed.main.rssMb);
        state.counters["given_back_pct_main_RSS_round_2"] =
            givenBackPct(hall.main.rssMb, open2.main.rssMb, closed2.main.rssMb);
        state.counters["objects_kept_after_round_2"] = closed2.objects - hall.objects;
        state.counters["widgets_kept_after_round_2"] = closed2.widgets - hall.widgets;
        state.counters["processes_closed"] = closed.tree.processes;
        state.counters["processes_hall"] = hall.tree.processes;
        state.counters["processes_rooms"] = open.tree.processes;
        state.counters["display"] = run.display.real() ? 1 : 0;
    }
}
BENCHMARK(BM_RoomMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK(BM_HallChatSoak)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
