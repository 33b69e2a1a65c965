/*
 * Three comet skills built on the same record ranges, sparkle drawing and drifting dust. In each,
 * DrawSkill spawns comets on chosen frames, and the comet update draws and moves them and drops
 * trail records at their new positions. Trails are updated after comets, so a new trail record is
 * drawn in the frame that spawns it. The first skill fades comets and trails in and out through
 * fields 12 and 13 and also sheds sparks; the other two give a trail a fixed strength in field 11.
 * Positions are in 1/100 pixel.
 */
#include "spells/e1970_1999/EnemySkill1990Comets.h"

#include "platform/plat.h"
#include "spells/e1970_1999/EnemySkill1990Records.h"
#include "system/CGameSystem.h"

namespace enemyskill1990 {

namespace enemyskill1990comets {

constexpr Range kComets = {10, 100};
constexpr Range kTrails = {100, 1000};
constexpr Range kDust = {1000, 1500};
constexpr Range kSparks = {1500, 2500};

double Real(int64_t v) {
    return static_cast<double>(v);
}

// A puff or spark: a soft glow and two spinning sparkles of images 3, 4 and 5 (angle in 1/10 degree), in the
// blend mode in force.
void DrawSparkle(CSpell& spell, const SpellInt* p) {
    const double size = Real(p[7]), angle = Tenths(Real(p[6]));
    DrawAt(spell, p, size / 2000.0, 0, 3);
    DrawAt(spell, p, size / 1000.0, angle, 4);
    DrawAt(spell, p, size / 1000.0, angle, 5);
}

// Dim motes drifting anywhere on the screen.
struct DustStyle {
    int speedRand, sizeRand, turnRand, param;
};
void SpawnDust(CSpell& spell, const DustStyle& style) {
    SpellInt* p = spell.SpawnRecord(kDust.first, kDust.end);
    if (!p) return;
    p[1] = int64_t{SpellRand(1920)} * 100;
    p[2] = int64_t{SpellRand(1080)} * 100;
    p[3] = 100 + SpellRand(style.speedRand);
    p[4] = 105 + SpellRand(3);
    p[5] = SpellRand(3599);
    p[7] = 100 + SpellRand(style.sizeRand);
    p[9] = 104 + SpellRand(4);
    p[10] = SpellRandSigned(style.turnRand);
}
// Asks for two motes per frame from frame 5 to lastFrame, 62 in all when that is 35 and 78 when it
// is 43. Motes already live go on drifting after that.
void UpdateDust(CSpell& spell, int frame, const DustStyle& style, int lastFrame) {
    if (frame >= 5 && frame <= lastFrame)
        for (int k = 0; k < 2; ++k)
            SpawnDust(spell, style);
    spell.ForEachLive(kDust.first, kDust.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAdd, style.param);
        DrawAt(spell, p, Real(p[7]) / 1000.0, 0, 6);
        SpellBlend(plat::kBlendNone, 255);
        Drift(p, angles::kTenthDegree);
    });
}

// Fades a comet or trail of 1996 in (field 12 up by 30 to 300, then 400) and out (down by 20, freed below 10).
void Fade(SpellInt* p) {
    if (p[13] == 0 && p[12] < 300) p[12] += 30;
    // Tested before the switch below, so a record keeps its peak of 400 for one drawn frame before
    // it starts to fall.
    if (p[13] == 1) p[12] -= 20;
    if (p[13] == 0 && p[12] >= 300) {
        p[12] = 400;
        p[13] = 1;
    }
    if (p[13] == 1 && p[12] < 10) p[0] = 0;
}

// Trails of 1997 and 1998: a blend fixed at spawn (field 11).
void UpdateFixedTrails(CSpell& spell) {
    // Strength is read from each record and left unchanged here, so a trail keeps the brightness
    // it was born with.
    spell.ForEachLive(kTrails.first, kTrails.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        BlendAdd(p[11]);
        DrawSparkle(spell, p);
        BlendNone();
        Drift(p, angles::kTenthDegree);
    });
}

void Flash(CGameSystem& sys, int64_t param) {
    FillScreen(sys, plat::GetColour(255, 255, 255), plat::kBlendAdd, static_cast<int>(param));
}

constexpr DustStyle kDust1996 = {.speedRand = 1600, .sizeRand = 4000, .turnRand = 40, .param = 128};
constexpr DustStyle kDustFine = {.speedRand = 800, .sizeRand = 2000, .turnRand = 20, .param = 88};

} // namespace enemyskill1990comets

// ---- 1996

