// The charge command: the actor gathers itself (the closing glow), gains the charge buff and MP, and the actor's
// learned skills add MP, HP, buffs, damage bonuses and a summons to it.
#include "spells/c01_02/Spells.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c01_02/Commands.h"
#include "system/SafeMath.h"

namespace spell00012 {

// Gathers the charge in three stages: construction raises actionValue and enters the first effect,
// the cast adds one gauge raise, and the impact hands out the rest. The impact pays along two
// paths: calls on battle act on a named slot, while AddEffect entries and pendingDamage are left
// for the battle to apply to the units hit. Most grants depend on one skill each, with a second
// skill strengthening some of them.
constexpr int kBuffCharge = 99;
constexpr int kBuffAttackCommandBonus = 110;
constexpr int kSummonSpell = 509;

class CSpell_00012 final : public CSpell {
public:
    CSpell_00012(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        if (!ActorRecord()) return;
        // The two skills stack, 1600 with both, and special effect 93 adds 80 per point on top.
        if (ActorHasSkill(3312)) actionValue = AddSaturate(actionValue, 800);
        if (ActorHasSkill(3313)) actionValue = AddSaturate(actionValue, 800);
        if (ActorHasSkill(3070)) AddEffect(356, 2, 0, 10000);
        const int v = ActorSpecialEffect(93);
        if (v >= 1) actionValue = AddSaturate(actionValue, int64_t{v} * 80);
    }

    int Animate(int frame) override { return commands::AnimateGather(*this, frame, commands::GatherKind::Charge); }

    // The strongest of the actor's three gauge skills raises the gauge it keeps.
    void OnCast() override {
        // Tested strongest first, so the raises do not add up: an actor with all three skills gets
        // 1280. With none, 0 is added.
        int raise = 0;
        if (ActorSlotHasSkill(4329))
            raise = 1280;
        else if (ActorSlotHasSkill(4328))
            raise = 990;
        else if (ActorSlotHasSkill(4327))
            raise = 660;
        actionValue = AddSaturate(actionValue, raise);
    }

