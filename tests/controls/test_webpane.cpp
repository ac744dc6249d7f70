// The web pane in the real web engine: the click contract of the hidden elements
// (values arrive intact and inert), clicking page elements, appending to the body,
// the link rule; and the click hook.
#include "support/KQShot.h"
#include "support/KQWebJs.h"
#include "support/KQWait.h"
#include "core/KQCoreTestEnv.h"

#include "controls/CKQWebFailPage.h"
#include "controls/CKQWebPane.h"
#include "controls/web/CKQEngineView.h"
#include "controls/CKQWebProcesses.h"
#include "core/CKQGoUtils.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QJsonArray>
#include <QEventLoop>
#include <functional>
#include <memory>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineSettings>

// These tests run with the page processes the client allows (set before the web engine starts).
const bool g_sharedPageProcesses = (KQShareWebPageProcesses(), true);

namespace {

QVariant runJs(TKQWebPane& pane, const QString& js)
{
    return kqRunJs(pane, js);
}

class WebPaneTest : public KQCoreTest
{
protected:
    void load(const QString& html)
    {
        pane.start();
        QSignalSpy loaded(&pane, &TKQWebPane::loadFinished);
        pane.loadHtml(html);
        ASSERT_TRUE(loaded.wait(20000));
        KQ_WAIT_TRUE(pane.bridgeReady(), 20000);
    }
    TKQWebPane pane;
};

TEST_F(WebPaneTest, HostileValueArrivesIntactAndInert)
{
    pane.resize(400, 300);
    pane.show();
    load(TKQGoUtils::get_HtmlPageString());
    int hooked = 0;
    TDHTMLEvent hook;
    QObject* sender = nullptr;
    pane.hookEvent("hd_event", hook.HookEventHandler([&](QObject* s) {
        ++hooked;
        sender = s;
    }));
    QSignalSpy clicks(&pane, &TKQWebPane::elementClicked);
    const QString hostile = QStringLiteral("\"><img src=x onerror=\"document.title='owned'\">');"
                                           "alert(1);// \u68cb </script>&amp;");
    runJs(
        pane,
        QStringLiteral("set_pm(%1);")
            .arg(
                QStringLiteral("decodeURIComponent('%1')").arg(QString::fromLatin1(QUrl::toPercentEncoding(hostile)))));
    KQ_WAIT_EQ(clicks.count(), 1, 10000);
    EXPECT_EQ(clicks[0][0].toString(), "hd_event");
    EXPECT_EQ(clicks[0][1].toString(), hostile);
    EXPECT_EQ(pane.paramValue("hd_pmt"), hostile);
    EXPECT_EQ(hooked, 1);
    EXPECT_EQ(sender, &hook);
    EXPECT_EQ(runJs(pane, "document.images.length").toInt(), 0);
    EXPECT_NE(runJs(pane, "document.title").toString(), "owned");
}

TEST_F(WebPaneTest, EveryHiddenPairReportsItsValue)
{
    load(TKQGoUtils::get_HtmlPageString());
    QSignalSpy clicks(&pane, &TKQWebPane::elementClicked);
    runJs(pane, "set_scdg('dgm 7'); set_cmrm('room 3'); set_ct_plg('plg 9');");
    KQ_WAIT_EQ(clicks.count(), 3, 10000);
    EXPECT_EQ(pane.paramValue("hd_scdgmpt"), "dgm 7");
    EXPECT_EQ(pane.paramValue("hd_cmrm"), "room 3");
    EXPECT_EQ(pane.paramValue("rqct_plg"), "plg 9");
    // page scripts cannot reach the bridge themselves
    EXPECT_EQ(runJs(pane, "typeof qt === 'undefined' ? 'none' : typeof qt.webChannelTransport").toString(), "none");
}

// The chat page's body style, written in braces, reaches the page: its size, and the
// font-size buttons that step it. The program's font reaches it by the family the font
// system finds, not by an alias of the font system the page engine would not know.
TEST_F(WebPaneTest, TheBodyStyleInBracesAndTheProgramFontReachThePage)
{
    load(TKQGoUtils::get_HtmlPageString());
    EXPECT_EQ(runJs(pane, "document.body.style.fontSize").toString(), "12px");
    EXPECT_EQ(runJs(pane, "getComputedStyle(document.body).lineHeight").toString(), "20.4px");
    pane.clickElement("inc_ftsize");
    KQ_WAIT_EQ(runJs(pane, "document.body.style.fontSize").toString(), QString("13px"), 10000);

    struct Case
    {
        QString family;
        QString css;
    };
    const QString real = QFontInfo(QFont(QStringLiteral("Sans Serif"))).family();
    ASSERT_NE(real, "Sans Serif");
    for (const Case& c : {Case{"Sans Serif", '"' + real + '"'}, Case{"serif", "serif"}, Case{"", ""}}) {
        EXPECT_EQ(TKQWebPane::bodyFontCss(c.family), c.css) << c.family.toStdString();
        pane.setBodyFontFamily(c.family);
        KQ_WAIT_EQ(runJs(pane, "document.body.style.fontFamily").toString(), c.css, 10000);
    }
}

TEST_F(WebPaneTest, ClickElementAndAppendToBody)
{
    load("<html><body><form name='myform'>"
         "<input type='hidden' id='auto_scroll' onclick=\"document.title='scrolled'\"></form>"
         "<input type='hidden' id='hd_pmt'><input type='hidden' id='hd_event'></body></html>");
    pane.clickElement("auto_scroll");
    KQ_WAIT_EQ(runJs(pane, "document.title").toString(), QString("scrolled"), 10000);
    pane.appendToBody("<p class='line'>one</p><p class='line'>two</p>");
    KQ_WAIT_EQ(runJs(pane, "document.querySelectorAll('p.line').length").toInt(), 2, 10000);
    // an element added later still reports its click
    QSignalSpy clicks(&pane, &TKQWebPane::elementClicked);
    pane.appendToBody("<a id='lnk' onclick=\"document.getElementById('hd_pmt').value='late';"
                      "document.getElementById('hd_event').click()\">x</a>");
    runJs(pane, "document.getElementById('lnk').click();");
    KQ_WAIT_EQ(clicks.count(), 1, 10000);
    EXPECT_EQ(pane.paramValue("hd_pmt"), "late");
}

// Lines appended in a burst reach the page in order, only the last ones kept stay (a
// line of several nodes goes whole), and a click asked for after them sees them all.
TEST_F(WebPaneTest, AppendedLinesKeepTheLastAndAClickFollowsThem)
{
    load("<html><body><input type='hidden' id='auto_scroll' "
         "onclick=\"document.title='seen '+document.querySelectorAll('.l').length\"></body></html>");
    for (int i = 1; i <= 10; ++i)
        pane.appendLine(QStringLiteral("<p class='l' id='p%1'>%1</p><b class='l' id='b%1'>%1</b>").arg(i), 3);
    pane.clickElement("auto_scroll");
    KQ_WAIT_EQ(runJs(pane, "document.title").toString(), QString("seen 6"), 10000);
    EXPECT_EQ(runJs(pane, "Array.from(document.querySelectorAll('.l')).map(e => e.id).join()").toString(),
              "p8,b8,p9,b9,p10,b10");
    pane.appendLine("<p class='l' id='p11'>11</p>", 3);
    KQ_WAIT_EQ(runJs(pane, "document.querySelectorAll('#p11').length").toInt(), 1, 10000);
    EXPECT_EQ(runJs(pane, "Array.from(document.querySelectorAll('.l')).map(e => e.id).join()").toString(),
              "p9,b9,p10,b10,p11");
    // a new page starts with none of the old page's lines
    pane.appendLine("<p class='l' id='gone'>x</p>", 3);
    load("<html><body><p class='l' id='fresh'>f</p></body></html>");
    pane.appendLine("<p class='l' id='p12'>12</p>", 3);
    KQ_WAIT_EQ(runJs(pane, "document.querySelectorAll('#p12').length").toInt(), 1, 10000);
    EXPECT_EQ(runJs(pane, "Array.from(document.querySelectorAll('.l')).map(e => e.id).join()").toString(), "fresh,p12");
}

// Lines that stand alone reach the page parsed in one go with the nodes of all and of each
// line; should the page count otherwise, it takes them out and parses each line on its own,
// so that the page holds the same lines, each of which still goes whole once it is too old.
TEST_F(WebPaneTest, LinesParsedTogetherAndCountedOtherwiseAreTakenOneByOne)
{
    const QString lines[] = {QStringLiteral("<b>one</b> and"), QStringLiteral("<i>two</i>"), QStringLiteral("three")};
    const QString html = lines[0] + lines[1] + lines[2];
    const QString sizes = QStringLiteral("%1,%2,%3").arg(lines[0].size()).arg(lines[1].size()).arg(lines[2].size());
    struct Case
    {
        const char* name;
        int total; // the nodes of all three, as the page is told
    };
    const Case cases[] = {{"counted right", 4}, {"more than the page makes", 5}, {"fewer", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load("<html><body><p id='top'>top</p></body></html>");
        pane.view()->sendWork(QJsonArray{QJsonArray{"plain", html, c.total, "2,1,1", sizes, 3}});
        KQ_WAIT_EQ(runJs(pane, "document.body.innerHTML").toString(), "<p id=\"top\">top</p>" + html, 10000);
        // the oldest line goes with both of its nodes, the next one with its one
        pane.appendLine(QStringLiteral("<u>four</u>"), 2);
        KQ_WAIT_EQ(runJs(pane, "document.body.innerHTML").toString(), QString("<p id=\"top\">top</p>three<u>four</u>"),
                   10000);
    }
}

// A burst handed on in parts over several turns of the event loop (as a busy hall hands
// its lines on) reaches the page as one update holding only the lines that stay; a click
// asked for among lines that are never sent still comes, and a click that only needs to
// come once moves behind the lines given after it.
TEST_F(WebPaneTest, ABurstInPartsIsOneUpdateOfTheLinesThatStay)
{
    load("<html><body><input type='hidden' id='auto_scroll' "
         "onclick=\"document.title+=' end@'+document.querySelectorAll('.l').length\">"
         "<input type='hidden' id='mark' "
         "onclick=\"document.title+=' mark@'+document.querySelectorAll('.l').length\"></body></html>");
    runJs(pane, "document.title='';window.updates=0;"
                "new MutationObserver(function(){++window.updates;}).observe(document.body,{childList:true});");
    const int keep = 5;
    int n = 0;
    const auto lines = [&](int count) {
        for (int i = 0; i < count; ++i, ++n)
            pane.appendLine(QStringLiteral("<b class='l' id='l%1'>%1</b>").arg(n), keep);
    };
    lines(3);
    pane.clickElement("mark"); // its lines are never sent; it comes before the ones kept
    pane.clickElementOnce("auto_scroll");
    for (int part = 0; part < 4; ++part) {
        lines(4);
        pane.clickElementOnce("auto_scroll");
        QCoreApplication::processEvents();
    }
    KQ_WAIT_EQ(runJs(pane, "document.title").toString(), QString("mark@0 end@5"), 10000);
    EXPECT_EQ(runJs(pane, "Array.from(document.querySelectorAll('.l')).map(e => e.id).join()").toString(),
              "l14,l15,l16,l17,l18");
    EXPECT_EQ(runJs(pane, "window.updates").toInt(), 1);
    EXPECT_FALSE(pane.workWaiting());
}

// While pages are held, panes shown keep their text and scripts; let go, the panes on
// the screen make their pages and show them, a hidden one still waits for its showing.
TEST(WebPaneHold, PanesShownWhileHeldMakeTheirPagesWhenLetGo)
{
    QWidget top;
    top.resize(400, 300);
    auto* shown = new TKQWebPane(&top);
    auto* later = new TKQWebPane(&top);
    auto* hidden = new TKQWebPane(&top);
    shown->setGeometry(0, 0, 200, 150);
    later->setGeometry(200, 0, 200, 150);
    hidden->hide();
    shown->loadHtml("<html><body><p id='p'>held</p></body></html>");
    shown->appendToBody("<p class='late'>after</p>");
    TKQWebPane::holdPages(true);
    EXPECT_TRUE(TKQWebPane::pagesHeld());
    top.show();
    QTest::qWait(100);
    EXPECT_FALSE(shown->pageStarted());
    EXPECT_FALSE(later->pageStarted());
    // asked for, a page is made at once
    EXPECT_NE(later->view(), nullptr);
    TKQWebPane::holdPages(false);
    EXPECT_FALSE(TKQWebPane::pagesHeld());
    KQ_WAIT_TRUE(shown->pageStarted(), 5000);
    EXPECT_FALSE(hidden->pageStarted());
    KQ_WAIT_EQ(kqRunJs(*shown, "document.querySelectorAll('p.late').length + "
                               "(document.getElementById('p') ? 1 : 0)")
                   .toInt(),
               2, 20000);
    EXPECT_TRUE(shown->view()->widget()->isVisible()); // the view knows it is on the screen
    hidden->show();
    EXPECT_TRUE(hidden->pageStarted());
}

// Let go, the panes on the screen make their pages one a turn of the event loop, so that
// the window answers between them; none is made in the call that lets them go.
TEST(WebPaneHold, PanesLetGoMakeTheirPagesInTurnsOfTheirOwn)
{
    QWidget top;
    top.resize(400, 300);
    auto* first = new TKQWebPane(&top);
    auto* second = new TKQWebPane(&top);
    first->setGeometry(0, 0, 200, 150);
    second->setGeometry(200, 0, 200, 150);
    TKQWebPane::holdPages(true);
    top.show();
    QTest::qWait(50);
    int turns = 0; // of the event loop
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++turns; });
    ticker.start();
    QList<int> madeAt;
    for (TKQWebPane* pane : {first, second})
        QObject::connect(pane, &TKQWebPane::viewStarted, [&] { madeAt << turns; });
    TKQWebPane::holdPages(false);
    EXPECT_TRUE(madeAt.isEmpty());
    KQ_WAIT_EQ(madeAt.size(), 2, 10000);
    EXPECT_LT(madeAt[0], madeAt[1]);
}

