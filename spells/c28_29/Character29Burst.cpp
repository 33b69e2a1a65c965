// The burst of a summon (599), all at the summon's own slot: a swelling glow with rays falling in and blood
// splashing out, then the explosion: fog, a ball, a widening ring, red glows, smoke puffs and glows thrown upward.
#include "spells/c28_29/Character29.h"

#include "battle/CBattle.h"
#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character29 {

namespace character29burst {

// Plays one frame of the animation per call: AnimateSummonBurst decides by frame number what to
// spawn and draw, and whatever outlives a frame is kept in records of the CSpell. Spawning fills
// free records in a range; the matching update then draws each live record and moves it on, so a
// new record is seen in the frame that made it. Calls are expected frame after frame, since a
// timer record made only at frame 8 decides whether the explosion, its puffs and its thrown glows
// appear from frame 30 on.
constexpr int kHit = 30, kEnd = 64;
// The ranges must not overlap: the same integers mean different things in each kind of record, and
// an update treats whatever is live in its range as its own kind.
constexpr int kTimerFirst = 1, kTimerEnd = 100;
constexpr int kPuffFirst = 100, kPuffEnd = 500;
constexpr int kSplashFirst = 500, kSplashEnd = 700;
constexpr int kRayFirst = 700, kRayEnd = 800;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;

constexpr SpellFile kImages[] = {
    {2, "Content/img1/Spell/Fog01_YE.png"},    {3, "Content/img1/Spell/Blur01_RE.png"},
    {4, "Content/img1/Spell/Ball02_OR.png"},   {5, "Content/img1/Spell/SRing02Big_OR.png"},
    {10, "Content/img1/Spell/Blur01_PU.png"},  {11, "Content/img1/Spell/Spark01_OR.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"}, {20, "Content/img1/Spell/Blur01_OR.png"},
    {21, "Content/img1/Spell/Ball02_PU.png"},  {30, "Content/img1/Spell/Blood01_RE.png"},
    {40, "Content/img1/Spell/CLine01_PU.png"},
};

// A falling-in ray: at its radius from the centre (fields 1, 2) along its angle, shrinking toward it.
namespace fallray {
// PARTICLE_X and PARTICLE_Y keep the centre unchanged; the drawn position is worked out anew from
// radius (1/100 px) and angle each frame.
constexpr int kRadius = 3;
constexpr int kWidth = 4;  // 1/100
constexpr int kHeight = 5; // 1/100
constexpr int kAngle = 6;  // 1/10 degree
constexpr int kDivisor = 7;
} // namespace fallray

// One group of explosion glows thrown upward from (x, y) spreads.
struct GlowGroup {
    int count;
    bool fromBottom;
    int spreadX, spreadY, lowY, speed, speedBase, scale, scaleBase, divisorSpread, divisorBase;
};
// One pass over the groups asks for 5 + 2 + 12 + 12 = 31 glows; the caller makes 12 passes, so 372
// in all, well inside the glow range.
constexpr GlowGroup kGlowGroups[] = {
    {.count = 5,
     .fromBottom = true,
     .spreadX = 0,
     .spreadY = 0,
     .lowY = 0,
     .speed = 30000,
     .speedBase = 3000,
     .scale = 10000,
     .scaleBase = 100,
     .divisorSpread = 10,
     .divisorBase = 110},
    {.count = 2,
     .fromBottom = false,
     .spreadX = 80,
     .spreadY = 80,
     .lowY = -40,
     .speed = 24000,
     .speedBase = 18000,
     .scale = 7200,
     .scaleBase = 3600,
     .divisorSpread = 10,
     .divisorBase = 110},
    {.count = 12,
     .fromBottom = false,
     .spreadX = 240,
     .spreadY = 80,
     .lowY = -40,
     .speed = 8000,
     .speedBase = 4000,
     .scale = 3600,
     .scaleBase = 10,
     .divisorSpread = 10,
     .divisorBase = 110},
    {.count = 12,
     .fromBottom = false,
     .spreadX = 500,
     .spreadY = 240,
     .lowY = -240,
     .speed = 1600,
     .speedBase = 100,
     .scale = 1200,
     .scaleBase = 10,
     .divisorSpread = 5,
     .divisorBase = 105},
};

// k counts from 1 at frame 31 to 34 at frame 64. Each layer has its own fade, so they run out in
// turn: the ring at k = 12, the fog at 20, the ball at 25 and the red glows after 33.
void Explosion(CSpell& s, int x, int y, int64_t k) {
    SpellBlend(plat::kBlendAdd, 400 - 20 * k);
    DrawRotatedXY(s, x, y, 2.0, 1.0, 0, 2);
    SpellBlend(plat::kBlendAdd, 500 - 20 * k);
    DrawRotatedXY(s, x, y - 60, 4.0, 4.0, 0, 4);
    SpellBlend(plat::kBlendAdd, 480 - 40 * k);
    const double ring = 4 + 1.5 * static_cast<double>(k);
    DrawRotatedXY(s, x, y, ring, ring / 3, 0, 5);
    SpellBlend(plat::kBlendAdd, 400 - 12 * k);
    DrawRotatedXY(s, x, y, 1.0, 0.5, 0, 3);
    DrawRotatedXY(s, x, y, 2.0, 1.0, 0, 3);
    DrawRotatedXY(s, x, y, 4.0, 2.0, 0, 3);
}

void ThrowGlows(CSpell& s, int x, int y) {
    for (const GlowGroup& g : kGlowGroups)
        for (int i = 0; i < g.count; ++i) {
            // Positions are 1/100 px. Bottom glows ignore the summon's place and start anywhere
            // from 0 to 2112 px across, at a height of 1188 px.
            const int64_t gx =
                g.fromBottom ? int64_t{SpellRand(2112)} * 100 : (int64_t{x} + SpellRandSigned(g.spreadX)) * 100;
            const int64_t gy = g.fromBottom ? 118800 : (int64_t{y} + SpellRand(g.spreadY) + g.lowY) * 100;
            // Members of a braced initialiser are evaluated as written, so the order of the fields
            // is also the order of the random draws. Angles are 1/100 degree here: -9000 is
            // straight up, give or take 3 degrees.
            SpawnGlow(s, kGlowFirst, kGlowEnd,
                      {.x = gx,
                       .y = gy,
                       .speed = SpellRand(g.speed) + g.speedBase,
                       .speedDivisor = SpellRand(15) + 110,
                       .direction = SpellRandSigned(300) - 9000,
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(g.scale) + g.scaleBase,
                       .scaleDivisor = SpellRand(g.divisorSpread) + g.divisorBase,
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = 10});
        }
}

// The puffs are spawned as drifting sparks but read through the glow:: field numbers, so the two
// layouts must agree on the fields used here. Their angles are tenths of a degree, unlike those in
// ThrowGlows.
void UpdatePuffs(CSpell& s) {
    s.ForEachLive(kPuffFirst, kPuffEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double size = static_cast<double>(r[glow::kScale]) / 1000;
        const double turn = Tenths(r[glow::kRotation]);
        SpellBlend(plat::kBlendAdd, 100);
        s.system->DrawRotatedImage(x, y, size, turn, s.Image(20), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 255);
        s.system->DrawRotatedImage(x, y, size, turn, s.Image(21), 1, 0, 1);
        ++r[PARTICLE_AGE];
        const double direction = Tenths(r[glow::kDirection]);
        r[PARTICLE_X] += PolarX(r[glow::kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[glow::kSpeed], direction);
        r[glow::kSpeed] = ScaleDiv(r[glow::kSpeed], 100, r[glow::kSpeedDivisor]);
        r[glow::kScale] = ScaleDiv(r[glow::kScale], 100, r[glow::kScaleDivisor]);
        // The alpha is fixed, so shrinking is what ends a puff, and the flat 20 makes small ones
        // end soon: a scale of 100 with divisor 120 goes to roughly 63, 32 and 6. Under 10 the
        // record is freed by setting its age to 0.
        r[glow::kScale] -= 20;
        if (r[glow::kScale] < 10) r[PARTICLE_AGE] = 0;
        r[glow::kRotation] += r[glow::kRotationStep];
    });
}

void UpdateRays(CSpell& s) {
    s.ForEachLive(kRayFirst, kRayEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double angle = Tenths(r[fallray::kAngle]);
        SpellBlend(plat::kBlendAdd, 200);
        s.system->DrawRotatedImageXY(SpellPixels(r[PARTICLE_X] + PolarX(r[fallray::kRadius], angle)),
                                     SpellPixels(r[PARTICLE_Y] + PolarY(r[fallray::kRadius], angle)),
                                     static_cast<double>(r[fallray::kWidth]) / 100,
                                     static_cast<double>(r[fallray::kHeight]) / 100, angle, s.Image(40), 1);
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
        // All three shrink by one ratio, so a ray keeps its proportions while it falls in. With
        // the slowest divisor, 120, 19 steps leave about 3 percent of the starting radius, so the
        // cut at age 20 happens close to the centre.
        for (int field : {fallray::kRadius, fallray::kWidth, fallray::kHeight})
            r[field] = ScaleDiv(r[field], 100, r[fallray::kDivisor]);
    });
}

} // namespace character29burst

