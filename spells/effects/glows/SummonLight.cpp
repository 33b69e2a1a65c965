// The sinking orb, its motes and the light pillars of summoning animations.
#include "spells/effects/glows/SummonLight.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace sinkingorb {

namespace sinkingorbdetail {

// Without a system only the picture is dropped; the update loops that call this go on ageing and
// moving their records.
void Draw(CSpell& s, const SpellInt* r, double scale, int image) {
    if (!s.system) return;
    DrawRotatedAt(s, r, scale, 0, image);
}

} // namespace sinkingorbdetail

SpellInt* SpawnOrb(CSpell& s, int first, int end, const OrbSpawn& o) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return nullptr;
    r[PARTICLE_X] = o.x;
    r[PARTICLE_Y] = o.y;
    r[kSpeedX] = o.speedX;
    r[kSpeedXPercent] = o.speedXPercent;
    r[kSpeedY] = o.speedY;
    r[kSpeedYPercent] = o.speedYPercent;
    r[kSize] = o.size;
    r[kSizePercent] = o.sizePercent;
    r[kAlpha] = o.alpha;
    r[kAlphaStep] = o.alphaStep;
    return r;
}

void DrawOrb(CSpell& s, const SpellInt* o, const OrbLook& look) {
    using sinkingorbdetail::Draw;
    const double size = static_cast<double>(o[kSize]);
    const int64_t b = o[kAlpha];
    SpellBlend(plat::kBlendAlpha, 2 * b);
    Draw(s, o, size / 250, look.halo);
    SpellBlend(plat::kBlendAdd, b);
    Draw(s, o, size / 500, look.halo);
    // The core's parameter stays at or below zero until b passes 160, so the halo shows first and
    // the core lights up late. At b = 200 the three draws use 400, 200 and 40.
    SpellBlend(plat::kBlendAdd, b - 160);
    Draw(s, o, size / 1000, look.core);
    SpellBlend(plat::kBlendNone, 255);
}

// The position moves by the speed before the speed is scaled, so the first step uses the spawned
// value: 1800 at 92 % moves 18 pixels and leaves 1656 for the next frame. The orb is not freed
// here; UpdateOrbs does that afterwards by setting the age to 0.
void AdvanceOrb(SpellInt* o) {
    ++o[PARTICLE_AGE];
    o[PARTICLE_X] += o[kSpeedX];
    o[kSpeedX] = ScaleDiv(o[kSpeedX], o[kSpeedXPercent], 100);
    o[PARTICLE_Y] += o[kSpeedY];
    o[kSpeedY] = ScaleDiv(o[kSpeedY], o[kSpeedYPercent], 100);
    o[kSize] = ScaleDiv(o[kSize], o[kSizePercent], 100);
    o[kAlpha] += o[kAlphaStep];
}

// A mote that finds no free record is dropped, and the caller gets no result to tell it so.
void SpawnMote(CSpell& s, int first, int end, const MoteSpawn& m) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = m.x;
    r[PARTICLE_Y] = m.y;
    r[kMoteSpeed] = m.speed;
    r[kMoteSpeedDivisor] = m.speedDivisor;
    r[kMoteDirection] = m.direction;
    r[kMoteRotation] = m.rotation;
    r[kMoteSize] = m.size;
    r[kMoteRotationStep] = m.rotationStep;
    r[kMoteSizeDivisor] = m.sizeDivisor;
    r[kMoteTurn] = m.turn;
    r[kMoteAlpha] = m.alpha;
    r[kMoteAlphaStep] = m.alphaStep;
}

