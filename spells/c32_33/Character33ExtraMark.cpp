// 667: four flattened magic circles turn in the middle of the screen, two large ones join from frame 30 and two
// larger from frame 50; a large orb and eleven small ones rise from the middle and from the corners of a flattened
// hexagon and pentagon, shedding sparkles and dark-edged flat sparks; a pair of rings opens high above from frame
// 70. Three waves of flash, shake and hit stop at frames 30, 50 and 70.
#include "spells/c32_33/Character33Extra.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/ClampedDraws.h"
#include "spells/effects/glows/MotesAndOrbs.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character33extra {

namespace lastmark667 {

using clamped::FlatCircle;
using namespace motesorbs;
using namespace motesorbs::orb;
// Fields this spell adds to the orb's record: the point the orb was spawned at, which stays put
// while the orb moves, and how far its sparkles scatter, in hundredths of a pixel.
constexpr int kHomeX = 11, kHomeY = 12, kSpread = 13;

// Circles use slots 0 and 1, the upright rings 2 and 3, orbs 10 and 11, sparkles and flat sparks
// 20 to 22; the draw calls below name these numbers directly.
constexpr SpellFile kImages[] = {
    {0, "MagicCircle02_PI"}, {1, "MagicCircle03_PU"}, {2, "SRing01B_PI"}, {3, "SRing04_PI"},  {10, "Ball02_PU"},
    {11, "Blur01_PU"},       {20, "Blur01_PU"},       {21, "Spark01_PI"}, {22, "Spark02_WH"},
};

void SpawnOrbAt(CSpell& s, int64_t x, int64_t y, int speed, int factor, int scale, int spread) {
    SpellInt* r = SpawnOrb(s, 1, 100, x, y, speed, factor, scale);
    if (!r) return;
    r[kHomeX] = x;
    r[kHomeY] = y;
    r[kSpread] = spread;
}

// A small orb on a corner of a flattened polygon around (960, 568), placed by the index of the record it takes.
void SpawnCornerOrb(CSpell& s, int64_t radius, int first, int step) {
    // SpawnOrb reports the index of the record it took, and that index picks the corner. Records
    // taken in a row give neighbouring corners, so six orbs at steps of 60 degrees, or five at 72,
    // close the polygon wherever the count begins.
    int k = -1;
    SpellInt* r = SpawnOrb(s, 1, 100, 0, 0, 1800, 90 - SpellRand(4), 200, &k);
    if (!r) return;
    const double at = Degrees(first + step * k);
    // Overwrites the zero position passed to SpawnOrb. The y offset is cut to a third to flatten
    // the polygon: a radius of 48000 at 66 degrees gives about (1155, 714) in pixels.
    r[PARTICLE_X] = r[kHomeX] = 96000 + PolarX(radius, at);
    r[PARTICLE_Y] = r[kHomeY] = 56800 + PolarY(radius, at) / 3;
    r[kSpread] = 400;
}

void Circles(CSpell& s, int64_t f) {
    const int t = static_cast<int>(f);
    // 12 degrees a frame is one full turn in 30 frames; the small linear growth keeps the circles
    // widening after their easing has ended.
    const double base = 0.01 * static_cast<double>(f), turn = Degrees(12 * f);
    // Rises to 225 at frame 9 and jumps to 800 at frame 10. The long fall from there is under 255
    // from frame 65 and reaches 0 at frame 90.
    SpellBlend(plat::kBlendAdd, f <= 9 ? 25 * f : 900 - 10 * f);
    FlatCircle(s, 960, 648, base + CGameSystem::TweenReal(1.2, 20, TWEEN_EASE_OUT, 2, t), turn, 0);
    // Turns against the other circles.
    FlatCircle(s, 960, 624, 1.5 * (base + CGameSystem::TweenReal(1.2, 25, TWEEN_EASE_OUT, 4, t)), -turn, 1);
    FlatCircle(s, 960, 600, base + CGameSystem::TweenReal(3.5, 30, TWEEN_EASE_IN, 3, t), turn, 1);
    FlatCircle(s, 960, 600, base + CGameSystem::TweenReal(5.0, 50, TWEEN_EASE_IN, 3, t), turn, 1);
    // Both copies are identical; laying one over the other doubles the light added.
    for (int i = 0; f >= 30 && i < 2; ++i)
        FlatCircle(s, 960, 408, 2.66, turn, 1);
    for (int i = 0; f >= 50 && i < 2; ++i)
        FlatCircle(s, 960, 448, 4.0, turn, 1);
    if (f < 70) return;
    // A fade of its own for the rings: 0 at frame 70, 135 at frame 79, 300 at frame 80 and back to
    // 0 at frame 95.
    SpellBlend(plat::kBlendAdd, f <= 79 ? 15 * (f - 70) : 1900 - 20 * f);
    // The easing counts from frame 70, so the rings open from scale 0.5 however late they appear.
    const double u = 0.5 + CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_IN, 4, static_cast<int>(f - 70));
    // Each ring is listed twice for double brightness, and drawn round instead of flattened like
    // the circles.
    for (int slot : {2, 2, 3, 3})
        DrawRotated(s, 960, 288, u, 0, slot);
}