// A pane on the screen gets its view made in one turn and placed in a later one; hidden in
// between, the pane keeps the view made (with the text and script given before) and places
// it at its next showing.
TEST(WebPaneHold, AViewMadeForAPaneHiddenBeforeItIsPlacedComesAtTheNextShowing)
{
    QWidget top;
    top.resize(300, 200);
    auto* pane = new TKQWebPane(&top);
    pane->setGeometry(0, 0, 300, 200);
    pane->loadHtml("<html><body><p id='p'>made</p></body></html>");
    pane->appendToBody("<p class='late'>after</p>");
    QSignalSpy placed(pane, &TKQWebPane::viewStarted);
    TKQWebPane::holdPages(true);
    top.show();
    QTest::qWait(50);
    TKQWebPane::holdPages(false);
    QElapsedTimer t;
    t.start();
    while (!pane->pageStarted() && t.elapsed() < 20000)
        QCoreApplication::processEvents();
    ASSERT_TRUE(pane->pageStarted());
    ASSERT_EQ(placed.count(), 0) << "placed in the turn it was made";
    pane->hide();
    QTest::qWait(200);
    EXPECT_EQ(placed.count(), 0);
    pane->show();
    EXPECT_EQ(placed.count(), 1);
    EXPECT_TRUE(pane->view()->widget()->isVisible());
    EXPECT_EQ(pane->view()->widget()->parentWidget(), pane);
    KQ_WAIT_EQ(kqRunJs(*pane, "document.querySelectorAll('p.late').length + "
                              "(document.getElementById('p') ? 1 : 0)")
                   .toInt(),
               2, 20000);
}

