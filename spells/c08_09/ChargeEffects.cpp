// The layers the charge spells combine: twinkles, streaks, the centre stacks, orbs, embers, fog, bubbles, waves,
// petals and flares at their frames.
#include "spells/c08_09/ChargeAnimation.h"

namespace character8 {

namespace chargespells {

void Animation::DrawLow(int image, double scale, double radians) {
    DrawRotated(s_, kCentreX, centreY_, scale, radians, image);
}

void Animation::ShadedTwinkles(int f, int last, bool colours) {
    if (f >= 46 && f <= last)
        for (int i = 0; i < 10; ++i)
            circle_.SpawnShadedTwinkle(kShadedFirst, kShadedEnd, f, colours);
    circle_.UpdateShadedTwinkles(kShadedFirst, kShadedEnd, f, colours);
}

// f / 6 + 1 streaks a frame from 1 to 39, each drawn on 19 frames.
void Animation::ConvergingStreaks(int f) {
    using namespace streak;
    if (f >= 1 && f <= 39)
        for (int i = 0; i < f / 6 + 1; ++i) {
            SpellInt* r = s_.SpawnRecord(kStreakFirst, kStreakEnd);
            if (!r) break;
            r[PARTICLE_X] = kCentreX * 100;
            r[PARTICLE_Y] = kCentreY * 100;
            const int64_t d = (int64_t{SpellRand(3200)} + 320) * 100;
            r[kDistance] = d;
            r[kLength] = d / 1000 * (SpellRand(1200) + 200) / 100;
            r[kWidth] = d / 1000;
            r[kDirection] = SpellRand(3599);
            r[kDivisor] = SpellRand(20) + 130;
            r[kImage] = 70;
        }
    s_.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double direction = Tenths(r[kDirection]);
        const int x = SpellPixels(r[PARTICLE_X] + int64_t{PolarX(r[kDistance], direction)});
        const int y = SpellPixels(r[PARTICLE_Y] + int64_t{PolarY(r[kDistance], direction)});
        const double length = static_cast<double>(r[kLength]), width = static_cast<double>(r[kWidth]);
        SpellBlend(plat::kBlendAdd, 100);
        sys_.DrawRotatedImageXY(x, y, length / 16, width / 16, direction, s_.Image(r[kImage] + 1), 1);
        SpellBlend(plat::kBlendAdd, 200);
        sys_.DrawRotatedImageXY(x, y, length / 100, width / 100, direction, s_.Image(r[kImage]), 1);
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] >= 20) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        r[kDistance] = r[kDistance] * 100 / r[kDivisor];
        r[kLength] = r[kLength] * 100 / r[kDivisor];
        r[kWidth] = r[kWidth] * 100 / r[kDivisor];
    });
}

