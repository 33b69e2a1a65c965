// Spell 242's wedges: a backdrop glow on the left edge; eight orbs bloom in the left half, each pulling a beam line
// in from far away and bursting into rays and sparks; eight wedge-shaped beams rush in from the left onto strike
// points sweeping rightwards at the target's height, leaving afterimages, glow sparks and two line bursts each; and
// horizontal streaks widen across the screen.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c12_14/Character12.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/glows/DriftingSparks.h"
#include "system/CGameSystem.h"

namespace character12 {

namespace character12wedges {

// Record ranges (end exclusive).
constexpr int kWedges = 1, kWedgesEnd = 100, kAfterimages = 100, kAfterimagesEnd = 1000, kGlowSparks = 1000,
              kGlowSparksEnd = 3000, kBurstA = 3000, kBurstAEnd = 4000, kBurstB = 4000, kBurstBEnd = 5000,
              kStreaks = 5000, kStreaksEnd = 5100, kOrbs = 5100, kOrbsEnd = 5200, kBeams = 5200, kBeamsEnd = 5300,
              kRays = 5300, kRaysEnd = 5400, kOrbBursts = 5400, kOrbBurstsEnd = 6000, kOrbSmallBursts = 6000,
              kOrbSmallBurstsEnd = 7000, kSparks = 7000, kSparksEnd = 7100, kBeamTrails = 7100, kBeamTrailsEnd = 7500,
              kLineSparks = 7500, kLineSparksEnd = 8000;
constexpr int kRayLife = 10; // a ray is freed on the update that brings its age to this

// Orb: x, y and a direction (1/100 degree) along which its beam line comes in.
constexpr int kOrbDirection = 3;
// Beam line.
constexpr int kBeamSpeed = 3, kBeamSpeedPercent = 4, kBeamDirection = 5, kBeamScaleX = 7, kBeamScaleY = 8,
              kBeamScaleXPercent = 9, kBeamScaleYPercent = 10, kBeamAlpha = 11;
// Beam trail.
constexpr int kTrailScaleX = 4, kTrailScaleY = 5, kTrailAngle = 9, kTrailAlpha = 10;
// Sparks of every kind (line sparks, orb sparks, the wedges' glow sparks): drifting sparks.
constexpr int kSparkSize = 7, kSparkRotation = 6;
// Wedge.
constexpr int kAngle = 1, kAngleStep = 2, kTipX = 3, kTipY = 4, kDistance = 5, kShrink = 6, kLengthFactor = 7,
              kHalfOpening = 8, kStrikeX = 9, kStrikeY = 10, kFade = 11, kFadeStep = 12, kLanding = 13, kReach = 14,
              kLandingCount = 15, kPause = 16;
// Afterimage: corners in fields 1..8, then its blend and step.
constexpr int kImageAlpha = 9, kImageAlphaStep = 10;
// Line burst.
constexpr int kBurstRadius = 3, kBurstScaleX = 4, kBurstScaleY = 5, kBurstAngle = 6, kBurstDivisor = 7, kBurstAlpha = 8,
              kBurstSpeed = 9, kBurstScaleXPercent = 10;
// Streak.
constexpr int kStreakSpeedY = 3, kStreakScaleX = 4, kStreakScaleY = 5, kStreakAlpha = 6;

// The range and record size here must agree with what UpdateRays passes to ForEachLive, because
// both walk the same records. The image number is a slot that LoadFiles fills.
const converginglines::LineSet kRaySpec{.first = kRays,
                                        .end = kRaysEnd,
                                        .recordInts = SPELL_PARTICLE_INTS,
                                        .lengthRange = 1200,
                                        .shrinkBase = 120,
                                        .shrinkRange = 20,
                                        .lengthDivisor = 0,
                                        .image = 2,
                                        .imageRange = 0};

// Start values of one spark. Position and speed are in 1/100 pixel, direction and rotation in 1/10
// degree, and size is a scale in thousandths before a SparkLook divisor changes it. The order of
// the eight ints is the order of the record fields from 3 on, so adding or moving a member means
// changing SpawnSpark as well.
struct SparkSpawn {
    int64_t x, y;
    int speed, speedDivisor, direction, rotation, size, rotationStep, sizeDivisor, directionStep;
};
// `draw` gives the spark's numbers (a braced list draws them in field order) only once a free record is found: a spark
// that its full range skips draws nothing.
template <typename Draw> void SpawnSpark(CSpell& s, int first, int end, Draw&& draw) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    const SparkSpawn k = draw();
    r[PARTICLE_X] = k.x;
    r[PARTICLE_Y] = k.y;
    // Written to fields 3 to 10 in this order, which puts rotation in field 6 and size in field 7,
    // where kSparkRotation and kSparkSize read them back.
    const int fields[] = {k.speed, k.speedDivisor, k.direction,   k.rotation,
                          k.size,  k.rotationStep, k.sizeDivisor, k.directionStep};
    for (int i = 0; i < 8; ++i)
        r[3 + i] = fields[i];
}

// Fills the slots that Image and PlaySound are asked for by number. Slots up to 10 serve the orbs
// and their sparks, the twenties the beam lines, the thirties the wedges, and 40 and 41 the bursts
// and streaks. Some pictures sit in several slots, so one effect can be given another picture
// without touching the rest. Slot 0 is not drawn: UpdateWedges takes its width as the measure for
// a wedge's length.
void LoadFiles(CSpell& s) {
    LoadImageFiles(s,
                   {{0, "SRing01_PH"},
                    {1, "Blur01_PH"},
                    {2, "CLine01_PH"},
                    {7, "Blur01_BL"},
                    {8, "Spark01_PH"},
                    {9, "Spark02_WH"},
                    {10, "SRing01B_PH"},
                    {21, "CLine01_PH"},
                    {22, "Blur01_BL"},
                    {23, "Spark01_PH"},
                    {24, "Spark02_WH"},
                    {30, "CLine01_CY"},
                    {31, "Blur01_BL"},
                    {32, "Spark01_CY"},
                    {33, "Spark02_WH"},
                    {40, "CLine02_BL"},
                    {41, "CLine02_CY"}},
                   kSpellImageStems);
    // Slots 0, 1, 12 and 14 start on frame 1, and 11 and 13 on frame 9 as the first wedge comes
    // in.
    LoadSoundFiles(s,
                   {{0, "00025_3.mp3"},
                    {1, "ss001.ogg"},
                    {11, "00025_2.ogg"},
                    {12, "debuff001.mp3"},
                    {13, "bash002.mp3"},
                    {14, "fire002.ogg"}},
                   kSpellSounds);
}

// ---- Line bursts

struct LineBurst {
    // A burst asks for groups x perGroup records from [first, end). The lines of a group share a
    // radius, width and angle and differ from them by small random amounts, so they show as a
    // bundle.
    int first, end, groups, perGroup;
    // Radius is in pixels here and becomes 1/100 pixel in the record. widthBase has to stay above
    // widthSpread, because a line's width can fall to widthBase - widthSpread: 16 - 12 = 4 for
    // burst A, 24 - 22 = 2 for burst B.
    int radiusRange, radiusBase, widthRange, widthBase, widthSpread; // g1 = rand(radiusRange) + radiusBase ...
    int heightRange, heightBase, divisorRange, divisorBase, divisorSign, speedRange, scalePercentBase;
};
// Many short lines: 10 x 8 = 80 records a call. The divisor starts at 106 and goes up, and
// UpdateLineBursts divides speed and height by it, so a value above 100 slows and shortens the
// line.
constexpr LineBurst kLineBurstA{.first = kBurstA,
                                .end = kBurstAEnd,
                                .groups = 10,
                                .perGroup = 8,
                                .radiusRange = 40,
                                .radiusBase = 120,
                                .widthRange = 4,
                                .widthBase = 16,
                                .widthSpread = 12,
                                .heightRange = 120,
                                .heightBase = 5,
                                .divisorRange = 10,
                                .divisorBase = 106,
                                .divisorSign = 1,
                                .speedRange = 1200,
                                .scalePercentBase = 76};
// Few long lines: 4 x 3 = 12 records a call. Here the "divisor" is used as a percentage that
// multiplies the height, which is why it starts at 80 and the sign takes it downwards. The speed
// of these lines stays constant.
constexpr LineBurst kLineBurstB{.first = kBurstB,
                                .end = kBurstBEnd,
                                .groups = 4,
                                .perGroup = 3,
                                .radiusRange = 50,
                                .radiusBase = 200,
                                .widthRange = 6,
                                .widthBase = 24,
                                .widthSpread = 22,
                                .heightRange = 1500,
                                .heightBase = 100,
                                .divisorRange = 20,
                                .divisorBase = 80,
                                .divisorSign = -1,
                                .speedRange = 2400,
                                .scalePercentBase = 90};
// An orb's two bursts: kept in their records, never drawn or moved.
constexpr LineBurst kOrbBurstA{.first = kOrbBursts,
                               .end = kOrbBurstsEnd,
                               .groups = 10,
                               .perGroup = 8,
                               .radiusRange = 40,
                               .radiusBase = 120,
                               .widthRange = 4,
                               .widthBase = 16,
                               .widthSpread = 12,
                               .heightRange = 120,
                               .heightBase = 5,
                               .divisorRange = 10,
                               .divisorBase = 110,
                               .divisorSign = 1,
                               .speedRange = 1200,
                               .scalePercentBase = 70};
// At 8 x 3 = 24 records a call, eight orbs with two calls each take 384 of the 1000 records. The
// other orb burst takes 80 a call from 600, so its range is full midway through the eighth call.
constexpr LineBurst kOrbBurstB{.first = kOrbSmallBursts,
                               .end = kOrbSmallBurstsEnd,
                               .groups = 8,
                               .perGroup = 3,
                               .radiusRange = 50,
                               .radiusBase = 200,
                               .widthRange = 6,
                               .widthBase = 24,
                               .widthSpread = 22,
                               .heightRange = 1500,
                               .heightBase = 100,
                               .divisorRange = 20,
                               .divisorBase = 80,
                               .divisorSign = -1,
                               .speedRange = 2400,
                               .scalePercentBase = 90};

// A group draws its bases only once its first record is found: the kept orb bursts do fill their range, and a group
// that cannot be made must not shift the draws after it.
void SpawnLineBurst(CSpell& s, const LineBurst& b, int64_t x, int64_t y) {
    // A failed record ends the whole burst, not just the group; the lines written before it stay
    // live.
    for (int g = 0; g < b.groups; ++g) {
        SpellInt* r = s.SpawnRecord(b.first, b.end);
        if (!r) return;
        // Bases shared by the group: radius in pixels, width, and angle in 1/10 degree.
        const int g1 = SpellRand(b.radiusRange) + b.radiusBase;
        const int g2 = SpellRand(b.widthRange) + b.widthBase;
        const int g3 = SpellRand(3599);
        for (int k = 0; k < b.perGroup; ++k) {
            // The first line uses the record found above the loop; asking again for k = 0 would
            // leave that one live but unfilled.
            if (k > 0) r = s.SpawnRecord(b.first, b.end);
            if (!r) return;
            r[PARTICLE_X] = x;
            r[PARTICLE_Y] = y;
            // Within about 10 pixels of the group's radius, turned into 1/100 pixel. The random
            // calls below run in statement order, so swapping two of these assignments changes
            // which number each field gets.
            r[kBurstRadius] = int64_t{g1 - 10 + SpellRand(20)} * 100;
            r[kBurstScaleX] = g2 - b.widthSpread + SpellRand(2 * b.widthSpread);
            r[kBurstScaleY] = SpellRand(b.heightRange) + b.heightBase;
            // Up to about 3 degrees to either side of the group's angle.
            r[kBurstAngle] = g3 - 30 + SpellRand(60);
            // Burst A gets 106 and upwards, burst B 80 and downwards; see UpdateLineBursts for the
            // two ways the value is applied.
            r[kBurstDivisor] = b.divisorBase + b.divisorSign * SpellRand(b.divisorRange);
            r[kBurstAlpha] = SpellRand(300) + 300;
            r[kBurstSpeed] = SpellRand(b.speedRange) + 1200;
            r[kBurstScaleXPercent] = SpellRand(12) + b.scalePercentBase;
        }
    }
}

// ---- Orbs with their beam lines, rays and sparks

void SpawnBeam(CSpell& s, const SpellInt* orb) {
    SpellInt* r = s.SpawnRecord(kBeams, kBeamsEnd);
    if (!r) return;
    // Half a turn added to the direction, so the start lies opposite to the way the beam travels.
    const double back = Hundredths(orb[kOrbDirection] + 18000);
    r[PARTICLE_X] = orb[PARTICLE_X] + PolarX(96000, back);
    r[PARTICLE_Y] = orb[PARTICLE_Y] + PolarY(96000, back);
    r[kBeamSpeed] = 21000;
    r[kBeamSpeedPercent] = 95;
    r[kBeamDirection] = orb[kOrbDirection];
    r[kBeamScaleX] = 4000;
    r[kBeamScaleY] = 1800;
    r[kBeamScaleXPercent] = 97;
    r[kBeamScaleYPercent] = 95;
    // Almost invisible on its first draw; UpdateBeams adds 35 an update.
    r[kBeamAlpha] = 1;
}

// Grows an orb up to age 9, then swaps it for a spreading glow that fades. Its age also times
// everything it gives off: the beam at 2, rays from 2 to 5, sparks from 10 to 13, and the two kept
// bursts at 10 and 11.
void UpdateOrbs(CSpell& s, CGameSystem& sys) {
    s.ForEachLive(kOrbs, kOrbsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        r[PARTICLE_AGE] += 1;
        const int64_t age = r[PARTICLE_AGE];
        const int64_t x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
        if (age <= 9) {
            SpellBlend(plat::kBlendAdd, 50 * age);
            Rot(sys, x, y, 1.0, 0, s.Image(1));
            Rot(sys, x, y, 0.5, 0, s.Image(1));
            SpellBlend(plat::kBlendAdd, 30 * age);
            // The ring closes in on the orb: scale 8.6 at age 2, 0.2 at age 9. One more step would
            // make the scale negative, so this branch has to end at 9.
            Rot(sys, x, y, 11 - 1.2 * static_cast<double>(age), 0, s.Image(10));
        } else {
            // 300 at age 10, losing 20 an update and reaching 0 at age 25.
            SpellBlend(plat::kBlendAdd, 300 - 20 * (age - 10));
            Rot(sys, x, y, 3 + static_cast<double>(age - 10) * 0.1, 0, s.Image(7));
            Rot(sys, x, y, 0.5, 0, s.Image(1));
            SpellBlend(plat::kBlendNone, 255);
        }
        if (age == 2) SpawnBeam(s, r);
        // The rays take whole pixels, the sparks and bursts below take the 1/100 pixel values of
        // the record.
        if (age >= 2 && age <= 5) converginglines::Spawn(s, kRaySpec, SaturateInt(x), SaturateInt(y), 5);
        if (age >= 10 && age <= 13)
            for (int i = 0; i < 8; ++i)
                SpawnSpark(s, kSparks, kSparksEnd, [&] {
                    return SparkSpawn{.x = r[PARTICLE_X] + SpellRandSigned(2000),
                                      .y = r[PARTICLE_Y] + SpellRandSigned(2000),
                                      .speed = SpellRand(4500) + 500,
                                      .speedDivisor = SpellRand(15) + 115,
                                      .direction = SpellRand(3599),
                                      .rotation = SpellRand(3599),
                                      .size = SpellRand(1500) + 10,
                                      .rotationStep = SpellRand(100) + 20,
                                      .sizeDivisor = SpellRand(8) + 112,
                                      .directionStep = 20 - SpellRand(40)};
                });
        if (age == 10 || age == 11) {
            SpawnLineBurst(s, kOrbBurstA, r[PARTICLE_X], r[PARTICLE_Y]);
            SpawnLineBurst(s, kOrbBurstB, r[PARTICLE_X], r[PARTICLE_Y]);
        }
    });
}