// Let go after painting, the panes make their pages once what was already asked of the
// window is painted.
TEST(WebPaneHold, LetGoAfterPaintingPaintsTheWindowFirst)
{
    class TWatch : public QWidget
    {
    public:
        using QWidget::QWidget;
        TKQWebPane* pane = nullptr;
        QList<bool> pageAtPaint;

    protected:
        void paintEvent(QPaintEvent*) override { pageAtPaint << pane->pageStarted(); }
    };
    TWatch top;
    top.resize(300, 200);
    top.pane = new TKQWebPane(&top);
    top.pane->setGeometry(0, 0, 100, 100);
    TKQWebPane::holdPages(true);
    top.show();
    KQ_WAIT_TRUE(!top.pageAtPaint.isEmpty(), 5000);
    top.pageAtPaint.clear();
    top.update();
    TKQWebPane::letPagesGoAfterPainting();
    EXPECT_TRUE(TKQWebPane::pagesHeld());
    KQ_WAIT_TRUE(top.pane->pageStarted(), 5000);
    ASSERT_FALSE(top.pageAtPaint.isEmpty());
    EXPECT_FALSE(top.pageAtPaint.front()) << "painted after the page was made";
    EXPECT_FALSE(TKQWebPane::pagesHeld());
    // nothing held, nothing waits
    TKQWebPane::letPagesGoAfterPainting();
    EXPECT_FALSE(TKQWebPane::pagesHeld());
}

