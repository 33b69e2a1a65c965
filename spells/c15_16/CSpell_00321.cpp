// Spell 321: magic damage that may sacrifice a summon for power at the cast and may summon at the impact.
#include "spells/c15_16/Spells16.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character16.h"
#include "system/SafeMath.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00321 {

// Null counts as no summon, so the search in OnCast can pass over empty slots.
bool IsSummon(const CUnit* unit) {
    return unit && (unit->unitId == character16::kSummonId || unit->unitId == character16::kOldSummonId);
}

class CSpell_00321 final : public CSpell {
public:
    CSpell_00321(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        // Must stay before the block below, which overwrites damageRatio: an actor with unit id
        // 100 or more ends at 200 with or without this bonus.
        if (ActorHasSkill(2863)) damageRatio = AddSaturate(damageRatio, 24);
        if (battle && battle->actorUnitId >= 100) {
            power[1] = 66;
            damageRatio = 200;
            actionValue = 5988;
        }
    }

    int Animate(int frame) override { return character16::AnimateSummonCircle(*this, frame); }
    void OnCast() override {
        if (!ActorUnit() || !ActorSlotHasSkill(2866)) return;
        // Finds only the first summon. Without one the cast ends here, so skills 2867 to 2869 do
        // nothing unless a summon is given up.
        int summon = SLOT_ENEMY_FIRST;
        while (summon < UNIT_SLOT_COUNT && !IsSummon(UnitAt(summon)))
            ++summon;
        if (summon >= UNIT_SLOT_COUNT) return;
        battle->appliedBuffs[summon][character16::kBuffDeath] = 1;
        if (ActorSlotHasSkill(2867)) power[1] = AddSaturate(power[1], 40);
        // A sacrifice adds 24 to the power, or 64 together with skill 2867.
        power[1] = AddSaturate(power[1], 24);
        ActorSkillPopup(2866, PopupColour::Cyan, u"%s %s");
        const int actor = battle->actorSlot;
        if (ActorSlotHasSkill(2868)) {
            battle->AddBuff(actor, buff::kDamageTakenPercent, -20, 1, 1);
            ActorSkillPopup(2868, PopupColour::Cyan, u"%s %s");
        }
        if (!ActorSlotHasSkill(2869)) return;
        // The actor is not skipped, so in one of these slots it gets this -10 besides the -20 of
        // skill 2868.
        for (int slot = 0; slot < SLOT_RESERVE_FIRST; ++slot) {
            if (!UnitAt(slot)) continue;
            battle->AddBuff(slot, buff::kDamageTakenPercent, -10, 1, 1);
            character16::SkillPopupAt(*this, slot, 2869, u"%s %s");
        }
    }
    void OnImpact() override {
        if (!ActorUnit()) return;
        // Skill 2865 takes precedence and the chances do not add up. With neither skill the chance
        // is 0 and the roll cannot fall below it.
        const int chance = ActorSlotHasSkill(2865) ? 50 : ActorSlotHasSkill(2864) ? 25 : 0;
        if (SpellRand(99) < chance) character16::SummonStep(*this, false);
    }
};

} // namespace spell00321

std::unique_ptr<CSpell> MakeSpell_00321(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00321::CSpell_00321>(spellId, param, battle);
}