// Draws a beam, moves it, then sheds trails and sparks from the new place. A beam goes out by
// shrinking: its X scale runs 4000, 3880, 3647 and so on down to about 1 after 20 updates.
void UpdateBeams(CSpell& s, CGameSystem& sys) {
    s.ForEachLive(kBeams, kBeamsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double direction = Hundredths(r[kBeamDirection]);
        SpellBlend(plat::kBlendAdd, r[kBeamAlpha]);
        RotXY(sys, r[PARTICLE_X] / 100, r[PARTICLE_Y] / 100, static_cast<double>(r[kBeamScaleX]) / 1000,
              static_cast<double>(r[kBeamScaleY]) / 1000, direction, s.Image(21));
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_X] += PolarX(r[kBeamSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kBeamSpeed], direction);
        r[kBeamSpeed] = ScaleDiv(r[kBeamSpeed], r[kBeamSpeedPercent], 100);
        // The percentages fall too, so slowing and shrinking get stronger with each update instead
        // of staying at a fixed rate.
        r[kBeamSpeedPercent] -= 1;
        r[kBeamScaleX] = ScaleDiv(r[kBeamScaleX], r[kBeamScaleXPercent], 100);
        r[kBeamScaleY] = ScaleDiv(r[kBeamScaleY], r[kBeamScaleYPercent], 100);
        r[kBeamScaleXPercent] -= 3;
        r[kBeamScaleYPercent] -= 1;
        r[kBeamAlpha] += 35;
        const int64_t age = r[PARTICLE_AGE];
        // Leaves the lambda for this beam only; the other beams are still updated.
        if (age > 20) return;
        // Two identical trails on the same spot. UpdateBeamTrails draws each additively at half
        // its alpha, so the pair together gives about the full value.
        for (int i = 0; i < 2; ++i) {
            SpellInt* t = s.SpawnRecord(kBeamTrails, kBeamTrailsEnd);
            // Ends only the trail loop, so a full trail range does not stop the sparks below.
            if (!t) break;
            t[PARTICLE_X] = r[PARTICLE_X];
            t[PARTICLE_Y] = r[PARTICLE_Y];
            t[kTrailScaleX] = r[kBeamScaleX];
            t[kTrailScaleY] = r[kBeamScaleY];
            t[kTrailAngle] = r[kBeamDirection];
            // The cap limits a trail's life as well as its brightness, since UpdateBeamTrails
            // takes off 30 an update: 320 lasts 11 updates, while a trail shed at 36 is gone after
            // two.
            t[kTrailAlpha] = r[kBeamAlpha] < 320 ? r[kBeamAlpha].Get() : 320;
        }
        // Fewer sparks as the beam ages: 9 at age 2, 5 at age 10, none at age 20.
        for (int64_t i = 0; i < 10 - age / 2; ++i)
            SpawnSpark(s, kLineSparks, kLineSparksEnd, [&] {
                // Placed within 40 pixels of the beam on each axis. The beam's direction is in
                // 1/100 degree and a spark's in 1/10, hence the division by 10; the random part
                // turns it by up to about 10 degrees.
                return SparkSpawn{.x = r[PARTICLE_X] + 4000 - SpellRand(8000),
                                  .y = r[PARTICLE_Y] + 4000 - SpellRand(8000),
                                  .speed = SpellRand(3600) + 100,
                                  .speedDivisor = SpellRand(15) + 110,
                                  .direction = SaturateInt(r[kBeamDirection] / 10 + 100 - SpellRand(200)),
                                  .rotation = SpellRand(3599),
                                  .size = SpellRand(600) + 160,
                                  .rotationStep = SpellRand(30) + 10,
                                  .sizeDivisor = SpellRand(8) + 106,
                                  .directionStep = 2 - SpellRand(4)};
            });
    });
}

