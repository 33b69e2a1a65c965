// Character 45's rules.
#include "spells/c45_46/Character45Rules.h"

#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/c45_46/Character45Counters.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character45 {

namespace rules45 {

// Buff number under which GaugeAndBarrier stores its barrier.
constexpr int kBarrier = 91;

// Checks that the actor's slot is in range before asking the battle. `battle` itself must be set;
// Cast and Impact test it before any rule runs.
bool Has(const CSpell& s, int skillId) {
    const int a = s.battle->actorSlot;
    return a >= 0 && a < UNIT_SLOT_COUNT && s.battle->HasSkill(a, skillId) >= 1;
}

// Does no range check of its own, so conditions call Has first and let short-circuiting keep a bad
// slot away from here.
int ActorBuff(const CSpell& s, int buffId) {
    return s.battle->GetBuff(s.battle->actorSlot, buffId);
}

void SkillPopupAt(CSpell& s, int slot, int skillId, std::u16string_view format) {
    s.battle->ShowRulePopup(slot, s.battle->SkillName(skillId), 99, format, 175, 255, 255);
}

// Called last in the impact rules: the counter it adds cannot meet the test of the same impact,
// only that of a later one.
void Collect(CSpell& s, int counter) {
    s.battle->AddBuff(s.battle->actorSlot, counter, 1, 0, 1);
}

// With the skill, every slot with positive pending damage whose stat modifier `buffId` is lowered takes that many
// percent more damage, each with a popup.
void RaiseByLowering(CSpell& s, int skillId, int buffId) {
    if (!Has(s, skillId)) return;
    CBattle& b = *s.battle;
    for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
        const int m = b.GetBuff(i, buffId);
        // Skips raised or unchanged stats, and slots with nothing pending or a negative amount.
        if (m >= 0 || b.pendingDamage[i] < 1) continue;
        // With the stat at -20, a pending 500 becomes 500 + 500 * 20 / 100 = 600. Widening before
        // the minus lets even the lowest int be negated, and the sums saturate instead of
        // wrapping.
        b.pendingDamage[i] = AddSaturate64(b.pendingDamage[i], MulDivSaturate64(b.pendingDamage[i], -int64_t{m}, 100));
        SkillPopupAt(s, i, skillId, u"%s %s");
    }
}

// The target's gauge pushed forward and a barrier of `percent` of its maximum HP.
void GaugeAndBarrier(CSpell& s, int gauge, int percent) {
    CBattle& b = *s.battle;
    const int t = b.targetSlot;
    const CUnit* target = s.UnitAt(t);
    // Tested before the slot is used as an index; with no target, neither gauge nor barrier
    // changes.
    if (!target) return;
    b.gauges[t] = AddSaturate(b.gauges[t], gauge);
    b.AddBuff(t, kBarrier, MulDivSaturate64(target->stats[STAT_MAX_HP], percent, 100), 0, 1);
}

void Impact901(CSpell& s) {
    // The skill's bonus needs a counter from an earlier impact, and using it puts that counter at
    // risk.
    if (Has(s, 4310) && ActorBuff(s, 446) >= 1) {
        GaugeAndBarrier(s, 1000, 12);
        s.ActorSkillPopup(4310, PopupColour::Cyan, u"%s %s");
        RollCounterLoss(s, s.battle->actorSlot, 1);
    }
    Collect(s, 446);
}

void Impact903(CSpell& s) {
    // Works on damage that is still pending, so it has to run before that damage is applied.
    RaiseByLowering(s, 4305, buff::kDefPercent);
    // The actor takes 10 percent less damage in any case, 20 percent less with the skill and a
    // counter.
    int amount = -10;
    if (Has(s, 4306) && ActorBuff(s, 448) >= 1) {
        amount = -20;
        s.ActorSkillPopup(4306, PopupColour::Cyan, u"%s %s");
        RollCounterLoss(s, s.battle->actorSlot, 1);
    }
    s.battle->AddBuff(s.battle->actorSlot, buff::kDamageTakenPercent, amount, 1, 1);
    Collect(s, 448);
}

