// Enemy 5011, a special enemy of random encounters: flees while an enemy 103 stands by, else now and then.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy05011 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantIs(1),
     .stats = {.level = 8, .maxHp = 60, .atk = 204, .def = 302, .mag = 27, .mnd = 124, .spd = 58, .acc = 88, .eva = 0,
               .exp = 32, .money = 120}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 50, .e2 = 70, .e3 = 70, .e4 = 200, .e5 = 100, .e6 = 70, .e7 = 100, .e8 = 200, .none = 100,
    .a10 = 99, .a11 = 99, .a12 = 0, .a13 = 0, .a14 = 99, .a15 = 99, .a16 = 0,
    .lowerAtk = 99, .lowerDef = 99, .lowerMag = 99, .lowerMnd = 99, .lowerSpd = 0, .lowerAcc = 99, .lowerEva = 99};

constexpr EnemyDropRow kDrops = {.entries = {{801, 400}, {514, 400}, {35, 600}, {6, 600}, {47, 1800}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(EnemyPresent(103)).Do(Escape()),
    If(Roll(70)).Do(BasicAttack()),
    Otherwise(Escape()),
};
// clang-format on

constexpr EnemyStartBuff kBuffs[] = {{165, {.value = 1}}};
constexpr EnemyBody kBody = {.tags = EnemyTags({3, 11}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.5,
                             .buffs = kBuffs};

class CEnemy_05011 final : public CUnit {
public:
    CEnemy_05011(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy05011

std::unique_ptr<CUnit> MakeEnemy_05011(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy05011::CEnemy_05011>(battle, slot, enemyId, variant);
}
