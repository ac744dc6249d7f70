#pragma once
// A plain login frame that stands in until the real login frame takes its place:
// the server list, the two route buttons, account and password, the login button.
// It offers the operations the main window calls on the login frame.
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QLabel;
class TKQGoServerListDic;

class TKQLoginFramePlaceholder : public QWidget
{
    Q_OBJECT
public:
    explicit TKQLoginFramePlaceholder(QWidget* parent = nullptr);

    // Fills the server box from the server list.
    void set_ServerList(const TKQGoServerListDic& list);
    // Lays out the route choice of the selected server; with a route hint the second
    // route is checked when its host equals the hint.
    void do_SetPnlSkn(const TKQGoServerListDic& list, const QString& routeHint);
    void set_LogCtrlEnable(bool enable);
    void do_ResizeDraw() { update(); }
    // The login panel (true) or the profile-completion panel (false).
    void doSet_IsLoginFc(bool islogin);
    void doSet_UsRgsCtrlEnb(bool enable);
    // "alias" (the only login kind offered here).
    QString get_UsLoginActMark() const { return QStringLiteral("alias"); }
    QString usact_usact() const;
    QString password() const;
    qint32 usact_frm() const { return 0; }
    // A line under the controls (used for the status of the last attempt).
    void set_StatusText(const QString& text);

    QComboBox* ComboBox_ServList = nullptr;
    QRadioButton* RdNt_1 = nullptr;
    QRadioButton* RdNt_2 = nullptr;
    QLineEdit* Edit_User = nullptr;
    QLineEdit* Edit_Pwd = nullptr;
    QPushButton* Btn_Login = nullptr;

Q_SIGNALS:
    // The user asked to log in (button or Enter).
    void loginRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_box = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_profile = nullptr;
};
