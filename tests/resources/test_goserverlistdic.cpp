/*
 * Checks how an ini text becomes the server list: servers with their routes, the address URL and
 * an error text. The tests either write servnet.ini into a temporary folder and load that folder,
 * or hand over ini text directly, and then read the dictionary's public members. A folder load
 * that succeeds removes the file, while a rejected file stays on disk.
 */
#include "resources/CKQGoServerListDic.h"

#include "CKQDicTestFolder.h"
#include "platform/CKQIniFile.h"

namespace {

TEST(ServerList, DropsServersWithoutRoutesAndReadsRoutes)
{
    TKQDicTestFolder dir;
    // Key numbers start at 1: SEVPORT2_1 is the port of server 2, route 1. Server 1 has a route
    // count of 0 and is dropped, so server 2 ends up at index 0 of the list.
    dir.write("servnet.ini", "[TEST]\nSERVERCOUNT=2\nSERVERIPURL=http://route-example/ip\n"
                             "SERVERID1=s1\nSEVNAME1=First\nSEVRTCT1=0\n"
                             "SERVERID2=s2\nSEVNAME2=Second\nSEVRTCT2=2\n"
                             "SEVRTNAME2_1=Line A\nSEVADDRESS2_1=10-0-0-1\nSEVPORT2_1=7000\nSEVUDPPORT2_1=7001\n"
                             "SEVRTNAME2_2=Line B\nSEVADDRESS2_2=127-0-0-1\n");
    TKQGoServerListDic dic(dir.folder());
    EXPECT_TRUE(dic.load_Error().isEmpty());
    ASSERT_EQ(dic.Server_List.size(), 1u);
    const TKQGoServerInfo& s = *dic.Server_List[0];
    EXPECT_EQ(s.Server_ID, "s2");
    EXPECT_EQ(s.Server_Name, "Second");
    ASSERT_EQ(s.Server_Rount.size(), 2);
    EXPECT_EQ(s.Server_Rount[0].SRount_Name, "Line A");
    EXPECT_EQ(s.Server_Rount[0].SRount_IP, "10.0.0.1");
    EXPECT_EQ(s.Server_Rount[0].SRount_PORT, 7000);
    EXPECT_EQ(s.Server_Rount[0].SRount_UdpPt, 7001);
    EXPECT_EQ(s.Server_Rount[1].SRount_IP, "127.0.0.1");
    EXPECT_EQ(s.Server_Rount[1].SRount_PORT, 0); // missing ports give 0
    EXPECT_EQ(s.Server_Rount[1].SRount_UdpPt, 0);
    EXPECT_EQ(dic.SrvIpNt_CltUrl, "http://route.example/ip");
    // Loading selects no server: the index is still -1 although the list is usable, so it is no
    // valid subscript straight after a load.
    EXPECT_EQ(dic.Server_Index, -1);
    EXPECT_EQ(dic.SrvRount_Index, 0);
    EXPECT_TRUE(dic.is_Usable());
    EXPECT_FALSE(dir.exists("servnet.ini"));
}

TEST(ServerList, RouteCountThatIsNotANumberRejectsTheFile)
{
    TKQDicTestFolder dir;
    // Server 1 is valid on its own; the bad count of server 2 must still discard it.
    dir.write("servnet.ini", "[TEST]\nSERVERCOUNT=2\nSEVNAME1=ok\nSEVRTCT1=1\nSEVADDRESS1_1=a\n"
                             "SEVNAME2=bad\nSEVRTCT2=two\n");
    TKQGoServerListDic dic(dir.folder());
    EXPECT_FALSE(dic.load_Error().isEmpty());
    EXPECT_TRUE(dic.load_Error().contains("SEVRTCT2"));
    EXPECT_TRUE(dic.Server_List.empty()); // nothing half-read is kept
    EXPECT_FALSE(dic.is_Usable());
    EXPECT_TRUE(dir.exists("servnet.ini"));
}

struct EmptyCase
{
    const char* name;
    const char* text;
};

class ServerListEmpty : public ::testing::TestWithParam<EmptyCase>
{};

// A server count that is missing, zero, negative or not a number gives an empty list, not an
// error, unlike a route count that isn't a number. The zero case also supplies SERVERIPURL, which
// still has to come out empty.
TEST_P(ServerListEmpty, GivesAnEmptyListWithoutError)
{
    TKQGoServerListDic dic(TKQIniFile::fromText(GetParam().text));
    EXPECT_TRUE(dic.load_Error().isEmpty());
    EXPECT_TRUE(dic.Server_List.empty());
    EXPECT_TRUE(dic.SrvIpNt_CltUrl.isEmpty());
    EXPECT_FALSE(dic.is_Usable());
}

INSTANTIATE_TEST_SUITE_P(Files, ServerListEmpty,
                         ::testing::Values(EmptyCase{"no file", ""},
                                           EmptyCase{"zero count", "[TEST]\nSERVERCOUNT=0\nSERVERIPURL=x\n"},
                                           EmptyCase{"negative count", "[TEST]\nSERVERCOUNT=-3\n"},
                                           EmptyCase{"count not a number", "[TEST]\nSERVERCOUNT=many\n"}));

TEST(ServerList, MissingRouteCountMeansNoRoutes)
{
    // An absent route count acts as 0 and drops the server; a count that is present but unreadable
    // is an error.
    TKQGoServerListDic dic(TKQIniFile::fromText("[TEST]\nSERVERCOUNT=1\nSEVNAME1=x\n"));
    EXPECT_TRUE(dic.load_Error().isEmpty());
    EXPECT_TRUE(dic.Server_List.empty());
}

TEST(ServerList, ShippedFileHasOneLocalServer)
{
    TKQDicTestFolder dir;
    dir.write("servnet.ini", TKQDicTestFolder::asset("servnet.ini"));
    TKQGoServerListDic dic(dir.folder());
    ASSERT_TRUE(dic.is_Usable()) << dic.load_Error().toStdString();
    ASSERT_EQ(dic.Server_List.size(), 1u);
    const TKQGoServerInfo& s = *dic.Server_List[0];
    EXPECT_FALSE(s.Server_Name.isEmpty());
    ASSERT_EQ(s.Server_Rount.size(), 1);
    EXPECT_EQ(s.Server_Rount[0].SRount_IP, "127.0.0.1");
    EXPECT_GT(s.Server_Rount[0].SRount_PORT, 0);
    EXPECT_GT(s.Server_Rount[0].SRount_UdpPt, 0);
}

} // namespace
