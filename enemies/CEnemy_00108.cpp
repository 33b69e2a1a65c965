// Enemy 108: summons enemies 102 every fourth turn (skill 1750) and, with four of them, becomes enemy 5014 (1771).
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00108 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 8, .maxHp = 192, .atk = 276, .def = 181, .mag = 20, .mnd = 90, .spd = 32, .acc = 80, .eva = 0,
               .exp = 7, .money = 11}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 66, .e2 = 66, .e3 = 100, .e4 = 240, .e5 = 70, .e6 = 120, .e7 = 100, .e8 = 160, .none = 100,
    .a10 = 48, .a11 = 0, .a12 = 0, .a13 = 48, .a14 = 48, .a15 = 0, .a16 = 0,
    .lowerAtk = 12, .lowerDef = 12, .lowerMag = 0, .lowerMnd = 0, .lowerSpd = 8, .lowerAcc = 8, .lowerEva = 8};

constexpr EnemyDropRow kDrops = {.entries = {{539, 560}, {561, 560}, {62, 400}, {66, 800}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(EnemiesOfIdAtLeast(102, 4)).Do(Skill(1771).At(Self())),
    If(TurnMod(4, 0)).Do(Skill(1750).At(Self())),
    If(Roll(75)).Do(BasicAttack()),
    Otherwise(Skill(1581)),
};
// clang-format on

constexpr EnemyStartBuff kBuffs[] = {{160, {.value = 1}}};
constexpr EnemyBody kBody = {.tags = EnemyTags({1, 3}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.5,
                             .buffs = kBuffs};

class CEnemy_00108 final : public CUnit {
public:
    CEnemy_00108(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy00108

std::unique_ptr<CUnit> MakeEnemy_00108(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00108::CEnemy_00108>(battle, slot, enemyId, variant);
}