namespace {
// A window that counts its paintings.
class TPaintsWatch : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};
} // namespace

// The first view placed in a window rebuilds the window's surface for the composition through
// the graphics library (on a platform that composes so), after which the window paints all of
// itself anew; that painting comes in a later turn than the placing, the window answering
// between them, and the window is painted then, once: a request to paint the window asked
// for before its rebuilding (and handled while its updates are off) does not make it paint
// all of itself twice.
TEST(WebPaneHold, TheWindowRebuiltForTheFirstViewPaintsInATurnOfItsOwn)
{
    TPaintsWatch top;
    top.resize(300, 200);
    auto* back = new TPaintsWatch; // a picture under the whole window, as the main window's
    back->setParent(&top);
    back->setGeometry(top.rect());
    auto* pane = new TKQWebPane(&top);
    pane->setGeometry(0, 0, 150, 100); // the window paints around it
    pane->loadHtml("<html><body>a text</body></html>");
    TKQWebPane::holdPages(true);
    top.show();
    KQ_WAIT_TRUE(top.paints > 0, 5000);
    const QSurface::SurfaceType before = top.windowHandle()->surfaceType();
    bool updatesAtPlacing = true;
    int paintsAtPlacing = -1, backAtPlacing = -1;
    QObject::connect(pane, &TKQWebPane::viewStarted, [&] {
        updatesAtPlacing = top.updatesEnabled();
        paintsAtPlacing = top.paints;
        backAtPlacing = back->paints;
        // as a repaint asked for just before the rebuilding comes after it
        QCoreApplication::postEvent(&top, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    });
    TKQWebPane::holdPages(false);
    KQ_WAIT_TRUE(paintsAtPlacing >= 0, 20000);
    if (top.windowHandle()->surfaceType() == before)
        GTEST_SKIP() << "the platform draws the window without rebuilding it";
    EXPECT_FALSE(updatesAtPlacing);
    KQ_WAIT_TRUE(top.updatesEnabled(), 5000);
    EXPECT_TRUE(pane->view()->widget()->isVisible());
    KQ_WAIT_TRUE(top.paints > paintsAtPlacing, 5000);
    // the painting that came with the updates, the window and what lies under the pane once
    EXPECT_EQ(top.paints, paintsAtPlacing + 1);
    EXPECT_EQ(back->paints, backAtPlacing + 1);
}

// A web server on the loopback address answering every request with one page.
class TOnePageServer : public QTcpServer
{
public:
    explicit TOnePageServer(QByteArray body, QByteArray status = "200 OK", quint16 port = 0)
        : m_body(std::move(body))
        , m_status(std::move(status))
    {
        listen(QHostAddress::LocalHost, port);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    s->readAll();
                    s->write("HTTP/1.0 " + m_status + "\r\nContent-Type: text/html\r\n\r\n" + m_body);
                    s->disconnectFromHost();
                });
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/page").arg(serverPort())); }

private:
    QByteArray m_body;
    QByteArray m_status;
};

