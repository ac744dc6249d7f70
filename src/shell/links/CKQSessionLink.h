#pragma once
// The main window's link to the game session's connection: the login exchange over the
// game connection, the reading of what the server sends and its dispatch, the sending, the
// heartbeats and the no-answer watch, the UDP pre-connection and datagrams, and what a
// closed connection or an error result means. The window's part (the login frame, the
// hall, the rooms, the message boxes) is asked of the host.
#include "shell/rules/CKQConnectionRules.h"
#include "shell/rules/CKQSessionRules.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <span>

class TKQGOLangDic;
class TKQGoServerListDic;
class TKQGONETSERMessage;
class TKQSession;

// What the login frame holds for the login.
struct TKQLoginInputs
{
    bool haveFrame = false; // without a login frame the rest keeps its defaults
    bool byNick = false;    // the account is a nickname, not an id
    qint32 kind = 0;        // the account's kind as the frame gives it
    QString account;
    QString password;
    QString mark = QStringLiteral("alias"); // the account's mark as the login sends it
    int server = 0;                         // index in the server list
    int route = 0;                          // 0 the first route, 1 the second
};

class IKQSessionLinkHost
{
public:
    virtual ~IKQSessionLinkHost() = default;
    virtual const TKQGOLangDic& lang() const = 0;
    virtual TKQGoServerListDic& serverList() const = 0;
    // How long the server may stay silent before the connection counts as lost (ms).
    virtual int noAnswerInterval() const = 0;
    virtual int heartbeatInterval() const = 0;
    // Runs f; an exception is reported in the log (or as a fatal failure) and goes no further.
    virtual void guarded(const char* where, const std::function<void()>& f) = 0;
    virtual void reportFailure(const char* where, const QString& what) = 0;
    // The program is ending: a closed connection is its own doing.
    virtual bool terminating() const = 0;
    virtual bool atLoginPanel() const = 0;
    virtual TKQLoginInputs loginInputs() const = 0;
    // The route hint came (in the session's ClientNtRnd_SrvIP): the login frame shows it.
    virtual void routeHintArrived() = 0;

    // ---- the login's steps ----
    // A login starts: nothing of the session before stays.
    virtual void loginStarts() = 0;
    // The login went out: the hall and the contest area are made while the server answers.
    virtual void loginSent() = 0;
    // The login was taken (or waits): the account is remembered.
    virtual void rememberAccount() = 0;
    // The login was refused: the login frame's controls come back.
    virtual void loginFailed() = 0;
    // The account has no profile yet: the login frame asks for it.
    virtual void profileAsked(qint32 kind) = 0;
    virtual void showMessage(const QString& text) = 0;
    // The wait box while the data comes in.
    virtual void showWait(const QString& text) = 0;

    // The dictionary is loaded (before it is, lang() is an empty one).
    virtual bool haveLang() const = 0;
    // A failure nothing survives: the user is told text and the program ends.
    virtual void fatalFailure(const QString& text) = 0;

    // ---- what the session's timers ask ----
    // The contest rooms of the user's own contest games (none without a hall).
    virtual QList<qint32> ownContestRooms() const = 0;
    virtual bool roomOpen(qint32 rmid) const = 0;
    // Asks to enter room rmid, as a click in the hall does.
    virtual void enterRoom(qint32 rmid) = 0;
    // The progress of a large frame coming in (its operation, its length, the bytes so far)
    // for the list that waits for it.
    virtual void frameProgress(qint32 msghd, qint32 msgsize, qint32 recsize) = 0;
    // A recorded lesson too long to be received was passed over (its reply's operation and
    // length): the list that asked for it says so.
    virtual void framePassedOver(qint32 msghd, qint32 msgsize) = 0;

    // ---- the end of a session ----
    // The connection was lost: when leaveSession the rooms answer the loss and the session's
    // windows go; then the login frame shows ready for a new login.
    virtual void connectionLost(bool leaveSession) = 0;
    // A datagram of the lesson rooms' voice.
    virtual void voiceDatagram(const QByteArray& data) = 0;

