// The three entry points of the codec library, bound by name at run time.
// One encoder and one decoder per process; "_ilbc_init@0" resets both. The linker reads
// an '@' in a name as a symbol version, so the entry points are linked as "_ilbc_init_0"
// and so on, and renamed after linking (tools/CKQSymbolNamer.cpp).
#include "CKQIlbcDecoder.h"
#include "platform/CKQVersionMark.h"
#include "CKQIlbcEncoder.h"

#include <cstdint>

namespace {

kqilbc::TKQIlbcEncoder& encoder()
{
    static kqilbc::TKQIlbcEncoder e;
    return e;
}

kqilbc::TKQIlbcDecoder& decoder()
{
    static kqilbc::TKQIlbcDecoder d;
    return d;
}

} // namespace

#define KQ_EXPORT __attribute__((visibility("default")))

extern "C" {
// () -> non-zero: the codec is ready.
KQ_EXPORT unsigned char kqIlbcInit() __asm__("_ilbc_init_0");
// (160 samples in, 38 bytes out) -> bytes written.
KQ_EXPORT int32_t kqIlbcEncoder(const int16_t* pcm, unsigned char* frame) __asm__("_ilbc_encoder_8");
// (38 bytes in, 160 samples out); a null frame is a lost one and is concealed.
KQ_EXPORT void kqIlbcDecoder(const unsigned char* frame, int16_t* pcm) __asm__("_ilbc_decoder_8");
}

unsigned char kqIlbcInit()
{
    encoder().reset();
    decoder().reset();
    return 1;
}

int32_t kqIlbcEncoder(const int16_t* pcm, unsigned char* frame)
{
    if (pcm == nullptr || frame == nullptr)
        return 0;
    return encoder().encode(pcm, frame);
}

void kqIlbcDecoder(const unsigned char* frame, int16_t* pcm)
{
    if (pcm == nullptr)
        return;
    decoder().decode(frame, pcm);
}
