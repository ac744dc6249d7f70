// The frame cutter and the wire decoder. The input is a received byte stream, fed in
// pieces whose sizes come from its first byte. Promises: every frame cut is exactly its
// announced length; a broken stream cuts nothing more; a decoded frame encodes again to
// bytes that decode to the same encoding.
#include "KQFuzz.h"
#include "protocol/CKQGONETFrameCutter.h"
#include "protocol/CKQGONETSERMessage.h"

#include <QtEndian>
#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype piece = 1 + data[0] % 64;
    const QByteArray stream = kqFuzzBytes(data + 1, size - 1);
    TKQGONETFrameCutter cutter;
    for (qsizetype at = 0; at < stream.size(); at += piece) {
        cutter.append(QByteArrayView(stream).sliced(at, std::min(piece, stream.size() - at)));
        QByteArrayView frame;
        TKQGONETFrameCutter::TStep step;
        while ((step = cutter.next(frame)) == TKQGONETFrameCutter::TStep::Frame) {
            KQ_FUZZ_CHECK(frame.size() >= 4);
            KQ_FUZZ_CHECK(qFromBigEndian<qint32>(frame.data()) == frame.size() - 4);
            const TKQGONETSERMessage m(frame);
            if (!m.isDecoded())
                continue;
            const QByteArray again = m.create_NETMessage();
            const TKQGONETSERMessage back{QByteArrayView(again)};
            KQ_FUZZ_CHECK(back.isDecoded());
            KQ_FUZZ_CHECK(back.create_NETMessage() == again);
        }
        if (step == TKQGONETFrameCutter::TStep::Broken) {
            KQ_FUZZ_CHECK(cutter.isBroken());
            cutter.append(QByteArrayView("\0\0\0\0", 4));
            KQ_FUZZ_CHECK(cutter.next(frame) == TKQGONETFrameCutter::TStep::Broken);
            break;
        }
    }
    return 0;
}
