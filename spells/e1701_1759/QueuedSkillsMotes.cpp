// Records of 20 ints; angles in tenths of a degree:
//   10-99 converging lines   100-1999 outer streaks   2100-2999 inner streaks   3000-3099 sparkles
//   9000-9099 crawlers   9100-9499 flickers
#include "spells/e1701_1759/QueuedSkills.h"

#include "platform/plat.h"
#include "spells/effects/glows/DriftingSparks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace queuedskills {

namespace crawler {
// Speed, its divisor, direction and direction step sit where a mote has them; the life and its
// divisor take the places of a mote's scale and scale divisor.
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kLife = 7, kLifeDivisor = 9, kDirectionStep = 10;
}
namespace flicker {
// The image is in field 12 here, but in field 13 for a mote (mote::kImage), so the two constants
// cannot stand in for each other.
constexpr int kRotation = 6, kScale = 7, kAlpha = 11, kImage = 12;
}
constexpr int kLineFirst = 10, kLineEnd = 100;
constexpr int kOuterFirst = 100, kOuterEnd = 2000;
constexpr int kInnerFirst = 2100, kInnerEnd = 3000;
constexpr int kCrawlerFirst = 9000, kCrawlerEnd = 9100;
constexpr int kFlickerFirst = 9100, kFlickerEnd = 9500;

namespace mote_spawn {

// A mote's fields after its position, drawn in field order.
void FillMote(SpellInt* r, const MoteSpawn& m) {
    using namespace mote;
    r[kSpeed] = 500 + SpellRand(m.speedRand);
    r[kSpeedDivisor] = m.speedDivisorBase + SpellRand(m.speedDivisorRand);
    r[kDirection] = SpellRand(3599);
    r[kRotation] = SpellRand(3599);
    r[kScale] = 10 + SpellRand(m.scaleRand);
    r[kRotationStep] = 20 + SpellRand(100);
    r[kScaleDivisor] = m.scaleDivisorBase + SpellRand(m.scaleDivisorRand);
    // Gives a turn evenly to either side: with turn 20 the step runs from -20 to 20, up to 2
    // degrees a frame.
    r[kDirectionStep] = m.turn - SpellRand(int64_t{2} * m.turn);
}

} // namespace mote_spawn

void SpawnMote(CSpell& spell, int first, int end, int64_t x, int64_t y, const MoteSpawn& m, int spread) {
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    // The test for 0 keeps a mote without spread from using up random numbers, which would shift
    // the ones drawn after it.
    r[PARTICLE_X] = spread != 0 ? x + SpellRandSigned(spread) : x;
    r[PARTICLE_Y] = spread != 0 ? y + SpellRandSigned(spread) : y;
    mote_spawn::FillMote(r, m);
}

// The position is the record's first field: a mote that finds its range full draws nothing.
void SpawnMoteNear(CSpell& spell, int first, int end, int cx, int cy, const MoteSpawn& m) {
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    // The offset is drawn in whole pixels and then scaled: with cx 960, a draw of 33 gives 973 and
    // so 97300.
    r[PARTICLE_X] = (int64_t{cx} + SpellRand(40) - 20) * 100;
    r[PARTICLE_Y] = (int64_t{cy} + SpellRand(40) - 20) * 100;
    mote_spawn::FillMote(r, m);
}

void ShedStreakSpark(CSpell& spell, int first, int end, const SpellInt* streak, int speedRand, int scaleRand,
                     int turn) {
    using namespace mote;
    // The streak must keep its direction in field 5 in hundredths of a degree, as the slashes of
    // the bite do; the bite's own streak records keep their angle in field 9 and do not fit.
    constexpr int kStreakDirection = 5;
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = streak[PARTICLE_X] + 1000 - SpellRand(2000);
    r[PARTICLE_Y] = streak[PARTICLE_Y] + 4000 - SpellRand(8000);
    r[kSpeed] = 100 + SpellRand(speedRand);
    r[kSpeedDivisor] = 110 + SpellRand(15);
    // Dividing by 10 turns hundredths into tenths: a streak at 4500 gives 450, and the spark heads
    // between 350 and 550, which is 35 to 55 degrees.
    r[kDirection] = streak[kStreakDirection] / 10 + 100 - SpellRand(200);
    r[kRotation] = SpellRand(3599);
    r[kScale] = 160 + SpellRand(scaleRand);
    r[kRotationStep] = 10 + SpellRand(30);
    r[kScaleDivisor] = 106 + SpellRand(10);
    r[kDirectionStep] = turn - SpellRand(int64_t{2} * turn);
}

