// Frame-1 loading and the rising pillars of character 41's animations.
#include "spells/c40_41/Character41Parts.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>
#include <span>

namespace character41 {

namespace parts41 {
// Pillar fields.
constexpr int kStep = 3, kScaleX = 4, kScaleY = 5, kAlpha = 6, kGrowth = 7, kTurn = 8;
// Glow orb fields (angles in tenths of a degree).
constexpr int kOrbSpeed = 3, kOrbSpeedDivisor = 4, kOrbHeading = 5, kOrbTurn = 6, kOrbSize = 7, kOrbSpin = 8,
              kOrbSizeDivisor = 9;
// Streamer fields (angles in hundredths of a degree).
constexpr int kSpeed = 3, kSpeedFactor = 4, kHeading = 5, kHeadingStep = 6, kSize = 7, kSizeFactor = 8, kRotation = 9,
              kRotationStep = 10, kStreamAlpha = 11, kImage = 12, kStretch = 13, kGlowImage = 15;
} // namespace parts41

// `images` must hold at least `count` entries, and `count` must not be negative: the cast would
// turn it into a huge length. The array overload in the header takes the count from the array
// itself.
void LoadFiles(CSpell& s, const char* sound, const SpellFile* images, int count) {
    s.LoadSoundAt(0, sound);
    LoadImageFiles(s, std::span(images, static_cast<size_t>(count)));
}

// When SpawnRecord finds no record for it the pillar is simply dropped; callers get no sign of it.
void SpawnPillar(CSpell& s, int first, int end, int64_t x, int step, int alphaBase, int alphaRange, int storedTurn) {
    using namespace parts41;
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = 118800;
    r[kStep] = step;
    // Both scales are in thousandths, so a pillar starts 0.12 to 0.48 long and 0.12 to 0.36 wide.
    r[kScaleX] = SpellRand(360) + 120;
    r[kScaleY] = SpellRand(240) + 120;
    r[kAlpha] = SpellRand(alphaRange) + alphaBase;
    r[kGrowth] = SpellRand(15) + 115;
    r[kTurn] = storedTurn;
}

void SpawnTargetPillar(CSpell& s, int first, int end, int storedTurn) {
    // Up to 200 pixels either side of the centre. The offset is added in whole pixels and the sum
    // is then turned into hundredths, the unit records keep.
    const int64_t x = (int64_t{s.TargetCenterX()} + SpellRand(400) - 200) * 100;
    SpawnPillar(s, first, end, x, -2000, 100, 200, storedTurn);
}

void UpdatePillars(CSpell& s, int first, int end, int image) {
    using namespace parts41;
    CGameSystem* sys = s.system;
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // Without a system just the drawing is skipped: records still move, age and get freed as
        // usual.
        if (sys) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            // After the quarter turn the image's x axis stands vertical, so kScaleX is the
            // pillar's height and kScaleY its width.
            sys->DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000,
                                    -angles::kQuarterTurn, s.Image(image), 1);
            SpellBlend(plat::kBlendNone, 255);
        }
        // Age 0 marks a record as free. The increment has to come before the test that may zero
        // the age; after it, a freed pillar would go straight back to 1 and live on.
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_Y] += r[kStep];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kGrowth], 100);
        // The constant 4 is what ends a pillar: by division alone the width would settle at 0 and
        // never pass the test for less than zero. 120 becomes 114 - 4 = 110, and starting widths
        // of 120 to 360 last roughly 17 to 33 frames.
        r[kScaleY] = r[kScaleY] * 100 / 105 - 4;
        if (r[kScaleY] < 0) r[PARTICLE_AGE] = 0;
        // Fading doesn't free anything: alpha 100 is used up after 20 frames, but the record lives
        // until its width runs out.
        r[kAlpha] -= 5;
    });
}

void SpawnGlowOrb(CSpell& s, int first, int end, int64_t f, int64_t spread, int yCentre, bool doubled) {
    using namespace parts41;
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = (960 + int64_t{SpellRandSigned(spread)}) * 100;
    r[PARTICLE_Y] = (int64_t{yCentre} + SpellRandSigned(10 * f + 80)) * 100;
    r[kOrbSpeed] = SpellRand(400);
    r[kOrbSpeedDivisor] = SpellRand(15) + 110;
    r[kOrbHeading] = SpellRand(3599);
    r[kOrbTurn] = SpellRand(3599);
    // Thousandths: in frame 20 this gives 200 + 0 to 1000 + 100, so 300 to 1300, or 600 to 2600
    // when doubled.
    r[kOrbSize] = 10 * f + SpellRand(20 * f + 600) + 100;
    if (doubled) r[kOrbSize] = r[kOrbSize] * 2;
    r[kOrbSpin] = SpellRand(4) + 20;
    r[kOrbSizeDivisor] = SpellRand(18) + 112;
}