void UpdateBeamTrails(CSpell& s, CGameSystem& sys) {
    s.ForEachLive(kBeamTrails, kBeamTrailsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kTrailAlpha] / 2);
        // The added 0.1 keeps a trail visible in X after the beam's own scale has shrunk to almost
        // nothing.
        RotXY(sys, r[PARTICLE_X] / 100, r[PARTICLE_Y] / 100, static_cast<double>(r[kTrailScaleX]) / 1000 + 0.1,
              static_cast<double>(r[kTrailScaleY]) / 1000, Hundredths(r[kTrailAngle]), s.Image(21));
        r[PARTICLE_AGE] += 1;
        r[kTrailAlpha] -= 30;
        // Setting the age to 0 frees a record, here and in the other updates.
        if (r[kTrailAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
}

// A spark's draws: a halo at size / haloDivisor, then the spark images at size / 1000, rotated.
struct SparkLook {
    // A smaller divisor draws larger: a spark of size 1000 has a halo of scale 0.5 at divisor 2000
    // and a body of 1.25 at divisor 800.
    int halo, haloDivisor;   // image slot and size divisor of the halo (additive 128)
    int glint, glintDivisor; // a second draw in the halo's blend, rotated; glint -1: none
    int body, core;          // additive 255, rotated, at size / bodyDivisor and size / 1000
    int bodyDivisor;
};

// Draws every live spark of one range in the given look, then moves it. Drawing comes first, so a
// new spark is seen once at the point where it was spawned. The three kinds of spark differ only
// in range, look and sizeLoss.
void UpdateSparks(CSpell& s, CGameSystem& sys, int first, int end, const SparkLook& look, int sizeLoss) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
        const double size = static_cast<double>(r[kSparkSize]), rotation = Tenths(r[kSparkRotation]);
        SpellBlend(plat::kBlendAdd, 128);
        Rot(sys, x, y, size / look.haloDivisor, 0, s.Image(look.halo));
        if (look.glint >= 0) Rot(sys, x, y, size / look.glintDivisor, rotation, s.Image(look.glint));
        SpellBlend(plat::kBlendAdd, 255);
        // The body turns with the core only when both have the same scale. With divisor 800, as
        // for the beams' line sparks, it stays unrotated while the core spins over it.
        Rot(sys, x, y, size / look.bodyDivisor, look.bodyDivisor == 1000 ? rotation : 0, s.Image(look.body));
        Rot(sys, x, y, size / 1000, rotation, s.Image(look.core));
        SpellBlend(plat::kBlendNone, 255);
        driftingsparks::Move(r, sizeLoss, true);
    });
}

