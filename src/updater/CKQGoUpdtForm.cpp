/*
 * Runs the updater's window from start-up to the hand-over to the client. Construction unpacks two
 * ini files and reads texts and servers; the first show then asks a web address for the preferred
 * server and tries the list in order. Replies come back through NetTrans_Util and opt_netcommand
 * into the receiver methods, which request the needed files, write them and start the client.
 * Message boxes run nested event loops, so m_exchangeDone keeps network events from starting
 * another attempt and m_finished makes late callbacks do nothing. The ways out meet in finish().
 */
#include "updater/CKQGoUpdtForm.h"

#include "core/CKQGoUtils.h"
#include "platform/CKQIniFile.h"
#include "platform/CKQResPack.h"
#include "platform/CKQUserFile.h"
#include "platform/CKQChildFiles.h"
#include "platform/CKQGlShareContext.h"
#include "platform/CKQSingleInstance.h"
#include "updater/CKQUpGradeWebPage.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <utility>
#include <cmath>

namespace {
// The service's web host, for the default welcome page and the missing-texts message.
const QString kServiceWebHost = QStringLiteral("www.kqgo.example");
const QString kPackFile = QStringLiteral("KQGOL.rcc");
const QString kServerIni = QStringLiteral("servnet.ini");
const QString kLangIni = QStringLiteral("uplang.ini");
constexpr int kServerIniResource = 200;
constexpr int kLangIniResource = 400;
constexpr qint64 kMaxAddressReply = 4096;

// Strips white space and control characters from both ends, so a reply with a line break before
// "host:80" and a zero byte after it gives "host:80". Characters inside stay, and a reply of
// nothing else gives an empty string because the second loop stops where the first one ended.
QString trimmedReply(const QByteArray& body)
{
    QString s = QString::fromUtf8(body);
    qsizetype a = 0, b = s.size();
    while (a < b && (s[a].isSpace() || s[a].category() == QChar::Other_Control))
        ++a;
    while (b > a && (s[b - 1].isSpace() || s[b - 1].category() == QChar::Other_Control))
        --b;
    return s.mid(a, b - a);
}

} // namespace

TKQUpdaterTexts TKQUpdaterTexts::read(const TKQIniFile& ini)
{
    TKQUpdaterTexts t;
    const QString s = QStringLiteral("UPPRG");
    const std::pair<const char*, QString*> keys[] = {
        {"UP_STOPPED", &t.stopped},       {"UP_STARTASIS", &t.startAsIs},       {"UP_BADLEVEL", &t.badLevel},
        {"UP_RFS_NAME", &t.badName},      {"UP_RFS_NOTASKED", &t.notRequested}, {"UP_RFS_DAMAGED", &t.notInflated},
        {"UP_RFS_TOOLARGE", &t.tooLarge}, {"UP_RFS_UNSIGNED", &t.badSignature}, {"UP_RFS_NOTWRITTEN", &t.writeFailed},
    };
    for (const auto& [key, text] : keys) {
        // A missing key and an empty value both leave the text that the structure was created
        // with, so these messages are not blanked by an incomplete language file.
        const QString own = ini.ReadString(s, QLatin1String(key), QString());
        if (!own.isEmpty())
            *text = own;
    }
    return t;
}

QString TKQUpdaterTexts::reason(TKQUpdaterFiles::TWriteResult r) const
{
    using R = TKQUpdaterFiles::TWriteResult;
    switch (r) {
    case R::BadName:
        return badName;
    case R::NotRequested:
        return notRequested;
    case R::NotInflated:
        return notInflated;
    case R::TooLarge:
        return tooLarge;
    case R::BadSignature:
        return badSignature;
    case R::WriteFailed:
        return writeFailed;
    // A written file has no refusal reason and gets the empty text below.
    case R::Written:
        break;
    }
    return QString();
}

// Builds three lines: the stopped text, the refused file with its reason and a full stop, and the
// question whether to start as is.
QString KQRefusalQuestion(const QString& refused, const TKQUpdaterTexts& texts)
{
    return texts.stopped + QLatin1Char('\n') + refused + QStringLiteral(".\n") + texts.startAsIs;
}

