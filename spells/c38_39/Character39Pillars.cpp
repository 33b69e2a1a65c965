// Character 39's rock pillars: 798's counter drops five small ones onto an ellipse round the target, then a large one
// onto the target; 781 drops one. Each lands with rings or a seal, a light column, bursts and glows, while sparks rise
// from the bottom edge.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/SpellToolkit.h"
#include "spells/c38_39/Character39.h"
#include "spells/effects/falling/FallingPress.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <cmath>
#include <cstdint>

namespace character39 {

namespace pillars39 {

// Draw picks a pillar's look by its index. Five small pillars are meant to hold records 0 to 4 and
// the large one record 5, so kLarge relies on records being handed out in index order and on the
// first five still being held at frame 36.
constexpr int kPillars = 0, kPillarsEnd = 100, kLarge = 5;
constexpr int kBursts = 6000, kBurstsEnd = 8000;
constexpr int kGlows = 8000, kGlowsEnd = 10000;
// About minus a quarter turn in radians, which points up because screen Y grows downwards.
constexpr double kUp = -1.5707961;

// Pillar record fields: a falling press.
constexpr int kOffset = fallingpress::press::kOffset, kAngle = fallingpress::press::kAngle,
              kWidth = fallingpress::press::kScaleX, kHeight = fallingpress::press::kScaleY,
              kAlpha = fallingpress::press::kAlpha;

void Load(CSpell& s) {
    constexpr SpellFile kImages[] = {
        {0, "Content/img1/Spell/RockPiller01_BR.png"}, {1, "Content/img1/Spell/Blur01_BR.png"},
        {2, "Content/img1/Spell/Seal01_OL.png"},       {3, "Content/img1/Spell/Blur01_OL.png"},
        {8, "Content/img1/Spell/Line02_OL.png"},       {9, "Content/img1/Spell/SRing02Big_OR.png"},
        {10, "Content/img1/Spell/Blur01_OR.png"},      {11, "Content/img1/Spell/Spark01_YE.png"},
        {12, "Content/img1/Spell/Spark02_WH.png"},     {20, "Content/img1/Spell/CLine02_OL.png"},
        {21, "Content/img1/Spell/CLine02_OR.png"},     {30, "Content/img1/Spell/Blur01_OL.png"},
        {31, "Content/img1/Spell/Spark01_GR.png"},     {32, "Content/img1/Spell/Spark02_WH.png"},
    };
    // The slot numbers above are shared with DrawPillar, which uses 0, 1, 2, 3, 8 and 9 directly
    // and gives its landing glows image 10.
    LoadImagesThenSound(s, kImages, "Content/se1/Spell/00798.ogg");
}

// How a pillar record draws and what it sheds: 798's small and large pillars and 781's drop.
struct Burst {
    // The fields stand in the order in which SpawnBurst takes them. That call is positional and
    // made of plain ints, so a swapped pair would still compile.
    int radius, length, speed, sparkGroups, sparksPerGroup, debrisGroups, debrisPerGroup, sparkAlpha, sparkStep,
        debrisAlpha, debrisStep;
};
// Small and Big both use image 9 from age 20 on and differ in fade and growth. None leaves the
// rings to the caller, as DrawDrop does.
enum class Ring { None, Small, Big };
// A table that lets one DrawPillar serve three kinds of pillar. The From and To ages are both
// included, while riseAges is the first age that sheds no more rising glows.
struct PillarLook {
    bool line;
    Ring ring;
    int sealBase, sealFade, sealDivisor; // from age 20, additive sealBase - sealFade x age; 0: no seal
    bool column;
    int riseAges, riseCount, riseSpread;
    int landFrom, landTo, landCount;
    int burstFrom, burstTo;
    Burst burst;
    int fadeAge;
    bool glowsFirst; // the three glows at the base under the seal and the pillar (781), else over them (798)
};
// landFrom and burstFrom must agree with the fall given at the spawn: an offset of 120000 at 12000
// a step runs out in 10 steps, so both are 10. With sealBase 0 the seal is skipped, and the
// divisor of 1 is not used.
constexpr PillarLook kSmall = {.line = true,
                               .ring = Ring::Small,
                               .sealBase = 0,
                               .sealFade = 0,
                               .sealDivisor = 1,
                               .column = false,
                               .riseAges = 20,
                               .riseCount = 2,
                               .riseSpread = 8000,
                               .landFrom = 10,
                               .landTo = 14,
                               .landCount = 4,
                               .burstFrom = 10,
                               .burstTo = 11,
                               .burst = {.radius = 120,
                                         .length = 16,
                                         .speed = 800,
                                         .sparkGroups = 15,
                                         .sparksPerGroup = 9,
                                         .debrisGroups = 6,
                                         .debrisPerGroup = 4,
                                         .sparkAlpha = 420,
                                         .sparkStep = -30,
                                         .debrisAlpha = 560,
                                         .debrisStep = -30},
                               .fadeAge = 12,
                               .glowsFirst = false};
// The fall is 360000 at 18000 a step, 20 steps, which matches landFrom and burstFrom. The seal
// starts at 540 - 12 x 20 = 300 and reaches 0 at age 45.
constexpr PillarLook kLargeLook = {.line = false,
                                   .ring = Ring::Big,
                                   .sealBase = 540,
                                   .sealFade = 12,
                                   .sealDivisor = 200,
                                   .column = true,
                                   .riseAges = 30,
                                   .riseCount = 6,
                                   .riseSpread = 8000,
                                   .landFrom = 20,
                                   .landTo = 26,
                                   .landCount = 4,
                                   .burstFrom = 20,
                                   .burstTo = 30,
                                   .burst = {.radius = 160,
                                             .length = 20,
                                             .speed = 1200,
                                             .sparkGroups = 24,
                                             .sparksPerGroup = 12,
                                             .debrisGroups = 10,
                                             .debrisPerGroup = 7,
                                             .sparkAlpha = 420,
                                             .sparkStep = -30,
                                             .debrisAlpha = 560,
                                             .debrisStep = -30},
                                   .fadeAge = 24,
                                   .glowsFirst = false};
// The fall is 240000 at 12000 a step, again 20 steps, so landing effects start at age 20. The seal
// goes from 600 - 15 x 20 = 300 to 0 at age 40.
constexpr PillarLook kDrop = {.line = false,
                              .ring = Ring::None,
                              .sealBase = 600,
                              .sealFade = 15,
                              .sealDivisor = 250,
                              .column = true,
                              .riseAges = 30,
                              .riseCount = 8,
                              .riseSpread = 16000,
                              .landFrom = 20,
                              .landTo = 30,
                              .landCount = 8,
                              .burstFrom = 20,
                              .burstTo = 22,
                              .burst = {.radius = 240,
                                        .length = 32,
                                        .speed = 1600,
                                        .sparkGroups = 20,
                                        .sparksPerGroup = 10,
                                        .debrisGroups = 8,
                                        .debrisPerGroup = 6,
                                        .sparkAlpha = 400,
                                        .sparkStep = -20,
                                        .debrisAlpha = 500,
                                        .debrisStep = -25},
                              .fadeAge = 24,
                              .glowsFirst = true};

// Keeps pillars of all kinds in the one range. The result can be null, and a caller that needs the
// record's place passes index.
SpellInt* Spawn(CSpell& s, int64_t x, int64_t y, int offset, int step, int scale, int* index = nullptr) {
    return fallingpress::Spawn(s, kPillars, kPillarsEnd, x, y, offset, step, scale, index);
}

// A small pillar on the ellipse of 360 by 120 pixels round the target, at the angle of its record index.
void SpawnSmall(CSpell& s) {
    int index = 0;
    // The record is made at 0, 0 first, because its angle depends on the index that the spawn
    // hands back. The real position is filled in below, before anything draws it.
    SpellInt* r = Spawn(s, 0, 0, 120000, -12000, 330, &index);
    if (!r) return;
    // Five steps of 72 degrees close the circle. Index 0 gives -90 degrees, straight above the
    // target, and index 1 gives -18 degrees.
    const double theta = Hundredths(7200 * int64_t{index} - 9000);
    r[PARTICLE_X] = int64_t{s.TargetX()} * 100 + PolarX(36000, theta);
    // Dividing by 3 flattens the circle into the ground plane, in the same proportion as the
    // rings, seals and base glows.
    r[PARTICLE_Y] = int64_t{s.TargetY()} * 100 + PolarY(36000, theta) / 3;
}

// Draws one pillar, sheds its particles and then advances it. The order of the draw calls is the
// layering: ring and seal lie under the pillar, the light column over it, and glowsFirst decides
// on which side the base glows go.
void DrawPillar(CSpell& s, int64_t f, SpellInt* r, const PillarLook& k) {
    CGameSystem& sys = *s.system;
    const int64_t age = r[PARTICLE_AGE];
    const double angle = Hundredths(r[kAngle]);
    const int64_t bx = r[PARTICLE_X], by = r[PARTICLE_Y];
    // The record's position is the landing point. The pillar itself stands kOffset away from it
    // along kAngle, so the two points meet when the offset reaches 0.
    const int64_t px = bx + PolarX(r[kOffset], angle), py = by + PolarY(r[kOffset], angle);
    const int bX = SpellPixels(bx), bY = SpellPixels(by), pX = SpellPixels(px), pY = SpellPixels(py);
    const double width = static_cast<double>(r[kWidth]);
    // Turns 12 degrees a frame by the spell's frame and not by the pillar's age, so rings of
    // different pillars keep the same angle.
    const double turn = Hundredths(static_cast<double>(f) * 1200);
    auto glows = [&] {
        // Builds up to 190 at age 19, jumps to 300 at age 20 and fades to 0 at age 50.
        SpellBlend(plat::kBlendAdd, age < 20 ? 10 * age : 500 - 10 * age);
        // Three sizes of one image make a bright core with a wide edge. A width of 800 gives
        // scales 8, 1.6 and 0.8, each a third as high.
        for (double d : {100.0, 500.0, 1000.0})
            sys.DrawTransformedImage(bX, bY, width / d, width / d / 3, 0, s.Image(3));
    };
    if (k.glowsFirst) glows();
    if (k.line && age >= 10) {
        // Goes from 300 at age 10 to 0 at age 40.
        SpellBlend(plat::kBlendAdd, 400 - 10 * age);
        sys.DrawRotatedImageXY(bX, bY, 2.0, width / 200, kUp, s.Image(8), 1);
    }
    if (k.ring == Ring::Big && age >= 20) {
        // Fades quickly, from 300 at age 20 to 30 at age 26, while the ring grows from scale 8 to
        // 17.
        SpellBlend(plat::kBlendAdd, 1200 - 45 * age);
        const double ring = 8 + static_cast<double>(age - 20) * 1.5;
        sys.DrawTransformedImage(bX, bY, ring, ring / 3, turn, s.Image(9));
    }
    if (k.ring == Ring::Small && age >= 20) {
        SpellBlend(plat::kBlendAdd, 500 - 20 * age);
        const double ring = 3 + static_cast<double>(age - 10) * 0.12;
        sys.DrawTransformedImage(bX, bY, ring, ring / 3, turn, s.Image(9));
    }
    if (k.sealBase != 0 && age >= 20) {
        SpellBlend(plat::kBlendAdd, k.sealBase - k.sealFade * age);
        // The seal follows the pillar's width: with a divisor of 200, a width of 800 gives scale
        // 4.
        const double seal = width / k.sealDivisor;
        sys.DrawTransformedImage(bX, bY, seal, seal / 3, 0, s.Image(2));
    }
    SpellBlend(plat::kBlendAlpha, r[kAlpha]);
    // Two passes make a half-faded pillar more solid. At half alpha one pass covers 50 percent and
    // two cover 1 - 0.5 x 0.5 = 75 percent.
    for (int i = 0; i < 2; ++i)
        sys.DrawRotatedImageXY(pX, pY, width / 1000, static_cast<double>(r[kHeight]) / 1000, angle, s.Image(0), 1);
    if (!k.glowsFirst) glows();
    // Begin and end must stay paired. Both run even when the look has no column, so the condition
    // inside can skip the drawing without leaving the screen blend open.
    sys.BeginScreenBlend();
    // Rises to 200 at age 20 and falls to 0 at age 40, ten ages before the base glows do.
    SpellBlend(plat::kBlendAdd, age < 20 ? 10 * age : 400 - 10 * age);
    if (k.column)
        for (int i = 0; i < 4; ++i)
            sys.DrawRotatedImage(bX, bY - 1200, width / 50, 0, s.Image(1), 1, 0, 1);
    sys.EndScreenBlend();
    // These start at the pillar's own position and not at its landing point, so during the fall
    // they leave a track behind it.
    if (age < k.riseAges)
        for (int i = 0; i < k.riseCount; ++i)
            glowlooks::SpawnRisingGlow(s, kGlows, kGlowsEnd, px, py, k.riseSpread, 4000, 255, 10);
    // The direction is centred on -90 degrees and varies by up to 105, so glows fly in a fan that
    // dips 15 degrees below level on both sides. A small pillar sheds 5 x 4 = 20 of them, the
    // large one 7 x 4 = 28 and the drop 11 x 8 = 88.
    if (age >= k.landFrom && age <= k.landTo)
        for (int i = 0; i < k.landCount; ++i)
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = bx + SpellRandSigned(4000),
                       .y = by + SpellRandSigned(4000),
                       .speed = SpellRand(8000) + 100,
                       .speedDivisor = SpellRand(15) + 110,
                       .direction = SpellRandSigned(10500) - 9000,
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(4800) + 100,
                       .scaleDivisor = SpellRand(10) + 110,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 10});
    // A new burst is made at each age in the window, so the look decides their number: 2 for a
    // small pillar, 11 for the large one and 3 for the drop.
    if (age >= k.burstFrom && age <= k.burstTo) {
        const Burst& b = k.burst;
        s.SpawnBurst(kBursts, kBurstsEnd, SaturateInt(bx), SaturateInt(by), b.radius, b.length, b.speed, b.sparkGroups,
                     b.sparksPerGroup, b.debrisGroups, b.debrisPerGroup, b.sparkAlpha, b.sparkStep, b.debrisAlpha,
                     b.debrisStep, 20);
    }
    // Comes last, so everything above has used the offset, alpha and age of the current frame.
    fallingpress::Advance(r, k.fadeAge, 10);
}

