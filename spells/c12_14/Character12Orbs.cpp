// Spell 241's crossing orbs: four orbs (halo, circle, ball) cross the screen one after another, rising orange ones
// and falling purple ones, each throwing trails to both sides that spray sparks and stretched flashes.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c12_14/Character12.h"
#include "system/CGameSystem.h"

namespace character12 {

namespace character12orbs {

// Drives four orbs and what they shed, one frame per call of AnimateCrossingOrbs. The launch table
// starts each orb on its frame; live orbs throw trails and trails throw flashes, each kind in its
// own record range, while orbs and trails also add glows to a shared one. A colour base passes
// from orb to trail and is added to image numbers, so the same code serves both colours. Updaters
// draw a record, advance it and end it by setting its age to 0. They run in the order orbs,
// trails, flashes, so a new trail or flash is drawn in the frame that made it.
constexpr int kOrbs = 0, kOrbsEnd = 100, kTrails = 100, kTrailsEnd = 200, kFlashes = 200, kFlashesEnd = 1000;
constexpr int kGlows = 6000, kGlowsEnd = 10000;
// Added to an image number to pick the colour: the ball is slot 2 in one set and 30 + 2 = 32 in
// the other. LoadFiles must keep both sets in the same order, 30 slots apart.
constexpr int kYellowSet = 0, kPurpleSet = 30;
constexpr int kOrbLife = 20;

// Orb record.
constexpr int kSpeed = 3, kSpeedChange = 4, kDirection = 5, kDirectionStep = 6, kScaleX = 7, kGrowX = 8, kScaleY = 9,
              kGrowY = 10, kAlpha = 11, kBase = 12;
// Trail record (x and y as every record).
constexpr int kTrailAngle = 3, kTrailAngleStep = 4, kTrailScaleX = 5, kTrailGrowX = 6, kTrailScaleY = 7,
              kTrailGrowY = 8, kTrailAlpha = 9, kTrailAlphaStep = 10, kTrailBase = 12;
// Flash record.
constexpr int kFlashAngle = 3, kFlashScaleX = 4, kFlashScaleY = 5, kFlashGrowX = 6, kFlashGrowY = 7, kFlashAlpha = 8,
              kFlashAlphaStep = 9, kFlashImage = 10;

struct Launch {
    int frame, x, y, direction, base;
};
// The frames are repeated in PlaySounds and built into FlashAlpha, so a change here has to be made
// there too. Positions are hundredths of a pixel, directions hundredths of a degree. With y
// growing downward, 305 degrees heads up and right: at a speed of 12000 the first orb moves about
// 69 pixels right and 98 up each frame.
constexpr Launch kLaunches[] = {
    {.frame = 8, .x = 0, .y = 118800, .direction = 30500, .base = kYellowSet},
    {.frame = 14, .x = 57600, .y = -10800, .direction = 7000, .base = kPurpleSet},
    {.frame = 20, .x = 96000, .y = 118800, .direction = 30500, .base = kYellowSet},
    {.frame = 26, .x = 134400, .y = -10800, .direction = 7000, .base = kPurpleSet},
};

void LoadFiles(CSpell& s) {
    LoadImageFiles(s,
                   {{0, "Blur01_OR"},
                    {1, "MagicCircle02_YE"},
                    {2, "Ball02_YE"},
                    {10, "Blur01_OR"},
                    {11, "Spark01_YE"},
                    {12, "Spark02_WH"},
                    {20, "Fog01C_YE"},
                    {30, "Blur01_PU"},
                    {31, "MagicCircle02_PU"},
                    {32, "Ball02_PU"},
                    {40, "Blur01_PU"},
                    {41, "Spark01_PI"},
                    {42, "Spark02_WH"},
                    {50, "Fog01C_PU"}},
                   kSpellImageStems);
    LoadSoundFiles(s,
                   {{0, "magic003_1.mp3"},
                    {1, "light005.mp3"},
                    {2, "impact007.mp3"},
                    {11, "00025_2.ogg"},
                    {12, "debuff001.mp3"},
                    {13, "bash002.mp3"},
                    {14, "fire002.ogg"}},
                   kSpellSounds);
}

void PlaySounds(CSpell& s, int f) {
    if (f == 1) {
        s.PlaySound(12);
        s.PlaySound(14);
    }
    if (f == 9) {
        s.PlaySound(11);
        s.PlaySound(13);
    }
    if (f == 8 || f == 14 || f == 20 || f == 26) {
        s.PlaySound(0);
        s.PlaySound(1);
    }
    if (f == 26) s.PlaySound(2);
}

void LaunchOrb(CSpell& s, int f) {
    for (const Launch& l : kLaunches) {
        if (l.frame != f) continue;
        SpellInt* r = s.SpawnRecord(kOrbs, kOrbsEnd);
        if (!r) return;
        r[PARTICLE_X] = l.x;
        r[PARTICLE_Y] = l.y;
        r[kSpeed] = 12000;
        // The percentages of 100 and the turn of 0 keep the orb at 120 pixels a frame, on a
        // straight line and at constant size; UpdateOrbs would apply other values just as well.
        r[kSpeedChange] = 100;
        r[kDirection] = l.direction;
        r[kDirectionStep] = 0;
        r[kScaleX] = 1000;
        r[kGrowX] = 100;
        r[kScaleY] = 1000;
        r[kGrowY] = 100;
        r[kAlpha] = 255;
        r[kBase] = l.base;
    }
}

void ThrowTrail(CSpell& s, const SpellInt* orb) {
    const int64_t age = orb[PARTICLE_AGE];
    SpellInt* t = s.SpawnRecord(kTrails, kTrailsEnd);
    if (!t) return;
    t[PARTICLE_X] = orb[PARTICLE_X] + SpellRandSigned(6000);
    t[PARTICLE_Y] = orb[PARTICLE_Y] + SpellRandSigned(6000);
    // Trails leave at right angles to the orb and change sides: they are thrown at ages that are
    // multiples of 3, so age 3 gives 1 and -9000, age 6 gives 2 and +9000.
    t[kTrailAngle] = orb[kDirection] + SpellRandSigned(1000) + ((age / 3) % 2 != 0 ? -9000 : 9000);
    t[kTrailAngleStep] = SpellRandSigned(100);
    t[kTrailScaleX] = orb[kScaleX] / 2;
    t[kTrailGrowX] = 100;
    t[kTrailScaleY] = orb[kScaleY] / 2;
    t[kTrailGrowY] = 100;
    t[kTrailAlpha] = 450;
    // From 450 in steps of -30 a trail is drawn 16 times, the last at alpha 0, and is still above
    // 255 for the first seven.
    t[kTrailAlphaStep] = -30;
    t[kTrailBase] = orb[kBase];
}

void UpdateOrbs(CSpell& s, CGameSystem& sys) {
    s.ForEachLive(kOrbs, kOrbsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int b = r[kBase].Get();
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        plat::SetDrawBright(255, 255, 255);
        const int64_t x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
        const double sx = static_cast<double>(r[kScaleX]), sy = static_cast<double>(r[kScaleY]);
        RotXY(sys, x, y, sx / 1000, sy / 1000, Hundredths(r[kDirection]), s.Image(b));
        // The circle is turned 90 degrees from the heading and drawn 2.0 by 0.67 at a scale of
        // 1000, so it looks like a ring set across the flight.
        RotXY(sys, x, y, sx / 500, sy / 1500, Hundredths(r[kDirection] + 9000), s.Image(b + 1));
        RotXY(sys, x, y, sx / 330, sy / 330, Hundredths(r[kDirection]), s.Image(b + 2));

        r[PARTICLE_AGE] += 1;
        r[PARTICLE_X] += PolarX(r[kSpeed], Hundredths(r[kDirection]));
        r[PARTICLE_Y] += PolarY(r[kSpeed], Hundredths(r[kDirection]));
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedChange], 100);
        r[kDirection] += r[kDirectionStep];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kGrowX], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kGrowY], 100);
        if (r[PARTICLE_AGE] >= kOrbLife) r[PARTICLE_AGE] = 0;

        // These use the position after the move. They head the orb's way within 12 degrees but at
        // no more than 51 pixels a frame against its 120, so they fall behind as a tail.
        for (int i = 0; i < 10; ++i)
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(3000),
                       .y = r[PARTICLE_Y] + SpellRandSigned(3000),
                       .speed = SpellRand(5000) + 100,
                       .speedDivisor = SpellRand(15) + 110,
                       .direction = SaturateInt(r[kDirection] + SpellRandSigned(1200)),
                       .directionStep = SpellRandSigned(240),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(5000) + 240,
                       .scaleDivisor = SpellRand(10) + 106,
                       .alpha = r[kAlpha].Get(),
                       .alphaStep = 0,
                       .image = b + 10});
        // Also true on the frame that ends the orb, because its age is then 0: its other fields
        // still hold their values, and a last trail goes to the +9000 side.
        if (r[PARTICLE_AGE] % 3 == 0) ThrowTrail(s, r);
    });
}

