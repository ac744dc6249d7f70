// Signal-processing building blocks shared by the iLBC encoder and decoder.
// An LPC polynomial is A(z) = a[0] + a[1] z^-1 + ... + a[10] z^-10 with a[0] = 1.
#pragma once

#include "CKQIlbcTables.h"

namespace kqilbc {

// Autocorrelation r[0..order] of x[0..n).
void autoCorrelation(const float* x, int n, float* r, int order);
// Levinson-Durbin recursion; a gets order+1 coefficients. A flat a (1, 0, ...) when r is unusable.
void levinsonDurbin(const float* r, float* a, int order);
// out[k] = in[k] * chirp^k.
void bandwidthExpand(const float* in, float* out, float chirp, int len);
// LPC polynomial to line spectral frequencies (radians, increasing). False when no
// ten roots were found; lsf is then left unchanged.
bool lpcToLsf(const float* a, float* lsf);
// Line spectral frequencies to an LPC polynomial.
void lsfToLpc(const float* lsf, float* a);
// Keeps the LSFs increasing, at least kLsfMinDistance apart and inside (kLsfMin, kLsfMax).
void lsfStabilise(float* lsf);
// out = w * prev + (1 - w) * cur.
void interpolate(const float* prev, const float* cur, float w, float* out, int len);

// Filters x[0..n) in place through 1/A(z); hist holds the last kOrder outputs, oldest first.
void synthesisFilter(float* x, int n, const float* a, float* hist);
// Filters x[0..n) through A(z) into y; hist holds the last kOrder inputs, oldest first.
void analysisFilter(const float* x, int n, const float* a, float* y, float* hist);
// Zero-state all-pass filter B(z)/A(z) where B is A reversed: y[0..n) from x[0..n).
void allPassFilter(const float* x, int n, const float* a, float* y);

// Second-order section y = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2) x.
struct TKQBiquad
{
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // A Butterworth high-pass with corner freq (Hz) at rate fs.
    static TKQBiquad highPass(float freq, float fs);
    float step(float x);
    void reset() { x1 = x2 = y1 = y2 = 0; }
    void flushTiny();
};

// Start-state maximum for idxForMax: the scale that maps quantiser levels to samples.
float stateScale(int idxForMax);
// Decodes the start state: len samples of residual from the quantiser indices.
void stateConstruct(int idxForMax, const int* idx, const float* a, float* out, int len);

// Gain of stage `stage` (0..2) for index `index`, given the previous stage's gain.
float gainDequant(int stage, int index, float prevGain);
// Index of the gain of stage `stage` closest to `gain` given the previous stage's gain.
int gainQuantIndex(int stage, float gain, float prevGain);
// Number of gain levels of a stage.
int gainLevels(int stage);

// The adaptive codebook built from a memory of past excitation, for targets of length len.
// Index layout: plain lags, then (for 40-sample targets) augmented lags 20..39, then the
// same again taken from the memory passed through the expansion filter.
class TKQIlbcCodebook
{
public:
    // mem[0..memLen) ends right before the target.
    void build(const float* mem, int memLen, int len);
    // Number of vectors.
    int size() const { return 2 * m_half; }
    // Vector `index` (0 <= index < size()) into out[0..len).
    void vector(int index, float* out) const;
    // True when `index` lies in the reduced set a 7-bit stage may address.
    bool inReducedSet(int index) const;

private:
    float m_mem[kCbMemLen] = {};
    float m_filtered[kCbMemLen] = {};
    int m_memLen = 0;
    int m_len = 0;
    int m_plain = 0; // plain lags len .. memLen
    int m_half = 0;  // plain + augmented
};

// Reduced (7-bit) index of a stage to its full codebook index and back (40-sample targets).
int reducedToFull(int reduced);
int fullToReduced(int full);

// Builds one target from the codebook over mem with the stage indices and gains.
// False when an index does not address the codebook.
bool codebookConstruct(const float* mem, int memLen, int len, const int* cbIndex, const int* gainIndex, float* out);

// One segment of a frame coded with the adaptive codebook, in coding order.
struct TKQIlbcSegment
{
    int pos = 0;           // first sample of the segment in the frame
    int len = 0;           // 23 or 40
    bool reversed = false; // coded backwards in time
    int memFrom = 0;       // decoded excitation [memFrom, memTo) the codebook is built from
    int memTo = 0;
    int memLen = 0; // codebook memory length (85 or 147)
    int sub = 0;    // sub-block whose filters apply
};
// The segments of a frame whose start state is in pair `start` (1..3); returns their count
// (the 23-sample segment first, then the 40-sample sub-blocks).
int planSegments(int start, int stateFirst, TKQIlbcSegment* segs);
// First sample of the start state.
int statePosition(int start, int stateFirst);
// Codebook memory of a segment from the decoded excitation res (time-reversed if needed).
void segmentMemory(const TKQIlbcSegment& seg, const float* res, float* mem);
// Reads a segment's samples in coding order from x, or writes them back into x.
void segmentRead(const TKQIlbcSegment& seg, const float* x, float* out);
void segmentWrite(const TKQIlbcSegment& seg, const float* in, float* x);

// Encoder LPC analysis of the last 240 samples (80 past, 160 current) into LSFs.
// False when the LSFs could not be found.
bool lpcAnalysis(const float* buf, float* lsf);
constexpr int kAnalysisLen = 240;

} // namespace kqilbc