// The engine page a pane's view shows now.
QWebEnginePage* enginePage(TKQWebPane& pane)
{
    auto* view = pane.view() ? qobject_cast<QWebEngineView*>(pane.view()->widget()) : nullptr;
    return view ? view->page() : nullptr;
}

// Which page process a pane's page runs in, once its page shows text (a load in flight
// may still change it); -1 when it does not show it within 20 s.
qint64 processShowing(TKQWebPane& pane, const QString& text)
{
    const bool shown = QTest::qWaitFor(
        [&] { return runJs(pane, "document.body ? document.body.innerText : ''").toString().contains(text); }, 20000);
    return shown ? enginePage(pane)->renderProcessPid() : -1;
}

// The program's own texts share one page process; a web address never runs in it, however the
// pane comes to show it (loaded, or a link of the text), and a text given to a pane that showed
// a web address joins the texts' process again.
TEST(WebPaneProcesses, TextsShareOneProcessThatWebAddressesNeverJoin)
{
    TOnePageServer web("<html><body>from the web</body></html>");
    const QString text = QStringLiteral("<html><body>own text</body></html>");
    TKQWebPane first, second, remote;
    first.loadHtml(text);
    second.loadHtml(text);
    remote.load(web.url());
    const qint64 texts = processShowing(first, "own text");
    EXPECT_GT(texts, 0);
    EXPECT_EQ(processShowing(second, "own text"), texts);
    EXPECT_NE(processShowing(remote, "from the web"), texts);
    EXPECT_EQ(enginePage(remote)->profile(), TKQEngineView::pageProfile(true));
    EXPECT_NE(enginePage(first)->profile(), enginePage(remote)->profile());

    struct Case
    {
        const char* name;
        std::function<void(TKQWebPane&)> show; // shows the web page in a pane showing a text
    };
    const Case cases[] = {
        {"loaded", [&](TKQWebPane& p) { p.load(web.url()); }},
        {"a link clicked",
         [&](TKQWebPane& p) {
             runJs(p, QStringLiteral("var a=document.createElement('a');a.href='%1';a.id='go';"
                                     "document.body.appendChild(a);a.click();")
                          .arg(web.url().toString()));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKQWebPane pane;
        pane.loadHtml(text);
        ASSERT_EQ(processShowing(pane, "own text"), texts);
        c.show(pane);
        EXPECT_NE(processShowing(pane, "from the web"), texts);
        EXPECT_EQ(enginePage(pane)->profile(), TKQEngineView::pageProfile(true));
        // a text again: back among the texts, its bridge working
        pane.loadHtml(TKQGoUtils::get_HtmlPageString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return pane.bridgeReady(); }, 20000));
        EXPECT_EQ(enginePage(pane)->renderProcessPid(), texts);
        QSignalSpy clicks(&pane, &TKQWebPane::elementClicked);
        runJs(pane, "set_cmrm('room 5');");
        EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.count() == 1; }, 10000));
        EXPECT_EQ(pane.paramValue("hd_cmrm"), "room 5");
    }
}

