// The party's head start when a battle begins: the front row's gauge bonus, the buffs of active provisions in random
// encounters, every member's battle-start skills, and the front-row skills that act at once or call a summon.
#include "battle/ActionRules.h"

#include "dungeon/CDungeon.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace {

using actionrules::kCyan;
using actionrules::kWhite;

// Gives the party its advantages before the fight gets going. ApplyBattleStartEffects handles the
// front row's gauges, then the provisions, then every member's own skills, and last the front
// row's instant skills. Buffs go through AddBuff with turns 0 and record 0, so its caps apply and
// appliedBuffs is untouched; summons are queued as spell 509. Units and enemies must already be in
// their slots, because empty slots are skipped and the enemies present decide whether a summon has
// room.
constexpr int kFrontEnd = SLOT_RESERVE_FIRST;
constexpr int kPartyEnd = SLOT_ENEMY_FIRST;
constexpr int kSummonSpell = 509;
constexpr int kGaugeBonus = 800;

// Provision effect k (item 700 + k) and the buffs it gives every member, in order.
struct ProvisionRow {
    int effect;
    int buffs[2][2]; // {buff, amount}; buff 0 ends the row
};
// Rows are checked one by one and their gifts add up: with effects 3 and 31 both active, buff 50
// gains 6 + 10 = 16.
constexpr ProvisionRow kProvisionRows[] = {
    {3, {{50, 6}, {52, 6}}}, {31, {{50, 10}, {}}}, {32, {{50, 16}, {}}}, {33, {{51, 16}, {}}},
    {34, {{51, 24}, {}}},    {35, {{52, 10}, {}}}, {36, {{52, 16}, {}}}, {37, {{53, 16}, {}}},
    {38, {{53, 24}, {}}},    {39, {{54, 16}, {}}}, {40, {{54, 24}, {}}},
};

// A percent chance: one draw 0..99 below it.
bool Chance(int percent) {
    // 100 passes on every draw and 0 on none, since the draw ends at 99.
    return plat::Rand(99) < percent;
}

} // namespace

