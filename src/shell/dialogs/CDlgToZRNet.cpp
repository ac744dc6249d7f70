/*
 * Runs a page in a two-pixel web pane behind a waiting text and turns the page's request for a new
 * window into a separate top-level pane. iniJmpUrl starts the load; openWindow, reached through
 * the pane's new-window handler, records the new pane in m_opened. That pointer decides whether
 * the load-finished path still has to end the dialog. Both paths end in done(1), so the result
 * does not tell them apart, but openedWindow does.
 */
#include "shell/dialogs/CDlgToZRNet.h"

#include "controls/CKQWebFailPage.h"
#include "controls/CKQWebPane.h"
#include "resources/CKQGoResourceMIX.h"

#include <QLabel>
#include <QTimer>

TDlgToZRNet::TDlgToZRNet(const QString& waitText, const TKQGoResourceMIX* res, QWidget* windowParent)
    : QDialog(windowParent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_windowParent(windowParent)
{
    setObjectName(QStringLiteral("DlgToZRNet"));
    setFixedSize(428, 55);
    setStyleSheet(QStringLiteral("QDialog#DlgToZRNet { border: 1px solid rgb(120,90,60); background: "
                                 "rgb(250,246,236); }"));
    // Siblings made later lie above earlier ones, so the background has to be made before the
    // label.
    Image_Bg = TDlgToZRNet::waitBackground(this, res);
    Label1 = new QLabel(waitText, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 0, width() - 32, height());
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setPointSize(f.pointSize() + 2);
    Label1->setFont(f);
    Label1->setStyleSheet(QStringLiteral("color: maroon; background: transparent;"));
    // The browser is there to run the page, not to be seen.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 2, 2);
    WebBs_SShow = new TKQWebPane(Panel1);
    WebBs_SShow->setObjectName(QStringLiteral("WebBs_SShow"));
    // Nothing of the page reaches the program; its new windows are browser windows of it.
    WebBs_SShow->setBridge(false);
    WebBs_SShow->setNewWindowHandler([this] { return openWindow(); });
    WebBs_SShow->setGeometry(0, 0, 2, 2);
}

TDlgToZRNet::~TDlgToZRNet() = default;

QLabel* TDlgToZRNet::waitBackground(QWidget* window, const TKQGoResourceMIX* res)
{
    auto* bg = new QLabel(window);
    bg->setObjectName(QStringLiteral("Image_Bg"));
    bg->setGeometry(1, 1, window->width() - 2, window->height() - 2);
    bg->setScaledContents(true);
    // Index 10 needs at least eleven pictures; with fewer, or with no resources, the label stays
    // without a picture.
    if (res && res->bak_bmpList.size() > 10)
        bg->setPixmap(QPixmap::fromImage(res->bak_bmpList[10]));
    return bg;
}

void TDlgToZRNet::iniJmpUrl(const QString& page)
{
    // Connected before the load starts so that its end cannot be missed. The success flag is
    // ignored, so a failed load ends the wait too.
    connect(WebBs_SShow, &TKQWebPane::loadFinished, this, [this](bool) {
        if (!m_opened)
            QTimer::singleShot(kOpenGraceMs, this, [this] { done(1); });
    });
    WebBs_SShow->loadHtml(page, QUrl(QStringLiteral("about:blank")));
    WebBs_SShow->start();
}

TKQWebPane* TDlgToZRNet::openWindow()
{
    // Parented to m_windowParent rather than to this dialog, so the pane survives the dialog's
    // end; WA_DeleteOnClose frees it when the user closes it.
    auto* view = new TKQWebPane(m_windowParent);
    view->setWindowFlag(Qt::Window);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setObjectName(QStringLiteral("WebWnd_ZRNet"));
    view->setBridge(false);
    view->resize(1024, 720);
    connect(view, &TKQWebPane::titleChanged, view, &QWidget::setWindowTitle);
    KQShowOwnPageOnLoadFailure(view);
    view->show();
    // The page the user asked for comes to the front, not behind the main window.
    view->raise();
    view->activateWindow();
    m_opened = view;
    // The zero timer lets this handler return the pane to its caller before the dialog ends.
    QTimer::singleShot(0, this, [this] { done(1); });
    return view;
}
