#pragma once
// The screen tests' window: the real main window on the screen, logged in to a local
// server of the test's own and its web pages; what it shows is compared with what its
// widgets draw.
#include "CKQScreenCheck.h"
#include "kqserver/CKQLocalPages.h"
#include "resources/CKQLangUrlDic.h"
#include "shell/CKQShellFixture.h"
#include "shell/dialogs/CDlgSmallDlgs.h"
#include "support/KQWebAddresses.h"
#include "support/KQShot.h"

#include <QApplication>
#include <QMenu>

class TKQScreenFixture : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        local = startLocalServer([this](TKQLocalServerOptions& o) { chooseOptions(o); });
        ASSERT_TRUE(local);
        createForm([this](TZRMForm::TSetup& s) { chooseSetup(s); });
        servePages();
        // the window is on the screen (its login page painted) before the login, as a
        // player's is
        form->resize(1280, 800);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override { form.reset(); }
    // The web pages beside the local server: the test's pages listen on a free port of
    // their own, and the window's addresses are pointed there.
    void servePages()
    {
        QString error;
        ASSERT_TRUE(pages.start(QHostAddress::LocalHost, 0, &error)) << error.toStdString();
        auto* urls = const_cast<TKQLangUrlDic*>(form->LGURL_DIC());
        ASSERT_TRUE(urls);
        kqPointLocalPagesAt(*urls, pages.port());
    }
    // The local server's options beyond the quiet defaults.
    virtual void chooseOptions(TKQLocalServerOptions&) {}
    // The window's setup beyond the fixture's (boxes answered by the test, no keyring).
    virtual void chooseSetup(TZRMForm::TSetup&) {}

    // The window drawn on the screen as its widgets draw it; its picture saved when asked.
    // At least least widgets are compared, among them those of mustCheck.
    // A window freed while it is looked at fails the test (it closed before it was seen).
    void expectDrawn(QWidget* top, const QString& picture, const QStringList& mustCheck, int least = 10)
    {
        const QPointer<QWidget> alive(top);
        const char* const gone = "the window closed while it was looked at: ";
        ASSERT_TRUE(kqWaitForWebPages(top)) << (alive ? "the web pages did not load: " : gone) << picture.toStdString();
        // the screen may lag behind on a loaded machine: compared again until it shows all
        TKQScreenReport report;
        (void)QTest::qWaitFor(
            [&] {
                if (!alive)
                    return true;
                report = kqCompareScreen(top);
                return report.black.isEmpty() && report.unlike.isEmpty() && report.checked >= least;
            },
            10000);
        ASSERT_TRUE(alive) << gone << picture.toStdString();
        EXPECT_TRUE(kqShotIfAsked(kqScreenPicture(top), picture));
        EXPECT_GE(report.checked, least) << report.names.join(QLatin1Char(' ')).toStdString();
        for (const QString& name : mustCheck)
            EXPECT_TRUE(report.names.contains(name)) << name.toStdString() << " is not on the screen";
        EXPECT_TRUE(report.black.isEmpty())
            << "black on the screen: " << report.black.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(report.unlike.isEmpty())
            << "the screen shows otherwise: " << report.unlike.join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(kqGlFailures(), 0) << "the graphics library could not draw a window";
    }

    // The windows on the screen.
    static QList<QWidget*> shownWindows()
    {
        QList<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown << w;
        return shown;
    }
    // A window on the screen beside those of before, as a step opens it: no menu, tool tip
    // or popup, nor the box the main window shows while it waits for the server's answer (it
    // goes when the answer comes); none while there is none.
    static QWidget* newWindow(const QList<QWidget*>& before)
    {
        for (QWidget* w : shownWindows())
            if (!before.contains(w) && !qobject_cast<QMenu*>(w) && !qobject_cast<TDialogWaitSvInfo*>(w) &&
                w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup)
                return w;
        return nullptr;
    }

    std::unique_ptr<TKQLocalServer> local;
    TKQLocalPages pages;
};
