/*
 * Builds the login page and runs it: a login panel and a profile panel share the frame, one
 * visible at a time on a painted card, with an optional web page to their right. The account
 * manager's current key and the frame's own kind say whether a nickname or an account is asked
 * for, and saved entries of that set fill the fields. A press on either main button checks the
 * input, locks the controls and emits a signal; the receiver then reads the values through the
 * getters. The controls stay locked until they are enabled again by a call. Server names must be
 * filled in before the route row is set, since the routes are looked up by the chosen server's
 * index.
 */
#include "lobby/CFrameLogin.h"
#include "controls/CKQPlainText.h"

#include "controls/CDialogFaceImgs.h"
#include "controls/CKQControlsHost.h"
#include "controls/CKQWebPane.h"
#include "lobby/CDlgKQUsActSel.h"
#include "lobby/CKQUsActMng.h"

#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "resources/CKQGoServerListDic.h"
#include "resources/CKQWordShield.h"
#include "resources/CKQZRUSRgsIf.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedLayout>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The login panel takes this width as it is; the profile panel adds 40 and comes to 420.
constexpr int kPanelWidth = 380;
const QColor kNoteColor(0xA6, 0x00, 0x00);

// The minimum width of 84 lines up captions that sit in separate layouts, such as the route row
// and the field grid. A longer caption can still widen its label.
QLabel* rowLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(84);
    return l;
}

// A label that checks its radio button or toggles its check box when clicked.
class TKQClickLabel : public QLabel
{
public:
    // The buddy is used on each press without a null test, so it must exist and live as long as
    // the label.
    TKQClickLabel(const QString& text, QAbstractButton* buddy, QWidget* parent) : QLabel(text, parent), m_buddy(buddy)
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Uses click() and not setChecked(), so the buddy's clicked signal fires too: the
    // keep-password label runs the keyring check, and the avatar picture opens the picker. A
    // disabled buddy ignores the label, though the label itself stays enabled.
    void mousePressEvent(QMouseEvent*) override
    {
        if (m_buddy->isEnabled())
            m_buddy->click();
    }

private:
    QAbstractButton* m_buddy;
};

// The names after # are matched against objectName, so renaming a control in the build methods
// silently drops its style here. The text is read as Latin-1.
const char* kStyle = R"(
QWidget#Panel_LogBase, QWidget#Pnl_AddUsIf { background: transparent; }
QLabel { color: #2b2b2b; }
QLabel#Lbl_LoginTitle { color: #5a1a00; }
QLineEdit, QComboBox { border: 1px solid #b9ad98; border-radius: 3px; padding: 3px 6px; background: white;
    min-height: 20px; selection-background-color: #c8742c; }
QLineEdit:focus, QComboBox:focus { border-color: #c8742c; }
QLineEdit:disabled, QComboBox:disabled { background: #f1eee8; color: #8a8a8a; }
QToolButton#SBtn_UsFrm_2, QToolButton#SBtn_UsFrm_3 { border: none; padding: 4px 14px; color: #424242;
    font-weight: bold; background: transparent; }
QToolButton#SBtn_UsFrm_2:hover, QToolButton#SBtn_UsFrm_3:hover { color: #161616; }
QToolButton#SBtn_UsFrm_2:checked, QToolButton#SBtn_UsFrm_3:checked { color: #A60000;
    border-bottom: 2px solid #A60000; }
QToolButton#BtBtn_UsAct { border: 1px solid #b9ad98; border-radius: 3px; background: #f7f3ec; }
QPushButton#Btn_Login, QPushButton#SBtn_UPft_OK { color: white; font-weight: bold; border: 1px solid #8c3d0c;
    border-radius: 4px; padding: 6px 28px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e08a3c, stop:1 #b8571a); }
QPushButton#Btn_Login:hover, QPushButton#SBtn_UPft_OK:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #eb9c52, stop:1 #c86424); }
QPushButton#Btn_Login:disabled, QPushButton#SBtn_UPft_OK:disabled { background: #c9bfb3; border-color: #a99d90; }
QPushButton#SBtn_HttpRegst, QPushButton#SBtn_HttpFdPwd { border: none; color: #1d4f91; background: transparent;
    text-decoration: underline; padding: 2px 4px; }
)";
} // namespace

// Only "alias" gives the nickname kind; any other key, an empty one included, counts as an
// account.
int TFrameLogin::get_UsLoginActID(const QString& key)
{
    return key == QLatin1String("alias") ? KindNick : KindAccount;
}

// The way back from kind to key. The two known kinds survive a round trip, but an unknown key does
// not: it becomes KindAccount and returns as "rured".
QString TFrameLogin::get_UsLoginActMark(int kind)
{
    return kind == KindAccount ? QStringLiteral("rured") : QStringLiteral("alias");
}