// The moon, its blur, a dark copy and the sigil fading at the centre from frame 60.
void Animation::AfterglowStack(int f) {
    if (f < 60) return;
    const int64_t t = int64_t{f} - 60;
    const int64_t fade = 600 - 10 * t;
    SpellBlend(plat::kBlendAdd, fade);
    DrawCentre(16, 1.6 + 0.001 * t, 0);
    DrawCentre(15, 1.6 + 0.001 * t, 0);
    SpellBlend(plat::kBlendAlpha, fade);
    plat::SetDrawBright(25, 25, 25);
    DrawCentre(15, 1.5 + 0.0008 * t, 0);
    plat::SetDrawBright(255, 255, 255);
    SpellBlend(plat::kBlendAdd, fade);
    DrawCentre(3, 4 + 0.01 * t, 0);
    SpellBlend(plat::kBlendAdd, 400 - 10 * t);
    DrawCentre(24, 0.5 + 0.00025 * t, 0);
    SpellBlend(plat::kBlendAdd, 200 - 4 * t);
    DrawCentre(24, 1 + 0.001 * t, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void Animation::DrawCentre(int image, double scale, double radians) {
    DrawRotated(s_, kCentreX, kCentreY, scale, radians, image);
}

void Animation::MoonGlow(int f) {
    BlendAdd(800 - 8 * int64_t{f});
    if (f < 60) return;
    for (int i = 0; i < 3; ++i)
        DrawCentre(15, 0.66 + 0.003 * (f - 60), 0);
    DrawCentre(16, 4.8 + 0.033 * (f - 60), 0);
}

void Animation::GroundCircle(int f) {
    BlendAdd(360 - 6 * (int64_t{f} - 60));
    if (f < 60) return;
    const double s = CGameSystem::TweenReal(1.8, 30, TWEEN_EASE_OUT, 3.0, f - 60) + 0.006 * (f - 60);
    DrawTransformed(s_, kCentreX, kCentreY, s, s / 4, Degrees(-8.0 * f), 22);
}

// Two orbs of kind A a frame from 64 to 80 and four of kind B to 96: a shadowed pass over all, then the lights
// (and the halo of an orb that has one, from an image slot no spell of this family loads).
void Animation::ImpactOrbs(int f, bool large) {
    using namespace orb;
    if (f >= 64 && f <= 80)
        for (int i = 0; i < 2; ++i)
            SpawnOrb(f, false, large);
    if (f >= 64 && f <= 96)
        for (int i = 0; i < 4; ++i)
            SpawnOrb(f, true, large);
    const auto at = [&](const SpellInt* r, int image, double scale) {
        DrawRotatedAt(s_, r, scale, Tenths(r[kRotation]), image);
    };
    s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double size = static_cast<double>(r[kSize]);
        plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
        plat::SetDrawBright(25, 25, 25);
        if (size > 0) {
            at(r, 50, size / 800);
            at(r, 50, size / 800);
        }
        plat::SetDrawBlendMode(plat::kBlendAdd, 255);
        plat::SetDrawBright(255, 255, 255);
        if (size > 0) at(r, 51, size / 1000);
    });
    s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double size = static_cast<double>(r[kSize]);
        plat::SetDrawBlendMode(plat::kBlendAdd, 255);
        plat::SetDrawBright(255, 255, 255);
        if (size > 0) {
            at(r, 50, size / 1000);
            at(r, 51, size / 1000);
        }
        if (r[kHalo] >= 1) {
            SpellBlend(plat::kBlendAdd, r[kHaloAlpha]);
            at(r, 52, static_cast<double>(r[kHaloSize]) / 1000);
        }
        ++r[PARTICLE_AGE];
        const double direction = Tenths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        r[kSpeed] = r[kSpeed] * 100 / r[kSpeedDivisor];
        r[kRotation] += r[kRotationStep];
        r[kSize] = r[kSize] * 100 / r[kSizeDivisor] - 20;
        r[kHaloSize] += 33;
        r[kHaloAlpha] -= 30;
        if (r[kSize] < 0 && r[kHaloAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// Kind A spreads over a square about the centre, one in six large with a halo; kind B over a wide band (a
// taller one with larger orbs when `large`), one in eleven doubled.
void Animation::SpawnOrb(int f, bool wide, bool large) {
    SpellInt* r = s_.SpawnRecord(kOrbFirst, kOrbEnd);
    if (!r) return;
    using namespace orb;
    r[PARTICLE_X] = (int64_t{kCentreX} + SpellRandSigned(wide ? 960 : 480)) * 100;
    r[PARTICLE_Y] = (int64_t{kCentreY} + SpellRandSigned(wide ? (large ? 400 : 160) : 480)) * 100;
    r[kSpeed] = SpellRand(800);
    r[kSpeedDivisor] = SpellRand(15) + 110;
    r[kDirection] = SpellRand(3599);
    r[kRotation] = SpellRand(3599);
    const int64_t t = int64_t{f} - 60;
    if (!wide)
        r[kSize] = SpellRand(1200 - 40 * t) + 400;
    else
        r[kSize] = large ? SpellRand(2400 - 40 * t) + 400 : SpellRand(800 - 10 * t) + 100;
    r[kRotationStep] = SpellRand(4) + 20;
    r[kSizeDivisor] = SpellRand(20) + 125;
    r[kHalo] = 0;
    r[kHaloSize] = r[kSize];
    r[kHaloAlpha] = 300;
    if (!wide && SpellRand(5) == 0) {
        r[kSize] *= 3;
        r[kHaloSize] *= 3;
        r[kHalo] = 1;
    }
    if (wide && SpellRand(10) == 0) r[kSize] *= 2;
}

void Animation::Bursts(int f) {
    circle_.ImpactScatterBurst(f);
    circle_.ImpactCentreBurst(f);
}

void Animation::Embers(int f, int first, int end, int count, int image,
                       const chargecircle::ChargeCircle::EmberSize& size) {
    if (f >= 60 && f <= 85)
        for (int i = 0; i < count; ++i)
            circle_.SpawnEmber(first, end, f, 60, size);
    circle_.UpdateEmbers(first, end, image, image + 2, image + 1);
}

void Animation::FogPuffs(int f, int image) {
    if (f >= 60 && f <= 89)
        for (int i = 0; i < 4; ++i)
            SpawnFogPuff(f, image);
}

// One small bubble a frame from 56 to 76 and one large to 85, composited through a screen blend.
void Animation::BubbleSpray(int f) {
    if (f >= 56 && f <= 76) SpawnBubble(false);
    if (f >= 56 && f <= 85) SpawnBubble(true);
    sys_.BeginScreenBlend();
    s_.ForEachLive(kBubbleFirst, kBubbleEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Bubble(r); });
    sys_.EndScreenBlend();
}

// Two waves a frame from 58 to `last` (on even frames only, when `even`), drawn with `blend`.
void Animation::CentreWaves(int f, int first, int end, int last, bool even, int blend) {
    if (f >= 58 && f <= last && (!even || f % 2 == 0)) {
        SpawnWave(first, end, false);
        SpawnWave(first, end, true);
    }
    s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Wave(r, blend); });
}

void Animation::PetalWhirl(int f) {
    if (f >= 54 && f <= 80)
        for (int i = 0; i < 6; ++i)
            SpawnPetal();
    s_.ForEachLive(kPetalFirst, kPetalEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Petal(r); });
}

// One flare on each even frame from 60 to `last`; a shaded flare draws its fog with alpha blending, twice as
// strong and three times as wide.
void Animation::ImpactFlares(int f, int last, bool shaded) {
    if (f >= 60 && f <= last && f % 2 == 0) SpawnFlare(kFlareFirst, kFlareEnd, f, 30, {.spread = 10, .base = 110});
    s_.ForEachLive(kFlareFirst, kFlareEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Flare(r, shaded); });
}

} // namespace chargespells

} // namespace character8
