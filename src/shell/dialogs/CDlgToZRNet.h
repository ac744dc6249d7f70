#pragma once
// The web-jump window: a small "please wait" window whose hidden browser loads the
// session's sign-in page from memory. The page posts the login into a browser window
// of the program, which then shows the page asked for; the wait window ends with
// result 1 as soon as that window has opened, or shortly after its own page has
// loaded when the page opens none.
#include <QDialog>
#include <QPointer>

class QLabel;
class TKQGoResourceMIX;
class TKQWebPane;

class TDlgToZRNet : public QDialog
{
    Q_OBJECT
public:
    // windowParent: the parent of the browser windows the page opens (they outlive this
    // window).
    TDlgToZRNet(const QString& waitText, const TKQGoResourceMIX* res, QWidget* windowParent);
    ~TDlgToZRNet() override;

    // Loads the prepared sign-in page (never written to a file).
    void iniJmpUrl(const QString& page);
    // The browser window the page opened, if any.
    QWidget* openedWindow() const { return m_opened; }
    // The background picture of the wait windows (background 10 of the resources),
    // filling window inside its one-pixel frame.
    static QLabel* waitBackground(QWidget* window, const TKQGoResourceMIX* res);
    // How long the window waits for the page to open its browser window after loading.
    static constexpr int kOpenGraceMs = 1500;

    QLabel* Image_Bg = nullptr;
    QLabel* Label1 = nullptr;
    QWidget* Panel1 = nullptr;
    TKQWebPane* WebBs_SShow = nullptr;

private:
    TKQWebPane* openWindow();

    QPointer<QWidget> m_windowParent;
    QPointer<QWidget> m_opened;
};
