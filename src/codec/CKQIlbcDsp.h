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
// Two passes over neighbouring LSFs: a pair closer than 0.039 (or crossed) is pulled apart,
// and all but the last are kept within 0.01 .. 3.14; every decoded set goes through it.
void lsfCheck(float* lsf);
// out = w * prev + (1 - w) * cur.
void interpolate(const float* prev, const float* cur, float w, float* out, int len);

// Filters x[0..n) in place through 1/A(z); hist holds the last kOrder outputs, oldest first.
void synthesisFilter(float* x, int n, const float* a, float* hist);
// Filters x[0..n) through A(z) into y; hist holds the last kOrder inputs, oldest first.
void analysisFilter(const float* x, int n, const float* a, float* y, float* hist);
// Zero-state all-pass filter B(z)/A(z) where B is A reversed: y[0..n) from x[0..n).
void allPassFilter(const float* x, int n, const float* a, float* y);

// The fixed second-order high-pass filters of the coder: zero and pole coefficients
// (pole[0] = 1), state of the last two inputs and outputs.
struct TKQHighPass
{
    const float* zero = hpi_zero_coefsTbl;
    const float* pole = hpi_pole_coefsTbl;
    float mem[4] = {};
    static TKQHighPass input() { return {hpi_zero_coefsTbl, hpi_pole_coefsTbl, {}}; }
    static TKQHighPass output() { return {hpo_zero_coefsTbl, hpo_pole_coefsTbl, {}}; }
    // out may be in.
    void filter(const float* in, float* out, int n);
};

// Start-state maximum for idxForMax: the scale that maps quantiser levels to samples.
float stateScale(int idxForMax);
// Decodes the start state: len samples of residual from the quantiser indices.
void stateConstruct(int idxForMax, const int* idx, const float* a, float* out, int len);

// Gain of stage `stage` (0..2) for index `index`, given the previous stage's gain.
float gainDequant(int stage, int index, float prevGain);
// Quantises `gain` for stage `stage`; returns the quantised gain and sets *index.
float gainQuant(int stage, float gain, float prevGain, int* index);
// Number of gain levels of a stage.
int gainLevels(int stage);

// The adaptive codebook built from a memory of past excitation, for targets of length len.
// Index layout: plain lags from len up, then (for 40-sample targets) augmented lags 20..39,
// then the same again taken from the memory passed through the expansion filter.
class TKQIlbcCodebook
{
public:
    // mem[0..memLen) ends right before the target.
    void build(const float* mem, int memLen, int len);
    // Vectors of one section (plain and augmented).
    int baseSize() const { return m_base; }
    // Plain vectors of one section.
    int plainCount() const { return m_plain; }
    // Number of vectors the index field can address (two sections).
    int size() const { return 2 * m_base; }
    // Vector `index` (0 <= index < 128 for 23-sample targets, < size() else) into out[0..len).
    void vector(int index, float* out) const;

private:
    float m_mem[kCbMemLen] = {};
    float m_filtered[kCbMemLen] = {};
    int m_memLen = 0;
    int m_len = 0;
    int m_plain = 0; // plain lags len .. memLen
    int m_base = 0;  // plain + augmented
};

// Reduced (7-bit) index of the later stages of the first 40-sample sub-block to its full
// codebook index and back.
int reducedToFull(int reduced);
int fullToReduced(int full);

// Builds one target from the codebook over mem with the stage indices and gains.
void codebookConstruct(const float* mem, int memLen, int len, const int* cbIndex, const int* gainIndex, float* out);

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

} // namespace kqilbc