void Impact904(CSpell& s) {
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    CUnit* actor = s.ActorUnit();
    if (actor && b.CountAilments(a) >= 1) {
        // Integer halving clears a value of 1, since 1 / 2 is 0; 9 becomes 4.
        for (int id = 10; id <= 15; ++id)
            if (actor->buffs[id].value >= 1) actor->buffs[id].value /= 2;
        b.targetFlags[a] = 1;
        // Subtracting from pending damage restores HP: with 1000 maximum HP, 240 comes off the
        // pending amount. The flag above marks the actor as one of the units affected.
        b.pendingDamage[a] = AddSaturate64(b.pendingDamage[a], -(MulDivSaturate64(actor->stats[STAT_MAX_HP], 24, 100)));
    }
    if (actor && Has(s, 4304) && b.GetBuff(a, 449) >= 1 && b.CountStatDowns(a) >= 1) {
        // Division truncates toward 0, so -5 becomes -2 and -1 disappears.
        for (int id = buff::kAtkPercent; id <= buff::kEvaPercent; ++id)
            if (actor->buffs[id].value < 0) actor->buffs[id].value /= 2;
        b.ChangeMp(a, actor->stats[STAT_MAX_MP] / 10);
        s.ActorSkillPopup(4304, PopupColour::Cyan, u"%s %s");
        RollCounterLoss(s, a, 1);
    }
    // After the healing on purpose of order: an actor whose pending amount is now below 1 is
    // passed over.
    RaiseByLowering(s, 4303, buff::kMagPercent);
    Collect(s, 449);
}

void Impact908(CSpell& s) {
    CBattle& b = *s.battle;
    b.AddBuff(b.actorSlot, buff::kDamageTakenPercent, -24, 1, 1);
    // Slots 0 to 3 are the front members. Empty slots are skipped, and so is the actor, who
    // already has the larger reduction.
    for (int i = 0; i <= 3; ++i)
        if (b.units[i] && i != b.actorSlot) b.AddBuff(i, buff::kDamageTakenPercent, -12, 1, 1);
    RollCounterLoss(s, b.actorSlot, 2);
}

void Impact909(CSpell& s) {
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    CUnit* actor = s.ActorUnit();
    // One ailment or one lowered stat is enough to trigger the whole cure, which clears both
    // groups where 904 halves them.
    if (actor && (b.CountAilments(a) >= 1 || b.CountStatDowns(a) >= 1)) {
        for (int id = 10; id <= 15; ++id)
            if (actor->buffs[id].value >= 1) actor->buffs[id].value = 0;
        for (int id = buff::kAtkPercent; id <= buff::kEvaPercent; ++id)
            if (actor->buffs[id].value < 0) actor->buffs[id].value = 0;
        b.targetFlags[a] = 1;
        b.pendingDamage[a] = AddSaturate64(b.pendingDamage[a], -(MulDivSaturate64(actor->stats[STAT_MAX_HP], 4, 10)));
        const int64_t mp = MulDivSaturate64(actor->stats[STAT_MAX_MP], 2, 10);
        b.ChangeMp(a, mp);
        // Only the popup depends on the system; HP, MP and the cures are done by now.
        if (s.system)
            s.system->AddPopupText(CGameSystem::SlotScreenX(a), CGameSystem::SlotScreenY(a),
                                   s.system->fonts[FONT_EDGE_26], 50, 255, 200, u"%s %ld", b.texts.Get(96), mp);
    }
    // Outside the condition: the counters are risked even when there was nothing to cure.
    RollCounterLoss(s, a, 2);
}

// Raises of 2 or more on the units hit are halved; the actor gains half, every other front member a sixth.
void Impact913(CSpell& s) {
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
        if (b.targetFlags[i] < 1 || !b.units[i]) continue;
        for (int j = buff::kAtkPercent; j <= buff::kEvaPercent; ++j) {
            // Read afresh at each use: a hit front member's own share lands before its halving.
            auto v = [&] { return b.units[i] ? b.units[i]->buffs[j].value : int64_t{0}; };
            // Below 2 the actor's half would be 0. For an enemy's raise of 12, the actor gets 6,
            // the other front members 2 each, and the enemy keeps 6.
            if (v() < 2) continue;
            b.AddBuff(a, j, v() / 2, 0, 1);
            for (int k = 0; k <= 3; ++k)
                if (b.units[k] && k != a) b.AddBuff(k, j, v() / 6, 0, 1);
            if (b.units[i]) b.units[i]->buffs[j].value = v() / 2;
        }
    }
    // Asks for the removal of two or three of the actor's counters, once, however many units were
    // hit.
    b.RemoveBuffs(a, kFirstCounter, kLastCounter, SpellRand(1) + 2, 1);
}

} // namespace rules45

