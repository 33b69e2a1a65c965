// Enemy 5014, the form enemy 108 turns into: four skills and two self-buffs by the roll.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy05014 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantIs(1),
     .stats = {.level = 16, .maxHp = 1813, .atk = 183, .def = 344, .mag = 328, .mnd = 938, .spd = 87, .acc = 88, .eva = 0,
               .exp = 172, .money = 136}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 64, .e2 = 50, .e3 = 70, .e4 = 500, .e5 = 144, .e6 = 144, .e7 = 64, .e8 = 144, .none = 100,
    .a10 = 0, .a11 = 0, .a12 = 0, .a13 = 0, .a14 = 0, .a15 = 0, .a16 = 88,
    .lowerAtk = 22, .lowerDef = 22, .lowerMag = 22, .lowerMnd = 22, .lowerSpd = 22, .lowerAcc = 22, .lowerEva = 22};

constexpr EnemyDropRow kDrops = {.entries = {{801, 400}, {514, 800}, {22, 1200}, {44, 480}, {60, 1600}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(Roll(20)).Do(Skill(1554)),
    If(Roll(40)).Do(Skill(1555)),
    If(Roll(55)).Do(Skill(1574)),
    If(Roll(70)).Do(Skill(1575)),
    If(Roll(85)).Do(Skill(1628).At(Self()).WithParam(50)),
    Otherwise(Skill(1629).At(Self()).WithParam(100)),
};
// clang-format on

constexpr EnemyBody kBody = {
    .tags = EnemyTags({0, 3, 11}), .stats = kStats, .resists = kResists, .drops = kDrops, .silhouette = 0.5};

class CEnemy_05014 final : public CUnit {
public:
    CEnemy_05014(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy05014

std::unique_ptr<CUnit> MakeEnemy_05014(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy05014::CEnemy_05014>(battle, slot, enemyId, variant);
}
