// A stand-in for the voice codec library with its three entry points: init answers 1
// (0 when built with KQ_FAKE_INIT_FAILS), the encoder writes a 38-byte frame that
// carries the first sample, the decoder fills 160 samples with the first byte.
#include <cstdint>

#define KQ_FAKE_EXPORT extern "C" __attribute__((visibility("default")))

// Linked with '_' in place of the '@' of the real names; renamed after linking.
KQ_FAKE_EXPORT unsigned char fakeInit() __asm__("_ilbc_init_0");
KQ_FAKE_EXPORT int32_t fakeEncoder(const int16_t* pcm, unsigned char* frame) __asm__("_ilbc_encoder_8");
KQ_FAKE_EXPORT void fakeDecoder(const unsigned char* frame, int16_t* pcm) __asm__("_ilbc_decoder_8");

unsigned char fakeInit()
{
#ifdef KQ_FAKE_INIT_FAILS
    return 0;
#else
    return 1;
#endif
}

int32_t fakeEncoder(const int16_t* pcm, unsigned char* frame)
{
    for (int i = 0; i < 38; ++i)
        frame[i] = static_cast<unsigned char>(pcm[0] + i);
    return 38;
}

void fakeDecoder(const unsigned char* frame, int16_t* pcm)
{
    for (int i = 0; i < 160; ++i)
        pcm[i] = frame[0];
}
