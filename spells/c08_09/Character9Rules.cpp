// The drawing and rules that character 9's spell classes share.
#include "spells/c08_09/Character9.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace character9 {

// Gives character 9's spell classes their shared drawing, hit glows and caster checks. The helpers
// keep no state of their own: each works on the spell it is handed, and the drawing and the checks
// fall back to doing nothing, false or -1 when the system, the battle or the acting unit is
// absent.
constexpr int kBuffAilmentAtk = 11;
constexpr int kBuffStock = 323;

void DrawAt(CSpell& spell, int64_t x, int64_t y, double scale, double degrees, int image) {
    if (!spell.system) return;
    DrawRotated(spell, SaturateInt(x), SaturateInt(y), scale, Degrees(degrees), image);
}

void SpawnImpactGlow(CSpell& spell, int first, int end, int x, int y, int image) {
    // Pixels become hundredths: x = 960 starts at 96000, give or take 80 pixels, and y spreads by
    // up to 120. Alpha 2000 less 100 a frame is still 300 after 17 frames, so the fade shows only
    // near the end.
    SpawnGlow(spell, first, end,
              {.x = int64_t{x} * 100 + SpellRandSigned(8000),
               .y = int64_t{y} * 100 + SpellRandSigned(12000),
               .speed = SpellRand(10000) + 100,
               .speedDivisor = SpellRand(10) + 125,
               .direction = SpellRandSigned(35999),
               .directionStep = SpellRandSigned(100),
               .rotation = SpellRand(35999),
               .rotationStep = SpellRand(400) + 100,
               .scale = SpellRand(5000) + 100,
               .scaleDivisor = SpellRand(10) + 115,
               .alpha = 2000,
               .alphaStep = -100,
               .image = image});
}

bool EnemyCaster(const CSpell& spell) {
    return spell.battle && spell.battle->actorUnitId > 100;
}

int64_t ActorTurnCount(const CSpell& spell) {
    const CUnit* actor = spell.ActorUnit();
    return actor ? actor->turnCount : -1;
}

void AddStockChance(CSpell& spell) {
    if (!spell.battle || !spell.ActorUnit() || !spell.ActorSlotHasSkill(2512)) return;
    // The whole value: a stock past the 32-bit range still counts, whatever its low 32 bits say.
    const int64_t stock = spell.battle->GetBuffValue(spell.battle->actorSlot, kBuffStock);
    if (stock < 1) return;
    // A stock of 15 adds 30 to the chance. Both steps saturate, so a huge stock pins the chance at
    // its limit instead of wrapping.
    spell.effects[kBuffAilmentAtk].chance = AddSaturate(spell.effects[kBuffAilmentAtk].chance, MulSaturate64(2, stock));
}

} // namespace character9