    void OnImpact() override;

private:
    bool Has(int skillId) const { return ActorSlotHasSkill(skillId); }
    // A chance of p percent, drawn only when asked.
    static bool Roll(int percent) { return plat::Rand(99) < percent; }
};

void CSpell_00012::OnImpact() {
    // An action without its actor's unit does nothing.
    CUnit* const actorUnit = ActorUnit();
    if (!actorUnit) return;
    CUnit& actor = *actorUnit;
    const int a = battle->actorSlot;
    const int64_t maxHp = actor.stats[STAT_MAX_HP], maxMp = actor.stats[STAT_MAX_MP];
    // Actors from the reserve slots upward get neither the charge buff nor the regeneration MP,
    // but still go through the skill checks below.
    const bool front = a < SLOT_RESERVE_FIRST;

    if (front) battle->AddBuff(a, kBuffCharge, 1, 0, 1);
    if (front) battle->ChangeMp(a, int64_t{2} * actor.mpRegen);
    if (Has(3771)) {
        for (int slot = 0; slot < SLOT_RESERVE_FIRST; ++slot)
            if (slot != a && battle->units[slot]) battle->ChangeMp(slot, 4);
        ActorSkillPopup(3771, PopupColour::Cyan, u"%s %s");
    }
    if (Has(3403)) {
        // The actor joins the units the effect table is rolled for, and heals by its regeneration.
        battle->targetFlags[a] = 1;
        // Healing is negative pending damage. The product stays undivided until each share is
        // taken: 1000 max HP with hpRegen 5 gives 5000, so 100 is healed, and skill 3404 adds 50.
        int64_t& pending = battle->pendingDamage[a];
        const int64_t regen = MulSaturate64(maxHp, actor.hpRegen);
        pending = AddSaturate64(pending, -(MulDivSaturate64(regen, 2, 100)));
        if (Has(3404)) pending = AddSaturate64(pending, -(regen / 100));
        ActorSkillPopup(3403, PopupColour::Cyan, u"%s %s");
    }
    if (Has(4319)) {
        // The higher skills replace these numbers instead of adding to them, and 4321 is tested
        // last so that it wins over 4320.
        int mp = 6, raise = 8;
        if (Has(4320)) {
            mp = 9;
            raise = 12;
        }
        if (Has(4321)) {
            mp = 12;
            raise = 16;
        }
        battle->ChangeMp(a, mp);
        battle->AddBuff(a, buff::kDamageDealtPercent, raise, 1, 1);
        ActorSkillPopup(4319, PopupColour::Cyan, u"%s %s");
    }
    // The skill is tested before the roll, so an actor without it uses up no random draw.
    if (Has(4322) && Roll(Has(4323) ? 50 : 33)) {
        // Up to 1000 draws for one of the buffs 446..450 the actor does not hold yet.
        for (int draw = 0; draw < 1000; ++draw) {
            // An actor who already holds all five gets no buff and no popup; the draw limit is
            // what ends the loop then.
            const int id = plat::Rand(4) + 446;
            if (battle->GetBuffValue(a, id) != 0) continue;
            battle->AddBuff(a, id, 1, 0, 1);
            ActorSkillPopup(4322, PopupColour::Cyan, u"%s %s");
            break;
        }
    }
    if (Has(3314)) {
        battle->ChangeHp(a, MulDivSaturate64(maxHp, 15, 100));
        ActorSkillPopup(3314, PopupColour::White, u"%s %s");
    }
    // The effect-table entries below reach every unit the charge hits; their chance always succeeds.
    if (ActorHasSkill(2137)) {
        AddEffect(buff::kDamageDealtPercent, 50, 1, 10000);
        ActorSkillPopup(2137, PopupColour::White, u"%s %s");
    }
    if (Has(3315)) {
        AddEffect(buff::kDamageDealtPercent, 20, 1, 10000);
        ActorSkillPopup(3315, PopupColour::White, u"%s %s");
    }
    if (ActorHasSkill(2289)) {
        AddEffect(buff::kDamageTakenPercent, -10, 1, 10000);
        // The second call carries magnitude alone, with 0 turns and 0 chance. It sits inside the
        // branch of 2289, so 2290 without it gives nothing.
        if (ActorHasSkill(2290)) AddEffect(buff::kDamageTakenPercent, -10, 0, 0);
        ActorSkillPopup(2289, PopupColour::White, u"%s %s");
    }
    // An actor with both skills but only 2 TP falls through to the cheaper one. With 90 max MP the
    // first pays 45 and the second 30; never both in one charge.
    if (Has(2234) && actor.tp >= 3) {
        actor.tp -= 3;
        battle->ChangeMp(a, maxMp / 2);
        ActorSkillPopup(2234, PopupColour::White, u"%s %s");
    } else if (Has(2233) && actor.tp >= 2) {
        actor.tp -= 2;
        battle->ChangeMp(a, maxMp / 3);
        ActorSkillPopup(2233, PopupColour::White, u"%s %s");
    }
    if (ActorHasSkill(2256)) {
        AddEffect(kBuffAttackCommandBonus, 100, 1, 10000);
        if (ActorHasSkill(2257)) AddEffect(kBuffAttackCommandBonus, 66, 0, 0);
        ActorSkillPopup(2256, PopupColour::White, u"%s %s");
    }
    if (ActorHasSkill(2769)) {
        battle->AddBuff(a, 333, 1, 0, 1);
        ActorSkillPopup(2769, PopupColour::White, u"%s %s");
    }
    // The roll comes last, so no draw is made while the enemy side has no free slot.
    if (Has(3312) && battle->FindFreeEnemySlot() >= SLOT_ENEMY_FIRST && Roll(Has(3313) ? 30 : 20)) {
        battle->QueueAction(kSummonSpell, a, a, 1);
        ActorSkillPopup(3312, PopupColour::Cyan, u"%s %s");
    }
    // Only granted while the buff is at 0, so repeated charging does not pile it up.
    if (Has(3467) && battle->GetBuffValue(a, 374) == 0) {
        battle->AddBuff(a, 374, Has(3468) ? 2 : 1, 0, 1);
        ActorSkillPopup(3467, PopupColour::Cyan, u"%s %s");
    }
    if (Has(3801) && Roll(Has(3802) ? 50 : 33)) {
        battle->AddBuff(a, 398, 1, 0, 1);
        ActorSkillPopup(3801, PopupColour::Cyan, u"%s %s");
    }
    // Asked after the ChangeHp of skill 3314, so moving it up would test the HP before that heal.
    // The heal of 3403 is still only pending here.
    if (Has(3803) && battle->GetHpPercent(a) >= 100) {
        battle->ChangeMp(a, 12);
        ActorSkillPopup(3803, PopupColour::Cyan, u"%s %s");
    }
    // No skill branch returns early, so every charge whose actor has a unit reaches this.
    commands::ReleaseKeptBuff(*this);
}

} // namespace spell00012

std::unique_ptr<CSpell> MakeSpell_00012(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00012::CSpell_00012>(spellId, param, battle);
}
