/*
 * Binds an enemy skill to its battle, then adds the optional ATK effect.
 */
#include "spells/EnemySkills.h"

namespace enemyskills {

void ConstructEnemySkill(CSpell& spell, CBattle* battle, int spellId, int param, bool lowersAtk) {
    spell.Bind(battle, spellId, param, CUTIN_NONE);
    if (lowersAtk) spell.AddEffect(40, -12, 0, 50);
}

} // namespace enemyskills
