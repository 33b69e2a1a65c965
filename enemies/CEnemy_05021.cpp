// Enemy 5021, a special enemy of random encounters: skills 1782, 1555, 1565 in turn.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy05021 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantIs(1),
     .stats = {.level = 28, .maxHp = 5378, .atk = 76, .def = 985, .mag = 2282, .mnd = 7881, .spd = 124, .acc = 66, .eva = 0,
               .exp = 359, .money = 312}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 144, .e2 = 144, .e3 = 100, .e4 = 80, .e5 = 200, .e6 = 100, .e7 = 128, .e8 = 50, .none = 100,
    .a10 = 0, .a11 = 0, .a12 = 0, .a13 = 0, .a14 = 120, .a15 = 0, .a16 = 40,
    .lowerAtk = 32, .lowerDef = 32, .lowerMag = 32, .lowerMnd = 0, .lowerSpd = 32, .lowerAcc = 32, .lowerEva = 32};

constexpr EnemyDropRow kDrops = {.entries = {{801, 400}, {514, 1600}, {26, 2000}, {33, 120}, {87, 320}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(TurnMod(3, 1)).Do(Skill(1782)),
    If(TurnMod(3, 2)).Do(Skill(1555)),
    Otherwise(Skill(1565)),
};
// clang-format on

constexpr EnemyBody kBody = {
    .tags = EnemyTags({2, 5, 12}), .stats = kStats, .resists = kResists, .drops = kDrops, .silhouette = 0.5};

class CEnemy_05021 final : public CUnit {
public:
    CEnemy_05021(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy05021

std::unique_ptr<CUnit> MakeEnemy_05021(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy05021::CEnemy_05021>(battle, slot, enemyId, variant);
}
