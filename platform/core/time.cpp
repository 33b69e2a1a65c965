// Timers and waits, with the virtual clock of the test modes.
#include "platform/internal/state.h"

#include <chrono>
#include <thread>

namespace plat {
namespace {

int64_t g_virtualMicros = 0;

int64_t RealMicros() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return duration_cast<microseconds>(steady_clock::now() - start).count();
}

} // namespace

void SetVirtualClock(bool on) {
    detail::GetSettings().virtualClock = on;
    g_virtualMicros = 0;
}

int64_t GetMicroTime() {
    return detail::GetSettings().virtualClock ? g_virtualMicros : RealMicros();
}

int GetMilliTime() {
    return static_cast<int>(GetMicroTime() / 1000);
}

void WaitMs(int ms) {
    if (ms <= 0) return;
    auto& stats = detail::MutableStats();
    stats.waitMsTotal += ms;
    ++stats.waitCalls;
    if (detail::GetSettings().virtualClock) {
        g_virtualMicros += static_cast<int64_t>(ms) * 1000;
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void WaitFrameEnd(int64_t frameStartMicro, int periodMicro) {
    const int64_t target = frameStartMicro + periodMicro;
    if (detail::GetSettings().virtualClock) {
        if (g_virtualMicros < target) g_virtualMicros = target;
        return;
    }
    // Sleep to just short of the frame's end, then spin through the last fraction of a millisecond the sleep may
    // overshoot by: an idle frame costs the processor next to nothing, and the period stays even.
    constexpr int64_t kSpinMicros = 200;
    for (;;) {
        const int64_t left = target - RealMicros();
        if (left <= 0) return;
        if (left > kSpinMicros) std::this_thread::sleep_for(std::chrono::microseconds(left - kSpinMicros));
    }
}

} // namespace plat