void Draw(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    if (f == 1) Load(s);
    // Gives frames 4, 8, 12, 16 and 20, one pillar each. Another count would break both the 72
    // degree spacing and the index kLarge stands for.
    if (f >= 1 && f <= 20 && f % 4 == 0) SpawnSmall(s);
    // Starts 3600 pixels away and covers 180 a frame, so it needs 20 frames and lands at 56. That
    // is the hit frame set in AnimatePillars and the start of the second flash, so the three must
    // move together.
    if (f == 36) Spawn(s, int64_t{s.TargetX()} * 100, int64_t{s.TargetY()} * 100, 360000, -18000, 800);
    // Bursts are updated here and again after the pillars, so those already alive get two updates
    // a frame. Dropping one of the calls would halve their pace.
    s.UpdateBurstParticles(kBursts, kBurstsEnd);
    // Walks the range by hand because the index selects the look. An age above 0 marks a live
    // record.
    for (int i = kPillars; i < kPillarsEnd; ++i) {
        SpellInt* r = s.Particle(i);
        if (r[PARTICLE_AGE] > 0) DrawPillar(s, f, r, i == kLarge ? kLargeLook : kSmall);
    }
    // The two windows do not overlap, so testing the first is enough to choose the count. They
    // give 20 x 2 = 40 and 16 x 6 = 96 sparks, within 240 pixels of the target on either side.
    const bool firstNear = f >= 10 && f <= 29, secondNear = f >= 54 && f <= 69;
    if (firstNear || secondNear)
        for (int i = 0; i < (firstNear ? 2 : 6); ++i)
            SpawnRisingSparkAt(s, kGlows, kGlowsEnd, (int64_t{s.TargetX()} + SpellRandSigned(240)) * 100, 30, 255, 0,
                               kRisingSparkY, kRisingSparkRanges);
    // Sparks over a wide strip that does not depend on the target: 26 x 2 = 52 in the first window
    // and 22 x 3 = 66 in the second.
    const bool firstWide = f >= 10 && f <= 35, secondWide = f >= 54 && f <= 75;
    if (firstWide || secondWide)
        for (int i = 0; i < (firstWide ? 2 : 3); ++i)
            SpawnRisingSparkAt(s, kGlows, kGlowsEnd, int64_t{SpellRand(2112)} * 100, 30, 255, 0, kRisingSparkY,
                               kRisingSparkRanges);
    s.UpdateBurstParticles(kBursts, kBurstsEnd);
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 25, 50);
    if (f >= 12 && f <= 21) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, SaturateInt(100 - 10 * (f - 12)));
    // Falls from 100 at frame 56 to 10 at frame 65, as the first flash does from frame 12.
    if (f >= 56 && f <= 65) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, SaturateInt(100 - 10 * (f - 56)));
    // Stays 0 when no window matches, so the request is cleared at the end. It climbs from 0 to 5,
    // as the halving drops the remainder, holds 24, sinks to 1 at frame 55, then restarts at 30
    // with the large landing and reaches 1 at frame 85.
    int64_t shake = 0;
    if (f >= 1 && f <= 11)
        shake = (f - 1) / 2;
    else if (f >= 12 && f <= 31)
        shake = 24;
    else if (f >= 32 && f <= 55)
        shake = 56 - f;
    else if (f >= 56 && f <= 85)
        shake = 86 - f;
    sys.shakeRequest = SaturateInt(shake);
    const int frame = SaturateInt(f);
    s.HitStop(frame, 16, 20, 35);
    s.HitStop(frame, 23, 26, 35);
    s.HitStop(frame, 48, 53, 35);
    s.HitStop(frame, 58, 60, 50);
}