// Fills the gaps in the setup, builds the widgets and timers, and calls FormCreate last because
// that sets texts on the widgets and uses the completed setup.
TKQGoUpdtForm::TKQGoUpdtForm(TSetup setup, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
    , m_setup(std::move(setup))
{
    setObjectName(QStringLiteral("TKQGoUpdtForm"));
    // The program directory has to be settled first, since the default client path and web library
    // path are built from it.
    if (m_setup.programDir.isEmpty())
        m_setup.programDir = QCoreApplication::applicationDirPath();
    if (m_setup.updaterFile.isEmpty())
        m_setup.updaterFile = QCoreApplication::applicationFilePath();
    if (m_setup.clientProgram.isEmpty())
        m_setup.clientProgram = m_setup.programDir + QLatin1Char('/') + KQUpdNames::Client;
    if (m_setup.releasePublicKey.isEmpty())
        m_setup.releasePublicKey = TKQReleaseSignature::builtInPublicKey();
    if (m_setup.webLibrary.isEmpty())
        m_setup.webLibrary = m_setup.programDir + QLatin1Char('/') + QLatin1String(kKQUpGradeWebFile);
    if (!m_setup.makeWebPage)
        m_setup.makeWebPage = [library = m_setup.webLibrary](QWidget* parent, const QUrl& url) {
            return KQMakeUpGradeWebPage(library, parent, url);
        };

    setFixedSize(405, 167);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(220, 220, 220));
    setPalette(pal);
    setAutoFillBackground(true);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setGeometry(0, 0, 404, 106);
    WBS_HmWelCome = new QWidget(Panel1);
    WBS_HmWelCome->setObjectName(QStringLiteral("WBS_HmWelCome"));
    WBS_HmWelCome->setGeometry(2, 2, 400, 102);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(0, 105, 404, 26);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText); // file names come from the update server
    Label1->setGeometry(2, 140, 300, 20);

    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(311, 135, 91, 30);
    Button1->hide();
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);

    IdHTTP1 = new QNetworkAccessManager(this);
    // One timer watches the whole attempt: it is started with the connect time-out and restarted
    // with the idle time-out once the connection is up.
    m_watch.setSingleShot(true);
    m_welcomeWait.setSingleShot(true);
    connect(&m_welcomeWait, &QTimer::timeout, this, &TKQGoUpdtForm::startWelcomePage);
    connect(&m_watch, &QTimer::timeout, this, [this] {
        if (!m_finished && !m_exchangeDone)
            to_ConnectNextServer(); // a server that does not answer in time counts as failed
    });

    FormCreate();
}

TKQGoUpdtForm::~TKQGoUpdtForm() = default;

// Prepares what the exchange needs. m_createdOk is set as the last step, so after an early return
// showEvent starts no exchange and paintEvent asks for no page.
void TKQGoUpdtForm::FormCreate()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres the window in the area free of taskbars, which need not begin at 0. With a width
        // of 1920 from 0, x is (1920 - 405) / 2 = 757.
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    FileNM_List.clear();
    Count_NeedDown = 0;
    m_files = std::make_unique<TKQUpdaterFiles>(m_setup.programDir, m_setup.updaterFile,
                                                TKQReleaseSignature(m_setup.releasePublicKey));
    NetTrans_Util = std::make_unique<TKQGoUpGradeUtils>([this](const TKQGONETSERMessage& msg) { opt_netcommand(msg); },
                                                        [this](float f) { set_UpDateProgess(f); });

    if (!do_ExtractIniRes() || !read_UpLangIni())
        return;
    // The window's title is also what the taskbar shows; an application display name
    // would be appended to every later caption on this desktop.
    setWindowTitle(LNG_UPCHECK);
    Button1->setText(LNG_UPCANCEL);
    Label1->setText(LNG_UPCONTING);

    UpSrv_List = TKQGoServerListDic::read_UpServerList(m_setup.programDir + QLatin1Char('/') + kServerIni);
    if (UpSrv_List.isEmpty())
        return; // nothing to connect to: the updater ends without a message
    isshow = false;
    m_createdOk = true;
}

