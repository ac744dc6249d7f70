/*
 * Builds the login form as a fixed-width box of child widgets and paints a rounded translucent
 * card behind it. It holds no server data itself: the server list is passed in on each call, and
 * the combo box index is what links the selected entry back to that list. Filling the combo and
 * labelling the route buttons are separate steps, so the list has to be loaded before the routes
 * are chosen. Login attempts leave through one signal, while the account and password are read
 * back through accessors.
 */
#include "shell/CKQLoginFramePlaceholder.h"

#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoServerListDic.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Widgets are owned through their Qt parents. The form and route layouts start without a parent
// and gain one when they are added to an enclosing layout, so nothing needs deleting by hand.
TKQLoginFramePlaceholder::TKQLoginFramePlaceholder(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frame_login"));
    const TKQGOLangDic& lang = KQLang();
    m_box = new QWidget(this);
    m_box->setObjectName(QStringLiteral("Pnl_LoginBox"));
    m_box->setFixedWidth(360);
    m_box->setAttribute(Qt::WA_TranslucentBackground);
    auto* form = new QFormLayout;
    ComboBox_ServList = new QComboBox(m_box);
    ComboBox_ServList->setObjectName(QStringLiteral("ComboBox_ServList"));
    RdNt_1 = new QRadioButton(m_box);
    RdNt_1->setObjectName(QStringLiteral("RdNt_1"));
    RdNt_2 = new QRadioButton(m_box);
    RdNt_2->setObjectName(QStringLiteral("RdNt_2"));
    auto* routes = new QHBoxLayout;
    routes->addWidget(RdNt_1);
    routes->addWidget(RdNt_2);
    routes->addStretch();
    Edit_User = new QLineEdit(m_box);
    Edit_User->setObjectName(QStringLiteral("Edit_User"));
    Edit_Pwd = new QLineEdit(m_box);
    Edit_Pwd->setObjectName(QStringLiteral("Edit_Pwd"));
    Edit_Pwd->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Server"), ComboBox_ServList);
    form->addRow(QString(), routes);
    form->addRow(QStringLiteral("Account"), Edit_User);
    form->addRow(QStringLiteral("Password"), Edit_Pwd);
    Btn_Login = new QPushButton(QStringLiteral("Log in"), m_box);
    Btn_Login->setObjectName(QStringLiteral("Btn_Login"));
    Btn_Login->setDefault(true);
    m_status = new QLabel(m_box);
    m_status->setObjectName(QStringLiteral("Lbl_LoginStatus"));
    m_status->setWordWrap(true);
    m_profile = new QLabel(QStringLiteral("The server asks for the details of the account."), m_box);
    m_profile->setWordWrap(true);
    m_profile->hide();
    auto* title = new QLabel(lang.APP_CAP, m_box);
    title->setObjectName(QStringLiteral("Lbl_LoginTitle"));
    QFont tf = title->font();
    tf.setPixelSize(24);
    tf.setBold(true);
    title->setFont(tf);
    title->setAlignment(Qt::AlignCenter);
    auto* box = new QVBoxLayout(m_box);
    box->setContentsMargins(24, 20, 24, 20);
    box->addWidget(title);
    box->addSpacing(12);
    box->addLayout(form);
    box->addWidget(Btn_Login, 0, Qt::AlignRight);
    box->addWidget(m_profile);
    box->addWidget(m_status);
    auto* outer = new QVBoxLayout(this);
    // Stretch factors 2 and 3 place the box slightly above centre: with 500 spare pixels, 200 go
    // above and 300 below.
    outer->addStretch(2);
    outer->addWidget(m_box, 0, Qt::AlignHCenter);
    outer->addStretch(3);
    connect(Btn_Login, &QPushButton::clicked, this, &TKQLoginFramePlaceholder::loginRequested);
    // Return in the password field emits the same signal as the button, so both paths reach the
    // same handler.
    connect(Edit_Pwd, &QLineEdit::returnPressed, this, &TKQLoginFramePlaceholder::loginRequested);
}

// Items are added in list order, so combo index i stands for Server_List[i]; sorting or filtering
// here would break the lookup in do_SetPnlSkn.
void TKQLoginFramePlaceholder::set_ServerList(const TKQGoServerListDic& list)
{
    ComboBox_ServList->clear();
    for (const auto& s : list.Server_List)
        ComboBox_ServList->addItem(s->Server_Name);
}

void TKQLoginFramePlaceholder::do_SetPnlSkn(const TKQGoServerListDic& list, const QString& routeHint)
{
    const int idx = ComboBox_ServList->currentIndex();
    // An empty combo reports index -1, and a list shorter than the one loaded could put the index
    // out of range; either way the buttons stay as they were.
    if (idx < 0 || idx >= int(list.Server_List.size()))
        return;
    const auto& routes = list.Server_List[size_t(idx)]->Server_Rount;
    RdNt_1->setText(routes.isEmpty() ? QString() : routes[0].SRount_Name);
    RdNt_2->setVisible(routes.size() >= 2);
    RdNt_2->setText(routes.size() >= 2 ? routes[1].SRount_Name : QString());
    // The second route is checked only when its address equals a non-empty hint. With routes A and
    // B, hint B picks the second button; an empty or unknown hint picks the first. Both radio
    // buttons share a parent, so checking one unchecks the other.
    const bool second = routes.size() >= 2 && !routeHint.isEmpty() && routes[1].SRount_IP == routeHint;
    (second ? RdNt_2 : RdNt_1)->setChecked(true);
}

void TKQLoginFramePlaceholder::set_LogCtrlEnable(bool enable)
{
    for (QWidget* w :
         {static_cast<QWidget*>(ComboBox_ServList), static_cast<QWidget*>(RdNt_1), static_cast<QWidget*>(RdNt_2),
          static_cast<QWidget*>(Edit_User), static_cast<QWidget*>(Edit_Pwd), static_cast<QWidget*>(Btn_Login)})
        w->setEnabled(enable);
}

void TKQLoginFramePlaceholder::doSet_IsLoginFc(bool islogin)
{
    // The sense is inverted: the account details hint shows only when islogin is false.
    m_profile->setVisible(!islogin);
}

void TKQLoginFramePlaceholder::doSet_UsRgsCtrlEnb(bool enable)
{
    m_profile->setEnabled(enable);
}

QString TKQLoginFramePlaceholder::usact_usact() const
{
    return Edit_User->text().trimmed();
}

QString TKQLoginFramePlaceholder::password() const
{
    // Returned untrimmed, unlike the account name, because spaces can be part of a password.
    return Edit_Pwd->text();
}

void TKQLoginFramePlaceholder::set_StatusText(const QString& text)
{
    m_status->setText(text);
}

void TKQLoginFramePlaceholder::paintEvent(QPaintEvent*)
{
    // A light card behind the controls, over the main window's skin.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the 1-pixel outline on whole pixels: a box spanning x 100 to
    // 460 is drawn from 100.5 to 459.5, keeping the border sharp and inside the box.
    const QRectF r = QRectF(m_box->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(r, 10, 10);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255, 235));
    g.setColorAt(1, QColor(240, 240, 236, 225));
    p.fillPath(path, g);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.drawPath(path);
}
