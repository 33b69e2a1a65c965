// 668: a magic circle and two larger ones spin up with glows at the screen centre while sparks with trails and
// small motes drift over the whole screen, under a shake that fades over 40 frames.
#include "spells/c32_33/Character33Extra.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/DriftingSparks.h"
#include "spells/effects/glows/MotesAndOrbs.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character33extra {

namespace surge668 {

using namespace motesorbs;
using namespace glow;           // sparks, trails and motes keep the glow layout, angles in tenths of a degree
constexpr int kTurnChange = 11; // sparks; a trail keeps its alpha there

// Slots 0 to 2 and 3 to 5 must stay in runs of three, because DrawSpark takes the first of a run
// and uses the next two.
constexpr SpellFile kImages[] = {
    {0, "Blur01_OR"},  {1, "Spark01_YE"}, {2, "Spark02_WH"},        {3, "Blur01_OR"},  {4, "Spark01_YE"},
    {5, "Spark02_OR"}, {6, "Blur01_OR"},  {10, "MagicCircle02_YE"}, {11, "Blur01_OR"}, {12, "MagicCircle03_YE"},
};

// Size and shrink rate come from the speed: a large spark at 9000 gets scale 18000 and divisor
// 114, a small one at 3000 gets 1500 and 107. Faster sparks are thus bigger but shrink sooner.
// With no free record the spark is dropped.
void SpawnSpark(CSpell& s, bool large) {
    SpellInt* r = s.SpawnRecord(10, 100);
    if (!r) return;
    r[PARTICLE_X] = int64_t{SpellRand(1920)} * 100;
    r[PARTICLE_Y] = int64_t{SpellRand(1080)} * 100;
    const int speed = large ? 6000 + SpellRand(6000) : 1000 + SpellRand(4000);
    r[kSpeed] = speed;
    r[kSpeedDivisor] = 101 + SpellRand(7);
    r[kDirection] = large ? SpellRandSigned(3600) : SpellRandSigned(3600) + 900;
    r[kRotation] = SpellRand(3599);
    r[kScale] = large ? speed * 2 : speed / 2;
    r[kRotationStep] = 20 + SpellRand(20);
    r[kScaleDivisor] = speed / 1000 + (large ? 105 : 104);
    r[kDirectionStep] = SpellRandSigned(48);
    // Takes the sign opposite to the direction step, so the curve straightens, passes through zero
    // and bends the other way.
    r[kTurnChange] = r[kDirectionStep] > 0 ? -1 - SpellRand(1) : 1 + SpellRand(1);
}

// The glow and the two cores of a spark or trail at its point.
void DrawSpark(CSpell& s, const SpellInt* r, int halo) {
    const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
    const double size = static_cast<double>(r[kScale]), rot = Tenths(r[kRotation]);
    DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 2000, 0, halo);
    DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 1000, rot, halo + 1);
    DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 1000, rot, halo + 2);
    // Leaves blending off, so each caller must set its blend again before the next spark.
    BlendNone();
}