// Writes the server list and the language file from the resource pack into the program directory.
// It must run before read_UpLangIni and before the server list is read, as both take their data
// from these files; the first failure is shown and ends the start.
bool TKQGoUpdtForm::do_ExtractIniRes()
{
    const QString packPath = m_setup.programDir + QLatin1Char('/') + kPackFile;
    TKQResPack pack;
    if (!pack.Open(packPath)) {
        // A pack that is there but does not open is damaged.
        showMessage(packPath + (QFileInfo(packPath).isFile() ? QStringLiteral(" have error please redown")
                                                             : QStringLiteral("Not Found!")));
        return false;
    }
    const struct
    {
        int id;
        QString name;
    } texts[] = {{kServerIniResource, kServerIni}, {kLangIniResource, kLangIni}};
    for (const auto& t : texts) {
        const std::optional<QByteArray> bytes = pack.Item(TKQResPack::Kind::RawData, t.id);
        if (!bytes) {
            showMessage(packPath + QStringLiteral(" have error please redown"));
            return false;
        }
        const QString path = m_setup.programDir + QLatin1Char('/') + t.name;
        if (!KQWriteUserFile(path, *bytes)) {
            showMessage(QStringLiteral("Cannot write ") + path);
            return false;
        }
    }
    return true;
}

bool TKQGoUpdtForm::read_UpLangIni()
{
    const QString path = m_setup.programDir + QLatin1Char('/') + kLangIni;
    if (!QFileInfo::exists(path)) {
        showMessage(QStringLiteral("File [uplang.ini] not exist,try to down it from ") + kServiceWebHost);
        return false;
    }
    const TKQIniFile ini(path);
    const QString s = QStringLiteral("UPPRG");
    LNG_WELCURL = ini.ReadString(s, QStringLiteral("UP_WELCURL"),
                                 QStringLiteral("http://") + kServiceWebHost +
                                     QStringLiteral("/index.php/home/staticpage?p=welcm"));
    // The level stays a string here; it goes out with the update request and again with each file
    // request.
    LNG_UPLV = ini.ReadString(s, QStringLiteral("UP_LANGUAGELV"), QStringLiteral("1"));
    LNG_UPCHECK = ini.ReadString(s, QStringLiteral("UP_CHECK"), QString());
    LNG_UPUPPRG = ini.ReadString(s, QStringLiteral("UP_UPPRG"), QString());
    LNG_UPCONTING = ini.ReadString(s, QStringLiteral("UP_CONTING"), QString());
    LNG_UPCONTED = ini.ReadString(s, QStringLiteral("UP_CONTED"), QString());
    LNG_UPCANCEL = ini.ReadString(s, QStringLiteral("UP_CANCEL"), QString());
    LNG_UPDOWNING = ini.ReadString(s, QStringLiteral("UP_DOWNING"), QString());
    LNG_UPNETERROR = ini.ReadString(s, QStringLiteral("UP_NETERROR"), QString());
    LNG_OWN = TKQUpdaterTexts::read(ini);
    // The values have been read by now, and the next start unpacks the file again.
    QFile::remove(path);
    return true;
}

// Puts the announced server in front and keeps the others in order as fallbacks, without repeating
// it. From [A:1, B:2], the answer B:2 gives [B:2, A:1], and C:3 gives [C:3, A:1, B:2]. An empty
// list stays empty.
QList<UpServer_Info> TKQGoUpdtForm::reorderServers(const QList<UpServer_Info>& list, const QString& host, qint32 port)
{
    if (list.isEmpty())
        return list;
    QList<UpServer_Info> out;
    // The announced server has no web address of its own, so it takes over that of the first
    // entry.
    out.append(UpServer_Info{host, list.first().Up_URL, port});
    for (const UpServer_Info& e : list)
        if (e.Up_Addr != host || e.Up_Port != port)
            out.append(e);
    return out;
}