void FallingComets::DrawSkill(int frame) {
    using namespace enemyskill1990comets;
    if (!system) return;
    // Seven even frames with two small comets each, and five frames with a large one, make 19
    // comets, well within their range.
    if (frame >= 4 && frame <= 16 && frame % 2 == 0) {
        SpawnComet(false);
        SpawnComet(false);
    }
    if (frame >= 4 && frame <= 20 && frame % 4 == 0) SpawnComet(true);
    // A separate pass lays the alpha picture of every comet down before UpdateComets adds any
    // light. In a single pass, one comet's alpha picture would cover the glow of another drawn
    // before it. This pass must not advance the records, since UpdateComets does so.
    ForEachLive(kComets.first, kComets.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAlpha, p[12]);
        DrawAt(*this, p, Real(p[7]) / 4000.0, 0, 0);
    });
    UpdateComets(frame);
    UpdateTrails();
    ForEachLive(kSparks.first, kSparks.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAdd, 255);
        DrawSparkle(*this, p);
        Drift(p, angles::kTenthDegree);
    });
    UpdateDust(*this, frame, kDust1996, 35);
    // The flash falls from 80 at frame 16 to 24 at frame 23.
    if (frame >= 16 && frame <= 23) Flash(*system, 208 - 8 * frame);
}

void FallingComets::SpawnComet(bool large) {
    SpellInt* p = SpawnRecord(enemyskill1990comets::kComets.first, enemyskill1990comets::kComets.end);
    if (!p) return;
    // Large comets start over the middle three fifths of the 1920 pixel width, small ones anywhere
    // across it. The rows below reach up to 360 pixels above the screen, so many comets enter from
    // out of sight.
    p[1] = large ? (384 + int64_t{SpellRand(1152)}) * 100 : int64_t{SpellRand(1920)} * 100;
    p[2] = large ? (int64_t{SpellRand(720)} - 360) * 100 : (int64_t{SpellRand(540)} - 360) * 100;
    p[3] = large ? 4000 + SpellRand(8000) : 500 + SpellRand(3000);
    p[4] = 101 + SpellRand(4);
    // In 1/10 degree, 900 points straight down, here with up to 10 degrees to either side.
    p[5] = 900 + SpellRandSigned(100);
    p[6] = SpellRand(3599);
    // Size follows speed, so field 3 must be set first. A large comet of speed 4000 gets size
    // 8000, a small one of speed 500 gets 1500.
    p[7] = (large ? 2 : 3) * p[3];
    p[8] = 20 + SpellRand(20);
    p[9] = large ? 101 : 104;
    p[10] = SpellRandSigned(12);
    p[12] = 0;
    p[13] = 0;
}

void FallingComets::UpdateComets(int frame) {
    using namespace enemyskill1990comets;
    ForEachLive(kComets.first, kComets.end, SPELL_PARTICLE_INTS, [&](SpellInt* c) {
        const double size = Real(c[7]), angle = Tenths(Real(c[6]));
        SpellBlend(plat::kBlendAdd, c[12]);
        DrawAt(*this, c, size / 4000.0, 0, 0);
        DrawAt(*this, c, size / 1500.0, angle, 1);
        DrawAt(*this, c, size / 1000.0, angle, 2);
        SpellBlend(plat::kBlendNone, 255);
        Drift(c, angles::kTenthDegree);
        Fade(c);
        // Read after Drift and Fade, so the trail and sparks below use the record as those two
        // calls left it.
        const int64_t age = c[0];
        if (frame < 80 && age < 40)
            if (SpellInt* t = SpawnRecord(kTrails.first, kTrails.end)) {
                t[1] = c[1];
                t[2] = c[2];
                t[3] = c[7] / 20;
                t[4] = 105 + SpellRand(3);
                t[5] = SpellRand(3599);
                t[6] = SpellRand(3599);
                t[7] = c[7];
                t[8] = SpellRandSigned(5);
                t[9] = 101;
                t[10] = SpellRandSigned(20);
                // A trail starts as bright as its comet is old: at age 10 it starts at 200, and
                // four calls of Fade take it past 300 to the peak. From age 15 it starts at 300 or
                // more, and its first Fade call sets it to 400.
                t[12] = age * 20;
                t[13] = 0;
            }
        if (frame < 80 && age < 20)
            for (int k = 0; k < 2; ++k) {
                SpellInt* s = SpawnRecord(kSparks.first, kSparks.end);
                if (!s) break;
                const int64_t f = frame;
                s[1] = c[1] + SpellRandSigned(2400);
                s[2] = c[2] + SpellRandSigned(2400);
                s[3] = 100 + SpellRand(9600) - 50 * f;
                // Later frames subtract more, so the speed is held at 100 or above. This has to
                // come before field 4, which is derived from it: 100 gives 125 and 5000 gives 150.
                if (s[3] < 100) s[3] = 100;
                s[4] = 125 + s[3] / 200;
                s[5] = 900 + SpellRandSigned(300);
                s[6] = SpellRand(3599);
                s[7] = 1300 + SpellRand(1000) - 30 * f;
                s[8] = SpellRandSigned(5);
                s[9] = 108 + SpellRand(8);
                s[10] = SpellRandSigned(60);
            }
    });
}