    // ---- reactions to error results ----
    // A refused exchange or sending of contest money (op of TKQZRAreaMoney).
    virtual void contestMoneyRefused(qint32 op, const QString& text) = 0;
    // A user search that found nothing may search again.
    virtual void searchMayRetry() = 0;
    // The hall's automatic game requests stop.
    virtual void stopAutoApply() = 0;
    // Asks whether to log out and in again; true: the session ends for a new login.
    virtual bool askRelogin(const QString& text) = 0;
    virtual void reloginAfterError() = 0;
};

class TKQSessionLink : public QObject
{
public:
    TKQSessionLink(TKQSession& session, IKQSessionLinkHost& host, QObject* parent = nullptr);
    ~TKQSessionLink() override;

    // Watches the session's game connection (made anew for every session).
    void watchConnection();
    // Reads what the connection has into the frame queue.
    void read();
    // Runs work (long, on this thread) while the connection is read beside it on a thread of
    // its own, its bytes handed to the frame queue in order when work ends, or before, when
    // an event loop wakes during it. Meant for while the queue is held: what comes waits
    // there, read, instead of in the sender.
    void readBeside(const std::function<void()>& work);
    // The login frame's account into the own user, then the login.
    void loginFromFrame();
    // Asks the page that tells which route suits the user's network (the server list's
    // hint address), when the list names one.
    void fetchRouteHint();
    // Connects to the chosen server's route; the login goes out once connected.
    void login();
    // Sends the login request (the connection is made).
    void sendLogin();
    // The server's answer to the login.
    void loginAnswer(qint32 lgrst, qint32 pmtm);
    void logOut();
    // Closes the connection for a new login: while then runs, the closing is the program's own.
    void closeForRelogin(const std::function<void()>& then);
    // The connection closed or failed.
    void connectionClosed();
    // The server sent a frame length that cannot be.
    void streamBroken();

    // Wires the session's timers (made by its makeTimers) to their work: the heartbeat, the
    // no-answer watch, the check-in to the own contest games' rooms, the UDP keep-alive, the
    // chat ban's countdown, the online time and the wait before a reward room.
    void watchTimers();
    // A failure raised while received message msghd was handled (-1: at another event):
    // logged, or when the memory ran out, told to the user before the program ends.
    void failure(const std::exception& e, qint32 msghd);
    // The queue's progress with a large frame.
    void frameProgress(qint32 msghd, qint32 msgsize, qint32 recsize);
    // The queue passed over a recorded lesson too long to be received; the session goes on.
    void framePassedOver(qint32 msghd, qint32 msgsize);

    // ---- heartbeats and the no-answer watch ----
    // The hall is shown: a heartbeat, then one every interval, and the watch.
    void startHeartbeats();
    void sendHeartbeat();
    // The server answered: the watch starts again.
    void restartNoAnswerWatch();
    // The server did not answer in time: it is told, and the connection counts as lost.
    void noAnswer();
    void sendNoAnswer();
    void sendGameHeartbeat(qint32 rmid, qint32 bstime, qint32 secct);

    // ---- UDP ----
    // The login went through: the own id goes to the server's UDP end point every second
    // until the server has seen it.
    void preConnectUdp();
    void udpConfirmed();
    void sendUdp(const QHostAddress& host, quint16 port, const QByteArray& bytes);
    // To the server's UDP end point.
    void sendUdpToServer(const QByteArray& bytes);
    void readUdp();
    // The server's UDP end point as resolved at login.
    const QHostAddress& udpServer() const { return m_udpServer; }

    // ---- sending and dispatch ----
    void send(const QByteArray& bytes, qint32 count);
    void receive(const TKQGONETSERMessage& msg);
    void receiveRun(std::span<const std::unique_ptr<TKQGONETSERMessage>> run);
    // An error result of operation msghead.
    void error(qint32 msghead, qint32 errorcode);
    // Whether a handler of what the connection sent is running, as its bytes are read or in
    // a later turn the queue takes them in (a notice shown now must not stop the reading).
    bool reading() const;

private:
    void lookUpUdpServer();

    TKQSession& m_session;
    IKQSessionLinkHost& m_host;
    QHostAddress m_udpServer;
    int m_udpLookup = -1; // the host-name lookup of m_udpServer in flight
    int m_reading = 0;
};
