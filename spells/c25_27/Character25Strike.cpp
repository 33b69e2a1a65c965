// The strike of spell 507: a flash point above the target's base point that swells, closes a ring and bursts, and a
// broad stroke sweeping down through it from the upper right, leaving fading lines.
#include "spells/c25_27/Character25.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace character25 {

namespace character25strike {

using namespace linestrike;

// Each kind of particle keeps to its own index range: points from 1000, slashes and trails from
// 1100 to 2000, then smoke, bursts and sparks. Overlapping them would let one kind's update work
// on another's records.
constexpr int kStrikeFirst = 1000, kStrikeEnd = 1100;
constexpr int kSmokeFirst = 4000, kSmokeEnd = 5000, kBurstFirst = 5000, kBurstEnd = 7000;
constexpr int kSparkFirst = 8000;
constexpr int kSparkImage = 10;
// Stroke haze 81, glows 82, the afterimages' line 80; the core is the soft glow 10.
constexpr int kImageBase = 77, kCoreImage = 10;
constexpr int kRing = 70, kGlow = 71, kLargeGlow = 72, kFlatRing = 83, kSmokeImage = 93, kBurstImage = 90;

slashstroke::Numbers Strokes() {
    // Cards, smoke and bursts get empty ranges here, since Throw spawns this strike's smoke and
    // bursts itself; the slashes and trails are what the shared updates take from this set.
    slashstroke::Numbers n{.cards = {0, 0},
                           .slashes = {1100, 1200},
                           .trails = {1200, 2000},
                           .smoke = {0, 0},
                           .bursts = {0, 0},
                           .glows = {kSparkFirst, 10000},
                           .smokeImage = 0,
                           .burstImage = 0,
                           .glowImage = kSparkImage,
                           .smokeAlpha = 0,
                           .earlyCard = false,
                           .approach = nullptr,
                           .approachCount = 0};
    n.coreImage = kCoreImage;
    return n;
}

void Draw(CSpell& s, const SpellInt* p, int64_t g) {
    const double size = static_cast<double>(p[point::kStrokeScale]);
    const bool full = p[point::kKind] > 0;
    // Through age 5 the point is drawn young, with -1 in place of the ring image when the kind is
    // not positive.
    if (g <= 5) {
        DrawYoungPoint(s, p, g, kGlow, size / 5000, size / 10000, full ? kRing : -1);
        return;
    }
    // The strength starts at 300 at age 6, is 252 at age 10 and reaches 0 at age 31, so the flash
    // holds near full brightness before it fades.
    SpellBlend(plat::kBlendAdd, 300 - 12 * (g - 6));
    DrawRotatedAt(s, p, size / 1600, 0, kLargeGlow);
    DrawRotatedAt(s, p, size / 4000, 0, kGlow);
    // The ring is a third as high as it is wide, which lays it flat: at size 8800 the scales are
    // 8.8 and about 2.9.
    if (full)
        s.system->DrawRotatedImageXY(SpellPixels(p[PARTICLE_X]), SpellPixels(p[PARTICLE_Y]), size / 1000,
                                     size / 1000 / 3, 0, s.Image(kFlatRing), 1);
    SpellBlend(plat::kBlendNone, 255);
}

// Every spawn position takes a zero-range draw: the draws are made all the same.
void Throw(CSpell& s, const SpellInt* p, int64_t g) {
    if (p[point::kKind] <= 0) return;
    const int64_t size = p[point::kStrokeScale], x = p[PARTICLE_X], y = p[PARTICLE_Y];
    // The age test sits in the loop condition, so all 30 puffs come at age 4 and none at another
    // age. Size 8800 gives 8800 / 60 + 30 = 176 for the argument that depends on it.
    for (int i = 0; g == 4 && i < 30; ++i) {
        const int64_t sx = x + SpellRandSigned(0), sy = y + SpellRandSigned(0);
        s.SpawnSmokeParticle(kSmokeFirst, kSmokeEnd, SaturateInt(sx), SaturateInt(sy), SaturateInt(size / 60 + 30), 108,
                             85, 5, 400, -28, kSmokeImage, 1);
    }
    if (g >= 4 && g <= 8) {
        const int64_t bx = x + SpellRandSigned(0), by = y + SpellRandSigned(0);
        s.SpawnBurst(kBurstFirst, kBurstEnd, SaturateInt(bx), SaturateInt(by), SaturateInt(size / 40),
                     SaturateInt(size / 200), SaturateInt(size / 4), 15, 9, 6, 4, 420, -25, 560, -25, kBurstImage);
    }
    if (g < 4 || g > 9) return;
    const int c = SaturateInt(size);
    EmitGlows(s, kSparkFirst, 10000, x, y,
              GlowRow{.offset = 2000,
                      .speedBase = 500,
                      .speedSpread = c,
                      .divisorBase = 115,
                      .divisorSpread = 15,
                      .directionSpread = -1,
                      .scaleBase = 100,
                      .scaleSpread = c / 3,
                      .scaleDivisorBase = 115,
                      .scaleDivisorSpread = 10},
              16, 0, kSparkImage);
    // A second, stronger set: at size 8800 the speed spread is 35200 against 8800 above, and the
    // scale spread 17600 against 2933.
    EmitGlows(s, kSparkFirst, 10000, x, y,
              GlowRow{.offset = 2000,
                      .speedBase = 500,
                      .speedSpread = SaturateInt(4 * size),
                      .divisorBase = 120,
                      .divisorSpread = 15,
                      .directionSpread = -1,
                      .scaleBase = 500,
                      .scaleSpread = SaturateInt(2 * size),
                      .scaleDivisorBase = 115,
                      .scaleDivisorSpread = 10},
              12, 0, kSparkImage);
}

} // namespace character25strike

void StrikeLayer(CSpell& s, int frame) {
    using namespace character25strike;
    // Frame 26 adds the spawn; the updates below run on every call, so the new point is already
    // handled in the same frame.
    if (frame == 26) {
        // Positions are in hundredths of a pixel, so the point starts 80 pixels above the target
        // point. Separate statements fix the order of the draws; as call arguments their order
        // would be unspecified.
        const int64_t x = int64_t{s.TargetX()} * 100 + SpellRandSigned(0);
        const int64_t y = int64_t{s.TargetY()} * 100 - 8000 + SpellRandSigned(0);
        const int64_t direction = 10500 + SpellRand(0);
        const int64_t speed = 36000 + SpellRand(0);
        const int64_t size = 8800 + SpellRand(0);
        // There may be no free record, hence the test. Kind 1 turns on the ring in Draw and
        // everything in Throw.
        if (SpellInt* p = SpawnPoint(s, x, y, direction, speed, size, kStrikeFirst, kStrikeEnd)) p[point::kKind] = 1;
    }
    const slashstroke::Numbers strokes = Strokes();
    UpdatePoints(
        s, strokes, kImageBase, 1000, [&](const SpellInt* p, int64_t g, int) { Draw(s, p, g); },
        [&](const SpellInt* p, int64_t g, int) { Throw(s, p, g); }, kStrikeFirst, kStrikeEnd);
    slashstroke::UpdateSlashes(s, strokes);
    slashstroke::UpdateTrails(s, strokes);
}

} // namespace character25
