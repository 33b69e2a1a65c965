// The parts that character 5's doll spells share: sparks shed by dolls, their looks, and the diving doll's step.
#include "spells/c03_05/Character3_5.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character3_5 {

namespace dollspark {

// x and y are hundredths of a pixel, and alpha is handed on so that a spark starts with the
// opacity of the doll that sheds it. direction has to be in the unit that the Look of the later
// Update() converts with radiansPerUnit, while rotation is in tenths of a degree.
void SpawnDrift(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t direction, int64_t alpha) {
    Spawn(spell, first, end,
          {.x = x + SpellRandSigned(3600),
           .y = y + SpellRandSigned(3600),
           .speed = SpellRand(2400) + 100,
           .speedDivisor = SpellRand(15) + 110,
           .direction = SaturateInt(direction + SpellRandSigned(2000)),
           .rotation = SpellRand(3599),
           .scale = SpellRand(1200) + 240,
           .rotationStep = SpellRand(30) + 10,
           .scaleDivisor = SpellRand(10) + 106,
           .directionStep = SpellRandSigned(240),
           .alpha = SaturateInt(alpha)});
}

// dollScale is in thousandths. At 4000 a spark gets 500 plus a random part from a range of 1000;
// the added 500 keeps that range above zero when the doll has shrunk to almost nothing.
void SpawnAroundDoll(CSpell& spell, int64_t x, int64_t y, int64_t dollScale, int count, int speedRange, int speedBase) {
    for (int i = 0; i < count; ++i)
        Spawn(spell, kFirst, kEnd,
              {.x = x + SpellRandSigned(2400),
               .y = y + SpellRandSigned(2400),
               .speed = SpellRand(speedRange) + speedBase,
               .speedDivisor = SpellRand(15) + 115,
               .direction = SpellRand(3599),
               .rotation = SpellRand(3599),
               .scale = SaturateInt(dollScale / 8 + SpellRand(dollScale / 8 + 500)),
               .rotationStep = SpellRand(100) + 20,
               .scaleDivisor = SpellRand(8) + 112,
               .directionStep = 20 - SpellRand(40),
               .alpha = 0});
}

// Draws each spark where it stands and then advances it. Needs images 10 to 12 and a non-zero
// haloAlphaDivisor, and the Look has to suit the spawner, since it decides how the stored
// directions are read.
void Update(CSpell& spell, int first, int end, const Look& look) {
    const auto blend = [&](int64_t param) {
        BlendAdd(param);
        if (look.white) plat::SetDrawBright(255, 255, 255);
    };
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
        const double scale = static_cast<double>(r[kScale]);
        const double turn = Tenths(r[kRotation]);
        const int64_t alpha = r[kAlpha];
        blend(alpha / look.haloAlphaDivisor);
        DrawRotated(spell, px, py, scale / look.haloScale, 0, 10);
        blend(alpha);
        DrawRotated(spell, px, py, scale / 1000, turn, 11);
        DrawRotated(spell, px, py, scale / 1000, turn, 12);
        Advance(r, look.radiansPerUnit, look.shrink, look.minScale);
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace dollspark

namespace divingdoll {

// Sets no blend mode, so the caller picks it before the call and resets it afterwards.
void DrawGlowAndCircle(CSpell& spell, const SpellInt* r) {
    const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
    DrawRotated(spell, px, py, 1.0, -0.43633225, 21);
    DrawRotated(spell, px, py, 0.25, -0.43633225, 21);
    // The circle is three times as wide as it is high; the quarter turn lays its long side across
    // the line from the doll to its aim point.
    const double toAim = CGameSystem::AngleRadians(r[PARTICLE_X], r[PARTICLE_Y], r[kAimX], r[kAimY]);
    DrawRotatedXY(spell, px, py, 0.45, 0.15, toAim + angles::kQuarterTurn, 22);
}

// Moves the doll and its aim point but does not end the record: the caller has to do that.
void Step(SpellInt* r, int lateSpeedFactor) {
    r[PARTICLE_AGE] += 1;
    const double heading = Hundredths(r[kDirection]);
    r[PARTICLE_X] += PolarX(r[kSpeed], heading);
    r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
    const double aimHeading = Hundredths(r[kAimDirection]);
    r[kAimX] += PolarX(r[kAimSpeed], aimHeading);
    r[kAimY] += PolarY(r[kAimSpeed], aimHeading);
    r[kAimSpeed] = ScaleDiv(r[kAimSpeed], r[kAimSpeedFactor], 100);
    r[kAimDirection] += r[kAimDirectionStep];
    r[kAlpha] += r[kAlphaStep];
    // The age was already raised above. Before kSlowUntil the speed drops to 90 percent a frame,
    // as in 1000, 900, 810; afterwards a lateSpeedFactor above 100 speeds the doll up again.
    r[kSpeed] = ScaleDiv(r[kSpeed], r[PARTICLE_AGE] < kSlowUntil ? 90 : lateSpeedFactor, 100);
    r[kDirection] -= 320;
}

} // namespace divingdoll

} // namespace character3_5
