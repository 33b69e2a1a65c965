// The enemy classes' factory functions (one CEnemy_<id>.cpp each) and what every enemy constructor shares.
#pragma once

#include "party/CUnit.h"

#include <climits>
#include <memory>
#include <span>

class CBattle;

// Builds an enemy of one class for a battle slot under enemyId (the class's own id, or any id without a class of
// its own for the fallback class 101) and the variant, which selects the form (1 the normal one).
using EnemyFactory = std::unique_ptr<CUnit> (*)(CBattle* battle, int slot, int enemyId, int variant);

std::unique_ptr<CUnit> MakeEnemy_00101(CBattle* battle, int slot, int enemyId, int variant);

// Construction step every enemy class starts with: the links, slot, id and the name (Enemy.tsv line enemyId, both
// the full and the short name, borrowed from the battle's text table).
void SetEnemyIdentity(CUnit& unit, CBattle* battle, int slot, int enemyId);

// The variants a row of an enemy's stat table applies to, from..to inclusive.
struct VariantRange {
    int from = INT_MIN;
    int to = INT_MAX;
    constexpr bool Holds(int variant) const { return variant >= from && variant <= to; }
};
constexpr VariantRange VariantIs(int v) {
    return {v, v};
}
constexpr VariantRange VariantAtLeast(int v) {
    return {v, INT_MAX};
}
constexpr VariantRange VariantAtMost(int v) {
    return {INT_MIN, v};
}

// One row of an enemy's stat table by variant. A class keeps its rows in a constexpr table, in table order:
//   constexpr EnemyVariantStats kStats[] = {
//       {.when = VariantIs(1), .stats = {.level = 12, .maxHp = 299, ...}},
//       {.when = VariantAtLeast(2), .stats = {.level = 18, .maxHp = 412, ...}},
//   };
struct EnemyVariantStats {
    VariantRange when;
    EnemyStatsRow stats;
};

// The first row whose range holds the variant (rows may overlap: the earlier one wins), or null.
constexpr const EnemyStatsRow* StatsForVariant(std::span<const EnemyVariantStats> rows, int variant) {
    for (const EnemyVariantStats& row : rows)
        if (row.when.Holds(variant)) return &row.stats;
    return nullptr;
}

// Sets the base stats of the row for the variant; without one the unit keeps its base values (level 1, stats 0).
inline void SetVariantStats(CUnit& unit, std::span<const EnemyVariantStats> rows, int variant) {
    if (const EnemyStatsRow* row = StatsForVariant(rows, variant)) unit.SetBaseStats(*row);
}
