/*
 * Three passes over one board position decide which stones of one side live, without playing
 * anything out. The first floods the board into chains and regions and strikes out the weak ones
 * until nothing changes; the other two group chains in a union-find and then judge whole groups.
 * Nothing is kept between calls: results go into the caller's vectors, which are indexed by board
 * point and whose entries are set to true, never cleared. markJoinedToLiving also reads its result
 * vector as the seed, so the living stones must be marked there before it is called.
 */
#include "CKQTrtLife.h"

#include <algorithm>

namespace {

// Sets of chains, named by their chain heads (union-find over board points).
class ChainSets
{
public:
    // Each point starts as its own root, so a chain head can be looked up or joined without being
    // registered first.
    ChainSets() : m_parent(size_t(TKQTrtBoard::MAX_POINTS))
    {
        for (size_t i = 0; i < m_parent.size(); ++i)
            m_parent[i] = int(i);
    }
    int find(int p)
    {
        // Each step links the point to its grandparent, which shortens later searches: with
        // parents 5 -> 7 -> 9, find(5) sets the parent of 5 to 9 and returns 9.
        while (m_parent[size_t(p)] != p)
            p = m_parent[size_t(p)] = m_parent[size_t(m_parent[size_t(p)])];
        return p;
    }
    // The root of q's set stays the root and p's root goes under it. Joining two members of the
    // same set only writes a root to itself, so callers need not check for that.
    void join(int p, int q) { m_parent[size_t(find(p))] = find(q); }

private:
    std::vector<int> m_parent;
};

} // namespace

// Regions are the connected areas of points that are not c's stones. A region is vital to
// a chain of c when every empty point in it is a liberty of that chain. Repeatedly: a chain
// with fewer than two vital regions is dropped, and so is every region next to a dropped
// chain. The chains that stay live unconditionally; the regions that stay and are vital
// to one of them are their eyes.
void markUnconditionalLife(const TKQTrtBoard& b, TKQTrtBoard::Colour c, std::vector<bool>& safe)
{
    const int n = b.size();
    std::vector<int> chainOf(size_t(TKQTrtBoard::MAX_POINTS), -1);
    std::vector<int> regionOf(size_t(TKQTrtBoard::MAX_POINTS), -1);
    std::vector<int> chainStone; // a stone of each chain
    struct Region
    {
        std::vector<int> points;
        int empties = 0;
        std::vector<int> chains;                 // c's chains next to it
        // Chains that touch the region only at opponent stones are in chains but not here.
        std::vector<std::pair<int, int>> libsOf; // (chain, empty points of the region that are its liberties)
        bool kept = true;
    };
    std::vector<Region> regions;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const int p = b.point(x, y);
            if (b.at(p) == c && chainOf[size_t(p)] < 0) {
                // nextStone runs round the chain in a ring, so the walk ends when it is back at p.
                int s = p;
                do {
                    chainOf[size_t(s)] = int(chainStone.size());
                    s = b.nextStone(s);
                } while (s != p);
                chainStone.push_back(p);
            } else if (b.at(p) != c && regionOf[size_t(p)] < 0) {
                Region r;
                r.points.push_back(p);
                regionOf[size_t(p)] = int(regions.size());
                // Loops by index because the list grows while it is being read; an iterator would
                // be invalidated by push_back.
                for (size_t i = 0; i < r.points.size(); ++i)
                    for (int d : b.dirs()) {
                        const int q = r.points[i] + d;
                        // Opponent stones belong to the region like empty points, so stones inside
                        // an eye do not split it in two.
                        if (b.at(q) != c && b.at(q) != TKQTrtBoard::EDGE && regionOf[size_t(q)] < 0) {
                            regionOf[size_t(q)] = int(regions.size());
                            r.points.push_back(q);
                        }
                    }
                regions.push_back(std::move(r));
            }
        }
    for (Region& r : regions)
        for (int p : r.points) {
            // Chains already met around this point. A chain touching it on two sides must count it
            // once, or its liberties in the region would no longer compare with the number of
            // empty points.
            int seen[4];
            int count = 0;
            for (int d : b.dirs()) {
                const int chain = b.at(p + d) == c ? chainOf[size_t(p + d)] : -1;
                if (chain < 0 || std::find(seen, seen + count, chain) != seen + count)
                    continue;
                seen[count++] = chain;
                if (std::find(r.chains.begin(), r.chains.end(), chain) == r.chains.end())
                    r.chains.push_back(chain);
                // Checked only after the chain is noted as a neighbour: a chain touching the
                // region at an opponent stone gains no liberty there, but its loss still drops the
                // region.
                if (b.at(p) != TKQTrtBoard::EMPTY)
                    continue;
                auto it =
                    std::find_if(r.libsOf.begin(), r.libsOf.end(), [&](const auto& e) { return e.first == chain; });
                if (it == r.libsOf.end())
                    r.libsOf.push_back({chain, 1});
                else
                    ++it->second;
            }
            r.empties += b.at(p) == TKQTrtBoard::EMPTY;
        }
    const auto vital = [](const Region& r, int chain) {
        if (!r.kept || r.empties == 0)
            return false;
        // With 3 empty points in the region, a chain with all 3 as liberties finds it vital, while
        // one that reaches only 2 does not.
        for (const auto& [ch, libs] : r.libsOf)
            if (ch == chain)
                return libs == r.empties;
        return false;
    };
    std::vector<bool> kept(chainStone.size(), true);
    // Dropping a chain can drop regions, which can cost other chains an eye, so passes repeat
    // until one changes nothing. Entries only go from kept to dropped, so this ends, and each
    // chain left then has two vital regions that are still kept.
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t chain = 0; chain < kept.size(); ++chain) {
            if (!kept[chain])
                continue;
            int eyes = 0;
            for (const Region& r : regions)
                eyes += vital(r, int(chain));
            if (eyes < 2) {
                kept[chain] = false;
                changed = true;
            }
        }
        for (Region& r : regions)
            if (r.kept && std::any_of(r.chains.begin(), r.chains.end(), [&](int ch) { return !kept[size_t(ch)]; })) {
                r.kept = false;
                changed = true;
            }
    }
    for (size_t chain = 0; chain < kept.size(); ++chain) {
        if (!kept[chain])
            continue;
        int s = chainStone[chain];
        do {
            safe[size_t(s)] = true;
            s = b.nextStone(s);
        } while (s != chainStone[chain]);
    }
    for (const Region& r : regions) {
        // With no stones of c the whole board is one region that stays kept but has no chains, so
        // it is not marked.
        const bool eye =
            std::any_of(r.chains.begin(), r.chains.end(), [&](int ch) { return kept[size_t(ch)] && vital(r, ch); });
        if (eye)
            for (int p : r.points)
                safe[size_t(p)] = true;
    }
}

