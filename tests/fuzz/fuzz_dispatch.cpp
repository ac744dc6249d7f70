// The dispatcher over every action: a received frame goes through the Go and general,
// contest and community, and chess tables with recording receivers behind them.
// Promise: whatever the frame, the actions refuse it or hand values on; nothing crashes.
#include "KQFuzz.h"
#include "protocol/CKQGONETSERMessage.h"
#include "protocol/CKQGONETTransActionRoot.h"
#include "support/KQChessRecorder.h"
#include "support/KQContestRecorder.h"
#include "support/KQGoRecorder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static KQGoRecorder go;
    static KQContestRecorder contest;
    static TKQChessRecorder chess;
    static const TKQTrsReceivers goReceivers = go.receivers();
    static const TKQTrsReceivers contestReceivers = contest.receivers();
    static const TKQTrsReceivers chessReceivers = chess.receivers();
    static const TKQGONETTransActionRoot roots[] = {TKQGONETTransActionRoot(goReceivers),
                                                    TKQGONETTransActionRoot(contestReceivers),
                                                    TKQGONETTransActionRoot(chessReceivers)};
    const TKQGONETSERMessage m(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!m.isDecoded())
        return 0;
    for (const TKQGONETTransActionRoot& root : roots)
        root.do_ReceiveTrs(m);
    go.calls.clear();
    contest.calls.clear();
    chess.calls.clear();
    return 0;
}