// The panels are built first, because the calls at the end already set texts and visibility on
// their controls.
TFrameLogin::TFrameLogin(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frame_login"));
    setStyleSheet(QString::fromLatin1(kStyle));
    Panel_LogBase = buildLoginPanel();
    Pnl_AddUsIf = buildProfilePanel();
    // The service's page beside the panels, hidden unless one is configured.
    Panel_RightBase = new QWidget(this);
    Panel_RightBase->setObjectName(QStringLiteral("Panel_RightBase"));
    auto* rl = new QVBoxLayout(Panel_RightBase);
    rl->setContentsMargins(1, 1, 1, 1);
    WBS_LgAdvBoc = new TKQWebPane(Panel_RightBase);
    WBS_LgAdvBoc->setObjectName(QStringLiteral("WBS_LgAdvBoc"));
    // An ordinary page: links go only to http and https, nothing reaches the program.
    WBS_LgAdvBoc->setBridge(false);
    WBS_LgAdvBoc->setContextMenuPolicy(Qt::NoContextMenu);
    rl->addWidget(WBS_LgAdvBoc);
    Panel_RightBase->hide();
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    // Equal stretches at both ends centre whatever is visible in the row, so hiding a panel
    // recentres the rest.
    row->addStretch(1);
    row->addWidget(Panel_LogBase, 0, Qt::AlignVCenter);
    row->addWidget(Pnl_AddUsIf, 0, Qt::AlignVCenter);
    row->addWidget(Panel_RightBase);
    row->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    // Stretches of 2 and 3 put the row a little above the middle: of 500 spare pixels, 200 go
    // above and 300 below.
    outer->addStretch(2);
    outer->addLayout(row);
    outer->addStretch(3);
    // The panels keep their size also before the window is first shown.
    for (QWidget* w : {Panel_LogBase, Pnl_AddUsIf})
        w->setMinimumHeight(w->sizeHint().height());
    // set_UsFrm_Show changes only what is seen, so the kind has to be stored separately.
    set_UsFrm_Show(KindAccount);
    m_kind = KindAccount;
    doSet_IsLoginFc(true);
}

