// The enemy classes' factory functions (one CEnemy_<id>.cpp each) and what every enemy constructor shares.
#pragma once

#include "party/CUnit.h"

#include <climits>
#include <initializer_list>
#include <memory>
#include <span>

class CBattle;

// Builds an enemy of one class for a battle slot under enemyId (the class's own id, or any id without a class of
// its own for the fallback class 101) and the variant, which selects the form (1 the normal one).
using EnemyFactory = std::unique_ptr<CUnit> (*)(CBattle* battle, int slot, int enemyId, int variant);

std::unique_ptr<CUnit> MakeEnemy_00101(CBattle* battle, int slot, int enemyId, int variant);
// The ordinary enemies, the rare enemies, the elites and the placeholder units (Parts 8.101, 8.102).
std::unique_ptr<CUnit> MakeEnemy_00102(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_00103(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_00104(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_00105(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_00106(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_00107(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_00108(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_00109(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_00110(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_00111(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_00112(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_00113(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_00201(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_00202(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_00203(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_00204(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_00205(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_00206(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_00301(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_00302(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_05011(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_05012(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_05013(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_05014(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_05021(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_05997(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_05998(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_05999(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_06011(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_06012(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_06013(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_06021(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_06022(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_09996(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_09997(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_09998(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_09999(CBattle* battle, int slot, int enemyId, int variant);
// The bosses and the companions they summon (Parts 8.101, 8.103).
std::unique_ptr<CUnit> MakeEnemy_07001(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_07003(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_07005(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_07006(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_07008(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_07009(CBattle* battle, int slot, int enemyId, int variant);
std::unique_ptr<CUnit> MakeEnemy_07015(CBattle* battle, int slot, int enemyId, int variant);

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

// The rare enemies 5997..5999 (variant 1): level A (the party's average level), HP 1, ATK, MAG, DEF and MND 10,
// SPD A x A / 10 + 100, ACC 88, EVA 0, no experience and no money. SPD is formed in 64 bits: levels go far past the
// point where A x A leaves an int.
inline void SetRareEnemyStats(CUnit& unit, int averageLevel) {
    unit.SetBaseStats({.level = averageLevel,
                       .maxHp = 1,
                       .atk = 10,
                       .def = 10,
                       .mag = 10,
                       .mnd = 10,
                       .spd = 0,
                       .acc = 88,
                       .eva = 0,
                       .exp = 0,
                       .money = 0});
    unit.stats[STAT_SPD] = int64_t{averageLevel} * averageLevel / 10 + 100;
}

// Tag masks: bit i sets CUnit::tags[i].
constexpr int kEnemyTagCount = 14;
static_assert(sizeof(CUnit::tags) / sizeof(int) == kEnemyTagCount);
constexpr int EnemyTags(std::initializer_list<int> tags) {
    int mask = 0;
    for (int t : tags)
        if (t >= 0 && t < kEnemyTagCount) mask |= 1 << t;
    return mask;
}

// A buff an enemy starts its battles with.
struct EnemyStartBuff {
    int id = 0;
    UnitBuff buff = {};
};

// What an enemy constructor sets after its identity, as the class's data: the unit class, the tags, the base stats
// (the row for the variant, or the rare enemies' party-level rule), the resistances and drops, the pictures (for
// every variant but 0), the silhouette and the starting buffs.
struct EnemyBody {
    int unitClass = UNIT_CLASS_NORMAL;
    int tags = 0;
    std::span<const EnemyVariantStats> stats = {};
    // On: SetRareEnemyStats of the party's average level (1 without a party), for variant 1 only.
    bool partyLevelStats = false;
    EnemyResistRow resists = {};
    EnemyDropRow drops = {};
    double silhouette = 0.0;
    std::span<const EnemyStartBuff> buffs = {};
};

// The whole common construction, SetEnemyIdentity first and the body's parts in the order above.
void BuildEnemy(CUnit& unit, CBattle* battle, int slot, int enemyId, int variant, const EnemyBody& body);
