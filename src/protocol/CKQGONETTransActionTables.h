// The dispatcher's rows as data (the rows themselves are in the .cpp).
#pragma once

#include <QtGlobal>
#include <cstddef>
#include <iterator>
#include <limits>

// Message type of the rows that match an operation whatever the type.
constexpr qint32 KQ_ANY_TYPE = -1;
// No second operation or id in a row.
constexpr qint32 KQ_NO_SECOND = std::numeric_limits<qint32>::min();

// A receive row: message type (or KQ_ANY_TYPE) and operation -> action class.
struct TKQRecvRow
{
    qint32 msgType;
    qint32 operation;
    const char* actionName;
    qint32 operation2 = KQ_NO_SECOND; // a second operation the row matches
};

// A send row: transaction id -> action class.
struct TKQSendRow
{
    qint32 trsId;
    const char* actionName;
    qint32 trsId2 = KQ_NO_SECOND; // a second id the row matches
};

extern const TKQRecvRow KQ_RECV_ROWS_GO[];
extern const size_t KQ_RECV_ROWS_GO_COUNT;
extern const TKQRecvRow KQ_RECV_ROWS_CCHS[];
extern const size_t KQ_RECV_ROWS_CCHS_COUNT;
extern const TKQRecvRow KQ_RECV_ROWS_ICHS[];
extern const size_t KQ_RECV_ROWS_ICHS_COUNT;
extern const TKQSendRow KQ_SEND_ROWS_GO[];
extern const size_t KQ_SEND_ROWS_GO_COUNT;
extern const TKQSendRow KQ_SEND_ROWS_CCHS[];
extern const size_t KQ_SEND_ROWS_CCHS_COUNT;
extern const TKQSendRow KQ_SEND_ROWS_ICHS[];
extern const size_t KQ_SEND_ROWS_ICHS_COUNT;
