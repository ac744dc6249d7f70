// The web engine's library arriving after the panes, and missing: a pane made while the
// library loads on the worker stays empty, keeps what it was given and gets its view once
// the library is in; without the library a pane stays empty and the log says why, once.
// The library is loaded once per program, so these cases run in this order in a program
// of their own.
#include "support/KQWebJs.h"
#include "support/KQWait.h"
#include "core/KQCoreTestEnv.h"

#include "controls/CKQWebModule.h"
#include "controls/CKQWebPane.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

QStringList g_log;
void keepLog(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    g_log << msg;
}

// A hidden pair whose click the page's own link makes.
const char kPage[] = "<html><body><form name='myform'><input type='hidden' id='hd_pmt' value='seven'>"
                     "<input type='button' id='hd_event' style='display:none'></form>"
                     "<a id='lnk' onclick=\"document.getElementById('hd_event').click()\">x</a></body></html>";

using State = TKQWebModule::State;

class WebModuleTest : public KQCoreTest
{};

TEST_F(WebModuleTest, AMissingLibraryLeavesEmptyPanesAndOneLineInTheLog)
{
    TKQWebModule& module = TKQWebModule::instance();
    ASSERT_EQ(module.state(), State::NotLoaded);
    QTemporaryDir empty;
    module.setFolder(empty.path());
    g_log.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepLog);
    {
        QWidget top;
        top.resize(300, 200);
        auto* pane = new TKQWebPane(&top);
        pane->setGeometry(0, 0, 300, 200);
        pane->loadHtml(QString::fromLatin1(kPage));
        pane->appendLine(QStringLiteral("<p>x</p>"), 3);
        pane->clickElement(QStringLiteral("lnk"));
        pane->setBodyFontFamily(QStringLiteral("serif"));
        top.show();
        QTest::qWait(200);
        EXPECT_EQ(module.state(), State::Failed);
        EXPECT_FALSE(pane->pageStarted());
        EXPECT_EQ(pane->view(), nullptr);
        EXPECT_TRUE(pane->findChildren<QWidget*>().isEmpty()) << "an empty pane";
        // neither another pane nor the load in advance tries again
        module.loadInBackground();
        EXPECT_EQ(module.state(), State::Failed);
        auto* second = new TKQWebPane(&top);
        second->show();
        second->start();
        QTest::qWait(100);
        EXPECT_FALSE(second->pageStarted());
    }
    qInstallMessageHandler(before);
    const QStringList said = g_log.filter(QStringLiteral("web engine could not be loaded"));
    ASSERT_EQ(said.size(), 1) << g_log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(said[0].contains(QLatin1String(kKQWebModuleFile))) << said[0].toStdString();
}

// Pages held before anybody asked for the library: let go, the pane on the screen asks for
// it (here it is missing, so the load fails).
TEST_F(WebModuleTest, APaneLetGoAsksForTheLibraryNobodyAskedForYet)
{
    TKQWebModule& module = TKQWebModule::instance();
    QTemporaryDir empty;
    module.setFolder(empty.path());
    ASSERT_EQ(module.state(), State::NotLoaded);
    const QtMessageHandler before = qInstallMessageHandler(keepLog);
    QWidget top;
    top.resize(300, 200);
    auto* pane = new TKQWebPane(&top);
    pane->setGeometry(0, 0, 300, 200);
    TKQWebPane::holdPages(true);
    top.show();
    QTest::qWait(50);
    EXPECT_EQ(module.state(), State::NotLoaded);
    TKQWebPane::holdPages(false);
    KQ_WAIT_EQ(module.state(), State::Failed, 5000);
    qInstallMessageHandler(before);
}

TEST_F(WebModuleTest, APaneMadeBeforeTheLibraryGetsItsViewWhenItArrives)
{
    TKQWebModule& module = TKQWebModule::instance();
    module.setFolder(QStringLiteral(KQ_BIN_DIR)); // the library found there now
    ASSERT_EQ(module.state(), State::NotLoaded);

    // The pane is made as the load starts on the worker.
    QObject context;
    std::unique_ptr<QWidget> top;
    TKQWebPane* pane = nullptr;
    int hooked = 0;
    TDHTMLEvent hook;
    bool emptyWhileLoading = false;
    QObject::connect(&module, &TKQWebModule::loadingStarted, &context, [&] {
        top = std::make_unique<QWidget>();
        top->resize(300, 200);
        pane = new TKQWebPane(top.get());
        pane->setGeometry(0, 0, 300, 200);
        pane->hookEvent(QStringLiteral("hd_event"), hook.HookEventHandler([&](QObject*) { ++hooked; }));
        pane->loadHtml(QString::fromLatin1(kPage));
        pane->setBodyFontFamily(QStringLiteral("serif"));
        pane->appendLine(QStringLiteral("<p class='l'>early</p>"), 3);
        top->show();
        emptyWhileLoading = module.state() == State::Loading && !pane->pageStarted() && pane->view() == nullptr &&
                            pane->findChildren<QWidget*>().isEmpty();
    });
    QSignalSpy arrived(&module, &TKQWebModule::finished);
    module.loadInBackground();
    ASSERT_TRUE(arrived.wait(30000));
    EXPECT_TRUE(arrived[0][0].toBool());
    ASSERT_TRUE(pane);
    EXPECT_TRUE(emptyWhileLoading);
    EXPECT_EQ(module.state(), State::Ready);

    // the view comes without being asked again, with the text and what was asked after it
    KQ_WAIT_TRUE(pane->pageStarted(), 5000);
    EXPECT_TRUE(pane->view()->widget()->isVisible());
    KQ_WAIT_TRUE(pane->bridgeReady(), 20000);
    KQ_WAIT_EQ(kqRunJs(*pane, "document.querySelectorAll('p.l').length").toInt(), 1, 10000);
    EXPECT_EQ(kqRunJs(*pane, "document.body.style.fontFamily").toString(), QStringLiteral("serif"));
    QSignalSpy clicks(pane, &TKQWebPane::elementClicked);
    kqRunJs(*pane, "document.getElementById('lnk').click()");
    KQ_WAIT_EQ(clicks.count(), 1, 10000);
    EXPECT_EQ(hooked, 1);
    EXPECT_EQ(pane->paramValue(QStringLiteral("hd_pmt")), QStringLiteral("seven"));
}

} // namespace