void UpdateTrails(CSpell& s, CGameSystem& sys) {
    s.ForEachLive(kTrails, kTrailsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int b = r[kTrailBase].Get();
        SpellBlend(plat::kBlendAdd, r[kTrailAlpha]);
        plat::SetDrawBright(255, 255, 255);
        const int64_t x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
        const double sx = static_cast<double>(r[kTrailScaleX]) / 1000, sy = static_cast<double>(r[kTrailScaleY]) / 1000;
        for (int k = 0; k < 3; ++k)
            RotXY(sys, x, y, sx, sy, Hundredths(r[kTrailAngle]), s.Image(b + k));

        r[PARTICLE_AGE] += 1;
        r[kTrailAngle] += r[kTrailAngleStep];
        r[kTrailScaleX] = ScaleDiv(r[kTrailScaleX], r[kTrailGrowX], 100);
        r[kTrailScaleY] = ScaleDiv(r[kTrailScaleY], r[kTrailGrowY], 100);
        r[kTrailAlpha] += r[kTrailAlphaStep];
        if (r[kTrailAlpha] < 0) r[PARTICLE_AGE] = 0;

        // Half a turn plus up to 45 degrees either way sends these glows backward from the trail's
        // heading.
        for (int i = 0; i < 4; ++i)
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(3600),
                       .y = r[PARTICLE_Y] + SpellRandSigned(3600),
                       .speed = SpellRand(2400) + 100,
                       .speedDivisor = SpellRand(15) + 110,
                       .direction = SaturateInt(r[kTrailAngle] + SpellRandSigned(4500) + 18000),
                       .directionStep = SpellRandSigned(240),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(1200) + 240,
                       .scaleDivisor = SpellRand(10) + 106,
                       .alpha = r[kTrailAlpha].Get(),
                       .alphaStep = 0,
                       .image = b + 10});
        const int64_t age = r[PARTICLE_AGE];
        // Leaves only this record's callback, so the other trails are still updated. It also keeps
        // a trail that has just ended, whose age is 0, from throwing sparks and a flash.
        if (age < 2 || age > 9) return;
        for (int i = 0; i < 20; ++i)
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(1600),
                       .y = r[PARTICLE_Y] + SpellRandSigned(1600),
                       .speed = SpellRand(30000) + 10000,
                       .speedDivisor = SpellRand(15) + 120,
                       .direction = r[kTrailAngle].Get(),
                       .directionStep = 0,
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(3000) + 10,
                       .scaleDivisor = SpellRand(8) + 116,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = b + 10});
        SpellInt* flash = s.SpawnRecord(kFlashes, kFlashesEnd);
        if (!flash) return;
        flash[PARTICLE_X] = r[PARTICLE_X];
        flash[PARTICLE_Y] = r[PARTICLE_Y];
        flash[kFlashAngle] = r[kTrailAngle];
        flash[kFlashScaleX] = 1000;
        // Flashes get thinner as the trail ages: 690 at age 2, 60 at age 9. The age window above
        // keeps 10 - age at 1 or more, so the square never starts rising again.
        flash[kFlashScaleY] = 50 + 10 * (10 - age) * (10 - age);
        // The length grows by 66 percent a frame, from 1.0 to 1.66 to about 2.76, while the height
        // percentage stays at 100, so the flash streaks out along the trail's angle.
        flash[kFlashGrowX] = 166;
        flash[kFlashGrowY] = 100;
        flash[kFlashAlpha] = 300;
        flash[kFlashAlphaStep] = -30;
        flash[kFlashImage] = b + 20;
    });
}

