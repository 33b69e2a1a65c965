// Formation passives: front-row bonuses that depend on which characters stand in the front row or the reserve,
// kept in buffs 982..999 and rebuilt from scratch whenever the formation may have changed.
#include "battle/CBattle.h"

#include "party/CUnit.h"
#include "system/SafeMath.h"

#include <initializer_list>

namespace {

constexpr int kPassiveFirst = 900;
constexpr int kPassiveLast = 999;
constexpr int64_t kPassiveTurns = 100;
constexpr int kRowFront = 1;
constexpr int kRowReserve = 2;

// A skill pair whose first skill sets the buff and whose second raises it, both needing one character in a row.
struct PairRule {
    int setSkill, raiseSkill;
    int character, row;
    int buffId;
    int setValue, raiseValue;
};
constexpr PairRule kPairRules[] = {
    {2334, 2335, 13, kRowReserve, 995, 10, 10},
    {2729, 2730, 5, kRowReserve, 994, 20, 13},
    {2579, 2580, 41, kRowFront, 993, 15, 15},
    {4137, 4138, 10, kRowFront, 992, 8, 16},
};

// A group bonus: with skill S (S+1, S+2 for the later levels) the unit gains v x (n - 1), n the number of the
// group's characters in the front row.
struct GroupRule {
    int skill;
    int values[3]; // 0 where the level does not exist
    int characters[5];
    int buffId;
};
constexpr GroupRule kGroupRules[] = {
    {3788, {10, 16, 20}, {9, 26, 33, 34}, 990}, {2489, {6, 9, 12}, {4, 8, 22, 21, 46}, 989},
    {4054, {10, 16, 20}, {25, 40}, 988},        {2691, {8, 12, 16}, {16, 17, 12}, 987},
    {3481, {8, 12, 16}, {28, 35, 45}, 986},     {2992, {8, 12, 16}, {18, 19, 20}, 985},
    {4251, {8, 12, 15}, {14, 29, 43, 44}, 984}, {3581, {7, 11, 14}, {30, 31, 32}, 983},
    {4039, {10, 16, 0}, {37, 39}, 982},
};

} // namespace

void CBattle::RebuildFormationPassives() {
    for (auto& unit : units) {
        if (!unit) continue;
        for (int b = kPassiveFirst; b <= kPassiveLast; ++b)
            unit->buffs[b].value = unit->buffs[b].turns = 0;
    }

    for (int f = 0; f < SLOT_RESERVE_FIRST; ++f) {
        if (!units[f]) continue;
        UnitBuff* buffs = units[f]->buffs;
        auto has = [&](int skillId) { return HasSkill(f, skillId) >= 1; };
        auto set = [&](int buffId, int64_t v) {
            buffs[buffId].value = v;
            buffs[buffId].turns = kPassiveTurns;
        };
        auto raise = [&](int buffId, int64_t v) {
            buffs[buffId].value = AddSaturate64(buffs[buffId].value, v);
            buffs[buffId].turns = kPassiveTurns;
        };

        if (has(2176) && GetPartyRow(3) == kRowFront)
            set(998, 1);
        else if (has(2175) && GetPartyRow(3) == kRowFront)
            set(999, 1);
        if (has(2236) && GetPartyRow(2) == kRowFront)
            set(996, 1);
        else if (has(2235) && GetPartyRow(2) == kRowFront)
            set(997, 1);

        for (const PairRule& rule : kPairRules) {
            const bool inRow = GetPartyRow(rule.character) == rule.row;
            if (has(rule.setSkill) && inRow) set(rule.buffId, rule.setValue);
            if (has(rule.raiseSkill) && inRow) raise(rule.buffId, rule.raiseValue);
        }

        // Alone among its kin anywhere in the party.
        if (has(3737)) {
            int v = 8;
            if (has(3738)) v = 12;
            if (has(3739)) v = 16;
            int n = 0;
            for (int c : {9, 26, 33, 34})
                if (GetPartyRow(c) >= kRowFront) ++n;
            if (n == 1) raise(991, v);
        }

        for (const GroupRule& rule : kGroupRules) {
            if (!has(rule.skill)) continue;
            int v = rule.values[0];
            for (int level = 1; level < 3; ++level)
                if (rule.values[level] != 0 && has(rule.skill + level)) v = rule.values[level];
            int n = 0;
            for (int c : rule.characters)
                if (c != 0 && GetPartyRow(c) == kRowFront) ++n;
            if (n >= 2) raise(rule.buffId, int64_t{v} * (n - 1));
        }
    }
}
