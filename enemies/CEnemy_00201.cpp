// Enemy 201, of dungeon 2: attacks and skill 1565.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00201 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 15, .maxHp = 397, .atk = 356, .def = 260, .mag = 356, .mnd = 463, .spd = 103, .acc = 88, .eva = 2,
               .exp = 19, .money = 17}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 100, .e2 = 100, .e3 = 70, .e4 = 80, .e5 = 320, .e6 = 100, .e7 = 124, .e8 = 33, .none = 100,
    .a10 = 0, .a11 = 0, .a12 = 0, .a13 = 0, .a14 = 50, .a15 = 50, .a16 = 0,
    .lowerAtk = 0, .lowerDef = 0, .lowerMag = 0, .lowerMnd = 0, .lowerSpd = 0, .lowerAcc = 33, .lowerEva = 33};

constexpr EnemyDropRow kDrops = {.entries = {{525, 880}, {559, 800}, {13, 540}, {15, 60}, {22, 120}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(Roll(66)).Do(BasicAttack()),
    Otherwise(Skill(1565)),
};
// clang-format on

constexpr EnemyStartBuff kBuffs[] = {{147, {.value = 50}}};
constexpr EnemyBody kBody = {.tags = EnemyTags({12, 13}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.5,
                             .buffs = kBuffs};

class CEnemy_00201 final : public CUnit {
public:
    CEnemy_00201(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy00201

std::unique_ptr<CUnit> MakeEnemy_00201(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00201::CEnemy_00201>(battle, slot, enemyId, variant);
}