void Sparks(CSpell& s, int64_t f) {
    s.ForEachLive(10, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // Brightness follows age, so a spark fades in by 20 a frame; it ends by shrinking.
        SpellBlend(plat::kBlendAdd, 20 * r[PARTICLE_AGE]);
        DrawSpark(s, r, 0);
        ++r[PARTICLE_AGE];
        const double d = Tenths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], d);
        r[PARTICLE_Y] += PolarY(r[kSpeed], d);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
        r[kDirection] += r[kDirectionStep];
        r[kRotation] += r[kRotationStep];
        // The extra 3 speeds up the end of the shrinking, until the scale drops under 10 and the
        // record is given up.
        r[kScale] = ScaleDiv(r[kScale], 100, r[kScaleDivisor]) - 3;
        if (r[kScale] < 10) r[PARTICLE_AGE] = 0;
        r[kDirectionStep] += r[kTurnChange];
        // Trails come from sparks younger than 20, before frame 50 and on every third frame, which
        // limits how fast the trail range fills.
        if (r[PARTICLE_AGE] >= 20 || f >= 50 || f % 3 != 0) return;
        SpellInt* t = s.SpawnRecord(100, 1000);
        if (!t) return;
        t[PARTICLE_X] = r[PARTICLE_X];
        t[PARTICLE_Y] = r[PARTICLE_Y];
        t[kSpeedDivisor] = 105 + SpellRand(3);
        t[kDirection] = SpellRand(3599);
        t[kRotation] = SpellRand(3599);
        // A fifth of the spark's size, and the speed on the next line is half of that, so the
        // scale must be set first: a spark of 3000 leaves a trail of 600 moving at 300.
        t[kScale] = r[kScale] / 5;
        t[kSpeed] = t[kScale] / 2;
        t[kRotationStep] = 20 + SpellRand(50);
        t[kScaleDivisor] = 104 + SpellRand(4);
        t[kDirectionStep] = SpellRandSigned(20);
        // Starts at the brightness the spark has now reached, so young, faint sparks leave faint
        // trails.
        t[kAlpha] = 20 * r[PARTICLE_AGE];
    });
}

void Run(CSpell& s, int frame) {
    const int64_t f = frame;
    s.DrawScreenDim(frame, 56, 220);
    if (f == 1) {
        s.LoadSoundAt(0, "Content/se1/Spell/00668.ogg");
        LoadImageFiles(s, kImages, kSpellImageStems);
    }
    const double turn = Degrees(12 * f), grow = static_cast<double>(f);
    auto ease = [&](double target, int duration, double exponent) {
        return CGameSystem::TweenReal(target, duration, TWEEN_EASE_OUT, exponent, frame);
    };
    // The inner circle jumps from 225 to 800 at frame 10 and fades to 17 by frame 39. The two
    // outer ones below start at 300 and are down to 6 by frame 31.
    SpellBlend(plat::kBlendAdd, f < 10 ? 25 * f : 800 - 27 * (f - 10));
    DrawRotated(s, 960, 540, 0.01 * grow + ease(1.0, 20, 2), turn, 10);
    SpellBlend(plat::kBlendAdd, f < 10 ? 25 * f : 300 - 14 * (f - 10));
    DrawRotated(s, 960, 540, 0.015 * grow + ease(1.66, 40, 3), turn, 12);
    DrawRotated(s, 960, 540, 0.015 * grow + ease(2.33, 50, 3), turn, 12);
    for (double base : {1.5, 0.75, 0.33})
        DrawRotated(s, 960, 540, base + 0.01 * grow, 0, 11);
    // Three small sparks a frame and one large one share 90 records, so a spawn can fail when they
    // are full, and SpawnSpark then does nothing.
    for (int i = 0; f >= 4 && f <= 31 && i < 3; ++i)
        SpawnSpark(s, false);
    if (f >= 4 && f <= 38) SpawnSpark(s, true);
    // Comes before the trail loop so that trails left on this frame can be drawn on it.
    Sparks(s, f);
    s.ForEachLive(100, 1000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        DrawSpark(s, r, 3);
        driftingsparks::Move(r, 3, true);
    });
    for (int i = 0; f >= 5 && f <= 43 && i < 2; ++i)
        SpawnMote(s, 1000, 1500, true);
    UpdateMotes(s, 1000, 1500, 6, 88);
    // Halved in whole numbers: 19 at frame 1, 1 at frame 38 and 0 at frame 39. Outside the window
    // the zero is still written, which ends the shake.
    s.system->shakeRequest = f >= 1 && f <= 39 ? static_cast<int>((40 - f) / 2) : 0;
}

} // namespace surge668

// Hit and end frames are set even without a system, because the result is worked out from them.
int AnimateSurge(CSpell& spell, int frame) {
    spell.endFrame = 56;
    spell.hitFrame = 18;
    if (spell.system) surge668::Run(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character33extra
