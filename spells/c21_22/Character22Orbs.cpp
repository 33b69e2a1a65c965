// Character 22's converging orbs, fog puffs and lines (records 200-299, 1-199 and 300-499; glows 8000-9999).
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character22.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <iterator>

namespace character22 {

namespace character22orbs {

constexpr int kOrbFirst = 200, kOrbEnd = 300;
constexpr int kFogFirst = 1, kFogEnd = 200;

namespace orb {
constexpr int kRadius = 3;
constexpr int kAngle = 4; // 1/10 degree
constexpr int kScale = 5;
constexpr int kTurn = 6; // drawing angle, 1/10 degree
constexpr int kTurnStep = 7;
constexpr int kRadiusPercent = 8;
constexpr int kScalePercent = 9;
} // namespace orb

namespace fog {
constexpr int kDirection = 3; // degrees
constexpr int kSpeed = 4;
constexpr int kScale = 5;
constexpr int kTurn = 6; // 1/10 degree
constexpr int kAlpha = 7;
constexpr int kTurnStep = 8;
} // namespace fog

constexpr converginglines::LineSet kLines{.first = 300,
                                          .end = 500,
                                          .recordInts = SPELL_PARTICLE_INTS,
                                          .lengthRange = 1200,
                                          .shrinkBase = 120,
                                          .shrinkRange = 20,
                                          .lengthDivisor = 120,
                                          .image = 4,
                                          .imageRange = 0};

} // namespace character22orbs

using namespace character22orbs;

void SpawnOrb(CSpell& spell, const OrbSpawn& o) {
    SpellInt* r = spell.SpawnRecord(kOrbFirst, kOrbEnd);
    if (!r) return;
    r[PARTICLE_X] = o.cx;
    r[PARTICLE_Y] = o.cy;
    r[orb::kRadius] = o.radiusBase + SpellRand(o.radiusRange);
    r[orb::kAngle] = SpellRand(3599);
    r[orb::kScale] = o.scaleBase + SpellRand(o.scaleRange);
    r[orb::kTurn] = SpellRand(3599);
    r[orb::kTurnStep] = SpellRand(48) - 24;
    r[orb::kRadiusPercent] = o.radiusPercentBase - SpellRand(6);
    r[orb::kScalePercent] = 88 - SpellRand(10);
}

void UpdateOrbs(CSpell& spell) {
    spell.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        using namespace orb;
        const double around = Tenths(r[kAngle]);
        const int64_t cx = r[PARTICLE_X], cy = r[PARTICLE_Y];
        const int64_t px = cx + int64_t{PolarX(r[kRadius], around)};
        const int64_t py = cy + int64_t{PolarY(r[kRadius], around)};
        if (spell.system) {
            const double scale = static_cast<double>(r[kScale]);
            SpellBlend(plat::kBlendAdd, 128);
            spell.system->DrawRotatedImage(SpellPixels(px), SpellPixels(py), scale / 2500, 0, spell.Image(1), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            spell.system->DrawRotatedImage(SpellPixels(px), SpellPixels(py), scale / 1000, Tenths(r[kTurn]),
                                           spell.Image(2), 1, 0, 1);
        }
        ++r[PARTICLE_AGE];
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusPercent], 100);
        r[kScale] = ScaleDiv(r[kScale], r[kScalePercent], 100) - 10;
        if (r[kScale] < 0) r[PARTICLE_AGE] = 0;
        r[kTurn] += r[kTurnStep];
        // A freed orb (age 0) sheds nothing.
        if (r[PARTICLE_AGE] < 1 || r[PARTICLE_AGE] > 19) return;
        // A glow thrown toward the centre.
        const int toward =
            CGameSystem::AngleHundredths(SaturateInt(px), SaturateInt(py), SaturateInt(cx), SaturateInt(cy));
        const int64_t scale = r[kScale];
        SpawnGlow(spell, 8000, 10000,
                  GlowSpawn{.x = px + SpellRandSigned(800),
                            .y = py + SpellRandSigned(800),
                            .speed = SpellRand(800),
                            .speedDivisor = SpellRand(10) + 115,
                            .direction = SaturateInt(int64_t{toward} + SpellRand(1200)),
                            .directionStep = SpellRandSigned(100),
                            .rotation = SpellRand(35999),
                            .rotationStep = SpellRand(400) + 100,
                            .scale = SaturateInt(SpellRand(10 * scale) + 10),
                            .scaleDivisor = SpellRand(10) + 115,
                            .alpha = 255,
                            .alphaStep = 0,
                            .image = 10});
    });
    SpellBlend(plat::kBlendNone, 255);
}

void SpawnFog(CSpell& spell, int64_t x, int64_t y) {
    SpellInt* r = spell.SpawnRecord(kFogFirst, kFogEnd);
    if (!r) return;
    using namespace fog;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[kDirection] = SpellRand(359);
    r[kSpeed] = SpellRand(2400) + 1000;
    r[kScale] = SpellRand(500) + 500;
    r[kTurn] = SpellRand(3599);
    r[kAlpha] = SpellRand(70) + 70;
    r[kTurnStep] = 20 - SpellRand(40);
}

void UpdateFog(CSpell& spell) {
    spell.ForEachLive(kFogFirst, kFogEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        using namespace fog;
        if (spell.system) {
            SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
            spell.system->DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                           static_cast<double>(r[kScale]) / 1000, Tenths(r[kTurn]), spell.Image(3), 1,
                                           0, 1);
        }
        ++r[PARTICLE_AGE];
        const double heading = Degrees(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], heading);
        r[PARTICLE_Y] += int64_t{PolarY(r[kSpeed], heading)} / 3;
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, 122);
        r[kTurn] += r[kTurnStep];
        r[kAlpha] -= 7;
        r[kScale] = ScaleDiv(r[kScale], 102, 100);
        // Never freed: it fades out through the clamped alpha.
    });
    SpellBlend(plat::kBlendNone, 255);
}

void LoadGatheringImages(CSpell& spell) {
    static constexpr SpellFile kImages[] = {{0, "Clockface01_BL.png"}, {1, "Blur01_BL.png"},   {2, "Ball01_CY.png"},
                                            {3, "Fog01_CY.png"},       {4, "CLine01_CY.png"},  {10, "Blur01_BL.png"},
                                            {11, "Spark01_CY.png"},    {12, "Spark02_WH.png"}, {20, "Gear01_CY.png"}};
    LoadImageFiles(spell, kImages, kSpellImages);
}

void SpawnConvergingLines(CSpell& spell, int cx, int cy, int count) {
    converginglines::Spawn(spell, kLines, cx, cy, count);
}

void UpdateConvergingLines(CSpell& spell) {
    if (spell.system) converginglines::Update(spell, kLines);
}

} // namespace character22
