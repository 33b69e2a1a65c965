// The scroll comets of character 36: heads, the stamps they leave and their tinted glows.
#include "spells/c36_37/Character36.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/ClampedDraws.h"
#include "spells/SpellToolkit.h"
#include "system/CGameSystem.h"

namespace character36 {

namespace scroll36 {

// Moves the comet heads, which are never drawn themselves: on each step a head drops one
// stationary scroll stamp and up to four tinted glows, and these make up the visible comet. The
// spawn functions fill a head record, UpdateScrollHeads or UpdateWheelHeads steps it, then
// UpdateScrollStamps and UpdateTintedGlowParticles draw what it left. All of them share the
// spell's particle array, so a caller must give heads, stamps and glows ranges that do not overlap
// and keep the update order.
constexpr int kWheelSize = 12;

const int* Tint(int64_t code) {
    // The second modulo brings negative codes into range: -1 becomes row 11, and 12 becomes row 0.
    const int64_t row = ((code % kWheelSize) + kWheelSize) % kWheelSize;
    return SCROLL_COLOUR_WHEEL[row];
}

// How a head fades and cycles: wheel heads carry their own fading age and stamp alpha step in ints 17 and 18.
struct HeadRules {
    bool wheel;
    // Ignored when wheel is true, since the head then brings its own step.
    int stampAlphaStep;
};

// The stamp and glows are left at the old position, before the head moves, turns and rescales. An
// age of 0 frees the head.
void StepHead(CSpell& s, SpellInt* h, int stampFirst, int stampEnd, int stampImageFirst, int glowFirst, int glowEnd,
              int glowImage, const HeadRules& rules) {
    using namespace scroll;
    // With no free record the stamp is left out, and the head still moves on.
    if (SpellInt* st = s.SpawnRecord(stampFirst, stampEnd)) {
        st[PARTICLE_X] = h[PARTICLE_X];
        st[PARTICLE_Y] = h[PARTICLE_Y];
        st[kSpeed] = 0;
        st[kSpeedPercent] = 100;
        st[kDirection] = h[kDirection];
        st[kStep] = 0;
        st[kStepPercent] = 100;
        st[kWidth] = h[kWidth];
        st[kWidthPercent] = 100;
        st[kHeight] = h[kHeight];
        st[kHeightPercent] = 100;
        // Head alpha may run well above 255, and the cap keeps stamps at full strength meanwhile.
        // A fade from 400 in steps of 40 leaves four stamps at 255, then 240, 200 and so on.
        st[kAlpha] = CGameSystem::Min(h[kAlpha].Get(), 255);
        st[kAlphaStep] = rules.wheel ? h[kLastColour].Get() : rules.stampAlphaStep;
        st[kImage] = stampImageFirst + SpellRand(7);
        const int* tint = Tint(h[kColour]);
        for (int c = 0; c < 3; ++c)
            st[kTint + c] = tint[c];
    }
    // Scatter and glow speed are bounded by the head's current speed, so the trail tightens as a
    // head slows: at 6000 the offset limit is 60 pixels.
    for (int i = 0; i < 4; ++i) {
        const int speed = h[kSpeed].Get();
        const int index = SpawnGlow(s, glowFirst, glowEnd,
                                    {.x = h[PARTICLE_X] + SpellRandSigned(speed),
                                     .y = h[PARTICLE_Y] + SpellRandSigned(speed),
                                     .speed = SpellRand(speed),
                                     .speedDivisor = 125 + SpellRand(10),
                                     .direction = h[kDirection].Get(),
                                     .directionStep = SpellRandSigned(40),
                                     .rotation = SpellRand(35999),
                                     .rotationStep = 100 + SpellRand(400),
                                     .scale = SpellRand(h[kWidth]),
                                     .scaleDivisor = 110 + SpellRand(5),
                                     .alpha = 255,
                                     .alphaStep = 0,
                                     .image = glowImage});
        // The glow ranges in use start in the thousands, so an index of 1 or more means a record
        // was obtained.
        if (index >= 1) TintRecord(s, index, h[kColour]);
    }
    ++h[PARTICLE_AGE];
    if (h[kCounter] > 0) ++h[kCounter];
    const double a = Hundredths(h[kDirection]);
    // The move uses the heading and speed from before this step's turn and scaling.
    h[PARTICLE_X] += PolarX(h[kSpeed], a);
    h[PARTICLE_Y] += PolarY(h[kSpeed], a);
    h[kSpeed] = ScaleDiv(h[kSpeed], h[kSpeedPercent], 100);
    h[kDirection] += h[kStep];
    h[kStep] = ScaleDiv(h[kStep], h[kStepPercent], 100);
    h[kWidth] = ScaleDiv(h[kWidth], h[kWidthPercent], 100);
    h[kHeight] = ScaleDiv(h[kHeight], h[kHeightPercent], 100);
    if (h[kFading] == 0)
        h[kAlpha] += h[kAlphaStep];
    else
        h[kAlpha] -= h[kAlphaStep];
    // Only a value below 0 frees the head, so one at exactly 0 lives for another step. The return
    // keeps the fade start below from touching a freed record.
    if (h[kAlpha] < 0) {
        h[PARTICLE_AGE] = 0;
        return;
    }
    // Equality makes this happen once per head. An alpha step of 40 sets alpha to 400, which lasts
    // ten steps down to 0 and ends the head on the eleventh. A head already fading is reset in the
    // same way if it lives this long.
    if (h[PARTICLE_AGE] == (rules.wheel ? h[kFirstColour].Get() : 20)) {
        h[kAlpha] = ScaleDiv(h[kAlphaStep], 10, 1);
        h[kFading] = 1;
    }
    ++h[kColour];
    // Wheel heads wrap after row 11 and must not use the colour limits, which hold other values
    // for them; other heads cycle from first to last inclusive.
    if (rules.wheel) {
        if (h[kColour] >= kWheelSize) h[kColour] = 0;
    } else if (h[kColour] > h[kLastColour]) {
        h[kColour] = h[kFirstColour];
    }
    const int64_t px = h[PARTICLE_X] / 100, py = h[PARTICLE_Y] / 100;
    // The limits are a 1920 by 1080 screen plus a tenth on each side. A head must be beyond them
    // on both axes to be freed here, and the counter, started at 1, gives it nine steps first.
    if (h[kCounter] >= 10 && (px < -192 || px > 2112) && (py < -108 || py > 1188)) h[PARTICLE_AGE] = 0;
}

} // namespace scroll36

// Silently does nothing when the range is full.
void SpawnScrollHead(CSpell& s, int first, int end, const ScrollHeadValues& v) {
    using namespace scroll;
    SpellInt* h = s.SpawnRecord(first, end);
    if (!h) return;
    h[PARTICLE_X] = v.x;
    h[PARTICLE_Y] = v.y;
    // The order must match the consecutive record fields from kSpeed to kLastColour, because the
    // loop below copies by position. A value inserted in the middle would shift all that follow.
    const int fields[] = {v.speed,        v.speedPercent, v.direction,     v.step,      v.stepPercent, v.width,
                          v.widthPercent, v.height,       v.heightPercent, v.alpha,     v.alphaStep,   v.colour,
                          v.counter,      v.fading,       v.firstColour,   v.lastColour};
    for (int i = 0; i < static_cast<int>(sizeof fields / sizeof fields[0]); ++i)
        h[kSpeed + i] = fields[i];
}

void SpawnRisingScrollHead(CSpell& s, int first, int end, int64_t tx, int64_t ty, int64_t radius, int speedBase,
                           int speedRange, int heightRange, int lastColour) {
    const double a = Hundredths(SpellRand(35999));
    const int64_t x = tx * 100 + PolarX(radius, a);
    // Dividing only the vertical part by 3 flattens the ring into an ellipse: a radius of 40000
    // gives 400 pixels sideways and 133 up and down.
    const int64_t y = ty * 100 + PolarY(radius, a) / 3;
    const int speed = speedBase + SpellRand(speedRange);
    SpawnScrollHeadAt(s, first, end, x, y, speed, -9000, heightRange, 0, lastColour);
}

void SpawnScrollHeadAt(CSpell& s, int first, int end, int64_t x, int64_t y, int speed, int direction, int heightRange,
                       int firstColour, int lastColour) {
    // Speed and width share one percent, so the width stays near a third of the speed while both
    // shrink.
    const int percent = 90 - SpellRand(5);
    SpawnScrollHead(s, first, end,
                    {.x = x,
                     .y = y,
                     .speed = speed,
                     .speedPercent = percent,
                     .direction = direction,
                     .step = 0,
                     .stepPercent = 100,
                     .width = speed / 3,
                     .widthPercent = percent,
                     .height = 400 + SpellRand(heightRange),
                     .heightPercent = 100,
                     .alpha = 300 + SpellRand(600),
                     .alphaStep = 30,
                     .colour = firstColour,
                     .counter = 1,
                     .fading = 1,
                     .firstColour = firstColour,
                     .lastColour = lastColour});
}

// The index must belong to a valid record; callers test it first.
void TintRecord(CSpell& s, int index, int64_t code) {
    SpellInt* r = s.Particle(index);
    const int* tint = scroll36::Tint(code);
    for (int c = 0; c < 3; ++c)
        r[scroll::kTint + c] = tint[c];
}

void UpdateScrollHeads(CSpell& s, int first, int end, int stampFirst, int stampEnd, int stampAlphaStep,
                       int stampImageFirst, int glowFirst, int glowEnd, int glowImage) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* h) {
        scroll36::StepHead(s, h, stampFirst, stampEnd, stampImageFirst, glowFirst, glowEnd, glowImage,
                           {.wheel = false, .stampAlphaStep = stampAlphaStep});
    });
}

