// Character 22's converging orbs, fog puffs and lines (records 200-299, 1-199 and 300-499; glows 8000-9999).
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character22.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/gathering/GatheringOrbs.h"

namespace character22 {

namespace character22orbs {

// Drives three particle effects that share one spell's records, each kept in its own index range,
// plus a fourth range for the glows used by the orb update. The spawn functions fill a range and
// the matching update functions then work through that same range, so both sides must use the same
// constants. The motion itself lives in the shared gathering helpers; this code supplies only
// ranges, tuning values and images. Each end is exclusive, so fog stops at 199 and orbs start at
// 200.
constexpr int kOrbFirst = 200, kOrbEnd = 300;
constexpr int kFogFirst = 1, kFogEnd = 200;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// Starts at 300, where the orb range ends, so lines never overwrite orbs. Image 4 must stay the
// slot that LoadGatheringImages fills with the line picture.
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
    gatheringorbs::SpawnOrb(spell, kOrbFirst, kOrbEnd, o.cx, o.cy,
                            gatheringorbs::OrbRanges{.distanceBase = o.radiusBase,
                                                     .distanceRange = o.radiusRange,
                                                     .sizeBase = o.scaleBase,
                                                     .sizeRange = o.scaleRange,
                                                     .distanceKeptBase = o.radiusPercentBase});
}

void UpdateOrbs(CSpell& spell) {
    gatheringorbs::UpdateOrbs(spell, kOrbFirst, kOrbEnd, kGlowFirst, kGlowEnd);
    // Puts the blend state back to none at 255, so that drawing after the orbs does not inherit
    // their blending.
    SpellBlend(plat::kBlendNone, 255);
}

void SpawnFog(CSpell& spell, int64_t x, int64_t y) {
    gatheringorbs::SpawnFogAt(spell, kFogFirst, kFogEnd, x, y, gatheringorbs::kFogPuffRanges);
}

void UpdateFog(CSpell& spell) {
    // Never freed: it fades out through the clamped alpha.
    gatheringorbs::UpdateFog(spell, kFogFirst, kFogEnd);
    SpellBlend(plat::kBlendNone, 255);
}

void LoadGatheringImages(CSpell& spell) {
    // Slots are sparse, and Blur01_BL.png is loaded into both 1 and 10, so either number can be
    // drawn.
    static constexpr SpellFile kImages[] = {{0, "Clockface01_BL.png"}, {1, "Blur01_BL.png"},   {2, "Ball01_CY.png"},
                                            {3, "Fog01_CY.png"},       {4, "CLine01_CY.png"},  {10, "Blur01_BL.png"},
                                            {11, "Spark01_CY.png"},    {12, "Spark02_WH.png"}, {20, "Gear01_CY.png"}};
    LoadImageFiles(spell, kImages, kSpellImages);
}

void SpawnConvergingLines(CSpell& spell, int cx, int cy, int count) {
    converginglines::Spawn(spell, kLines, cx, cy, count);
}

void UpdateConvergingLines(CSpell& spell) {
    // Without a particle system the whole update is skipped.
    if (spell.system) converginglines::Update(spell, kLines);
}

} // namespace character22