void CBattle::ApplyBattleStartEffects() {
    // The sum is formed in 64 bits and saturated, so a high gauge cannot wrap.
    if (PartyHasSkill(2166) >= 1)
        for (int s = 0; s < kFrontEnd; ++s)
            if (units[s]) gauges[s] = SaturateInt(int64_t{gauges[s]} + kGaugeBonus);

    if (battleId == 0 && dungeon)
        for (const ProvisionRow& row : kProvisionRows) {
            if (dungeon->provisionEffects[row.effect] <= 0) continue;
            for (int s = 0; s < kPartyEnd; ++s) {
                if (!units[s]) continue;
                for (const auto& buff : row.buffs)
                    if (buff[0] != 0) AddBuff(s, buff[0], buff[1], 0, 0);
            }
        }

    // Two summons at most, each only while an enemy slot is free; the second counts the first as placed.
    auto queueSummons = [&](int s, int firstChance, int firstPopup, int secondPopup, std::u16string_view format) {
        // A queued summon is not yet in an enemy slot, so CountEnemies misses it and queued stands
        // in for it: with one slot free, a first summon bars the second, while a failed first roll
        // leaves it open. The caller checks the room for the first.
        int queued = 0;
        if (Chance(firstChance)) {
            QueueAction(kSummonSpell, s, s, 1);
            queued = 1;
            if (firstPopup != 0) actionrules::SkillPopup(*this, s, kWhite, format, firstPopup);
        }
        if (HasSkill(s, 3533) >= 1 && CountEnemies() + queued < ENCOUNTER_MAX_ENEMIES && Chance(50)) {
            QueueAction(kSummonSpell, s, s, 1);
            if (secondPopup != 0) actionrules::SkillPopup(*this, s, kWhite, format, secondPopup);
        }
    };

    for (int s = 0; s < kPartyEnd; ++s) {
        if (!units[s]) continue;
        auto has = [&](int skillId) { return HasSkill(s, skillId) >= 1; };
        auto add = [&](int buffId, int64_t amount) { AddBuff(s, buffId, amount, 0, 0); };
        // Reserve members get their buffs silently.
        auto popup = [&](int skillId, actionrules::Colour colour, std::u16string_view format) {
            if (s < kFrontEnd) actionrules::SkillPopup(*this, s, colour, format, skillId);
        };

        if (has(3469)) {
            add(374, 1);
            popup(3469, kWhite, u"%s%s");
        }
        // Highest tier first, and the break stops at it: a member with all three skills gains 4,
        // not 9.
        for (const auto& [skill, amount] : {std::pair{2288, 4}, std::pair{2287, 3}, std::pair{2286, 2}})
            if (has(skill)) {
                add(300, amount);
                popup(skill, kWhite, u"%s%s");
                break;
            }
        for (const auto& [skill, amount] : {std::pair{2768, 3}, std::pair{2767, 2}, std::pair{2766, 1}})
            if (has(skill)) {
                add(333, amount);
                popup(skill, kWhite, u"%s%s");
                break;
            }
        if (has(2452)) {
            // Rand(4) gives five results; 314 is swapped for 317, so the choice is among 310 to
            // 313 and 317.
            int first = 310 + plat::Rand(4);
            if (first == 314) first = 317;
            add(first, 1);
            popup(2452, kWhite, u"%s%s");
            if (has(2453)) {
                bool any = false;
                // Each of the other four buffs has its own 20% roll, about a 59% chance of at
                // least one, and one popup covers them all.
                for (int b : {310, 311, 312, 313, 317})
                    if (b != first && Chance(20)) {
                        add(b, 1);
                        any = true;
                    }
                if (any) popup(2453, kWhite, u"%s%s");
            }
        }
        if (has(3119)) {
            add(357, has(3120) ? 66 : 40);
            popup(3119, kWhite, u"%s%s");
        }
        if (has(3124)) {
            add(358, has(3125) ? 48 : 30);
            popup(3124, kWhite, u"%s%s");
        }
        if (has(3251)) {
            add(365, has(3255) ? 2 : 1);
            add(366, has(3259) ? 2 : 1);
            add(367, has(3263) ? 2 : 1);
        }
        // Members with 3534 summon here, from the reserve too; those without it do so in the
        // front-row loop below. The opposite tests keep a front member from doing both.
        if (has(3531) && has(3534) && CountEnemies() < ENCOUNTER_MAX_ENEMIES)
            queueSummons(s, has(3532) ? 100 : 70, 0, 0, u"%s%s");
        if (has(3551)) {
            int chance = 50;
            if (has(3574)) chance = 70;
            if (has(3576)) chance = 70;
            if (has(3575)) chance = 100;
            if (has(3577)) chance = 100;
            if (Chance(chance)) {
                // The draw gives 378 or 380. Skill 3576 fixes 380 and 3574 fixes 378; being tested
                // last, 3574 wins when both are held.
                int b = 378 + 2 * plat::Rand(1);
                if (has(3576)) b = 380;
                if (has(3574)) b = 378;
                add(b, 1);
                popup(3551, kCyan, u"%s %s");
            }
        }
        if (has(3914)) {
            add(403, has(3915) ? 2 : 1);
            popup(3914, kCyan, u"%s %s");
        }
        if (has(4024)) {
            add(41, 36);
            add(43, 36);
            popup(4024, kCyan, u"%s %s");
        }
        if (has(4029)) {
            add(413, has(4030) ? 2 : 1);
            popup(4029, kCyan, u"%s %s");
        }
        if (has(4073)) {
            int a = 1;
            if (has(4074)) a = 2;
            if (has(4075)) a = 3;
            add(418, a);
            popup(4073, kCyan, u"%s %s");
        }
        // No break here: each skill held counts. AddBuff's follow-ups also run, so a member with
        // 4156 and 4157 gains buffs 426 and 427 and, by 4157, 8 ATK and MAG percent twice.
        for (const auto& [skill, buffId] : {std::pair{4152, 425}, std::pair{4156, 426}, std::pair{4157, 427},
                                            std::pair{4465, 458}, std::pair{4466, 459}})
            if (has(skill)) {
                add(buffId, 1);
                popup(skill, kCyan, u"%s %s");
            }
    }

    for (int s = 0; s < kFrontEnd; ++s) {
        if (!units[s]) continue;
        auto has = [&](int skillId) { return HasSkill(s, skillId) >= 1; };
        if (has(2434)) {
            int chance = 25;
            if (has(2435)) chance = 50;
            if (has(2436)) chance = 75;
            if (has(2437)) chance = 100;
            if (Chance(chance)) {
                // Sets the gauge outright, replacing the bonus of skill 2166.
                gauges[s] = GAUGE_ACT;
                actionrules::SkillPopup(*this, s, kWhite, u"%s%s", 2434);
            }
        }
        if (has(3322) && CountEnemies() < ENCOUNTER_MAX_ENEMIES && Chance(has(3323) ? 100 : 50)) {
            QueueAction(kSummonSpell, s, s, 1);
            actionrules::SkillPopup(*this, s, kWhite, u"%s%s", 3322);
        }
        if (has(3531) && !has(3534) && CountEnemies() < ENCOUNTER_MAX_ENEMIES)
            queueSummons(s, has(3532) ? 100 : 70, 3531, 3533, u"%s%s");
    }
}
