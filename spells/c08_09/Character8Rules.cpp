// Character 8's marks (buffs 310 to 317 on its own unit): the single-element spells 161 to 165 grant one, the
// pair spells 166 to 170 feed on two and may wear them off, 171 and 172 spend 315 and 314, 173 spends 318 and
// 319 and tops up buff 59, 174 takes its elements from every mark held. Every rule skips itself when the actor
// slot is empty.
#include "spells/c08_09/Character8.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "system/SafeMath.h"

#include <string_view>

namespace character8 {

namespace character8rules {

// Applies the cast and impact rules of spells 161 to 174, chosen by spell id. CastRules and
// ImpactRules look the id up in two constexpr tables or compare it directly, and the id sets do
// not overlap, so one spell runs at most one rule per phase. Each rule wraps the spell in a
// short-lived Actor. State passes between casts through the buff values on the actor's unit: an
// impact grants or clears marks, and a later cast reads them for its MAG bonus or its elements.
constexpr int kFrontSlots = 4;
constexpr int kLineActed = 99, kLineLost = 97;
constexpr int kBuffAllStats = 59;

// One row drives both phases: at the cast a held `mark` earns the MAG bonus, at the impact the
// same `mark` is granted and `skill` decides whether the front row gains `amount` of `buff`.
struct MarkSpell {
    int id, mark, skill, buff, amount;
};
constexpr MarkSpell kMarkSpells[] = {
    {.id = 161, .mark = 310, .skill = 2468, .buff = 40, .amount = 8},
    {.id = 162, .mark = 311, .skill = 2470, .buff = 42, .amount = 8},
    {.id = 163, .mark = 312, .skill = 2472, .buff = 44, .amount = 12},
    {.id = 164, .mark = 313, .skill = 2474, .buff = 43, .amount = 12},
    {.id = 165, .mark = 317, .skill = 2476, .buff = 41, .amount = 12},
};

// The stat buff that each single-element spell's skill gives the front row, in the order 174 grants them.
struct SkillBuff {
    int skill, buff;
};
constexpr SkillBuff kElementSkills[] = {{2468, 40}, {2470, 42}, {2472, 44}, {2474, 43}, {2476, 41}};

enum class Grant { Both314And315ByChance, Buff314, Buff315 };
struct PairSpell {
    int id, markA, markB;
    Grant grant;
};
constexpr PairSpell kPairSpells[] = {
    {.id = 166, .markA = 310, .markB = 311, .grant = Grant::Both314And315ByChance},
    {.id = 167, .markA = 311, .markB = 317, .grant = Grant::Buff314},
    {.id = 168, .markA = 312, .markB = 313, .grant = Grant::Buff314},
    {.id = 169, .markA = 310, .markB = 313, .grant = Grant::Buff315},
    {.id = 170, .markA = 312, .markB = 317, .grant = Grant::Buff315},
};

const MarkSpell* FindMark(int id) {
    for (const MarkSpell& m : kMarkSpells)
        if (m.id == id) return &m;
    return nullptr;
}

const PairSpell* FindPair(int id) {
    for (const PairSpell& p : kPairSpells)
        if (p.id == id) return &p;
    return nullptr;
}

// The rules' view of the action: the actor's unit, its skills, and the two popups they show in white.
class Actor {
public:
    explicit Actor(CSpell& spell) : s_(spell), unit_(spell.ActorUnit()) {}

    // Holds and Buff dereference the unit unchecked, so every rule tests this before it calls
    // them.
    bool Present() const { return unit_ != nullptr; }
    bool Holds(int buffId) const { return unit_->buffs[buffId].value >= 1; }
    bool Has(int skill) const { return s_.ActorSlotHasSkill(skill); }
    int Slot() const { return s_.battle->actorSlot; }
    UnitBuff& Buff(int buffId) { return unit_->buffs[buffId]; }