int AddRandomElements(CSpell& spell, int count) {
    int added = 0;
    for (; added < count; ++added) {
        bool anyClear = false;
        for (int flag : spell.elementFlags)
            anyClear = anyClear || flag == 0;
        if (!anyClear) break;
        AddRandomElement(spell);
    }
    return added;
}

void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId) {
    using namespace rules45;
    int cutIn = CUTIN_NONE;
    if (classId == 906 || classId == 908 || classId == 909) cutIn = CUTIN_SHORT;
    if (classId == 905 || classId == 910 || classId == 913) cutIn = CUTIN_LONG;
    // Binding comes first: the skill question in the switch needs the battle and its actor.
    spell.Bind(battle, spellId, param, cutIn);
    switch (classId) {
    case 901:
        spell.AddEffect(60, 24, 0, 10000);
        if (spell.ActorHasSkill(4309)) spell.AddEffect(buff::kSpdPercent, 20, 0, 10000);
        break;
    case 903:
    case 908: {
        // 903 and 908 lower the same two stats; 908 does it twice as strongly and with a higher
        // chance.
        const int amount = classId == 903 ? -12 : -24, chance = classId == 903 ? 66 : 88;
        spell.AddEffect(buff::kDefPercent, amount, 0, chance);
        spell.AddEffect(buff::kMndPercent, amount, 0, chance);
        break;
    }
    case 906:
        spell.AddEffect(60, 40, 0, 10000);
        break;
    case 907:
        spell.AddEffect(62, -24, 0, 66);
        break;
    case 913:
        spell.partyDrainPercent = 6;
        break;
    default:
        break;
    }
}

void Cast(CSpell& spell, int classId) {
    using namespace rules45;
    if (!spell.battle) return;
    const int a = spell.battle->actorSlot;
    switch (classId) {
    case 902:
        // Counter 447 comes from earlier impacts of this same spell, so a first cast adds no
        // effect here.
        if (!Has(spell, 4308) || ActorBuff(spell, 447) < 1) return;
        spell.AddEffect(62, -16, 0, 40);
        spell.ActorSkillPopup(4308, PopupColour::Cyan, u"%s %s");
        RollCounterLoss(spell, a, 1);
        break;
    case 905:
        if (!Has(spell, 4302) || ActorBuff(spell, 450) < 1) return;
        AddRandomElements(spell, 1);
        spell.ActorSkillPopup(4302, PopupColour::Cyan, u"%s %s");
        RollCounterLoss(spell, a, 1);
        break;
    case 910:
        // Asks for one to three elements; fewer are set if the clear flags run out.
        AddRandomElements(spell, SpellRand(2) + 1);
        break;
    default:
        break;
    }
}

void Impact(CSpell& spell, int classId) {
    using namespace rules45;
    // The rules below dereference the battle without testing it again.
    if (!spell.battle) return;
    const int a = spell.battle->actorSlot;
    switch (classId) {
    case 901:
        Impact901(spell);
        break;
    case 902:
        // Raises damage on the hit units before collecting; the counter plays no part in this
        // bonus.
        RaiseByLowering(spell, 4307, buff::kAtkPercent);
        Collect(spell, 447);
        break;
    case 903:
        Impact903(spell);
        break;
    case 904:
        Impact904(spell);
        break;
    case 905:
        RaiseByLowering(spell, 4301, buff::kMndPercent);
        Collect(spell, 450);
        break;
    case 906:
        GaugeAndBarrier(spell, 2000, 24);
        RollCounterLoss(spell, a, 2);
        break;
    case 907:
    case 910:
        RollCounterLoss(spell, a, 2);
        break;
    case 908:
        Impact908(spell);
        break;
    case 909:
        Impact909(spell);
        break;
    case 913:
        Impact913(spell);
        break;
    default:
        break;
    }
}

} // namespace character45