// A mote is a drifting spark.
void MoveMote(SpellInt* r) {
    driftingsparks::Step(r, angles::kTenthDegree, true);
}

void ShrinkMote(SpellInt* r, int shrink) {
    driftingsparks::Shrink(r, shrink, 10);
}

void UpdateSparkles(CSpell& spell) {
    using namespace mote;
    spell.ForEachLive(kSparkleFirst, kSparkleEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double scale = static_cast<double>(r[kScale]), rotation = Tenths(r[kRotation]);
        // A faint wide layer goes under a bright core: at scale 1000 the halo is drawn at 0.5 and
        // the spark at 2.0 with alpha 128, then both spark images at 1.0 with alpha 255.
        SpellBlend(plat::kBlendAdd, 128);
        DrawRotatedAt(spell, r, scale / 2000.0, 0, 7);
        DrawRotatedAt(spell, r, scale / 500.0, rotation, 8);
        SpellBlend(plat::kBlendAdd, 255);
        DrawRotatedAt(spell, r, scale / 1000.0, rotation, 8);
        DrawRotatedAt(spell, r, scale / 1000.0, rotation, 9);
        BlendNone();
        // Moving comes before shrinking because moving ages the record and shrinking may free it;
        // aging a record just freed would bring it back to life.
        MoveMote(r);
        ShrinkMote(r, 3);
    });
}

// This range lies inside that of the outer streaks (100-1999), so one animation cannot use both:
// each pass would draw and move the other's records with the wrong fields.
constexpr int kDriftFirst = 1000, kDriftEnd = 1500;

void SpawnDriftingGlow(CSpell& spell) {
    using namespace mote;
    SpellInt* r = spell.SpawnRecord(kDriftFirst, kDriftEnd);
    if (!r) return;
    r[PARTICLE_X] = int64_t{SpellRand(1920)} * 100;
    r[PARTICLE_Y] = int64_t{SpellRand(1080)} * 100;
    r[kSpeed] = 100 + SpellRand(800);
    r[kSpeedDivisor] = 105 + SpellRand(3);
    r[kDirection] = SpellRand(3599);
    r[kRotation] = SpellRand(3599);
    r[kScale] = 100 + SpellRand(2000);
    r[kRotationStep] = 20 + SpellRand(50);
    r[kScaleDivisor] = 104 + SpellRand(4);
    r[kDirectionStep] = SpellRandSigned(20);
}

void UpdateDriftingGlows(CSpell& spell, int image) {
    spell.ForEachLive(kDriftFirst, kDriftEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // The alpha is fixed, so a glow disappears by shrinking and not by fading.
        BlendAdd(128);
        DrawRotatedAt(spell, r, static_cast<double>(r[mote::kScale]) / 1000.0, 0, image);
        BlendNone();
        MoveMote(r);
        ShrinkMote(r, 3);
    });
}

// ---- The shower

constexpr int kFallFirst = 10, kFallEnd = 500;
// Shares field 11 with mote::kAlpha, so a falling spark cannot carry an alpha of its own; its
// brightness comes from its age.
constexpr int kFallTurnChange = 11; // +1 or -1 to the direction step each frame

