// Enemy 113, a heavy enemy of the first dungeon: attacks and skill 1524.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00113 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 13, .maxHp = 1323, .atk = 368, .def = 214, .mag = 10, .mnd = 214, .spd = 64, .acc = 85, .eva = 0,
               .exp = 18, .money = 30}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 100, .e2 = 50, .e3 = 50, .e4 = 100, .e5 = 150, .e6 = 50, .e7 = 200, .e8 = 150, .none = 100,
    .a10 = 0, .a11 = 0, .a12 = 50, .a13 = 0, .a14 = 0, .a15 = 0, .a16 = 50,
    .lowerAtk = 8, .lowerDef = 0, .lowerMag = 0, .lowerMnd = 0, .lowerSpd = 0, .lowerAcc = 0, .lowerEva = 0};

constexpr EnemyDropRow kDrops = {.entries = {{539, 1200}, {66, 480}, {43, 320}, {78, 100}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(Roll(50)).Do(BasicAttack()),
    Otherwise(Skill(1524)),
};
// clang-format on

constexpr EnemyBody kBody = {
    .tags = EnemyTags({3, 6, 12}), .stats = kStats, .resists = kResists, .drops = kDrops, .silhouette = 0.5};

class CEnemy_00113 final : public CUnit {
public:
    CEnemy_00113(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy00113

std::unique_ptr<CUnit> MakeEnemy_00113(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00113::CEnemy_00113>(battle, slot, enemyId, variant);
}