// Has to use the same slot numbers as Load, because DrawPillar reads them for both spells. Slot 8
// is left out since it serves the line, which kDrop turns off.
void LoadDrop(CSpell& s) {
    constexpr SpellFile kImages[] = {
        {0, "Content/img1/Spell/RockPiller01_BR.png"}, {1, "Content/img1/Spell/Blur01_BR.png"},
        {2, "Content/img1/Spell/Seal01_OL.png"},       {3, "Content/img1/Spell/Blur01_OL.png"},
        {9, "Content/img1/Spell/SRing02Big_OR.png"},   {10, "Content/img1/Spell/Blur01_OR.png"},
        {11, "Content/img1/Spell/Spark01_YE.png"},     {12, "Content/img1/Spell/Spark02_WH.png"},
        {20, "Content/img1/Spell/CLine02_OL.png"},     {21, "Content/img1/Spell/CLine02_OR.png"},
        {30, "Content/img1/Spell/Blur01_OL.png"},      {31, "Content/img1/Spell/Spark01_GR.png"},
        {32, "Content/img1/Spell/Spark02_WH.png"},
    };
    LoadFiles(s, "Content/se1/Spell/00781.ogg", kImages);
}

void DrawDrop(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    if (f == 1) LoadDrop(s);
    const int tx = s.TargetX(), ty = s.TargetY();
    const double turn = Hundredths(static_cast<double>(f) * 1200);
    // Growth is counted from the landing at frame 22, so the value is negative before it. The
    // small ring starts at scale 2.48 on frame 1 and has reached 5 at frame 22.
    const double g = static_cast<double>(f - 22);
    if (f >= 24) {
        // The large ring begins at 300 and scale 11 on frame 24 and is down to 30 at frame 30.
        SpellBlend(plat::kBlendAdd, 300 - 45 * (f - 24));
        sys.DrawTransformedImage(tx, ty, 8 + g * 1.5, (8 + g * 1.5) / 3, turn, s.Image(9));
        // Sets the blending for the small ring drawn after this block, which fades from 300 to 0
        // at frame 44.
        SpellBlend(plat::kBlendAdd, 300 - 15 * (f - 24));
    }
    // Before frame 24 the small ring draws with the blending the dim leaves.
    sys.DrawTransformedImage(tx, ty, 5 + g * 0.12, (5 + g * 0.12) / 3, turn, s.Image(9));
    // 2400 pixels at 120 a frame take 20 frames, so a pillar made at frame 2 lands at 22, the hit
    // frame and the first frame of the flash.
    if (f == 2) Spawn(s, int64_t{tx} * 100, int64_t{ty} * 100, 240000, -12000, 660);
    s.UpdateBurstParticles(kBursts, kBurstsEnd);
    // One look suits every record here, so the index is not needed as it is in Draw. Bursts are
    // updated on both sides of this pass too.
    s.ForEachLive(kPillars, kPillarsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { DrawPillar(s, f, r, kDrop); });
    if (f >= 20 && f <= 29)
        for (int i = 0; i < 6; ++i)
            SpawnRisingSparkAt(s, kGlows, kGlowsEnd, (int64_t{s.TargetX()} + SpellRandSigned(240)) * 100, 30, 255, 0,
                               kRisingSparkY, kRisingSparkRanges);
    if (f >= 20 && f <= 35)
        for (int i = 0; i < 3; ++i)
            SpawnRisingSparkAt(s, kGlows, kGlowsEnd, int64_t{SpellRand(2112)} * 100, 30, 255, 0, kRisingSparkY,
                               kRisingSparkRanges);
    s.UpdateBurstParticles(kBursts, kBurstsEnd);
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 25, 50);
    if (f >= 22 && f <= 31) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, SaturateInt(100 - 10 * (f - 22)));
    // Builds from 0 to 20 during the fall, jumps to 52 at frame 22 and falls by 2 a frame to 2 at
    // frame 47.
    sys.shakeRequest = f >= 1 && f <= 21 ? SaturateInt(f - 1) : f >= 22 && f <= 47 ? SaturateInt(2 * (48 - f)) : 0;
    const int frame = SaturateInt(f);
    s.HitStop(frame, 16, 20, 35);
    s.HitStop(frame, 23, 26, 35);
}

} // namespace pillars39

// Puts the sound in slot 0 and loads it ahead of the images, the reverse of LoadImagesThenSound,
// which other loaders use.
void LoadFiles(CSpell& spell, const char* sound, std::span<const SpellFile> images) {
    spell.LoadSoundAt(0, sound);
    LoadImageFiles(spell, images);
}

int AnimatePillars(CSpell& spell, int frame) {
    spell.endFrame = 90;
    spell.hitFrame = 56;
    spell.DrawScreenDim(frame, 90, 210);
    // Skipping the drawing also skips the load on frame 1. The end and hit frames are set before
    // this test, so they hold without a system as well.
    if (spell.system) pillars39::Draw(spell, frame);
    return spell.FrameResult(frame);
}

int AnimateDrop(CSpell& spell, int frame) {
    spell.endFrame = 60;
    spell.hitFrame = 22;
    spell.DrawScreenDim(frame, 60, 210);
    if (spell.system) pillars39::DrawDrop(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character39
