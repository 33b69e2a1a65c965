// Rare enemies 5997 to 5999 of random encounters: their level and speed follow the party; they differ only in the
// buff they start with and in their turn rules.
#pragma once

#include "enemies/Enemies.h"

#include <span>

namespace rareenemies {

// The row as the tables write it, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyResistRow kResists = {
    .e1 = 100, .e2 = 100, .e3 = 100, .e4 = 100, .e5 = 100, .e6 = 100, .e7 = 100, .e8 = 100, .none = 100,
    .a10 = 0, .a11 = 0, .a12 = 0, .a13 = 0, .a14 = 0, .a15 = 0, .a16 = 0,
    .lowerAtk = 0, .lowerDef = 0, .lowerMag = 0, .lowerMnd = 0, .lowerSpd = 0, .lowerAcc = 0, .lowerEva = 0};
// clang-format on

constexpr EnemyBody Body(std::span<const EnemyStartBuff> buffs) {
    return {.tags = EnemyTags({2, 12, 13}),
            .partyLevelStats = true,
            .resists = kResists,
            .drops = {}, // no drops
            .silhouette = 0.5,
            .buffs = buffs};
}

} // namespace rareenemies