// Draws each orb, advances it and then lets it shed sparkles from its new position, so the order
// inside the loop matters.
void Orbs(CSpell& s, int64_t f) {
    s.ForEachLive(1, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double scale = static_cast<double>(r[kScale]);
        const int hx = SpellPixels(r[kHomeX]), hy = SpellPixels(r[kHomeY]);
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        plat::SetDrawBright(255, 255, 255);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        // Two glows on the floor at the orb's home, flattened to a third. With a scale of 2400
        // they are 2.4 and 12 wide, and they shrink or grow with the orb.
        DrawRotatedXY(s, SaturateInt(hx), SaturateInt(hy), scale / 1000, scale / 1000 / 3, 0, 11);
        DrawRotatedXY(s, SaturateInt(hx), SaturateInt(hy), scale / 200, scale / 200 / 3, 0, 11);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale / 1000, 0, 11);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale / 2000, 0, 10);
        AdvanceOrb(r, f, 60, false);
        const int64_t age = r[PARTICLE_AGE], spread = r[kSpread];
        const int dir = r[kDirection].Get();
        // The orb's own direction plus a random turn; the sum is made in 64 bits and saturated
        // because the stored direction may be near the int limit.
        const auto around = [&] { return SaturateInt(int64_t{dir} + SpellRand(36000)); };
        // Five sparkles per orb and frame, scattered by the orb's own spread: up to 48 pixels for
        // the large orb, 4 for the small ones.
        if (f <= 79)
            for (int i = 0; i < 5; ++i) {
                const int64_t gx = r[PARTICLE_X] + SpellRandSigned(spread),
                              gy = r[PARTICLE_Y] + SpellRandSigned(spread);
                const int speed = 100 + SpellRand(100), divisor = 115 + SpellRand(10);
                SpawnGlow(s, 8000, 10000,
                          {.x = gx,
                           .y = gy,
                           .speed = speed,
                           .speedDivisor = divisor,
                           .direction = around(),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(2000),
                           .scaleDivisor = 110 + SpellRand(5),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 20});
            }
        // A burst over five frames of the orb's age, 100 sparkles in all if records are free. The
        // random part of the speed widens with age, from 8000 at age 10 to 9600 at age 14.
        if (age >= 10 && age <= 14)
            for (int i = 0; i < 20; ++i) {
                const int64_t gx = r[PARTICLE_X] + SpellRandSigned(1200), gy = r[PARTICLE_Y] + SpellRandSigned(1200);
                const int speed = 1000 + SpellRand(400 * age + 4000), divisor = 115 + SpellRand(10);
                SpawnGlow(s, 8000, 10000,
                          {.x = gx,
                           .y = gy,
                           .speed = speed,
                           .speedDivisor = divisor,
                           .direction = around(),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(5000),
                           .scaleDivisor = 120 + SpellRand(5),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 20});
            }
        // One flat spark from each orb on each of these twelve frames, leading up to the third
        // wave.
        if (f >= 48 && f <= 59)
            motesorbs::SpawnFlatSpark(s, 7000, 8000, r[PARTICLE_X], r[PARTICLE_Y], 150, 900, -30, 20);
    });
}

