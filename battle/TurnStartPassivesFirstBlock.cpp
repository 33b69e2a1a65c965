// The first block of the turn-start passives: skills 3464 to 2621, then the HP regeneration.
#include "battle/TurnStartPassives.h"

#include <algorithm>

using namespace turnstartpassives;

namespace {

int64_t Abs64(int64_t v) {
    if (v >= 0) return v;
    return v == INT64_MIN ? INT64_MAX : -v;
}

// A boon on the turn's unit (on its upgraded chance) and its front-row form (per member, on a fixed chance); both
// only while the receiver does not hold the buff.
struct BoonRow {
    int selfSkill, upgrade, frontSkill, frontChance, buff;
};
constexpr BoonRow kBoons[] = {{2552, 2553, 2554, 20, 324}, {2556, 2557, 2558, 33, 325}};

// The front row gains a tiered modifier, each member announcing it.
struct FrontGrantRow {
    int skill;
    Tiered amount;
    int buff;
};
const FrontGrantRow kFrontGrants[] = {{2291, {5, {{2292, 8}}}, 41}, {2416, {4, {{2417, 6}}}, 44}};

// The stacks of buff 309 raise a modifier, doubled by the upgrade.
struct StackGrantRow {
    int skill, upgrade, buff;
};
constexpr StackGrantRow kStackGrants[] = {{2420, 2421, 46}, {2422, 2423, 44}};

constexpr int kBoonBuffs[] = {310, 311, 312, 313, 317};

bool HasAilment(const Turn& t, int s) {
    for (int b : {10, 11, 14, 15})
        if (t.ValueAt(s, b) >= 1) return true;
    return false;
}

void FirstBlock(const Turn& t) {
    CBattle& battle = t.battle;
    const int slot = t.slot;

    // 1: lowered MND sinks further on both sides; no floor.
    if (t.Has(3464)) {
        const int64_t p = t.Has(3465) ? 16 : 10;
        t.ForFrontAndEnemySlots([&](int s) {
            if (!battle.units[s] || battle.units[s]->buffs[43].value > -7) return;
            int64_t& v = battle.units[s]->buffs[43].value;
            v = AddSaturate64(v, -(MulDivSaturate64(Abs64(v), p, 100)));
            t.SkillPopup(s, {false, s < kFrontEnd ? kRose : kCyan, u"%s%s"}, 3464);
        });
    }
    // 2
    if (t.Has(3466)) {
        int n = 0;
        t.ForFrontAndEnemySlots([&](int s) { n += battle.GetBuff(s, 43) <= -25 ? 1 : 0; });
        if (n >= 1) {
            t.Add(374, n);
            t.CountPopup(slot, kWhite, u"%s%d %s", 374, n, kTextGained);
        }
    }
    // 3: the enemies' lowered MND sinks, down to -50.
    if (t.Has(2216))
        t.ForEnemies([&](int e) {
            int64_t& v = battle.units[e]->buffs[43].value;
            if (v > -7) return;
            v = std::max<int64_t>(AddSaturate64(v, -(MulDivSaturate64(Abs64(v), 16, 100))), -50);
            t.SkillPopup(e, kFirstSkill, 2216);
        });
    // 4
    if (t.Has(2217))
        t.ForEnemies([&](int e) {
            UnitBuff* buffs = battle.units[e]->buffs;
            if (buffs[43].value > -25 || buffs[53].value < -11) return;
            buffs[53].value -= 1;
            t.SkillPopup(e, kFirstSkill, 2217);
        });
    // 5
    if (t.Has(2506) && t.Buff(321) == 0 && Chance(20)) {
        if (t.Has(2507))
            battle.AddBuff(slot, 321, 8, 100, 0);
        else
            battle.AddBuff(slot, 321, 16, 5, 0);
        t.SkillPopup(slot, kFirstSkill, 2506);
    }
    // 6: the popup comes first, enemies or not.
    if (t.Has(2509)) {
        t.SkillPopup(slot, kFirstSkill, 2509);
        const int64_t d = t.Has(2510) ? -4 : -3;
        int c = 0;
        t.ForEnemies([&](int e) {
            t.AddAt(e, 44, d);
            if (t.Has(2511) && t.ValueAt(e, 44) <= -25) {
                t.Add(323, 1);
                ++c;
            }
        });
        if (c >= 1) t.CountPopup(slot, kWhite, u"%s%d%s", 323, c, kTextGained);
    }
    // 7: ailments and lowered modifiers of the front row ease to three quarters.
    if (t.Has(2221)) {
        bool found = false;
        t.ForFront([&](int f) {
            UnitBuff* buffs = battle.units[f]->buffs;
            auto ease = [&](int64_t& v) {
                v = MulDivSaturate64(v, 3, 4);
                found = true;
            };
            for (int b : {14, 15})
                if (buffs[b].value >= 1) ease(buffs[b].value);
            for (int b = 40; b <= 46; ++b)
                if (buffs[b].value < 0) ease(buffs[b].value);
        });
        if (found) {
            if (t.Has(2222)) {
                for (int b = 50; b <= 54; ++b)
                    if (t.Value(b) < 10) t.Add(b, 2);
                t.SkillPopup(slot, kFirstSkill, 2222);
            } else {
                for (int b = 40; b <= 44; ++b)
                    t.Add(b, 8);
                t.SkillPopup(slot, kFirstSkill, 2221);
            }
        }
    }
    // 8
    if (t.Has(2276) && t.Value(301) >= 1 && t.Value(59) < 10) {
        t.Add(59, 1);
        t.SkillPopup(slot, kFirstSkill, 2276);
    }
    // 9, 10
    for (const FrontGrantRow& row : kFrontGrants) {
        if (!t.Has(row.skill)) continue;
        const int64_t a = t.Pick(row.amount);
        t.ForFront([&](int f) {
            t.AddAt(f, row.buff, a);
            t.SkillPopup(f, kFirstSkill, row.skill);
        });
    }
    // 11: recorded, silent.
    if (t.Has(2321) && Chance(t.Has(2322) ? 40 : 25)) battle.AddBuff(slot, 303, 1, 0, 1);
    // 12, 13: read buff 309 before row 14 raises it.
    for (const StackGrantRow& row : kStackGrants) {
        const int64_t v = t.Value(309);
        if (!t.Has(row.skill) || v < 1) continue;
        t.Add(row.buff, t.Has(row.upgrade) ? MulSaturate64(v, 2) : v);
        t.SkillPopup(slot, kFirstSkill, row.skill);
    }
    // 14
    if (t.Has(2418)) {
        int n = 0;
        for (int f = 0; f < kFrontEnd; ++f)
            n += battle.GetBuff(f, 44) >= 50 ? 1 : 0;
        if (n >= 1) {
            t.Add(309, n);
            t.CountPopup(slot, kWhite, u"%s%d%s", 309, n, kTextGained);
        }
    }
    // 15: one of five boons (never 314).
    if (t.Has(2454) && Chance(33)) {
        int b = 310 + plat::Rand(4);
        if (b == 314) b = 317;
        if (t.Value(b) == 0) {
            t.Add(b, 1);
            t.Announced(kFirstBuff, slot, 0, b);
        }
    }
    // 16
    if (t.Has(2455))
        for (int b : kBoonBuffs)
            if (Chance(8) && t.Value(b) == 0) {
                t.Add(b, 1);
                t.Announced(kFirstBuff, slot, 0, b);
            }
    // 17..20
    for (const BoonRow& row : kBoons) {
        if (t.Has(row.selfSkill) && t.Value(row.buff) == 0 && Chance(t.Has(row.upgrade) ? 50 : 33)) {
            t.Add(row.buff, 2);
            t.SkillPopup(slot, kSkillWhite, row.selfSkill);
        }
        if (t.Has(row.frontSkill))
            t.ForFront([&](int f) {
                if (battle.GetBuff(f, row.buff) != 0 || !Chance(row.frontChance)) return;
                t.AddAt(f, row.buff, 2);
                t.SkillPopup(f, kSkillWhite, row.frontSkill);
            });
    }
    // 21
    if (t.Has(2570)) {
        int64_t sum = 0;
        for (int b = 40; b <= 46; ++b)
            sum = AddSaturate64(sum, std::max<int64_t>(t.Value(b), 0));
        if (sum >= (t.Has(2573) ? 96 : 120)) {
            t.Add(328, 1);
            t.Announced(kFirstBuff, slot, 0, 328);
        }
    }
    // 22: raises buff 330 before row 23 reads it.
    if (t.Has(2601)) {
        t.Add(330, 1);
        t.BuffPopup(slot, kWhite, u"%s1%s", 330, kTextGained);
    }
    // 23
    if (t.Has(2618) && t.Value(330) >= 1) {
        t.Add(44, MulSaturate64(t.Value(330), t.Has(2619) ? 3 : 2));
        t.SkillPopup(slot, kFirstSkill, 2618);
    }
    // 24: one point, or with the upgrade one more per further ailing unit on a chance.
    if (t.Has(2621)) {
        int n = 0;
        t.ForFrontAndEnemySlots([&](int s) { n += battle.units[s] && HasAilment(t, s) ? 1 : 0; });
        int k = 0;
        int named = 2621;
        if (n >= 2 && t.Has(2622)) {
            k = 1;
            for (int i = 1; i < n; ++i)
                k += Chance(33) ? 1 : 0;
            named = 2622;
        } else if (n >= 1) {
            k = 1;
        }
        if (k >= 1) {
            t.Add(330, k);
            actionrules::Popup(battle, slot, kWhite, u"%s : %s%d%s", battle.SkillName(named), battle.BuffName(330), k,
                               battle.texts.Get(kTextActed));
        }
    }
    // 25, 26: regeneration, shown by the closing popup.
    if (CUnit* self = t.Self(); self && self->hp < t.MaxHp()) {
        if (t.Has(2683))
            t.Regenerate(t.Has(2684) ? 1 : 2);
        else if (t.FrontHas(2685))
            t.Regenerate(t.FrontHas(2687) ? 5 : (t.FrontHas(2686) ? 8 : 11));
    }
}

} // namespace

// The first block: skills 3464 to 2621, then the HP regeneration of skills 2683 and 2685.
void CBattle::TurnStartPassivesFirstBlock(int slot, int64_t& turnHpChange) {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot]) return;
    FirstBlock(Turn(*this, slot, turnHpChange));
}
