#pragma once
// The updater's one window: welcome page, progress of the message being received,
// status text, and the whole update run behind it: texts and servers out of the
// start-up pack, the exchange with one update server after the other, the checked
// writing of the changed files and the start of the client.
#include "protocol/CKQGONETUtils.h"
#include "resources/CKQGoServerListDic.h"
#include "updater/CKQGONETTransUpGradeRoot.h"
#include "updater/CKQGoUpGradeUtils.h"
#include "updater/CKQUpdaterFiles.h"

#include <QPointer>
#include <QStringList>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QUrl;
class QPushButton;
class TKQSingleInstance;

class TKQIniFile;

// The updater's texts of its own refusals, from section "UPPRG" of "uplang.ini"; a file
// that lacks one (or leaves it empty) leaves it in English.
struct TKQUpdaterTexts
{
    QString stopped = QStringLiteral("The update was stopped.");                                     // UP_STOPPED
    QString startAsIs = QStringLiteral("That file was left as it was. Start the program as it is?"); // UP_STARTASIS
    QString badLevel = QStringLiteral("The language level in uplang.ini is not a whole number.");    // UP_BADLEVEL
    QString badName = QStringLiteral("refused: the name lies outside the program folder");           // UP_RFS_NAME
    QString notRequested = QStringLiteral("refused: a file that was not requested");                 // UP_RFS_NOTASKED
    QString notInflated = QStringLiteral("refused: the download is damaged");                        // UP_RFS_DAMAGED
    QString tooLarge = QStringLiteral("refused: the download is larger than any program file");      // UP_RFS_TOOLARGE
    QString badSignature = QStringLiteral("refused: the file carries no valid release signature");   // UP_RFS_UNSIGNED
    QString writeFailed = QStringLiteral("the file could not be written"); // UP_RFS_NOTWRITTEN

    static TKQUpdaterTexts read(const TKQIniFile& ini);
    // Why a download was refused.
    QString reason(TKQUpdaterFiles::TWriteResult r) const;
};

// The question of the box that ends an update after a refused download: what was
// refused and why, and whether to start the program that is there.
QString KQRefusalQuestion(const QString& refused, const TKQUpdaterTexts& texts = {});

class TKQGoUpdtForm : public QWidget, public TKQUpGradeReceiver, public TKQNetMsgSender
{
    Q_OBJECT
public:
    // What the window needs from its surroundings; tests replace the defaults.
    struct TSetup
    {
        QString programDir;                              // default: the folder of the running program
        QString updaterFile;                             // default: the running program's file
        QString clientProgram;                           // default: programDir + "/KQGo"
        QByteArray releasePublicKey;                     // default: the key the build was configured with
        TKQSingleInstance* instance = nullptr;           // the single-instance lock, released at the end
        std::function<void(const QString&)> showMessage; // default: a message box
        bool showWebPane = true;                         // the welcome page (off in tests)
        QString webLibrary;                              // the page's library; default: in programDir
        // Makes the welcome page's view; default: from webLibrary (a web engine).
        std::function<QWidget*(QWidget* parent, const QUrl& url)> makeWebPage;
        // How long the drawn window waits, the check not over, before its welcome page
        // is started: a run that hands over sooner starts no web engine. Files to come
        // start the page at once.
        int welcomeAfterMs = 150;
        int connectTimeoutMs = 15000; // a connection attempt
        int idleTimeoutMs = 60000;    // silence of a server before the exchange is complete
        int httpTimeoutMs = 10000;    // the address request

        // A download was refused: the text says which file and why; true starts the
        // client that is there (default: a yes/no box).
        std::function<bool(const QString&)> askStartClient;
    };

    explicit TKQGoUpdtForm(TSetup setup, QWidget* parent = nullptr);
    ~TKQGoUpdtForm() override;

    // False when start-up failed (message shown); the program then ends at once.
    bool createdOk() const { return m_createdOk; }

    // The window's state, as the updater keeps it.
    QString LNG_UPLV, LNG_WELCURL, LNG_UPCHECK, LNG_UPUPPRG, LNG_UPCONTING, LNG_UPCONTED, LNG_UPCANCEL, LNG_UPDOWNING,
        LNG_UPNETERROR;
    TKQUpdaterTexts LNG_OWN; // the texts of the updater's own refusals
    QList<UpServer_Info> UpSrv_List;
    QString UpSrv_Url;
    qint32 UpSrv_Port = -1;
    qint32 server_idx = 0;
    QStringList FileNM_List;
    qint32 Count_NeedDown = 0;
    bool isshow = false;

    // Progress of the message being received (fraction of its length).
    void set_UpDateProgess(float fraction);
    // A received message could not be handled: "error", then the end.
    void opt_Error(qint32 code);
    // Releases the single-instance lock and ends the program.
    void to_TerminateApp();

    // Start-up steps.
    bool do_ExtractIniRes();
    bool read_UpLangIni();
    // Puts the server named by the first entry's address page at the head of the list.
    static QList<UpServer_Info> reorderServers(const QList<UpServer_Info>& list, const QString& host, qint32 port);

    // The exchange.
    void to_StartUpGrade();
    void to_ConnectNextServer();
    void to_ReqUpGrade();
    void net_SendMsg(const QByteArray& Buf, qint32 Count) override;

    // Received messages (TKQUpGradeReceiver).
    bool set_LastFileList(const QStringList& names, const QStringList& versions) override;
    bool set_ReplaceFile(const QString& name, const QByteArray& content) override;
    void to_RecServNotWork(const QString& text) override;

    void opt_ToDownFile();
    void to_RunKQGo();

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Button1 = nullptr;
    QFrame* Panel1 = nullptr;
    QWidget* WBS_HmWelCome = nullptr;
    // The welcome page inside WBS_HmWelCome: made once the window has been drawn and
    // stays (the check not over after welcomeAfterMs, or files to come) and there is a
    // page to show; gone with the run, after the client has been started.
    QWidget* welcomePage() const { return m_welcome; }

Q_SIGNALS:
    // The run is over; clientStarted tells whether the client was started.
    void terminated(bool clientStarted);

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FormCreate();
    void to_GetSvAddrAndPort(std::function<void()> then);
    void Client_SocketConnect();
    void Client_SocketError();
    void Client_SocketRead();
    void opt_netcommand(const TKQGONETSERMessage& msg);
    void showMessage(const QString& text);
    void endExchange();
    void finish(bool clientStarted);
    void startWelcomePage();
    void endWelcomePage();

    TSetup m_setup;
    std::unique_ptr<TKQUpdaterFiles> m_files;
    std::unique_ptr<TKQGoUpGradeUtils> NetTrans_Util;
    QTcpSocket* Client_Socket = nullptr;
    QNetworkAccessManager* IdHTTP1 = nullptr;
    QTimer m_watch;            // connection and silence time-outs
    QStringList m_outstanding; // requested names not yet received
    bool m_createdOk = false;
    bool m_finished = false;
    bool m_exchangeDone = false;  // nothing more is expected from the server
    QWidget* m_welcome = nullptr; // the welcome page's web view, owned by WBS_HmWelCome
    bool m_welcomeAsked = false;  // the window was drawn: the page's wait runs or ran
    QTimer m_welcomeWait;         // until the welcome page
    QString m_refused;            // the refused download and why, for the box that ends the exchange
};
