// Clients started at the same moment from one program folder, as a player who opens two
// windows at once does: each reads the start-up pack's texts from the pack itself, and
// every one of them reaches the hall.
#include "KQE2EClient.h"

#include <QTemporaryDir>
#include <vector>

namespace {

class SharedFolderClients : public TKQE2EServerTest
{};

TEST_F(SharedFolderClients, ClientsStartedTogetherFromOneFolderAllReachTheHall)
{
    startServer({});
    ASSERT_FALSE(HasFatalFailure());
    for (int round = 0; round < 3; ++round) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        std::vector<std::unique_ptr<TKQE2EClient>> clients;
        for (const char* account : {"ann", "bob", "cat", "dan"})
            clients.push_back(std::make_unique<TKQE2EClient>(server->gamePort(), server->udpPort(),
                                                             QString::fromLatin1(account), folder.path()));
        for (const auto& c : clients)
            EXPECT_FALSE(c->waitFor(QStringLiteral("hall"), 30000).isEmpty())
                << "round " << round << ", " << c->id.toStdString() << ": " << c->all().toStdString();
    }
}

} // namespace
