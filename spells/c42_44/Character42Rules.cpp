// Character 42's stock rules: 849 gathers the stocks, the others spend them, and the stance 429 answers hits by 859.
#include "spells/c42_44/Character42Rules.h"

#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>

namespace character42 {

namespace rules42 {

// Buff ids of the three stocks. They must stay consecutive, because Impact847 picks one by adding
// a random offset to kStockA.
constexpr int kStockA = 425;
constexpr int kStockB = 426;
constexpr int kStockC = 427;
constexpr int kStance = 429;
constexpr int kLineActed = 99;

struct EntryRow {
    int classId, buffId, amount, turns, chance;
};

// Build matches rows by classId and adds them in table order, so a class may own several rows. One
// without rows gets no effects from here.
constexpr EntryRow kEntries[] = {
    {.classId = 842, .buffId = 42, .amount = -12, .turns = 0, .chance = 96},
    {.classId = 846, .buffId = 10, .amount = 5000, .turns = 0, .chance = 70},
    {.classId = 846, .buffId = 11, .amount = 2500, .turns = 0, .chance = 70},
    {.classId = 846, .buffId = 12, .amount = 5000, .turns = 0, .chance = 70},
    {.classId = 846, .buffId = 13, .amount = 100, .turns = 0, .chance = 70},
    {.classId = 846, .buffId = 14, .amount = 5000, .turns = 0, .chance = 70},
    {.classId = 846, .buffId = 15, .amount = 5000, .turns = 0, .chance = 70},
    {.classId = 846, .buffId = 16, .amount = 100, .turns = 0, .chance = 70},
    {.classId = 846, .buffId = 40, .amount = -10, .turns = 0, .chance = 70},
    {.classId = 846, .buffId = 41, .amount = -10, .turns = 0, .chance = 70},
    {.classId = 846, .buffId = 42, .amount = -10, .turns = 0, .chance = 70},
    {.classId = 846, .buffId = 43, .amount = -10, .turns = 0, .chance = 70},
    {.classId = 846, .buffId = 44, .amount = -10, .turns = 0, .chance = 70},
    {.classId = 846, .buffId = 45, .amount = -10, .turns = 0, .chance = 70},
    {.classId = 846, .buffId = 46, .amount = -10, .turns = 0, .chance = 70},
    {.classId = 851, .buffId = 89, .amount = -33, .turns = 1, .chance = 10000},
    {.classId = 852, .buffId = 89, .amount = -33, .turns = 1, .chance = 10000},
    {.classId = 852, .buffId = 90, .amount = 33, .turns = 1, .chance = 10000},
};

int CutIn(int classId) {
    return classId == 841 || classId == 842 || classId == 845 ? CUTIN_MEDIUM : CUTIN_SHORT;
}

int Actor(const CSpell& s) {
    return s.battle->actorSlot;
}
int Target(const CSpell& s) {
    return s.battle->targetSlot;
}
bool Has(const CSpell& s, int skillId) {
    return s.battle->HasSkill(Actor(s), skillId) >= 1;
}
int Stock(const CSpell& s, int buffId) {
    return s.battle->GetBuff(Actor(s), buffId);
}
// Takes the amount off through AddBuff without looking at what is held. Rules that need a minimum
// test Stock first.
void Spend(CSpell& s, int buffId, int amount) {
    s.battle->AddBuff(Actor(s), buffId, -amount, 0, 1);
}
void SkillPopup(CSpell& s, int slot, int skillId, std::u16string_view format) {
    s.battle->ShowRulePopup(slot, s.battle->SkillName(skillId), kLineActed, format, 175, 255, 255);
}
// A percent roll: with draws from 0 to 99, a chance of 0 never succeeds and 100 or more always
// does.
bool Roll(int chance) {
    return SpellRand(99) < chance;
}
bool ValidSlot(int slot) {
    return slot >= 0 && slot < UNIT_SLOT_COUNT;
}
// Gives null for a slot outside the table, so callers test the pointer before they read or change
// the damage.
int64_t* Pending(CSpell& s, int slot) {
    return ValidSlot(slot) ? &s.battle->pendingDamage[slot] : nullptr;
}
// damage += damage x num / den in 64 bits, saturating.
void Raise(int64_t& damage, int64_t num, int64_t den) {
    // 500 raised by 40 / 100 becomes 700. A negative amount would become more negative, which is
    // why callers check for at least 1 first.
    damage = AddSaturate64(damage, MulDivSaturate64(damage, num, den));
}
// "<first><number> <last>" at a slot.
void NumberPopup(CSpell& s, int slot, std::u16string_view first, int64_t number, int lastLine, int red, int green,
                 int blue) {
    if (!s.system || !ValidSlot(slot)) return;
    s.system->AddPopupText(CGameSystem::SlotScreenX(slot), CGameSystem::SlotScreenY(slot),
                           s.system->fonts[FONT_EDGE_26], red, green, blue, u"%s%d %s", first, number,
                           s.battle->texts.Get(lastLine));
}

// The tiers of 841 all read stock A, from one held here up to four in Impact841. Neither method
// spends any of it.
void Cast841(CSpell& s) {
    if (Stock(s, kStockA) >= 1) s.AddEffect(42, -10, 0, 80);
    if (Has(s, 4614) && Stock(s, kStockA) >= 3) {
        s.AddEffect(42, 0, 0, 10);
        SkillPopup(s, Actor(s), 4614, u"%s %s");
    }
}

void Impact841(CSpell& s) {
    if (Has(s, 4613) && Stock(s, kStockA) >= 2)
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            int64_t& pending = s.battle->pendingDamage[slot];
            // Looks at every slot, not just the target. A slot qualifies if its buff 42 is
            // negative and it is about to take damage; healing and untouched slots are left alone.
            if (s.battle->GetBuff(slot, 42) < 0 && pending >= 1) {
                Raise(pending, 40, 100);
                SkillPopup(s, slot, 4613, u"%s %s");
            }
        }
    if (Has(s, 4614) && Stock(s, kStockA) >= 4) {
        s.battle->AddBuff(Actor(s), 90, 30, 1, 1);
        SkillPopup(s, Actor(s), 4615, u"%s %s");
    }
}

void Impact842(CSpell& s) {
    // Read before the spend below, so the stock about to be used still counts: with three held,
    // each of the four buffs gets 9.
    const int stacks = Stock(s, kStockA);
    if (Has(s, 4166) && stacks >= 1) {
        for (int id : {40, 41, 42, 43})
            s.battle->AddBuff(Actor(s), id, MulSaturate64(3, stacks), 0, 1);
        SkillPopup(s, Actor(s), 4166, u"%s %s");
    }
    // Outside the skill check, so the cost is paid with or without 4166.
    Spend(s, kStockA, 1);
}

void Impact843(CSpell& s) {
    const int target = Target(s);
    if (Stock(s, kStockB) < 1 || !ValidSlot(target) || s.battle->targetFlags[target] < 1) return;
    const int gauge = s.battle->gauges[target];
    // An eighth in whole numbers: a gauge of 10000 loses 1250 and keeps 8750, while one below 8
    // loses nothing.
    const int taken = gauge / 8;
    s.battle->gauges[target] = gauge - taken;
    if (Roll(33)) Spend(s, kStockB, 1);
    NumberPopup(s, target, s.battle->texts.Get(95), taken, 97, 200, 155, 155);
    if (Has(s, 4172)) {
        const int actor = Actor(s);
        if (ValidSlot(actor)) s.battle->gauges[actor] = AddSaturate(s.battle->gauges[actor], taken);
        // The division comes first and drops the remainder: 1250 / 400 is 3, giving a 30 percent
        // chance, and anything under 400 gives none. This roll is separate from the one above, so
        // a single hit can spend two.
        if (Roll(taken / 400 * 10)) Spend(s, kStockB, 1);
    }
}

void Cast844(CSpell& s) {
    const int target = Target(s);
    // At a gauge of half or less, counting 10000 as full, power grows by a quarter, for example
    // from 120 to 150.
    if (ValidSlot(target) && s.battle->gauges[target] <= 5000) s.power[0] = AddSaturate(s.power[0], s.power[0] / 4);
}

void Impact844(CSpell& s) {
    const int target = Target(s);
    int64_t* pending = Pending(s, target);
    if (pending && Has(s, 4173) && s.battle->gauges[target] < 10000 && *pending >= 1) {
        // The bonus in percent is the missing gauge divided by 100. A gauge of 4000 gives 60, so
        // 500 damage becomes 800. The test for less than 10000 keeps the bonus from turning
        // negative.
        Raise(*pending, (10000 - int64_t{s.battle->gauges[target]}) / 100, 100);
        SkillPopup(s, target, 4173, u"%s %s");
    }
    Spend(s, kStockB, 1);
}

bool HoldsAAndB(const CSpell& s) {
    return Stock(s, kStockA) >= 1 && Stock(s, kStockB) >= 1;
}

void Impact845(CSpell& s) {
    if (Has(s, 4167) && HoldsAAndB(s)) {
        s.battle->AddBuff(Actor(s), 428, 1, 0, 1);
        if (Roll(25)) Spend(s, kStockA, 1);
        if (Roll(25)) Spend(s, kStockB, 1);
        SkillPopup(s, Actor(s), 4167, u"%s %s");
    }
    // Checks the stocks afresh, because the rolls above may just have spent the last of one. The
    // order of the two skills therefore matters.
    if (Has(s, 4168) && HoldsAAndB(s)) {
        // Counts again at each use. With two of A and three of B the damage rises by 50 percent
        // and A is lost at 25 percent; if A goes down, the roll for B is made at 20.
        const auto sum = [&s] { return int64_t{Stock(s, kStockB)} + Stock(s, kStockA); };
        if (int64_t* pending = Pending(s, Target(s)))
            *pending = AddSaturate64(*pending, MulDivSaturate64(*pending, sum() * 10, 100));
        if (SpellRand(99) < sum() * 5) Spend(s, kStockA, 1);
        if (SpellRand(99) < sum() * 5) Spend(s, kStockB, 1);
        SkillPopup(s, Actor(s), 4168, u"%s %s");
    }
}

void Cast846(CSpell& s) {
    const int target = Target(s);
    const int ailments = s.battle->CountAilments(target);
    const int downs = s.battle->CountStatDowns(target);
    // Either kind of weakening is enough. Two ailments and three lowered stats add 20 to the power
    // and 48 to the damage ratio.
    if (!Has(s, 4179) || (ailments <= 0 && downs <= 0)) return;
    s.power[0] = AddSaturate(s.power[0], 10 * ailments);
    s.damageRatio = AddSaturate(s.damageRatio, 16 * downs);
    SkillPopup(s, Actor(s), 4179, u"%s %s");
}

void Impact847(CSpell& s) {
    const int target = Target(s);
    if (Has(s, 4169)) {
        // Three points for each stock held, plus the size of every negative buff from 50 to 56 on
        // the target; subtracting a negative value adds it. Four stocks and lowerings of 5 and 3
        // make 12 + 8 = 20.
        int64_t d = 3 * (int64_t{Stock(s, kStockC)} + Stock(s, kStockB) + Stock(s, kStockA));
        for (int b = 50; b <= 56; ++b)
            if (s.battle->GetBuff(target, b) < 0) d -= s.battle->GetBuff(target, b);
        if (int64_t* pending = Pending(s, target); pending && *pending > 0)
            *pending = AddSaturate64(*pending, MulDivSaturate64(d, *pending, 100));
        // Only the buff is capped at 70; the damage above is raised by the full d percent.
        s.battle->AddBuff(Actor(s), 89, -std::min<int64_t>(d, 70), 1, 1);
        SkillPopup(s, Actor(s), 4169, u"%s %s");
    }
    if (Has(s, 4184) && ValidSlot(target) && s.battle->targetFlags[target] > 0) {
        // Each stock has its own threshold and lowers its own buff. A buff already below -5 is
        // left alone, so a step of 3 starts from -5 at the lowest. This comes after the damage
        // bonus, so the new lowerings don't count towards it.
        const struct { int stock, need, buff; } kLowerings[] = {{kStockA, 4, 51}, {kStockB, 3, 53}, {kStockC, 2, 54}};
        for (const auto& l : kLowerings)
            if (Stock(s, l.stock) >= l.need && s.battle->GetBuff(target, l.buff) >= -5)
                s.battle->AddBuff(target, l.buff, -3, 0, 1);
    }
    // Picks among the three stocks by id, without looking at which are held.
    Spend(s, kStockA + SpellRand(2), 1);
}

void Impact848(CSpell& s) {
    int chance = 50;
    CUnit* actor = s.ActorUnit();
    if (actor && Has(s, 4178) && actor->turnCount >= 1) {
        // With 4178 the turn count replaces the flat 50: 12 turns give 60 percent, 4 turns give
        // 20, and 20 or more make the loss certain. The count is halved only after it has been
        // used.
        chance = std::max(0, SaturateInt(MulSaturate64(5, actor->turnCount)));
        actor->turnCount /= 2;
        SkillPopup(s, Actor(s), 4178, u"%s %s");
    }
    // Rolls for each stock separately, so a hit may cost none, some or all three.
    for (int stock : {kStockA, kStockB, kStockC})
        if (Roll(chance)) Spend(s, stock, 1);
}

bool HoldsNoStock(const CSpell& s) {
    return Stock(s, kStockA) <= 0 && Stock(s, kStockB) <= 0 && Stock(s, kStockC) <= 0;
}

void Cast849(CSpell& s) {
    if (Has(s, 4170) && HoldsNoStock(s)) {
        s.actionValue = AddSaturate(s.actionValue, 2400);
        SkillPopup(s, Actor(s), 4170, u"%s %s");
    }
    // Nothing in the block above changes a stock, so a unit with both skills gets both bonuses in
    // the same cast.
    if (Has(s, 4171) && HoldsNoStock(s)) {
        s.power[0] = AddSaturate(s.power[0], 40);
        s.damageRatio = AddSaturate(s.damageRatio, 40);
        SkillPopup(s, Actor(s), 4171, u"%s %s");
    }
}

void Impact849(CSpell& s) {
    const struct { int stock, chance; } kGrants[] = {{kStockA, 50}, {kStockB, 50}, {kStockC, 25}};
    // Grants only a stock that isn't held, so 849 doesn't build one up beyond its first. The rolls
    // are independent: one use may bring all three or none.
    for (const auto& g : kGrants)
        if (Stock(s, g.stock) <= 0 && Roll(g.chance)) s.battle->AddBuff(Actor(s), g.stock, 1, 0, 1);
}

void Impact850(CSpell& s) {
    CUnit* actor = s.ActorUnit();
    if (!actor) return;
    // Works as a switch: the first use sets the stance and the next removes it. Removal writes the
    // buff entry directly, clearing value and turns together whatever they were.
    UnitBuff& stance = actor->buffs[kStance];
    if (Stock(s, kStance) != 0) {
        // The popup names the stance with the value it had before it was cleared.
        const int64_t before = Stock(s, kStance);
        stance.value = 0;
        stance.turns = 0;
        NumberPopup(s, Actor(s), s.battle->BuffName(kStance), before, 97, 175, 255, 255);
    } else {
        s.battle->AddBuff(Actor(s), kStance, 1, 0, 1);
    }
}

void Impact859(CSpell& s) {
    const bool skilled = Has(s, 4175);
    const CUnit* actor = s.ActorUnit();
    const int64_t* pending = Pending(s, Actor(s));
    // A negative pending amount on the actor's own slot is healing. The chance is the healing as a
    // percentage of maximum HP: 300 out of 1200 gives 25.
    if (skilled && actor && pending && *pending < 0) {
        const int64_t maxHp = actor->stats[STAT_MAX_HP];
        // A unit without a maximum HP is treated as healed by nothing.
        const int64_t share = maxHp >= 1 ? MulDivSaturate64(*pending, -100, maxHp) : 0;
        if (SpellRand(99) < share) Spend(s, kStockB, 1);
    }
    // A second, separate roll. Without the skill exactly one B is spent; with it the two rolls can
    // spend none, one or two.
    if (Roll(skilled ? 60 : 100)) Spend(s, kStockB, 1);
}

void Cast859(CSpell& s) {
    if (!Has(s, 4175)) return;
    s.drainPercent = AddSaturate(s.drainPercent, 5);
    SkillPopup(s, Actor(s), 4175, u"%s %s");
}

} // namespace rules42

