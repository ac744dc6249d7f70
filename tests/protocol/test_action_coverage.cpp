// Every action class the dispatcher's rows name is built, and every request row's
// class can send and every receive row's class can receive.
#include "protocol/CKQGONETActionEntry.h"
#include "protocol/CKQGONETTransActionTables.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(ActionCoverage, EveryRowOfTheDispatcherHasItsAction)
{
    struct Recv
    {
        const char* table;
        const TKQRecvRow* rows;
        size_t count;
    } recv[] = {
        {"Go and general", KQ_RECV_ROWS_GO, KQ_RECV_ROWS_GO_COUNT},
        {"Chinese chess", KQ_RECV_ROWS_CCHS, KQ_RECV_ROWS_CCHS_COUNT},
        {"international chess", KQ_RECV_ROWS_ICHS, KQ_RECV_ROWS_ICHS_COUNT},
    };
    struct Send
    {
        const char* table;
        const TKQSendRow* rows;
        size_t count;
    } send[] = {
        {"Go and general", KQ_SEND_ROWS_GO, KQ_SEND_ROWS_GO_COUNT},
        {"Chinese chess", KQ_SEND_ROWS_CCHS, KQ_SEND_ROWS_CCHS_COUNT},
        {"international chess", KQ_SEND_ROWS_ICHS, KQ_SEND_ROWS_ICHS_COUNT},
    };
    // Classes whose ids select them although they send nothing (their messages are built
    // elsewhere, or the request does not exist on the wire).
    const QSet<QByteArray> silent = {"TSAct_UMailGrp",        "TSAct_ZRCntPsScrIf",  "TSAct_ZRCntGrpCtPtIf",
                                     "TSAct_ZRCntGrpNowUsTb", "TSAct_ZRCntGrpScrIf", "TSAct_CmC_VtbOpe"};
    QSet<QByteArray> names;
    for (const Recv& t : recv)
        for (size_t i = 0; i < t.count; ++i) {
            names.insert(t.rows[i].actionName);
            const TKQActionEntry* e = KQ_FindAction(t.rows[i].actionName);
            EXPECT_NE(e, nullptr) << t.table << " receive row " << t.rows[i].msgType << ":" << t.rows[i].operation
                                  << " " << t.rows[i].actionName;
        }
    for (const Send& t : send)
        for (size_t i = 0; i < t.count; ++i) {
            names.insert(t.rows[i].actionName);
            const TKQActionEntry* e = KQ_FindAction(t.rows[i].actionName);
            EXPECT_NE(e, nullptr) << t.table << " send row " << t.rows[i].trsId << " " << t.rows[i].actionName;
            if (e && !silent.contains(t.rows[i].actionName)) {
                EXPECT_TRUE(e->send.sends())
                    << t.table << " send row " << t.rows[i].trsId << " " << t.rows[i].actionName << " sends nothing";
            }
        }
    EXPECT_EQ(names.size(), 725);
    EXPECT_TRUE(KQ_ActionsBuiltTwice().isEmpty()) << KQ_ActionsBuiltTwice().join(' ').constData();
    EXPECT_EQ(KQ_FindAction("TSAct_NoSuchAction"), nullptr); // a name no row gives
}

// Every class a chess receive row names reads what it gets (in the Go and general
// table a few classes ignore their messages on purpose).
TEST(ActionCoverage, EveryChessReceiveRowReads)
{
    const std::pair<const TKQRecvRow*, size_t> recv[] = {{KQ_RECV_ROWS_CCHS, KQ_RECV_ROWS_CCHS_COUNT},
                                                         {KQ_RECV_ROWS_ICHS, KQ_RECV_ROWS_ICHS_COUNT}};
    for (const auto& [rows, n] : recv) {
        for (size_t i = 0; i < n; ++i) {
            const TKQActionEntry* e = KQ_FindAction(rows[i].actionName);
            ASSERT_NE(e, nullptr) << rows[i].actionName;
            EXPECT_NE(e->receive, nullptr) << rows[i].actionName;
        }
    }
}
