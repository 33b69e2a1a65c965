// Character 46's rules.
#include "spells/c45_46/Character46Rules.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c45_46/Character45Rules.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>

namespace character46 {

namespace rules46 {

// Changes a spell's numbers and the battle's pending results according to the actor's skills, turn
// count and buffs. The Build functions set up the spell itself, the Cast functions add bonuses to
// it, and the Impact functions write damage, buffs, MP and gauges into the battle. The spells are
// tied together through buffs: 921 and 928 can hand out 453, which strengthens 922 and 939, and
// 926 lays down 451, which 939 spends. Buff 454 is only read here.
constexpr int kCharge = 453, kPrime = 454, kCountdown = 451;
constexpr int kFireResist = 16;  // the resistance stat of element flag 6
constexpr int kFirstResist = 10; // the resistance stat of element flag 0

bool Has(const CSpell& s, int skillId) {
    return s.ActorSlotHasSkill(skillId);
}

void Popup(CSpell& s, int skillId, std::u16string_view format) {
    s.ActorSkillPopup(skillId, PopupColour::Cyan, format);
}

void Drain(CSpell& s) {
    if (!Has(s, 4364) || s.battle->GetBuff(s.battle->actorSlot, kPrime) <= 0) return;
    // Sets the percentage outright, replacing any earlier value.
    s.drainPercent = Has(s, 4365) ? 4 : 2;
    Popup(s, 4364, u"%s %s");
}

void SlotPopup(CSpell& s, int slot, int skillId, std::u16string_view format) {
    s.battle->ShowRulePopup(slot, s.battle->SkillName(skillId), 99, format, 175, 255, 255);
}

// amount x 100 / resist, never at or past the unit's HP; a resistance of 0 or below deals nothing.
int64_t ThroughResistance(int64_t amount, int64_t resist, int64_t hp) {
    // 500 against a resistance of 200 gives 250; against 50 it gives 1000.
    int64_t d = resist > 0 ? MulDivSaturate64(amount, 100, resist) : 0;
    // 1000 against 300 HP becomes 299. At 0 HP the cap would be -1, which the last line lifts to
    // 0.
    if (d >= hp) d = hp - 1;
    return std::max<int64_t>(d, 0);
}

// With the skill and a turn count of 1 or more: one element added below perTurn x turn count; the popup either way.
void TurnElementRoll(CSpell& s, int skillId, int perTurn) {
    const CUnit* actor = s.ActorUnit();
    const int turns = actor ? actor->turnCount : 0;
    if (!Has(s, skillId) || turns < 1) return;
    // The roll is 0 to 99, so 12 a turn means 36 in 100 on turn 3 and certainty from turn 9; 7 a
    // turn is certain from turn 15.
    if (SpellRand(99) < int64_t{perTurn} * turns) character45::AddRandomElements(s, 1);
    Popup(s, skillId, u"%s %s");
}

} // namespace rules46

void Cast921(CSpell& s) {
    using namespace rules46;
    const CUnit* actor = s.ActorUnit();
    const int turns = actor ? actor->turnCount : 0;
    if (Has(s, 4372)) s.power[0] = AddSaturate(s.power[0], 24);
    const bool turnSkill = Has(s, 4374) && turns >= 1;
    TurnElementRoll(s, 4374, 12);
    Drain(s);
    if (turnSkill) {
        // The range opens further upwards than downwards: on turn 5 the minimum falls by 20 and
        // the maximum rises by 30. From turn 10 on it stays at -40 and +60.
        const int n = std::min(turns, 10);
        s.damageRateMin -= 4 * n;
        s.damageRateMax += 6 * n;
        Popup(s, 4374, u"%s %s");
    }
}

void Impact921(CSpell& s) {
    using namespace rules46;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    const CUnit* actor = s.ActorUnit();
    if (!actor) return;
    if (Has(s, 4377)) {
        const int chance = Has(s, 4378) ? 33 : 20;
        if (SpellRand(99) < chance) {
            b.AddBuff(a, kCharge, 1, 0, 1);
            Popup(s, 4377, u"%s %s");
        }
    }
    int64_t d = actor->stats[STAT_ATK] / 2;
    // Skill 4372, which raises the power at cast, also raises the cost. With ATK 1000 the 500
    // becomes 700, and skill 4373 then halves that to 350.
    if (Has(s, 4372)) d = AddSaturate64(d, MulDivSaturate64(d, 4, 10));
    if (Has(s, 4373)) d /= 2;
    b.targetFlags[a] = 1;
    // Assigned, not added: damage already pending on the actor is replaced.
    b.pendingDamage[a] = ThroughResistance(d, actor->stats[kFireResist], actor->hp);
}

void Cast922(CSpell& s) {
    using namespace rules46;
    if (Has(s, 4368)) {
        Popup(s, 4368, u"%s %s");
        const CUnit* actor = s.ActorUnit();
        const int turns = actor ? actor->turnCount : 0;
        // Turns 4, 8 and so on pass, and so does 0, which a missing actor counts as. Buff 453
        // opens the bonus on the other turns and is not used up here.
        if (turns % 4 == 0 || s.battle->GetBuff(s.battle->actorSlot, kCharge) > 0) {
            s.power[0] = AddSaturate(s.power[0], 24);
            s.AddEffect(13, 100, 0, 66);
            Popup(s, 4369, u"%s %s");
        }
    }
    Drain(s);
}

void Impact922(CSpell& s) {
    using namespace rules46;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    if (!Has(s, 4370) || b.GetBuff(a, kPrime) <= 0) return;
    const int m = Has(s, 4371) ? 16 : 10;
    b.ChangeMp(a, m);
    Popup(s, 4370, u"%s %s");
    // The MP has been given by now; without a system only the number on screen is left out.
    if (s.system)
        s.system->AddPopupText(CGameSystem::SlotScreenX(a), CGameSystem::SlotScreenY(a), s.system->fonts[FONT_EDGE_26],
                               50, 255, 200, u"%s %d", b.texts.Get(96), m);
}

void Build923(CSpell& s) {
    if (s.ActorHasSkill(4355)) {
        s.damageRateMin = 75;
        s.damageRateMax = 140;
    }
    // Tested second, so 33..200 wins when the actor has both skills.
    if (s.ActorHasSkill(4356)) {
        s.damageRateMin = 33;
        s.damageRateMax = 200;
    }
}

void Impact924(CSpell& s) {
    CBattle& b = *s.battle;
    for (int i = 0; i < 4; ++i)
        if (s.UnitAt(i)) b.gauges[i] -= b.gauges[i] / 10;
}

void Cast925(CSpell& s) {
    rules46::TurnElementRoll(s, 4380, 7);
}

void Impact925(CSpell& s) {
    using namespace rules46;
    CBattle& b = *s.battle;
    const CUnit* actor = s.ActorUnit();
    // Comes first and covers every slot: 500 pending becomes 750. The loop below then assigns its
    // own damage to occupied slots 0 to 3, so there the later value stands.
    if (Has(s, 4381))
        for (int i = 0; i < UNIT_SLOT_COUNT; ++i)
            if (b.GetBuff(i, 33) >= 1 && b.pendingDamage[i] >= 1) {
                b.pendingDamage[i] = AddSaturate64(b.pendingDamage[i], b.pendingDamage[i] / 2);
                SlotPopup(s, i, 4381, u"%s %s");
            }
    if (!actor) return;
    const int64_t d = MulDivSaturate64(actor->stats[STAT_ATK], 4, 10);
    for (int i = 0; i < 4; ++i)
        if (const CUnit* u = s.UnitAt(i)) {
            b.targetFlags[i] = 1;
            // ATK is the actor's, but resistance and HP are those of the unit hit: ATK 1000 gives
            // 400, or 250 against a resistance of 160.
            b.pendingDamage[i] = ThroughResistance(d, u->stats[kFirstResist], u->hp);
        }
}

void Build926(CSpell& s) {
    s.AddEffect(rules46::kCountdown, 3, 0, 10000);
    // Skill 4387 is tested twice, lowering and then restoring the countdown: it leaves the spell as it is.
    if (s.ActorHasSkill(4387)) s.AddEffect(rules46::kCountdown, -1, 0, 0);
    if (s.ActorHasSkill(4387)) s.AddEffect(rules46::kCountdown, 1, 0, 0);
}

void Impact927(CSpell& s) {
    using namespace rules46;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    const int r = SpellRand(99);
    // The enemy gains on rolls 50..99, or only on 66..99 with skill 4351.
    if (r >= (Has(s, 4351) ? 66 : 50)) {
        b.AddBuff(b.PickRandomEnemy(), buff::kDamageDealtPercent, 20, 0, 1);
        return;
    }
    int64_t amount = 20;
    if (Has(s, 4351)) amount += amount / 2;
    // The two raises compound: 20 becomes 30 with either condition and 45 with both.
    if (b.GetBuff(a, kPrime) >= 1) amount += amount / 2;
    b.AddBuff(a, buff::kDamageDealtPercent, amount, 0, 1);
    if (!Has(s, 4367)) return;
    for (int i = 0; i < 4; ++i)
        if (i != a && s.UnitAt(i)) b.AddBuff(i, buff::kDamageDealtPercent, 10, 0, 1);
    Popup(s, 4367, u"%s %s");
}

void Build928(CSpell& s) {
    s.AddEffect(buff::kDamageDealtPercent, 10, 10, 10000);
    s.AddEffect(rules46::kCharge, 1, 0, 10000);
}

void Build939(CSpell& s) {
    if (s.ActorHasSkill(4390)) s.power[0] = AddSaturate(s.power[0], 24);
}

void Cast939(CSpell& s) {
    using namespace rules46;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    if (Has(s, 4388) && b.GetBuff(a, kPrime) >= 1) {
        s.AddEffect(15, 16000, 0, 128);
        Popup(s, 4388, u"%s %s");
    }
    if (Has(s, 4391) && b.GetBuff(a, kCharge) >= 1) {
        s.AddEffect(13, 100, 0, 256);
        Popup(s, 4391, u"%s %s");
    }
    CUnit* actor = s.ActorUnit();
    if (actor && Has(s, 4389) && b.GetBuff(a, kCountdown) >= 1) {
        // Must be read before it is cleared below, or nothing would be left to add. A countdown of
        // 3 is worth 36.
        s.power[0] = AddSaturate(s.power[0], MulSaturate64(b.GetBuff(a, kCountdown), 12));
        actor->buffs[kCountdown].value = 0;
        actor->buffs[kCountdown].turns = 0;
        Popup(s, 4389, u"%s %s");
    }
}

} // namespace character46
