// Showing texts of any shape. BM_MailBody fills a reading pane as the mail box does (cut
// at the write page's limit, break places in long runs) with a body of one unbroken word
// or of words; BM_LaidOut lays a long word out with and without its break places, which
// shows why they are given; BM_ChatLine builds a chat pane's line from a huge text,
// BM_DiagramLine a diagram's line from a huge nickname and note; BM_ShortMessage fills
// a received short message's text field as its window does (cut at what the server
// passes on, break places in long runs) with one unbroken word or words;
// BM_UserListName adds a user of a huge nickname to a room's user list as the rooms do
// and paints the list. The times are those of a person waiting: each is the fill and
// the layout (or the paint) of the pane.
#include "controls/CKQGoUtilsWidgets.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextLimits.h"
#include "groups/CKQMailBoxRules.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/contest/CKQCntRoomKit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

// One unbroken word, or words of eight letters, of size characters.
QString body(bool words, qsizetype size)
{
    QString s(size, QLatin1Char('w'));
    if (words)
        for (qsizetype i = 8; i < size; i += 9)
            s[i] = QLatin1Char(' ');
    return s;
}

// The pane's whole layout, as a first paint needs it.
void layOut(QTextEdit& edit)
{
    benchmark::DoNotOptimize(edit.document()->documentLayout()->documentSize());
    QApplication::processEvents();
}

void BM_MailBody(benchmark::State& state)
{
    const QString text = body(state.range(0) != 0, state.range(1));
    QTextEdit edit;
    edit.resize(360, 220);
    edit.show();
    for (auto _ : state) {
        TKQGoUtilsWidgets::put_StringsToRchEdit(KQBreakLongRuns(KQCutText(text, KQMailBoxRules::ContentMax)), &edit);
        layOut(edit);
    }
    state.counters["shown_chars"] = double(edit.toPlainText().size());
}
BENCHMARK(BM_MailBody)
    ->ArgNames({"words", "chars"})
    ->Args({0, 256 << 10})
    ->Args({0, 1 << 20})
    ->Args({1, 1 << 20})
    ->Unit(benchmark::kMillisecond);

void BM_LaidOut(benchmark::State& state)
{
    const bool breaks = state.range(0) != 0;
    const QString word = body(false, state.range(1));
    const QString shown = breaks ? KQBreakLongRuns(word) : word;
    QTextEdit edit;
    edit.resize(360, 220);
    edit.show();
    for (auto _ : state) {
        edit.setPlainText(shown);
        layOut(edit);
    }
}
BENCHMARK(BM_LaidOut)
    ->ArgNames({"breaks", "chars"})
    ->Args({0, 4 << 10})
    ->Args({1, 4 << 10})
    ->Args({0, 32 << 10})
    ->Args({1, 32 << 10})
    ->Args({1, 1 << 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_ChatLine(benchmark::State& state)
{
    const QString text = body(false, state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(TKQGoUtils::get_HtmlUsTextMsgString(QStringLiteral("bob"), QStringLiteral("Bob"),
                                                                     QStringLiteral("5D"), text, true));
}
BENCHMARK(BM_ChatLine)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

void BM_DiagramLine(benchmark::State& state)
{
    const QString text = body(false, state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(TKQGoUtils::get_HtmlUsScmDgmMsgString_InHall(
            QStringLiteral("d1"), QStringLiteral("bob"), text, text, 0, QStringLiteral("5D"), QString()));
}
BENCHMARK(BM_DiagramLine)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

void BM_ShortMessage(benchmark::State& state)
{
    const QString text = body(state.range(0) != 0, state.range(1));
    QPlainTextEdit edit;
    edit.setReadOnly(true);
    edit.resize(300, 120);
    edit.show();
    for (auto _ : state) {
        edit.setPlainText(KQShownText(text, KQShortMessageMax));
        benchmark::DoNotOptimize(edit.document()->documentLayout()->documentSize());
        QApplication::processEvents();
    }
    state.counters["shown_chars"] = double(edit.toPlainText().size());
}
BENCHMARK(BM_ShortMessage)
    ->ArgNames({"words", "chars"})
    ->Args({0, 1 << 20})
    ->Args({1, 1 << 20})
    ->Unit(benchmark::kMillisecond);

void BM_UserListName(benchmark::State& state)
{
    TKQGoUserInfo user;
    user.user_id = QStringLiteral("huge");
    user.user_nickname = body(state.range(0) != 0, state.range(1));
    const TKQGOLangDic lang{QString()};
    const KQCntRoomKit::UserColumns cols{0, &TKQGoUserInfo::user_wins, &TKQGoUserInfo::user_fails, nullptr};
    QTreeWidget list;
    list.setColumnCount(4);
    list.resize(240, 300);
    list.show();
    for (auto _ : state) {
        list.clear();
        KQCntRoomKit::addUserRow(&list, user, false, cols, lang);
        list.viewport()->repaint();
        QApplication::processEvents();
    }
    state.counters["shown_chars"] = double(list.topLevelItem(0)->text(0).size());
}
BENCHMARK(BM_UserListName)
    ->ArgNames({"words", "chars"})
    ->Args({0, 1 << 20})
    ->Args({1, 1 << 20})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
