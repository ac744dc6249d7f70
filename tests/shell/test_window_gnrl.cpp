// The main window hands the general messages to the general bean's receiving half and
// offers its senders.
#include "CKQShellFixture.h"

#include "beans/CKQGnrlTrsBean.h"

class GnrlWindowTest : public TKQShellFixture
{};

TEST_F(GnrlWindowTest, ReceivedGeneralMessagesChangeTheSessionAndTheBeanSends)
{
    createForm();
    routeToFakes(0);
    logIn();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(KQGnrlTrsBean(), form->GnrlTrsBean());

    // The machine id is held by the server.
    server.sendBytes(TKQFakeGameServer::frame(1, 31, std::make_unique<TKQGONETSERBooleanObject>(true)));
    ASSERT_TRUE(server.waitFor([&] { return form->Is_BeRecHdId(); }));

    // A destroyed room lifts its first ban of each list.
    form->session().FbdRm_EnterList = {5, 7, 5};
    form->session().FbdRm_ChatList = {5};
    server.sendBytes(TKQFakeGameServer::frame(0, 991, std::make_unique<TKQGONETSERIntegerObject>(5)));
    ASSERT_TRUE(server.waitFor([&] { return form->session().FbdRm_ChatList.isEmpty(); }));
    EXPECT_EQ(form->session().FbdRm_EnterList, (QList<qint32>{7, 5}));

    // The automatic-game request reaches the server (operation 20).
    const int before = countOp(20);
    form->GnrlTrsBean()->dSnd_GrlGm_RdyOrCnl(0, false);
    EXPECT_TRUE(server.waitFor([&] { return countOp(20) > before; }));
}