void FallingComets::UpdateTrails() {
    using namespace enemyskill1990comets;
    // As with the comets, all alpha puffs go down first so that none of them covers the light
    // added in the second pass. Only that second pass moves and fades the trails.
    ForEachLive(kTrails.first, kTrails.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAlpha, p[12]);
        DrawAt(*this, p, Real(p[7]) / 10000.0, 0, 6);
    });
    ForEachLive(kTrails.first, kTrails.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        const double size = Real(p[7]), angle = Tenths(Real(p[6]));
        SpellBlend(plat::kBlendAdd, p[12] / 5);
        DrawAt(*this, p, size / 12000.0, 0, 3);
        DrawAt(*this, p, size / 6000.0, 0, 3);
        DrawAt(*this, p, size / 1000.0, angle, 4);
        SpellBlend(plat::kBlendAdd, p[12] / 2);
        DrawAt(*this, p, size / 1000.0, angle, 5);
        SpellBlend(plat::kBlendNone, 255);
        Drift(p, angles::kTenthDegree);
        Fade(p);
    });
}

// ---- 1997

void SweepingComets::DrawSkill(int frame) {
    using namespace enemyskill1990comets;
    if (!system) return;
    // Eleven comets, one on each even frame.
    if (frame >= 4 && frame <= 24 && frame % 2 == 0) SpawnComet(frame);
    UpdateComets(frame);
    UpdateFixedTrails(*this);
    UpdateDust(*this, frame, kDustFine, 43);
    // The flash falls from 80 at frame 14 to 10 at frame 21.
    if (frame >= 14 && frame <= 21) Flash(*system, 220 - 10 * frame);
}

void SweepingComets::SpawnComet(int frame) {
    SpellInt* p = SpawnRecord(enemyskill1990comets::kComets.first, enemyskill1990comets::kComets.end);
    if (!p) return;
    // The starting column moves 100 pixels per frame, from 16 at frame 4 to 2016 at frame 24, with
    // up to 240 pixels of scatter, so the comets sweep across the screen from left to right.
    p[1] = int64_t{frame} * 10000 - 38400 + SpellRandSigned(24000);
    p[2] = (int64_t{TargetBaseY()} + SpellRandSigned(120)) * 100;
    p[3] = 2000 + SpellRand(1000);
    p[4] = 101 + SpellRand(7);
    p[5] = 0;
    p[6] = SpellRand(3599);
    p[7] = 10000 + SpellRand(5000);
    p[8] = 20 + SpellRand(20);
    p[9] = 105 + SpellRand(2);
    p[10] = SpellRandSigned(480);
    // Field 11 takes the sign opposite to field 10 and is added to it on each update, so field 10
    // swings back through zero. From -300 with 12 it reaches 0 after 25 updates.
    p[11] = p[10] <= 0 ? 10 + SpellRand(10) : -10 - SpellRand(10);
}

void SweepingComets::UpdateComets(int frame) {
    using namespace enemyskill1990comets;
    ForEachLive(kComets.first, kComets.end, SPELL_PARTICLE_INTS, [&](SpellInt* c) {
        // These comets keep their angles in 1/100 degree, and the Drift call below is given the
        // same unit. The trails they drop use 1/10 degree, so the two units must not be mixed.
        const double size = Real(c[7]), angle = Hundredths(Real(c[6]));
        SpellBlend(plat::kBlendAdd, c[0] * 20);
        DrawAt(*this, c, size / 2000.0, 0, 0);
        DrawAt(*this, c, size / 500.0, angle, 1);
        SpellBlend(plat::kBlendAdd, c[0] * 10);
        DrawAt(*this, c, size / 1000.0, angle, 2);
        DrawAt(*this, c, size / 2000.0, 0, 6);
        SpellBlend(plat::kBlendNone, 255);
        Drift(c, angles::kHundredthDegree);
        // Raised on even ages only: a value of 105 becomes 115 after twenty updates.
        if (c[0] % 2 == 0) c[9] += 1;
        c[10] += c[11];
        // The frame test uses the skill's frame and not the comet's age, so all comets young
        // enough shed on the same frames: one large trail puff at the comet and three small ones
        // scattered around it.
        if (c[0] < 20 && frame < 50 && frame % 3 == 0) {
            SpawnTrail(c, true);
            for (int k = 0; k < 3; ++k)
                SpawnTrail(c, false);
        }
    });
}