// The dark edge depends on the draw order: glow, then a black copy about one and a half times the
// core's size, then the bright core on top.
void FlatSparks(CSpell& s) {
    s.ForEachLive(7000, 8000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double scale = static_cast<double>(r[glow::kScale]), rot = Hundredths(r[glow::kRotation]);
        SpellBlend(plat::kBlendAdd, r[glow::kAlpha]);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale / 2000, 0, 20);
        // Black adds nothing under additive blending, so the edge needs alpha blending.
        SpellBlend(plat::kBlendAlpha, r[glow::kAlpha]);
        plat::SetDrawBright(0, 0, 0);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale / 660, rot, 21);
        SpellBlend(plat::kBlendAdd, r[glow::kAlpha]);
        // Draw brightness is shared state; without this the core and later draws would stay black.
        plat::SetDrawBright(255, 255, 255);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale / 1000, rot, 21);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale / 1000, rot, 22);
        AdvanceFlatSpark(s, r, 2, 600);
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Climbs from 0 to 19 in each of the first two waves and from 0 to 57 in the third, then drops to
// 20 at frame 90 and runs down to 2 at frame 99.
int Shake(int64_t f) {
    if (f >= 30 && f <= 49) return static_cast<int>(f - 30);
    if (f >= 50 && f <= 69) return static_cast<int>(f - 50);
    if (f >= 70 && f <= 89) return static_cast<int>(3 * (f - 70));
    if (f >= 90 && f <= 99) return static_cast<int>(2 * (100 - f));
    return 0;
}

void Run(CSpell& s, int frame) {
    const int64_t f = frame;
    s.DrawScreenDim(frame, 100, 220);
    if (f == 1) {
        s.LoadSoundAt(0, "Content/se1/Spell/00667.ogg");
        LoadImageFiles(s, kImages, kSpellImageStems);
    }
    Circles(s, f);
    // The large orb is spawned ahead of the first corner orb of the same frame, so it takes its
    // record first and the corner orbs' indexes follow.
    if (f == 10) SpawnOrbAt(s, 96000, 64800, 4800, 88, 2400, 4800);
    // Frames 10, 12 and so on to 20 give six orbs, one per hexagon corner; the next line gives
    // five on frames 30 to 38 for the pentagon.
    if (f >= 10 && f <= 20 && f % 2 == 0) SpawnCornerOrb(s, 48000, 6, 60);
    if (f >= 30 && f <= 38 && f % 2 == 0) SpawnCornerOrb(s, 72000, 24, 72);
    // Comes before the two particle updates below, so sparks and sparkles shed on this frame can
    // be drawn on it.
    Orbs(s, f);
    FlatSparks(s);
    s.UpdateGlowParticles(8000, 10000, 50, 40);
    CGameSystem& sys = *s.system;
    struct Flash {
        int64_t first, last, base, fall;
    };
    // Base and fall apply to the absolute frame number: the first two flashes run from 80 down to
    // 8 (320 - 8 * 30, 320 - 8 * 39), the last from 120 to 10. The windows do not overlap, so at
    // most one fills the screen per frame.
    constexpr Flash kFlashes[] = {{.first = 30, .last = 39, .base = 320, .fall = 8},
                                  {.first = 50, .last = 59, .base = 480, .fall = 8},
                                  {.first = 70, .last = 81, .base = 820, .fall = 10}};
    for (const Flash& w : kFlashes)
        if (f >= w.first && f <= w.last)
            FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(w.base - w.fall * f));
    sys.shakeRequest = Shake(f);
    // Each stop starts four frames into its wave.
    s.HitStop(frame, 34, 37, 35);
    s.HitStop(frame, 54, 57, 35);
    s.HitStop(frame, 74, 79, 35);
}

} // namespace lastmark667

// Timing is set even without a system, since the result is taken from it; drawing needs the
// system, which Run dereferences unchecked.
int AnimateLastMark(CSpell& spell, int frame) {
    spell.endFrame = 100;
    spell.hitFrame = 75;
    if (spell.system) lastmark667::Run(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character33extra
