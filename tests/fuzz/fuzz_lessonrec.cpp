// The lesson recording reader. The input is tried both as a recording file (a zlib
// stream) and as record data already inflated. Promises: no reader looks outside the
// data; a record that checks has its fixed parts inside the data; every message read
// back is a whole message that encodes again to a frame that reads the same; a
// converted earliest-layout file checks as GSM sound.
#include "KQFuzz.h"
#include "roomkit/lesson/CKQGoRecdUtils.h"

#include <QtEndian>

#include <stdexcept>

namespace {
void readRecord(const QByteArray& data)
{
    qint32 sdtype = 0;
    const qint32 game = TKQGoRecdUtils::checkDataType(data, sdtype);
    KQ_FUZZ_CHECK(game == -1 || (game >= 1 && game <= 3));
    const QByteArray sound = TKQGoRecdUtils::get_SoundData(data, sdtype);
    const qint32 secs = TKQGoRecdUtils::get_RecTmVal(data);
    if (game > 0) {
        const qint64 L = qFromBigEndian<qint32>(data.constData() + 1);
        KQ_FUZZ_CHECK(L >= 0 && L + 13 <= data.size());
        KQ_FUZZ_CHECK(sound.size() == L);
        KQ_FUZZ_CHECK(TKQGoRecdUtils::Is_SdType_Ok(sdtype));
        (void)secs;
    }
    qint64 total = 0;
    for (const auto& m : TKQGoRecdUtils::get_MSGData(data)) {
        KQ_FUZZ_CHECK(m->isDecoded());
        const QByteArray again = m->create_NETMessage();
        total += again.size();
        TKQGONETSERMessage back(again);
        KQ_FUZZ_CHECK(back.isDecoded());
        KQ_FUZZ_CHECK(back.get_Type() == m->get_Type());
        KQ_FUZZ_CHECK(back.get_Head_Operation() == m->get_Head_Operation());
    }
    KQ_FUZZ_CHECK(total <= data.size());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = kqFuzzBytes(data, size);
    readRecord(QByteArray(bytes.constData(), bytes.size()));
    try {
        readRecord(TKQGoRecdUtils::crt_DeCompsMsgData(bytes, qint64(1) << 24));
    } catch (const std::runtime_error&) {
    }
    const QByteArray converted = TKQGoRecdUtils::convertOldLayout(bytes);
    if (!converted.isEmpty()) {
        qint32 sdtype = 0;
        const QByteArray d = TKQGoRecdUtils::crt_DeCompsMsgData(converted);
        const qint32 game = TKQGoRecdUtils::checkDataType(d, sdtype);
        KQ_FUZZ_CHECK(sdtype == KQREC_SD_GSM);
        KQ_FUZZ_CHECK(game == -1 || quint8(d[0]) == game);
    }
    return 0;
}