void UpdateFlashes(CSpell& s, CGameSystem& sys) {
    s.ForEachLive(kFlashes, kFlashesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kFlashAlpha]);
        plat::SetDrawBright(255, 255, 255);
        // The height gets a fresh random addition at each drawing and the stored value is left
        // alone, so the streak flickers without drifting.
        RotXY(sys, r[PARTICLE_X] / 100, r[PARTICLE_Y] / 100, static_cast<double>(r[kFlashScaleX]) / 1000,
              static_cast<double>(r[kFlashScaleY]) / 1000 + CGameSystem::RandomStep(0.3, 0.001),
              Hundredths(r[kFlashAngle]), s.Image(r[kFlashImage]));
        r[PARTICLE_AGE] += 1;
        r[kFlashScaleX] = ScaleDiv(r[kFlashScaleX], r[kFlashGrowX], 100);
        r[kFlashScaleY] = ScaleDiv(r[kFlashScaleY], r[kFlashGrowY], 100);
        r[kFlashAlpha] += r[kFlashAlphaStep];
        if (r[kFlashAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
}

// The white flash of each launch: 60 fading by 10 a frame, 120 for the last.
int FlashAlpha(int f) {
    // The remainder restarts the fade at each launch because launches are 6 frames apart: 60 at
    // frame 8, 10 at 13, 60 again at 14.
    if (f >= 8 && f <= 25) return 60 - 10 * ((f - 8) % 6);
    if (f >= 26 && f <= 37) return 120 - 10 * (f - 26);
    // A negative result tells the caller to draw no fill at all.
    return -1;
}

} // namespace character12orbs

// LoadFiles has to run ahead of PlaySounds on frame 1. LaunchOrb precedes UpdateOrbs so that an
// orb appears on its launch frame, and the glow update follows the steps that feed it, so new
// glows are handled in the same frame.
void AnimateCrossingOrbs(CSpell& s, int f) {
    using namespace character12orbs;
    CGameSystem& sys = *s.system;
    s.DrawScreenDim(f, s.endFrame, 210);
    if (f == 1) LoadFiles(s);
    PlaySounds(s, f);
    LaunchOrb(s, f);
    UpdateOrbs(s, sys);
    UpdateTrails(s, sys);
    UpdateFlashes(s, sys);
    SpellBlend(plat::kBlendNone, 255);
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 50, 50);
    if (const int alpha = FlashAlpha(f); alpha >= 0) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, alpha);
    // Holds at 16 through the first two launches, jumps to 36 at frame 20, then loses 1 a frame
    // and reaches 0 at frame 56.
    sys.shakeRequest = f >= 8 && f <= 19 ? 16 : f >= 20 && f <= 55 ? 56 - f : 0;
    s.HitStop(f, 28, 33, 50);
}

} // namespace character12