void TKQGoUpdtForm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (isshow || !m_createdOk)
        return;
    // Set before the start is queued, so hiding and showing the window again does not begin a
    // second exchange. The zero timer lets the show event finish first.
    isshow = true;
    QTimer::singleShot(0, this, &TKQGoUpdtForm::to_StartUpGrade);
}

void TKQGoUpdtForm::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    // The web engine starts after the window is on the screen, only for a page, and only
    // for one that will be looked at: the check usually hands over to the client before
    // the wait is over (an engine's start would hold the check and the hand-over up,
    // and its page would never be seen), files to come keep the window up.
    if (m_welcomeAsked || !m_createdOk || !m_setup.showWebPane)
        return;
    // Besides limiting this to one paint, the flag tells opt_ToDownFile that the wait has been
    // started and may be shortened.
    m_welcomeAsked = true;
    m_welcomeWait.start(Count_NeedDown > 0 ? 0 : m_setup.welcomeAfterMs);
}

void TKQGoUpdtForm::startWelcomePage()
{
    const QUrl url(LNG_WELCURL.trimmed());
    // The state is checked again because the timer fires later: the form may have finished by
    // then, or a page may already exist.
    if (m_finished || m_welcome || !url.isValid() || url.isEmpty())
        return;
    QWidget* web = m_setup.makeWebPage(WBS_HmWelCome, url);
    if (!web)
        return; // the window goes on without its page
    web->setObjectName(QStringLiteral("WBS_HmWelComePage"));
    web->setGeometry(WBS_HmWelCome->rect());
    web->show();
    m_welcome = web;
}

void TKQGoUpdtForm::endWelcomePage()
{
    // The page's helper processes end with its view.
    delete std::exchange(m_welcome, nullptr);
}

void TKQGoUpdtForm::closeEvent(QCloseEvent* e)
{
    // The abort can emit disconnected and so queue another connection attempt; that attempt finds
    // m_finished set by the next call and returns.
    if (Client_Socket)
        Client_Socket->abort();
    finish(false);
    QWidget::closeEvent(e);
}

// Maps the fraction to the bar's 0 to 100: 0.256 gives 26. Values of 1 and above are capped, which
// matters when bytes of following frames are already buffered.
void TKQGoUpdtForm::set_UpDateProgess(float fraction)
{
    if (fraction >= 1.0f)
        ProgressBar1->setValue(ProgressBar1->maximum());
    else
        ProgressBar1->setValue(int(std::nearbyint(double(fraction) * ProgressBar1->maximum())));
}

// Ends the exchange after a message that could not be handled. A filled m_refused means that a
// file was turned down, and the user is asked whether to start the client anyway; otherwise a
// plain error is shown and the window closes.
void TKQGoUpdtForm::opt_Error(qint32 /*code*/)
{
    // This has to come before the abort, whose disconnected signal would otherwise count as a
    // failed server and queue the next attempt.
    endExchange();
    if (Client_Socket)
        Client_Socket->abort();
    if (!m_refused.isEmpty()) {
        // The files that are there are kept whole: the user may start them as they are.
        const QString text = KQRefusalQuestion(m_refused, LNG_OWN);
        // Shown as text: the question names files of the update server.
        const auto ask = [this](const QString& question) {
            QMessageBox box(QMessageBox::Question, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                            isVisible() ? this : nullptr);
            box.setTextFormat(Qt::PlainText);
            return box.exec() == QMessageBox::Yes;
        };
        const bool start = m_setup.askStartClient ? m_setup.askStartClient(text) : ask(text);
        // The window can be closed while the question is up; the client must not be started after
        // that.
        if (start && !m_finished) {
            to_RunKQGo();
            return;
        }
        close();
        return;
    }
    showMessage(QStringLiteral("error"));
    close();
}

// Ends without starting the client, and gives the single-instance hold back before terminated is
// emitted.
void TKQGoUpdtForm::to_TerminateApp()
{
    m_watch.stop();
    if (m_setup.instance)
        m_setup.instance->release();
    finish(false);
}