// A falling spark from anywhere across the screen (up to 360 pixels above it), heading down within 15 degrees.
void SpawnFallingSpark(CSpell& spell, bool large) {
    using namespace mote;
    SpellInt* r = spell.SpawnRecord(kFallFirst, kFallEnd);
    if (!r) return;
    r[PARTICLE_X] = int64_t{SpellRand(1920)} * 100;
    r[PARTICLE_Y] = (int64_t{SpellRand(1080)} - 360) * 100;
    const int speed = large ? 1000 + SpellRand(2000) : 100 + SpellRand(1000);
    r[kSpeed] = speed;
    r[kSpeedDivisor] = 101 + SpellRand(7);
    r[kDirection] = 900 + SpellRandSigned(150);
    r[kRotation] = SpellRand(3599);
    // A large spark's size follows its speed, and one in eleven is three times as big: at speed
    // 2000 the scale is 1000, or 3000 for the rare ones. Small sparks draw their scale
    // independently of speed.
    r[kScale] = large ? (SpellRand(10) == 0 ? speed / 2 * 3 : speed / 2) : 40 + SpellRand(160);
    r[kRotationStep] = 20 + SpellRand(20);
    // Faster sparks shrink faster: 104 below speed 1000, up to 107 at speed 3000.
    r[kScaleDivisor] = speed / 1000 + 104;
    r[kDirectionStep] = SpellRand(1) == 0 ? 6 + SpellRand(18) : -6 - SpellRand(18);
    // Opposite in sign to the direction step, so the turn dies out and reverses: a step of 10
    // falls to 0 after ten frames and then goes negative, which bends the path the other way.
    r[kFallTurnChange] = r[kDirectionStep] > 0 ? -1 : 1;
}

int AnimateShower(CSpell& spell, int f, const ShowerStyle& st) {
    using namespace mote;
    // Set before the test for the system, so that FrameResult has this skill's frame numbers even
    // when nothing can be drawn.
    spell.endFrame = 56;
    spell.hitFrame = 18;
    if (!spell.system) return spell.FrameResult(f);
    spell.DrawScreenDim(f, 56, 220);
    if (f == 1) {
        LoadFiles(spell, st.images, st.sounds);
        for (const SpellFile& sound : st.sounds)
            spell.PlaySound(sound.slot);
    }
    // 26 frames of 9 sparks make 234, which fits the 490 records even if none is freed in the
    // meantime.
    if (f >= 4 && f <= 29) {
        for (int i = 0; i < 3; ++i)
            SpawnFallingSpark(spell, true);
        for (int i = 0; i < 6; ++i)
            SpawnFallingSpark(spell, false);
    }
    spell.ForEachLive(kFallFirst, kFallEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double scale = static_cast<double>(r[kScale]), rotation = Tenths(r[kRotation]);
        // Sparks fade in with age and pass full strength at age 13 (260), so they do not pop into
        // view.
        SpellBlend(plat::kBlendAdd, r[PARTICLE_AGE] * 20);
        DrawRotatedAt(spell, r, scale / 2000.0, 0, 0);
        DrawRotatedAt(spell, r, scale / 1000.0, rotation, 1);
        DrawRotatedAt(spell, r, scale / 1000.0, rotation, 2);
        BlendNone();
        MoveMote(r);
        ShrinkMote(r, 3);
        // Changed after the move, so a new step takes effect in the next frame.
        r[kDirectionStep] += r[kFallTurnChange];
    });
    if (f >= 5 && f <= 43)
        for (int i = 0; i < 2; ++i)
            SpawnDriftingGlow(spell);
    UpdateDriftingGlows(spell, 6);
    return spell.FrameResult(f);
}

// ---- Rays

void RayDraw(CSpell& spell, SpellInt* r, double scaleX, double scaleY, int image) {
    const double angle = Tenths(r[ray::kAngle]);
    // The record's position stays at the centre for the ray's whole life; the radius alone carries
    // the image outwards, and the same angle turns the image to lie along its path.
    DrawRotatedXY(spell, SpellPixels(r[PARTICLE_X] + int64_t{PolarX(r[ray::kRadius], angle)}),
                  SpellPixels(r[PARTICLE_Y] + int64_t{PolarY(r[ray::kRadius], angle)}), scaleX, scaleY, angle, image);
}
SpellInt* SpawnRay(CSpell& spell, int first, int end, int cx, int cy) {
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return nullptr;
    // Sets nothing but the origin; the caller fills in the fields that its drawing pass reads.
    r[PARTICLE_X] = int64_t{cx} * 100;
    r[PARTICLE_Y] = int64_t{cy} * 100;
    return r;
}

