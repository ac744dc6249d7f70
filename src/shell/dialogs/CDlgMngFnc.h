#pragma once
// The managers' tool window: a system notice to everybody or to the hall, forbidding
// or allowing a user's chat, putting a user off the platform or letting him back. It
// sends through the general bean and shows the server's answers. A forbid or put-off
// button that has no answer within KQMngFnc::kAnswerTimeoutMs comes back with a note.
#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class TKQGOLangDic;
class TKQGnrlTrsBean;

class TDlgMngFnc : public QDialog
{
    Q_OBJECT
public:
    struct THost
    {
        std::function<TKQGnrlTrsBean*()> bean;                // the senders (none: nothing is sent)
        std::function<QString(const QString& usid)> nickname; // the hall's nickname of a user, or empty
        std::function<void(const QString& text)> notify;      // the window's own notice box
    };
    TDlgMngFnc(const TKQGOLangDic& lang, THost host, QWidget* parent = nullptr);

    // Shows the chat page (or the put-off page) for that user, forbid (put off) chosen.
    void ini_FbtMsg(const QString& usid);
    void ini_TickOff(const QString& usid);
    // The server's answer (see KQMngFnc::answerText).
    void dRec_OpRst(qint32 rst, qint32 op, const QString& usid, const QString& nick, qint32 seconds);

    void toSnd_SysNtMsg();
    void dSnd_FbtMsg();
    void dSnd_TickOff();

    QTabWidget* PgCtrl = nullptr;
    QWidget *TbSht_1 = nullptr, *TbSht_2 = nullptr, *TbSht_3 = nullptr;
    QCheckBox* ChkBx_CmRm = nullptr;
    QLineEdit* LbEdt_RmNum = nullptr;
    QRadioButton *RBtn_1 = nullptr, *RBtn_2 = nullptr;
    QLabel* Lbl_MsgCnt = nullptr;
    QPlainTextEdit* Memo_MsgCnt = nullptr;
    QPushButton* Btn_1 = nullptr;
    QTimer* Tm_1 = nullptr;

    // One user page (forbid chat, or put off).
    struct TUserPage
    {
        QLineEdit* usid = nullptr;
        QLineEdit* nick = nullptr;
        QLineEdit* time = nullptr;
        QComboBox* unit = nullptr;
        QRadioButton* apply = nullptr;
        QRadioButton* lift = nullptr;
        QPushButton* ok = nullptr;
        QLabel* result = nullptr;
        QTimer* wait = nullptr; // the answer's time-out
    };
    TUserPage FMsg, Tick;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildNoticePage();
    QWidget* buildUserPage(TUserPage& p, const char* suffix, const QString& applyCap, const QString& liftCap);
    void iniUserPage(TUserPage& p, QWidget* page, const QString& usid);
    void sendUserOp(TUserPage& p, bool tickoff);

    const TKQGOLangDic& m_lang;
    THost m_host;
};