void TKQGoUpdtForm::endExchange()
{
    // Nothing that happens on the network from now on (also while a message is up)
    // starts another attempt.
    m_exchangeDone = true;
    m_watch.stop();
}

// The common end of the form. The first call wins, so terminated is emitted once, with the value
// of that call, even when a close event follows a hand-over.
void TKQGoUpdtForm::finish(bool clientStarted)
{
    if (m_finished)
        return;
    m_finished = true;
    m_watch.stop();
    m_welcomeWait.stop();
    if (Client_Socket) {
        // The signals are cut before the abort so that it does not call back into the form.
        Client_Socket->disconnect(this);
        Client_Socket->abort();
    }
    hide();
    endWelcomePage();
    Q_EMIT terminated(clientStarted);
}

// Uses the setup's function if there is one, otherwise a modal box. The box runs a nested event
// loop, so timers and socket signals still arrive until it is closed.
void TKQGoUpdtForm::showMessage(const QString& text)
{
    if (m_setup.showMessage)
        m_setup.showMessage(text);
    else {
        // Shown as text: a message can name files of the update server.
        QMessageBox box(QMessageBox::Information, windowTitle(), text, QMessageBox::Ok, isVisible() ? this : nullptr);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

void TKQGoUpdtForm::to_StartUpGrade()
{
    to_GetSvAddrAndPort([this] { to_ConnectNextServer(); });
}

// Asks the first entry's web address which server to try first, then calls then. A missing
// address, a failed request or an unusable answer leaves the list as it was and goes on; then is
// left out only if the form has finished meanwhile.
void TKQGoUpdtForm::to_GetSvAddrAndPort(std::function<void()> then)
{
    server_idx = 0;
    const QUrl url(UpSrv_List.isEmpty() ? QString() : UpSrv_List.first().Up_URL);
    if (!url.isValid() || url.scheme().isEmpty()) {
        then();
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(m_setup.httpTimeoutMs);
    QNetworkReply* reply = IdHTTP1->get(request);
    // The answer is a short "host:port"; a longer one, or one that trickles in past the
    // time-out, is cut off and counts as unusable.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxAddressReply)
            reply->abort();
    });
    // Limits the total time, where the transfer time-out above restarts with each progress.
    // Aborting emits finished with an error, so the handler below still continues the start. With
    // the reply as context, the timer's call is dropped once the reply is deleted.
    QTimer::singleShot(m_setup.httpTimeoutMs, reply, [reply] {
        if (reply->isRunning())
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, then] {
        reply->deleteLater();
        if (m_finished)
            return;
        // One byte more than the limit is read, so that a body of exactly 4096 bytes passes while
        // a longer one is recognised as too long.
        const QByteArray body = reply->read(kMaxAddressReply + 1);
        if (reply->error() == QNetworkReply::NoError && body.size() <= kMaxAddressReply) {
            TKQGoUtils::get_HtmlSvAddAndPort(trimmedReply(body), UpSrv_Url, UpSrv_Port);
            if (!UpSrv_Url.isEmpty() && UpSrv_Port >= 0)
                UpSrv_List = reorderServers(UpSrv_List, UpSrv_Url, UpSrv_Port);
        }
        then();
    });
}

// Drops the current connection and tries the next entry. server_idx moves on before an attempt
// starts, so an entry is used once; when the list is exhausted, the network error is shown and the
// window closes.
void TKQGoUpdtForm::to_ConnectNextServer()
{
    if (m_finished)
        return;
    m_watch.stop();
    if (Client_Socket) {
        // The old socket's signals are cut first, otherwise its abort would report a failure of
        // the attempt about to start. deleteLater is used because the socket may still be on the
        // call stack.
        Client_Socket->disconnect(this);
        Client_Socket->abort();
        Client_Socket->deleteLater();
        Client_Socket = nullptr;
    }
    // Half a frame or queued messages from the previous server must not mix with the next server's
    // stream, and files asked of it no longer count as requested.
    NetTrans_Util->clear();
    m_exchangeDone = false;
    m_outstanding.clear();
    while (server_idx < UpSrv_List.size()) {
        const UpServer_Info entry = UpSrv_List.at(server_idx++);
        if (entry.Up_Addr.isEmpty() || entry.Up_Port <= 0 || entry.Up_Port > 65535)
            continue; // cannot even be started: try the next one at once
        Client_Socket = new QTcpSocket(this);
        connect(Client_Socket, &QTcpSocket::connected, this, &TKQGoUpdtForm::Client_SocketConnect);
        connect(Client_Socket, &QTcpSocket::readyRead, this, &TKQGoUpdtForm::Client_SocketRead);
        connect(Client_Socket, &QTcpSocket::errorOccurred, this, &TKQGoUpdtForm::Client_SocketError);
        connect(Client_Socket, &QTcpSocket::disconnected, this, &TKQGoUpdtForm::Client_SocketError);
        // The watch is started before connecting, so that an error reported at once can stop it;
        // started afterwards, it would run on for a dead attempt.
        m_watch.start(m_setup.connectTimeoutMs);
        Client_Socket->connectToHost(entry.Up_Addr, quint16(entry.Up_Port));
        return;
    }
    showMessage(LNG_UPNETERROR);
    close();
}

void TKQGoUpdtForm::Client_SocketConnect()
{
    m_watch.start(m_setup.idleTimeoutMs);
    Label1->setText(LNG_UPCONTED);
    to_ReqUpGrade();
}

// Handles a failed, closed or broken connection by queuing the next attempt. It ignores signals
// after the exchange is over, such as the disconnect caused by the form's own abort.
void TKQGoUpdtForm::Client_SocketError()
{
    if (m_finished || m_exchangeDone)
        return;
    m_watch.stop(); // the attempt is over; its time-out must not skip the next server
    // Runs after the socket's own signal handling is over.
    QTimer::singleShot(0, this, &TKQGoUpdtForm::to_ConnectNextServer);
    // A failing socket can emit both errorOccurred and disconnected. Without this the second
    // signal would queue another attempt and a server would be skipped.
    if (Client_Socket)
        Client_Socket->disconnect(this);
}

void TKQGoUpdtForm::Client_SocketRead()
{
    QTcpSocket* socket = Client_Socket;
    if (!socket || m_finished)
        return;
    // Received data restarts the idle time-out, so a long download is not cut off while bytes keep
    // coming.
    m_watch.start(m_setup.idleTimeoutMs);
    const QByteArray bytes = socket->readAll();
    if (!NetTrans_Util->trs_NetReceive(bytes.constData(), qint32(bytes.size())))
        Client_SocketError(); // an impossible frame length ends this server's attempt
}

void TKQGoUpdtForm::to_ReqUpGrade()
{
    if (TKQGONETTransUpGradeRoot::do_SendTrs(KQTRS_UPG_REQUEST, {LNG_UPLV}, *this) != TKQSendResult::Sent) {
        // The watch must be stopped before the message is shown, or its time-out would connect to
        // the next server behind the box. The level is the same for the other servers, so trying
        // them would not help.
        endExchange();
        showMessage(LNG_OWN.badLevel);
        close();
    }
}

// Writes to the socket while it is connected; in other states the bytes are dropped without
// notice.
void TKQGoUpdtForm::net_SendMsg(const QByteArray& Buf, qint32 Count)
{
    if (Client_Socket && Client_Socket->state() == QAbstractSocket::ConnectedState)
        Client_Socket->write(Buf.constData(), Count);
}

void TKQGoUpdtForm::opt_netcommand(const TKQGONETSERMessage& msg)
{
    // The queue goes on handing out messages that were waiting when the form finished; they are
    // dropped here.
    if (m_finished)
        return;
    const qint32 result = TKQGONETTransUpGradeRoot::do_ReceiveTrs(msg, *this);
    if (result > 0)
        opt_Error(result);
}

// Compares the server's list with the local files and requests those needed. An empty list means
// there is nothing to update, and the client is started at once.
bool TKQGoUpdtForm::set_LastFileList(const QStringList& names, const QStringList& versions)
{
    FileNM_List.clear();
    if (names.isEmpty()) {
        to_RunKQGo();
        return true;
    }
    for (qsizetype i = 0; i < names.size(); ++i)
        if (m_files->isNeeded(names.at(i), versions.value(i)))
            FileNM_List.append(names.at(i));
    opt_ToDownFile();
    return true;
}

void TKQGoUpdtForm::opt_ToDownFile()
{
    Count_NeedDown = qint32(FileNM_List.size());
    if (Count_NeedDown == 0) {
        to_RunKQGo();
        return;
    }
    setWindowTitle(LNG_UPUPPRG);
    Label1->setText(FileNM_List.first() + QStringLiteral("  ") + LNG_UPDOWNING);
    // The names are recorded before the requests go out, since set_ReplaceFile accepts a file by
    // looking it up here. The requests are sent in one go, without waiting for replies in between.
    m_outstanding = FileNM_List;
    for (const QString& name : std::as_const(FileNM_List))
        TKQGONETTransUpGradeRoot::do_SendTrs(KQTRS_UPG_REQUESTFILE, {name, LNG_UPLV}, *this);
    // The window stays while the files come: its page comes now, after the requests.
    if (m_welcomeAsked && !m_welcome)
        m_welcomeWait.start(0);
}

bool TKQGoUpdtForm::set_ReplaceFile(const QString& name, const QByteArray& content)
{
    // A file is requested when a listed name is written to the same file (the updater's
    // names all go to the new updater's file).
    const QString target = TKQUpdaterFiles::targetName(name);
    const auto listed = std::find_if(m_outstanding.cbegin(), m_outstanding.cend(),
                                     [&](const QString& n) { return TKQUpdaterFiles::targetName(n) == target; });
    const bool requested = listed != m_outstanding.cend();
    const TKQUpdaterFiles::TWriteResult r = m_files->set_ReplaceFile(name, content, requested);
    if (r != TKQUpdaterFiles::TWriteResult::Written) {
        // The stored reason comes back in opt_Error: false becomes an error result, and the filled
        // m_refused selects the question to the user. One refused file therefore ends the update.
        m_refused = name + QStringLiteral(": ") + LNG_OWN.reason(r);
        Label1->setText(m_refused);
        return false;
    }
    // Takes out one entry, so a second copy of the same file would need an entry of its own. This
    // relies on Written being returned only for a requested file; otherwise listed would be the
    // end position.
    m_outstanding.removeAt(listed - m_outstanding.cbegin());
    --Count_NeedDown;
    if (Count_NeedDown > 0)
        Label1->setText(FileNM_List.value(FileNM_List.size() - Count_NeedDown) + QStringLiteral("  ") + LNG_UPDOWNING);
    else
        to_RunKQGo();
    return true;
}

void TKQGoUpdtForm::to_RecServNotWork(const QString& text)
{
    // Called before the message, so that the server closing the connection while the box is up
    // does not start an attempt with the next one.
    endExchange();
    showMessage(text);
    if (Client_Socket)
        Client_Socket->abort();
    to_TerminateApp();
}

// Hands over to the client. The exchange is ended first so that the abort starts no new attempt,
// and the instance is released and the handles are marked before the client starts, because it
// would meet both at its own start.
void TKQGoUpdtForm::to_RunKQGo()
{
    endExchange();
    if (Client_Socket)
        Client_Socket->abort();
    if (m_setup.instance)
        m_setup.instance->release(); // the client's own single-instance check must find it free
    // The client gets none of this program's files and sockets: a socket of the web
    // engine's helper processes held open by the client would keep them running.
    KQCloseFilesOnExec();
    QProcess client;
    client.setProgram(m_setup.clientProgram);
    client.setArguments({QStringLiteral("-NP")});
    client.setProcessEnvironment(KQEnvironmentForPrograms()); // it chooses its own drawing
    // A detached process is not tied to this QProcess object, so the client runs on after the
    // updater has ended.
    client.startDetached();
    // A welcome page, and its engine's end, go after the client has been started.
    finish(true);
}
