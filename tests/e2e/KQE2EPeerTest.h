// A local server on free ports for one test and logged-in clients built from the client's
// own protocol classes (KQE2EPeer.h), with the server's log.
#pragma once

#include "KQE2EPeer.h"
#include "kqserver/CKQLocalServer.h"

#include <gtest/gtest.h>
#include <memory>

class TKQE2EPeerTest : public ::testing::Test
{
protected:
    // Starts the server with the options the test set.
    void start()
    {
        options.gamePort = 0;
        options.udpPort = 0;
        server = std::make_unique<TKQLocalServer>(options);
        server->setLog([this](const QString& line) { log << line; });
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
    }
    std::unique_ptr<TKQE2EPeer> login(const QString& account)
    {
        auto p = std::make_unique<TKQE2EPeer>(server->gamePort(), account);
        EXPECT_TRUE(p->login()) << account.toStdString();
        return p;
    }
    bool logHas(const QString& part) const
    {
        for (const QString& line : log)
            if (line.contains(part))
                return true;
        return false;
    }
    static std::string joined(const QStringList& l) { return l.join(QStringLiteral("\n")).toStdString(); }

    TKQLocalServerOptions options;
    std::unique_ptr<TKQLocalServer> server;
    QStringList log;
};