void SweepingComets::SpawnTrail(const SpellInt* c, bool large) {
    SpellInt* p = SpawnRecord(enemyskill1990comets::kTrails.first, enemyskill1990comets::kTrails.end);
    if (!p) return;
    p[1] = large ? int64_t{c[1]} : c[1] + SpellRandSigned(4000);
    p[2] = large ? int64_t{c[2]} : c[2] + SpellRandSigned(4000);
    p[7] = c[7] / (large ? 2 : 10);
    // Derived from the trail's own size, so field 7 must be set first. A comet of size 12000 gives
    // a large puff of size 6000 and speed 3000, and small ones of 1200 and 600.
    p[3] = p[7] / 2;
    p[4] = 105 + SpellRand(3);
    // In 1/10 degree, so the puffs drift almost straight up, within 1.5 degrees.
    p[5] = SpellRandSigned(15) - 900;
    p[6] = SpellRand(3599);
    p[8] = 20 + SpellRand(50);
    p[9] = 104 + SpellRand(4);
    p[10] = SpellRandSigned(20);
    p[11] = c[0] * 20;
}

// ---- 1998

void CometShower::DrawSkill(int frame) {
    using namespace enemyskill1990comets;
    if (!system) return;
    // Two small comets on each of 20 frames and a large one on six frames make 46, within the
    // comet range.
    if (frame >= 4 && frame <= 23) {
        SpawnComet(false);
        SpawnComet(false);
    }
    if (frame >= 4 && frame <= 24 && frame % 4 == 0) SpawnComet(true);
    UpdateComets(frame);
    UpdateFixedTrails(*this);
    UpdateDust(*this, frame, kDustFine, 43);
}

void CometShower::SpawnComet(bool large) {
    SpellInt* p = SpawnRecord(enemyskill1990comets::kComets.first, enemyskill1990comets::kComets.end);
    if (!p) return;
    p[1] = large ? (384 + int64_t{SpellRand(1152)}) * 100 : int64_t{SpellRand(1920)} * 100;
    p[2] = large ? (int64_t{SpellRand(720)} - 360) * 100 : (int64_t{SpellRand(540)} - 360) * 100;
    p[3] = large ? 4000 + SpellRand(2000) : 1000 + SpellRand(2000);
    p[4] = 101 + SpellRand(7);
    p[5] = 900 + SpellRandSigned(150);
    p[6] = SpellRand(3599);
    // Size depends on speed: a large comet of speed 4000 gets 8000, while a small one of speed
    // 2000 gets only 1000.
    p[7] = large ? 2 * p[3] : p[3] / 2;
    p[8] = 20 + SpellRand(20);
    // Faster comets get a higher value here: 109 for a large one of speed 4000, 105 for a small
    // one of speed 1000.
    p[9] = (large ? 105 : 104) + p[3] / 1000;
    p[10] = SpellRandSigned(48);
    p[11] = p[10] <= 0 ? 1 + SpellRand(1) : -1 - SpellRand(1);
}

void CometShower::UpdateComets(int frame) {
    using namespace enemyskill1990comets;
    ForEachLive(kComets.first, kComets.end, SPELL_PARTICLE_INTS, [&](SpellInt* c) {
        const double size = Real(c[7]), angle = Tenths(Real(c[6]));
        // Strength rises with age from near nothing, so a comet brightens as it falls instead of
        // popping in.
        SpellBlend(plat::kBlendAdd, c[0] * 20);
        DrawAt(*this, c, size / 2000.0, 0, 0);
        DrawAt(*this, c, size / 1000.0, angle, 1);
        DrawAt(*this, c, size / 1000.0, angle, 2);
        SpellBlend(plat::kBlendNone, 255);
        Drift(c, angles::kTenthDegree);
        c[10] += c[11];
        if (c[0] < 20 && frame < 50 && frame % 3 == 0)
            if (SpellInt* t = SpawnRecord(kTrails.first, kTrails.end)) {
                t[1] = c[1];
                t[2] = c[2];
                // The trail's size must come before its speed, which is half of it: a comet of
                // size 8000 drops a puff of size 1600 and speed 800.
                t[7] = c[7] / 5;
                t[3] = t[7] / 2;
                t[4] = 105 + SpellRand(3);
                // Any direction, unlike the trails of 1997, which rise.
                t[5] = SpellRand(3599);
                t[6] = SpellRand(3599);
                t[8] = 20 + SpellRand(50);
                t[9] = 104 + SpellRand(4);
                t[10] = SpellRandSigned(20);
                t[11] = c[0] * 20;
            }
    });
}

} // namespace enemyskill1990
