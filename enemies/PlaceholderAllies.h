// Placeholders 9998 and 9999, the allies a party spell puts into a free enemy slot: one unit in two forms that
// differ only in the two spells they cast.
#pragma once

#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"

#include <array>

namespace placeholderallies {

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 3, .maxHp = 90, .atk = 78, .def = 36, .mag = 72, .mnd = 72, .spd = 80, .acc = 100, .eva = 0,
               .exp = 0, .money = 0}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 50, .e2 = 100, .e3 = 100, .e4 = 100, .e5 = 100, .e6 = 200, .e7 = 100, .e8 = 100, .none = 100,
    .a10 = 33, .a11 = 33, .a12 = 33, .a13 = 33, .a14 = 33, .a15 = 33, .a16 = 33,
    .lowerAtk = 33, .lowerDef = 33, .lowerMag = 33, .lowerMnd = 33, .lowerSpd = 33, .lowerAcc = 33, .lowerEva = 33};
// clang-format on

constexpr EnemyBody kBody = {.tags = EnemyTags({5, 11}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = {}, // no drops
                             .silhouette = 0.5};

// The turn rules in order, the first that holds decides: each spell with the party skill it goes with, at a 25 %
// chance, else defend.
constexpr std::array<enemyai::EnemyRule, 3> Rules(int firstSpell, int secondSpell) {
    using namespace enemyai;
    return {If(PartyHasSkill(2856), Chance(25)).Do(Skill(firstSpell).At(Pick(1))),
            If(PartyHasSkill(2857), Chance(25)).Do(Skill(secondSpell).At(Pick(1))), Otherwise(Defend())};
}

} // namespace placeholderallies