// The command lines of this process's own child processes.
QStringList childCommandLines()
{
    QStringList lines;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = stat.readAll();
        // the parent is the second field after the name, which may hold spaces
        if (QString::fromLatin1(s.mid(s.lastIndexOf(')') + 2)).section(QLatin1Char(' '), 1, 1) != self)
            continue;
        QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmd.open(QIODevice::ReadOnly))
            lines << QString::fromLocal8Bit(cmd.readAll().replace('\0', ' '));
    }
    return lines;
}

// The engine's start forks from the program at most one helper, the one that forks the page
// processes in their sandbox, and none for processes without it: each fork of the program,
// big by then, holds the window up, and the helper would be kept running for nothing. With
// the sandbox off (the tests run as root) there is no helper at all: the window would wait
// for it to come up, and the page processes are launched without it.
TEST(WebPaneProcesses, TheEngineForksAHelperOnlyForThePageProcessesSandbox)
{
    TKQWebPane pane;
    pane.loadHtml(QStringLiteral("<html><body>own text</body></html>"));
    ASSERT_GT(processShowing(pane, "own text"), 0);
    const QStringList helpers = childCommandLines().filter(QStringLiteral("--type=zygote"));
    const bool sandboxOff = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox");
    ASSERT_EQ(helpers.size(), sandboxOff ? 0 : 1) << helpers.join(QLatin1Char('\n')).toStdString();
    if (!sandboxOff) {
        EXPECT_FALSE(helpers.front().contains(QStringLiteral("--no-zygote-sandbox"))) << helpers.front().toStdString();
    }
}

