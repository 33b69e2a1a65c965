/*
 * Draws and spawns the effects that dungeon 4's events share: a turning magic circle, sparks from
 * several emitters, a fading screen shake, and two timed steps that combine sparks, shake and a
 * white flash. The effects are timed by the event's frame, so they expect one call per frame.
 * Sparks go through SpawnEmitterSpark, which rolls their values and hands them to the game system.
 * The circle's angle is kept in work[0], so an event resets it before its first circle and leaves
 * that entry alone afterwards.
 */
#include "events/d04/Dungeon4Effects.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>

namespace dungeon4 {

namespace dungeon4_detail {

constexpr double kTenthDegree = 0.001745329;

// In the order the particle takes its values, which is the order they are drawn in.
struct Spark {
    int x, y, speed, speedDivisor, direction, turn, scale;
};

// Braced values are evaluated left to right, so the random draws follow the field order, and
// moving a field changes the sequence. Directions are in hundredths of a degree: 0 goes right,
// 18000 left and -9000 up.
Spark Roll(Emitter emitter, int fountainSpeed, int f) {
    auto stream = [] { return 1000 + plat::Rand(40000); };
    auto streamScale = [] { return 100 + plat::Rand(3200); };
    auto turn = [] { return CGameSystem::RandomSigned(33); };
    switch (emitter) {
    case Emitter::Fountain:
        return {960 + CGameSystem::RandomSigned(576),
                1188,
                1000 + plat::Rand(std::max(0, fountainSpeed)),
                108 + plat::Rand(7),
                -9000,
                CGameSystem::RandomSigned(33),
                100 + plat::Rand(2400)};
    case Emitter::StreamLeft:
        return {-192, 540 + CGameSystem::RandomSigned(324), stream(), 110 + plat::Rand(5), 0, turn(), streamScale()};
    case Emitter::StreamRight:
        return {2112,         540 + CGameSystem::RandomSigned(324), stream(), 110 + plat::Rand(5), 18000, turn(),
                streamScale()};
    case Emitter::StreamBelow:
        return {
            960 + CGameSystem::RandomSigned(768), 1188, stream(), 110 + plat::Rand(5), -9000, turn(), streamScale()};
    case Emitter::Centre:
        return {960 + CGameSystem::RandomSigned(160),
                540 + CGameSystem::RandomSigned(160),
                1000 + plat::Rand(32000 + plat::Rand(SaturateInt(int64_t{400} * f))),
                108 + plat::Rand(7),
                CGameSystem::RandomSigned(35999),
                CGameSystem::RandomSigned(33),
                100 + plat::Rand(3200 + plat::Rand(SaturateInt(int64_t{20} * f)))};
    }
    return {};
}

} // namespace dungeon4_detail

void SpawnEmitterSpark(CEvent& e, Emitter emitter, storyframe::Colour c, int fountainSpeed) {
    if (!e.system) return;
    // Rolled in its own statement so that scaleDivisor is drawn after it; the order in which call
    // arguments are evaluated isn't fixed.
    const dungeon4_detail::Spark s = dungeon4_detail::Roll(emitter, fountainSpeed, e.frame);
    const int scaleDivisor = 102 + plat::Rand(2);
    e.system->SpawnSceneParticle(s.x * 100, s.y * 100, c.r, c.g, c.b, c.r, c.g, c.b, s.speed, s.speedDivisor,
                                 s.direction, s.turn, s.scale, scaleDivisor, 1200, -40, 1);
}

void DrawCircleBloom(CEvent& e, const Bloom& b) {
    const int f = e.frame;
    if (!e.system || f < 1 || f > 120) return;
    double t = b.target;
    int64_t strength = 0;
    if (f <= 60) {
        strength = int64_t{b.rate} * f;
        t = CGameSystem::TweenReal(b.target, 40, TWEEN_EASE_OUT, 3.0, f);
    } else {
        // The clamp holds 255 until frame 67 (258); the circle then fades to 0 at frame 110.
        strength = 300 - int64_t{6} * (f - 60);
    }
    plat::SetDrawBlendMode(plat::kBlendAdd, static_cast<int>(std::clamp<int64_t>(strength, 0, 255)));
    const double sx = b.flat ? t : t / 3;
    const double sy = b.flat ? t / 3 : t;
    e.system->DrawTransformedImage(b.x, b.y, sx, sy, e.work[0] * dungeon4_detail::kTenthDegree, e.images[0]);
    // The turn speeds up to 120 at frame 60 and then holds: frames 1 to 120 add 3660 + 7200 =
    // 10860 tenths, or 1086 degrees.
    e.work[0] = AddSaturate(e.work[0], f <= 60 ? 2 * f : 120);
}

void ResetCircleAngle(CEvent& e) {
    e.work[0] = 0;
}

void FadingShake(CEvent& e, int from) {
    // Writes 0 once the shake is over, so no old request lingers. With from = 60, frame 1 asks for
    // 59 / 4 = 14.
    if (e.system) e.system->shakeRequest = e.frame < from ? (from - e.frame) / 4 : 0;
}

void RunSparkFountain(CEvent& e, int speedRange, int next) {
    const int f = e.frame;
    if (f <= 14) {
        storyframe::FillScreen(e, storyframe::kWhite, plat::kBlendAdd, 250 - int64_t{16} * f, 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    FadingShake(e, 60);
    if (f <= 89)
        for (int i = 0; i < (100 - f) / 6 + 1; ++i)
            SpawnEmitterSpark(e, Emitter::Fountain, storyframe::kViolet, speedRange);
    if (f >= 120) storyframe::GoTo(e, next);
}

// Timed like RunSparkFountain, but the flash and the move to next at frame 120 are left to
// StepFade. A null count means no sparks.
void RunSurge(CEvent& e, const Surge& s) {
    const int f = e.frame;
    if (f <= s.lastFrame && s.count) {
        const int count = s.count(f);
        for (int i = 0; i < count; ++i)
            SpawnEmitterSpark(e, s.emitter, s.colour, s.fountainSpeed);
    }
    FadingShake(e, 60);
    e.StepFade(s.next, 120, static_cast<int>(plat::GetColour(255, 255, 255)), 250, -16);
}

} // namespace dungeon4