void UpdateGlowOrbs(CSpell& s, int first, int end, int shade, int outer, int core, bool sparks) {
    // The shared update reads the record fields by position, so the layout SpawnGlowOrb writes has
    // to match it. A glowFirst of 0 goes with no sparks.
    targetlayers::UpdateShadowOrbs(s, {.first = first,
                                       .end = end,
                                       .recordInts = SPELL_PARTICLE_INTS,
                                       .shadow = shade,
                                       .core = core,
                                       .halo = outer,
                                       .glowFirst = sparks ? 6000 : 0,
                                       .glowImage = 2});
}

void SpawnStreamer(CSpell& s, int first, int end, int64_t f, int64_t x, int64_t y, int heading, int image,
                   int glowImage) {
    using namespace parts41;
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    // Hundredths of a pixel a frame: in frame 10, 2000 + 0 to 32000 + 6000, which is 80 to 400
    // pixels.
    r[kSpeed] = 200 * f + SpellRand(800 * f + 24000) + 6000;
    r[kSpeedFactor] = 100 + SpellRand(4);
    r[kHeading] = int64_t{heading} + SpellRandSigned(200);
    r[kHeadingStep] = SpellRandSigned(90);
    // Ties thickness to speed: 8000 gives 40, drawn at 40 / 200 = 0.2, and 40000 gives 200, full
    // scale.
    r[kSize] = r[kSpeed] / 200;
    if (SpellRand(5) == 0) r[kSize] = r[kSize] * 3;
    // The same percentage drives both, so size and speed keep their proportion as the streamer
    // accelerates.
    r[kSizeFactor] = r[kSpeedFactor];
    // The drawn angle is fixed here, its step being 0, while the heading itself may drift by up to
    // 0.9 degrees a frame.
    r[kRotation] = r[kHeading];
    r[kRotationStep] = 0;
    r[kStreamAlpha] = 255;
    r[kImage] = image;
    r[kStretch] = 100 + SpellRand(300);
    r[kGlowImage] = glowImage;
}

void UpdateStreamers(CSpell& s, int first, int end, int glowAlpha, int glowFade, int64_t minY, int64_t maxY) {
    using namespace parts41;
    CGameSystem* sys = s.system;
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t size = r[kSize];
        if (sys) {
            SpellBlend(plat::kBlendAdd, r[kStreamAlpha]);
            sys->DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    StretchedScale(size, r[kStretch], 200), static_cast<double>(size) / 200.0,
                                    Hundredths(r[kRotation]), s.Image(r[kImage]), 1);
        }
        // Shed before the move, so sparks start within 2 pixels of where the streamer was just
        // drawn, on headings within 8 degrees of its own. Their range is fixed, so it must not
        // overlap the streamers' own [first, end).
        for (int i = 0; i < 2; ++i)
            SpawnGlow(s, 8000, 10000,
                      {.x = r[PARTICLE_X] + SpellRandSigned(200),
                       .y = r[PARTICLE_Y] + SpellRandSigned(200),
                       .speed = 100 + SpellRand(r[kSpeed]),
                       .speedDivisor = 125 + SpellRand(10),
                       .direction = SpellInt(r[kHeading] + SpellRandSigned(800)).Get(),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = SpellInt(100 + int64_t{SpellRand(12 * size)}).Get(),
                       .scaleDivisor = 110 + SpellRand(5),
                       .alpha = glowAlpha,
                       .alphaStep = glowFade,
                       .image = r[kGlowImage].Get()});
        r[PARTICLE_AGE] += 1;
        const double heading = Hundredths(r[kHeading]);
        // Moves with the old speed and heading; both change afterwards and count from the next
        // frame.
        r[PARTICLE_X] += PolarX(r[kSpeed], heading);
        r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
        r[kHeading] += r[kHeadingStep];
        r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
        r[kRotation] += r[kRotationStep];
        // Only y is checked against bounds, so a streamer leaving sideways lives on until age 32.
        if (r[PARTICLE_AGE] >= 32 || r[PARTICLE_Y] < minY || r[PARTICLE_Y] >= maxY) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace character41
