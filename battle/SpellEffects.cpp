// The impact's effect table: every entry with an amount is rolled for every slot the action reached. Ailments and
// stat lowerings are rolled against the target's resistance, cures and raises need no roll, every other id goes
// through AddBuff on its own chance. The passives that change the rolls or react to them run in the same pass.
#include "battle/CBattle.h"

#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <cstring>

namespace {

constexpr int kLineBuffGained = 98;
constexpr int kLineActed = 99;

constexpr int kAilmentFirst = 10;
constexpr int kAilmentLast = 16;
constexpr int kDeath = 16;
constexpr int kStatFirst = 40;
constexpr int kStatLast = 46;
constexpr int kAccPercent = 45;
constexpr int kFrontDefenceAura = 80;
constexpr int kEnemyDefenceAura = 81;
constexpr int kDamageTakenPercent = 89;
constexpr int kDamageDealtPercent = 90;
constexpr int kImmune = 93;
constexpr int kBlockCharges = 97;
constexpr int kBlockMark = 343;
constexpr int kStatLowMin = -50;
constexpr int kStatHighMax = 100;

bool InRange(int v, int first, int last) {
    return v >= first && v <= last;
}

// x + x * percent / 100 on the 32-bit copies of an entry; the product is formed in 64 bits so no input overflows.
int AddPercent(int x, int64_t percent) {
    // Works away from zero for either sign: 50 raised by 12 percent is 56, and a lowering of -25
    // becomes -28. The division truncates toward zero, so small values may not change at all.
    return SaturateInt(int64_t{x} + int64_t{x} * percent / 100);
}

// Moves the value toward zero: 30 cut by 33 percent is 30 - 9 = 21, and a lowering of -20 cut by
// 20 percent is -16.
int SubPercent(int x, int64_t percent) {
    return SaturateInt(int64_t{x} - int64_t{x} * percent / 100);
}

// The party skill that protects against entry j (a second and third tier follow at +1 and +2), or 0.
int ProtectionSkill(int j) {
    // Indexed by the ailment id minus 10, so 3617 belongs to ailment 14 and 4058 to ailment 16.
    // The special cases for 3620 and 4061 further down depend on these two places.
    static constexpr int kByAilment[] = {3701, 3937, 3026, 4235, 3617, 3756, 4058};
    if (InRange(j, kAilmentFirst, kAilmentLast)) return kByAilment[j - kAilmentFirst];
    if (InRange(j, kStatFirst, kStatLast)) return 4435;
    return 0;
}

struct WhiteOrCyan {
    int r, g, b;
};
constexpr WhiteOrCyan kWhite{255, 255, 255};
constexpr WhiteOrCyan kCyan{175, 255, 255};

} // namespace