// Eyes are gathered over the whole board first, joining the chains around each; only then are they
// counted per group. If one eye touches chains A and B and another B and C, all three form one
// group with two eyes and are marked.
void markTwoEyedGroups(const TKQTrtBoard& b, TKQTrtBoard::Colour c, std::vector<bool>& alive)
{
    constexpr size_t kMaxEye = 3;
    ChainSets sets;
    const auto find = [&](int p) { return sets.find(p); };
    std::vector<int8_t> seen(size_t(TKQTrtBoard::MAX_POINTS), 0);
    std::vector<int> eyeChain; // a chain head next to each eye
    std::vector<int> region;
    for (int p = 0; p < TKQTrtBoard::MAX_POINTS; ++p) {
        if (b.at(p) != TKQTrtBoard::EMPTY || seen[size_t(p)])
            continue;
        region.assign(1, p);
        seen[size_t(p)] = 1;
        bool enclosed = true;
        // The flood runs on even when the region proves open or too large, so that all its points
        // are seen and no leftover part is later taken for a small region of its own.
        for (size_t i = 0; i < region.size(); ++i)
            for (int d : b.dirs()) {
                const int q = region[i] + d;
                if (b.at(q) == TKQTrtBoard::EMPTY && !seen[size_t(q)]) {
                    seen[size_t(q)] = 1;
                    region.push_back(q);
                } else if (b.at(q) == TKQTrtBoard::opponent(c)) {
                    enclosed = false;
                }
            }
        // The false eye test applies to single points only; regions of two or three points need
        // just be enclosed.
        if (!enclosed || region.size() > kMaxEye || (region.size() == 1 && !b.isEye(p, c)))
            continue;
        int first = -1;
        for (int e : region)
            for (int d : b.dirs()) {
                if (b.at(e + d) != c)
                    continue;
                const int chain = find(b.chainOf(e + d));
                if (first < 0)
                    first = chain;
                else
                    sets.join(chain, first);
            }
        if (first >= 0)
            eyeChain.push_back(first);
    }
    // Roots are looked up again here because a root stored in eyeChain may have been put under
    // another by a later eye.
    std::vector<int> eyes(size_t(TKQTrtBoard::MAX_POINTS), 0); // per group root
    for (int chain : eyeChain)
        ++eyes[size_t(find(chain))];
    for (int p = 0; p < TKQTrtBoard::MAX_POINTS; ++p)
        if (b.at(p) == c && eyes[size_t(find(b.chainOf(p)))] >= 2)
            alive[size_t(p)] = true;
}

// Joins are all made before any life is spread, so the result does not depend on the order of the
// points, and life passes along a row of chains linked by several such points.
void markJoinedToLiving(const TKQTrtBoard& b, TKQTrtBoard::Colour c, const std::vector<bool>& skip,
                        std::vector<bool>& living)
{
    // The chains around each such point are joined in one set; a chain lives when any chain
    // of its set lives.
    ChainSets sets;
    const auto find = [&](int p) { return sets.find(p); };
    for (int p = 0; p < TKQTrtBoard::MAX_POINTS; ++p) {
        if (b.at(p) != TKQTrtBoard::EMPTY || skip[size_t(p)])
            continue;
        // Diagonals are not looked at, which is why false eyes join chains too.
        const bool enclosed = std::all_of(b.dirs().begin(), b.dirs().end(),
                                          [&](int d) { return b.at(p + d) == c || b.at(p + d) == TKQTrtBoard::EDGE; });
        if (!enclosed)
            continue;
        int first = -1;
        for (int d : b.dirs())
            if (b.at(p + d) == c) {
                if (first < 0)
                    first = find(b.chainOf(p + d));
                else
                    sets.join(b.chainOf(p + d), first);
            }
    }
    // Life is collected per set before living is written. Stones in skip neither give life to
    // their set nor receive it, and one living stone is enough for all other stones of the set.
    std::vector<bool> rootLives(size_t(TKQTrtBoard::MAX_POINTS), false);
    for (int p = 0; p < TKQTrtBoard::MAX_POINTS; ++p)
        if (b.at(p) == c && living[size_t(p)] && !skip[size_t(p)])
            rootLives[size_t(find(b.chainOf(p)))] = true;
    for (int p = 0; p < TKQTrtBoard::MAX_POINTS; ++p)
        if (b.at(p) == c && !skip[size_t(p)] && rootLives[size_t(find(b.chainOf(p)))])
            living[size_t(p)] = true;
}