    void SkillPopup(int skill, std::u16string_view format) {
        s_.battle->ShowRulePopup(Slot(), s_.battle->SkillName(skill), kLineActed, format, 255, 255, 255);
    }
    void LostPopup(int buffId, std::u16string_view format) {
        s_.battle->ShowRulePopup(Slot(), s_.battle->BuffName(buffId), kLineLost, format, 255, 255, 255);
    }
    void Grant(int buffId) { s_.battle->AddBuff(Slot(), buffId, 1, 0, 1); }
    // An integer percentage of the current value: 250 raised by 20 gives 250 + 50 = 300, while a
    // value of 4 gains 4 * 20 / 100 = 0. The sum saturates instead of wrapping.
    void RaiseMagic(int percent) { s_.power[1] = AddSaturate(s_.power[1], int64_t{s_.power[1]} * percent / 100); }
    // Every occupied front slot, the actor's own included, gains `amount` of `buff`.
    void FrontRowGains(int buff, int amount) {
        for (int slot = 0; slot < kFrontSlots; ++slot)
            if (s_.UnitAt(slot)) s_.battle->AddBuff(slot, buff, amount, 0, 1);
    }

private:
    CSpell& s_;
    CUnit* unit_;
};

// The bonus needs a mark left by an earlier impact, since this spell's own grant comes later, in
// MarkImpact.
void MarkCast(CSpell& spell, const MarkSpell& m) {
    Actor actor(spell);
    if (!actor.Present()) return;
    if (actor.Has(2462) && actor.Holds(m.mark)) {
        actor.RaiseMagic(20);
        actor.SkillPopup(2462, u"%s%s");
    }
}

void MarkImpact(CSpell& spell, const MarkSpell& m) {
    Actor actor(spell);
    if (!actor.Present()) return;
    if (actor.Has(2451)) actor.Grant(m.mark);
    if (actor.Has(m.skill)) {
        actor.FrontRowGains(m.buff, m.amount);
        actor.SkillPopup(m.skill, u"%s%s");
    }
}

void PairCast(CSpell& spell, const PairSpell& p) {
    Actor actor(spell);
    if (!actor.Present()) return;
    if (actor.Holds(p.markA) && actor.Holds(p.markB)) {
        actor.RaiseMagic(24);
        actor.SkillPopup(2483, u"%s%s");
    }
}

void PairImpact(CSpell& spell, const PairSpell& p) {
    Actor actor(spell);
    if (!actor.Present()) return;
    // Compared with a roll of 0 to 99, so these are percentages. Each mark rolls separately: at 50
    // both are lost a quarter of the time, at 33 about one time in nine.
    const int chance = actor.Has(2482) ? 33 : 50;
    for (int mark : {p.markA, p.markB}) {
        // The roll is drawn whether or not the mark is held.
        if (SpellRand(99) < chance && actor.Holds(mark)) {
            actor.Buff(mark).value = 0;
            actor.LostPopup(mark, u"%s%s");
        }
    }
    // The wear above happens with or without this skill; only the grant needs it. Buffs 314 and
    // 315 are in no pair's marks, so a grant cannot feed another pair spell.
    if (!actor.Has(2461)) return;
    switch (p.grant) {
    case Grant::Both314And315ByChance:
        // One roll covers both buffs, so they arrive together or not at all.
        if (SpellRand(99) < 50) {
            actor.Grant(314);
            actor.Grant(315);
        }
        break;
    case Grant::Buff314:
        actor.Grant(314);
        break;
    case Grant::Buff315:
        actor.Grant(315);
        break;
    }
}

void SpendImpact(CSpell& spell, int buffId) {
    Actor actor(spell);
    if (actor.Present()) actor.Buff(buffId).value = 0;
}

void Spell173Impact(CSpell& spell) {
    Actor actor(spell);
    if (!actor.Present()) return;
    // A roll never exceeds 99, so 100 always spends the buff, and the popup branch is reached only
    // with skill 2466, where each buff is kept one time in five.
    const int chance = actor.Has(2466) ? 80 : 100;
    for (int buffId : {318, 319}) {
        if (SpellRand(99) < chance) {
            actor.Buff(buffId).value = 0;
            actor.Buff(buffId).turns = 0;
        } else {
            actor.SkillPopup(2466, u"%s%s");
        }
    }
    const int64_t v = actor.Buff(kBuffAllStats).value;
    // The amount never aims past 10: a value of 3 asks for 5, a value of 8 asks for 10 - 8 = 2,
    // and 10 or more asks for nothing.
    if (v < 10) spell.battle->AddBuff(actor.Slot(), kBuffAllStats, v < 6 ? 5 : 10 - v, 0, 1);
}

void Spell174Cast(CSpell& spell) {
    Actor actor(spell);
    if (!actor.Present()) return;
    // Buff 310 maps to element flag 0 and 316 to flag 6. Flags already set on the spell stay set.
    for (int k = 310; k <= 316; ++k)
        if (actor.Holds(k)) spell.elementFlags[k - 310] = 1;
}

void Spell174Impact(CSpell& spell) {
    Actor actor(spell);
    if (!actor.Present()) return;
    for (int k = 310; k <= 316; ++k) {
        if (!actor.Holds(k)) continue;
        if (SpellRand(99) < 25) {
            actor.Buff(k).value = 0;
            actor.Buff(k).turns = 0;
            actor.LostPopup(k, u"%s%s");
        }
    }
    if (actor.Has(2486)) {
        actor.SkillPopup(2486, u"%s%s");
        for (int slot = 0; slot < kFrontSlots; ++slot) {
            if (!spell.UnitAt(slot)) continue;
            // Each element skill the actor has adds its own buff, so an actor with three of them
            // gives every front unit three buffs of 12.
            for (const SkillBuff& e : kElementSkills)
                if (actor.Has(e.skill)) spell.battle->AddBuff(slot, e.buff, 12, 0, 1);
        }
    }
    if (actor.Has(2487)) {
        actor.SkillPopup(2487, u"%s%s");
        for (const SkillBuff& e : kElementSkills)
            if (actor.Has(e.skill)) spell.AddEffect(e.buff, -8, 0, 66);
    }
    if (actor.Has(2488)) {
        // The roll includes 7, so the pick is one of eight buffs, 310 to 317.
        const int k = 310 + SpellRand(7);
        spell.effects[k].amount = 1;
        spell.effects[k].chance = AddSaturate(spell.effects[k].chance, 10000);
    }
}

} // namespace character8rules

void CastRules(CSpell& spell, int id) {
    using namespace character8rules;
    // The rules reach through spell.battle without a check of their own, so this guard has to come
    // first.
    if (!spell.battle) return;
    if (const MarkSpell* m = FindMark(id)) MarkCast(spell, *m);
    if (const PairSpell* p = FindPair(id)) PairCast(spell, *p);
    if (id == 174) Spell174Cast(spell);
}

void ImpactRules(CSpell& spell, int id) {
    using namespace character8rules;
    if (!spell.battle) return;
    if (const MarkSpell* m = FindMark(id)) MarkImpact(spell, *m);
    if (const PairSpell* p = FindPair(id)) PairImpact(spell, *p);
    if (id == 171) SpendImpact(spell, 315);
    if (id == 172) SpendImpact(spell, 314);
    if (id == 173) Spell173Impact(spell);
    if (id == 174) Spell174Impact(spell);
}

} // namespace character8