// Binds the spell to its battle first and adds effects afterwards. The rules go by classId;
// spellId is only passed on to Bind.
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId) {
    spell.Bind(battle, spellId, param, rules42::CutIn(classId));
    for (const rules42::EntryRow& e : rules42::kEntries)
        if (e.classId == classId) spell.AddEffect(e.buffId, e.amount, e.turns, e.chance);
}

// Changes the spell's own values, such as power, ratio, drain and effects, and spends no stock;
// costs are left to Impact. Classes not listed need nothing at this point.
void Cast(CSpell& spell, int classId) {
    // The helpers use the battle pointer unchecked, so this test, like the one in Impact, must
    // come before any of them.
    if (!spell.battle || !spell.ActorUnit()) return;
    switch (classId) {
    case 841:
        rules42::Cast841(spell);
        break;
    case 844:
        rules42::Cast844(spell);
        break;
    case 846:
        rules42::Cast846(spell);
        break;
    case 849:
        rules42::Cast849(spell);
        break;
    case 859:
        rules42::Cast859(spell);
        break;
    default:
        break;
    }
}

// Works on damage that is already pending, along with gauges and buffs, so it has to run after the
// damage has been worked out.
void Impact(CSpell& spell, int classId) {
    if (!spell.battle || !spell.ActorUnit()) return;
    switch (classId) {
    case 841:
        rules42::Impact841(spell);
        break;
    case 842:
        rules42::Impact842(spell);
        break;
    case 843:
        rules42::Impact843(spell);
        break;
    case 844:
        rules42::Impact844(spell);
        break;
    case 845:
        rules42::Impact845(spell);
        break;
    case 846:
    case 853:
        rules42::Spend(spell, rules42::kStockC, 1);
        break;
    case 847:
        rules42::Impact847(spell);
        break;
    case 848:
        rules42::Impact848(spell);
        break;
    case 849:
        rules42::Impact849(spell);
        break;
    case 850:
        rules42::Impact850(spell);
        break;
    case 851:
        // The cost is a one-in-three chance here, whereas 852 below pays two of the same stock
        // every time.
        if (rules42::Roll(33)) rules42::Spend(spell, rules42::kStockC, 1);
        break;
    case 852:
    case 854:
        rules42::Spend(spell, rules42::kStockC, 2);
        break;
    case 859:
        rules42::Impact859(spell);
        break;
    default:
        break;
    }
}

} // namespace character42
