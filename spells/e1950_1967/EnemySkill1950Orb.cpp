/*
 * Supplies the separate steps of an orb effect, which the caller puts together: spawn an orb, then
 * draw and move its record each frame. Positions and speeds are in hundredths of a pixel, and the
 * alpha is left to the caller to change.
 */
#include "spells/e1950_1967/EnemySkill1950Orb.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"

namespace enemyskill1950orb {

void GroundGlow(CSpell& spell, int64_t frame, int image) {
    BlendAdd(10 * frame);
    DrawRotatedXY(spell, spell.TargetX(), spell.TargetY(), 2.4, 2.4 / 3, 0, image);
    DrawRotatedXY(spell, spell.TargetX(), spell.TargetY(), 1.2, 1.2 / 3, 0, image);
}

SpellInt* SpawnOrb(CSpell& spell, int first, int end) {
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return nullptr;
    using namespace orb;
    r[PARTICLE_X] = int64_t{spell.TargetCenterX()} * 100;
    r[PARTICLE_Y] = (int64_t{spell.TargetCenterY()} - 240) * 100;
    r[kSpeedX] = 0;
    r[kSpeedXFactor] = 100;
    // With a factor of 92 the steps 1800, 1656 and so on sum to about 22500, so the orb sinks some
    // 225 of its 240 pixels and settles just above the centre.
    r[kSpeedY] = 1800;
    r[kSpeedYFactor] = 92;
    r[kSize] = 400;
    r[kSizeFactor] = 100;
    r[kAlpha] = 0;
    r[kAlphaStep] = 20;
    return r;
}

void DrawOrb(CSpell& spell, const SpellInt* r, double skullDivisor, int glow, int skull) {
    using namespace orb;
    const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
    const double size = static_cast<double>(r[kSize]);
    const int64_t alpha = r[kAlpha];
    SpellBlend(plat::kBlendAlpha, 2 * alpha);
    spell.system->DrawRotatedImage(x, y, size / 250, 0, spell.Image(glow), 1, 0, 1);
    SpellBlend(plat::kBlendAdd, alpha);
    spell.system->DrawRotatedImage(x, y, size / 500, 0, spell.Image(glow), 1, 0, 1);
    // Positive only once alpha is above 160, so the skull comes in later than the halo and glow.
    SpellBlend(plat::kBlendAdd, alpha - 160);
    spell.system->DrawRotatedImage(x, y, size / skullDivisor, 0, spell.Image(skull), 1, 0, 1);
}

void MoveOrb(SpellInt* r) {
    using namespace orb;
    ++r[PARTICLE_AGE];
    r[PARTICLE_X] += r[kSpeedX];
    r[kSpeedX] = ScaleDiv(r[kSpeedX], r[kSpeedXFactor], 100);
    r[PARTICLE_Y] += r[kSpeedY];
    r[kSpeedY] = ScaleDiv(r[kSpeedY], r[kSpeedYFactor], 100);
    r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
}

} // namespace enemyskill1950orb
