#pragma once
// Judged positions of the territory engine's check set and the two figures taken on
// them: points whose owner agrees with the judge, and the judge's dead stones that the
// engine also calls dead.
//
// File: "position <name> <size> [black|white]" (the side to move the judge was told, when
// the set records it) and then one line per row y: the stones of the row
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
    int toMove = 0;                  // 1 black, 2 white, 0 not recorded
    std::vector<std::string> stones; // per row y, one char per column x
    std::vector<std::string> owners;
    // The judge's owners with the other side to move, when known (see bothSides): the engine,
    // not told who moves, may then agree with either.
    std::vector<std::string> otherOwners;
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
        std::string side;
        head >> p.name >> p.size >> side;
        p.toMove = side == "black" ? 1 : (side == "white" ? 2 : 0);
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

// Joins the two verdicts of each position that comes once with each side to move (the same
// name and stones, one after the other) into one position with both; others stay as they are.
inline std::vector<TKQTrtJudged> bothSides(const std::vector<TKQTrtJudged>& positions)
{
    std::vector<TKQTrtJudged> result;
    for (size_t i = 0; i < positions.size(); ++i) {
        result.push_back(positions[i]);
        const TKQTrtJudged& next = i + 1 < positions.size() ? positions[i + 1] : positions[i];
        if (i + 1 < positions.size() && next.name == positions[i].name && next.stones == positions[i].stones &&
            next.toMove != positions[i].toMove) {
            result.back().otherOwners = next.owners;
            ++i;
        }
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

// Compares the engine's values with the judge's owners of one position. With both sides'
// verdicts a point agrees with either, a stone counts as dead when it is dead in both and as
// living when it lives in both.
inline TKQTrtTally tallyJudged(const TKQTrtJudged& p, const std::vector<int32_t>& engine)
{
    const auto ownerOf = [](char o) {
        return o == 'b' ? TKQTrtEstimator::OWNER_BLACK
                        : (o == 'w' ? TKQTrtEstimator::OWNER_WHITE : TKQTrtEstimator::OWNER_NONE);
    };
    TKQTrtTally t;
    for (int y = 0; y < p.size; ++y)
        for (int x = 0; x < p.size; ++x) {
            const int32_t want = ownerOf(p.owners[size_t(y)][size_t(x)]);
            const int32_t also = p.otherOwners.empty() ? want : ownerOf(p.otherOwners[size_t(y)][size_t(x)]);
            const int32_t got = engine[size_t(x * p.size + y)];
            ++t.points;
            t.pointsAgreed += got == want || got == also;
            const char s = p.stones[size_t(y)][size_t(x)];
            if (s == '.')
                continue;
            const int32_t other = s == 'X' ? TKQTrtEstimator::OWNER_WHITE : TKQTrtEstimator::OWNER_BLACK;
            if (want == other && also == other) {
                ++t.dead;
                t.deadFound += got == other;
            } else if (want != other && also != other) {
                t.falseDead += got == other;
            }
        }
    return t;
}