// For each target, results go to three places: the unit's buffs, appliedBuffs for what took hold,
// and buffRolls for failed rolls. The rules at the end count appliedBuffs, which this method does
// not clear, so they also see values stored before the call.
void CBattle::ApplySpellEffects() {
    // Cleared even when there is no spell, so no old roll survives. Zero means no failed roll; a
    // failed one stores its final chance, or -1 if that chance was 0.
    std::memset(buffRolls, 0, sizeof buffRolls);
    CSpell* spell = currentSpell.get();
    if (!spell) return;
    const SpellEffectEntry* table = spell->effects;
    const int spellId = spell->spellId;
    const int a = actorSlot;
    // The actor slot may be out of range. Code that reads the actor's own buffs must therefore
    // test this pointer first.
    CUnit* actor = a >= 0 && a < UNIT_SLOT_COUNT ? units[a].get() : nullptr;

    auto popup = [&](int at, int skillId, std::u16string_view format, WhiteOrCyan c) {
        ShowRulePopup(at, SkillName(skillId), kLineActed, format, c.r, c.g, c.b);
    };
    auto actorHas = [&](int skillId) { return HasSkill(a, skillId) >= 1; };
    auto front = [&](int skillId) { return FrontHasSkill(skillId) >= 1; };
    auto partyHas = [&](int skillId) { return PartyHasSkill(skillId) >= 1; };

    // A death that does not take: the unit is back at full HP and its fall lifts the party.
    auto deathRebound = [&](int i) {
        CUnit& unit = *units[i];
        // Both the buff and its record are reset, so a reversed death is not counted as applied by
        // later rules.
        unit.buffs[kDeath].value = 0;
        appliedBuffs[i][kDeath] = 0;
        const int64_t maxHp = unit.stats[STAT_MAX_HP];
        unit.hp = maxHp;
        // The pending damage is replaced by minus max HP, discarding whatever amount was stored
        // for this slot.
        pendingDamage[i] = MulSaturate64(maxHp, -1);
        const bool second = HasSkill(i, 3235) >= 1, third = HasSkill(i, 3236) >= 1;
        // Gives 20 with neither skill, 24 with 3235, 26 with 3236 alone and 30 with both.
        const int enemyRaise = 20 + (second ? 4 : 0) + (third ? 6 : 0);
        for (int e = SLOT_ENEMY_FIRST; e < UNIT_SLOT_COUNT; ++e)
            if (units[e]) AddBuff(e, kEnemyDefenceAura, enemyRaise, 0, 1);
        // The front units gain only with 3235; 3236 lifts their amount from 10 to 15 but does
        // nothing here by itself.
        if (second)
            for (int f = 0; f < SLOT_RESERVE_FIRST; ++f)
                if (units[f]) AddBuff(f, kFrontDefenceAura, third ? 15 : 10, 0, 1);
    };

    bool anyHit = false;
    for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
        if (targetFlags[i] < 1) continue;
        // Set before the unit test, so a targeted slot that is empty still leads to the on-hit
        // passives.
        anyHit = true;
        if (!units[i]) continue;
        bool blocked = false;
        auto own = [&](int skillId) { return HasSkill(i, skillId) >= 1; };

        for (int j = 0; j < SPELL_EFFECT_COUNT; ++j) {
            const SpellEffectEntry& entry = table[j];
            if (entry.amount == 0) continue;
            // Amount and chance are changed on copies. The table is shared by all targets, so
            // writing to it would carry one target's modifiers over to the next.
            int amount = entry.amount;
            int chance = entry.chance;
            const bool ailment = InRange(j, kAilmentFirst, kAilmentLast);
            const bool stat = InRange(j, kStatFirst, kStatLast);
            UnitBuff& target = units[i]->buffs[j];

            if (ailment && entry.amount <= -1) {
                // Cure: no roll.
                if (target.value >= 1) {
                    // The stored amount is negative, so a cure never passes the >= 1 test of the
                    // counts at the end. Nothing is recorded if the target lacked the ailment.
                    appliedBuffs[i][j] = amount;
                    target.value = 0;
                    if (j == 11 && actorHas(3913)) AddBuff(a, 403, 2, 0, 1);
                }
                continue;
            }
            if (stat && entry.amount >= 1) {
                // Raise: no roll, capped above only.
                const int boost = GetSpecialEffect(a, 65);
                // An amount of 20 with a boost of 10 becomes 22. On a stat buff at 90 the sum of
                // 112 is cut to 100, while appliedBuffs keeps the full 22.
                if (boost >= 1) amount = AddPercent(amount, boost);
                appliedBuffs[i][j] = amount;
                target.value = AddSaturate64(target.value, amount);
                if (target.value > kStatHighMax) target.value = kStatHighMax;
                continue;
            }
            // These entries use the table's own amount and chance, so none of the resistance,
            // protection or strength steps below affect them.
            if (!ailment && !stat) {
                if (plat::Rand(99) < entry.chance) AddBuff(i, j, entry.amount, entry.turns, 1);
                continue;
            }

            // ---- Harmful: an ailment inflicted or a stat lowered, rolled against resistance.
            if ((spellId == 401 || spellId == 405) && a >= 0 && a < SLOT_RESERVE_FIRST && i < SLOT_RESERVE_FIRST) {
                amount = 0;
                chance = 0;
            }
            const int protection = ProtectionSkill(j);
            // The first tier must be in front, while the third works from anywhere in the party.
            // The second only deepens the cut from 20 to 33 percent, and does nothing without one
            // of the others.
            if (front(protection) || partyHas(protection + 2)) {
                const int cut = front(protection + 1) ? 33 : 20;
                amount = SubPercent(amount, cut);
                chance = SubPercent(chance, cut);
                // Ailment 14 only. The raise covers buffs 40 to 45 and leaves out 46, and it comes
                // before the roll, so it happens even if the ailment then fails.
                if (front(3620) && protection == 3617) {
                    for (int b = 40; b <= 45; ++b)
                        AddBuff(i, b, 6, 0, 1);
                    popup(i, 3620, u"%s %s", kCyan);
                }
                if (front(4061) && protection == 4058) {
                    const int h = FindFrontSkill(4061);
                    if (h >= 0 && units[h]) {
                        // The holder, who need not be the target, gets back 5 percent of max HP:
                        // 100 of 2000. ChangeHp applies the heal cap, and the slot is tested again
                        // before the MP change.
                        ChangeHp(h, MulDivSaturate64(units[h]->stats[STAT_MAX_HP], 5, 100));
                        if (units[h]) ChangeMp(h, MulDivSaturate64(units[h]->stats[STAT_MAX_MP], 5, 100));
                    }
                }
            }
            // These raises and their popups come before the roll, so the text can appear although
            // the ailment then fails. A chance of 50 becomes 54.
            if (ailment && actorHas(2193)) {
                amount = AddPercent(amount, 12);
                chance = AddPercent(chance, 8);
                popup(i, 2193, u"%s%s", kWhite);
            }
            if (stat && actorHas(2194)) {
                amount = AddPercent(amount, 12);
                chance = AddPercent(chance, 8);
                popup(i, 2194, u"%s%s", kWhite);
            }
            // Needs the actor itself to carry buff 10, and stacks on top of the 2193 raise.
            if (j == 10 && actorHas(3725) && actor && actor->buffs[10].value >= 1) {
                amount = AddPercent(amount, 12);
                chance = AddPercent(chance, 12);
                popup(i, 3725, u"%s%s", kWhite);
            }

            // The actor's special effects: chance per ailment, per group, then the strength.
            struct ChanceEffect {
                // An effect applies to ids in either range. The pair 0, -1 is an empty second
                // range that matches nothing.
                int type, first, last, first2, last2;
            };
            static constexpr ChanceEffect kChanceEffects[] = {
                {45, 10, 10, 0, -1}, {46, 11, 11, 0, -1},  {47, 12, 12, 0, -1},  {48, 13, 13, 0, -1},
                {49, 14, 14, 0, -1}, {50, 15, 15, 0, -1},  {51, 16, 16, 0, -1},  {52, 40, 46, 0, -1},
                {53, 10, 13, 0, -1}, {54, 14, 16, 40, 46}, {55, 10, 16, 40, 46},
            };
            // Matching effects compound, each working on the chance left by the one before.
            // Ailment 14 matches 49, 54 and 55; at 10 each, a chance of 50 goes to 55, 60 and then
            // 66, with each step truncated.
            for (const ChanceEffect& e : kChanceEffects) {
                if (!InRange(j, e.first, e.last) && !InRange(j, e.first2, e.last2)) continue;
                const int total = GetSpecialEffect(a, e.type);
                if (total >= 1) chance = AddPercent(chance, total);
            }
            const int strength = GetSpecialEffect(a, ailment ? 63 : 64);
            if (strength >= 1) amount = AddPercent(amount, strength);

            // The resistances lie in one run of stat indices: ailments 10 to 16 read stats 19 to
            // 25, and stat buffs 40 to 46 read 26 to 32.
            int resist = static_cast<int>(GetStat(i, ailment ? j + 9 : j - 14, 1, 1, 1));
            if (i < SLOT_RESERVE_FIRST) {
                // Ailments 10 to 13 use 2167, everything else rolled here uses 2168. A holder in
                // front gives 20 percent and replaces the party's 10.
                const int skill = InRange(j, 10, 13) ? 2167 : 2168;
                if (front(skill))
                    resist = AddPercent(resist, 20);
                else if (partyHas(skill))
                    resist = AddPercent(resist, 10);
            }
            // Resistance is taken off as points, not as a percent: 60 against 25 leaves 35.
            chance = SaturateInt(int64_t{chance} - resist);
            if (chance < 0) chance = 0;

            if (plat::Rand(99) < chance) {
                // Tested after the draw. An immune target records neither an applied amount nor a
                // failed roll, and none of the reactions below run.
                if (units[i]->buffs[kImmune].value >= 1) continue;
                // Only noted here; the charge is spent after the entry loop, so one charge covers
                // every entry of this action.
                if (units[i]->buffs[kBlockCharges].value >= 1 || units[i]->buffs[kBlockMark].value >= 1) {
                    blocked = true;
                    continue;
                }
                // The strength varies with the draw: an amount of 56 with a draw of 5 gives 56 *
                // 95 / 100 = 53, fraction dropped.
                const int applied = SaturateInt(int64_t{amount} * (plat::Rand(20) + 90) / 100);
                appliedBuffs[i][j] = applied;
                if (ailment) {
                    // The stronger ailment stays; its turns are not touched.
                    if (target.value < applied) target.value = applied;
                    if (j == 11 && actorHas(2512) && actor && actor->buffs[323].value >= 1) {
                        // Despite its name, this is the percent chance that buff 323 is cleared:
                        // 66 with 2514, otherwise 100.
                        const int keep = actorHas(2514) ? 66 : 100;
                        if (plat::Rand(99) < keep)
                            actor->buffs[323].value = 0;
                        else
                            popup(i, 2514, u"%s%s", kWhite);
                    }
                } else {
                    // Lowerings add up to a floor of -50: a buff at -40 hit by -19 stops there,
                    // while appliedBuffs keeps -19.
                    target.value = AddSaturate64(target.value, applied);
                    if (target.value > kStatHighMax) target.value = kStatHighMax;
                    if (target.value < kStatLowMin) target.value = kStatLowMin;
                }

                if (j == kAccPercent && actorHas(2951)) {
                    // Uses the target's total after this hit, not the amount just applied: a total
                    // of -25 gives 25, or 30 with 2961.
                    int64_t x = target.value < 0 ? -target.value : target.value;
                    if (actorHas(2961)) x = x * 6 / 5;
                    AddBuff(a, 352, x, 0, 1);
                }
                if (spellId == 403 && actorHas(3063) && (j == 12 || j == 13)) {
                    AddBuff(a, kDamageTakenPercent, -20, 1, 1);
                    AddBuff(a, kDamageDealtPercent, 20, 1, 1);
                    popup(a, 3063, u"%s %s", kCyan);
                }
                if (spellId == 403 && actorHas(3076) && j == kDeath) {
                    AddBuff(a, kDamageTakenPercent, -33, 1, 1);
                    AddBuff(a, kDamageDealtPercent, 33, 1, 1);
                    popup(a, 3076, u"%s %s", kCyan);
                }
                // Must follow the lines that store the death, since the rebound works by erasing
                // them.
                if (own(3234) && j == kDeath) {
                    popup(i, 3234, u"%s %s", kCyan);
                    deathRebound(i);
                }
                if (spellId == 661 && actorHas(3711) && j == 10) {
                    AddBuff(a, kDamageTakenPercent, -20, 1, 1);
                    popup(a, 3711, u"%s %s", kCyan);
                }
                if (actorHas(3713) && j == 10) {
                    // Half of the applied strength, truncated: 53 gives 26. An actor with both
                    // skills gets only this effect, as the 3714 branch excludes 3713.
                    appliedBuffs[i][391] = applied / 2;
                    AddBuff(i, 391, applied / 2, 0, 1);
                    popup(i, 3713, u"%s %s", kCyan);
                }
                if (actorHas(3714) && !actorHas(3713) && j == 10) {
                    appliedBuffs[i][392] = applied / 2;
                    AddBuff(i, 392, applied / 2, 0, 1);
                    popup(i, 3714, u"%s %s", kCyan);
                }
                if (actorHas(3913) && j == 11) AddBuff(a, 403, 1, 0, 1);
                continue;
            }

            // ---- Failed roll
            buffRolls[i][j] = chance != 0 ? chance : -1;
            // A second way back, for a death that failed its roll. It uses the table's chance, not
            // the resisted one: 45 gives 45 with 3238 and 22 without.
            if (own(3237) && j == kDeath) {
                const int rebound = own(3238) ? entry.chance : entry.chance / 2;
                if (plat::Rand(99) < rebound) {
                    popup(i, 3237, u"%s %s", kCyan);
                    deathRebound(i);
                }
            }
            if (spellId == 661 && actorHas(3712) && j == 10) {
                AddBuff(a, kDamageDealtPercent, 30, 1, 1);
                popup(a, 3712, u"%s %s", kCyan);
            }
            if (spellId == 743 && j == 11) {
                int stacks = 1;
                // The extra draw is made only if the actor has 3911.
                if (actorHas(3911) && plat::Rand(99) < 25) stacks = 2;
                AddBuff(a, 403, stacks, 0, 1);
                if (system && a >= 0 && a < UNIT_SLOT_COUNT)
                    system->AddPopupText(CGameSystem::SlotScreenX(a), CGameSystem::SlotScreenY(a),
                                         system->fonts[FONT_EDGE_26], kCyan.r, kCyan.g, kCyan.b, u"%s%d %s",
                                         BuffName(403), stacks, texts.Get(kLineBuffGained));
            }
        }

        // A blocking buff spends at most one charge per action, however many entries it stopped.
        if (blocked) {
            UnitBuff* buffs = units[i]->buffs;
            // Charges are used up before the mark, and the mark is touched only when no charge is
            // left.
            if (buffs[kBlockCharges].value >= 1) {
                buffs[kBlockCharges].value -= 1;
                ShowRulePopup(i, BuffName(kBlockCharges), kLineActed, u"%s %s", kWhite.r, kWhite.g, kWhite.b);
            } else if (buffs[kBlockMark].value >= 1) {
                // This is the percent chance of losing a point of the mark: 25 for slots before
                // the enemies when the party has 2807, otherwise 100. The popup shows either way.
                const int keep = partyHas(2807) && i < SLOT_ENEMY_FIRST ? 25 : 100;
                if (plat::Rand(99) < keep) buffs[kBlockMark].value -= 1;
                ShowRulePopup(i, BuffName(kBlockMark), kLineActed, u"%s %s", kWhite.r, kWhite.g, kWhite.b);
            }
        }
    }

    if (anyHit) ApplyOnHitPassives();

    // ---- Action-wide rules
    auto countHitWith = [&](int buffId) {
        int n = 0;
        // Counts targets on which the buff took hold with a positive amount. Blocked, immune and
        // failed entries store nothing, so they do not add to it.
        for (int k = 0; k < UNIT_SLOT_COUNT; ++k)
            if (targetFlags[k] >= 1 && appliedBuffs[k][buffId] >= 1) ++n;
        return n;
    };
    if (actorHas(3473) && spellId == 563 && countHitWith(13) >= 1) {
        AddBuff(a, kDamageTakenPercent, -15, 1, 1);
        // Shown under 3474's name, whether or not the actor has it.
        popup(a, 3474, u"%s %s", kCyan);
    }
    if (actorHas(3476) && spellId == 564 && countHitWith(13) >= 1) {
        // Changes the current spell itself, so the raised value stays on it after this method
        // returns.
        spell->actionValue = AddSaturate(spell->actionValue, 3000);
        popup(a, 3476, u"%s %s", kCyan);
    }
    // The reverse case: the spell carried ailment 14 but it took hold on no target.
    if (actorHas(3424) && table[14].amount >= 1 && countHitWith(14) == 0) {
        AddBuff(a, 373, 1, 0, 1);
        popup(a, 3424, u"%s %s", kCyan);
    }
    if (actorHas(3427) && table[14].amount >= 1) {
        const int n = countHitWith(14);
        // 3429 only improves 3427. With three targets afflicted the actor gains 3 with it and 1
        // without; a single target gives 1 either way.
        if (n >= 2 && actorHas(3429)) {
            AddBuff(a, 372, n, 0, 1);
            popup(a, 3429, u"%s %s", kCyan);
        } else if (n >= 1) {
            AddBuff(a, 372, 1, 0, 1);
            popup(a, 3427, u"%s %s", kCyan);
        }
    }
}
