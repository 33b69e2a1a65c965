// 783's mark: a flash and a shrinking ring at the target's centre, a slash flying in from above that crosses the
// target and slows down, leaving afterimages and glows, smoke and spark bursts, then a seal with a widening ring.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c38_39/Character39.h"
#include "spells/c38_39/Character39Slash.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character39 {

namespace mark39 {

// Each range ends before its second number, so kSlash and kAfter can meet at 200 without sharing a
// record. The ranges must not overlap, because the range a record lies in decides how its fields
// are read.
constexpr int kImpact = 0, kImpactEnd = 100;
constexpr int kSlash = 100, kSlashEnd = 200;
constexpr int kAfter = 200, kAfterEnd = 1000;
constexpr int kSmoke = 5000, kSmokeEnd = 6000;
constexpr int kBursts = 6000, kBurstsEnd = 8000;
constexpr int kGlows = 8000, kGlowsEnd = 10000;

// Impact fields.
constexpr int kSlashDirection = 3;
// SpawnSlash and UpdateSlashes must be given the same look, or slashes would be made in one range
// and updated in another. Slots 10, 11, 12 and 40 must match the table in Load, and the glow range
// is the one Emit also fills.
constexpr SlashLook kLook = {.first = kSlash,
                             .end = kSlashEnd,
                             .afterFirst = kAfter,
                             .afterEnd = kAfterEnd,
                             .glowFirst = kGlows,
                             .glowEnd = kGlowsEnd,
                             .glowImage = 40,
                             .blurSlot = 11,
                             .blurAlpha = 300,
                             .blurFade = 20,
                             .blurHeightDivisor = 1000,
                             .haloSlot = 12,
                             .haloAlpha = 300,
                             .haloFade = 10,
                             .coreSlot = 10,
                             .coreDivisor = 1,
                             .afterAlphaStep = 6,
                             .afterFade = 15,
                             .recordDivisor = false};

void Load(CSpell& s) {
    constexpr SpellFile kImages[] = {
        {0, "Content/img1/Spell/SRing01_YE.png"},     {1, "Content/img1/Spell/Blur01_OR.png"},
        {2, "Content/img1/Spell/Blur01_RE.png"},      {10, "Content/img1/Spell/CLine01_OR.png"},
        {11, "Content/img1/Spell/Fog01_OR.png"},      {12, "Content/img1/Spell/Blur01_OR.png"},
        {20, "Content/img1/Spell/CLine02_RE.png"},    {21, "Content/img1/Spell/CLine02_OR.png"},
        {22, "Content/img1/Spell/Blur01_OR.png"},     {30, "Content/img1/Spell/Slash01_OR.png"},
        {40, "Content/img1/Spell/Blur01_RE.png"},     {41, "Content/img1/Spell/Spark01_YE.png"},
        {42, "Content/img1/Spell/Spark02_WH.png"},    {50, "Content/img1/Spell/Seal01_RE.png"},
        {51, "Content/img1/Spell/SRing02Big_RE.png"},
    };
    LoadFiles(s, "Content/se1/Spell/00783.ogg", kImages);
}

// An emitter row: spread of the position, speed range and base, speed divisor base, scale range and base, scale
// divisor base.
struct Emitter {
    // A random value is its base plus SpellRand of its range. The two divisors have no range
    // field, as Emit adds SpellRand(15) to the speed divisor and SpellRand(10) to the scale
    // divisor.
    int spread, speedRange, speedBase, speedDivisor, scaleRange, scaleBase, scaleDivisor;
};
constexpr Emitter kEmitterA = {.spread = 2000,
                               .speedRange = 4500,
                               .speedBase = 500,
                               .speedDivisor = 115,
                               .scaleRange = 1500,
                               .scaleBase = 100,
                               .scaleDivisor = 115};
constexpr Emitter kEmitterB = {.spread = 2000,
                               .speedRange = 25000,
                               .speedBase = 500,
                               .speedDivisor = 120,
                               .scaleRange = 10000,
                               .scaleBase = 500,
                               .scaleDivisor = 115};

void Emit(CSpell& s, const Emitter& e, int64_t x, int64_t y, int count) {
    for (int i = 0; i < count; ++i) {
        // Positions are in hundredths of a pixel, so a spread of 2000 moves a glow up to 20 pixels
        // from the centre on each axis.
        const int64_t gx = x + SpellRandSigned(e.spread), gy = y + SpellRandSigned(e.spread);
        const int speed = e.speedBase + SpellRand(e.speedRange), divisor = e.speedDivisor + SpellRand(15);
        // Speed, divisor and heading are drawn before the braced list, whose members are then
        // evaluated from left to right. Moving a SpellRand call therefore changes which random
        // number each field receives.
        const int heading = SpellRand(35999);
        SpawnGlow(s, kGlows, kGlowsEnd,
                  {.x = gx,
                   .y = gy,
                   .speed = speed,
                   .speedDivisor = divisor,
                   .direction = heading,
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = e.scaleBase + SpellRand(e.scaleRange),
                   .scaleDivisor = e.scaleDivisor + SpellRand(10),
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 40});
    }
}

// Runs once a frame for a live impact record. It draws from the age the record came in with and
// raises that age last, so the equality tests below each fire once and the spawns are spread over
// successive frames.
void DrawImpact(CSpell& s, SpellInt* r) {
    const int64_t a = r[PARTICLE_AGE];
    const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
    auto draw = [&](double scale, int slot) { DrawRotated(s, px, py, scale, 0, slot); };
    const double age = static_cast<double>(a);
    if (a >= 1 && a <= 5) {
        // The flash brightens with age, from 50 at age 1 to 250 at age 5.
        SpellBlend(plat::kBlendAdd, 50 * a);
        draw(1.0, 1);
        draw(0.5, 1);
        SpellBlend(plat::kBlendAdd, 40 * a);
        draw(6 - 1.2 * age, 3); // slot 3 is never loaded
        SpellBlend(plat::kBlendAdd, 20 * a);
        // The ring shrinks from scale 4.8 at age 1 to 0 at age 5, which is why this branch stops
        // there.
        draw(6 - 1.2 * age, 0);
    } else if (a >= 6) {
        // Fades from 380 at age 6 through 300 at age 10 to 0 at age 25, while the blur below grows
        // from scale 2.6 to 4.5.
        SpellBlend(plat::kBlendAdd, 300 - 20 * (a - 10));
        draw(3 + 0.1 * (age - 10), 2);
        draw(0.5, 1);
    }
    SpellBlend(plat::kBlendNone, 255);
    const int x = SaturateInt(r[PARTICLE_X]), y = SaturateInt(r[PARTICLE_Y]);
    if (a == 1) SpawnSlash(s, kLook, r[PARTICLE_X], r[PARTICLE_Y], r[kSlashDirection], 36000, 4800, 2400, 1);
    if (a == 4)
        for (int i = 0; i < 30; ++i)
            s.SpawnSmokeParticle(kSmoke, kSmokeEnd, x, y, 120, 102, 80, 5, 400, -30, 30, 0);
    if (a >= 4 && a <= 6) s.SpawnBurst(kBursts, kBurstsEnd, x, y, 120, 24, 1200, 15, 9, 6, 4, 420, -25, 560, -25, 20);
    // Ages 4 to 9 give 6 x 8 = 48 glows here, and the next line adds 11 x 12 = 132 over ages 1 to
    // 11.
    if (a >= 4 && a <= 9) Emit(s, kEmitterA, r[PARTICLE_X], r[PARTICLE_Y], 8);
    if (a >= 1 && a <= 11) Emit(s, kEmitterB, r[PARTICLE_X], r[PARTICLE_Y], 12);
    r[PARTICLE_AGE] += 1;
}

void Draw(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    // Images must be in their slots before anything below asks for them, so the loading hangs on
    // the spell being run from frame 1.
    if (f == 1) Load(s);
    if (f >= 14) {
        const int cx = s.TargetCenterX(), cy = s.TargetCenterY();
        // Time is counted from frame 15 although drawing starts at 14, so the first step is -1 and
        // the first alpha is 525. The seal then reaches 0 at frame 35, the blur at 40 and the ring
        // at 25, when the ring has grown to scale 12.
        const double t = static_cast<double>(f - 15);
        SpellBlend(plat::kBlendAdd, 500 - 25 * (f - 15));
        sys.DrawRotatedImage(cx, cy, 2.5 + 0.01 * t, 0, s.Image(50), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 500 - 20 * (f - 15));
        sys.DrawRotatedImage(cx, cy, 5 + 0.01 * t, 0, s.Image(12), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 500 - 50 * (f - 15));
        sys.DrawRotatedImage(cx, cy, 5.4 + 0.66 * t, 0, s.Image(51), 1, 0, 1);
    }
    if (f == 10)
        if (SpellInt* r = s.SpawnRecord(kImpact, kImpactEnd)) {
            // Widened to 64 bits before the multiplication, so the change from pixels to
            // hundredths cannot overflow an int.
            r[PARTICLE_X] = int64_t{s.TargetCenterX()} * 100;
            r[PARTICLE_Y] = int64_t{s.TargetCenterY()} * 100;
            r[kSlashDirection] = 10500;
        }
    // Impacts go first because they spawn slashes, smoke, bursts and glows. The updates that
    // follow can then handle those new records in the same frame.
    s.ForEachLive(kImpact, kImpactEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { DrawImpact(s, r); });
    UpdateSlashes(s, kLook);
    s.UpdateSmokeParticles(kSmoke, kSmokeEnd);
    s.UpdateBurstParticles(kBursts, kBurstsEnd);
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 50, 50);
    // The white flash falls from 100 at frame 14 to 0 at frame 24.
    if (f >= 14 && f <= 24) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, SaturateInt(100 - 10 * (f - 14)));
    // Written on every frame, so the request drops back to 0 outside frames 13 to 29. Inside them
    // it falls from 51 to 3.
    sys.shakeRequest = f >= 13 && f <= 29 ? SaturateInt(3 * (30 - f)) : 0;
    s.HitStop(SaturateInt(f), 14, 18, 50);
}

} // namespace mark39

int AnimateMark(CSpell& spell, int frame) {
    spell.endFrame = 52;
    spell.hitFrame = 16;
    // The dim comes before the effect, so the effect is drawn over it. Its 52 repeats endFrame and
    // has to change with it.
    spell.DrawScreenDim(frame, 52, 220);
    // Without a system nothing is loaded or drawn, but the frame result is still returned and the
    // spell's timing goes on.
    if (spell.system) mark39::Draw(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character39
