#pragma once
// The managers' tool window: a system notice to everybody or to the hall, forbidding
// or allowing a user's chat for a time, putting a user off the platform for a time or
// letting him back. The server decides and answers; the window shows the answer.
#include "protocol/CKQTrsIds.h"

#include <QStringList>
#include <QWidget>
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

// The window's rules, free of widgets.
class TKQMngFncRules
{
public:
    TKQMngFncRules() = delete;
    // A duration typed as a number in unit 0 minutes, 1 hours, 2 days, in seconds; a
    // text that is no integer gives 0.
    static qint32 durationSeconds(const QString& number, int unit);
    // The request of a forbid (page 2) or put-off (page 3) operation, or the text of
    // what is missing (then nothing goes out). apply: forbid / put off, else allow /
    // let back, which always sends the duration 0.
    struct Request
    {
        bool valid = false; // false: nothing goes out, error says why
        QString error;
        KQTrs trs = KQTrs(0);
        QStringList params;
    };
    static Request userOp(bool tickoff, const QString& usid, qint32 seconds, bool apply, const TKQGOLangDic& lang);
    // The notice request: room number text (only when roomnamed), the memo's text.
    static Request notice(bool hallonly, bool roomnamed, const QString& rmtext, const QString& text,
                          const TKQGOLangDic& lang);
    // The text of a server answer and the page it belongs to (2 or 3); 0 for an
    // operation code the window does not know.
    static QString answerText(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick, qint32 optm,
                              const TKQGOLangDic& lang, int& page);
};

class TDlgMngFnc : public QWidget
{
    Q_OBJECT
public:
    using TSend = std::function<bool(KQTrs trs, const QStringList& params)>;
    using TNickOf = std::function<QString(const QString& usid)>;
    // send: the requests go out through it; nickOf: a user's nickname in the hall
    // (empty for one the hall does not know).
    TDlgMngFnc(TSend send, TNickOf nickOf);

    // Page 2 or 3 on a user: the id, the hall's nickname, the first choice.
    void ini_FbtMsg(const QString& usid);
    void ini_TickOff(const QString& usid);
    // The server's answer, whatever page shows.
    void dRec_OpRst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick, qint32 optm);
    // Shown freshly: page 1, the user fields and outcomes of pages 2 and 3 emptied.
    void resetForShow();

    void toSnd_SysNtMsg();
    void dSnd_FbtMsg();
    void dSnd_TickOff();

    QTabWidget* PageControl = nullptr;
    QCheckBox* ChkBx_CmRm = nullptr;
    QLineEdit* LbEdt_RmNum = nullptr;
    QRadioButton *RBtn_1 = nullptr, *RBtn_2 = nullptr;
    QPlainTextEdit* Memo_MsgCnt = nullptr;
    QPushButton* Btn_1 = nullptr;
    // Pages 2 (forbid chat) and 3 (put off): index 0 and 1.
    struct TUserPage
    {
        QLineEdit *LbEdt_UsID = nullptr, *LbEdt_UsNick = nullptr, *LbEdt_OpTm = nullptr;
        QComboBox* CBx_Tm = nullptr;
        QRadioButton *RBtn_OK = nullptr, *RBtn_NO = nullptr;
        QPushButton* Btn_Ok = nullptr;
        QLabel* Lbl_Rst = nullptr;
    } Page[2];

private:
    QWidget* buildNoticePage();
    QWidget* buildUserPage(int k);
    void iniUser(int k, const QString& usid);
    void sendUser(int k);

    TSend m_send;
    TNickOf m_nickOf;
    QTimer* Tm_1 = nullptr;
};
