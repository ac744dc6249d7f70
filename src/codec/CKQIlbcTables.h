// Sizes and constant tables of the iLBC coder in its 20 ms mode. The numeric tables of the
// standard come from ilbc-20ms-tables.txt (generated header), under the names they have there.
#pragma once

#include "codec/CKQIlbcStandardTables.h"

#include <cstddef>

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
constexpr int kUlpClasses = 3;                        // classes of bit significance in a frame
constexpr int kCbMemLen = memLfTbl[0];                // codebook memory for 40-sample targets
constexpr int kStateMemLen = stMemLTbl[0];            // codebook memory for the 23-sample target
constexpr int kCbFilterLen = 8;                       // taps of the codebook expansion filter
constexpr int kCbHalfFilterLen = 4;
constexpr int kCbResRange = 34; // indices searched around the best one in the filtered section
constexpr float kCbMaxGain = 1.3f;
constexpr int kFrameBytes = 38; // one coded frame
constexpr int kFrameBits = kFrameBytes * 8;
constexpr int kAnalysisLen = 240; // LPC analysis window: 80 past samples and the frame
constexpr int kLpcLookBack = 60;

constexpr float kChirpSyntDenum = 0.9025f;   // bandwidth expansion before LSF conversion
constexpr float kChirpWeightDenum = 0.4222f; // perceptual weighting filter A(z/g)

static_assert(sizeof(cbfiltersTbl) / sizeof(float) == kCbFilterLen);
static_assert(sizeof(lpc_asymwinTbl) / sizeof(float) == kAnalysisLen);
static_assert(sizeof(lpc_lagwinTbl) / sizeof(float) == kLpcLen);
static_assert(sizeof(lsfmeanTbl) / sizeof(float) == kOrder);
static_assert(sizeof(lsf_weightTbl_20ms) / sizeof(float) == kSubCount);
static_assert(dim_lsfCbTbl[0] + dim_lsfCbTbl[1] + dim_lsfCbTbl[2] == kOrder);
static_assert(sizeof(lsfCbTbl) / sizeof(float) ==
              size_t(size_lsfCbTbl[0] * dim_lsfCbTbl[0] + size_lsfCbTbl[1] * dim_lsfCbTbl[1] +
                     size_lsfCbTbl[2] * dim_lsfCbTbl[2]));
static_assert(memLfTbl[0] == memLfTbl[1] && kStateMemLen < kCbMemLen);

} // namespace kqilbc
