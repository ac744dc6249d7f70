// The chat pane's memory over 300,000 lines. BM_ChatPaneLines gives a chat pane
// (TKQWebBSUtil over a web pane, keeping its last lines) one chat line after another, a
// few to a turn of the event loop as a busy hall hands them on, and reads the memory of
// this process and of the web engine's helpers after every 10,000 lines, once the page
// has taken them. Beside it the same lines go in as one script each, as the pane once
// put them (a new script for every line): that form's growth is what the pane's data
// path and its removal of old lines save. The growth per line is the slope through the
// readings from the bound on; the web engine frees memory in collections of its own, so
// a single reading means little.
#include "support/KQBenchProcs.h"
#include "support/KQBenchPacks.h"

#include "controls/CKQWebGl.h"
#include "controls/CKQWebPane.h"
#include "core/CKQGoUtils.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <numeric>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kLines = 300000;
constexpr int kReadEvery = 10000;
constexpr int kPerTurn = 4;

// A chat line of the hall as the pane gets it: a user's link, level and text.
QString chatLine(int i)
{
    return TKQGoUtils::get_HtmlUsTextMsgString(
        QStringLiteral("user%1").arg(i % 97), QStringLiteral("Player %1").arg(i % 97), QStringLiteral("5D"),
        QStringLiteral("line %1: a move like that needs a reading of the corner").arg(i), false);
}

QString jsString(const QString& s)
{
    const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

// Waits until the page has run everything asked of it before; its count of body nodes.
int pageCaughtUp(TKQWebPane& pane)
{
    int nodes = -1;
    bool done = false;
    QApplication::processEvents();
    pane.view()->runJavaScript(QStringLiteral("document.body ? document.body.childNodes.length : -1"),
                               [&](const QVariant& v) {
                                   nodes = v.toInt();
                                   done = true;
                               });
    QElapsedTimer t;
    t.start();
    while (!done && t.elapsed() < 120000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return nodes;
}

void settle(TKQWebPane& pane, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    pageCaughtUp(pane);
}

void BM_ChatPaneLines(benchmark::State& state)
{
    const bool scriptPerLine = state.range(0) != 0;
    for (auto _ : state) {
        QWidget owner;
        owner.resize(420, 320);
        auto* pane = new TKQWebPane(&owner);
        pane->resize(420, 320);
        TKQWebBSUtil util(&owner, pane);
        owner.show();
        {
            QElapsedTimer t;
            t.start();
            while (!pane->bridgeReady() && t.elapsed() < 60000)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        if (!pane->bridgeReady()) {
            state.SkipWithError("the pane's page did not load");
            return;
        }
        settle(*pane, 2000);
        const int self = int(getpid());
        const double start = KQBench::memory(self).pssMb;
        std::vector<double> lines, pss;
        QElapsedTimer t;
        t.start();
        for (int i = 1; i <= kLines; ++i) {
            const QString line = chatLine(i);
            if (scriptPerLine) {
                // a script of its own for every line, as the pane once ran it
                pane->view()->runJavaScript(
                    QStringLiteral(
                        "(function(h,keep){var b=document.body;if(!b)return;var n=b.childNodes.length;"
                        "b.insertAdjacentHTML('beforeend',h);var q=window.kqPaneLines||(window.kqPaneLines=[]);"
                        "var line=[];for(var i=n;i<b.childNodes.length;++i)line.push(b.childNodes[i]);"
                        "q.push(line);while(q.length>keep){var old=q.shift();for(var j=0;j<old.length;++j)"
                        "if(old[j].parentNode)old[j].parentNode.removeChild(old[j]);}})(%1,%2);")
                        .arg(jsString(line))
                        .arg(TKQWebBSUtil::kKeptLines));
                util.scroll_AutoToBottom();
            } else {
                util.add_WebShowMsg(line);
            }
            if (i % kPerTurn == 0)
                QApplication::processEvents();
            if (i % kReadEvery == 0) {
                pageCaughtUp(*pane);
                lines.push_back(i);
                pss.push_back(KQBench::memory(self).pssMb);
                std::fprintf(stderr, "%d lines: %.0f MB, %.0f s\n", i, pss.back(), double(t.elapsed()) / 1000.0);
            }
        }
        const double seconds = double(t.nsecsElapsed()) / 1e9;
        settle(*pane, 10000);
        const double after = KQBench::memory(self).pssMb;
        state.SetIterationTime(seconds);
        const double mbPerLine = KQBench::slope(lines, pss);
        const auto [lo, hi] = std::minmax_element(pss.begin() + 1, pss.end());
        state.counters["tree_PSS_MB_start"] = start;
        state.counters["tree_PSS_MB_10k"] = pss.front();
        state.counters["tree_PSS_MB_300k"] = pss.back();
        state.counters["tree_PSS_MB_10s_after"] = after;
        state.counters["spread_MB_20k_to_300k"] = *hi - *lo;
        state.counters["KB_per_line_10k_to_300k"] = mbPerLine * 1024.0;
        state.counters["us_per_line"] = seconds * 1e6 / kLines;
        state.counters["page_nodes"] = pageCaughtUp(*pane);
    }
}
BENCHMARK(BM_ChatPaneLines)
    ->ArgName("script_per_line")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // the web engine's library is in the program folder of the build
    qputenv("KQ_WEB_MODULE_DIR", KQ_BIN_DIR);
    KQDeferWebGlContext(); // as the client's own start does: the engine comes after the application
    return kqbench::widgetsMain(argc, argv);
}
