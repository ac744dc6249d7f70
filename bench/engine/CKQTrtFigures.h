#pragma once
// Judged positions of the territory engine's check set and the two figures taken on
// them: points whose owner agrees with the judge, and the judge's dead stones that the
// engine also calls dead.
//
// File: "position <name> <size>" and then one line per row y: the stones of the row
// ('X' black, 'O' white, '.' empty), a space and the judge's owner of every point
// ('b' black, 'w' white, '.' neither). A stone owned by the opponent is dead.

#include "CKQTrtEstimator.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct TKQTrtJudged
{
    std::string name;
    int size = 0;
    std::vector<std::string> stones; // per row y, one char per column x
    std::vector<std::string> owners;
};

// Reads a check set; an unreadable or malformed file gives what was read before the fault.
inline std::vector<TKQTrtJudged> readJudged(const std::string& path)
{
    std::vector<TKQTrtJudged> result;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("position ", 0) != 0)
            continue;
        std::istringstream head(line.substr(9));
        TKQTrtJudged p;
        head >> p.name >> p.size;
        if (p.size < 2 || p.size > 19)
            break;
        for (int y = 0; y < p.size && std::getline(in, line); ++y) {
            std::istringstream row(line);
            std::string s, o;
            row >> s >> o;
            p.stones.push_back(s);
            p.owners.push_back(o);
        }
        bool ok = int(p.stones.size()) == p.size;
        for (int y = 0; ok && y < p.size; ++y)
            ok = int(p.stones[size_t(y)].size()) == p.size && int(p.owners[size_t(y)].size()) == p.size;
        if (!ok)
            break;
        result.push_back(std::move(p));
    }
    return result;
}

inline void layJudged(TKQTrtEstimator& e, const TKQTrtJudged& p)
{
    e.newPosition(p.size);
    for (int y = 0; y < p.size; ++y)
        for (int x = 0; x < p.size; ++x) {
            const char c = p.stones[size_t(y)][size_t(x)];
            if (c == 'X' || c == 'O')
                e.addStone(x, y, c == 'X' ? 1 : 2);
        }
}

struct TKQTrtTally
{
    int points = 0, pointsAgreed = 0;
    int dead = 0, deadFound = 0; // the judge's dead stones, and those the engine calls dead
    int falseDead = 0;           // stones the judge keeps alive and the engine calls dead

    void add(const TKQTrtTally& t)
    {
        points += t.points;
        pointsAgreed += t.pointsAgreed;
        dead += t.dead;
        deadFound += t.deadFound;
        falseDead += t.falseDead;
    }
    double pointsPercent() const { return points ? 100.0 * pointsAgreed / points : 100.0; }
    double deadPercent() const { return dead ? 100.0 * deadFound / dead : 100.0; }
};

// Compares the engine's values with the judge's owners of one position.
inline TKQTrtTally tallyJudged(const TKQTrtJudged& p, const std::vector<int32_t>& engine)
{
    TKQTrtTally t;
    for (int y = 0; y < p.size; ++y)
        for (int x = 0; x < p.size; ++x) {
            const char o = p.owners[size_t(y)][size_t(x)];
            const int32_t want = o == 'b' ? TKQTrtEstimator::OWNER_BLACK
                                          : (o == 'w' ? TKQTrtEstimator::OWNER_WHITE : TKQTrtEstimator::OWNER_NONE);
            const int32_t got = engine[size_t(x * p.size + y)];
            ++t.points;
            t.pointsAgreed += got == want;
            const char s = p.stones[size_t(y)][size_t(x)];
            if (s == '.')
                continue;
            const int32_t other = s == 'X' ? TKQTrtEstimator::OWNER_WHITE : TKQTrtEstimator::OWNER_BLACK;
            if (want == other) {
                ++t.dead;
                t.deadFound += got == other;
            } else {
                t.falseDead += got == other;
            }
        }
    return t;
}