int AnimateSummonBurst(CSpell& s, int frame) {
    using namespace character29burst;
    // BeginFrame runs first so that the hit and end frames are set even when nothing can be drawn.
    // The battle is needed too, because the position comes from the actor's slot and not from the
    // target.
    if (!BeginFrame(s, frame, kHit, kEnd, "Content/se1/Spell/00599.ogg", kImages, {}, SoundOrder::BeforeImages) ||
        !s.battle)
        return s.FrameResult(frame);
    const int a = s.battle->actorSlot;
    const int x = s.UnitX(a), y = s.UnitY(a), cx = s.UnitCenterX(a), cy = s.UnitCenterY(a);
    if (frame >= 1 && frame <= 32) {
        SpellBlend(plat::kBlendAdd, 15 * frame);
        for (double scale : {0.05, 0.1, 0.2})
            s.system->DrawRotatedImage(cx, cy, scale * frame, 0, s.Image(10), 1, 0, 1);
    }
    // The explosion's clock: its draws count from frame 31, its spawns from frame 30.
    if (frame == 8) s.SpawnRecord(kTimerFirst, kTimerEnd);
    // Peek takes the index of a single integer, hence the record number times the record size. The
    // value only tells that the timer record exists; how far the explosion has come is taken from
    // the frame number.
    const bool timed = s.particles.Peek(kTimerFirst * SPELL_PARTICLE_INTS) >= 1;
    if (timed && frame >= 31 && frame <= kEnd) Explosion(s, x, y, frame - 30);
    if (timed && frame >= 30 && frame <= 41) ThrowGlows(s, x, y);
    if (timed && frame >= 30 && frame <= 39)
        for (int i = 0; i < 2; ++i)
            driftingsparks::SpawnAt(s, kPuffFirst, kPuffEnd, [&] {
                // The direction lies between 60 and 120 degrees upward, in tenths of a degree.
                // Alpha and image stay 0 because UpdatePuffs draws with fixed ones.
                return driftingsparks::Spawn{.x = (int64_t{x} + SpellRandSigned(600)) * 100,
                                             .y = (int64_t{y} + SpellRand(440) - 440) * 100,
                                             .speed = SpellRand(800) + 400,
                                             .speedDivisor = SpellRand(15) + 110,
                                             .direction = -600 - SpellRand(600),
                                             .rotation = SpellRand(3599),
                                             .size = SpellRand(4000) + 100,
                                             .rotationStep = SpellRand(4) + 20,
                                             .sizeDivisor = SpellRand(20) + 120,
                                             .directionStep = 0,
                                             .alpha = 0,
                                             .alphaStep = 0,
                                             .image = 0};
            });
    s.ForEachLive(kTimerFirst, kTimerEnd, SPELL_PARTICLE_INTS, [](SpellInt* r) { ++r[PARTICLE_AGE]; });
    UpdatePuffs(s);
    if (frame >= 2 && frame <= 9)
        for (int i = 0; i < 5; ++i) {
            const int spread = 3200 * frame + 8000;
            driftingsparks::SpawnAt(s, kSplashFirst, kSplashEnd, [&] {
                return driftingsparks::Spawn{.x = int64_t{cx} * 100 + SpellRandSigned(spread),
                                             .y = int64_t{cy} * 100 + SpellRandSigned(spread),
                                             .speed = 0,
                                             .speedDivisor = SpellRand(15) + 115,
                                             .direction = SpellRandSigned(3599),
                                             .rotation = SpellRandSigned(3599),
                                             .size = SpellRand(30 * frame + 480) + 160,
                                             .rotationStep = 0,
                                             .sizeDivisor = 110,
                                             .directionStep = 0,
                                             .alpha = SpellRand(300) + 300,
                                             .alphaStep = -20 - SpellRand(5),
                                             .image = 0};
            });
        }
    // Faded splashes keep their records, so the range has to hold every one made: 8 frames of 5
    // are 40, out of 200.
    UpdateSplashes(s, kSplashFirst, kSplashEnd, 30);
    if (frame >= 1 && frame <= 19)
        for (int i = 0; i < 5; ++i) {
            // Five rays in each of 19 frames are 95, which fit the 100 records even if none were
            // freed; a full range just ends the loop.
            SpellInt* r = s.SpawnRecord(kRayFirst, kRayEnd);
            if (!r) break;
            r[PARTICLE_X] = int64_t{cx} * 100;
            r[PARTICLE_Y] = int64_t{cy} * 100;
            r[fallray::kRadius] = (int64_t{SpellRand(2000)} + 320) * 100;
            // Height must be set before width, which is scaled by it. A radius of 160000 (1600 px)
            // gives height 100 and leaves the width draw as it is; the nearest start, 32000, gives
            // 20 and a fifth of the width.
            r[fallray::kHeight] = ScaleDiv(r[fallray::kRadius], 100, 160000);
            r[fallray::kWidth] = ScaleDiv(SpellRand(1200) + 200, r[fallray::kHeight], 100);
            r[fallray::kAngle] = SpellRand(3599);
            r[fallray::kDivisor] = SpellRand(20) + 120;
        }
    UpdateRays(s);
    s.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 33);
    if (frame >= 32 && frame <= 39) FillScreen(*s.system, 0xFFFFFF, plat::kBlendAdd, 400 - 10 * frame);
    // Written on every drawn frame, so the shake falls from 40 at frame 32 to 2 at frame 51 and is
    // then cleared.
    s.system->shakeRequest = frame >= 32 && frame <= 51 ? 104 - 2 * frame : 0;
    s.HitStop(frame, 32, 37, 35);
    return s.FrameResult(frame);
}

} // namespace character29