void UpdateMotes(CSpell& s, int first, int end, int outer, int inner, int alphaDivisor) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double size = static_cast<double>(r[kMoteSize]);
        // The stored alpha is finer than the drawn one: with alphaDivisor 10, an alpha of 250
        // draws at 25 and a step of 10 changes the picture by one.
        SpellBlend(plat::kBlendAdd, ScaleDiv(r[kMoteAlpha], 1, alphaDivisor));
        sinkingorbdetail::Draw(s, r, size / 900, outer);
        sinkingorbdetail::Draw(s, r, size / 1100, inner);
        ++r[PARTICLE_AGE];
        // Taken before the turn is added below, so a change of direction first shows in the next
        // frame's move.
        const double direction = Tenths(r[kMoteDirection]);
        r[PARTICLE_X] += PolarX(r[kMoteSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kMoteSpeed], direction);
        r[kMoteSpeed] = ScaleDiv(r[kMoteSpeed], 100, r[kMoteSpeedDivisor]);
        r[kMoteDirection] += r[kMoteTurn];
        r[kMoteSize] = ScaleDiv(r[kMoteSize], 100, r[kMoteSizeDivisor]);
        // The fixed 3 brings the size down even when the divisor barely shrinks it: size 100 with
        // divisor 125 goes to 80, then to 77.
        r[kMoteSize] -= 3;
        r[kMoteRotation] += r[kMoteRotationStep];
        r[kMoteAlpha] += r[kMoteAlphaStep];
        // An age of 0 marks the record free. The test follows the advance, so a mote that has just
        // shrunk below 10 is not drawn at that size.
        if (r[kMoteSize] < 10 || r[kMoteAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace sinkingorb

namespace lightpillar {

void SpawnPillar(CSpell& s, int first, int end, const PillarSpawn& p) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = p.x;
    r[PARTICLE_Y] = p.y;
    r[kRise] = p.rise;
    r[kLength] = p.length;
    r[kWidth] = p.width;
    r[kAlpha] = p.alpha;
    r[kRotation] = p.rotation;
}

void UpdatePillars(CSpell& s, int first, int end, int image) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        if (s.system) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            s.system->DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                         static_cast<double>(r[kLength]) / 1000, static_cast<double>(r[kWidth]) / 1000,
                                         Hundredths(r[kRotation]), s.Image(image), 1);
        }
        // The advance stays outside the system check, so a pillar still thins and ends when
        // nothing can be drawn.
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[kRise];
        r[kLength] = ScaleDiv(r[kLength], 133, 100);
        r[kWidth] -= 4;
        // The width alone decides how long a pillar lives: one spawned at 80 reaches 0 after 20
        // updates and is freed on the 21st.
        if (r[kWidth] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace lightpillar

namespace summoning {

void SpawnOrb(CSpell& spell, int first, int end) {
    // The size holds at 400, so DrawOrb shows the halo at scales 1.6 and 0.8 and the core at 0.4.
    // With alpha climbing 20 a frame from 0, the core's parameter first turns positive on the
    // tenth draw.
    sinkingorb::SpawnOrb(spell, first, end,
                         {.x = int64_t{spell.TargetCenterX()} * 100,
                          .y = (int64_t{spell.TargetCenterY()} - 240) * 100,
                          .speedX = 0,
                          .speedXPercent = 100,
                          .speedY = 1800,
                          .speedYPercent = 92,
                          .size = 400,
                          .sizePercent = 100,
                          .alpha = 0,
                          .alphaStep = 20});
}

void SpawnPillar(CSpell& spell, int first, int end, int x, int y) {
    // A braced list is evaluated in written order, so moving a field here would also change which
    // random roll it gets. Widths of 80..160 give lives of 21 to 41 updates.
    lightpillar::SpawnPillar(spell, first, end,
                             {.x = (int64_t{x} + SpellRandSigned(240)) * 100,
                              .y = (int64_t{y} - SpellRand(600)) * 100,
                              .rise = 0,
                              .length = SpellRand(240) + 120,
                              .width = SpellRand(80) + 80,
                              .alpha = SpellRand(150) + 100,
                              .rotation = -9000});
}

// Keeps no record: the whole look follows from `frame`, and spell.system has to be set before the
// call. Each height is a third of its width, which lays the circle flat on the ground. At frame 20
// the glows are 1.0 wide, the magic circle has scale 1.5 after half a turn, and the outer one has
// scale 2.0.
void DrawCircle(CSpell& spell, int frame, int x, int y, int outerImage) {
    CGameSystem& sys = *spell.system;
    const double f = frame;
    SpellBlend(plat::kBlendAdd, 20 * int64_t{frame});
    for (int i = 0; i < 3; ++i)
        sys.DrawRotatedImageXY(x, y, 0.05 * f, 0.05 * f / 3, 0, spell.Image(3), 1);
    SpellBlend(plat::kBlendAdd, 10 * int64_t{frame});
    sys.DrawRotatedImageXY(x, y, 2.4, 0.8, 0, spell.Image(1), 1);
    sys.DrawRotatedImageXY(x, y, 1.2, 0.4, 0, spell.Image(1), 1);
    const double turn = Degrees(9 * f);
    const double scale = 1.2 + 0.015 * f;
    sys.DrawTransformedImage(x, y, scale, scale / 3, turn, spell.Image(2));
    if (outerImage >= 0) {
        const double outer = 1.6 + 0.02 * f;
        sys.DrawTransformedImage(x, y, outer, outer / 3, turn, spell.Image(outerImage));
    }
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace summoning
