// Trains the split LSF codebook from speech: reads raw 8000 Hz 16-bit mono files, runs
// the encoder's LPC analysis on every frame and clusters the LSF splits (LBG / k-means).
// Writes the C++ table to standard output.
//   kq_lsf_trainer file.raw... > CKQIlbcLsfCodebook.cpp
#include "../CKQIlbcDsp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

using namespace kqilbc;

namespace {

// Returns the LSF vectors of the usable frames of one file. A file that cannot be opened gives a
// message and an empty list, so the run goes on with the others. A last frame of fewer than 160
// samples is dropped.
std::vector<std::vector<float>> readLsfs(const char* path)
{
    std::vector<std::vector<float>> out;
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        std::fprintf(stderr, "cannot open %s\n", path);
        return out;
    }
    TKQBiquad hp = TKQBiquad::highPass(kInputHighPassHz, 8000.0f);
    float buf[kAnalysisLen] = {};
    short pcm[kBlockLen];
    while (std::fread(pcm, sizeof(short), kBlockLen, f) == size_t(kBlockLen)) {
        // The newest 80 samples move to the front as the past part of the window, and 160 new ones
        // follow them. This and the filter also run for frames that are skipped below, so the next
        // frame gets its true past.
        std::copy(buf + kBlockLen, buf + kAnalysisLen, buf);
        double e = 0;
        for (int i = 0; i < kBlockLen; ++i) {
            buf[kAnalysisLen - kBlockLen + i] = hp.step(pcm[i]);
            e += double(pcm[i]) * pcm[i];
        }
        // The mean square of the unfiltered samples is compared, so the limit is an RMS value of
        // 100.
        if (e / kBlockLen < 100.0 * 100.0)
            continue; // silence and near-silence carry little spectral information
        std::vector<float> lsf(kOrder);
        if (lpcAnalysis(buf, lsf.data()))
            out.push_back(lsf);
    }
    std::fclose(f);
    return out;
}

float dist(const float* a, const float* b, int dim)
{
    float d = 0;
    for (int i = 0; i < dim; ++i)
        d += (a[i] - b[i]) * (a[i] - b[i]);
    return d;
}

// Starts from the mean of the data and doubles the centroids (1, 2, 4 and so on up to size), with
// 30 k-means passes after each split. data holds vectors of dim values back to back and must not
// be empty, since the random pick draws from 0 to n - 1.
std::vector<float> lbg(const std::vector<float>& data, int dim, int size, std::mt19937& rng)
{
    const int n = int(data.size()) / dim;
    std::vector<float> cb(dim, 0.0f);
    for (int i = 0; i < n; ++i)
        for (int d = 0; d < dim; ++d)
            cb[d] += data[i * dim + d] / n;
    std::vector<int> assign(n);
    for (int cur = 1; cur < size;) {
        const int next = std::min(cur * 2, size);
        for (int c = cur; c < next; ++c) {
            const int src = c - cur;
            for (int d = 0; d < dim; ++d) {
                const float v = cb[src * dim + d];
                // The two halves of a split lie 0.2% to either side of the old centroid, so the
                // next pass can pull them apart.
                cb.push_back(v * 1.002f);
                cb[src * dim + d] = v * 0.998f;
            }
        }
        cur = next;
        for (int it = 0; it < 30; ++it) {
            std::vector<double> sum(size_t(cur) * dim, 0.0);
            std::vector<int> count(cur, 0);
            for (int i = 0; i < n; ++i) {
                int best = 0;
                float bd = dist(&data[i * dim], &cb[0], dim);
                for (int c = 1; c < cur; ++c) {
                    const float dd = dist(&data[i * dim], &cb[c * dim], dim);
                    if (dd < bd) {
                        bd = dd;
                        best = c;
                    }
                }
                assign[i] = best;
                count[best]++;
                for (int d = 0; d < dim; ++d)
                    sum[best * dim + d] += data[i * dim + d];
            }
            std::uniform_int_distribution<int> pick(0, n - 1);
            for (int c = 0; c < cur; ++c) {
                // An empty cluster has no mean to divide out. It restarts beside a random training
                // vector and can win members in the next pass.
                if (count[c] == 0) {
                    const int i = pick(rng);
                    for (int d = 0; d < dim; ++d)
                        cb[c * dim + d] = data[i * dim + d] * 1.001f;
                } else {
                    for (int d = 0; d < dim; ++d)
                        cb[c * dim + d] = float(sum[c * dim + d] / count[c]);
                }
            }
        }
    }
    return cb;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::vector<float>> all;
    for (int i = 1; i < argc; ++i) {
        auto v = readLsfs(argv[i]);
        all.insert(all.end(), v.begin(), v.end());
    }
    if (all.empty()) {
        std::fprintf(stderr, "no training frames\n");
        return 1;
    }
    std::fprintf(stderr, "%zu training vectors\n", all.size());
    // With a fixed seed the same files in the same order repeat the same picks. The splits share
    // the generator, so their order counts too.
    std::mt19937 rng(12345);
    // The array size is printed as fixed text and has to change together with kLsfCbSize and
    // kLsfDim. Messages go to stderr, which keeps them out of the generated source.
    std::printf("// Split LSF codebook of the 20 ms mode, trained on synthetic speech by\n"
                "// tools/CKQLsfTrainer.cpp (%zu frames). Radians.\n"
                "#include \"CKQIlbcTables.h\"\n\nnamespace kqilbc {\n\n"
                "const float kLsfCodebook[64 * 3 + 128 * 3 + 128 * 4] = {\n",
                all.size());
    // Offset of the current split within the 10 LSFs: 0, 3 and 6 for widths of 3, 3 and 4.
    int first = 0;
    for (int s = 0; s < kLsfSplits; ++s) {
        const int dim = kLsfDim[s];
        std::vector<float> data;
        for (const auto& v : all)
            data.insert(data.end(), v.begin() + first, v.begin() + first + dim);
        std::vector<float> cb = lbg(data, dim, kLsfCbSize[s], rng);
        // Sorted by the first coefficient, which makes the table easier to read.
        std::vector<int> order(kLsfCbSize[s]);
        for (int c = 0; c < kLsfCbSize[s]; ++c)
            order[c] = c;
        // The sort moves the indices in order; cb keeps its layout and its rows are printed
        // through order.
        std::sort(order.begin(), order.end(), [&](int a, int b) { return cb[a * dim] < cb[b * dim]; });
        std::printf("    // split %d: %d x %d\n", s, kLsfCbSize[s], dim);
        for (int c : order) {
            std::printf("   ");
            for (int d = 0; d < dim; ++d)
                std::printf(" %.6ff,", cb[c * dim + d]);
            std::printf("\n");
        }
        first += dim;
    }
    std::printf("};\n\n}  // namespace kqilbc\n");
    return 0;
}
