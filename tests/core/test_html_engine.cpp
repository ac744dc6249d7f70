// The chat-pane page in the web engine the panes use: links hand the outside text
// over intact, and the font scripts keep their limits.
#include "KQCoreTestEnv.h"

#include "core/CKQGoUtils.h"

#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>

namespace {

class HtmlEngineTest : public KQCoreTest
{
protected:
    bool load(const QString& html)
    {
        QEventLoop loop;
        bool ok = false;
        QObject::connect(&page, &QWebEnginePage::loadFinished, &loop, [&](bool done) {
            ok = done;
            loop.quit();
        });
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        page.setHtml(html);
        loop.exec();
        return ok;
    }
    QVariant js(const QString& code)
    {
        QVariant result;
        QEventLoop loop;
        page.runJavaScript(code, [&](const QVariant& v) {
            result = v;
            loop.quit();
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        return result;
    }
    QWebEnginePage page;
};

TEST_F(HtmlEngineTest, LinksPassTheirTextAndFontsStayInLimits)
{
    const QString hostileId = R"(x"),alert(1),(" <b>'y)";
    QString html = TKQGoUtils::get_HtmlPageString();
    html.replace("</form></body>", "</form>" + TKQGoUtils::get_HtmlUsTextMsgString(hostileId, "Ann", "1D", "hi", true) +
                                       TKQGoUtils::get_HtmlBocVYDgmShow(1, hostileId, "note") + "</body>");
    ASSERT_TRUE(load(html));
    js("window.got = [];"
       "document.getElementById('hd_event').onclick = function() { got.push('pm:' + "
       "document.getElementById('hd_pmt').value); };"
       "document.getElementById('hd_scdgevent').onclick = function() { got.push('dg:' + "
       "document.getElementById('hd_scdgmpt').value); };"
       "document.querySelectorAll('a').forEach(function(a) { a.click(); });");
    EXPECT_EQ(js("got.join('|')").toString(), "pm:" + hostileId + "|dg:" + hostileId);
    EXPECT_EQ(js("document.querySelectorAll('b').length").toInt(), 1); // the one of the link caption

    // The body's own style is not read by this engine; the default size button sets it.
    js("document.getElementById('dft_ftsize').click();");
    EXPECT_EQ(js("document.body.style.fontSize").toString(), "12px");
    js("for (var i = 0; i < 20; ++i) document.getElementById('inc_ftsize').click();");
    EXPECT_EQ(js("document.body.style.fontSize").toString(), "21px");
    js("for (var i = 0; i < 20; ++i) document.getElementById('dec_ftsize').click();");
    EXPECT_EQ(js("document.body.style.fontSize").toString(), "9px");
}

} // namespace
