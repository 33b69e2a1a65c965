// Levels, experience, money, boost prices and characters joining the roster.
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr int64_t kExpPerLevelCap = 900000000000LL;
constexpr int64_t kBoostCostCap = 999999999999LL;
constexpr int64_t kPartyTotalLimit = 100000000000000000LL; // 10^17: the first value past MAX_PARTY_TOTAL
// Levels above this grant no more skill points.
constexpr int kLastRewardingLevel = 1000;

// Saved values may be anything: the arithmetic saturates instead of overflowing.
int64_t SubSat(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? INT64_MAX : INT64_MIN;
    return r;
}

// amount x factor / 100 computed exactly, then saturated.
int64_t ScalePercent(int64_t amount, int64_t percent) {
    __extension__ typedef __int128 Wide;
    const Wide r = static_cast<Wide>(amount) * percent / 100;
    if (r > INT64_MAX) return INT64_MAX;
    if (r < INT64_MIN) return INT64_MIN;
    return static_cast<int64_t>(r);
}

// Truncation toward zero that stays defined for values an int64 cannot hold.
int64_t TruncToInt64(double v) {
    if (!(v == v)) return 0;
    if (v >= 9.2e18) return INT64_MAX;
    if (v <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(v);
}

// Tree-M points that reaching level L grants.
int TreePointsForLevel(int64_t L) {
    int points = 0;
    if (L >= 1 && L <= 20) points += 1;
    if (L >= 21 && L <= 100 && L % 2 == 0) points += 1;
    if (L >= 101 && L <= 300 && L % 3 == 0) points += 1;
    if (L >= 301 && L <= 500 && L % 4 == 0) points += 1;
    if (L >= 10 && L <= kLastRewardingLevel && L % 10 == 0) points += 2;
    return points;
}

} // namespace

void CParty::GainLevels(int id, int levels) {
    CCharacter* c = Character(id);
    if (!c) return;
    c->level = std::min(AddSaturate(c->level, levels), MAX_CHARACTER_LEVEL);
    c->RecalcStats(1, id == 0 ? 1 : 0, 0, 0, 0);
    if (c->rewardedLevel < c->level) {
        // Levels are only ever rewarded once: a level lost and regained grants nothing again.
        const int64_t first = c->rewardedLevel < 0 ? 1 : static_cast<int64_t>(c->rewardedLevel) + 1;
        const int64_t last = c->level < kLastRewardingLevel ? c->level : kLastRewardingLevel;
        int64_t points = c->treeMPoints;
        for (int64_t L = first; L <= last; ++L)
            points += TreePointsForLevel(L);
        c->treeMPoints = SaturateInt(points);
        c->rewardedLevel = c->level;
    }
}

void CParty::AddExp(int id, int64_t amount, int useBonus) {
    CCharacter* c = Character(id);
    if (!c) return;
    int64_t factor = 100;
    const int bonus = GetSpecialEffect(id, 172);
    if (useBonus >= 1 && bonus >= 1) factor = 100 + static_cast<int64_t>(bonus);
    c->exp = AddSaturate64(c->exp, ScalePercent(amount, factor));
}

void CParty::AddMoney(int64_t amount) {
    if (totalMoney < MAX_PARTY_TOTAL) totalMoney = AddSaturate64(totalMoney, amount);
    if (totalMoney >= kPartyTotalLimit) totalMoney = MAX_PARTY_TOTAL;
    money = AddSaturate64(money, amount);
    if (money >= kPartyTotalLimit) money = MAX_PARTY_TOTAL;
}

void CParty::RestoreMp(int id, int amount) {
    if (id < 1 || id > PLAYABLE_CHARACTER_COUNT) return;
    CCharacter* c = Character(id);
    if (!c) return;
    int64_t mp = AddSaturate64(c->mp, amount);
    if (mp > c->stats[STAT_MAX_MP]) mp = c->stats[STAT_MAX_MP];
    c->mp = mp < 0 ? 0 : mp;
}

void CParty::RestoreTp(int id, int amount) {
    if (id < 1 || id > PLAYABLE_CHARACTER_COUNT) return;
    CCharacter* c = Character(id);
    if (!c) return;
    int64_t tp = AddSaturate64(c->tp, amount);
    if (tp > c->stats[STAT_MAX_TP]) tp = c->stats[STAT_MAX_TP];
    c->tp = tp < 0 ? 0 : tp;
}

int64_t CParty::GetExpToNext(int level, int rate) const {
    // The order of the floating-point steps is part of the result: level 9 costs 229, not 230.
    const int64_t a = (static_cast<int64_t>(level) + 1) * 5;
    const int64_t b = TruncToInt64(static_cast<double>(a) * (1.0 + level * 0.4));
    const int64_t c = TruncToInt64(static_cast<double>(b) * rate / 100.0);
    return c > kExpPerLevelCap ? kExpPerLevelCap : c;
}

int64_t CParty::GetExpForLevels(int level, int count, int rate) const {
    int64_t sum = 0;
    for (int64_t i = 0; i < count; ++i) {
        const int64_t L = level + i;
        if (L > INT_MAX) break;
        const int64_t step = GetExpToNext(static_cast<int>(L), rate);
        // Past the cap every further level costs the cap (the cost grows with the level), so the rest is a product.
        if (step == kExpPerLevelCap) return AddSaturate64(sum, MulSaturate64(kExpPerLevelCap, count - i));
        if (step == 0 && rate == 0) break;
        sum = AddSaturate64(sum, step);
        if (sum == INT64_MIN || sum == INT64_MAX) break;
    }
    return sum;
}

int CParty::CountAffordableLevels(int id) const {
    const CCharacter* c = Character(id);
    if (!c) return 0;
    int64_t e = c->exp;
    int64_t n = 0;
    while (static_cast<int64_t>(c->level) + n < MAX_CHARACTER_LEVEL) {
        const int64_t cost = GetExpToNext(static_cast<int>(c->level + n), c->expRate);
        // A level that costs nothing would be affordable forever: such a rate buys no levels.
        if (cost <= 0 || e < cost) break;
        if (cost == kExpPerLevelCap) {
            n += std::min<int64_t>(e / cost, int64_t{MAX_CHARACTER_LEVEL} - c->level - n);
            break;
        }
        e -= cost;
        ++n;
    }
    return SaturateInt(n);
}

int64_t CParty::GetBoostCost(int bought, int rate) const {
    const int64_t c1 = (static_cast<int64_t>(bought) + 2) * 250 / 100;
    const int64_t c2 = MulDivSaturate64(c1, rate, 100);
    const int64_t cost = AddSaturate64(c2, MulSaturate64(c2 / 115, bought));
    return cost > kBoostCostCap ? kBoostCostCap : cost;
}

void CParty::JoinCharacter(int id) {
    CCharacter* c = Character(id);
    if (!c || joined[id] != 0) return;
    joined[id] = 1;
    // A late joiner arrives with the party's lifetime experience, less what its present level stands for.
    int64_t e = totalExp;
    if (c->level >= 2) e = SubSat(e, GetExpForLevels(1, c->level - 1, c->expRate));
    c->exp = e < 0 ? 0 : e;
    c->RecalcStats(1, 0, 0, 0, 0);
}