TEST(WebPage, OnlyHttpAndHttpsLinksGo)
{
    using N = KQWebNavigation;
    struct Case
    {
        const char* url;
        N kind;
        bool ok;
    };
    const Case cases[] = {
        {"http://www.kqgo.example/a", N::LinkClicked, true},
        {"https://www.kqgo.example/a", N::LinkClicked, true},
        {"javascript:alert(1)", N::LinkClicked, false},
        {"file:///etc/passwd", N::LinkClicked, false},
        {"ftp://host/x", N::LinkClicked, false},
        {"data:text/html,<b>x</b>", N::LinkClicked, false},
        {"data:text/html,<b>x</b>", N::FormSubmitted, false},
        {"data:text/html,<b>x</b>", N::Redirect, false},
        {"file:///tmp/x.html", N::Typed, false},
        {"data:text/html,<b>x</b>", N::Typed, true},
        {"about:blank", N::Other, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TKQWebPane::allowedNavigation(QUrl(c.url), c.kind, true), c.ok) << c.url;
}

// The engine's kinds of navigation reach the pane's rule as the kinds they are.
TEST(WebPage, EngineNavigationKindsMapToTheirOwn)
{
    using P = QWebEnginePage;
    using N = KQWebNavigation;
    const std::pair<P::NavigationType, N> cases[] = {
        {P::NavigationTypeLinkClicked, N::LinkClicked},
        {P::NavigationTypeTyped, N::Typed},
        {P::NavigationTypeFormSubmitted, N::FormSubmitted},
        {P::NavigationTypeBackForward, N::BackForward},
        {P::NavigationTypeReload, N::Reload},
        {P::NavigationTypeRedirect, N::Redirect},
        {P::NavigationTypeOther, N::Other},
    };
    for (const auto& [type, kind] : cases)
        EXPECT_EQ(TKQEnginePage::kindOf(type), kind) << int(type);
}

// A pane without the bridge gives the page no channel; one without local file access
// gives its page neither files nor remote addresses; a pane's navigation rule decides for
// its page, and a pane's custom context menu is asked for from its view.
TEST(WebPage, ThePanesSettingsReachItsEngineView)
{
    TKQWebPane plain;
    plain.setBridge(false);
    plain.setLocalFileAccess(false);
    QList<QUrl> asked;
    plain.setNavigationRule([&](const QUrl& url, KQWebNavigation, bool) {
        asked << url;
        return false;
    });
    plain.setContextMenuPolicy(Qt::CustomContextMenu);
    ASSERT_NE(plain.view(), nullptr);
    auto* view = qobject_cast<QWebEngineView*>(plain.view()->widget());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parentWidget(), &plain);
    EXPECT_EQ(view->page()->webChannel(), nullptr);
    EXPECT_FALSE(view->page()->settings()->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
    EXPECT_FALSE(view->page()->settings()->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
    plain.load(QUrl(QStringLiteral("http://127.0.0.1:9/refused")));
    KQ_WAIT_EQ(asked.size(), 1, 10000);
    EXPECT_EQ(asked[0], QUrl(QStringLiteral("http://127.0.0.1:9/refused")));
    QSignalSpy menu(&plain, &QWidget::customContextMenuRequested);
    Q_EMIT view->customContextMenuRequested(QPoint(5, 6));
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu[0][0].toPoint(), QPoint(5, 6));

    TKQWebPane chat;
    ASSERT_NE(chat.view(), nullptr);
    auto* chatView = qobject_cast<QWebEngineView*>(chat.view()->widget());
    ASSERT_NE(chatView, nullptr);
    EXPECT_NE(chatView->page()->webChannel(), nullptr);
    EXPECT_TRUE(chatView->page()->settings()->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
}

TEST(HtmlEvent, InvokeCallsTheLastHandlerOrReportsNone)
{
    TDHTMLEvent ev;
    EXPECT_EQ(ev.Invoke(), TDHTMLEvent::E_NOTIMPL);
    int first = 0, second = 0;
    EXPECT_EQ(ev.HookEventHandler([&](QObject*) { ++first; }), &ev);
    EXPECT_EQ(ev.HookEventHandler([&](QObject*) { ++second; }), &ev);
    EXPECT_EQ(ev.Invoke(), TDHTMLEvent::S_OK);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// A web server on the loopback address that takes every connection and never answers:
// a load from it stays in flight.
class TSilentServer : public QTcpServer
{
public:
    TSilentServer() { listen(QHostAddress::LocalHost, 0); }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/slow").arg(serverPort())); }
};

// A loopback port nothing listens on (a connection is refused).
int closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A shown pane that shows the program's own page when a load fails. Its page is read one
// script at a time: scripts sent without waiting for their values, many times a second,
// keep the engine from finishing the page they would read.
class WebFailPageTest : public ::testing::Test
{
protected:
    WebFailPageTest()
    {
        pane.setBridge(false);
        KQShowOwnPageOnLoadFailure(&pane);
        pane.resize(400, 200);
        pane.show();
    }
    QString bodyText() { return runJs(pane, "document.body ? document.body.innerText : ''").toString(); }
    // The page's text once it contains what (and also, if given, too), or as it is after 20 s.
    QString textOnceItShows(const QString& what, const QString& too = {})
    {
        QString text;
        (void)QTest::qWaitFor([&] { return (text = bodyText()).contains(what) && text.contains(too); }, 20000);
        return text;
    }
    TKQWebPane pane;
};

const QString kOwnPage = QStringLiteral("This page could not be loaded");

// A page that cannot be loaded shows the program's own one-line page with the address, not
// the engine's error page, whatever the failure.
TEST_F(WebFailPageTest, AFailedLoadShowsTheProgramsOwnShortPage)
{
    EXPECT_FALSE(KQWebFailPageHtml(QUrl("http://127.0.0.1:9/?a=<b>")).contains("<b>"));
    TOnePageServer emptyNotFound("", "404 Not Found"); // the engine's error page stands for it
    struct Case
    {
        const char* name;
        QUrl url;
        bool anyAddress; // the pane lets every address load, as the program's web window does
    };
    const Case cases[] = {
        {"a port the engine never asks", QUrl("http://127.0.0.1:9/help"), false},
        {"nothing listens", QUrl(QStringLiteral("http://127.0.0.1:%1/help").arg(closedPort())), false},
        {"the host does not resolve", QUrl("http://kqgo-no-such-host.invalid/help"), false},
        {"not found, nothing sent", emptyNotFound.url(), false},
        {"no such file", QUrl("file:///nonexistent/kqgo/help.html"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.anyAddress)
            pane.setNavigationRule([](const QUrl&, KQWebNavigation, bool) { return true; });
        QSignalSpy failed(&pane, &TKQWebPane::loadFailed);
        pane.load(c.url);
        const QString text = textOnceItShows(kOwnPage, c.url.toDisplayString());
        EXPECT_TRUE(text.contains(kOwnPage) && text.contains(c.url.toDisplayString())) << text.toStdString();
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(failed[0][0].toUrl(), c.url);
    }
    EXPECT_TRUE(kqShotIfAsked(pane, QStringLiteral("web_fail_page.png")));
}

// A page that loaded and fails when asked for again (its server gone) shows the own page
// too, and loaded again once the server is back, the page.
TEST_F(WebFailPageTest, APageThatFailsWhenAskedForAgainShowsTheOwnPage)
{
    struct Case
    {
        const char* name;
        std::function<void(const QUrl&)> again;
    };
    const Case cases[] = {
        {"loaded again, as the hall's pane is refreshed", [&](const QUrl& url) { pane.load(url); }},
        {"reloaded from the engine's menu, as in the program's web window",
         [&](const QUrl&) { enginePage(pane)->triggerAction(QWebEnginePage::Reload); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto web = std::make_unique<TOnePageServer>("<html><body>from the web</body></html>");
        const QUrl url = web->url();
        pane.load(url);
        ASSERT_TRUE(textOnceItShows("from the web").contains("from the web"));
        const quint16 port = web->serverPort();
        web.reset();
        c.again(url);
        const QString text = textOnceItShows(kOwnPage, url.toDisplayString());
        EXPECT_TRUE(text.contains(kOwnPage) && text.contains(url.toDisplayString())) << text.toStdString();
        TOnePageServer back("<html><body>back again</body></html>", "200 OK", port);
        if (!back.isListening())
            continue; // the port was taken meanwhile
        pane.load(url);
        EXPECT_TRUE(textOnceItShows("back again").contains("back again"));
    }
}

// What is no failure keeps the own page away: a page the server sent with an error status
// shows as sent, a load replaced by another shows the other, and a load stopped leaves the
// page as it was. loadFinished(false) comes for the last two all the same.
TEST_F(WebFailPageTest, ALoadThatEndsOtherwiseIsNoFailure)
{
    TOnePageServer notFound("<html><body>the server's own page</body></html>", "404 Not Found");
    TOnePageServer web("<html><body>from the web</body></html>");
    TSilentServer slow;
    QSignalSpy failed(&pane, &TKQWebPane::loadFailed);

    pane.load(notFound.url());
    EXPECT_TRUE(textOnceItShows("the server's own page").contains("the server's own page"));

    pane.load(slow.url());
    QTest::qWait(300);
    pane.load(web.url());
    EXPECT_TRUE(textOnceItShows("from the web").contains("from the web"));

    QSignalSpy finished(&pane, &TKQWebPane::loadFinished);
    pane.load(slow.url());
    QTest::qWait(300);
    pane.stop();
    KQ_WAIT_TRUE(!finished.isEmpty(), 20000);
    EXPECT_FALSE(finished.back()[0].toBool());
    QTest::qWait(500); // a failure would have asked for the own page by now
    EXPECT_EQ(bodyText().toStdString(), "from the web");
    EXPECT_EQ(failed.count(), 0);
}

} // namespace
