// A recording stand-in for the territory engine: notes every call and answers a
// fixed pattern (point k gets k mod 4). Built once with and once without CalcTerritory.
#include <cstdint>
#include <vector>

#define KQ_FAKE_EXPORT extern "C" __attribute__((visibility("default")))

struct FakeJudgeLog
{
    int newEvents = 0;
    int lastSize = -1;
    std::vector<int32_t> setMovePos;    // pos of every SetMove call in order
    std::vector<int32_t> setMoveColour; // colour of every SetMove call
    std::vector<int32_t> setMoveMax;    // maxIndex of every SetMove call
    int calcCalls = 0;
    int32_t calcMax = -1;
};

namespace {
FakeJudgeLog g_log;
}

KQ_FAKE_EXPORT FakeJudgeLog* FakeJudge_Log()
{
    return &g_log;
}

KQ_FAKE_EXPORT void FakeJudge_Reset()
{
    g_log = FakeJudgeLog();
}

KQ_FAKE_EXPORT void NewEvent(unsigned char size)
{
    ++g_log.newEvents;
    g_log.lastSize = size;
}

KQ_FAKE_EXPORT void SetMove(int32_t pos, int32_t colour, int32_t* counter, void* moves, int32_t maxIndex)
{
    (void)moves;
    g_log.setMovePos.push_back(pos);
    g_log.setMoveColour.push_back(colour);
    g_log.setMoveMax.push_back(maxIndex);
    if (counter)
        ++*counter;
}

#ifndef KQ_FAKE_NO_CALCTERRITORY
KQ_FAKE_EXPORT int32_t CalcTerritory(int32_t* result, int32_t maxIndex)
{
    ++g_log.calcCalls;
    g_log.calcMax = maxIndex;
    for (int32_t k = 0; k <= maxIndex; ++k)
        result[k] = k % 4;
    return 0;
}
#endif
