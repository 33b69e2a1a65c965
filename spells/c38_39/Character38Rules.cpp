// Character 38's rules (see the header).
#include "spells/c38_39/Character38Rules.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character38 {

namespace rules38 {

// Applies a caster's skills to a spell in three stages: Build adds fixed bonuses, Cast adds ones
// that grow with the guard stacks, and Impact rolls the lock. Results go into the CSpell or its
// battle, so nothing is kept here between calls. Cast and Impact do nothing while the spell has no
// battle.
constexpr int kLock = 405;
constexpr int kGuardStacks = 408;

bool Has(const CSpell& spell, int skillId) {
    return spell.battle->HasSkill(spell.battle->actorSlot, skillId) >= 1;
}

int GuardStacks(const CSpell& spell) {
    return spell.battle->GetBuff(spell.battle->actorSlot, kGuardStacks);
}

} // namespace rules38

void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId) {
    spell.Bind(battle, spellId, param, CUTIN_SHORT);
    if (classId == 761) {
        if (spell.ActorHasSkill(3968)) spell.power[2] = AddSaturate(spell.power[2], 30);
        if (spell.ActorHasSkill(3969)) spell.AddEffect(13, 100, 0, 77);
    } else if (classId == 762) {
        if (spell.ActorHasSkill(3972)) spell.power[2] = AddSaturate(spell.power[2], 40);
        if (spell.ActorHasSkill(3973)) spell.hitBonus = AddSaturate(spell.hitBonus, 32);
    }
}

void Cast(CSpell& s, int classId) {
    using namespace rules38;
    if (!s.battle) return;
    const int stacks = GuardStacks(s);
    if (classId == 761 && Has(s, 3970) && stacks >= 1) {
        // One stack adds 1 * 3 + 3 = 6 and five add 18; the product is 64-bit, so it cannot
        // overflow before AddSaturate takes it.
        s.effects[13].chance = AddSaturate(s.effects[13].chance, int64_t{stacks} * 3 + 3);
        s.ActorSkillPopup(3970, PopupColour::Cyan, u"%s %s");
    } else if (classId == 779 && Has(s, 3962) && stacks >= 1) {
        s.power[0] = AddSaturate(s.power[0], int64_t{stacks} * 8);
        s.ActorSkillPopup(3962, PopupColour::Cyan, u"%s %s");
    }
}

void LockCaster(CSpell& s, int value) {
    if (!s.battle) return;
    s.battle->AddBuff(s.battle->actorSlot, rules38::kLock, value, 0, 1);
    // The popup names the skill entry that shares the lock's id.
    s.ActorSkillPopup(rules38::kLock, PopupColour::Cyan, u"%s %s");
}

void Impact(CSpell& s, int classId) {
    using namespace rules38;
    if (!s.battle) return;
    if (classId == 761) {
        // Without the skill the threshold of 100 lies above the roll's bound of 99, so the lock is
        // certain; with it the threshold is 50.
        if (SpellRand(99) < (Has(s, 3967) ? 50 : 100)) LockCaster(s, 2);
    } else if (classId == 762) {
        const bool light = Has(s, 3971);
        if (SpellRand(99) >= (light ? 67 : 100)) return;
        // The && binds before the ?:, so the second roll happens only with the skill: below 33
        // locks at 2, anything else at 3.
        LockCaster(s, light && SpellRand(99) < 33 ? 2 : 3);
    }
}

} // namespace character38