// Creates the controls, connects them and lays them out at the end. Panel_LogBase is assigned only
// after the return, so code running during the build must use the local panel.
QWidget* TFrameLogin::buildLoginPanel()
{
    const TKQGOLangDic& lang = KQLang();
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel_LogBase"));
    panel->setFixedWidth(kPanelWidth);

    auto* title = new QLabel(lang.APP_CAP, panel);
    title->setObjectName(QStringLiteral("Lbl_LoginTitle"));
    QFont tf = title->font();
    tf.setPixelSize(22);
    tf.setBold(true);
    title->setFont(tf);
    title->setAlignment(Qt::AlignCenter);

    ComboBox_ServList = new QComboBox(panel);
    ComboBox_ServList->setObjectName(QStringLiteral("ComboBox_ServList"));
    // Changes of server are passed on from here, except while set_ServerList refills the box with
    // its signals blocked.
    connect(ComboBox_ServList, &QComboBox::currentIndexChanged, this, &TFrameLogin::serverChanged);

    // The route controls have a parent of their own, so the whole row can be hidden or disabled at
    // once. Sharing that parent also makes the two radio buttons exclude each other.
    Pnl_NtRnd = new QWidget(panel);
    Pnl_NtRnd->setObjectName(QStringLiteral("Pnl_NtRnd"));
    RdNt_1 = new QRadioButton(Pnl_NtRnd);
    RdNt_1->setObjectName(QStringLiteral("RdNt_1"));
    RdNt_2 = new QRadioButton(Pnl_NtRnd);
    RdNt_2->setObjectName(QStringLiteral("RdNt_2"));
    // The texts stay empty until do_SetPnlSkn puts in the route names.
    Lbl_NtRd1 = new TKQClickLabel(QString(), RdNt_1, Pnl_NtRnd);
    Lbl_NtRd2 = new TKQClickLabel(QString(), RdNt_2, Pnl_NtRnd);
    for (QLabel* l : {Lbl_NtRd1, Lbl_NtRd2}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: #A60000;"));
    }
    auto* routes = new QHBoxLayout(Pnl_NtRnd);
    routes->setContentsMargins(0, 0, 0, 0);
    routes->addWidget(rowLabel(lang.CAP_NETROUTE + QStringLiteral(" : "), Pnl_NtRnd));
    routes->addWidget(RdNt_1);
    routes->addWidget(Lbl_NtRd1);
    routes->addSpacing(12);
    routes->addWidget(RdNt_2);
    routes->addWidget(Lbl_NtRd2);
    routes->addStretch();

    SBtn_UsFrm_2 = new QToolButton(panel);
    SBtn_UsFrm_2->setObjectName(QStringLiteral("SBtn_UsFrm_2"));
    SBtn_UsFrm_2->setText(lang.LGIN_UID_2);
    SBtn_UsFrm_3 = new QToolButton(panel);
    SBtn_UsFrm_3->setObjectName(QStringLiteral("SBtn_UsFrm_3"));
    SBtn_UsFrm_3->setText(lang.LGIN_UID_3);
    for (QToolButton* b : {SBtn_UsFrm_2, SBtn_UsFrm_3}) {
        // These buttons are not exclusive by themselves: a click on the checked one unchecks it.
        // set_UsAct_Frm therefore sets both check marks again even when the kind has not changed.
        b->setCheckable(true);
        b->setCursor(Qt::PointingHandCursor);
    }
    connect(SBtn_UsFrm_2, &QToolButton::clicked, this, [this] { set_UsAct_Frm(KindNick); });
    connect(SBtn_UsFrm_3, &QToolButton::clicked, this, [this] { set_UsAct_Frm(KindAccount); });
    auto* kinds = new QWidget(panel);
    kinds->setObjectName(QStringLiteral("Panel2"));
    auto* kl = new QHBoxLayout(kinds);
    kl->setContentsMargins(0, 0, 0, 0);
    kl->setSpacing(0);
    kl->addStretch();
    kl->addWidget(SBtn_UsFrm_3);
    kl->addWidget(SBtn_UsFrm_2);
    kl->addStretch();
    auto* tabLine = new QFrame(panel);
    tabLine->setFixedHeight(1);
    tabLine->setStyleSheet(QStringLiteral("background: #B6B6B6;"));

    Lbl_UsAct = rowLabel(QString(), panel);
    Edit_UserID = new QLineEdit(panel);
    Edit_UserID->setObjectName(QStringLiteral("Edit_UserID"));
    BtBtn_UsAct = new QToolButton(panel);
    BtBtn_UsAct->setObjectName(QStringLiteral("BtBtn_UsAct"));
    BtBtn_UsAct->setArrowType(Qt::DownArrow);
    BtBtn_UsAct->setFixedSize(26, 28);
    // Stays off until ini_FstUsInfo finds at least one saved account in the current set.
    BtBtn_UsAct->setEnabled(false);
    connect(BtBtn_UsAct, &QToolButton::clicked, this, &TFrameLogin::doShowDlg_UsActSel);
    auto* accountRow = new QHBoxLayout;
    accountRow->setSpacing(2);
    accountRow->addWidget(Edit_UserID);
    accountRow->addWidget(BtBtn_UsAct);

    Edit_UserPWD = new QLineEdit(panel);
    Edit_UserPWD->setObjectName(QStringLiteral("Edit_UserPWD"));
    Edit_UserPWD->setEchoMode(QLineEdit::Password);
    // Enter in the password field goes on to the main window, which starts the login
    // (a second start here showed an empty password's error twice).
    connect(Edit_UserID, &QLineEdit::returnPressed, Edit_UserPWD, qOverload<>(&QLineEdit::setFocus));

    CheckBox_SavePwd = new QCheckBox(panel);
    CheckBox_SavePwd->setObjectName(QStringLiteral("CheckBox_SavePwd"));
    CheckBox_SavePwd->setChecked(true);
    // Ticking the box checks the keyring by a real write; one that cannot keep the
    // password leaves the box unticked and the user told why.
    connect(CheckBox_SavePwd, &QCheckBox::clicked, this, [this](bool on) {
        // The clicked signal comes from the user or a label's click(), not from setChecked(), so
        // filling in a saved account does not write to the keyring. Unticking needs no check
        // either.
        if (!on || !m_acts)
            return;
        const TUsActSetMng::TKeyringCheck r = m_acts->check_Keyring();
        if (r.ok)
            return;
        // This does not emit clicked, so the handler is not entered again.
        CheckBox_SavePwd->setChecked(false);
        emit keyringRefused(TUsActSetMng::get_KeyringRefusalText(r.reason));
    });
    auto* savePwd = new TKQClickLabel(lang.CAP_SAVEPWD, CheckBox_SavePwd, panel);
    savePwd->setObjectName(QStringLiteral("Label_IsSavePwd"));
    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(CheckBox_SavePwd);
    saveRow->addWidget(savePwd);
    saveRow->addStretch();

    Lbl_UsFrm_NT = new QLabel(panel);
    Lbl_UsFrm_NT->setObjectName(QStringLiteral("Lbl_UsFrm_NT"));
    Lbl_UsFrm_NT->setWordWrap(true);
    Lbl_UsFrm_NT->setStyleSheet(QStringLiteral("color: #A60000; font-weight: bold;"));

    SBtn_HttpRegst = new QPushButton(lang.CAP_REGIS, panel);
    SBtn_HttpRegst->setObjectName(QStringLiteral("SBtn_HttpRegst"));
    SBtn_HttpFdPwd = new QPushButton(lang.CAP_SRCHPWD, panel);
    SBtn_HttpFdPwd->setObjectName(QStringLiteral("SBtn_HttpFdPwd"));
    for (QPushButton* b : {SBtn_HttpRegst, SBtn_HttpFdPwd}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setFlat(true);
    }
    // The number tells the receiver which page is wanted: 0 for the registration button, 1 for the
    // password search button.
    connect(SBtn_HttpRegst, &QPushButton::clicked, this, [this] { Q_EMIT webPageRequested(0); });
    connect(SBtn_HttpFdPwd, &QPushButton::clicked, this, [this] { Q_EMIT webPageRequested(1); });
    Btn_Login = new QPushButton(lang.CAP_LOGIN, panel);
    Btn_Login->setObjectName(QStringLiteral("Btn_Login"));
    Btn_Login->setCursor(Qt::PointingHandCursor);
    Btn_Login->setMinimumSize(96, 32);
    connect(Btn_Login, &QPushButton::clicked, this, &TFrameLogin::to_Login);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SBtn_HttpRegst);
    buttons->addWidget(SBtn_HttpFdPwd);
    buttons->addStretch();
    buttons->addWidget(Btn_Login);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    grid->addWidget(rowLabel(lang.CAP_LABSEVNAMES + QStringLiteral(" : "), panel), 0, 0);
    grid->addWidget(ComboBox_ServList, 0, 1);
    grid->addWidget(Lbl_UsAct, 1, 0);
    grid->addLayout(accountRow, 1, 1);
    grid->addWidget(rowLabel(lang.CAP_PWD + QStringLiteral(" :"), panel), 2, 0);
    grid->addWidget(Edit_UserPWD, 2, 1);
    grid->addLayout(saveRow, 3, 1);

    auto* box = new QVBoxLayout(panel);
    box->setContentsMargins(26, 22, 26, 20);
    box->setSpacing(10);
    box->addWidget(title);
    box->addSpacing(4);
    box->addWidget(Pnl_NtRnd);
    box->addWidget(kinds);
    box->addWidget(tabLine);
    box->addLayout(grid);
    box->addWidget(Lbl_UsFrm_NT);
    box->addLayout(buttons);
    return panel;
}