// The shared Update runs first, and the second pass then cuts the rays off by the age it left, so
// this spell sets its own ray life.
void UpdateRays(CSpell& s) {
    converginglines::Update(s, kRaySpec);
    s.ForEachLive(kRays, kRaysEnd, SPELL_PARTICLE_INTS, [](SpellInt* r) {
        if (r[PARTICLE_AGE] >= kRayLife) r[PARTICLE_AGE] = 0;
    });
}

// ---- Wedges with their afterimages, glow sparks and line bursts

void SpawnWedge(CSpell& s, int f) {
    // Receives the record's index, whose parity picks the side of the target below.
    int index = -1;
    SpellInt* r = s.SpawnRecord(kWedges, kWedgesEnd, SPELL_PARTICLE_INTS, &index);
    if (!r) return;
    const int64_t tcy = int64_t{s.TargetCenterY()} * 100;
    // Nearly level: the angle is in 1/100 degree, so this is about 2 degrees at most.
    r[kAngle] = SpellRandSigned(200);
    r[kAngleStep] = 0;
    // The near edge starts 2400 pixels from the tip, and UpdateWedges keeps 66 percent of that
    // distance each update.
    r[kDistance] = 240000;
    r[kShrink] = 66;
    r[kLengthFactor] = 16000;
    r[kHalfOpening] = 600;
    // Strike points move right by 280 pixels a wedge before the random part: 100 pixels at frame
    // 8, 380 at frame 12, 2060 at frame 36.
    r[kStrikeX] = int64_t{f - 8} * 7000 + 10000 + SpellRandSigned(10000);
    // An even index gives a point from 60 pixels above the target's centre to 240 below it, an odd
    // one the mirror image, from 60 below to 240 above.
    r[kStrikeY] = index % 2 == 0 ? tcy - 6000 + SpellRand(30000) : tcy + 6000 - SpellRand(30000);
    // A life counter, not a blend: with -40 an update it drops below 0 on the 16th. The landing
    // counter needs only four updates after the strike, so this one decides when the wedge goes.
    r[kFade] = 600;
    r[kFadeStep] = -40;
    r[kLanding] = 300;
    r[kReach] = SpellRand(36000) + 72000;
    r[kLandingCount] = 0;
    r[kPause] = 35;
    const double a = Hundredths(r[kAngle]);
    // The tip lies beyond the strike point by exactly the reach, along the wedge's angle. The near
    // edge therefore crosses the strike point when kDistance falls to kReach, which is the test in
    // UpdateWedges. Angle, strike point and reach must be set before these two lines.
    r[kTipX] = r[kStrikeX] + PolarX(r[kReach], a);
    r[kTipY] = r[kStrikeY] + PolarY(r[kReach], a);
}