// A shadow pass (alpha blending) over the range, then a light pass (additive) that ages the rays (freed at `life`),
// moves them out, slows them, shortens and thins them and fades them by `fade`.
struct RayPassStyle {
    int shadow, light, shadowDivisor, lightDivisor, life, fade;
};
void RayPasses(CSpell& spell, int first, int end, const RayPassStyle& st) {
    using namespace ray;
    // The shadows of the whole range come first. With a single loop, the shadow of a later ray
    // would darken the light of an earlier one. Dividing by 92 instead of 100 makes a shadow about
    // 9 % larger, so it shows around the light. This loop changes no field, so both draw the same
    // state.
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAlpha, r[kAlpha] / st.shadowDivisor);
        RayDraw(spell, r, static_cast<double>(r[kLength]) / 92.0, static_cast<double>(r[kWidth]) / 92.0, st.shadow);
    });
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha] / st.lightDivisor);
        RayDraw(spell, r, static_cast<double>(r[kLength]) / 100.0, static_cast<double>(r[kWidth]) / 100.0, st.light);
        if (++r[PARTICLE_AGE] >= st.life) r[PARTICLE_AGE] = 0;
        r[kRadius] += r[kRadialSpeed];
        // Field 7 is read as a divisor here: a speed of 1200 with 120 becomes 1000. LongRayPass
        // reads the same field as a percentage, so a ray has to be filled for the pass that will
        // draw it.
        r[kRadialSpeed] = ScaleDiv(r[kRadialSpeed], 100, r[kDivisor]);
        r[kLength] = ScaleDiv(r[kLength], r[kLengthPercent], 100);
        r[kWidth] = ScaleDiv(r[kWidth], 100, r[kDivisor]);
        r[kAlpha] -= st.fade;
    });
    BlendNone();
}
// Long rays: additive at their alpha, freed at `life` or when they have thinned to nothing.
void LongRayPass(CSpell& spell, int first, int end, int image, int life) {
    using namespace ray;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        RayDraw(spell, r, static_cast<double>(r[kLength]) / 100.0, static_cast<double>(r[kWidth]) / 1000.0, image);
        BlendNone();
        if (++r[PARTICLE_AGE] >= life) r[PARTICLE_AGE] = 0;
        r[kRadius] += r[kRadialSpeed];
        r[kLength] = ScaleDiv(r[kLength], r[kLengthPercent], 100);
        // Field 7 is a percentage here: a width of 1000 at 80 becomes 785, then 613. The extra 15
        // makes sure the width gets below 1, where scaling alone would tail off slowly. The radial
        // speed is not reduced in this pass.
        r[kWidth] = int64_t{ScaleDiv(r[kWidth], r[kWidthPercent], 100)} - 15;
        if (r[kWidth] < 1) r[PARTICLE_AGE] = 0;
        r[kAlpha] -= 30;
    });
}

void SpawnConvergingLine(CSpell& spell, int cx, int cy, int lengthFactor, bool fromAbove, int divisorBase) {
    using namespace ray;
    SpellInt* r = SpawnRay(spell, kLineFirst, kLineEnd, cx, cy);
    if (!r) return;
    r[kRadius] = int64_t{320 + SpellRand(2000)} * 100;
    // The width is in proportion to the distance: 1600 pixels (160000) gives 100, the nearest
    // start of 320 pixels gives 20.
    const int64_t width = r[kRadius] * 100 / 160000;
    // Evaluated from left to right in whole numbers: radius 160000 with factor 50 gives 50, and a
    // draw of 400 makes that 50 * 600 / 100 = 300.
    r[kLength] = r[kRadius] * lengthFactor / 160000 * (200 + SpellRand(1200)) / 100;
    r[kWidth] = width;
    // Negative angles point up, because y grows downwards: the range is -30 to -100 degrees.
    r[kAngle] = fromAbove ? -300 - SpellRand(700) : SpellRand(3599);
    r[kDivisor] = divisorBase + SpellRand(20);
}