void UpdateWheelHeads(CSpell& s, int first, int end, int stampFirst, int stampEnd, int stampImageFirst, int glowFirst,
                      int glowEnd, int glowImage) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* h) {
        scroll36::StepHead(s, h, stampFirst, stampEnd, stampImageFirst, glowFirst, glowEnd, glowImage,
                           {.wheel = true, .stampAlphaStep = 0});
    });
}

void UpdateScrollStamps(CSpell& s, int first, int end, int blurImage) {
    using namespace scroll;
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* st) {
        SpellBlend(plat::kBlendAdd, st[kAlpha]);
        plat::SetDrawBright(st[kTint].Get(), st[kTint + 1].Get(), st[kTint + 2].Get());
        const double w = static_cast<double>(st[kWidth]), h = static_cast<double>(st[kHeight]);
        const double a = Hundredths(st[kDirection]);
        const int64_t x = st[PARTICLE_X] / 100, y = st[PARTICLE_Y] / 100;
        // The blur is drawn at a third of the scroll's scale: width 2000 and height 800 give 2.0
        // by 0.8 for the scroll and about 0.67 by 0.27 for the blur.
        clamped::DrawXY(s, x, y, w / 3000, h / 3000, a, blurImage);
        clamped::DrawXY(s, x, y, w / 1000, h / 1000, a, st[kImage].Get());
        ++st[PARTICLE_AGE];
        // Alpha changes after drawing, so a new stamp shows once at its full starting value.
        st[kAlpha] += st[kAlphaStep];
    });
    // Leaves white behind, so that later draws do not take on the last stamp's tint.
    plat::SetDrawBright(255, 255, 255);
}

void UpdateTintedGlowParticles(CSpell& s, int first, int end) {
    plat::SetDrawBright(255, 255, 255);
    if (s.particles.Allocated())
        for (int i = first < 0 ? 0 : first; i < end && i < SPELL_PARTICLE_COUNT; ++i) {
            // Walks by index because UpdateGlowParticle takes an index, and sets the tint just
            // before it since brightness applies to whatever is drawn next.
            SpellInt* r = s.Particle(i);
            if (r[PARTICLE_AGE] < 1) continue;
            plat::SetDrawBright(r[scroll::kTint].Get(), r[scroll::kTint + 1].Get(), r[scroll::kTint + 2].Get());
            s.UpdateGlowParticle(i, 20, 50);
        }
    plat::SetDrawBright(255, 255, 255);
}

} // namespace character36
