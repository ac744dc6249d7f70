// The iLBC decoder. The input is a run of received frames; a frame whose first byte is
// odd stands for a lost one. Promise: every frame decodes to samples (no crash, no
// reading past the frame, no undefined arithmetic).
#include "KQFuzz.h"
#include "codec/CKQIlbcDecoder.h"
#include "codec/CKQIlbcTables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kqilbc::TKQIlbcDecoder decoder;
    int16_t out[kqilbc::kBlockLen];
    for (size_t at = 0; at + 1 + kqilbc::kFrameBytes <= size; at += 1 + kqilbc::kFrameBytes) {
        const bool lost = data[at] & 1;
        unsigned char frame[kqilbc::kFrameBytes];
        memcpy(frame, data + at + 1, kqilbc::kFrameBytes);
        decoder.decode(lost ? nullptr : frame, out);
    }
    return 0;
}
