// Clicking the links of a chat pane's lines in tests.
#pragma once

#include "controls/CKQWebPane.h"
#include "support/KQWebJs.h"

#include <QTest>
#include <gtest/gtest.h>

// Waits until pred holds, at most ms milliseconds, running the event loop meanwhile (a
// web pane's page talks to the program through it; QTest::qWaitFor sleeps between its
// rounds and slows the page down to seconds).
template <typename Pred>
bool kqWaitFor(Pred pred, int ms)
{
    for (int waited = 0; !pred(); waited += 10) {
        if (waited >= ms)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// Clicks the first element of the pane's page matching selector (a CSS selector without
// single quotes), then waits until a later click of a marker diagram link (an id no
// diagram has) has reached the program, so that the first click's handler has run.
inline void kqClickChatLink(TKQWebPane& pane, const QString& selector)
{
    static int clicks = 0;
    const QString marker = QStringLiteral("kqmarker%1").arg(++clicks);
    kqRunJs(pane, QStringLiteral("document.querySelector('%1').click()").arg(selector));
    kqRunJs(pane, QStringLiteral("window.myform.hd_scdgmpt.value='%1';window.myform.hd_scdgevent.click()").arg(marker));
    EXPECT_TRUE(kqWaitFor([&] { return pane.paramValue(QStringLiteral("hd_scdgmpt")) == marker; }, 10000))
        << "the click reached the program";
}

// The selector of the link whose onclick calls fn with the value.
inline QString kqLinkTo(const char* fn, const QString& value)
{
    return QStringLiteral("a[onclick=\"%1(\\\\\"%2\\\\\")\"]").arg(QLatin1String(fn), value);
}