void UpdateConvergingLines(CSpell& spell) {
    using namespace ray;
    spell.ForEachLive(kLineFirst, kLineEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, 200);
        RayDraw(spell, r, static_cast<double>(r[kLength]) / 100.0, static_cast<double>(r[kWidth]) / 100.0, 2);
        if (++r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
        // One divisor for all three keeps the line's proportions while it closes in: at 125 a
        // radius of 160000 becomes 128000. The divisor must be above 100, or the line would not
        // converge.
        for (int field : {kRadius, kLength, kWidth})
            r[field] = ScaleDiv(r[field], 100, r[kDivisor]);
    });
    BlendNone();
}

void InnerStreaks(CSpell& spell, bool spawn, int cx, int cy) {
    using namespace ray;
    if (spawn)
        for (int g = 0; g < 20; ++g) {
            // Drawn once per group, so its eight rays form a bundle: they differ by up to 10
            // pixels in radius and 3 degrees in angle.
            const int radius = 120 + SpellRand(40), length = 16 + SpellRand(4), angle = SpellRand(3599);
            for (int i = 0; i < 8; ++i) {
                SpellInt* r = SpawnRay(spell, kInnerFirst, kInnerEnd, cx, cy);
                // A full range skips the ray's own random numbers but not those of the group. A
                // spawning frame asks for 160 of the 900 records and rays are held for close to 50
                // frames, so five full spawning frames fit into one lifetime.
                if (!r) continue;
                r[kRadius] = int64_t{radius + SpellRand(20) - 10} * 100;
                r[kLength] = length + SpellRand(24) - 12;
                r[kWidth] = 5 + SpellRand(120);
                r[kAngle] = angle + SpellRand(60) - 30;
                r[kDivisor] = 110 + SpellRand(10);
                r[kAlpha] = 300 + SpellRand(300);
                r[kRadialSpeed] = 1200 + SpellRand(1200);
                r[kLengthPercent] = 70 + SpellRand(12);
            }
        }
    // Runs whether or not rays were spawned, so the caller has to keep calling with spawn false
    // until the last ones have gone.
    RayPasses(spell, kInnerFirst, kInnerEnd,
              {.shadow = 3, .light = 6, .shadowDivisor = 2, .lightDivisor = 4, .life = 50, .fade = 60});
}

void OuterStreaks(CSpell& spell, bool spawn, int cx, int cy) {
    using namespace ray;
    if (spawn)
        for (int g = 0; g < 8; ++g) {
            const int radius = 200 + SpellRand(50), length = 24 + SpellRand(6), angle = SpellRand(3599);
            for (int i = 0; i < 3; ++i) {
                SpellInt* r = SpawnRay(spell, kOuterFirst, kOuterEnd, cx, cy);
                if (!r) continue;
                r[kRadius] = int64_t{radius + SpellRand(20) - 10} * 100;
                r[kLength] = length + SpellRand(44) - 22;
                r[kWidth] = 100 + SpellRand(1500);
                r[kAngle] = angle + SpellRand(60) - 30;
                r[kWidthPercent] = 80 - SpellRand(20);
                r[kAlpha] = 300 + SpellRand(300);
                r[kRadialSpeed] = 1200 + SpellRand(2400);
                r[kLengthPercent] = 90 + SpellRand(12);
            }
        }
    // In practice thinning ends these rays, not the limit of 50: the widest, 1600 at 80 %, lasts
    // about 14 frames.
    LongRayPass(spell, kOuterFirst, kOuterEnd, 3, 50);
}

void UpdateShortRays(CSpell& spell, int first, int end, int shadow, int light, int alphaDivisor, int fade) {
    RayPasses(
        spell, first, end,
        {.shadow = shadow, .light = light, .shadowDivisor = 4, .lightDivisor = alphaDivisor, .life = 10, .fade = fade});
}

void UpdateLongRays(CSpell& spell, int first, int end, int image) {
    LongRayPass(spell, first, end, image, 20);
}