// Built like the login panel, with the same rule that the member is assigned only after the
// return. The choice lists stay empty until set_RgsChoices fills them.
QWidget* TFrameLogin::buildProfilePanel()
{
    const TKQGOLangDic& lang = KQLang();
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Pnl_AddUsIf"));
    panel->setFixedWidth(kPanelWidth + 40);
    auto* title = new QLabel(lang.LGIN_IFPT_CAP, panel);
    title->setObjectName(QStringLiteral("Lbl_UsIfPft_Cap"));
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPixelSize(16);
    title->setFont(tf);
    title->setStyleSheet(QStringLiteral("color: white; background: #9b4a16; padding: 6px; border-radius: 3px;"));
    Edt_UPft_Nk = new QLineEdit(panel);
    Edt_UPft_Nk->setObjectName(QStringLiteral("Edt_UPft_Nk"));
    // The two exclude each other because they share the panel as parent. A further radio button
    // placed directly in this panel would join them unless it got its own group.
    RBtn_Sex_M = new QRadioButton(panel);
    RBtn_Sex_F = new QRadioButton(panel);
    RBtn_Sex_M->setChecked(true);
    auto* sex = new QHBoxLayout;
    sex->addWidget(RBtn_Sex_M);
    sex->addWidget(new TKQClickLabel(QStringLiteral(" ") + lang.LGIN_MAN + QStringLiteral("    "), RBtn_Sex_M, panel));
    sex->addWidget(RBtn_Sex_F);
    sex->addWidget(new TKQClickLabel(QStringLiteral(" ") + lang.LGIN_FMN + QStringLiteral("    "), RBtn_Sex_F, panel));
    sex->addStretch();
    Cbx_UPft_Area = new QComboBox(panel);
    Cbx_UPft_GO = new QComboBox(panel);
    Cbx_UPft_CC = new QComboBox(panel);
    Cbx_UPft_IC = new QComboBox(panel);
    SBtn_UPft_OK = new QPushButton(lang.CAP_OK, panel);
    SBtn_UPft_OK->setObjectName(QStringLiteral("SBtn_UPft_OK"));
    connect(SBtn_UPft_OK, &QPushButton::clicked, this, &TFrameLogin::doSnd_UsRgsIf);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(10);
    // Counts the grid rows: nickname in 0, the sex buttons in 1, the four lists in 2 to 5.
    int row = 0;
    grid->addWidget(rowLabel(lang.LGIN_USNK + QStringLiteral(":"), panel), row, 0);
    grid->addWidget(Edt_UPft_Nk, row++, 1);
    grid->addLayout(sex, row++, 1);
    const std::pair<QString, QComboBox*> combos[] = {{lang.LGIN_USAREA, Cbx_UPft_Area},
                                                     {lang.LGIN_USLEV_GO, Cbx_UPft_GO},
                                                     {lang.LGIN_USLEV_CC, Cbx_UPft_CC},
                                                     {lang.LGIN_USLEV_IC, Cbx_UPft_IC}};
    for (const auto& [caption, combo] : combos) {
        grid->addWidget(rowLabel(caption + QStringLiteral(":"), panel), row, 0);
        grid->addWidget(combo, row++, 1);
    }
    // The avatar: a click on the picture or on its button opens the picker.
    SBtn_ImgFaceSel = new QToolButton(panel);
    SBtn_ImgFaceSel->setObjectName(QStringLiteral("SBtn_ImgFaceSel"));
    SBtn_ImgFaceSel->setText(QStringLiteral("..."));
    SBtn_ImgFaceSel->setCursor(Qt::PointingHandCursor);
    connect(SBtn_ImgFaceSel, &QToolButton::clicked, this, &TFrameLogin::SBtn_ImgFaceSelClick);
    // The picture acts through the button, so disabling the button in doSet_UsRgsCtrlEnb also
    // stops clicks on the picture.
    Img_UsFace = new TKQClickLabel(QString(), SBtn_ImgFaceSel, panel);
    Img_UsFace->setObjectName(QStringLiteral("Img_UsFace"));
    Img_UsFace->setFixedSize(72, 72);
    Img_UsFace->setAlignment(Qt::AlignCenter);
    Img_UsFace->setStyleSheet(QStringLiteral("border: 1px solid #b9ad98; background: white; border-radius: 3px;"));
    auto* faceRow = new QHBoxLayout;
    faceRow->addWidget(Img_UsFace);
    faceRow->addWidget(SBtn_ImgFaceSel, 0, Qt::AlignBottom);
    faceRow->addStretch();
    // Column 2, spanning rows 0 to 2, so the picture stands beside the first rows without
    // stretching any one of them to its height.
    grid->addLayout(faceRow, 0, 2, 3, 1, Qt::AlignTop | Qt::AlignRight);
    auto* box = new QVBoxLayout(panel);
    box->setContentsMargins(22, 18, 22, 18);
    box->setSpacing(10);
    box->addWidget(title);
    box->addLayout(grid);
    box->addWidget(SBtn_UPft_OK, 0, Qt::AlignRight);
    return panel;
}