struct Corners {
    // Four x, y pairs in 1/100 pixel, going round the quad: near and far corner on one side, then
    // far and near corner on the other.
    int64_t v[8];
};

// Builds the wedge from its tip backwards. Both sides leave the tip 6 degrees off the axis; the
// near edge is at kDistance and the far edge lies beyond it by the image width times the length
// factor. A factor of 16000 means 16 widths, so a 100 pixel image gives a wedge 1600 pixels long.
Corners WedgeCorners(const SpellInt* r, int64_t imageWidth) {
    // Half a turn is added because the wedge trails behind its tip, against its direction of
    // travel.
    const double a1 = Hundredths(r[kAngle] + 18000 - r[kHalfOpening]);
    const double a2 = Hundredths(r[kAngle] + 18000 + r[kHalfOpening]);
    const int64_t d = r[kDistance];
    const int64_t e = d + MulDivSaturate64(imageWidth * 100, r[kLengthFactor], 1000);
    const int64_t tx = r[kTipX], ty = r[kTipY];
    return {.v = {tx + PolarX(d, a1), ty + PolarY(d, a1), tx + PolarX(e, a1), ty + PolarY(e, a1), tx + PolarX(e, a2),
                  ty + PolarY(e, a2), tx + PolarX(d, a2), ty + PolarY(d, a2)}};
}