// ---- Crawlers and flickers

void SpawnCrawler(CSpell& spell) {
    using namespace crawler;
    SpellInt* r = spell.SpawnRecord(kCrawlerFirst, kCrawlerEnd);
    if (!r) return;
    r[PARTICLE_X] = int64_t{spell.TargetCenterX() + SpellRand(40) - 20} * 100;
    r[PARTICLE_Y] = int64_t{spell.TargetCenterY() + SpellRand(40) - 20} * 100;
    r[kSpeed] = 5000 + SpellRand(2000);
    r[kSpeedDivisor] = 120 + SpellRand(10);
    r[kDirection] = SpellRand(3599);
    // The life is a shrinking number, not a frame count: with divisor 160, 1510 falls to about
    // 933, 573, 348 and so on, and drops below 10 at the eighth step. A life of 10 ends at the
    // first.
    r[kLife] = 10 + SpellRand(1500);
    r[kLifeDivisor] = 160 + SpellRand(20);
    // Up to 24 degrees of turn a frame, which curls the crawler's path tightly.
    r[kDirectionStep] = 240 - SpellRand(480);
}

void SpawnFlicker(CSpell& spell, int64_t x, int64_t y) {
    using namespace flicker;
    SpellInt* r = spell.SpawnRecord(kFlickerFirst, kFlickerEnd);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[kRotation] = SpellRand(3599);
    r[kScale] = 100 + SpellRand(600);
    r[kAlpha] = 300 + SpellRand(200);
    r[kImage] = 30 + SpellRand(1);
}

// A crawler that dies this frame still leaves its flicker (and its sparkles: age 0 counts as a multiple of 6).
void UpdateCrawlers(CSpell& spell, bool sparkles) {
    using namespace crawler;
    constexpr MoteSpawn kThrown = {.speedRand = 4500,
                                   .speedDivisorBase = 125,
                                   .speedDivisorRand = 25,
                                   .scaleRand = 1500,
                                   .scaleDivisorBase = 112,
                                   .scaleDivisorRand = 8,
                                   .turn = 20};
    spell.ForEachLive(kCrawlerFirst, kCrawlerEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        ++r[PARTICLE_AGE];
        const double direction = Tenths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
        r[kDirection] += r[kDirectionStep];
        r[kLife] = int64_t{ScaleDiv(r[kLife], 100, r[kLifeDivisor])} - 10;
        if (r[kLife] < 10) r[PARTICLE_AGE] = 0;
        // The x offset gets a statement of its own because C++ does not fix the order in which
        // function arguments are evaluated; inside the call, x and y could be drawn in either
        // order.
        const int64_t flickerX = r[PARTICLE_X] + SpellRand(2000) - 1000;
        SpawnFlicker(spell, flickerX, r[PARTICLE_Y] + SpellRand(2000) - 1000);
        if (sparkles && r[PARTICLE_AGE] % 6 == 0)
            for (int i = 0; i < 8; ++i)
                SpawnMote(spell, kSparkleFirst, kSparkleEnd, r[PARTICLE_X], r[PARTICLE_Y], kThrown, 0);
    });
}

void UpdateFlickers(CSpell& spell) {
    using namespace flicker;
    spell.ForEachLive(kFlickerFirst, kFlickerEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double scale = static_cast<double>(r[kScale]) / 1000.0, angle = Tenths(r[kRotation]);
        // The halo goes underneath at a third of the strength, with the same size and rotation as
        // the image.
        SpellBlend(plat::kBlendAdd, r[kAlpha] / 3);
        DrawRotatedAt(spell, r, scale, angle, 32);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        DrawRotatedAt(spell, r, scale, angle, static_cast<int>(r[kImage]));
        ++r[PARTICLE_AGE];
        r[kAlpha] -= 40;
        // From its starting alpha of 300 to 500 a flicker lasts 8 to 13 steps, which empties its
        // range for the crawlers still leaving new ones.
        if (r[kAlpha] < 1) r[PARTICLE_AGE] = 0;
    });
    BlendNone();
}

} // namespace queuedskills
