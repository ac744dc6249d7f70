// Sizes and constant tables of the iLBC coder in its 20 ms mode.
#pragma once

#include <cstdint>

namespace kqilbc {

constexpr int kBlockLen = 160;                        // samples per frame (20 ms at 8000 Hz)
constexpr int kSubLen = 40;                           // samples per sub-block
constexpr int kSubCount = 4;                          // sub-blocks per frame
constexpr int kCodedSubCount = 2;                     // 40-sample sub-blocks coded with the adaptive codebook
constexpr int kStateShortLen = 57;                    // start-state samples coded by scalar quantisation
constexpr int kStateLen = 80;                         // the two sub-blocks that hold the start state
constexpr int kExtraLen = kStateLen - kStateShortLen; // 23 samples beside the start state
constexpr int kOrder = 10;                            // LPC order
constexpr int kLpcLen = kOrder + 1;                   // coefficients of one A(z), a[0] = 1
constexpr int kLsfSplits = 3;                         // split vector quantiser of the LSFs
constexpr int kStages = 3;                            // stages of the adaptive codebook search
constexpr int kCbMemLen = 147;                        // codebook memory for 40-sample targets
constexpr int kStateMemLen = 85;                      // codebook memory for the 23-sample target
constexpr int kCbFilterLen = 8;                       // taps of the codebook expansion filter
constexpr int kCbHalfFilterLen = 4;
constexpr int kAugmentedCount = 20; // augmented vectors (lags 20..39) of a 40-sample codebook
constexpr int kRestrictedBase = 44; // plain lags searched in the reduced stages
constexpr int kFrameBytes = 38;     // one coded frame
constexpr int kFrameBits = kFrameBytes * 8;

constexpr float kChirpSyntDenum = 0.9025f;   // bandwidth expansion before LSF conversion
constexpr float kChirpWeightDenum = 0.4222f; // perceptual weighting filter A(z/g)
constexpr float kLsfMinDistance = 0.039f;    // smallest gap between neighbouring LSFs
constexpr float kLsfMin = 0.01f;
constexpr float kLsfMax = 3.14f;
constexpr float kInputHighPassHz = 20.0f;  // encoder input high-pass corner
constexpr float kOutputHighPassHz = 10.0f; // decoder output high-pass corner

// Split sizes of the LSF quantiser: dimensions and codebook sizes.
extern const int kLsfDim[kLsfSplits];
extern const int kLsfCbSize[kLsfSplits];
// The LSF codebook: split 0 (64 x 3), split 1 (128 x 3), split 2 (128 x 4), radians.
extern const float kLsfCodebook[64 * 3 + 128 * 3 + 128 * 4];
// LSFs a coder starts from before its first frame.
extern const float kLsfMean[kOrder];
// Interpolation weight of the previous frame's LSFs for each sub-block.
extern const float kLsfWeight[kSubCount];

extern const float kStateFrgq[64];          // log10 of the start-state maximum, 6 bits
extern const float kStateSq3[8];            // start-state sample quantiser, 3 bits
extern const float kGainSq3[8];             // third-stage gain
extern const float kGainSq4[16];            // second-stage gain
extern const float kGainSq5[32];            // first-stage gain
extern const float kCbFilter[kCbFilterLen]; // codebook expansion filter

} // namespace kqilbc
