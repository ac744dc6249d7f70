// Figures of the territory engine on the judged check set: agreement on points and on
// dead stones per board size and per kind of position (self-play games at their end,
// the same games one or two lines' length of moves before it and half a line to a line
// before it, hand-made positions), and the time of one estimate.
//
//     trt_figures [file] [-v] [-s name] [-e]
//         -v: one line per position; -s: the boards of the positions whose name holds name
//         (stones, judge, with -e the judge with the other side to move, engine); -e: on a
//         set that holds each position once with each side to move
//         (data/positions-by-side.txt), judge the engine, which is not told who moves,
//         against either verdict (see bothSides and tallyJudged); without -e each verdict
//         counts as a position of its own
#include "CKQTrtFigures.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>

int main(int argc, char** argv)
{
    std::string path = KQ_SOURCE_DIR "/bench/engine/data/positions.txt";
    bool verbose = false;
    bool eitherSide = false;
    std::string show;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-v") == 0)
            verbose = true;
        else if (std::strcmp(argv[i], "-e") == 0)
            eitherSide = true;
        else if (std::strcmp(argv[i], "-s") == 0 && i + 1 < argc)
            show = argv[++i];
        else
            path = argv[i];
    }
    const std::vector<TKQTrtJudged> positions = eitherSide ? bothSides(readJudged(path)) : readJudged(path);
    if (positions.empty()) {
        std::fprintf(stderr, "no positions in %s\n", path.c_str());
        return 1;
    }
    struct Row
    {
        int count = 0;
        double ms = 0;
        TKQTrtTally tally;
    };
    std::map<int, Row> bySize;
    std::map<std::string, Row> byKind;
    std::map<std::string, Row> byKindAndSize;
    Row all;
    const auto kindOf = [](const std::string& name) {
        const auto endsWith = [&](const char* tail) {
            const size_t n = std::strlen(tail);
            return name.size() >= n && name.compare(name.size() - n, n, tail) == 0;
        };
        return endsWith("-end")    ? "finished"
               : endsWith("-near") ? "near end"
               : endsWith("-late") ? "last moves"
                                   : "hand-made";
    };
    for (const TKQTrtJudged& p : positions) {
        TKQTrtEstimator e;
        layJudged(e, p);
        const auto start = std::chrono::steady_clock::now();
        const std::vector<int32_t> t = e.territory();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const TKQTrtTally tally = tallyJudged(p, t);
        const std::string kind = kindOf(p.name);
        for (Row* r : {&bySize[p.size], &byKind[kind],
                       &byKindAndSize[kind + (p.size < 10 ? ",  " : ", ") + std::to_string(p.size)], &all}) {
            ++r->count;
            r->ms += ms;
            r->tally.add(tally);
        }
        if (!show.empty() && p.name.find(show) != std::string::npos) {
            std::printf("%s%s\n", p.name.c_str(), p.toMove ? (p.toMove == 1 ? " black" : " white") : "");
            for (int y = 0; y < p.size; ++y) {
                std::string mine;
                for (int x = 0; x < p.size; ++x)
                    mine += ".bw."[t[size_t(x * p.size + y)] & 3];
                const std::string other = p.otherOwners.empty() ? "" : p.otherOwners[size_t(y)] + " ";
                std::printf("%s %s %s%s\n", p.stones[size_t(y)].c_str(), p.owners[size_t(y)].c_str(), other.c_str(),
                            mine.c_str());
            }
        }
        if (verbose)
            std::printf("%-40s %s points %6.2f%%  dead %3d/%3d  false dead %3d  %6.1f ms\n", p.name.c_str(),
                        p.toMove ? (p.toMove == 1 ? "b" : "w") : "-", tally.pointsPercent(), tally.deadFound,
                        tally.dead, tally.falseDead, ms);
    }
    std::printf("%-14s %9s %9s %14s %11s %11s\n", "set", "positions", "points %", "dead stones %", "false dead",
                "ms/estimate");
    auto print = [](const char* label, const Row& r) {
        std::printf("%-14s %9d %9.2f %8.2f (%4d) %11d %11.1f\n", label, r.count, r.tally.pointsPercent(),
                    r.tally.deadPercent(), r.tally.dead, r.tally.falseDead, r.ms / r.count);
    };
    for (const auto& [size, r] : bySize)
        print((std::to_string(size) + " lines").c_str(), r);
    for (const auto& [kind, r] : byKind)
        print(kind.c_str(), r);
    for (const auto& [kind, r] : byKindAndSize)
        print(kind.c_str(), r);
    print("all", all);
    return 0;
}
