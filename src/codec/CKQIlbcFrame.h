// The parameters of one 20 ms iLBC frame and their 38-byte bit layout.
#pragma once

#include "CKQIlbcTables.h"

namespace kqilbc {

struct TKQIlbcFrame
{
    int lsf[kLsfSplits] = {};               // LSF split indices (6, 7, 7 bits)
    int start = 1;                          // sub-block pair of the start state, 1..3 (2 bits)
    int stateFirst = 0;                     // 1: the 57 state samples open the pair (1 bit)
    int idxForMax = 0;                      // start-state scale (6 bits)
    int stateIdx[kStateShortLen] = {};      // start-state samples (3 bits each)
    int extraCb[kStages] = {};              // codebook indices of the 23-sample segment
    int extraGain[kStages] = {};            // its gains
    int cb[kCodedSubCount][kStages] = {};   // codebook indices of the sub-blocks, full range
    int gain[kCodedSubCount][kStages] = {}; // their gains

    // Writes the frame in the three classes of bit significance, MSB first, with the
    // empty-frame bit (the last bit) clear. False when a value does not fit its field.
    bool pack(unsigned char* out) const;
    // Reads a frame. False when the empty-frame bit is set or the start state lies outside
    // the frame (start 0); the frame is then unusable.
    bool unpack(const unsigned char* in);
};

} // namespace kqilbc
