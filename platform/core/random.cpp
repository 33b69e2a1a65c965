// The one random generator of the program (PCG32), with the bound mapping the game rules rely on.
#include "platform/internal/state.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace plat {
namespace {

struct Pcg32 {
    uint64_t state = 0x853c49e6748fea9bULL;
    uint64_t inc = 0xda3e39cb94b95bdbULL;

    uint32_t Next() {
        const uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        const uint32_t rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
    void Seed(uint64_t seed) {
        state = 0;
        inc = (0x2545F4914F6CDD1DULL << 1u) | 1u;
        Next();
        state += seed;
        Next();
    }
};

Pcg32 g_rng;
bool g_seeded = false;

// The test hook's state: the flag stays apart so that the unarmed draw reads one byte.
bool g_logArmed = false;
struct RandLog {
    int64_t count = 0;
    size_t capacity = 0;
    std::vector<RandDraw> draws;
};
RandLog g_log;

void Record(int bound, int result) {
    ++g_log.count;
    if (g_log.draws.size() < g_log.capacity) g_log.draws.push_back({bound, result});
}

} // namespace

bool detail::RandomSeeded() {
    return g_seeded;
}

void detail::SeedRandomFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    g_rng.Seed(static_cast<uint64_t>(now));
    g_seeded = true;
}

void SeedRand(uint32_t seed) {
    g_rng.Seed(seed);
    g_seeded = true;
}

int Rand(int n) {
    const int64_t u = static_cast<int64_t>(g_rng.Next());
    const int64_t product = u * (static_cast<int64_t>(n) + 1);
    // Arithmetic shift: floor division by 2^32, which gives n+1..0 for negative n.
    const int result = static_cast<int>(product >> 32);
    if (g_logArmed) [[unlikely]]
        Record(n, result);
    return result;
}

void ArmRandLog(size_t capacity) {
    g_log.count = 0;
    g_log.capacity = capacity;
    g_log.draws.clear();
    g_log.draws.reserve(capacity);
    g_logArmed = true;
}

void DisarmRandLog() {
    g_logArmed = false;
}

int64_t RandDrawCount() {
    return g_log.count;
}

const std::vector<RandDraw>& GetRandLog() {
    return g_log.draws;
}

} // namespace plat
