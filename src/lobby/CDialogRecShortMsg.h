#pragma once
// A short message another user sent: the sender, the text, a reply, and the choice to
// put the sender on the blocked list when the window closes. One window per message.
#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class IKQHallHost;
class TFrameHall;
class TKQWordShield;

class TDialogRecShortMsg : public QDialog
{
    Q_OBJECT
public:
    // hall: for the friends list (none: nobody is a friend); shield: the chat word
    // filter (none: no filter).
    TDialogRecShortMsg(IKQHallHost& host, const TFrameHall* hall, const TKQWordShield* shield,
                       QWidget* parent = nullptr);
    void set_UsInfo(const QString& usid, const QString& usnick, bool canrep, const QString& usmsg);
    // Sends the reply; false (with the reason shown) keeps the window open.
    bool sendReply();
    // The blocked-list requests when the box is checked.
    void set_UsToPs();

    QString sdus_id;
    QLineEdit* Edit_SdID = nullptr;
    QLineEdit* Edit_SdNick = nullptr;
    QPlainTextEdit* Memo_RecMsg = nullptr;
    QPlainTextEdit* Memo_SdMsg = nullptr;
    QCheckBox* ChkBx_AddPs = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;

protected:
    void done(int r) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    IKQHallHost& m_host;
    QPointer<const TFrameHall> m_hall; // the hall may go first (logout)
    const TKQWordShield* m_shield;
    QLabel* Lbl_AddPs = nullptr;
    bool m_closed = false;
};