void DrawQuad(CGameSystem& sys, const int64_t (&p)[8], int divisorFirstTwo, int image) {
    // The first four numbers are the first two corners. A divisor of 90 instead of 100 moves them
    // away from the screen's origin: 9000 gives pixel 100 instead of 90.
    auto px = [&](int i) { return SaturateInt(p[i] / (i < 4 ? divisorFirstTwo : 100)); };
    sys.DrawQuadImage(px(0), px(1), px(2), px(3), px(4), px(5), px(6), px(7), image, 1, 1);
}

void UpdateAfterimages(CSpell& s, CGameSystem& sys) {
    s.ForEachLive(kAfterimages, kAfterimagesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // The corners were frozen when the image was left, so it stays in place while the wedge
        // moves on. They fill fields 1 to 8, which leaves no position fields to use here.
        int64_t p[8];
        for (int i = 0; i < 8; ++i)
            p[i] = r[1 + i];
        // A dark copy, its first two corners a little further out, under the bright one.
        SpellBlend(plat::kBlendAlpha, 2 * r[kImageAlpha]);
        plat::SetDrawBright(100, 100, 100);
        DrawQuad(sys, p, 90, s.Image(30));
        SpellBlend(plat::kBlendAdd, r[kImageAlpha]);
        // Back to full brightness before the bright copy; without this, everything drawn later
        // would stay dark.
        plat::SetDrawBright(255, 255, 255);
        DrawQuad(sys, p, 100, s.Image(30));
        r[PARTICLE_AGE] += 1;
        // 150 less 12 an update: 6 is left after 12 updates and the 13th frees the record.
        r[kImageAlpha] += r[kImageAlphaStep];
        if (r[kImageAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Draws each wedge, pulls it towards its tip and times the strike by kLandingCount. With a reach
// of 90000 the distance runs 240000, 158400, 104544, 68999, so the count starts on update 3.
// Afterimages are left on updates 1 to 6, the line bursts come on 7 and 8, the pause on 10, and
// the wedge is freed on 16.
void UpdateWedges(CSpell& s, CGameSystem& sys, int f) {
    int width = 0, height = 0;
    // Slot 0 gives the width although slot 30 is drawn, so changing the picture in slot 0 changes
    // the length of the wedges.
    plat::GetImageSize(s.Image(0), &width, &height);
    s.ForEachLive(kWedges, kWedgesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // Taken before the wedge is advanced: the afterimage and the glow sparks below use the
        // corners just drawn, not the next ones.
        const Corners c = WedgeCorners(r, width);
        SpellBlend(plat::kBlendAdd, 255);
        // Drawn twice, because a single additive draw at 255 is as bright as one pass gets.
        DrawQuad(sys, c.v, 100, s.Image(30));
        DrawQuad(sys, c.v, 100, s.Image(30));

        r[PARTICLE_AGE] += 1;
        r[kAngle] += r[kAngleStep];
        // Distance and length shrink by the same percentage, so the wedge keeps its proportions as
        // it rushes in.
        r[kDistance] = ScaleDiv(r[kDistance], r[kShrink], 100);
        r[kLengthFactor] = ScaleDiv(r[kLengthFactor], r[kShrink], 100);
        r[kFade] += r[kFadeStep];
        const bool past = r[kDistance] < r[kReach];
        if (past) r[kLanding] -= 100;
        // Both counters must have run out, so a wedge cannot vanish before it has struck.
        if (r[kFade] < 0 && r[kLanding] < 0) r[PARTICLE_AGE] = 0;
        if (past) r[kLandingCount] += 1;
        const int64_t landed = r[kLandingCount];
        // Reached once per wedge, as the count rises on every update after the strike. The wait of
        // 35 ms holds up the whole frame, not only this wedge.
        if (landed == 8 && sys.skipHitStop == 0) plat::WaitMs(r[kPause].Get());
        if (landed == 5 || landed == 6) {
            SpawnLineBurst(s, kLineBurstA, r[kStrikeX], r[kStrikeY]);
            SpawnLineBurst(s, kLineBurstB, r[kStrikeX], r[kStrikeY]);
        }
        if (landed < 5) {
            SpellInt* a = s.SpawnRecord(kAfterimages, kAfterimagesEnd);
            if (a) {
                for (int i = 0; i < 8; ++i)
                    a[1 + i] = c.v[i];
                a[kImageAlpha] = 150;
                a[kImageAlphaStep] = -12;
            }
        }
        const int64_t distance = r[kDistance];
        const int direction = SaturateInt(r[kAngle] / 10);
        if (r[PARTICLE_AGE] < 15)
            for (int i = 0; i < 8; ++i)
                SpawnSpark(s, kGlowSparks, kGlowSparksEnd, [&] {
                    // Corners 2 to 5 are the far edge, so these sparks stream off the wedge's
                    // tail. Scatter, speed and size follow the remaining distance and shrink as
                    // the wedge closes in; the added 160 keeps late sparks visible.
                    return SparkSpawn{.x = (c.v[2] + c.v[4]) / 2 + SpellRandSigned(distance / 10),
                                      .y = (c.v[3] + c.v[5]) / 2 + SpellRandSigned(distance / 10),
                                      .speed = SaturateInt(distance / 5 * SpellRand(100) / 100),
                                      .speedDivisor = SpellRand(12) + 112,
                                      .direction = direction,
                                      .rotation = SpellRand(3599),
                                      .size = SaturateInt(distance / 10 * SpellRand(100) / 100 + 160),
                                      .rotationStep = SpellRand(30) + 10,
                                      .sizeDivisor = SpellRand(2) + 104 + f / 5,
                                      .directionStep = 0};
                });
        if (landed >= 1 && landed <= 3)
            for (int i = 0; i < 4; ++i)
                SpawnSpark(s, kGlowSparks, kGlowSparksEnd, [&] {
                    // Thrown from the strike point along the wedge's direction, within about 15
                    // degrees, on the first three updates after the near edge has passed it.
                    return SparkSpawn{.x = r[kStrikeX] + SpellRandSigned(2000),
                                      .y = r[kStrikeY] + SpellRandSigned(2000),
                                      .speed = SpellRand(8000) + 500,
                                      .speedDivisor = SpellRand(15) + 115,
                                      .direction = direction + SpellRandSigned(150),
                                      .rotation = SpellRand(3599),
                                      .size = SpellRand(5000) + 100,
                                      .rotationStep = SpellRand(100) + 20,
                                      .sizeDivisor = SpellRand(8) + 112,
                                      .directionStep = 20 - SpellRand(40)};
                });
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Turns a line's centre, radius and angle into the whole pixel where it is drawn.
void BurstPoint(const SpellInt* r, int64_t& x, int64_t& y) {
    const double a = Tenths(r[kBurstAngle]);
    x = (r[PARTICLE_X] + PolarX(r[kBurstRadius], a)) / 100;
    y = (r[PARTICLE_Y] + PolarY(r[kBurstRadius], a)) / 100;
}

void UpdateLineBursts(CSpell& s, CGameSystem& sys) {
    int64_t x = 0, y = 0;
    // The underlay of burst A: every line drawn slightly larger, 1/92 against 1/100, at a quarter
    // of its alpha. It has a pass of its own so that no underlay covers another line's bright
    // copy, and it changes nothing in the records, which the next pass advances.
    s.ForEachLive(kBurstA, kBurstAEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        BurstPoint(r, x, y);
        SpellBlend(plat::kBlendAlpha, r[kBurstAlpha] / 4);
        RotXY(sys, x, y, static_cast<double>(r[kBurstScaleX]) / 92, static_cast<double>(r[kBurstScaleY]) / 92,
              Tenths(r[kBurstAngle]), s.Image(40));
    });
    s.ForEachLive(kBurstA, kBurstAEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        BurstPoint(r, x, y);
        SpellBlend(plat::kBlendAdd, r[kBurstAlpha]);
        RotXY(sys, x, y, static_cast<double>(r[kBurstScaleX]) / 100, static_cast<double>(r[kBurstScaleY]) / 100,
              Tenths(r[kBurstAngle]), s.Image(41));
        r[PARTICLE_AGE] += 1;
        if (r[PARTICLE_AGE] > 9) r[PARTICLE_AGE] = 0;
        r[kBurstRadius] += r[kBurstSpeed];
        // Dividing by more than 100 slows the line: a speed of 2000 with divisor 110 becomes about
        // 1818.
        r[kBurstSpeed] = ScaleDiv(r[kBurstSpeed], 100, r[kBurstDivisor]);
        r[kBurstScaleX] = ScaleDiv(r[kBurstScaleX], r[kBurstScaleXPercent], 100);
        r[kBurstScaleY] = ScaleDiv(r[kBurstScaleY], 100, r[kBurstDivisor]);
        r[kBurstAlpha] -= 50;
    });
    s.ForEachLive(kBurstB, kBurstBEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        BurstPoint(r, x, y);
        SpellBlend(plat::kBlendAdd, r[kBurstAlpha]);
        // Height is in thousandths here but in hundredths for burst A, which is why burst B's
        // height numbers are so much larger.
        RotXY(sys, x, y, static_cast<double>(r[kBurstScaleX]) / 100, static_cast<double>(r[kBurstScaleY]) / 1000,
              Tenths(r[kBurstAngle]), s.Image(40));
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        if (r[PARTICLE_AGE] > 19) r[PARTICLE_AGE] = 0;
        r[kBurstRadius] += r[kBurstSpeed];
        r[kBurstScaleX] = ScaleDiv(r[kBurstScaleX], r[kBurstScaleXPercent], 100);
        // The fixed loss of 15 brings the height to an end that a percentage alone would only
        // creep towards: 100 at 80 percent goes 65, 37, about 14, then below 1, and the record is
        // freed on the fourth update.
        r[kBurstScaleY] = int64_t{ScaleDiv(r[kBurstScaleY], r[kBurstDivisor], 100)} - 15;
        if (r[kBurstScaleY] < 1) r[PARTICLE_AGE] = 0;
        r[kBurstAlpha] -= 30;
    });
    SpellBlend(plat::kBlendNone, 255);
}

// ---- Streaks: the width a little more than doubles each frame; it saturates at the int range long before a
// streak is gone, which only keeps it as wide as the screen already was.
void UpdateStreaks(CSpell& s, CGameSystem& sys, int f) {
    // Eight streaks, on frames 3, 6 and so on to 24.
    if (f >= 3 && f <= 24 && f % 3 == 0) {
        if (SpellInt* r = s.SpawnRecord(kStreaks, kStreaksEnd)) {
            // Centred 100 pixels outside the left edge, so the growing width is seen as a streak
            // shooting in from there.
            r[PARTICLE_X] = -10000;
            r[PARTICLE_Y] = (int64_t{s.TargetCenterY()} + SpellRandSigned(300)) * 100;
            r[kStreakSpeedY] = 0;
            r[kStreakScaleX] = SpellRand(360) + 120;
            r[kStreakScaleY] = SpellRand(80) + 60;
            r[kStreakAlpha] = SpellRand(150) + 100;
        }
    }
    s.ForEachLive(kStreaks, kStreaksEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kStreakAlpha]);
        RotXY(sys, r[PARTICLE_X] / 100, r[PARTICLE_Y] / 100, static_cast<double>(r[kStreakScaleX]) / 1000,
              static_cast<double>(r[kStreakScaleY]) / 1000, 0, s.Image(41));
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_Y] += r[kStreakSpeedY];
        r[kStreakScaleX] += ScaleDiv(r[kStreakScaleX], 100, 94);
        // The height sets the life: 60 lasts 16 updates, since 0 is still kept and only a negative
        // height frees the record.
        r[kStreakScaleY] -= 4;
        if (r[kStreakScaleY] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace character12wedges

// Runs one frame of the spell, counted from 1. The order of the calls is the drawing order from
// back to front, and it also lets most new records be drawn on the frame that makes them, because
// the makers run before the updates of what they make: orbs before beams, beams before trails and
// line sparks, wedges before glow sparks and line bursts.
void AnimateWedges(CSpell& s, int f) {
    using namespace character12wedges;
    CGameSystem& sys = *s.system;
    s.DrawScreenDim(f, s.endFrame, 210);
    // The images must be loaded before the first Image call further down, which already happens on
    // this frame.
    if (f == 1) {
        LoadFiles(s);
        for (int slot : {0, 1, 12, 14})
            s.PlaySound(slot);
    }
    if (f == 9) {
        s.PlaySound(11);
        s.PlaySound(13);
    }
    // Rises to 210 at frame 7, jumps to 400 at frame 8 with the first wedge, then falls by 10 a
    // frame to 0 at frame 48.
    SpellBlend(plat::kBlendAdd, f < 8 ? 30 * f : 400 - 10 * (int64_t{f} - 8));
    Rot(sys, -96, s.TargetCenterY(), 3 + 0.2 * f, 0, s.Image(1));
    // Eight orbs, on frames 4, 8 and so on to 32.
    if (f >= 4 && f <= 32 && f % 4 == 0) {
        if (SpellInt* r = s.SpawnRecord(kOrbs, kOrbsEnd)) {
            // The band of start points drifts right with the frame: from 64 to about 448 pixels at
            // frame 4, from 512 to about 896 at frame 32.
            r[PARTICLE_X] = (int64_t{16} * f + SpellRand(384)) * 100;
            r[PARTICLE_Y] = (int64_t{SpellRand(864)} + 108) * 100;
            r[kOrbDirection] = SpellRand(35999);
        }
    }
    UpdateOrbs(s, sys);
    UpdateBeams(s, sys);
    UpdateBeamTrails(s, sys);
    UpdateSparks(
        s, sys, kLineSparks, kLineSparksEnd,
        {.halo = 22, .haloDivisor = 2000, .glint = -1, .glintDivisor = 1, .body = 23, .core = 24, .bodyDivisor = 800},
        3);
    UpdateRays(s);
    UpdateSparks(
        s, sys, kSparks, kSparksEnd,
        {.halo = 7, .haloDivisor = 2000, .glint = 8, .glintDivisor = 500, .body = 8, .core = 9, .bodyDivisor = 1000},
        3);
    // Eight wedges, on frames 8, 12 and so on to 36. Spawned before UpdateWedges, so each is drawn
    // on its own frame.
    if (f >= 8 && f <= 36 && f % 4 == 0) SpawnWedge(s, f);
    // Before the wedges, so that the images lie under them; an image left on this frame first
    // shows on the next one.
    UpdateAfterimages(s, sys);
    UpdateWedges(s, sys, f);
    UpdateSparks(
        s, sys, kGlowSparks, kGlowSparksEnd,
        {.halo = 31, .haloDivisor = 1280, .glint = -1, .glintDivisor = 1, .body = 32, .core = 33, .bodyDivisor = 1000},
        10);
    UpdateLineBursts(s, sys);
    UpdateStreaks(s, sys, f);
    // A white flash that restarts every six frames: 60 at frame 8, down to 10 at frame 13, 60
    // again at frame 14. Frame 37 is the end of the fifth round, so it stops at its weakest.
    if (f >= 8 && f <= 37) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, 60 - 10 * ((f - 8) % 6));
    // Full shake on frames 8 to 37, then a run-out from 30 at frame 38 to 3 at frame 47. The
    // request is written on every frame, so the 0 also clears the last one.
    sys.shakeRequest = f >= 8 && f <= 37 ? 30 : f >= 38 && f <= 47 ? 30 - 3 * (f - 38) : 0;
    s.HitStop(f, 17, 21, 35);
}

} // namespace character12
