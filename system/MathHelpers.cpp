// Small numeric helpers shared by every animation: absolute values, directions, polar moves, the tween curve, the
// play-clock phase, random helpers, battle slot anchors and a first-free-cell store. The rounded angle constants are
// deliberate: animations and hit positions were tuned against them.
#include "battle/CBattle.h"
#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <cmath>
#include <cstdint>

namespace {

double TweenValue(double target, int duration, int type, double exponent, int t) {
    const double d = duration;
    double v;
    switch (type) {
    case TWEEN_LINEAR:
        v = target / d * t;
        break;
    case TWEEN_EASE_IN:
        v = target / std::pow(d, exponent) * std::pow(static_cast<double>(t), exponent);
        break;
    case TWEEN_EASE_OUT: {
        const int64_t left = static_cast<int64_t>(duration) - t;
        const double r = static_cast<double>(left > 0 ? left : 0);
        v = target - target / std::pow(d, exponent) * std::pow(r, exponent);
        break;
    }
    default:
        v = 0;
        break;
    }
    // The negated test also turns a NaN (a zero duration) into 0.
    if (!(v >= 0)) v = 0;
    if (v > target) v = target;
    return v;
}

} // namespace

// Negation through unsigned arithmetic: the most negative value comes back unchanged instead of overflowing.
int CGameSystem::Abs(int a) {
    return a >= 0 ? a : static_cast<int>(0u - static_cast<unsigned>(a));
}

int64_t CGameSystem::Abs64(int64_t a) {
    return a >= 0 ? a : static_cast<int64_t>(0ull - static_cast<uint64_t>(a));
}

int CGameSystem::Max(int a, int b) {
    return a < b ? b : a;
}

int64_t CGameSystem::Max64(int64_t a, int64_t b) {
    return a < b ? b : a;
}

int CGameSystem::Min(int a, int b) {
    return a < b ? a : b;
}

double CGameSystem::AngleRadians(int x1, int y1, int x2, int y2) {
    return std::atan2(static_cast<double>(y2) - y1, static_cast<double>(x2) - x1);
}

int CGameSystem::AngleTenths(int x1, int y1, int x2, int y2) {
    return TruncSaturate(AngleRadians(x1, y1, x2, y2) / angles::kTenthDegree);
}

int CGameSystem::AngleHundredths(int x1, int y1, int x2, int y2) {
    return TruncSaturate(AngleRadians(x1, y1, x2, y2) / angles::kHundredthDegree);
}

void CGameSystem::MovePolar(int& x, int& y, int distance, int angle) {
    const double radians = angles::kDegree * angle;
    x = AddSaturate(x, TruncSaturate(distance * std::cos(radians)));
    y = AddSaturate(y, TruncSaturate(distance * std::sin(radians)));
}

int CGameSystem::Tween(int target, int duration, int type, double exponent, int t) {
    if (t <= 0) return 0;
    return TruncSaturate(TweenValue(target, duration, type, exponent, t));
}

double CGameSystem::TweenReal(double target, int duration, int type, double exponent, int t) {
    if (t <= 0) return 0;
    return TweenValue(target, duration, type, exponent, t);
}

int CGameSystem::AnimPhase(int m) const {
    if (m <= 0) return 0;
    // Unsigned arithmetic keeps an absurd stored play time defined; real play times give the signed result.
    const uint64_t frames =
        static_cast<uint64_t>(playSeconds) * 60u + static_cast<uint64_t>(static_cast<int64_t>(frameInSecond));
    return static_cast<int>(static_cast<int64_t>(frames) % m);
}

double CGameSystem::AnimPhaseReal(double m) const {
    return AnimPhase(TruncSaturate(m));
}

double CGameSystem::RandomStep(double range, double step) {
    return plat::Rand(TruncSaturate(range * (1 / step))) * step;
}

int CGameSystem::RandomSigned(int a) {
    const int bound = SaturateInt(2 * static_cast<int64_t>(a));
    return AddSaturate(a, -plat::Rand(bound));
}

int CGameSystem::SlotScreenX(int slot) {
    if (slot >= 0 && slot <= 3) return 300 + 450 * slot;
    if (slot >= 4 && slot <= 11) return 164 * slot - 76;
    if (slot >= 12 && slot <= 16) return CBattle::GetEnemySlotX(slot) - 120;
    return 0;
}

int CGameSystem::SlotScreenY(int slot) {
    if (slot >= 0 && slot <= 3) return 940;
    if (slot >= 4 && slot <= 11) return 607;
    if (slot >= 12 && slot <= 16) return CBattle::GetEnemySlotY(slot) - 40;
    return 0;
}

int CGameSystem::StoreInFreeCell(int value, int cells[], int count) {
    if (!cells) return -1;
    for (int i = 0; i < count; ++i) {
        if (cells[i] == 0) {
            cells[i] = value;
            return i;
        }
    }
    return -1;
}