// Fills the box in list order, so an index in the box is also an index into Server_List. Signals
// are blocked meanwhile, so serverChanged does not run and the route row keeps its old state until
// do_SetPnlSkn is called.
void TFrameLogin::set_ServerList(const TKQGoServerListDic& list)
{
    const QSignalBlocker block(ComboBox_ServList);
    ComboBox_ServList->clear();
    for (const auto& s : list.Server_List)
        ComboBox_ServList->addItem(s->Server_Name);
    // With an empty list this leaves the index at -1, which do_SetPnlSkn handles by hiding the
    // routes.
    ComboBox_ServList->setCurrentIndex(0);
    // A single server leaves nothing to choose, so the box is turned off.
    ComboBox_ServList->setEnabled(ComboBox_ServList->count() != 1);
}

// Shows the routes of the chosen server. The row appears only for two or more routes, and just the
// first two are offered; the hint is the address of the route to preselect.
void TFrameLogin::do_SetPnlSkn(const TKQGoServerListDic& list, const QString& routeHint)
{
    // Goes back to the first route before anything else, so a second route picked for another
    // server does not stay selected behind the hidden row.
    RdNt_1->setChecked(true);
    const int idx = ComboBox_ServList->currentIndex();
    if (idx < 0 || idx >= int(list.Server_List.size())) {
        Pnl_NtRnd->hide();
        return;
    }
    const auto& routes = list.Server_List[size_t(idx)]->Server_Rount;
    if (routes.size() > 1) {
        KQSetPlainText(Lbl_NtRd1, routes[0].SRount_Name);
        KQSetPlainText(Lbl_NtRd2, routes[1].SRount_Name);
        // An empty hint must not match a route whose address is empty. A hint equal to the second
        // route's address selects that route; anything else selects the first.
        const bool second = !routeHint.isEmpty() && routes[1].SRount_IP == routeHint;
        (second ? RdNt_2 : RdNt_1)->setChecked(true);
        Pnl_NtRnd->show();
    } else {
        Pnl_NtRnd->hide();
    }
}

// to_Login calls this with false before it emits its signal, and a call with true opens the fields
// again. Disabling Pnl_NtRnd covers the radio buttons inside it.
void TFrameLogin::set_LogCtrlEnable(bool enable)
{
    // The casts give the list one element type, since the controls are of different classes.
    for (QWidget* w :
         {static_cast<QWidget*>(Btn_Login), static_cast<QWidget*>(Edit_UserID), static_cast<QWidget*>(Edit_UserPWD),
          static_cast<QWidget*>(Pnl_NtRnd), static_cast<QWidget*>(SBtn_UsFrm_2), static_cast<QWidget*>(SBtn_UsFrm_3)})
        w->setEnabled(enable);
    // The keep-password box stays off without a keyring.
    CheckBox_SavePwd->setEnabled(enable && m_acts && m_acts->canKeepPasswords());
    // Keeps the rule of set_ServerList, so unlocking does not open a box with a single server.
    ComboBox_ServList->setEnabled(enable && ComboBox_ServList->count() != 1);
}

// Swaps the two panels. The cards behind them are painted by the frame and not by the panels, so
// the frame must be redrawn as well.
void TFrameLogin::doSet_IsLoginFc(bool islogin)
{
    Panel_LogBase->setVisible(islogin);
    Pnl_AddUsIf->setVisible(!islogin);
    update();
}

