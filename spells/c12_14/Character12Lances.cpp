// Spell 243's lances: a magic circle and a foxtail emblem turn on the target while nine cyan lances wait far off,
// rush in one after the other through points around it and flash; glow particles and one spark burst per lance.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c12_14/Character12.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character12 {

namespace character12lances {

// Draws one frame of the spell per call and keeps lances, glows and bursts as records between
// calls. AnimateLances draws the circle and emblem, adds glows, spawns lances on fixed frames and
// passes them to UpdateLances, which draws each lance, moves it and spawns its glows and burst. A
// lance is stored as an aim point, a bearing and a shrinking distance, and its flash counter
// starts when that distance runs out. The glow and burst pools are updated after the lances that
// feed them. Positions and distances are in hundredths of a pixel, directions in hundredths of a
// degree.
constexpr int kLances = 1, kLancesEnd = 100, kBursts = 6000, kBurstsEnd = 8000, kGlows = 8000, kGlowsEnd = 10000;
constexpr int kLastLance = 9; // aims at the target's centre itself
// Lance record.
constexpr int kAimX = 1, kAimY = 2, kDistance = 3, kApproach = 4, kDirection = 6, kScaleX = 8, kScaleY = 10,
              kHeading = 12, kAlpha = 14, kFlash = 16;

void LoadFiles(CSpell& s) {
    LoadImageFiles(s,
                   {{0, "Blur01_BL"},
                    {1, "Spark01_CY"},
                    {2, "Spark02_WH"},
                    {10, "CLine01_CY"},
                    {11, "Blur01_BL"},
                    {20, "CLine02_BL"},
                    {21, "CLine02_CY"},
                    {22, "Blur01_BL"},
                    {30, "_Foxtail01_YE"},
                    {32, "MagicCircle03_BL"},
                    {33, "Blur01_CY"},
                    {40, "Blur01_YE"},
                    {41, "Spark01_OR"},
                    {42, "Spark02_WH"}},
                   kSpellImageStems);
    LoadSoundFiles(s,
                   {{0, "impact006.mp3"},
                    {1, "impact005.mp3"},
                    {2, "light008.mp3"},
                    {11, "00025_2.ogg"},
                    {13, "bash002.mp3"},
                    {14, "fire002.ogg"}},
                   kSpellSounds);
}

void PlaySounds(CSpell& s, int f) {
    // Plays on frames 12, 18, 24 and so on to 48, seven times in all.
    if (f >= 12 && f <= 50 && f % 6 == 0) s.PlaySound(1);
    if (f == 54)
        for (int slot : {0, 1, 2, 14})
            s.PlaySound(slot);
    if (f == 60) {
        s.PlaySound(11);
        s.PlaySound(13);
    }
}

void SpawnLance(CSpell& s, int f, int tcx, int tcy) {
    int index = -1;
    SpellInt* r = s.SpawnRecord(kLances, kLancesEnd, SPELL_PARTICLE_INTS, &index);
    if (!r) return;
    // Lances are spawned on frame 1 and on frames 5 to 40 in steps of five, nine in total, and
    // none is retired while the spell runs. That is what lets a slot number stand for the order of
    // arrival; retiring lances early could break it.
    const bool last = index == kLastLance;
    // The other lances aim up to 200 pixels to either side of the centre, in x and y separately.
    r[kAimX] = int64_t{tcx} * 100 + (last ? 0 : SpellRandSigned(20000));
    r[kAimY] = int64_t{tcy} * 100 + (last ? 0 : SpellRandSigned(20000));
    r[kDistance] = 192000;
    // Later lances are faster. The one from frame 1 moves 20300 a step and needs ten steps for the
    // 192000; the one from frame 40 moves 32000 and needs exactly six.
    r[kApproach] = -300 * f - 20000;
    r[kDirection] = SpellRand(35999);
    r[kScaleX] = SpellRand(1000) + 2000 + 30 * f;
    r[kScaleY] = 3 * r[kScaleX];
    const double d = Hundredths(r[kDirection]);
    // The direction is the bearing from the aim point out to the lance, while the heading points
    // from the lance back to the aim. It needs aim, distance and direction to be set already.
    r[kHeading] =
        CGameSystem::AngleHundredths(SaturateInt(r[kAimX] + PolarX(r[kDistance], d)),
                                     SaturateInt(r[kAimY] + PolarY(r[kDistance], d)), r[kAimX].Get(), r[kAimY].Get());
    r[kAlpha] = 255;
    r[kFlash] = 0;
}

// A glow of the lances (image 0: blue halo, cyan and white sparks).
struct LanceGlow {
    // A range is the bound of a random draw and the base of the same name is added to it. The
    // spread applies to both sides of the position in x and y; the speed has a fixed base of 1000
    // instead of a field.
    int spread, speedRange, speedDivisorRange, speedDivisorBase, directionStepRange, scaleRange, scaleBase,
        scaleDivisorRange, scaleDivisorBase;
};
// The spread chooses the direction: negative means random all round and ignores `direction`, zero
// means exactly `direction`, and a positive value strays to both sides of it, so 3000 is up to 30
// degrees off.
void SpawnLanceGlows(CSpell& s, int count, int64_t x, int64_t y, const LanceGlow& g, int direction,
                     int directionSpread) {
    for (int i = 0; i < count; ++i)
        SpawnGlow(s, kGlows, kGlowsEnd,
                  {.x = x + SpellRandSigned(g.spread),
                   .y = y + SpellRandSigned(g.spread),
                   .speed = SpellRand(g.speedRange) + 1000,
                   .speedDivisor = SpellRand(g.speedDivisorRange) + g.speedDivisorBase,
                   .direction = directionSpread < 0    ? SpellRand(35999)
                                : directionSpread == 0 ? direction
                                                       : direction + SpellRandSigned(directionSpread),
                   .directionStep = SpellRandSigned(g.directionStepRange),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(g.scaleRange) + g.scaleBase,
                   .scaleDivisor = SpellRand(g.scaleDivisorRange) + g.scaleDivisorBase,
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 0});
}

void UpdateLances(CSpell& s, CGameSystem& sys, int f) {
    s.ForEachLive(kLances, kLancesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double d = Hundredths(r[kDirection]), heading = Hundredths(r[kHeading]);
        // Position from the distance before this frame's step. The distance goes on falling after
        // it passes zero, so the lance flies through the aim point and out on the other side.
        const int64_t px = r[kAimX] + PolarX(r[kDistance], d), py = r[kAimY] + PolarY(r[kDistance], d);
        const int64_t ax = r[kAimX] / 100, ay = r[kAimY] / 100;
        const int64_t age = r[PARTICLE_AGE];
        const int64_t flash = r[kFlash];
        // A broad glow around the lance rises to 270 by age 9, peaks at 300 at age 10 and is gone
        // at age 20, getting smaller from age 10 on.
        SpellBlend(plat::kBlendAdd, age < 10 ? 30 * age : 300 - 30 * (age - 10));
        const double sx = age < 10 ? 15.0 : 15.0 - static_cast<double>(age - 10);
        RotXY(sys, px / 100, py / 100, sx, age < 10 ? 5.0 : sx / 3, heading, s.Image(10));
        // Marks the aim point shortly before the hit. Both levels are still zero at age 5, then
        // climb to 180 and 540 at age 14, the last age that draws them.
        if (age < 15) {
            SpellBlend(plat::kBlendAdd, 20 * age - 100);
            RotXY(sys, ax, ay, 0.5, 1.5, d, s.Image(11));
            SpellBlend(plat::kBlendAdd, 60 * age - 300);
            RotXY(sys, ax, ay, 0.2, 0.6, d, s.Image(11));
            RotXY(sys, ax, ay, 0.2, 0.6, d, s.Image(11));
        }
        // The large blur fades from 184 to 8 over twelve counts, while the small one below starts
        // at 232 and takes until count 30.
        if (flash >= 1 && flash <= 12) {
            SpellBlend(plat::kBlendAdd, 200 - 16 * flash);
            Rot(sys, ax, ay, 4.0, 0, s.Image(11));
        }
        if (flash >= 1) {
            SpellBlend(plat::kBlendAdd, 240 - 8 * flash);
            Rot(sys, ax, ay, 1.0, 0, s.Image(11));
        }
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        RotXY(sys, px / 100, py / 100, static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000,
              heading, s.Image(10));
        const int headingValue = r[kHeading].Get();
        // The trail while the lance moves, sent exactly along its heading: a wide scatter of eight
        // glows and a tighter group of four closer to the shaft.
        if (age >= 10 && age <= 19) {
            SpawnLanceGlows(s, 8, px, py,
                            {.spread = 2400,
                             .speedRange = 17000,
                             .speedDivisorRange = 10,
                             .speedDivisorBase = 125,
                             .directionStepRange = 120,
                             .scaleRange = 2000,
                             .scaleBase = 100,
                             .scaleDivisorRange = 10,
                             .scaleDivisorBase = 115},
                            headingValue, 0);
            SpawnLanceGlows(s, 4, px, py,
                            {.spread = 600,
                             .speedRange = 17000,
                             .speedDivisorRange = 10,
                             .speedDivisorBase = 125,
                             .directionStepRange = 40,
                             .scaleRange = 2000,
                             .scaleBase = 500,
                             .scaleDivisorRange = 5,
                             .scaleDivisorBase = 110},
                            headingValue, 0);
        }
        // One age, so one burst per lance, within 20 pixels of its aim point.
        if (age == 14) {
            const int bx = SaturateInt(r[kAimX] + SpellRandSigned(2000));
            const int by = SaturateInt(r[kAimY] + SpellRandSigned(2000));
            s.SpawnBurst(kBursts, kBurstsEnd, bx, by, 120, 16, 800, 15, 9, 6, 5, 420, -30, 560, -30, 20);
        }
        r[PARTICLE_AGE] += 1;
        // This must stay ahead of the line that starts the counter. A counter set to 1 below then
        // keeps that value to the end of this update, so the arrival glows are spawned once;
        // counting up afterwards would make it 2 and skip them.
        if (r[kFlash] >= 1) r[kFlash] += 1;
        // Up to age 9 the lance waits at its full distance.
        if (r[PARTICLE_AGE] > 9) r[kDistance] += r[kApproach];
        // The distance stays below 1 after the arrival, so without the test for 0 the counter
        // would be set back to 1 again and again.
        if (r[kFlash] == 0 && r[kDistance] < 1) r[kFlash] = 1;
        // On arrival six glows continue within 30 degrees of the heading and twelve more scatter
        // in all directions.
        if (r[kFlash] == 1) {
            SpawnLanceGlows(s, 6, r[kAimX], r[kAimY],
                            {.spread = 2400,
                             .speedRange = 17000,
                             .speedDivisorRange = 10,
                             .speedDivisorBase = 115,
                             .directionStepRange = 120,
                             .scaleRange = 4000,
                             .scaleBase = 100,
                             .scaleDivisorRange = 8,
                             .scaleDivisorBase = 110},
                            headingValue, 3000);
            SpawnLanceGlows(s, 12, r[kAimX], r[kAimY],
                            {.spread = 2400,
                             .speedRange = 8000,
                             .speedDivisorRange = 10,
                             .speedDivisorBase = 115,
                             .directionStepRange = 120,
                             .scaleRange = 4000,
                             .scaleBase = 100,
                             .scaleDivisorRange = 8,
                             .scaleDivisorBase = 110},
                            0, 35999);
        }
        const int64_t newAge = r[PARTICLE_AGE];
        // Extra fast glows at the aim point for lances that are rushing in after frame 39; the
        // earlier ones do without them.
        if (newAge >= 10 && newAge <= 19 && f > 39)
            SpawnLanceGlows(s, 8, r[kAimX], r[kAimY],
                            {.spread = 2400,
                             .speedRange = 50000,
                             .speedDivisorRange = 10,
                             .speedDivisorBase = 125,
                             .directionStepRange = 40,
                             .scaleRange = 4000,
                             .scaleBase = 500,
                             .scaleDivisorRange = 5,
                             .scaleDivisorBase = 110},
                            0, -1);
        const int64_t counter = r[kFlash];
        // The flash is 32 at count 1 and 0 at count 5. Lances that arrive close together add up
        // their fills.
        if (counter >= 1 && counter <= 5) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, SaturateInt(40 - 8 * counter));
        // Falls from 28 to 0. Count 8 belongs to the window because it writes the 0 that ends the
        // shake. With several lances in their window, the one visited last decides the value.
        if (counter >= 1 && counter <= 8) sys.shakeRequest = SaturateInt(32 - 4 * counter);
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace character12lances

void AnimateLances(CSpell& s, int f) {
    using namespace character12lances;
    CGameSystem& sys = *s.system;
    const int tcx = s.TargetCenterX(), tcy = s.TargetCenterY();
    // Shared level of circle, emblem and halos. It climbs to 230 at frame 23, jumps to 460 at 24,
    // drops below 255 at frame 45 and reaches 0 at 70. The fall is widened because it keeps being
    // computed on later frames.
    const int64_t e = f < 24 ? 10 * f : 700 - 10 * int64_t{f};
    // One full turn in 15 frames. The emblem uses the opposite sign, so it turns against the
    // circle.
    const double turn = Degrees(-24.0 * f);
    s.DrawScreenDim(f, s.endFrame, 210);
    if (f == 1) LoadFiles(s);
    PlaySounds(s, f);
    SpellBlend(plat::kBlendAdd, e);
    Rot(sys, tcx, tcy, 4.0, 0, s.Image(33));
    sys.BeginScreenBlend();
    SpellBlend(plat::kBlendAdd, e);
    // The size eases to its target over 30 frames, and the small term in f keeps the circle
    // growing slowly after that.
    Rot(sys, tcx, tcy, CGameSystem::TweenReal(2.66, 30, TWEEN_EASE_OUT, 3.0, f) + 0.01 * f, turn, s.Image(32));
    sys.EndScreenBlend();
    SpellBlend(plat::kBlendAdd, e);
    Rot(sys, tcx, tcy, CGameSystem::TweenReal(1.0, 30, TWEEN_EASE_OUT, 3.0, f) + 0.01 * f, turn, s.Image(32));
    SpellBlend(plat::kBlendAlpha, e);
    Rot(sys, tcx, tcy, 0.8 + 0.005 * f, -turn, s.Image(30));
    SpellBlend(plat::kBlendAdd, e);
    Rot(sys, tcx, tcy, 1.0, 0, s.Image(33));
    Rot(sys, tcx, tcy, 4.0, 0, s.Image(33));
    // Eight glows a frame spread up to 240 pixels around the target, using image slot 40 instead
    // of the lances' slot 0.
    if (f >= 12 && f <= 49)
        for (int i = 0; i < 8; ++i)
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = int64_t{tcx} * 100 + SpellRandSigned(24000),
                       .y = int64_t{tcy} * 100 + SpellRandSigned(24000),
                       .speed = SpellRand(20000) + 1000,
                       .speedDivisor = SpellRand(10) + 125,
                       .direction = SpellRand(35999),
                       .directionStep = SpellRandSigned(120),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(5000) + 100,
                       .scaleDivisor = SpellRand(5) + 110,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 40});
    // Comes before UpdateLances so that a new lance is handled on the frame it is spawned.
    if (f == 1 || (f % 5 == 0 && f < 41)) SpawnLance(s, f, tcx, tcy);
    UpdateLances(s, sys, f);
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 20, 50);
    s.UpdateBurstParticles(kBursts, kBurstsEnd);
    // The closing flash starts with the sounds of frame 54 at 60 and loses 6 a frame, down to 6 at
    // frame 63.
    if (f >= 54 && f <= 63) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, 60 - 6 * (f - 54));
    s.HitStop(f, 54, 58, 67);
}

} // namespace character12
