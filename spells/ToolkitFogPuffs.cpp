// The toolkit's fog puffs, drawn at a distance from their record along their angle.
#include "spells/CSpell.h"
#include "spells/ToolkitRecords.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

// Draws each live puff of a range additively, then advances it one step; without a game system the
// drawing is skipped but the records still advance. The stored position and angle stay fixed, so a
// puff drifts along one line only because its distance is rescaled.
void UpdateFogPuffs(CSpell& spell, int first, int end, int alphaBase, int alphaPerAge, int image, int life) {
    using namespace fogpuff;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        if (spell.system) {
            const angles::Turn turn = angles::TurnOf(Tenths(p[kAngle]));
            const double distance = static_cast<double>(p[kDistance]);
            // Uses the age before this step's increment: base 100 and -5 per age give 80 at age 4.
            plat::SetDrawBlendMode(plat::kBlendAdd, SaturateInt(alphaBase + int64_t{alphaPerAge} * p[PARTICLE_AGE]));
            const int64_t x = p[PARTICLE_X] + int64_t{TruncSaturate(distance * turn.cos)};
            const int64_t y = p[PARTICLE_Y] + int64_t{TruncSaturate(distance * turn.sin)};
            spell.system->DrawTurnedImageXY(toolkit::Pixels(x), toolkit::Pixels(y),
                                            static_cast<double>(p[kWidth]) / 1000.0,
                                            static_cast<double>(p[kHeight]) / 3300.0, turn, spell.Image(image), 1);
        }
        // With life 20, a puff starting at age 1 is drawn at ages 1 to 19, then its age becomes 0.
        if (++p[PARTICLE_AGE] >= life) p[PARTICLE_AGE] = 0;
        p[kDistance] = ScaleDiv(p[kDistance], p[kDistanceFactor], 100);
        p[kWidth] = ScaleDiv(p[kWidth], p[kWidthFactor], 100);
        p[kHeight] = ScaleDiv(p[kHeight], p[kHeightFactor], 100);
    });
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}