// Searches the panel's children at any depth and switches only inputs and buttons, so captions
// keep their normal look while a request is under way.
void TFrameLogin::doSet_UsRgsCtrlEnb(bool enable)
{
    for (QWidget* w : Pnl_AddUsIf->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w))
            w->setEnabled(enable);
}

// Fills the four lists and the default avatar. Each list is cleared first, so a second call
// replaces the choices and does not append to them.
void TFrameLogin::set_RgsChoices(const TKQZRUSRgsIf& rgs)
{
    const std::pair<QComboBox*, const QStringList*> lists[] = {{Cbx_UPft_Area, &rgs.lstss_area},
                                                               {Cbx_UPft_GO, &rgs.lstss_go},
                                                               {Cbx_UPft_CC, &rgs.lstss_cc},
                                                               {Cbx_UPft_IC, &rgs.lstss_ic}};
    for (const auto& [combo, items] : lists) {
        combo->clear();
        combo->addItems(*items);
        // An empty list gets -1, and profileIndexes passes that value on.
        combo->setCurrentIndex(items->isEmpty() ? -1 : 0);
    }
    // the default avatar shows until another is chosen
    m_faceId = rgs.rs_faceid;
    // Without resources the picture is cleared, but m_faceId still holds the default avatar's id.
    const TKQGoResourceMIX* res = KQCtrlHost().RES_MIX();
    showFace(res ? res->get_UsFace(m_faceId) : QImage());
}

// Changes check marks, caption and note only; m_kind, the manager's key and the fields are left to
// the callers.
void TFrameLogin::set_UsFrm_Show(int kind)
{
    const TKQGOLangDic& lang = KQLang();
    const bool nick = kind == KindNick;
    SBtn_UsFrm_2->setChecked(nick);
    SBtn_UsFrm_3->setChecked(!nick);
    Lbl_UsAct->setText((nick ? lang.LGIN_USNK : lang.LGIN_USEMAIL) + QStringLiteral(":"));
    Lbl_UsFrm_NT->setText(nick ? lang.LGIN_NT_2 : lang.LGIN_NT_3);
    update();
}

// Switches between nickname and account: the kind and the manager's key are changed together, then
// the fields are refilled from the set that key names.
void TFrameLogin::set_UsAct_Frm(int kind)
{
    if (kind == m_kind) {
        set_UsFrm_Show(kind);
        // The key can differ although the kind is the same, because unknown keys count as
        // accounts: with an empty key, a click on the account button sets "rured" and refills.
        // When both agree, what the user has typed is kept.
        if (m_acts && m_acts->currentKey() != get_UsLoginActMark(kind)) {
            m_acts->setCurrentKey(get_UsLoginActMark(kind));
            ini_FstUsInfo();
        }
        return;
    }
    m_kind = kind;
    if (m_acts)
        m_acts->setCurrentKey(get_UsLoginActMark(kind));
    // Must follow the change of key, because the set whose count decides on the list button is
    // looked up by the current key.
    ini_FstUsInfo();
    set_UsFrm_Show(kind);
}

// Can be called again with another manager: the dialog is created and connected once, and its
// handlers read m_acts when they run, so they follow the change. The fields are refilled at the
// end.
void TFrameLogin::set_UsActMng(TUsActSetMng* mng)
{
    m_acts = mng;
    if (!dlg_actsel) {
        dlg_actsel = new TDlgKQUsActSel(this);
        connect(dlg_actsel, &TDlgKQUsActSel::picked, this, [this](int index) {
            // The index may no longer name an entry; the fields are then left as they are.
            if (const TUsActInfo* a = m_acts ? m_acts->get_OneActObj(index) : nullptr)
                set_UsIfByUsAct(a->usact_id, a->usact_pwd, a->usact_svpwd);
        });
        connect(dlg_actsel, &TDlgKQUsActSel::deleted, this, [this] {
            // The field showed a deleted account, or the set is empty now: refill.
            const TUsActMng* set = m_acts->get_OneActSet(m_acts->currentKey());
            if (!set || set->count() == 0 || !set->get_OneUsAct(Edit_UserID->text()))
                ini_FstUsInfo();
        });
    }
    dlg_actsel->set_UsActMng(mng);
    // Without a keyring the box stays off and unticked; with one, ticking it checks the
    // keyring by a real write and tells the user why it stays unticked when that fails.
    const bool keyring = mng && mng->canKeepPasswords();
    CheckBox_SavePwd->setEnabled(keyring);
    if (!keyring) {
        CheckBox_SavePwd->setChecked(false);
        CheckBox_SavePwd->setToolTip(KQLang().CAP_NOKEYRING);
    }
    ini_FstShowActInfo();
}

// Takes the kind from the manager's key, the opposite direction to set_UsAct_Frm. Without a
// manager the account kind is shown.
void TFrameLogin::ini_FstShowActInfo()
{
    m_kind = get_UsLoginActID(m_acts ? m_acts->currentKey() : QStringLiteral("rured"));
    ini_FstUsInfo();
    set_UsFrm_Show(m_kind);
}

