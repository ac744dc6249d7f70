// A main window in a program folder of its own (links to the built packs and
// libraries), its message boxes answered by the test, its server a fake one.
#pragma once

#include "controls/CKQWebPane.h"
#include "kqserver/CKQLocalServer.h"
#include "support/CKQFakeGameServer.h"
#include "support/KQBuildPacks.h"
#include "support/KQDeliveryRecorder.h"
#include "protocol/CKQTrsBodyReader.h"
#include "resources/CKQGoServerListDic.h"
#include "shell/window/CKQZRMForm.h"

#include "core/CKQGoUtils.h"
#include "roomkit/host/CKQGoFrameInterface.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// A plain board picture filling a test room, for the window's pictures.
inline void KQTestBoard(QWidget* room)
{
    auto* l = new QVBoxLayout(room);
    auto* board = new QLabel(room);
    board->setMinimumSize(420, 420);
    board->setStyleSheet(QStringLiteral("background: rgb(222,184,120); border: 2px solid rgb(90,60,20);"));
    l->addWidget(board, 0, Qt::AlignCenter);
}

class TKQShellFixture : public ::testing::Test
{
protected:
    // Links every pack, data file and library of the built program folder into dir.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        kqLinkBuildPacks(QDir(m_dir.path()));
    }

    // Creates the window; answers[kind] answers the boxes of that kind (1 otherwise).
    // tweak may change the setup before the window is made (its own boxes, a keyring).
    void createForm(const std::function<void(TZRMForm::TSetup&)>& tweak = {})
    {
        TZRMForm::TSetup setup;
        setup.programDir = m_dir.path() + QLatin1Char('/');
        setup.fetchRouteHint = false;
        setup.showSplash = false;
        setup.askUser = [this](int kind, const QString& text) {
            boxes.append({kind, text});
            return answers.value(kind, 1);
        };
        setup.openExternal = [this](const QUrl& url) { external.append(url); };
        setup.playWave = [this](const QByteArray& wave) { waves.append(wave); };
        if (tweak)
            tweak(setup);
        form = std::make_unique<TZRMForm>(setup);
        ASSERT_TRUE(form->createdOk());
        QObject::connect(form.get(), &TZRMForm::terminated, [this](int code) { terminatedCode = code; });
        QObject::connect(form.get(), &TZRMForm::voiceDatagram, [this](const QByteArray& d) { voice.append(d); });
    }

    // Points the first route of the first server at the fake server and the UDP socket.
    void routeToFakes(quint16 udpPort)
    {
        auto& route = form->SERVLIST_DIC()->Server_List[0]->Server_Rount[0];
        route.SRount_IP = QStringLiteral("127.0.0.1");
        route.SRount_PORT = server.port();
        route.SRount_UdpPt = udpPort;
        form->frame_login()->ComboBox_ServList->setCurrentIndex(0);
        form->frame_login()->RdNt_1->setChecked(true);
        // The login frame sends nothing without an account and a password.
        form->frame_login()->Edit_UserID->setText(QStringLiteral("alice"));
        form->frame_login()->Edit_UserPWD->setText(QStringLiteral("secret"));
    }

    // The local server on free ports, quiet, with the options choose sets; none when it
    // cannot listen.
    static std::unique_ptr<TKQLocalServer>
    startLocalServer(const std::function<void(TKQLocalServerOptions&)>& choose = {})
    {
        TKQLocalServerOptions options;
        options.gamePort = 0;
        options.udpPort = 0;
        if (choose)
            choose(options);
        auto local = std::make_unique<TKQLocalServer>(options);
        local->setLog([](const QString&) {});
        QString error;
        if (!local->start(&error)) {
            ADD_FAILURE() << error.toStdString();
            return nullptr;
        }
        return local;
    }
    // Logs the fixture's window in to the local server as account, its hall shown.
    void logInLocal(const TKQLocalServer& local, const QString& account)
    {
        auto& route = form->SERVLIST_DIC()->Server_List[0]->Server_Rount[0];
        route.SRount_IP = QStringLiteral("127.0.0.1");
        route.SRount_PORT = local.gamePort();
        route.SRount_UdpPt = local.udpPort();
        TFrameLogin* login = form->frame_login();
        login->ComboBox_ServList->setCurrentIndex(0);
        login->RdNt_1->setChecked(true);
        login->Edit_UserID->setText(account);
        login->Edit_UserPWD->setText(QStringLiteral("secret"));
        QTest::mouseClick(login->Btn_Login, Qt::LeftButton);
        // logged in once the hall is open for use: the login data is complete and its web
        // pages have started
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !form->is_AtLoginPanel() && form->hall() && form->PageControl_Main()->isEnabled() &&
                       !TKQWebPane::pagesHeld();
            },
            5000));
    }

    // The first room of the window that is a Room; none when there is none.
    template <class Room>
    Room* firstRoom() const
    {
        for (TKQGoFrameInterface* f : form->get_AllRoomFrame())
            if (auto* r = dynamic_cast<Room*>(f))
                return r;
        return nullptr;
    }

    // Operations of the frames the server received, in order.
    QList<qint32> receivedOps() const
    {
        QList<qint32> ops;
        for (const auto& m : server.received())
            ops.append(m->get_Head_Operation());
        return ops;
    }
    int countOp(qint32 op) const { return int(receivedOps().count(op)); }

    // Logs in: button, login reply 0, UDP confirmation, end of the login data.
    void logIn()
    {
        form->frame_login()->Edit_UserID->setText(QStringLiteral("alice"));
        form->frame_login()->Edit_UserPWD->setText(QStringLiteral("secret"));
        const int before = int(server.received().size());
        QTest::mouseClick(form->frame_login()->Btn_Login, Qt::LeftButton);
        ASSERT_TRUE(server.waitFor([&] { return int(server.received().size()) > before; }));
        server.sendBytes(loginReply(0));
        server.sendBytes(TKQFakeGameServer::frame(2, 109, std::make_unique<TKQGONETSERNullObject>()));
        server.sendBytes(TKQFakeGameServer::frame(1, 115, std::make_unique<TKQGONETSERNullObject>()));
        ASSERT_TRUE(server.waitFor([&] { return !form->is_AtLoginPanel(); }));
    }

    static QByteArray loginReply(qint32 result, qint32 period = 0)
    {
        auto body = std::make_unique<TKQGONETSERSequenceObject>();
        body->append(std::make_unique<TKQGONETSERIntegerObject>(result));
        body->append(std::make_unique<TKQGONETSERIntegerObject>(period));
        body->append(std::make_unique<TKQGONETSERStringObject>(QStringLiteral("ok")));
        return TKQFakeGameServer::frame(1, 1, std::move(body));
    }

    QStringList boxTexts() const
    {
        QStringList t;
        for (const auto& b : boxes)
            t.append(b.second);
        return t;
    }

    QTemporaryDir m_dir;
    TKQFakeGameServer server;
    std::unique_ptr<TZRMForm> form;
    QList<QPair<int, QString>> boxes;
    QMap<int, int> answers;
    QList<QByteArray> voice;
    QList<QUrl> external;    // addresses given to the desktop's browser
    QList<QByteArray> waves; // sounds the window played, in order
    int terminatedCode = -1;
};

// A main window logged in as account to a local server of its own, shown.
class TKQLocalLoggedInFixture : public TKQShellFixture
{
protected:
    void logInAs(const QString& account)
    {
        local = startLocalServer();
        ASSERT_TRUE(local);
        createForm();
        logInLocal(*local, account);
        form->resize(1200, 800);
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        local.reset();
    }

    std::unique_ptr<TKQLocalServer> local;
};

// A main window logged in to the fake server, its hall shown.
class TKQLoggedInFixture : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        createForm();
        routeToFakes(0);
        logIn();
    }
};
