#pragma once
// The login frame: server and route, login kind (by nickname or by account),
// account and password, and the profile panel a new account fills in. It holds no
// connection: the main window reads its state, connects and drives it.
#include "controls/CKQCtrlPaint.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TKQGoServerListDic;
class TKQWebPane;
class TKQZRUSRgsIf;
class TKQWordShield;
class TUsActSetMng;
class TDlgKQUsActSel;

class TFrameLogin : public QWidget
{
    Q_OBJECT
public:
    explicit TFrameLogin(QWidget* parent = nullptr);

    // The login kinds and their account-set keys.
    static constexpr int KindNick = 2;    // "alias"
    static constexpr int KindAccount = 3; // "rured"
    static int get_UsLoginActID(const QString& key);
    static QString get_UsLoginActMark(int kind);
    QString get_UsLoginActMark() const { return get_UsLoginActMark(usact_frm()); }

    // Fills the server box; a box of one server stays disabled.
    void set_ServerList(const TKQGoServerListDic& list);
    // Shows the route row for the selected server when it has two routes; the second
    // route is checked when its host equals the route hint.
    void do_SetPnlSkn(const TKQGoServerListDic& list, const QString& routeHint);
    void set_LogCtrlEnable(bool enable);
    void do_ResizeDraw() { update(); }
    // The login panel (true) or the profile panel (false).
    void doSet_IsLoginFc(bool islogin);
    void doSet_UsRgsCtrlEnb(bool enable);
    // The profile choices (areas and levels of the three games).
    void set_RgsChoices(const TKQZRUSRgsIf& rgs);
    // The service's page beside the login panel: shown at the given width when the
    // width is at least 1 and the address an http or https one of at least 5 characters.
    void set_AdvPage(const QString& url, qint32 width);
    static bool advPageShown(const QString& url, qint32 width);
    // The chat word filter the nickname is checked with (none: no filter).
    void set_WordShield(const TKQWordShield* shield) { m_shield = shield; }

    // The remembered accounts: the kind and the inputs follow the manager's current
    // set; without a keyring the keep-password box is off and disabled.
    void set_UsActMng(TUsActSetMng* mng);
    void ini_FstShowActInfo();
    void ini_FstUsInfo();
    void doShowDlg_UsActSel();

    // Login kind: the buttons' switch, and the panel's texts for a kind.
    void set_UsAct_Frm(int kind);
    void set_UsFrm_Show(int kind);
    int usact_frm() const { return m_kind; }
    // The trimmed account of the last login attempt.
    QString usact_usact() const { return m_account; }
    // The password as typed (blanks are part of it).
    QString password() const;
    bool savePassword() const;
    // Fills account, password and the keep-password box (an empty account empties both
    // edits and checks the box).
    void set_UsIfByUsAct(const QString& account, const QString& password, bool keep);

    // Checks the inputs and asks the main window to log in; an empty account or
    // password shows the input error instead and sends nothing.
    void to_Login();
    // Checks the profile and asks the main window to send it.
    void doSnd_UsRgsIf();
    // The profile values of the last doSnd_UsRgsIf.
    QString profileNick() const;
    bool profileMale() const;
    QList<int> profileIndexes() const; // area, Go, Chinese chess, chess
    // The avatar chosen for the profile (the sign-up choices' default until one is).
    QString profileFace() const { return m_faceId; }
    // The avatar picker, centred on the screen; its choice is taken as take_UsFace says.
    void SBtn_ImgFaceSelClick();
    // An avatar choice: a known face shows and becomes the profile's; anything else
    // changes nothing. True when it was taken.
    bool take_UsFace(const QString& sel);

    QComboBox* ComboBox_ServList = nullptr;
    QRadioButton* RdNt_1 = nullptr;
    QRadioButton* RdNt_2 = nullptr;
    QToolButton* SBtn_UsFrm_2 = nullptr;
    QToolButton* SBtn_UsFrm_3 = nullptr;
    QLabel* Lbl_UsAct = nullptr;
    QLabel* Lbl_UsFrm_NT = nullptr;
    QLineEdit* Edit_UserID = nullptr;
    QLineEdit* Edit_UserPWD = nullptr;
    QToolButton* BtBtn_UsAct = nullptr;
    QCheckBox* CheckBox_SavePwd = nullptr;
    QPushButton* SBtn_HttpRegst = nullptr;
    QPushButton* SBtn_HttpFdPwd = nullptr;
    QPushButton* Btn_Login = nullptr;
    QWidget* Panel_LogBase = nullptr;
    QWidget* Pnl_NtRnd = nullptr;
    QWidget* Pnl_AddUsIf = nullptr;
    QLineEdit* Edt_UPft_Nk = nullptr;
    QRadioButton* RBtn_Sex_M = nullptr;
    QRadioButton* RBtn_Sex_F = nullptr;
    QComboBox* Cbx_UPft_Area = nullptr;
    QComboBox* Cbx_UPft_GO = nullptr;
    QComboBox* Cbx_UPft_CC = nullptr;
    QComboBox* Cbx_UPft_IC = nullptr;
    QPushButton* SBtn_UPft_OK = nullptr;
    QLabel* Img_UsFace = nullptr;
    QWidget* Panel_RightBase = nullptr;
    TKQWebPane* WBS_LgAdvBoc = nullptr;
    QToolButton* SBtn_ImgFaceSel = nullptr;

Q_SIGNALS:
    // The inputs passed the checks; the main window connects.
    void loginRequested();
    // The profile passed the checks; the main window sends it.
    void profileRequested();
    // The sign-up (0) or password-recovery (1) page is asked for.
    void webPageRequested(int which);
    // Another server was chosen in the box.
    void serverChanged(int index);
    // The user ticked the keep-password box but the keyring cannot keep passwords:
    // the box is unticked again and the text says why.
    void keyringRefused(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildLoginPanel();
    QWidget* buildProfilePanel();
    // A card of size drawn with its top left at (0, 0), its shadow around it.
    static void paintCard(QPainter& p, QSize card);
    void showFace(const QImage& face);

    TKQKeptDrawing m_cards[2]; // the login card and the profile card, drawn once a size
    const TKQWordShield* m_shield = nullptr;
    TUsActSetMng* m_acts = nullptr;
    TDlgKQUsActSel* dlg_actsel = nullptr;
    int m_kind = -1;
    QString m_account;
    QString m_faceId;
    QLabel* Lbl_NtRd1 = nullptr;
    QLabel* Lbl_NtRd2 = nullptr;
};