// Puts the first saved entry into the fields, or empties them and asks for the password to be kept
// when there is none. It overwrites typed text, so callers use it only when the set or its content
// has changed.
void TFrameLogin::ini_FstUsInfo()
{
    const TUsActInfo* a = m_acts ? m_acts->get_OneActObj(0) : nullptr;
    if (a)
        set_UsIfByUsAct(a->usact_id, a->usact_pwd, a->usact_svpwd);
    else
        set_UsIfByUsAct(QString(), QString(), true);
    const TUsActMng* set = m_acts ? m_acts->get_OneActSet(m_acts->currentKey()) : nullptr;
    BtBtn_UsAct->setEnabled(set && set->count() > 0);
}

// Opens the list of saved accounts under the account field. It does nothing without a manager, or
// when the dialog still has nothing to show after being filled.
void TFrameLogin::doShowDlg_UsActSel()
{
    if (!m_acts || !dlg_actsel)
        return;
    // Data of another kind, or an empty list, is loaded first, so that the test below judges the
    // current set.
    if (dlg_actsel->usact_setid != m_acts->currentKey() || !dlg_actsel->can_ShowDlg())
        dlg_actsel->ini_UsActData();
    if (!dlg_actsel->can_ShowDlg())
        return;
    dlg_actsel->doset_DftUsName(Edit_UserID->text().trimmed());
    // Filled again now that the typed account has been handed over, and before sizing, because
    // adjustSize depends on the content.
    dlg_actsel->ini_UsActData();
    // Field, button and the gap of 2 between them: a field of 200 gives 200 + 26 + 2 = 228.
    dlg_actsel->setFixedWidth(Edit_UserID->width() + BtBtn_UsAct->width() + 2);
    dlg_actsel->adjustSize();
    // The position is in screen coordinates, one pixel below the field.
    dlg_actsel->move(Edit_UserID->mapToGlobal(QPoint(0, Edit_UserID->height() + 1)));
    dlg_actsel->show();
}

// The one place that fills account, password and keep box together. An empty account drops any
// password and ignores keep, ticking the box; a manager that cannot keep passwords unticks it in
// either case.
void TFrameLogin::set_UsIfByUsAct(const QString& account, const QString& password, bool keep)
{
    Edit_UserID->setText(account);
    Edit_UserPWD->setText(account.isEmpty() ? QString() : password);
    const bool canKeep = !m_acts || m_acts->canKeepPasswords();
    CheckBox_SavePwd->setChecked(canKeep && (account.isEmpty() ? true : keep));
}

// Returned exactly as typed, spaces included, whereas to_Login trims the account.
QString TFrameLogin::password() const
{
    return Edit_UserPWD->text();
}

bool TFrameLogin::savePassword() const
{
    return CheckBox_SavePwd->isChecked();
}

// Starts a login when both fields are filled. An account of spaces counts as empty, but a password
// of spaces does not.
void TFrameLogin::to_Login()
{
    const QString account = Edit_UserID->text().trimmed();
    if (account.isEmpty() || Edit_UserPWD->text().isEmpty()) {
        KQCoreSvc().Show_KQFMsgDlg(KQLang().ERR_USERPWDINPUTERROR);
        Btn_Login->setEnabled(true);
        return;
    }
    // Stored before the signal, so a receiver finds the trimmed account here and not the raw text
    // of the field.
    m_account = account;
    set_LogCtrlEnable(false);
    // Draws the locked controls at once. A slot called directly by the signal runs before control
    // returns to the event loop, which would delay an ordinary update().
    repaint();
    Q_EMIT loginRequested();
}

// Checks the nickname's form first, then its words, and stops at the first refusal with a message
// and the controls still open. Only an accepted nickname locks the panel and sends the signal.
void TFrameLogin::doSnd_UsRgsIf()
{
    const QString nick = profileNick();
    QString msg;
    if (!TKQGoUtils::chkUsNick_IsVid(nick, msg)) {
        KQCoreSvc().Show_KQFMsgDlg(msg);
        return;
    }
    // Without a word list this check is skipped.
    if (m_shield && m_shield->Is_InWordShield(nick)) {
        KQCoreSvc().Show_KQFMsgDlg(KQLang().CAP_SYSWORDCIVILITYPLS);
        return;
    }
    doSet_UsRgsCtrlEnb(false);
    Q_EMIT profileRequested();
}

// Trimmed here, so the nickname that is checked and the one a receiver reads are cut in the same
// way.
QString TFrameLogin::profileNick() const
{
    return Edt_UPft_Nk->text().trimmed();
}

bool TFrameLogin::profileMale() const
{
    return RBtn_Sex_M->isChecked();
}

// The order is area, GO, CC, IC, the same as in set_RgsChoices; a receiver has to read the indexes
// by position.
QList<int> TFrameLogin::profileIndexes() const
{
    return {Cbx_UPft_Area->currentIndex(), Cbx_UPft_GO->currentIndex(), Cbx_UPft_CC->currentIndex(),
            Cbx_UPft_IC->currentIndex()};
}

namespace {
// What a card's shadow takes around it (its rings reach 6 pixels out, 3 lower).
constexpr QMargins kCardShadow(7, 4, 7, 10);
} // namespace

// Draws with the card's corner at the origin; the caller moves the painter to leave room for the
// shadow.
void TFrameLogin::paintCard(QPainter& p, QSize card)
{
    // The half-pixel inset centres the one-pixel outline on whole pixels: at a width of 380 it
    // runs from 0.5 to 379.5 and stays sharp.
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(card)).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(r, 10, 10);
    // A soft shadow, then the card.
    for (int i = 1; i <= 6; ++i) {
        QPainterPath sh;
        // The rings overlap, so the faint layers add up near the card and fade outwards. The last
        // one reaches 6 to each side, 3 above and 9 below, which fits the margins of 7, 4, 7 and
        // 10. The radius grows with the ring to keep the corners parallel.
        sh.addRoundedRect(r.adjusted(-i, -i + 3, i, i + 3), 10 + i, 10 + i);
        p.fillPath(sh, QColor(0, 0, 0, 10));
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 253, 248, 246));
    g.setColorAt(1, QColor(243, 237, 226, 240));
    p.fillPath(path, g);
    p.setPen(QPen(QColor(120, 80, 40, 120), 1));
    p.drawPath(path);
}

void TFrameLogin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    TKQKeptDrawing* kept = m_cards;
    for (const QWidget* card : {Panel_LogBase, Pnl_AddUsIf}) {
        // Advances before the visibility test, so each card keeps its own stored drawing even when
        // the other is hidden. m_cards needs one entry for each card in this list.
        TKQKeptDrawing& drawing = *kept++;
        if (!card->isVisible())
            continue;
        const QSize size = card->size();
        // The area is moved and enlarged by the shadow margins: a card of 380 by 300 at (100, 50)
        // is placed at (93, 46) with a size of 394 by 314.
        drawing.put(p, card->pos() - QPoint(kCardShadow.left(), kCardShadow.top()), size.grownBy(kCardShadow),
                    devicePixelRatioF(), [size](QPainter& c) {
                        c.setRenderHint(QPainter::Antialiasing);
                        c.translate(kCardShadow.left(), kCardShadow.top());
                        paintCard(c, size);
                    });
    }
}

// Lets the user pick an avatar in a modal dialog centred on the frame's screen, within the area
// left free by task bars. Any result other than 1 keeps the present avatar.
void TFrameLogin::SBtn_ImgFaceSelClick()
{
    TDlgUsFaceSel dlg(KQCtrlHost().RES_MIX(), this);
    dlg.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (QScreen* screen = this->screen())
        dlg.move(screen->availableGeometry().center() - QPoint(dlg.width() / 2, dlg.height() / 2));
    if (dlg.ShowModal() == 1)
        take_UsFace(dlg.sel_img);
}

// Takes over an avatar only if the rules accept it; otherwise the stored id and the picture both
// stay unchanged and the result is false.
bool TFrameLogin::take_UsFace(const QString& sel)
{
    const TKQGoResourceMIX* res = KQCtrlHost().RES_MIX();
    if (!TKQFacePickRules::takesAvatar(sel, res))
        return false;
    m_faceId = sel;
    showFace(res->get_UsFace(sel));
    return true;
}

// Fits the image into 68 by 68, which leaves 2 pixels on each side of the 72-pixel label for its
// border. Proportions are kept, so 100 by 50 becomes 68 by 34; a null image clears the picture.
void TFrameLogin::showFace(const QImage& face)
{
    Img_UsFace->setPixmap(face.isNull()
                              ? QPixmap()
                              : QPixmap::fromImage(face.scaled(Img_UsFace->size() - QSize(4, 4), Qt::KeepAspectRatio,
                                                               Qt::SmoothTransformation)));
}

// Decides without touching any widget whether there is a page to show. A width below 1 or a very
// short address means none. "http:" has the required 5 characters but is refused for its empty
// host, and an address without a scheme is refused too.
bool TFrameLogin::advPageShown(const QString& url, qint32 width)
{
    if (width < 1 || url.size() < 5)
        return false;
    const QUrl u(url.trimmed());
    const QString scheme = u.scheme().toLower();
    return u.isValid() && !u.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// Shows or hides the page beside the panels, and can be called again with other values. The height
// comes from the minimum set in the constructor, which is valid before the layout has run.
void TFrameLogin::set_AdvPage(const QString& url, qint32 width)
{
    if (!advPageShown(url, width)) {
        Panel_RightBase->hide();
        return;
    }
    // The web engine starts with the first page there is to show.
    Panel_RightBase->setFixedSize(width, Panel_LogBase->minimumHeight());
    Panel_RightBase->show();
    // Trimmed in the same way as in advPageShown, so the address loaded is the one that was
    // checked.
    WBS_LgAdvBoc->load(QUrl(url.trimmed()));
    WBS_LgAdvBoc->start();
}
